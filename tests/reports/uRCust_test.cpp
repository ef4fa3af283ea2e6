// The CRM reports on a copy of the shipped database, over one fixture of
// partners, resources, communication records and open items written as
// stored rows, read through "ReportDB"/"ExReadList" as the report pages read
// them: the rows of each class, the owner filter, the literal search, the
// refused conditions, and the catalogue's columns against a real read.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmCommDBSave.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "reports/uRCustDB.h"
#include "reports/uReportBase.h"
#include "reports/uReportRoute.h"
#include "reports/uReportsRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "support/CrmReportRows.h"
#include "support/FundsOracle.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "ui/uBaseLC.h"

using namespace savefx;

namespace {

using namespace crmrows;

class CrmReports : public SaveFixture {
 protected:
  TRecNo cat;

  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    RecCatalog = &cat;
    cat.CheckDB();
    TBaseLC::InstallGroupMaker();
    crmrows::Seed();
  }
  void TearDown() override {
    TListRouteBase::SetGroupMaker(nullptr);
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // The answer of the report route for a class and a query given as JSON members.
  static ISuperObject Answer(const std::string& cls, const std::string& members) {
    ISuperObject q = ISuperObject::Parse("{" + members + "}");
    q.SetS("Class", cls);
    return DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
  }
  static ISuperObject Rows(const std::string& cls, const std::string& members) {
    const ISuperObject a = Answer(cls, members);
    EXPECT_TRUE(a.IsArray()) << cls << " {" << members << "} " << a.AsJSon();
    return a.IsArray() ? a : ISuperObject::Array();
  }
  static std::vector<std::string> Col(const ISuperObject& rows, const std::string& key) {
    std::vector<std::string> out;
    for (const ISuperObject& r : rows) out.push_back(TJons::S(r, key));
    return out;
  }
  static std::string Range(const char* dateF, const std::string& s, const std::string& e) {
    return R"("DateF":")" + std::string(dateF) + R"(","SDate":")" + s + R"(","EDate":")" + e + "\"";
  }
  static ISuperObject RowOf(const ISuperObject& rows, const std::string& key, const std::string& value) {
    for (const ISuperObject& r : rows)
      if (TJons::S(r, key) == value) return r;
    return ISuperObject();
  }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(CrmReports, NewPartnersBySideInCreationOrderWithTheEndDayWhole) {
  const std::string range = Range("CnE.cne_CTime", Day(-10), Day(0));
  // the system partner and the one created before the range are left out;
  // 乙, created at 14:30 on the end day, is in
  const ISuperObject cust = Rows("TRCustNewNumDB", range);
  EXPECT_EQ(Col(cust, "cn_Name"), (V{"甲客户", "A_1便利(100%正品)", "AB1超市1000号", "丙客户", "乙客户"}));
  const ISuperObject jia = RowOf(cust, "cn_Name", "甲客户");
  ASSERT_TRUE(jia);
  EXPECT_EQ(jia.S("cn_SignNM"), "&sgn2");
  EXPECT_EQ(jia.S("cne_PhnNum"), "138****5678");
  EXPECT_EQ(jia.S("cn_TypeNM"), "零售客户");
  EXPECT_EQ(jia.S("cre_SourceNM"), "网络推广");
  EXPECT_EQ(jia.S("cne_UserNM"), "测试员");
  const ISuperObject bing = RowOf(cust, "cn_Name", "丙客户");
  ASSERT_TRUE(bing);
  EXPECT_EQ(bing.S("cne_PhnNum"), "--");
  EXPECT_EQ(bing.S("cn_TypeNM"), "未分类");

  // one day: the day of a creation time
  EXPECT_EQ(Col(Rows("TRCustNewNumDB", Range("CnE.cne_CTime", Day(0), Day(0))), "cn_Name"), (V{"乙客户"}));
  EXPECT_EQ(Col(Rows("TRCustNewNumDB", Range("CnE.cne_CTime", Day(-4), Day(-4))), "cn_Name"),
            (V{"A_1便利(100%正品)", "AB1超市1000号"}));
  // no range: every customer but the system partner
  EXPECT_EQ(Rows("TRCustNewNumDB", "").Length(), 6u);

  EXPECT_EQ(Col(Rows("TRSuppNewNumDB", range), "cn_Name"), (V{"丁供应"}));
}

TEST_F(CrmReports, JournalListsAConvertedResourceOnceWithLevelsAndMinutes) {
  const ISuperObject rows = Rows("TRCustCommDB", Range("Cm.crc_Time", Day(-30), Day(0)));
  // 甲's four valid records (as a customer only), 乙's, 丙's and the resource's
  ASSERT_EQ(rows.Length(), 7u) << rows.AsJSon();
  std::map<std::string, int> byName;
  for (const ISuperObject& r : rows) ++byName[r.S("Name") + "/" + r.S("TypeNM")];
  EXPECT_EQ(byName, (std::map<std::string, int>{{"甲客户/老客户", 4}, {"乙客户/老客户", 1}, {"丙客户/老客户", 1}, {"资源甲/", 1}}));

  // the records of one person together, oldest first
  std::vector<std::string> jiaTimes;
  for (const ISuperObject& r : rows)
    if (r.S("Name") == "甲客户") jiaTimes.push_back(r.S("crc_Time"));
  EXPECT_EQ(jiaTimes, (V{Day(-12) + " 16:00:00", Day(-11) + " 15:00:00", Day(-6) + " 08:00:00", Day(-1) + " 09:05:00"}));

  struct TCase {
    std::string Name, Time, LevelNM, TimeLen, IsDeal;
  } cases[] = {
      {"甲客户", Day(-11) + " 15:00:00", "意向>洽谈", "25分", "是"},
      {"甲客户", Day(-1) + " 09:05:00", "洽谈", "10分", "是"},
      {"甲客户", Day(-12) + " 16:00:00", "意向", "40分", ""},  // no old level
      {"乙客户", Day(-2) + " 11:00:00", "意向", "62分", "是"},
      {"丙客户", Day(-3) + " 12:00:00", "意向", "0分", ""},  // no length
      {"资源甲", Day(-2) + " 10:00:00", "意向>洽谈", "25分", ""},
  };
  for (const TCase& c : cases) {
    ISuperObject hit;
    for (const ISuperObject& r : rows)
      if (r.S("Name") == c.Name && r.S("crc_Time") == c.Time) hit = r;
    ASSERT_TRUE(hit) << c.Name << " " << c.Time;
    EXPECT_EQ(hit.S("LevelNM"), c.LevelNM) << c.Name << " " << c.Time;
    EXPECT_EQ(hit.S("crc_TimeLen"), c.TimeLen) << c.Name << " " << c.Time;
    EXPECT_EQ(hit.S("IsDeal"), c.IsDeal) << c.Name << " " << c.Time;
    EXPECT_EQ(hit.S("StateNM"), "有效");
  }
  const ISuperObject res = RowOf(rows, "Name", "资源甲");
  EXPECT_EQ(res.S("SignNM"), "&sgn1");
  EXPECT_EQ(res.S("PhnNum"), "136****1234");
  EXPECT_EQ(res.S("UserNM"), "测试员");

  // the range on the times: one day holds its records whatever their hour
  const V oneDay = Col(Rows("TRCustCommDB", Range("Cm.crc_Time", Day(-2), Day(-2))), "Name");
  EXPECT_EQ(std::multiset<std::string>(oneDay.begin(), oneDay.end()),
            (std::multiset<std::string>{"乙客户", "资源甲"}));
  // the level filter reads the person's level: every person holds 洽谈
  EXPECT_EQ(Rows("TRCustCommDB", R"("LevelID":")" + kLvlA + "\"").Length(), 0u);
  EXPECT_EQ(Rows("TRCustCommDB", R"("LevelID":")" + kLvlB + "\"").Length(), 7u);
}

TEST_F(CrmReports, DealAnalysisCountsEachDealOnceAndWalksTheTimesInOrder) {
  // the open-item view: 甲's two open receivables only
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM " + TSqlMerge::T(diCustRP) +
                                    " WHERE fc_CustID = " + TSqlMerge::X(kJia),
                                "N"),
            2);
  const ISuperObject rows = Rows("TRCustDealDB", Range("CnC.crc_Time", Day(-30), Day(0)));
  // 丙 has records but no deal
  EXPECT_EQ(Col(rows, "cn_Name"), (V{"乙客户", "甲客户"}));
  const ISuperObject jia = RowOf(rows, "cn_Name", "甲客户");
  ASSERT_TRUE(jia);
  EXPECT_EQ(jia.I("DealCount"), 3);  // not once per open item
  // from the conversion day: 0 (not counted), 5 and 5 days; read in the
  // stored order the walk would give 10, 10 and 5
  EXPECT_EQ(jia.S("DealSpace"), "5天");
  EXPECT_EQ(jia.S("NewDealTime"), Day(-1) + " 09:05:00");
  EXPECT_EQ(jia.S("RPMaxLen"), "20天");  // the older open receivable
  EXPECT_EQ(jia.S("CommAvgLen"), "17分");
  EXPECT_EQ(jia.I("CommCount"), 4);
  EXPECT_EQ(jia.S("cne_PhnNum"), "138****5678");
  EXPECT_EQ(jia.S("cn_TypeNM"), "零售客户");
  EXPECT_EQ(jia.S("cne_SourceNM"), "网络推广");
  const ISuperObject yi = RowOf(rows, "cn_Name", "乙客户");
  ASSERT_TRUE(yi);
  EXPECT_EQ(yi.I("DealCount"), 1);
  EXPECT_EQ(yi.S("RPMaxLen"), "--");  // an item, but no receivable
  EXPECT_EQ(yi.S("DealSpace"), "--");  // the one deal on the conversion day
  EXPECT_EQ(yi.S("CommAvgLen"), "10分");
  EXPECT_EQ(yi.S("cn_TypeNM"), "未分类");

  // the range covers only the deals it holds
  const ISuperObject late = Rows("TRCustDealDB", Range("CnC.crc_Time", Day(-6), Day(0)));
  ASSERT_TRUE(RowOf(late, "cn_Name", "甲客户"));
  EXPECT_EQ(RowOf(late, "cn_Name", "甲客户").I("DealCount"), 2);

  EXPECT_EQ(Rows("TRCustSourceDB", "").Length(), 0u);
}

TEST_F(CrmReports, OwnerFiltersEveryReportAndSearchTextsMatchLiterally) {
  const std::string yiOwner = R"("CustID":")" + kStaff2 + "\"";
  EXPECT_EQ(Col(Rows("TRCustNewNumDB", yiOwner), "cn_Name"), (V{"乙客户"}));
  EXPECT_EQ(Col(Rows("TRCustCommDB", yiOwner), "Name"), (V{"乙客户"}));
  EXPECT_EQ(Col(Rows("TRCustDealDB", yiOwner), "cn_Name"), (V{"乙客户"}));
  // the owner is the staff member, never the partner itself
  EXPECT_EQ(Rows("TRCustNewNumDB", R"("CustID":")" + kYi + "\"").Length(), 0u);
  EXPECT_EQ(Col(Rows("TRCustNewNumDB", R"("CnTypeID":")" + kCustType + "\""), "cn_Name"), (V{"甲客户"}));

  struct TCase {
    const char* Text;
    V NewCust, Journal, Deals;
  } cases[] = {
      {"138", {"甲客户"}, {"甲客户", "甲客户", "甲客户", "甲客户"}, {"甲客户"}},
      {"5678", {"甲客户"}, {"甲客户", "甲客户", "甲客户", "甲客户"}, {"甲客户"}},
      {"资源", {}, {"资源甲"}, {}},
      {"A_1", {"A_1便利(100%正品)"}, {}, {}},
      {"100%", {"A_1便利(100%正品)"}, {}, {}},
      {"' OR 1=1 --", {}, {}, {}},
      {"%", {"A_1便利(100%正品)"}, {}, {}},
      {"O'Neil", {}, {}, {}},
  };
  for (const TCase& c : cases) {
    const std::string q = R"("TlpNum":)" + ISuperObject::String(c.Text).AsJSon();
    EXPECT_EQ(Col(Rows("TRCustNewNumDB", q), "cn_Name"), c.NewCust) << c.Text;
    EXPECT_EQ(Col(Rows("TRCustCommDB", q), "Name"), c.Journal) << c.Text;
    EXPECT_EQ(Col(Rows("TRCustDealDB", q), "cn_Name"), c.Deals) << c.Text;
  }
}

TEST_F(CrmReports, CraftedDateColumnsAndIdsAreRefused) {
  struct TCase {
    const char* Class;
    std::string Members;
  } cases[] = {
      {"TRCustNewNumDB", R"("DateF":"1=1 OR CnE.cne_CTime","SDate":"2020-01-01")"},
      {"TRCustNewNumDB", R"("DateF":"SR.sr_Date","SDate":"2020-01-01")"},  // another report's column
      {"TRSuppNewNumDB", R"("DateF":"Cm.crc_Time","SDate":"2020-01-01")"},
      {"TRCustCommDB", R"("DateF":"CnE.cne_CTime","SDate":"2020-01-01")"},
      {"TRCustDealDB", R"x("DateF":"(SELECT 1)","SDate":"2020-01-01")x"},
      {"TRCustNewNumDB", R"("CustID":"x'00' OR 1=1")"},
      {"TRCustCommDB", R"("LevelID":"00') OR (1=1")"},
      {"TRCustDealDB", R"("CnTypeID":"ZZ")"},
      {"TRSuppNewNumDB", R"("CnTypeID":"0")"},
  };
  for (const TCase& c : cases) {
    const ISuperObject a = Answer(c.Class, c.Members);
    ASSERT_FALSE(a.IsArray()) << c.Class << " " << c.Members << " " << a.AsJSon();
    EXPECT_FALSE(TJons::BV(a, "Result")) << c.Class << " " << c.Members;
    EXPECT_EQ(TJons::S(a, "ResultMess"), cMsgReportQryBad) << c.Class << " " << c.Members;
  }
}

TEST_F(CrmReports, EveryCrmPageShowsKeysItsRowsCarry) {
  const std::string today = Day(0), from = Day(-30);
  for (int gid : {8021, 8022, 8023, 8024, 8061}) {
    const TBaseLC g(gid);
    const std::string who = std::to_string(gid) + " " + g.Name();
    EXPECT_EQ(g.QryClass(), "TReportRoute") << who;
    ISuperObject q = ISuperObject::Object();
    if (g.IsDate()) {
      q.SetS("DateF", g.DateF());
      q.SetS("SDate", from);
    }
    q.SetS("EDate", today);
    TReportRoute route(gid);
    const ISuperObject rows = route.ReadReport(q);
    ASSERT_TRUE(rows.IsArray()) << who << " " << rows.AsJSon();
    if (gid == 8024) {
      EXPECT_EQ(rows.Length(), 0u) << who;
      continue;
    }
    ASSERT_GT(rows.Length(), 0u) << who;
    const ISuperObject cols = g.ColHead().A("Col");
    ASSERT_TRUE(cols) << who;
    reportchecks::ExpectColumnsInRows(cols, rows, who);
  }
}

TEST(CrmReportFigures, LengthsAndDealSpacing) {
  struct TLen {
    const char* Text;
    int Minutes;
  } lens[] = {{"00:25:30", 25}, {"01:02:00", 62}, {"00:10", 10}, {"", 0}, {"abc", 0}, {"1:2:3:4", 0}, {"00:75:00", 0}};
  for (const TLen& l : lens) EXPECT_EQ(CommLenMinutes(l.Text), l.Minutes) << l.Text;

  struct TSpace {
    std::string From;
    std::vector<std::string> Times;
    const char* Text;
  } spaces[] = {
      {"2026-01-01", {"2026-01-21 08:00:00", "2026-01-01 10:00:00", "2026-01-11 23:59:59"}, "10天"},
      {"2026-01-01 09:00:00", {"2026-01-04"}, "3天"},
      {"", {"2026-01-01 10:00:00", "2026-01-08 10:00:00"}, "7天"},  // no conversion day: from the first deal
      {"2026-01-01", {"2026-01-01 10:00:00"}, "--"},
      {"2026-01-01", {}, "--"},
      {"2026-01-01", {"bad", "2026-01-05 10:00:00"}, "4天"},  // a time that is no date spans no gap
      {"2026-01-01", {"2026-01-02", "2026-01-03", "2026-01-05"}, "1天"},  // 4 / 3 whole days
  };
  for (const TSpace& s : spaces) EXPECT_EQ(DealSpaceText(s.From, s.Times), s.Text) << s.From;
}

// The open-item view the deal analysis ages, on a seeded history with
// settlements, orders paid in part and advances received and paid, written
// through the real routes: it holds exactly the valid receivable items of
// the book that the funds oracle leaves open (orders and advances left out),
// each with the oracle's residual.
class CrmOpenItems : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterFundsRoutes();
  }
};

TEST_F(CrmOpenItems, TheViewHoldsTheOpenReceivablesTheOracleComputes) {
  int seq = 0;
  reporthistory::TOptions opt;
  opt.FirstDay = TFun::DateToStrA(OpenFrom());
  opt.Funds = true;
  opt.Advance = [&seq](int type, double amount, const std::string& cust, const std::string& date,
                       const std::string& acc, const std::string& guy) {
    ++seq;
    fundsfx::PutAdvance(Id('F', 100 + seq), type, amount, cust, date, "YS" + std::to_string(seq), acc, guy);
  };
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  TFundsOracle oracle(*SQLiteDB);
  // the oracle recomputes every item of the file (the copies under the
  // other books too); only this book's are compared
  const TFundsFigures want = oracle.Expected();

  // "customer/date/residual" of every item the view must hold
  std::multiset<std::string> expected, inView;
  auto key = [](const std::string& cust, const std::string& date, double rsd) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", rsd);
    return cust + "/" + date + "/" + b;
  };
  const std::set<long long> kinds{101, 201, 504, 604};
  std::set<long long> typesSeen;
  for (const ISuperObject& c : SQLiteDB->ExecQry(
           "SELECT HEX(c.fc_ID) AS ID, HEX(c.fc_CustID) AS Cust, c.fc_Date, c.fc_TypeID, r.re_Coe FROM f_customer AS c"
           " INNER JOIN s_recordno AS r ON r.re_ID = c.fc_TypeID WHERE c.UserCode = " +
           std::to_string(UserMainCtx()->E_ID()) + " AND c.AccBookID = " + std::to_string(UserMainCtx()->B_ID()))) {
    typesSeen.insert(c.I("fc_TypeID"));
    const std::string id = c.S("ID");
    const double rsd = want.Residual.count(id) ? want.Residual.at(id) : 0;
    const int state = want.ItemState.count(id) ? want.ItemState.at(id) : 0;
    if (state == 1 && rsd > 0.000002 && c.I("re_Coe") > 0 && !kinds.count(c.I("fc_TypeID")))
      expected.insert(key(c.S("Cust"), c.S("fc_Date"), rsd));
  }
  // the history holds what the view must leave out
  EXPECT_TRUE(typesSeen.count(201) && typesSeen.count(604) && typesSeen.count(202)) << typesSeen.size();
  for (const ISuperObject& v : SQLiteDB->ExecQry(
           "SELECT HEX(fc_CustID) AS Cust, fc_Date, fc_RsdAmount FROM " + TSqlMerge::T(diCustRP) + " WHERE " +
           TSqlMerge::FixWhere("", false)))
    inView.insert(key(v.S("Cust"), v.S("fc_Date"), v.D("fc_RsdAmount")));
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(inView, expected);
}
