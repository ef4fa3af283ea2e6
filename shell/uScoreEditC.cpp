/*
 * Works out the numbers and texts of the reward window without touching widgets. Points and quotas
 * are multiplied by the rate from ScoreGoldRate, while the bar's position and target stay as the
 * server sent them.
 */
#include "uScoreEditC.h"

int64_t ScoreGoldRate(const ISuperObject& zVer) { return zVer.IsObject() ? TJons::IV(zVer, "av_GoldRate") : 0; }

std::string ScorePointsHtml(int64_t zPoints) {
  return "<font color=\"#999999\">可获总额</font><font color=\"#009999\">" + std::to_string(zPoints) +
         "+</font><font color=\"#999999\">恒币</font>";
}

int64_t ScoreTotal(const ISuperObject& zRules, int64_t zRate) {
  int64_t sum = 0;
  if (zRules.IsArray())
    for (const ISuperObject& r : zRules) sum += TJons::IV(r, "Sum");
  // Sums of 30 and 20 at a rate of 2 give 100; no rules give 0.
  return sum * zRate;
}

TScoreRuleView ScoreRuleView(const ISuperObject& zRule, int64_t zRate) {
  TScoreRuleView v;
  v.IsStage = TJons::IV(zRule, "art_IsStage") != 0;
  const std::string name = TJons::S(zRule, "art_Name");
  const int64_t quota = TJons::IV(zRule, "art_StageQuota") * zRate;
  if (v.IsStage) {
    v.Caption = name + "[" + TJons::S(zRule, "re_Name") + "]";
    v.Quota = "+" + std::to_string(quota);
    v.BarMax = TJons::IV(zRule, "art_StageReward");
    v.Target = std::to_string(v.BarMax);
    v.BarPos = TJons::IV(zRule, "Value");
    // With a stage quota of 5, a Sum of 40 and a rate of 3, the frame shows "+15" and 120 points.
    v.Points = TJons::IV(zRule, "Sum") * zRate;
  } else {
    v.HasBorder = TJons::IV(zRule, "art_ID") >= 2000;
    v.Caption = name + "(" + TJons::S(zRule, "art_Node") + ")";
    if (TJons::IV(zRule, "Value") == 1) v.Caption += " — 已得";
    // A plain rule shows its quota but enters ScoreTotal with its Sum, so the frames need not add
    // up to the total.
    v.Points = quota;
  }
  return v;
}
