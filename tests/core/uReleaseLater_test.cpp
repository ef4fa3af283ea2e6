// Handles let go of later: a large one on the releasing thread, a small one
// at once; a row still held elsewhere stays whole; every handle handed is let
// go of by WaitReleased.
#include "core/uReleaseLater.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

ISuperObject Rows(size_t n) {
  ISuperObject rows = ISuperObject::Array();
  for (size_t i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sr_Code", "XS" + std::to_string(i));
    r.SetD("sr_SumMoney", 1.5 * double(i));
    rows.Add(r);
  }
  return rows;
}

ISuperObject Members(size_t n) {
  ISuperObject o = ISuperObject::Object();
  for (size_t i = 0; i < n; ++i) o.SetI("m" + std::to_string(i), int64_t(i));
  return o;
}

TEST(ReleaseLater, LargeHandlesGoOnTheirOwnThreadSmallOnesAtOnce) {
  struct TCase {
    const char* what;
    ISuperObject value;
    bool later;
  };
  const std::vector<TCase> cases = {
      {"nothing", ISuperObject(), false},
      {"a short list", Rows(10), false},
      {"one row short of the mark", Rows(kReleaseLaterFrom - 1), false},
      {"a list at the mark", Rows(kReleaseLaterFrom), true},
      {"a long list", Rows(20000), true},
      {"an object of many members", Members(kReleaseLaterFrom + 5), true},
  };
  for (TCase k : cases) {
    ReleaseLater(std::move(k.value));
    EXPECT_TRUE(k.value.IsNil()) << k.what;
    WaitReleased();
    EXPECT_EQ(LastReleaseThread() != std::this_thread::get_id(), k.later) << k.what;
  }
}

TEST(ReleaseLater, ARowHeldElsewhereStaysWhole) {
  ISuperObject rows = Rows(5000);
  const ISuperObject kept = rows.At(4321);
  const ISuperObject shared = rows;  // another holder of the whole list
  ReleaseLater(std::move(rows));
  WaitReleased();
  EXPECT_EQ(shared.Length(), 5000u);
  EXPECT_EQ(kept.S("sr_Code"), "XS4321");
  EXPECT_DOUBLE_EQ(kept.D("sr_SumMoney"), 1.5 * 4321);
}

TEST(ReleaseLater, EveryHandleHandedIsLetGoOfFromSeveralThreads) {
  ISuperObject kept = Rows(1);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20; ++i) {
        ISuperObject rows = Rows(kReleaseLaterFrom);
        rows.Add(kept.At(0));  // one row shared by every list
        ReleaseLater(std::move(rows));
      }
    });
  for (std::thread& t : threads) t.join();
  WaitReleased();
  // every list that held the shared row has let go of it; it is whole
  EXPECT_EQ(kept.At(0).S("sr_Code"), "XS0");
}

}  // namespace
