/*
 * Answers the home page's reads from the local SQLite database as JSON. The widget definitions act
 * as the gate: ExHomeData takes the list ExHomeWorkData returns, already cut down to the user's
 * role, and hands it to one reader chosen by kind, so a widget absent from that list is not read.
 * The reminders come from one query, and a warning row built from the count of rows waiting for
 * upload may follow them. The reads share the global SQLiteDB and the user in UserMainDB, which
 * may be null.
 */
#include "uHomeDBRead.h"

#include <cstdio>
#include <memory>

#include "core/uColsCrm.h"
#include "core/uFunction.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "reports/uHomeDBReader.h"
#include "reports/uHomeRights.h"
#include "shell/uUserMain.h"

namespace {

std::string DayText(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

// The group that limits what the signed-on user reads of the home page:
// none without a data-layer context (a tool reading the definitions) and
// for the company's main user, who sees everything as the server lets him.
const TRole* LimitingRole() {
  return UserMainDB && !UserMainDB->U_IsMain() ? &UserMainDB->Role() : nullptr;
}

// Rows of a read, or an empty array.
ISuperObject RowsOrEmpty(const ISuperObject& zRows) { return zRows ? zRows : ISuperObject::Array(); }

}  // namespace

ISuperObject THomeDBRead::ExHomeWorkData(const ISuperObject&, const ISuperObject&) {
  const ISuperObject defs = SQLiteDB->GetRows(diHomeWork, "State = 1", "*", " ORDER BY h_ID");
  const TRole* role = LimitingRole();
  return role ? HomeWidgetsGranted(*role, defs) : defs;
}

ISuperObject THomeDBRead::ExHomeData(const ISuperObject& pData, const ISuperObject&) {
  // A null pData becomes kind 0 and is turned away by the range check, so the reads of pData
  // further down need no test of their own.
  const int64_t kind = pData ? pData.I("HWTTyep") : 0;
  if (kind < 1 || kind > 4) return ISuperObject();
  // Read through the role filter and not straight from the table, since the reader selects widgets
  // from these rows alone.
  const ISuperObject defs = ExHomeWorkData(ISuperObject(), ISuperObject());
  std::unique_ptr<THomeDBReadBase> reader;
  switch (kind) {
    case 1: reader = std::make_unique<THomeDBReadIndexes>(defs); break;
    case 2: reader = std::make_unique<THomeDBReadTrend>(defs); break;
    case 3: reader = std::make_unique<THomeDBReadRatio>(defs); break;
    default: reader = std::make_unique<THomeDBReadList>(defs); break;
  }
  // The limit to the user's own rows has to be in place before GetData, which builds and runs the
  // SQL.
  if (const TRole* role = LimitingRole(); role && HomeOwnRowsOnly(*role)) reader->SetOwnUser(UserMainDB->U_ID());
  return reader->GetData(pData.I("TypeID"), pData.S("SDate"), pData.S("EDate"));
}

int THomeDBRead::DaysToPeriodEnd(const std::string& zMaxDate, const std::string& zToday) {
  TDateTime end = 0, today = 0;
  // A text that is no date counts as 0 days left, which SysWarnRow treats like a period that has
  // ended.
  if (!TryStrToDate(zMaxDate, end) || !TryStrToDate(zToday, today)) return 0;
  const double left = DateOf(end) - DateOf(today);
  // The half keeps the cast from losing a day when the difference lies just under a whole number:
  // 2.9999 becomes 3.4999 and gives 3.
  return left > 0 ? static_cast<int>(left + 0.5) : 0;
}

ISuperObject THomeDBRead::SysWarnRow(int zDays, int64_t zNum, const std::string& zUserID, const std::string& zToday) {
  // With rows waiting, 4 days left gives a warning and 5 gives none.
  if (zDays >= 5 || zNum <= 0) return ISuperObject();
  char node[512];
  std::snprintf(node, sizeof node, cHomeSysWarnFmt, zDays, static_cast<int>(zNum));
  ISuperObject row = ISuperObject::Object();
  row.SetI(col::nt_ImgIdx, 2);
  row.SetI(col::nt_End, 0);
  row.SetI(col::nt_NtList, 0);
  row.SetI(col::nt_Count, 2);
  row.SetI("State", 1);
  row.SetS(col::nt_FromUserID, zUserID);
  row.SetS(col::nt_Name, cHomeSysWarnName);
  row.SetS(col::nt_Node, node);
  row.SetS(col::nt_ToDate, zToday);
  return row;
}

ISuperObject THomeDBRead::ExDayRemind(const ISuperObject& pData, const ISuperObject& pDataS) {
  const std::string user = UserMainDB ? UserMainDB->U_ID() : std::string();
  const TDateTime today = Today();
  const std::string userX = TSqlMerge::X(user.empty() ? std::string(32, '0') : user);
  // Notices that have not ended pass whatever their date; ended ones need both the user's part in
  // them and the date window, which on 21 March runs from 1 to 31 March. The inner join drops a
  // notice whose nt_FromUserID matches no cn_ID.
  std::string sql = "SELECT " + TSqlMerge::FA(diNotice, "N") + ", CN.cn_Name AS FromUser FROM " +
                    TSqlMerge::T(diNotice) + " AS N INNER JOIN " + TSqlMerge::T(diCust) +
                    " AS CN ON CN.cn_ID = N.nt_FromUserID WHERE N.State > 0 AND " + TSqlMerge::FixWhere("N", false) +
                    " AND (N.nt_End = 0 OR (((N.nt_NtList = 0 AND N.nt_FromUserID = " + userX +
                    ") OR N.nt_ToUserID = " + userX + ") AND N.nt_Date BETWEEN '" + DayText(today - 20) + "' AND '" +
                    DayText(today + 10) + "'))";
  ISuperObject rows = RowsOrEmpty(SQLiteDB->ExecQry(sql));
  // the warning while rows wait for upload and the period ends within 5
  // days, or has ended (0 days left)
  const std::string todayText = DayText(today);
  // Without a user context the period is taken to end today, so the warning then depends on the
  // count alone.
  const int days = DaysToPeriodEnd(UserMainDB ? DayText(UserMainDB->B_MaxDate()) : todayText, todayText);
  const ISuperObject count = ExNotSyncNum(pData, pDataS);
  const ISuperObject warn = SysWarnRow(days, count ? count.I("Num") : 0, user, todayText);
  if (warn) rows.Add(warn);
  return rows;
}

ISuperObject THomeDBRead::ExSysMess(const ISuperObject&, const ISuperObject&) {
  return RowsOrEmpty(SQLiteDB->GetRows(diSysMess, "State = 1"));
}

ISuperObject THomeDBRead::ExNotSyncNum(const ISuperObject& pData, const ISuperObject& pDataS) {
  (void)pData;
  (void)pDataS;
  // What diNotSyncNum sums for the company (one branch per uploaded table,
  // T_ToClient 1), counted table by table with the company in each
  // condition, so that every count reads the table's index of rows by
  // company and change counter instead of the whole table.
  const ISuperObject tables = SQLiteDB->ExecQry("SELECT DISTINCT T_TableName FROM s_table WHERE T_ToClient = 1");
  const std::string company = UserMainCtx() ? UserMainCtx()->E_UserCode() : std::string("0");
  std::string sql;
  for (const ISuperObject& t : tables) {
    const std::string name = t.S("T_TableName");
    // A table name cannot be bound as a parameter, so it is checked before it joins the SQL text.
    // A name with any other character, a capital included, is left out of the count.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) continue;
    // UNION ALL keeps equal counts apart: two tables with 3 rows waiting each give 6, where a
    // plain UNION would merge them into one 3.
    sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT COUNT(*) AS n FROM ") + name +
           " WHERE UserCode = " + company + " AND UpdateCt = 0";
  }
  // With no usable table name there is no statement to run, so the sum comes from diNotSyncNum.
  if (sql.empty()) return SQLiteDB->GetRow(diNotSyncNum, "", "IFNULL(SUM(num), 0) AS Num");
  return SQLiteDB->ExecQry("SELECT IFNULL(SUM(n), 0) AS Num FROM (" + sql + ")").At(0);
}

void RegisterHomeDBRead() {
  RouteRegistry()
      .Class<THomeDBRead>("THomeDBRead")
      .Op("ExHomeWorkData", &THomeDBRead::ExHomeWorkData)
      .Op("ExHomeData", &THomeDBRead::ExHomeData)
      .Op("ExDayRemind", &THomeDBRead::ExDayRemind)
      .Op("ExSysMess", &THomeDBRead::ExSysMess)
      .Op("ExNotSyncNum", &THomeDBRead::ExNotSyncNum);
}
