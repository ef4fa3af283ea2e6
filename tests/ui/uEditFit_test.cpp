// How a document editor's page shares its height (EditFit): on the screens
// users have, for each kind of editor on the common layout, the grid shows at
// least five lines; where it already did, nothing moves and nothing
// scrolls; where the bars leave less, the page scrolls instead of squeezing
// the grid.
#include <gtest/gtest.h>

#include <string>

#include "ui/uEditFit.h"

namespace {

// The layout's figures: rows and header row 33 high, a frame of 1 on each
// side and a horizontal scroll bar of 17 under the lines.
constexpr int kRowH = 33;
constexpr int kChrome = 2 + 17;
// What the main window leaves a page of its height: title, menu and tab bars
// above it (92), the status bar below it (22).
constexpr int kWindowBars = 92 + 22;

// The bars of each editor as the pages lay them out: the top bar 52, the
// header rows of 40 (with 8 of padding), the note bar 37, the footer of
// payment inputs (three rows of 40 and 2 of padding) where the kind has one,
// the navigation bar 34.
struct Kind {
  const char* Name;
  int HeaderRows;
  bool Footer;
};
constexpr Kind kKinds[] = {
    {"purchase", 2, true},  {"sale (with its address row)", 3, true}, {"return", 3, true},
    {"transfer", 2, false}, {"stock check", 1, false},                {"receipt", 1, false},
};
int Bars(const Kind& k) { return 52 + (k.HeaderRows * 40 + 8) + 37 + (k.Footer ? 122 : 0) + 34; }

TEST(EditFit, EveryEditorShowsFiveLinesOnEveryScreen) {
  struct Screen {
    int W, H;
  } screens[] = {{800, 600}, {1024, 768}, {1366, 768}};
  const int gridMin = EditGridMinHeight(kRowH, kRowH, kChrome);
  ASSERT_EQ(gridMin, kRowH + kEditGridRows * kRowH + kChrome);
  for (const Screen& s : screens) {
    const int room = s.H - kWindowBars;
    for (const Kind& k : kKinds) {
      SCOPED_TRACE(std::to_string(s.W) + "x" + std::to_string(s.H) + " " + k.Name);
      const TEditFit f = EditFit(room, Bars(k), gridMin);
      EXPECT_GE(EditGridRowsShown(f.Grid, kRowH, kRowH, kChrome), kEditGridRows);
      EXPECT_EQ(f.Page, Bars(k) + f.Grid) << "the bars keep their heights";
      EXPECT_EQ(f.Scrolls, f.Page > room);
      if (s.H >= 768) {
        // the look of these screens stays: the grid takes what the bars leave
        EXPECT_FALSE(f.Scrolls);
        EXPECT_EQ(f.Grid, room - Bars(k));
        EXPECT_EQ(f.Page, room);
      }
    }
  }
  // on 800 × 600 the editors with payment inputs scroll, the others fit
  const int room = 600 - kWindowBars;
  EXPECT_TRUE(EditFit(room, Bars(kKinds[1]), gridMin).Scrolls) << "sale";
  EXPECT_TRUE(EditFit(room, Bars(kKinds[0]), gridMin).Scrolls) << "purchase";
  EXPECT_FALSE(EditFit(room, Bars(kKinds[3]), gridMin).Scrolls) << "transfer";
  EXPECT_EQ(EditFit(room, Bars(kKinds[3]), gridMin).Grid, room - Bars(kKinds[3]));
}

TEST(EditFit, TheEdgesOfTheRoom) {
  const int gridMin = EditGridMinHeight(kRowH, kRowH, kChrome);
  struct Case {
    const char* Name;
    int Room, Bars;
    TEditFit Want;
  } cases[] = {
      {"exactly the least grid: no scrolling", 300 + gridMin, 300, {gridMin, 300 + gridMin, false}},
      {"a pixel short: the page scrolls by that pixel", 299 + gridMin, 300, {gridMin, 300 + gridMin, true}},
      {"bars taller than the room", 200, 300, {gridMin, 300 + gridMin, true}},
      {"no room at all (a page not laid out yet)", 0, 300, {gridMin, 300 + gridMin, true}},
      {"plenty of room: all of it to the grid", 1000, 300, {700, 1000, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TEditFit f = EditFit(c.Room, c.Bars, gridMin);
    EXPECT_EQ(f.Grid, c.Want.Grid);
    EXPECT_EQ(f.Page, c.Want.Page);
    EXPECT_EQ(f.Scrolls, c.Want.Scrolls);
  }
  // lines shown: whole lines only, none for a grid shorter than its header
  EXPECT_EQ(EditGridRowsShown(gridMin, kRowH, kRowH, kChrome), kEditGridRows);
  EXPECT_EQ(EditGridRowsShown(gridMin - 1, kRowH, kRowH, kChrome), kEditGridRows - 1);
  EXPECT_EQ(EditGridRowsShown(10, kRowH, kRowH, kChrome), 0);
  EXPECT_EQ(EditGridRowsShown(100, 0, kRowH, kChrome), 0);
}

// A header keeps a row for an input that shows later (the sale's delivery
// address): on a page with room it stays, so nothing moves when the address
// comes; on a short page it goes while empty, and comes back with its text.
TEST(EditFit, AHeadersKeptRowGoesOnlyOnAShortPage) {
  const int gridMin = EditGridMinHeight(kRowH, kRowH, kChrome);
  const int full = 3 * 40 + 8, bare = 2 * 40 + 8;
  const int others = Bars(kKinds[1]) - full;  // the sale's other bars
  struct Case {
    const char* Name;
    int Room, Full, Bare, Want;
  } cases[] = {
      {"1024 x 768: the kept row stays", 768 - kWindowBars, full, bare, full},
      {"1366 x 768: the kept row stays", 768 - kWindowBars, full, bare, full},
      {"800 x 600: the empty row goes", 600 - kWindowBars, full, bare, bare},
      {"800 x 600, the address shown: its row stays", 600 - kWindowBars, full, full, full},
      {"just room for the full header", others + full + gridMin, full, bare, full},
      {"a pixel short of it", others + full + gridMin - 1, full, bare, bare},
      {"a bare height above the full one is never taken", 100, full, full + 40, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(EditHeaderHeight(c.Room, others, gridMin, c.Full, c.Bare), c.Want);
  }
}

}  // namespace
