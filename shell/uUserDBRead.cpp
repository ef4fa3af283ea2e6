/*
 * Answers the user administration's read requests from the local SQLite database: lists and single
 * rows of users and roles. Both list reads go through CompanyRows, and both row reads turn the
 * request's ID into a literal through IdLiteral before it enters the SQL text.
 */
#include "shell/uUserDBRead.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

namespace {

// The id of a request as an SQL literal; empty when it is no id.
std::string IdLiteral(const ISuperObject& pData) {
  const std::string id = TJons::S(pData, "ID");
  return TUserDBRead::IsID(id) ? TSqlMerge::X(id) : std::string();
}

// The company's rows of a table that are not deleted, ordered.
ISuperObject CompanyRows(TDcItem zItem, const std::string& zOrder) {
  return SQLiteDB->ExecQry(TSqlMerge::Select(zItem, "*") + " WHERE " + TSqlMerge::FixWhereUS("", true) +
                           " ORDER BY " + zOrder);
}

}  // namespace

bool TUserDBRead::IsID(const std::string& zID) {
  // Hex digits in whole bytes only: "AB12" passes, while "ABC" (odd length), "0x12" (the x) and an
  // empty text fail.
  return !zID.empty() && zID.size() % 2 == 0 && zID.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

ISuperObject TUserDBRead::ExReadList(const ISuperObject&, const ISuperObject&) {
  return CompanyRows(diUserA, "us_IsMain DESC, cn_Code ASC, cn_Name ASC");
}

ISuperObject TUserDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = IdLiteral(pData);
  // No valid id means an empty answer without a query.
  if (id.empty()) return {};
  return SQLiteDB->GetRow(diUserA, "us_CNID = " + id);
}

ISuperObject TUserDBRead::ExReadRoleList(const ISuperObject&, const ISuperObject&) {
  return CompanyRows(diRoleG, "prv_IsMain DESC, prv_Name ASC");
}

ISuperObject TUserDBRead::ExReadRoleRow(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject answer = ISuperObject::Object();
  const std::string id = IdLiteral(pData);
  // A missing or unknown role still gives an answer: Role is null and the RG list is filled all
  // the same.
  ISuperObject role = id.empty() ? ISuperObject() : SQLiteDB->GetRow(diRoleG, "prv_ID = " + id);
  answer.SetO("Role", role ? role : ISuperObject::Null());
  ISuperObject rg = SQLiteDB->ExecQry(
      "SELECT reg_ID, reg_Name, reg_MenuID, reg_QryClass, reg_Type, reg_Node FROM " + TSqlMerge::T(diRecordnog) +
      " WHERE State = 1 AND reg_Type IN (0, 2, 99) ORDER BY reg_MenuID ASC, reg_Idx ASC");
  // A result that is no array is replaced by an empty one, so callers can loop over RG unchecked.
  answer.SetO("RG", rg.IsArray() ? rg : ISuperObject::Array());
  return answer;
}
