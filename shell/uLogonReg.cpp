/*
 * Runs the sign-up form and the SMS-code and password steps it shares through TFrLogonCodeParent.
 * The base creates the common boxes, and the derived frame places them, sets the Enter chain and
 * supplies CheckCodeRequest, CodeRequest and CodeFun. A code request starts the FCode countdown,
 * which Timer1 drives; submitting later asks the same clock whether the code is still live.
 * Requests work on the dialog's task thread, and their answers are used only while the frame still
 * exists.
 */
#include "uLogonReg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

#include "core/uPhoneNumber.h"
#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "shell/uLogonC.h"
#include "ui/uControlFun.h"
#include "ui/uPopupList.h"

namespace {

constexpr int kRowHeight = 28;
constexpr int kCodeBtnWidth = 124;
constexpr int kMaxPhone = 11;
constexpr int kMaxCode = 10;

}  // namespace

// ---------------------------------------------------------------- the shared part

void MakePasswordBox(QLineEdit* zBox) {
  zBox->setEchoMode(QLineEdit::Password);
  zBox->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhLatinOnly);
}

// Creates the shared controls at top 0 and gives edt_Pass no caption: the derived constructor must
// place them, set that caption and call SetEnterChain.
TFrLogonCodeParent::TFrLogonCodeParent(QWidget* AOwner) : TFrLogonParent(AOwner) {
  edt_Account = NewBox("edt_Account", QStringLiteral("手机号码"), 0, TBox::Digits);
  edt_VCode = NewBox("edt_VCode", QStringLiteral("短信验证码"), 0, TBox::Plain, kBoxWidth - kCodeBtnWidth - 6);
  edt_VCode->setMaxLength(kMaxCode);
  btn_Code = new QPushButton(QString::fromUtf8(cCaptionGetCode), this);
  btn_Code->setObjectName(QStringLiteral("btn_Code"));
  btn_Code->setFocusPolicy(Qt::TabFocus);  // Tab reaches it beside its box, a click leaves the focus in the box
  BlueGetColoring(btn_Code);
  edt_Pass = NewBox("edt_Pass", QString(), 0, TBox::Password);
  edt_PassR = NewBox("edt_PassR", QStringLiteral("密码确认"), 0, TBox::Password);
  btn3 = TextButton("btn3", QStringLiteral("直接登录"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  connect(btn_Code, &QPushButton::clicked, this, [this] { btn_CodeClick(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(btn3, &QToolButton::clicked, this, [this] { DialogLater([](Tfrm_Logon* d) { d->UserLogon(); }); });
}

// Creates a box in the frame's column, with the frame as its parent. A zWidth of 0 or less gives
// the full column width.
hsp::CapEdit* TFrLogonCodeParent::NewBox(const char* zName, const QString& zCaption, int zTop, TBox zKind,
                                         int zWidth) {
  auto* b = new hsp::CapEdit(this);
  b->setObjectName(QString::fromLatin1(zName));
  b->SetCaption(zCaption);
  b->setGeometry(QRect(kBoxLeft, zTop, zWidth > 0 ? zWidth : kBoxWidth, kRowHeight));
  if (zKind == TBox::Digits) {
    b->setMaxLength(kMaxPhone);
    // The pattern keeps out everything but digits yet accepts an empty or partial number, so
    // whether it is a real phone number has to be checked separately.
    b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), b));
    b->setInputMethodHints(Qt::ImhDigitsOnly);
  } else if (zKind == TBox::Password) {
    MakePasswordBox(b);
  }
  // Every box made here is watched, but Enter is handled only for those later named in
  // SetEnterChain.
  b->installEventFilter(this);
  return b;
}

void TFrLogonCodeParent::PlaceCodeRow(int zTop, int zHeight) {
  edt_VCode->move(kBoxLeft, zTop);
  // The button ends at the column's right edge. It starts kCodeBtnWidth before that edge and the
  // code box is 6 narrower than the rest, which leaves a gap of 6 between them.
  btn_Code->setGeometry(kBoxLeft + kBoxWidth - kCodeBtnWidth, zTop, kCodeBtnWidth, zHeight);
}

void TFrLogonCodeParent::SetEnterChain(std::vector<QWidget*> zBoxes, QPushButton* zLast) {
  FChain = std::move(zBoxes);
  FChainEnd = zLast;
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // chain.
  for (size_t i = 0; i + 1 < FChain.size(); ++i) setTabOrder(FChain[i], FChain[i + 1]);
  if (!FChain.empty()) setTabOrder(FChain.back(), zLast);
}

bool TFrLogonCodeParent::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
    for (size_t i = 0; i < FChain.size(); ++i) {
      if (watched != FChain[i]) continue;
      // Enter moves on from a box that holds text, and goes no further
      if (!TCon::IsNull(FChain[i])) {
        // With five boxes, Enter in the first four goes to the next box and in the fifth to
        // FChainEnd. If the target is disabled, as the button is during a submit, the focus stays
        // where it is.
        QWidget* next = i + 1 < FChain.size() ? FChain[i + 1] : FChainEnd;
        if (next && next->isEnabled()) next->setFocus();
      }
      return true;
    }
  }
  return TFrLogonParent::eventFilter(watched, event);
}

void TFrLogonCodeParent::SetFocusControl() {
  if (!FChain.empty()) FChain.front()->setFocus();
}

std::string TFrLogonCodeParent::Text(hsp::CapEdit* zBox) { return StrTrim(TCon::EditText(zBox)); }

// Checks the inputs, starts the countdown and then sends the request. The button is disabled first
// and, once the checks pass, only the end of the countdown enables it again, so a failed request
// does not shorten the wait.
void TFrLogonCodeParent::btn_CodeClick() {
  btn_Code->setEnabled(false);
  try {
    CheckCodeRequest();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
    btn_Code->setEnabled(true);
    return;
  }
  FCode.Start();
  btn_Code->setText(QString::fromStdString(FCode.Caption()));
  Timer1->start();
  Tfrm_Logon* dlg = Dialog();
  if (!dlg) return;
  // The user may leave the frame before the answer arrives; the pointer then turns null and the
  // answer is dropped.
  QPointer<TFrLogonCodeParent> me(this);
  // Fetched here and captured by value, so that the work on the task thread never touches the
  // frame.
  const std::string fun = CodeFun();
  dlg->Tasks().Exe(
      CodeRequest(),
      [me](ISuperObject& answer) {
        // Only a valid answer marks the code as sent; after a refusal the countdown runs on
        // without that mark.
        if (me && TJons::IsValid(answer)) me->FCode.CodeSent();
      },
      [fun](ISuperObject& data) { data = ExeRegRequest("LogonDBSave", fun, data); });
}

void TFrLogonCodeParent::Timer1Timer() {
  // False means the countdown is over. The caption is set below in both cases, so the last tick
  // also replaces the remaining time.
  if (!FCode.Tick()) {
    Timer1->stop();
    btn_Code->setEnabled(true);
  }
  btn_Code->setText(QString::fromStdString(FCode.Caption()));
}

// Leaves by exception when a check fails, so callers need it inside a try block. The passwords are
// compared trimmed, which means that spaces at either end do not count as a difference.
void TFrLogonCodeParent::CheckPasswordsAndCode() {
  if (Text(edt_PassR) != Text(edt_Pass)) {
    TCon::SetEditErr(edt_PassR, cMsgPassDiffer, false);
    TCon::Err(cMsgPassDiffer);
  }
  // Removes the mark an earlier mismatch left on the box, before the code check can raise its own
  // message.
  TCon::ClearEditErr(edt_PassR);
  if (!FCode.CodeLive()) TCon::Err(cMsgCodeExpired);
}

// Opens the wait panel, does the request on the task thread and passes the answer to zDone.
// Without a dialog nothing is sent and zDone is not called.
void TFrLogonCodeParent::Submit(const std::string& zWait, const char* zPath, const char* zFun,
                                const ISuperObject& zData, std::function<void(const ISuperObject&)> zDone) {
  Tfrm_Logon* dlg = Dialog();
  if (!dlg) return;
  dlg->OpenWait(zWait);
  QPointer<TFrLogonCodeParent> me(this);
  QPointer<Tfrm_Logon> guard(dlg);
  // Copied into strings because the work runs later on another thread and must not depend on the
  // caller's pointers.
  const std::string path = zPath, fun = zFun;
  dlg->Tasks().Exe(
      zData,
      [me, guard, zDone = std::move(zDone)](ISuperObject& answer) {
        // Dialog and frame are guarded separately: the wait panel has to close even when the frame
        // is gone. zDone may capture the frame's this, since it runs only while the frame exists.
        if (guard) guard->CloseWait();
        if (me) zDone(answer);
      },
      [path, fun](ISuperObject& data) { data = ExeRegRequest(path, fun, data); });
}

// ---------------------------------------------------------------- the sign-up

TFrLogonReg::TFrLogonReg(QWidget* AOwner) : TFrLogonCodeParent(AOwner) {
  setObjectName(QStringLiteral("FrLogonReg"));
  // Rows are 34 apart, the box height of 28 plus a gap of 6: 6, 40, 74, 108, 142, and the button
  // at 176.
  edt_CoName = NewBox("edt_CoName", QStringLiteral("公司名称"), 6, TBox::Plain);
  edt_Account->move(kBoxLeft, 40);
  PlaceCodeRow(74, kRowHeight);
  edt_Pass->SetCaption(QStringLiteral("登录密码"));
  edt_Pass->move(kBoxLeft, 108);
  edt_PassR->move(kBoxLeft, 142);
  btn_Reg = MainButton("btn_Reg", QStringLiteral("账户注册"), 176);
  lbl_Foot = new QLabel(QStringLiteral("已有账户？"), this);
  lbl_Foot->setObjectName(QStringLiteral("lbl_Foot"));
  lbl_Foot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl_Foot->setGeometry(QRect(kBoxLeft, 216, kBoxWidth / 2, 26));
  lbl_Foot->setStyleSheet(QStringLiteral("color: #7a8694;"));
  // Takes the right half of the column, beside the label, which is right-aligned in the left half
  // so that the two read as one line.
  btn3->setGeometry(QRect(kBoxLeft + kBoxWidth / 2, 216, kBoxWidth / 2, 26));
  SetEnterChain({edt_CoName, edt_Account, edt_VCode, edt_Pass, edt_PassR}, btn_Reg);
  connect(btn_Reg, &QPushButton::clicked, this, [this] { btn_RegClick(); });
}

// Asks only for what the code request sends; the password boxes may still be empty at this point.
void TFrLogonReg::CheckCodeRequest() {
  TCon::ChkErr(Text(edt_CoName).empty(), edt_CoName);
  const std::string phone = Text(edt_Account);
  TCon::ChkErr(phone.empty() || !IsPhone(phone), edt_Account);
}

ISuperObject TFrLogonReg::CodeRequest() const { return VerCodeRegData(Text(edt_CoName), Text(edt_Account)); }

void TFrLogonReg::btn_RegClick() {
  btn_Reg->setEnabled(false);
  try {
    // Stops at the first empty box from the top, so the user is told of one problem at a time.
    for (hsp::CapEdit* box : {edt_CoName, edt_Account, edt_VCode, edt_Pass, edt_PassR})
      TCon::ChkErr(Text(box).empty(), box);
    CheckPasswordsAndCode();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
    btn_Reg->setEnabled(true);
    return;
  }
  // From here the button stays disabled until the answer comes, which prevents a second sign-up
  // with the same input.
  Submit(cMsgRegSubmitting, "RegDBSave", "RegUser",
         RegUserData(Text(edt_CoName), Text(edt_Account), Text(edt_Pass), TCon::EditText(edt_VCode)),
         [this](const ISuperObject& answer) {
           // Enabled before the answer is judged, so that after a refusal the user can correct the
           // input and submit again.
           btn_Reg->setEnabled(true);
           if (!TJons::IsValid(answer) || !FLogonC) return;
           // Must come before the switch to the logon frame, which fills its boxes from the
           // controller and would otherwise show the previous account.
           FLogonC->RegToLogonList(answer);
           DialogLater([](Tfrm_Logon* d) { d->UserLogon(); });
         });
}
