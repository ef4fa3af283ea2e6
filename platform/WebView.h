#pragma once
// The read-only HTML view of documents and information pages: loaded from a
// text, synchronously, with no scripts; links are reported (linkClicked), not
// followed. Relative resource paths ("sys/css/docs.css", "sys/img/jq.png")
// resolve against the program folder.

#include <QTextBrowser>

namespace hsp {

class WebView : public QTextBrowser {
  Q_OBJECT
 public:
  // programFolder: where "sys/..." is found; the application's folder when empty.
  explicit WebView(QWidget* parent = nullptr, const QString& programFolder = QString());
  void SetProgramFolder(const QString& folder);
  // Replaces the page; everything it refers to is loaded before this returns.
  void LoadHtml(const QString& html);

 signals:
  void linkClicked(const QUrl& url);
};

}  // namespace hsp
