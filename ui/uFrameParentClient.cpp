/*
 * Runs the common life of a tab page: its stamp, wait overlay, saves on a task, closing and
 * layout. BeginWaitSave and EndWaitSave keep the overlay, the shared waiting list and the freeze
 * count in step. SendOnTask passes through SaveOnTask to a task thread and comes back in a
 * completion that ends the saving state before the caller's own code runs. The hooks share one
 * mutex; an unset one is skipped, or in FreeTabSheet replaced by a local close. AutoPnlResize
 * needs an earlier RegPnlRowSize.
 */
#include "uFrameParentClient.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QScopeGuard>

#include <algorithm>
#include <mutex>

#include "core/uDataPostEx.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uFormParent.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uPanelRows.h"
#include "ui/uStampSpot.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "platform/WaitOverlay.h"

namespace {

// Guards the three hook functions; gFreezeCount and gWaiting are used without it and belong to the
// main thread.
std::mutex gHooks;
std::function<void(TSeal)> gStateImg;
std::function<bool(TFrFrameParentClient*)> gCloseTab;
std::function<void(bool)> gFreeze;
int gFreezeCount = 0;
// pages with their wait overlay open, in the order they opened it (main thread)
std::vector<TFrFrameParentClient*> gWaiting;

// Copies the hook under the lock and lets the caller run it after the lock is gone, so a hook that
// sets a hook itself does not block on gHooks.
template <class F>
F Get(const F& f) {
  std::lock_guard<std::mutex> g(gHooks);
  return f;
}

// The count moves even when no hook is set, so FreezeCount does not depend on the main window
// having registered.
void Freeze(bool on) {
  gFreezeCount += on ? 1 : -1;
  if (auto f = Get(gFreeze)) f(on);
}

// An empty {} or [] counts as no parameter, like nil and JSON null; a plain value such as 0 does
// not.
bool IsNullParm(const ISuperObject& p) {
  if (p.IsNil() || p.DataType() == stNull) return true;
  return (p.IsObject() || p.IsArray()) && p.Length() == 0;
}

}  // namespace

TFrFrameParentClient::TFrFrameParentClient(QWidget* AOwner) : TFrFrameParent(AOwner), qTabSheet(AOwner) {
  resize(768, 539);
  sv_Wait = new hsp::WaitOverlay(this);
  sv_Wait->setObjectName(QStringLiteral("sv_Wait"));
  lblWaitSave = sv_Wait->Label();
  lblWaitSave->setText(QString::fromStdString(WaitSaveText("")));
  sv_Wait->SetImage(TDm::Image(32, 15));
  ShowEdit(tslNode);
  qPageImgIdx = 49;
  qTabClose = false;
  EndWaitSave();
  // a page's own buttons (查询, 下一步…) take Enter as a dialog's do
  TCon::ButtonsTakeEnter(this);
  // a multi-line box is left by Tab as a line is
  TCon::MemosPassTab(this);
}

void TFrFrameParentClient::SetFocusControl() {
  const QWidget* now = window()->focusWidget();
  // When the page is itself the window, its own focus does not count as an input's, so FirstInput
  // is still tried.
  if (now && now != window() && (now == this || isAncestorOf(now))) return;
  if (QWidget* w = FirstInput()) w->setFocus(Qt::OtherFocusReason);
}

QWidget* TFrFrameParentClient::FirstInput() const {
  // the whole chain once round at most (a window's chain is a ring)
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || qobject_cast<QLabel*>(w)) continue;  // a caption that opens a menu is no input
    // The bit test takes widgets that accept Tab and passes over click-only ones. isVisibleTo asks
    // whether the widget would show with its window, so the search also works before the window is
    // on screen.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window())) return w;
  }
  return nullptr;
}

TFrFrameParentClient::~TFrFrameParentClient() {
  FPnlMF.reset();
  if (sv_Wait->IsOpen()) {
    sv_Wait->Close();
    Freeze(false);
  }
  // One erase is enough: BeginWaitSave adds a page once per opening.
  std::erase(gWaiting, this);
  // Dropping comes before waiting, so that no completion holding this page runs once the work has
  // ended.
  FTasks.Drop();
  FTasks.WaitWork();
}

bool TFrFrameParentClient::event(QEvent* e) {
  // Handled here as well as in the destructor: at this event the derived page is still whole,
  // while in the base destructor its members are already gone. The destructor's own pair serves
  // pages deleted directly.
  if (e->type() == QEvent::DeferredDelete) {
    FTasks.Drop();
    FTasks.WaitWork();
  }
  return TFrFrameParent::event(e);
}

void TFrFrameParentClient::AddMFPanel(QWidget* pParentPanel) {
  if (!FPnlMF) FPnlMF = std::make_unique<TPnlMF>();
  if (pParentPanel) FPnlMF->AddPanel(pParentPanel);
}

void TFrFrameParentClient::MFPanelLast(QWidget* pParentPanel) {
  if (!FPnlMF) FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->SetLastNextCon(pParentPanel);
}

void TFrFrameParentClient::Init(const ISuperObject& pParm) {
  // The message begins with objectName, so the page must be named before Init for the log to tell
  // which page it was.
  if (IsNullParm(pParm)) TDlg::ShowErrTip(objectName().toStdString() + "模块Init参数为空异常", "Init");
}

void TFrFrameParentClient::ShowPage(const ISuperObject& pParm) {
  if (IsNullParm(pParm)) TDlg::ShowErrTip(objectName().toStdString() + "模块ShowPage参数为空异常", "ShowPage");
}

void TFrFrameParentClient::ShowPageHeld(const ISuperObject& pParm) {
  BeginUpdate();
  try {
    ShowPage(pParm);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TFrFrameParentClient::Action() { ShowEdit(qSeal); }

void TFrFrameParentClient::ClosePage(bool& IsClose) {
  // Tested before IsEdit, so a page without edits also stays open while its save runs.
  if (FSaving) {
    TJons::ShowTip(cMsgSaveRunning);
    IsClose = false;
    return;
  }
  IsClose = !IsEdit() || TDlg::ShowMsgYN("确定要放弃修改，关闭本单据吗？");
}

std::string TFrFrameParentClient::ReplaceQuestion(const ISuperObject& pParm) const {
  if (!IsEdit()) return std::string();
  // With an empty CrrnID and OpenType otNode, or no object at all, the new-document question is
  // asked; CrrnID "A1" gives the switch question whatever OpenType says.
  const bool plain = !pParm.IsObject() || (pParm.S("CrrnID").empty() && pParm.I("OpenType") == otNode);
  return plain ? cMsgDropForNew : cMsgDropForSwitch;
}

bool TFrFrameParentClient::FreeTabSheet() {
  // Set before anything is asked, so TabClose() already answers true inside ClosePage; it is put
  // back below when the page stays.
  qTabClose = true;
  bool closing = false;
  if (auto hook = Get(gCloseTab)) {
    closing = hook(this);
  } else {
    ClosePage(closing);
    if (closing) {
      // qTabSheet turns null when the sheet is gone, and then the page itself is freed. Hiding
      // acts at once, the deletion only when control is back in the event loop.
      QWidget* victim = qTabSheet ? qTabSheet.data() : this;
      victim->hide();
      victim->deleteLater();
    }
  }
  if (!closing) qTabClose = false;
  return closing;
}

QFrame* PagePanel(QWidget* parent, const char* name, int height) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(name));
  hsp::Skin::SetSection(p, QString::fromLatin1(hsp::section::Panel));
  // A negative height leaves the panel free to stretch; 0 fixes it at no height.
  if (height >= 0) p->setFixedHeight(height);
  return p;
}

QVBoxLayout* PageBody(QWidget* page, QFrame*& sPanel1, int zLeft, int zRight) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  sPanel1 = PagePanel(page, "sPanel1");
  outer->addWidget(sPanel1);
  auto* column = new QVBoxLayout(sPanel1);
  column->setContentsMargins(zLeft, 0, zRight, 0);
  column->setSpacing(0);
  return column;
}

void TFrFrameParentClient::BeginWaitSave(const std::string& zWaitMess) {
  // A second call while the overlay is open changes neither its text nor the count, so a single
  // EndWaitSave closes it.
  if (sv_Wait->IsOpen()) return;
  sv_Wait->SetTextColor(TDm::BGColor(cltHot));
  if (sv_Wait->Open(QString::fromStdString(WaitSaveText(zWaitMess)), height())) {
    gWaiting.push_back(this);
    Freeze(true);
  }
}

void TFrFrameParentClient::EndWaitSave() {
  // The list and the count change only when Close answers true, so extra calls, like the
  // constructor's, cannot drive the count below zero.
  if (sv_Wait->Close()) {
    std::erase(gWaiting, this);
    Freeze(false);
  }
}

bool TFrFrameParentClient::IsWaitOpen() const { return sv_Wait->IsOpen(); }

TFrFrameParentClient* TFrFrameParentClient::WaitingPage() { return gWaiting.empty() ? nullptr : gWaiting.back(); }

bool TFrFrameParentClient::UnderWait(const std::string& zWaitMess, const std::function<bool()>& zWork) {
  BeginWaitSave(zWaitMess);
  const auto close = qScopeGuard([this] { EndWaitSave(); });
  // The answer is formed before the guard closes the overlay; an empty zWork gives false.
  return zWork && zWork();
}

void TFrFrameParentClient::SaveOnTask(const std::string& zWaitMess, ISuperObject zData, TTaskNotifyVar zWork,
                                      TTaskNotifyVar zDone) {
  BeginWaitSave(zWaitMess);
  // Set before Exe, so the page already refuses to close when the work starts.
  FSaving = true;
  try {
    FTasks.Exe(
        std::move(zData),
        [this, done = std::move(zDone)](ISuperObject& d) {
          // Both are undone before done runs, so done may close the page or start the next save
          // without meeting the state of this one.
          FSaving = false;
          EndWaitSave();
          if (done) done(d);
        },
        [work = std::move(zWork)](ISuperObject& d) { RunSaveWork(work, d); });
  } catch (...) {
    // When Exe throws, the completion cannot be counted on to do this, so the state is undone
    // here.
    FSaving = false;
    EndWaitSave();
    throw;
  }
}

void TFrFrameParentClient::SendOnTask(const std::string& zWaitMess, const std::string& zRoute, const std::string& zFun,
                                      const ISuperObject& zRequest, TTaskNotifyVar zDone) {
  // One object makes the whole trip: d holds the request, is overwritten with the answer and
  // reaches zDone. Route and function name are captured by value because the caller's strings may
  // be gone when the task runs.
  SaveOnTask(
      zWaitMess, zRequest.Clone(), [zRoute, zFun](ISuperObject& d) { d = DataPostEx.Save(zRoute, zFun, d); },
      std::move(zDone));
}

void TFrFrameParentClient::SetWaitText(const std::string& zText) {
  if (!IsMainThread()) {
    FTasks.Queue([this, zText] { SetWaitText(zText); });
    return;
  }
  // painted at once: a save still running on the main thread turns no loop
  sv_Wait->SetText(QString::fromStdString(WaitSaveText(zText)));
}

void TFrFrameParentClient::ShowEdit(TSeal pSeal) {
  // Stored before the test, so a stamp set behind another tab is there for Action to send later.
  qSeal = pSeal;
  if (IsBehind()) return;
  if (auto f = Get(gStateImg)) f(pSeal);
}

bool TFrFrameParentClient::IsBehind() const {
  // a tab of a page control stands in the control's page stack
  const auto* stack = qTabSheet ? qobject_cast<const QStackedWidget*>(qTabSheet->parentWidget()) : nullptr;
  // A page without a tab, or whose sheet is in no stack, counts as in front.
  return stack && stack->indexOf(qTabSheet) >= 0 && stack->currentWidget() != qTabSheet;
}

std::vector<QRect> TFrFrameParentClient::StampKeepClear() const {
  std::vector<QRect> keep;
  std::function<void(const QWidget*)> walk = [&](const QWidget* parent) {
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Skips popups and other windows of their own, which lie outside the page's surface.
      if (!w->isVisible() || w->isWindow() || w->size().isEmpty()) continue;
      auto* label = qobject_cast<QLabel*>(w);
      // an input also when read only (no focus then); a scroll area of panels
      // is none itself: what it shows is looked at
      const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                         qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
                         qobject_cast<QPlainTextEdit*>(w) ||
                         (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QScrollArea*>(w));
      if (input || (label && !label->text().isEmpty()) || w->objectName() == QLatin1String("pnl_MainTool"))
        keep.emplace_back(w->mapTo(this, QPoint(0, 0)), w->size());
      else
        walk(w);
    }
  };
  walk(this);
  return keep;
}

QRect TFrFrameParentClient::StampRect(const QSize& zStamp) const { return StampSpot(rect(), zStamp, StampKeepClear()); }

void TFrFrameParentClient::RegPnlRowSize(QWidget* pParentPanel) {
  TCon::RegPanelRowSize(pParentPanel, FOldSize);
  FOldHeight = pParentPanel ? pParentPanel->height() : 0;
  FHasOldSize = true;
}

void TFrFrameParentClient::AutoPnlResize(QWidget* Sender) {
  if (!FHasOldSize || !Sender) return;
  const int rows = TCon::AutoPanelRowSize(Sender, 1008, FOldSize);
  // a row flowed onto further rows makes the panel taller by as many
  const int h = FOldHeight + (rows - 1) * kPanelRowPitch;
  if (Sender->height() != h) Sender->setFixedHeight(h);
}

void TFrFrameParentClient::CaptionResize(QWidget* Sender) {
  QWidget* cap = Sender ? TCon::GetControl("lbl_Caption", Sender) : nullptr;
  // A caption deeper in the bar is centred by the bar's width alone, since its position is
  // relative to another parent.
  if (!cap || cap->parentWidget() != Sender) {
    if (cap) cap->move((Sender->width() - cap->width()) / 2, cap->y());
    return;
  }
  // Centred over the bar, but never over the buttons beside it: when the
  // centre is taken, centred in the room between the last one on the left
  // half and the first one on the right half, well clear of both (a title
  // right after the buttons reads as one more of them); hidden when that
  // room is too narrow for it.
  constexpr int kGap = 16;
  const int mid = Sender->width() / 2;
  int left = 0, right = Sender->width();
  const int top = cap->y(), bottom = cap->y() + cap->height();
  for (QWidget* w : Sender->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == cap || w->isHidden()) continue;
    const QRect g = w->geometry();
    // only what shares most of the caption's band of the bar is in its way
    // (a bar of buttons just below it may reach into its lower edge)
    if (std::min(bottom, g.bottom() + 1) - std::max(top, g.top()) <= cap->height() / 2) continue;
    if (g.center().x() < mid)
      left = std::max(left, g.right() + 1 + kGap);
    else
      right = std::min(right, g.left() - kGap);
  }
  const int width = cap->width();
  int x = (Sender->width() - width) / 2;
  // With a bar 1000 wide and a caption of 200, x starts at 400. A left button whose last pixel is
  // 449 makes left 466, a right one at 800 makes right 784, so x becomes 466 + (318 - 200) / 2 =
  // 525.
  if (x < left || x + width > right) x = left + (right - left - width) / 2;
  // The width test is needed besides x: room 199 for width 200 gives -1 / 2 = 0, so x equals left
  // although the caption does not fit.
  const bool fits = x >= left && width <= right - left;
  // The property remembers that this method hid the caption. Visibility changes only when that
  // state flips, so a caption hidden elsewhere is not shown by a resize.
  if (cap->property("hsCaptionCrowded").toBool() == fits) {
    cap->setProperty("hsCaptionCrowded", !fits);
    cap->setVisible(fits);
  }
  cap->move(x, cap->y());
}

void TFrFrameParentClient::ClickSaveSt(QObject*) { TCon::Err("弃用，请记住显示此信息的位置ClickSaveSt"); }

void TFrFrameParentClient::SetStateImgHook(std::function<void(TSeal)> fn) {
  std::lock_guard<std::mutex> g(gHooks);
  gStateImg = std::move(fn);
}

void TFrFrameParentClient::SetCloseTabHook(std::function<bool(TFrFrameParentClient*)> fn) {
  std::lock_guard<std::mutex> g(gHooks);
  gCloseTab = std::move(fn);
}

void TFrFrameParentClient::SetFreezeHook(std::function<void(bool)> fn) {
  std::lock_guard<std::mutex> g(gHooks);
  gFreeze = std::move(fn);
}

int TFrFrameParentClient::FreezeCount() { return gFreezeCount; }

namespace {
uint64_t gDocsSaved = 0;
}  // namespace

uint64_t TFrFrameParentClient::DocsSavedCount() { return gDocsSaved; }

void TFrFrameParentClient::CountDocsSaved() { ++gDocsSaved; }
