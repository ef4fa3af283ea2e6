/*
 * Builds the answers of the communication page from three sources: the communication records in
 * the local database, the person's row through ReadCommPerson, and the field definitions from
 * GetCrmFldByType. ReqType and ReqID take the request apart first, so a text that is no id raises
 * before any query runs. The single record and the history share the SQL of CommSql, which gives
 * both the same columns.
 */
#include "crm/uCrmCommDBRead.h"

#include <stdexcept>

#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "crm/uCrmColDBRead.h"
#include "crm/uCrmDBRead.h"
#include "masterdata/uCustDBRead.h"
#include "masterdata/uMasterRead.h"

namespace {

const char* const kBadPerson = "客户资源无效！";

// The request's id member: "" when missing, raises for a text that is no id.
std::string ReqID(const ISuperObject& pData, const char* zKey) {
  const std::string id = TBaseDB::GetDataS(pData, zKey);
  if (!id.empty() && !IsRowID(id)) throw std::runtime_error(kBadPerson);
  return id;
}

int64_t ReqType(const ISuperObject& pData) {
  // A TypeID inside the nested "Data" object wins over one at the top level, which is read only
  // when "Data" does not pass the test or lacks the member.
  const ISuperObject data = pData.O("Data");
  if (TJons::IsJson(data, true) && data.Has("TypeID")) return TJons::IV(data, "TypeID");
  return TJons::IV(pData, "TypeID");
}

// The records with the names of who recorded them and of both levels; the
// caller adds the condition on CC.
const std::string& CommSql() {
  // Built on the first call and kept for later ones; callers append their WHERE to a new string,
  // so the shared text stays unchanged.
  static const std::string sql = [] {
    std::string fields = TSqlMerge::FA(diCrmComm, "CC", true);
    TSqlMerge::F(fields, "CN.cn_Name", col::crn_UserNM);
    TSqlMerge::F(fields, "CLO.ct_Name", "crn_LevelONM");
    TSqlMerge::F(fields, "CLN.ct_Name", "crn_LevelNNM");
    // The level table is joined twice, under CLO and CLN, because one record points to two levels.
    return TSqlMerge::SelectC(diCrmComm, fields, "CC") +
           TSqlMerge::LJ(diCrmLvl, "CLO", "CC.crc_OLevelID", "CLO.ct_ID") +
           TSqlMerge::LJ(diCrmLvl, "CLN", "CC.crc_NLevelID", "CLN.ct_ID") +
           TSqlMerge::LJ(diCust, "CN", "CC.crc_UserID", "CN.cn_ID");
  }();
  return sql;
}

void PutPerson(ISuperObject& zAnswer, int64_t zTypeID, const std::string& zID) {
  const ISuperObject person = ReadCommPerson(zTypeID, zID);
  // For a type without a person both members stay absent instead of being set to null.
  if (!person) return;
  zAnswer.SetO("CUData", person.O("Data"));
  zAnswer.SetO("CUFld", person.O("Fld"));
}

}  // namespace

ISuperObject ReadCommPerson(int64_t zTypeID, const std::string& zID) {
  if (zTypeID == 811) {
    TCustDBRead reader;
    return reader.GetCustRow(zID);
  }
  if (zTypeID != 810) return {};
  TCrmDBRead reader;
  return reader.GetCustRow(zID);
}

ISuperObject TCrmCommDBRead::ReadCrmCust(const ISuperObject& pData, const ISuperObject&) {
  const int64_t typeID = ReqType(pData);
  std::string id = ReqID(pData, "ID");
  const std::string recID = ReqID(pData, "COID");
  ISuperObject answer = ISuperObject::Object();
  ISuperObject rec = ISuperObject::Object();
  if (!recID.empty()) {
    const ISuperObject row = SQLiteDB->QueryRow(CommSql() + " WHERE CC.crc_ID = ?", {TSqlArg::Id(recID)});
    if (row) {
      rec = row;
      // From here on the record's own person counts, so the history and the person read below
      // belong to the record being edited. When no row has the COID, the requested ID stays and
      // "CCData" is the empty object.
      id = TJons::S(row, col::crc_CRNID);
    }
  }
  answer.SetO("CCData", rec);
  if (id.empty())
    answer.SetO("COData", ISuperObject::Array());
  else
    answer.SetO("COData", SQLiteDB->Query(CommSql() + " WHERE CC.crc_CRNID = ? ORDER BY CC.crc_Time ASC",
                                          {TSqlArg::Id(id)}));
  answer.SetO("COFld", GetCrmFldByType(static_cast<int>(typeID)));
  PutPerson(answer, typeID, id);
  return answer;
}

ISuperObject TCrmCommDBRead::ReadCust(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject answer = ISuperObject::Object();
  PutPerson(answer, ReqType(pData), ReqID(pData, "ID"));
  return answer;
}

ISuperObject TCrmCommDBRead::GetCommFld(const ISuperObject& pData, const ISuperObject&) {
  return GetCrmFldByType(static_cast<int>(ReqType(pData)));
}
