/*
 * Pins the results of the static TFun helpers, and of the date functions beside them, for numbers,
 * codes, separated lists, text, dates and shelf-life codes. The tests mostly walk a local table of
 * inputs and expected results, calling the helper on each row and naming the row in the failure
 * message. Where two helpers must agree, one is checked through the other: the rounded value
 * against its text, the item count against the split list, a written date range against its
 * reading. The edge rows carry the rules, so a changed expectation there means changed behaviour
 * for callers.
 */
#include "core/uFunction.h"
#include "core/uUserContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <stdexcept>

namespace {

// One value and count of decimals with the three answers expected for it, so the two texts and the
// rounded number are held to the same rounding.
struct FloatCase {
  double Value;
  int Decimals;
  // Padded with zeros to exactly Decimals places: 2.5 at 2 gives "2.50".
  const char* A;  // FloatToStrA
  // The same rounding with trailing zeros, and a point left bare, dropped: 9.995 at 2 gives "10".
  const char* B;  // FloatToStrB
  double Round;   // RoundFloatEx
};

TEST(TFunNumbers, FormatsAndRoundsThroughTheShortestText) {
  // Rounding works on the shortest decimal text that reads back as the double, not on its binary
  // value. 1.005 is stored slightly below 1.005, yet its text ends in a 5 at the third place, so
  // two decimals give 1.01. In the same way 0.1 + 0.2 gives 0.3 at ten decimals.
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
    // This comparison allows a few units in the last place and takes -0 for 0; the next test
    // demands identical bits.
    EXPECT_DOUBLE_EQ(TFun::RoundFloatEx(c.Value, c.Decimals), c.Round);
  }
}

// RoundFloatEx reads its figure without making the text FloatToStrA makes;
// the value must be exactly the one that text reads back as (0 when it reads
// as no finite number), bit for bit, whatever the magnitude, sign, carry or
// count of decimals.
TEST(TFunNumbers, RoundFloatExIsTheValueOfItsTextExactly) {
  // The reference answer: format, then read back. Text that cannot be read gives a positive zero,
  // and the sign matters because the results are compared as bytes.
  auto viaText = [](double v, int d) {
    double r = 0;
    return TryStrToFloat(TFun::FloatToStrA(v, d), r) ? r : 0.0;
  };
  // Values where shortcuts go wrong: 0.49999999999999994 becomes 1 when 0.5 is added to it in
  // double arithmetic, 0.95 and 9.995 carry into a new digit, and the extremes of the double
  // range, both zeros, infinity and NaN are included.
  const double edges[] = {0.0, -0.0, 0.5, -0.5, 0.49999999999999994, 0.045, 1.005, 2.675, 9.995, 99.995, 999999.995,
                          -9.995, 0.95, 0.9999999999999999, 1e-5, 5e-41, 1e-40, 4.9e-3, 123456789012345678.0,
                          1e15 + 0.5, 9.99999999999999e22, 1e300, -1e300, 1.7976931348623157e308,
                          -1.7976931348623157e308, 4.9e-324, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, -2.0 / 3,
                          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  // The counts run from below zero, which means no decimals, to 42, past both sides of the half
  // that 5e-41 makes at 40 decimals.
  for (const double v : edges)
    for (int d = -2; d <= 42; ++d) {
      const double want = viaText(v, d), got = TFun::RoundFloatEx(v, d);
      // Bytes are compared because == would take -0.0 for 0.0 and would never match a NaN.
      EXPECT_EQ(std::memcmp(&want, &got, sizeof got), 0) << v << " / " << d << ": " << want << " against " << got;
    }
  // amounts, prices and ratios as rows hold them: many magnitudes, both signs
  uint64_t seed = 88172645463325252ULL;
  // A xorshift generator with a fixed seed, so a failure comes back on the next run. The state
  // must not be zero, since shifts and XORs of zero stay zero.
  auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  int wrong = 0;
  // Stops after five mismatches, so a broken rounding does not flood the log with 200000 failures.
  for (int k = 0; k < 200000 && wrong < 5; ++k) {
    const uint64_t x = next();
    // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
    // 53rd, so the quotient stays below 1.
    const double mantissa = static_cast<double>(x >> 11) / 9007199254740992.0;  // [0, 1)
    const int scale = static_cast<int>(x % 23) - 8;                              // 1e-8 .. 1e14
    double v = mantissa * std::pow(10.0, scale);
    // Bit 10 is among those shifted out of the mantissa, so the sign does not depend on the
    // mantissa's bits.
    if (x & 1024) v = -v;
    // Three stored decimals make exact-looking halves common when d is 2, as with 2.345, which
    // plain random mantissas would hardly ever hit.
    if (x & 2048) v = std::round(v * 1000) / 1000;  // a figure of three decimals, as stored
    const int d = static_cast<int>((x >> 3) % 11);
    const double want = viaText(v, d), got = TFun::RoundFloatEx(v, d);
    if (std::memcmp(&want, &got, sizeof got) != 0) {
      ++wrong;
      // Seventeen significant digits identify a double uniquely, so the printed value can be
      // pasted into the edge list.
      ADD_FAILURE() << std::setprecision(17) << v << " / " << d << ": " << want << " against " << got;
    }
  }
}

// The text overload trims and parses before it formats, so an exponent is accepted. Text that is
// no finite number gives "0", including "1,5", where the comma is not taken as a decimal point.
TEST(TFunNumbers, FloatToStrBOfTextReadsTheNumberFirst) {
  const struct { const char* Text; const char* Want; } cases[] = {
      {"2.50", "2.5"}, {" 3.000 ", "3"}, {"-1e2", "-100"}, {"abc", "0"}, {"", "0"},
      {"1,5", "0"}, {"+0.25", "0.25"}, {"nan", "0"}, {"inf", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TFun::FloatToStrB(c.Text, 10), c.Want) << c.Text;
}

// The answer is three-way: 0 within the tolerance, otherwise -1 or 1 as A is the smaller or the
// larger. 1.000001 and 1.000003 lie 0.000002 apart and count as equal; 0 and 0.0000025 do not.
TEST(TFunNumbers, EqualFloatHasAnInclusiveTwoMillionthTolerance) {
  const struct { long double A, B; int Want; } cases[] = {
      {1.000001, 1.000003, 0}, {1.000003, 1.000001, 0}, {1.0, 1.00001, -1}, {1.00001, 1.0, 1},
      {0.1 + 0.2, 0.3, 0},     {-5, -5.0000021, 1},     {1000000.5, 1000000.500002, 0},
      {0, 0.0000025, -1},      {1e9, 1e9 + 2e-6, 0},    {1e9, 1e9 + 3e-6, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TFun::EqualFloat(c.A, c.B), c.Want) << static_cast<double>(c.A) << " vs " << static_cast<double>(c.B);
}

TEST(TFunNumbers, CodesNumberingAndPadding) {
  // Only the last run of digits is raised. It keeps its width through leading zeros and any text
  // after it, and grows when it overflows: "A1B99" gives "A1B100". A code without digits gives
  // plain "1", dropping its letters.
  const struct { const char* Code; const char* Next; } next[] = {
      {"DH009", "DH010"}, {"A9", "A10"}, {"199", "200"}, {"X12Y", "X13Y"}, {"X-099", "X-100"},
      {"abc", "1"},       {"", "1"},     {"09", "10"},   {"99", "100"},   {"A1B99", "A1B100"},
      {"单号007", "单号008"},
  };
  for (const auto& c : next) EXPECT_EQ(TFun::IncStrNum(c.Code), c.Next) << c.Code;

  // Codes are ranked by their number, not as text, and the winner is returned whole. The long run
  // of nines exceeds a signed 64-bit integer, so the comparison cannot rest on converting to one.
  const struct { const char* A; const char* B; const char* Max; } max[] = {
      {"DH010", "DH009", "DH010"}, {"DH009", "DH010", "DH010"}, {"A10", "B010", "B010"},  // tie: second
      {"abc", "X0", "X0"},         {"X1", "abc", "X1"},         {"A99999999999999999999", "A100", "A99999999999999999999"},
  };
  for (const auto& c : max) EXPECT_EQ(TFun::MaxStrNum(c.A, c.B), c.Max) << c.A << " " << c.B;

  // The width is a minimum: shorter numbers are padded with zeros, longer ones are never cut.
  EXPECT_EQ(TFun::IntToStr0(7, 3), "007");
  EXPECT_EQ(TFun::IntToStr0(1234, 3), "1234");
  EXPECT_EQ(TFun::FloatToStrKG(2.5, 8, 2), "    2.50");
  // The quotient is rounded to the given decimals. A zero divisor gives 0 here, while DoubleDiv
  // returns the caller's own text for it.
  EXPECT_EQ(TFun::Divided(10, 3, 2), 3.33);
  EXPECT_EQ(TFun::Divided(10, 0, 2), 0);
  EXPECT_EQ(TFun::DoubleDiv(1, 8, 2, "-"), "0.13");
  EXPECT_EQ(TFun::DoubleDiv(1, 0, 2, "-"), "-");
  // The flag allows decimals. Without it "12.50" is not read as 12 but refused, which gives "0".
  EXPECT_EQ(TFun::FormatFloatStr("12.50", true, 4), "12.5");
  EXPECT_EQ(TFun::FormatFloatStr("12.50", false), "0");
  EXPECT_EQ(TFun::FormatFloatStr(" 42 ", false), "42");
  // IncExp takes its number by reference: it raises the variable and returns the new value.
  int64_t n = 5;
  EXPECT_EQ(TFun::IncExp(n, 3), 8);
  EXPECT_EQ(n, 8);
}

TEST(TFunLists, SplitsAndQueriesSeparatedLists) {
  // A trailing separator closes the last item and adds no empty one, but a leading or doubled
  // separator does. So "a,,b," has three items, "," has one empty item and "" has none.
  const struct { const char* Text; TStringList Items; } split[] = {
      {"a,,b,", {"a", "", "b"}}, {"", {}}, {"a", {"a"}}, {",a", {"", "a"}}, {",", {""}}, {"甲,乙", {"甲", "乙"}},
  };
  for (const auto& c : split) {
    EXPECT_EQ(TFun::StrToList(c.Text, ','), c.Items) << c.Text;
    EXPECT_EQ(TFun::StrListCount(c.Text, ','), static_cast<int>(c.Items.size())) << c.Text;
  }
  // The overload that fills a list replaces what it held; "old" must not survive.
  TStringList reused = {"old"};
  TFun::StrToList(reused, "x;y", ';');
  EXPECT_EQ(reused, (TStringList{"x", "y"}));
  EXPECT_EQ(TFun::ListToStr(reused, ";"), "x;y");
  EXPECT_EQ(TFun::ListToStr(nullptr, ";"), "");

  EXPECT_EQ(TFun::GetStrListItem("a,b,c", 1), "b");
  EXPECT_EQ(TFun::GetStrListItem("a,b,c", 3), "");
  EXPECT_EQ(TFun::GetStrListItem("a,b,c", -1), "");

  // An index past the end falls back to the last item unless NotToNull is set, so 5 gives "c" or
  // "". A negative index gives "" and does not fall back.
  const struct { int Idx; bool NotToNull; const char* Want; } sun[] = {
      {0, false, "a"}, {2, false, "c"}, {5, false, "c"}, {5, true, ""}, {-1, false, ""},
  };
  for (const auto& c : sun) EXPECT_EQ(TFun::GetSunStr("a,b,c", c.Idx, c.NotToNull), c.Want) << c.Idx;
  EXPECT_EQ(TFun::GetSunStr("", 0, false), "");

  // The cut is at the first separator, so a value may contain it again. Without a separator the
  // whole text is the left part and the right part is empty.
  EXPECT_EQ(TFun::GetSunStr("k=v=w", '=', true), "k");
  EXPECT_EQ(TFun::GetSunStr("k=v=w", '=', false), "v=w");
  EXPECT_EQ(TFun::GetSunStr("kv", '=', true), "kv");
  EXPECT_EQ(TFun::GetSunStr("kv", '=', false), "");
  // A separator given as text is matched without regard to case.
  EXPECT_EQ(TFun::GetSunStr("a AND b", "and", true), "a ");
  EXPECT_EQ(TFun::GetSunStr("a AND b", "and", false), " b");
  EXPECT_EQ(TFun::GetSunStr("a or b", "and", false), "a or b");  // "nil" stands for the source
  EXPECT_EQ(TFun::GetSunStr("a or b", "and", false, "x"), "x");

  // Matching is by whole item and by case. "a,b" occurs inside "a,bc" as plain text but is no item
  // of it, and 1 is not found in 12.
  EXPECT_TRUE(TFun::StrIsList("b", "a,b,c"));
  EXPECT_FALSE(TFun::StrIsList("B", "a,b,c"));
  EXPECT_FALSE(TFun::StrIsList("a,b", "a,bc"));
  EXPECT_TRUE(TFun::StrIsList(12, "3,12"));
  EXPECT_FALSE(TFun::StrIsList(1, "3,12"));
}

TEST(TFunLists, EditsSeparatedLists) {
  // Here duplicates are found ignoring case, unlike in StrIsList, so "b" is not added to "A,B".
  // List and item are trimmed, and an empty list takes the item without a leading comma.
  const struct { const char* List; const char* Item; const char* Want; } add[] = {
      {"A,B", "b", "A,B"}, {"A,B", "c", "A,B,c"}, {" A,B ", " c ", "A,B,c"}, {"A,B", "", "A,B"}, {"", " x", "x"},
  };
  for (const auto& c : add) EXPECT_EQ(TFun::AddStrToList(c.List, c.Item), c.Want) << c.List << "+" << c.Item;

  // The item goes together with one neighbouring separator, so none is left doubled, leading or
  // trailing. Only whole items match: "b" leaves "bb" alone.
  const struct { const char* List; const char* Item; const char* Want; } del[] = {
      {"a,b,c", "b", "a,c"}, {"b", "b", ""}, {"a,b,c", "a", "b,c"}, {"a,b,c", "c", "a,b"},
      {"a,bb,c", "b", "a,bb,c"},
  };
  for (const auto& c : del) EXPECT_EQ(TFun::DelSubStr(c.List, c.Item), c.Want) << c.List << "-" << c.Item;
  EXPECT_EQ(TFun::RepSubStr("a,b,c", "b", "x", ","), "a,x,c");
  EXPECT_EQ(TFun::RepSubStr("a,b,c", "q", "x", ","), "a,b,c");

  // At most one character is cut, and only where the text ends, or with First begins, with the
  // separator. The wide comma goes whole although it takes three bytes, and "a||" with "||" keeps
  // one bar.
  const struct { const char* Text; const char* Sep; bool First; const char* Want; } cut[] = {
      {"a,b,", ",", false, "a,b"}, {",a", ",", true, "a"}, {"a,b", ",", false, "a,b"}, {"a,b", ",", true, "a,b"},
      {"", ",", false, ""},        {"a,", "", false, "a,"}, {"甲，", "，", false, "甲"}, {"a||", "||", false, "a|"},
  };
  for (const auto& c : cut) {
    std::string t = c.Text;
    TFun::DelLastSep(t, c.Sep, c.First);
    EXPECT_EQ(t, c.Want) << c.Text;
  }

  EXPECT_EQ(TFun::StrListToIdName("a,b"), "a=a,b=b");
  // Items are numbered from 1. Spaces separate as well as the given character, unless quoted, and
  // a trailing separator does add an empty item here, unlike in StrToList.
  EXPECT_EQ(TFun::StrToList2("x, \"y z\",w", ','), (TStringList{"1=x", "2=y z", "3=w"}));
  EXPECT_EQ(TFun::StrToList2("x y,,", ','), (TStringList{"1=x", "2=y", "3=", "4="}));

  // The lists are combined every way, the first varying slowest: 2 x 2 x 1 gives four entries,
  // which replace the three lines with a single one. With fewer than two lists there is nothing to
  // combine, so the answer is false and the list stays as it was.
  TStringList lines = {"红,蓝", "S,M", "1"};
  EXPECT_TRUE(TFun::doExchange(lines, "-"));
  EXPECT_EQ(lines, (TStringList{"红-S-1,红-M-1,蓝-S-1,蓝-M-1"}));
  TStringList one = {"a,b"};
  EXPECT_FALSE(TFun::doExchange(one, "-"));
  EXPECT_EQ(one, (TStringList{"a,b"}));

  // Ownership passes to FreeStrList, which takes the pointer by reference and sets it to null; the
  // test must not delete the list itself.
  auto* list = new TStringList{"a"};
  TFun::FreeStrList(list);
  EXPECT_EQ(list, nullptr);
  TFun::FreeStrList(list);  // nothing for null
}

TEST(TFunText, CutsAndConvertsText) {
  // The limit counts characters, not bytes. Quotes and dots are added on top of it, and only when
  // something was cut.
  EXPECT_EQ(TFun::StrLeft("abcdef", 3), "\"abc...\"");
  EXPECT_EQ(TFun::StrLeft("abc", 3), "abc");
  EXPECT_EQ(TFun::StrLeft("恒算宝软件", 2), "\"恒算...\"");
  // The sought text comes first. Matches ignore case and may overlap, so "aa" is found at the
  // first three positions of "AAAa".
  EXPECT_EQ(TFun::StrCounts("aa", "AAAa"), 3);
  EXPECT_EQ(TFun::StrCounts("", "abc"), 0);
  EXPECT_TRUE(TFun::StrEmpty(""));
  // A text of 32 zeros counts as empty, though 19 zeros do not; in the list form one empty item is
  // enough.
  EXPECT_TRUE(TFun::StrEmpty(std::string(32, '0')));
  EXPECT_FALSE(TFun::StrEmpty(std::string(19, '0')));
  EXPECT_TRUE(TFun::StrEmpty({"a", ""}));
  EXPECT_FALSE(TFun::StrEmpty({"a", "b"}));
  EXPECT_EQ(TFun::InsetSpaceToStr("合计", 1), "合 计");
  // This overload overwrites from a position counted from 1. At 5 the three letters cover "ef" and
  // lengthen the text; an empty source gives the last argument instead.
  EXPECT_EQ(TFun::RepSubStr("abcdef", "XY", 2, "-"), "aXYdef");
  EXPECT_EQ(TFun::RepSubStr("abcdef", "XYZ", 5, "-"), "abcdXYZ");
  EXPECT_EQ(TFun::RepSubStr("", "XY", 1, "-"), "-");

  EXPECT_TRUE(TFun::StrToBool("TRUE"));
  EXPECT_TRUE(TFun::StrToBool("1"));
  EXPECT_FALSE(TFun::StrToBool("yes"));
  // The second argument names the text that means true. BoolToStr derives the false text from it:
  // "0" for "1", "False" for "True", and nothing for any other word.
  EXPECT_TRUE(TFun::StrToBool("是", "是"));
  EXPECT_EQ(TFun::BoolToStr(true, "是"), "是");
  EXPECT_EQ(TFun::BoolToStr(false, "1"), "0");
  EXPECT_EQ(TFun::BoolToStr(false, "True"), "False");
  EXPECT_EQ(TFun::BoolToStr(false, "是"), "");
  EXPECT_EQ(TFun::BoolToInt(true, 5), 5);
  EXPECT_EQ(TFun::BoolToInt(false, 5), 0);

  // Other characters are skipped, so "¥1,234.50" gives "1234.50". With Float the first point stays
  // and later ones vanish, making "-1.2.3a" into "-1.23"; without it reading ends at the point. A
  // minus sign counts only at the very front, and a point needs a digit before it.
  const struct { const char* Text; bool Float, Minus; const char* Want; } num[] = {
      {"-1.2.3a", true, true, "-1.23"}, {"-1.2.3a", false, false, "1"}, {"-12", false, true, "-12"},
      {"a-1", true, true, "1"},         {".5", true, false, "5"},       {"¥1,234.50", true, false, "1234.50"},
  };
  for (const auto& c : num) EXPECT_EQ(TFun::StrToNum(c.Text, c.Float, c.Minus), c.Want) << c.Text;
}

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

TEST(TFunDates, CalendarAtMonthEndsAndLeapYears) {
  // Dates are day numbers counted from 1899-12-30, with the time of day as the fraction; the other
  // date tests build on this.
  EXPECT_EQ(D(1899, 12, 30), 0);
  EXPECT_EQ(D(1900, 1, 1), 2);
  EXPECT_EQ(D(1990, 1, 1), 32874);
  // An impossible day is an error and does not roll over into March.
  EXPECT_THROW(D(2023, 2, 29), std::runtime_error);

  const struct { const char* Text; int Days; } days[] = {
      {"2024-02-29", 29}, {"2023-02-28", 28}, {"2000-02-01", 29}, {"1900-02-01", 28}, {"2024-12-31", 31},
      {"2024-04-05", 30},
  };
  for (const auto& c : days) {
    TDateTime d = TFun::StrToDateA(c.Text);
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    EXPECT_EQ(DaysInMonth(y, m), c.Days) << c.Text;
    EXPECT_EQ(TFun::DateToStrA(TFun::DateMonthStart(d)), std::string(c.Text).substr(0, 8) + "01") << c.Text;
    // The end of a month is its last millisecond, so a range up to it takes in the whole last day.
    TDateTime end = TFun::DateMonthEnd(d);
    EXPECT_EQ(TFun::DateToStrA(end), std::string(c.Text).substr(0, 8) + std::to_string(c.Days)) << c.Text;
    EXPECT_EQ(FormatDateTime("hh:nn:ss.zzz", end), "23:59:59.999");
    // 1e-9 of a day is about 0.086 ms; formatting must not let it carry 23:59:59.999 into the next
    // month.
    EXPECT_EQ(TFun::DateToStrA(end + 1e-9), TFun::DateToStrA(end));  // noise below a millisecond
  }

  const struct { const char* Date; const char* QStart; const char* QEnd; } quarters[] = {
      {"2024-01-01", "2024-01-01", "2024-03-31"}, {"2024-05-20", "2024-04-01", "2024-06-30"},
      {"2024-09-30", "2024-07-01", "2024-09-30"}, {"2023-12-31", "2023-10-01", "2023-12-31"},
  };
  for (const auto& c : quarters) {
    TDateTime d = TFun::StrToDateA(c.Date);
    EXPECT_EQ(TFun::DateToStrA(TFun::DateQuarterStart(d)), c.QStart);
    EXPECT_EQ(TFun::DateToStrA(TFun::DateQuarterEnd(d)), c.QEnd);
  }

  // A day the target month lacks is pulled back to that month's last day, and negative counts
  // cross years: 13 months before 2024-01-15 is 2022-12-15.
  const struct { const char* From; int Months; const char* To; } months[] = {
      {"2024-01-31", 1, "2024-02-29"}, {"2023-01-31", 1, "2023-02-28"}, {"2024-03-31", -1, "2024-02-29"},
      {"2024-12-15", 1, "2025-01-15"}, {"2024-01-15", -13, "2022-12-15"}, {"2024-02-29", 12, "2025-02-28"},
  };
  for (const auto& c : months)
    EXPECT_EQ(TFun::DateToStrA(IncMonth(TFun::StrToDateA(c.From), c.Months)), c.To) << c.From << c.Months;
}

TEST(TFunDates, ReadsOnlyOurOwnDateText) {
  const struct { const char* Text; const char* Want; } ok[] = {
      {"2024-02-29", "2024-02-29"}, {" 2024-2-9 ", "2024-02-09"}, {"2024-03-01 10:20:30", "2024-03-01"},
      {"1990-01-01", "1990-01-01"},
  };
  for (const auto& c : ok) EXPECT_EQ(TFun::DateToStrA(TFun::StrToDateA(c.Text)), c.Want) << c.Text;
  const std::string today = TFun::DateToStrA(Today());
  // Text that cannot be read gives today's date, not an error. A wrong tail spoils the whole text,
  // even after a good date.
  for (const char* bad : {"2023-02-29", "2024/01/05", "05-01-2024x", "", "2024-13-01", "2024-01-05 xx", "abc"})
    EXPECT_EQ(TFun::DateToStrA(TFun::StrToDateA(bad)), today) << bad;

  EXPECT_EQ(TFun::DateToStrA(TFun::StrToDateA("2024", "2", "29")), "2024-02-29");
  // Unlike the single-text form, the form with three parts throws when the parts make no date.
  for (auto parts : {std::array<const char*, 3>{"2023", "2", "29"}, {"2024", "x", "1"}, {"2024", "13", "1"}, {"", "1", "1"}})
    EXPECT_THROW(TFun::StrToDateA(parts[0], parts[1], parts[2]), std::runtime_error) << parts[0] << parts[1] << parts[2];

  EXPECT_EQ(TFun::DateTimeToStrA(D(2024, 3, 1), 0.5), "2024-03-01 12:00:00");
  EXPECT_EQ(FormatDateTime("hh:nn", TFun::StrToTimeA("7:05")), "07:05");
  // The length is in minutes, 2 x 60 + 30 = 150; a date in front is ignored.
  EXPECT_EQ(TFun::StrToTimeLen("2:30"), 150);
  EXPECT_EQ(TFun::StrToTimeLen("2024-01-01 01:15:00"), 75);
  EXPECT_EQ(TFun::TimeValueD("2024-03-01 08:09:10", true), "24-03-01 08:09");
  EXPECT_EQ(TFun::TimeValueD("2024-03-01 08:09:10", false), "03-01 08:09");
}

// The time now as the records stamp it: to the second, or to the
// millisecond where two stamps of one second must be told apart (the
// remembered logons). Both read back as the time they were made.
TEST(TFunDates, NowTextToTheSecondOrTheMillisecond) {
  struct Case {
    TTimeText precision;
    size_t length;
    double slack;  // days: what the text leaves out
  } cases[] = {{TTimeText::Seconds, 19, 1.0 / 86400}, {TTimeText::Milliseconds, 23, 0.001 / 86400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const TDateTime before = Now();
    const std::string text = NowDateTimeText(c.precision);
    const TDateTime after = Now();
    // Fatal on a wrong length, because the checks below index into the text.
    ASSERT_EQ(text.size(), c.length) << text;
    EXPECT_EQ(text[10], ' ');
    if (c.precision == TTimeText::Milliseconds) EXPECT_EQ(text[19], '.') << text;
    TDateTime read = 0;
    ASSERT_TRUE(TryStrToDateTime(text, read)) << text;
    // The text drops the part below its last digit, so it may read slightly earlier than the
    // moment before the call; the slack is one unit of that digit.
    EXPECT_GE(read, before - c.slack) << text;
    EXPECT_LE(read, after + c.slack) << text;
  }
  EXPECT_EQ(NowDateTimeText().size(), 19u) << "to the second unless asked";
}

TEST(TFunDates, RangesValidityAndShortTexts) {
  // The two ends are compared by day, so 06:00 and 18:00 of one date are written as a single date.
  EXPECT_EQ(TFun::DateTwoToStr(D(2024, 1, 5) + 0.25, D(2024, 1, 5) + 0.75), "2024-01-05");
  EXPECT_EQ(TFun::DateTwoToStr(D(2024, 1, 5), D(2024, 2, 29)), "2024-01-05 > 2024-02-29");

  const struct { const char* Text; const char* S; const char* E; } ranges[] = {
      {"2024-01-05 > 2024-02-29", "2024-01-05", "2024-02-29"},
      {"2024-02-29>2024-01-05", "2024-01-05", "2024-02-29"},  // earlier first
      {"2024-01-05", "2024-01-05", "2024-01-05"},             // one day, as written for a one-day range
      {"", "", ""},
  };
  for (const auto& c : ranges) {
    // Start from a mark, so that the empty results prove both ends were written.
    std::string s = "?", e = "?";
    TFun::StrToDateTwo(c.Text, s, e);
    EXPECT_EQ(s, c.S) << c.Text;
    EXPECT_EQ(e, c.E) << c.Text;
  }
  for (TDateTime d : {D(2024, 2, 29), D(2023, 12, 31)}) {  // the display form reads back
    TDateTime s, e;
    TFun::StrToDateTwo(TFun::DateTwoToStr(d, d), s, e);
    EXPECT_EQ(s, d);
    EXPECT_EQ(e, d);
  }

  // 1990-01-01 stands for no date and gives "", as does unreadable text. A valid date comes back
  // as it was written, without padding.
  EXPECT_EQ(TFun::DateValue("1990-01-01"), "");
  EXPECT_EQ(TFun::DateValue("1990-01-02"), "1990-01-02");
  EXPECT_EQ(TFun::DateValue("1990-1-2"), "1990-1-2");
  EXPECT_EQ(TFun::DateValue("garbage"), "");
  EXPECT_EQ(TFun::DateValueD("2024-02-29 10:00"), "24-02-29");
  EXPECT_EQ(TFun::DateValueD("1899-12-30"), "");
  EXPECT_EQ(TFun::DateValueDef("", "无"), "无");
  // Validity goes by the whole day: 21:36 on 1990-01-01 is still no date.
  EXPECT_FALSE(TFun::IsDateValid(D(1990, 1, 1) + 0.9));
  EXPECT_TRUE(TFun::IsDateValid(D(1990, 1, 2)));

  EXPECT_EQ(TFun::EqualDate("2024-01-05 23:00", "2024-01-05"), 0);
  EXPECT_EQ(TFun::EqualDate("2024-01-04", "2024-01-05"), -1);
  // Unreadable text is taken as today, as in StrToDateA, so it equals today's date.
  EXPECT_EQ(TFun::EqualDate("bad", TFun::DateToStrA(Today())), 0);
  EXPECT_EQ(TFun::EqualDateTime(D(2024, 1, 5) + 0.5, D(2024, 1, 5)), 1);

  // Midnight counts as no time given, and either part may be missing from the result.
  EXPECT_EQ(TFun::StrToShortTimeStr("", "00:00"), "");
  EXPECT_EQ(TFun::StrToShortTimeStr("", "09:05"), "09时05分");
  EXPECT_EQ(TFun::StrToShortTimeStr("2024-03-08", ""), "03月08日");
  EXPECT_EQ(TFun::StrToShortTimeStr("2024-03-08", "14:30"), "03月08日 14时30分");
  EXPECT_EQ(TFun::StrToShortTimeStr("x", ""), "");
  EXPECT_EQ(TFun::StrToShortTimeStr(D(2024, 3, 8) + 0.5), "03月08日 12时00分");
  EXPECT_EQ(TFun::StrToShortTimeStr(0.0), "");
}

TEST(TFunShelfLife, CodesTextsAndDates) {
  // A code is ten times the days, a month counting as 30: 950 is 95 days, so 3 months and 5 days.
  // A last digit of 1 keeps the count in days only, which is why 301 is 30 days while 900 is 3
  // months.
  const struct { int Code; int Months, Days; const char* Cn; } codes[] = {
      {950, 3, 5, "3个月零5天"}, {900, 3, 0, "3个月"}, {51, 0, 5, "5天"}, {40, 0, 4, "4天"},
      {0, 0, 0, ""},             {301, 0, 30, "30天"}, {3650, 12, 5, "12个月零5天"},
  };
  for (const auto& c : codes) {
    int m = -1, d = -1;
    TFun::ShelMonthFrom(c.Code, m, d);
    EXPECT_EQ(m, c.Months) << c.Code;
    EXPECT_EQ(d, c.Days) << c.Code;
    EXPECT_EQ(TFun::ShelToMonthCn(c.Code), c.Cn) << c.Code;
  }
  EXPECT_EQ(TFun::ShelMonthTo(0, 0), 0);
  EXPECT_EQ(TFun::ShelMonthTo(2, 0), 600);
  EXPECT_EQ(TFun::ShelMonthTo(3, 5), 950);
  EXPECT_EQ(TFun::ShelMonthTo(0, 5), 51);
  EXPECT_EQ(TFun::DayToShelDay(45), 450);

  // Months in a code are calendar months when added to a date: 3600 takes 2023-12-31 to
  // 2024-12-31, where 360 days would end on 2024-12-25.
  const struct { const char* From; int Code; const char* To; } dates[] = {
      {"2024-01-31", 300, "2024-02-29"}, {"2023-01-31", 300, "2023-02-28"}, {"2024-01-31", 310, "2024-03-01"},
      {"2024-02-28", 11, "2024-02-29"},  {"2023-12-31", 3600, "2024-12-31"}, {"2024-02-29", 3600, "2025-02-28"},
      {"2024-05-10", 0, "2024-05-10"},
  };
  for (const auto& c : dates) {
    TDateTime from = TFun::StrToDateA(c.From);
    EXPECT_EQ(TFun::DateToStrA(TFun::ShelToMonthDt(from, c.Code)), c.To) << c.From << " " << c.Code;
  }
  // Going back, the months come off before the days: 2024-03-01 less a month is 02-01, less a day
  // 01-31. This does not always undo ShelToMonthDt: 03-31 goes back to 02-29, which leads forward
  // to 03-29.
  const struct { const char* Expiry; int Code; const char* Made; } back[] = {
      {"2024-03-31", 300, "2024-02-29"}, {"2024-03-01", 310, "2024-01-31"}, {"2024-03-01", 11, "2024-02-29"},
  };
  for (const auto& c : back)
    EXPECT_EQ(TFun::DateToStrA(TFun::ShelFromMonthDt(TFun::StrToDateA(c.Expiry), c.Code)), c.Made) << c.Expiry;
}

}  // namespace
