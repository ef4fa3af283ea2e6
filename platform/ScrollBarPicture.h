#pragma once
// The picture of a scroll bar kept from one paint to the next: a bar painted
// again at the same size, range, value, state and palette (as every bar of a
// page is when an overlay over the page closes) is drawn from its picture
// instead of by its style, whose tall gradient and lines the raster engine
// hands to its thread pool and waits for. A bar under the mouse, or painted
// while a mouse button is down, is drawn by its style as before.

#include <QImage>
#include <QObject>
#include <QStyleOptionSlider>

class QScrollBar;

namespace hsp {

class ScrollBarPicture : public QObject {
  Q_OBJECT
 public:
  // Keeps the pictures of the bar (owned by it); again on the same bar does
  // nothing.
  static void Keep(QScrollBar* bar);
  // Keeps the pictures of every scroll bar under the widget.
  static void KeepAll(QWidget* root);
  // How often the bar was drawn from its picture (for tests).
  static int Reused(const QScrollBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ScrollBarPicture(QScrollBar* bar);
  // what the style draws the bar from, false when the picture may not stand
  // for it
  bool Option(QStyleOptionSlider& opt) const;

  QScrollBar* FBar;
  QImage FPicture;
  QStyleOptionSlider FShown;
  qint64 FPalette = 0;
  const void* FStyle = nullptr;
  bool FHas = false;
  int FReused = 0;
};

}  // namespace hsp
