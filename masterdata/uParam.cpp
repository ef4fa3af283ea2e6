/*
 * Runs the settings window: a column of menu buttons on the left, the chosen page on the right and
 * a bar with save and close below. A click and an opening by ID both end in btnClick, which asks
 * about unsaved edits, checks the right, makes the page by class name and only then moves
 * FCurrentDownBtn. That pointer is the record of which entry is really shown; RestoreDown brings
 * the buttons back to it after a refusal. Saving is left to the page.
 */
#include "masterdata/uParam.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "masterdata/uParamMenu.h"
#include "masterdata/uSettFrParent.h"
#include "platform/Skin.h"
#include "shell/uMainMenu.h"
#include "shell/uRights.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uScreenClasses.h"

namespace {

constexpr int kMarkerW = 4;
constexpr const char* cAskLeave = "确定要放弃修改吗！";

// The fade of a new page: none on the offscreen platform (tests).
int AeroTime() { return QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : TFParam::kAeroMs; }

}  // namespace

// ---------------------------------------------------------------- TParamMenuBtn

TParamMenuBtn::TParamMenuBtn(const TParamMenuItem& zItem, QWidget* parent) : QToolButton(parent), FItem(zItem) {
  setObjectName(QString::fromLatin1(zItem.Btn));
  setText(QString::fromUtf8(zItem.Caption));
  setCheckable(true);
  setAutoRaise(true);
  setFixedSize(TFParam::kMenuW, TFParam::kBtnH);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setCursor(Qt::PointingHandCursor);
  // paintEvent looks at underMouse(), so the button has to be repainted when the mouse enters or
  // leaves.
  setAttribute(Qt::WA_Hover);
}

void TParamMenuBtn::paintEvent(QPaintEvent* e) {
  const bool marked = isChecked() || underMouse();
  QPainter p(this);
  const QColor bar = hsp::Skin::Color(hsp::PaletteEntry::FocusSelectBg);
  // Pressed wins over hovered; the marker bar at the left edge is drawn for both.
  if (isChecked()) p.fillRect(rect(), hsp::Skin::Color(hsp::PaletteEntry::SelectBg));
  else if (underMouse()) p.fillRect(rect(), hsp::Skin::Color(QStringLiteral("ButtonHover")));
  if (marked) p.fillRect(QRect(0, 0, kMarkerW, height()), bar);
  QFont f = font();
  f.setBold(isChecked());
  p.setFont(f);
  p.setPen(isChecked() ? bar : hsp::Skin::Color(hsp::PaletteEntry::EditText));
  p.drawText(rect().adjusted(kMarkerW + 8, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
  p.setPen(hsp::Skin::Color(QStringLiteral("Border")));
  p.drawLine(kMarkerW + 8, height() - 1, width() - 8, height() - 1);
}

// ---------------------------------------------------------------- TFParam

TFParam::TFParam(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FParam"));
  setWindowTitle(QStringLiteral("参数设置"));
  const int w = kMenuW + 1 + kPageW, h = kPageH + 1 + kBarH;
  setFixedSize(w, h);

  spnl_Menu = new QFrame(this);
  spnl_Menu->setObjectName(QStringLiteral("spnl_Menu"));
  spnl_Menu->setGeometry(0, 0, kMenuW, kPageH);
  hsp::Skin::SetSection(spnl_Menu, QString::fromLatin1(hsp::section::Panel));
  spl_V = new QFrame(this);
  spl_V->setObjectName(QStringLiteral("spl_V"));
  spl_V->setFrameShape(QFrame::VLine);
  spl_V->setGeometry(kMenuW, 0, 1, kPageH);
  spnl_R = new QFrame(this);
  spnl_R->setObjectName(QStringLiteral("spnl_R"));
  spnl_R->setGeometry(kMenuW + 1, 0, kPageW, kPageH);
  spl_H = new QFrame(this);
  spl_H->setObjectName(QStringLiteral("spl_H"));
  spl_H->setFrameShape(QFrame::HLine);
  spl_H->setGeometry(0, kPageH, w, 1);

  grp_Menu = new QButtonGroup(this);
  grp_Menu->setExclusive(true);
  int y = 0;
  for (const TParamMenuItem& item : ParamMenu()) {
    auto* b = new TParamMenuBtn(item, spnl_Menu);
    b->move(0, y);
    y += kBtnH;
    // In the exclusive group Qt releases the old button as soon as another is clicked, before
    // btnClick has decided; hence RestoreDown.
    grp_Menu->addButton(b);
    MenuBtns.push_back(b);
    // clicked is not emitted by setChecked, so marking a button in code does not run btnClick
    // again.
    connect(b, &QToolButton::clicked, this, [this, b] { btnClick(b); });
  }

  const int by = kPageH + 1 + (kBarH - 32) / 2;
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(w - 20 - 90, by, 90, 32));
  // Counted from the right edge: 20 margin, 90 for close, 12 gap, 90 for save. At a width of 800
  // save starts at 588 and close at 690. resizeEvent repeats these numbers, so change both
  // together.
  SBtn_NextOk = AddButton("SBtn_NextOk", QStringLiteral("保存"), QRect(w - 20 - 90 - 12 - 90, by, 90, 32));
  BlueGetColoring(SBtn_NextOk);
  // In a dialog an auto-default button can be pressed by Enter in an input; neither saving nor
  // closing should happen that way.
  SBtn_NextOk->setAutoDefault(false);
  SBtn_No->setAutoDefault(false);
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { SBtn_NextOkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { reject(); });
}

void TFParam::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  if (!SBtn_No || !SBtn_NextOk) return;  // still being made
  // At least one button's height is kept for the page area, however low the window gets.
  const int w = width(), pageH = std::max(height() - 1 - kBarH, kBtnH);
  spnl_Menu->setGeometry(0, 0, kMenuW, pageH);
  spl_V->setGeometry(kMenuW, 0, 1, pageH);
  spnl_R->setGeometry(kMenuW + 1, 0, std::max(w - kMenuW - 1, 1), pageH);
  spl_H->setGeometry(0, pageH, w, 1);
  // on a small screen the menu's buttons share its height, the last one whole
  const int btnH = ParamMenuBtnHeight(pageH, int(MenuBtns.size()), kBtnH, kBtnLeastH);
  for (size_t i = 0; i < MenuBtns.size(); ++i) {
    MenuBtns[i]->setFixedSize(kMenuW, btnH);
    MenuBtns[i]->move(0, int(i) * btnH);
  }
  const int by = pageH + 1 + (kBarH - 32) / 2;
  SBtn_No->move(w - 20 - 90, by);
  SBtn_NextOk->move(w - 20 - 90 - 12 - 90, by);
}

TParamMenuBtn* TFParam::MenuBtn(int64_t zID) const {
  for (TParamMenuBtn* b : MenuBtns)
    if (b->Item().ID == zID) return b;
  return nullptr;
}

// Null when no page is shown or when the shown one is not a settings page.
TFrSettFrParent* TFParam::CurrentPage() const { return qobject_cast<TFrSettFrParent*>(CurrentFrame()); }

void TFParam::SetTypeGID(int64_t zID) {
  FTypeGID = zID;
  // An ID without a button is still stored, but the page stays as it is.
  if (TParamMenuBtn* b = MenuBtn(zID)) btnClick(b);
}

// Only the type is used: it is the ID of the menu entry to open.
bool TFParam::ReadData(const std::string&, const ISuperObject&, int zTypeID, bool) {
  SetTypeGID(zTypeID);
  TestNetState();
  return true;
}

void TFParam::RestoreDown() {
  if (FCurrentDownBtn) {
    FCurrentDownBtn->setChecked(true);
    return;
  }
  // An exclusive group does not let its pressed button be released, so the rule is lifted while
  // all are cleared.
  grp_Menu->setExclusive(false);
  for (TParamMenuBtn* b : MenuBtns) b->setChecked(false);
  grp_Menu->setExclusive(true);
}

void TFParam::btnClick(TParamMenuBtn* zBtn) {
  if (!zBtn) return;
  TFrFrameParent* shown = CurrentFrame();
  // Asked before anything changes, since the old page's edits are lost once it is replaced.
  if (shown && shown->IsEdit() && !TDlg::ShowMsgYN(cAskLeave)) {
    RestoreDown();
    return;
  }
  const TParamMenuItem& item = zBtn->Item();
  const std::string shownCaption = FCurrentDownBtn ? FCurrentDownBtn->text().toStdString() : std::string();
  // Compares the entry with the caption of the page shown, so FCurrentDownBtn must still be the
  // old button here.
  switch (ParamClickOf(item, shownCaption)) {
    case pckNone:
      TJons::ShowTip(cMsgRightRefused);
      RestoreDown();
      return;
    case pckSame:
      zBtn->setChecked(true);
      return;
    case pckNew:
      break;
  }
  const std::string cls = item.PageClass;
  // Checked before the frame is made, so an unknown class leaves the old page in place.
  if (!TPageClasses::Has(cls)) {
    TDlg::ShowErrTip("未注册的设置页：" + cls, "TFParam");
    RestoreDown();
    return;
  }
  // The lambda holds its own copy of the class name and so does not depend on this call's local
  // variable.
  CreateNewFrame({cls, [cls](QWidget* owner) { return TPageClasses::Create(cls, owner); }}, ParamPamm(item));
  FCurrentTypeID = item.ID;
  setWindowTitle(QStringLiteral("参数设置 - ") + zBtn->text());
  // Needed when SetTypeGID opens the page, because no mouse click has pressed the button then.
  zBtn->setChecked(true);
  FCurrentDownBtn = zBtn;
  UpdateFrame(spnl_R, 0, AeroTime());
  OrderTabs();
  // a page that does not choose its first input starts on the first in reading order
  TFrFrameParent* page = CurrentFrame();
  QWidget* focus = focusWidget();
  if (page && !(focus && page->isAncestorOf(focus)))
    for (QWidget* w : TabStopsInReadingOrder(page))
      if (w->isVisibleTo(page) && w->isEnabled()) {
        w->setFocus(Qt::TabFocusReason);
        break;
      }
}

// Tab runs through the page's inputs, then save, close and the menu.
void TFParam::OrderTabs() {
  std::vector<QWidget*> chain;
  if (TFrFrameParent* page = CurrentFrame()) chain = TabStopsInReadingOrder(page);
  chain.push_back(SBtn_NextOk);
  chain.push_back(SBtn_No);
  // the menu is one stop, as a group of radio buttons is: Qt lets one button
  // of an exclusive group take Tab (the one focused last), here the pressed one
  for (TParamMenuBtn* b : MenuBtns) {
    // With no page chosen yet the first button takes the stop, so the menu can still be reached by
    // keyboard.
    const bool stop = FCurrentDownBtn ? b == FCurrentDownBtn : b == MenuBtns.front();
    b->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    chain.push_back(b);
  }
  SetTabChain(chain);
}

bool TFParam::focusNextPrevChild(bool next) {
  // Rebuilt at each Tab press, because the page may have shown, hidden or added inputs since the
  // last one.
  OrderTabs();
  return TFFormParent::focusNextPrevChild(next);
}

void TFParam::SBtn_NextOkClick() {
  if (TMainMenu::IsDome(true)) return;
  if (TFrSettFrParent* page = CurrentPage()) page->SaveData(true);
}

// The close button and the dialog's Escape key both arrive here, so both ask about unsaved edits.
void TFParam::reject() {
  if (IsWaitOpen()) return;
  TFrFrameParent* shown = CurrentFrame();
  if (shown && shown->IsEdit() && !TDlg::ShowMsgYN(cAskLeave)) return;
  // The result is 2, which differs from Qt's Accepted (1) and Rejected (0).
  done(2);
}
