// The transfer page of the shipped catalogue offscreen: its date box is
// captioned 调拨 as the type says, and a date outside the open period is
// refused with a message that names the transfer's date.
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock_ui/CatalogPage.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"

namespace {

using namespace savefx;

class TransferDate : public CatalogPage {
 protected:
  TransferDate() : CatalogPage("DB") {}
};

TEST_F(TransferDate, ADateOutsideThePeriodIsNamedAsTheTransfersDate) {
  Open(299, QSize(1280, 720));
  // the type's caption names the event; the input reads as its date
  EXPECT_EQ(page->edt_Order->Caption(), QStringLiteral("调拨日期"));

  // a day before the open period typed into the box, then 保存
  page->edt_Order->setFocus();
  page->edt_Order->selectAll();
  QTest::keyClicks(page->edt_Order, QString::fromStdString(ClosedDay()));
  TipLog log;
  QObject save;
  save.setObjectName(QStringLiteral("T_Save"));
  page->PIF()->OnToolBtnClick(&save);
  ASSERT_FALSE(log.tips.empty());
  EXPECT_EQ(log.tips.back().rfind("请输入有效的调拨日期！\r\n请在", 0), 0u) << log.tips.back();
  EXPECT_TRUE(TCon::IsEditErr(page->edt_Order));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diSR), "N"), 0);
  QCoreApplication::processEvents();
  GrabPng(page, "lists", "transfer_date_refused.png");
}

}  // namespace
