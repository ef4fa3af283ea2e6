#include "core/uOpeningStock.h"
#include "core/uColsStock.h"

std::string OpeningStockSql(int64_t zUserCode, int64_t zBookID, const std::string& zDepotHex) {
  const std::string uc = std::to_string(zUserCode), dp = "x'" + zDepotHex + "'";
  // the commodity's opening line, a valid one before a voided one
  // (the company's terms take no index: an index of the company's rows would
  // read every line, or every commodity, again for each commodity; the
  // commodities with variants are read once)
  const std::string line = "(SELECT L.sre_ID FROM m_stockrecorde AS L WHERE +L.UserCode = " + uc +
                           " AND L.sre_SRID = " + dp + " AND L.sre_TypeID = 191 AND L.sre_CmID = C.c_ID"
                           " ORDER BY L.State DESC LIMIT 1)";
  auto valid = [](const char* col) {
    return std::string("CASE WHEN E.State > 0 THEN IFNULL(E.") + col + ", 0) ELSE 0 END AS " + col;
  };
  return "SELECT HEX(C.c_ID) AS sre_CmID, C.c_Code AS CCode, C.c_MCode, C.c_Name, C.c_PrName, C.c_PrValue, "
         "C.c_Spec AS Spec, C.c_Units AS sre_Units, C.c_UnitIn, C.c_UnitBase, "
         "IFNULL(C.c_CostAccID, 0) AS sre_CostAccID, IFNULL(HEX(E.sre_ID), '') AS sre_ID, "
         "IFNULL(E.sre_Unit, '') AS sre_Unit, " +
         valid(col::sre_Num) + ", " + valid(col::sre_Amount) + ", " + valid(col::sre_Price) +
         " FROM b_cmmdt AS C LEFT JOIN m_stockrecorde AS E ON E.sre_ID = " + line + " WHERE C.UserCode = " + uc +
         " AND C.AccBookID = " + std::to_string(zBookID) +
         " AND C.State = 1 AND IFNULL(C.c_Nature, '') <> '服务' AND C.c_ID NOT IN (SELECT V.c_PID FROM b_cmmdt AS V "
         "WHERE V.c_PID IS NOT NULL AND V.c_ID <> V.c_PID AND V.UserCode = " + uc + " AND V.State = 1) "
         "ORDER BY C.c_Code, C.c_Name";
}
