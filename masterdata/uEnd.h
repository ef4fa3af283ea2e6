#pragma once
// TFrEnd: the wizard's last step: the headline, the opening month and the
// closing day of the month, and "立即开账", which opens the branch's accounts
// after the user confirms (TEarlyC::OpenAccounts).
//
// Main thread only.

#include "masterdata/uSettFrParent.h"

class QLabel;
class QPushButton;

class TFrEnd : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrEnd(QWidget* AOwner = nullptr);

  QLabel* sLabelFX1;  // the headline
  QLabel* sLabel1;    // "您已成功完成软件的设置，立即开账体验恒算宝快捷！"
  QLabel* lblTip;
  QPushButton* btn_Logon;  // "立即开账"

  void Init() override;
  bool SaveData(bool) override { return true; }
  ISuperObject ReturnSaveData() override { return ISuperObject::Object(); }
  void LogonClick();

 private:
  void ShowState();
};
