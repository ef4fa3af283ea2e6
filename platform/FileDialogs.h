#pragma once
// The program's file dialogs (open and save): Qt's own dialog, the same on
// every desktop, showing each file's 修改日期 as a Chinese date and time
// ("2026-12-14 18:32:46", whatever the system's language) in a column wide
// enough for it, and its size in Chinese units.
//
// Main thread only; the dialogs run modally.

#include <QString>

class QFileDialog;
class QWidget;

namespace hsp {

// The text of the 修改日期 column.
inline constexpr const char* kFileDateFormat = "yyyy-MM-dd HH:mm:ss";

// Makes a file dialog the program's own: the dialog drawn by Qt, the date
// column in kFileDateFormat and wide enough for its dates.
void PrepareFileDialog(QFileDialog& zDialog);

// The file chosen to open; empty when the user cancelled.
QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
// The file chosen to save to (an existing file is not questioned: the caller
// decides); empty when the user cancelled.
QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);

}  // namespace hsp
