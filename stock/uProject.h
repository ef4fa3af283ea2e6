#pragma once
// TFrProject: the project page (record type 851, page type mtTFrProject made
// by class name). The customer, number, name, category, start, duration,
// budget, material depot and person responsible in two rows of ten columns;
// the material budget grid ("物料预算清单", with its total in 元), the note,
// and the expense budget grid ("费用预算清单", with its total). The
// controller (TProjectC) holds the project; the form logic (TProjectF)
// moves the inputs to and from it, runs the grids and saves.
//
// Editable only while the project is not submitted and is valid or a draft;
// the caption then ends in " — 编 辑" (saved) or " — 新 增" (new), else in
// " — 只 读". Shown without a project id the page starts a new project.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "ui/uBusnEditParent.h"

class QLabel;
class QString;
class QSpinBox;
class TGridEdit;
class TProjectC;
class TProjectF;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapCurrencyEdit;
class CapDateEdit;
class CapEdit;
class DataGrid;
}  // namespace hsp

class TFrProject : public TFrBusnEditParent {
  Q_OBJECT
 public:
  explicit TFrProject(QWidget* AOwner = nullptr);
  ~TFrProject() override;

  hsp::CapComboEdit* edt_Cust;
  hsp::CapEdit* edt_BH;
  hsp::CapEdit* edt_Name;
  hsp::CapComboBoxEx* cbb_Type;
  hsp::CapDateEdit* edt_SDate;
  hsp::CapEdit* edt_Peri;
  hsp::CapCurrencyEdit* edt_Budget;
  hsp::CapComboBoxEx* cbb_Depot;
  hsp::CapComboBoxEx* cbb_Guy;
  QLabel* lbl_SrSum;
  QLabel* lbl_PaySum;
  hsp::DataGrid* ASG_Pay;

  TProjectC* PJC() const { return FPJC.get(); }
  TProjectF* PJF() const { return FPJF.get(); }
  TGridEdit* GridPay() const { return FGridPay.get(); }

  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  void Action() override;
  // Caption and inputs by the project's state.
  void SetPanelEnabled();

 private:
  std::unique_ptr<TGridEdit> FGridPay;
  std::unique_ptr<TProjectC> FPJC;
  std::unique_ptr<TProjectF> FPJF;
};

class TProjectF : public TBusnEditF {
 public:
  explicit TProjectF(TFrProject* zFrame);
  ~TProjectF() override;

  TFrProject* F() const { return FFrame; }
  TProjectC* C() const;
  TuComboBox* DepotBox() const { return FDepBox.get(); }

  void Init();
  void FillData();
  // A save: the inputs into the project, the checks, then the request sent
  // on a task (SendOnTask), answering false: the answer fills the page on
  // the main thread. An un-audit the same way, after its question.
  bool SaveData(TSaveType zSaveType) override;
  void NewClick() override;
  // Customer, number and name: the first missing one is marked; false then.
  bool CheckErr();
  void IsEnabledControl() override;
  void RefreshSums();

 private:
  void FillCol();
  void InputsToProject();
  void CustChosen(const ISuperObject& zItems);
  bool SrEditDone(int ACol, int ARow);
  bool PayEditDone(int ACol, int ARow);
  // The remove link of a grid row: a stored row (zIDKey set) switches
  // between removed and restored, a new one leaves with its grid row.
  bool RemoveRow(TGridEdit* zGrid, hsp::DataGrid* zData, int ARow, const char* zIDKey,
                 const std::function<ISuperObject(int)>& zRowOf, const std::function<void(int)>& zSwitch);
  bool SrRemove(int ARow);
  bool PayRemove(int ARow);
  void PickCmmdt(int ARow);
  // The type-ahead list of commodities for the text typed in the name cell.
  void TypeAhead(const QString& zText);
  void RefreshGrid(TGridEdit* zGrid, hsp::DataGrid* zData);

  TFrProject* FFrame;
  std::unique_ptr<TuComboBox> FGuyBox, FPtpBox, FDepBox;
  ISuperObject FSrRows, FPayRows;
};
