/*
 * Checks and builds what the company page saves, and carries one row through read, save and
 * answer. The last row taken by SetRow is the baseline: its name and rename count decide in
 * SaveObject whether a typed name uses up a change. ReadData or SetRow therefore has to run before
 * SaveObject, and Save makes the server's answer the next baseline. EnInfoColumns stands apart and
 * is plain layout arithmetic.
 */
#include "masterdata/uParamEnInfoC.h"

#include <algorithm>
#include <cmath>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uStrFun.h"
#include "shell/uUserMain.h"

bool TEnInfoC::ReadData(const ISuperObject& zGiven) {
  ISuperObject row = zGiven;
  if (!row.IsObject() || row.Count() == 0) row = DataPostEx.Exe("EarlyDBRead", "EnInfo");
  // A row carrying "Result" counts as a failed read; the row held before stays in place.
  if (!row.IsObject() || row.Has("Result")) return false;
  SetRow(row);
  return true;
}

void TEnInfoC::SetRow(const ISuperObject& zRow) {
  FRow = zRow.IsObject() ? zRow.Clone() : ISuperObject::Object();
  FOldCoName = TJons::S(FRow, "cef_CoName");
  FOldCoNameEditNum = TJons::IV(FRow, "cef_CoNameEditNum");
}

int64_t TEnInfoC::RemainCount(const std::string& zName) const {
  return StrTrim(zName) == StrTrim(FOldCoName) ? FOldCoNameEditNum : FOldCoNameEditNum - 1;
}

std::string TEnInfoC::CheckShown(const ISuperObject& zShown) {
  if (StrTrim(TJons::S(zShown, "cef_CoName")).empty()) return "请输入公司名称！";
  struct TLimit {
    const char* Col;
    const char* Caption;
    int64_t MaxLen;
  };
  static constexpr TLimit limits[] = {{"cef_CoName", "公司名称", 30},  {"cef_TaxNum", "税号(注册号)", 20},
                                      {"cef_Contact", "联系人", 20},   {"cef_Tel", "业务电话", 30},
                                      {"cef_MAreas", "主营范围", 50},  {"cef_Adr", "公司地址", 100},
                                      {"cef_Node", "公司简介", 1000}};
  for (const TLimit& l : limits)
    if (Utf8Length(StrTrim(TJons::S(zShown, l.Col))) > l.MaxLen)
      return std::string(l.Caption) + "不能超过" + std::to_string(l.MaxLen) + "个字！";
  return "";
}

ISuperObject TEnInfoC::SaveObject(const ISuperObject& zShown) const {
  if (!CheckShown(zShown).empty()) return {};
  const std::string name = TJons::S(zShown, "cef_CoName");
  ISuperObject save = ISuperObject::Object();
  save.SetI("UserCode", UserMain ? UserMain->E_ID() : TJons::IV(FRow, "UserCode"));
  // With 0 changes left, an unchanged name gives 0 and is sent. A changed one gives -1, so name
  // and count are left out while the other columns are still saved.
  const int64_t left = RemainCount(name);
  if (left >= 0) {
    save.SetS("cef_CoName", name);
    save.SetI("cef_CoNameEditNum", left);
  }
  for (const char* col : cEnInfoCols) save.SetS(col, TJons::S(zShown, col));
  save.SetI("cef_DoneRatio", DoneRatio(save));
  return save;
}

int64_t TEnInfoC::DoneRatio(const ISuperObject& zSave) {
  int64_t counted = 0, filled = 0;
  for (size_t i = 0; i < zSave.Count(); ++i) {
    if (zSave.NameAt(i) == "cef_DoneRatio") continue;
    ++counted;
    if (!TJons::AsValue(zSave, static_cast<int64_t>(i)).empty()) ++filled;
  }
  if (counted == 0) return 0;
  // 13 of 14 gives 0.9285714286 and so 92. The rounding and the added 1e-9 keep a product such as
  // 28.999999999999996 from being floored to 28.
  const double share = std::round(static_cast<double>(filled) / counted * 1e10) / 1e10;
  return static_cast<int64_t>(std::floor(share * 100 + 1e-9));
}

bool TEnInfoC::Save(const ISuperObject& zSave) {
  if (!zSave.IsObject()) return false;
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "EnInfo", zSave, true);
  if (!answer.IsObject() || answer.Has("Result")) return false;
  SetRow(answer);
  if (UserMain) UserMain->UpdataData(ISuperObject(), ISuperObject(), answer);
  return true;
}

TEnInfoColumns EnInfoColumns(int zPanelW) {
  TEnInfoColumns c;
  // At 684 both columns get 240 and RightX is 444; a width below 524 is raised to 524, which
  // leaves 160 each. An odd rest gives its spare pixel to the right column.
  c.Panel = std::clamp(zPanelW, 2 * (kEnInfoCptW + kEnInfoLeastColW) + kEnInfoGap, kEnInfoPanelW);
  c.Left = (c.Panel - 2 * kEnInfoCptW - kEnInfoGap) / 2;
  c.RightX = kEnInfoCptW + c.Left + kEnInfoGap + kEnInfoCptW;
  c.Right = c.Panel - c.RightX;
  c.Full = c.Panel - kEnInfoCptW;
  return c;
}
