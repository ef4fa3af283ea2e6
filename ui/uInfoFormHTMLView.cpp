// The member of TInfoFormHTML that loads a page into the web view. It is
// kept apart from the builders so that they stay free of widgets; this
// source goes into the screens library.
#include <QString>

#include "platform/WebView.h"
#include "ui/uInfoFormHTML.h"

void TInfoFormHTML::WriteHtmlToWB(hsp::WebView* wb, const std::string& HTMLCode) {
  if (!wb) return;
  // the page is UTF-8 and says so; the view reads what it names before returning
  wb->LoadHtml(QString::fromUtf8(HTMLCode.data(), static_cast<qsizetype>(HTMLCode.size())));
}

void TInfoFormHTML::WriteHtmlToWB(hsp::WebView* wb, const THtml& HTMLCode) { WriteHtmlToWB(wb, HTMLCode.str()); }
