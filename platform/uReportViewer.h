#pragma once
// ReportViewer: the print viewer over laid-out report pages. The pages are
// laid out once by the caller and handed over; the viewer draws only the
// pages that come into view, so a list of thousands of pages opens at once
// and keeps its memory.
//
// View modes: 1 the pages one under the other (scrolled), 2 one whole page
// fitted to the view, 3 all pages side by side in rows (no zooming).

#include <QAbstractScrollArea>

#include <memory>

#include "platform/uReportLayout.h"

namespace hsp {

class ReportViewer : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ReportViewer(QWidget* parent = nullptr);

  void SetPages(std::shared_ptr<const TReportPages> pages);
  const TReportPages* Pages() const { return FPages.get(); }
  int PageCount() const { return FPages ? FPages->PageCount() : 0; }

  int CurPageNo() const { return FCurPage; }  // from 1; 0 without pages
  void SetCurPageNo(int no);
  int ViewMode() const { return FMode; }
  void SetViewMode(int mode);

  double Zoom() const { return FZoom; }
  // Until one of these is used, a page wider than the view is shown at the
  // view's width (also after the view is resized).
  void ZoomIn();
  void ZoomOut();
  void FitInView();   // a whole page's height
  void FitToWidth();  // a page's width

  // How many pages were drawn since the last call (a page drawn twice counts twice).
  int TakePaintedCount();

 signals:
  void StatusChange();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  double PxPerCm() const;
  QSizeF PagePx() const;
  int Columns() const;
  double RowPitch() const;
  void UpdateBars();
  void SetZoom(double z);
  void AutoFit();
  void ScrollToPage(int no);
  void PageFromScroll();

  std::shared_ptr<const TReportPages> FPages;
  int FMode = 1;
  double FZoom = 1.0;
  int FCurPage = 0;
  int FPainted = 0;
  bool FScrolling = false;
  bool FAutoFit = true;
};

}  // namespace hsp
