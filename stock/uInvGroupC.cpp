/*
 * Holds one assembly or disassembly document in memory, checks it, turns it into the request that
 * stores it, and fills it again from the server's answer, a template or a plan. The controller
 * owns the header, the product, part and scrap lists and the expense rows; the helpers for
 * storing, templates and plans work directly on those members. Building a request and taking its
 * answer are separate calls, so the sending can happen between them on a task. Loading a template
 * or plan needs emptied lists first, then the kind, then the header's depots, then the lines.
 */
#include "stock/uInvGroupC.h"

#include <set>
#include <vector>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustP.h"
#include "shell/uUserMain.h"
#include "stock/uInvDBSave.h"
#include "stock/uInvEditC.h"
#include "stock/uInvRW.h"
#include "ui/uReadListData.h"

namespace {

constexpr const char* kRead = "InvGroupDBRead";
constexpr const char* kSave = TInvGroupC::kSaveRoute;

// Grids keep blank entry lines in the lists; a line without a commodity id is such a line, and the
// checks, the summary and the save skip it by this test.
bool HasCmmdt(const ISuperObject& r) { return !TJons::S(r, col::sre_CmID).empty(); }

// The quantity as a brief shows it: at most 2 decimals.
std::string Num2(double v) { return TFun::FloatToStrB(v, 2); }

ISuperObject IdReq(const char* zKey, const std::string& zID) {
  ISuperObject o = ISuperObject::Object();
  o.SetS(zKey, zID);
  return o;
}

// The number of UTF-8 characters of a text.
std::size_t CharCount(const std::string& s) {
  // Utf8Next moves pos itself, so the loop header only counts. The byte size would not do: a
  // common Chinese character takes three bytes.
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) Utf8Next(s, pos);
  return n;
}

// Cuts on a character boundary, so a multi-byte character is never split; a text of n characters
// or fewer comes back whole.
std::string CharLeft(const std::string& s, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < s.size(); ++i) Utf8Next(s, pos);
  return s.substr(0, pos);
}

// Loads a list from rows, or gives it one empty line when there are none.
void FillList(TInvSrE* zList, const ISuperObject& zRows) {
  zList->Clear();
  if (zRows.IsArray() && zRows.Length() > 0) zList->SetSreData(zRows);
  else zList->AddNullCmmRow(true);
}

// A line filled from the commodity zCmID in depot zDepotID with its base
// unit; false when the commodity is gone.
bool CmmdtLine(const std::string& zCmID, const std::string& zDepotID, ISuperObject& zLine) {
  // The row is set up before the id is tested, so zLine is a new row even when the answer is
  // false. Quantity, unit and line depot are left to the caller, which overwrites them from the
  // template or plan.
  NewRowSRE(zLine);
  return !zCmID.empty() && SetCmmdtToSrE(zCmID, zDepotID, "", zLine, 0, true, false);
}

}  // namespace

// ---- the controller ----------------------------------------------------------

TInvGroupC::TInvGroupC(int pTypeID) : TBaseC(pTypeID) {
  // Any type id other than disassembly makes the page an assembly.
  qAssOrDss = pTypeID != rectype::kDisassembly;
  qADNode = KindText(qAssOrDss);
  // The lists are given the address of the qSr pointer, so the header has to exist before them and
  // is deleted after them in the destructor.
  qSr = new TInvSR(this, 0);
  qSreM = new TInvSrE(&qSr);
  qSreT = new TInvSrE(&qSr);
  qSreC = new TInvSrE(&qSr);
  qTemp = new TInvGroupTemp(this);
  qPlan = new TInvGroupPlan(this);
  qTempData = ISuperObject::Array();
  qPlanData = ISuperObject::Array();
  FPrintSrEData = ISuperObject::Array();
  ReadExpList();
  // Has to come last: it writes into the header, the three lists and the expense rows created
  // above.
  Clear();
}

TInvGroupC::~TInvGroupC() {
  delete qTemp;
  delete qPlan;
  delete qSreM;
  delete qSreT;
  delete qSreC;
  delete qSr;
}

// Switches the type id along with the flag, and gives a document not yet stored a code of the new
// kind; a stored one keeps its code. The kind's text in qADNode is not touched here, so a caller
// that loads a document sets it as well. Setting the same kind again draws no new code.
void TInvGroupC::SetAssOrDss(bool v) {
  if (v == qAssOrDss) return;
  qAssOrDss = v;
  SetTypeID(static_cast<int>(v ? rectype::kAssembly : rectype::kDisassembly));
  if (IsNewSt()) NumberOfKind();
}

void TInvGroupC::NumberOfKind() {
  const TUserContext* c = UserMainCtx();
  qSr->SetSRTypeID(TypeID());
  qSr->SetCode(c ? c->GetCode(TypeID()) : std::string());
}

// An empty id just marks the page as having no stored document and succeeds. Otherwise the result
// is that of the read, which sets qAID again from the header it loaded.
bool TInvGroupC::SetAID(const std::string& v) {
  qAID = v;
  return v.empty() || TInvGroupRW(*this).ReadData(v);
}

TSeal TInvGroupC::State() const {
  return StateToSeal(static_cast<TInvState>(qSr->State()), qSr->AID(), qSr->Audt());
}

bool TInvGroupC::BookAudits() { return UserMain && UserMain->B_IsAdu(); }

TDocState TInvGroupC::DocState() const {
  TDocState st;
  st.Seal = State();
  st.BookAudits = BookAudits();
  st.MayAudit = !(UserMain && UserMain->U_IsNotAdu());
  return st;
}

// With zEmptyLines each list ends with one blank line for the grid; without it the lists stay
// truly empty, which the template and plan readers need because they add their lines one after
// another and put in a blank one themselves where nothing came. The expense rows end empty in both
// cases, so the caller adds the first one.
void TInvGroupC::ResetLists(bool zEmptyLines) {
  qSr->Clear();
  // the header starts as the page's first kind: a new one of the kind now
  if (qSr->SRTypeID() != TypeID()) NumberOfKind();
  qAID.clear();
  FPrintSrEData = ISuperObject::Array();
  for (TInvSrE* l : {qSreM, qSreT, qSreC}) {
    l->Clear();
    if (zEmptyLines) l->AddNullCmmRow(true);
  }
  qDataB = ISuperObject::Array();
}

void TInvGroupC::Clear() {
  ResetLists(true);
  // Items(0) exists because ResetLists(true) has just added the blank line; a new document starts
  // with a quantity of 1.
  qSreM->Items(0).SetD(col::sre_Num, 1);
  AddNullFnERow(true);
}

void TInvGroupC::ClearAll() { ResetLists(false); }

// The subject is preset to the group expense subject, so a typed row needs none. With cIsToArr the
// returned row is the one held in qDataB: ReadTempRow relies on this and fills it after the call.
ISuperObject TInvGroupC::AddNullFnERow(bool cIsToArr) {
  ISuperObject r = ISuperObject::Object();
  NewRowFnE(r);
  r.SetS(col::fn_CustID, "");
  r.SetS(col::fn_CustNM, "");
  r.SetS(col::fne_FnAccNM, "");
  r.SetI(col::fne_SbjCode, cGroupExpSbj);
  if (cIsToArr) qDataB.Add(r);
  return r;
}

// ---- checks -----------------------------------------------------------------

bool TInvGroupC::CmmdtClash(const ISuperObject& zMain, const ISuperObject& zParts, const ISuperObject& zScrap,
                            bool zAss, std::string& zMess) {
  // Answers true when there is a clash, with the first one found in zMess. Example: product A,
  // parts B and C, scrap C. An assembly gets past the first two tests and is stopped because C is
  // both scrap and part; a disassembly passes, since its scrap rows are not looked at. Blank lines
  // cannot clash, as an empty id matches nothing.
  zMess.clear();
  const std::string cm = TJons::S(zMain, col::sre_CmID);
  auto holds = [](const ISuperObject& rows, const std::string& id) {
    for (const ISuperObject& r : TJons::Arr(rows))
      if (!id.empty() && TJons::S(r, col::sre_CmID) == id) return true;
    return false;
  };
  const std::string name = TJons::S(zMain, col::sre_CmNM);
  if (holds(zParts, cm)) zMess = name + "不能包含在零件表中";
  // the scrap list belongs to an assembly; a disassembly sends none
  else if (zAss && holds(zScrap, cm)) zMess = name + "不能包含在边角料表中";
  else if (zAss) {
    for (const ISuperObject& r : TJons::Arr(zScrap))
      if (HasCmmdt(r) && holds(zParts, TJons::S(r, col::sre_CmID))) {
        zMess = "边角料" + TJons::S(r, col::sre_CmNM) + "不能包含在零件表中";
        break;
      }
  }
  return !zMess.empty();
}

// Gives the first failed check of the step as the input concerned plus the message; an empty
// result lets the wizard go on. The parts and scrap depots come in as arguments, while the product
// depot is read from the header.
TGroupCheck TInvGroupC::CheckStep(int zStep, const std::string& zPartsDepot, const std::string& zScrapDepot) const {
  const ISuperObject m = MSrE();
  std::string mess;
  switch (zStep) {
    case gsSource:
      if (m.IsNil() || TJons::S(m, col::sre_CmID).empty()) return {giCmd, "请选择" + CustCpt() + "!"};
      return {};
    case gsParts:
      if (qSr->GuyID().empty()) return {giGuy, "请选择经手人!"};
      // EqualFloat is used as a three-way comparison, so <= 0 stops a zero as well as a negative
      // quantity.
      if (m.IsNil() || TFun::EqualFloat(TJons::DV(m, col::sre_Num), 0) <= 0) return {giNum, "请输入数量!"};
      if (qSr->DepotID().empty()) return {giDepot, "请选择仓库！"};
      if (CheckCmmdtErr(mess)) return {giTip, mess};
      if (qSreT->Count() == 0) return {giTip, cMsgNoParts};
      if (zPartsDepot.empty()) return {giPartsDepot, "请选择仓库！"};
      return {};
    case gsScrap:
      // The clash test runs again here because scrap can be entered after the parts step has
      // passed. A scrap depot is asked for only when there are scrap lines.
      if (CheckCmmdtErr(mess)) return {giTip, mess};
      if (qSreC->Count() > 0 && zScrapDepot.empty()) return {giScrapDepot, "请选择仓库！"};
      return {};
    default:
      return {};
  }
}

// An assembly goes source, parts, scrap, expenses; a disassembly leaves out scrap and goes from
// parts straight to expenses. PrevStep walks the same path back, so the two must change together.
// -1 means there is no step in that direction.
int TInvGroupC::NextStep(int zStep) const {
  switch (zStep) {
    case gsSource:
      return gsParts;
    case gsParts:
      return qAssOrDss ? gsScrap : gsExpense;
    case gsScrap:
      return gsExpense;
    default:
      return -1;
  }
}

int TInvGroupC::PrevStep(int zStep) const {
  switch (zStep) {
    case gsParts:
      return gsSource;
    case gsScrap:
      return gsParts;
    case gsExpense:
      return qAssOrDss ? gsScrap : gsParts;
    default:
      return -1;
  }
}

bool TInvGroupC::CheckCmmdtErr(std::string& zMess) const {
  return CmmdtClash(MSrE(), DataT(), DataC(), qAssOrDss, zMess);
}

// Stops a document with a line whose sre_IsIMEI flag is set, naming the first such commodity.
// Scrap lines left over in a disassembly are passed over, because they are not sent.
bool TInvGroupC::CheckTracked(std::string& zMess) const {
  zMess.clear();
  std::vector<TInvSrE*> lists = {qSreM, qSreT};
  if (qAssOrDss) lists.push_back(qSreC);
  for (TInvSrE* l : lists)
    for (const ISuperObject& r : l->AList())
      if (HasCmmdt(r) && TJons::IV(r, col::sre_IsIMEI) != 0) {
        zMess = TJons::S(r, col::sre_CmNM) + "：" + cMsgGroupTracked;
        return true;
      }
  return false;
}

// A full row is one that is stored: payee, category, account and an amount above zero. Compare
// IsExpRowTyped, which asks only for an amount other than zero. A row of -5 is therefore typed but
// can never be full and blocks the save, while a row with a payee but no amount is neither and is
// left out without a message.
bool TInvGroupC::IsExpRowFull(const ISuperObject& r) {
  return !TJons::S(r, col::fn_CustID).empty() && !TJons::S(r, col::fne_FnAccID).empty() &&
         !TJons::S(r, col::fne_Somm).empty() && TFun::EqualFloat(TJons::DV(r, col::fne_Money), 0) > 0;
}

bool TInvGroupC::IsExpRowTyped(const ISuperObject& r) { return TFun::EqualFloat(TJons::DV(r, col::fne_Money), 0) != 0; }

bool TInvGroupC::ExpRowsFault(const ISuperObject& zRows, std::string& zMess) {
  zMess.clear();
  // Blank rows are counted too, so the number in the message is the row's position in the list,
  // starting at 1.
  int i = 0;
  for (const ISuperObject& r : TJons::Arr(zRows)) {
    ++i;
    if (IsExpRowTyped(r) && !IsExpRowFull(r)) {
      zMess = "第" + std::to_string(i) + "行费用不完整：请填写收款单位、费用类别、结算账户和大于0的金额！";
      return true;
    }
  }
  return false;
}

bool TInvGroupC::CheckExpRows(std::string& zMess) const { return ExpRowsFault(qDataB, zMess); }

bool TInvGroupC::CheckSave(std::string& zMess) const {
  // The && chain stops at the first check that finds something. Each check clears zMess when it
  // starts, so the text left is that of the failing check, or empty when all pass.
  return !CheckTracked(zMess) && !CheckCmmdtErr(zMess) && !CheckExpRows(zMess);
}

// Adds up full rows only, where TypedSumT takes each row with an amount. With 100 in a full row
// and 30 in a row without payee, SumT gives 100 and TypedSumT 130.
double TInvGroupC::SumT() const {
  double s = 0;
  for (const ISuperObject& r : qDataB)
    if (IsExpRowFull(r)) s += TJons::DV(r, col::fne_Money);
  return s;
}

double TInvGroupC::TypedSumT() const {
  double s = 0;
  for (const ISuperObject& r : qDataB)
    if (IsExpRowTyped(r)) s += TJons::DV(r, col::fne_Money);
  return s;
}

// Shows the typed total, so that the figure follows what the user sees in the grid, and names the
// first incomplete row. For 100 in a full first row and 30 in an incomplete second one, the text
// gives 130 and says that row 2 prevents saving.
std::string TInvGroupC::SumText() const {
  std::string text = "合计费用：" + TFun::FloatToStrA(TypedSumT());
  int i = 0;
  for (const ISuperObject& r : qDataB) {
    ++i;
    if (IsExpRowTyped(r) && !IsExpRowFull(r)) return text + "（第" + std::to_string(i) + "行未填完整，不能保存）";
  }
  return text;
}

void TInvGroupC::ReadExpList() {
  // The fee categories: the purchase (processing) expense dictionary and the
  // other payment items, each name once, read afresh so that a category made
  // while the page is open is offered.
  qExpList = ISuperObject::Array();
  std::set<std::string> names;
  for (const TDcItem item : {diPurExp, diSbjOtOut})
    for (const ISuperObject& r : TJons::Arr(ReadListData(item))) {
      const std::string name = Trim(TJons::S(r, "Text"));
      // The purchase expenses are read first, so on a duplicate name their row is the one kept.
      // Names are trimmed for the comparison; the row itself is added unchanged.
      if (!name.empty() && names.insert(name).second) qExpList.Add(r);
    }
}

std::string TInvGroupC::GetExpList() const {
  std::string out;
  for (const ISuperObject& r : qExpList) {
    if (!out.empty()) out += ",";
    out += TJons::S(r, "Text");
  }
  return out;
}

// ---- actions ----------------------------------------------------------------

bool TInvGroupC::Submit(TSaveType qSaveType) { return TInvGroupRW(*this).Submit(qSaveType); }
// Each call makes its own TInvGroupRW, so whatever has to last from SaveRequest to TakeSave must
// live in the controller. The request is complete when it is returned and can be sent on a task;
// the answer changes the document and belongs on the main thread.
ISuperObject TInvGroupC::SaveRequest(TSaveType qSaveType) { return TInvGroupRW(*this).SaveRequest(qSaveType); }
bool TInvGroupC::TakeSave(TSaveType qSaveType, const ISuperObject& zAns) {
  return TInvGroupRW(*this).TakeSave(qSaveType, zAns);
}
ISuperObject TInvGroupC::UnAuditRequest() { return TInvGroupRW(*this).UnAuditRequest(); }
bool TInvGroupC::TakeUnAudit(const ISuperObject& zAns) { return TInvGroupRW(*this).TakeUnAudit(zAns); }

bool TInvGroupC::BuildPrintInput(bool zIsView, TInvPrintInput& zInput, std::string& zMess) {
  zMess.clear();
  // A document that was never stored has no rows to print: the lines come from FPrintSrEData,
  // which is filled when a document is read or an answer is taken after saving.
  if (IsNewSt()) {
    zMess = cMsgSaveToPrint;
    return false;
  }
  zInput = TInvPrintInput{};
  zInput.TypeID = TypeID();
  zInput.ColData = GridCol;
  zInput.PrintPam = ISuperObject::Array();
  TPrintPamData foot;
  for (const ISuperObject& r : qDataB) {
    if (!IsExpRowFull(r)) continue;
    // One footer entry for each full expense row, captioned with the payee. Category 运费, amount
    // 120.5 and account 现金 give 运费120.5元现金.
    foot.AddPrintPam(
        col::fn_CustNM, TJons::S(r, col::fn_CustNM),
        TJons::S(r, col::fne_Somm) + Num2(TJons::DV(r, col::fne_Money)) + "元" + TJons::S(r, col::fne_FnAccNM), true);
  }
  zInput.Footer = foot.PrintPam().Clone();
  // A copy of the lines as last read, not the rows of the grids, so line edits that are not yet
  // saved do not appear in the print. The copy also keeps the print input apart from the
  // controller's data.
  zInput.Rows = FPrintSrEData.Clone();
  // The title carries the not-audited mark only in a book that uses audits and while this document
  // is unaudited.
  zInput.Title = Name() + (BookAudits() && !qSr->Audt() ? cMsgNotAudited : "");
  zInput.IsView = zIsView;
  return true;
}

bool TInvGroupC::Print(bool zIsView) {
  TInvPrintInput in;
  std::string mess;
  if (!BuildPrintInput(zIsView, in, mess)) {
    TJons::ShowTip(mess);
    return false;
  }
  TInvEditC::RunPrint(in);
  return true;
}

// ---- sources ----------------------------------------------------------------

bool TInvGroupC::ReadTemlList(const std::string& zCmID) { return qTemp->ReadTempList(zCmID); }

bool TInvGroupC::GetTemp(const std::string& zTempID) {
  // The lists are emptied before the template is looked up, because the reader adds to them. When
  // the answer is false, the former content is already gone. GetPlan works the same way.
  ClearAll();
  return qTemp->ReadTempRow(zTempID);
}

bool TInvGroupC::SaveTemp() { return qTemp->SaveTemp(); }
ISuperObject TInvGroupC::TempRequest() { return qTemp->ToTemp(); }
bool TInvGroupC::TakeTempSave(const ISuperObject& zAns) { return qTemp->TakeSave(zAns); }

bool TInvGroupC::DeleteTemp(const std::string& zTempID, const std::string& zCmID) {
  return qTemp->DeleteTemp(zTempID, zCmID);
}

bool TInvGroupC::ReadPlanList(const std::string& zCmID) {
  ISuperObject rows = qPlan->ReadPlanList(zCmID);
  // A failed read gives nil, which is stored as an empty array so that users of qPlanData can loop
  // over it; the answer is true only when a plan is left to offer.
  qPlanData = rows.IsArray() ? rows : ISuperObject::Array();
  return qPlanData.Length() > 0;
}

bool TInvGroupC::GetPlan(const std::string& zPlanID) {
  ClearAll();
  return qPlan->ReadPlanRow(zPlanID);
}

// Runs on a worker, so it leaves the controller's lists alone and puts everything into the result,
// together with the product it was asked for. Both lists start as empty arrays and stay so when an
// answer is not an array. Read tells that the two requests were made, not that they brought rows.
TTPLists TInvGroupC::FetchTPLists(const std::string& zCmID) {
  TTPLists out;
  out.CmID = zCmID;
  out.Temps = ISuperObject::Array();
  out.Plans = ISuperObject::Array();
  if (zCmID.empty()) return out;
  ISuperObject plans = DataPostEx.Exe("PlanDBRead", "ExReadSurRow", IdReq("CmID", zCmID));
  if (plans.IsArray()) {
    TInvGroupPlan::SetPlanDataToList(plans);
    out.Plans = plans;
  }
  ISuperObject temps = DataPostEx.Exe(kRead, "ExReadTempList", IdReq("CmID", zCmID));
  if (temps.IsArray()) {
    TInvGroupTemp::AddTempDisplay(temps);
    out.Temps = temps;
  }
  out.Read = true;
  return out;
}

bool TInvGroupC::TakeTPLists(const TTPLists& zLists) {
  // Compares the product asked for with the one in the document now. If A was asked for and B
  // picked before the answer came, A's lists are dropped and the current ones stay.
  if (zLists.CmID != TJons::S(MSrE(), col::sre_CmID)) return false;
  qTempData = zLists.Temps.IsArray() ? zLists.Temps : ISuperObject::Array();
  qPlanData = zLists.Plans.IsArray() ? zLists.Plans : ISuperObject::Array();
  return true;
}

// The direct way for a caller that waits: it stores what came without comparing the product, and
// answers true even when both lists are empty.
bool TInvGroupC::ReadTPList(const std::string& zCmID) {
  TTPLists l = FetchTPLists(zCmID);
  qTempData = l.Temps;
  qPlanData = l.Plans;
  return true;
}

// ---- reading and writing: TInvGroupRW ---------------------------------------

// the request

ISuperObject TInvGroupRW::GetSr(std::string& zSrID) {
  // Besides the header row this hands out the document id through zSrID, which the lines need. The
  // brief joins kind, product, quantity and unit: product 桌子, quantity 2, unit 张 gives the kind's
  // text followed by 桌子2张.
  const ISuperObject m = IC.MSrE();
  ISuperObject row = IC.qSr->GetSaveData();
  row.SetI(col::sr_TypeID, IC.TypeID());
  row.SetS(col::sr_CmBrief,
           IC.qADNode + TJons::S(m, col::sre_CmNM) + Num2(TJons::DV(m, col::sre_Num)) + TJons::S(m, col::sre_Unit));
  zSrID = TJons::S(row, col::sr_ID);
  return row;
}

ISuperObject TInvGroupRW::GetSrE(const std::string& zSrID) {
  // Line types, amounts and prices are settled on the live lists first, because GetSaveData below
  // reads them from there. Moving these steps after it would send the old values.
  IC.qSreM->DepotToCmmt();
  IC.qSreM->SetTypeID(IC.MainType());
  IC.qSreT->SetTypeID(IC.PartType());
  // the parts' amounts spread a disassembled product's cost: they follow the
  // quantity and price as they stand now
  for (const ISuperObject& r : IC.qSreT->AList())
    if (HasCmmdt(r)) TInvSrE::PriceTimesNum(r);
  IC.qSreM->UpCmPrice();
  IC.qSreT->UpCmPrice();
  if (IC.qAssOrDss) {
    IC.qSreC->SetTypeID(static_cast<int>(rectype::kScrap));
    IC.qSreC->UpCmPrice();
  }
  ISuperObject out = ISuperObject::Array();
  // What is sent needs a commodity, a quantity above zero, a depot and a valid state; a missing
  // State counts as 1. Blank lines drop out here without a message.
  auto kept = [](const ISuperObject& r) {
    return HasCmmdt(r) && TFun::EqualFloat(TJons::DV(r, col::sre_Num), 0) > 0 &&
           !TJons::S(r, col::sre_DepotID).empty() && TJons::IV(r, "State", 1) == 1;
  };
  std::string mainID;
  auto take = [&](const ISuperObject& rows, int type, bool scrap) {
    for (const ISuperObject& r : rows) {
      if (!kept(r)) continue;
      ISuperObject c = r.Clone();
      c.SetS(col::sre_SRID, zSrID);
      // The id has to be settled before mainID is taken from it, or the parts would refer to an
      // empty product id.
      ChkRowID(c, col::sre_ID);
      c.SetI(col::sre_TypeID, type);
      if (type == IC.MainType() && mainID.empty()) mainID = TJons::S(c, col::sre_ID);
      // Scrap refers to no product line and carries no value: its amounts and cost are sent as
      // zero whatever the grid holds.
      if (scrap) {
        c.SetS(col::sre_SREID, "");
        for (const char* k : {col::sre_Amount, col::sre_BAmount, col::sre_CostAmount}) c.SetD(k, 0);
      } else {
        c.SetS(col::sre_SREID, mainID);
      }
      out.Add(c);
    }
  };
  take(IC.qSreM->GetSaveData(zSrID), IC.MainType(), false);
  take(IC.qSreT->GetSaveData(zSrID), IC.PartType(), false);
  if (IC.qAssOrDss) take(IC.qSreC->GetSaveData(zSrID), static_cast<int>(rectype::kScrap), true);
  // a stored line taken off the lists leaves the document: it is sent
  // removed, so that the save does not keep it valid
  if (!zSrID.empty() && zSrID == IC.qSr->AID()) {
    // Compares what is being sent with the lines last read. If 10, 11 and 12 were stored and the
    // user deleted 12, sent holds 10 and 11, and 12 is added with State 0. A line whose quantity
    // was set to zero goes the same way, because kept() refused it. The rows come from a clone, so
    // the stored copy stays as it was.
    std::set<std::string> sent;
    for (const ISuperObject& r : out) sent.insert(TJons::S(r, col::sre_ID));
    for (const ISuperObject& r : IC.FPrintSrEData) {
      const std::string id = TJons::S(r, col::sre_ID);
      if (id.empty() || sent.count(id) || TJons::IV(r, "State", 1) != 1) continue;
      ISuperObject c = r.Clone();
      c.Delete("PriData");
      c.Delete("InvData");
      c.SetI("State", 0);
      out.Add(c);
    }
  }
  return out;
}

ISuperObject TInvGroupRW::GetSrF() const {
  ISuperObject out = ISuperObject::Array();
  const ISuperObject sr = IC.qSr->GetSaveData();
  // Groups the rows by payee: A 100, B 50, A 20 become two records, A with two expense lines and B
  // with one. Rows that are not full are passed over; after CheckSave these can only be rows
  // without an amount.
  for (const ISuperObject& r : IC.qDataB) {
    if (!TInvGroupC::IsExpRowFull(r)) continue;
    const std::string cust = TJons::S(r, col::fn_CustID);
    ISuperObject rec;
    for (const ISuperObject& f : out)
      if (TJons::S(f, col::fn_CustID) == cust) rec = f;
    // The first row of a payee creates the record and supplies its id, while date, handler and
    // project come from the header. Later rows of that payee only add lines. The record goes on
    // being filled after it was added to out, so out must hold the same object and not a copy.
    if (rec.IsNil()) {
      rec = ISuperObject::Object();
      NewRowFn(rec, cGroupFnType, ftpSR);
      // a payee read back keeps its stored record
      rec.SetS(col::fn_ID, TJons::S(r, col::fn_ID));
      rec.SetS(col::fn_CustID, cust);
      rec.SetS(col::fn_CustNM, TJons::S(r, col::fn_CustNM));
      rec.SetS(col::fn_Date, TJons::S(sr, col::sr_Date));
      rec.SetS(col::fn_GuyID, TJons::S(sr, col::sr_GuyID));
      rec.SetS(col::fn_ProjectID, TJons::S(sr, col::sr_ProjectID));
      rec.SetO(reqkey::FnE, ISuperObject::Array());
      out.Add(rec);
    }
    ISuperObject e = r.Clone();
    if (TJons::IV(e, col::fne_SbjCode) == 0) e.SetI(col::fne_SbjCode, cGroupExpSbj);
    rec.A(reqkey::FnE).Add(e);
  }
  return out;
}

ISuperObject TInvGroupRW::BuildRequest(bool zIsAudit) {
  std::string id;
  ISuperObject req = ISuperObject::Object();
  // GetSr has to run before GetSrE, because it fills the id that the lines are stamped with.
  req.SetO("SR", GetSr(id));
  req.SetO("SRE", GetSrE(id));
  req.SetO(reqkey::SRFS, GetSrF());
  req.SetI("IsAudit", zIsAudit ? 1 : 0);
  return req;
}

// reading

bool TInvGroupRW::ReadDataBase(const ISuperObject& pData) {
  if (!pData.IsObject()) return false;
  const ISuperObject sre = pData.A("SRE");
  // Kept as its own copy with two uses: the rows to print, and the stored state against which
  // GetSrE finds removed lines.
  IC.FPrintSrEData = sre.IsArray() ? sre.Clone() : ISuperObject::Array();
  const ISuperObject sr = pData.O("SR");
  // the kind is the stored document's: a page left on the other kind must
  // not send its lines reversed
  const int64_t type = TJons::IV(sr, col::sr_TypeID);
  if (type == rectype::kAssembly || type == rectype::kDisassembly) {
    IC.SetAssOrDss(type == rectype::kAssembly);
    IC.qADNode = TInvGroupC::KindText(IC.qAssOrDss);
  }
  // The header is loaded after the kind is switched: SetAssOrDss may draw a code for a header that
  // is still new, and the stored header then replaces it.
  IC.qSr->Clear();
  IC.qSr->SetSRData(sr);
  ISuperObject m = ISuperObject::Array(), t = ISuperObject::Array(), c = ISuperObject::Array();
  // The lists get clones, so editing in the grids does not change FPrintSrEData. Sharing the rows
  // would spoil the comparison with the stored state at the next save.
  for (const ISuperObject& r : IC.FPrintSrEData) {
    switch (TJons::IV(r, col::sre_TypeID)) {
      case rectype::kAsmProduct: case rectype::kDisProduct: m.Add(r.Clone()); break;
      case rectype::kDisPart: case rectype::kAsmPart: t.Add(r.Clone()); break;
      case rectype::kScrap: c.Add(r.Clone()); break;
      default: break;
    }
  }
  FillList(IC.qSreM, m);
  FillList(IC.qSreT, t);
  FillList(IC.qSreC, c);
  IC.qDataB = ISuperObject::Array();
  // Expenses arrive as flat rows, one for each expense, while GetSrF sends them grouped by payee.
  // The account name is looked up again from the account id.
  for (const ISuperObject& r : TJons::Arr(pData.A(reqkey::SRFS))) {
    ISuperObject e = r.Clone();
    e.SetS(col::fne_FnAccNM, FnAccName(TJons::S(e, col::fne_FnAccID)));
    IC.qDataB.Add(e);
  }
  if (IC.qDataB.Length() == 0) IC.AddNullFnERow(true);
  IC.qAID = IC.qSr->AID();
  return true;
}

bool TInvGroupRW::ReadData(const std::string& zID) {
  ISuperObject ans = DataPostEx.Exe(kRead, "ExReadRow", IdReq("ID", zID));
  if (!TJons::IsValid(ans, true)) return false;
  // An answer may be valid and still not hold the document asked for, which is reported as gone.
  // In this case, as after a failed request, the page's current document is left untouched.
  if (TJons::S(ans.O("SR"), col::sr_ID) != zID) {
    TJons::ShowTip(cMsgInvGone);
    return false;
  }
  return ReadDataBase(ans);
}

// saving and withdrawing an audit

bool TInvGroupRW::Submit(TSaveType qSaveType) {
  if (qSaveType == stpSaveUnAudit) return AuditUn();
  // The waiting form of the same two halves the page uses with a task. A nil request means that a
  // check failed or the user declined, and nothing is sent.
  const ISuperObject req = SaveRequest(qSaveType);
  return !req.IsNil() && TakeSave(qSaveType, DataPostEx.Save(kSave, "ExSave", req));
}

ISuperObject TInvGroupRW::SaveRequest(TSaveType qSaveType) {
  std::string mess;
  if (!IC.CheckSave(mess)) {
    TJons::ShowTip(mess);
    return ISuperObject();
  }
  return BuildRequest(qSaveType == stpSaveAudit);
}

bool TInvGroupRW::TakeSave(TSaveType qSaveType, const ISuperObject& ans) {
  if (!TJons::IsValid(ans, true)) return false;
  // Save-and-new empties the page for the next document. The other saves read the answer back like
  // a stored document, so the ids and lines now on the server become the base for the next
  // comparison in GetSrE.
  if (qSaveType == stpSaveNew) {
    IC.Clear();
    TJons::ShowTip(cMsgGroupSaveNew);
    return true;
  }
  ReadDataBase(ans);
  TJons::ShowTip(cMsgSaved);
  return true;
}

bool TInvGroupRW::AuditUn() {
  const ISuperObject req = UnAuditRequest();
  return !req.IsNil() && TakeUnAudit(DataPostEx.Save(kSave, "ExUnAudit", req));
}

ISuperObject TInvGroupRW::UnAuditRequest() {
  // Nil means there is nothing to send: the book does not use audits, the document is not stored
  // yet, or the user said no. The question comes last, so it is asked only when the request could
  // really go out.
  if (!TInvGroupC::BookAudits()) {
    TJons::ShowTip(cMsgNoUnAudit);
    return ISuperObject();
  }
  if (IC.IsNewSt()) return ISuperObject();
  if (!TInvRW::Ask(cMsgGroupAskUnAudit)) return ISuperObject();
  return IdReq(col::sr_ID, IC.qSr->AID());
}

bool TInvGroupRW::TakeUnAudit(const ISuperObject& ans) {
  if (!TJons::IsValid(ans)) return false;
  // The document is not read again; the flag is taken back on the header and on all three lists so
  // that they agree.
  IC.qSr->SetAudt(false);
  for (TInvSrE* l : {IC.qSreM, IC.qSreT, IC.qSreC}) l->SetAudt(false);
  return true;
}

// ---- templates --------------------------------------------------------------

void TInvGroupTemp::AddTempDisplay(const ISuperObject& zRows) {
  for (const ISuperObject& r : TJons::Arr(zRows)) {
    r.SetS("tp_ADTypeNM", TJons::IV(r, "tp_ADType") == 1 ? "加工" : "拆解");
    r.SetS("tp_Sel", "选择模板");
    r.SetS("tp_Del", "删除模板");
  }
}

void TInvGroupTemp::ToLocalData(const ISuperObject& aRtnData) {
  AddTempDisplay(aRtnData);
  // Adds to the list without clearing it, so a caller empties qTempData first, as ReadTempList and
  // DeleteTemp do.
  for (const ISuperObject& r : TJons::Arr(aRtnData)) IC->qTempData.Add(r);
}

bool TInvGroupTemp::ReadTempList(const std::string& zCmID) {
  // Emptied before anything can fail, so a failed read does not leave another product's templates
  // on show.
  IC->qTempData = ISuperObject::Array();
  if (zCmID.empty()) return false;
  ISuperObject ans = DataPostEx.Exe(kRead, "ExReadTempList", IdReq("CmID", zCmID));
  if (!TJons::IsValid(ans)) return false;
  ToLocalData(ans);
  return true;
}

void TInvGroupTemp::AddSre(const ISuperObject& zData, ISuperObject& NewData) {
  NewData = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zData)) {
    // These short keys are the stored form of a template line, and ReadTempRow unpacks them by the
    // same names; renaming one makes stored templates lose that value. Blank lines are packed as
    // well and are skipped on loading by their empty I.
    ISuperObject o = ISuperObject::Object();
    o.SetS("I", TJons::S(r, col::sre_CmID));
    o.SetS("P", TJons::S(r, col::sre_CmNM));
    o.SetD("N", TJons::DV(r, col::sre_Num));
    o.SetS("D", TJons::S(r, col::sre_DepotID));
    o.SetS("DN", TJons::S(r, col::sre_Depot));
    o.SetS("U", TJons::S(r, col::sre_Unit));
    NewData.Add(o);
  }
}

std::string TInvGroupTemp::NodeName(const std::string& zName) {
  // Names of up to five characters stay as they are; abcdefg becomes "abcde..." with the quotes
  // included.
  if (CharCount(zName) <= 5) return zName;
  return "\"" + CharLeft(zName, 5) + "...\"";
}

std::string TInvGroupTemp::ListNode(const ISuperObject& zRows, const std::string& zWord) {
  std::string text;
  int parts = 0;
  for (const ISuperObject& r : TJons::Arr(zRows)) {
    // Example: five parts A to E, one 个 of each, give 1个A,1个B,1个C,1个D等5种零件; where the last comma
    // is removed before the count is added. Without a filled line the result is empty, so the word
    // for the list does not appear on its own.
    if (!HasCmmdt(r)) continue;
    // the summary names the first four parts; the count counts them all
    if (++parts <= 4)
      text +=
          Num2(TJons::DV(r, col::sre_Num)) + TJons::S(r, col::sre_Unit) + NodeName(TJons::S(r, col::sre_CmNM)) + ",";
  }
  if (text.empty()) return "";
  text.pop_back();
  return text + "等" + std::to_string(parts) + "种" + zWord + ";";
}

std::string TInvGroupTemp::GetNode() { return ListNode(IC->DataT(), "零件") + ListNode(IC->DataC(), "边角料"); }

ISuperObject TInvGroupTemp::ToTemp() {
  const ISuperObject m = IC->MSrE();
  TInvSR* h = IC->qSr;
  ISuperObject row = ISuperObject::Object();
  // Starts from an empty id each time, so saving after loading a template does not reuse the
  // loaded template's id.
  row.SetS("tp_ID", "");
  ChkRowID(row, "tp_ID");
  row.SetS("tp_Date", TJons::S(h->SRData(), col::sr_Date));
  row.SetI("tp_ADType", IC->AssOrDss() ? 1 : 0);
  row.SetI("tp_TypeID", IC->TypeID());
  row.SetS("tp_DepotID", h->DepotID());
  row.SetS("tp_DepoyToID", h->DepotToID());
  row.SetS("tp_Name",
           IC->ADNode() + TJons::S(m, col::sre_CmNM) + Num2(TJons::DV(m, col::sre_Num)) + TJons::S(m, col::sre_Unit));
  row.SetS("tp_CmdID", TJons::S(m, col::sre_CmID));
  row.SetS("tp_CmdNM", TJons::S(m, col::sre_CmNM));
  row.SetD("tp_CmNum", TJons::DV(m, col::sre_Num));
  row.SetS("tp_CmUnit", TJons::S(m, col::sre_Unit));
  ISuperObject gt, gc;
  AddSre(IC->DataT(), gt);
  AddSre(IC->DataC(), gc);
  ISuperObject gb = ISuperObject::Array();
  // Expense rows are packed as they stand, incomplete ones included; the full-row test applies to
  // storing a document, not to a template.
  for (const ISuperObject& r : IC->qDataB) {
    ISuperObject o = ISuperObject::Object();
    o.SetS("CI", TJons::S(r, col::fn_CustID));
    o.SetS("CN", TJons::S(r, col::fn_CustNM));
    o.SetS("SM", TJons::S(r, col::fne_Somm));
    o.SetD("MN", TJons::DV(r, col::fne_Money));
    o.SetS("AI", TJons::S(r, col::fne_FnAccID));
    o.SetS("AN", TJons::S(r, col::fne_FnAccNM));
    o.SetI("SC", TJons::IV(r, col::fne_SbjCode));
    gb.Add(o);
  }
  // The three lists are stored as JSON text inside the template row, and ReadTempRow parses them
  // again.
  row.SetS("tp_GT", gt.AsJSon());
  row.SetS("tp_GC", gc.AsJSon());
  row.SetS("tp_GB", gb.AsJSon());
  row.SetS("tp_Node", GetNode());
  row.SetI("State", 1);
  return row;
}

bool TInvGroupTemp::SaveTemp() { return TakeSave(DataPostEx.Save(kSave, "ExTempSave", ToTemp())); }

bool TInvGroupTemp::TakeSave(const ISuperObject& ans) {
  if (!TJons::IsValid(ans)) return false;
  TJons::ShowTip(cMsgTempSaved);
  return true;
}

bool TInvGroupTemp::ReadTempRow(const std::string& zTpID) {
  ISuperObject tp;
  // Looks in the templates already read for the product and sends no request for the template
  // itself, so qTempData must be filled beforehand.
  for (const ISuperObject& r : IC->qTempData)
    if (TJons::S(r, "tp_ID") == zTpID) tp = r;
  if (tp.IsNil()) return false;
  const bool ass = TJons::IV(tp, "tp_ADType") == 1;
  IC->SetAssOrDss(ass);
  IC->SetADNode(TInvGroupC::KindText(ass));
  TInvSR* h = IC->qSr;
  // The depots go in before any line is built, because CmmdtLine takes the header's depot.
  h->SetDepotID(TJons::S(tp, "tp_DepotID"));
  h->SetDepotToID(TJons::S(tp, "tp_DepoyToID"));
  // Names of commodities that could not be found. Loading goes on without them, and a single
  // message at the end lists them all.
  std::vector<std::string> gone;
  ISuperObject m;
  if (CmmdtLine(TJons::S(tp, "tp_CmdID"), h->DepotID(), m)) {
    m.SetD(col::sre_Num, TJons::DV(tp, "tp_CmNum"));
    m.SetS(col::sre_Unit, TJons::S(tp, "tp_CmUnit"));
    m.SetS(col::sre_DepotID, TJons::S(tp, "tp_DepotID"));
    IC->qSreM->SetSreData(m);
  } else {
    gone.push_back(TJons::S(tp, "tp_CmdNM"));
  }
  if (IC->qSreM->CountAll() == 0) IC->qSreM->AddNullCmmRow(true);
  // Each line is built from the commodity as it is now, then takes quantity, depot and unit from
  // the template. The amount is worked out after the quantity is set, otherwise it would belong to
  // the new row's quantity. A list that received nothing gets one blank line for the grid.
  auto unpack = [&](const char* zKey, TInvSrE* zList) {
    ISuperObject rows = ISuperObject::Parse(TJons::S(tp, zKey));
    for (const ISuperObject& e : TJons::Arr(rows)) {
      const std::string id = TJons::S(e, "I");
      if (id.empty()) continue;
      ISuperObject l;
      if (!CmmdtLine(id, h->DepotID(), l)) {
        gone.push_back(TJons::S(e, "P"));
        continue;
      }
      l.SetD(col::sre_Num, TJons::DV(e, "N"));
      l.SetS(col::sre_DepotID, TJons::S(e, "D"));
      l.SetS(col::sre_Depot, TJons::S(e, "DN"));
      l.SetS(col::sre_Unit, TJons::S(e, "U"));
      TInvSrE::PriceTimesNum(l);
      zList->SetSreData(l);
    }
    if (zList->CountAll() == 0) zList->AddNullCmmRow(true);
  };
  unpack("tp_GT", IC->qSreT);
  unpack("tp_GC", IC->qSreC);
  for (const ISuperObject& e : TJons::Arr(ISuperObject::Parse(TJons::S(tp, "tp_GB")))) {
    ISuperObject r = IC->AddNullFnERow(true);
    r.SetS(col::fn_CustID, TJons::S(e, "CI"));
    r.SetS(col::fn_CustNM, TJons::S(e, "CN"));
    r.SetS(col::fne_Somm, TJons::S(e, "SM"));
    r.SetD(col::fne_Money, TJons::DV(e, "MN"));
    r.SetS(col::fne_FnAccID, TJons::S(e, "AI"));
    r.SetS(col::fne_FnAccNM, TJons::S(e, "AN"));
    r.SetI(col::fne_SbjCode, TJons::IV(e, "SC"));
  }
  // One blank row after the template's expenses for further entry; it is the only row when the
  // template had none.
  IC->AddNullFnERow(true);
  if (!gone.empty()) {
    std::string names;
    for (const std::string& n : gone) names += (names.empty() ? "" : "、") + n;
    TJons::ShowTip("模板中以下商品已不存在，未载入：" + names);
  }
  return true;
}

bool TInvGroupTemp::DeleteTemp(const std::string& zTpID, const std::string& zCmID) {
  // The product id is required because the answer is taken as that product's template list, which
  // replaces qTempData.
  if (zCmID.empty()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetI("FunType", 10);
  req.SetS("ID", zTpID);
  req.SetS("CmID", zCmID);
  req.SetI("State", 0);
  ISuperObject ans = DataPostEx.Save(kSave, "ExTempState", req);
  if (!TJons::IsValid(ans)) return false;
  IC->qTempData = ISuperObject::Array();
  ToLocalData(ans);
  return true;
}

// ---- plans ------------------------------------------------------------------

std::string TInvGroupPlan::DoneShare(double zDone, double zPlanned) {
  // The test for zero planned avoids a division by zero and gives 0%. With 3 done of 8 planned the
  // share is 0.375, shown as 37.5%.
  const double share = TFun::EqualFloat(zPlanned, 0) == 0 ? 0 : TFun::RoundFloatEx(zDone / zPlanned, 10);
  return Num2(share * 100) + "%";
}

void TInvGroupPlan::SetPlanDataToList(const ISuperObject& zRows) {
  // only submitted plans that are not finished are sources
  ISuperObject keep = ISuperObject::Array();
  for (const ISuperObject& r : TJons::Arr(zRows))
    if (TJons::IV(r, "State", 1) == 1 && TJons::IV(r, "pl_IsEnd") == 0) keep.Add(r);
  // The array is emptied and refilled in place, so the caller sees the filtered list through its
  // own variable; the rows to keep must be gathered before this. For 10 planned and 4 done a row
  // shows 40% and 6 left. When more was done than planned, the remainder is negative.
  zRows.Clear();
  for (const ISuperObject& r : keep) {
    const bool ass = TJons::IV(r, "pl_ADType") == 1;
    const double planned = TJons::DV(r, "pl_CmNum");
    const double done = TJons::DV(r, "Sr_DNum");
    r.SetS("pl_CmdNM", GetCmmdtNM(r));
    r.SetS("pl_ADTypeNM", ass ? "组装" : "拆解");
    r.SetI("pl_ADTypeID", ass ? rectype::kAssembly : rectype::kDisassembly);
    r.SetS("pl_CmDoneNum", DoneShare(done, planned));
    r.SetD("pl_CmSurNum", planned - done);
    r.SetS("pl_Sel", "选择计划");
    zRows.Add(r);
  }
}

ISuperObject TInvGroupPlan::ReadPlanList(const std::string& zCmID) {
  ISuperObject ans = DataPostEx.Exe("PlanDBRead", "ExReadSurRow", IdReq("CmID", zCmID));
  if (!TJons::IsValid(ans) || !ans.IsArray()) return ISuperObject();
  SetPlanDataToList(ans);
  return ans;
}

bool TInvGroupPlan::ReadPlanRow(const std::string& zPlID) {
  ISuperObject ans = DataPostEx.Exe("PlanDBRead", "ExReadRow", IdReq("ID", zPlID));
  const ISuperObject plan = ans.IsObject() ? ans.O("Plan") : ISuperObject();
  if (!plan.IsObject() || TJons::S(plan, "pl_ID").empty()) return false;
  const bool ass = TJons::IV(plan, "pl_ADType") == 1;
  IC->SetAssOrDss(ass);
  IC->SetADNode(TInvGroupC::KindText(ass));
  // the plan's own document stays the plan's: the assembly is a new
  // document of its kind that names the plan
  TInvSR* h = IC->qSr;
  // The plan document's header goes in first as a base; the calls after it take away its id and
  // put this document's kind and plan in place. In the other order the plan's header would
  // overwrite them.
  h->SetSRData(ans.O("SR"));
  h->ClearID();
  h->SetSRTypeID(IC->TypeID());
  h->SetPlanID(TJons::S(plan, "pl_ID"));
  h->SetProID(TJons::S(plan, "pl_ProjectID"));
  // Depots and handler of the plan win over those of its document only when they are filled. The
  // product depot must be final here, as CmmdtLine uses it below.
  if (!TJons::S(plan, "pl_DepotID").empty()) h->SetDepotID(TJons::S(plan, "pl_DepotID"));
  if (!TJons::S(plan, "pl_DepotToID").empty()) h->SetDepotToID(TJons::S(plan, "pl_DepotToID"));
  if (!TJons::S(plan, "pl_GuyID").empty()) h->SetGuyID(TJons::S(plan, "pl_GuyID"));
  ISuperObject m;
  if (CmmdtLine(TJons::S(plan, "pl_CmdID"), h->DepotID(), m)) {
    m.SetD(col::sre_Num, TJons::DV(plan, "pl_CmNum"));
    m.SetS(col::sre_Unit, TJons::S(plan, "pl_CmUnit"));
    m.SetS(col::sre_DepotID, TJons::S(plan, "pl_DepotID"));
    IC->qSreM->SetSreData(m);
  } else {
    IC->qSreM->AddNullCmmRow(true);
  }
  FillList(IC->qSreT, ans.A("SRE"));
  // The parts come from the plan's own document; with their ids removed they are stored as new
  // lines and not as changes to that document.
  IC->qSreT->ClearID();
  IC->qSreT->SetTypeID(IC->PartType());
  // Scrap and expenses are not taken from the plan. GetPlan emptied both lists, so each needs a
  // blank row to type in.
  IC->qSreC->AddNullCmmRow(true);
  IC->AddNullFnERow(true);
  return true;
}
