#pragma once
// The two floating buttons of a line grid, children of the grid's parent
// placed from cell rectangles:
// - TGridSelBtn: the 28 × 28 select button (image 71, skin "BUTTON") that
//   follows the current cell of one column and opens that column's picker;
// - TGridAddBtn: "+ 新增行" (81 wide, skin "COMBOBTN", blue tone) under the
//   last row, or on the grid's lower edge when the rows fill the grid.
// Where they go is decided by SelBtnRect and AddBtnRect, which need no
// widget. Main thread only.

#include <QPoint>
#include <QPushButton>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "core/uTypeUnits.h"

class QWidget;
namespace hsp {
class DataGrid;
}

// The select button's size and the add button's width.
inline constexpr int kSelBtnSize = 28;
inline constexpr int kAddBtnWidth = 81;
// The image of the select button (16-pixel list).
inline constexpr int kSelBtnImage = 71;

// The select button in a cell (both in the grid parent's coordinates): its
// top is the cell's top + 1 + (cell height − button height) / 2 (truncated),
// its right edge 2 pixels inside the cell's right edge.
QRect SelBtnRect(const QRect& cellRect, QSize btnSize = QSize(kSelBtnSize, kSelBtnSize));

// The add button of a grid (rectangles in the grid parent's coordinates):
// height = default row height − 4, left = grid left + 3; while default row
// height × row count < grid height − 10 its top is 3 pixels below the bottom
// of the last row (lastRowRect), otherwise (or when the last row is out of
// sight, lastRowRect empty) it sits on the lower edge: top = grid top + grid
// height − button height − 2.
QRect AddBtnRect(const QRect& gridRect, int defRowHeight, int rowCount, const QRect& lastRowRect,
                 int btnWidth = kAddBtnWidth);

// A name for a new child of parent: zPrefix + the time as "hhmmsszzz", with a
// number added when a child of that name exists already.
QString UniqueChildName(QWidget* parent, const QString& zPrefix);

class TGridSelBtn {
 public:
  explicit TGridSelBtn(hsp::DataGrid* pGrid);
  ~TGridSelBtn();
  TGridSelBtn(const TGridSelBtn&) = delete;
  TGridSelBtn& operator=(const TGridSelBtn&) = delete;

  // The column that carries the button and what its click calls (with the
  // grid and the remembered cell).
  void SetBtnClick(int ACol, TGridEvent Value);
  // The current cell changed: shown in it when ACol is the select column,
  // the cell may be edited, ARow is above 0 and the cell's top is not above
  // the bottom of the header rows; otherwise hidden.
  void SetSelBtn(int ACol, int ARow);
  void HideSelBtn();
  // The click: the hook with the grid and the remembered column and row.
  void SetClick();
  // F4 on a cell (the grid's OnSelectKey): on an editable cell of the
  // select column, the hook with that cell, as a click on the button there
  // would; false elsewhere.
  bool KeyClick(int ACol, int ARow);

  int SelCol() const { return qSelCol; }
  QPoint GridRC() const { return qGridRC; }
  QPointer<QPushButton> FSelBtn;  // owned (a child of the grid's parent)

 private:
  QPointer<hsp::DataGrid> qGrid;
  QPoint qGridRC{-1, -1};
  TGridEvent qBtnClick;
  int qSelCol = -1;
};

class TGridAddBtn {
 public:
  explicit TGridAddBtn(hsp::DataGrid* pGrid);
  ~TGridAddBtn();
  TGridAddBtn(const TGridAddBtn&) = delete;
  TGridAddBtn& operator=(const TGridAddBtn&) = delete;

  void SetBtnClick(TNullNotify Value) { qBtnClick = std::move(Value); }
  // Places the button (AddBtnRect), shows it and brings it to the front.
  void SetAddBtn();
  void AddClick();
  void BlueGetColoring();

  QPointer<QPushButton> FAddBtn;  // owned (a child of the grid's parent)

 private:
  QPointer<hsp::DataGrid> qGrid;
  TNullNotify qBtnClick;
};
