/*
 * Stores a fund document as a header, its entries and their account movements, and keeps the three
 * in step. A movement has the same two-part key as its entry, the entry id plus the document id,
 * so either can be found from the other. SaveFn runs first, because SaveFnE writes the id it
 * answers into the entries and movements. Later state changes go to the entries first and are then
 * copied to the movements by SyncAccState.
 */
#include "funds/uSaveDB_Fn.h"

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"

namespace {

// The document part of an entry's key: the entry's fne_SRID, or the all-zero
// id for an entry that applies to no document.
std::string DocKey(const ISuperObject& pRow, const char* pKey) {
  std::string id = TJons::S(pRow, pKey);
  return id.empty() ? std::string(cNoDocID) : id;
}

// The values of an entry's (and its account movement's) key: the entry id
// and its document.
TSqlArgs EntryKey(const std::string& zID, const std::string& zSRID) { return {TSqlArg::Id(zID), TSqlArg::Id(zSRID)}; }

ISuperObject StateRow(int zState) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", zState);
  return row;
}

}  // namespace

std::string TSaveDBFn::SaveFn(ISuperObject& pFnData) {
  RequireTransaction("TSaveDBFn::SaveFn");
  // The id is set before the write, so the stored row and the returned id agree.
  ChkRowID(pFnData, col::fn_ID);
  SQLiteDB->Ignore(diFn, pFnData);
  return TJons::S(pFnData, col::fn_ID);
}

void TSaveDBFn::SaveFnE(ISuperObject& pFnEData, const std::string& zFnID, int zTypeID, bool zSigned) {
  RequireTransaction("TSaveDBFn::SaveFnE");
  if (!pFnEData.IsArray()) return;
  for (ISuperObject e : pFnEData) {
    if (!e.IsObject()) continue;
    // EqualFloat answers the sign of the comparison. A share of -30 gives -1: it counts with
    // zSigned and fails without it.
    const int money = TFun::EqualFloat(TJons::DV(e, col::fne_Money), 0);
    const bool counts = TJons::IV(e, col::fne_SbjCode) > 0 && (zSigned ? money != 0 : money > 0);
    const std::string srid = DocKey(e, col::fne_SRID);
    if (!counts) {
      // A stored entry the user set to 0 must stop counting; anything else
      // that fails the test is not an entry at all.
      const std::string id = TJons::S(e, col::fne_ID);
      // The id is read before ChkRowID can fill it in, so a new line without an id is told apart
      // from a stored one.
      if (id.empty() || TJons::IsNull(SQLiteDB->GetRowBy(diFnE, "fne_ID = ? AND fne_SRID = ?", EntryKey(id, srid),
                                                         col::fne_ID, false)))
        continue;
      // State is set on e itself, because both the entry row and the movement below take it from
      // there.
      e.SetI("State", istDel);
    }
    e.SetS(col::fne_FNID, zFnID);
    ChkRowID(e, col::fne_ID);
    const std::string id = TJons::S(e, col::fne_ID);
    // The written row is a copy, so the all-zero document id stays out of the caller's row.
    ISuperObject row = e.Clone();
    row.SetS(col::fne_SRID, srid);
    SQLiteDB->Ignore(diFnE, row);

    const std::string acc = TJons::S(e, col::fne_FnAccID);
    if (acc.empty()) {
      // an entry whose account was taken away leaves no movement behind
      SQLiteDB->UpdateWhere(diFnA, "fac_ID = ? AND fac_SRID = ?", EntryKey(id, srid), StateRow(istDel));
      continue;
    }
    ISuperObject mv = ISuperObject::Object();
    mv.SetS("fac_ID", id);
    mv.SetS("fac_SRID", srid);
    mv.SetS("fac_FNID", zFnID);
    mv.SetS("fac_AccID", acc);
    mv.SetI("fac_TypeID", zTypeID);
    mv.SetI("fac_SbjCode", TJons::IV(e, col::fne_SbjCode));
    mv.SetD("fac_Amount", TJons::DV(e, col::fne_Money));
    // A row without a State counts as valid; an entry cleared above passes its deleted State on to
    // the movement.
    mv.SetI("State", TJons::IV(e, "State", istValid));
    SQLiteDB->Ignore(diFnA, mv);
  }
}

void TSaveDBFn::AuditFn(const std::string& pFnID, bool zIsAd) {
  RequireTransaction("TSaveDBFn::AuditFn");
  ISuperObject row = ISuperObject::Object();
  const std::string today = TodayText();
  row.SetI(col::fn_Auditing, zIsAd ? 1 : 0);
  row.SetI(col::fne_Auditing, zIsAd ? 1 : 0);
  row.SetS(col::fn_AudDate, today);
  row.SetS(col::fne_AudDate, today);
  // There is no condition on State, so deleted and held entries get the flag and date too.
  SQLiteDB->UpdateWhere(diFnE, "fne_FNID = ?", {TSqlArg::Id(pFnID)}, row);
  SQLiteDB->UpdateWhere(diFn, "fn_ID = ?", {TSqlArg::Id(pFnID)}, row);
}

void TSaveDBFn::ClearFnE(const std::string& pFnID) {
  RequireTransaction("TSaveDBFn::ClearFnE");
  SQLiteDB->UpdateData(diFnE, "fne_FNID = " + TSqlMerge::X(pFnID) + " AND State <> 0", StateRow(istDel));
  // The sync must come after the entry update, since it reads the entries' new State.
  SyncAccState("fac_FNID = " + TSqlMerge::X(pFnID));
}

void TSaveDBFn::SetFnState(const std::string& pFnID, int zState) {
  RequireTransaction("TSaveDBFn::SetFnState");
  SQLiteDB->UpdateData(diFn, "fn_ID = " + TSqlMerge::X(pFnID), StateRow(zState));
  SQLiteDB->UpdateData(diFnE, "fne_FNID = " + TSqlMerge::X(pFnID) + " AND State NOT IN (0, 5)", StateRow(zState));
  SyncAccState("fac_FNID = " + TSqlMerge::X(pFnID));
}

void TSaveDBFn::SetSrFnState(const std::string& pSrID, int zState) {
  RequireTransaction("TSaveDBFn::SetSrFnState");
  const std::string sr = TSqlMerge::X(pSrID);
  SQLiteDB->UpdateData(diFn, "fn_SRID = " + sr, StateRow(zState));
  SQLiteDB->UpdateData(diFnE, "fne_SRID = " + sr + " AND State NOT IN (0, 5)", StateRow(zState));
  // A movement is picked by its own document or through a header of that document. Those whose
  // entries did not change just get their entry's State again.
  SyncAccState("fac_SRID = " + sr + " OR fac_FNID IN (SELECT fn_ID FROM " + TSqlMerge::T(diFn) +
               " WHERE fn_SRID = " + sr + ")");
}

// pWhere is ready SQL, so ids in it must already be quoted. It may hold a bare OR because it is
// the whole condition; adding another with AND would need brackets around it. Both key parts are
// compared, as an entry id alone does not identify an entry.
void TSaveDBFn::SyncAccState(const std::string& pWhere) {
  const std::string acc = TSqlMerge::T(diFnA);
  const std::string ent = TSqlMerge::T(diFnE);
  SQLiteDB->ExecSql("UPDATE " + acc + " SET State = IFNULL((SELECT e.State FROM " + ent +
                    " AS e WHERE e.fne_ID = " + acc + ".fac_ID AND e.fne_SRID = " + acc +
                    ".fac_SRID), 0), UpdateCt = 0, UpdateDate = " + TSqlMerge::Y(NowDateTimeText()) +
                    " WHERE " + pWhere);
}
