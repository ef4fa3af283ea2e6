#pragma once
// The main thread's stalls as the user feels them: a short-interval timer on
// the main thread's event loop, whose ticks come late by as long as the loop
// could not run (an event handler, a paint, a read on the main thread). The
// longest gap between two ticks is the longest stretch in which the window
// answered nothing; it is not a sum of busy time, and work on other threads
// counts only where the main thread waits for it.
//
// Main thread only; a QCoreApplication must exist before Start.

#include <QObject>
#include <QTimer>
#include <cxxabi.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class TStallWatch : public QObject {
 public:
  using TClock = std::chrono::steady_clock;

  // zIntervalMs: the tick's interval, the resolution of the measure.
  explicit TStallWatch(int zIntervalMs = 5) : FInterval(zIntervalMs) {
    FTimer.setTimerType(Qt::PreciseTimer);
    FTimer.setInterval(zIntervalMs);
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
  }
  void Start() {
    Reset();
    FTimer.start();
  }
  void Stop() { FTimer.stop(); }
  // A new measure from now on.
  void Reset() {
    FLast = TClock::now();
    FLongest = 0;
    FLongestAt = 0;
    FFrom = FLast;
    FStretches.clear();
  }
  // The gap since the last tick taken now (the end of a measure: a stretch
  // still running counts up to here).
  void Tick() {
    const TClock::time_point now = TClock::now();
    const double gap = std::chrono::duration<double, std::milli>(now - FLast).count();
    if (gap > FLongest) {
      FLongest = gap;
      FLongestAt = std::chrono::duration<double, std::milli>(FLast - FFrom).count();
    }
    if (gap >= cNoted) FStretches.push_back({std::chrono::duration<double, std::milli>(FLast - FFrom).count(), gap});
    FLast = now;
    FLastTick.store(now.time_since_epoch().count(), std::memory_order_relaxed);
  }
  // The last tick, for a thread that watches the main thread.
  TClock::time_point LastTick() const {
    return TClock::time_point(TClock::duration(FLastTick.load(std::memory_order_relaxed)));
  }
  // The longest gap between two ticks since Reset, in milliseconds (the
  // interval itself included: a loop that runs freely shows the interval).
  double LongestMs() const { return FLongest; }
  // When it began, in milliseconds after Reset.
  double LongestAtMs() const { return FLongestAt; }
  // Every gap of cNoted ms or more since Reset: its start after Reset and its length.
  struct TStretch {
    double AtMs, Ms;
  };
  static constexpr double cNoted = 30;
  const std::vector<TStretch>& Stretches() const { return FStretches; }
  int IntervalMs() const { return FInterval; }

 private:
  QTimer FTimer;
  int FInterval;
  TClock::time_point FLast{}, FFrom{};
  std::atomic<TClock::rep> FLastTick{0};
  double FLongest = 0, FLongestAt = 0;
  std::vector<TStretch> FStretches;
};

// Where the main thread is while it stalls: a thread of its own looks at the
// watch every few milliseconds and, while the main thread has not ticked for
// zAfterMs, takes the main thread's stack (a signal to it, its handler
// records the return addresses) every zEveryMs. Summary lists the functions
// the samples taken since the last Summary passed through, most often first.
// The program links with its symbols exported (ENABLE_EXPORTS) so that its
// own functions have names.
class TStallSampler {
 public:
  static constexpr int cDepth = 64, cSlots = 20000;
  TStallSampler(const TStallWatch& zWatch, double zAfterMs = 40, double zEveryMs = 10)
      : FWatch(zWatch), FMain(pthread_self()), FAfterMs(zAfterMs), FEveryMs(zEveryMs) {
    Me() = this;
    void* warm[4];
    backtrace(warm, 4);  // the unwinder loaded before any signal
    struct sigaction sa {};
    sa.sa_handler = &TStallSampler::OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
    FThread = std::thread([this] { Run(); });
  }
  ~TStallSampler() {
    Stop();
    Me() = nullptr;
  }
  // No more samples (the summaries stay to be made).
  void Stop() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
  }
  // The functions of the samples since the last summary: each with the
  // number of samples it was on the stack of (inclusive), the zTop most.
  // The samples taken so far (a mark for Summary).
  int Taken() const { return std::min(FNext.load(), cSlots); }
  // The functions of the samples from zFrom to zTo (marks of Taken), named
  // after the measure (naming them takes the main thread a while).
  std::string Summary(int zFrom, int zTo, size_t zTop = 30) {
    const int end = std::min(zTo, cSlots);
    std::map<std::string, int> count;
    const int samples = end - zFrom;
    for (int i = zFrom; i < end; ++i) {
      TSample& s = FSamples[i];
      char** names = backtrace_symbols(s.Pc, s.N);
      std::set<std::string> seen;
      for (int k = 2; k < s.N && names; ++k) seen.insert(Name(names[k]));
      std::free(names);
      for (const std::string& n : seen) ++count[n];
    }
    std::vector<std::pair<int, std::string>> by;
    for (auto& [n, c] : count) by.push_back({c, n});
    std::sort(by.rbegin(), by.rend());
    std::string out = "    " + std::to_string(samples) + " samples of the stalled main thread\n";
    for (size_t i = 0; i < std::min(zTop, by.size()); ++i)
      out += "    " + std::to_string(by[i].first) + "  " + by[i].second.substr(0, 160) + "\n";
    return out;
  }

 private:
  struct TSample {
    int N = 0;
    void* Pc[cDepth];
  };
  static TStallSampler*& Me() {
    static TStallSampler* me = nullptr;
    return me;
  }
  static void OnSignal(int) {
    TStallSampler* me = Me();
    if (!me) return;
    const int at = me->FNext.fetch_add(1);
    if (at >= cSlots) return;
    me->FSamples[at].N = backtrace(me->FSamples[at].Pc, cDepth);
  }
  // "binary(mangled+0x12) [0x...]": the function's name, demangled
  static std::string Name(const char* zLine) {
    std::string l = zLine;
    const size_t a = l.find('('), b = l.find_first_of("+)", a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos || b == a + 1) {
      const size_t slash = l.rfind('/', a);
      return "?? in " + l.substr(slash == std::string::npos ? 0 : slash + 1, a == std::string::npos ? 40 : a - slash - 1);
    }
    const std::string mangled = l.substr(a + 1, b - a - 1);
    int status = 0;
    char* d = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : mangled;
    std::free(d);
    return out;
  }
  void Run() {
    TStallWatch::TClock::time_point last{};
    while (!FStop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const auto now = TStallWatch::TClock::now();
      const auto tick = FWatch.LastTick();
      if (tick.time_since_epoch().count() == 0) continue;
      if (std::chrono::duration<double, std::milli>(now - tick).count() < FAfterMs) continue;
      if (std::chrono::duration<double, std::milli>(now - last).count() < FEveryMs) continue;
      last = now;
      pthread_kill(FMain, SIGPROF);
    }
  }

  const TStallWatch& FWatch;
  pthread_t FMain;
  double FAfterMs, FEveryMs;
  std::atomic<bool> FStop{false};
  std::atomic<int> FNext{0};
  std::vector<TSample> FSamples = std::vector<TSample>(cSlots);
  std::thread FThread;
};

}  // namespace bench
