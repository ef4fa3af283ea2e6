#include "core/uUserContext.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <random>

#include "core/uFunction.h"

namespace {
std::atomic<TUserContext*> gUserMainCtx{nullptr};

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
  uint64_t hi = gen(), lo = gen();
  hi = (hi & ~0xF000ULL) | 0x4000ULL;                          // version 4
  lo = (lo & ~(0xC000000000000000ULL)) | 0x8000000000000000ULL;  // variant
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
