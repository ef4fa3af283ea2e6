// Phone numbers typed by users: the length limit of a phone edit and the
// validity tests of mobile and fixed-line numbers.
#pragma once

#include <string_view>

// 11 when the text starts with "1" followed by 3, 4, 5, 7 or 8 (a mobile
// number), else 20.
int GetPhoneMaxLen(std::string_view phone);
// IsMobile for a text that looks like a mobile number, else IsTelNum.
bool IsPhone(std::string_view phone);
// Exactly 11 decimal digits, "1" and then one of 3, 4, 5, 7, 8.
bool IsMobile(std::string_view phone);
// At least 6 characters, each a decimal digit or "-".
bool IsTelNum(std::string_view phone);
