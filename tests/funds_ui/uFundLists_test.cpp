// The fund lists on the business list page, offscreen on a copy of the
// shipped database: documents saved through the real fund routes (two
// settlements, other expense and income, a write-off, a transfer) each listed
// by its group with the group's columns; in a book that audits by hand the
// unaudited rows blue, one audited from the row menu and two from the batch
// menu with the partner's open item following and the funds oracle agreeing;
// the write-off buttons of the write-off list; the valid-records switch.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QPointer>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uListRouteBase.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayRoute.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/ToggleSwitch.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/MainThreadLoop.h"
#include "support/OpenBook.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uComboxTo.h"
#include "ui/uDialog.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"

namespace {

using namespace fundsfx;

const std::string kSupp = "C0000000000000000000000000000002";
const std::string kWx = "A0000000000000000000000000000003";

// An entry of a fund document: subject, amount, account, the settled or
// written-off document.
struct TEntry {
  int Sbj = 0;
  double Money = 0;
  std::string Acc;
  std::string Doc;
};

class FundListPages : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TUserMain book;
  TRecNo catalogue;
  TipLog tips;
  std::vector<QPointer<QWidget>> tabs;
  int FSeq = 0;

  static void SetUpTestSuite() { EnsureGuiApp(); }

  void SetUp() override {
    RegisterFundsRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {kSupp, "东方供应"}, {logon.UID, "李经办"}});
    PutAccounts();
    PutNamed(diFnAcc, "fa_ID", "fa_Name", {{kWx, "微信"}});
    openbook::SignOn(book, logon.UID);
    openbook::AuditByHand(book, true);
    UserMain = &book;
    RecCatalog = &catalogue;
    TFrInvList::InstallListHooks();
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TDlg::SetOpenMenuHook(nullptr);
    TFrInvList::RemoveListHooks();
    RecCatalog = nullptr;
    UserMain = nullptr;
    UserMainDB = nullptr;
  }

  // A fund document saved (not audited) through its save route; its id.
  std::string Saved(const char* route, int type, const std::string& cust, int isSR, const std::vector<TEntry>& fne,
                    const std::vector<TEntry>& fns = {}) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetS("fn_ID", "");
    fn.SetI("fn_TypeID", type);
    fn.SetS("fn_Code", "F" + std::to_string(type) + "-" + std::to_string(++FSeq));
    fn.SetS("fn_CustID", cust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetS("fn_Date", TodayText());
    fn.SetS("fn_Node", "备注" + std::to_string(FSeq));
    fn.SetI("fn_IsSR", isSR);
    fn.SetI("State", 1);
    ISuperObject e = ISuperObject::Array();
    for (const TEntry& t : fne) {
      ISuperObject r = ISuperObject::Object();
      r.SetI("fne_SbjCode", t.Sbj);
      r.SetD("fne_Money", t.Money);
      r.SetS("fne_FnAccID", t.Acc);
      r.SetS("fne_SRID", t.Doc);
      r.SetI("State", 1);
      e.Add(r);
    }
    ISuperObject req = ISuperObject::Object();
    req.SetO("Fn", fn);
    req.SetO("FnE", e);
    if (!fns.empty()) {
      ISuperObject s = ISuperObject::Array();
      for (const TEntry& t : fns) {
        ISuperObject r = ISuperObject::Object();
        r.SetS("fns_SRID", t.Doc);
        r.SetD("fns_AmountT", t.Money);
        s.Add(r);
      }
      req.SetO("FnS", s);
    }
    req.SetI(reqkey::IsAudit, 0);
    const ISuperObject ans = DataPostEx.Save(route, "ExSave", req);
    EXPECT_FALSE(ans.Has(reqkey::Result) && !ans.B(reqkey::Result)) << ans.AsJSon();
    const std::string id = TJons::S(ans.O("Fn"), "fn_ID");
    EXPECT_FALSE(id.empty()) << route << " " << type;
    return id;
  }

  // The list page of a group as the page manager opens it, read once with its
  // query button (a fund list opens on the user's last query, and there is none yet).
  TFrInvList* Open(int group) {
    TFrInvList* page = ShowListPage(group, 1280, 420, tabs);
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }));
    EXPECT_NE(page->InvObj(), nullptr);
    if (page->InvObj()) EXPECT_TRUE(ClickQueryAndWait(page));
    return page;
  }
  // The grid row showing a document; -1 when none.
  static int GridRow(TFrInvList* page, const std::string& id) { return ListGridRow(page, "fn_ID", id); }
  static std::string Cell(TFrInvList* page, const std::string& field, int row) { return ListCell(page, field, row); }
  static QColor TextColour(TFrInvList* page, int row) { return ListTextColour(page, row); }
  // The columns of the grid that name a field of the row.
  static std::vector<std::string> Fields(TFrInvList* page) {
    std::vector<std::string> out;
    for (const ISuperObject& c : TJons::Arr(page->GridE()->GridStrc()->ColStrc())) {
      const std::string f = TJons::S(c, "fld");
      if (!f.empty() && f != "MBtn") out.push_back(f);
    }
    return out;
  }
  // Chooses an item of the row menu of a row, as the user does from the row's button.
  static void RowMenu(TFrInvList* page, int row, const char* item) {
    TGridBtnMenu* menu = page->GridE()->GridData()->BtnMenu();
    ASSERT_TRUE(menu->Btn(row));
    menu->Btn(row).Click();
    // the item, in the menu or one of its submenus (the signs)
    auto* act = menu->Menu()->findChild<QAction*>(item);
    ASSERT_NE(act, nullptr) << item;
    menu->Menu()->hide();
    act->trigger();
    QApplication::processEvents();
  }
  // The page as painted, from the grid's left edge (the button of a row
  // menu makes its cell, far right, current), under /tmp/png/fb-list/.
  static void Grab(TFrInvList* page, const QString& file) {
    page->ASG_Data->horizontalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_FALSE(GrabPng(page, "fb-list", file).isNull());
  }
  int Audited(const std::string& fnID) {
    return static_cast<int>(SQLiteDB->GetValueI(diFn, "fn_ID = " + TSqlMerge::X(fnID), "fn_Auditing"));
  }
};

// ---------------------------------------------------------------------------

TEST_F(FundListPages, EachGroupListsItsDocumentsWithItsColumns) {
  const std::string sale = AuditedDocument(1, 203, 500, kCust);
  const std::string purchase = AuditedDocument(2, 102, 300, kSupp);
  const std::string owed = AuditedDocument(3, 203, 200, kCust);
  const std::string owing = AuditedDocument(4, 102, 150, kCust);
  struct TCase {
    int group;
    std::string id;
    std::map<std::string, std::string> cells;
  } cases[] = {
      {6001, Saved("PaySrDBSave", 601, kCust, 1, {{2303, 300, kCash, sale}, {2303, 200, kBank, sale}}, {{0, 500, "", sale}}),
       {{"CustNM", "华丰商行"}, {"fn_TypeNM", "收款单"}, {"SumAmount", "500.00"}, {"PTMoney", "500.00"},
        {"AccList", "现金:300.00元,银行:200.00元"}, {"GuyNM", "李经办"}}},
      {5001, Saved("PaySrDBSave", 501, kSupp, 1, {{1303, 300, kCash, purchase}}, {{0, 300, "", purchase}}),
       {{"CustNM", "东方供应"}, {"fn_TypeNM", "付款单"}, {"SumAmount", "300.00"}, {"AccList", "现金:300.00元"}}},
      {6002, Saved("PayOtherDBSave", 602, kCust, 0, {{6101, 80, kCash}}),
       {{"CustNM", "华丰商行"}, {"fn_TypeNM", "其他收款单"}, {"SumAmount", "80.00"}}},
      {5002, Saved("PayOtherDBSave", 502, kSupp, 0, {{5101, 12.5, kBank}}),
       {{"CustNM", "东方供应"}, {"fn_TypeNM", "其他付款单"}, {"SumAmount", "12.50"}}},
      {6003, Saved("WriteOffDBSave", 301, kCust, 0, {{2401, 150, "", owed}, {1402, 150, "", owing}}),
       {{"CustNM", "华丰商行"}, {"fn_TypeNM", "应收冲应付"}, {"SumAmount", "150.00"}}},
      {6004, Saved("PayTranDBSave", 603, "", 0, {{2901, 60, kBank}, {2901, 40, kWx}, {1901, 100, kCash}}),
       {{"AccOut", "现金"}, {"AccIn", "银行：60.00元; 微信：40.00元; "}, {"SumAmount", "100.00"}}},
  };
  ASSERT_EQ(OracleDiff(), "");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.group);
    TFrInvList* page = Open(c.group);
    ASSERT_NE(page->PurList(), nullptr);
    EXPECT_TRUE(page->swVirtual->isVisible());
    const int row = GridRow(page, c.id);
    ASSERT_GE(row, 0);
    // only its own document, and every column one the row carries
    EXPECT_EQ(page->ASG_Data->LastDataRow() - page->ASG_Data->FirstDataRow() + 1, 1);
    const ISuperObject data = page->GridE()->GridData()->GetRowData(row);
    for (const std::string& f : Fields(page)) {
      if (f == "fn_SignNM") continue;  // a sign's picture: only on signed rows
      EXPECT_TRUE(data.Has(f)) << f;
    }
    for (const auto& [field, text] : c.cells) EXPECT_EQ(Cell(page, field, row), text) << field;
    EXPECT_EQ(Cell(page, "fn_AdtingNM", row), "未审核");
    EXPECT_EQ(Cell(page, "StateNM", row), "有效");
    EXPECT_EQ(Cell(page, "fn_Node", row).rfind("备注", 0), 0u);
    // not audited in a book that audits by hand: blue
    EXPECT_EQ(TextColour(page, row), QColor(0, 0, 255));
    // a colour sign chosen from the row menu is shown by the list read again
    RowMenu(page, row, "M_Sign_2");
    const int signedRow = GridRow(page, c.id);
    ASSERT_GE(signedRow, 0);
    EXPECT_EQ(TJons::S(page->GridE()->GridData()->GetRowData(signedRow), "fn_SignNM"), "&sgn2");
    Grab(page, QString("list_%1.png").arg(c.group));
  }
}

TEST_F(FundListPages, InABookThatAuditsByHandTheBatchMenuAndTheRowMenuAuditWithTheOpenItemsFollowing) {
  const std::string saleA = AuditedDocument(1, 203, 300, kCust);
  const std::string saleB = AuditedDocument(2, 203, 200, kCust);
  const std::string a = Saved("PaySrDBSave", 601, kCust, 1, {{2303, 300, kCash, saleA}}, {{0, 300, "", saleA}});
  const std::string b = Saved("PaySrDBSave", 601, kCust, 1, {{2303, 200, kBank, saleB}}, {{0, 200, "", saleB}});
  TFrInvList* page = Open(6001);
  ASSERT_GE(GridRow(page, a), 0);
  ASSERT_GE(GridRow(page, b), 0);
  EXPECT_DOUBLE_EQ(Residual(saleA), 300);
  EXPECT_EQ(TextColour(page, GridRow(page, a)), QColor(0, 0, 255));
  EXPECT_EQ(TextColour(page, GridRow(page, b)), QColor(0, 0, 255));
  Grab(page, "settlements_unaudited.png");

  // both rows selected, the batch menu's audit: asked about the two, both audited
  auto* batAdu = page->findChild<QAction*>("T_BatAdu");
  ASSERT_NE(batAdu, nullptr);
  EXPECT_EQ(batAdu->text(), "批量审核");
  page->ASG_Data->ClearRowSelection();
  page->ASG_Data->SelectRow(GridRow(page, a));
  page->ASG_Data->SelectRow(GridRow(page, b), true);
  {
    TMsgAnswers answers({true});
    batAdu->trigger();
    QApplication::processEvents();
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确定要审核所选 2 笔单据吗？"});
  }
  EXPECT_EQ(tips.tips.back(), "更新完成...");
  struct TStep {
    const char* item;  // nullptr: the batch audit above
    const char* question;
    int audited;
    double residual;
  } steps[] = {{nullptr, "", 1, 0}, {"M_UnAdu", "确定要弃审所选单据吗？", 0, 300}, {"M_Adu", "确定要审核所选单据吗？", 1, 0}};
  for (const TStep& st : steps) {
    SCOPED_TRACE(st.item ? st.item : "T_BatAdu");
    if (st.item) {
      TMsgAnswers answers({true});
      RowMenu(page, GridRow(page, a), st.item);
      EXPECT_EQ(answers.Texts(), std::vector<std::string>{st.question});
    }
    const int row = GridRow(page, a);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(page, "fn_AdtingNM", row), st.audited ? "已审核" : "未审核");
    EXPECT_EQ(TextColour(page, row), st.audited ? QColor(Qt::black) : QColor(0, 0, 255));
    EXPECT_EQ(Audited(a), st.audited);
    EXPECT_DOUBLE_EQ(Residual(saleA), st.residual);
    EXPECT_DOUBLE_EQ(AR(kCust), st.residual);  // the other sale stays settled by the batch audit
    EXPECT_EQ(Audited(b), 1);
    EXPECT_DOUBLE_EQ(Residual(saleB), 0);
    EXPECT_EQ(OracleDiff(), "");
  }
  Grab(page, "settlements_audited.png");
}

TEST_F(FundListPages, TheWriteOffListOffersItsSixKindsAndOpensTheChosenOnesEditor) {
  std::vector<std::string> opened;
  bool saved = false;
  TDlg::SetOpenMenuHook([&](int type, const ISuperObject&, const std::string& id, TOpenType) {
    opened.push_back(std::to_string(type) + "/" + id);
    return saved;
  });
  TFrInvList* page = Open(6003);
  const std::pair<const char*, const char*> kinds[] = {{"T_ArToAp", "应收冲应付"}, {"T_ApToAp", "应付转应付"},
                                                       {"T_DpToAp", "预付冲应付"}, {"T_ApToAr", "应付冲应收"},
                                                       {"T_ArToAr", "应收转应收"}, {"T_DrToAr", "预收冲应收"}};
  for (const auto& [btn, caption] : kinds) {
    auto* b = page->findChild<QAbstractButton*>(btn);
    ASSERT_NE(b, nullptr) << btn;
    EXPECT_TRUE(b->isVisible()) << btn;
    EXPECT_EQ(b->text().toStdString(), caption);
  }
  // a write-off is opened as one of its kinds: the list has no plain new button
  EXPECT_EQ(page->findChild<QAbstractButton*>("T_New"), nullptr);
  Grab(page, "writeoff_buttons.png");

  // the chosen kind's editor opens for a new write-off; saved there, the list reads again
  const std::string owed = AuditedDocument(1, 203, 100, kCust);
  const std::string owing = AuditedDocument(2, 102, 100, kCust);
  QTest::mouseClick(page->findChild<QAbstractButton*>("T_ApToAr"), Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<std::string>{"311/"});
  const std::string wo = Saved("WriteOffDBSave", 311, kCust, 0, {{1401, 100, "", owing}, {2402, 100, "", owed}});
  EXPECT_EQ(GridRow(page, wo), -1);
  saved = true;
  QTest::mouseClick(page->findChild<QAbstractButton*>("T_DrToAr"), Qt::LeftButton);
  EXPECT_EQ(opened.back(), "313/");
  EXPECT_GE(GridRow(page, wo), 0);
}

TEST_F(FundListPages, TheValidRecordsSwitchHidesAVoidedDocumentAndAllRecordsShowIt) {
  const std::string id = Saved("PayOtherDBSave", 602, kCust, 0, {{6101, 80, kCash}});
  TFrInvList* page = Open(6002);
  ASSERT_TRUE(page->swVirtual->isVisible());
  ASSERT_TRUE(page->IsValidOnly());
  {
    TMsgAnswers answers({true});
    RowMenu(page, GridRow(page, id), "M_ToVoid");
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确定要 作废 所选 1 笔单据吗？"});
  }
  EXPECT_EQ(GridRow(page, id), -1);  // valid records only
  QTest::mouseClick(page->swVirtual, Qt::LeftButton);
  EXPECT_FALSE(page->IsValidOnly());
  ASSERT_TRUE(ClickQueryAndWait(page));
  const int row = GridRow(page, id);
  ASSERT_GE(row, 0);
  EXPECT_EQ(Cell(page, "StateNM", row), "作废");
  EXPECT_EQ(TextColour(page, row), QColor(0x80, 0x80, 0x80));
  Grab(page, "other_income_all_records.png");
}

TEST_F(FundListPages, AnAccountOrSubjectConditionListsTheWholeDocumentsItFinds) {
  const std::string sale = AuditedDocument(1, 203, 500, kCust);
  const std::string settlement =
      Saved("PaySrDBSave", 601, kCust, 1, {{2303, 300, kCash, sale}, {2303, 200, kBank, sale}}, {{0, 500, "", sale}});
  const std::string transfer = Saved("PayTranDBSave", 603, "", 0, {{2901, 60, kBank}, {2901, 40, kWx}, {1901, 100, kCash}});
  const std::string expense = Saved("PayOtherDBSave", 502, kSupp, 0, {{5101, 10, kCash}, {5102, 20, kBank}});
  struct TCase {
    int group;
    std::string key, value, id;  // id empty: nothing listed
    std::map<std::string, std::string> cells;
  } cases[] = {
      {6004, "AccID", kBank, transfer, {{"AccOut", "现金"}, {"AccIn", "银行：60.00元; 微信：40.00元; "}, {"SumAmount", "100.00"}}},
      {6004, "AccID", kCash, transfer, {{"AccOut", "现金"}, {"AccIn", "银行：60.00元; 微信：40.00元; "}, {"SumAmount", "100.00"}}},
      {6001, "AccID", kBank, settlement, {{"SumAmount", "500.00"}, {"PTMoney", "500.00"}, {"AccList", "现金:300.00元,银行:200.00元"}}},
      {6001, "AccID", kWx, "", {}},
      {5002, "SbjID", "5102", expense, {{"SumAmount", "30.00"}}},
      {5002, "AccID", kCash, expense, {{"SumAmount", "30.00"}}},
      {5002, "SbjID", "5103", "", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + " " + c.key + " " + c.value);
    TFrInvList* page = Open(c.group);
    TComboxTo* con = nullptr;
    for (const auto& box : page->InvObj()->ComboxTo())
      if (box->Fld() == c.key) con = box.get();
    ASSERT_NE(con, nullptr);
    if (c.key == "AccID") {
      con->SetID(c.value);
      ASSERT_EQ(con->ID(), c.value);
      ASSERT_TRUE(ClickQueryAndWait(page));
    } else {
      // the subjects' pick list reads its rows within the book, and the
      // shipped subjects belong to none: the condition goes into the query
      ISuperObject q = page->PurList()->LastQryData().Clone();
      q.SetS(c.key, c.value);
      page->PurList()->QryData(q);
      page->GridE()->GridData()->FillGridData(false);
    }
    EXPECT_EQ(page->PurList()->LastQryData().S(c.key), c.value);
    const hsp::DataGrid* grid = page->ASG_Data;
    int listed = 0;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      listed += !TJons::S(page->GridE()->GridData()->GetRowData(r), "fn_ID").empty();
    EXPECT_EQ(listed, c.id.empty() ? 0 : 1);
    if (c.id.empty()) continue;
    const int row = GridRow(page, c.id);
    ASSERT_GE(row, 0);
    for (const auto& [field, text] : c.cells) EXPECT_EQ(Cell(page, field, row), text) << field;
  }
}

}  // namespace
