// The stock reports on a copy of the shipped database: documents saved and
// posted through the stock routes, read through the report route as the
// report pages read them, and checked against the report oracle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
#include "stock/StockOracle.h"
#include "support/ReportChecks.h"
#include "support/ReportHistory.h"
#include "support/ReportOracle.h"
#include "support/StatementLog.h"

using namespace savefx;
namespace ro = reportoracle;

namespace {

const std::string kService = Id('C', 9);
const std::string kSerial = Id('C', 7), kBatch = Id('C', 8);

std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }

class StockReports : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    Put(diCmmdt, R"({"c_ID":")" + kService + R"(","c_Name":"安装费","c_UnitBase":"次","c_Nature":"服务","c_IsMain":1})");
  }
  std::string Save(int type, const std::string& date, const std::string& cust, const std::vector<TLine>& lines) {
    const std::string id = NewRecordID();
    ISuperObject req = Doc(type, id, date, cust, lines);
    req.SetI(reqkey::IsAudit, 1);
    EXPECT_TRUE(Ok(Run("ExSave", req))) << type << " " << date;
    return id;
  }
  static ISuperObject Read(const std::string& cls, const ISuperObject& q) {
    ISuperObject qq = q ? q.Clone() : ISuperObject::Object();
    qq.SetS("Class", cls);
    ISuperObject rows = DataPostEx.Exe("ReportDB", "ExReadList", qq, false, false);
    EXPECT_TRUE(rows.IsArray()) << cls << " " << rows.AsJSon();
    return rows.IsArray() ? rows : ISuperObject::Array();
  }
  static ISuperObject Range(const std::string& s, const std::string& e) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("DateF", "SR.sr_Date");
    q.SetS("SDate", s);
    q.SetS("EDate", e);
    return q;
  }
  static ISuperObject At(const std::string& e) {
    ISuperObject q = ISuperObject::Object();
    q.SetS("EDate", e);
    return q;
  }
  static std::string Key(const ISuperObject& r, const char* depotKey = "dp_ID") {
    return r.S("c_ID") + "/" + r.S(depotKey);
  }

  // Every stock report over each range agrees with the report oracle, and
  // the balance at today with the stock the posting keeps.
  static void ExpectOracle(const std::vector<reportchecks::TRange>& ranges) {
    for (const reportchecks::TRange& rg : ranges) reportchecks::ExpectStock(1001, 1, rg);
    reportchecks::ExpectStockIsPosted();
  }

  // A small history of commodity 1 and 2 in two depots, with a transfer, a
  // sales return and a service sold.
  void Seed() {
    Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 100}, {.Cm = kCm2, .Num = 4, .Amount = 20}});
    Save(102, DayAt(2), kSupp, {{.Cm = kCm1, .Num = 5, .Amount = 60}, {.Cm = kService, .Num = 1, .Amount = 30}});
    Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 45}, {.Cm = kService, .Num = 1, .Amount = 50}});
    Save(299, DayAt(4), "", {{.Cm = kCm1, .Num = 2, .Amount = 0, .Depot = kDepotA, .DepotTo = kDepotB}});
    Save(202, DayAt(5), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 20, .Depot = kDepotB}});
    Save(222, DayAt(6), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 20, .Depot = kDepotB}});
    ASSERT_EQ(StockDiff(), "");
  }
};

}  // namespace

TEST_F(StockReports, AClerksPurchaseAndSaleShowInTheBalanceAndTheDetail) {
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  Save(202, DayAt(1), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  const ISuperObject bal = Read("TRInvBalanDB", At(""));
  ASSERT_EQ(bal.Length(), 1u);
  EXPECT_DOUBLE_EQ(bal.At(0).D("数量"), 7);
  EXPECT_DOUBLE_EQ(bal.At(0).D("金额"), 35);
  EXPECT_DOUBLE_EQ(bal.At(0).D("单价"), 5);
  EXPECT_EQ(bal.At(0).S("商品名称"), "螺丝-M3");
  EXPECT_EQ(bal.At(0).S("仓库"), "主仓");

  const ISuperObject det = Read("TRInvDRDetailDB", Range(DayAt(0), DayAt(1)));
  ASSERT_EQ(det.Length(), 2u);
  EXPECT_DOUBLE_EQ(det.At(0).D("入库数量"), 10);
  EXPECT_DOUBLE_EQ(det.At(0).D("期末数量"), 10);
  EXPECT_DOUBLE_EQ(det.At(1).D("出库数量"), 3);
  EXPECT_DOUBLE_EQ(det.At(1).D("出库金额"), 15);
  EXPECT_DOUBLE_EQ(det.At(1).D("期末数量"), 7);
  EXPECT_DOUBLE_EQ(det.At(1).D("期末金额"), 35);
  EXPECT_EQ(det.At(1).S("往来单位"), "张三-三友商行");
}

TEST_F(StockReports, TheDetailRunsItsBalanceFromTheOpeningBeforeTheRange) {
  // 10 worth 100 before the range, 5 worth 60 in, 3 out
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 100}});
  Save(102, DayAt(2), kSupp, {{.Cm = kCm1, .Num = 5, .Amount = 60}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 45}});
  const ISuperObject rows = Read("TRInvDRDetailDB", Range(DayAt(1), DayAt(9)));
  ASSERT_EQ(rows.Length(), 2u);
  const ISuperObject a = rows.At(0), b = rows.At(1);
  EXPECT_DOUBLE_EQ(a.D("期初数量"), 10);
  EXPECT_DOUBLE_EQ(a.D("期初金额"), 100);
  EXPECT_DOUBLE_EQ(a.D("入库数量"), 5);
  EXPECT_DOUBLE_EQ(a.D("入库金额"), 60);
  EXPECT_DOUBLE_EQ(a.D("期末数量"), 15);
  EXPECT_DOUBLE_EQ(a.D("期末金额"), 160);
  EXPECT_DOUBLE_EQ(b.D("期初数量"), 15);
  EXPECT_DOUBLE_EQ(b.D("期初金额"), 160);
  EXPECT_DOUBLE_EQ(b.D("出库数量"), 3);
  EXPECT_DOUBLE_EQ(b.D("期末数量"), 12);
  EXPECT_NEAR(b.D("期末金额"), 160 - b.D("出库金额"), 0.005);
}

TEST_F(StockReports, EveryStockReportAgreesWithTheOracle) {
  Seed();
  const std::string today = TodayText();
  ExpectOracle({{DayAt(0), today}, {DayAt(1), DayAt(3)}, {DayAt(4), DayAt(4)}, {DayAt(5), DayAt(2)}, {DayAt(3), today}});
}

TEST_F(StockReports, EveryStockReportAgreesWithTheOracleOnASeededHistory) {
  reporthistory::TOptions opt;
  opt.FirstDay = DayAt(0);
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  EXPECT_GT(h.Saved.size(), 100u);
  EXPECT_TRUE(h.Refused.empty()) << h.Refused.front();
  // the copies under another company and another book, which no report shows
  // (the stock oracle would count them: the report oracle keeps to the book)
  for (const char* scope : {"UserCode = 1002 AND AccBookID = 1", "UserCode = 1001 AND AccBookID = 2"})
    EXPECT_GT(SQLiteDB->GetValueI(std::string("SELECT COUNT(*) AS N FROM m_stockrecorde WHERE ") + scope, "N"), 100)
        << scope;
  const std::string today = TodayText();
  ExpectOracle({{DayAt(0), today}, {DayAt(3), DayAt(12)}, {DayAt(20), DayAt(9)}, {DayAt(7), DayAt(7)}});
}

// A summary or detail asked for one commodity or one depot lists the rows of
// that commodity or depot from the whole report, openings and closings as
// they stand there.
TEST_F(StockReports, OneCommodityOrDepotReadsItsRowsOfTheWholeReport) {
  reporthistory::TOptions opt;
  opt.FirstDay = DayAt(0);
  const reporthistory::THistory h = reporthistory::Seed(opt);
  SCOPED_TRACE("history seed " + std::to_string(h.Seed));
  const ISuperObject range = Range(DayAt(3), DayAt(12));
  struct TReport {
    const char* Class;
    const char* DepotKey;
    std::vector<const char*> Figures;
  };
  const std::vector<TReport> reports = {
      {"TRInvDRSumDB", "dp_ID", {"期初数量", "期初金额", "入库数量", "出库数量", "期末数量", "期末金额"}},
      {"TRInvDRDetailDB", "sre_DepotID", {"期初数量", "期初金额", "入库数量", "出库数量", "期末数量", "期末金额"}},
      {"TRCCmmSumDB", "dp_ID", {"数量", "金额", "期末库存"}}};
  for (const TReport& rep : reports) {
    const ISuperObject whole = Read(rep.Class, range);
    ASSERT_GT(whole.Length(), 3u) << rep.Class;
    // the commodity and the depot of the first and the last row
    for (const ISuperObject& pick : {whole.At(0), whole.At(whole.Length() - 1)}) {
      for (const bool byCm : {true, false}) {
        ISuperObject q = range.Clone();
        const std::string key = byCm ? "c_ID" : rep.DepotKey, id = pick.S(key);
        if (byCm) {
          q.SetS("CustIdx", "2");
          q.SetS("CustID", id);
        } else {
          q.SetS("DepotID", id);
        }
        std::vector<ISuperObject> expected;
        for (const ISuperObject& r : whole)
          if (r.S(key) == id) expected.push_back(r);
        const ISuperObject part = Read(rep.Class, q);
        const std::string who = std::string(rep.Class) + " " + key + " " + id;
        ASSERT_EQ(part.Length(), expected.size()) << who;
        for (size_t i = 0; i < expected.size(); ++i) {
          EXPECT_EQ(Key(part.At(i), rep.DepotKey), Key(expected[i], rep.DepotKey)) << who << " row " << i;
          for (const char* f : rep.Figures)
            EXPECT_NEAR(part.At(i).D(f), expected[i].D(f), 1e-6) << who << " row " << i << " " << f;
        }
      }
    }
  }
}

TEST_F(StockReports, ATransferMovesStockBetweenItsDepotsAndServicesAreNoStock) {
  Seed();
  const ISuperObject sum = Read("TRInvDRSumDB", Range(DayAt(4), DayAt(4)));
  ASSERT_EQ(sum.Length(), 2u);
  for (const ISuperObject& r : sum) {
    const bool fromA = r.S("dp_ID") == kDepotA;
    EXPECT_DOUBLE_EQ(r.D(fromA ? "出库数量" : "入库数量"), 2) << r.S("仓库");
    EXPECT_DOUBLE_EQ(r.D(fromA ? "入库数量" : "出库数量"), 0) << r.S("仓库");
  }
  for (const char* cls : {"TRInvBalanDB", "TRInvDRSumDB", "TRInvDRDetailDB"}) {
    const bool ranged = std::string(cls) != "TRInvBalanDB";
    for (const ISuperObject& r : Read(cls, ranged ? Range(DayAt(0), TodayText()) : At("")))
      EXPECT_NE(r.S("c_ID"), kService) << cls;
  }
  // a sales return comes back through the out-columns, negative
  const ISuperObject det = Read("TRInvDRDetailDB", Range(DayAt(6), DayAt(6)));
  ASSERT_EQ(det.Length(), 1u);
  EXPECT_DOUBLE_EQ(det.At(0).D("出库数量"), -1);
  EXPECT_DOUBLE_EQ(det.At(0).D("期末数量"), det.At(0).D("期初数量") + 1);
  EXPECT_EQ(det.At(0).I("re_Refund"), -1);
}

TEST_F(StockReports, TheBookPeriodARowWasWrittenInChangesNoFigure) {
  Seed();
  // the balance at two days, the movements of a range and of everything
  const std::vector<std::pair<const char*, ISuperObject>> reads = {
      {"TRInvBalanDB", At(DayAt(3))},        {"TRInvBalanDB", At("")},
      {"TRInvDRSumDB", Range(DayAt(2), DayAt(5))}, {"TRInvDRDetailDB", Range(DayAt(2), DayAt(5))},
      {"TRInvDRDetailDB", At("")}};
  std::vector<std::string> before;
  for (const auto& [cls, q] : reads) before.push_back(Read(cls, q).AsJSon());
  // as after closings: every row keeps some other period than its date's
  SQLiteDB->ExecSql("UPDATE m_stockrecorde SET AccPer = 200001 + (rowid % 7)");
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET AccPer = 199912");
  for (size_t i = 0; i < reads.size(); ++i)
    EXPECT_EQ(Read(reads[i].first, reads[i].second).AsJSon(), before[i]) << reads[i].first << " " << i;
}

TEST_F(StockReports, TheBatchReportsListTrackedLinesByBatchAndDepot) {
  Put(diCmmdt, R"({"c_ID":")" + kSerial + R"(","c_Name":"手机","c_UnitBase":"台","c_FineID":2,"c_IsMain":1})");
  Put(diCmmdt, R"({"c_ID":")" + kBatch + R"(","c_Name":"奶粉","c_UnitBase":"罐","c_FineID":1,"c_ShelDay":365,"c_IsMain":1})");
  struct TRow {
    int Type;
    std::string Cm;
    const char* SN;
    std::string Depot;
    double Num;
    std::string Cust;
  };
  const TRow rows[] = {
      {102, kSerial, "SN%01", kDepotA, 1, kSupp}, {102, kSerial, "SN_02", kDepotA, 1, kSupp},
      {202, kSerial, "SN%01", kDepotA, 1, kCust}, {102, kBatch, "P2601", kDepotA, 10, kSupp},
      {298, kBatch, "P2601", kDepotA, 4, ""},      {198, kBatch, "P2601", kDepotB, 4, ""},
  };
  int n = 0;
  for (const TRow& r : rows) {
    const std::string sr = Id('5', ++n);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(r.Type == 198 ? 298 : r.Type) +
                  R"(,"sr_Code":"P)" + std::to_string(n) + R"(","sr_Date":")" + DayAt(n) + R"(","sr_CustID":")" +
                  r.Cust + R"(","sr_Auditing":1})");
    Put(diSRE, R"({"sre_ID":")" + Id('9', n) + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" +
                   std::to_string(r.Type) + R"(,"sre_CmID":")" + r.Cm + R"(","sre_DepotID":")" + r.Depot +
                   R"(","sre_IMEI":")" + r.SN + R"(","sre_BNum":)" + std::to_string(r.Num) +
                   R"(,"sre_ShelEDate":"2030-01-31","sre_Auditing":1})");
  }
  // serial detail: any part of the number, wildcards literal
  ISuperObject q = Range(DayAt(0), TodayText());
  q.SetS("IMEI", "%0");
  const ISuperObject sn = Read("TRInvDRDetailDB_SN", q);
  ASSERT_EQ(sn.Length(), 2u);
  EXPECT_EQ(sn.At(0).S("批号"), "SN%01");
  EXPECT_DOUBLE_EQ(sn.At(1).D("出库数量"), 1);
  // batch detail: the transfer's lines have no partner and are listed
  const ISuperObject sh = Read("TRInvDRDetailDB_SH", Range(DayAt(0), TodayText()));
  ASSERT_EQ(sh.Length(), 3u);
  EXPECT_EQ(sh.At(0).S("保质期至"), "2030-01-31");
  // batch stock: one row per depot, equal to the tracked lines
  const ro::TStockMap want = ro::BatchStockAt(1001, 1, TodayText());
  const ISuperObject stock = Read("TRInvDRSumDB_SH", At(""));
  ASSERT_EQ(stock.Length(), 2u);
  for (const ISuperObject& r : stock)
    EXPECT_NEAR(r.D("数量"), ro::Of(want, Key(r) + "/" + r.S("批号")).Num, 1e-9) << r.S("仓库");
  EXPECT_EQ(stock.At(0).S("保质期"), TFun::ShelToMonthCn(365));
  ISuperObject one = At("");
  one.SetS("IMEI", "_02");
  const ISuperObject serial = Read("TRInvDRSumDB_SN", one);
  ASSERT_EQ(serial.Length(), 1u);
  EXPECT_DOUBLE_EQ(serial.At(0).D("数量"), 1);
}

// The serial stock lists the serial numbers on hand at its day: three phones
// bought, two sold, one of them returned. At each day the listed serials
// are those still in stock and their quantity and value add up to the stock
// balance of the commodity; a serial sold does not stay listed with 0.
TEST_F(StockReports, TheSerialStockListsTheSerialsOnHandAndAddsUpToTheBalance) {
  Put(diCmmdt, R"({"c_ID":")" + kSerial + R"(","c_Name":"手机","c_UnitBase":"台","c_FineID":2,"c_IsMain":1})");
  Save(102, DayAt(0), kSupp,
       {{.Cm = kSerial, .Amount = 1000.5, .SN = "SN-001"},
        {.Cm = kSerial, .Amount = 1200.25, .SN = "SN-002"},
        {.Cm = kSerial, .Amount = 999.75, .SN = "SN-003"}});
  Save(202, DayAt(1), kCust, {{.Cm = kSerial, .Amount = 1500, .SN = "SN-002"}});
  Save(202, DayAt(2), kCust, {{.Cm = kSerial, .Amount = 1300, .SN = "SN-003"}});
  Save(222, DayAt(3), kCust, {{.Cm = kSerial, .Amount = 1300, .SN = "SN-003"}});
  ASSERT_EQ(StockDiff(), "");

  struct TCase {
    int Day;
    std::vector<std::string> OnHand;
  } const cases[] = {
      {0, {"SN-001", "SN-002", "SN-003"}},
      {1, {"SN-001", "SN-003"}},
      {2, {"SN-001"}},  // both others sold: neither listed with 0
      {3, {"SN-001", "SN-003"}},  // the returned one is back
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(DayAt(c.Day));
    ISuperObject q = At(DayAt(c.Day));
    q.SetS("CustID", kSerial);
    const ISuperObject serials = Read("TRInvDRSumDB_SN", q);
    std::vector<std::string> listed;
    double num = 0, amount = 0;
    for (const ISuperObject& r : serials) {
      listed.push_back(r.S("批号"));
      EXPECT_NEAR(r.D("数量"), 1, 1e-9) << r.S("批号");
      num += r.D("数量");
      amount += r.D("金额");
    }
    EXPECT_EQ(listed, c.OnHand);
    const ISuperObject bal = Read("TRInvBalanDB", q);
    ASSERT_EQ(bal.Length(), 1u);
    EXPECT_NEAR(num, bal.At(0).D("数量"), 1e-9);
    EXPECT_NEAR(amount, bal.At(0).D("金额"), 0.005);
  }
}

namespace {

// The stock kept by month (core/uStockMonth, db/schema/47_stockmonth.sql)
// under the balance and the openings: whatever writer changes a posted line,
// its document or an issue's cost links, the kept months brought up to date
// hold what summing every line afresh gives, and the balance and the
// movement summary's openings equal the report view summed line by line at
// every day around the change, and the movement summary from the first day of
// its month the oracle's.
class KeptStockReports : public StockReports {
 protected:
  using TKeyed = std::map<std::string, std::pair<double, double>>;
  // A kept table as text, one row a line: the column zRow of its rows in order.
  static std::string Rows(const std::string& zRow, const std::string& zTable) {
    std::string out;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT " + zRow + " AS R FROM " + zTable + " ORDER BY 1"))
      out += r.S("R") + "\n";
    return out;
  }
  // A kept table brought up to date (zText) differs from the same table
  // made afresh by the statements zAfresh: "" when not.
  static std::string AfreshDiff(const std::function<std::string()>& zText, const std::string& zTable,
                                const std::vector<std::string>& zAfresh) {
    stockmonth::Refresh(*SQLiteDB);
    const std::string kept = zText();
    std::string fresh;
    {
      TTransaction tx;  // rolled back: the file keeps its rows
      SQLiteDB->ExecSql("DELETE FROM " + zTable);
      for (const std::string& sql : zAfresh) SQLiteDB->ExecSql(sql);
      fresh = zText();
    }
    return kept == fresh ? "" : "kept:\n" + kept + "afresh:\n" + fresh;
  }
  // The kept months as text, one row a line.
  static std::string Kept() {
    return Rows("HEX(im_CmID) || '/' || HEX(im_DepotID) || '/' || im_Month || '/' || UserCode || '/' || AccBookID"
                " || ' ' || printf('%.6f %.6f', im_Num, im_Amount) || ' end ' || printf('%.6f %.6f', im_EndNum,"
                " im_EndAmount) || ' next ' || IFNULL(im_NextMonth, 'NULL')",
                "i_invmonth");
  }
  // The kept months (their sums, the balances at their ends and the next
  // months) and the kept dates within them brought up to date differ from
  // every month and date summed afresh: "" when not.
  static std::string KeptDiff() {
    return AfreshDiff(Kept, "i_invmonth",
                      {stockmonth::SumSql(stockmonth::TFrom::All), stockmonth::EndSql(stockmonth::TFrom::All)}) +
           AfreshDiff(
               [] {
                 return Rows("HEX(id_CmID) || '/' || HEX(id_DepotID) || '/' || id_Month || '/' || UserCode || '/' ||"
                             " AccBookID || '/' || id_Date || ' ' || printf('%.6f %.6f', id_Num, id_Amount)",
                             "i_invday");
               },
               "i_invday", {stockmonth::DaySumSql(stockmonth::TFrom::All)});
  }
  static TKeyed ByKey(const ISuperObject& rows, const char* num, const char* amount) {
    TKeyed out;
    for (const ISuperObject& r : rows) out[r.S("c_ID") + "/" + r.S("dp_ID")] = {r.D(num), r.D(amount)};
    return out;
  }
  // The view summed line by line: the signed-on book's lines dated per zCond.
  static TKeyed ViewSum(const std::string& zCond) {
    TKeyed out;
    for (const ISuperObject& r : SQLiteDB->ExecQry(
             "SELECT HEX(CmID) || '/' || HEX(DepotID) AS K, SUM(Num) AS N, SUM(Amount) AS A FROM i_invend_v AS I"
             " INNER JOIN b_depot AS D ON D.dp_ID = I.DepotID INNER JOIN b_cmmdt AS CM ON CM.c_ID = I.CmID WHERE " +
             TSqlMerge::FixWhere("I", false) + " AND " + zCond + " GROUP BY CmID, DepotID"))
      out[r.S("K")] = {r.D("N"), r.D("A")};
    return out;
  }
  static std::string Diff(const TKeyed& got, const TKeyed& want) {
    std::string d;
    for (const auto& [k, v] : want) {
      const auto it = got.find(k);
      if (it == got.end()) d += " missing " + k;
      else if (std::fabs(it->second.first - v.first) > 1e-6 || std::fabs(it->second.second - v.second) > 1e-6)
        d += " " + k + " reads " + std::to_string(it->second.first) + "/" + std::to_string(it->second.second) +
             " for " + std::to_string(v.first) + "/" + std::to_string(v.second);
    }
    for (const auto& [k, v] : got)
      if (!want.count(k)) d += " lists " + k;
    return d;
  }
  // The balance at each day and the movement summary's openings from each
  // day, against the view summed line by line.
  static void ExpectReportsAtEveryDay(const std::vector<std::string>& zDays) {
    for (const std::string& day : zDays) {
      SCOPED_TRACE(day);
      EXPECT_EQ(Diff(ByKey(Read("TRInvBalanDB", At(day)), "数量", "金额"),
                     ViewSum("I.SRDate <= '" + day + "'")),
                "")
          << "balance";
      TKeyed opening = ByKey(Read("TRInvDRSumDB", Range(day, TFun::DateToStrA(Today() + 40))), "期初数量", "期初金额");
      const TKeyed before = ViewSum("I.SRDate < '" + day + "'");
      for (auto it = opening.begin(); it != opening.end();)  // a pair with no opening lines reads 0
        it = (!before.count(it->first) && it->second == std::make_pair(0.0, 0.0)) ? opening.erase(it) : ++it;
      TKeyed moved;  // the summary lists the pairs that move in the range
      for (const auto& [k, v] : before)
        if (opening.count(k)) moved[k] = v;
      EXPECT_EQ(Diff(opening, moved), "") << "openings";
      // the summary from the day's month's first day against the oracle: the
      // month's movements as kept by month when no document is dated after
      // the day within it, else from its lines
      reportchecks::ExpectStock(1001, 1, {day.substr(0, 8) + "01", day});
    }
  }
};

}  // namespace

// Every way a posted figure changes, one after another on the same book; the
// kept months and the reports at days in each month, on its edges and after
// the last document are checked after each.
TEST_F(KeptStockReports, EveryChangeOfLinesDocumentsOrLinksKeepsTheMonthsAndReportsExact) {
  const std::string today = TodayText();
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kCm2, .Num = 4, .Amount = 40},
                              {.Cm = kService, .Num = 1, .Amount = 30}});
  const std::string sale = Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  const std::string moved = Save(102, DayAt(5), kSupp, {{.Cm = kCm1, .Num = 5, .Amount = 35}});
  Save(299, DayAt(6), "", {{.Cm = kCm2, .Num = 1, .Amount = 10, .Depot = kDepotA, .DepotTo = kDepotB}});
  Save(202, today, kCust, {{.Cm = kCm1, .Num = 2, .Amount = 18}, {.Cm = kCm2, .Num = 1, .Amount = 12}});
  ASSERT_EQ(KeptDiff(), "");
  ASSERT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invmonth", "N"), 3);

  const auto lineOf = [](const std::string& doc) {
    return SQLiteDB->GetValueS("SELECT HEX(sre_ID) AS I FROM m_stockrecorde WHERE sre_SRID = X'" + doc + "' LIMIT 1",
                               "I");
  };
  const std::string earlier = TFun::DateToStrA(OpenFrom() - 45), later = TFun::DateToStrA(Today() + 3);
  const struct {
    const char* What;
    std::function<void()> Change;
  } changes[] = {
      {"a document re-dated two months back",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + earlier + "' WHERE sr_ID = X'" + moved + "'"); }},
      {"a cost link of the sale changed",
       [&] {
         SQLiteDB->ExecSql("UPDATE i_invacce SET ive_Amount = ive_Amount + 1.25 WHERE ive_OutID = X'" + lineOf(sale) +
                           "'");
       }},
      {"a receipt dated back, whose costing gives the links of the sales of later months new figures",
       [&] { Save(102, DayAt(1), kSupp, {{.Cm = kCm1, .Num = 4, .Amount = 80}}); }},
      {"a cost link of the sale taken in by the synchronisation",
       [&] {
         SQLiteDB->ExecSql("INSERT OR REPLACE INTO i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount, UserCode,"
                           " AccBookID, UpdateCt, State) SELECT ive_InID, ive_OutID, ive_Num, ive_Amount + 2.5,"
                           " UserCode, AccBookID, 77, 1 FROM i_invacce WHERE State = 1 AND ive_OutID = X'" +
                           lineOf(sale) + "' LIMIT 1");
       }},
      {"a document dated after today within this month",
       [&] { Save(102, later.substr(0, 7) == today.substr(0, 7) ? later : today, kSupp, {{.Cm = kCm2, .Num = 7, .Amount = 63}}); }},
      {"a line voided", [&] { SQLiteDB->ExecSql("UPDATE m_stockrecorde SET State = 3 WHERE sre_ID = X'" + lineOf(sale) + "'"); }},
      {"a line replaced under its id by another commodity",
       [&] {
         SQLiteDB->ExecSql("CREATE TEMP TABLE t AS SELECT * FROM m_stockrecorde WHERE sre_SRID = X'" + moved + "'");
         SQLiteDB->ExecSql("UPDATE t SET sre_CmID = X'" + kCm2 + "', State = 1");
         SQLiteDB->ExecSql("INSERT OR REPLACE INTO m_stockrecorde SELECT * FROM t");
         SQLiteDB->ExecSql("DROP TABLE t");
       }},
      {"a document replaced under its id with another date",
       [&] {
         SQLiteDB->ExecSql("CREATE TEMP TABLE t AS SELECT * FROM m_stockrecord WHERE sr_ID = X'" + moved + "'");
         SQLiteDB->ExecSql("UPDATE t SET sr_Date = '" + DayAt(2) + "'");
         SQLiteDB->ExecSql("INSERT OR REPLACE INTO m_stockrecord SELECT * FROM t");
         SQLiteDB->ExecSql("DROP TABLE t");
       }},
      {"the cost links of the sale deleted",
       [&] { SQLiteDB->ExecSql("DELETE FROM i_invacce WHERE ive_OutID = X'" + lineOf(sale) + "'"); }},
      {"a line un-audited", [&] { SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_Auditing = 0 WHERE sre_SRID = X'" + moved + "'"); }},
      {"a line written before its document",
       [&] {
         const std::string doc = NewRecordID();
         SQLiteDB->ExecSql("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_BNum,"
                           " sre_CostAmount, sre_Auditing, State, UserCode, AccBookID) SELECT X'" + NewRecordID() +
                           "', X'" + doc + "', 102, X'" + kCm1 + "', X'" + kDepotA + "', 6, 66, 1, 1, UserCode,"
                           " AccBookID FROM m_stockrecord WHERE sr_ID = X'" + sale + "'");
         SQLiteDB->ExecSql("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Date, sr_Auditing, State, UserCode,"
                           " AccBookID) SELECT X'" + doc + "', 102, '" + DayAt(1) + "', 1, 1, UserCode, AccBookID"
                           " FROM m_stockrecord WHERE sr_ID = X'" + sale + "'");
       }},
      {"a document deleted", [&] { SQLiteDB->ExecSql("DELETE FROM m_stockrecord WHERE sr_ID = X'" + sale + "'"); }},
      {"a commodity made a service",
       [&] { SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_Nature = '服务' WHERE c_ID = X'" + kCm2 + "'"); }},
  };
  const std::vector<std::string> days = {earlier,   DayAt(0),  DayAt(1), DayAt(3), DayAt(4),
                                         DayAt(30), today,     later,    TFun::DateToStrA(Today() + 40)};
  ExpectReportsAtEveryDay(days);
  bool manyMarks = false;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.What);
    c.Change();
    // the marks summed again in one pass over the lines after every other
    // change, key by key after the rest (the reads themselves)
    if ((manyMarks = !manyMarks)) stockmonth::Refresh(*SQLiteDB, 0);
    ExpectReportsAtEveryDay(days);
    EXPECT_EQ(KeptDiff(), "");
  }
}

// A key kept over five months, each later month's balance resting on the
// earlier ones: a change in an early month moves the balance at the end of
// every later month of its key by exactly that change, a month made or gone
// between others changes the next month of the one before, and the balance
// at a day in every month still equals the lines summed.
TEST_F(KeptStockReports, AnEarlyMonthsChangeMovesTheBalanceAtTheEndOfEveryLaterMonth) {
  const auto dayBack = [](int zDays) { return TFun::DateToStrA(OpenFrom() - zDays); };
  // receipts of 10, 20, 30 and 40 in four months before the open one, a sale of 5 in it
  const std::vector<int> back = {130, 100, 70, 40};
  std::vector<std::string> docs;
  for (size_t i = 0; i < back.size(); ++i)
    docs.push_back(Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10.0 * (i + 1), .Amount = 15.5 * (i + 1)}}));
  Save(202, DayAt(2), kCust, {{.Cm = kCm1, .Num = 5, .Amount = 60}});
  for (size_t i = 0; i < back.size(); ++i)
    SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + dayBack(back[i]) + "' WHERE sr_ID = X'" + docs[i] + "'");
  const std::string between = Save(102, DayAt(1), kSupp, {{.Cm = kCm2, .Num = 1, .Amount = 1}});
  ASSERT_EQ(KeptDiff(), "");
  // the pair's kept months: month -> balance at its end, next month
  const auto ends = [] {
    std::map<std::string, std::pair<double, std::string>> out;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT im_Month, im_EndNum, im_NextMonth FROM i_invmonth WHERE"
                                                   " im_CmID = X'" + kCm1 + "' AND im_DepotID = X'" + kDepotA + "'"))
      out[r.S("im_Month")] = {r.D("im_EndNum"), r.S("im_NextMonth")};
    return out;
  };
  const auto first = ends();
  ASSERT_EQ(first.size(), 5u);
  EXPECT_NEAR(first.rbegin()->second.first, 95, 1e-9);
  EXPECT_EQ(first.rbegin()->second.second, "9999-99");
  const std::string m0 = dayBack(back[0]).substr(0, 7), m1 = dayBack(back[1]).substr(0, 7);
  std::vector<std::string> days = {DayAt(0), DayAt(2), TodayText()};
  for (const int b : back) days.push_back(dayBack(b)), days.push_back(dayBack(b - 1));

  const struct {
    const char* What;
    std::function<void()> Change;
    double Moved;         // the balance at the end of every month from the first on moves by this,
    std::string Until;    // up to this month ("": every later month; from it on by nothing)
    bool FirstMonthKept;  // the first month still kept
  } changes[] = {
      {"the first month's line changed",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_BNum = sre_BNum + 2.25, sre_CostAmount = sre_CostAmount + 3"
                               " WHERE sre_SRID = X'" + docs[0] + "'"); },
       2.25, "", true},
      {"a receipt of another key re-dated into the first month (a key of its own)",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + dayBack(back[0]) + "' WHERE sr_ID = X'" + between + "'"); },
       0, "", true},
      {"a receipt saved today, re-dated into the first month",
       [&] {
         const std::string d = Save(102, DayAt(3), kSupp, {{.Cm = kCm1, .Num = 7, .Amount = 70}});
         SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + dayBack(back[0] - 1) + "' WHERE sr_ID = X'" + d + "'");
       },
       7, "", true},
      {"the second month's document moved before the first (a month gone, another made)",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + dayBack(back[0] + 31) + "' WHERE sr_ID = X'" + docs[1] + "'"); },
       20, m1, true},
      {"the first month's document deleted", [&] { SQLiteDB->ExecSql("DELETE FROM m_stockrecord WHERE sr_ID = X'" + docs[0] + "'"); },
       -12.25, "", true},
  };
  auto before = first;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.What);
    c.Change();
    ExpectReportsAtEveryDay(days);  // the read brings the marked months up to date first
    EXPECT_EQ(KeptDiff(), "");
    const auto after = ends();
    // every month kept before and after from the changed one on moved by the change
    for (const auto& [month, v] : after) {
      const auto was = before.find(month);
      if (was == before.end() || month < m0) continue;
      EXPECT_NEAR(v.first - was->second.first, c.Until.empty() || month < c.Until ? c.Moved : 0, 1e-9) << month;
    }
    // the next months chain the kept months in order, the last one open
    for (auto it = after.begin(); it != after.end(); ++it) {
      const auto next = std::next(it);
      EXPECT_EQ(it->second.second, next == after.end() ? "9999-99" : next->first) << it->first;
    }
    EXPECT_EQ(after.count(m0) > 0, c.FirstMonthKept);
    before = after;
  }
  EXPECT_EQ(before.count(m1), 0u);  // the second month's only document moved out
}

// The movement summary over whole months reads the kept months under the
// query the page sends (its depot, display and print members beside the
// range); a range not from a month's first day, a document code or a partner
// read the lines, which alone hold them. Each gives the oracle's figures over
// its range.
// One pair kept in two books with different months: a month of the pair
// gone in both brings each book's month before it up to date from its own
// months, not from the latest month of any book (book 1 keeps 01, 03, 05;
// book 2 keeps 02, 05; 05 gone: book 2's 02 is its last month now).
TEST_F(KeptStockReports, AMonthGoneBringsEachBooksMonthBeforeItUpToDate) {
  const std::string key = "X'C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1C1', X'D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1D1'";
  for (const char* row : {"'2026-01', 1, 1, 1", "'2026-03', 1, 1, 3", "'2026-05', 1, 1, 5", "'2026-02', 1, 2, 2",
                          "'2026-05', 1, 2, 7"})
    SQLiteDB->ExecSql("INSERT INTO i_invmonth (im_CmID, im_DepotID, im_Month, UserCode, AccBookID, im_Num, im_Amount)"
                      " VALUES (" + key + ", " + row + ", 0)");
  SQLiteDB->ExecSql(stockmonth::EndSql(stockmonth::TFrom::All));  // every end and next month as kept
  SQLiteDB->ExecSql("INSERT INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month) VALUES (" + key + ", '2026-05')");
  stockmonth::Refresh(*SQLiteDB);  // the pair has no lines: its 05 is gone in both books
  std::map<std::string, std::string> next;
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT AccBookID || '/' || im_Month AS K, im_NextMonth AS N,"
                                                 " im_EndNum AS E FROM i_invmonth WHERE im_CmID = X'C1C1C1C1C1C1C1C1"
                                                 "C1C1C1C1C1C1C1C1'"))
    next[r.S("K")] = r.S("N") + " " + TFun::FloatToStrA(r.D("E"));
  EXPECT_EQ(next, (std::map<std::string, std::string>{
                      {"1/2026-01", "2026-03 1.00"}, {"1/2026-03", "9999-99 4.00"}, {"2/2026-02", "9999-99 2.00"}}));
}

TEST_F(KeptStockReports, TheSummaryOfWholeMonthsReadsTheKeptMonthsOnlyWhenTheyHoldItsConditions) {
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kCm2, .Num = 4, .Amount = 40}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(222, DayAt(4), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  Save(299, DayAt(5), "", {{.Cm = kCm2, .Num = 1, .Amount = 10, .Depot = kDepotA, .DepotTo = kDepotB}});
  const std::string end = TFun::DateToStrA(OpenFrom() + 40);  // after every document
  const struct {
    const char* What;
    std::function<void(ISuperObject&)> Set;
    bool Kept;
  } cases[] = {
      {"the page's query", [](ISuperObject& q) {
         q.SetS("CustID", ""), q.SetS("CustIdx", "1"), q.SetS("DepotID", kDepotA), q.SetS("DepotF", "SRE.sre_DepotID");
         q.SetS("DepotCpt", "仓库"), q.SetB("Valid", true), q.SetS("ReList", ""), q.SetI("SbjJS", 0);
         q.SetO("PrintPam", ISuperObject::Object());
       }, true},
      {"a commodity", [](ISuperObject& q) { q.SetS("CustID", kCm1), q.SetS("CustIdx", "1"); }, true},
      {"from the month's second day", [&](ISuperObject& q) { q.SetS("SDate", DayAt(1)); }, false},
      {"a document code", [](ISuperObject& q) { q.SetS("Code", "XS"); }, false},
      {"a partner", [](ISuperObject& q) { q.SetS("CustID", kCust), q.SetS("CustIdx", "1"); }, false},
      {"up to a day with documents after it in its month", [&](ISuperObject& q) { q.SetS("EDate", DayAt(3)); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ISuperObject q = Range(DayAt(0), end);
    c.Set(q);
    std::set<std::string> texts;
    {
      TStatementLog log(HandleOf(*SQLiteDB));
      Read("TRInvDRSumDB", q);
      texts = log.Texts();
    }
    const bool kept = std::any_of(texts.begin(), texts.end(),
                                  [](const std::string& t) { return t.find("SUM(K.im_InNum)") != std::string::npos; });
    EXPECT_EQ(kept, c.Kept);
    reportchecks::ExpectStock(1001, 1, {q.S("SDate"), q.S("EDate")});
  }
}

namespace {

// The statistics a book of 1,000,000 lines over three years leaves (taken
// as the program takes them, the mark table empty then, so without a row).
constexpr const char* kLargeBookStats[][3] = {
    {"m_stockrecorde", "ix_m_stockrecorde_key", "1000000 200 50 50"},
    {"m_stockrecorde", "ix_m_stockrecorde_sync", "1000000 500000 500000"},
    {"m_stockrecorde", "ix_m_stockrecorde_sr", "1000000 10"},
    {"m_stockrecorde", "sqlite_autoindex_m_stockrecorde_1", "1000000 1"},
    {"m_stockrecord", "ix_m_stockrecord_month", "100000 2703 92"},
    {"m_stockrecord", "ix_m_stockrecord_date", "100000 14286 14 14"},
    {"m_stockrecord", "ix_m_stockrecord_scope", "100000 50000 50000 12500 12"},
    {"m_stockrecord", "sqlite_autoindex_m_stockrecord_1", "100000 1"},
    {"i_invmonth", "sqlite_autoindex_i_invmonth_1", "712522 143 36 1 1 1"},
};

}  // namespace

// A sale marks a few key months; the balance read after it sums them again.
// Under a large book's statistics the engine built an index of every line for
// that summing (seconds at a million lines, at every read after a change) and
// walked every kept month to delete the marked ones: the marked months are
// found through the indexes of their keys, whatever the statistics say, and
// the figures stay those of summing afresh.
TEST_F(KeptStockReports, MarkedMonthsAreSummedThroughTheirKeysUnderALargeBooksStatistics) {
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kCm2, .Num = 4, .Amount = 40}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  stockmonth::Refresh(*SQLiteDB);
  SQLiteDB->ExecSql("ANALYZE i_invmonthdirty");  // the statistics table, with no row for the empty marks
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM sqlite_stat1 WHERE tbl = 'i_invmonthdirty'", "N"), 0);
  for (const auto& s : kLargeBookStats)
    SQLiteDB->ExecSql(std::string("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES ('") + s[0] + "', '" + s[1] +
                      "', '" + s[2] + "')");
  SQLiteDB->ExecSql("ANALYZE sqlite_master");  // the engine reads them again

  const struct {
    const char* What;
    int64_t FewMarks;
    bool KeysOnly;  // no kept month or line table read whole
  } cases[] = {{"few marks, key by key", stockmonth::cFewMarks, true}, {"many marks, in one pass", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Save(202, TodayText(), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 18}, {.Cm = kCm2, .Num = 1, .Amount = 12}});
    ASSERT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invmonthdirty", "N"), 0);
    std::set<std::string> texts;
    {
      TStatementLog log(HandleOf(*SQLiteDB));
      stockmonth::Refresh(*SQLiteDB, c.FewMarks);
      texts = log.Texts();
    }
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invmonthdirty", "N"), 0);
    size_t writes = 0;
    for (const std::string& sql : texts) {
      if (sql.rfind("INSERT", 0) != 0 && sql.rfind("DELETE", 0) != 0 && sql.rfind("UPDATE", 0) != 0) continue;
      ++writes;
      std::string plan;
      for (const ISuperObject& p : SQLiteDB->ExecQry("EXPLAIN QUERY PLAN " + sql)) plan += p.S("detail") + "\n";
      EXPECT_EQ(plan.find("AUTOMATIC"), std::string::npos) << sql << "\n" << plan;
      if (c.KeysOnly)
        for (const char* t : {"m_stockrecorde ", "m_stockrecord ", "i_invmonth ", "i_salemonth ", "i_invday "})
          EXPECT_EQ(plan.find(std::string("SCAN TABLE ") + t), std::string::npos) << sql << "\n" << plan;
    }
    EXPECT_GE(writes, 4u);  // the kept rows deleted, summed again, their ends, the marks cleared
    EXPECT_EQ(KeptDiff(), "");
    EXPECT_EQ(Diff(ByKey(Read("TRInvBalanDB", At(TodayText())), "数量", "金额"),
                   ViewSum("I.SRDate <= '" + TodayText() + "'")),
              "");
  }
}

// A balance at a day within a month that holds documents after the day (and
// an opening from such a day) reads the kept end of the month before and the
// kept dates of the day's month up to the day: no line, no kept date of
// another month or after the day; the figures are the lines summed, also for
// a key whose first lines are in that month and one with no lines up to the day.
TEST_F(KeptStockReports, ABalanceWithinAMonthReadsTheKeptDatesNotTheLines) {
  const std::string early = Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}});
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + TFun::DateToStrA(OpenFrom() - 20) + "' WHERE sr_ID = X'" +
                    early + "'");
  Save(102, DayAt(1), kSupp, {{.Cm = kCm1, .Num = 4, .Amount = 24}, {.Cm = kCm2, .Num = 6, .Amount = 60}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}, {.Cm = kCm2, .Num = 1, .Amount = 12}});
  Save(102, DayAt(3), kSupp, {{.Cm = kCm2, .Num = 2, .Amount = 22}});
  Save(102, DayAt(6), kSupp, {{.Cm = kCm1, .Num = 1, .Amount = 5, .Depot = kDepotB}});
  for (const int k : {0, 1, 2, 3, 4}) {
    const std::string day = DayAt(k);
    SCOPED_TRACE(day);
    std::set<std::string> texts;
    {
      TStatementLog log(HandleOf(*SQLiteDB));
      EXPECT_EQ(Diff(ByKey(Read("TRInvBalanDB", At(day)), "数量", "金额"), ViewSum("I.SRDate <= '" + day + "'")), "");
      texts = log.Texts();
    }
    for (const std::string& sql : texts) {
      if (sql.rfind("SELECT", 0) != 0) continue;
      EXPECT_EQ(sql.find("m_stockrecorde"), std::string::npos) << sql;
      EXPECT_EQ(sql.find("i_invcostamount"), std::string::npos) << sql;
      std::string plan;
      for (const ISuperObject& p : SQLiteDB->ExecQry("EXPLAIN QUERY PLAN " + sql)) plan += p.S("detail") + "\n";
      EXPECT_EQ(plan.find("SCAN TABLE i_invday"), std::string::npos) << sql << "\n" << plan;
      if (sql.find("i_invday") != std::string::npos)  // the month's dates up to the day, from the index
        EXPECT_NE(plan.find("ix_i_invday_month (UserCode=? AND AccBookID=? AND id_Month=? AND id_Date<"),
                  std::string::npos) << sql << "\n" << plan;
    }
  }
  ExpectReportsAtEveryDay({DayAt(0), DayAt(1), DayAt(2), DayAt(3), DayAt(4), DayAt(6)});
  EXPECT_EQ(KeptDiff(), "");
}

namespace {

// The purchases and sales kept by month (i_salemonth, core/uStockMonth) under
// the summaries by commodity: whatever writer changes a line, its document's
// date, state, audit or type, the kept months brought up to date hold what
// summing every line afresh gives, and the summaries of whole months (read
// from them) and of partial months (read from the lines) are the oracle's.
class KeptSalesReports : public KeptStockReports {
 protected:
  // The kept months brought up to date differ from every month summed
  // afresh: "" when not.
  static std::string KeptSalesDiff() {
    return AfreshDiff(
        [] {
          return Rows("HEX(sm_CmID) || '/' || HEX(sm_DepotID) || '/' || sm_Month || '/' || UserCode || '/' ||"
                      " AccBookID || '/' || sm_TypeID || ' ' || printf('%.6f %.6f %.6f', sm_Num, sm_BAmount,"
                      " sm_CostAmount)",
                      "i_salemonth");
        },
        "i_salemonth", {stockmonth::SaleSumSql(stockmonth::TFrom::All)});
  }
  static std::string LastDay(const std::string& zMonth) {
    return SQLiteDB->GetValueS("SELECT date('" + zMonth + "-01', '+1 month', '-1 day') AS D", "D");
  }
  // Whether the summary by commodity of the query read the kept months.
  static bool ReadsKept(const std::string& zClass, const ISuperObject& zQuery) {
    TStatementLog log(HandleOf(*SQLiteDB));
    Read(zClass, zQuery);
    const std::set<std::string>& texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& t) { return t.find("SUM(K.sm_Num)") != std::string::npos; });
  }
  // The line summaries of both sides against the oracle over each whole
  // month of zMonths, the whole span of them, and each month from its second
  // day (the lines' road).
  static void ExpectSummaries(const std::vector<std::string>& zMonths) {
    std::vector<reportchecks::TRange> ranges = {{zMonths.front() + "-01", LastDay(zMonths.back())}};
    for (const std::string& m : zMonths) ranges.push_back({m + "-01", LastDay(m)}), ranges.push_back({m + "-02", LastDay(m)});
    for (const reportchecks::TRange& rg : ranges) {
      SCOPED_TRACE(rg.S + " .. " + rg.E);
      reportchecks::ExpectLines(1001, 1, rg);
    }
  }
};

}  // namespace

// Every way a summed figure changes, one after another on the same book: an
// early month's line, a voided or un-audited document, a deleted line, a
// re-dated document, a return, a month gone and another made. After each,
// the kept months equal the lines summed afresh and every summary by
// commodity, partner and handler of whole and partial months is the oracle's.
TEST_F(KeptSalesReports, EveryChangeOfLinesOrDocumentsKeepsTheSalesMonthsAndSummariesExact) {
  const std::string early = TFun::DateToStrA(OpenFrom() - 45), before = TFun::DateToStrA(OpenFrom() - 80);
  const std::vector<std::string> months = {before.substr(0, 7), early.substr(0, 7), DayAt(0).substr(0, 7)};
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 30, .Amount = 150}, {.Cm = kCm2, .Num = 12, .Amount = 120},
                              {.Cm = kService, .Num = 1, .Amount = 30}});
  const std::string sale = Save(202, DayAt(2), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27.5}, {.Cm = kService, .Num = 1, .Amount = 40}});
  const std::string sale2 = Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 19}, {.Cm = kCm2, .Num = 1, .Amount = 13}});
  const std::string other = Save(202, DayAt(4), kCust, {{.Cm = kCm2, .Num = 2, .Amount = 26, .Depot = kDepotA}});
  const std::string purch = Save(102, DayAt(5), kSupp, {{.Cm = kCm1, .Num = 4, .Amount = 22}});
  // an early month's sale and purchase
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + early + "' WHERE sr_ID IN (X'" + sale + "', X'" + purch + "')");
  ASSERT_EQ(KeptSalesDiff(), "");
  ASSERT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_salemonth WHERE sm_Month = '" + months[1] + "'", "N"), 1);
  ExpectSummaries(months);

  const auto lineOf = [](const std::string& doc) {
    return SQLiteDB->GetValueS("SELECT HEX(sre_ID) AS I FROM m_stockrecorde WHERE sre_SRID = X'" + doc + "' LIMIT 1",
                               "I");
  };
  const auto replaceDoc = [](const std::string& doc, const std::string& set) {
    SQLiteDB->ExecSql("CREATE TEMP TABLE t AS SELECT * FROM m_stockrecord WHERE sr_ID = X'" + doc + "'");
    SQLiteDB->ExecSql("UPDATE t SET " + set);
    SQLiteDB->ExecSql("INSERT OR REPLACE INTO m_stockrecord SELECT * FROM t");
    SQLiteDB->ExecSql("DROP TABLE t");
  };
  const struct {
    const char* What;
    std::function<void()> Change;
  } changes[] = {
      {"an early month's line changed in quantity, amount and cost",
       [&] {
         SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_BNum = sre_BNum + 1.5, sre_BAmount = sre_BAmount + 7.25,"
                           " sre_CostAmount = sre_CostAmount + 2 WHERE sre_ID = X'" + lineOf(sale) + "'");
       }},
      {"a sale's amount alone changed", [&] {
         SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_BAmount = sre_BAmount + 3 WHERE sre_SRID = X'" + sale2 + "'");
       }},
      {"a document voided by its header alone",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET State = 3 WHERE sr_ID = X'" + other + "'"); }},
      {"the voided document valid again",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET State = 1 WHERE sr_ID = X'" + other + "'"); }},
      {"a document's audit withdrawn by its header alone",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Auditing = 0 WHERE sr_ID = X'" + sale2 + "'"); }},
      {"the document audited again",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Auditing = 1 WHERE sr_ID = X'" + sale2 + "'"); }},
      {"a line deleted", [&] { SQLiteDB->ExecSql("DELETE FROM m_stockrecorde WHERE sre_ID = X'" + lineOf(sale2) + "'"); }},
      {"a document re-dated into the early month",
       [&] { SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + early + "' WHERE sr_ID = X'" + other + "'"); }},
      {"a sales return saved", [&] { Save(222, DayAt(6), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9.5}}); }},
      {"a purchase return saved, re-dated into the early month",
       [&] {
         const std::string r = Save(122, DayAt(7), kSupp, {{.Cm = kCm1, .Num = 1, .Amount = 5.5}});
         SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + early + "' WHERE sr_ID = X'" + r + "'");
       }},
      {"the early month's documents moved a month back (a month gone, another made)",
       [&] {
         SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + before + "' WHERE sr_Date = '" + early + "'");
       }},
      {"a document replaced under its id as a return",
       [&] { replaceDoc(sale, "sr_TypeID = 222"); }},
      {"a document replaced under its id with another date", [&] { replaceDoc(other, "sr_Date = '" + DayAt(8) + "'"); }},
      {"a line replaced under its id in another depot",
       [&] {
         SQLiteDB->ExecSql("CREATE TEMP TABLE t AS SELECT * FROM m_stockrecorde WHERE sre_SRID = X'" + other + "'");
         SQLiteDB->ExecSql("UPDATE t SET sre_DepotID = X'" + kDepotB + "'");
         SQLiteDB->ExecSql("INSERT OR REPLACE INTO m_stockrecorde SELECT * FROM t");
         SQLiteDB->ExecSql("DROP TABLE t");
       }},
      {"a line voided", [&] { SQLiteDB->ExecSql("UPDATE m_stockrecorde SET State = 3 WHERE sre_ID = X'" + lineOf(purch) + "'"); }},
      {"a document deleted", [&] { SQLiteDB->ExecSql("DELETE FROM m_stockrecord WHERE sr_ID = X'" + sale + "'"); }},
  };
  bool manyMarks = false;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.What);
    c.Change();
    // the marks summed again in one pass over the lines after every other
    // change, key by key after the rest (the reads themselves)
    if ((manyMarks = !manyMarks)) stockmonth::Refresh(*SQLiteDB, 0);
    ExpectSummaries(months);
    EXPECT_EQ(KeptSalesDiff(), "");
    EXPECT_EQ(KeptDiff(), "");
  }
}

// The summary by commodity of whole months reads the kept months under the
// query the page sends, of either side; a range not from a month's first
// day, a document code, a partner, a day with documents after it in its
// month and the summaries by partner and handler read the lines. Each gives
// the oracle's figures.
TEST_F(KeptSalesReports, TheSummaryOfWholeMonthsReadsTheKeptMonthsOnlyWhenTheyHoldItsConditions) {
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kCm2, .Num = 4, .Amount = 40}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27}});
  Save(222, DayAt(4), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9}});
  const std::string end = LastDay(DayAt(0).substr(0, 7));
  const struct {
    const char* What;
    const char* Class;
    std::function<void(ISuperObject&)> Set;
    bool Kept;
  } cases[] = {
      {"the page's query", "TRCCmmSumDB", [](ISuperObject& q) {
         q.SetS("CustID", ""), q.SetS("CustIdx", "1"), q.SetS("DepotID", kDepotA), q.SetS("CmTypeID", "");
       }, true},
      {"the purchase side", "TRPCmmSumDB", [](ISuperObject&) {}, true},
      {"a commodity", "TRCCmmSumDB", [](ISuperObject& q) { q.SetS("CustID", kCm1), q.SetS("CustIdx", "1"); }, true},
      {"from the month's second day", "TRCCmmSumDB", [&](ISuperObject& q) { q.SetS("SDate", DayAt(1)); }, false},
      {"a document code", "TRCCmmSumDB", [](ISuperObject& q) { q.SetS("Code", "XS"); }, false},
      {"a partner", "TRCCmmSumDB", [](ISuperObject& q) { q.SetS("CustID", kCust), q.SetS("CustIdx", "1"); }, false},
      {"up to a day with documents after it in its month", "TRCCmmSumDB",
       [&](ISuperObject& q) { q.SetS("EDate", DayAt(3)); }, false},
      {"the summary by partner", "TRCCustSumDB", [](ISuperObject&) {}, false},
      {"the summary by handler", "TRCSaleSumDB", [](ISuperObject&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ISuperObject q = Range(DayAt(0), end);
    c.Set(q);
    EXPECT_EQ(ReadsKept(c.Class, q), c.Kept);
    reportchecks::ExpectLines(1001, 1, {q.S("SDate"), q.S("EDate")});
  }
}

// The summary by commodity lists its rows by commodity id, then depot id,
// whether it reads the kept months (whole months, one or several) or the
// lines (from a month's second day), and a commodity type keeps that type's
// rows alone with the same figures.
TEST_F(KeptSalesReports, TheSummaryByCommodityIsOrderedByItsIdsAndKeepsACommodityTypesRowsAlone) {
  const std::string type = Id('E', 3);
  SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_TypeID = X'" + type + "' WHERE c_ID = X'" + kCm2 + "'");
  const std::string first = DayAt(0).substr(0, 7), second = TFun::DateToStrA(OpenFrom() + 40).substr(0, 7);
  Save(102, DayAt(1), kSupp, {{.Cm = kCm2, .Num = 20, .Amount = 100, .Depot = kDepotB}, {.Cm = kCm1, .Num = 20, .Amount = 80, .Depot = kDepotB},
                              {.Cm = kCm2, .Num = 20, .Amount = 100}, {.Cm = kCm1, .Num = 20, .Amount = 80}});
  Save(202, DayAt(2), kCust, {{.Cm = kCm2, .Num = 2, .Amount = 14, .Depot = kDepotB}, {.Cm = kCm1, .Num = 3, .Amount = 15},
                              {.Cm = kCm2, .Num = 1, .Amount = 7}, {.Cm = kCm1, .Num = 1, .Amount = 6, .Depot = kDepotB}});
  Save(202, TFun::DateToStrA(OpenFrom() + 40), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 11, .Depot = kDepotB}, {.Cm = kCm2, .Num = 4, .Amount = 30}});
  const struct {
    const char* What;
    std::string S, E;
    bool Kept;
  } ranges[] = {{"one whole month", first + "-01", LastDay(first), true},
                {"two whole months", first + "-01", LastDay(second), true},
                {"from the month's second day", DayAt(1), LastDay(second), false}};
  for (const auto& rg : ranges) {
    SCOPED_TRACE(rg.What);
    const ISuperObject all = Range(rg.S, rg.E);
    ISuperObject typed = Range(rg.S, rg.E);
    typed.SetS("CmTypeID", type);
    EXPECT_EQ(ReadsKept("TRCCmmSumDB", all), rg.Kept);
    EXPECT_EQ(ReadsKept("TRCCmmSumDB", typed), rg.Kept);
    std::vector<std::string> keys;
    std::map<std::string, std::pair<double, double>> ofType;
    for (const ISuperObject& r : Read("TRCCmmSumDB", all)) {
      keys.push_back(r.S("c_ID") + "/" + r.S("dp_ID"));
      if (r.S("c_ID") == kCm2) ofType[keys.back()] = {r.D("Num"), r.D("金额")};
    }
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    std::map<std::string, std::pair<double, double>> typedRows;
    for (const ISuperObject& r : Read("TRCCmmSumDB", typed))
      typedRows[r.S("c_ID") + "/" + r.S("dp_ID")] = {r.D("Num"), r.D("金额")};
    EXPECT_EQ(typedRows, ofType);
    EXPECT_EQ(ofType.size(), 2u);
    reportchecks::ExpectLines(1001, 1, {rg.S, rg.E});
  }
}

namespace {

// The synchronisation's writer as it was before a held row could leave out
// its insert, row by row with the same statements and values: the INSERT OR
// IGNORE of every row, then, for a row already held under its key, the
// UPDATE of the columns whose stored value differs from the one sent.
void InsertFirst(const std::string& zTable, const ISuperObject& zRows) {
  const TSqlMerge::TBoundUpserts up = TSqlMerge::UpsertBound(zTable, zRows, false);
  for (const TSqlMerge::TBoundRow& r : up.Rows) {
    const TSqlMerge::TBoundShape& shape = *up.Shapes[r.Shape];
    TSqlArgs args;
    for (const TSqlMerge::TBoundValue& v : r.Values) {
      ASSERT_EQ(v.Form, TSqlMerge::TBoundValue::bfData);
      args.push_back(v.Blob ? TSqlArg::Blob(v.Data) : TSqlArg(v.Data));
    }
    const bool held = SQLiteDB->Query("SELECT 1 AS H FROM " + zTable + " WHERE " + shape.Key, args).Length() > 0;
    SQLiteDB->Exec(shape.Insert, args);
    if (!held) continue;
    std::string sets;
    SQLiteDB->ForEachRow(shape.Compare, args, [&](sqlite3_stmt* st) {
      for (size_t c = 0; c < shape.Sets.size(); ++c)
        if (sqlite3_column_int(st, static_cast<int>(c)) == 0)
          sets += (sets.empty() ? "" : ", ") + shape.Sets[c].first + " = ?" + std::to_string(shape.Sets[c].second);
    });
    if (!sets.empty()) SQLiteDB->Exec("UPDATE " + zTable + " SET " + sets + " WHERE " + shape.Key, args);
  }
}

// One table's section of a dump of every table, and the dump without it.
std::string Section(const std::string& zDump, const std::string& zTable, std::string* zRest = nullptr) {
  const size_t at = zDump.find("#" + zTable + "\n");
  if (at == std::string::npos) return "";
  const size_t end = std::min(zDump.find("\n#", at + 1), zDump.size() - 1) + 1;
  if (zRest) *zRest = zDump.substr(0, at) + zDump.substr(end);
  return zDump.substr(at, end - at);
}

std::set<std::string> LinesOf(const std::string& zText) {
  std::set<std::string> out;
  size_t from = 0;
  for (size_t nl; (nl = zText.find('\n', from)) != std::string::npos; from = nl + 1) out.insert(zText.substr(from, nl - from));
  return out;
}

}  // namespace

// Rows the server sends again to a book that holds them. The writer looks a
// held row up first and leaves out its INSERT OR IGNORE (whose BEFORE
// INSERT triggers, on the lines and documents, drop costing checkpoints and
// mark months even though the row is then ignored) where nothing those
// triggers do is left undone: a row sent as it is held, or a line whose
// changed columns fire both update triggers of the line table. Each case
// goes both roads from the same file (in a transaction rolled back after
// each): every table but the checkpoints and the month marks is the same row
// for row; the checkpoints and marks are the same too wherever a row
// changed, and where only unchanged rows were left out, the new road keeps
// every checkpoint the old one kept and marks no month it did not. After the
// months are summed again and a later sale is costed, the kept months (each
// equal to its months summed afresh), the costs, links and stock, and the
// rows of the stock reports and line summaries are the same.
TEST_F(KeptSalesReports, RowsSentAgainLeaveWhatTheirInsertFirstLeft) {
  const std::string early = TFun::DateToStrA(OpenFrom() - 45);
  const std::string buy = Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 30, .Amount = 150}, {.Cm = kCm2, .Num = 12, .Amount = 120}});
  const std::string sale = Save(202, DayAt(2), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 27.5}, {.Cm = kCm2, .Num = 1, .Amount = 13}});
  const std::string sale2 = Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 19}});
  const std::string old = Save(102, DayAt(1), kSupp, {{.Cm = kCm1, .Num = 5, .Amount = 20}});
  SQLiteDB->ExecSql("UPDATE m_stockrecord SET sr_Date = '" + early + "' WHERE sr_ID = X'" + old + "'");
  stockmonth::Refresh(*SQLiteDB, 0);
  ASSERT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invckpt", "N"), 0);
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invmonthdirty", "N"), 0);

  // a held row as the server sends it, with some members set anew
  const auto held = [](const std::string& zTable, const std::string& zWhere,
                       const std::vector<std::pair<const char*, ISuperObject>>& zSet = {}) {
    // its columns that hold a value (the reader gives a NULL as an empty value)
    const ISuperObject stored = SQLiteDB->ExecQry("SELECT * FROM " + zTable + " WHERE " + zWhere + " LIMIT 1").At(0);
    EXPECT_TRUE(stored.IsObject()) << zTable << " " << zWhere;
    std::string nulls;
    for (const auto& [name, value] : stored.Members()) nulls += (nulls.empty() ? "" : ", ") + std::string(name) + " IS NULL AS " + std::string(name);
    const ISuperObject isNull = SQLiteDB->ExecQry("SELECT " + nulls + " FROM " + zTable + " WHERE " + zWhere + " LIMIT 1").At(0);
    ISuperObject row = ISuperObject::Object();
    for (const auto& [name, value] : stored.Members())
      if (isNull.I(name) == 0) row.SetO(name, value);
    for (const auto& [name, value] : zSet) row.SetO(name, value);
    return row;
  };
  const auto lineOf = [](const std::string& zDoc, const std::string& zCm) {
    return "sre_SRID = X'" + zDoc + "' AND sre_CmID = X'" + zCm + "'";
  };
  const auto S = [](const std::string& v) { return ISuperObject::String(v); };
  const auto N = [](double v) { return ISuperObject::Double(v); };
  const auto I = [](int64_t v) { return ISuperObject::Int(v); };
  const ISuperObject null = ISuperObject::Null();
  // every number of a row as its text
  const auto asTexts = [](ISuperObject zRow) {
    for (const auto& [name, value] : zRow.Members())
      if (value.DataType() == stInt || value.DataType() == stDouble) zRow.SetS(name, value.AsString());
    return zRow;
  };
  const std::string line = lineOf(sale, kCm1), buyLine = lineOf(buy, kCm2);
  const std::string stamp = "2026-12-13 10:00:00";
  using TRows = std::vector<std::pair<std::string, ISuperObject>>;
  struct TCase {
    const char* What;
    TRows Rows;
    bool SameMarks;  // whether the checkpoints and month marks are the same row for row
    bool Inserts;    // whether the writer still runs an INSERT OR IGNORE of the rows
  };
  const std::string newLine = NewRecordID();
  const std::vector<TCase> cases = {
      {"a posted line sent as it is held", {{"m_stockrecorde", held("m_stockrecorde", line)}}, false, false},
      {"a posted line whose quantity alone changed, which no update trigger lists",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_Num", N(4)}})}}, true, true},
      {"a line cleared: state 0 and a new stamp",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"State", I(0)}, {"UpdateCt", I(9)}, {"UpdateDate", S(stamp)}})}},
       true, false},
      {"a receipt un-audited", {{"m_stockrecorde", held("m_stockrecorde", buyLine, {{"sre_Auditing", I(0)}})}}, true, false},
      {"a line's cost alone changed", {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_CostAmount", N(1.25)}})}}, true, false},
      {"a line's time alone changed, which the checkpoints' update trigger alone lists",
       {{"m_stockrecorde", held("m_stockrecorde", buyLine, {{"sre_Time", I(1)}})}}, true, true},
      {"a line's base quantity alone changed, which the months' update trigger alone lists",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_BNum", N(5)}})}}, true, true},
      {"a line replaced under its id with another commodity and depot",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_CmID", S(kCm2)}, {"sre_DepotID", S(kDepotB)}})}}, true, false},
      {"a new line of a held document",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_ID", S(newLine)}, {"sre_Num", N(1)}, {"sre_BNum", N(1)}})}},
       true, true},
      {"NULL, empty text and 0 sent for columns held otherwise",
       {{"m_stockrecorde", held("m_stockrecorde", line, {{"sre_Spec", S("")}, {"sre_Tax", null}, {"sre_IMEI", S("")}})},
        {"m_stockrecorde", held("m_stockrecorde", buyLine, {{"sre_InvPos", null}, {"sre_Price", I(0)}})}},
       true, true},
      {"a null sent for a column held NULL, which the writer stores as an empty text",
       {{"m_stockrecorde", held("m_stockrecorde", lineOf(sale2, kCm1), {{"sre_Spec", null}})}}, true, true},
      {"a held line with its numbers sent as texts",
       {{"m_stockrecorde", asTexts(held("m_stockrecorde", line))}}, false, false},
      {"a cleared line with its numbers sent as texts",
       {{"m_stockrecorde", asTexts(held("m_stockrecorde", line, {{"State", I(0)}}))}}, true, false},
      {"a document sent as it is held", {{"m_stockrecord", held("m_stockrecord", "sr_ID = X'" + sale + "'")}}, false, false},
      {"a document cleared", {{"m_stockrecord", held("m_stockrecord", "sr_ID = X'" + sale + "'", {{"State", I(0)}})}}, true, true},
      {"a document re-dated", {{"m_stockrecord", held("m_stockrecord", "sr_ID = X'" + buy + "'", {{"sr_Date", S(DayAt(1))}})}},
       true, true},
      {"a commodity, whose table has no trigger, held and renamed",
       {{"b_cmmdt", held("b_cmmdt", "c_ID = X'" + kCm1 + "'")},
        {"b_cmmdt", held("b_cmmdt", "c_ID = X'" + kCm2 + "'", {{"c_Name", S("改名")}})}},
       true, false},
      {"a cost link taken in again, with another amount",
       {{"i_invacce", held("i_invacce", "State = 1 AND ive_OutID IN (SELECT sre_ID FROM m_stockrecorde WHERE " + line + ")",
                           {{"ive_Amount", N(7.5)}, {"UpdateCt", I(5)}})}},
       true, false},
  };
  // every row of every case in one call each road: held rows and new ones
  // one after another
  TCase all{"every case's rows in one call", {}, true, true};
  for (const TCase& c : cases)
    for (const auto& r : c.Rows) all.Rows.push_back(r);

  // the state of the book after the rows went one road, then after a
  // recount: the dump without the checkpoints and marks, those, and the
  // figures
  struct TState {
    std::string Written, Checkpoints, Marks, Figures;
  };
  const std::string later = NewRecordID(), laterLine1 = NewRecordID(), laterLine2 = NewRecordID();
  const auto after = [&](const TCase& c, bool zInsertFirst) {
    TState s;
    SQLiteDB->Start();
    std::optional<TStatementLog> log;
    if (!zInsertFirst) log.emplace(HandleOf(*SQLiteDB));
    // the rows in the order given, each run of rows of one table in one call
    for (size_t i = 0; i < c.Rows.size();) {
      const std::string& table = c.Rows[i].first;
      ISuperObject rows = ISuperObject::Array();
      for (; i < c.Rows.size() && c.Rows[i].first == table; ++i) rows.Add(c.Rows[i].second);
      if (zInsertFirst) InsertFirst(table, rows);
      else SQLiteDB->IgnoreSync(table, rows);
    }
    if (log) {
      const std::set<std::string>& texts = log->Texts();
      EXPECT_EQ(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("INSERT OR IGNORE INTO", 0) == 0; }),
                c.Inserts);
      log.reset();
    }
    const std::string dump = DumpTables();
    std::string rest;
    s.Checkpoints = Section(dump, "i_invckpt", &rest);
    s.Marks = Section(rest, "i_invmonthdirty", &s.Written);
    // the months summed again, a later sale posted and costed
    stockmonth::Refresh(*SQLiteDB, 0);
    ISuperObject req = Doc(202, later, DayAt(5), kCust,
                           {{.ID = laterLine1, .Cm = kCm1, .Num = 4, .Amount = 44}, {.ID = laterLine2, .Cm = kCm2, .Num = 2, .Amount = 30}});
    req.SetI(reqkey::IsAudit, 1);
    EXPECT_TRUE(Ok(Run("ExSave", req)));
    const auto rows = [](const std::string& sql) {
      std::string out;
      for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) out += r.AsJSon() + "\n";
      return out;
    };
    s.Figures = rows("SELECT HEX(sre_ID) AS I, State, printf('%.17g %.17g', sre_CostAmount, sre_CostPrice) AS C FROM "
                     "m_stockrecorde ORDER BY 1") +
                rows("SELECT HEX(ive_InID) AS I, HEX(ive_OutID) AS O, State, printf('%.17g %.17g', ive_Num, ive_Amount) AS "
                     "F FROM i_invacce ORDER BY 1, 2") +
                rows("SELECT HEX(sre_CmID) AS C, HEX(sre_DepotID) AS D, printf('%.17g %.17g', SUM(SurNum), SUM(SurAmount)) "
                     "AS S FROM i_inve_vn GROUP BY 1, 2 ORDER BY 1, 2") +
                Kept() + rows("SELECT * FROM i_invday ORDER BY 1, 2, 3, 4, 5, 6") +
                rows("SELECT * FROM i_salemonth ORDER BY 1, 2, 3, 4, 5, 6") +
                rows("SELECT * FROM i_invmonthdirty");
    // the stock reports at days and over ranges, the line summaries over
    // whole months (from the kept months) and across them
    for (const std::string& day : {early, DayAt(2), DayAt(5)})
      s.Figures += reportchecks::Read("TRInvBalanDB", At(day)).AsJSon() + "\n";
    const std::vector<reportchecks::TRange> ranges = {{early, DayAt(5)},
                                                      {DayAt(0).substr(0, 8) + "01", LastDay(DayAt(0).substr(0, 7))},
                                                      {early.substr(0, 8) + "01", LastDay(early.substr(0, 7))}};
    for (const reportchecks::TRange& rg : ranges)
      for (const char* cls : {"TRInvDRSumDB", "TRInvDRDetailDB", "TRCCmmSumDB", "TRPCmmSumDB"})
        s.Figures += std::string(cls) + " " + reportchecks::Read(cls, reportchecks::RangeQuery("SR.sr_Date", rg)).AsJSon() + "\n";
    EXPECT_EQ(KeptDiff(), "");
    EXPECT_EQ(KeptSalesDiff(), "");
    SQLiteDB->Rollback();
    return s;
  };
  std::vector<const TCase*> each;
  for (const TCase& c : cases) each.push_back(&c);
  each.push_back(&all);
  for (const TCase* c : each) {
    SCOPED_TRACE(c->What);
    const TState first = after(*c, true), looked = after(*c, false);
    EXPECT_EQ(first.Written, looked.Written);
    if (c->SameMarks) {
      EXPECT_EQ(first.Checkpoints, looked.Checkpoints);
      EXPECT_EQ(first.Marks, looked.Marks);
    } else {
      const std::set<std::string> kept = LinesOf(looked.Checkpoints), marked = LinesOf(looked.Marks);
      for (const std::string& k : LinesOf(first.Checkpoints)) EXPECT_TRUE(kept.count(k)) << "checkpoint given up: " << k;
      for (const std::string& m : marked) EXPECT_TRUE(LinesOf(first.Marks).count(m)) << "month marked: " << m;
    }
    EXPECT_EQ(first.Figures, looked.Figures);
  }
}
