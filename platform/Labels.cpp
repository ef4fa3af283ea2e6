#include "platform/Labels.h"

#include <QMouseEvent>
#include <QPainter>

namespace hsp {

ImageLabel::ImageLabel(QWidget* parent) : QLabel(parent) {}

ImageLabel::ImageLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ImageLabel::SetImage(const QPixmap& image) {
  FImage = image;
  QMargins m = contentsMargins();
  int dpr = static_cast<int>(image.devicePixelRatio());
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
  setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2;").arg(pixelSize).arg(bold ? "bold" : "normal"));
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace hsp
