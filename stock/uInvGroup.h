#pragma once
// TFrInvGroup: the assembly and disassembly page (page type mtTFrInvGroup),
// a wizard of four steps on a stack whose tabs are hidden:
//   0 "模板选择"  the product, the kind, the product's open plans and
//                 templates (or the empty-state picture),
//   1 "零配件"    date, quantity, depots, handler and the parts grid,
//   2 "下脚料"    the scrap depot and grid (assembly only),
//   3 "生产费用"  the expense grid, its total and the note.
// The document lives in the controller TInvGroupC (IGC); TInvGroupF (IGF)
// is the form logic and TInvGroupGrid the three line grids.
//
// The plan and template lists of a picked product are read on a worker:
// the rows come back in the task's data and are kept on the main thread
// only while that product is still the one picked; a page closed meanwhile
// drops the completion.
//
// Main thread only; questions and tips go through the dialog hooks.

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"
#include "ui/uFrameParentClient.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TGridEdit;
class TInvGroupC;
class TInvGroupF;
class TUListView;
class TUPanel;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapDateEdit;
class CapEdit;
class DataGrid;
class EffectLabel;
class ImageLabel;
}  // namespace hsp

inline constexpr const char* cMsgAskRestart = "确定要放弃编辑，重新开始吗？";
inline constexpr const char* cMsgAskDelTemp = "确定要删除所选模板吗？";

class TFrInvGroup : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrInvGroup(QWidget* AOwner = nullptr);
  ~TFrInvGroup() override;

  // ---- top bar
  QWidget* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QStackedWidget* pgc_Main;
  // ---- step 0
  QWidget* pnl_Cmd;
  hsp::CapComboEdit* edt_Cmd;
  hsp::CapComboBoxEx* cbb_ADType;
  QPushButton* SBtn_Next0;
  QGroupBox* grp_Plan;
  QTreeWidget* lv_Plan;
  QGroupBox* grp_Temp;
  QTreeWidget* lv_Temp;
  QLabel* img_Empty;
  QWidget* pnl_Fill;
  // ---- step 1
  QWidget* pnl_Main;
  QLabel* lbl_Main;
  QLabel* lbl_Stock;
  QPushButton* SBtn_Prv1;
  QPushButton* SBtn_Next1;
  hsp::CapDateEdit* edt_Date;
  hsp::CapEdit* edt_Num;
  hsp::CapComboBoxEx* cbb_Depot;
  hsp::CapComboBoxEx* cbb_Guy;
  hsp::CapComboBoxEx* cbb_DepotL;
  QLabel* lbl_GridT;
  hsp::DataGrid* ASG_T;
  // ---- step 2
  QWidget* pnl_LP;
  hsp::CapComboBoxEx* cbb_DepotB;
  QPushButton* SBtn_Prv2;
  QPushButton* SBtn_Next2;
  QLabel* lbl_GridC;
  hsp::DataGrid* ASG_C;
  // ---- step 3
  QLabel* lbl_Sum;
  QPushButton* SBtn_Prv3;
  hsp::DataGrid* ASG_B;
  hsp::CapEdit* edt_Node;

  TInvGroupC* IGC() const { return FIGC.get(); }
  TInvGroupF* IGF() const { return FIGF.get(); }
  int Step() const;
  void ShowStep(int zStep);

  // ---- the page protocol
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  void Action() override;
  void EndGridEdit() override;

  // The empty-state picture: centred on step 0, shown while neither list is.
  void IsShowImgEmpty();
  void SBtn_NextClick();
  void SBtn_PrvClick();
  void edt_NumChange();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The parts of the constructor, one step of the wizard each, in the order
  // of the steps.
  void BuildSourceStep();
  void BuildPartsStep();
  void BuildScrapStep();
  void BuildExpensesStep();

  std::unique_ptr<TInvGroupC> FIGC;
  std::unique_ptr<TInvGroupF> FIGF;
};

// The three line grids: parts (T), scrap (C) and expenses (B).
class TInvGroupGrid : public TBaseF {
 public:
  TInvGroupGrid(TFrInvGroup* zFrame, TInvGroupC* zIC);
  ~TInvGroupGrid() override;

  TGridEdit* GridT() const { return qGridT.get(); }
  TGridEdit* GridC() const { return qGridC.get(); }
  TGridEdit* GridB() const { return qGridB.get(); }

  void Init();
  // The price column of the parts grid (disassembly) before 库存, or none.
  void InserPriceCol();
  void RemovePriceCol();
  void FillData();
  void FillListB();
  void FillListTC();
  void HideGridBtn();
  void SetGridReadOnly(bool zReadOnly);
  // "合计费用：" + the total of the rows that will be stored.
  void ShowSum();
  // A user change (the page's edited flag).
  std::function<void()> OnEdited;

 private:
  TGridEdit* GridOf(int zGrid) const;
  ISuperObject* RowsOf(int zGrid);
  void AddLineCols(TGridEdit* zGE, const std::string& zNameCpt, int zGrid);
  bool AddRow(int zGrid);
  bool DelRow(int zGrid, int ARow);
  bool EditDone(int zGrid, int ACol, int ARow);
  bool IsCellEdit(int zGrid, int ACol, int ARow) const;
  void TypeAhead(int zGrid, const QString& zText);
  void Picked(int zGrid, int ARow, const ISuperObject& zItem);
  void Edited();

  TFrInvGroup* FFrame;
  TInvGroupC* IC;
  std::unique_ptr<TGridEdit> qGridT, qGridC, qGridB;
  ISuperObject FRowsT, FRowsC, FRowsB;
};

class TInvGroupF : public TBaseF {
 public:
  TInvGroupF(TFrInvGroup* zFrame, TInvGroupC* zIC);
  ~TInvGroupF() override;

  TInvGroupGrid* GridE() const { return qGridE.get(); }
  TUListView* TempList() const { return qTempList.get(); }
  TUListView* PlanList() const { return qPlanList.get(); }
  TuComboBox* DepotBox() const { return FDepotBox.get(); }
  TuComboBox* DepotBoxL() const { return FDepotBoxL.get(); }
  TuComboBox* DepotBoxB() const { return FDepotBoxB.get(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }
  TuComboBox* ADTypeBox() const { return FADTypeBox.get(); }

  // ---- TBaseF
  bool ToolBtnClick(QObject* Sender) override;
  void Print(bool zIsView) override;
  void IsEnabledControl() override;

  void Init();
  void FillData();
  // From step zPageIdx (-1: the one shown) to the next; false when a check
  // stops it.
  bool NextPage(int zPageIdx = -1);
  void PrvPage(int zPageIdx = -1);
  // A save or an un-audit: the checks (an un-audit's question), then the
  // request sent on a task under the overlay (SendOnTask; the page takes no
  // input and will not close until its answer is in), answering false: the
  // answer, on the main thread, fills the page and re-reads the lists.
  bool SaveData(TSaveType zSaveType);
  // "T_SaveTemp": the checks, then the template sent on a task the same way;
  // its answer tells the save. False.
  bool SaveTempData();
  // The checks before a save; false with the message shown.
  bool CheckSaveErr();
  // Reads the plan and template lists of the product on a worker.
  void FillTPData(const std::string& zCmID);
  // The completion on the main thread: the rows of the task's data.
  void ReadTPDone(const ISuperObject& zData);
  void CmdTip(const ISuperObject& Items);
  void ADTypeChange();
  // The kind box follows the controller's kind.
  void ShowKind();
  // "库存：" + the product's stock in the product depot, in its base unit.
  void ShowStock();
  void TempListItemClick(int ARow, const std::string& ACaption);
  void PlanListItemClick(int ARow, const std::string& ACaption);
  // Lays the two list groups out on step 0.
  void LayoutLists();

 private:
  void InputsToHeader();
  void Edited();

  TFrInvGroup* FFrame;
  TInvGroupC* IC;
  std::unique_ptr<TInvGroupGrid> qGridE;
  std::unique_ptr<TUListView> qTempList, qPlanList;
  std::unique_ptr<TuComboBox> FDepotBox, FDepotBoxL, FDepotBoxB, FGuyBox, FADTypeBox;
  std::unique_ptr<TUPanel> FUPanel, FUPanel_LP;
};
