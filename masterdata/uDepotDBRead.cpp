#include "masterdata/uDepotDBRead.h"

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
