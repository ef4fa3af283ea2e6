// Seeded random histories posted through the auditing road: receipts,
// issues, transfers at cost between two depots, sale orders with deliveries
// and returns, on a first-in first-out and a moving-average commodity, with
// audits, un-audits, voids, re-dating, changes of quantity and price and
// back-dated documents. After every step the stored figures must equal a
// recomputation from scratch; and a fixed set of documents audited in any
// order ends in the same figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <cstdlib>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "AuditFixture.h"
#include "core/uRouteRegistry.h"
#include "stock/uInvAuditDBIO.h"
#include "stock/uInvCostCore.h"

using namespace auditfx;

namespace {

struct TDoc {
  std::string id;
  int kind = 0;  // 0 receipt, 1 issue, 2 transfer, 3 sale order, 4 delivery, 5 return of a delivery
  std::vector<std::string> lines;
  bool audited = false, voided = false;
};

// Writes random documents of one history into the open database.
class THistory : public TAuditWorld {
 public:
  explicit THistory(uint32_t seed) : FRng(seed) {}

  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRng); }
  double Chance() { return std::uniform_real_distribution<double>(0, 1)(FRng); }
  std::mt19937& Rng() { return FRng; }

  // A new document of a random kind at a random time; a document of a
  // partner gets its open item and, with payments, sometimes a payment.
  TDoc& NewDoc(bool withPayments) {
    TDoc d;
    d.id = Id('5', ++FDocs);
    d.kind = Pick(0, 5);
    const std::vector<const TDoc*> orders = Of(3), deliveries = Of(4);
    if (d.kind == 4 && orders.empty()) d.kind = 3;
    if (d.kind == 5 && deliveries.empty()) d.kind = 1;
    const std::string cm = Pick(0, 1) ? kCm1 : kCmFifo;
    const std::string depot = Pick(0, 1) ? kDepotA : kDepotB;
    const int64_t time = Pick(1, 1000);
    const double qty = Pick(1, 8);
    std::string cust = kCust, extra;
    int type = 202;
    double amount = qty * 8;
    switch (d.kind) {
      case 0:
        type = 102;
        cust = kSupp;
        amount = qty * Pick(1, 5);
        d.lines = {NewLine()};
        Line({.id = d.lines[0], .doc = d.id, .type = 102, .cm = cm, .num = qty, .amount = amount, .time = time,
              .depot = depot});
        break;
      case 1:
        d.lines = {NewLine()};
        Line({.id = d.lines[0], .doc = d.id, .type = 202, .cm = cm, .num = qty, .amount = amount, .time = time,
              .depot = depot});
        break;
      case 2: {
        type = 299;
        cust = "";
        amount = 0;
        d.lines = {NewLine(), NewLine()};
        Line({.id = d.lines[0], .doc = d.id, .type = 299, .cm = cm, .num = qty, .time = time, .depot = depot,
              .sreID = d.lines[1]});
        Line({.id = d.lines[1], .doc = d.id, .type = 199, .cm = cm, .num = qty, .time = time,
              .depot = depot == kDepotA ? kDepotB : kDepotA, .sreID = d.lines[0]});
        break;
      }
      case 3:
        type = 201;
        d.lines = {NewLine()};
        Line({.id = d.lines[0], .doc = d.id, .type = 201, .cm = cm, .num = qty, .amount = amount, .time = time,
              .depot = depot});
        break;
      case 4: {
        const TDoc& o = *orders[size_t(Pick(0, int(orders.size()) - 1))];
        ISuperObject ol = SQLiteDB->GetRow(diSRE, "sre_ID = " + TSqlMerge::X(o.lines[0]), "sre_CmID,sre_DepotID", "", false);
        extra = R"(,"sr_PurID":")" + o.id + R"(")";
        d.lines = {NewLine()};
        Line({.id = d.lines[0], .doc = d.id, .type = 202, .cm = ol.S("sre_CmID"), .num = qty, .amount = amount,
              .time = time, .depot = ol.S("sre_DepotID"), .purE = o.lines[0]});
        break;
      }
      case 5: {
        const TDoc& s = *deliveries[size_t(Pick(0, int(deliveries.size()) - 1))];
        ISuperObject sl = SQLiteDB->GetRow(diSRE, "sre_ID = " + TSqlMerge::X(s.lines[0]),
                                           "sre_CmID,sre_DepotID,sre_PurEID,sre_BNum", "", false);
        type = 223;
        const double back = std::min(qty, sl.D("sre_BNum"));
        amount = back * 8;
        extra = R"(,"sr_BackID":")" + s.id + R"(")";
        d.lines = {NewLine()};
        // returned at its own value: a return at random times that took its
        // delivery's cost could cover that very delivery's shortfall
        Line({.id = d.lines[0], .doc = d.id, .type = 223, .cm = sl.S("sre_CmID"), .num = back, .amount = amount,
              .time = time, .depot = sl.S("sre_DepotID"), .purE = sl.S("sre_PurEID")});
        break;
      }
    }
    Doc(d.id, type, cust, 1, extra, amount);
    if (!cust.empty()) Funds(d.id, withPayments && Chance() < 0.5 ? std::floor(amount / 2) : 0);
    FAll.push_back(d);
    return FAll.back();
  }

  std::vector<TDoc>& Docs() { return FAll; }

 private:
  std::vector<const TDoc*> Of(int kind) const {
    std::vector<const TDoc*> v;
    for (const TDoc& d : FAll)
      if (d.kind == kind && !d.voided) v.push_back(&d);
    return v;
  }
  std::string NewLine() { return Id('E', ++FLines); }

  std::mt19937 FRng;
  std::vector<TDoc> FAll;
  int FDocs = 0, FLines = 0;
};

// Every difference between the stored figures and a recomputation from the
// rows, one per line of text.
std::string Recomputed() {
  std::ostringstream out;
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); };
  // links, issue costs and balances per key, against a run over the whole key
  for (const std::string& cm : {kCm1, kCmFifo})
    for (const std::string& depot : {kDepotA, kDepotB}) {
      const std::string name = (cm == kCm1 ? "average/" : "fifo/") + std::string(depot == kDepotA ? "A" : "B");
      TCostKey stored = TInvAuditDBIOBase::LoadKey(TInvAuditDBIOBase::KeyOf(depot, cm, ""));
      TCostKey fresh = stored;
      const TCostRun run = TInvCostCore::RecostAll(fresh);
      auto linkText = [&](const TCostKey& k) {
        std::multiset<std::string> s;
        for (const TCostLink& l : k.Links)
          s.insert(k.Rows[size_t(l.In)].ID + ">" + k.Rows[size_t(l.Out)].ID + " " +
                   TFun::FloatToStrB(TFun::RoundFloatEx(l.Num, 6), 6) + " " +
                   TFun::FloatToStrB(TFun::RoundFloatEx(l.Amount, 4), 4));
        return s;
      };
      if (linkText(stored) != linkText(fresh)) out << name << ": stored links differ from a run over the key\n";
      ISuperObject b = TAuditWorld::Balance(cm, depot);
      const double num = TJons::DV(b, "i_Num"), amount = TJons::DV(b, "i_Amount"), missing = TJons::DV(b, "i_Missing");
      if (!near(num, run.RemainNum) || !near(amount, run.RemainAmount) || !near(missing, run.Missing))
        out << name << ": balance " << num << "/" << amount << "/" << missing << ", recomputed " << run.RemainNum
            << "/" << run.RemainAmount << "/" << run.Missing << "\n";
      if (!near(TJons::DV(b, "i_Price"), TFun::Divided(amount, num, 10)))
        out << name << ": price " << TJons::DV(b, "i_Price") << "\n";
    }
  // a transfer-in costs what its transfer-out was issued at
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(i.sre_ID) AS I, i.sre_CostAmount AS C, HEX(i.sre_SREID) AS O FROM m_stockrecorde AS i "
           "WHERE i.sre_TypeID = 199 AND i.State = 1 AND i.sre_Auditing = 1"))
    if (!near(r.D("C"), TAuditWorld::IssueCost(r.S("O"))))
      out << "transfer-in " << r.S("I") << ": " << r.D("C") << ", issued " << TAuditWorld::IssueCost(r.S("O")) << "\n";

  // order lines, orders and open sale quantities from the raw lines
  std::map<std::string, double> delivered;
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(sre_PurEID) AS P, sre_TypeID AS T, sre_BNum AS N FROM m_stockrecorde WHERE State = 1 AND "
           "sre_Auditing = 1 AND LENGTH(sre_PurEID) > 0 AND sre_TypeID IN (202, 223)"))
    delivered[r.S("P")] += r.I("T") == 223 ? -r.D("N") : r.D("N");
  std::map<std::string, double> open;
  std::map<std::string, std::pair<int, int>> orderSums;  // order -> (count, sum of completion)
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(sre_ID) AS I, HEX(sre_SRID) AS S, HEX(sre_CmID) AS C, HEX(sre_DepotID) AS D, sre_BNum AS N, "
           "sre_IsEnd AS E, State, sre_Auditing AS A FROM m_stockrecorde WHERE sre_TypeID = 201")) {
    const double done = delivered[r.S("I")];
    const int want = TFun::EqualFloat(done, 0) <= 0 ? 0 : (TFun::EqualFloat(done, r.D("N")) < 0 ? 1 : 2);
    if (r.I("E") != want) out << "order line " << r.S("I") << ": end " << r.I("E") << ", want " << want << "\n";
    if (r.I("State") != 1 || r.I("A") != 1) continue;
    open[r.S("C") + "/" + r.S("D")] += std::max(r.D("N") - done, 0.0);
    orderSums[r.S("S")].first += 1;
    orderSums[r.S("S")].second += want;
  }
  for (const ISuperObject& r : SQLiteDB->ExecQry(
           "SELECT HEX(sr_ID) AS I, sr_IsEnd AS E FROM m_stockrecord WHERE sr_TypeID = 201")) {
    const auto [c, s] = orderSums[r.S("I")];
    const int want = s == 0 ? 0 : (s < 2 * c ? 1 : 2);
    if (r.I("E") != want) out << "order " << r.S("I") << ": end " << r.I("E") << ", want " << want << "\n";
  }
  for (const ISuperObject& r :
       SQLiteDB->ExecQry("SELECT HEX(i_CmID) AS C, HEX(i_DepotID) AS D, i_SellNum AS N, i_OderNum AS O FROM i_inv"))
    if (!near(r.D("N"), open[r.S("C") + "/" + r.S("D")]) || r.D("O") != 0)
      out << "open " << r.S("C") << "/" << r.S("D") << ": " << r.D("N") << ", want " << open[r.S("C") + "/" + r.S("D")]
          << "\n";
  // a return made from no delivery costs what the line it follows gives
  return out.str() + stockfx::SourcelessDiff() + TAuditWorld::FundsDiff();
}

// The state change of the save route (void): un-audit first when audited.
void Void(TDoc& d) {
  if (d.audited) TAuditWorld::Post(d.id, false);
  std::unique_ptr<TBaseDB> save = RouteRegistry().Create("TInvDBSave");
  ISuperObject req = ISuperObject::Object();
  req.SetS("sr_ID", d.id);
  req.SetI("State", 2);
  ISuperObject ans = save->ExecFun("ExState", req, ISuperObject());
  ASSERT_TRUE(TJons::BV(ans, "Result")) << TJons::S(ans, "ResultMess");
  d.audited = false;
  d.voided = true;
}

// Two snapshots agree: the same lines, numbers equal within 1e-4 (rounding
// of unit prices to 10 decimals leaves different residues in different
// orders of work).
std::string FigureDiff(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly, out;
  while (true) {
    const bool hx = static_cast<bool>(std::getline(x, lx)), hy = static_cast<bool>(std::getline(y, ly));
    if (!hx && !hy) break;
    std::istringstream tx(lx), ty(ly);
    std::string wx, wy;
    bool same = hx == hy;
    while (same) {
      const bool gx = static_cast<bool>(tx >> wx), gy = static_cast<bool>(ty >> wy);
      if (!gx || !gy) {
        same = gx == gy;
        break;
      }
      if (wx == wy) continue;
      char* ex = nullptr;
      char* ey = nullptr;
      const double vx = std::strtod(wx.c_str(), &ex), vy = std::strtod(wy.c_str(), &ey);
      same = *ex == 0 && *ey == 0 && std::fabs(vx - vy) <= 1e-4;
    }
    if (!same) out += "- " + lx + "\n+ " + ly + "\n";
  }
  return out;
}

class InvAuditingSeq : public ::testing::TestWithParam<uint32_t> {
 protected:
  TTestDB db;
  TTestLogon logon;
};

}  // namespace

TEST_P(InvAuditingSeq, EveryStepLeavesFiguresEqualToARecomputation) {
  THistory h(GetParam());
  h.Prepare();
  for (int step = 0; step < 40; ++step) {
    std::vector<TDoc*> audited, open;
    for (TDoc& d : h.Docs()) {
      if (d.voided) continue;
      (d.audited ? audited : open).push_back(&d);
    }
    auto any = [&](std::vector<TDoc*>& v) { return v[size_t(h.Pick(0, int(v.size()) - 1))]; };
    const double r = h.Chance();
    std::string what;
    if (r < 0.35 || audited.empty()) {
      TDoc& d = h.NewDoc(true);  // at a random time: often back-dated
      TAuditWorld::Post(d.id, true);
      d.audited = true;
      what = "new " + std::to_string(d.kind);
    } else if (r < 0.5) {
      TDoc* d = any(audited);
      TAuditWorld::Post(d->id, false);
      d->audited = false;
      what = "un-audit";
    } else if (r < 0.6 && !open.empty()) {
      TDoc* d = any(open);
      TAuditWorld::Post(d->id, true);
      d->audited = true;
      what = "audit";
    } else if (r < 0.68) {
      Void(*any(audited));
      what = "void";
    } else if (r < 0.84) {
      TDoc* d = any(audited);
      SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_Time = " + std::to_string(h.Pick(1, 1000)) +
                        " WHERE sre_SRID = " + TSqlMerge::X(d->id));
      TAuditWorld::Post(d->id, true);
      what = "re-date";
    } else {
      TDoc* d = any(audited);
      const int q = h.Pick(1, 8), p = h.Pick(1, 5);
      // every line of the document keeps its quantity pairing; a receipt
      // also takes a new price
      SQLiteDB->ExecSql("UPDATE m_stockrecorde SET sre_Num = " + std::to_string(q) + ", sre_BNum = " +
                        std::to_string(q) + ", sre_CostNum = " + std::to_string(q) +
                        ", sre_CostAmount = CASE WHEN sre_TypeID = 102 THEN " + std::to_string(q * p) +
                        " ELSE sre_CostAmount END WHERE sre_SRID = " + TSqlMerge::X(d->id));
      TAuditWorld::Post(d->id, true);
      what = "change";
    }
    const std::string diff = Recomputed();
    ASSERT_EQ(diff, "") << "step " << step << " (" << what << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, InvAuditingSeq, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// The same documents audited in three orders: every figure agrees.
TEST(InvAuditingOrder, AFixedSetOfDocumentsAuditedInAnyOrderEndsTheSame) {
  for (uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    std::vector<std::string> results;
    std::vector<size_t> order;
    for (int round = 0; round < 3; ++round) {
      TTestDB db;
      TTestLogon logon;
      THistory h(seed);
      h.Prepare();
      for (int i = 0; i < 24; ++i) h.NewDoc(false);
      if (order.empty())
        for (size_t i = 0; i < h.Docs().size(); ++i) order.push_back(i);
      std::vector<size_t> now = order;
      if (round == 1) std::reverse(now.begin(), now.end());
      if (round == 2) std::shuffle(now.begin(), now.end(), std::mt19937(seed * 7));
      for (size_t i : now) TAuditWorld::Post(h.Docs()[i].id, true);
      ASSERT_EQ(Recomputed(), "") << "round " << round;
      results.push_back(TAuditWorld::Snapshot());
    }
    EXPECT_EQ(FigureDiff(results[0], results[1]), "");
    EXPECT_EQ(FigureDiff(results[0], results[2]), "");
  }
}
