#pragma once
// The history of one costing key that the costing benchmarks share: lines at
// times 10, 20, ..., a receipt of 5 to 20 units at 1.00 to 9.00 a unit, then
// an issue of two units less than that receipt (at least one), or of all of
// it when the key turns its stock over. The same seed every time, so that
// every run measures the same history.

#include <algorithm>
#include <random>
#include <vector>

#include "stock/uInvCostCore.h"

namespace bench {

class TCostHistory {
 public:
  explicit TCostHistory(bool zTurnover = false) : FTurnover(zTurnover) {}

  // The direction and figures of line i, given the lines before it.
  void Figures(TCostRow& r, int i, const std::vector<TCostRow>& before) {
    r.Time = int64_t(i + 1) * 10;
    if (i % 2 == 0) {
      r.Dir = TCostDir::In;
      r.Num = FNum(FRng);
      r.Amount = r.Num * FPrice(FRng) / 100.0;
    } else {
      r.Dir = TCostDir::Out;
      r.Num = FTurnover ? before.back().Num : std::max(1.0, before.back().Num - 2);
    }
  }

 private:
  bool FTurnover;
  std::mt19937 FRng{7};
  std::uniform_int_distribution<int> FNum{5, 20}, FPrice{100, 900};
};

}  // namespace bench
