/*
 * Moves one focus property from the input that loses the keyboard focus to the one that gains it,
 * driven by the application's focusChanged signal. Both widgets first go through ColouredControl,
 * so they are compared as whole controls.
 */
#include "uFocusColor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/Skin.h"

using namespace hsp;

TInputFocus::TInputFocus() { InitHook(); }

TInputFocus::~TInputFocus() { Unhook(); }

void TInputFocus::InitHook() {
  // A second call does not connect twice. Without an application object FConn stays empty, and a
  // later call can still connect.
  if (FConn) return;
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    FConn = connect(app, &QApplication::focusChanged, this, &TInputFocus::FocusChanged);
}

void TInputFocus::Unhook() {
  if (FConn) disconnect(FConn);
  FConn = {};
}

QWidget* TInputFocus::ColouredControl(QWidget* w) {
  if (!w) return nullptr;
  // the inner edit of a combo box belongs to no control of its own
  if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
  if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) return nullptr;
  QString sec = Skin::Section(w);
  if (sec == QLatin1String(section::Panel) || sec == QLatin1String(section::Splitter)) return nullptr;
  return w;
}

void TInputFocus::FocusChanged(QWidget* old, QWidget* now) {
  QWidget* lost = ColouredControl(old);
  QWidget* gained = ColouredControl(now);
  // A move between a combo box and its inner edit gives the same control twice, so its colour is
  // not taken away.
  if (lost && lost != gained) Skin::SetState(lost, kPropFocus, false);
  if (gained) Skin::SetState(gained, kPropFocus, true);
}
