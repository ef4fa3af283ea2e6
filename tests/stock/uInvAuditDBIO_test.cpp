#include "stock/uInvAuditDBIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "StockFixture.h"
#include "StoredLine.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

using namespace stockfx;

namespace {

constexpr double kTol = 1e-6;
bool Near(double a, double b) { return std::fabs(a - b) < kTol; }

const std::string kCmF = Id('C', 11), kCmM = Id('C', 12), kCmS = Id('C', 13);

struct TLine {
  std::string ID, Doc;
  int Type = 102;
  std::string Cm, Depot;
  double Num = 0, Amount = 0;
  int64_t Time = 0;
  std::string SREID, IMEI;
};

class Costing : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  TInvAuditDBIOBase io;
  int windowed = 0;   // keys read from a time on

  void SetUp() override {
    AddMasterRows();
    Put(diCmmdt, R"({"c_ID":")" + kCmF + R"(","c_Name":"先进先出货","c_CostAccID":2})");
    Put(diCmmdt, R"({"c_ID":")" + kCmM + R"(","c_Name":"加权平均货","c_CostAccID":1})");
    Put(diCmmdt, R"({"c_ID":")" + kCmS + R"(","c_Name":"序列号货","c_CostAccID":2,"c_FineID":2})");
  }

  static int Method(const std::string& cm) { return cm == kCmM ? 1 : 2; }

  // Stores a line as saved (not audited).
  void Save(const TLine& l) {
    PutStoredLine({.ID = l.ID, .Doc = l.Doc, .Type = l.Type, .Cm = l.Cm, .Depot = l.Depot, .Num = l.Num,
                   .Amount = l.Amount, .Time = l.Time, .CostAcc = Method(l.Cm), .SREID = l.SREID, .IMEI = l.IMEI});
  }

  // Posts or un-posts a document as the auditing does: flags, then the
  // costing step of each line in time order, then the costing time.
  void AuditDoc(const std::string& doc, bool on = true) {
    TTransaction tx;
    const std::string t = TSqlMerge::T(diSRE), w = " WHERE sre_SRID = " + TSqlMerge::X(doc);
    SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Auditing = " + (on ? "1" : "0") + w);
    ISuperObject lines = SQLiteDB->ExecQry(
        "SELECT HEX(sre_ID) AS sre_ID, sre_TypeID, HEX(sre_CmID) AS sre_CmID, HEX(sre_DepotID) AS sre_DepotID,"
        " sre_IMEI, sre_CostAccID, HEX(sre_PurEID) AS sre_PurEID, sre_OldTime, sre_Time FROM " + t + w +
        " ORDER BY sre_Time");
    for (const ISuperObject& l : lines) {
      io.Audit(l);
      windowed += io.LastStats().Windowed;
      ExpectBalancesOfTheLines(l.S("sre_ID"));
    }
    SQLiteDB->ExecSql("UPDATE " + t + " SET sre_OldTime = sre_Time" + w);
    tx.Commit();
  }

  // Each balance the last costing step brought (stock, value, quantity
  // issued and not covered) is what the lines of its commodity and depot
  // give, as the balance row sums them when no run brings one.
  void ExpectBalancesOfTheLines(const std::string& step) {
    for (const TInvKeyBalance& b : io.LastStats().Balances) {
      const std::string key =
          " WHERE sre_CmID = " + TSqlMerge::X(b.CmID) + " AND sre_DepotID = " + TSqlMerge::X(b.DepotID);
      auto sum = [&](const char* col, TDcItem view) {
        return SQLiteDB->GetValueD("SELECT IFNULL(SUM(" + std::string(col) + "), 0) AS V FROM " + TSqlMerge::T(view) + key,
                                   "V");
      };
      EXPECT_NEAR(b.Num, sum("SurNum", diInve_VI), 1e-6) << step;
      EXPECT_NEAR(b.Amount, sum("SurAmount", diInve_VI), 1e-6) << step;
      EXPECT_NEAR(b.Missing, sum("SurNum", diInve_VO), 1e-6) << step;
    }
  }

  void Post(const std::vector<TLine>& lines) {
    std::set<std::string> docs;
    for (const TLine& l : lines) Save(l);
    for (const TLine& l : lines)
      if (docs.insert(l.Doc).second) AuditDoc(l.Doc);
  }

  // Valid links by (in, out).
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> Links() {
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> m;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(ive_InID) AS I, HEX(ive_OutID) AS O, ive_Num, ive_Amount FROM " +
                                                   TSqlMerge::T(diInvacce) + " WHERE State = 1"))
      m[{r.S("I"), r.S("O")}] = {r.D("ive_Num"), r.D("ive_Amount")};
    return m;
  }
  double Col(const std::string& id, const std::string& col) {
    return SQLiteDB->GetValueD("SELECT " + col + " AS v FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID = " +
                                   TSqlMerge::X(id), "v");
  }
};

struct TWantLink {
  const char* In;
  const char* Out;
  double Num, Amount;
};

std::string L(const char* name) { return Id('E', int(std::hash<std::string>{}(name) % 100000)); }

// Where the stored links of a key differ from those a run over the whole key
// makes ("" when they do not); `count` takes the number stored.
std::string WholeRunDiff(const TInvCostKeyID& key, size_t* count = nullptr) {
  TCostKey stored = TInvAuditDBIOBase::LoadKey(key);
  TCostKey fresh = stored;
  TInvCostCore::RecostAll(fresh);
  if (count) *count = stored.Links.size();
  if (fresh.Links.size() != stored.Links.size())
    return std::to_string(stored.Links.size()) + " links stored, " + std::to_string(fresh.Links.size()) + " made";
  for (size_t i = 0; i < fresh.Links.size(); ++i) {
    const TCostLink &a = stored.Links[i], &b = fresh.Links[i];
    if (!(a.In == b.In && a.Out == b.Out && Near(a.Num, b.Num) && Near(a.Amount, b.Amount)))
      return "link " + std::to_string(i) + ": stored " + std::to_string(a.In) + "->" + std::to_string(a.Out) + " " +
             std::to_string(a.Num) + "/" + std::to_string(a.Amount) + ", made " + std::to_string(b.In) + "->" +
             std::to_string(b.Out) + " " + std::to_string(b.Num) + "/" + std::to_string(b.Amount);
  }
  return "";
}

}  // namespace

// The costing examples, each posted document by document through the
// database layer: the links stored afterwards.
TEST_F(Costing, ExamplesThroughTheDatabase) {
  struct TCaseLine {
    const char* ID;
    const char* Doc;
    int Type;
    const char* Depot;   // "A" or "B"
    double Num, Amount;
    int64_t Time;
    const char* SREID;
  };
  struct TCase {
    const char* Name;
    std::string Cm;
    std::vector<TCaseLine> Lines;
    std::vector<TWantLink> Want;
    std::vector<std::pair<const char*, double>> Costs;   // derived receipt -> sre_CostAmount
  };
  const std::vector<TCase> cases = {
      {"fifo", kCmF,
       {{"r1", "d1", 102, "A", 10, 20, 100, ""}, {"r2", "d2", 102, "A", 10, 30, 200, ""},
        {"s1", "d3", 202, "A", 15, 0, 300, ""}},
       {{"r1", "s1", 10, 20}, {"r2", "s1", 5, 15}}, {}},
      {"moving average", kCmM,
       {{"r1", "d1", 102, "A", 10, 20, 100, ""}, {"r2", "d2", 102, "A", 10, 30, 200, ""},
        {"s1", "d3", 202, "A", 15, 0, 300, ""}},
       {{"r1", "s1", 10, 25}, {"r2", "s1", 5, 12.5}}, {}},
      {"shortfall stops the later issues", kCmF,
       {{"r1", "d1", 102, "A", 10, 20, 100, ""}, {"s1", "d2", 202, "A", 15, 0, 200, ""},
        {"s2", "d3", 202, "A", 3, 0, 300, ""}},
       {}, {}},
      {"issue before its receipt, fifo", kCmF,
       {{"s1", "d1", 202, "A", 5, 0, 100, ""}, {"r1", "d2", 102, "A", 10, 20, 200, ""}},
       {{"r1", "s1", 5, 10}}, {}},
      {"issue before its receipt, moving average", kCmM,
       {{"s1", "d1", 202, "A", 5, 0, 100, ""}, {"r1", "d2", 102, "A", 10, 20, 200, ""}},
       {{"r1", "s1", 5, 10}}, {}},
      {"value-only receipt, fifo", kCmF,
       {{"v1", "d1", 102, "A", 0, 50, 100, ""}, {"r1", "d2", 102, "A", 10, 20, 200, ""},
        {"s1", "d3", 202, "A", 10, 0, 300, ""}},
       {{"v1", "s1", 0, 50}, {"r1", "s1", 10, 20}}, {}},
      {"value-only receipt, moving average", kCmM,
       {{"v1", "d1", 102, "A", 0, 50, 100, ""}, {"r1", "d2", 102, "A", 10, 20, 200, ""},
        {"s1", "d3", 202, "A", 4, 0, 300, ""}},
       {{"r1", "s1", 4, 28}}, {}},
      {"transfer out and in", kCmF,
       {{"r1", "d1", 102, "A", 10, 20, 100, ""}, {"sB", "d2", 202, "B", 3, 0, 300, ""},
        {"t1", "d3", 299, "A", 4, 0, 200, "t1in"}, {"t1in", "d3", 199, "B", 4, 0, 200, "t1"}},
       {{"r1", "t1", 4, 8}, {"t1in", "sB", 3, 6}}, {{"t1in", 8}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + "; DELETE FROM " + TSqlMerge::T(diInvacce) +
                      "; DELETE FROM " + TSqlMerge::T(diInvaccp));
    std::vector<TLine> lines;
    for (const TCaseLine& l : c.Lines)
      lines.push_back({L(l.ID), L(l.Doc), l.Type, c.Cm, std::string(l.Depot) == "A" ? kDepotA : kDepotB, l.Num,
                       l.Amount, l.Time, *l.SREID ? L(l.SREID) : "", ""});
    Post(lines);
    auto links = Links();
    EXPECT_EQ(links.size(), c.Want.size());
    for (const TWantLink& w : c.Want) {
      auto it = links.find({L(w.In), L(w.Out)});
      ASSERT_NE(it, links.end()) << w.In << " -> " << w.Out;
      EXPECT_NEAR(it->second.first, w.Num, kTol) << w.In << " -> " << w.Out;
      EXPECT_NEAR(it->second.second, w.Amount, kTol) << w.In << " -> " << w.Out;
    }
    for (auto [id, cost] : c.Costs) EXPECT_NEAR(Col(L(id), "sre_CostAmount"), cost, kTol) << id;
    // The links are kept once: the second link table takes none.
    EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diInvaccp), "n"), 0);
  }
}

TEST_F(Costing, LineWithoutCommodityOrDepotStops) {
  for (const char* missing : {"sre_CmID", "sre_DepotID"}) {
    ISuperObject line = ISuperObject::Object();
    line.SetS("sre_ID", Id('E', 1));
    line.SetI("sre_TypeID", 202);
    line.SetS("sre_CmID", kCmF);
    line.SetS("sre_DepotID", kDepotA);
    line.SetS(missing, "");
    try {
      io.Audit(line);
      ADD_FAILURE() << missing;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "单据ID有误！");
    }
  }
}

// Un-auditing, voiding and moving a receipt take back what its links
// carried: the issues that used it are covered again from what is left.
TEST_F(Costing, WithdrawnOrMovedLinesStopCounting) {
  Post({{L("r1"), L("d1"), 102, kCmF, kDepotA, 10, 20, 100},
        {L("r2"), L("d2"), 102, kCmF, kDepotA, 10, 30, 200},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 8, 0, 300}});
  EXPECT_NEAR((Links()[{L("r1"), L("s1")}].second), 16, kTol);

  AuditDoc(L("d1"), false);   // un-audit the first receipt
  auto links = Links();
  EXPECT_EQ(links.size(), 1u);
  EXPECT_NEAR((links[{L("r2"), L("s1")}].second), 24, kTol);

  AuditDoc(L("d1"));          // audit it again
  EXPECT_NEAR((Links()[{L("r1"), L("s1")}].second), 16, kTol);

  // The receipt moves to depot B and is posted again there: depot A's issue
  // falls back on the second receipt.
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_DepotID = " + TSqlMerge::X(kDepotB) +
                    " WHERE sre_ID = " + TSqlMerge::X(L("r1")));
  AuditDoc(L("d1"));
  links = Links();
  EXPECT_EQ(links.size(), 1u);
  EXPECT_NEAR((links[{L("r2"), L("s1")}].second), 24, kTol);

  // A voided issue leaves both receipts whole.
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET State = 0 WHERE sre_ID = " + TSqlMerge::X(L("s1")));
  AuditDoc(L("d3"));
  EXPECT_TRUE(Links().empty());
}

// Serial-tracked goods are costed per serial number whatever line starts the
// run; other goods are costed per depot and commodity even when a line
// carries a batch number.
TEST_F(Costing, KeyFollowsTheCommoditysTracking) {
  Post({{L("a"), L("d1"), 102, kCmS, kDepotA, 1, 100, 100, "", "SN-1"},
        {L("b"), L("d2"), 102, kCmS, kDepotA, 1, 300, 200, "", "SN-2"},
        {L("s"), L("d3"), 202, kCmS, kDepotA, 1, 0, 300, "", "SN-2"},
        {L("f1"), L("d4"), 102, kCmF, kDepotA, 5, 10, 100, "", "B-1"},
        {L("f2"), L("d5"), 202, kCmF, kDepotA, 5, 0, 200, "", "B-2"}});
  auto links = Links();
  EXPECT_EQ(links.size(), 2u);
  EXPECT_NEAR((links[{L("b"), L("s")}].second), 300, kTol);   // its own serial, not the earlier one
  EXPECT_NEAR((links[{L("f1"), L("f2")}].second), 10, kTol);  // batches share one key
  EXPECT_EQ(TInvAuditDBIOBase::KeyOf(kDepotA, kCmS, "SN-2").Text(), kDepotA + "|" + kCmS + "|SN-2");
  EXPECT_EQ(TInvAuditDBIOBase::KeyOf(kDepotA, kCmF, "B-1").Text(), kDepotA + "|" + kCmF);
  const TInvCostKeyID k = TInvCostKeyID::FromText(kDepotA + "|" + kCmS + "|SN|2");
  EXPECT_TRUE(k.Serial);
  EXPECT_EQ(k.IMEI, "SN|2");
}

// Assembly and disassembly pass the costs of the issued lines on to the
// received ones, and a return made from a sale takes the sale's unit cost.
TEST_F(Costing, AssemblyDisassemblyAndReturnsTakeTheirCostFromIssues) {
  const std::string cmP = kCmM;   // product, moving average
  Post({{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 30, 100},        // parts at 3.00
        {L("q1"), L("d2"), 253, kCmF, kDepotA, 4, 0, 200},          // assembly issues 4 parts
        {L("q2"), L("d2"), 152, cmP, kDepotA, 2, 0, 200},           // into 2 products
        {L("x1"), L("d3"), 252, cmP, kDepotA, 1, 0, 300},           // one product taken apart
        {L("x2"), L("d3"), 153, kCmF, kDepotA, 1, 10, 300},         // into parts worth 10 : 30
        {L("x3"), L("d3"), 153, kCmF, kDepotB, 3, 30, 300},
        {L("s1"), L("d4"), 202, kCmF, kDepotA, 7, 0, 400},          // sale of the 7 parts in A
        {L("t1"), L("d5"), 222, kCmF, kDepotA, 2, 0, 500, L("s1")}});  // 2 of them come back
  EXPECT_NEAR(Col(L("q2"), "sre_CostAmount"), 12, kTol);
  EXPECT_NEAR(Col(L("x2"), "sre_CostAmount"), 1.5, kTol);   // 6 × 10/40
  EXPECT_NEAR(Col(L("x3"), "sre_CostAmount"), 4.5, kTol);
  // s1: the 6 parts left at 3.00 and the disassembled part at 1.50.
  const double s1 = 18 + 1.5;
  auto links = Links();
  double got = 0, num = 0;
  for (auto& [k, v] : links)
    if (k.second == L("s1")) {
      got += v.second;
      num += v.first;
    }
  EXPECT_NEAR(num, 7, kTol);
  EXPECT_NEAR(got, s1, kTol);
  EXPECT_NEAR(Col(L("t1"), "sre_CostAmount"), 2 * TFun::Divided(s1, 7, 10), kTol);
}

// A return made from no sale costs its quantity × the unit cost the valid
// links carry for the earliest linked line of its goods and depot before it,
// else for the latest one after it, else nothing; where that line's cost
// comes back from the return itself the cost is the fixed point, and where it
// comes from the return alone, nothing, in whatever order it was posted.
TEST_F(Costing, ReturnsFromNoSaleTakeTheCostOfTheLineTheyFollow) {
  struct TCase {
    const char* Name;
    std::vector<TLine> Lines;   // posted in this order
    double Want;                // the cost of L("r")
  };
  const std::vector<TCase> cases = {
      {"the first purchase that was sold from, not the last purchase",
       {{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 1000, 100},
        {L("p2"), L("d2"), 102, kCmF, kDepotA, 10, 1100, 200},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 5, 0, 300},
        {L("r"), L("d4"), 222, kCmF, kDepotA, 2, 220, 400}},
       200},
      {"the goods' lines of its own depot only",
       {{L("pb"), L("db"), 102, kCmF, kDepotB, 10, 1200, 10},   // earlier, sold from, in another depot
        {L("sb"), L("dc"), 202, kCmF, kDepotB, 1, 0, 20},
        {L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 800, 100},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 3, 0, 150},
        {L("r"), L("d4"), 223, kCmF, kDepotA, 1, 95, 400}},
       80},
      {"a moving average's purchase priced by an average the return is part of: u = 50 + u/2",
       {{L("p1"), L("d1"), 102, kCmM, kDepotA, 10, 1000, 100},
        {L("r"), L("d4"), 222, kCmM, kDepotA, 10, 900, 150},
        {L("s1"), L("d3"), 202, kCmM, kDepotA, 4, 0, 200}},
       1000},
      {"none before it: the latest linked line after it, a sale that took 3 of its 4 from it: u = (3u + 100)/4",
       {{L("r"), L("d4"), 222, kCmF, kDepotA, 3, 270, 50},
        {L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 1000, 100},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 4, 0, 200}},
       300},
      {"the line after it took from the return alone: nothing, posted first",
       {{L("r"), L("d4"), 222, kCmF, kDepotA, 2, 220, 50},
        {L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 1000, 100},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 2, 0, 200}},
       0},
      {"the same, posted last (its save's cost was never changed before): nothing as well",
       {{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 1000, 100},
        {L("s1"), L("d3"), 202, kCmF, kDepotA, 2, 0, 200},
        {L("r"), L("d4"), 222, kCmF, kDepotA, 2, 220, 50}},
       0},
      {"no line of its goods and depot is linked: nothing",
       {{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 1000, 100},
        {L("r"), L("d4"), 222, kCmF, kDepotA, 2, 220, 400}},
       0},
  };
  auto clear = [] {
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + "; DELETE FROM " + TSqlMerge::T(diInvacce) + "; DELETE FROM " +
                      TSqlMerge::T(diInvaccp) + "; DELETE FROM i_invckpt");
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    clear();
    Post(c.Lines);
    EXPECT_NEAR(Col(L("r"), "sre_CostAmount"), c.Want, 1e-5);
    EXPECT_EQ(SourcelessDiff(), "");
  }
  // A sale posted after the return takes from the purchase before it for
  // the first time: the return follows that purchase, though the costing
  // starts after the return; withdrawn, it leaves the return with nothing.
  clear();
  Post({{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 700, 100}, {L("r"), L("d4"), 222, kCmF, kDepotA, 1, 90, 150}});
  EXPECT_NEAR(Col(L("r"), "sre_CostAmount"), 0, 1e-5);
  Post({{L("s1"), L("d3"), 202, kCmF, kDepotA, 4, 0, 400}});
  EXPECT_NEAR(Col(L("r"), "sre_CostAmount"), 70, 1e-5);
  AuditDoc(L("d3"), false);
  EXPECT_NEAR(Col(L("r"), "sre_CostAmount"), 0, 1e-5);
  EXPECT_EQ(SourcelessDiff(), "");
  // The same whichever way the file holds that the return has no source.
  for (const char* none : {"NULL", "''", "X''"}) {
    SCOPED_TRACE(none);
    clear();
    Post({{L("p1"), L("d1"), 102, kCmF, kDepotA, 10, 700, 100}, {L("r"), L("d4"), 222, kCmF, kDepotA, 1, 90, 150}});
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_SREID = " + none + " WHERE sre_ID = " + TSqlMerge::X(L("r")));
    Post({{L("s1"), L("d3"), 202, kCmF, kDepotA, 4, 0, 400}});
    EXPECT_NEAR(Col(L("r"), "sre_CostAmount"), 70, 1e-5);
  }
}

// A return made from a sale follows the sale's cost, into whichever depot
// it came back, whether the run that
// changes it read few of the key's issues (a change near the end of a long
// key: the returns of those issues looked up) or many (a receipt dated back
// to its start: every return of the commodity read).
TEST_F(Costing, ReturnsFollowTheirSalesInShortAndLongRuns) {
  constexpr int kSales = 1100;
  std::vector<TLine> lines{{L("p1"), L("d1"), 102, kCmF, kDepotA, kSales - 5, kSales - 5, 100}};
  for (int i = 0; i < kSales; ++i)
    lines.push_back({Id('B', i), L("ds"), 202, kCmF, kDepotA, 1, 0, 200 + 2 * i});
  // the last five sales take from a late purchase at 2.00
  lines.push_back({L("p2"), L("d2"), 102, kCmF, kDepotA, 10, 20, 200 + 2 * (kSales - 5) - 1});
  // posted at once: the key costed in one run, as posting its documents leaves it
  for (const TLine& l : lines) Save(l);
  {
    TTransaction tx;
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_Auditing = 1, sre_OldTime = sre_Time");
    io.ReckonKeys({{TInvAuditDBIOBase::KeyOf(kDepotA, kCmF, ""), 0}});
    tx.Commit();
  }
  // both come back into the other depot: a run of the sales' key reaches them
  // through the sales it re-costs
  Post({{L("r1"), L("dr1"), 223, kCmF, kDepotB, 1, 0, 5000, Id('B', 5)},
        {L("r2"), L("dr2"), 223, kCmF, kDepotB, 1, 0, 5001, Id('B', kSales - 3)}});
  EXPECT_NEAR(Col(L("r1"), "sre_CostAmount"), 1, 1e-6);
  EXPECT_NEAR(Col(L("r2"), "sre_CostAmount"), 2, 1e-6);

  // the late purchase re-priced: a run over the last few lines
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_CostAmount = 40 WHERE sre_ID = " + TSqlMerge::X(L("p2")));
  AuditDoc(L("d2"));
  EXPECT_LT(io.LastStats().RowsLoaded, 100u);
  EXPECT_NEAR(Col(L("r2"), "sre_CostAmount"), 4, 1e-6);
  EXPECT_NEAR(Col(L("r1"), "sre_CostAmount"), 1, 1e-6);

  // a purchase at 3.00 dated before everything: every sale takes from it
  Post({{L("p0"), L("d0"), 102, kCmF, kDepotA, kSales, 3 * kSales, 50}});
  EXPECT_GT(io.LastStats().RowsLoaded, size_t(kSales));
  EXPECT_NEAR(Col(L("r1"), "sre_CostAmount"), 3, 1e-6);
  EXPECT_NEAR(Col(L("r2"), "sre_CostAmount"), 3, 1e-6);
}

// ---------------------------------------------------------------------------
// Random histories: after every step the stored links and derived costs are
// what a run over everything gives, and every key keeps its quantities and
// values.

namespace {

struct TSimDoc {
  std::string ID;
  std::vector<std::string> Lines;
  bool Transfer = false;
};

class RandomCosting : public Costing, public ::testing::WithParamInterface<int> {
protected:
  std::mt19937 rng;
  std::vector<TSimDoc> docs;
  int next = 0;
  int64_t now = 1000;

  int R(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  std::string NewID() { return Id('F', ++next); }
  std::string Cm() { return R(0, 1) ? kCmF : kCmM; }
  std::string Depot() { return R(0, 1) ? kDepotA : kDepotB; }
  bool late = false;   // changes near the end of a long history that turns its stock over

  // Mostly forward in time, often back-dated, sometimes on a stamp in use.
  int64_t When() {
    now += R(1, 20);
    if (late) return now - R(0, 60);
    const int k = R(0, 9);
    if (k < 5) return now;
    if (k < 9) return R(0, int(now));
    return docs.empty() ? now : Col(docs[size_t(R(0, int(docs.size()) - 1))].Lines[0], "sre_Time");
  }

  // One random step; false when it made no change.
  std::string Step() {
    const int op = docs.empty() ? 0 : R(0, 9);
    const std::string t = TSqlMerge::T(diSRE);
    if (op <= 2) {   // receipt or issue, about as many of each
      TSimDoc d{NewID(), {NewID()}};
      const bool in = op <= 1 && R(0, 2) > 0;
      const bool ret = in && R(0, 4) == 0;   // a return made from no sale
      const double num = R(1, 10);
      Save({d.Lines[0], d.ID, ret ? 222 : in ? 102 : 202, Cm(), Depot(), num, in ? num * R(100, 500) / 100.0 : 0,
            When()});
      AuditDoc(d.ID);
      docs.push_back(d);
      return ret ? "return" : in ? "receipt" : "issue";
    }
    if (op == 3) {   // transfer between the depots
      TSimDoc d{NewID(), {NewID(), NewID()}, true};
      const std::string cm = Cm(), from = Depot(), to = from == kDepotA ? kDepotB : kDepotA;
      const double num = R(1, 5);
      const int64_t when = When();
      Save({d.Lines[0], d.ID, 299, cm, from, num, 0, when, d.Lines[1]});
      Save({d.Lines[1], d.ID, 199, cm, to, num, 0, when, d.Lines[0]});
      AuditDoc(d.ID);
      docs.push_back(d);
      return "transfer";
    }
    TSimDoc& d = docs[size_t(late ? R(std::max(0, int(docs.size()) - 12), int(docs.size()) - 1)
                                  : R(0, int(docs.size()) - 1))];
    const std::string w = " WHERE sre_SRID = " + TSqlMerge::X(d.ID);
    switch (op) {
      case 4: {   // quantity or price
        const double num = R(1, 10);
        SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Num = " + std::to_string(num) + ", sre_BNum = " +
                          std::to_string(num) + ", sre_CostNum = " + std::to_string(num) + w);
        if (!d.Transfer)
          SQLiteDB->ExecSql("UPDATE " + t + " SET sre_CostAmount = sre_CostNum * " + std::to_string(R(100, 500)) +
                            " / 100.0" + w + " AND sre_TypeID = 102");
        AuditDoc(d.ID);
        return "change";
      }
      case 5:
      case 6:   // re-dated, often back
        SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Time = " + std::to_string(When()) + w);
        AuditDoc(d.ID);
        return "re-date";
      case 7:   // un-audit
        AuditDoc(d.ID, false);
        return "un-audit";
      case 8:   // void
        SQLiteDB->ExecSql("UPDATE " + t + " SET State = 0" + w);
        AuditDoc(d.ID);
        return "void";
      default:  // audit again (also restores a voided document)
        SQLiteDB->ExecSql("UPDATE " + t + " SET State = 1" + w);
        AuditDoc(d.ID);
        return "audit";
    }
  }

  void Check(const std::string& what) {
    SCOPED_TRACE(what);
    for (const std::string& depot : {kDepotA, kDepotB})
      for (const std::string& cm : {kCmF, kCmM}) {
        const TInvCostKeyID id = TInvAuditDBIOBase::KeyOf(depot, cm, "");
        TCostKey stored = TInvAuditDBIOBase::LoadKey(id);
        TCostKey fresh = stored;
        TInvCostCore::RecostAll(fresh);
        ASSERT_EQ(stored.Links.size(), fresh.Links.size()) << id.Text();
        for (size_t i = 0; i < fresh.Links.size(); ++i) {
          const TCostLink &a = stored.Links[i], &b = fresh.Links[i];
          ASSERT_TRUE(a.In == b.In && a.Out == b.Out && Near(a.Num, b.Num) && Near(a.Amount, b.Amount))
              << id.Text() << " link " << i << ": stored " << a.In << "->" << a.Out << " " << a.Num << "/" << a.Amount
              << ", from scratch " << b.In << "->" << b.Out << " " << b.Num << "/" << b.Amount;
        }
        // No link carries more than its line; an issue is covered whole or
        // not at all; no quantity left means no value left.
        std::vector<double> carried(stored.Rows.size(), 0);
        double inNum = 0, inAmt = 0, outNum = 0, outAmt = 0;
        for (const TCostLink& l : stored.Links) {
          carried[size_t(l.In)] += l.Num;
          carried[size_t(l.Out)] += l.Num;
          outNum += l.Num;
          outAmt += l.Amount;
        }
        for (size_t p = 0; p < stored.Rows.size(); ++p) {
          const TCostRow& r = stored.Rows[p];
          if (r.Dir == TCostDir::In) {
            inNum += r.Num;
            inAmt += r.Amount;
            ASSERT_LE(carried[p], r.Num + kTol) << r.ID;
          } else {
            ASSERT_TRUE(Near(carried[p], 0) || Near(carried[p], r.Num)) << r.ID << " " << carried[p];
          }
        }
        ASSERT_GE(inNum - outNum, -kTol);
        if (Near(inNum, outNum)) { ASSERT_NEAR(inAmt, outAmt, 1e-6) << id.Text(); }
        // The balance the views give is the same.
        ISuperObject v = SQLiteDB->ExecQry("SELECT IFNULL(SUM(SurNum), 0) AS N, IFNULL(SUM(SurAmount), 0) AS A FROM " +
                                           TSqlMerge::T(diInve_VI) + " WHERE sre_CmID = " + TSqlMerge::X(cm) +
                                           " AND sre_DepotID = " + TSqlMerge::X(depot));
        ASSERT_NEAR(v.At(0).D("N"), inNum - outNum, 1e-6);
        ASSERT_NEAR(v.At(0).D("A"), inAmt - outAmt, 1e-6);
      }
    // Only posted lines take part in valid links.
    ASSERT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diInvacce) +
                                      " AS a WHERE a.State = 1 AND (NOT EXISTS (SELECT 1 FROM " +
                                      TSqlMerge::T(diInve_VN) + " WHERE sre_ID = a.ive_InID) OR NOT EXISTS (SELECT 1 FROM " +
                                      TSqlMerge::T(diInve_VN) + " WHERE sre_ID = a.ive_OutID))",
                                  "n"),
              0);
    // A return made from no sale carries the cost of the line it follows.
    ASSERT_EQ(SourcelessDiff(), "") << Dump();
    // A transfer-in at cost carries the cost of its transfer-out.
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS ID, HEX(sre_SREID) AS P, sre_CostAmount AS A FROM " +
                                                   TSqlMerge::T(diInve_VN) + " WHERE sre_TypeID = 199")) {
      const double cost = SQLiteDB->GetValueD("SELECT IFNULL(SUM(ive_Amount), 0) AS C FROM " + TSqlMerge::T(diInvacce) +
                                                  " WHERE State = 1 AND ive_OutID = " + TSqlMerge::X(r.S("P")),
                                              "C");
      ASSERT_NEAR(r.D("A"), cost, 2e-5) << r.S("ID") << "\n" << Dump();
    }
  }

  std::string Dump() {
    std::ostringstream o;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS ID, HEX(sre_SRID) AS D, sre_TypeID AS Y, substr(HEX(sre_CmID),31) AS C, substr(HEX(sre_DepotID),32) AS P, sre_CostNum AS N, sre_CostAmount AS A, sre_Time AS T, State, sre_Auditing AS AU FROM " + TSqlMerge::T(diSRE) + " ORDER BY sre_Time"))
      o << r.AsJSon() << "\n";
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(ive_InID) AS I, HEX(ive_OutID) AS O, ive_Num, ive_Amount FROM " + TSqlMerge::T(diInvacce) + " WHERE State = 1"))
      o << r.AsJSon() << "\n";
    return o.str();
  }
};

}  // namespace

TEST_P(RandomCosting, StoredCostsEqualARunOverEverything) {
  rng.seed(unsigned(GetParam()));
  late = GetParam() > 100;
  // Issues that leave part of each receipt: stock from the start of the
  // history stays on hand.
  const bool onHand = GetParam() > 200;
  if (late) {
    // Receipts each used up by the next issue of the same goods (or all but
    // a piece of them).
    for (int i = 0; i < 80; ++i) {
      const std::string cm = Cm(), depot = Depot();
      const double num = R(1, 10);
      TSimDoc in{NewID(), {NewID()}}, out{NewID(), {NewID()}};
      now += 10;
      Save({in.Lines[0], in.ID, 102, cm, depot, num, num * R(100, 500) / 100.0, now});
      now += 10;
      Save({out.Lines[0], out.ID, 202, cm, depot, onHand ? std::max(1.0, num - 1) : num, 0, now});
      AuditDoc(in.ID);
      AuditDoc(out.ID);
      docs.push_back(in);
      docs.push_back(out);
    }
    Check("history");
    windowed = 0;
  }
  for (int step = 0; step < 120; ++step) {
    SQLiteDB->Start();
    std::string what;
    try {
      what = Step();
      SQLiteDB->Commit();
    } catch (const TCostCycleError&) {
      // Costs that keep circling between transfers stop the audit whole.
      SQLiteDB->Rollback();
      what = "refused cycle";
    }
    Check("seed " + std::to_string(GetParam()) + " step " + std::to_string(step) + " " + what);
    if (HasFatalFailure()) return;
  }
  if (late) { EXPECT_GT(windowed, 30); }   // the history before a late change was left out, often
}


// The same posted documents give the same links and costs whatever order
// they were audited in.
TEST_P(RandomCosting, AuditOrderDoesNotMatter) {
  rng.seed(unsigned(GetParam()));
  std::vector<std::string> ids;
  for (int i = 0; i < 40; ++i) {
    const std::string doc = NewID(), line = NewID(), cm = Cm();
    const int kind = R(0, 5);
    const int64_t when = R(1, 1000);
    const double num = R(1, 8);
    if (kind <= 1 || kind == 5) {   // a receipt, or a return made from no sale
      Save({line, doc, kind == 5 ? 222 : 102, cm, Depot(), num, num * R(100, 500) / 100.0, when});
    } else if (kind <= 3) {
      Save({line, doc, 202, cm, Depot(), num, 0, when});
    } else {   // transfers one way only, so that no costs circle
      const std::string in = NewID();
      Save({line, doc, 299, cm, kDepotA, num, 0, when, in});
      Save({in, doc, 199, cm, kDepotB, num, 0, when, line});
    }
    ids.push_back(doc);
  }
  auto postAll = [&]() {
    for (const std::string& d : ids) AuditDoc(d);
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> links = Links();
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS ID, sre_CostAmount AS A FROM " +
                                                   TSqlMerge::T(diSRE) + " WHERE sre_TypeID IN (199, 222)"))
      links[{r.S("ID"), ""}] = {0, r.D("A")};
    EXPECT_EQ(SourcelessDiff(), "");
    return links;
  };
  const auto first = postAll();
  std::shuffle(ids.begin(), ids.end(), rng);
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_Auditing = 0, sre_OldTime = 0;"
                    "UPDATE " + TSqlMerge::T(diSRE) + " SET sre_CostAmount = 0 WHERE sre_TypeID = 199;"
                    "UPDATE " + TSqlMerge::T(diSRE) + " SET sre_CostAmount = sre_Amount WHERE sre_TypeID = 222;"
                    "DELETE FROM " + TSqlMerge::T(diInvacce) + "; DELETE FROM " + TSqlMerge::T(diInvaccp));
  const auto second = postAll();
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [k, v] : first) {
    auto it = second.find(k);
    ASSERT_NE(it, second.end()) << k.first << " -> " << k.second;
    EXPECT_NEAR(v.first, it->second.first, kTol) << k.first << " -> " << k.second;
    EXPECT_NEAR(v.second, it->second.second, 2e-5) << k.first << " -> " << k.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCosting, ::testing::Values(1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 201, 202, 203, 204),
                         [](const ::testing::TestParamInfo<int>& i) { return "seed" + std::to_string(i.param); });

// The balance row of a commodity and depot is found, or made once.
TEST_F(Costing, BalanceRowIsMadeOnceAndStatesOfUnauditedLinesShow) {
  const std::string id = io.GetInvID(kCmF, kDepotA);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(io.GetInvID(kCmF, kDepotA), id);
  EXPECT_NE(io.GetInvID(kCmF, kDepotB), id);
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diInv), "n"), 2);
  struct { int State, Auditing, Want; } cases[] = {{1, 1, 1}, {1, 0, 5}, {0, 0, 0}, {0, 1, 0}, {2, 0, 2}};
  for (auto c : cases) EXPECT_EQ(TInvDBBase::GetState(c.State, c.Auditing), c.Want) << c.State << "/" << c.Auditing;
}

// A costing run leaves a checkpoint of where its key's history is settled;
// any change of a posted line or a link at or before it, made by whatever
// road, drops it, and changes after it or of lines that are not posted keep it.
TEST_F(Costing, CheckpointGivesWayToChangesAtOrBeforeIt) {
  Post({{L("k1"), L("kd1"), 102, kCmM, kDepotA, 10, 50, 100},
        {L("k2"), L("kd2"), 202, kCmM, kDepotA, 4, 0, 200},
        {L("k3"), L("kd3"), 102, kCmM, kDepotA, 10, 70, 300},
        {L("k4"), L("kd4"), 202, kCmM, kDepotA, 4, 0, 400},
        {L("k5"), L("kd5"), 102, kCmM, kDepotA, 10, 90, 500},
        {L("k6"), L("kd6"), 202, kCmM, kDepotA, 4, 0, 600}});
  // Postings leave the checkpoint of an earlier one while few lines follow
  // it; a run over the whole key writes it where the history is settled.
  {
    TTransaction tx;
    io.ReckonKeys({{TInvAuditDBIOBase::KeyOf(kDepotA, kCmM, ""), 0}});
    tx.Commit();
  }
  const std::string where = " WHERE ick_CmID = " + TSqlMerge::X(kCmM) + " AND ick_DepotID = " + TSqlMerge::X(kDepotA);
  auto checkpoints = [&] { return SQLiteDB->GetValueI("SELECT COUNT(*) AS C FROM i_invckpt" + where, "C"); };
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt" + where, "T"), 500);
  // What the key carries past 500: 30 received, 8 issued at the average.
  EXPECT_NEAR(SQLiteDB->GetValueD("SELECT ick_Num AS N FROM i_invckpt" + where, "N"), 22, kTol);

  const std::string t = TSqlMerge::T(diSRE);
  auto line = [&](const std::string& id, int64_t time, const std::string& cm, int auditing) {
    return "INSERT INTO " + t + " (sre_ID, sre_TypeID, sre_CmID, sre_DepotID, sre_CostNum, sre_CostAmount, sre_Time,"
           " sre_CostAccID, sre_Auditing, State) VALUES (" + TSqlMerge::X(id) + ", 102, " + TSqlMerge::X(cm) + ", " +
           TSqlMerge::X(kDepotA) + ", 5, 25, " + std::to_string(time) + ", 1, " + std::to_string(auditing) + ", 1)";
  };
  const std::string acce = TSqlMerge::T(diInvacce);
  struct {
    const char* What;
    std::string Sql;
    bool Kept;
  } cases[] = {
      {"posted receipt dated before", line(L("n1"), 300, kCmM, 1), false},
      {"posted receipt on the checkpoint's time", line(L("n1"), 500, kCmM, 1), false},
      {"receipt not audited", line(L("n1"), 300, kCmM, 0), true},
      {"posted receipt after", line(L("n1"), 550, kCmM, 1), true},
      {"other goods", line(L("n1"), 100, kCmF, 1), true},
      {"quantity of an earlier issue", "UPDATE " + t + " SET sre_CostNum = 3 WHERE sre_ID = " + TSqlMerge::X(L("k2")), false},
      {"earlier issue un-audited", "UPDATE " + t + " SET sre_Auditing = 0 WHERE sre_ID = " + TSqlMerge::X(L("k4")), false},
      {"later issue moved before", "UPDATE " + t + " SET sre_Time = 450 WHERE sre_ID = " + TSqlMerge::X(L("k6")), false},
      {"later issue changed", "UPDATE " + t + " SET sre_CostNum = 3 WHERE sre_ID = " + TSqlMerge::X(L("k6")), true},
      {"earlier receipt deleted", "DELETE FROM " + t + " WHERE sre_ID = " + TSqlMerge::X(L("k1")), false},
      {"link of an earlier issue voided", "UPDATE " + acce + " SET State = 0 WHERE ive_OutID = " + TSqlMerge::X(L("k4")), false},
      {"link of a later issue voided", "UPDATE " + acce + " SET State = 0 WHERE ive_OutID = " + TSqlMerge::X(L("k6")), true},
      {"link of an earlier issue taken in by the synchronisation",
       "INSERT OR REPLACE INTO " + acce + " (ive_InID, ive_OutID, ive_Num, ive_Amount, UpdateCt, State) VALUES (" +
           TSqlMerge::X(L("k3")) + ", " + TSqlMerge::X(L("k4")) + ", 1, 7, 99, 1)",
       false},
      {"earlier issue replaced under its id by a line of other goods",
       "INSERT OR REPLACE" + line(L("k2"), 200, kCmF, 0).substr(6), false},
  };
  for (const auto& c : cases) {
    SQLiteDB->Start();
    SQLiteDB->ExecSql(c.Sql);
    EXPECT_EQ(checkpoints() > 0, c.Kept) << c.What;
    SQLiteDB->Rollback();
  }
}

// Postings of a key one after another: each is read from a checkpoint, which
// a posting leaves as it is while few lines follow it and renews before they
// grow many, so that what a posting reads stays small however long the key
// gets, and many postings write no checkpoint row. The links are those a run
// over the whole key makes.
TEST_F(Costing, ACheckpointServesSeveralPostingsAndIsRenewedBeforeReadsGrow) {
  for (const std::string& cm : {kCmF, kCmM}) {
    SCOPED_TRACE(cm);
    Post({{L(("cr" + cm).c_str()), L(("crd" + cm).c_str()), 102, cm, kDepotA, 100, 700, 100}});
    const std::string where = " WHERE ick_CmID = " + TSqlMerge::X(cm) + " AND ick_DepotID = " + TSqlMerge::X(kDepotA);
    const int kPostings = 40;
    int renewed = 0;
    int64_t at = -1;
    for (int i = 0; i < kPostings; ++i) {
      SCOPED_TRACE(i);
      const std::string n = cm + std::to_string(i);
      Post({{L(("ci" + n).c_str()), L(("cid" + n).c_str()), 202, cm, kDepotA, 1.0 + i % 2, 0, 200 + 10 * i}});
      if (i >= 2) {
        EXPECT_EQ(io.LastStats().Checkpointed, 1) << "not read from a checkpoint";
        EXPECT_LE(io.LastStats().RowsLoaded, 12u) << "the lines after the checkpoint grow with the key";
      }
      const int64_t t = SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt" + where, "T");
      ASSERT_GT(t, 0) << "no checkpoint";
      if (t != at) ++renewed;
      at = t;
    }
    EXPECT_LT(renewed, kPostings * 2 / 3) << "a checkpoint written by nearly every posting";
    size_t links = 0;
    EXPECT_EQ(WholeRunDiff(TInvAuditDBIOBase::KeyOf(kDepotA, cm, ""), &links), "");
    EXPECT_EQ(links, size_t(kPostings));
  }
}

// Returns entered without their sale follow the first linked line of their
// goods and depot. Postings after that line and after every such return are
// read from a checkpoint like any others, new such returns among them taking
// its unit; a change to the line itself (its price, a purchase dated before
// it that the first sale now takes from) re-costs every such return.
TEST_F(Costing, ReturnsWithoutTheirSaleLeaveLaterPostingsReadFromACheckpoint) {
  for (const std::string& cm : {kCmF, kCmM}) {
    SCOPED_TRACE(cm);
    const auto n = [&](const std::string& s) { return L((s + cm).c_str()); };
    // The first purchase, sold out; the goods bought again.
    Post({{n("p"), n("pd"), 102, cm, kDepotA, 10, 70, 100}});
    Post({{n("s"), n("sd"), 202, cm, kDepotA, 10, 0, 150}});
    Post({{n("r0"), n("r0d"), 222, cm, kDepotA, 2, 30, 160}});
    Post({{n("q"), n("qd"), 102, cm, kDepotA, 1000, 8000, 170}});
    EXPECT_NEAR(Col(n("r0"), "sre_CostAmount"), 14, 1e-6);
    for (int i = 0; i < 30; ++i) {
      SCOPED_TRACE(i);
      const std::string k = std::to_string(i);
      const bool ret = i % 5 == 4;
      Post({{n("x" + k), n("xd" + k), ret ? 222 : 202, cm, kDepotA, ret ? 3.0 : 1.0, ret ? 45.0 : 0.0, 200 + 10 * i}});
      if (i >= 2) {
        EXPECT_EQ(io.LastStats().Checkpointed, 1) << "not read from a checkpoint";
        EXPECT_LE(io.LastStats().RowsLoaded, 12u) << "the key read whole";
      }
      if (ret) { EXPECT_NEAR(Col(n("x" + k), "sre_CostAmount"), 21, 1e-6); }
    }
    ASSERT_EQ(SourcelessDiff(), "");
    // The first purchase re-priced: every such return follows.
    Post({{n("p"), n("pd"), 102, cm, kDepotA, 10, 90, 100}});
    EXPECT_NEAR(Col(n("r0"), "sre_CostAmount"), 18, 1e-6);
    EXPECT_NEAR(Col(n("x29"), "sre_CostAmount"), 27, 1e-6);
    ASSERT_EQ(SourcelessDiff(), "");
    // A purchase dated before it, which the first sale now takes from (the
    // whole of it first in, at the average of both by moving average).
    Post({{n("p0"), n("p0d"), 102, cm, kDepotA, 10, 50, 90}});
    const double unit = cm == kCmF ? 5 : 7;
    EXPECT_NEAR(Col(n("r0"), "sre_CostAmount"), 2 * unit, 1e-6);
    EXPECT_NEAR(Col(n("x29"), "sre_CostAmount"), 3 * unit, 1e-6);
    ASSERT_EQ(SourcelessDiff(), "");
    EXPECT_EQ(WholeRunDiff(TInvAuditDBIOBase::KeyOf(kDepotA, cm, "")), "");
  }
}

// A key's checkpoint that is not kept is its latest one, and a new latest
// one replaces it (the former is found by its time, the kept ones of a long
// history are not read): over a key long enough for kept checkpoints, after
// a run over the whole key, after the key's later lines were un-posted (a
// kept checkpoint then lies at the key's last time, after the run's new
// latest one), after postings dated on and one dated back, the key holds at
// most one checkpoint not kept, its latest; a posting dated on leaves the
// kept ones before it; and the links are those of a run over the whole key.
TEST_F(Costing, TheCheckpointNotKeptIsAKeysLatestAndANewOneReplacesIt) {
  const TInvCostKeyID key = TInvAuditDBIOBase::KeyOf(kDepotA, kCmF, "");
  const std::string t = TSqlMerge::T(diSRE), where = " WHERE ick_CmID = " + TSqlMerge::X(kCmF) +
                                                     " AND ick_DepotID = " + TSqlMerge::X(kDepotA);
  auto count = [&](const std::string& cond) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS C FROM i_invckpt" + where + cond, "C");
  };
  auto latestIsTheOneNotKept = [&](const char* step) {
    SCOPED_TRACE(step);
    ASSERT_GT(count(""), 0) << "no checkpoint";
    EXPECT_LE(count(" AND ick_Kept = 0"), 1);
    EXPECT_EQ(count(" AND ick_Kept = 0 AND ick_Time < (SELECT MAX(ick_Time) FROM i_invckpt" + where + ")"), 0)
        << "a checkpoint not kept before the latest one";
  };
  auto reckon = [&] {
    TTransaction tx;
    io.ReckonKeys({{key, 0}});
    tx.Commit();
  };
  // 1,300 receipts of 2 pieces and as many issues of 1: every issue covered.
  constexpr int kPairs = 1300;
  for (int i = 0; i < kPairs; ++i) {
    Save({Id('F', 2 * i), Id('F', 100000 + i / 5), 102, kCmF, kDepotA, 2, 2.0 * (5 + i % 3), 100 + 20 * i});
    Save({Id('F', 2 * i + 1), Id('F', 100000 + i / 5), 202, kCmF, kDepotA, 1, 0, 110 + 20 * i});
  }
  SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Auditing = 1, sre_OldTime = sre_Time");
  reckon();
  const int64_t kept = count(" AND ick_Kept = 1");
  ASSERT_GE(kept, 2) << "the key is too short for kept checkpoints";
  latestIsTheOneNotKept("a run over the whole key");

  // The lines after the last kept checkpoint un-posted: it is at the key's
  // last time, and the run's new latest one comes before it.
  const int64_t lastKept = SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt" + where + " AND ick_Kept = 1", "T");
  SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Auditing = 0 WHERE sre_Time > " + std::to_string(lastKept));
  reckon();
  latestIsTheOneNotKept("the later lines un-posted");
  ASSERT_LT(SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt" + where, "T"), lastKept);

  // Postings dated on, each from a checkpoint: the kept ones before stay.
  const int64_t keptBefore = count(" AND ick_Kept = 1");
  for (int i = 0; i < 6; ++i) {
    const int64_t at = 100000 + 10 * i;
    Post({{Id('F', 200000 + i), Id('F', 300000 + i), i % 2 ? 102 : 202, kCmF, kDepotA, 1, i % 2 ? 7.0 : 0, at}});
    EXPECT_EQ(io.LastStats().Checkpointed, 1) << i;
    latestIsTheOneNotKept("a posting dated on");
  }
  EXPECT_EQ(count(" AND ick_Kept = 1"), keptBefore);

  // A receipt dated back between the kept checkpoints.
  Post({{Id('F', 200100), Id('F', 300100), 102, kCmF, kDepotA, 3, 12, 100 + 20 * 700 + 5}});
  latestIsTheOneNotKept("a receipt dated back");
  Post({{Id('F', 200101), Id('F', 300101), 202, kCmF, kDepotA, 2, 0, 200000}});
  latestIsTheOneNotKept("a posting after the receipt dated back");

  EXPECT_EQ(WholeRunDiff(key), "");
}

// An issue late in a history whose old stock is still on hand reaches far
// back into the receipts open at the checkpoint: it is read from there and
// costs what a run over everything gives.
TEST_F(Costing, LateIssueReachesFarIntoOldStock) {
  for (const std::string& cm : {kCmF, kCmM}) {
    SCOPED_TRACE(cm);
    std::vector<TLine> receipts;
    double first140 = 0, all = 0;
    for (int i = 0; i < 150; ++i) {
      const std::string n = cm + std::to_string(i);
      const double amount = 1 + i % 7;
      receipts.push_back({L(("r" + n).c_str()), L(("rd" + n).c_str()), 102, cm, kDepotA, 1, amount, 10 + 10 * i});
      if (i < 140) first140 += amount;
      all += amount;
    }
    Post(receipts);
    windowed = 0;
    const std::string issue = L(("i" + cm).c_str());
    Post({{issue, L(("id" + cm).c_str()), 202, cm, kDepotA, 140, 0, 2000}});
    EXPECT_EQ(windowed, 1);
    TCostKey stored = TInvAuditDBIOBase::LoadKey(TInvAuditDBIOBase::KeyOf(kDepotA, cm, ""));
    TCostKey fresh = stored;
    TInvCostCore::RecostAll(fresh);
    ASSERT_EQ(stored.Links.size(), 140u);
    ASSERT_EQ(fresh.Links.size(), 140u);
    double cost = 0;
    for (size_t i = 0; i < fresh.Links.size(); ++i) {
      const TCostLink &a = stored.Links[i], &b = fresh.Links[i];
      EXPECT_TRUE(a.In == b.In && a.Out == b.Out && Near(a.Num, b.Num) && Near(a.Amount, b.Amount)) << i;
      cost += a.Amount;
    }
    EXPECT_NEAR(cost, cm == kCmF ? first140 : all * 140 / 150, 1e-6);
  }
}

namespace {

// What the costing left in the database: every link row of both link
// tables, the cost of every line and the stock of every key, each figure to
// its last bit.
struct TCostingState {
  std::vector<std::string> Links, Costs, Stock;
};

std::string Exact(const std::string& expr) { return "printf('%.17g', " + expr + ")"; }

// Keys whose checkpoint rows break their order: a key keeps one checkpoint
// that is not kept, its latest, and one row of where it ran short at most,
// after all its checkpoints.
int64_t KeysWithCheckpointsOutOfOrder() {
  return SQLiteDB->GetValueI(
      "SELECT COUNT(*) AS C FROM (SELECT SUM(ick_Kept = 0) AS N0, SUM(ick_Kept = 2) AS N2,"
      " MAX(CASE WHEN ick_Kept = 0 THEN ick_Time END) AS T0, MAX(CASE WHEN ick_Kept < 2 THEN ick_Time END) AS T1,"
      " MIN(CASE WHEN ick_Kept = 2 THEN ick_Time END) AS T2 FROM i_invckpt GROUP BY ick_CmID, ick_DepotID,"
      " ick_Serial, ick_IMEI) WHERE N0 > 1 OR N2 > 1 OR (N0 = 1 AND T0 < T1) OR T2 <= T1",
      "C");
}

TCostingState StateOf() {
  TCostingState s;
  auto rows = [](const std::string& sql, std::vector<std::string>& out) {
    for (const ISuperObject& r : SQLiteDB->ExecQry(sql)) out.push_back(r.AsJSon());
  };
  rows("SELECT HEX(ive_InID) AS I, HEX(ive_OutID) AS O, " + Exact("ive_Num") + " AS N, " + Exact("ive_Amount") +
           " AS A, State FROM " + TSqlMerge::T(diInvacce) + " ORDER BY 1, 2",
       s.Links);
  rows("SELECT HEX(sre_ID) AS ID, " + Exact("sre_CostAmount") + " AS A, " + Exact("sre_CostPrice") + " AS P FROM " +
           TSqlMerge::T(diSRE) + " ORDER BY 1",
       s.Costs);
  rows("SELECT HEX(sre_CmID) AS C, HEX(sre_DepotID) AS D, IFNULL(sre_IMEI, '') AS S, re_InOut AS W, " +
           Exact("SUM(SurNum)") + " AS N, " + Exact("SUM(SurAmount)") + " AS A FROM " + TSqlMerge::T(diInve_VN) +
           " GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4",
       s.Stock);
  return s;
}

}  // namespace

// A document dated after every posted line of its keys is costed from the
// key's latest checkpoint (the lines after it and the receipts still open
// there, often the head receipt alone); the same documents posted with the
// checkpoints dropped before each audit go the general road (a settled window
// or the whole key). Both leave the same link rows in both tables, the same
// line costs and the same stock, figure for figure; a document dated back
// before the checkpoint never takes one that its change made wrong.
TEST_F(Costing, PostingsAfterTheCheckpointEqualTheGeneralRoad) {
  struct TDocLine {
    std::string ID;
    int Type;
    std::string Cm;   // "F" first-in first-out, "M" moving average, "S" serial-tracked
    double Num, Amount;
    std::string IMEI;
  };
  struct TDoc {
    std::string ID;
    int64_t Time;
    std::vector<TDocLine> Lines;
    bool Back = false;   // dated before the key's checkpoint
  };
  struct TCase {
    const char* Name;
    std::vector<TDoc> Docs;
  };
  auto buysAndSales = [](const std::string& cm) {
    return std::vector<TDoc>{{"b1", 100, {{"r1", 102, cm, 10, 20, ""}}},
                             {"b2", 200, {{"r2", 102, cm, 10, 33, ""}}},
                             {"b3", 300, {{"r3", 102, cm, 10, 47, ""}}},
                             {"s1", 400, {{"i1", 202, cm, 3, 0, ""}}},
                             {"s2", 500, {{"i2", 202, cm, 4, 0, ""}}},
                             {"s3", 600, {{"i3", 202, cm, 2, 0, ""}}},
                             {"s4", 700, {{"i4", 202, cm, 5, 0, ""}}},
                             {"b4", 800, {{"r4", 102, cm, 7, 29, ""}}},
                             {"s5", 900, {{"i5", 202, cm, 6, 0, ""}}},
                             {"s6", 1000, {{"i6", 202, cm, 1, 0, ""}}}};
  };
  std::vector<TDoc> manyReceipts;
  for (int i = 0; i < 20; ++i)
    manyReceipts.push_back({"mb" + std::to_string(i), 100 + 10 * i, {{"mr" + std::to_string(i), 102, "F", 1, 1.0 + i % 3, ""}}});
  manyReceipts.push_back({"ms1", 400, {{"mi1", 202, "F", 15, 0, ""}}});
  manyReceipts.push_back({"ms2", 500, {{"mi2", 202, "F", 3, 0, ""}}});
  manyReceipts.push_back({"ms3", 600, {{"mi3", 202, "F", 1, 0, ""}}});
  // Stock that runs out early: most sales wait for it, a receipt covers a
  // few of them, one sale of nothing and one dated back before the
  // shortfall come between, and a last receipt covers them all.
  std::vector<TDoc> shortStock = {{"b1", 100, {{"r1", 102, "F", 4, 10, ""}, {"q1", 102, "M", 4, 11, ""}}}};
  for (int i = 0; i < 14; ++i) {
    const std::string n = std::to_string(i);
    shortStock.push_back({"s" + n, 200 + 10 * i, {{"i" + n, 202, "F", 1.0 + i % 2, 0, ""}, {"j" + n, 202, "M", 1.5, 0, ""}}});
  }
  shortStock.push_back({"z1", 400, {{"iz", 202, "F", 0, 0, ""}, {"jz", 202, "M", 0, 0, ""}}});
  shortStock.push_back({"b2", 410, {{"r2", 102, "F", 6, 19, ""}, {"q2", 102, "M", 5, 16, ""}}});
  shortStock.push_back({"s20", 420, {{"i20", 202, "F", 2, 0, ""}, {"j20", 202, "M", 1, 0, ""}}});
  shortStock.push_back({"s21", 430, {{"i21", 202, "F", 1, 0, ""}, {"j21", 202, "M", 2, 0, ""}}});
  shortStock.push_back({"s26", 440, {{"i26", 202, "F", 1, 0, ""}, {"j26", 202, "M", 1, 0, ""}}});
  shortStock.push_back({"s22", 150, {{"i22", 202, "F", 1, 0, ""}, {"j22", 202, "M", 1, 0, ""}}, true});
  shortStock.push_back({"s23", 450, {{"i23", 202, "F", 3, 0, ""}, {"j23", 202, "M", 1, 0, ""}}});
  shortStock.push_back({"s24", 460, {{"i24", 202, "F", 1, 0, ""}, {"j24", 202, "M", 1, 0, ""}}});
  shortStock.push_back({"b3", 470, {{"r3", 102, "F", 40, 120, ""}, {"q3", 102, "M", 40, 130, ""}}});
  shortStock.push_back({"s25", 480, {{"i25", 202, "F", 2, 0, ""}, {"j25", 202, "M", 2, 0, ""}}});

  const std::vector<TCase> cases = {
      {"first-in first-out", buysAndSales("F")},
      {"moving average", buysAndSales("M")},
      {"serial-tracked",
       {{"b1", 100, {{"r1", 102, "S", 1, 100, "SN1"}, {"r2", 102, "S", 1, 120, "SN2"}}},
        {"s1", 200, {{"i1", 202, "S", 1, 0, "SN1"}}},
        {"b2", 300, {{"r3", 102, "S", 1, 130, "SN1"}}},
        {"s2", 400, {{"i2", 202, "S", 1, 0, "SN2"}}},
        {"s3", 500, {{"i3", 202, "S", 1, 0, "SN1"}}},
        {"b3", 600, {{"r4", 102, "S", 1, 90, "SN2"}}},
        {"s4", 700, {{"i4", 202, "S", 1, 0, "SN2"}}}}},
      {"several lines of one key in one document",
       {{"b1", 100, {{"r1", 102, "F", 10, 20, ""}, {"r2", 102, "F", 5, 15, ""}, {"q1", 102, "M", 8, 24, ""}}},
        {"s1", 200, {{"i1", 202, "F", 4, 0, ""}, {"i2", 202, "F", 7, 0, ""}, {"j1", 202, "M", 2, 0, ""}}},
        {"s2", 300, {{"i3", 202, "F", 1, 0, ""}, {"j2", 202, "M", 3, 0, ""}, {"j3", 202, "M", 1, 0, ""}}},
        {"s3", 400, {{"i4", 202, "F", 2, 0, ""}, {"i5", 202, "F", 1, 0, ""}}}}},
      {"two documents on one day, and one on a stamp in use",
       {{"b1", 100, {{"r1", 102, "M", 10, 25, ""}}},
        {"s1", 200, {{"i1", 202, "M", 3, 0, ""}}},
        {"s2", 201, {{"i2", 202, "M", 2, 0, ""}}},
        {"b2", 202, {{"r2", 102, "M", 4, 13, ""}}},
        {"s3", 202, {{"i3", 202, "M", 6, 0, ""}}},
        {"s4", 203, {{"i4", 202, "M", 1, 0, ""}}}}},
      {"issues beyond the stock, then a receipt that covers them",
       {{"b1", 100, {{"r1", 102, "F", 5, 10, ""}, {"q1", 102, "M", 5, 12, ""}}},
        {"s1", 200, {{"i1", 202, "F", 3, 0, ""}, {"j1", 202, "M", 3, 0, ""}}},
        {"s2", 300, {{"i2", 202, "F", 4, 0, ""}, {"j2", 202, "M", 4, 0, ""}}},
        {"s3", 400, {{"i3", 202, "F", 1, 0, ""}, {"j3", 202, "M", 1, 0, ""}}},
        {"b2", 500, {{"r2", 102, "F", 10, 30, ""}, {"q2", 102, "M", 10, 31, ""}}},
        {"s4", 600, {{"i4", 202, "F", 2, 0, ""}, {"j4", 202, "M", 2, 0, ""}}},
        {"s5", 700, {{"i5", 202, "F", 1, 0, ""}, {"j5", 202, "M", 1, 0, ""}}}}},
      {"a document dated back",
       {{"b1", 100, {{"r1", 102, "F", 10, 20, ""}, {"q1", 102, "M", 10, 20, ""}}},
        {"s1", 200, {{"i1", 202, "F", 3, 0, ""}, {"j1", 202, "M", 3, 0, ""}}},
        {"s2", 300, {{"i2", 202, "F", 3, 0, ""}, {"j2", 202, "M", 3, 0, ""}}},
        {"s3", 400, {{"i3", 202, "F", 2, 0, ""}, {"j3", 202, "M", 2, 0, ""}}},
        {"b2", 150, {{"r2", 102, "F", 5, 40, ""}, {"q2", 102, "M", 5, 40, ""}}, true},
        {"s4", 500, {{"i4", 202, "F", 4, 0, ""}, {"j4", 202, "M", 4, 0, ""}}},
        {"s5", 600, {{"i5", 202, "F", 1, 0, ""}, {"j5", 202, "M", 1, 0, ""}}},
        {"b0", 50, {{"r0", 102, "F", 2, 6, ""}, {"q0", 102, "M", 2, 6, ""}}, true}}},
      {"an issue taking more open receipts than one read holds", manyReceipts},
      {"sales while the stock is short", shortStock},
  };

  const std::map<std::string, std::string> cms = {{"F", kCmF}, {"M", kCmM}, {"S", kCmS}};
  // Posts the documents in their order; general: the checkpoints are
  // dropped before the costing step of each line. Answers how many keys were carried from a
  // checkpoint; stops: how many from where their stock ran short. The
  // balance each step brings is what the lines give.
  int stops = 0;
  auto postAll = [&](const TCase& c, bool general) {
    stops = 0;
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + "; DELETE FROM " + TSqlMerge::T(diInvacce) +
                      "; DELETE FROM " + TSqlMerge::T(diInvaccp) + "; DELETE FROM i_invckpt");
    int carried = 0;
    for (const TDoc& d : c.Docs) {
      SCOPED_TRACE(d.ID);
      for (const TDocLine& l : d.Lines)
        Save({L(l.ID.c_str()), L(d.ID.c_str()), l.Type, cms.at(l.Cm), kDepotA, l.Num, l.Amount, d.Time, "", l.IMEI});
      TTransaction tx;
      const std::string t = TSqlMerge::T(diSRE), w = " WHERE sre_SRID = " + TSqlMerge::X(L(d.ID.c_str()));
      SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Auditing = 1" + w);
      // the checkpoints before the document (a posting leaves an older one
      // while few lines follow it)
      const int64_t before =
          SQLiteDB->GetValueI("SELECT COUNT(*) AS C FROM i_invckpt WHERE ick_Time < " + std::to_string(d.Time), "C");
      int docCarried = 0;
      for (const ISuperObject& l : SQLiteDB->ExecQry(
               "SELECT HEX(sre_ID) AS sre_ID, sre_TypeID, HEX(sre_CmID) AS sre_CmID, HEX(sre_DepotID) AS sre_DepotID,"
               " sre_IMEI, sre_CostAccID, sre_OldTime, sre_Time FROM " + t + w + " ORDER BY sre_Time, rowid")) {
        if (general) SQLiteDB->ExecSql("DELETE FROM i_invckpt");
        io.Audit(l);
        docCarried += io.LastStats().Checkpointed;
        stops += io.LastStats().FromStop;
        ExpectBalancesOfTheLines(l.S("sre_ID"));
      }
      SQLiteDB->ExecSql("UPDATE " + t + " SET sre_OldTime = sre_Time" + w);
      tx.Commit();
      EXPECT_EQ(KeysWithCheckpointsOutOfOrder(), 0);
      // Dated back before every checkpoint the keys had: none is left to carry it.
      if (general || (d.Back && before == 0)) {
        EXPECT_EQ(docCarried, 0);
      }
      carried += docCarried;
    }
    return carried;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_GT(postAll(c, false), 0) << "no posting was carried from a checkpoint";
    // Sales after the shortfall are carried from where each key ran short
    // (both keys, from the third short sale until the receipt, and after it).
    if (std::string(c.Name) == "sales while the stock is short") { EXPECT_GE(stops, 20); }
    const TCostingState appended = StateOf();
    postAll(c, true);
    EXPECT_EQ(stops, 0);
    const TCostingState general = StateOf();
    EXPECT_EQ(appended.Links, general.Links);
    EXPECT_EQ(appended.Costs, general.Costs);
    EXPECT_EQ(appended.Stock, general.Stock);
    EXPECT_FALSE(appended.Links.empty());
  }
}

// The costing steps of a document's lines taken in one call (as posting a
// document takes them) leave what the steps one by one leave: the same link
// rows in both tables, the same line costs and the same stock, over
// documents of several keys and methods, a transfer at cost with both halves
// in one document, an assembly (its product reached from each part) sold on,
// a product line stored before its parts, and a document dated back. Figures
// agree to the places a link is stored with (the steps one by one read the
// links of earlier steps back as stored).
TEST_F(Costing, ADocumentsLinesInOneCallEqualTheirStepsOneByOne) {
  const std::string cmP = Id('C', 14);
  Put(diCmmdt, R"({"c_ID":")" + cmP + R"(","c_Name":"组合件","c_CostAccID":1})");
  struct TDoc {
    std::string ID;
    std::vector<TLine> Lines;
  };
  auto doc = [](const std::string& id, int64_t time, std::vector<TLine> lines) {
    for (TLine& l : lines) {
      l.ID = L(l.ID.c_str());
      l.Doc = L(id.c_str());
      l.Time = time;
      if (!l.SREID.empty()) l.SREID = L(l.SREID.c_str());
    }
    return TDoc{L(id.c_str()), std::move(lines)};
  };
  auto line = [](const char* id, int type, const std::string& cm, const std::string& depot, double num,
                 double amount, const char* sreid = "", const char* imei = "") {
    return TLine{id, "", type, cm, depot, num, amount, 0, sreid, imei};
  };
  const std::vector<std::pair<const char*, std::vector<TDoc>>> cases = {
      {"several keys and methods in one document",
       {doc("b1", 100, {line("r1", 102, kCmF, kDepotA, 10, 20), line("q1", 102, kCmM, kDepotA, 10, 31),
                        line("n1", 102, kCmS, kDepotA, 1, 100, "", "SN1"), line("r2", 102, kCmF, kDepotB, 5, 16)}),
        doc("s1", 200, {line("i1", 202, kCmF, kDepotA, 4, 0), line("j1", 202, kCmM, kDepotA, 3, 0),
                        line("m1", 202, kCmS, kDepotA, 1, 0, "", "SN1"), line("i2", 202, kCmF, kDepotB, 6, 0)}),
        doc("b2", 300, {line("r3", 102, kCmF, kDepotB, 4, 13), line("q2", 102, kCmM, kDepotA, 2, 7)}),
        doc("s2", 400, {line("i3", 202, kCmF, kDepotA, 7, 0), line("j2", 202, kCmM, kDepotA, 8, 0)})}},
      {"a transfer at cost, both halves in one document",
       {doc("b1", 100, {line("r1", 102, kCmF, kDepotA, 10, 20), line("q1", 102, kCmM, kDepotA, 6, 19)}),
        doc("t1", 200, {line("o1", 299, kCmF, kDepotA, 4, 0, "n1"), line("n1", 199, kCmF, kDepotB, 4, 0, "o1"),
                        line("o2", 299, kCmM, kDepotA, 5, 0, "n2"), line("n2", 199, kCmM, kDepotB, 5, 0, "o2")}),
        doc("s1", 300, {line("i1", 202, kCmF, kDepotB, 3, 0), line("j1", 202, kCmM, kDepotB, 2, 0)})}},
      {"an assembly sold on",
       {doc("b1", 100, {line("r1", 102, kCmF, kDepotA, 10, 30), line("q1", 102, kCmM, kDepotA, 10, 41)}),
        doc("a1", 200, {line("p1", 253, kCmF, kDepotA, 4, 0), line("p2", 253, kCmM, kDepotA, 3, 0),
                        line("x1", 152, cmP, kDepotA, 2, 0)}),
        doc("a2", 300, {line("x2", 152, cmP, kDepotA, 1, 0), line("p3", 253, kCmF, kDepotA, 2, 0),
                        line("p4", 253, kCmM, kDepotA, 1, 0)}),
        doc("s1", 400, {line("i1", 202, cmP, kDepotA, 2, 0), line("i2", 202, kCmF, kDepotA, 1, 0)})}},
      {"a document dated back",
       {doc("b1", 100, {line("r1", 102, kCmF, kDepotA, 10, 20), line("q1", 102, kCmM, kDepotA, 10, 20)}),
        doc("s1", 300, {line("i1", 202, kCmF, kDepotA, 6, 0), line("j1", 202, kCmM, kDepotA, 6, 0)}),
        doc("s2", 400, {line("i2", 202, kCmF, kDepotA, 6, 0), line("j2", 202, kCmM, kDepotA, 6, 0)}),
        doc("b2", 200, {line("r2", 102, kCmF, kDepotA, 5, 40), line("q2", 102, kCmM, kDepotA, 5, 40)}),
        doc("s3", 500, {line("i3", 202, kCmF, kDepotA, 2, 0), line("j3", 202, kCmM, kDepotA, 2, 0)})}},
  };

  // Every link row (voided ones too) and every line's cost.
  using TFigures = std::map<std::string, std::pair<double, double>>;
  auto figures = [] {
    TFigures f;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(ive_InID) || '>' || HEX(ive_OutID) || '/' || State AS K,"
                                                   " ive_Num AS N, ive_Amount AS A FROM " + TSqlMerge::T(diInvacce)))
      f["ive " + r.S("K")] = {r.D("N"), r.D("A")};
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sre_ID) AS K, sre_CostNum AS N, sre_CostAmount AS A FROM " +
                                                   TSqlMerge::T(diSRE)))
      f["line " + r.S("K")] = {r.D("N"), r.D("A")};
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT HEX(sre_CmID) || HEX(sre_DepotID) || IFNULL(sre_IMEI, '') AS K,"
                                                   " SUM(SurNum) AS N, SUM(SurAmount) AS A FROM " +
                                                   TSqlMerge::T(diInve_VN) + " GROUP BY 1"))
      f["stock " + r.S("K")] = {r.D("N"), r.D("A")};
    return f;
  };
  auto postAll = [&](const std::vector<TDoc>& docs, bool oneCall) {
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + "; DELETE FROM " + TSqlMerge::T(diInvacce) +
                      "; DELETE FROM " + TSqlMerge::T(diInvaccp) + "; DELETE FROM i_invckpt");
    for (const TDoc& d : docs) {
      for (const TLine& l : d.Lines) Save(l);
      TTransaction tx;
      const std::string t = TSqlMerge::T(diSRE), w = " WHERE sre_SRID = " + TSqlMerge::X(d.ID);
      SQLiteDB->ExecSql("UPDATE " + t + " SET sre_Auditing = 1" + w);
      std::vector<ISuperObject> lines;
      for (const ISuperObject& l : SQLiteDB->ExecQry(
               "SELECT HEX(sre_ID) AS sre_ID, sre_TypeID, HEX(sre_CmID) AS sre_CmID, HEX(sre_DepotID) AS sre_DepotID,"
               " sre_IMEI, sre_CostAccID, sre_OldTime, sre_Time FROM " + t + w + " ORDER BY sre_Time, rowid"))
        lines.push_back(l);
      if (oneCall)
        io.AuditLines(lines);
      else
        for (const ISuperObject& l : lines) io.Audit(l);
      SQLiteDB->ExecSql("UPDATE " + t + " SET sre_OldTime = sre_Time" + w);
      tx.Commit();
      EXPECT_EQ(KeysWithCheckpointsOutOfOrder(), 0);
    }
    return figures();
  };
  for (const auto& [name, docs] : cases) {
    SCOPED_TRACE(name);
    const TFigures stepwise = postAll(docs, false), together = postAll(docs, true);
    EXPECT_FALSE(stepwise.empty());
    ASSERT_EQ(stepwise.size(), together.size());
    for (const auto& [k, v] : stepwise) {
      auto o = together.find(k);
      ASSERT_NE(o, together.end()) << k;
      EXPECT_NEAR(o->second.first, v.first, kTol) << k;
      EXPECT_NEAR(o->second.second, v.second, kTol) << k;
    }
  }
}
