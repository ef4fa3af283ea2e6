/*
 * Saves a company's branches and account books through one shared routine; a TListKind constant
 * supplies the table, columns, allowed states and messages of each list. EditList opens a write,
 * lets BuildRows turn the request into complete rows, has CheckNames compare the names that would
 * result, then draws a counter, writes and commits. After that it reads the same ids back as the
 * answer. New ids and the name check both rest on what is stored, so they are worked out while the
 * write is open.
 */
#include "uSrvCompany.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsCompany.h"
#include "core/uFunction.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

// A text column the client may set, with its longest length in characters.
struct TTextCol {
  const char* Name;
  int64_t MaxLen;
};

// One kind of company list kept by these saves.
struct TListKind {
  const char* Table;
  const char* IdCol;
  const char* MainCol;
  std::vector<TTextCol> Texts;  // the first is the name
  std::set<int64_t> States;     // the states a client may set
  const char* BadData;
  const char* SameName;
  const char* MainRow;
};

const TListKind cAfflt{"b_afflt",
                       col::af_ID,
                       col::af_IsMain,
                       {{col::af_Name, 20}, {col::af_Tel, 30}, {col::af_Add, 100}},
                       {0, 1},
                       "分支机构数据有误！",
                       "机构名称不能重复！",
                       "主机构不能修改或删除！"};
const TListKind cBooks{"b_accbook",
                       col::ab_ID,
                       col::ab_IsMain,
                       {{col::ab_Name, 20}},
                       {0, 1, 2},
                       "账套数据有误！",
                       "账套名称不能重复！",
                       "主账套不能修改、删除或锁定！"};

std::string Trimmed(const ISuperObject& row, const char* key) { return StrTrim(row.S(key)); }

// The rows of the request, checked, merged over the stored rows they change
// and numbered when new; raises the kind's message for anything else.
ISuperObject BuildRows(TSrvStore& store, const TSrvRequest& req, const TListKind& k, int64_t accID) {
  ISuperObject sent = req.Data.A("Data");
  if (!sent) throw std::runtime_error(k.BadData);
  const std::string uc = std::to_string(accID);
  const int64_t bookID = req.Identity.I("B"), affID = req.Identity.I("A");
  const std::string now = NowDateTimeText();
  const int64_t period = SrvPeriodOf(now);

  ISuperObject rows = ISuperObject::Array();
  std::set<int64_t> seen;
  int64_t next = 0;
  for (const ISuperObject& in : sent) {
    if (!in.IsObject()) throw std::runtime_error(k.BadData);
    const int64_t id = SrvInt(in, k.IdCol, 0, k.BadData);
    const int64_t state = SrvState(in, 0, 9, 1, k.BadData);
    // The kind's own set is the narrower test: state 2 passes for a book but is refused for a
    // branch.
    if (id < 0 || !k.States.count(state)) throw std::runtime_error(k.BadData);
    ISuperObject row;
    if (id > 0) {
      // Two rows with one id would each be merged over the same stored row, and the second would
      // know nothing of the first, so a repeated id refuses the request.
      if (!seen.insert(id).second) throw std::runtime_error(k.BadData);
      // With UserCode in the condition, another company's id finds no row and is refused like an
      // unknown one.
      ISuperObject stored =
          store.Row(k.Table, std::string(k.IdCol) + " = " + std::to_string(id) + " AND UserCode = " + uc);
      if (!stored) throw std::runtime_error(k.BadData);
      // The main mark is read from the stored row; whatever the client sends in that column is not
      // looked at.
      if (stored.I(k.MainCol) == 1) throw std::runtime_error(k.MainRow);
      row = stored;
    } else {
      // NextID is asked once and counted up from there, because the rows built earlier in this
      // loop are not stored yet. If it gives 7, two new rows get 7 and 8.
      if (next == 0) next = store.NextID(k.Table, k.IdCol);
      row = ISuperObject::Object();
      row.SetI(k.IdCol, next++);
      row.SetI(k.MainCol, 0);
      row.SetS("UserID", req.Identity.S("U"));
      // The kind is told by its address, so k must refer to the constant itself; a copy would be
      // treated as a book. A new branch carries its own id in AffltID and a new book its own in
      // AccBookID, while the other column comes from the request's identity.
      if (&k == &cAfflt) {
        row.SetI("AffltID", row.I(k.IdCol));
        row.SetI("AccBookID", bookID);
        row.SetI(col::af_PerBegin, 0);
        row.SetI(col::af_IsBegin, 0);
      } else {
        row.SetI("AffltID", affID);
        row.SetI("AccBookID", row.I(k.IdCol));
        row.SetS(col::ab_Date, now.substr(0, 10));
        row.SetI(col::ab_PerBegin, period);
        row.SetI(col::ab_PerNow, period);
        row.SetI(col::ab_IsWizard, 1);
      }
    }
    for (const TTextCol& c : k.Texts) {
      const std::string text = Trimmed(in, c.Name);
      // The limit counts characters, not bytes: a name of 20 Chinese characters takes 60 bytes in
      // UTF-8 and still fits into 20.
      if (Utf8Length(text) > c.MaxLen) throw std::runtime_error(k.BadData);
      row.SetS(c.Name, text);
    }
    if (Trimmed(row, k.Texts.front().Name).empty()) throw std::runtime_error(k.BadData);
    if (&k == &cBooks) {
      // Days up to 28 exist in every month. Anything outside 0 to 28 is stored as 0 instead of
      // being refused, so 31 becomes 0.
      const int64_t day = SrvInt(in, col::ab_PerBeginDay, 0, k.BadData);
      row.SetI(col::ab_PerBeginDay, day >= 0 && day <= 28 ? day : 0);
    }
    row.SetI("State", state);
    row.SetI("AccPer", period);
    rows.Add(row);
  }
  return rows;
}

// The names of the company's valid rows after the change are all different.
void CheckNames(TSrvStore& store, const TListKind& k, int64_t accID, const ISuperObject& rows) {
  // The changes are laid over the stored names by id before anything is compared, so two rows can
  // swap names in one save: with 3 = A and 4 = B, sending 3 = B and 4 = A passes. A row set to
  // state 0 leaves the map and frees its name.
  std::map<int64_t, std::string> names;  // id -> name of every valid row
  ISuperObject stored = store.Rows(k.Table, "UserCode = " + std::to_string(accID) + " AND State > 0");
  const char* nameCol = k.Texts.front().Name;
  for (const ISuperObject& r : TJons::Arr(stored)) names[r.I(k.IdCol)] = Trimmed(r, nameCol);
  for (const ISuperObject& r : rows) {
    if (r.I("State") > 0)
      names[r.I(k.IdCol)] = Trimmed(r, nameCol);
    else
      names.erase(r.I(k.IdCol));
  }
  std::set<std::string> unique;
  for (const auto& [id, name] : names)
    if (!unique.insert(name).second) throw std::runtime_error(k.SameName);
}

ISuperObject EditList(TSrvStore& store, const TSrvRequest& req, const TListKind& k) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const std::string now = NowDateTimeText();
  std::string ids;
  {
    TSrvWrite write(store);
    ISuperObject rows = BuildRows(store, req, k, accID);
    // Without rows it ends before a counter is drawn; this also keeps the IN list below from being
    // empty.
    if (rows.Length() == 0) return ISuperObject::Array();
    CheckNames(store, k, accID, rows);
    const int64_t ct = store.NextCounter(accID, now);
    store.WriteRows(k.Table, rows, accID, ct, now);
    write.Commit();
    for (const ISuperObject& r : rows) ids += (ids.empty() ? "" : ",") + std::to_string(r.I(k.IdCol));
  }
  // There is no condition on State here, so rows just set to 0 are found as well.
  ISuperObject stored = store.Rows(k.Table,
                                   "UserCode = " + std::to_string(accID) + " AND " + k.IdCol + " IN (" + ids + ")",
                                   std::string("ORDER BY ") + k.IdCol);
  return stored ? stored : ISuperObject::Array();
}

ISuperObject EditAfflt(TSrvStore& store, const TSrvRequest& req) { return EditList(store, req, cAfflt); }
ISuperObject EditBooks(TSrvStore& store, const TSrvRequest& req) { return EditList(store, req, cBooks); }

}  // namespace

void RegisterSrvCompanyRoutes(TSrvRoutes& routes) {
  routes.Add("SettingDBSave", "EditAfflt", SrvNeeds(cSrvAdminOnly, EditAfflt));
  routes.Add("SettingDBSave", "EditBooks", SrvNeeds(cSrvAdminOnly, EditBooks));
}
