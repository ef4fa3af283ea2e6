#pragma once
// TFInvTipForm: the quick-view window of the stock-document lists, made once
// when the program starts and used again for every row. The list page's grid
// (TGridTipForm) prepares it for the row under the mouse and shows it as a
// borderless hover view, which closes itself 10 seconds after its page was
// written; a double click shows the same page modally, and a modal view
// stays open. The page is HTML of TInvToHTML in a read-only browser that
// shows no context menu and takes no right clicks.
//
// Main thread only.

#include <string>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QTimer;
namespace hsp {
class WebView;
}

class TFInvTipForm : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFInvTipForm(QWidget* parent = nullptr);

  hsp::WebView* sWebBrowser1;
  QTimer* tmr1;  // 10000 ms, single shot, off at start

  using TFFormParent::ReadData;
  // Prepares the page of a list row of record group zTypeGID; true when
  // there is one to show (only the stock-document groups have one).
  bool ReadData(int zTypeGID, int zDataRowIndex, const ISuperObject& pData);
  // Writes the prepared page into the browser; a window that is not modal
  // closes itself 10 seconds later.
  void ShowDataToWeb();
  const std::string& Html() const { return FHtml; }

  // Wires the window into the list pages' quick view (the shared window of
  // TGridTipForm and the row reader of TInvListF).
  static void InstallQuickView();

  static constexpr int kHoverMs = 10000;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::string FHtml;
};
