/*
 * Holds the header and entry rows of one fund document, keeps their running totals and turns them
 * into a save request. Counts decides what enters the totals and Sends what a save must write; the
 * two differ for removed stored entries. The totals are text stored in the rows, so a change of
 * State, choice or amount needs CalcuSumCol afterwards: SetMoney and RemoveRow call it, DelRow,
 * AddNullRow and SetCellText do not.
 */
#include "funds/uFnLinesC.h"

#include "core/uColsFunds.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"

TFnLinesC::TFnLinesC(int pTypeID, const std::string& zReadRoute, const std::string& zSaveRoute)
    : TFnEditC(pTypeID, zReadRoute),
      qDataRows(ISuperObject::Array()),
      qPaySRFn(pTypeID, ftpNode),
      FReadRoute(zReadRoute),
      FSaveRoute(zSaveRoute) {}

bool TFnLinesC::SetAID(const std::string& zID) {
  if (zID.empty()) {
    Nav().ReadInvList();
    // A new document already being entered is kept; only a stored one is cleared away.
    if (!IsNewSt()) Clear();
    return true;
  }
  return OpenID(FReadRoute, zID, AID(), [this](const ISuperObject& a) { LoadAnswer(a); });
}

TFnEditC::TDocView TFnLinesC::View() const {
  return DocView(IsNewSt(), IsAuditSt(), qPaySRFn.State(), TJons::S(qPaySRFn.Row(), col::fn_Date));
}

bool TFnLinesC::ReReadChanged() {
  const ISuperObject ans = ReadChanged(FReadRoute, AID(), qPaySRFn.State(), IsAuditSt());
  if (!ans) return false;
  LoadAnswer(ans);
  return true;
}

double TFnLinesC::Sum() const {
  double s = 0;
  for (const ISuperObject& r : qDataRows)
    if (Counts(r)) s += TJons::DV(r, col::fne_Money);
  return s;
}

// Unlike Counts, this includes rows that have no choice yet.
int TFnLinesC::Count() const {
  int n = 0;
  for (const ISuperObject& r : qDataRows)
    if (TJons::IV(r, "State", istValid) != istDel) ++n;
  return n;
}

bool TFnLinesC::Counts(const ISuperObject& r) const {
  return TJons::IV(r, "State", istValid) == istValid && Chosen(r);
}

bool TFnLinesC::Sends(const ISuperObject& r) const {
  // A new row with a choice but amount 0 stays behind, while a stored entry goes even with State
  // istDel or amount 0.
  const bool filled = Chosen(r) && TFun::EqualFloat(TJons::DV(r, col::fne_Money), 0) > 0;
  return filled || !TJons::S(r, col::fne_ID).empty();
}

ISuperObject TFnLinesC::AddNullRow(bool cIsToArr) {
  ISuperObject r = ISuperObject::Object();
  // Defaults come first, so the descendant can overwrite them.
  NewRowFnE(r);
  FillNewRow(r);
  if (cIsToArr) qDataRows.Add(r);
  return r;
}

ISuperObject TFnLinesC::Row(int zIdx) const {
  // The sign is tested before the cast, since -1 would become a huge size_t.
  return zIdx >= 0 ? qDataRows.At(static_cast<size_t>(zIdx)) : ISuperObject();
}

void TFnLinesC::DelRow(int zIdx) {
  if (Row(zIdx)) qDataRows.RemoveAt(static_cast<size_t>(zIdx));
}

void TFnLinesC::RemoveRow(int zIdx) {
  ISuperObject r = Row(zIdx);
  if (!r) return;
  if (!TJons::S(r, col::fne_ID).empty()) {
    // Pressing remove twice restores the entry: istValid to istDel, then back.
    r.SetI("State", TJons::IV(r, "State", istValid) == istValid ? istDel : istValid);
  } else {
    DelRow(zIdx);
    if (qDataRows.Length() == 0) AddNullRow(true);
  }
  CalcuSumCol();
}

void TFnLinesC::SetMoney(int zIdx, double zMoney) {
  if (ISuperObject r = Row(zIdx)) r.SetD(col::fne_Money, zMoney);
  CalcuSumCol();
}

void TFnLinesC::SetCellText(int zIdx, const std::string& zField, const std::string& zText) {
  if (ISuperObject r = Row(zIdx)) r.SetS(zField, zText);
}

// Valid chosen rows of 100 and 30 with a removed 50 between them show 100.00, "--" and 130.00.
void TFnLinesC::CalcuSumCol() {
  double run = 0;
  for (const ISuperObject& r : qDataRows) {
    if (Counts(r)) {
      run += TJons::DV(r, col::fne_Money);
      r.SetS(col::fne_Sum, MoneyText(run));
    } else {
      r.SetS(col::fne_Sum, "--");
    }
  }
}

void TFnLinesC::Clear() {
  qPaySRFn.Clear();
  qDataRows = ISuperObject::Array();
}

void TFnLinesC::TakeNav(const ISuperObject& zAnswer) {
  if (zAnswer.Has("InvList")) Nav().UpdateData(zAnswer.O("InvList"));
  // Uses the id in the header, so the header must be loaded before this call.
  Nav().SetCurrInv(AID());
}

bool TFnLinesC::PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) {
  zSend = TFnSend();
  if (!MayRun(qSaveType)) return false;
  // Only the id is sent, so unsaved edits in the grid do not travel with an un-audit.
  if (qSaveType == stpSaveUnAudit) {
    zSend = FnUnAuditSend(FSaveRoute, AID());
    return true;
  }
  ISuperObject entries = SaveEntries();
  if (!entries) return false;
  ISuperObject req = ISuperObject::Object();
  // Copies, so that edits made while a task is sending cannot reach the request.
  req.SetO("Fn", qPaySRFn.Row().Clone());
  req.SetO("FnE", entries.Clone());
  req.SetI("IsAudit", qSaveType == stpSaveAudit ? 1 : 0);
  req.SetS("Fun", "ExSave");
  zSend = FnSaveSend(qSaveType, FSaveRoute, req);
  return true;
}

bool TFnLinesC::TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) {
  return Finish(
      qSaveType, zAnswer,
      [this] {
        Clear();
        AddNullRow(true);
        // Runs after the row is added, so that the new row gets its fne_Sum too.
        CalcuSumCol();
      },
      [this](const ISuperObject& a) { LoadAnswer(a); }, UnAuditMess());
}

bool TFnLinesC::Print(bool zIsView) {
  TFnPrintInput in;
  return BuildPrintInput(zIsView, in) && RunPrint(in);
}
