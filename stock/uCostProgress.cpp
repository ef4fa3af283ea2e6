#include "stock/uCostProgress.h"

#include <algorithm>

#include "core/uHook.h"

namespace {

THook<void(int64_t, int64_t)> gHook;
// units of work between two looks at the clock while a run is short
constexpr int64_t kClockEvery = 4096;

}  // namespace

void SetCostProgressHook(TCostProgressHook hook) { gHook.Set(std::move(hook)); }

std::string CostProgressText(int64_t done, int64_t total) {
  const int64_t pct = total > 0 ? std::clamp<int64_t>(done * 100 / total, 0, 100) : 0;
  return "正在重新计算成本… " + std::to_string(pct) + "%";
}

TCostProgress::TCostProgress() : FHook(gHook.Get()) {}

void TCostProgress::Plan(int64_t units) {
  if (!On() || units <= 0) return;
  FTotal += units;
  Aim();
}

void TCostProgress::Replan(int64_t expected, int64_t actual) {
  if (!On()) return;
  FTotal = std::max<int64_t>(FTotal - expected + actual, FDone);
  Aim();
  if (FDone >= FNext) Tell();
}

// The done figure at which the next whole percent after the last one told
// is reached; while the run is short, the next look at the clock.
void TCostProgress::Aim() {
  if (!On()) return;
  if (!Long() || FTotal <= 0) {
    FNext = FDone + kClockEvery;
    return;
  }
  const int64_t pct = FPercent + 1;
  // 99 % is the most told before Finish
  FNext = pct > 99 ? INT64_MAX : (pct * FTotal + 99) / 100;
}

void TCostProgress::Tell() {
  if (!On()) return;
  if (!Long()) {
    FLong = FTotal > 0 && std::chrono::steady_clock::now() - FStart >= cLongTime;
    Aim();
    if (!FLong) return;
  }
  if (FTotal <= 0) return;
  // the total is told only by Finish: until then the figures stay below it
  const int64_t done = std::min(FDone, FTotal - 1);
  const int pct = int(done * 100 / FTotal);
  if (pct > FPercent) {
    FPercent = pct;
    FHook(done, FTotal);
  }
  Aim();
}

void TCostProgress::Finish() {
  if (!On() || (FPercent < 0 && !Long() && std::chrono::steady_clock::now() - FStart < cLongTime)) return;
  FTotal = std::max(FTotal, FDone);
  FDone = FTotal;
  FPercent = 100;
  FNext = INT64_MAX;
  FHook(FTotal, FTotal);
}
