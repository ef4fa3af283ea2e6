#pragma once
// TFParam: the settings window 参数设置. A vertical menu of nine checkable
// buttons (160 x 55, one group, the pressed one and the one under the mouse
// marked by a bar on the left) and the page of the pressed button in a
// 724 x 518 panel; "保存" saves the page shown, "关闭" closes.
//
// The id the window opens with (TypeGID) presses its button. A click (see
// uParamMenu): an edited page first asks "确定要放弃修改吗！" (no: the page
// and its pressed button stay); without the user's right the tip
// "权限不足，请联系管理员！" and the shown page stays; the page shown is not made again; otherwise a new page of the
// entry's class, created by name (TPageClasses), replaces the shown one and
// fades in over 150 ms (not on the offscreen platform). A class not
// registered shows nothing (the error log names it). The demo company
// cannot save through this window.
//
// Tab runs over the inputs of the page shown as they are laid out, row by
// row from the top and left to right in a row (taken again at each Tab, so
// inputs a page shows later find their place), then "保存", "关闭" and the
// menu, one stop on its pressed button; a new page takes the focus in its
// first input. Main thread only.

#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/uFormParent.h"

class QButtonGroup;
class QFrame;
class QPushButton;
class TFrSettFrParent;
struct TParamMenuItem;

// A menu button of the settings window: checkable, with the marker bar
// painted on its left while it is pressed or under the mouse.
class TParamMenuBtn : public QToolButton {
  Q_OBJECT
 public:
  TParamMenuBtn(const TParamMenuItem& zItem, QWidget* parent);
  const TParamMenuItem& Item() const { return FItem; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const TParamMenuItem& FItem;
};

class TFParam : public TFFormParent {
  Q_OBJECT
 public:
  static constexpr int kMenuW = 160;
  static constexpr int kBtnH = 55;
  static constexpr int kBtnLeastH = 32;
  static constexpr int kPageW = 724;
  static constexpr int kPageH = 518;
  static constexpr int kBarH = 52;
  static constexpr int kAeroMs = 150;

  explicit TFParam(QWidget* parent = nullptr);

  QFrame* spnl_Menu = nullptr;
  QFrame* spnl_R = nullptr;
  QPushButton* SBtn_NextOk = nullptr;  // "保存"
  QPushButton* SBtn_No = nullptr;      // "关闭"
  QFrame* spl_V = nullptr;             // between the menu and the page
  QFrame* spl_H = nullptr;             // above the buttons
  std::vector<TParamMenuBtn*> MenuBtns;
  QButtonGroup* grp_Menu;

  // The id the window was opened with; setting an id of the menu acts as a
  // click on its button, any other id opens nothing.
  int64_t TypeGID() const { return FTypeGID; }
  void SetTypeGID(int64_t zID);
  // The right id of the page shown (0 before the first).
  int64_t CurrentTypeID() const { return FCurrentTypeID; }
  // The button of the page shown (null before the first).
  TParamMenuBtn* CurrentDownBtn() const { return FCurrentDownBtn; }
  TParamMenuBtn* MenuBtn(int64_t zID) const;
  // The page shown as a settings page (null when none is).
  TFrSettFrParent* CurrentPage() const;

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void btnClick(TParamMenuBtn* zBtn);
  void SBtn_NextOkClick();
  // Escape, the close box and "关闭": an edited page asks first.
  void reject() override;

 protected:
  bool focusNextPrevChild(bool next) override;
  // The page, the lines and the buttons follow the window's right and
  // bottom edges when a small screen cuts it (TFFormParent::FitOnScreen).
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The Tab chain: the shown page's inputs in reading order, the buttons,
  // the menu from its pressed button.
  void OrderTabs();
  // The pressed button shown again (none when no page is shown).
  void RestoreDown();

  int64_t FTypeGID = 0;
  int64_t FCurrentTypeID = 0;
  TParamMenuBtn* FCurrentDownBtn = nullptr;
};
