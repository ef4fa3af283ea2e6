// The home page's reads ("HomeDBRead") on a copy of the shipped database:
// the readers' shapes on small fixtures, and on a seeded history written
// through the real save roads every indicator against the home oracle, the
// indicators against the reports, the trend series and ratio slices against
// the indicators, and the statements' query plans.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "reports/uHomeDBRead.h"
#include "reports/uHomeDBReader.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/HomeOracle.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"

using namespace savefx;
namespace ho = homeoracle;

namespace {

std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }

class HomeReads : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterFundsRoutes();
    RegisterReportsRoutes();
  }

  static ISuperObject Home(int kind, int64_t mask, const std::string& s, const std::string& e) {
    ISuperObject q = ISuperObject::Object();
    q.SetI("HWTTyep", kind);
    q.SetI("TypeID", mask);
    q.SetS("SDate", s);
    q.SetS("EDate", e);
    return DataPostEx.Exe("HomeDBRead", "ExHomeData", q, false, false);
  }
  static ISuperObject Defs() { return DataPostEx.Exe("HomeDBRead", "ExHomeWorkData", nullptr, false, false); }

  // A valid, audited sale (203) of one line dated zDay, as rows.
  void PutSale(const std::string& day, double amount, const std::string& cust = "", int type = 203) {
    const std::string sr = Id('D', ++FSeq), sre = Id('A', FSeq);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(type) + R"(,"sr_Date":")" + day +
                  R"(","sr_Auditing":1,"sr_CustID":")" + cust + R"(","State":1})");
    Put(diSRE, R"({"sre_ID":")" + sre + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" + std::to_string(type) +
                   R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA + R"(","sre_BAmount":)" +
                   std::to_string(amount) + R"(,"sre_Amount":)" + std::to_string(amount) + R"(,"State":1})");
  }
  // The signed-on user (UserMainDB) with a list mask.
  void SignUser(const std::string& id, int64_t tipList = 0) {
    book.SwitchUser(ISuperObject::Parse(R"({"User":{"us_CNID":")" + id + R"(","au_TipList":)" +
                                        std::to_string(tipList) + "}}"));
  }
  int FSeq = 0;
};

double Sum(const ISuperObject& rows, const char* key) {
  double s = 0;
  for (const ISuperObject& r : rows) s += r.D(key);
  return s;
}

// ---------------------------------------------------------------------------
// The readers' shapes, on rows written directly.

TEST_F(HomeReads, ReadersAnswerTheShapesTheWidgetsRead) {
  const ISuperObject defs = Defs();
  ASSERT_TRUE(defs.IsArray());
  EXPECT_EQ(defs.Length(), 51u);
  const std::string d0 = "2019-03-01";
  PutSale("2019-03-02", 10);
  PutSale("2019-03-05", 4);
  PutSale("2019-02-14", 7);
  PutSale("2019-02-28", 1.5);
  PutSale("2019-03-31", 100);  // outside February and the week

  // selection: mask 0 computes nothing, the bits of 1001 and 2001 compute 1001 alone in kind 1
  EXPECT_EQ(Home(1, 0, d0, d0).Count(), 0u);
  const ISuperObject k1 = Home(1, 1 | 1, d0, "2019-03-07");
  EXPECT_EQ(k1.Count(), 1u);
  EXPECT_TRUE(k1.Has("1001"));
  EXPECT_DOUBLE_EQ(k1.O("1001").D("Num_1"), 14);
  EXPECT_DOUBLE_EQ(k1.O("1001").D("Num_2"), 2);  // documents
  EXPECT_FALSE(k1.O("1001").B("IsZero"));
  EXPECT_EQ(k1.O("1001").S("Cpt_1"), "销售额");
  EXPECT_EQ(k1.O("1001").S("Unt_2"), "单");
  EXPECT_EQ(k1.O("1001").I("ImgState_1"), 0);
  EXPECT_EQ(k1.O("1001").I("ImgState_2"), -1);
  // a window without rows: zeros and IsZero; an empty end is the start's day
  const ISuperObject none = Home(1, 1, "2019-03-03", "");
  EXPECT_TRUE(none.O("1001").B("IsZero"));
  EXPECT_DOUBLE_EQ(none.O("1001").D("Num_1"), 0);
  EXPECT_DOUBLE_EQ(Home(1, 1, "2019-03-02", "").O("1001").D("Num_1"), 10);
  // a range given backwards reads forwards
  EXPECT_DOUBLE_EQ(Home(1, 1, "2019-03-07", d0).O("1001").D("Num_1"), 14);
  // 1018: the calendar month of the end day
  EXPECT_DOUBLE_EQ(Home(1, 1 << 17, d0, "2019-02-14").O("1018").D("Num_1"), 8.5);
  EXPECT_DOUBLE_EQ(Home(1, 1 << 17, d0, "2020-02-14").O("1018").D("Num_1"), 0);
  // the "none" mask selects nothing in any kind
  for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(Home(kind, cHomeMaskNone, d0, d0).Count(), 0u) << kind;
  // other kinds answer null
  EXPECT_FALSE(Home(5, -1, d0, d0).IsObject());
  EXPECT_FALSE(Home(0, -1, d0, d0).IsObject());

  // trend: seven points per series, zeros on empty days
  const ISuperObject t = Home(2, 1, d0, "2019-03-07").O("2001");
  ASSERT_EQ(t.Length(), 3u);
  EXPECT_EQ(t.At(0).S("Cpt"), "销售额");
  EXPECT_EQ(t.At(2).S("Cpt"), "销售回款");
  const ISuperObject pts = t.At(0).O("Data");
  ASSERT_EQ(pts.Length(), 7u);
  const double want[] = {0, 10, 0, 0, 4, 0, 0};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(pts.At(i).S("Date"), FormatDateTime("yyyy-mm-dd", EncodeDate(2019, 3, 1) + static_cast<double>(i))) << i;
    EXPECT_DOUBLE_EQ(pts.At(i).D("NUM"), want[i]) << i;
  }
  // 2005 without partner rows: the single series "------"
  const ISuperObject t5 = Home(2, 16, d0, "2019-03-07").O("2005");
  ASSERT_EQ(t5.Length(), 1u);
  EXPECT_EQ(t5.At(0).S("Cpt"), cHomeNoSeries);
  EXPECT_EQ(t5.At(0).O("Data").Length(), 7u);
  // ratios: no rows gives "无有效数据" with 1
  const ISuperObject r0 = Home(3, 2, "2018-01-01", "2018-01-31").O("3002");
  ASSERT_EQ(r0.Length(), 1u);
  EXPECT_EQ(r0.At(0).S("Item"), cHomeRatioNone);
  EXPECT_DOUBLE_EQ(r0.At(0).D("Num"), 1);
}

TEST_F(HomeReads, RatiosKeepTheTenLargestAndSumTheRestAsOther) {
  const struct {
    int Items;
    size_t Rows;
    double Other;
  } cases[] = {{12, 11, 1 + 2}, {10, 10, 0}, {11, 11, 1}};
  for (const auto& c : cases) {
    db->ExecSql("DELETE FROM m_stockrecorde; DELETE FROM m_stockrecord;");
    for (int i = 1; i <= c.Items; ++i) {
      const std::string cust = Id('C', 100 + i);
      Put(diCust, R"({"cn_ID":")" + cust + R"(","cn_Name":"客户)" + std::to_string(i) + R"(","cn_IsCust":1})");
      PutSale("2019-03-02", i, cust);
    }
    const ISuperObject r = Home(3, 2, "2019-03-01", "2019-03-07").O("3002");
    ASSERT_EQ(r.Length(), c.Rows) << c.Items;
    EXPECT_DOUBLE_EQ(r.At(0).D("Num"), c.Items) << c.Items;
    if (c.Other > 0) {
      EXPECT_EQ(r.At(10).S("Item"), cHomeRatioRest) << c.Items;
      EXPECT_DOUBLE_EQ(r.At(10).D("Num"), c.Other) << c.Items;
    }
    // the trend by partner: one series per name in the order first seen
    const ISuperObject t5 = Home(2, 16, "2019-03-02", "2019-03-02").O("2005");
    EXPECT_EQ(t5.Length(), static_cast<size_t>(c.Items)) << c.Items;
  }
}

TEST_F(HomeReads, ListsFollowTheSelectionAndTheUsersListMask) {
  // a hung document (5006) and one waiting for audit (5005)
  Put(diSR, R"({"sr_ID":")" + Id('D', 900) + R"(","sr_TypeID":203,"sr_Code":"XS1","sr_Date":"2019-03-02","sr_Auditing":0,"State":5})");
  Put(diSR, R"({"sr_ID":")" + Id('D', 901) + R"(","sr_TypeID":203,"sr_Code":"XS2","sr_Date":"2019-03-02","sr_Auditing":0,"State":1})");
  const struct {
    int64_t TipList, TypeID;
    std::set<std::string> Ids;
  } cases[] = {
      {0, 16 | 32, {"5005", "5006"}},         // mask 0: every list the selection names
      {16, 16 | 32, {"5005"}},                // the user's mask keeps 5005 only
      {cHomeMaskNone, -1, {}},                // the "none" mask keeps nothing
      {-1, 32, {"5006"}},                     // a mask below 0 means all
  };
  for (const auto& c : cases) {
    SignUser(Id('B', 70), c.TipList);
    const ISuperObject ans = Home(4, c.TypeID, "", "");
    std::set<std::string> ids;
    for (size_t i = 0; i < ans.Count(); ++i)
      if (ans.ValueAt(i).IsArray()) ids.insert(ans.NameAt(i));
    EXPECT_EQ(ids, c.Ids) << c.TipList;
  }
  SignUser(Id('B', 70), 0);
  const ISuperObject rows = Home(4, 32, "", "").O("5006");
  ASSERT_TRUE(rows.IsArray());
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("Caption"), "XS1");
  // a list without rows answers null
  EXPECT_FALSE(Home(4, 1, "", "").O("5001").IsArray());
}

// ---------------------------------------------------------------------------
// The calendar's reminders and the system warning.

TEST_F(HomeReads, TheSystemWarningCountsTheDaysLeftAndStaysAfterThePeriodEnds) {
  const struct {
    const char* MaxDate;
    const char* Today;
    int64_t Waiting;
    int Days;  // -1: no warning
  } cases[] = {
      {"2026-01-31", "2026-01-28", 7, 3},   // three days before the close
      {"2026-01-31", "2026-01-31", 7, 0},
      {"2026-01-31", "2026-02-03", 7, 0},   // after the end: 0 days left, still warned
      {"2026-01-31", "2026-02-20", 7, 0},
      {"2026-01-31", "2026-01-26", 7, -1},  // five days left: none yet
      {"2026-01-31", "2026-01-28", 0, -1},  // nothing waits
  };
  for (const auto& c : cases) {
    const int d = THomeDBRead::DaysToPeriodEnd(c.MaxDate, c.Today);
    const ISuperObject row = THomeDBRead::SysWarnRow(d, c.Waiting, "U1", c.Today);
    if (c.Days < 0) {
      EXPECT_FALSE(row) << c.Today;
      continue;
    }
    ASSERT_TRUE(row) << c.Today;
    EXPECT_EQ(d, c.Days) << c.Today;
    char want[256];
    std::snprintf(want, sizeof want, cHomeSysWarnFmt, c.Days, static_cast<int>(c.Waiting));
    EXPECT_EQ(row.S("nt_Node"), want);
    EXPECT_EQ(row.S("nt_Name"), "系统预警");
    EXPECT_EQ(row.I("nt_ImgIdx"), 2);
    EXPECT_EQ(row.I("nt_Count"), 2);
    EXPECT_EQ(row.S("nt_ToDate"), c.Today);
  }
  char three[256];
  std::snprintf(three, sizeof three, cHomeSysWarnFmt, 3, 7);
  EXPECT_EQ(std::string(three), "还有3天即将月结，还有7条数据没有同步到服务器，请及时联网，以防该数据无效");
}

TEST_F(HomeReads, TheCalendarListsLiveRemindersOfTheUserAndAlwaysAnArray) {
  const std::string me = Id('B', 76), other = Id('B', 77);
  SignUser(me);
  Put(diCust, R"({"cn_ID":")" + me + R"(","cn_Name":"我","cn_IsUser":1})");
  Put(diCust, R"({"cn_ID":")" + other + R"(","cn_Name":"同事","cn_IsUser":1})");
  const std::string today = TodayText();
  auto put = [&](int k, const std::string& from, const std::string& to, int state, int end, int list,
                 const std::string& date) {
    Put(diNotice, R"({"nt_ID":")" + Id('E', 1000 + k) + R"(","nt_Name":"提醒)" + std::to_string(k) +
                      R"(","nt_FromUserID":")" + from + R"(","nt_ToUserID":")" + to + R"(","nt_Date":")" + date +
                      R"(","nt_End":)" + std::to_string(end) + R"(,"nt_NtList":)" + std::to_string(list) +
                      R"(,"State":)" + std::to_string(state) + "}");
  };
  put(1, me, me, 1, 1, 0, today);                            // mine, today
  put(2, other, me, 0, 1, 0, today);                         // to me but deleted
  put(3, other, me, 1, 1, 0, today);                         // to me
  put(4, other, other, 1, 1, 0, today);                      // a colleague's own
  put(5, me, me, 1, 1, 0, TFun::DateToStrA(Today() - 30));   // mine, too old
  put(6, other, other, 1, 0, 0, TFun::DateToStrA(Today() - 90));  // not ended: always
  const ISuperObject rows = DataPostEx.Exe("HomeDBRead", "ExDayRemind", nullptr, false, false);
  ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
  std::set<std::string> names;
  for (const ISuperObject& r : rows) names.insert(r.S("nt_Name"));
  names.erase(cHomeSysWarnName);
  EXPECT_EQ(names, (std::set<std::string>{"提醒1", "提醒3", "提醒6"}));
  for (const ISuperObject& r : rows)
    if (r.S("nt_Name") == "提醒3") EXPECT_EQ(r.S("FromUser"), "同事");
  const ISuperObject mess = DataPostEx.Exe("HomeDBRead", "ExSysMess", nullptr, false, false);
  EXPECT_TRUE(mess.IsArray());
}

// ---------------------------------------------------------------------------
// A seeded history written through the real routes.

class HomeHistory : public HomeReads {
 protected:
  void SetUp() override {
    HomeReads::SetUp();
    AuditByHand(true);
    reporthistory::TOptions opt;
    opt.FirstDay = DayAt(0);
    opt.Funds = true;
    opt.ByHand = true;
    opt.Advance = [](int type, double amount, const std::string& cust, const std::string& date,
                     const std::string& acc, const std::string& guy) {
      fundsfx::PutAdvance(Id('F', 500 + ++Seq()), type, amount, cust, date, "YS" + std::to_string(Seq()), acc, guy);
    };
    h = reporthistory::Seed(opt);
  }
  static int& Seq() {
    static int s = 0;
    return s;
  }
  // The windows every comparison runs over: one day, a week, the same week
  // backwards, the whole history, a month end.
  std::vector<ho::TWindow> Windows() const {
    return {{DayAt(3), DayAt(3)}, {DayAt(5), DayAt(11)}, {DayAt(11), DayAt(5)}, {DayAt(0), DayAt(27)},
            {DayAt(7), ""}};
  }
  // Every indicator of the window against the oracle.
  void ExpectOracle(const ho::TWindow& w, const std::string& step) {
    const std::map<int, ho::TFigure> want = ho::Indicators(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), w);
    const ISuperObject got = Home(1, (1 << 27) - 1, w.SDate, w.EDate);
    ASSERT_TRUE(got.IsObject()) << step;
    EXPECT_EQ(got.Count(), 27u) << step;
    for (const auto& [id, f] : want) {
      const ISuperObject r = got.O(std::to_string(id));
      const std::string who = step + ": " + std::to_string(id) + " " + w.SDate + ".." + w.EDate;
      ASSERT_TRUE(r.IsObject()) << who;
      EXPECT_NEAR(r.D("Num_1"), f.Num, 0.000002) << who;
      EXPECT_NEAR(r.D("Num_2"), f.NNum, 0.000002) << who;
      EXPECT_NEAR(r.D("Tip_1"), f.Tip, 0.000002) << who;
      EXPECT_NEAR(r.D("Tip_2"), f.NTip, 0.000002) << who;
      EXPECT_EQ(r.B("IsZero"), f.Rows == 0) << who;
    }
  }
  reporthistory::THistory h;
};

TEST_F(HomeHistory, EveryIndicatorEqualsTheOracle) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  ASSERT_TRUE(h.Refused.empty()) << h.Refused.front();
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  for (const ho::TWindow& w : Windows()) ExpectOracle(w, "history");
  // the history reaches the figures the comparison is about
  const std::map<int, ho::TFigure> all = ho::Indicators(co, bk, {DayAt(0), DayAt(27)});
  for (int id : {1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1019, 1020, 1021, 1022})
    EXPECT_GT(all.at(id).Rows, 0) << id;
}

// Sales taken through their life: one saved unaudited with a payment and a
// discount, audited, un-audited, audited again and settled; another saved
// unaudited, voided and deleted; after each step every indicator equals the
// oracle.
TEST_F(HomeHistory, IndicatorsFollowEveryStepOfADocument) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const std::string day = DayAt(5), cust = h.Customers.front();
  const std::vector<ho::TWindow> windows = {{day, day}, {DayAt(0), DayAt(27)}, {"", ""}};
  auto check = [&](const std::string& step) {
    for (const ho::TWindow& w : windows) ExpectOracle(w, step);
  };
  TLine line;
  line.Cm = h.Commodities.front();
  line.Depot = h.Depots.front();
  line.Num = 2;
  line.Amount = 70;
  ISuperObject req = Doc(203, "", day, cust, {line}, {TEntry{2301, 30}, TEntry{2101, 2}});
  ISuperObject ans = Run("ExSave", req);
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  const std::string id = ans.O(reqkey::SR).S("sr_ID");
  ASSERT_FALSE(id.empty()) << ans.AsJSon();
  check("saved");
  const std::string idReq = R"({"sr_ID":")" + id + R"("})";
  ASSERT_TRUE(Ok(Run("ExAudit", idReq)));
  check("audited");
  ASSERT_TRUE(Ok(Run("ExUnAudit", idReq)));
  check("un-audited");
  ASSERT_TRUE(Ok(Run("ExAudit", idReq)));
  // settled in full on its day
  const double rsd = SQLiteDB->GetValueD("SELECT fc_RsdAmount FROM f_customer WHERE fc_ID = x'" + id + "'", "fc_RsdAmount");
  ISuperObject settle = ISuperObject::Parse(
      R"({"Fn":{"fn_ID":"","fn_TypeID":601,"fn_Code":"JS1","fn_CustID":")" + cust + R"(","fn_GuyID":"","fn_Date":")" +
      day + R"(","fn_IsSR":1,"fn_Auditing":0,"State":1},"FnS":[{"fns_SRID":")" + id + R"(","fns_AmountT":)" +
      std::to_string(rsd) + R"(}],"FnE":[{"fne_ID":"","fne_SbjCode":2303,"fne_Money":)" + std::to_string(rsd) +
      R"(,"fne_FnAccID":")" + kAcc + R"(","State":1}],"IsAudit":1})");
  ans = DataPostEx.Save("PaySrDBSave", "ExSave", settle);
  EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
  check("settled");
  // a second sale, saved unaudited, voided, then deleted
  ans = Run("ExSave", Doc(203, "", day, cust, {line}, {TEntry{2301, 10}}));
  ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  const std::string second = ans.O(reqkey::SR).S("sr_ID");
  check("second saved");
  for (const int state : {2, 0}) {
    ans = DataPostEx.Save("InvDBSave", "ExState",
                          ISuperObject::Parse(R"({"sr_ID":")" + second + R"(","State":)" + std::to_string(state) + "}"));
    ASSERT_TRUE(Ok(ans)) << state << " " << ans.AsJSon();
    check(state == 2 ? "voided" : "deleted");
  }
}

TEST_F(HomeHistory, IndicatorsEqualTheReportsTotals) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  for (const ho::TWindow& w : Windows()) {
    if (w.EDate.empty()) continue;  // a report reads an empty end as today
    const reportchecks::TRange rg{w.SDate, w.EDate};
    const std::string who = w.SDate + ".." + w.EDate;
    const ISuperObject k1 = Home(1, (1 << 27) - 1, w.SDate, w.EDate);
    auto num = [&](int id, const char* key) { return k1.O(std::to_string(id)).D(key); };
    EXPECT_NEAR(num(1001, "Num_1"), Sum(reportchecks::Read("TRCCmmSumDB", reportchecks::RangeQuery("SR.sr_Date", rg)), "金额"),
                0.000002) << who;
    EXPECT_NEAR(num(1002, "Num_1"), Sum(reportchecks::Read("TRPCmmSumDB", reportchecks::RangeQuery("SR.sr_Date", rg)), "金额"),
                0.000002) << who;
    EXPECT_NEAR(num(1007, "Num_1"), Sum(reportchecks::Read("TRProfitDB", reportchecks::RangeQuery("SR.sr_Date", rg)), "利润"),
                0.0001) << who;
    ISuperObject journal = reportchecks::Read("TRTranDB", reportchecks::RangeQuery("Fn.fn_Date", rg));
    double in = 0, out = 0;
    for (const ISuperObject& r : journal)
      if (r.S("单据类型") != "期初") {
        in += r.D("收入");
        out += r.D("支出");
      }
    EXPECT_NEAR(num(1019, "Num_1"), in, 0.000002) << who;
    EXPECT_NEAR(num(1020, "Num_1"), out, 0.000002) << who;
    const ISuperObject other = reportchecks::Read("TROtherDetDB", reportchecks::RangeQuery("Fn.fn_Date", rg));
    EXPECT_NEAR(num(1021, "Num_1"), Sum(other, "收入金额"), 0.000002) << who;
    EXPECT_NEAR(num(1022, "Num_1"), Sum(other, "支出金额"), 0.000002) << who;
  }
  // at today: the stock balance report's value and quantity, the partners' kept balances
  const ISuperObject k1 = Home(1, (1 << 27) - 1, TodayText(), TodayText());
  const ISuperObject bal = reportchecks::Read("TRInvBalanDB", ISuperObject::Object());
  EXPECT_NEAR(k1.O("1005").D("Num_1"), Sum(bal, "金额"), 0.0001);
  EXPECT_NEAR(k1.O("1005").D("Num_2"), Sum(bal, "数量"), 0.000002);
}

TEST_F(HomeHistory, TrendsAndRatiosAddUpToTheirIndicators) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  for (const ho::TWindow& w : Windows()) {
    const std::string who = w.SDate + ".." + w.EDate;
    const ISuperObject k1 = Home(1, (1 << 27) - 1, w.SDate, w.EDate);
    const ISuperObject k2 = Home(2, 31, w.SDate, w.EDate);
    const ISuperObject k3 = Home(3, 127, w.SDate, w.EDate);
    auto series = [&](int id, size_t i) {
      double s = 0;
      for (const ISuperObject& p : k2.O(std::to_string(id)).At(i).O("Data")) s += p.D("NUM");
      return s;
    };
    auto slices = [&](int id) {
      const ISuperObject r = k3.O(std::to_string(id));
      if (r.Length() == 1 && r.At(0).S("Item") == cHomeRatioNone) return 0.0;
      return Sum(r, "Num");
    };
    auto num = [&](int id) { return k1.O(std::to_string(id)).D("Num_1"); };
    EXPECT_NEAR(series(2001, 0), num(1001), 0.000002) << who;
    EXPECT_NEAR(series(2002, 0), num(1019), 0.000002) << who;
    EXPECT_NEAR(series(2003, 0), num(1020), 0.000002) << who;
    EXPECT_NEAR(series(2004, 0), series(2004, 1) + series(2004, 2) + series(2004, 3), 0.000002) << who;
    EXPECT_NEAR(series(2002, 0), num(1019), 0.000002) << who;
    double partners = 0;
    for (const ISuperObject& s : k2.O("2005")) {
      double t = 0;
      for (const ISuperObject& p : s.O("Data")) t += p.D("NUM");
      partners += t;
    }
    EXPECT_NEAR(partners, num(1001), 0.000002) << who;
    // slices, "其它" included, sum to the totals (when the figure is above 0,
    // as a pie holds none but positive slices)
    if (k3.O("3001").Length() > 0 && k3.O("3001").At(0).S("Item") != cHomeRatioNone) {
      EXPECT_NEAR(slices(3001), num(1001), 0.000002) << who;
      EXPECT_NEAR(slices(3002), num(1001), 0.000002) << who;
      EXPECT_NEAR(slices(3003), num(1001), 0.000002) << who;
    }
    if (k3.O("3004").At(0).S("Item") != cHomeRatioNone) EXPECT_NEAR(slices(3004), num(1002), 0.000002) << who;
    if (k3.O("3005").At(0).S("Item") != cHomeRatioNone) EXPECT_NEAR(slices(3005), num(1022), 0.000002) << who;
    if (k3.O("3007").At(0).S("Item") != cHomeRatioNone) EXPECT_NEAR(slices(3007), num(1019), 0.000002) << who;
    EXPECT_NEAR(slices(3006), k1.O("1005").D("Num_1"), 0.0001) << who;
  }
}

// The reader's statements with the scope and a one-day window read the
// line, entry and record tables through an index.
TEST_F(HomeReads, NoStatementScansTheLineEntryOrRecordTables) {
  const std::string scope = " WHERE UserCode = 1001 AND AccBookID = 1";
  const std::string day = " AND Date = '2019-03-02'";
  std::vector<std::string> views;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT name FROM sqlite_master WHERE type = 'view' AND name GLOB 'h_[0-9]*'"))
    views.push_back(r.S("name"));
  EXPECT_EQ(views.size(), 27u + 16u + 7u + 12u);
  for (const std::string& v : views) {
    const bool dated = v.rfind("h_5", 0) != 0 && v != "h_3006" && v != "h_1004" && v != "h_1005" && v != "h_1006" &&
                       v != "h_1023";
    const std::string cols = v.rfind("h_5", 0) == 0 ? "ImgIdx, Item, Caption, Node" : "SUM(Num)";
    const ISuperObject plan =
        SQLiteDB->ExecQry("EXPLAIN QUERY PLAN SELECT " + cols + " FROM " + v + scope + (dated ? day : ""));
    bool searched = false;
    for (const ISuperObject& p : plan) {
      const std::string d = p.S("detail");
      searched = searched || d.find("SEARCH") != std::string::npos;
      for (const char* t : {"m_stockrecorde", "f_financee", "c_crmcomm"}) {
        const std::string scan = std::string("SCAN ") + t;
        const bool full = d.find(scan) != std::string::npos && d.find("USING") == std::string::npos;
        EXPECT_FALSE(full) << v << ": " << d;
        const std::string scanAs = std::string("SCAN TABLE ") + t;
        EXPECT_FALSE(d.find(scanAs) != std::string::npos && d.find("USING") == std::string::npos) << v << ": " << d;
      }
    }
    // every view but the day's reminders (a small table read whole) searches an index
    if (v != "h_5012") EXPECT_TRUE(searched) << v << " " << plan.AsJSon();
  }
}

}  // namespace
