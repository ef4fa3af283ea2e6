// The stand-in server's clearing of a book's operating data
// ("SettingDBSave"."ClearData" with the documents switch) on a book of
// 100,000 documents and 1,000,000 lines (HS_BENCH_CLEAR_DOCS sets another
// number of documents, ten lines each), beside a raw UPDATE ... SET State = 0
// with a new stamp of the same rows, on a connection with the program's
// settings (BenchRaw.h) to a copy of the same file, to its COMMIT, in the
// same run (goal: at most 2 times). The clearing is timed from the request
// to its answer: the real hengsuan-server on 127.0.0.1, the identity check,
// the password, the write of every part and the answer. Three iterations,
// each on fresh copies of one prepared file; the goal is their median.
//
// Then the download that follows: a client that held the book before the
// clearing (brought in full by a synchronisation, untimed) synchronises once
// and receives every cleared row; beside a raw INSERT of the same rows into a
// copy of the shipped file, the synchronisation benchmark's baseline (goal:
// at most 5 times). One iteration, on a book of 20,000 documents and 200,000
// lines (HS_BENCH_CLEAR_DOWNLOAD_DOCS sets another number): a client's first
// synchronisation of the whole book of 1,000,000 lines, which must come
// before, did not bring it (one answer holds every row).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchClient.h"
#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "server/SrvProcess.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"

namespace {

namespace fs = std::filesystem;
using bench::Median;
using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

int64_t DocsOf(const char* variable, int64_t byDefault) {
  const char* n = std::getenv(variable);
  return n && std::atoll(n) > 0 ? std::atoll(n) : byDefault;
}
int64_t Docs() { return DocsOf("HS_BENCH_CLEAR_DOCS", 100000); }

// A server store made from the shipped file (the demo company seeded), with
// the demo book's documents and lines added; its path.
std::string PreparedStore(const TTempDir& dir, int64_t docs) {
  TSrvProcess seed(dir.File("seed"));
  seed.Start();
  seed.Stop();
  const std::string file = dir.File("seed") + "/hs-server.db";
  TRawDB raw(file);
  raw.Exec("BEGIN;");
  raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(docs) +
           ") INSERT INTO m_stockrecord (sr_ID, sr_TypeID, AccPer, UserCode, AffltID, AccBookID, UpdateCt, "
           "UpdateDate, State) SELECT randomblob(16), 2001, 202612, 1, 1, 1, 1, '2026-12-01 08:00:00', 1 FROM n;");
  raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
           "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, AccPer, UserCode, AffltID, AccBookID, UpdateCt, "
           "UpdateDate, State) SELECT randomblob(16), d.sr_ID, 202612, 1, 1, 1, 1, '2026-12-01 08:00:00', 1 "
           "FROM m_stockrecord AS d, n WHERE d.UserCode = 1;");
  raw.Exec("COMMIT;");
  return file;
}

// The rows of the demo book's documents and lines in a state.
int64_t RowsIn(const std::string& file, int state) {
  TRawDB raw(file);
  int64_t n = 0;
  for (const char* t : {"m_stockrecord", "m_stockrecorde"}) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + t + " WHERE UserCode = 1 AND AccBookID = 1 AND State = " +
                            std::to_string(state);
    if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n += sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  return n;
}

void BM_ClearVsRawUpdate(benchmark::State& state) {
  const int64_t docs = Docs(), rows = docs * 11;
  TTempDir dir;
  const std::string prepared = PreparedStore(dir, docs);
  std::vector<double> clears, raws;
  int run = 0;
  for (auto _ : state) {
    const std::string srvFolder = dir.File("srv" + std::to_string(run)), rawFile = dir.File("raw" + std::to_string(run));
    ++run;
    fs::create_directories(srvFolder);
    fs::copy_file(prepared, srvFolder + "/hs-server.db");
    fs::copy_file(prepared, rawFile);

    // the raw baseline: the same rows voided and stamped in one transaction
    double rawS = 0;
    {
      TRawDB raw(rawFile);
      const std::string stamp = " SET State = 0, UpdateCt = 2, UpdateDate = '2026-12-13 10:00:00' WHERE UserCode = 1 "
                                "AND AccBookID = 1 AND State <> 0;";
      const auto t0 = TClock::now();
      raw.Exec("BEGIN; UPDATE m_stockrecord" + stamp + " UPDATE m_stockrecorde" + stamp + " COMMIT;");
      rawS = Seconds(t0);
    }
    if (RowsIn(rawFile, 0) != rows) {
      state.SkipWithError("the raw update left rows");
      break;
    }

    TSrvProcess srv(srvFolder);
    srv.Start();
    ISuperObject reply = SrvPost(srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon());
    if (!reply || !reply.B("Result")) {
      state.SkipWithError("the demo logon failed");
      break;
    }
    ISuperObject data = ISuperObject::Object();
    data.SetB("I", true);
    data.SetS("P", EncryptStr("1"));
    const auto t0 = TClock::now();
    ISuperObject done = SrvPost(srv, "SettingDBSave", "ClearData", data.AsJSon(), SrvIdentity(reply, "1"));
    const double clearS = Seconds(t0);
    srv.Stop();
    if (!done || !done.B("Result") || RowsIn(srvFolder + "/hs-server.db", 0) != rows) {
      state.SkipWithError(("the clearing failed: " + (done ? done.AsJSon() : std::string("no answer"))).c_str());
      break;
    }
    state.SetIterationTime(clearS);
    clears.push_back(clearS);
    raws.push_back(rawS);
    bench::Goal("clearing " + std::to_string(docs) + " documents and " + std::to_string(docs * 10) +
                    " lines through the stand-in / raw UPDATE of the same rows",
                clearS / rawS, 2.0);
    fs::remove_all(srvFolder);
    fs::remove(rawFile);
  }
  if (clears.empty()) return;
  state.counters["clear_s"] = Median(clears);
  state.counters["raw_s"] = Median(raws);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ClearVsRawUpdate)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int64_t LocalCount(const std::string& sql) { return SQLiteDB->ExecQry(sql).At(0).I("n"); }

void BM_DownloadOfTheClearedRows(benchmark::State& state) {
  const int64_t docs = DocsOf("HS_BENCH_CLEAR_DOWNLOAD_DOCS", 20000), rows = docs * 11;
  EnsureCoreApp();
  RegisterLogonDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  TTempDir dir;
  const std::string prepared = PreparedStore(dir, docs);
  for (auto _ : state) {
    TSrvProcess srv(dir.File("srv"));
    std::filesystem::create_directories(srv.DataFolder());
    fs::copy_file(prepared, srv.DataFolder() + "/hs-server.db");
    srv.Start();
    SetServerHost(srv.HostPort());
    TTestDB client;
    std::unique_ptr<TUserMain> ctx;
    const ISuperObject reply = bench::SignOnDemo(ctx);
    if (!ctx) {
      state.SkipWithError("the demo logon failed");
      break;
    }
    const std::string valid = "SELECT (SELECT COUNT(*) FROM m_stockrecord WHERE State = 1) + "
                              "(SELECT COUNT(*) FROM m_stockrecorde WHERE State = 1) AS n";
    const std::string cleared = "SELECT (SELECT COUNT(*) FROM m_stockrecord WHERE State = 0) + "
                                "(SELECT COUNT(*) FROM m_stockrecorde WHERE State = 0) AS n";
    double ours = 0;
    {
      TServerSync sync;
      auto run = [&sync] {
        sync.ImmedSync(false, false);
        // asleep until an event, as the program's event loop waits (a loop
        // spinning in processEvents would take a core from the writing)
        return WaitEventsUntil([&sync] { return !sync.IsRun(); }, std::chrono::minutes(30));
      };
      if (!run() || LocalCount(valid) != rows) {  // the book as it was, untimed
        state.SkipWithError("the client did not receive the book");
        break;
      }
      ISuperObject data = ISuperObject::Object();
      data.SetB("I", true);
      data.SetS("P", EncryptStr("1"));
      if (!SrvPost(srv, "SettingDBSave", "ClearData", data.AsJSon(), SrvIdentity(reply, "1")).B("Result")) {
        state.SkipWithError("the clearing failed");
        break;
      }
      const auto t0 = TClock::now();
      const bool ended = run();
      ours = Seconds(t0);
      if (!ended || LocalCount(cleared) != rows) {
        state.SkipWithError("the run did not bring every cleared row");
        break;
      }
    }
    // the same rows, every member as received, into a copy of the shipped file
    TTempDir rawDir;
    fs::copy_file(BuiltDBFile(), rawDir.File("raw.db"));
    double engine = 0;
    {
      const bench::TRawRows docRows = bench::RawRowsOf("m_stockrecord", SQLiteDB->GetRows("m_stockrecord", "State = 0"));
      const bench::TRawRows lineRows =
          bench::RawRowsOf("m_stockrecorde", SQLiteDB->GetRows("m_stockrecorde", "State = 0"));
      engine = TRawDB(rawDir.File("raw.db")).Insert({&docRows, &lineRows});
    }
    UserMain = nullptr;
    ctx.reset();
    SetServerHost("");
    srv.Stop();
    state.SetIterationTime(ours);
    state.counters["download_s"] = ours;
    state.counters["raw_insert_s"] = engine;
    state.counters["rows"] = static_cast<double>(rows);
    bench::Goal("download of " + std::to_string(rows) + " cleared rows after a clearing / raw INSERT of the rows",
                ours / engine, 5.0);
  }
  DataPostEx.SetLocalRunner(nullptr);
}
BENCHMARK(BM_DownloadOfTheClearedRows)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS()
