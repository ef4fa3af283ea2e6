#pragma once
// TFSwitchUser: the switch-user dialog of the system menu ("切换账号"): the
// logon name (with the users remembered for the company on this machine
// under its drop-down) and the password; "切换用户" switches through the
// controller TSwitchUserC (uSwitchUserC), its progress shown on the wait
// overlay; the dialog ends with 6 once the switch is done, and stays open
// after a refusal.
//
// Before anything is sent, every tab of the main window except "首页" is
// closed: pages read under the previous user's rights and data scope must
// not stay open. A page that refuses to close (unsaved edits the user
// keeps) stops the switch with cMsgCloseTabsFirst. Once switched, the main
// window rebuilds its workspace for the new user (SwitchUserMainForm).

#include "shell/uSwitchUserC.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
namespace hsp {
class CapEdit;
class CapPopupBox;
}  // namespace hsp

class TFSwitchUser : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFSwitchUser(QWidget* parent = nullptr);
  ~TFSwitchUser() override;

  QFrame* spnl_Top;
  QLabel* img_Logo;
  hsp::CapPopupBox* pb_User;
  hsp::CapEdit* edt_Pass;
  QPushButton* btn_Logon;
  QPushButton* sButton1;

  TSwitchUserC& Controller() { return FSUC; }
  void btn_LogonClick();

 protected:
  // Enter in the logon name holding text moves on to the password.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UserPopup();
  void ShowMess(const std::string& zText);

  TSwitchUserC FSUC;
};

// Closes every tab of the main window but "首页"; false when a page
// refused and stays open.
bool CloseWorkTabs();

// Shows the dialog modally over the disabled active form; true when the
// user was switched.
bool ShowSwitchUser();
