#pragma once
// TFInputTextDlg: the text input dialog (TDlg::ShowInputStr). Enter in the
// edit moves to "确定" when there is text, else marks the edit with
// "请输入内容！" and a tip; Escape closes; on show the edit has the focus with
// its text selected.

#include "ui/uInputParent.h"

class QLineEdit;

class TFInputTextDlg : public TFInputParent {
  Q_OBJECT
 public:
  explicit TFInputTextDlg(QWidget* parent = nullptr);
  QLineEdit* edt_Text;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* e) override;
};
