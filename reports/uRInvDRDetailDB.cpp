/*
 * Lists stock lines with a running balance that is computed in memory, not in SQL. The query
 * delivers the lines sorted by depot, commodity and time, with the pair's opening stock repeated
 * on each line. ReadList walks them once, carrying quantity and amount from row to row, and
 * SetMove turns each line into its in or out figures and the signed change to apply.
 */
#include "reports/uRInvDRDetailDB.h"

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"

std::pair<double, double> TRInvDRDetailDB::SetMove(const ISuperObject& zRow, bool zDecimals) {
  // A row without re_Refund counts as an ordinary line, factor 1.
  const double refund = zRow.Has("re_Refund") ? static_cast<double>(zRow.I("re_Refund")) : 1.0;
  double num = refund * zRow.D("PNum"), amount = refund * zRow.D("Amount");
  if (zDecimals) {
    num = TFun::RoundFloatEx(num, 6);
    amount = TFun::RoundFloatEx(amount, 2);
  }
  // Coe picks the column and re_Refund the sign. With Coe 1, re_Refund -1 and PNum 5, "出库数量" shows
  // -5 and the answer is +5, so stock rises.
  const bool isIn = zRow.I("Coe") < 0;
  const std::string side = isIn ? "入库" : "出库";
  zRow.SetD(side + "数量", num);
  zRow.SetD(side + "金额", amount);
  zRow.SetD(side + "单价", UnitPrice(amount, num));
  return isIn ? std::pair{num, amount} : std::pair{-num, -amount};
}

ISuperObject TRInvDRDetailDB::ReadList(const ISuperObject& zQryPam) {
  TReportSql sql("SELECT" + CmmdtFields() +
                 ", SR.sr_Code AS 单号, SR.sr_Date AS 日期, HEX(SR.sr_ID) AS sr_ID, SR.State, SR.sr_IsEnd,"
                 " SR.sr_TypeID, RE.re_Name AS 单据类型, HEX(CU.cn_ID) AS cn_ID, CU.cn_CoName, CU.cn_Name,"
                 " HEX(SRE.sre_DepotID) AS sre_DepotID, D.dp_Name AS 仓库, INS.InvNum AS 期初数量,"
                 " INS.InvAmount AS 期初金额, SRE.sre_BNum AS PNum, C.sre_CostAmount AS Amount,"
                 " RE.re_Refund AS re_Refund, RE.re_Coe AS Coe FROM " +
                 TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) +
                 " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " + TSqlMerge::T(diInvCostAmount) +
                 " AS C ON C.sre_ID = SRE.sre_ID" + CmmdtJoins("SRE.sre_CmID") + " LEFT JOIN (");
  sql += StockSum(zQryPam, true);
  sql += ") AS INS ON INS.CmID = SRE.sre_CmID AND INS.DepotID = SRE.sre_DepotID INNER JOIN " +
         TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = SRE.sre_TypeID INNER JOIN " + TSqlMerge::T(diDepot) +
         " AS D ON D.dp_ID = SRE.sre_DepotID LEFT JOIN " + TSqlMerge::T(diCust) + " AS CU ON CU.cn_ID = SR.sr_CustID";
  DocWhere(sql, zQryPam, true);
  // The loop below needs this order: the rows of one depot and commodity must be adjacent, or the
  // balance would restart from the opening in the middle. Time and rowid settle lines of the same
  // day.
  sql += " AND RE.re_IsStock = 1 AND" + std::string(cNotService) +
         " ORDER BY SRE.sre_DepotID, CM.c_ID, SR.sr_Date, SRE.sre_Time, SRE.rowid";
  // the names, the opening price, the in or out figures and the closing ones
  ISuperObject rows = ExecRows(sql, 9);
  double q = 0, a = 0;
  std::string pair;
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    SetCustNM(r);
    const std::string key = r.S(col::c_ID) + "/" + r.S(col::sre_DepotID);
    // The opening is taken from the query only on a pair's first row; later rows carry the same
    // value but start from the previous closing.
    if (key != pair) {
      pair = key;
      q = r.D("期初数量");
      a = r.D("期初金额");
    }
    q = TFun::RoundFloatEx(q, 6);
    a = TFun::RoundFloatEx(a, 2);
    r.SetD("期初数量", q);
    r.SetD("期初金额", a);
    r.SetD("期初单价", UnitPrice(a, q));
    const auto [dq, da] = SetMove(r, true);
    // Rounding at each step keeps the carried figures equal to those shown. Opening 10 and an
    // incoming 5 close at 15, which the next row shows as its opening.
    q = TFun::RoundFloatEx(q + dq, 6);
    a = TFun::RoundFloatEx(a + da, 2);
    r.SetD("期末数量", q);
    r.SetD("期末金额", a);
    r.SetD("期末单价", UnitPrice(a, q));
  }
  return rows;
}
