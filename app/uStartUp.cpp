/*
 * Runs the client from reading its zoom to the end of the message loop, and holds the set-up that
 * other programs can share. ClientMain lets TStartUp open the database and register routes,
 * screens and hooks, then hands the main window to the loader as a set of functions and shows the
 * logon. SIGTERM, the close of the main window and the logon's terminate hook each end in
 * QCoreApplication::exit(0), so the same teardown follows. A database error is kept as text, and
 * the caller decides whether to go on.
 */
#include "uStartUp.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uFocusColor.h"
#include "core/uDBStats.h"
#include "core/uDBUpgrade.h"
#include "core/uMTimerTask.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "core/uSystemFun.h"
#include "core/uTypeUnits.h"
#include "ui/uUpdate.h"
#include "ui/uVclUtils.h"
#include "funds/uFundsRoutes.h"
#include "funds/uFundsScreens.h"
#include "crm/uCrmRoutes.h"
#include "crm/uCrmScreens.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uMasterdataScreens.h"
#include "platform/CaptionedControls.h"
#include "platform/HtmlTreeView.h"
#include "platform/QtTranslations.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "reports/uReportsScreens.h"
#include "shell/uGlobals.h"
#include "shell/uLocalIni.h"
#include "shell/uLogon.h"
#include "shell/uMainForm.h"
#include "shell/uShellRoutes.h"
#include "shell/uMainFormRules.h"
#include "shell/uMainOpenPage.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uRegDBSave.h"
#include "shell/uScoreDB.h"
#include "shell/uWelfareDB.h"
#include "ui/uInvMenuLast.h"
#include "stock/uInvRW.h"
#include "stock/uStockRoutes.h"
#include "stock/uStockScreens.h"
#include "ui/uFrameParentClient.h"
#include "ui/uHTreeView.h"
#include "ui/uInvList.h"
#include "ui/uListView.h"
#include "ui/uPopupCheckList.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectInv.h"
#include "ui/uUiScreens.h"

const std::vector<std::string> cProgramForms = {"TFPopupList", "TFHintDlg", "TFInvTipForm"};

namespace {

// Callers append file names directly, so the result ends in a slash: "/opt/app" becomes
// "/opt/app/". A second pass changes nothing, which matters because ClientMain hands its result to
// TStartUp, where this runs again.
QString FolderOf(const QString& zFolder) {
  QString f = zFolder.isEmpty() ? QString::fromStdString(TSQLiteDB::ProgramFolder()) : zFolder;
  return f.endsWith('/') ? f : f + '/';
}

// The zoom of the settings file as the program's scale factor, for one run:
// QT_SCALE_FACTOR is set before the application object exists and put back
// as it was when the run ends. A factor the user set himself is kept.
class TZoom {
 public:
  explicit TZoom(const QString& zFolder) {
    ZoomLevel = ReadZoomLevel((zFolder + "lm.ini").toStdString());
    // FSet stays false here, so the destructor leaves the user's own factor alone; in the other
    // case the variable was absent before, and unsetting it restores that.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    FSet = true;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ZoomScaleFactor(ZoomLevel), 'g', 10));
  }
  ~TZoom() {
    if (FSet) qunsetenv("QT_SCALE_FACTOR");
  }
  TZoom(const TZoom&) = delete;
  TZoom& operator=(const TZoom&) = delete;

 private:
  bool FSet = false;
};

// SIGTERM ends the message loop (the updater ends the client so); the
// signal handler only writes a byte, the loop reads it.
class TTermSignal {
 public:
  TTermSignal() {
    // Without the socket pair no handler is installed, and SIGTERM keeps its previous effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gFds) != 0) return;
    // The reader is in place before the handler is installed below. The notifier needs Qt's event
    // dispatcher, so this object must be made after the QApplication.
    FNotifier = new QSocketNotifier(gFds[1], QSocketNotifier::Read);
    QObject::connect(FNotifier, &QSocketNotifier::activated, [] {
      char c;
      if (::read(gFds[1], &c, 1) > 0) QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = &TTermSignal::Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    FInstalled = ::sigaction(SIGTERM, &sa, &FOld) == 0;
  }
  ~TTermSignal() {
    // The old handler comes back before the sockets close; otherwise a late signal could write to
    // a descriptor number that has been reused.
    if (FInstalled) ::sigaction(SIGTERM, &FOld, nullptr);
    delete FNotifier;
    if (gFds[0] >= 0) {
      ::close(gFds[0]);
      ::close(gFds[1]);
      gFds[0] = gFds[1] = -1;
    }
  }
  TTermSignal(const TTermSignal&) = delete;
  TTermSignal& operator=(const TTermSignal&) = delete;

 private:
  // A signal can interrupt the program at almost any point, where Qt calls are not allowed; write
  // is one of the few functions that are. The odd cast and negation only discard its result.
  static void Handler(int) {
    const char c = 1;
    if (gFds[0] >= 0) (void)!::write(gFds[0], &c, 1);
  }
  // Static because a signal handler has no object to work on; this limits the class to one
  // instance at a time.
  static inline int gFds[2] = {-1, -1};
  QSocketNotifier* FNotifier = nullptr;
  struct sigaction FOld {};
  bool FInstalled = false;
};

// The main window (hidden until loaded, centred on the screen) and the page
// manager on its page control, as the loader and the dispatcher reach them.
TMainSeams MainWindowSeams(const QString& zFolder) {
  auto* main = new TfMainForm(zFolder + "lm.ini");
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    main->FitInto(screen->availableGeometry());
  }
  // The functions below may be called after the window is deleted; the guarded pointer is then
  // null and they do nothing with it.
  QPointer<TfMainForm> w(main);
  TMainSeams s;
  s.MainWindow = main;
  s.InitMainForm = [w] {
    if (w) w->InitMainForm();
  };
  s.ShowScore = [w](int32_t zScoreNum, bool zIsFlash) {
    if (w) w->ShowScore(zScoreNum, zIsFlash);
  };
  s.CreatePageManager = [w] { MainOpenPage = new TMainOpenPage(w ? w->sPC_Client : nullptr); };
  // The global is cleared before the delete runs, so an opener reached from the page manager's
  // destructor finds null and does nothing.
  s.FreePageManager = [] { delete std::exchange(MainOpenPage, nullptr); };
  s.MenuOpeners.OpenPage = [](TMenuPageType pType, int64_t zTypeID, const std::string& zCurrentID,
                              TOpenType zOpenType, const ISuperObject& zData) {
    if (MainOpenPage) MainOpenPage->OpenPage(pType, static_cast<int>(zTypeID), zCurrentID, zOpenType, zData);
  };
  s.MenuOpeners.OpenDlg = [](const std::string& zDlgClass, int64_t zTypeID, const std::string& zCurrentID,
                             const ISuperObject& zData, bool pIsMask, bool zIsCopy) {
    if (!MainOpenPage || !TDialogClasses::Has(zDlgClass)) return false;
    const TDlgClass cls{zDlgClass, [zDlgClass](QWidget* parent) { return TDialogClasses::Create(zDlgClass, parent); }};
    return MainOpenPage->OpenPage(cls, static_cast<int>(zTypeID), zCurrentID, zData, pIsMask, zIsCopy);
  };
  s.FreeMainWindow = [w] { delete w.data(); };
  return s;
}

// Calls fn with the widget once it has been shown, from inside the loop.
void OnceShown(QWidget* w, std::function<void(QWidget*)> fn) {
  struct TWatch : QObject {
    std::function<void(QWidget*)> Fn;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && Fn) {
        // A moved-from function has no guaranteed state, so Fn is also set to null; a second show
        // before the deferred deletion then starts nothing.
        auto fn = std::move(Fn);
        Fn = nullptr;
        auto* w = static_cast<QWidget*>(o);
        // The zero timer lets the show event finish first, and with w as its context the call is
        // dropped if the window is deleted before it fires.
        QTimer::singleShot(0, w, [fn, w] { fn(w); });
        deleteLater();
      }
      return false;
    }
  };
  auto* watch = new TWatch;
  watch->setParent(w);
  watch->Fn = std::move(fn);
  w->installEventFilter(watch);
}

// Closing the main window ends the message loop, whatever other windows
// (a tip) are still shown: the close, with its questions (which may serve
// events meanwhile), is handled first, and the loop ends once the close has
// taken the window away.
void EndWithMainWindow(QWidget* w) {
  struct TWatch : QObject {
    bool FInside = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Close || FInside) return false;
      auto* win = static_cast<QWidget*>(o);
      FInside = true;
      // The filter sends the same event to the window again; FInside lets that round through to
      // the window's own close handling. Returning true afterwards stops the first delivery, so
      // the close is not handled twice.
      QCoreApplication::sendEvent(win, e);
      FInside = false;
      if (e->isAccepted())
        QTimer::singleShot(0, win, [win] {
          // An accepted close hides the window only after the event returns, so visibility is
          // tested from the loop. A window shown again by then keeps the program running.
          if (!win->isVisible()) QCoreApplication::exit(0);
        });
      return true;
    }
  };
  auto* watch = new TWatch;
  watch->setParent(w);
  w->installEventFilter(watch);
}

void InstallLogonHooks() {
  SetLoadMainHook(&LoadMain, &UnloadMain);
  SetShowUpdateHook([](const ISuperObject& zOffer) { return ShowUpdate(zOffer) == 1; });
  SetLogonTerminateHook([] { QCoreApplication::exit(0); });
}

void RemoveLogonHooks() {
  SetLogonTerminateHook(nullptr);
  SetShowUpdateHook(nullptr);
  SetLoadMainHook(nullptr, nullptr);
}

}  // namespace

void RegisterRoutes() {
  RegisterStockRoutes();  // with the funds folder's
  RegisterFundsRoutes();
  RegisterMasterdataRoutes();
  RegisterCrmRoutes();
  RegisterLogonDBRead();
  RegisterLogonDBSave();
  RegisterRegDBSave();
  RegisterShellRoutes();
  RegisterWelfareDB();
  RegisterScoreDB();
  RegisterReportsRoutes();
  // Comes after all the registrations; a new Register call belongs above it.
  InitRegistry();
}

void RegisterScreens() {
  RegisterUiScreens();
  RegisterShellScreens();
  RegisterReportsScreens();
  RegisterMasterdataScreens();
  RegisterFundsScreens();
  RegisterStockScreens();
  RegisterCrmScreens();
}

int ReadZoomLevel(const std::string& zIniFile) {
  return ZoomLevelOf(TLocalIni(zIniFile).Read(LocalKey::Zoom));
}

// 96 pixels per inch is scale 1, so 144 gives 144 / 96.0 = 1.5; the 96.0 keeps the fraction.
double ZoomScaleFactor(int zZoomLevel) { return ZoomPixelsPerInch(zZoomLevel) / 96.0; }

void InstallProgramHooks() {
  TDlg::InstallHooks();
  auto ask = [](const std::string& zText) { return TDlg::ShowMsgYN(zText); };
  TInvRW::SetAskHook(ask);
  TFrInvList::InstallListHooks();
  InstallPreviewHook();
  TUListView::SetAskHook(ask);
  // every pop-up box drops down the one check list (made by the start-up
  // loader), working on its own rows
  TuPopupBox::SetCheckListPopup({[] { return static_cast<QWidget*>(FPopupCheckList()); },
                                 [](hsp::CapPopupBox* owner, ISuperObject* rows) {
                                   // Looked up at each call, because the hooks are installed
                                   // before the shared forms are created; without the list nothing
                                   // is filled.
                                   if (TFPopupCheckList* list = FPopupCheckList()) {
                                     list->SetOwnerControl(owner);
                                     list->SetData(*rows);
                                   }
                                 }});
  // today's documents of the editors' navigation
  TInvMenuLast::SetSelectInvFn(&ShowSelectInvOf<TInvNavBtn>);
}

void RemoveProgramHooks() {
  TInvMenuLast::SetSelectInvFn(nullptr);
  TuPopupBox::SetCheckListPopup({});
  TUListView::SetAskHook(nullptr);
  THTreeView::SetInputStrHook(nullptr);
  THTreeView::SetAskHook(nullptr);
  THTreeView::SetTipHook(nullptr);
  RemovePreviewHook();
  TFrInvList::RemoveListHooks();
  TInvRW::SetAskHook(nullptr);
  TDlg::RemoveHooks();
}

// ---------------------------------------------------------------- TStartUp

TStartUp::TStartUp(const QString& zProgramFolder) : FFolder(FolderOf(zProgramFolder)) {
  TDm::Create(FFolder);
  // Held locally until Open succeeds: if the upgrade or Open raises EDBError, db is destroyed here
  // and FDB stays null. Registration below goes on regardless, so ClientMain can still show the
  // error through TDlg.
  auto db = std::make_unique<TSQLiteDB>((FFolder + QString::fromUtf8(cDBFileName)).toStdString());
  try {
    UpgradeDBFile(db->FileName());  // a file of an earlier build brought to this one's schema
    db->Open();
    FDB = std::move(db);
    SQLiteDB = FDB.get();
    FStats = std::make_unique<TDBStats>(*FDB);
    TDBStats::SetProgram(FStats.get());
    FStats->RequestIfStale();
  } catch (const EDBError& e) {
    FDBError = e.what();
  }
  FFocus = std::make_unique<TInputFocus>();
  RegisterRoutes();
  RegisterScreens();
  InstallProgramHooks();
}

TStartUp::~TStartUp() {
  // Tasks still running get up to kTaskWait to end while the hooks, forms and database they may
  // use still exist. What follows goes in order of dependence, the database last.
  ServeUntil([] { return TMTimerTask::RunningCount() == 0; }, kTaskWait);
  RemoveProgramHooks();
  TSharedForms::Clear();
  TDialogClasses::Clear();
  TPageFrames::Clear();
  FFocus.reset();
  FStats.reset();  // after a run under way
  // The global is cleared only if it still points at this object's database.
  if (SQLiteDB == FDB.get()) SQLiteDB = nullptr;
  FDB.reset();
}

// ---------------------------------------------------------------- program block

int ClientMain(int& argc, char** argv, const TClientRun& run) {
  TSys::SetSysDateFormat();
  const QString folder = FolderOf(run.ProgramFolder);
  // Qt reads the scale factor while the application object is constructed, so zoom must be
  // declared before app; it is therefore also destroyed after it.
  TZoom zoom(folder);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(cAppTitle));
  hsp::InstallQtChinese();
  int code = 1;
  {
    TStartUp startUp(folder);
    if (!startUp.DBError().empty()) {
      TDlg::ShowMsgW(startUp.DBError());
      return 1;
    }
    TMainSeams seams = MainWindowSeams(folder);
    // Both watchers take the window pointer from seams, so they are attached before seams is moved
    // away below.
    EndWithMainWindow(seams.MainWindow);
    if (run.OnMainShown) OnceShown(seams.MainWindow, run.OnMainShown);
    AttachMainWindow(std::move(seams));
    TSharedForms::Create(cProgramForms);
    InstallLogonHooks();
    {
      // SIGTERM is turned into a normal exit only while this block runs; the old handling is back
      // before the globals are freed.
      TTermSignal term;
      ShowLogon();
      if (run.OnLogon)
        QTimer::singleShot(0, LogonForm(), [&run] {
          if (Tfrm_Logon* logon = LogonForm()) run.OnLogon(logon);
        });
      code = QApplication::exec();
    }
    // Freed while startUp is alive, so the database and the program hooks are still there for
    // whatever the windows do as they go.
    FreeGlobals();
    RemoveLogonHooks();
  }
  return code;
}
