#pragma once
// TGridTipForm: the quick view of a list grid. While the mouse rests on
// column 1 or 2 of a data row, the page's GetFrameP hook prepares the shared
// quick-view window for that row; when it answers true the window shows,
// borderless, inside the grid's lower right corner. A double click on a
// data cell shows the row the same way in a modal window centred on the
// screen (the main window disabled meanwhile and enabled again afterwards,
// whatever happens); Enter (either key, no modifier) on the grid's current
// data row does what a double click does, a key hook the grid had before
// deciding first. The settings member "OpenHintMode" switches all off.
//
// The quick-view window belongs to the document screens; they install it
// with SetTipWindowHook. Until one is installed nothing is shown and the
// grid works as without a quick view.
//
// Main thread only.

#include <QPointer>

#include <functional>

#include "core/uTypeUnits.h"
#include "platform/DataGrid.h"

class QDialog;
class QKeyEvent;
class QMouseEvent;
class TGridIni;

class TGridTipForm {
 public:
  // Installs the grid's mouse-move, double-click and key hooks.
  TGridTipForm(hsp::DataGrid* AOwner, TGridIni* cGridIni);
  ~TGridTipForm();
  TGridTipForm(const TGridTipForm&) = delete;
  TGridTipForm& operator=(const TGridTipForm&) = delete;

  // The page's hook: prepares the window for the cell; false when the row
  // cannot be shown.
  void SetGetFrameP(TGetFrameP v) { FGetFrameP = std::move(v); }
  const TGetFrameP& GetFrameP() const { return FGetFrameP; }
  // The grid row under the mouse minus 1 while the hover view is open for
  // it; -1 when none.
  int CurrentRow() const { return qCurrentRow; }

  // The hover view for the mouse at a point in grid coordinates.
  void ShowTipForm(int X, int Y);
  // The modal view of a cell.
  void ShowRecordInHintD(int ARow, int ACol);
  // Closes the hover view and forgets the row.
  void HideHint();

  // The shared quick-view window (a dialog; null while there is none).
  static void SetTipWindowHook(std::function<QDialog*()> fn);
  static QDialog* TipWindow();

  // Height of a dialog's border and caption, taken off when the window
  // shows as a hover view; margins of the hover view inside the grid.
  static constexpr int kBorderHeight = 26;
  static constexpr int kRightInset = 16;
  static constexpr int kBottomInset = 4;

 private:
  bool Enabled() const;
  // Enter on the current data row: its modal view; true when used up.
  bool EnterKey(QKeyEvent* e);

  QPointer<hsp::DataGrid> qGrid;
  int qCurrentRow = -1;
  TGetFrameP FGetFrameP;
  std::function<bool(QKeyEvent*)> FOldKeyPress;
  TGridIni* qGridIni;
};
