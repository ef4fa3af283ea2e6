#pragma once
// TfMainForm: the program's main window after the logon. From the top:
//   - the title strip stb_M: the product caption, the user, the colour tabs
//     tb_Color_1..3 (hues 13, 60, 260) and tb_Color_4 (the own colour), the
//     system menu pmMenu and "关于恒算宝";
//   - the top menu bar spnl_TopMenu: the quick-tool fold button, the main
//     menu buttons (built by the controller's menu bar), and on the right the
//     reward counters, "+1000枚恒锭", the sync button and "提醒列表";
//   - the quick-tool bar spt_Top (folds in and out);
//   - the left menu spt_Left with its fold button btn_Left, and the tabbed
//     client area sPC_Client whose first tab "首页" holds the home page;
//   - the status bar st_MState: company, branch, book with its period, user,
//     the network gauge, the upload and download indicators, the product
//     and build; and the document stamp fb_Img over the client area.
// The controller TMainFormF (uMainFormF) owns the menus and the panel states.
//
// Created hidden at program start (it reads its colour and zoom from the
// local settings, section "Main"); InitMainForm builds it after the logon.
// Every activation runs a network test, unless one is still running; the
// next one follows 60 seconds after a test reported. Closing (also
// "退出系统") with rows not yet uploaded first offers to sync them
// (SyncBeforeQuitQuestion: "确定" submits a sync and keeps the program); then
// asks QuitQuestion: "确定要退出系统吗？", or, when tabs hold
// unsaved edits, a question naming them whose "no" keeps the program and
// brings the first of them to the front; destroying waits for a running network test, up to
// kNetTestCloseWait (about ten seconds), and a test that reports later finds
// no receiver.
//
// Window messages of background work are methods here (callers on other
// threads hand them over with RunInMainThread): 2025 NetTested, 2026
// RefreshLists, 2027 NotSyncChanged; Message(n) dispatches by number.
//
// Main thread only.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/uTypeUnits.h"
#include "shell/uMainFormRules.h"

class QButtonGroup;
struct TLocalTextKey;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBox;
class QToolButton;
class TFMenuForm;
class TFrFrameParentClient;
class TMainFormF;
struct TNetReceiver;
struct TServerSyncView;

// The screens of other units the window opens, installed by the program;
// an empty one opens nothing.
struct TMainFormScreens {
  std::function<void()> ReUserPass;      // "更改密码"
  std::function<void()> SwitchUser;      // "切换账号"
  std::function<void()> SettLParam;      // "个性化外观设置", the own-colour tab
  std::function<void()> ScoreEdit;       // the reward counters
  std::function<void()> Share;           // "+1000枚恒锭"
  std::function<void(bool)> NoticeList;  // "提醒列表" (with false)
};

class TfMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // zIniFile: the local settings file (the program folder's "lm.ini" when empty).
  explicit TfMainForm(const QString& zIniFile = QString(), QWidget* parent = nullptr);
  ~TfMainForm() override;

  // ---- components
  QWidget* stb_M;
  QToolButton* stb_About;    // item 0
  QToolButton* stb_SysMenu;  // item 1
  QLabel* stb_User;          // item 5
  QLabel* stb_Product;       // item 6
  QToolButton* tb_Color_1;   // item 8, tag 13
  QToolButton* tb_Color_2;   // item 9, tag 60
  QToolButton* tb_Color_3;   // item 10, tag 260
  QToolButton* tb_Color_4;   // item 11, tag 40
  QMenu* pmMenu;
  QTabWidget* sPC_Client;
  QWidget* stab_Main;
  QWidget* spnl_TopMenu = nullptr;
  QToolButton* btn_TopMenuHide = nullptr;
  QWidget* pnlToolRightTop = nullptr;
  QToolButton* btn_Yuanbao;
  QToolButton* btn_Gold;
  QToolButton* btnShare;
  QToolButton* btnDataSync;
  QToolButton* btnRemind;
  QWidget* spt_Top;
  QScrollArea* ps_PanelToolBox;
  QWidget* PanelToolButtons;
  QWidget* spnl_ToolLine;
  QWidget* spt_Left;
  QToolButton* btn_Left;
  QToolBox* sfb_LeftMenu;
  QStatusBar* st_MState;
  QProgressBar* sg_netState;
  QLabel* imgUpToServer;
  QLabel* imgDownFromServer;
  QLabel* fb_Img;  // the document stamp
  QTimer* tmr_TestNet;
  QTimer* tmr_FlashTopBtn;
  QMenu* menuCloseTabs;

  // The text panel of the status bar (0-3, 6, 7); null for 4 and 5.
  QLabel* StatusPanel(int zIndex) const;
  // The menu bar's right-hand buttons that fit right of the menus
  // (TopRightShown): the reward counters and the referral button give way on
  // a narrow window.
  void FitTopRight();
  // The action of pmMenu or menuCloseTabs by its component name.
  QAction* MenuAction(const char* zName) const;

  // ---- state
  bool IsCreating() const { return qIsCreate; }
  bool TestNetRunning() const { return FTestNetRun; }
  TMainFormF* MainFormF() const { return FMainFormF.get(); }
  const TSkinColor& Color() const { return FColor; }
  std::optional<TSkinColor> OldColor() const { return FOldColor; }
  TFrFrameParentClient* Home() const;
  const QString& IniFile() const { return FIniFile; }
  // The drop-down form of the top menu bar (made by the start-up loader
  // before InitMainForm; the window does not own it).
  TFMenuForm* MenuForm() const;
  void SetMenuForm(TFMenuForm* zForm);
  // A value of section "Main" of the local settings ("" when missing), read
  // and written through TLocalIni.
  QString ReadSetting(const TLocalTextKey& zKey) const;
  void WriteSetting(const TLocalTextKey& zKey, const QString& zValue) const;

  // ---- operations
  // After the logon: the controller, the menus and quick tools, the left
  // menu, the home page, the synchroniser's start; texts on the logon dialog.
  void InitMainForm();
  // After a user switch: the home page rebuilds itself, and what the user's
  // group decides (the reward counters) and the user's name show anew.
  void SwitchUserMainForm();
  // The first and every later activation (see above).
  void FormActivate();
  // Places the window inside zAvail (the available area of the screen it
  // opens on), its frame included: its design size where that fits, else as
  // large as the area allows; centred. The window shrinks down to 1024 x 768
  // without losing a control. Fitted before it is shown, it fits again when
  // first shown, and once more when the window system puts its frame round
  // it (a framing window manager does that only after the showing).
  void FitInto(const QRect& zAvail);
  // The window system's frame round the window (none known: all 0).
  TWinFrame Frame() const;
  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 800;
  // The update bracket of the whole window (nothing while creating).
  void BeginUpdate();
  void EndUpdate();
  void SetStateImg(TSeal pSeal);
  void ShowUpImg(bool zIsShow);
  void ShowDownImg(bool zIsShow);
  // The rows of a paged synchronisation received so far and in all, in the
  // status bar's free panel; cleared when total is 0.
  void ShowSyncProgress(int64_t zSent, int64_t zTotal);
  // The reward counters; zIsFlash flashes a counter that changed.
  void ShowScore(int zScoreNum, bool zIsFlash);
  // One tick of the flash timer.
  void FlashTick();
  void ReadColor();
  void SaveColor();
  // Draws the skin in the colour (for this run; SaveColor keeps it).
  void ApplyColor(const TSkinColor& c);
  // Whether the window is inside its update bracket (a skin change under way).
  bool IsUpdating() const { return FUpdateDepth > 0; }
  // A colour tab clicked (items 8 to 10 by their tags; item 11 the own colour).
  void tb_Color_Click(int zItem);
  // The network-test timer's handler: starts a test unless one runs.
  void TestNet();
  // Message 2025: a network test finished.
  void NetTested();
  // Message 2026: the open list pages refresh.
  void RefreshLists();
  // Message 2027: the count of rows still to upload changed.
  void NotSyncChanged();
  // Dispatches a window message by its number; false for another number.
  bool Message(int zMsg);
  // What the synchroniser shows on this window (its indicators, the reward
  // points, the count of rows to upload, tips); safe after the window is gone.
  TServerSyncView SyncView();
  // The tab context menu for the tab at zIndex (-1 none): enables its items
  // and remembers the index; answers whether the menu opens.
  bool PrepareTabMenu(int zIndex);
  int TabMenuIndex() const { return FTabMenuIndex; }
  // The about box.
  void ShowAboutBox();

  // ---- program-wide seams
  static void SetScreens(TMainFormScreens zScreens);
  // Changes the installed screens in place (a library installs its own).
  static void UpdateScreens(const std::function<void(TMainFormScreens&)>& zEdit);
  // The work of a network test (on a task thread); TTimeCheckNet::Execute
  // when none is set. For tests.
  static void SetNetTestWork(std::function<void()> zWork);
  // How long destroying the window waits for a running network test.
  static constexpr std::chrono::milliseconds kNetTestCloseWait{10000};
  // Sets that wait (kNetTestCloseWait gives the program's own back). For tests.
  static void SetNetTestCloseWait(std::chrono::milliseconds zWait);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildTitle();
  void BuildTopMenu();
  void BuildToolBar();
  void BuildClient();
  void BuildStatus();
  void BuildMenus();
  void ReadZoom();
  // The stamp where the page in front puts it (TFrFrameParentClient::StampRect),
  // at the size it gives; hidden when the page has no room for it.
  void PlaceStamp();
  int FStampImg = 0;  // the stamp's picture (0: none)
  bool FCountersWanted = true;  // the reward counters show (until the user's group says otherwise)
  // The area of a FitInto made without a known frame, fitted into again
  // once the window is shown and once its frame is known (invalid after).
  QRect FFitArea;
  // A move or resize from the window system: the fit again when the frame
  // has come.
  void FrameMayBeKnown();
  void TabMenuClick(int zTag);
  void HomeShown();
  // What shows by the signed-on user: the counters by his group, his name.
  void ApplyUserGroup();
  void SysDialogs();
  void ClearAllData();
  // A menu dialog ended with its work done (TMainMenu::SetDialogDone).
  void MenuDialogDone(int64_t zTypeID);
  // The synchroniser went idle having written pReceived rows of the server's
  // answers: the home page reads its figures again when rows came (a fresh
  // client's first run brings the whole book) or a refresh waits for it; a
  // run that brought nothing leaves the page as it is.
  void SyncIdle(int64_t pReceived);
  void DetachReports();

  bool qIsCreate = true;
  std::unique_ptr<TMainFormF> FMainFormF;
  TSkinColor FColor;
  std::optional<TSkinColor> FOldColor;
  QPointer<TFrFrameParentClient> FHome;
  // Operating data were cleared on the server: the home page reads its
  // figures again once the synchronisation has brought the clearing here.
  bool FHomeAfterSync = false;
  bool FTestNetRun = false;
  QString FIniFile;
  QPointer<TFMenuForm> FMenuForm;
  QLabel* FPanels[8] = {};
  QButtonGroup* FColorTabs;
  TFlashCount FGoldFlash;
  TFlashCount FYuanbaoFlash;
  int FTabMenuIndex = -1;
  int FUpdateDepth = 0;
  // Lives as long as the window: the network test's report checks it.
  std::shared_ptr<TNetReceiver> FNetReceiver;
};

// The main window of the program; nullptr while none exists.
extern TfMainForm* fMainForm;
