// The home page's reads ("HomeDBRead") on a copy of the shipped database:
// the readers' shapes on small fixtures, and on a seeded history written
// through the real save roads (stock and fund documents of two users, CRM
// resources, records and deals, rows on a month end) every indicator, trend,
// ratio and list against the home oracle, after each step of a document too,
// the indicators by user, the indicators against the reports, the trend
// series and ratio slices against the indicators, and the statements' query
// plans.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "crm/uCrmRoutes.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "masterdata/uCustDBSave.h"
#include "reports/uHomeDBRead.h"
#include "reports/uHomeDBReader.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/HomeOracle.h"
#include "reports/uHomeModel.h"
#include "support/HomeReportFigures.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/FundsOracle.h"
#include "stock/StockOracle.h"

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
    // the book's figures are read by an administrator unless a test says otherwise
    SignGroup(R"({"prv_IsMain":1,"prv_Price":255,"prv_Me":3,"prv_Re":"{}"})");
  }
  // The signed-on user's permission group (a group row).
  void SignGroup(const std::string& zRow) { book.Role().InitData(ISuperObject::Parse(zRow), nullptr); }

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

// Each list's captions of a kind-4 answer equal the oracle's (none when
// the oracle has no row for it).
void ExpectLists(const ISuperObject& zGot, const std::map<int, std::multiset<std::string>>& zWant,
                 std::initializer_list<int> zIDs) {
  for (int id : zIDs) {
    std::multiset<std::string> rows;
    const ISuperObject list = zGot.O(std::to_string(id));
    if (list.IsArray())
      for (const ISuperObject& r : list) rows.insert(r.S("Caption"));
    const auto it = zWant.find(id);
    EXPECT_EQ(rows, it == zWant.end() ? std::multiset<std::string>() : it->second) << id;
  }
}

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

// A loss of 2 from stock that came in without a purchase price (10 at
// 12.00 by an other receipt): the loss document carries no price, and the
// indicator of stock checks reads its cost, 24.00, as the oracle does, and
// its tile shows it with the book's places.
// A clerk who may sell and keep customers, without cost prices, over the
// whole book: the
// definitions leave out every widget of purchases, payments, stock values and
// profit, and no reader computes one of them, even for a mask of every bit.
TEST_F(HomeReads, AClerkReadsNoWidgetHisGroupMayNotSee) {
  SignGroup(R"({"prv_IsMain":0,"prv_Price":2,"prv_Me":3,"prv_Re":"{\"8001\":1,\"2001\":1,\"2002\":1,\"2005\":1}"})");
  const std::string d0 = "2019-03-01";
  PutSale("2019-03-02", 10);
  std::set<int64_t> shown;
  for (const ISuperObject& d : Defs()) shown.insert(d.I("h_ID"));
  for (int64_t id : {1001, 1004, 1008, 2001, 2005, 3001, 5004, 5012}) EXPECT_TRUE(shown.count(id)) << id;
  for (int64_t id : {1002, 1003, 1005, 1007, 1009, 1018, 1020, 2003, 3004, 3006, 5009, 5010})
    EXPECT_FALSE(shown.count(id)) << id;

  const ISuperObject k1 = Home(1, -1, d0, "2019-03-07");
  EXPECT_DOUBLE_EQ(k1.O("1001").D("Num_1"), 10);
  for (const char* id : {"1002", "1005", "1007", "1018", "1020", "1023"}) EXPECT_FALSE(k1.Has(id)) << id;
  const ISuperObject k2 = Home(2, -1, d0, "2019-03-07");
  EXPECT_TRUE(k2.Has("2001"));
  EXPECT_FALSE(k2.Has("2003"));
  const ISuperObject k3 = Home(3, -1, d0, "2019-03-07");
  EXPECT_TRUE(k3.Has("3001"));
  EXPECT_FALSE(k3.Has("3004"));
  EXPECT_FALSE(k3.Has("3006"));
  const ISuperObject k4 = Home(4, -1, d0, d0);
  EXPECT_FALSE(k4.Has("5009"));
  EXPECT_FALSE(k4.Has("5010"));

  // the company's main user in that group sees everything, of every user
  book.SwitchUser(ISuperObject::Parse(R"({"User":{"us_CNID":"5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A01","us_IsMain":1}})"));
  EXPECT_EQ(Defs().Length(), 51u);
  EXPECT_TRUE(Home(1, -1, d0, "2019-03-07").Has("1005"));
  SignUser("5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A01");

  // the same clerk seeing cost prices sees the gross profit of his sales
  SignGroup(R"({"prv_IsMain":0,"prv_Price":3,"prv_Me":3,"prv_Re":"{\"2002\":1}"})");
  EXPECT_TRUE(Home(1, -1, d0, "2019-03-07").Has("1007"));
}

TEST_F(HomeReads, AStockLossReadsItsCostNotItsPrice) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(105, "", Day(0), kSupp, {TLine{.Cm = kCm2, .Num = 10, .Amount = 120}}))));
  const ISuperObject loss = Run("ExSave", Doc(204, "", Day(0), "", {TLine{.Cm = kCm2, .Num = 2, .Amount = 0}}));
  ASSERT_TRUE(Ok(loss)) << loss.AsJSon();
  const ISuperObject got = Home(1, (1 << 27) - 1, Day(0), Day(0));
  const ISuperObject row = got.O("1015");
  ASSERT_TRUE(row.IsObject()) << got.AsJSon();
  EXPECT_NEAR(row.D("Num_2"), 24, 1e-6);
  EXPECT_NEAR(row.D("Tip_2"), 1, 1e-9);
  const ho::TFigure want = ho::Indicators(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), {Day(0), Day(0)}).at(1015);
  EXPECT_NEAR(want.NNum, 24, 1e-6);
  const THomeModel::TTile t = THomeModel::Tile(THomeModel::DefOf(Defs(), 1015), row);
  EXPECT_EQ(t.Num2 + t.Unt2 + t.Tip2, "24.00元盘亏1单");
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

  // 5002: batches in stock expiring within 30 days; a batch sold out, one
  // expiring later and one of an unaudited line stay out
  const struct {
    int Type;
    const char* Batch;
    int DaysLeft, Audited;
  } lines[] = {{103, "B10", 10, 1}, {103, "B40", 40, 1}, {103, "OUT", 5, 1}, {203, "OUT", 5, 1}, {103, "UNA", 5, 0}};
  int k = 0;
  for (const auto& l : lines) {
    const std::string sr = Id('D', 950 + ++k);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(l.Type) + R"(,"sr_Date":")" + TodayText() +
                  R"(","sr_Auditing":1,"State":1})");
    Put(diSRE, R"({"sre_ID":")" + Id('A', 950 + k) + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" +
                   std::to_string(l.Type) + R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA +
                   R"(","sre_IMEI":")" + l.Batch + R"(","sre_ShelEDate":")" + TFun::DateToStrA(Today() + l.DaysLeft) +
                   R"(","sre_BNum":2,"sre_Auditing":)" + std::to_string(l.Audited) + R"(,"State":1})");
  }
  const ISuperObject batches = Home(4, 2, "", "").O("5002");
  ASSERT_TRUE(batches.IsArray()) << batches.AsJSon();
  ASSERT_EQ(batches.Length(), 1u) << batches.AsJSon();
  EXPECT_NE(batches.At(0).S("Caption").find("B10"), std::string::npos);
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
    RegisterCrmRoutes();
    AuditByHand(true);
    reporthistory::TOptions opt;
    opt.FirstDay = DayAt(0);
    opt.Funds = true;
    opt.ByHand = true;
    opt.Advance = [](int type, double amount, const std::string& cust, const std::string& date,
                     const std::string& acc, const std::string& guy) {
      fundsfx::PutAdvance(Id('F', 500 + ++Seq()), type, amount, cust, date, "YS" + std::to_string(Seq()), acc, guy);
    };
    opt.BeforeCopies = [this](const reporthistory::THistory& zHistory) {
      h = zHistory;
      FUser = UserMainCtx()->U_ID();
      SeedMonthEnd();
      SeedSecondUser();
      SeedCrm();
    };
    h = reporthistory::Seed(opt);
  }
  static int& Seq() {
    static int s = 0;
    return s;
  }
  // The day index of the last day of the history's month; the next one is
  // the first day of this month (today at the latest).
  static int MonthEnd() {
    int y = 0, m = 0, d = 0;
    DecodeDate(OpenFrom(), y, m, d);
    return DaysInMonth(y, m) - 1;
  }

  // A one-line document saved through the editor's road and audited
  // (unless zAudit is false); its id.
  std::string SaveDoc(int zType, const std::string& zDay, const std::string& zCust, double zAmount,
                      const std::vector<TEntry>& zEntries = {}, bool zAudit = true) {
    TLine line;
    line.Cm = h.Commodities.front();
    line.Depot = h.Depots.front();
    line.Num = 1;
    line.Amount = zAmount;
    const ISuperObject ans = Run("ExSave", Doc(zType, "", zDay, zCust, {line}, zEntries));
    EXPECT_TRUE(Ok(ans)) << zType << " " << zDay << " " << ans.AsJSon();
    const std::string id = ans.O(reqkey::SR).S("sr_ID");
    if (zAudit) EXPECT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + id + R"("})"))) << id;
    return id;
  }
  // Settles in full on zDay what is still open on a sale, audited; the
  // route's answer.
  static ISuperObject Settle(const std::string& zID, const std::string& zCust, const std::string& zDay,
                             const std::string& zCode) {
    const double rsd =
        SQLiteDB->GetValueD("SELECT fc_RsdAmount FROM f_customer WHERE fc_ID = x'" + zID + "'", "fc_RsdAmount");
    return DataPostEx.Save(
        "PaySrDBSave", "ExSave",
        ISuperObject::Parse(R"({"Fn":{"fn_ID":"","fn_TypeID":601,"fn_Code":")" + zCode + R"(","fn_CustID":")" + zCust +
                            R"(","fn_GuyID":"","fn_Date":")" + zDay + R"(","fn_IsSR":1,"fn_Auditing":0,"State":1},)"
                            R"("FnS":[{"fns_SRID":")" + zID + R"(","fns_AmountT":)" + std::to_string(rsd) +
                            R"(}],"FnE":[{"fne_ID":"","fne_SbjCode":2303,"fne_Money":)" + std::to_string(rsd) +
                            R"(,"fne_FnAccID":")" + kAcc + R"(","State":1}],"IsAudit":1})"));
  }
  // A CRM resource saved through "CrmDBSave"/"ExSave": a new one (the route
  // dates it today) without zCTime, else a stored row created at zCTime (a
  // time of day as an import writes it, or a day); its id.
  static std::string SaveResource(const std::string& zName, const std::string& zCTime = "") {
    ISuperObject row = ISuperObject::Object();
    row.SetS("crn_ID", zCTime.empty() ? "" : NewRecordID());
    row.SetS("crn_Name", zName);
    row.SetS("crn_PhnNum", "139" + std::to_string(10000000 + ++Seq()));
    row.SetS("crn_UserID", UserMainCtx()->U_ID());
    if (!zCTime.empty()) row.SetS("crn_CTime", zCTime);
    EXPECT_TRUE(DataPostEx.Exe("CrmDBSave", "ExSave", row).B("Result")) << zName;
    return SQLiteDB->GetValueS("SELECT HEX(crn_ID) AS ID FROM c_crmcust WHERE crn_Name = '" + zName + "'", "ID");
  }
  // A communication record of a resource through "CrmCommDBSave"/"ExSave";
  // a deal makes the resource a customer (dated today).
  static void SaveComm(const std::string& zResource, const std::string& zTime, bool zDeal = false) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("crc_ID", "");
    r.SetS("crc_CRNID", zResource);
    r.SetI("crc_TypeID", 810);
    r.SetS("crc_UserID", UserMainCtx()->U_ID());
    r.SetS("crc_Time", zTime);
    r.SetS("crc_TimeLen", "00:10:00");
    r.SetS("crc_Type", "电话");
    r.SetI("crc_IsDeal", zDeal ? 1 : 0);
    r.SetI("State", 1);
    EXPECT_TRUE(DataPostEx.Exe("CrmCommDBSave", "ExSave", r).B("Result")) << zTime;
  }
  static void SetResourceState(const std::string& zID, int zState) {
    EXPECT_TRUE(DataPostEx.Exe("CrmDBSave", "ExState",
                               ISuperObject::Parse(R"({"crn_ID":")" + zID + R"(","State":)" + std::to_string(zState) + "}"))
                    .B("Result"));
  }

  // Documents on the first and last day of the week across the month end and
  // on the month's last day: sales (one paid in part with a discount), a
  // purchase paid in full, a sale return.
  void SeedMonthEnd() {
    const int end = MonthEnd();
    SaveDoc(203, DayAt(end - 5), h.Customers.front(), 41);
    SaveDoc(203, DayAt(end), h.Customers.back(), 52, {TEntry{2301, 20}, TEntry{2101, 1.5, ""}});
    SaveDoc(103, DayAt(end), h.Suppliers.front(), 33, {TEntry{1301, 33}});
    SaveDoc(203, DayAt(end + 1), h.Customers.front(), 64);
    SaveDoc(223, DayAt(end + 1), h.Customers.front(), 9);
  }
  // The second user's documents: a sale paid in part with a discount and an
  // expense, settled later; a purchase; a return; a sale on the month end;
  // one left waiting for audit.
  void SeedSecondUser() {
    logon.UID = kUser2;
    const std::string cust = h.Customers.front();
    const std::string sale = SaveDoc(203, DayAt(3), cust, 120, {TEntry{2301, 50}, TEntry{2101, 3, ""}, TEntry{2201, 4, ""}});
    SaveDoc(103, DayAt(5), h.Suppliers.front(), 80, {TEntry{1301, 30}});
    SaveDoc(223, DayAt(11), cust, 15);
    SaveDoc(203, DayAt(MonthEnd()), cust, 30);
    SaveDoc(203, DayAt(5), cust, 11, {}, false);
    const ISuperObject ans = Settle(sale, cust, DayAt(11), "JS2");
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
    logon.UID = FUser;
  }
  // CRM rows of both users and of another company: resources created on the
  // windows' days (some at a time of day, as an import writes them), today
  // (new through the route), a voided and a deleted one; records on the
  // windows' first and last days and the month end, two deals; a resource
  // last contacted 45 days ago; a customer imported at a time of day.
  void SeedCrm() {
    const int end = MonthEnd();
    const std::string a = SaveResource("资源甲", DayAt(3) + " 09:30:00");
    const std::string b = SaveResource("资源乙", DayAt(11) + " 17:00:00");
    const std::string c = SaveResource("资源丙", DayAt(end - 5));
    const std::string voided = SaveResource("资源废", DayAt(11));
    const std::string deleted = SaveResource("资源删", DayAt(5));
    SaveResource("资源今");
    const std::string idle = SaveResource("资源冷", TFun::DateToStrA(Today() - 61));
    SaveComm(a, DayAt(3) + " 10:00:00");
    SaveComm(a, DayAt(5) + " 18:00:00");
    SaveComm(c, DayAt(end) + " 23:59:59");
    SaveComm(c, DayAt(end + 1) + " 08:00:00", true);
    SaveComm(voided, DayAt(11) + " 12:00:00");
    SaveComm(idle, TFun::DateToStrA(Today() - 45) + " 15:00:00");
    SetResourceState(voided, 2);
    SetResourceState(deleted, 0);
    logon.UID = kUser2;
    const std::string d = SaveResource("资源丁", DayAt(end) + " 23:10:00");
    SaveResource("资源今二");
    SaveComm(d, DayAt(end) + " 23:30:00");
    SaveComm(b, DayAt(11) + " 11:00:00", true);
    logon.UID = FUser;
    // a customer imported at a time of day on the week's last day, as the
    // server answers an import
    const std::string imported = NewRecordID();
    const std::string scope = R"(,"UserCode":1001,"AccBookID":1,"State":1,"UserID":")" + kUser2 + R"("})";
    EXPECT_TRUE(TCustDBSave()
                    .ExBatImport({}, ISuperObject::Parse(R"({"CN":[{"cn_ID":")" + imported +
                                                         R"(","cn_Name":"导入客户","cn_IsCust":1)" + scope +
                                                         R"(],"CE":[{"cne_ID":")" + imported + R"(","cne_ZTime":")" +
                                                         DayAt(11) + R"( 17:30:00")" + scope + "]}"))
                    .B("Result"));
    // another company's resource, record and deal on the same days
    logon.EID = 1002;
    const std::string o = SaveResource("资源外", DayAt(3) + " 09:00:00");
    SaveComm(o, DayAt(3) + " 09:30:00", true);
    logon.EID = 1001;
  }

  // The windows every comparison runs over: one day, a week, the same week
  // backwards, the whole history to today, an empty end, the week across the
  // month end (its 1018 the month of its end: this month), the month's last
  // day (1018: last month), today.
  std::vector<ho::TWindow> Windows() const {
    const int end = MonthEnd();
    return {{DayAt(3), DayAt(3)},       {DayAt(5), DayAt(11)},         {DayAt(11), DayAt(5)},
            {DayAt(0), TodayText()},    {DayAt(7), ""},                {DayAt(end - 5), DayAt(end + 1)},
            {DayAt(end), ""},           {TodayText(), TodayText()}};
  }
  // The figure of one indicator row against the oracle's.
  static void ExpectFigure(const ISuperObject& zRow, const ho::TFigure& zWant, const std::string& zWho) {
    ASSERT_TRUE(zRow.IsObject()) << zWho;
    EXPECT_NEAR(zRow.D("Num_1"), zWant.Num, 0.000002) << zWho;
    EXPECT_NEAR(zRow.D("Num_2"), zWant.NNum, 0.000002) << zWho;
    EXPECT_NEAR(zRow.D("Tip_1"), zWant.Tip, 0.000002) << zWho;
    EXPECT_NEAR(zRow.D("Tip_2"), zWant.NTip, 0.000002) << zWho;
    EXPECT_EQ(zRow.B("IsZero"), zWant.Rows == 0) << zWho;
  }
  static std::string Who(const std::string& zStep, int zID, const ho::TWindow& w) {
    return zStep + ": " + std::to_string(zID) + " " + w.SDate + ".." + w.EDate;
  }
  // Every indicator of the window against the oracle.
  void ExpectOracle(const ho::TWindow& w, const std::string& step) {
    const std::map<int, ho::TFigure> want = ho::Indicators(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), w);
    const ISuperObject got = Home(1, (1 << 27) - 1, w.SDate, w.EDate);
    ASSERT_TRUE(got.IsObject()) << step;
    EXPECT_EQ(got.Count(), 27u) << step;
    for (const auto& [id, f] : want) ExpectFigure(got.O(std::to_string(id)), f, Who(step, id, w));
  }
  // Every trend of the window: one point per day of it, each the oracle's
  // figure of that day for its series; the series of 2005 the customers the
  // oracle sells to over the window ("------" for none).
  void ExpectTrends(const ho::TWindow& w, const std::string& step) {
    const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
    const ISuperObject got = Home(2, 31, w.SDate, w.EDate);
    std::vector<std::string> days;
    if (!w.SDate.empty()) {
      TDateTime from = 0, to = 0;
      TryStrToDate(w.SDate, from);
      if (!w.EDate.empty()) TryStrToDate(w.EDate, to); else to = from;
      if (from > to) std::swap(from, to);
      for (TDateTime d = from; d <= to + 0.5; d += 1) days.push_back(TFun::DateToStrA(d));
    }
    const auto whole = ho::Trends(co, bk, w);
    std::set<std::string> customers;
    if (whole.count(2005))
      for (const auto& [name, sum] : whole.at(2005)) customers.insert(name);
    if (customers.empty()) customers.insert(cHomeNoSeries);
    std::set<std::string> series2005;
    for (const ISuperObject& s : got.O("2005")) series2005.insert(s.S("Cpt"));
    EXPECT_EQ(series2005, customers) << step << " " << w.SDate << ".." << w.EDate;
    for (int id = 2001; id <= 2004; ++id)
      EXPECT_EQ(got.O(std::to_string(id)).Length(), THomeDBReadTrend::SeriesOf(id).size()) << Who(step, id, w);
    for (size_t i = 0; i < days.size(); ++i) {
      const auto day = ho::Trends(co, bk, {days[i], days[i]});
      for (int id = 2001; id <= 2005; ++id)
        for (const ISuperObject& s : got.O(std::to_string(id))) {
          const std::string who = Who(step, id, w) + " " + s.S("Cpt") + " " + days[i];
          const ISuperObject pt = s.O("Data").At(i);
          ASSERT_TRUE(pt.IsObject()) << who;
          EXPECT_EQ(pt.S("Date"), days[i]) << who;
          double figure = 0;
          if (day.count(id) && day.at(id).count(s.S("Cpt"))) figure = day.at(id).at(s.S("Cpt"));
          EXPECT_NEAR(pt.D("NUM"), figure, 0.000002) << who;
        }
    }
    for (int id = 2001; id <= 2005; ++id)
      for (const ISuperObject& s : got.O(std::to_string(id)))
        EXPECT_EQ(s.O("Data").Length(), days.size()) << Who(step, id, w);
  }
  // Every ratio's slices are the oracle's items: the ten largest as they
  // are, the rest summed as "其它", "无有效数据" when there is none.
  void ExpectRatios(const ho::TWindow& w, const std::string& step) {
    const auto want = ho::Ratios(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), w);
    const ISuperObject got = Home(3, 127, w.SDate, w.EDate);
    for (int id = 3001; id <= 3007; ++id) {
      const std::string who = Who(step, id, w);
      const ISuperObject slices = got.O(std::to_string(id));
      ASSERT_TRUE(slices.IsArray()) << who;
      const auto it = want.find(id);
      if (it == want.end() || it->second.empty()) {
        ASSERT_EQ(slices.Length(), 1u) << who;
        EXPECT_EQ(slices.At(0).S("Item"), cHomeRatioNone) << who;
        continue;
      }
      std::vector<std::pair<double, std::string>> items;
      for (const auto& [item, num] : it->second) items.push_back({num, item});
      std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      double rest = 0;
      for (size_t i = 10; i < items.size(); ++i) rest += items[i].first;
      const size_t shown = std::min<size_t>(items.size(), 10) + (rest > 0.000002 ? 1 : 0);
      ASSERT_EQ(slices.Length(), shown) << who;
      for (size_t i = 0; i < std::min<size_t>(items.size(), 10); ++i) {
        EXPECT_NEAR(slices.At(i).D("Num"), items[i].first, 0.000002) << who << " slice " << i;
        EXPECT_NEAR(it->second.at(slices.At(i).S("Item")), slices.At(i).D("Num"), 0.000002) << who << " " << i;
      }
      if (rest > 0.000002) {
        EXPECT_EQ(slices.At(10).S("Item"), cHomeRatioRest) << who;
        EXPECT_NEAR(slices.At(10).D("Num"), rest, 0.000002) << who;
      }
    }
  }
  // Every list against the oracle's rows.
  void ExpectAllLists(const std::string& step) {
    SCOPED_TRACE(step);
    auto want = ho::Lists(UserMainCtx()->E_ID(), UserMainCtx()->B_ID());
    for (auto& [id, rows] : ho::DatedLists(UserMainCtx()->E_ID(), UserMainCtx()->B_ID())) want[id] = rows;
    ExpectLists(Home(4, -1, "", ""), want, {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012});
  }
  // Every kind against the oracle: indicators, trends and ratios over the
  // window, and the lists.
  void ExpectEveryKind(const ho::TWindow& w, const std::string& step) {
    ExpectOracle(w, step);
    ExpectTrends(w, step);
    ExpectRatios(w, step);
    ExpectAllLists(step);
  }
  reporthistory::THistory h;
  std::string FUser;  // the user who saved the history
  inline static const std::string kUser2 = "5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A02";
};

TEST_F(HomeHistory, EveryFigureEqualsTheOracle) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  ASSERT_TRUE(h.Refused.empty()) << h.Refused.front();
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  for (const ho::TWindow& w : Windows()) ExpectEveryKind(w, "history");
  // the history reaches the figures the comparison is about: the CRM ones
  // with new customers among the resources and deals among the records
  const std::map<int, ho::TFigure> all = ho::Indicators(co, bk, {DayAt(0), TodayText()});
  for (int id : {1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1019, 1020, 1021, 1022})
    EXPECT_GT(all.at(id).Rows, 0) << id;
  for (int id : {1024, 1025, 1026, 1027}) {
    EXPECT_GT(all.at(id).Num, 0) << id;
    EXPECT_GT(all.at(id).NNum, 0) << id;
  }
  EXPECT_EQ(all.at(1026).Num, 2);  // the other company's deal stays out
  const auto lists = ho::DatedLists(co, bk);
  ASSERT_TRUE(lists.count(5007));
  EXPECT_EQ(lists.at(5007).count("资源冷"), 1u);  // last contacted 45 days ago
  for (const char* gone : {"资源丙", "资源废", "资源删", "资源今"}) EXPECT_EQ(lists.at(5007).count(gone), 0u) << gone;
  // the days with a time of day count on their day: one day, and the last day of a range
  EXPECT_EQ(ho::Indicators(co, bk, {DayAt(3), DayAt(3)}).at(1024).Num, 1);
  EXPECT_EQ(ho::Indicators(co, bk, {DayAt(5), DayAt(11)}).at(1024).Num, 1);
  EXPECT_EQ(ho::Indicators(co, bk, {DayAt(5), DayAt(11)}).at(1027).Num, 1);
  // the month end: rows on both sides, and 1018 takes the month of the end day
  const int end = MonthEnd();
  for (int d : {end - 5, end, end + 1}) EXPECT_GT(ho::Indicators(co, bk, {DayAt(d), DayAt(d)}).at(1001).Rows, 0) << d;
  const double lastMonth = ho::Indicators(co, bk, {DayAt(end), ""}).at(1018).Num;
  const double thisMonth = ho::Indicators(co, bk, {DayAt(end - 5), DayAt(end + 1)}).at(1018).Num;
  EXPECT_GT(lastMonth, 0);
  EXPECT_GT(thisMonth, 0);
  EXPECT_NE(lastMonth, thisMonth);
}

// The figures of each user (the rows' UserID, where an indicator has the
// user column) equal the oracle's for that user; together the two users
// make the book's figure.
TEST_F(HomeHistory, FiguresByUserFollowTheOracle) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  THomeDBReadIndexes reader(Defs());
  const std::string users[] = {FUser, kUser2};
  for (const ho::TWindow& w : Windows()) {
    const std::map<int, ho::TFigure> book = ho::Indicators(co, bk, w);
    std::map<int, double> sum;
    for (const std::string& user : users) {
      const std::map<int, ho::TFigure> want = ho::Indicators(co, bk, w, user);
      for (const auto& [id, f] : want) {
        ExpectFigure(reader.GetIndex(id, w.SDate, w.EDate, user), f, Who("user " + user, id, w));
        sum[id] += f.Num;
      }
    }
    for (const auto& [id, f] : book) {
      if (id == 1005 || id == 1006) continue;  // no user column
      EXPECT_NEAR(sum[id], f.Num, 0.0001) << Who("both users", id, w);
    }
  }
  // the second user's rows reach sales, purchases, returns, profit,
  // discounts, expenses, receipts, payments, open documents and the CRM
  const std::map<int, ho::TFigure> second = ho::Indicators(co, bk, {DayAt(0), TodayText()}, kUser2);
  for (int id : {1001, 1002, 1003, 1004, 1007, 1012, 1013, 1019, 1020, 1024, 1025, 1026})
    EXPECT_GT(second.at(id).Rows, 0) << id;
}

// Sales taken through their life: one saved unaudited with a payment and a
// discount, audited, un-audited, audited again and settled; another saved
// unaudited, voided and deleted; after each step every indicator, trend,
// ratio and list equals the oracle.
// A group whose scope is the user's own rows reads the figures of his rows
// only, the indicators as GetIndex of that user, and sees no widget whose
// rows name no user; a group of the whole book reads every user's rows.
TEST_F(HomeHistory, AnOwnRowsScopeReadsTheUsersOwnFigures) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  THomeDBReadIndexes reader(Defs());
  const std::string every = R"("prv_Re":"{\"1001\":1,\"2001\":1,\"3101\":1,\"5001\":1,\"6001\":1,\"6002\":1,)"
                            R"(\"5002\":1,\"8010\":1,\"8001\":1,\"8002\":1,\"2007\":1}")";
  const ho::TWindow w = {DayAt(0), TodayText()};
  for (const std::string& user : {FUser, kUser2}) {
    SignUser(user);
    for (const int scope : {0, 1, 3}) {
      SignGroup(R"({"prv_IsMain":0,"prv_Price":3,"prv_Me":)" + std::to_string(scope) + "," + every + "}");
      const bool own = scope < 2;
      const ISuperObject k1 = Home(1, -1, w.SDate, w.EDate);
      for (int id : {1001, 1002, 1004, 1007, 1019, 1020, 1024}) {
        const std::string key = std::to_string(id);
        ASSERT_TRUE(k1.Has(key)) << id;
        const ISuperObject want = reader.GetIndex(id, w.SDate, w.EDate, own ? user : "");
        EXPECT_DOUBLE_EQ(k1.O(key).D("Num_1"), want.D("Num_1")) << id << " scope " << scope << " " << user;
        EXPECT_DOUBLE_EQ(k1.O(key).D("Num_2"), want.D("Num_2")) << id << " scope " << scope << " " << user;
      }
      const ISuperObject k3 = Home(3, -1, w.SDate, w.EDate);
      EXPECT_EQ(k3.Has("3001"), !own) << "scope " << scope;
      EXPECT_EQ(Home(4, -1, w.SDate, w.EDate).Has("5005"), !own) << "scope " << scope;
    }
  }
  // the second user's own sales differ from the book's: the scope shows
  SignUser(kUser2);
  SignGroup(R"({"prv_IsMain":0,"prv_Price":3,"prv_Me":0,)" + every + "}");
  EXPECT_NE(Home(1, 1, w.SDate, w.EDate).O("1001").D("Num_1"), reader.GetIndex(1001, w.SDate, w.EDate).D("Num_1"));
}

TEST_F(HomeHistory, EveryKindFollowsEveryStepOfADocument) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const std::string day = DayAt(5), cust = h.Customers.front();
  const std::vector<ho::TWindow> windows = {{day, day}, {DayAt(0), DayAt(27)}, {"", ""}};
  auto check = [&](const std::string& step) {
    for (const ho::TWindow& w : windows) ExpectEveryKind(w, step);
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
  ans = Settle(id, cust, day, "JS1");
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

// The count of rows waiting for upload is the company's sum of diNotSyncNum,
// read table by table: the other company's marked rows stay out.
TEST_F(HomeHistory, RowsWaitingForUploadAreCountedAsTheSyncViewCountsThem) {
  const auto count = [] { return DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false, false).I("Num"); };
  const auto view = [](long long co) {
    return SQLiteDB->GetValueI("SELECT IFNULL(SUM(num), 0) AS N FROM v_notsyncnum WHERE UserCode = " + std::to_string(co), "N");
  };
  const int64_t before = count();
  EXPECT_GT(before, 0);
  EXPECT_EQ(before, view(UserMainCtx()->E_ID()));
  // an upload marks the rows of some tables done; another company's stay out
  db->ExecSql("UPDATE m_stockrecorde SET UpdateCt = 1 WHERE UserCode = 1001 AND rowid % 2 = 0;"
              "UPDATE f_acc SET UpdateCt = 0 WHERE UserCode = 1002;");
  EXPECT_EQ(count(), view(UserMainCtx()->E_ID()));
  EXPECT_LT(count(), before);
}

TEST_F(HomeHistory, IndicatorsEqualTheReportsTotals) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  for (const ho::TWindow& w : Windows()) {
    if (w.EDate.empty()) continue;  // a report reads an empty end as today
    const std::string who = w.SDate + ".." + w.EDate;
    for (const homereports::TFigurePair& f : homereports::IndicatorsBesideReports(w.SDate, w.EDate))
      EXPECT_NEAR(f.Home, f.Report, f.Tolerance) << who << " " << f.What;
  }
}

// The all-time figures per depot and per partner: stock value and quantity
// (1005) equal the balances recomputed from the posted lines and the stock
// balance report's at today, depot by depot; receivables and payables
// (1023) equal the funds oracle's partner balances and the statements'
// last balances.
TEST_F(HomeHistory, AllTimeFiguresEqualTheOraclesAndReportsPerDepotAndPartner) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  const std::string scope = " WHERE UserCode = " + std::to_string(co) + " AND AccBookID = " + std::to_string(bk);
  struct TPair {
    double Amount = 0, Num = 0;
  };
  std::map<std::string, TPair> view, lines, report;
  for (const ISuperObject& r : db->ExecQry("SELECT HEX(DepotID) AS D, SUM(Num) AS A, SUM(NNum) AS Q FROM h_1005" + scope +
                                           " GROUP BY DepotID"))
    view[r.S("D")] = {r.D("A"), r.D("Q")};
  for (const auto& [k, r] : stockoracle::BalanceRows(" AND e.UserCode = " + std::to_string(co) +
                                                     " AND e.AccBookID = " + std::to_string(bk))) {
    TPair& p = lines[k.substr(k.find('/') + 1)];
    p.Amount += r.D("Amount");
    p.Num += r.D("Num") - r.D("Missing");
  }
  for (const ISuperObject& r : reportchecks::Read("TRInvBalanDB", ISuperObject::Object())) {
    TPair& p = report[r.S("dp_ID")];
    p.Amount += r.D("金额");
    p.Num += r.D("数量");
  }
  EXPECT_GE(view.size(), 2u) << "stock in several depots";
  for (const auto* other : {&lines, &report})
    for (const auto& [depot, p] : *other) {
      const TPair v = view.count(depot) ? view.at(depot) : TPair{};
      EXPECT_NEAR(v.Amount, p.Amount, 0.0001) << depot << (other == &lines ? " lines" : " report");
      EXPECT_NEAR(v.Num, p.Num, 0.000002) << depot << (other == &lines ? " lines" : " report");
    }
  for (const auto& [depot, v] : view)
    EXPECT_TRUE(lines.count(depot) || (std::fabs(v.Amount) < 1e-9 && std::fabs(v.Num) < 1e-9)) << depot;

  // the funds oracle knows no company: the other company's and book's rows
  // (which share the partners) are taken out first
  for (const ISuperObject& t : db->ExecQry("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    bool scoped = false;
    for (const ISuperObject& c : db->ExecQry("PRAGMA table_info(" + t.S("name") + ")"))
      scoped = scoped || c.S("name") == "AccBookID";
    if (scoped && t.S("name") != "c_customer")
      db->ExecSql("DELETE FROM " + t.S("name") + " WHERE NOT (UserCode = " + std::to_string(co) + " AND AccBookID = " +
                  std::to_string(bk) + ")");
  }
  TFundsOracle funds(*SQLiteDB);
  const TFundsFigures want = funds.Expected();
  EXPECT_EQ(TFundsOracle::Diff(want, funds.Stored()), "");
  const std::map<std::string, double> stR = reportchecks::StatementBalances("TRPayRecDB_R"),
                                      stP = reportchecks::StatementBalances("TRPayRecDB_P");
  double ar = 0, ap = 0;
  size_t partners = 0;
  for (const ISuperObject& r : db->ExecQry("SELECT HEX(cn_ID) AS ID FROM c_customer" + scope + " AND State = 1")) {
    const std::string id = r.S("ID");
    const auto of = [&id](const std::map<std::string, double>& m) { return m.count(id) ? m.at(id) : 0.0; };
    ar += of(want.AR);
    ap += of(want.AP);
    if (of(want.AR) != 0 || of(want.AP) != 0) ++partners;
    const bool advanced = db->GetValueI("SELECT COUNT(*) AS N FROM f_customer WHERE fc_TypeID IN (504, 604) AND State = 1"
                                        " AND HEX(fc_CustID) = '" + id + "'", "N") > 0;
    if (advanced) continue;  // the statements show an advance apart
    EXPECT_NEAR(of(stR), of(want.AR), 0.000002) << "statement of receivables " << id;
    EXPECT_NEAR(of(stP), of(want.AP), 0.000002) << "statement of payables " << id;
  }
  EXPECT_GT(partners, 0u);
  const ISuperObject k1 = Home(1, (1 << 27) - 1, TodayText(), TodayText());
  EXPECT_NEAR(k1.O("1023").D("Num_1"), ar, 0.000002);
  EXPECT_NEAR(k1.O("1023").D("Num_2"), ap, 0.000002);
}

// Gross profit takes the tax off as the profit report does: each
// commodity's tax over the window rounded to cents. Taxed sales whose
// tax per line and per commodity round differently make the rule show.
TEST_F(HomeHistory, GrossProfitRoundsEachCommoditysTaxAsTheProfitReport) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const struct {
    const std::string& Cm;
    double Amount, Rate;
    int Type, Day;
  } lines[] = {{kCm1, 10, 13, 203, 4}, {kCm1, 10, 13, 203, 4}, {kCm1, 10, 13, 203, 4}, {kCm2, 7.77, 17, 203, 4},
               {kCm2, 3.33, 17, 223, 4}, {kCm1, 10, 13, 203, 8}};
  int k = 0;
  double rawTax = 0;  // the tax of the day's lines, unrounded
  for (const auto& l : lines) {
    const std::string sr = Id('D', 3300 + ++k);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(l.Type) + R"(,"sr_Code":"TX)" +
                  std::to_string(k) + R"(","sr_Date":")" + DayAt(l.Day) + R"(","sr_DepotID":")" + kDepotA +
                  R"(","sr_Auditing":1,"State":1})");
    Put(diSRE, R"({"sre_ID":")" + Id('A', 3300 + k) + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" +
                   std::to_string(l.Type) + R"(,"sre_CmID":")" + l.Cm + R"(","sre_DepotID":")" + kDepotA +
                   R"(","sre_BAmount":)" + std::to_string(l.Amount) + R"(,"sre_Amount":)" + std::to_string(l.Amount) +
                   R"(,"sre_Tax":)" + std::to_string(l.Rate) + R"(,"sre_BNum":1,"sre_Num":1,"State":1})");
    if (l.Day == 4) rawTax += (l.Type == 223 ? -1 : 1) * l.Amount * l.Rate / (100 + l.Rate);
  }
  for (const ho::TWindow& w : std::vector<ho::TWindow>{{DayAt(4), DayAt(4)}, {DayAt(0), DayAt(27)}, {DayAt(4), ""}})
    ExpectOracle(w, "taxed sales");
  const ISuperObject day = Home(1, 1 << 6, DayAt(4), DayAt(4));
  const double report =
      Sum(reportchecks::Read("TRProfitDB", reportchecks::RangeQuery("SR.sr_Date", {DayAt(4), DayAt(4)})), "利润");
  // the report rounds each commodity's profit to 6 decimals
  EXPECT_NEAR(day.O("1007").D("Num_1"), report, 0.00001);
  // per line the tax would differ by more than the rounding allows
  const double rounded = std::round(3 * 10 * 13 / 113.0 * 100) / 100 + std::round((7.77 - 3.33) * 17 / 117 * 100) / 100;
  EXPECT_GT(std::fabs(rounded - rawTax), 0.001);
  // the month of 1018 takes its tax the same way
  const ISuperObject month = Home(1, 1 << 17, DayAt(4), DayAt(4));
  EXPECT_NEAR(month.O("1018").D("Num_2"),
              ho::Indicators(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), {DayAt(4), DayAt(4)}).at(1018).NNum,
              0.000002);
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

// Every shipped widget has its view with the columns its reader and the
// page read, and the scope columns; a date the short-date format cannot
// read is refused, not taken as some other day.
TEST_F(HomeReads, EveryWidgetHasItsViewWithItsColumns) {
  const struct {
    int From, To;
    const char* Columns;
  } kinds[] = {{1001, 1027, "Num, NNum, Tip, NTip, Date, DepotID, UserID"},
               {3001, 3007, "Num, Item, Date"},
               {5001, 5012, "ImgIdx, Item, Caption, Node, DepotID"}};
  std::vector<std::pair<std::string, std::string>> views;
  for (const auto& k : kinds)
    for (int id = k.From; id <= k.To; ++id) views.push_back({"h_" + std::to_string(id), k.Columns});
  for (int id = 2001; id <= 2004; ++id)
    for (size_t i = 1; i <= THomeDBReadTrend::SeriesOf(id).size(); ++i)
      views.push_back({"h_" + std::to_string(id) + "_" + std::to_string(i), "Num, Date, DepotID, UserID"});
  views.push_back({"h_2005", "Num, Date, cn_Name, DepotID"});
  EXPECT_EQ(views.size(), 27u + 15u + 1u + 7u + 12u);
  for (const auto& [view, cols] : views) {
    EXPECT_NO_THROW(SQLiteDB->ExecQry("SELECT " + std::string(cols) + ", UserCode, AccBookID FROM " + view + " LIMIT 0"))
        << view;
  }
  const ISuperObject bad = Home(2, 1, "2019-13-45", "");
  EXPECT_FALSE(bad.IsObject() && bad.Has("2001")) << bad.AsJSon();
}

// Each day's point of the total series is the oracle's figure of that day:
// sales (2001), receipts (2002), payments (2003); the points of the window
// are its days in order.
TEST_F(HomeHistory, TrendPointsAreTheOraclesDays) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const long long co = UserMainCtx()->E_ID(), bk = UserMainCtx()->B_ID();
  const ISuperObject k2 = Home(2, 1 | 2 | 4, DayAt(11), DayAt(2));  // backwards: read forwards
  const struct {
    int Trend, Indicator;
  } pairs[] = {{2001, 1001}, {2002, 1019}, {2003, 1020}};
  for (int d = 2; d <= 11; ++d) {
    const std::map<int, ho::TFigure> day = ho::Indicators(co, bk, {DayAt(d), DayAt(d)});
    for (const auto& p : pairs) {
      const ISuperObject pt = k2.O(std::to_string(p.Trend)).At(0).O("Data").At(static_cast<size_t>(d - 2));
      ASSERT_TRUE(pt.IsObject()) << p.Trend << " " << d;
      EXPECT_EQ(pt.S("Date"), DayAt(d)) << p.Trend;
      EXPECT_NEAR(pt.D("NUM"), day.at(p.Indicator).Num, 0.000002) << p.Trend << " " << DayAt(d);
    }
  }
  EXPECT_EQ(k2.O("2001").At(0).O("Data").Length(), 10u);
}

// Assembly and disassembly documents (1016): counted when valid and
// audited, their products' cost in the tips; the oracle agrees over every
// window.
TEST_F(HomeHistory, AssemblyEqualsTheOracle) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  struct {
    int Type;
    std::vector<std::pair<int, double>> Lines;  // line type, cost
    int Auditing, State, Day;
  } docs[] = {{151, {{152, 40}, {153, 30}, {153, 10}}, 1, 1, 3},
              {251, {{252, 25}, {253, 25}}, 1, 1, 5},
              {151, {{152, 99}, {153, 99}}, 0, 1, 5},   // waiting for audit
              {251, {{252, 77}, {253, 77}}, 1, 2, 11},  // voided
              {151, {{152, 12.5}, {153, 12.5}}, 1, 1, 11}};
  int k = 0, line = 0;
  for (const auto& d : docs) {
    const std::string sr = Id('D', 3000 + ++k);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(d.Type) + R"(,"sr_Code":"ZZ)" +
                  std::to_string(k) + R"(","sr_Date":")" + DayAt(d.Day) + R"(","sr_DepotID":")" + kDepotA +
                  R"(","sr_Auditing":)" + std::to_string(d.Auditing) + R"(,"State":)" + std::to_string(d.State) + "}");
    for (const auto& [type, cost] : d.Lines)
      Put(diSRE, R"({"sre_ID":")" + Id('A', 3000 + ++line) +
                     R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" + std::to_string(type) + R"(,"sre_CmID":")" +
                     kCm1 + R"(","sre_DepotID":")" + kDepotA + R"(","sre_CostAmount":)" + std::to_string(cost) +
                     R"(,"sre_BNum":1,"State":1})");
  }
  for (const ho::TWindow& w : Windows()) ExpectOracle(w, "assembly");
  const ho::TFigure all = ho::Indicators(UserMainCtx()->E_ID(), UserMainCtx()->B_ID(), {DayAt(0), DayAt(27)}).at(1016);
  EXPECT_EQ(all.Num, 2);
  EXPECT_EQ(all.NNum, 1);
  EXPECT_NEAR(all.Tip, 52.5, 0.000002);
  EXPECT_NEAR(all.NTip, 25, 0.000002);
}

// The lists of the day hold the oracle's rows, over documents, open items,
// resources and reminders dated around today.
TEST_F(HomeHistory, DatedListsHoldTheOraclesRows) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const auto ago = [](const std::string& sign, const std::string& days) {
    return "date('now', 'localtime', '" + sign + "' || (" + days + ") || ' day')";
  };
  // shelf ends: the lines taking stock in within the month, the others spread over 45 days
  db->ExecSql("UPDATE m_stockrecorde SET sre_ShelEDate = CASE WHEN (SELECT re_Coe * re_Refund FROM s_recordno"
              " WHERE re_ID = sre_TypeID) = -1 THEN " + ago("+", "10") + " ELSE " + ago("+", "rowid % 45") +
              " END WHERE sre_IMEI <> ''");
  // dates of arrival over the last 40 days, open items over 20 to 70 days ago
  db->ExecSql("UPDATE m_stockrecord SET sr_ArDate = " + ago("-", "rowid % 40") + " WHERE sr_TypeID IN (101, 201)");
  db->ExecSql("UPDATE f_customer SET fc_Date = " + ago("-", "20 + rowid % 50"));
  // resources: contacted 45 days ago, 20 days ago, a customer, deleted,
  // made 61 days ago and never contacted
  const struct {
    int k, LastContact, IsCust, State;
  } res[] = {{1, -45, 0, 1}, {2, -20, 0, 1}, {3, -45, 1, 1}, {4, -45, 0, 3}, {5, -61, 0, 1}};
  for (const auto& r : res) {
    const std::string when = TFun::DateToStrA(Today() + r.LastContact);
    Put(diCrmCust, R"({"crn_ID":")" + Id('F', 3100 + r.k) + R"(","crn_Name":"资源)" + std::to_string(r.k) +
                       R"(","crn_LTime":")" + (r.k == 5 ? std::string() : when + " 10:00:00") +
                       R"(","crn_CTime":")" + when + R"( 09:00:00","crn_IsCust":)" + std::to_string(r.IsCust) +
                       R"(,"State":)" + std::to_string(r.State) + "}");
  }
  const std::string today = TFun::DateToStrA(Today());
  for (int k = 1; k <= 4; ++k)
    Put(diNotice, R"({"nt_ID":")" + Id('E', 3200 + k) + R"(","nt_Name":"提醒 )" + std::to_string(k) +
                      R"(","nt_Date":")" + (k == 4 ? TFun::DateToStrA(Today() + 1) : today) + R"(","nt_End":)" +
                      std::to_string(k == 2 ? 1 : 0) + R"(,"State":1})");

  const auto want = ho::DatedLists(UserMainCtx()->E_ID(), UserMainCtx()->B_ID());
  const ISuperObject got = Home(4, -1, "", "");
  ExpectLists(got, want, {5002, 5003, 5004, 5007, 5009, 5010, 5012});
  // the fixture reaches every list
  for (int id : {5002, 5003, 5004, 5009, 5010}) EXPECT_TRUE(want.count(id) && !want.at(id).empty()) << id;
  EXPECT_EQ(want.at(5007).count("资源1"), 1u);
  for (const char* gone : {"资源2", "资源3", "资源4", "资源5"}) EXPECT_EQ(want.at(5007).count(gone), 0u) << gone;
  EXPECT_EQ(want.at(5012), (std::multiset<std::string>{"提醒 1", "提醒 3"}));
}

// The lists that depend on no day hold the oracle's rows, and nothing of
// the other company or book.
TEST_F(HomeHistory, ListsHoldTheOraclesRows) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  // a minimum above the stock and stock below zero on some balances
  db->ExecSql("UPDATE i_inv SET i_Min = i_Num + 5 WHERE rowid % 3 = 0; UPDATE i_inv SET i_Max = 0.5 WHERE rowid % 4 = 1;"
              "UPDATE i_inv SET i_Num = -1 WHERE rowid % 5 = 2;"
              // issued beyond the stock: kept as what no receipt covers
              "UPDATE i_inv SET i_Num = 0, i_Missing = 3 WHERE rowid % 7 = 3;");
  const auto want = ho::Lists(UserMainCtx()->E_ID(), UserMainCtx()->B_ID());
  const ISuperObject got = Home(4, -1, "", "");
  ExpectLists(got, want, {5001, 5005, 5006, 5008, 5011});
  EXPECT_GE(want.at(5008).size(), db->GetValueI("SELECT COUNT(*) AS N FROM i_inv WHERE State = 1 AND i_Missing > 0 AND UserCode = " +
                                                    std::to_string(UserMainCtx()->E_ID()) + " AND AccBookID = " +
                                                    std::to_string(UserMainCtx()->B_ID()), "N"));
  EXPECT_FALSE(want.at(5005).empty());
  EXPECT_FALSE(want.at(5001).empty());
}

// The ratios by commodity category, partner and handler equal the
// commodity, partner and handler summaries grouped the same way (when all items show, ten or fewer).
TEST_F(HomeHistory, RatiosEqualTheSummariesGroupedTheSameWay) {
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const struct {
    int Ratio;
    const char* Class;
    const char* NameKey;
    const char* None;  // the item of rows without a name
  } cases[] = {{3001, "TRCCmmSumDB", "商品类别", "未分类"},
               {3002, "TRCCustSumDB", "cn_Name", ""},
               {3004, "TRPCustSumDB", "cn_Name", ""},
               {3003, "TRCSaleSumDB", "经手人", "无经手人"}};
  int compared = 0;
  for (const ho::TWindow& w : Windows()) {
    if (w.EDate.empty()) continue;
    const ISuperObject k3 = Home(3, 127, w.SDate, w.EDate);
    for (const auto& c : cases) {
      const std::string who = std::string(c.Class) + " " + w.SDate + ".." + w.EDate;
      std::map<std::string, double> report;
      for (const ISuperObject& r :
           reportchecks::Read(c.Class, reportchecks::RangeQuery("SR.sr_Date", {w.SDate, w.EDate}))) {
        const std::string name = r.S(c.NameKey);
        report[name.empty() ? c.None : name] += r.D("金额");
      }
      const ISuperObject slices = k3.O(std::to_string(c.Ratio));
      if (report.empty() || report.size() > 10) continue;
      std::map<std::string, double> home;
      for (const ISuperObject& sl : slices) home[sl.S("Item")] += sl.D("Num");
      ASSERT_EQ(home.size(), report.size()) << who;
      for (const auto& [name, num] : report) EXPECT_NEAR(home[name], num, 0.000002) << who << " " << name;
      ++compared;
    }
  }
  EXPECT_GT(compared, 3);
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
      for (const char* t : {"m_stockrecorde", "f_financee", "c_crmcomm", "c_crmcust", "c_customere"}) {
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
