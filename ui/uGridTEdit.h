#pragma once
// TGridTEdit: an editable table with a fixed set of rows (settings tables,
// opening balances): settings, columns and rows (TGridIni, TGridStrc,
// TGridData) over a data grid with Enter to the next editable cell
// (TGridNextCell), but without adding, deleting or restoring rows, without
// row keys and without a select button.
// - A cell may be edited when its column is editable and IsCellEdit agrees
//   (row states are not looked at); number columns get number editors,
//   tctDownList a drop-down filled by the column's ListFun.
// - With an input column (tctMInput) and an old-data column
//   (tctOldDataCol), ticking a row's check box copies the row's old-data
//   cell into its input cell and opens that cell's editor; unticking writes
//   "0" there; EditDone follows either way.
// - While the current cell is a data cell, the cells where typing goes are
//   marked by 2-pixel lines in the hot colour: the current row's cells along
//   their bottom edge, the editable cells of other rows along their left edge.
// - AutoBrRowHeight makes each row as tall as its most "<BR>" cell needs.
// Entering the grid closes the input method and shows the selection;
// leaving opens it again and hides the selection. Main thread only.

#include <QPointer>
#include <QString>

#include <string>

#include "ui/uGridEdit.h"

// The marked edges of a cell.
struct TCellBorder {
  bool Left = false;    // along the left edge
  bool Bottom = false;  // along the bottom edge
  bool operator==(const TCellBorder&) const = default;
};

// The border of cell (ACol, ARow) while (pCurCol, pCurRow) is current:
// nothing unless the current cell is a data cell (pCurCol ≥ pFirstCol,
// pCurRow ≥ pFirstRow) and the cell is in a row above 0 and a column above
// 1; then the current row's cells along the bottom, other rows' cells of
// editable columns along the left.
TCellBorder GridTCellBorder(int ACol, int ARow, int pCurCol, int pCurRow, int pFirstCol, int pFirstRow,
                            bool pColEditable);

// The number of "<BR>" (any case) in a text.
int GridBrCount(const QString& pText);

class TGridTEdit : public TGridEditBase {
 public:
  TGridTEdit(hsp::DataGrid* pGrid, const std::string& pName);
  ~TGridTEdit() override;

  // Each data row as tall as the default row height + its largest number of
  // "<BR>" × the height of "测" in the grid's font.
  void AutoBrRowHeight();

  // ---- the grid's handlers
  void CheckBoxClick(int ACol, int ARow, bool State);
  TCellBorder GetCellBorder(int ACol, int ARow) const;
  void GridEnter();
  void GridExit();

 private:
  class TBorderLayer;
  QPointer<TBorderLayer> FBorders;
};
