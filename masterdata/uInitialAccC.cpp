/*
 * Keeps the account rows and their opening amounts in memory, edits them by index and turns them
 * into one package to save. ReadData fills the state through Take, from a page parameter or from a
 * read; SaveData lets ReturnSaveData check the rows and build the package, posts it and passes the
 * answer back to Take. Row hands out a reference to a stored row, so a write through it changes
 * the list itself.
 */
#include "masterdata/uInitialAccC.h"

#include <cmath>
#include <set>

#include "core/uColsFunds.h"
#include "core/uColsMaster.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uInitDataRow.h"
#include "core/uTypeUnits.h"
#include "shell/uUserMain.h"
#include "ui/uDocRules.h"

namespace {
// The document part of the key of an entry that belongs to no stock document.
constexpr const char* kNoDocID = "00000000000000000000000000000000";
}  // namespace

TInitialAccC::TInitialAccC() : qData(ISuperObject::Object()), qACData(ISuperObject::Array()) {}

void TInitialAccC::Take(const ISuperObject& zData) {
  qData = zData;
  qACData = zData.O("Ac").IsArray() ? zData.O("Ac") : ISuperObject::Array();
  // A source without an "Ac" array gets the empty one made above, so that qData and qACData name
  // the same list.
  if (!zData.O("Ac").IsArray()) qData.SetO("Ac", qACData);
}

bool TInitialAccC::ReadData(const ISuperObject& zPageData) {
  if (zPageData.IsObject() && zPageData.O("Ac").IsArray()) {
    Take(zPageData);
    return true;
  }
  ISuperObject answer = DataPostEx.Exe("EarlyDBRead", "InitialAcc");
  // A failed read returns before Take, so the rows held so far stay.
  if (!TJons::IsValid(answer) || !answer.IsObject()) return false;
  Take(answer);
  return true;
}

// Without a session object nothing counts as closed and the rows stay editable.
bool TInitialAccC::IsFrozen() { return UserMain && UserMain->IsFirstCheckout(); }

ISuperObject TInitialAccC::Row(int zIdx) const {
  // An index out of range gives a null row, which the callers test or read defaults from.
  if (zIdx < 0 || static_cast<size_t>(zIdx) >= qACData.Length()) return ISuperObject();
  return qACData.At(static_cast<size_t>(zIdx));
}

int TInitialAccC::AddRow() {
  if (IsFrozen()) return -1;
  ISuperObject row;
  NewRowFnAcc(row);
  row.SetD(col::fne_Money, 0);
  row.SetB("OldItem", false);
  qACData.Add(row);
  return static_cast<int>(qACData.Length()) - 1;
}

bool TInitialAccC::IsFixed(int zIdx) const { return TJons::IV(Row(zIdx), col::fa_Fix) == 1; }

TInitialAccC::TRowAct TInitialAccC::RowAct(const ISuperObject& zRow) {
  if (!zRow || TJons::IV(zRow, col::fa_Fix) == 1) return TRowAct::None;
  // A row without a State counts as valid.
  return TJons::IV(zRow, "State", 1) == 1 ? TRowAct::Remove : TRowAct::Restore;
}

bool TInitialAccC::CanEditName(int zIdx) const { return Row(zIdx) && !IsFrozen() && !IsFixed(zIdx); }

bool TInitialAccC::RemoveRow(int zIdx) {
  ISuperObject row = Row(zIdx);
  if (!row || IsFrozen() || IsFixed(zIdx)) return false;
  DelLineAt(qACData, zIdx, TJons::BV(row, "OldItem"));
  return true;
}

void TInitialAccC::SetName(int zIdx, const std::string& zText) {
  if (CanEditName(zIdx)) Row(zIdx).SetS(col::fa_Name, Trim(zText));
}

double TInitialAccC::SetMoney(int zIdx, const std::string& zText) {
  double v = 0;
  // An amount below zero is kept; "abc" gives 0 and "12.341" gives 12.34. The value is returned
  // even when the row is frozen or missing and nothing is stored.
  if (!TryStrToFloat(Trim(zText), v) || !std::isfinite(v)) v = 0;
  v = TFun::RoundFloatEx(v, 2);
  if (ISuperObject row = Row(zIdx); row && !IsFrozen()) row.SetD(col::fne_Money, v);
  return v;
}

ISuperObject TInitialAccC::ReturnSaveData() const {
  if (IsFrozen()) return ISuperObject::Object();
  std::set<std::string> names;
  for (const ISuperObject& a : qACData) {
    const std::string name = Trim(TJons::S(a, col::fa_Name));
    if (name.empty()) {
      TJons::ShowTip("账户名称不能为空！");
      return ISuperObject();
    }
    // Only valid rows enter the set, so a removed account may share its name with a valid one.
    if (TJons::IV(a, "State", 1) == 1 && !names.insert(name).second) {
      TJons::ShowTip("「" + name + "」账户名称有重复，请修改！");
      return ISuperObject();
    }
  }
  // The stored document is reused under its own ID; one without an ID counts as absent. Clones are
  // filled from here on, so a refused or failed save leaves the held data as it was.
  ISuperObject fn = qData.O("Fn").IsObject() && !TJons::S(qData.O("Fn"), col::fn_ID).empty() ? qData.O("Fn").Clone()
                                                                                          : ISuperObject();
  if (!fn) {
    NewRowFn(fn, 901, ftpInit);
    fn.SetS(col::fn_ID, NewRecordID());
  }
  fn.SetI(col::fn_IsSR, ftpInit);
  fn.SetI(col::fn_Auditing, 1);
  if (UserMain) {
    fn.SetI("AccPer", UserMain->A_PerBegin());
    fn.SetS(col::fn_Date, TFun::DateToStrA(UserMain->MPerDate(UserMain->A_PerBegin())));
  }
  ISuperObject lines = qData.O("FnE").IsArray() ? qData.O("FnE").Clone() : ISuperObject::Array();
  ISuperObject accounts = qACData.Clone();
  for (ISuperObject a : accounts) {
    a.SetS(col::fa_Name, Trim(TJons::S(a, col::fa_Name)));
    // The ID must be settled before the search below, because it is what ties a line to its
    // account.
    ChkRowID(a, col::fa_ID);
    ISuperObject line;
    for (const ISuperObject& l : lines)
      if (TJons::S(l, col::fne_FnAccID) == TJons::S(a, col::fa_ID)) line = l;
    if (!line) {
      NewRowFnE(line);
      line.SetS(col::fne_ID, NewRecordID());
      line.SetS(col::fne_SRID, kNoDocID);
      lines.Add(line);
    }
    line.SetS(col::fne_FNID, TJons::S(fn, col::fn_ID));
    line.SetS(col::fne_FnAccID, TJons::S(a, col::fa_ID));
    line.SetS(col::fne_Somm, TJons::S(a, col::fa_Name));
    line.SetD(col::fne_Money, TJons::DV(a, col::fne_Money));
    line.SetI(col::fne_SbjCode, 9001);
    line.SetI(col::fne_Auditing, 1);
    // The line follows its account's State, so removing or restoring the account does the same to
    // its line.
    line.SetI("State", TJons::IV(a, "State", 1));
  }
  ISuperObject out = ISuperObject::Object();
  out.SetO("Fn", fn);
  out.SetO("FnE", lines);
  out.SetO("Ac", accounts);
  return out;
}

bool TInitialAccC::SaveData(bool aIsShowTip) {
  // This test has to come first: while frozen ReturnSaveData gives an empty object, not null, and
  // that would be posted.
  if (IsFrozen()) {
    TJons::ShowTip("结过账后，不能再设置期初金额！");
    return false;
  }
  ISuperObject data = ReturnSaveData();
  if (!data) return false;
  ISuperObject answer = DataPostEx.Exe("EarlyDBSave", "InitAcc", data, true);
  if (!TJons::IsValid(answer) || !answer.IsObject() || !answer.O("Ac").IsArray()) return false;
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  Take(answer);
  return true;
}
