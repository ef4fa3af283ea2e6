// Loading the catalogue at start-up, beside the engine, measured in one run
// on the shipped rows of the built database file:
//   ReadDB:  TRecNo.ReadDB, what the start-up loader runs once per logon:
//            record types, subjects, main menus, record groups, tool buttons
//            and row-menu buttons read into JSON with the buttons' display
//            members;
//   raw:     a plain SELECT * of the same six tables with the same conditions
//            and order, every column of every row read as the engine stores
//            it, on a second connection with the program's settings
//            (BenchRaw.h).
// Goal: ReadDB within three times the raw reads.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uSQLMerge.h"
#include "shell/uRecordNo.h"
#include "support/TestDB.h"

namespace {

using bench::Seconds;
using bench::TClock;

// The six tables as ReadDB reads them.
struct TPart {
  TDcItem Item;
  const char* Where;
  const char* Order;
};
const std::vector<TPart> kParts = {
    {diRe, "", "re_ID"},
    {diSbjcode, "", "sc_ID"},
    {diMainMenu, "State = 1", "mn_ID"},
    {diReG, "State = 1", "reg_MenuID,reg_Idx"},
    {diTlbtn, "State = 1", "tl_ID"},
    {diMnbtn, "State = 1", "mn_ID"},
};

// Reads every column of every row of the six tables in its stored type;
// answers the rows read.
size_t RawRead(sqlite3* db, const std::vector<std::string>& sqls, double& sum) {
  size_t rows = 0;
  for (const std::string& sql : sqls) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return 0;
    const int cols = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      sum += bench::ReadRowTyped(st, cols);
    }
    sqlite3_finalize(st);
  }
  return rows;
}

void BM_CatalogueVsRawSelect(benchmark::State& state) {
  TTestDB db;
  bench::TRawDB raw(db.FileName());
  std::vector<std::string> sqls;
  for (const TPart& p : kParts) {
    std::string sql = "SELECT * FROM " + TSqlMerge::T(p.Item);
    if (*p.Where) sql += std::string(" WHERE ") + p.Where;
    sqls.push_back(sql + " ORDER BY " + p.Order);
  }
  double ours = 0, engine = 0;
  size_t rows = 0, rawRows = 0;
  double sum = 0;
  for (auto _ : state) {
    TRecNo catalogue;
    auto t0 = TClock::now();
    catalogue.ReadDB();
    const double s = Seconds(t0);
    rows = catalogue.qRecordno.Length() + catalogue.qSbjCode.Length() + catalogue.qMenuList.Length() +
           catalogue.qRecordnG.Length() + catalogue.qToolBtn.Length() + catalogue.qMenuBtn.Length();

    t0 = TClock::now();
    rawRows = RawRead(raw.Handle(), sqls, sum);
    engine += Seconds(t0);
    ours += s;
    state.SetIterationTime(s);
  }
  benchmark::DoNotOptimize(sum);
  if (rows == 0 || rows != rawRows) state.SkipWithError("the catalogue and the raw reads differ in rows");
  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["readdb_ms"] = ours / n * 1000;
  state.counters["raw_ms"] = engine / n * 1000;
  state.counters["ratio"] = ours / engine;
  bench::Goal("catalogue load TRecNo.ReadDB / raw SELECT * of its six tables", ours / engine, 3);
}
BENCHMARK(BM_CatalogueVsRawSelect)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
