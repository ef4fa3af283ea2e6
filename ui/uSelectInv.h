#pragma once
// TFSelectInv: the drop-down of today's documents under an editor page's
// list button. With documents it lists them (单号, 往来, 制单人, 制单时间)
// and a click on one closes the window and hands that row to the caller;
// without any it shows only the button "暂未找到今日的单据，请到单据列表中搜索...",
// which hands back {"Goto": "Goto"} (the caller then opens the list page).
//
// One instance, created on first use and kept. Main thread only.

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uPopupList.h"
#include "ui/uToolFormParent.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFSelectInv : public TFToolFormParent {
  Q_OBJECT
 public:
  explicit TFSelectInv(QWidget* parent = nullptr);

  QTreeWidget* lv_Data;
  QPushButton* btn_GoTo;

  // Fills the window with a copy of the rows and sizes it: with rows the
  // list alone, as high as its rows + 5 but at most 505; without rows the
  // go-to button alone, 60 high.
  void SetData(const ISuperObject& zData, TTaskNotify zOnSelect);
  const ISuperObject& Data() const { return FDate; }
  // The row of an item; nil for none.
  ISuperObject RowOf(QTreeWidgetItem* item) const { return FList.Row(item); }

 private:
  void Pick(const ISuperObject& zRow);

  TPopupRowList FList;
  TTaskNotify FOnSelect;
  ISuperObject FDate;
};

// Fills and shows the window as a pop-up under Owner (under the cursor
// without one), above it where the screen has no room below; always on the
// screen (SelectInvPos).
void ShowSelectInv(QWidget* Owner, const ISuperObject& Data, TTaskNotify OnSelect);

// Where a pop-up of zSize opens for an owner at zOwner (global) inside the
// screen area zArea: under the owner, left edges aligned; above it when it
// does not fit below but does above; always kept inside the area (moved
// left from the right edge, up from the bottom, never past the top-left).
QPoint SelectInvPos(const QRect& zOwner, const QSize& zSize, const QRect& zArea);

// While one lives, a drop-down asked for by an owner that is no widget (a
// navigation button seen through a headless layer) opens under zWidget, the
// button the user pressed. The editor pages' buttons hold one around their
// click.
class TSelectInvAnchor {
 public:
  explicit TSelectInvAnchor(QWidget* zWidget);
  ~TSelectInvAnchor();
  TSelectInvAnchor(const TSelectInvAnchor&) = delete;
  TSelectInvAnchor& operator=(const TSelectInvAnchor&) = delete;
  // The widget of the innermost living anchor; null without one.
  static QWidget* Current();

 private:
  QWidget* FPrev;
};

// ShowSelectInv for an owner reached through an interface of its own (a
// navigation button of a headless layer) that is a widget as well, else
// under the button of the living anchor; the program block installs
// ShowSelectInvOf<that interface> where such a layer asks for the drop-down.
template <class TOwner>
void ShowSelectInvOf(TOwner* pOwner, const ISuperObject& pList, std::function<void(const ISuperObject&)> pOnSelect) {
  QWidget* owner = dynamic_cast<QWidget*>(pOwner);
  if (!owner && pOwner) owner = TSelectInvAnchor::Current();
  ShowSelectInv(owner, pList, [fn = std::move(pOnSelect)](ISuperObject zRow) {
    if (fn) fn(zRow);
  });
}

// The instance; null before the first ShowSelectInv.
TFSelectInv* FSelectInv();
void FreeSelectInv();
