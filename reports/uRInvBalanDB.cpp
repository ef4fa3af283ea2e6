#include "reports/uRInvBalanDB.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"

ISuperObject TRInvBalanDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql("SELECT" + CmmdtFields() + ", D.dp_Name AS 仓库, HEX(D.dp_ID) AS dp_ID, SUM(I.Num) AS 数量,"
                 " SUM(I.Amount) AS 金额 FROM " + TSqlMerge::T(diInvEnd_V) + " AS I INNER JOIN " +
                 TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = I.DepotID" + CmmdtJoins("I.CmID"));
  BalanceWhere(sql, zQryPam);
  sql += " GROUP BY CM.c_ID, D.dp_ID ORDER BY CM.c_Name, CM.c_ID, D.dp_Name, D.dp_ID";
  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    r.SetD("单价", UnitPrice(r.D("金额"), r.D("数量")));
  }
  return rows;
}
