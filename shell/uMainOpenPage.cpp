/*
 * Keeps one tab per page type and number on a tab control and runs dialogs modally. A page request
 * passes MayReplace, then reuses the tab's frame or builds one in NewTab, and is finished by
 * bringing the tab to the front. From there the control's currentChanged signal drives
 * CurrentChanged, which compares the new tab with FShown and runs PageHide and PageShow. PageShow
 * writes the tab history that CloseBtnClick reads back to choose the next tab. The close button
 * and a page's own closing both end in ClosePage.
 */
#include "uMainOpenPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "shell/uImgLists.h"
#include "shell/uMainFormRules.h"
#include "shell/uRecordNo.h"
#include "ui/uDialog.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParentClient.h"
#include "ui/uLMColor.h"

TMainOpenPage* MainOpenPage = nullptr;

namespace {

// The image of a tab whose record group has none.
constexpr int kDefTabImg = 57;

// Painting of the page control held for a scope, given back as it was.
class TUpdatesHeld {
 public:
  // The former state is read before painting is switched off, so holds can nest: an inner one
  // finds false, gives false back, and painting resumes when the outer one ends. The guarded
  // pointer lets the widget die inside the scope.
  explicit TUpdatesHeld(QWidget* w) : FW(w), FWas(w && w->updatesEnabled()) {
    if (FW) FW->setUpdatesEnabled(false);
  }
  ~TUpdatesHeld() {
    if (FW) {
      FW->setUpdatesEnabled(FWas);
      FW->update();
    }
  }
  TUpdatesHeld(const TUpdatesHeld&) = delete;
  TUpdatesHeld& operator=(const TUpdatesHeld&) = delete;

 private:
  QPointer<QWidget> FW;
  bool FWas;
};

}  // namespace

TMainOpenPage::TMainOpenPage(QTabWidget* zPageControl) {
  setObjectName(QStringLiteral("MainOpenPage"));
  SetPageControl(zPageControl);
  // The hook is static, one for all page frames, and captures this object, so the destructor has
  // to clear it before the object goes.
  TFrFrameParentClient::SetCloseTabHook([this](TFrFrameParentClient* f) { return CloseFrame(f); });
  // the page keys reach the window before any input of it (a grid takes
  // Ctrl+PgDown, a text box Ctrl+Tab)
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TMainOpenPage::~TMainOpenPage() {
  TFrFrameParentClient::SetCloseTabHook(nullptr);
  if (qPageControl) disconnect(qPageControl, nullptr, this, nullptr);
}

// The old control is disconnected first, so its signals no longer reach this object. The tab
// already in front is noted in FShown without PageShow: it enters the history and gets its Action
// when it next comes to the front.
void TMainOpenPage::SetPageControl(QTabWidget* zPageControl) {
  if (qPageControl) disconnect(qPageControl, nullptr, this, nullptr);
  qPageControl = zPageControl;
  FShown = nullptr;
  if (!zPageControl) return;
  FShown = zPageControl->currentWidget();
  // The index is turned into a widget when the signal arrives, since tabs may move; ClosePage
  // answers false for null.
  connect(zPageControl, &QTabWidget::tabCloseRequested, this,
          [this](int index) { ClosePage(qPageControl ? qPageControl->widget(index) : nullptr); });
  connect(zPageControl, &QTabWidget::currentChanged, this, &TMainOpenPage::CurrentChanged);
}

ISuperObject TMainOpenPage::PageParm(int zTypeID, const std::string& zCurrentID, TOpenType zOpenType,
                                     const ISuperObject& zData) {
  ISuperObject p = ISuperObject::Object();
  p.SetI("TypeID", zTypeID);
  p.SetS("CrrnID", zCurrentID);
  p.SetI("OpenType", static_cast<int>(zOpenType));
  p.SetO("Data", zData);
  return p;
}

std::string TMainOpenPage::TabName(TMenuPageType pMenuPageType, int zTypeID) {
  return std::string(TMenuPageTypeName(pMenuPageType)) + std::to_string(zTypeID);
}

QWidget* TMainOpenPage::FindTab(const std::string& zTabName) const {
  if (!qPageControl) return nullptr;
  const QString name = QString::fromStdString(zTabName);
  for (int i = 0; i < qPageControl->count(); ++i)
    if (qPageControl->widget(i)->objectName() == name) return qPageControl->widget(i);
  return nullptr;
}

// The search stops at direct children, so a page frame nested deeper inside another is not
// mistaken for the tab's own. Callers take null as a tab without a page.
TFrFrameParentClient* TMainOpenPage::PageFrame(QWidget* zTab) {
  return zTab ? zTab->findChild<TFrFrameParentClient*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// ---------------------------------------------------------------- pages

void TMainOpenPage::OpenPage(TMenuPageType pMenuPageType, int zTypeID, const std::string& zCurrentID,
                             TOpenType zOpenType, const ISuperObject& zData) {
  OpenPage(pMenuPageType, PageParm(zTypeID, zCurrentID, zOpenType, zData), zTypeID);
}

void TMainOpenPage::OpenPage(TMenuPageType pMenuPageType, const ISuperObject& pParm, int zTypeID) {
  QTabWidget* pc = qPageControl;
  if (!pc) return;
  const std::string name = TabName(pMenuPageType, zTypeID);
  // Asked before painting is held, because a question may appear here. The tab is looked up again
  // below, since it may have been closed while the question stood.
  if (!MayReplace(FindTab(name), pParm)) return;
  TFrFrameParentClient* frame = nullptr;
  {
    TUpdatesHeld held(pc);
    QWidget* tab = FindTab(name);
    if (tab) {
      frame = PageFrame(tab);
      if (!frame) throw std::runtime_error(name + "页面对象查找出错");
      frame->ShowPageHeld(pParm);
      frame->update();
    } else {
      tab = NewTab(pMenuPageType, pParm, zTypeID, name);
      frame = PageFrame(tab);
    }
    if (!tab) return;
    // A tab already in front and equal to FShown takes neither branch: its frame has the new
    // parameters, but no Action runs and the history stays as it is.
    if (pc->currentWidget() != tab) {
      pc->setCurrentWidget(tab);  // runs PageHide and PageShow
    } else if (FShown != tab) {
      // a first tab came to the front while it was added, before its frame existed
      QWidget* old = FShown;
      // FShown moves on before the hide and show steps run, as in CurrentChanged, so a signal
      // raised by them compares with the new tab.
      FShown = tab;
      if (old && pc->indexOf(old) >= 0) PageHide(old);
      PageShow(tab);
    }
  }
  if (frame) {
    // Runs for new and reused pages alike, after the block above has ended and painting is given
    // back.
    frame->SetFocusControl();
    frame->ShowEdit(frame->Seal());
  }
}

// With no tab yet, PageFrame gives null, no question arises and the answer is true, so a new page
// passes straight through.
bool TMainOpenPage::MayReplace(QWidget* zTab, const ISuperObject& pParm) {
  TFrFrameParentClient* frame = PageFrame(zTab);
  // a page whose save runs keeps its document until the save is done
  if (frame && frame->Saving()) {
    if (qPageControl->currentWidget() != zTab) qPageControl->setCurrentWidget(zTab);
    TJons::ShowTip(cMsgSaveRunning);
    return false;
  }
  const std::string ask = frame ? frame->ReplaceQuestion(pParm) : std::string();
  if (ask.empty()) return true;
  // the question over the page it speaks of
  if (qPageControl->currentWidget() != zTab) qPageControl->setCurrentWidget(zTab);
  if (TDlg::ShowMsgYN(ask)) return true;
  // The page may have gone while the question was open. The old frame pointer is first only
  // compared, and used when the tab is still in the control and still holds that very frame.
  if (qPageControl && qPageControl->indexOf(zTab) >= 0 && PageFrame(zTab) == frame) frame->SetFocusControl();
  return false;
}

std::vector<QWidget*> TMainOpenPage::EditedTabs(const QTabWidget* zPageControl) {
  std::vector<QWidget*> out;
  if (!zPageControl) return out;
  for (int i = 0; i < zPageControl->count(); ++i) {
    QWidget* tab = zPageControl->widget(i);
    if (TFrFrameParentClient* frame = PageFrame(tab); frame && frame->IsEdit()) out.push_back(tab);
  }
  return out;
}

QWidget* TMainOpenPage::SavingTab(const QTabWidget* zPageControl) {
  if (!zPageControl) return nullptr;
  for (int i = 0; i < zPageControl->count(); ++i) {
    QWidget* tab = zPageControl->widget(i);
    if (TFrFrameParentClient* frame = PageFrame(tab); frame && frame->Saving()) return tab;
  }
  return nullptr;
}

QWidget* TMainOpenPage::NewTab(TMenuPageType pMenuPageType, const ISuperObject& pParm, int zTypeID,
                               const std::string& zTabName) {
  QTabWidget* pc = qPageControl;
  auto* tab = new QWidget(pc);
  tab->setObjectName(QString::fromStdString(zTabName));
  // Marks the tab so that CurrentChanged ignores it until its frame exists.
  FBuilding = tab;
  try {
    // Without a catalogue or a caption the tab shows its own name, such as mtTFrInvList1001, and a
    // negative image index becomes 57. Index 0 is kept as a real image.
    std::string caption = RecCatalog ? RecCatalog->GetRGCaption(zTypeID) : "";
    if (caption.empty()) caption = zTabName;
    int64_t img = RecCatalog ? RecCatalog->GetRGImgIdx(zTypeID) : -1;
    if (img < 0) img = kDefTabImg;
    auto* lay = new QVBoxLayout(tab);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // Into an empty control the tab becomes current at once and the signal fires while there is no
    // frame. CurrentChanged skips it through FBuilding, and OpenPage makes up the show step
    // afterwards.
    pc->addTab(tab, TImgLists::Icon(TImgList::Menu, static_cast<int>(img)), QString::fromStdString(caption));
    const std::string cls = TMenuPageClassName(pMenuPageType);
    // Checked after the tab was added; the throw lands in the handler below, which takes the tab
    // out again.
    if (cls.empty() || !TPageFrames::Has(cls)) throw std::runtime_error("Class " + cls + " not found");
    TFrFrameParentClient* frame = TPageFrames::Create(cls, tab);
    frame->setObjectName(QString::fromStdString("Fr" + zTabName));
    frame->BeginUpdate();
    lay->addWidget(frame);
    frame->EndUpdate();
    frame->update();
    frame->Init(pParm);
  } catch (...) {
    // The exception is thrown again inside the handler to read its message; one that is no
    // std::exception leaves the default text.
    std::string why = "未知错误";
    try {
      throw;
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
    }
    FBuilding = nullptr;
    const int i = pc->indexOf(tab);
    if (i >= 0) pc->removeTab(i);
    // removeTab takes the page out of the control but does not delete it, so it is hidden and
    // freed here. The null result makes OpenPage stop.
    tab->hide();
    tab->deleteLater();
    TDlg::ShowErrTip(why, "OpenPage");
    return nullptr;
  }
  // Cleared before returning, so the setCurrentWidget in OpenPage is handled as a normal change of
  // tab.
  FBuilding = nullptr;
  return tab;
}

bool TMainOpenPage::OpenPage(const TDlgClass& DlgClass, int zTypeID, const std::string& zCurrentID,
                             const ISuperObject& zData, bool pIsMask, bool zIsCopy) {
  bool result = false;
  // Remembers that BeginDlgShow ran, so that EndDlgShow follows exactly then, also when showing
  // the dialog raised an error. A dialog whose ReadData_ answers false is neither masked nor
  // shown.
  bool masked = false;
  bool wasEnabled = false;
  std::unique_ptr<TFFormParent> dlg;
  try {
    if (!DlgClass) throw std::runtime_error("Class " + DlgClass.Name + " not found");
    dlg.reset(DlgClass.Create(nullptr));
    dlg->setObjectName(QString::fromStdString("tlg_" + std::to_string(zTypeID)));
    if (dlg->ReadData_(zCurrentID, zData, zTypeID, zIsCopy)) {
      if (pIsMask) {
        wasEnabled = TDlg::BeginDlgShow();
        masked = true;
      }
      result = TDlg::ExecModal(dlg.get()) == 6;
    }
  } catch (const std::exception& e) {
    TDlg::ShowErrTip(e.what(), "OpenPage");
    result = false;
  }
  if (masked) TDlg::EndDlgShow(wasEnabled);
  dlg.reset();
  return result;
}

// ---------------------------------------------------------------- showing and closing

void TMainOpenPage::CurrentChanged(int zIndex) {
  QTabWidget* pc = qPageControl;
  if (!pc) return;
  QWidget* now = pc->widget(zIndex);
  if (now && now == FBuilding) return;
  // Widgets are compared, not indexes, so a signal for the tab already in front changes nothing.
  // When the last tab goes, the index is -1, the widget null, and FShown becomes null without a
  // show step.
  if (now == FShown) return;
  QWidget* old = FShown;
  FShown = now;
  // A tab just taken out of the control is no longer found and gets no hide step.
  if (old && pc->indexOf(old) >= 0) PageHide(old);
  if (now) PageShow(now);
}

bool TMainOpenPage::StepPage(int zStep) {
  QTabWidget* pc = qPageControl;
  if (!pc || zStep == 0) return false;
  std::vector<bool> may;
  // Disabled and hidden tabs are marked false for PageStep.
  for (int i = 0; i < pc->count(); ++i) may.push_back(pc->isTabEnabled(i) && pc->isTabVisible(i));
  const int from = pc->currentIndex();
  const int to = PageStep(may, from, zStep);
  if (to < 0 || to == from) return false;
  // the page that comes takes the focus back on its own last input, as
  // after a click on its tab; a page frame without one on its first
  QWidget* page = pc->widget(to);
  // Read before the switch, which runs the hide and show steps and may move the focus. The guarded
  // pointer covers an input freed by them.
  QPointer<QWidget> own = page->focusWidget();
  pc->setCurrentIndex(to);
  if (own && own != page && page->isAncestorOf(own) && own->isVisible() && own->isEnabled())
    own->setFocus(Qt::OtherFocusReason);  // as a click: a line's text is not selected
  else if (TFrFrameParentClient* frame = PageFrame(page))
    frame->SetFocusControl();
  return true;
}

bool TMainOpenPage::eventFilter(QObject* zWatched, QEvent* zEvent) {
  // Key presses also pass through window objects that are no widgets; the test keeps the cast
  // below valid.
  if (zEvent->type() != QEvent::KeyPress || !qPageControl || !zWatched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(zEvent);
  // The keypad flag is dropped so that PgUp and PgDown of the keypad give the same key text as the
  // main ones.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (!(mods & Qt::ControlModifier)) return false;
  auto* w = static_cast<QWidget*>(zWatched);
  // keys of the page control's own window only: a dialog or drop-down over it keeps them
  if (w->window() != qPageControl->window() || QApplication::activePopupWidget() ||
      QApplication::activeModalWidget())
    return false;
  const QKeySequence seq(QKeyCombination(mods, static_cast<Qt::Key>(key->key())));
  const int step = PageStepOfKey(seq.toString(QKeySequence::PortableText).toStdString());
  if (step == 0) return false;
  StepPage(step);
  // A page key is used up even when StepPage found no other tab, so the focused input does not act
  // on it either.
  return true;
}

void TMainOpenPage::PageShow(QWidget* zTab) {
  if (!zTab || !qPageControl) return;
  const int i = qPageControl->indexOf(zTab);
  // An invalid colour makes the tab bar fall back to its default text colour.
  if (i >= 0) qPageControl->tabBar()->setTabTextColor(i, QColor());
  const std::string name = zTab->objectName().toStdString();
  // Removing the name before appending keeps it once and last: A, B, C becomes B, C, A when A is
  // shown.
  Forget(name);
  qPageNameList.push_back(name);
  if (TFrFrameParentClient* frame = PageFrame(zTab)) frame->Action();
}

void TMainOpenPage::PageHide(QWidget* zTab) {
  if (!zTab || !qPageControl) return;
  const int i = qPageControl->indexOf(zTab);
  if (i >= 0) qPageControl->tabBar()->setTabTextColor(i, GetHideTabColor());
}

void TMainOpenPage::Forget(const std::string& zTabName) {
  qPageNameList.erase(std::remove(qPageNameList.begin(), qPageNameList.end(), zTabName), qPageNameList.end());
}

// An index without a tab leaves CanClose as the caller set it. Otherwise the frame decides first,
// and a refusal leaves history and front tab untouched.
void TMainOpenPage::CloseBtnClick(int TabIndex, bool& CanClose, TCloseTabAction& Action) {
  (void)Action;
  QTabWidget* pc = qPageControl;
  QWidget* tab = pc ? pc->widget(TabIndex) : nullptr;
  if (!tab) return;
  if (TFrFrameParentClient* frame = PageFrame(tab)) frame->ClosePage(CanClose);
  if (!CanClose) return;
  Forget(tab->objectName().toStdString());
  if (qPageNameList.empty() || pc->currentWidget() != tab) return;
  // Done before the tab is removed, so the history and not the control picks the successor. With
  // 1001, 1007, 1008 in the history and 1008 closing, its name is dropped and 1007 comes forward.
  // If no tab bears the name, the choice is left to the control.
  if (QWidget* before = FindTab(qPageNameList.back())) pc->setCurrentWidget(before);
}

bool TMainOpenPage::ClosePage(QWidget* zTab) {
  QTabWidget* pc = qPageControl;
  if (!zTab || !pc || pc->indexOf(zTab) < 0) return false;
  bool canClose = true;
  TCloseTabAction action = acaFree;
  CloseBtnClick(pc->indexOf(zTab), canClose, action);
  if (!canClose) return false;
  const int i = pc->indexOf(zTab);  // asking may have taken time; the tab may have moved
  if (i >= 0) pc->removeTab(i);
  // If CurrentChanged has not moved FShown on, it must not keep naming a tab that is waiting to be
  // freed.
  if (FShown == zTab) FShown = pc->currentWidget();
  zTab->hide();
  if (action == acaFree) zTab->deleteLater();
  pc->update();
  return true;
}

// The target of the close hook. A frame without a tab gives null, which ClosePage answers with
// false.
bool TMainOpenPage::CloseFrame(TFrFrameParentClient* zFrame) {
  QWidget* tab = zFrame ? zFrame->TabSheet() : nullptr;
  return ClosePage(tab);
}
