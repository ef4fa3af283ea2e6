#pragma once
// The window a dialog belongs to for the window manager: the window the user
// was on when it opened (the modal dialog in front, else the active window,
// else the first shown window up its parents, else the main window). A framing window manager keeps a
// dialog above the window it belongs to; a dialog made without a parent
// belongs to the whole program instead, and a click on the main window while
// that dialog has a dialog of its own open put it under the main window,
// where the program looked frozen until the inner one closed.
//
// Main thread only.

class QDialog;
class QWidget;

namespace hsp {

// The shown window the dialog belongs to, or nullptr when there is none.
QWidget* DialogOwner(const QDialog* dlg);
// Makes the dialog's window belong to its owner (before it is shown).
void TieToOwner(QDialog* dlg);

}  // namespace hsp
