/*
 * Answers the reminder list and the single reminder row. The list entry takes the user from the
 * main context and the day from the clock and hands both to a static query, which can so run for a
 * given user and day. An id that fails the row id test ends in an empty answer before any query is
 * made.
 */
#include "crm/uNoticeDBRead.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uMasterRead.h"

namespace {

std::string Who() { return UserMainCtx() ? UserMainCtx()->U_ID() : std::string(); }

}  // namespace

ISuperObject TNoticeDBRead::ReadList(bool zIsMe, const std::string& zUserID, TDateTime zToday) {
  if (!IsRowID(zUserID)) return ISuperObject::Array();
  // Left joins, so a reminder whose sender or recipient has no partner row stays in the list, with
  // a null name.
  std::string sql = "SELECT N.*, T.cn_Name AS nt_ToUserNM, F.cn_Name AS nt_FromUserNM FROM " +
                    TSqlMerge::T(diNotice) + " AS N LEFT JOIN " + TSqlMerge::T(diCust) +
                    " AS T ON T.cn_ID = N.nt_ToUserID LEFT JOIN " + TSqlMerge::T(diCust) +
                    " AS F ON F.cn_ID = N.nt_FromUserID WHERE N.State = 1";
  TSqlArgs args;
  if (zIsMe) {
    // stopped ones stay while their last save is at most three days old
    sql += " AND (N.nt_End = 0 OR N.nt_Date > ?) AND N.nt_FromUserID = ?";
    // Strictly later than today minus 4: on the 10th that means later than the 6th, so a stop
    // saved on the 7th still shows.
    args = {TFun::DateToStrA(zToday - 4), TSqlArg::Id(zUserID)};
  } else {
    // stopped ones only on the day of their last save
    sql += " AND (N.nt_End = 0 OR N.nt_Date = ?) AND (N.nt_FromUserID = ? OR N.nt_ToUserID = ?)";
    args = {TFun::DateToStrA(zToday), TSqlArg::Id(zUserID), TSqlArg::Id(zUserID)};
  }
  ISuperObject rows = SQLiteDB->Query(sql, args);
  return rows.IsArray() ? rows : ISuperObject::Array();
}

ISuperObject TNoticeDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  return ReadList(TJons::BV(pData, "IsMe"), Who(), Today());
}

ISuperObject TNoticeDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return {};
  return SQLiteDB->GetRowBy(diNotice, "nt_ID = ?", {TSqlArg::Id(id)});
}
