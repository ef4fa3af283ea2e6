// Auditing of stock documents on a copy of the shipped database: flags,
// balance rows, order completion and open order quantities, the fund part,
// refusals, and audit followed by un-audit restoring every figure.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AuditFixture.h"

using namespace auditfx;

namespace {

class InvAuditing : public ::testing::Test, protected TAuditWorld {
 protected:
  TTestDB db;
  TTestLogon logon;
  void SetUp() override { Prepare(); }

  static std::string Doc_(int n) { return Id('5', n); }
  static std::string Ln(int n) { return Id('E', n); }
  static double D(const ISuperObject& row, const char* key) { return TJons::DV(row, key); }
  static std::string Refusal(const std::string& doc, bool audit) {
    try {
      Post(doc, audit);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

}  // namespace

TEST_F(InvAuditing, UnAuditOfANotAuditedDocumentChangesNothingNotEvenTheDates) {
  const std::string d = Doc_(1);
  Doc(d, 202, kCust, 1, R"(,"sr_AudDate":"2025-12-31")", 30);
  Line({.id = Ln(1), .doc = d, .type = 202, .cm = kCm1, .num = 3, .amount = 30, .time = 100});
  Funds(d, 10);
  const std::string before = Snapshot();

  Post(d, false);
  Post(Doc_(99), false);  // no such document: nothing either

  EXPECT_EQ(Snapshot(), before);
  ISuperObject h = SQLiteDB->GetRow(diSR, "sr_ID = " + TSqlMerge::X(d), "sr_Auditing,sr_AudDate");
  EXPECT_EQ(TJons::IV(h, "sr_Auditing"), 0);
  EXPECT_EQ(TJons::S(h, "sr_AudDate"), "2025-12-31");
  ISuperObject l = SQLiteDB->GetRow(diSRE, "sre_ID = " + TSqlMerge::X(Ln(1)), "sre_AudDate,sre_OldTime");
  EXPECT_EQ(TJons::S(l, "sre_AudDate"), "");
  EXPECT_EQ(TJons::IV(l, "sre_OldTime"), 0);
}

TEST_F(InvAuditing, AServiceOnlyDocumentIsAuditedWithoutStockButWithItsFunds) {
  const std::string d = Doc_(1);
  Doc(d, 202, kCust, 1, "", 50);
  Line({.id = Ln(1), .doc = d, .type = 202, .cm = kSvc, .num = 1, .amount = 50, .time = 100});
  Funds(d, 20);
  EXPECT_DOUBLE_EQ(D(SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(kCust), "cn_FcAR"), "cn_FcAR"), 0);

  Post(d, true);

  ISuperObject h = SQLiteDB->GetRow(diSR, "sr_ID = " + TSqlMerge::X(d), "sr_Auditing,sr_AudDate");
  EXPECT_EQ(TJons::IV(h, "sr_Auditing"), 1);
  EXPECT_EQ(TJons::S(h, "sr_AudDate"), TodayText());
  ISuperObject l = SQLiteDB->GetRow(diSRE, "sre_ID = " + TSqlMerge::X(Ln(1)), "sre_Auditing,sre_OldTime");
  EXPECT_EQ(TJons::IV(l, "sre_Auditing"), 1);
  EXPECT_EQ(TJons::IV(l, "sre_OldTime"), 100);
  EXPECT_TRUE(TJons::IsNull(Balance(kSvc)));
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM i_invacce", "N"), 0);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT fn_Auditing FROM f_finance WHERE fn_SRID = " + TSqlMerge::X(d), "fn_Auditing"), 1);
  // the item now counts: 50 less the 20 paid
  EXPECT_DOUBLE_EQ(D(SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(kCust), "cn_FcAR"), "cn_FcAR"), 30);
  EXPECT_EQ(FundsDiff(), "");
}

// A sale order line of 10 delivered by 4 and 6, a return of 1 made from the
// first delivery, and un-audits in between: the completion of the line and
// of the order and the open sale quantity follow every step.
TEST_F(InvAuditing, DeliveriesAndTheirReturnsMoveCompletionAndOpenQuantityOnEveryStep) {
  const std::string order = Doc_(1), del1 = Doc_(2), del2 = Doc_(3), ret = Doc_(4), orderLine = Ln(1);
  const std::string purID = R"(,"sr_PurID":")" + order + R"(")";
  Doc(order, 201, kCust);
  Line({.id = orderLine, .doc = order, .type = 201, .cm = kCm1, .num = 10, .amount = 100, .time = 10});
  Doc(del1, 202, kCust, 1, purID);
  Line({.id = Ln(2), .doc = del1, .type = 202, .cm = kCm1, .num = 4, .amount = 40, .time = 20, .purE = orderLine});
  Doc(del2, 202, kCust, 1, purID);
  Line({.id = Ln(3), .doc = del2, .type = 202, .cm = kCm1, .num = 6, .amount = 60, .time = 30, .purE = orderLine});
  // a return made from the first delivery keeps its order line
  Doc(ret, 223, kCust, 1, purID + R"(,"sr_BackID":")" + del1 + R"(")");
  Line({.id = Ln(4), .doc = ret, .type = 223, .cm = kCm1, .num = 1, .amount = 10, .time = 40, .purE = orderLine,
        .sreID = Ln(2)});

  struct Step {
    std::string doc;
    bool audit;
    int lineEnd, orderEnd;
    double open;
  };
  const std::vector<Step> steps = {
      {order, true, 0, 0, 10}, {del1, true, 1, 1, 6},  {del2, true, 2, 2, 0},   {del2, false, 1, 1, 6},
      {ret, true, 1, 1, 7},    {del2, true, 1, 1, 1},  {ret, false, 2, 2, 0},   {del1, false, 1, 1, 4},
      {del1, true, 2, 2, 0},   {order, false, 2, 0, 0},  // an un-audited order is open and owes nothing
  };
  // The order's rows as the synchronisation leaves them once sent (a change
  // counter of the server): a step that changes a completion marks that row
  // to be sent again, one that leaves it as it was does not write it.
  constexpr int kSent = 77;
  auto sent = [&] {
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET UpdateCt = " + std::to_string(kSent) +
                      " WHERE sre_ID = " + TSqlMerge::X(orderLine));
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSR) + " SET UpdateCt = " + std::to_string(kSent) +
                      " WHERE sr_ID = " + TSqlMerge::X(order));
  };
  auto counter = [](TDcItem t, const char* key, const std::string& id) {
    return SQLiteDB->GetValueI("SELECT UpdateCt AS C FROM " + TSqlMerge::T(t) + " WHERE " + key + " = " +
                                   TSqlMerge::X(id),
                               "C");
  };
  int lineEnd = 0, orderEnd = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    sent();
    Post(s.doc, s.audit);
    EXPECT_EQ(LineEnd(orderLine), s.lineEnd) << "step " << i;
    EXPECT_EQ(DocEnd(order), s.orderEnd) << "step " << i;
    if (s.doc != order) {
      EXPECT_EQ(counter(diSRE, "sre_ID", orderLine) == kSent, s.lineEnd == lineEnd) << "step " << i;
      EXPECT_EQ(counter(diSR, "sr_ID", order) == kSent, s.orderEnd == orderEnd) << "step " << i;
    }
    lineEnd = s.lineEnd;
    orderEnd = s.orderEnd;
    EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_SellNum"), s.open) << "step " << i;
    EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_OderNum"), 0) << "step " << i;
  }
}

TEST_F(InvAuditing, AnOrderCompletesLineByLineAlsoWithAServiceLine) {
  const std::string order = Doc_(1), del1 = Doc_(2), del2 = Doc_(3);
  const std::string a = Ln(1), svc = Ln(2), b = Ln(3);
  Doc(order, 101, kSupp);
  Line({.id = a, .doc = order, .type = 101, .cm = kCm1, .num = 10, .amount = 20, .time = 10});
  Line({.id = svc, .doc = order, .type = 101, .cm = kSvc, .num = 1, .amount = 5, .time = 10});
  Line({.id = b, .doc = order, .type = 101, .cm = kCm2, .num = 5, .amount = 15, .time = 10});
  Post(order, true);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_OderNum"), 10);
  EXPECT_DOUBLE_EQ(D(Balance(kCm2), "i_OderNum"), 5);
  EXPECT_TRUE(TJons::IsNull(Balance(kSvc)));  // a service is never stocked
  EXPECT_EQ(DocEnd(order), 0);

  // one line of three completed: 2 < 2 × 3
  Doc(del1, 102, kSupp, 1, R"(,"sr_PurID":")" + order + R"(")");
  Line({.id = Ln(4), .doc = del1, .type = 102, .cm = kCm1, .num = 10, .amount = 20, .time = 20, .purE = a});
  Post(del1, true);
  EXPECT_EQ(LineEnd(a), 2);
  EXPECT_EQ(DocEnd(order), 1);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_OderNum"), 0);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Num"), 10);

  // the service and the rest: every line completed
  Doc(del2, 102, kSupp, 1, R"(,"sr_PurID":")" + order + R"(")");
  Line({.id = Ln(5), .doc = del2, .type = 102, .cm = kSvc, .num = 1, .amount = 5, .time = 30, .purE = svc});
  Line({.id = Ln(6), .doc = del2, .type = 102, .cm = kCm2, .num = 5, .amount = 15, .time = 30, .purE = b});
  Post(del2, true);
  EXPECT_EQ(LineEnd(svc), 2);
  EXPECT_EQ(LineEnd(b), 2);
  EXPECT_EQ(DocEnd(order), 2);
  EXPECT_DOUBLE_EQ(D(Balance(kCm2), "i_OderNum"), 0);
  EXPECT_DOUBLE_EQ(D(Balance(kCm2), "i_Num"), 5);
  EXPECT_TRUE(TJons::IsNull(Balance(kSvc)));
}

TEST_F(InvAuditing, OpenOrderQuantitiesNeverGoBelowZero) {
  struct Side {
    int order, returnOrder;
    const char* column;
  };
  int n = 0;
  for (const Side& s : {Side{101, 121, "i_OderNum"}, Side{201, 221, "i_SellNum"}}) {
    SCOPED_TRACE(s.column);
    const std::string cm = Id('C', 20 + n);
    Put(diCmmdt, R"({"c_ID":")" + cm + R"(","c_Name":"件","c_IsMain":1})");
    const std::string o = Doc_(10 * n + 1), r1 = Doc_(10 * n + 2), r2 = Doc_(10 * n + 3);
    Doc(o, s.order);
    Line({.id = Ln(10 * n + 1), .doc = o, .type = s.order, .cm = cm, .num = 3, .time = 10});
    Doc(r1, s.returnOrder);
    Line({.id = Ln(10 * n + 2), .doc = r1, .type = s.returnOrder, .cm = cm, .num = 5, .time = 20});
    Doc(r2, s.returnOrder);
    Line({.id = Ln(10 * n + 3), .doc = r2, .type = s.returnOrder, .cm = cm, .num = 2, .time = 30});
    const std::vector<std::pair<std::pair<std::string, bool>, double>> steps = {
        {{o, true}, 3}, {{r1, true}, 0}, {{r2, true}, 0}, {{r1, false}, 1}, {{o, false}, 0}};
    for (const auto& [step, want] : steps) {
      Post(step.first, step.second);
      EXPECT_DOUBLE_EQ(D(Balance(cm), s.column), want);
    }
    ++n;
  }
}

// A delivery's balance rows carry its stock and the open order quantity it
// leaves: on the order line's depot in one row, and on the depot it left
// from when that is another one (that row's open quantity untouched), also
// when its lines leave the same commodity's row twice; un-auditing gives
// both back.
TEST_F(InvAuditing, ADeliveryWritesStockAndOpenQuantityOnTheRowsOfBothDepots) {
  struct Case {
    const char* what;
    std::string cm, from;       // the commodity, the depot the delivery leaves
    double stockA, stockB;      // stock after the delivery (i_Num - i_Missing)
  };
  const std::vector<Case> cases = {
      {"from the order's depot", kCm1, kDepotA, -7, 0},
      {"from another depot", kCm2, kDepotB, 0, -7},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string order = Doc_(++n), del = Doc_(++n), line1 = Ln(++n), line2 = Ln(++n);
    Doc(order, 201, kCust);
    Line({.id = line1, .doc = order, .type = 201, .cm = c.cm, .num = 6, .amount = 60, .time = 10});
    Line({.id = line2, .doc = order, .type = 201, .cm = c.cm, .num = 4, .amount = 40, .time = 10});
    Doc(del, 202, kCust, 1, R"(,"sr_PurID":")" + order + R"(")");
    Line({.id = Ln(++n), .doc = del, .type = 202, .cm = c.cm, .num = 5, .amount = 50, .time = 20, .depot = c.from,
          .purE = line1});
    Line({.id = Ln(++n), .doc = del, .type = 202, .cm = c.cm, .num = 2, .amount = 20, .time = 20, .depot = c.from,
          .purE = line2});
    Post(order, true);
    EXPECT_DOUBLE_EQ(D(Balance(c.cm), "i_SellNum"), 10);
    auto stock = [&](const std::string& depot) {
      const ISuperObject b = Balance(c.cm, depot);
      return D(b, "i_Num") - D(b, "i_Missing");
    };
    Post(del, true);
    EXPECT_DOUBLE_EQ(D(Balance(c.cm), "i_SellNum"), 3);   // 1 of the first line, 2 of the second
    EXPECT_DOUBLE_EQ(stock(kDepotA), c.stockA);
    EXPECT_DOUBLE_EQ(stock(kDepotB), c.stockB);
    EXPECT_DOUBLE_EQ(D(Balance(c.cm, kDepotB), "i_SellNum"), 0);
    Post(del, false);
    EXPECT_DOUBLE_EQ(D(Balance(c.cm), "i_SellNum"), 10);
    EXPECT_DOUBLE_EQ(stock(kDepotA), 0);
    EXPECT_DOUBLE_EQ(stock(kDepotB), 0);
  }
}

// Receipts of 5 for 10 and 10 for 30 around an issue of 8: until the second
// receipt is posted the issue is short and shows in i_Missing.
TEST_F(InvAuditing, AShortfallShowsInMissingUntilAReceiptCoversIt) {
  struct Case {
    std::string cm;
    double cost;  // of the issue once covered
  };
  int n = 0;
  for (const Case& c : {Case{kCmFifo, 10 + 3 * 3}, Case{kCm1, 8 * 40.0 / 15}}) {
    SCOPED_TRACE(c.cm);
    const std::string in1 = Doc_(10 * n + 1), out = Doc_(10 * n + 2), in2 = Doc_(10 * n + 3);
    Doc(in1, 102, kSupp);
    Line({.id = Ln(10 * n + 1), .doc = in1, .type = 102, .cm = c.cm, .num = 5, .amount = 10, .time = 10});
    Doc(out, 202, kCust);
    Line({.id = Ln(10 * n + 2), .doc = out, .type = 202, .cm = c.cm, .num = 8, .amount = 80, .time = 20});
    Doc(in2, 102, kSupp);
    Line({.id = Ln(10 * n + 3), .doc = in2, .type = 102, .cm = c.cm, .num = 10, .amount = 30, .time = 30});
    Post(in1, true);
    Post(out, true);
    ISuperObject b = Balance(c.cm);
    EXPECT_DOUBLE_EQ(D(b, "i_Num"), 5);
    EXPECT_DOUBLE_EQ(D(b, "i_Amount"), 10);
    EXPECT_DOUBLE_EQ(D(b, "i_Price"), 2);
    EXPECT_DOUBLE_EQ(D(b, "i_Missing"), 8);
    EXPECT_DOUBLE_EQ(IssueCost(Ln(10 * n + 2)), 0);

    Post(in2, true);
    b = Balance(c.cm);
    EXPECT_DOUBLE_EQ(D(b, "i_Num"), 7);
    EXPECT_NEAR(D(b, "i_Amount"), 40 - c.cost, 1e-6);
    EXPECT_NEAR(D(b, "i_Price"), TFun::Divided(40 - c.cost, 7, 10), 1e-9);
    EXPECT_DOUBLE_EQ(D(b, "i_Missing"), 0);
    EXPECT_NEAR(IssueCost(Ln(10 * n + 2)), c.cost, 1e-6);
    ++n;
  }
}

TEST_F(InvAuditing, ADocumentThatIsNotValidIsNotAuditedIntoTheBooks) {
  struct Case {
    int state;
    std::string message;
  };
  int n = 0;
  for (const Case& c : {Case{2, "单据已作废，不能审核！"}, Case{0, "单据已删除，不能审核！"}, Case{4, "单据状态无效，不能审核！"},
                        Case{5, "单据状态无效，不能审核！"}}) {
    SCOPED_TRACE(c.state);
    const std::string d = Doc_(++n);
    Doc(d, 202, kCust, c.state, "", 40);
    Line({.id = Ln(n), .doc = d, .type = 202, .cm = kCm1, .num = 4, .amount = 40, .time = 10 * n, .state = c.state});
    Funds(d, 0);
    const std::string before = Snapshot();
    EXPECT_EQ(Refusal(d, true), "D" + d.substr(28) + c.message);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing FROM m_stockrecord WHERE sr_ID = " + TSqlMerge::X(d),
                                  "sr_Auditing"),
              0);
  }
  // a closed document is still audited (closing re-audits it)
  const std::string closed = Doc_(20);
  Doc(closed, 201, kCust, 3);
  Line({.id = Ln(20), .doc = closed, .type = 201, .cm = kCm2, .num = 4, .time = 500, .state = 3});
  EXPECT_EQ(Refusal(closed, true), "");
  EXPECT_DOUBLE_EQ(D(Balance(kCm2), "i_SellNum"), 0);  // a closed order owes nothing
}

TEST_F(InvAuditing, VoidingAnAuditedDocumentTakesItsPostingsOut) {
  const std::string in = Doc_(1), sale = Doc_(2);
  Doc(in, 102, kSupp, 1, "", 50);
  Line({.id = Ln(1), .doc = in, .type = 102, .cm = kCm1, .num = 10, .amount = 50, .time = 10});
  Doc(sale, 202, kCust, 1, "", 60);
  Line({.id = Ln(2), .doc = sale, .type = 202, .cm = kCm1, .num = 4, .amount = 60, .time = 20});
  Funds(in, 0);
  Funds(sale, 0);
  Post(in, true);
  const std::string withPurchase = Snapshot();
  Post(sale, true);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Num"), 6);
  EXPECT_DOUBLE_EQ(D(SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(kCust), "cn_FcAR"), "cn_FcAR"), 60);

  // the state change voids the rows, then un-audits
  SetState(sale, 2);
  Post(sale, false);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Num"), 10);
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Amount"), 50);
  EXPECT_DOUBLE_EQ(IssueCost(Ln(2)), 0);
  EXPECT_DOUBLE_EQ(D(SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(kCust), "cn_FcAR"), "cn_FcAR"), 0);
  // and it cannot come back in by an audit
  EXPECT_NE(Refusal(sale, true), "");
  SetState(sale, 1);  // compare without the void's own marks
  EXPECT_EQ(Snapshot(), withPurchase);
}

TEST_F(InvAuditing, RunsInsideTheCallersTransactionAndRefusesDocumentsWithoutLines) {
  const std::string d = Doc_(1), empty = Doc_(2), noDepot = Doc_(3);
  Doc(d, 102, kSupp, 1, "", 50);
  Line({.id = Ln(1), .doc = d, .type = 102, .cm = kCm1, .num = 10, .amount = 50, .time = 10});
  Funds(d, 20);
  const std::string before = Snapshot();

  SQLiteDB->Start();
  {
    TInvAuditing a;
    a.AccntInv(d, true);
    EXPECT_TRUE(SQLiteDB->InTransaction());  // neither committed nor rolled back
  }
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Num"), 10);
  SQLiteDB->Rollback();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT sr_Auditing FROM m_stockrecord WHERE sr_ID = " + TSqlMerge::X(d), "sr_Auditing"), 0);

  Doc(empty, 102, kSupp);
  Doc(noDepot, 102, kSupp);
  Line({.id = Ln(3), .doc = noDepot, .type = 102, .cm = kCm1, .num = 1, .amount = 5, .time = 30, .depot = ""});
  const std::string withMore = Snapshot();
  EXPECT_EQ(Refusal(empty, true), "未找到要核算的单据");
  EXPECT_EQ(Refusal(Doc_(99), true), "未找到要核算的单据");
  EXPECT_EQ(Refusal(noDepot, true), "单据ID有误！");
  EXPECT_EQ(Snapshot(), withMore);
}

// A small trading history with funds: every document audited and un-audited
// on its own leaves every figure exactly as it found it, and the fund figures
// agree with the base rows after each step.
TEST_F(InvAuditing, AuditFollowedByUnAuditRestoresEveryFigure) {
  const std::string buy1 = Doc_(1), buy2 = Doc_(2), order = Doc_(3), del = Doc_(4), sale = Doc_(5), ret = Doc_(6),
                    move = Doc_(7), buyFifo = Doc_(8), saleFifo = Doc_(9);
  Doc(buy1, 102, kSupp, 1, "", 100);
  Line({.id = Ln(1), .doc = buy1, .type = 102, .cm = kCm1, .num = 10, .amount = 100, .time = 10});
  Funds(buy1, 40);
  Doc(buy2, 102, kSupp, 1, "", 120);
  Line({.id = Ln(2), .doc = buy2, .type = 102, .cm = kCm1, .num = 10, .amount = 120, .time = 20});
  Funds(buy2, 0);
  Doc(order, 201, kCust, 1, "", 170);
  Line({.id = Ln(3), .doc = order, .type = 201, .cm = kCm1, .num = 8, .amount = 160, .time = 15});
  Line({.id = Ln(4), .doc = order, .type = 201, .cm = kSvc, .num = 1, .amount = 10, .time = 15});
  Funds(order, 0);
  Doc(del, 202, kCust, 1, R"(,"sr_PurID":")" + order + R"(")", 130);
  Line({.id = Ln(5), .doc = del, .type = 202, .cm = kCm1, .num = 6, .amount = 120, .time = 30, .purE = Ln(3)});
  Line({.id = Ln(6), .doc = del, .type = 202, .cm = kSvc, .num = 1, .amount = 10, .time = 30, .purE = Ln(4)});
  Funds(del, 50);
  Doc(sale, 202, kCust, 1, "", 90);
  Line({.id = Ln(7), .doc = sale, .type = 202, .cm = kCm1, .num = 3, .amount = 90, .time = 25});  // back-dated
  Funds(sale, 90);
  Doc(ret, 223, kCust, 1, R"(,"sr_PurID":")" + order + R"(","sr_BackID":")" + del + R"(")", 40);
  Line({.id = Ln(8), .doc = ret, .type = 223, .cm = kCm1, .num = 2, .amount = 40, .time = 40, .purE = Ln(3),
        .sreID = Ln(5)});
  Funds(ret, 0);
  Doc(move, 298);
  Line({.id = Ln(9), .doc = move, .type = 298, .cm = kCm1, .num = 4, .amount = 0, .time = 35, .sreID = Ln(10)});
  Line({.id = Ln(10), .doc = move, .type = 198, .cm = kCm1, .num = 4, .amount = 44, .time = 35, .depot = kDepotB,
        .sreID = Ln(9)});
  Doc(buyFifo, 102, kSupp, 1, "", 25);
  Funds(buyFifo, 0);
  Line({.id = Ln(11), .doc = buyFifo, .type = 102, .cm = kCmFifo, .num = 5, .amount = 10, .time = 12});
  Line({.id = Ln(12), .doc = buyFifo, .type = 102, .cm = kCmFifo, .num = 5, .amount = 15, .time = 12});
  Doc(saleFifo, 202, kCust, 1, "", 70);
  Funds(saleFifo, 30);
  Line({.id = Ln(13), .doc = saleFifo, .type = 202, .cm = kCmFifo, .num = 7, .amount = 70, .time = 11});

  const std::vector<std::string> docs = {buy1, order, del, sale, buy2, ret, move, buyFifo, saleFifo};
  // audit → un-audit from nothing posted, each document in turn on top of
  // the ones before it
  for (const std::string& d : docs) {
    SCOPED_TRACE("audit " + d);
    const std::string before = Snapshot();
    Post(d, true);
    EXPECT_EQ(FundsDiff(), "");
    Post(d, false);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(FundsDiff(), "");
    Post(d, true);
  }
  // everything posted: un-audit → audit of each one
  EXPECT_DOUBLE_EQ(D(Balance(kCm1), "i_Num"), 20 - 6 - 3 + 2 - 4);
  EXPECT_EQ(DocEnd(order), 1);
  for (const std::string& d : docs) {
    SCOPED_TRACE("un-audit " + d);
    const std::string before = Snapshot();
    Post(d, false);
    EXPECT_EQ(FundsDiff(), "");
    Post(d, true);
    EXPECT_EQ(Snapshot(), before);
  }
}

// A transfer at cost from depot A to B, then a receipt back-dated before it
// in A: the transfer-out costs more, the transfer-in follows, and the balance
// row of B (a depot the receipt never touched) follows too.
TEST_F(InvAuditing, ABackDatedReceiptReachesTheBalanceOfTheDepotItsCostFlowsTo) {
  const std::string r1 = Doc_(1), move = Doc_(2), r0 = Doc_(3);
  Doc(r1, 102, kSupp);
  Line({.id = Ln(1), .doc = r1, .type = 102, .cm = kCmFifo, .num = 10, .amount = 20, .time = 10});
  Doc(move, 299);
  Line({.id = Ln(2), .doc = move, .type = 299, .cm = kCmFifo, .num = 5, .time = 30, .sreID = Ln(3)});
  Line({.id = Ln(3), .doc = move, .type = 199, .cm = kCmFifo, .num = 5, .time = 30, .depot = kDepotB, .sreID = Ln(2)});
  Doc(r0, 102, kSupp);
  Line({.id = Ln(4), .doc = r0, .type = 102, .cm = kCmFifo, .num = 10, .amount = 40, .time = 5});
  Post(r1, true);
  Post(move, true);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo, kDepotB), "i_Num"), 5);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo, kDepotB), "i_Amount"), 10);

  Post(r0, true);
  EXPECT_DOUBLE_EQ(IssueCost(Ln(2)), 20);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo, kDepotB), "i_Amount"), 20);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo, kDepotB), "i_Price"), 4);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo), "i_Num"), 15);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo), "i_Amount"), 40);

  Post(r0, false);
  EXPECT_DOUBLE_EQ(D(Balance(kCmFifo, kDepotB), "i_Amount"), 10);
}
