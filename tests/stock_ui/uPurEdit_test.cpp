// The stock document editor page offscreen: made by class name, laid out
// from its record type, filled without being marked edited, marked edited
// by every kind of user change, asking before unsaved lines are dropped, and
// the checks before a save in their order. Then whole documents as the user
// works them with keys and clicks on a real encrypted database, each page
// rendered to /tmp/png/st-e2e/: a purchase from the supplier's initials to
// the audited page and its preview, tracked goods received and sold, the
// walk-in customer's payment, an order turned into its delivery, a return,
// a transfer, switching documents and the delivery address label.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QLineEdit>
#include <QScreen>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ui/uMessDlg.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "ui/uVclUtils.h"
#include "funds/uFnAccount.h"
#include "funds/uPurPay.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "platform/ToggleSwitch.h"
#include "platform/uReportChooser.h"
#include "reports/uPreview.h"
#include "reports/uPrintDB.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uIMEIGrid.h"
#include "stock/uInvEditC.h"
#include "stock/uLogstAddr.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurChelInput.h"
#include "stock/uPurChelSel.h"
#include "stock/uPurGrid.h"
#include "stock/uPurSNInput.h"
#include "stock/uPurSNSel.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/DialogDriver.h"
#include "support/Gate.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uFrameParentClient.h"
#include "ui/uGridEdit.h"
#include "ui/uInvMenuLast.h"
#include "ui/uSelectInv.h"
#include "ui/uGridStrc.h"
#include "ui/uListView.h"
#include "ui/uSelectDataTip.h"

namespace {

void SetItems(int type, const char* items) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) + " SET re_Items = '" + items + "' WHERE re_ID = " +
                    std::to_string(type));
}

using namespace savefx;

// The local router as it is, but a request of the operation zFun (naming the
// document zID in its data, when one is given) first tells zArrived and
// waits at zGo: a save or read held half-way on its task thread.
TDataPostEx::TLocalRunner HoldAt(const std::string& zFun, const std::string& zID, std::shared_ptr<TGate> zArrived,
                                 std::shared_ptr<TGate> zGo) {
  return [=](const std::string& req, std::string& ans) {
    const ISuperObject r = ISuperObject::Parse(req);
    if (r.S("Fun") == zFun && (zID.empty() || r.O("Data").S("ID") == zID)) {
      zArrived->Done();
      zGo->Wait();
    }
    TLocalDB().LocalData(req, ans);
  };
}

// The text of a PDF as pdftotext reads it, in its layout.
std::string PdfText(const QString& zFile) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), zFile, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return "(pdftotext did not finish)";
  return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

std::vector<std::string> SplitLines(const std::string& zText) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= zText.size()) {
    const size_t nl = zText.find('\n', from);
    out.push_back(zText.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  return out;
}


class PurEditTest : public SaveFixture {
 protected:
  TRecNo catalog;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    // the test user is staff of the signed-on branch (the handler list)
    editorpage::StaffOfBranch(kUser, logon.A_ID());
    SetItems(103,
             R"({"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"输入供应商名称","IsDate":true,)"
             R"("DateC":"进货日期","IsDepot":true,"DepotC":"进货仓库","IsPay":true,"IsPayBox":true,"PayP":"付"})");
    SetItems(298, R"({"IsDate":true,"DateC":"调拨日期","IsDepot":true,"DepotC":"调出仓库","IsDepotT":true,)"
                  R"("DepotTC":"调入仓库"})");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    InstallPreviewHook();  // the print entry, as the program installs it
  }
  void TearDown() override {
    delete page;
    RemovePreviewHook();
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }
  // A tool button of the page clicked.
  void Click(const char* name) {
    QObject btn;
    btn.setObjectName(QString::fromLatin1(name));
    page->PIF()->OnToolBtnClick(&btn);
    stockpage::WaitPage(page);
  }

  void Open(int type) {
    page = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->resize(1280, 720);
    page->Init(NewJson(("TypeID:" + std::to_string(type)).c_str()));
    page->show();
    QCoreApplication::processEvents();
  }
  // Types into a grid cell and leaves it.
  void TypeCell(int col, int row, const QString& text) {
    hsp::DataGrid* g = page->ASG_Data;
    ASSERT_TRUE(g->SetCurrent(col, row));
    ASSERT_TRUE(g->EditCell(col, row));
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    g->EndEdit();
  }

  TFrPurEdit* page = nullptr;
};

TEST_F(PurEditTest, APurchaseIsLaidOutFromItsTypeAndFilledUnedited) {
  Open(103);
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 新 增"))) << page->lbl_Caption->text().toStdString();
  EXPECT_EQ(page->edt_Cust->Caption(), QStringLiteral("供应商"));
  EXPECT_EQ(page->edt_Order->Caption(), QStringLiteral("进货日期"));
  EXPECT_EQ(page->cbb_Depot->Caption(), QStringLiteral("进货仓库"));
  EXPECT_TRUE(page->edt_Cust->isVisible());
  EXPECT_FALSE(page->cbb_DepotTo->isVisible());
  EXPECT_FALSE(page->edt_Arrival->isVisible());
  EXPECT_TRUE(page->spnl_BttInput->isVisible()) << "the payment inputs of a type with a payment box";
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(page->lbl_Help->text().contains(QStringLiteral("按键盘“+”键新增一行")));
  EXPECT_EQ(page->lbl_Code->text().left(3), QStringLiteral("单号："));
  GrabPng(page, "sg", "puredit_new.png");
}

// Every kind of user change marks the page edited; filling never does.
TEST_F(PurEditTest, EveryUserChangeMarksThePageEdited) {
  Open(103);
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  struct TCase {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"the note", [&] { QTest::keyClicks(page->edt_Node, "ab"); }},
      {"the arrival or order date", [&] { QTest::keyClicks(page->edt_Order, "1"); }},
      {"a line deleted", [&] {
         TMsgAnswers yes;
         page->GridE()->DeleteGridRow(page->GridE()->GridStrc()->GetColTypeIndex(tctRemove), r);
       }},
      {"a quantity typed", [&] {
         ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
         page->SetIsEdit(false);
         TypeCell(grid->ColOf("sre_Num"), r, "3");
       }},
      {"a line added", [&] { page->GridE()->AddGridRow(); }},
  };
  for (const TCase& c : cases) {
    page->FillFormData();
    ASSERT_FALSE(page->IsEdit()) << "filled before: " << c.what;
    c.change();
    EXPECT_TRUE(page->IsEdit()) << c.what;
  }
}

TEST_F(PurEditTest, UnsavedLinesAreKeptWhenTheUserDeclinesTheSwitch) {
  Open(103);
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
  TypeCell(grid->ColOf("sre_Num"), r, "3");
  ASSERT_TRUE(page->IsEdit());
  {
    TMsgAnswers no({false});
    page->PIF()->SwitchInv(Id('9', 1));
    ASSERT_EQ(no.Count(), 1);
    EXPECT_EQ(no.Texts()[0], "确定要放弃修改，切换到其它单据吗？");
  }
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  EXPECT_DOUBLE_EQ(TJons::DV(page->PIC()->SreObj()->Items(0), "sre_Num"), 3);
  EXPECT_TRUE(page->IsEdit());
  {
    TMsgAnswers no({false});
    page->PIF()->NewClick();
    ASSERT_EQ(no.Count(), 1);
    EXPECT_EQ(no.Texts()[0], "确定放弃修改，新建空白单据吗？");
  }
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  // the same document again does nothing, not even the question
  TMsgAnswers none;
  page->PIF()->SwitchInv(page->PIC()->SrObj()->AID());
  EXPECT_EQ(none.Count(), 0);
}

TEST_F(PurEditTest, APurchaseTypedAndSavedThroughThePage) {
  Open(103);
  TipLog tips;
  // the supplier as the look-up hands a chosen row back
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", kSupp);
  row.SetS("Name", "李四");
  row.SetS("Col_1", "李四");
  ASSERT_NE(page->PIF()->CustTip(), nullptr);
  page->PIF()->CustTip()->CustTip(row);
  TInvSR* sr = page->PIC()->SrObj();
  EXPECT_EQ(sr->CustID(), kSupp);
  EXPECT_TRUE(page->IsEdit());
  // a commodity, quantity 3 at 0.125
  TPurGrid* grid = page->PIF()->PurGrid();
  const int r = page->ASG_Data->FirstDataRow();
  ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
  TypeCell(grid->ColOf("sre_Num"), r, "3");
  TypeCell(grid->ColOf("sre_Price"), r, "0.125");
  EXPECT_EQ(page->ASG_Data->Cells(grid->ColOf("sre_Amount"), r).toStdString(), "0.38");
  EXPECT_DOUBLE_EQ(page->PIC()->SreObj()->Sum(), 0.375);
  page->PIF()->GuyBox()->SetID(kUser);
  sr->SetDepotID(kDepotA);
  sr->SetDepotNM("主仓");
  // a day of the open period (the book's period is not today's month)
  page->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
  Click("T_Save");
  ASSERT_FALSE(sr->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_FALSE(page->IsEdit());
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑")));
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(sr->AID()) + " AND State = 1"), 1);
  GrabPng(page, "sg", "puredit_saved.png");
}

// 保存 sends the document on a task: while the request is held at the local
// router the page is under its overlay and takes no input (keys, a second
// 保存, closing), nothing is taken in yet; let through, the answer lands on
// the page once. A page freed while its save runs (the program ending) waits
// for it: the document is stored, and nothing is shown of it afterwards.
TEST_F(PurEditTest, TheSaveRunsOnATaskWhileThePageTakesNoInput) {
  for (const bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "page freed during the save" : "save lands on the page");
    Open(103);
    TInvSR* sr = page->PIC()->SrObj();
    ISuperObject row = ISuperObject::Object();
    row.SetS("ID", kSupp);
    row.SetS("Name", "李四");
    row.SetS("Col_1", "李四");
    page->PIF()->CustTip()->CustTip(row);
    TPurGrid* grid = page->PIF()->PurGrid();
    const int r = page->ASG_Data->FirstDataRow();
    ASSERT_TRUE(grid->SetCmmdt(r, kCm1));
    TypeCell(grid->ColOf("sre_Num"), r, "2");
    page->PIF()->GuyBox()->SetID(kUser);
    sr->SetDepotID(kDepotA);
    sr->SetDepotNM("主仓");
    page->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
    page->edt_Node->setText(QStringLiteral("备注"));
    const int before = Count(diSR, "State = 1");

    auto arrived = TGate::Make();
    auto go = TGate::Make();
    auto saves = std::make_shared<std::atomic<int>>(0);
    const TDataPostEx::TLocalRunner held = HoldAt("ExSave", "", arrived, go);
    DataPostEx.SetLocalRunner([held, saves](const std::string& req, std::string& ans) {
      if (ISuperObject::Parse(req).S("Fun") == "ExSave") ++*saves;
      held(req, ans);
    });
    TipLog tips;
    QObject save;
    save.setObjectName(QStringLiteral("T_Save"));
    page->PIF()->OnToolBtnClick(&save);
    ASSERT_TRUE(arrived->WaitDone());
    EXPECT_TRUE(page->Saving());
    EXPECT_TRUE(page->IsWaitOpen());
    EXPECT_TRUE(sr->AID().empty()) << "nothing taken in while the request runs";
    QTest::keyClicks(page->edt_Node, "x");
    EXPECT_EQ(page->edt_Node->text(), QStringLiteral("备注")) << "keys do not reach the page";
    page->PIF()->OnToolBtnClick(&save);
    bool close = true;
    page->ClosePage(close);
    EXPECT_FALSE(close);
    QCoreApplication::processEvents();
    if (freed) {
      std::thread opener([go] { go->Open(); });
      delete page;
      page = nullptr;
      opener.join();
      QCoreApplication::processEvents();
      EXPECT_EQ(Count(diSR, "State = 1"), before + 1) << "the save is kept";
      EXPECT_EQ(std::count(tips.tips.begin(), tips.tips.end(), std::string(cMsgSaved)), 0)
          << "the answer of a page gone is dropped";
    } else {
      go->Open();
      stockpage::WaitPage(page);
      EXPECT_FALSE(page->IsWaitOpen());
      ASSERT_FALSE(sr->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
      EXPECT_FALSE(page->IsEdit());
      EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 编 辑")));
      EXPECT_EQ(Count(diSR, "State = 1"), before + 1);
      EXPECT_EQ(std::count(tips.tips.begin(), tips.tips.end(), std::string(cMsgSaved)), 1);
      EXPECT_EQ(std::count(tips.tips.begin(), tips.tips.end(), std::string(cMsgSaveRunning)), 1);
      delete page;
      page = nullptr;
    }
    EXPECT_EQ(saves->load(), 1) << "the second 保存 sent nothing";
    DataPostEx.SetLocalRunner(nullptr);
  }
}

TEST_F(PurEditTest, ATransferWithTheSameDepotOnBothSidesIsRefused) {
  Open(298);
  EXPECT_TRUE(page->cbb_DepotTo->isVisible());
  EXPECT_EQ(page->cbb_DepotTo->Caption(), QStringLiteral("调入仓库"));
  EXPECT_FALSE(page->spnl_BttInput->isVisible());
  TInvSR* sr = page->PIC()->SrObj();
  sr->SetSrDate(OpenFrom());
  sr->SetGuyID(kUser);
  sr->SetDepotID(kDepotA);
  sr->SetDepotToID(kDepotA);
  std::string mess;
  EXPECT_FALSE(page->PIF()->CheckSave(mess));
  EXPECT_EQ(mess, "调出仓库与调入仓库，不能选择同一仓库！");
  sr->SetDepotToID(kDepotB);
  mess.clear();
  EXPECT_FALSE(page->PIF()->CheckSave(mess));
  EXPECT_NE(mess.find("请录入有效的商品信息！"), std::string::npos) << mess;
  GrabPng(page, "sg", "puredit_transfer.png");
}

}  // namespace

// ---- whole documents through the page, as the user works ---------------------

namespace {

const QString kWho = QStringLiteral("st-e2e");
const std::string kCmBatch = Id('C', 7), kCmSN = Id('C', 8), kWalkIn = Id('A', 7);
const std::string kAddr1 = Id('9', 71), kAddr2 = Id('9', 72), kLogst = Id('7', 71);

// Typing a money input as the user does (replacing its text).
void Retype(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClicks(e, text);
}

using editorpage::Tool;
using stockpage::Parm;

class PurEditFlow : public PurEditTest {
 protected:
  // Two purchases of today from the supplier (Id('6', 1) and Id('6', 2)),
  // one line each: 1 and 2 pieces for 10 and 20.
  void TwoPurchases() {
    for (int i : {1, 2}) {
      TLine l;
      l.ID = Id('E', 90 + i);
      l.Num = i;
      l.Amount = 10 * i;
      ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('6', i), Day(0), kSupp, {l}))));
    }
  }

  // Message boxes answered in turn (yes once the answers are used up) and
  // their texts kept; every other dialog goes to Drive.
  struct TDialogs {
    std::vector<bool> Answers;
    std::vector<std::string> Mess;
    std::vector<std::string> Shown;
    std::function<int(QDialog*)> Drive;
    bool ShowFirst = true;  // shown before Drive gets it (false: Drive shows it)
    size_t Next = 0;
    TModalDriver Driver{[this](QDialog* d) {
      if (auto* box = qobject_cast<TFMessDlg*>(d)) {
        Mess.push_back(box->lbl_Mess->text().toStdString());
        const bool yes = Next < Answers.size() ? Answers[Next] : true;
        ++Next;
        ShowForDriving(box);
        QTest::mouseClick(yes || box->SBtn_Cancel->isHidden() ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
        return box->result();
      }
      Shown.push_back(d->objectName().toStdString());
      if (ShowFirst) ShowForDriving(d);
      const int r = Drive ? Drive(d) : 2;
      d->hide();
      return r;
    }};
  };

  void SetUp() override {
    PurEditTest::SetUp();
    SetItems(103, R"({"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"输入供应商名称","IsDate":true,)"
                  R"("DateC":"进货日期","IsDepot":true,"DepotC":"进货仓库","IsPay":true,"IsPayBox":true,"PayP":"付",)"
                  R"("IsIMEI":true})");
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    Put(diCmmdt, R"({"c_ID":")" + kCmBatch + R"(","c_Name":"奶粉","c_Spec":"900g","c_UnitBase":"罐","c_IsMain":1,"c_FineID":1})");
    Put(diCmmdt, R"({"c_ID":")" + kCmSN + R"(","c_Name":"手机","c_Spec":"X1","c_UnitBase":"台","c_IsMain":1,"c_FineID":2})");
    Put(diCust, R"({"cn_ID":")" + kWalkIn + R"(","cn_Name":"零售客户","cn_Abbr":"LSKH","cn_IsCust":1,"cn_System":1})");
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCust) + " SET cn_Abbr = 'LS' WHERE cn_ID = " + TSqlMerge::X(kSupp));
    // the test user signed on, the partners its own
    editorpage::SignOnHandler(book, kUser);
    for (const std::string& id : {kSupp, kCust})
      Put(diCustE, R"({"cne_ID":")" + id + R"(","cne_UserID":")" + kUser + R"("})");
  }
  void TearDown() override {
    TDlg::SetOpenMenuHook(nullptr);
    for (TFrPurEdit* p : more) delete p;
    more.clear();
    Depots = nullptr;
    FnAccount = nullptr;
    PurEditTest::TearDown();
  }

  // A sale of 4 of kCm1 for 48 to the customer, from a stock of 10 at 50,
  // stored through the route (its line without a unit list); its id, empty
  // when it was refused; its code into zCode.
  std::string StoredSale(std::string* zCode = nullptr) {
    Stock(10, 50);
    TLine l;
    l.ID = Id('E', 90);
    l.Num = 4;
    l.Amount = 48;
    const std::string sale = Id('6', 1);
    ISuperObject d = Doc(203, sale, Day(0), kCust, {l});
    if (zCode) *zCode = d.O("SR").S("sr_Code");
    const ISuperObject ans = Run("ExSave", d);
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    return Ok(ans) ? sale : std::string();
  }
  // A further page made as the page manager makes it, from a parameter
  // object; freed with the fixture.
  TFrPurEdit* MakePage(const ISuperObject& parm) {
    TFrPurEdit* p = stockpage::MakePage(parm);
    if (p) more.push_back(p);
    return p;
  }
  // Depot, handler and a day of the open period, chosen and typed.
  static void Header(TFrPurEdit* p) {
    p->edt_Order->SetDateText(QString::fromStdString(TFun::DateToStrA(OpenFrom())).left(10));
    if (p->cbb_Depot->isEnabled()) Choose(p->cbb_Depot, QStringLiteral("主仓"));
    Choose(p->cbb_Guy, QStringLiteral("测试员"));
  }
  // An order on the page for the partner, 5 of kCm1 at 10, typed and saved
  // audited; its id (empty when the save failed, with the tip in the log).
  static std::string TypedOrder(TFrPurEdit* p, const std::string& partner) {
    p->PIF()->CustTip()->Init(partner);
    const int r = AddCmmdt(p, kCm1);
    Cell(p, "sre_Num", r, "5");
    Cell(p, "sre_Price", r, "10");
    Header(p);
    Tool(p, "T_SaveAdu");
    return p->PIC()->SrObj()->AID();
  }
  // Types into a cell of a page's grid and leaves it.
  static void Cell(TFrPurEdit* p, const std::string& field, int row, const QString& text) {
    editorpage::Cell(p, field, row, text);
  }
  // A click on the "..." button of a tracked row.
  static void TrackBtn(TFrPurEdit* p, int row) {
    hsp::DataGrid* g = p->ASG_Data;
    const QRect b = g->InnerButtonRect(p->PIF()->PurGrid()->ColOf("sre_Num"), row);
    ASSERT_FALSE(b.isEmpty()) << "row " << row << " has no button";
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, b.center());
  }
  // A new line with the commodity, as the picker fills it.
  static int AddCmmdt(TFrPurEdit* p, const std::string& cm) { return editorpage::AddCmmdt(p, cm); }
  // A receipt of zNum of kCm1 into the main depot, posted.
  void Stock(double zNum, double zAmount) {
    TLine l;
    l.Num = zNum;
    l.Amount = zAmount;
    l.ID = Id('E', ++docs);
    ISuperObject d = Doc(103, Id('5', docs), Day(0), kSupp, {l});
    d.SetI(reqkey::IsAudit, 1);
    ASSERT_TRUE(Ok(Run("ExSave", d)));
  }
  static double StockOf(const std::string& cm, const std::string& sn = "") {
    std::string sql = "SELECT TOTAL(Num) AS N FROM " + TSqlMerge::T(diInvSnEnd_V) + " WHERE CmID = " + TSqlMerge::X(cm);
    if (!sn.empty()) sql += " AND SN = '" + sn + "'";
    return SQLiteDB->GetValueD(sql, "N");
  }
  static std::string Str(const QString& s) { return s.toStdString(); }
  // The document number is readable: no tool button covers it.
  static bool CodeClear(TFrPurEdit* p) {
    const QRect code = p->lbl_Code->geometry();
    for (QAbstractButton* b : p->spnl_TopTool->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(p->spnl_TopTool) &&
          QRect(b->mapTo(p->spnl_TopTool, QPoint(0, 0)), b->size()).intersects(code))
        return false;
    return code.right() <= p->spnl_TopTool->width();
  }

  TFnAccount accounts;
  TDepots depots;
  std::vector<TFrPurEdit*> more;
  int docs = 0;
};

// A purchase from the supplier's initials to the audited, read-only page and
// its preview: quantity 3 at 0.125 shows 0.38 and counts 0.375.
TEST_F(PurEditFlow, APurchaseTypedSavedAuditedAndPreviewed) {
  AuditByHand(true);
  Open(103);
  TipLog tips;
  page->edt_Cust->setFocus();
  QTest::keyClicks(page->edt_Cust, "ls");
  TFSelectDataTip* list = FSelectDataTip();
  ASSERT_TRUE(list && list->isVisible());
  ASSERT_EQ(list->lv_Data->topLevelItemCount(), 1) << "the supplier's initials, not the customer's";
  QTest::keyClick(page->edt_Cust, Qt::Key_Return);
  TInvSR* sr = page->PIC()->SrObj();
  EXPECT_EQ(sr->CustID(), kSupp);
  EXPECT_EQ(Str(page->edt_Cust->text()), "李四");

  // the commodity typed into the grid and taken from the type-ahead
  TPurGrid* grid = page->PIF()->PurGrid();
  hsp::DataGrid* g = page->ASG_Data;
  const int r = g->FirstDataRow();
  ASSERT_TRUE(g->SetCurrent(grid->ColOf("sre_CmNM"), r));
  ASSERT_TRUE(g->EditCell(grid->ColOf("sre_CmNM"), r));
  auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
  ASSERT_NE(e, nullptr);
  e->setFocus();
  QKeyEvent ime(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("螺"));
  QApplication::sendEvent(e, &ime);
  ASSERT_TRUE(list->isVisible());
  ASSERT_GT(list->lv_Data->topLevelItemCount(), 1);
  // Down in the cell moves the list's choice, Enter takes it
  for (int i = 0; i < list->lv_Data->topLevelItemCount() && list->ChosenRow().S("ID") != kCm2; ++i)
    QTest::keyClick(e, Qt::Key_Down);
  ASSERT_EQ(list->ChosenRow().S("ID"), kCm2);
  GrabPng(page, kWho, "purchase_typeahead.png");
  GrabPng(list, kWho, "purchase_typeahead_list.png");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm2);
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmNM"), "螺母") << "the name, not the typed text";
  Cell(page, "sre_Num", r, "3");
  Cell(page, "sre_Price", r, "0.125");
  EXPECT_EQ(Str(g->Cells(grid->ColOf("sre_Amount"), r)), "0.38");
  EXPECT_DOUBLE_EQ(page->PIC()->SreObj()->Sum(), 0.375);
  TPurPay* pay = page->PIF()->PurPay();
  EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 0.375);

  Header(page);
  Choose(pay->cbb_FnAcc, QStringLiteral("现金"));
  Retype(pay->edt_PayThis, "0.3");
  GrabPng(page, kWho, "purchase_typed.png");
  Tool(page, "T_SaveAdu");
  ASSERT_FALSE(sr->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_NE(std::find(tips.tips.begin(), tips.tips.end(), "单据保存完成..."), tips.tips.end());
  EXPECT_EQ(page->Seal(), tslAudit) << "the audited stamp";
  EXPECT_TRUE(page->lbl_Caption->text().endsWith(QStringLiteral(" — 只 读"))) << Str(page->lbl_Caption->text());
  EXPECT_FALSE(page->spnl_TopInput->isEnabled());
  EXPECT_FALSE(page->spnl_BttInput->isEnabled());
  EXPECT_FALSE(g->MayEdit(grid->ColOf("sre_Num"), r));
  // the read-only document shows its one line and no empty line to type into
  EXPECT_EQ(g->DataRowCount(), 1);
  EXPECT_EQ(page->PIC()->SreObj()->AList().Length(), 1u);
  const std::string id = sr->AID();
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing AS A FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = " + TSqlMerge::X(id), "A"), 1);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(sre_Amount) AS M FROM " + TSqlMerge::T(diSRE) + " WHERE sre_SRID = " +
                                      TSqlMerge::X(id) + " AND State = 1", "M"),
              0.375, 1e-9);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(fne_Money) AS M FROM " + TSqlMerge::T(diFnE) +
                                      " WHERE fne_SbjCode = 1301 AND State = 1", "M"),
              0.3, 1e-9);
  EXPECT_TRUE(CodeClear(page)) << "a long tool bar";
  // the tool bar follows the audited document: saving is off, un-auditing,
  // printing and the log are on
  auto enabled = [&](const char* name) {
    auto* b = page->spnl_TopTool->findChild<QAbstractButton*>(QString::fromLatin1(name));
    return b && b->isEnabled();
  };
  for (const char* off : {"T_Save", "T_SaveNew", "T_SaveAdu", "T_Input"}) EXPECT_FALSE(enabled(off)) << off;
  for (const char* on : {"T_SaveUnAdu", "T_Print", "T_Preview", "T_Log"}) EXPECT_TRUE(enabled(on)) << on;
  GrabPng(page, kWho, "purchase_audited.png");

  // the preview reaches the print entry with what the page shows
  TDialogs dialogs;
  struct {
    std::string FTitle;
    int FTypeID = 0;
    ISuperObject FPrintPam, FPrintFooter, FPrintData;
  } input;
  dialogs.Drive = [&](QDialog* d) {
    auto* p = qobject_cast<TFPreview*>(d);
    if (!p) return 2;
    input.FTitle = p->PRF->FTitle;
    input.FTypeID = p->PRF->FTypeID;
    input.FPrintPam = p->PRF->FPrintPam;
    input.FPrintFooter = p->PRF->FPrintFooter;
    input.FPrintData = p->PRF->FPrintData;
    ShowForDriving(p);
    GrabPng(p, kWho, "purchase_preview.png");
    return 2;
  };
  dialogs.ShowFirst = false;
  Tool(page, "T_Preview");
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(input.FTypeID, 103);
  EXPECT_EQ(input.FTitle, page->PIC()->Name()) << "audited: no mark";
  // the header: field -> caption, value, shown
  std::map<std::string, std::string> head;
  for (const ISuperObject& p : input.FPrintPam)
    head[p.S("Field")] = p.S("Caption") + "=" + p.S("Value") + (p.B("IsShow") ? "" : " (hidden)");
  EXPECT_EQ(head["sr_Code"], "单号=" + sr->Code());
  EXPECT_EQ(head["sr_CustNM"], "供应商=李四");
  EXPECT_EQ(head["sr_DepotNM"], "进货仓库=主仓");
  EXPECT_EQ(head["sr_GuyNM"], "经手人=测试员");
  EXPECT_EQ(head["sr_ArDate"].substr(head["sr_ArDate"].size() - 9), " (hidden)") << "no arrival input";
  EXPECT_EQ(head["sr_DepotTel"], "仓库电话=0571-1 (hidden)");
  ASSERT_EQ(input.FPrintData.Length(), 1u);
  EXPECT_EQ(input.FPrintData.At(0).S("sre_CmNM"), "螺母");
  EXPECT_NEAR(input.FPrintData.At(0).D("sre_Amount"), 0.375, 1e-9);
  EXPECT_TRUE(input.FPrintFooter.IsArray()) << "a type with a payment box prints its footer";
}

// Tracked goods received through the page (a batch typed in, serials
// generated) and sold by picking them: the batch pick in two steps, the
// serial pick, rows 1.5 × high with their second line, the header depot
// frozen once a tracked line is there.
TEST_F(PurEditFlow, TrackedGoodsReceivedByInputAndSoldByPicking) {
  TipLog tips;
  Open(103);
  page->PIF()->CustTip()->Init(kSupp);
  Header(page);
  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    if (auto* in = qobject_cast<TFPurChelInput*>(d)) {
      in->edt_Num->setText("10");
      QTest::keyClicks(in->edt_SN, "B1");
      QTest::mouseClick(in->btn_Ok, Qt::LeftButton);
      return in->result();
    }
    if (auto* sn = qobject_cast<TFPurSNInput*>(d)) {
      QTest::keyClicks(sn->edt_Start, "A0099");
      sn->edt_Count->setValue(3);
      QTest::mouseClick(sn->btn_Insert, Qt::LeftButton);
      GrabPng(sn, kWho, "receipt_serial_input.png");
      QTest::mouseClick(sn->btn_Ok, Qt::LeftButton);
      return sn->result();
    }
    return 2;
  };
  const int rb = AddCmmdt(page, kCmBatch);
  TrackBtn(page, rb);
  const int rs = AddCmmdt(page, kCmSN);
  EXPECT_FALSE(page->cbb_Depot->isEnabled()) << "the depot of tracked lines";
  TrackBtn(page, rs);
  ASSERT_EQ(dialogs.Shown, (std::vector<std::string>{"FPurChelInput", "FPurSNInput"}));
  std::vector<std::string> sns;
  for (const ISuperObject& l : page->PIC()->SreObj()->AList()) sns.push_back(TJons::S(l, "sre_IMEI"));
  EXPECT_EQ(sns, (std::vector<std::string>{"B1", "A0099", "A0100", "A0101"}));
  GrabPng(page, kWho, "receipt_tracked.png");
  Tool(page, "T_Save");
  ASSERT_FALSE(page->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_DOUBLE_EQ(StockOf(kCmBatch, "B1"), 10);
  EXPECT_DOUBLE_EQ(StockOf(kCmSN), 3);

  // the sale picks them
  TFrPurEdit* sale = MakePage(Parm(203, "", otNode));
  ASSERT_NE(sale, nullptr);
  sale->PIF()->CustTip()->Init(kCust);
  Header(sale);
  dialogs.Shown.clear();
  dialogs.Drive = [&](QDialog* d) {
    if (auto* sel = qobject_cast<TFPurChelSel*>(d)) {
      QCoreApplication::processEvents();
      EXPECT_FALSE(sel->cbb_Depot->isEnabled()) << "the header's depot";
      EXPECT_EQ(sel->grd_Shel->DataRowCount(), 1);
      const QRect c = sel->grd_Shel->ViewCellRect(1, 1);
      QTest::mouseClick(sel->grd_Shel->viewport(), Qt::LeftButton, {}, c.center());
      EXPECT_EQ(sel->stk_Steps->currentWidget(), sel->pnl_Num) << "the second step";
      EXPECT_EQ(sel->cbb_Depot->currentText(), QStringLiteral("主仓"));
      sel->edt_Num->setText("4");
      GrabPng(sel, kWho, "sale_batch_pick.png");
      QTest::mouseClick(sel->btn_NumOk, Qt::LeftButton);
      return sel->result();
    }
    if (auto* pick = qobject_cast<TFPurSNSel*>(d)) {
      QCoreApplication::processEvents();
      EXPECT_EQ(pick->lst_SN->All(), (std::vector<std::string>{"A0099", "A0100", "A0101"}));
      pick->lst_SN->SetChecked("A0099", true);
      pick->lst_SN->SetChecked("A0101", true);
      QTest::mouseClick(pick->btn_Ok, Qt::LeftButton);
      return pick->result();
    }
    return 2;
  };
  const int sb = AddCmmdt(sale, kCmBatch);
  {
    // the pick cancelled from the current quantity cell: the cell stays closed
    auto drive = dialogs.Drive;
    dialogs.Drive = [](QDialog*) { return 2; };
    ASSERT_TRUE(sale->ASG_Data->SetCurrent(sale->PIF()->PurGrid()->ColOf("sre_Num"), sb));
    sale->SetIsEdit(false);
    TrackBtn(sale, sb);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_FALSE(sale->ASG_Data->IsEditing());
    EXPECT_FALSE(sale->IsEdit()) << "nothing changed";
    dialogs.Drive = drive;
    dialogs.Shown.clear();
  }
  TrackBtn(sale, sb);
  const int ss = AddCmmdt(sale, kCmSN);
  TrackBtn(sale, ss);
  ASSERT_EQ(dialogs.Shown, (std::vector<std::string>{"FPurChelSel", "FPurSNSel"}));
  hsp::DataGrid* g = sale->ASG_Data;
  const int tall = static_cast<int>(std::lround(g->DefaultRowHeight() * 1.5));
  ASSERT_EQ(g->DataRowCount(), 3);
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) EXPECT_EQ(g->RowHeights(r), tall) << r;
  EXPECT_EQ(IMEISecondLine(sale->PIC()->SreObj()->Items(0)), "SN:B1");
  EXPECT_EQ(IMEISecondLine(sale->PIC()->SreObj()->Items(2)), "SN:A0101");
  EXPECT_FALSE(sale->cbb_Depot->isEnabled());
  EXPECT_DOUBLE_EQ(TJons::DV(sale->PIC()->SreObj()->Items(0), "sre_Num"), 4);
  GrabPng(sale, kWho, "sale_tracked.png");
  Tool(sale, "T_Save");
  ASSERT_FALSE(sale->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  EXPECT_DOUBLE_EQ(StockOf(kCmBatch, "B1"), 6);
  EXPECT_DOUBLE_EQ(StockOf(kCmSN), 1);
  EXPECT_DOUBLE_EQ(StockOf(kCmSN, "A0100"), 1);
}

// The walk-in customer pays in full: less is refused naming the customer,
// more asks first naming the excess, the payable itself saves. The panel's
// pay-now caption is red, blue and plain in turn.
TEST_F(PurEditFlow, AWalkInSaleIsPaidInFull) {
  Stock(10, 50);
  Open(203);
  page->edt_Cust->setFocus();
  QTest::keyClicks(page->edt_Cust, "lskh");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  QTest::keyClick(page->edt_Cust, Qt::Key_Return);
  ASSERT_EQ(page->PIC()->SrObj()->CustID(), kWalkIn);
  const int r = AddCmmdt(page, kCm1);
  Cell(page, "sre_Num", r, "1");
  Cell(page, "sre_Price", r, "100");
  Header(page);
  TPurPay* pay = page->PIF()->PurPay();
  EXPECT_DOUBLE_EQ(pay->edt_PayThis->Value(), 100) << "a walk-in sale is paid in full";
  Choose(pay->cbb_FnAcc, QStringLiteral("现金"));
  struct TCase {
    const char* pay;
    const char* png;
    bool saved;
    std::vector<std::string> tips, asked;
  } cases[] = {
      {"99.99", "walkin_pay_red.png", false, {"零售客户不能挂账，如需挂账请指定具体的客户!"}, {}},
      {"120", "walkin_pay_blue.png", false, {}, {"本次收款，超出20元\n\r多出部分，将被计入额外收入\n\r继续保存吗？"}},
      {"100.00", "walkin_pay_plain.png", true, {"单据保存完成..."}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.pay);
    Retype(pay->edt_PayThis, QString::fromLatin1(c.pay));
    GrabPng(page->spnl_BttInput, kWho, QString::fromLatin1(c.png));
    TipLog tips;
    TDialogs dialogs;
    dialogs.Answers = {false};
    Tool(page, "T_Save");
    EXPECT_EQ(!page->PIC()->SrObj()->AID().empty(), c.saved);
    EXPECT_EQ(tips.tips, c.tips);
    EXPECT_EQ(dialogs.Mess, c.asked);
  }
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(fne_Money) AS M FROM " + TSqlMerge::T(diFnE) +
                                      " WHERE fne_SbjCode = 2301 AND State = 1", "M"),
              100, 1e-9);
}

// The arrears beside the remark follow a save: the partner is read again, so
// a sale on credit to a partner who owed nothing shows what it now owes.
TEST_F(PurEditFlow, TheArrearsAreReadAgainAfterASave) {
  Stock(10, 50);
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCust) + " SET cn_Abbr = 'ZS' WHERE cn_ID = " + TSqlMerge::X(kCust));
  Open(203);
  page->edt_Cust->setFocus();
  QTest::keyClicks(page->edt_Cust, "zs");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  QTest::keyClick(page->edt_Cust, Qt::Key_Return);
  ASSERT_EQ(page->PIC()->SrObj()->CustID(), kCust);
  EXPECT_TRUE(page->lblArrears->isHidden()) << "nothing owed yet";
  const int r = AddCmmdt(page, kCm1);
  Cell(page, "sre_Num", r, "1");
  Cell(page, "sre_Price", r, "30");
  Header(page);
  TPurPay* pay = page->PIF()->PurPay();
  Retype(pay->edt_PayThis, "0");
  TipLog tips;
  TDialogs dialogs;
  Tool(page, "T_Save");
  ASSERT_FALSE(page->PIC()->SrObj()->AID().empty()) << ::testing::PrintToString(tips.tips);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kCust + "'", "cn_FcAR"), 30);
  EXPECT_FALSE(page->lblArrears->isHidden());
  EXPECT_EQ(page->lblArrears->text(), QStringLiteral("累计欠款：30.00元"));
  GrabPng(page->spnl_BttInput, kWho, "sale_arrears_after_save.png");
}

// A sale order audited and turned into its delivery on a page of its own;
// once delivered in full a second conversion is refused and opens nothing.
TEST_F(PurEditFlow, AnOrderConvertsOnceIntoItsDelivery) {
  AuditByHand(true);
  Stock(20, 100);
  Open(201);
  TipLog tips;
  const std::string order = TypedOrder(page, kCust);
  ASSERT_FALSE(order.empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());

  TFrPurEdit* delivery = nullptr;
  int opened = 0;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
    ++opened;
    delivery = MakePage(Parm(id, crrn, ot, data));
    return delivery != nullptr;
  });
  Tool(page, "T_Exp");
  ASSERT_EQ(opened, 1);
  ASSERT_NE(delivery, nullptr);
  EXPECT_EQ(delivery->PIC()->TypeID(), 202);
  EXPECT_EQ(delivery->PIC()->SrObj()->CustID(), kCust);
  EXPECT_FALSE(delivery->edt_Cust->isEnabled());
  EXPECT_FALSE(delivery->cbb_Depot->isEnabled());
  EXPECT_TRUE(delivery->lbl_Code->text().contains(QString::fromStdString("订单号：" + page->PIC()->SrObj()->Code())));
  const int dr = delivery->ASG_Data->FirstDataRow();
  TPurGrid* dg = delivery->PIF()->PurGrid();
  EXPECT_FALSE(delivery->ASG_Data->MayEdit(dg->ColOf("sre_CmNM"), dr)) << "the order's commodity";
  EXPECT_TRUE(delivery->ASG_Data->MayEdit(dg->ColOf("sre_Num"), dr));
  EXPECT_DOUBLE_EQ(TJons::DV(delivery->PIC()->SreObj()->Items(0), "sre_Num"), 5);
  // the stock of the line's depot, unsaved as the delivery is
  EXPECT_EQ(Str(delivery->ASG_Data->Cells(dg->ColOf("sre_Inventory"), dr)), "20个");
  Header(delivery);
  GrabPng(delivery, kWho, "delivery_from_order.png");
  Tool(delivery, "T_SaveAdu");
  ASSERT_FALSE(delivery->PIC()->SrObj()->AID().empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());

  TDialogs dialogs;
  Tool(page, "T_Exp");
  EXPECT_EQ(dialogs.Mess, std::vector<std::string>{"本单已经转换完成！不能重复转换"});
  EXPECT_EQ(opened, 1);
}

// A purchase entered from the menu and one received from an order are one
// kind: both pages are captioned "采购入库", as the menu entry that makes them.
TEST_F(PurEditFlow, APurchaseEnteredOrReceivedFromAnOrderIsCaptionedAsOneKind) {
  AuditByHand(true);
  auto kind = [](TFrPurEdit* p) { return p->lbl_Caption->text().section(QStringLiteral(" — "), 0, 0); };
  Open(103);
  EXPECT_EQ(kind(page), QStringLiteral("采  购  入  库"));
  GrabPng(page, kWho, "purchase_new.png");

  TFrPurEdit* order = MakePage(Parm(101, "", otNode));
  ASSERT_NE(order, nullptr);
  TipLog tips;
  ASSERT_FALSE(TypedOrder(order, kSupp).empty()) << (tips.tips.empty() ? "no tip" : tips.tips.back());
  TFrPurEdit* received = nullptr;
  TDlg::SetOpenMenuHook([&](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
    received = MakePage(Parm(id, crrn, ot, data));
    return received != nullptr;
  });
  Tool(order, "T_Exp");
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->PIC()->TypeID(), 102);
  EXPECT_EQ(kind(received), kind(page));
  GrabPng(received, kWho, "purchase_from_order.png");
}

// The price a picked commodity brings is the last purchase price: from the
// chosen supplier on a purchase request (none yet: 0), from anyone on a
// receipt without a partner (其他入库) and on a cost adjustment.
TEST_F(PurEditFlow, APickedCommodityBringsTheLastPurchasePriceOfItsPartner) {
  const std::string other = Id('A', 31), fresh = Id('A', 32);
  Put(diCust, R"({"cn_ID":")" + fresh + R"(","cn_Name":"新供应商","cn_IsSupp":1,"cn_Abbr":"XGYS"})");
  auto price = [&](const std::string& supp, double cost, const char* when) {
    Put(diPrice, R"({"pc_CmID":")" + kCm1 + R"(","pc_CustID":")" + supp + R"(","pc_Cost":)" +
                     std::to_string(cost) + "}");
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diPrice) + " SET UpdateDate = '" + when +
                      "' WHERE pc_CustID = " + TSqlMerge::X(supp));
  };
  price(kSupp, 5, "2026-01-01 08:00:00");
  price(other, 6, "2026-01-02 08:00:00");  // the newest of all
  struct Case {
    const char* what;
    int type;
    std::string supp;
    double want;
  };
  const Case cases[] = {
      {"其他入库: no partner, the newest of all", 105, "", 6},
      {"成本调整单: no partner, the newest of all", 190, "", 6},
      {"采购申请单 from a supplier bought from", 111, kSupp, 5},
      {"采购申请单 from a supplier never bought from", 111, fresh, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFrPurEdit* p = MakePage(Parm(c.type, "", otNode));
    ASSERT_NE(p, nullptr);
    if (!c.supp.empty()) p->PIF()->CustTip()->Init(c.supp);
    EXPECT_EQ(p->PIC()->SrObj()->CustID(), c.supp);
    const int r = AddCmmdt(p, kCm1);
    EXPECT_DOUBLE_EQ(TJons::DV(p->PIC()->SreObj()->Items(0), "sre_Price"), c.want);
    (void)r;
  }
}

// A transfer typed and saved through the page: the same depot on both
// sides is refused with the two captions, another target depot saves and
// the receiving line follows.
// The page as wide as the main window leaves it with the navigation panel
// open: the whole tool bar stays on the page, 退出 last, each caption whole,
// the buttons one after another and clear of the document number; where the
// page has room the buttons show their pictures.
TEST_F(PurEditFlow, TheToolBarKeepsEveryButtonOnANarrowerPage) {
  AuditByHand(true);  // the most buttons
  Open(103);
  for (int width : {1280, 1060, 1000}) {
    SCOPED_TRACE(width);
    page->resize(width, 720);
    QCoreApplication::processEvents();
    GrabPng(page, "sg", QStringLiteral("puredit_toolbar_%1.png").arg(width));
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : page->spnl_TopTool->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(page) && b->objectName().startsWith(QStringLiteral("T_"))) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    ASSERT_GT(buttons.size(), 10u);
    EXPECT_EQ(buttons.back()->objectName(), QStringLiteral("T_Exit"));
    for (size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(buttons[i]->objectName().toStdString());
      EXPECT_TRUE(Inside(buttons[i], page->spnl_TopTool));
      if (!buttons[i]->text().isEmpty()) {
        EXPECT_TRUE(FitsText(buttons[i], buttons[i]->text(), 8));
      }
      if (i > 0) {
        EXPECT_TRUE(LeftOf(buttons[i - 1], buttons[i]));
      }
    }
    EXPECT_TRUE(CodeClear(page));
  }
}

TEST_F(PurEditFlow, ATransferBetweenTwoDepots) {
  Stock(10, 50);
  Open(299);
  TipLog tips;
  Header(page);
  const int r = AddCmmdt(page, kCm1);
  Cell(page, "sre_Num", r, "2");
  Choose(page->cbb_DepotTo, QStringLiteral("主仓"));
  Tool(page, "T_Save");
  EXPECT_TRUE(page->PIC()->SrObj()->AID().empty());
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "调出仓库与调入仓库，不能选择同一仓库！");
  Choose(page->cbb_DepotTo, QStringLiteral("分仓"));
  GrabPng(page, kWho, "transfer.png");
  Tool(page, "T_Save");
  const std::string id = page->PIC()->SrObj()->AID();
  ASSERT_FALSE(id.empty()) << tips.tips.back();
  EXPECT_EQ(Count(diSRE, "sre_SRID = " + TSqlMerge::X(id) + " AND sre_TypeID = 199 AND sre_DepotID = " +
                             TSqlMerge::X(kDepotB)),
            1);
}

// A stored document opened again shows in 库存 the stock of its depot, the
// figure it showed while it was typed (a purchase of 10 and a sale of 3
// leave 7), and so does its print. The sale prints on the system sale
// template with the commodity's code and the date in the template's 日期 box,
// though a sale captions its date "出库": the PDF is read back by pdftotext.
TEST_F(PurEditFlow, AStoredDocumentShowsAndPrintsItsStockCodeAndDate) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_MCode = 'C0001', c_Code = 'C0001' WHERE c_ID = " +
                    TSqlMerge::X(kCm1));
  Stock(10, 50);
  const std::string purchase = Id('5', docs);
  TLine l;
  l.ID = Id('E', 90);
  l.Num = 3;
  l.Amount = 36;
  ISuperObject d = Doc(202, Id('5', 90), Day(0), kCust, {l});
  d.SetI(reqkey::IsAudit, 1);
  ASSERT_TRUE(Ok(Run("ExSave", d)));
  const std::string sale = Id('5', 90);
  ASSERT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT TOTAL(i_Num - i_Missing) AS N FROM " + TSqlMerge::T(diInv) +
                                           " WHERE i_CmID = " + TSqlMerge::X(kCm1) + " AND i_DepotID = " +
                                           TSqlMerge::X(kDepotA),
                                       "N"),
                   7);

  for (const auto& [type, id] : {std::pair{103, purchase}, std::pair{202, sale}}) {
    SCOPED_TRACE(type);
    TFrPurEdit* p = MakePage(Parm(type, id, otNode));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->PIC()->SrObj()->AID(), id);
    const int col = p->PIF()->PurGrid()->ColOf("sre_Inventory");
    ASSERT_GT(col, 0);
    const int r = p->ASG_Data->FirstDataRow();
    EXPECT_EQ(Str(p->ASG_Data->Cells(col, r)), "7个");
    // money with the book's two places
    TPurGrid* g = p->PIF()->PurGrid();
    EXPECT_EQ(Str(p->ASG_Data->Cells(g->ColOf("sre_Price"), r)), type == 103 ? "5.00" : "12.00");
    EXPECT_EQ(Str(p->ASG_Data->Cells(g->ColOf("sre_Amount"), r)), type == 103 ? "50.00" : "36.00");
    GrabPng(p, kWho, QString::fromStdString("stored_" + std::to_string(type) + "_stock.png"));
  }

  // the company prints its sales on the system template
  RegisterPrintDB();
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe(
      "PrintDBSave", "ExSaveReR", ISuperObject::Parse(R"([{"ur_ID":202,"ur_ReportID":"5A1E0202C0DE4B1C9F2A000000000001"}])"))));
  QTemporaryDir out;
  const std::map<int, std::string> pdfs = {{103, "purchase.pdf"}, {202, "sale.pdf"}};
  std::map<int, std::string> texts;
  for (const auto& [type, id] : {std::pair{103, purchase}, std::pair{202, sale}}) {
    SCOPED_TRACE(type);
    TFrPurEdit* p = MakePage(Parm(type, id, otNode));
    const QString file = out.filePath(QString::fromStdString(pdfs.at(type)));
    hsp::SetReportChooser({[&](QWidget*, const QString&, const QString&) { return file; }, nullptr, nullptr, nullptr});
    TDialogs dialogs;
    dialogs.ShowFirst = false;
    dialogs.Drive = [&](QDialog* dlg) {
      auto* v = qobject_cast<TFPreview*>(dlg);
      if (!v) return 2;
      ShowForDriving(v);
      GrabPng(v, kWho, QString::fromStdString("stored_" + std::to_string(type) + "_preview.png"));
      v->MI_ExportToPdfClick();
      return 2;
    };
    Tool(p, "T_Preview");
    hsp::SetReportChooser({});
    ASSERT_TRUE(QFile::exists(file)) << pdfs.at(type);
    texts[type] = PdfText(file);
  }
  const std::string& pur = texts[103];
  EXPECT_NE(pur.find("7个"), std::string::npos) << pur;
  EXPECT_NE(pur.find("50.00"), std::string::npos) << pur;
  const std::string& slip = texts[202];
  EXPECT_NE(slip.find("C0001"), std::string::npos) << slip;
  EXPECT_NE(slip.find("36.00"), std::string::npos) << slip;
  EXPECT_NE(slip.find("12.00"), std::string::npos) << slip;
  // the date stands in the 日期 box's line
  bool dated = false;
  for (const std::string& line : SplitLines(slip))
    if (line.find("日期：") != std::string::npos && line.find(Day(0)) != std::string::npos) dated = true;
  EXPECT_TRUE(dated) << slip;
}

// Closing the page while the partner box holds a typed text that was never
// picked: the box's leaving runs no handler of the page going away.
TEST_F(PurEditFlow, ClosingWithAnUnpickedPartnerTextIsSafe) {
  Open(103);
  QApplication::setActiveWindow(page);
  page->edt_Cust->setFocus();
  QTest::keyClicks(page->edt_Cust, "zz");
  ASSERT_TRUE(page->edt_Cust->hasFocus());
  delete page;
  page = nullptr;
}

// A return made from a sale: the caption in red, customer, depot and the
// lines' commodities locked, the sale named.
TEST_F(PurEditFlow, AReturnFromASaleIsRedAndLocked) {
  std::string saleCode;
  const std::string sale = StoredSale(&saleCode);
  ASSERT_FALSE(sale.empty());
  TFrPurEdit* back = MakePage(Parm(222, sale, otBack));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsRefund());
  const QImage cap = back->lbl_Caption->grab().toImage();
  EXPECT_TRUE(HasColour(cap, QColor(0xFF, 0, 0), 60)) << "a return's caption is red";
  EXPECT_FALSE(back->edt_Cust->isEnabled());
  EXPECT_FALSE(back->cbb_Depot->isEnabled());
  EXPECT_TRUE(back->lbl_Code->text().contains(QString::fromStdString("被退单号：" + saleCode)));
  TPurGrid* bg = back->PIF()->PurGrid();
  const int r = back->ASG_Data->FirstDataRow();
  EXPECT_EQ(TJons::S(back->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  EXPECT_FALSE(back->ASG_Data->MayEdit(bg->ColOf("sre_CmNM"), r));
  EXPECT_TRUE(back->ASG_Data->MayEdit(bg->ColOf("sre_Num"), r));
  EXPECT_TRUE(CodeClear(back)) << "a long number";
  GrabPng(back, kWho, "return_from_sale.png");
}

// Enter along a line of a return made from a sale goes where it goes on a
// sale: quantity → 单位, which offers the line's unit even where the sale's
// line was stored without its unit list (it used to open empty, the unit
// shown nowhere), → 单价; the unit stays the line's.
TEST_F(PurEditFlow, EnterAlongAReturnsLineGoesAsOnASale) {
  const std::string sale = StoredSale();
  ASSERT_FALSE(sale.empty());
  for (const bool isReturn : {false, true}) {
    SCOPED_TRACE(isReturn ? "return from the sale" : "new sale");
    TFrPurEdit* p = isReturn ? MakePage(Parm(222, sale, otBack)) : MakePage(Parm(203, "", otNode));
    ASSERT_NE(p, nullptr);
    QApplication::setActiveWindow(p);
    hsp::DataGrid* g = p->ASG_Data;
    TPurGrid* pg = p->PIF()->PurGrid();
    const int r = g->FirstDataRow();
    if (!isReturn) ASSERT_TRUE(pg->SetCmmdt(r, kCm1));
    auto enter = [] {
      QWidget* popup = QApplication::activePopupWidget();
      QWidget* to = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
      ASSERT_NE(to, nullptr);
      QTest::keyClick(to, Qt::Key_Return);
      QCoreApplication::processEvents();
    };
    ASSERT_TRUE(g->SetCurrent(pg->ColOf("sre_Num"), r));
    g->setFocus();
    ASSERT_TRUE(g->EditCell(pg->ColOf("sre_Num"), r));
    g->EditorWidget()->setFocus();
    enter();
    ASSERT_EQ(g->Col(), pg->ColOf("sre_Unit"));
    auto* box = qobject_cast<QComboBox*>(g->EditorWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 1);
    EXPECT_EQ(box->currentText(), QStringLiteral("个")) << "the line's unit, shown and offered";
    if (isReturn) GrabPng(p, kWho, "return_enter_unit.png");
    enter();
    EXPECT_EQ(g->Col(), pg->ColOf("sre_Price")) << "on to the price";
    EXPECT_EQ(TJons::S(p->PIC()->SreObj()->Items(0), "sre_Unit"), "个");
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    g->EndEdit();
  }
}

// A stored document opened in the editor is read on a task: the page shows
// at once, blank under its overlay, takes no command, and is filled when the
// read comes back; a document asked for meanwhile is the one shown (the
// older answer dropped), and a page freed while its read runs drops it.
TEST_F(PurEditFlow, AStoredDocumentIsReadOnATaskAndTheNewestReadWins) {
  TwoPurchases();
  if (HasFatalFailure()) return;
  // the read of the first purchase is held at the local router until its gate opens
  const std::shared_ptr<TGate> firstArrived = TGate::Make(), firstGo = TGate::Make();
  DataPostEx.SetLocalRunner(HoldAt("ExReadRow", Id('6', 1), firstArrived, firstGo));
  TipLog tips;
  auto* p = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
  ASSERT_NE(p, nullptr);
  p->resize(1280, 720);
  p->Init(Parm(103, Id('6', 1), otNode));
  p->show();
  ASSERT_TRUE(firstArrived->WaitDone());
  EXPECT_TRUE(p->Reading());
  EXPECT_TRUE(p->IsWaitOpen());
  EXPECT_TRUE(p->PIC()->SrObj()->AID().empty()) << "blank until the read comes back";
  QObject save;
  save.setObjectName(QStringLiteral("T_Save"));
  p->PIF()->OnToolBtnClick(&save);
  EXPECT_TRUE(tips.tips.empty()) << "no command runs while the document is read";
  // the second purchase asked for while the first is still read
  p->ShowPage(Parm(103, Id('6', 2), otNode));
  EXPECT_TRUE(QTest::qWaitFor([&] { return p->PIC()->SrObj()->AID() == Id('6', 2); }, 30000));
  EXPECT_TRUE(p->IsWaitOpen()) << "the overlay stays while a read runs";
  firstGo->Open();
  stockpage::WaitPage(p);
  EXPECT_FALSE(p->IsWaitOpen());
  EXPECT_EQ(p->PIC()->SrObj()->AID(), Id('6', 2)) << "the older answer is dropped";
  EXPECT_DOUBLE_EQ(TJons::DV(p->PIC()->SreObj()->Items(0), "sre_Num"), 2);
  EXPECT_FALSE(p->IsEdit());
  // freed while the first purchase is read again
  const std::shared_ptr<TGate> againArrived = TGate::Make(), againGo = TGate::Make();
  DataPostEx.SetLocalRunner(HoldAt("ExReadRow", Id('6', 1), againArrived, againGo));
  p->ShowPage(Parm(103, Id('6', 1), otNode));
  ASSERT_TRUE(againArrived->WaitDone());
  std::thread opener([againGo] { againGo->Open(); });
  delete p;
  opener.join();
  QCoreApplication::processEvents();
  DataPostEx.SetLocalRunner(nullptr);
}

// "previous" asks before typed changes go, and "no" keeps them; a switch to a
// document that is not there keeps the page as it was, with a tip of its
// own instead of "已切换完成！".
TEST_F(PurEditFlow, SwitchingKeepsTheDocumentShownUnlessDone) {
  // two purchases of today, the second the newer: previous leads to the first
  TwoPurchases();
  if (HasFatalFailure()) return;
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET UpdateDate = '2000-01-01 00:00:00' WHERE sr_ID = " +
                    TSqlMerge::X(Id('6', 1)));
  TFrPurEdit* p = MakePage(Parm(103, Id('6', 2), otNode));
  ASSERT_NE(p, nullptr);
  TipLog tips;
  const int r = p->ASG_Data->FirstDataRow();
  Cell(p, "sre_Num", r, "7");
  ASSERT_TRUE(p->IsEdit());
  ASSERT_TRUE(p->SBtn_IPrv->isEnabled());
  {
    TDialogs dialogs;
    dialogs.Answers = {false};
    QTest::mouseClick(p->SBtn_IPrv, Qt::LeftButton);
    EXPECT_EQ(dialogs.Mess, std::vector<std::string>{"确定要放弃修改，切换到其它单据吗？"});
  }
  EXPECT_EQ(p->PIC()->SrObj()->AID(), Id('6', 2));
  EXPECT_DOUBLE_EQ(TJons::DV(p->PIC()->SreObj()->Items(0), "sre_Num"), 7) << "the typed quantity stays";
  EXPECT_TRUE(p->IsEdit());
  EXPECT_TRUE(tips.tips.empty());

  {
    TDialogs dialogs;  // yes
    QTest::mouseClick(p->SBtn_IPrv, Qt::LeftButton);
    EXPECT_EQ(dialogs.Mess.size(), 1u);
  }
  EXPECT_EQ(p->PIC()->SrObj()->AID(), Id('6', 1));
  EXPECT_EQ(tips.tips, std::vector<std::string>{"已切换完成！"});
  const QString code = p->lbl_Code->text();

  // a document that is not there: the purchase stays, under its own id
  tips.tips.clear();
  p->PIF()->SwitchInv(Id('9', 1));
  EXPECT_EQ(tips.tips, std::vector<std::string>{cMsgInvGone});
  EXPECT_EQ(p->PIC()->SrObj()->AID(), Id('6', 1));
  EXPECT_EQ(p->lbl_Code->text(), code);
  EXPECT_DOUBLE_EQ(TJons::DV(p->PIC()->SreObj()->Items(0), "sre_Num"), 1);
  EXPECT_FALSE(p->IsEdit());
}

// Today's purchases by the navigation buttons: next means newer. On the
// newest, |◀ and ◀ lead back while ▶ and ▶| are off; ◀ goes to the older
// one, ▶ to the newer, |◀ to the oldest and ▶| to the newest. With the page
// at the screen's bottom edge the ≡ list opens above its button, on the
// screen, and a click on a row switches to it.
TEST_F(PurEditFlow, NavigationGoesByTimeAndItsListStaysOnTheScreen) {
  const char* made[] = {"2026-01-01 08:00:00", "2026-01-01 09:00:00", "2026-01-01 10:00:00"};
  for (int i : {1, 2, 3}) {
    TLine l;
    l.ID = Id('E', 80 + i);
    l.Num = i;
    l.Amount = 10 * i;
    ASSERT_TRUE(Ok(Run("ExSave", Doc(103, Id('6', 10 + i), Day(0), kSupp, {l}))));
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET UpdateDate = '" + made[i - 1] + "' WHERE sr_ID = " +
                      TSqlMerge::X(Id('6', 10 + i)));
  }
  const std::string oldest = Id('6', 11), middle = Id('6', 12), newest = Id('6', 13);
  TipLog tips;
  TFrPurEdit* p = MakePage(Parm(103, newest, otNode));
  ASSERT_NE(p, nullptr);
  auto buttons = [p] {
    return std::string(p->SBtn_IFri->isEnabled() ? "F" : "-") + (p->SBtn_IPrv->isEnabled() ? "P" : "-") +
           (p->SBtn_INext->isEnabled() ? "N" : "-") + (p->SBtn_ILast->isEnabled() ? "L" : "-");
  };
  EXPECT_EQ(buttons(), "FP--") << "the newest: nothing newer";
  struct Step {
    const char* what;
    QAbstractButton* btn;
    std::string to;
    std::string buttons;
  };
  const Step steps[] = {
      {"◀ to the older", p->SBtn_IPrv, middle, "FPNL"},
      {"◀ to the oldest", p->SBtn_IPrv, oldest, "--NL"},
      {"▶ to the newer", p->SBtn_INext, middle, "FPNL"},
      {"▶| to the newest", p->SBtn_ILast, newest, "FP--"},
      {"|◀ to the oldest", p->SBtn_IFri, oldest, "--NL"},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    QTest::mouseClick(st.btn, Qt::LeftButton);
    EXPECT_EQ(p->PIC()->SrObj()->AID(), st.to);
    EXPECT_EQ(buttons(), st.buttons);
  }

  // the page at the bottom edge of the screen, the list opened from ≡
  TInvMenuLast::SetSelectInvFn(&ShowSelectInvOf<TInvNavBtn>);
  p->show();
  const QRect area = p->screen()->availableGeometry();
  p->resize(area.width(), std::min(560, area.height()));
  p->move(area.left(), area.bottom() + 1 - p->height());
  QCoreApplication::processEvents();
  QTest::mouseClick(p->SBtn_IList, Qt::LeftButton);
  TFSelectInv* list = FSelectInv();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  const QRect popup(list->pos(), list->size());
  EXPECT_TRUE(area.contains(popup)) << geo::Text(popup) << " on " << geo::Text(area);
  const QRect btn(p->SBtn_IList->mapToGlobal(QPoint(0, 0)), p->SBtn_IList->size());
  EXPECT_LE(popup.bottom(), btn.top()) << "above its button";
  EXPECT_TRUE(popup.left() == btn.left() || popup.right() == area.right()) << "moved left only to stay on screen";
  ASSERT_EQ(list->lv_Data->topLevelItemCount(), 3);
  // every cell whole: number, partner, maker, time of the change
  const QFontMetrics fm(list->lv_Data->font());
  for (int c = 0; c < list->lv_Data->columnCount(); ++c) {
    const QString text = list->lv_Data->topLevelItem(0)->text(c);
    EXPECT_LE(fm.horizontalAdvance(text) + 8, list->lv_Data->columnWidth(c)) << text.toStdString();
  }
  GrabPng(p, kWho, "navigation_page.png");
  GrabPng(list, kWho, "navigation_list.png");
  // the newest is the first row of the list
  const QRect first = list->lv_Data->visualItemRect(list->lv_Data->topLevelItem(0));
  QTest::mouseClick(list->lv_Data->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(p->PIC()->SrObj()->AID(), newest);
  TInvMenuLast::SetSelectInvFn(nullptr);
  FreeSelectInv();
}

// The address label: a logistics company shows the customer's default
// address; a click chooses another from the list, which becomes the default,
// and the label and the document follow.
TEST_F(PurEditFlow, TheAddressLabelFollowsTheChosenAddress) {
  SetItems(203, R"({"IsCust":true,"CustCpt":"客户","CustTyp":"ditCust","IsDate":true,"DateC":"出库","IsDepot":true,)"
                R"("DepotC":"仓库","IsPay":true,"IsPayBox":true,"PayP":"收","IsLogst":true,"IsCustAddr":true})");
  Put(diType, R"({"ct_ID":")" + kLogst + R"(","ct_PID":"","ct_Layer":0,"ct_Type":16,"ct_Name":"顺丰"})");
  Put(diCustAddr, R"({"ca_ID":")" + kAddr1 + R"(","ca_CnID":")" + kCust +
                      R"(","ca_Contact":"小王","ca_Tel":"13900000001","ca_Prv":"浙江省","ca_City":"杭州市","ca_Adr":"文一路1号","ca_IsDef":1,"State":1})");
  Put(diCustAddr, R"({"ca_ID":")" + kAddr2 + R"(","ca_CnID":")" + kCust +
                      R"(","ca_Contact":"小李","ca_Tel":"13900000002","ca_Prv":"浙江省","ca_City":"宁波市","ca_Adr":"中山路2号","ca_IsDef":0,"State":1})");
  Open(203);
  page->PIF()->CustTip()->Init(kCust);
  EXPECT_FALSE(page->lblAddress->isVisible()) << "no logistics company yet";
  Choose(page->cbb_Logst, QStringLiteral("顺丰"));
  ASSERT_TRUE(page->lblAddress->isVisible());
  EXPECT_TRUE(page->lblAddress->text().contains(QStringLiteral("文一路1号"))) << Str(page->lblAddress->text());
  page->SetIsEdit(false);

  TDialogs dialogs;
  dialogs.Drive = [&](QDialog* d) {
    auto* l = qobject_cast<TFLogstAddr*>(d);
    if (!l) return 2;
    QTest::qWait(20);
    for (int i = 0; i < l->lvMain->topLevelItemCount(); ++i)
      if (l->ListBox()->getDataRow(i).S("ca_ID") == kAddr2) l->lvMain->setCurrentItem(l->lvMain->topLevelItem(i));
    GrabPng(l, kWho, "address_list.png");
    QTest::mouseClick(l->T_Save, Qt::LeftButton);
    return l->result();
  };
  QTest::mouseClick(page->lblAddress, Qt::LeftButton);
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_TRUE(page->lblAddress->text().contains(QStringLiteral("中山路2号"))) << Str(page->lblAddress->text());
  EXPECT_NE(page->PIC()->SrObj()->CustAddr().find("中山路2号"), std::string::npos);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT ca_IsDef AS D FROM " + TSqlMerge::T(diCustAddr) + " WHERE ca_ID = " +
                                    TSqlMerge::X(kAddr2), "D"),
            1);
  EXPECT_TRUE(page->IsEdit()) << "the document's address changed";
  GrabPng(page, kWho, "sale_address.png");

  // closed without a choice: nothing changes
  dialogs.Drive = [](QDialog*) { return 2; };
  page->SetIsEdit(false);
  QTest::mouseClick(page->lblAddress, Qt::LeftButton);
  EXPECT_TRUE(page->lblAddress->text().contains(QStringLiteral("中山路2号")));
  EXPECT_FALSE(page->IsEdit());
}

}  // namespace

// ---- the line grid by keys, as the clerk types -------------------------------

namespace {

const std::string kCmBoxed = Id('C', 9);

class PurGridKeys : public PurEditFlow {
 protected:
  void SetUp() override {
    PurEditFlow::SetUp();
    // typed by its initials; sold by the piece or by the box of 12
    Put(diCmmdt, R"({"c_ID":")" + kCmBoxed +
                     R"x(","c_Name":"螺钉","c_Abbr":"LD","c_Spec":"M5","c_UnitBase":"个","c_Units":"个(12:盒)","c_IsMain":1})x");
  }
  void TearDown() override {
    CloseSelectDataTip();
    PurEditFlow::TearDown();
  }
  // A fresh page of the type with the caret on the first line's commodity.
  void Fresh(int type) {
    CloseSelectDataTip();
    delete page;
    page = nullptr;
    Open(type);
    page->activateWindow();
    hsp::DataGrid* g = page->ASG_Data;
    g->setFocus();
    ASSERT_TRUE(g->SetCurrent(page->PIF()->PurGrid()->ColOf("sre_CmNM"), g->FirstDataRow()));
    QCoreApplication::processEvents();
  }
  // Keys as the keyboard hands them over: an open drop-down list holds the
  // keyboard (as it grabs it on a display), else they go through the page's
  // window to its focused widget. Slow: the event loop turns between two
  // keys; fast: keys come quicker than it turns.
  template <typename K>
  void Press(K k) {
    if (QWidget* popup = QApplication::activePopupWidget())
      QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, k);
    else
      QTest::keyClick(page->window()->windowHandle(), k);
    if (slow) QCoreApplication::processEvents();
  }
  void Key(Qt::Key k) { Press(k); }
  void Keys(const char* text) {
    for (const char* c = text; *c; ++c) Press(*c);
  }
  ISuperObject Line0() const { return page->PIC()->SreObj()->Items(0); }

  bool slow = true;
};

// commodity, Enter, quantity, Enter, unit, Enter, price, Enter: every value
// lands in its cell, over every column order of the editors (with and without
// prices, with the bin column), slow or fast, the unit kept or changed
TEST_F(PurGridKeys, ALineTypedByKeysLandsEachValueInItsCell) {
  // the column order follows the type (prices or none) and the depot (bins)
  struct TOrder {
    int type;
    bool bins;
  } orders[] = {{103, false}, {103, true}, {203, false}, {222, false}, {122, false}, {101, false},
                {201, false}, {107, false}, {298, false}, {299, false}, {205, false}, {205, true}};
  int withPrices = 0, without = 0;
  for (const TOrder& o : orders)
    for (bool fast : {false, true})
      for (bool box : {false, true}) {
        SCOPED_TRACE(std::to_string(o.type) + (o.bins ? " with bins" : "") + (fast ? " fast" : " slow") +
                     (box ? " by the box" : " by the piece"));
        slow = !fast;
        Fresh(o.type);
        TPurGrid* grid = page->PIF()->PurGrid();
        if (o.bins) grid->ShowDepotPost(true);
        const bool prices = grid->ColOf("sre_Price") > 0;
        ++(prices ? withPrices : without);
        Keys("ld");
        if (fast) QCoreApplication::processEvents();  // the list is read as the clerk looks at it
        ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
        Key(Qt::Key_Return);
        ASSERT_EQ(TJons::S(Line0(), "sre_CmID"), kCmBoxed);
        Keys("4");
        Key(Qt::Key_Return);
        if (box) Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        if (prices) {
          Keys("12.5");
          Key(Qt::Key_Return);
          Key(Qt::Key_Return);  // the amount as worked out
        }
        Keys("ok");
        Key(Qt::Key_Return);
        QCoreApplication::processEvents();
        const ISuperObject l = Line0();
        EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Num"), 4);
        EXPECT_EQ(TJons::S(l, "sre_Unit"), box ? "盒" : "个");
        if (prices) {
          EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Price"), 12.5) << "the price in 单价";
          EXPECT_DOUBLE_EQ(TJons::DV(l, "sre_Amount"), 50) << "金额 is worked out, not typed";
        }
        EXPECT_EQ(TJons::S(l, "sre_Node"), "ok");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no list left dropped down";
        EXPECT_FALSE(FSelectDataTip()->isVisible());
        if (o.type == 103 && !o.bins && !fast && box) GrabPng(page, kWho, "keys_line_typed.png");
      }
  EXPECT_GT(withPrices, 0);
  EXPECT_GT(without, 0);
}

// "+" adds a line and "-" deletes one (after the question) wherever the caret
// stands in the grid, as the page's hint says; typed text keeps them as
// characters; "-" never opens an empty suggestion list
TEST_F(PurGridKeys, PlusAndMinusAddAndDeleteLinesInEveryCell) {
  struct TCase {
    const char* what;
    const char* field;
    bool open;         // the cell's editor open (nothing typed)
    const char* typed; // typed into the open editor first
    char key;
    int rows;          // lines afterwards (the question answered no)
    bool asked;
  } cases[] = {
      {"+ on the commodity", "sre_CmNM", false, "", '+', 2, false},
      {"- on the commodity", "sre_CmNM", false, "", '-', 1, true},
      {"- in the commodity's editor", "sre_CmNM", true, "", '-', 1, true},
      {"- after typed initials is a character", "sre_CmNM", true, "l", '-', 1, false},
      {"+ on the read-only 规格 (model) cell", "sre_Spec", false, "", '+', 2, false},
      {"- on the read-only 规格 (model) cell", "sre_Spec", false, "", '-', 1, true},
      {"- on the read-only stock", "sre_Inventory", false, "", '-', 1, true},
      {"- on the remark", "sre_Node", false, "", '-', 1, true},
      {"+ in the quantity", "sre_Num", false, "", '+', 2, false},
      {"- in the quantity's editor", "sre_Num", true, "", '-', 1, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh(203);
    hsp::DataGrid* g = page->ASG_Data;
    TPurGrid* grid = page->PIF()->PurGrid();
    const int r = g->FirstDataRow();
    ASSERT_TRUE(grid->SetCmmdt(r, kCmBoxed));
    const int col = grid->ColOf(c.field);
    ASSERT_TRUE(g->SetCurrent(col, r));
    g->setFocus();
    if (c.open) {
      ASSERT_TRUE(g->EditCell(col, r));
      g->EditorWidget()->setFocus();
      QCoreApplication::processEvents();
    }
    Keys(c.typed);
    TMsgAnswers no({false});
    Keys(std::string(1, c.key).c_str());
    QCoreApplication::processEvents();
    EXPECT_EQ(page->PIC()->SreObj()->CountAll(), c.rows);
    EXPECT_EQ(no.Count(), c.asked ? 1 : 0);
    if (c.asked && no.Count()) EXPECT_EQ(no.Texts()[0], "确定要删除第1行吗？");
    if (*c.typed) {
      auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(Str(e->text()), std::string(c.typed) + c.key);
    } else {
      EXPECT_FALSE(FSelectDataTip() && FSelectDataTip()->isVisible()) << "no suggestion list for a row key";
    }
    EXPECT_EQ(TJons::S(Line0(), "sre_CmID"), kCmBoxed) << "the line stays";
  }
  // answered yes, the unsaved line goes and a fresh one stands
  Fresh(203);
  TPurGrid* grid = page->PIF()->PurGrid();
  ASSERT_TRUE(grid->SetCmmdt(page->ASG_Data->FirstDataRow(), kCmBoxed));
  TMsgAnswers yes({true});
  Keys("-");
  QCoreApplication::processEvents();
  ASSERT_EQ(page->PIC()->SreObj()->CountAll(), 1);
  EXPECT_TRUE(TJons::S(Line0(), "sre_CmID").empty());
  EXPECT_TRUE(page->lbl_Help->text().contains(QStringLiteral("按键盘“-”键删除一行")));
}

// The suggestion list under the commodity cell is one row high for one
// commodity and leaves on Esc, with its editor and with its page.
TEST_F(PurGridKeys, TheSuggestionListLeavesWithEscItsEditorAndItsPage) {
  struct TCase {
    const char* what;
    std::function<void()> leave;
  } cases[] = {
      {"Esc", [&] { Key(Qt::Key_Escape); }},
      {"the commodity's editor left by a click on another cell",
       [&] {
         hsp::DataGrid* g = page->ASG_Data;
         const int col = page->PIF()->PurGrid()->ColOf("sre_Node");
         QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->ViewCellRect(col, g->FirstDataRow()).center());
       }},
      {"the page hidden behind another tab", [&] { page->hide(); }},
      {"the page closed", [&] {
         delete page;
         page = nullptr;
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh(103);
    Keys("ld");
    QCoreApplication::processEvents();
    TFSelectDataTip* tip = FSelectDataTip();
    ASSERT_TRUE(tip && tip->isVisible());
    ASSERT_EQ(tip->lv_Data->topLevelItemCount(), 1);
    const int rowH = tip->lv_Data->visualItemRect(tip->lv_Data->topLevelItem(0)).height();
    EXPECT_LT(tip->height(), 2 * rowH + 10) << "one row high";
    EXPECT_GE(tip->lv_Data->viewport()->height(), rowH) << "its row whole";
    if (c.what[0] == 'E') {
      GrabPng(page, kWho, "keys_suggestion_page.png");
      GrabPng(tip, kWho, "keys_suggestion_list.png");
    }
    c.leave();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip->isVisible());
  }
}

// Whatever way a clerk leaves a cell (Tab and Shift+Tab to the neighbouring
// editor, Enter, a click on another cell, a click into the header, 保存 at
// once after typing), what the grid then shows is what is saved and what the
// document shows when it is opened again: a purchase and 其他出库 (with and
// without the bin column), quantity, unit, price, amount and remark. An
// editor opens with its cell as it stands, and one left as it opened changes
// nothing (the amount of 3 at 3.333 stays 9.999).
TEST_F(PurGridKeys, WhatTheGridShowsAfterEveryWayOfLeavingACellIsWhatIsSaved) {
  {
    TLine l;
    l.Cm = kCmBoxed;
    l.Num = 200;
    l.Amount = 400;
    l.ID = Id('E', 70);
    ISuperObject d = Doc(103, Id('5', 70), Day(0), kSupp, {l});
    d.SetI(reqkey::IsAudit, 1);
    ASSERT_TRUE(Ok(Run("ExSave", d)));
  }
  struct TCase {
    const char* keys;  // after the commodity is taken, the caret on 数量
    bool pricesOnly;   // a sequence through 单价 and 金额 (else price and amount
                       // are the line's own, on every type)
    double num;
    const char* unit;
    double price, amount;
    const char* node;
  } cases[] = {
      {"4 Tab Tab 8 Enter Save", true, 4, "个", 8, 32, ""},
      {"4 Tab Tab 8 Tab Save", true, 4, "个", 8, 32, ""},
      {"4 Tab Tab 8 Tab 40 Save", true, 4, "个", 10, 40, ""},
      {"4 Tab Tab 8 Away Save", true, 4, "个", 8, 32, ""},
      {"4 Tab Tab 8 Backtab Backtab 5 Enter Save", true, 5, "个", 8, 40, ""},
      {"4 Click:sre_Price 8 Click:sre_Num Save", true, 4, "个", 8, 32, ""},
      {"10 Tab Tab 8 Tab Enter Click:sre_Num 10 Enter Save", true, 10, "个", 8, 80, ""},
      {"3 Tab Tab 3.333 Tab Tab Save", true, 3, "个", 3.333, 9.999, ""},
      {"3 Tab Tab 3.333 Enter Enter Save", true, 3, "个", 3.333, 9.999, ""},
      {"4 Tab Down Tab 8 Tab Click:sre_Node ok Save", true, 4, "盒", 8, 32, "ok"},
      {"3 Tab Save", false, 3, "个", 0, 0, ""},
      {"3 Enter Save", false, 3, "个", 0, 0, ""},
      {"3 Save", false, 3, "个", 0, 0, ""},
      {"3 Away Save", false, 3, "个", 0, 0, ""},
      {"3 Tab Down Tab Save", false, 3, "盒", 0, 0, ""},
      {"3 Tab Tab Tab Save", false, 3, "个", 0, 0, ""},
      {"3 Click:sre_Node ok Enter Save", false, 3, "个", 0, 0, "ok"},
      {"3 Enter Enter Click:sre_Num 7 Tab Save", false, 7, "个", 0, 0, ""},
      {"3 Click:sre_CmNM zz Click:sre_Node ok Enter Save", false, 3, "个", 0, 0, "ok"},
      {"3 Click:sre_CmNM zz Tab Save", false, 3, "个", 0, 0, ""},
      {"3 Click:sre_CmNM zz Enter Save", false, 3, "个", 0, 0, ""},
      {"3 Click:sre_CmNM zz Away Save", false, 3, "个", 0, 0, ""},
  };
  struct TOrder {
    int type;
    bool bins;
  } orders[] = {{103, false}, {103, true}, {205, false}, {205, true}};
  // the quantity, unit, price, amount and remark a page shows on its first
  // line; with text typed into an open editor, only that editor's text
  struct TShown {
    double num = 0, price = 0, amount = 0;
    std::string unit, node;
    std::string typedField;
    QString typed;
  };
  auto shownOn = [](TFrPurEdit* p) {
    TPurGrid* grid = p->PIF()->PurGrid();
    hsp::DataGrid* g = p->ASG_Data;
    const int r = g->FirstDataRow();
    auto cell = [&](const char* f) { return grid->ColOf(f) > 0 ? g->Cells(grid->ColOf(f), r) : QString(); };
    TShown s;
    if (auto* e = qobject_cast<QLineEdit*>(g->EditorWidget()); e && e->isModified()) {
      s.typedField = p->GridE()->GridStrc()->GetFieldName(g->Col());
      s.typed = e->text();
      return s;
    }
    s.num = cell("sre_Num").toDouble();
    s.unit = Str(cell("sre_Unit"));
    s.price = cell("sre_Price").toDouble();
    s.amount = cell("sre_Amount").toDouble();
    s.node = Str(cell("sre_Node"));
    return s;
  };
  std::set<int> shot;  // the types pictured before their first save
  for (const TOrder& o : orders)
    for (const TCase& c : cases) {
      const bool prices = o.type == 103;
      if (c.pricesOnly && !prices) continue;
      SCOPED_TRACE(std::to_string(o.type) + (o.bins ? " with bins: " : ": ") + c.keys);
      Fresh(o.type);
      TPurGrid* grid = page->PIF()->PurGrid();
      hsp::DataGrid* g = page->ASG_Data;
      if (o.bins) grid->ShowDepotPost(true);
      if (prices) page->PIF()->CustTip()->Init(kSupp);
      Header(page);
      g->setFocus();
      ASSERT_TRUE(g->SetCurrent(grid->ColOf("sre_CmNM"), g->FirstDataRow()));
      Keys("ld");
      QCoreApplication::processEvents();
      ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
      Key(Qt::Key_Return);
      ASSERT_EQ(TJons::S(Line0(), "sre_CmID"), kCmBoxed);
      ASSERT_EQ(g->Col(), grid->ColOf("sre_Num"));
      TShown before;
      TipLog tips;
      TMsgAnswers yes;
      for (const QString& step : QString::fromUtf8(c.keys).split(' ')) {
        SCOPED_TRACE(Str(step));
        if (step == "Tab") {
          Key(Qt::Key_Tab);
        } else if (step == "Backtab") {
          QTest::keyClick(page->window()->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
          QCoreApplication::processEvents();
        } else if (step == "Enter") {
          Key(Qt::Key_Return);
        } else if (step == "Down") {
          Key(Qt::Key_Down);
        } else if (step.startsWith("Click:")) {
          const int col = grid->ColOf(Str(step.mid(6)));
          QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->ViewCellRect(col, g->FirstDataRow()).center());
          QCoreApplication::processEvents();
        } else if (step == "Away") {
          QLineEdit* box = page->edt_Order;
          QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
          QCoreApplication::processEvents();
          ASSERT_FALSE(g->isAncestorOf(QApplication::focusWidget())) << "the focus left the grid";
        } else if (step == "Save") {
          before = shownOn(page);
          // the name cell shows the line's commodity, whatever was typed there
          if (g->Col() != grid->ColOf("sre_CmNM") || !g->IsEditing())
            EXPECT_EQ(Str(g->Cells(grid->ColOf("sre_CmNM"), g->FirstDataRow())), TJons::S(Line0(), "sre_CmNM"));
          if (!o.bins && shot.insert(o.type).second)
            GrabPng(page, kWho, QStringLiteral("leave_%1_before_save.png").arg(o.type));
          Tool(page, "T_Save");
          QCoreApplication::processEvents();
        } else {
          Keys(Str(step).c_str());
        }
        // an open editor is the grid's own and opened with its cell's text
        if (auto* e = qobject_cast<QLineEdit*>(g->EditorWidget()); e && !e->isModified()) {
          EXPECT_DOUBLE_EQ(e->text().toDouble(), g->Cells(g->Col(), g->Row()).toDouble())
              << "the editor of column " << g->Col();
        }
      }
      const std::string id = page->PIC()->SrObj()->AID();
      ASSERT_FALSE(id.empty()) << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(yes.Texts());
      const TShown after = shownOn(page);
      ISuperObject stored = SQLiteDB->ExecQry("SELECT sre_Num, sre_Unit, sre_Price, sre_Amount, sre_Node FROM " +
                                              TSqlMerge::T(diSRE) + " WHERE State = 1 AND sre_SRID = " +
                                              TSqlMerge::X(id) + " AND sre_TypeID = " + std::to_string(o.type));
      ASSERT_EQ(stored.Length(), 1u);
      const ISuperObject row = stored.At(0);
      TFrPurEdit* again = MakePage(Parm(o.type, id, otNode));
      ASSERT_NE(again, nullptr);
      const TShown reread = shownOn(again);
      // what was shown before the save, after it and when opened again
      if (!before.typedField.empty()) {
        // 保存 straight after typing: the open editor showed what is saved
        const std::map<std::string, double> want = {{"sre_Num", c.num}, {"sre_Price", c.price}, {"sre_Amount", c.amount}};
        if (before.typedField == "sre_Node")
          EXPECT_EQ(Str(before.typed), c.node);
        else if (before.typedField != "sre_CmNM")  // a name typed is no pick
          EXPECT_DOUBLE_EQ(before.typed.toDouble(), want.at(before.typedField)) << before.typedField;
      }
      for (const TShown* s : std::initializer_list<const TShown*>{&before, &after, &reread}) {
        if (!s->typedField.empty()) continue;
        const char* when = s == &before ? "shown before the save" : s == &after ? "shown after it" : "opened again";
        EXPECT_DOUBLE_EQ(s->num, c.num) << when;
        EXPECT_EQ(s->unit, c.unit) << when;
        EXPECT_EQ(s->node, c.node) << when;
        if (prices) {
          // shown with the book's two places
          EXPECT_NEAR(s->price, row.D("sre_Price"), 0.005) << when;
          EXPECT_NEAR(s->amount, row.D("sre_Amount"), 0.005) << when;
        }
      }
      // what was saved
      EXPECT_DOUBLE_EQ(row.D("sre_Num"), c.num);
      EXPECT_EQ(row.S("sre_Unit"), c.unit);
      EXPECT_EQ(row.S("sre_Node"), c.node);
      if (prices && c.pricesOnly) {
        EXPECT_NEAR(row.D("sre_Price"), c.price, 1e-9);
        EXPECT_NEAR(row.D("sre_Amount"), c.amount, 1e-9);
      } else if (prices) {
        // the commodity's last purchase price (2 a piece) over the quantity typed
        EXPECT_NEAR(row.D("sre_Amount"), row.D("sre_Price") * c.num, 1e-9);
      }
      more.pop_back();
      delete again;
    }
}

}  // namespace

// A return made from a walk-in sale paid in full: Ctrl+S with nothing
// refunded says why it does not save (the walk-in customer is refunded in
// full) and puts the focus on the refund to mend; with the refund typed in
// full the same key saves.
TEST_F(PurEditFlow, AWalkInReturnSaysWhyItDoesNotSave) {
  Stock(10, 50);
  Open(203);
  page->PIF()->CustTip()->Init(kWalkIn);
  const int r = AddCmmdt(page, kCm1);
  Cell(page, "sre_Num", r, "1");
  Cell(page, "sre_Price", r, "100");
  Header(page);
  Choose(page->PIF()->PurPay()->cbb_FnAcc, QStringLiteral("现金"));
  Retype(page->PIF()->PurPay()->edt_PayThis, "100");
  {
    TipLog tips;
    Tool(page, "T_Save");
    ASSERT_FALSE(page->PIC()->SrObj()->AID().empty()) << ::testing::PrintToString(tips.tips);
  }
  TFrPurEdit* back = MakePage(Parm(222, page->PIC()->SrObj()->AID(), otBack));
  ASSERT_NE(back, nullptr);
  QApplication::setActiveWindow(back);
  ASSERT_TRUE(back->PIF()->CustTip()->CustIsSys());
  Header(back);
  TPurPay* pay = back->PIF()->PurPay();
  EXPECT_DOUBLE_EQ(pay->edt_Pay->Value(), 100);
  EXPECT_DOUBLE_EQ(pay->edt_PayThis->Value(), 0);
  struct TCase {
    const char* refund;  // typed first; null: as the page opened
    bool saved;
    std::vector<std::string> tips;
  } cases[] = {
      {nullptr, false, {"零售客户不能挂账，如需挂账请指定具体的客户!"}},
      {"99.99", false, {"零售客户不能挂账，如需挂账请指定具体的客户!"}},
      {"100", true, {"单据保存完成..."}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.refund ? c.refund : "as opened");
    if (c.refund) Retype(pay->edt_PayThis, QString::fromLatin1(c.refund));
    back->ASG_Data->setFocus();
    TipLog tips;
    TDialogs dialogs;
    QTest::keyClick(back, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(PumpEventsUntil([&] { return !tips.tips.empty(); }, std::chrono::seconds(60))) << "a save that does nothing says why";
    EXPECT_EQ(!back->PIC()->SrObj()->AID().empty(), c.saved);
    EXPECT_EQ(tips.tips, c.tips);
    EXPECT_TRUE(dialogs.Mess.empty()) << ::testing::PrintToString(dialogs.Mess);
    if (!c.saved) EXPECT_EQ(QApplication::focusWidget(), pay->edt_PayThis) << "the refund to mend has the focus";
  }
}
