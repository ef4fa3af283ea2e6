/*
 * Keeps one stock document in memory while it is edited: header, lines and fund part, plus the
 * navigation list, with qRWObj working over the first three. ReadData opens it in one of three
 * ways: from a stored document, which may then become a copy or a return, from data handed over in
 * the parameters, or empty. A submit runs in the order PrepareSubmit, SendSubmit, TakeSubmit;
 * Submit chains the three. CheckSave returns the first thing to mend, and BuildPrintInput gathers
 * the document for the print hook, which all instances share.
 */
#include "stock/uInvEditC.h"

#include <vector>

#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "funds/uFnDocPost.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "stock/uInvDBSave.h"
#include "ui/uInvMenuLast.h"
#include "stock/uOrderToInv.h"
#include "stock/uRecTypes.h"
#include "stock/uSaveCheckDB.h"

namespace {

THook<void(const TInvPrintInput&)> gPrint;

// The print parameters of the fund part as the print entry takes them.
[[maybe_unused]] ISuperObject PamJson(const ISuperObject& p) { return p; }
// The overloads let BuildPrintInput fill the footer whichever of the two types the fund part's
// PrintPam returns; one of them may therefore stay unused.
[[maybe_unused]] ISuperObject PamJson(const TPrintPamData& p) { return p.PrintPam(); }

}  // namespace

void TInvEditC::SetPrintHook(TPrintFn fn) { gPrint.Set(std::move(fn)); }

void TInvEditC::RunPrint(const TInvPrintInput& zInput) { gPrint.Run(zInput); }

// The parts are wired by the addresses of the member pointers, not by their values, so they see a
// pointer change later. The fund part gets the line total through a callback, which answers 0
// while there is no line object.
TInvEditC::TInvEditC(int pTypeID) : TBaseC(pTypeID) {
  qSrObj = new TInvSR(this, 0);
  qSreObj = new TInvSrE(&qSrObj);
  qSrfObj = new TInvPay(static_cast<int>(SbjJS()), [this] { return qSreObj ? qSreObj->Sum() : 0.0; }, cPayCodesSR,
                        static_cast<int>(FnTypeID()), ftpSR);
  qRWObj = new TInvRW(&qSrObj, &qSreObj, &qSrfObj, IsPayBox());
  qNav = new TInvMenuLast("InvDBRead", "ExNowInvList", pTypeID);
  SetInvList(qNav);
  FPamTypeID = pTypeID;
}

// Each pointer is nulled right after its delete because the remaining parts still hold its
// address; the fund part's callback, for one, tests qSreObj. The list is detached with
// SetInvList(nullptr) before qNav goes, so the base is not left with a dangling pointer.
TInvEditC::~TInvEditC() {
  delete qSrObj;
  qSrObj = nullptr;
  delete qSreObj;
  qSreObj = nullptr;
  delete qSrfObj;
  qSrfObj = nullptr;
  delete qRWObj;
  qRWObj = nullptr;
  SetInvList(nullptr);
  delete qNav;
  qNav = nullptr;
}

// ---- states -----------------------------------------------------------------

TSeal TInvEditC::PurState() const {
  return StateToSeal(static_cast<TInvState>(qSrObj->State()), qSrObj->AID(), qSrObj->Audt());
}

bool TInvEditC::IsCloseSt() const { return qSrObj->State() == istClose; }

bool TInvEditC::IsLockSt() const { return qSrObj->State() == istLock || qSrObj->State() == istDel; }

// A document without an id never counts as month-closed, whatever its date; that is judged for
// stored documents only.
bool TInvEditC::IsMonthClosedSt() const {
  return !qSrObj->AID().empty() && TFnDocPost::InClosedMonth(qSrObj->OldDate());
}

std::string TInvEditC::PageCaption() const {
  // The closed-month caption gives way to the plain read-only one when the document is locked or
  // deleted, as the month is then not the only obstacle.
  if (IsMonthClosedSt() && !IsLockSt()) return Name() + " — 只 读（" + cMsgMonthClosed + "）";
  if (IsReadOnlySt()) return Name() + " — 只 读";
  return Name() + (IsEditSt() ? " — 编 辑" : " — 新 增");
}

bool TInvEditC::IsCustEnabled() const { return IsNewSt() && !rectype::IsOrderDelivery(FPamTypeID); }

bool TInvEditC::IsDepotEnabled() const { return IsCustEnabled() && FOpenType != otChkToSr; }

bool TInvEditC::IsCheckDepotPost() const { return qSrObj->IsCheckDepotPost; }

void TInvEditC::SetIsCheckDepotPost(bool v) { qSrObj->IsCheckDepotPost = v; }

bool TInvEditC::IsRefundLock() const { return IsRefund() && !qSrObj->BackID().empty(); }

// Without a UserMain the answer is false: un-audit submits are then refused and print titles get
// no not-audited mark.
bool TInvEditC::BookAudits() { return UserMain && UserMain->B_IsAdu(); }

TDocState TInvEditC::DocState() const {
  TDocState st;
  st.Seal = PurState();
  st.MonthClosed = IsMonthClosedSt();
  st.BookAudits = BookAudits();
  // The right is held as a prohibition, so auditing counts as allowed when there is no UserMain.
  st.MayAudit = !(UserMain && UserMain->U_IsNotAdu());
  return st;
}

// ---- reading ----------------------------------------------------------------

bool TInvEditC::LoadAnswer(const ISuperObject& pAnswer) {
  if (!TJons::IsValid(pAnswer, true)) return false;
  // an answer without a header is a document that is not there: taking its
  // empty parts would show the previous content under another id
  if (TJons::IsNull(pAnswer.O(reqkey::SR), true)) {
    TJons::ShowTip(cMsgInvGone);
    return false;
  }
  return qRWObj->ReadDataBase(pAnswer);
}

ISuperObject TInvEditC::ReadRow(const std::string& cID) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", cID);
  return DataPostEx.Exe("InvDBRead", "ExReadRow", req);
}

// An empty id is no failure: it clears the document and returns true. ReadData relies on this to
// open a new one.
bool TInvEditC::Read(const std::string& cID) {
  if (cID.empty()) {
    Clear();
    return true;
  }
  return LoadRow(cID, ReadRow(cID));
}

// Comparing the ids also keeps out an answer for another document; the content shown is replaced
// only after this check.
bool TInvEditC::LoadRow(const std::string& cID, const ISuperObject& zAnswer) {
  if (!TJons::IsValid(zAnswer, true)) return false;
  // a document that is not there answers an empty header
  if (TJons::S(zAnswer.O(reqkey::SR), col::sr_ID) != cID) {
    TJons::ShowTip(cMsgInvGone);
    return false;
  }
  return qRWObj->ReadDataBase(zAnswer);
}

// An empty result means no refusal is known. An order that is not found is passed on as a null
// object, so OrderRefusal decides what to say about it.
std::string TInvEditC::CopyRefusal(int64_t zTypeID, const std::string& zPurID) {
  if (!rectype::IsOrderDelivery(zTypeID) || zPurID.empty()) return {};
  ISuperObject ans = ReadRow(zPurID);
  // a read that fails says nothing of the order: the save still checks it
  if (!ans.IsObject() || !TJons::IsValid(ans, false)) return {};
  ISuperObject order = ans.O(reqkey::SR);
  if (TJons::S(order, col::sr_ID) != zPurID) order = ISuperObject();
  return TSaveCheckDB::OrderRefusal(order, BookAudits());
}

// True only when the stored State or audit flag differs from the one shown and the fresh answer
// was taken in. Example: shown State 1 and not audited, stored State 1 with sr_Auditing 1: the
// flags differ, so the document is reloaded. Failures end in a quiet false, without a tip from
// here.
bool TInvEditC::ReReadChanged() {
  const std::string id = qSrObj->AID();
  if (id.empty()) return false;
  ISuperObject ans = ReadRow(id);
  // An answer without a Result field is accepted; only an explicit false counts as a refusal.
  const ISuperObject* refused = ans.IsObject() ? ans.Find(reqkey::Result) : nullptr;
  if (!ans.IsObject() || (refused && !refused->AsBoolean())) return false;
  const ISuperObject sr = ans.O(reqkey::SR);
  if (TJons::S(sr, col::sr_ID) != id) return false;
  const bool same =
      TJons::IV(sr, "State") == qSrObj->State() && (TJons::IV(sr, col::sr_Auditing) == 1) == qSrObj->Audt();
  return !same && qRWObj->ReadDataBase(ans);
}

void TInvEditC::Clear() {
  FOpenType = otNode;
  qRWObj->Clear();
}

void TInvEditC::CopyToNew() {
  qSrObj->ClearID();
  // a copy of a stock-check document is no longer the sheet's difference:
  // it would post that difference a second time
  qSrObj->SetPdID("");
  qSreObj->ClearID();
  qSrfObj->ClearID();
  // a copy is a document of its own: the deposit it took over from an order,
  // the advance and the release naming the order are not taken again
  qSrfObj->DepsMoney().Clear();
  qSrfObj->AdvMoney().Clear();
  qSrfObj->WFAMoney().Clear();
}

// Turns the loaded document into a return of itself, so it must run after LoadRow. The id and code
// are taken before ClearID wipes them and end up as the back id and the source code of the new
// document.
void TInvEditC::ToBack() {
  // every line names the line it returns; the ids go before the lines
  // become new ones
  std::vector<std::string> from;
  for (const ISuperObject& r : qSreObj->AList()) from.push_back(TJons::S(r, col::sre_ID));
  const std::string backID = qSrObj->AID();
  const std::string backCode = qSrObj->Code();
  qSrObj->SetSRTypeID(FPamTypeID);
  qSrObj->SetBackID(backID);
  qSrObj->SetPurCode(backCode);
  qSrObj->ClearID();
  qSreObj->ClearID();
  size_t i = 0;
  // Ids are matched by position, so the line order must not change between the two loops: lines
  // with ids 11 and 12 become new lines whose sre_SREID is 11 and 12.
  for (const ISuperObject& r : qSreObj->AList()) r.SetS(col::sre_SREID, i < from.size() ? from[i++] : std::string());
  qSreObj->SetTypeID(qSrObj->SRTypeID());
  qSrfObj->Clear();
  qSrfObj->SetTypeID(static_cast<int>(FnTypeID()));
}

// Tells whether opening needs a database read, so that a caller can run ReadStored and TakeStored
// as separate steps. A copy or return counts here as well, provided it names an id.
bool TInvEditC::ReadsStored(const ISuperObject& aInputParm) {
  switch (static_cast<TOpenType>(TJons::IV(aInputParm, "OpenType"))) {
    case otPurToSR:
    case otChkToSr:
    case otToSr: return false;  // the document comes with the parameters
    default: return !TJons::S(aInputParm, "CrrnID").empty();
  }
}

ISuperObject TInvEditC::ReadStored(const std::string& cID) { return ReadRow(cID); }

bool TInvEditC::TakeStored(const ISuperObject& aInputParm, const ISuperObject& zAnswer) {
  const auto type = static_cast<TOpenType>(TJons::IV(aInputParm, "OpenType"));
  if (!LoadRow(TJons::S(aInputParm, "CrrnID"), zAnswer)) return false;
  // Copy and return drop the id before Opened runs, because Opened reads the navigation list only
  // for a document without one.
  if (type == otCopy) CopyToNew();
  if (type == otBack) ToBack();
  Opened(type);
  return true;
}

// Runs last in every opening: Clear resets FOpenType to otNode, so the type has to be set after
// it.
void TInvEditC::Opened(TOpenType zType) {
  FOpenType = zType;
  if (qSrObj->AID().empty()) qNav->ReadInvList();
}

bool TInvEditC::ReadData(const ISuperObject& aInputParm) {
  if (ReadsStored(aInputParm)) return TakeStored(aInputParm, ReadStored(TJons::S(aInputParm, "CrrnID")));
  const auto type = static_cast<TOpenType>(TJons::IV(aInputParm, "OpenType"));
  bool ok = false;
  switch (type) {
    case otPurToSR:
    case otChkToSr:
    case otToSr: {
      ISuperObject data = aInputParm.IsObject() ? aInputParm.O("Data") : ISuperObject();
      // The document may arrive as an object or as its JSON text; text is parsed first, and
      // anything that is not an object then fails the opening.
      if (data.DataType() == stString) data = ISuperObject::Parse(data.AsString());
      ok = data.IsObject() && LoadAnswer(data);
      break;
    }
    case otCopy:
    case otBack:
      break;  // a copy or a return of nothing
    default:
      ok = Read("");
      break;
  }
  if (!ok) return false;
  Opened(type);
  return true;
}

// ---- checks -----------------------------------------------------------------

std::string TInvEditC::DepotCaption(bool zTo) const {
  const std::string c = zTo ? DepotTC() : DepotC();
  return c.empty() ? "仓库" : c;
}

// Checks run in a fixed order and the first failure is returned; inputs the page does not show are
// mostly skipped. An overpayment is a question, not a refusal: the caller asks and calls again
// with zOverpayAgreed true. The handler is checked after it, so the second call can still fail.
TInvCheck TInvEditC::CheckSave(const TInvShown& zShown, bool zOverpayAgreed) const {
  const TInvSR* sr = qSrObj;
  TInvPay* pay = IsPayBox() ? qSrfObj : nullptr;
  const auto missing = [](TInvInput in, std::string mess = {}) { return TInvCheck{in, ictMissing, std::move(mess)}; };
  // 1. partner
  if (zShown.Cust && sr->CustID().empty()) return missing(iiCust);
  // For such a partner a PTMoney sum of 80 against a PayMoney of 100 leaves 20 owing and is
  // refused; equal amounts pass.
  if (!sr->CustID().empty() && zShown.CustIsSys) {
    const std::string name = sr->CustNM();
    if (rectype::IsPartnerOrder(TypeID()))
      return {iiCust, ictPlain, name + "不能生成订单，如需建订单请指定具体的" + CustCpt() + "!"};
    // the walk-in customer pays (or is refunded) all at once: nothing is
    // left owing. The input to mend is the deposit where the page shows it,
    // else the amount paid now (a sale or a return has no deposit).
    if (pay && TFun::EqualFloat(pay->PTMoney().Sum(), pay->PayMoney()) < 0)
      return {!zShown.Pay ? iiCust : zShown.DownPay ? iiDownPay : iiPayThis, ictPlain,
              name + "不能挂账，如需挂账请指定具体的" + CustCpt() + "!"};
  }
  // 2. dates
  if (zShown.Date && UserMain) {
    std::string period;
    // DateBetween fills period with the reason, which goes along as the message.
    if (!UserMain->DateBetween(sr->SrDate(), period)) return missing(iiDate, period);
  }
  // The casts drop the time of day: an arrival at 45000.3 and a document at 45000.8 are both day
  // 45000, so the arrival is not too early.
  if (zShown.Arrival && zShown.ArrivalGiven && static_cast<int>(sr->ArDate()) < static_cast<int>(sr->SrDate()))
    return missing(iiArrival);
  // 3. depots
  if (zShown.Depot && sr->DepotID().empty()) return missing(iiDepot);
  if (zShown.DepotTo && sr->DepotToID().empty()) return missing(iiDepotTo);
  if (zShown.DepotTo && sr->DepotID() == sr->DepotToID())
    return {iiDepotTo, ictPlain, DepotCaption(false) + "与" + DepotCaption(true) + "，不能选择同一仓库！"};
  // 4. lines
  std::string lines;
  if (!qSreObj->CheckCmmList(lines)) return {iiLines, ictPlain, lines};
  // 5. payment
  if (zShown.Pay && pay) {
    if (pay->ExpMoney().Sum() < 0) return {iiExp, ictCaption, "不能小于0，请调整!"};
    if (pay->DiscMoney().Sum() < 0) return {iiDisc, ictCaption, "不能小于0，请调整!"};
    if (TFun::EqualFloat(pay->PayMoney(), 0) < 0) return {iiPay, ictCaption, "不能小于0，请调整定金核销或折扣额度。"};
    if (pay->WFAMoney().Sum() < 0) return {iiDownPay, ictCaption, "不能小于0，请调整!。"};
    const double over = pay->Advance();
    if (!zOverpayAgreed && TFun::EqualFloat(over, 0) > 0)
      return {iiPayThis, ictAsk,
              "，超出" + TFun::FloatToStrB(over, 2) + "元\n\r多出部分，将被计入额外收入\n\r继续保存吗？"};
  }
  // 6. handler
  if (sr->GuyID().empty()) return missing(iiGuy);
  return {};
}

// ---- actions ----------------------------------------------------------------

bool TInvEditC::Submit(TSaveType qSaveType) {
  TInvSubmit sub;
  if (!PrepareSubmit(qSaveType, sub)) return false;
  TInvRW::SendSubmit(sub);
  return TakeSubmit(sub);
}

// Rights and state are judged first, then the un-audit rule; nothing is prepared for sending once
// either refuses.
bool TInvEditC::PrepareSubmit(TSaveType qSaveType, TInvSubmit& zSubmit) {
  if (!DocMayRun(qSaveType, DocState())) {
    TJons::ShowTip(cMsgRightRefused);
    return false;
  }
  // a book that posts every save has no audit to withdraw
  if ((qSaveType == stpSaveUnAudit || qSaveType == stpUnAudit) && !BookAudits()) {
    TJons::ShowTip(cMsgNoUnAudit);
    return false;
  }
  return qRWObj->PrepareSubmit(qSaveType, zSubmit);
}

bool TInvEditC::TakeSubmit(const TInvSubmit& zSubmit) {
  if (!qRWObj->TakeSubmit(zSubmit)) return false;
  switch (zSubmit.Type) {
    case stpSaveNew:
      // The next document no longer stems from the earlier opening; otherwise a page opened with
      // otChkToSr would keep its depot input disabled.
      FOpenType = otNode;
      break;
    case stpClose:
    case stpUnClose:
      // closing and reopening change the lines' State as well
      Read(qSrObj->AID());
      break;
    default:
      break;
  }
  return true;
}

// Only a stored document without pending edits is printed, so paper and database agree. On refusal
// zMess holds the reason and zInput is left untouched.
bool TInvEditC::BuildPrintInput(bool zIsView, TInvPrintInput& zInput, std::string& zMess) {
  zMess.clear();
  if (IsNewSt() || (FIsEditFn && FIsEditFn())) {
    zMess = cMsgSaveToPrint;
    return false;
  }
  zInput = TInvPrintInput();
  zInput.TypeID = TypeID();
  zInput.ColData = GridCol;
  zInput.Title = Name();
  if (BookAudits() && !IsAuditSt()) zInput.Title += cMsgNotAudited;
  // the values as the document stands now
  qSrObj->FillPrintData();
  // FillPrintData has to come first, as PrintPam hands out what it filled in; the fund part below
  // follows the same order.
  zInput.PrintPam = qSrObj->PrintPam().PrintPam();
  if (IsPayBox()) {
    qSrfObj->FillPrintData();
    zInput.Footer = PamJson(qSrfObj->PrintPam());
  }
  zInput.Rows = qSreObj->PrintData();
  zInput.IsView = zIsView;
  return true;
}

bool TInvEditC::Print(bool zIsView) {
  TInvPrintInput in;
  std::string mess;
  if (!BuildPrintInput(zIsView, in, mess)) {
    TJons::ShowTip(mess);
    return false;
  }
  RunPrint(in);
  return true;
}

ISuperObject TInvEditC::ReadPur() { return qRWObj->ReadPurData(qSrObj->AID()); }

int TInvEditC::PurToInvTypeID() const { return PurToInvType(TypeID()); }
