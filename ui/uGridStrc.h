#pragma once
// TGridStrc: the column descriptions of one grid (a list of TCol, index =
// grid column, column 0 being the row-number column) and what follows from
// them: the header rows, alignment, cell colours and the text an in-place
// editor opens with.
//
// Columns come either from code (AddCol calls, then FillGridHeader) or from
// the column head of a record group: {"Count": header rows (1 or 2), "Col":
// [column objects in display order]}, members "fld", "cpt", "ColH" (group
// title), "w", "alg" ("右对齐", "居中对齐", anything else left), "IsEdit",
// "auto", "IsBtn", "IsState", "IsID", "IsCheck", "IsDouble", "IsMInput",
// "IsOldData", "IsShow" (present and false: the column is left out),
// "IsPrint" and "IsAud" (kept only when the account book audits by hand).
//
// With two header rows a run of adjacent columns with the same title shows
// the title once over the run, and a column without a title shows its
// caption over both rows.
//
// Widths: a width the grid settings hold for a column's field replaces its
// TCol.Width; the destructor hands the current widths back to the settings,
// so a width the user dragged is stored with them.
//
// Cell colours, in this order (data cells only, not the empty-list
// placeholder): a cell named in ColorList ("col:row") takes the warning
// colours; a row whose state cell reads "0" (deleted) or "2" (voided)
// takes the deleted colours, "0" struck out as well; otherwise, with the
// locked colour on (IsLockColor), cells that cannot be edited take the
// voided colours and the others alternate the odd and even row backgrounds;
// editable grids (alternating colours off) draw cells that cannot be edited
// in the even-row colour and the current cell in the selection colour, list
// grids alternate the odd and even row backgrounds, and button cells take
// the normal colours. A non-empty tctMinus cell then draws the row's text blue
// when its number is above 0 and red below (zero within the tolerance of
// TFun::EqualFloat keeps the colour). The OnCellColor hook comes last.
//
// Main thread only.

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "ui/uDm.h"
#include "core/uSuperObject.h"
#include "platform/DataGrid.h"
#include "core/uTypeUnits.h"

class TGridIni;

// The text of the merged row an empty list shows.
inline constexpr const char* kGridNoDataText = "暂无数据......";

class TGridStrc {
 public:
  // Alignment and colour hooks, in grid coordinates.
  using TAlignEvent = std::function<void(int ACol, int ARow, Qt::Alignment& AAlign)>;
  using TColorEvent = std::function<void(int ACol, int ARow, hsp::GridCellStyle& AStyle)>;

  // Font size by the display level (11 at level 2, 12 at level 3, else 10),
  // alternating colours on, and the grid's alignment, edit-text and
  // cell-colour hooks installed. The grid and the settings are not owned.
  TGridStrc(hsp::DataGrid* AOwner, TGridIni* cGridIni);
  // Hands the current widths of the columns with a field to the settings
  // and removes the hooks from the grid.
  ~TGridStrc();
  TGridStrc(const TGridStrc&) = delete;
  TGridStrc& operator=(const TGridStrc&) = delete;

  hsp::DataGrid* FGrid() const { return qGrid; }
  TGridIni* GridIni() const { return qGridIni; }
  void SetGridIni(TGridIni* v) { qGridIni = v; }
  bool IsOEColor() const { return qIsOEColor; }
  void SetIsOEColor(bool v);
  void SetOnAlign(TAlignEvent v) { pOnAlignEvent = std::move(v); }
  void SetOnCellColor(TColorEvent v) { qOnCellColor = std::move(v); }
  int DefFontSize() const { return qDefFontSize; }
  void SetDefFontSize(int v);
  // Cells drawn highlighted, each "col:row" (for example the cells a batch
  // change just wrote); setting it repaints.
  const QStringList& ColorList() const { return qColorList; }
  void SetColorList(const QStringList& v);
  bool IsColorCell(int ACol, int ARow) const;
  // Read-only cells in the locked (voided) colours, editable ones alternating.
  bool IsLockColor() const { return qIsLockColor; }
  void SetIsLockColor(bool v);

  // ---- columns
  void AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
              TColTypes pColType, bool pIsEdit, TGridEvent ListFun = {}, const std::string& pTitle = "");
  // Replaces every description from a column head and builds the header;
  // a null head stops with "数据库基础数据错误！".
  void AddCol(const ISuperObject& pColHead);
  // Columns that are not shown but are part of ColStrc.
  void AddPriCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
                 TColTypes pColType, bool pIsEdit, TGridEvent ListFun = {}, const std::string& pTitle = "");
  void PriColClear();
  void ColClear();
  // Builds the header rows from the descriptions (nothing without a header
  // row); leaves one empty data row.
  void FillGridHeader();

  // The JSON forms of every column, then copies of the private ones.
  ISuperObject ColStrc() const;
  int FieldCount() const { return static_cast<int>(qColList.size()); }
  const std::vector<TCol>& ColList() const { return qColList; }
  // A copy of a description; outside the list an empty, centred one of the
  // kind {tctNode}.
  TCol GetColHeader(int Idx) const;
  int GetFieldIndex(const std::string& FieldName) const;  // first column; -1 when none
  std::string GetFieldName(int FieldIndex) const;         // "" outside the list
  TColTypes GetFieldType(int FieldIndex) const;           // {tctNode} outside the list
  int GetColTypeIndex(TColType pColType) const;           // first column of the kind; -1 when none
  // The cell text of the first column of the kind in the row; "" when that
  // column is not above 0 or beyond the grid.
  std::string GetColTypeValue(TColType pColType, int pRow) const;
  // Per column: its index when it is editable, else -1.
  void EditColArr(TIntArr& aList) const;
  // Columns without a field: check boxes (tctCheck) or radio buttons
  // (tctRadio) set to zCheckState in every data row.
  void FillGridCheck(bool zCheckState);
  // Inserts a column into a filled grid at pColIndex, with pValue in every
  // data row; nothing when the field is already a column above 0.
  void InsertCol(const std::string& pValue, int pColIndex, const std::string& pField, const std::string& pCaption,
                 int pWidth, TAlignment pAlg, TColTypes pColType, bool pIsEdit, TGridEvent ListFun = {});
  // The same for an editable check-box column (centred, width 35) with every
  // box set to pCheckState.
  void InsertCol(bool pCheckState, int pColIndex, const std::string& pField, const std::string& pCaption);
  void RemoveCol(const std::string& pField);

  // ---- the grid's handlers (public for the bundles that chain them)
  void GetAlignment(int ACol, int ARow, Qt::Alignment& AAlign);
  void GetCellColor(int ACol, int ARow, hsp::GridCellStyle& AStyle);
  void GetEditText(int ACol, int ARow, QString& AText);
  // The alignment of a data cell by its column (right beyond the list).
  Qt::Alignment Alg(int ARow, int ACol) const;
  // Background and text of a colour role; text only; the alternating background.
  static void BFColor(TColorType pColorType, hsp::GridCellStyle& AStyle);
  static void FFColor(TColorType pColorType, hsp::GridCellStyle& AStyle);
  static void OEColor(int ARow, hsp::GridCellStyle& AStyle);
  // Whether the cell is the merged row of an empty list.
  bool IsNoDataCell(int ACol, int ARow) const;

 private:
  void ApplyStretch();
  void ApplyColumnKinds();
  int SavedWidth(const TCol& c) const;
  // Moves the data cells of the columns from pFrom on by pBy columns.
  void ShiftDataCells(int pFrom, int pBy);

  std::vector<TCol> qColList;
  QPointer<hsp::DataGrid> qGrid;
  ISuperObject qPriColData;
  bool qIsOEColor = true;
  bool qIsLockColor = false;
  QStringList qColorList;
  TGridIni* qGridIni = nullptr;
  TAlignEvent pOnAlignEvent;
  TColorEvent qOnCellColor;
  int qDefFontSize = 10;
};
