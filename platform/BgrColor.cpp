/*
 * Packs and unpacks colours by shifting single bytes: red 1, green 2, blue 3 becomes 0x030201 and
 * reads back the same.
 */
#include "platform/BgrColor.h"

namespace hsp {

QColor BgrToColor(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t ColorToBgr(const QColor& color) {
  QColor c = color.toRgb();
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

}  // namespace hsp
