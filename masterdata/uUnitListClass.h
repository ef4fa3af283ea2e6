#pragma once
// TUnitList: the unit groups of the account book held in memory, one TUnit
// per group, each with its row id (RID) and edit state (State: dsNone
// stored, dsInset new, dsUpdate changed, dsDelete removed).
//
// The commodity importer reads the groups once (ReadFromDataBase), looks the
// unit texts of a sheet up (GetUnitObj, IsUnit), adds the groups it does not
// know (ADDTemp), hands the new ones to its save (GetTempToDBData) and drops
// them again when the save fails (RemoveInset).
//
// A group is recognised whatever form its ratios were typed in: 个(12.0000:盒)
// finds the stored 个(12:盒) (TUnit::NormalUnitName); an exact match comes
// first. Main thread or one task thread at a time.

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "masterdata/uUintClass.h"

class TUnitList {
public:
  TUnitList() = default;
  TUnitList(const TUnitList&) = delete;
  TUnitList& operator=(const TUnitList&) = delete;

  bool IsEdit() const { return qIsEdit; }
  void SetIsEdit(bool v) { qIsEdit = v; }

  // "SettingDBRead" / "Units", run locally: on a valid answer the list is
  // rebuilt from the rows (RID := cu_ID, UnitName := cu_Unt, state dsNone)
  // and IsEdit is cleared; true. An invalid answer keeps the list; false.
  bool ReadFromDataBase();
  // The same from rows already read (an array of diUnits rows).
  void LoadRows(const ISuperObject& zRows);
  // The book's unit groups ("SettingDBRead" / "Units", run locally), ordered
  // by unit string; a null reference when the answer is not valid.
  static ISuperObject ReadRows();

  // The group of that unit string (whatever its state): the exact text
  // first, else the same group with its ratios written another way;
  // nullptr when none. The list keeps the group.
  TUnit* GetUnitObj(const std::string& pUnit) const;
  // Appends a new group (a new id, state dsInset) and answers it.
  TUnit* ADDTemp(const std::string& pUnit);
  // Removes every group in state dsInset.
  void RemoveInset();
  // {"cu_ID", "cu_isUnt": 1 or 0, "cu_Unt", "State": 1} per new group.
  ISuperObject GetTempToDBData() const;
  // A group of that unit string exists and is not removed.
  bool IsUnit(const std::string& pUnit) const;
  // UnitRCaptions of that group; empty when none.
  std::string GetUnitCaption(const std::string& pUnit) const;
  // The unit string of the group with that id; empty when none.
  std::string GetUnitName(const std::string& aID) const;
  // UnitCaptions of every group not removed; UnitListStr joins them by ";".
  std::vector<std::string> UnitList() const;
  std::string UnitListStr() const;
  // id=UnitRCaptions of every group not removed; UnitListRStr joins them by ";".
  std::vector<std::string> UnitListR() const;
  std::string UnitListRStr() const;
  // The groups not removed, in list order (the list keeps them).
  std::vector<TUnit*> UnltArr() const;
  // Every group, removed ones included.
  int Count() const { return static_cast<int>(qUnltList.size()); }

private:
  std::vector<std::unique_ptr<TUnit>> qUnltList;
  bool qIsEdit = false;
};
