// The member of TInfoFormHTML that loads a page into the web view. It is
// kept apart from the builders so that they stay free of widgets; this
// source goes into the screens library.
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include "platform/WebView.h"
#include "ui/uInfoFormHTML.h"

namespace {

// Reads every picture of the page into the page's resources now; the text
// browser would read them only when it lays the page out, later, from the
// event loop.
void LoadImages(QTextDocument* zDoc) {
  for (QTextBlock block = zDoc->begin(); block.isValid(); block = block.next())
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) zDoc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    }
}

}  // namespace

void TInfoFormHTML::WriteHtmlToWB(hsp::WebView* wb, const std::string& HTMLCode) {
  if (!wb) return;
  // the page is UTF-8 and says so; parsing reads its style sheets at once
  wb->LoadHtml(QString::fromUtf8(HTMLCode.data(), static_cast<qsizetype>(HTMLCode.size())));
  LoadImages(wb->document());
}

void TInfoFormHTML::WriteHtmlToWB(hsp::WebView* wb, const THtml& HTMLCode) { WriteHtmlToWB(wb, HTMLCode.str()); }
