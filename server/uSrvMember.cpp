/*
 * Turns loosely typed JSON members into integers, states and amounts, or throws with the message
 * the caller passed. A missing or null member is settled first, by a default or a refusal, and
 * only then does the member's data type pick the conversion. The integer readers all end in
 * SrvInt, so its bounds hold for states too.
 */
#include "uSrvMember.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const std::string& mess) { throw std::runtime_error(mess); }

bool Absent(const ISuperObject& data, const char* name) {
  return !data.IsObject() || !data.Has(name) || data.O(name).DataType() == stNull;
}

// A text of a sign and digits alone, within 18 digits.
bool IntText(const std::string& t, int64_t& out) {
  size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  // A lone sign has no digits and fails. 18 digits always fit in 64 bits, whose largest value has
  // 19, so stoll cannot throw out of range.
  if (t.size() == i || t.size() - i > 18 || t.find_first_not_of("0123456789", i) != std::string::npos) return false;
  out = std::stoll(t);
  return true;
}

}  // namespace

int64_t SrvInt(const ISuperObject& data, const char* name, int64_t absent, const std::string& mess) {
  if (Absent(data, name)) return absent;
  const ISuperObject v = data.O(name);
  switch (v.DataType()) {
    case stInt: return v.AsInteger();
    case stDouble: {
      const double d = v.AsDouble();
      // Below 9e15 a double still holds whole numbers exactly, which keeps the cast lossless: 3.0
      // gives 3, 3.5 is refused.
      if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9e15) Refuse(mess);
      return static_cast<int64_t>(d);
    }
    case stString: {
      int64_t out = 0;
      if (!IntText(v.AsString(), out)) Refuse(mess);
      return out;
    }
    default: Refuse(mess);
  }
}

int64_t SrvNeedInt(const ISuperObject& data, const char* name, const std::string& mess) {
  if (Absent(data, name)) Refuse(mess);
  return SrvInt(data, name, 0, mess);
}

int64_t SrvState(const ISuperObject& data, int64_t least, int64_t most, int64_t absent, const std::string& mess) {
  if (Absent(data, "State")) {
    // Any negative default makes the member mandatory, so a negative state cannot serve as a
    // default.
    if (absent < 0) Refuse(mess);
    return absent;
  }
  const int64_t state = SrvInt(data, "State", 0, mess);
  if (state < least || state > most) Refuse(mess);
  return state;
}

double SrvAmount(const ISuperObject& data, const char* name, const std::string& mess) {
  if (Absent(data, name)) return 0;
  const ISuperObject v = data.O(name);
  double d = 0;
  switch (v.DataType()) {
    case stInt: d = static_cast<double>(v.AsInteger()); break;
    case stDouble:
    case stCurrency: d = v.AsDouble(); break;
    case stString: {
      const std::string t = v.AsString();
      // digits, a point and a sign only: no "NaN", "inf" or hexadecimal
      if (t.empty() || t.size() > 40 || t.find_first_not_of("0123456789.+-eE") != std::string::npos) Refuse(mess);
      char* end = nullptr;
      errno = 0;
      d = std::strtod(t.c_str(), &end);
      // Text left over, as in "1-2", or a range error, as in "1e999", is refused.
      if (errno || end != t.c_str() + t.size()) Refuse(mess);
      break;
    }
    default: Refuse(mess);
  }
  if (!std::isfinite(d) || std::fabs(d) > cSrvMaxAmount) Refuse(mess);
  return d;
}
