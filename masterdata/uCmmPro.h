#pragma once
// TCmmPro: the property-value combinations a commodity's variants can take.
// Each property contributes its comma list of values; the lists are combined
// in order with "/" (TFun::doExchange): 颜色 红,蓝 and 尺码 S,L give 红/S,
// 红/L, 蓝/S, 蓝/L. One list stays as it is; none gives an empty list.

#include <string>
#include <vector>

#include "core/uFunction.h"

class TCmmPro {
public:
  // The combinations of the values of the named properties (comma list of
  // property names), read from the property dictionary ("CmmdtDBRead" /
  // "ExProItem", locally); properties without values are left out.
  TStringList ExchangeList(const std::string& aProNameList);
  // The combinations of the given value lists (each a comma list); entries
  // that are blank are left out.
  TStringList ExchangeListV(const std::vector<std::string>& aProValueList);

  // The combination of the value lists in order, split into its items
  // (blank items left out, each item trimmed).
  static TStringList Combine(TStringList zLists);
};

// ExchangeList of the property names; an empty list for an empty text.
TStringList ExchangeProList(const std::string& zProNames);
// ExchangeListV of the value lists; an empty list for none.
TStringList ExchangeProListV(const std::vector<std::string>& zProValues);
