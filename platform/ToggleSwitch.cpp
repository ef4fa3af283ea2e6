/*
 * Builds a switch on a checkable QAbstractButton, which supplies the click, keyboard and
 * checked-state handling. Each change arrives through toggled, whose handler refreshes the text
 * and accessible name, asks for a repaint and then calls OnToggled. The paint works from
 * isChecked() and Caption() directly and derives the knob and caption positions from the widget's
 * present size.
 */
#include "platform/ToggleSwitch.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/Skin.h"

namespace hsp {

namespace {
constexpr int kHeight = 24;
constexpr int kKnobGap = 3;
}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent), FOnColor(QColor(0x26, 0x9F, 0xDA)) {
  setCheckable(true);
  // Set before the connection below, so the starting state does not pass through the toggled
  // handler.
  setChecked(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    setText(Caption());
    setAccessibleName(Caption());
    update();
    // Called last, so the callback already finds the new caption in text().
    if (OnToggled) OnToggled(on);
  });
}

ToggleSwitch::ToggleSwitch(const QString& onCaption, const QString& offCaption, QWidget* parent)
    : ToggleSwitch(parent) {
  SetCaptions(onCaption, offCaption);
}

void ToggleSwitch::SetCaptions(const QString& onCaption, const QString& offCaption) {
  FOnCaption = onCaption;
  FOffCaption = offCaption;
  setText(Caption());
  setAccessibleName(Caption());
  // The size policy is fixed, so a layout follows new captions only when told that the hint has
  // changed.
  updateGeometry();
  update();
}

void ToggleSwitch::SetOnColor(const QColor& c) {
  FOnColor = c;
  update();
}

QSize ToggleSwitch::sizeHint() const {
  // Wide enough for the longer caption, so the switch keeps its size.
  const QFontMetrics fm(font());
  const int text = std::max(fm.horizontalAdvance(FOnCaption), fm.horizontalAdvance(FOffCaption));
  const int knob = kHeight - 2 * kKnobGap;
  // Captions 20 and 30 wide give 30 + 18 + 12 + 8 = 68, in either state.
  return QSize(text + knob + 4 * kKnobGap + 8, kHeight);
}

bool ToggleSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool on = isChecked();
  // The half-pixel inset keeps the antialiased edge inside the widget; at height 24 the track is
  // 23 high with radius 11.5.
  const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = track.height() / 2;
  QColor fill = on ? FOnColor : QColor(0xB8, 0xBE, 0xC7);
  if (!isEnabled()) fill = fill.lighter(130);
  QPainterPath path;
  path.addRoundedRect(track, radius, radius);
  p.fillPath(path, fill);
  if (hasFocus()) {
    // the ring of a focused button, in the skin's colour for it, inside the
    // track's edge: Space toggles the switch that shows it
    QColor ring = Skin::Color(QStringLiteral("ButtonFocus"));
    if (!ring.isValid()) ring = QColor(0x0f, 0x2a, 0x44);
    // Inset by half the pen's width of 2, so the ring's outer edge falls on the track's edge.
    const QRectF inner = track.adjusted(1, 1, -1, -1);
    QPainterPath edge;
    edge.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    p.setPen(QPen(ring, 2));
    p.drawPath(edge);
  }
  const qreal knob = track.height() - 2 * kKnobGap;
  // In a 68 x 24 switch the knob is 17 wide and starts at 47.5 when on, 3.5 when off; the caption
  // gets 44 either way.
  const qreal kx = on ? track.right() - kKnobGap - knob : track.left() + kKnobGap;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(kx, track.top() + kKnobGap, knob, knob));
  // The caption in the free part of the track.
  QRectF text = track;
  if (on)
    text.setRight(kx - kKnobGap);
  else
    text.setLeft(kx + knob + kKnobGap);
  p.setPen(Qt::white);
  p.setFont(font());
  p.drawText(text, Qt::AlignCenter, Caption());
}

}  // namespace hsp
