// The server's budget of bytes in flight gives freed memory back to the
// system only once the server has stayed idle after a large request: never
// while a request holds bytes, not at the end of every large request (a
// client's next post is usually a moment away), and once per idle stretch.
// Until then the large buffers of requests just answered are kept for the
// next large request (TSrvSpare), never with their bytes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "server/uSrvBudget.h"
#include "server/uSrvSpare.h"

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

// A string of its own with room for bytes and some text in it.
std::string Room(std::size_t bytes, const std::string& text = "上一个请求的数据") {
  std::string s;
  s.reserve(bytes);
  s = text;
  return s;
}

TEST(SrvSpare, KeepsOnlyTheLargestFewBuffersAndNeverTheirBytes) {
  TSrvSpare spare;
  // given in this order: a buffer too small to keep, then more than there are places
  const std::size_t rooms[] = {cSrvSpareLeast / 2, cSrvSpareLeast, cSrvSpareLeast * 2, cSrvSpareLeast + 4096};
  for (std::size_t room : rooms) {
    std::string s = Room(room);
    spare.Give(std::move(s));
    EXPECT_TRUE(s.empty());
  }
  static_assert(cSrvSpareMost == 2, "the cases below keep two");
  std::size_t kept = spare.Kept();
  EXPECT_GE(kept, cSrvSpareLeast * 3 + 4096) << "the two largest are kept";
  EXPECT_LT(kept, cSrvSpareLeast * 4) << "the smaller ones are not";
  for (std::size_t least : {cSrvSpareLeast * 2, cSrvSpareLeast + 4096}) {
    std::string taken = spare.Take();
    EXPECT_GE(taken.capacity(), least) << "the one with the most room first";
    EXPECT_TRUE(taken.empty()) << "a kept buffer carries an earlier request's bytes";
    taken += "x";
    EXPECT_EQ(taken, "x");
  }
  EXPECT_EQ(spare.Kept(), 0u);
  EXPECT_LT(spare.Take().capacity(), cSrvSpareLeast) << "nothing kept, a plain string";
  std::string small = Room(cSrvSpareLeast / 2);
  spare.Give(std::move(small));
  EXPECT_EQ(spare.Kept(), 0u);
}

TEST(SrvSpare, ALargeTextGoesOnInAKeptBufferWithItsBytes) {
  TSrvSpare spare;
  std::string kept = Room(cSrvSpareLeast * 2);
  const char* const memory = kept.data();
  spare.Give(std::move(kept));

  std::string text = "Key=abc&Data=";
  spare.Reserve(text, 2 << 20);
  EXPECT_EQ(text, "Key=abc&Data=");
  EXPECT_EQ(text.data(), memory) << "the kept buffer's memory was not used";
  EXPECT_EQ(spare.Kept(), 0u) << "the text's former small buffer was kept";

  // room it already has, or none kept: it grows as a string grows
  spare.Reserve(text, 4 << 20);
  EXPECT_EQ(text.data(), memory);
  std::string other = "第二个";
  spare.Reserve(other, 3 << 20);
  EXPECT_EQ(other, "第二个");
  EXPECT_GE(other.capacity(), std::size_t{3} << 20);

  // a text larger than the kept buffers keeps its own
  spare.Give(std::move(other));
  EXPECT_EQ(spare.Kept(), 0u) << "below the least room kept";
  spare.Give(Room(cSrvSpareLeast));
  std::string large = Room(cSrvSpareLeast * 3, "大");
  const char* const own = large.data();
  spare.Reserve(large, cSrvSpareLeast * 3 + 1);
  EXPECT_EQ(large.substr(0, 3), "大");
  EXPECT_NE(large.data(), own) << "grown past its room";
  EXPECT_GE(spare.Kept(), cSrvSpareLeast) << "the kept buffer was lost";
}

TEST(SrvSpare, TheServersIdleTrimDropsTheKeptBuffers) {
  TSrvBudget budget(cSrvBudget, cSrvBudgetKept, 20ms);  // the server's own trim
  TSrvSpare::Server().Give(Room(cSrvSpareLeast));
  ASSERT_GT(TSrvSpare::Server().Kept(), 0u);
  Request(budget, kLarge);
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (budget.Trims() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(budget.Trims(), 1u);
  EXPECT_EQ(TSrvSpare::Server().Kept(), 0u);
}

}  // namespace
