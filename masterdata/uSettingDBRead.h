#pragma once
// TSettingDBRead (route "SettingDBRead"): the lists of the settings screens
// and of the caches, read locally. Every list answer is an array of whole
// rows of the company (and, for book lists, of the current book) that are not
// deleted.

#include "core/uBaseDBRoute.h"

class TSettingDBRead : public TBaseDBRoute {
public:
  ISuperObject Afflt(const ISuperObject& pData, const ISuperObject& pDataS);      // branches
  ISuperObject Books(const ISuperObject& pData, const ISuperObject& pDataS);      // account books (company)
  ISuperObject DepotPosC(const ISuperObject& pData, const ISuperObject& pDataS);  // depot bins
  // money accounts, fixed ones first, then by code
  ISuperObject FnAcc(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject Units(const ISuperObject& pData, const ISuperObject& pDataS);  // unit groups by unit string
  // {"TypeID": a TDcItem ordinal}: income and expense items by sc_ID
  ISuperObject SbjTypeC(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"TypeID": a TDcItem ordinal}: the dictionary rows of that kind
  ISuperObject EditType(const ISuperObject& pData, const ISuperObject& pDataS);
  // {"ID"}: the unit-group row of the company with that cu_ID; null when none
  ISuperObject GetUnit(const ISuperObject& pData, const ISuperObject& pDataS);
};
