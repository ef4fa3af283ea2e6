#include "platform/WebView.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace hsp {

WebView::WebView(QWidget* parent, const QString& programFolder) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setReadOnly(true);
  SetProgramFolder(programFolder);
  connect(this, &QTextBrowser::anchorClicked, this, &WebView::linkClicked);
}

void WebView::SetProgramFolder(const QString& folder) {
  QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
  setSearchPaths({dir});
}

namespace {

// The text browser lays out block elements only: a list is always a column
// and a div takes no width. Three fragments of the pages need a form it can
// draw: the breadcrumb trail (a list of class "breadcrumb") becomes one
// paragraph of inline items, a progress bar (a div of class "bar" with a
// width in percent inside a div of class "progress") a table row whose first
// cell takes that width, and the caption of a panel (the attribute
// data-beforeContent of a div of class "bs-docs-example", which a style
// sheet would draw) a first paragraph of class "docs-caption" in the panel.
QString ForTextLayout(QString html) {
  static const QRegularExpression panel(R"re(<div class="bs-docs-example" data-beforeContent="([^"]*)">)re");
  html.replace(panel, R"(<div class="bs-docs-example"><p class="docs-caption">\1</p>)");
  static const QRegularExpression trail(R"(<ul class="breadcrumb">(.*?)</ul>)",
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression itemOpen(R"(<li( class="[^"]*")?>)");
  static const QRegularExpression bar(
      R"re(<div class="progress[^"]*"><div class="bar" style="width: (\d+)%;"></div>(</div>)?)re");
  QString out;
  qsizetype at = 0;
  for (auto it = trail.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString items = m.captured(1);
    items.replace(itemOpen, "<span\\1>").replace("</li>", "</span> ");
    out += html.mid(at, m.capturedStart() - at) + "<p class=\"breadcrumb\">" + items + "</p>";
    at = m.capturedEnd();
  }
  html = out + html.mid(at);
  out.clear();
  at = 0;
  for (auto it = bar.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int width = std::clamp(m.captured(1).toInt(), 0, 100);
    QString row;
    if (width > 0) row += QString("<td class=\"bar\" width=\"%1%\" bgcolor=\"#149bdf\">&nbsp;</td>").arg(width);
    if (width < 100) row += "<td>&nbsp;</td>";
    out += html.mid(at, m.capturedStart() - at) +
           "<table class=\"progress\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>" + row +
           "</tr></table>";
    at = m.capturedEnd();
  }
  return out + html.mid(at);
}

// Reads every picture of the page into its resources now: the text browser
// would read them only when it lays the page out, later, from the event loop.
void LoadImages(QTextDocument* doc) {
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    }
}

}  // namespace

void WebView::LoadHtml(const QString& html) {
  setHtml(ForTextLayout(html));  // style sheets are read while parsing
  LoadImages(document());
}

}  // namespace hsp
