/*
 * Builds the main-menu buttons and steers the one menu form they share. A press, a key, a due
 * hover switch and a press that closed some other pop-up all end in MenuClickBtn, which hooks the
 * form's callbacks to this object, fills the form and drops it down. Hovering only records a wish
 * and starts the timer; SwitchDue checks that wish again before it closes one menu and opens the
 * next. An event filter on the whole application supplies what the buttons cannot hear themselves.
 */
#include "uMenuTopBar.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QFontMetrics>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "platform/Skin.h"
#include "shell/uMenuForm.h"
#include "shell/uMenuLayout.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "ui/uDm.h"

namespace {

constexpr int kBtnH = 26;

}  // namespace

TMenuTopBar::TMenuTopBar(QWidget* zTopPanel, QWidget* zHideBtn, TFMenuForm* zMenuForm, QObject* parent)
    : QObject(parent), FPanel(zTopPanel), FHideBtn(zHideBtn), FForm(zMenuForm) {
  if (FPanel) {
    // Polishing applies the style's font before it is measured; InitTopMenu sizes the buttons by
    // this width.
    FPanel->ensurePolished();
    qFontW = QFontMetrics(FPanel->font()).horizontalAdvance(QStringLiteral("测"));
  }
  FSwitch = new QTimer(this);
  FSwitch->setObjectName(QStringLiteral("tmr_Switch"));
  FSwitch->setSingleShot(true);
  FSwitch->setInterval(kSwitchMs);
  connect(FSwitch, &QTimer::timeout, this, &TMenuTopBar::SwitchDue);
  if (FPanel) {
    // F10, as a menu bar's key: the buttons take no focus, the key is the
    // way to the menus without the mouse
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), FPanel);
    key->setObjectName(QStringLiteral("key_TopMenu"));
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { OpenByKey(0); });
  }
  // a press on a top menu that closes another drop-down (a box's list on
  // the page) reaches only that drop-down, and X11 does not replay it: the
  // bar watches for it and opens the menu pressed
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// The form is not owned here and may live longer. Its callbacks capture this object, so they must
// be emptied before it goes.
TMenuTopBar::~TMenuTopBar() {
  if (FForm) {
    FForm->FFocus = nullptr;
    FForm->FMoveOutside = nullptr;
    FForm->FStepMenu = nullptr;
  }
  clear();
}

// The QPointer members that name a deleted button turn null by themselves, so no stale button can
// be opened afterwards.
void TMenuTopBar::clear() {
  FSwitch->stop();
  for (QToolButton* b : qMenuItems) delete b;
  qMenuItems.clear();
}

QToolButton* TMenuTopBar::CurrentBtn() const { return qCBtn; }

QToolButton* TMenuTopBar::MenuButton(int64_t zMenuID) const {
  for (QToolButton* b : qMenuItems)
    if (MenuTag(b) == zMenuID) return b;
  return nullptr;
}

void TMenuTopBar::GetColoring(QToolButton* b) {
  const QString text = TDm::BGColor(cltLock).name();
  b->setStyleSheet(QStringLiteral("QToolButton { color: %1; padding: 2px 4px; }"
                                  "QToolButton:hover, QToolButton:checked { background-color: rgba(255, 255, 255, 46); }")
                       .arg(text));
}

// May be called again to rebuild the bar, as the old buttons are freed first. Without a panel or a
// catalogue the bar stays empty.
void TMenuTopBar::InitTopMenu() {
  clear();
  if (!FPanel || !RecCatalog) return;
  const bool pro = UserMain && UserMain->B_IsPro();
  // QRect's right() is the last pixel inside, hence the + 1: a button at 0 that is 60 wide has
  // right() 59, and the next starts at 60.
  int x = FHideBtn ? FHideBtn->geometry().right() + 1 : 0;
  for (const ISuperObject& row : TopMenuRows(RecCatalog->MenuList(), pro)) {
    const int64_t id = TJons::IV(row, "mn_ID");
    const int img = static_cast<int>(TJons::IV(row, "mn_ImgIdx"));
    const QString caption = QString::fromStdString(TJons::S(row, "mn_Name"));
    QIcon icon;
    icon.addPixmap(TDm::Image(16, img), QIcon::Normal);
    icon.addPixmap(TDm::Image(16, img + 1), QIcon::Active);
    icon.addPixmap(TDm::Image(16, img + 1), QIcon::Selected);
    QToolButton* b = NewMenuToolButton(FPanel, QStringLiteral("tmn_%1").arg(id), id, caption, icon, 16,
                                       Qt::ToolButtonTextBesideIcon, this);
    b->setProperty("imgIdx", img);
    GetColoring(b);
    // One wide character per caption character plus 30 pixels for picture and padding: four
    // characters at 12 pixels give 4 * 12 + 30 = 78.
    b->setGeometry(x, 0, static_cast<int>(caption.size()) * qFontW + 30, kBtnH);
    // the menu drops down on the press, as a menu bar's does: a press that
    // closed an open drop-down (a box's list on the page) comes again after
    // it, maybe after its release, and still opens the menu
    connect(b, &QToolButton::pressed, this, [this, b] {
      MenuClickBtn(b);
      // The menu is already open by now, so the button is released here instead of waiting for a
      // mouse release that the pop-up may take.
      b->setDown(false);
    });
    x = b->geometry().right() + 1;
    qMenuItems.push_back(b);
  }
}

void TMenuTopBar::MenuClickBtn(QToolButton* Sender) {
  if (!Sender || !FForm) return;
  // A switch still waiting would otherwise fall due over the menu opened here. The state below is
  // set before the form is shown, so that a cancel left from the previous menu does not carry over
  // and callbacks see the new button.
  FSwitch->stop();
  qCBtn = Sender;
  FShownBtn = Sender;
  FUnderMouse = Sender;
  FNotOpen = false;
  FForm->FFocus = [this] { FNotOpen = true; };
  FForm->FMoveOutside = [this](const QPoint& p) { MoveOutside(p); };
  FForm->FStepMenu = [this](int zStep) { StepMenu(zStep); };
  FForm->ShowMenuItem(MenuTag(Sender), Sender->property("imgIdx").toInt(), Sender->text().toStdString(),
                      TFMenuForm::RoomBelow(Sender));
  FForm->DropDown(Sender);
}

void TMenuTopBar::OpenByKey(int zIndex) {
  // On an empty bar F10 asks for index 0, which is already outside, and nothing happens.
  if (zIndex < 0 || static_cast<size_t>(zIndex) >= qMenuItems.size() || !FForm) return;
  // An open menu is closed before the next one is filled; the highlight comes last, as it needs
  // the new entries.
  if (FForm->isVisible()) FForm->close();
  MenuClickBtn(qMenuItems[static_cast<size_t>(zIndex)]);
  FForm->HighlightFirst();
}

void TMenuTopBar::StepMenu(int zStep) {
  // The step counts from the button whose menu is shown, not from one merely hovered. If that
  // button is gone, TopMenuStep gets -1 as the position.
  const auto at = std::find(qMenuItems.begin(), qMenuItems.end(), FShownBtn.data());
  OpenByKey(TopMenuStep(static_cast<int>(qMenuItems.size()),
                        at == qMenuItems.end() ? -1 : static_cast<int>(at - qMenuItems.begin()), zStep));
}

void TMenuTopBar::btnMouseEnter(QToolButton* Sender) {
  if (!Sender || !FForm || !FForm->isVisible()) return;
  FUnderMouse = Sender;
  qCBtn = Sender;
  // Coming back to the button whose menu is open withdraws the pending wish.
  if (Sender == FShownBtn) {
    FSwitch->stop();
    return;
  }
  FNotOpen = false;
  // Starting a running timer begins the wait anew: with B entered at 0 ms and C at 150 ms, only
  // C's menu is due, at 350 ms.
  FSwitch->start();
}

void TMenuTopBar::SwitchDue() {
  QToolButton* b = qCBtn;
  // All of this may have changed during the wait: the wish cancelled, the button deleted, its menu
  // opened by a press, or the form closed.
  if (FNotOpen || !b || b == FShownBtn || !FForm || !FForm->isVisible()) return;
  FForm->close();
  MenuClickBtn(b);
}

void TMenuTopBar::MoveOutside(const QPoint& zGlobal) {
  QToolButton* over = nullptr;
  for (QToolButton* b : qMenuItems)
    if (b->isVisible() && b->rect().contains(b->mapFromGlobal(zGlobal))) over = b;
  // Only a change of button counts. Passing on every mouse move would restart the timer each time,
  // and the switch would not fall due while the mouse moves within a button. Leaving all buttons
  // stores null, so entering the same one again counts as new.
  if (over == FUnderMouse) return;
  FUnderMouse = over;
  if (over) btnMouseEnter(over);
}

void TMenuTopBar::DropStaleHover() {
  // the pop-up form held the mouse while it was open: the button it dropped
  // from never heard the mouse leave, and would stay lit under the page the
  // form opened
  const QPoint at = QCursor::pos();
  for (QToolButton* b : qMenuItems)
    if (b->testAttribute(Qt::WA_UnderMouse) && !b->rect().contains(b->mapFromGlobal(at))) {
      // The attribute is what the style draws the hover from, so it is cleared before the button
      // is told of the leave and repainted.
      b->setAttribute(Qt::WA_UnderMouse, false);
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(b, &leave);
      b->update();
    }
}

bool TMenuTopBar::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Hide && watched == FForm.data()) DropStaleHover();
  if (e->type() == QEvent::MouseButtonPress) {
    auto* popup = qobject_cast<QWidget*>(watched);
    // Concerns pop-ups other than the menu form, and only presses outside their rectangle, which
    // are the ones that close them.
    if (popup && popup->isWindow() && popup->windowType() == Qt::Popup && popup != FForm) {
      const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      if (!popup->rect().contains(popup->mapFromGlobal(at)))
        for (QToolButton* b : qMenuItems)
          if (b->isVisible() && b->rect().contains(b->mapFromGlobal(at))) {
            QPointer<QToolButton> pressed(b);
            // The zero delay lets the pop-up handle the press and close first. If a pop-up is open
            // by then, perhaps the menu itself after a repeated press, nothing more is opened; the
            // QPointer covers a button deleted in between.
            QTimer::singleShot(0, this, [this, pressed] {
              if (pressed && !QApplication::activePopupWidget()) MenuClickBtn(pressed);
            });
          }
    }
    // The filter only watches: the event is passed on, so the pop-up still gets its press.
    return QObject::eventFilter(watched, e);
  }
  if (e->type() == QEvent::Enter)
    if (auto* b = qobject_cast<QToolButton*>(watched)) btnMouseEnter(b);
  return QObject::eventFilter(watched, e);
}
