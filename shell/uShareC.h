#pragma once
// What the referral screens decide without widgets (the screens are
// shell/uShare, uShareEdit and uShareImg).
//
// A friend row comes from "WelfareDB": as_ID, as_ToCustName, as_ToTel,
// as_ToCoName, as_Prv, as_City, as_Date, as_ToID (above 0 once the friend
// has signed up), DayDiff (days since the friend was registered), as_State,
// as_Gold, as_YuanBao, av_NameSuffix and av_LevelName.
//
//   FillShareRow   completes a row as the friend grid shows it:
//                  av_ToState "未注册"; a signed-up friend: as_State
//                  "已注册" and av_ToState the edition name + "(" + level +
//                  ")"; otherwise by DayDiff: above 90 "已过期", below 90
//                  (90 - DayDiff) + "天过期", exactly 90 the state the server
//                  sent. as_Qy "未知", or the province followed by ">" + city
//                  when there is a city.
//   ShareTelCaption  the caption of the mobile-number input while typed.
//   TShareInput    the inputs of the friend registration: which one stops
//                  the submission, and the row it sends.
//   ShareLink      the personal referral link of the company account.

#include <string>

#include "core/uSuperObject.h"

// The registration of a friend is rewarded within this many days.
inline constexpr int64_t kShareDays = 90;

void FillShareRow(const ISuperObject& zRow);
// FillShareRow on every object of the array.
void FillShareRows(const ISuperObject& zRows);

// "手机号(" + the number of characters + ")"; "手机号" for an empty text.
std::string ShareTelCaption(const std::string& zTel);

struct TShareInput {
  std::string Name, Tel, CoName, Prv, City;

  enum TCheck { scOk, scNoName, scNoTel, scBadTel };
  // What stops the submission: the trimmed name, the trimmed number empty,
  // or a number that is no phone number (IsPhone).
  TCheck Check() const;
  // The row sent to "SaveShareRow": as_ID (new), as_ToCustName, as_ToTel,
  // as_ToCoName (trimmed), as_Prv and as_City.
  ISuperObject SaveRow() const;
};
// The tip of a check that stops; "" for scOk.
std::string ShareCheckText(TShareInput::TCheck zCheck);

// The page of the site (zSite, without a closing "/") where a friend signs
// up.
inline constexpr const char* kSharePage = "/deziriru.html";
// zSite + kSharePage + "#" + the object {"T": zPhNum, "U": zUserID} as
// text, scrambled with EncryptStrB: behind the "#" only scrambled text.
std::string ShareLink(const std::string& zSite, const std::string& zPhNum, const std::string& zUserID);
