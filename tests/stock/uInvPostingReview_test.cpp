// Everyday shop sequences through the save route, each step checked against
// figures recomputed from the base rows (stock, links, balance rows, open
// items, partner balances, account movements) and against values worked out
// by hand: returns, lines of one commodity in several depots or twice in one
// depot, changed quantities of posted sales, re-dated documents, transfers
// whose receiving depot changes, payments settled later, discounts and
// expenses, serial-tracked goods and a book that audits by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StockOracle.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "stock/uOrderToInv.h"
#include "support/FundsOracle.h"

using namespace savefx;

namespace {

const std::string kDepotC = Id('D', 3);
const std::string kCmSerial = Id('C', 7);

class PostingReview : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Put(diDepot, R"({"dp_ID":")" + kDepotC + R"(","dp_Name":"三号仓"})");
    Put(diCmmdt, R"({"c_ID":")" + kCmSerial + R"(","c_Name":"手机","c_Spec":"","c_UnitBase":"台","c_IsMain":1,"c_FineID":2})");
  }

  void Check(const std::string& step) {
    TFundsOracle o(db.DB());
    EXPECT_EQ(TFundsOracle::Diff(o.Expected(), o.Stored()), "") << step;
    EXPECT_EQ(StockDiff(), "") << step;
    EXPECT_EQ(BalanceDiff(), "") << step;
  }
  void Save(const ISuperObject& req, const std::string& step) {
    ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
    Check(step);
  }
  // A receipt of a customer settling a document, as the settlement route
  // writes it (and audits it).
  static std::string Settle(const std::string& doc, double money, bool audit) {
    TTransaction tx;  // the route's one transaction
    TSaveDBFn fn;
    TPayDBCust fc;
    ISuperObject head = ISuperObject::Object();
    head.SetI("fn_TypeID", 601);
    head.SetI("fn_IsSR", 1);
    head.SetS("fn_CustID", kCust);
    head.SetS("fn_Date", Day(0));
    head.SetI("State", 1);
    ISuperObject entries = ISuperObject::Parse(R"([{"fne_SRID":")" + doc + R"(","fne_SbjCode":2303,"fne_Money":)" +
                                               TFun::FloatToStrB(money, 2) + R"(,"fne_FnAccID":")" + kAcc +
                                               R"(","State":1}])");
    const std::string id = fn.SaveFn(head);
    fn.SaveFnE(entries, id, 601);
    fc.FneToFc(id);
    if (audit) {
      fn.AuditFn(id, true);
      fc.AuditFc(id, SQLiteDB->GetRows(diFnE, "fne_FNID = " + TSqlMerge::X(id), "fne_ID,fne_SRID,fne_Auditing,State"),
                 true);
      fc.UpdateRP(kCust);
    }
    tx.Commit();
    return id;
  }
  // The stored fund header of a document, so that a re-save updates it.
  static void KeepFundPart(ISuperObject& req) {
    const std::string id = req.O("SR").S("sr_ID");
    req.O("SRF").SetS("fn_ID", SQLiteDB->GetValue("SELECT HEX(fn_ID) FROM f_finance WHERE fn_SRID = x'" + id +
                                                  "' AND fn_IsSR = 2"));
  }

  static double Bal(const char* col, const std::string& cm, const std::string& depot) {
    return SQLiteDB->GetValueD("SELECT " + std::string(col) + " AS V FROM i_inv WHERE i_CmID = x'" + cm +
                                   "' AND i_DepotID = x'" + depot + "'",
                               "V");
  }
  static double Stock(const std::string& cm, const std::string& depot) {
    return Bal("i_Num - i_Missing", cm, depot);
  }
  static double Value(const std::string& cm, const std::string& depot) { return Bal("i_Amount", cm, depot); }
  // What an issue line cost: the sum of its valid links.
  static double Issued(const std::string& line) {
    return SQLiteDB->GetValueD("SELECT IFNULL(SUM(ive_Amount), 0) AS A FROM i_invacce WHERE State = 1 AND "
                               "ive_OutID = x'" + line + "'",
                               "A");
  }
  // The money in the accounts: the valid movements in the direction of
  // their subjects.
  static double Cash() {
    return SQLiteDB->GetValueD("SELECT IFNULL(SUM(a.fac_Amount * s.sc_IO), 0) AS M FROM f_acc AS a INNER JOIN "
                               "s_sbjcode AS s ON s.sc_ID = a.fac_SbjCode WHERE a.State = 1",
                               "M");
  }
  static double CostOf(const std::string& line) {
    return SQLiteDB->GetValueD("SELECT sre_CostAmount AS V FROM m_stockrecorde WHERE sre_ID = x'" + line + "'", "V");
  }
};

}  // namespace

// A purchase return issues the goods at what they cost and lowers what is
// owed to the supplier; a sales return takes the goods back in and lowers
// what the customer owes, with or without the sale it returns.
TEST_F(PostingReview, ReturnsTakeStockValueAndWhatIsOwedBack) {
  const std::string p = Id('1', 1), pr = Id('1', 2), s = Id('2', 1), sr1 = Id('2', 2), sr2 = Id('2', 3);
  Save(Doc(102, p, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}, {{1301, 20}}), "purchase 10 at 5, 20 paid");
  EXPECT_NEAR(Payable(kSupp), 30, 1e-9);

  ISuperObject ret = Doc(123, pr, Day(0), kSupp, {{Id('E', 2), kCm1, 4, 20}});
  ret.O("SR").SetS("sr_BackID", p);
  Save(ret, "purchase return of 4");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 6);
  EXPECT_NEAR(Issued(Id('E', 2)), 20, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotA), 30, 1e-9);
  EXPECT_NEAR(Payable(kSupp), 10, 1e-9) << "the goods sent back are owed no more";

  Save(Doc(202, s, Day(0), kCust, {{Id('E', 3), kCm1, 3, 36}}), "sale of 3 at 12");
  EXPECT_NEAR(Receivable(kCust), 36, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotA), 15, 1e-9);

  ISuperObject back = Doc(223, sr1, Day(0), kCust, {{Id('E', 4), kCm1, 1, 12}});
  back.O("SR").SetS("sr_BackID", s);
  Save(back, "sales return of 1 with its sale");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 4);
  EXPECT_NEAR(Value(kCm1, kDepotA), 20, 1e-9);
  EXPECT_NEAR(Receivable(kCust), 24, 1e-9) << "the goods taken back are owed no more";

  Save(Doc(222, sr2, Day(0), kCust, {{Id('E', 5), kCm1, 1, 12}}, {{2301, 12}}), "sales return of 1, refunded");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 5);
  EXPECT_NEAR(Value(kCm1, kDepotA), 25, 1e-9);
  EXPECT_NEAR(Receivable(kCust), 24, 1e-9);
}

// Lines of one commodity in two depots, and twice in one depot, in one
// purchase and one sale; the posted sale's quantities changed down and up,
// and beyond the stock.
TEST_F(PostingReview, OneCommodityInTwoDepotsAndTwiceInOneDepot) {
  const std::string p = Id('1', 1), s = Id('2', 1);
  TLine pa1{Id('E', 1), kCm1, 10, 50}, pb{Id('E', 2), kCm1, 10, 70}, pa2{Id('E', 3), kCm1, 10, 60};
  pb.Depot = kDepotB;
  Save(Doc(102, p, Day(0), kSupp, {pa1, pb, pa2}), "purchase into A twice and into B");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 20);
  EXPECT_NEAR(Value(kCm1, kDepotA), 110, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotB), 70, 1e-9);

  struct TStep {
    const char* name;
    double first, third;  // the two sale lines of A
    double stockA, valueA;
  };
  // the moving average of A is 5.5 a piece
  const TStep steps[] = {
      {"sale of 4 and 6 from A", 4, 6, 10, 55},
      {"first line down to 1, second up to 9", 1, 9, 10, 55},
      {"second line up to 19", 1, 19, 0, 0},
      {"second line up to 25, beyond the stock", 1, 25, -6, 104.5},
      {"back to 2 and 3", 2, 3, 15, 82.5},
  };
  bool stored = false;
  for (const TStep& st : steps) {
    SCOPED_TRACE(st.name);
    TLine sa1{Id('F', 1), kCm1, st.first, st.first * 10}, sb{Id('F', 2), kCm1, 3, 30},
        sa2{Id('F', 3), kCm1, st.third, st.third * 10};
    sb.Depot = kDepotB;
    Save(Doc(202, s, Day(0), kCust, {sa1, sb, sa2}, {}, stored ? Day(0) : ""), st.name);
    stored = true;
    EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), st.stockA);
    EXPECT_NEAR(Value(kCm1, kDepotA), st.valueA, 1e-6);
    EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 7);
    EXPECT_NEAR(Value(kCm1, kDepotB), 49, 1e-6);
    EXPECT_NEAR(Issued(Id('F', 1)), st.first * 5.5, 1e-6);
    EXPECT_NEAR(Receivable(kCust), (st.first + st.third) * 10 + 30, 1e-9);
  }
}

// A sale re-dated into an earlier day of the open period is costed from the
// receipts before its new day; dated back again it takes the later receipt
// into its average once more.
TEST_F(PostingReview, ASaleReDatedIntoAnEarlierDayIsCostedFromThere) {
  const std::string s = Id('2', 1);
  Save(Doc(102, Id('1', 1), Day(-5), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "purchase at 5, five days ago");
  Save(Doc(102, Id('1', 2), Day(-1), kSupp, {{Id('E', 2), kCm1, 10, 70}}), "purchase at 7, yesterday");
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 3), kCm1, 10, 100}}), "sale of 10 today");
  EXPECT_NEAR(Issued(Id('E', 3)), 60, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotA), 60, 1e-6);

  Save(Doc(202, s, Day(-3), kCust, {{Id('E', 3), kCm1, 10, 100}}, {}, Day(0)), "re-dated three days ago");
  EXPECT_NEAR(Issued(Id('E', 3)), 50, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotA), 70, 1e-6);

  Save(Doc(202, s, Day(0), kCust, {{Id('E', 3), kCm1, 10, 100}}, {}, Day(-3)), "dated today again");
  EXPECT_NEAR(Issued(Id('E', 3)), 60, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotA), 60, 1e-6);

  // a purchase re-dated after the sale still covers it, as the only stock
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}, {}, Day(-5)), "first purchase re-dated");
  EXPECT_NEAR(Issued(Id('E', 3)) + Value(kCm1, kDepotA), 120, 1e-6);
}

// A transfer whose receiving depot is changed after it was posted leaves
// nothing behind in the depot it no longer goes to.
TEST_F(PostingReview, ATransferWhoseReceivingDepotChanges) {
  struct TCase {
    const char* name;
    int type;
    double amount;    // the transfer line's own amount
    double received;  // the value the receiving depot takes
  };
  const TCase cases[] = {
      {"at cost", 299, 0, 20},
      {"valued", 298, 24, 24},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    const std::string cm = n == 1 ? kCm1 : kCm2, tr = Id('3', n);
    Save(Doc(102, Id('1', n), Day(0), kSupp, {{Id('E', n), cm, 10, 50}}), "purchase into A");
    TLine line{Id('F', n), cm, 4, c.amount};
    Save(Doc(c.type, tr, Day(0), "", {line}), "transfer of 4 from A to B");
    EXPECT_DOUBLE_EQ(Stock(cm, kDepotB), 4);
    EXPECT_NEAR(Value(cm, kDepotB), c.received, 1e-6);

    line.DepotTo = kDepotC;
    Save(Doc(c.type, tr, Day(0), "", {line}, {}, Day(0)), "receiving depot changed to C");
    EXPECT_DOUBLE_EQ(Stock(cm, kDepotA), 6);
    EXPECT_NEAR(Value(cm, kDepotA), 30, 1e-6);
    EXPECT_DOUBLE_EQ(Stock(cm, kDepotB), 0);
    EXPECT_NEAR(Value(cm, kDepotB), 0, 1e-6);
    EXPECT_DOUBLE_EQ(Stock(cm, kDepotC), 4);
    EXPECT_NEAR(Value(cm, kDepotC), c.received, 1e-6);

    TLine sale{Id('B', n), cm, 2, 30};
    sale.Depot = kDepotC;
    Save(Doc(202, Id('2', n), Day(0), kCust, {sale}), "sale of 2 from C");
    EXPECT_NEAR(Issued(Id('B', n)), c.received / 2, 1e-6);
  }
}

// Paid in part on the sale, the rest settled later by a receipt: the sale can
// no longer be voided or deleted, or the money received would vanish from the
// account and the partner.
TEST_F(PostingReview, ASaleSettledLaterIsNotVoidedUnderItsSettlement) {
  const std::string s = Id('2', 1);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "stock");
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 5, 100}}, {{2301, 30}}), "sale of 100, 30 paid");
  EXPECT_NEAR(Receivable(kCust), 70, 1e-9);

  Settle(s, 70, true);
  Check("settled");
  EXPECT_NEAR(Receivable(kCust), 0, 1e-9);

  for (int state : {istLock, istDel}) {
    SCOPED_TRACE(state);
    ISuperObject ans = Run("ExState", R"({"sr_ID":")" + s + R"(","State":)" + std::to_string(state) + "}");
    EXPECT_FALSE(Ok(ans));
    EXPECT_NE(ans.S("ResultMess").find("本单据已被财务核销"), std::string::npos) << ans.AsJSon();
    Check("refused");
    EXPECT_EQ(Count(diSR, "sr_ID = " + TSqlMerge::X(s) + " AND State = 1 AND sr_Auditing = 1"), 1);
    EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 5);
    EXPECT_NEAR(Cash(), 100, 1e-9);
    EXPECT_NEAR(Receivable(kCust), 0, 1e-9);
  }
}

// A purchase with a discount, an expense and a payment: what is owed follows
// every change of the payment part, and the goods keep their own cost.
TEST_F(PostingReview, DiscountAndExpenseOnAPurchase) {
  const std::string p = Id('1', 1);
  struct TStep {
    const char* name;
    double disc, exp, paid;
    double owed;
  };
  const TStep steps[] = {
      {"100 less 10 discount plus 5 expense, 50 paid", 10, 5, 50, 45},
      {"paid in full", 10, 5, 95, 0},
      {"discount dropped", 0, 5, 95, 10},
      {"expense and payment dropped", 0, 0, 0, 100},
  };
  bool stored = false;
  for (const TStep& st : steps) {
    SCOPED_TRACE(st.name);
    ISuperObject req = Doc(102, p, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 100}},
                           {{1101, st.disc, "", Id('9', 1)}, {1201, st.exp, "", Id('9', 2)}, {1301, st.paid, kAcc, Id('9', 3)}},
                           stored ? Day(0) : "");
    if (stored) KeepFundPart(req);
    stored = true;
    Save(req, st.name);
    EXPECT_NEAR(Payable(kSupp), st.owed, 1e-9);
    EXPECT_NEAR(Residual(p), st.owed, 1e-9);
    EXPECT_NEAR(Value(kCm1, kDepotA), 100, 1e-9);
  }
}

// Serial-tracked goods are costed per serial number: selling one sells that
// one's cost.
TEST_F(PostingReview, SerialTrackedGoodsAreCostedPerSerial) {
  auto serial = [](const TLine& l, int type, const char* imei) {
    ISuperObject e = Line(type, l);
    e.SetS("sre_IMEI", imei);
    e.SetI("sre_IsIMEI", 1);
    return e;
  };
  ISuperObject p = Doc(102, Id('1', 1), Day(0), kSupp, {});
  p.A("SRE").Add(serial({Id('E', 1), kCmSerial, 1, 1000}, 102, "SN-001"));
  p.A("SRE").Add(serial({Id('E', 2), kCmSerial, 1, 1200}, 102, "SN-002"));
  p.O("SR").SetD("sr_SumMoney", 2200);
  Save(p, "two phones bought");
  EXPECT_DOUBLE_EQ(Stock(kCmSerial, kDepotA), 2);
  EXPECT_NEAR(Value(kCmSerial, kDepotA), 2200, 1e-9);

  ISuperObject s = Doc(202, Id('2', 1), Day(0), kCust, {});
  s.A("SRE").Add(serial({Id('E', 3), kCmSerial, 1, 1500}, 202, "SN-002"));
  s.O("SR").SetD("sr_SumMoney", 1500);
  Save(s, "the second phone sold");
  EXPECT_NEAR(Issued(Id('E', 3)), 1200, 1e-9);
  EXPECT_DOUBLE_EQ(Stock(kCmSerial, kDepotA), 1);
  EXPECT_NEAR(Value(kCmSerial, kDepotA), 1000, 1e-9);

  s.A("SRE").At(0).SetS("sre_IMEI", "SN-001");
  s.O("SR").SetS("OldDate", Day(0));
  Save(s, "the sale corrected to the first phone");
  EXPECT_NEAR(Issued(Id('E', 3)), 1000, 1e-9);
  EXPECT_NEAR(Value(kCmSerial, kDepotA), 1200, 1e-9);
}

// A book that audits by hand: documents saved, audited, withdrawn, changed
// and audited again in turn; nothing counts while it is not audited.
TEST_F(PostingReview, AuditUnAuditAndResaveCyclesInABookThatAuditsByHand) {
  AuditByHand(true);
  const std::string p = Id('1', 1), s = Id('2', 1);
  auto audit = [&](const std::string& id, bool on, const std::string& step) {
    ISuperObject ans = Run(on ? "ExAudit" : "ExUnAudit", R"({"sr_ID":")" + id + R"("})");
    ASSERT_TRUE(Ok(ans)) << step << ": " << ans.AsJSon();
    Check(step);
  };
  Save(Doc(102, p, Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}, {{1301, 10}}), "purchase saved");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 0);
  EXPECT_NEAR(Payable(kSupp), 0, 1e-9);
  audit(p, true, "purchase audited");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 10);
  EXPECT_NEAR(Payable(kSupp), 40, 1e-9);

  ISuperObject sale = Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 4, 48}});
  sale.SetI("IsAudit", 1);
  Save(sale, "sale saved and audited");
  EXPECT_NEAR(Issued(Id('E', 2)), 20, 1e-9);

  audit(p, false, "purchase withdrawn");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), -4);
  EXPECT_NEAR(Issued(Id('E', 2)), 0, 1e-9);
  EXPECT_NEAR(Payable(kSupp), 0, 1e-9);

  ISuperObject changed = Doc(102, p, Day(0), kSupp, {{Id('E', 1), kCm1, 8, 48}}, {{1301, 10, kAcc, ""}}, Day(0));
  KeepFundPart(changed);
  changed.A("SRFE").At(0).SetS("fne_ID", SQLiteDB->GetValue("SELECT HEX(fne_ID) FROM f_financee WHERE fne_SRID = x'" +
                                                              p + "'"));
  changed.SetI("IsAudit", 1);
  Save(changed, "purchase changed to 8 at 6 and audited");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 4);
  EXPECT_NEAR(Issued(Id('E', 2)), 24, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotA), 24, 1e-9);
  EXPECT_NEAR(Payable(kSupp), 38, 1e-9);

  audit(s, false, "sale withdrawn");
  ISuperObject fewer = Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 2, 24}}, {}, Day(0));
  Save(fewer, "sale changed to 2, not audited");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 8);
  EXPECT_NEAR(Receivable(kCust), 0, 1e-9);
  audit(s, true, "sale audited");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 6);
  EXPECT_NEAR(Value(kCm1, kDepotA), 36, 1e-9);
  EXPECT_NEAR(Receivable(kCust), 24, 1e-9);
}

// Posted documents changed under the documents that followed them: a
// purchase moved to another depot uncovers the sale it fed; a line taken out
// of a posted sale gives its stock back; a back-dated receipt re-costs a
// transfer at cost and the sale from the depot it went to.
TEST_F(PostingReview, PostedDocumentsChangedUnderTheirFollowers) {
  const std::string p = Id('1', 1), s = Id('2', 1), tr = Id('3', 1);
  Save(Doc(102, p, Day(-1), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "purchase of 10 at 5 into A");
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 4, 48}, {Id('E', 3), kCm1, 2, 24}}), "sale of 4 and 2 from A");
  EXPECT_NEAR(Issued(Id('E', 2)) + Issued(Id('E', 3)), 30, 1e-9);

  TLine moved{Id('E', 1), kCm1, 10, 50};
  moved.Depot = kDepotB;
  Save(Doc(102, p, Day(-1), kSupp, {moved}, {}, Day(-1)), "purchase moved to B");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), -6);
  EXPECT_DOUBLE_EQ(Bal("i_Missing", kCm1, kDepotA), 6);
  EXPECT_NEAR(Issued(Id('E', 2)) + Issued(Id('E', 3)), 0, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotB), 50, 1e-9);

  Save(Doc(102, p, Day(-1), kSupp, {{Id('E', 1), kCm1, 10, 50}}, {}, Day(-1)), "purchase back in A");
  TLine gone{Id('E', 3), kCm1, 2, 24};
  gone.State = 0;
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 4, 48}, gone}, {}, Day(0)), "second sale line taken out");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 6);
  EXPECT_NEAR(Issued(Id('E', 3)), 0, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotA), 30, 1e-9);
  EXPECT_NEAR(Receivable(kCust), 48, 1e-9);

  // a transfer at cost of 4 to B and a sale of 2 from B, then a receipt
  // back-dated before all of them at 8 a piece: the average at the transfer
  // becomes (50 + 80) / 20 = 6.5
  Save(Doc(299, tr, Day(0), "", {{Id('F', 1), kCm1, 4, 0}}), "transfer of 4 to B at cost");
  TLine fromB{Id('F', 2), kCm1, 2, 30};
  fromB.Depot = kDepotB;
  Save(Doc(202, Id('2', 2), Day(0), kCust, {fromB}), "sale of 2 from B");
  EXPECT_NEAR(Issued(Id('F', 2)), 10, 1e-9);
  Save(Doc(102, Id('1', 2), Day(-2), kSupp, {{Id('E', 4), kCm1, 10, 80}}), "receipt of 10 at 8 back-dated");
  EXPECT_NEAR(Issued(Id('F', 1)), 26, 1e-6);
  EXPECT_NEAR(Issued(Id('F', 2)), 13, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotB), 13, 1e-6);
  EXPECT_NEAR(Issued(Id('E', 2)) + Issued(Id('F', 1)) + Value(kCm1, kDepotA), 130, 1e-6);
}

// First in, first out: a posted sale changed down and up takes the oldest
// receipts first every time.
TEST_F(PostingReview, APostedSaleChangedDownAndUpUnderFirstInFirstOut) {
  auto fifo = [](ISuperObject req) {
    for (const ISuperObject& e : TJons::Arr(req.A("SRE"))) e.SetI("sre_CostAccID", 2);
    return req;
  };
  Save(fifo(Doc(102, Id('1', 1), Day(-2), kSupp, {{Id('E', 1), kCm1, 10, 50}})), "10 at 5");
  Save(fifo(Doc(102, Id('1', 2), Day(-1), kSupp, {{Id('E', 2), kCm1, 10, 70}})), "10 at 7");
  const struct {
    double num, cost;
  } steps[] = {{12, 64}, {8, 40}, {20, 120}, {3, 15}};
  bool stored = false;
  for (const auto& st : steps) {
    SCOPED_TRACE(st.num);
    Save(fifo(Doc(202, Id('2', 1), Day(0), kCust, {{Id('E', 3), kCm1, st.num, st.num * 10}}, {}, stored ? Day(0) : "")),
         "sale");
    stored = true;
    EXPECT_NEAR(Issued(Id('E', 3)), st.cost, 1e-9);
    EXPECT_NEAR(Value(kCm1, kDepotA), 120 - st.cost, 1e-9);
  }
}

// Once the settlement that settled it is voided, the sale can be voided, and
// nothing of either counts any more.
TEST_F(PostingReview, ASaleCanBeVoidedOnceItsSettlementIsVoided) {
  const std::string s = Id('2', 1);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "stock");
  Save(Doc(202, s, Day(0), kCust, {{Id('E', 2), kCm1, 5, 100}}, {{2301, 30}}), "sale of 100, 30 paid");
  const std::string settle = Settle(s, 70, false);
  Check("settlement saved");
  EXPECT_FALSE(Ok(Run("ExState", R"({"sr_ID":")" + s + R"(","State":2})")));

  RunInTransaction([&] {
    TSaveDBFn().SetFnState(settle, istLock);
    TPayDBCust().FneToFc(settle);
  });
  Check("settlement voided");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + s + R"(","State":2})")));
  Check("sale voided");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 10);
  EXPECT_NEAR(Receivable(kCust), 0, 1e-9);
  EXPECT_NEAR(Cash(), 0, 1e-9);
}

// A sale order delivered in full and a return made from the delivery: the
// order line is open again by what came back.
TEST_F(PostingReview, AReturnFromADeliveryReopensItsOrderLine) {
  const std::string so = Id('4', 1), line = Id('E', 2);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 20, 100}}), "stock");
  Save(Doc(201, so, Day(0), kCust, {{line, kCm1, 10, 100}}), "sale order of 10");
  TLine d{Id('E', 3), kCm1, 10, 100};
  d.PurEID = line;
  ISuperObject delivery = Doc(202, Id('2', 1), Day(0), kCust, {d});
  delivery.O("SR").SetS("sr_PurID", so);
  Save(delivery, "delivered in full");
  auto isEnd = [](const std::string& id, const char* col, const char* table, const char* key) {
    return SQLiteDB->GetValueI("SELECT " + std::string(col) + " AS V FROM " + table + " WHERE " + key + " = x'" + id + "'",
                               "V");
  };
  EXPECT_EQ(isEnd(line, "sre_IsEnd", "m_stockrecorde", "sre_ID"), 2);
  EXPECT_EQ(isEnd(so, "sr_IsEnd", "m_stockrecord", "sr_ID"), 2);

  TLine r{Id('E', 4), kCm1, 3, 30};
  r.PurEID = line;
  ISuperObject ret = Doc(223, Id('2', 2), Day(0), kCust, {r});
  ret.O("SR").SetS("sr_BackID", Id('2', 1));
  Save(ret, "3 returned from the delivery");
  EXPECT_EQ(isEnd(line, "sre_IsEnd", "m_stockrecorde", "sre_ID"), 1);
  EXPECT_EQ(isEnd(so, "sr_IsEnd", "m_stockrecord", "sr_ID"), 1);
  EXPECT_NEAR(Bal("i_SellNum", kCm1, kDepotA), 3, 1e-9);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotA), 13);
  EXPECT_NEAR(Receivable(kCust), 70, 1e-9);
}

// A sale order whose deposit a delivery has taken over: the order cannot be
// voided or deleted under the delivery, or the deposit received would leave
// the account while the delivery still counts it as paid.
TEST_F(PostingReview, AnOrderWhoseDepositADeliveryTookIsNotVoidedUnderIt) {
  const std::string so = Id('4', 1);
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 20, 100}}), "stock");
  Save(Doc(201, so, Day(0), kCust, {{Id('E', 2), kCm1, 10, 100}}, {{2302, 30}}), "sale order with a deposit of 30");
  ISuperObject prepared = DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + so + R"("})"));
  ASSERT_TRUE(OrderToInv(prepared));
  Save(prepared, "delivered in full, deposit taken");
  const std::string delivery = SQLiteDB->GetValue("SELECT HEX(sr_ID) FROM m_stockrecord WHERE sr_PurID = x'" + so + "'");
  ASSERT_EQ(delivery.size(), 32u);
  EXPECT_NEAR(Receivable(kCust), 70, 1e-9);
  const double cash = Cash();

  for (int state : {istLock, istDel}) {
    SCOPED_TRACE(state);
    ISuperObject ans = Run("ExState", R"({"sr_ID":")" + so + R"(","State":)" + std::to_string(state) + "}");
    EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
    EXPECT_NE(ans.S("ResultMess").find("定金已转入其他单据"), std::string::npos) << ans.AsJSon();
    Check("order not voided");
    EXPECT_NEAR(Receivable(kCust), 70, 1e-9);
    EXPECT_NEAR(Cash(), cash, 1e-9);
  }
  // with the delivery voided, the order can go
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + delivery + R"(","State":2})")));
  Check("delivery voided");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + so + R"(","State":2})")));
  Check("order voided");
  EXPECT_NEAR(Receivable(kCust), 0, 1e-9);
  EXPECT_NEAR(Cash(), 0, 1e-9);
}

// An order re-saved once a delivery has taken part of its deposit over may
// not hold less than the delivery took: such a save is refused before
// anything is written; lowered to exactly what was taken, or raised, it saves.
TEST_F(PostingReview, AnOrderKeepsAtLeastTheDepositItsDeliveryTookOver) {
  struct TCase {
    const char* name;
    int type;        // 201 sale order, 101 purchase order
    double deposit;  // the order's deposit at the re-save (30 before, 20 taken over)
    bool saved;
  };
  const TCase cases[] = {
      {"sale order lowered below what was taken", 201, 10, false},
      {"sale order deposit cleared", 201, 0, false},
      {"sale order lowered to what was taken", 201, 20, true},
      {"sale order raised", 201, 45, true},
      {"purchase order lowered below what was taken", 101, 19.99, false},
      {"purchase order lowered to what was taken", 101, 20, true},
      {"purchase order raised", 101, 31, true},
  };
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 100, 500}}), "stock");
  auto paidOn = [](const std::string& order) {
    return SQLiteDB->GetValueD("SELECT IFNULL(SUM(fne_Money), 0) AS M FROM f_financee WHERE State = 1 AND "
                               "fne_SRID = x'" + order + "' AND fne_SbjCode % 1000 IN (301, 302)",
                               "M");
  };
  auto written = [] { return SQLiteDB->GetValueI("SELECT total_changes() AS N", "N"); };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    const bool sale = c.type == 201;
    const int sbj = sale ? 2302 : 1302;
    const std::string order = Id('4', n), partner = sale ? kCust : kSupp;
    const TLine line{Id('B', n), kCm1, 10, 100};
    Save(Doc(c.type, order, Day(0), partner, {line}, {{sbj, 30, kAcc, Id('9', n)}}), "order with a deposit of 30");
    // delivered in part, the delivery taking 20 of the deposit
    ISuperObject prepared =
        DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + order + R"("})"));
    ASSERT_TRUE(OrderToInv(prepared));
    ISuperObject delivered = prepared.A("SRE").At(0);
    for (const char* k : {"sre_Num", "sre_BNum"}) delivered.SetD(k, 4);
    for (const char* k : {"sre_Amount", "sre_BAmount"}) delivered.SetD(k, 40);
    prepared.O("SR").SetD("sr_SumMoney", 40);
    for (const ISuperObject& e : prepared.A("SRFE")) e.SetD("fne_Money", 20);
    Save(prepared, "4 delivered, 20 of the deposit taken");

    const double cash = Cash(), owed = sale ? Receivable(partner) : Payable(partner);
    const int64_t before = written();
    ISuperObject again = Doc(c.type, order, Day(0), partner, {line}, {{sbj, c.deposit, kAcc, Id('9', n)}}, Day(0));
    KeepFundPart(again);
    ISuperObject ans = Run("ExSave", again);
    if (!c.saved) {
      EXPECT_FALSE(Ok(ans)) << ans.AsJSon();
      EXPECT_EQ(ans.S("ResultMess"), "D" + std::to_string(c.type) + "-" + order.substr(28) +
                                         "定金已转入其他单据，不能少于已转入的金额！")
          << ans.AsJSon();
      EXPECT_EQ(written(), before) << "nothing written";
      EXPECT_NEAR(paidOn(order), 30, 1e-9);
      continue;
    }
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
    Check("order re-saved");
    EXPECT_NEAR(paidOn(order), c.deposit, 1e-9);
    // the money on the order moves with its deposit; what the partner owes on
    // the delivery stays
    EXPECT_NEAR(Cash() - cash, (sale ? 1 : -1) * (c.deposit - 30), 1e-9);
    EXPECT_NEAR(sale ? Receivable(partner) : Payable(partner), owed, 1e-9);
  }
}

// Closing an order ends what is left of it to deliver; the money received on
// it stays in the account, also the deposit a delivery has taken over.
TEST_F(PostingReview, ClosingAnOrderKeepsTheMoneyReceivedOnIt) {
  Save(Doc(102, Id('1', 1), Day(0), kSupp, {{Id('E', 1), kCm1, 50, 250}}), "stock");
  for (const bool delivered : {false, true}) {
    SCOPED_TRACE(delivered ? "delivered in part" : "not delivered");
    const std::string so = Id('4', delivered ? 2 : 1);
    Save(Doc(201, so, Day(0), kCust, {{Id(delivered ? 'B' : 'F', 1), kCm1, 10, 100}}, {{2302, 30}}),
         "sale order with a deposit of 30");
    if (delivered) {
      ISuperObject prepared = DataPostEx.Exe("InvDBRead", "ExReadSwt", ISuperObject::Parse(R"({"ID":")" + so + R"("})"));
      ASSERT_TRUE(OrderToInv(prepared));
      ISuperObject line = prepared.A("SRE").At(0);
      for (const char* k : {"sre_Num", "sre_BNum"}) line.SetD(k, 4);
      for (const char* k : {"sre_Amount", "sre_BAmount"}) line.SetD(k, 40);
      prepared.O("SR").SetD("sr_SumMoney", 40);
      Save(prepared, "4 delivered, deposit taken");
    }
    const double before = Cash(), owed = Receivable(kCust);
    ASSERT_TRUE(Ok(Run("ExClose", R"({"sr_ID":")" + so + R"("})")));
    Check("order closed");
    EXPECT_NEAR(Cash(), before, 1e-9);
    EXPECT_NEAR(Receivable(kCust), owed, 1e-9);
    EXPECT_NEAR(Bal("i_SellNum", kCm1, kDepotA), 0, 1e-9);
    ASSERT_TRUE(Ok(Run("ExUnClose", R"({"sr_ID":")" + so + R"("})")));
    Check("order reopened");
    EXPECT_NEAR(Cash(), before, 1e-9);
    EXPECT_NEAR(Bal("i_SellNum", kCm1, kDepotA), delivered ? 6 : 10, 1e-9);
    ASSERT_TRUE(Ok(Run("ExClose", R"({"sr_ID":")" + so + R"("})")));
  }
  // a voided order has nothing left to end: closing it would post it again
  const std::string voided = Id('4', 3);
  Save(Doc(201, voided, Day(0), kCust, {{Id('F', 9), kCm1, 5, 50}}, {{2302, 10}}), "order to void");
  ASSERT_TRUE(Ok(Run("ExState", R"({"sr_ID":")" + voided + R"(","State":2})")));
  const double before = Cash();
  ISuperObject ans = Run("ExClose", R"({"sr_ID":")" + voided + R"("})");
  EXPECT_FALSE(Ok(ans));
  EXPECT_NE(ans.S("ResultMess").find("单据被关闭或作废"), std::string::npos) << ans.AsJSon();
  Check("voided order not closed");
  EXPECT_NEAR(Cash(), before, 1e-9);
  EXPECT_NEAR(Bal("i_SellNum", kCm1, kDepotA), 0, 1e-9);
}

// Transfers at cost in a chain, A to B to C: a receipt back-dated into A
// passes its cost along the chain to the sale from C; withdrawn by hand, the
// middle transfer takes its stock out of B and C.
TEST_F(PostingReview, ACostFollowsAChainOfTransfers) {
  Save(Doc(102, Id('1', 1), Day(-1), kSupp, {{Id('E', 1), kCm1, 10, 50}}), "10 at 5 into A");
  Save(Doc(299, Id('3', 1), Day(0), "", {{Id('F', 1), kCm1, 6, 0}}), "6 from A to B");
  TLine bc{Id('F', 3), kCm1, 4, 0};
  bc.Depot = kDepotB;
  bc.DepotTo = kDepotC;
  Save(Doc(299, Id('3', 2), Day(0), "", {bc}), "4 from B to C");
  TLine sale{Id('B', 1), kCm1, 2, 40};
  sale.Depot = kDepotC;
  Save(Doc(202, Id('2', 1), Day(0), kCust, {sale}), "2 sold from C");
  EXPECT_NEAR(Issued(Id('B', 1)), 10, 1e-9);
  EXPECT_NEAR(Value(kCm1, kDepotC), 10, 1e-9);

  Save(Doc(102, Id('1', 2), Day(-2), kSupp, {{Id('E', 2), kCm1, 10, 80}}), "10 at 8 back-dated into A");
  // the average at the first transfer is 6.5
  EXPECT_NEAR(Issued(Id('F', 1)), 39, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotB), 13, 1e-6);
  EXPECT_NEAR(Issued(Id('B', 1)), 13, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotC), 13, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotA) + Value(kCm1, kDepotB) + Value(kCm1, kDepotC) + Issued(Id('B', 1)), 130, 1e-6);

  AuditByHand(true);
  ASSERT_TRUE(Ok(Run("ExUnAudit", R"({"sr_ID":")" + Id('3', 2) + R"("})")));
  Check("second transfer withdrawn");
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotB), 6);
  EXPECT_NEAR(Value(kCm1, kDepotB), 39, 1e-6);
  EXPECT_DOUBLE_EQ(Stock(kCm1, kDepotC), -2);
  EXPECT_NEAR(Issued(Id('B', 1)), 0, 1e-9);
  ASSERT_TRUE(Ok(Run("ExAudit", R"({"sr_ID":")" + Id('3', 2) + R"("})")));
  Check("second transfer audited again");
  EXPECT_NEAR(Issued(Id('B', 1)), 13, 1e-6);
  EXPECT_NEAR(Value(kCm1, kDepotC), 13, 1e-6);
}
