// The program run by hand from another working folder, without the
// environment ctest gives: the database builder of the build is found and
// run as under ctest.
#include <gtest/gtest.h>

#include "support/ByHand.h"

TEST(ByHand, TheBuildsToolsAreFoundFromAnyWorkingFolder) {
  const TByHandRun r = RunByHand("MkdbTest.*");
  EXPECT_TRUE(r.Passed()) << r.Out;
}
