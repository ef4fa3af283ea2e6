/*
 * Writes reminders: a whole row on save, a few columns on stop and delete. Stop and delete put
 * their new column values into a small object and pass it to one shared update, which checks the
 * id and limits the write to the user's company. Save works on a copy, so the caller's object
 * keeps its members.
 */
#include "crm/uNoticeDBSave.h"

#include "core/uColsCrm.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uMasterRead.h"

namespace {

constexpr const char* kBadID = "提交数据有误！";

// Writes the members over the company's reminder of the request's "ID".
ISuperObject WriteByID(const ISuperObject& pData, ISuperObject zMembers) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return TBaseDB::ResultFalse(kBadID);
  const std::string where = "nt_ID = ? AND UserCode = ?";
  const int64_t company = UserMainCtx() ? UserMainCtx()->E_ID() : 0;
  // Zero rows hit, as for an unknown id or one of another company, is answered like a failed
  // write.
  if (SQLiteDB->UpdateWhere(diNotice, where, {TSqlArg::Id(id), company}, zMembers) <= 0)
    return TBaseDB::ResultFalse(kBadID);
  return TBaseDB::ResultTrue("");
}

}  // namespace

ISuperObject TNoticeDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  if (!pData.IsObject()) return ResultFalse(kBadID);
  ISuperObject row = pData.Clone();
  // display members of a list row are no columns; the writer drops them
  ChkRowID(row, col::nt_ID);
  // Tested after ChkRowID, so that a row without an id is not refused before it could get one.
  if (!IsRowID(TJons::S(row, col::nt_ID))) return ResultFalse(kBadID);
  if (SQLiteDB->Ignore(diNotice, row) < 0) return ResultFalse("保存数据失败，请稍后重试！");
  ISuperObject answer = ResultTrue("");
  answer.SetS(col::nt_ID, TJons::S(row, col::nt_ID));
  return answer;
}

ISuperObject TNoticeDBSave::Stop(const ISuperObject& pData, TDateTime zToday) {
  ISuperObject members = ISuperObject::Object();
  members.SetI(col::nt_End, 1);
  members.SetS(col::nt_Date, TFun::DateToStrA(zToday));
  return WriteByID(pData, members);
}

ISuperObject TNoticeDBSave::ExStop(const ISuperObject& pData, const ISuperObject&) { return Stop(pData, Today()); }

ISuperObject TNoticeDBSave::ExDel(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject members = ISuperObject::Object();
  // The list query asks for State = 1, so 0 takes the reminder off both lists.
  members.SetI("State", 0);
  return WriteByID(pData, members);
}
