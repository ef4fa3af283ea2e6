#pragma once
// A QCoreApplication for tests whose code hands work to the main thread, and
// a way to run its event loop until something happened.

#include <chrono>
#include <functional>

// Creates the test program's QCoreApplication once (on the calling thread,
// which must be the main one).
void EnsureCoreApp();
// Handles the main thread's events until done() holds or the time is up;
// answers done().
bool PumpEventsUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));
// The same, the thread sleeping while there are no events (a tick every
// 10 ms looks at done()), so that a measure of the main thread's busy time
// does not count the wait itself.
bool WaitEventsUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));
