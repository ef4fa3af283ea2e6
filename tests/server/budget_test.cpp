// The server's budget of bytes in flight gives freed memory back to the
// system only once the server has stayed idle after a large request: never
// while a request holds bytes, not at the end of every large request (a
// client's next post is usually a moment away), and once per idle stretch.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/uSrvBudget.h"

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLarge = cSrvTrimAfter * 2;

// A budget whose trims are counted instead of done.
struct TCounted {
  std::atomic<int> Trims{0};
  TSrvBudget Budget;
  explicit TCounted(std::chrono::milliseconds idle)
      : Budget(cSrvBudget, cSrvBudgetKept, idle, [this] { ++Trims; }) {}
};

bool WaitFor(const std::atomic<int>& n, int want) {
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (n.load() < want && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
  return n.load() >= want;
}

void Request(TSrvBudget& b, std::size_t bytes) {
  TSrvTicket t(b);
  ASSERT_TRUE(t.Take(bytes, false));
}

TEST(SrvBudgetTrim, NotAtTheEndOfALargeRequestButAfterTheIdleSpan) {
  {
    TCounted hour(std::chrono::hours(1));
    for (int i = 0; i < 5; ++i) Request(hour.Budget, kLarge);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(hour.Trims.load(), 0) << "a large request ended and its memory went back at once";
    EXPECT_EQ(hour.Budget.Held(), 0u);
  }
  TCounted quick(20ms);
  Request(quick.Budget, kLarge);
  ASSERT_TRUE(WaitFor(quick.Trims, 1)) << "an idle server never gave its memory back";
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(quick.Trims.load(), 1) << "one idle stretch, one trim";
  // the next large request makes the next one due
  Request(quick.Budget, kLarge);
  EXPECT_TRUE(WaitFor(quick.Trims, 2));
}

TEST(SrvBudgetTrim, NeverWhileARequestHoldsBytesNorAfterSmallOnes) {
  TCounted c(20ms);
  {
    TSrvTicket held(c.Budget);
    ASSERT_TRUE(held.Take(cSrvSmallTake));
    Request(c.Budget, kLarge);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(c.Trims.load(), 0) << "trimmed while a request held bytes";
  }
  EXPECT_TRUE(WaitFor(c.Trims, 1)) << "the last request's end left the trim undone";

  TCounted small(20ms);
  for (int i = 0; i < 20; ++i) Request(small.Budget, cSrvSmallTake);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(small.Trims.load(), 0) << "small requests free too little to hand back";
}

}  // namespace
