// The payment panel of the stock-document editor, offscreen over a copy of
// the database with two money accounts and two expense names a side: the
// walk-in rule, several accounts through the amount dialog, clearing the
// expense type, the discount ratio following the goods total, the deposit of
// a document made from an order, the pay-now caption in its three tones
// (pictures under /tmp/png/sp/), and every user change marking the page edited.

#include "funds/uPurPay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "funds/uInvPay.h"
#include "funds_ui/PayPanelWorld.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/ToggleSwitch.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uBaseC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uInputNumSel.h"

namespace {

const std::string& FA1 = kPayFA1;
const std::string& FA2 = kPayFA2;

// Typing a value into a spin box as the user does, confirmed with Enter.
void TypeSpin(QDoubleSpinBox* e, const QString& text) {
  e->selectAll();
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Enter);
}

class PurPayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void TearDown() override {
    panel.reset();
    frame.reset();
  }

  // The panel of a document of the type, over a fund part with the entries.
  void Open(int type, const char* entries = "[]") {
    panel.reset();
    frame.reset();
    typeC = std::make_unique<TBaseC>(type);
    fund = std::make_unique<TInvPay>(static_cast<int>(typeC->SbjJS()), [this] { return goods; }, cPayCodesSR,
                                     static_cast<int>(typeC->FnTypeID()), 2);
    fund->SetSrfData(ParseJson(entries));
    frame = std::make_unique<TFrBusnEditParent>();
    frame->resize(1000, 700);
    panel = std::make_unique<TPurPay>(frame.get(), typeC.get(), fund.get());
    panel->SetIsSysCust([this] { return walkIn; });
    panel->Init();
    panel->FillData();
    frame->show();
    QCoreApplication::processEvents();
    frame->SetIsEdit(false);
  }
  // The line grid writes the goods total.
  void Goods(double v) {
    goods = v;
    panel->edt_Sum->SetValue(v);
  }
  QImage Png(const QString& file) { return GrabPng(frame->spnl_BttInput, "sp", file); }

  TTestDB db;
  TTestLogon logon;
  TPayPanelWorld world;
  double goods = 0;
  bool walkIn = false;
  std::unique_ptr<TBaseC> typeC;
  std::unique_ptr<TInvPay> fund;
  std::unique_ptr<TFrBusnEditParent> frame;
  std::unique_ptr<TPurPay> panel;
};

}  // namespace

// Layout, captions from the type's word for paying, the lists, the inputs
// shown per type, the print parameters, and a filled panel that is not edited.
TEST_F(PurPayTest, InitShowsTheTypesCaptionsAndInputs) {
  struct Case {
    int type;
    const char* pay;
    const char* acc;
    const char* payThis;
    bool downPay, valued;
  } cases[] = {
      {203, "应收金额", "收款账户", " 本次收款", false, false},
      {202, "应收金额", "收款账户", " 本次收款", true, false},
      {102, "应付金额", "付款账户", " 本次付款", true, true},
      {103, "应付金额", "付款账户", " 本次付款", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Open(c.type);
    EXPECT_EQ(TCon::Cpt(panel->edt_Pay), c.pay);
    EXPECT_EQ(TCon::Cpt(panel->cbb_FnAcc), c.acc);
    EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), c.payThis);
    EXPECT_EQ(TCon::Cpt(panel->edt_Sum), "商品金额");
    EXPECT_EQ(TCon::Cpt(panel->edt_DownPay), "定金核销");
    EXPECT_EQ(!panel->edt_DownPay->isHidden(), c.downPay);
    EXPECT_EQ(!panel->chk_Valued->isHidden(), c.valued);
    EXPECT_EQ(panel->cbb_FnAcc->itemText(panel->cbb_FnAcc->count() - 1), "多账户");
    EXPECT_EQ(panel->cbb_ExpNode->itemText(panel->cbb_ExpNode->count() - 1), "多笔费用");
    EXPECT_EQ(panel->cbb_FnAcc->currentText(), "现金");  // no payment yet: the default account
    EXPECT_TRUE(panel->edt_PayThis->DirectInput());
    EXPECT_FALSE(panel->edt_Sum->DirectInput());
    const ISuperObject pam = fund->PrintPam().PrintPam();
    ASSERT_EQ(pam.Length(), 8u);
    EXPECT_EQ(pam.At(1).S("Field"), "DownPay");
    EXPECT_EQ(pam.At(1).B("IsShow"), c.downPay);
    EXPECT_EQ(pam.At(5).S("Caption"), c.pay);
    EXPECT_EQ(pam.At(7).S("Caption"), std::string(c.payThis).substr(1));
    // three rows of 40 and the panel's padding
    const QMargins m = frame->spnl_BttInput->contentsMargins();
    EXPECT_EQ(frame->spnl_BttInput->height(), 120 + m.top() + m.bottom());
    EXPECT_FALSE(frame->IsEdit());
  }
  // the three rows do not overlap and stay inside the panel
  for (QWidget* w : std::initializer_list<QWidget*>{panel->edt_Sum, panel->edt_Exp, panel->edt_Pay, panel->edt_Disc,
                                                    panel->edt_PayThis, panel->cbb_ExpNode, panel->cbb_FnAcc})
    EXPECT_TRUE(frame->spnl_BttInput->rect().contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_LT(panel->sldr_Disc->geometry().right(), panel->edt_Disc->geometry().left());
  EXPECT_LT(panel->edt_Sum->geometry().bottom(), panel->edt_Exp->geometry().top());
}

// A walk-in sale is paid in full as soon as its payable changes; a walk-in
// order is not, and a customer who is not the walk-in one is not either.
TEST_F(PurPayTest, WalkInSaleIsPaidInFull) {
  struct Case {
    int type;
    bool walkIn;
    double payThis;
  } cases[] = {{203, true, 500}, {201, true, 0}, {203, false, 0}, {102, true, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.walkIn);
    walkIn = c.walkIn;
    goods = 0;
    Open(c.type);
    Goods(500);
    EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 500);
    EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), c.payThis);
    EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), c.payThis);
    if (c.payThis > 0) {
      EXPECT_EQ(fund->PTMoney().SelectAcc(), FA1);
    }
    EXPECT_EQ(panel->PayThisTone(), c.payThis > 0 || c.type == 201 ? pttPlain : pttUnder);
  }
}

// "多账户": the amount dialog stores two accounts; the badge counts them, the
// pay-now edit shows their total and takes no typing.
TEST_F(PurPayTest, SeveralAccountsThroughTheAmountDialog) {
  Open(203);
  Goods(600);
  std::vector<std::string> offered;
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFInputNumSel*>(d);
    if (!dlg) return 0;
    ShowForDriving(dlg);
    for (int i = 0; i < dlg->cbb[0]->count(); ++i) offered.push_back(dlg->cbb[0]->itemText(i).toStdString());
    dlg->cbb[0]->setCurrentIndex(dlg->cbb[0]->findText("现金"));
    dlg->edt[0]->SetValue(300);
    dlg->cbb[1]->setCurrentIndex(dlg->cbb[1]->findText("银行"));
    dlg->edt[1]->SetValue(200);
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    return dlg->result();
  });
  Choose(panel->cbb_FnAcc, "多账户");
  EXPECT_EQ(driver.Shown(), 1);
  EXPECT_EQ(offered, (std::vector<std::string>{"<不选>", "现金", "银行"}));
  EXPECT_TRUE(frame->IsEdit());
  EXPECT_FALSE(panel->tip_FnAcc->isHidden());
  EXPECT_EQ(panel->tip_FnAcc->text(), "2");
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 500);
  ASSERT_EQ(fund->PTMoney().Count(), 2);
  EXPECT_EQ(TJons::S(fund->PTMoney().Data().At(0), "fne_FnAccID"), FA1);
  EXPECT_EQ(TJons::S(fund->PTMoney().Data().At(1), "fne_FnAccID"), FA2);
  EXPECT_FALSE(panel->edt_PayThis->DirectInput());
  QTest::keyClicks(panel->edt_PayThis, "9");
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 500);
  EXPECT_EQ(panel->PayThisTone(), pttUnder);
  Png("pay_red_several_accounts.png");

  // the panel filled again from the stored rows shows the same
  panel->FillData();
  EXPECT_EQ(panel->cbb_FnAcc->currentText(), "多账户");
  EXPECT_EQ(panel->tip_FnAcc->text(), "2");
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 500);
}

// Clearing the expense type empties the expenses: the saved row stays for the
// save marked deleted and the payable drops by its amount.
TEST_F(PurPayTest, ClearingTheExpenseTypeEmptiesTheExpenses) {
  goods = 500;
  Open(203, "[{\"fne_ID\":\"E1\",\"fne_SbjCode\":2201,\"fne_Money\":50,\"fne_Somm\":\"运费\",\"State\":1}]");
  EXPECT_EQ(panel->cbb_ExpNode->currentText(), "运费");
  EXPECT_DOUBLE_EQ(panel->edt_Exp->Value(), 50);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 550);
  EXPECT_TRUE(panel->edt_Exp->DirectInput());
  // typing an amount for the chosen name
  Type(panel->edt_Exp, "80");
  EXPECT_DOUBLE_EQ(fund->ExpMoney().Sum(), 80);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 580);
  EXPECT_EQ(TJons::S(fund->ExpMoney().Data().At(0), "fne_Somm"), "运费");
  frame->SetIsEdit(false);

  Choose(panel->cbb_ExpNode, "<不选>");
  EXPECT_TRUE(frame->IsEdit());
  EXPECT_DOUBLE_EQ(fund->ExpMoney().Sum(), 0);
  ASSERT_EQ(fund->ExpMoney().Data().Length(), 1u);
  EXPECT_EQ(TJons::IV(fund->ExpMoney().Data().At(0), "State"), 0);
  EXPECT_DOUBLE_EQ(panel->edt_Exp->Value(), 0);
  EXPECT_FALSE(panel->edt_Exp->DirectInput());
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 500);
  bool sentDeleted = false;
  for (const ISuperObject& r : fund->GetSaveFnEData("F1"))
    if (TJons::S(r, "fne_ID") == "E1") sentDeleted = TJons::IV(r, "State") == 0;
  EXPECT_TRUE(sentDeleted);
}

// Amount to ratio: goods 1000 with a discount of 100 shows 90, at most 100;
// a later change of the goods total applies the ratio again.
TEST_F(PurPayTest, DiscountRatioFollowsTheGoodsTotal) {
  Open(203);
  Goods(1000);
  ASSERT_TRUE(panel->IsDiscAmount());
  EXPECT_EQ(panel->edt_Disc->prefix(), "¥");
  EXPECT_DOUBLE_EQ(panel->edt_Disc->maximum(), 1000);
  TypeSpin(panel->edt_Disc, "100");
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 100);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 900);

  QTest::mouseClick(panel->sldr_Disc, Qt::LeftButton);
  EXPECT_FALSE(panel->IsDiscAmount());
  EXPECT_EQ(panel->sldr_Disc->Caption(), "折扣比率");
  EXPECT_EQ(panel->edt_Disc->prefix(), "%");
  EXPECT_DOUBLE_EQ(panel->edt_Disc->value(), 90);
  EXPECT_DOUBLE_EQ(panel->edt_Disc->maximum(), 100);
  EXPECT_TRUE(fund->IsDisc());
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 100);
  Png("pay_ratio.png");

  Goods(2000);  // the lines changed
  EXPECT_DOUBLE_EQ(panel->edt_Disc->value(), 90);
  EXPECT_DOUBLE_EQ(panel->edt_Disc->maximum(), 100);
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 200);
  EXPECT_DOUBLE_EQ(fund->GetDiscMoney(true), 90);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 1800);

  // a ratio above 100 is not taken
  TypeSpin(panel->edt_Disc, "150");
  EXPECT_LE(panel->edt_Disc->value(), 100);
  EXPECT_GE(fund->DiscMoney().Sum(), 0);

  // a stored ratio opens in ratio mode
  panel->FillData();
  EXPECT_FALSE(panel->IsDiscAmount());

  // ratio mode chosen before any line: no discount, also once the lines come
  goods = 0;
  Open(203);
  QTest::mouseClick(panel->sldr_Disc, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(panel->edt_Disc->value(), 100);
  Goods(500);
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 0);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 500);
}

// The printed discount is captioned and valued in the mode the switch shows,
// both ways and on a reload, and the other printed values stay filled.
TEST_F(PurPayTest, PrintedDiscountFollowsTheSwitch) {
  auto pam = [this](const char* field) {
    const ISuperObject all = fund->PrintPam().PrintPam();
    for (size_t i = 0; i < all.Length(); ++i)
      if (all.At(i).S("Field") == field) return all.At(i).S("Caption") + "=" + all.At(i).S("Value");
    return std::string("none");
  };
  Open(203);
  Goods(1000);
  TypeSpin(panel->edt_Disc, "100");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool amount;
    const char* disc;
  } steps[] = {
      {"to ratio", [this] { QTest::mouseClick(panel->sldr_Disc, Qt::LeftButton); }, false, "折扣比率=90%"},
      {"reload in ratio", [this] { panel->FillData(); }, false, "折扣比率=90%"},
      {"back to amount", [this] { QTest::mouseClick(panel->sldr_Disc, Qt::LeftButton); }, true, "折扣金额=100.00"},
      {"reload in amount", [this] { panel->FillData(); }, true, "折扣金额=100.00"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    ASSERT_EQ(panel->IsDiscAmount(), s.amount);
    EXPECT_EQ(pam("Disc"), s.disc);
    EXPECT_EQ(pam("Disc").substr(0, pam("Disc").find('=')), panel->sldr_Disc->Caption().toStdString());
    EXPECT_EQ(pam("Sum"), "商品金额=1000.00");  // money with the book's places
  }
}

// A deposit typed on a sale made from an order lowers what the order's
// deposit takes off the payable; it is saved as equal deposit and release
// rows, with no deposit-taken row, and it cannot exceed what the order brought.
TEST_F(PurPayTest, DepositOfADocumentMadeFromAnOrder) {
  goods = 1000;
  Open(202,
       "[{\"fne_ID\":\"N1\",\"fne_SbjCode\":2302,\"fne_Money\":300,\"fne_FnAccID\":\"FA000000000000000000000000000002\","
       "\"State\":1},{\"fne_ID\":\"N2\",\"fne_SbjCode\":2501,\"fne_Money\":300,"
       "\"fne_FnAccID\":\"FA000000000000000000000000000002\",\"State\":1}]");
  EXPECT_DOUBLE_EQ(panel->edt_DownPay->Value(), 300);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 700);

  Type(panel->edt_DownPay, "100");
  EXPECT_TRUE(frame->IsEdit());
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 900);
  Type(panel->edt_DownPay, "250");
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 750);
  Type(panel->edt_DownPay, "900");  // more than the order's deposit
  EXPECT_DOUBLE_EQ(panel->edt_DownPay->Value(), 300);
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 700);
  Type(panel->edt_DownPay, "120");

  fund->SetSrID("S1");
  double deps = 0, rels = 0;
  int taken = 0;
  for (const ISuperObject& r : fund->GetSaveFnEData("F1")) {
    const int64_t code = TJons::IV(r, "fne_SbjCode");
    taken += code == 2304;
    if (code == 2302) deps += TJons::DV(r, "fne_Money");
    if (code == 2501) {
      rels += TJons::DV(r, "fne_Money");
      EXPECT_EQ(TJons::S(r, "fne_FnAccID"), FA2);
    }
  }
  EXPECT_EQ(taken, 0);
  EXPECT_DOUBLE_EQ(deps, 120);
  EXPECT_DOUBLE_EQ(rels, 120);
  fund->FillPrintData();
  EXPECT_EQ(fund->PrintPam().GetValue("DownPay"), "120.00");
}

// The pay-now caption: red below the payable, blue above it, plain when equal
// and on an order; the pictures show the panel in each.
TEST_F(PurPayTest, PayNowCaptionTones) {
  Open(203, "[{\"fne_ID\":\"E1\",\"fne_SbjCode\":2201,\"fne_Money\":20,\"fne_Somm\":\"运费\",\"State\":1}]");
  Goods(1280.5);
  Type(panel->edt_PayThis, "1000");
  EXPECT_EQ(panel->PayThisTone(), pttUnder);
  EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), "<b><font Color=\"#FF0000\"  size=13> 本次收款</font></b>");
  QImage red = Png("pay_red.png");
  EXPECT_TRUE(HasColour(red, QColor(0xFF, 0, 0), 40));

  Type(panel->edt_PayThis, "1500");
  EXPECT_EQ(panel->PayThisTone(), pttOver);
  EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), "<b><font Color=\"#0000FF\"   size=13> 本次收款</font></b>");
  QImage blue = Png("pay_blue.png");
  EXPECT_TRUE(HasColour(blue, QColor(0, 0, 0xFF), 40));

  Type(panel->edt_PayThis, "1300.5");
  EXPECT_EQ(panel->PayThisTone(), pttPlain);
  EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), " 本次收款");
  Png("pay_plain.png");

  Open(201);
  Goods(800);
  EXPECT_EQ(panel->PayThisTone(), pttPlain);  // an order paid less is not marked
  Png("pay_plain_order.png");
  Open(102);
  Goods(800);
  Png("pay_red_purchase_from_order.png");
  EXPECT_EQ(panel->PayThisTone(), pttUnder);
}

// Filling never marks the page edited; each input the user changes does.
TEST_F(PurPayTest, EveryUserChangeMarksThePageEdited) {
  Open(103);
  Goods(300);
  EXPECT_FALSE(frame->IsEdit());
  panel->FillData();
  EXPECT_FALSE(frame->IsEdit());
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"estimate", [this] { QTest::mouseClick(panel->chk_Valued, Qt::LeftButton, {}, QPoint(8, 8)); }},
      {"pay now", [this] { Type(panel->edt_PayThis, "50"); }},
      {"account", [this] { Choose(panel->cbb_FnAcc, "银行"); }},
      {"expense name", [this] { Choose(panel->cbb_ExpNode, "装卸费"); }},
      {"expense", [this] { Type(panel->edt_Exp, "12"); }},
      {"slider", [this] { QTest::mouseClick(panel->sldr_Disc, Qt::LeftButton); }},
      {"discount", [this] { TypeSpin(panel->edt_Disc, "95"); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    frame->SetIsEdit(false);
    edit();
    EXPECT_TRUE(frame->IsEdit());
  }
  // the account changed with the amount
  EXPECT_EQ(fund->PTMoney().SelectAcc(), FA2);
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 50);
  EXPECT_DOUBLE_EQ(fund->ExpMoney().Sum(), 12);
  EXPECT_EQ(fund->ExpMoney().SelectSomm(), "装卸费");
}
