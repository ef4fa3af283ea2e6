#pragma once
// Rows of the referral and reward screens as the server sends them (header
// only): a friend row of "WelfareDB" and a reward rule of "ScoreDB".

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

// A friend: as_ToID above 0 once signed up, DayDiff days since registered,
// province and city; the server's state "登记中".
inline ISuperObject FriendRow(const std::string& zName, int64_t zToID, int64_t zDayDiff, const std::string& zPrv,
                              const std::string& zCity) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("as_ID", "ID-" + zName);
  r.SetS("as_ToCustName", zName);
  r.SetS("as_ToTel", "13800138000");
  r.SetS("as_ToCoName", "某某商贸有限公司");
  r.SetS("as_Date", "2026-12-01");
  r.SetI("as_ToID", zToID);
  r.SetI("DayDiff", zDayDiff);
  r.SetS("as_State", "登记中");
  r.SetS("as_Prv", zPrv);
  r.SetS("as_City", zCity);
  r.SetS("av_NameSuffix", "标准版");
  r.SetS("av_LevelName", "V2");
  r.SetI("as_Gold", zToID > 0 ? 1000 : 0);
  r.SetI("as_YuanBao", 0);
  return r;
}

// A reward rule counting sales documents.
inline ISuperObject RuleRow(int64_t zID, const std::string& zName, const std::string& zNode, int64_t zIsStage,
                            int64_t zQuota, int64_t zReward, int64_t zValue, int64_t zSum) {
  ISuperObject r = ISuperObject::Object();
  r.SetI("art_ID", zID);
  r.SetS("art_Name", zName);
  r.SetS("art_Node", zNode);
  r.SetI("art_IsStage", zIsStage);
  r.SetI("art_StageQuota", zQuota);
  r.SetI("art_StageReward", zReward);
  r.SetS("re_Name", "销售单");
  r.SetI("Value", zValue);
  r.SetI("Sum", zSum);
  return r;
}
