#pragma once
// Where a document's stamp stands on its page: the one rule of every page's
// stamp, without a widget (the page base hands it the page's rectangle and
// what the stamp must leave in sight, TFrFrameParentClient::StampRect).

#include <QRect>
#include <QSize>

#include <vector>

// The stamp of size zStamp in zArea, never over a rectangle of zKeep (nor
// within 4 pixels of one). At its size where it can, else smaller in steps of
// a tenth down to half its size: at the area's right top (10 pixels below
// the top, 28 from the right edge), or moved down below or left beside what
// it would cover; of the spots free at the largest size, the rightmost, then
// the highest; a spot in the area's upper half before any lower one. Empty
// when not even the half-size stamp finds a free spot.
QRect StampSpot(const QRect& zArea, const QSize& zStamp, const std::vector<QRect>& zKeep);
