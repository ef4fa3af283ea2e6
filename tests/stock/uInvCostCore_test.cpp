#include "stock/uInvCostCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "core/uFunction.h"

namespace {

bool Near(double a, double b) { return TFun::EqualFloat(a, b) == 0; }

struct Line {
  const char* Key;
  const char* ID;
  int64_t Time;
  TCostDir Dir;
  double Num;
  double Amount;
  TCostKind Kind = TCostKind::Ordinary;
};

constexpr TCostDir IN = TCostDir::In;
constexpr TCostDir OUT = TCostDir::Out;

// A transfer: the cost of issue Out becomes the cost of receipt In.
struct Feed {
  std::string Out;
  std::string In;
};

struct Want {
  const char* In;
  const char* Out;
  double Num;
  double Amount;
};

// The stored state of several keys, run through the worklist as the auditing
// glue would: rows and links by ids, receipts fed by the issues they follow.
struct Store {
  std::map<std::string, TCostMethod> Method;
  std::map<std::string, std::vector<TCostRow>> Rows;
  std::map<std::string, std::vector<TCostLinkID>> Links;
  std::vector<Feed> Feeds;
  std::map<std::string, double> RemainNum, RemainAmount, Missing;

  std::string KeyOf(const std::string& id) const {
    for (auto& [k, rows] : Rows)
      for (auto& r : rows)
        if (r.ID == id) return k;
    return {};
  }

  TCostKey Load(const std::string& key) { return TInvCostCore::MakeKey(Method[key], Rows[key], Links[key]); }

  void Derive(TInvCostWorklist& w, const std::string& key, const TCostRun& run, std::vector<TCostDerived>& out) {
    const TCostKey* k = w.Find(key);
    for (const TCostIssue& is : run.Issues)
      for (const Feed& f : Feeds)
        if (k->Rows[is.Row].ID == f.Out) out.push_back({KeyOf(f.In), f.In, is.Cost});
  }

  // Re-costs from the given starts and writes the outcome back.
  void Run(const std::vector<std::pair<std::string, int64_t>>& starts) {
    TInvCostWorklist w([this](const std::string& k) { return Load(k); },
                       [this](TInvCostWorklist& w, const std::string& k, const TCostRun& r,
                              std::vector<TCostDerived>& out) { Derive(w, k, r, out); });
    for (auto& [k, t] : starts) w.Add(k, t);
    w.Run();
    for (auto& [k, o] : w.Outcomes()) {
      Links[k].clear();
      for (const TCostLink& l : o.Key.Links) Links[k].push_back(TInvCostCore::ToID(o.Key, l));
      for (int32_t p : o.CostChanged)
        for (auto& r : Rows[k])
          if (r.ID == o.Key.Rows[p].ID) r.Amount = o.Key.Rows[p].Amount;
      RemainNum[k] = o.RemainNum;
      RemainAmount[k] = o.RemainAmount;
      Missing[k] = o.Missing;
    }
  }

  void RunAll() {
    std::vector<std::pair<std::string, int64_t>> starts;
    for (auto& [k, rows] : Rows) starts.push_back({k, std::numeric_limits<int64_t>::min()});
    Run(starts);
  }

  double CostOf(const std::string& outID) const {
    double c = 0;
    for (auto& [k, links] : Links)
      for (auto& l : links)
        if (l.OutID == outID) c += l.Amount;
    return c;
  }
};

struct Example {
  const char* Name;
  TCostMethod Method;
  std::vector<Line> Lines;
  std::vector<Feed> Feeds;
  std::vector<Want> Links;                  // every valid link after the run
  std::map<std::string, double> Cost;       // issue -> cost
  std::map<std::string, std::pair<double, double>> Remain;   // key -> quantity, value
  double Missing = 0;
};

const TCostMethod FIFO = TCostMethod::FIFO;
const TCostMethod MA = TCostMethod::MovingAverage;

std::vector<Example> Examples() {
  return {
      {"FirstInFirstOut", FIFO,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "r2", 2, IN, 10, 30}, {"A", "o1", 3, OUT, 15, 0}},
       {},
       {{"r1", "o1", 10, 20}, {"r2", "o1", 5, 15}},
       {{"o1", 35}},
       {{"A", {5, 15}}}},
      {"MovingAverage", MA,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "r2", 2, IN, 10, 30}, {"A", "o1", 3, OUT, 15, 0}},
       {},
       {{"r1", "o1", 10, 25}, {"r2", "o1", 5, 12.5}},
       {{"o1", 37.5}},
       {{"A", {5, 12.5}}}},
      // The second issue takes the average of what is left (12.50 for 5), and
      // the key ends with no quantity and no value.
      {"MovingAverageToEmpty", MA,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "r2", 2, IN, 10, 30}, {"A", "o1", 3, OUT, 15, 0},
        {"A", "o2", 4, OUT, 5, 0}},
       {},
       {{"r1", "o1", 10, 25}, {"r2", "o1", 5, 12.5}, {"r2", "o2", 5, 12.5}},
       {{"o1", 37.5}, {"o2", 12.5}},
       {{"A", {0, 0}}}},
      // An issue the stock cannot cover takes nothing and holds back the later
      // issues of the key.
      {"ShortfallFirstInFirstOut", FIFO,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "o1", 2, OUT, 15, 0}, {"A", "o2", 3, OUT, 5, 0}},
       {},
       {},
       {{"o1", 0}, {"o2", 0}},
       {{"A", {10, 20}}},
       20},
      {"ShortfallMovingAverage", MA,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "o1", 2, OUT, 15, 0}, {"A", "o2", 3, OUT, 5, 0}},
       {},
       {},
       {{"o1", 0}, {"o2", 0}},
       {{"A", {10, 20}}},
       20},
      {"IssueBeforeReceiptFirstInFirstOut", FIFO,
       {{"A", "o1", 1, OUT, 4, 0}, {"A", "r1", 2, IN, 10, 25}},
       {},
       {{"r1", "o1", 4, 10}},
       {{"o1", 10}},
       {{"A", {6, 15}}}},
      {"IssueBeforeReceiptMovingAverage", MA,
       {{"A", "o1", 1, OUT, 4, 0}, {"A", "r1", 2, IN, 10, 25}},
       {},
       {{"r1", "o1", 4, 10}},
       {{"o1", 10}},
       {{"A", {6, 15}}}},
      // A value-only receipt: first-in first-out hands its value to the next
      // issue that reaches it; the moving average puts it into the average
      // once (7.00 a unit), without a second (0, 50) charge.
      {"ValueOnlyFirstInFirstOut", FIFO,
       {{"A", "v1", 1, IN, 0, 50, TCostKind::ValueOnly}, {"A", "r1", 2, IN, 10, 20}, {"A", "o1", 3, OUT, 5, 0}},
       {},
       {{"v1", "o1", 0, 50}, {"r1", "o1", 5, 10}},
       {{"o1", 60}},
       {{"A", {5, 10}}}},
      {"ValueOnlyMovingAverage", MA,
       {{"A", "v1", 1, IN, 0, 50, TCostKind::ValueOnly}, {"A", "r1", 2, IN, 10, 20}, {"A", "o1", 3, OUT, 5, 0}},
       {},
       {{"r1", "o1", 5, 35}},
       {{"o1", 35}},
       {{"A", {5, 35}}}},
      // Transfer out of depot A into depot B: the receipt in B takes the
      // issue's cost, and B's own issue is valued with it.
      {"TransferFirstInFirstOut", FIFO,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "t1", 2, OUT, 4, 0}, {"B", "t1in", 2, IN, 4, 0, TCostKind::Derived},
        {"B", "o1", 3, OUT, 3, 0}},
       {{"t1", "t1in"}},
       {{"r1", "t1", 4, 8}, {"t1in", "o1", 3, 6}},
       {{"t1", 8}, {"o1", 6}},
       {{"A", {6, 12}}, {"B", {1, 2}}}},
      {"TransferMovingAverage", MA,
       {{"A", "r1", 1, IN, 10, 20}, {"A", "r2", 2, IN, 10, 30}, {"A", "t1", 3, OUT, 4, 0},
        {"B", "t1in", 3, IN, 4, 0, TCostKind::Derived}, {"B", "o1", 4, OUT, 3, 0}},
       {{"t1", "t1in"}},
       {{"r1", "t1", 4, 10}, {"t1in", "o1", 3, 7.5}},
       {{"t1", 10}, {"o1", 7.5}},
       {{"A", {16, 40}}, {"B", {1, 2.5}}}},
  };
}

TEST(InvCostCore, ExamplesAsOneTable) {
  for (const Example& ex : Examples()) {
    SCOPED_TRACE(ex.Name);
    Store s;
    for (const Line& l : ex.Lines) {
      s.Method[l.Key] = ex.Method;
      s.Rows[l.Key].push_back({l.ID, l.Time, 0, l.Dir, l.Kind, l.Num, l.Amount});
      s.Links[l.Key];
    }
    s.Feeds = ex.Feeds;
    s.RunAll();

    std::map<std::pair<std::string, std::string>, std::pair<double, double>> got;
    for (auto& [k, links] : s.Links)
      for (auto& l : links) got[{l.InID, l.OutID}] = {l.Num, l.Amount};
    EXPECT_EQ(got.size(), ex.Links.size());
    for (const Want& w : ex.Links) {
      auto it = got.find({w.In, w.Out});
      ASSERT_NE(it, got.end()) << w.In << " -> " << w.Out;
      EXPECT_NEAR(it->second.first, w.Num, 1e-9) << w.In << " -> " << w.Out;
      EXPECT_NEAR(it->second.second, w.Amount, 1e-9) << w.In << " -> " << w.Out;
    }
    for (auto& [out, cost] : ex.Cost) EXPECT_NEAR(s.CostOf(out), cost, 1e-9) << out;
    double missing = 0;
    for (auto& [k, m] : s.Missing) missing += m;
    EXPECT_NEAR(missing, ex.Missing, 1e-9);
    for (auto& [k, r] : ex.Remain) {
      EXPECT_NEAR(s.RemainNum[k], r.first, 1e-9) << k;
      EXPECT_NEAR(s.RemainAmount[k], r.second, 1e-9) << k;
    }
  }
}

// ---------------------------------------------------------------------------
// One key held as the database holds it: rows and links by ids.

struct KeyStore {
  TCostMethod Method;
  std::vector<TCostRow> Rows;
  std::vector<TCostLinkID> Links;

  TCostRun Recost(int64_t from) {
    TCostKey k = TInvCostCore::MakeKey(Method, Rows, Links);
    TCostRun run = TInvCostCore::Recost(k, from);
    Links.clear();
    for (const TCostLink& l : k.Links) Links.push_back(TInvCostCore::ToID(k, l));
    return run;
  }
  TCostRow& Row(const std::string& id) {
    return *std::find_if(Rows.begin(), Rows.end(), [&](const TCostRow& r) { return r.ID == id; });
  }
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> LinkMap() const {
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> m;
    for (auto& l : Links) m[{l.InID, l.OutID}] = {l.Num, l.Amount};
    return m;
  }
};

TCostRow In(const char* id, int64_t t, double num, double amt) { return {id, t, 0, IN, TCostKind::Ordinary, num, amt}; }
TCostRow Out(const char* id, int64_t t, double num) { return {id, t, 0, OUT, TCostKind::Ordinary, num, 0}; }

// Returns made from no issue (derived rows "r…") take their cost as one fixed
// point of the key; those whose cost would come from themselves alone take
// nothing. Settled as the costing leaves it, asked again the key gives the
// same costs.
TEST(InvCostCore, ReturnsFromNoIssueTakeTheFixedPointOfTheirKey) {
  auto ret = [](const char* id, int64_t t, double num, double amt) {
    return TCostRow{id, t, 0, IN, TCostKind::Derived, num, amt};
  };
  struct TCase {
    const char* Name;
    TCostMethod Method;
    std::vector<TCostRow> Rows;
    std::vector<double> Want;   // the returns' costs, in row order
  };
  const std::vector<TCase> cases = {
      {"two returns of one sale: r1 follows the sale after it, r2 follows r1; their cost comes from themselves"
       " alone (u1 = (u1 + u2)/2, u2 = u1), so they take nothing, whatever they held",
       TCostMethod::FIFO,
       {ret("r1", 50, 1, 10), ret("r2", 60, 1, 30), Out("s", 200, 2)},
       {0, 0}},
      {"one of them also follows a purchase the sale took from: u1 = (u1 + u2 + 10)/3, u2 = u1",
       TCostMethod::FIFO,
       {ret("r1", 50, 1, 10), ret("r2", 60, 1, 30), In("p", 100, 1, 10), Out("s", 200, 3)},
       {10, 10}},
      {"two returns after a purchase sold from: both follow that purchase, the earliest linked line",
       TCostMethod::FIFO,
       {In("p", 10, 4, 40), Out("s", 20, 1), ret("r1", 50, 2, 0), ret("r2", 60, 1, 5)},
       {20, 10}},
      {"moving average: the sale's average holds both returns, which follow the purchase it prices",
       TCostMethod::MovingAverage,
       {In("p", 10, 10, 1000), ret("r1", 20, 5, 0), ret("r2", 30, 5, 0), Out("s", 40, 4)},
       // p's unit is (1000 + 5u1 + 5u2)/20 and both follow p: u = 100
       {500, 500}},
      {"nothing linked: nothing", TCostMethod::FIFO, {In("p", 10, 4, 40), ret("r1", 50, 2, 30)}, {0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCostKey key = TInvCostCore::MakeKey(c.Method, c.Rows, {});
    TInvCostCore::RecostAll(key);
    std::vector<int32_t> rets;
    for (size_t p = 0; p < key.Rows.size(); ++p)
      if (key.Rows[p].Kind == TCostKind::Derived) rets.push_back(int32_t(p));
    const std::vector<double> got = TInvCostCore::SourcelessCosts(key, rets);
    ASSERT_EQ(got.size(), c.Want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.Want[i], 1e-6) << i;
    // Given those costs, the key is settled: the same costs again.
    for (size_t i = 0; i < rets.size(); ++i) TInvCostCore::SetAmount(key, rets[i], got[i]);
    TInvCostCore::Recost(key, key.Rows.front().Time);
    const std::vector<double> again = TInvCostCore::SourcelessCosts(key, rets);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(again[i], got[i], 1e-6) << i;
  }
}

// Faults of the older engine, each as the change that showed it.
TEST(InvCostCore, ChangesAfterCoverageKeepEveryIssueCovered) {
  struct Case {
    const char* Name;
    TCostMethod Method;
    std::vector<TCostRow> Rows;
    std::function<int64_t(KeyStore&)> Change;   // answers the time to re-cost from
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> Links;
  };
  const std::vector<Case> cases = {
      // o1 took all of r1 and part of r2; r2's price changes. The used-up r1
      // keeps its link, o1 is covered again in full.
      {"PartlyCoveredIssueKeepsItsUsedUpReceipt", FIFO,
       {In("r1", 1, 10, 20), Out("o1", 2, 15), In("r2", 3, 10, 30)},
       [](KeyStore& s) {
         s.Row("r2").Amount = 40;
         return int64_t(3);
       },
       {{{"r1", "o1"}, {10, 20}}, {{"r2", "o1"}, {5, 20}}}},
      // A receipt dated before two issues: both issues take it first.
      {"BackDatedReceiptRecoversLaterIssuesFirstInFirstOut", FIFO,
       {In("r1", 1, 10, 20), Out("o1", 5, 6), Out("o2", 6, 6)},
       [](KeyStore& s) {
         s.Rows.insert(s.Rows.begin(), In("r0", 0, 10, 10));
         return int64_t(0);
       },
       {{{"r0", "o1"}, {6, 6}}, {{"r0", "o2"}, {4, 4}}, {{"r1", "o1"}, {0, 0}}, {{"r1", "o2"}, {2, 4}}}},
      // The back-dated receipt changes the average of both later issues.
      {"BackDatedReceiptRecoversLaterIssuesMovingAverage", MA,
       {In("r1", 1, 10, 20), Out("o1", 5, 5), Out("o2", 6, 5)},
       [](KeyStore& s) {
         s.Rows.push_back(In("r0", 3, 10, 50));
         return int64_t(3);
       },
       {{{"r1", "o1"}, {5, 17.5}}, {{"r1", "o2"}, {5, 17.5}}}},
      // A deleted receipt that an earlier issue had borrowed.
      {"DeletedBorrowedReceipt", FIFO,
       {Out("o1", 1, 5), In("r1", 2, 10, 20), In("r2", 3, 10, 30)},
       [](KeyStore& s) {
         s.Rows.erase(s.Rows.begin() + 1);
         return int64_t(2);
       },
       {{{"r2", "o1"}, {5, 15}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    KeyStore s{c.Method, c.Rows, {}};
    s.Recost(std::numeric_limits<int64_t>::min());
    const int64_t from = c.Change(s);
    s.Recost(from);
    auto got = s.LinkMap();
    // Zero links are not made: a used-up receipt gives nothing.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> want;
    for (auto& [k, v] : c.Links)
      if (!(v.first == 0 && v.second == 0)) want[k] = v;
    ASSERT_EQ(got.size(), want.size());
    for (auto& [k, v] : want) {
      ASSERT_TRUE(got.count(k)) << k.first << " -> " << k.second;
      EXPECT_NEAR(got[k].first, v.first, 1e-9) << k.first << " -> " << k.second;
      EXPECT_NEAR(got[k].second, v.second, 1e-9) << k.first << " -> " << k.second;
    }
  }
}

// ---------------------------------------------------------------------------
// Random histories: after every change the run from the change's time equals a
// run over the whole key, and the key's figures hold together.

void CheckKey(const KeyStore& s, const TCostRun& run, const std::string& where) {
  std::map<std::string, const TCostRow*> byID;
  for (auto& r : s.Rows) byID[r.ID] = &r;
  std::map<std::string, double> taken, given;
  double linkNum = 0, linkAmt = 0;
  for (auto& l : s.Links) {
    ASSERT_TRUE(byID.count(l.InID) && byID.count(l.OutID)) << where;
    EXPECT_GE(l.Num, -1e-9) << where;
    taken[l.InID] += l.Num;
    given[l.OutID] += l.Num;
    linkNum += l.Num;
    linkAmt += l.Amount;
  }
  double inNum = 0, inAmt = 0;
  bool valueOnly = false;
  for (auto& r : s.Rows) {
    if (r.Dir == IN) {
      double n = r.Kind == TCostKind::ValueOnly ? 0 : r.Num;
      inNum += n;
      inAmt += r.Amount;
      valueOnly |= n == 0 && r.Amount != 0;
      EXPECT_LE(taken[r.ID], n + 1e-6) << where << " receipt " << r.ID;
    } else {
      // An issue is covered in full or not at all.
      EXPECT_TRUE(Near(given[r.ID], 0) || Near(given[r.ID], r.Num)) << where << " issue " << r.ID;
    }
  }
  EXPECT_NEAR(run.RemainNum, inNum - linkNum, 1e-6) << where;
  EXPECT_NEAR(run.RemainAmount, inAmt - linkAmt, 1e-6) << where;
  EXPECT_GE(run.RemainNum, -1e-6) << where;
  if (!valueOnly && Near(run.RemainNum, 0)) {
    EXPECT_NEAR(run.RemainAmount, 0, 1e-6) << where;
  }
}

void ExpectSameLinks(const KeyStore& a, const KeyStore& b, const std::string& where) {
  auto ma = a.LinkMap(), mb = b.LinkMap();
  ASSERT_EQ(ma.size(), mb.size()) << where;
  for (auto& [k, v] : ma) {
    auto it = mb.find(k);
    ASSERT_NE(it, mb.end()) << where << " " << k.first << " -> " << k.second;
    EXPECT_NEAR(v.first, it->second.first, 1e-6) << where << " " << k.first << " -> " << k.second;
    EXPECT_NEAR(v.second, it->second.second, 1e-6) << where << " " << k.first << " -> " << k.second;
  }
}

class RandomHistory : public ::testing::TestWithParam<std::tuple<TCostMethod, unsigned>> {};

TEST_P(RandomHistory, IncrementalEqualsFromScratch) {
  const auto [method, seed] = GetParam();
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  KeyStore s{method, {}, {}};
  int next = 0;
  // Times from a narrow range so equal stamps are common; the sequence breaks
  // some of the ties, the id the rest.
  auto newRow = [&]() {
    TCostRow r;
    char id[16];
    snprintf(id, sizeof id, "L%05d", next++);
    r.ID = id;
    r.Time = pick(0, 60);
    r.Seq = pick(0, 2);
    const int kind = pick(0, 19);
    r.Dir = kind < 9 ? IN : OUT;
    r.Num = pick(0, 9) == 0 ? 0 : pick(1, 20) * (pick(0, 3) == 0 ? 0.5 : 1.0);
    r.Amount = r.Dir == IN ? r.Num * pick(100, 900) / 100.0 : 0;
    if (r.Dir == IN && kind == 0) {
      r.Kind = TCostKind::ValueOnly;
      r.Num = 0;
      r.Amount = pick(-300, 900) / 100.0;
    }
    return r;
  };
  for (int step = 0; step < 160; ++step) {
    std::ostringstream where;
    where << "seed " << seed << " step " << step;
    int64_t from;
    const int op = s.Rows.size() < 4 ? 0 : pick(0, 9);
    if (op <= 4) {
      s.Rows.push_back(newRow());
      from = s.Rows.back().Time;
    } else {
      TCostRow& r = s.Rows[pick(0, int(s.Rows.size()) - 1)];
      from = r.Time;
      if (op == 5) {
        from = r.Time;
        s.Rows.erase(s.Rows.begin() + (&r - s.Rows.data()));
      } else if (op == 6) {
        if (r.Kind != TCostKind::ValueOnly) r.Num = pick(1, 20);
        if (r.Dir == IN) r.Amount = r.Num * pick(100, 900) / 100.0;
      } else if (op == 7) {
        if (r.Dir == IN) r.Amount = std::max(0.0, r.Amount + pick(-500, 500) / 100.0);
      } else {
        r.Time = pick(0, 60);
        from = std::min(from, r.Time);
      }
    }
    const TCostRun run = s.Recost(from);
    KeyStore scratch{method, s.Rows, {}};
    std::shuffle(scratch.Rows.begin(), scratch.Rows.end(), rng);   // order comes from the rows alone
    const TCostRun all = scratch.Recost(std::numeric_limits<int64_t>::min());
    ExpectSameLinks(s, scratch, where.str());
    EXPECT_NEAR(run.RemainNum, all.RemainNum, 1e-6) << where.str();
    EXPECT_NEAR(run.RemainAmount, all.RemainAmount, 1e-6) << where.str();
    // Issues before the start are covered, so the run counts every shortfall.
    EXPECT_NEAR(run.Missing, all.Missing, 1e-6) << where.str();
    CheckKey(s, run, where.str());
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
}

std::string SeedName(const ::testing::TestParamInfo<std::tuple<TCostMethod, unsigned>>& info) {
  return std::string(std::get<0>(info.param) == TCostMethod::FIFO ? "FirstInFirstOut" : "MovingAverage") + "_" +
         std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory,
                         ::testing::Combine(::testing::Values(TCostMethod::FIFO, TCostMethod::MovingAverage),
                                            ::testing::Range(1u, 13u)),
                         SeedName);

// Two depots with transfers from A into B: after every change in either, the
// worklist's runs from the change's time leave both keys and the transfer-in
// costs as a run over everything does.
class RandomTransfers : public ::testing::TestWithParam<std::tuple<TCostMethod, unsigned>> {};

TEST_P(RandomTransfers, IncrementalEqualsFromScratch) {
  const auto [methodA, seed] = GetParam();
  std::mt19937 rng(seed * 7919u);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Store s;
  s.Method["A"] = methodA;
  s.Method["B"] = methodA == FIFO ? MA : FIFO;
  s.Rows["A"];
  s.Rows["B"];
  s.Links["A"];
  s.Links["B"];
  int next = 0;
  auto id = [&]() {
    char buf[16];
    snprintf(buf, sizeof buf, "L%05d", next++);
    return std::string(buf);
  };
  std::set<std::string> paired;   // transfer lines: changed only as pairs
  for (int step = 0; step < 120; ++step) {
    std::ostringstream where;
    where << "seed " << seed << " step " << step;
    std::vector<std::pair<std::string, int64_t>> starts;
    const int op = pick(0, 9);
    const std::string key = pick(0, 1) ? "A" : "B";
    auto& rows = s.Rows[key];
    if (op <= 3 || rows.size() < 3) {
      TCostRow r{id(), pick(0, 50), pick(0, 2), pick(0, 2) ? IN : OUT, TCostKind::Ordinary, double(pick(1, 12)), 0};
      if (r.Dir == IN) r.Amount = r.Num * pick(100, 900) / 100.0;
      rows.push_back(r);
      starts.push_back({key, r.Time});
    } else if (op <= 5) {
      // A transfer: an issue in A and its receipt in B, saved together.
      const int64_t t = pick(0, 50);
      const double n = pick(1, 8);
      TCostRow out{id(), t, 0, OUT, TCostKind::Ordinary, n, 0};
      TCostRow in{id(), t, 1, IN, TCostKind::Derived, n, 0};
      s.Rows["A"].push_back(out);
      s.Rows["B"].push_back(in);
      s.Feeds.push_back({out.ID, in.ID});
      paired.insert(out.ID);
      paired.insert(in.ID);
      starts.push_back({"A", t});
      starts.push_back({"B", t});
    } else {
      const size_t i = size_t(pick(0, int(rows.size()) - 1));
      TCostRow& r = rows[i];
      if (paired.count(r.ID)) continue;
      int64_t from = r.Time;
      if (op == 6) {
        rows.erase(rows.begin() + long(i));
      } else if (op == 7) {
        r.Num = pick(1, 12);
        if (r.Dir == IN) r.Amount = r.Num * pick(100, 900) / 100.0;
      } else if (op == 8) {
        if (r.Dir == IN) r.Amount = r.Num * pick(100, 900) / 100.0;
      } else {
        r.Time = pick(0, 50);
        from = std::min(from, r.Time);
      }
      starts.push_back({key, from});
    }
    s.Run(starts);

    Store scratch = s;
    for (auto& [k, rs] : scratch.Rows)
      for (auto& r : rs)
        if (r.Kind == TCostKind::Derived) r.Amount = 0;
    for (auto& [k, ls] : scratch.Links) ls.clear();
    scratch.RunAll();
    for (const char* k : {"A", "B"}) {
      KeyStore a{s.Method[k], s.Rows[k], s.Links[k]}, b{scratch.Method[k], scratch.Rows[k], scratch.Links[k]};
      ExpectSameLinks(a, b, where.str() + " key " + k);
    }
    for (auto& r : s.Rows["B"])
      if (r.Kind == TCostKind::Derived) {
        auto it = std::find_if(scratch.Rows["B"].begin(), scratch.Rows["B"].end(),
                               [&](const TCostRow& x) { return x.ID == r.ID; });
        EXPECT_NEAR(r.Amount, it->Amount, 1e-6) << where.str() << " " << r.ID;
      }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTransfers,
                         ::testing::Combine(::testing::Values(TCostMethod::FIFO, TCostMethod::MovingAverage),
                                            ::testing::Range(1u, 7u)),
                         SeedName);

// ---------------------------------------------------------------------------
// Propagation between keys.

// A chain of transfers through 15 depots: the last depot's issue takes the
// first receipt's cost, whatever the chain's length or the depots' methods.
TEST(InvCostWorklist, PassesCostsAlongLongChainsAndMovingAverageKeys) {
  Store s;
  const int depots = 15;
  for (int d = 0; d < depots; ++d) {
    const std::string key = "D" + std::to_string(d);
    s.Method[key] = d % 2 ? MA : FIFO;
    if (d == 0) s.Rows[key].push_back({"r", 1, 0, IN, TCostKind::Ordinary, 10, 30});
    else s.Rows[key].push_back({"in" + std::to_string(d), 10 + d, 0, IN, TCostKind::Derived, 10, 0});
    s.Rows[key].push_back({"out" + std::to_string(d), 10 + d, 1, OUT, TCostKind::Ordinary, 10, 0});
    if (d > 0) s.Feeds.push_back({"out" + std::to_string(d - 1), "in" + std::to_string(d)});
    s.Links[key];
  }
  s.Run({{"D0", 1}});
  EXPECT_NEAR(s.CostOf("out" + std::to_string(depots - 1)), 30, 1e-9);

  // The first receipt's price changes: the change runs down the whole chain.
  s.Rows["D0"][0].Amount = 45;
  s.Run({{"D0", 1}});
  for (int d = 0; d < depots; ++d) EXPECT_NEAR(s.CostOf("out" + std::to_string(d)), 45, 1e-9) << d;
}

TEST(InvCostWorklist, StopsCostsThatNeverSettle) {
  // Two keys feeding each other with a cost that grows on every turn.
  auto load = [](const std::string& key) {
    return TInvCostCore::MakeKey(FIFO, {{key + "in", 1, 0, IN, TCostKind::Derived, 1, 1}, {key + "out", 2, 0, OUT, TCostKind::Ordinary, 1, 0}},
                                 {});
  };
  auto derive = [](TInvCostWorklist& w, const std::string& key, const TCostRun& run, std::vector<TCostDerived>& out) {
    const std::string other = key == "A" ? "B" : "A";
    for (const TCostIssue& is : run.Issues) out.push_back({other, other + "in", is.Cost + 1});
  };
  TInvCostWorklist w(load, derive, 20);
  w.Add("A", 0);
  EXPECT_THROW(w.Run(), TCostCycleError);

  // A cycle whose costs agree ends after the costs stop changing.
  auto settle = [](TInvCostWorklist& w, const std::string& key, const TCostRun& run, std::vector<TCostDerived>& out) {
    const std::string other = key == "A" ? "B" : "A";
    for (const TCostIssue& is : run.Issues) out.push_back({other, other + "in", is.Cost});
  };
  TInvCostWorklist w2(load, settle, 20);
  w2.Add("A", 0);
  ASSERT_NO_THROW(w2.Run());
  EXPECT_LE(w2.Outcomes().at("A").Runs, 2);
}

TEST(InvCostWorklist, ReportsOnlyTheLinksThatChanged) {
  Store s;
  s.Method["A"] = FIFO;
  s.Rows["A"] = {In("r1", 1, 10, 20), Out("o1", 2, 5), Out("o2", 3, 5), In("r2", 4, 10, 30), Out("o3", 5, 5)};
  s.Links["A"];
  s.RunAll();
  TInvCostWorklist w([&](const std::string& k) { return s.Load(k); },
                     [](TInvCostWorklist&, const std::string&, const TCostRun&, std::vector<TCostDerived>&) {});
  s.Rows["A"][3].Amount = 40;   // r2 is only taken by o3
  w.Add("A", 4);
  w.Run();
  const auto& o = w.Outcomes().at("A");
  ASSERT_EQ(o.Written.size(), 1u);
  EXPECT_EQ(o.Key.Rows[o.Written[0].Out].ID, "o3");
  EXPECT_NEAR(o.Written[0].Amount, 20, 1e-9);
  EXPECT_TRUE(o.Voided.empty());
}

// A key held from late in its history is loaded again, from the earlier
// time, when a receipt before that time takes a new cost; what its earlier run
// made is worked out again.
TEST(InvCostWorklist, LoadsAKeyAgainFromAnEarlierTime) {
  const std::vector<TCostRow> a = {In("r1", 1, 10, 20), Out("t1", 2, 4)};
  std::vector<TCostRow> b = {{"t1in", 5, 0, IN, TCostKind::Derived, 4, 0}, Out("o1", 9, 3)};
  const std::vector<TCostLinkID> bLinks = {{"t1in", "o1", 3, 0}};
  std::vector<std::pair<std::string, int64_t>> loads;
  TInvCostWorklist::TLoadFrom load = [&](const std::string& key, int64_t from, int64_t& loadedFrom) {
    loads.push_back({key, from});
    if (key == "A") return TInvCostCore::MakeKey(FIFO, a, {});
    if (from > 5) {   // the part from time 8 on
      loadedFrom = 8;
      return TInvCostCore::MakeKey(FIFO, {b[1]}, {});
    }
    return TInvCostCore::MakeKey(FIFO, b, bLinks);
  };
  auto derive = [](TInvCostWorklist&, const std::string& key, const TCostRun& run, std::vector<TCostDerived>& out) {
    if (key == "A")
      for (const TCostIssue& is : run.Issues) out.push_back({"B", "t1in", is.Cost, 5});
  };
  TInvCostWorklist w(load, derive);
  w.Add("B", 8);
  w.Add("A", 1);
  w.Run();
  const auto& o = w.Outcomes().at("B");
  ASSERT_EQ(o.Key.Links.size(), 1u);
  EXPECT_NEAR(o.Key.Links[0].Num, 3, 1e-9);
  EXPECT_NEAR(o.Key.Links[0].Amount, 6, 1e-9);   // 3 of the 4 received at 8.00
  ASSERT_EQ(o.CostChanged.size(), 1u);
  EXPECT_NEAR(o.Key.Rows[size_t(o.CostChanged[0])].Amount, 8, 1e-9);
  EXPECT_TRUE(o.Voided.empty());
  ASSERT_EQ(o.Written.size(), 1u);   // against what is stored: the same pair, new figures
  const std::vector<std::pair<std::string, int64_t>> want = {{"B", 8}, {"A", 1}, {"B", 5}};
  EXPECT_EQ(loads, want);
}

}  // namespace
