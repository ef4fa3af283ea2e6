// The list page of a stock-document group over the stock list route, offscreen
// on a copy of the shipped database: the saved documents listed with the
// group's columns and colours, a row audited from the row menu, the hover
// quick view of a row in the shared quick-view window; the 客户 condition
// searched by what is typed, and the audit column and commands only in a
// book that audits by hand.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <set>
#include <string>
#include <vector>

#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/DataGrid.h"
#include "platform/ToggleSwitch.h"
#include "platform/WebView.h"
#include "stock/QuickViewFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uInvRoute.h"
#include "stock/uInvTipForm.h"
#include "stock/uStockScreens.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"
#include "ui/uTool.h"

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
      return page->InitIsRead() && ListReadsDone(page);
    }));
    QApplication::processEvents();
    return page;
  }
  // The grid row showing a document; -1 when none.
  static int GridRow(TFrInvList* page, const std::string& id) { return ListGridRow(page, "sr_ID", id); }
  static std::string Cell(TFrInvList* page, const char* field, int row) { return ListCell(page, field, row); }
  // The text colour the grid draws a row's cells in.
  static QColor TextColour(TFrInvList* page, int row) { return ListTextColour(page, row); }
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

// 复制 from the row menu of the sales list: a delivery whose order is done
// is refused at once with the tip its save would meet, and no page opens;
// a sale entered directly is copied into its editor.
TEST_F(InvRouteList, CopyingADeliveryOfADoneOrderIsRefusedAtOnce) {
  const std::string order = Sale(5, 201, 100, 0, true, "");
  TInvEditC o(201);
  ASSERT_TRUE(o.Read(order));
  TInvEditC d(202);
  ASSERT_TRUE(d.ReadData(Param(otPurToSR, order, o.ReadPur())));
  ASSERT_TRUE(d.Submit(stpSaveAudit));
  const std::string delivery = d.SrObj()->AID();
  const std::string direct = Sale(6, 203, 80, 0, true, "");
  std::vector<std::string> opened;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject&, const std::string& crrn, TOpenType ot) {
    opened.push_back(std::to_string(id) + "/" + (crrn == delivery ? "delivery" : crrn == direct ? "direct" : crrn) +
                     (ot == otCopy ? "/copy" : "/?"));
    return false;
  });
  TFrInvList* page = Open(2002);
  struct Case {
    const char* what;
    std::string id;
    std::string tip, opened;
  };
  const Case cases[] = {
      {"the delivery of a done order", delivery, "订单已完结，不能继续操作！", ""},
      {"a sale entered directly", direct, "", "203/direct/copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    const int row = GridRow(page, c.id);
    ASSERT_GE(row, 0);
    TipLog tips;
    page->InvObj()->MIClick(nullptr, "M_Copy", 2, row);
    EXPECT_EQ(tips.tips.empty() ? "" : tips.tips.back(), c.tip);
    EXPECT_EQ(opened.empty() ? "" : opened.back(), c.opened);
  }
  TDlg::SetOpenMenuHook(nullptr);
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

const std::string kWang = Id('A', 7);

// The sales list as a clerk uses it: the 客户 condition searched by typing
// (name, code, mnemonic) and the query button pressed without picking from
// the suggestions; the audit column and commands only in a book that audits
// by hand.
class ListSearch : public InvRouteList {
 protected:
  void SetUp() override {
    InvRouteList::SetUp();
    RegisterMasterdataRoutes();
    TCustTip::Register();
    Put(diCust, R"({"cn_ID":")" + kWang + R"(","cn_Code":"K0002","cn_Name":"王二","cn_Abbr":"WE","cn_IsCust":1})");
    // partners as the editor saves them: with their extension row
    for (const std::string& id : {kCust, kWang}) Put(diCustE, R"({"cne_ID":")" + id + R"("})");
  }
  void TearDown() override {
    CloseSelectDataTip();
    TInvListF::SetCustConMaker(nullptr);
    InvRouteList::TearDown();
  }

  // A sale of today to the customer, saved.
  std::string SaleTo(int n, const std::string& cust) {
    const std::string id = Id('2', n);
    Save(Doc(203, id, Day(0), cust, {{Id('E', n), kCm1, 2, 10.0 * n}}));
    return id;
  }
  // The documents the grid shows, by sr_ID, in grid order.
  static std::vector<std::string> Shown(TFrInvList* page) {
    std::vector<std::string> ids;
    hsp::DataGrid* grid = page->ASG_Data;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) {
      const std::string id = page->GridE()->GridData()->GetRowData(r).S("sr_ID");
      if (!id.empty()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The query button clicked with the mouse: the box loses the focus first;
  // then its rows are waited for.
  static bool Query(TFrInvList* page) {
    QApplication::setActiveWindow(page->window());
    QPushButton* ok = page->InvObj()->SBtn_Ok();
    QTest::mousePress(ok, Qt::LeftButton);
    ok->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::mouseRelease(ok, Qt::LeftButton);
    return WaitForListReads(page);
  }
  static QLineEdit* CustBox(TFrInvList* page) {
    auto* tip = dynamic_cast<TCustTip*>(page->InvObj()->CustCon());
    return tip ? tip->CustInput() : nullptr;
  }
  // Types into the box as the input method hands the characters over.
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
    }
    QApplication::processEvents();
  }
};

// Typing a part of the name, the code in other letters, the mnemonic and
// pressing 查询 without picking lists that customer's documents; the box
// shows the customer found. A text that names no customer stops the query
// with the box marked; an empty box lists everybody's again.
TEST_F(ListSearch, TheCustomerConditionSearchesByWhatIsTyped) {
  const std::string zhang = SaleTo(1, kCust), wang = SaleTo(2, kWang);
  TFrInvList* page = Open(2002);
  QLineEdit* box = CustBox(page);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(Shown(page), (std::vector<std::string>{zhang, wang}));

  const struct {
    QString typed;
    std::string shows, id;
  } cases[] = {
      {QStringLiteral("张"), "张三-三友商行", zhang},  // a part of the name
      {QStringLiteral("k0002"), "王二", wang},          // the code, in other letters
      {QStringLiteral("we"), "王二", wang},             // the mnemonic
      {QStringLiteral("张三"), "张三-三友商行", zhang}, // the whole name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Type(box, c.typed);
    ASSERT_TRUE(Query(page));
    EXPECT_EQ(Shown(page), std::vector<std::string>{c.id});
    EXPECT_EQ(box->text().toStdString(), c.shows);
    EXPECT_FALSE(TCon::IsEditErr(box));
  }
  GrabPng(page, "lists", "sales_list_searched.png");

  // a customer that does not exist: nothing read, the text stays, marked
  {
    TipLog log;
    Type(box, QStringLiteral("赵"));
    ASSERT_TRUE(Query(page));
    EXPECT_EQ(box->text(), QStringLiteral("赵"));
    EXPECT_TRUE(TCon::IsEditErr(box));
    ASSERT_FALSE(log.tips.empty());
    EXPECT_EQ(log.tips.back(), "请输入有效的客户！");
    EXPECT_EQ(Shown(page), std::vector<std::string>{zhang});
    GrabPng(page, "lists", "sales_list_no_customer.png");
  }
  // emptied: everybody's documents
  Type(box, QString());
  ASSERT_TRUE(Query(page));
  EXPECT_EQ(Shown(page), (std::vector<std::string>{zhang, wang}));
  EXPECT_FALSE(TCon::IsEditErr(box));
}

// Enter on the suggestion list still picks the row it shows first.
TEST_F(ListSearch, EnterOnTheSuggestionsPicksTheCustomer) {
  const std::string zhang = SaleTo(1, kCust), wang = SaleTo(2, kWang);
  TFrInvList* page = Open(2002);
  QLineEdit* box = CustBox(page);
  ASSERT_NE(box, nullptr);
  Type(box, QStringLiteral("王"));
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), QStringLiteral("王二"));
  ASSERT_TRUE(Query(page));
  EXPECT_EQ(Shown(page), std::vector<std::string>{wang});
}

// The captions of the grid's columns, the names of the row menu's items and
// of the batch menu's items.
std::set<std::string> Captions(TFrInvList* page) {
  std::set<std::string> out;
  TGridStrc* strc = page->GridE()->GridStrc();
  for (int c = 0; c < page->ASG_Data->ColCount(); ++c) out.insert(strc->GetColHeader(c).Caption);
  return out;
}
std::set<std::string> Names(QMenu* menu) {
  std::set<std::string> out;
  if (menu)
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) out.insert(a->objectName().toStdString());
  return out;
}

// A book that audits every save: no 审核 column, no 审核/弃审 in the row menu,
// no 批量审核/批量弃审; a book that audits by hand offers all of them.
TEST_F(ListSearch, AuditColumnAndCommandsOnlyWhereTheBookAuditsByHand) {
  const std::string zhang = SaleTo(1, kCust);
  for (const bool byHand : {false, true}) {
    SCOPED_TRACE(byHand ? "audits by hand" : "audits every save");
    AuditByHand(byHand);
    TFrInvList* page = Open(2002);
    const std::set<std::string> cols = Captions(page);
    EXPECT_EQ(cols.count("审核"), byHand ? 1u : 0u);
    EXPECT_EQ(cols.count("状态"), 1u);
    const std::set<std::string> row = Names(page->GridE()->GridData()->BtnMenu()->Menu());
    EXPECT_EQ(row.count("M_Edit"), 1u);
    EXPECT_EQ(row.count("M_Back"), 1u);
    EXPECT_EQ(row.count("M_Adu"), byHand ? 1u : 0u);
    EXPECT_EQ(row.count("M_UnAdu"), byHand ? 1u : 0u);
    const std::set<std::string> bat = Names(page->InvObj()->FTool()->BatMenu());
    EXPECT_EQ(bat.count("T_BatDel"), 1u);
    EXPECT_EQ(bat.count("T_BatAdu"), byHand ? 1u : 0u);
    EXPECT_EQ(bat.count("T_BatUnAdu"), byHand ? 1u : 0u);
    // the document's own state shows
    hsp::DataGrid* grid = page->ASG_Data;
    const int state = page->GridE()->GridStrc()->GetFieldIndex("StateNM");
    ASSERT_GE(state, 0);
    EXPECT_EQ(grid->Cells(state, grid->FirstDataRow()), QStringLiteral("有效"));
    GrabPng(page, "lists", byHand ? "sales_list_audit_by_hand.png" : "sales_list_no_hand_audit.png");
    // the two menus as they drop down
    for (QMenu* menu : {page->GridE()->GridData()->BtnMenu()->Menu(), page->InvObj()->FTool()->BatMenu()}) {
      menu->adjustSize();
      GrabPng(menu, "lists", QString::fromStdString((byHand ? "by_hand_" : "no_hand_") + menu->objectName().toStdString() + ".png"));
    }
    delete tabs.back().data();
    tabs.pop_back();
  }
}

}  // namespace
