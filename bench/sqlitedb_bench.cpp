// The connection's own overhead over the engine, each as a ratio measured in
// one run on the same rows:
//   Ignore:  TSQLiteDB.Ignore of 100,000 rows in one transaction beside a
//            prepared INSERT of the same rows through the engine directly;
//   ExecQry: reading 100,000 rows into JSON beside a plain sqlite3_step scan.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "BenchLines.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

using bench::kRows;
using bench::Lines;
using bench::Seconds;
using bench::TClock;

// A raw connection on a copy of the shipped file.
class TRawDB {
public:
  explicit TRawDB(const std::string& file) {
    if (sqlite3_open(file.c_str(), &FDB) != SQLITE_OK) throw std::runtime_error("open");
    Exec(std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  }
  ~TRawDB() { sqlite3_close(FDB); }
  void Exec(const std::string& sql) {
    if (sqlite3_exec(FDB, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(FDB));
  }
  sqlite3* Handle() { return FDB; }

  // The same rows with one prepared statement in one transaction.
  void InsertLines(const ISuperObject& rows) {
    Exec("BEGIN;");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(FDB,
                       "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_CmID, sre_CmNM, sre_Num, sre_Price, "
                       "sre_Amount, State) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    std::string blob;
    auto bindHex = [&](int col, const std::string& hex) {
      blob.clear();
      auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
      for (size_t i = 0; i + 1 < hex.size(); i += 2) blob += static_cast<char>(nibble(hex[i]) * 16 + nibble(hex[i + 1]));
      sqlite3_bind_blob(st, col, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    };
    for (const ISuperObject& r : rows) {
      bindHex(1, r.S("sre_ID"));
      bindHex(2, r.S("sre_SRID"));
      bindHex(3, r.S("sre_CmID"));
      std::string nm = r.S("sre_CmNM");
      sqlite3_bind_text(st, 4, nm.data(), static_cast<int>(nm.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(st, 5, r.D("sre_Num"));
      sqlite3_bind_double(st, 6, r.D("sre_Price"));
      sqlite3_bind_double(st, 7, r.D("sre_Amount"));
      sqlite3_bind_int64(st, 8, r.I("State"));
      if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(FDB));
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec("COMMIT;");
  }

private:
  sqlite3* FDB = nullptr;
};

const char* kReadSql =
    "SELECT HEX(sre_ID) AS sre_ID, HEX(sre_SRID) AS sre_SRID, HEX(sre_CmID) AS sre_CmID, sre_CmNM, sre_Num, "
    "sre_Price, sre_Amount, State FROM m_stockrecorde";

void BM_IgnoreVsPreparedInsert(benchmark::State& state) {
  TTestLogon logon;
  ISuperObject rows = Lines();
  for (auto _ : state) {
    TTestDB db;
    TTempDir rawDir;
    std::filesystem::copy_file(BuiltDBFile(), rawDir.File("raw.db"));
    TRawDB raw(rawDir.File("raw.db"));

    auto t0 = TClock::now();
    db->Start();
    db->Ignore(diSRE, rows);
    db->Commit();
    double ours = Seconds(t0);

    t0 = TClock::now();
    raw.InsertLines(rows);
    double engine = Seconds(t0);

    state.SetIterationTime(ours);
    state.counters["ignore_s"] = ours;
    state.counters["prepared_s"] = engine;
    state.counters["ratio"] = ours / engine;
  }
}
BENCHMARK(BM_IgnoreVsPreparedInsert)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_ExecQryVsStepScan(benchmark::State& state) {
  TTestDB db;
  db->CloseDB();
  {
    TRawDB fill(db.FileName());
    fill.InsertLines(Lines());
  }
  TRawDB raw(db.FileName());
  for (auto _ : state) {
    auto t0 = TClock::now();
    ISuperObject rows = db->ExecQry(kReadSql);
    double ours = Seconds(t0);
    if (rows.Length() != kRows) state.SkipWithError("row count");

    t0 = TClock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw.Handle(), kReadSql, -1, &st, nullptr);
    size_t bytes = 0;
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < 4; ++c) bytes += static_cast<size_t>(sqlite3_column_bytes(st, c)) + (sqlite3_column_text(st, c) ? 1 : 0);
      for (int c = 4; c < 8; ++c) sum += sqlite3_column_double(st, c);
    }
    sqlite3_finalize(st);
    double engine = Seconds(t0);
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(sum);

    state.SetIterationTime(ours);
    state.counters["execqry_s"] = ours;
    state.counters["step_s"] = engine;
    state.counters["ratio"] = ours / engine;
  }
}
BENCHMARK(BM_ExecQryVsStepScan)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
