#pragma once
// The menu dispatcher as the program installs it, for the tests of the CRM
// screens (header only): record types open their dialogs by class name
// through the page manager (modal showing goes through TDlg, whose hook the
// test's driver answers), and TDlg::OpenMenu, which the list routes and the
// dialogs call, reaches the dispatcher. The hook is removed at the end.

#include <string>

#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

class TDialogDispatch {
 public:
  TDialogDispatch()
      : Menu({nullptr, [this](const std::string& cls, int64_t id, const std::string& crrn, const ISuperObject& data,
                              bool mask, bool copy) {
                if (!TDialogClasses::Has(cls)) return false;
                const TDlgClass dlg{cls, [cls](QWidget* p) { return TDialogClasses::Create(cls, p); }};
                return Pages.OpenPage(dlg, static_cast<int>(id), crrn, data, mask, copy);
              }}) {
    TDlg::SetOpenMenuHook([this](int id, const ISuperObject& data, const std::string& crrn, TOpenType ot) {
      return Menu.Open(id, crrn, ot, data);
    });
  }
  ~TDialogDispatch() { TDlg::SetOpenMenuHook(nullptr); }
  TDialogDispatch(const TDialogDispatch&) = delete;
  TDialogDispatch& operator=(const TDialogDispatch&) = delete;

  TMainOpenPage Pages{nullptr};
  TMainMenu Menu;
};
