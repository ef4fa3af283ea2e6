/*
 * Answers account lookups by id or name from one set of rows held in memory. The methods of
 * TFnAccount reach the rows through Rows(), which calls ReadDB when none are held yet, while
 * FnAccName falls back to a query when FnAccount is not set.
 */
#include "funds/uFnAccount.h"

#include "core/uColsMaster.h"
#include "core/uDataPostEx.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uUserMain.h"

TFnAccount* FnAccount = nullptr;

void TFnAccount::ReadDB() {
  ISuperObject rows = DataPostEx.Exe("SettingDBRead", "FnAcc", nullptr, false, true);
  // Any other answer is replaced by an empty array, so that AccList and the lookups still have a
  // list to walk.
  FRows = rows.IsArray() ? rows : ISuperObject::Array();
}

ISuperObject TFnAccount::Rows() {
  if (!FRows) ReadDB();
  return FRows;
}

ISuperObject TFnAccount::GetACRow(const std::string& pAccID) {
  if (pAccID.empty()) return {};
  return TJons::GetJArrRow(col::fa_ID, pAccID, Rows());
}

std::string TFnAccount::GetAccCode(const std::string& pAccID) { return TJons::S(GetACRow(pAccID), col::fa_Code); }

std::string TFnAccount::GetAccID(const std::string& pAccNM) {
  return TJons::S(TJons::GetJArrRow(col::fa_Name, pAccNM, Rows()), col::fa_ID);
}

std::string TFnAccount::GetAccNm(const std::string& pAccID) {
  if (pAccID == "-1") return "多账户";
  return TJons::S(GetACRow(pAccID), col::fa_Name);
}

std::string TFnAccount::AccList() {
  std::string list;
  for (const ISuperObject& r : Rows()) {
    if (!list.empty()) list += ",";
    list += TJons::S(r, col::fa_Name);
  }
  return list;
}

std::string TFnAccount::DefAccID() {
  const std::string id = UserMain ? UserMain->U_DefAccID() : std::string();
  // The search by name also serves when there is no UserMain, since the id is empty then.
  return id.empty() ? GetAccID("现金") : id;
}

std::string FnAccName(const std::string& zAccID) {
  if (FnAccount) return FnAccount->GetAccNm(zAccID);
  if (zAccID == "-1") return "多账户";
  if (zAccID.empty()) return "";
  return SQLiteDB->GetValue(diFnAcc, "fa_ID = " + TSqlMerge::X(zAccID), col::fa_Name);
}
