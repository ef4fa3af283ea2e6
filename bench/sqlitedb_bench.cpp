// The connection's own cost over the engine, each as a ratio measured in one
// run on the same rows, the engine used directly on a connection with the
// program's settings (BenchRaw.h):
//   Ignore:  TSQLiteDB.Ignore of 100,000 line rows in one transaction into
//            the line table, beside a prepared INSERT of the same rows (with
//            the fixed columns Ignore adds) into a bare table of the line
//            table's columns (its primary key, no other index, no trigger);
//            raw_table_s is the same raw INSERT into the line table itself,
//            which tells the indexes' and triggers' share from the
//            connection's;
//   ExecQry: reading 100,000 rows into JSON beside a plain sqlite3_step scan.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

using bench::kRows;
using bench::Lines;
using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

// The rows as Ignore writes them: with the fixed columns of a local write.
bench::TRawRows AsWritten(const ISuperObject& rows) {
  const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  ISuperObject all = ISuperObject::Array();
  for (const ISuperObject& r : rows) {
    ISuperObject c = r.Clone();
    for (const auto& [name, value] : fixed.Members()) c.SetO(name, value);
    all.Add(c);
  }
  return bench::RawRowsOf(TSqlMerge::T(diSRE), all);
}

void BM_IgnoreVsBareInsert(benchmark::State& state) {
  TTestLogon logon;
  ISuperObject rows = Lines();
  double ours = 0, bare = 0, table = 0;
  for (auto _ : state) {
    TTestDB db;
    const bench::TRawRows raw = AsWritten(rows);
    TTempDir rawDir;
    std::filesystem::copy_file(BuiltDBFile(), rawDir.File("bare.db"));
    std::filesystem::copy_file(BuiltDBFile(), rawDir.File("table.db"));

    auto t0 = TClock::now();
    db->Start();
    db->Ignore(diSRE, rows);
    db->Commit();
    const double s = Seconds(t0);
    {
      TRawDB rawBare(rawDir.File("bare.db"));
      rawBare.BareCopy(raw.Table, "bare_lines");
      bare += rawBare.Insert({&raw}, "bare_lines");
    }
    {
      TRawDB rawTable(rawDir.File("table.db"));
      table += rawTable.Insert({&raw});
    }
    ours += s;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ignore_s"] = ours / n;
  state.counters["raw_bare_s"] = bare / n;
  state.counters["raw_table_s"] = table / n;
  state.counters["ratio"] = ours / bare;
  bench::Goal("Ignore of 100,000 lines / raw INSERT into a bare table of their columns", ours / bare, 3);
}
BENCHMARK(BM_IgnoreVsBareInsert)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

const char* kReadSql =
    "SELECT HEX(sre_ID) AS sre_ID, HEX(sre_SRID) AS sre_SRID, HEX(sre_CmID) AS sre_CmID, sre_CmNM, sre_Num, "
    "sre_Price, sre_Amount, State FROM m_stockrecorde";

void BM_ExecQryVsStepScan(benchmark::State& state) {
  TTestDB db;
  {
    const bench::TRawRows raw = bench::RawRowsOf(TSqlMerge::T(diSRE), Lines());
    db->CloseDB();
    TRawDB fill(db.FileName());
    fill.Insert({&raw});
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
      for (int c = 0; c < 4; ++c)
        bytes += static_cast<size_t>(sqlite3_column_bytes(st, c)) + (sqlite3_column_text(st, c) ? 1 : 0);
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

BENCH_MAIN_WITH_GOALS();
