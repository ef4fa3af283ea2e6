#include "uPYIndexUnit.h"

#include "uStrFun.h"

namespace {

constexpr char32_t kFirstHan = 0x4E00;
constexpr char32_t kLastHan = 0x9FA5;
constexpr int kEntryLen = 3;

// Three characters per code point of kFirstHan..kLastHan, generated from the
// Unihan readings by scripts/gen_pinyin.py.
constexpr char kPYTable[] =
#include "uPYIndexTable.inc"
    ;

static_assert(sizeof(kPYTable) - 1 == (kLastHan - kFirstHan + 1) * kEntryLen,
              "pinyin table does not cover the CJK range");

// The initials of one code point, or "" when it has none.
std::string_view InitialsOf(char32_t c, bool firstOnly) {
  if (c < kFirstHan || c > kLastHan) return {};
  std::string_view e(kPYTable + (c - kFirstHan) * kEntryLen, kEntryLen);
  if (e[0] == ' ') return {};
  if (firstOnly) return e.substr(0, 1);
  return e.substr(0, e.find(' '));
}

}  // namespace

std::string GetPYIndex(std::string_view ch, bool firstOnly) {
  if (ch.empty()) return {};
  std::size_t pos = 0;
  const std::string_view py = InitialsOf(Utf8Next(ch, pos), firstOnly);
  return py.empty() ? std::string(ch) : std::string(py);
}

std::string GetPYIndexStr(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t from = pos;
    const std::string_view py = InitialsOf(Utf8Next(text, pos), true);
    if (py.empty())
      out.append(text.substr(from, pos - from));
    else
      out.append(py);
  }
  return out;
}
