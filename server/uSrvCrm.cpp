#include "uSrvCrm.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/uColsCrm.h"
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

constexpr const char* cFldTable = "c_crmfld";
constexpr const char* cMsgBadFld = "自定义列数据有误！";
constexpr int cLastSlot = 12;

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

// A slot number "0" to "12" as sent; -1 otherwise.
int SlotOf(const std::string& zFld) {
  if (zFld.empty() || zFld.size() > 2 || zFld.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::stoi(zFld);
  return n <= cLastSlot && std::to_string(n) == zFld ? n : -1;
}

// The definitions of one group and book, keyed by slot: the first one of a
// slot is the definition, any further one a copy made before a slot had one
// row.
struct TStoredSlots {
  std::map<std::string, std::string> Kept;  // slot -> crf_ID
  std::vector<std::string> Extra;           // ids of the copies
};

TStoredSlots StoredSlots(TSrvStore& store, const std::string& zScope, const std::string& zGroup) {
  TStoredSlots s;
  const ISuperObject rows =
      store.Rows(cFldTable, zScope + " AND crf_CC = " + zGroup, " ORDER BY UpdateCt, crf_ID");
  for (const ISuperObject& row : TJons::Arr(rows)) {
    const std::string fld = row.S(col::crf_Fld), id = row.S(col::crf_ID);
    if (!s.Kept.count(fld))
      s.Kept[fld] = id;
    else
      s.Extra.push_back(id);
  }
  return s;
}

// The thirteen definitions of a group ("Rows", the dialog's array): one
// stored row per company, book, group and slot, whose id stays from save to
// save. Copies left by earlier saves are put out of use (State 0) and
// answered as well, so that the client drops them too.
ISuperObject FldSave(TSrvStore& store, const TSrvRequest& req) {
  const TSrvScope s = SrvScopeOf(store, req);
  const ISuperObject sent = req.Data.A("Rows");
  if (!sent || sent.Length() == 0) Refuse(cMsgBadFld);
  std::string group;
  std::map<std::string, ISuperObject> bySlot;
  for (const ISuperObject& r : sent) {
    if (!r.IsObject()) Refuse(cMsgBadFld);
    const std::string cc = r.S(col::crf_CC), fld = r.S(col::crf_Fld);
    if ((cc != "0" && cc != "1" && cc != "2") || (!group.empty() && cc != group) || SlotOf(fld) < 0 ||
        bySlot.count(fld))
      Refuse(cMsgBadFld);
    group = cc;
    const int64_t type = SrvInt(r, col::crf_Type, 0, cMsgBadFld), state = SrvInt(r, "State", 0, cMsgBadFld);
    if ((type != 0 && type != 1) || (state != 0 && state != 1)) Refuse(cMsgBadFld);
    ISuperObject row = ISuperObject::Object();
    row.SetI(col::crf_CC, std::stoi(cc));
    row.SetS(col::crf_Fld, fld);
    row.SetS(col::crf_Cpt, state ? r.S(col::crf_Cpt) : "");
    row.SetI(col::crf_Type, type);
    row.SetS(col::crf_List, state ? r.S(col::crf_List) : "");
    row.SetI("State", state);
    row.SetI("AccBookID", s.Book);
    row.SetI("AffltID", s.Branch);
    row.SetI("AccPer", SrvPeriodOf(TodayText()));
    const std::string user = req.Identity.S("U");
    if (SrvIsHexID(user)) row.SetS("UserID", user);
    bySlot[fld] = row;
  }
  const std::string scope = "UserCode = " + s.UC() + " AND AccBookID = " + std::to_string(s.Book);
  const std::string now = NowDateTimeText();
  ISuperObject rows = ISuperObject::Array();
  {
    TSrvWrite write(store);
    // the slots' rows are found in the write's turn: two saves at once still
    // leave one row per slot
    const TStoredSlots stored = StoredSlots(store, scope, group);
    for (auto& [fld, row] : bySlot) {
      const auto kept = stored.Kept.find(fld);
      row.SetS(col::crf_ID, kept != stored.Kept.end() ? kept->second : NewRecordID());
      rows.Add(row);
    }
    for (const std::string& id : stored.Extra) {
      ISuperObject off = ISuperObject::Object();
      off.SetS(col::crf_ID, id);
      off.SetI("State", 0);
      rows.Add(off);
    }
    store.WriteRows(cFldTable, rows, s.Acc, store.NextCounter(s.Acc, now), now);
    write.Commit();
  }
  // the rows as stored: every column, with the counter and the company
  std::string ids;
  for (const ISuperObject& row : rows) ids += (ids.empty() ? "" : ",") + TSqlMerge::X(row.S(col::crf_ID));
  ISuperObject answer = store.Rows(cFldTable, scope + " AND crf_ID IN (" + ids + ")", " ORDER BY crf_Fld");
  return answer ? answer : ISuperObject::Array();
}

struct TDemoEntry {
  int Type;
  const char* ID;
  const char* Name;
};
// levels (7), contact ways (8) and sources (15) of the demo company
const TDemoEntry kDemoEntries[] = {
    {7, "D1000000000000000000000000000701", "初次接触"}, {7, "D1000000000000000000000000000702", "有意向"},
    {7, "D1000000000000000000000000000703", "重点跟进"}, {7, "D1000000000000000000000000000704", "已成交"},
    {8, "D1000000000000000000000000000801", "电话"},     {8, "D1000000000000000000000000000802", "微信"},
    {8, "D1000000000000000000000000000803", "上门拜访"},
    {15, "D1000000000000000000000000001501", "朋友介绍"}, {15, "D1000000000000000000000000001502", "网络推广"},
    {15, "D1000000000000000000000000001503", "老客户转介绍"},
};

}  // namespace

void SrvSeedDemoCrm(TSrvStore& store) {
  constexpr int64_t cDemo = 1;
  if (!store.Row("a_ccunt", "acc_ID = 1")) return;
  TSrvWrite write(store);
  ISuperObject rows = ISuperObject::Array();
  for (const int kind : {7, 8, 15}) {
    // a company that has entries of a kind keeps its own
    if (store.Row("b_type", "UserCode = 1 AND AccBookID = 1 AND State > 0 AND ct_Type = " + std::to_string(kind)))
      continue;
    int idx = 0;
    for (const TDemoEntry& e : kDemoEntries) {
      if (e.Type != kind) continue;
      ISuperObject row = ISuperObject::Object();
      row.SetS(col::ct_ID, e.ID);
      row.SetI(col::ct_Type, e.Type);
      row.SetS(col::ct_Name, e.Name);
      row.SetI(col::ct_Idx, ++idx);
      row.SetI("AccBookID", 1);
      row.SetI("AffltID", 1);
      row.SetI("State", 1);
      rows.Add(row);
    }
  }
  if (rows.Length() == 0) return;
  const std::string now = NowDateTimeText();
  store.WriteRows("b_type", rows, cDemo, store.NextCounter(cDemo, now), now);
  write.Commit();
}

void RegisterSrvCrmRoutes(TSrvRoutes& routes) {
  // the definitions of the resources' page (8010)
  routes.Add("CrmColDBSave", "ExSave", SrvNeeds(8010, FldSave));
}
