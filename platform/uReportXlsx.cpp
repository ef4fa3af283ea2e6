/*
 * Turns a report template and its records into a one-sheet workbook, with helpers that clean sheet
 * and file names and recognise numbers. ExportReportXlsx flattens the header and footer boxes into
 * lists of texts, checks the row total, and then writes through TSheetWriter. One running row
 * index passes from header to titles, records and footer, so rows go out strictly top to bottom.
 * The writer shares the workbook, the formats and the first write error between these steps. After
 * the workbook is closed, that error and the result of closing decide whether the temporary file
 * is removed or handed on to replace the target.
 */
#include "platform/uReportXlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/uReportPainter.h"

namespace hsp {

namespace {

// A cell holds at most this many characters (UTF-16 units, as the format
// counts them), a sheet name at most 31.
constexpr qsizetype kMaxCellChars = 32767;
constexpr qsizetype kMaxSheetChars = 31;

// The first n UTF-16 units of s, one fewer when the cut would split a pair.
QString LeftWhole(const QString& s, qsizetype n) {
  if (s.size() <= n) return s;
  // With n = 31 and a high surrogate as the 31st unit, 30 units are kept, since half a pair has no
  // valid UTF-8 form.
  if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n);
}
constexpr lxw_row_t kMaxRows = 1048576;

// A width in cm as the sheet's column width (characters of its default font:
// 7 pixels and 5 of padding at 96 dpi).
double ColumnChars(double cm) { return std::max(1.0, (cm / 2.54 * 96.0 - 5.0) / 7.0); }

lxw_format_alignments AlignOf(TRAlign a) {
  switch (a) {
    case TRAlign::Center: return LXW_ALIGN_CENTER;
    case TRAlign::Right: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_LEFT;
  }
}

// The texts of a section's boxes (lines left out), a list per row of boxes
// at the same top, left to right.
QList<QStringList> BoxRows(const TReportTemplate& tpl, const TRSection& s, const TRRecords& records,
                           const QDateTime& moment) {
  QList<const TRBox*> boxes;
  for (const TRBox& b : s.Boxes)
    if (b.Kind != TRBoxKind::Line) boxes << &b;
  // This order only serves to find the rows. Boxes at tops 1.00 (left 5) and 1.05 (left 0) share a
  // row but arrive here with the right one first, which is why flush sorts each row again by Left
  // alone.
  std::stable_sort(boxes.begin(), boxes.end(), [](const TRBox* a, const TRBox* b) {
    return a->Top != b->Top ? a->Top < b->Top : a->Left < b->Left;
  });
  QList<QStringList> rows;
  double rowTop = -1;
  QList<const TRBox*> row;
  auto flush = [&] {
    if (row.isEmpty()) return;
    std::stable_sort(row.begin(), row.end(), [](const TRBox* a, const TRBox* b) { return a->Left < b->Left; });
    QStringList texts;
    for (const TRBox* b : row) texts << BoxText(tpl, *b, records, moment, 1, 1);
    rows << texts;
    row.clear();
  };
  for (const TRBox* b : boxes) {
    // Boxes whose tops lie within a millimetre share a row.
    if (!row.isEmpty() && b->Top - rowTop > 0.1) flush();
    // The row is measured from its first box, not from the previous one: tops 1.00, 1.08 and 1.15
    // give two rows, as 1.15 is 0.15 from the start although only 0.07 from its neighbour.
    if (row.isEmpty()) rowTop = b->Top;
    row << b;
  }
  // The loop flushes a row only when a later box starts another, so the last row is still pending
  // here.
  flush();
  return rows;
}

// Holds what the write steps share. The formats belong to the workbook, so none of these pointers
// may be used after workbook_close.
class TSheetWriter {
public:
  lxw_workbook* Wb = nullptr;
  lxw_worksheet* Ws = nullptr;
  lxw_error Err = LXW_NO_ERROR;
  lxw_format *Title = nullptr, *Plain = nullptr, *Head = nullptr;
  lxw_format* Cell[3] = {};
  std::vector<lxw_format*> Numbers;  // by decimals
  QByteArray Buf;

  // Keeps the first failure only, so the message names the original cause and not a later
  // consequence.
  void Keep(lxw_error e) {
    if (Err == LXW_NO_ERROR && e != LXW_NO_ERROR) Err = e;
  }
  // The pointer leads into Buf and holds only until the next call, so two results cannot be used
  // side by side.
  const char* Utf8(const QString& s) {
    Buf = LeftWhole(s, kMaxCellChars).toUtf8();
    return Buf.constData();
  }
  void Text(lxw_row_t r, lxw_col_t c, const QString& s, lxw_format* f) {
    Keep(worksheet_write_string(Ws, r, c, Utf8(s), f));
  }
  void Merged(lxw_row_t r, lxw_col_t c1, lxw_col_t c2, const QString& s, lxw_format* f) {
    // The library refuses to merge a single cell, so a one-column range is written as an ordinary
    // cell.
    if (c2 > c1)
      Keep(worksheet_merge_range(Ws, r, c1, r, c2, Utf8(s), f));
    else
      Text(r, c1, s, f);
  }
  // Creates one format per count of decimals on first use and reuses it for later cells; 2 gives
  // "0.00", 0 gives "0". The vector is resized before the reference into it is taken, as growing
  // it afterwards would leave the reference dangling.
  lxw_format* NumberFormat(int decimals) {
    if (decimals >= static_cast<int>(Numbers.size())) Numbers.resize(static_cast<size_t>(decimals) + 1, nullptr);
    lxw_format*& f = Numbers[static_cast<size_t>(decimals)];
    if (!f) {
      f = workbook_add_format(Wb);
      format_set_border(f, LXW_BORDER_THIN);
      format_set_align(f, LXW_ALIGN_RIGHT);
      format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
      const QByteArray fmt = decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
      format_set_num_format(f, fmt.constData());
    }
    return f;
  }
  // Report header or footer rows from row r on; answers the next row.
  lxw_row_t BoxRows(const QList<QStringList>& rows, lxw_row_t r, lxw_col_t lastCol) {
    for (const QStringList& texts : rows) {
      if (texts.size() == 1) {
        Merged(r, 0, lastCol, texts.front(), Title);
      } else {
        for (qsizetype c = 0; c < texts.size(); ++c) Text(r, static_cast<lxw_col_t>(c), texts[c], Plain);
      }
      ++r;
    }
    return r;
  }
};

}  // namespace

QString XlsxSheetName(const QString& title) {
  QString name;
  for (QChar c : title)
    if (!QStringView(u"[]:*?/\\").contains(c)) name += c;
  // The cut comes before the apostrophes are stripped, because it can itself leave one at the end
  // of the name.
  name = LeftWhole(name, kMaxSheetChars);
  // A name may not begin or end with an apostrophe either.
  while (name.startsWith(u'\'')) name.remove(0, 1);
  while (name.endsWith(u'\'')) name.chop(1);
  return name.trimmed().isEmpty() ? QStringLiteral("Sheet1") : name;
}

// Characters are dropped, not replaced, so "a/b" and "ab" give the same name, and a name made only
// of such characters comes back empty.
QString SafeFileName(const QString& name) {
  QString out;
  for (QChar c : name)
    if (c.unicode() >= 0x20 && !QStringView(u"\\/:*?\"<>|").contains(c)) out += c;
  return out;
}

// Scans the characters first and converts only what passed, so forms that from_chars would accept,
// such as "1e5", are refused. The outputs are written only on success.
bool ReadsAsNumber(const QString& text, double* value, int* decimals) {
  const qsizetype n = text.size();
  // The limit of 40 keeps the copy inside buf; no terminator is needed, since from_chars takes the
  // end of the range.
  if (n == 0 || n > 40) return false;
  char buf[48];
  qsizetype i = 0, digits = 0, dot = -1;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'-' && i == 0) {
    } else if (c == u'.' && dot < 0 && digits > 0) {
      dot = i;
    } else if (c >= u'0' && c <= u'9') {
      ++digits;
    } else {
      return false;
    }
    buf[i] = static_cast<char>(c);
  }
  // Refuses a lone "-", and "12." with nothing after the point. Fifteen digits is what a double
  // carries without loss; longer ones, such as card numbers, stay text.
  if (digits == 0 || digits > 15 || text.back() == u'.') return false;
  const qsizetype first = text[0] == u'-' ? 1 : 0;
  // "007" is a code; "0.5" and "0" are numbers.
  if (text[first] == u'0' && first + 1 < n && text[first + 1] != u'.') return false;
  double v = 0;
  const auto r = std::from_chars(buf, buf + n, v);
  if (r.ec != std::errc() || r.ptr != buf + n) return false;
  if (value) *value = v;
  // For "3.50", n is 4 and dot is 1, which gives 2 decimals; the value 3.5 then still shows as
  // 3.50 through its format.
  if (decimals) *decimals = dot < 0 ? 0 : static_cast<int>(n - dot - 1);
  return true;
}

bool ExportReportXlsx(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment,
                      const QString& file, const QString& title, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const QList<TRColumn> cols = tpl.Detail ? tpl.Detail->Columns : QList<TRColumn>();
  const QList<QStringList> headRows = BoxRows(tpl, tpl.ReportHeader, records, moment);
  const QList<QStringList> footRows =
      tpl.ReportFooter ? BoxRows(tpl, *tpl.ReportFooter, records, moment) : QList<QStringList>();
  bool grouped = false;
  for (const TRColumn& c : cols) grouped = grouped || !c.Group.isEmpty();
  // Counted before any file is made, so a report that is too long leaves nothing to remove. Two
  // header rows, group and column titles, 100 records and one footer row make 105.
  const size_t rowCount = headRows.size() + (grouped ? 1 : 0) + (cols.isEmpty() ? 0 : 1) + records.size() +
                          footRows.size();
  if (rowCount > kMaxRows) return fail(QStringLiteral("more rows than a sheet holds"));

  const QFileInfo target(file);
  QString tmpName;
  {
    // Reserves a unique name in the target's own directory, so that the later replacement stays on
    // one file system. The inner block closes the handle before the library opens the same path;
    // with auto-removal off, the failure paths below must delete the file themselves.
    QTemporaryFile tmp(target.dir().filePath(u'.' + target.fileName() + QStringLiteral(".XXXXXX")));
    tmp.setAutoRemove(false);
    if (!tmp.open()) return fail(tmp.errorString());
    tmpName = tmp.fileName();
  }
  const QByteArray tmpLocal = QFile::encodeName(tmpName);
  lxw_workbook_options opt = {};
  // In this mode the library holds only the current row and writes it out when a later one begins,
  // so a cell in an earlier row can no longer be set. The row index below must therefore never go
  // back.
  opt.constant_memory = LXW_TRUE;
  opt.use_zip64 = LXW_TRUE;
  TSheetWriter w;
  w.Wb = workbook_new_opt(tmpLocal.constData(), &opt);
  if (!w.Wb) {
    QFile::remove(tmpName);
    return fail(QStringLiteral("the spreadsheet cannot be created"));
  }
  const QByteArray sheet = XlsxSheetName(title).toUtf8();
  w.Ws = workbook_add_worksheet(w.Wb, sheet.constData());
  if (!w.Ws) {
    // Closing also frees the workbook and may write to the path, so the file is removed only
    // afterwards.
    workbook_close(w.Wb);
    QFile::remove(tmpName);
    return fail(QStringLiteral("invalid sheet name"));
  }

  w.Title = workbook_add_format(w.Wb);
  format_set_bold(w.Title);
  format_set_font_size(w.Title, 15);
  format_set_align(w.Title, LXW_ALIGN_CENTER);
  format_set_align(w.Title, LXW_ALIGN_VERTICAL_CENTER);
  w.Plain = workbook_add_format(w.Wb);
  format_set_align(w.Plain, LXW_ALIGN_VERTICAL_CENTER);
  w.Head = workbook_add_format(w.Wb);
  format_set_bold(w.Head);
  format_set_border(w.Head, LXW_BORDER_THIN);
  format_set_align(w.Head, LXW_ALIGN_CENTER);
  format_set_align(w.Head, LXW_ALIGN_VERTICAL_CENTER);
  // The order must match the indexes that cellFormat picks: left 0, center 1, right 2.
  const TRAlign aligns[3] = {TRAlign::Left, TRAlign::Center, TRAlign::Right};
  for (int i = 0; i < 3; ++i) {
    w.Cell[i] = workbook_add_format(w.Wb);
    format_set_border(w.Cell[i], LXW_BORDER_THIN);
    format_set_align(w.Cell[i], AlignOf(aligns[i]));
    format_set_align(w.Cell[i], LXW_ALIGN_VERTICAL_CENTER);
  }
  auto cellFormat = [&](TRAlign a) { return w.Cell[a == TRAlign::Left ? 0 : a == TRAlign::Center ? 1 : 2]; };

  const lxw_col_t lastCol = cols.isEmpty() ? 0 : static_cast<lxw_col_t>(cols.size() - 1);
  // A 2.54 cm column is 96 pixels, which gives (96 - 5) / 7 = 13 characters.
  for (qsizetype c = 0; c < cols.size(); ++c)
    w.Keep(worksheet_set_column(w.Ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                ColumnChars(cols[c].Width), nullptr));

  lxw_row_t r = w.BoxRows(headRows, 0, lastCol);
  if (!cols.isEmpty()) {
    if (grouped) {
      // Joins only neighbouring columns of the same group: groups "", A, A, B give a blank
      // bordered cell, a merge over columns 1 to 2 and a single cell. A group that returns after
      // another one gets a second title.
      for (qsizetype c = 0; c < cols.size();) {
        qsizetype e = c + 1;
        if (cols[c].Group.isEmpty()) {
          w.Text(r, static_cast<lxw_col_t>(c), QString(), w.Head);
        } else {
          while (e < cols.size() && cols[e].Group == cols[c].Group) ++e;
          w.Merged(r, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(e - 1), cols[c].Group, w.Head);
        }
        c = e;
      }
      ++r;
    }
    for (qsizetype c = 0; c < cols.size(); ++c) w.Text(r, static_cast<lxw_col_t>(c), cols[c].Caption, w.Head);
    ++r;
    // r already points at the first record row, so all rows above it stay in view, the report
    // header included.
    worksheet_freeze_panes(w.Ws, r, 0);

    std::vector<int> fields;
    // Looked up once per column instead of once per cell. An index outside a record yields an
    // empty cell below.
    for (const TRColumn& c : cols) fields.push_back(tpl.FieldIndex(c.Field));
    const QString empty;
    for (const TRRecord& rec : records) {
      // After the first error no more record cells are written, though the loop over the records
      // runs on.
      for (qsizetype c = 0; c < cols.size() && w.Err == LXW_NO_ERROR; ++c) {
        const int f = fields[static_cast<size_t>(c)];
        const QString& text = f >= 0 && f < rec.size() ? rec.at(f) : empty;
        double v = 0;
        int decimals = 0;
        // Alignment decides first: "12" in a left-aligned column stays text, and so does "007" in
        // a right-aligned one.
        if (cols[c].Align == TRAlign::Right && ReadsAsNumber(text, &v, &decimals))
          w.Keep(worksheet_write_number(w.Ws, r, static_cast<lxw_col_t>(c), v, w.NumberFormat(decimals)));
        else
          w.Text(r, static_cast<lxw_col_t>(c), text, cellFormat(cols[c].Align));
      }
      ++r;
    }
  }
  r = w.BoxRows(footRows, r, lastCol);

  // Called even after a failed write, because it is what frees the workbook. It can also fail by
  // itself while the file is put together, so both results are checked, the earlier error taking
  // precedence.
  const lxw_error closed = workbook_close(w.Wb);
  if (w.Err != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
    QFile::remove(tmpName);
    return fail(QString::fromUtf8(lxw_strerror(w.Err != LXW_NO_ERROR ? w.Err : closed)));
  }
  return ReplaceWithTemp(tmpName, file, error);
}

}  // namespace hsp
