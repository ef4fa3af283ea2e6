#pragma once
// Start-up and shutdown of the client: the program block and the objects
// that live for the whole run.
//
// ClientMain is the program block: the date format, the application with its
// title, the objects of TStartUp, then the first window, the message loop,
// and the shutdown. Until the logon dialog and the main window exist, the
// first window is TFFirstForm (app/uFirstForm.h): a plain window holding the
// page control.
//
// TStartUp brings up, in this order, what exists before the first window:
//   - the skin and the data module (TDm) from the program folder;
//   - the connection SQLiteDB on the program folder's database file, opened
//     at once (a file that cannot be opened ends the client with its message);
//   - the focus colouring (TInputFocus);
//   - the data-access classes by name (RegisterRoutes) and the page-frame
//     classes by name (RegisterPageFrames);
//   - the shared pop-up windows (InitSharedPopups) and the tip window;
//   - the hooks the lower layers leave open (InstallProgramHooks).
// Its destructor takes them down in reverse order, after the work of running
// background tasks has ended, and frees the connection last. The screens
// tool (hs-screens) starts the same way.
//
// Main thread only; a QApplication must exist for TStartUp.

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class TFFirstForm;
class TInputFocus;
class TSQLiteDB;

// The application title; the title of the first window.
inline constexpr const char* cAppTitle = "珑禾●恒算宝V9";

// Every data-access class by name: the core, stock (with funds), master-data,
// logon and home-page routes; then the registry's own init.
void RegisterRoutes();
// The page-frame classes by name, in the program's order. The page classes
// register here as their pages are built: TFrPurEdit, TFrInvList, TFrPaySR,
// TFrPayOther, TFrWriteOff, TFruTestFR, TFrTran, TFrInvGroup, TFrInvChecks,
// TFrCrmComm, TFrProject, TFrPlanEdit, TFrInvBatExp, TFrSaleToPur, TFrCRP.
void RegisterPageFrames();
// The shared pop-up windows of the run: the pop-up list (TFPopupList) and the
// stock tip form are created here, and the pick of today's documents
// (TInvMenuLast::SetSelectInvFn with ShowSelectInv) is installed here, as
// their units land. FreeSharedPopups frees what InitSharedPopups made.
void InitSharedPopups();
void FreeSharedPopups();
// The hooks of the lower layers: TDlg's (tips, the error log, the wait for
// the connection), the question of the stock document writer
// (TInvRW::SetAskHook with TDlg::ShowMsgYN) and what the list routes reach
// (TFrInvList::InstallListHooks). RemoveProgramHooks takes them back.
void InstallProgramHooks();
void RemoveProgramHooks();

class TStartUp {
 public:
  // zProgramFolder: the folder of the database file, lm.ini and sys/ (the
  // running program's folder when empty).
  explicit TStartUp(const QString& zProgramFolder = QString());
  ~TStartUp();
  TStartUp(const TStartUp&) = delete;
  TStartUp& operator=(const TStartUp&) = delete;

  // The program folder, ending in "/".
  const QString& ProgramFolder() const { return FFolder; }
  // Empty when the database file is open; otherwise why it could not be
  // opened (SQLiteDB is then null).
  const std::string& DBError() const { return FDBError; }

 private:
  QString FFolder;
  std::string FDBError;
  std::unique_ptr<TSQLiteDB> FDB;
  std::unique_ptr<TInputFocus> FFocus;
};

// How a run of the client is watched (tests and the start-up check).
struct TClientRun {
  // The program folder (the running program's folder when empty).
  QString ProgramFolder;
  // Called from inside the message loop once the first window is shown.
  std::function<void(TFFirstForm*)> OnShown;
};

// The program block. Answers the exit code: the message loop's, or 1 when
// the database file could not be opened (after showing why).
int ClientMain(int& argc, char** argv, const TClientRun& run = {});
