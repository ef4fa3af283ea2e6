/*
 * Maps a record type to its field group and reads that group's custom-field definitions from the
 * local database.
 */
#include "crm/uCrmColDBRead.h"

#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

std::string TCrmColDBRead::TypeToCC(int64_t zTypeID) {
  switch (zTypeID) {
    case 801:
    case 802:
    case 805: return "0";
    case 806: return "2";
    case 810:
    case 811: return "1";
    default: return "";
  }
}

ISuperObject TCrmColDBRead::GetAllFld(const ISuperObject& pData, const ISuperObject&) {
  const std::string group = TypeToCC(TJons::IV(pData, col::crf_CC));
  // Without a group the condition would end in a bare "crf_CC = ", so the query is not run.
  if (group.empty()) return {};
  // Slots are stored as text; the cast puts "10" after "9" instead of right after "1".
  return SQLiteDB->GetRows(diCrmFld, TSqlMerge::FixWhere("", true) + " AND crf_CC = " + group, "*",
                           " ORDER BY crf_CC ASC, CAST(crf_Fld AS INTEGER) ASC");
}

ISuperObject GetCrmFldList(const ISuperObject& zReq) {
  TCrmColDBRead reader;
  return reader.GetAllFld(zReq, {});
}

ISuperObject GetCrmFldByType(int zTypeID) {
  ISuperObject req = ISuperObject::Object();
  req.SetI(col::crf_CC, zTypeID);
  return GetCrmFldList(req);
}
