// A shop clerk's first day on the demo company, offscreen against the real
// stand-in server, by keys and clicks: the company's rows come down by a
// synchronisation; a bank account is made in the dictionary of money
// accounts and given its opening balance on the opening page; goods are
// bought from a supplier with part of the price paid in cash, some of them
// sold to the walk-in customer paid in full, and the rest of the purchase
// paid from the bank on the settlement page. At the end the money accounts,
// the supplier's balance and stock agree with what was done, and the funds
// oracle agrees with the base rows. Pictures go to /tmp/scn-png/.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uLocalDB.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "funds/uFnAccount.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "funds/uPaySRPay.h"
#include "funds/uPaySr.h"
#include "funds/uPaySrC.h"
#include "funds/uPurPay.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uDict.h"
#include "masterdata/uDictEdit.h"
#include "masterdata/uInitialAcc.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/HtmlTreeView.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uInvEditC.h"
#include "stock/uPurGrid.h"
#include "stock/uStockRoutes.h"
#include "stock/uStockScreens.h"
#include "funds_ui/PayPanelWorld.h"
#include "support/ClerkWorld.h"
#include "support/DialogDriver.h"
#include "support/FundsOracle.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/StockPageDriver.h"
#include "support/TestTips.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uHTreeView.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDataTip.h"

namespace {

using namespace std::chrono_literals;
using namespace stockpage;

const QString kWho = QStringLiteral("../scn-png");
const std::string kWater = "5C0000000000000000000000000000A1";  // 矿泉水, sold by the bottle
const std::string kSupp = "5E0000000000000000000000000000A1";   // 华源批发
const std::string kClerk = "D0000000000000000000000000000001";  // the demo company's user
const std::string kWalkIn = "D0000000000000000000000000000003";
const std::string kCash = "D0000000000000000000000000000007";

QString Q(const char* s) { return QString::fromUtf8(s); }

ISuperObject CompanyRow(const char* json) {
  ISuperObject r = ISuperObject::Parse(json);
  r.SetI("UserCode", 1);
  r.SetI("AccBookID", 1);
  r.SetI("AffltID", 1);
  r.SetI("State", 1);
  return r;
}

// Typing a money input as the user does: focused, its text replaced.
void Retype(QLineEdit* e, const QString& text) {
  e->setFocus();
  Type(e, text);
}

// Message boxes answered yes and their texts kept; the input dialog gets the
// names given in turn.
struct TAnswers {
  std::deque<std::string> Names;
  std::vector<std::string> Asked;
  TModalDriver Driver{[this](QDialog* d) {
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Asked.push_back(box->lbl_Mess->text().toStdString());
      ShowForDriving(box);
      QTest::mouseClick(box->SBtn_Ok, Qt::LeftButton);
      return box->result();
    }
    if (auto* in = qobject_cast<TFInputTextDlg*>(d)) {
      if (Names.empty()) return 2;
      ShowForDriving(in);
      in->edt_Text->clear();
      TypeText(in->edt_Text, QString::fromStdString(Names.front()));
      Names.pop_front();
      QTest::mouseClick(in->SBtn_Ok, Qt::LeftButton);
      return in->result();
    }
    return 2;
  }};
};

class ClerkMoney : public TClerkWorld {
 protected:
  void SetUp() override {
    TClerkWorld::SetUp();
    Key = GetPostJson("", "", nullptr).S("Key");
  }
  void TearDown() override {
    delete Sale;
    delete Purchase;
    delete Settle;
    TClerkWorld::TearDown();
  }

  std::string AccID(const char* name) {
    return SQLiteDB->GetValue(diFnAcc, std::string("fa_Name = '") + name + "' AND State = 1", "HEX(fa_ID)");
  }

  std::string Key;  // the identity of the demo company's requests
  TFrPurEdit* Purchase = nullptr;
  TFrPurEdit* Sale = nullptr;
  TFrPaySR* Settle = nullptr;
};

TEST_F(ClerkMoney, MoneyMovesByKeysAndClicksAndTheBooksAgree) {
  // the program's first synchronisation brings the company's depot, cash
  // account and walk-in partners; the supplier and the commodity were made
  // on another client and come down with them
  {
    ISuperObject data = ISuperObject::Object();
    auto add = [&](const char* table, const char* json) {
      ISuperObject arr = ISuperObject::Array();
      arr.Add(CompanyRow(json));
      data.SetO(table, arr);
    };
    add("c_customer", R"({"cn_ID":"5E0000000000000000000000000000A1","cn_Code":"S0100","cn_Name":"华源批发",)"
                      R"("cn_Abbr":"HYPF","cn_IsSupp":1,"cn_System":0})");
    add("c_customere", R"({"cne_ID":"5E0000000000000000000000000000A1","cne_UserID":"D0000000000000000000000000000001"})");
    add("b_cmmdt", R"({"c_ID":"5C0000000000000000000000000000A1","c_IsMain":1,"c_MCode":"A100","c_Code":"A100",)"
                   R"("c_Name":"矿泉水","c_Abbr":"KQS","c_UnitBase":"瓶","c_Units":"瓶"})");
    ISuperObject up = ISuperObject::Object();
    up.SetI("LT", 0);
    up.SetO("Data", data);
    const ISuperObject ans = SrvPost(Demo->Srv(), "DataServerSync", "DataSync", up.AsJSon(), Key);
    ASSERT_TRUE(ans.B("Result")) << ans.AsJSon();
  }
  SyncNow();
  ASSERT_EQ(AccID("现金"), kCash);
  ReadCaches();

  // 1. 收支账户: a bank account added and saved
  {
    TFDict dlg;
    ASSERT_TRUE(dlg.ReadData_("", nullptr, 9017, false));
    dlg.show();
    QCoreApplication::processEvents();
    auto* page = qobject_cast<TFrDAccountType*>(dlg.Page());
    ASSERT_TRUE(page);
    TAnswers answers;
    answers.Names = {"工商银行"};
    TipLog tips;
    QTest::mouseClick(page->btn_Add, Qt::LeftButton);
    EXPECT_TRUE(page->IsEdit());
    GrabPng(&dlg, kWho, "1-dict-accounts.png");
    QTest::mouseClick(dlg.SBtn_NextOk, Qt::LeftButton);
    EXPECT_FALSE(page->IsEdit()) << ::testing::PrintToString(tips.tips);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
    GrabPng(&dlg, kWho, "1-dict-accounts-saved.png");
    dlg.done(1);
  }
  const std::string bank = AccID("工商银行");
  ASSERT_EQ(bank.size(), 32u) << "the bank account is stored here";

  // 2. 财务账户期初: the bank's opening balance
  {
    std::unique_ptr<QWidget> made(TPageClasses::Create("TFrInitialAcc"));
    auto* page = qobject_cast<TFrInitialAcc*>(made.get());
    ASSERT_NE(page, nullptr);
    page->resize(TFrSettFrParent::kPageW, TFrSettFrParent::kPageH);
    page->show();
    page->AfterCreation();
    QCoreApplication::processEvents();
    TGridEdit& e = *page->FGridE();
    hsp::DataGrid* g = page->ASG_Data;
    int row = -1;
    for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
      if (TJons::S(e.GridData()->GetRowData(r), "fa_Name") == "工商银行") row = r;
    ASSERT_GT(row, 0) << "the new account is on the opening page";
    const int cMoney = e.GridStrc()->GetFieldIndex("fne_Money");
    ASSERT_TRUE(g->EditCell(cMoney, row));
    auto* ed = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(ed, nullptr);
    ed->selectAll();
    TypeText(ed, Q("1000"));
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_TRUE(page->IsEdit());
    GrabPng(page, kWho, "2-opening-balance.png");
    TipLog tips;
    ASSERT_TRUE(page->SaveData(true));
    EXPECT_EQ(tips.tips.back(), "保存成功！");
  }
  Accounts.ReadDB();

  // 3. a purchase of 10 bottles at 5.00 from the supplier, 20.00 paid in cash
  Purchase = MakePage(Parm(103));
  ASSERT_NE(Purchase, nullptr);
  PickPartner(Purchase, Q("HYPF"));
  ASSERT_EQ(Purchase->PIC()->SrObj()->CustID(), kSupp);
  PickCmmdt(Purchase, Purchase->ASG_Data->FirstDataRow(), Q("矿泉"));
  const int pr = Purchase->ASG_Data->FirstDataRow();
  ASSERT_EQ(TJons::S(Purchase->PIC()->SreObj()->Items(0), "sre_CmID"), kWater);
  Cell(Purchase, "sre_Num", pr, "10");
  Cell(Purchase, "sre_Price", pr, "5");
  TPurPay* pay = Purchase->PIF()->PurPay();
  EXPECT_DOUBLE_EQ(pay->edt_Sum->Value(), 50);
  Choose(pay->cbb_FnAcc, Q("现金"));
  Retype(pay->edt_PayThis, "20");
  GrabPng(Purchase, kWho, "3-purchase.png");
  {
    TipLog tips;
    TAnswers answers;
    Tool(Purchase->spnl_TopTool, "T_Save");
    ASSERT_FALSE(Purchase->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(answers.Asked);
  }
  GrabPng(Purchase, kWho, "3-purchase-saved.png");
  const std::string purchaseID = Purchase->PIC()->SrObj()->AID();

  // 4. 3 bottles at 9.00 sold to the walk-in customer, paid in full in cash
  Sale = MakePage(Parm(203));
  ASSERT_NE(Sale, nullptr);
  PickPartner(Sale, Q("零售"));
  ASSERT_EQ(Sale->PIC()->SrObj()->CustID(), kWalkIn);
  PickCmmdt(Sale, Sale->ASG_Data->FirstDataRow(), Q("矿泉"));
  const int sr = Sale->ASG_Data->FirstDataRow();
  Cell(Sale, "sre_Num", sr, "3");
  Cell(Sale, "sre_Price", sr, "9");
  TPurPay* spay = Sale->PIF()->PurPay();
  EXPECT_DOUBLE_EQ(spay->edt_PayThis->Value(), 27) << "a walk-in sale is paid in full";
  Choose(spay->cbb_FnAcc, Q("现金"));
  GrabPng(Sale, kWho, "4-sale.png");
  {
    TipLog tips;
    TAnswers answers;
    Tool(Sale->spnl_TopTool, "T_Save");
    ASSERT_FALSE(Sale->PIC()->SrObj()->AID().empty())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(answers.Asked);
  }
  GrabPng(Sale, kWho, "4-sale-saved.png");

  // 5. the rest of the purchase paid from the bank on the settlement page
  Settle = dynamic_cast<TFrPaySR*>(TPageFrames::Create("TFrPaySR", nullptr));
  ASSERT_NE(Settle, nullptr);
  Settle->resize(1280, 760);
  {
    ISuperObject parm = ISuperObject::Object();
    parm.SetI("TypeID", 501);
    Settle->Init(parm);
  }
  Settle->show();
  QApplication::setActiveWindow(Settle);
  ASSERT_TRUE(PumpEventsUntil([&] { return Settle->tv_Data->topLevelItemCount() > 0; }, 30s));
  Settle->edt_Abbr->setFocus();
  TypeText(Settle->edt_Abbr, Q("华源"));
  QTest::keyClick(Settle->edt_Abbr, Qt::Key_Down);
  QTest::keyClick(Settle->edt_Abbr, Qt::Key_Return);
  ASSERT_FALSE(Settle->OnPageOne());
  hsp::DataGrid* g = Settle->ASG_Data;
  TGridTEdit* ge = Settle->PIF()->GridE();
  int row = -1;
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
    if (TJons::S(ge->GridData()->GetRowData(r), "fns_SRID") == purchaseID) row = r;
  ASSERT_GE(row, 0) << "the purchase is open on the settlement page";
  const int cSel = ge->GridStrc()->GetFieldIndex("Sel");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->ViewCellRect(cSel, row).center());
  g->EndEdit();
  TPaySRPay* spp = Settle->PIF()->PayObj();
  EXPECT_DOUBLE_EQ(spp->edt_Sum->Value(), 30) << "what is still owed";
  Choose(spp->cbb_FnAcc, Q("工商银行"));
  Retype(spp->edt_PayThis, "30");
  GrabPng(Settle, kWho, "5-settlement.png");
  {
    TipLog tips;
    TAnswers answers;
    Tool(Settle, "T_Save");
    ASSERT_FALSE(Settle->PIC()->IsNewSt())
        << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(answers.Asked);
  }
  GrabPng(Settle, kWho, "5-settlement-saved.png");

  // 6. the books: cash 27 − 20, the bank 1000 − 30, the supplier owed nothing
  TFundsOracle oracle(*SQLiteDB);
  const TFundsFigures stored = oracle.Stored();
  EXPECT_EQ(TFundsOracle::Diff(oracle.Expected(), stored), "");
  // an account's balance: its valid movements, in by a receipt or an opening
  // balance and out by a payment, as the record type of each says
  auto balance = [](const std::string& acc) {
    return SQLiteDB->GetValueD("SELECT TOTAL(a.fac_Amount * r.re_Coe) AS B FROM f_acc AS a INNER JOIN s_recordno AS r "
                               "ON r.re_ID = a.fac_TypeID WHERE a.State = 1 AND a.fac_AccID = x'" + acc + "'",
                               "B");
  };
  EXPECT_NEAR(balance(kCash), 7, 1e-9);
  EXPECT_NEAR(balance(bank), 970, 1e-9);
  auto ap = stored.AP.find(kSupp);
  EXPECT_NEAR(ap == stored.AP.end() ? 0.0 : ap->second, 0, 1e-9);
  EXPECT_NEAR(SQLiteDB->GetValueD(diCust, "cn_ID = x'" + kSupp + "'", "cn_FcAP"), 0, 1e-9);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT TOTAL(i_Num) AS N FROM i_inv WHERE i_CmID = x'" + kWater + "' AND State = 1",
                                  "N"),
              7, 1e-9);
}

}  // namespace
