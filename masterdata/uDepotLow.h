#pragma once
// TFDepotLow: the minimum-stock window of one depot, titled with the depot's
// name + "最低库存设置". The commodities of the book with their stock there
// are read from the server when the window is shown; only "*最低库存*" is
// typed into (a number below 0 is kept as 0); "保存" sends the minimums
// through the server on a task thread and ends the window with 6.
// ShowDepotLow opens it modally. Main thread only.

#include <memory>
#include <string>

#include "masterdata/uDepotLowC.h"
#include "ui/uFormParent.h"

class QPushButton;
class TGridTEdit;
namespace hsp {
class DataGrid;
}

class TFDepotLow : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFDepotLow(QWidget* parent = nullptr);
  ~TFDepotLow() override;

  hsp::DataGrid* ASG_Data;
  QPushButton* btn_Save;
  QPushButton* btn_Close;

  TDepotLowC FIC;

  // The title and the grid for the depot; its rows are read when shown.
  void Init(const std::string& zDepotID);
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;
  void btn_SaveClick();

  TGridTEdit* FGrid() const { return qGrid.get(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Place();
  std::unique_ptr<TGridTEdit> qGrid;
  std::string qDepotID;
};

// Nothing (false) for an empty id or while the window is open; otherwise
// shows it modally for the depot (the active form disabled meanwhile) and
// answers whether it ended with 6.
bool ShowDepotLow(const std::string& zDepotID);
