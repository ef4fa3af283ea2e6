/*
 * Exercises background tasks whose work runs on a separate thread and whose completion comes back
 * to the main thread with the same data object. Completions arrive through the main thread's event
 * loop, so a test has to pump events until a flag or a counter shows that they ran. Later tests
 * tie tasks and queued steps to an owner and check that they are dropped once the owner is gone.
 * The last one checks how progress reports are merged on the same way back. The count of running
 * tasks is shared by all tests, so a test that relies on it first lets older tasks end.
 */
#include "core/uMTimerTask.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/MainThreadLoop.h"

namespace {

class MTimerTaskTest : public ::testing::Test {
 protected:
  // Events can only be delivered once an application object exists, so it is ensured before the
  // first test of the suite.
  static void SetUpTestSuite() { EnsureCoreApp(); }
  static bool Pump(const std::atomic<bool>& done) {
    return PumpEventsUntil([&] { return done.load(); });
  }
  // Taken while the fixture is built, on the thread that also runs the test body and pumps the
  // events.
  const std::thread::id FMain = std::this_thread::get_id();
};

}  // namespace

TEST_F(MTimerTaskTest, WorkOnATaskThreadThenCompletionOnTheMainThread) {
  std::atomic<bool> done{false};
  std::thread::id workId, endId;
  std::string seen;
  // The argument order is data, completion, work: the completion is written first but runs last.
  ExeTask(
      nullptr,
      [&](ISuperObject& items) {
        endId = std::this_thread::get_id();
        seen = items.AsJSon();
        done = true;
      },
      [&](ISuperObject& items) {
        workId = std::this_thread::get_id();
        EXPECT_EQ(items.AsJSon(), "{}");  // nil items arrive as an empty object
        items.SetI("Rows", 3);
      });
  ASSERT_TRUE(Pump(done));
  EXPECT_NE(workId, FMain);
  EXPECT_EQ(endId, FMain);
  EXPECT_EQ(seen, "{\"Rows\":3}");
}

TEST_F(MTimerTaskTest, CompletionRunsAfterTheWorkRaisedOrReplacedItsData) {
  // Each case names what the completion must find in the data. Changes made before an exception
  // are kept: {"In":1} gains Half, then the work throws, and the completion still sees both.
  struct Case {
    const char* what;
    TTaskNotifyVar work;
    const char* want;
  } cases[] = {
      {"work raised after a change",
       [](ISuperObject& items) {
         items.SetB("Half", true);
         throw std::runtime_error("数据库忙");
       },
       "{\"In\":1,\"Half\":true}"},
      {"work raised something that is no exception class", [](ISuperObject&) { throw 42; }, "{\"In\":1}"},
      {"work replaced the data", [](ISuperObject& items) { items = ISuperObject::Parse("{\"New\":2}"); },
       "{\"New\":2}"},
      {"no work", nullptr, "{\"In\":1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::atomic<bool> done{false};
    std::thread::id endId;
    std::string seen;
    ExeTask(
        ISuperObject::Parse("{\"In\":1}"),
        [&](ISuperObject& items) {
          endId = std::this_thread::get_id();
          seen = items.AsJSon();
          done = true;
        },
        c.work);
    ASSERT_TRUE(Pump(done));
    EXPECT_EQ(endId, FMain);
    EXPECT_EQ(seen, c.want);
  }
}

TEST_F(MTimerTaskTest, TheTaskThreadWaitsForTheCompletionAndThenFreesItself) {
  // tasks of earlier tests may still be between their completion and their end
  auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The count covers every task in the process, so a straggler would spoil the exact value of 1
  // checked below.
  while (TMTimerTask::RunningCount() != 0 && std::chrono::steady_clock::now() < settle)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::atomic<bool> workDone{false}, endDone{false};
  // Only a weak pointer is held, so the test itself does not keep the task alive and expired() can
  // show that it was freed.
  std::weak_ptr<TMTimerTask> task = ExeTask(
      nullptr, [&](ISuperObject&) { endDone = true; }, [&](ISuperObject&) { workDone = true; });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Sleeps instead of pumping, because pumping would let the completion run too early for this
  // test.
  while (!workDone.load() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Leaves time for a completion that wrongly runs on another thread to show itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // the completion has not run: the main thread has not handled events yet
  EXPECT_FALSE(endDone.load());
  // The work is over, yet the task still counts as running because it waits for its completion.
  EXPECT_EQ(TMTimerTask::RunningCount(), 1);
  ASSERT_TRUE(Pump(endDone));
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The thread ends shortly after its completion, not at the same moment, so both conditions are
  // polled up to a deadline.
  while ((TMTimerTask::RunningCount() != 0 || !task.expired()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(TMTimerTask::RunningCount(), 0);
  EXPECT_TRUE(task.expired());
}

TEST_F(MTimerTaskTest, SeveralTasksRunAtOnce) {
  // each work waits for all others to have started: only possible in parallel
  constexpr int kTasks = 4;
  std::atomic<int> started{0}, ended{0};
  std::atomic<bool> allDone{false};
  for (int i = 0; i < kTasks; ++i)
    ExeTask(
        nullptr,
        [&](ISuperObject& items) {
          // The counter rises only for a task that met all the others, so allDone needs four
          // successes.
          if (items.B("Met") && ++ended == kTasks) allDone = true;
        },
        [&](ISuperObject& items) {
          // If only three tasks could run together, started would stop at 3 until the five seconds
          // were over, Met would be false and allDone would never be set.
          ++started;
          auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
          while (started.load() < kTasks && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          items.SetB("Met", started.load() == kTasks);
        });
  ASSERT_TRUE(Pump(allDone));
}

// ---- tasks tied to an owner

TEST_F(MTimerTaskTest, ACompletionWhoseOwnerIsGoneIsDropped) {
  // Both kinds of owner go through the same two cases; only the completion depends on the owner.
  struct Case {
    const char* what;
    bool freeOwner;
    bool wantRun;
  } cases[] = {{"owner alive", false, true}, {"owner freed during the work", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // a QObject owner
    {
      auto* owner = new QObject;
      // The work loops until release is set, so the owner is certainly freed before the work ends
      // and before a completion can be due.
      std::atomic<bool> release{false}, workDone{false};
      bool ran = false;
      auto task = ExeTask(
          nullptr, [&](ISuperObject&) { ran = true; },
          [&](ISuperObject&) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            workDone = true;
          },
          owner);
      if (c.freeOwner) delete owner;
      release = true;
      // Waits for the count and not for ran, since a dropped completion never changes ran.
      ASSERT_TRUE(PumpEventsUntil([&] { return TMTimerTask::RunningCount() == 0; }));
      // Losing the owner does not cut the work short; it still runs to its end.
      EXPECT_TRUE(workDone);
      EXPECT_EQ(ran, c.wantRun);
      if (!c.freeOwner) delete owner;
    }
    // a weak token
    {
      // Only the lifetime of the token matters; the number in it is never read.
      auto token = std::make_shared<int>(1);
      std::atomic<bool> release{false};
      bool ran = false;
      ExeTask(
          nullptr, [&](ISuperObject&) { ran = true; },
          [&](ISuperObject&) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          },
          std::weak_ptr<const void>(token));
      if (c.freeOwner) token.reset();
      release = true;
      ASSERT_TRUE(PumpEventsUntil([&] { return TMTimerTask::RunningCount() == 0; }));
      EXPECT_EQ(ran, c.wantRun);
    }
  }
}

TEST_F(MTimerTaskTest, AnOwnerWaitsForItsWorkAndDropsItsCompletions) {
  std::atomic<bool> release{false};
  std::atomic<bool> workEnded{false};
  bool ran = false, queuedRan = false;
  {
    TTaskOwner owner;
    owner.Exe(
        nullptr, [&](ISuperObject&) { ran = true; },
        [&](ISuperObject&) {
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          workEnded = true;
        });
    owner.Queue([&] { queuedRan = true; });
    // The work is still held by release, so it counts as working. The queued step does not add to
    // Pending, which stays at the one task.
    EXPECT_EQ(owner.Working(), 1);
    EXPECT_EQ(owner.Pending(), 1);
    // WaitWork blocks the main thread, so another thread has to release the work; otherwise both
    // would wait forever.
    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      release = true;
    });
    // Drop comes before the wait, so a completion that falls due when the work ends is already
    // cancelled.
    owner.Drop();
    owner.WaitWork();
    EXPECT_TRUE(workEnded) << "WaitWork returns only after the work step";
    releaser.join();
  }  // the owner is gone before its completion could run
  ASSERT_TRUE(PumpEventsUntil([&] { return TMTimerTask::RunningCount() == 0; }));
  // The task count says nothing about the queued step, so one more round of events gives it the
  // chance to run wrongly.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(queuedRan);
}

TEST_F(MTimerTaskTest, AnOwnerCountsItsTasksUntilTheirCompletions) {
  TTaskOwner owner;
  std::atomic<bool> done{false};
  // The flag turns true only if the completion sees the 2 written by the work, not the 1 that was
  // passed in.
  owner.Exe(ISuperObject::Parse("{\"A\":1}"), [&](ISuperObject& d) { done = d.I("A") == 2; },
            [](ISuperObject& d) { d.SetI("A", 2); });
  ASSERT_TRUE(Pump(done));
  EXPECT_EQ(owner.Pending(), 0);
  EXPECT_EQ(owner.Working(), 0);
  bool queued = false;
  // Called on the main thread, and still deferred to a later round of events.
  owner.Queue([&] { queued = true; });
  EXPECT_FALSE(queued) << "never at once";
  ASSERT_TRUE(PumpEventsUntil([&] { return queued; }));
}

TEST_F(MTimerTaskTest, QueuedStepsOfAFreedOwnerAreDropped) {
  auto* owner = new QObject;
  bool ran = false, free = false;
  QueueToMainThread(owner, [&] { ran = true; });
  // This step has no owner and is queued second, so it marks the point where the pump may stop.
  QueueToMainThread(nullptr, [&] { free = true; });
  delete owner;
  ASSERT_TRUE(PumpEventsUntil([&] { return free; }));
  EXPECT_FALSE(ran);
}

// The progress road: however often a working thread reports, one event waits
// at a time and shows the latest figures; an interval keeps reports apart
// (a forced one passes it); on the main thread the figures show at once.
TEST_F(MTimerTaskTest, ProgressReachesTheMainThreadOneEventAtATimeWithTheLatestFigures) {
  using namespace std::chrono_literals;
  struct TShown {
    std::vector<std::pair<int64_t, int64_t>> Figures;
    std::vector<std::thread::id> Threads;
  };
  // Shared ownership keeps the record alive for an event that is shown after its TProgressPost is
  // gone.
  auto shown = std::make_shared<TShown>();
  auto show = [shown](const std::string& mess, int64_t total, int64_t part) {
    EXPECT_EQ(mess, "进度");
    // The pair is stored as part, then total, the reverse of the parameter order.
    shown->Figures.push_back({part, total});
    shown->Threads.push_back(std::this_thread::get_id());
  };
  struct Case {
    const char* what;
    std::chrono::milliseconds interval;
    bool forceLast;
    std::vector<std::pair<int64_t, int64_t>> want;   // what the main thread shows
  } cases[] = {
      // nothing pumped while the thread reports: the one event waiting shows the last figures
      {"no interval", 0ms, false, {{10000, 10000}}},
      // the first report passes, the others fall within the interval; the forced last passes it
      {"an hour apart, the last forced", 1h, true, {{10000, 10000}}},
      {"an hour apart", 1h, false, {{1, 10000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown->Figures.clear();
    shown->Threads.clear();
    // A new object for each case, so the interval of one case cannot hold back the first report of
    // the next.
    TProgressPost post(c.interval, TProgressPost::ToMainThread, show);
    std::thread([&] {
      // The thread is joined before any pumping, so all 10000 reports are made while at most one
      // event waits.
      for (int64_t i = 1; i <= 10000; ++i) post.Report("进度", 10000, i, c.forceLast && i == 10000);
    }).join();
    EXPECT_TRUE(shown->Figures.empty()) << "shown only on the main thread";
    // The condition is never true, so the pump lasts the full 50 ms and a surplus second event
    // would be shown too.
    PumpEventsUntil([] { return false; }, 50ms);
    EXPECT_EQ(shown->Figures, c.want);
    for (std::thread::id t : shown->Threads) EXPECT_EQ(t, FMain);
  }
  // reported on the main thread: shown before Report returns
  shown->Figures.clear();
  TProgressPost here(0ms, TProgressPost::ToMainThread, show);
  // The total is 8 and the part 3, hence the pair {3, 8}.
  here.Report("进度", 8, 3);
  EXPECT_EQ(shown->Figures, (std::vector<std::pair<int64_t, int64_t>>{{3, 8}}));
  // an event that waits when its road is gone still shows what it holds
  shown->Figures.clear();
  {
    // The inner scope destroys the object before events are pumped, so its report of 5 out of 8 is
    // still waiting at that moment.
    TProgressPost gone(0ms, TProgressPost::ToMainThread, show);
    std::thread([&] { gone.Report("进度", 8, 5); }).join();
  }
  PumpEventsUntil([&] { return !shown->Figures.empty(); }, 5s);
  EXPECT_EQ(shown->Figures, (std::vector<std::pair<int64_t, int64_t>>{{5, 8}}));
}
