#pragma once
// The custom-field dialog (record type 802), opened by the menu dispatcher
// by class name with the record type whose fields are edited as the current
// id (801 or 805 resources and customers, 806 suppliers, 810/811
// communication records).
//
//   TFCrmCol  the dialog: the title of the controller, the grid of the
//             thirteen slots, "保存" and "关闭".
//   TCrmColF  its form logic: the editable grid "CrmColCust" (序, 选, 标题,
//             输入方式类型, 选择列表) over the rows of the controller TCrmColC
//             (crm/uCrmColC.h); each cell edit goes to the controller, which
//             ticks a row by its caption; the choices can be typed only under
//             "下拉选择列表"; the save shows "保存完毕" and the dialog stays.
//
// Main thread only.

#include <QPointer>

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uBaseF.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class TCrmColC;
class TFCrmCol;
class TGridEdit;
namespace hsp {
class DataGrid;
}

class TCrmColF : public TBaseF {
 public:
  explicit TCrmColF(TFCrmCol* zForm);
  ~TCrmColF() override;

  // The controller of the edited record type, its stored fields read into
  // the grid.
  void Init(int zFldTypeID);
  // The grid's cells from the controller's rows.
  void FillGrid();
  // A cell edit ended (check box or text): into the controller's row.
  void DoneCustCell(int zCol, int zRow);
  // Saves the thirteen definitions; true when the server took them.
  bool SaveData();

  TCrmColC* CrmColC() const { return FCrmColC.get(); }
  TGridEdit* Grid() const { return FGrid.get(); }
  // The grid column of a field ("Sel", "Cpt", "Type", "List").
  int ColOf(const std::string& zField) const;

 private:
  // The slot of a grid row; -1 outside the thirteen.
  int SlotOf(int zRow) const;

  QPointer<TFCrmCol> FForm;
  std::unique_ptr<TCrmColC> FCrmColC;
  std::unique_ptr<TGridEdit> FGrid;
  ISuperObject FRows;
};

class TFCrmCol : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFCrmCol(QWidget* parent = nullptr);
  ~TFCrmCol() override;

  QLabel* lbl_Title;
  hsp::DataGrid* ASG_Data;
  QPushButton* btn_Save;   // "保存"
  QPushButton* btn_Close;  // "关闭"

  // zCurrentID: the record type whose fields are edited, as text.
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void btn_SaveClick();

  TCrmColF* CrmColF() const { return FCrmColF.get(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Place();

  std::unique_ptr<TCrmColF> FCrmColF;
};
