// The fund part of a document while it is edited: the six money groups, the
// payable, advance, deposit and discount arithmetic, loading and saving the
// entries, and the money-account cache the groups ask for names and defaults.

#include <gtest/gtest.h>

#include "core/uBaseDB.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "funds/uFnAccount.h"
#include "funds/uInvPay.h"
#include "funds/uPayMoney.h"
#include "funds/uPurPayC.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

// The settings read of the money accounts, answering fixed rows in the order
// of the real route (fa_Fix descending, then fa_Code).
class TFakeSettingDBRead : public TBaseDB {
 public:
  static ISuperObject Rows;
  ISuperObject FnAcc(const ISuperObject&, const ISuperObject&) { return Rows; }
};
ISuperObject TFakeSettingDBRead::Rows;

ISuperObject Account(const char* id, const char* code, const char* name) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("fa_ID", id);
  r.SetS("fa_Code", code);
  r.SetS("fa_Name", name);
  return r;
}

class AccountsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RouteRegistry().Class<TFakeSettingDBRead>("TSettingDBRead").Op("FnAcc", &TFakeSettingDBRead::FnAcc);
    TFakeSettingDBRead::Rows = ISuperObject::Array();
    TFakeSettingDBRead::Rows.Add(Account("B1", "01", "银行"));
    TFakeSettingDBRead::Rows.Add(Account("C1", "02", "现金"));
    TFakeSettingDBRead::Rows.Add(Account("C2", "03", "现金"));
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    FnAccount = &accounts;
  }
  void TearDown() override {
    FnAccount = nullptr;
    UserMain = nullptr;
    RouteRegistry().RemoveClass("TSettingDBRead");
    DataPostEx.SetLocalRunner(nullptr);
  }
  TTestLogon logon;
  TTestDB db;
  TFnAccount accounts;
};

double gLines = 0;
TInvPay NewSalePay() { return TInvPay(2000, [] { return gLines; }, cPayCodesSR, 601, 2); }

}  // namespace

// Payable, advance and deposit of a stock document's fund part.
TEST(InvPay, PayableAdvanceAndDepositFollowTheGroups) {
  TTestLogon logon;
  struct Case {
    double lines, exp, disc, deps, paid;
    double payable, advance, downPay;
  } cases[] = {
      {1000, 0, 0, 0, 1200, 1000, 200, 0},   // paid beyond the payable: the rest is an advance
      {1000, 0, 0, 0, 800, 1000, 0, 0},      // paid short: no advance
      {1000, 50, 30, 0, 0, 1020, 0, 0},      // expenses raise, discounts lower the payable
      {1000, 0, 0, 300, 700, 700, 0, 300},   // a deposit already paid lowers it
      {1000, 0, 0, -100, 0, 1000, 0, 0},     // a negative deposit does not raise it
      {1000, 100, 0, 200, 1000, 900, 100, 200},
      {0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << "/" << c.exp << "/" << c.disc << "/" << c.deps << "/" << c.paid);
    gLines = c.lines;
    TInvPay pay = NewSalePay();
    if (c.exp) pay.ExpMoney().SetOneRowSomm("运费", c.exp);
    if (c.disc) pay.DiscMoney().SetOneRowSomm("折扣金额", c.disc);
    if (c.deps) pay.DepsMoney().SetOneRowAcc("C1", c.deps);
    if (c.paid) pay.PTMoney().SetOneRowAcc("C1", c.paid);
    EXPECT_DOUBLE_EQ(pay.CmSum(), c.lines);
    EXPECT_DOUBLE_EQ(pay.PayMoney(), c.payable);
    EXPECT_DOUBLE_EQ(pay.Advance(), c.advance);
    EXPECT_DOUBLE_EQ(pay.DownPay(), c.downPay);
  }
  TInvPay none(2000, nullptr, cPayCodesSR, 601, 2);
  EXPECT_DOUBLE_EQ(none.CmSum(), 0);
}

// The discount entered as a ratio (the share paid, in whole percent) or as an amount.
TEST(InvPay, DiscountAsRatioOrAmount) {
  TTestLogon logon;
  struct Case {
    double lines;
    bool asRatio;
    double input;
    const char* name;
    double stored, ratio;
  } cases[] = {
      {1000, true, 90, "折扣额", 100, 90},
      {1000, false, 150, "折扣金额", 150, 85},
      {333.33, true, 95, "折扣额", 16.67, 95},
      {0, true, 90, "折扣额", 0, 0},  // no goods: the ratio reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " " << c.input);
    gLines = c.lines;
    TInvPay pay = NewSalePay();
    pay.SetDiscMoney(c.asRatio, c.input);
    EXPECT_EQ(pay.DiscMoney().SelectSomm(), c.name);
    EXPECT_EQ(pay.IsDisc(), c.asRatio);
    EXPECT_DOUBLE_EQ(pay.GetDiscMoney(false), c.stored);
    EXPECT_DOUBLE_EQ(pay.GetDiscMoney(true), c.ratio);
  }
}

// The groups of a settlement and of a stock document carry the side base plus
// their offsets; a group without an offset stays empty.
TEST(InvPay, GroupsTakeTheirEntriesAndGiveThemBackForSaving) {
  TTestLogon logon;
  gLines = 500;
  TInvPay pay = NewSalePay();
  EXPECT_EQ(pay.DiscMoney().EmCode(), 2101);
  EXPECT_EQ(pay.WFAMoney().EmCode(), 2501);
  TInvPay srf(1000, nullptr, cPayCodesSRF, 501, 1);
  EXPECT_EQ(srf.PTMoney().EmCode(), 1303);
  EXPECT_EQ(srf.DepsMoney().EmCode(), 1000);

  ISuperObject stored = ParseJson(
      "[{\"fne_ID\":\"E1\",\"fne_SbjCode\":2301,\"fne_Money\":100,\"fne_FnAccID\":\"C1\",\"State\":1},"
      "{\"fne_ID\":\"E2\",\"fne_SbjCode\":2301,\"fne_Money\":50,\"fne_FnAccID\":\"B1\",\"State\":1},"
      "{\"fne_ID\":\"E3\",\"fne_SbjCode\":\"2201\",\"fne_Money\":20,\"fne_Somm\":\"运费\",\"State\":1},"
      "{\"fne_ID\":\"E4\",\"fne_SbjCode\":2603,\"fne_Money\":7,\"State\":1}]");
  pay.SetSrfData(stored);
  EXPECT_EQ(pay.PTMoney().Count(), 2);
  EXPECT_DOUBLE_EQ(pay.PTMoney().Sum(), 150);
  EXPECT_EQ(pay.PTMoney().SelectAcc(), "-1");
  EXPECT_EQ(pay.ExpMoney().SelectSomm(), "运费");  // a subject given as text still matches
  ASSERT_EQ(pay.OtherFnE().Length(), 1u);           // the entry of no group is kept aside
  EXPECT_EQ(TJons::S(pay.OtherFnE().At(0), "fne_ID"), "E4");

  // two saved paid-now rows edited down to one: the second is kept, deleted
  pay.PTMoney().SetOneRowAcc("B1", 120);
  ASSERT_EQ(pay.PTMoney().Data().Length(), 2u);
  EXPECT_EQ(TJons::IV(pay.PTMoney().Data().At(1), "State"), 0);
  EXPECT_EQ(pay.PTMoney().SelectAcc(), "B1");  // the account moved with the amount
  EXPECT_DOUBLE_EQ(pay.PTMoney().Sum(), 120);
  // a new row removed again disappears
  pay.ExpMoney().SetEditDataSomm(ParseJson("[{\"item\":\"运费\",\"value\":20},{\"item\":\"装卸\",\"value\":5}]"));
  pay.ExpMoney().SetEditDataSomm(ParseJson("[{\"item\":\"运费\",\"value\":20}]"));
  EXPECT_EQ(pay.ExpMoney().Data().Length(), 1u);

  pay.SetSrID("S1");
  ISuperObject save = pay.GetSaveFnEData("F1");
  ASSERT_EQ(save.Length(), 3u);  // the groups' rows, deleted ones included, the others left out
  for (const ISuperObject& r : save) {
    EXPECT_EQ(TJons::S(r, "fne_FNID"), "F1");
    EXPECT_EQ(TJons::S(r, "fne_SRID"), "S1");
    EXPECT_FALSE(TJons::S(r, "fne_ID").empty());
  }
  EXPECT_EQ(TJons::S(save.At(0), "fne_ID"), "E3");  // group order: expenses before paid now

  pay.ClearID();
  EXPECT_EQ(pay.AID(), "");
  EXPECT_FALSE(pay.Audt());
  for (const ISuperObject& r : pay.PTMoney().Data()) EXPECT_EQ(TJons::S(r, "fne_ID"), "");
  EXPECT_FALSE(TJons::S(pay.GetSaveFnData(), "fn_ID").empty());
}

TEST_F(AccountsFixture, SelectionsNamesAndDefaults) {
  TPayMoney paid(2301);
  EXPECT_EQ(paid.SelectAcc(), "C1");  // none: the default, the first account named 现金
  EXPECT_EQ(paid.SelectSomm(), "S0");
  TUserMain user;
  user.InitData(ParseJson("{\"User\":{\"us_Idx\":1},\"UserBook\":{\"au_DefAcc\":\"B1\"}}"));
  UserMain = &user;
  EXPECT_EQ(paid.SelectAcc(), "B1");  // the user's own default first
  paid.SetOneRowAcc("C2", 10);
  EXPECT_EQ(paid.SelectAcc(), "C2");
  paid.SetEditDataAcc(ParseJson("[{\"item\":\"C2\",\"value\":10},{\"item\":\"B1\",\"value\":5}]"));
  EXPECT_EQ(paid.SelectAcc(), "-1");
  EXPECT_EQ(accounts.GetAccNm("-1"), "多账户");
  EXPECT_EQ(accounts.GetAccNm("B1"), "银行");
  EXPECT_EQ(accounts.GetAccNm("XX"), "");
  EXPECT_EQ(accounts.GetAccID("现金"), "C1");  // two of one name: the first in order
  EXPECT_EQ(accounts.GetAccCode("C2"), "03");
  EXPECT_EQ(accounts.AccList(), "银行,现金,现金");

  gLines = 1000;
  TInvPay pay = NewSalePay();
  pay.PTMoney().SetEditDataAcc(ParseJson("[{\"item\":\"C1\",\"value\":600},{\"item\":\"B1\",\"value\":450.5}]"));
  pay.ExpMoney().SetOneRowSomm("运费", 12.345);
  pay.SetDiscMoney(true, 95);
  TPurPayC::RegPrintPam(pay.PrintPam(), {});
  pay.FillPrintData();
  const TPrintPamData& p = pay.PrintPam();
  EXPECT_EQ(p.GetValue("Sum"), "1000.00");  // money with the book's places
  EXPECT_EQ(p.GetValue("Disc"), "95%");
  EXPECT_EQ(p.GetValue("Exp"), "12.35");
  EXPECT_EQ(p.GetValue("ExpNode"), "运费");
  EXPECT_EQ(p.GetValue("Pay"), "962.35");
  EXPECT_EQ(p.GetValue("FnAcc"), "多账户");
  EXPECT_EQ(p.GetValue("PayThis"), "1050.50");
}

TEST_F(AccountsFixture, AFailedReadLeavesAnEmptyCache) {
  RouteRegistry().RemoveClass("TSettingDBRead");
  TFnAccount empty;
  EXPECT_EQ(empty.GetAccNm("-1"), "多账户");
  EXPECT_EQ(empty.DefAccID(), "");
  EXPECT_EQ(empty.AccList(), "");
}
