#pragma once
// The server's side of the referral and reward screens ("WelfareDB",
// "ScoreDB"). The stand-in keeps them in tables of its own: the friends a
// company registered (srv_share) and its points ledger (srv_scorelog); the
// balance is the company's reward row (a_score.ar_Gold, in 恒币, stamped with
// the company's counter so that the synchronisation brings it).
//
// - "GetShareList" {} -> the friend rows (array), newest first, with
//   "DayDiff" (days since registration), "as_State" (signed up, expired, or
//   the days left) and, for a friend who signed up, his company in
//   "as_ToID" and his edition in "av_NameSuffix", "av_LevelName".
// - "GetShareRow" {"ID"}, "SaveShareRow" (a friend row) -> the row; a new
//   friend is refused while cSrvMaxWaitingFriends are waiting.
// - "DelShareRow" {"ID"} -> the friend rows left.
// - "ScoreList" -> {"List": ledger rows, newest first, "Rule": reward rules}.
// - "CashOut" -> the ledger rows afterwards: every whole 恒锭 (100 恒币) of
//   the balance is asked for; the demo company may not.
//
// A company signed up with a number registered as a friend within 90 days
// earns the company that registered it cSrvShareReward 恒币.

#include <cstdint>
#include <string>

class TSrvStore;
class TSrvRoutes;

inline constexpr int64_t cSrvShareReward = 1000;  // 恒币 per friend signed up
inline constexpr int64_t cSrvGoldPerIngot = 100;  // 恒币 per 恒锭
inline constexpr int cSrvShareDays = 90;          // a registration's life
// Friends a company may have registered and still waiting (not signed up,
// within their life): each is a claim on a reward, so their number is bound.
inline constexpr int64_t cSrvMaxWaitingFriends = 100;
inline constexpr const char* cSrvMsgTooManyFriends = "登记的好友过多（最多100位尚未注册的好友），请等好友注册或删除过期的登记后再试！";
inline constexpr const char* cSrvMsgDemoRefused = "演示账号不能完成此项操作！";
inline constexpr const char* cSrvMsgNoIngot = "不足1恒锭，暂不能提现！";

// Makes the stand-in's own tables when they are missing.
void SrvPrepareWelfare(TSrvStore& store);
// In the caller's write: rewards the company that registered the number of
// a company just signed up (accID).
void SrvCreditReferral(TSrvStore& store, const std::string& phone, int64_t accID);

void RegisterSrvWelfareRoutes(TSrvRoutes& routes);
