#pragma once
// MoneyEdit: the money input of document editors, a spin box without
// buttons that shows "¥" before the amount with group separators and 2
// decimals, from 0 to 99999999. In the ratio mode it shows "%" instead.
// Main thread only.

#include <QDoubleSpinBox>

namespace hsp {

class MoneyEdit : public QDoubleSpinBox {
  Q_OBJECT
 public:
  explicit MoneyEdit(QWidget* parent = nullptr);

  static constexpr double kMax = 99999999;

  // true: "%" before the value; false: "¥". The value is kept.
  void SetRatioMode(bool on);
  bool RatioMode() const { return FRatio; }

 private:
  bool FRatio = false;
};

}  // namespace hsp
