#pragma once
// Prints laid-out report pages (uReportLayout) on a printer with the one
// painting routine of uReportPainter. Apart from the engine because the
// printer is of Qt's print support, which stands on widgets.

#include "platform/uReportLayout.h"

class QPrinter;

namespace hsp {

// Prints the pages onto the printer: its paper set to the layout's page, full
// page, the printer's page range (all pages when it has none). Answers false
// when the printer cannot be painted on or there is no page.
bool PrintReportPages(QPrinter& printer, const TReportPages& pages);

}  // namespace hsp
