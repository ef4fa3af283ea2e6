#pragma once
// The password-reset frame TFrLogonRetPass of the logon dialog: a new
// password for the main user of the company account of a mobile number,
// after an SMS code (the shared part in uLogonReg). A reset the server
// accepts shows the logon frame; a refused one shows the server's text and
// then "密码重置失败，请联系珑禾客服人员！".

#include "shell/uLogonReg.h"

class TFrLogonRetPass : public TFrLogonCodeParent {
  Q_OBJECT
 public:
  explicit TFrLogonRetPass(QWidget* AOwner = nullptr);

  QPushButton* btn_ResetPass;  // 找回密码
  QLabel* lbl_Hint;

  void btn_ResetPassClick();

 protected:
  void CheckCodeRequest() override;
  ISuperObject CodeRequest() const override;
  const char* CodeFun() const override { return "VerCodePass"; }
};
