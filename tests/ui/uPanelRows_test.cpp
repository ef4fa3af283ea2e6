// How a row of query conditions takes the width of its panel (PanelRows):
// on every width from a wide screen down to a narrow one, each control ends
// before the row's room, no control stands under the caption of the next
// one, a box keeps what its text needs, the order stays the reading order,
// a box's own button stays beside it; the one row is kept wherever it fits
// (as it was on 1024 x 768), and only a row that does not fit even with its
// boxes at their least, or would cut a text so, flows onto further rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/uPanelRows.h"

namespace {

// A query row as a report lays it out for the design width: the partner's
// look-up box and its own button, the date range (its least, the whole
// range, above the width it was given), two drop-downs and the query button.
std::vector<TPanelRowItem> ReportRow() {
  return {
      {48, 200, 70, 0, 0, true, true, false},     // 客户
      {2, 24, 0, 0, 0, false, true, true},        // the look-up box's button
      {76, 188, 190, 0, 0, true, true, false},    // 单据日期
      {48, 120, 92, 0, 0, true, true, false},     // 仓库
      {76, 120, 92, 0, 0, true, true, false},     // 商品类别
      {20, 100, 0, 0, 0, false, true, false},     // 查询
  };
}

// What the row needs with every box at its least and every button scaled.
int LeastNeed(const std::vector<TPanelRowItem>& items, double ratio) {
  int need = kPanelRowLeft;
  for (const TPanelRowItem& it : items) {
    if (!it.Shown) continue;
    const int scaled = static_cast<int>(it.Width * ratio);
    need += it.Label + (it.Box ? std::min(std::max(scaled, std::min(it.Width, it.Least)), it.Least) : scaled);
  }
  return need;
}

TEST(PanelRows, EveryWidthKeepsEachControlWholeInsideItsRowAndInReadingOrder) {
  const std::vector<TPanelRowItem> items = ReportRow();
  for (const int room : {1600, 1400, 1200, 1004, 980, 900, 820, 776, 700, 600, 520, 420}) {
    SCOPED_TRACE(room);
    const double ratio = std::clamp((room + 4) / 1008.0, 0.7, 1.5);
    const TPanelRows rows = PanelRows(items, room, ratio);
    ASSERT_EQ(rows.Places.size(), items.size());
    EXPECT_EQ(rows.Rows == 1, LeastNeed(items, ratio) <= room) << "a second row only where one does not fit";
    EXPECT_LE(rows.Right, room);
    int lastRow = 0, lastRight = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      const TPanelRowPlace& at = rows.Places[i];
      SCOPED_TRACE(i);
      EXPECT_LE(at.X + at.Width, room);
      if (items[i].Box) EXPECT_GE(at.Width, std::min(items[i].Width, items[i].Least)) << "a box shows its text";
      else EXPECT_EQ(at.Width, static_cast<int>(items[i].Width * ratio)) << "a button keeps its scaled width";
      ASSERT_GE(at.Row, lastRow) << "rows in the controls' order";
      if (at.Row > lastRow) {
        EXPECT_FALSE(items[i].Glued) << "a box's button stays on its row";
        EXPECT_EQ(at.X, kPanelRowLeft + items[i].Label) << "a row starts at the margin";
        lastRight = 0;
      }
      EXPECT_GE(at.X - items[i].Label, lastRight) << "clear of the control before it and its caption";
      lastRow = at.Row;
      lastRight = at.X + at.Width;
    }
    EXPECT_EQ(rows.Rows, lastRow + 1);
  }
}

// The widths and places are those of the one row where it fits: scaled by
// the ratio (a box not below what its text needs, up to its width), and,
// where the scaled row is too wide, its boxes narrowed by the same share of
// what each may give. A screen of 1024 and the design width look as before.
TEST(PanelRows, TheOneRowIsScaledAndNarrowedAsBefore) {
  const std::vector<TPanelRowItem> items = ReportRow();
  struct Case {
    const char* Name;
    int Room;
    double Ratio;
    std::vector<int> X, W;
  } cases[] = {
      // 10+48 | 58+200=258 +2 | 260+24=284 +76 | 360+188=548 +48 | 596+120=716 +76 | 792+120=912 +20 | 932+100
      {"the design width", 1100, 1.0, {58, 260, 360, 596, 792, 932}, {200, 24, 188, 120, 120, 100}},
      // scaled by 1.2: 240, 28, 225, 144, 144, 120
      {"wider", 1400, 1.2, {58, 300, 404, 677, 897, 1061}, {240, 28, 225, 144, 144, 120}},
      // a row of 1032 in a room of 1000: the boxes give 32 of the 124 they may give
      // (130 and 28 each of the two drop-downs, the date none: each gives 154 / 186 of it)
      {"narrower by 32", 1000, 1.0, {58, 237, 337, 573, 764, 899}, {177, 24, 188, 115, 115, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPanelRows rows = PanelRows(items, c.Room, c.Ratio);
    EXPECT_EQ(rows.Rows, 1);
    std::vector<int> x, w;
    for (const TPanelRowPlace& at : rows.Places) {
      x.push_back(at.X);
      w.push_back(at.Width);
      EXPECT_EQ(at.Row, 0);
    }
    EXPECT_EQ(w, c.W);
    EXPECT_EQ(x, c.X);
  }
}

// On 800 x 600 the report's row flows onto a second row: as many controls
// on the first as fit at their scaled widths, the query button in sight; a
// hidden control takes no room on either.
TEST(PanelRows, ARowThatDoesNotFitFlowsOntoASecondRow) {
  std::vector<TPanelRowItem> items = ReportRow();
  const int room = 760;
  const TPanelRows rows = PanelRows(items, room, 0.77);
  EXPECT_EQ(rows.Rows, 2);
  std::vector<int> rowOf;
  for (const TPanelRowPlace& at : rows.Places) rowOf.push_back(at.Row);
  EXPECT_EQ(rowOf, (std::vector<int>{0, 0, 0, 0, 1, 1}));
  // the first row's boxes at their scaled widths where the row holds them
  EXPECT_EQ(rows.Places[0].Width, 154);
  EXPECT_EQ(rows.Places[2].Width, 188);
  EXPECT_EQ(rows.Places[4].X, kPanelRowLeft + 76);
  EXPECT_LE(rows.Places[5].X + rows.Places[5].Width, room) << "the query button in sight";

  // the second drop-down hidden: the rest of the row moves up to the first
  items[4].Shown = false;
  const TPanelRows without = PanelRows(items, room, 0.77);
  EXPECT_EQ(without.Rows, 1);
  EXPECT_LE(without.Right, room);
  EXPECT_EQ(without.Places[5].X, without.Places[3].X + without.Places[3].Width + 20);
}

// The one row narrows a box only as far as its text stays whole as drawn
// (the look-up box's hint, here 110): a room where that holds keeps the one
// row narrowed as before; a narrower one, where the narrowing would cut the
// hint, flows onto a second row instead, each box whole.
TEST(PanelRows, ARowThatWouldCutATextFlowsInstead) {
  std::vector<TPanelRowItem> items = ReportRow();
  items[0].Whole = 110;
  const TPanelRows wide = PanelRows(items, 900, 0.9);
  EXPECT_EQ(wide.Rows, 1);
  std::vector<int> w;
  for (const TPanelRowPlace& at : wide.Places) w.push_back(at.Width);
  // a row of 975 in 900: the boxes give 75 of the 142 they may give
  EXPECT_EQ(w, (std::vector<int>{121, 21, 188, 99, 99, 90}));

  const TPanelRows narrow = PanelRows(items, 860, 0.9);
  EXPECT_EQ(narrow.Rows, 2);
  std::vector<int> rowOf;
  w.clear();
  for (const TPanelRowPlace& at : narrow.Places) {
    rowOf.push_back(at.Row);
    w.push_back(at.Width);
  }
  EXPECT_EQ(rowOf, (std::vector<int>{0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(w, (std::vector<int>{180, 21, 188, 108, 108, 90})) << "the rows hold the scaled widths";
  EXPECT_EQ(narrow.Places[4].X, kPanelRowLeft + 76);
  EXPECT_EQ(narrow.Places[5].X, kPanelRowLeft + 76 + 108 + 20);
  EXPECT_LE(narrow.Right, 860);
}

// A box whose scaled width would cut its text (the date range of the
// purchase proposal on an 800 x 600 screen, its first digits lost) keeps the
// width that shows it whole: the row flows rather than cut it, on every
// screen from 1280 down to 800.
TEST(PanelRows, ABoxIsNeverScaledBelowItsWholeText) {
  const std::vector<TPanelRowItem> items = {
      {48, 220, 60, 90, 110, true, true, false},   // 商品, its hint 110 whole
      {48, 72, 72, 80, 0, true, true, false},      // 品类
      {48, 84, 84, 90, 0, true, true, false},      // 仓库
      {48, 200, 190, 196, 0, true, true, false},   // 日期: the range whole at 196
      {20, 90, 0, 0, 0, false, true, false},       // 开始统计
  };
  const struct {
    int Room;
    double Ratio;
    int Rows;  // at most
  } cases[] = {{1260, 1.25, 1}, {1004, 1.0, 1}, {980, 0.976, 1}, {776, 0.77, 2}, {700, 0.7, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Room);
    const TPanelRows rows = PanelRows(items, c.Room, c.Ratio);
    EXPECT_LE(rows.Rows, c.Rows);
    EXPECT_GE(rows.Places[3].Width, 196) << "the date range cut";
    EXPECT_GE(rows.Places[0].Width, 110) << "the hint cut";
    EXPECT_LE(rows.Right, c.Room);
  }
}

}  // namespace
