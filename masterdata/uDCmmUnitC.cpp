/*
 * Holds the unit-group rows behind the page and exchanges them with the gateway. Rows that were
 * read or answered by a save pass through UpdataData, which dresses them and swaps the whole list,
 * while AddRow dresses and appends a single one. An empty cu_ID marks a group not yet saved, and
 * both DelRow and SaveData go by it.
 */
#include "masterdata/uDCmmUnitC.h"

#include "core/uColsCmmdt.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "masterdata/uUintClass.h"
#include "masterdata/uUnitListClass.h"

namespace {
constexpr const char* kAuxKeys[4] = {"AuxUnit_1", "AuxUnit_2", "AuxUnit_3", "AuxUnit_4"};
}  // namespace

TDCmmUnitC::TDCmmUnitC() : FData(ISuperObject::Array()) {}

void TDCmmUnitC::DressRow(const ISuperObject& zRow) {
  if (!zRow.IsObject()) return;
  TUnit u;
  u.SetUnitName(TJons::S(zRow, col::cu_Unt));
  zRow.SetS("BaseUnit", u.BaseUnitCaption());
  const std::vector<std::string> aux = TFun::StrToList(u.UnitECaptions(), ',');
  // All four members are written each time, so a row with two auxiliary units gets empty text in
  // AuxUnit_3 and AuxUnit_4 instead of old captions.
  for (size_t k = 0; k < 4; ++k) zRow.SetS(kAuxKeys[k], k < aux.size() ? aux[k] : std::string());
  zRow.SetS("Name", u.UnitName());
}

bool TDCmmUnitC::ReadData() {
  ISuperObject rows = TUnitList::ReadRows();
  if (!rows) return false;
  UpdataData(rows);
  return true;
}

void TDCmmUnitC::UpdataData(const ISuperObject& zDataList) {
  ISuperObject rows = ISuperObject::Array();
  if (zDataList.IsArray())
    for (const ISuperObject& row : zDataList) {
      if (!row.IsObject()) continue;
      DressRow(row);
      rows.Add(row);
    }
  FData = rows;
}

ISuperObject TDCmmUnitC::AddRow(const std::string& zUnitStr) {
  ISuperObject row = ISuperObject::Object();
  row.SetS(col::cu_ID, "");
  row.SetS(col::cu_Unt, zUnitStr);
  row.SetI(col::cu_isUnt, TUnit::IsMult(zUnitStr) ? 1 : 0);
  row.SetI("State", 1);
  DressRow(row);
  FData.Add(row);
  return row;
}

void TDCmmUnitC::DelRow(const ISuperObject& Items) {
  if (!Items.IsObject()) return;
  if (!TJons::S(Items, col::cu_ID).empty()) {
    Items.SetI("State", 0);
    return;
  }
  // Without an id the unit string serves as the key. Returning after the first match removes one
  // row and ends the loop before the shifted indexes matter.
  const std::string unit = TJons::S(Items, col::cu_Unt);
  for (size_t i = 0; i < FData.Length(); ++i) {
    const ISuperObject row = FData.At(i);
    if (TJons::S(row, col::cu_ID).empty() && TJons::S(row, col::cu_Unt) == unit) {
      FData.RemoveAt(i);
      return;
    }
  }
}

bool TDCmmUnitC::SaveData(bool aIsShowTip) {
  TUserContext* ctx = UserMainCtx();
  // New rows get their ids on the client, before the list is sent.
  for (const ISuperObject& row : FData)
    if (TJons::S(row, col::cu_ID).empty()) row.SetS(col::cu_ID, ctx ? ctx->SysCode() : NewRecordID());
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", FData);
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditUnit", data, true);
  // Only an array counts as success; a failure may come as an object whose ResultMess is added to
  // the tip.
  if (TJons::IsNull(answer) || !answer.IsArray()) {
    const std::string why = answer.IsObject() ? TJons::S(answer, "ResultMess") : std::string();
    TJons::ShowTip(why.empty() ? std::string("保存失败！") : "保存失败！\r\n" + why);
    return false;
  }
  UpdataData(answer);
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}
