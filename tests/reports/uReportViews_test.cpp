// The dated views the reports sum up, on a copy of the shipped database with
// documents saved and posted through the stock routes: summed up to today
// they give what the posting keeps as stock.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "reports/uReportBase.h"
#include "stock/SaveFixture.h"
#include "stock/StockOracle.h"

using namespace savefx;

namespace {

const std::string kService = Id('C', 9);

// Day k of the tests counts from OpenFrom(), so DayAt(0) is OpenFrom() itself. The result is text,
// because the queries below compare it with SRDate directly.
std::string DayAt(int k) { return TFun::DateToStrA(OpenFrom() + k); }

class ReportViews : public SaveFixture {
 protected:
  // The base set-up runs first because Put needs its database. The commodity added here has the
  // nature 服务 (service), which lets a test post goods and a service on one document.
  void SetUp() override {
    SaveFixture::SetUp();
    Put(diCmmdt, R"({"c_ID":")" + kService + R"(","c_Name":"安装费","c_UnitBase":"次","c_Nature":"服务","c_IsMain":1})");
  }
  // Saves and posts in a single ExSave request. The id is made here, not taken from the reply, so
  // the caller gets it back even when saving fails; a failure is recorded with the document type
  // and the test goes on.
  std::string Save(int type, const std::string& date, const std::string& cust, const std::vector<TLine>& lines) {
    const std::string id = NewRecordID();
    ISuperObject req = Doc(type, id, date, cust, lines);
    // Without this flag the request would ask for a save only, while the tests need posted
    // documents.
    req.SetI(reqkey::IsAudit, 1);
    EXPECT_TRUE(Ok(Run("ExSave", req))) << type;
    return id;
  }
  // "cm/depot" -> {num, amount} of a query grouped by commodity and depot.
  static std::map<std::string, std::pair<double, double>> ByKey(const std::string& sql) {
    std::map<std::string, std::pair<double, double>> out;
    // A repeated K would overwrite the earlier row, so each query passed in has to yield one row
    // per key. The map also makes the comparison independent of row order.
    for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) out[r.S("K")] = {r.D("N"), r.D("A")};
    return out;
  }
};

}  // namespace

TEST_F(ReportViews, PostedLinesSummedToTodayEqualTheStockRowsAndServicesStayOut) {
  // Ten pieces for 50 fix the cost at 5 each, from which the amounts expected further down follow.
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 10, .Amount = 50}, {.Cm = kService, .Num = 1, .Amount = 30}});
  // a transfer of 3 from A to B: its generated in-lines receive in B
  Save(299, DayAt(1), "", {{.Cm = kCm1, .Num = 3, .Amount = 15, .Depot = kDepotA, .DepotTo = kDepotB}});
  // The 18 here is the selling amount of two pieces, not their cost.
  Save(202, DayAt(2), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 18, .Depot = kDepotB}, {.Cm = kService, .Num = 1, .Amount = 50}});
  Save(222, DayAt(3), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 9, .Depot = kDepotB}});
  // The stock rows serve as the yardstick below, so they have to agree with the oracle first.
  ASSERT_EQ(StockDiff(), "");

  const auto view = ByKey("SELECT HEX(CmID) || '/' || HEX(DepotID) AS K, SUM(Num) AS N, SUM(Amount) AS A FROM " +
                          TSqlMerge::T(diInvEnd_V) + " WHERE SRDate <= '" + TodayText() +
                          "' GROUP BY CmID, DepotID");
  const auto stock = ByKey("SELECT HEX(i_CmID) || '/' || HEX(i_DepotID) AS K, i_Num - i_Missing AS N, i_Amount AS A "
                           "FROM i_inv WHERE i_Num <> 0 OR i_Missing <> 0 OR i_Amount <> 0");
  // Equal sizes, together with every stock key being found in the view, mean that both sides hold
  // exactly the same keys.
  ASSERT_EQ(view.size(), stock.size());
  for (const auto& [k, v] : stock) {
    // This has to stop the test, since at() throws on a missing key.
    ASSERT_TRUE(view.count(k)) << k;
    EXPECT_NEAR(view.at(k).first, v.first, 1e-6) << k;
    EXPECT_NEAR(view.at(k).second, v.second, 1e-6) << k;
  }
  // 10 bought less 3 transferred.
  EXPECT_NEAR(view.at(kCm1 + "/" + kDepotA).first, 7, 1e-9);
  EXPECT_NEAR(view.at(kCm1 + "/" + kDepotB).first, 2, 1e-9);  // 3 in, 2 out, 1 back
  // Two service lines were posted, one bought and one sold, and neither may appear.
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invend_v WHERE CmID = " + TSqlMerge::X(kService), "N"), 0);

  // up to the day before the sale only the purchase and the transfer count
  const auto early = ByKey("SELECT HEX(CmID) || '/' || HEX(DepotID) AS K, SUM(Num) AS N, SUM(Amount) AS A FROM "
                           "i_invend_v WHERE SRDate <= '" + DayAt(1) + "' GROUP BY CmID, DepotID");
  EXPECT_NEAR(early.at(kCm1 + "/" + kDepotA).first, 7, 1e-9);
  // 7 left at 5 each; the 3 moved to B carry the other 15 of the 50.
  EXPECT_NEAR(early.at(kCm1 + "/" + kDepotA).second, 35, 1e-6);
  EXPECT_NEAR(early.at(kCm1 + "/" + kDepotB).first, 3, 1e-9);
  EXPECT_NEAR(early.at(kCm1 + "/" + kDepotB).second, 15, 1e-6);

  // every posted line has its costed amount
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invcostamount AS c INNER JOIN m_stockrecorde AS e ON "
                                "e.sre_ID = c.sre_ID WHERE e.sre_CmID = " + TSqlMerge::X(kCm1),
                                "N"),
            SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM m_stockrecorde WHERE State = 1 AND sre_Auditing = 1 AND "
                                "sre_CmID = " + TSqlMerge::X(kCm1),
                                "N"));
}

TEST_F(ReportViews, TrackedLinesSummedToTodayEqualTheBatchStock) {
  // tracked lines written as rows: receipts, an issue, a transfer pair, a
  // deleted and an unaudited line
  struct TRow {
    int Type;
    const char* SN;
    std::string Depot;
    double Num;
    int State, Audited;
  };
  // By key: B1 in A is 5 - 2 + 1 = 4, B2 in A is 4 - 1 = 3, B2 in B is 1. Counting the deleted
  // line would make B2 in A 2, and counting the unaudited one would make B1 in A 3.
  const TRow rows[] = {{102, "B1", kDepotA, 5, 1, 1},  {102, "B2", kDepotA, 4, 1, 1}, {202, "B1", kDepotA, 2, 1, 1},
                       {299, "B2", kDepotA, 1, 1, 1},  {199, "B2", kDepotB, 1, 1, 1}, {202, "B2", kDepotA, 1, 0, 1},
                       {202, "B1", kDepotA, 1, 1, 0},  {222, "B1", kDepotA, 1, 1, 1}};
  // All eight lines hang on this one header of type 102, so the direction of a movement can only
  // come from the line's own sre_TypeID.
  const std::string sr = NewRecordID();
  Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":102,"sr_Date":")" + DayAt(0) + R"("})");
  int n = 0;
  for (const TRow& r : rows) {
    Put(diSRE, R"({"sre_ID":")" + Id('9', ++n) + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" +
                   std::to_string(r.Type) + R"(,"sre_CmID":")" + kCm2 + R"(","sre_DepotID":")" + r.Depot +
                   R"(","sre_IMEI":")" + r.SN + R"(","sre_BNum":)" + std::to_string(r.Num) + R"(,"State":)" +
                   std::to_string(r.State) + R"(,"sre_Auditing":)" + std::to_string(r.Audited) + "}");
  }
  const auto dated = SQLiteDB->ExecQry(std::string("SELECT HEX(CmID) || '/' || HEX(DepotID) || '/' || SN AS K, "
                                                   "SUM(Num) AS N FROM ") + cInvSnLineView +
                                       " WHERE SRDate <= '" + TodayText() + "' GROUP BY CmID, DepotID, SN ORDER BY K");
  const auto stock = SQLiteDB->ExecQry("SELECT HEX(CmID) || '/' || HEX(DepotID) || '/' || SN AS K, Num AS N FROM " +
                                       TSqlMerge::T(diInvSnEnd_V) + " ORDER BY K");
  // The loop reads both results by position, which relies on equal lengths and on both queries
  // being ordered by K.
  ASSERT_EQ(dated.Length(), stock.Length());
  for (size_t i = 0; i < stock.Length(); ++i) {
    EXPECT_EQ(dated.At(i).S("K"), stock.At(i).S("K"));
    EXPECT_NEAR(dated.At(i).D("N"), stock.At(i).D("N"), 1e-9) << stock.At(i).S("K");
  }
  ASSERT_EQ(stock.Length(), 3u);
  EXPECT_NEAR(stock.At(0).D("N"), 4, 1e-9);  // B1 in A: 5 - 2 + 1
}

TEST_F(ReportViews, OrderDeliveriesCarryTheirAmountCountAndLastDate) {
  // The order line gets a fixed id so that the deliveries and the return can name it in PurEID.
  const std::string order = Save(201, DayAt(0), kCust, {{.ID = Id('7', 1), .Cm = kCm1, .Num = 10, .Amount = 100}});
  (void)order;
  Save(102, DayAt(0), kSupp, {{.Cm = kCm1, .Num = 20, .Amount = 100}});
  Save(202, DayAt(1), kCust, {{.Cm = kCm1, .Num = 4, .Amount = 40, .PurEID = Id('7', 1)}});
  Save(202, DayAt(3), kCust, {{.Cm = kCm1, .Num = 3, .Amount = 30, .PurEID = Id('7', 1)}});
  Save(222, DayAt(4), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 10, .PurEID = Id('7', 1)}});
  const ISuperObject r = SQLiteDB->QueryRow("SELECT SumNum, SumAmount, CountNum, MaxDate FROM " +
                                                TSqlMerge::T(diOrderEnd) + " WHERE sre_PurEID = ?",
                                            {TSqlArg::Id(Id('7', 1))});
  ASSERT_TRUE(r);
  // 4 + 3 - 1: the return lowers the quantity and, in the same way, the amount (40 + 30 - 10),
  // though it leaves the count and the last date alone.
  EXPECT_DOUBLE_EQ(r.D("SumNum"), 6);
  EXPECT_DOUBLE_EQ(r.D("SumAmount"), 60);
  EXPECT_EQ(r.I("CountNum"), 2);  // the return is no delivery
  EXPECT_EQ(r.S("MaxDate"), DayAt(3));
}

TEST_F(ReportViews, InvoicedAmountsCountValidLinesOfValidInvoicesOnly) {
  const std::string sale = Save(202, DayAt(1), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 100}});
  struct TIvc {
    int Head, Line;
    double Money;
  };
  // Only 30 and 20 count. The other amounts differ, so a wrong total tells which got in: 61 for
  // the deleted line, 67 for the deleted invoice, 78 for both.
  const TIvc ivcs[] = {{1, 1, 30}, {1, 0, 11}, {0, 1, 17}, {1, 1, 20}};  // a deleted line, a deleted invoice
  int n = 0;
  for (const TIvc& v : ivcs) {
    const std::string iv = Id('6', ++n);
    Put(diInvoice, R"({"mi_ID":")" + iv + R"(","mi_TypeID":202,"State":)" + std::to_string(v.Head) + "}");
    // The line carries its invoice's id in mie_ID and the sale's id in mie_SRID.
    Put(diInvoiceE, R"({"mie_ID":")" + iv + R"(","mie_SRID":")" + sale + R"(","mie_Money":)" +
                        std::to_string(v.Money) + R"(,"State":)" + std::to_string(v.Line) + "}");
  }
  const ISuperObject r = SQLiteDB->QueryRow("SELECT fns_AmountI, re_RP, sr_Code, sr_TypeID, sr_Auditing, HEX(sr_GuyID) "
                                            "AS G FROM " + TSqlMerge::T(diSRFPay_V) + " WHERE fns_SRID = ?",
                                            {TSqlArg::Id(sale)});
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r.D("fns_AmountI"), 50);
  EXPECT_EQ(r.S("re_RP"), "应收");
  EXPECT_EQ(r.I("sr_TypeID"), 202);
  EXPECT_EQ(r.I("sr_Auditing"), 1);
  EXPECT_EQ(r.S("G"), kUser);
  EXPECT_FALSE(r.S("sr_Code").empty());
}

TEST_F(ReportViews, OpenItemsDocumentsAndLateOrdersReadPerPartner) {
  const std::string sale = Save(202, DayAt(1), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 80}});
  const std::string back = Save(222, DayAt(2), kCust, {{.Cm = kCm1, .Num = 1, .Amount = 30}});
  // the open items of the sale and the return, dated, with their kind
  const ISuperObject items = SQLiteDB->Query(
      "SELECT HEX(fc_ID) AS ID, re_RP, re_Refund, Amount, RsdAmount, fc_Date FROM " + TSqlMerge::T(diFCustRPEnd) +
          " WHERE fc_CustID = ? ORDER BY fc_Date",
      {TSqlArg::Id(kCust)});
  ASSERT_EQ(items.Length(), 2u) << items.AsJSon();
  EXPECT_EQ(items.At(0).S("ID"), sale);
  EXPECT_EQ(items.At(0).S("re_RP"), "应收");
  // Still the full 80: the return of 30 stays an item of its own and is not set off against the
  // sale.
  EXPECT_DOUBLE_EQ(items.At(0).D("RsdAmount"), 80);
  EXPECT_EQ(items.At(0).S("fc_Date"), DayAt(1));
  EXPECT_EQ(items.At(1).S("ID"), back);
  EXPECT_EQ(items.At(1).I("re_Refund"), -1);
  // every such document by the id its item carries, with its code and handler
  for (const ISuperObject& it : items) {
    const ISuperObject doc = SQLiteDB->QueryRow(
        "SELECT SFType, TypeID, Code, HEX(GuyID) AS G FROM " + TSqlMerge::T(diSrFn) + " WHERE ID = ?",
        {TSqlArg::Id(it.S("ID"))});
    ASSERT_TRUE(doc) << it.S("ID");
    EXPECT_EQ(doc.I("SFType"), 1);
    EXPECT_FALSE(doc.S("Code").empty());
    EXPECT_EQ(doc.S("G"), kUser);
  }

  // orders with a planned date: one delivered late, one not delivered and overdue, one on time
  struct TOrder {
    int Arrive;      // planned day
    int Delivered;   // day of the full delivery, -1 none
  };
  // The first is 5 - 2 = 3 days late, the second has been overdue since day 3, and the third comes
  // two days early.
  const TOrder orders[] = {{2, 5}, {3, -1}, {6, 4}};
  int n = 0;
  for (const TOrder& o : orders) {
    const std::string line = Id('7', ++n);
    const std::string id = NewRecordID();
    // Built by hand instead of through Save, because the planned date has to be in the header
    // before the request runs.
    ISuperObject req = Doc(201, id, DayAt(1), kCust, {{.ID = line, .Cm = kCm1, .Num = 2, .Amount = 20}});
    req.O(reqkey::SR).SetS("sr_ArDate", DayAt(o.Arrive));
    req.SetI(reqkey::IsAudit, 1);
    ASSERT_TRUE(Ok(Run("ExSave", req)));
    // The delivery covers the whole quantity of 2 and is tied to its order by the line id.
    if (o.Delivered >= 0) Save(202, DayAt(o.Delivered), kCust, {{.Cm = kCm1, .Num = 2, .Amount = 20, .PurEID = line}});
  }
  const ISuperObject late = SQLiteDB->QueryRow("SELECT Num, NumE, NumESum FROM " + TSqlMerge::T(diCustDefSum) +
                                                   " WHERE cnz_CustID = ?",
                                               {TSqlArg::Id(kCust)});
  ASSERT_TRUE(late);
  EXPECT_EQ(late.I("Num"), 3);
  EXPECT_EQ(late.I("NumE"), 2);
  // Depends on the day the test runs, so it is computed: if today were DayAt(10), it would be 7.
  const double overdue = TFun::StrToDateA(TodayText()) - TFun::StrToDateA(DayAt(3));
  // The early delivery adds nothing, not -2; with 7 days overdue the sum would be 3 + 7 = 10.
  EXPECT_NEAR(late.D("NumESum"), 3 + overdue, 1e-9);
}
