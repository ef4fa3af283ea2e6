#include "core/uStockMonth.h"

#include "core/uSQLiteDB.h"

namespace stockmonth {

namespace {

// The posted lines a kept month sums, with their documents (h) and record
// types (r), every line or those of the marked key months: " FROM ... WHERE
// ..." without the GROUP BY.
std::string PostedLines(TFrom zFrom) {
  // the lines as i_invcostamount posts and costs them, dated by their
  // document as i_invend_v dates them; services are kept (readers leave them out)
  std::string from = " FROM ", marked;
  // The marked months' lines are found once a summing (MarkedLinesSql) and
  // taken here by their ids. They are looked up apart from the lines' view on
  // purpose: with the view's conditions beside the key, the engine may rather
  // build an index of every line at each summing (a large book's statistics
  // give the mark table, empty when they are taken, no row, and it is then
  // reckoned a large one). Many marks (a large synchronisation) are read in
  // one pass over the lines instead.
  if (zFrom == TFrom::ManyMarked)
    from += std::string(cDirtyTable) +
            " AS d INNER JOIN i_invcostamount AS c ON c.sre_CmID = d.imd_CmID AND c.sre_DepotID = d.imd_DepotID"
            " INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID AND SUBSTR(h.sr_Date, 1, 7) = d.imd_Month";
  else
    from += "i_invcostamount AS c INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID";
  // the record type's direction and refund sign, for what came in and went out
  from += " INNER JOIN s_recordno AS r ON r.re_ID = c.sre_TypeID";
  if (zFrom == TFrom::FewMarked) marked = " AND c.sre_ID IN (SELECT sre_ID FROM " + std::string(cMarkedLinesTable) + ")";
  return from +
         " WHERE c.re_IsStock = 1 AND h.sr_Date IS NOT NULL AND c.sre_CmID IS NOT NULL AND c.sre_DepotID IS NOT NULL"
         " AND c.UserCode IS NOT NULL AND c.AccBookID IS NOT NULL" +
         marked;
}

// The rows of the kept table zTable whose key and month are marked (the
// marks the outer loop): " WHERE ..." of a statement on zTable. zMonth: its
// month column, zCm, zDepot: its key's.
std::string OfMarks(const std::string& zTable, const std::string& zCm, const std::string& zDepot,
                    const std::string& zMonth) {
  return " WHERE rowid IN (SELECT m.rowid FROM " + std::string(cDirtyTable) + " AS d CROSS JOIN " + zTable +
         " AS m ON m." + zCm + " = d.imd_CmID AND m." + zDepot + " = d.imd_DepotID AND m." + zMonth + " = d.imd_Month)";
}

// The same for the kept dates, a table without row ids: their key's leading
// columns looked up from the marks.
std::string OfMarkedDays() {
  return " WHERE (id_CmID, id_DepotID, id_Month) IN (SELECT imd_CmID, imd_DepotID, imd_Month FROM " +
         std::string(cDirtyTable) + ")";
}

// The lines of the marked key months, found key by key: the marks the outer
// loop, each key's lines through their index of the key (named: under a
// large book's statistics the engine may rather build an index of every
// line), kept when their document is of the marked month; in that order (the
// order SaleSumSql sums them in). Every line of a marked key is read once a
// summing here, instead of once by each kept table's statement.
std::string MarkedLinesSql() {
  return "INSERT INTO " + std::string(cMarkedLinesTable) + " (sre_ID) SELECT e.sre_ID FROM " + cDirtyTable +
         " AS d CROSS JOIN m_stockrecorde AS e INDEXED BY ix_m_stockrecorde_key ON e.sre_CmID = d.imd_CmID AND"
         " e.sre_DepotID = d.imd_DepotID CROSS JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID AND"
         " SUBSTR(h.sr_Date, 1, 7) = d.imd_Month";
}

}  // namespace

std::string SumSql(TFrom zFrom) {
  return "INSERT INTO " + std::string(cTable) +
         " (im_CmID, im_DepotID, im_Month, UserCode, AccBookID, im_Num, im_Amount, im_InNum, im_InAmount, im_OutNum,"
         " im_OutAmount) SELECT c.sre_CmID, c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID,"
         " SUM(-c.re_InOut * c.sre_BNum), SUM(-c.re_InOut * c.sre_CostAmount),"
         " SUM(CASE WHEN r.re_Coe = -1 THEN c.sre_BNum * r.re_Refund ELSE 0 END),"
         " SUM(CASE WHEN r.re_Coe = -1 THEN c.sre_CostAmount * r.re_Refund ELSE 0 END),"
         " SUM(CASE WHEN r.re_Coe = 1 THEN c.sre_BNum * r.re_Refund ELSE 0 END),"
         " SUM(CASE WHEN r.re_Coe = 1 THEN c.sre_CostAmount * r.re_Refund ELSE 0 END)" +
         PostedLines(zFrom) + " GROUP BY c.sre_CmID, c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID";
}

std::string DaySumSql(TFrom zFrom) {
  return "INSERT INTO " + std::string(cDayTable) +
         " (id_CmID, id_DepotID, id_Month, UserCode, AccBookID, id_Date, id_Num, id_Amount) SELECT c.sre_CmID,"
         " c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID, h.sr_Date, SUM(-c.re_InOut * c.sre_BNum),"
         " SUM(-c.re_InOut * c.sre_CostAmount)" +
         PostedLines(zFrom) + " GROUP BY c.sre_CmID, c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID, h.sr_Date";
}

std::string EndSql(TFrom zFrom) {
  const std::string t = cTable;
  const auto ofKey = [&](const std::string& zWhat, const std::string& zCond) {
    return "(SELECT " + zWhat + " FROM " + t + " AS p WHERE p.im_CmID = " + t + ".im_CmID AND p.im_DepotID = " + t +
           ".im_DepotID AND p.UserCode = " + t + ".UserCode AND p.AccBookID = " + t + ".AccBookID AND p.im_Month " +
           zCond + " " + t + ".im_Month)";
  };
  // both ends from one pass over the key's months up to the month
  std::string sql = "UPDATE " + t + " SET (im_EndNum, im_EndAmount) = " + ofKey("SUM(p.im_Num), SUM(p.im_Amount)", "<=") +
                    ", im_NextMonth = IFNULL(" + ofKey("MIN(p.im_Month)", ">") + ", '9999-99')";
  if (zFrom != TFrom::All)
    // the marked keys (the marks the outer loop), each book's from its kept
    // month before the key's first marked month on: that month's next month
    // may have changed
    sql += " WHERE rowid IN (SELECT m.rowid FROM (SELECT imd_CmID AS CmID, imd_DepotID AS DepotID, MIN(imd_Month) AS"
           " Month FROM " + std::string(cDirtyTable) + " GROUP BY imd_CmID, imd_DepotID) AS d CROSS JOIN " + t +
           " AS m ON m.im_CmID = d.CmID AND m.im_DepotID = d.DepotID AND m.im_Month >= IFNULL((SELECT MAX(q.im_Month)"
           " FROM " + t + " AS q WHERE q.im_CmID = d.CmID AND q.im_DepotID = d.DepotID AND q.UserCode = m.UserCode"
           " AND q.AccBookID = m.AccBookID AND q.im_Month < d.Month), ''))";
  return sql;
}

std::string SaleSumSql(TFrom zFrom) {
  std::string types;
  for (const int t : cSaleTypes) types += (types.empty() ? "" : ", ") + std::to_string(t);
  // the marked months' lines as MarkedLinesSql found them, in its order
  // (the outer loop); many marks in one pass over the lines
  std::string from;
  if (zFrom == TFrom::FewMarked)
    from = std::string(cMarkedLinesTable) +
           " AS k CROSS JOIN m_stockrecorde AS e ON e.sre_ID = k.sre_ID CROSS JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID";
  else if (zFrom == TFrom::ManyMarked)
    from = std::string(cDirtyTable) +
           " AS d INNER JOIN m_stockrecorde AS e ON e.sre_CmID = d.imd_CmID AND e.sre_DepotID = d.imd_DepotID"
           " INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID AND SUBSTR(h.sr_Date, 1, 7) = d.imd_Month";
  else
    from = "m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID";
  return "INSERT INTO " + std::string(cSaleTable) +
         " (sm_CmID, sm_DepotID, sm_Month, UserCode, AccBookID, sm_TypeID, sm_Num, sm_BAmount, sm_CostAmount)"
         " SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), h.UserCode, h.AccBookID, h.sr_TypeID,"
         " SUM(e.sre_BNum * r.re_Refund), SUM(e.sre_BAmount * r.re_Refund), SUM(e.sre_CostAmount * r.re_Refund) FROM " +
         from + " INNER JOIN s_recordno AS r ON r.re_ID = h.sr_TypeID WHERE e.State = 1 AND h.State = 1"
         " AND h.sr_Auditing = 1 AND h.sr_TypeID IN (" + types + ") AND h.sr_Date IS NOT NULL"
         " AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL AND h.UserCode IS NOT NULL AND h.AccBookID IS NOT NULL"
         " GROUP BY e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), h.UserCode, h.AccBookID, h.sr_TypeID";
}

void Refresh(TSQLiteDB& zDB, int64_t zFewMarks) {
  const int64_t marked = zDB.GetValueI("SELECT COUNT(*) AS N FROM (SELECT 1 FROM " + std::string(cDirtyTable) +
                                           " LIMIT " + std::to_string(zFewMarks + 1) + ")",
                                       "N");
  if (marked == 0) return;
  TTransaction tx(zDB);
  // the kept rows of the marks found by their keys (the marks the outer loop)
  zDB.ExecSql("DELETE FROM " + std::string(cTable) + OfMarks(cTable, "im_CmID", "im_DepotID", "im_Month"));
  zDB.ExecSql("DELETE FROM " + std::string(cDayTable) + OfMarkedDays());
  zDB.ExecSql("DELETE FROM " + std::string(cSaleTable) + OfMarks(cSaleTable, "sm_CmID", "sm_DepotID", "sm_Month"));
  const TFrom from = marked > zFewMarks ? TFrom::ManyMarked : TFrom::FewMarked;
  if (from == TFrom::FewMarked) {
    // the marked months' lines, found once for the three kept tables (a
    // table of this connection's, in memory, emptied again below)
    zDB.ExecSql("CREATE TEMP TABLE IF NOT EXISTS " + std::string(cMarkedLinesTable) + " (sre_ID BLOB NOT NULL)");
    zDB.ExecSql("DELETE FROM " + std::string(cMarkedLinesTable));
    zDB.ExecSql(MarkedLinesSql());
  }
  zDB.ExecSql(SumSql(from));
  zDB.ExecSql(EndSql(from));
  zDB.ExecSql(DaySumSql(from));
  zDB.ExecSql(SaleSumSql(from));
  zDB.ExecSql("DELETE FROM " + std::string(cDirtyTable));
  if (from == TFrom::FewMarked) zDB.ExecSql("DELETE FROM " + std::string(cMarkedLinesTable));
  tx.Commit();
}

}  // namespace stockmonth
