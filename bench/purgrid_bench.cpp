// The document editor's line grid filled with 1,000 lines, half of them
// tracked by batch, against a bare model and view filled with the same texts,
// both built and shown offscreen once and then filled and painted in every
// run, measured in one run (medians of the runs):
//   line grid: TPurGrid::FillData over the lines (cell texts, rows, the row
//              heights of tracked lines by TIMEIGrid) and a paint;
//   bare view: a QStandardItemModel filled with the same texts and set on
//              the QTableView, the same row heights set, and a paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "stock/uPurGrid.h"
#include "support/TestDB.h"
#include "ui/uBaseC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uGridStrc.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kLines = 1000;

QApplication* App() {
  static int argc = 1;
  static char name[] = "purgrid_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

// A sale with kLines lines, every second one tracked by batch.
struct TDocFile {
  TTestLogon logon;
  TTestDB db;
  TRecNo catalog;
  std::unique_ptr<TBaseC> re;
  TInvSR* sr = nullptr;
  TInvSrE* sre = nullptr;

  TDocFile() {
    RecCatalog = &catalog;
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) +
                      " SET re_Items = '{\"IsCust\":true,\"IsPay\":true,\"IsPayBox\":true,\"IsIMEI\":true}'"
                      " WHERE re_ID = 202");
    re = std::make_unique<TBaseC>(202);
    sr = new TInvSR(re.get(), 0);
    sre = new TInvSrE(&sr);
    for (int i = 0; i < kLines; ++i) {
      ISuperObject r = sre->AddNullCmmRow(true);
      r.SetS("sre_CmID", "CM" + std::to_string(100000 + i));
      r.SetS("sre_CmNM", "不锈钢螺丝 M" + std::to_string(3 + i % 9) + "×" + std::to_string(10 + i % 40));
      r.SetS("sre_Spec", "M" + std::to_string(3 + i % 9));
      r.SetD("sre_Num", 1 + i % 17);
      r.SetS("sre_Unit", "个");
      r.SetD("sre_Price", 0.125 * (1 + i % 13));
      r.SetD("sre_Amount", 0.125 * (1 + i % 13) * (1 + i % 17));
      r.SetS("sre_Inventory", std::to_string(i % 500) + "个");
      r.SetS("sre_Node", i % 3 ? "" : "加急");
      r.SetI("State", 1);
      if (i % 2) {
        r.SetI("sre_IsIMEI", 1);
        r.SetS("sre_IMEI", "B" + std::to_string(20260000 + i));
      }
    }
  }
  ~TDocFile() {
    delete sre;
    delete sr;
    RecCatalog = nullptr;
  }
};

double Seconds(TClock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_GridFill(benchmark::State& state) {
  App();
  TDocFile doc;
  TFrBusnEditParent page;
  page.resize(1280, 720);
  TPurGrid grid;
  TPurGrid::TDoc d;
  d.Re = doc.re.get();
  d.Sr = [&doc] { return doc.sr; };
  d.Sre = [&doc] { return doc.sre; };
  d.IsRefundLock = [] { return false; };
  grid.Init(page.GridE(), d, nullptr, nullptr, nullptr);
  hsp::DataGrid* g = page.ASG_Data;
  page.show();
  QImage img(page.size(), QImage::Format_ARGB32);

  // the texts of every cell, for the bare view
  const int cols = g->ColCount();
  grid.FillData();
  std::vector<QString> texts;
  texts.reserve(static_cast<size_t>(kLines * cols));
  for (int r = g->FirstDataRow(); r < g->FirstDataRow() + kLines; ++r)
    for (int c = 0; c < cols; ++c) texts.push_back(g->Cells(c, r));

  // the bare view, built and shown once as the line grid is: each run fills a
  // model of its own with the texts (the view is not told of each cell), sets
  // it on the view and paints it
  QTableView view;
  view.resize(1280, 560);
  view.show();
  QImage vimg(view.size(), QImage::Format_ARGB32);
  std::unique_ptr<QStandardItemModel> model;

  std::vector<double> engine, bare;
  for (auto _ : state) {
    auto t0 = TClock::now();
    grid.FillData();
    page.render(&img);
    engine.push_back(Seconds(TClock::now() - t0));

    t0 = TClock::now();
    auto next = std::make_unique<QStandardItemModel>(kLines, cols);
    for (int r = 0; r < kLines; ++r)
      for (int c = 0; c < cols; ++c) next->setItem(r, c, new QStandardItem(texts[static_cast<size_t>(r * cols + c)]));
    view.setModel(next.get());
    model = std::move(next);
    for (int r = 1; r < kLines; r += 2) view.setRowHeight(r, view.verticalHeader()->defaultSectionSize() * 3 / 2);
    view.render(&vimg);
    bare.push_back(Seconds(TClock::now() - t0));
    state.SetIterationTime(engine.back());
  }
  const double lineGrid = bench::Median(engine), bareView = bench::Median(bare);
  state.counters["line_grid_ms"] = lineGrid * 1000;
  state.counters["bare_view_ms"] = bareView * 1000;
  bench::Goal("line grid fill, 1,000 lines half tracked / bare model and view", lineGrid / bareView, 3.0);
}
BENCHMARK(BM_GridFill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCH_MAIN_WITH_GOALS();
