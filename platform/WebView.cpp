#include "platform/WebView.h"

#include <QCoreApplication>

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

void WebView::LoadHtml(const QString& html) { setHtml(html); }

}  // namespace hsp
