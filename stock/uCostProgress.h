#pragma once
// Progress of a long costing run. A change dated back to the start of a long
// costing key re-costs the whole key inside its save, which takes seconds;
// such a run tells how far it is through a hook that the screens' layer
// installs (the wait overlay of the page whose save runs shows it). A run
// tells once it is long: cLongRun units of work or more planned (a second of
// it on a loaded machine, a third of one on a quiet one), or a second gone;
// a shorter run tells nothing.
//
// The work is counted in lines read (a key's read of thousands of lines
// counted once it is under way; a short one, as a save's mostly are, costs
// no count) and link rows written (two tables; before the re-costing knows
// them, two rows a line read are expected); the figures told rise, at most
// once a whole percent and so at most about a hundred times a run, and the
// last one is the total (done = total), told when the run's writes are done.
//
// The hook is called on the thread of the costing (the save's: the main
// thread, or a task), inside the save's transaction: it must hand the
// figures on (to the main thread's queue) and never touch the database.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

using TCostProgressHook = std::function<void(int64_t done, int64_t total)>;

// Installs the hook for the costing calls that start after it (any thread);
// an empty one removes it.
void SetCostProgressHook(TCostProgressHook hook);

// "正在重新计算成本… 45%": the figures as the wait overlay shows them.
std::string CostProgressText(int64_t done, int64_t total);

// The progress of one costing call (TCostSession): the hook installed when it
// was made, and the work planned and done.
class TCostProgress {
public:
  // The work from which a run tells its progress, and the time.
  static constexpr int64_t cLongRun = 100000;
  static constexpr std::chrono::milliseconds cLongTime{1000};
  // Link rows expected for a line read, until the run knows them.
  static constexpr int64_t cRowsPerLine = 1;

  TCostProgress();
  // Whether a hook listens (else nothing needs counting).
  bool On() const { return static_cast<bool>(FHook); }
  // Work expected beyond what is planned.
  void Plan(int64_t units);
  // An expectation planned before replaced by what the work turned out to be.
  void Replan(int64_t expected, int64_t actual);
  // Work done.
  void Step(int64_t units = 1) {
    FDone += units;
    if (FDone >= FNext) Tell();
  }
  // The run's work is done: the total, when the run told anything or was long.
  void Finish();

private:
  void Tell();
  void Aim();
  bool Long() const { return FLong || FTotal >= cLongRun; }

  TCostProgressHook FHook;
  std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
  bool FLong = false;          // a second has gone
  int64_t FDone = 0, FTotal = 0;
  int64_t FNext = INT64_MAX;   // done at which to tell (or look at the clock) next
  int FPercent = -1;           // the last percent told
};
