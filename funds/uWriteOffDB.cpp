#include "funds/uWriteOffDB.h"

#include <cmath>
#include <string>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "funds/uFnDocPost.h"
#include "funds/uPayDBCust.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";
constexpr const char* cMsgBadSide = "参数调用错误";

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.O("Data");
  return d ? d : pData;
}

// The fund part of a write-off's read answer: the settled items of its valid
// entries, one row per entry and item.
ISuperObject ReadSettled(const std::string& zFnID) {
  return SQLiteDB->ExecQry("SELECT HEX(R.fne_FNID) AS fne_FNID, HEX(R.fne_ID) AS fne_ID, HEX(R.ID) AS ID, R.Sel, "
                           "R.Code, R.Type, R.Date, R.Money, R.ExpMoney, R.MoneyN, R.MoneyT, R.fne_SbjCode, "
                           "HEX(R.fc_CustID) AS fc_CustID, R.fc_TypeID, R.RPType, R.State FROM " +
                           TSqlMerge::T(diRPR_V) + " AS R WHERE R.fne_FNID = " + TSqlMerge::X(zFnID) +
                           " ORDER BY R.Date, R.Code");
}

// A kind that moves what it settles to a second partner needs that partner,
// another one than the first; otherwise the refusal names the partner box.
bool SecondPartnerGiven(int zTypeID, const ISuperObject& zFn, std::string& zMess) {
  const ISuperObject items = ISuperObject::Parse(SQLiteDB->GetValue(
      "SELECT re_Items FROM " + TSqlMerge::T(diRecordno) + " WHERE re_ID = " + TSqlMerge::IV(zTypeID)));
  if (!TJons::BV(items, "IsCustT")) return true;
  const std::string to = TJons::S(zFn, col::fn_CustToID);
  if (!to.empty() && UpperCase(to) != UpperCase(TJons::S(zFn, col::fn_CustID))) return true;
  zMess = "请输入有效的" + TJons::S(items, "CustTCpt") + "！";
  return false;
}

// An audit or un-audit of a stored write-off, answered with its read answer.
ISuperObject AuditAnswer(TBaseDBRoute& zRoute, const ISuperObject& pData, bool zIsAd) {
  const std::string id = TBaseDB::GetDataS(pData, col::fn_ID);
  if (id.empty()) return TBaseDB::ResultFalse(cMsgBadData);
  std::string mess;
  if (!TFnDocPost::MayAudit(mess)) return TBaseDB::ResultFalse(mess);
  if (!TFnDocPost::SaveInPeriod(id, "", mess)) return TBaseDB::ResultFalse(mess);
  if (!TFnDocPost::InOneTransaction([&] { TFnDocPost().Audit(id, zIsAd); }, mess))
    return TBaseDB::ResultFalse(mess);
  return TWriteOffDBRead::ReadRow(zRoute, id);
}

}  // namespace

int WoSbjL(int zSide) {
  switch (zSide) {
    case woDP: return 1403;
    case woAP: return 1401;
    case woDR: return 2403;
    case woAR: return 2401;
    default: return 0;
  }
}

int WoSbjR(int zSide) {
  switch (zSide) {
    case woAP: return 1402;
    case woAR: return 2402;
    case woBd: return 1603;
    case woNn: return 2603;
    default: return 0;
  }
}

int WoSbjNoDoc(int zSideL) {
  if (zSideL == woAP) return 1404;
  if (zSideL == woAR) return 2404;
  return WoSbjL(zSideL);
}

// ---- read -------------------------------------------------------------------

ISuperObject TWriteOffDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject qry = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  ISuperObject rows = GetReadDBFn()->ReadPayList(qry);
  for (ISuperObject r : TJons::Arr(rows)) {
    // both sides of a write-off are summed in the list: each is half of it
    r.SetD("SumAmount", TFun::RoundFloatEx(TJons::DV(r, "SumAmount") / 2, 2));
    const std::string to = TJons::S(r, "CustTNM");
    if (!to.empty()) r.SetS("CustNM", TJons::S(r, "CustNM") + " -> " + to);
  }
  return rows;
}

ISuperObject TWriteOffDBRead::ExReadNewRow(const ISuperObject& pData, const ISuperObject&) {
  const std::string cust = GetDataS(pData, "CustID");
  int64_t side = 0;
  if (!TryStrToInt64(GetDataS(pData, "TypeID"), side)) side = -1;
  TReadDB_Fn* r = GetReadDBFn();
  switch (side) {
    case woNode: return ISuperObject::Array();
    case woDP: return r->ReadCustDP(cust);
    case woAP: return r->ReadCustAP(cust);
    case woDR: return r->ReadCustDR(cust);
    case woAR: return r->ReadCustAR(cust);
    default: return ResultFalse(cMsgBadSide);
  }
}

ISuperObject TWriteOffDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return ReadRow(*this, GetDataS(pData, "ID"));
}

ISuperObject TWriteOffDBRead::ReadRow(TBaseDBRoute& zRoute, const std::string& zID) {
  ISuperObject answer = zRoute.GetReadDBFn()->ReadPayRow(zID);
  if (!zID.empty()) answer.SetO("FnC", ReadSettled(zID));
  return answer;
}

// ---- save -------------------------------------------------------------------

ISuperObject TWriteOffDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject req = Body(pData, "Fn");
  if (!req.IsObject() || !req.O("Fn").IsObject()) return ResultFalse(cMsgBadData);
  ISuperObject fn = req.O("Fn").Clone();
  ISuperObject fne = TJons::Arr(req.O("FnE")).Clone();
  const int typeID = static_cast<int>(TJons::IV(fn, col::fn_TypeID));
  const bool audit = TFnDocPost::AuditsOnSave(req);

  std::string mess;
  std::string id = TJons::S(fn, col::fn_ID);
  const TFnDocPost::TStored was = TFnDocPost::Stored(id);
  if (!TFnDocPost::MaySave(was, mess)) return ResultFalse(mess);
  // asking for the audit needs the right, and so does changing an audited
  // write-off in a book that audits by hand (the save takes its audit away)
  const bool touchesAudit = TJons::IV(req, "IsAudit") == 1 || (was.Audited && TFnDocPost::BookAuditsByHand());
  if (touchesAudit && !TFnDocPost::MayAudit(mess)) return ResultFalse(mess);
  if (!TFnDocPost::SaveInPeriod(id, TJons::S(fn, col::fn_Date), mess)) return ResultFalse(mess);
  if (!SecondPartnerGiven(typeID, fn, mess)) return ResultFalse(mess);

  const bool ok = TFnDocPost::InOneTransaction(
      [&] {
        TFnDocPost post;
        // An audited write-off comes out of the books before it changes; the
        // audit below posts it as it is now.
        if (was.Audited) post.Audit(id, false);
        if (id.empty()) {
          ChkRowID(fn, col::fn_ID);
          id = TJons::S(fn, col::fn_ID);
        }
        // the item a write-off moves to a second partner is keyed by the write-off
        fn.SetS(col::fn_SRID, id);
        fn.SetI(col::fn_Auditing, 0);
        fn.SetI("State", istValid);
        for (ISuperObject e : fne)
          if (e.IsObject()) e.SetI(col::fne_Auditing, 0);
        TSaveDBFn* w = GetSaveDBFn();
        w->SaveFn(fn);
        // the request holds every entry of the write-off: a stored one it no
        // longer holds is gone
        w->ClearFnE(id);
        w->SaveFnE(fne, id, typeID);
        GetSaveDBFc()->FneToFc(id);
        if (audit) post.Audit(id, true);
      },
      mess);
  if (!ok) return ResultFalse(mess);
  return TWriteOffDBRead::ReadRow(*this, id);
}

ISuperObject TWriteOffDBSave::ExAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(*this, pData, true);
}

ISuperObject TWriteOffDBSave::ExUnAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(*this, pData, false);
}

void RegisterWriteOffRoutes() {
  TRouteRegistry& reg = RouteRegistry();
  reg.Class<TWriteOffDBRead>("TWriteOffDBRead")
      .Op("ExReadList", &TWriteOffDBRead::ExReadList)
      .Op("ExReadNewRow", &TWriteOffDBRead::ExReadNewRow)
      .Op("ExReadRow", &TWriteOffDBRead::ExReadRow);
  reg.Class<TWriteOffDBSave>("TWriteOffDBSave")
      .Op("ExSave", &TWriteOffDBSave::ExSave)
      .Op("ExAudit", &TWriteOffDBSave::ExAudit)
      .Op("ExUnAudit", &TWriteOffDBSave::ExUnAudit);
}
