#pragma once
// The goals of the benchmarks: each a ratio measured in one run beside the
// most it may be (the median, when the benchmark measured it in several
// iterations). A benchmark records its ratios with Goal(); the program's
// main (BENCH_MAIN_WITH_GOALS) prints them after the benchmark table, one
// line each, as scripts/bench gathers them:
//   goal  <ratio>x  <= <limit>x  met|NOT met  <what>
// A goal on a time rather than a ratio (GoalSeconds) prints its seconds:
//   goal  <seconds>s  <= <limit>s  met|NOT met  <what>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The median of some measurements (0 when there are none).
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct TGoal {
  std::vector<double> Samples;  // one a run; the goal is their median
  double Limit = 0;
  bool Seconds = false;  // a time in seconds, not a ratio
  double Ratio() const { return Median(Samples); }
};

inline std::map<std::string, TGoal>& Goals() {
  static std::map<std::string, TGoal> goals;
  return goals;
}

// Records the ratio of a goal measured by one run; `what` names the ratio.
// A benchmark of several iterations records one ratio each, and the goal is
// their median.
inline void Goal(const std::string& what, double ratio, double limit) {
  TGoal& g = Goals()[what];
  g.Samples.push_back(ratio);
  g.Limit = limit;
}
// Records a goal on a time: `seconds` beside the most it may take.
inline void GoalSeconds(const std::string& what, double seconds, double limit) {
  Goal(what, seconds, limit);
  Goals()[what].Seconds = true;
}

// The machine's load average over the last minute (/proc/loadavg), to be
// printed beside a figure taken on a shared machine; 0 when unknown.
inline double LoadAverage() {
  double load = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  return load;
}

inline int RunWithGoals(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [what, g] : Goals()) {
    const double r = g.Ratio();
    const char* met = r <= g.Limit ? "met" : "NOT met";
    if (g.Seconds)
      std::printf("goal  %6.3fs  <= %.3fs  %-7s  %s\n", r, g.Limit, met, what.c_str());
    else
      std::printf("goal  %6.2fx  <= %.2fx  %-7s  %s\n", r, g.Limit, met, what.c_str());
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace bench

#define BENCH_MAIN_WITH_GOALS() \
  int main(int argc, char** argv) { return bench::RunWithGoals(argc, argv); }
