#pragma once
// Waiting for a widget that comes up out of a fade-in, as the logon dialog's
// frames do (header only; for test programs that link Qt Test).

#include <QPointer>
#include <QTest>
#include <QWidget>

// Waits, serving events, until the widget carries no graphics effect any
// more; false when it is gone, or still fading after a generous hang
// time-out.
inline bool WaitFadedIn(QWidget* w) {
  QPointer<QWidget> p(w);
  return QTest::qWaitFor([&p] { return !p || !p->graphicsEffect(); }, 10000) && p;
}
