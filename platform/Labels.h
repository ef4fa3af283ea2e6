#pragma once
// Labels of the screens: the image label (a picture left of its text), the
// effect label (large bold captions) and the caption label bound to an input,
// which reports clicks (a click on a caption opens a field menu).

#include <QLabel>
#include <QPixmap>

namespace hsp {

class ImageLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ImageLabel(QWidget* parent = nullptr);
  ImageLabel(const QString& text, QWidget* parent = nullptr);
  void SetImage(const QPixmap& image);
  QPixmap Image() const { return FImage; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap FImage;
  static constexpr int kGap = 4;
};

class EffectLabel : public QLabel {
  Q_OBJECT
 public:
  explicit EffectLabel(QWidget* parent = nullptr);
  // Font size in pixels, bold.
  void SetEffectFont(int pixelSize, bool bold = true);
};

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace hsp
