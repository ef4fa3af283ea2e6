/*
 * Decides what a fund editor may show and do with its document, and carries a save or un-audit
 * from request to answer. Submit lets the descendant's PrepareSubmit build a TFnSend, sends it,
 * and hands the answer to TakeSubmit, which can leave the rest to Finish. Outcomes are left in
 * FMess and FRefused, which the next action overwrites, so the form must read them right after the
 * call. The document itself lives in the descendant, so its id, flags, State and date come in as
 * parameters.
 */
#include "funds/uFnEditC.h"

#include "core/uColsFunds.h"
#include "core/uDataPostEx.h"
#include "core/uHook.h"
#include "shell/uUserMain.h"

namespace {

// Kept outside the class, so one installed print entry serves every TFnEditC.
THook<void(const TFnPrintInput&)> gPrint;

}  // namespace

void TFnEditC::SetPrintHook(TPrintFn fn) { gPrint.Set(std::move(fn)); }

TFnEditC::TFnEditC(int pTypeID, const std::string& zReadRoute)
    : TBaseC(pTypeID), FNav(zReadRoute, "ExNowInvList", pTypeID) {
  SetInvList(&FNav);
}

// FNav is destroyed before the TBaseC part, so the pointer given to the base is withdrawn first.
TFnEditC::~TFnEditC() { SetInvList(nullptr); }

bool TFnEditC::BookAudits() { return TFnDocPost::BookAuditsByHand(); }

// The first matching branch decides: a voided document that is also audited comes out frozen, and
// the closed month is asked only when no earlier branch applied.
TFnEditC::TDocView TFnEditC::DocView(bool zIsNew, bool zIsAudit, int zState, const std::string& zDate) const {
  TDocView v;
  if (zIsNew) {
    v.Caption = Name() + " — 新 增";
  } else if (zState == istLock || zState == istDel) {
    v.ReadOnly = v.Frozen = true;
    v.Caption = Name() + (zState == istLock ? " — 作 废" : " — 删 除");
  } else if (zIsAudit && BookAudits()) {
    v.ReadOnly = true;
    v.Caption = Name() + " — 只 读";
  } else if (TFnDocPost::InClosedMonth(zDate)) {
    v.ReadOnly = v.Frozen = true;
    v.Caption = Name() + " — 只 读（" + cMsgMonthClosed + "）";
  } else {
    v.Caption = Name() + " — 编 辑";
  }
  return v;
}

TDocState TFnEditC::CmdState(TSeal zSeal, const std::string& zDate) {
  TDocState st;
  st.Seal = zSeal;
  st.MonthClosed = zSeal != tslNode && !zDate.empty() && TFnDocPost::InClosedMonth(zDate);
  st.BookAudits = BookAudits();
  // The text is dropped because only the yes or no is needed here; FnMayRun fetches it again when
  // an action is refused.
  std::string why;
  st.MayAudit = TFnDocPost::MayAudit(why);
  return st;
}

std::string TFnEditC::PrintTitle(bool zIsAudit) const {
  return Name() + (BookAudits() && !zIsAudit ? cMsgFnNotAudited : "");
}

bool TFnEditC::DateInPeriod(TDateTime zDate, std::string& zMess) {
  zMess.clear();
  return !UserMain || UserMain->DateBetween(zDate, zMess);
}

ISuperObject TFnEditC::ColData(const std::vector<TCol>& zCols) {
  ISuperObject out = ISuperObject::Array();
  for (const TCol& c : zCols) out.Add(c.ColData());
  return out;
}

bool FnAnswerOk(const ISuperObject& zAnswer, const char* zDefMess, std::string& zMess) {
  zMess.clear();
  // A null or scalar answer counts as a failure. An object without "Result", such as a plain read
  // answer, is taken.
  if (!zAnswer.IsObject() && !zAnswer.IsArray()) {
    zMess = zDefMess;
    return false;
  }
  if (zAnswer.IsObject() && zAnswer.Has("Result") && !zAnswer.B("Result")) {
    zMess = TJons::S(zAnswer, "ResultMess");
    if (zMess.empty()) zMess = zDefMess;
    return false;
  }
  return true;
}

bool FnMayRun(TSaveType zType, std::string& zMess) {
  zMess.clear();
  std::string why;
  // Only the audit right is filled in, so this does not judge the document's own seal or month.
  TDocState st;
  st.MayAudit = TFnDocPost::MayAudit(why);
  if (DocMayRun(zType, st)) return true;
  zMess = why;
  return false;
}

TFnSend FnSaveSend(TSaveType zType, const std::string& zRoute, const ISuperObject& zReq) {
  TFnSend s;
  s.Type = zType;
  s.Route = zRoute;
  s.Fun = "ExSave";
  s.Request = zReq;
  return s;
}

TFnSend FnUnAuditSend(const std::string& zRoute, const std::string& zID) {
  TFnSend s;
  s.Type = stpSaveUnAudit;
  s.Route = zRoute;
  s.Fun = "ExUnAudit";
  s.Request = ISuperObject::Object();
  s.Request.SetS(col::fn_ID, zID);
  return s;
}

ISuperObject FnSendNow(const TFnSend& zSend) { return SaveOrRefusal(zSend.Route, zSend.Fun, zSend.Request); }

bool TFnEditC::Submit(TSaveType qSaveType) {
  TFnSend send;
  if (!PrepareSubmit(qSaveType, send)) return false;
  return TakeSubmit(qSaveType, FnSendNow(send));
}

bool TFnEditC::MayRun(TSaveType zType) { return FnMayRun(zType, FMess); }

bool TFnEditC::AnswerOk(const ISuperObject& zAnswer, const char* zDefMess) {
  return FnAnswerOk(zAnswer, zDefMess, FMess);
}

ISuperObject TFnEditC::ReadRow(const std::string& zRoute, const std::string& zID) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zID);
  ISuperObject ans = DataPostEx.Exe(zRoute, "ExReadRow", req);
  if (!AnswerOk(ans, cMsgFnGone)) return {};
  // a document that is not there answers an empty header
  if (TJons::S(ans.O("Fn"), col::fn_ID) != zID) {
    Refuse(cMsgFnGone);
    return {};
  }
  return ans;
}

ISuperObject TFnEditC::ReadChanged(const std::string& zRoute, const std::string& zID, int zState, bool zIsAudit) {
  if (zID.empty()) return {};
  // ReadRow changes FMess even when it succeeds, so both members are put back on either outcome.
  const std::string mess = FMess;  // a failed read here tells the user nothing
  const TFnInput refused = FRefused;
  ISuperObject ans = ReadRow(zRoute, zID);
  FMess = mess;
  FRefused = refused;
  if (!ans) return {};
  const ISuperObject fn = ans.O("Fn");
  // Only State and the audit flag are compared; a changed amount goes unnoticed. Shown as valid
  // and unaudited but stored with fn_Auditing 1, the document is answered for reloading.
  const bool same = TJons::IV(fn, "State", istValid) == zState && (TJons::IV(fn, col::fn_Auditing) == 1) == zIsAudit;
  return same ? ISuperObject() : ans;
}

bool TFnEditC::OpenID(const std::string& zRoute, const std::string& zID, const std::string& zCurrent,
                      const std::function<void(const ISuperObject&)>& zLoad) {
  // The document already shown is not read again, so unsaved input stays.
  if (zID == zCurrent) return true;
  ISuperObject ans = ReadRow(zRoute, zID);
  if (!ans) return false;
  zLoad(ans);
  return true;
}

bool TFnEditC::Finish(TSaveType zType, const ISuperObject& zAnswer, const std::function<void()>& zClear,
                      const std::function<void(const ISuperObject&)>& zLoad, const char* zUnAuditMess) {
  std::string why;
  // Refuse sets the text and resets the marked input together, which AnswerOk would not do.
  if (!FnAnswerOk(zAnswer, cMsgFnSaveFail, why)) return Refuse(why);
  if (zType == stpSaveNew) {
    zClear();
    return Done(cMsgFnSavedNext);
  }
  // The callbacks run before Done, so the tip stands even if loading changed FMess.
  zLoad(zAnswer);
  return Done(zType == stpSaveUnAudit ? zUnAuditMess : cMsgFnSaved);
}

bool TFnEditC::PrintBase(bool zIsNew, bool zIsAudit, bool zIsView, TFnPrintInput& zInput) {
  if (zIsNew) return Refuse(cMsgFnSaveToPrint);
  // Starts from an empty input, so columns, rows and footer must be filled in after this call.
  zInput = TFnPrintInput();
  zInput.TypeID = TypeID();
  zInput.Title = PrintTitle(zIsAudit);
  zInput.IsView = zIsView;
  return true;
}

bool TFnEditC::RunPrint(const TFnPrintInput& zInput) {
  gPrint.Run(zInput);
  return true;
}
