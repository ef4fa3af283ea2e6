#pragma once
// Reading a workbook for the spreadsheet imports: sheet count, sheet names,
// the last used row of a sheet and the text of a cell. ".xls" is read with
// freexl (or, where its shared strings run on over several records, which
// freexl joins wrongly, with our own reader, XlsBook), ".xlsx" with minizip and
// QXmlStreamReader (streamed; each zip entry and all of them together capped
// in their inflated size, the whole reading in its time). The format is told by the file's content
// (OLE2 signature or zip signature), never by its extension, and the file is
// never renamed or written.
//
// Cell text of a number: a whole number without decimals and never with an
// exponent ("13800000000"); any other number with up to 10 decimals and no
// grouping. A damaged or hostile workbook opens as false with
// WorkbookDamagedText(), never a crash or a hang.
//
// A number of an ".xlsx" beyond the range of a double (the largest double
// as some writers round it, 1.797693134862316e+308) reads as the largest
// double, one too small as 0.
//
// Other cells: texts as written (rich text runs joined, phonetic runs left
// out, the "_xHHHH_" escapes of ".xlsx" texts decoded); the cached value of a formula; booleans "TRUE"/"FALSE"; errors as
// written ("#DIV/0!"); dates of ".xls" as freexl gives them ("2026-12-13"),
// dates of ".xlsx" as their serial number (cell styles are not read). A cell
// counts for the last row only when its text is not empty. A password-
// protected ".xls" is unreadable (damaged).

#include <QString>
#include <memory>

namespace hsp {

// "文件损坏或格式与内容不符！"
QString WorkbookDamagedText();
// The cell text of a number (the rule above): 13800000000 → "13800000000",
// 0.1 + 0.2 → "0.3", 1.5 → "1.5".
QString WorkbookNumberText(double value);

class TWorkbookReader {
 public:
  enum class EFormat { None, Xls, Xlsx };

  // The most bytes one part of a ".xlsx" may inflate to; a larger one makes
  // the workbook damaged (a zip bomb never fills the memory).
  static constexpr qint64 cDefaultMaxEntrySize = 256LL * 1024 * 1024;
  // Sets that cap for every reader (<= 0: the default); tests use a small one.
  static void SetMaxEntrySize(qint64 bytes);
  // The most bytes all parts of one ".xlsx" together may inflate to (a part
  // named by several sheets counts each time it is read), and the longest
  // reading one may take; past either the workbook is damaged.
  static constexpr qint64 cDefaultMaxTotalSize = 256LL * 1024 * 1024;
  static constexpr qint64 cDefaultTimeLimitMs = 60 * 1000;
  // Set those for every reader (<= 0: the default).
  static void SetMaxTotalSize(qint64 bytes);
  static void SetTimeLimit(qint64 ms);

  // The format of a file told by its first bytes (None: neither, or not
  // readable).
  static EFormat FormatOf(const QString& fileName);

  TWorkbookReader();
  ~TWorkbookReader();
  TWorkbookReader(const TWorkbookReader&) = delete;
  TWorkbookReader& operator=(const TWorkbookReader&) = delete;

  // Opens and reads the whole workbook; false when it cannot be read
  // (ErrorText() then tells why in the user's words).
  bool Open(const QString& fileName);
  void Close();
  QString ErrorText() const;
  EFormat Format() const;

  int SheetCount() const;
  // Sheets count from 0 in workbook order.
  QString SheetName(int sheet) const;
  // The highest row (from 1) that holds a cell; 0 for an empty sheet.
  int LastRow(int sheet) const;
  // The text of the cell at column col and row row (both from 1, as "A1" is
  // column 1 row 1); empty outside the sheet or for an empty cell.
  QString CellText(int sheet, int col, int row) const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> d;
};

}  // namespace hsp
