#pragma once
// TTool: the tool-button bar of a business page or editor. The page hands it
// a tool-button tree (ui/uToolBtn.h); the bar resolves it against the
// catalogue's tool-button rows and builds, on a panel "pnl_MainTool" at the
// bottom of the page's host panel (with its grip "pnl_MTWLine"), one flat
// button per shown row: "T_" + tl_Name, a drop-down button with its menu
// "TM_" + tl_Name whose items are "T_" + their tl_Name, or a divider. Every
// button and menu item calls the page's one click handler with itself as
// Sender (the handler tells them apart by object name).
//
// "SaveAdu" and "SaveUnAdu" show only when the account book audits by hand,
// "Pro" only with projects (the logon context UserMain; neither without
// one); buttons 301, 302 and 709 and menu items 802, 803, 806 and 807 never
// show; two dividers in a row show as one.
//
// The commands with a key (ToolBtnKey: 保存 Ctrl+S, ...) run by it while the
// focus is on the page that holds the bar (a dialog: the dialog), when
// enabled, as a click runs them (a button the bar shows compact or not at
// all included); a button's tip and a menu item's text name the key. The
// buttons take no focus: F6 on the page pops up every command of the bar
// as a menu under it (kToolMenuKey, the first enabled item lit), so the
// commands without a key of their own (导出数据, 导入数据, 批量操作, ...)
// are reached by keys too.
//
// A bar wider than its page shows its buttons compact (captions without
// pictures); when even that does not fit, the buttons that find no room are
// hidden and an overflow button "»" at the bar's end opens a menu of them:
// a plain button as an item that clicks it, a drop-down button as its own
// menu, dividers as lines. The overflow button is no "T_" button (IsBtn and
// the click handler never see it).
//
// The drop-down menu of the button named "Bat" is the batch menu: the grid
// pops it up on a right click over several selected rows (ShowMenu).
//
// Main thread only.

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "platform/CaptionedControls.h"
#include "ui/uToolBtn.h"

class QWidget;

// The key that pops up the bar's commands as a menu.
inline constexpr const char* kToolMenuKey = "F6";

class TTool : public QObject {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(QObject* Sender)>;

  // Builds the (empty) bar on the host panel and measures the width of "测"
  // in the host's font.
  TTool(QWidget* zPanel, TNotifyEvent zOnBtnClick);
  // Clear, then the bar panel goes.
  ~TTool() override;
  TTool(const TTool&) = delete;
  TTool& operator=(const TTool&) = delete;

  // Rebuilds the bar from a tool-button tree; a null tree only clears it.
  // The audit commands are shown only in a book that audits by hand, unless
  // the page's own submission uses them (SetAuditAlways).
  void Refresh(const ISuperObject& zBtnList);
  void SetAuditAlways(bool v) { FAuditAlways = v; }
  // Resolves a tree against the program's catalogue (see ui/uToolBtn.h).
  static ISuperObject ToToolBtn(const ISuperObject& zToolBtnData);
  // Frees every button and drop-down menu of the bar (menu items go with
  // their menus).
  void Clear();

  // A button or menu item named "T_" + zBtnName exists.
  bool IsBtn(const std::string& zBtnName) const;
  // The button named "T_" + zCaption (a button name); null when there is
  // none or it is a menu item.
  hsp::SpeedButton* GetSpeedButton(const std::string& zCaption) const;
  // Enables or disables one button or menu item; null does nothing.
  void Enabled(QObject* Sender, bool zEnabled);
  // The same for every button or item "T_" + name that exists.
  void Enabled(const std::vector<std::string>& zBtnNames, bool zEnabled);
  // A menu item takes the caption; a button takes it and the bar is laid
  // out again.
  void SttCaption(const std::string& zBtnName, const std::string& zNewCaption);
  // Pops the batch menu up at the screen point (X, Y) when the bar has one,
  // opened by a key with its first item lit; true when it did.
  bool ShowMenu(int X, int Y, int ACol, int ARow, bool zByKey = false);
  // Keeps the bar at the bottom of the host panel, at its left padding; a
  // host narrower than the bar gets it compact (captions without pictures),
  // and the buttons that still find no room go to the overflow menu, so
  // that every button stays within reach.
  void UpdatePost();
  // Run after each UpdatePost, once the buttons stand where they are shown
  // (a page places what shares the host panel with the bar then).
  void SetOnPlaced(std::function<void()> fn) { FOnPlaced = std::move(fn); }
  // The overflow button "»" and its menu (the button hidden while the bar
  // fits; the menu empty then).
  QToolButton* MoreButton() const { return FMore; }
  QMenu* MoreMenu() const { return FMoreMenu; }
  // Every command of the bar as a menu (as the overflow menu lists the
  // hidden ones), popped up under the bar with its first enabled item lit:
  // what kToolMenuKey does. Nothing for a bar without a command.
  void ShowCommands();
  QMenu* CommandMenu() const { return FCmdMenu; }
  // The height of every button: the bar's height minus its paddings.
  int GetPHeight() const;

  QWidget* Panel() const { return qPanel; }
  QWidget* ToolPanel() const { return qToolPanel; }
  // The resolved rows of the last Refresh.
  const ISuperObject& BtnList() const { return qBtnList; }
  // The buttons, drop-down menus and menu items, in creation order.
  const std::vector<QPointer<QObject>>& ToolCon() const { return FToolCon; }
  // tl_Type of the last button added.
  int TypeIdx() const { return FTypeIdx; }
  // Width of "测" in the host panel's font.
  int FontW() const { return qFontW; }
  // The drop-down menu of the button "Bat"; null when none.
  QMenu* BatMenu() const { return FBatMenu; }
  const TNotifyEvent& OnBtnClick() const { return FOnBtnClick; }

  // Bar height and its bottom padding.
  static constexpr int kBarHeight = 25;
  static constexpr int kBarBottomPad = 2;
  static constexpr int kGripWidth = 5;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FAuditAlways = false;
  hsp::SpeedButton* AddBtn(const TToolBtnEntry& zEntry);
  QMenu* AddMunu(const TToolBtnEntry& zEntry);
  void Click(QObject* Sender);
  // zCmd (a button or menu item) runs by zKey on the bar's page.
  void BindKey(QObject* zCmd, const std::string& zKey);
  void Relayout();
  QObject* Find(const std::string& zName) const;
  // The overflow menu anew: the buttons from FShown on.
  void FillMore();
  // zMenu anew with the buttons from zFrom on: a drop-down as its menu,
  // dividers as lines, a plain button as an item that clicks it; with
  // zKeys a hidden button's shortcut goes with its item.
  void FillCommands(QMenu* zMenu, size_t zFrom, bool zKeys);

  QPointer<QWidget> qPanel;
  QPointer<QWidget> qToolPanel;
  ISuperObject qBtnList;
  TNotifyEvent FOnBtnClick;
  std::vector<QPointer<QObject>> FToolCon;
  // The bar's buttons with their plan, for laying out again.
  std::vector<TToolBtnEntry> FEntries;
  std::vector<QPointer<hsp::SpeedButton>> FButtons;
  // The keys of the commands (on the bar's page, freed with the buttons).
  std::vector<QPointer<QObject>> FKeys;
  int FTypeIdx = 0;
  int qFontW = 0;
  QPointer<QMenu> FBatMenu;
  // The overflow button and its menu; the count of buttons standing on the
  // bar, the rest being in the menu.
  QPointer<QToolButton> FMore;
  QPointer<QMenu> FMoreMenu;
  QPointer<QMenu> FCmdMenu;  // "pm_ToolCmds", every command (ShowCommands)
  std::function<void()> FOnPlaced;
  size_t FShown = 0;
  // Items of the overflow menu that carry a hidden button's shortcut (also
  // added to the bar, so that the shortcut keeps working).
  std::vector<QPointer<QAction>> FMoreKeys;
};
