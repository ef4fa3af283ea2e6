#pragma once
// The layout of a report: a template (with its parameter values), its detail
// records and the print moment become pages of placed boxes, grid cells and
// lines, in cm on the paper. Headless (QtGui only; a QGuiApplication must
// exist for the fonts); every output (preview, printer, PDF, PNG pages) draws
// the same laid-out pages.
//
// Rules:
// - the page header is on top of every page, the page footer at its bottom;
//   the report header once under the first page header; the detail grid
//   under it; the report footer once after the last row, on a new page when
//   it does not fit;
// - the column titles (and the group titles above them) repeat at the top of
//   the detail on every page that holds rows;
// - columns wider than the printable width shrink in proportion;
// - cells wrap (at any character in Chinese, at word ends in Latin, inside a
//   word only when the word alone is wider than the cell) and their row
//   grows; a row never splits across pages; boxes wrap as well and push the
//   boxes under them down, growing their section;
// - a row or section taller than the room of a page sits alone on a page,
//   clipped to that room, so every layout ends (at most one page per row and
//   section beyond those that fill up); such a row is cut to fit: it ends at
//   the page's end, its texts keep the lines that fit from their first, and
//   a text cut short ends with "…";
// - two passes: the page count is known when the page numbers are written,
//   and every page shows the same print moment.
//
// Anchors are resolved against the page the layout is given: a box anchored
// right keeps the distance of its right edge to the section's right edge that
// it had on the template's own page, a box anchored both stretches by the
// difference in printable width.

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/uReportTemplate.h"

namespace hsp {

// One detail record: the texts of the template's Fields in their order; a
// shorter list leaves the remaining fields empty.
using TRRecord = QStringList;
using TRRecords = std::vector<TRRecord>;

// The report font at a size: hinting off, so that widths measured once hold
// on every device.
QFont ReportFont(const QString& family, double pointSize);

// Measures texts in a report font, in cm, independent of any screen.
class TRMeasure {
public:
  TRMeasure(const QString& family, double pointSize);
  ~TRMeasure();
  TRMeasure(const TRMeasure&) = delete;
  TRMeasure& operator=(const TRMeasure&) = delete;

  double Width(const QString& text) const;  // cm
  double LineHeight() const;                // cm, the distance of two lines
  double Ascent() const;                    // cm
  // The lines of text wrapped to width (cm): at line breaks of the text, then
  // where the text may break (any character between Chinese characters, word
  // ends in Latin), inside a word only when it alone is too wide. Spaces at
  // the end of a wrapped line are dropped. Never empty (an empty text is one
  // empty line); every line holds at least one character.
  QStringList Wrap(const QString& text, double width) const;
  // Like Wrap, but answers only whether the text fits on one line.
  bool FitsOneLine(const QString& text, double width) const;

private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The width of text in cm in the template's font at pointSize.
double TextWidthCm(const TRFont& font, double pointSize, const QString& text);

// The room between a cell's border and its text (cm), left and right; and
// between a box's edges and its text.
inline constexpr double kCellPadding = 0.08;
inline constexpr double kBoxPadding = 0.02;

// A placed item of a page. Rect is in cm from the paper's top-left corner: a
// box's or a cell's whole rectangle (a cell's border is drawn on it), or a
// line from its top-left to its bottom-right corner. Texts are vertically
// centred in it, aligned by Align with the padding above.
enum class TRItemKind : quint8 { Text, Cell, Line };
struct TRItem {
  TRItemKind Kind = TRItemKind::Text;
  TRAlign Align = TRAlign::Left;
  bool Clip = false;    // clipped to the page's ClipRect
  float FontSize = 0;   // pt
  QRectF Rect;
  QString Text;         // a one-line text; empty when Lines holds it
  QStringList Lines;    // the wrapped lines of a text of more than one line
  int LineCount() const { return Lines.isEmpty() ? 1 : static_cast<int>(Lines.size()); }
  const QString& Line(int i) const { return Lines.isEmpty() ? Text : Lines.at(i); }
  // The whole text (lines joined by "\n").
  QString FullText() const { return Lines.isEmpty() ? Text : Lines.join(u'\n'); }
};

struct TRLaidPage {
  QList<TRItem> Items;
  QRectF ClipRect;  // the room a clipped row or section is cut to
};

// The laid-out pages, drawn one at a time by the painter or a viewer.
class TReportPages {
public:
  TRPage Page;          // the page laid out on
  QString FontFamily;   // the report font's family
  std::vector<TRLaidPage> Pages;

  int PageCount() const { return static_cast<int>(Pages.size()); }
  const TRLaidPage& At(int i) const { return Pages.at(static_cast<size_t>(i)); }
  QSizeF PaperSize() const { return Page.PaperSize(); }  // cm
  // Every text of a page in order (for checks and searches).
  QStringList Texts(int page) const;
};

// The text a box shows: its parameter's value, its field's value in the first
// record, or its own text; the system variables replaced by the print moment,
// the page number and the page count.
QString BoxText(const TReportTemplate& tpl, const TRBox& box, const TRRecords& records, const QDateTime& moment,
                int pageNo, int pageCount);
// The system variables of a text replaced.
QString ExpandSystemVars(const QString& text, const QDateTime& moment, int pageNo, int pageCount);

// Lays the report out on the template's own page, or on page when given.
TReportPages LayoutReport(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment,
                          const TRPage* page = nullptr);

}  // namespace hsp
