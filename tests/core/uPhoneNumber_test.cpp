/*
 * Runs one table of texts through four functions: the length limit, the mobile check, the
 * fixed-line check and the combined phone check. The limit shows which rule a text falls under: in
 * the rows with 11 the phone answer equals the mobile one, in the rows with 20 it equals the
 * fixed-line one. So 1381234567 passes IsTelNum yet is no phone, having a mobile's prefix but ten
 * digits.
 */
#include "core/uPhoneNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(PhoneNumber, ChecksTable) {
  const struct {
    const char* text;
    int maxLen;
    bool mobile, tel, phone;
  } cases[] = {
      {"13812345678", 11, true, true, true},
      {"14712345678", 11, true, true, true},
      {"15912345678", 11, true, true, true},
      {"17712345678", 11, true, true, true},
      {"18612345678", 11, true, true, true},
      {"1381234567", 11, false, true, false},     // 10 digits: not a mobile
      {"138123456789", 11, false, true, false},   // 12 digits
      {"1381234567a", 11, false, false, false},
      {"12345678901", 20, false, true, true},     // second digit 2: a fixed line
      {"16612345678", 20, false, true, true},     // 16x is checked as a fixed line
      {"010-12345678", 20, false, true, true},
      {"0755-8888888", 20, false, true, true},
      {"123456", 20, false, true, true},
      {"12345", 20, false, false, false},         // five characters
      {"010 1234567", 20, false, false, false},   // a blank
      {"０１０１２３４５６７", 20, false, false, false},  // full-width digits
      {"1", 20, false, false, false},
      {"", 20, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPhoneMaxLen(c.text), c.maxLen) << c.text;
    EXPECT_EQ(IsMobile(c.text), c.mobile) << c.text;
    EXPECT_EQ(IsTelNum(c.text), c.tel) << c.text;
    EXPECT_EQ(IsPhone(c.text), c.phone) << c.text;
  }
}

}  // namespace
