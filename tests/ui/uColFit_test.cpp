// How the columns of a list or grid take the width of its view (FitColWidths,
// ColFitItem): columns that fit keep their widths; in a narrower view the
// columns end at the view's right edge, none below its least, the ones that
// give sharing the cut by what each may give; columns that do not fit even
// at their least stand at it (the view scrolls). A column read whole is
// widened to its texts and narrowed no further.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ui/uColFit.h"

namespace {

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

// The columns of the partner list of a receipt as laid out (编号, 姓名, 公司,
// 联系电话, 区域, 应收余额, 备注): the balance is the sixth.
const std::vector<TColFitItem> kPartners = {{80, 62}, {120, 120}, {260, 40}, {220, 64}, {160, 40}, {120, 90}, {60, 40}};

TEST(ColFit, ColumnsEndAtTheViewsEdgeAndNoneBelowItsLeast) {
  struct TCase {
    const char* Name;
    std::vector<TColFitItem> Cols;
    int Room;
    std::vector<int> Want;  // empty: only the rules checked
  } cases[] = {
      {"fits: unchanged", {{80, 40}, {100, 60}}, 400, {80, 100}},
      {"exactly fits: unchanged", {{80, 40}, {100, 60}}, 180, {80, 100}},
      {"one gives all of the cut", {{80, 80}, {100, 60}}, 160, {80, 80}},
      {"the cut shared by what each may give", {{100, 60}, {100, 80}}, 170, {80, 90}},
      {"kept columns keep their widths", {{35, 35}, {200, 50}, {120, 120}}, 300, {35, 145, 120}},
      {"too narrow even at the least: at the least", {{80, 60}, {100, 70}}, 100, {60, 70}},
      {"nothing may give: as laid out", {{80, 80}, {100, 100}}, 100, {80, 100}},
      {"a list of a 1024 screen", kPartners, 708, {}},
      {"a list of an 800 screen", kPartners, 484, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<int> got = FitColWidths(c.Cols, c.Room);
    ASSERT_EQ(got.size(), c.Cols.size());
    if (!c.Want.empty()) EXPECT_EQ(got, c.Want);
    int least = 0, laid = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_GE(got[i], std::min(c.Cols[i].Least, c.Cols[i].Width)) << "column " << i << " below its least";
      EXPECT_LE(got[i], c.Cols[i].Width) << "column " << i << " wider than laid out";
      least += std::min(c.Cols[i].Least, c.Cols[i].Width);
      laid += c.Cols[i].Width;
    }
    // the columns take the room exactly while they can, else stand at their least
    if (laid <= c.Room)
      EXPECT_EQ(Sum(got), laid);
    else if (least <= c.Room)
      EXPECT_EQ(Sum(got), c.Room);
    else
      EXPECT_EQ(Sum(got), least);
  }
}

// On a 1024 x 768 screen the partner's balance stands inside the list: the
// columns left of it and it end inside the view, its width its least or more.
TEST(ColFit, ThePartnersBalanceStaysInsideTheListOfA1024Screen) {
  const std::vector<int> w = FitColWidths(kPartners, 708);
  EXPECT_LE(w[0] + w[1] + w[2] + w[3] + w[4] + w[5], 708);
  EXPECT_GE(w[5], 90);
  EXPECT_EQ(w[1], 120) << "the name is read whole";
  // the long texts gave the most
  EXPECT_LT(w[2], 260);
  EXPECT_LT(w[3], 220);
}

TEST(ColFit, AColumnReadWholeIsWidenedToItsTextsAndGivesNoFurther) {
  struct TCase {
    TColGive Give;
    int Width, Caption, Cells;
    TColFitItem Want;
  } cases[] = {
      {TColGive::Keep, 35, 20, 90, {35, 35}},
      {TColGive::Whole, 100, 52, 60, {100, 72}},    // room to give down to its cells
      {TColGive::Whole, 100, 52, 130, {142, 142}},  // a long number widens it
      {TColGive::Whole, 80, 78, 0, {90, 90}},       // its caption whole
      {TColGive::Caption, 130, 52, 400, {130, 64}},  // a long text cut down to its caption
      {TColGive::Caption, 40, 52, 0, {40, 40}},     // never wider than laid out
      {TColGive::Caption, 100, 0, 0, {100, 0}},     // the filler without a caption gives all
  };
  for (const TCase& c : cases) {
    const TColFitItem got = ColFitItem(c.Width, c.Give, c.Caption, c.Cells, 12);
    EXPECT_EQ(got.Width, c.Want.Width) << c.Width << " " << c.Caption << " " << c.Cells;
    EXPECT_EQ(got.Least, c.Want.Least) << c.Width << " " << c.Caption << " " << c.Cells;
    EXPECT_EQ(got.GivesFirst, c.Give == TColGive::Caption) << "a long text gives first";
  }
}

// A long free text gives way before a column read whole does: the amounts
// keep their widths while a text may still give, and give only what the
// texts, at their least, cannot.
TEST(ColFit, TheLongTextsGiveFirst) {
  const std::vector<TColFitItem> cols = {{100, 60, false}, {130, 60, true}, {100, 60, false}, {100, 0, true}};
  struct TCase {
    int Room;
    std::vector<int> Want;
  } cases[] = {
      {430, {100, 130, 100, 100}},  // fits
      {400, {100, 118, 100, 82}},   // 30 of the texts' 170, each the same share
      {260, {100, 60, 100, 0}},     // the texts at their least
      {240, {90, 60, 90, 0}},       // then the rest, sharing by what each may give
      {100, {60, 60, 60, 0}},       // too narrow: all at their least
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Room);
    EXPECT_EQ(FitColWidths(cols, c.Room), c.Want);
  }
}

// The cells of a panel's row: a date or a name read whole widened to its
// text, the others (a partner's name, a button's air) giving that room; a
// row whose cells hold their texts keeps them as laid out.
TEST(ColFit, ARowsCellsMakeRoomForTheTextsReadWhole) {
  struct TCase {
    const char* Name;
    std::vector<TColFitItem> Cells;
    int Room;
    std::vector<int> Want;  // empty: only the rules checked
  } cases[] = {
      {"wide: as laid out", {{480, 100}, {160, 150}, {160, 120}, {160, 115}}, 960, {480, 160, 160, 160}},
      {"one widened, one gives", {{300, 100}, {100, 150}}, 400, {250, 150}},
      {"a header of an 800 screen", {{384, 100}, {128, 167}, {128, 128}, {128, 115}}, 768, {}},
      {"a header of a 1024 screen", {{492, 100}, {164, 167}, {164, 128}, {164, 115}}, 984, {}},
      {"too narrow for all: at the least", {{120, 100}, {60, 150}}, 200, {100, 150}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<int> got = FitRowCells(c.Cells, c.Room);
    ASSERT_EQ(got.size(), c.Cells.size());
    if (!c.Want.empty()) {
      EXPECT_EQ(got, c.Want);
    }
    int least = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_GE(got[i], c.Cells[i].Least) << "cell " << i << " cuts its text";
      least += c.Cells[i].Least;
    }
    EXPECT_EQ(Sum(got), std::max(c.Room, least)) << "the row ends at its right edge";
  }
}

}  // namespace
