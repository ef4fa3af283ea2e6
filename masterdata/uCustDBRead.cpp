#include "masterdata/uCustDBRead.h"

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterRead.h"

namespace {

// The members a picked partner shows by: its stored name stays as "OName"
// and cn_Name becomes the display name.
void SetTipNames(const ISuperObject& row) {
  const std::string display = GetCustNM(row);
  row.SetS("OName", TJons::S(row, "cn_Name"));
  row.SetS("cn_Name", display);
}

// The partner kinds of a pick list by TDataItemType.
std::string KindCondition(int64_t zTypeID) {
  switch (zTypeID) {
    case ditAll: return "(cn_IsCust = 1 OR cn_IsSupp = 1)";
    case ditCust: return "cn_IsCust = 1";
    case ditSupp: return "cn_IsSupp = 1";
    case ditUser: return "cn_IsUser = 1";
    case ditSuppAndUser: return "(cn_IsUser = 1 OR cn_IsSupp = 1)";
    case ditCustAndUser: return "(cn_IsUser = 1 OR cn_IsCust = 1)";
    default: return "";
  }
}

}  // namespace

ISuperObject TCustDBRead::ExTipData(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!id.empty()) {
    ISuperObject row;
    if (IsRowID(id)) row = SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(id), "*", "", false);
    if (!row) return ResultFalse("往来单位无效！");
    SetTipNames(row);
    row.SetS("ID", TJons::S(row, "cn_ID"));
    row.SetS("Name", TJons::S(row, "cn_Name"));
    row.SetS("Value", TJons::S(row, "cn_Code"));
    return row;
  }

  std::string sql = TSqlMerge::Select(TJons::BV(pData, "IsCustA") ? diCustA : diCust, "*") + " WHERE " +
                    TSqlMerge::FixWhereUSB("", false);
  const std::string kind = KindCondition(TJons::IV(pData, "TypeID"));
  if (!kind.empty()) sql += " AND " + kind;
  const std::string text = TJons::S(pData, "Text");
  if (!text.empty()) sql += " AND " + TSqlMerge::Like({"cn_Code", "cn_Name", "cn_Abbr"}, FilteredSqlStr(text));
  const std::string type = TJons::S(pData, "Type");
  if (IsRowID(type)) sql += " AND cn_TypeID = " + TSqlMerge::X(type);
  if (TJons::BV(pData, "NoSys")) sql += " AND cn_System = 0";
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  for (const ISuperObject& row : rows) SetTipNames(row);
  return rows;
}

ISuperObject TCustDBRead::ExTipAddr(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return {};
  ISuperObject addr = SQLiteDB->GetRow(diCustAddr, "ca_CnID = " + TSqlMerge::X(id) + " AND ca_IsDef = 1 AND State = 1",
                                       "ca_Contact,ca_Tel,ca_Prv,ca_City,ca_Adr");
  if (addr) return addr;
  return SQLiteDB->GetRow(diCustE, "cne_ID = " + TSqlMerge::X(id),
                          "cne_PhnNum AS ca_Tel,cne_Prv AS ca_Prv,cne_City AS ca_City,cne_Adr AS ca_Adr");
}

ISuperObject TCustDBRead::ExLogstRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return {};
  return SQLiteDB->GetRow(diCustAddr, "ca_ID = " + TSqlMerge::X(id));
}

ISuperObject TCustDBRead::ExLogstList(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return ISuperObject::Array();
  return SQLiteDB->ExecQry(TSqlMerge::Select(diCustAddr, "*") + " WHERE ca_CnID = " + TSqlMerge::X(id) +
                           " AND State = 1");
}
