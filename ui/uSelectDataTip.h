#pragma once
// TFSelectDataTip: the suggestion list that drops down under a header field
// or a grid cell while the user types a commodity, customer, supplier or
// staff name. The rows come from the "ExTipData" reads of "CmmdtDBRead"
// (commodities) and "CustDBRead" (partners and staff), run locally.
//
// The field keeps the focus: while the list is shown, Up and Down typed in
// the field (a combo edit or a grid) move the list's selection and Enter
// takes the selected row; every other key stays the field's. Once the list
// closes the field handles its keys as before. The row taken is handed to
// the caller's function, the row itself with "Col_1" (the name), "Col_2"
// (the second column), "Col_3" (the third, only when asked for), "ID",
// "Name", "Value" and "ObjName" (the field's name).
//
// The list is as high as its rows, at most 480. A text that matches nothing
// shows no list (an empty box under the field would only hide what lies
// below): a list shown closes, and the field keeps its own keys. It closes
// with its owner's page (the owner hidden or gone), with the cell editor it
// was opened from, and on Esc typed in the field.
//
// One shared instance, created on first use and kept. Main thread only.

#include <QPointer>
#include <QRect>

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uFormParent.h"

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;
class TOwnerKeyHook;

class TFSelectDataTip : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFSelectDataTip(QWidget* parent = nullptr);

  QTreeWidget* lv_Data;

  // Where the list opens for an owner: under a grid's current cell, 355
  // wide; under any other control, as wide as it but at least 350; 480 high
  // at the most (FitHeight).
  static QRect PlaceFor(QWidget* Owner);
  // The owner whose keys the list takes (a grid or a combo edit); a null
  // owner changes nothing.
  void SetMianCon(QWidget* Owner);
  QWidget* MianCon() const { return qMianCon; }
  // The owner's keys while the list is shown; true when used up.
  bool MainConKeyDown(QKeyEvent* Key);
  // Reads the rows of the kind for the search text and lists them (the
  // first selected); an answer that is not an array lists nothing.
  void ReadRows(TDataItemType DataType, const std::string& zText);
  // The height the rows take: one row at least, 480 at the most.
  int FitHeight() const;
  // The row of the selected item as handed back (see above).
  ISuperObject ChosenRow() const;
  // Hands the chosen row to the caller's function, then closes.
  void TakeRow();
  const ISuperObject& Data() const { return FData; }

  TTaskNotify qRtnFun;
  std::string qValue;
  bool FIsCol_3 = false;

 protected:
  void hideEvent(QHideEvent* e) override;
  // Activated all the same (a window manager ignoring that it takes no
  // focus): the owner's window is made active again, its field keeps typing.
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillItems(const ISuperObject& zRows, bool zIsCmmdt);
  // Watches the owner and the cell editor typed into: either hidden or gone
  // closes the list.
  void Watch(QWidget* zOwner, QWidget* zEditor);
  void Unwatch();

  QPointer<QWidget> qMianCon;
  QPointer<QWidget> FWatched[2];
  TOwnerKeyHook* FKeys;
  ISuperObject FData;
};

// Shows the list for the owner, or refreshes it in place when it is shown
// already; closes it when no row matches. A null owner closes it. The search
// text is Value for a grid, the text of a combo edit, empty for other owners.
void ShowSelectDataTip(QWidget* Owner, TDataItemType DataType, const std::string& Value, bool IsCol_3,
                       TTaskNotify RtnFun);
// Closes the list when it is shown.
void CloseSelectDataTip();
// The instance; null before the first ShowSelectDataTip.
TFSelectDataTip* FSelectDataTip();
void FreeSelectDataTip();
