#pragma once
// TFToolFormParent: the base of borderless pop-up tool windows. With
// IsAutoClose set by the code that shows it, the window closes 5 seconds
// after the mouse cursor has left it (tmr_Active looks every second; the
// count starts again each time the cursor leaves) and stays open while the
// cursor is inside. Dragging with the left button held moves the window.

#include <QPoint>
#include <QWidget>

class QTimer;

class TFToolFormParent : public QWidget {
  Q_OBJECT
 public:
  explicit TFToolFormParent(QWidget* parent = nullptr);

  QTimer* tmr_Close;   // 5000 ms
  QTimer* tmr_Active;  // 1000 ms
  bool IsAutoClose = false;

  static void RedGetColoring(QWidget* b);
  static void BlueGetColoring(QWidget* b);
  static void GreenGetColoring(QWidget* b);

 protected:
  // Where the cursor is (screen coordinates).
  virtual QPoint CursorPos() const;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void ActiveTick();
  QPoint FDragFrom;
};
