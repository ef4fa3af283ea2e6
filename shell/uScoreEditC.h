#pragma once
// What the reward screen (shell/uScoreEdit) decides without widgets.
//
// A reward rule comes from "ScoreDB"."ScoreList": art_ID, art_Name,
// art_Node (its description), art_IsStage (not 0: a rule with a progress
// bar), art_StageQuota (points per stage), art_StageReward (the bar's
// target), re_Name (what the rule counts), Value (the progress; for a rule
// without stages 1 means earned) and Sum (the points it can still give).
// Every number of points shown is multiplied by the reward multiplier
// av_GoldRate of the logon context's version record (0 when missing).

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

// av_GoldRate of the version record; 0 when it is missing.
int64_t ScoreGoldRate(const ISuperObject& zVer);
// The points text: "可获总额" in #999999, zPoints + "+" in #009999 and "恒币"
// in #999999, as HTML of three font runs.
std::string ScorePointsHtml(int64_t zPoints);
// What every rule of the array can still give, times the multiplier.
int64_t ScoreTotal(const ISuperObject& zRules, int64_t zRate);

// The texts of one rule's frame.
struct TScoreRuleView {
  bool IsStage = false;    // a progress frame (100 high), else a plain one (50)
  bool HasBorder = false;  // plain frames: no border below art_ID 2000
  std::string Caption;     // progress: art_Name[re_Name]; plain: art_Name(art_Node), " — 已得" when earned
  std::string Quota;       // progress: "+" + art_StageQuota times the multiplier
  std::string Target;      // progress: art_StageReward as text
  int64_t BarMax = 0;      // progress: art_StageReward
  int64_t BarPos = 0;      // progress: Value
  int64_t Points = 0;      // progress: Sum, plain: art_StageQuota, times the multiplier
};
TScoreRuleView ScoreRuleView(const ISuperObject& zRule, int64_t zRate);

// The frame height of a rule of each kind.
inline constexpr int kScoreStageH = 100;
inline constexpr int kScorePlainH = 50;

inline constexpr const char* kScoreHint = "提示：每100枚恒币将自动进位为1恒锭.每一枚恒锭可提现1元.";
