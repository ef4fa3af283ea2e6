/*
 * Extends QLabel with custom painting and input. ImageLabel reserves room for its picture in the
 * left contents margin, lets QLabel draw the text in what remains, then paints the picture beside
 * it. CaptionLabel turns left releases and certain keys into clicked(). ElideLabel measures its
 * text anew at each paint and query, so no shortened copy is stored that could go stale.
 */
#include "platform/Labels.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace hsp {

ImageLabel::ImageLabel(QWidget* parent) : QLabel(parent) {}

ImageLabel::ImageLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ImageLabel::SetImage(const QPixmap& image) {
  FImage = image;
  QMargins m = contentsMargins();
  int dpr = static_cast<int>(image.devicePixelRatio());
  // The margin is the picture's width in logical pixels plus the gap: 32 pixels at ratio 2 give 16
  // + 4 = 20. A null picture gives 0, which takes the room back.
  m.setLeft(image.isNull() ? 0 : image.width() / (dpr > 0 ? dpr : 1) + kGap);
  setContentsMargins(m);
  updateGeometry();
  update();
}

void ImageLabel::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (FImage.isNull()) return;
  QPainter p(this);
  QSize sz = FImage.deviceIndependentSize().toSize();
  // the picture sits just left of the text block, whatever the alignment
  int textW = fontMetrics().horizontalAdvance(text());
  QRect cr = contentsRect();
  int textLeft = cr.left();
  if (alignment() & Qt::AlignHCenter)
    textLeft = cr.left() + (cr.width() - textW) / 2;
  else if (alignment() & Qt::AlignRight)
    textLeft = cr.right() - textW;
  // For left-aligned text starting at 20, a 16 wide picture lands at 20 - 4 - 16 = 0; the max
  // keeps it from starting left of the label.
  int x = std::max(0, textLeft - kGap - sz.width());
  int y = (height() - sz.height()) / 2;
  p.drawPixmap(x, y, FImage);
}

EffectLabel::EffectLabel(QWidget* parent) : QLabel(parent) { SetEffectFont(23); }

void EffectLabel::SetEffectFont(int pixelSize, bool bold) {
  QFont f = font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  setFont(f);
  // A font rule in a wider style sheet would win over setFont, so size and weight go into the
  // label's own sheet too.
  setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2;").arg(pixelSize).arg(bold ? "bold" : "normal"));
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void CaptionLabel::keyPressEvent(QKeyEvent* e) {
  // Enter on the keypad carries KeypadModifier and would fail the NoModifier test below if it
  // stayed in.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const int key = e->key();
  const bool press = (mods == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return ||
                                                 key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_F4)) ||
                     (mods == Qt::AltModifier && key == Qt::Key_Down);
  if (!press || focusPolicy() == Qt::NoFocus) {
    QLabel::keyPressEvent(e);
    return;
  }
  e->accept();
  emit clicked();
}

ElideLabel::ElideLabel(QWidget* parent, int zMinWidth) : QLabel(parent), FMinWidth(zMinWidth) {}

ElideLabel::ElideLabel(const QString& text, QWidget* parent, int zMinWidth)
    : QLabel(text, parent), FMinWidth(zMinWidth) {}

bool ElideLabel::Elided() const {
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString ElideLabel::ShownText() const {
  return Elided() ? fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()) : text();
}

QSize ElideLabel::minimumSizeHint() const {
  const QSize m = QLabel::minimumSizeHint();
  const QMargins cm = contentsMargins();
  // Without margins, a minimum of 40 turns a text needing 100 into 40, while a text needing 25
  // keeps 25. A negative minimum counts as 0.
  return {std::min(m.width(), std::max(0, FMinWidth) + cm.left() + cm.right()), m.height()};
}

bool ElideLabel::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    auto* help = static_cast<QHelpEvent*>(e);
    if (Elided())
      QToolTip::showText(help->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(e);
}

void ElideLabel::paintEvent(QPaintEvent* e) {
  if (!Elided()) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  // Drawn directly rather than through setText, which would replace the whole text that Elided
  // measures and the tip shows.
  p.drawText(contentsRect(), static_cast<int>(alignment()), ShownText());
}

}  // namespace hsp
