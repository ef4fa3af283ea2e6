// The save road end to end: a sequence of everyday documents on a fresh
// database checked after every step against figures recomputed from the base
// rows; a sale's save-and-audit failing at every single write; a reader that
// runs beside the saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SaveFixture.h"
#include "core/uBaseDB.h"
#include "core/uRouteRegistry.h"
#include "stock/uOrderToInv.h"
#include "StockOracle.h"
#include "support/FundsOracle.h"
#include "support/TableDump.h"

using namespace savefx;

namespace {

class SaveFlow : public SaveFixture {
 protected:
  void Check(const char* step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(StockDiff(), "") << step;
  }
  static double Stock(const std::string& cm, const std::string& depot) {
    return SQLiteDB->GetValueD("SELECT i_Num - i_Missing AS N FROM i_inv WHERE i_CmID = x'" + cm + "' AND i_DepotID = x'" +
                                   depot + "'",
                               "N");
  }
  static int64_t StateOf(const std::string& id, const char* col = "State") {
    return SQLiteDB->GetValueI("SELECT " + std::string(col) + " AS V FROM m_stockrecord WHERE sr_ID = x'" + id + "'",
                               "V");
  }
  void Save(const ISuperObject& req, const char* step) {
    ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
    Check(step);
  }
};

}  // namespace

TEST_F(SaveFlow, EverydayDocumentsKeepStockLinksResidualsBalancesAndOrdersRight) {
  const std::string p1 = Id('1', 1), p2 = Id('1', 2), s1 = Id('2', 1), s2 = Id('2', 2), tr = Id('3', 1),
                    rt = Id('2', 3), so = Id('4', 1), po = Id('4', 2), s3 = Id('2', 4), p3 = Id('1', 3);
  Save(Doc(102, p1, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}, {Id('E', 2), kCm2, 5, 20}}, {{1301, 30}, {1101, 5}}),
       "purchase");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 10);
  EXPECT_EQ(StateOf(p1, "sr_Auditing"), 1);

  Save(Doc(202, s1, Day(0), kCust, {{Id('E', 3), kCm1, 4, 48}}, {{2301, 20}}), "sale");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 6);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT AR FROM (SELECT cn_FcAR AS AR FROM c_customer WHERE cn_ID = x'" + kCust +
                                      "')",
                                  "AR"),
              28, 1e-6);

  Save(Doc(102, p2, Day(-3), kSupp, {{Id('E', 4), kCm1, 6, 24}}), "back-dated purchase");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 12);
  // the earlier purchase now comes first: the sale's issue is costed at the
  // moving average of both purchases, (24 + 50) / 16 a piece
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT SUM(ive_Amount) AS A FROM i_invacce WHERE State = 1 AND ive_OutID = x'" +
                                      Id('E', 3) + "'",
                                  "A"),
              18.5, 1e-6);

  Save(Doc(298, tr, Day(0), "", {{Id('E', 5), kCm1, 3, 0}}), "transfer");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 9);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 3);

  ISuperObject ret = Doc(223, rt, Day(0), kCust, {{Id('E', 6), kCm1, 1, 12}});
  ret.O("SR").SetS("sr_BackID", s1);
  Save(ret, "return");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 10);

  Save(Doc(202, s2, Day(0), kCust, {{Id('E', 7), kCm2, 2, 20}}, {{2301, 5}}), "sale to void");
  EXPECT_DOUBLE_EQ(Stock(kCm2, kDepotA), 3);
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + s2 + R"(","State":2})")));
  Check("void");
  EXPECT_DOUBLE_EQ(Stock(kCm2, kDepotA), 5);

  Save(Doc(201, so, Day(0), kCust, {{Id('E', 8), kCm2, 3, 30}}), "sale order");
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT i_SellNum FROM i_inv WHERE i_CmID = x'" + kCm2 + "' AND i_DepotID = x'" +
                                           kDepotA + "'",
                                       "i_SellNum"),
                   3);
  ASSERT_TRUE(Ok(Run("ExClose", R"({"sr_ID":")" + so + R"("})")));
  Check("close order");
  EXPECT_EQ(StateOf(so), 3);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT i_SellNum FROM i_inv WHERE i_CmID = x'" + kCm2 + "' AND i_DepotID = x'" +
                                           kDepotA + "'",
                                       "i_SellNum"),
                   0);

  // a purchase order with money paid on it, delivered in part through the conversion
  Save(Doc(101, po, Day(0), kSupp, {{Id('E', 9), kCm1, 10, 50}}, {{1301, 20}}), "purchase order");
  ISuperObject prepared = DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + po + R"("})"));
  ASSERT_TRUE(OrderToInv(prepared));
  EXPECT_EQ(prepared.O("SR").I("sr_TypeID"), 102);
  ISuperObject line = prepared.A("SRE").At(0);
  line.SetD("sre_Num", 6);
  line.SetD("sre_BNum", 6);
  line.SetD("sre_Amount", 30);
  line.SetD("sre_BAmount", 30);
  prepared.O("SR").SetD("sr_SumMoney", 30);
  Save(prepared, "delivery from the order");
  const std::string delivery = SQLiteDB->GetValue("SELECT HEX(sr_ID) FROM m_stockrecord WHERE sr_PurID = x'" + po + "'");
  ASSERT_EQ(delivery.size(), 32u);
  EXPECT_GT(SQLiteDB->GetValueI("SELECT sre_Time FROM m_stockrecorde WHERE sre_SRID = x'" + delivery + "'", "sre_Time"),
            SQLiteDB->GetValueI("SELECT sre_Time FROM m_stockrecorde WHERE sre_ID = x'" + Id('E', 9) + "'", "sre_Time"));
  EXPECT_EQ(StateOf(po, "sr_IsEnd"), 1);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 16);

  // audit by hand: two documents saved, then audited together
  AuditByHand(true);
  Save(Doc(202, s3, Day(0), kCust, {{Id('E', 10), kCm1, 1, 15}}), "sale not audited");
  Save(Doc(102, p3, Day(0), kSupp, {{Id('E', 11), kCm2, 2, 8}}), "purchase not audited");
  EXPECT_EQ(StateOf(s3, "sr_Auditing"), 0);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 16);
  ISuperObject bat = Run("ExBatAudit", R"([{"ID":")" + s3 + R"("},{"ID":")" + p3 + R"("}])");
  ASSERT_TRUE(Ok(bat)) << bat.AsJSon();
  Check("batch audit");
  EXPECT_EQ(StateOf(s3, "sr_Auditing"), 1);
  EXPECT_EQ(StateOf(p3, "sr_Auditing"), 1);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 15);
  EXPECT_DOUBLE_EQ(Stock(kCm2, kDepotA), 7);
}

TEST_F(SaveFlow, ASaleFailingAtAnyWriteLeavesTheDatabaseAsItWas) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}, {Id('E', 2), kCm2, 5, 20}},
                                   {{1301, 30}}))));
  const ISuperObject sale = Doc(202, Id('2', 1), Day(0), kCust, {{Id('E', 3), kCm1, 4, 48}, {Id('E', 4), kCm2, 1, 9}},
                                {{2301, 20}, {2101, 2}});
  const std::string before = DumpTables();

  // how many writes a successful save-and-audit makes, on a copy of the file
  int64_t writes = 0;
  {
    TTestDB probe;
    TTestLogon probeLogon;
    AddMasterRows();
    Put(diFnAcc, R"({"fa_ID":")" + kAcc + R"(","fa_Name":"现金","fa_Code":"01"})");
    ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 1), Day(0), kSupp,
                                     {{Id('E', 1), kCm1, 10, 50}, {Id('E', 2), kCm2, 5, 20}}, {{1301, 30}}))));
    const int64_t start = TSQLiteDB::WriteCount();
    ASSERT_TRUE(Ok(Run("ExSave", sale.Clone())));
    writes = TSQLiteDB::WriteCount() - start;
  }
  ASSERT_GT(writes, 10);

  for (int k = 1; k <= writes; ++k) {
    TSQLiteDB::SetWriteFault(k);
    ISuperObject ans = Run("ExSave", sale.Clone());
    TSQLiteDB::SetWriteFault(0);
    EXPECT_FALSE(Ok(ans)) << "write " << k;
    EXPECT_FALSE(ans.S("ResultMess").empty()) << "write " << k;
    ASSERT_EQ(DumpTables(), before) << "write " << k << " of " << writes;
  }
  // the same request then goes through, and so do audit and un-audit failing anywhere
  ISuperObject ok = Run("ExSave", sale.Clone());
  ASSERT_TRUE(Ok(ok)) << ok.AsJSon();
  Check("after the faults");
  const std::string saved = DumpTables();
  AuditByHand(true);  // un-audit is for books that audit by hand
  for (int k = 1; k <= 5; ++k) {
    TSQLiteDB::SetWriteFault(k);
    ISuperObject ans = Run("ExUnAudit", R"({"sr_ID":")" + Id('2', 1) + R"("})");
    TSQLiteDB::SetWriteFault(0);
    EXPECT_FALSE(ans.B("Result"));
    EXPECT_EQ(ans.S("ResultMess"), "写入失败（测试注入）");  // the failure as it was raised
    ASSERT_EQ(DumpTables(), saved) << "un-audit write " << k;
  }
}

TEST_F(SaveFlow, AReaderBesideTheSavesNeverSeesHalfADocument) {
  ASSERT_TRUE(Ok(Run("ExSave", Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 1000, 5000},
                                                                      {Id('E', 2), kCm2, 1000, 4000}}))));
  constexpr int kDocs = 12;
  std::vector<std::string> ids;
  for (int i = 0; i < kDocs; ++i) ids.push_back(Id('2', 100 + i));
  std::atomic<bool> done{false};
  std::atomic<int> seenWhole{0};
  std::vector<std::string> torn;
  std::thread reader([&] {
    std::unique_ptr<TBaseDB> route = RouteRegistry().Create("TInvDBRead");
    while (!done.load()) {
      for (const std::string& id : ids) {
        // one statement, one snapshot of the file
        ISuperObject c = SQLiteDB->GetRow(
            "SELECT (SELECT COUNT(*) FROM m_stockrecord WHERE sr_ID = x'" + id + "') AS H, "
            "(SELECT COUNT(*) FROM m_stockrecorde WHERE sre_SRID = x'" + id + "') AS L, "
            "(SELECT COUNT(*) FROM f_financee WHERE fne_SRID = x'" + id + "') AS E, "
            "(SELECT COUNT(*) FROM f_customer WHERE fc_ID = x'" + id + "') AS C, "
            "(SELECT COUNT(*) FROM m_stockrecorde WHERE sre_SRID = x'" + id + "' AND sre_Auditing = 1) AS A");
        const bool none = c.I("H") == 0 && c.I("L") == 0 && c.I("E") == 0 && c.I("C") == 0;
        const bool whole = c.I("H") == 1 && c.I("L") == 5 && c.I("E") == 1 && c.I("C") == 1 && c.I("A") == 5;
        if (!none && !whole) torn.push_back(id + " " + c.AsJSon());
        // the read route answers a stored document with all its lines
        ISuperObject a = route->ExecFun("ExReadRow", ISuperObject::Parse(R"({"ID":")" + id + R"("})"), ISuperObject());
        if (a.O("SR").Count() > 0 && a.A("SRE").Length() != 5) torn.push_back(id + " read " + a.AsJSon());
        if (whole) ++seenWhole;
      }
    }
  });
  for (const std::string& id : ids) {
    std::vector<TLine> lines;
    for (int l = 0; l < 5; ++l) lines.push_back({"", l % 2 ? kCm2 : kCm1, 1.0 + l, 10.0 + l});
    ISuperObject ans = Run("ExSave", Doc(202, id, Day(0), kCust, lines, {{2301, 3}}));
    EXPECT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  done = true;
  reader.join();
  EXPECT_TRUE(torn.empty()) << torn.front();
  EXPECT_GT(seenWhole.load(), 0);
}

// An audited document saved again with its lines moved (another depot,
// another commodity) takes its stock out of where it was and puts it where it
// is now: the old keys are costed and counted again without it.
TEST_F(SaveFlow, ResavingAnAuditedDocumentMovesItsStockOutOfTheOldDepotAndCommodity) {
  const std::string p1 = Id('1', 1), p2 = Id('1', 2), s1 = Id('2', 1);
  Save(Doc(102, p1, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "purchase in A");
  Save(Doc(102, p2, Day(0), kSupp, {{Id('E', 2), kCm1, 5, 30}, {Id('E', 3), kCm2, 5, 20}}, {}, ""), "purchase in A");
  Save(Doc(202, s1, Day(0), kCust, {{Id('E', 4), kCm1, 4, 48}}), "sale from A");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 11);

  TLine moved{Id('E', 4), kCm1, 4, 48};
  moved.Depot = kDepotB;
  Save(Doc(202, s1, Day(0), kCust, {moved}, {}, Day(0)), "sale moved to B");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 15);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), -4);
  EXPECT_DOUBLE_EQ(SQLiteDB->GetValueD("SELECT IFNULL(SUM(ive_Num), 0) AS N FROM i_invacce WHERE State = 1", "N"), 0);

  TLine other{Id('E', 4), kCm2, 3, 36};
  Save(Doc(202, s1, Day(0), kCust, {other}, {}, Day(0)), "sale changed to another commodity in A");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 0);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 15);
  EXPECT_DOUBLE_EQ(Stock(kCm2, kDepotA), 2);
}

// ---- voids, restores, partner changes and conversions after a void ----------

namespace {

class SaveFlowMore : public SaveFlow {
 protected:
  // An order read with what was made from it and converted, as the editor does;
  // empty when the conversion answers nothing.
  static ISuperObject Convert(const std::string& order) {
    ISuperObject prepared = DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + order + R"("})"));
    return OrderToInv(prepared) ? prepared : ISuperObject();
  }
  // The first line of a prepared delivery cut down to zNum pieces at zPrice.
  static void Deliver(ISuperObject& prepared, double zNum, double zPrice) {
    ISuperObject line = prepared.A("SRE").At(0);
    line.SetD("sre_Num", zNum);
    line.SetD("sre_BNum", zNum);
    line.SetD("sre_Amount", zNum * zPrice);
    line.SetD("sre_BAmount", zNum * zPrice);
    prepared.O("SR").SetD("sr_SumMoney", zNum * zPrice);
  }
  static std::string DeliveryOf(const std::string& order) {
    return SQLiteDB->GetValue("SELECT HEX(sr_ID) FROM m_stockrecord WHERE sr_PurID = x'" + order + "' AND State > 0");
  }
  // Σ money of the prepared document's entries of one subject.
  static double EntrySum(const ISuperObject& prepared, int64_t sbj) {
    double sum = 0;
    for (const ISuperObject& e : TJons::Arr(prepared.A("SRFE")))
      if (e.I("fne_SbjCode") == sbj) sum += e.D("fne_Money");
    return sum;
  }
  static double OpenSale(const std::string& cm) {
    return SQLiteDB->GetValueD("SELECT i_SellNum AS V FROM i_inv WHERE i_CmID = x'" + cm + "' AND i_DepotID = x'" +
                                   kDepotA + "'",
                               "V");
  }
  void SetState(const std::string& id, int state, const char* step) {
    ISuperObject ans = Run("ExState", R"({"sr_ID":")" + id + R"(","State":)" + std::to_string(state) + "}");
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
    Check(step);
  }
};

}  // namespace

// A delivery made from a sale order takes the deposit paid on the order; voided,
// it gives the deposit back to the order, and a new conversion carries it
// again; restored, it takes it once more.
TEST_F(SaveFlowMore, AVoidedDeliveryGivesTheOrdersDepositBack) {
  const std::string so = Id('4', 1);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 20, 100}}), "stock");
  Save(Doc(201, so, Day(0), kCust, {{Id('E', 2), kCm1, 10, 100}}, {{2301, 30}}), "sale order paid 30");
  const double orderBefore = Residual(so);
  const double arBefore = Receivable(kCust);

  // what the order shows at one step: the partner's balance, what is open of
  // it, whether the delivery's deposit counts, and what a new conversion carries
  auto expect = [&](const char* step, double owed, double open, bool taken) {
    SCOPED_TRACE(step);
    EXPECT_NEAR(Receivable(kCust), arBefore + owed, 1e-9);
    EXPECT_NEAR(OpenSale(kCm1), open, 1e-9);
    EXPECT_EQ(StateOf(so, "sr_IsEnd"), open < 10 ? 1 : 0);
    EXPECT_EQ(Count(diFnE, "fne_SRID = " + TSqlMerge::X(so) + " AND fne_SbjCode = 2501 AND State = 1"), taken ? 1 : 0);
    ISuperObject next = Convert(so);
    ASSERT_TRUE(next.IsObject());
    EXPECT_NEAR(next.A("SRE").At(0).D("sre_BNum"), open, 1e-9);
    EXPECT_NEAR(EntrySum(next, 2302), taken ? 0 : 30, 1e-9);
    EXPECT_NEAR(EntrySum(next, 2501), taken ? 0 : 30, 1e-9);
  };
  expect("order", 0, 10, false);

  ISuperObject prepared = Convert(so);
  Deliver(prepared, 4, 10);
  Save(prepared, "delivery of 4 taking the deposit");
  const std::string delivery = DeliveryOf(so);
  ASSERT_EQ(delivery.size(), 32u);
  const double orderDelivered = Residual(so);
  // the sale of 40 less the deposit of 30 is owed
  expect("delivered", 10, 6, true);

  SetState(delivery, istLock, "delivery voided");
  EXPECT_NEAR(Residual(so), orderBefore, 1e-9);
  expect("voided", 0, 10, false);

  SetState(delivery, istValid, "delivery restored");
  EXPECT_NEAR(Residual(so), orderDelivered, 1e-9);
  EXPECT_EQ(StateOf(delivery, "sr_Auditing"), 1);
  expect("restored", 10, 6, true);
}

// Without audit by hand every valid document is posted: a voided document
// restored, also one saved unaudited before the book stopped auditing by hand,
// and an order closed and reopened, are posted again.
TEST_F(SaveFlowMore, RestoredDocumentsArePostedAgainWithoutAuditByHand) {
  struct TCase {
    const char* name;
    int type;
    int away;          // the state the document is taken to
    bool postedAway;   // still posted in that state (a closed order)
    bool savedByHand;  // saved unaudited while the book audited by hand
  };
  const TCase cases[] = {
      {"sale voided and restored", 202, istLock, false, false},
      {"sale saved unaudited, then voided and restored", 202, istLock, false, true},
      {"sale order closed and reopened", 201, istClose, true, false},
      {"sale order voided and restored", 201, istLock, false, false},
  };
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 20, 100}}), "stock");
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = Id('2', ++n);
    AuditByHand(c.savedByHand);
    Save(Doc(c.type, id, Day(0), kCust, {{Id('F', n), kCm1, 5, 60}}, {{2301, 10}}), c.name);
    AuditByHand(false);
    SetState(id, c.away, c.name);
    EXPECT_EQ(StateOf(id, "sr_Auditing"), c.postedAway ? 1 : 0);
    // nothing of it counts while it is away: no issue, nothing open, nothing owed
    EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 20);
    EXPECT_NEAR(OpenSale(kCm1), 0, 1e-9);
    EXPECT_NEAR(Receivable(kCust), 0, 1e-9);
    SetState(id, istValid, c.name);
    EXPECT_EQ(StateOf(id, "sr_Auditing"), 1);
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT sre_Auditing FROM m_stockrecorde WHERE sre_ID = x'" + Id('F', n) + "'",
                                  "sre_Auditing"),
              1);
    EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), c.type == 202 ? 15 : 20);
    EXPECT_NEAR(OpenSale(kCm1), c.type == 201 ? 5 : 0, 1e-9);
    EXPECT_NEAR(Receivable(kCust), c.type == 202 ? 50 : 0, 1e-9);
    // the document leaves the books again before the next case
    SetState(id, istLock, c.name);
  }
}

// A stored, audited document saved again with another partner moves its open
// item and its amount to the new partner; the former partner's balance is
// counted again without it.
TEST_F(SaveFlowMore, APartnerChangedOnAStoredDocumentMovesItsOpenItem) {
  const std::string kCust2 = Id('A', 3), kSupp2 = Id('A', 4), kWalkIn = Id('A', 5);
  Put(diCust, R"({"cn_ID":")" + kCust2 + R"(","cn_Name":"王五","cn_CoName":"","cn_IsCust":1})");
  Put(diCust, R"({"cn_ID":")" + kSupp2 + R"(","cn_Name":"赵六","cn_CoName":"","cn_IsSupp":1})");
  Put(diCust, R"({"cn_ID":")" + kWalkIn + R"(","cn_Name":"零售客户","cn_CoName":"","cn_IsCust":1,"cn_System":1})");
  struct TCase {
    const char* name;
    int type;
    std::string from, to;
    int paidSbj;
    bool receivable;
    bool byHand;  // saved unaudited in a book that audits by hand
  };
  const TCase cases[] = {
      {"sale", 202, kCust, kCust2, 2301, true, false},
      {"purchase", 102, kSupp, kSupp2, 1301, false, false},
      {"sale to the walk-in partner", 202, kCust, kWalkIn, 2301, true, false},
      {"unaudited sale", 202, kCust2, kCust, 2301, true, true},
  };
  Save(Doc(102, Id('1', 9), Day(-1), kSupp2, {{Id('E', 90), kCm1, 50, 100}}), "stock");
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    AuditByHand(c.byHand);
    auto balance = [&](const std::string& cust) { return c.receivable ? Receivable(cust) : Payable(cust); };
    const std::string id = Id('5', ++n);
    const double fromBefore = balance(c.from), toBefore = balance(c.to);
    const double owed = c.byHand ? 0 : 50;  // 80 less 30 paid, once posted
    ISuperObject doc = Doc(c.type, id, Day(0), c.from, {{Id('B', n), kCm1, 4, 80}}, {{c.paidSbj, 30, kAcc, Id('9', n)}});
    Save(doc, c.name);
    EXPECT_NEAR(balance(c.from), fromBefore + owed, 1e-9);
    // saved again as the editor sends it: the same ids, another partner
    ISuperObject moved =
        Doc(c.type, id, Day(0), c.to, {{Id('B', n), kCm1, 4, 80}}, {{c.paidSbj, 30, kAcc, Id('9', n)}}, Day(0));
    moved.O("SRF").SetS("fn_ID", SQLiteDB->GetValue("SELECT HEX(fn_ID) FROM f_finance WHERE fn_SRID = x'" + id + "'"));
    Save(moved, c.name);
    EXPECT_NEAR(balance(c.from), fromBefore, 1e-9);
    EXPECT_NEAR(balance(c.to), c.to == kWalkIn ? 0 : toBefore + owed, 1e-9);
    if (c.to != kWalkIn)
      EXPECT_EQ(SQLiteDB->GetValue("SELECT HEX(fc_CustID) FROM f_customer WHERE fc_ID = x'" + id + "' AND State > 0"),
                c.to);
    else
      EXPECT_EQ(Count(diFnC, "fc_ID = " + TSqlMerge::X(id) + " AND State > 0"), 0);
    EXPECT_EQ(SQLiteDB->GetValue("SELECT HEX(fn_CustID) FROM f_finance WHERE fn_SRID = x'" + id + "'"), c.to);
    EXPECT_EQ(Count(diFn, "fn_SRID = " + TSqlMerge::X(id)), 1);
    EXPECT_EQ(StateOf(id, "sr_Auditing"), c.byHand ? 0 : 1);
    if (c.byHand) {
      ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + id + R"("})")));
      Check("audited after the change");
      EXPECT_NEAR(balance(c.from), fromBefore, 1e-9);
      EXPECT_NEAR(balance(c.to), toBefore + 50, 1e-9);
    }
  }
}

// A delivery voided or deleted no longer counts as delivered: the order
// converts again with all of it open, and the order's states agree.
TEST_F(SaveFlowMore, AnOrderConvertsAgainInFullAfterItsDeliveryIsVoidedOrDeleted) {
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 50, 250}}), "stock");
  int n = 0;
  for (const int away : {istLock, istDel}) {
    SCOPED_TRACE(away);
    const std::string so = Id('4', ++n), orderLine = Id('E', 10 + n);
    Save(Doc(201, so, Day(0), kCust, {{orderLine, kCm1, 10, 100}}), "sale order of 10");
    ISuperObject prepared = Convert(so);
    ASSERT_TRUE(prepared.IsObject());
    Deliver(prepared, 4, 10);
    Save(prepared, "delivery of 4");
    const std::string delivery = DeliveryOf(so);
    ASSERT_EQ(delivery.size(), 32u);
    EXPECT_NEAR(OpenSale(kCm1), 6, 1e-9);
    EXPECT_EQ(StateOf(so, "sr_IsEnd"), 1);
    ISuperObject rest = Convert(so);
    ASSERT_TRUE(rest.IsObject());
    EXPECT_NEAR(rest.A("SRE").At(0).D("sre_BNum"), 6, 1e-9);

    SetState(delivery, away, "delivery taken away");
    EXPECT_NEAR(OpenSale(kCm1), 10, 1e-9);
    EXPECT_EQ(StateOf(so, "sr_IsEnd"), 0);
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT sre_IsEnd FROM m_stockrecorde WHERE sre_ID = x'" + orderLine + "'",
                                  "sre_IsEnd"),
              0);
    ISuperObject again = Convert(so);
    ASSERT_TRUE(again.IsObject());
    ASSERT_EQ(again.A("SRE").Length(), 1u);
    EXPECT_NEAR(again.A("SRE").At(0).D("sre_BNum"), 10, 1e-9);
    EXPECT_NEAR(again.A("SRE").At(0).D("sre_BAmount"), 100, 1e-9);
    // the order leaves the books before the next round
    SetState(so, istLock, "order voided");
  }
}

// A deleted document stays deleted: bringing it back would give a header
// with its amount owed but without the lines and payments deleted with it.
TEST_F(SaveFlow, ADeletedDocumentIsNotRestored) {
  const std::string p = Id('1', 1), s = Id('2', 1);
  Save(Doc(102, p, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "purchase");
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 4, 48}}, {{2301, 20}}), "sale");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + s + R"(","State":0})")));
  Check("deleted");
  const std::string before = DumpTables();
  ISuperObject ans = Run("ExState", R"({"sr_ID":")" + s + R"(","State":1})");
  EXPECT_FALSE(Ok(ans));
  EXPECT_NE(ans.S("ResultMess").find("单据已删除，不能恢复！"), std::string::npos) << ans.AsJSon();
  EXPECT_EQ(DumpTables(), before);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 10);
}

// A transfer at cost (299) on the shipped catalogue: its receiving line (199)
// is generated, takes the cost of what left the first depot, and passes it on
// to a sale from the second depot.
TEST_F(SaveFlow, ATransferAtCostCarriesTheIssuedCostToTheReceivingDepot) {
  const std::string p1 = Id('1', 1), p2 = Id('1', 2), tr = Id('3', 1), s1 = Id('2', 1);
  Save(Doc(102, p1, Day(-2), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "purchase at 5");
  Save(Doc(102, p2, Day(-1), kSupp, {{Id('E', 2), kCm1, 10, 70}}), "purchase at 7");
  Save(Doc(299, tr, Day(0), "", {{Id('E', 3), kCm1, 12, 0}}), "transfer at cost");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 8);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 12);
  const ISuperObject lines = Lines(tr);
  ASSERT_EQ(lines.Length(), 2u);
  EXPECT_EQ(lines.At(0).I("sre_TypeID"), 199);
  EXPECT_EQ(lines.At(0).S("Depot"), kDepotB);
  EXPECT_EQ(lines.At(1).I("sre_TypeID"), 299);
  auto costOf = [](const std::string& lineID, const char* side) {
    return SQLiteDB->GetValueD(std::string("SELECT IFNULL(SUM(ive_Amount), 0) AS A FROM i_invacce WHERE State = 1 AND ") +
                                   side + " = x'" + lineID + "'",
                               "A");
  };
  // what left depot A at the moving average of both purchases reaches depot B
  const std::string in = lines.At(0).S("ID"), out = lines.At(1).S("ID");
  EXPECT_NEAR(costOf(out, "ive_OutID"), 12 * 6.0, 1e-6);
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT sre_CostAmount FROM m_stockrecorde WHERE sre_ID = x'" + in + "'",
                                  "sre_CostAmount"),
              12 * 6.0, 1e-6);

  Save(Doc(202, s1, Day(0), kCust, {{Id('E', 4), kCm1, 3, 45, kDepotB}}), "sale from the receiving depot");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 9);
  EXPECT_NEAR(costOf(Id('E', 4), "ive_OutID"), 3 * 6.0, 1e-6);
  EXPECT_NEAR(costOf(in, "ive_InID"), 3 * 6.0, 1e-6);  // the sale took the goods that came in

  // withdrawn, the transfer gives the stock back and the sale finds nothing to cost in depot B
  AuditByHand(true);  // un-audit is for books that audit by hand
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + tr + R"("})")));
  Check("transfer un-audited");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 20);
  EXPECT_NEAR(costOf(in, "ive_InID"), 0, 1e-6);
}
