/*
 * Shows the messages held by FState one after another as an image and a text. Adding a list stops
 * the timer, changes the state and calls Start; each timeout then runs Tick, which asks the state
 * by the clock whether a message is due and paints it through Show.
 */
#include "uRollingText.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include "ui/uDm.h"

TFrHomeRollingText::TFrHomeRollingText(QWidget* AOwner)
    : QFrame(AOwner),
      lblImg(new QLabel(this)),
      lblText(new QLabel(this)),
      Timer(new QTimer(this)),
      FEffect(new QGraphicsOpacityEffect(this)),
      FAnim(new QPropertyAnimation(FEffect, "opacity", this)) {
  lblImg->setObjectName("lblImg");
  lblText->setObjectName("lblText");
  lblText->setTextFormat(Qt::PlainText);
  FEffect->setOpacity(1.0);
  lblText->setGraphicsEffect(FEffect);
  FAnim->setDuration(400);
  // About 0.2, so a new message fades in from faint and not from invisible.
  FAnim->setStartValue(50.0 / 255.0);
  FAnim->setEndValue(1.0);
  connect(Timer, &QTimer::timeout, this, &TFrHomeRollingText::Tick);
  Empty();
}

TFrHomeRollingText::~TFrHomeRollingText() { Timer->stop(); }

void TFrHomeRollingText::SetClock(TClock zClock) { FClock = std::move(zClock); }

int64_t TFrHomeRollingText::Now() const {
  if (FClock) return FClock();
  // Started on the first call and shared by all tickers that have no clock of their own.
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t.elapsed();
}

void TFrHomeRollingText::AddItem(int zImgIndex, const std::string& zMessText) { FState.AddItem(zImgIndex, zMessText); }

void TFrHomeRollingText::AddList(const std::vector<THomeMess>& zNewList, int zSwitchTime) {
  Timer->stop();
  FState.AddList(zNewList, zSwitchTime, Now());
  Start();
}

void TFrHomeRollingText::AddList(const std::string& zNewList, int zSwitchTime) {
  Timer->stop();
  FState.AddListText(zNewList, zSwitchTime, Now());
  Start();
}

void TFrHomeRollingText::Default() {
  FState.Default();
  Show(false);
}

void TFrHomeRollingText::Empty() {
  FState.Empty();
  Show(false);
}

void TFrHomeRollingText::Start() {
  if (!FState.Running()) FState.Start(Now());
  // Nothing is painted here on success; the first message waits for a Tick.
  if (FState.Running()) {
    Timer->start(FState.SwitchTime());
  } else {
    Timer->stop();
    Show(false);
  }
}

void TFrHomeRollingText::Stop() {
  Timer->stop();
  FState.Stop();
}

void TFrHomeRollingText::Tick() {
  if (!isVisible()) return;
  if (FState.Poll(Now())) Show(true);
}

void TFrHomeRollingText::Show(bool zAnimate) {
  lblText->setText(QString::fromStdString(FState.Caption()));
  const int img = FState.ImgIdx();
  lblImg->setPixmap(img >= 0 ? TDm::Image(16, img) : QPixmap());
  if (zAnimate) {
    // Qt ignores start on a running animation, so stopping first is what restarts the fade.
    FAnim->stop();
    FAnim->start();
  }
}

void TFrHomeRollingText::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  lblImg->setGeometry(4, (height() - 16) / 2, 16, 16);
  // The image ends at 20, the text starts at 24 and 4 pixels stay free at the right: a width of
  // 200 gives 172.
  lblText->setGeometry(24, 0, std::max(0, width() - 28), height());
}
