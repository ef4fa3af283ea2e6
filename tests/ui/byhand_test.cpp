// The program run by hand from another working folder, without the
// environment ctest gives and without a display: its screens are drawn
// offscreen and the built database file is found, as under ctest.
#include <gtest/gtest.h>

#include "support/ByHand.h"

TEST(ByHand, ScreensAndTheBuiltFileWorkFromAnyWorkingFolderWithoutADisplay) {
  const TByHandRun r = RunByHand("PickBoxTest.DepotBoxWithAndWithoutTheNullRow");
  EXPECT_TRUE(r.Passed()) << r.Out;
}
