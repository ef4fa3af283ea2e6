/*
 * Shows the logon form and carries its input to the dialog's controller, FLogonC. AfterCreation
 * fills the boxes from the controller; btn_LogonClick checks them, writes them back and asks the
 * dialog to submit. The button stays disabled from the click until SetFocusControl enables it
 * again, which keeps a second submit out while one is running. The other text buttons hand over to
 * the dialog, except the demo button, which only fills in values.
 */
#include "uLogonMain.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uLogonC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

TFrLogonMain::TFrLogonMain(QWidget* AOwner) : TFrLogonParent(AOwner) {
  setObjectName(QStringLiteral("FrLogonMain"));

  pb_User = new hsp::CapPopupBox(this);
  pb_User->setObjectName(QStringLiteral("pb_User"));
  pb_User->SetCaption(QStringLiteral("账号"));
  pb_User->setPlaceholderText(QStringLiteral("默认管理员账号为 admin"));
  pb_User->setGeometry(QRect(kBoxLeft, 18, kBoxWidth, kBoxHeight));
  BindPopup(pb_User, [this] { UserPopup(); });

  edt_Pass = new hsp::CapEdit(this);
  edt_Pass->setObjectName(QStringLiteral("edt_Pass"));
  edt_Pass->SetCaption(QStringLiteral("密码"));
  edt_Pass->setEchoMode(QLineEdit::Password);
  edt_Pass->setGeometry(QRect(kBoxLeft, 60, kBoxWidth, kBoxHeight));

  chk_AutoPass = new QCheckBox(QStringLiteral("记住密码"), this);
  chk_AutoPass->setObjectName(QStringLiteral("chk_AutoPass"));
  chk_AutoPass->setGeometry(QRect(kBoxLeft, 100, 120, 24));

  btnRetPass = TextButton("btnRetPass", QStringLiteral("忘记密码"));
  btnRetPass->setGeometry(QRect(kBoxLeft + kBoxWidth - 72, 100, 72, 24));

  btn_Logon = MainButton("btn_Logon", QStringLiteral("登  录"), 132);

  btn_Switch = TextButton("btn_Switch", QStringLiteral("切换账户"));
  btn_Reg = TextButton("btn_Reg", QStringLiteral("免费注册"));
  btn_Dome = TextButton("btn_Dome", QStringLiteral("演示账号"));
  PlaceTextRow({btn_Switch, btn_Reg, btn_Dome}, 178);

  lbl_Info = new QLabel(this);
  lbl_Info->setObjectName(QStringLiteral("lbl_Info"));
  lbl_Info->setAlignment(Qt::AlignCenter);
  lbl_Info->setGeometry(QRect(0, 214, kFrameWidth, 22));
  lbl_Info->setStyleSheet(QStringLiteral("color: #7a8694;"));

  // eventFilter sees keys only from objects registered here, so Enter handling depends on these
  // two calls.
  pb_User->installEventFilter(this);
  edt_Pass->installEventFilter(this);
  setTabOrder(pb_User, edt_Pass);
  setTabOrder(edt_Pass, btn_Logon);

  connect(btn_Logon, &QPushButton::clicked, this, [this] { btn_LogonClick(); });
  connect(btn_Dome, &QToolButton::clicked, this, [this] { btn_DomeClick(); });
  connect(btn_Switch, &QToolButton::clicked, this, [this] { DialogLater([](Tfrm_Logon* d) { d->SwitchAcc(); }); });
  connect(btnRetPass, &QToolButton::clicked, this, [this] { DialogLater([](Tfrm_Logon* d) { d->UserRetPass(); }); });
  connect(btn_Reg, &QToolButton::clicked, this, [this] { DialogLater([](Tfrm_Logon* d) { d->UserReg(); }); });
}

void TFrLogonMain::AfterCreation() {
  if (!FLogonC) return;
  // The default name is stored in the controller too, not just shown, so both agree before the
  // user types anything.
  if (FLogonC->SelUserName().empty()) FLogonC->SetSelUserName("admin");
  pb_User->setText(QString::fromStdString(FLogonC->SelUserName()));
  edt_Pass->setText(QString::fromStdString(FLogonC->SelUserPassText()));
  chk_AutoPass->setChecked(FLogonC->IsSavePass());
  ShowInfo();
}

void TFrLogonMain::ShowInfo() {
  lbl_Info->setText(QString::fromStdString(FLogonC->SelBookName() + "->" + FLogonC->SelAffltName()));
}

// Counterpart of btn_LogonClick, which leaves the button disabled after handing over; without this
// call a failed logon could not be tried again.
void TFrLogonMain::SetFocusControl() {
  btn_Logon->setEnabled(true);
  edt_Pass->setFocus();
}

void TFrLogonMain::btn_LogonClick() {
  if (!FLogonC) return;
  // Disabled before anything else; only a failed check below enables it again within this method.
  btn_Logon->setEnabled(false);
  try {
    const std::string user = StrTrim(TCon::EditText(pb_User));
    const std::string pass = StrTrim(TCon::EditText(edt_Pass));
    // Both checks come before the first setter, so an empty box leaves the controller's values
    // unchanged.
    TCon::ChkErr(user.empty(), pb_User);
    TCon::ChkErr(pass.empty(), edt_Pass);
    FLogonC->SetSelUserName(user);
    FLogonC->SetSelUserPass(pass);
    FLogonC->SetIsSavePass(chk_AutoPass->isChecked());
  } catch (const std::exception& e) {
    TDlg::SetTipText(e.what());
    btn_Logon->setEnabled(true);
    return;
  }
  DialogLater([](Tfrm_Logon* d) { d->SubmitClick(); });
}

// Fills in the demo account without signing on. Account, book and branch go to the controller at
// once, as this frame has no boxes for them; user and password reach it only when btn_LogonClick
// reads the boxes.
void TFrLogonMain::btn_DomeClick() {
  if (!FLogonC) return;
  FLogonC->SetSelAccNM(cLogonDemoAcc);
  FLogonC->SetSelBookName(cLogonDefBook);
  FLogonC->SetSelAffltName(cLogonDefAff);
  pb_User->setText(QString::fromUtf8(cLogonDemoUser));
  edt_Pass->setText(QString::fromUtf8(cLogonDemoPass));
  // Cleared so that the demo password is not remembered unless the user ticks the box again.
  chk_AutoPass->setChecked(false);
  // Book and branch have just changed, and the label does not follow the controller by itself.
  ShowInfo();
}

void TFrLogonMain::UserPopup() {
  TFPopupList* list = FPopupList();
  if (!list || !FLogonC) return;
  list->SetOwnerControl(pb_User);
  list->SetData(FLogonC->GetUserList(), "au_Name");
}

bool TFrLogonMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
    // Enter moves on from a box that holds text, and goes no further
    if (watched == pb_User) {
      if (!TCon::IsNull(pb_User)) edt_Pass->setFocus();
      // Enter is consumed even when the box is empty and the focus stays.
      return true;
    }
    if (watched == edt_Pass) {
      // Moves the focus only and does not click: signing on takes a further key press. While a
      // logon is running the button is disabled and the focus stays in the box.
      if (!TCon::IsNull(edt_Pass) && btn_Logon->isEnabled()) btn_Logon->setFocus();
      return true;
    }
  }
  return TFrLogonParent::eventFilter(watched, event);
}
