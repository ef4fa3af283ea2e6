#include "stock/uInvAuditing.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uFnDocPost.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "masterdata/uCmmdtDBRead.h"
#include "shell/uRecordNo.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uRecTypes.h"

namespace {

using S = TSqlMerge;

// The condition of one commodity in one depot on line columns, and its
// values (bound: the statements keep one text for every key).
std::string KeyWhere(const std::string& zAlias = "") {
  const std::string p = zAlias.empty() ? "" : zAlias + ".";
  return p + "sre_CmID = ? AND " + p + "sre_DepotID = ?";
}
TSqlArgs KeyArgs(const std::string& zCmID, const std::string& zDepotID) {
  return {TSqlArg::Id(zCmID), TSqlArg::Id(zDepotID)};
}

// Writes the given members on the balance row of a commodity and depot.
void WriteBalance(TInvDBBase& zBase, const std::string& zCmID, const std::string& zDepotID, ISuperObject zRow) {
  zRow.SetS("i_ID", zBase.GetInvID(zCmID, zDepotID));
  zRow.SetS("i_CmID", zCmID);
  zRow.SetS("i_DepotID", zDepotID);
  zRow.SetI("State", istValid);
  // GetInvID gives the id of a row it found or made
  SQLiteDB->IgnoreHeld(diInv, zRow);
}

// Completion of one line or of a whole order from what is done and what is
// asked: 0 nothing done, 1 partly, 2 all.
int Completion(double zDone, double zAsked) {
  if (TFun::EqualFloat(zDone, 0) <= 0) return 0;
  return TFun::EqualFloat(zDone, zAsked) < 0 ? 1 : 2;
}

std::string RefusalOf(const ISuperObject& zHeader) {
  const std::string code = TJons::S(zHeader, "sr_Code");
  switch (TJons::IV(zHeader, "State")) {
    case istLock:
      return code + "单据已作废，不能审核！";
    case istDel:
      return code + "单据已删除，不能审核！";
    default:
      return code + "单据状态无效，不能审核！";
  }
}

// ---- TInvAccntDBInv ---------------------------------------------------------

// The open order quantities on a balance row's members.
void AddOpen(ISuperObject& zRow, const TOpenFigures* zOpen) {
  if (!zOpen) return;
  if (zOpen->Sell) zRow.SetD("i_SellNum", *zOpen->Sell);
  if (zOpen->Order) zRow.SetD("i_OderNum", *zOpen->Order);
}

// Writes open order quantities alone on a balance row.
void WriteOpen(TInvDBBase& zBase, const std::string& zCmID, const std::string& zDepotID, const TOpenFigures& zOpen) {
  ISuperObject row = ISuperObject::Object();
  AddOpen(row, &zOpen);
  WriteBalance(zBase, zCmID, zDepotID, row);
}

}  // namespace

void TInvAccntDBInv::SaveInv(const ISuperObject& line, const TOpenFigures* zOpen) {
  const std::string cm = TJons::S(line, "sre_CmID"), depot = TJons::S(line, "sre_DepotID");
  const std::string key = " WHERE " + KeyWhere();
  ISuperObject in = SQLiteDB->QueryRow("SELECT IFNULL(SUM(SurNum), 0) AS N, IFNULL(SUM(SurAmount), 0) AS A FROM " +
                                           S::T(diInve_VI) + key,
                                       KeyArgs(cm, depot));
  const double missing = TJons::DV(
      SQLiteDB->QueryRow("SELECT IFNULL(SUM(SurNum), 0) AS N FROM " + S::T(diInve_VO) + key, KeyArgs(cm, depot)), "N");
  SaveBalance({cm, depot, TJons::DV(in, "N"), TJons::DV(in, "A"), missing}, zOpen);
}

void TInvAccntDBInv::SaveBalance(const TInvKeyBalance& zBalance, const TOpenFigures* zOpen) {
  ISuperObject row = ISuperObject::Object();
  row.SetD("i_Num", zBalance.Num);
  row.SetD("i_Amount", zBalance.Amount);
  row.SetD("i_Price", TFun::Divided(zBalance.Amount, zBalance.Num, 10));
  row.SetD("i_Missing", zBalance.Missing);
  AddOpen(row, zOpen);
  WriteBalance(*this, zBalance.CmID, zBalance.DepotID, row);
}

void TInvAccntDBInv::SaveOpen(const std::string& zCmID, const std::string& zDepotID, const TOpenFigures& zOpen) {
  WriteOpen(*this, zCmID, zDepotID, zOpen);
}


// ---- TInvAuditDBPur ---------------------------------------------------------

TInvAuditDBPur::TInvAuditDBPur(TRecNo& catalog, TCmmdtDBRead& cmmdtRead)
    : FCatalog(catalog), FCmmdtRead(cmmdtRead) {}

bool TInvAuditDBPur::IsSellSide(int64_t zTypeID) { return TRecNo::GetIsCell(zTypeID); }

void TInvAuditDBPur::Audit(const ISuperObject& line) {
  TInvAuditDBIOBase::Audit(line);
  AuditOrderLine(line, true);
}

void TInvAuditDBPur::AuditOrderLine(const ISuperObject& line, bool zIsStocked) {
  const std::optional<TDone> done = UpdatePurEState(TJons::S(line, "sre_ID"));
  if (zIsStocked)
    RecountOpen(TJons::S(line, "sre_CmID"), TJons::S(line, "sre_DepotID"), TJons::IV(line, "sre_TypeID"),
                done ? &*done : nullptr);
}

void TInvAuditDBPur::RecountOpen(const std::string& zCmID, const std::string& zDepotID, int64_t zTypeID,
                                 const TDone* zKnown) {
  // a balance row needs both halves of its key
  if (zCmID.empty() || zDepotID.empty()) return;
  const bool sell = IsSellSide(zTypeID);
  const TOpen open = ReadPut(zCmID, zDepotID, sell, zKnown);
  SaveToInv(zCmID, zDepotID, rectype::OrderOfSide(sell), open.Orders, open.Returns);
}

void TInvAuditDBPur::SaveToInv(const std::string& zCmID, const std::string& zDepotID, int64_t zTypeID, double zOpen,
                               double zOpenReturns) {
  const double open = std::max(zOpen - zOpenReturns, 0.0);
  TOpenFigures figures;
  (IsSellSide(zTypeID) ? figures.Sell : figures.Order) = open;
  if (!FHeld) {
    WriteOpen(*this, zCmID, zDepotID, figures);
    return;
  }
  TOpenFigures& held = (*FHeld)[{zCmID, zDepotID}];
  if (figures.Sell) held.Sell = figures.Sell;
  if (figures.Order) held.Order = figures.Order;
}

void TInvAuditDBPur::HoldOpen() { FHeld.emplace(); }

TOpenByKey TInvAuditDBPur::TakeOpen() {
  TOpenByKey held = FHeld ? std::move(*FHeld) : TOpenByKey();
  FHeld.reset();
  return held;
}

// Writes the completion (column zCol) of an order line or an order (key
// column zKey, id zID) when it differs from the one it holds (IsEnd of
// zNow): a completion that stays as it was is not written again, so the row
// keeps its stamps and is not sent to the server once more.
static void SetCompletion(TDcItem zTable, const char* zKey, const char* zCol, const TSqlArg& zID,
                          const ISuperObject& zNow, int zState) {
  if (!TJons::S(zNow, "IsEnd").empty() && TJons::IV(zNow, "IsEnd") == zState) return;
  ISuperObject row = ISuperObject::Object();
  row.SetI(zCol, zState);
  SQLiteDB->UpdateWhere(zTable, std::string(zKey) + " = ?", {zID}, row);
}

// Summed over that line's deliveries alone and signed as m_orderdelivery
// signs them: a delivery whose direction is the opposite of the order's takes
// its quantity back. The order line's direction is that of its type row ro,
// which the statement joins once for the line, instead of being looked up
// again for every delivery with the delivering document's header.
std::string TInvAuditDBPur::DoneOf() {
  return "IFNULL((SELECT SUM(CASE WHEN d.Refund * IFNULL(ro.re_Refund, 1) < 0 THEN -d.sre_BNum ELSE d.sre_BNum END)"
         " FROM m_orderdeliveryline AS d WHERE d.sre_PurEID = o.sre_ID), 0)";
}

std::string TInvAuditDBPur::OrderLines() {
  return S::T(diSRE) + " AS o LEFT JOIN s_recordno AS ro ON ro.re_ID = o.sre_TypeID";
}

TInvAuditDBPur::TOpen TInvAuditDBPur::ReadPut(const std::string& zCmID, const std::string& zDepotID, bool zSell,
                                              const TDone* zKnown) {
  // both kinds of order line in one read, through the open lines' own index
  // (its conditions written out); the line whose deliveries were just summed
  // (?3, with ?4) is not summed again
  const std::string sql = "SELECT IFNULL(SUM(CASE WHEN T = ?1 THEN Open END), 0) AS N,"
                          " IFNULL(SUM(CASE WHEN T = ?2 THEN Open END), 0) AS R FROM (SELECT o.sre_TypeID AS T,"
                          " MAX(o.sre_BNum - (CASE WHEN o.sre_ID = ?3 THEN ?4 ELSE " + DoneOf() + " END), 0) AS Open"
                          " FROM " + OrderLines() +
                          " WHERE o.sre_TypeID IN (?1, ?2) AND " + KeyWhere("o") +
                          " AND o.sre_TypeID IN (101, 121, 201, 221) AND o.sre_IsEnd < 2"
                          " AND o.State = 1 AND o.sre_Auditing = 1)";
  TSqlArgs args{rectype::OrderOfSide(zSell), rectype::ReturnOrderOfSide(zSell),
                zKnown ? TSqlArg::Id(zKnown->LineID) : TSqlArg(nullptr), zKnown ? zKnown->Num : 0.0};
  for (TSqlArg& a : KeyArgs(zCmID, zDepotID)) args.push_back(std::move(a));
  const ISuperObject r = SQLiteDB->QueryRow(sql, args);
  return {std::max(TJons::DV(r, "N"), 0.0), std::max(TJons::DV(r, "R"), 0.0)};
}

// The order line with what its deliveries carried out (Done), its
// completion (IsEnd), its key and its order; null for an id that names no line.
static ISuperObject ReadOrderLine(const TSqlArg& zID) {
  return SQLiteDB->QueryRow("SELECT o.sre_BNum AS Asked, " + TInvAuditDBPur::DoneOf() +
                                " AS Done, o.sre_IsEnd AS IsEnd, HEX(o.sre_SRID) AS sre_SRID, HEX(o.sre_CmID) AS sre_CmID,"
                                " HEX(o.sre_DepotID) AS sre_DepotID, o.sre_TypeID FROM " +
                                TInvAuditDBPur::OrderLines() + " WHERE o.sre_ID = ?",
                            {zID});
}

// Writes the completion of an order line read by ReadOrderLine and answers
// what it has had delivered.
static TInvAuditDBPur::TDone CompleteLine(const std::string& zOrderLineID, const TSqlArg& zID,
                                          const ISuperObject& zLine) {
  const double done = TJons::DV(zLine, "Done");
  SetCompletion(diSRE, "sre_ID", "sre_IsEnd", zID, zLine, Completion(done, TJons::DV(zLine, "Asked")));
  return {zOrderLineID, done};
}

std::optional<TInvAuditDBPur::TDone> TInvAuditDBPur::UpdatePurEState(const std::string& zOrderLineID) {
  if (zOrderLineID.empty()) return std::nullopt;
  const TSqlArg id = TSqlArg::Id(zOrderLineID);
  const ISuperObject line = ReadOrderLine(id);
  if (TJons::IsNull(line)) return std::nullopt;
  return CompleteLine(zOrderLineID, id, line);
}

std::string TInvAuditDBPur::DeliveryChanged(const std::string& zOrderLineID, const ISuperObject* zLine) {
  if (zOrderLineID.empty()) return "";
  // the line read once: its family, then its completion and its key
  const TSqlArg id = TSqlArg::Id(zOrderLineID);
  const ISuperObject o = ReadOrderLine(id);
  const TRecType family = FCatalog.GetRecType(TJons::IV(o, "sre_TypeID"));
  if (TJons::IsNull(o) || (family != recOrderP && family != recOrderS)) return "";
  const TDone done = CompleteLine(zOrderLineID, id, o);
  const std::string cm = TJons::S(o, "sre_CmID");
  const bool service = zLine && TJons::S(*zLine, "sre_CmID") == cm ? TJons::IV(*zLine, "CmService") == 1
                                                                    : FCmmdtRead.IsServerCm(cm);
  if (!service) RecountOpen(cm, TJons::S(o, "sre_DepotID"), TJons::IV(o, "sre_TypeID"), &done);
  return TJons::S(o, "sre_SRID");
}

void TInvAuditDBPur::UpdatePurMState(const std::string& zOrderID) {
  if (zOrderID.empty()) return;
  const TSqlArg id = TSqlArg::Id(zOrderID);
  ISuperObject sums = SQLiteDB->QueryRow(
      "SELECT COUNT(sre_IsEnd) AS C, IFNULL(SUM(sre_IsEnd), 0) AS S, (SELECT sr_IsEnd FROM " + S::T(diSR) +
          " WHERE sr_ID = ?1) AS IsEnd FROM " + S::T(diSRE) + " WHERE sre_SRID = ?1 AND sre_Auditing = 1 AND State = 1",
      {id});
  SetCompletion(diSR, "sr_ID", "sr_IsEnd", id, sums, Completion(TJons::DV(sums, "S"), 2.0 * TJons::DV(sums, "C")));
}

void TInvAuditDBPur::UpdatePurState(const std::string& zSRID) {
  UpdatePurMState(TJons::S(SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(zSRID)}, "sr_PurID", false), "sr_PurID"));
}

// ---- TInvAuditing -----------------------------------------------------------

TInvAuditing::TInvAuditing() {
  FCatalog = RecCatalog;
  if (!FCatalog) {
    FOwnCatalog = std::make_unique<TRecNo>();
    FCatalog = FOwnCatalog.get();
  }
  FCmmdtRead = std::make_unique<TCmmdtDBRead>();
  FInv = std::make_unique<TInvAccntDBInv>();
  FInvPur = std::make_unique<TInvAuditDBPur>(*FCatalog, *FCmmdtRead);
  FInvInOut = std::make_unique<TInvAuditDBIOBase>();
}

TInvAuditing::~TInvAuditing() = default;

namespace {

// The keys the costing of one document reached, and the balance rows they
// need afterwards.
class TReachedKeys {
 public:
  // A costing run re-costs its whole key from its time on, so a later line of
  // the same key (and serial) whose time is not earlier needs no run of its own.
  bool NeedsRun(const ISuperObject& line) {
    const int64_t time = TJons::IV(line, "sre_Time"), old = TJons::IV(line, "sre_OldTime");
    const int64_t from = old > 0 ? std::min(time, old) : time;
    const std::string key = TJons::S(line, "sre_CmID") + "|" + TJons::S(line, "sre_DepotID") + "|" +
                            TJons::S(line, "sre_IMEI");
    auto it = FCostedFrom.find(key);
    if (it != FCostedFrom.end() && it->second <= from) return false;
    FCostedFrom[key] = from;
    return true;
  }
  // Every key a costing run loaded or re-costed (the line's own, the keys of
  // lines it moved away from, the receipts its issues pass their cost to). A
  // key whose run read all its lines brings its stock along; a later run
  // that reached it without one leaves it to be summed from the lines.
  void Reached(const TInvAuditDBIOBase& costing) {
    for (const TInvCostKeyID& k : costing.LastStats().Reached) {
      FTouched.insert({k.CmID, k.DepotID});
      FKnown.erase({k.CmID, k.DepotID});
    }
    for (const TInvKeyBalance& b : costing.LastStats().Balances) FKnown[{b.CmID, b.DepotID}] = b;
  }
  // A commodity and depot whose balance row the document changes.
  void Touch(const ISuperObject& line) { FTouched.insert({TJons::S(line, "sre_CmID"), TJons::S(line, "sre_DepotID")}); }
  // The balance rows of the keys costed and of every key whose receipts take
  // their cost from them, once each.
  // With them the open order quantities recounted (zOpen), each row written
  // once.
  void SaveBalances(TInvAccntDBInv& inv, TOpenByKey zOpen) const {
    // every row's id read at once, for this posting alone
    std::vector<std::pair<std::string, std::string>> rows(FTouched.begin(), FTouched.end());
    for (const auto& [key, open] : zOpen) rows.push_back(key);
    inv.KnowInvIDs(rows);
    struct TForget {
      TInvAccntDBInv& Inv;
      ~TForget() { Inv.ForgetInvIDs(); }
    } forget{inv};
    for (const auto& [cm, depot] : FTouched) {
      const auto open = zOpen.extract({cm, depot});
      const TOpenFigures* also = open ? &open.mapped() : nullptr;
      if (auto b = FKnown.find({cm, depot}); b != FKnown.end()) {
        inv.SaveBalance(b->second, also);
        continue;
      }
      ISuperObject key = ISuperObject::Object();
      key.SetS("sre_CmID", cm);
      key.SetS("sre_DepotID", depot);
      inv.SaveInv(key, also);
    }
    for (const auto& [key, open] : zOpen) inv.SaveOpen(key.first, key.second, open);
  }

 private:
  std::map<std::string, int64_t> FCostedFrom;
  std::set<std::pair<std::string, std::string>> FTouched;  // (commodity, depot)
  std::map<std::pair<std::string, std::string>, TInvKeyBalance> FKnown;
};

}  // namespace

void TInvAuditing::AccntInv(const std::string& zSRID, bool zIsAd) { Post(zSRID, zIsAd, false); }

void TInvAuditing::PostSaved(const std::string& zSRID) { Post(zSRID, true, true); }

void TInvAuditing::Post(const std::string& zSRID, bool zIsAd, bool zSaved) {
  RequireTransaction("TInvAuditing::AccntInv");
  ISuperObject header = GetReadDBSr()->ReadSR_J(zSRID);
  if (!zIsAd && TJons::IV(header, "sr_Auditing") != 1) return;
  if (zIsAd) CheckPostable(zSRID, header);
  SetAuditFlags(zSRID, zIsAd, zSaved);                   // 1. the flags
  const std::set<std::string> orders = PostLines(zSRID);  // 2. costing, balance rows, order lines
  CompleteOrders(zSRID, header, orders);                  // 3. completion of the orders
  AuditFunds(header, zIsAd);                              // 4. the fund part
  KeepCostingTime(zSRID);                                 // 5. the costing time
}

void TInvAuditing::CheckPostable(const std::string& zSRID, const ISuperObject& zHeader) {
  if (TJons::IsNull(zHeader)) RaiseLogged("未找到要核算的单据", "单据" + zSRID + " 无表头", "TInvAuditing::AccntInv");
  // A voided, deleted or held document is no business of the books: its
  // figures would count for goods and money that never moved.
  const int64_t state = TJons::IV(zHeader, "State");
  if (state != istValid && state != istClose)
    RaiseLogged(RefusalOf(zHeader), "单据" + zSRID + " State " + std::to_string(state), "TInvAuditing::AccntInv");
}

void TInvAuditing::SetAuditFlags(const std::string& zSRID, bool zIsAd, bool zSaved) {
  const TSqlArg id = TSqlArg::Id(zSRID);
  const std::string today = TodayText();
  ISuperObject flags = ISuperObject::Object();
  flags.SetI("sr_Auditing", zIsAd ? 1 : 0);
  flags.SetS("sr_AudDate", today);
  SQLiteDB->UpdateWhere(diSR, "sr_ID = ?", {id}, flags);
  ISuperObject lineFlags = ISuperObject::Object();
  lineFlags.SetI("sre_Auditing", zIsAd ? 1 : 0);
  lineFlags.SetS("sre_AudDate", today);
  // Lines the save wrote flagged are left as written (rewriting them would
  // rewrite their index entries and run their update triggers for nothing);
  // a stored line the request left out, or one written before midnight, is
  // flagged here.
  if (zSaved)
    SQLiteDB->UpdateWhere(diSRE, "sre_SRID = ? AND (sre_Auditing IS NOT ? OR sre_AudDate IS NOT ?)",
                          {id, TSqlArg(zIsAd ? 1 : 0), TSqlArg(today)}, lineFlags);
  else
    SQLiteDB->UpdateWhere(diSRE, "sre_SRID = ?", {id}, lineFlags);
}

std::set<std::string> TInvAuditing::PostLines(const std::string& zSRID) {
  // Every line of every state: a deleted line still has to leave its key.
  // Lines saved together share one time; the save order and the id settle them.
  // Each line brings what the posting asks of its commodity, read with it:
  // whether it is a service (CmService) and whether it is costed per serial
  // number (CmSerial, the costing key's partition; -1 for a commodity no
  // longer on file).
  ISuperObject lines = SQLiteDB->Query(
      "SELECT HEX(sre_ID) AS sre_ID, HEX(sre_SRID) AS sre_SRID, sre_TypeID, HEX(sre_CmID) AS sre_CmID,"
      " HEX(sre_DepotID) AS sre_DepotID, sre_IMEI, sre_CostAccID, HEX(sre_PurEID) AS sre_PurEID, sre_OldTime,"
      " State, sre_Auditing,"
      " sre_Time, IFNULL((SELECT c.c_Nature = '服务' FROM " + TSqlMerge::T(diCmmdt) +
          " AS c WHERE c.c_ID = sre_CmID), 0) AS CmService, " + TInvAuditDBIOBase::SerialSql("sre_CmID") +
          " AS CmSerial FROM " +
          TSqlMerge::T(diSRE) + " WHERE sre_SRID = ? ORDER BY sre_Time, rowid, sre_ID",
      {TSqlArg::Id(zSRID)});
  if (TJons::GetJArrCount(lines) == 0) RaiseLogged("未找到要核算的单据", "单据" + zSRID + " 无明细", "TInvAuditing::AccntInv");

  std::set<std::string> orders;  // orders whose lines this document delivers
  TReachedKeys keys;
  FInvPur->HoldOpen();
  std::vector<ISuperObject> costed;  // stock lines whose costing step runs, in one call after the loop
  for (const ISuperObject& line : TJons::Arr(lines)) {
    const int64_t type = TJons::IV(line, "sre_TypeID");
    // a service is never stocked: no costing and no balance row, but it
    // still completes the order lines it belongs to
    const bool stocked = TJons::IV(line, "CmService") != 1;
    switch (FCatalog->GetRecType(type)) {
      case recOrderP:
      case recOrderS:
        if (stocked && keys.NeedsRun(line)) {
          FInvPur->Audit(line);
          keys.Reached(*FInvPur);
        } else
          FInvPur->AuditOrderLine(line, stocked);
        break;
      case recPurc:
      case recSell:
      case recInv:
        if (stocked && FCatalog->GetIsStock(type)) {
          // an empty commodity or depot still reaches the costing step,
          // which refuses it
          if (keys.NeedsRun(line) || TJons::S(line, "sre_CmID").empty() || TJons::S(line, "sre_DepotID").empty())
            costed.push_back(line);
          keys.Touch(line);
        }
        // deliveries and the returns made from them move their order line
        {
          const std::string orderID = FInvPur->DeliveryChanged(TJons::S(line, "sre_PurEID"), &line);
          if (!orderID.empty()) orders.insert(orderID);
        }
        break;
      default:
        break;
    }
  }
  // The costing of the stock lines: one call for the document, so that each
  // key is re-costed and its links and checkpoint written once.
  if (!costed.empty()) {
    FInvInOut->AuditLines(costed, true);  // the flags were written in step 1
    keys.Reached(*FInvInOut);
  }
  // after all costing of the document, with the open order quantities
  keys.SaveBalances(*FInv, FInvPur->TakeOpen());
  return orders;
}

void TInvAuditing::CompleteOrders(const std::string& zSRID, const ISuperObject& zHeader,
                                  const std::set<std::string>& zOrders) {
  const TRecType family = FCatalog->GetRecType(TJons::IV(zHeader, "sr_TypeID"));
  if (family == recOrderP || family == recOrderS) {
    FInvPur->UpdatePurMState(zSRID);
    return;
  }
  for (const std::string& order : zOrders) FInvPur->UpdatePurMState(order);
  const std::string purID = TJons::S(zHeader, "sr_PurID");
  if (!purID.empty() && !zOrders.count(purID)) FInvPur->UpdatePurState(zSRID);
}

void TInvAuditing::KeepCostingTime(const std::string& zSRID) {
  // the next costing of a line starts at the earlier of its time then and now
  // (a line that holds it already is not written again)
  SQLiteDB->Exec("UPDATE " + S::T(diSRE) + " SET sre_OldTime = sre_Time WHERE sre_SRID = ? AND sre_OldTime IS NOT sre_Time",
                 {TSqlArg::Id(zSRID)});
}

void TInvAuditing::AuditFunds(const ISuperObject& zHeader, bool zIsAd) {
  const std::string srID = TJons::S(zHeader, "sr_ID");
  // Every fund header of the document: its expense records (assembly and
  // disassembly) through the fund posting road, each on its own; the one
  // payment part with the document's open item below.
  std::string fnID;
  for (const ISuperObject& r : SQLiteDB->Query("SELECT HEX(fn_ID) AS ID, fn_TypeID FROM " + TSqlMerge::T(diFn) +
                                                   " WHERE fn_SRID = ? AND fn_IsSR = 2 ORDER BY rowid",
                                               {TSqlArg::Id(srID)})) {
    if (TJons::IV(r, "fn_TypeID") == rectype::kAsmExpense)
      TFnDocPost().Audit(TJons::S(r, "ID"), zIsAd);
    else if (fnID.empty())
      fnID = TJons::S(r, "ID");
  }
  TPayDBCust* fc = GetSaveDBFc();
  if (!fnID.empty()) GetSaveDBFn()->AuditFn(fnID, zIsAd);
  // the document's own open item, with the applications made on it
  fc->AuditFc(srID, zIsAd);
  // the applications its entries make, here and on other items (a deposit
  // taken over from the order): they count only while the document is audited
  if (!fnID.empty()) {
    ISuperObject entries = SQLiteDB->GetRowsBy(diFnE, "fne_FNID = ?", {TSqlArg::Id(fnID)}, "fne_ID,fne_SRID,fne_Auditing,State");
    if (TJons::GetJArrCount(entries) > 0) fc->AuditFc(srID, entries, zIsAd);
  }
  fc->UpdateRP(TJons::S(zHeader, "sr_CustID"));
}
