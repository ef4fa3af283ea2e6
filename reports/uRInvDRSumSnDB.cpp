/*
 * Adds up signed stock lines per commodity, depot and batch text for one tracking mode. Grouping
 * and summing happen in SQL; the loop only completes names, expiry date and shelf life text. The
 * public classes choose the mode, which also decides whether empty balances are dropped.
 */
#include "reports/uRInvDRSumSnDB.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"

ISuperObject TRInvDRSumDB_::ReadMode(const ISuperObject& zQryPam, int zFineID) {
  // The expiry is the latest among lines with a positive quantity; a group without such a line
  // gets NULL. The shelf days come from the commodity.
  TReportSql sql("SELECT" + CmmdtFields() +
                 ", CM.c_ShelDay AS ShelDays, MAX(CASE WHEN I.Num > 0 THEN I.ToDate END) AS 保质期至, I.SN AS 批号,"
                 " HEX(D.dp_ID) AS dp_ID, D.dp_Name AS 仓库, SUM(I.Num) AS 数量, SUM(I.Amount) AS 金额 FROM " +
                 std::string(cInvSnLineView) + " AS I INNER JOIN " + TSqlMerge::T(diDepot) +
                 " AS D ON D.dp_ID = I.DepotID" + CmmdtJoins("I.CmID"));
  BalanceWhere(sql, zQryPam);
  LikeWhere(sql, "AND", "I.SN", QS(zQryPam, "IMEI"), false);
  sql += " AND CM.c_FineID = " + std::to_string(zFineID) + " GROUP BY CM.c_ID, D.dp_ID, I.SN";
  // a serial number sold (or moved out of the depot) is no stock of it
  if (zFineID == cSerialMode) sql += " HAVING SUM(I.Num) > 0.000002";
  sql += " ORDER BY CM.c_Name, CM.c_ID, I.SN, D.dp_Name, D.dp_ID";
  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    CleanDate(r, "保质期至");
    r.SetS("保质期", TFun::ShelToMonthCn(static_cast<int>(r.I("ShelDays"))));
  }
  return rows;
}
