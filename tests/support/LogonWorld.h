#pragma once
// What a test of the logon dialog's screens sets up first (header only; for
// test programs that link the shell's screens): the application, the
// dialogs' hooks, the shared drop-down list, the local logon routes, and the
// local router over the current database; and what it takes down: the
// dialog, the logon context, the dialog's hooks and the local router.

#include <string>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "shell/uLogon.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uRegDBSave.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

inline void PrepareLogonDialog() {
  EnsureGuiApp();
  TDlg::InstallHooks();
  CreatePopupList();
  RegisterLogonDBRead();
  RegisterLogonDBSave();
  RegisterRegDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
}

inline void EndLogonDialog() {
  delete LogonForm();
  QCoreApplication::processEvents();
  delete UserMain;
  UserMain = nullptr;
  SetLoadMainHook(nullptr, nullptr);
  SetLogonTerminateHook(nullptr);
  SetShowUpdateHook(nullptr);
  DataPostEx.SetLocalRunner(nullptr);
}
