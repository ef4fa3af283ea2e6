/*
 * Resets a password by phone number and SMS code: the constructor lays out the boxes, the parent
 * class asks for the code through CheckCodeRequest and CodeRequest, and btn_ResetPassClick checks
 * the boxes and submits.
 */
#include "uLogonRetPass.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

#include "core/uPhoneNumber.h"
#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"

TFrLogonRetPass::TFrLogonRetPass(QWidget* AOwner) : TFrLogonCodeParent(AOwner) {
  setObjectName(QStringLiteral("FrLogonRetPass"));
  edt_Account->move(kBoxLeft, 8);
  PlaceCodeRow(44, edt_Account->height());
  edt_Pass->SetCaption(QStringLiteral("新登录密码"));
  edt_Pass->move(kBoxLeft, 80);
  edt_PassR->move(kBoxLeft, 116);
  btn_ResetPass = MainButton("btn_ResetPass", QStringLiteral("找回密码"), 154);
  lbl_Hint = new QLabel(QStringLiteral("提示：非主账号密码找回，请联系本公司管理员在软件中操作..."), this);
  lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
  lbl_Hint->setAlignment(Qt::AlignCenter);
  lbl_Hint->setGeometry(QRect(0, 194, kFrameWidth, 20));
  lbl_Hint->setStyleSheet(QStringLiteral("color: #8a5a00;"));
  PlaceTextRow({btn3}, 216);
  SetEnterChain({edt_Account, edt_VCode, edt_Pass, edt_PassR}, btn_ResetPass);
  connect(btn_ResetPass, &QPushButton::clicked, this, [this] { btn_ResetPassClick(); });
}

void TFrLogonRetPass::CheckCodeRequest() {
  const std::string phone = Text(edt_Account);
  // An empty or malformed number stops the request here, before VerCodePassData is built from it.
  TCon::ChkErr(phone.empty() || !IsPhone(phone), edt_Account);
}

ISuperObject TFrLogonRetPass::CodeRequest() const { return VerCodePassData(Text(edt_Account)); }

void TFrLogonRetPass::btn_ResetPassClick() {
  // Disabled before the checks so a second click cannot submit again while a request runs; the
  // catch branch and the answer handler both enable it again.
  btn_ResetPass->setEnabled(false);
  try {
    // The boxes are tested from top to bottom, so the first empty one is reported.
    for (hsp::CapEdit* box : {edt_Account, edt_VCode, edt_Pass, edt_PassR}) TCon::ChkErr(Text(box).empty(), box);
    CheckPasswordsAndCode();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
    btn_ResetPass->setEnabled(true);
    return;
  }
  // The checks have passed, so the button stays disabled until the answer comes.
  Submit(cMsgResetSubmitting, "LogonDBSave", "ResetPass",
         ResetPassData(Text(edt_Account), Text(edt_Pass), TCon::EditText(edt_VCode)),
         [this](const ISuperObject& answer) {
           btn_ResetPass->setEnabled(true);
           if (TJons::IsValid(answer)) {
             DialogLater([](Tfrm_Logon* d) { d->UserLogon(); });
             return;
           }
           TJons::ShowTip(cMsgResetFailed);
         });
}
