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

}  // namespace
