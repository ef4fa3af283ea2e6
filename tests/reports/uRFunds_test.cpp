// The fund reports on a copy of the shipped database: the account journal,
// the partner statements, the reconciliation and its detail, and the other
// income and expense detail, read through the report route as their pages
// read them, on small fixtures and on a seeded history checked against the
// report oracle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "masterdata/uCustP.h"
#include "reports/uReportBase.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"

using namespace savefx;
namespace ro = reportoracle;

namespace {

const std::string kWang1 = Id('B', 1), kWang2 = Id('B', 2), kZhao = Id('B', 3), kVendor = Id('B', 4);
const std::string kGuy = Id('B', 9);

std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }
std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.10g", std::fabs(v) < 0.0000005 ? 0.0 : v);
  return b;
}

class FundReports : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterFundsRoutes();
    RegisterReportsRoutes();
    Put(diCust, R"({"cn_ID":")" + kWang1 + R"(","cn_Name":"王五","cn_IsCust":1})");
    Put(diCust, R"({"cn_ID":")" + kWang2 + R"(","cn_Name":"王五","cn_IsCust":1})");
    Put(diCust, R"({"cn_ID":")" + kZhao + R"(","cn_Name":"赵六","cn_IsCust":1})");
    Put(diCust, R"({"cn_ID":")" + kVendor + R"(","cn_Name":"甲供应商","cn_IsSupp":1})");
    Put(diCust, R"({"cn_ID":")" + kGuy + R"(","cn_Name":"小李"})");
  }

  static ISuperObject Read(const std::string& cls, const ISuperObject& q) {
    ISuperObject qq = q ? q.Clone() : ISuperObject::Object();
    qq.SetS("Class", cls);
    ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", qq, false, false);
    EXPECT_TRUE(rows.IsArray()) << cls << " " << rows.AsJSon();
    return rows.IsArray() ? rows : ISuperObject::Array();
  }
  static ISuperObject Range(const std::string& dateF, const std::string& s, const std::string& e) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", dateF);
    q.SetS("SDate", s);
    q.SetS("EDate", e);
    return q;
  }

  // A claim of a stock document (its open item), as the stock save posts it.
  std::string Claim(int type, double amount, const std::string& cust, const std::string& date) {
    const std::string id = Id('E', ++FSeq);
    fundsfx::PutClaim(id, type, amount, cust, date);
    return id;
  }
  // An audited advance (504 paid, 604 received), as its route writes it.
  std::string Advance(int type, double amount, const std::string& cust, const std::string& date,
                      const std::string& acc = kAcc, const std::string& guy = "") {
    const std::string id = Id('F', 100 + ++FSeq);
    fundsfx::PutAdvance(id, type, amount, cust, date, "YS" + std::to_string(FSeq), acc, guy);
    return id;
  }
  // An audited other income (602) or expense (502) through its route.
  std::string Other(int type, double money, const std::string& date, const std::string& cust = "",
                    const std::string& guy = "") {
    ISuperObject req = ISuperObject::Parse(
        R"({"Fn":{"fn_ID":"","fn_TypeID":)" + std::to_string(type) + R"(,"fn_Code":"QT)" + std::to_string(++FSeq) +
        R"(","fn_IsSR":0,"fn_CustID":")" + cust + R"(","fn_GuyID":")" + guy + R"(","fn_Date":")" + date +
        R"(","fn_Auditing":0,"State":1},"FnE":[{"fne_ID":"","fne_SbjCode":)" + std::to_string(type == 502 ? 5101 : 6101) +
        R"(,"fne_Money":)" + std::to_string(money) + R"(,"fne_FnAccID":")" + kAcc + R"(","State":1}],"IsAudit":1})");
    const ISuperObject ans = DataPostEx.Save("PayOtherDBSave", "ExSave", req);
    EXPECT_TRUE(ans.IsObject() && !(ans.Has("Result") && !ans.B("Result"))) << ans.AsJSon();
    return TJons::S(ans.O("Fn"), "fn_ID");
  }
  // The seeded history with its fund documents.
  reporthistory::THistory SeedFunds() {
    reporthistory::TOptions opt;
    opt.FirstDay = DayAt(0);
    opt.Funds = true;
    opt.Advance = [this](int type, double amount, const std::string& cust, const std::string& date,
                         const std::string& acc, const std::string& guy) { Advance(type, amount, cust, date, acc, guy); };
    return reporthistory::Seed(opt);
  }
  // The rows as "单据类型 往来单位 figure..." texts, one per row.
  static std::vector<std::string> Lines(const ISuperObject& rows, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    for (const ISuperObject& r : rows) {
      std::string s;
      for (const std::string& k : keys) {
        if (!s.empty()) s += " ";
        const ISuperObject v = r.O(k);
        if (!v || v.DataType() == stNull) s += "-";
        else if (v.DataType() == stDouble || v.DataType() == stInt) s += Num(r.D(k));
        else s += r.S(k);
      }
      out.push_back(s);
    }
    return out;
  }
  int FSeq = 0;
};

using TLines = std::vector<std::string>;

// ---------------------------------------------------------------------------
// The worked examples and the mended faults, each on its own small fixture.

TEST_F(FundReports, TheStatementShowsOneSignedOpeningItsItemsOnceAndOneSubtotalPerPartner) {
  const std::vector<std::string> keys{"单据类型", "往来单位", "应收应付", "预收预付", "余额"};
  struct Case {
    const char* name;
    std::function<void()> seed;
    TLines want;
  };
  const std::string s = DayAt(5), e = DayAt(9);
  const std::vector<Case> cases = {
      {"an advance of 300 lowers the balance, a receivable of 500 raises it",
       [&] {
         Advance(604, 300, kZhao, DayAt(6));
         Claim(203, 500, kZhao, DayAt(7));
       },
       {"预收款 赵六 - 300 -300", "销售单 赵六 500 - 200", "小计 赵六 500 300 200"}},
      {"items of the start day are rows, never opening",
       [&] {
         Claim(203, 100, kZhao, DayAt(4));
         Claim(203, 50, kZhao, DayAt(5));
       },
       {"期初 赵六 - - 100", "销售单 赵六 50 - 150", "小计 赵六 50 0 150"}},
      {"receivable and advance openings make one signed opening",
       [&] {
         Claim(203, 500, kZhao, DayAt(1));
         Advance(604, 300, kZhao, DayAt(2));
         Claim(203, 40, kZhao, DayAt(8));
       },
       {"期初 赵六 - - 200", "销售单 赵六 40 - 240", "小计 赵六 40 0 240"}},
      {"a return counts against its side",
       [&] {
         Claim(203, 100, kZhao, DayAt(6));
         Claim(223, 30, kZhao, DayAt(7));
       },
       {"销售单 赵六 100 - 100", "销售退货单 赵六 -30 - 70", "小计 赵六 70 0 70"}},
      {"two partners of one name keep their own balances; an opening alone goes last",
       [&] {
         Claim(203, 10, kWang1, DayAt(6));
         Claim(203, 20, kWang2, DayAt(6));
         Claim(203, 30, kWang1, DayAt(7));
         Claim(203, 7, kZhao, DayAt(1));
       },
       {"销售单 王五 10 - 10", "销售单 王五 30 - 40", "小计 王五 40 0 40", "销售单 王五 20 - 20",
        "小计 王五 20 0 20", "期初 赵六 - - 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SQLiteDB->ExecSql("DELETE FROM f_customer; DELETE FROM f_finance; DELETE FROM f_financee; DELETE FROM m_stockrecord");
    c.seed();
    ISuperObject rows = Read("TRPayRecDB_R", Range("FC.fc_Date", s, e));
    TLines got = Lines(rows, keys);
    std::vector<std::string> want = c.want;
    for (std::string& w : want) {
      for (const auto& [type, name] : std::map<std::string, std::string>{{"销售单", "203"}, {"销售退货单", "223"}, {"预收款", "604"}})
        if (w.rfind(type, 0) == 0)
          w = SQLiteDB->GetValueS("SELECT re_Name AS N FROM s_recordno WHERE re_ID = " + name, "N") + w.substr(type.size());
    }
    EXPECT_EQ(got, want);
    // the payables side has none of these
    EXPECT_EQ(Read("TRPayRecDB_P", Range("FC.fc_Date", s, e)).Length(), 0u);
  }
}

TEST_F(FundReports, TheReconciliationRunsOneBalancePerPartnerAndSideAndItsDetailListsTheLines) {
  // the supplier's purchase before the range, the customer's sales and return in it
  Claim(103, 80, kVendor, DayAt(1));
  const std::string sale = Claim(203, 100, kZhao, DayAt(6));
  Claim(223, 30, kZhao, DayAt(7));
  Claim(103, 50, kVendor, DayAt(7));
  Advance(604, 300, kZhao, DayAt(6));  // advances are not documents of the reconciliation
  const ISuperObject rows = Read("TRPRRecnDB", Range("SR.fns_Date", DayAt(5), DayAt(9)));
  const TLines got = Lines(rows, {"往来单位", "收支方向", "未结金额", "余额"});
  EXPECT_EQ(got, (TLines{"甲供应商 付 - 80", "甲供应商 付 50 130", "赵六 收 100 100", "赵六 收 -30 70"}));
  EXPECT_EQ(rows.At(0).S("单据类型"), "期初");

  // the detail: each document followed by its lines, the last with "└"
  for (const char* line : {"1", "2", "3"})
    SQLiteDB->ExecSql("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_Unit, sre_Num, sre_Amount, "
                      "State) VALUES (randomblob(16), " + TSqlMerge::X(sale) + ", 203, " + TSqlMerge::X(kCm1) +
                      ", '个', " + line + ", " + line + " * 10.0, 1)");
  ISuperObject one = Range("SR.fns_Date", DayAt(6), DayAt(6));
  one.SetS("CustID", kZhao);
  const ISuperObject detail = Read("TRPRRecnDB_D", one);
  ASSERT_EQ(detail.Length(), 4u) << detail.AsJSon();
  EXPECT_EQ(detail.At(1).S("往来单位").rfind("├ ", 0), 0u);
  EXPECT_EQ(detail.At(2).S("往来单位").rfind("├ ", 0), 0u);
  EXPECT_EQ(detail.At(3).S("往来单位").rfind("└", 0), 0u);
  EXPECT_NE(detail.At(3).S("往来单位").rfind("└ ", 0), 0u);
  EXPECT_EQ(detail.At(3).S("日期"), "个");
  EXPECT_DOUBLE_EQ(detail.At(3).D("单据金额"), 3);
  EXPECT_DOUBLE_EQ(detail.At(3).D("折扣金额"), 30);
  EXPECT_DOUBLE_EQ(detail.At(3).D("费用金额"), 10);
}

TEST_F(FundReports, TheOtherDetailAndTheJournalShowEachEntryOnItsSide) {
  Other(602, 120, DayAt(5), kZhao, kGuy);
  Other(502, 80, DayAt(6));  // no partner, no handler: listed all the same
  const ISuperObject other = Read("TROtherDetDB", Range("Fn.fn_Date", DayAt(1), DayAt(9)));
  ASSERT_EQ(other.Length(), 2u) << other.AsJSon();
  EXPECT_EQ(other.At(0).S("单据日期"), DayAt(6));  // newest first
  EXPECT_DOUBLE_EQ(other.At(0).D("支出金额"), 80);
  EXPECT_FALSE(other.At(0).Has("收入金额"));
  EXPECT_DOUBLE_EQ(other.At(1).D("收入金额"), 120);
  EXPECT_EQ(other.At(1).S("往来单位"), "赵六");
  EXPECT_EQ(other.At(1).S("经手人"), "小李");

  // the journal: the income before the range is the opening, the expense lowers the balance
  const ISuperObject j = Read("TRTranDB", Range("Fn.fn_Date", DayAt(6), DayAt(9)));
  EXPECT_EQ(Lines(j, {"单据类型", "收入", "支出", "余额"}),
            (TLines{"期初 - - 120",
                    SQLiteDB->GetValueS("SELECT re_Name AS N FROM s_recordno WHERE re_ID = 502", "N") + " 0 80 40"}));
  // an account with an opening and no entry in the range: its opening alone
  const ISuperObject later = Read("TRTranDB", Range("Fn.fn_Date", DayAt(8), DayAt(9)));
  EXPECT_EQ(Lines(later, {"单据类型", "余额"}), (TLines{"期初 40"}));
  // a handler chosen: only its entries, the opening of all handlers
  ISuperObject q = Range("Fn.fn_Date", DayAt(6), DayAt(9));
  q.SetS("GuyID", kGuy);
  EXPECT_EQ(Lines(Read("TRTranDB", q), {"单据类型", "余额"}), (TLines{"期初 120"}));
}

// One day's entries in the order they were made, whatever their codes: the
// opening money received, a purchase paying part of its price, a payment
// settling the rest. Their codes sort the other way round (F… before Q…),
// which once gave the balances −40, −100, 900.
TEST_F(FundReports, TheJournalListsADaysEntriesInTheOrderTheyWereMadeAndRunsTheBalanceAlongThem) {
  const std::string day = DayAt(6);
  Other(602, 1000, day);
  const ISuperObject pur = Run("ExSave", Doc(103, "", day, kVendor, {TLine{"", kCm1, 10, 100}}, {TEntry{1301, 40}}));
  ASSERT_TRUE(Ok(pur)) << pur.AsJSon();
  const std::string purID = TJons::S(pur.O(reqkey::SR), "sr_ID");
  ASSERT_FALSE(purID.empty());
  ISuperObject req = ISuperObject::Parse(
      R"({"Fn":{"fn_ID":"","fn_TypeID":501,"fn_Code":"FK1","fn_IsSR":1,"fn_CustID":")" + kVendor +
      R"(","fn_Date":")" + day + R"(","fn_Auditing":0,"State":1},"FnE":[{"fne_ID":"","fne_SbjCode":1303,"fne_Money":60,)"
      R"("fne_FnAccID":")" + kAcc + R"(","State":1}],"FnS":[{"fns_SRID":")" + purID + R"(","fns_AmountT":60}],"IsAudit":1})");
  const ISuperObject paid = DataPostEx.Save("PaySrDBSave", "ExSave", req);
  ASSERT_TRUE(Ok(paid)) << paid.AsJSon();

  const ISuperObject j = Read("TRTranDB", Range("Fn.fn_Date", DayAt(1), DayAt(9)));
  EXPECT_EQ(Lines(j, {"收入", "支出", "余额"}), (TLines{"1000 0 1000", "0 40 960", "0 60 900"})) << j.AsJSon();
  // the last balance is the account's, as the oracle has it
  const ro::TBalanceMap want = ro::AccountsIn(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), DayAt(1), DayAt(9));
  ASSERT_TRUE(want.count(kAcc));
  EXPECT_NEAR(want.at(kAcc).Close, 900, 1e-9);
}

TEST_F(FundReports, BadConditionsAreRefusedWithAMessageAndChangeNothing) {
  Claim(203, 100, kZhao, DayAt(6));
  Other(502, 80, DayAt(6), kZhao, kGuy);
  struct TCase {
    const char* Class;
    const char* Query;
  };
  const TCase cases[] = {
      {"TRTranDB", R"({"DateF": "Fn.fn_Date; DELETE FROM f_finance", "SDate": "2020-01-01"})"},
      {"TRTranDB", R"({"DateF": "SR.sr_Date", "SDate": "2020-01-01"})"},  // another family's column
      {"TRTranDB", R"({"AccID": "x'00' OR 1=1 --"})"},
      {"TRTranDB", R"({"GuyID": "ZZ"})"},
      {"TRPayRecDB_R", R"({"CnTypeID": "1); DELETE FROM f_customer; --"})"},
      {"TRPayRecDB_P", R"({"DateF": "FC.fc_RsdAmount", "SDate": "2020-01-01"})"},
      {"TRPRRecnDB", R"({"CustID": "赵六"})"},
      {"TRPRRecnDB_D", R"({"DateF": "FC.fc_Date", "SDate": "2020-01-01"})"},
      {"TROtherDetDB", R"({"GuyID": "'; DROP TABLE f_finance; --"})"},
  };
  const std::string before = SQLiteDB->GetValueS(
      "SELECT (SELECT COUNT(*) FROM f_finance) || '/' || (SELECT COUNT(*) FROM f_financee) || '/' || "
      "(SELECT COUNT(*) FROM f_customer) || '/' || (SELECT SUM(fc_RsdAmount) FROM f_customer) AS D", "D");
  for (const TCase& c : cases) {
    ISuperObject q = ISuperObject::Parse(c.Query);
    q.SetS("Class", c.Class);
    const ISuperObject ans = DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
    ASSERT_TRUE(ans.IsObject()) << c.Class << " " << c.Query << " " << ans.AsJSon();
    EXPECT_FALSE(ans.B("Result")) << c.Class << " " << c.Query;
    EXPECT_EQ(ans.S("ResultMess"), cMsgReportQryBad) << c.Class << " " << c.Query;
  }
  EXPECT_EQ(SQLiteDB->GetValueS(
                "SELECT (SELECT COUNT(*) FROM f_finance) || '/' || (SELECT COUNT(*) FROM f_financee) || '/' || "
                "(SELECT COUNT(*) FROM f_customer) || '/' || (SELECT SUM(fc_RsdAmount) FROM f_customer) AS D", "D"),
            before);
  // an end day that is no date reads as today; a backwards range as swapped
  ISuperObject q = Range("FC.fc_Date", DayAt(9), DayAt(1));
  const ISuperObject swapped = Read("TRPayRecDB_R", q);
  EXPECT_EQ(swapped.AsJSon(), Read("TRPayRecDB_R", Range("FC.fc_Date", DayAt(1), DayAt(9))).AsJSon());
  EXPECT_EQ(Read("TRPayRecDB_R", Range("FC.fc_Date", DayAt(1), "明天")).AsJSon(),
            Read("TRPayRecDB_R", Range("FC.fc_Date", DayAt(1), TodayText())).AsJSon());
}

// The journal reads the handler's and the partner's names apart from its
// entries: its entry rows are, member for member, those of the entries'
// statement with both joined (as it read them before), over a history with
// other companies and books and a voided document, and entries of no partner,
// of a partner or handler that is not there, and several on one day.
TEST_F(FundReports, TheJournalsEntriesAreThoseOfTheStatementWithTheNamesJoined) {
  const reporthistory::THistory h = SeedFunds();
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const std::string gone = Id('B', 77);  // neither a partner nor a handler
  Advance(604, 40, kWang1, DayAt(5), kAcc, kGuy);
  Advance(604, 30, gone, DayAt(5), kAcc, kGuy);
  Advance(504, 12.5, kZhao, DayAt(5), kAcc, gone);
  Other(602, 8, DayAt(5));
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  for (const reportchecks::TRange& rg :
       std::vector<reportchecks::TRange>{{DayAt(0), TodayText()}, {DayAt(5), DayAt(5)}, {DayAt(3), DayAt(12)}}) {
    const ISuperObject got = Read("TRTranDB", Range("Fn.fn_Date", rg.S, rg.E));
    const ISuperObject want = SQLiteDB->Query(
        "SELECT AC.fa_Name AS 账户, HEX(AC.fa_ID) AS fa_ID, Fn.fn_Date AS 日期, RE.re_Name AS 单据类型,"
        " CN.cn_Name AS 经手人, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name,"
        " CASE WHEN SJ.sc_IO < 0 THEN FnE.fne_Money ELSE 0 END AS 支出,"
        " CASE WHEN SJ.sc_IO > 0 THEN FnE.fne_Money ELSE 0 END AS 收入, FnE.fne_Somm AS 备注"
        " FROM f_finance AS Fn INNER JOIN f_financee AS FnE ON FnE.fne_FNID = Fn.fn_ID"
        " INNER JOIN s_sbjcode AS SJ ON SJ.sc_ID = FnE.fne_SbjCode INNER JOIN b_fnaccount AS AC ON"
        " AC.fa_ID = FnE.fne_FnAccID INNER JOIN s_recordno AS RE ON RE.re_ID = Fn.fn_TypeID"
        " LEFT JOIN c_customer AS CN ON CN.cn_ID = Fn.fn_GuyID LEFT JOIN c_customer AS CU ON CU.cn_ID = Fn.fn_CustID"
        " WHERE Fn.UserCode = ? AND Fn.AccBookID = ? AND Fn.State = 1 AND FnE.State = 1 AND Fn.fn_Auditing = 1"
        " AND Fn.fn_Date BETWEEN ? AND ? AND Fn.fn_TypeID < 901"
        " ORDER BY FnE.fne_FnAccID, Fn.fn_Date, Fn.rowid, FnE.rowid",
        {TSqlArg(co), TSqlArg(bk), TSqlArg(rg.S), TSqlArg(rg.E)});
    std::vector<std::string> gotRows, wantRows;
    for (const ISuperObject& r : got) {
      if (!r.Has("fa_ID")) continue;  // an account's opening
      ISuperObject c = r.Clone();
      c.Delete("余额");
      gotRows.push_back(c.AsJSon());
    }
    for (const ISuperObject& r : want) {
      r.AddMember("往来单位", ISuperObject::String(GetCustNM(r)));
      wantRows.push_back(r.AsJSon());
    }
    EXPECT_GT(wantRows.size(), 5u) << rg.S;
    EXPECT_EQ(gotRows, wantRows) << rg.S << " " << rg.E;
  }
}

// ---------------------------------------------------------------------------
// The seeded history against the report oracle.

TEST_F(FundReports, EveryFundReportAgreesWithTheOracleOnASeededHistory) {
  const reporthistory::THistory h = SeedFunds();
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  EXPECT_TRUE(h.Refused.empty()) << h.Refused.front();
  EXPECT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM f_finance WHERE UserCode = 1002", "N"), 10);
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  EXPECT_EQ(ro::AccountsIn(co, bk, "", TodayText()).size(), h.Accounts.size());
  EXPECT_GE(ro::PartnersIn(co, bk, "", TodayText()).size(), h.Customers.size() + h.Suppliers.size());
  EXPECT_FALSE(ro::OtherIn(co, bk, "", TodayText()).empty());
  for (const reportchecks::TRange& rg : std::vector<reportchecks::TRange>{
           {DayAt(0), TodayText()}, {DayAt(3), DayAt(12)}, {DayAt(20), DayAt(9)}, {DayAt(7), DayAt(7)}, {"", ""}})
    reportchecks::ExpectFunds(co, bk, rg);
}

}  // namespace
