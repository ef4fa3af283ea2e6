/*
 * Builds a tool bar at the bottom of a panel and leads button clicks, menu items and shortcut keys
 * to one handler through Click. Refresh clears the old bar, plans the entries, makes a button for
 * each and ends in UpdatePost, which also runs on each resize of the panel and chooses between the
 * full bar, a compact one and an overflow menu. FEntries and FButtons are parallel and must keep
 * the same order. FToolCon holds the buttons, menus and actions for lookup by name and for
 * deletion, FKeys the shortcuts.
 */
#include "ui/uTool.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Where a bar button draws: its picture 3 pixels in, the caption 2 pixels
// right of the picture, the drop-down arrow in the last 12 pixels; so a
// caption of n characters fits n * width of "测" + 25 (+ 37 with the arrow).
constexpr int kImgLeft = 3;
constexpr int kImgSize = 16;
constexpr int kImgGap = 2;
constexpr int kArrowW = 12;
// A bar wider than its page shows its buttons compact: captions without
// pictures, 4 pixels either side (the page keeps every button, 退出 last).
constexpr const char* kCompactProp = "hsCompact";
constexpr int kCompactPad = 4;

// The width of a button of a compact bar.
int CompactWidth(const TToolBtnEntry& zEntry, int zFontW) {
  const int full = ToolBtnWidth(zEntry.Type, zEntry.Caption, zFontW);
  // The 21 pixels for picture and gaps give way to a pad of 4, so a button of 77 shrinks to 60; a
  // divider has no caption and keeps its width.
  return zEntry.Type == kToolBtnDivider ? full : full - (kImgLeft + kImgSize + kImgGap) + kCompactPad;
}

// The skin's colour of that name, else the fallback.
QColor SkinColor(const char* zName, const QColor& zElse) {
  const QColor c = hsp::Skin::Color(QString::fromLatin1(zName));
  return c.isValid() ? c : zElse;
}

// Where the keys of a bar act: the page (frame) that holds it, else its window.
QWidget* KeyScope(QWidget* zPanel) {
  // The nearest match wins. inherits() compares class names at run time, so the frame's header is
  // not needed here.
  for (QWidget* w = zPanel; w; w = w->parentWidget())
    if (w->inherits("TFrFrameParent") || w->isWindow()) return w;
  return zPanel;
}

// Draws a button of the bar: flat, its caption and picture kept to the
// widths the bar gives it.
void PaintToolButton(QToolButton* b, int zType) {
  QPainter p(b);
  if (zType == kToolBtnDivider) {
    p.setPen(SkinColor("Border", b->palette().color(QPalette::Mid)));
    const int x = b->width() / 2;
    p.drawLine(x, 3, x, b->height() - 4);
    return;
  }
  // An open drop-down counts like hovering, so its button stays lit while the mouse is in the
  // menu.
  if (b->isEnabled() && (b->underMouse() || b->isDown() || (b->menu() && b->menu()->isVisible()))) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(SkinColor("ButtonHover", b->palette().color(QPalette::Midlight)));
    p.drawRoundedRect(b->rect().adjusted(0, 0, -1, -1), 3, 3);
  }
  const QIcon::Mode mode = b->isEnabled() ? QIcon::Normal : QIcon::Disabled;
  const bool compact = b->property(kCompactProp).toBool();
  if (!b->icon().isNull() && !compact)
    b->icon().paint(&p, QRect(kImgLeft, (b->height() - kImgSize) / 2, kImgSize, kImgSize), Qt::AlignCenter, mode);
  const QColor text = b->isEnabled()
                          ? b->palette().color(QPalette::ButtonText)
                          : SkinColor("Disabled", b->palette().color(QPalette::Disabled, QPalette::ButtonText));
  p.setPen(text);
  const int textLeft = compact ? kCompactPad : kImgLeft + kImgSize + kImgGap;
  // On a full bar, a plain button 80 wide has its text from 21 to 80, a drop-down one from 21 to
  // 68. The floor of 0 below keeps the width from going negative on a very narrow button.
  const int textRight = b->width() - (zType == kToolBtnDrop ? kArrowW : 0);
  p.drawText(QRect(textLeft, 0, std::max(0, textRight - textLeft), b->height()), Qt::AlignLeft | Qt::AlignVCenter,
             b->text());
  if (zType == kToolBtnDrop) {
    // For a width of 80 and a height of 24 the center is 73,13 and the triangle runs 70,11 - 76,11
    // - 73,15, inside the last 12 pixels.
    const int cx = b->width() - kArrowW / 2 - 1, cy = b->height() / 2 + 1;
    QPolygon arrow;
    arrow << QPoint(cx - 3, cy - 2) << QPoint(cx + 3, cy - 2) << QPoint(cx, cy + 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(text);
    p.drawPolygon(arrow);
  }
}

// A button of the bar.
class TToolButton : public hsp::SpeedButton {
 public:
  TToolButton(QWidget* parent, int zType) : hsp::SpeedButton(parent), FType(zType) {}

 protected:
  void paintEvent(QPaintEvent*) override { PaintToolButton(this, FType); }

 private:
  int FType;
};

// The overflow button "»" at the end of a bar that does not fit: drawn as
// the bar's buttons are, but none of them.
class TMoreButton : public QToolButton {
 public:
  explicit TMoreButton(QWidget* parent) : QToolButton(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override { PaintToolButton(this, kToolBtnPlain); }
};

}  // namespace

TTool::TTool(QWidget* zPanel, TNotifyEvent zOnBtnClick) : qPanel(zPanel), FOnBtnClick(std::move(zOnBtnClick)) {
  auto* bar = new QFrame(zPanel);
  bar->setObjectName(QStringLiteral("pnl_MainTool"));
  bar->setFrameShape(QFrame::NoFrame);
  hsp::Skin::SetSection(bar, QString::fromLatin1(hsp::section::TrackBar));
  bar->setContentsMargins(0, 0, 0, kBarBottomPad);
  bar->setFixedHeight(kBarHeight);
  bar->resize(kToolEmptyWidth, kBarHeight);
  auto* grip = new QFrame(bar);
  grip->setObjectName(QStringLiteral("pnl_MTWLine"));
  grip->setFrameShape(QFrame::NoFrame);
  hsp::Skin::SetSection(grip, QString::fromLatin1(hsp::section::Griph));
  grip->setGeometry(0, 0, kGripWidth, kBarHeight);
  qToolPanel = bar;
  if (zPanel) {
    zPanel->ensurePolished();
    // Measured after polishing, since the style may set the panel's font; button widths are
    // derived from it.
    qFontW = TCon::GetTextWidth(zPanel, "测");
    // Lets eventFilter hear the panel's resizes and fit the bar again.
    zPanel->installEventFilter(this);
  }
  FMoreMenu = new QMenu(bar);
  FMoreMenu->setObjectName(QStringLiteral("pm_ToolMore"));
  // Filled anew at each opening, so the items show the captions and enabled states the buttons
  // have by then.
  connect(FMoreMenu, &QMenu::aboutToShow, this, [this] { FillMore(); });
  FCmdMenu = new QMenu(bar);
  FCmdMenu->setObjectName(QStringLiteral("pm_ToolCmds"));
  auto* more = new TMoreButton(bar);
  more->setObjectName(QStringLiteral("btn_ToolMore"));
  more->setAutoRaise(true);
  more->setFocusPolicy(Qt::NoFocus);
  // Drawn as compact for good, so "»" starts at 4 and leaves no room for a picture.
  more->setProperty(kCompactProp, true);
  more->setText(QStringLiteral("»"));
  more->setToolTip(QStringLiteral("更多"));
  more->setMenu(FMoreMenu);
  more->setPopupMode(QToolButton::InstantPopup);
  more->hide();
  FMore = more;
  bar->show();
  UpdatePost();
}

TTool::~TTool() {
  // Runs while the bar still exists, because it deletes the bar's buttons and menus one by one;
  // the overflow button and the two menus are children of the bar and go with it below.
  Clear();
  if (qPanel) qPanel->removeEventFilter(this);
  delete qToolPanel.data();
}

ISuperObject TTool::ToToolBtn(const ISuperObject& zToolBtnData) { return ::ToToolBtn(zToolBtnData); }

void TTool::Refresh(const ISuperObject& zBtnList) {
  Clear();
  // Tested after Clear, so a nil list leaves an empty bar and not the old one.
  if (!zBtnList) return;
  qBtnList = ::ToToolBtn(zBtnList);
  // Without UserMain both flags are false, save that FAuditAlways sets the first by itself.
  const bool isAdu = FAuditAlways || (UserMain && UserMain->B_IsAdu());
  const bool isPro = UserMain && UserMain->B_IsPro();
  FEntries = ToolBarPlan(qBtnList, isAdu, isPro, qFontW, FTypeIdx);
  // One element per entry, in order: SttCaption, Relayout and UpdatePost find a button's entry by
  // its index.
  for (const TToolBtnEntry& e : FEntries) FButtons.emplace_back(AddBtn(e));
  if (qPanel && !FButtons.empty()) {
    // the buttons take no focus: the key lists them all as a menu
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(kToolMenuKey)), KeyScope(qPanel));
    key->setObjectName(QStringLiteral("K_ToolCmds"));
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, [this] { ShowCommands(); });
    // Kept with the command keys, so that Clear removes it too and a second Refresh does not leave
    // two shortcuts on one key, which would make it ambiguous.
    FKeys.emplace_back(key);
  }
  if (qToolPanel) qToolPanel->resize(ToolBarWidth(FEntries), kBarHeight);
  UpdatePost();
}

void TTool::Clear() {
  // Actions are skipped because they belong to their menu and die with it; the guarded pointers of
  // those already gone read as null.
  for (const QPointer<QObject>& c : FToolCon)
    if (c && !qobject_cast<QAction*>(c.data())) delete c.data();
  FToolCon.clear();
  for (const QPointer<QObject>& k : FKeys) delete k.data();
  FKeys.clear();
  FEntries.clear();
  FButtons.clear();
  // It pointed to one of the menus just deleted; null makes ShowMenu answer false.
  FBatMenu = nullptr;
  FShown = 0;
  // With FButtons empty this only empties the overflow menu, whose items stood for the deleted
  // buttons.
  FillMore();
  if (FMore) FMore->hide();
  if (qToolPanel) qToolPanel->resize(ToolBarWidth(FEntries), kBarHeight);
}

hsp::SpeedButton* TTool::AddBtn(const TToolBtnEntry& zEntry) {
  hsp::SpeedButton* b = new TToolButton(qToolPanel, zEntry.Type);
  b->setObjectName(Q(zEntry.Name));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  // FillCommands reads this to tell dividers from commands.
  b->setProperty("toolType", zEntry.Type);
  if (zEntry.Type != kToolBtnDivider) {
    b->setText(Q(zEntry.Caption));
    if (zEntry.ImgIdx >= 0) b->setIcon(TDm::Icon(zEntry.ImgIdx));
    b->setIconSize(QSize(kImgSize, kImgSize));
    if (!zEntry.Key.empty()) b->setToolTip(Q(ToolBtnTip(zEntry.Caption, zEntry.Key)));
  }
  if (zEntry.Type == kToolBtnDrop) {
    // A drop-down button gets neither a click handler nor a key of its own; its menu items have
    // both.
    b->setMenu(AddMunu(zEntry));
    b->setPopupMode(QToolButton::InstantPopup);
  } else if (zEntry.Type != kToolBtnDivider) {
    connect(b, &QToolButton::clicked, this, [this, b] { Click(b); });
    BindKey(b, zEntry.Key);
  }
  // The place in the full bar; UpdatePost may still narrow, move or hide the button.
  b->setGeometry(zEntry.Left, 0, zEntry.Width, GetPHeight());
  b->show();
  FToolCon.emplace_back(b);
  return b;
}

QMenu* TTool::AddMunu(const TToolBtnEntry& zEntry) {
  auto* menu = new QMenu(qToolPanel);
  menu->setObjectName(Q(zEntry.MenuName));
  // Entered before its actions and before its button, so Find meets them in that order if a name
  // occurs twice.
  FToolCon.emplace_back(menu);
  for (const TToolMenuEntry& m : zEntry.Menu) {
    // the key shown right of the caption
    const QString text = Q(m.Caption) + (m.Key.empty() ? QString() : QStringLiteral("\t") + Q(m.Key));
    // The text after the tab is only shown; the working key is the shortcut made by BindKey.
    QAction* a = m.IsSeparator ? menu->addSeparator() : menu->addAction(text);
    a->setObjectName(Q(m.Name));
    if (!m.IsSeparator) {
      if (m.ImgIdx >= 0) a->setIcon(TDm::Icon(m.ImgIdx));
      connect(a, &QAction::triggered, this, [this, a] { Click(a); });
    }
    FToolCon.emplace_back(a);
    if (!m.IsSeparator) BindKey(a, m.Key);
  }
  // Remembered for ShowMenu, which opens this menu at a given point.
  if (zEntry.BtnName == "Bat") FBatMenu = menu;
  return menu;
}

void TTool::Click(QObject* Sender) {
  if (FOnBtnClick) FOnBtnClick(Sender);
}

void TTool::BindKey(QObject* zCmd, const std::string& zKey) {
  if (zKey.empty() || !qPanel) return;
  const QKeySequence seq(Q(zKey), QKeySequence::PortableText);
  // a command on the bar twice (a button and a menu item): the first one keeps the key
  for (const QPointer<QObject>& c : FKeys)
    if (auto* k = qobject_cast<QShortcut*>(c.data()); k && k->key() == seq) return;
  auto* key = new QShortcut(seq, KeyScope(qPanel));
  key->setObjectName(QStringLiteral("K_") + zCmd->objectName());
  key->setContext(Qt::WidgetWithChildrenShortcut);
  // The command may be destroyed before its key; the guarded pointer then makes both casts below
  // null and the key does nothing.
  QPointer<QObject> cmd = zCmd;
  connect(key, &QShortcut::activated, this, [this, cmd] {
    const auto* w = qobject_cast<QWidget*>(cmd.data());
    const auto* a = qobject_cast<QAction*>(cmd.data());
    // Only the enabled state counts, not visibility, so the key still works for a button moved to
    // the overflow menu.
    if ((w && w->isEnabled()) || (a && a->isEnabled())) Click(cmd);
  });
  FKeys.emplace_back(key);
}

QObject* TTool::Find(const std::string& zName) const {
  const QString name = Q(zName);
  for (const QPointer<QObject>& c : FToolCon)
    if (c && c->objectName() == name) return c.data();
  return nullptr;
}

bool TTool::IsBtn(const std::string& zBtnName) const { return Find("T_" + zBtnName) != nullptr; }

hsp::SpeedButton* TTool::GetSpeedButton(const std::string& zCaption) const {
  return qobject_cast<hsp::SpeedButton*>(Find("T_" + zCaption));
}

void TTool::Enabled(QObject* Sender, bool zEnabled) {
  // A null Sender fails both casts and is ignored, so the list version below can pass on names
  // that Find does not know.
  if (auto* w = qobject_cast<QWidget*>(Sender))
    w->setEnabled(zEnabled);
  else if (auto* a = qobject_cast<QAction*>(Sender))
    a->setEnabled(zEnabled);
}

void TTool::Enabled(const std::vector<std::string>& zBtnNames, bool zEnabled) {
  for (const std::string& n : zBtnNames) Enabled(Find("T_" + n), zEnabled);
}

void TTool::SttCaption(const std::string& zBtnName, const std::string& zNewCaption) {
  QObject* c = Find("T_" + zBtnName);
  if (auto* a = qobject_cast<QAction*>(c)) {
    // the key named right of the caption stays
    const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
    // The tab is kept along with the key: "Save\tCtrl+S" renamed to "Store" becomes
    // "Store\tCtrl+S".
    a->setText(Q(zNewCaption) + (tab < 0 ? QString() : a->text().mid(tab)));
    return;
  }
  auto* b = qobject_cast<hsp::SpeedButton*>(c);
  if (!b) return;
  b->setText(Q(zNewCaption));
  for (size_t i = 0; i < FButtons.size(); ++i)
    if (FButtons[i] == b) {
      // Relayout computes the width from the entry's caption, not from the button, so this must be
      // set before it runs.
      FEntries[i].Caption = zNewCaption;
      if (!FEntries[i].Key.empty()) b->setToolTip(Q(ToolBtnTip(zNewCaption, FEntries[i].Key)));
    }
  Relayout();
}

void TTool::Relayout() {
  // Works out the full-size places again, as a longer or shorter caption moves the buttons after
  // it.
  ToolBarRelayout(FEntries, qFontW);
  for (size_t i = 0; i < FButtons.size(); ++i)
    if (FButtons[i]) FButtons[i]->setGeometry(FEntries[i].Left, 0, FEntries[i].Width, GetPHeight());
  if (qToolPanel) qToolPanel->resize(ToolBarWidth(FEntries), kBarHeight);
  UpdatePost();
}

bool TTool::ShowMenu(int X, int Y, int ACol, int ARow, bool zByKey) {
  (void)ACol;
  (void)ARow;
  // False tells the caller that the bar has no such menu and nothing was opened.
  if (!FBatMenu) return false;
  if (zByKey)
    TCon::PopupByKey(FBatMenu, QPoint(X, Y));
  else
    FBatMenu->popup(QPoint(X, Y));
  return true;
}

void TTool::UpdatePost() {
  if (!qPanel || !qToolPanel) return;
  const QMargins pad = qPanel->contentsMargins();
  // the whole bar where the page has room for it, else compact, and what
  // finds no room even so in the overflow menu
  const int room = qPanel->width() - pad.left() - pad.right();
  const bool compact = !FEntries.empty() && ToolBarWidth(FEntries) > room;
  // A copy, so FEntries keeps the full widths and the bar can return to full size when the panel
  // grows.
  std::vector<TToolBtnEntry> placed = FEntries;
  if (compact) {
    int left = kToolFirstLeft;
    for (TToolBtnEntry& e : placed) {
      e.Left = left;
      e.Width = CompactWidth(e, qFontW);
      // Each entry starts right after the one before, closing the gaps left by the narrower
      // widths.
      left = e.Right() + 1;
    }
  }
  FShown = ToolBarFitCount(placed, room);
  for (size_t i = 0; i < FButtons.size() && i < placed.size(); ++i) {
    if (!FButtons[i]) continue;
    // PaintToolButton reads this to leave out the picture, in step with the narrower width set
    // next.
    FButtons[i]->setProperty(kCompactProp, compact);
    FButtons[i]->setGeometry(placed[i].Left, 0, placed[i].Width, GetPHeight());
    FButtons[i]->setVisible(i < FShown);
  }
  int width = ToolBarWidth(placed);
  if (FMore) {
    const bool more = FShown < placed.size();
    if (more) {
      // The overflow button follows the last button shown, or takes the first place if not even
      // one fits.
      const int left = FShown > 0 ? placed[FShown - 1].Right() + 1 : kToolFirstLeft;
      FMore->setGeometry(left, 0, kToolMoreWidth, GetPHeight());
      // The bar now ends behind the overflow button: a left of 200 gives 200 + kToolMoreWidth + 1,
      // whatever the hidden buttons would need.
      width = left + kToolMoreWidth + 1;
    }
    FMore->setVisible(more);
  }
  // Must follow the new FShown, since the menu lists the buttons from that index on.
  FillMore();
  qToolPanel->resize(width, kBarHeight);
  // Sits at the panel's lower edge, above its bottom margin; the height is read after the resize.
  qToolPanel->move(pad.left(), qPanel->height() - qToolPanel->height() - pad.bottom());
  // Called last, so the handler finds the bar at its final place and size.
  if (FOnPlaced) FOnPlaced();
}

void TTool::FillMore() {
  if (!FMoreMenu) return;
  // Must come before the menu is cleared: QMenu::clear keeps actions that another widget still
  // holds, and their shortcuts would stay alive on the bar.
  for (const QPointer<QAction>& a : FMoreKeys)
    if (a && qToolPanel) qToolPanel->removeAction(a);
  FMoreKeys.clear();
  FillCommands(FMoreMenu, FShown, true);
}

void TTool::ShowCommands() {
  if (!FCmdMenu || !qToolPanel) return;
  // Lists the whole bar from index 0, shown or not, and takes over no shortcuts, which the buttons
  // and the overflow items already hold.
  FillCommands(FCmdMenu, 0, false);
  if (FCmdMenu->isEmpty()) return;
  TCon::PopupByKey(FCmdMenu, qToolPanel->mapToGlobal(QPoint(0, qToolPanel->height())));
}

void TTool::FillCommands(QMenu* zMenu, size_t zFrom, bool zKeys) {
  zMenu->clear();
  bool lineDue = false;
  for (size_t i = zFrom; i < FButtons.size(); ++i) {
    hsp::SpeedButton* b = FButtons[i];
    if (!b) continue;
    if (b->property("toolType").toInt() == kToolBtnDivider) {
      // A divider only notes that a line is due, and the next command draws it. So A, divider,
      // divider, B gives A, one line, B, and dividers at the start or end leave none.
      lineDue = !zMenu->isEmpty();
      continue;
    }
    if (lineDue) zMenu->addSeparator();
    lineDue = false;
    if (QMenu* drop = b->menu()) {
      // Adds the drop-down's own menu action, not a copy, so the text, icon and state set here are
      // the same in both command menus.
      QAction* sub = zMenu->addMenu(drop);
      sub->setText(b->text());
      sub->setIcon(b->icon());
      sub->setEnabled(b->isEnabled());
      continue;
    }
    QAction* a = zMenu->addAction(b->icon(), b->text());
    a->setObjectName(b->objectName());
    a->setEnabled(b->isEnabled());
    a->setToolTip(b->toolTip());
    QPointer<hsp::SpeedButton> btn(b);
    // Clicking the button takes the same path as the mouse, also while it is hidden; the pointer
    // is checked because the bar may have been rebuilt since.
    connect(a, &QAction::triggered, this, [btn] {
      if (btn && btn->isEnabled()) btn->click();
    });
    // a hidden button's shortcut goes with its item
    if (zKeys && !b->shortcut().isEmpty() && qToolPanel) {
      a->setShortcut(b->shortcut());
      // A shortcut acts through the widgets that hold its action; the bar is visible while the
      // menu is closed, so the key works without opening it.
      qToolPanel->addAction(a);
      FMoreKeys.emplace_back(a);
    }
  }
}

int TTool::GetPHeight() const {
  // Without the bar, the height it is given in the constructor less its bottom margin.
  if (!qToolPanel) return kBarHeight - kBarBottomPad;
  const QMargins pad = qToolPanel->contentsMargins();
  return qToolPanel->height() - pad.top() - pad.bottom();
}

bool TTool::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qPanel && event->type() == QEvent::Resize) UpdatePost();
  // The resize is only watched and passed on, so the panel handles it as usual.
  return QObject::eventFilter(watched, event);
}
