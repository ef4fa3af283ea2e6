/*
 * Holds the payment part of a document as one header row and several groups of money entries, each
 * group owning the rows of one subject code. SetFnData and SetSrfData load it; GetSaveFnData and
 * GetSaveFnEData give copies for saving. The amounts are worked out from the groups and the
 * document's sum at each call, so they follow a change without being refreshed. Only the deposit
 * limits are remembered from the load.
 */
#include "funds/uInvPay.h"

#include <algorithm>

#include "core/uColsFunds.h"
#include "core/uMoneyText.h"
#include "core/uInitDataRow.h"
#include "core/uTypeUnits.h"
#include "funds/uFnAccount.h"

namespace {

// Both texts are written into the discount entry as its remark, and IsDisc compares that remark
// with cDiscRatio. Changing the ratio text would turn ratio discounts already stored into plain
// amounts.
const char* const cDiscRatio = "折扣额";
const char* const cDiscAmount = "折扣金额";

}  // namespace

TInvPay::TInvPay(int pSbjJS, TSumNotify pSumFun, const TPayCodes& pPayCodes, int pTypeID, int pIsSR)
    : FSumFun(std::move(pSumFun)), FTypeID(pTypeID), FIsSR(pIsSR), FOther(ISuperObject::Array()) {
  // The position in pPayCodes decides a group's role; DownPayMax, for one, expects the deposits at
  // index 3. The groups must exist before Clear, which walks through them.
  for (size_t i = 0; i < FGroups.size(); ++i) FGroups[i] = std::make_unique<TPayMoney>(pSbjJS + pPayCodes[i]);
  Clear();
}

double TInvPay::CmSum() const { return FSumFun ? FSumFun() : 0; }

double TInvPay::DownPay() {
  const double d = DepsMoney().Sum();
  return d > 0 ? d : 0;
}

// A sum of 1000 with expenses of 50, a discount of 30 and a deposit of 200 leaves 820 to pay.
double TInvPay::PayMoney() { return CmSum() + ExpMoney().Sum() - DiscMoney().Sum() - DownPay(); }

// With 820 to pay, 900 paid gives an advance of 80, while 800 paid gives 0 rather than -20.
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
  FDepsLoaded.clear();
}

// Amounts, accounts and remarks stay; only the identity, the State and the audit flag go back to
// those of an unsaved document.
void TInvPay::ClearID() {
  FFnData.SetS(col::fn_ID, "");
  FFnData.SetS(col::fn_Code, "");
  FFnData.SetI("State", istValid);
  FFnData.SetI(col::fn_Auditing, 0);
  for (auto& g : FGroups) g->clearID();
  for (const ISuperObject& r : FOther) r.SetS(col::fne_ID, "");
}

void TInvPay::SetFnData(const ISuperObject& pRow) { TJons::MergeJson(FFnData, pRow); }

void TInvPay::SetSrfData(const ISuperObject& pRows) {
  ClearFnE();
  if (!pRows.IsArray()) return;
  // FOther starts with a copy of each row and loses those whose subject code a group takes, so it
  // ends with the rows no group claims.
  for (const ISuperObject& r : pRows) FOther.Add(r.Clone());
  // the order in which the groups take their rows
  for (size_t g : {1u, 2u, 0u, 4u, 3u, 5u}) {
    TPayMoney& m = *FGroups[g];
    m.SetData(pRows);
    TJons::DelJArrRowV(FOther, col::fne_SbjCode, std::to_string(m.EmCode()));
  }
  // Remembers what each deposit row may use at most. Valid rows of 300 and -50 and a void row of
  // 200 give 300, 0 and 0.
  for (const ISuperObject& r : DepsMoney().Data())
    FDepsLoaded.push_back(TJons::IV(r, "State", istValid) == istValid ? std::max(0.0, TJons::DV(r, col::fne_Money))
                                                                      : 0);
}

double TInvPay::DownPayMax() const {
  // rows the owner removed since the load (a copy drops its deposit) count no more
  const size_t n = std::min(FDepsLoaded.size(), FGroups[3]->Data().Length());
  double m = 0;
  for (size_t i = 0; i < n; ++i) m += FDepsLoaded[i];
  return m;
}

// Spreads the wanted deposit over the loaded rows in order. With limits of 300 and 200, 350
// becomes 300 and 50; 250 becomes 250 and 0, and the second row is marked istDel. A value of 900
// is cut to 500, and the amount really set is returned.
double TInvPay::SetDownPay(double Value) {
  double rest = std::clamp(Value, 0.0, DownPayMax());
  const double stored = rest;
  ISuperObject deps = DepsMoney().Data();
  ISuperObject rels = WFAMoney().Data();
  for (size_t i = 0; i < deps.Length() && i < FDepsLoaded.size(); ++i) {
    const double amount = std::min(rest, FDepsLoaded[i]);
    rest -= amount;
    const int state = TFun::EqualFloat(amount, 0) == 0 ? istDel : istValid;
    ISuperObject dep = deps.At(i);
    dep.SetD(col::fne_Money, amount);
    dep.SetI("State", state);
    ISuperObject rel = rels.At(i);
    // The WFA row at the same position mirrors the deposit row's amount, account and State. It is
    // created when missing, but not for a deposit row that is unused.
    if (!rel) {
      if (state != istValid) continue;
      rel = ISuperObject::Object();
      rel.SetS(col::fne_ID, "");
      rel.SetI(col::fne_SbjCode, WFAMoney().EmCode());
      rel.SetS(col::fne_Somm, TJons::S(dep, col::fne_Somm));
      rels.Add(rel);
    }
    rel.SetS(col::fne_FnAccID, TJons::S(dep, col::fne_FnAccID));
    rel.SetD(col::fne_Money, amount);
    rel.SetI("State", state);
  }
  return stored;
}

// Works on clones, so the header and source ids set here do not reach the groups' own rows.
ISuperObject TInvPay::GroupRows(const std::string& zFnID) {
  ISuperObject out = ISuperObject::Array();
  const std::string srID = SrID();
  for (auto& g : FGroups)
    for (const ISuperObject& r : g->Data()) {
      ISuperObject c = r.Clone();
      ChkRowID(c, col::fne_ID);
      c.SetS(col::fne_FNID, zFnID);
      c.SetS(col::fne_SRID, srID);
      out.Add(c);
    }
  return out;
}

ISuperObject TInvPay::SrfData() { return GroupRows(AID()); }

ISuperObject TInvPay::GetSaveFnData() {
  ISuperObject c = FFnData.Clone();
  ChkRowID(c, col::fn_ID);
  return c;
}

ISuperObject TInvPay::GetSaveFnEData(const std::string& zFnID) { return GroupRows(zFnID); }

double TInvPay::GetDiscMoney(bool pIsDisc) {
  if (!pIsDisc) return DiscMoney().Sum();
  const double sum = CmSum();
  if (sum == 0) return 0;
  // The ratio is the share still paid: a discount of 150 on 1000 gives 85. A sum of 0 has been
  // answered above, since it cannot be divided by.
  return TFun::Divided(sum - DiscMoney().Sum(), sum, 2) * 100;
}

void TInvPay::SetDiscMoney(bool pIsDisc, double Value) {
  // The reverse of GetDiscMoney: a ratio of 85 on 1000 stores a discount of 150.
  if (pIsDisc)
    DiscMoney().SetOneRowSomm(cDiscRatio, TFun::RoundFloatEx(CmSum() * (100 - Value) / 100, 2));
  else
    DiscMoney().SetOneRowSomm(cDiscAmount, Value);
}

void TInvPay::FillPrintData() {
  // money with the book's places; a discount ratio is a percentage
  const bool isDisc = IsDisc();
  FPrintPam.SetValue("Sum", MoneyText(CmSum()));
  FPrintPam.SetValue("DownPay", MoneyText(DownPay()));
  FPrintPam.SetValue("Disc", isDisc ? TFun::FloatToStrB(GetDiscMoney(true), 2) + "%" : MoneyText(GetDiscMoney(false)));
  FPrintPam.SetValue("ExpNode", ExpMoney().SelectSomm());
  FPrintPam.SetValue("Exp", MoneyText(ExpMoney().Sum()));
  FPrintPam.SetValue("Pay", MoneyText(PayMoney()));
  const std::string acc = PTMoney().SelectAcc();
  // SelectAcc answers "-1" when no single account can be named, and the print then shows the text
  // for several accounts. Without the account list the name stays empty.
  FPrintPam.SetValue("FnAcc", acc == "-1" ? std::string("多账户") : (FnAccount ? FnAccount->GetAccNm(acc) : ""));
  FPrintPam.SetValue("PayThis", MoneyText(PTMoney().Sum()));
}

// The header row carries the type as well, and Clear builds a new header from FTypeID, so both are
// set together.
void TInvPay::SetTypeID(int v) {
  FTypeID = v;
  FFnData.SetI(col::fn_TypeID, v);
}
