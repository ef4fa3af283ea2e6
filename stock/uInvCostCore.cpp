#include "stock/uInvCostCore.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/uFunction.h"

namespace {

bool Eq(double a, double b) { return TFun::EqualFloat(a, b) == 0; }
bool Zero(double a) { return TFun::EqualFloat(a, 0) == 0; }

// A value-only receipt has no quantity, whatever its Num says.
double NumOf(const TCostRow& r) { return r.Kind == TCostKind::ValueOnly ? 0 : r.Num; }

// Unit prices on the costing road carry 10 decimals.
double UnitPrice(double amount, double num) { return TFun::Divided(amount, num, 10); }

bool LinkBefore(const TCostLink& a, const TCostLink& b) {
  return a.Out != b.Out ? a.Out < b.Out : a.In < b.In;
}

uint64_t PairKey(const TCostLink& l) {
  return (uint64_t(uint32_t(l.In)) << 32) | uint32_t(l.Out);
}

// The next in-row after `pos` that carries a quantity or a value; n when none.
int32_t NextIn(const std::vector<TCostRow>& rows, int32_t pos) {
  const int32_t n = int32_t(rows.size());
  for (++pos; pos < n; ++pos) {
    const TCostRow& r = rows[pos];
    if (r.Dir == TCostDir::In && !(Zero(NumOf(r)) && Zero(r.Amount))) return pos;
  }
  return n;
}

}  // namespace

bool TInvCostCore::RowBefore(const TCostRow& a, const TCostRow& b) {
  if (a.Time != b.Time) return a.Time < b.Time;
  if (a.Seq != b.Seq) return a.Seq < b.Seq;
  return a.ID < b.ID;
}

TCostKey TInvCostCore::MakeKey(TCostMethod method, std::vector<TCostRow> rows,
                               const std::vector<TCostLinkID>& links) {
  TCostKey key;
  key.Method = method;
  std::sort(rows.begin(), rows.end(), RowBefore);
  key.Rows = std::move(rows);
  std::unordered_map<std::string, int32_t> pos;
  pos.reserve(key.Rows.size());
  for (size_t i = 0; i < key.Rows.size(); ++i) pos.emplace(key.Rows[i].ID, int32_t(i));
  key.Links.reserve(links.size());
  for (const TCostLinkID& l : links) {
    auto in = pos.find(l.InID), out = pos.find(l.OutID);
    if (in == pos.end() || out == pos.end()) continue;
    if (key.Rows[in->second].Dir != TCostDir::In || key.Rows[out->second].Dir != TCostDir::Out) continue;
    key.Links.push_back({in->second, out->second, l.Num, l.Amount});
  }
  std::sort(key.Links.begin(), key.Links.end(), LinkBefore);
  Resum(key);
  return key;
}

void TInvCostCore::Resum(TCostKey& key) {
  TCostSums s;
  for (const TCostRow& r : key.Rows)
    if (r.Dir == TCostDir::In) {
      s.InNum += NumOf(r);
      s.InAmount += r.Amount;
    }
  for (const TCostLink& l : key.Links) {
    s.LinkNum += l.Num;
    s.LinkAmount += l.Amount;
  }
  s.Valid = true;
  key.Sums = s;
}

void TInvCostCore::SetAmount(TCostKey& key, int32_t row, double amount) {
  TCostRow& r = key.Rows[size_t(row)];
  if (r.Dir == TCostDir::In) key.Sums.InAmount += amount - r.Amount;
  r.Amount = amount;
}

std::pair<size_t, size_t> TInvCostCore::LinksOf(const TCostKey& key, int32_t row) {
  const auto& L = key.Links;
  auto lo = std::lower_bound(L.begin(), L.end(), row, [](const TCostLink& l, int32_t r) { return l.Out < r; });
  auto hi = std::lower_bound(lo, L.end(), row + 1, [](const TCostLink& l, int32_t r) { return l.Out < r; });
  return {size_t(lo - L.begin()), size_t(hi - L.begin())};
}

TCostIssue TInvCostCore::IssueOf(const TCostKey& key, int32_t row) {
  TCostIssue is;
  is.Row = row;
  auto [lo, hi] = LinksOf(key, row);
  for (size_t i = lo; i < hi; ++i) {
    is.Num += key.Links[i].Num;
    is.Cost += key.Links[i].Amount;
  }
  return is;
}

namespace {

// What the valid links of a row carry (a row is a receipt or an issue, so
// its links are on one side).
struct TRowLinks {
  int Count = 0;
  double Num = 0, Amount = 0;
};
std::vector<TRowLinks> RowLinks(const TCostKey& key) {
  std::vector<TRowLinks> sums(key.Rows.size());
  for (const TCostLink& l : key.Links)
    for (const int32_t p : {l.In, l.Out}) {
      TRowLinks& s = sums[size_t(p)];
      ++s.Count;
      s.Num += l.Num;
      s.Amount += l.Amount;
    }
  return sums;
}

// The row whose unit cost a return made from no issue takes: the earliest
// linked row before it, else the latest linked row after it; -1 when none.
int32_t FollowedRow(const TCostKey& key, const std::vector<TRowLinks>& sums, int32_t ret) {
  const int64_t t = key.Rows[size_t(ret)].Time;
  const size_t n = key.Rows.size();
  for (size_t q = 0; q < n && key.Rows[q].Time < t; ++q)
    if (sums[q].Count > 0) return int32_t(q);
  for (size_t q = n; q-- > 0 && key.Rows[q].Time > t;)
    if (sums[q].Count > 0) return int32_t(q);
  return -1;
}

// A pivot below this leaves a return's unit free (see SourcelessCosts): the
// coefficients are shares of a unit cost, worked out to about 1e-10.
constexpr double kFreePivot = 1e-6;

// Solves m·u = b by Gaussian elimination with partial pivoting; false with
// `free` the column whose pivot is all but 0.
bool SolveLinear(std::vector<std::vector<double>> m, std::vector<double> b, std::vector<double>& u, size_t& free) {
  const size_t k = b.size();
  for (size_t c = 0; c < k; ++c) {
    size_t best = c;
    for (size_t r = c + 1; r < k; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[best][c])) best = r;
    if (std::fabs(m[best][c]) < kFreePivot) {
      free = c;
      return false;
    }
    std::swap(m[best], m[c]);
    std::swap(b[best], b[c]);
    for (size_t r = c + 1; r < k; ++r) {
      const double f = m[r][c] / m[c][c];
      if (f == 0) continue;
      for (size_t j = c; j < k; ++j) m[r][j] -= f * m[c][j];
      b[r] -= f * b[c];
    }
  }
  u.assign(k, 0);
  for (size_t c = k; c-- > 0;) {
    double v = b[c];
    for (size_t j = c + 1; j < k; ++j) v -= m[c][j] * u[j];
    u[c] = v / m[c][c];
  }
  return true;
}

}  // namespace

std::vector<double> TInvCostCore::SourcelessCosts(const TCostKey& key, const std::vector<int32_t>& returns) {
  const size_t k = returns.size();
  std::vector<double> costs(k);
  if (k == 0) return costs;
  const std::vector<TRowLinks> sums = RowLinks(key);
  std::vector<int32_t> followed(k);
  for (size_t i = 0; i < k; ++i) followed[i] = FollowedRow(key, sums, returns[i]);
  auto unitsOf = [&](const std::vector<TRowLinks>& s) {
    std::vector<double> g(k, 0);
    for (size_t i = 0; i < k; ++i)
      if (followed[i] >= 0) g[i] = UnitPrice(s[size_t(followed[i])].Amount, s[size_t(followed[i])].Num);
    return g;
  };
  int64_t from = std::numeric_limits<int64_t>::max();
  for (const int32_t p : returns) from = std::min(from, key.Rows[size_t(p)].Time);
  auto tryUnits = [&](const std::vector<double>& u) {
    TCostKey c = key;
    for (size_t i = 0; i < k; ++i) SetAmount(c, returns[i], c.Rows[size_t(returns[i])].Num * u[i]);
    Recost(c, from);
    return unitsOf(RowLinks(c));
  };
  const std::vector<double> b = tryUnits(std::vector<double>(k, 0));
  std::vector<std::vector<double>> m(k, std::vector<double>(k, 0));
  for (size_t j = 0; j < k; ++j) {
    std::vector<double> e(k, 0);
    e[j] = 1;
    const std::vector<double> g = tryUnits(e);
    for (size_t i = 0; i < k; ++i) m[i][j] = (i == j ? 1.0 : 0.0) - (g[i] - b[i]);
  }
  // A return left free takes nothing: its equation becomes u = 0, and the
  // system is solved again. (The unit it holds would depend on the order of
  // the postings that led here: its save's cost is overwritten by the first
  // run that costs it.)
  std::vector<double> rhs = b, u;
  for (size_t tries = 0; tries <= k; ++tries) {
    size_t free = 0;
    if (SolveLinear(m, rhs, u, free)) break;
    // Columns are never exchanged, so column `free` is that return's unit;
    // an equation fixed once keeps its column's pivot, so each try fixes
    // another return and k tries at most leave the identity.
    m[free].assign(k, 0);
    m[free][free] = 1;
    rhs[free] = 0;
    u.clear();
  }
  if (u.size() != k) {   // not reached (see above): the costs they hold
    for (size_t i = 0; i < k; ++i) costs[i] = key.Rows[size_t(returns[i])].Amount;
    return costs;
  }
  for (size_t i = 0; i < k; ++i) costs[i] = key.Rows[size_t(returns[i])].Num * u[i];
  return costs;
}

TCostLinkID TInvCostCore::ToID(const TCostKey& key, const TCostLink& link) {
  return {key.Rows[link.In].ID, key.Rows[link.Out].ID, link.Num, link.Amount};
}

TCostRun TInvCostCore::RecostAll(TCostKey& key) {
  return Recost(key, std::numeric_limits<int64_t>::min());
}

namespace {

// One run of Recost, in its phases: where it starts, what stood before the
// start, then the pass that covers every issue from there on.
class TRecostPass {
 public:
  explicit TRecostPass(TCostKey& key)
      : FKey(key), R(key.Rows), L(key.Links), n(int32_t(key.Rows.size())), FFifo(key.Method == TCostMethod::FIFO) {}

  TCostRun Run(int64_t fromTime) {
    FindStart(fromTime);
    DropLinksFromStart();
    TotalsBeforeStart();
    HeadAtStart();
    PoolAtStart();
    Cover();
    run.RemainNum = inNum - outNum;
    run.RemainAmount = inAmt - outAmt;
    FKey.Sums.LinkNum = outNum;
    FKey.Sums.LinkAmount = outAmt;
    return std::move(run);
  }

 private:
  // Start: the first row at or after fromTime, moved back over the issues
  // whose coverage depends on rows from there on. Issues consume receipts in
  // order, so once an issue is fully covered by earlier receipts, so are all
  // issues before it.
  void FindStart(int64_t fromTime) {
    const int32_t fromPos = int32_t(
        std::lower_bound(R.begin(), R.end(), fromTime, [](const TCostRow& r, int64_t t) { return r.Time < t; }) -
        R.begin());
    start = fromPos;
    for (int32_t p = fromPos - 1; p >= 0; --p) {
      const TCostRow& r = R[p];
      if (r.Dir != TCostDir::Out || Zero(r.Num)) continue;
      auto [lo, hi] = TInvCostCore::LinksOf(FKey, p);
      double got = 0;
      bool inside = true;
      for (size_t i = lo; i < hi; ++i) {
        got += L[i].Num;
        if (L[i].In >= fromPos) inside = false;
      }
      if (inside && Eq(got, r.Num)) break;
      start = p;
    }
    run.StartPos = start;
  }

  // The links of the issues from the start on are voided; the pass makes
  // them again.
  void DropLinksFromStart() {
    split = TInvCostCore::LinksOf(FKey, start).first;
    run.Voided.assign(L.begin() + long(split), L.end());
    L.resize(split);
    run.FirstNewLink = split;
  }

  // What stood before the start: received minus carried away, from the
  // key's totals less the rows from the start on and the voided links.
  void TotalsBeforeStart() {
    if (!FKey.Sums.Valid) TInvCostCore::Resum(FKey);
    inNum = FKey.Sums.InNum;
    inAmt = FKey.Sums.InAmount;
    outNum = FKey.Sums.LinkNum;
    outAmt = FKey.Sums.LinkAmount;
    for (int32_t p = start; p < n; ++p)
      if (R[p].Dir == TCostDir::In) {
        inNum -= NumOf(R[p]);
        inAmt -= R[p].Amount;
      }
    for (const TCostLink& l : run.Voided) {
      outNum -= l.Num;
      outAmt -= l.Amount;
    }
  }

  // Moves the head to the next receipt with a quantity or a value.
  void Advance() {
    head = NextIn(R, head);
    if (head < n) {
      hNum = NumOf(R[head]);
      hAmt = R[head].Amount;
    }
  }

  // The receipt the next issue takes from and what is left of it: the
  // receipt of the last link before the start (less what its links took),
  // else the first receipt.
  void HeadAtStart() {
    if (split > 0) {
      head = L[split - 1].In;
      double used = 0, usedAmt = 0;
      for (size_t j = split; j-- > 0 && L[j].In == head;) {
        used += L[j].Num;
        usedAmt += L[j].Amount;
      }
      hNum = NumOf(R[head]) - used;
      hAmt = R[head].Amount - usedAmt;
      if (Zero(hNum) && Zero(hAmt)) Advance();
    } else {
      Advance();
    }
  }

  // Moving average: the pool of receipts that entered the average, as
  // quantity and value. Receipts enter in order as the pass reaches them, or
  // earlier when an issue needs more than the pool holds.
  void PoolAtStart() {
    entered = start;
    if (split > 0) entered = std::max(entered, L[split - 1].In + 1);
    poolNum = inNum - outNum;
    poolAmt = inAmt - outAmt;
    for (int32_t p = start; p < entered; ++p)
      if (R[p].Dir == TCostDir::In) {
        poolNum += NumOf(R[p]);
        poolAmt += R[p].Amount;
      }
  }

  static bool Covers(double have, double need) { return have > need || Eq(have, need); }

  // The pass: receipts join the totals (and the pool), issues are covered in
  // order until one cannot be; the later ones wait, uncovered.
  void Cover() {
    bool stopped = FKey.Waiting;
    run.Issues.reserve(size_t(n - start));
    for (int32_t p = start; p < n; ++p) {
      const TCostRow& r = R[p];
      if (r.Dir == TCostDir::In) {
        inNum += NumOf(r);
        inAmt += r.Amount;
        if (p >= entered) {
          poolNum += NumOf(r);
          poolAmt += r.Amount;
          entered = p + 1;
        }
        continue;
      }
      TCostIssue is;
      is.Row = p;
      const double q = r.Num;
      if (stopped || Zero(q)) {
        if (!Zero(q)) run.Missing += q;
        run.Issues.push_back(is);
        continue;
      }
      const size_t mark = L.size();
      const bool ok = FFifo ? IssueFifo(p, q) : IssueAverage(p, q, mark);
      if (!ok) {
        // Stock cannot cover the issue: it takes nothing, and the pass stops so
        // that later issues wait for receipts in their order.
        L.resize(mark);
        stopped = true;
        run.StopRow = p;
        run.Missing += q;
        run.Issues.push_back(is);
        continue;
      }
      for (size_t i = mark; i < L.size(); ++i) {
        is.Num += L[i].Num;
        is.Cost += L[i].Amount;
        outNum += L[i].Num;
        outAmt += L[i].Amount;
      }
      run.Issues.push_back(is);
    }
  }

  // First-in first-out: each receipt in order gives what is left of it; a
  // receipt whose quantity is gone passes its remaining value on with a
  // (0, value) link. An issue not covered leaves the head where it was.
  bool IssueFifo(int32_t p, double q) {
    const int32_t sHead = head;
    const double sNum = hNum, sAmt = hAmt;
    double need = q;
    while (head < n) {
      if (Zero(hNum)) {
        if (!Zero(hAmt)) L.push_back({head, p, 0, hAmt});
        Advance();
        continue;
      }
      const int c = TFun::EqualFloat(need, hNum);
      if (c >= 0) {
        L.push_back({head, p, hNum, hAmt});
        need -= hNum;
        Advance();
        if (c == 0) return true;
      } else {
        const double a = need * UnitPrice(hAmt, hNum);
        L.push_back({head, p, need, a});
        hNum -= need;
        hAmt -= a;
        return true;
      }
    }
    head = sHead;
    hNum = sNum;
    hAmt = sAmt;
    return false;
  }

  // Moving average: the issue takes its quantity at the pool's average:
  // remaining value over remaining quantity. The issue that empties the pool
  // takes all of its value, so no quantity means no value.
  bool IssueAverage(int32_t p, double q, size_t mark) {
    if (!Covers(poolNum, q)) {
      while (entered < n && !Covers(poolNum, q)) {
        if (R[entered].Dir == TCostDir::In) {
          poolNum += NumOf(R[entered]);
          poolAmt += R[entered].Amount;
        }
        ++entered;
      }
    }
    if (!Covers(poolNum, q)) return false;
    double cost;
    if (Eq(poolNum, q)) {
      cost = poolAmt;
      poolNum = 0;
      poolAmt = 0;
    } else {
      cost = q * UnitPrice(poolAmt, poolNum);
      poolNum -= q;
      poolAmt -= cost;
    }
    // The quantity is taken from the receipts in order; the amounts share
    // the cost by quantity and the last one takes the rest.
    double need = q;
    while (head < n && !Zero(need)) {
      if (Zero(hNum)) {
        Advance();
        continue;
      }
      const int c = TFun::EqualFloat(need, hNum);
      if (c >= 0) {
        L.push_back({head, p, hNum, 0});
        need = c == 0 ? 0 : need - hNum;
        Advance();
      } else {
        L.push_back({head, p, need, 0});
        hNum -= need;
        need = 0;
      }
    }
    const double unit = UnitPrice(cost, q);
    double given = 0;
    for (size_t i = mark; i < L.size(); ++i) {
      if (i + 1 == L.size()) {
        L[i].Amount = cost - given;
      } else {
        L[i].Amount = L[i].Num * unit;
        given += L[i].Amount;
      }
    }
    if (L.size() > mark) return true;
    // Nothing left to link to: the pool said otherwise only by rounding.
    poolNum += q;
    poolAmt += cost;
    return false;
  }

  TCostKey& FKey;
  const std::vector<TCostRow>& R;
  std::vector<TCostLink>& L;
  const int32_t n;
  const bool FFifo;
  TCostRun run;
  int32_t start = 0;
  size_t split = 0;
  double inNum = 0, inAmt = 0, outNum = 0, outAmt = 0;  // received and carried away up to the pass
  int32_t head = -1;                                    // the receipt the next issue takes from
  double hNum = 0, hAmt = 0;                            // what is left of it
  int32_t entered = 0;                                  // rows before this are in the pool
  double poolNum = 0, poolAmt = 0;                      // the moving average's pool
};

}  // namespace

TCostRun TInvCostCore::Recost(TCostKey& key, int64_t fromTime) { return TRecostPass(key).Run(fromTime); }

// ---------------------------------------------------------------------------

TInvCostWorklist::TInvCostWorklist(TLoad load, TDerive derive, int maxRuns)
    : FLoad([load = std::move(load)](const std::string& key, int64_t, int64_t& loadedFrom) {
        loadedFrom = std::numeric_limits<int64_t>::min();
        return load(key);
      }),
      FDerive(std::move(derive)),
      FMaxRuns(maxRuns) {}

TInvCostWorklist::TInvCostWorklist(TLoadFrom load, TDerive derive, int maxRuns)
    : FLoad(std::move(load)), FDerive(std::move(derive)), FMaxRuns(maxRuns) {}

void TInvCostWorklist::Load(THeld& h, const std::string& key, int64_t fromTime) {
  int64_t loadedFrom = std::numeric_limits<int64_t>::min();
  h.Key = FLoad(key, fromTime, loadedFrom);
  h.LoadedFrom = loadedFrom;
  h.Loaded = h.Key.Links;
  h.Pos.clear();
  h.Pos.reserve(h.Key.Rows.size());
  for (size_t i = 0; i < h.Key.Rows.size(); ++i) h.Pos.emplace(h.Key.Rows[i].ID, int32_t(i));
  // Derived costs set before a second load stay set.
  for (const auto& [id, amount] : h.CostChanged) {
    auto p = h.Pos.find(id);
    if (p != h.Pos.end()) TInvCostCore::SetAmount(h.Key, p->second, amount);
  }
}

TInvCostWorklist::THeld& TInvCostWorklist::Hold(const std::string& key, int64_t fromTime) {
  auto it = FHeld.find(key);
  if (it != FHeld.end()) {
    THeld& h = it->second;
    if (fromTime < h.LoadedFrom) {
      // Held from later on: loaded again from the earlier time. What runs of
      // this call made is worked out again by a run from there.
      Load(h, key, fromTime);
      if (h.Runs > 0) Add(key, fromTime);
    }
    return h;
  }
  THeld& h = FHeld[key];
  Load(h, key, fromTime);
  return h;
}

TCostKey& TInvCostWorklist::Get(const std::string& key) {
  return Hold(key, std::numeric_limits<int64_t>::min()).Key;
}

TCostKey* TInvCostWorklist::Find(const std::string& key) {
  auto it = FHeld.find(key);
  return it == FHeld.end() ? nullptr : &it->second.Key;
}

int32_t TInvCostWorklist::RowOf(const std::string& key, const std::string& lineID) {
  auto it = FHeld.find(key);
  if (it == FHeld.end()) return -1;
  auto p = it->second.Pos.find(lineID);
  return p == it->second.Pos.end() ? -1 : p->second;
}

void TInvCostWorklist::Add(const std::string& key, int64_t fromTime) {
  auto [it, fresh] = FQueued.emplace(key, fromTime);
  if (fresh)
    FOrder.push_back(key);
  else
    it->second = std::min(it->second, fromTime);
}

void TInvCostWorklist::Run() {
  size_t next = 0;
  std::vector<TCostDerived> derived;
  while (next < FOrder.size()) {
    const std::string key = FOrder[next++];
    auto q = FQueued.find(key);
    const int64_t from = q->second;
    FQueued.erase(q);
    THeld& h = Hold(key, from);
    if (++h.Runs > FMaxRuns)
      throw TCostCycleError("成本核算无法完成：调拨、组装或退货的成本互相引用，形成了循环，请检查相关单据");
    h.Last = TInvCostCore::Recost(h.Key, from);
    derived.clear();
    FDerive(*this, key, h.Last, derived);
    for (const TCostDerived& d : derived) {
      THeld& t = Hold(d.Key, d.Time);
      auto p = t.Pos.find(d.LineID);
      if (p == t.Pos.end()) continue;
      TCostRow& r = t.Key.Rows[p->second];
      if (r.Dir != TCostDir::In || Eq(r.Amount, d.Amount)) continue;
      TInvCostCore::SetAmount(t.Key, p->second, d.Amount);
      t.CostChanged[d.LineID] = d.Amount;
      Add(d.Key, r.Time);
    }
  }
  FOrder.clear();

  FOut.clear();
  for (auto& [key, h] : FHeld) {
    if (h.Runs == 0) continue;
    TOutcome o;
    o.Key = h.Key;
    o.Runs = h.Runs;
    o.RemainNum = h.Last.RemainNum;
    o.RemainAmount = h.Last.RemainAmount;
    o.Missing = h.Last.Missing;
    o.Stopped = h.Last.StopRow >= 0 || h.Key.Waiting;
    std::unordered_map<uint64_t, const TCostLink*> before;
    before.reserve(h.Loaded.size());
    for (const TCostLink& l : h.Loaded) before.emplace(PairKey(l), &l);
    std::unordered_set<uint64_t> now;
    now.reserve(h.Key.Links.size());
    for (const TCostLink& l : h.Key.Links) {
      now.insert(PairKey(l));
      auto b = before.find(PairKey(l));
      if (b == before.end() || !Eq(b->second->Num, l.Num) || !Eq(b->second->Amount, l.Amount))
        o.Written.push_back(l);
    }
    for (const TCostLink& l : h.Loaded)
      if (!now.count(PairKey(l))) o.Voided.push_back(l);
    for (const auto& [id, amount] : h.CostChanged) {
      auto p = h.Pos.find(id);
      if (p != h.Pos.end()) o.CostChanged.push_back(p->second);
    }
    std::sort(o.CostChanged.begin(), o.CostChanged.end());
    FOut.emplace(key, std::move(o));
  }
}
