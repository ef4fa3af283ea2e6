/*
 * Shows the HTML page of one stock-document row in a browser widget, either as a hover window on a
 * timer or modally. InstallQuickView hands over two hooks; the reader hook then runs ReadData,
 * which keeps the page in FHtml, and ShowDataToWeb, which writes it out. A modal opening writes
 * the same FHtml once more from showEvent.
 */
#include "stock/uInvTipForm.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/WebView.h"
#include "stock/uInvToHTML.h"
#include "ui/uGridTipForm.h"
#include "ui/uInfoFormHTML.h"
#include "ui/uInvListF.h"
#include "ui/uScreenClasses.h"

TFInvTipForm::TFInvTipForm(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FInvTipForm"));
  setWindowTitle(QStringLiteral("单据信息"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  sWebBrowser1 = new hsp::WebView(this);
  sWebBrowser1->setObjectName(QStringLiteral("sWebBrowser1"));
  sWebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
  sWebBrowser1->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  // The filter sits on the view and on its viewport, because a scroll area receives its mouse
  // events through the viewport.
  sWebBrowser1->viewport()->installEventFilter(this);
  sWebBrowser1->installEventFilter(this);
  lay->addWidget(sWebBrowser1);
  resize(894, 572);

  tmr1 = new QTimer(this);
  tmr1->setObjectName(QStringLiteral("tmr1"));
  tmr1->setSingleShot(true);
  tmr1->setInterval(kHoverMs);
  connect(tmr1, &QTimer::timeout, this, [this] {
    tmr1->stop();
    close();
  });
}

bool TFInvTipForm::ReadData(int zTypeGID, int zDataRowIndex, const ISuperObject& pData) {
  if (pData.IsNil()) return false;
  // A nil row returns before this line and keeps the former page, while a group without a quick
  // view replaces it with an empty one.
  FHtml = TInvToHTML::RowPage(zTypeGID, zDataRowIndex, pData);
  return !FHtml.empty();
}

void TFInvTipForm::ShowDataToWeb() {
  tmr1->stop();
  // Stopping first gives each new row the full interval instead of the rest of the previous one.
  if (!isModal()) tmr1->start();
  TInfoFormHTML::WriteHtmlToWB(sWebBrowser1, FHtml);
}

void TFInvTipForm::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  tmr1->stop();
  if (isModal()) TInfoFormHTML::WriteHtmlToWB(sWebBrowser1, FHtml);
}

bool TFInvTipForm::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::ContextMenu:
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) return true;
      break;
    default:
      break;
  }
  return TFFormParent::eventFilter(o, e);
}

void TFInvTipForm::InstallQuickView() {
  TGridTipForm::SetTipWindowHook(
      [] { return qobject_cast<QDialog*>(TSharedForms::Get(TFInvTipForm::staticMetaObject.className())); });
  TInvListF::SetTipReader([](QWidget* pFrame, int zTypeGID, int ARow, const ISuperObject& zRow) {
    // The cast gives null for any other kind of window, which the list sees as no tip.
    auto* form = qobject_cast<TFInvTipForm*>(pFrame);
    if (!form || !form->ReadData(zTypeGID, ARow, zRow)) return false;
    form->ShowDataToWeb();
    return true;
  });
}
