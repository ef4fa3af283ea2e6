// The editors of other income and expense (TFrPayOther) and of transfers
// (TFrTran) offscreen, made by class name, on the real save and read routes
// over a copy of the shipped encrypted database: what is sent when only the
// empty row is there (nothing), the remark typed on the page kept in
// fn_Node, the grid's category and account drop-downs, money cells and
// running totals, a stored line removed and written deleted, the audited
// document read only in a book that audits by hand, and a transfer line on
// the outgoing account refused before sending. Pages are rendered to
// /tmp/png/fb-other/.
#include <QAbstractButton>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "funds/FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "funds/uPayOther.h"
#include "funds/uPayOtherC.h"
#include "funds/uTran.h"
#include "funds/uTranC.h"
#include "funds_ui/PayPanelWorld.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "support/DialogDriver.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace fnctlfx;

namespace {


// Text typed into an edit as the input method commits it (Chinese too).
void Typed(QLineEdit* e, const QString& text) {
  QInputMethodEvent ev;
  ev.setCommitString(text);
  QCoreApplication::sendEvent(e, &ev);
}

// The page caption without the letter spacing of the type's name.
QString Caption(TFrFnLinesEdit* p) { return p->lbl_Caption->text().remove(QStringLiteral("  ")); }

class FnLinesPage : public FnCtlFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    FnCtlFixture::SetUp();
    logon.CodePrefix = "NO";
    RegisterFundsRoutes();
    RegisterMasterdataRoutes();
    TCustTip::Register();
    RegisterFundsScreens();
    auto s = [](const std::string& v) { return ISuperObject::String(v); };
    // the money accounts of the account cache, as the pick lists read them
    for (const auto& [id, name] : {std::pair{kCash, "现金"}, {kBank, "银行"}, {kWx, "微信"}})
      PutCompanyRow(diFnAcc, {{"fa_ID", s(id)}, {"fa_Name", s(name)}});
    // the signed-on user is the branch's staff (the handler list) and the partner
    PutCompanyRow(diCust, {{"cn_ID", s(logon.UID)}, {"cn_Name", s("王会计")}, {"cn_IsUser", ISuperObject::Int(1)}});
    PutCompanyRow(diUser, {{"us_ID", s(kGuy)}, {"us_CNID", s(logon.UID)}, {"us_AffltID", ISuperObject::Int(logon.A_ID())}});
    PutCompanyRow(diCust, {{"cn_ID", s(kCust)}, {"cn_Name", s("华丰商行")}, {"cn_IsCust", ISuperObject::Int(1)}});
  }
  void TearDown() override {
    delete page;
    page = nullptr;
    FnCtlFixture::TearDown();
  }

  template <class T>
  T* Open(const char* cls, int type, const std::string& id = "") {
    delete page;
    page = TPageFrames::Create(cls, nullptr);
    auto* p = dynamic_cast<T*>(page);
    EXPECT_NE(p, nullptr) << cls << " is made by its class name";
    if (!p) return nullptr;
    p->resize(1280, 640);
    ISuperObject parm = ISuperObject::Object();
    parm.SetI("TypeID", type);
    parm.SetS("CrrnID", id);
    p->Init(parm);
    p->show();
    QCoreApplication::processEvents();
    return p;
  }
  TFrFnLinesEdit* Page() const { return dynamic_cast<TFrFnLinesEdit*>(page); }

  // A tool button of the page's tool bar clicked.
  void Click(const char* name) {
    auto* b = Page()->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
    QCoreApplication::processEvents();
    // a save runs on a task: its answer comes through the event loop
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Page()->Saving(); }, 120000)) << name;
  }
  bool ToolEnabled(const char* name) {
    auto* b = Page()->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
    return b && b->isEnabled();
  }
  // The partner as the picker hands it to the look-up.
  static void ChooseCust(TFrPayOther* p) {
    ASSERT_TRUE(p->PIF()->CustTip());
    p->PIF()->CustTip()->CustTip(ISuperObject::Parse(R"({"ID":")" + kCust + R"(","Name":"华丰商行"})"));
    p->edt_Cust->setText(QStringLiteral("华丰商行"));
  }
  int Col(const char* field) { return Page()->GridE()->GridStrc()->GetFieldIndex(field); }
  int Row(int i) { return Page()->ASG_Data->FirstDataRow() + i; }
  // Types into a grid cell, or chooses in its drop-down, and leaves it.
  void Cell(const char* field, int i, const QString& text) {
    hsp::DataGrid* g = Page()->ASG_Data;
    const int c = Col(field), r = Row(i);
    ASSERT_GT(c, 0) << field;
    while (g->LastDataRow() < r) Page()->GridE()->AddGridRow();
    ASSERT_TRUE(g->SetCurrent(c, r));
    ASSERT_TRUE(g->EditCell(c, r)) << field << " row " << i;
    QWidget* w = g->EditorWidget();
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      const int k = box->findText(text);
      ASSERT_GE(k, 0) << text.toStdString() << " offered in " << field;
      box->setCurrentIndex(k);
    } else {
      auto* e = qobject_cast<QLineEdit*>(w);
      ASSERT_NE(e, nullptr);
      e->selectAll();
      Typed(e, text);
    }
    g->EndEdit();
  }
  QString Shown(const char* field, int i) { return Page()->ASG_Data->Cells(Col(field), Row(i)).trimmed(); }
  void TypeRemark(const QString& text) {
    Page()->edt_Node->setFocus();
    Page()->edt_Node->selectAll();
    Typed(Page()->edt_Node, text);
  }

  static int64_t FnCount() { return SQLiteDB->GetValueI(diFn, "1 = 1", "COUNT(*)"); }
  static std::string FnNode(const std::string& id) {
    return SQLiteDB->GetValue(diFn, "fn_ID = " + TSqlMerge::X(id), "fn_Node");
  }
  // The stored entries of a document: subject, account, amount, state.
  static ISuperObject Entries(const std::string& id) {
    return SQLiteDB->ExecQry("SELECT fne_SbjCode, HEX(fne_FnAccID) AS Acc, fne_Money, State FROM " +
                             TSqlMerge::T(diFnE) + " WHERE fne_FNID = " + TSqlMerge::X(id) +
                             " ORDER BY fne_SbjCode, fne_Money DESC");
  }
  static std::string Str(const ISuperObject& rows) {
    std::string out;
    for (const ISuperObject& r : rows)
      out += TJons::S(r, "fne_SbjCode") + "/" + (TJons::S(r, "Acc") == kCash ? "现金" : TJons::S(r, "Acc") == kBank ? "银行" : TJons::S(r, "Acc") == kWx ? "微信" : "?") + "/" +
             TFun::FloatToStrB(TJons::DV(r, "fne_Money"), 2) + "/" + TJons::S(r, "State") + ";";
    return out;
  }

  TFrFrameParentClient* page = nullptr;
};

}  // namespace

// Only the empty row: the save stops in a message box, the grid takes the
// focus and no request reaches the route.
TEST_F(FnLinesPage, AGridHoldingOnlyTheEmptyRowIsNotSaved) {
  struct TCase {
    const char* cls;
    int type;
    const char* caption;
  } cases[] = {{"TFrPayOther", 502, "其他付款单 — 新 增"}, {"TFrPayOther", 602, "其他收款单 — 新 增"}, {"TFrTran", 603, "转账单 — 新 增"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.cls + std::string(" ") + std::to_string(c.type));
    const int64_t before = FnCount();
    TFrFnLinesEdit* p = c.type == 603 ? static_cast<TFrFnLinesEdit*>(Open<TFrTran>(c.cls, c.type))
                                      : Open<TFrPayOther>(c.cls, c.type);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Caption(p), QString::fromUtf8(c.caption));
    EXPECT_EQ(p->ASG_Data->DataRowCount(), 1) << "a new document starts with one empty row";
    if (auto* o = dynamic_cast<TFrPayOther*>(p)) {
      // the partner is needed before the lines are looked at
      ChooseCust(o);
    }
    TMsgAnswers box;
    TipLog tips;
    Click("T_Save");
    ASSERT_EQ(box.Count(), 1) << (tips.tips.empty() ? "" : tips.tips.back());
    EXPECT_EQ(box.Texts()[0], "请在表格中输入记账内容！");
    EXPECT_EQ(FnCount(), before) << "nothing is written";
    EXPECT_EQ(SentCount("ExSave"), 0u);
    GrabPng(p, "fb-other", QString("new_%1.png").arg(c.type));
  }
}

// Other income typed on the page: categories from the type's subjects, the
// amounts, the running totals and the total box; the remark stored in
// fn_Node and shown again; a stored line removed and written deleted; in a
// book that audits by hand the audited document is read only and offers the
// un-audit.
TEST_F(FnLinesPage, OtherIncomeTypedSavedWithItsRemarkAndAuditedReadOnly) {
  AuditByHand(true);
  TipLog tips;
  auto* p = Open<TFrPayOther>("TFrPayOther", 602);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cbb_FnAcc->Caption(), QStringLiteral("收款账户"));
  EXPECT_EQ(p->edt_Cust->Caption(), QStringLiteral("往来单位"));
  EXPECT_TRUE(p->cbb_Project->isVisible()) << "602 shows the project";
  EXPECT_EQ(p->cbb_FnAcc->currentText(), QStringLiteral("现金")) << "the default account";
  EXPECT_EQ(p->cbb_Guy->currentText(), QStringLiteral("王会计"));
  ChooseCust(p);

  Cell("fne_Somm", 0, "三月服务");
  Cell("fne_SbjNM", 0, "服务费");
  Cell("fne_Money", 0, "20");
  Cell("fne_SbjNM", 1, "运费收入");
  Cell("fne_Money", 1, "30.5");
  Cell("fne_Money", 2, "99");  // no category: not counted, not sent
  EXPECT_EQ(Shown("fne_Sum", 0), QStringLiteral("20.00"));
  EXPECT_EQ(Shown("fne_Sum", 1), QStringLiteral("50.50"));
  EXPECT_EQ(Shown("fne_Sum", 2), QStringLiteral("--"));
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 50.5);
  EXPECT_TRUE(p->IsEdit());
  // the account box moves every row to its account
  Choose(p->cbb_FnAcc, QStringLiteral("银行"));
  for (const ISuperObject& r : p->PIC()->Rows()) EXPECT_EQ(TJons::S(r, "fne_FnAccID"), kBank);
  TypeRemark(QStringLiteral("三月份杂项收入"));
  GrabPng(p, "fb-other", "payother_602_typed.png");
  {
    // a new row removed just goes
    TMsgAnswers yes;
    p->GridE()->DeleteGridRow(p->GridE()->GridStrc()->GetColTypeIndex(tctRemove), Row(2));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(p->PIC()->CountAll(), 2);
  EXPECT_EQ(p->ASG_Data->DataRowCount(), 2);
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 50.5);

  {
    // 保存 sends on a task: held at the local router, the page waits under
    // its overlay, nothing taken in yet, and a second 保存 sends nothing
    const std::shared_ptr<TGate> arrived = TGate::Make(), go = TGate::Make();
    auto saves = std::make_shared<std::atomic<int>>(0);
    DataPostEx.SetLocalRunner([arrived, go, saves](const std::string& req, std::string& ans) {
      if (ISuperObject::Parse(req).S("Fun") == "ExSave") {
        ++*saves;
        arrived->Done();
        go->Wait();
      }
      TLocalDB().LocalData(req, ans);
    });
    auto* save = p->spnl_TopTool->findChild<QAbstractButton*>(QStringLiteral("T_Save"));
    ASSERT_NE(save, nullptr);
    save->click();
    ASSERT_TRUE(arrived->WaitDone());
    EXPECT_TRUE(p->Saving());
    EXPECT_TRUE(p->IsWaitOpen());
    EXPECT_TRUE(p->PIC()->AID().empty());
    save->click();
    go->Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p->Saving(); }, 120000));
    DataPostEx.SetLocalRunner(nullptr);
    EXPECT_EQ(saves->load(), 1);
  }
  const std::string id = p->PIC()->AID();
  ASSERT_FALSE(id.empty()) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_EQ(FnNode(id), "三月份杂项收入") << "the remark typed on the page";
  EXPECT_EQ(Str(Entries(id)), "6101/银行/30.5/1;6102/银行/20/1;") << "the line without a category is not sent";
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_EQ(Caption(p), QStringLiteral("其他收款单 — 编 辑"));
  EXPECT_FALSE(p->IsEdit());
  EXPECT_EQ(p->edt_Node->text(), QStringLiteral("三月份杂项收入")) << "filled from the stored header";
  EXPECT_FALSE(p->edt_Cust->isEnabled()) << "the partner of a saved document stays";
  EXPECT_EQ(p->PIF()->CustTip()->CustID(), kCust) << "the stored partner is bound again by its id";
  EXPECT_EQ(p->edt_Cust->text(), QStringLiteral("华丰商行"));

  // a stored line removed stays in the grid, leaves the total and is written deleted
  int freight = -1;
  for (int i = 0; i < p->PIC()->CountAll(); ++i)
    if (Shown("fne_SbjNM", i) == QStringLiteral("运费收入")) freight = i;
  ASSERT_GE(freight, 0);
  {
    TMsgAnswers yes;
    p->GridE()->DeleteGridRow(Page()->GridE()->GridStrc()->GetColTypeIndex(tctRemove), Row(freight));
  }
  EXPECT_EQ(p->PIC()->CountAll(), 2);
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 20);
  EXPECT_EQ(Shown("fne_Sum", freight), QStringLiteral("--"));
  Click("T_SaveAdu");
  EXPECT_EQ(Str(Entries(id)), "6101/银行/30.5/0;6102/银行/20/1;");
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_TRUE(p->PIC()->IsAuditSt());
  EXPECT_EQ(Caption(p), QStringLiteral("其他收款单 — 只 读"));
  EXPECT_TRUE(p->GridE()->ReadOnly());
  EXPECT_FALSE(p->spnl_TopInput->isEnabled());
  EXPECT_FALSE(p->spnl_BttGrid->isEnabled());
  EXPECT_FALSE(ToolEnabled("T_Save"));
  EXPECT_FALSE(ToolEnabled("T_SaveAdu"));
  EXPECT_TRUE(ToolEnabled("T_SaveUnAdu"));
  EXPECT_TRUE(ToolEnabled("T_Print"));
  GrabPng(p, "fb-other", "payother_602_audited.png");
  {
    // printed through the controller: the type's name, the printed columns
    // with the account, the valid rows, the header's remark
    std::vector<TFnPrintInput> printed;
    TFnEditC::SetPrintHook([&](const TFnPrintInput& in) { printed.push_back(in); });
    Click("T_Preview");
    TFnEditC::SetPrintHook(nullptr);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Title, p->PIC()->Name());
    EXPECT_TRUE(printed[0].IsView);
    EXPECT_EQ(printed[0].Rows.Length(), 1u);
    EXPECT_NE(printed[0].ColData.AsJSon().find("fn_AccNM"), std::string::npos);
    EXPECT_NE(printed[0].PrintPam.AsJSon().find("三月份杂项收入"), std::string::npos);
  }

  Click("T_SaveUnAdu");
  EXPECT_FALSE(p->PIC()->IsAuditSt());
  EXPECT_FALSE(p->GridE()->ReadOnly());
  EXPECT_EQ(p->edt_Node->text(), QStringLiteral("三月份杂项收入"));
}

// A transfer of 100 from cash as 60 to the bank and 40 to the third account,
// typed on the page; one empty row stays after the lines.
TEST_F(FnLinesPage, ATransferOfAHundredAsSixtyAndForty) {
  TipLog tips;
  auto* p = Open<TFrTran>("TFrTran", 603);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->cbb_Acc->currentText(), QStringLiteral("现金"));
  Cell("fne_Money", 0, "60");
  Cell("fne_FnAccNM", 0, "银行");
  Cell("fne_Money", 1, "40");
  Cell("fne_FnAccNM", 1, "微信");
  Cell("fne_Somm", 1, "备用金");
  EXPECT_EQ(Shown("fne_Sum", 1), QStringLiteral("100.00"));
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 100);
  TypeRemark(QStringLiteral("月初调拨"));
  Click("T_Save");
  const std::string id = p->PIC()->AID();
  ASSERT_FALSE(id.empty()) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_EQ(Str(Entries(id)), "1901/现金/100/1;2901/银行/60/1;2901/微信/40/1;");
  EXPECT_EQ(FnNode(id), "月初调拨");
  EXPECT_EQ(OracleDiff(), "");
  // a book that does not audit by hand posts every save and keeps the
  // document editable: the caption says so
  EXPECT_EQ(Caption(p), QStringLiteral("转账单 — 编 辑"));
  EXPECT_FALSE(p->GridE()->ReadOnly());
  EXPECT_EQ(p->ASG_Data->DataRowCount(), 3) << "the two lines and one empty row";
  EXPECT_EQ(p->edt_Node->text(), QStringLiteral("月初调拨"));
  GrabPng(p, "fb-other", "tran_100_as_60_40.png");

  // opened again on another page: the lines, the total and the remark
  auto* again = Open<TFrTran>("TFrTran", 603, id);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->edt_Node->text(), QStringLiteral("月初调拨"));
  EXPECT_DOUBLE_EQ(again->edt_Sum->Value(), 100);
  EXPECT_EQ(Shown("fne_FnAccNM", 1), QStringLiteral("微信"));
  EXPECT_EQ(Shown("fne_Money", 2), QString()) << "the empty row after the lines";
  EXPECT_FALSE(again->IsEdit());
}

// A line on the outgoing account: the controller's message in a message box,
// nothing sent; other wrong inputs are marked on their boxes.
TEST_F(FnLinesPage, ATransferLineOnTheOutgoingAccountIsRefusedBeforeSending) {
  auto* p = Open<TFrTran>("TFrTran", 603);
  ASSERT_NE(p, nullptr);
  Cell("fne_Money", 0, "50");
  Cell("fne_FnAccNM", 0, "银行");
  Cell("fne_Money", 1, "10");
  Cell("fne_FnAccNM", 1, "现金");
  const int64_t before = FnCount();
  {
    TMsgAnswers box;
    Click("T_Save");
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Texts()[0], "表格中的转入账户，不能包含转出账户\"现金\".");
  }
  EXPECT_EQ(FnCount(), before);
  EXPECT_EQ(SentCount("ExSave"), 0u);
  EXPECT_TRUE(p->PIC()->IsNewSt());
  // the outgoing account changed: the same lines go
  Choose(p->cbb_Acc, QStringLiteral("微信"));
  TipLog tips;
  Click("T_Save");
  ASSERT_FALSE(p->PIC()->AID().empty()) << (tips.tips.empty() ? "" : tips.tips.back());
  EXPECT_EQ(Str(Entries(p->PIC()->AID())), "1901/微信/60/1;2901/银行/50/1;2901/现金/10/1;");
}

// The checks before a save, in the page's order, each stopping with its
// message on its box and sending nothing; a page with changes asks before a
// new document and keeps them on "取消".
TEST_F(FnLinesPage, TheChecksBeforeASaveStopOnTheirBoxes) {
  struct TCase {
    const char* what;
    bool tran;
    std::function<void(TFrFnLinesEdit*)> spoil;
    const char* mess;
    const char* box;
  } cases[] = {
      {"date before the open period", false,
       [](TFrFnLinesEdit* p) { p->edt_Order->SetDate(QDate(2020, 1, 1)); }, "请在", "edt_Order"},
      {"no account", false,
       [](TFrFnLinesEdit* p) { static_cast<TFrPayOther*>(p)->PIF()->AccBox()->SetID(""); }, "请选择有效的收款账户！",
       "cbb_FnAcc"},
      {"no handler", false, [](TFrFnLinesEdit* p) { p->LinesF()->GuyBox()->SetID(""); }, "请选择有效的经手人！",
       "cbb_Guy"},
      {"no partner", false,
       [](TFrFnLinesEdit* p) {
         auto* o = static_cast<TFrPayOther*>(p);
         o->PIF()->CustTip()->CustTip(ISuperObject());
         o->edt_Cust->clear();
       },
       "请选择有效的往来单位！", "edt_Cust"},
      {"transfer without outgoing account", true,
       [](TFrFnLinesEdit* p) { static_cast<TFrTran*>(p)->PIF()->AccBox()->SetID(""); }, "请选择转出账户！", "cbb_Acc"},
      {"transfer without handler", true, [](TFrFnLinesEdit* p) { p->LinesF()->GuyBox()->SetID(""); }, "请选择经手人！",
       "cbb_Guy"},
  };
  const int64_t before = FnCount();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TFrFnLinesEdit* p = c.tran ? static_cast<TFrFnLinesEdit*>(Open<TFrTran>("TFrTran", 603))
                               : Open<TFrPayOther>("TFrPayOther", 602);
    ASSERT_NE(p, nullptr);
    if (c.tran) {
      Cell("fne_Money", 0, "10");
      Cell("fne_FnAccNM", 0, "银行");
    } else {
      ChooseCust(static_cast<TFrPayOther*>(p));
      Cell("fne_SbjNM", 0, "服务费");
      Cell("fne_Money", 0, "10");
    }
    c.spoil(p);
    TipLog tips;
    TMsgAnswers box;
    Click("T_Save");
    EXPECT_EQ(box.Count(), 0);
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().rfind(c.mess, 0), 0u) << tips.tips.back();
    auto* w = p->findChild<QWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(TCon::IsEditErr(w)) << "the box is marked";
    EXPECT_TRUE(p->LinesC()->IsNewSt());
    EXPECT_EQ(SentCount("ExSave"), 0u);
    EXPECT_EQ(FnCount(), before);
  }

  // changes kept when the user declines a new document
  auto* p = Open<TFrPayOther>("TFrPayOther", 602);
  Cell("fne_SbjNM", 0, "服务费");
  Cell("fne_Money", 0, "10");
  ASSERT_TRUE(p->IsEdit());
  {
    TMsgAnswers no({false});
    Click("T_New");
    ASSERT_EQ(no.Count(), 1);
    EXPECT_EQ(no.Texts()[0], "确定要放弃修改，新增一笔空单吗？");
  }
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 10);
  {
    TMsgAnswers yes;
    Click("T_New");
  }
  EXPECT_DOUBLE_EQ(p->edt_Sum->Value(), 0);
  EXPECT_EQ(p->ASG_Data->DataRowCount(), 1);
  EXPECT_FALSE(p->IsEdit());
}
