/*
 * Answers depot reads by assembling SQL for the local database through TSqlMerge. Each method
 * builds its own query and returns the result, with no state kept between calls. In the joined
 * reads the fields are collected first, then joins, filter and order are appended; this sequence
 * matters because the text grows into one statement.
 */
#include "masterdata/uDepotDBRead.h"

#include "core/uColsCmmdt.h"
#include "core/uColsMaster.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

ISuperObject TDepotDBRead::ExReadList(const ISuperObject&, const ISuperObject&) {
  std::string fields = TSqlMerge::FA(diDepot, "D");
  TSqlMerge::F(fields, "CN.cn_Name", "MngUser");
  TSqlMerge::F(fields, "AF.af_Name", "AffltNM");
  std::string sql = TSqlMerge::SelectC(diDepot, fields, "D");
  TSqlMerge::LJ(sql, diCust, "CN", "D.dp_MngUserID", "CN.cn_ID");
  TSqlMerge::LJ(sql, diAF, "AF", "D.AffltID", "AF.af_ID");
  sql += " WHERE " + TSqlMerge::FixWhere("D", true);
  TSqlMerge::Order(sql, "D.dp_ID", true);
  return SQLiteDB->ExecQry(sql);
}

ISuperObject TDepotDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, col::dp_ID);
  if (id.empty()) return {};
  return SQLiteDB->GetRow(diDepot, "dp_ID = " + TSqlMerge::X(id));
}

ISuperObject TDepotDBRead::ExReadPos(const ISuperObject& pData, const ISuperObject&) {
  const std::string depot = TSqlMerge::X(TJons::S(pData, "ID"));
  // the bin of each commodity's stock row in the depot (one per commodity,
  // should the table ever hold two)
  const std::string bins = "SELECT i_CmID, MAX(IFNULL(i_DepotPost, '')) AS Pos FROM " + TSqlMerge::T(diInv) +
                           " WHERE i_DepotID = " + depot + " AND " + TSqlMerge::FixWhereUS("", true) +
                           " GROUP BY i_CmID";
  std::string fields = TSqlMerge::H("C.c_ID", col::c_ID);
  TSqlMerge::F(fields, "D.dp_Name", "DepotNM");
  TSqlMerge::F(fields, "C.c_MCode", "CmCD");
  TSqlMerge::F(fields, "C.c_Name");
  TSqlMerge::F(fields, "C.c_Spec", "CmSpec");
  TSqlMerge::F(fields, "C.c_PrName");
  TSqlMerge::F(fields, "C.c_PrValue");
  TSqlMerge::F(fields, "C.c_Units");
  // The outer IFNULL covers commodities with no stock row at all, where the join yields NULL.
  TSqlMerge::F(fields, "IFNULL(I.Pos, '')", "OldPos");
  std::string sql = TSqlMerge::SelectC(diCmmdt, fields, "C");
  TSqlMerge::LJ(sql, bins, "I", "I.i_CmID", "C.c_ID");
  // The depot id is a constant here, so DepotNM repeats on each row; the LEFT JOIN keeps the
  // commodities even when no depot matches.
  sql += " LEFT JOIN " + TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = " + depot + " AND D.UserCode = C.UserCode";
  sql += " WHERE " + TSqlMerge::FixWhereUSB("C", false);
  TSqlMerge::Order(sql, "C.c_Code, C.c_Name", true);
  return SQLiteDB->ExecQry(sql);
}

ISuperObject TDepotDBRead::ExReadPList(const ISuperObject&, const ISuperObject&) {
  return SQLiteDB->ExecQry(TSqlMerge::Select(diDepotP, "*") + " WHERE " + TSqlMerge::FixWhere("", true));
}
