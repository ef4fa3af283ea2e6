#pragma once
// TFAlloc: the allocation dialog (record type 804) "资源分配确认", opened by
// the menu dispatcher by class name from the "T_Distr" command of the
// resource list and of the customer list, with that list's page data:
// "IsCust" (customers, or resources), "SelData" (the selected rows) and
// "Grid" (the list's columns).
//
// It shows the selected rows under the list's columns, the list's first data
// column (the mark) giving way to a ticked check column "选择", and the staff
// picker "资源分配给" (no one chosen at first). "保存" hands the ticked rows
// over to the chosen staff member ("CrmAllocDBSave"/"ExSave", locally, then
// synchronised) and ends with 6; "关闭" ends with 2.
//
// Main thread only.

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QPushButton;
class TGridTEdit;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class DataGrid;
}  // namespace hsp

class TFAlloc : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFAlloc(QWidget* parent = nullptr);
  ~TFAlloc() override;

  hsp::DataGrid* ASG_Data;
  hsp::CapComboBoxEx* cbb_Guy;  // "资源分配给"
  QPushButton* btn_Save;        // "保存"
  QPushButton* btn_Close;       // "关闭"

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  // Checks the choice of staff and the ticked rows, then saves; a valid
  // answer ends the dialog with 6, a refusal leaves it open as it is.
  void btn_SaveClick();

  TGridTEdit* GridE() const { return FGridE.get(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }
  bool IsCust() const { return FIsCust; }
  // The ids of the ticked rows, in the order shown.
  std::string CheckedIdList() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Place();

  std::unique_ptr<TGridTEdit> FGridE;
  std::unique_ptr<TuComboBox> FGuyBox;
  ISuperObject FGridData;
  bool FIsCust = false;
};
