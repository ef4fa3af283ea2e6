#include "uSrvSetting.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>
#include <stdexcept>

#include "core/uColsCmmdt.h"
#include "core/uColsMaster.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cUnitTable = "b_cmmdtunit";
constexpr const char* cTypeTable = "b_type";
constexpr const char* cAccTable = "b_fnaccount";
constexpr const char* cSbjTable = "s_sbjcode";
constexpr const char* cBookTable = "b_accbook";
constexpr const char* cMsgBadUnits = "计量单位数据有误！";
constexpr const char* cMsgBadTypes = "类别数据有误！";
constexpr const char* cMsgBadAccs = "收支账户数据有误！";
constexpr const char* cMsgFixAcc = "系统固定账户不能删除或改名！";
constexpr const char* cMsgBadItems = "收支项目数据有误！";
// The longest category or item name, in characters (the tree editor's limit).
constexpr int64_t cNameLength = 25;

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
    const std::string id = in.S(col::cu_ID), unit = in.S(col::cu_Unt);
    const int64_t state = SrvState(in, 0, 1, 1, cMsgBadUnits);
    if (!IsHexID(id) || unit.empty()) throw std::runtime_error(cMsgBadUnits);
    ISuperObject row = ISuperObject::Object();
    row.SetS(col::cu_ID, id);
    row.SetS(col::cu_Unt, unit);
    row.SetI(col::cu_isUnt, unit.find('(') != std::string::npos && unit.find(')') != std::string::npos ? 1 : 0);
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

// What every edit of a book's list starts from: the signed-on company, the
// sent rows (an array of objects), the time of the write.
struct TEditCall {
  int64_t AccID = 0, BookID = 0, AffID = 0;
  std::string UserID, Now;
  int64_t Period = 0;
  ISuperObject Sent;
};

TEditCall StartEdit(TSrvStore& store, const TSrvRequest& req, const char* zBadMsg) {
  TEditCall c;
  c.AccID = SrvCheckIdentity(store, req);
  c.BookID = req.Identity.I("B");
  c.AffID = req.Identity.I("A");
  c.UserID = req.Identity.S("U");
  c.Now = NowDateTimeText();
  c.Period = SrvPeriodOf(c.Now);
  c.Sent = req.Data.A("Data");
  if (!c.Sent) throw std::runtime_error(zBadMsg);
  for (const ISuperObject& in : c.Sent)
    if (!in.IsObject()) throw std::runtime_error(zBadMsg);
  return c;
}

// A row of the company's book as the server stores it: the fixed columns are
// the company's, the book's and the user's, never the client's.
ISuperObject BookRow(const TEditCall& c) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("AccPer", c.Period);
  row.SetI("AffltID", c.AffID);
  row.SetI("AccBookID", c.BookID);
  row.SetS("UserID", c.UserID);
  return row;
}

int64_t IntOf(const std::string& s, int64_t zDefault) {
  int64_t v = 0;
  return TryStrToInt64(s, v) ? v : zDefault;
}

// State 0 (deleted) or 1; anything else is refused.
int64_t StateOf(const ISuperObject& in, const char* zBadMsg) {
  return SrvState(in, 0, 1, 1, zBadMsg);
}

// A trimmed name of 1 to zMax characters.
std::string NameOf(const ISuperObject& in, const char* zKey, int64_t zMax, const char* zBadMsg) {
  const std::string name = Trim(in.S(zKey));
  if (name.empty() || Utf8Length(name) > zMax) throw std::runtime_error(zBadMsg);
  return name;
}

// A parent id: empty for the top ("null" and an all-zero id as well), else
// 32 hexadecimal digits.
std::string ParentOf(const ISuperObject& in, const char* zBadMsg) {
  std::string pid = in.S(col::ct_PID);
  if (pid == "null" || pid.find_first_not_of('0') == std::string::npos) return "";
  if (!IsHexID(pid)) throw std::runtime_error(zBadMsg);
  return pid;
}

ISuperObject StoredOr(ISuperObject rows) { return rows ? rows : ISuperObject::Array(); }

// Writes the rows in one write of the store (zInWrite first, for what must
// be decided inside it) and answers the company's stored rows of their keys,
// deleted ones included, so that the client marks them too.
ISuperObject WriteAndAnswer(TSrvStore& store, const TEditCall& c, const char* zTable, const char* zKey,
                            const ISuperObject& rows, const std::string& zOrder,
                            const std::function<void()>& zInWrite = {}) {
  if (rows.Length() == 0) return ISuperObject::Array();
  {
    TSrvWrite write(store);
    if (zInWrite) zInWrite();
    const int64_t ct = store.NextCounter(c.AccID, c.Now);
    store.WriteRows(zTable, rows, c.AccID, ct, c.Now);
    write.Commit();
  }
  std::string keys;
  for (const ISuperObject& row : rows) {
    const ISuperObject key = row.O(zKey);
    keys += (keys.empty() ? "" : ",") +
            (key.DataType() == stInt ? std::to_string(key.AsInteger()) : TSqlMerge::X(key.AsString()));
  }
  return StoredOr(store.Rows(zTable, "UserCode = " + std::to_string(c.AccID) + " AND " + zKey + " IN (" + keys + ")",
                             zOrder));
}

// "EditType": {"ct_Type": the kind, "Data": every row of that kind}. The
// rows are the kind's tree as the editor holds it; each is stored as sent
// (its own columns), and the stored rows are answered in the order sent.
ISuperObject EditType(TSrvStore& store, const TSrvRequest& req) {
  TEditCall c = StartEdit(store, req, cMsgBadTypes);
  const int64_t kind = SrvNeedInt(req.Data, col::ct_Type, cMsgBadTypes);
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& in : c.Sent) {
    const std::string id = in.S(col::ct_ID);
    if (!IsHexID(id) || SrvInt(in, col::ct_Type, kind, cMsgBadTypes) != kind) throw std::runtime_error(cMsgBadTypes);
    // a row of another kind is never taken over by this one
    ISuperObject stored = store.Row(cTypeTable, "ct_ID = " + TSqlMerge::X(id));
    if (stored && stored.I(col::ct_Type) != kind) throw std::runtime_error(cMsgBadTypes);
    ISuperObject row = BookRow(c);
    row.SetS(col::ct_ID, id);
    row.SetS(col::ct_PID, ParentOf(in, cMsgBadTypes));
    row.SetI(col::ct_Layer, std::max<int64_t>(0, SrvInt(in, col::ct_Layer, 0, cMsgBadTypes)));
    row.SetI(col::ct_Type, kind);
    row.SetS(col::ct_Name, NameOf(in, col::ct_Name, cNameLength, cMsgBadTypes));
    row.SetI("State", StateOf(in, cMsgBadTypes));
    rows.Add(row);
  }
  return WriteAndAnswer(store, c, cTypeTable, col::ct_ID, rows, "ORDER BY rowid");
}

// "EditFnAcc": {"Data": the book's money accounts}. A new account (an id not
// stored yet) gets fa_Fix 0 and the next code of the book; a fixed account
// (fa_Fix 1) keeps its name and cannot be deleted; two valid accounts of one
// name are refused.
ISuperObject EditFnAcc(TSrvStore& store, const TSrvRequest& req) {
  TEditCall c = StartEdit(store, req, cMsgBadAccs);
  const std::string book = "UserCode = " + std::to_string(c.AccID) + " AND AccBookID = " + std::to_string(c.BookID);
  int64_t nextCode = 1;
  ISuperObject codes = store.Rows(cAccTable, book);
  for (const ISuperObject& r : StoredOr(codes)) nextCode = std::max(nextCode, IntOf(r.S(col::fa_Code), 0) + 1);

  ISuperObject rows = ISuperObject::Array();
  std::map<std::string, std::string> validNames;  // name -> id, of every valid account after the save
  for (const ISuperObject& r : StoredOr(store.Rows(cAccTable, book + " AND State = 1")))
    validNames[r.S(col::fa_Name)] = r.S(col::fa_ID);
  for (const ISuperObject& in : c.Sent) {
    const std::string id = in.S(col::fa_ID);
    if (!IsHexID(id)) throw std::runtime_error(cMsgBadAccs);
    const std::string name = NameOf(in, col::fa_Name, cNameLength, cMsgBadAccs);
    const int64_t state = StateOf(in, cMsgBadAccs);
    ISuperObject stored = store.Row(cAccTable, "fa_ID = " + TSqlMerge::X(id));
    ISuperObject row = BookRow(c);
    row.SetS(col::fa_ID, id);
    if (stored) {
      if (stored.I(col::fa_Fix) == 1 && (state == 0 || name != stored.S(col::fa_Name)))
        throw std::runtime_error(cMsgFixAcc);
      row.SetI(col::fa_Fix, stored.I(col::fa_Fix));
      row.SetS(col::fa_Code, stored.S(col::fa_Code));
      if (validNames.count(stored.S(col::fa_Name)) && validNames[stored.S(col::fa_Name)] == id)
        validNames.erase(stored.S(col::fa_Name));
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "%03lld", static_cast<long long>(nextCode++));
      row.SetI(col::fa_Fix, 0);
      row.SetS(col::fa_Code, code);
    }
    row.SetS(col::fa_Name, name);
    row.SetI("State", state);
    rows.Add(row);
  }
  for (const ISuperObject& row : rows) {
    if (row.I("State") != 1) continue;
    auto [it, fresh] = validNames.emplace(row.S(col::fa_Name), row.S(col::fa_ID));
    if (!fresh && it->second != row.S(col::fa_ID))
      throw std::runtime_error("「" + row.S(col::fa_Name) + "」账户名称有重复，请修改！");
  }
  return WriteAndAnswer(store, c, cAccTable, col::fa_ID, rows, "ORDER BY fa_Fix DESC, fa_Code");
}

// "EditSbjType": {"Data": the book's income or expense items}. sc_ID is an
// INTEGER key without a company part: an item already stored is named by its
// integer id and must be one of the company's items (sc_Type 2); a new item
// (its tree id, or no id) gets the next free integer of the whole table.
// Every item is written with sc_Type 2, so it stays in the item lists.
ISuperObject EditSbjType(TSrvStore& store, const TSrvRequest& req) {
  TEditCall c = StartEdit(store, req, cMsgBadItems);
  struct TItem {
    int64_t ID = 0;  // 0: new
    ISuperObject Row;
  };
  std::vector<TItem> items;
  for (const ISuperObject& in : c.Sent) {
    TItem it;
    const ISuperObject idv = in.O("sc_ID");
    const std::string idText = in.S("sc_ID");
    if (idv && idv.DataType() == stInt) {
      it.ID = idv.AsInteger();
    } else if (!idText.empty() && idText.size() <= 18 && idText.find_first_not_of("0123456789") == std::string::npos) {
      it.ID = std::stoll(idText);
    } else if (!idText.empty() && !IsHexID(idText)) {
      throw std::runtime_error(cMsgBadItems);
    }
    if (it.ID < 0) throw std::runtime_error(cMsgBadItems);
    if (it.ID > 0) {
      ISuperObject stored = store.Row(cSbjTable, "sc_ID = " + std::to_string(it.ID));
      if (!stored || stored.I("sc_Type") != 2 || stored.I("UserCode") != c.AccID) throw std::runtime_error(cMsgBadItems);
    }
    const int64_t coe = SrvInt(in, "sc_Coe", 0, cMsgBadItems);
    if (coe != 1 && coe != -1) throw std::runtime_error(cMsgBadItems);
    ISuperObject row = BookRow(c);
    row.SetS("sc_Name", NameOf(in, "sc_Name", cNameLength, cMsgBadItems));
    row.SetI("sc_Type", 2);
    row.SetI("sc_Group", SrvInt(in, "sc_Group", 0, cMsgBadItems));
    row.SetI("sc_Coe", coe);
    row.SetI("sc_CoeCur", SrvInt(in, "sc_CoeCur", 0, cMsgBadItems));
    row.SetI("sc_IO", SrvInt(in, "sc_IO", 0, cMsgBadItems));
    row.SetS("sc_Node", in.S("sc_Node"));
    row.SetI("State", StateOf(in, cMsgBadItems));
    it.Row = row;
    items.push_back(it);
  }
  ISuperObject rows = ISuperObject::Array();
  for (const TItem& it : items) rows.Add(it.Row);
  // the new ids are taken inside the write, so two saves never hand out one
  return WriteAndAnswer(store, c, cSbjTable, "sc_ID", rows, "ORDER BY sc_ID", [&] {
    int64_t next = store.NextID(cSbjTable, "sc_ID");
    for (TItem& it : items) it.Row.SetI("sc_ID", it.ID ? it.ID : next++);
  });
}

}  // namespace

void RegisterSrvSettingRoutes(TSrvRoutes& routes) {
  routes.Add("SettingDBSave", "EditUnit", SrvNeeds(9025, EditUnit));
  // a dictionary kind's own right (a kind not read as a number: the administrators')
  auto number = [](const ISuperObject& data, const char* name) {
    try {
      return SrvInt(data, name, INT64_MIN);
    } catch (const std::exception&) {
      return INT64_MIN;
    }
  };
  routes.Add("SettingDBSave", "EditType", SrvNeeds([number](const TSrvRequest& req) {
    const int64_t kind = number(req.Data, col::ct_Type);
    return kind == INT64_MIN ? cSrvAdminOnly : SrvDictRight(kind);
  }, EditType));
  routes.Add("SettingDBSave", "EditFnAcc", SrvNeeds(cSrvAdminOnly, EditFnAcc));
  // other receipts' items (9016, sc_Coe 1) or other payments' (9015, -1)
  routes.Add("SettingDBSave", "EditSbjType", SrvNeeds([number](const TSrvRequest& req) {
    int right = 0;
    for (const ISuperObject& in : TJons::Arr(req.Data.O("Data"))) {
      const int64_t coe = in.IsObject() ? number(in, "sc_Coe") : INT64_MIN;
      const int r = coe == 1 ? 9016 : coe == -1 ? 9015 : cSrvAdminOnly;
      if (right != 0 && r != right) return cSrvAdminOnly;
      right = r;
    }
    return right == 0 ? cSrvAdminOnly : right;
  }, EditSbjType));
}
