/*
 * Saves a commodity with its variants, and sets the state or remark of commodities already stored.
 * The state and remark handlers differ only in how they gather ids and value; all end in
 * SetColumn, which looks up the company's rows, writes the one column and reads the rows back.
 * ExSave checks the whole request first, then tests the code and writes main row and variants in a
 * single write. Every handler takes the company from SrvCheckIdentity and limits its queries to
 * it.
 */
#include "uSrvCmmdt.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uUserContext.h"
#include "uSrvLogon.h"
#include "uSrvMember.h"
#include "uSrvRights.h"
#include "uSrvRoutes.h"
#include "uSrvStore.h"

namespace {

constexpr const char* cTable = "b_cmmdt";
constexpr const char* cMsgBadID = "请选择有效的操作记录！";

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

// Ids are put into SQL text, so only a non-empty, even run of hex digits passes: A1F0 does, A1F
// does not. The unsigned char matters, as isxdigit is undefined for most negative values.
bool IsHexID(const std::string& id) {
  if (id.empty() || id.size() % 2 != 0) return false;
  for (unsigned char c : id)
    if (!std::isxdigit(c)) return false;
  return true;
}

std::string Id(const std::string& id) { return TSqlMerge::X(id); }

// The ids of "IDList" (comma list), every one an identifier; else refused
// before anything is written.
std::vector<std::string> IDList(const ISuperObject& data) {
  std::vector<std::string> ids;
  for (const std::string& id : TFun::StrToList(data.S("IDList"), ',')) {
    const std::string trimmed = Trim(id);
    if (!IsHexID(trimmed)) Refuse(cMsgBadID);
    ids.push_back(trimmed);
  }
  if (ids.empty()) Refuse(cMsgBadID);
  return ids;
}

std::string InIDs(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids) list += (list.empty() ? "" : ",") + Id(id);
  return "c_ID IN (" + list + ")";
}

// The company's commodity rows of those ids, as stored.
ISuperObject StoredRows(TSrvStore& store, int64_t accID, const std::vector<std::string>& ids) {
  ISuperObject rows = store.Rows(cTable, "UserCode = " + std::to_string(accID) + " AND " + InIDs(ids));
  return rows ? rows : ISuperObject::Array();
}

// One column of the company's commodities of those ids set to a value; the
// changed rows answered as stored. Ids of no commodity of the company change
// nothing.
ISuperObject SetColumn(TSrvStore& store, int64_t accID, const std::vector<std::string>& ids, const char* column,
                       const ISuperObject& value) {
  const ISuperObject found = StoredRows(store, accID, ids);
  // Only a list without a single match is refused; of three ids with two found, two rows are
  // written and the third is passed over.
  if (found.Length() == 0) Refuse(cMsgBadID);
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& row : found) {
    ISuperObject change = ISuperObject::Object();
    change.SetS(col::c_ID, row.S(col::c_ID));
    change.SetO(column, value);
    rows.Add(change);
  }
  const std::string date = NowDateTimeText();
  {
    TSrvWrite write(store);
    store.WriteRows(cTable, rows, accID, store.NextCounter(accID, date), date);
    write.Commit();
  }
  return StoredRows(store, accID, ids);
}

ISuperObject StateValue(const ISuperObject& data) {
  return ISuperObject::Int(SrvState(data, 0, 5, -1, "请选择有效的状态！"));
}

ISuperObject ExState(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const std::string id = Trim(req.Data.S(col::c_ID));
  if (!IsHexID(id)) Refuse(cMsgBadID);
  return SetColumn(store, accID, {id}, "State", StateValue(req.Data));
}

ISuperObject ExBatState(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  return SetColumn(store, accID, IDList(req.Data), "State", StateValue(req.Data));
}

ISuperObject ExBatNode(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  // the list pages send the remark as "Node"
  const std::string node = req.Data.Has("Node") ? req.Data.S("Node") : req.Data.S(col::c_Node);
  // An empty Node that was sent still counts; c_Node is read only when Node is absent.
  return SetColumn(store, accID, IDList(req.Data), col::c_Node, ISuperObject::String(node));
}

// A commodity and its variants: {"Data": main row, "Pro": variant rows}.
ISuperObject ExSave(TSrvStore& store, const TSrvRequest& req) {
  const int64_t accID = SrvCheckIdentity(store, req);
  const std::string uc = std::to_string(accID);
  const ISuperObject main = req.Data.O("Data");
  if (!main.IsObject()) Refuse("商品数据有误！");
  const std::string mainID = main.S(col::c_ID);
  if (!IsHexID(mainID)) Refuse("商品数据有误！");
  if (Trim(main.S(col::c_Name)).empty()) Refuse("请录入商品名称！");
  // Filled in before the variants are walked, because they take their missing AccBookID and
  // AffltID from this row.
  if (!main.Has("AccBookID")) main.SetI("AccBookID", req.Identity.I("B"));
  if (!main.Has("AffltID")) main.SetI("AffltID", req.Identity.I("A"));
  main.SetI(col::c_IsMain, 1);
  ISuperObject pro = req.Data.A("Pro");
  if (!pro) pro = ISuperObject::Array();
  // The main id stays at index 0 and the variants follow in request order; the loop that builds
  // the answer starts at 1 for that reason.
  std::vector<std::string> ids{mainID};
  for (const ISuperObject& row : pro) {
    if (!row.IsObject() || !IsHexID(row.S(col::c_ID)) || row.S(col::c_PID) != mainID) Refuse("商品属性数据有误！");
    // The row is a handle on the element in pro, so what is set here is what WriteRows later gets.
    row.SetI(col::c_IsMain, 0);
    for (const char* key : {"AccBookID", "AffltID"})
      if (!row.Has(key)) row.SetI(key, main.I(key));
    ids.push_back(row.S(col::c_ID));
  }
  const std::string book = std::to_string(main.I("AccBookID"));
  // An empty code skips the duplicate test below, and rows whose State is 0 or less do not hold
  // their code. That test spells out c_PID IS NULL because in SQL a null compared with <> is not
  // true, so other commodities without a parent would be missed.
  const std::string code = main.S(col::c_MCode);
  const std::string date = NowDateTimeText();
  {
    TSrvWrite write(store);
    // the code belongs to one commodity of the book (main row and variants
    // share it); checked in the write's turn, so that two saves cannot both pass
    if (!code.empty() && store.Row(cTable, "UserCode = " + uc + " AND AccBookID = " + book +
                                               " AND State > 0 AND c_MCode = " + SrvText(code) + " AND c_ID <> " +
                                               Id(mainID) + " AND (c_PID IS NULL OR c_PID <> " + Id(mainID) + ")"))
      Refuse("商品编号已经存在，请返回修改！");
    // One counter value and one Commit cover the main row and its variants.
    const int64_t ct = store.NextCounter(accID, date);
    store.WriteRows(cTable, main, accID, ct, date);
    store.WriteRows(cTable, pro, accID, ct, date);
    write.Commit();
  }

  // the rows as stored, the variants in the order they came
  const ISuperObject stored = StoredRows(store, accID, ids);
  // Gives an empty object for an id not found among the stored rows; such a variant is left out of
  // the answer.
  auto byID = [&stored](const std::string& id) {
    for (const ISuperObject& row : stored)
      if (row.S(col::c_ID) == id) return row;
    return ISuperObject();
  };
  ISuperObject answer = ISuperObject::Object();
  answer.SetO("Data", byID(mainID));
  ISuperObject variants = ISuperObject::Array();
  for (size_t i = 1; i < ids.size(); ++i)
    if (ISuperObject row = byID(ids[i])) variants.Add(row);
  answer.SetO("Pro", variants);
  // Read after the commit, so the list reflects this save. Grouping gives one row per code, so a
  // main row and variants sharing a code appear once.
  ISuperObject codes = store.DB().GetRows(cTable, "UserCode = " + uc + " AND AccBookID = " + book + " AND State > 0",
                                          "c_ID,c_PID,c_MCode,c_Name,c_BarCode", " GROUP BY c_MCode ORDER BY c_MCode");
  answer.SetO("CodeList", codes ? codes : ISuperObject::Array());
  return answer;
}

}  // namespace

void RegisterSrvCmmdtRoutes(TSrvRoutes& routes) {
  // the commodity list (9004)
  routes.Add("CmmdtDBSave", "ExSave", SrvNeeds(9004, ExSave));
  routes.Add("CmmdtDBSave", "ExState", SrvNeeds(9004, ExState));
  routes.Add("CmmdtDBSave", "ExBatState", SrvNeeds(9004, ExBatState));
  routes.Add("CmmdtDBSave", "ExBatNode", SrvNeeds(9004, ExBatNode));
}
