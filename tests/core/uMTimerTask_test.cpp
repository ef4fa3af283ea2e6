#include "core/uMTimerTask.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/MainThreadLoop.h"

namespace {

class MTimerTaskTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApp(); }
  static bool Pump(const std::atomic<bool>& done) {
    return PumpEventsUntil([&] { return done.load(); });
  }
  const std::thread::id FMain = std::this_thread::get_id();
};

}  // namespace

TEST_F(MTimerTaskTest, WorkOnATaskThreadThenCompletionOnTheMainThread) {
  std::atomic<bool> done{false};
  std::thread::id workId, endId;
  std::string seen;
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
  while (TMTimerTask::RunningCount() != 0 && std::chrono::steady_clock::now() < settle)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::atomic<bool> workDone{false}, endDone{false};
  std::weak_ptr<TMTimerTask> task = ExeTask(
      nullptr, [&](ISuperObject&) { endDone = true; }, [&](ISuperObject&) { workDone = true; });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!workDone.load() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // the completion has not run: the main thread has not handled events yet
  EXPECT_FALSE(endDone.load());
  EXPECT_EQ(TMTimerTask::RunningCount(), 1);
  ASSERT_TRUE(Pump(endDone));
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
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
          if (items.B("Met") && ++ended == kTasks) allDone = true;
        },
        [&](ISuperObject& items) {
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
      ASSERT_TRUE(PumpEventsUntil([&] { return TMTimerTask::RunningCount() == 0; }));
      EXPECT_TRUE(workDone);
      EXPECT_EQ(ran, c.wantRun);
      if (!c.freeOwner) delete owner;
    }
    // a weak token
    {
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
    EXPECT_EQ(owner.Working(), 1);
    EXPECT_EQ(owner.Pending(), 1);
    std::thread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      release = true;
    });
    owner.Drop();
    owner.WaitWork();
    EXPECT_TRUE(workEnded) << "WaitWork returns only after the work step";
    releaser.join();
  }  // the owner is gone before its completion could run
  ASSERT_TRUE(PumpEventsUntil([&] { return TMTimerTask::RunningCount() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(queuedRan);
}

TEST_F(MTimerTaskTest, AnOwnerCountsItsTasksUntilTheirCompletions) {
  TTaskOwner owner;
  std::atomic<bool> done{false};
  owner.Exe(ISuperObject::Parse("{\"A\":1}"), [&](ISuperObject& d) { done = d.I("A") == 2; },
            [](ISuperObject& d) { d.SetI("A", 2); });
  ASSERT_TRUE(Pump(done));
  EXPECT_EQ(owner.Pending(), 0);
  EXPECT_EQ(owner.Working(), 0);
  bool queued = false;
  owner.Queue([&] { queued = true; });
  EXPECT_FALSE(queued) << "never at once";
  ASSERT_TRUE(PumpEventsUntil([&] { return queued; }));
}

TEST_F(MTimerTaskTest, QueuedStepsOfAFreedOwnerAreDropped) {
  auto* owner = new QObject;
  bool ran = false, free = false;
  QueueToMainThread(owner, [&] { ran = true; });
  QueueToMainThread(nullptr, [&] { free = true; });
  delete owner;
  ASSERT_TRUE(PumpEventsUntil([&] { return free; }));
  EXPECT_FALSE(ran);
}
