// Every thread that runs the engine's code starts with the upper halves of
// the vector registers unused, whatever the thread that made it left: a new
// thread inherits them, and the engine's code ran 1.8 times slower on a task
// thread that started with them in use (the stock balance of a large book).
// Each kind is started here from a thread that has them in use.

#include "core/uThreadStart.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/uDBStats.h"
#include "core/uDownFile.h"
#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "support/VectorState.h"

#if defined(__x86_64__)
namespace {

class EngineThreadStart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApp(); }
  void SetUp() override {
    if (!CanReadVectorState()) GTEST_SKIP() << "the processor does not tell which states are in use";
  }
};

}  // namespace

TEST_F(EngineThreadStart, EachKindStartsWithTheUpperVectorHalvesUnused) {
  TTestDB db;
  ExpectEachStartsClean({
      {"task",
       [&](const std::function<void()>& end) {
         std::atomic<bool> done{false}, workInUse{true};
         auto task = std::make_shared<TMTimerTask>();
         task->qDoFun = [&](ISuperObject&) { workInUse = UpperHalvesInUse(); };
         task->qDoFunEnd = [&](ISuperObject&) { done = true; };
         DirtyUpperHalves();
         ASSERT_TRUE(UpperHalvesInUse());
         task->Start();
         ASSERT_TRUE(PumpEventsUntil([&] { return done.load(); }));
         end();
         EXPECT_FALSE(workInUse.load()) << "the work itself met them in use";
       }},
      {"statistics",
       [&](const std::function<void()>& end) {
         DirtyUpperHalves();
         ASSERT_TRUE(UpperHalvesInUse());
         TDBStats stats(db.DB());
         end();
       }},
      {"download writer",
       [&](const std::function<void()>& end) {
         DirtyUpperHalves();
         ASSERT_TRUE(UpperHalvesInUse());
         TBytesBehind behind(nullptr, true);
         end();
       }},
      },
      3);
}

// A thread already running (the main thread, after code that used the full
// registers) leaves them in use; each statement of the connection starts by
// marking them unused, so the engine's steps do not pay for them.
TEST_F(EngineThreadStart, AStatementOnARunningThreadRunsWithTheUpperVectorHalvesUnused) {
  TTestDB db;
  for (const char* sql : {"SELECT 1", "SELECT COUNT(*) FROM sqlite_master"}) {
    DirtyUpperHalves();
    ASSERT_TRUE(UpperHalvesInUse());
    EXPECT_FALSE(db.DB().GetValue(sql).empty()) << sql;
    EXPECT_FALSE(UpperHalvesInUse()) << sql;
  }
}
#endif
