// The list page's read and grid against the engine, each a ratio measured in
// one run on the same rows: stock document headers written straight into an
// encrypted copy of the database file, the raw baseline a sqlite3_step scan
// of the very SELECT the list read runs (caught from the program's own
// connection), on a connection with the program's settings (BenchRaw.h):
//   read and show: the list route's read through the gateway
//                  ("InvDBRead"."ExReadList" with AfterRead), the swap into
//                  the controller's DataList, FillGridData, the first
//                  offscreen paint and a scroll to the last row;
//   grid part:     the swap, the fill, the first paint and the scroll alone,
//                  for 10,000 and for 100,000 rows (it should not grow with
//                  the rows);
//   query again:   over a list showing 100,000 rows, the main thread's part
//                  (the take of the new rows over the former ones, the fill,
//                  the first paint), within 0.1 s;
//   sort:          the grid sorted by a text column;
//   copy of Data:  the copy of the rows a tool button hands the route
//                  (a counter, no goal);
//   ExecQry:       the connection's read of the same SELECT into JSON rows
//                  alone, the share of the read below the gateway (a counter).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uReleaseLater.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/uStockRoutes.h"
#include "support/ListGroupRow.h"
#include "support/StockListRoute.h"
#include "support/TestDB.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uInvListC.h"

namespace {

using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

constexpr int kGroup = 3900;


QApplication* App() {
  static int argc = 1;
  static char name[] = "list_grid_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

// n stock document headers of the signed-on company, as the engine stores them.
bench::TRawRows Headers(int n) {
  const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  ISuperObject rows = ISuperObject::Array();
  rows.Reserve(n);
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sr_ID", bench::Hex32(i, 'D'));
    r.SetI("sr_TypeID", 202);
    r.SetS("sr_Code", "XS" + std::to_string(1000000 + i));
    r.SetS("sr_Date", "2026-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1));
    r.SetS("sr_CustID", bench::Hex32(i % 300, 'E'));
    r.SetS("sr_DepotID", bench::Hex32(i % 5, 'F'));
    r.SetD("sr_SumMoney", 10.5 * (i % 97));
    r.SetS("sr_Node", "备注" + std::to_string(i % 50));
    r.SetI("State", 1);
    for (const auto& [name, value] : fixed.Members()) r.SetO(name, value);
    rows.Add(r);
  }
  return bench::RawRowsOf(TSqlMerge::T(diSR), rows);
}

// A database copy holding n headers, the test group and the catalogue.
struct TListFile {
  explicit TListFile(int n) {
    RecCatalog = &catalog;
    RegisterStockRoutes();
    TStockListRoute::Register();
    TBaseLC::InstallGroupMaker();
    TListGroupRow g;
    g.Name = "销售单";
    g.ReList = "202";
    g.ColHead = kSalesListColHead;
    g.QryClass = TStockListRoute::cName;
    PutListGroup(kGroup, g);
    const bench::TRawRows raw = Headers(n);
    db->CloseDB();
    TRawDB fill(db.FileName());
    fill.Insert({&raw});
  }
  ~TListFile() { RecCatalog = nullptr; }
  // The engine's own connection to the file, opened once and kept warm as
  // the program keeps its own.
  TRawDB& Raw() {
    if (!FRaw) FRaw = std::make_unique<TRawDB>(db.FileName());
    return *FRaw;
  }
  TTestLogon logon;
  TTestDB db;
  TRecNo catalog;

 private:
  std::unique_ptr<TRawDB> FRaw;
};

ISuperObject Query() {
  return ISuperObject::Parse(R"({"DateF":"","Valid":true,"ReList":"202","SbjJS":0,"PrintPam":[]})");
}

// The grid of a list page showing the controller's rows.
struct TListGrid {
  TListGrid() : gridE(&grid, "FrBenchList") {
    grid.resize(1024, 640);
    gridE.GridData()->SetDataRow(&rows);
    gridE.GridStrc()->AddCol(ISuperObject::Parse(kSalesListColHead));
  }
  // The swap, the fill, the first paint and the scroll to the last row.
  double Show(const ISuperObject& zRows) {
    const auto t0 = TClock::now();
    rows = zRows;
    gridE.GridData()->FillGridData(false);
    QImage first = grid.grab().toImage();
    grid.ScrollToRow(grid.LastDataRow());
    QImage last = grid.grab().toImage();
    const double s = Seconds(t0);
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(last);
    return s;
  }
  ISuperObject rows;
  hsp::DataGrid grid;
  TGridE gridE;
};

// The raw scan of the list read's own SELECT, caught while the program's
// connection runs the read once (the SELECT kept in zSql).
double RawOfListRead(TListFile& f, TInvListC& c, size_t& rowsRead, std::string* zSql = nullptr) {
  bench::TStmtCapture::Start();
  c.QryData(Query());
  const std::string sql = bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "ORDER BY SR.sr_Date");
  if (sql.empty()) return 0;
  if (zSql) *zSql = sql;
  bench::RawScan(f.Raw(), sql, rowsRead);  // the engine's cache filled as the program's is
  return bench::RawScan(f.Raw(), sql, rowsRead);
}

void BM_ReadAndShow(benchmark::State& state) {
  App();
  TListFile f(bench::kRows);
  TInvListC c(kGroup);
  TListGrid view;
  double ours = 0, raw = 0, gridPart = 0, sort = 0, copy = 0, execQry = 0;
  size_t rowsRead = 0;
  for (auto _ : state) {
    std::string sql;
    raw += RawOfListRead(f, c, rowsRead, &sql);
    // the connection's own share: the same SELECT into JSON rows
    auto t0 = TClock::now();
    ISuperObject plain = SQLiteDB->ExecQry(sql);
    execQry += Seconds(t0);
    plain = ISuperObject();
    c.SetDataList(ISuperObject());
    view.Show(ISuperObject::Array());

    t0 = TClock::now();
    std::shared_ptr<TListRead> read = c.PrepareRead(TInvListC::rdQuery, Query());
    c.RunRead(*read);
    c.TakeRead(*read);
    const double readPart = Seconds(t0);
    const double shown = view.Show(c.DataList());
    ours += readPart + shown;
    gridPart += shown;
    if (view.grid.DataRowCount() != bench::kRows || rowsRead != static_cast<size_t>(bench::kRows))
      state.SkipWithError("row count");

    t0 = TClock::now();
    view.grid.SortByColumn(view.gridE.GridStrc()->GetFieldIndex("sr_Node"), Qt::AscendingOrder);
    QImage sorted = view.grid.grab().toImage();
    sort += Seconds(t0);
    benchmark::DoNotOptimize(sorted);

    t0 = TClock::now();
    ISuperObject data = c.DataListCopy();
    copy += Seconds(t0);
    benchmark::DoNotOptimize(data);
    state.SetIterationTime(readPart + shown);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_show_s"] = ours / n;
  state.counters["raw_scan_s"] = raw / n;
  state.counters["grid_part_s"] = gridPart / n;
  state.counters["sort_s"] = sort / n;
  state.counters["copy_data_s"] = copy / n;
  state.counters["execqry_s"] = execQry / n;
  state.counters["execqry_ratio"] = execQry / raw;
  bench::Goal("list read and show of 100,000 rows / raw scan of its SELECT", ours / raw, 4);
  bench::Goal("sort of 100,000 rows by a text column / raw scan", sort / raw, 1);
}
BENCHMARK(BM_ReadAndShow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The grid part for 10,000 and 100,000 rows, each beside the raw scan of
// its own rows; the part itself should stay about the same. Each goal rests
// on the medians of nine iterations: the first one after the book is written
// and read may take several times the others' at either size (a grid made anew
// shows its rows in the time of the later iterations).
void BM_GridPartByRows(benchmark::State& state) {
  App();
  const int rows = static_cast<int>(state.range(0));
  TListFile f(rows);
  TInvListC c(kGroup);
  TListGrid view;
  std::vector<double> parts, raws;
  size_t rowsRead = 0;
  for (auto _ : state) {
    raws.push_back(RawOfListRead(f, c, rowsRead));
    // the former rows, which the read handed to the releasing thread, let go
    // of before the grid is timed (what that costs the main thread is the
    // query again's goal below)
    WaitReleased();
    view.Show(ISuperObject::Array());
    const double s = view.Show(c.DataList());
    parts.push_back(s);
    state.SetIterationTime(s);
  }
  const double gridPart = bench::Median(parts), raw = bench::Median(raws);
  state.counters["grid_part_s"] = gridPart;
  state.counters["raw_scan_s"] = raw;
  static double partOf10k = 0;
  if (rows == 10000) partOf10k = gridPart;
  bench::Goal("grid part of " + std::string(rows == 10000 ? "10,000" : "100,000") + " rows / raw scan of them", gridPart / raw, 0.25);
  if (rows == bench::kRows && partOf10k > 0)
    bench::Goal("grid part of 100,000 rows / grid part of 10,000 rows", gridPart / partOf10k, 2);
}
BENCHMARK(BM_GridPartByRows)->Arg(10000)->Arg(bench::kRows)->UseManualTime()->Iterations(9)->Unit(
    benchmark::kMillisecond);

// A query again over a list showing 100,000 rows, as the page does it: the
// read on a thread of its own (untimed), then on the main thread the take of
// its rows over the former ones, the fill and the first paint of the grid,
// which shows the controller's rows themselves. Goal: the main thread's part
// within 0.1 s (letting go of the former rows took about 150 ms of it).
void BM_QueryAgainOverALongList(benchmark::State& state) {
  App();
  TListFile f(bench::kRows);
  TInvListC c(kGroup);
  TListGrid view;
  view.gridE.GridData()->SetDataRow(&c.DataList());
  c.QryData(Query());
  view.gridE.GridData()->FillGridData(false);
  std::vector<double> mains;
  for (auto _ : state) {
    std::shared_ptr<TListRead> read = c.PrepareRead(TInvListC::rdQuery, Query());
    std::thread task([&] { c.RunRead(*read); });
    task.join();
    const auto t0 = TClock::now();
    c.TakeRead(*read);
    read.reset();
    view.gridE.GridData()->FillGridData(false);
    QImage first = view.grid.grab().toImage();
    const double s = Seconds(t0);
    benchmark::DoNotOptimize(first);
    if (view.grid.DataRowCount() != bench::kRows) state.SkipWithError("row count");
    mains.push_back(s);
    state.SetIterationTime(s);
    WaitReleased();
  }
  state.counters["main_s"] = bench::Median(mains);
  bench::GoalSeconds("main thread's part of a query again over a list of 100,000 rows", bench::Median(mains), 0.1);
}
BENCHMARK(BM_QueryAgainOverALongList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
