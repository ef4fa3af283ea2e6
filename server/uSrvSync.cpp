#include "uSrvSync.h"

#include <stdexcept>

#include "core/uServerSyncDBRead.h"
#include "core/uServerSyncDBSave.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvPeople.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

// Tables sent back besides the uploaded ones, which only the server writes:
// the reward points, the users' rows, their logon rows and the permission
// groups.
constexpr const char* cServerTables[] = {"a_score", "b_user", "b_userbook", "b_prvlg"};

ISuperObject DataSync(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const std::string uc = std::to_string(accID);
  ISuperObject upload = req.Data.O("Data");
  if (upload && upload.DataType() != stNull && !upload.IsObject()) throw std::runtime_error("同步数据格式有误！");
  int64_t lastCt = req.Data.Has("LT") ? req.Data.I("LT") : -1;

  std::string date = NowDateTimeText();
  // A client that asks for stamps gets the rows it uploaded back as their
  // stamp alone (it keeps its own copies); the rows others changed still come
  // whole. A client that does not ask gets every row whole.
  const bool stampsOnly = req.Data.B(cSyncAskStamps);
  bool hasRows = false;
  if (upload.IsObject()) {
    for (const auto& [table, rows] : upload.Members()) {
      if (!store.SyncTables().count(table)) throw std::runtime_error("该数据表不能同步：" + table);
      if (!rows.IsArray()) throw std::runtime_error("同步数据格式有误：" + table);
      if (rows.Length()) hasRows = true;
    }
  }
  // Every row of this upload is stamped with one counter of its own: no
  // other request writes a row with it.
  int64_t ownCt = 0;
  const std::string ownDate = date;
  if (hasRows) {
    TSrvWrite write(store);
    const int64_t ct = store.NextCounter(accID, date);
    // the users' person rows and the system partners' marks are never an upload's
    for (const auto& [table, rows] : upload.Members())
      store.WriteRows(table, SrvOrdinaryPeople(store, table, rows, accID, false), accID, ct, date);
    write.Commit();
    ownCt = ct;
  }
  upload = nullptr;  // the parsed upload is let go before the answer is read

  const int64_t counter = store.Counter(accID);
  // A client ahead of this server (a server started afresh) gets everything.
  if (lastCt > counter) lastCt = 0;
  ISuperObject data = ISuperObject::Object();
  if (counter > lastCt) {
    std::string cond = "UserCode = " + uc + " AND UpdateCt > " + std::to_string(lastCt < 0 ? 0 : lastCt) +
                       " AND UpdateCt <= " + std::to_string(counter);
    if (stampsOnly && ownCt > 0) cond += " AND UpdateCt <> " + std::to_string(ownCt);
    auto add = [&](const std::string& table) {
      ISuperObject rows = store.Rows(table, cond);
      if (rows && rows.Length()) data.SetO(table, rows);
    };
    for (const std::string& table : store.SyncTables()) add(table);
    for (const char* table : cServerTables) add(table);
  }
  ISuperObject counterRow = store.DB().ExecQry("SELECT UpdateDate FROM srv_counter WHERE UserCode = " + uc);
  if (counterRow.Length() && !counterRow.At(0).S("UpdateDate").empty()) date = counterRow.At(0).S("UpdateDate");

  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", true);
  v.SetS("ResultMess", "");
  v.SetO("Data", data);
  v.SetI("LT", counter);
  v.SetS("LD", date);
  if (stampsOnly && ownCt > 0) {
    ISuperObject own = ISuperObject::Object();
    own.SetI("UpdateCt", ownCt);
    own.SetS("UpdateDate", ownDate);
    v.SetO(cSyncOwnStamp, own);
  }
  return v;
}

}  // namespace

void RegisterSrvSyncRoutes(TSrvRoutes& routes) { routes.Add("DataServerSync", "DataSync", DataSync); }
