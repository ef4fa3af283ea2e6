#pragma once
// TFReUserPass: the change-password dialog of the system menu ("更改密码"):
// the new password twice; "更改密码" sends the change to the server and, once
// it is accepted, the session and the remembered logon take the new password
// (uReUserPassC). Two different boxes send nothing.

#include "ui/uFormParent.h"

class QPushButton;
namespace hsp {
class CapEdit;
}  // namespace hsp

class TFReUserPass : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFReUserPass(QWidget* parent = nullptr);

  hsp::CapEdit* edt_Pass;   // 新密码
  hsp::CapEdit* edt_PassR;  // 密码验证
  QPushButton* btn_Logon;
  QPushButton* sButton1;

  void btn_LogonClick();
};

// Shows the dialog modally over the disabled active form; true when the
// password was changed.
bool ShowReUserPass();
