#pragma once
// TFPurChelSel: the batch a line that issues stock takes, in two steps.
//
// Step one lists the batches of the line's commodity in the depot (TInvShelList:
// "批号", "库存数量", "辅助单位", "保质期", "到期日期", oldest expiry first);
// the depot box holds the header's depot and is enabled only when none was
// given; the line's current batch is selected. Without a depot: "请先选择
// 仓库！" and the focus goes to the depot box; an empty list shows "暂无数据".
// Changing the depot reads again.
//
// Selecting a batch sets the quantity's maximum to what is available of it
// in the chosen unit and the quantity to that maximum. A click on a batch,
// a double click, or "确定" with a batch selected opens step two, an overlay
// over the list: "出库数量", "计量单位" (the units of the line's group),
// "数量范围 0 ~ %.6g", "确定" and "返回重选". "确定" on step one without a
// selected batch: "请选择列表中的批号！". Changing the unit recomputes the
// maximum. "确定" on step two refuses a quantity not above 0 ("数量需要大于
// 0！") or above the maximum, marking the input; else the dialog ends with
// 6. "返回重选" closes the overlay; "取消" ends with 2.
//
// Main thread only.

#include "ui/uFormParent.h"

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "stock/uInvIMEIList.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
namespace hsp {
class DataGrid;
}

// The depot box of the pick dialogs: "<不选>" (no id) first, then the
// session's depots; zDepotID chosen, the box enabled only without one.
void FillIMEIDepotBox(QComboBox* zBox, const std::string& zDepotID);

class TFPurChelSel : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFPurChelSel(QWidget* parent = nullptr);
  ~TFPurChelSel() override;

  QLabel* lbl_Depot;
  QComboBox* cbb_Depot;
  QStackedWidget* stk_Steps;
  hsp::DataGrid* grd_Shel;
  QLabel* lbl_NoData;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;
  // step two
  QWidget* pnl_Num;
  QLineEdit* edt_Num;
  QComboBox* cbb_Unit;
  QLabel* lbl_Range;
  QLabel* lbl_Mess;
  QPushButton* btn_NumOk;
  QPushButton* btn_Back;

  // The line zIdx of the lines, in the header's depot (empty: chosen here).
  void SetData(int zIdx, const ISuperObject& zLines, const std::string& zDepotID);
  TInvShelList& ShelList() { return qList; }
  // The selected batch row; -1 when none.
  int SelRow() const;
  void SelectRow(int zRow);
  // Reads the list of the depot in the box (or tells to choose one).
  void ReadList();
  // Opens step two for the selected batch ("请选择列表中的批号！" without one).
  void OpenNum();
  // Step two's "确定".
  bool CheckNum();
  // The line's batch choice (TInvShelList::RtnData, with sre_DepotID and
  // sre_Depot when the depot was chosen here).
  ISuperObject RtnData() override;
  // Whether the depot was chosen here.
  bool DepotChosen() const { return qDepotFree; }
  std::string DepotID() const;

 protected:
  void DataToForm(ISuperObject& Data) override;

 private:
  // The parts of the constructor.
  void BuildListPage();
  void BuildNumPage();
  void ConnectActions();
  void UnitChanged();
  void FillGrid();
  double qMax = 0;
  bool qDepotFree = false;
  TInvShelList qList;
};

// Shows the batch pick for line zIdx; the line's choice on "确定", else null.
ISuperObject ShowPurChelSel(int zIdx, const ISuperObject& zLines, const std::string& zDepotID);
