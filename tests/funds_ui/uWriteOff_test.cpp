// The write-off page offscreen, made by its class name: ticks and amounts
// typed into the two lists, kept within the open amounts, with the sums, the
// difference and its picture following them; a save stopped by unequal sums
// before anything is sent. Then on the real write-off routes: payables moved
// from one supplier to another, the date and remark typed on the page reaching
// the stored header, a closed-period date refused with the route's message,
// and the audited write-off shown read-only. Pictures under /tmp/png/fb-woff/.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "funds/FnCtlFixture.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "funds/uWOffC.h"
#include "funds/uWriteOff.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uSelectCust.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/HeldSave.h"
#include "support/TestTips.h"
#include "ui/uGridTEdit.h"
#include "ui/uTool.h"

using namespace fnctlfx;

namespace {

// grid columns of both lists
constexpr int kSel = 1, kMoneyN = 7, kMoneyT = 8;

class WriteOffPage : public FnCtlFixture {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    FnCtlFixture::SetUp();
    TCustTip::Register();
    RegisterFundsScreens();
  }
  void TearDown() override {
    delete page;
    FnCtlFixture::TearDown();
    EXPECT_EQ(unasked.Count(), 0) << "a message box no step expected: " << (unasked.Count() ? unasked.Texts()[0] : "");
  }

  void Open(int type, const std::string& crrnID = "") {
    page = dynamic_cast<TFrWriteOff*>(TPageFrames::Create("TFrWriteOff", nullptr));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->resize(1280, 640);
    ISuperObject parm = ISuperObject::Object();
    parm.SetI("TypeID", type);
    parm.SetS("CrrnID", crrnID);
    page->Init(parm);
    page->show();
    page->Action();
    QCoreApplication::processEvents();
  }
  hsp::DataGrid* Grid(bool right) const { return right ? page->ASG_DataR : page->ASG_DataL; }
  int Row(int i) const { return page->ASG_DataL->FirstDataRow() + i; }
  // A click on the tick of a row (scrolled into sight first).
  void Tick(bool right, int i) {
    hsp::DataGrid* g = Grid(right);
    ASSERT_TRUE(g->SetCurrent(kSel, Row(i)));
    const QRect r = g->CellRect(kSel, Row(i));
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g->parentWidget(), r.center()));
  }
  // Types an amount into the "本次核销" cell of a row and leaves it.
  void TypeAmount(bool right, int i, const QString& text) {
    hsp::DataGrid* g = Grid(right);
    ASSERT_TRUE(g->SetCurrent(kMoneyT, Row(i)));
    ASSERT_TRUE(g->EditCell(kMoneyT, Row(i)));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    g->EndEdit();
  }
  // A tool button of the page clicked.
  void Click(const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    page->WF()->OnToolBtnClick(&btn);
    // a save runs on a task: its answer waited for
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page->Saving(); }, 120000)) << name;
  }
  void Partners(const std::string& one, const char* oneNM, const std::string& two = "", const char* twoNM = "") {
    // as the user picks them from the lists of the boxes
    auto item = [](const std::string& id, const char* name) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("ID", id);
      r.SetS("Name", name);
      return r;
    };
    page->WF()->CustTipOne()->CustTip(item(one, oneNM));
    if (!two.empty()) page->WF()->CustTipWto()->CustTip(item(two, twoNM));
    QTest::mouseClick(page->SBtn_Qry, Qt::LeftButton);
  }
  void Png(const char* name) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->grab().save(PngDir(QStringLiteral("fb-woff")) + QString::fromLatin1(name)));
  }
  // Typing into an edit as the user does (replacing its text), any script.
  void ExpectButtons(std::initializer_list<std::pair<const char*, bool>> zButtons) {
    for (const auto& [name, on] : zButtons) {
      QWidget* b = page->WF()->FTool()->GetSpeedButton(name);
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->isEnabled(), on) << name;
    }
  }
  static void TypeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }

  TFrWriteOff* page = nullptr;
  // answers any message box a step did not expect, so nothing blocks
  TMsgAnswers unasked;
};

// Open items of a partner as the read route lists them.
const char* const kItems = R"([
  {"ID":"D1","fne_ID":"","Sel":0,"Code":"XS-0001","Type":"销售出库","Date":"2026-12-01","Money":100,"ExpMoney":0,"MoneyN":100,"MoneyT":0},
  {"ID":"D2","fne_ID":"","Sel":0,"Code":"XS-0002","Type":"销售出库","Date":"2026-12-03","Money":80,"ExpMoney":5,"MoneyN":50,"MoneyT":0}])";

}  // namespace

TEST_F(WriteOffPage, TicksAndAmountsDriveTheSumsAndAnUnequalSaveStops) {
  Fake<10>("WriteOffDBRead");
  Fake<11>("WriteOffDBSave");
  Answer("WriteOffDBRead.ExReadNewRow", kItems);
  PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}});
  Open(301);  // receivables against payables of one partner
  EXPECT_EQ(page->lbl_Caption->text().remove(' '), QStringLiteral("应收冲应付"));
  EXPECT_EQ(page->lbl_IL->text(), QStringLiteral("应收款单据"));
  EXPECT_EQ(page->lbl_IR->text(), QStringLiteral("应付款单据"));
  EXPECT_TRUE(page->spnl_GR->isVisible() && page->spnl_GC->isVisible());
  EXPECT_FALSE(page->edt_CustTo->isVisible()) << "one partner";
  ExpectButtons({{"Save", true}, {"Print", false}, {"Log", false}, {"Input", true}});
  EXPECT_GT(page->spnl_GR->x(), page->spnl_GL->x() + page->spnl_GL->width()) << "side by side";

  EXPECT_FALSE(page->IsEdit());
  Partners(kCust, "华丰商行");
  ASSERT_EQ(Sent("WriteOffDBRead", "ExReadNewRow").size(), 2u);
  ASSERT_EQ(Grid(false)->Cells(2, Row(1)), QStringLiteral("XS-0002"));
  ASSERT_EQ(Grid(true)->Cells(2, Row(0)), QStringLiteral("XS-0001"));
  for (bool right : {false, true})
    EXPECT_EQ(Grid(right)->horizontalScrollBar()->value(), 0) << "the lists open at their first column: " << right;

  struct Step {
    bool right;
    int row;
    const char* typed;  // null: a click on the tick
    const char* cell;   // "本次核销" afterwards
    bool ticked;
    const char* diff;
    int img;
  } steps[] = {
      {false, 0, nullptr, "100", true, "差额：100.00", 0},  // a tick takes the whole open amount
      {false, 0, "150", "100", true, "差额：100.00", 0},    // more than is open: what is open
      {true, 0, nullptr, "100", true, "", 2},
      {true, 0, "99.90", "99.9", true, "差额：0.10", 0},
      {false, 1, nullptr, "50", true, "差额：50.10", 0},
      {false, 1, "0", "0", false, "差额：0.10", 0},         // 0 unticks
      {false, 0, "80", "80", true, "差额：19.90", 1},
      {false, 1, nullptr, "50", true, "差额：30.10", 0},
      {false, 1, nullptr, "0", false, "差额：19.90", 1},    // untick
      {false, 0, "100", "100", true, "差额：0.10", 0},
  };
  for (const Step& s : steps) {
    const std::string at = std::string(s.right ? "right " : "left ") + std::to_string(s.row) + " " +
                           (s.typed ? s.typed : "tick");
    if (s.typed)
      TypeAmount(s.right, s.row, QString::fromUtf8(s.typed));
    else
      Tick(s.right, s.row);
    EXPECT_EQ(Grid(s.right)->Cells(kMoneyT, Row(s.row)).toStdString(), s.cell) << at;
    EXPECT_EQ(Grid(s.right)->Checked(kSel, Row(s.row)), s.ticked) << at;
    EXPECT_EQ(page->lbl_CE->text().toStdString(), s.diff) << at;
    EXPECT_EQ(page->StateImg(), s.img) << at;
  }
  EXPECT_EQ(Grid(false)->Cells(kMoneyN, Row(0)), QStringLiteral("100")) << "the open amount stays";
  EXPECT_EQ(page->lbl_SumL->text(), QStringLiteral("100.00"));
  EXPECT_EQ(page->lbl_SumR->text(), QStringLiteral("99.90"));
  EXPECT_TRUE(page->IsEdit());
  // the lists scrolled to "本次核销" still begin with a whole column
  for (bool right : {false, true}) {
    hsp::DataGrid* g = Grid(right);
    const int first = g->columnAt(0);
    ASSERT_GE(first, 0);
    EXPECT_GT(g->horizontalScrollBar()->value(), 0) << "scrolled: " << right;
    EXPECT_EQ(g->columnViewportPosition(first), 0) << "a cut caption at the left of list " << right;
  }
  Png("woff-both-unequal.png");
  page->resize(1680, 640);  // wide enough for every column of both lists
  Png("woff-both-unequal-wide.png");
  page->resize(1280, 640);

  {
    TMsgAnswers boxes;
    for (const char* b : {"T_Save", "T_SaveNew"}) Click(b);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "左右表格所选择金额总和必须相等！"));
  }
  EXPECT_TRUE(Sent("WriteOffDBSave", "ExSave").empty()) << "nothing is sent";

  TypeAmount(true, 0, QStringLiteral("100"));
  EXPECT_EQ(page->lbl_CE->text(), QString()) << "equal sums leave the label empty";
  EXPECT_EQ(page->StateImg(), 2);
  Answer("WriteOffDBSave.ExSave", R"({"Result":false,"ResultMess":"保存数据失败，请稍后重试！"})");
  {
    TMsgAnswers boxes;
    Click("T_Save");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"保存数据失败，请稍后重试！"}) << "a refusal is told";
  }
  const std::vector<ISuperObject> sent = Sent("WriteOffDBSave", "ExSave");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].O("FnE").Length(), 2u) << "the ticked items of both lists";
  EXPECT_EQ(Grid(false)->Cells(kMoneyT, Row(0)), QStringLiteral("100")) << "a refused save keeps the page";
  Png("woff-both-equal.png");
}

namespace {

const std::string kSuppA = "C0000000000000000000000000000011";
const std::string kSuppB = "C0000000000000000000000000000012";

class WriteOffPageRoutes : public WriteOffPage {
 protected:
  void SetUp() override {
    WriteOffPage::SetUp();
    RegisterFundsRoutes();
    RegisterMasterdataRoutes();
    PutNamed(diCust, "cn_ID", "cn_Name", {{kSuppA, "甲供应"}, {kSuppB, "乙供应"}, {logon.UID, "经手人"}});
  }
};

}  // namespace

// 应收冲应付: the "…" of the partner box opens the picker listing every
// customer and supplier (a staff person is no partner of it); a double click
// on one binds it to the box.
TEST_F(WriteOffPageRoutes, ThePartnerPickerOfAReceivableAgainstAPayableListsCustomersAndSuppliers) {
  const struct {
    std::string id;
    const char* name;
    int cust, supp, user;
  } partners[] = {
      {kCust, "丙客户", 1, 0, 0}, {kSuppA, "甲供应", 0, 1, 0}, {kSuppB, "乙供应", 0, 1, 0}, {logon.UID, "经手人", 0, 0, 1}};
  for (const auto& p : partners) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("cn_ID", p.id);
    r.SetS("cn_Name", p.name);
    r.SetI("cn_IsCust", p.cust);
    r.SetI("cn_IsSupp", p.supp);
    r.SetI("cn_IsUser", p.user);
    r.SetI("State", 1);
    r.SetI("UserCode", book.UserCodeI());
    r.SetI("AccBookID", book.B_ID());
    SQLiteDB->Ignore(diCust, r);
    // the clerk's own partners
    ISuperObject e = ISuperObject::Object();
    e.SetS("cne_ID", p.id);
    e.SetS("cne_UserID", logon.UID);
    SQLiteDB->Ignore(diCustE, e);
  }
  RegisterSelectCust();
  Open(301);
  ASSERT_EQ(page->edt_Cust->Caption(), QStringLiteral("往来单位"));
  QLineEdit* box = page->WF()->CustTipOne()->CustInput();
  QToolButton* dots = nullptr;
  for (QToolButton* b : box->findChildren<QToolButton*>())
    if (b->defaultAction() == page->WF()->CustTipOne()->SelectAction()) dots = b;
  ASSERT_NE(dots, nullptr) << "the box's trailing button";
  std::vector<std::string> listed;
  TModalDriver pick([&](QDialog* d) {
    auto* dlg = qobject_cast<TFSelectCust*>(d);
    if (!dlg) return 0;
    ShowForDriving(d);
    GrabPng(d, "fb-woff", "woff-partner-picker.png");
    for (int i = 0; i < dlg->lv_Data->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = dlg->lv_Data->topLevelItem(i);
      listed.push_back(item->text(1).toStdString());
      if (item->text(1) != QStringLiteral("甲供应")) continue;
      const QRect r = dlg->lv_Data->visualItemRect(item);
      QTest::mouseClick(dlg->lv_Data->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
      QTest::mouseDClick(dlg->lv_Data->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    return d->result();
  });
  QTest::mouseClick(dots, Qt::LeftButton);
  EXPECT_EQ(pick.Shown(), 1);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"丙客户", "乙供应", "甲供应"}));
  EXPECT_EQ(page->WF()->CustTipOne()->CustID(), kSuppA);
  EXPECT_EQ(box->text(), QStringLiteral("甲供应"));
  SetSelectCustHook(nullptr);
}

// 保存 sends the write-off on a task: held at the router, the page is under
// its overlay, takes no keys, refuses a second 保存 and its close; let
// through, the answer lands on the page as a save on the main thread did:
// the tip, the stored write-off with its remark, the page no longer edited.
TEST_F(WriteOffPageRoutes, TheSaveRunsOnATaskWhileTheWriteOffTakesNoInput) {
  Document(102, 100, kSuppA);
  Open(302);
  Partners(kSuppA, "甲供应", kSuppB, "乙供应");
  ASSERT_EQ(page->WC()->RowsL().Length(), 1u);
  Tick(false, 0);
  TypeInto(page->edt_Node, QStringLiteral("转给乙"));
  TypeInto(page->edt_Order, QString::fromStdString(TFun::DateToStrA(std::max(OpenFrom(), Today() - 1))));
  TipLog tips;
  TMsgAnswers boxes;
  ExpectHeldSave(page, page->findChild<QAbstractButton*>(QStringLiteral("T_Save")), page->edt_Node, tips.tips);
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Texts()[0] : "");
  EXPECT_EQ(tips.tips.back(), "单据保存完成...");
  ASSERT_FALSE(page->WC()->IsNewSt());
  EXPECT_EQ(SQLiteDB->GetValue(diFn, "fn_ID = " + TSqlMerge::X(page->WC()->AID()), "fn_Node"), "转给乙");
  EXPECT_EQ(page->edt_Node->text(), QStringLiteral("转给乙"));
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_FALSE(page->IsEdit());
}

TEST_F(WriteOffPageRoutes, APayableMovedToAnotherSupplierWithTheTypedDateAndRemark) {
  AuditByHand(true);
  const std::string p1 = Document(102, 100, kSuppA);
  const std::string p2 = Document(102, 40, kSuppA);
  Open(302);  // payables moved from one supplier to another: no right list
  EXPECT_FALSE(page->spnl_GR->isVisible());
  EXPECT_FALSE(page->lbl_CE->isVisible());
  EXPECT_TRUE(page->edt_CustTo->isVisible());
  EXPECT_EQ(page->edt_Cust->Caption(), QStringLiteral("转出供应商"));
  EXPECT_EQ(page->edt_CustTo->Caption(), QStringLiteral("转入供应商"));
  EXPECT_TRUE(page->edt_Order->Caption().endsWith(QStringLiteral("日期"))) << page->edt_Order->Caption().toStdString();
  EXPECT_GE(page->spnl_GL->width(), page->spnl_List->width() - 1) << "the left list takes the whole width";

  Partners(kSuppA, "甲供应", kSuppB, "乙供应");
  ASSERT_EQ(page->WC()->RowsL().Length(), 2u);
  for (int i = 0; i < 2; ++i) Tick(false, i);
  EXPECT_EQ(page->lbl_SumL->text(), QStringLiteral("140.00"));
  TypeInto(page->edt_Node, QStringLiteral("转给乙"));

  // a day of a closed month: the route's period message, nothing stored
  const std::string closed = TFun::DateToStrA(OpenFrom() - 10);
  TypeInto(page->edt_Order, QString::fromStdString(closed));
  {
    TMsgAnswers boxes;
    Click("T_SaveAdu");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Texts()[0].rfind("请在", 0), 0u) << boxes.Texts()[0];
  }
  EXPECT_TRUE(page->WC()->IsNewSt());
  EXPECT_EQ(SQLiteDB->GetValueI(diFn, "fn_TypeID = 302", "COUNT(*)"), 0);

  const std::string day = TFun::DateToStrA(std::max(OpenFrom(), Today() - 1));
  TypeInto(page->edt_Order, QString::fromStdString(day));
  {
    TipLog tips;
    TMsgAnswers boxes;
    Click("T_SaveAdu");
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Texts()[0] : "");
    EXPECT_EQ(tips.tips, std::vector<std::string>{"单据保存完成..."});
  }
  ASSERT_FALSE(page->WC()->IsNewSt());
  const std::string where = "fn_ID = " + TSqlMerge::X(page->WC()->AID());
  EXPECT_EQ(SQLiteDB->GetValue(diFn, where, "fn_Node"), "转给乙");
  EXPECT_EQ(SQLiteDB->GetValue(diFn, where, "fn_Date").substr(0, 10), day);
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(AP(kSuppA), 0, 1e-9);
  EXPECT_NEAR(AP(kSuppB), 140, 1e-9);

  // the audited write-off: shown with its date, remark and ticked items, and
  // nothing of it changes
  EXPECT_EQ(page->edt_Node->text(), QStringLiteral("转给乙"));
  EXPECT_EQ(page->edt_Order->DateText().toStdString(), day);
  EXPECT_TRUE(page->lbl_Code->text().startsWith(QStringLiteral("单号：")));
  EXPECT_FALSE(page->edt_Cust->isEnabled());
  EXPECT_FALSE(page->SBtn_Qry->isEnabled());
  EXPECT_FALSE(page->edt_Node->isEnabled());
  EXPECT_TRUE(page->WF()->GridL()->ReadOnly());
  // the stored write-off is no new one to import lines into
  ExpectButtons({{"Save", false}, {"SaveNew", false}, {"SaveAdu", false}, {"SaveUnAdu", true}, {"Print", true},
                 {"Input", false}});
  Tick(false, 0);
  EXPECT_TRUE(Grid(false)->Checked(kSel, Row(0))) << "a tick of an audited list goes back";
  EXPECT_EQ(page->lbl_SumL->text(), QStringLiteral("140.00"));
  EXPECT_FALSE(page->IsEdit());
  Png("woff-transfer-audited.png");

  // opened again by id: the same items, and the un-audit gives them back
  const std::string id = page->WC()->AID();
  delete page;
  page = nullptr;
  Open(302, id);
  ASSERT_FALSE(page->WC()->IsNewSt());
  EXPECT_EQ(page->edt_CustTo->text(), QStringLiteral("乙供应"));
  EXPECT_EQ(page->lbl_SumL->text(), QStringLiteral("140.00"));
  {
    TipLog tips;
    Click("T_SaveUnAdu");
  }
  EXPECT_FALSE(page->WC()->IsAuditSt());
  EXPECT_TRUE(page->edt_Node->isEnabled());
  EXPECT_FALSE(page->WF()->GridL()->ReadOnly());
  ExpectButtons({{"Save", true}, {"SaveNew", true}, {"SaveAdu", true}, {"SaveUnAdu", false}, {"Print", true}});
  EXPECT_EQ(OracleDiff(), "");
  EXPECT_NEAR(AP(kSuppA), 140, 1e-9);
  EXPECT_NEAR(AP(kSuppB), 0, 1e-9);
  EXPECT_NEAR(Residual(p1), 100, 1e-9);
  EXPECT_NEAR(Residual(p2), 40, 1e-9);
  Png("woff-transfer-unaudited.png");
}
