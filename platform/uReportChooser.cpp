/*
 * Sends each dialog request to the installed replacement if there is one, otherwise to the
 * built-in dialog. The replacements sit in one process-wide object that SetReportChooser swaps, so
 * a change affects every later call, whatever its parent.
 */
#include "platform/uReportChooser.h"

#include "platform/FileDialogs.h"
#include "platform/DialogOwner.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace hsp {

namespace {
TReportChooser& Current() {
  static TReportChooser c;
  return c;
}
}  // namespace

TReportChooser SetReportChooser(TReportChooser chooser) {
  // The old set is moved out before it is overwritten, so a caller can pass it back later to
  // restore it.
  TReportChooser before = std::move(Current());
  Current() = std::move(chooser);
  return before;
}

QString ChooseSaveFile(QWidget* parent, const QString& proposed, const QString& filter) {
  if (Current().SaveFile) return Current().SaveFile(parent, proposed, filter);
  // The part before the bar goes on as the filter: "报表(*.pdf)|*.pdf" gives "报表(*.pdf)".
  return SaveFileName(parent, QString(), proposed, filter.section(u'|', 0, 0));
}

QString ChooseOpenFile(QWidget* parent, const QString& filter) {
  if (Current().OpenFile) return Current().OpenFile(parent, filter);
  return OpenFileName(parent, QString(), QString(), filter.section(u'|', 0, 0));
}

bool ChoosePrint(QWidget* parent, QPrinter* printer) {
  if (Current().Print) return Current().Print(parent, printer);
  QPrintDialog dlg(printer, parent);
  TieToOwner(&dlg);
  return dlg.exec() == QDialog::Accepted;
}

bool ChoosePageSetup(QWidget* parent, QPrinter* printer) {
  if (Current().PageSetup) return Current().PageSetup(parent, printer);
  QPageSetupDialog dlg(printer, parent);
  TieToOwner(&dlg);
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace hsp
