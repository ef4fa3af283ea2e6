#pragma once
// TFPopupList: the drop-down list of a pop-up box or combo edit (its
// "owner"). The caller sets OwnerControl and SetData before the owner opens
// it; choosing a row (click, or Enter in the owner) writes the row's
// "Caption" into the owner's text and closes the owner's pop-up. With a
// delete callback every row but the current one carries an "x": clicking it
// closes the pop-up and hands the row to the callback.
//
// The pieces the other drop-downs share live here as well:
//   TOwnerKeyHook   the key presses of an owner handed to the drop-down
//                   while it is attached (Up, Down, Enter are used up there);
//   SetOwnerText, CloseOwnerPopup  writing into the owner, closing it;
//   InCommaList     whether a text is one of the items of a comma list;
//   SelectedItem, StepSelection  the selection of a list moved by keys;
//   TPopupRowList   a report-style list over a row array (columns by field),
//                   each item knowing its row;
//   ColorListRows   the alternating row colours of lists in dialogs, with
//                   the alert colours for the rows a caller picks;
//   TSharedForm     the one instance of a window kept for the program.
//
// One shared instance, created by the program block (CreatePopupList).
// Main thread only.

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uFormParent.h"

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

// Hands the key presses of an owner control to a handler while attached
// (for a grid, those typed into its cell editor too); a key the handler
// answers true for is used up (the owner never sees it). Detached, the owner
// handles its keys as before.
class TOwnerKeyHook : public QObject {
  Q_OBJECT
 public:
  using TKeyFn = std::function<bool(QKeyEvent* Key)>;
  TOwnerKeyHook(TKeyFn fn, QObject* parent);
  // Attaches to the owner, leaving the previous one (null: detaches).
  void Attach(QWidget* owner);
  void Detach();
  QWidget* Owner() const { return FOwner; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKeyFn FFn;
  QPointer<QWidget> FOwner;
};

// Whether the key is Enter (either key).
bool IsEnterKey(const QKeyEvent* Key);
// Writes the text into an owner control (edits, pop-up and combo edits,
// editable combo boxes); nothing for other kinds.
void SetOwnerText(QWidget* Owner, const std::string& zText);
// Closes the owner's pop-up (ClosePopupCtrl) and the window itself when it
// is still shown (a drop-down opened without a pop-up box).
void CloseOwnerPopup(QWidget* Owner, QWidget* Window);

// The selected item of a single-selection list; null when none is (an item
// that is only current, as a list makes its first one on taking the focus,
// is not selected).
QTreeWidgetItem* SelectedItem(const QTreeWidget* lv);
// Selects the item zStep places below (above, when negative) the selected
// one and scrolls it into view; without a selection the first item; at the
// ends the selection stays.
void StepSelection(QTreeWidget* lv, int zStep);

// The keys a list takes from its owner: Up and Down move the selection
// (StepSelection), Enter runs zEnter; true for these three keys.
bool ListKeyDown(QTreeWidget* lv, const QKeyEvent* Key, const std::function<void()>& zEnter);

// Whether zItem is one of the items of the comma list, whole items compared
// ("1" is not in "10,2"); nothing is in an empty list.
bool InCommaList(const std::string& zItem, const std::string& zList);

// A column of a TPopupRowList: the row member shown, caption, width, alignment.
struct TPopupCol {
  std::string Field;
  QString Caption;
  int Width = 100;
  Qt::Alignment Alg = Qt::AlignLeft;
};

// A report-style list over a JSON row array (a QTreeWidget without
// branches). Each item shows the members of its row (TJons::S) and knows
// the row's position in the array.
class TPopupRowList {
 public:
  explicit TPopupRowList(QTreeWidget* lv);
  void SetCols(const std::vector<TPopupCol>& cols);
  // Rebuilds the items from the rows (null rows are passed over).
  void Fill(const ISuperObject& rows);
  // The row shown by the item; nil for none.
  ISuperObject Row(QTreeWidgetItem* item) const;
  // The row of the selected item; nil when none.
  ISuperObject SelRow() const;
  // Makes the first item whose row's member equals zValue the current one;
  // none when no row matches.
  void SelectRow(const std::string& zKey, const std::string& zValue);
  QTreeWidget* View() const { return FLv; }

 private:
  QTreeWidget* FLv;
  std::vector<TPopupCol> FCols;
  ISuperObject FRows;
};

// Colours the top-level items of a list: the checked ones zAlert picks in
// the alert colours, every other one in the edit text colour on the odd-
// and even-row backgrounds in turn.
void ColorListRows(QTreeWidget* lv, const std::function<bool(QTreeWidgetItem*)>& zAlert = {});

// The base of the drop-downs that serve an owner: while shown, the owner's
// key presses go to OwnerKeyDown (and so do those typed into the window's
// list, which holds the focus), and the window is as wide as its owner when
// zOwnerWidth is set.
class TFOwnerDropDown : public TFFormParent {
  Q_OBJECT
 public:
  // The owner; set by the caller before the owner opens the window.
  void SetOwnerControl(QWidget* Owner) { OwnerControl = Owner; }
  QWidget* GetOwnerControl() const { return OwnerControl; }
  // The owner's keys; true when the key is used up. Nothing while hidden.
  virtual bool OwnerKeyDown(QKeyEvent* Key) = 0;

 protected:
  TFOwnerDropDown(QWidget* parent, bool zOwnerWidth);
  // The list that takes the focus and whose keys work as the owner's.
  void SetKeyList(QWidget* zList);
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<QWidget> OwnerControl;

 private:
  TOwnerKeyHook* FKeys;
  QWidget* FKeyList = nullptr;
  bool FOwnerWidth;
};

// The one instance of a window that the program keeps once made (at
// start-up, or on first use); freed at the end by Free.
template <class TForm>
class TSharedForm {
 public:
  TForm* Get() const { return FForm; }
  TForm* Create() {
    if (!FForm) FForm = new TForm;
    return FForm;
  }
  // Closes the window when it is shown.
  void Close() const {
    if (FForm && FForm->isVisible()) FForm->close();
  }
  void Free() { delete FForm.data(); }

 private:
  QPointer<TForm> FForm;
};

class TFPopupList : public TFOwnerDropDown {
  Q_OBJECT
 public:
  explicit TFPopupList(QWidget* parent = nullptr);

  QTreeWidget* lvMain;

  // Rows (a copy when they are an array, else none), each with "Caption" =
  // its zColKey member; with zOnDelete, "Del" = "x" on every row whose
  // caption is not the owner's text. The row whose zColKey is the owner's
  // text is selected.
  void SetData(const ISuperObject& pStrList, const std::string& zColKey, TTaskNotify zOnDelete = nullptr);
  const ISuperObject& Data() const { return FData; }
  // The owner's keys while the window is shown: Up, Down move the selection,
  // Enter chooses; true when the key is used up.
  bool OwnerKeyDown(QKeyEvent* Key) override;
  // The owner's text := the selected row's caption (empty for none); the
  // owner's pop-up closes.
  void ChooseRow();

 private:
  void ItemClicked(QTreeWidgetItem* item, int column);

  ISuperObject FData;
  TTaskNotify FOnDelete;
  TPopupRowList FListBox;
};

// The shared instance; null until CreatePopupList.
TFPopupList* FPopupList();
// Creates the shared instance once (the program block at start-up).
TFPopupList* CreatePopupList();
void FreePopupList();
