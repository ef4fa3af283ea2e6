#pragma once
// TFrHomeMenuBtn: the first-use guide of the home page while the account
// book is in set-up: eight buttons kept centred in the frame.

#include <vector>

#include "ui/uFrameParent.h"

class QPushButton;

class TFrHomeMenuBtn : public TFrFrameParent {
  Q_OBJECT
 public:
  explicit TFrHomeMenuBtn(QWidget* AOwner = nullptr);
  QWidget* pnlBtns;
  const std::vector<QPushButton*>& Buttons() const { return FButtons; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Finish();
  std::vector<QPushButton*> FButtons;
};
