/*
 * Covers a host widget with a dimmed, labelled child while work runs, and holds input back from
 * the widgets inside the host. Open and Close bracket the state: Open sizes the overlay, may copy
 * the host's pixels, remembers the focus and installs an application-wide event filter; Close
 * undoes this. A second filter on the host, set at construction, refits the open overlay on
 * resize. FHasPicture decides whether painting starts from the copied pixels or from the live
 * widgets beneath.
 */
#include "platform/WaitOverlay.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "platform/Labels.h"

namespace hsp {

namespace {

// Paints, resizes and timers are not listed, so the host keeps drawing and laying itself out while
// covered.
bool IsInputEvent(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

WaitOverlay::WaitOverlay(QWidget* host) : QWidget(host), FHost(host) {
  setObjectName(QStringLiteral("sv_Wait"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_StyledBackground, false);
  FLabel = new ImageLabel(this);
  FLabel->setObjectName(QStringLiteral("lblWaitSave"));
  FLabel->setAlignment(Qt::AlignCenter);
  SetTextColor(QColor(0x26, 0x9f, 0xda));
  // Without an explicit hide, a child made before its host is shown would appear together with it.
  hide();
  if (FHost) FHost->installEventFilter(this);
}

WaitOverlay::~WaitOverlay() {
  if (FOpen) qApp->removeEventFilter(this);
}

void WaitOverlay::SetTextColor(const QColor& color) {
  FTextColor = color;
  FLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; background: transparent;").arg(color.name()));
  QFont f = FLabel->font();
  f.setPixelSize(16);
  FLabel->setFont(f);
}

void WaitOverlay::SetImage(const QPixmap& image) {
  FLabel->SetImage(image);
  PlaceLabel();
}

bool WaitOverlay::Open(const QString& text, int height) {
  if (FOpen) return false;
  FOpen = true;
  FHeight = height;
  FLabel->setText(text);
  FitToHost();
  // Must come before show(), or the window's picture could already contain the overlay. The flags
  // are tested first, so pending paints are forced only when a picture is wanted.
  SetHasPicture(FOverPicture && FHost && FHost->isVisible() && TakeHostPicture());
  FFocusBefore = QApplication::focusWidget();
  qApp->installEventFilter(this);
  show();
  raise();
  if (FFocusBefore && FHost && FHost->isAncestorOf(FFocusBefore)) setFocus(Qt::OtherFocusReason);
  return true;
}

void WaitOverlay::SetText(const QString& text) {
  if (!FOpen || FLabel->text() == text) return;
  FLabel->setText(text);
  PlaceLabel();
  if (isVisible()) repaint();
}

bool WaitOverlay::Close() {
  if (!FOpen) return false;
  FOpen = false;
  qApp->removeEventFilter(this);
  // the focus goes back where it was, unless the user is elsewhere by now;
  // only to an input of the host (the page) still shown: a focus that was
  // outside it when the overlay opened (the grid of the list a document was
  // opened from, on a tab now behind) is not taken back there, away from
  // the page in front
  QWidget* now = QApplication::focusWidget();
  const bool before = FFocusBefore && FHost && FHost->isAncestorOf(FFocusBefore) && FFocusBefore->isVisible() &&
                      FFocusBefore->isEnabled();
  // Decided before hide(), which moves the focus off the overlay. The overlay is a child of the
  // host, so focus resting on it counts as still inside.
  bool restore = before && (!now || now == FHost || FHost->isAncestorOf(now));
  hide();
  SetHasPicture(false);
  if (restore) FFocusBefore->setFocus(Qt::OtherFocusReason);
  FFocusBefore = nullptr;
  return true;
}

bool WaitOverlay::TakeHostPicture() {
  QWidget* top = FHost->window();
  // the window's picture holds what it shows once its pending paints are done
  QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
  QBackingStore* store = top->backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  // Only a window drawn into an image in memory has pixels to copy.
  if (!device || device->devType() != QInternal::Image) return false;
  const auto* image = static_cast<const QImage*>(device);
  const qreal ratio = image->devicePixelRatio();
  const QPoint at = FHost->mapTo(top, QPoint(0, 0));
  // From logical to device pixels: at ratio 1.5 a host at (10, 20) of 200 x 100 gives (15, 30) and
  // 300 x 150.
  const QRect part(qRound(at.x() * ratio), qRound(at.y() * ratio), qRound(FHost->width() * ratio),
                   qRound(FHost->height() * ratio));
  if (part.isEmpty() || !image->rect().contains(part)) return false;
  if (FPicture.size() != part.size() || FPicture.format() != image->format())
    FPicture = QImage(part.size(), image->format());
  FPicture.setDevicePixelRatio(ratio);
  const qsizetype bytes = static_cast<qsizetype>(part.width()) * image->depth() / 8;
  // Copied row by row, as the window's rows are longer than the part's. At 32 bits, a part 300
  // wide starting at x = 15 copies 1200 bytes from offset 60.
  for (int y = 0; y < part.height(); ++y)
    std::memcpy(FPicture.scanLine(y), image->constScanLine(part.y() + y) + part.x() * image->depth() / 8,
                static_cast<size_t>(bytes));
  return true;
}

void WaitOverlay::SetHasPicture(bool on) {
  FHasPicture = on;
  // over a picture nothing of the host shows through: the widgets under it
  // are left undrawn
  setAttribute(Qt::WA_OpaquePaintEvent, on);
}

void WaitOverlay::FitToHost() {
  if (!FHost) return;
  // No new picture is taken here, since the window now shows the overlay too.
  if (FHasPicture && FPicture.deviceIndependentSize().toSize() != FHost->size()) {
    SetHasPicture(false);
    update();
  }
  int h = FHeight > 0 ? std::min(FHeight, FHost->height()) : FHost->height();
  setGeometry(0, 0, FHost->width(), h);
  PlaceLabel();
}

// A hint 500 wide in an overlay of 300 is cut to 300 at x = 0; one of 100 sits at x = 100.
void WaitOverlay::PlaceLabel() {
  QSize hint = FLabel->sizeHint();
  int w = std::min(std::max(hint.width(), 1), std::max(width(), 1));
  int h = std::max(hint.height(), 24);
  FLabel->setGeometry((width() - w) / 2, height() / 3, w, h);
}

bool WaitOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FHost) {
    if (event->type() == QEvent::Resize && FOpen) FitToHost();
    return false;
  }
  if (!FOpen || !IsInputEvent(event->type())) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || !FHost) return false;
  // The overlay's own events must pass, so that its handlers below can accept them.
  if (w == this || isAncestorOf(w)) return false;
  if (w == FHost || FHost->isAncestorOf(w)) {
    event->accept();
    return true;
  }
  return false;
}

void WaitOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (FHasPicture) p.drawImage(0, 0, FPicture);
  QColor bg = palette().color(QPalette::Window);
  // 235 of 255 leaves about 8% of what lies beneath visible.
  bg.setAlpha(235);
  p.fillRect(rect(), bg);
}

// These handlers accept because an ignored key or mouse event would travel on to the parent, the
// host.
void WaitOverlay::keyPressEvent(QKeyEvent* e) { e->accept(); }
void WaitOverlay::keyReleaseEvent(QKeyEvent* e) { e->accept(); }
void WaitOverlay::mousePressEvent(QMouseEvent* e) { e->accept(); }
void WaitOverlay::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void WaitOverlay::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void WaitOverlay::wheelEvent(QWheelEvent* e) { e->accept(); }

}  // namespace hsp
