/*
 * Keeps the editable rows of one settings list, with the operations and member names taken from
 * FKind. ReadData fills FData with copies dressed for the grid; Append and DelRow change it in
 * memory, and SaveData sends it and reads it again.
 */
#include "masterdata/uSettRowsC.h"

#include "core/uDataPostEx.h"
#include "core/uStrFun.h"
#include "core/uTypeUnits.h"

TSettRowsC::TSettRowsC(const TSettRowsKind& zKind) : FData(ISuperObject::Array()), FKind(zKind) {}

bool TSettRowsC::ReadData() {
  ISuperObject answer = DataPostEx.Exe("SettingDBRead", FKind.ReadOp);
  if (!answer.IsArray()) return false;
  ToGrid(answer);
  return true;
}

void TSettRowsC::ToGrid(const ISuperObject& zRows) {
  FData = ISuperObject::Array();
  if (!zRows.IsArray()) return;
  for (const ISuperObject& row : zRows) {
    if (!row.IsObject()) continue;
    // Cloned so that the display members are not written into the caller's rows.
    ISuperObject copy = row.Clone();
    ToItem(copy);
    FData.Add(copy);
  }
}

bool TSettRowsC::IsMain(const ISuperObject& zRow) const { return TJons::IV(zRow, FKind.MainKey) == 1; }

void TSettRowsC::ToItem(const ISuperObject& zRow) const {
  const std::string name = TJons::S(zRow, FKind.NameKey);
  zRow.SetS("Name", IsMain(zRow) ? "[主]" + name : name);
  zRow.SetS("StateNM", InvStateText(TJons::IV(zRow, "State", 1)));
}

ISuperObject TSettRowsC::Append(const ISuperObject& zRow) {
  ToItem(zRow);
  FData.Add(zRow);
  return zRow;
}

// Compares trimmed names. Deleted rows (State 0) do not block a name, a row without State counts
// as valid, and zExcept lets an edited row keep its own name.
bool TSettRowsC::IsNameUsed(const std::string& zName, const ISuperObject& zExcept) const {
  const std::string want = StrTrim(zName);
  for (const ISuperObject& row : FData) {
    if (row == zExcept || TJons::IV(row, "State", 1) == 0) continue;
    if (StrTrim(TJons::S(row, FKind.NameKey)) == want) return true;
  }
  return false;
}

void TSettRowsC::DelRow(const ISuperObject& zRow) {
  if (!zRow) return;
  // A stored row stays in the list with State 0, so that SaveData sends the deletion; a row
  // without an id was never stored and is just removed.
  if (TJons::IV(zRow, FKind.IdKey) > 0) {
    zRow.SetI("State", 0);
    ToItem(zRow);
    return;
  }
  for (size_t i = 0; i < FData.Length(); ++i)
    if (FData.At(i) == zRow) {
      FData.RemoveAt(i);
      return;
    }
}

bool TSettRowsC::SaveData(bool aIsShowTip) {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& row : FData)
    if (!IsMain(row)) rows.Add(row);
  // A list holding only the main row counts as success, with nothing sent.
  if (rows.Length() == 0) {
    TJons::ShowTip("没有需要保存的编辑数据！");
    return true;
  }
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", rows);
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", FKind.SaveOp, data, true);
  if (!answer.IsArray()) {
    const std::string why = answer.IsObject() ? TJons::S(answer, "ResultMess") : std::string();
    TJons::ShowTip(why.empty() ? std::string("保存失败！") : "保存失败！\r\n" + why);
    return false;
  }
  // The answer holds only the rows sent: the list is read again so that the
  // main row, never sent, stays in it.
  if (!ReadData()) ToGrid(answer);
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}
