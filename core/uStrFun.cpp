#include "uStrFun.h"

#include <algorithm>
#include <array>

#include "uFunction.h"

namespace {

constexpr char32_t kEscMark = 0xFDD0;

struct TLookAlike {
  char32_t Stored;  // the character kept in the database
  char Read;        // what it reads back as
};

// The look-alikes read back as ASCII, in the order of the older readers.
// '^' maps onto itself and needs no escape; it stays for completeness.
constexpr TLookAlike kLookAlikes[] = {
    {U'～', '~'}, {U'＠', '@'}, {U'％', '%'}, {U'＆', '&'}, {U'＂', '"'},
    {U'＃', '#'}, {U'^', '^'},  {U'＼', '\\'}, {U'｜', '|'}, {U'｛', '{'},
    {U'｝', '}'}, {U'［', '['}, {U'］', ']'}, {U'（', '('}, {U'）', ')'},
    {U'〈', '<'}, {U'〉', '>'}, {U'＄', '$'}, {U'！', '!'}, {U'〖', ','},
    {U'＿', '_'}, {U'？', '?'}, {U'／', '/'}, {U'＇', '\''},
};

// The ASCII characters that FilterSqlStr replaces by a look-alike.
constexpr bool IsReplaced(char32_t c, TSqlEscTable table) {
  return c == '\'' || c == '\\' || (c == '/' && table == TSqlEscTable::sqlFull);
}

// The ASCII bytes SqlEscape writes as they are: neither replaced nor
// marked, one table for each escape table, looked up byte by byte.
using TKeptBytes = std::array<bool, 256>;
constexpr TKeptBytes MakeKept(TSqlEscTable table) {
  TKeptBytes kept{};
  for (unsigned b = 0; b < 0x80; ++b)
    kept[b] = b != '\r' && b != '\n' && b != '`' && b != '~' && !IsReplaced(static_cast<char32_t>(b), table);
  return kept;
}
constexpr TKeptBytes kKeptFull = MakeKept(TSqlEscTable::sqlFull), kKeptOld = MakeKept(TSqlEscTable::sqlOld);
const TKeptBytes& KeptOf(TSqlEscTable table) { return table == TSqlEscTable::sqlFull ? kKeptFull : kKeptOld; }

char32_t FullWidthOf(char32_t c) { return c - 0x21 + 0xFF01; }

// The ASCII partner of a stored look-alike, or 0. The older table does not
// know the full-width slash.
char ReadAs(char32_t c, TSqlEscTable table) {
  // every look-alike but '^' is a full-width form or a CJK bracket
  if (c != U'^' && (c < U'〈' || (c > U'〖' && c < U'！') || c > U'～')) return 0;
  if (c == U'／' && table == TSqlEscTable::sqlOld) return 0;
  for (const auto& p : kLookAlikes)
    if (p.Stored == c) return p.Read;
  return 0;
}

// A character that would change when read back unescaped.
bool NeedsMark(char32_t c, TSqlEscTable table) {
  if (c == kEscMark || c == '`' || c == '~') return true;
  char r = ReadAs(c, table);
  return r != 0 && static_cast<char32_t>(r) != c;
}

bool IsBlank(unsigned char c) { return c <= 0x20; }

// Copies the raw bytes of the unit that ends at pos (a code point or one
// malformed byte) so that anything unknown passes through untouched.
void CopyRaw(std::string& out, std::string_view s, std::size_t from, std::size_t to) {
  out.append(s.substr(from, to - from));
}

}  // namespace

// ---------------------------------------------------------------- escaping

std::string SqlEscape(std::string_view text, TSqlEscTable table) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  const TKeptBytes& kept = KeptOf(table);
  std::size_t pos = 0;
  while (pos < text.size()) {
    // a run of ASCII that is kept as it is (most of a request's text) goes
    // over whole: no such character is replaced or marked
    std::size_t plain = pos;
    while (plain < text.size() && kept[static_cast<unsigned char>(text[plain])]) ++plain;
    if (plain > pos) {
      out.append(text.substr(pos, plain - pos));
      pos = plain;
      continue;
    }
    const std::size_t from = pos;
    const char32_t c = Utf8Next(text, pos);
    if (c == '\r') {
      out += "``";
    } else if (c == '\n') {
      out += "~~";
    } else if (IsReplaced(c, table)) {
      Utf8Append(out, FullWidthOf(c));
    } else {
      if (c != kBadUtf8 && NeedsMark(c, table)) out += kSqlEscMark;
      CopyRaw(out, text, from, pos);
    }
  }
  return out;
}

std::string SqlUnescape(std::string_view text, TSqlEscTable table) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // a run of ASCII other than the line-break marks reads back as stored
    std::size_t plain = pos;
    while (plain < text.size()) {
      const auto b = static_cast<unsigned char>(text[plain]);
      if (b >= 0x80 || b == '`' || b == '~') break;
      ++plain;
    }
    if (plain > pos) {
      out.append(text.substr(pos, plain - pos));
      pos = plain;
      continue;
    }
    const std::size_t from = pos;
    const char32_t c = Utf8Next(text, pos);
    const char next = pos < text.size() ? text[pos] : '\0';
    if (c == kEscMark && pos < text.size()) {
      const std::size_t at = pos;
      Utf8Next(text, pos);
      CopyRaw(out, text, at, pos);
    } else if (c == '`' && next == '`') {
      out += '\r';
      ++pos;
    } else if (c == '~' && next == '~') {
      out += '\n';
      ++pos;
    } else if (char r = c == kBadUtf8 ? 0 : ReadAs(c, table)) {
      out += r;
    } else {
      CopyRaw(out, text, from, pos);
    }
  }
  return out;
}

bool IsEmptyRowIDText(std::string_view text) {
  if (text.size() < 20 || text.substr(0, 20).find_first_not_of('0') != std::string_view::npos)
    return false;
  return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// ASCII that SqlEscape keeps as it is, with nothing for StrTrim to cut.
bool IsPlainSqlText(std::string_view text) {
  if (!text.empty() && (IsBlank(static_cast<unsigned char>(text.front())) ||
                        IsBlank(static_cast<unsigned char>(text.back()))))
    return false;
  for (const char ch : text)
    if (!kKeptFull[static_cast<unsigned char>(ch)]) return false;
  return true;
}

void FilterSqlStr(std::string& text) {
  if (IsPlainSqlText(text)) return;
  text = StrTrim(SqlEscape(StrTrim(text), TSqlEscTable::sqlFull));
}

std::string FilteredSqlStr(std::string_view text) {
  std::string s(text);
  FilterSqlStr(s);
  return s;
}

void RecoverySqlStr(std::string_view text, std::string& result) {
  result = StrTrim(SqlUnescape(text, TSqlEscTable::sqlFull));
  if (IsEmptyRowIDText(result)) result.clear();
}

std::string RecoverySqlStr(std::string_view text) {
  std::string r;
  RecoverySqlStr(text, r);
  return r;
}

void StoredTextAsRead(std::string_view raw, std::string& result) {
  // codes, dates and numbers read back as stored: only the identifier rule applies
  const bool plain = raw.empty() || (static_cast<unsigned char>(raw.front()) > 0x20 &&
                                     static_cast<unsigned char>(raw.back()) > 0x20 &&
                                     std::all_of(raw.begin(), raw.end(), [](char c) {
                                       const auto b = static_cast<unsigned char>(c);
                                       return b < 0x80 && b != '`' && b != '~';
                                     }));
  if (!plain) return RecoverySqlStr(raw, result);
  if (IsEmptyRowIDText(raw)) result.clear();
  else result.assign(raw);
}

// ------------------------------------------------------------- small texts

std::string StrTrim(std::string_view text) { return Trim(text); }

std::string StrLower(std::string_view text) { return LowerCase(text); }

bool StrIsEmpty(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsBlank(c); });
}

void DelEndStr(std::string& text, std::string_view ending) {
  if (!text.empty() && !ending.empty() && text.size() >= ending.size() &&
      std::string_view(text).substr(text.size() - ending.size()) == ending)
    text.resize(text.size() - ending.size());
}

int StrPosInList(std::string_view list, std::string_view item, std::string_view sep) {
  if (item.empty()) return -1;
  std::string hay, needle;
  hay.append(sep).append(list).append(sep);
  needle.append(sep).append(item).append(sep);
  const std::size_t at = hay.find(needle);
  if (at == std::string::npos) return 0;
  return static_cast<int>(Utf8Length(std::string_view(hay).substr(0, at))) + 1;
}

std::string DateCaption(std::string_view cpt) {
  if (cpt.empty() || cpt.ends_with("日期") || cpt.ends_with("日") || cpt.ends_with("时间")) return std::string(cpt);
  return std::string(cpt) + "日期";
}

// ------------------------------------------------------------------ UTF-8

char32_t Utf8Next(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len;
  char32_t cp, min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kBadUtf8;
  }
  if (pos + len > s.size()) {
    ++pos;
    return kBadUtf8;
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kBadUtf8;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kBadUtf8;
  }
  pos += len;
  return cp;
}

void Utf8Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t c = Utf8Next(s, pos);
    if (c == kBadUtf8) c = 0xFFFD;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size() * 3);
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    Utf8Append(out, c);  // a lone surrogate becomes U+FFFD
  }
  return out;
}
