#pragma once
// TFDepotPos: the bin window "货位管理" (navigation 950). Opened with a
// depot id it lists the commodities of the book with their bins in that
// depot; opened with document lines as data it lists each commodity of the
// lines once and writes the saved bins back into the lines. Only "新货位" is
// typed into; "保存" sends the changed bins through the server on a task
// thread and ends the dialog with 6. Main thread only.

#include "masterdata/uDepotDlg.h"
#include "masterdata/uDepotPosC.h"

class TFDepotPos : public TFDepotGridDlg {
  Q_OBJECT
 public:
  explicit TFDepotPos(QWidget* parent = nullptr);

  TDepotPosC DPC;

  // zCurrentID: the depot; pData: the document lines (an array) or nothing.
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

 protected:
  bool SaveData() override { return DPC.SaveData(); }
  bool HasSaveRows() override { return DPC.SaveRows().Length() > 0; }

 private:
  void BuildGrid(bool zForLines);
};
