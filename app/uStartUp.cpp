#include "uStartUp.h"

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <chrono>

#include "app/uFirstForm.h"
#include "core/uDialog.h"
#include "core/uDm.h"
#include "core/uFocusColor.h"
#include "core/uHintDlg.h"
#include "core/uMTimerTask.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uSystemFun.h"
#include "core/uVclUtils.h"
#include "funds/uFundsRoutes.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "reports/uPreview.h"
#include "reports/uReportsRoutes.h"
#include "reports/uUReportTemp.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uRegDBSave.h"
#include "stock/uInvMenuLast.h"
#include "stock/uInvRW.h"
#include "stock/uStockRoutes.h"
#include "ui/uFrameParentClient.h"
#include "ui/uInvList.h"
#include "ui/uPopupCheckList.h"
#include "ui/uPopupList.h"
#include "ui/uSelectDateTo.h"
#include "ui/uSelectInv.h"

namespace {

// How long the shutdown waits for the work of running background tasks.
constexpr auto kTaskWait = std::chrono::seconds(10);

QString FolderOf(const QString& zFolder) {
  QString f = zFolder.isEmpty() ? QString::fromStdString(TSQLiteDB::ProgramFolder()) : zFolder;
  return f.endsWith('/') ? f : f + '/';
}

// Serves the main thread's events until no background task runs any more, for
// at most kTaskWait: a task's work may still use the connection.
void WaitForTasks() {
  const auto until = std::chrono::steady_clock::now() + kTaskWait;
  while (TMTimerTask::RunningCount() > 0 && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
}

}  // namespace

void RegisterRoutes() {
  RegisterStockRoutes();  // with the funds folder's
  RegisterFundsRoutes();
  RegisterMasterdataRoutes();
  RegisterLogonDBRead();
  RegisterLogonDBSave();
  RegisterRegDBSave();
  RegisterReportsRoutes();
  InitRegistry();
}

void RegisterPageFrames() {
  // The page classes of the documents, lists, funds and CRM pages register
  // here, in the order of the header, as their units land.
  RegisterPageFrame<TFrInvList>();
  RegisterPageFrame<TFrUReportTemp>();
}

void InitSharedPopups() {
  CreatePopupList();
  TFPopupCheckList* checkList = CreatePopupCheckList();
  CreateSelectDateTo();
  // every pop-up box drops down the one check list, working on its own rows
  TuPopupBox::SetCheckListPopup({[checkList] { return static_cast<QWidget*>(checkList); },
                                 [checkList](hsp::CapPopupBox* owner, ISuperObject* rows) {
                                   checkList->SetOwnerControl(owner);
                                   checkList->SetData(*rows);
                                 }});
  // today's documents of the editors' navigation
  TInvMenuLast::SetSelectInvFn(&ShowSelectInvOf<TInvNavBtn>);
}

void FreeSharedPopups() {
  TInvMenuLast::SetSelectInvFn(nullptr);
  TuPopupBox::SetCheckListPopup({});
  FreeSelectDateTo();
  FreePopupCheckList();
  FreePopupList();
}

void InstallProgramHooks() {
  TDlg::InstallHooks();
  TInvRW::SetAskHook([](const std::string& zText) { return TDlg::ShowMsgYN(zText); });
  TFrInvList::InstallListHooks();
  InstallPreviewHook();
}

void RemoveProgramHooks() {
  RemovePreviewHook();
  TFrInvList::RemoveListHooks();
  TInvRW::SetAskHook(nullptr);
  TDlg::RemoveHooks();
}

// ---------------------------------------------------------------- TStartUp

TStartUp::TStartUp(const QString& zProgramFolder) : FFolder(FolderOf(zProgramFolder)) {
  TDm::Create(FFolder);
  auto db = std::make_unique<TSQLiteDB>((FFolder + QString::fromUtf8(cDBFileName)).toStdString());
  try {
    db->Open();
    FDB = std::move(db);
    SQLiteDB = FDB.get();
  } catch (const EDBError& e) {
    FDBError = e.what();
  }
  FFocus = std::make_unique<TInputFocus>();
  RegisterRoutes();
  RegisterPageFrames();
  InitSharedPopups();
  TFHintDlg::Instance();
  InstallProgramHooks();
}

TStartUp::~TStartUp() {
  WaitForTasks();
  RemoveProgramHooks();
  delete TFHintDlg::Existing();
  FreeSharedPopups();
  TPageFrames::Clear();
  FFocus.reset();
  if (SQLiteDB == FDB.get()) SQLiteDB = nullptr;
  FDB.reset();
}

// ---------------------------------------------------------------- program block

int ClientMain(int& argc, char** argv, const TClientRun& run) {
  TSys::SetSysDateFormat();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(cAppTitle));
  int code = 1;
  {
    TStartUp startUp(run.ProgramFolder);
    if (!startUp.DBError().empty()) {
      TDlg::ShowMsgW(startUp.DBError());
      return 1;
    }
    {
      TFFirstForm first;
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        first.resize(first.size().boundedTo(avail.size()));
        first.move(avail.center() - first.rect().center());
      }
      first.show();
      if (run.OnShown) QTimer::singleShot(0, &first, [&first, &run] { run.OnShown(&first); });
      code = QApplication::exec();
    }
  }
  return code;
}
