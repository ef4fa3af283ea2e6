// The document line reports (order tracking, line detail and the summaries
// per commodity, partner and handler) on a copy of the shipped database:
// documents saved and posted through the stock routes, read through the
// report route as the report pages read them, and checked against the
// report oracle.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "core/uStockMonth.h"
#include "core/uUserContext.h"
#include "reports/uReportBase.h"
#include "reports/uReportsRoutes.h"
#include "stock/SaveFixture.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"

using namespace savefx;
namespace ro = reportoracle;

namespace {

// Water sold by the bottle and bought by the box of 12; a towel with no
// purchase or sales unit; two depots of one name.
const std::string kBoxCm = Id('C', 21), kNoUnitCm = Id('C', 22);
const std::string kDepotTwin = Id('D', 9);
const std::string kGuy2 = Id('A', 9);

std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }

const std::set<int> cPurTypes{102, 103, 122, 123}, cSaleTypes{202, 203, 222, 223};

class LineReports : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    Put(diCmmdt, R"({"c_ID":")" + kBoxCm + R"x(","c_Name":"矿泉水","c_UnitBase":"瓶","c_Units":"瓶(12:箱)",)x"
                 R"("c_UnitIn":"箱","c_UnitOut":"箱","c_IsMain":1})");
    Put(diCmmdt, R"({"c_ID":")" + kNoUnitCm + R"(","c_Name":"毛巾","c_UnitBase":"条","c_Units":"条",)"
                 R"("c_UnitIn":"","c_UnitOut":"","c_IsMain":1})");
    Put(diDepot, R"({"dp_ID":")" + kDepotTwin + R"(","dp_Name":"主仓"})");
    Put(diCust, R"({"cn_ID":")" + kGuy2 + R"(","cn_Name":"测试员","cn_IsUser":1})");
  }
  // Saves and audits a document; zUnit/zBox put its lines in boxes of
  // zBox base units; zGuy is its handler.
  std::string Save(int type, const std::string& date, const std::string& cust, const std::vector<TLine>& lines,
                   const std::string& zUnit = "", double zBox = 1, const std::string& zGuy = kUser) {
    const std::string id = NewRecordID();
    ISuperObject req = Doc(type, id, date, cust, lines);
    req.O(reqkey::SR).SetS("sr_GuyID", zGuy);
    req.O(reqkey::SR).SetS("sr_ArDate", "2000-00-00");
    if (!zUnit.empty())
      for (const ISuperObject& l : req.A(reqkey::SRE)) {
        l.SetS("sre_Unit", zUnit);
        l.SetD("sre_BNum", l.D("sre_Num") * zBox);
      }
    req.SetI(reqkey::IsAudit, 1);
    EXPECT_TRUE(Ok(Run("ExSave", req))) << type << " " << date;
    return id;
  }
  static ISuperObject Answer(const std::string& cls, const ISuperObject& q) {
    ISuperObject qq = q ? q.Clone() : ISuperObject::Object();
    qq.SetS("Class", cls);
    return DataPostEx.Exe("ReportDB", "ExReadList", qq, false, false);
  }
  static ISuperObject Read(const std::string& cls, const ISuperObject& q) {
    const ISuperObject rows = Answer(cls, q);
    EXPECT_TRUE(rows.IsArray()) << cls << " " << rows.AsJSon();
    return rows.IsArray() ? rows : ISuperObject::Array();
  }
  static ISuperObject Range(const std::string& s, const std::string& e) {
    ISuperObject q = ISuperObject::Object();
    if (!s.empty()) {
      q.SetS("DateF", "SR.sr_Date");
      q.SetS("SDate", s);
    }
    q.SetS("EDate", e);
    return q;
  }
  static ISuperObject Only(const std::vector<ISuperObject>& rows, size_t n) {
    EXPECT_EQ(rows.size(), n);
    return rows.empty() ? ISuperObject::Object() : rows[0];
  }
  // The rows of a report whose member zKey is zValue.
  static std::vector<ISuperObject> Where(const ISuperObject& rows, const std::string& zKey, const std::string& zValue) {
    std::vector<ISuperObject> out;
    for (const ISuperObject& r : rows)
      if (r.S(zKey) == zValue) out.push_back(r);
    return out;
  }

  // Every line report over each range agrees with the report oracle.
  static void ExpectOracle(const std::vector<reportchecks::TRange>& ranges) {
    for (const reportchecks::TRange& rg : ranges) reportchecks::ExpectLines(1001, 1, rg);
  }
};

}  // namespace

TEST_F(LineReports, TheWorkedExamplesShowTheirFigures) {
  // a purchase order of 2 boxes for 240, 18 bottles of it arrived
  const std::string orderLine = NewRecordID();
  Save(101, DayAt(0), kSupp, {{.ID = orderLine, .Cm = kBoxCm, .Num = 2, .Amount = 240}}, "箱", 12);
  Save(102, DayAt(1), kSupp, {{.Cm = kBoxCm, .Num = 18, .Amount = 180, .PurEID = orderLine}}, "瓶", 1);
  // a sale of 2 boxes of 12 and a return of 3 bottles
  Save(202, DayAt(2), kCust, {{.Cm = kBoxCm, .Num = 2, .Amount = 50}}, "箱", 12);
  Save(222, DayAt(3), kCust, {{.Cm = kBoxCm, .Num = 3, .Amount = 6}}, "瓶", 1);

  // the order tracking: ordered in boxes, the bottles arrived shown in boxes;
  // the sales summary: 24 bottles out, 3 back, shown in boxes, the amount the
  // sale's and not its cost; the handler summary of the sale alone
  const struct {
    const char* Cls;
    int From, To;
    const char* Key;
    double Num;                       // the figure, unless
    std::optional<std::string> Text;  // the row shows a text
  } cases[] = {
      {"TRPOrderTraDB", 0, 9, "计量单位", 0, "箱"},     {"TRPOrderTraDB", 0, 9, "订货数量", 2, std::nullopt},
      {"TRPOrderTraDB", 0, 9, "订货单价", 120, std::nullopt},     {"TRPOrderTraDB", 0, 9, "发生数量", 1.5, std::nullopt},
      {"TRPOrderTraDB", 0, 9, "发生金额", 180, std::nullopt},     {"TRPOrderTraDB", 0, 9, "发生日期", 0, DayAt(1)},
      {"TRPOrderTraDB", 0, 9, "状态", 0, "部分到货"},   {"TRPOrderTraDB", 0, 9, "到货日期", 0, ""},
      {"TRPOrderTraDB", 0, 9, "往来单位", 0, "李四"},   {"TRPOrderTraDB", 0, 9, "经手人", 0, "测试员"},
      {"TRCCmmSumDB", 0, 9, "计量单位", 0, "箱"},       {"TRCCmmSumDB", 0, 9, "Num", 21, std::nullopt},
      {"TRCCmmSumDB", 0, 9, "数量", 1.75, std::nullopt},          {"TRCCmmSumDB", 0, 9, "金额", 44, std::nullopt},
      {"TRCCmmSumDB", 0, 9, "单价", 25.14, std::nullopt},         {"TRCCmmSumDB", 0, 9, "期末库存", (18.0 - 21) / 12, std::nullopt},
      {"TRCSaleSumDB", 2, 2, "经手人", 0, "测试员"},    {"TRCSaleSumDB", 2, 2, "数量", 2, std::nullopt},
      {"TRCSaleSumDB", 2, 2, "金额", 50, std::nullopt},
  };
  for (const auto& c : cases) {
    const ISuperObject r = Only(Where(Read(c.Cls, Range(DayAt(c.From), DayAt(c.To))), "c_ID", kBoxCm), 1);
    if (c.Text)
      EXPECT_EQ(r.S(c.Key), *c.Text) << c.Cls << " " << c.Key;
    else
      EXPECT_DOUBLE_EQ(r.D(c.Key), c.Num) << c.Cls << " " << c.Key;
  }

  // the detail: each line in its own unit, the return marked
  const ISuperObject det = Read("TRCRDetailedDB", Range(DayAt(0), DayAt(9)));
  ASSERT_EQ(det.Length(), 2u);
  EXPECT_EQ(det.At(0).S("日期"), DayAt(3));  // newest first
  EXPECT_EQ(det.At(0).S("单号").rfind("退-", 0), 0u);
  EXPECT_DOUBLE_EQ(det.At(0).D("数量"), 3);
  EXPECT_DOUBLE_EQ(det.At(0).D("单价"), 2);
  EXPECT_EQ(det.At(1).S("计量单位"), "箱");
  EXPECT_DOUBLE_EQ(det.At(1).D("单价"), 25);
  EXPECT_EQ(det.At(1).S("往来单位"), "张三-三友商行");
}

TEST_F(LineReports, TheArrivalStateFiltersOrders) {
  const std::string open = NewRecordID(), part = NewRecordID(), done = NewRecordID();
  Save(101, DayAt(0), kSupp, {{.ID = open, .Num = 5, .Amount = 50}});
  Save(101, DayAt(0), kSupp, {{.ID = part, .Num = 5, .Amount = 50}});
  Save(101, DayAt(0), kSupp, {{.ID = done, .Num = 5, .Amount = 50}});
  Save(102, DayAt(1), kSupp, {{.Num = 2, .Amount = 20, .PurEID = part}});
  Save(102, DayAt(1), kSupp, {{.Num = 5, .Amount = 50, .PurEID = done}});
  const struct {
    const char* IsEnd;
    std::set<std::string> Lines;
  } cases[] = {{"", {open, part, done}}, {"1", {open, part}}, {"2", {part}}, {"3", {done}}};
  for (const auto& c : cases) {
    ISuperObject q = Range(DayAt(0), DayAt(5));
    q.SetS("IsEnd", c.IsEnd);
    std::set<std::string> got;
    for (const ISuperObject& r : Read("TRPOrderTraDB", q)) got.insert(r.S("sre_ID"));
    EXPECT_EQ(got, c.Lines) << "IsEnd " << c.IsEnd;
  }
  const std::map<std::string, std::string> state = {{open, "未到货"}, {part, "部分到货"}, {done, "全部到货"}};
  for (const ISuperObject& r : Read("TRPOrderTraDB", Range(DayAt(0), DayAt(5))))
    EXPECT_EQ(r.S("状态"), state.at(r.S("sre_ID")));
  // the planned day is a date column of the order tracking, not of the detail
  ISuperObject byPlan = Range(DayAt(0), DayAt(5));
  byPlan.SetS("DateF", "SR.sr_ArDate");
  EXPECT_TRUE(Answer("TRPOrderTraDB", byPlan).IsArray());
  const ISuperObject refused = Answer("TRPRDetailedDB", byPlan);
  EXPECT_FALSE(refused.IsArray());
  EXPECT_EQ(refused.S("ResultMess"), cMsgReportQryBad);
}

TEST_F(LineReports, MendedFaultsHaveTheirCases) {
  // returns of the original document (123, 223) lower the summaries
  Save(102, DayAt(0), kSupp, {{.Num = 10, .Amount = 100}});
  Save(123, DayAt(1), kSupp, {{.Num = 2, .Amount = 20}});
  Save(202, DayAt(2), kCust, {{.Num = 5, .Amount = 75}});
  Save(223, DayAt(3), kCust, {{.Num = 1, .Amount = 15}});
  // a towel with no sales unit; the same commodity in two depots of one name, by two handlers of one name
  Save(102, DayAt(0), kSupp, {{.Cm = kNoUnitCm, .Num = 8, .Amount = 40}, {.Cm = kNoUnitCm, .Num = 8, .Amount = 40, .Depot = kDepotTwin}});
  Save(202, DayAt(4), kCust, {{.Cm = kNoUnitCm, .Num = 3, .Amount = 30}});
  Save(202, DayAt(4), kCust, {{.Cm = kNoUnitCm, .Num = 2, .Amount = 20, .Depot = kDepotTwin}}, "", 1, kGuy2);
  const ISuperObject all = Range(DayAt(0), DayAt(9));

  const ISuperObject sale = Only(Where(Read("TRCCustSumDB", all), "c_ID", kCm1), 1);
  EXPECT_DOUBLE_EQ(sale.D("数量"), 4);
  EXPECT_DOUBLE_EQ(sale.D("金额"), 60);
  EXPECT_DOUBLE_EQ(sale.D("期末库存"), 10 - 2 - 5 + 1);
  const ISuperObject pur = Only(Where(Read("TRPCmmSumDB", all), "c_ID", kCm1), 1);
  EXPECT_DOUBLE_EQ(pur.D("数量"), 8);
  EXPECT_DOUBLE_EQ(pur.D("金额"), 80);
  EXPECT_EQ(Where(Read("TRCRDetailedDB", all), "c_ID", kCm1).size(), 2u);

  // the base unit stands in for the empty sales unit; the twin depots and
  // the twin handlers keep their own rows, each with its own stock
  const std::vector<ISuperObject> towel = Where(Read("TRCCmmSumDB", all), "c_ID", kNoUnitCm);
  ASSERT_EQ(towel.size(), 2u);
  for (const ISuperObject& r : towel) {
    const bool twin = r.S("dp_ID") == kDepotTwin;
    EXPECT_EQ(r.S("仓库"), "主仓");
    EXPECT_EQ(r.S("计量单位"), "条");
    EXPECT_DOUBLE_EQ(r.D("数量"), twin ? 2 : 3);
    EXPECT_DOUBLE_EQ(r.D("单价"), 10);
    EXPECT_DOUBLE_EQ(r.D("期末库存"), twin ? 6 : 5);
  }
  const std::vector<ISuperObject> guys = Where(Read("TRCSaleSumDB", all), "c_ID", kNoUnitCm);
  ASSERT_EQ(guys.size(), 2u);
  EXPECT_NE(guys[0].S("GuyID"), guys[1].S("GuyID"));
  ISuperObject one = all.Clone();
  one.SetS("GuyID", kGuy2);
  EXPECT_DOUBLE_EQ(Only(Where(Read("TRCSaleSumDB", one), "c_ID", kNoUnitCm), 1).D("数量"), 2);

  // a partner id with no lookup kind filters the partner in every family
  for (const char* cls : {"TRCCmmSumDB", "TRCCustSumDB", "TRCSaleSumDB", "TRCRDetailedDB"}) {
    ISuperObject q = all.Clone();
    q.SetS("CustIdx", "");
    q.SetS("CustID", kCust);
    EXPECT_GT(Read(cls, q).Length(), 0u) << cls;
    q.SetS("CustID", kSupp);
    EXPECT_EQ(Read(cls, q).Length(), 0u) << cls;
  }
}

TEST_F(LineReports, BadConditionsChangeNothingAndMatchLiterally) {
  Save(202, DayAt(0), kCust, {{.Num = 1, .Amount = 5}});
  // the stock kept by month brought up to date, as the first stock report
  // after a save does: what follows must change nothing at all
  stockmonth::Refresh(*SQLiteDB);
  const std::string before = DumpTables();
  const struct {
    const char* Code;
    size_t Rows;
  } codes[] = {{"D202", 1}, {"%", 0}, {"_", 0}, {"x'; DROP TABLE m_stockrecord; --", 0}};
  for (const auto& c : codes)
    for (const char* cls : {"TRCRDetailedDB", "TRCOrderTraDB", "TRCCustSumDB"}) {
      ISuperObject q = Range(DayAt(0), DayAt(9));
      q.SetS("Code", c.Code);
      const size_t want = std::string(cls) == "TRCOrderTraDB" ? 0 : c.Rows;
      EXPECT_EQ(Read(cls, q).Length(), want) << cls << " " << c.Code;
    }
  for (const char* f : {"sr_Date; DELETE FROM f_finance", "SR.sr_AudDate"})
    for (const char* cls : {"TRCCmmSumDB", "TRPSaleSumDB", "TRCOrderTraDB"}) {
      ISuperObject q = Range(DayAt(0), DayAt(9));
      q.SetS("DateF", f);
      EXPECT_EQ(Answer(cls, q).S("ResultMess"), cMsgReportQryBad) << cls << " " << f;
    }
  ISuperObject q = Range(DayAt(0), DayAt(9));
  q.SetS("GuyID", "zz");
  EXPECT_EQ(Answer("TRCSaleSumDB", q).S("ResultMess"), cMsgReportQryBad);
  // each refusal is written to the error log, and nothing else changes
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM s_errlog", "N"), 7);
  SQLiteDB->ExecSql("DELETE FROM s_errlog");
  EXPECT_TRUE(DumpTables() == before) << "the tables changed";
}

TEST_F(LineReports, EveryLineReportAgreesWithTheOracleOnASeededHistory) {
  reporthistory::TOptions opt;
  opt.FirstDay = DayAt(0);
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  EXPECT_TRUE(h.Refused.empty()) << h.Refused.front();
  ExpectOracle({{DayAt(0), TodayText()},
                {DayAt(3), DayAt(12)},
                {DayAt(20), DayAt(9)},
                {DayAt(7), DayAt(7)},
                {"", ""},
                {"", DayAt(10)}});
}

TEST_F(LineReports, OrderAndDetailRowsCarryProjectKeysOnlyWhileProjectsAreOn) {
  const std::string orderLine = NewRecordID();
  Save(201, DayAt(0), kCust, {{.ID = orderLine, .Num = 4, .Amount = 40}});
  Save(202, DayAt(1), kCust, {{.Num = 1, .Amount = 10, .PurEID = orderLine}});
  for (const bool on : {true, false}) {
    book.UpdateBooks(ISuperObject::Parse(on ? R"({"ab_IsPro":1})" : R"({"ab_IsPro":0})"));
    for (const char* cls : {"TRCOrderTraDB", "TRCRDetailedDB"}) {
      const ISuperObject rows = Read(cls, Range(DayAt(0), DayAt(9)));
      ASSERT_EQ(rows.Length(), 1u) << cls << " " << on;
      for (const char* k : {"sr_ProjectID", "工程编号", "工程名称", "sr_PlanID", "计划编号", "计划名称"})
        EXPECT_EQ(rows.At(0).Has(k), on) << cls << " " << k;
    }
  }
}
