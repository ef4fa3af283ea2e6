/*
 * Turns the page's header, lines and fund objects into one request tree and loads the answer back
 * into them. An action runs in three steps that share a TInvSubmit: the first asks, checks and
 * builds, the second only touches that struct, and the third writes the answer into the objects
 * and then sets what they show. The objects are looked up through pointers to pointers on each
 * call, so a part that is absent at that moment is either skipped or ends the action.
 */
#include "stock/uInvRW.h"

#include <mutex>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "masterdata/uCustP.h"
#include "stock/uOrderToInv.h"
#include "ui/uBaseC.h"

namespace {

THook<bool(const std::string& zText)> gAsk;

bool Ask(const std::string& zText) { return gAsk.CallOr(true, zText); }

ISuperObject IdJson(const char* zKey, const std::string& zID) {
  ISuperObject o = ISuperObject::Object();
  o.SetS(zKey, zID);
  return o;
}

}  // namespace

void TInvRW::SetAskHook(TAskFn fn) { gAsk.Set(std::move(fn)); }

// The leading :: picks the file's own helper; a plain Ask here would find this member again and
// call itself without end.
bool TInvRW::Ask(const std::string& zText) { return ::Ask(zText); }

TInvRW::TInvRW(PInvSR cSrObj, PInvSrE cSrEObj, PInvPay cSrfObj, bool cIsPayBox)
    : qSrObj(cSrObj), qSrEObj(cSrEObj), qSrfObj(cSrfObj), qIsPayBox(cIsPayBox) {}

bool TInvRW::Submit(TSaveType qSaveType) {
  TInvSubmit sub;
  if (!PrepareSubmit(qSaveType, sub)) return false;
  SendSubmit(sub);
  return TakeSubmit(sub);
}

bool TInvRW::PrepareSubmit(TSaveType qSaveType, TInvSubmit& zSubmit) {
  // A struct used before must not carry an earlier request or answer into this action.
  zSubmit = TInvSubmit();
  zSubmit.Type = qSaveType;
  switch (qSaveType) {
    case stpSaveUnAudit: return PrepareOne("ExUnAudit", "确定要弃审本单据吗？", zSubmit);
    case stpClose: return PrepareOne("ExClose", "确定要关闭本订单吗？", zSubmit);
    case stpUnClose: return PrepareOne("ExUnClose", "确定要恢复本单据吗？", zSubmit);
    // Save types other than these three are document saves. Only stpSaveAudit asks for the audit
    // as well, so stpSaveNew saves without it.
    default: break;
  }
  std::string mess;
  ISuperObject req = BuildRequest(qSaveType == stpSaveAudit, mess);
  if (req.IsNil()) {
    TJons::ShowTip(mess);
    return false;
  }
  zSubmit.Fun = "ExSave";
  // the lines' rows stay the page's: the send works on a copy
  zSubmit.Request = req.Clone();
  return true;
}

void TInvRW::SendSubmit(TInvSubmit& zSubmit) {
  zSubmit.Answer = SaveOrRefusal("InvDBSave", zSubmit.Fun, zSubmit.Request);
}

bool TInvRW::TakeSubmit(const TInvSubmit& zSubmit) {
  // A save answers with the stored document, which is loaded here. The other operations are only
  // tested for success, and the objects then change through AfterAction alone.
  const bool ok = zSubmit.Fun == "ExSave" ? ReadDataBase(zSubmit.Answer) : TJons::IsValid(zSubmit.Answer);
  if (ok) AfterAction(zSubmit.Type);
  return ok;
}

ISuperObject TInvRW::BuildRequest(bool aIsAdu, std::string& zMess) {
  zMess.clear();
  TInvSR* sr = SR();
  TInvSrE* sre = SrE();
  if (!sr || !sre) {
    zMess = cMsgNoLines;
    return ISuperObject();
  }
  // The lines are completed from the header first, then the header takes its brief and total from
  // the lines. GetSaveData copies the header, so a value set after that call would not reach the
  // request.
  sre->DepotToCmmt(sr->DepotID(), sr->DepotToID());
  sre->UpCmPrice();
  sr->SetCmBrief(sre->GetCmBrief());
  sr->SetSumMoney(sre->Sum());

  ISuperObject req = ISuperObject::Object();
  ISuperObject head = sr->GetSaveData();
  // Read from the copy, because GetSaveData runs ChkRowID on its clone and not on the page's
  // header. The lines and the fund part get this same id.
  const std::string srID = TJons::S(head, col::sr_ID);
  ISuperObject lines = sre->GetSaveData(srID);
  req.SetO(reqkey::SR, head);
  req.SetO(reqkey::SRE, lines);
  TInvPay* pay = Pay();
  if (qIsPayBox && pay) {
    // These header values are handed over at each build, so a header edited after the payment box
    // was filled still agrees with it.
    pay->SetGuyID(sr->GuyID());
    pay->SetCustID(sr->CustID());
    pay->SetFDate(sr->SrDate());
    pay->SetProID(sr->ProID());
    pay->SetSrID(srID);
    ISuperObject fn = pay->GetSaveFnData();
    req.SetO(reqkey::SRF, fn);
    // Needs the id of the fund header built just above, so GetSaveFnData has to run first.
    req.SetO(reqkey::SRFE, pay->GetSaveFnEData(TJons::S(fn, col::fn_ID)));
  } else {
    req.SetO(reqkey::SRF, ISuperObject::Object());
    req.SetO(reqkey::SRFE, ISuperObject::Array());
  }
  req.SetI(reqkey::IsAudit, aIsAdu ? 1 : 0);

  // the request check
  if (TJons::IsNull(lines, true)) {
    zMess = cMsgNoLines;
    return ISuperObject();
  }
  const bool tracks = sr->FRe() && sr->FRe()->IsIMEI();
  bool anyValid = false;
  int lineNo = 0;
  std::string unitMess;
  for (const ISuperObject& r : lines) {
    // Counted before the validity check, so the number is the row's position in the list: with row
    // 1 valid, row 2 skipped and row 3 in a bad unit, the message names row 3.
    ++lineNo;
    if (!CheckSrERow(r, tracks, true, true)) continue;
    anyValid = true;
    // a quantity in a unit the commodity's group cannot convert would post
    // no stock at all
    if (TFun::EqualFloat(TJons::DV(r, col::sre_BNum), 0) <= 0)
      unitMess += "第" + std::to_string(lineNo) + "行单位「" + TJons::S(r, col::sre_Unit) + "」无法换算，请重新选择单位！\n\r";
  }
  if (!anyValid) {
    zMess = cMsgNoValidLine;
    return ISuperObject();
  }
  // One such line refuses the whole document, but only after the loop, so that a single tip lists
  // them all.
  if (!unitMess.empty()) {
    zMess = unitMess;
    return ISuperObject();
  }
  return req;
}

bool TInvRW::SaveData(bool aIsAdu) {
  TInvSubmit sub;
  if (!PrepareSubmit(aIsAdu ? stpSaveAudit : stpSave, sub)) return false;
  SendSubmit(sub);
  return ReadDataBase(sub.Answer);
}

bool TInvRW::PrepareOne(const char* zFun, const char* zAsk, TInvSubmit& zSubmit) {
  TInvSR* sr = SR();
  if (!sr) return false;
  // A null zAsk skips the question, which is how Audit runs without one.
  if (zAsk && !Ask(zAsk)) return false;
  if (sr->AID().empty()) {
    TJons::ShowTip("单据尚未保存！");
    return false;
  }
  zSubmit.Fun = zFun;
  zSubmit.Request = IdJson(col::sr_ID, sr->AID());
  return true;
}

bool TInvRW::SendOne(const char* zFun, const char* zAsk) {
  TInvSubmit sub;
  if (!PrepareOne(zFun, zAsk, sub)) return false;
  SendSubmit(sub);
  return TJons::IsValid(sub.Answer);
}

bool TInvRW::AuditUn() { return SendOne("ExUnAudit", "确定要弃审本单据吗？"); }
bool TInvRW::ClosePur() { return SendOne("ExClose", "确定要关闭本订单吗？"); }
bool TInvRW::CloseUnPur() { return SendOne("ExUnClose", "确定要恢复本单据吗？"); }

bool TInvRW::Audit() {
  if (!SendOne("ExAudit", nullptr)) return false;
  AfterAction(stpSaveAudit);
  return true;
}

bool TInvRW::ReadFromDataBase() {
  TInvSR* sr = SR();
  if (!sr) return false;
  return ReadDataBase(DataPostEx.Exe("InvDBRead", "ExReadRow", IdJson("ID", sr->AID())));
}

bool TInvRW::ReadDataBase(const std::string& pData) {
  ISuperObject o = ISuperObject::Parse(pData);
  if (!o.IsObject()) return false;
  return ReadDataBase(o);
}

bool TInvRW::ReadDataBase(const ISuperObject& pData) {
  // Tested before anything is written: the parts below load one after another, and a refusal must
  // not leave the page with a mix of two documents.
  if (!TJons::IsValid(pData)) return false;
  if (TInvSR* sr = SR()) sr->SetSRData(pData.O(reqkey::SR));
  if (TInvSrE* sre = SrE()) sre->SetSreData(pData.O(reqkey::SRE));
  if (TInvPay* pay = Pay()) {
    // the fund part always starts from a fresh header: a document without a
    // stored fund part (or a prepared one) must not keep the fund header id
    // of the document shown before, or its save would write over that one
    pay->Clear();
    pay->SetFnData(pData.O(reqkey::SRF));
    pay->SetSrfData(pData.O(reqkey::SRFE));
  }
  return true;
}

// Uses none of the three objects, so TInvRoute can call it on a TInvRW built from null pointers.
// OrderToInv works on the tree just read, and that same tree is returned.
ISuperObject TInvRW::ReadPurData(const std::string& pPurID) {
  ISuperObject ans = DataPostEx.Exe("InvDBRead", "ExReadSwt", IdJson("ID", pPurID));
  if (!TJons::IsValid(ans, true)) return ISuperObject();
  if (!OrderToInv(ans)) return ISuperObject();
  return ans;
}

void TInvRW::Clear() {
  if (TInvSR* sr = SR()) sr->Clear();
  if (TInvSrE* sre = SrE()) {
    sre->Clear();
    sre->AddNullCmmRow(true);
  }
  if (TInvPay* pay = Pay()) pay->Clear();
}

void TInvRW::AfterAction(TSaveType zType) {
  TInvSR* sr = SR();
  TInvSrE* sre = SrE();
  switch (zType) {
    case stpSaveNew:
      // TakeSubmit has already loaded the saved document by now; clearing afterwards is what
      // leaves a blank page for the next one.
      Clear();
      break;
    case stpClose:
      if (sr) sr->SetState(istClose);
      break;
    case stpUnClose:
      if (sr) sr->SetState(istValid);
      break;
    default: {
      // Header and lines get the same flag, true for stpSaveAudit alone; a plain save and an
      // un-audit both come here with false.
      const bool audited = zType == stpSaveAudit;
      if (sr) sr->SetAudt(audited);
      if (sre) {
        sre->SetAudt(audited);
        // a line to type into, only where the document can still be edited
        if (!audited && !sre->IsLastRowEmpty()) sre->AddNullCmmRow(true);
      }
      break;
    }
  }
  TJons::ShowTip(cMsgSaved);
}
