#pragma once
// TFPurSNSel: the serial numbers a line that issues stock takes, from the
// serials of its commodity in stock in the depot (TInvSNList: without those
// other lines of the document carry; the line's own stays, checked).
//
// The depot box ("<不选>" first) holds the header's depot and is enabled
// only without one; changing it reads again. Without a depot: "请先选择仓库！".
// An empty list shows "暂无数据". Checking a serial moves the focus to the
// price; "全选", "不选", "反选" act on the list. "确定" without a checked
// serial: "请在列表中选择序列号！"; else the dialog ends with 6; "取消": 7.
//
// Main thread only.

#include "ui/uFormParent.h"

#include <string>

#include "core/uSuperObject.h"
#include "stock/uInvIMEIList.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TSNCheckList;

class TFPurSNSel : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFPurSNSel(QWidget* parent = nullptr);

  QComboBox* cbb_Depot;
  TSNCheckList* lst_SN;
  QLabel* lbl_NoData;
  QDoubleSpinBox* edt_Price;
  QPushButton* btn_Ok;
  QPushButton* btn_Cancel;

  void SetData(int zIdx, const ISuperObject& zLines, const std::string& zDepotID, double zPrice);
  void ReadList();
  bool CheckInput();
  std::string SNList() const;
  double Price() const;
  std::string DepotID() const;
  bool DepotChosen() const { return qDepotFree; }
  TInvSNList& SNs() { return qList; }

 protected:
  void DataToForm(ISuperObject& Data) override;

 private:
  TInvSNList qList;
  bool qDepotFree = false;
};

// Shows the serial pick for line zIdx; true with the serials (comma list),
// the price and the depot (zDepotID, when chosen here) on "确定".
bool ShowPurSNSel(int zIdx, const ISuperObject& zLines, std::string& zDepotID, double& zPrice, std::string& zList);
