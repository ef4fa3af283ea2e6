#pragma once
// Where a drop-down window opens beside the control it drops from, kept on
// the screen: under the control with the left edges aligned; above it when
// it does not fit below but does above; always inside the screen's
// available area (moved left from the right edge, up from the bottom, never
// past the top-left). A window taller than the area is cut to its height.

#include <QRect>

#include <algorithm>

namespace hsp {

// The global rectangle for a pop-up of zSize dropping from zOwner (global)
// inside zArea (the screen's available area).
inline QRect PopupPlace(const QRect& zOwner, QSize zSize, const QRect& zArea) {
  if (!zArea.isValid()) return {zOwner.bottomLeft() + QPoint(0, 1), zSize};
  zSize.setHeight(std::min(zSize.height(), zArea.height()));
  zSize.setWidth(std::min(zSize.width(), zArea.width()));
  int y = zOwner.bottom() + 1;
  const bool fitsBelow = y + zSize.height() <= zArea.bottom() + 1;
  if (!fitsBelow && zOwner.top() - zSize.height() >= zArea.top()) y = zOwner.top() - zSize.height();
  const int x = std::max(zArea.left(), std::min(zOwner.left(), zArea.right() + 1 - zSize.width()));
  y = std::max(zArea.top(), std::min(y, zArea.bottom() + 1 - zSize.height()));
  return {QPoint(x, y), zSize};
}

}  // namespace hsp
