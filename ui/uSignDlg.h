#pragma once
// TFSignDlg: the choice of a row sign ("选择标记种类"): six picture buttons
// with the sign pictures 0-5, answering the signs 1, 2, 3, 4, 5 and 0, and
// "放弃". ShowSignDlg shows it modally through the dialog facade (whose
// hook answers in tests) and answers the sign chosen, or -1 for "放弃",
// Escape or the close box.
//
// Main thread only.

#include "ui/uFormParent.h"

class QFrame;
class QPushButton;

class TFSignDlg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFSignDlg(QWidget* parent = nullptr);

  QFrame* spnl_C;
  // From left to right: the signs of pictures 0 to 5.
  QPushButton* sButton5;
  QPushButton* sButton4;
  QPushButton* sButton3;
  QPushButton* sButton2;
  QPushButton* sButton6;
  QPushButton* sButton7;
  QPushButton* sButton1;  // "放弃"

  // The sign chosen; -1 until a sign button is pressed.
  int FSignIdx = -1;

  // The sign buttons from left to right.
  QPushButton* SignButton(int zPicture) const;

  // The sign each button answers, by its picture 0 .. 5.
  static constexpr int kSignOfPicture[6] = {1, 2, 3, 4, 5, 0};
  static constexpr int kButtonSize = 75;

 private:
  void SignClick(QPushButton* zButton);
};

// Shows the sign dialog modally; the sign chosen, or -1.
int ShowSignDlg();
