#pragma once
// The wait overlay of a dialog or a page: a child widget over the top of its
// host, opened down to a given height while the host's work runs elsewhere.
// It holds the label lblWaitSave (a picture and a text of 16 pixels, centred,
// its top at one third of the overlay). While it is open it swallows mouse
// and key input meant for the host and its children, and takes the focus.
//
// It is drawn over the host's widgets, dimmed; those widgets are drawn again
// under it at each of its paints. An overlay over a picture (SetOverPicture)
// takes instead, when it opens, what the window shows of the host and draws
// that: its host's widgets are not drawn under it while it is open (for a
// host whose widgets are costly to draw, or change while it is open). It
// falls back to drawing over the widgets when the window's picture cannot
// be read, and after the host was resized while it is open.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

namespace hsp {

class ImageLabel;

class WaitOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit WaitOverlay(QWidget* host);
  ~WaitOverlay() override;

  ImageLabel* Label() const { return FLabel; }
  void SetTextColor(const QColor& color);
  void SetImage(const QPixmap& image);

  // Opens the overlay with the text down to height (the host's height when
  // height <= 0), raised above the host's children. Does nothing when it is
  // open already (the first text stays). Answers whether it opened now.
  bool Open(const QString& text, int height = -1);
  // Shows another text while it is open (how far the work is), painted at
  // once: also while the work runs on the main thread, whose loop does not
  // turn meanwhile. Nothing when it is closed.
  void SetText(const QString& text);
  // Closes it and gives the focus back; answers whether it was open.
  bool Close();
  bool IsOpen() const { return FOpen; }
  void SetOverPicture(bool on) { FOverPicture = on; }
  // The host as it was when the overlay opened; null when it draws over the
  // widgets.
  QImage Picture() const { return FHasPicture ? FPicture : QImage(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void PlaceLabel();
  void FitToHost();
  // Takes what the window shows of the host now, its pending paints done
  // first; false when that cannot be read.
  bool TakeHostPicture();
  void SetHasPicture(bool on);

  QWidget* FHost;
  ImageLabel* FLabel;
  QPointer<QWidget> FFocusBefore;
  int FHeight = -1;
  bool FOpen = false;
  bool FOverPicture = false;
  // kept from one opening to the next: the same buffer is written again
  QImage FPicture;
  bool FHasPicture = false;
  QColor FTextColor;
};

}  // namespace hsp
