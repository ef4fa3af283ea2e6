/*
 * Draws laid-out pages with a QPainter and writes them out as PDF or PNG. PaintReportPage is the
 * one drawing routine: it turns the layout's centimetres into device dots and draws the items in
 * list order, changing clip and font only when an item needs it. The PDF export paints every page
 * into one QSaveFile. The PNG export renders every page to its own temporary file, then renames
 * them one by one through ReplaceWithTemp.
 */
#include "platform/uReportPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace hsp {

namespace {

// Cell borders and lines: thin, 0.2 mm.
constexpr double kPenWidthCm = 0.02;

// The fonts and measures of one painting, by point size.
class TFonts {
public:
  TFonts(const QString& family, double fontScale, const QPaintDevice* dev)
      : FFamily(family), FScale(fontScale), FDev(dev) {}
  // Font is scaled for the device, while Measure keeps the plain size because it answers in cm,
  // which the painter multiplies by its own dots per cm. Fm is built from Font, so Font must stay
  // declared before it.
  struct TEntry {
    QFont Font;
    QFontMetricsF Fm;
    TRMeasure Measure;
    TEntry(const QString& family, double pt, double scale, const QPaintDevice* dev)
        : Font(ReportFont(family, pt * scale)), Fm(Font, dev), Measure(family, pt) {}
  };
  // Builds the entry of a size on first use; the reference holds as long as this TFonts does.
  const TEntry& At(float pt) {
    auto it = FEntries.find(pt);
    if (it == FEntries.end()) it = FEntries.emplace(pt, std::make_unique<TEntry>(FFamily, pt, FScale, FDev)).first;
    return *it->second;
  }

private:
  QString FFamily;
  double FScale;
  const QPaintDevice* FDev;
  std::map<float, std::unique_ptr<TEntry>> FEntries;
};

}  // namespace

// Takes the portrait size even for landscape, because QPageLayout turns the paper itself. A4 of
// 21.0 x 29.7 cm becomes 210 x 297 mm.
QPageLayout ReportPageLayout(const TRPage& page) {
  const QSizeF cm = page.PortraitSize();
  const QPageSize size(QSizeF(cm.width() * 10, cm.height() * 10), QPageSize::Millimeter, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size,
                     page.Orientation == TROrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

void PaintReportPage(QPainter& p, const TReportPages& pages, int index, double dpi) {
  // A page index out of range or a painter that is not active draws nothing.
  if (index < 0 || index >= pages.PageCount() || !p.isActive()) return;
  const QPaintDevice* dev = p.device();
  if (dpi <= 0) dpi = dev->logicalDpiX();
  const double k = dpi / 2.54;  // dots per cm
  // Fonts are sized in points of the device: scaled so that a point is
  // 1/72 inch at dpi.
  TFonts fonts(pages.FontFamily, dpi / dev->logicalDpiY(), dev);
  const TRLaidPage& page = pages.At(index);
  const QRectF clip(page.ClipRect.left() * k, page.ClipRect.top() * k, page.ClipRect.width() * k,
                    page.ClipRect.height() * k);

  p.save();
  QPen pen(Qt::black);
  // At 150 dpi k is about 59, so the pen is about 1.2 dots wide. Below 63.5 dpi the floor of half
  // a dot takes over.
  pen.setWidthF(std::max(kPenWidthCm * k, 0.5));
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  bool clipped = false;
  // No item has a negative size, so the first text always sets the font.
  float curSize = -1;  // the size of the painter's font
  for (const TRItem& it : page.Items) {
    if (it.Clip != clipped) {
      clipped = it.Clip;
      if (clipped)
        p.setClipRect(clip);
      else
        p.setClipping(false);
    }
    const QRectF r(it.Rect.left() * k, it.Rect.top() * k, it.Rect.width() * k, it.Rect.height() * k);
    if (it.Kind == TRItemKind::Line) {
      p.drawLine(r.topLeft(), r.bottomRight());
      continue;
    }
    if (it.Kind == TRItemKind::Cell) p.drawRect(r);
    // Stands after drawRect so that an empty cell still gets its border.
    if (it.Text.isEmpty() && it.Lines.isEmpty()) continue;
    const TFonts::TEntry& f = fonts.At(it.FontSize);
    if (curSize != it.FontSize) {
      p.setFont(f.Font);
      curSize = it.FontSize;
    }
    const double pad = (it.Kind == TRItemKind::Cell ? kCellPadding : kBoxPadding) * k;
    const double lh = f.Measure.LineHeight() * k;
    const int n = it.LineCount();
    // Centres the block of n lines in the rectangle: with two lines of 10 dots around y = 100 the
    // line tops are 90 and 100, and the ascent leads from a top to its baseline.
    double baseline = r.center().y() - n * lh / 2 + f.Measure.Ascent() * k;
    for (int i = 0; i < n; ++i, baseline += lh) {
      const QString& line = it.Line(i);
      // The loop header still moves the baseline on, so an empty line keeps its room.
      if (line.isEmpty()) continue;
      double x = r.left() + pad;
      if (it.Align != TRAlign::Left) {
        const double w = f.Fm.horizontalAdvance(line);
        x = it.Align == TRAlign::Right ? r.right() - pad - w : r.center().x() - w / 2;
      }
      p.drawText(QPointF(x, baseline), line);
    }
  }
  p.restore();
}

QString TitleWithoutBlanks(const QString& title) {
  QString t;
  t.reserve(title.size());
  for (QChar c : title)
    if (!c.isSpace()) t += c;
  return t;
}

bool ExportReportPdf(const TReportPages& pages, const QString& file, const QString& title, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (pages.PageCount() == 0) return fail(QStringLiteral("no page"));
  QSaveFile f(file);
  if (!f.open(QIODevice::WriteOnly)) return fail(f.errorString());
  {
    // The writer and its painter live in a block of their own, so the document is complete in f
    // before its error is read and commit replaces the target.
    QPdfWriter w(&f);
    w.setTitle(TitleWithoutBlanks(title));
    w.setResolution(1200);
    w.setPageLayout(ReportPageLayout(pages.Page));
    QPainter p;
    if (!p.begin(&w)) {
      f.cancelWriting();
      return fail(QStringLiteral("the PDF cannot be painted"));
    }
    for (int i = 0; i < pages.PageCount(); ++i) {
      // Beginning to paint opens the first page, so a new one is asked for only from the second
      // on.
      if (i > 0) w.newPage();
      PaintReportPage(p, pages, i, w.resolution());
    }
    p.end();
  }
  if (f.error() != QFileDevice::NoError) {
    const QString why = f.errorString();
    f.cancelWriting();
    return fail(why);
  }
  if (!f.commit()) return fail(f.errorString());
  return true;
}

QImage RenderReportPage(const TReportPages& pages, int index, double dpi) {
  const QSizeF cm = pages.PaperSize();
  // A4 at 150 dpi gives 1240 x 1754 pixels.
  QImage img(static_cast<int>(std::lround(cm.width() / 2.54 * dpi)),
             static_cast<int>(std::lround(cm.height() / 2.54 * dpi)), QImage::Format_RGB32);
  // The image carries its resolution, 5906 dots per metre for 150 dpi. PaintReportPage reads it
  // back as the logical dpi, so the font scale comes out as 1.
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintReportPage(p, pages, index, dpi);
  return img;
}

QString PngPageFile(const QString& file, int pageNo, int pageCount) {
  if (pageCount <= 1) return file;
  const QFileInfo fi(file);
  const QString suffix = fi.suffix();
  QString base = file;
  // Chops the dot as well: page 2 of "report.png" is "report_2.png", and of "report" it is
  // "report_2".
  if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
  return base + u'_' + QString::number(pageNo) + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

namespace {

// The mode a file made by the user gets (0666 less the process's umask); the
// temporary file a file is written to first is private to its owner.
std::filesystem::perms NewFileMode() {
  // Holds when the status file cannot be read or has no such line; the mode is then 0644.
  unsigned mask = 022;
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
      if (line.startsWith("Umask:")) {
        bool ok = false;
        const unsigned m = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) mask = m;
        break;
      }
  return static_cast<std::filesystem::perms>(0666u & ~mask);
}

}  // namespace

bool ReplaceWithTemp(const QString& tmp, const QString& target, QString* error) {
  std::error_code ec;
  std::filesystem::permissions(std::filesystem::path(tmp.toStdString()), NewFileMode(),
                               std::filesystem::perm_options::replace, ec);
  // A mode that cannot be set does not stop the replacement; only the rename decides the answer.
  ec.clear();
  std::filesystem::rename(std::filesystem::path(tmp.toStdString()), std::filesystem::path(target.toStdString()), ec);
  if (ec) {
    QFile::remove(tmp);
    if (error) *error = QString::fromStdString(ec.message());
    return false;
  }
  return true;
}

bool ExportReportPng(const TReportPages& pages, const QString& file, QStringList* written, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const int count = pages.PageCount();
  if (count == 0) return fail(QStringLiteral("no page"));
  QStringList temps;
  auto dropTemps = [&] {
    for (const QString& t : temps) QFile::remove(t);
  };
  for (int i = 0; i < count; ++i) {
    const QFileInfo target(PngPageFile(file, i + 1, count));
    QTemporaryFile tmp(target.dir().filePath(u'.' + target.fileName() + QStringLiteral(".XXXXXX")));
    // The files must outlive this loop for the renaming below, so each failure path has to delete
    // them itself.
    tmp.setAutoRemove(false);
    if (!tmp.open()) {
      dropTemps();
      return fail(tmp.errorString());
    }
    temps << tmp.fileName();
    if (!RenderReportPage(pages, i).save(&tmp, "PNG") || !tmp.flush()) {
      const QString why = tmp.errorString();
      dropTemps();
      return fail(why.isEmpty() ? QStringLiteral("the picture cannot be written") : why);
    }
  }
  if (written) written->clear();
  for (int i = 0; i < count; ++i) {
    const QString target = PngPageFile(file, i + 1, count);
    QString why;
    if (!ReplaceWithTemp(temps[i], target, &why)) {
      // ReplaceWithTemp has already removed the temporary file it failed on, so only the later
      // ones are left.
      for (int j = i + 1; j < count; ++j) QFile::remove(temps[j]);
      return fail(why);
    }
    if (written) *written << target;
  }
  return true;
}

}  // namespace hsp
