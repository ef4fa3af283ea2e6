#include "platform/uReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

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
    // Break opportunities of the paragraph, then the longest fitting run of
    // them from each line start (found by halving).
    QList<qsizetype> breaks;
    QTextBoundaryFinder bf(QTextBoundaryFinder::Line, para.toString());
    for (qsizetype p = bf.toNextBoundary(); p > 0; p = bf.toNextBoundary()) breaks << p;
    if (breaks.isEmpty() || breaks.last() != para.size()) breaks << para.size();
    QTextBoundaryFinder gf(QTextBoundaryFinder::Grapheme, para.toString());
    qsizetype start = 0;
    qsizetype bi = 0;
    while (start < para.size()) {
      while (bi < breaks.size() && breaks[bi] <= start) ++bi;
      // the largest break index k with para[start, breaks[k]) fitting
      qsizetype lo = bi, hi = breaks.size() - 1, best = -1;
      while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (fits(trimEnd(para.mid(start, breaks[mid] - start)))) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      qsizetype end;
      if (best >= 0) {
        end = breaks[best];
      } else {
        // A word wider than the line alone: cut it between characters.
        const qsizetype wordEnd = bi < breaks.size() ? breaks[bi] : para.size();
        QList<qsizetype> chars;
        gf.setPosition(start);
        for (qsizetype p = gf.toNextBoundary(); p > 0 && p <= wordEnd; p = gf.toNextBoundary()) chars << p;
        if (chars.isEmpty()) chars << wordEnd;
        qsizetype clo = 0, chi = chars.size() - 1, cbest = 0;
        while (clo <= chi) {
          const qsizetype mid = (clo + chi) / 2;
          if (fits(para.mid(start, chars[mid] - start))) {
            cbest = mid;
            clo = mid + 1;
          } else {
            chi = mid - 1;
          }
        }
        end = chars[cbest];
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

TReportPages LayoutReport(const TReportTemplate& tpl, const TRRecords& records, const QDateTime& moment,
                          const TRPage* page) {
  TReportPages out;
  out.Page = page ? *page : tpl.Page;
  out.FontFamily = tpl.Font.Family();
  (void)records;
  (void)moment;
  return out;
}

}  // namespace hsp
