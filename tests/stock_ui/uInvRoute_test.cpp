// The list page of a stock-document group over the stock list route, offscreen
// on a copy of the shipped database: the saved documents listed with the
// group's columns and colours, a row audited from the row menu, and the hover
// quick view of a row in the shared quick-view window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/ToggleSwitch.h"
#include "platform/WebView.h"
#include "stock/QuickViewFixture.h"
#include "stock/uInvRoute.h"
#include "stock/uInvTipForm.h"
#include "stock/uStockScreens.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uScreenClasses.h"

using namespace savefx;

namespace {

class InvRouteList : public QuickViewFixture {
 protected:
  std::vector<QPointer<QWidget>> tabs;

  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    QuickViewFixture::SetUp();
    logon.CodePrefix = "XS";
    AuditByHand(true);
    TFrInvList::InstallListHooks();
    RegisterStockScreens();
    TSharedForms::Create({"TFInvTipForm"});
    if (auto* tip = qobject_cast<TFInvTipForm*>(TGridTipForm::TipWindow()))
      tip->sWebBrowser1->SetProgramFolder(GuiProgramDir());
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TSharedForms::FreeAll();
    TInvRoute::SetMsgHook(nullptr);
    TFrInvList::RemoveListHooks();
    QuickViewFixture::TearDown();
  }

  // A sale of today saved (and audited); its id.
  std::string Sale(int n, int type, double amount, double paid, bool audit, const std::string& node) {
    const std::string id = Id('2', n);
    std::vector<TEntry> pay;
    if (paid > 0) pay.push_back({2301, paid});
    ISuperObject req = Doc(type, id, Day(0), kCust, {{Id('E', n), kCm1, 2, amount}}, pay);
    req.O("SR").SetS("sr_Node", node);
    Save(req);
    if (audit) {
      EXPECT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + id + R"("})")));
    }
    return id;
  }

  // The page of a group as the page manager opens it, after its first read.
  TFrInvList* Open(int group) {
    TFrInvList* page = ShowListPage(group, 1280, 520, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] {
      return page->InitIsRead() && page->InvObj() && page->InvObj()->ReadsPending() == 0;
    }));
    QApplication::processEvents();
    return page;
  }
  // The grid row showing a document; -1 when none.
  static int GridRow(TFrInvList* page, const std::string& id) {
    hsp::DataGrid* grid = page->ASG_Data;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (page->GridE()->GridData()->GetRowData(r).S("sr_ID") == id) return r;
    return -1;
  }
  static std::string Cell(TFrInvList* page, const char* field, int row) {
    const int col = page->GridE()->GridStrc()->GetFieldIndex(field);
    return col < 0 ? "?" : page->ASG_Data->Cells(col, row).toStdString();
  }
  // The text colour the grid draws a row's cells in.
  static QColor TextColour(TFrInvList* page, int row) {
    hsp::DataGrid* grid = page->ASG_Data;
    hsp::GridCellStyle style;
    style.Text = Qt::black;
    if (grid->OnCellColor) grid->OnCellColor(2, row, style);
    return style.Text;
  }
};

TEST_F(InvRouteList, TheSalesListShowsItsDocumentsAuditsOneAndShowsItsQuickView) {
  const std::string paid = Sale(1, 203, 100, 60, true, "加急 <b>&");
  const std::string open = Sale(2, 203, 80, 0, false, "月底前送达");
  TFrInvList* page = Open(2002);
  ASSERT_NE(page->PurList(), nullptr);
  EXPECT_TRUE(page->PurList()->HasRoute());
  EXPECT_TRUE(page->swVirtual->isVisible());

  // both documents, with the group's columns: partner, payment, audit state, remark
  const int paidRow = GridRow(page, paid), openRow = GridRow(page, open);
  ASSERT_GE(paidRow, 0);
  ASSERT_GE(openRow, 0);
  EXPECT_EQ(Cell(page, "sr_CustNM", paidRow), "张三");
  EXPECT_EQ(Cell(page, "sr_PayList", paidRow), "现金60.00元");
  EXPECT_EQ(Cell(page, "sr_AuditingNM", paidRow), "已审核");
  EXPECT_EQ(Cell(page, "sr_AuditingNM", openRow), "未审核");
  EXPECT_EQ(Cell(page, "sr_Node", openRow), "月底前送达");
  // the unaudited document in blue, the audited one as the grid draws it
  EXPECT_EQ(TextColour(page, openRow), QColor(0, 0, 255));
  EXPECT_EQ(TextColour(page, paidRow), QColor(Qt::black));
  QApplication::processEvents();
  EXPECT_FALSE(GrabPng(page, "st-route", "sales_list.png").isNull());

  // the row menu audits the open one: asked, posted, the list read again
  {
    TMsgAnswers answers({true});
    page->InvObj()->MIClick(nullptr, "M_Adu", 2, openRow);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确定要审核所选单据吗？"});
  }
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing AS A FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " +
                                    TSqlMerge::X(open),
                                "A"),
            1);
  const int auditedRow = GridRow(page, open);
  ASSERT_GE(auditedRow, 0);
  EXPECT_EQ(Cell(page, "sr_AuditingNM", auditedRow), "已审核");
  EXPECT_EQ(TextColour(page, auditedRow), QColor(Qt::black));

  // the mouse resting on the paid one shows its quick view beside the grid
  auto* tip = qobject_cast<TFInvTipForm*>(TGridTipForm::TipWindow());
  ASSERT_NE(tip, nullptr);
  hsp::DataGrid* grid = page->ASG_Data;
  const int row = GridRow(page, paid);
  QTest::mouseMove(grid->viewport(), grid->ViewCellRect(1, row).center());
  ASSERT_TRUE(PumpEventsUntil([&] { return tip->isVisible(); }));
  const QString text = tip->sWebBrowser1->toPlainText();
  for (const char* want : {"单据信息", "结算信息", "客户: 张三", "已收额: 60.00元", "未结金额: 40.00元",
                           "商品", "D203-2221"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();
  QTest::qWait(50);
  EXPECT_FALSE(GrabPng(tip, "st-route", "sales_quickview.png").isNull());
  // away from the rows it closes
  QTest::mouseMove(grid->viewport(), QPoint(5, grid->viewport()->height() - 5));
  EXPECT_TRUE(PumpEventsUntil([&] { return !tip->isVisible(); }));
}

TEST_F(InvRouteList, TheReturnListDrawsReturnsInRed) {
  const std::string back = Sale(3, 222, 50, 0, true, "质量问题退货");
  TFrInvList* page = Open(2003);
  const int row = GridRow(page, back);
  ASSERT_GE(row, 0);
  EXPECT_EQ(Cell(page, "sr_TypeNM", row), "销售退货");
  EXPECT_EQ(TextColour(page, row), QColor(255, 0, 0));
  QApplication::processEvents();
  EXPECT_FALSE(GrabPng(page, "st-route", "return_list.png").isNull());
}

}  // namespace
