#pragma once
// An ".xls" (BIFF8) read from the file itself: the compound file with a small
// reader of our own (header, FAT with its DIFAT, the directory, the mini
// stream), then the workbook stream's records: the shared-string table, the
// cell formats that make a number a date, and the cells of every worksheet.
//
// The workbook reader reads ".xls" with freexl, whose joining of a shared
// string continued across CONTINUE records is wrong (characters lost, the
// following strings and even the sheets turned into garbage). Where the
// table runs on into CONTINUE records it takes the workbook as read here:
// a string may run on into the next record, which then starts with a new
// flags byte telling whether the rest is one byte or two bytes a character.
//
// Cells: texts (shared, inline, a formula's text), numbers (also RK and
// MULRK, a formula's number), booleans as 1 and 0 (as freexl gives them), errors as written
// ("#DIV/0!"), and numbers in a date or time format as freexl gives them
// ("2026-12-13", "2026-12-13 08:30:00", "08:30:00").
//
// Nothing here trusts the file: every chain and every length is checked; a
// chain that loops or runs out of the file makes the result not Ok.

#include <QString>

#include <cstdint>
#include <vector>

namespace hsp {

// A cell: a text of its own (Text: its index in TXlsBook::Texts), a string
// of the shared-string table (Shared: its index in TXlsBook::Strings), or a
// number.
struct TXlsCell {
  enum class EKind : uint8_t { Text, Shared, Number };
  uint16_t Row = 0;  // from 0
  uint16_t Col = 0;  // from 0
  EKind Kind = EKind::Text;
  uint32_t Index = 0;
  double Number = 0;
};

struct TXlsBook {
  // The workbook stream was read whole (its globals alone where the cells
  // were not wanted); false for a file that is not a BIFF8 workbook, is
  // encrypted, or whose structure does not hold together.
  bool Ok = false;
  // The shared-string table runs on into CONTINUE records (the case freexl
  // gets wrong).
  bool Continued = false;
  // The shared-string table, and the texts the cells hold themselves
  // (inline texts, dates, formulas' texts, errors); read with the cells.
  std::vector<QString> Strings, Texts;
  // Worksheets (sheets of other kinds left out), in workbook order.
  struct TSheet {
    QString Name;
    std::vector<TXlsCell> Cells;
  };
  std::vector<TSheet> Sheets;
};

// Which cells ReadXlsBook reads: those of every worksheet, or those only
// when the shared-string table is continued. In the second way a table that
// is not continued leaves the result Ok with no sheets: the workbook's
// globals were read, and a reader that takes the cells elsewhere need not
// pay for them twice.
enum class EXlsCells { Always, WhenContinued };

// Reads the file; a result that is not Ok tells nothing about the file.
TXlsBook ReadXlsBook(const QString& fileName, EXlsCells cells = EXlsCells::Always);

}  // namespace hsp
