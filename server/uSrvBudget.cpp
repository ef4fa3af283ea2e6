#include "uSrvBudget.h"

#include <malloc.h>

#include <algorithm>

std::size_t TSrvBudget::Room(bool small) const {
  const std::size_t limit = small ? FTotal : FTotal - FKept;
  return FHeld >= limit ? 0 : limit - FHeld;
}

bool TSrvBudget::Take(std::size_t n, bool small) {
  std::lock_guard<std::mutex> g(FLock);
  if (Room(small) < n) return false;
  FHeld += n;
  return true;
}

std::size_t TSrvBudget::TakeUpTo(std::size_t n, std::size_t least) {
  std::lock_guard<std::mutex> g(FLock);
  const std::size_t take = std::min(n, Room(n <= cSrvSmallTake));
  if (take < least || take == 0) return 0;
  FHeld += take;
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
    FTrimDue = false;
  }
  malloc_trim(0);
  return true;
}

std::size_t TSrvBudget::Held() const {
  std::lock_guard<std::mutex> g(FLock);
  return FHeld;
}

TSrvBudget& TSrvBudget::Server() {
  static TSrvBudget budget;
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
