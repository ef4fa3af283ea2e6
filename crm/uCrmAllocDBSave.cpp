/*
 * Checks a hand-over request and writes the new owner to the resource rows and the customer
 * extension rows of the listed ids in one transaction. The request's "IsCust" is not consulted, as
 * both tables are updated for the same ids.
 */
#include "crm/uCrmAllocDBSave.h"

#include <stdexcept>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uMasterRead.h"

namespace {

constexpr const char* kNoRows = "请选择要分配的资源!";
constexpr const char* kNoUser = "请选择资源分配给谁！";
constexpr const char* kBadData = "提交数据有误！";

}  // namespace

ISuperObject TCrmAllocDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  // The fields may stand at the top level or inside a "Data" object; a top-level "IdList" takes
  // precedence.
  const ISuperObject body = pData.Has("IdList") || !pData.O("Data").IsObject() ? pData : pData.O("Data");
  const std::string user = TJons::S(body, "UserID");
  if (!IsRowID(user)) return ResultFalse(kNoUser);
  ISuperObject list = ISuperObject::Object();
  list.SetS("IDList", TJons::S(body, "IdList"));
  std::vector<std::string> ids;
  try {
    ids = GetIDList(list);
  } catch (const std::exception&) {
    return ResultFalse(kNoRows);
  }
  std::string blobs;
  for (const std::string& id : ids) {
    // One malformed id refuses the whole request before anything is written.
    if (!IsRowID(id)) return ResultFalse(kBadData);
    blobs += (blobs.empty() ? "" : ",") + TSqlMerge::X(id);
  }
  // a person listed both as resource and as customer has one owner: both of
  // its rows change, each marked for the next upload
  ISuperObject crm = ISuperObject::Object();
  crm.SetS(col::crn_UserID, user);
  ISuperObject cust = ISuperObject::Object();
  cust.SetS(col::cne_UserID, user);
  try {
    TTransaction tx;
    // Only a negative result counts as failure; zero passes, since a person may have a row in just
    // one of the tables. The throw skips the commit.
    if (SQLiteDB->UpdateData(diCrmCust, "crn_ID IN (" + blobs + ")", crm) < 0 ||
        SQLiteDB->UpdateData(diCustE, "cne_ID IN (" + blobs + ")", cust) < 0)
      throw std::runtime_error("保存数据失败，请稍后重试！");
    tx.Commit();
  } catch (const std::exception& e) {
    return ResultFalse(e.what());
  }
  return ResultTrue("");
}
