// Costing core: values the issues of one costing key (depot, commodity, and
// the serial number for serial-tracked goods) by first-in first-out or the
// moving weighted average, and links every issue to the receipts it consumed.
//
// The core holds no database or JSON code: the caller loads the posted lines
// of a key and the key's valid links, builds the key with
// `TInvCostCore::MakeKey`, runs `TInvCostCore::Recost` from the time of the
// change (the earlier of a line's old and new time), and stores the links the
// run voided and made. A change of a receipt's cost that follows from an
// issue (transfer-in, assembled product, disassembled part, return) is passed
// on by `TInvCostWorklist`, which re-costs keys until no derived cost changes.
//
// How a pass values issues:
//  - Issues are covered in row order. An issue takes receipts in row order,
//    later ones too when the earlier are used up; used-up receipts give
//    nothing. An issue the remaining stock cannot cover takes nothing and
//    the later issues of the key wait (they stay uncovered: the shortfall).
//  - First-in first-out: each receipt gives its own remaining value; a part
//    of a receipt is valued at its unit price (10 decimals) and the part that
//    uses it up takes what value is left. A receipt without quantity passes
//    its value to the issue that reaches it with a (0, value) link.
//  - Moving average: receipts before the issue form a pool of quantity and
//    value (later receipts join when the issue needs them); the issue costs
//    quantity × (value ÷ quantity), and the issue that empties the pool takes
//    all of its value. The quantity is linked to the receipts in order and
//    the cost is shared among those links by quantity.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// sre_CostAccID: 2 first-in first-out, every other value the moving average.
enum class TCostMethod : int8_t { MovingAverage = 0, FIFO = 2 };

// re_InOut of the line's record type: -1 receives stock, 1 issues stock.
enum class TCostDir : int8_t { In = -1, Out = 1 };

// What an in-line is. A value-only receipt carries an amount and no quantity
// (its Num is taken as 0). A derived receipt takes its cost from the issues it
// follows; the core values it with the Amount it is given, like any receipt.
enum class TCostKind : int8_t { Ordinary = 0, ValueOnly = 1, Derived = 2 };

// One posted stock line of a key: a row of the costing view diInve_VN with
// Dir from re_InOut, Num = sre_CostNum and, for in-lines, Amount =
// sre_CostAmount. In-lines whose cost follows issues (199 transfer-in,
// 152 assembled product, 153 disassembled part, 222/223 returns) are Derived.
struct TCostRow {
  std::string ID;       // sre_ID
  int64_t Time = 0;     // sre_Time: the costing time
  int64_t Seq = 0;      // save sequence among lines with the same time
  TCostDir Dir = TCostDir::In;
  TCostKind Kind = TCostKind::Ordinary;
  double Num = 0;       // sre_CostNum: quantity in base units
  double Amount = 0;    // sre_CostAmount of an in-line: the value received
};

// A valid link: quantity and amount carried from in-row In to out-row Out
// (positions in TCostKey::Rows).
struct TCostLink {
  int32_t In = 0;
  int32_t Out = 0;
  double Num = 0;
  double Amount = 0;
};

// The same link by line ids, as it is stored.
struct TCostLinkID {
  std::string InID;
  std::string OutID;
  double Num = 0;
  double Amount = 0;
};

// Totals of a key kept beside its rows and links, so that a run from late in
// the history does not add up the lines before it.
struct TCostSums {
  bool Valid = false;    // false: worked out again by the next run
  double InNum = 0;      // quantity of all in-rows
  double InAmount = 0;   // amount of all in-rows
  double LinkNum = 0;    // quantity of all links
  double LinkAmount = 0; // amount of all links
};

// All posted lines of one key with its valid links.
//  - Rows are ordered by (Time, Seq, ID) (`TInvCostCore::MakeKey` sorts).
//  - Links are ordered by Out position, then In position: the order in which
//    a pass makes them.
//  - Whoever changes Rows or Links other than through a run sets
//    Sums.Valid = false (or keeps the sums right, as `SetAmount` does).
struct TCostKey {
  TCostMethod Method = TCostMethod::MovingAverage;
  std::vector<TCostRow> Rows;
  std::vector<TCostLink> Links;
  TCostSums Sums;
  // The key's history before its rows stops at an issue stock could not
  // cover (a key loaded from where it ran short): every issue of the rows
  // waits, as the issues after a shortfall do.
  bool Waiting = false;
};

// The costed figures of one issue.
struct TCostIssue {
  int32_t Row = 0;     // position of the out-row
  double Num = 0;      // quantity covered by its links (0 or the line's quantity)
  double Cost = 0;     // its cost: the sum of the amounts of its links
};

// What one run did.
struct TCostRun {
  int32_t StartPos = 0;             // first row the run covered again; rows before it kept their links
  size_t FirstNewLink = 0;          // Links[FirstNewLink..] of the key were made by the run
  std::vector<TCostLink> Voided;    // the links the run dropped (valid before the run)
  std::vector<TCostIssue> Issues;   // every out-row from StartPos on, in order
  int32_t StopRow = -1;             // first out-row the stock could not cover (-1: none)
  double RemainNum = 0;             // the key's quantity in stock: in-quantities minus links
  double RemainAmount = 0;          // the key's value in stock: in-amounts minus links
  double Missing = 0;               // quantity issued and not covered
};

class TInvCostCore {
public:
  // Row order: time, then save sequence, then line id.
  static bool RowBefore(const TCostRow& a, const TCostRow& b);

  // Builds a key from rows in any order and stored links by ids: sorts the
  // rows, maps the links to positions and orders them; links whose lines are
  // not among the rows (no longer posted) are left out.
  static TCostKey MakeKey(TCostMethod method, std::vector<TCostRow> rows,
                          const std::vector<TCostLinkID>& links);

  // Re-costs the key from fromTime: the rows before it keep their links, and
  // every issue from it on is covered again. The start moves back over the
  // issues before fromTime that are not fully covered by receipts before
  // fromTime (an issue that took a later receipt, or one that stock could not
  // cover), so the result equals a run over the whole key.
  // Key.Links is updated in place; the answer tells what changed.
  static TCostRun Recost(TCostKey& key, int64_t fromTime);

  // A run over the whole key, ignoring the stored links.
  static TCostRun RecostAll(TCostKey& key);

  // The links of out-row `row`: [first, second) in key.Links.
  static std::pair<size_t, size_t> LinksOf(const TCostKey& key, int32_t row);
  // Cost (sum of link amounts) and covered quantity of out-row `row`.
  static TCostIssue IssueOf(const TCostKey& key, int32_t row);

  // Sets the amount of an in-row, keeping the key's totals.
  static void SetAmount(TCostKey& key, int32_t row, double amount);
  // Works the key's totals out from its rows and links.
  static void Resum(TCostKey& key);

  // The costs of returns made from no issue (in-rows `returns` of the key,
  // in row order), each its quantity × the unit cost of the line it follows:
  // the earliest row of the key before it (by time) that valid links carry,
  // else the latest such row after it; 0 when there is none. The unit cost
  // of a row is the amount of its links over their quantity.
  //
  // That line's links may carry the returns' own costs (an issue that took
  // from a return, or one priced by an average the return is part of), so
  // the costs are worked out as one fixed point: the links' quantities do
  // not depend on costs, and with them fixed the returns' units u satisfy
  // u = A·u + b. The key is re-costed with u = 0 and with each unit vector
  // (on copies), and (I − A)·u = b is solved. A return the equations leave
  // free or all but free (the line it follows takes its cost only from the
  // returns themselves: u = u) takes nothing, as one that follows no line:
  // the cost its save gave it is overwritten by the first run that costs it,
  // so keeping what it holds would make its cost depend on the order the
  // documents were posted in.
  static std::vector<double> SourcelessCosts(const TCostKey& key, const std::vector<int32_t>& returns);

  // Links by line ids (for storing).
  static TCostLinkID ToID(const TCostKey& key, const TCostLink& link);
};

// A derived receipt's new cost, as the caller works it out from issues.
struct TCostDerived {
  std::string Key;      // costing key of the receipt
  std::string LineID;   // its sre_ID
  double Amount = 0;    // the cost it takes
  // Its time, when the caller knows it: a key held from a later time is
  // loaded again from here (see TInvCostWorklist::TLoadFrom).
  int64_t Time = std::numeric_limits<int64_t>::min();
};

// Raised when derived costs keep changing round a cycle of keys.
class TCostCycleError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Re-costs keys until the derived costs stop changing.
//
// A key is any text the caller chooses for (depot, commodity), with the
// serial number added for serial-tracked commodities.
//
//   TInvCostWorklist w(load, derive);
//   w.Add(key, fromTime);  ... ;  w.Run();
//   for (auto& [key, o] : w.Outcomes()) store o.
//
// load(key) returns the key's rows and valid links (`MakeKey`). After every
// run of a key, derive(worklist, key, run, out) appends the derived receipts
// fed by the issues of that run with the costs they now take (read other
// keys' issue costs with `Find`/`Get`); a cost that differs from the
// receipt's Amount is set, and its key is queued again from the receipt's
// time. A key run more than MaxRuns times raises TCostCycleError.
class TInvCostWorklist {
public:
  using TLoad = std::function<TCostKey(const std::string& key)>;
  // A loader that may leave out the start of a key's history: asked for the
  // key as a run from fromTime needs it, it answers the rows from loadedFrom
  // on (min() for the whole key) whose Sums stand for the whole key. A run
  // or a derived receipt earlier than loadedFrom has the key loaded again.
  using TLoadFrom = std::function<TCostKey(const std::string& key, int64_t fromTime, int64_t& loadedFrom)>;
  using TDerive = std::function<void(TInvCostWorklist& w, const std::string& key, const TCostRun& run,
                                     std::vector<TCostDerived>& out)>;

  struct TOutcome {
    TCostKey Key;                          // the key as it stands after the runs
    std::vector<TCostLink> Voided;         // loaded links that are no longer valid
    std::vector<TCostLink> Written;        // links that are new or carry new figures
    std::vector<int32_t> CostChanged;      // in-rows whose Amount was set by a derived cost
    int Runs = 0;
    double RemainNum = 0, RemainAmount = 0, Missing = 0;   // after the last run
    bool Stopped = false;   // after the last run an issue waits for stock (Missing counts it)
  };

  TInvCostWorklist(TLoad load, TDerive derive, int maxRuns = 64);
  TInvCostWorklist(TLoadFrom load, TDerive derive, int maxRuns = 64);

  // Queues a key from a time (the earlier time wins while it waits).
  void Add(const std::string& key, int64_t fromTime);
  void Run();

  // The key as currently held, loading it (whole) on first use.
  TCostKey& Get(const std::string& key);
  // The key when it is held, else nullptr.
  TCostKey* Find(const std::string& key);
  // Position of a line in a held key, -1 when it is not there.
  int32_t RowOf(const std::string& key, const std::string& lineID);

  // Keys that were run, with what changed; available after Run.
  const std::map<std::string, TOutcome>& Outcomes() const { return FOut; }

private:
  struct THeld {
    TCostKey Key;
    std::vector<TCostLink> Loaded;
    std::unordered_map<std::string, int32_t> Pos;
    std::map<std::string, double> CostChanged;   // line id -> amount set
    int Runs = 0;
    TCostRun Last;
    int64_t LoadedFrom = std::numeric_limits<int64_t>::min();
  };
  THeld& Hold(const std::string& key, int64_t fromTime);
  void Load(THeld& h, const std::string& key, int64_t fromTime);

  TLoadFrom FLoad;
  TDerive FDerive;
  int FMaxRuns;
  std::map<std::string, THeld> FHeld;
  std::map<std::string, int64_t> FQueued;   // key -> from time
  std::vector<std::string> FOrder;          // queue order
  std::map<std::string, TOutcome> FOut;
};
