#pragma once
// TDCmmUnitC: the data of the unit-group page. FData is the array of the
// book's unit groups, one row per group: {"cu_ID", "cu_Unt", "cu_isUnt",
// "State", "BaseUnit", "AuxUnit_1" … "AuxUnit_4", "Name"}, where "BaseUnit"
// is the base unit, "AuxUnit_k" the k-th auxiliary unit as shown (盒(12个)),
// empty when absent, and "Name" the unit string.
//
// New groups are rows without an id until the save; deleted stored groups
// stay in the array with "State" 0 until the save, which goes to the server
// first ("SettingDBSave" / "EditUnit" with {"Data": rows}) and takes the
// answered rows as the new list. Headless; one thread at a time.

#include <string>

#include "core/uSuperObject.h"

class TDCmmUnitC {
public:
  TDCmmUnitC();

  ISuperObject& Data() { return FData; }
  const ISuperObject& Data() const { return FData; }

  // "SettingDBRead" / "Units" (run locally); a valid answer goes through
  // UpdataData. False (the list kept) otherwise.
  bool ReadData();
  // FData := the rows, each dressed with its display members.
  void UpdataData(const ISuperObject& zDataList);
  // Appends a new group (no id, State 1) and answers its row.
  ISuperObject AddRow(const std::string& zUnitStr);
  // A stored group gets State 0 (kept for the save); a new one leaves the
  // list (matched by its unit string).
  void DelRow(const ISuperObject& Items);
  // Sends the list to the server first; on a valid answer the list becomes
  // the answered rows and, with aIsShowTip, the tip "保存成功！"; otherwise
  // the tip "保存失败！" and false, the list as it was.
  bool SaveData(bool aIsShowTip = true);

  // The display members of a group row, from its "cu_Unt".
  static void DressRow(const ISuperObject& zRow);

private:
  ISuperObject FData;
};
