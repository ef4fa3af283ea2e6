/*
 * Sorts field names into amounts, unit prices and the rest, and writes numbers with the decimals
 * an installed source gives. MoneyFieldText joins the steps: MoneyKindOf picks the kind, the text
 * is parsed, and MoneyText or PriceText formats the result. The places are asked for at each
 * formatting call, so a newly installed source applies from the next text on.
 */
#include "core/uMoneyText.h"

#include <algorithm>
#include <cmath>

#include "core/uFunction.h"
#include "core/uHook.h"

namespace {

THook<TMoneyPlaces()>& PlacesSource() {
  static THook<TMoneyPlaces()> hook;
  return hook;
}

int Clamped(int zPlaces) { return std::clamp(zPlaces, 0, 10); }

bool EndsWith(std::string_view s, std::string_view tail) {
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the tail.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The report columns keyed by their captions: amounts end with 额 (金额,
// 余额, 税额, 总额, 面额, 开票额), unit prices with 单价; these are the
// captions of money that end otherwise.
constexpr std::string_view kCaptionMoney[] = {"利润", "小计", "费用分摊", "折扣分摊", "应收应付", "预收预付", "收入", "支出"};

}  // namespace

TMoneyPlaces MoneyPlaces() {
  TMoneyPlaces p = PlacesSource().CallOr(TMoneyPlaces{});
  return {Clamped(p.Money), Clamped(p.Price)};
}

void SetMoneyPlacesSource(std::function<TMoneyPlaces()> zSource) { PlacesSource().Set(std::move(zSource)); }

std::string MoneyText(double zValue) { return TFun::FloatToStrA(zValue, MoneyPlaces().Money); }

std::string PriceText(double zValue) { return TFun::FloatToStrA(zValue, MoneyPlaces().Price); }

std::string PercentText(double zPercent) {
  std::string t = TFun::FloatToStrA(TFun::RoundFloatEx(zPercent, 2), 2);
  // A small negative such as -0.001 rounds to zero but can keep its sign, which would print as
  // "-0.00%".
  if (t == "-0.00") t = "0.00";
  return t + "%";
}

TMoneyKind MoneyKindOf(std::string_view zField) {
  // Only the first underscore cuts: "sre_InvPrice" gives "InvPrice", while "sre_" leaves an empty
  // name and so no money.
  const size_t cut = zField.find('_');
  const std::string_view name = cut == std::string_view::npos ? zField : zField.substr(cut + 1);
  if (name.empty()) return TMoneyKind::mkNone;
  if (EndsWith(name, "Amount") || EndsWith(name, "Money") || StartsWith(name, "Amount") || name == "PaySum" ||
      StartsWith(name, "Budget") || name == "FcAR" || name == "FcAP")
    return TMoneyKind::mkMoney;
  if (EndsWith(name, "Price") || StartsWith(name, "Prc")) return TMoneyKind::mkPrice;
  // Listed captions must match whole, so "利润" is an amount but "利润率" is not.
  if (EndsWith(name, "额") || std::find(std::begin(kCaptionMoney), std::end(kCaptionMoney), name) != std::end(kCaptionMoney))
    return TMoneyKind::mkMoney;
  if (EndsWith(name, "单价")) return TMoneyKind::mkPrice;
  return TMoneyKind::mkNone;
}

std::string MoneyFieldText(std::string_view zField, const std::string& zText) {
  const TMoneyKind kind = MoneyKindOf(zField);
  if (kind == TMoneyKind::mkNone || zText.empty()) return zText;
  double v = 0;
  if (!TryStrToFloat(zText, v) || !std::isfinite(v)) return zText;
  return kind == TMoneyKind::mkMoney ? MoneyText(v) : PriceText(v);
}
