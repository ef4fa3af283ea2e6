#pragma once
// TMenuTopBar: the top menu bar of the main window, one button per main menu
// ("tmn_" + mn_ID; main menu 7 only with projects on) on the main window's
// top menu panel, starting right of the quick-tool fold button. A click drops
// down the menu form with that menu's record groups.
//
// Hover switch: while the form is open, moving onto another main-menu button
// wants that button's menu; after 200 ms, when the wish still stands (the
// mouse has not entered the form meanwhile and no other button was entered
// since), the form closes and the new button's menu opens. Entering the form
// cancels the switch, so a move across another button into the form keeps
// the first menu.
//
// Keys: F10 in the main window drops down the first menu, its first entry
// highlighted; in the open form Tab and Shift+Tab go on to the next and the
// previous menu's (TopMenuStep), round.
//
// When the form closes, a button left lit though the mouse is not over it
// (the pop-up held the mouse, so the button never heard it leave) goes dark.
//
// Buttons write their caption in the background colour of the voided role
// (TDm::BGColor(cltLock)), so the top panel must be coloured; the hot
// picture is the next one of the 16-pixel list.
//
// Main thread only.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class QTimer;
class QToolButton;
class QWidget;
class TFMenuForm;

class TMenuTopBar : public QObject {
  Q_OBJECT
 public:
  // zTopPanel: the panel the buttons go on; zHideBtn: the quick-tool fold
  // button, right of which they start (null: at 0); zMenuForm: the form of
  // the run.
  TMenuTopBar(QWidget* zTopPanel, QWidget* zHideBtn, TFMenuForm* zMenuForm, QObject* parent = nullptr);
  ~TMenuTopBar() override;
  TMenuTopBar(const TMenuTopBar&) = delete;
  TMenuTopBar& operator=(const TMenuTopBar&) = delete;

  // The wait of the hover switch.
  static constexpr int kSwitchMs = 200;

  // Builds one button per shown main menu of the catalogue.
  void InitTopMenu();
  // Drops down the form with the menu of the button.
  void MenuClickBtn(QToolButton* Sender);
  // Drops down the menu of the button of that index with its first entry
  // highlighted, as F10 and Tab do; nothing for an index outside.
  void OpenByKey(int zIndex);
  // The mouse entered a main-menu button (the hover switch).
  void btnMouseEnter(QToolButton* Sender);
  // Frees the buttons.
  void clear();

  const std::vector<QToolButton*>& MenuItems() const { return qMenuItems; }
  // The button of that main menu; null when none.
  QToolButton* MenuButton(int64_t zMenuID) const;
  // The width of "测" in the top panel's font.
  int FontW() const { return qFontW; }
  // The button whose menu is open or wanted.
  QToolButton* CurrentBtn() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void SwitchDue();
  // Tab (1) or Shift+Tab (-1) in the open form.
  void StepMenu(int zStep);
  void MoveOutside(const QPoint& zGlobal);
  // The form closed: a button the mouse is no longer over is lit no more.
  void DropStaleHover();
  static void GetColoring(QToolButton* b);

  QPointer<QWidget> FPanel;
  QPointer<QWidget> FHideBtn;
  QPointer<TFMenuForm> FForm;
  std::vector<QToolButton*> qMenuItems;
  int qFontW = 0;
  QPointer<QToolButton> qCBtn;       // the button whose menu is open or wanted
  QPointer<QToolButton> FShownBtn;   // the button whose menu the form shows
  QPointer<QToolButton> FUnderMouse; // the button last entered over the open form
  bool FNotOpen = false;             // a pending switch was cancelled
  QTimer* FSwitch;  // "tmr_Switch", the wait of the hover switch
};
