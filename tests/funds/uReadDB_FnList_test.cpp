// The fund lists of the shared reader, and the fund helpers that every route
// creates on first use once the funds folder has registered them.

#include <gtest/gtest.h>

#include "core/uBaseDBRoute.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "FundsFixture.h"
#include "support/TestDB.h"

namespace {

using namespace fundsfx;

class FundLists : public ::testing::Test {
 protected:
  void SetUp() override {
    PutNamed(diCust, "cn_ID", "cn_Name", {{kCust, "华丰商行"}, {logon.UID, "测试员"}});
    PutAccounts();
  }

  struct TEntry {
    int sbj;
    double money;
    std::string acc;
  };
  std::string Doc(int type, int isSR, const std::string& date, const std::vector<TEntry>& entries) {
    ISuperObject fn = ISuperObject::Object();
    fn.SetI("fn_TypeID", type);
    fn.SetI("fn_IsSR", isSR);
    fn.SetS("fn_Date", date);
    fn.SetS("fn_CustID", kCust);
    fn.SetS("fn_GuyID", logon.UID);
    fn.SetI("State", 1);
    TTransaction tx;  // as a route writes it
    const std::string id = sv.SaveFn(fn);
    ISuperObject fne = ISuperObject::Array();
    for (const TEntry& e : entries) {
      ISuperObject r = ISuperObject::Object();
      r.SetI("fne_SbjCode", e.sbj);
      r.SetD("fne_Money", e.money);
      r.SetS("fne_FnAccID", e.acc);
      fne.Add(r);
    }
    sv.SaveFnE(fne, id, type);
    tx.Commit();
    return id;
  }

  TTestLogon logon;
  TTestDB db;
  TSaveDBFn sv;
  TReadDB_Fn rd;
};

}  // namespace

TEST_F(FundLists, FreeDocumentsOfTodayGroupedWithTheirEntries) {
  const std::string today = TodayText();
  const std::string income = Doc(602, 0, today, {{6101, 100, kCash}, {6102, 50.5, kBank}});
  Doc(602, 0, "2020-01-01", {{6101, 7, kCash}});  // another day
  Doc(601, 1, today, {{2303, 30, kCash}});        // a settlement
  Doc(601, 2, today, {{2301, 40, kCash}});        // the fund part of a stock document

  ISuperObject list = rd.ReadPayList(ISuperObject::Object());  // no dates: today; no ShowSR: free documents
  ASSERT_EQ(list.Length(), 1u);
  ISuperObject d = list.At(0);
  EXPECT_EQ(TJons::S(d, "fn_ID"), income);
  EXPECT_EQ(TJons::S(d, "CustNM"), "华丰商行");
  EXPECT_EQ(TJons::S(d, "GuyNM"), "测试员");
  EXPECT_EQ(TJons::S(d, "StateNM"), "有效");
  EXPECT_EQ(TJons::S(d, "fn_AdtingNM"), "未审核");
  EXPECT_DOUBLE_EQ(TJons::DV(d, "SumAmount"), 150.5);
  ASSERT_EQ(d.O("FnE").Length(), 2u);
  EXPECT_FALSE(d.O("FnE").At(0).Has("fn_Code"));  // header keys stay in the document row
  EXPECT_TRUE(d.O("FnE").At(0).Has("fne_Money"));

  // an entry whose state differs from its header's is not listed with it
  db->ExecSql("UPDATE f_financee SET State = 0 WHERE fne_FNID = x'" + income + "' AND fne_SbjCode = 6102");
  EXPECT_EQ(rd.ReadPayList(ISuperObject::Object()).At(0).O("FnE").Length(), 1u);

  ISuperObject q = ISuperObject::Object();
  q.SetB("ShowSR", false);
  ISuperObject settlements = rd.ReadPaySRList(q);
  ASSERT_EQ(settlements.Length(), 1u);  // the stock documents' fund parts are never settlements
  EXPECT_EQ(TJons::IV(settlements.At(0), "fn_IsSR"), 1);
}

TEST_F(FundLists, SettlementRowsSumByKindAndListTheirAccounts) {
  const std::string today = TodayText();
  Doc(601, 1, today, {{2303, 100, kCash}, {2303, 50.5, kBank}, {2102, 10, ""}, {2202, 4, ""}, {2305, 20, ""}});
  Doc(601, 1, today, {{2102, 3, ""}});
  ISuperObject q = ISuperObject::Object();
  q.SetB("ShowSR", false);
  q.SetS("ReList", "601,x");  // a list item that is no number is left out
  ISuperObject list = rd.ReadPaySRList(q);
  ASSERT_EQ(list.Length(), 2u);
  ISuperObject full = TJons::IV(list.At(0), "PTMoney") ? list.At(0) : list.At(1);
  ISuperObject bare = TJons::IV(list.At(0), "PTMoney") ? list.At(1) : list.At(0);
  EXPECT_DOUBLE_EQ(TJons::DV(full, "PTMoney"), 150.5);
  EXPECT_DOUBLE_EQ(TJons::DV(full, "DiscMoney"), 10);
  EXPECT_DOUBLE_EQ(TJons::DV(full, "ExpMoney"), 4);
  EXPECT_DOUBLE_EQ(TJons::DV(full, "DownPay"), 20);
  EXPECT_DOUBLE_EQ(TJons::DV(full, "SumAmount"), 150.5 + 10 - 4 + 20);  // money × −sc_Coe
  EXPECT_EQ(TJons::S(full, "AccList"), "现金:100.00元,银行:50.50元");
  EXPECT_EQ(TJons::S(full, "fn_TypeNM"), "收款单");
  EXPECT_EQ(TJons::S(bare, "AccList"), "");
}

TEST(FundRouteHelpers, RoutesCreateTheFundHelpersOnFirstUse) {
  RegisterFundsRoutes();
  TBaseDBRoute route;
  TSaveDBFn* fn = route.GetSaveDBFn();
  EXPECT_NE(fn, nullptr);
  EXPECT_EQ(route.GetSaveDBFn(), fn);  // one instance per route
  EXPECT_NE(route.GetSaveDBFc(), nullptr);
  EXPECT_NE(route.GetReadDBFn(), nullptr);
}
