// Auditing of stock documents: posts a stored document (audit) or takes it
// back out (un-audit). Both run the same road from the stored rows: the audit
// flags of the header and lines, the costing of every stock line, the stock
// balance row of every commodity and depot touched, the completion of the
// order lines and orders the document delivers, the open order quantities of
// the balance rows, the document's fund part and open item with the partner's
// balances, and finally the costing time of each line. Figures are always
// recomputed from the rows, never adjusted by differences.
//
// TInvAuditing runs inside the transaction its caller started (AccntInv
// raises when none is open) and never commits or rolls back; an exception
// aborts the caller's transaction, so a failed audit leaves no partial
// posting.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/uBaseDBRoute.h"
#include "core/uSuperObject.h"
#include "stock/uInvAuditDBIO.h"

class TCmmdtDBRead;
class TRecNo;

// The open order quantities recounted for one balance row while a posting
// holds them (TInvAuditDBPur::HoldOpen): i_SellNum and i_OderNum, each when
// recounted.
struct TOpenFigures {
  std::optional<double> Sell, Order;
};
using TOpenByKey = std::map<std::pair<std::string, std::string>, TOpenFigures>;  // (commodity, depot)

// The stock balance row (one per commodity and depot).
class TInvAccntDBInv : public TInvDBBase {
 public:
  // Recomputes i_Num, i_Amount, i_Price and i_Missing of the balance row of
  // the line's commodity (sre_CmID) and depot (sre_DepotID) from the posted
  // lines and their valid links. zOpen: open order quantities written with
  // them, in the same write.
  void SaveInv(const ISuperObject& line, const TOpenFigures* zOpen = nullptr);
  // Writes a balance the costing already knows (zOpen as above).
  void SaveBalance(const TInvKeyBalance& zBalance, const TOpenFigures* zOpen = nullptr);
  // Writes open order quantities alone.
  void SaveOpen(const std::string& zCmID, const std::string& zDepotID, const TOpenFigures& zOpen);
};

// The order lines: their completion, the completion of orders, and the open
// order quantities of the balance rows.
class TInvAuditDBPur : public TInvAuditDBIOBase {
 public:
  // The record-type catalogue the family questions are put to, and the
  // commodity reader that tells services.
  TInvAuditDBPur(TRecNo& catalog, TCmmdtDBRead& cmmdtRead);

  // The step of one order line (101, 201, 121, 221): the costing step of its
  // key, then its own completion and the open quantities of its commodity and
  // depot.
  void Audit(const ISuperObject& line) override;
  // The same without the costing step and, for a service (zIsStocked false),
  // without balance rows: a service is never stocked.
  void AuditOrderLine(const ISuperObject& line, bool zIsStocked);

  // Writes i_OderNum (purchase side) or i_SellNum (sale side, by the record
  // type) := open - open returns, never below 0; while held, keeps it instead.
  void SaveToInv(const std::string& zCmID, const std::string& zDepotID, int64_t zTypeID, double zOpen,
                 double zOpenReturns);
  // The open quantities (base units) of the valid, audited, not completed
  // order lines (Orders) and return order lines (Returns) of a side,
  // commodity and depot: per line ordered minus delivered, never below 0.
  struct TOpen {
    double Orders = 0, Returns = 0;
  };
  // What one order line has had delivered, as DoneOf() sums it, when it was
  // just read: a recount takes it instead of summing that line's deliveries
  // again.
  struct TDone {
    std::string LineID;
    double Num = 0;
  };
  TOpen ReadPut(const std::string& zCmID, const std::string& zDepotID, bool zSell, const TDone* zKnown = nullptr);
  // Recounts the open quantities of the side of zTypeID (orders minus return
  // orders) for a commodity and depot.
  void RecountOpen(const std::string& zCmID, const std::string& zDepotID, int64_t zTypeID,
                   const TDone* zKnown = nullptr);

  // The SQL of what the deliveries of the order line named o in the
  // statement carried out (base units, returns made from them counted back):
  // m_orderend's SumNum for that line alone, 0 without a delivery. The
  // statement reads the order lines as OrderLines() gives them (o with its
  // type row ro).
  static std::string DoneOf();
  static std::string OrderLines();

  // Completion of one order line from its deliveries (returns made from them
  // count back): 0 none delivered, 1 partly, 2 completed. Answers what the
  // line has had delivered; nothing for an empty id or a line that does not
  // exist.
  std::optional<TDone> UpdatePurEState(const std::string& zOrderLineID);
  // A delivery line changed its posting: the completion of its order line
  // and, unless the order line is a service, the open quantities of the order
  // line's commodity and depot. Answers the order's id ("" when the id names
  // no order line). zLine, the delivering line as the posting reads it,
  // tells whether its commodity is a service when the order line's is the
  // same one.
  std::string DeliveryChanged(const std::string& zOrderLineID, const ISuperObject* zLine = nullptr);
  // Completion of an order from its valid, audited lines: 0 none started, 1
  // partly, 2 every line completed.
  void UpdatePurMState(const std::string& zOrderID);
  // The completion of the order the document was made from (sr_PurID).
  void UpdatePurState(const std::string& zSRID);

  // From HoldOpen to TakeOpen the open quantities recounted are kept, the
  // last of each balance row, instead of written: a posting writes them with
  // the row's stock figures, one write a row.
  void HoldOpen();
  TOpenByKey TakeOpen();

 private:
  static bool IsSellSide(int64_t zTypeID);
  TRecNo& FCatalog;
  TCmmdtDBRead& FCmmdtRead;
  std::optional<TOpenByKey> FHeld;   // while held, what was recounted
};

class TInvAuditing : public TBaseDBRoute {
 public:
  TInvAuditing();
  ~TInvAuditing() override;

  // Audit (zIsAd true) or un-audit (false) of stock document zSRID.
  //  - Un-auditing a document that is not audited changes nothing.
  //  - Only a valid (State 1) or closed (3) document can be audited: any other
  //    raises "<code>单据已作废，不能审核！" (voided), "<code>单据已删除，不能
  //    审核！" (deleted) or "<code>单据状态无效，不能审核！"; un-auditing it is
  //    allowed and takes its postings out.
  //  - A document without lines (or without header) raises "未找到要核算的单据".
  void AccntInv(const std::string& zSRID, bool zIsAd);
  // The audit of a document whose save, in this transaction, wrote its lines
  // with the posting's flags (TSaveDB_Sr::SaveSRE with zPosts): as
  // AccntInv(zSRID, true), writing the flags and costing time only to the
  // lines that do not hold them yet.
  void PostSaved(const std::string& zSRID);

 private:
  void Post(const std::string& zSRID, bool zIsAd, bool zSaved);
  // The phases of AccntInv, in order.
  // Refuses a document that is missing or not valid or closed.
  static void CheckPostable(const std::string& zSRID, const ISuperObject& zHeader);
  // 1. The audit flags and date of the header and every line.
  // zSaved: only the lines whose flags differ (see PostSaved).
  static void SetAuditFlags(const std::string& zSRID, bool zIsAd, bool zSaved);
  // 2. The costing step of every stock line, the order lines the document is
  // or delivers, then the balance rows of every key reached, once each;
  // answers the orders whose lines it delivers.
  std::set<std::string> PostLines(const std::string& zSRID);
  // 3. The completion of the order itself, or of the orders it delivers.
  void CompleteOrders(const std::string& zSRID, const ISuperObject& zHeader, const std::set<std::string>& zOrders);
  // 4. The fund part, the open item and the partner.
  void AuditFunds(const ISuperObject& zHeader, bool zIsAd);
  // 5. The costing time of the lines: where their next costing starts.
  static void KeepCostingTime(const std::string& zSRID);

  std::unique_ptr<TRecNo> FOwnCatalog;  // when the program has no catalogue
  TRecNo* FCatalog = nullptr;
  std::unique_ptr<TCmmdtDBRead> FCmmdtRead;
  std::unique_ptr<TInvAccntDBInv> FInv;
  std::unique_ptr<TInvAuditDBPur> FInvPur;
  std::unique_ptr<TInvAuditDBIOBase> FInvInOut;
};
