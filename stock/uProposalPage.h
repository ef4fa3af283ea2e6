#pragma once
// What the two purchase-proposal pages share (the proposal from open orders,
// TFrSaleToPur, and the replenishment from minimum stock, TFrCRP):
//
// TFrProposalPage, the tab page: sPanel1 over the page with spnl_TopTool (the
// group's caption, its tool bar), spnl_Input (the selection row, 40 high:
// the commodity type-ahead edt_Cmd, then the conditions each page adds, then
// SBtn_Next "开始统计"; on a page too narrow for the row, an 800 x 600
// screen, it flows onto a second row as a list page's query row does) and
// the grid ASG_Data.
//
// TProposalF, the form logic on TBaseF: the tool bar from the group's tool
// list, the caption (the group's name with two spaces after each
// character), the commodity box from the group's CustCpt/CustTyp/CustTip, the
// grid columns from the group's column heads ("Sel" a check box and
// editable, "NumSumT" an editable number), the fill (each row as high as its
// "<BR>" lines) and "T_ExpToPur" enabled by the page's sum. The row menu is
// never shown. Each page's own part (conditions, the read, the edit of a
// cell, the order) comes through the virtual members.
//
// Main thread only.

#include <QPointer>

#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uBaseF.h"
#include "ui/uFrameParentClient.h"

class QFrame;
class QLabel;
class QPushButton;
class TBaseLC;
class TGridTEdit;
namespace hsp {
class CapComboEdit;
class DataGrid;
class EffectLabel;
struct GridCellStyle;
}  // namespace hsp

class TFrProposalPage : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrProposalPage(QWidget* AOwner = nullptr);
  ~TFrProposalPage() override;

  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QFrame* spnl_Input;
  hsp::CapComboEdit* edt_Cmd;
  QPushButton* SBtn_Next;
  hsp::DataGrid* ASG_Data;

  // Base behaviour, then the focus in the commodity box.
  void Action() override;
  // "开始统计".
  virtual void SBtn_NextClick() = 0;
  // Puts "开始统计" right of the conditions.
  void PlaceNext();
  // The selection row as laid out kept, then flowed to the page's width
  // whenever the row's panel changes its size (AutoPnlResize: each control
  // scaled to the page, a row too wide for a small screen flowing onto a
  // second one, the panel as much taller).
  void KeepInputRow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class TProposalF : public TBaseF {
 public:
  TProposalF(TFrProposalPage* zFrame, TBaseLC* zC);
  ~TProposalF() override;

  TFrProposalPage* F() const { return FFrame; }
  TGridTEdit* GridE() const { return FGridE.get(); }
  // The commodity picked in the type-ahead box; empty for none.
  std::string CmID() const;

  // Tool bar, caption, commodity box, the page's conditions, the columns.
  void Init();
  // The grid shows zRows (the controller's array, not a copy), each row as
  // high as its lines: zLines, one a row, when the controller counted them
  // as it made the rows, else RowLines of each row.
  void FillData(const ISuperObject& zRows, const std::vector<int>* zLines = nullptr);
  // Each data row of the grid as high as the lines zLines gives for it, in
  // order: the default height and a line's height for each line past the
  // first. Counted from the rows, not from the cells, so thousands of rows
  // take no time.
  static void SetRowLines(hsp::DataGrid* zGrid, const std::vector<int>& zLines);
  // "T_ExpToPur" enabled exactly when the page's sum is above 0.
  void IsEnabledControl() override;
  bool ToolBtnClick(QObject* Sender) override;

 protected:
  // The page's own conditions on spnl_Input, after the commodity box.
  virtual void LayoutControl() = 0;
  // What the page would order now (SumNum, SelSum).
  virtual double OrderSum() const = 0;
  // Opens the purchase order; the message when nothing is to be ordered.
  virtual bool ToInvEdit(std::string& zMess) = 0;
  // A ticked or typed cell of the row (zIdx in the rows): the controller's
  // rule applied to the row.
  virtual void SumCell(const std::string& zField, const ISuperObject& zRow, bool zChecked, double zNum) = 0;
  // The lines a row shows (the base: 1).
  virtual int RowLines(const ISuperObject& zRow) const { return 1; }
  // Colours of a data row (the base: none).
  virtual void CellColor(const ISuperObject& zRow, int ACol, hsp::GridCellStyle& AStyle) {}

 private:
  void FillCol();
  bool OnSumCell(int ACol, int ARow);

  TFrProposalPage* FFrame;
  TBaseLC* FC;
  std::unique_ptr<TGridTEdit> FGridE;
  ISuperObject FRows = ISuperObject::Array();
};
