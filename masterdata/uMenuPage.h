#pragma once
// What the menus that make a page by class name share (the settings window's
// menu, uParamMenu, and the dictionary window's kinds, uDictEditC): the
// entry a right id opens, and the page parameter object the entry hands the
// page it makes. An entry is a row of a menu table with the members ID (the
// record group whose right it needs), Name, TypeID and MaxLayer. Headless.

#include <cstdint>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// {"Name", "TypeID", "MaxLayer"} (MaxLayer: the deepest level a user may create).
ISuperObject MenuPagePamm(const std::string& zName, TDcItem zTypeID, int zMaxLayer);

template <class TEntry>
ISuperObject MenuPagePamm(const TEntry& zEntry) {
  return MenuPagePamm(zEntry.Name, zEntry.TypeID, zEntry.MaxLayer);
}

// The entry of the table opened by the id; null when none is.
template <class TEntry>
const TEntry* MenuEntryByID(const std::vector<TEntry>& zMenu, int64_t zID) {
  for (const TEntry& e : zMenu)
    if (e.ID == zID) return &e;
  return nullptr;
}
