/*
 * Answers partner lookups from the local database: pick lists, delivery addresses, the
 * duplicate-phone search, the codes in use, the row the editor loads and the filtered partner
 * list. Requests are turned into SQL conditions, with ids checked by IsRowID before they are
 * written into the text. What a malformed id leads to differs by method: an empty answer, a
 * refusal, an exception or an ignored filter. The pick list and the partner list end with
 * CustUserScope, while the lookups by id do not apply it.
 */
#include "masterdata/uCustDBRead.h"

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "masterdata/uCustHooks.h"
#include "masterdata/uCustP.h"
#include "masterdata/uMasterRead.h"
#include "shell/uUserMain.h"

namespace {

const char* const kBadRows = "请选择有效数据行！";

// The members a picked partner shows by: its stored name stays as "OName"
// and cn_Name becomes the display name.
void SetTipNames(const ISuperObject& row) {
  // Taken from the row before cn_Name is replaced below.
  const std::string display = GetCustNM(row);
  row.SetS("OName", TJons::S(row, col::cn_Name));
  row.SetS(col::cn_Name, display);
}

// The partner kinds of a pick list by TDataItemType.
std::string KindCondition(int64_t zTypeID) {
  // An unlisted kind gives no condition, so the pick list then holds partners of all kinds. The OR
  // pairs carry brackets because the caller appends them behind an AND.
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

// An ID takes precedence over the search members and answers with one object; without it the
// answer is an array of rows.
ISuperObject TCustDBRead::ExTipData(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!id.empty()) {
    ISuperObject row;
    // A malformed id skips the query and ends in the same refusal as an unknown one.
    if (IsRowID(id)) row = SQLiteDB->GetRow(diCust, "cn_ID = " + TSqlMerge::X(id), "*", "", false);
    if (!row) return ResultFalse("往来单位无效！");
    SetTipNames(row);
    row.SetS("ID", TJons::S(row, col::cn_ID));
    row.SetS("Name", TJons::S(row, col::cn_Name));
    row.SetS("Value", TJons::S(row, col::cn_Code));
    return row;
  }

  std::string sql = TSqlMerge::Select(TJons::BV(pData, "IsCustA") ? diCustA : diCust, "*") + " WHERE " +
                    TSqlMerge::FixWhereUSB("", false);
  const std::string kind = KindCondition(TJons::IV(pData, "TypeID"));
  if (!kind.empty()) sql += " AND " + kind;
  const std::string text = TJons::S(pData, "Text");
  if (!text.empty()) sql += " AND " + CustLikeAny({col::cn_Code, col::cn_Name, col::cn_Abbr}, text);
  const std::string type = TJons::S(pData, "Type");
  // A category that is not a row identifier is ignored here, whereas GetList raises for it.
  if (IsRowID(type)) sql += " AND cn_TypeID = " + TSqlMerge::X(type);
  if (TJons::BV(pData, "NoSys")) sql += " AND cn_System = 0";
  // The flag must be the one that chose the source above: diCustA carries cne_UserID itself, while
  // diCust needs the owner looked up in the extension table.
  sql += CustUserScope("", TJons::BV(pData, "IsCustA"));
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  for (const ISuperObject& row : rows) SetTipNames(row);
  return rows;
}

ISuperObject TCustDBRead::ExTipAddr(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return {};
  // The default address is tried first; the partner's own row is read only when there is none.
  ISuperObject addr = SQLiteDB->GetRow(diCustAddr, "ca_CnID = " + TSqlMerge::X(id) + " AND ca_IsDef = 1 AND State = 1",
                                       "ca_Contact,ca_Tel,ca_Prv,ca_City,ca_Adr");
  if (addr) return addr;
  return SQLiteDB->GetRow(diCustE, "cne_ID = " + TSqlMerge::X(id),
                          "cne_PhnNum AS ca_Tel,cne_Prv AS ca_Prv,cne_City AS ca_City,cne_Adr AS ca_Adr");
}

ISuperObject TCustDBRead::ExLogstRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  if (!IsRowID(id)) return {};
  // Asks for the id alone, whereas ExLogstList also demands State 1, which ExLogstDel takes away.
  return SQLiteDB->GetRow(diCustAddr, "ca_ID = " + TSqlMerge::X(id));
}

ISuperObject TCustDBRead::ExLogstList(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = TJons::S(pData, "ID");
  // An empty array rather than null, so a caller can loop over the answer either way.
  if (!IsRowID(id)) return ISuperObject::Array();
  return SQLiteDB->ExecQry(TSqlMerge::Select(diCustAddr, "*") + " WHERE ca_CnID = " + TSqlMerge::X(id) +
                           " AND State = 1");
}

// ---------------------------------------------------------------------------
// the editor's reads and the partner list

std::string CustUserScope(const std::string& zAlias, bool IsExt) {
  // Without a signed-on user's database there is no scope to apply and the list stays
  // unrestricted.
  if (!UserMainDB) return "";
  const std::string p = zAlias.empty() ? "" : zAlias + ".";
  std::string owner;
  if (IsExt) {
    // The owner test joins with OR because it adds the user's own partners to the system and staff
    // rows, which stay visible regardless of owner.
    UserMainDB->Role().UserWhere(owner, zAlias, "OR", col::cne_UserID);
  } else {
    std::string ext;
    // Inside the subquery the test narrows instead, so it joins with AND; the "1 = 1" there gives
    // that AND something to follow.
    UserMainDB->Role().UserWhere(ext, "", "AND", col::cne_UserID);
    if (!ext.empty())
      owner = " OR " + p + "cn_ID IN (SELECT cne_ID FROM " + TSqlMerge::T(diCustE) + " WHERE 1 = 1" + ext + ")";
  }
  // An empty owner part means the role sets no limit, so the whole condition must go. Keeping only
  // the system and staff tests would hide all other partners.
  if (owner.empty()) return "";
  // With alias "CC" the text begins " AND (CC.cn_System = 1 OR CC.cn_IsUser = 1" and the owner
  // test follows. The brackets keep these ORs from undoing the caller's earlier conditions.
  return " AND (" + p + "cn_System = 1 OR " + p + "cn_IsUser = 1" + owner + ")";
}

bool CustIDList(const ISuperObject& pData, std::vector<std::string>& zIDs) {
  zIDs.clear();
  ISuperObject data = pData;
  // A list at the top of the request wins; "Data" is looked into only when there is none.
  if (!pData.Has("IDList") && TJons::IsJson(pData.O("Data"))) data = pData.O("Data");
  try {
    zIDs = TBaseDBRoute::GetIDList(data);
  } catch (const std::exception&) {
    return false;
  }
  for (const std::string& id : zIDs)
    if (!IsRowID(id)) {
      // Emptied so that the ids before the bad one cannot be acted on by themselves.
      zIDs.clear();
      return false;
    }
  return true;
}

namespace {

// "cne_ID" / "cn_ID" of a request as a row identifier; "" when not given.
// Raises for a text that is not one (no partner can match it).
std::string ReqRowID(const ISuperObject& pData, const char* zKey) {
  // Absent and malformed are kept apart: an absent id means no filter, and treating a malformed
  // one the same way would quietly widen the result.
  const std::string id = TBaseDB::GetDataS(pData, zKey);
  if (!id.empty() && !IsRowID(id)) throw std::runtime_error("往来单位无效！");
  return id;
}

}  // namespace

ISuperObject TCustDBRead::GetCommTel(const ISuperObject& pData, const ISuperObject&) {
  const std::string tel = FilteredSqlStr(GetDataS(pData, col::cne_PhnNum));
  const std::string id = ReqRowID(pData, col::cne_ID);
  const bool isCust = TJons::BV(pData, "IsCust") || TJons::BV(pData.O("Data"), "IsCust");
  // The search covers one side only, so a customer and a supplier may share a phone number.
  // Without IsCust it looks among the suppliers.
  std::string where = "cne_PhnNum = " + TSqlMerge::Y(tel) + (isCust ? " AND cn_IsCust = 1" : " AND cn_IsSupp = 1");
  if (!id.empty()) where += " AND cne_ID <> " + TSqlMerge::X(id);
  where += " AND " + TSqlMerge::FixWhere("", true);
  return SQLiteDB->GetRow(diCustA, where, "cn_ID,cn_Name");
}

ISuperObject TCustDBRead::ExCodeList(const ISuperObject& pData, const ISuperObject&) {
  const bool isCust = TJons::BV(pData, "IsCust");
  // IFNULL makes a null code count as empty, so neither kind reaches the list.
  std::string sql = TSqlMerge::Select(diCust, col::cn_Code) + " WHERE " + TSqlMerge::FixWhere("", true) +
                    (isCust ? " AND cn_IsCust = 1" : " AND cn_IsSupp = 1") + " AND IFNULL(cn_Code, '') <> ''";
  // Grouping returns a code that several partners share only once.
  TSqlMerge::Group(sql, col::cn_Code);
  TSqlMerge::Order(sql, col::cn_Code, true);
  ISuperObject rows = SQLiteDB->ExecQry(sql);
  return rows.IsArray() ? rows : ISuperObject::Array();
}

ISuperObject TCustDBRead::GetCustFld(const ISuperObject& pData, const ISuperObject&) {
  // The definitions come from a service installed through CustHooks; the empty array is the
  // fallback handed to CallOr.
  return CustHooks().GetCrmFldList.CallOr(ISuperObject::Array(), pData);
}

ISuperObject TCustDBRead::GetCustRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = ReqRowID(pData, col::cn_ID);
  if (id.empty()) return {};
  std::string fields = TSqlMerge::FA(diCustA, "CN", true);
  // Owners are partner rows too, so diCust is joined a second time as US, matching cne_UserID to
  // cn_ID.
  TSqlMerge::F(fields, "US.cn_Name", "cne_UserNM");
  TSqlMerge::F(fields, "CL.ct_Name", col::cne_LevelNM);
  const std::string sql = TSqlMerge::SelectC(diCustA, fields, "CN") +
                          TSqlMerge::LJ(diCust, "US", "CN.cne_UserID", "US.cn_ID") +
                          TSqlMerge::LJ(diCrmLvl, "CL", "CN.cne_LevelID", "CL.ct_ID") +
                          " WHERE CN.cn_ID = " + TSqlMerge::X(id) + " LIMIT 1";
  return SQLiteDB->GetRow(sql);
}

ISuperObject TCustDBRead::GetCustRow(const std::string& zCustID) {
  ISuperObject req = ISuperObject::Object();
  req.SetS(col::cn_ID, zCustID);
  ISuperObject answer = ISuperObject::Object();
  // An empty zCustID gives a null row here, while a malformed one raises before any answer is
  // built.
  answer.SetO("Data", GetCustRow(req, {}));
  ISuperObject fldReq = ISuperObject::Object();
  fldReq.SetI(col::crf_CC, 805);
  answer.SetO("Fld", GetCustFld(fldReq, {}));
  return answer;
}

ISuperObject TCustDBRead::GetList(const ISuperObject& pData, const ISuperObject&) {
  std::string fields = TSqlMerge::FA(diCustA, "CC", true);
  TSqlMerge::F(fields, "US.cn_Name", "cne_UserNM");
  TSqlMerge::F(fields, "UT.ct_Name", col::cn_TypeNM);
  std::string sql = TSqlMerge::SelectC(diCustA, fields, "CC") +
                    TSqlMerge::LJ(diCust, "US", "CC.cne_UserID", "US.cn_ID") +
                    TSqlMerge::LJ(diCuSuType, "UT", "CC.cn_TypeID", "UT.ct_ID") + " WHERE " +
                    TSqlMerge::FixWhere("CC", true);
  // "CustID" names the owner whose partners are wanted and is compared with cne_UserID, not with
  // the id of the listed partner.
  const std::string owner = ReqRowID(pData, "CustID"), type = ReqRowID(pData, "CustType");
  if (!owner.empty()) sql += " AND CC.cne_UserID = " + TSqlMerge::X(owner);
  if (!type.empty()) sql += " AND CC.cn_TypeID = " + TSqlMerge::X(type);
  // A switch may stand at the top or inside "Data"; true in either place is enough, so a false in
  // one cannot cancel a true in the other.
  auto flag = [&](const char* zKey) { return TJons::BV(pData, zKey) || TJons::BV(pData.O("Data"), zKey); };
  if (flag("Valid")) sql += " AND CC.State = 1";
  sql += flag("IsCust") ? " AND CC.cn_IsCust = 1" : " AND CC.cn_IsSupp = 1";
  // imported partners carry a time behind the day: the day alone is compared
  sql += TSqlMerge::Between("substr(CC.cne_CTime, 1, 10)", GetDataS(pData, "SDate"), GetDataS(pData, "EDate"),
                            false, "AND");
  const std::string text = GetDataS(pData, "TlpNum");
  if (!text.empty()) sql += " AND " + CustLikeAny({"CC.cne_PhnNum", "CC.cn_Name"}, text);
  sql += CustUserScope("CC", true);
  return SQLiteDB->ExecQry(sql);
}

ISuperObject TCustDBRead::ExInitPayList(const ISuperObject& pData, const ISuperObject& pDataS) {
  std::vector<std::string> ids;
  // Only the id list is judged here; the rows themselves arrive in pDataS and pass through unread.
  if (!CustIDList(pData, ids)) return ResultFalse(kBadRows);
  return pDataS;
}
