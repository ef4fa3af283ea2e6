#pragma once
// TCommdatImport: the commodity importer (record group 9004), four sheets:
// "A90040" ordinary commodities, "A90041" with serial numbers, "A90042" with
// batches and shelf life, "A90043" with properties (variants).
//
// Page 1 turns each read row into a commodity record: dictionaries (category,
// origin, brand, tag, properties and their values) found or created, the
// unit group found or added, a shelf life in days stored in the days form
// (TFun::ShelMonthTo(0, days)), and on sheet 3 one variant record per
// combination of the property values (c_CodeIdx from 0). A property
// name/value pair counts only when both cells are filled, for the names, the
// combinations and the entries alike. A name already in the book or read
// before in the file gets "_n". A unit text of several units is asked once
// per import (the unit hook: ShowUnitEditByNames at start-up); a serial-number
// row with several units stops the page.
//
// ImportToDB sends "CmmdtDBSave"/"ExBatImport" {"C", "T", "U"} server first.

#include <functional>
#include <map>
#include <string>

#include "masterdata/uImportBase.h"
#include "masterdata/uUnitListClass.h"

inline constexpr const char* cMsgImpUnitNeedRatio = "计量单位需要录入换算关系，否则不能继续导入！";
inline constexpr const char* cMsgImpSNMultUnit = "含序列号商品，不能同时存在多单位！";

class TCommdatImport : public TImportBase {
 public:
  // The unit string chosen for unit names (separated by ",") of a commodity;
  // "" when the user gave none.
  using TUnitAskFn = std::function<std::string(const std::string& zUnitNames, const std::string& zCmmName)>;
  static void SetUnitAskHook(TUnitAskFn zFn);

  void Init(int zTypeID) override;
  void SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) override;
  bool CheckPage0() override;
  const char* SaveRoute() const override { return "CmmdtDBSave"; }

  // {"C", "T", "U": the new unit groups}
  ISuperObject Request() const override;
  TUnitList& Units() { return FUnitData; }
  void BuildRecords() override;

 private:
  // The unit group of a row's unit text (asked when it lists several units).
  TUnit* UnitOf(const std::string& zUnits, const std::string& zName);

  TUnitList FUnitData;
  std::map<std::string, std::string> FMultUnitList;
};
