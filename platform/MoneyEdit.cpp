/*
 * Sets up a spin box for money; the ratio mode swaps only the prefix, so range and decimals stay
 * the same.
 */
#include "platform/MoneyEdit.h"

namespace hsp {

MoneyEdit::MoneyEdit(QWidget* parent) : QDoubleSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setGroupSeparatorShown(true);
  setDecimals(2);
  setRange(0, kMax);
  setPrefix(QStringLiteral("¥"));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void MoneyEdit::SetRatioMode(bool on) {
  FRatio = on;
  setPrefix(on ? QStringLiteral("%") : QStringLiteral("¥"));
}

}  // namespace hsp
