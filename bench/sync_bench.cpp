// One synchronisation of 100,000 changed rows through the stand-in server on
// 127.0.0.1 (the real hengsuan-server, started here), beside a prepared
// INSERT of the same rows through the engine directly on a connection with
// the program's settings (BenchRaw.h), as a ratio measured in one run (goal:
// at most 5 times). Three iterations, each with a server and a client of its
// own; the counters and the goal are their medians.
//
// The synchronisation is everything the synchroniser does: the background
// part reads the marked rows, the post goes out packed, the server stamps and
// stores them and answers every row above the client's counter, and the
// answer is written back in one transaction; an upload is limited in size, so
// the runs that follow at once until every row is in are part of it. Set-up
// (the server, the online logon of the demo company, a first run for the
// company's own rows and the local write that marks the rows) is not timed.
//
// A fresh client of a large company: 100,000 documents of two lines each in
// the server's store; one client's synchroniser catches up page by page
// (time, the main thread's CPU share, the server's peak memory), then eight
// clients at once page through the same rows over the wire (the longest wait
// for one answer, the server's peak memory).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uServerSyncDBRead.h"
#include "server/SrvProcess.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"

namespace {

using bench::kRows;
using bench::Lines;
using bench::Seconds;
using bench::TClock;

int64_t Count(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

void BM_SyncRunVsRawInsert(benchmark::State& state) {
  EnsureCoreApp();
  RegisterLogonDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  std::vector<double> syncs, raws, reads, posts, writes;
  double runs = 0;
  for (auto _ : state) {
    TTempDir srvDir;
    TSrvProcess srv(srvDir.File("srv"));
    srv.Start();
    SetServerHost(srv.HostPort());
    TTestDB client;

    std::unique_ptr<TUserMain> ctx;
    bench::SignOnDemo(ctx);
    if (!ctx) {
      state.SkipWithError("the demo logon failed");
      break;
    }
    {
      TServerSync sync;
      // The parts of the runs, summed, from the main window's icons: reading
      // the upload, the post until the answer arrived, writing the answer.
      TClock::time_point mark = TClock::now();
      double readS = 0, postS = 0, writeS = 0;
      auto lap = [&mark](double& sum) {
        const auto now = TClock::now();
        sum += std::chrono::duration<double>(now - mark).count();
        mark = now;
      };
      std::string outcome;
      TServerSyncView view;
      view.Tip = [&outcome](const std::string& t) { outcome = t; };
      view.ShowUpImg = [&](bool on) {
        if (on)
          mark = TClock::now();
        else
          lap(readS);
      };
      view.ShowDownImg = [&](bool on) { lap(on ? postS : writeS); };
      sync.SetView(view);
      auto run = [&sync] {
        sync.ImmedSync(true, false);
        return WaitEventsUntil([&sync] { return !sync.IsRun(); }, std::chrono::minutes(10));
      };
      run();  // the company's own rows first

      const std::string table = TSqlMerge::T(diSRE);
      ISuperObject rows = Lines();
      SQLiteDB->Start();
      SQLiteDB->Ignore(diSRE, rows);
      SQLiteDB->Commit();
      const std::string marked = "SELECT COUNT(*) AS n FROM " + table + " WHERE UpdateCt = 0";
      if (Count(marked) != kRows) {
        state.SkipWithError("the local write did not mark the rows");
        break;
      }

      readS = postS = writeS = 0;
      const auto t0 = TClock::now();
      const bool ended = run();
      const double ours = Seconds(t0);
      if (!ended || Count(marked) != 0 ||
          Count("SELECT COUNT(*) AS n FROM " + table + " WHERE UpdateCt > 0") != kRows) {
        state.SkipWithError(("the run did not bring every row back stamped: " + outcome).c_str());
        break;
      }

      // The same rows with every member they carry, inserted into the line
      // table of a copy of the shipped file.
      const bench::TRawRows raw = bench::RawRowsOf(table, rows);
      TTempDir rawDir;
      std::filesystem::copy_file(BuiltDBFile(), rawDir.File("raw.db"));
      const double engine = bench::TRawDB(rawDir.File("raw.db")).Insert({&raw});

      state.SetIterationTime(ours);
      syncs.push_back(ours);
      raws.push_back(engine);
      reads.push_back(readS);
      posts.push_back(postS);
      writes.push_back(writeS);
      runs = static_cast<double>(sync.RunCount() - 1);
    }
    UserMain = nullptr;
    ctx.reset();
    SetServerHost("");
  }
  DataPostEx.SetLocalRunner(nullptr);
  if (syncs.empty()) return;
  const double ours = bench::Median(syncs), engine = bench::Median(raws);
  state.counters["rows"] = kRows;
  state.counters["sync_s"] = ours;
  state.counters["raw_insert_s"] = engine;
  state.counters["ratio"] = ours / engine;
  state.counters["read_s"] = bench::Median(reads);
  state.counters["post_s"] = bench::Median(posts);
  state.counters["write_s"] = bench::Median(writes);
  state.counters["runs"] = runs;
  bench::Goal("synchronisation of 100,000 changed rows through the stand-in server / raw INSERT of the rows",
              ours / engine, 5);
}
BENCHMARK(BM_SyncRunVsRawInsert)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// ---- A fresh client of a large company catching up

constexpr long long kDocs = 100000;  // documents, with two lines each: 300,000 rows

// Writes kDocs documents of two lines each for the demo company (1) straight
// into the server's store file, stamped over 1,000 counters above the
// company's counter as a year of saves would leave them.
void WriteLargeCompany(const std::string& storeFile, int64_t book, int64_t branch) {
  TSQLiteDB db(storeFile);
  db.Open();
  ISuperObject counter = db.ExecQry("SELECT UpdateCt FROM srv_counter WHERE UserCode = 1");
  const int64_t c0 = counter.Length() ? counter.At(0).I("UpdateCt") : 0;
  const std::string fixed = "1, " + std::to_string(book) + ", " + std::to_string(branch) +
                            ", 202612, '2026-12-14 10:00:00', 1";
  db.Start();
  db.ExecSql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kDocs - 1) +
             ") INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_CustNM, sr_Date, sr_Node, "
             "UserCode, AccBookID, AffltID, AccPer, UpdateDate, State, UpdateCt) "
             "SELECT CAST(printf('H%015d', i) AS BLOB), 2001, printf('XS-2026-%06d', i), '客户' || (i % 500), "
             "date('2026-01-01', '+' || (i % 340) || ' days'), '大企业追赶的单据', " + fixed + ", " +
             std::to_string(c0 + 1) + " + i / 100 FROM n");
  db.ExecSql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(2 * kDocs - 1) +
             ") INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmCode, sre_CmNM, sre_Spec, "
             "sre_Unit, UserCode, AccBookID, AffltID, AccPer, UpdateDate, State, UpdateCt) "
             "SELECT CAST(printf('L%015d', i) AS BLOB), CAST(printf('H%015d', i / 2) AS BLOB), 2001, "
             "printf('SP%05d', i % 3000), '商品' || (i % 3000), '规格' || (i % 7), '个', " + fixed + ", " +
             std::to_string(c0 + 1) + " + i / 200 FROM n");
  db.ExecSql("UPDATE srv_counter SET UpdateCt = " + std::to_string(c0 + kDocs / 100) + " WHERE UserCode = 1");
  db.Commit();
}

// Client CPU time of the calling thread, seconds.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One client's catch-up over the wire as the synchroniser asks for it (the
// first request, then a page from each point reached), each answer unpacked
// and parsed as the client does, nothing written: the rows received, and in
// longestS the longest wait for one answer.
int64_t WireCatchUp(const TSrvProcess& srv, const std::string& key, std::string& failure, double& longestS) {
  ISuperObject ask = ISuperObject::Object();
  ask.SetI("LT", -1);
  ask.SetO("Data", ISuperObject::Object());
  ask.SetB(cSyncAskStamps, true);
  ask.SetB(cSyncAskPages, true);
  int64_t rows = 0;
  for (int pages = 0; pages < 100000; ++pages) {
    const auto t = TClock::now();
    ISuperObject v = SrvPost(srv, "DataServerSync", "DataSync", ask.AsJSon(), key);
    longestS = std::max(longestS, Seconds(t));
    if (!v || !v.B("Result")) {
      failure = v ? v.S("ResultMess") : "no answer";
      return rows;
    }
    for (const auto& [table, list] : v.O("Data").Members()) rows += static_cast<int64_t>(list.Length());
    if (!v.O(cSyncPage).IsObject()) return rows;
    ask.SetO(cSyncPage, v.O(cSyncPage));
  }
  failure = "no end";
  return rows;
}

void BM_FreshClientCatchesUpALargeCompany(benchmark::State& state) {
  EnsureCoreApp();
  RegisterLogonDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  for (auto _ : state) {
    TTempDir srvDir;
    TSrvProcess srv(srvDir.File("srv"));
    srv.Start();
    SetServerHost(srv.HostPort());
    ISuperObject demo = SrvPost(srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon());
    const int64_t book = demo.O("AccBook").I("ab_ID"), branch = demo.O("Afflt").I("af_ID");
    srv.Stop();
    WriteLargeCompany(srvDir.File("srv") + "/hs-server.db", book, branch);
    srv.Start();
    SetServerHost(srv.HostPort());

    // one fresh client, the synchroniser writing every page into its database
    TTestDB client;
    std::unique_ptr<TUserMain> ctx;
    bench::SignOnDemo(ctx);
    if (!ctx) {
      state.SkipWithError("the demo logon failed");
      break;
    }
    double oneS = 0, mainS = 0;
    int64_t got = 0, pages = 0;
    long oneKb = 0;
    {
      TServerSync sync;
      std::string outcome;
      TServerSyncView view;
      view.Tip = [&outcome](const std::string& t) { outcome = t; };
      view.Progress = [&pages](int64_t, int64_t) { ++pages; };
      sync.SetView(view);
      ResetPeak(srv.Pid());
      const double cpu0 = ThreadCpuSeconds();
      const auto t0 = TClock::now();
      sync.ImmedSync(true, false);
      const bool ended = WaitEventsUntil([&sync] { return !sync.IsRun(); }, std::chrono::minutes(30));
      oneS = Seconds(t0);
      mainS = ThreadCpuSeconds() - cpu0;
      oneKb = PeakKb(srv.Pid());
      got = Count("SELECT COUNT(*) AS n FROM m_stockrecorde WHERE sre_TypeID = 2001") +
            Count("SELECT COUNT(*) AS n FROM m_stockrecord WHERE sr_TypeID = 2001");
      if (!ended || outcome != cMsgSyncDone || got != 3 * kDocs) {
        state.SkipWithError(("the fresh client did not catch up: " + outcome + ", rows " + std::to_string(got)).c_str());
        break;
      }
    }
    UserMain = nullptr;
    ctx.reset();

    // eight fresh clients at once, over the wire
    const std::string key = SrvIdentity(SrvPost(srv, "LogonDBSave", "Logon",
                                                SrvLogonRequest("演示账户", "演示", "1").AsJSon()),
                                        "1");
    ResetPeak(srv.Pid());
    std::vector<double> eachS(8), longestS(8);
    std::vector<int64_t> eachRows(8);
    std::vector<std::string> failures(8);
    const auto t8 = TClock::now();
    {
      std::vector<std::thread> clients;
      for (int i = 0; i < 8; ++i)
        clients.emplace_back([&, i] {
          const auto t = TClock::now();
          eachRows[i] = WireCatchUp(srv, key, failures[i], longestS[i]);
          eachS[i] = Seconds(t);
        });
      for (std::thread& t : clients) t.join();
    }
    const double eightS = Seconds(t8);
    const long eightKb = PeakKb(srv.Pid());
    for (int i = 0; i < 8; ++i)
      if (!failures[i].empty() || eachRows[i] < 3 * kDocs) {
        state.SkipWithError(("a client of the eight did not finish: " + failures[i]).c_str());
        return;
      }
    state.SetIterationTime(oneS);
    state.counters["rows"] = static_cast<double>(got);
    state.counters["pages"] = static_cast<double>(pages + 1);
    state.counters["one_client_s"] = oneS;
    state.counters["one_client_main_thread_s"] = mainS;
    state.counters["main_thread_share"] = mainS / oneS;
    state.counters["one_client_server_peak_MB"] = static_cast<double>(oneKb) / 1024;
    state.counters["eight_clients_s"] = eightS;
    state.counters["eight_slowest_s"] = *std::max_element(eachS.begin(), eachS.end());
    state.counters["eight_server_peak_MB"] = static_cast<double>(eightKb) / 1024;
    const double longest = *std::max_element(longestS.begin(), longestS.end());
    state.counters["eight_longest_answer_s"] = longest;
    // the client waits 30 seconds for an answer: each page's must come well within
    bench::GoalSeconds("the longest wait for one page, eight fresh clients at once", longest, 10);
    bench::Goal("the fresh client's main thread busy / its catch-up time", mainS / oneS, 0.2);
    bench::Goal("server peak memory with eight fresh clients at once / 1 GB",
                static_cast<double>(eightKb) / (1024.0 * 1024.0), 1);
    SetServerHost("");
  }
  DataPostEx.SetLocalRunner(nullptr);
}
BENCHMARK(BM_FreshClientCatchesUpALargeCompany)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
