/*
 * Keeps pages on one tab control without a list of its own: the tab's object name is the key, and
 * the page frame is the tab's direct child. OpenPage reuses a tab found by name or builds one, and
 * a change of the current tab leads through TabShown to the frame's Action. For a tab with a
 * frame, the close button and the close hook both end in ClosePage, where the frame can refuse.
 */
#include "uFirstForm.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

#include "app/uStartUp.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"

TFFirstForm::TFFirstForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fFirstForm"));
  setWindowTitle(QString::fromUtf8(cAppTitle));
  hsp::Skin::SetSection(this, QString::fromUtf8(hsp::section::Form));
  resize(1200, 760);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  pgc_Main = new QTabWidget(this);
  pgc_Main->setObjectName(QStringLiteral("pgc_Main"));
  pgc_Main->setTabsClosable(true);
  pgc_Main->setDocumentMode(true);
  lay->addWidget(pgc_Main);
  connect(pgc_Main, &QTabWidget::currentChanged, this, &TFFirstForm::TabShown);
  connect(pgc_Main, &QTabWidget::tabCloseRequested, this, &TFFirstForm::CloseTab);
  // pgc_Main must exist before this window is published, since the close hook leads straight to
  // ClosePage, which uses it.
  TCon::SetMainForm(this);
  TFrFrameParentClient::SetCloseTabHook([this](TFrFrameParentClient* f) { return ClosePage(f); });
}

TFFirstForm::~TFFirstForm() {
  // The pages go first, while the hooks they may call still point here.
  disconnect(pgc_Main, nullptr, this, nullptr);
  // Left to QWidget, the children would be deleted only after this body, when the hook and the
  // main form are already withdrawn. The disconnect keeps tabs that vanish one by one from
  // triggering Action.
  delete pgc_Main;
  TFrFrameParentClient::SetCloseTabHook(nullptr);
  if (TCon::MainForm() == this) TCon::SetMainForm(nullptr);
}

QWidget* TFFirstForm::FindTab(const std::string& zTabName) const {
  const QString name = QString::fromStdString(zTabName);
  for (int i = 0; i < pgc_Main->count(); ++i)
    if (pgc_Main->widget(i)->objectName() == name) return pgc_Main->widget(i);
  return nullptr;
}

// A frame nested deeper inside a page is not taken for the page itself. A null tab is allowed:
// TabShown gets index -1 once the last tab has gone, and widget(-1) is null.
TFrFrameParentClient* TFFirstForm::PageFrame(QWidget* zTab) {
  return zTab ? zTab->findChild<TFrFrameParentClient*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TFrFrameParentClient* TFFirstForm::OpenPage(const std::string& zClassName, const std::string& zTabName,
                                            const ISuperObject& pParm, const std::string& zCaption) {
  if (QWidget* tab = FindTab(zTabName)) {
    TFrFrameParentClient* frame = PageFrame(tab);
    if (!frame) throw std::runtime_error(zTabName + "页面对象查找出错");
    frame->ShowPageHeld(pParm);
    // A tab in the back comes forward and its frame gets Action through TabShown; a tab already in
    // front sends no signal, so only ShowPageHeld runs.
    pgc_Main->setCurrentWidget(tab);
    return frame;
  }

  if (!TPageFrames::Has(zClassName)) {
    TDlg::ShowErrTip("Class " + zClassName + " not found", "OpenPage");
    return nullptr;
  }
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromStdString(zTabName));
  auto* lay = new QVBoxLayout(tab);
  lay->setContentsMargins(0, 0, 0, 0);
  pgc_Main->addTab(tab, QString::fromStdString(zCaption.empty() ? zTabName : zCaption));
  // removeTab only detaches the page; the delete also takes the half-built frame, a child of the
  // tab.
  auto dropTab = [&] {
    pgc_Main->removeTab(pgc_Main->indexOf(tab));
    delete tab;
  };
  TFrFrameParentClient* frame = nullptr;
  try {
    frame = TPageFrames::Create(zClassName, tab);
    frame->setObjectName(QString::fromStdString("Fr" + zTabName));
    lay->addWidget(frame);
    frame->Init(pParm);
  } catch (const std::exception& e) {
    dropTab();
    TDlg::ShowErrTip(e.what(), "OpenPage");
    return nullptr;
  } catch (...) {
    dropTab();
    throw;
  }
  // The first tab came to the front while it was added, before its frame existed.
  if (pgc_Main->currentWidget() == tab)
    frame->Action();
  else
    pgc_Main->setCurrentWidget(tab);
  return frame;
}

void TFFirstForm::TabShown(int index) {
  if (TFrFrameParentClient* frame = PageFrame(pgc_Main->widget(index))) frame->Action();
}

bool TFFirstForm::ClosePage(TFrFrameParentClient* zFrame) {
  QWidget* tab = zFrame ? zFrame->TabSheet() : nullptr;
  // A tab already removed and waiting for deletion fails this test, so its frame is not asked a
  // second time.
  if (!tab || pgc_Main->indexOf(tab) < 0) return false;
  bool isClose = true;
  zFrame->ClosePage(isClose);
  if (!isClose) return false;
  // The index is looked up after the frame's ClosePage, as tabs may have moved while it ran.
  pgc_Main->removeTab(pgc_Main->indexOf(tab));
  tab->hide();
  tab->deleteLater();
  return true;
}

void TFFirstForm::CloseTab(int index) {
  QWidget* tab = pgc_Main->widget(index);
  if (TFrFrameParentClient* frame = PageFrame(tab)) {
    ClosePage(frame);
  } else if (tab) {
    pgc_Main->removeTab(index);
    tab->deleteLater();
  }
}
