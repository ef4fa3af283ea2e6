/*
 * One query joins document headers to their lines and runs in the database; the rows that come
 * back are then completed in place. The FROM text is built by a free function, while the record
 * types passed to the constructor decide whether purchases or sales are listed.
 */
#include "reports/uRDetailedDB.h"

#include "core/uColsStock.h"
#include "core/uSQLMerge.h"

std::string DocLineFrom() {
  // The partner table is joined twice, as CU for the partner and as G for the handler. The record
  // type is taken from the document's sr_TypeID, not from the line.
  return " FROM " + TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
         " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " + TSqlMerge::T(diDepot) + " AS D ON D.dp_ID = SRE.sre_DepotID" +
         TReportBase::CmmdtJoins("SRE.sre_CmID") + " INNER JOIN " + TSqlMerge::T(diRecordno) +
         " AS RE ON RE.re_ID = SR.sr_TypeID LEFT JOIN " + TSqlMerge::T(diCust) +
         " AS CU ON CU.cn_ID = SR.sr_CustID LEFT JOIN " + TSqlMerge::T(diCust) + " AS G ON G.cn_ID = SR.sr_GuyID";
}

ISuperObject TRDetailedDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql(
      "SELECT" + CmmdtFields() +
      ", SR.sr_Code AS 单号, SR.sr_Date AS 日期, HEX(SR.sr_ID) AS sr_ID, SR.State, SR.sr_IsEnd, RE.re_Name AS 单据类型,"
      " RE.re_Refund" + ProjectFields() +
      ", SR.sr_Node AS 备注, G.cn_Name AS 经手人, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name,"
      " D.dp_Name AS 仓库, HEX(D.dp_ID) AS dp_ID, HEX(SRE.sre_ID) AS sre_ID, HEX(SRE.sre_SREID) AS sre_SREID,"
      " SRE.sre_Auditing, SRE.sre_Unit, SRE.sre_Num, SRE.sre_Amount AS 金额" + DocLineFrom() + ProjectJoins());
  DocWhere(sql, zQryPam, true);
  TypeWhere(sql, "AND", "SR.sr_TypeID", FTypeIDs);
  sql += " ORDER BY CM.c_ID, SR.sr_Date DESC, SR.sr_Code DESC";

  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCustNM(r);
    SetCmmdtNM(r, true);
    r.SetS("计量单位", r.S(col::sre_Unit));
    // "数量" must be set before the next step, which divides the amount by it.
    r.SetD("数量", r.D(col::sre_Num));
    r.SetD("单价", UnitPrice(r.D("金额"), r.D("数量")));
    MarkRefund(r, "单号");
  }
  return rows;
}
