#pragma once
// TGridNextCell: the Enter key of an editable grid. Enter moves to the next
// cell that may be edited and takes typing (the rest of the row, then each
// following row from its first column after the fixed one; check boxes and
// button cells are passed over) and opens its editor (a drop-down list
// drops down); an empty cell of a required column (tctNotEmpty) keeps the
// caret, and so does NextCellEvent answering false. After the last editable
// cell the focus goes to LastNextCon when it is set and enabled, else
// EndEdit runs. Every key press first goes to FKeyPress, which may use it
// up. Main thread only.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "core/uTypeUnits.h"

class QKeyEvent;
class TGridStrc;
namespace hsp {
class DataGrid;
enum class GridEditor;
}

// The first cell after (pCol, pRow) for which canEdit answers true: the
// columns after pCol in row pRow, then each row up to lastRow from firstCol
// to colCount - 1. (-1, -1) when there is none.
QPoint NextEditCell(int pCol, int pRow, int colCount, int firstCol, int lastRow,
                    const std::function<bool(int col, int row)>& canEdit);

// Whether Enter opens a cell of this editor kind for typing: not a check box,
// a radio button or a button cell (they take a click, not typing).
bool EnterOpens(hsp::GridEditor pEditor);

// A key press handed to FKeyPress first: true uses it up (nothing else sees it).
using TGridKeyPress = std::function<bool(QKeyEvent* e)>;

class TGridNextCell {
 public:
  // pGridS: the bundle's structure variable (read at every key, so the
  // bundle may create the structure later); with a structure, the grid's
  // key-press hook is installed.
  TGridNextCell(TGridStrc* const& pGridS, TNullNotify pEndEdit);
  ~TGridNextCell();
  TGridNextCell(const TGridNextCell&) = delete;
  TGridNextCell& operator=(const TGridNextCell&) = delete;

  TGridStrc* FGridS() const { return qGridS; }
  hsp::DataGrid* Grid() const;
  QWidget* LastNextCon() const { return qLastNextCon; }
  void SetLastNextCon(QWidget* Value) { qLastNextCon = Value; }
  void SetFKeyPress(TGridKeyPress Value) { qKeyPress = std::move(Value); }
  void SetNextCellEvent(TGridEvent Value) { qNextCellEvent = std::move(Value); }
  void SetEndEdit(TNullNotify Value) { qEndEdit = std::move(Value); }

  // A key pressed in the grid or its editor; true when it was used up.
  bool KeyPress(QKeyEvent* e);
  // Moves from (pCol, pRow) to the next editable cell, else to LastNextCon
  // or EndEdit.
  void MoveNextCell(int pCol, int pRow);

 private:
  // The text of the current cell as it stands (in its open editor, else the cell).
  QString CurrentText() const;

  TGridStrc* const& qGridS;
  QPointer<QWidget> qLastNextCon;
  TGridKeyPress qKeyPress;
  TGridEvent qNextCellEvent;
  TNullNotify qEndEdit;
  QPointer<hsp::DataGrid> qHooked;
};
