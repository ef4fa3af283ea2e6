#pragma once
// The sign-up frame TFrLogonReg of the logon dialog, and the base it shares
// with the password-reset frame (uLogonRetPass): the mobile number, the SMS
// code box with its button and countdown, the two password boxes and
// "直接登录".
//
// The code button disables itself until the countdown (cVerCodeWait ticks of
// Timer1, Timer1Timer) has run out, whatever the request's outcome; inputs
// it refuses enable it again at once. Requests run on the dialog's task
// thread; a sign-up or a reset opens the dialog's wait panel meanwhile.
// Nothing compares the code here: the server does, and its refusal shows as
// it comes (rules in uLogonRegC). Enter in a box that holds text moves to
// the next box, from the last to the frame's button; Enter goes no further.
//
// A successful sign-up puts the new company account on top of the
// controller's lists (TLogonC::RegToLogonList) and shows the logon frame
// with its book, branch, main user and password.

#include <functional>
#include <string>
#include <vector>

#include "shell/uLogon.h"
#include "shell/uLogonRegC.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
namespace hsp {
class CapEdit;
}  // namespace hsp

// A masked password box taking Latin input (the frames and the password
// dialogs of the shell).
void MakePasswordBox(QLineEdit* zBox);

class TFrLogonCodeParent : public TFrLogonParent {
  Q_OBJECT
 public:
  hsp::CapEdit* edt_Account;  // 手机号码
  QToolButton* btn3;          // 直接登录
  hsp::CapEdit* edt_VCode;    // 短信验证码
  QPushButton* btn_Code;      // 获取验证码
  hsp::CapEdit* edt_Pass;
  hsp::CapEdit* edt_PassR;    // 密码确认
  QTimer* Timer1;             // the countdown, one second

  void btn_CodeClick();
  // One tick of the countdown (the timer's handler).
  void Timer1Timer();
  const TVerCodeClock& CodeClock() const { return FCode; }
  void SetFocusControl() override;

 protected:
  explicit TFrLogonCodeParent(QWidget* AOwner);
  // A box of the column: digits only (the mobile number), a password box,
  // or a plain one; zWidth 0 is the column's width.
  enum class TBox { Plain, Digits, Password };
  hsp::CapEdit* NewBox(const char* zName, const QString& zCaption, int zTop, TBox zKind, int zWidth = 0);
  // Places the code box and its button on a row.
  void PlaceCodeRow(int zTop, int zHeight);
  // Enter moves along the boxes and from the last to the button.
  void SetEnterChain(std::vector<QWidget*> zBoxes, QPushButton* zLast);

  // What a code request checks (ChkErr on its inputs), sends and to which
  // operation of "LogonDBSave".
  virtual void CheckCodeRequest() = 0;
  virtual ISuperObject CodeRequest() const = 0;
  virtual const char* CodeFun() const = 0;

  // The checks every submit ends with, after its own: the confirmation equal
  // to the password, and a live code. Raises the message.
  void CheckPasswordsAndCode();
  // Trimmed text of a box.
  static std::string Text(hsp::CapEdit* zBox);
  // Sends a request on the dialog's task thread with its wait panel open;
  // zDone gets the answer on the main thread (the panel closed) while the
  // frame exists.
  void Submit(const std::string& zWait, const char* zPath, const char* zFun, const ISuperObject& zData,
              std::function<void(const ISuperObject&)> zDone);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TVerCodeClock FCode;
  std::vector<QWidget*> FChain;
  QPushButton* FChainEnd = nullptr;
};

class TFrLogonReg : public TFrLogonCodeParent {
  Q_OBJECT
 public:
  explicit TFrLogonReg(QWidget* AOwner = nullptr);

  QPushButton* btn_Reg;    // 账户注册
  QLabel* lbl_Foot;
  hsp::CapEdit* edt_CoName;  // 公司名称

  void btn_RegClick();

 protected:
  void CheckCodeRequest() override;
  ISuperObject CodeRequest() const override;
  const char* CodeFun() const override { return "VerCodeReg"; }
};
