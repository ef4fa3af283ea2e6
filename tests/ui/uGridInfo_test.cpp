// The information grid: pairs laid out by row, column and span, values that
// reach past the last column, caption widths, colours and the panel it sits on.
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/DataGrid.h"
#include "platform/Skin.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uGridInfo.h"

using namespace hsp;

namespace {

class GridInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(13);
    panel.setFont(f);
    Skin::SetSection(&panel, section::Panel);
    panel.resize(520, 140);
    grid = new DataGrid(&panel);
  }
  void Show() {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
  }

  QApplication* app = EnsureGuiApp();  // before any widget
  QWidget panel;
  DataGrid* grid = nullptr;
};

TEST_F(GridInfoTest, LaysPairsOutBySpans) {
  TGridInfo info(grid, 4);
  // The sheet's panel: padded, a tool bar, not clickable.
  EXPECT_EQ(Skin::Section(&panel), section::ToolBar);
  EXPECT_FALSE(panel.isEnabled());
  EXPECT_EQ(panel.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
  EXPECT_EQ(grid->FixedRows(), 0);
  EXPECT_EQ(grid->FixedCols(), 0);
  EXPECT_EQ(grid->DefaultRowHeight(), 27);

  info.AddData("客户名称", "恒算商贸有限公司", 0, 1, 0, 1);
  info.AddData("电话", "0571-88886666", 0, 1, 2, 1);
  info.AddData("地址", "杭州市西湖区文三路 100 号", 1, 1, 0, 3);
  info.AddData("", "无标题的值", 2, 2, 0, 1);
  info.AddData("备注", "两行高", 2, 2, 2, 1);
  Show();
  info.FillData();
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(info.Height(), 27 * 5);
  struct Cell {
    int col, row;
    const char* text;
    QSize span;
  } cells[] = {
      {0, 0, "客户名称", {1, 1}}, {1, 0, "恒算商贸有限公司", {1, 1}}, {2, 0, "电话", {1, 1}},
      {3, 0, "0571-88886666", {1, 1}}, {0, 1, "地址", {1, 1}}, {1, 1, "杭州市西湖区文三路 100 号", {3, 1}},
      {0, 2, "", {1, 2}}, {1, 2, "无标题的值", {1, 2}}, {2, 2, "备注", {1, 2}}, {3, 3, "两行高", {1, 2}},
  };
  for (const Cell& c : cells) {
    const QPoint o = grid->MergeOrigin(c.col, c.row);
    EXPECT_EQ(grid->Cells(o.x(), o.y()), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    EXPECT_EQ(grid->CellSpan(c.col, c.row), c.span) << c.col << "," << c.row;
  }
  EXPECT_EQ(grid->MergeOrigin(3, 1), QPoint(1, 1));
  // The value's merged cell reaches the grid's right edge.
  EXPECT_EQ(grid->CellRect(1, 1).right(), grid->CellRect(3, 0).right());

  // Captions right in grey, values left in the edit text colour.
  GridCellStyle st;
  info.GetCellColor(0, 0, st);
  EXPECT_EQ(st.Text, TDm::TextColor(cltGray));
  info.GetCellColor(3, 0, st);
  EXPECT_EQ(st.Text, TDm::TextColor(cltNode));
  Qt::Alignment a;
  grid->OnAlign(0, 0, a);
  EXPECT_EQ(a, Qt::AlignRight | Qt::AlignVCenter);
  grid->OnAlign(1, 1, a);
  EXPECT_EQ(a, Qt::AlignLeft | Qt::AlignVCenter);
  GrabPng(&panel, "gp", "gridinfo.png");

  // A refill with fewer pairs leaves no rows behind.
  info.Clear();
  info.AddData("名称", "甲", 0, 1, 0, 1);
  info.FillData();
  EXPECT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->Cells(1, 1), "");
}

TEST_F(GridInfoTest, ValuesPastTheLastColumnStop) {
  TGridInfo info(grid, 4);
  struct Case {
    int col, colSpan;
    bool fits;
  } cases[] = {{0, 1, true}, {0, 3, true}, {2, 1, true}, {2, 2, false}, {3, 1, false}, {0, 4, false}};
  for (const Case& c : cases) {
    info.Clear();
    info.AddData("名称", "值", 0, 1, c.col, c.colSpan);
    if (c.fits) {
      EXPECT_NO_THROW(info.FillData()) << c.col << "+" << c.colSpan;
    } else {
      try {
        info.FillData();
        ADD_FAILURE() << c.col << "+" << c.colSpan << " did not stop";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "列超出");
      }
    }
  }
  // The pairs before the bad one are shown.
  info.Clear();
  info.AddData("甲", "1", 0, 1, 0, 1);
  info.AddData("乙", "2", 1, 1, 2, 2);
  EXPECT_THROW(info.FillData(), std::runtime_error);
  EXPECT_EQ(grid->Cells(1, 0), "1");
  EXPECT_FALSE(grid->Updating());
}

TEST_F(GridInfoTest, CaptionColumnsTakeTheWidestCaption) {
  TGridInfo info(grid, 6);
  Show();
  info.AddData("名称", "甲", 0, 1, 0, 1);
  info.AddData("联系电话", "乙", 0, 1, 2, 1);
  info.AddData("", "丙", 0, 1, 4, 1);
  info.FillData();
  const int widest = panel.fontMetrics().horizontalAdvance(QStringLiteral("联系电话"));
  EXPECT_EQ(info.CptWigth(), widest + 20);
  const int client = grid->viewport()->width();
  const int value = (client - 3 * info.CptWigth()) / 3;
  for (int c = 0; c < 6; ++c) EXPECT_EQ(grid->ColWidths(c), c % 2 == 0 ? widest + 20 : value) << c;
  // A resize shares the new width among the value columns.
  panel.resize(700, 140);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->ColWidths(1), (grid->viewport()->width() - 3 * info.CptWigth()) / 3);
  EXPECT_EQ(grid->ColWidths(0), widest + 20);
}

// The value columns' widths: needs met and the rest shared when they fit;
// when short, the short values stay whole and the longest give way.
TEST(GridInfoWidths, ValueColumnsTakeWhatTheirValuesNeed) {
  struct TCase {
    std::vector<int> needs;
    int room;
    std::vector<int> widths;
  } cases[] = {
      {{120, 90, 80, 50}, 480, {120, 120, 120, 120}},  // alike cuts nothing
      {{0, 0, 0}, 301, {100, 100, 100}},
      {{120, 90, 80, 50}, 400, {135, 105, 95, 65}},    // alike cuts the first: 60 left over, 15 each
      {{120, 90, 80, 50}, 340, {120, 90, 80, 50}},   // just room
      {{200, 90, 80, 50}, 320, {100, 90, 80, 50}},   // the long one gives way
      {{200, 150, 40, 10}, 250, {100, 100, 40, 10}}, // two long ones share what is left
      {{100, 100}, 50, {25, 25}},
      {{100, 100}, -10, {0, 0}},
      {{}, 100, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(TGridInfo::ValueWidths(c.needs, c.room), c.widths) << c.room;
}

// A long value (a date with its time) beside short ones in a grid too narrow
// to give every value column the same width it needs: it is shown whole.
TEST_F(GridInfoTest, ALongValueIsShownWholeBesideShortOnes) {
  TGridInfo info(grid, 8);
  panel.resize(700, 140);
  Show();
  const std::string when = "2026-12-15 23:47:05";
  info.AddData("最后跟踪：", when, 0, 1, 0, 1);
  info.AddData("跟踪次数：", "1", 0, 1, 2, 1);
  info.AddData("创建于：", "2026-12-15", 0, 1, 4, 1);
  info.AddData("客户等级：", "有意向", 0, 1, 6, 1);
  info.FillData();
  const int need = panel.fontMetrics().horizontalAdvance(QString::fromStdString(when)) + 2 * 3;
  const int equal = (grid->viewport()->width() - 4 * info.CptWigth()) / 4;
  ASSERT_LT(equal, need) << "the grid should be too narrow for equal columns";
  EXPECT_GE(grid->ColWidths(1), need);
  EXPECT_GE(grid->ColWidths(5), panel.fontMetrics().horizontalAdvance(QStringLiteral("2026-12-15")) + 2 * 3);
  int sum = 0;
  for (int c = 0; c < 8; ++c) sum += grid->ColWidths(c);
  EXPECT_LE(sum, grid->viewport()->width());
}

}  // namespace
