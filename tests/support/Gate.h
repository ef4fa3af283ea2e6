#pragma once
// A gate for work a test runs on another thread (header only): the work waits
// at it until the test opens it, at most a generous hang time-out, and says
// when it is through; the test waits for that under the same kind of
// time-out. Held through a shared_ptr, so that a detached thread which
// outlives a failed test still finds it.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class TGate {
 public:
  static constexpr std::chrono::seconds kHang{60};

  static std::shared_ptr<TGate> Make() { return std::make_shared<TGate>(); }

  void Open() { Set(FOpen); }
  // The work's side: waits until the gate is open; false when the hang
  // time-out passed first.
  bool Wait() { return WaitFor(FOpen); }
  // The work's side: it is through.
  void Done() { Set(FDone); }
  bool IsDone() {
    std::lock_guard<std::mutex> g(FLock);
    return FDone;
  }
  // The test's side: waits until the work is through; false on a hang.
  bool WaitDone() { return WaitFor(FDone); }

 private:
  void Set(bool& zFlag) {
    {
      std::lock_guard<std::mutex> g(FLock);
      zFlag = true;
    }
    FCond.notify_all();
  }
  bool WaitFor(const bool& zFlag) {
    std::unique_lock<std::mutex> g(FLock);
    return FCond.wait_for(g, kHang, [&zFlag] { return zFlag; });
  }

  std::mutex FLock;
  std::condition_variable FCond;
  bool FOpen = false;
  bool FDone = false;
};
