/*
 * Tracks how far order lines have been fulfilled. The subclasses supply only order types and a
 * verb; ReadList uses the types as a filter and the verb in the planned-day column and the state
 * text. Delivered totals come joined to each line, and the loop converts them to the line's unit.
 */
#include "reports/uROrderTraDB.h"

#include <cstdlib>

#include "core/uColsStock.h"
#include "core/uSQLMerge.h"
#include "reports/uRDetailedDB.h"

ISuperObject TROrderTraDB::ReadList(const ISuperObject& zQryPam) {
  // This name is both the SQL alias and the key CleanDate reads later, so the two must stay the
  // same.
  const std::string dayKey = FVerb + "货日期";
  TReportSql sql(
      "SELECT" + CmmdtFields() + ", SR.sr_Code AS 订单号, SR.sr_Date AS 订单日期, SR.sr_ArDate AS " + dayKey +
      ", HEX(SR.sr_ID) AS sr_ID, SR.State, SR.sr_IsEnd, RE.re_Name AS 单据类型, RE.re_Refund" + ProjectFields() +
      ", SR.sr_Node AS 订单备注, HEX(SR.sr_LogstID) AS sr_LogstID, SR.sr_LogCode AS 物流单号, LO.ct_Name AS 物流公司,"
      " G.cn_Name AS 经手人, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name, D.dp_Name AS 仓库, HEX(D.dp_ID) AS dp_ID,"
      " HEX(SRE.sre_ID) AS sre_ID, HEX(SRE.sre_SREID) AS sre_SREID, SRE.sre_IsEnd, SRE.sre_Auditing,"
      " SRE.sre_Unit, SRE.sre_Num, SRE.sre_Amount AS 订货金额, IFNULL(T.SumNum, 0) AS SumBNum,"
      " IFNULL(T.SumAmount, 0) AS 发生金额, T.MaxDate AS 发生日期" +
      DocLineFrom() + " LEFT JOIN " + TSqlMerge::T(diLogst) + " AS LO ON LO.ct_ID = SR.sr_LogstID LEFT JOIN " +
      TSqlMerge::T(diOrderEnd) + " AS T ON T.sre_PurEID = SRE.sre_ID" + ProjectJoins());
  DocWhere(sql, zQryPam, true);
  // An empty or non-numeric value parses to 0 and adds no filter.
  switch (std::atoi(QS(zQryPam, "IsEnd").c_str())) {
    case 1: sql += " AND SR.sr_IsEnd IN (0, 1) "; break;
    case 2: sql += " AND SR.sr_IsEnd = 1 "; break;
    case 3: sql += " AND SR.sr_IsEnd = 2 "; break;
    default: break;
  }
  TypeWhere(sql, "AND", "SR.sr_TypeID", FTypeIDs);
  sql += " ORDER BY CM.c_ID, SR.sr_Date DESC, SR.sr_Code DESC";

  ISuperObject rows = ExecRows(sql);
  TUnitConv unit;
  for (const ISuperObject& r : rows) {
    SetCustNM(r);
    SetCmmdtNM(r, true);
    CleanDate(r, dayKey);
    const std::string u = r.S(col::sre_Unit);
    r.SetS("计量单位", u);
    r.SetD("订货数量", r.D(col::sre_Num));
    // Reads the quantity set just above, so the order matters; 120 for 10 units gives 12.
    r.SetD("订货单价", UnitPrice(r.D("订货金额"), r.D("订货数量")));
    r.SetD("发生数量", unit.ToUnit(r, u, r.D("SumBNum")));
    // The state shown is the line's, while the filter above tests the order's, so the two can
    // differ.
    r.SetS("状态", EndStateText(r.I(col::sre_IsEnd), FVerb));
    MarkRefund(r, "订单号");
  }
  return rows;
}
