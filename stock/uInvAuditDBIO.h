// Costing of stock lines against the database: loads the posted lines and the
// valid links of a costing key, re-costs the key with the costing core
// (stock/uInvCostCore.h) from the time of a change, stores the links the run
// voided and made, and passes the costs of issues on to the receipts that
// follow them (transfer-ins, assembled products, disassembled parts, returns)
// until no derived cost changes any more.
//
// A costing key is (depot, commodity); a serial-tracked commodity (c_FineID 2)
// is costed per serial number as well. Which key a line belongs to follows the
// commodity, never the line that triggered the run.
//
// A run late in a long history reads only what it needs, also while old stock
// is on hand: after each run the key gets checkpoints (i_invckpt) of where its
// history is settled and what it carries past that point (the receipt the next
// issue takes from, with what is left of it, and the key's stock); a later run
// reads the lines after the checkpoint and the receipts still open there. A
// key whose stock ran short also keeps where it stopped: a posting of issues
// after that reads them alone (they wait too).
// Triggers drop the checkpoints a change of a posted line or a link at or
// before them makes wrong, whatever road the change comes by.
//
// Every run happens inside the caller's transaction (ReckonKey, ReckonKeys
// and AuditLines raise when none is open); an exception aborts it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"
#include "stock/uInvCostCore.h"

// Common base of the stock helpers.
class TInvDBBase {
public:
  virtual ~TInvDBBase() = default;

  // The i_ID of the balance row of a commodity in a depot; the row is created
  // (with a new id) when it is missing.
  std::string GetInvID(const std::string& cmID, const std::string& depotID);
  // Reads the ids of the balance rows of these commodities and depots at
  // once, for GetInvID to take (a row found keeps its id; one missing is
  // still made by GetInvID) until ForgetInvIDs: within one transaction, whose
  // rows nobody else changes.
  void KnowInvIDs(const std::vector<std::pair<std::string, std::string>>& zKeys);
  void ForgetInvIDs() { FInvIDs.clear(); }
  // 5 when the state is 1 and the line is not audited, else the state.
  static int GetState(int state, int auditing);

private:
  std::map<std::pair<std::string, std::string>, std::string> FInvIDs;  // (commodity, depot) upper-case hex
};

// One costing key of the database.
struct TInvCostKeyID {
  std::string DepotID;
  std::string CmID;
  bool Serial = false; // the commodity is serial-tracked: the key holds one serial
  std::string IMEI;     // the serial number (only with Serial)

  // Text used as the key of the worklist: depot|commodity, with |serial for a
  // serial-tracked commodity.
  std::string Text() const;
  static TInvCostKeyID FromText(const std::string& text);
};

// The stock of a depot and commodity after a costing run whose totals stood
// for all of its posted lines (read whole, or from a checkpoint that carries
// the history before it): what the balance row holds.
struct TInvKeyBalance {
  std::string CmID, DepotID;
  double Num = 0;      // in-quantities less what links carried away
  double Amount = 0;   // in-amounts less what links carried away
  double Missing = 0;  // issued and not covered
};

// What one costing call did (for callers that report or check it).
struct TInvCostStats {
  int Keys = 0;            // keys re-costed
  int Runs = 0;            // runs of the core over them
  size_t RowsLoaded = 0;   // posted lines loaded
  int Windowed = 0;        // keys read from a time on (or a checkpoint), their settled history left out
  int Checkpointed = 0;    // of those, keys carried from a checkpoint
  int FromStop = 0;        // of those, keys carried from where their stock ran short
  size_t LinksWritten = 0; // link rows made or given new figures
  size_t LinksVoided = 0;  // link rows voided
  size_t CostsSet = 0;     // derived receipts that took a new cost
  std::vector<TInvCostKeyID> Reached;  // keys loaded or re-costed: their stock may have changed
  std::vector<TInvKeyBalance> Balances; // of the reached keys whose totals stood for all their lines
};

class TInvAuditDBIOBase : public TInvDBBase {
public:
  TInvAuditDBIOBase() = default;
  ~TInvAuditDBIOBase() override = default;

  // Re-costs one key from a time (the method of the commodity's lines) and
  // every key its derived receipts reach, inside the caller's transaction.
  virtual void ReckonKey(const std::string& depotID, const std::string& cmID, const std::string& imei,
                         int64_t fromTime, TCostMethod method);

  // The costing step of one stock line (a row with sre_ID, sre_TypeID,
  // sre_CmID, sre_DepotID, sre_IMEI, sre_CostAccID, sre_Time, sre_OldTime):
  // re-costs the line's key from the earlier of sre_Time and sre_OldTime.
  // A line without commodity or depot raises "单据ID有误！".
  virtual void Audit(const ISuperObject& line);

  // The costing steps of several stock lines of one posting (rows as Audit
  // takes them) in one call: each line's key from the earlier of its times,
  // the keys sharing one worklist, so that a key reached by several lines
  // (an assembled product from each of its parts) is re-costed and stored
  // once, and the links and checkpoints of all go in together (a line that
  // carries CmSerial, as the posting reads its lines, is keyed by it). The figures
  // are those of the lines' steps one by one. A line without commodity or
  // depot raises "单据ID有误！" before anything is costed. zFlaggedNow: the
  // lines' audit flags were written in this transaction (the posting's
  // first step), so the line table's triggers marked the month of each
  // valid posted line (State and sre_Auditing 1) and its issue links need
  // no marking of their own.
  void AuditLines(const std::vector<ISuperObject>& lines, bool zFlaggedNow = false);

  // Re-costs several keys at once (each from its time), sharing one worklist.
  void ReckonKeys(const std::vector<std::pair<TInvCostKeyID, int64_t>>& starts);

  // The key a line of the commodity belongs to; with serial, as the
  // commodity's row tells it (1 costed per serial number, 0 not, -1 no such
  // commodity: the partition the line's serial number shows), without reading it.
  static TInvCostKeyID KeyOf(const std::string& depotID, const std::string& cmID, const std::string& imei);
  static TInvCostKeyID KeyOf(const std::string& depotID, const std::string& cmID, const std::string& imei,
                             int serial);
  // The serial argument of KeyOf as an expression a statement reads along
  // with the line whose commodity column is given.
  static std::string SerialSql(const std::string& cmColumn);

  // What the last call did.
  const TInvCostStats& LastStats() const { return FStats; }

  // The posted lines and valid links of one key, as the core takes them.
  static TCostKey LoadKey(const TInvCostKeyID& key);

private:
  TInvCostStats FStats;
  std::string FLineID;   // the line whose costing step runs (its links are checked too)
};
