#pragma once
// TFrInvChecks: the stock-check page (page type mtTFrInvChecks, record type
// 702), a tab page of the main window. Under the tool bar, caption and sheet
// code:
// - the selection panel spnl_TopInput: depot "盘点仓库", category "商品类别",
//   commodity "盘点商品" (a type-ahead box) and "开始盘点";
// - the counting panel spnl_BttBtn: "盘点日期" and "经手人", shown while a
//   count runs or a saved sheet is shown;
// - the count grid ASG_Data (a bin column when the depot manages bins, the
//   difference in red or blue) and the help line lbl_Help.
//
// TInvChecksF is its form logic over the controller TInvChecksC: filling,
// the tool buttons, the grid's edits (a typed count or a tick goes through
// the controller, which may refuse it; the cell then shows the row as it
// was) and printing.
//
// Edits: a count, a tick, the date or the handler mark the page edited. A
// page that is edited is not read again when its tab comes back to the
// front, and the page manager asks before another sheet is shown on it or
// its tab closes. Reads run under the page's wait overlay; the save
// (保存) is sent on a task under it (SendOnTask): the page takes no input,
// will not close or take another sheet until the answer is in, and the
// answer fills the page on the main thread.
// "生成盘盈单" / "生成盘亏单" open the document in the stock editor on a tab
// of its own; the sheet stays open behind it for the other side.
// Main thread only.

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uBusnEditParent.h"
#include "ui/uFrameParentClient.h"

class QFrame;
class QLabel;
class QPushButton;
class TGridTEdit;
class TInvChecksC;
class TInvChecksF;
class TUPanel;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapDateEdit;
class DataGrid;
class EffectLabel;
}  // namespace hsp

class TFrInvChecks : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrInvChecks(QWidget* AOwner = nullptr);
  ~TFrInvChecks() override;

  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QFrame* spnl_TopInput;
  hsp::CapComboBoxEx* cbb_Depot;
  hsp::CapComboBoxEx* cbb_CmmdtType;
  hsp::CapComboEdit* edt_Cmd;
  QPushButton* SBtn_Next;
  QFrame* spnl_BttBtn;
  hsp::CapDateEdit* edt_Order;
  hsp::CapComboBoxEx* cbb_Guy;
  hsp::DataGrid* ASG_Data;
  QLabel* lbl_Help;

  TInvChecksC* ICC() const { return FICC.get(); }
  TInvChecksF* ICF() const { return FICF.get(); }
  bool IsInitToAction() const { return FIsInitToAction; }

  // ---- the page protocol
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  void Action() override;
  void EndGridEdit() override;

  // The selection panel (isNew) or the counting panel.
  void SetPanelState(bool isNew);
  bool IsCounting() const;

  // ---- the buttons
  void SBtn_NextClick();
  void SBtn_SaveClick();
  void SBtn_ResetClick();
  void SBtn_ToProfitClick();
  void SBtn_ToDeficitClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TopToolResize();
  // Loads the sheet of the parameter's "CrrnID" (when it has one).
  void LoadParm(const ISuperObject& pParm);
  // The gain (true) or loss document: the right and the unaudited question,
  // then the sheet saved on a task (SendOnTask) and, on its answer, the
  // document made and opened on a tab of its own.
  void Generate(bool zProfit);
  // After the sheet is saved for a document: its book read again, then the
  // document or the recount saved, each on a task.
  void RecountAndGenerate(bool zProfit);
  // The book of the selection read: the grid of counts shown.
  void CountStarted();
  // The sheet saved: the page shows it as stored, and the open lists of
  // sheets re-read (TFrInvList::DocSaved).
  void SheetSaved();

  std::unique_ptr<TInvChecksC> FICC;
  std::unique_ptr<TInvChecksF> FICF;
  bool FIsInitToAction = false;
};

class TInvChecksF : public TBusnEditF {
 public:
  explicit TInvChecksF(TFrInvChecks* zFrame);
  ~TInvChecksF() override;

  TFrInvChecks* F() const { return FFrame; }
  TInvChecksC* ICC() const;
  TGridTEdit* FGrid() const { return qGridE.get(); }
  TuComboBox* FDepotBox() const { return FDepotBox_.get(); }
  TuComboBox* FGuyBox() const { return FGuyBox_.get(); }
  TuComboBox* FCmTBox() const { return FCmTBox_.get(); }

  // ---- TBaseF
  bool ToolBtnClick(QObject* Sender) override;
  void Print(bool zIsView) override;
  void IsEnabledControl() override;
  // ---- TBusnEditF
  bool SaveData(TSaveType zSaveType) override;
  void NewClick() override;

  void Init();
  void CmdTip();
  // The columns; the bin column only when the depot manages bins.
  void InitCol();
  void FillData();
  void FillGridData();
  // The selection into the controller; false (the depot box marked) when
  // no depot is chosen.
  bool ReadData();
  bool OnIsCellEdit(int ARow) const;
  // A finished edit of a row (a typed count or a tick).
  void SumCell(int ACol, int ARow);
  // The date and handler of the counting panel into the sheet.
  void InputsToHeader();

 private:
  TFrInvChecks* FFrame;
  std::unique_ptr<TGridTEdit> qGridE;
  std::unique_ptr<TuComboBox> FDepotBox_;
  std::unique_ptr<TuComboBox> FGuyBox_;
  std::unique_ptr<TuComboBox> FCmTBox_;
  std::unique_ptr<TUPanel> FCountPanel;
  bool FHasBin = false;
};
