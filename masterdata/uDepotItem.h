#pragma once
// TDepotItem: one depot of the depot cache, a private copy of its row.

#include <string>

#include "core/uSuperObject.h"

class TDepotItem {
public:
  TDepotItem() = default;
  // Keeps a deep copy of the row.
  explicit TDepotItem(const ISuperObject& pRow) { SetItemData(pRow); }

  std::string ID() const;
  std::string Name() const;
  // The depot manages bins (dp_IsPos = 1).
  bool IsPos() const;
  // The book's system depot (dp_System = 1).
  bool IsSystem() const;
  // The kept row itself.
  const ISuperObject& ItemData() const { return qItemData; }
  void SetItemData(const ISuperObject& pRow) { qItemData = pRow ? pRow.Clone() : ISuperObject(); }

private:
  ISuperObject qItemData;
};
