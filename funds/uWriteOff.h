#pragma once
// TFrWriteOff: the write-off editor, a tab page of the main window (page type
// by class name for the record types 301...313, record group 6003). The user
// picks a partner (and, for a kind that moves items to another partner, the
// second one), asks for the open items with "查询往来账", ticks items and
// amounts in the left list and, when the kind has one, the right list, and
// saves when both selected totals are equal. Everything the page shows comes
// from its controller (TWOffC, WC), which also keeps the ticks, the sums and
// the difference; the form logic (TWOffF, WF) lays the page out from the
// kind, fills it, copies the typed date and remark into the header before a
// save, checks the input and hands the save to the controller.
//
// The page: spnl_TopTool (caption, number, tool bar), spnl_TopInput (first
// partner edt_Cust, second partner edt_CustTo, SBtn_Qry, the difference
// lbl_CE, the date edt_Order at the right end), spnl_List with the left list
// panel spnl_GL (caption lbl_IL, grid ASG_DataL, sum lbl_SumL), the middle
// panel spnl_GC (img_Z, img_State) and the right list panel spnl_GR (lbl_IR,
// ASG_DataR, lbl_SumR), both shown only when the kind has a right list; under
// them the remark edt_Node.
//
// Main thread only.

#include <QPixmap>

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBusnEditParent.h"
#include "ui/uFrameParentClient.h"

class QFrame;
class QLabel;
class QPushButton;
class TCustTip;
class TGridTEdit;
class TPnlMF;
class TWOffC;
class TWOffF;
namespace hsp {
class CapComboEdit;
class CapDateEdit;
class CapEdit;
class DataGrid;
class EffectLabel;
}  // namespace hsp

class TFrWriteOff : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrWriteOff(QWidget* AOwner = nullptr);
  ~TFrWriteOff() override;

  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QFrame* spnl_TopInput;
  hsp::CapComboEdit* edt_Cust;
  hsp::CapComboEdit* edt_CustTo;
  QPushButton* SBtn_Qry;
  QLabel* lbl_CE;
  hsp::CapDateEdit* edt_Order;
  QFrame* spnl_List;
  QFrame* spnl_GL;
  QLabel* lbl_IL;
  hsp::DataGrid* ASG_DataL;
  QLabel* lbl_SumL;
  QFrame* spnl_GC;
  QLabel* img_Z;
  QLabel* img_State;
  QFrame* spnl_GR;
  QLabel* lbl_IR;
  hsp::DataGrid* ASG_DataR;
  QLabel* lbl_SumR;
  QFrame* spnl_BttGrid;
  hsp::CapEdit* edt_Node;

  TWOffC* WC() const { return FWC.get(); }
  TWOffF* WF() const { return FWF.get(); }
  TPnlMF* PnlMF() const { return FPnlMF.get(); }

  // ---- the page protocol
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  // The date at the right end of the header, the focus in the first partner
  // box (else the date), the caption centred.
  void Action() override;
  void EndGridEdit() override;

  // Fills the page from the controller, shows its stamp; the page is unedited.
  void FillFormData();
  // The list panels side by side (each half the width less 46) with the
  // middle panel between, or the left one over the whole width.
  void spnl_GridResize();
  // The header row: partner boxes and the query button from the left, the
  // date at the right end, the difference just left of the date.
  void PlaceHeader();
  // The middle image: 0 left larger, 1 right larger, 2 equal.
  void SetStateImg(int zIdx);
  int StateImg() const { return FStateImg; }
  static QPixmap StateImage(int zIdx);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads the document named by "CrrnID" when it is not the one shown; a
  // read that fails is told and the page keeps what it shows.
  void OpenCrrn(const ISuperObject& pParm);
  void PlaceCaption();

  std::unique_ptr<TWOffC> FWC;
  std::unique_ptr<TWOffF> FWF;
  std::unique_ptr<TPnlMF> FPnlMF;
  int FStateImg = 2;
};

class TWOffF : public TBusnEditF {
 public:
  explicit TWOffF(TFrWriteOff* zFrame);
  ~TWOffF() override;

  TFrWriteOff* F() const { return FFrame; }
  TWOffC* WC() const { return FFrame->WC(); }
  TGridTEdit* GridL() const { return FGridL.get(); }
  TGridTEdit* GridR() const { return FGridR.get(); }
  TCustTip* CustTipOne() const { return CustTip(); }
  TCustTip* CustTipWto() const { return FCustTipWto.get(); }

  // Tool bar, captions and boxes of the kind, the grids.
  void Init();
  void InitCol();
  void FillData();
  // The difference and the two sums shown again.
  void CheckRL();
  // A tick or an amount of a list edited (zRight: the right list).
  bool SumRLCell(bool zRight, int ACol, int ARow);
  bool OnIsCellEdit(bool zRight, int ARow) const;
  // "查询往来账": the partners of the boxes and their open items.
  void QryClick();
  // Equal sums and a left sum above 0; else false after its message box.
  bool CheckErr();
  // Copies the date and the remark into the header, checks, then sends the
  // save on a task (SendOnTask): answers false, nothing saved yet; SaveTaken
  // shows the outcome and fills the page when it comes back.
  bool SaveData(TSaveType zSaveType) override;
  void NewClick() override;

  void IsEnabledControl() override;

 private:
  void InputsToHeader();
  bool SaveTaken(bool zOk);
  // The grids show the controller's lists as they are now.
  void FillGrids();

  TFrWriteOff* FFrame;
  std::unique_ptr<TGridTEdit> FGridL, FGridR;
  std::shared_ptr<TCustTip> FCustTipWto;
  // The controller's lists the grids show (the same arrays, not copies).
  ISuperObject FRowsL, FRowsR;
};
