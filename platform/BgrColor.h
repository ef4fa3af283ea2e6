#pragma once
// Colour numbers as the program's settings and layouts write them:
// blue-green-red, the lowest byte being red. $FF0000 is pure blue, $0000FF
// pure red, 16777215 white. Every such number reaches Qt through this pair.

#include <QColor>
#include <cstdint>

namespace hsp {

// The colour of a blue-green-red number (bits above the 24 colour bits are ignored).
QColor BgrToColor(uint32_t bgr);
// The blue-green-red number of a colour (its alpha is dropped).
uint32_t ColorToBgr(const QColor& color);

}  // namespace hsp
