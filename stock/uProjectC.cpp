/*
 * Keeps one project as a row plus two budgets, and turns edits, reads and saves into changes of
 * them. The depot and customer stand both in the project row and in the stock header, so their
 * setters write both. A read or save answer passes through LoadAnswer, which clears everything
 * first; SaveRequest goes the other way, bringing headers and lines in step before copying them. A
 * save or withdrawal can run in one call or in steps, with the sending between building the
 * request and taking its answer.
 */
#include "stock/uProjectC.h"

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "masterdata/uCustP.h"
#include "shell/uRecordNo.h"
#include "stock/uInvRW.h"
#include "ui/uDocRules.h"

namespace {

constexpr int kProjectType = 851;
constexpr int kBudgetLine = 852;
constexpr int kExpenseBudget = 853;

// The line's stock cost columns for its commodity, depot, unit and quantity.
void RefreshCost(const TInvSrE& zLines, const ISuperObject& zLine) {
  // A line without a commodity has no cost to look up, so the empty entry row keeps its columns as
  // they are.
  if (TJons::S(zLine, col::sre_CmID).empty()) return;
  const double price = zLines.GetInvCostPrice(zLine);
  zLine.SetD(col::sre_InvPrice, price);
  // A quantity of 3 at a cost price of 2.5 gives 7.5.
  zLine.SetD(col::sre_InvAmount, TJons::DV(zLine, col::sre_Num) * price);
}

// A stored row (it has an id) switches State 1 ↔ 0; an unsaved one goes.
void DelOrSwitch(const ISuperObject& zRows, int zIdx, const char* zIDKey) {
  if (zIdx < 0 || zIdx >= static_cast<int>(zRows.Length())) return;
  // The last argument tells a stored row from an unsaved one, by whether zIDKey holds a text.
  DelLineAt(zRows, zIdx, !TJons::S(zRows.At(static_cast<size_t>(zIdx)), zIDKey).empty());
}

}  // namespace

TProjectC::TProjectC() : TBaseC(kProjectType) {
  qSrObj = new TInvSR(this, kBudgetLine);
  // The lines get the address of the qSrObj member, not the header itself, so the destructor
  // deletes them before the header.
  qSreObj = new TInvSrE(&qSrObj);
  qPayFn = std::make_unique<TPayFn>(kExpenseBudget, ftpNode);
  Clear();
}

TProjectC::~TProjectC() {
  delete qSreObj;
  qSreObj = nullptr;
  delete qSrObj;
  qSrObj = nullptr;
}

void TProjectC::SetProCustNM(const std::string& v) {
  qProData.SetS("pr_CustNM", v);
  qSrObj->SetCustNM(v);
}

void TProjectC::SetProDepotID(const std::string& v) {
  qProData.SetS("pr_DepotID", v);
  qSrObj->SetDepotID(v);
}

void TProjectC::SetProCustID(const std::string& v) {
  qProData.SetS("pr_CustID", v);
  qSrObj->SetCustID(v);
}

TDocState TProjectC::DocState() const {
  TDocState st;
  // The order of the tests matters: a state other than 1 or 4 locks the page even without an id.
  // With an id, State 1 gives tslAudit and State 4 gives tslEdit; without one, either gives
  // tslNode.
  st.Seal = !IsEnabled() ? tslLock : !IsEditSt() ? tslNode : IsSubmit() ? tslAudit : tslEdit;
  st.BookAudits = true;
  return st;
}

TSeal TProjectC::State() const {
  const TSeal seal = StateToSeal(static_cast<TInvState>(ProState()), ProID(), ProState() == 1);
  return seal == tslEdit ? tslSubmit : seal;
}

double TProjectC::Sum_Pay() const {
  double sum = 0;
  // A row without a State counts as valid. Rows of 100 with a subject, 50 with State 0 and 30 with
  // subject code 0 add up to 100.
  for (const ISuperObject& r : qPayData)
    if (TJons::IV(r, "State", 1) == 1 && TJons::IV(r, col::fne_SbjCode) != 0) sum += TJons::DV(r, col::fne_Money);
  return sum;
}

ISuperObject TProjectC::AddNullRow_Pay(bool cIsToArr) {
  ISuperObject row;
  NewRowFnE(row);
  row.SetS(col::fne_FnAccID, "");
  if (cIsToArr) qPayData.Add(row);
  return row;
}

// Removes the row outright, even a stored one, unlike DelOrSwitchPay. An index out of range is
// ignored.
void TProjectC::DelRow_Pay(int zDataIdx) {
  if (zDataIdx >= 0 && zDataIdx < Count_Pay()) qPayData.RemoveAt(static_cast<size_t>(zDataIdx));
}

void TProjectC::DelOrSwitchPay(int zDataIdx) { DelOrSwitch(qPayData, zDataIdx, col::fne_ID); }

std::vector<std::string> TProjectC::PayCategories() {
  std::vector<std::string> out;
  if (RecCatalog)
    for (const ISuperObject& r : TJons::Arr(RecCatalog->SbjList(kProjectType))) out.push_back(TJons::S(r, "sc_Name"));
  return out;
}

void TProjectC::EditPayCell(int zDataIdx, const std::string& zField, const std::string& zText) {
  if (zDataIdx < 0 || zDataIdx >= Count_Pay()) return;
  const ISuperObject row = qPayData.At(zDataIdx);
  if (zField == col::fne_SbjNM) {
    row.SetS(col::fne_SbjNM, zText);
    // Code 0, for an empty or unknown name, keeps the row out of Sum_Pay.
    row.SetI(col::fne_SbjCode, RecCatalog && !zText.empty() ? RecCatalog->SbjListID(kProjectType, zText) : 0);
  } else if (zField == col::fne_Money) {
    // Text that is not a number becomes 0.
    row.SetD(col::fne_Money, StrToFloatDef(zText, 0));
  } else {
    row.SetS(zField, zText);
  }
}

ISuperObject TProjectC::Line(int zDataIdx) const {
  if (zDataIdx < 0 || zDataIdx >= qSreObj->CountAll()) return ISuperObject();
  return qSreObj->AList().At(zDataIdx);
}

bool TProjectC::PickCmmdt(int zDataIdx, const std::string& zCmID) {
  const ISuperObject line = Line(zDataIdx);
  if (!line) return false;
  std::string depot = TJons::S(line, col::sre_DepotID);
  // The fallback depot is also written into the line below, so the cost is looked up for the same
  // depot the commodity was picked in.
  if (depot.empty()) depot = ProDepotID();
  const bool ok = SetCmmdtToSrE(zCmID, depot, qSrObj->CustID(), line, qSrObj->CustPriTp(), false, qSrObj->IsSell());
  line.SetS(col::sre_DepotID, depot);
  line.SetI(col::sre_TypeID, kBudgetLine);
  RefreshCost(*qSreObj, line);
  return ok;
}

void TProjectC::EditSrCell(int zDataIdx, const std::string& zField, const std::string& zText) {
  const ISuperObject line = Line(zDataIdx);
  if (!line) return;
  TInvSrE::EditLine(line, zField, zText);
  // Only the quantity and the unit bear on the stock cost; an edited sales price leaves it alone.
  if (zField == col::sre_Num || zField == col::sre_Unit) RefreshCost(*qSreObj, line);
}

void TProjectC::DelOrSwitchLine(int zDataIdx) { DelOrSwitch(qSreObj->AList(), zDataIdx, col::sre_ID); }

void TProjectC::ChangeDepot(const std::string& zDepotID, const std::string& zDepotNM) {
  SetProDepotID(zDepotID);
  qSreObj->Depot(zDepotID, zDepotNM, false, true);
}

double TProjectC::Sum_Sr() const { return qSreObj->Sum(); }

void TProjectC::Clear() {
  qProData = ISuperObject();
  // The template comes first, because the header's depot below is read back from this row.
  NewRowProject(qProData);
  qProData.SetS("pr_Node", "");
  qSrObj->Clear();
  qSrObj->SetDepotID(ProDepotID());
  qSreObj->Clear();
  qSreObj->AddNullCmmRow(true);
  qPayFn->Clear();
  qPayData = ISuperObject::Array();
  AddNullRow_Pay(true);
}

bool TProjectC::ReadData(const ISuperObject& pParm) {
  const std::string id = TJons::S(pParm, "CrrnID");
  if (id.empty()) {
    Clear();
    return false;
  }
  SetProID(id);
  return ReadData();
}

bool TProjectC::ReadData() {
  if (ProID().empty()) return false;
  ISuperObject q = ISuperObject::Object();
  q.SetS("ID", ProID());
  const ISuperObject ans = DataPostEx.Exe("ProjectDBRead", "ExReadRow", q);
  if (!TJons::IsValid(ans) || !ans.O("Pro").IsObject()) return false;
  LoadAnswer(ans);
  return true;
}

void TProjectC::LoadAnswer(const ISuperObject& zAns) {
  // a project read is a whole project: nothing of the one shown before stays
  Clear();
  if (zAns.O("Fn").IsObject() && zAns.O("Fn").Count() > 0) qPayFn->SetPayData(zAns.O("Fn"));
  if (zAns.O("SR").IsObject() && zAns.O("SR").Count() > 0) qSrObj->SetSRData(zAns.O("SR"));
  qSreObj->SetSreData(zAns.O("SRE").IsArray() ? zAns.O("SRE") : ISuperObject::Array());
  for (const ISuperObject& line : qSreObj->AList()) RefreshCost(*qSreObj, line);
  qPayData = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zAns.O("FnE"))) {
    // A copy, so that filling in the subject name leaves the answer untouched.
    ISuperObject row = r.Clone();
    // the stored entry keeps its subject; the grid shows its name
    if (TJons::S(row, col::fne_SbjNM).empty() && RecCatalog)
      row.SetS(col::fne_SbjNM, RecCatalog->SbjListValue(kProjectType, TJons::IV(row, col::fne_SbjCode)));
    qPayData.Add(row);
  }
  const ISuperObject pro = zAns.O("Pro");
  if (pro.IsObject())
    for (const auto& [key, value] : pro.Members()) qProData.SetO(key, value.Clone());
  // Each grid keeps at least one row to type in.
  if (qPayData.Length() == 0) AddNullRow_Pay(true);
  if (qSreObj->CountAll() == 0) qSreObj->AddNullCmmRow(true);
}

ISuperObject TProjectC::SaveRequest(TSaveType zSaveType) {
  // Must come before the id is copied into the stock and fund headers below.
  ChkRowID(qProData, "pr_ID");
  qSrObj->SetDepotID(ProDepotID());
  qSreObj->DepotToCmmt();
  qSreObj->UpCmPrice();
  qSreObj->SetTypeID(kBudgetLine);
  qSrObj->SetCmBrief(qSreObj->GetCmBrief());
  qSrObj->SetSumMoney(qSreObj->Sum());
  qSrObj->SetProID(ProID());
  qSrObj->SetCustID(ProCustID());
  // Changes the project itself, not just the request, which is why a caller takes Kept() first.
  SetIsSubmit(zSaveType == stpSaveAudit);
  qPayFn->SetProID(ProID());
  ISuperObject req = ISuperObject::Object();
  req.SetO("Fn", qPayFn->Row().Clone());
  req.SetO("FnE", qPayData.Clone());
  ISuperObject sr = qSrObj->SRData().Clone();
  // Set on the copy only: the header goes out as 851 while its lines carry 852.
  sr.SetI(col::sr_TypeID, kProjectType);
  req.SetO("SR", sr);
  req.SetO("SRE", qSreObj->AList().Clone());
  req.SetO("Pro", qProData.Clone());
  return req;
}

bool TProjectC::SaveData(TSaveType zSaveType) {
  if (zSaveType == stpSaveUnAudit) return AuditUn();
  // Taken before SaveRequest runs. A draft in State 4 sent with stpSaveAudit already reads 1 by
  // then, and a refused save puts the 4 back.
  const TKept kept = Kept();
  return TakeSave(zSaveType, DataPostEx.Save(kSaveRoute, "ExSave", SaveRequest(zSaveType)), kept);
}

bool TProjectC::TakeSave(TSaveType zSaveType, const ISuperObject& ans, const TKept& zKept) {
  if (!TJons::IsValid(ans) || !ans.O("Pro").IsObject()) {
    // the page keeps its input, as it was before the save
    qProData.SetI("State", zKept.State);
    SetProID(zKept.ID);
    return false;
  }
  if (zSaveType == stpSaveNew) {
    Clear();
    TJons::ShowTip(cMsgProSavedNew);
  } else {
    LoadAnswer(ans);
    TJons::ShowTip(cMsgProSaved);
  }
  return true;
}

bool TProjectC::AuditUn() {
  const ISuperObject req = UnAuditRequest();
  // A nil request, from a missing id or a declined question, stops here and nothing is sent.
  return !req.IsNil() && TakeUnAudit(DataPostEx.Save(kSaveRoute, "ExState", req));
}

ISuperObject TProjectC::UnAuditRequest() const {
  if (ProID().empty()) return ISuperObject();
  if (!TInvRW::Ask(cMsgProAskUnAudit)) return ISuperObject();
  ISuperObject q = ISuperObject::Object();
  q.SetS("pr_ID", ProID());
  // The draft state goes into the request only; the project's own State changes in TakeUnAudit,
  // once the answer is valid.
  q.SetI("State", 4);
  return q;
}

bool TProjectC::TakeUnAudit(const ISuperObject& zAns) {
  if (!TJons::IsValid(zAns)) return false;
  SetIsSubmit(false);
  return true;
}
