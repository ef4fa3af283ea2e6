#pragma once
// TInputFocus: the focus colouring of inputs. While it exists, the input that
// has the keyboard focus shows the skin's selection colours, and an input
// that loses it goes back to its normal colours. The inner edit of a combo
// box counts as the combo box. Only edits (mask edits included) and combo
// boxes are coloured, and only when their skin section is neither "PANEL"
// nor "SPLITTER". The colours are the sheet's for the property
// hsp::kPropFocus, so they show over the skin.
//
// One instance lives from start-up to the end of the program (main thread).

#include <QMetaObject>
#include <QObject>

class QWidget;

class TInputFocus : public QObject {
  Q_OBJECT
 public:
  TInputFocus();   // InitHook
  ~TInputFocus() override;  // Unhook
  virtual void InitHook();
  virtual void Unhook();
  // The control a focused widget stands for (its combo box for an inner
  // edit); null when it is not coloured.
  static QWidget* ColouredControl(QWidget* w);

 private:
  void FocusChanged(QWidget* old, QWidget* now);
  QMetaObject::Connection FConn;
};
