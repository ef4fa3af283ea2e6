#include "uStampSpot.h"

#include <algorithm>

QRect StampSpot(const QRect& zArea, const QSize& zStamp, const std::vector<QRect>& zKeep) {
  constexpr int kTop = 10, kRight = 28, kGap = 4;
  if (zStamp.isEmpty() || zArea.isEmpty()) return {};
  std::vector<QRect> keep;
  for (const QRect& r : zKeep)
    if (r.isValid()) keep.push_back(r.adjusted(-kGap, -kGap, kGap, kGap));
  auto free = [&](const QRect& spot) {
    return zArea.contains(spot) &&
           std::none_of(keep.begin(), keep.end(), [&](const QRect& k) { return k.intersects(spot); });
  };
  // the first free spot of a size: the right top, then every spot just below
  // or just left of a kept rectangle, rightmost first, then highest; with
  // zUpper only those whose top lies in the area's upper half
  auto search = [&](const QSize& size, bool zUpper) -> QRect {
    const int top = zArea.top() + kTop, right = zArea.right() + 1 - kRight - size.width();
    std::vector<int> ys = {top}, xs = {right};
    for (const QRect& k : keep) {
      if (k.bottom() + 1 > top) ys.push_back(k.bottom() + 1);
      if (k.left() - size.width() < right) xs.push_back(k.left() - size.width());
    }
    std::sort(ys.begin(), ys.end());
    std::sort(xs.begin(), xs.end(), std::greater<>());
    for (int x : xs)
      for (int y : ys) {
        if (zUpper && y > zArea.center().y()) break;
        if (const QRect spot(QPoint(x, y), size); free(spot)) return spot;
      }
    return {};
  };
  // by the document's number and header first, at the largest size there
  for (const bool upper : {true, false})
    for (int tenths = 10; tenths >= 5; --tenths)
      if (const QSize size = zStamp * (tenths / 10.0); !size.isEmpty())
        if (const QRect spot = search(size, upper); !spot.isEmpty()) return spot;
  return {};
}
