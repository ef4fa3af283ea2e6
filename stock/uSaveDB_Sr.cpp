/*
 * Writes a stock document part by part inside a transaction the caller has opened: header, lines,
 * payment part, expense records and SRG rows. SaveSR comes first, because it settles the document
 * id and returns the date and partner held before the write, which SaveSRE and SaveSRF need to
 * tell a new, re-dated or re-assigned document from an unchanged one. The parts share the request
 * object, so ids and defaults filled in by one step are read by the next. RepostFc works from
 * stored rows instead and brings the partner's items up to date.
 */
#include "stock/uSaveDB_Sr.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uPayDBCust.h"
#include "funds/uSaveDB_Fn.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterRead.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uRecTypes.h"

namespace {

// SQLite's HEX() gives upper-case ids while a request may send either case, so ids are brought to
// one case before they are compared or used as map keys.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The company of the signed-on user, as the scope of a bound condition.
int64_t CompanyID() { return UserMainCtx() ? UserMainCtx()->E_ID() : 0; }

// The time of day is cut off, so that two dates compare equal when they fall on the same day.
TDateTime DocDate(const ISuperObject& sr) {
  const std::string date = TJons::S(sr, col::sr_Date);
  TDateTime day = 0;
  if (!TryStrToDate(date, day)) RaiseLogged("单据日期无效：" + date, "单据" + TJons::S(sr, col::sr_ID), "TSaveDB_Sr::SaveSRE");
  return DateOf(day);
}

// A missing array is created inside the request itself, so lines added to the result are seen by
// whoever reads pData later.
ISuperObject ArrOf(const ISuperObject& pData, const char* zKey) {
  ISuperObject a = pData.O(zKey);
  if (!a.IsArray()) {
    a = ISuperObject::Array();
    pData.SetO(zKey, a);
  }
  return a;
}

}  // namespace

TSaveDB_Sr::TSaveDB_Sr() : FSaveDBFn(std::make_unique<TSaveDBFn>()), FSaveDBFc(std::make_unique<TPayDBCust>()) {}

TSaveDB_Sr::~TSaveDB_Sr() = default;

// Gives a key that places a document on its own date at the current time of day, and strictly
// after the previous key this process gave for that date. With a day start of 1000000 and 500
// units passed today the key is 1000500; a second call at the same instant gets 1000501.
// Back-dated documents therefore keep the order in which they were entered.
int64_t TSaveDB_Sr::NewTimeKey(TDateTime zDate) {
  static std::mutex lock;
  static std::map<int64_t, int64_t> lastOfDay;  // day start -> last key given for that day
  const TDateTime now = Now();
  const int64_t timeOfDay = TUserMain::LocalToStamp(now) - TUserMain::LocalToStamp(DateOf(now));
  const int64_t dayStart = TUserMain::LocalToStamp(DateOf(zDate));
  std::lock_guard<std::mutex> g(lock);
  // A day asked for the first time starts at 0 here, so the clock value wins in the maximum below.
  // The reference stays valid for the update because the lock is still held.
  int64_t& last = lastOfDay[dayStart];
  const int64_t key = std::max(dayStart + timeOfDay, last + 1);
  last = key;
  return key;
}

TStoredHeader TSaveDB_Sr::SaveSR(ISuperObject& pData) {
  RequireTransaction("TSaveDB_Sr::SaveSR");
  ISuperObject sr = pData.O(reqkey::SR);
  if (!sr.IsObject()) RaiseLogged("提交数据有误！", "请求缺少表头SR", "TSaveDB_Sr::SaveSR");
  // The id has to be settled before anything else: the lookup below, the check sheet and all later
  // parts refer to the document by it.
  ChkRowID(sr, col::sr_ID);
  const std::string id = TJons::S(sr, col::sr_ID);
  // The old date and partner must be read before Ignore writes the header, since afterwards the
  // row holds the new ones.
  ISuperObject stored =
      SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(id)}, "sr_Date, HEX(sr_CustID) AS sr_CustID");
  // With no stored row both values stay empty, and an empty OldDate is how SaveSRE recognises a
  // new document.
  const TStoredHeader was{id, TJons::S(stored, col::sr_Date), TJons::S(stored, col::sr_CustID)};
  sr.SetS(reqkey::OldDate, was.OldDate);
  sr.SetS(reqkey::OldCustID, was.OldCustID);
  sr.SetI(col::sr_Auditing, 0);
  SQLiteDB->Ignore(diSR, sr);

  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  const std::string pdID = TJons::S(sr, col::sr_PdID);
  // The sheet's side is marked with 2 and the document's id. TSaveCheckDB::SheetSideOther reads
  // this pair to refuse a second gain or loss document for the same sheet.
  if ((type == rectype::kCheckGain || type == rectype::kCheckLoss) && !pdID.empty()) {
    const bool gain = type == rectype::kCheckGain;
    ISuperObject ic = ISuperObject::Object();
    ic.SetS(gain ? "ic_PrID" : "ic_DeID", id);
    ic.SetI(gain ? "ic_PrSt" : "ic_DeSt", 2);
    SQLiteDB->UpdateWhere(diIc, "ic_ID = ?", {TSqlArg::Id(pdID)}, ic);
  }
  return was;
}

// Rebuilds the receiving half of a transfer from its issuing lines. The two halves point at each
// other: issuing line A with pair id B, going from depot 1 to depot 2, yields a receiving line
// with id B, pair id A, going from depot 2 to depot 1. Rebuilding on each save keeps quantities
// and amounts of both halves equal.
void TSaveDB_Sr::MakeTransferIn(ISuperObject& pSRE) {
  ISuperObject lines = ISuperObject::Array();
  for (const ISuperObject& e : TJons::Arr(pSRE)) {
    if (!rectype::IsTransferIn(TJons::IV(e, col::sre_TypeID)))
      lines.Add(e);  // the editor's copy of the receiving lines goes
  }
  // The clones are gathered apart, because adding them to the list being walked would make the
  // loop clone them too.
  ISuperObject clones = ISuperObject::Array();
  for (const ISuperObject& e : lines) {
    if (!CheckSrERow(e, false, true, false)) continue;
    // This is a second handle on the same object, so the ids ChkRowID settles are visible through
    // e when the clone is made below.
    ISuperObject line = e;
    ChkRowID(line, col::sre_ID);
    ChkRowID(line, col::sre_SREID);
    ISuperObject c = e.Clone();
    c.SetS(col::sre_ID, TJons::S(e, col::sre_SREID));
    c.SetS(col::sre_SREID, TJons::S(e, col::sre_ID));
    const int64_t in = rectype::TransferInOf(TJons::IV(e, col::sre_TypeID));
    if (in != 0) {
      c.SetI(col::sre_TypeID, in);
    } else {
      // A type without a receiving counterpart is logged and does not stop the save; its clone
      // goes on with type 0.
      SQLiteDB->ErrLog("sre_TypeID错误（明细" + TJons::S(e, col::sre_ID) + " 类型" + TJons::S(e, col::sre_TypeID) + "）",
                       "MakeTransferIn");
      c.SetI(col::sre_TypeID, 0);
    }
    c.SetS(col::sre_DepotID, TJons::S(e, col::sre_DepotToID));
    c.SetS(col::sre_DepotToID, TJons::S(e, col::sre_DepotID));
    c.SetS(col::sre_Depot, TJons::S(e, col::sre_DepotTo));
    c.SetS(col::sre_DepotTo, TJons::S(e, col::sre_Depot));
    c.SetI(col::sre_IsValued, 1);
    clones.Add(c);
  }
  for (const ISuperObject& c : clones) lines.Add(c);
  pSRE = lines;
}

// Takes the most recently dated purchase cost of the commodity in this company, whichever partner
// it was agreed with. The dates are stored as text, so the ordering depends on a year-first
// format.
double TSaveDB_Sr::LastCost(const std::string& zCmID) {
  return TJons::DV(SQLiteDB->QueryRow("SELECT pc_Cost FROM " + TSqlMerge::T(diPrice) +
                                          " WHERE pc_CmID = ? AND UserCode = ? AND State = 1 AND pc_CostDate IS NOT NULL"
                                          " AND pc_CostDate <> '' ORDER BY pc_CostDate DESC LIMIT 1",
                                      {TSqlArg::Id(zCmID), CompanyID()}),
                   "pc_Cost");
}

// Remembers the last price per commodity and partner. One row carries both a cost and a sell side,
// each with its own date; the record type picks the side, and the row written names that side's
// columns alone.
void TSaveDB_Sr::SavePrice(int64_t zTypeID, const std::string& zCmID, const std::string& zCustID,
                           const std::string& zDate, double zPrice) {
  if (zCustID.empty() || zCmID.empty()) return;
  const rectype::TPriceSide side = rectype::PriceSideOf(zTypeID);
  if (side == rectype::TPriceSide::None) return;
  const bool cost = side == rectype::TPriceSide::Cost;
  const char* priceCol = cost ? "pc_Cost" : "pc_Sell";
  const char* dateCol = cost ? "pc_CostDate" : "pc_SellDate";
  const ISuperObject held = SQLiteDB->GetRowBy(diPrice, "pc_CmID = ? AND pc_CustID = ?",
                                               {TSqlArg::Id(zCmID), TSqlArg::Id(zCustID)}, dateCol);
  const std::string stored = TJons::S(held, dateCol);
  // The comparison is on text and strict, so a document of the same date replaces the stored price
  // and the last one saved that day wins.
  if (!stored.empty() && stored > zDate) return;  // an older document does not overwrite a newer price
  ISuperObject row = ISuperObject::Object();
  row.SetS("pc_CustID", zCustID);
  row.SetS("pc_CmID", zCmID);
  row.SetD(priceCol, zPrice);
  row.SetS(dateCol, zDate);
  row.SetI("State", istValid);
  if (held.IsObject() && held.Count() > 0)
    SQLiteDB->IgnoreHeld(diPrice, row);
  else
    SQLiteDB->Ignore(diPrice, row);
}

// Throws when a sent line id is malformed or already belongs to another document. Lines without an
// id are passed over, as they get a new one when written, and ids not stored yet match nothing in
// the query.
void TSaveDB_Sr::RefuseForeignLines(const std::string& zSrID, const ISuperObject& zLines) {
  std::vector<std::string> ids;
  for (const ISuperObject& e : zLines) {
    const std::string lineID = TJons::S(e, col::sre_ID);
    if (lineID.empty()) continue;
    if (!IsRowID(lineID)) throw std::runtime_error(cMsgForeignLine);
    ids.push_back(lineID);
  }
  // the lines are keyed by their own id alone: a line of another document
  // sent with this one would be moved over to it. The ids are bound, 256 to
  // a statement.
  ForIdLots(ids, 256, [&](const std::string& marks, TSqlArgs& args) {
    // The document id is appended after the line ids because its question mark stands last in the
    // statement.
    args.push_back(TSqlArg::Id(zSrID));
    const ISuperObject foreign = SQLiteDB->Query(
        "SELECT 1 AS F FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID IN (" + marks + ") AND sre_SRID <> ? LIMIT 1", args);
    if (foreign.Length() > 0) throw std::runtime_error(cMsgForeignLine);
  });
}

// Writes the lines in a fixed order: settle the time keys, complete transfers with their receiving
// lines, refuse foreign ids, then store each line with its provisional cost and update the price
// memory. zPosts says whether the lines are stored as audited straight away.
void TSaveDB_Sr::SaveSRE(ISuperObject& pData, const TStoredHeader& zStored, bool zPosts) {
  RequireTransaction("TSaveDB_Sr::SaveSRE");
  ISuperObject sr = pData.O(reqkey::SR);
  const std::string id = TJons::S(sr, col::sr_ID);
  const std::string cust = TJons::S(sr, col::sr_CustID);
  const std::string date = TJons::S(sr, col::sr_Date);
  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  const TDateTime day = DocDate(sr);

  // A new or re-dated document takes one fresh key for all its lines; one
  // saved again on its date keeps the stored keys of its lines.
  TDateTime oldDay = 0;
  const bool sameDay = TryStrToDate(zStored.OldDate, oldDay) && DateOf(oldDay) == day;
  // Zero means that no common key applies and each line looks up its own stored key in the loop
  // below.
  int64_t docKey = sameDay ? 0 : NewTimeKey(day);
  std::map<std::string, int64_t> storedKeys;
  if (sameDay) {
    for (const ISuperObject& r : SQLiteDB->Query(
             "SELECT HEX(sre_ID) AS ID, sre_Time FROM " + TSqlMerge::T(diSRE) + " WHERE sre_SRID = ?", {TSqlArg::Id(id)}))
      storedKeys[TJons::S(r, "ID")] = TJons::IV(r, col::sre_Time);
  }
  int64_t freshKey = docKey;
  // every line of a new document is new (a line id of another document was
  // refused above), so its costing starts at its own time
  const bool newDoc = zStored.OldDate.empty();
  const std::string today = zPosts ? TodayText() : std::string();

  ISuperObject sre = ArrOf(pData, reqkey::SRE);
  if (rectype::IsTransfer(type)) {
    // a line sent back without its pair's id keeps the pair it has
    std::map<std::string, std::string> pairOf;
    // Maps each issuing line to its stored receiving line. Without this the pair would get a fresh
    // id, and the stored receiving line would be left beside the new one.
    for (const ISuperObject& r : SQLiteDB->Query("SELECT HEX(sre_ID) AS ID, HEX(sre_SREID) AS Src FROM " +
                                                     TSqlMerge::T(diSRE) + " WHERE sre_SRID = ? AND sre_TypeID IN (" +
                                                     rectype::TransferInList() + ")",
                                                 {TSqlArg::Id(id)}))
      pairOf[TJons::S(r, "Src")] = TJons::S(r, "ID");
    for (const ISuperObject& e : sre) {
      const auto it = pairOf.find(Upper(TJons::S(e, col::sre_ID)));
      if (it != pairOf.end() && TJons::S(e, col::sre_SREID).empty()) e.SetS(col::sre_SREID, it->second);
    }
    // This has to run before RefuseForeignLines, so that the ids of the receiving lines are
    // checked as well. It replaces the array, which is why the result is put back into the
    // request.
    MakeTransferIn(sre);
    pData.SetO(reqkey::SRE, sre);
  }
  RefuseForeignLines(id, sre);
  for (const ISuperObject& e : sre) {
    if (!CheckSrERow(e, false, true, false)) continue;
    ISuperObject line = e;
    line.SetS(col::sre_SRID, id);
    ChkRowID(line, col::sre_ID);

    const int64_t lineType = TJons::IV(line, col::sre_TypeID);
    const double bNum = TJons::DV(line, col::sre_BNum);
    const double bAmount = TJons::DV(line, col::sre_BAmount);
    line.SetD(col::sre_CostNum, bNum);
    // A cost line comes in at its amount, and so does opening stock (its
    // lines carry the cost typed for it, which no costing run sets again);
    // scrap comes in at nothing (the product of its assembly keeps the whole
    // cost of the parts); any other receipt at the latest purchase price
    // until the costing values it.
    double provisional = 0;
    // For a quantity of 10, an amount of 500 and a latest cost of 48, a cost or opening line gets
    // 500, scrap gets 0 and any other line gets 480.
    if (TRecNo::GetIsCost(lineType) || lineType == rectype::kOpeningStock)
      provisional = bAmount;
    else if (lineType != rectype::kScrap)
      provisional = bNum * LastCost(TJons::S(line, col::sre_CmID));
    line.SetD(col::sre_CostAmount, provisional);

    int64_t key = docKey;
    if (key <= 0) {
      const auto it = storedKeys.find(Upper(TJons::S(line, col::sre_ID)));
      if (it != storedKeys.end() && it->second > 0) {
        key = it->second;
      } else {
        // Lines added to a document kept on its date share one new key, made when the first of
        // them turns up: with three stored lines and two added ones, the three keep their keys and
        // the two get the same fresh one.
        if (freshKey <= 0) freshKey = NewTimeKey(day);
        key = freshKey;
      }
    }
    line.SetI(col::sre_Time, key);
    line.SetI(col::sre_Auditing, zPosts ? 1 : 0);
    if (zPosts) {
      line.SetS(col::sre_AudDate, today);
      // On a document saved before, sre_OldTime is left out of the write, since costing may still
      // need the time the line held earlier.
      if (newDoc) line.SetI(col::sre_OldTime, key);
    }
    SQLiteDB->Ignore(diSRE, line);

    // a line removed from the document leaves no price behind
    if (TJons::IV(line, "State", istValid) == istValid)
      SavePrice(lineType, TJons::S(line, col::sre_CmID), cust, date, TFun::Divided(bAmount, bNum, 10));
  }
}

// Handles two separate things: the partner's item for the document total, and the payment part
// sent along with it. The first runs even when no payment entries are sent.
void TSaveDB_Sr::SaveSRF(ISuperObject& pData, const TStoredHeader& zStored) {
  RequireTransaction("TSaveDB_Sr::SaveSRF");
  ISuperObject sr = pData.O(reqkey::SR);
  const std::string id = TJons::S(sr, col::sr_ID);
  const std::string cust = TJons::S(sr, col::sr_CustID);
  const std::string& oldCust = zStored.OldCustID;
  const std::string date = TJons::S(sr, col::sr_Date);
  const int64_t type = TJons::IV(sr, col::sr_TypeID);

  // A system partner is treated like no partner at all: no item is made for it and its payment
  // entries are not applied.
  const bool noPartner = cust.empty() || FSaveDBFc->CustIsSys(cust);
  const bool item = !noPartner && rectype::MakesPartnerItem(type);
  if (item) {
    FSaveDBFc->ToFc(static_cast<int>(type), static_cast<int>(TJons::IV(sr, "State", istValid)),
                    static_cast<int>(TJons::IV(sr, col::sr_Auditing)), cust, id, date, TJons::DV(sr, col::sr_SumMoney));
    if (!rectype::HoldsDeposits(type)) FSaveDBFc->UpdateRP(cust);
  }
  // A partner changed on a stored document: the item it left must not count
  // for the former partner any more.
  if (!oldCust.empty() && Upper(oldCust) != Upper(cust)) {
    // The item is keyed by the document id. When the new partner gets an item, ToFc above has
    // already dealt with that row; otherwise the old row would stay valid and has to be marked
    // deleted here.
    if (!item) {
      ISuperObject gone = ISuperObject::Object();
      gone.SetI("State", istDel);
      SQLiteDB->UpdateWhere(diFnC, "fc_ID = ?", {TSqlArg::Id(id)}, gone);
    }
    // The former partner's totals are worked out last, once the item has moved or gone.
    FSaveDBFc->UpdateRP(oldCust);
  }

  ISuperObject srfe = pData.O(reqkey::SRFE);
  // Without entries the stored payment part is left untouched, which TSaveCheckDB::KeepsTakenOver
  // relies on when it counts stored money.
  if (TJons::GetJArrCount(srfe) == 0) return;
  const std::string purID = TJons::S(sr, col::sr_PurID);
  for (const ISuperObject& e : srfe) {
    const int64_t sbj = TJons::IV(e, col::fne_SbjCode);
    // Entries on 1501 and 2501 name the source order instead of this document. That is how
    // TSaveCheckDB finds money paid on an order and taken over by another document.
    e.SetS(col::fne_SRID, sbj == 1501 || sbj == 2501 ? purID : id);
    e.SetS(col::fne_Date, date);
    e.SetI(col::fne_Auditing, 0);
  }
  ISuperObject srf = pData.O(reqkey::SRF);
  if (!srf.IsObject()) {
    srf = ISuperObject::Object();
    pData.SetO(reqkey::SRF, srf);
  }
  srf.SetS(col::fn_SRID, id);
  srf.SetI(col::fn_Auditing, 0);
  // the payment part belongs to the document: its partner, project and date
  // follow it
  srf.SetS(col::fn_CustID, cust);
  srf.SetS(col::fn_ProjectID, TJons::S(sr, col::sr_ProjectID));
  srf.SetS(col::fn_Date, date);
  // The value 2 marks a document's own payment part; TSaveCheckDB::CheckFnnPR leaves such headers
  // out when it looks for settlements by other fund documents.
  if (!srf.Has(col::fn_IsSR)) srf.SetI(col::fn_IsSR, 2);
  // The type is derived from the stock document when none is sent, and a negative FnType is raised
  // to 0.
  if (TJons::IV(srf, col::fn_TypeID) <= 0) srf.SetI(col::fn_TypeID, std::max<int64_t>(rectype::Facts(type).FnType, 0));
  if (!srf.Has("State")) srf.SetI("State", istValid);
  // The header goes first because its entries are stored under the id it returns.
  const std::string fnID = FSaveDBFn->SaveFn(srf);
  FSaveDBFn->SaveFnE(srfe, fnID, static_cast<int>(TJons::IV(srf, col::fn_TypeID)));
  if (!noPartner) ApplyFnE(fnID);
}

// Brings the stored expense records in line with those sent, one record per payee. Stored headers
// are reused so that their ids survive, while entries are cleared and written again; headers left
// without positive money are marked deleted at the end.
void TSaveDB_Sr::SaveSRFS(ISuperObject& pData) {
  RequireTransaction("TSaveDB_Sr::SaveSRFS");
  ISuperObject sr = pData.O(reqkey::SR);
  const std::string id = TJons::S(sr, col::sr_ID);
  const std::string date = TJons::S(sr, col::sr_Date);
  constexpr int kExpense = static_cast<int>(rectype::kAsmExpense);

  // The stored expense records of the document, the first of each payee
  // reused for it; all their entries are written anew below.
  std::vector<std::string> stored;
  std::map<std::string, std::string> byPayee;
  for (const ISuperObject& r : SQLiteDB->Query("SELECT HEX(fn_ID) AS ID, HEX(fn_CustID) AS Cust FROM " +
                                                   TSqlMerge::T(diFn) + " WHERE fn_SRID = ? AND fn_TypeID = " +
                                                   std::to_string(kExpense) + " ORDER BY State = 1 DESC, rowid",
                                               {TSqlArg::Id(id)})) {
    stored.push_back(TJons::S(r, "ID"));
    // The first insert for a payee stays, and the query puts valid records ahead of others, so a
    // valid header is reused in preference to a deleted one.
    byPayee.emplace(TJons::S(r, "Cust"), TJons::S(r, "ID"));
    FSaveDBFn->ClearFnE(TJons::S(r, "ID"));
  }

  // The records sent, one per payee in the order of their first record; the
  // entries of a payee's later records join its first.
  std::vector<ISuperObject> records;
  std::map<std::string, size_t> slotOf;
  for (const ISuperObject& rec : TJons::Arr(pData.O(reqkey::SRFS))) {
    if (!rec.IsObject()) continue;
    ISuperObject entries = rec.O(reqkey::FnE);
    if (!entries.IsArray()) {
      entries = ISuperObject::Array();
      rec.SetO(reqkey::FnE, entries);
    }
    const std::string payee = Upper(TJons::S(rec, col::fn_CustID));
    // With payees A, B, A the list holds two records, and the third one's entries are added to the
    // record in slot 0. Records without a payee share one slot in the same way.
    const auto [slot, first] = slotOf.emplace(payee, records.size());
    if (first) {
      records.push_back(rec);
      continue;
    }
    ISuperObject into = records[slot->second].O(reqkey::FnE);
    for (const ISuperObject& e : entries) into.Add(e);
    // The merged record now points at the joined array as well, so the request shows the same
    // entries under both.
    rec.SetO(reqkey::FnE, into);
  }

  std::set<std::string> kept;  // headers left with a counting entry
  for (const ISuperObject& rec : records) {
    const auto was = byPayee.find(Upper(TJons::S(rec, col::fn_CustID)));
    ISuperObject entries = rec.O(reqkey::FnE);
    double money = 0;
    for (const ISuperObject& e : entries) {
      if (!e.IsObject()) continue;
      e.SetS(col::fne_SRID, id);
      e.SetS(col::fne_Date, date);
      e.SetI(col::fne_Auditing, 0);
      e.SetI("State", istValid);  // a cleared entry sent again counts again
      if (TJons::IV(e, col::fne_SbjCode) <= 0) e.SetI(col::fne_SbjCode, 1203);
      // The header amount adds up positive entries alone: 100, -20 and 50 give 150. The negative
      // entry is still handed to SaveFnE.
      if (TFun::EqualFloat(TJons::DV(e, col::fne_Money), 0) > 0) money += TJons::DV(e, col::fne_Money);
    }
    // The header is written from a copy, because removing the entries from the record itself would
    // take them out of the request too.
    ISuperObject head = rec.Clone();
    head.Delete(reqkey::FnE);
    // The id is replaced by the stored one of this payee whatever the request sent; an empty id
    // stands for a new record.
    head.SetS(col::fn_ID, was != byPayee.end() ? was->second : "");
    head.SetS(col::fn_SRID, id);
    head.SetI(col::fn_TypeID, kExpense);
    head.SetI(col::fn_IsSR, 2);
    head.SetS(col::fn_ProjectID, TJons::S(sr, col::sr_ProjectID));
    head.SetS(col::fn_Date, date);
    if (TJons::S(head, col::fn_GuyID).empty()) head.SetS(col::fn_GuyID, TJons::S(sr, col::sr_GuyID));
    head.SetD(col::fn_Amount, money);
    head.SetI(col::fn_Auditing, 0);
    head.SetI("State", istValid);
    const std::string fnID = FSaveDBFn->SaveFn(head);
    rec.SetS(col::fn_ID, fnID);
    FSaveDBFn->SaveFnE(entries, fnID, kExpense);
    // A record whose entries add up to nothing is still saved first, then marked deleted, so the
    // header does not count with an amount of zero.
    if (TFun::EqualFloat(money, 0) > 0)
      kept.insert(Upper(fnID));
    else
      FSaveDBFn->SetFnState(fnID, istDel);
  }
  // a stored record no longer sent is no record any more
  for (const std::string& fnID : stored)
    if (!kept.count(Upper(fnID))) FSaveDBFn->SetFnState(fnID, istDel);
}

// A header without entries has nothing to apply, so it is not handed to FneToFc.
void TSaveDB_Sr::ApplyFnE(const std::string& zFnID) {
  if (!zFnID.empty() &&
      TJons::IV(SQLiteDB->GetRowBy(diFnE, "fne_FNID = ?", {TSqlArg::Id(zFnID)}, "COUNT(*)"), "COUNT(*)") > 0)
    FSaveDBFc->FneToFc(zFnID);
}

// Rows without a srg_GuyID are skipped. The others are tied to the document id, so the header must
// have its id by now.
void TSaveDB_Sr::SaveSRG(ISuperObject& pData) {
  RequireTransaction("TSaveDB_Sr::SaveSRG");
  const std::string id = TJons::S(pData.O(reqkey::SR), col::sr_ID);
  for (const ISuperObject& e : TJons::Arr(pData.O("SRG"))) {
    if (TJons::S(e, "srg_GuyID").empty()) continue;
    ISuperObject row = e;
    row.SetS("srg_SRID", id);
    ChkRowID(row, "srg_ID");
    SQLiteDB->Ignore(diSRG, row);
  }
}

// Repeats the partner postings of SaveSRF from what is stored, for callers that hold no request.
// It stops early when the document does not exist or has no partner that keeps items.
void TSaveDB_Sr::RepostFc(const std::string& zSRID) {
  RequireTransaction("TSaveDB_Sr::RepostFc");
  ISuperObject sr = SQLiteDB->GetRowBy(diSR, "sr_ID = ?", {TSqlArg::Id(zSRID)});
  if (TJons::IsNull(sr)) return;
  const std::string cust = TJons::S(sr, col::sr_CustID);
  if (cust.empty() || FSaveDBFc->CustIsSys(cust)) return;
  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  if (rectype::MakesPartnerItem(type))
    FSaveDBFc->ToFc(static_cast<int>(type), static_cast<int>(TJons::IV(sr, "State")),
                    static_cast<int>(TJons::IV(sr, col::sr_Auditing)), cust, zSRID, TJons::S(sr, col::sr_Date),
                    TJons::DV(sr, col::sr_SumMoney));
  ApplyFnE(
      TJons::S(SQLiteDB->GetRowBy(diFn, "fn_SRID = ? AND fn_IsSR = 2", {TSqlArg::Id(zSRID)}, "HEX(fn_ID) AS fn_ID"),
               col::fn_ID));
  // The totals come last, after both the document's item and its payment entries have been posted.
  FSaveDBFc->UpdateRP(cust);
}
