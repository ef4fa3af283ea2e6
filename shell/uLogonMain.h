#pragma once
// TFrLogonMain: the logon frame of the logon dialog: the user and the
// password of the chosen company account, "记住密码", "登  录", and the text
// buttons to the account switch, the password reset, the sign-up and the
// demo company.
//
// The password box shows the remembered password as the user typed it, so
// that signing on with it sends the same cipher as the first time. Enter in
// the user box moves to the password, Enter in the password box to
// "登  录" (each only when the box holds text).

#include "shell/uLogon.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
namespace hsp {
class CapEdit;
class CapPopupBox;
}  // namespace hsp

class TFrLogonMain : public TFrLogonParent {
  Q_OBJECT
 public:
  explicit TFrLogonMain(QWidget* AOwner = nullptr);

  hsp::CapPopupBox* pb_User;
  hsp::CapEdit* edt_Pass;
  QCheckBox* chk_AutoPass;
  QPushButton* btn_Logon;
  QToolButton* btn_Switch;
  QToolButton* btnRetPass;
  QToolButton* btn_Reg;
  QToolButton* btn_Dome;
  QLabel* lbl_Info;

  // Fills the boxes from the controller.
  void AfterCreation() override;
  // Enables "登  录" and focuses the password (after a failed logon).
  void SetFocusControl() override;

  void btn_LogonClick();
  void btn_DomeClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInfo();
  void UserPopup();
};
