// The grid of the purchase proposal from open orders, offscreen, beside the
// raw read of its rows: 5,000 commodities, each with three open sales-order
// lines and one open purchase-order line, written straight into an encrypted
// copy of the database file; the controller reads and processes them into
// 5,000 multi-line rows (the open lines of each side as "<BR>" lines of one
// cell), and the grid part is what the page does with them: the fill, each
// row's height from its lines, the first offscreen paint and a scroll to the
// last row, as the page does them (TProposalF). The raw baseline is a sqlite3_step scan of the very SELECT the
// read runs (caught from the program's own connection), on a connection with
// the program's settings (BenchRaw.h). The grid's HTML cells are laid out
// once for their text and width, and the row heights come from the rows'
// line counts as the controller counted them while making the rows (as the
// page takes them), not from reading every cell: both keep the grid's own
// work small.
//   grid part / raw read (goal, the grid goal of the list page: ≤ 0.25×)
//   read / raw read      (the read through the gateway and the row
//                         processing, a counter)
//   repaint              (a second paint of the same rows, a counter)

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <string>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/uProposalPage.h"
#include "stock/uSaleToPurC.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"
#include "ui/uBaseLC.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {

using bench::Seconds;
using bench::TClock;
using bench::TRawDB;

constexpr int kCmmdts = 5000;
constexpr int kSaleLines = 3;

QApplication* App() {
  static int argc = 1;
  static char name[] = "proposal_grid_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

// Commodities, order headers and open, audited order lines of the signed-on
// book, as the engine stores them.
struct TOrderRows {
  bench::TRawRows Cmmdts, Headers, Lines;
};

TOrderRows Orders() {
  const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  auto withFixed = [&](ISuperObject r) {
    for (const auto& [name, value] : fixed.Members()) r.SetO(name, value);
    return r;
  };
  ISuperObject cm = ISuperObject::Array(), sr = ISuperObject::Array(), sre = ISuperObject::Array();
  int line = 0;
  for (int i = 0; i < kCmmdts; ++i) {
    ISuperObject c = ISuperObject::Object();
    c.SetS("c_ID", bench::Hex32(i, 'C'));
    c.SetS("c_Name", "商品" + std::to_string(i));
    c.SetS("c_Spec", "规格" + std::to_string(i % 40));
    c.SetS("c_UnitBase", "个");
    c.SetS("c_Units", "个(12:打)");
    c.SetS("c_UnitIn", "打");
    c.SetI("c_IsMain", 1);
    c.SetI("State", 1);
    cm.Add(withFixed(c));
    for (int k = 0; k <= kSaleLines; ++k, ++line) {
      const bool purchase = k == kSaleLines;
      ISuperObject h = ISuperObject::Object();
      h.SetS("sr_ID", bench::Hex32(line, 'S'));
      h.SetI("sr_TypeID", purchase ? 101 : 201);
      h.SetS("sr_Code", (purchase ? "CD" : "XD") + std::to_string(1000000 + line));
      h.SetS("sr_Date", "2026-12-" + std::string(line % 28 < 9 ? "0" : "") + std::to_string(line % 28 + 1));
      h.SetS("sr_ArDate", "2026-12-28");
      h.SetS("sr_DepotID", bench::Hex32(i % 5, 'F'));
      h.SetI("State", 1);
      sr.Add(withFixed(h));
      ISuperObject e = ISuperObject::Object();
      e.SetS("sre_ID", bench::Hex32(line, 'E'));
      e.SetS("sre_SRID", bench::Hex32(line, 'S'));
      e.SetI("sre_TypeID", purchase ? 101 : 201);
      e.SetS("sre_CmID", bench::Hex32(i, 'C'));
      e.SetS("sre_DepotID", bench::Hex32(i % 5, 'F'));
      e.SetS("sre_Unit", "个");
      e.SetD("sre_Num", purchase ? 6 : 10 + k * 7);
      e.SetD("sre_BNum", purchase ? 6 : 10 + k * 7);
      e.SetI("sre_Auditing", 1);
      e.SetI("sre_IsEnd", 0);
      e.SetS("sre_PurEID", "");
      e.SetI("State", 1);
      sre.Add(withFixed(e));
    }
  }
  return {bench::RawRowsOf(TSqlMerge::T(diCmmdt), cm), bench::RawRowsOf(TSqlMerge::T(diSR), sr),
          bench::RawRowsOf(TSqlMerge::T(diSRE), sre)};
}

// A database copy holding the orders, signed on, with the catalogue.
struct TOrderFile {
  TOrderFile() {
    RecCatalog = &catalog;
    RegisterStockRoutes();
    const TOrderRows rows = Orders();
    db->CloseDB();
    TRawDB fill(db.FileName());
    fill.Insert({&rows.Cmmdts, &rows.Headers, &rows.Lines});
  }
  ~TOrderFile() { RecCatalog = nullptr; }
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

// The proposal grid as the page sets it up: the group's columns, the tick and
// the quantity editable, the rows of the controller.
struct TProposalGrid {
  explicit TProposalGrid(const ISuperObject& zColHead) : gridE(&grid, "FrBenchProposal") {
    grid.resize(1280, 640);
    grid.SetDefaultRowHeight(30);
    grid.SetFixedRowHeight(30);
    gridE.SetDataRow(&rows);
    gridE.GridStrc()->AddCol(zColHead);
  }
  // The fill, the row heights, the first paint and the scroll to the last row.
  double Show(const ISuperObject& zRows, const std::vector<int>& zLines) {
    const auto t0 = TClock::now();
    rows = zRows;
    gridE.FillGridData();
    fill += Seconds(t0);
    auto t1 = TClock::now();
    TProposalF::SetRowLines(&grid, zLines);
    heights += Seconds(t1);
    t1 = TClock::now();
    QImage first = grid.grab().toImage();
    grid.ScrollToRow(grid.LastDataRow());
    QImage last = grid.grab().toImage();
    paint += Seconds(t1);
    const double s = Seconds(t0);
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(last);
    return s;
  }
  ISuperObject rows;
  double fill = 0, heights = 0, paint = 0;  // the parts of Show, summed
  hsp::DataGrid grid;
  TGridTEdit gridE;
};

void BM_ProposalGrid(benchmark::State& state) {
  App();
  TOrderFile f;
  TSaleToPurC c(1008);
  TProposalGrid view(c.ColHead());
  double raw = 0, read = 0, gridPart = 0, repaint = 0, fill = 0, heights = 0, paint = 0;
  size_t rowsRead = 0;
  for (auto _ : state) {
    view.Show(ISuperObject::Array(), {});
    view.fill = view.heights = view.paint = 0;
    bench::TStmtCapture::Start();
    auto t0 = TClock::now();
    c.Submit(ISuperObject::Object());
    read += Seconds(t0);
    const std::string sql = bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "m_saletopur");
    bench::RawScan(f.Raw(), sql, rowsRead);  // the engine's cache filled as the program's is
    raw += bench::RawScan(f.Raw(), sql, rowsRead);
    const double shown = view.Show(c.DataRows(), c.RowLineCounts());
    gridPart += shown;
    fill += view.fill;
    heights += view.heights;
    paint += view.paint;
    if (c.DataRows().Length() != static_cast<size_t>(kCmmdts) ||
        rowsRead != static_cast<size_t>(kCmmdts * (kSaleLines + 1)) || view.grid.DataRowCount() != kCmmdts)
      state.SkipWithError("row count");
    t0 = TClock::now();
    QImage again = view.grid.grab().toImage();
    repaint += Seconds(t0);
    benchmark::DoNotOptimize(again);
    state.SetIterationTime(shown);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["grid_part_s"] = gridPart / n;
  state.counters["raw_read_s"] = raw / n;
  state.counters["read_s"] = read / n;
  state.counters["read_ratio"] = read / raw;
  state.counters["repaint_s"] = repaint / n;
  state.counters["fill_s"] = fill / n;
  state.counters["heights_s"] = heights / n;
  state.counters["paint_s"] = paint / n;
  state.counters["html_layouts"] = view.grid.HtmlLayoutCount();
  bench::Goal("proposal grid part of 5,000 multi-line rows / raw read of them", gridPart / raw, 0.25);
}
BENCHMARK(BM_ProposalGrid)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
