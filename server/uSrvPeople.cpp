/*
 * Screens rows meant for the person tables so that a request cannot alter persons who are users or
 * set the marks itself. SrvOrdinaryPeople gathers the ids, has StoredMarks look them up in
 * c_customer, then goes through the rows again to keep, drop or refuse each one. The stored marks
 * decide, never those in the incoming row.
 */
#include "uSrvPeople.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "core/uColsContact.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "uSrvLogon.h"
#include "uSrvStore.h"

namespace {

constexpr size_t cChunk = 500;

struct TMarks {
  int64_t IsUser = 0, System = 0;
};

// The id of a row's key column in upper-case hexadecimal ("" when it is none).
std::string IdOf(const ISuperObject& row, const char* col) {
  std::string id = UpperCase(StrTrim(row.S(col)));
  // Accepts the SQL blob form too: X, a quote, 32 digits and a quote make 35 characters, and the
  // digits start at index 2.
  if (id.size() == 35 && id[0] == 'X' && id[1] == '\'' && id.back() == '\'') id = id.substr(2, 32);
  return SrvIsHexID(id) ? id : "";
}

// The marks of the company's stored persons among the ids (none of another
// company: its keys are refused by the write itself).
std::map<std::string, TMarks> StoredMarks(TSrvStore& store, const std::vector<std::string>& ids, int64_t accID) {
  std::map<std::string, TMarks> out;
  // Looks the ids up 500 at a time to bound the length of each IN list. Ids not found get no entry
  // in the map.
  for (size_t i = 0; i < ids.size(); i += cChunk) {
    std::string in;
    for (size_t j = i; j < ids.size() && j < i + cChunk; ++j) in += (in.empty() ? "" : ",") + TSqlMerge::X(ids[j]);
    ISuperObject rows = store.DB().ExecQry(
        "SELECT HEX(cn_ID) AS id, IFNULL(cn_IsUser, 0) AS u, IFNULL(cn_System, 0) AS s FROM c_customer "
        "WHERE UserCode = " + std::to_string(accID) + " AND cn_ID IN (" + in + ")");
    for (const ISuperObject& r : rows) out[UpperCase(r.S("id"))] = {r.I("u"), r.I("s")};
  }
  return out;
}

}  // namespace

bool SrvHasPeopleRows(const std::string& table) { return table == "c_customer" || table == "c_customere"; }

ISuperObject SrvOrdinaryPeople(TSrvStore& store, const std::string& table, const ISuperObject& rows, int64_t accID,
                               bool refuse) {
  const bool persons = table == "c_customer";
  if (!SrvHasPeopleRows(table) || !rows || !rows.IsArray()) return rows;
  const char* key = persons ? col::cn_ID : col::cne_ID;
  std::vector<std::string> ids;
  for (const ISuperObject& r : rows)
    if (r.IsObject()) {
      const std::string id = IdOf(r, key);
      if (!id.empty()) ids.push_back(id);
    }
  const std::map<std::string, TMarks> marks = StoredMarks(store, ids, accID);
  ISuperObject kept = ISuperObject::Array();
  for (const ISuperObject& r : rows) {
    if (!r.IsObject()) {
      kept.Add(r);  // refused by the write
      continue;
    }
    const std::string id = IdOf(r, key);
    if (id.empty()) throw std::runtime_error("数据缺少主键：" + table);
    auto it = marks.find(id);
    const TMarks m = it == marks.end() ? TMarks{} : it->second;
    // With refuse set, one protected row fails the whole call. Without it, a user's row is
    // silently dropped, while a system person's row goes on.
    if (m.IsUser == 1 || (refuse && m.System == 1)) {
      if (refuse) throw std::runtime_error(cSrvMsgPeopleRows);
      continue;
    }
    if (persons) {
      // Overwrites whatever the row claimed. A system person sent with cn_System 0 keeps 1, and a
      // new person gets 0 for both.
      r.SetI(col::cn_IsUser, 0);
      r.SetI(col::cn_System, m.System);
    }
    kept.Add(r);
  }
  return kept;
}
