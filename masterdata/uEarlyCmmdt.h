#pragma once
// TFrEarlyCmmdt (商品管理方式): the settings page of the commodity switches
// and the price captions of the account book (data: uEarlyCmmdtC). The
// group "商品信息设置" holds a box per switch, each with its explanation
// beneath (the last switch is hidden and only kept); the group
// "自定义商品单价类别" the six caption boxes, at most four characters each.
// A tick or a typed caption marks the page edited. Saving sends the
// switches and captions to the server and into the session. The set-up
// wizard hands its own data in the page parameter's "Data". Main thread only.

#include <array>
#include <memory>

#include "masterdata/uEarlyCmmdtC.h"
#include "masterdata/uSettFrParent.h"

class QCheckBox;
class QLineEdit;

class TFrEarlyCmmdt : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrEarlyCmmdt(QWidget* AOwner = nullptr);
  ~TFrEarlyCmmdt() override;

  // The boxes in the order of TEarlyCmmdtC::Switches (bits 1 … 256).
  std::array<QCheckBox*, 9> chk_Cms;
  QLineEdit* edt_Pr;
  QLineEdit* edt_LOW;
  QLineEdit* edt_WTO;
  QLineEdit* edt_VIP;
  QLineEdit* edt_Net;
  QLineEdit* edt_CHAN;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;
  // {"ab_ID", "ab_IsCmS", "ab_CmPrice"} as shown.
  ISuperObject ReturnSaveData() override;

 private:
  std::array<QLineEdit*, 6> Captions() const;
  std::unique_ptr<TEarlyCmmdtC> FC;
};
