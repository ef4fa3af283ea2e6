/*
 * Loads a depot's stock rows, keeps the typed minimums in them and builds the rows to send.
 * ToInitData sets the depot id that SaveRows and SaveData use later, so it comes before both.
 */
#include "masterdata/uDepotLowC.h"

#include <cmath>
#include <stdexcept>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "masterdata/uCustP.h"
#include "masterdata/uDepotDBSave.h"

TDepotLowC::TDepotLowC() : qDataRows(ISuperObject::Array()) {}

bool TDepotLowC::ToInitData(const std::string& zDepotID) {
  qDepotID = zDepotID;
  // Emptied before the request, so a failed read leaves no rows of the depot shown before.
  qDataRows = ISuperObject::Array();
  if (zDepotID.empty()) return false;
  ISuperObject req = ISuperObject::Object();
  req.SetS("DepotID", zDepotID);
  ISuperObject answer = DataPostEx.Exe("DepotDBSave", "ExLow", req, true);
  if (!TJons::IsValid(answer) || !answer.IsArray()) return false;
  for (const ISuperObject& row : answer) {
    if (!row.IsObject()) continue;
    row.SetS("CName", GetCmmdtNM(row, false));
    row.SetD("InvNum", TFun::RoundFloatEx(TJons::DV(row, "InvNum"), 6));
    row.SetD(col::i_Min, TFun::RoundFloatEx(TJons::DV(row, col::i_Min), 6));
    qDataRows.Add(row);
  }
  return true;
}

double TDepotLowC::SetMin(int zIdx, const std::string& zText) {
  // A negative index becomes Length(), one past the last row, instead of wrapping round in the
  // cast; a value is stored only if an object comes back.
  ISuperObject row = qDataRows.At(static_cast<size_t>(zIdx < 0 ? qDataRows.Length() : zIdx));
  double v = 0;
  try {
    size_t used = 0;
    const std::string t = Trim(zText);
    v = t.empty() ? 0 : std::stod(t, &used);
    // std::stod stops at the first character it cannot use: "12kg" gives 12 with 2 of 4 characters
    // used, so it counts as 0. "abc" and "1e999" throw and end as 0 too.
    if (used != t.size()) v = 0;
  } catch (const std::exception&) {
    v = 0;
  }
  // std::stod also accepts "inf" and "nan", which the finite check turns into 0.
  if (!std::isfinite(v) || !(v > 0)) v = 0;  // a negative minimum (or not a number) is none
  v = TFun::RoundFloatEx(v, 6);
  if (row.IsObject()) row.SetD(col::i_Min, v);
  return v;
}

ISuperObject TDepotLowC::SaveRows() const {
  ISuperObject rows = ISuperObject::Array();
  for (const ISuperObject& row : qDataRows) {
    // With "State" 0, a minimum of 0 is skipped and 5 is sent; with "State" 1, both are sent.
    const double min = TJons::DV(row, col::i_Min);
    // a commodity with a stock row is sent even with 0: the minimum is cleared
    if (TJons::IV(row, "State", 0) <= 0 && TFun::EqualFloat(min, 0) <= 0) continue;
    ISuperObject r = TSqlMerge::FxdCol_9(true);
    r.SetS(col::i_CmID, TJons::S(row, col::c_ID));
    r.SetS(col::i_DepotID, qDepotID);
    r.SetD(col::i_Min, min < 0 ? 0 : min);
    rows.Add(r);
  }
  return rows;
}

bool TDepotLowC::SaveData() {
  std::optional<ISuperObject> answer =
      SendDepotStockRows("ExLowSave", qDepotID, SaveRows(), "没有可保存的数据！请输入有效的数量");
  if (!answer || !TJons::IsValid(*answer)) return false;
  TJons::ShowTip("设置成功！");
  return true;
}
