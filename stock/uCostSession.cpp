#include "stock/uCostSession.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "core/uColsStock.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLRows.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "stock/uRecTypes.h"

#include <sqlite3.h>

namespace {

// Record types of the lines whose cost follows issues, and of those issues.
using rectype::FeedsReceipts;
using rectype::IsDerivedIn;
using rectype::kAsmPart;
using rectype::kAsmProduct;
using rectype::kDisPart;
using rectype::kDisProduct;

constexpr int kWindowLead = 8;       // lines read before the time of a change
constexpr int32_t kCheckpointSpan = 1024;   // rows between the kept checkpoints a long run writes
// Lines of a key read after the checkpoint a load started from, below which
// a call leaves that checkpoint as it is rather than writing a newer one: the
// next posting reads a line more from it, and every other posting of a key
// writes no checkpoint row (nor drops the former one). Each line read after
// a checkpoint costs about a third of what renewing it costs (rows, pages),
// so that more lines (8: +3.6 % instructions a save) cost more than they save
// (bench/README.md, "fewer pages per posting").
constexpr int64_t kCheckpointAfter = 3;
// ick_Kept of the row that tells where a key ran short (see StopValues).
constexpr int kStopRow = 2;
constexpr int64_t kAll = std::numeric_limits<int64_t>::min();   // a load of all the lines of a key
constexpr int64_t kNone = std::numeric_limits<int64_t>::min();  // no new checkpoint of a key (DropCheckpoints)
// Receipts read in the first page of those open at a checkpoint; each next
// page is four times the last. Most postings after a checkpoint take from
// the first few, and each row read costs its way through the costing view.
constexpr size_t kFirstPage = 8;
// Issues of a load up to which their returns are looked up by source, and
// the sources bound to one statement (below the engine's 999 values).
constexpr size_t kReturnsBySourceUpTo = 1024;
constexpr size_t kSourcesPerStatement = 128;
// Rows of a key's read after which it is counted for the progress.
constexpr size_t kCountAfter = 4096;

std::string ColText(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, col))) : std::string();
}

std::string Num(double v) { return TFun::FloatToStrB(v, 10); }
bool Zero(double v) { return TFun::EqualFloat(v, 0) == 0; }

// The columns of a costing row read from the costing view, and the row they make.
constexpr const char* kRowCols =
    "HEX(sre_ID), sre_Time, sre_Seq, re_InOut, sre_TypeID, sre_CostNum, sre_CostAmount, sre_CostAccID,"
    " HEX(sre_SREID), HEX(sre_SRID)";

TCostKind KindOf(int64_t type, double num) {
  return IsDerivedIn(type) ? TCostKind::Derived : Zero(num) ? TCostKind::ValueOnly : TCostKind::Ordinary;
}

TCostRow RowOf(sqlite3_stmt* st) {
  TCostRow c;
  c.ID = ColText(st, 0);
  c.Time = sqlite3_column_int64(st, 1);
  c.Seq = sqlite3_column_int64(st, 2);
  c.Dir = sqlite3_column_int64(st, 3) == -1 ? TCostDir::In : TCostDir::Out;
  c.Num = sqlite3_column_double(st, 5);
  if (c.Dir == TCostDir::In) {
    c.Amount = sqlite3_column_double(st, 6);
    c.Kind = KindOf(sqlite3_column_int64(st, 4), c.Num);
  }
  return c;
}

// The quantity an in-row holds (a value-only receipt none).
double InNumOf(const TCostRow& r) { return r.Kind == TCostKind::ValueOnly ? 0 : r.Num; }

// Every statement below binds its values, so that its text is the same
// from key to key and from call to call and is compiled once per connection.

// The condition of the lines of a key, on the line table under alias `a`,
// and the values it binds (KeyArgs).
std::string KeyWhere(const TInvCostKeyID& k, const std::string& a) {
  std::string w = a + "sre_CmID = ? AND " + a + "sre_DepotID = ?";
  if (k.Serial) w += " AND IFNULL(" + a + "sre_IMEI, '') = ?";
  return w;
}
TSqlArgs KeyArgs(const TInvCostKeyID& k) {
  TSqlArgs args{TSqlArg::Id(k.CmID), TSqlArg::Id(k.DepotID)};
  if (k.Serial) args.emplace_back(FilteredSqlStr(k.IMEI));
  return args;
}
// The key's values followed by more.
TSqlArgs KeyArgs(const TInvCostKeyID& k, std::initializer_list<TSqlArg> more) {
  TSqlArgs args = KeyArgs(k);
  args.insert(args.end(), more.begin(), more.end());
  return args;
}
// The values of a statement of two parts that take the same ones.
TSqlArgs Twice(TSqlArgs args) {
  const size_t n = args.size();
  args.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) args.push_back(args[i]);
  return args;
}
// Values before the key's, then the key's and more.
TSqlArgs KeyArgs(std::initializer_list<TSqlArg> before, const TInvCostKeyID& k, std::initializer_list<TSqlArg> more) {
  TSqlArgs args(before);
  const TSqlArgs key = KeyArgs(k, more);
  args.insert(args.end(), key.begin(), key.end());
  return args;
}


// The fixed columns of a local write: their names (each after ", ") and the
// values bound to them.
struct TFixed {
  std::string Names;
  TSqlArgs Values;
};
TFixed FixedCols() {
  TFixed f;
  ISuperObject fx = TSqlMerge::FxdCol_9(true);
  for (const auto& [name, value] : fx.Members()) {
    f.Names += ", " + name;
    if (name == "UserID" || name == "UserDID") {
      const std::string v = value.AsString();
      f.Values.push_back(v.empty() ? TSqlArg(nullptr) : TSqlArg::Id(v));
    } else if (value.DataType() == stString) {
      f.Values.emplace_back(FilteredSqlStr(value.AsString()));
    } else if (value.DataType() == stDouble) {
      f.Values.emplace_back(value.AsDouble());
    } else {
      f.Values.emplace_back(value.AsInteger());
    }
  }
  return f;
}

// Writes link rows into the link table, in the order of their receipt and
// issue (a link named twice keeps its last state), many rows to a statement:
// a back-dated change rewrites most links of its key. The figures are stored
// as their text to ten places makes them. The second link table (i_invaccp)
// is no longer written: no reader takes its rows, and each link written
// there again cost a posting as many pages as the link table's own key.
void PutLinks(std::vector<std::pair<TCostLinkID, int>>& links, TCostProgress& prog) {
  if (links.empty()) return;
  std::stable_sort(links.begin(), links.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.InID, a.first.OutID) < std::tie(b.first.InID, b.first.OutID);
  });
  const TFixed fx = FixedCols();
  std::vector<TSqlArg> values;
  values.reserve(links.size() * 4);
  for (const auto& [l, state] : links) {
    values.push_back(TSqlArg::Id(l.InID));
    values.push_back(TSqlArg::Id(l.OutID));
    values.emplace_back(Num(l.Num));
    values.emplace_back(Num(l.Amount));
  }
  const size_t cols = 5 + fx.Values.size();
  SqlReplaceRows(*SQLiteDB, "INTO " + TSqlMerge::T(diInvacce) + " (ive_InID, ive_OutID, ive_Num, ive_Amount" + fx.Names +
                                ", State)",
                 cols, links.size(), [&](sqlite3_stmt* st, int c, size_t i) {
                   for (size_t v = 4 * i; v < 4 * i + 4; ++v) BindSqlArg(st, c++, values[v]);
                   for (const TSqlArg& v : fx.Values) BindSqlArg(st, c++, v);
                   sqlite3_bind_int(st, c, links[i].second);
                   prog.Step();
                 });
}

// Marks the key and month of the issue of every link written (made, given
// new figures or voided) in the stock kept by month (i_invmonthdirty), as
// the link table's insert trigger marks those of a link the synchronisation
// writes (db/schema/47_stockmonth.sql): once per issue, one statement
// compiled for all; an issue whose month its posting marked (zMarked) is
// left as it is.
void MarkLinkMonths(const std::vector<std::pair<TCostLinkID, int>>& links,
                    const std::unordered_set<std::string>& zMarked) {
  std::vector<const std::string*> issues;
  issues.reserve(links.size());
  std::unordered_set<std::string> seen;
  for (const auto& [l, state] : links)
    if (!zMarked.count(l.OutID) && seen.insert(l.OutID).second) issues.push_back(&l.OutID);
  if (issues.empty()) return;
  SQLiteDB->ExecEach("INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)"
                     " SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM " + TSqlMerge::T(diSRE) +
                     " AS e INNER JOIN " + TSqlMerge::T(diSR) + " AS h ON h.sr_ID = e.sre_SRID"
                     " WHERE e.sre_ID = ? AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL"
                     " AND e.sre_DepotID IS NOT NULL",
                     issues.size(), [&](sqlite3_stmt* st, size_t i) { BindSqlArg(st, 1, TSqlArg::Id(*issues[i])); });
}

// The condition of the checkpoints of a key, and its values.
constexpr const char* kCheckpointWhere = "ick_CmID = ? AND ick_DepotID = ? AND ick_Serial = ? AND ick_IMEI = ?";
TSqlArgs CheckpointArgs(const TInvCostKeyID& k) {
  return {TSqlArg::Id(k.CmID), TSqlArg::Id(k.DepotID), k.Serial ? 1 : 0, FilteredSqlStr(k.Serial ? k.IMEI : "")};
}

// ---- checkpoints

// A place where a key's history is settled: after a row, with the links up
// to it.
struct TCheckpoint {
  int32_t Row = -1;
  size_t Links = 0;
  double Num = 0, Amount = 0;   // the key's stock after the row
  bool Kept = false;
};

// The checkpoints of a key as its last run left it (see SaveCheckpoint):
// ends of times before the key's last one up to which every issue is
// covered, by receipts no later than the end; none when there is no such end.
std::vector<TCheckpoint> CheckpointsOf(const TCostKey& key, int64_t from) {
  const std::vector<TCostRow>& R = key.Rows;
  const std::vector<TCostLink>& L = key.Links;
  const int32_t n = int32_t(R.size());
  const int64_t lastTime = R[size_t(n - 1)].Time;

  // What the key held before its first row: its totals less its rows.
  double carryNum = key.Sums.InNum, carryAmount = key.Sums.InAmount;
  for (const TCostRow& r : R)
    if (r.Dir == TCostDir::In) {
      carryNum -= InNumOf(r);
      carryAmount -= r.Amount;
    }

  std::vector<TCheckpoint> points;
  size_t j = 0;
  int32_t maxIn = -1, kept = 0;
  double inNum = carryNum, inAmount = carryAmount, outNum = 0, outAmount = 0;
  TCheckpoint latest;
  for (int32_t p = 0; p < n && R[size_t(p)].Time < lastTime; ++p) {
    const TCostRow& r = R[size_t(p)];
    if (r.Dir == TCostDir::In) {
      inNum += InNumOf(r);
      inAmount += r.Amount;
    } else {
      const size_t first = j;
      double got = 0;
      for (; j < L.size() && L[j].Out == p; ++j) {
        got += L[j].Num;
        outNum += L[j].Num;
        outAmount += L[j].Amount;
        maxIn = std::max(maxIn, L[j].In);
      }
      const bool covered = Zero(r.Num) ? j == first : TFun::EqualFloat(got, r.Num) == 0;
      if (!covered) break;
    }
    if (R[size_t(p + 1)].Time != r.Time && maxIn <= p && r.Time >= from) {
      latest = {p, j, inNum - outNum, inAmount - outAmount, false};
      if (p - kept >= kCheckpointSpan) {
        kept = p;
        latest.Kept = true;
        points.push_back(latest);
      }
    }
  }
  if (latest.Row >= 0 && !latest.Kept) points.push_back(latest);
  return points;
}

// The values of a checkpoint row up to its fixed columns. The head is the receipt the next issue takes from:
// that of the last link, less what its links took (as a run works it out),
// else the first receipt.
TSqlArgs CheckpointValues(const TInvCostKeyID& k, const TCostKey& key, const TCheckpoint& pt) {
  const std::vector<TCostRow>& R = key.Rows;
  const std::vector<TCostLink>& L = key.Links;
  int32_t h = -1;
  double hNum = 0, hAmount = 0;
  if (pt.Links > 0) {
    h = L[pt.Links - 1].In;
    double used = 0, usedAmount = 0;
    for (size_t i = pt.Links; i-- > 0 && L[i].In == h;) {
      used += L[i].Num;
      usedAmount += L[i].Amount;
    }
    hNum = InNumOf(R[size_t(h)]) - used;
    hAmount = R[size_t(h)].Amount - usedAmount;
  } else {
    for (int32_t p = 0; p <= pt.Row && h < 0; ++p)
      if (R[size_t(p)].Dir == TCostDir::In) h = p;
    if (h >= 0) {
      hNum = InNumOf(R[size_t(h)]);
      hAmount = R[size_t(h)].Amount;
    }
  }
  TSqlArgs args = CheckpointArgs(k);
  args.emplace_back(R[size_t(pt.Row)].Time);
  args.push_back(h >= 0 ? TSqlArg::Id(R[size_t(h)].ID) : TSqlArg(nullptr));
  args.emplace_back(h >= 0 ? R[size_t(h)].Time : 0);
  args.emplace_back(h >= 0 ? R[size_t(h)].Seq : 0);
  for (double v : {hNum, hAmount, pt.Num, pt.Amount}) args.emplace_back(v);
  args.emplace_back(pt.Kept ? 1 : 0);
  return args;
}

// ---- loading

// The method a line records (sre_CostAccID): 2 first-in first-out, else
// moving average.
TCostMethod MethodOf(int64_t costAcc) { return costAcc == 2 ? TCostMethod::FIFO : TCostMethod::MovingAverage; }

}  // namespace

// ---------------------------------------------------------------------------
void TCostSession::Read(const TInvCostKeyID& k, const std::string& keyText, bool windowed, int64_t from,
                        TLoaded& d) {
  TKeyInfo& info = FInfo[keyText];
  info.Lines.clear();
  info.Returns.clear();
  info.Sourceless.clear();
  const std::string since = windowed ? " AND sre_Time >= ?" : std::string();
  const TSqlArgs args = windowed ? KeyArgs(k, {from}) : KeyArgs(k);
  // A long read is counted once kCountAfter rows have come (a short one, as
  // most are, never): the lines of the read (those not posted too: an upper
  // bound) and the link rows they may bring, for the progress.
  int64_t counted = 0;
  auto count = [&] {
    counted = SQLiteDB->QueryRow("SELECT COUNT(*) AS C FROM " + TSqlMerge::T(diSRE) + " WHERE " + KeyWhere(k, "") +
                                     since, args)
                  .I("C");
    FProg.Plan(counted * (1 + TCostProgress::cRowsPerLine));
    FLinkRowsPlanned += counted * TCostProgress::cRowsPerLine;
  };
  const size_t before = d.Rows.size();
  size_t last = 0;
  SQLiteDB->ForEachRow(
      "SELECT " + std::string(kRowCols) + " FROM " + TSqlMerge::T(diInve_VN) + " WHERE " + KeyWhere(k, "") + since, args,
      [&](sqlite3_stmt* st) {
        TCostRow c = RowOf(st);
        const int64_t type = sqlite3_column_int64(st, 4);
        if (IsDerivedIn(type) || FeedsReceipts(type)) {
          const TLineInfo& line = info.Lines[c.ID] = {type, ColText(st, 8), ColText(st, 9)};
          if (!k.Serial && rectype::IsReturnAtSourceCost(type) && line.SREID.empty()) info.Sourceless.push_back(c.ID);
        }
        if (d.Rows.empty() || TInvCostCore::RowBefore(d.Rows[last], c)) {
          last = d.Rows.size();
          d.LastMethod = sqlite3_column_int64(st, 7);
        }
        d.Pos.emplace(c.ID, int32_t(d.Rows.size()));
        d.Rows.push_back(std::move(c));
        FProg.Step();
        if (d.Rows.size() - before == kCountAfter && FProg.On()) count();
      });
  FProg.Replan(counted, int64_t(d.Rows.size() - before));

  // The valid links of the key: those of its issues of any state, those
  // that consumed its receipts from elsewhere (outside the window, another
  // key, a line no longer posted) and those of the lines that started the
  // call (a receipt moved here from another key leaves links behind there).
  auto addLink = [&](sqlite3_stmt* st) {
    d.Links.push_back({ColText(st, 0), ColText(st, 1), sqlite3_column_double(st, 2), sqlite3_column_double(st, 3)});
  };
  const std::string acce = TSqlMerge::T(diInvacce), lines = TSqlMerge::T(diSRE);
  const std::string eSince = windowed ? " AND e.sre_Time >= ?" : std::string();
  SQLiteDB->ForEachRow("SELECT HEX(a.ive_InID), HEX(a.ive_OutID), a.ive_Num, a.ive_Amount FROM " + lines +
                           " AS e INNER JOIN " + acce + " AS a ON a.ive_OutID = e.sre_ID WHERE " + KeyWhere(k, "e.") +
                           eSince + " AND a.State = 1",
                       args, addLink);
  const size_t byOut = d.Links.size();
  if (windowed) {
    std::string other = "o.sre_Time < ? OR o.sre_CmID <> e.sre_CmID OR o.sre_DepotID <> e.sre_DepotID";
    if (k.Serial) other += " OR IFNULL(o.sre_IMEI, '') <> IFNULL(e.sre_IMEI, '')";
    SQLiteDB->ForEachRow("SELECT HEX(a.ive_InID), HEX(a.ive_OutID), a.ive_Num, a.ive_Amount FROM " + lines +
                             " AS e INNER JOIN " + acce + " AS a ON a.ive_InID = e.sre_ID INNER JOIN " + lines +
                             " AS o ON o.sre_ID = a.ive_OutID WHERE " + KeyWhere(k, "e.") + eSince +
                             " AND a.State = 1 AND (" + other + ")",
                         KeyArgs(k, {from, from}), addLink);
  }
  for (const auto& [line, key] : FTriggers)
    if (key == keyText)
      SQLiteDB->ForEachRow("SELECT HEX(ive_InID), HEX(ive_OutID), ive_Num, ive_Amount FROM " + acce +
                               " WHERE ive_InID = ? AND State = 1",
                           {TSqlArg::Id(line)}, addLink);
  if (d.Links.size() > byOut) {
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < byOut; ++i)
      if (d.Pos.count(d.Links[i].InID) == 0) seen.insert(d.Links[i].InID + d.Links[i].OutID);
    std::vector<TCostLinkID> extra(d.Links.begin() + long(byOut), d.Links.end());
    d.Links.resize(byOut);
    for (TCostLinkID& l : extra) {
      // A receipt of the key consumed by an issue of the key was read with the issue.
      auto in = d.Pos.find(l.InID), out = d.Pos.find(l.OutID);
      if (in != d.Pos.end() && out != d.Pos.end()) continue;
      if (seen.insert(l.InID + l.OutID).second) d.Links.push_back(std::move(l));
    }
  }
}

int64_t TCostSession::Window(const TInvCostKeyID& k, const TLoaded& d, int64_t from, int64_t change,
                             TCostMethod method) {
  // Links with an end outside the window: an end posted in this key before
  // the window moves the window back to it.
  std::unordered_set<std::string> outside;
  for (const TCostLinkID& l : d.Links)
    for (const std::string* id : {&l.InID, &l.OutID})
      if (!d.Pos.count(*id)) outside.insert(*id);
  if (!outside.empty()) {
    std::string ids;
    for (const std::string& id : outside) ids += (ids.empty() ? "" : ",") + TSqlMerge::X(id);
    const int64_t cross = SQLiteDB->QueryRow("SELECT IFNULL(MIN(sre_Time), ?) AS T FROM " + TSqlMerge::T(diInve_VN) +
                                                 " WHERE " + KeyWhere(k, "") + " AND sre_ID IN (" + ids + ")",
                                             KeyArgs({from}, k, {}))
                                  .I("T");
    if (cross < from) return cross;
  }
  // The first issue of the window before the change, as stored and as a run
  // from an empty key values it.
  std::vector<TCostRow> rows = d.Rows;
  std::sort(rows.begin(), rows.end(), TInvCostCore::RowBefore);
  size_t first = rows.size();
  for (size_t i = 0; i < rows.size() && first == rows.size() && rows[i].Time < change; ++i)
    if (rows[i].Dir == TCostDir::Out && !Zero(rows[i].Num)) first = i;
  if (first == rows.size()) return kAll;
  rows.resize(first + 1);
  std::vector<TCostLinkID> links;
  for (const TCostLinkID& l : d.Links)
    if (l.OutID == rows[first].ID) links.push_back(l);
  if (links.empty()) return kAll;   // not covered: a shortfall may lie before
  TCostKey stored = TInvCostCore::MakeKey(method, rows, links);
  if (stored.Links.size() != links.size()) return kAll;   // it took a later receipt
  TCostKey fresh = stored;
  TInvCostCore::RecostAll(fresh);
  if (fresh.Links.size() != stored.Links.size()) return kAll;
  for (size_t i = 0; i < fresh.Links.size(); ++i) {
    const TCostLink &a = stored.Links[i], &b = fresh.Links[i];
    if (a.In != b.In || TFun::EqualFloat(a.Num, b.Num) != 0 || TFun::EqualFloat(a.Amount, b.Amount) != 0) return kAll;
  }
  return from;
}

bool TCostSession::AnyPosted(const TInvCostKeyID& k, const std::string& ids, int64_t before) {
  return SQLiteDB->QueryRow("SELECT COUNT(*) AS C FROM " + TSqlMerge::T(diInve_VN) + " WHERE " + KeyWhere(k, "") +
                                " AND sre_Time < ? AND sre_ID IN (" + ids + ")",
                            KeyArgs(k, {before}))
             .I("C") > 0;
}


bool TCostSession::FromCheckpoint(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d,
                                  int64_t& loadedFrom, double& addNum, double& addAmount) {
  // The key's latest row before the time: a checkpoint, or where the key ran
  // short (then, when that cannot carry the load, its latest checkpoint).
  auto latest = [&](bool stops) {
    TSqlArgs args = CheckpointArgs(k);
    args.emplace_back(from);
    return SQLiteDB->Query(
        "SELECT ick_Time AS T, HEX(ick_HeadID) AS H, ick_HeadTime AS HT, ick_HeadSeq AS HS, ick_HeadNum AS HN,"
        " ick_HeadAmount AS HA, ick_Num AS N, ick_Amount AS A, ick_Kept AS K FROM i_invckpt WHERE " +
            std::string(kCheckpointWhere) + " AND ick_Time < ?" + (stops ? "" : " AND ick_Kept <> " + std::to_string(kStopRow)) +
            " ORDER BY ick_Time DESC LIMIT 1",
        args);
  };
  ISuperObject r = latest(true);
  if (r.Length() > 0 && r.At(0).I("K") == kStopRow) {
    FInfo[keyText].StopSeen = true;
    if (FromStop(k, keyText, r.At(0), d, loadedFrom, addNum, addAmount)) return true;
    d = TLoaded();
    r = latest(false);
  }
  if (r.Length() == 0) return false;
  const ISuperObject c = r.At(0);
  const int64_t t = c.I("T");
  Read(k, keyText, true, t + 1, d);
  // The method of the key is that of its latest line, which must be read.
  if (d.Rows.empty()) return false;

  double issued = 0;
  for (const TCostRow& row : d.Rows)
    if (row.Dir == TCostDir::Out) issued += row.Num;
  std::vector<TCostRow> open;
  if (!c.S("H").empty() && !OpenReceipts(k, c, issued, open)) return false;
  // What the checkpoint carries goes to the caller only once the checkpoint
  // is taken: one given up leaves nothing of itself in the key.
  double carriedNum = c.D("N"), carriedAmount = c.D("A");
  for (TCostRow& row : open) {
    carriedNum -= InNumOf(row);
    carriedAmount -= row.Amount;
    d.Pos.emplace(row.ID, int32_t(d.Rows.size()));
    d.Rows.push_back(std::move(row));
  }
  if (!LinksStayInside(k, d, t)) return false;
  addNum = carriedNum;
  addAmount = carriedAmount;
  loadedFrom = t + 1;
  return true;
}

// Where the key ran short (a stop row at time t): every line up to t is as
// the run that wrote it left it, triggers drop it otherwise. When every line
// after t is an issue that no link reaches, nothing received can cover them:
// they wait too, every earlier link stays, and the key's stock is the row's.
bool TCostSession::FromStop(const TInvCostKeyID& k, const std::string& keyText, const ISuperObject& c, TLoaded& d,
                            int64_t& loadedFrom, double& addNum, double& addAmount) {
  const int64_t t = c.I("T");
  Read(k, keyText, true, t + 1, d);
  if (d.Rows.empty() || !d.Links.empty()) return false;
  for (const TCostRow& row : d.Rows)
    if (row.Dir != TCostDir::Out) return false;
  d.Waiting = true;
  d.Missing = c.D("HN");
  addNum = c.D("N");
  addAmount = c.D("A");
  loadedFrom = t + 1;
  ++FStats.FromStop;
  return true;
}

// The open receipts up to the checkpoint: the first with what is left of it,
// every later one whole. Issues take receipts in order, so those after the
// first that leaves stock beyond all the issues read cannot be reached: they
// stay in what the key carries.
bool TCostSession::OpenReceipts(const TInvCostKeyID& k, const ISuperObject& c, double issued,
                                std::vector<TCostRow>& open) {
  const int64_t t = c.I("T");
  const std::string headID = c.S("H");
  TCostRow head;
  head.ID = headID;
  head.Time = c.I("HT");
  head.Seq = c.I("HS");
  // A posting dated after the checkpoint usually issues less than the head
  // has left: then the head alone is open to it, read by its id.
  if (HeadAlone(k, c, issued, open)) return true;
  // Read in pages from the first open receipt on, until enough are held.
  bool found = false, enough = false;
  double held = 0;
  int64_t lastTime = head.Time, lastSeq = head.Seq;
  for (size_t page = kFirstPage, got = page; !enough && got == page;) {
    if (!open.empty()) page *= 4;
    got = 0;
    // the first page from the head on, the next ones after the last row read
    const std::string after = open.empty() ? "(sre_Time > ? OR (sre_Time = ? AND sre_Seq >= ?))"
                                           : "(sre_Time > ? OR (sre_Time = ? AND sre_Seq > ?))";
    const int64_t afterTime = open.empty() ? head.Time : lastTime, afterSeq = open.empty() ? head.Seq : lastSeq;
    SQLiteDB->ForEachRow("SELECT " + std::string(kRowCols) + " FROM " + TSqlMerge::T(diInve_VN) + " WHERE " +
                             KeyWhere(k, "") + " AND re_InOut = -1 AND sre_Time >= ? AND sre_Time <= ? AND " + after +
                             " ORDER BY sre_Time, sre_Seq LIMIT ?",
                         KeyArgs(k, {lastTime, t, afterTime, afterTime, afterSeq, int64_t(page)}),
                         [&](sqlite3_stmt* st) {
                           ++got;
                           if (enough) return;
                           TCostRow row = RowOf(st);
                           lastTime = row.Time;
                           lastSeq = row.Seq;
                           if (row.ID == headID) {
                             found = true;
                             row.Num = c.D("HN");
                             row.Amount = c.D("HA");
                             row.Kind = KindOf(sqlite3_column_int64(st, 4), row.Num);
                           } else if (!found) {
                             enough = true;   // the first open receipt is not where it was
                             return;
                           }
                           held += InNumOf(row);
                           enough = held > issued && TFun::EqualFloat(held, issued) != 0;
                           open.push_back(std::move(row));
                         });
  }
  return found;
}

// The head receipt, when it is a posted receipt of the key where the
// checkpoint puts it and what is left of it holds more than the issues read
// take: what the paged read below would answer, without the receipts up to
// the checkpoint that follow it.
bool TCostSession::HeadAlone(const TInvCostKeyID& k, const ISuperObject& c, double issued,
                             std::vector<TCostRow>& open) {
  const double headNum = c.D("HN");
  if (!(headNum > issued && TFun::EqualFloat(headNum, issued) != 0)) return false;
  bool found = false;
  SQLiteDB->ForEachRow("SELECT " + std::string(kRowCols) + " FROM " + TSqlMerge::T(diInve_VN) +
                           " WHERE sre_ID = ? AND " + KeyWhere(k, "") +
                           " AND re_InOut = -1 AND sre_Time = ? AND sre_Time <= ?",
                       KeyArgs({TSqlArg::Id(c.S("H"))}, k, {c.I("HT"), c.I("T")}),
                       [&](sqlite3_stmt* st) {
                         TCostRow row = RowOf(st);
                         if (found || row.Seq != c.I("HS")) return;
                         row.Num = headNum;
                         row.Amount = c.D("HA");
                         row.Kind = KindOf(sqlite3_column_int64(st, 4), row.Num);
                         open.push_back(std::move(row));
                         found = true;
                       });
  return found;
}

// A link to a line of the key up to the checkpoint that is not open means
// the checkpoint does not describe the history.
bool TCostSession::LinksStayInside(const TInvCostKeyID& k, const TLoaded& d, int64_t t) {
  std::string ids;
  std::unordered_set<std::string> seen;
  for (const TCostLinkID& l : d.Links)
    for (const std::string* id : {&l.InID, &l.OutID})
      if (!d.Pos.count(*id) && seen.insert(*id).second) ids += (ids.empty() ? "" : ",") + TSqlMerge::X(*id);
  return ids.empty() || !AnyPosted(k, ids, t + 1);
}

bool TCostSession::SaveCheckpoint(const std::string& keyText, const TCostKey& key, int64_t from,
                                  std::vector<TSqlArgs>& rows, int64_t& latest) {
  // A key carried from where it ran short has no covered history among its rows.
  if (key.Rows.empty() || !key.Sums.Valid || key.Waiting) return false;
  const std::vector<TCheckpoint> points = CheckpointsOf(key, from);
  if (points.empty()) return false;
  const TInvCostKeyID k = TInvCostKeyID::FromText(keyText);
  for (const TCheckpoint& pt : points) rows.push_back(CheckpointValues(k, key, pt));
  latest = key.Rows[size_t(points.back().Row)].Time;
  return true;
}

// The checkpoint rows of every key of the call, with the fixed columns of a
// local write, several rows to a statement.
void TCostSession::PutCheckpoints(std::vector<TSqlArgs>& rows) {
  if (rows.empty()) return;
  const TFixed fx = FixedCols();
  for (TSqlArgs& r : rows) r.insert(r.end(), fx.Values.begin(), fx.Values.end());
  SqlReplaceRows(*SQLiteDB, "INTO i_invckpt (ick_CmID, ick_DepotID, ick_Serial, ick_IMEI, ick_Time,"
                     " ick_HeadID, ick_HeadTime, ick_HeadSeq, ick_HeadNum, ick_HeadAmount, ick_Num, ick_Amount,"
                     " ick_Kept" + fx.Names + ")",
                     rows.front().size(), rows.size(), [&](sqlite3_stmt* st, int c, size_t i) {
                       for (const TSqlArg& v : rows[i]) BindSqlArg(st, c++, v);
                     });
}

TCostKey TCostSession::Load(const std::string& keyText, int64_t from, int64_t& loadedFrom) {
  const TInvCostKeyID k = TInvCostKeyID::FromText(keyText);
  TCostMethod method = TCostMethod::MovingAverage;
  if (auto h = FHint.find(keyText); h != FHint.end()) method = h->second;

  TLoaded d;
  // What a checkpoint carries beyond the open receipts read goes into the
  // key's totals, so that they stand for the whole key.
  double addNum = 0, addAmount = 0;
  TFollowed followed;
  const bool carried = ReadKey(k, keyText, from, d, loadedFrom, addNum, addAmount, followed);
  // The method of the key: that of its latest line (every line carries the
  // commodity's method at its save), else the caller's.
  if (d.LastMethod >= 0) method = MethodOf(d.LastMethod);

  std::vector<TCostLinkID> kept, stale;
  SplitLinks(d, kept, stale);
  TKeyInfo& info = FInfo[keyText];
  info.Followed = !followed.ID.empty() && loadedFrom != kAll;
  info.FollowedUnit = followed.Unit;
  // A key read whole with returns made from no issue takes its balance from
  // its stored lines, as the reports do.
  info.Whole = (loadedFrom == kAll || carried) && (info.Sourceless.empty() || info.Followed);
  info.From = loadedFrom;
  info.MissingBefore = d.Missing;
  info.AfterCheckpoint = -1;
  if (carried) {
    info.AfterCheckpoint = 0;
    for (const TCostRow& r : d.Rows) info.AfterCheckpoint += r.Time >= loadedFrom ? 1 : 0;
  }
  ReadReturns(k, d, info);

  FStats.RowsLoaded += d.Rows.size();
  if (!stale.empty()) VoidStale(keyText, PostedTimes(d, stale), stale);
  TCostKey key = TInvCostCore::MakeKey(method, std::move(d.Rows), kept);
  key.Waiting = d.Waiting;
  key.Sums.InNum += addNum;
  key.Sums.InAmount += addAmount;
  return key;
}

bool TCostSession::ReadKey(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d,
                           int64_t& loadedFrom, double& addNum, double& addAmount, TFollowed& followed) {
  loadedFrom = kAll;
  bool carried = false;
  followed = TFollowed();
  if (from != kAll && !k.Serial && !FollowedLine(k, from, followed)) from = kAll;
  if (from != kAll) {
    carried = FromCheckpoint(k, keyText, from, d, loadedFrom, addNum, addAmount);
    if (!carried) {
      d = TLoaded();
      loadedFrom = kAll;
    }
  }
  if (from != kAll && !carried) ReadWindow(k, keyText, from, d, loadedFrom);
  // The line the returns follow was read: the run may change what it
  // carries, so they are costed as one fixed point of the whole key.
  if (loadedFrom != kAll && !followed.ID.empty() && d.Pos.count(followed.ID)) {
    loadedFrom = kAll;
    carried = false;
    addNum = addAmount = 0;
  }
  if (loadedFrom == kAll) {
    d = TLoaded();
    Read(k, keyText, false, 0, d);
  } else {
    ++FStats.Windowed;
    if (carried) ++FStats.Checkpointed;
  }
  return carried;
}

// A run from late in a long history reads the history from a little before
// its time, moved back over links that reach before that, when what lies
// before is settled: then it adds nothing to the key's stock.
void TCostSession::ReadWindow(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d,
                              int64_t& loadedFrom) {
  int64_t w = kAll;
  ISuperObject r = SQLiteDB->Query("SELECT sre_Time AS T FROM " + TSqlMerge::T(diInve_VN) + " WHERE " +
                                       KeyWhere(k, "") + " AND sre_Time < ? ORDER BY sre_Time DESC LIMIT 1 OFFSET " +
                                       std::to_string(kWindowLead - 1),
                                   KeyArgs(k, {from}));
  if (r.Length() > 0) w = r.At(0).I("T");
  for (int tries = 0; w != kAll && tries < 2; ++tries) {
    d = TLoaded();
    Read(k, keyText, true, w, d);
    const int64_t next = Window(k, d, w, from, MethodOf(d.LastMethod));
    if (next == w) {
      loadedFrom = w;
      break;
    }
    w = next;
  }
}

// Returns made from the issues of the key take their cost from them. The
// returns of a commodity are found by their source (the returns' index holds
// it after the commodity): a load of a few issues, as every posting at the
// end of a key makes, looks up the returns of those issues alone, whose
// number does not grow with the history; a load of many issues (a run from
// far back) reads every return of the commodity once. Both keep the same
// returns, each source's in the order it was stored.
void TCostSession::ReadReturns(const TInvCostKeyID& k, const TLoaded& d, TKeyInfo& info) {
  std::vector<const std::string*> issues;
  for (const TCostRow& r : d.Rows)
    if (r.Dir == TCostDir::Out) issues.push_back(&r.ID);
  if (issues.empty()) return;
  const std::string select =
      "SELECT HEX(sre_ID), HEX(sre_SREID), HEX(sre_DepotID), HEX(sre_CmID), sre_IMEI, sre_CostNum, sre_Time FROM " +
      TSqlMerge::T(diSRE) + " WHERE sre_CmID = ? AND sre_TypeID IN (" + std::to_string(rectype::kSalesReturn) + "," +
      std::to_string(rectype::kSalesReturnFromDoc) + ") AND State = 1 AND sre_Auditing = 1";
  auto take = [&](sqlite3_stmt* st) {
    const std::string source = ColText(st, 1);
    auto src = d.Pos.find(source);
    if (src == d.Pos.end() || d.Rows[size_t(src->second)].Dir != TCostDir::Out) return;
    const std::string rk =
        TInvAuditDBIOBase::KeyOf(ColText(st, 2), ColText(st, 3), RecoverySqlStr(ColText(st, 4))).Text();
    info.Returns[source].push_back({ColText(st, 0), rk, sqlite3_column_double(st, 5), sqlite3_column_int64(st, 6)});
  };
  if (issues.size() > kReturnsBySourceUpTo) {
    SQLiteDB->ForEachRow(select, {TSqlArg::Id(k.CmID)}, take);
    return;
  }
  // A few statement shapes (a lot's last id repeated up to its size), each
  // prepared once for the connection.
  for (size_t from = 0; from < issues.size(); from += kSourcesPerStatement) {
    const size_t n = std::min(kSourcesPerStatement, issues.size() - from);
    size_t shape = 8;
    while (shape < n) shape *= 4;
    std::string sql = select + " AND sre_SREID IN (?";
    TSqlArgs args{TSqlArg::Id(k.CmID)};
    args.reserve(shape + 1);
    for (size_t i = 0; i < shape; ++i) {
      if (i) sql += ",?";
      args.push_back(TSqlArg::Id(*issues[from + std::min(i, n - 1)]));
    }
    SQLiteDB->ForEachRow(sql + ")", args, take);
  }
}

// The earliest posted return of the key made from no issue: NULL, '' and
// X'' stand for no source (as LENGTH(IFNULL(sre_SREID, '')) = 0 tells them),
// each looked up in the returns' index rather than read among the returns.
std::optional<int64_t> TCostSession::EarliestSourceless(const TInvCostKeyID& k) {
  std::optional<int64_t> first;
  const std::string part = "SELECT MIN(sre_Time) AS T FROM " + TSqlMerge::T(diSRE) +
                           " INDEXED BY ix_m_stockrecorde_returns WHERE " + KeyWhere(k, "") + " AND sre_TypeID IN (" +
                           std::to_string(rectype::kSalesReturn) + "," + std::to_string(rectype::kSalesReturnFromDoc) +
                           ") AND State = 1 AND sre_Auditing = 1";
  SQLiteDB->ForEachRow(part + " AND sre_SREID IS NULL UNION ALL " + part + " AND sre_SREID IN ('', X'')",
                       Twice(KeyArgs(k)),
                       [&](sqlite3_stmt* st) {
                         if (sqlite3_column_type(st, 0) == SQLITE_NULL) return;
                         const int64_t t = sqlite3_column_int64(st, 0);
                         if (!first || t < *first) first = t;
                       });
  return first;
}

// A return made from no issue follows the earliest linked line of its key
// before it (TInvCostCore::SourcelessCosts). When that line is the key's
// earliest linked line and lies before every such return, they all follow
// it; when it also lies before the posting, and a load from the posting on
// leaves it out (the load is settled: no link of a line read reaches a line
// before the lines read), the run cannot change its links, nor make an
// earlier line linked: its unit, worked out from its links in the order the
// key holds them, is what the whole key's fixed point gives the returns.
bool TCostSession::FollowedLine(const TInvCostKeyID& k, int64_t from, TFollowed& f) {
  f = TFollowed();
  const std::optional<int64_t> first = EarliestSourceless(k);
  if (!first) return true;
  // The earliest lines of the key in its order, and whether a valid link
  // reaches each; a few are enough (an unlinked line before the first linked
  // one is rare: a receipt of no quantity, an issue of none).
  constexpr int kLook = 4;
  const std::string acce = TSqlMerge::T(diInvacce);
  bool found = false;
  bool dirIn = false;
  SQLiteDB->ForEachRow(
      "SELECT HEX(e.sre_ID), e.sre_Time, e.re_InOut, EXISTS (SELECT 1 FROM " + acce +
          " WHERE ive_InID = e.sre_ID AND State = 1) OR EXISTS (SELECT 1 FROM " + acce +
          " WHERE ive_OutID = e.sre_ID AND State = 1) FROM " + TSqlMerge::T(diInve_VN) + " AS e WHERE " +
          KeyWhere(k, "e.") + " ORDER BY e.sre_Time, e.sre_Seq, e.sre_ID LIMIT " + std::to_string(kLook),
      KeyArgs(k), [&](sqlite3_stmt* st) {
        if (found || sqlite3_column_int64(st, 3) == 0) return;
        found = true;
        f.ID = ColText(st, 0);
        f.Time = sqlite3_column_int64(st, 1);
        dirIn = sqlite3_column_int64(st, 2) == -1;
      });
  if (!found || f.Time >= *first || f.Time >= from) {
    f = TFollowed();
    return false;
  }
  // Its links, each to a posted line of the key on the other side (else the
  // run would void it, and whether the line stays linked is the run's to
  // say), summed in the key's order of the lines at their other end.
  struct TEnd {
    int64_t Time, Seq;
    std::string ID;
    double Num, Amount;
  };
  std::vector<TEnd> ends;
  bool stale = false;
  // Each side looked up by its own index (the links first: CROSS JOIN keeps
  // the order, the key holds many more lines); a link whose other end is not a
  // posted line of the key is not found by the join, so the links are also
  // counted.
  const std::string vn = TSqlMerge::T(diInve_VN);
  auto side = [&](bool in) {
    const std::string own = in ? "ive_InID" : "ive_OutID", far = in ? "ive_OutID" : "ive_InID";
    return std::string("SELECT ") + (in ? "1" : "0") + ", a.ive_Num, a.ive_Amount, o.sre_Time, o.sre_Seq, HEX(o.sre_ID)," +
           " o.re_InOut FROM " + acce + " AS a CROSS JOIN " + vn + " AS o ON o.sre_ID = a." + far + " AND " +
           KeyWhere(k, "o.") + " WHERE a." + own + " = ? AND a.State = 1";
  };
  SQLiteDB->ForEachRow(side(true) + " UNION ALL " + side(false), Twice(KeyArgs(k, {TSqlArg::Id(f.ID)})),
                       [&](sqlite3_stmt* st) {
                         const bool asIn = sqlite3_column_int64(st, 0) != 0,
                                    otherIn = sqlite3_column_int64(st, 6) == -1;
                         if (asIn != dirIn || otherIn == dirIn) stale = true;
                         ends.push_back({sqlite3_column_int64(st, 3), sqlite3_column_int64(st, 4), ColText(st, 5),
                                         sqlite3_column_double(st, 1), sqlite3_column_double(st, 2)});
                       });
  const int64_t links =
      SQLiteDB->QueryRow("SELECT (SELECT COUNT(*) FROM " + acce + " WHERE ive_InID = ?1 AND State = 1) + (SELECT COUNT(*) FROM " +
                             acce + " WHERE ive_OutID = ?1 AND State = 1) AS C",
                         {TSqlArg::Id(f.ID)})
          .I("C");
  if (links != int64_t(ends.size())) stale = true;
  if (stale || ends.empty()) {
    f = TFollowed();
    return false;
  }
  std::sort(ends.begin(), ends.end(), [](const TEnd& a, const TEnd& b) {
    return std::tie(a.Time, a.Seq, a.ID) < std::tie(b.Time, b.Seq, b.ID);
  });
  double num = 0, amount = 0;
  for (const TEnd& e : ends) {
    num += e.Num;
    amount += e.Amount;
  }
  f.Unit = TFun::Divided(amount, num, 10);
  return true;
}

// The links read whose receipt and issue were both read as such (kept), and
// the others (stale).
void TCostSession::SplitLinks(TLoaded& d, std::vector<TCostLinkID>& kept, std::vector<TCostLinkID>& stale) {
  kept.reserve(d.Links.size());
  for (TCostLinkID& l : d.Links) {
    auto in = d.Pos.find(l.InID), out = d.Pos.find(l.OutID);
    if (in != d.Pos.end() && out != d.Pos.end() && d.Rows[size_t(in->second)].Dir == TCostDir::In &&
        d.Rows[size_t(out->second)].Dir == TCostDir::Out)
      kept.push_back(std::move(l));
    else
      stale.push_back(std::move(l));
  }
}

// The times of the ends of stale links that were read among the key's lines.
std::unordered_map<std::string, int64_t> TCostSession::PostedTimes(const TLoaded& d,
                                                                   const std::vector<TCostLinkID>& stale) {
  std::unordered_map<std::string, int64_t> postedHere;
  for (const TCostLinkID& l : stale)
    for (const std::string* id : {&l.InID, &l.OutID})
      if (auto p = d.Pos.find(*id); p != d.Pos.end()) postedHere[*id] = d.Rows[size_t(p->second)].Time;
  return postedHere;
}

// Links whose lines are no longer both posted lines of the key (a line was
// un-audited, voided, deleted or moved to another commodity or depot) stop
// counting: they are voided, and the keys whose posted lines they touched are
// costed again from those lines.
void TCostSession::VoidStale(const std::string& keyText, const std::unordered_map<std::string, int64_t>& postedHere,
                             const std::vector<TCostLinkID>& stale) {
  TKeyInfo& info = FInfo[keyText];
  int64_t from = std::numeric_limits<int64_t>::max();
  for (const TCostLinkID& l : stale) {
    if (!FStaleSeen.insert(l.InID + l.OutID).second) continue;
    info.Stale.push_back(l);
    for (const std::string* id : {&l.InID, &l.OutID}) {
      auto p = postedHere.find(*id);
      if (p != postedHere.end()) {
        from = std::min(from, p->second);
        continue;
      }
      ISuperObject r = SQLiteDB->Query("SELECT HEX(sre_DepotID) AS DP, HEX(sre_CmID) AS CM, sre_IMEI AS IM,"
                                       " sre_Time AS T FROM " + TSqlMerge::T(diInve_VN) + " WHERE sre_ID = ?",
                                       {TSqlArg::Id(*id)});
      if (r.Length() == 0) continue;   // not posted anywhere
      const std::string other = TInvAuditDBIOBase::KeyOf(r.At(0).S("DP"), r.At(0).S("CM"), r.At(0).S("IM")).Text();
      if (other != keyText) FList.Add(other, r.At(0).I("T"));
    }
  }
  if (from != std::numeric_limits<int64_t>::max()) FList.Add(keyText, from);
}

const std::pair<std::string, int64_t>& TCostSession::LineKey(const std::string& id) {
  auto it = FLineKey.find(id);
  if (it != FLineKey.end()) return it->second;
  ISuperObject r = SQLiteDB->Query("SELECT HEX(sre_DepotID) AS DP, HEX(sre_CmID) AS CM, sre_IMEI AS IM,"
                                   " sre_Time AS T FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID = ?",
                                   {TSqlArg::Id(id)});
  std::pair<std::string, int64_t> key;
  if (r.Length() > 0 && !r.At(0).S("DP").empty() && !r.At(0).S("CM").empty())
    key = {TInvAuditDBIOBase::KeyOf(r.At(0).S("DP"), r.At(0).S("CM"), r.At(0).S("IM")).Text(), r.At(0).I("T")};
  return FLineKey[id] = key;
}

std::pair<double, double> TCostSession::IssueOf(const std::string& id, const std::string& key) {
  if (TCostKey* k = FList.Find(key)) {
    const int32_t pos = FList.RowOf(key, id);
    if (pos >= 0) {
      if (k->Rows[size_t(pos)].Dir != TCostDir::Out) return {0, 0};
      const TCostIssue is = TInvCostCore::IssueOf(*k, pos);
      return {is.Num, is.Cost};
    }
  }
  // Not held, or before the part of its key that is held: as stored, while
  // it is posted. An assembly's parts are asked for once for each part whose
  // key runs; the parts not held yet are read once.
  auto stored = FStoredIssues.find(id);
  if (stored != FStoredIssues.end()) return stored->second;
  ISuperObject r = SQLiteDB->Query("SELECT IFNULL(SUM(ive_Num), 0) AS N, IFNULL(SUM(ive_Amount), 0) AS A FROM " +
                                       TSqlMerge::T(diInvacce) + " WHERE ive_OutID = ?1 AND State = 1 AND EXISTS"
                                       " (SELECT 1 FROM " + TSqlMerge::T(diInve_VN) + " WHERE sre_ID = ?1)",
                                   {TSqlArg::Id(id)});
  return FStoredIssues[id] = {r.At(0).D("N"), r.At(0).D("A")};
}

const std::vector<TCostSession::TDocLine>& TCostSession::DocLines(const std::string& docID) {
  auto it = FDocs.find(docID);
  if (it != FDocs.end()) return it->second;
  std::vector<TDocLine>& v = FDocs[docID];
  ISuperObject rs = SQLiteDB->Query(
      "SELECT HEX(sre_ID) AS ID, sre_TypeID AS Y, sre_Amount AS J, HEX(sre_DepotID) AS DP, HEX(sre_CmID) AS CM,"
      " sre_IMEI AS IM, sre_Time AS T, " + TInvAuditDBIOBase::SerialSql("sre_CmID") + " AS SN FROM " +
          TSqlMerge::T(diInve_VN) + " WHERE sre_SRID = ? ORDER BY sre_Time, sre_Seq",
      {TSqlArg::Id(docID)});
  for (const ISuperObject& r : rs) {
    TDocLine d;
    d.ID = r.S("ID");
    d.Type = r.I("Y");
    d.Amount = r.D("J");
    d.Time = r.I("T");
    d.Key = TInvAuditDBIOBase::KeyOf(r.S("DP"), r.S("CM"), r.S("IM"), static_cast<int>(r.I("SN"))).Text();
    FLineKey.emplace(d.ID, std::make_pair(d.Key, d.Time));
    v.push_back(std::move(d));
  }
  return v;
}

void TCostSession::Derive(TInvCostWorklist& w, const std::string& keyText, const TCostRun& run,
                          std::vector<TCostDerived>& out) {
  const TKeyInfo& info = FInfo[keyText];
  const TCostKey* key = w.Find(keyText);
  if (!info.Sourceless.empty()) SourcelessReturns(keyText, *key, info, out);
  if (info.Lines.empty() && info.Returns.empty()) return;
  std::unordered_set<std::string> docsDone;
  auto doc = [&](const std::string& docID, int64_t toType) {
    if (!docID.empty() && docsDone.insert(docID + "/" + std::to_string(toType)).second) DocCosts(docID, toType, out);
  };
  // Receipts fed by the issues of the run.
  for (const TCostIssue& is : run.Issues) {
    const std::string& id = key->Rows[is.Row].ID;
    if (auto r = info.Returns.find(id); r != info.Returns.end()) {
      const double unit = TFun::Divided(is.Cost, is.Num, 10);
      for (const TReturnRef& ret : r->second) out.push_back({ret.Key, ret.ID, ret.Num * unit, ret.Time});
    }
    auto li = info.Lines.find(id);
    if (li == info.Lines.end()) continue;
    const TLineInfo& line = li->second;
    if (line.Type == rectype::kTransferAtCost && !line.SREID.empty()) {
      const auto& [target, time] = LineKey(line.SREID);
      if (!target.empty()) out.push_back({target, line.SREID, is.Cost, time});
    } else if (line.Type == kAsmPart) {
      doc(line.SRID, kAsmProduct);
    } else if (line.Type == kDisProduct) {
      doc(line.SRID, kDisPart);
    }
  }
  // Derived receipts of the key from the start of the run on take their cost
  // from their issues as they now stand (the receipt may be newer than them).
  for (size_t p = size_t(run.StartPos); p < key->Rows.size(); ++p) {
    const TCostRow& r = key->Rows[p];
    if (r.Kind != TCostKind::Derived) continue;
    auto li = info.Lines.find(r.ID);
    if (li == info.Lines.end()) continue;
    const TLineInfo& line = li->second;
    if (line.Type == kAsmProduct) {
      doc(line.SRID, kAsmProduct);
    } else if (line.Type == kDisPart) {
      doc(line.SRID, kDisPart);
    } else if (!line.SREID.empty()) {
      const std::string source = LineKey(line.SREID).first;
      if (source.empty()) continue;
      const auto [num, cost] = IssueOf(line.SREID, source);
      if (line.Type == rectype::kTransferInAtCost)
        out.push_back({keyText, r.ID, cost, r.Time});
      else
        out.push_back({keyText, r.ID, r.Num * TFun::Divided(cost, num, 10), r.Time});
    }
  }
}

void TCostSession::SourcelessReturns(const std::string& keyText, const TCostKey& key, const TKeyInfo& info,
                                     std::vector<TCostDerived>& out) {
  std::vector<int32_t> rows;
  for (const std::string& id : info.Sourceless) {
    const int32_t p = FList.RowOf(keyText, id);
    if (p >= 0 && key.Rows[size_t(p)].Dir == TCostDir::In && key.Rows[size_t(p)].Kind == TCostKind::Derived)
      rows.push_back(p);
  }
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  std::vector<double> costs;
  if (info.Followed) {
    for (const int32_t p : rows) costs.push_back(key.Rows[size_t(p)].Num * info.FollowedUnit);
  } else {
    costs = TInvCostCore::SourcelessCosts(key, rows);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const TCostRow& r = key.Rows[size_t(rows[i])];
    out.push_back({keyText, r.ID, costs[i], r.Time});
  }
}

double TCostSession::DocFee(const std::string& docID) {
  auto it = FFees.find(docID);
  if (it != FFees.end()) return it->second;
  ISuperObject r = SQLiteDB->Query("SELECT IFNULL(SUM(E.fne_Money), 0) AS M FROM " + TSqlMerge::T(diFn) +
                                       " AS F INNER JOIN " + TSqlMerge::T(diFnE) +
                                       " AS E ON E.fne_FNID = F.fn_ID WHERE F.fn_SRID = ? AND F.fn_TypeID = " +
                                       std::to_string(rectype::kAsmExpense) + " AND F.State = 1 AND E.State = 1",
                                   {TSqlArg::Id(docID)});
  return FFees[docID] = r.Length() > 0 ? r.At(0).D("M") : 0;
}

void TCostSession::DocCosts(const std::string& docID, int64_t toType, std::vector<TCostDerived>& out) {
  // Assembly: the products take the cost of the parts issued; disassembly:
  // the parts take the cost of the product issued. The processing fee paid
  // with the document is part of what it makes: it is added to that cost
  // (and so leaves the books as cost of goods when what was made is sold,
  // never as an expense of its own). Several receipts share the cost by
  // their line amounts, or evenly when those are all 0.
  const int64_t fromType = toType == kAsmProduct ? kAsmPart : kDisProduct;
  const std::vector<TDocLine>& lines = DocLines(docID);
  double cost = DocFee(docID), weights = 0;
  int count = 0;
  for (const TDocLine& d : lines) {
    if (d.Type == fromType) cost += IssueOf(d.ID, d.Key).second;
    if (d.Type == toType) {
      weights += d.Amount;
      ++count;
    }
  }
  if (count == 0) {
    if (toType == kDisPart) SQLiteDB->ErrLog(docID + "单，没找到拆卸的零件", "成本核算");
    return;
  }
  for (const TDocLine& d : lines) {
    if (d.Type != toType) continue;
    const double share = weights > 0 ? cost * TFun::Divided(d.Amount, weights, 10) : cost / count;
    out.push_back({d.Key, d.ID, share, d.Time});
  }
}

void TCostSession::Store() {
  std::vector<std::pair<TCostLinkID, int>> put;
  for (auto& [keyText, info] : FInfo)
    for (const TCostLinkID& l : info.Stale) put.push_back({l, 0});
  FStats.LinksVoided = put.size();
  NoteReached();
  StoreOutcomes(put);
  FProg.Replan(FLinkRowsPlanned, int64_t(put.size()));
  FLinkRowsPlanned = 0;
  PutLinks(put, FProg);
  MarkLinkMonths(put, FMonthMarked);
  std::vector<TSqlArgs> checkpoints;
  for (const auto& [keyText, o] : FList.Outcomes()) {
    auto info = FInfo.find(keyText);
    const int64_t changed = FirstChanged(o);
    // The checkpoint the key was read from stays when the change is after it
    // and few lines follow it.
    const bool serves = info != FInfo.end() && info->second.AfterCheckpoint >= 0 &&
                        info->second.AfterCheckpoint < kCheckpointAfter && changed >= info->second.From;
    int64_t latest = kNone;
    if (info != FInfo.end() && !serves) SaveCheckpoint(keyText, o.Key, info->second.From, checkpoints, latest);
    DropCheckpoints(keyText, changed, latest);
    // Where the key runs short now, in place of where it ran short before.
    const bool stops = info != FInfo.end() && o.Stopped && info->second.Whole && !o.Key.Rows.empty() &&
                       !TInvCostKeyID::FromText(keyText).Serial;
    if (stops || (info != FInfo.end() && info->second.StopSeen)) DropStop(keyText);
    if (stops) checkpoints.push_back(StopValues(keyText, o, info->second.MissingBefore));
  }
  PutCheckpoints(checkpoints);
}

// A key whose stock ran short keeps one row of where it stopped: the time
// of its last line, the quantity issued and not covered up to it (in
// ick_HeadNum; there is no head) and its stock after it. A posting that only
// adds issues after that time is carried from it (FromStop).
TSqlArgs TCostSession::StopValues(const std::string& keyText, const TInvCostWorklist::TOutcome& o, double missingBefore) {
  TSqlArgs args = CheckpointArgs(TInvCostKeyID::FromText(keyText));
  args.emplace_back(o.Key.Rows.back().Time);
  args.emplace_back(nullptr);
  args.emplace_back(int64_t(0));
  args.emplace_back(int64_t(0));
  for (double v : {o.Missing + missingBefore, 0.0, o.RemainNum, o.RemainAmount}) args.emplace_back(v);
  args.emplace_back(kStopRow);
  return args;
}

void TCostSession::DropStop(const std::string& keyText) {
  TSqlArgs args = CheckpointArgs(TInvCostKeyID::FromText(keyText));
  args.emplace_back(kStopRow);
  SQLiteDB->Exec("DELETE FROM i_invckpt WHERE " + std::string(kCheckpointWhere) + " AND ick_Kept = ?", args);
}

void TCostSession::NoteReached() {
  std::set<std::string> reached;
  for (const auto& [keyText, info] : FInfo) reached.insert(keyText);
  for (const auto& [keyText, o] : FList.Outcomes()) reached.insert(keyText);
  for (const std::string& k : reached) FStats.Reached.push_back(TInvCostKeyID::FromText(k));
  // A key read whole knows its stock after its last run; the balance row of a
  // depot and commodity is that of its one key (serial keys are parts of it).
  for (const auto& [keyText, o] : FList.Outcomes()) {
    const TInvCostKeyID k = TInvCostKeyID::FromText(keyText);
    auto info = FInfo.find(keyText);
    if (k.Serial || info == FInfo.end() || !info->second.Whole) continue;
    FStats.Balances.push_back({k.CmID, k.DepotID, o.RemainNum, o.RemainAmount, o.Missing + info->second.MissingBefore});
  }
}

void TCostSession::StoreOutcomes(std::vector<std::pair<TCostLinkID, int>>& put) {
  for (const auto& [keyText, o] : FList.Outcomes()) {
    ++FStats.Keys;
    FStats.Runs += o.Runs;
    for (const TCostLink& l : o.Voided) put.push_back({TInvCostCore::ToID(o.Key, l), 0});
    FStats.LinksVoided += o.Voided.size();
    for (const TCostLink& l : o.Written) put.push_back({TInvCostCore::ToID(o.Key, l), 1});
    FStats.LinksWritten += o.Written.size();
    for (int32_t p : o.CostChanged) {
      const TCostRow& r = o.Key.Rows[size_t(p)];
      ISuperObject row = ISuperObject::Object();
      row.SetD(col::sre_CostAmount, r.Amount);
      row.SetD(col::sre_CostPrice, TFun::Divided(r.Amount, r.Num, 10));
      SQLiteDB->UpdateWhere(diSRE, "sre_ID = ?", {TSqlArg::Id(r.ID)}, row);
      ++FStats.CostsSet;
    }
  }
}

int64_t TCostSession::FirstChanged(const TInvCostWorklist::TOutcome& o) {
  int64_t first = std::numeric_limits<int64_t>::max();
  for (const auto* links : {&o.Written, &o.Voided})
    for (const TCostLink& l : *links) first = std::min(first, o.Key.Rows[size_t(l.Out)].Time);
  return first;
}

// The checkpoints from the earliest issue whose links changed on no longer
// hold; the runs' own are written afresh. A key's checkpoint that is not kept
// is its latest one: each new one replaces it, and those after a new latest
// one go with it, so that none is left after it. The rows dropped are then
// those from a time on, one range of the primary key: never a read of every
// checkpoint of the key, whose kept ones grow with its history.
void TCostSession::DropCheckpoints(const std::string& keyText, int64_t first, int64_t latest) {
  const bool changed = first != std::numeric_limits<int64_t>::max(), fresh = latest != kNone;
  if (!changed && !fresh) return;
  TSqlArgs args = CheckpointArgs(TInvCostKeyID::FromText(keyText));
  args.emplace_back(fresh && latest < first ? latest + 1 : first);
  static const std::string key = "ick_CmID = ?1 AND ick_DepotID = ?2 AND ick_Serial = ?3 AND ick_IMEI = ?4";
  // with a new latest one, from the former latest one on when it is not kept
  const std::string from = !fresh ? "?5"
                                  : "(SELECT CASE WHEN ick_Kept = 0 AND ick_Time < ?5 THEN ick_Time ELSE ?5 END"
                                    " FROM i_invckpt WHERE " + key + " AND ick_Kept <> " + std::to_string(kStopRow) +
                                    " ORDER BY ick_Time DESC LIMIT 1)";
  SQLiteDB->Exec("DELETE FROM i_invckpt WHERE " + key + " AND ick_Time >= " + from, args);
}
