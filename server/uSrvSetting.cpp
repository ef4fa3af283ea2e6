#include "uSrvSetting.h"

#include <stdexcept>

#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cUnitTable = "b_cmmdtunit";
constexpr const char* cMsgBadUnits = "计量单位数据有误！";

constexpr auto IsHexID = SrvIsHexID;

ISuperObject EditUnit(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const int64_t bookID = req.Identity.I("B"), affID = req.Identity.I("A");
  ISuperObject sent = req.Data.A("Data");
  if (!sent) throw std::runtime_error(cMsgBadUnits);

  const std::string now = NowDateTimeText();
  const int64_t period = SrvPeriodOf(now);
  // Only the group's own columns are taken from the client; the rest is the
  // company's, the book's and the user's.
  ISuperObject rows = ISuperObject::Array();
  std::string ids;
  for (const ISuperObject& in : sent) {
    if (!in.IsObject()) throw std::runtime_error(cMsgBadUnits);
    const std::string id = in.S("cu_ID"), unit = in.S("cu_Unt");
    const int64_t state = in.Has("State") ? in.I("State") : 1;
    if (!IsHexID(id) || unit.empty() || (state != 0 && state != 1)) throw std::runtime_error(cMsgBadUnits);
    ISuperObject row = ISuperObject::Object();
    row.SetS("cu_ID", id);
    row.SetS("cu_Unt", unit);
    row.SetI("cu_isUnt", unit.find('(') != std::string::npos && unit.find(')') != std::string::npos ? 1 : 0);
    row.SetI("State", state);
    row.SetI("AccPer", period);
    row.SetI("AffltID", affID);
    row.SetI("AccBookID", bookID);
    row.SetS("UserID", req.Identity.S("U"));
    rows.Add(row);
    ids += (ids.empty() ? "" : ",") + TSqlMerge::X(id);
  }
  if (rows.Length() == 0) return ISuperObject::Array();

  {
    TSrvWrite write(store);
    const int64_t ct = store.NextCounter(accID, now);
    store.WriteRows(cUnitTable, rows, accID, ct, now);
    write.Commit();
  }
  const std::string cond = "UserCode = " + std::to_string(accID) + " AND cu_ID IN (" + ids + ")";
  ISuperObject stored = store.Rows(cUnitTable, cond, "ORDER BY cu_Unt");
  return stored ? stored : ISuperObject::Array();
}

}  // namespace

void RegisterSrvSettingRoutes(TSrvRoutes& routes) { routes.Add("SettingDBSave", "EditUnit", EditUnit); }
