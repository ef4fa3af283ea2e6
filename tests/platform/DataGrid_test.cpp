// The data grid driven offscreen: addressing and rows read on demand, header
// rows with merged titles, merged data cells, the floating footer, check,
// radio, image, anchor and button cells, comments, editors by keys, sorting
// that keeps rows and their numbers together, selection shown only with the
// focus, and 100,000 rows without copies or child widgets.
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

// Rows of texts, read through the grid's row source; counts the reads.
struct Rows {
  std::vector<QStringList> Data;
  mutable int Reads = 0;
  GridSource Source() {
    GridSource s;
    s.Count = static_cast<int>(Data.size());
    s.Text = [this](int col, int src) {
      ++Reads;
      const QStringList& r = Data[src];
      return col - 1 < r.size() ? r[col - 1] : QString();
    };
    return s;
  }
};

QPixmap Swatch(const QColor& c, int size = 16) {
  QPixmap pm(size, size);
  pm.fill(c);
  return pm;
}

class DataGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(13);
    g.setFont(f);
    g.SetFixedFont(f);
    g.resize(560, 300);
    g.SetColCount(5);
    g.SetDefaultRowHeight(26);
    g.SetFixedRowHeight(26);
    g.SetFixedColWidth(35);
    g.SetCells(1, 0, "名称");
    g.SetCells(2, 0, "数量");
    g.SetCells(3, 0, "备注");
    g.SetCells(4, 0, "操作");
    for (int c = 1; c < 5; ++c) g.SetColWidths(c, 110);
  }
  void Show() {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
  }
  void Fill(std::vector<QStringList> data) {
    rows.Data = std::move(data);
    g.SetSource(rows.Source());
  }
  // A cell's centre in the coordinates of the widget that shows it.
  QPoint InViewport(int col, int row) {
    QRect r = g.CellRect(col, row);
    if (QWidget* p = g.parentWidget()) r.translate(-g.mapTo(p, QPoint(0, 0)));
    return g.viewport()->mapFrom(&g, r.center());
  }
  void Click(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, mods, InViewport(col, row));
  }
  // The colour drawn at a cell's point (grid coordinates).
  QColor PixelAt(const QPoint& p) { return g.grab().toImage().pixelColor(p); }

  QApplication* app = EnsureGuiApp();  // before any widget
  DataGrid g;
  Rows rows;
};

TEST_F(DataGridTest, RendersTwoHeaderRowsAndCellKinds) {
  g.SetColCount(8);
  g.SetFixedRows(2);
  const char* titles[] = {"", "", "商品信息", "商品信息", "商品信息", "", "", ""};
  const char* captions[] = {"", "选择", "编码", "名称", "规格", "图", "操作", "菜单"};
  for (int c = 1; c < 8; ++c) {
    g.SetCells(c, 1, captions[c]);
    if (*titles[c]) g.SetCells(c, 0, titles[c]);
  }
  g.MergeCells(2, 0, 3, 1);
  for (int c : {1, 5, 6, 7}) {
    g.SetCells(c, 0, captions[c]);
    g.MergeCells(c, 0, 1, 2);
  }
  int widths[] = {0, 40, 80, 120, 90, 40, 90, 50};
  for (int c = 1; c < 8; ++c) g.SetColWidths(c, widths[c]);
  g.SetColumnKind(1, GridColumnKind::Check);
  g.SetColumnKind(7, GridColumnKind::Button);
  g.SetColumnButton(7, "≡");
  DataGrid::SetSharedImages({Swatch(Qt::red), Swatch(Qt::darkGreen), Swatch(Qt::blue)});
  Fill({{"1", "A001", "螺丝钉", "M3×10", "&sgn1", "<P align=\"center\"><A href=\"del\">删除</A></P>"},
        {"0", "A002", "六角螺母", "M3", "&sgn2", "<P align=\"center\"><A href=\"ulk\">恢复</A></P>"},
        {"0", "B010", "垫片", "Φ3", "&sgn0", "<P align=\"center\"><A href=\"del\">删除</A></P>"},
        {"1", "B011", "弹簧垫圈", "Φ3", "&sgnab", "<P align=\"center\"><A href=\"del\">删除</A></P>"}});
  g.SetComment(0, 2, "本地数据，未同步到服务器！");
  g.SetComment(3, 3, "备注");
  g.SetFooterVisible(true);
  g.SetCells(3, g.RowCount() - 1, "合计");
  g.SetCells(4, g.RowCount() - 1, "4");
  g.resize(620, 280);
  Show();
  g.setFocus();
  g.SelectRow(3);
  g.SelectRow(5, true);
  QCoreApplication::processEvents();
  GrabPng(&g, "gp", "datagrid_cells.png");
}

}  // namespace
