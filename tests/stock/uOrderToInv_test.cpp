// Conversions into stock documents: an order into the document that delivers
// what audited deliveries left open (lines, deposits), the order read and
// converted through the read route, and a list of proposed commodities into a
// new purchase order.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "InvDocFixture.h"
#include "StockFixture.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/uDepots.h"
#include "stock/uInvRW.h"
#include "stock/uOrderToInv.h"
#include "stock/uStockRoutes.h"
#include "stock/uToInvEdit.h"

using invdoc::InvDocTest;
using invdoc::TDoc;

namespace {

// The order's id is shared by the builders below, so the lines and the fund header point to the
// same order that a converted document must name in sr_PurID.
const std::string kOrder = stockfx::Id('9', 1);

// An order answer: one line per (id, base quantity, base amount, unit,
// units), no deliveries and no fund part unless added.
ISuperObject Order(int type, const std::string& lines, int isEnd = 0) {
  // The header and fund part arrive filled in and audited on purpose: a conversion that merely
  // copied them would show the old code, note, audit date or fund id in the result. SRFE, PurE and
  // PurF start as empty lists because the tests append to them in place.
  return ISuperObject::Parse(R"({"SR":{"sr_ID":")" + kOrder + R"(","sr_TypeID":)" + std::to_string(type) +
                             R"(,"sr_Code":"XD001","sr_Date":"2025-12-01","sr_Auditing":1,"sr_IsEnd":)" +
                             std::to_string(isEnd) + R"(,"sr_CustID":"CUST","sr_Node":"急","sr_LogCode":"W1",
      "sr_AudDate":"2025-12-01","State":1},"SRE":[)" + lines + R"(],
      "SRF":{"fn_ID":"ORDERFUND","fn_Code":"SK001","fn_Auditing":1,"fn_SRID":")" + kOrder + R"("},
      "SRFE":[],"PurE":[],"PurF":[]})");
}

// Leaving num at 0 means the line is counted in its base unit, so sre_Num equals sre_BNum. A
// packed line passes both: 24 base units as 2 boxes with units "个(12:盒)".
std::string OrderLine(const char* id, double bnum, double bamount, const char* unit = "个",
                      const char* units = "", double num = 0) {
  return std::string(R"({"sre_ID":")") + id + R"(","sre_SRID":")" + kOrder + R"(","sre_TypeID":201,
      "sre_CmID":"C","sre_Num":)" + TFun::FloatToStrB(num > 0 ? num : bnum) + R"(,"sre_Amount":)" +
         TFun::FloatToStrB(bamount) + R"(,"sre_BNum":)" + TFun::FloatToStrB(bnum) + R"(,"sre_BAmount":)" +
         TFun::FloatToStrB(bamount) + R"(,"sre_Unit":")" + unit + R"(","sre_Units":")" + units +
         R"(","sre_IMEI":"B1","sre_Auditing":1,"sre_Time":1764547200000,"sre_SREID":"R","State":1})";
}

// Appends one delivered line to the answer's PurE list, tied to the order line through sre_PurEID.
// The quantity is in base units whatever unit the order line uses. The caller's document changes
// although the parameter is const, because the handle refers to shared data.
void Delivered(const ISuperObject& ans, const char* orderLine, double bnum, int audited, int state = 1) {
  ans.O("PurE").Add(ISuperObject::Parse(std::string(R"({"sre_PurEID":")") + orderLine + R"(","sre_BNum":)" +
                                        TFun::FloatToStrB(bnum) + R"(,"sre_Auditing":)" + std::to_string(audited) +
                                        R"(,"State":)" + std::to_string(state) + "}"));
}

}  // namespace

TEST(PurToInvType, Targets) {
  // Only the three order types have a target. A type that is itself a target, such as 102 or 202,
  // gives 0, as does an unknown 0.
  struct Case {
    int from, to;
  } cases[] = {{101, 102}, {201, 202}, {111, 103}, {102, 0}, {202, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(PurToInvType(c.from), c.to) << c.from;
}

TEST_F(InvDocTest, OrderCarriesOnlyWhatAuditedDeliveriesLeftOpen) {
  // Open base quantities work out as L1 10-4=6, L2 5-5=0, L3 24-12=12 and L4 3-4=-1. Only lines
  // with something left above zero survive, so L1 and L3 remain, in the order's sequence.
  ISuperObject a = Order(201, OrderLine("L1", 10, 50) + "," + OrderLine("L2", 5, 20) + "," +
                                  OrderLine("L3", 24, 48, "盒", "个(12:盒)", 2) + "," + OrderLine("L4", 3, 9));
  Delivered(a, "L1", 4, 1);
  Delivered(a, "L1", 3, 0);     // not audited: does not count
  Delivered(a, "L1", 2, 1, 0);  // deleted: does not count
  Delivered(a, "L2", 5, 1);     // fully delivered
  Delivered(a, "L3", 12, 1);    // one box of two
  Delivered(a, "L4", 4, 1);     // more than ordered
  ASSERT_TRUE(OrderToInv(a));

  ISuperObject sr = a.O("SR");
  // The result must carry no id of its own yet; the order is remembered only through sr_PurID and
  // sr_PurCode. A kept sr_ID would make the delivery look like the order itself.
  EXPECT_EQ(sr.S("sr_ID"), "");
  EXPECT_EQ(sr.S("sr_PurID"), kOrder);
  EXPECT_EQ(sr.S("sr_PurCode"), "XD001");
  EXPECT_EQ(sr.I("sr_TypeID"), 202);
  EXPECT_EQ(sr.S("sr_Code"), "NO202");
  EXPECT_EQ(sr.S("sr_Date"), TodayText());
  EXPECT_EQ(sr.I("sr_Auditing"), 0);
  // Joining the fields checks in one comparison that all four are empty; a leftover in one of them
  // makes the joined text differ.
  EXPECT_EQ(sr.S("sr_Node") + sr.S("sr_LogCode") + sr.S("sr_AudDate") + sr.S("OldDate"), "");
  EXPECT_EQ(sr.S("sr_CustID"), "CUST");

  ISuperObject lines = a.O("SRE");
  ASSERT_EQ(lines.Length(), 2u) << "the delivered lines are gone";
  ISuperObject l1 = lines.At(0), l3 = lines.At(1);
  EXPECT_EQ(l1.S("sre_PurEID"), "L1");
  EXPECT_EQ(l1.S("sre_ID") + l1.S("sre_SRID") + l1.S("sre_IMEI") + l1.S("sre_SREID"), "");
  EXPECT_EQ(l1.I("sre_TypeID"), 202);
  EXPECT_EQ(l1.I("sre_Auditing"), 0);
  EXPECT_FALSE(l1.Has("sre_Time")) << "the order line's time key is no key of the new line";
  // Amounts are scaled by the open share: 50 x 6/10 = 30 for L1.
  EXPECT_DOUBLE_EQ(l1.D("sre_BNum"), 6);
  EXPECT_DOUBLE_EQ(l1.D("sre_Num"), 6);
  EXPECT_DOUBLE_EQ(l1.D("sre_Amount"), 30) << "the amount follows the open quantity";
  // For the boxed line the open 12 base units become 12/12 = 1 box, and the amount 48 x 12/24 =
  // 24. The unit stays the box, so sre_Num and sre_BNum differ here.
  EXPECT_DOUBLE_EQ(l3.D("sre_BNum"), 12);
  EXPECT_DOUBLE_EQ(l3.D("sre_Num"), 1);
  EXPECT_DOUBLE_EQ(l3.D("sre_Amount"), 24);
  EXPECT_EQ(l3.S("sre_Unit"), "盒");

  ISuperObject fn = a.O("SRF");
  EXPECT_EQ(fn.I("fn_TypeID"), 601);
  EXPECT_EQ(fn.S("fn_ID").size(), 32u);
  // The expected "0" is an empty fn_SRID followed by fn_Auditing 0: the new fund header is tied to
  // no document yet and is unaudited.
  EXPECT_EQ(fn.S("fn_SRID") + std::to_string(fn.I("fn_Auditing")), "0");
  EXPECT_NE(fn.S("fn_Code"), "SK001");
}

TEST_F(InvDocTest, OrderThatIsDoneConvertsToNothing) {
  struct Case {
    const char* what;
    int isEnd;
    // A delivered value of 0 adds no delivery row at all. The first case therefore has its full 10
    // still open and is refused by sr_IsEnd 2 alone, while the third has sr_IsEnd 1 and is refused
    // with 12 delivered against 10.
    double delivered;
  } cases[] = {{"completed order", 2, 0}, {"every line delivered", 0, 10}, {"more delivered than ordered", 1, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject a = Order(101, OrderLine("L1", 10, 50), c.isEnd);
    if (c.delivered > 0) Delivered(a, "L1", c.delivered, 1);
    EXPECT_FALSE(OrderToInv(a));
  }
}

TEST_F(InvDocTest, MoneyPaidOnTheOrderBecomesDepositsOfTheDelivery) {
  struct Entry {
    int code;
    const char* acc;
    // In the used list a negative amount marks a deleted row: it is written as 999 with State 0,
    // large enough to wipe out the deposit if it were counted by mistake.
    double money;
  };
  struct Case {
    const char* what;
    std::vector<Entry> order, used;
    // Each remaining deposit appears twice with the same account and amount, first the 2302
    // entries and then the 2501 ones. In the third case 150 was used from A: A's 100 goes first,
    // the other 50 comes off B, and 200-50=150 stays on B.
    std::vector<Entry> expect;  // in answer order
  } cases[] = {
      {"300 paid, 100 used by a delivered sale",
       {{2301, "A", 300}},
       {{2302, "A", 100}},
       {{2302, "A", 200}, {2501, "A", 200}}},
      {"paid into two accounts", {{2301, "A", 100}, {2301, "B", 200}}, {}, {{2302, "A", 100}, {2302, "B", 200}, {2501, "A", 100}, {2501, "B", 200}}},
      {"what was used is taken off once, its own account first",
       {{2301, "A", 100}, {2301, "B", 200}},
       {{2302, "A", 150}},
       {{2302, "B", 150}, {2501, "B", 150}}},
      {"a deposit used up leaves nothing", {{2301, "A", 100}}, {{2302, "B", 100}}, {}},
      {"deleted rows of deliveries do not count", {{2301, "A", 100}}, {{2302, "A", -1}}, {{2302, "A", 100}, {2501, "A", 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The goods line is fully open in each case, so the conversion succeeds even when no deposit
    // is left; money used up does not stop a delivery.
    ISuperObject a = Order(201, OrderLine("L1", 10, 500));
    for (const Entry& e : c.order)
      a.O("SRFE").Add(ISuperObject::Parse(R"({"fne_ID":"OLD","fne_SbjCode":)" + std::to_string(e.code) +
                                          R"(,"fne_FnAccID":")" + e.acc + R"(","fne_Money":)" +
                                          TFun::FloatToStrB(e.money) + R"(,"fne_Auditing":1,"State":1})"));
    for (const Entry& e : c.used)
      a.O("PurF").Add(ISuperObject::Parse(R"({"fne_SbjCode":)" + std::to_string(e.code) + R"(,"fne_FnAccID":")" +
                                          e.acc + R"(","fne_Money":)" + TFun::FloatToStrB(e.money < 0 ? 999 : e.money) +
                                          R"(,"State":)" + (e.money < 0 ? "0" : "1") + "}"));
    ASSERT_TRUE(OrderToInv(a));
    ISuperObject got = a.O("SRFE");
    // The count has to match before the loop, which reads the entries by position.
    ASSERT_EQ(got.Length(), c.expect.size());
    std::set<std::string> ids;
    for (size_t i = 0; i < c.expect.size(); ++i) {
      ISuperObject e = got.At(i);
      EXPECT_EQ(e.I("fne_SbjCode"), c.expect[i].code) << i;
      EXPECT_EQ(e.S("fne_FnAccID"), c.expect[i].acc) << i;
      EXPECT_DOUBLE_EQ(e.D("fne_Money"), c.expect[i].money) << i;
      EXPECT_EQ(e.I("fne_Auditing"), 0);
      // Entries must hang on the fund header made by the same conversion, not on the order's
      // ORDERFUND.
      EXPECT_EQ(e.S("fne_FNID"), a.O("SRF").S("fn_ID"));
      // Collecting the ids in a set exposes duplicates: two entries sharing an id would leave the
      // set smaller than the expected count.
      ids.insert(e.S("fne_ID"));
    }
    EXPECT_EQ(ids.size(), c.expect.size()) << "every entry is new";
    EXPECT_EQ(ids.count("OLD"), 0u);
  }
}

TEST_F(InvDocTest, OrderReadAndConvertedThroughTheReadRoute) {
  using namespace stockfx;
  RegisterStockRoutes();
  AddMasterRows();
  auto header = [](const std::string& id, int type, const std::string& pur) {
    Put(diSR, R"({"sr_ID":")" + id + R"(","sr_TypeID":)" + std::to_string(type) + R"(,"sr_Code":"C)" +
                  std::to_string(type) + R"(","sr_Date":"2026-01-02","sr_CustID":")" + kCust +
                  R"(","sr_DepotID":")" + kDepotA + R"(","sr_PurID":")" + pur + R"(","State":1})");
  };
  // Amounts are always five times the quantity, and base and document quantities are equal, so an
  // open quantity of 6 must come back worth 30.
  auto line = [](const std::string& id, const std::string& sr, int type, const std::string& pur, double num,
                 int audited) {
    Put(diSRE, R"({"sre_ID":")" + id + R"(","sre_SRID":")" + sr + R"(","sre_TypeID":)" + std::to_string(type) +
                   R"(,"sre_CmID":")" + kCm1 + R"(","sre_DepotID":")" + kDepotA + R"(","sre_PurEID":")" + pur +
                   R"(","sre_Unit":"个","sre_Num":)" + std::to_string(num) + R"(,"sre_Amount":)" +
                   std::to_string(num * 5) + R"(,"sre_BNum":)" + std::to_string(num) + R"(,"sre_BAmount":)" +
                   std::to_string(num * 5) + R"(,"sre_Auditing":)" + std::to_string(audited) +
                   R"(,"sre_Time":1767312000000,"State":1})");
  };
  const std::string order = Id('9', 7), sale = Id('9', 8), draft = Id('9', 9);
  const std::string orderLine = Id('E', 7);
  header(order, 201, "");
  line(orderLine, order, 201, "", 10, 1);
  header(sale, 202, order);
  line(Id('E', 8), sale, 202, orderLine, 4, 1);
  // The draft has the same quantity and order line as the sale and differs in being unaudited. If
  // it counted, 10-4-4 would leave 2 instead of 6.
  header(draft, 202, order);
  line(Id('E', 9), draft, 202, orderLine, 4, 0);

  TInvRW rw(nullptr, nullptr, nullptr, false);
  // One call both reads the stored order with its deliveries and converts it, so the result is
  // already the proposed document and not the order.
  ISuperObject doc = rw.ReadPurData(order);
  ASSERT_FALSE(doc.IsNil());
  ASSERT_EQ(doc.O("SRE").Length(), 1u);
  ISuperObject l = doc.O("SRE").At(0);
  EXPECT_DOUBLE_EQ(l.D("sre_Num"), 6) << "the unaudited sale of 4 does not reduce the order";
  EXPECT_DOUBLE_EQ(l.D("sre_Amount"), 30);
  EXPECT_EQ(l.S("sre_PurEID"), orderLine);
  EXPECT_FALSE(l.Has("sre_Time"));
  EXPECT_EQ(doc.O("SR").S("sr_PurID"), order);

  // loaded into an editor it is a new document with a new fund header
  TDoc d(202);
  TInvRW editor(&d.sr, &d.sre, &d.pay, true);
  ASSERT_TRUE(editor.ReadDataBase(doc));
  EXPECT_EQ(d.sr->OldDate(), "");
  EXPECT_FALSE(d.sr->IsEdit());
  EXPECT_EQ(d.sre->Count(), 1);

  // nothing left: the sale covers all
  line(Id('E', 6), sale, 202, orderLine, 6, 1);
  // The audited deliveries now add up to 4+6=10, the whole order, and the answer is nil rather
  // than a document without lines. Callers have to check for that before using it.
  EXPECT_TRUE(rw.ReadPurData(order).IsNil());
}

// The trailing underscore keeps the fixture's name apart from the ToInvEdit object that the test
// calls.
class ToInvEdit_ : public fx::MasterFixture {};

TEST_F(ToInvEdit_, ProposalRowsBecomeAPurchaseOrderValuedAtTheirQuantity) {
  // The four rows cover a negative quantity, an unselected row, an unknown commodity and a plain
  // one. The sign is dropped, so NumSumT -5 is ordered as 5.
  ISuperObject in = ISuperObject::Parse(R"({"DepotID":")" + fx::D2 + R"(","DepotNM":"分仓","Data":[
      {"Sel":true,"c_ID":")" + fx::CUP + R"(","NumSumT":-5},
      {"Sel":false,"c_ID":")" + fx::PEN + R"(","NumSumT":3},
      {"Sel":true,"c_ID":"C0000000000000000000000000000BAD","NumSumT":3},
      {"Sel":true,"c_ID":")" + fx::PEN + R"(","NumSumT":2}]})");
  ISuperObject doc = ToInvEdit.GetInvData(in, 101);
  // Comparing the joined member names pins the exact set of top-level parts; a part added or lost
  // fails here.
  std::string keys;
  for (const auto& [k, v] : doc.Members()) keys += k + ",";
  EXPECT_EQ(keys, "SR,SRE,SRF,SRFE,SRG,TypeID,");
  EXPECT_EQ(doc.I("TypeID"), 101);
  EXPECT_EQ(doc.O("SR").I("sr_TypeID"), 101);
  EXPECT_EQ(doc.O("SR").S("sr_DepotID"), fx::D2);
  EXPECT_EQ(doc.O("SR").S("sr_DepotNM"), "分仓");
  // The call also leaves the chosen depot on the shared ToInvEdit object, so it changes state
  // beyond the returned document.
  EXPECT_EQ(ToInvEdit.qDepotID, fx::D2);
  EXPECT_EQ(doc.O("SRF").AsJSon() + doc.O("SRFE").AsJSon(), "[][]");
  ASSERT_EQ(doc.O("SRG").Length(), 1u);
  EXPECT_EQ(doc.O("SRG").At(0).S("srg_GuyID"), logon.UID);

  ISuperObject lines = doc.O("SRE");
  ASSERT_EQ(lines.Length(), 2u) << "unselected rows and unknown commodities give no line";
  ISuperObject cup = lines.At(0);
  EXPECT_EQ(cup.S("sre_CmID"), fx::CUP);
  EXPECT_EQ(cup.I("sre_TypeID"), 101);
  EXPECT_EQ(cup.S("sre_Unit"), "箱");
  EXPECT_DOUBLE_EQ(cup.D("sre_Num"), 5);
  // The price is per 箱: 1.4 x 144 = 201.6, and five of them make 1008.
  EXPECT_DOUBLE_EQ(cup.D("sre_Price"), 1.4 * 144);
  EXPECT_DOUBLE_EQ(cup.D("sre_Amount"), 5 * 1.4 * 144) << "worth five cases, not one";
  EXPECT_EQ(cup.S("sre_DepotID"), fx::D2);
  EXPECT_EQ(cup.S("sre_Depot"), "分仓");

  // without a depot: the default depot
  TDepots depots;
  // The global points to a local object here, so it is reset right after the call; left set, it
  // would dangle once the test ends.
  Depots = &depots;
  ISuperObject doc2 = ToInvEdit.GetInvData(ISuperObject::Parse(R"({"Data":[]})"), 101);
  Depots = nullptr;
  EXPECT_EQ(doc2.O("SR").S("sr_DepotID"), fx::D1);
  EXPECT_EQ(doc2.O("SR").S("sr_DepotNM"), "主仓");
  // An empty proposal still gives a document with its header and depot, just without lines.
  EXPECT_EQ(doc2.O("SRE").Length(), 0u);
}
