// Re-costing one key after a back-dated receipt.
//
// A key of 1,000, 10,000 or 100,000 lines (receipts and issues in turn, every
// issue covered) gets a receipt dated at 0 %, 50 % or 99 % of its history.
// Each iteration re-costs the key from the receipt's time; the counters give
// the lines from that time on, the time of a full run over the same key and
// the ratio of the two: the re-costing time follows the lines after the date.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "CostHistory.h"
#include "stock/uInvCostCore.h"

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

std::string LineID(int i) {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%032d", i);
  return buf;
}

// Lines at times 10, 20, ...: a receipt, then an issue of a little less.
std::vector<TCostRow> History(int lines) {
  bench::TCostHistory history;
  std::vector<TCostRow> rows;
  rows.reserve(size_t(lines) + 1);
  for (int i = 0; i < lines; ++i) {
    TCostRow r;
    r.ID = LineID(i);
    history.Figures(r, i, rows);
    rows.push_back(std::move(r));
  }
  return rows;
}

void BackDated(benchmark::State& state) {
  const int lines = int(state.range(0));
  const int percent = int(state.range(1));
  const auto method = state.range(2) ? TCostMethod::FIFO : TCostMethod::MovingAverage;

  // The stored key before the receipt: costed over its whole history.
  TCostKey key = TInvCostCore::MakeKey(method, History(lines), {});
  TInvCostCore::RecostAll(key);

  // The back-dated receipt goes just before line `at`; the stored links move
  // with the lines after it.
  const int at = int(int64_t(lines) * percent / 100);
  TCostRow receipt;
  receipt.ID = LineID(lines);
  receipt.Time = key.Rows[size_t(at)].Time - 5;
  receipt.Dir = TCostDir::In;
  receipt.Num = 12;
  receipt.Amount = 30;
  key.Rows.insert(key.Rows.begin() + at, receipt);
  for (TCostLink& l : key.Links) {
    if (l.In >= at) ++l.In;
    if (l.Out >= at) ++l.Out;
  }
  TInvCostCore::Resum(key);
  const std::vector<TCostLink> stored = key.Links;
  const TCostSums sums = key.Sums;

  // A full run over the same key, for the ratio.
  double full = 1e9;
  for (int i = 0; i < 5; ++i) {
    key.Links = stored;
    key.Sums = sums;
    const auto t0 = TClock::now();
    benchmark::DoNotOptimize(TInvCostCore::RecostAll(key));
    full = std::min(full, Seconds(t0));
  }

  double spent = 0;
  int64_t runs = 0;
  int32_t start = 0;
  for (auto _ : state) {
    key.Links = stored;
    key.Sums = sums;
    const auto t0 = TClock::now();
    TCostRun run = TInvCostCore::Recost(key, receipt.Time);
    const double s = Seconds(t0);
    benchmark::DoNotOptimize(run);
    start = run.StartPos;
    state.SetIterationTime(s);
    spent += s;
    ++runs;
  }
  const double each = runs ? spent / double(runs) : 0;
  state.counters["after"] = double(key.Rows.size()) - start;
  state.counters["full_ms"] = full * 1e3;
  state.counters["ratio"] = full > 0 ? each / full : 0;
}

void Args(benchmark::internal::Benchmark* b) {
  for (int method : {1, 0})
    for (int lines : {1000, 10000, 100000})
      for (int percent : {0, 50, 99}) b->Args({lines, percent, method});
  b->ArgNames({"lines", "percent", "fifo"});
  b->UseManualTime();
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BackDated)->Apply(Args);

}  // namespace

BENCHMARK_MAIN();
