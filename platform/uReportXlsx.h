#pragma once
// The spreadsheet export of a report (.xlsx through libxlsxwriter, in
// constant-memory mode so long lists cost little memory). One sheet holds,
// from the top:
// - the report header, a sheet row per row of boxes (boxes at the same top):
//   a row of one box (the title) merged over the grid's width, a row of
//   several boxes (the "caption:" and value pairs) one cell per box, left to
//   right;
// - the group-title row (each group merged over its columns) when the grid
//   has groups, and the column titles; the panes are frozen under them;
// - the records: in a right-aligned column a text that reads as a plain
//   decimal number becomes a number (its decimals kept in its format),
//   everything else stays text, so codes keep their leading zeros;
// - the report footer as the report header.
// Column widths follow the template. The file is written beside the target
// under a temporary name and renamed onto it only when complete.

#include <QDateTime>
#include <QString>

#include "platform/uReportLayout.h"
#include "platform/uReportTemplate.h"

namespace hsp {

// The title as a worksheet name: without the characters []:*?/\ and cut to
// 31 characters; "Sheet1" when nothing is left.
QString XlsxSheetName(const QString& title);

// The name without the characters a file name cannot hold (\/:*?"<>| and
// control characters).
QString SafeFileName(const QString& name);

// Whether text is a plain decimal number ("-12", "3.50"; no leading zero
// before other digits, no sign "+", no exponent, at most 15 digits); gives
// its value and its count of decimals.
bool ReadsAsNumber(const QString& text, double* value = nullptr, int* decimals = nullptr);

// Writes the report's template and records as a spreadsheet to file; the
// sheet is named by XlsxSheetName(title). Answers whether it was written;
// on failure the old file is untouched and error tells why.
bool ExportReportXlsx(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment,
                      const QString& file, const QString& title, QString* error = nullptr);

}  // namespace hsp
