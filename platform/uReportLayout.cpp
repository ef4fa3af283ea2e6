#include "platform/uReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <map>

namespace hsp {

namespace {

// Texts are measured on a device of this resolution, so that hinting and
// rounding stay far below what any output shows.
constexpr double kMeasureDpi = 1200.0;
constexpr double kCmPerDot = 2.54 / kMeasureDpi;

const QImage& MeasureDevice() {
  static const QImage img = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    const int dpm = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return img;
}

}  // namespace

QFont ReportFont(const QString& family, double pointSize) {
  QFont f(family);
  f.setPointSizeF(pointSize);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

struct TRMeasure::Impl {
  QFontMetricsF Fm;
  explicit Impl(const QFont& f) : Fm(f, &MeasureDevice()) {}
};

TRMeasure::TRMeasure(const QString& family, double pointSize)
    : d(std::make_unique<Impl>(ReportFont(family, pointSize))) {}
TRMeasure::~TRMeasure() = default;

double TRMeasure::Width(const QString& text) const { return d->Fm.horizontalAdvance(text) * kCmPerDot; }
double TRMeasure::LineHeight() const { return d->Fm.lineSpacing() * kCmPerDot; }
double TRMeasure::Ascent() const { return d->Fm.ascent() * kCmPerDot; }

bool TRMeasure::FitsOneLine(const QString& text, double width) const {
  return !text.contains(u'\n') && Width(text) <= width;
}

namespace {

// The largest k in [from, n) for which fits(k) holds, fits being true up to
// some k and false after it; from - 1 when it holds nowhere. Gallops from
// `from` before halving, so the cost follows the answer's distance, not n:
// a long text is measured a line's length at a time.
template <typename F>
qsizetype LastFitting(qsizetype from, qsizetype n, F fits) {
  qsizetype good = from - 1, bad = n;
  for (qsizetype step = 1, probe = from; probe < n; step *= 2) {
    if (!fits(probe)) {
      bad = probe;
      break;
    }
    good = probe;
    if (probe == n - 1) break;
    probe = std::min(from + step, n - 1);
  }
  for (qsizetype lo = good + 1, hi = bad - 1; lo <= hi;) {
    const qsizetype mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      good = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return good;
}

}  // namespace

QStringList TRMeasure::Wrap(const QString& text, double width) const {
  const double limit = width / kCmPerDot;
  QStringList out;
  auto fits = [&](QStringView s) { return d->Fm.horizontalAdvance(s.toString()) <= limit; };
  auto trimEnd = [](QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace()) --n;
    return s.left(n);
  };
  for (QStringView para : QStringView(text).split(u'\n')) {
    if (para.endsWith(u'\r')) para.chop(1);
    if (fits(para)) {
      out << para.toString();
      continue;
    }
    // Where the paragraph may break, then from each line's start the longest
    // run up to one of them that fits.
    const QString paraText = para.toString();
    QList<qsizetype> breaks;
    QTextBoundaryFinder bf(QTextBoundaryFinder::Line, paraText);
    for (qsizetype p = bf.toNextBoundary(); p > 0; p = bf.toNextBoundary()) breaks << p;
    if (breaks.isEmpty() || breaks.last() != para.size()) breaks << para.size();
    QTextBoundaryFinder gf(QTextBoundaryFinder::Grapheme, paraText);
    qsizetype start = 0, bi = 0;
    while (start < para.size()) {
      while (bi < breaks.size() && breaks[bi] <= start) ++bi;
      const qsizetype best = LastFitting(bi, breaks.size(), [&](qsizetype k) {
        return fits(trimEnd(para.mid(start, breaks[k] - start)));
      });
      qsizetype end;
      if (best >= bi) {
        end = breaks[best];
      } else {
        // A word wider than the line alone: cut between its characters (at
        // least one to a line).
        const qsizetype wordEnd = bi < breaks.size() ? breaks[bi] : para.size();
        QList<qsizetype> chars;
        gf.setPosition(start);
        for (qsizetype p = gf.toNextBoundary(); p > 0 && p <= wordEnd; p = gf.toNextBoundary()) chars << p;
        if (chars.isEmpty()) chars << wordEnd;
        const qsizetype k =
            LastFitting(0, chars.size(), [&](qsizetype c) { return fits(para.mid(start, chars[c] - start)); });
        end = chars[std::max<qsizetype>(k, 0)];
      }
      out << trimEnd(para.mid(start, end - start)).toString();
      start = end;
    }
  }
  if (out.isEmpty()) out << QString();
  return out;
}

double TextWidthCm(const TRFont& font, double pointSize, const QString& text) {
  return TRMeasure(font.Family(), pointSize).Width(text);
}

QStringList TReportPages::Texts(int page) const {
  QStringList out;
  for (const TRItem& it : At(page).Items)
    if (it.Kind != TRItemKind::Line) out << it.FullText();
  return out;
}

QString ExpandSystemVars(const QString& text, const QDateTime& moment, int pageNo, int pageCount) {
  if (!text.contains(u"[#")) return text;
  static const QRegularExpression re(QStringLiteral(R"(\[#SystemVar\((\w+)\)(?::([^#\]]*))?#\])"));
  QString out;
  qsizetype last = 0;
  for (auto it = re.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(text).mid(last, m.capturedStart() - last);
    const QString var = m.captured(1);
    if (var.compare(u"CurrentDateTime", Qt::CaseInsensitive) == 0) {
      const QString fmt = m.captured(2).isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : m.captured(2);
      out += moment.toString(fmt);
    } else if (var.compare(u"PageNumber", Qt::CaseInsensitive) == 0) {
      out += QString::number(pageNo);
    } else if (var.compare(u"PageCount", Qt::CaseInsensitive) == 0) {
      out += QString::number(pageCount);
    } else {
      out += m.captured(0);
    }
    last = m.capturedEnd();
  }
  out += QStringView(text).mid(last);
  return out;
}

QString BoxText(const TReportTemplate& tpl, const TRBox& box, const TRRecords& records, const QDateTime& moment,
                int pageNo, int pageCount) {
  QString text = box.Text;
  if (!box.Param.isEmpty()) {
    if (const TRParam* p = tpl.FindParam(box.Param)) text = p->Value;
  } else if (!box.Field.isEmpty()) {
    const int i = tpl.FieldIndex(box.Field);
    text = i >= 0 && !records.empty() && i < records.front().size() ? records.front().at(i) : QString();
  }
  return ExpandSystemVars(text, moment, pageNo, pageCount);
}

namespace {

constexpr double kEps = 1e-6;
// The vertical room a cell keeps above and below its text (cm, together).
constexpr double kCellVPadding = 0.1;
// Stands in for a page number or count while heights are measured, before
// the page count is known (wider than any real one).
constexpr int kPlaceholderNo = 888888;

class TLayouter {
public:
  TLayouter(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment, const TRPage& page)
      : FTpl(tpl), FRecords(records), FMoment(moment), FPage(page) {
    FFamily = tpl.Font.Family();
    FLeft = page.LeftMargin;
    FTop = page.TopMargin;
    FWidth = page.PrintableWidth();
    FHeight = page.PrintableHeight();
    FAnchorDelta = FWidth - tpl.Page.PrintableWidth();
  }

  TReportPages Run() {
    TReportPages out;
    out.Page = FPage;
    out.FontFamily = FFamily;

    // Pass 1: the body, with the page header's and footer's room measured
    // with the widest page numbers.
    QList<TRItem> scratch;
    FHeaderH = PlaceSection(FTpl.PageHeader, 0, kPlaceholderNo, kPlaceholderNo, &scratch, false);
    scratch.clear();
    FFooterH = PlaceSection(FTpl.PageFooter, 0, kPlaceholderNo, kPlaceholderNo, &scratch, false);
    FBodyTop = FTop + FHeaderH;
    FBodyBottom = FTop + FHeight - FFooterH;
    // Headers and footers that leave (almost) no room: the body still gets
    // some, drawn over the footer, so that every row and section is placed.
    if (FBodyBottom - FBodyTop < 0.5) FBodyBottom = FBodyTop + std::max(0.5, FHeight - FHeaderH);

    NewPage();
    if (FTpl.ReportHeader.Height > 0 || !FTpl.ReportHeader.Boxes.isEmpty()) PlaceBodySection(FTpl.ReportHeader);
    if (FTpl.Detail && !FTpl.Detail->Columns.isEmpty()) PlaceDetail(*FTpl.Detail);
    if (FTpl.ReportFooter) PlaceBodySection(*FTpl.ReportFooter);

    // Pass 2: page numbers and count are known.
    const int count = static_cast<int>(FPages.size());
    for (const TPending& p : FPending) {
      QList<TRItem> items;
      PlaceSection(*p.Section, p.Y, p.Page + 1, count, &items, p.Clip);
      QList<TRItem>& dst = FPages[static_cast<size_t>(p.Page)].Items;
      for (qsizetype i = 0; i < p.Count && i < items.size(); ++i) dst[p.First + i] = std::move(items[i]);
    }
    for (int i = 0; i < count; ++i) {
      TRLaidPage& pg = FPages[static_cast<size_t>(i)];
      QList<TRItem> items;
      items.reserve(pg.Items.size() + FTpl.PageHeader.Boxes.size() + FTpl.PageFooter.Boxes.size());
      PlaceSection(FTpl.PageHeader, FTop, i + 1, count, &items, false);
      items.append(std::move(pg.Items));
      PlaceSection(FTpl.PageFooter, FTop + FHeight - FFooterH, i + 1, count, &items, false);
      pg.Items = std::move(items);
    }
    out.Pages = std::move(FPages);
    return out;
  }

private:
  struct TPending {
    int Page;
    qsizetype First, Count;
    const TRSection* Section;
    double Y;
    bool Clip;
  };

  const TRMeasure& M(double pt) {
    auto it = FMeasures.find(pt);
    if (it == FMeasures.end()) it = FMeasures.emplace(pt, std::make_unique<TRMeasure>(FFamily, pt)).first;
    return *it->second;
  }

  // Puts text into the item, wrapped to width; answers its line count.
  // oneLine: the text's width on one line when already measured (a text
  // without a line break), else below 0.
  static int FillText(TRItem& it, const QString& text, double width, const TRMeasure& m, double oneLine = -1) {
    if (oneLine >= 0 ? oneLine <= width : m.FitsOneLine(text, width)) {
      it.Text = text;
      return 1;
    }
    QStringList lines = m.Wrap(text, width);
    if (lines.size() == 1)
      it.Text = lines.front();
    else
      it.Lines = std::move(lines);
    return it.LineCount();
  }

  // Ends a line with "…" in place of as many of its last characters as it
  // takes to keep within width.
  static void MarkCut(QString& line, double width, const TRMeasure& m) {
    static const QString mark = QStringLiteral("…");
    while (!line.isEmpty() && m.Width(line + mark) > width) line.chop(1);
    line += mark;
  }

  // Places the boxes of a section with its top at y; appends their items;
  // answers the section's height (grown by boxes whose text needs more room).
  double PlaceSection(const TRSection& s, double y, int pageNo, int pageCount, QList<TRItem>* into, bool clip) {
    struct TPlaced {
      TRItem Item;
      double Grow = 0, Shift = 0;
    };
    std::vector<TPlaced> placed(static_cast<size_t>(s.Boxes.size()));
    for (qsizetype i = 0; i < s.Boxes.size(); ++i) {
      const TRBox& b = s.Boxes[i];
      TPlaced& p = placed[static_cast<size_t>(i)];
      double left = b.Left, width = b.Width;
      if (b.Anchor == TRAnchor::Right) left += FAnchorDelta;
      if (b.Anchor == TRAnchor::Both) width = std::max(0.0, width + FAnchorDelta);
      left = std::max(0.0, left);
      p.Item.Rect = QRectF(FLeft + left, b.Top, width, b.Height);
      p.Item.Align = b.Align;
      p.Item.Clip = clip;
      if (b.Kind == TRBoxKind::Line) {
        p.Item.Kind = TRItemKind::Line;
        continue;
      }
      const double pt = b.FontSize > 0 ? b.FontSize : FTpl.Font.Size;
      p.Item.FontSize = static_cast<float>(pt);
      const TRMeasure& m = M(pt);
      const int lines = FillText(p.Item, BoxText(FTpl, b, FRecords, FMoment, pageNo, pageCount),
                                 std::max(0.0, width - 2 * kBoxPadding), m);
      p.Grow = std::max(0.0, lines * m.LineHeight() - b.Height);
    }
    // A box that grows pushes down the boxes under it (those it overlaps
    // horizontally), and they the ones under them.
    std::vector<size_t> order(placed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return placed[a].Item.Rect.top() < placed[b].Item.Rect.top(); });
    double grown = 0;
    for (size_t k = 0; k < order.size(); ++k) {
      TPlaced& b = placed[order[k]];
      for (size_t j = 0; j < k; ++j) {
        const TPlaced& a = placed[order[j]];
        if (a.Grow + a.Shift <= 0) continue;
        const QRectF& ra = a.Item.Rect;
        const QRectF& rb = b.Item.Rect;
        if (ra.bottom() <= rb.top() + kEps && ra.left() < rb.right() && rb.left() < ra.right())
          b.Shift = std::max(b.Shift, a.Shift + a.Grow);
      }
      grown = std::max(grown, b.Shift + b.Grow);
    }
    for (TPlaced& p : placed) {
      QRectF& r = p.Item.Rect;
      r = QRectF(r.left(), y + r.top() + p.Shift, r.width(), r.height() + p.Grow);
      into->append(std::move(p.Item));
    }
    return s.Height + grown;
  }

  void NewPage() {
    FPages.emplace_back();
    FPages.back().ClipRect = QRectF(FLeft, FBodyTop, FWidth, FBodyBottom - FBodyTop);
    FY = FBodyTop;
    FUsed = false;
    FTitled = false;
  }
  QList<TRItem>& Items() { return FPages.back().Items; }
  double Room() const { return FBodyBottom - FBodyTop; }
  // After a row or section that was clipped nothing more goes on its page.
  void CloseClipped() { FY = FBodyBottom + 1; }

  void PlaceBodySection(const TRSection& s) {
    QList<TRItem> items;
    const int pageNo = static_cast<int>(FPages.size());
    const double h = PlaceSection(s, 0, pageNo, kPlaceholderNo, &items, false);
    if (FUsed && FY + h > FBodyBottom + kEps) NewPage();
    const bool clip = h > Room() + kEps;
    bool vars = false;
    const qsizetype first = Items().size();
    for (TRItem& it : items) {
      it.Rect.translate(0, FY);
      it.Clip = clip;
      Items().append(std::move(it));
    }
    for (const TRBox& b : s.Boxes) vars = vars || b.Text.contains(u"[#");
    if (vars) FPending.push_back({static_cast<int>(FPages.size()) - 1, first, items.size(), &s, FY, clip});
    FY += h;
    FUsed = true;
    if (clip) CloseClipped();
  }

  // The widest word of a text (a run without a place to break it: a bar
  // code, a number), in cm.
  static double WidestWord(const QString& text, const TRMeasure& m) {
    double widest = 0;
    QTextBoundaryFinder bf(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype p = bf.toNextBoundary(); p > 0; p = bf.toNextBoundary()) {
      widest = std::max(widest, m.Width(text.mid(start, p - start).trimmed()));
      start = p;
    }
    return widest;
  }

  // Columns too narrow for the widest word of their values (a 13-digit bar
  // code broken over two lines) widen to hold it on one line, the room taken
  // from the columns with more than their own words need, so the grid keeps
  // its width; as far as that room goes. Each value's width on one line is
  // kept in oneLine (record by record, column by column; below 0 where not
  // measured), for the cells to be filled without measuring it again.
  void FitWords(const TRDetail& d, std::vector<double>& ws, const std::vector<int>& fields, const TRMeasure& m,
                std::vector<double>& oneLine) const {
    const size_t n = ws.size();
    // a column keeps room for its title on one line, as far as it had it
    std::vector<double> need(n, 0.0);
    for (size_t c = 0; c < n; ++c)
      need[c] = std::min(ws[c], m.Width(d.Columns[static_cast<qsizetype>(c)].Caption) + 2 * kCellPadding);
    oneLine.assign(FRecords.size() * n, -1.0);
    double* known = oneLine.data();
    for (const TRRecord& rec : FRecords)
      for (size_t c = 0; c < n; ++c, ++known) {
        const int f = fields[c];
        if (f < 0 || f >= rec.size()) continue;
        const QString& text = rec.at(f);
        const double room = ws[c] - 2 * kCellPadding;
        if (text.isEmpty()) {
          *known = 0;
          need[c] = std::max(need[c], std::min(0.0, room) + 2 * kCellPadding);
          continue;
        }
        if (!text.contains(u'\n')) {
          *known = m.Width(text);
          if (*known <= room) {
            need[c] = std::max(need[c], *known + 2 * kCellPadding);
            continue;
          }
        }
        need[c] = std::max(need[c], WidestWord(text, m) + 2 * kCellPadding + kEps);
      }
    double lack = 0, spare = 0;
    for (size_t c = 0; c < n; ++c) {
      lack += std::max(0.0, need[c] - ws[c]);
      spare += std::max(0.0, ws[c] - need[c]);
    }
    if (lack <= kEps || spare <= kEps) return;
    const double give = std::min(1.0, lack / spare), take = std::min(1.0, spare / lack);
    for (size_t c = 0; c < n; ++c) {
      if (need[c] > ws[c])
        ws[c] += (need[c] - ws[c]) * take;
      else
        ws[c] -= (ws[c] - need[c]) * give;
    }
  }

  void PlaceDetail(const TRDetail& d) {
    // Columns: shrunk in proportion when wider than the printable width.
    const double total = d.Width();
    const double scale = total > FWidth ? FWidth / total : 1.0;
    const qsizetype n = d.Columns.size();
    std::vector<double> xs(static_cast<size_t>(n)), ws(static_cast<size_t>(n));
    std::vector<int> fields(static_cast<size_t>(n));
    for (qsizetype c = 0; c < n; ++c) {
      ws[static_cast<size_t>(c)] = d.Columns[c].Width * scale;
      fields[static_cast<size_t>(c)] = FTpl.FieldIndex(d.Columns[c].Field);
    }
    const TRMeasure& m = M(FTpl.Font.Size);
    std::vector<double> oneLine;
    FitWords(d, ws, fields, m, oneLine);
    double x = FLeft;
    for (qsizetype c = 0; c < n; ++c) {
      xs[static_cast<size_t>(c)] = x;
      x += ws[static_cast<size_t>(c)];
    }
    const double lh = m.LineHeight();
    const float pt = static_cast<float>(FTpl.Font.Size);
    auto cell = [&](double cx, double cy, double cw, double ch, TRAlign align, const QString& text, int* lines,
                    double width = -1) {
      TRItem it;
      it.Kind = TRItemKind::Cell;
      it.Align = align;
      it.FontSize = pt;
      it.Rect = QRectF(cx, cy, cw, ch);
      *lines = FillText(it, text, std::max(0.0, cw - 2 * kCellPadding), m, width);
      return it;
    };

    // The title band (at y 0; moved down to each page's place).
    QList<TRItem> titles;
    double titleH = d.TitleHeight;
    {
      bool grouped = false;
      for (const TRColumn& c : d.Columns) grouped = grouped || !c.Group.isEmpty();
      double upper = grouped ? d.TitleHeight / 2 : d.TitleHeight, lower = grouped ? d.TitleHeight / 2 : 0;
      double upperNeed = 0, lowerNeed = 0, fullNeed = 0;
      struct TTitle {
        TRItem Item;
        int Band;  // 0 the group row, 1 under a group, 2 the whole band
      };
      std::vector<TTitle> cells;
      int lines = 0;
      for (qsizetype c = 0; c < n;) {
        const TRColumn& col = d.Columns[c];
        if (col.Group.isEmpty()) {
          cells.push_back({cell(xs[size_t(c)], 0, ws[size_t(c)], 0, col.TitleAlign, col.Caption, &lines), 2});
          fullNeed = std::max(fullNeed, lines * lh + kCellVPadding);
          ++c;
          continue;
        }
        qsizetype e = c;
        double spanW = 0;
        while (e < n && d.Columns[e].Group == col.Group) spanW += ws[size_t(e++)];
        const TRGroup* g = d.FindGroup(col.Group);
        cells.push_back({cell(xs[size_t(c)], 0, spanW, 0, g ? g->Align : TRAlign::Center, col.Group, &lines), 0});
        upperNeed = std::max(upperNeed, lines * lh + kCellVPadding);
        for (; c < e; ++c) {
          cells.push_back(
              {cell(xs[size_t(c)], 0, ws[size_t(c)], 0, d.Columns[c].TitleAlign, d.Columns[c].Caption, &lines), 1});
          lowerNeed = std::max(lowerNeed, lines * lh + kCellVPadding);
        }
      }
      if (grouped) {
        upper = std::max(upper, upperNeed);
        lower = std::max(lower, lowerNeed);
        if (fullNeed > upper + lower) lower = fullNeed - upper;
      } else {
        upper = std::max(upper, fullNeed);
      }
      titleH = upper + lower;
      for (TTitle& t : cells) {
        QRectF& r = t.Item.Rect;
        if (t.Band == 0) r = QRectF(r.left(), 0, r.width(), upper);
        if (t.Band == 1) r = QRectF(r.left(), upper, r.width(), lower);
        if (t.Band == 2) r = QRectF(r.left(), 0, r.width(), titleH);
        titles << std::move(t.Item);
      }
    }
    auto placeTitles = [&] {
      for (const TRItem& t : titles) {
        Items().append(t);
        Items().back().Rect.translate(0, FY);
      }
      FY += titleH;
      FTitled = true;
      FUsed = true;
    };

    if (FRecords.empty()) {
      if (FUsed && FY + titleH > FBodyBottom + kEps) NewPage();
      placeTitles();
      return;
    }
    std::vector<TRItem> row(static_cast<size_t>(n));
    const QString empty;
    const double* known = oneLine.data();
    for (const TRRecord& rec : FRecords) {
      double h = d.RowHeight;
      for (qsizetype c = 0; c < n; ++c, ++known) {
        const int f = fields[size_t(c)];
        const QString& text = f >= 0 && f < rec.size() ? rec.at(f) : empty;
        int lines = 0;
        row[size_t(c)] = cell(xs[size_t(c)], 0, ws[size_t(c)], 0, d.Columns[c].Align, text, &lines, *known);
        h = std::max(h, lines * lh + kCellVPadding);
      }
      if (FUsed && FY + h + (FTitled ? 0 : titleH) > FBodyBottom + kEps) NewPage();
      if (!FTitled) placeTitles();
      const bool clip = FY + h > FBodyBottom + kEps;
      int keepLines = 0;
      if (clip) {
        // Cut to fit: the row ends at the page's end and keeps the lines that
        // fit there, from its first, so the text starts at the row's top
        // (a text centred in the whole row would lie past the page).
        h = FBodyBottom - FY;
        keepLines = std::max(1, static_cast<int>(std::floor((h - kCellVPadding) / lh + kEps)));
      }
      for (TRItem& it : row) {
        it.Rect = QRectF(it.Rect.left(), FY, it.Rect.width(), h);
        it.Clip = clip;
        // Lines past the page are cut from a clipped row, so that one huge
        // text costs no more than its page; the last one kept ends with
        // "…", so the cut shows on the paper.
        if (clip && it.Lines.size() > keepLines) {
          it.Lines.resize(keepLines);
          MarkCut(it.Lines.last(), std::max(0.0, it.Rect.width() - 2 * kCellPadding), m);
        }
        Items().append(std::move(it));
      }
      FY += h;
      FUsed = true;
      if (clip) CloseClipped();
    }
  }

  const TReportTemplate& FTpl;
  const TRRecords& FRecords;
  const QDateTime FMoment;
  const TRPage FPage;
  QString FFamily;
  double FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0, FAnchorDelta = 0;
  double FHeaderH = 0, FFooterH = 0, FBodyTop = 0, FBodyBottom = 0;
  double FY = 0;
  bool FUsed = false, FTitled = false;
  std::vector<TRLaidPage> FPages;
  std::vector<TPending> FPending;
  std::map<double, std::unique_ptr<TRMeasure>> FMeasures;
};

}  // namespace

TReportPages LayoutReport(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment,
                          const TRPage* page) {
  return TLayouter(tpl, records, moment, page ? *page : tpl.Page).Run();
}

}  // namespace hsp
