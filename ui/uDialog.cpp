#include "uDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "core/uTypeUnits.h"
#include "platform/DialogOwner.h"
#include "platform/HtmlTreeView.h"
#include "ui/uControlFun.h"
#include "ui/uHTreeView.h"
#include "ui/uHintDlg.h"
#include "ui/uInputNumSel.h"
#include "ui/uInputTextDlg.h"
#include "ui/uListView.h"
#include "ui/uMessDlg.h"

namespace {

std::mutex gHookLock;
TModalHook gModalHook;
TDlg::TOpenMenuFn gOpenMenu;

bool HasGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// A window disabled behind a dialog gives up its focus (a disabled widget
// holds none, and Qt does not hand it back). The input that had it is kept
// here and takes it again when the window is enabled, so that the keys go on
// where the user was typing (a page's grid or input, not the first button
// of the window).
struct THeldFocus {
  QPointer<QWidget> Form;
  QPointer<QWidget> Focus;
};

std::vector<THeldFocus>& HeldFocus() {
  static std::vector<THeldFocus> held;
  return held;
}

void DisableHoldingFocus(QWidget* zForm) {
  HeldFocus().push_back({zForm, zForm->focusWidget()});
  zForm->setEnabled(false);
}

void EnableGivingFocusBack(QWidget* zForm) {
  zForm->setEnabled(true);
  std::vector<THeldFocus>& held = HeldFocus();
  QPointer<QWidget> focus;
  for (auto it = held.rbegin(); it != held.rend(); ++it)
    if (it->Form == zForm) {
      focus = it->Focus;
      held.erase(std::next(it).base());
      break;
    }
  held.erase(std::remove_if(held.begin(), held.end(), [](const THeldFocus& h) { return !h.Form; }), held.end());
  if (focus && focus->window() == zForm->window() && focus->isEnabled() && focus->isVisibleTo(zForm->window()))
    focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// ---------------------------------------------------------------- hooks

TModalHook TDlg::SetModalHook(TModalHook hook) {
  std::lock_guard<std::mutex> g(gHookLock);
  TModalHook prev = std::move(gModalHook);
  gModalHook = std::move(hook);
  return prev;
}

namespace {

// A child window shares its parent's enabled state in Qt, so a dialog whose
// parent (or any window above it) a background mask has disabled would sit
// there disabled itself: it takes no click or key, and the modal loop never
// ends. For the time the dialog is shown every disabled window above it is
// enabled again; the dialog's modality keeps input from them meanwhile.
// Afterwards they are disabled as they were.
class TLiftAncestors {
 public:
  explicit TLiftAncestors(QDialog* dlg) {
    // only those disabled themselves: the ones below them follow
    for (QWidget* w = dlg->parentWidget(); w; w = w->parentWidget())
      if (w->testAttribute(Qt::WA_ForceDisabled)) FLifted.emplace_back(w);
    for (const QPointer<QWidget>& w : FLifted) w->setEnabled(true);
  }
  ~TLiftAncestors() {
    for (const QPointer<QWidget>& w : FLifted)
      if (w) w->setEnabled(false);
  }
  TLiftAncestors(const TLiftAncestors&) = delete;
  TLiftAncestors& operator=(const TLiftAncestors&) = delete;

 private:
  std::vector<QPointer<QWidget>> FLifted;
};

}  // namespace

int TDlg::ExecModal(QDialog* dlg) {
  if (!dlg) return 0;
  TModalHook hook;
  {
    std::lock_guard<std::mutex> g(gHookLock);
    hook = gModalHook;
  }
  hsp::TieToOwner(dlg);
  const TLiftAncestors lift(dlg);
  if (hook) return hook(dlg);
  return dlg->exec();
}

void TDlg::SetOpenMenuHook(TOpenMenuFn fn) {
  std::lock_guard<std::mutex> g(gHookLock);
  gOpenMenu = std::move(fn);
}

bool TDlg::OpenMenu(int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType zOpenType) {
  TOpenMenuFn fn;
  {
    std::lock_guard<std::mutex> g(gHookLock);
    fn = gOpenMenu;
  }
  return fn ? fn(zMenuID, zData, zCrrnID, zOpenType) : false;
}

void TDlg::InstallHooks() {
  TJons::SetTipHook([](const std::string& text) { TDlg::SetTipText(text); });
  SetErrTipHook([](const std::string& text) { TDlg::ShowErrTip(text, ""); });
  TSQLiteDB::SetWaitHook([] {
    if (IsMainThread() && QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  // the category editor's tips, questions and name input
  THTreeView::SetTipHook([](const std::string& text) { TDlg::SetTipText(text); });
  THTreeView::SetAskHook([](const std::string& text) { return TDlg::ShowMsgYN(text); });
  // the tree's check says whether a name may be taken; the dialog's refuses
  // a name its check answers true for (one that already exists)
  THTreeView::SetInputStrHook([](const std::string& cpt, const std::string& prompt, std::string& value, bool isEmpty,
                                 int length, const TBollStrNotify& mayTake) {
    TBollStrNotify taken;
    if (mayTake) taken = [mayTake](const std::string& s) { return !mayTake(s); };
    return TDlg::ShowInputStr(cpt, prompt, value, isEmpty, length, taken);
  });
  // the list view asks before it deletes the chosen rows
  TUListView::SetAskHook([](const std::string& text) { return TDlg::ShowMsgYN(text); });
}

void TDlg::RemoveHooks() {
  TJons::SetTipHook(nullptr);
  SetErrTipHook(nullptr);
  TSQLiteDB::SetWaitHook(nullptr);
  THTreeView::SetTipHook(nullptr);
  THTreeView::SetAskHook(nullptr);
  THTreeView::SetInputStrHook(nullptr);
  TUListView::SetAskHook(nullptr);
}

// ---------------------------------------------------------------- notices

void TDlg::SetTipText(const std::string& messTxt) {
  if (messTxt.empty() || messTxt == "[]") return;
  if (!HasGui()) return;
  if (!IsMainThread()) {
    RunInMainThread([messTxt] { ShowHintDlg(messTxt); }, false);
    return;
  }
  ShowHintDlg(messTxt);
}

void TDlg::ShowMsgW(const std::string& pMessTxt) { ShowMessDlg("提示", pMessTxt, mtWarning, mbOK); }

bool TDlg::ShowMsgYN(const std::string& pMessTxt) { return ShowMessDlg("提示", pMessTxt, mtConfirmation, mbOKCancel); }

void TDlg::ShowErrTip(const std::string& messTxt, const std::string& messNode) {
  if (!SQLiteDB) return;
  try {
    SQLiteDB->ErrLog(messTxt, messNode);
  } catch (...) {
    // the error log never reports failures of its own
  }
}

// ---------------------------------------------------------------- modal showing

int TDlg::ShowDlgM(QDialog* DlgObj, bool) {
  TShowDlgGuard background;
  try {
    return ExecModal(DlgObj);
  } catch (const std::exception& e) {
    ShowErrTip(e.what(), DlgObj ? DlgObj->objectName().toStdString() : "");
  } catch (...) {
    ShowErrTip("ShowDlgM", DlgObj ? DlgObj->objectName().toStdString() : "");
  }
  return 7;
}

bool TDlg::BeginDlgShow() {
  QWidget* main = TCon::MainForm();
  if (!main) return false;
  const bool was = main->isEnabled();
  if (was) DisableHoldingFocus(main);
  return was;
}

void TDlg::EndDlgShow(bool zIsRest) {
  QWidget* main = TCon::MainForm();
  if (main && zIsRest) EnableGivingFocusBack(main);
}

QWidget* TDlg::BeginShowDlg() {
  QWidget* form = QApplication::activeWindow();
  if (form) DisableHoldingFocus(form);
  return form;
}

void TDlg::EndShowDlg(QWidget* zBGForm) {
  if (zBGForm) EnableGivingFocusBack(zBGForm);
}

// ---------------------------------------------------------------- input

bool TDlg::ShowInputStr(const std::string& pCaption, const std::string& pPromptLable, std::string& pValue,
                        bool pIsEmpty, int pTextLength, TBollStrNotify onCheck) {
  auto dlg = std::make_unique<TFInputTextDlg>(TCon::DialogOwner());
  dlg->SetDataFormat(pCaption, pPromptLable, pValue, dtString, pIsEmpty, pTextLength);
  dlg->onCheck = std::move(onCheck);
  if (ExecModal(dlg.get()) != 6) return false;
  pValue = dlg->GetText();
  return true;
}

bool TDlg::ShowInputNumSel(ISuperObject& pSelData, const std::vector<TNumSelItem>& pSelItem, bool pIdOrValue) {
  TDlgShowGuard mainOff;
  auto dlg = std::make_unique<TFInputNumSel>(TCon::DialogOwner());
  dlg->SetComBox(pSelItem);
  dlg->SetOldValue(pSelData, pIdOrValue);
  if (ExecModal(dlg.get()) != 6) return false;
  pSelData = dlg->GetRtnData();
  return true;
}

// ---------------------------------------------------------------- other screens

bool TDlg::ShowCmmdtEdit(const std::string& pCommdtID) { return OpenMenu(904, ISuperObject(), pCommdtID, otNode); }

bool TDlg::ShowCmmdtPro() {
  OpenMenu(9022, ISuperObject(), "", otNode);
  return true;
}

bool TDlg::ShowCmmdtType() {
  OpenMenu(9012, ISuperObject(), "", otNode);
  return true;
}

bool TDlg::ShowCmmdtUnit() {
  OpenMenu(9025, ISuperObject(), "", otNode);
  return true;
}
