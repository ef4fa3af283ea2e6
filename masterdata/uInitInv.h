#pragma once
// TFInitInv: the opening stock of one depot, titled with the depot's name +
// "期初库存设置": one row per commodity kept in stock, typed into in
// "*期初数量*" and "*期初单价*" (and "计量单位", a drop-down of the row's
// units, only for a commodity with several units); the amount and the total
// "期初合计：…元" follow every edit. The rows are read when the dialog is
// shown; "保存" saves the opening document on a task thread and ends the
// dialog with 6. After the first month closing "提示：结过账后，不能再设置
// 期初金额！" shows and the grid and "保存" are disabled. TInitInvC holds
// the rules. Main thread only.

#include <string>

#include "masterdata/uDepotDlg.h"
#include "masterdata/uInitInvC.h"

class TFInitInv : public TFInitGridDlg {
  Q_OBJECT
 public:
  explicit TFInitInv(QWidget* parent = nullptr);

  TInitInvC FIC;

  // The caption and the grid for the depot; its rows are read when shown.
  void Init(const std::string& zDepotID);
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;

 protected:
  bool SaveData() override { return FIC.SaveData(); }
  bool HasSaveRows() override;

 private:
  void ShowSum();
  std::string qDepotID;
};

// Nothing (false) for an empty id or while the dialog is open; otherwise
// shows it modally for the depot and answers whether it ended with 6.
bool ShowInitInv(const std::string& zDepotID);
