#include "funds/uPayOtherDB.h"

#include <stdexcept>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uRequestKeys.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "funds/uReadDB_Fn.h"
#include "funds/uSaveDB_Fn.h"

namespace {

constexpr const char* cMsgBadData = "提交数据有误！";

// The request member that holds the data: the request itself, or its "Data".
ISuperObject Body(const ISuperObject& pData, const char* zProbe) {
  if (pData.IsObject() && pData.Has(zProbe)) return pData;
  ISuperObject d = pData.O("Data");
  return d ? d : pData;
}

using TStoredFn = TFnDocPost::TStored;

[[noreturn]] void Refuse(const std::string& zMess) { throw std::runtime_error(zMess); }

// The change of State of one stored document inside the caller's
// transaction; raises the refusal, so that a batch is all or nothing.
void ChangeState(const std::string& zFnID, int zState) {
  if (zState < istDel || zState > istHang) Refuse(cMsgBadData);
  const TStoredFn f = TFnDocPost::Stored(zFnID);
  if (!f.Exists) Refuse(cMsgFnNotFound);
  if (f.State == zState) return;
  const bool byHand = TFnDocPost::BookAuditsByHand();
  if ((zState == istDel || zState == istLock) && byHand && f.Audited) Refuse(cMsgFnAuditedPull);
  // Its entries were deleted with it, together with those removed before:
  // which of them to bring back cannot be told, and a header restored without
  // them would drop out of every list.
  if (f.State == istDel) Refuse(f.Code + cMsgFnDeleted);
  std::string mess;
  if (!TFnDocPost::DateInPeriod(f.Date, mess)) Refuse(f.Code + "：" + mess);
  TFnDocPost post;
  post.SetState(zFnID, zState);
  // where every document is posted, or this one was, it is posted while it
  // is valid and taken out of the books otherwise
  if (!byHand || f.Audited) post.Audit(zFnID, zState == istValid);
}

}  // namespace

// ---- reads ------------------------------------------------------------------

ISuperObject TPayOtherDBRead::ExNowInvList(const ISuperObject& pData, const ISuperObject&) {
  int64_t type = 0;
  TryStrToInt64(GetDataS(pData, "TypeID"), type);
  return GetReadDBFn()->NowInvList(static_cast<int>(type));
}

ISuperObject TPayOtherDBRead::ExReadList(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject qry = pData.O("Data").IsObject() && pData.O("Data").Count() > 0 ? pData.O("Data") : pData;
  return GetReadDBFn()->ReadPayList(qry);
}

ISuperObject TPayOtherDBRead::ExReadRow(const ISuperObject& pData, const ISuperObject&) {
  return GetReadDBFn()->ReadPayRow(GetDataS(pData, "ID"));
}

// ---- save, audit --------------------------------------------------------------

ISuperObject TFnDocDBSave::ExSave(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject req = Body(pData, "Fn");
  if (!req.IsObject() || !req.O("Fn").IsObject()) return ResultFalse(cMsgBadData);
  ISuperObject fn = req.O("Fn").Clone();
  ISuperObject fne = TJons::Arr(req.O("FnE")).Clone();
  const std::string stored = TJons::S(fn, col::fn_ID);
  const TStoredFn was = TFnDocPost::Stored(stored);
  std::string mess;
  if (!TFnDocPost::MaySave(was, mess)) return ResultFalse(mess);
  const bool audit = TFnDocPost::AuditsOnSave(req);
  // saving with the audit, or leaving an audited document un-audited, is an
  // audit step of its own
  const bool unAudits = was.Audited && !audit;
  if ((TJons::IV(req, reqkey::IsAudit) == 1 || unAudits) && !TFnDocPost::MayAudit(mess)) return ResultFalse(mess);
  if (!TFnDocPost::SaveInPeriod(was.Exists ? stored : "", TJons::S(fn, col::fn_Date), mess)) return ResultFalse(mess);

  // the flags are the audit's to set: the document is written un-audited
  fn.SetI(col::fn_Auditing, 0);
  fn.SetI("State", istValid);
  for (ISuperObject e : fne) {
    if (!e.IsObject()) continue;
    e.SetI(col::fne_Auditing, 0);
    e.SetS(col::fne_Date, TJons::S(fn, col::fn_Date));
  }
  std::string id;
  const bool done = TFnDocPost::InOneTransaction(
      [&] {
        TFnDocPost post;
        // an audited document comes out of the books before it changes, and
        // goes back in as it is now
        if (was.Audited) post.Audit(stored, false);
        TSaveDBFn* w = GetSaveDBFn();
        id = w->SaveFn(fn);
        w->SaveFnE(fne, id, static_cast<int>(TJons::IV(fn, col::fn_TypeID)));
        if (audit) post.Audit(id, true);
      },
      mess);
  if (!done) return ResultFalse(cMsgFnSaveFail);
  return GetReadDBFn()->ReadPayRow(id);
}

ISuperObject TFnDocDBSave::AuditAnswer(const ISuperObject& pData, bool zIsAd) {
  const std::string id = GetDataS(pData, col::fn_ID);
  if (id.empty()) return ResultFalse(cMsgBadData);
  std::string mess;
  if (!TFnDocPost::MayAudit(mess)) return ResultFalse(mess);
  const TStoredFn was = TFnDocPost::Stored(id);
  if (!was.Exists) return ResultFalse(cMsgFnSaveFail);
  if (!TFnDocPost::DateInPeriod(was.Date, mess)) return ResultFalse(mess);
  if (!TFnDocPost::InOneTransaction([&] { TFnDocPost().Audit(id, zIsAd); }, mess))
    return ResultFalse(cMsgFnSaveFail);
  return GetReadDBFn()->ReadPayRow(id);
}

ISuperObject TFnDocDBSave::ExAudit(const ISuperObject& pData, const ISuperObject&) { return AuditAnswer(pData, true); }

ISuperObject TFnDocDBSave::ExUnAudit(const ISuperObject& pData, const ISuperObject&) {
  return AuditAnswer(pData, false);
}

// ---- the list's commands ------------------------------------------------------

ISuperObject TPayOtherDBSave::BatAudit(const ISuperObject& pData, bool zIsAd) {
  std::string mess;
  if (!TFnDocPost::MayAudit(mess)) return ResultFalse(mess);
  ISuperObject rows = pData.IsArray() ? pData : pData.A("Data");
  // the documents this batch changes: those not yet where it takes them
  std::vector<std::string> ids;
  std::string refused;
  for (const ISuperObject& r : TJons::Arr(rows)) {
    const std::string id = TJons::S(r, "ID");
    if (id.empty()) continue;
    const TStoredFn f = TFnDocPost::Stored(id);
    if (!f.Exists) return ResultFalse(cMsgFnBatFail);
    if (f.Audited == zIsAd) continue;
    if (!TFnDocPost::DateInPeriod(f.Date, mess)) refused += (refused.empty() ? "" : "\r\n") + f.Code + "：" + mess;
    ids.push_back(id);
  }
  if (!refused.empty()) return ResultFalse(refused);
  if (!TFnDocPost::InOneTransaction(
          [&] {
            TFnDocPost post;
            for (const std::string& id : ids) post.Audit(id, zIsAd);
          },
          mess))
    return ResultFalse(cMsgFnBatFail);
  return ISuperObject::Object();
}

ISuperObject TPayOtherDBSave::ExBatAudit(const ISuperObject& pData, const ISuperObject&) {
  return BatAudit(pData, true);
}

ISuperObject TPayOtherDBSave::ExBatAuditUn(const ISuperObject& pData, const ISuperObject&) {
  return BatAudit(pData, false);
}

ISuperObject TPayOtherDBSave::ExState(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject body = Body(pData, col::fn_ID);
  const std::string id = TJons::S(body, col::fn_ID);
  if (id.empty() || !body.Has("State")) return ResultFalse(cMsgBadData);
  std::string mess;
  if (!TFnDocPost::InOneTransaction([&] { ChangeState(id, static_cast<int>(TJons::IV(body, "State", -1))); }, mess))
    return ResultFalse(mess);
  return GetReadDBFn()->ReadPayRow(id);
}

ISuperObject TPayOtherDBSave::ExBatState(const ISuperObject& pData, const ISuperObject&) {
  ISuperObject body = Body(pData, "IDList");
  const int state = static_cast<int>(TJons::IV(body, "State", -1));
  std::string mess;
  if (!TFnDocPost::InOneTransaction(
          [&] {
            for (const std::string& id : GetIDList(body)) ChangeState(id, state);
          },
          mess))
    return ResultFalse(mess);
  return ResultTrue("");
}

// ---- sign and remark ------------------------------------------------------------

namespace {
const TBaseDBRoute::THeaderMember cSign{diFn, col::fn_ID, nullptr, col::fn_Sign};
const TBaseDBRoute::THeaderMember cNode{diFn, col::fn_ID, nullptr, col::fn_Node, true};
}  // namespace

TBaseDBRoute::TSignAndNode TPayOtherDBSave::SignAndNode() const { return {&cSign, &cNode}; }
