/*
 * Shows the change-password dialog and turns its two boxes into one checked request. The click
 * handler compares the boxes, leaves the sending to EditUserPass and closes with result 6, which
 * ShowReUserPass reports as true. An exception on the way becomes a tip and keeps the dialog open
 * for another try.
 */
#include "uReUserPass.h"

#include <QPushButton>

#include <stdexcept>

#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "shell/uLogonReg.h"
#include "shell/uReUserPassC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"

TFReUserPass::TFReUserPass(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FReUserPass"));
  setWindowTitle(QStringLiteral("更改密码"));
  setFixedSize(400, 200);
  auto box = [this](const char* name, const QString& caption, int top) {
    auto* b = new hsp::CapEdit(this);
    b->setObjectName(QString::fromLatin1(name));
    b->SetCaption(caption);
    b->setGeometry(110, top, 230, 30);
    MakePasswordBox(b);
    return b;
  };
  edt_Pass = box("edt_Pass", QStringLiteral("新密码"), 30);
  edt_Pass->setPlaceholderText(QStringLiteral("新密码"));
  edt_PassR = box("edt_PassR", QStringLiteral("密码验证"), 76);
  edt_PassR->setPlaceholderText(QStringLiteral("再录入一遍密码"));
  btn_Logon = AddButton("btn_Logon", QStringLiteral("更改密码"), QRect(110, 132, 140, 34));
  BlueGetColoring(btn_Logon);
  btn_Logon->setDefault(true);
  sButton1 = AddButton("sButton1", QStringLiteral("取消"), QRect(260, 132, 80, 34));
  setTabOrder(edt_Pass, edt_PassR);
  setTabOrder(edt_PassR, btn_Logon);
  connect(btn_Logon, &QPushButton::clicked, this, [this] { btn_LogonClick(); });
  connect(sButton1, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  TestNetState();
}

void TFReUserPass::btn_LogonClick() {
  try {
    // Both texts are trimmed before the checks, so blanks alone count as empty and "abc " matches
    // "abc". The trimmed text is also what gets sent.
    const std::string pass = StrTrim(TCon::EditText(edt_Pass));
    const std::string passR = StrTrim(TCon::EditText(edt_PassR));
    TCon::ChkErr(pass.empty(), edt_Pass);
    TCon::ChkErr(passR.empty(), edt_PassR);
    if (pass != passR) {
      TCon::SetEditErr(edt_PassR, cMsgPassNotSame, false);
      TCon::Err(cMsgPassNotSame);
    }
    TCon::ClearEditErr(edt_PassR);
    // No tip here, since EditUserPass has already shown the text of a refusal; the dialog stays
    // open.
    if (!EditUserPass(pass)) return;
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
    return;
  }
  TJons::ShowTip(cMsgPassChanged);
  done(6);
}

bool ShowReUserPass() {
  // Declared before the dialog, so it lasts through the modal run and is released after the dialog
  // is destroyed.
  TShowDlgGuard mask;
  TFReUserPass dlg(TCon::MainForm());
  return TDlg::ExecModal(&dlg) == 6;
}
