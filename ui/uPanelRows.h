#pragma once
// How a row of query conditions (a list page's query panel) takes the width
// of its panel, without a widget. The row was laid out for a panel of the
// design width; on another width each control is scaled by the ratio of the
// widths (PanelRowRatio of TCon), a box never below what its text needs as
// drawn (Whole; up to the width it was given). A row wider than its room narrows its boxes
// towards that least width, as long as the narrowing leaves each box's text
// as whole as its scaled width showed it (Whole); a row that does not fit so
// flows onto further rows (a page on a narrow screen): as many controls a
// row as fit at their scaled widths (at their whole widths, where that takes
// fewer rows), a box's own button kept with it, a row still too wide
// narrowed down to its boxes' whole widths, an empty box's hint (Hint)
// included. Where the one row fits (1024 x 768 and wider) it stays as it was.

#include <vector>

// The left margin of every row, and the distance from one row's top to the
// next one's.
inline constexpr int kPanelRowLeft = 10;
inline constexpr int kPanelRowPitch = 37;

// One control of the row, in the row's order.
struct TPanelRowItem {
  int Label = 0;       // the room left of it: its caption and the gap before it
  int Width = 0;       // its width as laid out for the design width
  int Least = 0;       // a box: the least width the one row narrows it to
  int Whole = 0;       // a box: the width that shows its text whole as drawn (0: Least)
  int Hint = 0;        // a box: the width that shows its hint whole while empty (0: none)
  bool Box = true;     // an input box, which narrows; false: a button, which keeps the scaled width
  bool Shown = true;   // a hidden control takes no room (it is placed where it would stand)
  bool Glued = false;  // stays on the row of the control before it (a box's own button)
};

// Where a control stands: its left edge, width and row (from 0).
struct TPanelRowPlace {
  int X = 0;
  int Width = 0;
  int Row = 0;
};

struct TPanelRows {
  std::vector<TPanelRowPlace> Places;  // one per item, in the items' order
  int Rows = 1;                         // the rows the controls take
  int Right = 0;                        // the rightmost right edge of a shown control
};

// The row of zItems on a panel whose controls must end before zRoom (the
// panel's width less its margin, or the first right-anchored control),
// scaled by zRatio.
TPanelRows PanelRows(const std::vector<TPanelRowItem>& zItems, int zRoom, double zRatio);
