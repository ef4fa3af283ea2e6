#pragma once
// Draws laid-out report pages (uReportLayout) with one QPainter routine onto
// any paint device: a printer (preview and print, through uReportPrint), a
// PDF writer, an image.
// The exports write through a temporary file beside the target and replace
// the target only when everything was written, so a failed export keeps the
// old file.

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "platform/uReportLayout.h"

class QPainter;

namespace hsp {

// Draws page index (from 0) with the paper's top-left corner at the
// painter's origin, dpi dots per inch (0: the device's own resolution).
void PaintReportPage(QPainter& p, const TReportPages& pages, int index, double dpi = 0);

// The paper of a report page as a page layout without margins (the PDF
// writer's and the printer's).
QPageLayout ReportPageLayout(const TRPage& page);

// The title as a document title: without any blank.
QString TitleWithoutBlanks(const QString& title);

// Writes the pages as a PDF document (fonts embedded) titled with the title
// without its blanks. Answers whether the file was written; on failure the
// old file is untouched and error tells why.
bool ExportReportPdf(const TReportPages& pages, const QString& file, const QString& title, QString* error = nullptr);

// Page index drawn on white at dpi.
QImage RenderReportPage(const TReportPages& pages, int index, double dpi = 150);

// The file of page pageNo (from 1) of a PNG export to file: the file itself
// for a single page, else the name + "_" + pageNo before the extension.
QString PngPageFile(const QString& file, int pageNo, int pageCount);

// Writes every page as a PNG at 150 dpi (names by PngPageFile). All pages
// are written to temporary files first and renamed onto their names only
// when all were written. written receives the files made.
bool ExportReportPng(const TReportPages& pages, const QString& file, QStringList* written = nullptr,
                     QString* error = nullptr);

// Replaces target with the finished temporary file tmp (in the same folder).
// Answers false, leaving target as it was, when it cannot.
bool ReplaceWithTemp(const QString& tmp, const QString& target, QString* error = nullptr);

}  // namespace hsp
