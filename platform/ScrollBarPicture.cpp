/*
 * Filters a scroll bar's paint events and answers them from a kept image while the compared state
 * is unchanged. Keep attaches a filter object to the bar and finds it again by its object name. On
 * a paint, eventFilter takes the style option from Option, compares it and the palette, style and
 * pixel ratio with those of the last picture, and renders a new picture only on a difference.
 * Returning true stops the bar's own paintEvent; returning false lets it run.
 */
#include "platform/ScrollBarPicture.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace hsp {

namespace {

// initStyleOption is protected: reached through a class that only names it
struct TBarAccess : QScrollBar {
  using QScrollBar::initStyleOption;
};

// The option's rect carries the bar's size, so a resize counts as a change.
bool SameOption(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
  return a.rect == b.rect && a.state == b.state && a.direction == b.direction && a.orientation == b.orientation &&
         a.minimum == b.minimum && a.maximum == b.maximum && a.sliderPosition == b.sliderPosition &&
         a.sliderValue == b.sliderValue && a.singleStep == b.singleStep && a.pageStep == b.pageStep &&
         a.upsideDown == b.upsideDown && a.subControls == b.subControls &&
         a.activeSubControls == b.activeSubControls && a.fontMetrics.height() == b.fontMetrics.height();
}

}  // namespace

// As a child of the bar the filter is deleted with it, so FBar needs no guard against a bar that
// is gone.
ScrollBarPicture::ScrollBarPicture(QScrollBar* bar) : QObject(bar), FBar(bar) {
  setObjectName(QStringLiteral("ScrollBarPicture"));
  bar->installEventFilter(this);
}

void ScrollBarPicture::Keep(QScrollBar* bar) {
  if (!bar || bar->findChild<ScrollBarPicture*>(QStringLiteral("ScrollBarPicture"), Qt::FindDirectChildrenOnly))
    return;
  new ScrollBarPicture(bar);
}

void ScrollBarPicture::KeepAll(QWidget* root) {
  if (!root) return;
  for (QScrollBar* bar : root->findChildren<QScrollBar*>()) Keep(bar);
}

int ScrollBarPicture::Reused(const QScrollBar* bar) {
  const auto* p =
      bar ? bar->findChild<ScrollBarPicture*>(QStringLiteral("ScrollBarPicture"), Qt::FindDirectChildrenOnly) : nullptr;
  return p ? p->FReused : 0;
}

bool ScrollBarPicture::Option(QStyleOptionSlider& opt) const {
  // the bar's own paint marks the control under the mouse or pressed, which
  // its option does not tell: the picture stands only for a bar at rest
  if (FBar->underMouse() || QGuiApplication::mouseButtons() != Qt::NoButton || FBar->isSliderDown()) return false;
  static_cast<const TBarAccess*>(FBar)->initStyleOption(&opt);
  opt.subControls = QStyle::SC_All;
  opt.activeSubControls = QStyle::SC_None;
  return true;
}

bool ScrollBarPicture::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FBar || event->type() != QEvent::Paint) return false;
  QStyleOptionSlider opt;
  if (!Option(opt)) {
    // The picture is dropped too, so the next paint at rest renders a new one.
    FHas = false;
    FPicture = QImage();
    return false;
  }
  const qreal ratio = FBar->devicePixelRatioF();
  const qint64 palette = FBar->palette().cacheKey();
  const void* style = FBar->style();
  // The style is compared by address only, and the palette by its cache key, which changes when
  // the palette is modified.
  if (FHas && SameOption(opt, FShown) && palette == FPalette && style == FStyle &&
      FPicture.devicePixelRatio() == ratio) {
    QPainter p(FBar);
    p.drawImage(0, 0, FPicture);
    ++FReused;
    return true;
  }
  // drawn by the style onto the picture, then the picture onto the bar
  FPicture = QImage((QSizeF(FBar->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  // A 16 x 200 bar at ratio 2 gets a 32 x 400 image; with the ratio set, the style still paints in
  // the bar's own coordinates.
  FPicture.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels, which would show wherever the style draws nothing.
  FPicture.fill(Qt::transparent);
  {
    QPainter p(&FPicture);
    FBar->style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, FBar);
  }
  FShown = opt;
  FPalette = palette;
  FStyle = style;
  FHas = true;
  QPainter p(FBar);
  p.drawImage(0, 0, FPicture);
  return true;
}

}  // namespace hsp
