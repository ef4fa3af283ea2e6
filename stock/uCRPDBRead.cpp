/*
 * Answers the proposal query from the stock balances joined to their commodities, refusing a
 * request that ReadQuery rejects before any SQL is built.
 */
#include "stock/uCRPDBRead.h"

#include <string>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock/uProposalQuery.h"

ISuperObject TCRPDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  proposal::TQuery q;
  if (!proposal::ReadQuery(pData, q)) return ResultFalse(proposal::cBadQuery);
  std::string sql =
      "SELECT c.c_ID, c.c_PID, c.c_IsMain, c.c_Name, c.c_Spec, c.c_PrName, c.c_PrValue, c.c_UnitBase, c.c_Units, "
      "c.c_UnitIn, i.i_DepotID, i.i_Num - i.i_Missing AS i_Num, i.i_OderNum, i.i_SellNum, i.i_Min FROM " +
      TSqlMerge::T(diInv) + " AS i INNER JOIN " + TSqlMerge::T(diCmmdt) + " AS c ON c.c_ID = i.i_CmID WHERE i.State = 1 AND " +
      TSqlMerge::FixWhere("i", false);
  TSqlArgs args;
  // Extends the WHERE text built above, so that text must stay at the end of sql until here.
  proposal::AddKeyConditions(q, "i.i_CmID", "i.i_DepotID", sql, args, "c.c_TypeID");
  return SQLiteDB->Query(sql, args);
}
