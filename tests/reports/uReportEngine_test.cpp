// The report engine on a copy of the shipped database: documents saved and
// posted through the stock routes, read back through the report route
// ("ReportDB"/"ExReadList") by a small report class registered here, built
// with the shared builders as every report class is.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "reports/uReportBase.h"
#include "reports/uReportDB.h"
#include "reports/uReportRoute.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/TestDB.h"

using namespace savefx;

namespace {

// The document codes of sales and sales returns, one row per document, with
// the signed base quantity of its lines: the standard WHERE of a document
// report (scope, date, stock-document filter with lines, types).
class TRTestLinesDB : public TReportBase {
 public:
  static constexpr const char* cName = "TRTestLinesDB";
  ISuperObject ReadList(const ISuperObject& q) override {
    TReportSql sql(
        "SELECT SR.sr_Code AS 单号, SR.sr_TypeID, RE.re_Refund, SUM(SRE.sre_BNum * RE.re_Refund) AS 数量"
        " FROM m_stockrecord AS SR INNER JOIN m_stockrecorde AS SRE ON SRE.sre_SRID = SR.sr_ID"
        " LEFT JOIN b_cmmdt AS CM ON CM.c_ID = SRE.sre_CmID INNER JOIN s_recordno AS RE ON RE.re_ID = SR.sr_TypeID");
    DefWhere(sql, q, "SR");
    DateWhere(sql, "AND", q);
    SrWhere(sql, "AND", true, q);
    TypeWhere(sql, "AND", "SR.sr_TypeID", {202, 203, 222, 223});
    sql += " GROUP BY SR.sr_ID ORDER BY SR.sr_Code";
    ISuperObject rows = ExecRows(sql);
    for (const ISuperObject& r : rows) MarkRefund(r, "单号");
    return rows;
  }
};

// The codes of the sales with their project and plan while projects are on.
class TRTestProjectDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject& q) override {
    TReportSql sql("SELECT SR.sr_Code AS 单号" + ProjectFields() + " FROM m_stockrecord AS SR" + ProjectJoins());
    DefWhere(sql, q, "SR");
    SrWhere(sql, "AND", false, q);
    TypeWhere(sql, "AND", "SR.sr_TypeID", {202});
    sql += " ORDER BY SR.sr_Code";
    return ExecRows(sql);
  }
};

// Two groups summed, the first of integer zeros.
class TRTestSumDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject&) override {
    return ExecRows(TReportSql("SELECT g AS 组, SUM(v) AS 金额 FROM (SELECT 1 AS g, 0 AS v UNION ALL SELECT 1, 0"
                               " UNION ALL SELECT 2, 2.5 UNION ALL SELECT 2, 0) GROUP BY g ORDER BY g"));
  }
};

// A report whose statement names a view the file lacks.
class TRTestBrokenDB : public TReportBase {
 public:
  ISuperObject ReadList(const ISuperObject&) override { return ExecRows(TReportSql("SELECT * FROM no_such_view")); }
};

std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }

class ReportEngine : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    ReportRegistry().Register<TRTestLinesDB>(TRTestLinesDB::cName, {"SR.sr_Date"});
    ReportRegistry().Register<TRTestSumDB>("TRTestSumDB");
    ReportRegistry().Register<TRTestBrokenDB>("TRTestBrokenDB");
    ReportRegistry().Register<TRTestProjectDB>("TRTestProjectDB");
  }
  void TearDown() override {
    for (const char* n : {TRTestLinesDB::cName, "TRTestSumDB", "TRTestBrokenDB", "TRTestProjectDB"})
      ReportRegistry().Remove(n);
    SaveFixture::TearDown();
  }

  // Saves a document with its code; the id it was saved under.
  std::string Save(int type, const std::string& code, const std::string& date, const std::string& cust,
                   const std::vector<TLine>& lines, bool audit = true) {
    const std::string id = SysCode();
    ISuperObject req = Doc(type, id, date, cust, lines);
    req.O(reqkey::SR).SetS("sr_Code", code);
    req.SetI(reqkey::IsAudit, audit ? 1 : 0);
    EXPECT_TRUE(Ok(Run("ExSave", req))) << code;
    return id;
  }
  static std::string SysCode() { return NewRecordID(); }

  // The history of the engine's cases: sales and a return of two partners
  // and two commodities on different days, and documents that must never
  // show (deleted, unaudited, a purchase, another company, another book).
  void Seed() {
    Save(102, "JH0001", DayAt(0), kSupp, {{.Cm = kCm1, .Num = 20, .Amount = 100}, {.Cm = kCm2, .Num = 20, .Amount = 40}});
    Save(202, "XS0001", DayAt(1), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 20}});
    Save(202, "AXS002", DayAt(2), kCust, {{.Cm = kCm2, .Num = 1, .Amount = 5}});
    Save(222, "XT0003", DayAt(3), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 10}});
    Save(202, "XS%_04", DayAt(4), kSupp, {{.Cm = kCm2, .Num = 3, .Amount = 15}});
    const std::string gone = Save(202, "XS0005", DayAt(2), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 10}});
    EXPECT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + gone + R"(","State":0})")));
    AuditByHand(true);
    Save(202, "XS0006", DayAt(2), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 10}}, false);
    AuditByHand(false);
    // a sale of another company and one of another book, written as rows
    for (const auto& [code, company, book] : {std::tuple{"XS9991", 1002, 1}, std::tuple{"XS9992", 1001, 2}}) {
      const std::string sr = SysCode();
      SQLiteDB->ExecSql("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_CustID, sr_Date, sr_Auditing, "
                        "UserCode, AccBookID, State) VALUES (" + TSqlMerge::X(sr) + ", 202, '" + code + "', " +
                        TSqlMerge::X(kCust) + ", '" + DayAt(1) + "', 1, " + std::to_string(company) + ", " +
                        std::to_string(book) + ", 1)");
      SQLiteDB->ExecSql("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_BNum, "
                        "sre_Auditing, UserCode, AccBookID, State) VALUES (" + TSqlMerge::X(SysCode()) + ", " +
                        TSqlMerge::X(sr) + ", 202, " + TSqlMerge::X(kCm1) + ", " + TSqlMerge::X(kDepotA) +
                        ", 1, 1, " + std::to_string(company) + ", " + std::to_string(book) + ", 1)");
    }
  }

  // The report read as the page reads it.
  static ISuperObject Read(const std::string& json, const std::string& cls = TRTestLinesDB::cName) {
    ISuperObject q = ISuperObject::Parse(json);
    q.SetS("Class", cls);
    return DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
  }
  static std::vector<std::string> Codes(const ISuperObject& rows) {
    std::vector<std::string> out;
    if (rows.IsArray())
      for (const ISuperObject& r : rows) out.push_back(r.S("单号"));
    return out;
  }
  static int64_t ErrRows() { return SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM s_errlog", "N"); }
};

using TCodes = std::vector<std::string>;

// A table dump without the rows of one table.
std::string Without(const std::string& zDump, const std::string& zTable) {
  std::string out;
  bool skip = false;
  size_t at = 0;
  while (at < zDump.size()) {
    size_t end = zDump.find('\n', at);
    if (end == std::string::npos) end = zDump.size();
    const std::string line = zDump.substr(at, end - at);
    if (!line.empty() && line[0] == '#') skip = line == "#" + zTable;
    if (!skip) out += line + "\n";
    at = end + 1;
  }
  return out;
}

}  // namespace

TEST_F(ReportEngine, AnEmptyQueryReportsEveryValidAuditedDocumentOfTheBookAndTypes) {
  Seed();
  EXPECT_EQ(Codes(Read("{}")), (TCodes{"AXS002", "XS%_04", "XS0001", "退-XT0003"}));
  const ISuperObject rows = Read(R"({"DateF": "", "CustID": "", "CustIdx": ""})");
  ASSERT_TRUE(rows.IsArray());
  ASSERT_EQ(rows.Length(), 4u);
  EXPECT_DOUBLE_EQ(rows.At(3).D("数量"), -1);  // the return counts against the sales
}

TEST_F(ReportEngine, TheLookupFiltersByPartnerOrCommodityWhateverItsKindSays) {
  Seed();
  struct TCase {
    const char* Idx;
    std::string ID;
    TCodes Want;
  };
  const TCase cases[] = {
      {"1", kCust, {"AXS002", "XS0001", "退-XT0003"}},
      {"1", kSupp, {"XS%_04"}},
      {"2", kCm2, {"AXS002", "XS%_04"}},
      // an empty kind is taken from the table that holds the id
      {"", kCust, {"AXS002", "XS0001", "退-XT0003"}},
      {"", kCm1, {"XS0001", "退-XT0003"}},
      {"", Id('E', 9), {}},  // an id of nothing matches nothing
      // the one kind of a commodity lookup is sent as "1"
      {"1", kCm2, {"AXS002", "XS%_04"}},
      {"2", kSupp, {"XS%_04"}},
  };
  for (const TCase& c : cases) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("CustIdx", c.Idx);
    q.SetS("CustID", c.ID);
    EXPECT_EQ(Codes(Read(q.AsJSon())), c.Want) << "CustIdx '" << c.Idx << "' " << c.ID;
  }
}

TEST_F(ReportEngine, CodesMatchFromTheirStartAndWildcardsMatchThemselves) {
  Seed();
  struct TCase {
    const char* Code;
    TCodes Want;
  };
  const TCase cases[] = {
      {"XS", {"XS%_04", "XS0001"}},  // never AXS002, which only contains it
      {"XS0", {"XS0001"}},
      {"%", {}},
      {"_", {}},
      {"XS%", {"XS%_04"}},
      {"XS%_", {"XS%_04"}},
      {"x'; DROP TABLE m_stockrecord; --", {}},
      {"XS'", {}},
  };
  const std::string before = DumpTables();
  for (const TCase& c : cases) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("Code", c.Code);
    EXPECT_EQ(Codes(Read(q.AsJSon())), c.Want) << c.Code;
  }
  EXPECT_EQ(DumpTables(), before);
}

TEST_F(ReportEngine, DatesAreParsedOrderedAndANonDateReadsAsToday) {
  Seed();
  struct TCase {
    std::string SDate, EDate;
    TCodes Want;
  };
  const TCase cases[] = {
      {DayAt(1), DayAt(1), {"XS0001"}},  // one day
      {DayAt(2), DayAt(3), {"AXS002", "退-XT0003"}},
      {DayAt(3), DayAt(2), {"AXS002", "退-XT0003"}},  // backwards: the same rows
      {DayAt(3), "no date", {"XS%_04", "退-XT0003"}},  // up to today
      {DayAt(3), "", {"XS%_04", "退-XT0003"}},
      {"", DayAt(1), {"AXS002", "XS%_04", "XS0001", "退-XT0003"}},  // no start: no date condition
  };
  for (const TCase& c : cases) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", "SR.sr_Date");
    q.SetS("SDate", c.SDate);
    q.SetS("EDate", c.EDate);
    EXPECT_EQ(Codes(Read(q.AsJSon())), c.Want) << c.SDate << " .. " << c.EDate;
  }
}

TEST_F(ReportEngine, BadConditionsAreRefusedWithAMessageAndChangeNothing) {
  Seed();
  struct TCase {
    std::string Query;
    std::string Class;
    const char* Mess;
    bool Logged;
  };
  const std::string cls = TRTestLinesDB::cName;
  const TCase cases[] = {
      {R"({"DateF": "sr_Date; DELETE FROM f_finance", "SDate": "2020-01-01"})", cls, cMsgReportQryBad, true},
      {R"({"DateF": "SR.sr_AudDate", "SDate": "2020-01-01"})", cls, cMsgReportQryBad, true},
      {R"({"DateF": "SR.sr_AudDate"})", cls, cMsgReportQryBad, true},  // refused even without a start
      {R"({"CustIdx": "1", "CustID": "x'00' OR 1=1 --"})", cls, cMsgReportQryBad, true},
      {R"({"DepotID": "ZZ"})", cls, cMsgReportQryBad, true},
      {"{}", "TRNoSuchDB", cMsgReportFail, true},
      {"{}", "TReportRoute", cMsgReportFail, true},  // a route class is no report class
      {"{}", "TInvDBSave", cMsgReportFail, true},
      {"{}", "", cMsgReportFail, true},
      {"{}", "TRTestBrokenDB", cMsgReportFail, true},  // an SQL error is no empty report
  };
  const std::string before = DumpTables();
  for (const TCase& c : cases) {
    const int64_t errs = ErrRows();
    const ISuperObject ans = Read(c.Query, c.Class);
    ASSERT_TRUE(ans.IsObject()) << c.Class << " " << c.Query;
    EXPECT_FALSE(ans.B("Result")) << c.Query;
    EXPECT_EQ(ans.S("ResultMess"), c.Mess) << c.Class << " " << c.Query;
    EXPECT_EQ(ErrRows(), errs + (c.Logged ? 1 : 0)) << c.Class << " " << c.Query;
  }
  // only the error table took rows
  EXPECT_EQ(Without(DumpTables(), "s_errlog"), Without(before, "s_errlog"));
}

TEST_F(ReportEngine, AnEmptyBookGivesAnEmptyListAndNoError) {
  Seed();
  logon.BID = 7;
  const int64_t errs = ErrRows();
  const ISuperObject rows = Read("{}");
  ASSERT_TRUE(rows.IsArray());
  EXPECT_EQ(rows.Length(), 0u);
  EXPECT_EQ(ErrRows(), errs);
}

TEST_F(ReportEngine, RowsCarryProjectKeysOnlyWhileProjectsAreOn) {
  Seed();
  const std::set<std::string> projectKeys = {"sr_ProjectID", "工程编号", "工程名称", "sr_PlanID", "计划编号", "计划名称"};
  for (const bool on : {false, true, false}) {
    book.UpdateBooks(ISuperObject::Parse(on ? R"({"ab_IsPro":1})" : R"({"ab_IsPro":0})"));
    const ISuperObject rows = Read("{}", "TRTestProjectDB");
    ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
    ASSERT_EQ(rows.Length(), 3u) << on;
    for (const ISuperObject& r : rows)
      for (const std::string& k : projectKeys) EXPECT_EQ(r.Has(k), on) << k << (on ? " missing" : " shown");
  }
}

TEST_F(ReportEngine, ASumKeepsItsFractionAfterAGroupOfIntegerZeros) {
  const ISuperObject rows = Read("{}", "TRTestSumDB");
  ASSERT_TRUE(rows.IsArray());
  ASSERT_EQ(rows.Length(), 2u);
  EXPECT_DOUBLE_EQ(rows.At(0).D("金额"), 0);
  EXPECT_DOUBLE_EQ(rows.At(1).D("金额"), 2.5);
}

TEST_F(ReportEngine, TheRouteNamesItsGroupsClassAndReadsWithoutTheListDispatch) {
  Seed();
  // a group whose report class is the test class
  TListRouteBase::SetGroupMaker([](int gid) -> std::unique_ptr<TListGroup> {
    struct TGroup : TListGroupNo {
      using TListGroupNo::TListGroupNo;
      std::string StrProp(int i) const override {
        if (i == spQryFun) return TypeGID() == 3101 ? TRTestLinesDB::cName : "TRNoSuchDB";
        return {};
      }
    };
    return std::make_unique<TGroup>(gid);
  });
  std::unique_ptr<TListRouteBase> made = RouteRegistry().CreateListRoute(TReportRoute::cName, 3101);
  auto* route = dynamic_cast<TReportRoute*>(made.get());
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(route->ReadDBClass(), "ReportDB");
  EXPECT_EQ(route->ReadDBFun(), "ExReadList");
  EXPECT_TRUE(route->SaveDBClass().empty());
  EXPECT_TRUE(route->IDKey().empty());
  EXPECT_TRUE(route->SignKey().empty());
  EXPECT_TRUE(route->NodeKey().empty());

  // ReadReport reads without the list dispatch: the route keeps no query
  EXPECT_EQ(Codes(route->ReadReport(ISuperObject::Parse(R"({"Code": "XS0"})"))), (TCodes{"XS0001"}));
  EXPECT_EQ(route->QryData().Count(), 0u);

  // the page's road: "QryData" through the dispatch, and a read prepared for a task thread
  ISuperObject q = ISuperObject::Parse(R"({"Code": "XT"})");
  EXPECT_EQ(Codes(route->ExcModule(q, "QryData")), (TCodes{"退-XT0003"}));
  TListRead read = route->PrepareQuery(ISuperObject::Parse(R"({"Code": "AXS"})"));
  route->RunRead(read);
  EXPECT_EQ(Codes(route->TakeRead(read)), (TCodes{"AXS002"}));

  // a group whose class is no report class: an empty list, and the message is the route's
  std::unique_ptr<TListRouteBase> other = RouteRegistry().CreateListRoute(TReportRoute::cName, 3102);
  const ISuperObject none = dynamic_cast<TReportRoute&>(*other).ReadReport(ISuperObject::Object());
  ASSERT_TRUE(none.IsArray());
  EXPECT_EQ(none.Length(), 0u);
  TListRouteBase::SetGroupMaker(nullptr);
}

TEST_F(ReportEngine, ReturnRowsDrawRedOverTheBaseColours) {
  TReportRoute route(3101);
  struct TCase {
    const char* Row;
    bool Red;   // the text is red
    bool Grey;  // the base colouring greys it
  };
  const TCase cases[] = {
      {R"({"sr_TypeID": 222, "re_Refund": 1, "State": 1})", true, false},
      {R"({"sr_TypeID": 123, "State": 1})", true, false},
      {R"({"sr_TypeID": 121})", true, false},
      {R"({"sr_TypeID": 202, "re_Refund": -1, "State": 1})", true, false},
      {R"({"re_Refund": -1})", true, false},
      {R"({"sr_TypeID": 202, "re_Refund": 1, "State": 1})", false, false},
      {R"({"sr_TypeID": 202, "State": 0})", false, false},
      {R"({"sr_TypeID": 202, "State": 2})", false, true},
      {R"({"sr_TypeID": 202, "State": 3})", false, true},
      {R"({"sr_TypeID": 222, "State": 3})", true, true},  // a closed return: red over the grey
  };
  for (const TCase& c : cases) {
    TCellBrush brush;
    TCellFont font;
    route.OnCellColor(ISuperObject::Parse(c.Row), 0, brush, font);
    TCellBrush baseBrush;
    TCellFont baseFont;
    TListRouteBase base(3101);
    base.OnCellColor(ISuperObject::Parse(c.Row), 0, baseBrush, baseFont);
    // the state's strike-out and background stay as the base draws them
    EXPECT_EQ(font.StrikeOut, baseFont.StrikeOut) << c.Row;
    EXPECT_EQ(brush.Role, baseBrush.Role) << c.Row;
    const std::optional<uint32_t> want = c.Red ? std::optional<uint32_t>(255u) : baseFont.Color;
    EXPECT_EQ(font.Color, want) << c.Row;
    EXPECT_EQ(baseFont.Color == std::optional<uint32_t>(cCellGrey), c.Grey) << c.Row;
  }
}

// Keys taken as each row is made order the rows as SortRows orders them:
// bytewise, a shorter text before a longer one it begins, numbers by their
// member text, ties (equal on every key) in the order read.
TEST(ReportRowOrder, KeysTakenAsRowsAreMadeOrderAsSortRowsDoes) {
  const char* const rows[] = {
      R"({"n":0,"d":"2026-01-02","c":"XS002"})",  R"({"n":1,"d":"2026-01-01","c":"XS010"})",
      R"({"n":2,"d":"2026-01-02","c":"XS002"})",  R"({"n":3,"d":"2026-01-02","c":"XS00"})",
      R"({"n":4,"d":"","c":"XS001"})",             R"({"n":5,"d":"2026-01-01","c":"退-XT1"})",
      R"({"n":6,"d":"2026-01-01","c":12})",        R"({"n":7,"d":"2026-01-01","c":"12"})",
      R"({"n":8,"d":"2026-01-01","c":2.5})",       R"({"n":9,"d":"2026-01-02","c":"XS002"})",
      R"({"n":10,"d":"2026-01-01","c":"XS010"})",  R"({"n":11,"d":"2026-01-01","c":"Xs010"})",
  };
  struct TCase {
    std::vector<std::string> Keys;
  } cases[] = {{{"d", "c"}}, {{"c"}}, {{"c", "d"}}, {{"d"}}};
  for (const TCase& c : cases) {
    const ISuperObject bySort = ISuperObject::Array(), byKeys = ISuperObject::Array();
    TReportBase::TRowKeys keys(c.Keys);
    for (const char* r : rows) {
      const ISuperObject row = ISuperObject::Parse(r);
      bySort.Add(row);
      byKeys.Add(row);
      keys.Take(row);
    }
    TReportBase::SortRows(bySort, c.Keys);
    keys.Sort(byKeys);
    std::string want, got;
    for (size_t i = 0; i < bySort.Length(); ++i) {
      want += " " + bySort.At(i).S("n");
      got += " " + byKeys.At(i).S("n");
    }
    EXPECT_EQ(got, want) << c.Keys.front();
  }
  // ordering rows whose keys were not taken is refused
  TReportBase::TRowKeys none({"d"});
  const ISuperObject two = ISuperObject::Parse(R"([{"d":"b"},{"d":"a"}])");
  EXPECT_THROW(none.Sort(two), std::logic_error);
}

// Rows that come in runs already in order are merged run by run; the order
// is that of a stable sort by the keys whatever the runs: one run, runs of
// one type each whose days repeat across them (ties in the order read), a
// last run before the first, rows in reverse, in no order, one row, none.
TEST(ReportRowOrder, RowsInRunsOrderAsAStableSortDoes) {
  std::mt19937 random(7);
  auto day = [](int d) { return "2026-01-" + std::string(d < 10 ? "0" : "") + std::to_string(d); };
  struct TKey {
    std::string D, C;
  };
  std::vector<std::pair<const char*, std::vector<TKey>>> shapes;
  std::vector<TKey> one, types, after, reverse, none, any;
  for (int i = 0; i < 40; ++i) one.push_back({day(1 + i / 3), "XS" + std::to_string(100 + i)});
  // five runs, each by day and code; equal day and code in several of them
  for (int t = 0; t < 5; ++t)
    for (int i = 0; i < 30; ++i) types.push_back({day(1 + i * (t + 1) / 6), "C" + std::to_string(i % 4)});
  for (int t = 0; t < 5; ++t)
    std::sort(types.begin() + t * 30, types.begin() + (t + 1) * 30,
              [](const TKey& a, const TKey& b) { return std::tie(a.D, a.C) < std::tie(b.D, b.C); });
  for (int i = 0; i < 20; ++i) after.push_back({day(10 + i / 2), "A" + std::to_string(i)});
  for (int i = 0; i < 20; ++i) after.push_back({day(1 + i / 4), "B" + std::to_string(i)});
  for (int i = 0; i < 50; ++i) reverse.push_back({day(28 - i / 2), "R" + std::to_string(100 - i)});
  for (int i = 0; i < 200; ++i)
    any.push_back({day(1 + static_cast<int>(random() % 28)), "X" + std::to_string(random() % 50)});
  shapes = {{"one run", one},       {"runs by type", types}, {"a run before the first", after},
            {"reverse", reverse},   {"no order", any},       {"one row", {{day(3), "Z"}}},
            {"none", none}};
  for (const auto& [what, keys] : shapes) {
    const ISuperObject rows = ISuperObject::Array();
    TReportBase::TRowKeys taken({"d", "c"});
    for (size_t i = 0; i < keys.size(); ++i) {
      const ISuperObject r = ISuperObject::Object();
      r.SetI("n", static_cast<int64_t>(i));
      r.SetS("d", keys[i].D);
      r.SetS("c", keys[i].C);
      rows.Add(r);
      taken.Take(r);
    }
    std::vector<size_t> want(keys.size());
    for (size_t i = 0; i < want.size(); ++i) want[i] = i;
    std::stable_sort(want.begin(), want.end(), [&](size_t x, size_t y) {
      return std::tie(keys[x].D, keys[x].C) < std::tie(keys[y].D, keys[y].C);
    });
    const std::vector<size_t> read = taken.Sort(rows);
    EXPECT_EQ(read, want) << what;
    std::vector<size_t> got;
    for (const ISuperObject& r : rows) got.push_back(static_cast<size_t>(r.I("n")));
    EXPECT_EQ(got, want) << what;
  }
}

TEST(ReportRowBlocks, UnitsPricesDatesReturnsAndEndStates) {
  // quantities in the row's unit; an empty purchase or sales unit shows the base quantity
  struct TUnitCase {
    const char* Row;
    const char* UnitKey;
    double Base, Want;
    const char* Unit;
  };
  const TUnitCase units[] = {
      {R"j({"c_Units":"个(12:盒)","c_UnitBase":"个","c_UnitOut":"盒"})j", "c_UnitOut", 24, 2, "盒"},
      {R"j({"c_Units":"个(12:盒)","c_UnitBase":"个","c_UnitOut":""})j", "c_UnitOut", 18, 18, "个"},
      {R"j({"c_Units":"个(12:盒)","c_UnitBase":"个","c_UnitIn":"箱"})j", "c_UnitIn", 18, 18, "箱"},  // unknown: base
      // no group of its own: base units, never the ratio of the row before's group
      {R"j({"c_UnitBase":"盒"})j", "c_UnitOut", 24, 24, "盒"},
      {R"j({"c_Units":"个","c_UnitBase":"个"})j", "c_UnitIn", 5, 5, "个"},
      {R"j({"c_UnitBase":"件"})j", "c_UnitOut", 3, 3, "件"},
  };
  TReportBase::TUnitConv conv;
  for (const TUnitCase& c : units) {
    const ISuperObject row = ISuperObject::Parse(c.Row);
    const std::string unit = TReportBase::TUnitConv::UnitOf(row, c.UnitKey);
    EXPECT_EQ(unit, c.Unit) << c.Row;
    EXPECT_DOUBLE_EQ(conv.ToUnit(row, unit, c.Base), c.Want) << c.Row;
  }
  // 2 boxes for 240 give 120 a box; no quantity gives 0
  EXPECT_DOUBLE_EQ(TReportBase::UnitPrice(240, 2), 120);
  EXPECT_DOUBLE_EQ(TReportBase::UnitPrice(10, 3), 3.33);
  EXPECT_DOUBLE_EQ(TReportBase::UnitPrice(10, 0), 0);

  const ISuperObject row = ISuperObject::Parse(
      R"({"d1":"2026-01-05","d2":"1899-12-30","d3":"","d4":"明天","sr_Code":"XT01","re_Refund":-1})");
  for (const char* k : {"d1", "d2", "d3", "d4"}) TReportBase::CleanDate(row, k);
  EXPECT_EQ(row.S("d1"), "2026-01-05");
  EXPECT_EQ(row.S("d2"), "");
  EXPECT_EQ(row.S("d3"), "");
  EXPECT_EQ(row.S("d4"), "");
  TReportBase::MarkRefund(row, "sr_Code");
  EXPECT_EQ(row.S("sr_Code"), "退-XT01");
  const ISuperObject sale = ISuperObject::Parse(R"({"sr_Code":"XS01","re_Refund":1})");
  TReportBase::MarkRefund(sale, "sr_Code");
  EXPECT_EQ(sale.S("sr_Code"), "XS01");

  EXPECT_EQ(TReportBase::EndStateText(0, "到"), "未到货");
  EXPECT_EQ(TReportBase::EndStateText(1, "到"), "部分到货");
  EXPECT_EQ(TReportBase::EndStateText(2, "发"), "全部发货");
  EXPECT_EQ(TReportBase::EndStateText(3, "发"), "");
}

TEST(ReportDates, DaysAreParsedAndRangesOrdered) {
  const std::string today = TodayText();
  struct TCase {
    const char* Query;
    std::string S, E;
  };
  const TCase cases[] = {
      {R"({"SDate":"2026-01-01","EDate":"2026-01-31"})", "2026-01-01", "2026-01-31"},
      {R"({"SDate":"2026-01-31","EDate":"2026-01-01"})", "2026-01-01", "2026-01-31"},
      {R"({"SDate":"2026-01-01"})", "2026-01-01", today},
      {R"({"EDate":"2026-13-45"})", "", today},
      {R"({"EDate":"' OR 1=1 --"})", "", today},
      {R"({"SDate":"2026-01-02 08:30:00","EDate":"2026-01-03"})", "2026-01-02", "2026-01-03"},
      {"{}", "", today},
  };
  for (const TCase& c : cases) {
    const TReportRange r = TReportBase::RangeOf(ISuperObject::Parse(c.Query));
    EXPECT_EQ(r.SDate, c.S) << c.Query;
    EXPECT_EQ(r.EDate, c.E) << c.Query;
  }
}
