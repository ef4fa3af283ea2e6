#pragma once
// TBooksC: the account books of the book page (多账套管理), read from
// "SettingDBRead" / "Books" and saved through "SettingDBSave" / "EditBooks"
// (see TSettRowsC). Rows also carry "ab_PerBeginD": "每月" + the settlement
// day + "日", or "自然月" for day 0. The main book (ab_IsMain 1) is never
// sent and cannot be renamed, locked or deleted. Headless.

#include <string>

#include "masterdata/uSettRowsC.h"

// What the lock, enable and delete buttons do (their tags).
enum TBookAction { baLock = 0, baEnable = 1, baDelete = 2 };

class TBooksC : public TSettRowsC {
 public:
  TBooksC();

  // A new book row (ab_ID 0) with that name.
  ISuperObject AddRow(const std::string& zName);
  void Rename(const ISuperObject& zRow, const std::string& zName);
  // State 2, 1 or 0 by the action (a new row deleted leaves the list).
  void SetState(const ISuperObject& zRow, TBookAction zAction);

  // Why the row cannot be renamed ("主账套不能修改！") or locked, enabled
  // and deleted ("主账套不能删除或锁定！"); empty when it can.
  std::string RenameRefusal(const ISuperObject& zRow) const;
  std::string StateRefusal(const ISuperObject& zRow) const;
  // "确定要" + "锁定" / "启用" / "删除" + name + "账套吗？".
  static std::string StateQuestion(const ISuperObject& zRow, TBookAction zAction);
  // The lock button's caption and action for the row: a locked book is
  // enabled again ("解除锁定账套"), any other is locked ("锁定选择账套").
  static TBookAction LockAction(const ISuperObject& zRow);
  static const char* LockCaption(const ISuperObject& zRow);

 protected:
  void ToItem(const ISuperObject& zRow) const override;
};
