// Text helpers of the data layer: the escaping of text values written into
// SQL literals and read back, trimming and list lookups, and the UTF-8 /
// UTF-16 conversions the rest of the engine builds on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- escaping
//
// FilterSqlStr makes a text safe inside a single-quoted SQL literal: the
// apostrophe, backslash and slash become their full-width forms (＇ ＼ ／),
// CR becomes "``" and LF "~~". RecoverySqlStr reads such a stored text back
// (it also turns the full-width look-alikes ～ ＠ ％ ＆ ＂ ＃ ＼ ｜ ｛ ｝ ［ ］ （ ）
// 〈 〉 ＄ ！ 〖 ＿ ？ ／ ＇ into their ASCII partners, as rows written by the
// server and by older clients expect).
//
// So that a text the user typed with those look-alikes (or with ` ~) survives,
// FilterSqlStr writes each of them behind the escape mark kSqlEscMark, and the
// mark itself doubled; RecoverySqlStr takes the character after a mark as it
// is. For every UTF-8 text x: RecoverySqlStr(FilterSqlStr(x)) == StrTrim(x),
// except that a text of hexadecimal digits starting with twenty zeros (an
// empty row identifier) reads back as empty.

// U+FDD0, a Unicode noncharacter set aside for internal use: no user types
// it, so texts stored before the mark existed read back as they always did.
inline constexpr std::string_view kSqlEscMark = "\xEF\xB7\x90";

// Escapes the text in place: trimmed, escaped, trimmed again.
void FilterSqlStr(std::string& text);
// Whether the text is ASCII that FilterSqlStr leaves as it is, with nothing
// to trim or escape (most texts written: codes, numbers, dates, identifiers).
bool IsPlainSqlText(std::string_view text);
// The escaped form of a text (FilterSqlStr on a copy), for use in expressions.
std::string FilteredSqlStr(std::string_view text);
// Restores a stored text into result: unescaped, trimmed, and empty for an
// empty row identifier.
void RecoverySqlStr(std::string_view text, std::string& result);
std::string RecoverySqlStr(std::string_view text);

// The two escape tables in use. sqlFull: ' \ / and line breaks (the program's
// escape). sqlOld: ' \ and line breaks, the slash left alone (the older pair
// of TFun).
enum class TSqlEscTable { sqlFull, sqlOld };
// The shared engines behind FilterSqlStr / RecoverySqlStr and the TFun pair.
// Neither trims nor applies the identifier rule.
std::string SqlEscape(std::string_view text, TSqlEscTable table);
std::string SqlUnescape(std::string_view text, TSqlEscTable table);

// True for a text that holds an empty row identifier: only hexadecimal
// digits, at least twenty, the first twenty of them zeros.
bool IsEmptyRowIDText(std::string_view text);

// A stored text as the program's row reads give it (TSQLiteDB::Query): plain
// ASCII without the escape marks ` ~ and without blanks at either end as
// stored, anything else restored (RecoverySqlStr); an empty row identifier
// reads as empty either way. For readers that build a text member from
// values they step themselves.
void StoredTextAsRead(std::string_view raw, std::string& result);

// ------------------------------------------------------------- small texts

// The text without the characters up to blank (code 0..32) at both ends
// (Trim of uFunction).
std::string StrTrim(std::string_view text);
// The text with A..Z turned into a..z; other characters unchanged.
std::string StrLower(std::string_view text);
// True when the trimmed text is empty.
bool StrIsEmpty(std::string_view text);
// Removes ending once from the end of a non-empty text that ends with it.
void DelEndStr(std::string& text, std::string_view ending);
// The 1-based character position of sep+item+sep in sep+list+sep, 0 when it
// is absent, -1 for an empty item.
int StrPosInList(std::string_view list, std::string_view item, std::string_view sep = ",");
// What a date input reads as its caption (and a message names its value):
// a document type names what happens on the day ("出库", "调拨", "到货"), the
// input is named by its date ("出库日期"). A caption that already ends in
// 日期, 日 or 时间, and an empty one, stays as it is. One rule for the
// controllers' captions and the control helpers' messages.
std::string DateCaption(std::string_view cpt);

// ------------------------------------------------------------------ UTF-8

inline constexpr char32_t kBadUtf8 = 0xFFFFFFFFu;

// Decodes the code point at pos and moves pos past it. A byte that does not
// start a well-formed sequence gives kBadUtf8 and pos moves one byte.
char32_t Utf8Next(std::string_view s, std::size_t& pos);
// Appends a code point (U+FFFD for a surrogate or a value above U+10FFFF).
void Utf8Append(std::string& out, char32_t cp);
// UTF-8 to UTF-16 code units; a malformed byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s);
// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view s);

// A hash of texts that finds std::string keys by a std::string_view without
// making a string (unordered containers with std::equal_to<>).
struct TTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
