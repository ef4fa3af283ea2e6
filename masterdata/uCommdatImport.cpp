#include "masterdata/uCommdatImport.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uSuperObjectRows.h"
#include "core/uSuperObjectText.h"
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
// The members of a commodity record page 1 builds, in their order: those of
// a new commodity (NewRowCmmdt) and State. The records of a page hold these
// names once between them (TRowNames) and each its values only, so that a
// record's member table is one small block rather than a large one made per
// record among the page's many small frees (a large block makes the heap
// gather its small free blocks first, every record anew). Each member is
// still appended by its name: one out of this order lands under its own name
// all the same (the record then holds names of its own).
const std::vector<std::string>& RecordNames() {
  static const std::vector<std::string> names{
      col::c_ID,       col::c_PID,      col::c_IsMain,   col::c_Code,     col::c_MCode,     col::c_CodeIdx,
      col::c_Name,     col::c_BarCode,  col::c_Abbr,     col::c_Spec,     col::c_PrName,    col::c_PrValue,
      col::c_UnitsID,  col::c_Units,    col::c_UnitBase, col::c_UnitIn,   col::c_UnitOut,   col::c_TypeID,
      col::c_Tag,      col::c_BrandID,  col::c_DIMID,    col::c_Nature,   col::c_FineID,    col::c_FineNM,
      col::c_UnitMTID, col::c_CostAccID, col::c_CostAccNM, col::c_TaxRate, col::c_Price,    col::c_PrcWTO,
      col::c_PrcVIP,   col::c_PrcNET,   col::c_PrcCHAN,  col::c_PrcLOW,   col::c_ShelDay,   col::c_ShelWDays,
      col::c_PrExcList, col::c_Node,    "State"};
  return names;
}

// A text member of a read row as a record's value: the row's own value when
// it is a text (texts never change in place, so the record shares it), else
// a text of its member text.
ISuperObject RowText(const ISuperObject& zRow, const char* zKey) {
  if (const ISuperObject* v = zRow.Find(zKey); v && v->DataType() == stString) return *v;
  return ISuperObject::String(zRow.S(zKey));
}

// The members of a unit group a record holds, made once per group and page.
struct TUnitCells {
  ISuperObject ID, Name, Base, In;
};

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
  // the rows of a sheet hold the names of its first row once between them
  // (room for the row number ReadRows adds): a row is then one small table
  // of values, not a table of names and values grown member by member
  std::optional<TRowNames> names;
  ReadRows(zBook, zSheetIndex, required, {cImportExampleCmmdt}, [&](int zRow) {
    ISuperObject row = names ? names->NewRow(names->Size() + 1) : ISuperObject::Object();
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
    if (!names) {
      std::vector<std::string> keys;
      for (const auto& [key, value] : row.Members()) keys.push_back(key);
      names.emplace(keys);
    }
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
  const TRowNames recordNames(RecordNames());
  const ISuperObject none = ISuperObject::String(""), one = ISuperObject::Int(1), zero = ISuperObject::Int(0),
                     goods = ISuperObject::String("商品"), defaultAcc = ISuperObject::String("系统默认"),
                     noTax = ISuperObject::Double(0);
  // a text value; the shared empty one for ""
  auto text = [&](std::string zText) { return zText.empty() ? none : SuperTextTaken(std::move(zText)); };
  std::unordered_map<const TUnit*, TUnitCells> unitCells;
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

    // the members of a new commodity (NewRowCmmdt) in their order, each
    // made once: a page of many rows spends its time making members, so
    // values alike in every record, a unit group's and the read texts are
    // shared rather than copied
    const ISuperObject rec = recordNames.NewRow(recordNames.Size());
    auto put = [&](const char* zKey, ISuperObject zValue) { rec.AddMember(zKey, std::move(zValue)); };
    const TUnitCells& units = unitCells.try_emplace(unit, [&] {
      return TUnitCells{text(unit->RID()), text(unit->UnitName()), text(unit->BaseUnitCaption()),
                        text(unit->MaxUnitCaption())};
    }()).first->second;
    put(col::c_ID, SuperTextTaken(NewRecordID()));
    put(col::c_PID, none);
    put(col::c_IsMain, one);
    put(col::c_Code, RowText(row, col::c_MCode));
    put(col::c_MCode, RowText(row, col::c_MCode));
    put(col::c_CodeIdx, zero);
    put(col::c_Name, RowText(row, col::c_Name));
    put(col::c_BarCode, RowText(row, col::c_BarCode));
    put(col::c_Abbr, text(AbbrOf(row, col::c_Abbr, name)));
    put(col::c_Spec, RowText(row, col::c_Spec));
    put(col::c_PrName, text(TFun::ListToStr(names, ",")));
    put(col::c_PrValue, none);
    put(col::c_UnitsID, units.ID);
    put(col::c_Units, units.Name);
    put(col::c_UnitBase, units.Base);
    put(col::c_UnitIn, units.In);
    put(col::c_UnitOut, units.Base);
    put(col::c_TypeID, text(FindOrAddType("Type", 0, row.S(col::c_TypeNM))));
    put(col::c_Tag, RowText(row, col::c_Tag));
    put(col::c_BrandID, text(FindOrAddType("Brand", 5, row.S(col::c_BrandNM))));
    put(col::c_DIMID, text(FindOrAddType("DIM", 4, row.S(col::c_DIMNM))));
    put(col::c_Nature, goods);
    put(col::c_FineID, ISuperObject::Int(row.I(col::c_FineID)));
    put(col::c_FineNM, RowText(row, col::c_FineNM));
    put(col::c_UnitMTID, none);
    put(col::c_CostAccID, zero);
    put(col::c_CostAccNM, defaultAcc);
    put(col::c_TaxRate, noTax);
    for (const char* key : cPriceKeys) put(key, ISuperObject::Double(Number(row.S(key))));
    put(col::c_ShelDay, ISuperObject::Int(shelDay));
    put(col::c_ShelWDays, ISuperObject::Int(shelWDays));
    put(col::c_PrExcList, text(TFun::ListToStr(combos, ",")));
    put(col::c_Node, RowText(row, col::c_Node));
    put("State", one);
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
