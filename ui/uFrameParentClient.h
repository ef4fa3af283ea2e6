#pragma once
// TFrFrameParentClient: the module frame shown on a tab page of the main
// window, and the registry of page-frame classes by name.
//
// The page protocol: the page manager creates the frame by class name with
// the tab as owner, names it "Fr" + the tab's name, calls Init with the page
// parameter object {"TypeID", "CrrnID", "OpenType", "Data"} once, ShowPage
// when the same page is opened again, Action whenever its tab comes to the
// front, MessRefreshList on message 2026, and ClosePage before the tab
// closes (an edited page asks "确定要放弃修改，关闭本单据吗？" and closes only on
// yes). Before ShowPage puts another document on an edited page the manager
// asks ReplaceQuestion (a blank new document "确定放弃修改，新建空白单据吗？",
// any other "确定要放弃修改，切换到其它单据吗？"); "no" leaves the page as it
// is. FreeTabSheet closes the page by its own request; the tab is freed
// by deferred deletion, so no handler of the page runs on a freed object.
//
// The page's wait overlay sv_Wait covers the whole page; opening it freezes
// the main window once (the freeze hook) and closing it unfreezes once, so
// freezes always balance. Tasks of the page (Tasks()) are tied to its
// lifetime.
//
// A save on a task (SaveOnTask): the overlay stays up and the page takes no
// input while the save's work runs on a task thread, the main thread keeps
// turning; its tool commands do nothing (TBaseF), the page refuses to close
// (ClosePage) and to take another document (the page manager asks Saving)
// until the completion has run. A page freed all the same (the program
// ending) waits for the work first, so nothing of the save is lost; the
// completion is then dropped.
//
// Hooks to the higher layers (empty until those are built): the stamp on the
// main window (TfMainForm.SetStateImg), the page manager's closing of a tab,
// the main window's freeze.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/uMTimerTask.h"
#include "core/uTypeUnits.h"
#include "ui/uControlFun.h"
#include "ui/uFrameParent.h"
#include "ui/uScreenClasses.h"

namespace hsp {
class ImageLabel;
class WaitOverlay;
}  // namespace hsp
class QFrame;
class QVBoxLayout;
class TPnlMF;

// The tip of a page asked to close or to take another document while a save
// of it runs.
inline constexpr const char* cMsgSaveRunning = "正在提交保存数据，请等保存完成后再操作！";

// The questions of an edited page before its document is replaced.
inline constexpr const char* cMsgDropForNew = "确定放弃修改，新建空白单据吗？";
inline constexpr const char* cMsgDropForSwitch = "确定要放弃修改，切换到其它单据吗？";

// The skinned panels a page is built of (the list and editor bases, and the
// pages that share their bars): a panel named name, of a fixed height when
// one is given; and sPanel1 over the whole page, answering its column (no
// spacing; padding zLeft and zRight).
QFrame* PagePanel(QWidget* parent, const char* name, int height = -1);
QVBoxLayout* PageBody(QWidget* page, QFrame*& sPanel1, int zLeft, int zRight);

class TFrFrameParentClient : public TFrFrameParent {
  Q_OBJECT
 public:
  // AOwner: the tab sheet that owns the frame.
  explicit TFrFrameParentClient(QWidget* AOwner = nullptr);
  ~TFrFrameParentClient() override;

  hsp::WaitOverlay* sv_Wait;
  hsp::ImageLabel* lblWaitSave;

  bool TabClose() const { return qTabClose; }
  TSeal Seal() const { return qSeal; }
  QWidget* TabSheet() const { return qTabSheet; }
  void SetTabSheet(QWidget* sheet) { qTabSheet = sheet; }
  std::string qPageCaption;
  int qPageImgIdx = 49;

  // ---- the page protocol
  // Base: a null or empty parameter object is written to the error log as
  // the frame's name + "模块Init参数为空异常" (nothing is shown).
  virtual void Init(const ISuperObject& pParm);
  // Base: the same check with "模块ShowPage参数为空异常".
  virtual void ShowPage(const ISuperObject& pParm);
  // ShowPage with painting held, released also when it raises: how a page
  // already open is shown again.
  void ShowPageHeld(const ISuperObject& pParm);
  virtual void QryData(const ISuperObject& pParm) {}
  virtual void MessRefreshList() {}
  // Base: shows the page's stamp again.
  virtual void Action();
  // Document editors end the cell editing of their line grid (before a tool
  // button's action runs); empty in the base.
  virtual void EndGridEdit() {}
  // The page manager's call once the page is in front: a page whose window
  // holds the focus outside it (a menu entry was clicked) takes it in its
  // FirstInput, so that its keys (Ctrl+N, the arrows, Enter) act without a
  // click first; a page that holds the focus keeps it where it is.
  void SetFocusControl() override;
  // Where the page takes the focus: base, the first shown and enabled
  // widget of the page in the window's Tab chain that is no caption (a
  // caption opening a field menu takes Tab too); null when it has none.
  virtual QWidget* FirstInput() const;
  // Asks when the page is edited; IsClose false keeps the page open. A page
  // whose save runs stays open (cMsgSaveRunning as a tip).
  virtual void ClosePage(bool& IsClose);
  // The question to ask before ShowPage with pParm replaces what the page
  // shows; empty when nothing unsaved would be lost. Base: none unless the
  // page is edited; a parameter object without a document (no "CrrnID",
  // opened plainly) makes a blank new one, any other switches documents.
  virtual std::string ReplaceQuestion(const ISuperObject& pParm) const;
  // Closes the page by its own request (through the page manager when there
  // is one): true when it is closing, false when it stays open.
  bool FreeTabSheet();

  // ---- wait overlay
  void BeginWaitSave(const std::string& zWaitMess = "");
  void EndWaitSave();
  bool IsWaitOpen() const;
  // The page whose wait overlay opened last and is still open (the page
  // whose work runs); null when none is open. Main thread.
  static TFrFrameParentClient* WaitingPage();
  // Runs zWork under the wait overlay showing zWaitMess; the overlay closes
  // however zWork ends (an exception goes on to the caller). zWork's answer.
  bool UnderWait(const std::string& zWaitMess, const std::function<bool()>& zWork);
  // A save on a task: opens the wait overlay with zWaitMess and runs zWork
  // with zData on a task thread; zWork touches nothing of the page (an
  // exception of it leaves {"Result": false, "ResultMess": its text} as the
  // data). Then, on the main thread and only while the page exists, the
  // overlay closes and zDone runs with the data. What the work reports of
  // its progress reaches the overlay through SetWaitText (a long
  // re-costing's, through WaitingPage).
  void SaveOnTask(const std::string& zWaitMess, ISuperObject zData, TTaskNotifyVar zWork, TTaskNotifyVar zDone);
  // The common save on a task: zRequest, copied first (what the page holds
  // stays its own), sent through the gateway (DataPostEx.Save of zRoute and
  // zFun); zDone has the answer, a refusal when the send failed.
  void SendOnTask(const std::string& zWaitMess, const std::string& zRoute, const std::string& zFun,
                  const ISuperObject& zRequest, TTaskNotifyVar zDone);
  // A save on a task runs: from SaveOnTask to its completion.
  bool Saving() const { return FSaving; }
  // The wait overlay's text while it is open (WaitSaveText of zText: how far
  // its work is), painted at once; nothing when it is closed. From any
  // thread: off the main thread it is handed there, dropped once the page is
  // gone.
  void SetWaitText(const std::string& zText);

  // ---- stamp and layout
  // The page's stamp: remembered, and shown on the main window while the
  // page is in front; a page behind another tab (one that refills after it
  // opened another page, say) shows it when it comes back (Action).
  void ShowEdit(TSeal pSeal);
  // The page's tab is in the page control but another tab is in front.
  bool IsBehind() const;
  // Where the page's stamp of size zStamp stands, in the page's coordinates
  // (StampSpot over the page and StampKeepClear): at its size or smaller, it
  // never covers an input, a caption or the tool bar. Empty when the page has
  // no room for it.
  QRect StampRect(const QSize& zStamp) const;
  // What the stamp leaves in sight, in the page's coordinates: every shown
  // input (edit, pick list, date, button, grid, read only too) and every
  // other widget the user can focus, each as one with its parts; every shown
  // label with a text and the tool bar "pnl_MainTool".
  std::vector<QRect> StampKeepClear() const;
  // Saves the row layout of a panel for AutoPnlResize.
  void RegPnlRowSize(QWidget* pParentPanel);
  // Re-flows a panel saved by RegPnlRowSize at the standard width 1008; a
  // row that flows onto further rows makes the panel as much taller.
  void AutoPnlResize(QWidget* Sender);
  // Centres the child "lbl_Caption" of the panel horizontally.
  static void CaptionResize(QWidget* Sender);
  // A retired entry: always stops with "弃用，请记住显示此信息的位置ClickSaveSt".
  [[noreturn]] void ClickSaveSt(QObject* Sender);

  // ---- Enter-key order of the page's input panels
  // Makes the page's order on first use and adds the panel's controls to
  // it, after those of the panels added before.
  void AddMFPanel(QWidget* pParentPanel);
  // The control focused after the last input of the order (made on first
  // use like AddMFPanel).
  void MFPanelLast(QWidget* pParentPanel);
  // The order; null before the first panel was added.
  TPnlMF* PnlMF() const { return FPnlMF.get(); }

  TTaskOwner& Tasks() { return FTasks; }

  // ---- hooks of the higher layers
  // The stamp of the page on the main window.
  static void SetStateImgHook(std::function<void(TSeal)> fn);
  // The page manager closes the tab of a page: asks ClosePage and frees the
  // tab (by deferred deletion); answers whether it closes.
  static void SetCloseTabHook(std::function<bool(TFrFrameParentClient*)> fn);
  // The main window's freeze while a page's wait overlay is open (true) and
  // after (false).
  static void SetFreezeHook(std::function<void(bool)> fn);
  // Freezes open now (opened and not yet closed overlays of pages).
  static int FreezeCount();
  // Saves of documents so far in this run (TFrInvList::DocSaved counts each
  // one): a page that shows the book's figures (the home page) keeps the
  // count it read them at and reads them again when it comes to the front
  // after another save. Main thread.
  static uint64_t DocsSavedCount();
  static void CountDocsSaved();

 protected:
  bool event(QEvent* e) override;

 private:
  bool qTabClose = false;
  TSeal qSeal = tslNode;
  QPointer<QWidget> qTabSheet;
  TControlPosList FOldSize;
  int FOldHeight = 0;
  bool FHasOldSize = false;
  std::unique_ptr<TPnlMF> FPnlMF;
  bool FSaving = false;
  TTaskOwner FTasks;
};

// The page-frame classes by name (the explicit registry the start-up fills):
// Create makes a new frame of the class with the owner, null for an unknown
// name.
using TPageFrames = TClassRegistry<TFrFrameParentClient>;

// Registers T under its class name.
template <class T>
void RegisterPageFrame() {
  TPageFrames::Add<T>();
}
