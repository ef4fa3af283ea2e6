#pragma once
// Text colours of the colour roles as the lists and tabs use them.

#include <QColor>

#include "ui/uDm.h"

// TDm::TextColor for the roles cltNode to cltRefund; grey $A5A5A5 for every
// other value (cltSilver too).
QColor GetSkinTextColor(int pColorType);
// The grey of the caption of a page tab that is not in front.
QColor GetHideTabColor();
