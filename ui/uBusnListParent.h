#pragma once
// TFrBusnListParent: the layout of record lists. sPanel1 (padding 10 left
// and right) holds, top to bottom, spnl_TopTool (41 high, the caption
// lbl_Caption centred), spnl_TopInput (48 high, the query conditions) and
// spnl_Grid with the list grid ASG_Data (and spnl_Page, a page panel that
// stays hidden: lists show all their rows).
//
// The grid: rows and header rows 26 high, row-number column 20 wide, lines,
// user column sizing, whole-row and range selection in 14327846 with white
// text, hover row, sort indicators, a stretch column, no word wrap. Its
// bundle TGridE (GridE) is keyed by the frame's name, so each page has its
// own widths; the quick view is on.
//
// Main thread only.

#include <memory>

#include "ui/uFrameParentClient.h"

class QLabel;
class QLineEdit;
class QWidget;
class TGridE;
namespace hsp {
class DataGrid;
}

class TFrBusnListParent : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrBusnListParent(QWidget* AOwner = nullptr);
  ~TFrBusnListParent() override;

  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  QLabel* lbl_Caption;
  QFrame* spnl_TopInput;
  QFrame* spnl_Grid;
  hsp::DataGrid* ASG_Data;
  QFrame* spnl_Page;
  QLabel* AHL_PageL;
  QLabel* AHL_PageR;
  QLineEdit* edt_RowNum;

  TGridE* GridE() const { return qGridE.get(); }
  // Switches the hover quick view on (true); false leaves it.
  void SetIsShowTip(bool v);

  void spnl_TopInputResize();
  void spnl_TopToolResize();
  // A list takes the focus on its grid: the arrows walk the rows, the row
  // menu and the tool keys act at once.
  QWidget* FirstInput() const override;

  // The selection colour of list grids (blue-green-red).
  static constexpr unsigned kSelectionBgr = 14327846;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<TGridE> qGridE;
};
