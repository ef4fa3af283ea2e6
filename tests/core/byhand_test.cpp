// The program run by hand from another working folder, without the
// environment ctest gives: its tests that read files of the source tree (the
// column declarations, the dump of a version 1 file) find them as under
// ctest.
#include <gtest/gtest.h>

#include "support/ByHand.h"

TEST(ByHand, TheSourceTreesFilesAreFoundFromAnyWorkingFolder) {
  const TByHandRun r = RunByHand("ShippedSchema.*:DBUpgrade.TheMainFileUpgradedHasTheLayoutOfTheBuiltFile");
  EXPECT_TRUE(r.Passed()) << r.Out;
}
