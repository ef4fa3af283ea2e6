/*
 * Checks the figures and texts shown for reward rules. ScoreRuleView turns one rule row and a
 * multiplier into the content of its frame, ScoreTotal sums a list of rows under the same
 * multiplier, and ScorePointsHtml formats that sum. The multiplier itself comes from
 * ScoreGoldRate, which reads it from the version record.
 */
#include <gtest/gtest.h>

#include "shell/uScoreEditC.h"
#include "support/RewardRows.h"

namespace {

// Name and description are fixed, so the cases differ in the id, the stage kind and the numbers
// alone.
ISuperObject Rule(int64_t zID, int64_t zIsStage, int64_t zQuota, int64_t zReward, int64_t zValue, int64_t zSum) {
  return RuleRow(zID, "开单", "每月开单满100张", zIsStage, zQuota, zReward, zValue, zSum);
}

}  // namespace

TEST(ScoreRules, FramesFollowTheRuleKindAndTheMultiplier) {
  // In the first case quota 50 times 10 gives "+500" and sum 200 times 10 gives 2000 points. The
  // row with value 1 and sum 0 is marked 已得 and takes its points from the quota: 80 times 10 is
  // 800.
  struct TCase {
    ISuperObject Rule;
    int64_t Rate;
    bool IsStage, HasBorder;
    const char *Caption, *Quota, *Target;
    int64_t BarMax, BarPos, Points;
  } cases[] = {
      {Rule(1001, 1, 50, 100, 30, 200), 10, true, false, "开单[销售单]", "+500", "100", 100, 30, 2000},
      {Rule(2001, 2, 50, 100, 30, 200), 0, true, false, "开单[销售单]", "+0", "100", 100, 30, 0},
      {Rule(1500, 0, 80, 0, 0, 80), 10, false, false, "开单(每月开单满100张)", "", "", 0, 0, 800},
      {Rule(1500, 0, 80, 0, 1, 0), 10, false, false, "开单(每月开单满100张) — 已得", "", "", 0, 0, 800},
      {Rule(2000, 0, 80, 0, 0, 80), 3, false, true, "开单(每月开单满100张)", "", "", 0, 0, 240},
      {Rule(2500, 0, 80, 0, 2, 80), 0, false, true, "开单(每月开单满100张)", "", "", 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rule.AsJSon() + " rate " + std::to_string(c.Rate));
    const TScoreRuleView v = ScoreRuleView(c.Rule, c.Rate);
    EXPECT_EQ(v.IsStage, c.IsStage);
    EXPECT_EQ(v.HasBorder, c.HasBorder);
    EXPECT_EQ(v.Caption, c.Caption);
    EXPECT_EQ(v.Quota, c.Quota);
    EXPECT_EQ(v.Target, c.Target);
    EXPECT_EQ(v.BarMax, c.BarMax);
    EXPECT_EQ(v.BarPos, c.BarPos);
    EXPECT_EQ(v.Points, c.Points);
  }
}

TEST(ScoreRules, TheTotalIsEverySumTimesTheMultiplierAndZeroShowsZeroPlus) {
  ISuperObject rules = ISuperObject::Array();
  rules.Add(Rule(1001, 1, 50, 100, 30, 200));
  rules.Add(Rule(2001, 0, 80, 0, 0, 80));
  // 200 times 10 plus 80 times 10 is 2800; a nil list counts as 0.
  EXPECT_EQ(ScoreTotal(rules, 10), 2800);
  EXPECT_EQ(ScoreTotal(rules, 0), 0);
  EXPECT_EQ(ScoreTotal(ISuperObject(), 10), 0);
  EXPECT_EQ(ScorePointsHtml(0),
            "<font color=\"#999999\">可获总额</font><font color=\"#009999\">0+</font>"
            "<font color=\"#999999\">恒币</font>");
  EXPECT_NE(ScorePointsHtml(2800).find(">2800+<"), std::string::npos);
}

TEST(ScoreRules, TheMultiplierIsZeroWhenTheVersionRecordHasNone) {
  EXPECT_EQ(ScoreGoldRate(ISuperObject()), 0);
  EXPECT_EQ(ScoreGoldRate(ISuperObject::Object()), 0);
  ISuperObject ver = ISuperObject::Object();
  ver.SetI("av_GoldRate", 10);
  // A missing record or member gives 0, which makes the points 0 as well.
  EXPECT_EQ(ScoreGoldRate(ver), 10);
}
