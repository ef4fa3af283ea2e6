/*
 * Sums stock movements per commodity and depot and adds opening and closing figures. ReadList
 * takes the movements from the monthly table when KeptMoves can answer, otherwise from LineMoves,
 * and wraps whichever it got as subquery M. Both must therefore deliver the same columns: CmID,
 * DepotID, PNum, PAmount, SNum and SAmount. The opening is joined to M, and the closing is
 * computed per row afterwards.
 */
#include "reports/uRInvDRSumDB.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStockMonth.h"

std::optional<TReportSql> TRInvDRSumDB::KeptMoves(const ISuperObject& zQryPam) {
  const auto months = WholeMonths(zQryPam);
  // An empty answer is no error; it sends ReadList to the lines.
  if (!months) return {};
  const auto& [from, to] = *months;
  const TReportCust cust = CustOf(zQryPam);
  // Must run before the query is executed, or the sums could miss recent changes to the documents.
  stockmonth::Refresh(*SQLiteDB);
  // The index is forced only when no commodity is named; otherwise SQLite chooses its own plan.
  // INDEXED BY makes the statement fail if that index is missing or unusable, so a rename must be
  // made here too.
  TReportSql moves("SELECT K.im_CmID AS CmID, K.im_DepotID AS DepotID, SUM(K.im_InNum) AS PNum,"
                   " SUM(K.im_InAmount) AS PAmount, SUM(K.im_OutNum) AS SNum, SUM(K.im_OutAmount) AS SAmount FROM " +
                   std::string(stockmonth::cTable) + " AS K" +
                   (cust.CmID.empty() ? " INDEXED BY ix_i_invmonth_moves" : "") + " INNER JOIN " +
                   TSqlMerge::T(diCmmdt) + " AS CM ON CM.c_ID = K.im_CmID");
  DefWhere(moves, zQryPam, "K");
  // Columns and values are matched by position, so both lists must keep the same order.
  TSqlMerge::Part(moves.Text, {"K.im_CmID", "K.im_DepotID", "CM.c_TypeID"},
                  {cust.CmID.empty() ? std::string() : TSqlMerge::X(cust.CmID), IdOf(zQryPam, "DepotID"),
                   IdOf(zQryPam, "CmTypeID")},
                  "AND", true, "AND");
  // Both end months are included, and grouping folds a pair's months into one row: a range of
  // three months still gives one.
  moves += " AND K.im_Month BETWEEN '" + from + "' AND '" + to + "' AND" + std::string(cNotService) +
           " GROUP BY K.im_CmID, K.im_DepotID";
  return moves;
}

TReportSql TRInvDRSumDB::LineMoves(const ISuperObject& zQryPam) const {
  // The record type's re_Coe picks the side, -1 for in and 1 for out, and re_Refund the sign. A
  // line of 3 with re_Coe 1 and re_Refund -1 gives SNum -3.
  TReportSql moves(
      "SELECT SRE.sre_CmID AS CmID, SRE.sre_DepotID AS DepotID,"
      " SUM(CASE WHEN RE.re_Coe = -1 THEN SRE.sre_BNum * RE.re_Refund ELSE 0 END) AS PNum,"
      " SUM(CASE WHEN RE.re_Coe = -1 THEN C.sre_CostAmount * RE.re_Refund ELSE 0 END) AS PAmount,"
      " SUM(CASE WHEN RE.re_Coe = 1 THEN SRE.sre_BNum * RE.re_Refund ELSE 0 END) AS SNum,"
      " SUM(CASE WHEN RE.re_Coe = 1 THEN C.sre_CostAmount * RE.re_Refund ELSE 0 END) AS SAmount FROM " +
      TSqlMerge::T(diSR) + " AS SR INNER JOIN " + TSqlMerge::T(diSRE) + " AS SRE ON SRE.sre_SRID = SR.sr_ID INNER JOIN " +
      TSqlMerge::T(diInvCostAmount) + " AS C ON C.sre_ID = SRE.sre_ID INNER JOIN " + TSqlMerge::T(diRecordno) + " AS RE ON RE.re_ID = SRE.sre_TypeID INNER JOIN " +
      TSqlMerge::T(diCmmdt) + " AS CM ON CM.c_ID = SRE.sre_CmID");
  DocWhere(moves, zQryPam, true);
  moves += " AND SRE.sre_Auditing = 1 AND RE.re_IsStock = 1 AND" + std::string(cNotService) +
           " GROUP BY SRE.sre_CmID, SRE.sre_DepotID";
  return moves;
}

ISuperObject TRInvDRSumDB::ReadList(const ISuperObject& zQryPam) {
  // the movements of the range per commodity and depot: of whole months as
  // kept by month, else from the range's lines
  std::optional<TReportSql> kept = KeptMoves(zQryPam);
  TReportSql moves = kept ? std::move(*kept) : LineMoves(zQryPam);

  TReportSql sql("SELECT" + CmmdtFields() +
                 ", HEX(D.dp_ID) AS dp_ID, D.dp_Name AS 仓库, INS.InvNum AS 期初数量, INS.InvAmount AS 期初金额,"
                 " M.PNum AS 入库数量, M.PAmount AS 入库金额, M.SNum AS 出库数量, M.SAmount AS 出库金额 FROM (");
  sql += moves;
  // M leads the joins, so a pair with opening stock but no movement in the range gets no row,
  // while the left join keeps a moved pair that had no opening.
  sql += ") AS M" + CmmdtJoins("M.CmID") + " INNER JOIN " + TSqlMerge::T(diDepot) +
         " AS D ON D.dp_ID = M.DepotID LEFT JOIN (";
  sql += StockSum(zQryPam, true);
  sql += ") AS INS ON INS.CmID = M.CmID AND INS.DepotID = M.DepotID"
         " ORDER BY CM.c_Name, CM.c_ID, D.dp_Name, D.dp_ID";
  ISuperObject rows = ExecRows(sql);
  for (const ISuperObject& r : rows) {
    SetCmmdtNM(r, true);
    for (const char* k : {"期初数量", "期初金额"}) r.SetD(k, r.D(k));  // no opening reads 0
    // A negative out figure raises the closing: opening 10, in 4 and out -3 close at 17.
    r.SetD("期末数量", r.D("期初数量") + r.D("入库数量") - r.D("出库数量"));
    r.SetD("期末金额", r.D("期初金额") + r.D("入库金额") - r.D("出库金额"));
  }
  return rows;
}
