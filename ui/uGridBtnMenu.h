#pragma once
// TGridBtnMenu: the row menu of a record list. It is built from the record
// group's menu-button tree ([{"ID", "PID", "Data": [children]}], PID 0 for
// the top level) and the catalogue's menu-button rows (mn_ID, mn_Name,
// mn_Cpt, mn_ImgIdx): one item per node whose id has a row, named
// "M_" + mn_Name, captioned mn_Cpt, with the image mn_ImgIdx and the id
// mn_ID; a caption "-" is a separator line. A node without a row gives no
// item and its children are not shown either.
//
// The menu opens from the small button the grid draws in every data row of
// the button column (no widget per row: Btn/getButton answer a light handle
// of the drawn button) and from a right click on a row. Before it opens
// FOnShowMenu may refuse it or adjust the items; choosing an item reports
// the item, its name ("M_" + mn_Name) and the cell the menu was opened for.
//
// Main thread only.

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <string>

#include "core/uSuperObject.h"
#include "platform/DataGrid.h"
#include "core/uTypeUnits.h"

class QAction;

class TGridBtnMenu;

// The drawn button of one data row (a value, not a widget).
class TGridRowBtn {
 public:
  TGridRowBtn() = default;
  TGridRowBtn(TGridBtnMenu* zMenu, int zCol, int zRow) : FMenu(zMenu), FCol(zCol), FRow(zRow) {}
  // Whether the row has a button.
  explicit operator bool() const { return FMenu != nullptr; }
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // The button's cell in the coordinates of the grid's parent; empty when
  // it is scrolled out of sight or there is no button.
  QRect Rect() const;
  // What a click on the button does.
  void Click() const;

 private:
  TGridBtnMenu* FMenu = nullptr;
  int FCol = -1;
  int FRow = -1;
};

class TGridBtnMenu : public QObject {
  Q_OBJECT
 public:
  explicit TGridBtnMenu(hsp::DataGrid* zGrid);
  ~TGridBtnMenu() override;
  TGridBtnMenu(const TGridBtnMenu&) = delete;
  TGridBtnMenu& operator=(const TGridBtnMenu&) = delete;

  // Rebuilds the menu from a menu-button tree (the row buttons are removed
  // first); a null tree leaves the menu as it was. The audit commands
  // ("Adu", "UnAdu") are left out when the book does not audit by hand.
  void Refresh(const ISuperObject& zBtnList);
  // Buttons in column zCol of every data row (the footer row has none).
  void FillColBtn(int zCol);
  // Removes the buttons.
  void ClearColBtn();
  // The button of a grid row; an empty handle outside the data rows or
  // while there are no buttons.
  TGridRowBtn getButton(int ARow) const;
  TGridRowBtn Btn(int ARow) const { return getButton(ARow); }
  // Data rows that carry a button (0 while there are none).
  int BtnCount() const;
  // The column of the buttons; -1 while there are none.
  int BtnCol() const { return qCol; }
  // Opens the menu for a cell at a screen point (a right click; zByKey: the
  // menu key or Shift+F10, its first item lit): not when the row has no
  // button or FOnShowMenu refuses.
  void ShowMenu(int X, int Y, int ARow, int ACol, bool zByKey = false);
  // What a click on the button of a row does: the row alone becomes current
  // and the menu opens under the button's cell.
  void BtnClick(int ACol, int ARow);

  // Shows (true) or hides (false) every top-level item whose id is listed;
  // ids without an item are passed over.
  void MISEnabled(const TIntArr& BtnID, bool isEnabled);
  // The top-level item captioned aCpt: renaming or enabling one that does
  // not exist stops with "无效菜单项"; reading one gives "" and false.
  void SetMICaption(const std::string& aCpt, const std::string& Value);
  void SetMIEnabled(const std::string& aCpt, bool Value);
  std::string GetMICaption(const std::string& aCpt) const;
  bool GetMIEnabled(const std::string& aCpt) const;
  std::string MICaption(const std::string& aCpt) const { return GetMICaption(aCpt); }
  bool MIEnabled(const std::string& aCpt) const { return GetMIEnabled(aCpt); }

  void SetOnMIClick(TGBtnClickEvent v) { qOnBtnClick = std::move(v); }
  // Asked before the menu opens with this object as Sender; false cancels.
  void SetFOnShowMenu(TGridEvent v) { qOnShowMenu = std::move(v); }

  QMenu* Menu() const { return qMenu; }
  hsp::DataGrid* Grid() const { return qGrid; }
  // The cell (x: column, y: row) the menu was last opened for.
  QPoint Point() const { return qPoint; }
  // Image of the row buttons (16-pixel list).
  int ImageIndex() const { return qImageIndex; }

  // The message of a rename of a missing item.
  static constexpr const char* kNoItemText = "无效菜单项";

 private:
  QAction* TopItem(const std::string& aCpt) const;
  QAction* AddItem(QMenu* zMenu, const ISuperObject& zBtnRow);
  void ItemClick(QAction* zItem);
  void Popup(const QPoint& zGlobal, bool zByKey = false);
  void MakeCurrent(int ACol, int ARow);

  int qCol = -1;
  QPointer<hsp::DataGrid> qGrid;
  int qImageIndex = 32;
  QMenu* qMenu = nullptr;  // owned
  QPoint qPoint{-1, -1};
  TGBtnClickEvent qOnBtnClick;
  TGridEvent qOnShowMenu;
  std::function<void(int, int)> FPrevButtonClick;
};
