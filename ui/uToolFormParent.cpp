/*
 * Runs a borderless window that can close itself, using two timers. Showing it starts a repeating
 * check of the cursor, which starts or cancels a one-shot countdown; when that runs out, the
 * window closes, and closing stops both timers.
 */
#include "uToolFormParent.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Skin.h"
#include "ui/uControlFun.h"

TFToolFormParent::TFToolFormParent(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  hsp::Skin::SetSection(this, hsp::section::Form);
  tmr_Close = new QTimer(this);
  tmr_Close->setObjectName(QStringLiteral("tmr_Close"));
  tmr_Close->setInterval(5000);
  tmr_Close->setSingleShot(true);
  tmr_Active = new QTimer(this);
  tmr_Active->setObjectName(QStringLiteral("tmr_Active"));
  tmr_Active->setInterval(1000);
  connect(tmr_Active, &QTimer::timeout, this, &TFToolFormParent::ActiveTick);
  connect(tmr_Close, &QTimer::timeout, this, [this] {
    tmr_Active->stop();
    tmr_Close->stop();
    close();
  });
}

void TFToolFormParent::RedGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcRed); }
void TFToolFormParent::BlueGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcBlue); }
void TFToolFormParent::GreenGetColoring(QWidget* b) { TCon::BitBtnColor(b, bcGreen); }

QPoint TFToolFormParent::CursorPos() const { return QCursor::pos(); }

void TFToolFormParent::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The flag is read only here, so it must be set before the window is shown.
  if (IsAutoClose) tmr_Active->start();
}

void TFToolFormParent::closeEvent(QCloseEvent* e) {
  tmr_Active->stop();
  tmr_Close->stop();
  QWidget::closeEvent(e);
}

void TFToolFormParent::ActiveTick() {
  if (frameGeometry().contains(CursorPos()))
    tmr_Close->stop();
  else if (!tmr_Close->isActive())
    tmr_Close->start();
}

void TFToolFormParent::mousePressEvent(QMouseEvent* e) {
  // Keeps the grip point relative to the window: pressed at (110, 60) with the window at (100, 50)
  // gives (10, 10), so a move to (150, 90) puts the window at (140, 80).
  if (e->button() == Qt::LeftButton) FDragFrom = e->globalPosition().toPoint() - frameGeometry().topLeft();
  QWidget::mousePressEvent(e);
}

void TFToolFormParent::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - FDragFrom);
  QWidget::mouseMoveEvent(e);
}
