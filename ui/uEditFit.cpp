/*
 * Splits a page's height by integer arithmetic alone; EditHeaderHeight runs EditFit with the full
 * header as a trial to choose between two header heights.
 */
#include "ui/uEditFit.h"

#include <algorithm>

int EditGridMinHeight(int zRowH, int zHeaderH, int zChrome, int zRows) {
  return zHeaderH + std::max(zRows, 0) * zRowH + zChrome;
}

TEditFit EditFit(int zRoom, int zBars, int zGridMin) {
  TEditFit f;
  f.Grid = std::max(zRoom - zBars, zGridMin);
  f.Page = zBars + f.Grid;
  f.Scrolls = f.Page > zRoom;
  return f;
}

int EditGridRowsShown(int zHeight, int zRowH, int zHeaderH, int zChrome) {
  if (zRowH <= 0) return 0;
  return std::max(zHeight - zHeaderH - zChrome, 0) / zRowH;
}

int EditHeaderHeight(int zRoom, int zOtherBars, int zGridMin, int zFull, int zBare) {
  // Room 600, other bars 200, full header 150, grid minimum 300: the page would need 650, so the
  // bare height is taken.
  return EditFit(zRoom, zOtherBars + zFull, zGridMin).Scrolls ? std::min(zBare, zFull) : zFull;
}
