#pragma once
// TDlg: the one place through which the program talks to the user outside
// its screens: the self-closing tip, the message box, the yes/no question,
// modal showing with the background disabled, the text and amount input
// dialogs, and the silent error log.
//
// Every modal dialog is shown through ExecModal, which hands it to the modal
// hook when one is installed (SetModalHook) instead of running its own loop:
// tests drive the dialog there (QTest clicks, keys) and answer its result,
// so nothing ever blocks. Each input call owns its own dialog. A window
// above the dialog that a background mask disabled (the main window as the
// dialog's parent) is enabled for the time the dialog is shown, since a Qt
// child window is disabled with its parent; the dialog's modality keeps
// input from it meanwhile.
//
// Start-up: InstallHooks gives the headless layers what they left open: the
// tip of TJons::ShowTip (a tip asked for on any thread is shown on the main
// thread), the error-log writer of ShowErrTipHook, and the wait of the
// database connection (a main thread waiting for it keeps serving queued
// events). The stock library sits above this one: the program block hands
// ShowMsgYN to TInvRW::SetAskHook and the pick of today's documents to
// TInvMenuLast::SetSelectInvFn itself.
//
// Screens of later parts are opened through the menu opener hook
// (SetOpenMenuHook, installed by the shell's menu dispatcher); without it
// they open nothing.
//
// Main thread only, except SetTipText and ShowErrTip (any thread).

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class QDialog;

// Answers a modal dialog in place of its own loop: the dialog is set up and
// ready; the hook may show and drive it and returns the result that exec()
// would have returned (QDialog::result() after a click).
using TModalHook = std::function<int(QDialog* dlg)>;

// An entry of the lists of the amount dialog: its text and attached id.
struct TNumSelItem {
  std::string Text;
  int64_t ID = 0;
};

class TDlg {
 public:
  TDlg() = delete;

  // ---- hooks
  // Installs the modal hook (an empty one restores exec()); returns the one before.
  static TModalHook SetModalHook(TModalHook hook);
  // Shows the dialog modally (through the hook when there is one) and
  // answers its result.
  static int ExecModal(QDialog* dlg);
  // The menu dispatcher of the shell: opens menu id with data, current id and open type.
  using TOpenMenuFn =
      std::function<bool(int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType zOpenType)>;
  static void SetOpenMenuHook(TOpenMenuFn fn);
  static bool OpenMenu(int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType zOpenType);
  // The hooks of the headless layers (see above); RemoveHooks takes them back.
  static void InstallHooks();
  static void RemoveHooks();

  // ---- notices
  // The tip window with the text (not for an empty text or "[]"); from any
  // thread, shown on the main thread.
  static void SetTipText(const std::string& messTxt);
  // Message box titled "提示" with the warning picture and "确定".
  static void ShowMsgW(const std::string& pMessTxt);
  // Question titled "提示" with "确定" and "取消": true only for "确定" (false
  // for "取消" and for the close box).
  static bool ShowMsgYN(const std::string& pMessTxt);
  // Writes the message and where it arose to the local error table; shows nothing.
  static void ShowErrTip(const std::string& messTxt, const std::string& messNode = "");

  // ---- modal showing
  // Modal with the active form disabled meanwhile (restored in every case);
  // an error raised while shown goes to the error log and gives 7.
  static int ShowDlgM(QDialog* DlgObj, bool pIsMask = false);
  // Disables the main window; answers whether it was enabled. The input
  // that had its focus takes it again when EndDlgShow enables it (a disabled
  // window keeps no focus), when it is still there and shown.
  static bool BeginDlgShow();
  static void EndDlgShow(bool zIsRest);
  // Disables the active form and answers it (null when none); its focus
  // comes back with EndShowDlg as with EndDlgShow.
  static QWidget* BeginShowDlg();
  static void EndShowDlg(QWidget* zBGForm);

  // ---- input
  // The text input dialog; true with the entered text (trimmed) in pValue
  // when confirmed. pTextLength > 0 limits the characters; onCheck refuses a
  // text by answering true ("输入的内容已经存在，不能重名！").
  static bool ShowInputStr(const std::string& pCaption, const std::string& pPromptLable, std::string& pValue,
                           bool pIsEmpty, int pTextLength, TBollStrNotify onCheck = nullptr);
  // The amount dialog over the choices (its last entry is left out; the
  // first stands for no item) with the main window disabled meanwhile; true
  // with the rows {"item", "value"} in pSelData when confirmed. pIdOrValue:
  // items are ids (in decimal), else texts.
  static bool ShowInputNumSel(ISuperObject& pSelData, const std::vector<TNumSelItem>& pSelItem, bool pIdOrValue);

  // ---- screens of other parts (through the menu opener)
  static bool ShowCmmdtEdit(const std::string& pCommdtID);  // menu 904
  static bool ShowCmmdtPro();                               // 9022
  static bool ShowCmmdtType();                              // 9012
  static bool ShowCmmdtUnit();                              // 9025
  static bool ShowFnAcc() { return true; }
  static void ShowWiat(QWidget* pParent) {}
  static void HideWait() {}
};

// The main window disabled for a scope (BeginDlgShow / EndDlgShow), given
// back in every case.
class TDlgShowGuard {
 public:
  TDlgShowGuard() : FWasEnabled(TDlg::BeginDlgShow()) {}
  ~TDlgShowGuard() { TDlg::EndDlgShow(FWasEnabled); }
  TDlgShowGuard(const TDlgShowGuard&) = delete;
  TDlgShowGuard& operator=(const TDlgShowGuard&) = delete;

 private:
  bool FWasEnabled;
};

// The active form disabled for a scope (BeginShowDlg / EndShowDlg).
class TShowDlgGuard {
 public:
  TShowDlgGuard() : FForm(TDlg::BeginShowDlg()) {}
  ~TShowDlgGuard() { TDlg::EndShowDlg(FForm.data()); }
  TShowDlgGuard(const TShowDlgGuard&) = delete;
  TShowDlgGuard& operator=(const TShowDlgGuard&) = delete;

 private:
  QPointer<QWidget> FForm;
};
