#include "masterdata/uCommdatImport.h"

#include <stdexcept>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "masterdata/uCmmPro.h"
#include "ui/uReadListData.h"

namespace {

TCommdatImport::TUnitAskFn& UnitAsk() {
  static TCommdatImport::TUnitAskFn fn;
  return fn;
}

const char* const cPriceKeys[] = {col::c_Price,  col::c_PrcWTO,  col::c_PrcVIP,
                                  col::c_PrcNET, col::c_PrcCHAN, col::c_PrcLOW};
// The members of one commodity record page 1 builds (made room for at once).
constexpr size_t cRecordMembers = 40;

struct TProPair {
  std::string Name, Values;  // the name without commas; the values as a comma list
};

// The property pairs of a sheet-3 row that count: both cells filled.
std::vector<TProPair> ProPairs(const ISuperObject& zRow) {
  std::vector<TProPair> pairs;
  for (int k = 1; k <= 3; ++k) {
    const std::string name = StrTrim(TImportBase::Replaced(
        TImportBase::Replaced(zRow.S("PrName_" + std::to_string(k)), ",", ""), "，", ""));
    const std::string values = TImportBase::CommaList(zRow.S("PrValue_" + std::to_string(k)));
    if (name.empty() || values.empty()) continue;
    pairs.push_back({name, values});
  }
  return pairs;
}

}  // namespace

void TCommdatImport::SetUnitAskHook(TUnitAskFn zFn) { UnitAsk() = std::move(zFn); }

void TCommdatImport::Init(int zTypeID) {
  TImportBase::Init(zTypeID);
  FTypeName = "商品";
  FSheetCount = 4;
  SetCodeKey(col::c_MCode);
  SetReadDict("Type", PickToEntries(ReadListData(diCmType), 0));
  SetReadDict("DIM", PickToEntries(ReadListData(diCmDIM), 4));
  SetReadDict("Brand", PickToEntries(ReadListData(diCmmBrand), 5));
  SetReadDict("Tag", PickToEntries(ReadListData(diCmmTag), 6));
  SetReadDict("Pro", PickToEntries(ReadListData(diProAll), 3));
  FUnitData.ReadFromDataBase();
}

bool TCommdatImport::CheckPage0() {
  // names of the book's commodities count as read before; a code of the
  // book is refused, as the commodity editor refuses it
  SetKnownNames(ReadTexts("SELECT c_Name FROM " + TSqlMerge::T(diCmmdt) + " WHERE c_IsMain = 1 AND " +
                          TSqlMerge::FixWhere("", true)));
  SetKnownCodes(ReadTexts("SELECT c_MCode FROM " + TSqlMerge::T(diCmmdt) + " WHERE " + TSqlMerge::FixWhere("", true) +
                          " AND IFNULL(c_MCode, '') <> ''"));
  return TImportBase::CheckPage0();
}

void TCommdatImport::SetSheetDataTo(const TImportSheets& zBook, int zSheetIndex) {
  std::vector<int> required{2, 9};
  if (zSheetIndex == 2) required = {2, 9, 10, 11, 12};
  ReadRows(zBook, zSheetIndex, required, {cImportExampleCmmdt}, [&](int zRow) {
    ISuperObject row = ISuperObject::Object();
    TCellCursor cur{zBook, zSheetIndex, zRow};
    ReadCell(cur, row, col::c_MCode);
    ReadCell(cur, row, col::c_Name, true);
    for (const char* key :
         {col::c_Abbr, col::c_BarCode, col::c_BrandNM, col::c_DIMNM, col::c_Spec, col::c_TypeNM, col::c_Units})
      ReadCell(cur, row, key);
    if (zSheetIndex == 2) {
      ReadNumber(cur, row, col::c_ShelDay);
      ReadNumber(cur, row, col::c_ShelWDays);
    }
    ReadCell(cur, row, col::c_Tag);
    if (zSheetIndex == 3)
      for (int k = 1; k <= 3; ++k) {
        ReadCell(cur, row, "PrName_" + std::to_string(k));
        ReadCell(cur, row, "PrValue_" + std::to_string(k));
      }
    for (const char* key : cPriceKeys) ReadNumber(cur, row, key);
    ReadCell(cur, row, col::c_Node);
    row.SetI("SheetIndex", zSheetIndex);
    row.SetI(col::c_FineID, zSheetIndex == 1 ? 2 : zSheetIndex == 2 ? 1 : 0);
    row.SetS(col::c_FineNM, zSheetIndex == 1 ? "含序列号" : zSheetIndex == 2 ? "保质期/批号" : "否");
    return row;
  });
}

TUnit* TCommdatImport::UnitOf(const std::string& zUnits, const std::string& zName) {
  std::string text = Replaced(zUnits, "，", ",");
  text = Replaced(text, "=", "");
  std::string unit = StrTrim(text);
  if (text.find(',') != std::string::npos) {
    if (auto it = FMultUnitList.find(text); it != FMultUnitList.end()) {
      unit = it->second;
    } else {
      unit = UnitAsk() ? StrTrim(UnitAsk()(text, zName)) : std::string();
      if (unit.empty()) throw std::runtime_error(cMsgImpUnitNeedRatio);
      FMultUnitList[text] = unit;
    }
  }
  TUnit* group = FUnitData.GetUnitObj(unit);
  if (!group) {
    group = FUnitData.ADDTemp(unit);
    AddTree(3, "新增计量单位", "", group->UnitRCaptions());
  }
  return group;
}

void TCommdatImport::BuildRecords() {
  FMultUnitList.clear();
  FUnitData.RemoveInset();
  FSaveData = ISuperObject::Array();
  ResetDicts();
  // serial numbers and several units do not go together (the editor refuses them)
  std::string snRows;
  for (const ISuperObject& row : FData)
    if (row.I("SheetIndex") == 1 && (row.S(col::c_Units).find(',') != std::string::npos ||
                                     row.S(col::c_Units).find("，") != std::string::npos))
      snRows += (snRows.empty() ? "" : "、") + std::to_string(row.I("RowNo"));
  if (!snRows.empty()) throw std::runtime_error("第" + snRows + "行" + cMsgImpSNMultUnit);

  FSaveData.Reserve(FData.Length());
  for (const ISuperObject& row : FData) {
    const int sheet = static_cast<int>(row.I("SheetIndex"));
    const std::string name = row.S(col::c_Name);
    // the shelf life in the days form; a batch commodity needs one above 0
    int64_t shelDay = 0, shelWDays = 0;
    if (sheet == 2) {
      const int days = static_cast<int>(Number(row.S(col::c_ShelDay)));
      if (days <= 0) throw std::runtime_error("第" + std::to_string(row.I("RowNo")) + "行保质期天数必须大于0！");
      shelDay = TFun::ShelMonthTo(0, days);
      shelWDays = static_cast<int64_t>(Number(row.S(col::c_ShelWDays)));
    }
    // properties: one rule for names, combinations and entries
    const std::vector<TProPair> pairs = sheet == 3 ? ProPairs(row) : std::vector<TProPair>{};
    std::vector<std::string> names, values;
    for (const TProPair& p : pairs) {
      names.push_back(p.Name);
      values.push_back(p.Values);
    }
    const TStringList combos = ExchangeProListV(values);
    const TUnit* unit = UnitOf(row.S(col::c_Units), name);
    const std::string tag = row.S(col::c_Tag);
    FindOrAddType("Tag", 6, tag);

    // the members of a new commodity (NewRowCmmdt), each set once: a page of
    // many rows spends its time making members
    ISuperObject rec = ISuperObject::Object();
    rec.Reserve(cRecordMembers);
    rec.SetS(col::c_ID, NewRecordID());
    rec.SetS(col::c_PID, "");
    rec.SetI(col::c_IsMain, 1);
    rec.SetS(col::c_Code, row.S(col::c_MCode));
    rec.SetS(col::c_MCode, row.S(col::c_MCode));
    rec.SetI(col::c_CodeIdx, 0);
    rec.SetS(col::c_Name, name);
    rec.SetS(col::c_BarCode, row.S(col::c_BarCode));
    rec.SetS(col::c_Abbr, AbbrOf(row, col::c_Abbr, name));
    rec.SetS(col::c_Spec, row.S(col::c_Spec));
    rec.SetS(col::c_PrName, TFun::ListToStr(names, ","));
    rec.SetS(col::c_PrValue, "");
    rec.SetS(col::c_UnitsID, unit->RID());
    rec.SetS(col::c_Units, unit->UnitName());
    rec.SetS(col::c_UnitBase, unit->BaseUnitCaption());
    rec.SetS(col::c_UnitIn, unit->MaxUnitCaption());
    rec.SetS(col::c_UnitOut, unit->BaseUnitCaption());
    rec.SetS(col::c_TypeID, FindOrAddType("Type", 0, row.S(col::c_TypeNM)));
    rec.SetS(col::c_Tag, tag);
    rec.SetS(col::c_BrandID, FindOrAddType("Brand", 5, row.S(col::c_BrandNM)));
    rec.SetS(col::c_DIMID, FindOrAddType("DIM", 4, row.S(col::c_DIMNM)));
    rec.SetS(col::c_Nature, "商品");
    rec.SetI(col::c_FineID, row.I(col::c_FineID));
    rec.SetS(col::c_FineNM, row.S(col::c_FineNM));
    rec.SetS(col::c_UnitMTID, "");
    rec.SetI(col::c_CostAccID, 0);
    rec.SetS(col::c_CostAccNM, "系统默认");
    rec.SetD(col::c_TaxRate, 0);
    for (const char* key : cPriceKeys) rec.SetD(key, Number(row.S(key)));
    rec.SetI(col::c_ShelDay, shelDay);
    rec.SetI(col::c_ShelWDays, shelWDays);
    rec.SetS(col::c_PrExcList, TFun::ListToStr(combos, ","));
    rec.SetS(col::c_Node, row.S(col::c_Node));
    rec.SetI("State", 1);
    FSaveData.Add(rec);

    if (sheet != 3) continue;
    for (size_t i = 0; i < combos.size(); ++i) {
      ISuperObject v = rec.Clone();
      v.SetS(col::c_ID, NewRecordID());
      v.SetS(col::c_PID, rec.S(col::c_ID));
      v.SetI(col::c_IsMain, 0);
      v.SetI(col::c_CodeIdx, static_cast<int64_t>(i));
      v.SetS(col::c_PrValue, combos[i]);
      FSaveData.Add(v);
    }
    for (const TProPair& p : pairs) {
      const std::string proID = FindOrAddTop("Pro", 3, p.Name);
      for (const std::string& value : TFun::StrToList(p.Values, ','))
        if (const std::string v = StrTrim(value); !v.empty())
          FindOrAddChild("Pro", 3, proID, v, "新增属性", p.Name);
    }
  }
}

ISuperObject TCommdatImport::Request() const {
  ISuperObject req = TImportBase::Request();
  req.SetO("U", FUnitData.GetTempToDBData());
  return req;
}
