#pragma once
// TFrCrmCommItem: the body of one history item of the communication page, a
// four-column sheet (TGridInfo) of the record: its new level and who started
// it, the way of contact (with its note), the content over four rows, the
// keywords, then the records' custom fields two per row. The frame is as high
// as its sheet. Made only when its item is first opened.
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "ui/uFrameParent.h"

class TGridInfo;
namespace hsp {
class DataGrid;
}

class TFrCrmCommItem : public TFrFrameParent {
  Q_OBJECT
 public:
  // zItem: {"Data": the record, "Fld": the records' custom fields with their
  // value columns}.
  TFrCrmCommItem(QWidget* AOwner, const ISuperObject& zItem);
  ~TFrCrmCommItem() override;

  hsp::DataGrid* ASG_Info;
  TGridInfo* GridInfo() const { return FGridInfo.get(); }
  // How many frames exist now (the page creates them only on opening).
  static int LiveCount();

 protected:
  // The sheet takes the frame's new width.
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<TGridInfo> FGridInfo;
};
