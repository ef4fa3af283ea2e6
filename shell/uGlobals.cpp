#include "uGlobals.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/uMTimerTask.h"
#include "core/uResoucesMain.h"
#include "core/uServerSync.h"
#include "funds/uFnAccount.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "shell/uLogon.h"
#include "shell/uLogonReg.h"
#include "shell/uLogonRetPass.h"
#include "shell/uMainForm.h"
#include "shell/uMainMenu.h"
#include "shell/uMenuForm.h"
#include "shell/uReUserPass.h"
#include "shell/uRecordNo.h"
#include "shell/uRoleEdit.h"
#include "shell/uUserEdit.h"
#include "shell/uSwitchUser.h"
#include "shell/uScoreEdit.h"
#include "shell/uShare.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uScreenClasses.h"

const std::vector<std::string> cLoadMainForms = {"TFPopupCheckList", "TFSelectDateTo", "TFPurChelInput",
                                                 "TFPurChelSel",     "TFPurSNInput",   "TFPurSNSel",
                                                 "TFMenuForm"};

namespace {

constexpr const char* cMsgBadDate = "请输入正确格式的日期（例如：2000-01-01）";

// The seams the loader and the end of the program use.
TMainSeams gSeams;

// What CreateGlobals made, freed by FreeCreated.
struct TCreated {
  bool Made = false;
  bool PageManager = false;
  std::unique_ptr<TServerSync> Sync;
  std::unique_ptr<TResoucesMain> Resouces;
  std::unique_ptr<TDepots> DepotCache;
  std::unique_ptr<TRecNo> Catalog;
  std::unique_ptr<TFnAccount> Accounts;
  std::unique_ptr<TMainMenu> Menu;
  std::unique_ptr<TUserMain> ContextDB;
} gCreated;

// Sets the program-wide variable to nil (when it still points at the
// object), then frees the object.
template <class T>
void FreeOwned(T*& zGlobal, std::unique_ptr<T>& zOwned) {
  if (zGlobal == zOwned.get()) zGlobal = nullptr;
  zOwned.reset();
}

template <class T>
T* MakeOwned(T*& zGlobal, std::unique_ptr<T>& zOwned) {
  zOwned = std::make_unique<T>();
  zGlobal = zOwned.get();
  return zGlobal;
}

// The menu dispatcher, then the page manager it opens pages through.
void FreeScreenObjects() {
  if (gCreated.Menu) TDlg::SetOpenMenuHook(nullptr);
  FreeOwned(MainMenu, gCreated.Menu);
  if (std::exchange(gCreated.PageManager, false) && gSeams.FreePageManager) gSeams.FreePageManager();
}

// Frees what CreateGlobals made, its own order reversed where one object
// stands on another: the synchroniser first, the logon context of the data
// layer last.
void FreeCreated() {
  if (gCreated.Sync) gCreated.Sync->SetView({});
  FreeOwned(ServerSync, gCreated.Sync);
  FreeScreenObjects();
  FreeOwned(ResoucesMain, gCreated.Resouces);
  FreeOwned(Depots, gCreated.DepotCache);
  FreeOwned(RecCatalog, gCreated.Catalog);
  FreeOwned(FnAccount, gCreated.Accounts);
  FreeOwned(UserMainDB, gCreated.ContextDB);
  hsp::CapDateEdit::SetInvalidDateNotice(nullptr);
  gCreated.Made = false;
}

}  // namespace

// ---------------------------------------------------------------- the main window

void AttachMainWindow(TMainSeams zSeams) {
  gSeams = std::move(zSeams);
  TUserMain::SetShowScoreHook([](int32_t score, bool flash) {
    if (gSeams.ShowScore) gSeams.ShowScore(score, flash);
  });
}

void DetachMainWindow() {
  TUserMain::SetShowScoreHook(nullptr);
  if (ServerSync) ServerSync->SetView({});
}

// ---------------------------------------------------------------- loading

bool GlobalsCreated() { return gCreated.Made; }

void CreateGlobals() {
  if (!UserMain) throw std::logic_error("CreateGlobals needs the logon context UserMain");
  if (gCreated.Made) FreeCreated();
  gCreated.Made = true;
  hsp::CapDateEdit::SetInvalidDateNotice([](hsp::CapDateEdit*) { TDlg::SetTipText(cMsgBadDate); });
  MakeOwned(ServerSync, gCreated.Sync);
  if (gSeams.CreatePageManager) {
    gCreated.PageManager = true;
    gSeams.CreatePageManager();
  }
  MakeOwned(ResoucesMain, gCreated.Resouces);
  MakeOwned(Depots, gCreated.DepotCache);
  MakeOwned(RecCatalog, gCreated.Catalog)->ReadDB();
  MakeOwned(FnAccount, gCreated.Accounts);
  MakeOwned(MainMenu, gCreated.Menu)->SetOpeners(gSeams.MenuOpeners);
  TDlg::SetOpenMenuHook([](int zMenuID, const ISuperObject& zData, const std::string& zCrrnID, TOpenType zOpenType) {
    return MainMenu && MainMenu->Open(zMenuID, zCrrnID, zOpenType, zData);
  });
  gCreated.ContextDB = std::make_unique<TUserMain>();
  gCreated.ContextDB->InitData(UserMain->ServerData());
  UserMainDB = gCreated.ContextDB.get();
}

void CreateLoadMainForms() { TSharedForms::Create(cLoadMainForms); }

void LoadMain() {
  ShowLogonMess("加载基础模块..");
  CreateGlobals();
  ShowLogonMess("加载公用模块..");
  CreateLoadMainForms();
  ShowLogonMess("初始化框架..");
  if (gSeams.InitMainForm) gSeams.InitMainForm();
  if (QWidget* w = gSeams.MainWindow) w->show();
}

void UnloadMain() { FreeCreated(); }

// ---------------------------------------------------------------- the end

bool ServeUntil(const std::function<bool()>& zDone, std::chrono::milliseconds zFor) {
  const auto until = std::chrono::steady_clock::now() + zFor;
  while (!zDone() && std::chrono::steady_clock::now() < until) {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  return zDone();
}

void FreeGlobals() {
  DetachMainWindow();
  if (gCreated.Sync) gCreated.Sync->Stop();
  FreeOwned(ServerSync, gCreated.Sync);
  ServeUntil([] { return TMTimerTask::RunningCount() == 0; }, kTaskWait);
  FreeScreenObjects();
  // the screens, while the database, the catalogue and the logon contexts
  // their grids and pages write through still exist
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete LogonForm();
  if (gSeams.FreeMainWindow) gSeams.FreeMainWindow();
  TSharedForms::FreeAll();
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FreeCreated();
  delete UserMain;
  UserMain = nullptr;
  gSeams = {};
}

void RegisterShellScreens() {
  // the permission-group editor (record type 952)
  RegisterDialogClass<TFRoleEdit>();
  // the drop-down form of the top menu bar, handed to the main window
  TSharedForms::Register("TFMenuForm", {[] {
                                          auto* form = new TFMenuForm(fMainForm);
                                          if (fMainForm) fMainForm->SetMenuForm(form);
                                          return static_cast<QWidget*>(form);
                                        },
                                        nullptr});
  // the user dialog (record type 951)
  RegisterDialogClass<TFUserEdit>();
  // the sign-up and password-reset frames of the logon dialog
  Tfrm_Logon::RegisterFrame(FrameClassOf<TFrLogonReg>());
  Tfrm_Logon::RegisterFrame(FrameClassOf<TFrLogonRetPass>());
  // switch user and change password of the system menu
  TfMainForm::UpdateScreens([](TMainFormScreens& s) {
    s.SwitchUser = [] { ShowSwitchUser(); };
    s.ReUserPass = [] { ShowReUserPass(); };
    s.ScoreEdit = [] { ShowScoreEdit(); };
    s.Share = [] { ShowShare(); };
  });
}
