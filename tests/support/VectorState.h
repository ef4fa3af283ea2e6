#pragma once
// The processor's record of which register states are in use (header only,
// x86-64): whether a thread runs with the upper halves of the vector
// registers marked in use, a way to mark them so on this thread, and what
// the threads that run the engine saw at their start.

#if defined(__x86_64__)
#include <cpuid.h>

#include <cstdint>

// Whether the processor tells which states are in use.
inline bool CanReadVectorState() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  return __builtin_cpu_supports("avx") && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4u) != 0;
}

// Whether this thread's upper halves are in use now (bit 2 of the record).
inline bool UpperHalvesInUse() {
  uint32_t lo = 0, hi = 0;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return ((static_cast<uint64_t>(hi) << 32 | lo) & 4u) != 0;
}

// Marks this thread's upper halves in use, as code that used the full
// registers and did not clear them leaves them.
inline void DirtyUpperHalves() { asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0"); }

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/uThreadStart.h"

// Records, while it lives, whether each thread that ran the engine's start
// saw the upper halves in use right after it, by the thread's kind.
class TEngineStarts {
 public:
  TEngineStarts() {
    SetEngineThreadProbe([this](const char* kind) {
      const bool inUse = UpperHalvesInUse();
      std::lock_guard<std::mutex> g(FLock);
      FSeen.emplace(kind, inUse);
    });
  }
  ~TEngineStarts() { SetEngineThreadProbe(nullptr); }
  TEngineStarts(const TEngineStarts&) = delete;
  TEngineStarts& operator=(const TEngineStarts&) = delete;

  // Waits (a generous while) for a thread of the kind to have started;
  // whether it did, with what it saw. Forgets what was seen.
  bool Started(const std::string& kind, bool& inUse) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::unique_lock<std::mutex> g(FLock);
    while (!FSeen.count(kind) && std::chrono::steady_clock::now() < until) {
      g.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      g.lock();
    }
    const bool started = FSeen.count(kind) != 0;
    if (started) inUse = FSeen[kind];
    FSeen.clear();
    return started;
  }

 private:
  std::mutex FLock;
  std::map<std::string, bool> FSeen;
};
// A kind of thread: run starts one right after its own thread marked its
// upper halves in use, calls end while it lives, then lets it end.
struct TEngineStartCase {
  const char* Kind;
  std::function<void(const std::function<void()>& end)> Run;
};

// Runs each case `runs` times, expecting each thread to have run the
// engine's start and to have seen the upper halves unused after it.
inline void ExpectEachStartsClean(const std::vector<TEngineStartCase>& cases, int runs) {
  TEngineStarts starts;
  for (const TEngineStartCase& c : cases) {
    for (int run = 0; run < runs; ++run) {
      SCOPED_TRACE(std::string(c.Kind) + ", run " + std::to_string(run));
      c.Run([&] {
        bool inUse = true;
        ASSERT_TRUE(starts.Started(c.Kind, inUse)) << "the thread never ran the engine's start";
        EXPECT_FALSE(inUse);
      });
    }
  }
}
#endif
