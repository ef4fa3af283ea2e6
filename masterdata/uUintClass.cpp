/*
 * Holds a commodity's unit group as text together with its parsed parts, and converts quantities
 * and prices between its units. NameToUnitInfo sets the text, base and auxiliary units together;
 * SetUnit and SetAID both feed their strings through it. Ratios stay as text, so a group can be
 * written back exactly, and become numbers in UnitRatio, on which the conversions rest. Parsing is
 * lenient and drops malformed items, while CheckUnitStr is the strict test.
 */
#include "masterdata/uUintClass.h"

#include <cmath>

#include "core/uColsCmmdt.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSuperObject.h"

// The id is stored before the load, so when the load fails the object still carries the id but has
// no units.
TUnit::TUnit(const std::string& pAID) : qID(pAID) {
  if (!pAID.empty()) SetAID(pAID);
}

void TUnit::SetAID(const std::string& pID) {
  ISuperObject data = ISuperObject::Object();
  data.SetS("ID", pID);
  ISuperObject answer = DataPostEx.Exe("SettingDBRead", "GetUnit", data);
  if (!TJons::IsValid(answer, true) || !answer.IsObject()) return;
  SetUnitName(TJons::S(answer, col::cu_Unt));
  qID = pID;
}

int TUnit::UnitCount() const { return qName.empty() ? 0 : static_cast<int>(qExtend.size()) + 1; }

// An empty group still yields one entry, the empty base name, although UnitCount gives 0.
std::vector<std::string> TUnit::UnitList() const {
  std::vector<std::string> r{qBase};
  for (const auto& [name, ratio] : qExtend) r.push_back(name);
  return r;
}

std::string TUnit::UnitCaptions() const { return TFun::ListToStr(UnitList(), ","); }

std::vector<std::string> TUnit::UnitRList() const {
  std::vector<std::string> r{qBase};
  for (const auto& [name, ratio] : qExtend) r.push_back(name + "(" + ratio + qBase + ")");
  return r;
}

std::string TUnit::UnitRCaptions() const {
  std::string s = TFun::ListToStr(UnitRList(), ",");
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

std::string TUnit::UnitECaptions() const {
  std::string s = UnitRCaptions();
  // The first comma ends the base name only because unit names may not contain one:
  // 个,盒(12个),箱(144个) gives 盒(12个),箱(144个).
  size_t p = s.find(',');
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

std::string TUnit::MaxUnitCaption() const {
  // The order of the text decides and ratios are not compared: 个(12:盒;144:箱) gives 箱 because it is
  // written last.
  if (IsMultiple() && !qExtend.empty()) return qExtend.back().first;
  return qBase;
}

bool TUnit::IsMult(const std::string& zUnitName) {
  return zUnitName.find('(') != std::string::npos && zUnitName.find(')') != std::string::npos;
}

void TUnit::NameToUnitInfo(const std::string& pUnitsName) {
  if (pUnitsName.empty()) return;
  qName = pUnitsName;
  // Cleared before the early return below, so a plain name leaves no auxiliary units of the
  // earlier group behind.
  qExtend.clear();
  size_t open = pUnitsName.find('(');
  if (open == std::string::npos) {
    qBase = pUnitsName;
    return;
  }
  qBase = pUnitsName.substr(0, open);
  size_t close = pUnitsName.find(')', open + 1);
  // Without a closing parenthesis everything after the opening one is read as items.
  std::string inner = pUnitsName.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  for (const std::string& item : TFun::StrToList(inner, ';')) {
    size_t colon = item.find(':');
    // An item without a colon, or with no name after it, is dropped here while qName keeps the
    // full text; CheckUnitStr detects the difference. An empty ratio is kept and later counts as
    // 0.
    if (colon == std::string::npos) continue;
    std::string name = item.substr(colon + 1);
    if (name.empty()) continue;
    qExtend.emplace_back(name, item.substr(0, colon));
  }
}

bool TUnit::SetUnit(const std::string& pBaseName, const std::string& pSubName_1, const std::string& pSubRadio_1,
                    const std::string& pSubName_2, const std::string& pSubRadio_2, const std::string& pSubName_3,
                    const std::string& pSubRadio_3, const std::string& pSubName_4, const std::string& pSubRadio_4,
                    bool pIsM) {
  std::string result = pBaseName;
  if (pIsM) {
    const std::pair<const std::string*, const std::string*> pairs[] = {
        {&pSubName_1, &pSubRadio_1}, {&pSubName_2, &pSubRadio_2}, {&pSubName_3, &pSubRadio_3},
        {&pSubName_4, &pSubRadio_4}};
    std::string items;
    for (const auto& [name, ratio] : pairs)
      if (!name->empty() && !ratio->empty()) items += RatioText(*ratio) + ":" + *name + ";";
    if (!items.empty()) {
      // Each item was added with a trailing ";", so the last one is cut: "12:盒;144:箱;" becomes
      // "12:盒;144:箱". With no complete pair the result stays the plain base name, without
      // parentheses.
      items.pop_back();
      result = pBaseName + "(" + items + ")";
    }
  }
  if (!result.empty()) SetUnitName(result);
  return true;
}

double TUnit::UnitRatio(const std::string& pUnit) const {
  // The base is tested first and then the first auxiliary unit of that name decides, so a repeated
  // name is never reached.
  if (pUnit == qBase) return 1;
  for (const auto& [name, ratio] : qExtend) {
    if (name != pUnit) continue;
    double v = 0;
    if (!TryStrToFloat(ratio, v) || !std::isfinite(v)) return 0;
    return v;
  }
  return 0;
}

namespace {
// Every conversion: 0 unless each ratio it needs is above 0.
bool Usable(double r) { return r > 0; }
}  // namespace

double TUnit::CnvNumberToBase(const std::string& pGivenUnit, double pNumber) const {
  double r = UnitRatio(pGivenUnit);
  return Usable(r) ? pNumber * r : 0;
}

double TUnit::CnvBaseNumberTo(const std::string& pGivenUnit, double pNumber) const {
  double r = UnitRatio(pGivenUnit);
  return Usable(r) ? pNumber / r : 0;
}

double TUnit::CnvNumber(const std::string& pGivenUnit, const std::string& pIntoUint, double pNumber) const {
  double g = UnitRatio(pGivenUnit), i = UnitRatio(pIntoUint);
  // 2箱 into 盒 with ratios 144 and 12: 144 × 2 / 12 = 24.
  return Usable(g) && Usable(i) ? g * pNumber / i : 0;
}

double TUnit::CnvMoneyToBase(const std::string& pGivenUnit, double pMoney) const {
  double r = UnitRatio(pGivenUnit);
  // Prices run opposite to quantities: 288 per 箱 of 144 个 is 2 per 个.
  return Usable(r) ? pMoney / r : 0;
}

double TUnit::CnvBaseMoneyTo(const std::string& pGivenUnit, double pMoney) const {
  double r = UnitRatio(pGivenUnit);
  return Usable(r) ? pMoney * r : 0;
}

double TUnit::CnvMoney(const std::string& pGivenUnit, const std::string& pIntoUint, double pMoney) const {
  double g = UnitRatio(pGivenUnit), i = UnitRatio(pIntoUint);
  return Usable(g) && Usable(i) ? i * (pMoney / g) : 0;
}

std::string TUnit::CnvBaseToNumD(const std::string& pGivenUnit, double pNumber, bool isShowUnit) const {
  const std::string givenSuffix = isShowUnit ? pGivenUnit : std::string();
  const std::string baseSuffix = isShowUnit ? qBase : std::string();
  // Returns before the ratio is looked up, so zero or a negative quantity is written even for an
  // unknown unit.
  if (pNumber <= 0) return TFun::FloatToStrB(pNumber, 6) + baseSuffix;
  double r = UnitRatio(pGivenUnit);
  if (!Usable(r)) return "";
  // A quotient a hair below a whole number (287.99999999 / 144 from decimal
  // input) counts as that whole number, so 288 never reads 1箱+144个.
  double quotient = pNumber / r;
  double whole = std::trunc(quotient);
  if (TFun::EqualFloat(quotient, whole + 1) == 0) whole += 1;
  std::string result;
  // A whole part of 0 is left out: 5 个 in 箱 reads 5个, with no 0箱+ before it.
  if (TFun::EqualFloat(whole, 0) != 0) result = TFun::FloatToStrB(whole, 0) + givenSuffix;
  // After the rounding up above, the rest can be slightly negative (287.99999999 - 2 × 144), and
  // the test below then drops it. For 300 it is 300 - 2 × 144 = 12.
  double rest = pNumber - whole * r;
  if (TFun::EqualFloat(rest, 0) > 0) {
    if (!result.empty()) result += "+";
    result += TFun::FloatToStrB(rest, 6) + baseSuffix;
  }
  return result;
}

bool TUnit::IsUnitNameText(const std::string& zName) { return zName.find_first_of("();:,") == std::string::npos; }

int TUnit::CheckUnitNames(const std::vector<std::string>& zNames) {
  for (size_t i = 0; i < zNames.size(); ++i) {
    const std::string& name = zNames[i];
    if (name.empty()) continue;
    if (!IsUnitNameText(name)) return static_cast<int>(i);
    // Only earlier names are compared, so the later of two equal names is reported: 个, 盒, 个 gives
    // 2.
    for (size_t j = 0; j < i; ++j)
      if (zNames[j] == name) return static_cast<int>(i);
  }
  return -1;
}

bool TUnit::CheckUnitStr(const std::string& zUnit) {
  if (zUnit.empty()) return false;
  TUnit u;
  u.SetUnitName(zUnit);
  if (u.qBase.empty()) return false;
  // Written back from what was read, the text must come out the same:
  // otherwise an item was dropped, a ratio went missing or something
  // follows the closing parenthesis.
  std::string back = u.qBase;
  if (u.IsMultiple()) {
    back += "(";
    for (size_t i = 0; i < u.qExtend.size(); ++i) {
      // An empty ratio would pass the comparison below, since ":盒" is written back as ":盒", so it
      // is refused here.
      if (u.qExtend[i].second.empty()) return false;
      back += (i ? ";" : "") + u.qExtend[i].second + ":" + u.qExtend[i].first;
    }
    back += ")";
  }
  if (back != zUnit) return false;
  return CheckUnitNames(u.UnitList()) < 0;
}

std::string TUnit::RatioText(const std::string& zRatio) {
  double v = 0;
  if (!TryStrToFloat(zRatio, v) || !std::isfinite(v)) return zRatio;
  return TFun::FloatToStrB(v, 6);
}

// Meant for comparing: 个(12.0000:盒) becomes 个(12:盒). Item order is kept, so the same units listed
// in another order still differ, and whatever the parser dropped is missing from the result.
std::string TUnit::NormalUnitName(const std::string& zUnit) {
  TUnit u;
  u.SetUnitName(zUnit);
  if (!u.IsMultiple()) return zUnit;
  std::string r = u.qBase + "(";
  for (size_t i = 0; i < u.qExtend.size(); ++i)
    r += (i ? ";" : "") + RatioText(u.qExtend[i].second) + ":" + u.qExtend[i].first;
  return r + ")";
}
