/*
 * Lists single entries of two kinds of fund document, each with its document's data. One statement
 * does the filtering and sorting; the loop then adds the partner's name and copies the amount into
 * an expense or an income column.
 */
#include "reports/uROtherDetDB.h"

#include "core/uSQLMerge.h"

ISuperObject TROtherDetDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql(
      "SELECT RE.re_Name AS 单据类型, Fn.fn_Date AS 单据日期, Fn.fn_Code AS 单据编号, SJ.sc_Name AS 收支项目,"
      " FnE.fne_Somm AS 摘要, Fc.fa_Name AS 账户, FnE.fne_Money AS 金额, HEX(Fn.fn_ID) AS fn_ID,"
      " HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name, CN.cn_Name AS 经手人, RE.re_ID FROM " +
      TSqlMerge::T(diFn) + " AS Fn INNER JOIN " + TSqlMerge::T(diFnE) + " AS FnE ON FnE.fne_FNID = Fn.fn_ID INNER JOIN " +
      TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = Fn.fn_TypeID LEFT JOIN " + TSqlMerge::T(diCust) +
      " AS CU ON CU.cn_ID = Fn.fn_CustID LEFT JOIN " + TSqlMerge::T(diFnAcc) +
      " AS Fc ON Fc.fa_ID = FnE.fne_FnAccID LEFT JOIN " + TSqlMerge::T(diSbjcode) +
      " AS SJ ON SJ.sc_ID = FnE.fne_SbjCode LEFT JOIN " + TSqlMerge::T(diCust) + " AS CN ON CN.cn_ID = Fn.fn_GuyID");
  DefWhere(sql, zQryPam, "Fn");
  const std::string sbj = QS(zQryPam, "SbjID");
  // Text that is not a number parses to 0, which filters nothing, just like an empty value.
  const long long sbjID = sbj.empty() ? 0 : std::atoll(sbj.c_str());
  // Document and entry each carry a State, and both must be 1. Columns and values pair up by
  // position, so change the two lists together.
  TSqlMerge::Part(sql.Text, {"Fn.State", "FnE.State", "Fn.fn_Auditing", "Fn.fn_CustID", "Fn.fn_GuyID"},
                  {"1", "1", "1", IdOf(zQryPam, "CustID"), IdOf(zQryPam, "GuyID")}, "AND", true, "AND");
  if (sbjID > 0) sql.Bind(" AND FnE.fne_SbjCode = ? ", static_cast<int64_t>(sbjID));
  DateWhere(sql, "AND", zQryPam);
  ClosingWhere(sql, "AND", "Fn.fn_Date", zQryPam);
  TypeWhere(sql, "AND", "Fn.fn_TypeID", {502, 602});
  sql += " ORDER BY Fn.fn_Date DESC, Fn.fn_Code DESC, FnE.rowid";
  const ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCustNM(r);
    // The else branch means 602 only because the type filter above admits just these two types.
    r.SetD(r.I("re_ID") == 502 ? "支出金额" : "收入金额", r.D("金额"));
  }
  return rows;
}
