#include "reports/uRInvBalanDB.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"

ISuperObject TRInvBalanDB::ReadList(const ISuperObject& zQryPam) {
  // the stock per commodity and depot up to the end day, as kept by month
  TReportSql sql("SELECT" + CmmdtFields() + ", D.dp_Name AS 仓库, HEX(D.dp_ID) AS dp_ID, I.InvNum AS 数量,"
                 " I.InvAmount AS 金额 FROM (");
  sql += StockSum(zQryPam, false);
  sql += ") AS I INNER JOIN " + TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = I.DepotID" + CmmdtJoins("I.CmID") +
         " WHERE 1 = 1";
  CmmdtWhere(sql, "I.DepotID", zQryPam);
  sql += " ORDER BY CM.c_Name, CM.c_ID, D.dp_Name, D.dp_ID";
  // each row gets its name and unit price: room for both, so that 19,520
  // rows of a large book are not moved member by member as they grow
  ISuperObject rows = ExecRows(sql, 2);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    r.SetD("单价", UnitPrice(r.D("金额"), r.D("数量")));
  }
  return rows;
}
