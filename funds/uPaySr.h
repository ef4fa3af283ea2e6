#pragma once
// TFrPaySR: the settlement editor of receipts and payments, a tab page of the
// main window (page type mtTFrPaySR, made by class name for the record types
// 501 payments to suppliers and 601 receipts from customers). A two-page
// wizard under the tool bar:
// - page 1 chooses the partner: the letter bar hlblList ("清", a line break,
//   "@", "A" to "Z" as links, clicked only: no Tab stop), the category tree tv_Data (read on a task
//   thread), the search box edt_Abbr, the partner list lv_Data, btnNext and
//   the empty-state picture pnlImg over the list;
// - page 2 settles: the header (partner, date, handler, "返回上一步"), the
//   grid ASG_Data of the partner's open documents, the note edt_Node, the
//   payment panel (TPaySRPay) and the navigation buttons.
//
// TPaySrF is its form logic: filling, enabling by state and audit, the tool
// bar, the checks before a save in their order, navigation and print. The
// controller (TPaySrC) is made first and the form logic second; both live as
// long as the page.
//
// The grid: ticking a document copies its open amount into "本次结算金额"
// and opens that cell; unticking writes 0. Every edit of a row goes through
// the controller, which keeps the amount between 0 and the open amount (a
// return's is negative); the row's tick then follows the amount.
//
// IsEdit: every change the user makes marks the page edited; filling never
// does. Questions and message boxes go through TDlg, tips through TJons.
// Main thread only.

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"
#include "ui/uBusnEditParent.h"
#include "ui/uFrameParentClient.h"

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;
class TGridTEdit;
class TPaySRPay;
class TPaySrC;
class TPaySrCust;
class TPaySrF;
class TPnlMF;
class TUListView;
class TUTreeView;
class TuComboBox;
struct TBusnEditNav;
namespace hsp {
class CapComboBoxEx;
class CapDateEdit;
class CapEdit;
class DataGrid;
class EffectLabel;
class SpeedButton;
}  // namespace hsp

class TFrPaySR : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrPaySR(QWidget* AOwner = nullptr);
  ~TFrPaySR() override;

  // ---- over both pages
  QFrame* spnl_TopTool;  // the tool bar, the caption and the number
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QStackedWidget* pgc_Main;

  // ---- page 1: the partner
  QWidget* tbs_Cust;
  QLabel* hlblList;
  QTreeWidget* tv_Data;
  hsp::CapEdit* edt_Abbr;
  QTreeWidget* lv_Data;
  QPushButton* btnNext;
  QLabel* pnlImg;

  // ---- page 2: the settlement
  QWidget* tbs_Pay;
  QFrame* spnl_TopInput;
  hsp::CapEdit* edtCustInfo;
  hsp::CapDateEdit* edt_Order;
  hsp::CapComboBoxEx* cbb_Guy;
  QPushButton* SBtn_Qry;
  QFrame* spnl_Grid;
  hsp::DataGrid* ASG_Data;
  QFrame* spnl_BttGrid;
  hsp::CapEdit* edt_Node;
  QFrame* spnl_BttInput;
  QFrame* spnl_BttBtn;
  hsp::SpeedButton* SBtn_IFri;
  hsp::SpeedButton* SBtn_IPrv;
  hsp::SpeedButton* SBtn_IList;
  hsp::SpeedButton* SBtn_INext;
  hsp::SpeedButton* SBtn_ILast;

  TPaySrC* PIC() const { return FPIC.get(); }
  TPaySrF* PIF() const { return FPIF.get(); }
  bool OnPageOne() const;
  void ShowPageOne(bool zOne);

  // ---- the page protocol
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  void Action() override;
  void EndGridEdit() override;
  void MessRefreshList() override;

  // The empty-state picture over the partner list: shown or not, and
  // whether the list is empty because of a search (zIsEmptyS).
  void SetPageOneEmptyState(bool zIsShow, bool zIsEmptyS);
  bool EmptyIsSearch() const { return FEmptyIsSearch; }
  // Caption and number centred and at the right edge.
  void TopToolResize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The parts of the constructor, one area each.
  void BuildTopTool(QVBoxLayout* outer);
  void BuildCustPage();
  void BuildPayPage();
  void BuildNavButtons(QVBoxLayout* p2);
  void PlaceImg();

  std::unique_ptr<TPaySrC> FPIC;
  std::unique_ptr<TPaySrF> FPIF;
  std::unique_ptr<TBusnEditNav> FNav;
  std::unique_ptr<TPnlMF> FPnlMF;
  bool FEmptyIsSearch = false;
};

class TPaySrF : public TBusnEditF {
 public:
  explicit TPaySrF(TFrPaySR* zFrame);
  ~TPaySrF() override;

  TFrPaySR* F() const { return FFrame; }
  TPaySrC* PIC() const;
  TPaySRPay* PayObj() const { return qPayObj.get(); }
  TGridTEdit* GridE() const { return qGridE.get(); }
  TPaySrCust* Cust() const { return qCust.get(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }
  // The partners the list shows now.
  const ISuperObject& ListData() const { return FListData; }

  // ---- TBaseF
  void Print(bool zIsView) override;
  void IsEnabledControl() override;

  void Init();
  void FillData();
  // True when an error was shown (the first of the checks, in their order).
  bool CheckErr();
  // Inputs into the header, checked, then the save sent on a task (SendOnTask): answers
  // false, nothing saved yet; SaveTaken shows the outcome and fills the page
  // when it comes back.
  bool SaveData(TSaveType zSaveType) override;
  // "返回上一步" and "T_New": after the question when the page is edited, a
  // new settlement on page 1.
  void PrevClick();
  void NewClick() override { PrevClick(); }
  void SwitchInv(const std::string& cID);
  // The list page of the type's record group (the page stays open).
  void OpenList();
  void RefreshComBoxList();
  // The partner list read again as it is chosen (category or typed text):
  // the open amounts follow every save, here or on another page.
  void RefreshPartners();

  // ---- page 1
  // The category tree is read (on a task thread) and filled.
  void ReadTypes();
  // The partners of the selected category.
  void ReadByType();
  // The partners matching the typed text; btnNext waits for a choice.
  void ReadByText(const std::string& zText);
  // The letter bar's link.
  void LetterClick(const std::string& zLetter);
  // The selected partner (or the one typed, when only one is listed) is
  // chosen and its open documents read; false when none is chosen or none
  // is open (the page stays on page 1).
  bool ChooseCust();
  // Up and Down in the search box move the list's selection.
  void MoveListSel(int zStep);

  // ---- the grid
  // An edit of a row ended (typed amount or tick).
  void GridEditDone(int ARow);

  // The columns of the partner list and of the documents grid fitted into
  // their views (FitColsToView of uGridFit): the partner's balance and the
  // amount settled now stay in sight on a 1024 x 768 screen, names, codes
  // and amounts whole; again whenever a view changes its width or is filled.
  void FitListCols();
  void FitGridCols();

 private:
  void LayoutTop();
  void InitGrid();
  bool SaveTaken(bool zOk);
  void FillList();
  void FillGrid();
  void InputsToHeader();
  // The error marks of the checks before a save taken off the inputs.
  void ClearErrMarks();

  TFrPaySR* FFrame;
  std::unique_ptr<TPaySRPay> qPayObj;
  std::unique_ptr<TGridTEdit> qGridE;
  std::unique_ptr<TPaySrCust> qCust;
  std::unique_ptr<TuComboBox> FGuyBox;
  TUListView* FListView = nullptr;
  TUTreeView* FTreeView = nullptr;
  ISuperObject FTreeData;
  ISuperObject FListData;
  ISuperObject FRows;  // the controller's documents, as the grid shows them
};
