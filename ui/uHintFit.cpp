#include "ui/uHintFit.h"

#include <vector>

namespace {

constexpr const char* kMore = "…";

// The UTF-8 lengths of the characters of a text, in order.
std::vector<size_t> CharLengths(const std::string& s) {
  std::vector<size_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > s.size()) n = s.size() - i;
    out.push_back(n);
    i += n;
  }
  return out;
}

}  // namespace

std::string FitHint(const std::string& zHint, int zRoom, const TTextWidth& zWidth) {
  if (zWidth(zHint) <= zRoom) return zHint;
  // the first parts that fit, longest first
  for (size_t cut = zHint.rfind('/'); cut != std::string::npos && cut > 0; cut = zHint.rfind('/', cut - 1)) {
    const std::string shown = zHint.substr(0, cut + 1) + kMore;
    if (zWidth(shown) <= zRoom) return shown;
  }
  // the first characters that fit
  std::string best;
  std::string lead;
  for (const size_t n : CharLengths(zHint)) {
    lead += zHint.substr(lead.size(), n);
    const std::string shown = lead + kMore;
    if (zWidth(shown) > zRoom) break;
    best = shown;
  }
  return best;
}
