#pragma once
// TFrAffltStt: the branch opening page "开账时间" (settings page 9033): the
// branch's opening month, locked with its tip once a month has been closed
// since the accounts were opened. Its rules are TAffltSttC's.
//
// Main thread only.

#include "masterdata/uEarlyBooksC.h"
#include "masterdata/uSettFrParent.h"

class QGroupBox;
class QLabel;
class QSpinBox;

class TFrAffltStt : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrAffltStt(QWidget* AOwner = nullptr);

  QLabel* lbl_Aff;
  QLabel* lbl_Tip;
  QGroupBox* grp_accperiod;  // "分店开账设置"
  QSpinBox* edt_AccY;
  QSpinBox* edt_AccM;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;

 private:
  TAffltSttC FCtrl;
};
