#include "ui/uColFit.h"

#include <algorithm>

TColFitItem ColFitItem(int zWidth, TColGive zGive, int zCaption, int zCells, int zPadding) {
  switch (zGive) {
    case TColGive::Keep: return {zWidth, zWidth};
    case TColGive::Whole: {
      const int need = std::max(zCaption, zCells) + zPadding;
      return {std::max(zWidth, need), need};
    }
    case TColGive::Caption: break;
  }
  return {zWidth, std::min(zWidth, zCaption + zPadding)};
}

std::vector<int> FitColWidths(const std::vector<TColFitItem>& zCols, int zRoom) {
  std::vector<int> out;
  int need = 0, gives = 0;
  for (const TColFitItem& c : zCols) {
    out.push_back(c.Width);
    need += c.Width;
    gives += std::max(0, c.Width - c.Least);
  }
  if (need <= zRoom || gives <= 0) return out;
  // each column keeps the same share of what it may give (rounded down);
  // the pixels rounding took go back to the columns that gave, left to right
  const double keep = std::max(0.0, static_cast<double>(gives - (need - zRoom)) / gives);
  int left = zRoom;
  for (size_t i = 0; i < zCols.size(); ++i) {
    const int may = std::max(0, zCols[i].Width - zCols[i].Least);
    out[i] -= may - static_cast<int>(may * keep);
    left -= out[i];
  }
  for (size_t i = 0; i < zCols.size() && left > 0; ++i)
    if (out[i] < zCols[i].Width && zCols[i].Width > zCols[i].Least) {
      ++out[i];
      --left;
    }
  return out;
}
