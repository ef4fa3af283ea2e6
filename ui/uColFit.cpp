#include "ui/uColFit.h"

#include <algorithm>

TColFitItem ColFitItem(int zWidth, TColGive zGive, int zCaption, int zCells, int zPadding) {
  switch (zGive) {
    case TColGive::Keep: return {zWidth, zWidth};
    case TColGive::Whole: {
      const int need = std::max(zCaption, zCells) + zPadding;
      return {std::max(zWidth, need), need};
    }
    case TColGive::Caption:
      // a column without a caption (the filler at the right) gives all it has
      if (zCaption <= 0) return {zWidth, 0, true};
      break;
  }
  return {zWidth, std::min(zWidth, zCaption + zPadding), true};
}

namespace {

// The columns zCols (as zOut has them now) narrowed by zCut pixels in all,
// only those with GivesFirst when zFirstOnly, each by the same share of what
// it may give (rounded down); the pixels rounding took go back to the
// columns that gave, left to right.
void Narrow(const std::vector<TColFitItem>& zCols, std::vector<int>& zOut, bool zFirstOnly, int zCut) {
  const size_t n = zCols.size();
  std::vector<int> may(n, 0);
  int gives = 0;
  for (size_t i = 0; i < n; ++i) {
    if (zFirstOnly && !zCols[i].GivesFirst) continue;
    may[i] = std::max(0, zOut[i] - zCols[i].Least);
    gives += may[i];
  }
  if (gives <= 0 || zCut <= 0) return;
  const int cut = std::min(zCut, gives);
  const double keep = static_cast<double>(gives - cut) / gives;
  int taken = 0;
  for (size_t i = 0; i < n; ++i) {
    const int c = may[i] - static_cast<int>(may[i] * keep);
    zOut[i] -= c;
    taken += c;
  }
  for (size_t i = 0; i < n && taken > cut; ++i)
    if (may[i] > 0 && zOut[i] < zCols[i].Least + may[i]) {
      ++zOut[i];
      --taken;
    }
}

int Sum(const std::vector<int>& zWidths) {
  int s = 0;
  for (const int w : zWidths) s += w;
  return s;
}

}  // namespace

std::vector<int> FitColWidths(const std::vector<TColFitItem>& zCols, int zRoom) {
  std::vector<int> out;
  for (const TColFitItem& c : zCols) out.push_back(c.Width);
  // the long free texts give first, then every column that may give
  Narrow(zCols, out, true, Sum(out) - zRoom);
  Narrow(zCols, out, false, Sum(out) - zRoom);
  return out;
}

std::vector<int> FitRowCells(const std::vector<TColFitItem>& zCells, int zRoom) {
  std::vector<TColFitItem> widened;
  widened.reserve(zCells.size());
  for (const TColFitItem& c : zCells) widened.push_back({std::max(c.Width, c.Least), c.Least, c.GivesFirst});
  return FitColWidths(widened, zRoom);
}
