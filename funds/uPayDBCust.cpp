/*
 * Turns the stored entries of a fund document into open items or into applications on them, and
 * keeps residuals and partner balances in step. Data moves one way: applications are written
 * first, an item's residual is summed from them in SQL, and the partner's balances are then summed
 * from the residuals, so a step run early reads old figures. UpdateRP and the scope object share a
 * thread-local list of noted partners, which puts off that last step until Flush. The audit
 * methods and FollowEntries stop at the residuals; the balances need a separate UpdateRP.
 */
#include "funds/uPayDBCust.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "core/uColsContact.h"
#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uPartnerBalance.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"

namespace {

// Without a signed-on user the company is 0, and the queries then match only rows with UserCode 0.
int64_t CompanyID() { return UserMainCtx() ? UserMainCtx()->E_ID() : 0; }

// The sync mark of a changed row; its time is the parameter StampArg binds.
constexpr const char* kStampSet = ", UpdateCt = 0, UpdateDate = ?";
// Bind it at the place of the question mark in kStampSet, which is after the values set before it
// and ahead of those in the WHERE clause.
TSqlArg StampArg() { return NowDateTimeText(); }

ISuperObject StateRow(int64_t zState) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", zState);
  return row;
}

// The partners noted by the open scopes of this thread.
struct TNoted {
  // Number of open scopes; UpdateRP takes notes only while it is above 0.
  int Depth = 0;
  std::vector<std::string> Order;
  std::set<std::string> Seen;  // upper case: one partner, however its id is written
};
// One list per thread, so a scope open on one thread does not hold back the balances saved by
// another.
thread_local TNoted tNoted;

// Used only for the key in Seen; Order keeps the id as it was first written. The cast to unsigned
// char is needed because toupper is undefined for negative values.
std::string UpperID(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// FOuter is set before the body raises Depth, so only the first scope sees 0 and becomes the
// outermost.
TPartnerBalances::TPartnerBalances() : FOuter(tNoted.Depth == 0) { ++tNoted.Depth; }

// An inner scope leaves its notes to the outer one; the outermost clears the list, flushed or not,
// so that a rolled-back save leaves nothing for the next.
TPartnerBalances::~TPartnerBalances() {
  --tNoted.Depth;
  if (FOuter) tNoted = TNoted();
}

void TPartnerBalances::Flush() {
  RequireTransaction("TPartnerBalances::Flush");
  if (!FOuter) return;
  std::vector<std::string> order;
  // Emptying the list first lets a partner be noted again later. RecomputeRP is called directly
  // because UpdateRP would only note the partner again while the scope is open.
  order.swap(tNoted.Order);
  tNoted.Seen.clear();
  for (const std::string& cust : order) TPayDBCust::RecomputeRP(cust);
}

std::vector<std::string> TPartnerBalances::Pending() { return tNoted.Order; }

// The subject's sc_Coe gives the sign: an application of 30 with coefficient -1 adds -30. Held
// applications (State 5) do not count, nor do those whose subject has no row; without applications
// the sum is 0.
double TPayDBCust::Applied(const std::string& zFCID) {
  const std::string sql = "SELECT IFNULL(SUM(ce.fce_Amount * sc.sc_Coe), 0) AS A FROM " + TSqlMerge::T(diFnCe) +
                          " AS ce INNER JOIN " + TSqlMerge::T(diSbjcode) +
                          " AS sc ON sc.sc_ID = ce.fce_SbjID WHERE ce.fce_FCID = ? AND ce.State = 1 AND ce.UserCode = ?";
  return TJons::DV(SQLiteDB->QueryRow(sql, {TSqlArg::Id(zFCID), CompanyID()}), "A");
}

void TPayDBCust::ToFc(int zTypeID, int zState, int zIsAdtn, const std::string& zCustID, const std::string& zID,
                      const std::string& zDate, double zMoney) {
  RequireTransaction("TPayDBCust::ToFc");
  if (zCustID.empty()) return;
  // The item may already have applications when its document is saved again. An amount of 100 with
  // -30 applied leaves 70; with -120 applied it leaves 0 here, where SumToFc would raise.
  const double applied = Applied(zID);
  ISuperObject row = ISuperObject::Object();
  row.SetI("fc_TypeID", zTypeID);
  row.SetS("fc_ID", zID);
  row.SetS("fc_Date", zDate);
  row.SetS("fc_CustID", zCustID);
  row.SetD("fc_Amount", zMoney);
  row.SetD("fc_RsdAmount", std::max(zMoney + applied, 0.0));
  row.SetI("State", GetAudState(zState, zIsAdtn));
  SQLiteDB->Ignore(diFnC, row);
}

void TPayDBCust::FneToFc(const std::string& zFnID) {
  RequireTransaction("TPayDBCust::FneToFc");
  ISuperObject fn = SQLiteDB->GetRowBy(diFn, "fn_ID = ?", {TSqlArg::Id(zFnID)}, "*", false);
  if (TJons::IsNull(fn)) RaiseLogged("财务单据未保存成功！", "财务单据" + zFnID + " 无表头", "TPayDBCust::FneToFc");
  ISuperObject fne = SQLiteDB->GetRowsBy(diFnE, "fne_FNID = ?", {TSqlArg::Id(zFnID)});
  if (TJons::GetJArrCount(fne) == 0) RaiseLogged("FneToFc空错误", "财务单据" + zFnID + " 无分录", "TPayDBCust::FneToFc");

  const int64_t typeID = TJons::IV(fn, col::fn_TypeID);
  const std::string custID = TJons::S(fn, col::fn_CustID);
  // These two types are advances: they open an item instead of settling others.
  if (typeID == 504 || typeID == 604) {
    const int64_t sbjJS = SQLiteDB->GetValueI(
        "SELECT re_SbjJS FROM " + TSqlMerge::T(diRecordno) + " WHERE re_ID = " + TSqlMerge::IV(typeID), "re_SbjJS");
    // With a subject base of 1000 the entry looked for is 1301. If there is none, no item is
    // written. The item takes State and audit from this entry, not from the header.
    ISuperObject e = TJons::GetJArrRow(col::fne_SbjCode, sbjJS + 301, fne);
    if (e)
      ToFc(static_cast<int>(typeID), static_cast<int>(TJons::IV(e, "State")),
           static_cast<int>(TJons::IV(e, col::fne_Auditing)), custID, TJons::S(fn, col::fn_SRID),
           TJons::S(fn, col::fn_Date), TJons::DV(e, col::fne_Money));
  } else {
    // The applications must be stored before the residuals are summed, because SumToFc reads them
    // back from the table.
    FneToFce(fne, static_cast<int>(typeID));
    SumToFc(fne);
  }
  const std::string custToID = TJons::S(fn, col::fn_CustToID);
  if (!custToID.empty()) {
    // A write-off with a second partner moves what it settles over to that
    // partner: its entry without a document is the second partner's open
    // item, keyed by the write-off, with the State and audit of the entry.
    ISuperObject e = MovedEntry(fne);
    std::string itemID = TJons::S(fn, col::fn_SRID);
    if (itemID.empty()) itemID = zFnID;
    if (e)
      ToFc(static_cast<int>(typeID), static_cast<int>(TJons::IV(e, "State")),
           static_cast<int>(TJons::IV(e, col::fne_Auditing)), custToID, itemID, TJons::S(fn, col::fn_Date),
           TJons::DV(e, col::fne_Money));
  }
  // Comes last because the balances are built from the residuals written above.
  UpdateRP(custID);
  if (!custToID.empty()) UpdateRP(custToID);
}

// The remainder by 1000 matches 1404 and 2404 alike. A valid entry wins at once; otherwise the
// first match is returned whatever its State, so a deleted write-off can still pass its State on
// to the item. The result is null when nothing matches.
ISuperObject TPayDBCust::MovedEntry(const ISuperObject& zFnEList) {
  ISuperObject found;
  for (const ISuperObject& e : TJons::Arr(zFnEList)) {
    if (!TJons::S(e, col::fne_SRID).empty() || TJons::IV(e, col::fne_SbjCode) % 1000 != 404) continue;
    if (TJons::IV(e, "State") == istValid) return e;
    if (!found) found = e;
  }
  return found;
}

void TPayDBCust::FneToFce(const ISuperObject& zFnEList, int zTypeID) {
  RequireTransaction("TPayDBCust::FneToFce");
  const TUserContext* ctx = UserMainCtx();
  for (const ISuperObject& e : TJons::Arr(zFnEList)) {
    const std::string fcID = TJons::S(e, col::fne_SRID);
    if (fcID.empty()) continue;
    ISuperObject row = ISuperObject::Object();
    row.SetS("fce_ID", TJons::S(e, col::fne_ID));
    row.SetS("fce_FCID", fcID);
    row.SetI("fce_SbjID", TJons::IV(e, col::fne_SbjCode));
    row.SetI("fce_TypeID", zTypeID);
    // what the entry settles on the item: a settlement's share on a return
    // is negative (the money comes back) and settles the return by its size
    row.SetD("fce_Amount", std::fabs(TJons::DV(e, col::fne_Money)));
    // An entry row that carries no State is taken as valid.
    row.SetI("State", GetAudState(TJons::IV(e, "State", istValid), TJons::IV(e, col::fne_Auditing)));
    row.SetI("AccBookID", ctx ? ctx->B_ID() : 0);
    row.SetI("AffltID", ctx ? ctx->A_ID() : 0);
    SQLiteDB->Ignore(diFnCe, row);
  }
}

void TPayDBCust::SumToFc(const ISuperObject& zFnEList) {
  RequireTransaction("TPayDBCust::SumToFc");
  std::set<std::string> done;
  for (const ISuperObject& e : TJons::Arr(zFnEList)) {
    const std::string fcID = TJons::S(e, col::fne_SRID);
    // Several entries may name one document; the set makes sure its residual is computed once.
    if (!fcID.empty() && done.insert(fcID).second) SumToFc(fcID);
  }
}

void TPayDBCust::SumToFc(const std::string& zFCID) {
  RequireTransaction("TPayDBCust::SumToFc");
  const double applied = Applied(zFCID);
  const TSqlArg id = TSqlArg::Id(zFCID);
  const double amount = TJons::DV(SQLiteDB->GetRowBy(diFnC, "fc_ID = ?", {id}, "fc_Amount"), "fc_Amount");
  // Amount 100 with -100 applied gives 0 and passes; with -130 it gives -30 and raises before the
  // residual is written. The MAX in the update keeps a tiny negative remainder that passes this
  // comparison from being stored.
  if (TFun::EqualFloat(amount + applied, 0) < 0)
    RaiseLogged("已核销完成，不能重复核销！",
                "往来单" + zFCID + " 金额" + TFun::FloatToStrB(amount, 6) + " 核销" + TFun::FloatToStrB(applied, 6),
                "TPayDBCust::SumToFc");
  // the applied sum as its text to ten places makes it, as it always was stored
  SQLiteDB->Exec("UPDATE " + TSqlMerge::T(diFnC) + " SET fc_RsdAmount = MAX(fc_Amount + (CAST(? AS REAL)), 0)" +
                     kStampSet + " WHERE fc_ID = ?",
                 {TFun::FloatToStrB(applied, 10), StampArg(), id});
}

void TPayDBCust::AuditFc(const std::string& pFcID, bool zIsAd) {
  RequireTransaction("TPayDBCust::AuditFc");
  // a deleted item (its document went to the walk-in partner) stays deleted
  const TSqlArg id = TSqlArg::Id(pFcID);
  SQLiteDB->UpdateWhere(diFnC, "fc_ID = ? AND State <> 0", {id}, StateRow(zIsAd ? istValid : istHang));
  if (zIsAd) {
    // An application belongs to one entry row: the entry id together with the
    // document it applies to (a settlement spreads one entry id over several
    // documents).
    const std::string ce = TSqlMerge::T(diFnCe);
    // An application whose entry can no longer be found gets State 0 here, whereas FollowEntries
    // leaves its State as it is.
    SQLiteDB->Exec("UPDATE " + ce + " SET State = IFNULL(" + StateFromEntry(ce) + ", 0)" + kStampSet +
                       " WHERE fce_FCID = ?",
                   {StampArg(), id});
  }
  // Must follow the state changes, since only applications with State 1 enter the sum.
  SumToFc(pFcID);
}

// The condition is placed in the SQL as text and used in two statements. It must not contain
// parameters of its own, because the stamp is the only value bound.
void TPayDBCust::FollowEntries(const std::string& zEntryWhere) {
  RequireTransaction("TPayDBCust::FollowEntries");
  const std::string ce = TSqlMerge::T(diFnCe);
  const std::string of = " WHERE fce_ID IN (SELECT fne_ID FROM " + TSqlMerge::T(diFnE) + " WHERE " + zEntryWhere + ")";
  std::vector<std::string> items;
  // HEX turns the stored id into text, the form in which SumToFc takes it.
  for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT DISTINCT HEX(fce_FCID) AS F FROM " + ce + of))
    items.push_back(TJons::S(r, "F"));
  if (items.empty()) return;
  SQLiteDB->Exec("UPDATE " + ce + " SET State = IFNULL(" + StateFromEntry(ce) + ", State)" + kStampSet + of,
                 {StampArg()});
  for (const std::string& id : items) SumToFc(id);
}

// An entry with State 1 and audit 0 yields 5, one with State 0 yields 0. The match needs both the
// entry id and the document, and gives NULL when there is none, so each caller wraps it in IFNULL
// with its own fallback.
std::string TPayDBCust::StateFromEntry(const std::string& ce) {
  return "(SELECT CASE WHEN e.State = 1 AND e.fne_Auditing <> 1 THEN 5 ELSE e.State END FROM " +
         TSqlMerge::T(diFnE) + " AS e WHERE e.fne_ID = " + ce + ".fce_ID AND e.fne_SRID = " + ce + ".fce_FCID)";
}

// Here the states come from the rows passed in, not from the entry table, so the rows must already
// carry the new audit value.
void TPayDBCust::AuditFc(const std::string& pFcID, const ISuperObject& pFnEData, bool zIsAd) {
  RequireTransaction("TPayDBCust::AuditFc");
  if (!pFcID.empty() && !TJons::IsNull(SQLiteDB->GetRowBy(diFnC, "fc_ID = ?", {TSqlArg::Id(pFcID)}, "fc_ID", false))) {
    SQLiteDB->UpdateWhere(diFnC, "fc_ID = ? AND State <> 0", {TSqlArg::Id(pFcID)}, StateRow(zIsAd ? istValid : istHang));
    SumToFc(pFcID);
  }
  std::set<std::string> items;
  for (const ISuperObject& e : TJons::Arr(pFnEData)) {
    const std::string fcID = TJons::S(e, col::fne_SRID);
    if (fcID.empty()) continue;  // an entry without a document has no application
    const int64_t st = GetAudState(TJons::IV(e, "State", istValid), TJons::IV(e, col::fne_Auditing));
    SQLiteDB->UpdateWhere(diFnCe, "fce_ID = ? AND fce_FCID = ?",
                          {TSqlArg::Id(TJons::S(e, col::fne_ID)), TSqlArg::Id(fcID)}, StateRow(st));
    items.insert(fcID);
  }
  // Summed only after every application has its new State; summing inside the loop could see a
  // half-changed set and raise for an overdrawn item.
  for (const std::string& id : items) SumToFc(id);
}

void TPayDBCust::UpdateRP(const std::string& zCustID) {
  RequireTransaction("TPayDBCust::UpdateRP");
  if (zCustID.empty()) return;
  if (tNoted.Depth > 0) {
    if (tNoted.Seen.insert(UpperID(zCustID)).second) tNoted.Order.push_back(zCustID);
    return;
  }
  RecomputeRP(zCustID);
}

// Both balances are overwritten from a single query, so running it again does no harm. The two
// question marks are bound to the partner and the company, in that order.
void TPayDBCust::RecomputeRP(const std::string& zCustID) {
  const std::string sql = "SELECT " + PartnerBalanceSum(true) + " AS AR, " + PartnerBalanceSum(false) + " AS AP" +
                          PartnerItemsFrom(TSqlMerge::T(diFnC), TSqlMerge::T(diRecordno), "?", "?");
  ISuperObject sums = SQLiteDB->QueryRow(sql, {TSqlArg::Id(zCustID), CompanyID()});
  ISuperObject row = ISuperObject::Object();
  row.SetD(col::cn_FcAR, TJons::DV(sums, "AR"));
  row.SetD(col::cn_FcAP, TJons::DV(sums, "AP"));
  SQLiteDB->UpdateWhere(diCust, "cn_ID = ?", {TSqlArg::Id(zCustID)}, row);
}

// An empty id is not the walk-in partner.
bool TPayDBCust::CustIsSys(const std::string& zCustID) {
  if (zCustID.empty()) return false;
  return TJons::S(SQLiteDB->GetRowBy(diCust, "cn_ID = ?", {TSqlArg::Id(zCustID)}, col::cn_System), col::cn_System) ==
         "1";
}
