#include "core/uUserContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

uint64_t Millisecond(const std::string& id) { return std::stoull(id.substr(0, 12), nullptr, 16); }

// A row's id is a GUID as the file stores it: 32 upper-case hexadecimal
// digits, the version and variant bits of a time-ordered GUID, never read as
// empty (twenty zeros), with the clock's millisecond in front.
TEST(RecordID, IsATimeOrderedGuidOfThirtyTwoUpperCaseDigits) {
  const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const std::string id = NewRecordID();
  ASSERT_EQ(id.size(), 32u);
  for (char c : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
  EXPECT_EQ(id[12], '7') << id;
  EXPECT_NE(std::string("89AB").find(id[16]), std::string::npos) << id;
  EXPECT_NE(id.substr(0, 20), std::string(20, '0'));
  EXPECT_GE(Millisecond(id), uint64_t(before));
}

// Ids ascend as they are made, on one thread and across threads (each
// thread's own ids in order, every id unique), so a save's new rows go to
// the end of each index ordered by id; within one millisecond the count
// keeps them apart and in order.
TEST(RecordID, AscendAsTheyAreMadeOnEveryThreadAndNeverRepeat) {
  std::vector<std::string> one;
  for (int i = 0; i < 20000; ++i) one.push_back(NewRecordID());
  EXPECT_TRUE(std::is_sorted(one.begin(), one.end()));
  EXPECT_EQ(std::set<std::string>(one.begin(), one.end()).size(), one.size());

  constexpr int kThreads = 4, kEach = 5000;
  std::vector<std::vector<std::string>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&made, t] {
      for (int i = 0; i < kEach; ++i) made[size_t(t)].push_back(NewRecordID());
    });
  for (std::thread& t : threads) t.join();
  std::set<std::string> all(one.begin(), one.end());
  for (const auto& ids : made) {
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_GT(ids.front(), one.back());
    all.insert(ids.begin(), ids.end());
  }
  EXPECT_EQ(all.size(), one.size() + size_t(kThreads * kEach));
}

}  // namespace
