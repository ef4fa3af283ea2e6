/*
 * Turns numbers, dates, separated lists and shelf-life codes into text and back, for screens,
 * reports and stored fields. Numbers pass through TDecimal: ToDecimal15 cuts the noise,
 * RoundDecimal rounds on decimal digits, and FormatDecimal or RoundFloatEx makes the result. Dates
 * are day counts from 1899-12-30 with the time as a fraction, and SplitMs brings them to whole
 * milliseconds before they are taken apart. Readers named Try return false and leave their output
 * untouched on bad text, and the helpers above them choose a default or throw. No state is kept
 * between calls, but Now reads the clock, so two-digit years and several defaults depend on the
 * current day.
 */
#include "uFunction.h"
#include "uStrFun.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace {

// A finite number as decimal digits: value = 0.Digits x 10^IntLen, Digits
// without leading or trailing zeros (none for zero). Held in place: at most
// 15 digits, and one more in front when rounding carries.
struct TDecimal {
  // Stays set when rounding removes every digit, so check Len before writing a sign.
  bool Neg = false;
  // Can be negative or larger than Len: 123.45 is "12345" with IntLen 3, 0.00123 is "123" with
  // IntLen -2, and 1200 is "12" with IntLen 4.
  int IntLen = 0;
  int Len = 0;    // the digits in use
  int First = 1;  // where they start in Buf; Buf[0] is room for a carry
  char Buf[20];

  // The digits have no terminating zero, so read Len characters and no more.
  const char* Digits() const { return Buf + First; }
  // pos 0 is the first digit; '0' outside them
  char At(int pos) const { return pos >= 0 && pos < Len ? Buf[First + pos] : '0'; }
};

// The shortest text of the number with 15 significant digits, so that binary
// noise (0.1 + 0.2 = 0.30000000000000004) is gone before decimals are cut.
TDecimal ToDecimal15(double v) {
  // Zero, NaN and the infinities share the empty form (Len 0), so they all print as zero.
  TDecimal r;
  if (!std::isfinite(v) || v == 0) return r;
  r.Neg = v < 0;
  char buf[32];
  // One digit before the point and 14 after it make the 15 significant ones; 0.1 + 0.2 comes out
  // as 3.00000000000000e-01.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  // counted in locals: a char stored through the struct could alias its ints
  char* digits = r.Buf + r.First;
  int n = 0;
  const char* p = buf;  // d.dddddddddddddde+XX
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[n++] = *p;
  int exp10 = 0;
  if (p < res.ptr) ++p;
  // from_chars accepts a minus but not a plus, so the plus of a positive exponent has to be
  // stepped over first.
  if (p < res.ptr && *p == '+') ++p;
  std::from_chars(p, res.ptr, exp10);
  while (n > 0 && digits[n - 1] == '0') --n;
  r.Len = n;
  // The scientific form has one digit before the point and 0.Digits has none, hence one more:
  // 1.5e+02 becomes 0.15 x 10^3.
  r.IntLen = exp10 + 1;
  return r;
}

// Rounds to a number of decimals, halves away from zero.
void RoundDecimal(TDecimal& d, int decimals) {
  // How many leading digits survive the cut: 123.45 with one decimal keeps 3 + 1 = 4 of its 5
  // digits.
  const int keep = d.IntLen + decimals;
  if (keep >= d.Len) return;
  // The value is below a tenth of the last wanted place and cannot round up. With keep equal to 0
  // it still can: 0.05 to one decimal goes through the carry below and gives 0.1.
  if (keep < 0) {
    d.Len = 0;
    return;
  }
  char* digits = d.Buf + d.First;
  int n = keep;
  if (digits[keep] >= '5') {
    // Carries through trailing nines: 9.96 to one decimal keeps "99", which turns to "00", gets a
    // "1" in front and raises IntLen from 1 to 2, so it reads as 10.
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      *--digits = '1';
      // The new digit went into the spare place Buf[0], so the start moves back with it; without
      // this Digits and At would miss the carried "1".
      --d.First;
      ++n;
      ++d.IntLen;
    }
  }
  while (n > 0 && digits[n - 1] == '0') --n;
  d.Len = n;
  if (n == 0) d.IntLen = 0;
}

// "[-]int.frac" with the given number of decimals (no point when there are
// none); trailing zeros of the fraction cut when wanted. A value that rounds
// to zero has no sign.
std::string FormatDecimal(double v, int decimals, bool cutZeros) {
  // A negative count works as none, and the upper bound limits the length of the fraction.
  decimals = std::clamp(decimals, 0, 40);
  TDecimal d = ToDecimal15(v);
  RoundDecimal(d, decimals);
  std::string s;
  // Len is tested after rounding, so -0.004 with two decimals prints "0.00" and not "-0.00".
  if (d.Neg && d.Len > 0) s += '-';
  if (d.IntLen <= 0) {
    s += '0';
  } else {
    // Positions past the last stored digit give zeros, which restores the ones ToDecimal15 cut:
    // "12" with IntLen 4 prints 1200.
    for (int i = 0; i < d.IntLen; ++i) s += d.At(i);
  }
  std::string frac;
  // For values below 0.1 the position starts negative and At supplies the zeros after the point:
  // 0.05 has IntLen -1 and reads positions -1 and 0, giving "05".
  for (int i = 0; i < decimals; ++i) frac += d.At(d.IntLen + i);
  if (cutZeros)
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) s += '.' + frac;
  return s;
}

// Control characters count as blank too. The cast matters where char is signed: bytes of UTF-8
// characters would be negative and be trimmed away as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Drops a leading "+" or "-" and reports whether it was a minus.
std::string_view SplitSign(std::string_view v, bool& neg) {
  // Only one sign is removed, so "+-5" still starts with a sign afterwards and is refused by the
  // digit checks of the callers.
  neg = !v.empty() && v[0] == '-';
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// primitives

std::string Trim(std::string_view s) {
  // In an all-blank text b runs up to e, the second loop does nothing, and the result is empty.
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// Changes ASCII letters only, so UTF-8 characters stay intact and the length stays the same.
// GetSunStr relies on that when it cuts the original text at a position found in the lower-case
// copy.
std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// Counts characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped, so each
// character counts once through its first byte.
int64_t Utf8Length(std::string_view s) {
  int64_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string CountedCaption(std::string_view caption, std::string_view text) {
  std::string r(caption);
  if (!text.empty()) r += "(" + std::to_string(Utf8Length(text)) + ")";
  return r;
}

bool TryStrToFloat(std::string_view s, double& out) {
  // The copy has to stay alive in this variable, because v below is only a view into it.
  std::string t = Trim(s);
  bool neg = false;
  std::string_view v = SplitSign(t, neg);
  // Requiring a digit or a point refuses "inf" and "nan", which from_chars would otherwise read.
  if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.')) return false;
  double r = 0;
  auto res = std::from_chars(v.data(), v.data() + v.size(), r, std::chars_format::general);
  // The whole text must have been used, so "12abc" fails, and so does a number too large for a
  // double, such as "1e400".
  if (res.ec != std::errc() || res.ptr != v.data() + v.size() || !std::isfinite(r)) return false;
  out = neg ? -r : r;
  return true;
}

double StrToFloatDef(std::string_view s, double def) {
  double r;
  return TryStrToFloat(s, r) ? r : def;
}

bool TryStrToInt64(std::string_view s, int64_t& out) {
  std::string t = Trim(s);
  bool neg = false;
  std::string_view v = SplitSign(t, neg);
  if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0]))) return false;
  // The magnitude is read unsigned because that of the smallest int64_t, 9223372036854775808, does
  // not fit the signed type.
  uint64_t u = 0;
  auto res = std::from_chars(v.data(), v.data() + v.size(), u);
  if (res.ec != std::errc() || res.ptr != v.data() + v.size()) return false;
  if (neg) {
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
    // The subtraction wraps in unsigned arithmetic, so the smallest value is reached without
    // negating a signed number that has no positive counterpart.
    out = static_cast<int64_t>(0 - u);
  } else {
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    out = static_cast<int64_t>(u);
  }
  return true;
}

// ---------------------------------------------------------------------------
// numbers

int TFun::EqualFloat(long double a, long double b) {
  // Equality within a tolerance does not carry over: 0 equals 0.0000015, and that equals 0.000003,
  // yet 0 and 0.000003 differ. A sort that needs a strict order cannot use this as its comparison.
  long double diff = std::fabs(a - b);
  // Two millionths inclusive; a slack of two units in the last place keeps
  // values typed as decimals (1.000001 and 1.000003) equal at the border: the
  // difference of two decimals read into doubles is off by at most an ulp.
  long double scale = std::max({1.0L, std::fabs(a), std::fabs(b)});
  long double tol = 0.000002L + 2 * std::numeric_limits<double>::epsilon() * scale;
  if (diff <= tol) return 0;
  return a < b ? -1 : 1;
}

// Keeps the zeros of the fraction where FloatToStrB cuts them: 2.5 with two decimals is "2.50"
// here and "2.5" there.
std::string TFun::FloatToStrA(double pDouble, int pDecimal) { return FormatDecimal(pDouble, pDecimal, false); }

std::string TFun::FloatToStrB(double pDouble, int pDecimal) { return FormatDecimal(pDouble, pDecimal, true); }

std::string TFun::FloatToStrB(std::string_view pDouble, int pDecimal) {
  return FloatToStrB(StrToFloatDef(pDouble, 0), pDecimal);
}

std::string TFun::FloatToStrKG(double pNum, int pLenght, int pDecimal) {
  std::string s = FloatToStrA(pNum, pDecimal);
  // A text already as wide as pLenght or wider is left whole, so a column can grow but no digit is
  // lost.
  if (static_cast<int>(s.size()) < pLenght) s.insert(0, pLenght - s.size(), ' ');
  return s;
}

std::string TFun::FormatFloatStr(std::string_view zStr, bool aIsFloat, int pDecimal) {
  if (aIsFloat) return FloatToStrB(StrToFloatDef(zStr, 0), pDecimal);
  int64_t n = 0;
  // Text that is not a whole number gives "0" and is not cut: "12.5" ends as "0", not "12".
  // Reading and writing again also normalizes, so "+007" becomes "7".
  if (!TryStrToInt64(zStr, n)) n = 0;
  return std::to_string(n);
}

double TFun::RoundFloatEx(double f, int i) {
  // The value of FloatToStrA(f, i) read back (0 when it does not read as a
  // finite number), without making that text: its digits (ToDecimal15,
  // RoundDecimal) read as "<digits>e<exponent>". Reports round every row's
  // figures.
  TDecimal d = ToDecimal15(f);
  RoundDecimal(d, std::clamp(i, 0, 40));
  // Covers NaN, the infinities and everything that rounds away, and returns before the sign is
  // applied, so the result is never a negative zero.
  if (d.Len == 0) return 0;
  char text[48];
  std::copy(d.Digits(), d.Digits() + d.Len, text);
  text[d.Len] = 'e';
  // The digits are read as a whole number, so the exponent makes up for their count: 123.45 has
  // IntLen 3 and Len 5 and is written "12345e-2".
  const auto e = std::to_chars(text + d.Len + 1, text + sizeof text, d.IntLen - d.Len);
  double r = 0;
  const auto read = std::from_chars(text, e.ptr, r, std::chars_format::scientific);
  // Cutting to 15 digits can push a number at the very top of the double range over the limit; the
  // reading then fails and the result is 0.
  if (read.ec != std::errc() || read.ptr != e.ptr || !std::isfinite(r)) return 0;
  return d.Neg ? -r : r;
}

double TFun::Divided(double pAValue, double pBValue, int pDecimal) {
  // A zero divisor gives 0, so ratios over empty totals show as zero and no infinity gets into
  // later sums.
  if (pBValue == 0) return 0;
  return RoundFloatEx(pAValue / pBValue, pDecimal);
}

std::string TFun::DoubleDiv(double pDouble1, double pDouble2, int pDecimal, std::string_view pTry) {
  // pTry is returned as it stands, without formatting, so it can be any text a caller wants shown
  // for a missing ratio.
  if (pDouble2 == 0) return std::string(pTry);
  return FloatToStrA(pDouble1 / pDouble2, pDecimal);
}

// ---------------------------------------------------------------------------
// calendar

namespace {

constexpr int64_t MSecsPerDay = 86400000;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March here, so January and February belong to the year before and the
  // leap day falls at the very end of a year.
  y -= m <= 2;
  // Division in C++ cuts toward zero; the shift by 399 makes it round down for negative years,
  // which keeps yoe within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The formula gives the days before a month counted from March: March 0, April (153 + 2) / 5 =
  // 31, May (306 + 2) / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so that
  // 1970-01-01 itself gives 0.
  return era * 146097 + doe - 719468;
}

// The exact inverse of DaysFromCivil, with the same 400-year eras and years that start in March;
// change the two only together.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The quotients take the leap days out of the day count, so the division by 365 gives the right
  // year on the last day of a leap year as well.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted to the year before, so one year is given back to them.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr int64_t EpochShift = 25569;  // 1970-01-01 counted from 1899-12-30

// The value rounded to whole milliseconds: day number and time of day, so
// that 23:59:59.9996 reads as the next day, never as a 24th hour.
void SplitMs(TDateTime v, int64_t& day, int64_t& ms) {
  int64_t total = std::llround(static_cast<long double>(v) * MSecsPerDay);
  // Rounds down for negative values too, which keeps ms within 0 to 86399999: -0.25 becomes day -1
  // with 64800000 ms, which is 18:00 of the day before.
  day = total >= 0 ? total / MSecsPerDay : -((-total + MSecsPerDay - 1) / MSecsPerDay);
  ms = total - day * MSecsPerDay;
}

// pos moves even when the reading fails, so a caller that wants to try another form must reset it.
// out is written only on success.
bool ReadDigits(std::string_view s, size_t& pos, int minLen, int maxLen, int& out) {
  size_t start = pos;
  int v = 0;
  while (pos < s.size() && pos - start < static_cast<size_t>(maxLen) &&
         std::isdigit(static_cast<unsigned char>(s[pos])))
    v = v * 10 + (s[pos++] - '0');
  if (pos - start < static_cast<size_t>(minLen)) return false;
  if (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) return false;  // too long
  out = v;
  return true;
}

// Reads "y-m-d" at pos; a two-digit year falls in the fifty years around now.
bool ScanDate(std::string_view s, size_t& pos, TDateTime& out) {
  int y, m, d;
  size_t ystart = pos;
  if (!ReadDigits(s, pos, 1, 4, y)) return false;
  // The number of digits typed decides, not the value: "24" gets a century, while "0024" stays the
  // year 24.
  if (pos - ystart <= 2) {
    int cur = 0, cm, cd;
    DecodeDate(Now(), cur, cm, cd);
    y += 1900;
    // With 2025 as the current year, "75" stays 1975 and "74" becomes 2074, so the same text can
    // read differently in a later year.
    if (y < cur - 50) y += 100;
  }
  if (pos >= s.size() || s[pos] != '-') return false;
  ++pos;
  if (!ReadDigits(s, pos, 1, 2, m)) return false;
  if (pos >= s.size() || s[pos] != '-') return false;
  ++pos;
  if (!ReadDigits(s, pos, 1, 2, d)) return false;
  // Refuses days the month does not have. On success pos stands right behind the day, and whatever
  // follows is for the caller to judge.
  return TryEncodeDate(y, m, d, out);
}

// Reads "h:n[:s[.zzz]]" at pos.
bool ScanTime(std::string_view s, size_t& pos, TDateTime& out) {
  int h, n, sec = 0, ms = 0;
  if (!ReadDigits(s, pos, 1, 2, h)) return false;
  if (pos >= s.size() || s[pos] != ':') return false;
  ++pos;
  if (!ReadDigits(s, pos, 1, 2, n)) return false;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!ReadDigits(s, pos, 1, 2, sec)) return false;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      // The digits are a count of milliseconds and not a decimal fraction: ".5" means 5 ms and
      // ".500" half a second.
      if (!ReadDigits(s, pos, 1, 3, ms)) return false;
    }
  }
  return TryEncodeTime(h, n, sec, ms, out);
}

std::string Pad(int v, int width) {
  // The sign is set apart so that the zeros go behind it: -5 with width 2 gives "-05". The width
  // counts digits only.
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // TryEncodeDate depends on this 0: with it no day can be valid, so a wrong month is refused
  // without a check of its own.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return false;
  out = static_cast<TDateTime>(DaysFromCivil(year, month, day) + EpochShift);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime r;
  if (!TryEncodeDate(year, month, day, r))
    throw std::runtime_error("不是有效的日期：" + std::to_string(year) + "-" + Pad(month, 2) + "-" + Pad(day, 2));
  return r;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
    return false;
  // 1000.0 moves the sum into floating point, so the division keeps the fraction: 12:00 gives
  // 43200000 / 86400000 = 0.5.
  out = (((hour * 60 + minute) * 60 + second) * 1000.0 + msec) / MSecsPerDay;
  return true;
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
  int64_t days, ms;
  // Rounding before the split makes DecodeDate and DecodeTime agree: a value a fraction of a
  // millisecond before midnight gives the next day here and 00:00 there.
  SplitMs(d, days, ms);
  CivilFromDays(days - EpochShift, year, month, day);
}

void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec) {
  int64_t days, ms;
  SplitMs(d, days, ms);
  msec = static_cast<int>(ms % 1000);
  second = static_cast<int>(ms / 1000 % 60);
  minute = static_cast<int>(ms / 60000 % 60);
  hour = static_cast<int>(ms / 3600000);
}

TDateTime DateOf(TDateTime d) {
  int64_t days, ms;
  SplitMs(d, days, ms);
  return static_cast<TDateTime>(days);
}

TDateTime TimeOf(TDateTime d) {
  int64_t days, ms;
  SplitMs(d, days, ms);
  return static_cast<TDateTime>(ms) / MSecsPerDay;
}

TDateTime IncMonth(TDateTime d, int months) {
  int y, m, day;
  DecodeDate(d, y, m, day);
  // Months are numbered in one row across the years: 2024-01-31 plus 1 is 2024 * 12 + 0 + 1 =
  // 24289, which splits back into 2024 and month 2.
  int64_t idx = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int ny = static_cast<int>(idx >= 0 ? idx / 12 : -((-idx + 11) / 12));
  int nm = static_cast<int>(idx - static_cast<int64_t>(ny) * 12) + 1;
  TDateTime r;
  // The day is held to the length of the new month, so 2024-01-31 plus one month is 2024-02-29. A
  // result outside the years 1 to 9999 returns the date unchanged.
  if (!TryEncodeDate(ny, nm, std::min(day, DaysInMonth(ny, nm)), r)) return d;
  return r + TimeOf(d);
}

TDateTime Now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count() % 1000;
  TDateTime d = 0, tod = 0;
  TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, d);
  // tm_sec can be 60 in a leap second, which TryEncodeTime refuses; without the limit tod would
  // stay 0 and the time would read as midnight.
  TryEncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), static_cast<int>(ms), tod);
  return d + tod;
}

TDateTime Today() { return DateOf(Now()); }

bool TryStrToDate(std::string_view s, TDateTime& out) {
  // A time after the date must read as well; the day is kept.
  std::string t = Trim(s);
  size_t pos = 0;
  TDateTime d, full;
  if (!ScanDate(t, pos, d) || !TryStrToDateTime(t, full)) return false;
  out = d;
  return true;
}

bool TryStrToTime(std::string_view s, TDateTime& out) {
  std::string t = Trim(s);
  size_t pos = 0;
  TDateTime tm;
  // The text must end where the time ends, so a time with anything behind it is refused.
  if (!ScanTime(t, pos, tm) || pos != t.size()) return false;
  out = tm;
  return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& out) {
  std::string t = Trim(s);
  size_t pos = 0;
  TDateTime d = 0, tm = 0;
  if (ScanDate(t, pos, d)) {
    if (pos == t.size()) {
      out = d;
      return true;
    }
    if (t[pos] != ' ') return false;
    while (pos < t.size() && t[pos] == ' ') ++pos;
  } else {
    // ScanDate may have moved pos before it failed: in "12:30" it takes the 12 for a year and then
    // misses the dash. The time has to be read from the start again.
    pos = 0;
    d = 0;
  }
  if (!ScanTime(t, pos, tm) || pos != t.size()) return false;
  // A time without a date keeps day 0, so "12:00" gives 0.5.
  out = d + tm;
  return true;
}

std::string FormatDateTime(std::string_view fmt, TDateTime d) {
  int y, mo, dd, h, mi, s, ms;
  DecodeDate(d, y, mo, dd);
  DecodeTime(d, h, mi, s, ms);
  std::string r;
  size_t i = 0;
  // Tells whether the format has this token at position i; near the end substr gives a shorter
  // piece, which simply does not match.
  auto at = [&](std::string_view tok) { return fmt.substr(i, tok.size()) == tok; };
  while (i < fmt.size()) {
    // The longer token has to be tried first, otherwise "yyyy" would read as two "yy". "mm" is
    // always the month and "nn" the minute. Other bytes are copied as they are, which lets Chinese
    // text in a format pass through.
    if (at("yyyy")) { r += Pad(y, 4); i += 4; }
    else if (at("yy")) { r += Pad(y % 100, 2); i += 2; }
    else if (at("mm")) { r += Pad(mo, 2); i += 2; }
    else if (at("dd")) { r += Pad(dd, 2); i += 2; }
    else if (at("hh")) { r += Pad(h, 2); i += 2; }
    else if (at("nn")) { r += Pad(mi, 2); i += 2; }
    else if (at("ss")) { r += Pad(s, 2); i += 2; }
    else if (at("zzz")) { r += Pad(ms, 3); i += 3; }
    else r += fmt[i++];
  }
  return r;
}

// ---------------------------------------------------------------------------
// separated lists

namespace {

// Byte length of the UTF-8 character that starts at s[i].
size_t CharLen(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The first byte tells the length. A stray continuation byte counts as a character of its own,
  // so the result is at least 1 and the loop in Chars moves on even in malformed text.
  size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  // A character cut off at the end of the text counts only the bytes that are there.
  return std::min(n, s.size() - i);
}

// The text split into UTF-8 characters.
std::vector<std::string_view> Chars(std::string_view s) {
  // The pieces are views into the text passed in, so they are valid only as long as that text is.
  std::vector<std::string_view> r;
  for (size_t i = 0; i < s.size();) {
    size_t n = CharLen(s, i);
    r.push_back(s.substr(i, n));
    i += n;
  }
  return r;
}

// Every non-overlapping occurrence of what replaced by with.
std::string ReplaceAll(std::string_view s, std::string_view what, std::string_view with) {
  // An empty search text is found at every position without moving forward, and the loop below
  // would never end.
  if (what.empty()) return std::string(s);
  std::string r;
  size_t i = 0;
  for (size_t f; (f = s.find(what, i)) != std::string_view::npos; i = f + what.size()) {
    r.append(s.substr(i, f - i));
    r.append(with);
  }
  r.append(s.substr(i));
  return r;
}

// The list wrapped in separators, the occurrence of sep+item+sep replaced by
// sep+with+sep, then one leading and one trailing separator cut.
std::string ReplaceItem(std::string_view list, std::string_view item, std::string_view with,
                        std::string_view sep) {
  // The wrapping lets the first and last items match like the inner ones and keeps an item from
  // matching inside a longer one: deleting "b" from "a,b,c" turns ",a,b,c," into ",a,c," and then
  // "a,c".
  std::string s = std::string(sep) + std::string(list) + std::string(sep);
  std::string r = ReplaceAll(s, std::string(sep) + std::string(item) + std::string(sep), with);
  if (!sep.empty() && r.compare(0, sep.size(), sep) == 0) r.erase(0, sep.size());
  // The length is checked again because the first cut may have emptied r: deleting the only item
  // leaves a single separator, which is gone by now.
  if (!sep.empty() && r.size() >= sep.size() && r.compare(r.size() - sep.size(), sep.size(), sep) == 0)
    r.erase(r.size() - sep.size());
  return r;
}

// The last run of decimal digits: [start, end) into s; false when there is none.
bool LastDigitRun(std::string_view s, size_t& start, size_t& end) {
  // Searches from the end, so in "AB12C034X" the run found is "034", and text behind the digits
  // does no harm.
  size_t i = s.size();
  while (i > 0 && !std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
  if (i == 0) return false;
  end = i;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
  start = i;
  return true;
}

// The digits of the last run without leading zeros ("0" when there is none).
std::string LastNumber(std::string_view s) {
  size_t b, e;
  if (!LastDigitRun(s, b, e)) return "0";
  std::string_view run = s.substr(b, e - b);
  // MaxStrNum compares by length first, which is right only without leading zeros. A run of
  // nothing but zeros gives "0".
  size_t nz = run.find_first_not_of('0');
  return nz == std::string_view::npos ? "0" : std::string(run.substr(nz));
}

}  // namespace

TStringList TFun::StrToList(std::string_view pSource, char pSeparator) {
  TStringList r;
  StrToList(r, pSource, pSeparator);
  return r;
}

void TFun::StrToList(TStringList& pTerms, std::string_view pSource, char pSeparator) {
  // The list is emptied before the text is read, so pSource must not be a view of one of its own
  // strings.
  pTerms.clear();
  size_t start = 0;
  for (size_t i = 0; i < pSource.size(); ++i) {
    if (pSource[i] == pSeparator) {
      pTerms.emplace_back(pSource.substr(start, i - start));
      start = i + 1;
    }
  }
  // Empty items between separators are kept, but nothing is added behind a final one: "a,,b,"
  // gives "a", "" and "b", and an empty text gives no items.
  if (start < pSource.size()) pTerms.emplace_back(pSource.substr(start));
}

std::string TFun::ListToStr(const TStringList* pTerms, std::string_view pSeparator) {
  return pTerms ? ListToStr(*pTerms, pSeparator) : std::string();
}

std::string TFun::ListToStr(const TStringList& pTerms, std::string_view pSeparator) {
  std::string r;
  for (size_t i = 0; i < pTerms.size(); ++i) {
    if (i) r.append(pSeparator);
    r.append(pTerms[i]);
  }
  return r;
}

TStringList TFun::StrToList2(std::string_view pStrList, char pSeparator) {
  TStringList items = DelimitedToList(pStrList, pSeparator);
  TStringList r;
  // Numbers start at 1, so "a,b" becomes "1=a" and "2=b".
  for (size_t i = 0; i < items.size(); ++i) r.push_back(std::to_string(i + 1) + "=" + items[i]);
  return r;
}

TStringList TFun::DelimitedToList(std::string_view pStrList, char pSeparator) {
  TStringList items;
  size_t p = 0, n = pStrList.size();
  auto skipBlanks = [&] {
    while (p < n && IsBlank(pStrList[p])) ++p;
  };
  skipBlanks();
  // Each pass reads one item and then at most one separator. Blanks end an unquoted item as well,
  // so "a b,c" gives three items; inside double quotes blanks and separators belong to the item.
  while (p < n) {
    std::string item;
    if (pStrList[p] == '"') {
      ++p;
      while (p < n) {
        if (pStrList[p] == '"') {
          // A doubled quote inside quotes stands for one quote character. Without a closing quote
          // the item runs to the end of the text.
          if (p + 1 < n && pStrList[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += pStrList[p++];
      }
    } else {
      size_t b = p;
      while (p < n && !IsBlank(pStrList[p]) && pStrList[p] != pSeparator) ++p;
      item.assign(pStrList.substr(b, p - b));
    }
    items.push_back(item);
    skipBlanks();
    if (p < n && pStrList[p] == pSeparator) {
      // A separator as the very last character is followed by one empty item, so "a," gives two
      // items here and only one from StrToList.
      if (p + 1 == n) items.emplace_back();
      ++p;
      skipBlanks();
    }
  }
  return items;
}

void TFun::FreeStrList(TStringList*& pStrList) {
  TStringList* p = pStrList;
  // The caller's pointer is cleared before the object goes, so it never points to a deleted list.
  // A null pointer may be passed, as delete ignores it.
  pStrList = nullptr;
  delete p;
}

std::string TFun::GetStrListItem(std::string_view pList, int Idx, char pSeparator) {
  TStringList l = StrToList(pList, pSeparator);
  return Idx >= 0 && Idx < static_cast<int>(l.size()) ? l[Idx] : std::string();
}

std::string TFun::GetSunStr(std::string_view pList, int Idx, bool zIsNotToNull) {
  TStringList l = StrToList(pList, ',');
  if (Idx < 0 || l.empty()) return {};
  if (Idx < static_cast<int>(l.size())) return l[Idx];
  // Past the end the flag decides: true gives an empty text, false repeats the last item, so "a,b"
  // with index 5 gives "b".
  return zIsNotToNull ? std::string() : l.back();
}

std::string TFun::GetSunStr(std::string_view pSource, char pSeparator, bool pQ) {
  size_t f = pSource.find(pSeparator);
  // Without a separator the whole text counts as the part before it, and the part behind it is
  // empty.
  if (f == std::string_view::npos) return pQ ? std::string(pSource) : std::string();
  return std::string(pQ ? pSource.substr(0, f) : pSource.substr(f + 1));
}

std::string TFun::GetSunStr(std::string_view pSource, std::string_view pSeparator, bool pQ,
                            std::string_view pDefStr) {
  // Only the search ignores case; the parts are cut from the original text and keep their letters.
  size_t f = pSeparator.empty() ? std::string::npos : LowerCase(pSource).find(LowerCase(pSeparator));
  // The word "nil" as pDefStr is a marker: a text without the separator then comes back whole. Any
  // other value is itself the answer.
  if (f == std::string::npos) return pDefStr == "nil" ? std::string(pSource) : std::string(pDefStr);
  return std::string(pQ ? pSource.substr(0, f) : pSource.substr(f + pSeparator.size()));
}

int TFun::StrListCount(std::string_view pList, char pSeparator) {
  return static_cast<int>(StrToList(pList, pSeparator).size());
}

bool TFun::StrIsList(std::string_view pStr, std::string_view pList, std::string_view pSeparator) {
  std::string sep(pSeparator);
  // Separators around both sides make only whole items match, so "1" is not found in "10,11".
  // Letter case counts.
  return (sep + std::string(pList) + sep).find(sep + std::string(pStr) + sep) != std::string::npos;
}

bool TFun::StrIsList(int64_t pStr, std::string_view pList, std::string_view pSeparator) {
  return StrIsList(std::to_string(pStr), pList, pSeparator);
}

std::string TFun::AddStrToList(std::string_view pStrList, std::string_view pSubStr, std::string_view pSeparator) {
  std::string list = Trim(pStrList), item = Trim(pSubStr);
  if (item.empty()) return list;
  if (list.empty()) return item;
  // The comparison ignores case and the list keeps its own spelling: adding "B" to "A,b" leaves
  // "A,b".
  if (StrIsList(LowerCase(item), LowerCase(list), pSeparator)) return list;
  return list + std::string(pSeparator) + item;
}

std::string TFun::DelSubStr(std::string_view cString, std::string_view sSubStr, std::string_view pSeparator) {
  return ReplaceItem(cString, sSubStr, pSeparator, pSeparator);
}

std::string TFun::RepSubStr(std::string_view cString, std::string_view sOldSubStr, std::string_view sNewSubStr,
                            std::string_view pSeparator) {
  std::string sep(pSeparator);
  return ReplaceItem(cString, sOldSubStr, sep + std::string(sNewSubStr) + sep, pSeparator);
}

void TFun::DelLastSep(std::string& pTxt, std::string_view pSeparator, bool pIsFrist) {
  if (pTxt.empty() || pSeparator.empty()) return;
  std::string_view t = pTxt;
  if (!pIsFrist && t.size() >= pSeparator.size() && t.substr(t.size() - pSeparator.size()) == pSeparator) {
    // Steps back over continuation bytes to the first byte of the last character, so that a
    // separator of several bytes is removed whole and no broken UTF-8 stays behind.
    size_t last = t.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(t[last]) & 0xC0) == 0x80) --last;
    pTxt.erase(last);
  } else if (pIsFrist && t.substr(0, pSeparator.size()) == pSeparator) {
    pTxt.erase(0, CharLen(t, 0));
  }
}

std::string TFun::StrListToIdName(std::string_view pList, char pSeparator) {
  TStringList r;
  for (const auto& x : StrToList(pList, pSeparator)) r.push_back(x + "=" + x);
  return ListToStr(r, std::string(1, pSeparator));
}

bool TFun::doExchange(TStringList& doubleArrays, std::string_view fgf) {
  if (doubleArrays.size() < 2) return false;
  // Folds the first two lists into their product until one is left: "1,2" and "x,y" joined by "-"
  // give "1-x,1-y,2-x,2-y", which is then combined with the next list. The first list varies
  // slowest, and an empty list empties the whole product.
  while (doubleArrays.size() > 1) {
    TStringList combined;
    for (const auto& a : StrToList(doubleArrays[0], ','))
      for (const auto& b : StrToList(doubleArrays[1], ',')) combined.push_back(a + std::string(fgf) + b);
    doubleArrays[0] = ListToStr(combined, ",");
    doubleArrays.erase(doubleArrays.begin() + 1);
  }
  return true;
}

// ---------------------------------------------------------------------------
// text

std::string TFun::StrLeft(std::string_view zStr, int zCount) {
  auto chars = Chars(zStr);
  // The limit counts characters, not bytes. A text that fits comes back without quotes; a
  // shortened one is marked, so "abcdef" with 3 becomes "abc..." inside double quotes.
  if (static_cast<int>(chars.size()) <= zCount) return std::string(zStr);
  std::string r = "\"";
  for (int i = 0; i < std::max(zCount, 0); ++i) r.append(chars[i]);
  return r + "...\"";
}

int TFun::StrCounts(std::string_view ASubStr, std::string_view AStr) {
  if (ASubStr.empty()) return 0;
  std::string sub = LowerCase(ASubStr), s = LowerCase(AStr);
  int n = 0;
  // The search goes on one byte behind the last hit, so overlapping hits count: "aaa" holds "aa"
  // twice.
  for (size_t f = s.find(sub); f != std::string::npos; f = s.find(sub, f + 1)) ++n;
  return n;
}

bool TFun::StrEmpty(std::string_view zStr) {
  // Twenty zeros at the start count as empty, whatever follows them.
  return zStr.empty() || zStr.substr(0, 20) == "00000000000000000000";
}

bool TFun::StrEmpty(std::initializer_list<std::string_view> zStrs) {
  for (auto s : zStrs)
    if (StrEmpty(s)) return true;
  return false;
}

std::string TFun::InsetSpaceToStr(std::string_view cString, int zNum) {
  std::string r;
  for (auto c : Chars(cString)) {
    r.append(c);
    r.append(std::max(zNum, 0), ' ');
  }
  // Removes the spaces added behind the last character, and with them any blanks at the ends of
  // the text itself.
  return Trim(r);
}

std::string TFun::RepSubStr(std::string_view cString, std::string_view sNewSubStr, int pStart,
                            std::string_view pNullValue) {
  if (cString.empty()) return std::string(pNullValue);
  auto chars = Chars(cString);
  // pStart counts characters from 1, and smaller values work as 1. Overwriting from 3 in "abcdef"
  // with "XY" gives "abXYef"; a start past the end appends the new text.
  size_t start = static_cast<size_t>(std::max(pStart, 1) - 1);
  size_t newLen = Chars(sNewSubStr).size();
  std::string r;
  for (size_t i = 0; i < std::min(start, chars.size()); ++i) r.append(chars[i]);
  r.append(sNewSubStr);
  for (size_t i = start + newLen; i < chars.size(); ++i) r.append(chars[i]);
  return r;
}

bool TFun::StrToBool(std::string_view pTxt, std::string_view pDefTrueValue) {
  return LowerCase(pTxt) == "true" || pTxt == pDefTrueValue;
}

std::string TFun::BoolToStr(bool pBool, std::string_view pDefTrueValue) {
  if (pBool) return std::string(pDefTrueValue);
  // The false text is chosen to pair with the true one: "1" with "0", "true" in any case with
  // "False", and anything else with an empty text.
  if (pDefTrueValue == "1") return "0";
  if (LowerCase(pDefTrueValue) == "true") return "False";
  return {};
}

int TFun::BoolToInt(bool pBool, int pDefTrueValue) { return pBool ? pDefTrueValue : 0; }

std::string TFun::StrToNum(std::string_view zStr, bool aIsFloat, bool aIsMinus) {
  std::string r;
  bool pointKept = false;
  for (size_t i = 0; i < zStr.size(); ++i) {
    char c = zStr[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      r += c;
    } else if (c == '.') {
      // In whole-number mode the point ends the reading, so "12.5" gives "12"; skipping the point
      // like other characters would give "125".
      if (!aIsFloat) break;
      // Only the first point counts, and not at the very start; other characters are dropped:
      // "1a2.3.4" gives "12.34".
      if (i > 0 && !pointKept) {
        r += c;
        pointKept = true;
      }
    } else if (c == '-' && i == 0 && aIsMinus) {
      r += c;
    }
  }
  return r;
}

// ---------------------------------------------------------------------------
// more numbers

std::string TFun::IntToStr0(int64_t pNum, int pLenght) {
  // The sign is cut from the text because the smallest int64_t cannot be negated.
  std::string digits = pNum < 0 ? std::to_string(pNum).substr(1) : std::to_string(pNum);
  // The minus takes one of the places, so -5 with length 4 gives "-005".
  int width = pLenght - (pNum < 0 ? 1 : 0);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return pNum < 0 ? "-" + digits : digits;
}

int64_t TFun::IncExp(int64_t& n, int64_t pAddValue) { return n += pAddValue; }

double TFun::IncExp(double& n, double pAddValue) { return n += pAddValue; }

std::string TFun::MaxStrNum(std::string_view zStrNum1, std::string_view zStrNum2) {
  std::string a = LastNumber(zStrNum1), b = LastNumber(zStrNum2);
  // Without leading zeros the longer number is the larger, and equal lengths compare digit by
  // digit, so numbers of any length work without overflow. On a tie the second text is returned.
  bool firstLarger = a.size() != b.size() ? a.size() > b.size() : a > b;
  return std::string(firstLarger ? zStrNum1 : zStrNum2);
}

std::string TFun::IncStrNum(std::string_view zStrNum) {
  size_t b, e;
  if (!LastDigitRun(zStrNum, b, e)) return "1";
  std::string run(zStrNum.substr(b, e - b));
  // Adds one on the digits themselves, which keeps leading zeros and the text around them: "A099X"
  // becomes "A100X". When all digits are nines the run grows, as from "A99" to "A100".
  int i = static_cast<int>(run.size()) - 1;
  while (i >= 0 && run[i] == '9') run[i--] = '0';
  if (i >= 0)
    ++run[i];
  else
    run.insert(run.begin(), '1');
  return std::string(zStrNum.substr(0, b)) + run + std::string(zStrNum.substr(e));
}

// ---------------------------------------------------------------------------
// dates

namespace {

const TDateTime NoDate = 32874;  // 1990-01-01: on or before it counts as no date

TDateTime ReadDateTimeOrNow(std::string_view s) {
  TDateTime d;
  return TryStrToDateTime(s, d) ? d : Now();
}

int Compare(TDateTime a, TDateTime b) {
  int64_t da, ma, db, mb;
  SplitMs(a, da, ma);
  SplitMs(b, db, mb);
  // Compares whole milliseconds, so two values that differ only by rounding noise in the double
  // count as equal.
  int64_t x = da * MSecsPerDay + ma, y = db * MSecsPerDay + mb;
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

std::string TFun::DateToStrA(TDateTime pDate) { return FormatDateTime("yyyy-mm-dd", pDate); }

std::string TFun::DateTimeToStrA(TDateTime pDate, TDateTime pTime) {
  return DateToStrA(pDate) + " " + FormatDateTime("hh:nn:ss", pTime);
}

std::string TFun::DateTwoToStr(TDateTime zSDate, TDateTime zEDate) {
  if (EqualDate(zSDate, zEDate) == 0) return DateToStrA(zSDate);
  return DateToStrA(zSDate) + " > " + DateToStrA(zEDate);
}

TDateTime TFun::StrToDateA(std::string_view pDate) {
  TDateTime d;
  return TryStrToDate(pDate, d) ? d : Today();
}

TDateTime TFun::StrToDateA(std::string_view pYear, std::string_view pMonth, std::string_view pDay) {
  int64_t y, m, d;
  TDateTime r;
  // The ranges are checked on the 64-bit values before they are narrowed to int, where a number
  // such as 4294967297 could turn into a valid 1.
  if (!TryStrToInt64(pYear, y) || !TryStrToInt64(pMonth, m) || !TryStrToInt64(pDay, d) || y > 9999 || y < 1 ||
      m < 1 || m > 12 || d < 1 || d > 31 || !TryEncodeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), r))
    throw std::runtime_error("不是有效的日期：" + std::string(pYear) + "-" + std::string(pMonth) + "-" +
                             std::string(pDay));
  return r;
}

TDateTime TFun::StrToTimeA(std::string_view pTime) {
  TDateTime t;
  // The fallback carries today's date with it, while a time that was read has day 0.
  return TryStrToTime(pTime, t) ? t : Now();
}

int TFun::StrToTimeLen(std::string_view pTime) {
  int h, n, s, ms;
  DecodeTime(ReadDateTimeOrNow(pTime), h, n, s, ms);
  // Whole minutes since midnight, so "08:30" gives 510. Seconds are dropped, and unreadable text
  // counts as the current time.
  return h * 60 + n;
}

void TFun::StrToDateTwo(std::string_view zDateStr, TDateTime& zSDate, TDateTime& zEDate) {
  // A text without ">" is one day: start and end are that day (the display
  // form of a one-day range is the single date).
  size_t f = zDateStr.find('>');
  std::string_view first = f == std::string_view::npos ? zDateStr : zDateStr.substr(0, f);
  std::string_view second = f == std::string_view::npos ? zDateStr : zDateStr.substr(f + 1);
  TDateTime a = StrToDateA(Trim(first)), b = StrToDateA(Trim(second));
  // The two dates may come in either order. A half that cannot be read has already become today.
  zSDate = std::min(a, b);
  zEDate = std::max(a, b);
}

void TFun::StrToDateTwo(std::string_view zDateStr, std::string& zSDate, std::string& zEDate) {
  // An empty text means no range and gives two empty texts; the date version of this method would
  // make it today.
  if (Trim(zDateStr).empty()) {
    zSDate.clear();
    zEDate.clear();
    return;
  }
  TDateTime a, b;
  StrToDateTwo(zDateStr, a, b);
  zSDate = DateToStrA(a);
  zEDate = DateToStrA(b);
}

std::string TFun::StrToShortTimeStr(std::string_view pDate, std::string_view pTime) {
  std::string date = Trim(pDate), time = Trim(pTime);
  std::string text, fmt;
  if (!date.empty() && !time.empty()) {
    text = date + " " + time;
    fmt = "mm月dd日 hh时nn分";
  } else if (!date.empty()) {
    text = date;
    fmt = "mm月dd日";
  } else {
    text = time;
    fmt = "hh时nn分";
  }
  TDateTime d;
  // A time alone is read on day 0, so "00:00" compares equal to 0 and gives an empty text, while
  // "00:01" is shown.
  if (!TryStrToDateTime(text, d) || Compare(d, 0) <= 0) return {};
  return FormatDateTime(fmt, d);
}

std::string TFun::StrToShortTimeStr(TDateTime pDateTime) {
  if (Compare(pDateTime, 0) <= 0) return {};
  return FormatDateTime("mm月dd日 hh时nn分", pDateTime);
}

std::string TFun::TimeValueD(std::string_view zDateTime, bool zIsYear) {
  return FormatDateTime(zIsYear ? "yy-mm-dd hh:nn" : "mm-dd hh:nn", ReadDateTimeOrNow(zDateTime));
}

std::string TFun::DateValue(std::string_view zDate) {
  TDateTime d;
  // The text is returned as it was given and not reformatted; only unreadable dates and those up
  // to 1990-01-01 become empty.
  return TryStrToDateTime(zDate, d) && IsDateValid(d) ? std::string(zDate) : std::string();
}

std::string TFun::DateValueD(std::string_view zDate) {
  TDateTime d;
  return TryStrToDateTime(zDate, d) && IsDateValid(d) ? FormatDateTime("yy-mm-dd", d) : std::string();
}

std::string TFun::DateValueDef(std::string_view zDate, std::string_view zDefValue) {
  std::string r = DateValue(zDate);
  return r.empty() ? std::string(zDefValue) : r;
}

// The time is dropped first, so 1990-01-01 counts as no date at any hour.
bool TFun::IsDateValid(TDateTime zDate) { return DateOf(zDate) > NoDate; }

int TFun::EqualDate(TDateTime a, TDateTime b) { return Compare(DateOf(a), DateOf(b)); }

int TFun::EqualDate(std::string_view a, std::string_view b) {
  TDateTime x, y;
  // Text that cannot be read counts as today, so two unreadable texts compare as equal.
  if (!TryStrToDateTime(a, x)) x = Today();
  if (!TryStrToDateTime(b, y)) y = Today();
  return EqualDate(x, y);
}

int TFun::EqualDateTime(TDateTime a, TDateTime b) { return Compare(a, b); }

TDateTime TFun::DateMonthStart(TDateTime D) {
  int y, m, d;
  DecodeDate(D, y, m, d);
  return EncodeDate(y, m, 1);
}

TDateTime TFun::DateMonthEnd(TDateTime D) {
  int y, m, d;
  DecodeDate(D, y, m, d);
  TDateTime t;
  TryEncodeTime(23, 59, 59, 999, t);
  // Ends at 23:59:59.999, so a range up to this value takes in the whole last day.
  return EncodeDate(y, m, DaysInMonth(y, m)) + t;
}

TDateTime TFun::DateQuarterStart(TDateTime D) {
  int y, m, d;
  DecodeDate(D, y, m, d);
  // The integer division groups the months by three: May gives (5 - 1) / 3 * 3 + 1 = 4, so the
  // quarter starts in April.
  return EncodeDate(y, (m - 1) / 3 * 3 + 1, 1);
}

TDateTime TFun::DateQuarterEnd(TDateTime D) {
  int y, m, d;
  DecodeDate(D, y, m, d);
  int last = (m - 1) / 3 * 3 + 3;
  // Unlike DateMonthEnd this has no time part: it is midnight at the start of the quarter's last
  // day.
  return EncodeDate(y, last, DaysInMonth(y, last));
}

// ---------------------------------------------------------------------------
// shelf life: a code whose last digit 0 means N x 10 with N days shown as
// months of 30 days plus days, and any other last digit N x 10 + 1 with N
// days shown as days.

int TFun::ShelMonthTo(int Month, int Day) {
  // A month counts 30 days, times 10 for the code: 2 months and 5 days give 600 + 50 = 650. One
  // month and 35 days give 650 as well and read back as 2 months and 5 days.
  if (Month > 0) return Month * 300 + Day * 10;
  // The final 1 keeps the days from being turned into months: 45 days give 451 and read back as 45
  // days, where 450 would read as 1 month and 15 days.
  return Day <= 0 ? 0 : Day * 10 + 1;
}

void TFun::ShelMonthFrom(int Shel, int& Month, int& Day) {
  Month = Day = 0;
  if (Shel <= 0) return;
  int n = Shel / 10;
  if (Shel % 10 == 0) {
    Month = n / 30;
    Day = n % 30;
  } else {
    Day = n;
  }
}

int TFun::DayToShelDay(int Shel) { return Shel * 10; }

std::string TFun::ShelToMonthCn(int DayNum) {
  int m, d;
  ShelMonthFrom(DayNum, m, d);
  if (m > 0) return std::to_string(m) + "个月" + (d > 0 ? "零" + std::to_string(d) + "天" : std::string());
  return d > 0 ? std::to_string(d) + "天" : std::string();
}

TDateTime TFun::ShelToMonthDt(TDateTime SDate, int DayNum) {
  int m, d;
  ShelMonthFrom(DayNum, m, d);
  // Months are calendar months here, and the days are added afterwards: code 450 from 2024-01-31
  // goes to 2024-02-29 and then to 2024-03-15.
  return IncMonth(SDate, m) + d;
}

TDateTime TFun::ShelFromMonthDt(TDateTime SDate, int DayNum) {
  int m, d;
  ShelMonthFrom(DayNum, m, d);
  // Does not always undo ShelToMonthDt, because the day may have been shortened: code 300 leads
  // from 2024-01-31 to 2024-02-29, and back to 2024-01-29.
  return IncMonth(SDate, -m) - d;
}

// ---------------------------------------------------------------------------
// the older SQL text escape pair

std::string TFun::FilterStr(std::string_view zStr) {
  return Trim(SqlEscape(Trim(zStr), TSqlEscTable::sqlOld));
}

std::string TFun::FilterRecoveryStr(std::string_view zStr) {
  // Must use the same table as FilterStr, or the escaped characters would not come back. Blanks at
  // the ends are trimmed only after the text is restored.
  return Trim(SqlUnescape(zStr, TSqlEscTable::sqlOld));
}
