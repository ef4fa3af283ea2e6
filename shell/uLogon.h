#pragma once
// Tfrm_Logon: the logon dialog, the first window a user sees. It loads the
// remembered logons on a task thread, shows one embedded frame at a time
// (the logon frame TFrLogonMain, the account switch TFrLogonSwitch, and the
// sign-up and password-reset frames once they are registered), sends the
// logon on a task thread and, once the reply accepts it, creates the logon
// context UserMain and runs the program's start-up loader.
//
// The program reaches what lies above this unit through hooks it installs
// at start-up (each may stay empty):
//   - the start-up loader (SetLoadMainHook): LoadMain of the program-wide
//     objects. It raises on failure; the dialog then shows the message,
//     calls the loader's undo (which frees what the loader made), frees the
//     logon context and stays usable, so that the next logon loads once more
//     from a clean state;
//   - the update offer (SetShowUpdateHook): shown with the "Up" member of a
//     reply before loading; it answers whether the updater was started, in
//     which case the program ends instead of loading;
//   - the end of the program (SetLogonTerminateHook): "Colse" and an update
//     under way; without a hook the application quits.
//
// A logon the offline check accepted says so in a tip once loaded.
// Completions of the dialog's tasks are dropped once the dialog is gone.
// Main thread only, except DoFun.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParent.h"

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QTimer;
class QToolButton;
class TLogonC;
class Tfrm_Logon;
namespace hsp {
class CapPopupBox;
}  // namespace hsp

// The start-up loader and its undo after a failure.
void SetLoadMainHook(std::function<void()> zLoad, std::function<void()> zUnload);
// Shows an update offer; answers true when the updater was started.
using TShowUpdateHook = std::function<bool(const ISuperObject& zOffer)>;
void SetShowUpdateHook(TShowUpdateHook zHook);
void SetLogonTerminateHook(std::function<void()> zHook);

// Creates the logon dialog, starts loading the remembered logons and shows
// it without a modal loop; a dialog that exists already is brought up.
void ShowLogon();
// Shows a progress text on the logon dialog while it exists and is visible.
void ShowLogonMess(const std::string& zText);
// The logon dialog while it exists.
Tfrm_Logon* LogonForm();

// The spinning preloader of the wait panel.
class TPreloader : public QWidget {
  Q_OBJECT
 public:
  explicit TPreloader(QWidget* parent = nullptr);
  void Start();
  void Stop();
  bool IsSpinning() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QTimer* FTimer;
  int FAngle = 0;
};

// The base of the frames of the logon dialog: each gets the dialog's
// controller right after it is created (the frames never own it) and fills
// itself from it when it is placed (AfterCreation).
class TFrLogonParent : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFrLogonParent(QWidget* AOwner = nullptr);
  TLogonC* FLogonC = nullptr;

 protected:
  // The column of the boxes in the frame panel.
  static constexpr int kFrameWidth = 644;
  static constexpr int kBoxLeft = 222;
  static constexpr int kBoxWidth = 240;
  static constexpr int kBoxHeight = 32;
  // The blue button of the frame, across the column of the boxes.
  QPushButton* MainButton(const char* zName, const QString& zCaption, int zTop);
  // A text button (a link in the web colour).
  QToolButton* TextButton(const char* zName, const QString& zCaption);
  // Places text buttons side by side over the column of the boxes.
  void PlaceTextRow(const std::vector<QToolButton*>& zButtons, int zTop);
  // Opens the program's drop-down list under the box; zPrepare hands the
  // list its owner and rows just before it opens.
  void BindPopup(hsp::CapPopupBox* zBox, std::function<void()> zPrepare);
  // The dialog the frame is shown in (null before it is placed).
  Tfrm_Logon* Dialog() const;
  // Runs fn on the dialog after the current handler has returned, since
  // most of the dialog's operations replace this frame.
  void DialogLater(std::function<void(Tfrm_Logon*)> fn);
};

class Tfrm_Logon : public TFFormParent {
  Q_OBJECT
 public:
  explicit Tfrm_Logon(QWidget* parent = nullptr);
  ~Tfrm_Logon() override;

  // ---- components
  QFrame* pnl_Top;  // the logo and the title bar items
  QToolButton* Hose;
  QToolButton* Help;
  QToolButton* Colse;
  QToolButton* Acc;  // hidden information items
  QToolButton* Book;
  QToolButton* aff;
  QFrame* spnl_Main;  // the frame panel
  QFrame* sv_Wait;    // the wait panel over the frame panel
  QLabel* lbl_Tip;
  QLabel* lbl_Ver;  // the footer: product title and build
  QLabel* lbl_Web;
  TPreloader* apReadData;

  TLogonC* LogonC() const { return FLogonC; }

  // ---- operations
  // Opens the wait panel and loads the remembered logons on a task thread;
  // the completion shows the first frame.
  void IninLogonData();
  // Starts the logon of the controller's choice.
  void SubmitClick();
  // The embedded frames.
  void SwitchAcc();
  void UserLogon(const ISuperObject& zData = nullptr, int zUnused = 0);
  void UserReg();
  void UserRetPass();
  // Shows a progress text at once.
  void LoginMes(const std::string& zText);
  // The wait panel over the frames (the frames' requests open it too).
  void OpenWait(const std::string& zText);
  void CloseWait();
  bool IsWaitPanelOpen() const;
  bool IsLogonRunning() const { return FLogonRun; }

  // The frame classes of the sign-up and the password reset register here
  // by class name ("TFrLogonReg", "TFrLogonRetPass").
  static void RegisterFrame(const TFrameClass& zClass);

  // ---- the logon task
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;

  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTop();
  void BuildWait();
  // Replaces the embedded frame (a transition of wTime milliseconds).
  void ShowFrame(const TFrameClass& zClass, const ISuperObject& zData, int wTime);
  void InitDataEnd();
  void LogonFailed(const std::string& zMess);
  void LoadFailed(const std::string& zMess);
  void Terminate();
  void EndProgram();

  TLogonC* FLogonC;
  bool FLogonRun = false;
  bool FLoggedOn = false;
  QPoint FDragFrom;
  bool FDragging = false;
};
