#pragma once
// The goals of the benchmarks: each a ratio measured in one run beside the
// most it may be. A benchmark records its ratios with Goal(); the program's
// main (BENCH_MAIN_WITH_GOALS) prints them after the benchmark table, one
// line each, as scripts/bench gathers them:
//   goal  <ratio>x  <= <limit>x  met|NOT met  <what>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace bench {

struct TGoal {
  double Ratio = 0, Limit = 0;
};

inline std::map<std::string, TGoal>& Goals() {
  static std::map<std::string, TGoal> goals;
  return goals;
}

// Records (or replaces) the ratio of a goal; `what` names the ratio.
inline void Goal(const std::string& what, double ratio, double limit) { Goals()[what] = {ratio, limit}; }

inline int RunWithGoals(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [what, g] : Goals())
    std::printf("goal  %6.2fx  <= %.2fx  %-7s  %s\n", g.Ratio, g.Limit, g.Ratio <= g.Limit ? "met" : "NOT met",
                what.c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace bench

#define BENCH_MAIN_WITH_GOALS() \
  int main(int argc, char** argv) { return bench::RunWithGoals(argc, argv); }
