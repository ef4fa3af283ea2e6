#pragma once
// Start-up and shutdown of the client: the program block and the objects
// that live for the whole run.
//
// ClientMain is the program block:
//   1. the date format ("yyyy-MM-dd" from here on);
//   2. the zoom of "lm.ini" ("Main"/"Zoom" 1, 2, 3: 96, 106, 116 pixels per
//      inch) as the scale factor of the whole program, set before the
//      application object exists (a scale factor the user set himself in
//      QT_SCALE_FACTOR is kept), and ZoomLevel;
//   3. the application with its title "珑禾●恒算宝V9", and Qt's Chinese
//      texts for its standard dialogs and buttons (hsp::InstallQtChinese);
//   4. the objects of TStartUp (below);
//   5. the hidden main window (TfMainForm, with the page manager on its page
//      control made by the loader), then the windows of the run by name
//      (cProgramForms; one that is not registered is skipped);
//   6. the hooks of the logon dialog: the start-up loader (LoadMain and its
//      undo, shell/uGlobals.h), the update offer (ShowUpdate) and the end of
//      the program; then the logon dialog (ShowLogon) and the message loop;
//   7. the end (closing the main window, whatever else is still shown):
//      FreeGlobals frees the objects of the signed-on user and the screens
//      (the main window waits about ten seconds at most for a network test
//      still running and cuts its reports off), and TStartUp frees what it
//      made, the database object last.
// SIGTERM (sent by the updater) ends the message loop as a close would,
// without a question, and the program ends cleanly.
//
// TStartUp brings up, in this order, what exists before the first window:
//   - the skin and the data module (TDm) from the program folder;
//   - the connection SQLiteDB on the program folder's database file, opened
//     at once after a file of an earlier build has been upgraded to this
//     one's schema (core/uDBUpgrade; a file that cannot be opened, one of a
//     later build or one whose upgrade fails ends the client with its
//     message, the file as it was);
//   - the keeper of the file's statistics (TDBStats, core/uDBStats): taken
//     on its thread when stale, after large writes and monthly closings;
//   - the focus colouring (TInputFocus);
//   - the data-access classes by name (RegisterRoutes) and the screens by
//     name (RegisterScreens);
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
#include <vector>

class QWidget;
class TDBStats;
class TInputFocus;
class TSQLiteDB;
class Tfrm_Logon;

// The application title; the title of the main window.
inline constexpr const char* cAppTitle = "珑禾●恒算宝V9";

// The windows of the run that the program block makes by name, in order.
extern const std::vector<std::string> cProgramForms;

// Every data-access class by name: the core, stock (with funds), master-data,
// logon and home-page routes; then the registry's own init.
void RegisterRoutes();
// Every screen by name (page frames, dialogs, windows of the run): one
// registration function per screens library. The page frames of the program
// are TFrPurEdit, TFrInvList, TFrPaySR, TFrPayOther, TFrWriteOff, TFruTestFR,
// TFrTran, TFrInvGroup, TFrInvChecks, TFrCrmComm, TFrProject, TFrPlanEdit,
// TFrInvBatExp, TFrSaleToPur and TFrCRP; each registers with its library.
void RegisterScreens();
// The hooks of the lower layers: TDlg's (tips, the error log, the wait for
// the connection); what the list routes reach (their group, the questions,
// the text input, the sign dialog and the menu dispatcher:
// TFrInvList::InstallListHooks); the questions of the stock document writer
// and of the trees and lists; the shared check list of pop-up boxes and the
// pick of today's documents. RemoveProgramHooks takes them back.
void InstallProgramHooks();
void RemoveProgramHooks();

// The zoom level of "Main"/"Zoom" in the settings file (1 when the file, the
// key or a value of 1 to 3 is missing) and the scale factor it gives.
int ReadZoomLevel(const std::string& zIniFile);
double ZoomScaleFactor(int zZoomLevel);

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
  std::unique_ptr<TDBStats> FStats;
  std::unique_ptr<TInputFocus> FFocus;
};

// How a run of the client is watched (tests and the start-up check). Each
// is called from inside the message loop.
struct TClientRun {
  // The program folder (the running program's folder when empty).
  QString ProgramFolder;
  // Once the logon dialog is shown.
  std::function<void(Tfrm_Logon*)> OnLogon;
  // Once the start-up loader has shown the main window.
  std::function<void(QWidget*)> OnMainShown;
};

// The program block. Answers the exit code: the message loop's, or 1 when
// the database file could not be opened (after showing why).
int ClientMain(int& argc, char** argv, const TClientRun& run = {});
