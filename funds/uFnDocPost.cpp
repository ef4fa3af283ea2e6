/*
 * Carries a change of a financial document's audit flag or state through to its postings, and
 * answers whether a document may be saved, audited or dated as asked. Audit and SetState read the
 * header, write the change through TSaveDBFn and call Repost for the kinds that need it; all three
 * require an open transaction, which InOneTransaction can supply. The checks only read, and where
 * they take zMess they put the reason for a refusal there.
 */
#include "funds/uFnDocPost.h"

#include <exception>
#include <stdexcept>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"

namespace {

constexpr const char* cMsgNoFnDoc = "财务单据没找到！";

// The logon context the data layer asks about the book.
const TUserMain* BookCtx() { return UserMainDB ? UserMainDB : UserMain; }

std::string FnWhere(const std::string& zFnID) { return "fn_ID = " + TSqlMerge::X(zFnID); }

// The stored header's type, partners and audit flag; raises when it is gone.
ISuperObject StoredHead(const std::string& zFnID) {
  // An empty id skips the query and ends in the same raise as a document that is gone.
  ISuperObject fn = zFnID.empty() ? ISuperObject()
                                  : SQLiteDB->GetRow(diFn, FnWhere(zFnID),
                                                     "fn_TypeID, fn_Auditing, HEX(fn_CustID) AS fn_CustID, "
                                                     "HEX(fn_CustToID) AS fn_CustToID");
  if (TJons::IsNull(fn)) RaiseLogged(cMsgNoFnDoc, "财务单据" + zFnID + " 不存在", "TFnDocPost");
  return fn;
}

}  // namespace

// Both ends of the range count: 313 is still a WriteOff, while 314 gives Flags, for which Repost
// does nothing.
TFnPostKind TFnDocPost::KindOf(int64_t zTypeID) {
  if (zTypeID == 501 || zTypeID == 601) return TFnPostKind::Settlement;
  if (zTypeID >= 301 && zTypeID <= 313) return TFnPostKind::WriteOff;
  return TFnPostKind::Flags;
}

void TFnDocPost::Audit(const std::string& zFnID, bool zIsAd) {
  RequireTransaction("TFnDocPost::Audit");
  // Read before the change, so a missing document raises before anything is written.
  const ISuperObject fn = StoredHead(zFnID);
  TSaveDBFn().AuditFn(zFnID, zIsAd);
  if (KindOf(TJons::IV(fn, col::fn_TypeID)) != TFnPostKind::Flags) Repost(zFnID);
}

void TFnDocPost::SetState(const std::string& zFnID, int zState) {
  RequireTransaction("TFnDocPost::SetState");
  const ISuperObject fn = StoredHead(zFnID);
  TSaveDBFn().SetFnState(zFnID, zState);
  if (KindOf(TJons::IV(fn, col::fn_TypeID)) != TFnPostKind::Flags) Repost(zFnID);
}

void TFnDocPost::Repost(const std::string& zFnID) {
  RequireTransaction("TFnDocPost::Repost");
  // The header is read afresh because Audit may just have changed fn_Auditing, and AuditFc below
  // needs the new value.
  const ISuperObject fn = StoredHead(zFnID);
  if (KindOf(TJons::IV(fn, col::fn_TypeID)) == TFnPostKind::Flags) return;
  TPayDBCust fc;
  fc.FneToFc(zFnID);
  // every entry, whatever its State: a voided or deleted one takes its
  // application with it; the document's own item was posted by FneToFc
  const ISuperObject entries =
      TReadDB_Fn().ReadFnEAll(zFnID, "HEX(E.fne_ID) AS fne_ID, HEX(E.fne_SRID) AS fne_SRID, E.fne_Auditing, E.State");
  fc.AuditFc("", entries, TJons::IV(fn, col::fn_Auditing) == 1);
  fc.UpdateRP(TJons::S(fn, col::fn_CustID));
  fc.UpdateRP(TJons::S(fn, col::fn_CustToID));
}

TFnDocPost::TStored TFnDocPost::Stored(const std::string& zFnID) {
  TStored f;
  if (zFnID.empty()) return f;
  // The UserCode condition makes a document stored under another code come back with Exists false;
  // without a user context the code compared is 0.
  ISuperObject row = SQLiteDB->QueryRow("SELECT fn_Code, fn_Date, fn_Auditing, State FROM " + TSqlMerge::T(diFn) +
                                            " WHERE fn_ID = ? AND UserCode = ?",
                                        {TSqlArg::Id(zFnID), UserMainCtx() ? UserMainCtx()->E_ID() : 0});
  if (!row) return f;
  f.Exists = true;
  f.Code = TJons::S(row, col::fn_Code);
  f.Date = TJons::S(row, col::fn_Date);
  f.State = TJons::IV(row, "State");
  f.Audited = TJons::IV(row, col::fn_Auditing) == 1;
  return f;
}

bool TFnDocPost::MaySave(const TStored& zWas, std::string& zMess) {
  // A document not stored yet passes; a stored one must be in the state istValid.
  if (!zWas.Exists || zWas.State == istValid) return true;
  zMess = zWas.Code + cMsgFnNotValid;
  return false;
}

bool TFnDocPost::IsAudited(const std::string& zFnID) {
  return !zFnID.empty() && SQLiteDB->GetValueI(diFn, FnWhere(zFnID), col::fn_Auditing) == 1;
}

bool TFnDocPost::BookAuditsByHand() {
  const TUserMain* um = BookCtx();
  return um && um->B_IsAdu();
}

bool TFnDocPost::AuditsOnSave(const ISuperObject& zReq) {
  // A book that does not audit by hand audits on every save; otherwise the request has to ask for
  // it. Without a logon context BookAuditsByHand is false, so the answer is true.
  return !BookAuditsByHand() || TJons::IV(zReq, reqkey::IsAudit) == 1;
}

bool TFnDocPost::MayAudit(std::string& zMess) {
  const TUserMain* um = BookCtx();
  if (!um || !um->U_IsNotAdu()) return true;
  zMess = cMsgRightRefused;
  return false;
}

// zFirst and zLast can be relied on only when the answer is Closed; the other answers may leave
// them as they were passed in.
TFnDocPost::TPeriodDay TFnDocPost::PeriodDay(const std::string& zDate, TDateTime& zFirst, TDateTime& zLast) {
  TDateTime day = 0;
  if (!TryStrToDate(zDate, day)) return TPeriodDay::NoDate;
  const TUserMain* um = BookCtx();
  if (!um || um->B_PerNow() <= 0) return TPeriodDay::Open;
  try {
    zFirst = um->MPerDate(0);
    zLast = um->PeriodEnd(0);
  } catch (const std::exception&) {
    return TPeriodDay::Open;  // no valid current period: nothing is known to be closed
  }
  // Only the first day decides: the day before it is Closed, while the first day itself and any
  // day after the period's end are Open.
  return DateOf(day) >= DateOf(zFirst) ? TPeriodDay::Open : TPeriodDay::Closed;
}

// A text that is no date counts as not closed here, whereas DateInPeriod refuses it.
bool TFnDocPost::InClosedMonth(const std::string& zDate) {
  TDateTime first = 0, last = 0;
  return PeriodDay(zDate, first, last) == TPeriodDay::Closed;
}

bool TFnDocPost::DateInPeriod(const std::string& zDate, std::string& zMess) {
  TDateTime first = 0, last = 0;
  switch (PeriodDay(zDate, first, last)) {
    case TPeriodDay::Open: return true;
    case TPeriodDay::NoDate: zMess = "单据日期无效：" + zDate; return false;
    case TPeriodDay::Closed: break;
  }
  // a later day than the period's last is the editor's to refuse, as on the
  // stock side
  zMess = "请在" + TFun::DateToStrA(first) + "至" + TFun::DateToStrA(last) + "之间";
  return false;
}

bool TFnDocPost::SaveInPeriod(const std::string& zFnID, const std::string& zNewDate, std::string& zMess) {
  // Both the new and the stored date are tested, so a document can be moved neither into a closed
  // period nor out of one. An empty new date skips the first test, and a document without a stored
  // date passes the second.
  if (!zNewDate.empty() && !DateInPeriod(zNewDate, zMess)) return false;
  if (zFnID.empty()) return true;
  const std::string stored = SQLiteDB->GetValue(diFn, FnWhere(zFnID), col::fn_Date);
  return stored.empty() || DateInPeriod(stored, zMess);
}

bool TFnDocPost::InOneTransaction(const std::function<void()>& zWork, std::string& zMess, const char* zFallback) {
  try {
    TTransaction tx(*SQLiteDB);
    TPartnerBalances balances;
    zWork();
    // Flush comes before Commit so that what it writes belongs to the same transaction; an
    // exception from zWork skips both.
    balances.Flush();
    tx.Commit();
    return true;
  } catch (const std::exception& e) {
    // Tests the first character of the message, so an exception with an empty text still gives the
    // caller the fallback words.
    zMess = *e.what() ? e.what() : zFallback;
  } catch (...) {
    zMess = zFallback;
  }
  return false;
}
