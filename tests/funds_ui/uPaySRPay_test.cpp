// The settlement's payment panel, offscreen over a copy of the database with
// two money accounts and two expense names a side, on a page whose grid is
// stood in for by a list of amounts settled on documents: the inputs of a
// settlement, pay-now following the payable on one account and not on two,
// the pay-now caption in its three tones (pictures under /tmp/png/fn-panel/),
// the Enter order, and a stored settlement filled without a change.

#include "funds/uPaySRPay.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "funds/uInvPay.h"
#include "funds_ui/PayPanelWorld.h"
#include "platform/CaptionedControls.h"
#include "platform/ToggleSwitch.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uBaseC.h"
#include "ui/uControlFun.h"
#include "ui/uFrameParentClient.h"
#include "ui/uInputNumSel.h"
#include "ui/uPnlMoveFocus.h"

namespace {

const std::string& FA1 = kPayFA1;
const std::string& FA2 = kPayFA2;

std::string Focused() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : "";
}

// The amount dialog answered with the accounts and amounts given.
int SplitOver(QDialog* d, const std::vector<std::pair<QString, double>>& rows) {
  auto* dlg = qobject_cast<TFInputNumSel*>(d);
  if (!dlg) return 0;
  ShowForDriving(dlg);
  for (size_t i = 0; i < dlg->cbb.size(); ++i) {
    const bool used = i < rows.size();
    dlg->cbb[i]->setCurrentIndex(used ? dlg->cbb[i]->findText(rows[i].first) : 0);  // 0: no item
    dlg->edt[i]->SetValue(used ? rows[i].second : 0);
  }
  QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
  return dlg->result();
}

// The money rows of the fund part, as stored.
std::string Groups(TInvPay& f) {
  std::string out;
  for (TPayMoney* g : {&f.DiscMoney(), &f.ExpMoney(), &f.PTMoney(), &f.AdvMoney()}) out += g->Data().AsJSon() + "\n";
  return out;
}

class PaySRPayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void TearDown() override {
    panel.reset();
    page.reset();
  }

  // The panel of a settlement of the type at the bottom of a page, over a
  // fund part with the stored entries and the amounts settled on documents.
  void Open(int type, std::vector<double> settled = {}, const char* entries = "[]") {
    panel.reset();
    page.reset();
    docs = std::move(settled);
    typeC = std::make_unique<TBaseC>(type);
    fund = std::make_unique<TInvPay>(static_cast<int>(typeC->SbjJS()), [this] { return InvSum(); }, cPayCodesSRF, type,
                                     ftpSRF);
    fund->SetSrfData(ParseJson(entries));
    page = std::make_unique<TFrFrameParentClient>();
    page->resize(1000, 400);
    auto* lay = new QVBoxLayout(page.get());
    lay->addStretch();
    pnl = new QFrame(page.get());
    pnl->setObjectName("spnl_BttInput");
    pnl->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(pnl);
    panel = std::make_unique<TPaySRPay>(page.get(), pnl, typeC.get(), fund.get(), [this] { return InvCount(); });
    panel->Init();
    panel->FillData();
    page->show();
    QApplication::setActiveWindow(page.get());
    QCoreApplication::processEvents();
    page->SetIsEdit(false);
  }
  double InvSum() const { return std::accumulate(docs.begin(), docs.end(), 0.0); }
  int InvCount() const {
    return static_cast<int>(std::count_if(docs.begin(), docs.end(), [](double v) { return v != 0; }));
  }
  // The grid's edit: the documents settled now.
  void Settle(std::vector<double> settled) {
    docs = std::move(settled);
    panel->ShowTotals();
  }
  QImage Png(const QString& file) { return GrabPng(pnl, "fn-panel", file); }

  TTestDB db;
  TTestLogon logon;
  TPayPanelWorld world;
  std::vector<double> docs;
  std::unique_ptr<TBaseC> typeC;
  std::unique_ptr<TInvPay> fund;
  std::unique_ptr<TFrFrameParentClient> page;
  QFrame* pnl = nullptr;
  std::unique_ptr<TPaySRPay> panel;
};

}  // namespace

// The settlement's inputs: its captions from the type's word for paying, the
// documents total and count in the first row, no deposit and no estimate
// flag, seven print parameters, three rows laid out without overlap.
TEST_F(PaySRPayTest, InitShowsTheSettlementsInputs) {
  struct Case {
    int type;
    const char* pay;
    const char* acc;
    const char* payThis;
  } cases[] = {{601, "应收金额", "收款账户", " 本次收款"}, {501, "应付金额", "付款账户", " 本次付款"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Open(c.type);
    EXPECT_EQ(TCon::Cpt(panel->edt_Sum), "单据总额");
    EXPECT_EQ(TCon::Cpt(panel->edt_Num), "所选单据数量");
    EXPECT_EQ(TCon::Cpt(panel->cbb_ExpNode), "费用类别");
    EXPECT_EQ(TCon::Cpt(panel->edt_Pay), c.pay);
    EXPECT_EQ(TCon::Cpt(panel->cbb_FnAcc), c.acc);
    EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), c.payThis);
    EXPECT_EQ(panel->edt_Num->text(), "0");
    EXPECT_EQ(panel->chk_Valued, nullptr);
    EXPECT_EQ(panel->edt_DownPay, nullptr);
    EXPECT_EQ(pnl->findChild<QWidget*>("edt_DownPay"), nullptr);
    EXPECT_EQ(panel->cbb_FnAcc->currentText(), "现金");
    EXPECT_EQ(panel->cbb_FnAcc->itemText(panel->cbb_FnAcc->count() - 1), "多账户");
    EXPECT_EQ(panel->cbb_ExpNode->itemText(panel->cbb_ExpNode->count() - 1), "多笔费用");
    const ISuperObject pam = fund->PrintPam().PrintPam();
    ASSERT_EQ(pam.Length(), 7u);
    EXPECT_EQ(pam.At(0).S("Caption"), "单据总额");
    EXPECT_EQ(pam.At(1).S("Field"), "Disc");
    EXPECT_EQ(pam.At(4).S("Caption"), c.pay);
    EXPECT_EQ(pam.At(6).S("Caption"), std::string(c.payThis).substr(1));
    for (size_t i = 0; i < pam.Length(); ++i) EXPECT_TRUE(pam.At(i).B("IsShow")) << i;
    const QMargins m = pnl->contentsMargins();
    EXPECT_EQ(pnl->height(), 120 + m.top() + m.bottom());
    EXPECT_FALSE(page->IsEdit());
  }
  // rows: the totals above the expenses, the discount's switch before its edit
  for (QWidget* w : std::initializer_list<QWidget*>{panel->edt_Sum, panel->edt_Num, panel->edt_Exp, panel->edt_Pay,
                                                    panel->edt_Disc, panel->edt_PayThis, panel->cbb_ExpNode,
                                                    panel->cbb_FnAcc})
    EXPECT_TRUE(pnl->rect().contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_EQ(panel->edt_Num->y(), panel->edt_Sum->y());
  EXPECT_LT(panel->edt_Sum->geometry().right(), panel->edt_Num->geometry().left());
  EXPECT_LT(panel->edt_Num->geometry().bottom(), panel->edt_Exp->geometry().top());
  EXPECT_LT(panel->sldr_Disc->geometry().right(), panel->edt_Disc->geometry().left());
  Settle({300, 200});
  Png("settle_inputs.png");
}

// Ticking documents of 300 and 200: total 500, two documents, pay-now 500 on
// the default account. Discount and expense move pay-now with the payable;
// split over two accounts it stays as typed, and one account again follows.
TEST_F(PaySRPayTest, PayNowFollowsThePayableOnOneAccountOnly) {
  Open(601);
  Settle({300, 200});
  EXPECT_DOUBLE_EQ(panel->edt_Sum->Value(), 500);
  EXPECT_EQ(panel->edt_Num->text(), "2");
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 500);
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 500);
  ASSERT_EQ(fund->PTMoney().Count(), 1);
  EXPECT_EQ(fund->PTMoney().SelectAcc(), FA1);
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 500);
  EXPECT_EQ(panel->PayThisTone(), pttPlain);

  panel->edt_Disc->setValue(10);
  Choose(panel->cbb_ExpNode, "运费");
  Type(panel->edt_Exp, "8");
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 498);
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 498);
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 498);
  EXPECT_EQ(panel->PayThisTone(), pttPlain);

  // split over cash and bank
  {
    TModalDriver driver([](QDialog* d) { return SplitOver(d, {{"现金", 300}, {"银行", 150}}); });
    Choose(panel->cbb_FnAcc, "多账户");
    ASSERT_EQ(driver.Shown(), 1);
  }
  EXPECT_EQ(panel->tip_FnAcc->text(), "2");
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 450);
  EXPECT_EQ(panel->PayThisTone(), pttUnder);
  Settle({300, 200, 100});
  EXPECT_EQ(panel->edt_Num->text(), "3");
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 598);
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 450) << "two accounts keep what was typed";
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 450);
  EXPECT_EQ(fund->PTMoney().Count(), 2);
  EXPECT_EQ(panel->PayThisTone(), pttUnder);

  // back to one account: the next change of the payable is paid in full
  {
    TModalDriver driver([](QDialog* d) { return SplitOver(d, {{"银行", 450}}); });
    Choose(panel->cbb_FnAcc, "多账户");
  }
  ASSERT_EQ(fund->PTMoney().Count(), 1);
  Settle({300, 200});
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 498);
  EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), 498);
  EXPECT_EQ(fund->PTMoney().SelectAcc(), FA2);
  EXPECT_EQ(panel->PayThisTone(), pttPlain);

  // a stored settlement split over two accounts keeps them when documents change
  Open(501, {300, 200},
       "[{\"fne_ID\":\"P1\",\"fne_SbjCode\":1303,\"fne_FnAccID\":\"FA000000000000000000000000000001\",\"fne_Money\":300,"
       "\"State\":1},{\"fne_ID\":\"P2\",\"fne_SbjCode\":1303,\"fne_FnAccID\":\"FA000000000000000000000000000002\","
       "\"fne_Money\":200,\"State\":1}]");
  EXPECT_EQ(panel->cbb_FnAcc->currentText(), "多账户");
  Settle({300, 150});
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 500);
  EXPECT_EQ(panel->PayThisTone(), pttOver);
}

// The pay-now caption: 499.99 of 500 red, above the payable blue, equal
// plain; typing clears the mark the save check left on pay-now.
TEST_F(PaySRPayTest, PayNowCaptionTones) {
  Open(601);
  Settle({300, 200});
  struct Case {
    const char* typed;
    TPayThisTone tone;
    const char* caption;
    const char* png;
    QColor colour;
  } cases[] = {
      {"499.99", pttUnder, "<b><font Color=\"#FF0000\"  size=13> 本次收款</font></b>", "settle_red.png", QColor(0xFF, 0, 0)},
      {"520", pttOver, "<b><font Color=\"#0000FF\"   size=13> 本次收款</font></b>", "settle_blue.png", QColor(0, 0, 0xFF)},
      {"500", pttPlain, " 本次收款", "settle_plain.png", QColor()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TCon::SetEditErr(panel->edt_PayThis, "", false);
    page->SetIsEdit(false);
    Type(panel->edt_PayThis, c.typed);
    EXPECT_FALSE(TCon::IsEditErr(panel->edt_PayThis));
    EXPECT_TRUE(page->IsEdit());
    EXPECT_DOUBLE_EQ(fund->PTMoney().Sum(), QString(c.typed).toDouble());
    EXPECT_EQ(panel->PayThisTone(), c.tone);
    EXPECT_EQ(TCon::Cpt(panel->edt_PayThis), c.caption);
    panel->cbb_FnAcc->setFocus();  // the amount shown as formatted
    const QImage img = Png(c.png);
    if (c.colour.isValid()) {
      EXPECT_TRUE(HasColour(img, c.colour, 40));
    } else {
      EXPECT_FALSE(HasColour(img, QColor(0xFF, 0, 0), 40));
      EXPECT_FALSE(HasColour(img, QColor(0, 0, 0xFF), 40));
    }
  }
  // the settlement marks underpayment whatever its type
  Open(501);
  Settle({100});
  Type(panel->edt_PayThis, "60");
  EXPECT_EQ(panel->PayThisTone(), pttUnder);
}

// Enter runs edt_Sum → edt_Disc → cbb_ExpNode → edt_Exp → cbb_FnAcc →
// edt_PayThis, also when the page has put the panel in its own Enter order;
// the discount typed is kept on the way.
TEST_F(PaySRPayTest, EnterRunsTheSettlementsOrder) {
  Open(601);
  Settle({300, 200});
  TPnlMF pageOrder;  // what the page registers after the panel's set-up
  pageOrder.AddPanel(pnl);
  auto enter = [this](QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
    const bool dropped = panel->cbb_ExpNode->view()->isVisible() || panel->cbb_FnAcc->view()->isVisible();
    panel->cbb_ExpNode->hidePopup();
    panel->cbb_FnAcc->hidePopup();
    return Focused() + (dropped ? " dropped" : "");
  };
  EXPECT_EQ(enter(panel->edt_Sum), "edt_Disc");
  QTest::keyClicks(panel->edt_Disc, "10");
  EXPECT_EQ(enter(panel->edt_Disc), "cbb_ExpNode dropped");
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 10);
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 490);
  EXPECT_EQ(enter(panel->cbb_ExpNode), "edt_Exp");
  EXPECT_EQ(enter(panel->edt_Exp), "cbb_FnAcc dropped");
  EXPECT_EQ(enter(panel->cbb_FnAcc), "edt_PayThis");
  // a disabled input is passed over
  panel->cbb_ExpNode->setEnabled(false);
  panel->edt_Exp->setEnabled(false);
  EXPECT_EQ(enter(panel->edt_Disc), "cbb_FnAcc dropped");
}

// A stored settlement is shown as stored: a discount in ratio mode, two
// expenses and two accounts are not rewritten by filling, nor is the page
// marked edited.
TEST_F(PaySRPayTest, FillingShowsAStoredSettlementWithoutChangingIt) {
  const char* stored =
      "[{\"fne_ID\":\"D1\",\"fne_SbjCode\":2102,\"fne_Somm\":\"折扣额\",\"fne_Money\":7,\"State\":1},"
      "{\"fne_ID\":\"E1\",\"fne_SbjCode\":2202,\"fne_Somm\":\"运费\",\"fne_Money\":5,\"State\":1},"
      "{\"fne_ID\":\"E2\",\"fne_SbjCode\":2202,\"fne_Somm\":\"装卸费\",\"fne_Money\":3,\"State\":1},"
      "{\"fne_ID\":\"P1\",\"fne_SbjCode\":2303,\"fne_FnAccID\":\"FA000000000000000000000000000001\",\"fne_Money\":200,"
      "\"State\":1},{\"fne_ID\":\"P2\",\"fne_SbjCode\":2303,\"fne_FnAccID\":\"FA000000000000000000000000000002\","
      "\"fne_Money\":101,\"State\":1}]";
  Open(601, {300}, stored);
  TInvPay fresh(2000, [] { return 300.0; }, cPayCodesSRF, 601, ftpSRF);
  fresh.SetSrfData(ParseJson(stored));
  EXPECT_EQ(Groups(*fund), Groups(fresh));
  EXPECT_FALSE(page->IsEdit());
  EXPECT_FALSE(panel->IsDiscAmount());
  EXPECT_DOUBLE_EQ(fund->DiscMoney().Sum(), 7) << "the ratio shown is not written back over the stored discount";
  EXPECT_DOUBLE_EQ(panel->edt_Pay->Value(), 301);
  EXPECT_DOUBLE_EQ(panel->edt_PayThis->Value(), 301);
  EXPECT_EQ(panel->cbb_ExpNode->currentText(), "多笔费用");
  EXPECT_EQ(panel->tip_Exp->text(), "2");
  EXPECT_EQ(panel->cbb_FnAcc->currentText(), "多账户");
  EXPECT_EQ(panel->tip_FnAcc->text(), "2");
  EXPECT_EQ(panel->edt_Num->text(), "1");
  EXPECT_EQ(panel->PayThisTone(), pttPlain);
  // filling again changes nothing either
  panel->FillData();
  EXPECT_EQ(Groups(*fund), Groups(fresh));
  Png("settle_stored_several.png");
}
