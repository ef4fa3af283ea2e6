#include "uSrvSync.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uServerSyncDBRead.h"
#include "core/uServerSyncDBSave.h"
#include "core/uUserContext.h"
#include "uSrvBudget.h"
#include "uSrvDocGuard.h"
#include "uSrvLogon.h"
#include "uSrvPeople.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

// Tables sent back besides the uploaded ones, which only the server writes:
// the reward points, the users' rows, their logon rows and the permission
// groups.
constexpr const char* cServerTables[] = {"a_score", "b_user", "b_userbook", "b_prvlg"};

constexpr const char* cMsgBadSync = "同步数据格式有误！";

// Every table an answer holds, in the order pages walk them.
std::vector<std::string> AnswerTables(TSrvStore& store) {
  std::vector<std::string> tables(store.SyncTables().begin(), store.SyncTables().end());
  for (const char* table : cServerTables)
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
  return tables;
}

// The point a paged answer reached. Within a table rows go in the order of
// their stamp and row number, the order of the table's index of the
// company's stamps: a page starts where the last one stopped without sorting.
struct TPagePoint {
  int64_t From = 0;    // the client's counter: rows stamped above it
  int64_t To = 0;      // the counter of the first page: rows stamped up to it
  int64_t Own = 0;     // the upload's own stamp, left out (0: none)
  size_t Table = 0;    // the table under way (its place in AnswerTables)
  int64_t Ct = 0, Row = 0;  // the stamp and row number of its last row sent (0: none yet)
  int64_t Sent = 0, Total = 0;

  ISuperObject AsObject(const std::vector<std::string>& tables) const {
    ISuperObject p = ISuperObject::Object();
    p.SetI("From", From);
    p.SetI("To", To);
    p.SetI("Own", Own);
    p.SetS("Table", tables.at(Table));
    p.SetI("Ct", Ct);
    p.SetI("Row", Row);
    p.SetI("Sent", Sent);
    p.SetI("Total", Total);
    return p;
  }
  // A point sent back by a client, checked against the company's counter.
  static TPagePoint Of(const ISuperObject& p, const std::vector<std::string>& tables, int64_t counter) {
    for (const char* member : {"From", "To", "Own", "Ct", "Row", "Sent", "Total"})
      if (p.O(member).DataType() != stInt) throw std::runtime_error(cMsgBadSync);
    TPagePoint point;
    point.From = p.I("From");
    point.To = p.I("To");
    point.Own = p.I("Own");
    point.Ct = p.I("Ct");
    point.Row = p.I("Row");
    point.Sent = p.I("Sent");
    point.Total = p.I("Total");
    auto at = std::find(tables.begin(), tables.end(), p.S("Table"));
    if (at == tables.end() || point.From < 0 || point.To <= point.From || point.To > counter || point.Own < 0 ||
        point.Ct < 0 || point.Ct > point.To || point.Row < 0 || point.Sent < 0 || point.Total < 0)
      throw std::runtime_error(cMsgBadSync);
    point.Table = static_cast<size_t>(at - tables.begin());
    return point;
  }
  // The rows of the table under way from the point on come in two ranges of
  // the company's stamp index, each one the engine seeks to (a condition
  // "stamp above Ct OR row above Row" would have it walk the index from the
  // stamp's first row on every page, all of them when one stamp holds a whole
  // clearing): the rest of the stamp the last page stopped in, by row number,
  // then the stamps above it.
  std::string Scope(const std::string& uc) const {
    std::string cond = "UserCode = " + uc;
    if (Own > 0) cond += " AND UpdateCt <> " + std::to_string(Own);
    return cond;
  }
  bool InStamp() const { return Ct > From; }
  std::string RestOfStamp(const std::string& uc) const {
    return Scope(uc) + " AND UpdateCt = " + std::to_string(Ct) + " AND rowid > " + std::to_string(Row);
  }
  std::string Above(const std::string& uc) const {
    return Scope(uc) + " AND UpdateCt > " + std::to_string(InStamp() ? Ct : From) +
           " AND UpdateCt <= " + std::to_string(To);
  }
  void NextTable() {
    ++Table;
    Ct = Row = 0;
  }
};

// The text of an upload's array of rows of the table, when the route left
// it as text (the member then reads as an empty array).
const std::string_view* RowsTextOf(const TSrvRequest& req, const std::string& table) {
  for (const auto& [name, text] : req.RowTexts)
    if (name == table) return &text;
  return nullptr;
}

// The rows of an upload's table as values (from their text when the route
// left them as text).
ISuperObject UploadRows(const TSrvRequest& req, const std::string& table, const ISuperObject& rows) {
  const std::string_view* text = RowsTextOf(req, table);
  if (!text) return rows;
  ISuperObject::TParseOptions whole;
  whole.ShareRepeats = true;
  ISuperObject made = ISuperObject::Parse(*text, whole);
  if (!made.IsArray()) throw std::runtime_error(cMsgBadSync);  // checked when the request was read
  return made;
}

// The rows of an upload's table: written from their text when they are flat
// rows that no person check touches, else made as values and written so.
void WriteUpload(TSrvStore& store, const TSrvRequest& req, const std::string& table, const ISuperObject& rows,
                 int64_t accID, int64_t ct, const std::string& date) {
  if (const std::string_view* text = RowsTextOf(req, table))
    if (!SrvHasPeopleRows(table) && store.WriteRowsText(table, *text, accID, ct, date)) return;
  // the users' person rows and the system partners' marks are never an upload's
  store.WriteRows(table, SrvOrdinaryPeople(store, table, UploadRows(req, table, rows), accID, false), accID, ct, date);
}

int64_t CountOf(TSrvStore& store, const std::string& sql) {
  ISuperObject r = store.DB().ExecQry(sql);
  return r.Length() ? r.At(0).I("n") : 0;
}

// Appends the rows of the table that meet the condition, in the order of
// their stamp and row number; their number.
int64_t AddRows(TSrvStore& store, const std::string& table, const std::string& cond, ISuperObject& into) {
  ISuperObject rows = store.Rows(table, cond, " ORDER BY UpdateCt, rowid");
  if (!rows) return 0;
  if (!into) {
    into = rows;
  } else {
    for (const ISuperObject& r : rows) into.Add(r);
  }
  return static_cast<int64_t>(rows.Length());
}

// One page from the point on, at most most rows, into data; true when every
// table was read to its end.
bool ReadPage(TSrvStore& store, const std::vector<std::string>& tables, const std::string& uc, TPagePoint& p,
              int64_t most, ISuperObject& data) {
  for (int64_t left = most; p.Table < tables.size();) {
    if (left <= 0) return false;
    const std::string& table = tables[p.Table];
    ISuperObject rows;
    int64_t n = 0;
    bool stops = false;
    if (p.InStamp()) {
      // the rest of the stamp the last page stopped in: where this page
      // stops in it, when it does
      const std::string rest = p.RestOfStamp(uc);
      ISuperObject last = store.DB().ExecQry("SELECT rowid AS r FROM " + table + " WHERE " + rest +
                                             " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(left - 1));
      stops = last.Length() > 0;
      if (stops) {
        const int64_t row = last.At(0).I("r");
        n = AddRows(store, table, rest + " AND rowid <= " + std::to_string(row), rows);
        p.Row = row;
      } else {
        n = AddRows(store, table, rest, rows);
      }
    }
    if (!stops && left - n > 0) {
      // the stamps above: where this page stops in them, when it does
      const std::string above = p.Above(uc);
      ISuperObject last = store.DB().ExecQry("SELECT UpdateCt AS c, rowid AS r FROM " + table + " WHERE " + above +
                                             " ORDER BY UpdateCt, rowid LIMIT 1 OFFSET " +
                                             std::to_string(left - n - 1));
      stops = last.Length() > 0;
      if (stops) {
        const int64_t ct = last.At(0).I("c"), row = last.At(0).I("r");
        n += AddRows(store, table,
                     p.Scope(uc) + " AND UpdateCt > " + std::to_string(p.InStamp() ? p.Ct : p.From) +
                         " AND UpdateCt < " + std::to_string(ct),
                     rows);
        n += AddRows(store, table,
                     p.Scope(uc) + " AND UpdateCt = " + std::to_string(ct) + " AND rowid <= " + std::to_string(row),
                     rows);
        p.Ct = ct;
        p.Row = row;
      } else {
        n += AddRows(store, table, above, rows);
      }
    }
    if (n) data.SetO(table, rows);
    left -= n;
    p.Sent += n;
    if (!stops) p.NextTable();
  }
  return true;
}

// The rows a paged answer sends in all, from the point on.
int64_t RowsLeft(TSrvStore& store, const std::vector<std::string>& tables, const std::string& uc, TPagePoint p) {
  int64_t n = 0;
  for (; p.Table < tables.size(); p.NextTable()) {
    if (p.InStamp()) n += CountOf(store, "SELECT COUNT(*) AS n FROM " + tables[p.Table] + " WHERE " + p.RestOfStamp(uc));
    n += CountOf(store, "SELECT COUNT(*) AS n FROM " + tables[p.Table] + " WHERE " + p.Above(uc));
  }
  return n;
}

// The page's rows taken from the request's budget before they are read:
// fewer rows when the budget holds less, refused when it holds too little.
int64_t PageRows(const TSrvRequest& req) {
  if (!req.Ticket) return cSrvSyncPageRows;
  const std::size_t want = static_cast<std::size_t>(cSrvSyncPageRows) * cSrvSyncRowCost;
  const std::size_t took = req.Ticket->TakeUpTo(want, want / 10);
  if (!took) throw std::runtime_error(cMsgSrvBusy);
  return static_cast<int64_t>(took / cSrvSyncRowCost);
}

ISuperObject DataSync(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const std::string uc = std::to_string(accID);
  const bool paged = req.Data.B(cSyncAskPages);
  const ISuperObject pageAsked = req.Data.O(cSyncPage);
  if (pageAsked && pageAsked.DataType() != stNull && !(paged && pageAsked.IsObject()))
    throw std::runtime_error(cMsgBadSync);
  const bool nextPage = paged && pageAsked.IsObject();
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
      const std::string_view* text = RowsTextOf(req, table);
      if (rows.Length() || (text && !TJsonFlatRows::IsEmptyArray(*text))) hasRows = true;
    }
  }
  // the request for a next page uploads nothing: its rows went with the first
  if (nextPage && hasRows) throw std::runtime_error(cMsgBadSync);
  // Every row of this upload is stamped with one counter of its own: no
  // other request writes a row with it.
  int64_t ownCt = 0;
  const std::string ownDate = date;
  if (hasRows) {
    // the stored documents' states are a right of their own, checked before
    // anything is written
    std::optional<TSrvActor> actor;
    for (const auto& [table, rows] : upload.Members()) {
      if (!SrvIsGuardedDocTable(table)) continue;
      if (!actor) actor = SrvActorOf(store, req);
      if (actor->IsAdmin) break;
      SrvCheckDocStates(store, *actor, table, UploadRows(req, table, rows));
    }
    TSrvWrite write(store);
    const int64_t ct = store.NextCounter(accID, date);
    for (const auto& [table, rows] : upload.Members()) WriteUpload(store, req, table, rows, accID, ct, date);
    write.Commit();
    ownCt = ct;
  }
  upload = nullptr;  // the parsed upload is let go before the answer is read

  const int64_t counter = store.Counter(accID);
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", true);
  v.SetS("ResultMess", "");
  ISuperObject data = ISuperObject::Object();
  bool last = true;
  if (paged) {
    const std::vector<std::string> tables = AnswerTables(store);
    TPagePoint point;
    if (nextPage) {
      point = TPagePoint::Of(pageAsked, tables, counter);
    } else {
      // A client ahead of this server (a server started afresh) gets everything.
      point.From = lastCt < 0 || lastCt > counter ? 0 : lastCt;
      point.To = counter;
      point.Own = stampsOnly ? ownCt : 0;
    }
    if (point.To > point.From) {
      const bool first = !nextPage;
      last = ReadPage(store, tables, uc, point, PageRows(req), data);
      if (first && last) point.Total = point.Sent;
      if (first && !last) point.Total = point.Sent + RowsLeft(store, tables, uc, point);
      if (!last) v.SetO(cSyncPage, point.AsObject(tables));
      v.SetI("Sent", point.Sent);
      v.SetI("Total", std::max(point.Total, point.Sent));
    }
    lastCt = point.To;
  } else {
    // A client ahead of this server (a server started afresh) gets everything.
    if (lastCt > counter) lastCt = 0;
    if (counter > lastCt) {
      std::string cond = "UserCode = " + uc + " AND UpdateCt > " + std::to_string(lastCt < 0 ? 0 : lastCt) +
                         " AND UpdateCt <= " + std::to_string(counter);
      if (stampsOnly && ownCt > 0) cond += " AND UpdateCt <> " + std::to_string(ownCt);
      for (const std::string& table : AnswerTables(store)) {
        ISuperObject rows = store.Rows(table, cond);
        if (rows && rows.Length()) data.SetO(table, rows);
      }
    }
    lastCt = counter;
  }
  v.SetO("Data", data);
  if (last) {
    ISuperObject counterRow = store.DB().ExecQry("SELECT UpdateCt, UpdateDate FROM srv_counter WHERE UserCode = " + uc);
    // the date of the counter the answer reached (now, when it is not the latest)
    if (counterRow.Length() && counterRow.At(0).I("UpdateCt") == lastCt && !counterRow.At(0).S("UpdateDate").empty())
      date = counterRow.At(0).S("UpdateDate");
    v.SetI("LT", std::max<int64_t>(lastCt, 0));
    v.SetS("LD", date);
  }
  if (stampsOnly && ownCt > 0) {
    ISuperObject own = ISuperObject::Object();
    own.SetI("UpdateCt", ownCt);
    own.SetS("UpdateDate", ownDate);
    v.SetO(cSyncOwnStamp, own);
  }
  return v;
}

}  // namespace

void SrvPrepareSync(TSrvStore& store) {
  TSrvWrite write(store);
  for (const std::string& table : AnswerTables(store)) {
    bool has = false;
    for (const ISuperObject& r : store.Writer().ExecQry("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                                        "tbl_name = " + SrvText(table)))
      has = has || r.S("sql").find("(UserCode, UpdateCt)") != std::string::npos;
    const ISuperObject cols = TSqlMerge::ColumnsOf(table);
    if (!has && cols.Has("UserCode") && cols.Has("UpdateCt"))
      store.Writer().ExecSql("CREATE INDEX IF NOT EXISTS ix_srv_" + table + "_sync ON " + table + " (UserCode, UpdateCt)");
  }
  write.Commit();
}

// The upload's rows ("Data" of the request's "Data") are read from its text.
void RegisterSrvSyncRoutes(TSrvRoutes& routes) {
  routes.Add("DataServerSync", "DataSync", DataSync, cSrvMaxData, "Data");
}
