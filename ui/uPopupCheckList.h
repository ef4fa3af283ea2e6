#pragma once
// TFPopupCheckList: the check-list drop-down of a pop-up box (its "owner").
// The owner's text is a comma list of the checked captions; an item is
// checked when its caption is one of the items of that list exactly (an item
// that merely contains one of them is not). Every change of a check writes
// the list back into the owner and "Sel" into the rows.
//
// One shared instance, created at start-up (CreatePopupCheckList).
// Main thread only.

#include <QPointer>

#include <string>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "ui/uPopupList.h"

class QFrame;
class QKeyEvent;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFPopupCheckList : public TFOwnerDropDown {
  Q_OBJECT
 public:
  explicit TFPopupCheckList(QWidget* parent = nullptr);

  QTreeWidget* lv_Data;
  QFrame* spnl_Btn;
  QPushButton* SBtn_Clear;
  QPushButton* SBtn_New;  // "新增……": hidden unless a caption is given; the caller wires its click
  QPushButton* SBtn_Ok;
  QPushButton* NewBitBtn() const { return SBtn_New; }

  // The caller's rows {"ID", "Text"} themselves (they get "Sel" on every
  // change); the new-button is hidden.
  void SetData(ISuperObject& pData);
  // Lines name=value: rows {"ID": name, "Text": value} (a line without "="
  // is both); a null list does nothing. pBtnName: caption of the new-button.
  void SetData(const TStringList* pStrList, const std::string& pBtnName);
  // A comma list: rows {"ID": the item's position, "Text": the item}.
  void SetData(const std::string& pStrList, const std::string& pBtnName);
  const ISuperObject& Data() const { return FData; }

  // The owner's keys while the window is shown: Up, Down move the selection,
  // Space toggles the selected item (used up also without one), Enter writes
  // the list and closes; true when the key is used up.
  bool OwnerKeyDown(QKeyEvent* Key) override;
  // The owner's text := the checked captions in list order, joined by ","
  // without a trailing comma; "Sel" of every row := its check.
  void UpdateOwner();
  // "清除": no item checked, the owner's text emptied, the window closed.
  void SBtn_ClearClick();
  // "确定": UpdateOwner, then close.
  void SBtn_OkClick();

 private:
  void Fill(const std::string& pBtnName);
  void ToggleSelected();
  ISuperObject RowOf(QTreeWidgetItem* item) const;

  ISuperObject FData;
  bool FFilling = false;
};

// The shared instance; null until CreatePopupCheckList.
TFPopupCheckList* FPopupCheckList();
// Creates the shared instance once (the start-up loader).
TFPopupCheckList* CreatePopupCheckList();
void FreePopupCheckList();
