/*
 * Pins the initials made from Chinese text: whole strings through GetPYIndexStr, single characters
 * through GetPYIndex, then a sweep from U+4E00 to U+9FA5 over the shape of each answer. A
 * character without a reading comes back unchanged, and the sweep relies on that to skip it.
 */
#include "core/uPYIndexUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(GetPYIndexStr, MixedChineseLatinAndDigits) {
  const struct {
    const char* text;
    const char* abbr;
  } cases[] = {
      {"恒算宝", "hsb"},
      {"iPhone15手机壳", "iPhone15sjk"},
      {"A4打印纸 70g", "A4dyz 70g"},
      {"中国石油（北京）", "zgsy（bj）"},  // other non-ASCII characters stay
      {"可口可乐 500ml×24", "kkkl 500ml×24"},
      {"😀笑脸", "😀xl"},
      {"龥一", "yy"},  // both ends of the range
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetPYIndexStr(c.text), c.abbr) << c.text;
}

TEST(GetPYIndex, InitialsOfOneCharacter) {
  const struct {
    const char* ch;
    bool firstOnly;
    const char* initials;
  } cases[] = {
      {"单", false, "dcs"},  // dān, chán, shàn
      {"单", true, "d"},
      {"长", false, "zc"},  // zhǎng, cháng
      {"长", true, "z"},
      {"行", false, "xh"},
      {"一", false, "y"},
      {"恒算", true, "h"},  // only the first character counts
      {"A", true, "A"},     // any other text unchanged
      {"abc", false, "abc"},
      {"，", true, "，"},
      {"兙", false, "兙"},  // no Mandarin reading known
      {"", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetPYIndex(c.ch, c.firstOnly), c.initials) << c.ch;
}

TEST(GetPYIndex, EveryCharacterOfTheRangeHasLowerCaseInitials) {
  int withReading = 0;
  std::string ch;
  for (char32_t c = 0x4E00; c <= 0x9FA5; ++c) {
    // Code points of this range take three bytes in UTF-8: 0x4E00 gives E4 B8 80.
    ch = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
    const std::string all = GetPYIndex(ch, false);
    if (all == ch) continue;
    ++withReading;
    ASSERT_GE(all.size(), 1u);
    ASSERT_LE(all.size(), 3u);
    for (char l : all) ASSERT_TRUE(l >= 'a' && l <= 'z') << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(GetPYIndex(ch, true), all.substr(0, 1));
  }
  // The range holds 20902 characters, so at most 101 may lack a reading. Without this count, a
  // table that returned everything unchanged would pass the loop.
  EXPECT_GT(withReading, 20800);
}

}  // namespace
