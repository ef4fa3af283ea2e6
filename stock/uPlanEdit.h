#pragma once
// TFrPlanEdit: the processing plan page (page type mtTFrPlanEdit, record type
// 860): number, name, date, kind, product and parts depots, product with its
// planned quantity, unit and stock, project and handler in four rows over the
// parts grid "零配件", the tool bar and the caption. The controller
// (TPlanEditC, PLC) is made first and the form logic (TPlanEditF, PLF)
// second.
//
// The page is editable while the plan is neither submitted, voided, closed
// nor deleted; the caption then ends in " — 编 辑" (saved) or " — 新 增",
// otherwise in " — 只 读". The parts grid is the stock editor's line grid
// (TPurGrid) over the plan's lines, offering untracked commodities only.
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "ui/uBusnEditParent.h"

class QLabel;
class TPlanEditC;
class TPlanEditF;
class TPurGrid;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapDateEdit;
class CapEdit;
}  // namespace hsp

class TFrPlanEdit : public TFrBusnEditParent {
  Q_OBJECT
 public:
  explicit TFrPlanEdit(QWidget* AOwner = nullptr);
  ~TFrPlanEdit() override;

  hsp::CapEdit* edt_BH;             // 计划编号
  hsp::CapEdit* edt_Name;           // 计划名称
  hsp::CapDateEdit* edt_Date;       // 计划日期
  hsp::CapComboBoxEx* cbb_ADType;   // 加工方式
  hsp::CapComboBoxEx* cbb_Depot;    // 成品仓库
  hsp::CapComboBoxEx* cbb_DepotTo;  // 零件仓库
  hsp::CapComboEdit* edt_Cmdt;      // 加工成品
  hsp::CapEdit* edt_Num;            // 加工数量
  QLabel* lbl_Unit;
  QLabel* lbl_Stock;
  hsp::CapComboBoxEx* cbb_Project;  // 工程名称
  hsp::CapComboBoxEx* cbb_Guy;      // 经手人
  QLabel* lbl_Parts;                // 零配件

  TPlanEditC* PLC() const { return FPLC.get(); }
  TPlanEditF* PLF() const { return FPLF.get(); }

  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  // The stamp, the caption re-laid out, focus on the number or the name.
  void Action() override;
  // Caption, input panel and grid by whether the plan may be edited.
  void SetPanelEnabled();

 private:
  std::unique_ptr<TPlanEditC> FPLC;
  std::unique_ptr<TPlanEditF> FPLF;
};

class TPlanEditF : public TBusnEditF {
 public:
  explicit TPlanEditF(TFrPlanEdit* zFrame);
  ~TPlanEditF() override;

  TFrPlanEdit* F() const { return FFrame; }
  TPlanEditC* PLC() const;
  TPurGrid* Grid() const { return FGrid.get(); }
  TuComboBox* DepotBox() const { return FDeABox.get(); }
  TuComboBox* DepotToBox() const { return FDeBBox.get(); }

  void Init();
  void FillData();
  void IsEnabledControl() override;
  // The inputs into the plan row, the checks, then the save sent on a task
  // (SendOnTask): answers false, nothing saved yet; the page filled again
  // when it comes back saved (SaveTaken). The un-audit the same way, after
  // its question.
  bool SaveData(TSaveType zSaveType) override;
  // The form's checks: marks the product, name or quantity input, or shows
  // the controller's tip; false on the first failure.
  bool CheckErr();
  void NewClick() override;

 private:
  void Layout();
  void InputsToPlan();
  bool SaveTaken(bool zOk);
  // The product's unit and stock labels from the controller's product line.
  void ShowProduct();
  void ProductChosen();
  void DepotChange();

  TFrPlanEdit* FFrame;
  std::unique_ptr<TPurGrid> FGrid;
  std::unique_ptr<TuComboBox> FGuyBox, FProBox, FDeABox, FDeBBox, FADTypeBox;
};
