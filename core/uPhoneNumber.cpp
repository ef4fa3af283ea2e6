/*
 * Tells mobile from fixed-line numbers by the first two characters, then applies the matching
 * test.
 */
#include "uPhoneNumber.h"

#include <algorithm>

namespace {

constexpr int kMobileLen = 11;
constexpr int kPhoneLen = 20;
constexpr int kMinTelLen = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool LooksMobile(std::string_view s) {
  return s.size() >= 2 && s[0] == '1' && std::string_view("34578").find(s[1]) != std::string_view::npos;
}

}  // namespace

int GetPhoneMaxLen(std::string_view phone) { return LooksMobile(phone) ? kMobileLen : kPhoneLen; }

bool IsPhone(std::string_view phone) {
  // The length limit doubles as the mobile test. "13-555" looks mobile, so it must pass IsMobile
  // and fails, although IsTelNum alone would accept it.
  return GetPhoneMaxLen(phone) == kMobileLen ? IsMobile(phone) : IsTelNum(phone);
}

bool IsMobile(std::string_view phone) {
  return phone.size() == kMobileLen && std::all_of(phone.begin(), phone.end(), IsDigit) &&
         LooksMobile(phone);
}

bool IsTelNum(std::string_view phone) {
  // Only ASCII passes, so the byte count is the character count.
  return phone.size() >= kMinTelLen &&
         std::all_of(phone.begin(), phone.end(), [](char c) { return IsDigit(c) || c == '-'; });
}
