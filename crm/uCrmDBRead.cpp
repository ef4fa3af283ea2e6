#include "crm/uCrmDBRead.h"

#include <stdexcept>

#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "crm/uCrmColDBRead.h"
#include "masterdata/uMasterRead.h"

namespace {

constexpr const char* kBadQuery = "查询条件有误！";
constexpr int kSlots = 13;  // custom slots 0 to 12

// The columns of a list row (alias CC the resource, CL its level, CN its
// owner).
std::string ListFields() {
  // first the display members the list route fills in (there from the start,
  // so that its dressing does not grow every row), then the resource's
  std::string f =
      "'' AS crn_CustNode, '' AS StateNM, '' AS crn_SignNM, HEX(CC.crn_ID) AS crn_ID, CC.crn_Sign, HEX(CC.crn_LevelID) AS crn_LevelID, CL.ct_Name AS crn_LevelNM,"
      " CC.crn_Name, CC.crn_Sex, CC.crn_CoName, CC.crn_TlpNum, CC.crn_PhnNum, CC.crn_WeChat, CC.crn_Prv,"
      " CC.crn_City, CC.crn_Adr, CC.crn_CTime, CC.crn_LTime, CC.crn_CCount, CC.crn_IsCust, CC.State,"
      " HEX(CC.crn_UserID) AS crn_UserID, CN.cn_Name AS crn_UserNM";
  for (int n = 0; n < kSlots; ++n) f += ", CC.crn_C_" + std::to_string(n);
  return f;
}

// An id of the request as a row identifier; "" when not given. Raises for a
// text that is not one.
std::string ReqID(const ISuperObject& pData, const char* zKey) {
  const std::string id = TBaseDB::GetDataS(pData, zKey);
  if (!id.empty() && !IsRowID(id)) throw std::invalid_argument(kBadQuery);
  return id;
}

bool ReqFlag(const ISuperObject& pData, const char* zKey) {
  return TJons::BV(pData, zKey) || TJons::BV(pData.O("Data"), zKey);
}

}  // namespace

bool TCrmDBRead::IsListDateField(const std::string& zField) {
  return zField == col::crn_CTime || zField == col::crn_LTime;
}

ISuperObject TCrmDBRead::GetCrmList(const ISuperObject& pData, const ISuperObject&) {
  std::string owner, level;
  try {
    owner = ReqID(pData, "Cust");
    level = ReqID(pData, "LevelID");
  } catch (const std::invalid_argument&) {
    return ResultFalse(kBadQuery);
  }
  std::string sql = TSqlMerge::SelectC(diCrmCust, ListFields(), "CC") +
                    TSqlMerge::LJ(diCrmLvl, "CL", "CL.ct_ID", "CC.crn_LevelID") +
                    TSqlMerge::LJ(diCust, "CN", "CN.cn_ID", "CC.crn_UserID") + " WHERE " +
                    TSqlMerge::FixWhere("CC", true);
  if (!owner.empty()) sql += " AND CC.crn_UserID = " + TSqlMerge::X(owner);
  if (!level.empty()) sql += " AND CC.crn_LevelID = " + TSqlMerge::X(level);
  const std::string dateF = GetDataS(pData, "DateF"), sDate = GetDataS(pData, "SDate");
  if (!dateF.empty() && !sDate.empty()) {
    if (!IsListDateField(dateF)) return ResultFalse(kBadQuery);
    // the last contact is a time and imported creation dates may carry one:
    // the day alone is compared
    sql += TSqlMerge::Between("substr(CC." + dateF + ", 1, 10)", sDate, GetDataS(pData, "EDate"), false, "AND");
  }
  if (ReqFlag(pData, "Valid")) sql += " AND CC.State = 1";
  const std::string text = GetDataS(pData, col::crn_PhnNum);
  if (!text.empty()) sql += " AND " + CustLikeAny({"CC.crn_PhnNum", "CC.crn_Name"}, text);
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  return rows.IsArray() ? rows : ISuperObject::Array();
}

ISuperObject TCrmDBRead::GetCustRow(const ISuperObject& pData, const ISuperObject&) {
  std::string id;
  try {
    id = ReqID(pData, "ID");
  } catch (const std::invalid_argument&) {
    return {};
  }
  if (id.empty()) return {};
  std::string fields = TSqlMerge::FA(diCrmCust, "CC", true);
  TSqlMerge::F(fields, "CN.cn_Name", col::crn_UserNM);
  TSqlMerge::F(fields, "CL.ct_Name", col::crn_LevelNM);
  const std::string sql = TSqlMerge::SelectC(diCrmCust, fields, "CC") +
                          TSqlMerge::LJ(diCrmLvl, "CL", "CL.ct_ID", "CC.crn_LevelID") +
                          TSqlMerge::LJ(diCust, "CN", "CN.cn_ID", "CC.crn_UserID") +
                          " WHERE CC.crn_ID = " + TSqlMerge::X(id) + " LIMIT 1";
  return SQLiteDB->GetRow(sql);
}

ISuperObject TCrmDBRead::GetCustRow(const std::string& zCrmID) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zCrmID);
  ISuperObject answer = ISuperObject::Object();
  answer.SetO("Data", GetCustRow(req, {}));
  answer.SetO("Fld", GetCrmFldByType(801));
  return answer;
}

ISuperObject TCrmDBRead::GetCommTel(const ISuperObject& pData, const ISuperObject&) {
  std::string id;
  try {
    id = ReqID(pData, col::crn_ID);
  } catch (const std::invalid_argument&) {
    return {};
  }
  // the phone is compared as the exact text it was typed as
  std::string where = "crn_PhnNum = ?";
  TSqlArgs args{GetDataS(pData, col::crn_PhnNum)};
  if (!id.empty()) {
    where += " AND crn_ID <> ?";
    args.push_back(TSqlArg::Id(id));
  }
  where += " AND " + TSqlMerge::FixWhere("", true);
  return SQLiteDB->GetRowBy(diCrmCust, where, args);
}

ISuperObject TCrmDBRead::GetAllFld(const ISuperObject& pData, const ISuperObject&) {
  return GetCrmFldList(pData);
}
