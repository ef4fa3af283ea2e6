// The payment panel's rules that need no widget, and the deposit of a
// document made from an order as the panel edits it: the deposit rows and
// their releases together, never above what the conversion brought, no
// deposit-taken row, and the printed deposit the one the payable subtracts.

#include <gtest/gtest.h>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "funds/uInvPay.h"
#include "funds/uPurPayC.h"
#include "support/TestDB.h"

namespace {

double gGoods = 0;
TInvPay NewSalePay() { return TInvPay(2000, [] { return gGoods; }, cPayCodesSR, 601, 2); }

// What the conversion of a sale order paid into two accounts brings: two
// deposit rows and their two releases, each with its own new id.
const char* const kConverted =
    "[{\"fne_ID\":\"N1\",\"fne_SbjCode\":2302,\"fne_Money\":300,\"fne_FnAccID\":\"C1\",\"State\":1},"
    "{\"fne_ID\":\"N2\",\"fne_SbjCode\":2302,\"fne_Money\":200,\"fne_FnAccID\":\"B1\",\"State\":1},"
    "{\"fne_ID\":\"N3\",\"fne_SbjCode\":2501,\"fne_Money\":300,\"fne_FnAccID\":\"C1\",\"State\":1},"
    "{\"fne_ID\":\"N4\",\"fne_SbjCode\":2501,\"fne_Money\":200,\"fne_FnAccID\":\"B1\",\"State\":1}]";

struct TRowSeen {
  double money;
  int state;
  std::string acc;
};
std::vector<TRowSeen> Rows(TPayMoney& g) {
  std::vector<TRowSeen> out;
  for (const ISuperObject& r : g.Data())
    out.push_back({TJons::DV(r, "fne_Money"), static_cast<int>(TJons::IV(r, "State")), TJons::S(r, "fne_FnAccID")});
  return out;
}

}  // namespace

TEST(PurPayRules, TypesTonesCaptionsAndLimits) {
  struct TypeCase {
    int type;
    bool downPay, paidInFull, order;
  } types[] = {
      {101, false, false, true}, {102, true, true, false},   {103, false, true, false},  {107, false, true, false},
      {122, false, false, false}, {201, false, false, true}, {202, true, true, false},   {203, false, true, false},
      {207, false, true, false},  {222, false, false, false}, {298, false, false, false},
  };
  for (const TypeCase& c : types) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(TPurPayC::IsDownPayType(c.type), c.downPay);
    EXPECT_EQ(TPurPayC::IsPaidInFull(c.type), c.paidInFull);
    EXPECT_EQ(TPurPayC::IsOrder(c.type), c.order);
  }

  struct ToneCase {
    int type;
    double payThis, pay;
    TPayThisTone tone;
  } tones[] = {
      {203, 120, 100, pttOver},       {203, 99.99, 100, pttUnder},  {203, 100, 100, pttPlain},
      {203, 100.000001, 100, pttPlain},  // within the tolerance of equal amounts
      {103, 0, 100, pttUnder},        {201, 50, 100, pttPlain},      {101, 0, 100, pttPlain},
      {201, 120, 100, pttOver},       {203, 0, 0, pttPlain},
  };
  for (const ToneCase& c : tones) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.payThis << "/" << c.pay);
    EXPECT_EQ(TPurPayC::PayThisTone(c.type, c.payThis, c.pay), c.tone);
  }
  EXPECT_EQ(TPurPayC::PayThisToneCaption(pttOver, "收"), "<b><font Color=\"#0000FF\"   size=13> 本次收款</font></b>");
  EXPECT_EQ(TPurPayC::PayThisToneCaption(pttUnder, "付"), "<b><font Color=\"#FF0000\"  size=13> 本次付款</font></b>");
  EXPECT_EQ(TPurPayC::PayThisToneCaption(pttPlain, "付"), " 本次付款");
  EXPECT_EQ(TPurPayC::PayCaption("收"), "应收金额");
  EXPECT_EQ(TPurPayC::FnAccCaption("付"), "付款账户");

  // the ratio never above 100 (a larger one would make the discount negative)
  EXPECT_DOUBLE_EQ(TPurPayC::DiscMax(true, 1000), 100);
  EXPECT_DOUBLE_EQ(TPurPayC::DiscMax(true, 50), 100);
  EXPECT_DOUBLE_EQ(TPurPayC::DiscMax(false, 1000), 1000);
  EXPECT_EQ(TPurPayC::ExpKind("采购费用"), diPurExp);
  EXPECT_EQ(TPurPayC::ExpKind("销售费用"), diSaleExp);
  EXPECT_EQ(TPurPayC::ExpKind(""), diSaleExp);
}

// The deposit typed on a document made from an order lowers the deposit rows
// from the last one back and the releases with them, keeping the accounts.
TEST(PurPayRules, DepositEditsDepositAndReleaseTogether) {
  TTestLogon logon;
  gGoods = 1000;
  TInvPay pay = NewSalePay();
  pay.SetSrfData(ParseJson(kConverted));
  EXPECT_DOUBLE_EQ(pay.DownPayMax(), 500);
  EXPECT_DOUBLE_EQ(pay.PayMoney(), 500);

  struct Case {
    double typed, stored;
    double dep1, dep2;  // the deposit rows (and releases) after it
    double payable;
  } cases[] = {
      {400, 400, 300, 100, 600}, {250, 250, 250, 0, 750}, {600, 500, 300, 200, 500},  // never above the order's
      {-5, 0, 0, 0, 1000},       {500, 500, 300, 200, 500},                           // rows brought back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(pay.SetDownPay(c.typed), c.stored);
    EXPECT_DOUBLE_EQ(pay.DownPay(), c.stored);
    EXPECT_DOUBLE_EQ(pay.PayMoney(), c.payable);
    EXPECT_DOUBLE_EQ(pay.WFAMoney().Sum(), c.stored);
    for (TPayMoney* g : {&pay.DepsMoney(), &pay.WFAMoney()}) {
      const std::vector<TRowSeen> rows = Rows(*g);
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_DOUBLE_EQ(rows[0].money, c.dep1);
      EXPECT_DOUBLE_EQ(rows[1].money, c.dep2);
      EXPECT_EQ(rows[0].state, c.dep1 > 0 ? 1 : 0);  // a row brought to 0 is dropped by the save
      EXPECT_EQ(rows[1].state, c.dep2 > 0 ? 1 : 0);
      EXPECT_EQ(rows[0].acc, "C1");
      EXPECT_EQ(rows[1].acc, "B1");
    }
  }

  pay.SetDownPay(350);
  pay.SetSrID("S1");
  double deps = 0, rels = 0;
  for (const ISuperObject& r : pay.GetSaveFnEData("F1")) {
    const int64_t code = TJons::IV(r, "fne_SbjCode");
    EXPECT_NE(code, 2304) << "the panel writes no deposit-taken row";
    if (TJons::IV(r, "State") != 1) continue;
    if (code == 2302) deps += TJons::DV(r, "fne_Money");
    if (code == 2501) rels += TJons::DV(r, "fne_Money");
  }
  EXPECT_DOUBLE_EQ(deps, 350);
  EXPECT_DOUBLE_EQ(rels, 350);
}

TEST(PurPayRules, DepositWithoutReleaseOrWithoutOrder) {
  TTestLogon logon;
  gGoods = 800;
  // a stored deposit whose release is missing: the release is made with its account
  TInvPay one = NewSalePay();
  one.SetSrfData(ParseJson("[{\"fne_ID\":\"E1\",\"fne_SbjCode\":2302,\"fne_Money\":100,\"fne_FnAccID\":\"C1\",\"State\":1}]"));
  EXPECT_DOUBLE_EQ(one.SetDownPay(60), 60);
  ASSERT_EQ(one.WFAMoney().Data().Length(), 1u);
  const ISuperObject rel = one.WFAMoney().Data().At(0);
  EXPECT_EQ(TJons::IV(rel, "fne_SbjCode"), 2501);
  EXPECT_EQ(TJons::S(rel, "fne_FnAccID"), "C1");
  EXPECT_DOUBLE_EQ(TJons::DV(rel, "fne_Money"), 60);

  // no deposit brought: nothing can be typed, no row is made
  TInvPay none = NewSalePay();
  EXPECT_DOUBLE_EQ(none.DownPayMax(), 0);
  EXPECT_DOUBLE_EQ(none.SetDownPay(100), 0);
  EXPECT_EQ(none.DepsMoney().Data().Length(), 0u);
  EXPECT_EQ(none.WFAMoney().Data().Length(), 0u);
  EXPECT_DOUBLE_EQ(none.PayMoney(), 800);
  // a copy that drops the deposit rows, and a new document, take no deposit
  one.DepsMoney().Clear();
  EXPECT_DOUBLE_EQ(one.DownPayMax(), 0);
  EXPECT_DOUBLE_EQ(one.SetDownPay(50), 0);
  one.Clear();
  EXPECT_DOUBLE_EQ(one.DownPayMax(), 0);
}

// The panel registers the fields with its captions and visibility; the fund
// part fills the values, the printed deposit being the one the payable subtracts.
TEST(PurPayRules, PrintParametersRegisteredThenFilled) {
  TTestLogon logon;
  gGoods = 1000;
  TInvPay pay = NewSalePay();
  pay.SetSrfData(ParseJson(kConverted));
  pay.SetDownPay(400);
  pay.AdvMoney().SetOneRowSomm("预付定金", 99);  // a stored deposit-taken row is not the deposit
  pay.FillPrintData();
  EXPECT_EQ(pay.PrintPam().PrintPam().Length(), 0u);  // nothing registered: nothing printed

  TPurPayC::RegPrintPam(pay.PrintPam(), {{{"商品金额", true},
                                          {"定金核销", true},
                                          {"比率", true},
                                          {"费用类别", true},
                                          {"费用总额", true},
                                          {"应收金额", true},
                                          {"收款账户", true},
                                          {"本次收款", false}}});
  pay.FillPrintData();
  const ISuperObject list = pay.PrintPam().PrintPam();
  ASSERT_EQ(list.Length(), 8u);
  const char* fields[] = {"Sum", "DownPay", "Disc", "ExpNode", "Exp", "Pay", "FnAcc", "PayThis"};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(list.At(i).S("Field"), fields[i]);
  EXPECT_EQ(list.At(5).S("Caption"), "应收金额");
  EXPECT_FALSE(list.At(7).B("IsShow"));
  EXPECT_EQ(pay.PrintPam().GetValue("DownPay"), "400.00");  // money with the book's places
  EXPECT_EQ(pay.PrintPam().GetValue("Pay"), "600.00");
  EXPECT_EQ(pay.PrintPam().GetValue("Sum"), "1000.00");
  // registering again starts the list over
  TPurPayC::RegPrintPam(pay.PrintPam(), {});
  EXPECT_EQ(pay.PrintPam().PrintPam().Length(), 8u);
}

// The settlement's panel is the stock panel with its own rules: each rule of
// the kind, side by side with the stock document's.
TEST(PurPayRules, SettlementPanelDiffersOnlyByItsRules) {
  // layout: the first row is the kind's own, the other two are the same
  auto row = [](TPayPanelKind k, int r) {
    std::vector<std::string> out;
    for (const TPayCell& c : TPurPayC::Layout(k))
      if (c.Row == r) out.push_back(std::string(c.Name) + "@" + std::to_string(c.Col) + "+" + std::to_string(c.ColSpan));
    return out;
  };
  EXPECT_EQ(row(ppkStock, 0), (std::vector<std::string>{"edt_Sum@0+2", "chk_Valued@2+2", "edt_DownPay@4+2"}));
  EXPECT_EQ(row(ppkSettle, 0), (std::vector<std::string>{"edt_Sum@0+2", "edt_Num@2+2"}));
  EXPECT_EQ(row(ppkSettle, 1), (std::vector<std::string>{"cbb_ExpNode@0+2", "edt_Exp@2+2", "edt_Pay@4+2"}));
  for (int r : {1, 2}) EXPECT_EQ(row(ppkSettle, r), row(ppkStock, r)) << r;
  for (TPayPanelKind k : {ppkStock, ppkSettle}) EXPECT_TRUE(row(k, 3).empty());

  struct KindCase {
    TPayPanelKind kind;
    int type;
    bool isVld;
    bool downPay, valued;
    const char* sumCaption;
    bool clearsMark;
  } kinds[] = {
      {ppkStock, 102, true, true, true, "商品金额", false},
      {ppkStock, 203, false, false, false, "商品金额", false},
      {ppkSettle, 501, true, false, false, "单据总额", true},
      {ppkSettle, 202, true, false, false, "单据总额", true},  // never a deposit, whatever the type
  };
  for (const KindCase& c : kinds) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.type);
    EXPECT_EQ(TPurPayC::HasDownPay(c.kind, c.type), c.downPay);
    EXPECT_EQ(TPurPayC::HasValued(c.kind, c.isVld), c.valued);
    EXPECT_EQ(TPurPayC::SumCaption(c.kind), c.sumCaption);
    EXPECT_EQ(TPurPayC::PayNowClearsMark(c.kind), c.clearsMark);
  }

  // pay-now follows the payable: a settlement unless split over several
  // accounts; a stock document only when a walk-in purchase or sale
  struct FollowCase {
    TPayPanelKind kind;
    int type, rows;
    bool walkIn, follows, asked;
  } follows[] = {
      {ppkSettle, 601, 0, false, true, false}, {ppkSettle, 501, 1, false, true, false},
      {ppkSettle, 601, 2, true, false, false}, {ppkSettle, 601, 3, false, false, false},
      {ppkStock, 203, 0, true, true, true},    {ppkStock, 203, 1, false, false, true},
      {ppkStock, 201, 0, true, false, false},  {ppkStock, 122, 1, true, false, false},
  };
  for (const FollowCase& c : follows) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.type << " rows " << c.rows);
    int asked = 0;
    EXPECT_EQ(TPurPayC::PayNowFollows(c.kind, c.type, c.rows, [&] { ++asked; return c.walkIn; }), c.follows);
    EXPECT_EQ(asked > 0, c.asked) << "the walk-in look-up is asked only when it decides";
  }
  EXPECT_FALSE(TPurPayC::PayNowFollows(ppkStock, 203, 0, nullptr));

  // the pay-now tone: a settlement has no order exception
  struct ToneCase {
    TPayPanelKind kind;
    int type;
    double payThis, pay;
    TPayThisTone tone;
  } tones[] = {
      {ppkSettle, 601, 499.99, 500, pttUnder}, {ppkSettle, 501, 500.01, 500, pttOver},
      {ppkSettle, 601, 500.000001, 500, pttPlain}, {ppkSettle, 201, 10, 500, pttUnder},
      {ppkStock, 201, 10, 500, pttPlain},     {ppkStock, 203, 10, 500, pttUnder},
  };
  for (const ToneCase& c : tones) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.type << " " << c.payThis);
    EXPECT_EQ(TPurPayC::PayThisTone(c.kind, c.type, c.payThis, c.pay), c.tone);
  }

  // print parameters and the Enter order
  EXPECT_EQ(TPurPayC::PrintFields(ppkSettle),
            (std::vector<std::string>{"Sum", "Disc", "ExpNode", "Exp", "Pay", "FnAcc", "PayThis"}));
  EXPECT_EQ(TPurPayC::PrintFields(ppkStock).size(), 8u);
  const std::vector<const char*>& enter = TPurPayC::EnterOrder(ppkSettle);
  EXPECT_EQ(std::vector<std::string>(enter.begin(), enter.end()),
            (std::vector<std::string>{"edt_Sum", "edt_Disc", "cbb_ExpNode", "edt_Exp", "cbb_FnAcc", "edt_PayThis"}));
  EXPECT_TRUE(TPurPayC::EnterOrder(ppkStock).empty());
}

// A settlement's fund part registers its seven print fields; the values come
// from the settled documents' total, the discount, expenses and accounts.
TEST(PurPayRules, SettlementPrintsWithoutDeposit) {
  TTestLogon logon;
  gGoods = 500;
  TInvPay pay(2000, [] { return gGoods; }, cPayCodesSRF, 601, 1);
  pay.SetSrfData(ParseJson("[{\"fne_ID\":\"D1\",\"fne_SbjCode\":2102,\"fne_Somm\":\"折扣金额\",\"fne_Money\":10,\"State\":1},"
                           "{\"fne_ID\":\"E1\",\"fne_SbjCode\":2202,\"fne_Somm\":\"运费\",\"fne_Money\":8,\"State\":1},"
                           "{\"fne_ID\":\"P1\",\"fne_SbjCode\":2303,\"fne_FnAccID\":\"C1\",\"fne_Money\":498,\"State\":1}]"));
  std::vector<TPurPayC::TPamField> fields;
  for (const std::string& f : TPurPayC::PrintFields(ppkSettle)) fields.push_back({f, f + "?", true});
  TPurPayC::RegPrintFields(pay.PrintPam(), fields);
  pay.FillPrintData();
  const ISuperObject list = pay.PrintPam().PrintPam();
  ASSERT_EQ(list.Length(), 7u);
  EXPECT_EQ(list.At(1).S("Field"), "Disc");
  EXPECT_EQ(pay.PrintPam().GetValue("DownPay"), "");
  EXPECT_EQ(pay.PrintPam().GetValue("Sum"), "500.00");
  EXPECT_EQ(pay.PrintPam().GetValue("Disc"), "10.00");
  EXPECT_EQ(pay.PrintPam().GetValue("ExpNode"), "运费");
  EXPECT_EQ(pay.PrintPam().GetValue("Pay"), "498.00");
  EXPECT_EQ(pay.PrintPam().GetValue("PayThis"), "498.00");
}
