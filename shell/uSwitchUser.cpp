/*
 * Asks for a logon name and password and drives FSUC, which does the actual switch and reports
 * back through three callbacks set in the constructor. A press on the switch button checks both
 * inputs, closes the work tabs, raises the wait overlay and starts the controller. Progress texts
 * then update the overlay, OnRebuild renews the main window, and OnDone removes the overlay and
 * closes the dialog on success. CloseWorkTabs and ShowSwitchUser are the entry points that work
 * without a dialog at hand.
 */
#include "uSwitchUser.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <stdexcept>

#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "shell/uLogonReg.h"
#include "shell/uMainForm.h"
#include "shell/uMainFormF.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 292;
constexpr int kBoxLeft = 110;
constexpr int kBoxWidth = 240;

}  // namespace

TFSwitchUser::TFSwitchUser(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FSwitchUser"));
  setWindowTitle(QStringLiteral("切换账号"));
  setFixedSize(kWidth, kHeight);

  spnl_Top = new QFrame(this);
  spnl_Top->setObjectName(QStringLiteral("spnl_Top"));
  spnl_Top->setGeometry(0, 0, kWidth, 96);
  spnl_Top->setStyleSheet(QStringLiteral("#spnl_Top { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                                         " stop:0 #2f80ed, stop:1 #1b58ad); }"));
  img_Logo = new QLabel(QStringLiteral("珑禾●恒算宝V9"), spnl_Top);
  img_Logo->setObjectName(QStringLiteral("img_Logo"));
  img_Logo->setGeometry(0, 0, kWidth, 96);
  img_Logo->setAlignment(Qt::AlignCenter);
  img_Logo->setStyleSheet(
      QStringLiteral("color: white; background: transparent; font-size: 24px; font-weight: bold;"));

  pb_User = new hsp::CapPopupBox(this);
  pb_User->setObjectName(QStringLiteral("pb_User"));
  pb_User->SetCaption(QStringLiteral("账号"));
  pb_User->setGeometry(kBoxLeft, 122, kBoxWidth, 30);
  if (TFPopupList* list = FPopupList()) pb_User->SetPopupWindow(list);
  // The list is filled each time it opens, so it shows whatever ReadInitData has brought in by
  // then.
  connect(pb_User, &hsp::CapPopupBox::popupOpening, this, [this] { UserPopup(); });

  edt_Pass = new hsp::CapEdit(this);
  edt_Pass->setObjectName(QStringLiteral("edt_Pass"));
  edt_Pass->SetCaption(QStringLiteral("密码"));
  edt_Pass->setGeometry(kBoxLeft, 166, kBoxWidth, 30);
  MakePasswordBox(edt_Pass);

  btn_Logon = AddButton("btn_Logon", QStringLiteral("切换用户"), QRect(kBoxLeft, 220, 150, 34));
  BlueGetColoring(btn_Logon);
  btn_Logon->setDefault(true);
  sButton1 = AddButton("sButton1", QStringLiteral("取消"), QRect(kBoxLeft + 160, 220, 80, 34));
  setTabOrder(pb_User, edt_Pass);
  setTabOrder(edt_Pass, btn_Logon);
  // Enter in the password presses 切换用户 (the default button)
  pb_User->installEventFilter(this);

  if (UserMain) pb_User->setText(QString::fromStdString(UserMain->U_LoginName()));
  FSUC.OnMess = [this](const std::string& text) { ShowMess(text); };
  // The overlay goes in both cases; after a failure the dialog stays open with its inputs for
  // another try.
  FSUC.OnDone = [this](bool ok) {
    EndWaitSave();
    if (ok) done(6);
  };
  // Runs before OnDone, so the main window is rebuilt while this dialog is still open.
  FSUC.OnRebuild = [] {
    if (fMainForm) fMainForm->SwitchUserMainForm();
  };
  // Queued rather than called here, so the constructor doesn't wait for the read; until it has run
  // the user list is an empty array.
  Tasks().Queue([this] { FSUC.ReadInitData(); });

  connect(btn_Logon, &QPushButton::clicked, this, [this] { btn_LogonClick(); });
  connect(sButton1, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFSwitchUser::~TFSwitchUser() = default;

bool TFSwitchUser::eventFilter(QObject* watched, QEvent* event) {
  // The key is swallowed even when the name is empty. Passed on, Enter would press the default
  // button and start the switch from the name input.
  if (watched == pb_User && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
    // Enter moves on from a name that holds text, and goes no further
    if (!TCon::IsNull(pb_User)) edt_Pass->setFocus();
    return true;
  }
  return TFFormParent::eventFilter(watched, event);
}

void TFSwitchUser::ShowMess(const std::string& zText) {
  // The first text raises the overlay, later ones only replace its label.
  if (IsWaitOpen())
    lblWaitSave->setText(QString::fromStdString(WaitSaveText(zText)));
  else
    BeginWaitSave(zText);
}

void TFSwitchUser::UserPopup() {
  TFPopupList* list = FPopupList();
  if (!list) return;
  list->SetOwnerControl(pb_User);
  list->SetData(FSUC.GetUserList(), "au_Name");
}

void TFSwitchUser::btn_LogonClick() {
  // A second press while a switch is under way must not close tabs or raise the overlay again.
  if (FSUC.Running()) return;
  try {
    const std::string user = StrTrim(TCon::EditText(pb_User));
    const std::string pass = StrTrim(TCon::EditText(edt_Pass));
    // Both inputs are checked before CloseWorkTabs, so a forgotten password doesn't cost the user
    // the open pages. A failed check leaves through the catch below, which shows its text.
    TCon::ChkErr(user.empty(), pb_User);
    TCon::ChkErr(pass.empty(), edt_Pass);
    if (!CloseWorkTabs()) TCon::Err(cMsgCloseTabsFirst);
    // Raised before the start, since OnDone is what takes it down again.
    BeginWaitSave(cMsgSwitching);
    FSUC.StartSwitch(user, pass);
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
}

bool CloseWorkTabs() {
  // Without a main window there are no tabs to close, which counts as success.
  if (!fMainForm) return true;
  QTabWidget* pc = fMainForm->sPC_Client;
  if (fMainForm->MainFormF()) fMainForm->MainFormF()->ClostTabPage(0, tctAll);
  // The home tab may remain: a count of 1 passes, while 2 means that a page refused to close.
  return pc->count() <= 1;
}

bool ShowSwitchUser() {
  // Declared before the dialog and therefore destroyed after it, so the guard covers the dialog's
  // whole life.
  TShowDlgGuard mask;
  TFSwitchUser dlg(TCon::MainForm());
  return TDlg::ExecModal(&dlg) == 6;
}
