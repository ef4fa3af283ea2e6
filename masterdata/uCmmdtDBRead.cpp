#include "masterdata/uCmmdtDBRead.h"

#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterRead.h"

namespace {

// The commodity row of an id, whatever its company and state; a null
// reference when there is none (also for a text that is no identifier).
ISuperObject CmmdtRow(const std::string& zCmID) {
  if (!IsRowID(zCmID)) return {};
  return SQLiteDB->GetRow(diCmmdt, "c_ID = " + TSqlMerge::X(zCmID), "*", "", false);
}

}  // namespace

ISuperObject TCmmdtDBRead::ExReadTipRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  ISuperObject row = CmmdtRow(id);
  if (!row) return {};
  std::string inv = TSqlMerge::Select(diInv, "I.*", "I");
  TSqlMerge::IJ(inv, diDepot, "D", "I.i_DepotID", "D.dp_ID");
  inv += " WHERE I.i_CmID = " + TSqlMerge::X(id) + " AND " + TSqlMerge::FixWhereUSB("D", false);
  row.SetO("Inv", SQLiteDB->ExecQry(inv));

  std::string price = TSqlMerge::Select(diPrice, "*") + " WHERE " + TSqlMerge::FixWhereUS("", false) +
                      " AND pc_CmID = " + TSqlMerge::X(id);
  const std::string custID = TJons::S(pData, "CustID");
  if (IsRowID(custID)) price += " AND pc_CustID = " + TSqlMerge::X(custID);
  TSqlMerge::Order(price, "UpdateDate", false);
  row.SetO("Price", SQLiteDB->ExecQry(price));
  return row;
}

ISuperObject TCmmdtDBRead::ExTipData(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!id.empty()) {
    ISuperObject row = CmmdtRow(id);
    if (!row) return {};
    row.SetS("Value", GetUnitRCpt(TJons::S(row, "c_Units")));
    row.SetS("OName", TJons::S(row, "c_Name"));
    row.SetS("ID", TJons::S(row, "c_ID"));
    row.SetS("Name", GetCmmdtNM(row, true));
    return row;
  }

  std::string sql = TSqlMerge::Select(diCmmdt, "*") + " WHERE " + TSqlMerge::FixWhereUSB("", false);
  const std::string text = TJons::S(pData, "Text");
  if (!text.empty())
    sql += " AND " + TSqlMerge::Like({"c_Code", "c_Name", "c_Spec", "c_Abbr"}, FilteredSqlStr(text));
  const std::string type = TJons::S(pData, "Type");
  if (IsRowID(type)) sql += " AND c_TypeID = " + TSqlMerge::X(type);
  if (!TJons::BV(pData, "IsIMEI")) sql += " AND c_FineID = 0";
  ISuperObject rows = SQLiteDB->ExecQry(sql);

  ISuperObject types = ReadTypeRows(diCmType);
  for (const ISuperObject& row : rows) {
    row.SetS("c_Units", GetUnitRCpt(TJons::S(row, "c_Units")));
    row.SetS("c_Type", GetTypePath(TJons::S(row, "c_TypeID"), types));
    row.SetS("c_Name", GetCmmdtNM(row, true));
  }
  return rows;
}

bool TCmmdtDBRead::IsServerCm(const std::string& zCmID) {
  ISuperObject row;
  if (IsRowID(zCmID))
    row = SQLiteDB->GetRow(diCmmdt, "c_ID = " + TSqlMerge::X(zCmID), "c_Nature", "", false);
  return TJons::S(row, "c_Nature") == "服务";
}
