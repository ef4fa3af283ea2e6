/*
 * Serves assembly (record type 151) and disassembly (251) documents: listing, reading, saving,
 * auditing and their templates. A save clones the request, passes it through CheckRequest, hands
 * it to TInvDBSave::SaveDoc and answers with the document read back by ReadRow. CheckRequest has
 * to come first, because its refusals count on nothing having been written yet. Audit and un-audit
 * go straight to TInvDBSave. Templates take a separate path to their own table, where Company()
 * limits both the listing and the state change to the user's company.
 */
#include "stock/uInvGroupDB.h"

#include <cctype>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "funds/uReadDB_Fn.h"
#include "stock/uInvDBSave.h"
#include "stock/uInvGroupC.h"
#include "stock/uReadDB_Sr.h"
#include "stock/uSaveDB_Sr.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";
constexpr const char* cMsgNoLines = "请录入成品和零件！";

// Without a user context the company is 0, and the template statements then match rows with
// UserCode 0 only.
int64_t Company() { return UserMainCtx() ? UserMainCtx()->E_ID() : 0; }

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  // With the probe "SR", {"SR": ...} is returned as it stands, while {"Data": {"SR": ...}} yields
  // the inner object. If neither fits, the request itself comes back, so callers still have to
  // test what they got.
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.O("Data");
  return d ? d : pData;
}

// Takes exactly 32 hex digits in either case; a GUID written with dashes has 36 characters and
// fails.
bool IsHexID(const std::string& s) {
  if (s.size() != 32) return false;
  // The cast matters because isxdigit is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The stored record type of a document id; 0 when none is stored.
int64_t StoredType(const std::string& zID) {
  // An empty or malformed id gives 0 without a query, so CheckRequest sees a new document and an
  // unknown id alike.
  if (!IsHexID(zID)) return 0;
  return TJons::IV(SQLiteDB->QueryRow("SELECT sr_TypeID FROM " + TSqlMerge::T(diSR) + " WHERE sr_ID = ?",
                                      {TSqlArg::Id(zID)}),
                   col::sr_TypeID);
}

}  // namespace

// ---- reading ----------------------------------------------------------------

ISuperObject TInvGroupDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  // An empty "Data" object does not count: the conditions are then taken from the request itself.
  ISuperObject qry = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  TReadDB_Sr* rd = GetReadDBSr();
  ISuperObject rows = rd->ReadListData(rd->GetWhere(qry));
  rd->DataSorting(rows, TJons::IV(qry, "SbjJS"));
  for (const ISuperObject& r : TJons::Arr(rows))
    r.SetS(col::sr_TypeNM, TJons::IV(r, col::sr_TypeID) == 151 ? "加工成品" : "拆解成品");
  return rows;
}

ISuperObject TInvGroupDBRead::ReadRow(const std::string& zID) {
  ISuperObject out = ISuperObject::Object();
  TReadDB_Sr* rd = GetReadDBSr();
  out.SetO("SR", rd->ReadSR(zID));
  out.SetO("SRE", rd->ReadSrE(zID));
  // the live expense records only: a record dropped by a later save is void
  ISuperObject fns = ISuperObject::Array();
  // Fund records of other types linked to the same document are left out.
  for (const ISuperObject& r : TJons::Arr(GetReadDBFn()->ReadSrIDToFns(zID)))
    if (TJons::IV(r, col::fn_TypeID) == cGroupFnType) fns.Add(r);
  out.SetO(reqkey::SRFS, fns);
  return out;
}

ISuperObject TInvGroupDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string id = GetDataS(pData, "ID");
  // Only a malformed id is refused; an empty one still goes to ReadRow.
  if (!id.empty() && !IsHexID(id)) return ResultFalse(cMsgBadData);
  return ReadRow(id);
}

ISuperObject TInvGroupDBRead::ReadTempList(const std::string& zCmID) {
  // A malformed product id gives an empty list, not an error; ExTempState relies on this, as it
  // passes its CmID on untested.
  if (!IsHexID(zCmID)) return ISuperObject::Array();
  return SQLiteDB->Query("SELECT " + TSqlMerge::FA(diADTemp, "T") + " FROM " + TSqlMerge::T(diADTemp) +
                             " AS T WHERE T.UserCode = ? AND T.tp_CmdID = ? AND T.State = 1"
                             " ORDER BY T.tp_ADate, T.tp_Date DESC",
                         {Company(), TSqlArg::Id(zCmID)});
}

ISuperObject TInvGroupDBRead::ExReadTempList(const ISuperObject& pData, const ISuperObject&) {
  return ReadTempList(GetDataS(pData, "CmID"));
}

// ---- checks -----------------------------------------------------------------

std::string TInvGroupDBSave::CheckRequest(const ISuperObject& zReq) {
  const ISuperObject sr = zReq.O(reqkey::SR);
  if (!sr.IsObject()) return cMsgBadData;
  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  if (type != 151 && type != 251) return cMsgGroupBadType;
  const bool ass = type == 151;
  // a stored document of another type (a plan's or a project's own
  // document) is never written over
  const std::string id = TJons::S(sr, col::sr_ID);
  if (!id.empty() && !IsHexID(id)) return cMsgBadData;
  const int64_t stored = StoredType(id);
  // A stored 0 passes as a new document. A document stored as 151 cannot be sent again as 251.
  if (stored != 0 && stored != type) return cMsgGroupBadType;

  ISuperObject main, parts = ISuperObject::Array(), scrap = ISuperObject::Array();
  int mains = 0;
  for (const ISuperObject& r : TJons::Arr(zReq.A(reqkey::SRE))) {
    const int64_t t = TJons::IV(r, col::sre_TypeID);
    // The line types depend on the document type. Assembly has product 152, parts 253 and scrap
    // 154; disassembly has product 252 and parts 153, and a 154 line is refused there.
    const bool kindsLine = t == (ass ? 152 : 252) || t == (ass ? 253 : 153) || (ass && t == 154);
    // a line sent removed only has to be of the document's kind
    if (TJons::IV(r, "State", 1) != 1) {
      if (!kindsLine) return cMsgGroupBadType;
      // Removed lines count for nothing below: if the only part line is sent removed, the document
      // is refused as having no parts. A line without State is live.
      continue;
    }
    if (t == (ass ? 152 : 252)) {
      ++mains;
      main = r;
    } else if (t == (ass ? 253 : 153)) {
      parts.Add(r);
    } else if (ass && t == 154) {
      scrap.Add(r);
    } else {
      return cMsgGroupBadType;
    }
  }
  // Exactly one live product line and at least one live part are needed; scrap does not stand in
  // for a part.
  if (mains != 1 || parts.Length() == 0) return cMsgNoLines;

  // tracked goods have no batch or serial input here
  ISuperObject all = ISuperObject::Array();
  all.Add(main);
  for (const ISuperObject& r : parts) all.Add(r);
  for (const ISuperObject& r : scrap) all.Add(r);
  // the tracked ones among the lines' commodities read at once; then, line by
  // line, the first fault: a malformed id or a tracked commodity
  std::vector<std::string> cms;
  // SQLite's HEX() returns upper case, so ids are raised to match the map's keys. Malformed ids
  // are skipped here and refused in the loop below.
  for (const ISuperObject& r : all)
    if (const std::string cm = TJons::S(r, col::sre_CmID); IsHexID(cm)) cms.push_back(UpperCase(cm));
  std::map<std::string, std::string> tracked;
  // The callback can run once per lot, so it adds to the map and never resets it.
  ForIdLots(cms, 256, [&](const std::string& marks, TSqlArgs& args) {
    for (const ISuperObject& c : SQLiteDB->Query("SELECT HEX(c_ID) AS ID, c_Name FROM " + TSqlMerge::T(diCmmdt) +
                                                     " WHERE c_ID IN (" + marks + ") AND c_FineID <> 0",
                                                 args))
      tracked.emplace(TJons::S(c, "ID"), TJons::S(c, col::c_Name));
  });
  for (const ISuperObject& r : all) {
    const std::string cm = TJons::S(r, col::sre_CmID);
    if (!IsHexID(cm)) return cMsgBadData;
    if (const auto t = tracked.find(UpperCase(cm)); t != tracked.end()) return t->second + "：" + cMsgGroupTracked;
  }
  std::string mess;
  // Both TInvGroupC checks return true on a fault and leave its text in mess.
  if (TInvGroupC::CmmdtClash(main, parts, scrap, ass, mess)) return mess;

  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& f : TJons::Arr(zReq.A(reqkey::SRFS))) {
    for (const ISuperObject& e : TJons::Arr(f.A(reqkey::FnE))) {
      // The payee stands on the record and the amounts on its entries, so each entry is checked as
      // a row carrying its record's payee: one record with two entries gives two rows. The clone
      // keeps the added payee out of the request that is saved later.
      ISuperObject c = e.Clone();
      c.SetS(col::fn_CustID, TJons::S(f, col::fn_CustID));
      rows.Add(c);
    }
  }
  if (TInvGroupC::ExpRowsFault(rows, mess)) return mess;
  return "";
}

// ---- save -------------------------------------------------------------------

ISuperObject TInvGroupDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject req = Body(pData, reqkey::SR).Clone();
  if (!req.IsObject()) return ResultFalse(cMsgBadData);
  try {
    const std::string mess = CheckRequest(req);
    if (!mess.empty()) return ResultFalse(mess);
  } catch (const std::exception&) {
    // Only exceptions from the checks become this message; one thrown by SaveDoc goes on to the
    // caller.
    return ResultFalse(cMsgBadData);
  }
  // the save road of every stock document, with the expense records as its
  // fund step
  TInvDBSave road;
  std::string id, mess;
  // SaveDoc hands back the id used for the read-back, and on failure the message for the refusal.
  if (!road.SaveDoc(req, [](TSaveDB_Sr& w, ISuperObject& r, const TStoredHeader&) { w.SaveSRFS(r); }, id, mess))
    return ResultFalse(mess);
  TInvGroupDBRead reader;
  return reader.ReadRow(id);
}

ISuperObject TInvGroupDBSave::ExAudit(const ISuperObject& pData, const ISuperObject& pDataS) {
  TInvDBSave road;
  return road.ExAudit(pData, pDataS);
}

ISuperObject TInvGroupDBSave::ExUnAudit(const ISuperObject& pData, const ISuperObject& pDataS) {
  TInvDBSave road;
  return road.ExUnAudit(pData, pDataS);
}

// ---- templates --------------------------------------------------------------

ISuperObject TInvGroupDBSave::ExTempSave(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject row = Body(pData, "tp_ID");
  if (!row.IsObject() || !IsHexID(TJons::S(row, "tp_ID"))) return ResultFalse(cMsgBadData);
  SQLiteDB->Ignore(diADTemp, row.Clone());
  return ISuperObject::Object();
}

ISuperObject TInvGroupDBSave::ExTempState(const ISuperObject& pData, const ISuperObject&) {
  const ISuperObject req = Body(pData, "ID");
  const std::string id = TJons::S(req, "ID");
  if (!IsHexID(id)) return ResultFalse(cMsgBadData);
  // The row holds State alone, so the update names no other column.
  ISuperObject row = ISuperObject::Object();
  row.SetI("State", TJons::IV(req, "State"));
  // a template of another company is not this company's to change
  SQLiteDB->UpdateWhere(diADTemp, "tp_ID = ? AND UserCode = ?", {TSqlArg::Id(id), Company()}, row);
  TInvGroupDBRead reader;
  // The list follows the CmID of the request, not the product stored with the template.
  return reader.ReadTempList(TJons::S(req, "CmID"));
}
