/*
 * Exercises a hook object that holds one replaceable callable: with nothing installed CallOr
 * answers the caller's fallback and Run answers false, otherwise the installed callable decides.
 * Installing is also tried from inside a running hook and from a second thread.
 */
#include "core/uHook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

TEST(Hook, CallsWhatIsInstalledAndFallsBackWithoutIt) {
  THook<bool(const std::string&)> ask;
  EXPECT_TRUE(ask.CallOr(true, "问"));
  EXPECT_FALSE(ask.CallOr(false, "问"));
  std::string heard;
  ask.Set([&](const std::string& t) {
    heard = t;
    return false;
  });
  EXPECT_FALSE(ask.CallOr(true, "确定吗？"));
  EXPECT_EQ(heard, "确定吗？");
  ask.Set(nullptr);  // uninstalled
  EXPECT_TRUE(ask.CallOr(true, "再问"));
  // Still the earlier text, so the uninstalled callable did not run again.
  EXPECT_EQ(heard, "确定吗？");

  THook<void(int, std::string&)> out;
  std::string s;
  EXPECT_FALSE(out.Run(1, s));
  out.Set([](int n, std::string& o) { o = std::to_string(n); });
  EXPECT_TRUE(out.Run(7, s));
  EXPECT_EQ(s, "7");
}

// A hook may install hooks while it runs, and one thread may install while
// another calls.
TEST(Hook, RunsOutsideItsLock) {
  THook<void()> h;
  int calls = 0;
  h.Set([&] {
    ++calls;
    h.Set([&] { calls += 10; });
  });
  // The first run adds 1 and installs the second hook, which adds 10 on the next run: 11 in all.
  EXPECT_TRUE(h.Run());
  EXPECT_TRUE(h.Run());
  EXPECT_EQ(calls, 11);

  THook<int()> v;
  std::atomic<bool> stop{false};
  std::thread setter([&] {
    for (int i = 0; !stop; ++i) v.Set([i] { return i; });
  });
  int last = -1;
  for (int k = 0; k < 20000; ++k) last = v.CallOr(-1);
  stop = true;
  setter.join();
  // Timing decides between the fallback -1 and some counter value, so only the lower bound can be
  // checked.
  EXPECT_GE(last, -1);
}
