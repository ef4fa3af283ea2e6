#pragma once
// TGridData: shows the caller's JSON array of rows in a grid whose columns
// TGridStrc set up: one grid row per element, cells read from the element's
// members by column field only when the grid shows, sorts or reads them
// (nothing is copied per cell, so a list of 100,000 rows fills at once).
//
// The row link: column 0 of a data row holds its row number, 1 for the
// first element; the number minus 1 is the element's index in the array.
// Sorting moves the numbers with their rows, so the link holds after a
// sort; editors that renumber column 0 keep the link by renumbering.
//
// Cell texts: TJons::S of the member (numbers with at most 10 decimals,
// Booleans "1"/"0", "null" and all-zero ids empty); a text beginning with
// "&sgn" is an image of the shared grid image list (the number after it, 0
// when it is not one) and is shown as it is; other texts pass through
// OnCellFill. Then a number in a money column (an amount or a unit price,
// core/uMoneyText) is written with the book's places. Check-box and radio
// columns show the member's Boolean. A
// tctRemove column shows the delete link. An element whose UpdateCt is 0
// (changed here, not yet uploaded) carries the comment
// "本地数据，未同步到服务器！" on its row number.
//
// An empty array shows one merged row "暂无数据......" with no selection
// shown; the next fill with rows shows the selection again.
//
// A right click over several selected rows pops up the batch menu of the
// page's tool bar; otherwise, over a row with an element, the row menu. The
// menu key and Shift+F10 open the same for the current cell, so a keyboard
// user reaches 修改, 退货, 作废 of a row.
//
// Main thread only.

#include <QMetaObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TGridStrc;
class TGridBtnMenu;
class TTool;
class QMouseEvent;
namespace hsp {
class DataGrid;
struct GridCellStyle;
}  // namespace hsp

// Colours of a data cell from its row: the row's element (a null reference
// when the row has none), the draw state, and the colours and font the grid
// is about to use, which the hook may change.
using TGridCellColorEvent =
    std::function<void(const ISuperObject& zRowData, TGridDrawState AState, hsp::GridCellStyle& AStyle)>;

// The comment of a row changed here and not yet uploaded.
inline constexpr const char* kGridLocalRowComment = "本地数据，未同步到服务器！";

class TGridData {
 public:
  // Installs the grid's mouse-down hook and takes over the structure's
  // cell-colour hook. No row menu yet.
  explicit TGridData(TGridStrc* pGridStrc);
  ~TGridData();
  TGridData(const TGridData&) = delete;
  TGridData& operator=(const TGridData&) = delete;

  // The caller's variable holding the row array (not a copy: the grid shows
  // whatever array the variable holds when it fills and paints).
  ISuperObject* DataRow() const { return qDataRow; }
  void SetDataRow(ISuperObject* v) { qDataRow = v; }
  // The row menu, made on first use; owned.
  TGridBtnMenu* BtnMenu();
  bool HasBtnMenu() const { return static_cast<bool>(qBtnMenu); }
  // The page's tool bar whose batch menu a right click over several rows
  // opens; not owned.
  TTool* ToolBar() const { return qToolBar; }
  void SetToolBar(TTool* v) { qToolBar = v; }
  TGridStrc* GridStrc() const { return qGridStrc; }
  hsp::DataGrid* FGrid() const;

  // Called after every full fill; called when the rows change (editors
  // move their add button).
  void SetFillDataDone(TNullNotify v) { qFillDataDone = std::move(v); }
  void SetSetAddBtnPost(TNullNotify v) { qSetAddBtnPost = std::move(v); }
  void SetOnCellColor(TGridCellColorEvent v) { qOnCellColor = std::move(v); }
  // Rewrites a cell's text before it is shown (Sender: the grid; grid row).
  void SetOnCellFill(TCellFillEvent v) { qOnCellFill = std::move(v); }

  // Rebuilds every data row from the array (check-box columns without a
  // field set to zCheckState).
  void FillGridData(bool zCheckState = false);
  // Rewrites one grid row from its element (through OnCellFill).
  void UpdateRowData(int pRow);
  // Rewrites one column in every row from the array as plain member texts
  // (without OnCellFill); nothing when the field is not a column above 0.
  void UpdateColData(const std::string& pColField);

  // The element of a grid row; a null reference for header rows and rows
  // whose number is not an index of the array.
  ISuperObject GetRowData(int RowIndex) const;
  ISuperObject RowData(int RowIndex) const { return GetRowData(RowIndex); }
  // The element's index in the array; -1 when there is none.
  int GetDataIdx(int RowIndex) const;
  int RowToDataIdx(int RowIndex) const { return GetDataIdx(RowIndex); }
  // Copies of the elements of the selected rows that have one, in the order
  // they were selected.
  ISuperObject SelectRows() const;
  // Comma list of the ToKey members of the elements whose KeyName member
  // equals KeyValue, leaving out the element of grid row notRow (none left
  // out when notRow is below 0).
  std::string GetValList(const std::string& KeyName, const std::string& KeyValue, const std::string& ToKey,
                         int notRow) const;
  // Commits and hides the grid's in-place editor.
  void EndEdit();
  // Whether the grid shows the merged row of an empty list.
  bool ShowsNoData() const { return qNoData; }

  // The grid's mouse-down handler (right button: batch or row menu).
  void GridMouseDown(QMouseEvent* e, int ACol, int ARow);
  // The menu a right click at zGlobal over the cell opens, the batch menu
  // over several selected rows, else the row's menu; the keyboard's menu
  // key and Shift+F10 open it for the current cell, under it, with its first
  // item lit (zByKey). True when one opened.
  bool ShowMenus(const QPoint& zGlobal, int ACol, int ARow, bool zByKey = false);

 private:
  struct TSource;
  QString CellText(int ACol, int ARow, const ISuperObject& zRow, bool zPlain) const;
  void WriteRow(int pRow, const ISuperObject& zRow);
  void CellColor(int ACol, int ARow, hsp::GridCellStyle& AStyle);

  ISuperObject* qDataRow = nullptr;
  std::unique_ptr<TGridBtnMenu> qBtnMenu;
  TTool* qToolBar = nullptr;
  TGridStrc* qGridStrc;
  TNullNotify qFillDataDone;
  TNullNotify qSetAddBtnPost;
  TGridCellColorEvent qOnCellColor;
  TCellFillEvent qOnCellFill;
  std::shared_ptr<TSource> FSource;  // what the grid's row source reads through
  bool qNoData = false;
  std::vector<QMetaObject::Connection> FConnections;
  std::unique_ptr<QObject> FMenuKeys;  // the menu key's filter on the grid
};
