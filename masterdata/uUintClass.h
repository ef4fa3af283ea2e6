#pragma once
// TUnit: the unit group of a commodity.
//
// A commodity is counted in one base unit and may also be bought, sold and
// shown in larger auxiliary units. The whole group is kept as one text, the
// unit string: the base unit's name, then, when there are auxiliary units,
// "(" + items separated by ";" + ")", each item being ratio ":" name, where the
// ratio is the number of base units in one auxiliary unit. Example:
// 个(12:盒;144:箱) — base 个, 盒 = 12 个, 箱 = 144 个.
//
// TUnit is the one reader and writer of that text and converts quantities and
// prices between the units of a group. Nothing raises: an unknown unit name or
// a ratio that is empty, not a number or not above 0 makes every conversion
// that needs it give 0 (never a division by zero).

#include <string>
#include <utility>
#include <vector>

#include "core/uTypeUnits.h"

class TUnit {
public:
  // (name, ratio text exactly as written) per auxiliary unit, in order.
  using TExtendList = std::vector<std::pair<std::string, std::string>>;

  // An empty group with the id pAID; a non-empty id loads the group (AID).
  explicit TUnit(const std::string& pAID = "");

  // ---- properties
  const std::string& RID() const { return qID; }
  void SetRID(const std::string& v) { qID = v; }
  const std::string& AID() const { return qID; }
  // Loads the unit-group row of that id ("SettingDBRead" / "GetUnit", run
  // locally); on a valid answer the group becomes its "cu_Unt" and the id is
  // kept, otherwise nothing changes.
  void SetAID(const std::string& pID);
  TDataState State() const { return qState; }
  void SetState(TDataState v) { qState = v; }

  // 0 for an empty unit string, else the number of auxiliary units + 1.
  int UnitCount() const;
  const std::string& UnitName() const { return qName; }
  // Parses a unit string (an empty text keeps the group as it is).
  void SetUnitName(const std::string& pUnitsName) { NameToUnitInfo(pUnitsName); }

  // base, then every auxiliary unit's name
  std::vector<std::string> UnitList() const;
  std::string UnitCaptions() const;
  // base, then name + "(" + ratio text + base + ")" per auxiliary unit
  std::vector<std::string> UnitRList() const;
  // UnitRList joined by "," with no blank: 个,盒(12个),箱(144个)
  std::string UnitRCaptions() const;
  // UnitRCaptions after its first ","; empty without auxiliary units
  std::string UnitECaptions() const;
  const std::string& BaseUnitCaption() const { return qBase; }
  // The last auxiliary unit of a multiple group, else the base unit.
  std::string MaxUnitCaption() const;
  const TExtendList& Extend() const { return qExtend; }
  bool IsMultiple() const { return IsMult(qName); }

  // The short forms the stock documents use.
  const std::string& GetBaseUnitCaption() const { return qBase; }
  std::string GetMaxUnitCaption() const { return MaxUnitCaption(); }
  std::string GetUnitCaptions() const { return UnitCaptions(); }

  // ---- operations
  // Builds the unit string from the fields of the unit-group dialog: the base
  // name, then (when pIsM) one item per pair whose name and ratio are both
  // given, each ratio in its shortest form (RatioText). Always true.
  bool SetUnit(const std::string& pBaseName, const std::string& pSubName_1, const std::string& pSubRadio_1,
               const std::string& pSubName_2, const std::string& pSubRadio_2, const std::string& pSubName_3,
               const std::string& pSubRadio_3, const std::string& pSubName_4, const std::string& pSubRadio_4,
               bool pIsM);
  void NameToUnitInfo(const std::string& pUnitsName);
  // The text holds "(" and, anywhere, ")".
  static bool IsMult(const std::string& zUnitName);

  // ---- unit names and ratio texts (the unit dialog and the importer)
  // The message of a refused unit name.
  static constexpr const char* kUnitNameErr = "计量单位名称不能包含 ( ) ; : , 或重复！";
  // A name that can stand in a unit string: none of ( ) ; : , in it.
  static bool IsUnitNameText(const std::string& zName);
  // The names of one group, base first: the index of the first name that
  // holds one of ( ) ; : , or equals an earlier name of the group; -1 when
  // every name passes. Empty names (pairs left out) are skipped.
  static int CheckUnitNames(const std::vector<std::string>& zNames);
  // A whole unit string whose names pass CheckUnitNames and whose every item
  // survives parsing (no item dropped, nothing after ")").
  static bool CheckUnitStr(const std::string& zUnit);
  // A ratio in its shortest form: "12.0000" -> "12", "2.50" -> "2.5"; a text
  // that is not a number is returned as it stands.
  static std::string RatioText(const std::string& zRatio);
  // The unit string with every ratio in its shortest form, so one group
  // typed two ways compares equal.
  static std::string NormalUnitName(const std::string& zUnit);

  // quantity in the given unit -> base units: pNumber × ratio
  double CnvNumberToBase(const std::string& pGivenUnit, double pNumber) const;
  // base units -> the given unit: pNumber ÷ ratio
  double CnvBaseNumberTo(const std::string& pGivenUnit, double pNumber) const;
  // from one unit into another: ratio(given) × pNumber ÷ ratio(into)
  double CnvNumber(const std::string& pGivenUnit, const std::string& pIntoUint, double pNumber) const;
  // price per given unit -> price per base unit: pMoney ÷ ratio
  double CnvMoneyToBase(const std::string& pGivenUnit, double pMoney) const;
  // price per base unit -> price per given unit: pMoney × ratio
  double CnvBaseMoneyTo(const std::string& pGivenUnit, double pMoney) const;
  // price per one unit -> price per another: ratio(into) × pMoney ÷ ratio(given)
  double CnvMoney(const std::string& pGivenUnit, const std::string& pIntoUint, double pMoney) const;
  // A base quantity as whole given units plus a base remainder: 300 个 in 箱
  // reads 2箱+12个 (2+12 without unit names); a quantity not above 0 is
  // written in base units; empty for a positive quantity and a unit without
  // a usable ratio.
  std::string CnvBaseToNumD(const std::string& pGivenUnit, double pNumber, bool isShowUnit) const;

  // Ratio of a unit name: 1 for the base unit, the stored ratio of an
  // auxiliary unit, 0 for an unknown name or a ratio text that is not a
  // finite number.
  double UnitRatio(const std::string& pUnit) const;

private:
  TDataState qState = dsNone;
  std::string qID;
  std::string qName;
  std::string qBase;
  TExtendList qExtend;
};
