#pragma once
// TFHintDlg: the self-closing tip. One window for the whole run (Instance),
// borderless, 900 x 92, a dark bar with the text centred in 15 pixels. It is
// shown without taking the focus and hides itself 3 seconds after its last
// text: a new tip while one is shown replaces the text and starts the 3
// seconds again.
//
// Over a dialog (the active window when it is not the main window) the tip
// is as wide as its text plus 50 pixels and its top lies at half the
// dialog's height; otherwise it is 900 wide at one third of the main window
// (of the screen while there is none). It is centred horizontally on that
// window. Main thread only; TDlg::SetTipText brings tips of other threads.

#include <QPointer>

#include <string>

#include "ui/uFormParent.h"

class QFrame;
class QLabel;
class QTimer;

class TFHintDlg : public TFFormParent {
  Q_OBJECT
 public:
  // The tip window of the run, made on first use.
  static TFHintDlg* Instance();
  // The instance when it has been made (for tests and shutdown).
  static TFHintDlg* Existing();

  QFrame* pnl;
  QLabel* lbl;
  QTimer* tmr1;  // 3000 ms

  // Sets the text and starts the 3 seconds again.
  void SetMess(const std::string& text);

 private:
  TFHintDlg();
};

// Shows the tip for the text (see TFHintDlg).
void ShowHintDlg(const std::string& text);
