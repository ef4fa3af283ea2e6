#pragma once
// TFDepotPos: the bin window "货位管理" (navigation 950). Opened with a
// depot id it lists the commodities of the book with their bins in that
// depot; opened with document lines as data it lists each commodity of the
// lines once and writes the saved bins back into the lines. Only "新货位" is
// typed into; "保存" sends the changed bins through the server on a task
// thread and ends the dialog with 6. Main thread only.

#include <memory>

#include "masterdata/uDepotPosC.h"
#include "ui/uFormParent.h"

class QPushButton;
class TGridTEdit;
namespace hsp {
class DataGrid;
}

class TFDepotPos : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFDepotPos(QWidget* parent = nullptr);
  ~TFDepotPos() override;

  hsp::DataGrid* ASG_Data;
  QPushButton* btn_Save;
  QPushButton* btn_Close;

  TDepotPosC DPC;

  // zCurrentID: the depot; pData: the document lines (an array) or nothing.
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;
  void btn_SaveClick();

  TGridTEdit* FGrid() const { return qGrid.get(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildGrid(bool zForLines);
  void Place();
  std::unique_ptr<TGridTEdit> qGrid;
};
