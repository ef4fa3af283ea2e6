// Columns fitted into their view (FitColsToView) on real widgets: the
// settlement page's partner list and documents grid as they are laid out,
// in the views a 1280, a 1024 and an 800 pixels wide screen leaves them.
// Where the columns fit they keep their widths; narrower, the balance and
// the amount settled now end inside the view, names, numbers and amounts
// whole; where even that is too wide the view scrolls with its bar shown;
// a view that grows again gives the columns back their widths.
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "support/GuiTest.h"
#include "ui/uGridFit.h"

namespace {

using enum TColGive;

TEST(GridFit, ThePartnersBalanceStaysInsideTheList) {
  EnsureGuiApp();
  QTreeWidget lv;
  lv.setRootIsDecorated(false);
  const std::vector<int> widths = {80, 120, 260, 220, 160, 120, 60};
  const std::vector<TColGive> gives = {Whole, Whole, Caption, Caption, Caption, Whole, Caption};
  lv.setColumnCount(7);
  lv.setHeaderLabels({"编号", "姓名", "公司", "联系电话", "区域", "应收余额", "备注"});
  lv.header()->setStretchLastSection(false);
  new QTreeWidgetItem(&lv, {"KH0001", "顺发五金机电批发有限公司", "顺发五金机电批发有限公司",
                            "13800138000 0755-12345678", "广东省深圳市", "12,345.00", ""});
  lv.show();
  const struct {
    int Width;
    bool Fits;
  } views[] = {{1200, true}, {720, false}, {480, false}, {1200, true}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.Width);
    lv.resize(v.Width, 300);
    QCoreApplication::processEvents();
    FitColsToView(&lv, widths, gives);
    lv.resize(v.Width, 301);  // the scroll bars as the next layout shows them
    QCoreApplication::processEvents();
    const QFontMetrics fm = lv.fontMetrics();
    int right = 0;
    for (int c = 0; c < 7; ++c) right += lv.columnWidth(c);
    EXPECT_LE(right, lv.viewport()->width());
    EXPECT_LE(lv.header()->sectionPosition(5) + lv.columnWidth(5), lv.viewport()->width()) << "应收余额 off the edge";
    for (const int c : {0, 1, 5})
      EXPECT_GE(lv.columnWidth(c), fm.horizontalAdvance(lv.topLevelItem(0)->text(c))) << "column " << c << " cut";
    EXPECT_FALSE(lv.horizontalScrollBar()->isVisible());
    if (v.Fits) {
      EXPECT_EQ(lv.columnWidth(2), 260) << "a wide view keeps the widths";
    }
  }
}

TEST(GridFit, TheAmountSettledNowStaysInsideTheGridOrTheGridScrolls) {
  EnsureGuiApp();
  hsp::DataGrid g;
  const std::vector<int> widths = {35, 35, 100, 80, 90, 130, 80, 80, 80, 80, 80, 100, 120, 100};
  const std::vector<TColGive> gives = {Keep,  Keep,  Whole, Whole, Whole, Caption, Whole,
                                       Whole, Whole, Whole, Whole, Whole, Whole,   Caption};
  const QStringList captions = {"序",       "选",       "单据编号", "业务类型", "单据日期", "商品概略", "单据金额",
                                "费用金额", "折扣金额", "应结金额", "已结金额", "未结金额", "本次结算金额", ""};
  const QStringList cells = {"1",      "",     "XS01261213120000", "销售出库", "2026-12-15", "铅笔 x 10", "300.00",
                             "0.00",   "0.00", "300.00",           "0.00",     "300.00",     "0.00",      ""};
  g.SetColCount(14);
  g.SetRowCount(2);
  for (int c = 0; c < 14; ++c) {
    g.SetCells(c, 0, captions[c]);
    g.SetCells(c, 1, cells[c]);
    g.SetColWidths(c, widths[c]);
  }
  g.SetStretchColumn(13);
  g.show();
  const int amount = 12;
  const struct {
    int Width;
    bool InSight;
  } views[] = {{1240, true}, {990, true}, {766, false}, {1240, true}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.Width);
    g.resize(v.Width, 300);
    QCoreApplication::processEvents();
    FitColsToView(&g, widths, gives);
    g.resize(v.Width, 301);
    QCoreApplication::processEvents();
    int right = 0;
    for (int c = 1; c < 14; ++c) right += g.ColWidths(c);
    if (v.InSight) {
      EXPECT_LE(g.ViewCellRect(amount, 1).right(), g.viewport()->width()) << "本次结算金额 off the edge";
      EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
    } else {
      EXPECT_GT(right, g.viewport()->width());
      EXPECT_TRUE(g.horizontalScrollBar()->isVisible()) << "columns cut at the right without a scroll bar";
    }
    const QFontMetrics fm(g.font()), head = g.horizontalHeader()->fontMetrics();
    for (const int c : {2, 4, 6, 11, 12}) {
      EXPECT_GE(g.ColWidths(c), fm.horizontalAdvance(cells[c])) << captions[c].toStdString();
      EXPECT_GE(g.ColWidths(c), head.horizontalAdvance(captions[c])) << captions[c].toStdString();
    }
  }
  EXPECT_EQ(g.ColWidths(5), 130) << "a wide view keeps the widths";
}

}  // namespace
