#pragma once
// TFDepotEdit: the depot dialog "仓库设置" (navigation 903): a new depot, an
// existing one (its branch fixed), or a copy. The Enter key runs through the
// inputs to "保存"; "保存" with an empty name marks the name; otherwise the
// depot is saved through the server on a task thread and the dialog ends
// with 6. Main thread only.

#include <memory>

#include "masterdata/uDepotEditC.h"
#include "masterdata/uDepotDlg.h"

class TPnlMF;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapEdit;
}  // namespace hsp

class TFDepotEdit : public TFDepotDlg {
  Q_OBJECT
 public:
  explicit TFDepotEdit(QWidget* parent = nullptr);
  ~TFDepotEdit() override;

  QWidget* pnl_Data;
  hsp::CapComboBoxEx* cbb_Af;    // 机构名称
  hsp::CapEdit* edt_Name;        // 仓库名称
  hsp::CapComboBoxEx* cbb_Post;  // 货位管理
  hsp::CapComboBoxEx* cbb_Mng;   // 负责人
  hsp::CapEdit* edt_Tel;         // 联系电话
  hsp::CapEdit* edt_Add;         // 地址
  hsp::CapEdit* edt_Node;        // 备注

  TDepotEditC DEC;

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  // "保存": the checks, the inputs into the row, the save on a task thread.
  void btn_SaveClick() override;

  TuComboBox* AfBox() const { return FAfBox.get(); }
  TuComboBox* PostBox() const { return FPostBox.get(); }
  TuComboBox* MngBox() const { return FMngBox.get(); }

 protected:
  bool SaveData() override { return DEC.SaveData(); }
  void showEvent(QShowEvent* e) override;

 private:
  void DataToControls();
  std::unique_ptr<TPnlMF> FPnlMF;
  std::unique_ptr<TuComboBox> FAfBox, FPostBox, FMngBox;
};
