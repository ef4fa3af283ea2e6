/*
 * Writes the rows of a server answer into the local user and group tables and, where a row or list
 * is wanted, answers from those tables. User requests pass the answer through WriteUserRows and
 * group requests through WriteRoleRows; a TUserDBRead then reads back what the caller shows, so
 * the write has to come first. Password and home page requests can set single workspace columns
 * through SetBookColumns. The class keeps no state between requests.
 */
#include "shell/uUserDBSave.h"

#include <cctype>

#include "core/uColsCompany.h"
#include "core/uColsContact.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "shell/uUserDBRead.h"

namespace {

constexpr const char* kNoUser = "找不到该用户！";
constexpr const char* kBadData = "提交数据有误！";

// A workspace column a request may name: "au_" and letters, digits or "_".
bool IsBookColumn(const std::string& name) {
  // The name is pasted into the SQL text, so only these characters may pass. A bare "au_" has size
  // 3 and is refused; au_CNID is refused because it selects the row.
  if (name.size() <= 3 || name.compare(0, 3, "au_") != 0 || name == col::au_CNID) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// The rows of one member of an answer: an array, or one row as an array;
// null when the member is missing or holds no row.
ISuperObject MemberRows(const ISuperObject& pDataS, const char* zKey) {
  if (!pDataS.IsObject()) return {};
  ISuperObject v = pDataS.O(zKey);
  // An empty array counts as no row, so callers can test the result as a flag and then take At(0).
  if (v.IsArray()) return v.Length() > 0 ? v : ISuperObject();
  if (v.IsObject()) {
    ISuperObject rows = ISuperObject::Array();
    rows.Add(v);
    return rows;
  }
  return {};
}

// The first row's member of an answer member, e.g. "Cust" -> cn_ID.
std::string FirstText(const ISuperObject& pDataS, const char* zKey, const char* zColumn) {
  const ISuperObject rows = MemberRows(pDataS, zKey);
  return rows ? TJons::S(rows.At(0), zColumn) : std::string();
}

ISuperObject Done() {
  ISuperObject r = ISuperObject::Object();
  r.SetB("Result", true);
  r.SetS("ResultMess", "");
  return r;
}

}  // namespace

void TUserDBSave::WriteUserRows(const ISuperObject& pDataS) {
  TTransaction tx;
  UpdateToDB(MemberRows(pDataS, "User"), diUser);
  UpdateToDB(MemberRows(pDataS, "UserBook"), diUserBook);
  UpdateToDB(MemberRows(pDataS, "Cust"), diCust);
  UpdateToDB(MemberRows(pDataS, "CustE"), diCustE);
  tx.Commit();
}

ISuperObject TUserDBSave::WriteRoleRows(const ISuperObject& pDataS) {
  ISuperObject rows;
  // The first member that holds rows wins: with an empty "Role" and a filled "Data", the rows of
  // "Data" are written.
  for (const char* key : {"Role", "RoleG", "Data"})
    if (!rows) rows = MemberRows(pDataS, key);
  if (!rows) {
    if (pDataS.IsArray())
      rows = pDataS;
    else if (pDataS.IsObject() && pDataS.Has(col::prv_ID))
      rows = pDataS;
  }
  if (!rows) return ISuperObject::Array();
  TTransaction tx;
  ISuperObject kept = UpdateToDB(rows, diRoleG);
  tx.Commit();
  return kept;
}

int TUserDBSave::SetBookColumns(const std::string& zID, const ISuperObject& zCols) {
  if (!TUserDBRead::IsID(zID) || !zCols.IsObject()) return 0;
  std::string set;
  TSqlArgs args;
  for (const auto& [name, value] : zCols.Members()) {
    if (!IsBookColumn(name)) continue;
    if (!set.empty()) set += ", ";
    // Each column adds one placeholder here and one argument below, in the same order: {"au_CNID":
    // "0A", "au_Books": "1,2"} gives SET au_Books = ? with "1,2" bound.
    set += name + " = ?";
    if (value.DataType() == stInt || value.DataType() == stBoolean)
      args.emplace_back(value.AsInteger());
    else if (value.DataType() == stDouble)
      args.emplace_back(value.AsDouble());
    else
      args.emplace_back(TJons::S(zCols, name));
  }
  if (set.empty()) return 0;
  // These two must follow the column values, because they fill the placeholders of the WHERE
  // clause; without a user context the company is 0.
  args.push_back(TSqlArg::Id(zID));
  args.emplace_back(UserMainCtx() ? UserMainCtx()->E_ID() : 0);
  return SQLiteDB->Exec("UPDATE " + TSqlMerge::T(diUserBook) + " SET " + set + " WHERE au_CNID = ? AND UserCode = ?",
                        args);
}

ISuperObject TUserDBSave::ExSave(const ISuperObject& pData, const ISuperObject& pDataS) {
  WriteUserRows(pDataS);
  std::string id = FirstText(pDataS, "Cust", col::cn_ID);
  if (id.empty()) id = TJons::S(pData, col::us_CNID);
  TUserDBRead read;
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", id);
  // Read only after WriteUserRows has committed, so the joined row shows what the separate tables
  // now hold.
  ISuperObject row = read.ExReadRow(req, nullptr);
  return row ? row : ResultFalse(kNoUser);
}

ISuperObject TUserDBSave::ExState(const ISuperObject&, const ISuperObject& pDataS) {
  WriteUserRows(pDataS);
  TUserDBRead read;
  return read.ExReadList(nullptr, nullptr);
}

ISuperObject TUserDBSave::ExBatState(const ISuperObject& pData, const ISuperObject& pDataS) {
  return ExState(pData, pDataS);
}

ISuperObject TUserDBSave::ExEditPass(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string id = TJons::S(pData, "ID");
  if (!TUserDBRead::IsID(id)) return ResultFalse(kBadData);
  UpdateToDB(MemberRows(pDataS, "UserBook"), diUserBook);
  ISuperObject cols = ISuperObject::Object();
  // Set after the server's rows are written, so the password of the request is the one that stays.
  cols.SetS(col::au_LoginPass, TJons::S(pData, "Ps"));
  SetBookColumns(id, cols);
  return Done();
}

ISuperObject TUserDBSave::ExResetPass(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string id = TJons::S(pData, "ID");
  if (!TUserDBRead::IsID(id)) return ResultFalse(kBadData);
  UpdateToDB(MemberRows(pDataS, "UserBook"), diUserBook);
  ISuperObject cols = ISuperObject::Object();
  cols.SetS(col::au_LoginPass, "");
  SetBookColumns(id, cols);
  return Done();
}

ISuperObject TUserDBSave::ExSaveHomeCfg(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string id = TJons::S(pData, col::au_CNID);
  if (!TUserDBRead::IsID(id)) return ResultFalse(kBadData);
  // Without server rows the whole request is handed on; IsBookColumn drops its au_CNID and the
  // members that are no workspace columns.
  if (ISuperObject rows = MemberRows(pDataS, "UserBook"))
    UpdateToDB(rows, diUserBook);
  else
    SetBookColumns(id, pData);
  return Done();
}

ISuperObject TUserDBSave::ExRoleSave(const ISuperObject&, const ISuperObject& pDataS) { return WriteRoleRows(pDataS); }

ISuperObject TUserDBSave::ExRoleState(const ISuperObject&, const ISuperObject& pDataS) {
  return WriteRoleRows(pDataS);
}

ISuperObject TUserDBSave::ExBatRoleState(const ISuperObject&, const ISuperObject& pDataS) {
  WriteRoleRows(pDataS);
  // WriteRoleRows returns just the rows of this answer, so the full list is read anew.
  TUserDBRead read;
  return read.ExReadRoleList(nullptr, nullptr);
}
