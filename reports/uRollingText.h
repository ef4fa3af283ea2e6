#pragma once
// TFrHomeRollingText: a message ticker of the home page's top bar: an image
// and a text, changed every switch time with a fade-in. Its state is a
// THomeTicker; the clock is handed in (SetClock), so tests step it and then
// call Tick.

#include <QFrame>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/uHomeModel.h"

class QLabel;
class QTimer;
class QGraphicsOpacityEffect;
class QPropertyAnimation;

class TFrHomeRollingText : public QFrame {
  Q_OBJECT
 public:
  explicit TFrHomeRollingText(QWidget* AOwner = nullptr);
  ~TFrHomeRollingText() override;

  // Milliseconds of a steady clock; the default is the process's monotonic clock.
  using TClock = std::function<int64_t()>;
  void SetClock(TClock zClock);

  void AddItem(int zImgIndex, const std::string& zMessText);
  // The list form: replaces the messages and starts (seconds between them).
  void AddList(const std::vector<THomeMess>& zNewList, int zSwitchTime);
  // The text form: a comma-delimited text.
  void AddList(const std::string& zNewList, int zSwitchTime);
  // Whether the user's password is empty and the book opened: the default
  // messages of default mode.
  void SetDefaultInputs(bool zPassEmpty, bool zBookOpened) { FState.SetDefaultInputs(zPassEmpty, zBookOpened); }
  void Default();
  void Empty();
  void Start();
  void Stop();
  int Count() const { return FState.Count(); }
  const THomeTicker& State() const { return FState; }
  // The timer's step: shows the message due by the clock, while visible.
  void Tick();

  QLabel* lblImg;
  QLabel* lblText;
  QTimer* Timer;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Show(bool zAnimate);
  int64_t Now() const;
  THomeTicker FState;
  TClock FClock;
  QGraphicsOpacityEffect* FEffect;
  QPropertyAnimation* FAnim;
};
