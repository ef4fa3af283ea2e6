/*
 * Prints the chosen range of laid-out pages on a QPrinter through the shared painting routine.
 */
#include "platform/uReportPrint.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "platform/uReportPainter.h"

namespace hsp {

bool PrintReportPages(QPrinter& printer, const TReportPages& pages) {
  if (pages.PageCount() == 0) return false;
  printer.setFullPage(true);
  printer.setPageLayout(ReportPageLayout(pages.Page));
  int from = 1, to = pages.PageCount();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    // Printer pages count from 1 and are cut to the layout: of 3 pages, a range 2 to 9 prints 2
    // and 3.
    from = std::max(1, printer.fromPage());
    to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
  }
  QPainter p;
  if (!p.begin(&printer)) return false;
  for (int i = from; i <= to; ++i) {
    if (i > from && !printer.newPage()) return false;
    PaintReportPage(p, pages, i - 1, printer.resolution());
  }
  return p.end();
}

}  // namespace hsp
