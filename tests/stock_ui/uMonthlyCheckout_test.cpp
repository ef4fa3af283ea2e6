// The closing dialog offscreen against the stand-in server: made by class
// name as the menu makes it, it lists a January short of stock with the
// blocking row in red and "开始月结" off; once a January receipt covers it,
// the button asks twice, a "no" leaves the book as it was, and two "yes"
// close the month, say so with the new period and end the dialog with 6;
// reopening says so too. Pictures under /tmp/png/sc/.

#include "stock/uMonthlyCheckout.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stock/CheckoutServer.h"
#include "stock/uStockScreens.h"
#include "support/DialogDriver.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uMessDlg.h"
#include "ui/uScreenClasses.h"

namespace {

using namespace checkoutfx;

class CheckoutDialog : public CheckoutServer {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    CheckoutServer::SetUpTestSuite();
    RegisterStockScreens();
  }

  // The dialog of the group as the menu opens it, shown and loaded.
  std::unique_ptr<TFMonthlyCheckout> Opened(int group) {
    std::unique_ptr<TFFormParent> made(TDialogClasses::Create("TFMonthlyCheckout"));
    auto* d = qobject_cast<TFMonthlyCheckout*>(made.get());
    EXPECT_NE(d, nullptr) << "registered by class name";
    if (!d) return nullptr;
    made.release();
    std::unique_ptr<TFMonthlyCheckout> dlg(d);
    EXPECT_TRUE(dlg->ReadData_("", ISuperObject(), group, false));
    ShowForDriving(dlg.get());
    EXPECT_TRUE(PumpEventsUntil([&] { return dlg->lv_Data->topLevelItemCount() > 0; }));
    return dlg;
  }
  static QString Cell(TFMonthlyCheckout* d, int row, int col) { return d->lv_Data->topLevelItem(row)->text(col); }
  // Every row's text (after its picture) fits its column and the columns
  // fit the list: no row of the server's is cut.
  static void ExpectNothingCut(TFMonthlyCheckout* d) {
    QTreeWidget* lv = d->lv_Data;
    const QFontMetrics fm = lv->fontMetrics();
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
      for (int c = 0; c < lv->columnCount(); ++c) {
        const QString t = Cell(d, i, c);
        const int icon = lv->topLevelItem(i)->icon(c).isNull() ? 0 : lv->iconSize().width() + 4;
        EXPECT_LE(fm.horizontalAdvance(t) + icon, lv->columnWidth(c)) << t.toStdString();
      }
    EXPECT_LE(lv->header()->length(), lv->viewport()->width());
    EXPECT_TRUE(WithinWindow(lv));
    EXPECT_TRUE(WithinWindow(d->btnClose));
    EXPECT_TRUE(LeftOf(d->btnOk, d->btnClose));
  }
  static int RowOf(TFMonthlyCheckout* d, const QString& part) {
    for (int i = 0; i < d->lv_Data->topLevelItemCount(); ++i)
      if (Cell(d, i, 0).contains(part)) return i;
    return -1;
  }
};

TEST_F(CheckoutDialog, AShortJanuaryIsListedInRedWithTheButtonOffAndACoveredOneClosesAfterTwoYes) {
  ShortJanuary();
  Sync();
  auto d = Opened(cGroupCheckout);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("财务月结"));
  EXPECT_EQ(d->lv_Data->headerItem()->text(0), QStringLiteral("事件名称"));
  EXPECT_EQ(d->lv_Data->headerItem()->text(1), QStringLiteral("内容简介"));
  EXPECT_GE(d->lv_Data->columnWidth(0), 300);
  ExpectNothingCut(d.get());
  const int shortRow = RowOf(d.get(), QStringLiteral("「螺丝」在「主仓」"));
  ASSERT_GE(shortRow, 0);
  EXPECT_EQ(Cell(d.get(), shortRow, 1), QStringLiteral("缺货4"));
  EXPECT_EQ(d->lv_Data->topLevelItem(shortRow)->foreground(0).color(), QColor(220, 0, 0));
  const int last = d->lv_Data->topLevelItemCount() - 1;
  EXPECT_EQ(Cell(d.get(), last, 0), QStringLiteral("暂未满足月结条件，请处理完后再执行月结.."));
  EXPECT_NE(d->lv_Data->topLevelItem(last)->foreground(0).color(), QColor(220, 0, 0)) << "a refusal, not a block";
  EXPECT_FALSE(d->btnOk->isEnabled());
  EXPECT_EQ(d->btnOk->text(), QStringLiteral("开始月结"));
  EXPECT_EQ(d->btnClose->text(), QStringLiteral("关闭"));
  GrabPng(d.get(), "sc", "checkout_blocked.png");
  QTest::mouseClick(d->btnClose, Qt::LeftButton);
  EXPECT_EQ(d->result(), 2);

  CoverJanuary();
  Sync();
  d = Opened(cGroupCheckout);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->btnOk->isEnabled());
  EXPECT_EQ(Cell(d.get(), d->lv_Data->topLevelItemCount() - 1, 0), QStringLiteral("月结条件满足，现在即可执行月结.."));
  ASSERT_GE(RowOf(d.get(), QStringLiteral("其他用户确定已经联网并数据同步，且已暂停录入工作")), 0);
  ExpectNothingCut(d.get());
  GrabPng(d.get(), "sc", "checkout_ready.png");
  {
    TMsgAnswers answers({true, false});
    QTest::mouseClick(d->btnOk, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确认要月结吗？", "将立即月结，继续吗？"}));
  }
  EXPECT_FALSE(d->IsWaitOpen());
  EXPECT_TRUE(d->isVisible()) << "a no leaves the dialog open";
  EXPECT_EQ(UserMain->B_PerNow(), kJan);

  {
    TipLog tips;
    // every box answered yes; the outcome's box is pictured
    std::vector<std::string> texts;
    TModalDriver driver([&](QDialog* dlg) {
      auto* box = qobject_cast<TFMessDlg*>(dlg);
      if (!box) return 0;
      texts.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      if (texts.size() == 3) GrabPng(box, "sc", "checkout_outcome.png");
      QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
      return box->result();
    });
    QTest::mouseClick(d->btnOk, Qt::LeftButton);
    // the two questions, then the outcome in a box of its own: the
    // synchronisation's tip that follows does not take its place
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "月结完成！当前会计期间：2026年02月（26-02-01 -> 26-02-28）");
    EXPECT_EQ(d->result(), 6);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"成功清除数据，正在提请同步服务器..."});
  }
  EXPECT_EQ(UserMain->B_PerNow(), kFeb);
  EXPECT_EQ(UserMainDB->B_PerNow(), kFeb);
  ASSERT_TRUE(PumpEventsUntil([&] { return !FSync->IsRun(); }, std::chrono::seconds(30)));

  // reopening: the title follows the group, and so does the outcome
  d = Opened(cGroupUnCheckout);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("财务反月结"));
  EXPECT_EQ(d->btnOk->text(), QStringLiteral("开始反月结"));
  EXPECT_TRUE(d->btnOk->isEnabled());
  GrabPng(d.get(), "sc", "uncheckout_ready.png");
  {
    TMsgAnswers answers({true, true});
    QTest::mouseClick(d->btnOk, Qt::LeftButton);
    ASSERT_EQ(answers.Count(), 3);
    EXPECT_EQ(answers.Texts()[0], "确认要反月结吗？");
    EXPECT_EQ(answers.Texts()[2], "反月结完成！当前会计期间：2026年01月（26-01-01 -> 26-01-31）");
    EXPECT_EQ(d->result(), 6);
  }
  EXPECT_EQ(UserMain->B_PerNow(), kJan);
  ASSERT_TRUE(PumpEventsUntil([&] { return !FSync->IsRun(); }, std::chrono::seconds(30)));
}

}  // namespace
