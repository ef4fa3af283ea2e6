#include "uFunction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// A finite number as decimal digits: value = 0.Digits x 10^IntLen, Digits
// without leading or trailing zeros (empty for zero).
struct TDecimal {
  bool Neg = false;
  std::string Digits;
  int IntLen = 0;
};

// The shortest text of the number with 15 significant digits, so that binary
// noise (0.1 + 0.2 = 0.30000000000000004) is gone before decimals are cut.
TDecimal ToDecimal15(double v) {
  TDecimal r;
  if (!std::isfinite(v) || v == 0) return r;
  r.Neg = v < 0;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string_view t(buf, res.ptr - buf);  // d.dddddddddddddde+XX
  size_t e = t.find('e');
  std::string digits;
  for (char c : t.substr(0, e))
    if (c != '.') digits += c;
  int exp10 = 0;
  std::string_view es = t.substr(e + 1);
  if (!es.empty() && es[0] == '+') es.remove_prefix(1);
  std::from_chars(es.data(), es.data() + es.size(), exp10);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  r.Digits = digits;
  r.IntLen = exp10 + 1;
  return r;
}

// Rounds to a number of decimals, halves away from zero.
void RoundDecimal(TDecimal& d, int decimals) {
  int keep = d.IntLen + decimals;
  if (keep >= static_cast<int>(d.Digits.size())) return;
  if (keep < 0) {
    d.Digits.clear();
    return;
  }
  bool up = d.Digits[keep] >= '5';
  d.Digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') {
      d.Digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      d.Digits.insert(d.Digits.begin(), '1');
      ++d.IntLen;
    }
  }
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.IntLen = 0;
}

char DigitAt(const TDecimal& d, int pos) {  // pos 0 is the first digit of Digits
  return pos >= 0 && pos < static_cast<int>(d.Digits.size()) ? d.Digits[pos] : '0';
}

// "[-]int.frac" with the given number of decimals (no point when there are
// none); trailing zeros of the fraction cut when wanted. A value that rounds
// to zero has no sign.
std::string FormatDecimal(double v, int decimals, bool cutZeros) {
  decimals = std::clamp(decimals, 0, 40);
  TDecimal d = ToDecimal15(v);
  RoundDecimal(d, decimals);
  std::string s;
  if (d.Neg && !d.Digits.empty()) s += '-';
  if (d.IntLen <= 0) {
    s += '0';
  } else {
    for (int i = 0; i < d.IntLen; ++i) s += DigitAt(d, i);
  }
  std::string frac;
  for (int i = 0; i < decimals; ++i) frac += DigitAt(d, d.IntLen + i);
  if (cutZeros)
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
  if (!frac.empty()) s += '.' + frac;
  return s;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Drops a leading "+" or "-" and reports whether it was a minus.
std::string_view SplitSign(std::string_view v, bool& neg) {
  neg = !v.empty() && v[0] == '-';
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// primitives

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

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

int64_t Utf8Length(std::string_view s) {
  int64_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool TryStrToFloat(std::string_view s, double& out) {
  std::string t = Trim(s);
  bool neg = false;
  std::string_view v = SplitSign(t, neg);
  if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.')) return false;
  double r = 0;
  auto res = std::from_chars(v.data(), v.data() + v.size(), r, std::chars_format::general);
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
  uint64_t u = 0;
  auto res = std::from_chars(v.data(), v.data() + v.size(), u);
  if (res.ec != std::errc() || res.ptr != v.data() + v.size()) return false;
  if (neg) {
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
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
  long double diff = std::fabs(a - b);
  // Two millionths inclusive; the slack of a few units in the last place keeps
  // values typed as decimals (1.000001 and 1.000003) equal at the border.
  long double scale = std::max({1.0L, std::fabs(a), std::fabs(b)});
  long double tol = 0.000002L + 8 * std::numeric_limits<double>::epsilon() * scale;
  if (diff <= tol) return 0;
  return a < b ? -1 : 1;
}

std::string TFun::FloatToStrA(double pDouble, int pDecimal) { return FormatDecimal(pDouble, pDecimal, false); }

std::string TFun::FloatToStrB(double pDouble, int pDecimal) { return FormatDecimal(pDouble, pDecimal, true); }

std::string TFun::FloatToStrB(std::string_view pDouble, int pDecimal) {
  return FloatToStrB(StrToFloatDef(pDouble, 0), pDecimal);
}

std::string TFun::FloatToStrKG(double pNum, int pLenght, int pDecimal) {
  std::string s = FloatToStrA(pNum, pDecimal);
  if (static_cast<int>(s.size()) < pLenght) s.insert(0, pLenght - s.size(), ' ');
  return s;
}

std::string TFun::FormatFloatStr(std::string_view zStr, bool aIsFloat, int pDecimal) {
  if (aIsFloat) return FloatToStrB(StrToFloatDef(zStr, 0), pDecimal);
  int64_t n = 0;
  if (!TryStrToInt64(zStr, n)) n = 0;
  return std::to_string(n);
}

double TFun::RoundFloatEx(double f, int i) {
  double r = 0;
  if (!TryStrToFloat(FloatToStrA(f, i), r)) return 0;
  return r;
}

double TFun::Divided(double pAValue, double pBValue, int pDecimal) {
  if (pBValue == 0) return 0;
  return RoundFloatEx(pAValue / pBValue, pDecimal);
}

std::string TFun::DoubleDiv(double pDouble1, double pDouble2, int pDecimal, std::string_view pTry) {
  if (pDouble2 == 0) return std::string(pTry);
  return FloatToStrA(pDouble1 / pDouble2, pDecimal);
}
