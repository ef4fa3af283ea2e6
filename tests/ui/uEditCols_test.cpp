// The header columns of the document editors by the width they have: the
// two column counts in use (six or eight for the inputs on the screen's
// width, eight or ten for the write-off header on its panel's width) on both
// sides of 1300 pixels, and a width that is not known.
#include <gtest/gtest.h>

#include "ui/uEditCols.h"

namespace {

TEST(EditHeaderCols, TwoMoreFrom1300Pixels) {
  struct {
    int width, narrow, cols;
  } cases[] = {
      {0, 6, 6},     {1024, 6, 6},  {1299, 6, 6}, {1300, 6, 8},
      {1920, 6, 8},  {1299, 8, 8},  {1300, 8, 10}, {2560, 8, 10},
      {-1, 8, 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EditHeaderCols(c.width, c.narrow), c.cols) << c.width << " px, " << c.narrow << " narrow";
}

}  // namespace
