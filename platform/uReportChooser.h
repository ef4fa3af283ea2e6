#pragma once
// The dialogs of printing and export in one replaceable place: the file a
// report is saved to or read from, the print dialog and the page set-up. The program uses
// the Qt dialogs; tests install answers so that nothing modal ever opens.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace hsp {

struct TReportChooser {
  // The file to save to: empty when given up. The filter is written as
  // "报表(*.pdf)|*.pdf" (the text before "|" is shown).
  std::function<QString(QWidget* parent, const QString& proposed, const QString& filter)> SaveFile;
  // The file to open: empty when given up (filter as above).
  std::function<QString(QWidget* parent, const QString& filter)> OpenFile;
  // The print dialog on the printer: true when the user prints.
  std::function<bool(QWidget* parent, QPrinter* printer)> Print;
  // The page set-up on the printer: true when confirmed.
  std::function<bool(QWidget* parent, QPrinter* printer)> PageSetup;
};

// Installs the chooser (empty members: the Qt dialogs); answers the one before.
TReportChooser SetReportChooser(TReportChooser chooser);

QString ChooseSaveFile(QWidget* parent, const QString& proposed, const QString& filter);
QString ChooseOpenFile(QWidget* parent, const QString& filter);
bool ChoosePrint(QWidget* parent, QPrinter* printer);
bool ChoosePageSetup(QWidget* parent, QPrinter* printer);

}  // namespace hsp
