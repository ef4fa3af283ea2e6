#include "masterdata/uCmmPro.h"

#include "core/uColsType.h"
#include "core/uDataPostEx.h"

TStringList TCmmPro::Combine(TStringList zLists) {
  if (zLists.empty()) return {};
  if (zLists.size() > 1) TFun::doExchange(zLists, "/");
  // a value may hold blanks ("加大 码"): items are split at commas only
  TStringList result;
  for (const std::string& item : TFun::StrToList(zLists.front(), ',')) {
    std::string value = Trim(item);
    if (!value.empty()) result.push_back(std::move(value));
  }
  return result;
}

TStringList TCmmPro::ExchangeList(const std::string& aProNameList) {
  ISuperObject data = ISuperObject::Object();
  data.SetS("ProNames", aProNameList);
  const ISuperObject rows = DataPostEx.Exe("CmmdtDBRead", "ExProItem", data);
  if (!rows.IsArray()) return {};
  // one row per property that has values, taken in the order of the names
  // (the read groups them by name)
  TStringList lists;
  for (const std::string& name : TFun::StrToList(aProNameList, ',')) {
    for (const ISuperObject& row : rows) {
      if (TJons::S(row, col::ct_Name) != Trim(name)) continue;
      const std::string list = TJons::S(row, "List");
      if (!Trim(list).empty()) lists.push_back(list);
      break;
    }
  }
  return Combine(std::move(lists));
}

TStringList TCmmPro::ExchangeListV(const std::vector<std::string>& aProValueList) {
  TStringList lists;
  for (const std::string& entry : aProValueList) {
    std::string list = Trim(entry);
    if (!list.empty()) lists.push_back(std::move(list));
  }
  return Combine(std::move(lists));
}

TStringList ExchangeProList(const std::string& zProNames) {
  if (Trim(zProNames).empty()) return {};
  return TCmmPro().ExchangeList(zProNames);
}

TStringList ExchangeProListV(const std::vector<std::string>& zProValues) {
  if (zProValues.empty()) return {};
  return TCmmPro().ExchangeListV(zProValues);
}
