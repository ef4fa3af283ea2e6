#include "core/uUserContext.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "core/uFunction.h"

namespace {
std::atomic<TUserContext*> gUserMainCtx{nullptr};

// The first 60 bits of the last id made in this process: the millisecond of
// the clock (48 bits) and a count within it (12 bits). Each id takes the
// next value, or the clock's when that is later, so ids ascend as they are
// made on every thread, even when the clock steps back or one millisecond
// makes more than 4,096 of them (the count then runs on into the next).
std::atomic<uint64_t> gLastIdStamp{0};

}  // namespace

std::string TUserContext::E_UserCode() const { return std::to_string(E_ID()); }
std::string TUserContext::SysCode() const { return NewRecordID(); }
std::string TUserContext::UpdateTime() const { return NowDateTimeText(); }

std::string TUserContextData::GetCode(int zTypeID) const {
  return CodePrefix + std::to_string(zTypeID);
}

TUserContext* UserMainCtx() { return gUserMainCtx.load(std::memory_order_acquire); }
void SetUserMainCtx(TUserContext* ctx) { gUserMainCtx.store(ctx, std::memory_order_release); }

std::string NewRecordID() {
  thread_local std::mt19937_64 gen{[] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seq);
  }()};
  const uint64_t ms = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count()) &
                      0xFFFFFFFFFFFFULL;
  uint64_t last = gLastIdStamp.load(std::memory_order_relaxed), stamp;
  do {
    stamp = std::max(last + 1, ms << 12);
  } while (!gLastIdStamp.compare_exchange_weak(last, stamp, std::memory_order_relaxed));
  const uint64_t hi = ((stamp >> 12) << 16) | 0x7000ULL | (stamp & 0xFFFULL);  // version 7
  const uint64_t lo = (gen() & ~0xC000000000000000ULL) | 0x8000000000000000ULL;  // variant
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llX%016llX", static_cast<unsigned long long>(hi),
                static_cast<unsigned long long>(lo));
  return std::string(buf, 32);
}

std::string NowDateTimeText(TTimeText zPrecision) {
  if (zPrecision == TTimeText::Milliseconds) return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Now());
  // Every row a write stamps asks for the time; within one second of the
  // clock the text is the one made last on this thread.
  thread_local std::time_t made = -1;
  thread_local std::string text;
  const std::time_t now = std::time(nullptr);
  if (now != made) {
    text = FormatDateTime("yyyy-mm-dd hh:nn:ss", Now());
    made = now;
  }
  return text;
}
std::string TodayText() { return FormatDateTime("yyyy-mm-dd", Now()); }

std::string TUserContext::NewDocDate() const { return TodayText(); }

std::string NewDocDateText() {
  const TUserContext* c = UserMainCtx();
  return c ? c->NewDocDate() : TodayText();
}
