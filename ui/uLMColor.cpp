/*
 * Picks text colours: role numbers within one range are looked up, others get grey.
 */
#include "uLMColor.h"

QColor GetSkinTextColor(int pColorType) {
  if (pColorType >= cltNode && pColorType <= cltRefund) return TDm::TextColor(pColorType);
  return QColor(0xA5, 0xA5, 0xA5);
}

QColor GetHideTabColor() { return QColor(0x79, 0x79, 0x79); }
