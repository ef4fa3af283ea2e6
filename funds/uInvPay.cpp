#include "funds/uInvPay.h"

#include "core/uInitDataRow.h"
#include "core/uTypeUnits.h"
#include "funds/uFnAccount.h"

namespace {

const char* const cDiscRatio = "折扣额";
const char* const cDiscAmount = "折扣金额";

}  // namespace

TInvPay::TInvPay(int pSbjJS, TSumNotify pSumFun, const TPayCodes& pPayCodes, int pTypeID, int pIsSR)
    : FSumFun(std::move(pSumFun)), FTypeID(pTypeID), FIsSR(pIsSR), FOther(ISuperObject::Array()),
      FPrintPam(ISuperObject::Object()) {
  for (size_t i = 0; i < FGroups.size(); ++i) FGroups[i] = std::make_unique<TPayMoney>(pSbjJS + pPayCodes[i]);
  Clear();
}

double TInvPay::CmSum() const { return FSumFun ? FSumFun() : 0; }

double TInvPay::DownPay() {
  const double d = DepsMoney().Sum();
  return d > 0 ? d : 0;
}

double TInvPay::PayMoney() { return CmSum() + ExpMoney().Sum() - DiscMoney().Sum() - DownPay(); }

double TInvPay::Advance() {
  const double a = PTMoney().Sum() - PayMoney();
  return a > 0 ? a : 0;
}

bool TInvPay::IsDisc() { return DiscMoney().SelectSomm() == cDiscRatio; }

void TInvPay::Clear() {
  FFnData = ISuperObject::Object();
  NewRowFn(FFnData, FTypeID, FIsSR);
  ClearFnE();
}

void TInvPay::ClearFnE() {
  FOther = ISuperObject::Array();
  for (auto& g : FGroups) g->Clear();
}

void TInvPay::ClearID() {
  FFnData.SetS("fn_ID", "");
  FFnData.SetS("fn_Code", "");
  FFnData.SetI("State", istValid);
  FFnData.SetI("fn_Auditing", 0);
  for (auto& g : FGroups) g->clearID();
  for (const ISuperObject& r : FOther) r.SetS("fne_ID", "");
}

void TInvPay::SetFnData(const ISuperObject& pRow) { TJons::MergeJson(FFnData, pRow); }

void TInvPay::SetSrfData(const ISuperObject& pRows) {
  ClearFnE();
  if (!pRows.IsArray()) return;
  for (const ISuperObject& r : pRows) FOther.Add(r.Clone());
  // the order in which the groups take their rows
  for (size_t g : {1u, 2u, 0u, 4u, 3u, 5u}) {
    TPayMoney& m = *FGroups[g];
    m.SetData(pRows);
    TJons::DelJArrRowV(FOther, TPayMoney::SbjCode, std::to_string(m.EmCode()));
  }
}

ISuperObject TInvPay::GroupRows(const std::string& zFnID) {
  ISuperObject out = ISuperObject::Array();
  const std::string srID = SrID();
  for (auto& g : FGroups)
    for (const ISuperObject& r : g->Data()) {
      ISuperObject c = r.Clone();
      ChkRowID(c, "fne_ID");
      c.SetS("fne_FNID", zFnID);
      c.SetS("fne_SRID", srID);
      out.Add(c);
    }
  return out;
}

ISuperObject TInvPay::SrfData() { return GroupRows(AID()); }

ISuperObject TInvPay::GetSaveFnData() {
  ISuperObject c = FFnData.Clone();
  ChkRowID(c, "fn_ID");
  return c;
}

ISuperObject TInvPay::GetSaveFnEData(const std::string& zFnID) { return GroupRows(zFnID); }

double TInvPay::GetDiscMoney(bool pIsDisc) {
  if (!pIsDisc) return DiscMoney().Sum();
  const double sum = CmSum();
  if (sum == 0) return 0;
  return TFun::Divided(sum - DiscMoney().Sum(), sum, 2) * 100;
}

void TInvPay::SetDiscMoney(bool pIsDisc, double Value) {
  if (pIsDisc)
    DiscMoney().SetOneRowSomm(cDiscRatio, TFun::RoundFloatEx(CmSum() * (100 - Value) / 100, 2));
  else
    DiscMoney().SetOneRowSomm(cDiscAmount, Value);
}

void TInvPay::FillPrintData() {
  auto two = [](double v) { return TFun::FloatToStrB(v, 2); };
  const bool isDisc = IsDisc();
  FPrintPam.SetS("Sum", two(CmSum()));
  FPrintPam.SetS("DownPay", two(AdvMoney().Sum()));
  FPrintPam.SetS("Disc", two(GetDiscMoney(isDisc)) + (isDisc ? "%" : ""));
  FPrintPam.SetS("ExpNode", ExpMoney().SelectSomm());
  FPrintPam.SetS("Exp", two(ExpMoney().Sum()));
  FPrintPam.SetS("Pay", two(PayMoney()));
  const std::string acc = PTMoney().SelectAcc();
  FPrintPam.SetS("FnAcc", acc == "-1" ? std::string("多账户") : (FnAccount ? FnAccount->GetAccNm(acc) : ""));
  FPrintPam.SetS("PayThis", two(PTMoney().Sum()));
}

void TInvPay::SetTypeID(int v) {
  FTypeID = v;
  FFnData.SetI("fn_TypeID", v);
}
