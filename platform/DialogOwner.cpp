#include "DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QWindow>

namespace hsp {

QWidget* DialogOwner(const QDialog* dlg) {
  if (!dlg) return nullptr;
  auto usable = [dlg](QWidget* w) { return w && w != dlg && w->isVisible() ? w : nullptr; };
  if (QWidget* w = usable(QApplication::activeModalWidget())) return w;
  if (QWidget* w = usable(QApplication::activeWindow())) return w;
  // the first shown window up the dialog's parents (a dialog may be made
  // over a window that is never shown, as the preview that only prints)
  for (QWidget* p = dlg->parentWidget(); p; p = p->window()->parentWidget())
    if (QWidget* w = usable(p->window())) return w;
  // no window active (a display without a window manager gives none
  // focus): the program's main window
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && usable(w)) return w;
  return nullptr;
}

void TieToOwner(QDialog* dlg) {
  QWidget* owner = DialogOwner(dlg);
  if (!owner || !dlg->isWindow()) return;
  // a dialog over its own parent's window belongs to it already
  if (dlg->parentWidget() && dlg->parentWidget()->window() == owner) return;
  dlg->winId();  // makes its window
  QWindow* own = owner->windowHandle();
  QWindow* win = dlg->windowHandle();
  if (own && win && win != own) win->setTransientParent(own);
}

}  // namespace hsp
