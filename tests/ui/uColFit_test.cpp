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
  };
  for (const TCase& c : cases) {
    const TColFitItem got = ColFitItem(c.Width, c.Give, c.Caption, c.Cells, 12);
    EXPECT_EQ(got.Width, c.Want.Width) << c.Width << " " << c.Caption << " " << c.Cells;
    EXPECT_EQ(got.Least, c.Want.Least) << c.Width << " " << c.Caption << " " << c.Cells;
  }
}

}  // namespace
