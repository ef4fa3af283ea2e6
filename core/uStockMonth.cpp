#include "core/uStockMonth.h"

#include "core/uSQLiteDB.h"

namespace stockmonth {

std::string SumSql(TFrom zFrom) {
  // the lines as i_invcostamount posts and costs them, dated by their
  // document as i_invend_v dates them; services are kept (readers leave them out)
  std::string from = " FROM ";
  // The marked months are read key by key, through the lines' index of
  // their key (CROSS JOIN keeps the marks the outer loop); many marks (a
  // large synchronisation) are read in one pass over the lines instead.
  if (zFrom != TFrom::All)
    from += std::string(cDirtyTable) + " AS d " + (zFrom == TFrom::FewMarked ? "CROSS" : "INNER") +
            " JOIN i_invcostamount AS c ON c.sre_CmID = d.imd_CmID AND c.sre_DepotID = d.imd_DepotID"
            " INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID AND SUBSTR(h.sr_Date, 1, 7) = d.imd_Month";
  else
    from += "i_invcostamount AS c INNER JOIN m_stockrecord AS h ON h.sr_ID = c.sre_SRID";
  return "INSERT INTO " + std::string(cTable) +
         " (im_CmID, im_DepotID, im_Month, UserCode, AccBookID, im_Num, im_Amount)"
         " SELECT c.sre_CmID, c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID,"
         " SUM(-c.re_InOut * c.sre_BNum), SUM(-c.re_InOut * c.sre_CostAmount)" +
         from +
         " WHERE c.re_IsStock = 1 AND h.sr_Date IS NOT NULL AND c.sre_CmID IS NOT NULL AND c.sre_DepotID IS NOT NULL"
         " AND c.UserCode IS NOT NULL AND c.AccBookID IS NOT NULL"
         " GROUP BY c.sre_CmID, c.sre_DepotID, SUBSTR(h.sr_Date, 1, 7), c.UserCode, c.AccBookID";
}

void Refresh(TSQLiteDB& zDB, int64_t zFewMarks) {
  const int64_t marked = zDB.GetValueI("SELECT COUNT(*) AS N FROM (SELECT 1 FROM " + std::string(cDirtyTable) +
                                           " LIMIT " + std::to_string(zFewMarks + 1) + ")",
                                       "N");
  if (marked == 0) return;
  TTransaction tx(zDB);
  zDB.ExecSql("DELETE FROM " + std::string(cTable) + " WHERE rowid IN (SELECT m.rowid FROM " + cDirtyTable +
              " AS d INNER JOIN " + cTable +
              " AS m ON m.im_CmID = d.imd_CmID AND m.im_DepotID = d.imd_DepotID AND m.im_Month = d.imd_Month)");
  zDB.ExecSql(SumSql(marked > zFewMarks ? TFrom::ManyMarked : TFrom::FewMarked));
  zDB.ExecSql("DELETE FROM " + std::string(cDirtyTable));
  tx.Commit();
}

}  // namespace stockmonth
