/*
 * Works out free record codes from the list the caller passes in, keeping nothing between calls. A
 * batch takes its first code from the single-partner offer, which in turn falls back on a fixed
 * first code when no code has the prefix. An offered code is not reserved, so a second call with
 * the same list gives the same answer.
 */
#include "masterdata/uCodeNo.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "core/uFunction.h"

namespace {

// Takes unsigned char because isdigit is undefined for negative values, which bytes of non-ASCII
// text can be.
bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string NextCode(const std::vector<std::string>& zCodes, const std::string& zPrefix) {
  auto taken = [&zCodes](const std::string& code) {
    return std::find(zCodes.begin(), zCodes.end(), code) != zCodes.end();
  };
  std::string start = zPrefix, result;
  for (size_t round = 0; round <= zCodes.size() + 1; ++round) {
    std::string candidate = start;
    bool matched = false;
    for (const std::string& code : zCodes) {
      if (code.compare(0, zPrefix.size(), zPrefix) != 0) continue;
      candidate = TFun::MaxStrNum(candidate, code);
      matched = true;
    }
    if (!matched) return "";
    // With prefix "K" and the single code "K" there is no digit to count on, so the result is
    // "K1".
    result = HasDigit(candidate) ? TFun::IncStrNum(candidate) : zPrefix + "1";
    if (!taken(result)) return result;
    start = result;
  }
  return result;
}

std::string NewPartnerCode(const std::vector<std::string>& zCodes, bool zIsCust) {
  const std::string prefix = zIsCust ? cCustCodePrefix : cSuppCodePrefix;
  const std::string next = NextCode(zCodes, prefix);
  return next.empty() ? prefix + "0001" : next;
}

std::vector<std::string> NewPartnerCodes(const std::vector<std::string>& zCodes, bool zIsCust, size_t zCount) {
  std::vector<std::string> out;
  if (zCount == 0) return out;
  out.reserve(zCount);
  std::unordered_set<std::string> taken(zCodes.begin(), zCodes.end());
  std::string code = NewPartnerCode(zCodes, zIsCust);
  while (out.size() < zCount) {
    // a bound on the steps: every step moves past one taken code
    for (size_t guard = 0; taken.count(code) && guard <= taken.size(); ++guard) code = TFun::IncStrNum(code);
    out.push_back(code);
    // Recording each issued code keeps the batch free of repeats.
    taken.insert(code);
    code = TFun::IncStrNum(code);
  }
  return out;
}
