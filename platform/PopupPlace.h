#pragma once
// Where a drop-down window opens beside the control it drops from, kept on
// the screen: under the control with the left edges aligned; above it when
// it does not fit below but does above; always inside the screen's
// available area (moved left from the right edge, up from the bottom, never
// past the top-left). A window taller than the area is cut to its height.
// Given the owner's window, it opens within that window's height where the
// window has room for it (a list cut to the larger room there, if that still
// shows a few lines), so a drop-down near a dialog's bottom opens above the
// box instead of running past the dialog. And where a dialog stands whole
// on the screen (WindowOnArea).

#include <QMargins>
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

// The least height a drop-down is cut to so that it stays within its window.
inline constexpr int kPopupLeastH = 120;

// The same, kept within the height of zWindow (the owner's window, global)
// where that window has room.
inline QRect PopupPlace(const QRect& zOwner, QSize zSize, const QRect& zArea, const QRect& zWindow) {
  if (!zWindow.isValid()) return PopupPlace(zOwner, zSize, zArea);
  const int top = zArea.isValid() ? std::max(zArea.top(), zWindow.top()) : zWindow.top();
  const int bottom = zArea.isValid() ? std::min(zArea.bottom(), zWindow.bottom()) : zWindow.bottom();
  const int below = bottom - zOwner.bottom();
  const int above = zOwner.top() - top;
  if (zSize.height() > below && zSize.height() > above) {
    const int room = std::max(below, above);
    if (room < std::min(kPopupLeastH, zSize.height())) return PopupPlace(zOwner, zSize, zArea);
    zSize.setHeight(room);
  }
  const QRect area = zArea.isValid() ? zArea : zWindow;
  return PopupPlace(zOwner, zSize, QRect(area.left(), top, area.width(), bottom - top + 1));
}

// Where a window goes so that it stands whole on the area zArea (the
// screen's available area): zClient is its client area (global) and zFrame
// what its window frame adds around it (empty while unknown). A window that
// fits stays where it is; a larger one has its client area cut to what the
// area holds inside the frame; either is moved in so that its frame starts
// no farther left or up than the area and ends no farther right or down.
// An invalid area changes nothing.
inline QRect WindowOnArea(const QRect& zClient, const QMargins& zFrame, const QRect& zArea) {
  if (!zArea.isValid()) return zClient;
  const QRect inner = zArea.marginsRemoved(zFrame);
  const QSize size(std::min(zClient.width(), std::max(inner.width(), 1)),
                   std::min(zClient.height(), std::max(inner.height(), 1)));
  const int x = std::max(inner.left(), std::min(zClient.left(), inner.right() + 1 - size.width()));
  const int y = std::max(inner.top(), std::min(zClient.top(), inner.bottom() + 1 - size.height()));
  return {QPoint(x, y), size};
}

}  // namespace hsp
