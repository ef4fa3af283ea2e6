/*
 * Answers the logon dialog's lookups from the local SQLite tables and changes nothing there.
 * InitLogon gathers the starting data in one object, ReadUserList narrows the same user query to
 * one account, and ReadBA finds books and branches through the account's logon name. Missing users
 * become an empty array and missing logons one default row, so neither list of InitLogon is ever
 * null.
 */
#include "uLogonDBRead.h"

#include "core/uColsCompany.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"

namespace {

ISuperObject RowsOrEmpty(ISuperObject rows) { return rows ? rows : ISuperObject::Array(); }

// The remembered users, with a condition, newest first.
ISuperObject LogonUsers(const std::string& where) {
  return RowsOrEmpty(SQLiteDB->GetRows(diLogonUser, where, "*", TSqlMerge::Order("au_Date", false)));
}

// Builds the single row shown when no logon is remembered, with account 0 and both book and branch
// -1.
ISuperObject DefaultLast() {
  ISuperObject row = ISuperObject::Object();
  row.SetI("la_UserCode", 0);
  row.SetS("acc_PhNum", "");
  row.SetS("acc_Lname", "");
  row.SetI("la_BookID", -1);
  row.SetS(col::ab_Name, "默认账套");
  row.SetI("la_AffID", -1);
  row.SetS(col::af_Name, "总部");
  row.SetS("la_Date", "");
  ISuperObject rows = ISuperObject::Array();
  rows.Add(row);
  return rows;
}

}  // namespace

ISuperObject TLogonDBRead::InitLogon(const ISuperObject&, const ISuperObject&) {
  ISuperObject r = ISuperObject::Object();
  r.SetO("User", LogonUsers("State = 1"));
  ISuperObject last = SQLiteDB->GetRows(diLogon, "", "*", TSqlMerge::Order("la_Date", false));
  // A null result and an empty array both lead to the default row.
  r.SetO("Last", last && last.Length() ? last : DefaultLast());
  int64_t ver = 0;
  // A failing version query must not stop the logon: it reports 0, as an empty z_var does.
  try {
    ISuperObject rows = SQLiteDB->ExecQry("SELECT z_var.ver FROM z_var LIMIT 1");
    if (rows.Length()) ver = rows.At(0).I("ver");
  } catch (const std::exception&) {
    ver = 0;
  }
  r.SetI("DBVer", ver);
  return r;
}

ISuperObject TLogonDBRead::ReadUserList(const ISuperObject& Data, const ISuperObject&) {
  return LogonUsers("au_UserCode = " + std::to_string(Data.I("AccID")) + " AND State = 1");
}

ISuperObject TLogonDBRead::ReadBA(const ISuperObject& Data, const ISuperObject&) {
  const std::string account = "'" + FilteredSqlStr(Data.S("UNUM")) + "'";
  // The join turns the logon name into acc_ID, which book and branch rows carry as UserCode.
  // Sorting the isMain column downwards puts 1 before 0.
  auto read = [&](TDcItem item, const std::string& fields, const std::string& isMain) {
    std::string sql = "SELECT " + fields + " FROM " + TSqlMerge::T(item) + " AS t INNER JOIN " +
                      TSqlMerge::T(diCcen) + " AS c ON c.acc_ID = t.UserCode WHERE c.acc_Lname = " + account +
                      " AND t.State = 1" + TSqlMerge::Order("t." + isMain, false);
    return SQLiteDB->ExecQry(sql);
  };
  ISuperObject r = ISuperObject::Object();
  r.SetO("Book", read(diAccBook, "t.ab_IsMain, t.ab_ID, t.ab_Name", col::ab_IsMain));
  r.SetO("Aff", read(diAF, "t.af_ID, t.af_Name, t.af_IsMain", col::af_IsMain));
  return r;
}

void RegisterLogonDBRead() {
  RouteRegistry()
      .Class<TLogonDBRead>("TLogonDBRead")
      .Op("InitLogon", &TLogonDBRead::InitLogon)
      .Op("ReadUserList", &TLogonDBRead::ReadUserList)
      .Op("ReadBA", &TLogonDBRead::ReadBA);
}
