/*
 * Counts the bytes that requests hold against one fixed total, and gives freed memory back to the
 * system once a large request is over and the server is quiet. A ticket passes its takes on to the
 * budget, keeps its own sum and highest point, and hands both to End when it is destroyed. One
 * mutex guards the counters, and the trimmer thread sleeps on the condition variable tied to it.
 */
#include "uSrvBudget.h"

#include <malloc.h>

#include <algorithm>

#include "core/uThreadStart.h"
#include "uSrvSpare.h"

TSrvBudget::TSrvBudget(std::size_t total, std::size_t kept, std::chrono::milliseconds idle, std::function<void()> trim)
    : FTotal(total), FKept(kept), FIdle(idle), FTrim(trim ? std::move(trim) : [] {
        TSrvSpare::Server().Drop();
        malloc_trim(0);
      }) {}

TSrvBudget::~TSrvBudget() {
  {
    std::lock_guard<std::mutex> g(FLock);
    FStop = true;
  }
  FWake.notify_all();
  if (FThread.joinable()) FThread.join();
}

// With 320 MB in all and 32 kept, 300 held leaves 20 for a small take and 0 for a large one. The
// limit is compared first because the unsigned difference would wrap.
std::size_t TSrvBudget::Room(bool small) const {
  const std::size_t limit = small ? FTotal : FTotal - FKept;
  return FHeld >= limit ? 0 : limit - FHeld;
}

bool TSrvBudget::Take(std::size_t n, bool small) {
  std::lock_guard<std::mutex> g(FLock);
  if (Room(small) < n) return false;
  FHeld += n;
  ++FTakes;
  return true;
}

std::size_t TSrvBudget::TakeUpTo(std::size_t n, std::size_t least) {
  std::lock_guard<std::mutex> g(FLock);
  const std::size_t take = std::min(n, Room(n <= cSrvSmallTake));
  if (take < least || take == 0) return 0;
  FHeld += take;
  ++FTakes;
  return take;
}

void TSrvBudget::Give(std::size_t n) {
  std::lock_guard<std::mutex> g(FLock);
  FHeld -= std::min(n, FHeld);
}

bool TSrvBudget::End(std::size_t held, std::size_t peak) {
  {
    std::lock_guard<std::mutex> g(FLock);
    FHeld -= std::min(held, FHeld);
    if (peak >= cSrvTrimAfter) FTrimDue = true;
    if (!FTrimDue || FHeld > 0) return false;
    // Started under the lock, so two requests ending together cannot both create the thread.
    if (!FThread.joinable()) FThread = std::thread(&TSrvBudget::Trimmer, this);
  }
  FWake.notify_all();
  return true;
}

// Waits for a trim to be due on an idle server, then for the idle span: a
// take within it, or bytes still held at its end, put the trim off until the
// server is idle again.
void TSrvBudget::Trimmer() {
  BeginEngineThread("server trimmer");
  std::unique_lock<std::mutex> g(FLock);
  while (!FStop) {
    FWake.wait(g, [this] { return FStop || (FTrimDue && FHeld == 0); });
    if (FStop) break;
    const std::uint64_t takes = FTakes;
    if (FWake.wait_for(g, FIdle, [this, takes] { return FStop || FTakes != takes; })) continue;
    if (FHeld > 0) continue;
    FTrimDue = false;
    // Trimming runs unlocked so that takes need not wait for it. The due mark was cleared before,
    // so one set meanwhile survives.
    g.unlock();
    FTrim();
    g.lock();
    ++FTrims;
  }
}

std::size_t TSrvBudget::Trims() const {
  std::lock_guard<std::mutex> g(FLock);
  return FTrims;
}

std::size_t TSrvBudget::Held() const {
  std::lock_guard<std::mutex> g(FLock);
  return FHeld;
}

TSrvBudget& TSrvBudget::Server() {
  // never destroyed: request threads may still end their tickets while the
  // process ends
  static TSrvBudget& budget = *new TSrvBudget;
  return budget;
}

TSrvTicket::~TSrvTicket() { FBudget.End(FHeld, FPeak); }

bool TSrvTicket::Take(std::size_t n, bool small) {
  if (!FBudget.Take(n, small)) return false;
  FHeld += n;
  FPeak = std::max(FPeak, FHeld);
  return true;
}

std::size_t TSrvTicket::TakeUpTo(std::size_t n, std::size_t least) {
  const std::size_t took = FBudget.TakeUpTo(n, least);
  FHeld += took;
  FPeak = std::max(FPeak, FHeld);
  return took;
}

void TSrvTicket::Give(std::size_t n) {
  n = std::min(n, FHeld);
  FBudget.Give(n);
  FHeld -= n;
}
