#pragma once
// TFCustInitial "期初设置": the opening receivables of chosen customers
// (8001, "客户应收期初批量设置") or payables of chosen suppliers (8002,
// "供应商应付期初批量设置"): one row per partner, typed into in
// "*期初金额*", painted red while it is below the part already settled
// ("期初已结"); the total "期初应收合计：…元" / "期初应付合计：…元" follows
// every edit. "保存" sends the opening items on a task thread and ends the
// dialog with 6; a row below its settled part stops it with
// "期初金额不可小于期初已结算金额！". After the first month closing the grid
// and "保存" are disabled. TCustInitialC holds the rules. Main thread only.

#include "masterdata/uCustInitialC.h"
#include "masterdata/uDepotDlg.h"

class TFCustInitial : public TFInitGridDlg {
  Q_OBJECT
 public:
  explicit TFCustInitial(QWidget* parent = nullptr);

  TCustInitialC FIC;

  // The caption and the grid for the record group and the chosen partner
  // rows; the rows are read when shown.
  void Init(int zTypeID, const ISuperObject& zSourceData);
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;

 protected:
  bool SaveData() override { return FIC.SaveData(); }
  bool HasSaveRows() override;

 private:
  void ShowSum();
  int qTypeID = 8001;
  ISuperObject qSource;
};

// Shows the dialog modally for the record group (8001 or 8002) and the
// chosen partner rows; whether it ended with 6.
bool ShowCustInitial(int zTypeID, const ISuperObject& zSourceData);
