#pragma once
// The hint an empty input box shows ("编号/名称/缩写") in the room the box
// has for it, without a widget. A hint that fits is shown whole. A longer
// one is shortened where a reader still takes its sense: its first parts
// (the hint split at "/") that fit, then "/…" ("编号/名称/…"); a hint of
// one part, or whose first part alone does not fit, keeps as many of its
// first characters as fit before "…". Nothing where not even one
// character fits. The box then names the whole hint in its tip.

#include <functional>
#include <string>

// The width of a text in pixels, as the box draws it.
using TTextWidth = std::function<int(const std::string&)>;

// The hint zHint shortened to zRoom pixels (zHint itself when it fits).
std::string FitHint(const std::string& zHint, int zRoom, const TTextWidth& zWidth);
