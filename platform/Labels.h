#pragma once
// Labels of the screens: the image label (a picture left of its text), the
// effect label (large bold captions), the caption label bound to an input,
// which reports clicks (a click on a caption opens a field menu), and the
// one-line label that shortens its text with "…" where it has not the room.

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

// A control's caption; clicked() on a left click. A caption that opens
// something takes the focus by Tab when its owner lets it (a focus policy
// other than NoFocus), and Space, Enter, Down, Alt+Down or F4 then press it as
// a click does.
class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// A plain one-line text that gives way in a narrow layout: it may be narrowed
// down to zMinWidth (never wider than its text needs), and where its text
// does not fit it is drawn shortened with "…", the whole text shown as its
// tip (unless the label has a tip of its own). text() stays the whole text.
class ElideLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElideLabel(QWidget* parent = nullptr, int zMinWidth = 0);
  ElideLabel(const QString& text, QWidget* parent, int zMinWidth = 0);

  // Whether the text is shortened at the label's present width.
  bool Elided() const;
  // The text as drawn: whole, or shortened with "…" to the label's width.
  QString ShownText() const;

  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  int FMinWidth;
};

}  // namespace hsp
