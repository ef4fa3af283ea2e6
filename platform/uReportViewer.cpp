/*
 * Shows the pages of a finished report in a scroll area, painting them at the current zoom and
 * tracking a current page. Mode 1 stacks the pages in one column, mode 2 shows a single page
 * without scrolling and mode 3 sets four pages to a row. Changes of pages, zoom or mode set the
 * scroll ranges first, then scroll to the current page, repaint and emit StatusChange. Scrolling
 * by hand goes the other way and derives the current page from the bar's position.
 */
#include "platform/uReportViewer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "platform/uReportPainter.h"

namespace hsp {

namespace {
constexpr int kGap = 12;  // px between pages and around them
constexpr double kMinZoom = 0.1, kMaxZoom = 8.0, kZoomStep = 1.25;
constexpr int kAllPagesColumns = 4;
}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer erases the viewport before painting, so each paint must cover its whole area.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills the background itself
}

void ReportViewer::SetPages(std::shared_ptr<const TReportPages> pages) {
  FPages = std::move(pages);
  const int n = PageCount();
  // The current page survives a reload where it can: page 7 becomes 3 when only 3 pages arrive. 0
  // stands for no pages and turns into 1 once there are some.
  FCurPage = n == 0 ? 0 : std::clamp(FCurPage, 1, n);
  UpdateBars();
  AutoFit();
  ScrollToPage(FCurPage);
  viewport()->update();
  emit StatusChange();
}

// Only shrinks: a page that already fits the width keeps its zoom. At 96 dpi a 29.7 cm wide page
// takes about 1122 px, so an 800 px viewport gives (800 - 24) / 1122 = 0.69. The tolerance avoids
// setting the same zoom again when a resize leads back here.
void ReportViewer::AutoFit() {
  if (!FAutoFit || FMode != 1 || !FPages) return;
  const double w = FPages->PaperSize().width() * logicalDpiX() / 2.54;
  const double fit = (viewport()->width() - 2 * kGap) / w;
  if (fit < 1.0 && std::abs(fit - FZoom) > 1e-3) SetZoom(fit);
}

// One factor serves both axes, so the fits to height use the horizontal dpi as well.
double ReportViewer::PxPerCm() const { return FZoom * logicalDpiX() / 2.54; }

QSizeF ReportViewer::PagePx() const {
  if (!FPages) return {};
  const QSizeF cm = FPages->PaperSize();
  return {cm.width() * PxPerCm(), cm.height() * PxPerCm()};
}

int ReportViewer::Columns() const { return FMode == 3 ? kAllPagesColumns : 1; }

double ReportViewer::RowPitch() const { return PagePx().height() + kGap; }

void ReportViewer::UpdateBars() {
  const QSizeF page = PagePx();
  const int n = PageCount();
  if (FMode == 2 || n == 0) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    return;
  }
  // Rounds up, so a part-filled last row counts: 9 pages in 4 columns make (9 + 3) / 4 = 3 rows.
  const int rows = (n + Columns() - 1) / Columns();
  const double w = Columns() * (page.width() + kGap) + kGap;
  const double h = rows * RowPitch() + kGap;
  const QSize vp = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(w)) - vp.width()));
  horizontalScrollBar()->setPageStep(vp.width());
  // very long lists: the range of a scroll bar is an int of pixels, ample for
  // tens of thousands of pages at the zooms offered
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::min(h, 2.0e9)) - vp.height()));
  verticalScrollBar()->setPageStep(vp.height());
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(RowPitch() / 10)));
}

void ReportViewer::SetZoom(double z) {
  // In mode 3 the zoom follows from the viewport's width alone, so requests to change it are
  // ignored.
  if (FMode == 3) return;
  FZoom = std::clamp(z, kMinZoom, kMaxZoom);
  UpdateBars();
  ScrollToPage(FCurPage);
  viewport()->update();
  emit StatusChange();
}

void ReportViewer::ZoomIn() {
  // A zoom chosen by hand ends the automatic fit, or the next resize could undo it.
  FAutoFit = false;
  SetZoom(FZoom * kZoomStep);
}

void ReportViewer::ZoomOut() {
  FAutoFit = false;
  SetZoom(FZoom / kZoomStep);
}

void ReportViewer::FitInView() {
  if (!FPages) return;
  FAutoFit = false;
  const double h = FPages->PaperSize().height() * logicalDpiX() / 2.54;
  SetZoom((viewport()->height() - 2 * kGap) / h);
}

void ReportViewer::FitToWidth() {
  if (!FPages) return;
  FAutoFit = false;
  const double w = FPages->PaperSize().width() * logicalDpiX() / 2.54;
  SetZoom((viewport()->width() - 2 * kGap) / w);
}

// Modes 2 and 3 work out their own zoom: mode 2 fits the whole page, mode 3 fits four pages and
// five gaps across. Mode 1 keeps the zoom it finds.
void ReportViewer::SetViewMode(int mode) {
  if (mode < 1 || mode > 3) return;
  FMode = mode;
  if (FPages) {
    const QSizeF cm = FPages->PaperSize();
    const double dpcm = logicalDpiX() / 2.54;
    const QSize vp = viewport()->size();
    if (mode == 2)
      FZoom = std::clamp(std::min((vp.width() - 2.0 * kGap) / (cm.width() * dpcm),
                                  (vp.height() - 2.0 * kGap) / (cm.height() * dpcm)),
                         kMinZoom, kMaxZoom);
    else if (mode == 3)
      FZoom = std::clamp((vp.width() - (kAllPagesColumns + 1.0) * kGap) / (kAllPagesColumns * cm.width() * dpcm),
                         kMinZoom, kMaxZoom);
  }
  UpdateBars();
  ScrollToPage(FCurPage);
  viewport()->update();
  emit StatusChange();
}

void ReportViewer::SetCurPageNo(int no) {
  const int n = PageCount();
  if (n == 0) return;
  FCurPage = std::clamp(no, 1, n);
  ScrollToPage(FCurPage);
  viewport()->update();
  emit StatusChange();
}

void ReportViewer::ScrollToPage(int no) {
  if (no < 1 || FMode == 2) return;
  // setValue calls scrollContentsBy before it returns. The flag keeps that call from deriving a
  // page from the position, which near the end of the list may differ from the page asked for.
  FScrolling = true;
  const int row = (no - 1) / Columns();
  verticalScrollBar()->setValue(static_cast<int>(std::min(row * RowPitch(), 2.0e9)));
  FScrolling = false;
}

void ReportViewer::PageFromScroll() {
  const int n = PageCount();
  if (n == 0 || FMode == 2) return;
  // the page whose row holds the middle of the view
  const double mid = verticalScrollBar()->value() + viewport()->height() / 2.0 - kGap;
  // With a pitch of 500, a view 600 high and the bar at 450, the middle is 450 + 300 - 12 = 738,
  // which is row 1.
  const int row = std::max(0, static_cast<int>(mid / RowPitch()));
  int no = row * Columns() + 1;
  // At the very top page 1 wins, even when small pages put the middle of the view in a lower row.
  if (verticalScrollBar()->value() == 0) no = 1;
  no = std::clamp(no, 1, n);
  // A row holds several pages in mode 3, so a current page already in the middle row stays: with
  // row 1 found, page 7 is kept instead of falling back to 5.
  if (FMode == 3 && FCurPage >= no && FCurPage < no + Columns()) return;
  if (no != FCurPage) {
    FCurPage = no;
    emit StatusChange();
  }
}

void ReportViewer::scrollContentsBy(int, int) {
  if (!FScrolling) PageFromScroll();
  viewport()->update();
}

void ReportViewer::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  if (FMode != 1) {
    // Setting the same mode again recomputes the zoom for the new size.
    SetViewMode(FMode);
  } else {
    UpdateBars();
    AutoFit();
  }
}

void ReportViewer::keyPressEvent(QKeyEvent* e) {
  // Mode 2 has empty scroll ranges, so these keys turn pages here; SetCurPageNo stops them at the
  // first and last page.
  if (FMode == 2 && (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp)) {
    SetCurPageNo(FCurPage + (e->key() == Qt::Key_PageDown ? 1 : -1));
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

// Answers the pages painted since the last call and resets the count.
int ReportViewer::TakePaintedCount() { return std::exchange(FPainted, 0); }

void ReportViewer::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
  const int n = PageCount();
  if (n == 0) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QSizeF page = PagePx();
  const double dpi = FZoom * logicalDpiX();
  const QSize vp = viewport()->size();
  auto drawPage = [&](int index, const QPointF& at) {
    const QRectF r(at, page);
    p.fillRect(r.translated(3, 3), QColor(0x50, 0x50, 0x50));
    p.fillRect(r, Qt::white);
    // Without save and restore, the shift and clip of one page would carry over to the next.
    p.save();
    p.translate(at);
    p.setClipRect(QRectF(QPointF(0, 0), page));
    // The zoom reaches the page painter through dpi; the painter itself is only moved, not scaled.
    PaintReportPage(p, *FPages, index, dpi);
    p.restore();
    ++FPainted;
  };
  if (FMode == 2) {
    drawPage(FCurPage - 1, QPointF(std::max<double>(kGap, (vp.width() - page.width()) / 2), kGap));
    return;
  }
  const int cols = Columns();
  const double rowW = cols * (page.width() + kGap) + kGap;
  const double x0 = std::max(0.0, (vp.width() - rowW) / 2) - horizontalScrollBar()->value();
  const double y0 = -static_cast<double>(verticalScrollBar()->value());
  // Starts at the first row in view, so rows scrolled past cost nothing: at 1100 with a pitch of
  // 500, (1100 - 12) / 500 gives row 2.
  const int firstRow = std::max(0, static_cast<int>((-y0 - kGap) / RowPitch()));
  for (int row = firstRow;; ++row) {
    const double top = y0 + kGap + row * RowPitch();
    if (top > vp.height()) break;
    for (int c = 0; c < cols; ++c) {
      const int index = row * cols + c;
      // Ends the painting after the last page, which may stand in the middle of a row.
      if (index >= n) return;
      drawPage(index, QPointF(x0 + kGap + c * (page.width() + kGap), top));
    }
  }
}

}  // namespace hsp
