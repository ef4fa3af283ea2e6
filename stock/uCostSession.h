// TCostSession: one costing call against the database. The worklist of the
// costing core with the loading of keys (from a checkpoint, a settled window
// or whole), the propagation of issue costs to the receipts that follow them,
// and the storing of links, costs and checkpoints around it.
// TInvAuditDBIOBase (stock/uInvAuditDBIO.h) runs one per call.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "stock/uCostProgress.h"
#include "stock/uInvAuditDBIO.h"
#include "stock/uInvCostCore.h"

class TCostSession {
public:
  explicit TCostSession(TInvCostStats& stats)
      : FStats(stats),
        FList(TInvCostWorklist::TLoadFrom([this](const std::string& k, int64_t from, int64_t& loadedFrom) {
                return Load(k, from, loadedFrom);
              }),
              [this](TInvCostWorklist& w, const std::string& k, const TCostRun& r, std::vector<TCostDerived>& out) {
                Derive(w, k, r, out);
              }) {}

  void Hint(const std::string& key, TCostMethod m) { FHint[key] = m; }
  // A line whose costing step started the call, with its key.
  void Trigger(const std::string& lineID, const std::string& key) {
    if (!TFun::StrEmpty(lineID)) FTriggers.emplace_back(lineID, key);
  }
  void Add(const std::string& key, int64_t from) { FList.Add(key, from); }
  // A line posted in the caller's own transaction, whose insert or update
  // trigger marked its key and month in the stock kept by month: the links
  // of its issue need no marking of their own.
  void MonthMarked(const std::string& lineID) { FMonthMarked.insert(lineID); }

  void Run() {
    FList.Run();
    Store();
    FProg.Finish();
  }

  // The posted lines and valid links of a key as a run from `from` needs
  // them: the lines after the latest checkpoint before `from` with the
  // receipts still open there (see FromCheckpoint), else the lines from
  // loadedFrom on when the history before is settled (see Window), else all
  // of them.
  TCostKey Load(const std::string& keyText, int64_t from, int64_t& loadedFrom);

private:
  // What the propagation needs to know of a line beyond its costing row.
  struct TLineInfo {
    int64_t Type = 0;
    std::string SREID, SRID;
  };

  // A return that takes its cost from an issue.
  struct TReturnRef {
    std::string ID, Key;
    double Num = 0;
    int64_t Time = 0;
  };

  struct TKeyInfo {
    std::unordered_map<std::string, TLineInfo> Lines;                 // lines of the propagation types
    std::unordered_map<std::string, std::vector<TReturnRef>> Returns;  // issue id -> returns made from it
    std::vector<std::string> Sourceless;  // returns of the key made from no issue (not of serial keys)
    std::vector<TCostLinkID> Stale;  // valid links whose lines are no longer both posted in the key
    bool Whole = false;              // the key's sums after the last load stand for all its posted lines
    int64_t From = std::numeric_limits<int64_t>::min();   // the last load read the lines from this time on
    int64_t AfterCheckpoint = -1;   // lines of the last load after the checkpoint it started from (-1: none)
    // The returns made from no issue read follow a line before the lines
    // read, whose unit cost they take (see FollowedLine).
    bool Followed = false;
    double FollowedUnit = 0;
    // A row of where the key ran short was found (it goes when the call
    // writes the key's new one, or none), and the quantity issued and not
    // covered up to it that the last load carried from it.
    bool StopSeen = false;
    double MissingBefore = 0;
  };

  // The line every return of a key made from no issue follows, when it lies
  // before them all: its id, time and the unit cost its links carry.
  struct TFollowed {
    std::string ID;
    int64_t Time = 0;
    double Unit = 0;
  };

  // A posted line of a document, for assembly and disassembly shares.
  struct TDocLine {
    std::string ID, Key;
    int64_t Type = 0;
    double Amount = 0;
    int64_t Time = 0;
  };

  struct TLoaded {
    std::vector<TCostRow> Rows;
    std::unordered_map<std::string, int32_t> Pos;   // line id -> index in Rows
    std::vector<TCostLinkID> Links;
    int64_t LastMethod = -1;
    bool Waiting = false;   // carried from where the key ran short (FromStop)
    double Missing = 0;     // issued and not covered up to there
  };

  TInvCostStats& FStats;
  TInvCostWorklist FList;
  // How far a long call is (lines read, link rows written), for the hook;
  // FLinkRowsPlanned: the link rows expected of the lines read so far.
  TCostProgress FProg;
  int64_t FLinkRowsPlanned = 0;
  std::map<std::string, TCostMethod> FHint;
  std::vector<std::pair<std::string, std::string>> FTriggers;
  std::unordered_set<std::string> FMonthMarked;
  std::map<std::string, TKeyInfo> FInfo;
  std::unordered_set<std::string> FStaleSeen;
  std::unordered_map<std::string, std::pair<std::string, int64_t>> FLineKey;   // line id -> its key and time
  std::unordered_map<std::string, std::vector<TDocLine>> FDocs;    // document id -> its posted lines
  std::unordered_map<std::string, double> FFees;                   // document id -> its processing fee
  // issue id -> its covered quantity and cost as stored: the stored links do
  // not change before the call stores its own, at its end
  std::unordered_map<std::string, std::pair<double, double>> FStoredIssues;

  // The lines after the latest checkpoint of the key before `from`, with the
  // receipts still open at the checkpoint (the first one with what is left of
  // it); false when there is none or it does not hold. addNum / addAmount:
  // what the key carries from the checkpoint beyond the open receipts read.
  bool FromCheckpoint(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d,
                      int64_t& loadedFrom, double& addNum, double& addAmount);
  // The lines after where the key ran short (stop row c): when all are
  // issues no link reaches, they wait as well and the key carries the row's
  // stock; false otherwise.
  bool FromStop(const TInvCostKeyID& k, const std::string& keyText, const ISuperObject& c, TLoaded& d,
                int64_t& loadedFrom, double& addNum, double& addAmount);
  // The row of where a key runs short after a run (up to its fixed columns),
  // and the drop of the key's former one.
  static TSqlArgs StopValues(const std::string& keyText, const TInvCostWorklist::TOutcome& o, double missingBefore);
  static void DropStop(const std::string& keyText);
  // The receipts open at a checkpoint (row c of i_invckpt, with a head
  // receipt): from the head on, in pages, until they hold more than issued;
  // false when the head is not where the checkpoint says.
  bool OpenReceipts(const TInvCostKeyID& k, const ISuperObject& c, double issued, std::vector<TCostRow>& open);
  // The head alone, when what is left of it holds more than `issued` (see
  // OpenReceipts); false when it does not or is not where the checkpoint says.
  bool HeadAlone(const TInvCostKeyID& k, const ISuperObject& c, double issued, std::vector<TCostRow>& open);
  // Whether every link read stays inside what was read or leads out of the
  // key (no posted line of the key up to the checkpoint time t is reached).
  bool LinksStayInside(const TInvCostKeyID& k, const TLoaded& d, int64_t t);
  // Writes the checkpoints of a key as its last run left it: the latest one,
  // at the end of the latest time before the key's last one up to which every
  // issue is covered by receipts no later than it, and along a long run kept
  // ones every kCheckpointSpan rows. Rows before `from` (open receipts carried
  // from a checkpoint) stand for the key as it was at that checkpoint: no new
  // one is made among them. The rows go to `rows` (up to their fixed
  // columns), for PutCheckpoints; true when there are any, and then `latest`
  // is the time of the last of them, the key's new latest one (the former is
  // to be dropped: DropCheckpoints).
  bool SaveCheckpoint(const std::string& keyText, const TCostKey& key, int64_t from, std::vector<TSqlArgs>& rows,
                      int64_t& latest);
  // Writes the checkpoint rows of every key of the call.
  static void PutCheckpoints(std::vector<TSqlArgs>& rows);
  // Posted lines of the key among ids (quoted blobs, comma separated) whose
  // time is before `before`.
  bool AnyPosted(const TInvCostKeyID& k, const std::string& ids, int64_t before);

  // What Load reads: from a checkpoint, else from a settled window, else
  // all; true when a checkpoint carried the history before it.
  // A key holding returns made from no issue is read so only when the line
  // they follow lies before what is read (`followed`, its id empty when the
  // key holds none); else whole.
  bool ReadKey(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d, int64_t& loadedFrom,
               double& addNum, double& addAmount, TFollowed& followed);
  // The lines from a little before `from` on, when what lies before is
  // settled (see Window); loadedFrom stays min() when it is not.
  void ReadWindow(const TInvCostKeyID& k, const std::string& keyText, int64_t from, TLoaded& d, int64_t& loadedFrom);
  // The links read whose receipt and issue were read as such (kept), and the
  // others (stale).
  static void SplitLinks(TLoaded& d, std::vector<TCostLinkID>& kept, std::vector<TCostLinkID>& stale);
  // The times of the ends of stale links read among the key's lines.
  static std::unordered_map<std::string, int64_t> PostedTimes(const TLoaded& d, const std::vector<TCostLinkID>& stale);
  // The returns made from the issues read, by the issue they came from.
  void ReadReturns(const TInvCostKeyID& k, const TLoaded& d, TKeyInfo& info);
  // Lines (from `from` on, or all) and links of a key.
  void Read(const TInvCostKeyID& k, const std::string& keyText, bool windowed, int64_t from, TLoaded& d);
  // Whether the lines before a window from `from` are settled: no link
  // crosses its start, and its first issue before the change is covered as a
  // run from an empty key covers it (so all stock before the window was used
  // up and nothing before it waits for cover). Answers `from` when settled,
  // the earliest line across to try again, or min() to load everything.
  int64_t Window(const TInvCostKeyID& k, const TLoaded& d, int64_t from, int64_t change, TCostMethod method);

  void Derive(TInvCostWorklist& w, const std::string& keyText, const TCostRun& run, std::vector<TCostDerived>& out);
  // Returns of the key made from no issue take the cost of the line they
  // follow: of the line before what was read (TKeyInfo::Followed), else as
  // one fixed point of the key read whole (TInvCostCore::SourcelessCosts).
  void SourcelessReturns(const std::string& keyText, const TCostKey& key, const TKeyInfo& info,
                         std::vector<TCostDerived>& out);
  // The time of the key's earliest posted return made from no issue, if any.
  static std::optional<int64_t> EarliestSourceless(const TInvCostKeyID& k);
  // For a key holding returns made from no issue, a posting from `from` on:
  // the line they all follow when it is the earliest linked line of the key,
  // before every such return and before `from`, with links only to posted
  // lines of the key (then nothing from `from` on can change what it carries
  // once the lines read leave it out: ReadKey checks that). False when they
  // may follow another line or it cannot be told cheaply: the key is read
  // whole. True with an empty id when the key holds no such return.
  static bool FollowedLine(const TInvCostKeyID& k, int64_t from, TFollowed& f);
  // Writes what the call did: voided and new links with the months of
  // their issues marked, derived costs, the checkpoints; and tells it in
  // the stats.
  void Store();
  // The keys reached and the balances of those read whole, into the stats.
  void NoteReached();
  // The costs and links of the runs' outcomes, the costs written, the links
  // added to put.
  void StoreOutcomes(std::vector<std::pair<TCostLinkID, int>>& put);
  // The time of the earliest issue of an outcome whose links changed (max()
  // when none did).
  static int64_t FirstChanged(const TInvCostWorklist::TOutcome& o);
  // Drops the checkpoints of a key from `first` (the earliest issue whose
  // links changed) on; when a new latest one is written at time `latest`
  // (kNone: none is), also the former latest one unless it is kept, and any
  // after `latest`; one statement.
  void DropCheckpoints(const std::string& keyText, int64_t first, int64_t latest);

  // The key and time of a line by its id (key "" when the line is not on file).
  const std::pair<std::string, int64_t>& LineKey(const std::string& id);
  // Covered quantity and cost of an issue: from the key held by the
  // worklist, else as stored.
  std::pair<double, double> IssueOf(const std::string& id, const std::string& key);
  // The receipts of a document of type toType with their share of the cost
  // of the document's issues they follow and of its processing fee.
  void DocCosts(const std::string& docID, int64_t toType, std::vector<TCostDerived>& out);
  const std::vector<TDocLine>& DocLines(const std::string& docID);
  // The processing fee paid with an assembly or disassembly: the valid
  // entries of its valid expense records (503).
  double DocFee(const std::string& docID);
  void VoidStale(const std::string& keyText, const std::unordered_map<std::string, int64_t>& postedHere,
                 const std::vector<TCostLinkID>& stale);
};
