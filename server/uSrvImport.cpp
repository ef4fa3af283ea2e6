/*
 * Checks the commodity and CRM rows of a spreadsheet import and stores them under the identity's
 * company, book and branch. A handler first gets its scope from ScopeOf, which checks the
 * identity, then builds fresh rows with Scoped and Entries, and last hands the parts to Answer,
 * the one place that writes. Refuse throws, so a bad row found on the way ends the request before
 * anything is stored; new checks must therefore stay ahead of Answer.
 */
#include "uSrvImport.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsCrm.h"
#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cMsgBadRows = "导入数据有误！";
constexpr const char* cMsgNoRows = "没有可导入的数据！";

bool IsHex32(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

struct TScope {
  // Book, Branch, Period and User are stamped on the rows by Scoped; Acc goes to the write itself.
  int64_t Acc = 0, Book = 0, Branch = 0, Period = 0;
  std::string User;
};

// The members of a row with the prefix, and the company's fixed columns.
ISuperObject Scoped(const ISuperObject& zRow, const char* zPrefix, const TScope& s) {
  // Only names starting with the prefix are copied: with "c_" a sent c_Name passes, while cu_ID,
  // State or AccBookID is dropped. The fixed columns come from the scope, so a client cannot
  // choose them.
  ISuperObject out = ISuperObject::Object();
  const std::string prefix = zPrefix;
  for (const auto& [name, value] : zRow.Members())
    if (name.rfind(prefix, 0) == 0) out.SetO(name, value.Clone());
  out.SetI("State", 1);
  out.SetI("AccBookID", s.Book);
  out.SetI("AffltID", s.Branch);
  out.SetI("AccPer", s.Period);
  if (IsHex32(s.User)) out.SetS("UserID", s.User);
  return out;
}

// The new dictionary entries of a request.
ISuperObject Entries(const ISuperObject& zData, const TScope& s) {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zData.A("T"))) {
    if (!r.IsObject() || !IsHex32(r.S(col::ct_ID)) || Trim(r.S(col::ct_Name)).empty()) Refuse(cMsgBadRows);
    const std::string pid = r.S(col::ct_PID);
    // The parent id may be empty, but one that is given must have the form of an id.
    if (!pid.empty() && !IsHex32(pid)) Refuse(cMsgBadRows);
    const int64_t kind = SrvInt(r, col::ct_Type, 0, cMsgBadRows);
    // Kinds 0 to 30 pass; -1 or 31 refuses the whole request.
    if (kind < 0 || kind > 30) Refuse(cMsgBadRows);
    rows.Add(Scoped(r, "ct_", s));
  }
  return rows;
}

TScope ScopeOf(TSrvStore& store, const TSrvRequest& req) {
  TScope s;
  // Must come first: it throws unless "B" and "A" are a valid book and branch the user may sign on
  // to, so both can be taken from the identity below.
  s.Acc = SrvCheckIdentity(store, req);
  s.Book = req.Identity.I("B");
  s.Branch = req.Identity.I("A");
  s.Period = SrvPeriodOf(NowDateTimeText());
  s.User = req.Identity.S("U");
  return s;
}

// Writes the parts in runs and answers them as written (their stamps set).
ISuperObject Answer(TSrvStore& store, const TSrvRequest& req, const TScope& s, const std::string& now,
                    std::initializer_list<std::pair<const char*, std::pair<const char*, ISuperObject>>> parts) {
  std::vector<std::pair<std::string, ISuperObject>> written;
  // A part is {reply key, {table, rows}}: the write needs the table, the reply further down the
  // key.
  for (const auto& [key, part] : parts) written.emplace_back(part.first, part.second);
  SrvTakeAnswer(req, written);
  store.WriteInRuns(written, s.Acc, now);
  ISuperObject out = ISuperObject::Object();
  out.SetB("Result", true);
  out.SetS("ResultMess", "");
  for (const auto& [key, part] : parts) out.SetO(key, part.second);
  return out;
}

ISuperObject CmmdtImport(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  const ISuperObject sent = req.Data.A("C");
  if (!sent || sent.Length() == 0) Refuse(cMsgNoRows);
  ISuperObject rows = ISuperObject::Array();
  // Two passes, because a variant may stand above its main row: the first gathers the ids of rows
  // without c_PID, the second looks parents up among them. A variant of a variant is refused, as
  // its parent's id was not gathered.
  std::set<std::string> mains;
  for (const ISuperObject& r : sent) {
    if (!r.IsObject() || !IsHex32(r.S(col::c_ID)) || Trim(r.S(col::c_Name)).empty()) Refuse(cMsgBadRows);
    if (r.S(col::c_PID).empty()) mains.insert(r.S(col::c_ID));
  }
  for (const ISuperObject& r : sent) {
    const std::string pid = r.S(col::c_PID);
    if (!pid.empty() && !mains.count(pid)) Refuse(cMsgBadRows);
    ISuperObject row = Scoped(r, "c_", s);
    // Derived from c_PID after the copy, so a c_IsMain sent by the client does not count.
    row.SetI(col::c_IsMain, pid.empty() ? 1 : 0);
    rows.Add(row);
  }
  ISuperObject units = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(req.Data.A("U"))) {
    if (!r.IsObject() || !IsHex32(r.S(col::cu_ID)) || Trim(r.S(col::cu_Unt)).empty()) Refuse(cMsgBadRows);
    ISuperObject row = Scoped(r, "cu_", s);
    const std::string unit = row.S(col::cu_Unt);
    // The flag follows the text: a unit string like "箱(12)" gives 1, a plain "个" gives 0.
    row.SetI(col::cu_isUnt, unit.find('(') != std::string::npos ? 1 : 0);
    units.Add(row);
  }
  const ISuperObject types = Entries(req.Data, s);
  const std::string now = NowDateTimeText();
  return Answer(store, req, s, now, {{"C", {"b_cmmdt", rows}}, {"T", {"b_type", types}}, {"U", {"b_cmmdtunit", units}}});
}

ISuperObject CrmImport(TSrvStore& store, const TSrvRequest& req) {
  const TScope s = ScopeOf(store, req);
  const ISuperObject sent = req.Data.A("C");
  if (!sent || sent.Length() == 0) Refuse(cMsgNoRows);
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& r : sent) {
    if (!r.IsObject() || !IsHex32(r.S(col::crn_ID)) || Trim(r.S(col::crn_Name)).empty()) Refuse(cMsgBadRows);
    ISuperObject row = Scoped(r, "crn_", s);
    // Set after Scoped, so it replaces a crn_IsCust that came with the row.
    row.SetI(col::crn_IsCust, 0);
    rows.Add(row);
  }
  const ISuperObject types = Entries(req.Data, s);
  const std::string now = NowDateTimeText();
  return Answer(store, req, s, now, {{"C", {"c_crmcust", rows}}, {"T", {"b_type", types}}});
}

}  // namespace

void RegisterSrvImportRoutes(TSrvRoutes& routes) {
  // The handlers check only the identity; the administrator requirement hangs on this wrapper.
  routes.Add("CmmdtDBSave", "ExBatImport", SrvNeeds(cSrvAdminOnly, CmmdtImport));
  routes.Add("CrmDBSave", "ExBatImport", SrvNeeds(cSrvAdminOnly, CrmImport));
}
