/*
 * Compares the document states in an upload with the stored ones and throws when an actor who is
 * not an administrator would change one without the right to. SrvCheckDocStates gathers the sent
 * states by id, fetches the stored rows of the actor's company in batches, and for a row whose
 * state differs asks GrantsType first and InScope second. Both share one TDocGuardReads for the
 * length of the call, so a long upload repeats neither the department walk nor the lookup of a
 * type. It only reads, so it has to run before the upload is written.
 */
#include "uSrvDocGuard.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "uSrvLogon.h"
#include "uSrvRights.h"
#include "uSrvStore.h"

namespace {

constexpr int64_t cDeptType = 11;  // ct_Type of departments
constexpr size_t cIdsAQuery = 500;

// Names the id and type columns of a guarded table. A table added to cDocTables must also have
// UserCode, State and the owner, department, branch and book columns InScope reads.
struct TDocTable {
  const char* Table;
  const char* Key;
  const char* Type;
};
constexpr TDocTable cDocTables[] = {{"m_stockrecord", "sr_ID", "sr_TypeID"}, {"f_finance", "fn_ID", "fn_TypeID"}};

const TDocTable* DocTable(std::string_view zTable) {
  for (const TDocTable& t : cDocTables)
    if (zTable == t.Table) return &t;
  return nullptr;
}

// The actor's department and every one below it.
std::set<std::string> DeptsOf(TSrvStore& zStore, const TSrvActor& zActor, const std::string& zDept) {
  std::set<std::string> depts{zDept};
  const ISuperObject rows = zStore.Rows("b_type", "UserCode = " + zActor.UC() + " AND ct_Type = " +
                                                      std::to_string(cDeptType) + " AND State > 0");
  // Repeats until a pass adds nothing, because a child may be listed before its parent: starting
  // from A, with C under B listed before B under A, the first pass adds B and the second adds C.
  // Departments that form a circle still end the loop, as a known id is not inserted twice.
  for (bool grew = true; grew;) {
    grew = false;
    for (const ISuperObject& r : rows) {
      const std::string id = UpperCase(r.S("ct_ID")), parent = UpperCase(r.S("ct_PID"));
      if (!parent.empty() && depts.count(parent) && depts.insert(id).second) grew = true;
    }
  }
  return depts;
}

// What the checks of one upload read from the store, each read once: the
// actor's departments, whether its group grants each document type.
struct TDocGuardReads {
  std::optional<std::set<std::string>> Depts;
  std::map<int64_t, bool> Grants;
};

// Whether the stored document lies within the actor's data scope.
bool InScope(TSrvStore& zStore, const TSrvActor& zActor, const ISuperObject& zDoc, TDocGuardReads& zReads) {
  const std::string owner = UpperCase(zDoc.S("UserID"));
  switch (zActor.Scope) {
    case 0:
      return owner == zActor.UserID;
    case 1: {
      const std::string dept = UpperCase(zActor.User.S("us_DeptID"));
      if (dept.empty()) return owner == zActor.UserID;
      if (!zReads.Depts) zReads.Depts = DeptsOf(zStore, zActor, dept);
      return zDoc.I("AffltID") == zActor.Branch && zReads.Depts->count(UpperCase(zDoc.S("UserDID")));
    }
    case 2:
      return zDoc.I("AffltID") == zActor.Branch;
    case 3:
      return zDoc.I("AccBookID") == zActor.Book;
    default:
      return true;  // a scope the groups do not know limits nothing, as on the client
  }
}

// Whether the actor's group grants the record group of a document type.
bool GrantsType(TSrvStore& zStore, const TSrvActor& zActor, int64_t zType, TDocGuardReads& zReads) {
  const auto known = zReads.Grants.find(zType);
  if (known != zReads.Grants.end()) return known->second;
  const ISuperObject type = zStore.Row("s_recordno", "re_ID = " + std::to_string(zType));
  const int64_t group = type ? type.I("re_RegID") : 0;
  // A type without a row in s_recordno, or with a group of 0 or less, belongs to no record group
  // and counts as granted.
  return zReads.Grants[zType] = group <= 0 || SrvGrants(zActor, static_cast<int>(group));
}

}  // namespace

bool SrvIsGuardedDocTable(std::string_view zTable) { return DocTable(zTable) != nullptr; }

void SrvCheckDocStates(TSrvStore& zStore, const TSrvActor& zActor, const std::string& zTable,
                       const ISuperObject& zRows) {
  const TDocTable* t = DocTable(zTable);
  if (!t || zActor.IsAdmin || !zRows.IsArray()) return;
  // the uploaded states of the rows that name one, by their id
  std::vector<std::string> ids;
  std::unordered_map<std::string, std::vector<int64_t>> states;
  for (const ISuperObject& r : zRows) {
    if (!r.IsObject() || !r.Has("State")) continue;
    const std::string id = UpperCase(r.S(t->Key));
    if (!SrvIsHexID(id)) continue;
    // The same id may come in several rows: its states are collected together, and the id is
    // queued for the query once.
    std::vector<int64_t>& of = states[id];
    if (of.empty()) ids.push_back(id);
    of.push_back(r.I("State"));
  }
  TDocGuardReads reads;
  // 1200 ids are read in three queries of 500, 500 and 200, which bounds the length of the IN
  // list.
  for (size_t from = 0; from < ids.size(); from += cIdsAQuery) {
    std::string in;
    for (size_t i = from; i < ids.size() && i < from + cIdsAQuery; ++i)
      in += (in.empty() ? "" : ",") + TSqlMerge::X(ids[i]);
    for (const ISuperObject& doc :
         zStore.Rows(zTable, "UserCode = " + zActor.UC() + " AND " + std::string(t->Key) + " IN (" + in + ")")) {
      const auto sent = states.find(UpperCase(doc.S(t->Key)));
      if (sent == states.end()) continue;
      const int64_t stored = doc.I("State");
      // With 1 stored, sent states {1} pass unchecked, but {1, 0} are checked because one of them
      // differs.
      if (std::all_of(sent->second.begin(), sent->second.end(), [stored](int64_t s) { return s == stored; })) continue;
      if (!GrantsType(zStore, zActor, doc.I(t->Type), reads)) throw std::runtime_error(cSrvMsgNoRight);
      if (!InScope(zStore, zActor, doc, reads)) throw std::runtime_error(cSrvMsgDocScope);
    }
  }
}
