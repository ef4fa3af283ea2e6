/*
 * Runs the stock views against a small hand-made book and compares what they give with worked
 * numbers. Rows go in as JSON through Put, the views are read back with plain SQL through Q, and
 * ids are compared as the text HEX gives. The first three tests check costing remainders, order
 * sums and the JSON list texts. The last one runs an older grouping statement as its reference, so
 * view and reference must agree on the same rows.
 */
#include <gtest/gtest.h>

#include <map>

#include "StockFixture.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock/uInvAuditing.h"
#include "support/TestDB.h"

using namespace stockfx;

namespace {

// The database member is declared ahead of the logon, so it is built first and destroyed last;
// keep that order.
class StockViews : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;

  // Puts one stock line. All lines share one document, kCm1 and kDepotA, so a single commodity and
  // depot condition finds them all. num fills the plain, base and cost quantities alike, and
  // amount goes to sre_CostAmount only. The texts are joined into the JSON unescaped, so id and
  // purE must hold no quotes.
  void Line(const std::string& id, int type, double num, double amount, int64_t time, int state = 1,
            int audited = 1, const std::string& purE = "") {
    Put(diSRE, R"({"sre_ID":")" + id + R"(","sre_SRID":")" + Id('5', 1) + R"(","sre_TypeID":)" +
                   std::to_string(type) + R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA +
                   R"(","sre_Num":)" + std::to_string(num) + R"(,"sre_BNum":)" + std::to_string(num) +
                   R"(,"sre_CostNum":)" + std::to_string(num) + R"(,"sre_CostAmount":)" + std::to_string(amount) +
                   R"(,"sre_Time":)" + std::to_string(time) + R"(,"State":)" + std::to_string(state) +
                   R"(,"sre_Auditing":)" + std::to_string(audited) + R"(,"sre_PurEID":")" + purE + R"("})");
  }
  ISuperObject Q(const std::string& sql) { return SQLiteDB->ExecQry(sql); }
};

}  // namespace

TEST_F(StockViews, CostingRowsShowWhatValidLinksLeaveOfPostedLines) {
  // The times given below rise in the order of these ids; the queries sort by sre_Time and the
  // checks rely on that order.
  const std::string in1 = Id('1', 1), in2 = Id('1', 2), out1 = Id('2', 1), gone = Id('2', 2), draft = Id('2', 3);
  Line(in1, 198, 10, 100, 1000);
  Line(in2, 198, 5, 60, 2000);
  // Its own cost amount is 0, so any cost shown for it has to come from its links.
  Line(out1, 298, 12, 0, 3000);
  Line(gone, 298, 4, 0, 4000, 0);     // deleted: not posted
  Line(draft, 298, 4, 0, 5000, 1, 0); // not audited: not posted
  // out1 took 10 from in1 and 2 from in2; a voided link to in2 no longer counts
  Put(diInvacce, R"({"ive_InID":")" + in1 + R"(","ive_OutID":")" + out1 + R"(","ive_Num":10,"ive_Amount":100})");
  Put(diInvacce, R"({"ive_InID":")" + in2 + R"(","ive_OutID":")" + out1 + R"(","ive_Num":2,"ive_Amount":24})");
  // If this link counted, in2 would have 2 + 3 = 5 taken and nothing left, instead of 3 left.
  Put(diInvacce, R"({"ive_InID":")" + in2 + R"(","ive_OutID":")" + gone + R"(","ive_Num":3,"ive_Amount":36,"State":0})");

  const std::string key = " WHERE sre_CmID = " + TSqlMerge::X(kCm1) + " AND sre_DepotID = " + TSqlMerge::X(kDepotA);
  ISuperObject all = Q("SELECT HEX(sre_ID) AS id FROM " + TSqlMerge::T(diInve_V) + key + " ORDER BY sre_Time");
  EXPECT_EQ(all.Length(), 5u);  // the reset sees every line of the key

  ISuperObject vn = Q("SELECT HEX(sre_ID) AS id, re_InOut, CostNum, CostAmount, SurNum, SurAmount FROM " +
                      TSqlMerge::T(diInve_VN) + key + " ORDER BY sre_Time");
  // The deleted and the unaudited line are gone here. The check stops the test on a mismatch
  // because the loop below reads rows by index.
  ASSERT_EQ(vn.Length(), 3u);
  struct Want { std::string id; int inOut; double costNum, costAmount, surNum, surAmount; };
  // in2 came in as 5 for 60, and its valid link took 2 for 24, which leaves 3 for 36. in1 is used
  // up by its link of 10 for 100. out1 gathers 10 + 2 = 12 for 100 + 24 = 124; less its own amount
  // of 0 that leaves -124.
  const Want want[] = {{in1, -1, 10, 100, 0, 0}, {in2, -1, 2, 24, 3, 36}, {out1, 1, 12, 124, 0, -124}};
  for (size_t i = 0; i < 3; ++i) {
    ISuperObject r = vn.At(i);
    EXPECT_EQ(r.S("id"), want[i].id);
    EXPECT_EQ(r.I("re_InOut"), want[i].inOut);
    EXPECT_DOUBLE_EQ(r.D("CostNum"), want[i].costNum) << i;
    EXPECT_DOUBLE_EQ(r.D("CostAmount"), want[i].costAmount) << i;
    EXPECT_DOUBLE_EQ(r.D("SurNum"), want[i].surNum) << i;
    EXPECT_DOUBLE_EQ(r.D("SurAmount"), want[i].surAmount) << i;
  }
  // Only in2 has anything left, so the sums over both incoming lines are 0 + 3 and 0 + 36.
  ISuperObject in = Q("SELECT SUM(SurNum) AS n, SUM(SurAmount) AS a FROM " + TSqlMerge::T(diInve_VI) + key);
  EXPECT_DOUBLE_EQ(in.At(0).D("n"), 3);
  EXPECT_DOUBLE_EQ(in.At(0).D("a"), 36);
  ISuperObject out = Q("SELECT COUNT(*) AS c FROM " + TSqlMerge::T(diInve_VO) + key);
  EXPECT_EQ(out.At(0).I("c"), 1);
  // Grouped by the outgoing line, the links give 100 + 24 for out1.
  ISuperObject o = Q("SELECT CostNum, CostAmount FROM " + TSqlMerge::T(diInvo) + " WHERE ID = " + TSqlMerge::X(out1));
  ASSERT_EQ(o.Length(), 1u);
  EXPECT_DOUBLE_EQ(o.At(0).D("CostAmount"), 124);
}

TEST_F(StockViews, OrderEndSumsOnlyValidAuditedDeliveries) {
  const std::string orderLine = Id('7', 1);
  Line(Id('8', 1), 202, 4, 0, 1, 1, 1, orderLine);
  Line(Id('8', 2), 202, 6, 0, 2, 1, 1, orderLine);
  Line(Id('8', 3), 202, 5, 0, 3, 0, 1, orderLine);  // deleted
  Line(Id('8', 4), 202, 5, 0, 4, 1, 0, orderLine);  // not audited
  Line(Id('8', 5), 202, 7, 0, 5, 1, 1, "");          // made from no order
  ISuperObject r = Q("SELECT HEX(sre_PurEID) AS id, SumNum FROM " + TSqlMerge::T(diOrderEnd));
  // One row means that the line made from no order forms no group of its own.
  ASSERT_EQ(r.Length(), 1u);
  EXPECT_EQ(r.At(0).S("id"), orderLine);
  EXPECT_DOUBLE_EQ(r.At(0).D("SumNum"), 10);
}

TEST_F(StockViews, ListTextsParseAsJsonArraysAlsoWithQuotesInTexts) {
  const std::string sr = Id('5', 1), fn = Id('6', 1);
  Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":202})");
  // The backslashes are JSON escapes, so the stored name holds bare quotes, which the view has to
  // escape again when it builds its text.
  Put(diSRE, R"({"sre_ID":")" + Id('8', 1) + R"(","sre_SRID":")" + sr +
                 R"(","sre_TypeID":202,"sre_CmNM":"带\"引号\"的货","sre_Num":2,"sre_Price":3,"sre_Amount":6})");
  Put(diFnAcc, R"({"fa_ID":")" + Id('9', 1) + R"(","fa_Name":"现金"})");
  Put(diFn, R"({"fn_ID":")" + fn + R"(","fn_SRID":")" + sr + R"(","fn_IsSR":2})");
  Put(diFnE, R"({"fne_ID":")" + Id('6', 2) + R"(","fne_FNID":")" + fn + R"(","fne_SRID":")" + sr +
                 R"(","fne_SbjCode":2301,"fne_Money":100,"fne_Somm":"现结","fne_FnAccID":")" + Id('9', 1) + R"("})");
  // The doubled backslash is JSON for a single one in the stored text, the other character a list
  // text must escape.
  Put(diFnE, R"({"fne_ID":")" + Id('6', 3) + R"(","fne_FNID":")" + fn + R"(","fne_SRID":")" + sr +
                 R"(","fne_SbjCode":2201,"fne_Money":5,"fne_Somm":"运费\\备注"})");
  // Counted by mistake, this entry would make the sum 114 instead of 105.
  Put(diFnE, R"({"fne_ID":")" + Id('6', 4) + R"(","fne_FNID":")" + fn + R"(","fne_SRID":")" + sr +
                 R"(","fne_SbjCode":2201,"fne_Money":9,"State":0})");  // deleted entry

  // List holds the objects without the enclosing brackets, so they are added before parsing. The
  // checks are EXPECT since ASSERT cannot be used in a lambda that returns a value.
  auto list = [&](TDcItem item, const std::string& key) {
    ISuperObject r = Q("SELECT List FROM " + TSqlMerge::T(item) + " WHERE " + key + " = " + TSqlMerge::X(sr));
    EXPECT_EQ(r.Length(), 1u);
    ISuperObject arr;
    EXPECT_TRUE(TJons::StrToJsonA("[" + r.At(0).S("List") + "]", arr)) << r.At(0).S("List");
    return arr;
  };
  ISuperObject lines = list(diSER_V, "sre_SRID");
  ASSERT_EQ(lines.Length(), 1u);
  EXPECT_EQ(lines.At(0).S("sre_CmNM"), "带\"引号\"的货");
  ISuperObject pays = list(diSFR_V, "fne_SRID");
  ASSERT_EQ(pays.Length(), 2u);
  // Summing makes the check independent of the order of the entries in the text.
  double sum = 0;
  for (const ISuperObject& p : pays) sum += p.D("srf_Money");
  EXPECT_DOUBLE_EQ(sum, 105);
  // The account name is not in the entry; it is reached through fne_FnAccID.
  ISuperObject cash = TJons::GetJArrRow("srf_SbjCode", 2301, pays);
  EXPECT_EQ(cash.S("fa_Name"), "现金");
}

// The deliveries of an order line, one row each, summed per order line as the
// grouped view of every delivery summed them before (its statement kept
// here): returns made from a delivery taken back, a return order's returns
// counted forward, lines of another order made from an order line, deleted
// and unaudited lines and lines of no order left out; the dates and
// documents counted of deliveries only. What one order line's deliveries
// carried out, asked for that line alone, is its SumNum, 0 without one.
TEST_F(StockViews, OrderDeliveriesSummedPerLineAreTheFormerGroupingOfEveryDelivery) {
  const std::string so = Id('7', 1), po = Id('7', 2), ro = Id('7', 3), idle = Id('7', 4);
  // Both counters are captured by reference, so each put makes a new document and a new line;
  // CountNum depends on the documents being distinct.
  int doc = 0, line = 0;
  // Puts a document with its date and one line in it, filling sre_BNum and sre_Amount, the columns
  // the former statement sums.
  auto put = [&](int type, double num, double amount, const std::string& purE, const std::string& date,
                 int state = 1, int audited = 1) {
    const std::string sr = Id('5', ++doc);
    Put(diSR, R"({"sr_ID":")" + sr + R"(","sr_TypeID":)" + std::to_string(type) + R"(,"sr_Date":")" + date + R"("})");
    Put(diSRE, R"({"sre_ID":")" + Id('8', ++line) + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" +
                   std::to_string(type) + R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA +
                   R"(","sre_BNum":)" + std::to_string(num) + R"(,"sre_Amount":)" + std::to_string(amount) +
                   R"(,"State":)" + std::to_string(state) + R"(,"sre_Auditing":)" + std::to_string(audited) +
                   R"(,"sre_PurEID":")" + purE + R"("})");
  };
  // Puts an order line that names no order line itself, so it is never counted as a delivery. The
  // type also numbers its document, so so and idle share one.
  auto order = [&](const std::string& id, int type, double num) {
    Put(diSRE, R"({"sre_ID":")" + id + R"(","sre_SRID":")" + Id('6', type) + R"(","sre_TypeID":)" +
                   std::to_string(type) + R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA +
                   R"(","sre_BNum":)" + std::to_string(num) + R"(,"State":1,"sre_Auditing":1})");
  };
  order(so, 201, 20);
  order(po, 101, 30);
  order(ro, 221, 5);
  order(idle, 201, 8);
  // For so the sums come to 6 + 4 - 1 = 9 and 60 + 44 - 10 = 94, over 2 documents, the latest
  // dated 2026-03-09.
  put(202, 6, 60, so, "2026-03-01");
  put(202, 4, 44, so, "2026-03-09");
  put(222, 1, 10, so, "2026-03-20");               // a return of a delivery: taken back, no delivery date
  put(201, 3, 30, so, "2026-03-25");               // another order made from the order line
  put(202, 9, 90, so, "2026-03-28", 0);            // deleted
  put(202, 9, 90, so, "2026-03-29", 1, 0);         // not audited
  put(202, 2, 20, "", "2026-03-30");               // of no order
  put(102, 12, 120, po, "2026-02-02");
  put(122, 2, 20, po, "2026-02-05");               // a purchase return of a receipt
  put(222, 3, 33, ro, "2026-04-01");               // a return carried out for a return order
  // The sign is the product of the line's and the order's re_Refund: a return against a sales
  // order is negative, a return against a return order positive again. A type without a record
  // counts as 1 and as a delivery.
  const std::string former =
      "SELECT e.sre_PurEID,"
      " SUM(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN -e.sre_BNum ELSE e.sre_BNum END) AS SumNum,"
      " SUM(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN -e.sre_Amount ELSE e.sre_Amount END) AS SumAmount,"
      " COUNT(DISTINCT CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN NULL ELSE e.sre_SRID END) AS CountNum,"
      " MAX(CASE WHEN IFNULL(r.re_Refund, 1) * IFNULL(ro.re_Refund, 1) < 0 THEN NULL ELSE h.sr_Date END) AS MaxDate"
      " FROM m_stockrecorde AS e LEFT JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID"
      " LEFT JOIN m_stockrecorde AS o ON o.sre_ID = e.sre_PurEID LEFT JOIN s_recordno AS ro ON ro.re_ID = o.sre_TypeID"
      " LEFT JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID"
      " WHERE e.State = 1 AND e.sre_Auditing = 1 AND e.sre_PurEID IS NOT NULL AND LENGTH(e.sre_PurEID) > 0"
      " AND IFNULL(r.re_Type, 2) >= 2 GROUP BY e.sre_PurEID";
  // Sorted by id, as grouping promises no order and the rows are compared as one text.
  auto rows = [&](const std::string& from) {
    return Q("SELECT HEX(sre_PurEID) AS id, SumNum, SumAmount, CountNum, MaxDate FROM (" + from + ") ORDER BY id")
        .AsJSon();
  };
  const std::string now = rows("SELECT * FROM " + TSqlMerge::T(diOrderEnd)), was = rows(former);
  EXPECT_EQ(now, was);
  // one order line's deliveries as the view gives them and as a posting sums them
  ISuperObject done = Q("SELECT HEX(o.sre_ID) AS id, IFNULL((SELECT SUM(d.Num) FROM m_orderdelivery AS d"
                        " WHERE d.sre_PurEID = o.sre_ID), 0) AS Done, " + TInvAuditDBPur::DoneOf() +
                        " AS Posted FROM " + TInvAuditDBPur::OrderLines() + " WHERE o.sre_TypeID IN"
                        " (101, 201, 221) AND o.sre_SRID IN (" + TSqlMerge::X(Id('6', 101)) + ", " +
                        TSqlMerge::X(Id('6', 201)) + ", " + TSqlMerge::X(Id('6', 221)) + ")");
  // so, po, ro and idle. The order made from so has type 201 too, but the document condition keeps
  // it out.
  ASSERT_EQ(done.Length(), 4u);
  std::map<std::string, double> want;
  // Filled from the former statement, not from the view under test.
  for (const ISuperObject& r : Q("SELECT HEX(sre_PurEID) AS id, SumNum FROM (" + former + ")")) want[r.S("id")] = r.D("SumNum");
  EXPECT_DOUBLE_EQ(want[so], 9);   // 6 + 4 delivered, 1 taken back
  EXPECT_DOUBLE_EQ(want[po], 10);  // 12 received, 2 returned
  EXPECT_DOUBLE_EQ(want[ro], 3);
  for (const ISuperObject& r : done) {
    // idle has no deliveries and so no entry in want; count is asked first because reading with []
    // would insert one.
    EXPECT_DOUBLE_EQ(r.D("Done"), want.count(r.S("id")) ? want[r.S("id")] : 0) << r.S("id");
    EXPECT_DOUBLE_EQ(r.D("Posted"), r.D("Done")) << r.S("id");
  }
}
