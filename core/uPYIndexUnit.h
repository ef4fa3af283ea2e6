// Pinyin initials of Chinese characters: the values of the abbreviation
// columns (names ending in _Abbr) that the type-ahead search matches against.
#pragma once

#include <string>
#include <string_view>

// The initials of the first character of ch when it is a Chinese character
// of U+4E00..U+9FA5: its first (common) initial, or with firstOnly false all
// of its initials (one to three lower-case letters). Any other text, and a
// character without a known reading, is returned unchanged; "" gives "".
std::string GetPYIndex(std::string_view ch, bool firstOnly = true);

// The abbreviation of a text: each Chinese character replaced by its first
// initial; ASCII characters and every other character kept as typed.
std::string GetPYIndexStr(std::string_view text);
