#include "ui/uPanelRows.h"

#include <algorithm>
#include <cstddef>

namespace {

// The width that shows a box's text whole, never more than it was given.
int WholeOf(const TPanelRowItem& zItem) { return std::min(zItem.Width, zItem.Whole > 0 ? zItem.Whole : zItem.Least); }

// The narrowest a control becomes: a box zLeast, never more than zWidth; a
// button its scaled width.
int Floor(const TPanelRowItem& zItem, int zWidth, int zLeast) { return zItem.Box ? std::min(zWidth, zLeast) : zWidth; }

// Narrows the boxes of items [zFirst, zEnd) that end past zRoom towards
// their floors (zLeast of each), each by the same share of what it may give.
void Squeeze(const std::vector<TPanelRowItem>& zItems, const std::vector<int>& zLeast, std::vector<int>& zWidths,
             size_t zFirst, size_t zEnd, int zRoom) {
  int need = kPanelRowLeft, boxes = 0, least = 0;
  for (size_t i = zFirst; i < zEnd; ++i) {
    if (!zItems[i].Shown) continue;
    need += zItems[i].Label + zWidths[i];
    if (!zItems[i].Box) continue;
    boxes += zWidths[i];
    least += Floor(zItems[i], zWidths[i], zLeast[i]);
  }
  if (need <= zRoom || boxes <= least) return;
  const double keep = std::max(0.0, static_cast<double>(boxes - (need - zRoom) - least) / (boxes - least));
  for (size_t i = zFirst; i < zEnd; ++i) {
    if (!zItems[i].Shown || !zItems[i].Box) continue;
    const int floor = Floor(zItems[i], zWidths[i], zLeast[i]);
    zWidths[i] = floor + static_cast<int>((zWidths[i] - floor) * keep);
  }
}

// The rows of the controls flowed at their widths (zAtFloor: at their
// floors): a control and the ones glued to it go on the row where the
// control before them stands while they fit, else start the next one;
// answers the rows taken.
int FlowRows(const std::vector<TPanelRowItem>& zItems, const std::vector<int>& zWidths,
             const std::vector<int>& zLeast, bool zAtFloor, int zRoom, std::vector<int>& zRowOf) {
  const size_t n = zItems.size();
  zRowOf.assign(n, 0);
  int rows = 1, x = kPanelRowLeft;
  bool rowHolds = false;
  for (size_t i = 0; i < n;) {
    size_t end = i + 1;
    while (end < n && zItems[end].Glued) ++end;
    int unit = 0;
    for (size_t j = i; j < end; ++j)
      if (zItems[j].Shown)
        unit += zItems[j].Label + (zAtFloor ? Floor(zItems[j], zWidths[j], zLeast[j]) : zWidths[j]);
    if (rowHolds && unit > 0 && x + unit > zRoom) {
      ++rows;
      x = kPanelRowLeft;
      rowHolds = false;
    }
    for (size_t j = i; j < end; ++j) zRowOf[j] = rows - 1;
    x += unit;
    rowHolds = rowHolds || unit > 0;
    i = end;
  }
  return rows;
}

// The controls placed from the margin, row by row.
TPanelRows Place(const std::vector<TPanelRowItem>& zItems, const std::vector<int>& zWidths,
                 const std::vector<int>& zRowOf, int zRows) {
  TPanelRows out;
  out.Rows = zRows;
  out.Places.resize(zItems.size());
  int x = kPanelRowLeft, row = 0;
  for (size_t i = 0; i < zItems.size(); ++i) {
    if (zRowOf[i] != row) {
      row = zRowOf[i];
      x = kPanelRowLeft;
    }
    const int left = x + zItems[i].Label;
    out.Places[i] = {left, zWidths[i], row};
    if (!zItems[i].Shown) continue;
    x = left + zWidths[i];
    out.Right = std::max(out.Right, x);
  }
  return out;
}

}  // namespace

TPanelRows PanelRows(const std::vector<TPanelRowItem>& zItems, int zRoom, double zRatio) {
  const size_t n = zItems.size();
  // each control scaled; a box keeps what its text needs, up to the width it was given
  std::vector<int> widths(n), least(n), whole(n);
  int leastNeed = kPanelRowLeft;
  for (size_t i = 0; i < n; ++i) {
    const TPanelRowItem& it = zItems[i];
    least[i] = it.Least;
    whole[i] = WholeOf(it);
    widths[i] = static_cast<int>(it.Width * zRatio);
    // a box scaled below the width that shows its text whole (a date range
    // on a narrow page) would show it cut: it keeps that width
    if (it.Box) widths[i] = std::max({widths[i], std::min(it.Width, it.Least), whole[i]});
    if (it.Shown) leastNeed += it.Label + Floor(it, widths[i], it.Least);
  }
  // the one row, its boxes narrowed where it is too wide, while the narrowing
  // leaves each box's text as whole as its scaled width showed it
  const std::vector<int> oneRow(n, 0);
  if (leastNeed <= zRoom) {
    std::vector<int> narrowed = widths;
    Squeeze(zItems, least, narrowed, 0, n, zRoom);
    bool textsWhole = true;
    for (size_t i = 0; i < n; ++i)
      if (zItems[i].Shown && zItems[i].Box && narrowed[i] < std::min(widths[i], whole[i])) textsWhole = false;
    if (textsWhole) return Place(zItems, narrowed, oneRow, 1);
  }
  // else further rows: each box at least as wide as shows its text, or its
  // hint, whole
  for (size_t i = 0; i < n; ++i) {
    if (!zItems[i].Box) continue;
    whole[i] = std::max(whole[i], std::min(zItems[i].Width, zItems[i].Hint));
    widths[i] = std::max(widths[i], whole[i]);
  }
  std::vector<int> rowOf, atFloor;
  const int scaledRows = FlowRows(zItems, widths, whole, false, zRoom, rowOf);
  const int floorRows = FlowRows(zItems, widths, whole, true, zRoom, atFloor);
  if (floorRows < scaledRows) rowOf = atFloor;
  for (size_t first = 0; first < n;) {
    size_t end = first;
    while (end < n && rowOf[end] == rowOf[first]) ++end;
    Squeeze(zItems, whole, widths, first, end, zRoom);
    first = end;
  }
  return Place(zItems, widths, rowOf, std::min(scaledRows, floorRows));
}
