/*
 * Lists the stock lines of commodities in one tracking mode, with batch text, dates and in or out
 * figures. The two public classes differ only in the mode they pass to ReadMode, which runs the
 * query and completes the rows. Each row stands alone, so nothing is carried between them.
 */
#include "reports/uRInvDRDetailSnDB.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "reports/uRInvDRDetailDB.h"

ISuperObject TRInvDRDetailDB_::ReadMode(const ISuperObject& zQryPam, int zFineID) {
  // The aliases PNum, Amount, re_Refund and Coe are what SetMove reads by name. Keep them: without
  // re_Refund, for example, it would take returns as ordinary lines.
  TReportSql sql("SELECT" + CmmdtFields() +
                 ", SR.sr_Code AS 单号, SR.sr_Date AS 日期, HEX(SR.sr_ID) AS sr_ID, SR.State, SR.sr_IsEnd,"
                 " SR.sr_TypeID, RE.re_Name AS 单据类型, SRE.sre_ShelDays AS ShelDays, SRE.sre_ShelSDate AS 生产日期,"
                 " SRE.sre_ShelEDate AS 保质期至, SRE.sre_IMEI AS 批号, SRE.sre_Node AS 备注, HEX(CU.cn_ID) AS cn_ID,"
                 " CU.cn_CoName, CU.cn_Name, HEX(SRE.sre_DepotID) AS sre_DepotID, D.dp_Name AS 仓库,"
                 " SRE.sre_BNum AS PNum, C.sre_CostAmount AS Amount, RE.re_Refund AS re_Refund, RE.re_Coe AS Coe"
                 " FROM " + TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
                 " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " + TSqlMerge::T(diInvCostAmount) +
                 " AS C ON C.sre_ID = SRE.sre_ID" + CmmdtJoins("SRE.sre_CmID") + " INNER JOIN " +
                 TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = SRE.sre_TypeID INNER JOIN " +
                 TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = SRE.sre_DepotID LEFT JOIN " + TSqlMerge::T(diCust) +
                 " AS CU ON CU.cn_ID = SR.sr_CustID");
  DocWhere(sql, zQryPam, true);
  LikeWhere(sql, "AND", "SRE.sre_IMEI", QS(zQryPam, "IMEI"), false);
  sql += " AND SRE.sre_Auditing = 1 AND RE.re_IsStock = 1 AND" + std::string(cNotService) +
         " AND CM.c_FineID = " + std::to_string(zFineID) +
         " ORDER BY SRE.sre_DepotID, CM.c_ID, SR.sr_Date, SRE.sre_Time, SRE.rowid";
  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    SetCustNM(r);
    CleanDate(r, "生产日期");
    CleanDate(r, "保质期至");
    // The shelf life text comes from the days stored on the line, not from the commodity.
    r.SetS("保质期", TFun::ShelToMonthCn(static_cast<int>(r.I("ShelDays"))));
    // The figures stay unrounded, and the returned stock change is dropped because no balance is
    // kept.
    TRInvDRDetailDB::SetMove(r, false);
  }
  return rows;
}
