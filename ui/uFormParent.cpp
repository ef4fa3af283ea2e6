/*
 * Runs a dialog's life on the main thread and hands slow work to FTasks, whose completions fill
 * the dialog afterwards. Showing fits the window, picks a focus and queues the read; that read and
 * a save both end in RunFilling, which sets qIsUpdate so that edtChange ignores what code fills
 * in. The wait overlay doubles as a lock, since CanClose refuses while it is open. Embedded frames
 * are swapped in two calls, CreateNewFrame and then UpdateFrame.
 */
#include "uFormParent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "core/uDataPostEx.h"
#include "core/uServerDB.h"
#include "core/uTimeCheckNet.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "platform/PopupPlace.h"
#include "platform/WaitOverlay.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"

std::string WaitSaveText(const std::string& zWaitMess) {
  return zWaitMess.empty() ? " 正在提交保存数据，请稍后..." : " " + zWaitMess;
}

namespace {

constexpr int kBadgeSize = 36;
constexpr int kBadgeLeft = 14;
// This gives 54: in a dialog 572 high the badge's top lies at 518, and its 36 pixels leave 18 free
// below it.
constexpr int kBadgeBottom = 572 - 518;  // from the bottom edge, as at the design size

}  // namespace

TFFormParent::TFFormParent(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  resize(894, 572);

  // each button of the dialog that gets the focus takes Enter
  TCon::ButtonsTakeEnter(this);
  // a multi-line box is left by Tab as a line is
  TCon::MemosPassTab(this);

  pnlNetStateImg = new QFrame(this);
  pnlNetStateImg->setObjectName(QStringLiteral("pnlNetStateImg"));
  pnlNetStateImg->setFixedSize(kBadgeSize, kBadgeSize);
  imgNetState = new QLabel(pnlNetStateImg);
  imgNetState->setObjectName(QStringLiteral("imgNetState"));
  imgNetState->setGeometry(0, 0, kBadgeSize, kBadgeSize);
  imgNetState->setAlignment(Qt::AlignCenter);
  imgNetState->setPixmap(TDm::Image(32, 12));
  imgNetState->setToolTip(QStringLiteral("与云服务器无法连接，请检查互联网连接是否通畅！"));
  pnlNetStateImg->hide();

  timTestNetState = new QTimer(this);
  timTestNetState->setObjectName(QStringLiteral("timTestNetState"));
  timTestNetState->setInterval(20000);
  // Each answer in TestNetState starts the timer again, so the 20 seconds count from the last
  // answer and a slow check is not overtaken by the next tick.
  timTestNetState->setSingleShot(true);
  connect(timTestNetState, &QTimer::timeout, this, [this] { TestNetState(); });

  sv_ExeWait = new hsp::WaitOverlay(this);
  sv_ExeWait->setObjectName(QStringLiteral("sv_ExeWait"));
  lblWaitSave = sv_ExeWait->Label();
  lblWaitSave->setText(QString::fromStdString(WaitSaveText("")));
  sv_ExeWait->SetImage(TDm::Image(32, 15));
  // The resize event of a hidden window comes only when it is shown, so the badge gets its first
  // position here.
  PlaceBadge();
}

TFFormParent::~TFFormParent() {
  FTasks.Drop();
  FTasks.WaitWork();
  FreeFrame();
}

bool TFFormParent::event(QEvent* e) {
  // a deferred delete waits for a work step still running, before anything
  // of the dialog is freed
  if (e->type() == QEvent::DeferredDelete) {
    // Members of a derived dialog that DoFun may use are already gone when the base destructor
    // runs; a deleteLater passes here while they still exist.
    FTasks.Drop();
    FTasks.WaitWork();
  }
  const bool placed = e->type() == QEvent::Move || e->type() == QEvent::Resize;
  const bool r = QDialog::event(e);
  // the frame of a window manager is known only once it framed the window
  if (placed && FShownOnce && !FFittedInFrame && isVisible() && frameGeometry() != geometry()) {
    // Set before the call, because the setGeometry in FitOnScreen sends move and resize events
    // back through this method.
    FFittedInFrame = true;
    FitOnScreen();
  }
  return r;
}

void TFFormParent::FitOnScreen() {
  QScreen* s = screen();
  // a frameless window (a tip, a band over the main window) places itself
  if (!s || !isWindow() || (windowFlags() & Qt::FramelessWindowHint)) return;
  const QRect client = geometry(), frame = frameGeometry();
  if (frame != client) FFittedInFrame = true;  // the frame is known: no second fit
  // The frame's thickness on each side: a client left of 100 and a frame left of 92 give a left
  // edge of 8.
  const QMargins edges(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom());
  const QRect to = hsp::WindowOnArea(client, edges, s->availableGeometry());
  if (to == client) return;
  // The minimum size has to drop first; otherwise Qt would hold the new geometry to the old
  // minimum and the window would stay larger than the screen.
  if (to.width() < minimumWidth() || to.height() < minimumHeight())
    setMinimumSize(std::min(minimumWidth(), to.width()), std::min(minimumHeight(), to.height()));
  setGeometry(to);
}

// ---------------------------------------------------------------- reading and filling

bool TFFormParent::ReadData_(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) {
  // Only painting is held here. qIsUpdate stays as it was, so an input wired by WatchEdits that
  // changes during ReadData can set the edited flag.
  setUpdatesEnabled(false);
  bool ok = false;
  try {
    ok = ReadData(zCurrentID, pData, zTypeID, zIsCopy);
  } catch (...) {
    // Without this an exception would leave the dialog unable to paint.
    setUpdatesEnabled(true);
    update();
    throw;
  }
  setUpdatesEnabled(true);
  update();
  return ok;
}

// Fitting and reading belong to the first showing, the choice of focus to each one. FShownOnce is
// still false during the first fit, so the moves that fit causes do not start the second one in
// event().
void TFFormParent::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!FShownOnce) FitOnScreen();
  FocusAnInput();
  if (!FShownOnce) {
    FShownOnce = true;
    ReadDBDataToForm();
  }
}

void TFFormParent::FocusAnInput() {
  QWidget* now = focusWidget();
  // An input that was given the focus before showing keeps it.
  if (now && !qobject_cast<QPushButton*>(now)) return;
  // The focus chain is a ring, so the walk ends when it comes back to the dialog.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    // a caption that opens a menu takes Tab, but is no input to start on
    if (w->window() != this || qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w) ||
        !(w->focusPolicy() & Qt::TabFocus))
      continue;
    // isVisibleTo also rules out an input whose container is hidden, even if the input itself is
    // not.
    if (!w->isVisibleTo(this) || !w->isEnabled()) continue;
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void TFFormParent::ReadDBDataToForm() {
  FTasks.Queue([this] {
    ISuperObject data;
    try {
      ReadDBData(data);
    } catch (const std::exception& ex) {
      // The exception ends here and DataToFormUpdate still runs, with whatever ReadDBData had
      // stored before it raised. DataToForm must therefore cope with missing or partial data.
      TDlg::ShowErrTip(ex.what(), objectName().toStdString() + ".ReadDBData");
      TDlg::SetTipText(ex.what());
    }
    DataToFormUpdate(data);
  });
}

void TFFormParent::DataToFormUpdate(ISuperObject& Data) {
  RunFilling([&] { DataToForm(Data); });
}

void TFFormParent::DoFunEndUpdate(ISuperObject& Data) {
  RunFilling([&] { DoFunEnd(Data); });
}

void TFFormParent::RunFilling(const std::function<void()>& fn) {
  // the overlay closes and the update ends also when fn raises
  struct TEnd {
    TFFormParent* f;
    ~TEnd() {
      f->EndUpdate();
      f->EndWaitSave();
    }
  } end{this};
  BeginUpdate();
  fn();
}

// A plain flag, not a counter as in TFrFrameParent: with nested pairs the first EndUpdate already
// ends the filling, and edits count again from there.
void TFFormParent::BeginUpdate() {
  qIsUpdate = true;
  setUpdatesEnabled(false);
}

void TFFormParent::EndUpdate() {
  qIsUpdate = false;
  setUpdatesEnabled(true);
  update();
}

// ---------------------------------------------------------------- wait overlay and save

void TFFormParent::BeginWaitSave(const std::string& zWaitMess) {
  if (sv_ExeWait->IsOpen()) return;
  sv_ExeWait->SetTextColor(TDm::BGColor(cltHot));
  sv_ExeWait->Open(QString::fromStdString(WaitSaveText(zWaitMess)), height());
}

void TFFormParent::EndWaitSave() { sv_ExeWait->Close(); }

bool TFFormParent::IsWaitOpen() const { return sv_ExeWait->IsOpen(); }

// The overlay opened here stays until RunFilling closes it in the completion. An override of
// DoFunEndUpdate that does not call the base must close it itself, or CanClose goes on refusing.
// Exe takes the completion first and the work second.
void TFFormParent::ExeSave(ISuperObject Data, const std::string& zWaitMess) {
  BeginWaitSave(zWaitMess);
  FTasks.Exe(
      std::move(Data), [this](ISuperObject& d) { DoFunEndUpdate(d); },
      [this](ISuperObject& d) { RunSaveWork([this](ISuperObject& data) { DoFun(data); }, d); });
}

// ---------------------------------------------------------------- closing

bool TFFormParent::CanClose() {
  // Tested before the edited flag, so no question appears while a save is running.
  if (sv_ExeWait->IsOpen()) return false;
  if (!qIsEdit) return true;
  return TDlg::ShowMsgYN("确定要放弃修改吗？");
}

void TFFormParent::CloseBtnClick() {
  if (CanClose()) done(2);
}

// QDialog::reject would end with result 0 and ask nothing. The close box arrives here through
// QDialog's close event, which is ignored if the dialog is still visible afterwards.
void TFFormParent::reject() { CloseBtnClick(); }

// Nothing is asked here: code that calls done directly, as after a finished save, closes an edited
// dialog too.
void TFFormParent::done(int r) {
  timTestNetState->stop();
  QDialog::done(r);
}

void TFFormParent::edtChange() {
  if (!qIsUpdate) qIsEdit = true;
}

// Finds only the inputs that exist at the time of the call; those of a frame embedded later need a
// call of their own.
void TFFormParent::WatchEdits(QWidget* root) {
  if (!root) return;
  auto changed = [this] { edtChange(); };
  for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
    // The inner edit of a combo box or date box is left out, since its owner is wired further
    // down.
    if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
    // textEdited comes from typing only, so a setText by code does not mark the dialog as edited.
    connect(e, &QLineEdit::textEdited, this, changed);
  }
  for (QComboBox* c : root->findChildren<QComboBox*>()) {
    connect(c, &QComboBox::activated, this, changed);
    // Unlike activated, this signal also comes when code sets the text, as do the date and
    // multi-line ones below. Code filling such inputs must do so between BeginUpdate and EndUpdate
    // to leave the dialog unedited.
    if (c->isEditable()) connect(c, &QComboBox::editTextChanged, this, changed);
  }
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) connect(b, &QAbstractButton::clicked, this, changed);
  for (QDateTimeEdit* d : root->findChildren<QDateTimeEdit*>()) connect(d, &QDateTimeEdit::dateTimeChanged, this, changed);
  for (QPlainTextEdit* m : root->findChildren<QPlainTextEdit*>()) connect(m, &QPlainTextEdit::textChanged, this, changed);
  for (QTextEdit* m : root->findChildren<QTextEdit*>()) connect(m, &QTextEdit::textChanged, this, changed);
}

QPushButton* TFFormParent::AddButton(const char* zName, const QString& zCaption, const QRect& zRect) {
  auto* b = new QPushButton(zCaption, this);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(zRect);
  return b;
}

QHBoxLayout* TFFormParent::AddSaveCloseBar(const char* zSaveName, QPushButton*& zSave, QPushButton*& zClose,
                                           std::function<void()> onSave, std::function<void()> onClose) {
  // The bar is returned without a parent: the caller has to put it into a layout, which then owns
  // it. The buttons already belong to the dialog.
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(0, 0, 20, 0);
  bar->addStretch(1);
  zSave = new QPushButton(QStringLiteral("保存"), this);
  zSave->setObjectName(QString::fromLatin1(zSaveName));
  zClose = new QPushButton(QStringLiteral("关闭"), this);
  zClose->setObjectName(QStringLiteral("SBtn_No"));
  for (QPushButton* b : {zSave, zClose}) {
    b->setFixedSize(90, 32);
    // Push buttons in a QDialog are auto-default from the start, so Enter in an input could press
    // one of these.
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  BlueGetColoring(zSave);
  connect(zSave, &QPushButton::clicked, this, std::move(onSave));
  connect(zClose, &QPushButton::clicked, this, std::move(onClose));
  return bar;
}

void TFFormParent::WatchCombo(QComboBox* box) {
  WatchCommandItems(box, [this](QComboBox* b) { ComboBoxBtn(b); });
}

// ---------------------------------------------------------------- embedded frames

TFrFrameParent* TFFormParent::CreateNewFrame(const TFrameClass& FrameType, const ISuperObject& zPamm) {
  // Two calls without an UpdateFrame between them leave an old frame waiting: with A old and B
  // current, asking for C frees A, makes B the old one and C the current one.
  if (FOldFrame && FOldFrame != FCurrentFrame) delete FOldFrame.data();
  FOldFrame = FCurrentFrame;
  // A frame of the same class is freed before its successor is made. BeforeDestruct is not called
  // on this path, so a frame cannot rely on it for its cleanup.
  if (FOldFrame && FrameType.Name == FOldFrame->metaObject()->className()) {
    delete FOldFrame.data();
    FOldFrame = nullptr;
  }
  FCurrentFrame = FrameType.Create ? FrameType.Create(this) : nullptr;
  if (FCurrentFrame) {
    FCurrentFrame->hide();
    // The frame's constructor has already run, so Pamm() is of no use there; AfterCreation is the
    // step that can read it.
    FCurrentFrame->SetPamm(zPamm);
  }
  return FCurrentFrame;
}

void TFFormParent::UpdateFrame(QWidget* PanelContainer, int AnimType, int wTime) {
  if (FCurrentFrame && PanelContainer) {
    FCurrentFrame->hide();
    FCurrentFrame->setParent(PanelContainer);
    if (!PanelContainer->layout()) {
      auto* lay = new QVBoxLayout(PanelContainer);
      lay->setContentsMargins(0, 0, 0, 0);
    }
    PanelContainer->layout()->addWidget(FCurrentFrame);
    FCurrentFrame->CurrentForm = this;
    // Runs with the parent, the parameters and CurrentForm in place but the frame still hidden, so
    // what it builds is not seen half done.
    FCurrentFrame->AfterCreation();
    FCurrentFrame->show();
  }
  if (FOldFrame) {
    // The old frame goes only after the new one is shown, and it is still whole when
    // BeforeDestruct runs.
    FOldFrame->hide();
    FOldFrame->BeforeDestruct();
    delete FOldFrame.data();
    FOldFrame = nullptr;
  }
  // the frame takes its place now, not at the next turn of the event loop
  if (PanelContainer && PanelContainer->layout()) PanelContainer->layout()->activate();
  // Comes after the old frame is freed, since deleting the widget that holds the focus would
  // disturb a focus set earlier.
  if (FCurrentFrame) FCurrentFrame->SetFocusControl();
  if (FCurrentFrame && wTime > 0 && QGuiApplication::platformName() != "offscreen") {
    TFrFrameParent* frame = FCurrentFrame;
    auto* fx = new QGraphicsOpacityEffect(frame);
    // Starting at 0 keeps the frame from flashing up at full strength before the animation begins.
    fx->setOpacity(0);
    frame->setGraphicsEffect(fx);
    auto* anim = new QPropertyAnimation(fx, "opacity", frame);
    anim->setDuration(wTime);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    QPointer<TFrFrameParent> guard(frame);
    connect(anim, &QPropertyAnimation::finished, frame, [guard] {
      // Taking the effect off also deletes it; from then on the frame paints directly instead of
      // through the effect.
      if (guard) guard->setGraphicsEffect(nullptr);
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

void TFFormParent::FreeFrame() {
  if (FOldFrame) delete FOldFrame.data();
  if (FCurrentFrame) delete FCurrentFrame.data();
  FOldFrame = nullptr;
  FCurrentFrame = nullptr;
}

// ---------------------------------------------------------------- network state

void TFFormParent::TestNetState() {
  // A call made by hand also cancels the pending tick, so the interval starts anew from this
  // check.
  timTestNetState->stop();
  // Read on the main thread and captured by value, so the work step touches nothing of the dialog.
  std::string host = ServerHost();
  FTasks.Exe(
      nullptr,
      [this](ISuperObject& d) {
        // If the dialog was hidden while the check ran, the timer stays off and the checks end
        // until TestNetState is called again.
        if (isVisible()) timTestNetState->start();
        bool conn = d.B("Conn");
        pnlNetStateImg->raise();
        // Runs before the badge switches, so IsOffline called inside it still gives the previous
        // state.
        NetStateChange(conn);
        pnlNetStateImg->setVisible(!conn);
      },
      [host](ISuperObject& d) {
        bool conn = false;
        try {
          conn = PingHost(host, 500, false);
        } catch (...) {
          // A ping that raises counts as no connection, and the completion still gets its answer.
          conn = false;
        }
        d.SetB("Conn", conn);
      });
}

// isHidden looks at the badge's own flag; isVisible would also be false whenever the dialog itself
// is not shown.
bool TFFormParent::IsOffline() const { return !pnlNetStateImg->isHidden(); }

void TFFormParent::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  PlaceBadge();
}

void TFFormParent::PlaceBadge() { pnlNetStateImg->move(kBadgeLeft, height() - kBadgeBottom); }
