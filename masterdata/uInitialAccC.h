#pragma once
// TInitialAccC: the money accounts and their opening balances as the page
// "财务账户期初" (and the set-up step "账户期初") edits them, without widgets.
//
// FData is the read answer {"Fn", "FnE", "Ac"} (TEarlyDBRead.InitialAcc);
// FACData its "Ac": the account rows, each with "fne_Money" (its opening
// balance) and "OldItem" (read from the database, or added here).
// - A fixed account (fa_Fix 1) keeps its name and cannot be removed.
// - Removing an account read from the database toggles its State (1 ↔ 0)
//   and keeps it listed; removing an added one takes it out of the list.
// - After the first month closing of the opened branch everything is frozen
//   (IsFrozen): no row is added, removed or edited and nothing is saved.
// ReturnSaveData builds {"Fn", "FnE", "Ac"}: one opening fund document
// (type 901) with one line per account; an account without a name
// ("账户名称不能为空！") or two valid accounts of one name ("「name」账户名称有重复，请修改！")
// stop it with the tip. SaveData sends it to "EarlyDBSave" / "InitAcc",
// server first, and takes the answer as the new data.
// Headless; one thread at a time.

#include <string>

#include "core/uSuperObject.h"

class TInitialAccC {
public:
  TInitialAccC();

  static constexpr const char* kFrozenTip = "提示：结过账后，不能再设置期初金额！";

  // zPageData when it holds "Ac" (a step visited before), else the read.
  bool ReadData(const ISuperObject& zPageData = ISuperObject());
  // The opened branch's first month is closed.
  static bool IsFrozen();

  // Appends a new account row; its index.
  int AddRow();
  // See above; true when the list changed.
  bool RemoveRow(int zIdx);
  bool IsFixed(int zIdx) const;
  // What the remove column offers for a row: nothing for a fixed account
  // (it shows "--"), else removing a valid row or restoring a removed one.
  enum class TRowAct { None, Remove, Restore };
  static TRowAct RowAct(const ISuperObject& zRow);
  // The name of row zIdx may be typed into.
  bool CanEditName(int zIdx) const;
  // The typed name (trimmed) and amount (2 decimals, not a number is 0).
  void SetName(int zIdx, const std::string& zText);
  double SetMoney(int zIdx, const std::string& zText);

  // An empty object while frozen; a null reference when refused (the tip was
  // shown); else the data to save.
  ISuperObject ReturnSaveData() const;
  // Frozen: "结过账后，不能再设置期初金额！" and false.
  bool SaveData(bool aIsShowTip);

  ISuperObject& FACData() { return qACData; }
  const ISuperObject& FData() const { return qData; }

private:
  ISuperObject Row(int zIdx) const;
  void Take(const ISuperObject& zData);

  ISuperObject qData;
  ISuperObject qACData;
};
