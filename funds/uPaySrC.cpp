/*
 * Holds one settlement as two parts, the fund record in FSrfObj and the document rows in FPayList.
 * A partner's open documents fill the rows, ticks and typed amounts change fns_AmountT in them,
 * and the fund part gets their sum through a callback. Once the input is checked, both parts go
 * into one request; its answer returns through WriteData, as a stored settlement does when it is
 * opened. Ticks and totals are worked out from the rows when asked.
 */
#include "funds/uPaySrC.h"

#include <algorithm>

#include "core/uColsFunds.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "funds/uPaySrWr.h"

namespace {

const char* const cRoute = "PaySrDBRead";

}  // namespace

TPaySrC::TPaySrC(int pTypeID) : TFnEditC(pTypeID, cRoute), FPayList(ISuperObject::Array()) {
  // The fund part gets a callback instead of a number, so each call sums the rows as they stand
  // then. It is made in the body, when FPayList already exists.
  FSrfObj = std::make_unique<TInvPay>(static_cast<int>(SbjJS()), [this] { return InvSum(); }, cPayCodesSRF, pTypeID,
                                      ftpSRF);
  RegPrintPam({{{CustCpt(), true}, {"结算日期", true}, {"经手人", true}}});
}

TSeal TPaySrC::PayState() const {
  return StateToSeal(static_cast<TInvState>(FSrfObj->State()), AID(), FSrfObj->Audt());
}

TFnEditC::TDocView TPaySrC::View() const {
  return DocView(IsNewSt(), IsAuditSt(), FSrfObj->State(), TJons::S(FSrfObj->FnData(), col::fn_Date));
}

TDocState TPaySrC::DocState() const {
  return CmdState(PayState(), TJons::S(FSrfObj->FnData(), col::fn_Date));
}

// An empty answer leaves the page as it is; otherwise WriteData replaces everything, amounts not
// yet saved included.
bool TPaySrC::ReReadChanged() {
  const ISuperObject ans = ReadChanged(cRoute, AID(), FSrfObj->State(), IsAuditSt());
  if (!ans) return false;
  WriteData(ans);
  return true;
}

bool TPaySrC::SetAID(const std::string& zID) {
  if (zID.empty()) {
    Nav().ReadInvList();
    return true;
  }
  return OpenID(cRoute, zID, AID(), [this](const ISuperObject& a) { WriteData(a); });
}

// Returns count too, as the test is for not 0: amounts of 100, 0 and -20 give 2 here and 80 in
// InvSum.
int TPaySrC::InvCount() const {
  int n = 0;
  for (const ISuperObject& r : FPayList)
    if (TFun::EqualFloat(TJons::DV(r, "fns_AmountT"), 0) != 0) ++n;
  return n;
}

double TPaySrC::InvSum() const {
  double s = 0;
  for (const ISuperObject& r : FPayList) s += TJons::DV(r, "fns_AmountT");
  return s;
}

// An empty array is a valid answer with nothing to settle, so it gets its own message first.
// Header and rows change after the last test, so a refusal keeps the former ones.
bool TPaySrC::ReadSRCustData(const std::string& zCustID, const std::string& zCustNM) {
  ISuperObject req = ISuperObject::Object();
  req.SetS("CustID", zCustID);
  req.SetI("SbjJS", SbjJS());
  ISuperObject ans = DataPostEx.Exe(cRoute, "ExReadNewRow", req);
  if (!ans || (ans.IsArray() && ans.Length() == 0)) return Refuse("目前还没有需要" + PayP() + "的库存单据！");
  if (!AnswerOk(ans, "没找到可用的结算信息...")) return false;
  if (!ans.IsArray()) return Refuse("没找到可用的结算信息...");
  FSrfObj->SetCustID(zCustID);
  FSrfObj->SetCustNM(zCustNM);
  FPayList = ans;
  return true;
}

void TPaySrC::SetAmount(int zIdx, double zAmount) {
  ISuperObject r = zIdx >= 0 ? FPayList.At(static_cast<size_t>(zIdx)) : ISuperObject();
  if (!r) return;
  const double open = TJons::DV(r, "fns_AmountN");
  // min and max order the bounds for either sign, as std::clamp needs. An open amount of 100
  // allows 0 to 100, so 120 becomes 100 and -5 becomes 0; a return open at -30 allows -30 to 0, so
  // -50 becomes -30.
  double amount = std::clamp(zAmount, std::min(0.0, open), std::max(0.0, open));
  // A remainder within EqualFloat's tolerance is stored as exact 0, so InvSum gathers nothing from
  // a row that RowTicked reads as unticked.
  if (TFun::EqualFloat(amount, 0) == 0) amount = 0;
  r.SetD("fns_AmountT", amount);
}

void TPaySrC::TickRow(int zIdx, bool zOn) {
  ISuperObject r = zIdx >= 0 ? FPayList.At(static_cast<size_t>(zIdx)) : ISuperObject();
  if (r) SetAmount(zIdx, zOn ? TJons::DV(r, "fns_AmountN") : 0);
}

// The tick is derived from the amount and not stored, so an amount of 0 unticks the row without a
// second step.
bool TPaySrC::RowTicked(int zIdx) const {
  ISuperObject r = zIdx >= 0 ? FPayList.At(static_cast<size_t>(zIdx)) : ISuperObject();
  return r && TFun::EqualFloat(TJons::DV(r, "fns_AmountT"), 0) != 0;
}

void TPaySrC::Clear() {
  FSrfObj->Clear();
  FPayList = ISuperObject::Array();
  for (const char* f : {col::fn_CustNM, col::fn_Date, col::fn_GuyNM}) FHPrintPam.SetValue(f, "");
  Nav().ReadInvList();
}

void TPaySrC::WriteData(const ISuperObject& zAnswer) {
  const ISuperObject fn = zAnswer.O("Fn");
  FSrfObj->Clear();
  FSrfObj->SetFnData(fn);
  // the display names the default header has no member for
  FSrfObj->SetCustNM(TJons::S(fn, col::fn_CustNM));
  FSrfObj->SetSrfData(zAnswer.O("FnE"));
  // Cloned because SetAmount writes into these rows, and the answer must not change with them.
  FPayList = TJons::Arr(zAnswer.O("FnS")).Clone();
  FSrfObj->FillPrintData();
  for (const char* f : {col::fn_CustNM, col::fn_Date, col::fn_GuyNM}) FHPrintPam.SetValue(f, TJons::S(fn, f));
  // An answer without InvList keeps the navigation list already loaded; the current entry is set
  // after the list is updated.
  if (zAnswer.Has("InvList")) Nav().UpdateData(zAnswer.O("InvList"));
  Nav().SetCurrInv(AID());
}

TFnCheck TPaySrC::CheckInput() {
  if (FSrfObj->CustID().empty()) return {fiCust, "请输入有效的" + CustCpt() + "！"};
  std::string mess;
  if (!DateInPeriod(FSrfObj->FDate(), mess)) return {fiDate, mess};
  if (FSrfObj->GuyID().empty()) return {fiGuy, "请选择有效的经手人！"};
  const std::string payThis = TPurPayC::PayThisCaption(PayP());
  const double paid = FSrfObj->PTMoney().Sum();
  // With a payable of 100, paying 80 gives -1, short, and 120 gives 1, over. Equal sums alone get
  // past the switch, so the test after it catches a payable of 0 or less, where both sides agree.
  switch (TFun::EqualFloat(paid, PayMoney())) {
    case -1: return {fiPayThis, payThis + " 额度不足，请调整上表分项金额或增加" + payThis + "."};
    case 1: return {fiPayThis, payThis + " 金额不要大于 " + TPurPayC::PayCaption(PayP()) + "金额！"};
    default: break;
  }
  // paying nothing is no wrong input of pay-now: there is only nothing to save
  if (TFun::EqualFloat(paid, 0) <= 0) return {fiPayThis, "请输入结算金额！", false};
  return {};
}

bool TPaySrC::PrepareSubmit(TSaveType qSaveType, TFnSend& zSend) {
  if (!MayRun(qSaveType)) return false;
  zSend = qSaveType == stpSaveUnAudit ? TPaySrWr::AuditUn(AID())
                                      : TPaySrWr::Save(qSaveType, FSrfObj->FnData(), FPayList, FSrfObj->SrfData());
  return true;
}

bool TPaySrC::TakeSubmit(TSaveType qSaveType, const ISuperObject& zAnswer) {
  return Finish(qSaveType, zAnswer, [this] { Clear(); },
                [this](const ISuperObject& a) { WriteData(a); });
}

std::vector<TCol> TPaySrC::Cols() {
  std::vector<TCol> c(14);
  c[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  c[1].SetItem("Sel", "选", 35, taCenter, {tctCheck}, true);
  c[2].SetItem("fns_Code", "单据编号", 100, taLeftJustify, {tctPrint}, false);
  c[3].SetItem("fns_TypeNM", "业务类型", 80, taCenter, {tctPrint}, false);
  c[4].SetItem("fns_Date", "单据日期", 90, taCenter, {tctPrint}, false);
  c[5].SetItem("fns_SRBrief", "商品概略", 130, taLeftJustify, {tctPrint}, false);
  c[6].SetItem("fns_Amount", "单据金额", 80, taRightJustify, {tctDouble, tctPrint}, false);
  c[7].SetItem("fns_AmountE", "费用金额", 80, taRightJustify, {tctDouble, tctPrint}, false);
  c[8].SetItem("fns_AmountD", "折扣金额", 80, taRightJustify, {tctDouble, tctPrint}, false);
  c[9].SetItem("fns_AmountP", "应结金额", 80, taRightJustify, {tctDouble, tctPrint}, false);
  c[10].SetItem("fns_AmountY", "已结金额", 80, taRightJustify, {tctDouble, tctPrint}, false);
  c[11].SetItem("fns_AmountN", "未结金额", 100, taRightJustify, {tctDouble, tctPrint, tctOldDataCol}, false);
  c[12].SetItem("fns_AmountT", "本次结算金额", 120, taRightJustify, {tctDouble, tctPrint, tctMInput}, true);
  c[13].SetItem("", "", 100, taRightJustify, {tctAutoCol}, false);
  return c;
}

// Matched to Cols by position, 14 entries in each, so a column added or moved there needs the same
// change here.
std::vector<TColGive> TPaySrC::ColGives() {
  using enum TColGive;
  return {Keep,  Keep,  Whole, Whole, Whole, Caption, Whole,
          Whole, Whole, Whole, Whole, Whole, Whole,   Caption};
}

void TPaySrC::RegPrintPam(const std::array<TPurPayC::TPamCaption, 3>& zCaptions) {
  static const char* const fields[] = {col::fn_CustNM, col::fn_Date, col::fn_GuyNM};
  FHPrintPam.ClearPrintPam();
  for (size_t i = 0; i < zCaptions.size(); ++i)
    FHPrintPam.AddPrintPam(fields[i], zCaptions[i].Caption, "", zCaptions[i].IsShow);
}

bool TPaySrC::BuildPrintInput(bool zIsView, TFnPrintInput& zInput) {
  if (!PrintBase(IsNewSt(), IsAuditSt(), zIsView, zInput)) return false;
  zInput.ColData = ColData(Cols());
  zInput.PrintPam = FHPrintPam.PrintPam();
  // Filled again because amounts may have changed since WriteData last did it, and before the
  // footer is taken from it.
  FSrfObj->FillPrintData();
  zInput.Footer = FSrfObj->PrintPam().PrintPam();
  zInput.Rows = FPayList;
  return true;
}

bool TPaySrC::Print(bool zIsView) {
  TFnPrintInput in;
  return BuildPrintInput(zIsView, in) && RunPrint(in);
}
