// The commodity import's own cost, each as a ratio measured in one run:
//   Records: page 1 (TCommdatImport::BuildRecords) over 20,000 read rows
//            against 500 categories, beside copying the same rows (goal 3×);
//   Linear:  reading and building 20,000 rows beside ten times 2,000 rows, so
//            that the name list and the look-ups stay linear (goal 1.25×);
//   Write:   the local write of 20,000 commodities through "CmmdtDBSave"
//            "ExBatImport", beside a prepared INSERT of the same rows into
//            the same table by the engine (BenchRaw.h; goal 3×).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BenchGoals.h"
#include "BenchRaw.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uCmmdtDBSave.h"
#include "masterdata/uCommdatImport.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

constexpr int kRows = 20000;
constexpr int kSmall = 2000;
constexpr int kTypes = 500;

std::string TypeID(int i) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "7%031d", i);
  return buf;
}

// The book's categories.
void PutTypes() {
  ISuperObject rows = ISuperObject::Array();
  for (int i = 0; i < kTypes; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("ct_ID", TypeID(i));
    r.SetI("ct_Type", 0);
    r.SetI("ct_Layer", 0);
    r.SetS("ct_Name", "类别" + std::to_string(i));
    r.SetI("State", 1);
    r.SetI("UserCode", 1001);
    r.SetI("AccBookID", 1);
    rows.Add(r);
  }
  SQLiteDB->IgnoreSync(diType, rows);
}

// A template of n ordinary commodities: every tenth name twice, the
// categories in turn.
TImportGrid Template(int n) {
  TImportGrid book;
  const char* codes[] = {"A90040", "A90041", "A90042", "A90043"};
  for (int s = 0; s < 4; ++s) {
    TImportGrid::TRows rows{{codes[s]}, {}};
    if (s == 0)
      for (int i = 0; i < n; ++i) {
        const std::string name = "商品" + std::to_string(i % 10 == 9 ? i - 1 : i);
        rows.push_back({"", "C" + std::to_string(i), name, "", "69" + std::to_string(1000000 + i), "", "", "500ml",
                        "类别" + std::to_string(i % kTypes), "个", "", "12.5", "10", "11", "11.5", "12", "9",
                        "备注"});
      }
    book.AddSheet("表" + std::to_string(s), rows);
  }
  return book;
}

struct TFile {
  TFile() {
    RegisterMasterdataRoutes();
    PutTypes();
  }
  TTestLogon logon;
  TTestDB db;
};

void BM_RecordsVsCopy(benchmark::State& state) {
  TFile f;
  const TImportGrid book = Template(kRows);
  double ours = 0, copy = 0;
  for (auto _ : state) {
    TCommdatImport imp;
    imp.Init(9004);
    imp.ReadBook(book);
    auto t0 = TClock::now();
    ISuperObject rows = imp.Data().Clone();
    copy += Seconds(t0);
    benchmark::DoNotOptimize(rows);
    t0 = TClock::now();
    imp.BuildRecords();
    const double s = Seconds(t0);
    ours += s;
    if (imp.SaveData().Length() != static_cast<size_t>(kRows)) state.SkipWithError("record count");
    if (imp.Request().A("T").Length() != 0) state.SkipWithError("a category was made again");
    state.SetIterationTime(s);
  }
  state.counters["records_s"] = ours / state.iterations();
  state.counters["copy_s"] = copy / state.iterations();
  state.counters["ratio"] = ours / copy;
  bench::Goal("page 1 of 20,000 rows against 500 categories / copying the rows", ours / copy, 3);
}
BENCHMARK(BM_RecordsVsCopy)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Reading and building n rows: seconds.
double ReadAndBuild(const TImportGrid& book) {
  TCommdatImport imp;
  imp.Init(9004);
  const auto t0 = TClock::now();
  imp.ReadBook(book);
  imp.BuildRecords();
  return Seconds(t0);
}

// The best of the runs of each side: on a loaded machine a run is slowed by
// whatever else runs, never sped up.
void BM_Linear(benchmark::State& state) {
  TFile f;
  const TImportGrid big = Template(kRows), small = Template(kSmall);
  double large = 1e9, tenSmall = 1e9;
  for (auto _ : state) {
    double ten = 0;
    for (int i = 0; i < kRows / kSmall; ++i) ten += ReadAndBuild(small);
    tenSmall = std::min(tenSmall, ten);
    const double s = ReadAndBuild(big);
    large = std::min(large, s);
    state.SetIterationTime(s);
  }
  state.counters["rows_20000_s"] = large;
  state.counters["ten_2000_s"] = tenSmall;
  state.counters["ratio"] = large / tenSmall;
  bench::Goal("reading and page 1 of 20,000 rows / ten times 2,000 rows", large / tenSmall, 1.25);
}
BENCHMARK(BM_Linear)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WriteVsRawInsert(benchmark::State& state) {
  double ours = 0, raw = 0;
  for (auto _ : state) {
    TFile f;
    TCommdatImport imp;
    imp.Init(9004);
    imp.ReadBook(Template(kRows));
    imp.BuildRecords();
    // the rows as the server answers them: stamped with its counter
    ISuperObject rows = imp.SaveData();
    for (const ISuperObject& r : rows) {
      r.SetI("UserCode", 1001);
      r.SetI("AccBookID", 1);
      r.SetI("AffltID", 1);
      r.SetI("UpdateCt", 7);
      r.SetS("UpdateDate", "2026-01-05 10:00:00");
    }
    ISuperObject answer = ISuperObject::Object();
    answer.SetO("C", rows);
    const bench::TRawRows rawRows = bench::RawRowsOf(TSqlMerge::T(diCmmdt), rows);
    TTempDir rawDir;
    std::filesystem::copy_file(BuiltDBFile(), rawDir.File("raw.db"));

    const auto t0 = TClock::now();
    TCmmdtDBSave().ExBatImport(ISuperObject::Object(), answer);
    const double s = Seconds(t0);
    ours += s;
    {
      TRawDB engine(rawDir.File("raw.db"));
      raw += engine.Insert({&rawRows});
    }
    state.SetIterationTime(s);
  }
  state.counters["exbatimport_s"] = ours / state.iterations();
  state.counters["raw_insert_s"] = raw / state.iterations();
  state.counters["ratio"] = ours / raw;
  bench::Goal("local write of 20,000 imported commodities / raw INSERT of the same rows", ours / raw, 3);
}
BENCHMARK(BM_WriteVsRawInsert)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
