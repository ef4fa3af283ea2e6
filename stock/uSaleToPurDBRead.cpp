/*
 * Builds the purchase proposal's open-order list with one query, then folds the joined rows into
 * one object per commodity. ExReadList checks the request, assembles the SQL text and its bound
 * values side by side, and walks the sorted result once. LineEntry turns each row into a small
 * entry, which goes into the sale or purchase array that IsPurchaseSide picks.
 */
#include "stock/uSaleToPurDBRead.h"

#include <set>
#include <string>
#include <unordered_map>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uCustP.h"
#include "stock/uProposalQuery.h"
#include "stock/uRecTypes.h"

namespace {

bool IsPurchaseSide(int64_t zTypeID) {
  return zTypeID == rectype::kPurchaseOrder || zTypeID == rectype::kPurchaseReturnOrder;
}

ISuperObject LineEntry(const ISuperObject& r) {
  ISuperObject e = ISuperObject::Object();
  e.SetS(col::sr_ID, TJons::S(r, col::sr_ID));
  e.SetS(col::sr_Code, TJons::S(r, col::sr_Code));
  e.SetS(col::sre_Unit, TJons::S(r, col::sre_Unit));
  // What is still open is the ordered quantity less what is done, floored at zero: 10 ordered with
  // 4 done gives 6, with 12 done gives 0, so an overdelivered line cannot offset others.
  e.SetD(col::sre_BNum, std::max(TJons::DV(r, col::sre_BNum) - TJons::DV(r, "DoneNum"), 0.0));
  // Zero counts as forward, so the entry carries a plain sign of 1 or -1 that a quantity can be
  // multiplied by.
  e.SetI("re_Refund", TJons::IV(r, "re_Refund") < 0 ? -1 : 1);
  e.SetS("re_Name", TJons::S(r, "re_Name"));
  e.SetS(col::sr_Date, TFun::DateValueD(TJons::S(r, col::sr_Date)));
  e.SetS(col::sr_ArDate, TFun::DateValueD(TJons::S(r, col::sr_ArDate)));
  return e;
}

}  // namespace

ISuperObject TSaleToPurDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  proposal::TQuery q;
  if (!proposal::ReadQuery(pData, q)) return ResultFalse(proposal::cBadQuery);
  std::string sql = "SELECT * FROM " + TSqlMerge::T(diSaleToPur) + " WHERE " + TSqlMerge::FixWhere("", false);
  TSqlArgs args;
  proposal::AddKeyConditions(q, col::c_ID, col::sr_DepotID, sql, args);
  const std::string sDate = GetDataS(pData, "SDate"), eDate = GetDataS(pData, "EDate");
  if (!sDate.empty()) {
    // the range chooses the sale side; open purchase-side lines count whatever their date
    sql += " AND (sr_TypeID IN (" + std::to_string(rectype::kPurchaseOrder) + ", " +
           std::to_string(rectype::kPurchaseReturnOrder) + ") OR (sr_Date >= ?" +
           (eDate.empty() ? std::string(")") : std::string(" AND sr_Date <= ?)")) + ")";
    // The values follow those of AddKeyConditions because the question marks are matched by
    // position. An end date without a start date adds no condition.
    args.emplace_back(sDate);
    if (!eDate.empty()) args.emplace_back(eDate);
  }
  sql += " ORDER BY c_ID, sr_DepotID, sr_Date, sr_Code, sre_ID";

  ISuperObject out = ISuperObject::Array();
  std::unordered_map<std::string, ISuperObject> byCm;
  std::unordered_map<std::string, std::set<std::string>> depotsOf;
  for (const ISuperObject& r : SQLiteDB->Query(sql, args)) {
    const std::string cm = TJons::S(r, col::c_ID);
    auto it = byCm.find(cm);
    if (it == byCm.end()) {
      ISuperObject row = ISuperObject::Object();
      row.SetS(col::c_ID, cm);
      row.SetS(col::c_Name, GetCmmdtNM(r));
      row.SetS(col::c_UnitBase, TJons::S(r, col::c_UnitBase));
      row.SetS(col::c_Units, TJons::S(r, col::c_Units));
      row.SetS(col::c_UnitIn, TJons::S(r, col::c_UnitIn));
      row.SetO("SData", ISuperObject::Array());
      row.SetO("PData", ISuperObject::Array());
      row.SetD("InvSum", 0);
      out.Add(row);
      it = byCm.emplace(cm, row).first;
    }
    // The map and the output array hold the same object, so sums and lines added here show up in
    // the answer.
    ISuperObject& row = it->second;
    // the stock of each depot once, however many lines name it
    if (depotsOf[cm].insert(TJons::S(r, col::sr_DepotID)).second)
      row.SetD("InvSum", row.D("InvSum") + TJons::DV(r, "InvNum"));
    row.O(IsPurchaseSide(TJons::IV(r, col::sr_TypeID)) ? "PData" : "SData").Add(LineEntry(r));
  }
  return out;
}
