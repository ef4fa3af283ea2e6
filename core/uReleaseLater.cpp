#include "core/uReleaseLater.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Set once the releaser has ended at exit: a holder destroyed after it (an
// object of static life) lets go of its handle at once.
std::atomic<bool> gReleaserGone{false};

// One thread, started with the first large handle; at exit it lets go of
// what is still queued and ends.
class TReleaser {
 public:
  ~TReleaser() {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FStop = true;
    }
    FWake.notify_all();
    if (FThread.joinable()) FThread.join();
    gReleaserGone = true;
  }

  void Add(ISuperObject&& v) {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FQueue.push_back(std::move(v));
      ++FHanded;
      if (!FThread.joinable()) FThread = std::thread([this] { Run(); });
    }
    FWake.notify_all();
  }

  void Wait() {
    std::unique_lock<std::mutex> lock(FMutex);
    const size_t handed = FHanded;
    FDone.wait(lock, [&] { return FReleased >= handed; });
  }

  std::thread::id Last() {
    std::lock_guard<std::mutex> lock(FMutex);
    return FLast;
  }

  void NoteHere() {
    std::lock_guard<std::mutex> lock(FMutex);
    FLast = std::this_thread::get_id();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(FMutex);
    for (;;) {
      FWake.wait(lock, [&] { return FStop || !FQueue.empty(); });
      if (FQueue.empty()) return;  // stopped, nothing left
      ISuperObject v = std::move(FQueue.front());
      FQueue.pop_front();
      lock.unlock();
      v = ISuperObject();  // the frees, outside the lock
      lock.lock();
      FLast = std::this_thread::get_id();
      ++FReleased;
      FDone.notify_all();
    }
  }

  std::mutex FMutex;
  std::condition_variable FWake, FDone;
  std::deque<ISuperObject> FQueue;
  size_t FHanded = 0, FReleased = 0;
  std::thread::id FLast;
  bool FStop = false;
  std::thread FThread;
};

TReleaser& Releaser() {
  static TReleaser r;
  return r;
}

size_t ElementsOf(const ISuperObject& v) {
  if (v.IsArray()) return v.Length();
  if (v.IsObject()) return v.Count();
  return 0;
}

}  // namespace

void ReleaseLater(ISuperObject&& zValue) {
  if (gReleaserGone) {
    zValue = ISuperObject();
    return;
  }
  if (ElementsOf(zValue) >= kReleaseLaterFrom) {
    Releaser().Add(std::move(zValue));
    return;
  }
  zValue = ISuperObject();
  Releaser().NoteHere();
}

void WaitReleased() {
  if (!gReleaserGone) Releaser().Wait();
}

std::thread::id LastReleaseThread() { return gReleaserGone ? std::thread::id() : Releaser().Last(); }
