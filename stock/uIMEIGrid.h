#pragma once
// TIMEIGrid: batch and serial-number tracking of the rows of a document's
// line grid. It lives as long as the line grid that creates it.
//
// Row state: in a record type that tracks (IsIMEI), a tracked row (its line
// has sre_IsIMEI 1 batch or 2 serial) is 1.5 × the grid's default row height
// (rounded; set per row, never fitted to the content) and shows a "..."
// button 30 × 31 at the lower right of its quantity cell, drawn and hit by
// the grid (no widget per row); an untracked row has the default height and
// no button.
//
// Second line: a tracked row shows, at its bottom, across the remark column
// and the column before it, what the line carries (SecondLineText) in the
// selection text colour on the selection background. Both cells draw their
// part of one combined rectangle, each clipped to itself.
//
// Alignment: in the remark column and the one before it, untracked rows are
// centred vertically and tracked rows aligned to the top; in the quantity
// column untracked rows are right-aligned and tracked rows left-aligned.
//
// The button opens, by the row's tracking kind and whether the line's
// record type receives stock (TRecNo::GetIsInInv, not the sale side):
//   receives stock: batch input (TFPurChelInput) / serial input (TFPurSNInput)
//   issues stock:   batch pick  (TFPurChelSel)   / serial pick  (TFPurSNSel)
// The dialogs work in the header's depot; a depot chosen in a pick dialog
// while the header has none becomes the header's depot (and every line's),
// so the save does not move the choice into another depot. After a dialog
// that changed the lines, the grid is refilled, every row's state refreshed,
// the add button placed under the last row, and OnChanged reports it (the
// page marks itself edited and follows the depot and the totals).
//
// Main thread only.

#include <QRect>
#include <QString>

#include <functional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"

class QPainter;
class TGridEdit;

// The dialog a tracked line opens.
enum class TIMEIDlg { None, ChelInput, ChelSel, SNInput, SNSel };

// By the tracking kind and whether the line's type receives stock.
TIMEIDlg IMEIDlgOf(TIMEIType zKind, bool zReceives);

// The second line of a tracked row: "请点击<数量>所在列的按钮，录入批号/序列号"
// without a batch or serial; a batch with shelf life as
// sre_IMEI + "[" + sre_ShelSDate + "生产->" + sre_ShelEDate + "到期]";
// otherwise "SN:" + sre_IMEI.
std::string IMEISecondLine(const ISuperObject& zLine);

class TIMEIGrid {
 public:
  // The size of the "..." button.
  static constexpr int kBtnWidth = 30;
  static constexpr int kBtnHeight = 31;

  // zSR, zSrE: the controller's variables holding the header and the lines
  // (the grid's rows are the lines). Hooks the grid's alignment, drawing
  // and inner-button click.
  TIMEIGrid(TGridEdit* zFGrid, PInvSR zSR, PInvSrE zSrE);
  // Unhooks them.
  ~TIMEIGrid();
  TIMEIGrid(const TIMEIGrid&) = delete;
  TIMEIGrid& operator=(const TIMEIGrid&) = delete;

  // The record type's IsIMEI.
  bool Enabled() const;
  // The tracking kind of a line: its sre_IsIMEI while the type tracks.
  TIMEIType IMEIIdx(const ISuperObject& pItem) const;
  // The kind of a grid row (imeNode for rows without a line).
  TIMEIType RowKind(int ARow) const;
  // Height of one row / of every data row by its kind; a height changed
  // places "+ 新增行" under the last row again.
  void SetRowState(int ARow);
  void UpdeteAllRowState();
  // The dialog of a grid row's line (None for untracked rows).
  TIMEIDlg DlgOfRow(int ARow) const;
  // The "..." button of a row: its dialog, then the grid follows.
  void CellButtonClick(int ACol, int ARow);

  // The button's rectangle in a cell's rectangle r (empty when the cell has
  // none: not the quantity column or not a tracked row).
  QRect ButtonRect(int ACol, int ARow, const QRect& r) const;
  // The rectangle of the second line inside the combined rectangle of the
  // remark column and the one before it (viewport coordinates); empty when
  // the row has none.
  QRect SecondLineRect(int ARow) const;
  void SetDraw(QPainter* p, const QRect& ARect, int ACol, int ARow);
  void GetAlignment(int ACol, int ARow, Qt::Alignment& AAlign) const;

  // After a dialog changed the lines (the grid already refilled); zDepot:
  // the header's depot was set by the dialog.
  std::function<void(bool zDepot)> OnChanged;

 private:
  // The row's height by its kind; true when it changed.
  bool RowHeightOf(int ARow);
  TInvSR* SR() const { return qSR ? *qSR : nullptr; }
  TInvSrE* SrE() const { return qSrE ? *qSrE : nullptr; }
  int NumCol() const;
  int NodeCol() const;
  // Whether the line's record type receives stock.
  bool Receives(const ISuperObject& zLine) const;
  void AfterDialog(bool zDepot);

  TGridEdit* qFGrid;
  PInvSR qSR;
  PInvSrE qSrE;
};
