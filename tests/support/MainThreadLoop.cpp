#include "MainThreadLoop.h"

#include <QCoreApplication>
#include <QTimer>

#include <thread>

void EnsureCoreApp() {
  static int argc = 1;
  static char name[] = "hs_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

bool PumpEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

bool WaitEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // The thread sleeps until an event arrives; a tick every 10 ms wakes it to
  // look at done() when what it waits for comes without an event.
  QTimer tick;
  if (QCoreApplication::instance()) tick.start(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}
