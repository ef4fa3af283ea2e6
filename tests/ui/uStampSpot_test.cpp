// Where a document's stamp stands (StampSpot): at the page's right top when
// that is free, else moved below or beside what it would cover, else smaller
// down to half its size, in the upper half first, never over a kept
// rectangle; nowhere when even the half-size stamp finds no room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/uStampSpot.h"

namespace {

// A page of 1000 × 700 with a 70 × 70 stamp; its right top spot is
// (902, 10, 70, 70).
TEST(StampSpot, FreeRoomFirstThenSmallerThenNone) {
  const QRect page(0, 0, 1000, 700);
  const QSize stamp(70, 70);
  const QRect bar(0, 0, 1000, 30);                        // a tool bar across the top
  // a header row of captioned inputs, side by side
  const std::vector<QRect> row1 = {QRect(0, 40, 330, 24), QRect(330, 40, 330, 24), QRect(660, 40, 340, 24)};
  const QRect grid(0, 110, 1000, 590);                    // a grid under the header
  struct Case {
    std::string name;
    std::vector<QRect> keep;
    QRect want;
  } cases[] = {
      {"nothing to keep clear: the right top", {}, QRect(902, 10, 70, 70)},
      {"the tool bar: just below it", {bar}, QRect(902, 34, 70, 70)},
      // a gap of 42 pixels between two inputs takes the stamp at 0.6
      {"a gap between inputs", {bar, QRect(0, 40, 300, 24), QRect(350, 40, 650, 24), grid}, QRect(304, 34, 42, 42)},
      {"a short input at the left: still the right top", {QRect(0, 10, 300, 24)}, QRect(902, 10, 70, 70)},
      {"an input at the right top: just below it", {QRect(900, 5, 100, 24)}, QRect(902, 33, 70, 70)},
      {"a column of inputs at the right: beside them on their left", {QRect(900, 5, 100, 695)}, QRect(826, 10, 70, 70)},
      // the bar, a full row and the grid leave a band of 106 − 68 = 38
      // pixels: the stamp at 0.5 (35 × 35) in the band, at the right
      {"a band between header and grid: half size in it",
       {bar, row1[0], row1[1], row1[2], grid},
       QRect(937, 68, 35, 35)},
      // the same band above a shorter grid with room for the whole stamp
      // under it: the band in the upper half
      {"the upper half before more room lower down",
       {bar, row1[0], row1[1], row1[2], QRect(0, 110, 1000, 300)},
       QRect(937, 68, 35, 35)},
      // a band of 106 − 34 = 72 under the bar with the row gone: full size
      {"room for the whole stamp below the bar", {bar, grid}, QRect(902, 34, 70, 70)},
      {"no room at all", {QRect(0, 0, 1000, 700)}, QRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect got = StampSpot(page, stamp, c.keep);
    EXPECT_EQ(got, c.want) << got.x() << "," << got.y() << " " << got.width() << "x" << got.height();
    if (got.isEmpty()) continue;
    EXPECT_TRUE(page.contains(got));
    for (const QRect& k : c.keep) EXPECT_FALSE(got.intersects(k));
  }
}

}  // namespace
