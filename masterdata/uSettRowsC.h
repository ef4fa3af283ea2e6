#pragma once
// TSettRowsC: the rows of a settings page that keeps a company list in
// memory until the window's "保存" (the branches of TParamAffltC, the account
// books of TBooksC). FData is the array the page's list shows; every row
// carries the display members "Name" (the name, "[主]" before the head
// office or main book) and "StateNM" (the state's name).
//
// A row deleted on the page stays in FData with State 0 until the save; a
// row made on the page and not saved yet leaves at once. The save sends
// every row but the main one to the server first (whether changed or not)
// and then reads the list again locally, so the main row, which is never
// sent, stays listed. Headless; one thread at a time.

#include <string>

#include "core/uSuperObject.h"

// What tells one kind of list from another.
struct TSettRowsKind {
  const char* ReadOp;   // "SettingDBRead" operation
  const char* SaveOp;   // "SettingDBSave" operation
  const char* IdKey;    // integer id, 0 for a new row
  const char* NameKey;
  const char* MainKey;  // 1 for the head office / main book
};

class TSettRowsC {
 public:
  explicit TSettRowsC(const TSettRowsKind& zKind);
  virtual ~TSettRowsC() = default;

  ISuperObject& Data() { return FData; }
  const ISuperObject& Data() const { return FData; }

  // The list read locally, through ToGrid; false (the list kept) when the
  // answer is not valid.
  bool ReadData();
  // FData := copies of the rows, each with its display members.
  void ToGrid(const ISuperObject& zRows);
  // Sends the rows that are not the main one. None: the tip
  // "没有需要保存的编辑数据！" and true. A refused or unreachable save: the
  // tip "保存失败！" (with the reason) and false, the rows kept to be sent
  // again. Otherwise the list is read again, "保存成功！" when asked, true.
  bool SaveData(bool aIsShowTip = true);

  bool IsMain(const ISuperObject& zRow) const;
  // Whether a row other than zExcept that is not deleted has that name
  // (compared trimmed).
  bool IsNameUsed(const std::string& zName, const ISuperObject& zExcept = ISuperObject()) const;
  // A stored row gets State 0 (kept for the save); a new one leaves the list.
  void DelRow(const ISuperObject& zRow);
  // The row's display members renewed after a change.
  void Renew(const ISuperObject& zRow) const { ToItem(zRow); }

 protected:
  // Adds the display members to the row.
  virtual void ToItem(const ISuperObject& zRow) const;
  // Appends the row (already filled) with its display members; answers it.
  ISuperObject Append(const ISuperObject& zRow);

  ISuperObject FData;
  TSettRowsKind FKind;
};
