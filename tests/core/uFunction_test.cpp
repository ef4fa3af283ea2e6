#include "core/uFunction.h"

#include <gtest/gtest.h>

namespace {

struct FloatCase {
  double Value;
  int Decimals;
  const char* A;  // FloatToStrA
  const char* B;  // FloatToStrB
  double Round;   // RoundFloatEx
};

TEST(TFunNumbers, FormatsAndRoundsThroughTheShortestText) {
  const FloatCase cases[] = {
      {2.50, 10, "2.5000000000", "2.5", 2.5},
      {3.0, 10, "3.0000000000", "3", 3},
      {0.1 + 0.2, 10, "0.3000000000", "0.3", 0.3},
      {2.5, 2, "2.50", "2.5", 2.5},
      {2.345, 2, "2.35", "2.35", 2.35},     // binary 2.34499.. still rounds up
      {-2.345, 2, "-2.35", "-2.35", -2.35}, // halves away from zero
      {1.005, 2, "1.01", "1.01", 1.01},
      {0.5, 0, "1", "1", 1},
      {-0.5, 0, "-1", "-1", -1},
      {9.995, 2, "10.00", "10", 10},
      {99999.9999, 3, "100000.000", "100000", 100000},
      {-0.001, 2, "0.00", "0", 0},          // no "-0"
      {0, 2, "0.00", "0", 0},
      {123456789.125, 2, "123456789.13", "123456789.13", 123456789.13},
      {1e-11, 10, "0.0000000000", "0", 0},
      {0.000123, 4, "0.0001", "0.0001", 0.0001},
      {1234.5, -1, "1235", "1235", 1235},   // a negative count means none
      {1e20, 1, "100000000000000000000.0", "100000000000000000000", 1e20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Value << " / " << c.Decimals);
    EXPECT_EQ(TFun::FloatToStrA(c.Value, c.Decimals), c.A);
    EXPECT_EQ(TFun::FloatToStrB(c.Value, c.Decimals), c.B);
    EXPECT_DOUBLE_EQ(TFun::RoundFloatEx(c.Value, c.Decimals), c.Round);
  }
}

TEST(TFunNumbers, FloatToStrBOfTextReadsTheNumberFirst) {
  const struct { const char* Text; const char* Want; } cases[] = {
      {"2.50", "2.5"}, {" 3.000 ", "3"}, {"-1e2", "-100"}, {"abc", "0"}, {"", "0"},
      {"1,5", "0"}, {"+0.25", "0.25"}, {"nan", "0"}, {"inf", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TFun::FloatToStrB(c.Text, 10), c.Want) << c.Text;
}

TEST(TFunNumbers, EqualFloatHasAnInclusiveTwoMillionthTolerance) {
  const struct { long double A, B; int Want; } cases[] = {
      {1.000001, 1.000003, 0}, {1.000003, 1.000001, 0}, {1.0, 1.00001, -1}, {1.00001, 1.0, 1},
      {0.1 + 0.2, 0.3, 0},     {-5, -5.0000021, 1},     {1000000.5, 1000000.500002, 0},
      {0, 0.0000025, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TFun::EqualFloat(c.A, c.B), c.Want) << static_cast<double>(c.A) << " vs " << static_cast<double>(c.B);
}

}  // namespace
