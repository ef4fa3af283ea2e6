// The hint of an empty input box in the room it has (FitHint): whole when
// it fits; else its first parts that fit with "/…", else its first
// characters with "…"; nothing where not one character fits. What is shown
// always fits the room.
#include <gtest/gtest.h>

#include <string>

#include "ui/uHintFit.h"

namespace {

// A Chinese character 12 pixels, any other 6: as a box of the program draws them.
int Width(const std::string& s) {
  int w = 0;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += n == 1 ? 6 : 12;
    i += n;
  }
  return w;
}

TEST(HintFit, TheHintIsWholeOrShortenedWhereItsSenseStays) {
  // "编号/名称/缩写" is 6 x 12 + 2 x 6 = 84 pixels; "…" is 12
  const std::string hint = "编号/名称/缩写";
  struct TCase {
    int Room;
    std::string Want;
  } cases[] = {
      {200, hint},    {84, hint},     {83, "编号/名称/…"}, {72, "编号/名称/…"},
      {71, "编号/…"}, {42, "编号/…"}, {41, "编号…"},       {36, "编号…"},
      {35, "编…"},    {24, "编…"},    {23, ""},            {0, ""},
  };
  for (const TCase& c : cases) {
    const std::string got = FitHint(hint, c.Room, Width);
    EXPECT_EQ(got, c.Want) << "room " << c.Room;
    EXPECT_LE(Width(got), c.Room) << "room " << c.Room;
  }
  // a hint of one part keeps its first characters
  EXPECT_EQ(FitHint("点击右侧选择日期", 60, Width), "点击右侧…");
  EXPECT_EQ(FitHint("点击右侧选择日期", 96, Width), "点击右侧选择日期");
  EXPECT_EQ(FitHint("", 10, Width), "");
}

}  // namespace
