#pragma once
// How a document editor's page shares its height between its fixed bars
// (top bar, header inputs, note bar, footer inputs, the navigation bar) and
// its line grid, without a widget. The grid takes what the bars leave, but
// never less than the room of kEditGridRows lines under its header row; a
// page too short for that grows past its room and scrolls, the bars keeping
// their heights, rather than squeezing the grid to a line or two.

// The lines a document's grid always shows.
constexpr int kEditGridRows = 5;

// The least height of a line grid: its header row (zHeaderH), zRows lines
// of zRowH, and zChrome for its frame and horizontal scroll bar.
int EditGridMinHeight(int zRowH, int zHeaderH, int zChrome, int zRows = kEditGridRows);

// A page of zRoom pixels (what its tab shows) with bars of zBars pixels in
// all and a grid of at least zGridMin.
struct TEditFit {
  int Grid = 0;     // the grid's height
  int Page = 0;     // the page's height: zRoom, or more when it scrolls
  bool Scrolls = false;
};
TEditFit EditFit(int zRoom, int zBars, int zGridMin);

// The whole lines a grid of zHeight shows (with zHeaderH, zChrome and zRowH
// as for EditGridMinHeight).
int EditGridRowsShown(int zHeight, int zRowH, int zHeaderH, int zChrome);

// The header's height on such a page: zFull, with every row it keeps for
// inputs that show later (the delivery address under the header inputs), or
// zBare, without those rows while nothing shows in them, when the page with
// zFull would scroll; zOtherBars are the other bars' heights.
int EditHeaderHeight(int zRoom, int zOtherBars, int zGridMin, int zFull, int zBare);
