#pragma once
// The program-wide objects of a signed-on user, the start-up loader that
// turns the hidden main window into the working one, and the end of the
// program.
//
// CreateGlobals makes, in this order: the synchroniser (ServerSync), the
// page manager (MainOpenPage), the address lists (ResoucesMain), the depot
// cache (Depots), the catalogue (RecCatalog, read at once, so that a
// catalogue that cannot be read stops the loading here), the money accounts
// (FnAccount) and the menu dispatcher (MainMenu, which from then on opens
// what the screens ask TDlg::OpenMenu for); then UserMainDB from UserMain's
// reply. Before that it tells the date edits their message for a
// text that is not a date. Objects left by an earlier logon are freed first,
// so one synchroniser runs whatever happened before.
//
// LoadMain, which the logon dialog runs once the reply is accepted and
// UserMain holds it:
//   "加载基础模块.."  CreateGlobals;
//   "加载公用模块.."  the windows of the run by name (TSharedForms, in
//                    cLoadMainForms' order; a name not registered is skipped);
//   "初始化框架.."    the main window's InitMainForm;
// then the main window is shown. A step that raises leaves LoadMain with its
// error; the logon dialog then shows it and calls UnloadMain, which frees
// what CreateGlobals made (the windows of the run stay: they are made once).
//
// The main window and the page manager are screens above this unit; the
// program block hands them in as TMainSeams (AttachMainWindow), and the
// reward points of a logon reply reach the window through it at once. The
// window itself takes the network test's reports and the synchroniser's.
//
// FreeGlobals ends the run, in this order: the seams are detached; the
// synchroniser stops and goes; the program waits (up to ten seconds) for the
// work of background tasks; the menu dispatcher and the page manager go;
// then the screens (the logon dialog, the main window with its pages, which
// first waits for a network test still running and cuts its reports off,
// the windows of the run), whose grids still write their column widths; then
// the address lists, the depot cache, the catalogue, the money accounts,
// UserMainDB and UserMain. The database object and the request gateway
// outlive all of them (the program block frees them after).
//
// Main thread only.

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/uMainMenu.h"

class QWidget;

// The windows of the run that LoadMain makes by name, in order.
extern const std::vector<std::string> cLoadMainForms;

// What the program block hands the loader; each function may stay empty.
struct TMainSeams {
  // The main window, hidden until LoadMain shows it.
  QPointer<QWidget> MainWindow;
  // Menus, quick tools, left menu, home page, synchroniser start.
  std::function<void()> InitMainForm;
  // The reward counters (zIsFlash: flash the counter that changed).
  std::function<void(int32_t zScoreNum, bool zIsFlash)> ShowScore;
  // The page manager on the main window's page control (MainOpenPage): made
  // by CreateGlobals in its place of the order, freed by UnloadMain and
  // FreeGlobals.
  std::function<void()> CreatePageManager;
  std::function<void()> FreePageManager;
  // How the menu dispatcher MainMenu reaches the page manager and the
  // dialogs registered by class name.
  TMenuOpeners MenuOpeners;
  // Frees the main window (and with it its pages).
  std::function<void()> FreeMainWindow;
};

// Takes the seams; the reward points of TUserMain::InitData go to ShowScore.
void AttachMainWindow(TMainSeams zSeams);
// Disconnects the points and the synchroniser's view. Safe to repeat.
void DetachMainWindow();

void CreateGlobals();
void LoadMain();
void UnloadMain();
// Whether CreateGlobals' objects exist.
bool GlobalsCreated();
// The windows of LoadMain's second step (made once; hosts of single screens
// that never sign on use it too).
void CreateLoadMainForms();

// Serves the main thread's pending events and sleeps 10 ms, round after
// round, until zDone answers true or zFor has passed; answers zDone().
bool ServeUntil(const std::function<bool()>& zDone, std::chrono::milliseconds zFor);
// How long the end of the program waits for the work of background tasks.
inline constexpr std::chrono::seconds kTaskWait{10};

void FreeGlobals();

// The screens of the shell by class name (ui/uScreenClasses.h): the
// drop-down menu form TFMenuForm (given to the main window fMainForm when it
// is made), and the referral and reward screens of the main window
// (TMainFormScreens::Share and ::ScoreEdit); called once by the program's init.
void RegisterShellScreens();
