#include "stock/uOrderToInv.h"

#include <map>
#include <string>
#include <utility>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uRequestKeys.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"
#include "masterdata/uUintClass.h"
#include "shell/uRecordNo.h"
#include "stock/uInvSrE.h"
#include "stock/uRecTypes.h"

namespace {

constexpr int64_t cPaidNow = 301, cDeposit = 302, cDepositRelease = 501;

std::string NewID() {
  TUserContext* c = UserMainCtx();
  return c ? c->SysCode() : NewRecordID();
}

std::string NewCode(int zTypeID) {
  TUserContext* c = UserMainCtx();
  return c ? c->GetCode(zTypeID) : std::string();
}

int64_t SbjBase(int64_t zCode) { return zCode - zCode % 1000; }
int64_t SbjOffset(int64_t zCode) { return zCode % 1000; }

bool IsZero(double v) { return TFun::EqualFloat(v, 0) == 0; }

void ConvertHeader(const ISuperObject& sr, int zTarget) {
  sr.SetS(col::sr_PurID, TJons::S(sr, col::sr_ID));
  sr.SetS(col::sr_PurCode, TJons::S(sr, col::sr_Code));
  sr.SetS(col::sr_ID, "");
  sr.SetI(col::sr_TypeID, zTarget);
  sr.SetS(col::sr_Code, NewCode(zTarget));
  sr.SetS(col::sr_Date, NewDocDateText());
  for (const char* k : {col::sr_ArDate, col::sr_Node, col::sr_CmBrief, col::sr_AudDate, col::sr_LogstNM,
                        col::sr_LogCode, col::sr_LogstID})
    sr.SetS(k, "");
  sr.SetI(col::sr_Auditing, 0);
  sr.SetI(col::sr_IsEnd, 0);
  sr.SetI("State", istValid);
  // a new document has no stored date (its lines are stamped when it is saved)
  sr.SetS(reqkey::OldDate, "");
}

void ConvertFundHeader(ISuperObject& srf, int zTarget, std::string& zFnID) {
  if (!srf.IsObject()) srf = ISuperObject::Object();
  const int fnType = RecCatalog ? static_cast<int>(RecCatalog->GetReFnTypeID(zTarget)) : 0;
  zFnID = NewID();
  srf.SetI(col::fn_TypeID, fnType);
  srf.SetS(col::fn_ID, zFnID);
  srf.SetS(col::fn_SRID, "");
  // the order's fund header was its own: no code, audit or state of it
  srf.SetS(col::fn_Code, NewCode(fnType));
  srf.SetI(col::fn_Auditing, 0);
  srf.SetI("State", istValid);
}

// What earlier deliveries used of each subject, per money account.
using TUsed = std::map<int64_t, std::map<std::string, double>>;

TUsed UsedBySubject(const ISuperObject& purF) {
  TUsed used;
  for (const ISuperObject& r : TJons::Arr(purF))
    if (TJons::IV(r, "State") == istValid)
      used[TJons::IV(r, col::fne_SbjCode)][TJons::S(r, col::fne_FnAccID)] += TJons::DV(r, col::fne_Money);
  return used;
}

// Takes up to *money from the used amount u; returns what was taken.
double Take(double& money, double& u) {
  const double t = money < u ? money : u;
  if (t <= 0) return 0;
  money -= t;
  u -= t;
  return t;
}

void ConvertFundEntries(const ISuperObject& srfe, const ISuperObject& purF, const std::string& zFnID,
                        const std::string& zOrderID) {
  if (!srfe.IsArray()) return;
  for (const ISuperObject& e : srfe) {
    e.SetS(col::fne_ID, NewID());
    e.SetS(col::fne_FNID, zFnID);
    e.SetS(col::fne_SRID, "");
    e.SetI(col::fne_Auditing, 0);
    const int64_t code = TJons::IV(e, col::fne_SbjCode);
    if (SbjOffset(code) == cPaidNow) e.SetI(col::fne_SbjCode, SbjBase(code) + cDeposit);
  }
  // What earlier deliveries used of a subject is taken off its entries once:
  // first from the entries of the same account, the rest from the others in
  // order, so that the carried total is the order's total minus the used sum.
  TUsed used = UsedBySubject(purF);
  std::vector<double> money;
  for (const ISuperObject& e : srfe) money.push_back(TJons::DV(e, col::fne_Money));
  for (size_t i = 0; i < srfe.Length(); ++i) {
    auto& accs = used[TJons::IV(srfe.At(i), col::fne_SbjCode)];
    auto it = accs.find(TJons::S(srfe.At(i), col::fne_FnAccID));
    if (it != accs.end()) Take(money[i], it->second);
  }
  for (size_t i = 0; i < srfe.Length(); ++i)
    for (auto& [acc, u] : used[TJons::IV(srfe.At(i), col::fne_SbjCode)]) Take(money[i], u);

  ISuperObject copies = ISuperObject::Array();
  for (size_t i = 0; i < srfe.Length(); ++i) {
    const ISuperObject e = srfe.At(i);
    const double m = money[i] > 0 ? money[i] : 0;
    e.SetD(col::fne_Money, m);
    const int64_t code = TJons::IV(e, col::fne_SbjCode);
    if (SbjOffset(code) == cDeposit) {
      ISuperObject c = e.Clone();
      c.SetI(col::fne_SbjCode, SbjBase(code) + cDepositRelease);
      c.SetS(col::fne_ID, NewID());
      c.SetS(col::fne_SRID, zOrderID);
      copies.Add(c);
    }
  }
  TJons::MergeArr(srfe, copies);
  for (size_t i = srfe.Length(); i-- > 0;)
    if (IsZero(TJons::DV(srfe.At(i), col::fne_Money))) srfe.RemoveAt(i);
}

void ConvertLines(const ISuperObject& sre, const ISuperObject& purE) {
  if (!sre.IsArray()) return;
  for (const ISuperObject& l : sre) {
    l.SetS(col::sre_PurEID, TJons::S(l, col::sre_ID));
    l.SetS(col::sre_ID, "");
    l.SetS(col::sre_SRID, "");
    l.SetI(col::sre_TypeID, PurToInvType(static_cast<int>(TJons::IV(l, col::sre_TypeID))));
    l.SetI(col::sre_ShelDays, 0);
    for (const char* k : {col::sre_ShelSDate, col::sre_ShelEDate, col::sre_IMEI, col::sre_Tax, col::sre_Node,
                          col::sre_Logst, col::sre_LogstCode, col::sre_SREID})
      l.SetS(k, "");
    l.SetI(col::sre_IsAccnt, 0);
    l.SetI(col::sre_IsEnd, 0);
    l.SetI(col::sre_Auditing, 0);
    l.SetI("State", istValid);
    // the order line's time key is no key of the new line
    l.Delete(col::sre_Time);

    const std::string purEID = TJons::S(l, col::sre_PurEID);
    double done = 0;
    for (const ISuperObject& d : TJons::Arr(purE))
      if (TJons::IV(d, "State") == istValid && TJons::S(d, col::sre_PurEID) == purEID &&
          TJons::IV(d, col::sre_Auditing) == 1)
        done += TJons::DV(d, col::sre_BNum);
    if (TFun::EqualFloat(done, 0) <= 0) continue;

    const double bnum = TJons::DV(l, col::sre_BNum);
    const double bamount = TJons::DV(l, col::sre_BAmount);
    double rest = bnum - done;
    if (rest < 0) rest = 0;
    // what is left of the amount in proportion to what is left to deliver
    const double left = TFun::Divided(bamount * rest, bnum, 10);
    l.SetD(col::sre_BNum, rest);
    l.SetD(col::sre_BAmount, left);
    l.SetD(col::sre_Amount, left);
    const double ratio = TInvSrE::LineUnitRatio(l);
    if (ratio > 0) {
      l.SetD(col::sre_Num, rest / ratio);
    } else {
      // a unit the group does not know: the rest is carried in the base unit
      TUnit u;
      u.SetUnitName(TJons::S(l, col::sre_Units));
      l.SetS(col::sre_Unit, u.GetBaseUnitCaption());
      l.SetD(col::sre_Num, rest);
    }
  }
  for (size_t i = sre.Length(); i-- > 0;)
    if (IsZero(TJons::DV(sre.At(i), col::sre_BNum))) sre.RemoveAt(i);
}

}  // namespace

int PurToInvType(int zTypeID) { return static_cast<int>(rectype::DeliveryOf(zTypeID)); }

bool OrderToInv(ISuperObject& pData) {
  if (!pData.IsObject()) return false;
  ISuperObject sr = pData.O(reqkey::SR);
  if (!sr.IsObject() || TJons::IV(sr, col::sr_IsEnd) == 2) return false;
  const std::string orderID = TJons::S(sr, col::sr_ID);
  const int target = PurToInvType(static_cast<int>(TJons::IV(sr, col::sr_TypeID)));
  ConvertHeader(sr, target);

  ISuperObject srf = pData.O(reqkey::SRF);
  std::string fnID;
  ConvertFundHeader(srf, target, fnID);
  pData.SetO(reqkey::SRF, srf);
  ConvertFundEntries(pData.O(reqkey::SRFE), pData.O("PurF"), fnID, orderID);

  ISuperObject sre = pData.O(reqkey::SRE);
  ConvertLines(sre, pData.O("PurE"));
  return sre.IsArray() && sre.Length() > 0;
}
