/*
 * Turns a tool-button tree into a plan of buttons with no widget involved. ToToolBtn first swaps
 * the tree's ids for copies of catalogue rows; ToolBarPlan then filters those rows, gives them
 * names, keys and menus, and has ToolBarRelayout place them from left to right. The kind of the
 * last button added is carried through the caller's zLastType, so the plan of one call depends on
 * the call before.
 */
#include "ui/uToolBtn.h"

#include <algorithm>
#include <iterator>

#include "core/uFunction.h"
#include "shell/uRecordNo.h"

namespace {

template <size_t N>
bool IsOneOf(int64_t zID, const int (&zIDs)[N]) {
  return std::find(std::begin(zIDs), std::end(zIDs), zID) != std::end(zIDs);
}

// The row with that "ID" among the rows and, depth first, in their "Data";
// "Idx" := its position in the array where it was found.
ISuperObject FindToolRow(const ISuperObject& zRows, int64_t zID) {
  // This also ends the recursion: a row whose "Data" is no array has nothing below it.
  if (!TJons::IsArr(zRows)) return {};
  for (size_t i = 0; i < zRows.Length(); ++i) {
    const ISuperObject row = zRows.At(i);
    if (!row.IsObject()) continue;
    if (TJons::IV(row, "ID") == zID) {
      // The position counts within the array being searched, so a row found as the second element
      // of another row's "Data" gets 1, whatever its parent's place. The write lands in the
      // searched row itself, and a later search for the same id sets it again.
      row.SetI("Idx", static_cast<int64_t>(i));
      return row;
    }
    if (ISuperObject found = FindToolRow(row.A("Data"), zID)) return found;
  }
  return {};
}

// A child as its parent's "Data" keeps it: a copy without children of its
// own, so that no row ever holds itself, directly or through another one.
ISuperObject ChildCopy(const ISuperObject& zRow) {
  ISuperObject c = zRow.Clone();
  c.SetO("Data", ISuperObject::Array());
  return c;
}

}  // namespace

ISuperObject ToToolBtn(const ISuperObject& zToolBtnData, const ISuperObject& zCatalogue) {
  ISuperObject result = ISuperObject::Array();
  if (!TJons::IsArr(zCatalogue) || zCatalogue.Length() == 0 || !TJons::IsArr(zToolBtnData)) return result;
  for (const ISuperObject& item : zToolBtnData) {
    if (!item.IsObject()) continue;
    const int64_t id = TJons::IV(item, "ID");
    if (IsOneOf(id, kToolTreeSkipIDs) || TJons::IV(item, "PID") != 0) continue;
    ISuperObject row = FindToolRow(zCatalogue, id);
    if (!row) continue;
    ISuperObject children = ISuperObject::Array();
    if (ISuperObject data = item.A("Data"))
      for (const ISuperObject& child : data) {
        // A child counts only when it names this item as its parent: under item 100, a child with
        // "PID" 200 is dropped.
        if (!child.IsObject() || TJons::IV(child, "PID") != id) continue;
        if (ISuperObject childRow = FindToolRow(zCatalogue, TJons::IV(child, "ID"))) children.Add(ChildCopy(childRow));
      }
    row.SetO("Data", children);
    // The clone is taken after "Data" is set, so the result carries the chosen children, and later
    // writes to the catalogue row don't reach it.
    result.Add(row.Clone());
  }
  return result;
}

ISuperObject ToToolBtn(const ISuperObject& zToolBtnData) {
  if (!RecCatalog) return ISuperObject::Array();
  return ToToolBtn(zToolBtnData, RecCatalog->ToolBtn());
}

std::string ToolBtnKey(const std::string& zName) {
  static const std::pair<const char*, const char*> keys[] = {
      {"New", "Ctrl+N"},   {"Save", "Ctrl+S"},           {"SaveNew", "Ctrl+Shift+S"},
      {"Print", "Ctrl+P"}, {"Preview", "Ctrl+Shift+P"}, {"Exit", "Ctrl+W"},
  };
  for (const auto& [name, key] : keys)
    if (zName == name) return key;
  return {};
}

std::string ToolBtnTip(const std::string& zCaption, const std::string& zKey) {
  return zKey.empty() ? zCaption : zCaption + " (" + zKey + ")";
}

// The caption is counted in characters, not bytes, since a Chinese character takes several bytes
// in UTF-8. With zFontW 12 a two-character caption gives 2 * 12 + 25 = 49, or 61 as a drop-down.
int ToolBtnWidth(int zType, const std::string& zCaption, int zFontW) {
  const int chars = static_cast<int>(Utf8Length(zCaption));
  switch (zType) {
    case kToolBtnDivider: return kToolDividerWidth;
    case kToolBtnDrop: return chars * zFontW + 37;
    default: return chars * zFontW + 25;
  }
}

bool IsAuditCommand(const std::string& zName) {
  static const char* const names[] = {"SaveAdu", "SaveUnAdu", "BatAdu", "BatUnAdu", "Adu", "UnAdu"};
  return std::find(std::begin(names), std::end(names), zName) != std::end(names);
}

bool ToolBtnShown(const ISuperObject& zRow, int zLastType, bool zIsAdu, bool zIsPro) {
  const std::string name = TJons::S(zRow, "tl_Name");
  if (IsAuditCommand(name) && !zIsAdu) return false;
  if (name == "Pro" && !zIsPro) return false;
  // Only a divider directly after a divider is refused; one that comes first or last is let
  // through.
  return !(TJons::IV(zRow, "tl_Type") == kToolBtnDivider && zLastType == kToolBtnDivider);
}

std::vector<TToolMenuEntry> ToolMenuEntries(const ISuperObject& zItems, bool zIsAdu) {
  std::vector<TToolMenuEntry> out;
  if (!TJons::IsArr(zItems)) return out;
  for (const ISuperObject& item : zItems) {
    if (!item.IsObject() || IsOneOf(TJons::IV(item, "tl_ID"), kToolMenuSkipIDs)) continue;
    if (!zIsAdu && IsAuditCommand(TJons::S(item, "tl_Name"))) continue;
    TToolMenuEntry e;
    e.Name = "T_" + TJons::S(item, "tl_Name");
    e.IsSeparator = TJons::IV(item, "tl_Type") == kToolBtnDivider;
    e.Caption = e.IsSeparator ? "-" : TJons::S(item, "tl_Cpt");
    e.ImgIdx = e.IsSeparator ? -1 : static_cast<int>(TJons::IV(item, "tl_ImgIdx", -1));
    if (!e.IsSeparator) e.Key = ToolBtnKey(TJons::S(item, "tl_Name"));
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<TToolBtnEntry> ToolBarPlan(const ISuperObject& zBtnList, bool zIsAdu, bool zIsPro, int zFontW,
                                       int& zLastType) {
  std::vector<TToolBtnEntry> out;
  if (!TJons::IsArr(zBtnList)) return out;
  for (const ISuperObject& row : zBtnList) {
    if (!row.IsObject() || IsOneOf(TJons::IV(row, "tl_ID"), kToolBarSkipIDs)) continue;
    if (!ToolBtnShown(row, zLastType, zIsAdu, zIsPro)) continue;
    TToolBtnEntry e;
    e.BtnName = TJons::S(row, "tl_Name");
    e.Name = "T_" + e.BtnName;
    e.Caption = TJons::S(row, "tl_Cpt");
    e.ImgIdx = static_cast<int>(TJons::IV(row, "tl_ImgIdx", -1));
    e.Type = static_cast<int>(TJons::IV(row, "tl_Type"));
    // A drop-down button gets a menu and no key of its own; the keys belong to its menu entries.
    if (e.Type == kToolBtnDrop) {
      e.MenuName = "TM_" + e.BtnName;
      e.Menu = ToolMenuEntries(row.A("Data"), zIsAdu);
    } else if (e.Type != kToolBtnDivider) {
      e.Key = ToolBtnKey(e.BtnName);
    }
    // Set only for rows that were added, so hidden rows don't separate dividers: divider, hidden
    // "Pro", divider gives one divider.
    zLastType = e.Type;
    out.push_back(std::move(e));
  }
  ToolBarRelayout(out, zFontW);
  return out;
}

// Each left edge builds on the width before it, so one changed caption moves all later buttons.
// With zFontW 12, a plain two-character button spans 8 to 57 and the next one starts at 58.
void ToolBarRelayout(std::vector<TToolBtnEntry>& zEntries, int zFontW) {
  int left = kToolFirstLeft;
  for (TToolBtnEntry& e : zEntries) {
    e.Width = ToolBtnWidth(e.Type, e.Caption, zFontW);
    e.Left = left;
    left = e.Right() + 1;
  }
}

int ToolBarWidth(const std::vector<TToolBtnEntry>& zEntries) {
  return zEntries.empty() ? kToolEmptyWidth : zEntries.back().Right() + 1;
}
