// The batch increase/decrease window: where it opens beside a cell, opened
// twice for one cell it stays as and where it is, another cell moves it, the
// result of the buttons and modes, the window staying open after "确认增减".
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Labels.h"
#include "support/GuiTest.h"
#include "ui/uNumEditBat.h"

TEST(TFNumEditBat, PlaceBesideTheCell) {
  const QRect cell(500, 300, 80, 24);  // right edge 580, bottom 324
  const QSize size(196, 228);
  const QPoint cursor(7, 9);
  struct Case {
    int arrow;
    QPoint at;
  } cases[] = {
      {naLeft, {500 - 196 - 20, 301}}, {naRight, {580 + 20, 301}}, {naAbove, {500, 300 - 228 - 10}},
      {naBelow, {500, 324 + 10}},      {naCursor, cursor},          {9, cursor},
  };
  for (const Case& c : cases) EXPECT_EQ(TFNumEditBat::PlaceFor(cell, c.arrow, size, cursor), c.at) << c.arrow;
}

TEST(TFNumEditBat, OpenedTwiceForOneCellStaysPut) {
  EnsureGuiApp();
  const QRect cell(400, 300, 80, 24);
  std::vector<std::string> got;
  ShowNumEditBat("单价批量增减", 3, 5, false, naRight, [&](ISuperObject r) { got.push_back(r.AsJSon()); }, cell);
  TFNumEditBat* w = FNumEditBat();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), QPoint(500, 301));
  EXPECT_EQ(w->Title(), "单价批量增减");

  // the user drags it aside and chooses; the same cell again changes nothing
  w->move(640, 120);
  QTest::mouseClick(w->SBtn_UP, Qt::LeftButton);
  ShowNumEditBat("别的标题", 3, 5, true, naLeft, nullptr, cell);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), QPoint(640, 120));
  EXPECT_EQ(w->Title(), "单价批量增减");
  EXPECT_TRUE(w->SBtn_UP->isChecked());
  EXPECT_FALSE(w->IsAutoClose);
  QTest::mouseClick(w->SBtn_1, Qt::LeftButton);
  ASSERT_EQ(got.size(), 1u) << "the first callback still serves";
  EXPECT_TRUE(w->isVisible()) << "确认增减 leaves the window open";

  // another cell: closed and opened anew there, the buttons released
  const QRect other(400, 324, 80, 24);
  ShowNumEditBat("金额批量增减", 4, 6, true, naBelow, nullptr, other);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->pos(), QPoint(400, 358));
  EXPECT_EQ(w->Title(), "金额批量增减");
  EXPECT_FALSE(w->SBtn_UP->isChecked());
  EXPECT_TRUE(w->IsAutoClose);
  EXPECT_EQ(w->OwnerRect(), other);
  CloseNumEditBat();
  EXPECT_FALSE(w->isVisible());
  CloseNumEditBat();  // closed already: nothing
}

TEST(TFNumEditBat, ResultOfTheButtonsAndModes) {
  EnsureGuiApp();
  ISuperObject got;
  ShowNumEditBat("数量批量增减", 2, 7, false, naAbove, [&](ISuperObject r) { got = r; }, QRect(300, 400, 60, 20));
  TFNumEditBat* w = FNumEditBat();
  // amount mode at first: 0 without limits
  EXPECT_TRUE(w->rb_JE->isChecked());
  EXPECT_EQ(w->edt_Num->value(), 0);
  EXPECT_EQ(w->lbl_Num->text(), QStringLiteral("增减金额"));
  w->edt_Num->setValue(-12.5);
  EXPECT_EQ(w->edt_Num->value(), -12.5);
  QTest::mouseClick(w->SBtn_DOWN, Qt::LeftButton);
  QTest::mouseClick(w->SBtn_RIGHT, Qt::LeftButton);
  QTest::mouseClick(w->SBtn_2, Qt::LeftButton);  // always down
  EXPECT_TRUE(w->SBtn_2->isChecked());
  QTest::mouseClick(w->SBtn_1, Qt::LeftButton);
  EXPECT_EQ(got.AsJSon(), R"({"UP":false,"DOWN":true,"LEFT":false,"RIGHT":true,"ISJE":true,"NUM":-12.5,"ROW":7,"COL":2})");

  // ratio mode: 100 within 0 .. 200
  w->rb2->click();
  EXPECT_EQ(w->edt_Num->value(), 100);
  EXPECT_EQ(w->lbl_Num->text(), QStringLiteral("增减比率"));
  w->edt_Num->setValue(250);
  EXPECT_EQ(w->edt_Num->value(), 200);
  QTest::mouseClick(w->SBtn_1, Qt::LeftButton);
  EXPECT_FALSE(got.B("ISJE"));
  EXPECT_EQ(got.D("NUM"), 200);

  // shown again: directions released, the mode applied afresh
  CloseNumEditBat();
  ShowNumEditBat("数量批量增减", 2, 7, false, naAbove, nullptr, QRect(300, 400, 60, 20));
  EXPECT_FALSE(w->SBtn_DOWN->isChecked());
  EXPECT_FALSE(w->SBtn_RIGHT->isChecked());
  EXPECT_EQ(w->edt_Num->value(), 100);
  CloseNumEditBat();
}
