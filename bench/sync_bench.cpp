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

#include <benchmark/benchmark.h>

#include <chrono>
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
        return PumpEventsUntil([&sync] { return !sync.IsRun(); }, std::chrono::minutes(10));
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

}  // namespace

BENCH_MAIN_WITH_GOALS();
