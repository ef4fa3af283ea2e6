// What the stand-in server's answers to misbehaving clients cost, each beside
// a plain logon of the demo company to the same server in the same run (the
// raw baseline: a small request the server answers in full):
// - the refusal of a body announced above the cap (its head alone), of a body
//   without a length once it passes the cap, and of the bombs (blanks,
//   values, nested arrays; to the synchronisation and to a logon);
// - a logon beside 40 slow clients, and the slowest logon during an upload of
//   60,000 rows;
// - logons a second left by a flood of slow senders (64 slow bodies, 128 slow
//   heads opened anew when cut) beside logons a second without it, and the
//   slowest logon in the flood;
// - the peak resident memory under a mix of 64 hostile requests beside the
//   peak of a plain upload of 60,000 rows;
// - wrong passwords: the free ones answered as fast as a logon whose password
//   is checked by its slow hash (as every wrong one is), the ones past the
//   free ones only after the pause, and the right password after them as
//   fast as a plain logon.
// The real hengsuan-server of the program folder is started on a free port of
// 127.0.0.1, one for each benchmark (for each run where a run leaves the
// server changed). Each benchmark runs three times; its goals are the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchGoals.h"
#include "server/SrvProcess.h"
#include "server/uSrvGuard.h"
#include "server/uSrvRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Median;

using TClock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& run) {
  const TClock::time_point t = TClock::now();
  run();
  return std::chrono::duration<double>(TClock::now() - t).count();
}

// A server of its own for one benchmark, and its baseline.
class TBenchServer {
 public:
  TBenchServer() { Srv.Start(); }

  // Whether the demo company's logon with the password is accepted; its
  // refusal in mess.
  bool Logon(const std::string& pass = "1", std::string* mess = nullptr) {
    ISuperObject r = SrvPost(Srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", pass).AsJSon());
    if (mess) *mess = r ? r.S("ResultMess") : "(no answer)";
    return r && r.B("Result");
  }
  // The median time of plain logons, in seconds; 0 when one failed.
  double PlainLogon(int n = 21) {
    std::vector<double> took;
    bool ok = true;
    for (int i = 0; i < n; ++i) took.push_back(SecondsOf([&] { ok = Logon() && ok; }));
    return ok ? Median(took) : 0;
  }
  // The median time of logons whose password the server checks by its slow
  // hash, as it must check every wrong one: the first logon after the server
  // started anew on the same store (a server remembers the passwords it has
  // found right). Before it, a logon of a user that does not exist, refused
  // before any password is looked at, opens the server's connections. The
  // server is left started, its guard and its memory of passwords empty;
  // 0 when a logon failed.
  double CheckedLogon(int n) {
    std::vector<double> took;
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
      Srv.Start();
      const ISuperObject r =
          SrvPost(Srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "无此用户", "1").AsJSon());
      ok = r && !r.B("Result");
      took.push_back(SecondsOf([&] { ok = Logon() && ok; }));
    }
    if (ok) Srv.Start();
    return ok ? Median(took) : 0;
  }

  TTempDir Dir;
  TSrvProcess Srv{Dir.File("srv")};
};

// Reports a measured time beside the baseline and records its goal.
void Report(benchmark::State& state, double seconds, double logon, const std::string& what, double limit) {
  state.SetIterationTime(seconds);
  state.counters["ms"] = seconds * 1000;
  state.counters["logon_ms"] = logon * 1000;
  state.counters["ratio"] = seconds / logon;
  bench::Goal(what + " / a plain logon", seconds / logon, limit);
}

// Times refusals (runs of them, the median) beside plain logons to the same
// server; a run answers whether it got the refusal it should.
void RefusalBench(benchmark::State& state, TBenchServer& s, int runs, const std::function<bool()>& refused,
                  const std::string& what, double limit) {
  for (auto _ : state) {
    const double logon = s.PlainLogon();
    std::vector<double> took;
    bool ok = logon > 0;
    for (int i = 0; i < runs && ok; ++i) took.push_back(SecondsOf([&] { ok = refused(); }));
    if (!ok) {
      state.SkipWithError(("a logon failed, or this was not refused: " + what).c_str());
      break;
    }
    Report(state, Median(took), logon, "the refusal of " + what, limit);
  }
}

void BM_RefuseAnnouncedOversizedBody(benchmark::State& state) {
  TBenchServer s;
  RefusalBench(
      state, s, 21,
      [&] {
        TRawConn c(s.Srv.Port());
        return c.Send(SrvRequestHead("Content-Length: 104857600")) &&
               SrvAnswerMess(c.ReadAll()) == cMsgSrvBodyTooLarge;
      },
      "a body announced at 100 MB (its head alone)", 2);
}
BENCHMARK(BM_RefuseAnnouncedOversizedBody)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RefuseUnlengthedBodyPastTheCap(benchmark::State& state) {
  TBenchServer s;
  RefusalBench(
      state, s, 3,
      [&] {
        TRawConn c(s.Srv.Port());
        SrvSendChunked(c, cSrvMaxBody + (size_t{128} << 20));
        return SrvAnswerMess(c.ReadAll()) == cMsgSrvBodyTooLarge;
      },
      "a body without a length past the cap of 64 MB", 100);
}
BENCHMARK(BM_RefuseUnlengthedBodyPastTheCap)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RefuseBomb(benchmark::State& state) {
  const TSrvBomb bomb = SrvBombs()[static_cast<size_t>(state.range(0))];
  const std::string form = SrvBombForm(bomb);
  state.SetLabel(bomb.What);
  const double limits[] = {250, 20, 100, 250, 20};
  TBenchServer s;
  RefusalBench(
      state, s, 3,
      [&] {
        ISuperObject env = ISuperObject::Parse(SrvPostBody(s.Srv, form));
        return env && env.O("val").S("ResultMess") == bomb.Mess;
      },
      std::string("a bomb of ") + bomb.What, limits[state.range(0)]);
}
BENCHMARK(BM_RefuseBomb)->DenseRange(0, 4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LogonBesideSlowClients(benchmark::State& state) {
  TBenchServer s;
  for (auto _ : state) {
    const double logon = s.PlainLogon();
    // Taken before the logons and never finished while they run: heads, and
    // bodies of 1 MB and of 100 MB announced.
    std::vector<std::unique_ptr<TRawConn>> slow;
    for (int i = 0; i < 16; ++i) {
      slow.push_back(std::make_unique<TRawConn>(s.Srv.Port()));
      slow.back()->Send("P");
      slow.push_back(std::make_unique<TRawConn>(s.Srv.Port()));
      slow.back()->Send(SrvRequestHead("Content-Length: 1000000"));
    }
    for (int i = 0; i < 8; ++i) {
      slow.push_back(std::make_unique<TRawConn>(s.Srv.Port()));
      slow.back()->Send(SrvRequestHead("Content-Length: 104857600"));
    }
    const double beside = s.PlainLogon();
    if (logon <= 0 || beside <= 0) {
      state.SkipWithError("a logon failed");
      break;
    }
    state.counters["slow_clients"] = static_cast<double>(slow.size());
    Report(state, beside, logon, "a logon beside 40 slow clients", 3);
  }
}
BENCHMARK(BM_LogonBesideSlowClients)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SlowestLogonDuringALargeUpload(benchmark::State& state) {
  for (auto _ : state) {
    // each run's upload goes to a server that has none of its rows yet
    TBenchServer s;
    ISuperObject demo = SrvPost(s.Srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon());
    const std::string upload = SrvForm("DataServerSync", "DataSync", SrvPartnersUpload(60000), SrvIdentity(demo, "1"));
    const double logon = s.PlainLogon();
    std::atomic<bool> done{false};
    ISuperObject uploaded;
    double uploadS = 0;
    std::thread up([&] {
      uploadS = SecondsOf([&] { uploaded = ISuperObject::Parse(SrvPostBody(s.Srv, upload)).O("val"); });
      done = true;
    });
    std::vector<double> during;
    bool ok = true;
    while (!done) {
      bool in = false;
      const double took = SecondsOf([&] { in = s.Logon(); });
      if (done) break;
      ok = ok && in;
      during.push_back(took);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    up.join();
    if (logon <= 0 || !ok || !uploaded || !uploaded.B("Result") || during.empty()) {
      state.SkipWithError("the upload or a logon during it failed, or none overlapped");
      break;
    }
    const double slowest = *std::max_element(during.begin(), during.end());
    state.counters["upload_s"] = uploadS;
    state.counters["logons_during"] = static_cast<double>(during.size());
    state.counters["median_during_ms"] = Median(during) * 1000;
    Report(state, slowest, logon, "the slowest logon during an upload of 60,000 rows", 100);
  }
}
BENCHMARK(BM_SlowestLogonDuringALargeUpload)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WrongPasswords(benchmark::State& state) {
  for (auto _ : state) {
    TBenchServer s;
    // Every wrong password costs one check by the slow hash; so does a right
    // one the server has not found right before. The free ones are measured
    // beside such logons, the pause and the right password after wrong ones
    // beside plain logons (their password already found right).
    const double checked = s.CheckedLogon(5);  // leaves a server that has seen no guess
    const double logon = s.PlainLogon();
    std::vector<double> free, paused, right;
    std::string mess;
    bool refused = logon > 0 && checked > 0;
    for (int i = 0; i < TSrvPassGuard::cFreeFailures + 2 && refused; ++i) {
      const double took = SecondsOf([&] { refused = !s.Logon("guess" + std::to_string(i), &mess); });
      (i < TSrvPassGuard::cFreeFailures ? free : paused).push_back(took);
    }
    // No lock: the right password after them is answered as a plain logon.
    bool in = refused;
    for (int i = 0; i < 21 && in; ++i) right.push_back(SecondsOf([&] { in = s.Logon("1", &mess); }));
    if (!refused || !in || paused.empty()) {
      state.SkipWithError("a wrong password was let in, or the right one refused");
      break;
    }
    const double pausedFastest = *std::min_element(paused.begin(), paused.end());
    state.SetIterationTime(Median(free));
    state.counters["logon_ms"] = logon * 1000;
    state.counters["checked_logon_ms"] = checked * 1000;
    state.counters["free_ms"] = Median(free) * 1000;
    state.counters["paused_ms"] = pausedFastest * 1000;
    state.counters["right_after_ms"] = Median(right) * 1000;
    bench::Goal("a wrong password among the free ones / a logon checked by its hash", Median(free) / checked, 2);
    bench::Goal("the right password after wrong ones / a plain logon", Median(right) / logon, 2);
    // The pause the other way round: the smaller, the slower the guess.
    bench::Goal("a plain logon / a wrong password past the free ones (after the pause)", logon / pausedFastest, 0.1);
  }
}
BENCHMARK(BM_WrongPasswords)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Logons from four threads for a while: logons a second, and the slowest.
struct TLogonRate {
  double PerSecond = 0, Slowest = 0;
  bool Ok = true;
};
TLogonRate LogonRate(TBenchServer& s, std::chrono::seconds span) {
  std::atomic<int> count{0};
  std::atomic<bool> ok{true};
  std::mutex lock;
  double slowest = 0;
  const TClock::time_point start = TClock::now(), until = start + span;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      while (TClock::now() < until) {
        bool in = false;
        const double took = SecondsOf([&] { in = s.Logon(); });
        if (!in) ok = false;
        ++count;
        std::lock_guard<std::mutex> g(lock);
        slowest = std::max(slowest, took);
      }
    });
  for (std::thread& t : threads) t.join();
  return {count / std::chrono::duration<double>(TClock::now() - start).count(), slowest, ok};
}

void BM_LogonsBesideASlowSenderFlood(benchmark::State& state) {
  TBenchServer s;
  for (auto _ : state) {
    const TLogonRate plain = LogonRate(s, std::chrono::seconds(3));
    // 64 bodies of a megabyte a byte at a time, 128 heads a byte at a time
    // (opened anew when cut), all taken before the logons.
    std::mutex lock;
    std::vector<std::unique_ptr<TRawConn>> bodies, heads;
    for (int i = 0; i < 64; ++i) {
      bodies.push_back(std::make_unique<TRawConn>(s.Srv.Port()));
      bodies.back()->Send(SrvRequestHead("Content-Length: 1000000"));
    }
    for (int i = 0; i < 128; ++i) heads.push_back(std::make_unique<TRawConn>(s.Srv.Port()));
    std::atomic<bool> stop{false};
    std::thread drip([&] {
      for (int tick = 0; !stop; ++tick) {
        {
          std::lock_guard<std::mutex> g(lock);
          for (auto& h : heads) {
            if (h->ClosedByServer()) h = std::make_unique<TRawConn>(s.Srv.Port());
            h->Send("P");
          }
          if (tick % 8 == 0)
            for (auto& b : bodies)
              if (!b->ClosedByServer()) b->Send("a");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
    });
    const TLogonRate flood = LogonRate(s, std::chrono::seconds(3));
    stop = true;
    drip.join();
    if (!plain.Ok || !flood.Ok || flood.PerSecond <= 0) {
      state.SkipWithError("a logon failed");
      break;
    }
    state.SetIterationTime(1 / flood.PerSecond);
    state.counters["plain_per_s"] = plain.PerSecond;
    state.counters["flood_per_s"] = flood.PerSecond;
    state.counters["slowest_in_flood_ms"] = flood.Slowest * 1000;
    bench::Goal("logons a second without a slow-sender flood / with it", plain.PerSecond / flood.PerSecond, 2);
    bench::Goal("the slowest logon in a slow-sender flood / one second", flood.Slowest, 1);
  }
}
BENCHMARK(BM_LogonsBesideASlowSenderFlood)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryUnderAHostileMix(benchmark::State& state) {
  const TSrvHostileMix mix;
  for (auto _ : state) {
    // plain: a server of its own takes an upload of 60,000 rows
    long plainKb = 0;
    {
      TBenchServer s;
      ISuperObject demo = SrvPost(s.Srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon());
      const std::string upload =
          SrvForm("DataServerSync", "DataSync", SrvPartnersUpload(60000), SrvIdentity(demo, "1"));
      TRssWatch watch(s.Srv.Pid());
      const bool ok = ISuperObject::Parse(SrvPostBody(s.Srv, upload)).O("val").B("Result");
      plainKb = std::max(watch.Stop(), PeakKb(s.Srv.Pid()));
      if (!ok) {
        state.SkipWithError("the plain upload failed");
        break;
      }
    }
    TBenchServer s;
    TRssWatch watch(s.Srv.Pid());
    std::atomic<bool> done{false}, ok{true};
    std::thread logons([&] {
      while (!done) {
        if (!s.Logon()) ok = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    double took = SecondsOf([&] { mix.Run(s.Srv, 64); });
    done = true;
    logons.join();
    const long hostileKb = std::max(watch.Stop(), PeakKb(s.Srv.Pid()));
    if (!ok) {
      state.SkipWithError("a logon beside the hostile mix failed");
      break;
    }
    state.SetIterationTime(took);
    state.counters["plain_peak_MB"] = plainKb / 1024.0;
    state.counters["hostile_peak_MB"] = hostileKb / 1024.0;
    bench::Goal("the peak memory under 64 hostile requests / one gigabyte", hostileKb / (1024.0 * 1024.0), 1);
    bench::Goal("the peak memory under 64 hostile requests / under a plain upload of 60,000 rows",
                static_cast<double>(hostileKb) / plainKb, 8);
  }
}
BENCHMARK(BM_PeakMemoryUnderAHostileMix)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
