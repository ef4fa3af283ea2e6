/*
 * Gives the one-value dialog a plain text edit and handles Enter in it through an event filter.
 * The edit goes to SetEdit in the constructor, so a later SetDataFormat finds it.
 */
#include "uInputTextDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"

TFInputTextDlg::TFInputTextDlg(QWidget* parent) : TFInputParent(parent) {
  setObjectName(QStringLiteral("FInputTextDlg"));
  edt_Text = new hsp::CapEdit(this);
  edt_Text->setObjectName(QStringLiteral("edt_Text"));
  edt_Text->move(112, 16);
  edt_Text->installEventFilter(this);
  SetEdit(edt_Text);
}

bool TFInputTextDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edt_Text && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (!TCon::IsNull(edt_Text))
        SBtn_Ok->setFocus(Qt::TabFocusReason);
      else
        TCon::SetEditErr(edt_Text, "请输入内容！", true);
      // Consuming the key keeps Enter from also reaching the dialog's own key handling.
      return true;
    }
  }
  return TFInputParent::eventFilter(watched, event);
}

void TFInputTextDlg::showEvent(QShowEvent* e) {
  TFInputParent::showEvent(e);
  // Runs from the event loop, after this show event has been handled.
  QTimer::singleShot(0, this, [this] {
    edt_Text->setFocus(Qt::OtherFocusReason);
    edt_Text->selectAll();
  });
}
