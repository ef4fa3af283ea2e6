#pragma once
// TFDepotLow: the minimum-stock window of one depot, titled with the depot's
// name + "最低库存设置". The commodities of the book with their stock there
// are read from the server when the window is shown; only "*最低库存*" is
// typed into (a number below 0 is kept as 0); "保存" sends the minimums
// through the server on a task thread and ends the window with 6.
// ShowDepotLow opens it modally. Main thread only.

#include <string>

#include "masterdata/uDepotDlg.h"
#include "masterdata/uDepotLowC.h"

class TFDepotLow : public TFDepotGridDlg {
  Q_OBJECT
 public:
  explicit TFDepotLow(QWidget* parent = nullptr);

  TDepotLowC FIC;

  // The title and the grid for the depot; its rows are read when shown.
  void Init(const std::string& zDepotID);
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;

 protected:
  bool SaveData() override { return FIC.SaveData(); }
  bool HasSaveRows() override { return FIC.SaveRows().Length() > 0; }

 private:
  std::string qDepotID;
};

// Nothing (false) for an empty id or while the window is open; otherwise
// shows it modally for the depot (the active form disabled meanwhile) and
// answers whether it ended with 6.
bool ShowDepotLow(const std::string& zDepotID);
