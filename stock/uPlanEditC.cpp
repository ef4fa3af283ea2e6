/*
 * Keeps a plan in three parts that travel together: the plan row, the header of its parts document
 * and that document's lines. Reading goes through LoadAnswer, which resets all three before
 * filling them, and then looks up the product from the loaded row. Saving goes the other way:
 * CheckInput names the first wrong input, SaveRequest copies the shared values from the plan row
 * into header and lines and packs the three. Building a request and taking in its answer are
 * separate steps, so a page can send the request itself between them.
 */
#include "stock/uPlanEditC.h"

#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "masterdata/uCustP.h"
#include "stock/uInvRW.h"
#include "stock/uPlanDB.h"

TPlanEditC::TPlanEditC(int) : TBaseC(cPlanTypeID) {
  // The header must exist before the lines, which are given the address of its pointer; Clear then
  // uses both.
  qSrObj = new TInvSR(this, cPlanTypeID);
  qSreObj = new TInvSrE(&qSrObj);
  Clear();
}

TPlanEditC::~TPlanEditC() {
  delete qSreObj;
  delete qSrObj;
}

// The depot is held in the plan row and in the header, and both are written here so that they stay
// equal.
void TPlanEditC::SetPlanDepotID(const std::string& v) {
  qPlanData.SetS("pl_DepotID", v);
  qSrObj->SetDepotID(v);
}

void TPlanEditC::SetPlanDepotToID(const std::string& v) {
  qPlanData.SetS("pl_DepotToID", v);
  qSrObj->SetDepotToID(v);
}

TDocState TPlanEditC::DocState() const {
  TDocState st;
  // The first match wins: a state other than 1 or 4 locks the page even for a saved plan, then a
  // plan without an id counts as new, then State 1 as submitted.
  st.Seal = !IsEnabled() ? tslLock : !IsEditSt() ? tslNode : IsSubmit() ? tslAudit : tslEdit;
  st.BookAudits = true;
  return st;
}

TSeal TPlanEditC::State() const {
  const TSeal seal = StateToSeal(static_cast<TInvState>(PlanState()), PlanID(), PlanState() == 1);
  return seal == tslEdit ? tslSubmit : seal;
}

bool TPlanEditC::PickProduct(const std::string& zCmID) {
  ISuperObject line = ISuperObject::Object();
  const bool ok = !zCmID.empty() && SetCmmdtToSrE(zCmID, PlanDepotID(), "", line, 1, true, false);
  // The product is replaced on failure too, so an unknown id leaves an empty object and not the
  // product picked before.
  qProduct = ok ? line : ISuperObject::Object();
  return ok;
}

void TPlanEditC::Clear() {
  qSrObj->Clear();
  qSreObj->Clear();
  qPlanData = ISuperObject::Object();
  NewRowPlan(qPlanData);
  // The header was just emptied, so it takes the depots the new plan row starts with.
  qSrObj->SetDepotID(PlanDepotID());
  qSrObj->SetDepotToID(PlanDepotToID());
  qProduct = ISuperObject::Object();
  qSreObj->AddNullCmmRow(true);
}

bool TPlanEditC::ReadData(const ISuperObject& pParm) {
  const std::string id = TJons::S(pParm, "CrrnID");
  if (id.empty()) {
    // a new plan: nothing of the plan shown before may be saved over
    Clear();
    return true;
  }
  SetPlanID(id);
  return ReadData();
}

bool TPlanEditC::ReadData() {
  ISuperObject q = ISuperObject::Object();
  q.SetS("ID", PlanID());
  const ISuperObject ans = DataPostEx.Exe("PlanDBRead", "ExReadRow", q);
  if (!TJons::IsValid(ans)) return false;
  return LoadAnswer(ans);
}

bool TPlanEditC::LoadAnswer(const ISuperObject& zAns) {
  // Tested before anything is cleared: an answer without a plan leaves the page's data as it was.
  if (!zAns.IsObject() || !zAns.O("Plan").IsObject()) return false;
  Clear();
  // Clear has just added an empty line, which must go before the stored lines come in.
  qSreObj->Clear();
  qSrObj->SetSRData(zAns.O(reqkey::SR));
  qSreObj->SetSreData(TJons::Arr(zAns.O(reqkey::SRE)));
  TJons::MergeJson(qPlanData, zAns.O("Plan"));
  // Needs the product and depot ids of the merged row, so it cannot come earlier.
  PickProduct(PlanCmdID());
  if (qSreObj->CountAll() == 0) qSreObj->AddNullCmmRow(true);
  return true;
}

TPlanEditC::TCheck TPlanEditC::CheckInput() const {
  if (PlanCmdID().empty()) return {1, ""};
  if (Trim(PlanName()).empty()) return {2, ""};
  // Zero, a negative quantity and one within the comparison's tolerance of zero are all refused.
  if (TFun::EqualFloat(PlanCmNum(), 0) <= 0) return {3, ""};
  // a line without a depot is no line to the save: the parts would be lost
  if (PlanDepotID().empty()) return {6, ""};
  if (PlanDepotToID().empty()) return {7, ""};
  if (qSreObj->Count() == 0) return {4, cMsgPlanNoParts};
  // Lines in State 0 are passed over, so a product line already removed does not block the save.
  for (const ISuperObject& e : qSreObj->AList())
    if (TJons::IV(e, "State") != 0 && TJons::S(e, col::sre_CmID) == PlanCmdID())
      return {5, "成品 " + PlanCmNM() + " 不能再零件表中存在！"};
  return {};
}

ISuperObject TPlanEditC::SaveRequest(TSaveType zSaveType) {
  qSrObj->SetDepotID(PlanDepotID());
  qSrObj->SetDepotToID(PlanDepotToID());
  qSrObj->SetGuyID(PlanGuyID());
  qSrObj->SRData().SetS(col::sr_Date, PlanDate());
  qSreObj->DepotToCmmt(PlanDepotID(), PlanDepotToID());
  // Prices are brought up to date before the sum is taken from the lines further down.
  qSreObj->UpCmPrice();
  // The lines carry 862 for an assembly plan and 864 otherwise, while the header is sent as 860.
  qSreObj->SetTypeID(IsADType() ? 862 : 864);
  qSrObj->SetCmBrief(qSreObj->GetCmBrief());
  qSrObj->SetSumMoney(qSreObj->Sum());
  ISuperObject sr = qSrObj->GetSaveData();
  sr.SetI(col::sr_TypeID, cPlanTypeID);
  ISuperObject plan = qPlanData.Clone();
  // the plan is submitted by the audit save and is a draft otherwise; the
  // page keeps its state until the answer comes
  plan.SetI("State", zSaveType == stpSaveAudit ? 1 : 4);
  ISuperObject req = ISuperObject::Object();
  req.SetO(reqkey::SR, sr);
  // The lines are packed after the header because they are given its id.
  req.SetO(reqkey::SRE, qSreObj->GetSaveData(TJons::S(sr, col::sr_ID)));
  req.SetO("Plan", plan);
  return req;
}

bool TPlanEditC::SaveData(TSaveType zSaveType) {
  if (zSaveType == stpSaveUnAudit) return AuditUn();
  return TakeSave(zSaveType, DataPostEx.Save(kSaveRoute, "ExSave", SaveRequest(zSaveType)));
}

bool TPlanEditC::TakeSave(TSaveType zSaveType, const ISuperObject& ans) {
  if (!TJons::IsValid(ans) || !ans.O("Plan").IsObject()) return false;
  // After "save and new" the answer's rows are not loaded; the page starts on an empty plan.
  if (zSaveType == stpSaveNew) {
    Clear();
    TJons::ShowTip(cMsgPlanSavedNew);
  } else {
    LoadAnswer(ans);
    TJons::ShowTip(cMsgSaved);
  }
  return true;
}

bool TPlanEditC::AuditUn() {
  const ISuperObject req = UnAuditRequest();
  return !req.IsNil() && TakeUnAudit(DataPostEx.Save(kSaveRoute, "ExState", req));
}

ISuperObject TPlanEditC::UnAuditRequest() const {
  // Nil stands for "nothing to send", both for a plan without an id and for a question answered
  // with no.
  if (!IsEditSt()) return ISuperObject();
  if (!TInvRW::Ask("确定要弃审本单据吗？")) return ISuperObject();
  ISuperObject q = ISuperObject::Object();
  q.SetS("pl_ID", PlanID());
  q.SetI("State", 4);
  return q;
}

bool TPlanEditC::TakeUnAudit(const ISuperObject& zAns) {
  if (!TJons::IsValid(zAns)) return false;
  // Only the state in memory goes back to 4; the plan is not read again.
  SetIsSubmit(false);
  return true;
}
