#include "uSrvDocGuard.h"

#include <set>
#include <stdexcept>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "uSrvLogon.h"
#include "uSrvRights.h"
#include "uSrvStore.h"

namespace {

constexpr int64_t cDeptType = 11;  // ct_Type of departments
constexpr size_t cIdsAQuery = 500;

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
  for (bool grew = true; grew;) {
    grew = false;
    for (const ISuperObject& r : rows) {
      const std::string id = UpperCase(r.S("ct_ID")), parent = UpperCase(r.S("ct_PID"));
      if (!parent.empty() && depts.count(parent) && depts.insert(id).second) grew = true;
    }
  }
  return depts;
}

// Whether the stored document lies within the actor's data scope.
bool InScope(TSrvStore& zStore, const TSrvActor& zActor, const ISuperObject& zDoc) {
  const std::string owner = UpperCase(zDoc.S("UserID"));
  switch (zActor.Scope) {
    case 0:
      return owner == zActor.UserID;
    case 1: {
      const std::string dept = UpperCase(zActor.User.S("us_DeptID"));
      if (dept.empty()) return owner == zActor.UserID;
      return zDoc.I("AffltID") == zActor.Branch && DeptsOf(zStore, zActor, dept).count(UpperCase(zDoc.S("UserDID")));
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
bool GrantsType(TSrvStore& zStore, const TSrvActor& zActor, int64_t zType) {
  const ISuperObject type = zStore.Row("s_recordno", "re_ID = " + std::to_string(zType));
  const int64_t group = type ? type.I("re_RegID") : 0;
  return group <= 0 || SrvGrants(zActor, static_cast<int>(group));
}

}  // namespace

bool SrvIsGuardedDocTable(std::string_view zTable) { return DocTable(zTable) != nullptr; }

void SrvCheckDocStates(TSrvStore& zStore, const TSrvActor& zActor, const std::string& zTable,
                       const ISuperObject& zRows) {
  const TDocTable* t = DocTable(zTable);
  if (!t || zActor.IsAdmin || !zRows.IsArray()) return;
  // the uploaded state of each row that names one, by its id
  std::vector<std::pair<std::string, int64_t>> states;
  for (const ISuperObject& r : zRows) {
    if (!r.IsObject() || !r.Has("State")) continue;
    const std::string id = UpperCase(r.S(t->Key));
    if (SrvIsHexID(id)) states.emplace_back(id, r.I("State"));
  }
  for (size_t from = 0; from < states.size(); from += cIdsAQuery) {
    std::string ids;
    for (size_t i = from; i < states.size() && i < from + cIdsAQuery; ++i)
      ids += (ids.empty() ? "" : ",") + TSqlMerge::X(states[i].first);
    const ISuperObject stored =
        zStore.Rows(zTable, "UserCode = " + zActor.UC() + " AND " + std::string(t->Key) + " IN (" + ids + ")");
    for (const ISuperObject& doc : stored) {
      const std::string id = UpperCase(doc.S(t->Key));
      for (size_t i = from; i < states.size() && i < from + cIdsAQuery; ++i) {
        if (states[i].first != id || states[i].second == doc.I("State")) continue;
        if (!GrantsType(zStore, zActor, doc.I(t->Type))) throw std::runtime_error(cSrvMsgNoRight);
        if (!InScope(zStore, zActor, doc)) throw std::runtime_error(cSrvMsgDocScope);
      }
    }
  }
}
