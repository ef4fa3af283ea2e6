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
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

}  // namespace

TMoneyPlaces MoneyPlaces() {
  TMoneyPlaces p = PlacesSource().CallOr(TMoneyPlaces{});
  return {Clamped(p.Money), Clamped(p.Price)};
}

void SetMoneyPlacesSource(std::function<TMoneyPlaces()> zSource) { PlacesSource().Set(std::move(zSource)); }

std::string MoneyText(double zValue) { return TFun::FloatToStrA(zValue, MoneyPlaces().Money); }

std::string PriceText(double zValue) { return TFun::FloatToStrA(zValue, MoneyPlaces().Price); }

TMoneyKind MoneyKindOf(std::string_view zField) {
  const size_t cut = zField.find('_');
  const std::string_view name = cut == std::string_view::npos ? zField : zField.substr(cut + 1);
  if (name.empty()) return TMoneyKind::mkNone;
  if (EndsWith(name, "Amount") || EndsWith(name, "Money") || StartsWith(name, "Amount") || name == "PaySum")
    return TMoneyKind::mkMoney;
  if (EndsWith(name, "Price") || StartsWith(name, "Prc")) return TMoneyKind::mkPrice;
  return TMoneyKind::mkNone;
}

std::string MoneyFieldText(std::string_view zField, const std::string& zText) {
  const TMoneyKind kind = MoneyKindOf(zField);
  if (kind == TMoneyKind::mkNone || zText.empty()) return zText;
  double v = 0;
  if (!TryStrToFloat(zText, v) || !std::isfinite(v)) return zText;
  return kind == TMoneyKind::mkMoney ? MoneyText(v) : PriceText(v);
}
