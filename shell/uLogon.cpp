/*
 * Runs the sign-on: one frameless dialog with a logo panel above a changing frame, and a wait
 * panel laid over the frame during work. ShowLogon starts IninLogonData, whose background step
 * fills the controller and whose end step picks the first frame. SubmitClick then sends the logon;
 * DoFun works on the task thread, and DoFunEnd, back in the dialog, makes UserMain and runs the
 * loader hook. FLogonRun holds off a second submit, and FLoggedOn is the permission to close that
 * closeEvent looks for. A failed load is undone in LoadFailed and leaves the dialog ready for
 * another try.
 */
#include "uLogon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <map>
#include <stdexcept>

#include "core/uHook.h"
#include "core/uServerDB.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uLogonC.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonSwitch.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uPopupList.h"

namespace {

constexpr int kWidth = 644;
constexpr int kHeight = 372;
constexpr int kTopHeight = 125;
// One pixel more than the 372 - 125 = 247 left under the logo panel: BuildWait sets the wait panel
// at 372 - 248 = 124, so it covers the whole frame area.
constexpr int kWaitHeight = 248;
constexpr int kItemSize = 28;
constexpr int kBlurMs = 200;

constexpr const char* cMsgLoadingLogons = "正在加载登录信息....";
constexpr const char* cMsgSigningOn = "正在登录....";
constexpr const char* cMsgIncomplete = "企业主账户、账套或机构信息不全，请检查！";
// The member of the logon task's data that marks an answer of the offline check.
constexpr const char* cTaskOffline = "_Offline";
constexpr const char* cMsgOldDB = "数据库版本过旧，请及时升级恒算宝.\n否则可能造成数据不准！";

THook<void()> gLoadMain;
THook<void()> gUnloadMain;
THook<bool(const ISuperObject&)> gShowUpdate;
THook<void()> gTerminate;
// Turns null by itself when the dialog is deleted, so a later ShowLogon builds a new one.
QPointer<Tfrm_Logon> gLogon;

// Made on the first call, so a frame class registered from another file's static initialiser finds
// it ready whatever the start order. A second class under the same name replaces the first.
std::map<std::string, TFrameClass>& FrameRegistry() {
  static std::map<std::string, TFrameClass> registry;
  return registry;
}

QColor Palette(hsp::PaletteEntry e, const QColor& fallback) {
  QColor c = hsp::Skin::Color(e);
  return c.isValid() ? c : fallback;
}

// The pictures of the title bar items, drawn in white.
enum class TItemPic { Home, Help, Close };

QIcon ItemIcon(TItemPic pic) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (pic) {
    case TItemPic::Home: {
      QPainterPath roof;
      roof.moveTo(7, 16);
      roof.lineTo(16, 8);
      roof.lineTo(25, 16);
      p.drawPath(roof);
      p.drawRect(QRectF(10.5, 15.5, 11, 9));
      break;
    }
    case TItemPic::Help: {
      p.drawEllipse(QRectF(6, 6, 20, 20));
      QFont f = p.font();
      f.setPixelSize(15);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(6, 6, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case TItemPic::Close:
      p.drawLine(QPointF(9, 9), QPointF(23, 23));
      p.drawLine(QPointF(23, 9), QPointF(9, 23));
      break;
  }
  p.end();
  QIcon icon(pm);
  // a disabled item (while loading) is dimmed
  QPixmap dim(pm.size());
  dim.fill(Qt::transparent);
  QPainter d(&dim);
  d.setOpacity(0.4);
  d.drawPixmap(0, 0, pm);
  d.end();
  icon.addPixmap(dim, QIcon::Disabled);
  return icon;
}

// The logo panel: a band in the program's blue with the application title.
class TLogoPanel : public QFrame {
 public:
  explicit TLogoPanel(QWidget* parent) : QFrame(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, Palette(hsp::PaletteEntry::BtnBlue, QColor(0x2f, 0x80, 0xed)));
    g.setColorAt(1, Palette(hsp::PaletteEntry::BtnBlueActive, QColor(0x1f, 0x67, 0xc9)).darker(115));
    p.fillRect(rect(), g);
    // the mark: two interlocking rings
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.drawEllipse(QRectF(44, 40, 40, 40));
    p.setPen(QPen(QColor(255, 255, 255, 150), 4));
    p.drawEllipse(QRectF(66, 40, 40, 40));
    QFont f = font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(124, 36, width() - 140, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("珑禾●恒算宝V9"));
  }
};

QToolButton* TitleItem(QWidget* parent, const char* name, const QIcon& icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(icon);
  b->setIconSize(QSize(18, 18));
  b->setFixedSize(kItemSize, kItemSize);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  b->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"
                                  "QToolButton:hover { background: rgba(255,255,255,60); border-radius: 4px; }"));
  return b;
}

// The message of an exception (the general failure text when it has none).
std::string MessageOf(const std::exception* e) {
  std::string mess = e ? e->what() : "";
  return mess.empty() ? cMsgLogonFailed : mess;
}

}  // namespace

// ---------------------------------------------------------------- hooks

void SetLoadMainHook(std::function<void()> zLoad, std::function<void()> zUnload) {
  gLoadMain.Set(std::move(zLoad));
  gUnloadMain.Set(std::move(zUnload));
}

void SetShowUpdateHook(TShowUpdateHook zHook) { gShowUpdate.Set(std::move(zHook)); }

void SetLogonTerminateHook(std::function<void()> zHook) { gTerminate.Set(std::move(zHook)); }

void ShowLogon() {
  // A dialog still alive is only brought to the front, without loading the logon data again.
  if (gLogon) {
    gLogon->show();
    gLogon->raise();
    return;
  }
  auto* dlg = new Tfrm_Logon;
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  gLogon = dlg;
  // Opens the wait panel before the first show, so the dialog appears with it in place.
  dlg->IninLogonData();
  dlg->show();
}

void ShowLogonMess(const std::string& zText) {
  if (gLogon && gLogon->isVisible()) gLogon->LoginMes(zText);
}

Tfrm_Logon* LogonForm() { return gLogon.data(); }

// ---------------------------------------------------------------- preloader

TPreloader::TPreloader(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this)) {
  FTimer->setInterval(80);
  connect(FTimer, &QTimer::timeout, this, [this] {
    // 30 degrees every 80 ms is a full turn in 12 ticks, about 960 ms. The step equals the gap
    // between two dots, so the dots seem to stand still while the shading moves round.
    FAngle = (FAngle + 30) % 360;
    update();
  });
  hide();
}

void TPreloader::Start() {
  show();
  FTimer->start();
}

void TPreloader::Stop() {
  FTimer->stop();
  hide();
}

bool TPreloader::IsSpinning() const { return FTimer->isActive(); }

void TPreloader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = Palette(hsp::PaletteEntry::BtnBlue, QColor(0x2f, 0x80, 0xed));
  const qreal r = qMin(width(), height()) / 2.0;
  const qreal dot = r / 4.5;
  p.translate(width() / 2.0, height() / 2.0);
  p.rotate(FAngle);
  for (int i = 0; i < 12; ++i) {
    QColor c = base;
    // The first dot is opaque and the last, at i = 11, has 0.15 + 0.85 / 12, about 0.22. Turning
    // back 30 degrees each time lays the fading tail behind the clockwise motion.
    c.setAlphaF(0.15 + 0.85 * (12 - i) / 12.0);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(0, -(r - dot)), dot, dot);
    p.rotate(-30);
  }
}

// ---------------------------------------------------------------- frames

TFrLogonParent::TFrLogonParent(QWidget* AOwner) : TFrFrameParent(AOwner) {
  const QString web = Palette(hsp::PaletteEntry::WebText, QColor(0x2b, 0x5c, 0x8a)).name();
  const QString hot = Palette(hsp::PaletteEntry::WebHotText, QColor(0xe0, 0x62, 0x0d)).name();
  // a link reached by Tab is ringed as a focused push button is; the ring's
  // room is kept while it is not shown, so the text stays where it is
  setStyleSheet(hsp::Skin::FillSheet(
      QStringLiteral("QToolButton[link=\"true\"] { color: %1; background: transparent;"
                     " border: 1px solid transparent; border-radius: 3px; }"
                     "QToolButton[link=\"true\"]:hover { color: %2; background: transparent; }"
                     "QToolButton[link=\"true\"]:focus { color: %2; border: 1px solid @ButtonFocus; }")
          .arg(web, hot)));
}

QPushButton* TFrLogonParent::MainButton(const char* zName, const QString& zCaption, int zTop) {
  auto* b = new QPushButton(zCaption, this);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(kBoxLeft, zTop, kBoxWidth, 36);
  b->setAutoDefault(true);  // Enter on the focused button presses it
  BlueGetColoring(b);
  return b;
}

QToolButton* TFrLogonParent::TextButton(const char* zName, const QString& zCaption) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(zName));
  b->setText(zCaption);
  b->setProperty("link", true);
  b->setCursor(Qt::PointingHandCursor);
  // Tab reaches it, Space and Enter press it (ButtonsTakeEnter of the
  // dialog); a click leaves the focus where it was
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

void TFrLogonParent::PlaceTextRow(const std::vector<QToolButton*>& zButtons, int zTop) {
  if (zButtons.empty()) return;
  // Whole-pixel shares: three buttons over, say, 250 pixels get 83 each and one pixel stays free
  // at the right. An empty row has returned above, which keeps the divisor from being zero.
  const int w = kBoxWidth / static_cast<int>(zButtons.size());
  int x = kBoxLeft;
  for (QToolButton* b : zButtons) {
    b->setGeometry(x, zTop, w, 26);
    x += w;
  }
}

// Without a popup list from FPopupList the box keeps the window it has. zPrepare runs each time
// the box announces its opening, so it can fill the list with current data; it must hold a
// function, as calling an empty one throws.
void TFrLogonParent::BindPopup(hsp::CapPopupBox* zBox, std::function<void()> zPrepare) {
  if (TFPopupList* list = FPopupList()) zBox->SetPopupWindow(list);
  connect(zBox, &hsp::CapPopupBox::popupOpening, this, [zPrepare = std::move(zPrepare)] { zPrepare(); });
}

Tfrm_Logon* TFrLogonParent::Dialog() const { return qobject_cast<Tfrm_Logon*>(window()); }

void TFrLogonParent::DialogLater(std::function<void(Tfrm_Logon*)> fn) {
  Tfrm_Logon* dlg = Dialog();
  if (!dlg) return;
  // By the time the queue runs fn the dialog may have been deleted; the guard is null then and the
  // call is dropped.
  QPointer<Tfrm_Logon> guard(dlg);
  dlg->Tasks().Queue([guard, fn = std::move(fn)] {
    if (guard) fn(guard.data());
  });
}

// ---------------------------------------------------------------- the dialog

Tfrm_Logon::Tfrm_Logon(QWidget* parent) : TFFormParent(parent), FLogonC(new TLogonC) {
  setObjectName(QStringLiteral("frm_Logon"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("珑禾●恒算宝V9"));
  setFixedSize(kWidth, kHeight);
  BuildTop();
  spnl_Main = new QFrame(this);
  spnl_Main->setObjectName(QStringLiteral("spnl_Main"));
  spnl_Main->setGeometry(0, kTopHeight, kWidth, kHeight - kTopHeight);
  spnl_Main->setFrameShape(QFrame::NoFrame);  // no outer shadow
  hsp::Skin::SetSection(spnl_Main, hsp::section::Form);
  BuildWait();
  lbl_Ver->setText(QStringLiteral("%1  %2").arg(QString::fromUtf8(cLogonProduct), QString::fromUtf8(cLogonBuild)));
  TestNetState();
}

Tfrm_Logon::~Tfrm_Logon() {
  // the work steps use the controller: wait for them before it goes
  Tasks().Drop();
  Tasks().WaitWork();
  // The frames carry the controller's pointer from ShowFrame, so they go before it.
  FreeFrame();
  delete FLogonC;
}

void Tfrm_Logon::BuildTop() {
  pnl_Top = new TLogoPanel(this);
  pnl_Top->setObjectName(QStringLiteral("pnl_Top"));
  pnl_Top->setGeometry(0, 0, kWidth, kTopHeight);
  pnl_Top->installEventFilter(this);
  Colse = TitleItem(pnl_Top, "Colse", ItemIcon(TItemPic::Close));
  Help = TitleItem(pnl_Top, "Help", ItemIcon(TItemPic::Help));
  Hose = TitleItem(pnl_Top, "Hose", ItemIcon(TItemPic::Home));
  // Laid out from the right edge: Colse at 644 - 6 - 28 = 610, then Help at 580 and Hose at 550.
  int x = kWidth - 6 - kItemSize;
  for (QToolButton* b : {Colse, Help, Hose}) {
    b->move(x, 6);
    x -= kItemSize + 2;
  }
  connect(Colse, &QToolButton::clicked, this, [this] { Terminate(); });
  Acc = TitleItem(pnl_Top, "Acc", QIcon());
  Book = TitleItem(pnl_Top, "Book", QIcon());
  aff = TitleItem(pnl_Top, "aff", QIcon());
  for (QToolButton* b : {Acc, Book, aff}) b->hide();
}

void Tfrm_Logon::BuildWait() {
  sv_Wait = new QFrame(this);
  sv_Wait->setObjectName(QStringLiteral("sv_Wait"));
  sv_Wait->setGeometry(0, kHeight - kWaitHeight, kWidth, kWaitHeight);
  hsp::Skin::SetSection(sv_Wait, hsp::section::Form);
  sv_Wait->setFocusPolicy(Qt::StrongFocus);

  apReadData = new TPreloader(sv_Wait);
  apReadData->setObjectName(QStringLiteral("apReadData"));
  apReadData->setGeometry((kWidth - 44) / 2, 46, 44, 44);

  lbl_Tip = new QLabel(sv_Wait);
  lbl_Tip->setObjectName(QStringLiteral("lbl_Tip"));
  lbl_Tip->setAlignment(Qt::AlignCenter);
  lbl_Tip->setGeometry(20, 104, kWidth - 40, 26);
  QFont f = lbl_Tip->font();
  f.setPixelSize(15);
  lbl_Tip->setFont(f);

  lbl_Ver = new QLabel(sv_Wait);
  lbl_Ver->setObjectName(QStringLiteral("lbl_Ver"));
  lbl_Ver->setGeometry(16, kWaitHeight - 30, 240, 22);
  lbl_Ver->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  lbl_Web = new QLabel(sv_Wait);
  lbl_Web->setObjectName(QStringLiteral("lbl_Web"));
  lbl_Web->setGeometry(kWidth - 16 - 300, kWaitHeight - 30, 300, 22);
  lbl_Web->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl_Web->setText(QStringLiteral("http://") + QString::fromStdString(ServerHost()));
  const QString web = Palette(hsp::PaletteEntry::WebText, QColor(0x2b, 0x5c, 0x8a)).name();
  lbl_Web->setStyleSheet(QStringLiteral("color: %1;").arg(web));
  lbl_Ver->setStyleSheet(QStringLiteral("color: %1;").arg(web));
  sv_Wait->hide();
}

void Tfrm_Logon::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

bool Tfrm_Logon::eventFilter(QObject* watched, QEvent* event) {
  // the frameless dialog moves with its logo panel
  if (watched == pnl_Top) {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton) {
        FDragging = true;
        // The offset from the window's corner to the press. Pressed at (500, 300) with the window
        // at (400, 250) it is (100, 50), and a move to (520, 310) puts the corner at (420, 260),
        // so the panel stays under the pointer.
        FDragFrom = m->globalPosition().toPoint() - frameGeometry().topLeft();
      }
    } else if (event->type() == QEvent::MouseMove && FDragging) {
      move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - FDragFrom);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      FDragging = false;
    }
  }
  return TFFormParent::eventFilter(watched, event);
}

// ---------------------------------------------------------------- wait panel

void Tfrm_Logon::OpenWait(const std::string& zText) {
  // Blocks the dialog for the length of a task. CloseWait must follow on every path that leaves
  // the dialog open, or the frame and the close item stay disabled.
  lbl_Tip->setText(QString::fromStdString(zText));
  spnl_Main->setEnabled(false);
  sv_Wait->show();
  sv_Wait->raise();
  // The network mark goes on top again, or the panel just raised would cover it where they
  // overlap.
  pnlNetStateImg->raise();
  apReadData->Start();
  sv_Wait->setFocus();
  // closeEvent reads this state as well, so while the item is off a close from the window system
  // is refused too.
  Colse->setEnabled(false);
}

void Tfrm_Logon::CloseWait() {
  apReadData->Stop();
  sv_Wait->hide();
  spnl_Main->setEnabled(true);
  Colse->setEnabled(true);
}

// isHidden rather than isVisible: ShowLogon opens the panel before the dialog itself is shown, and
// isVisible would still answer false then.
bool Tfrm_Logon::IsWaitPanelOpen() const { return !sv_Wait->isHidden(); }

void Tfrm_Logon::LoginMes(const std::string& zText) {
  lbl_Tip->setText(QString::fromStdString(zText));
  // The loader holds the main thread, so the new text is painted at once and waiting events are
  // served here. Clicks and keys stay queued and cannot start something in the middle of a load,
  // but other handlers may run inside this call.
  lbl_Tip->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---------------------------------------------------------------- frames

void Tfrm_Logon::RegisterFrame(const TFrameClass& zClass) { FrameRegistry()[zClass.Name] = zClass; }

void Tfrm_Logon::ShowFrame(const TFrameClass& zClass, const ISuperObject& zData, int wTime) {
  TFrFrameParent* frame = CreateNewFrame(zClass, zData);
  // The controller arrives after the frame's constructor has run, so a constructor cannot use
  // FLogonC; it is in place before UpdateFrame brings the frame up.
  if (auto* lf = qobject_cast<TFrLogonParent*>(frame)) lf->FLogonC = FLogonC;
  // Tab goes over the frame's boxes, buttons and links as they are read
  if (frame) SetTabChain(TabStopsInReadingOrder(frame));
  UpdateFrame(spnl_Main, 0, wTime);  // the new frame comes up out of a blur
}

void Tfrm_Logon::SwitchAcc() { ShowFrame(FrameClassOf<TFrLogonSwitch>(), nullptr, kBlurMs); }

void Tfrm_Logon::UserLogon(const ISuperObject& zData, int) { ShowFrame(FrameClassOf<TFrLogonMain>(), zData, kBlurMs); }

void Tfrm_Logon::UserReg() {
  // Found by name, so this unit does not need the frame's class; when none is registered the call
  // does nothing.
  auto it = FrameRegistry().find("TFrLogonReg");
  if (it != FrameRegistry().end()) ShowFrame(it->second, nullptr, kBlurMs);
}

void Tfrm_Logon::UserRetPass() {
  auto it = FrameRegistry().find("TFrLogonRetPass");
  if (it != FrameRegistry().end()) ShowFrame(it->second, nullptr, kBlurMs);
}

// ---------------------------------------------------------------- the initial load

void Tfrm_Logon::IninLogonData() {
  OpenWait(cMsgLoadingLogons);
  // The work step gets the controller's pointer alone, not the dialog; the destructor waits for
  // that step before it deletes the controller.
  TLogonC* logonC = FLogonC;
  Tasks().Exe(
      nullptr, [this](ISuperObject&) { InitDataEnd(); },
      [logonC](ISuperObject&) {
        try {
          logonC->InitData();
        } catch (...) {
          // An error of the first load is not passed on: the controller is set up again from an
          // empty object, and unless that raises too, InitDataEnd can still choose a frame.
          logonC->InitData(ISuperObject());
        }
      });
}

void Tfrm_Logon::InitDataEnd() {
  CloseWait();
  // With an account already selected the sign-on frame comes up, otherwise the one for choosing
  // it. The version message waits until a frame stands behind it.
  if (!FLogonC->SelAccNM().empty())
    ShowFrame(FrameClassOf<TFrLogonMain>(), nullptr, 0);
  else
    ShowFrame(FrameClassOf<TFrLogonSwitch>(), nullptr, 0);
  if (FLogonC->CurrentDBVer() != 1) TDlg::ShowMsgW(cMsgOldDB);
}

// ---------------------------------------------------------------- the logon

void Tfrm_Logon::SubmitClick() {
  // One logon at a time: the flag is raised before the task starts and DoFunEnd lowers it first
  // thing, so a failed attempt can be repeated.
  if (FLogonRun) return;
  if (FLogonC->SelAccNM().empty() || FLogonC->SelBookName().empty() || FLogonC->SelAffltName().empty()) {
    TDlg::SetTipText(cMsgIncomplete);
    SwitchAcc();
    return;
  }
  FLogonRun = true;
  OpenWait(cMsgSigningOn);
  // SubmitData is evaluated here, before the task starts, so the work step receives a finished
  // request.
  Tasks().Exe(
      FLogonC->SubmitData(), [this](ISuperObject& d) { DoFunEnd(d); }, [this](ISuperObject& d) { DoFun(d); });
}

// DoFun runs on the task thread and may outlive the dialog: it touches
// nothing of it and hands an offline answer on in the task data.
void Tfrm_Logon::DoFun(ISuperObject& Data) {
  bool offline = false;
  Data = TLogonC::ExeLogon(Data, &offline);
  // Only an object can carry the mark; DoFunEnd reads it back to choose the offline tip.
  if (offline && Data.IsObject()) Data.SetB(cTaskOffline, true);
}

void Tfrm_Logon::DoFunEnd(ISuperObject& Data) {
  FLogonRun = false;
  const std::string fail = TLogonC::FailText(Data);
  if (!fail.empty()) {
    LogonFailed(fail);
    return;
  }
  LoginMes("登录成功..");
  const ISuperObject offer = Data.O("Up");
  // Without an update hook the answer is false and the logon goes on. True ends the program here,
  // before UserMain or the loader is touched.
  if (offer.IsObject() && gShowUpdate.CallOr(false, offer)) {
    // the updater replaces the program: it waits for this one to end
    Terminate();
    return;
  }
  try {
    delete UserMain;
    // Cleared before the new one is made: should its constructor raise, LoadFailed deletes a null
    // pointer instead of the object already freed.
    UserMain = nullptr;
    UserMain = new TUserMain;
    LoginMes("开始加载..");
    // The reply has to be in UserMain before the loader runs, as CreateGlobals builds UserMainDB
    // from it.
    UserMain->InitData(Data);
    gLoadMain.Run();
  } catch (const std::exception& e) {
    LoadFailed(MessageOf(&e));
    return;
  } catch (...) {
    LoadFailed(MessageOf(nullptr));
    return;
  }
  LoginMes("等待加载完成..");
  if (Data.B(cTaskOffline)) TDlg::SetTipText(cMsgLogonOffline);
  // Has to be set first, or closeEvent refuses this close.
  FLoggedOn = true;
  close();
}

void Tfrm_Logon::LogonFailed(const std::string& zMess) {
  CloseWait();
  TDlg::SetTipText(zMess);
  // Focus comes after CloseWait, since controls of a disabled panel cannot take it.
  if (TFrFrameParent* f = CurrentFrame()) f->SetFocusControl();
  LoginMes("登录失败..");
}

void Tfrm_Logon::LoadFailed(const std::string& zMess) {
  TDlg::ShowErrTip(zMess, "Tfrm_Logon.LoadMain");
  // what the loader made goes first, the logon context it stood on last
  try {
    // Guarded on its own, so an unload that raises still leads on to freeing UserMain, reopening
    // the frame and showing the message.
    gUnloadMain.Run();
  } catch (const std::exception& e) {
    TDlg::ShowErrTip(e.what(), "Tfrm_Logon.LoadMain");
  } catch (...) {
  }
  delete UserMain;
  UserMain = nullptr;
  CloseWait();
  LoginMes("登录失败..");
  TDlg::ShowMsgW(zMess);
  if (TFrFrameParent* f = CurrentFrame()) f->SetFocusControl();
}

// ---------------------------------------------------------------- closing

void Tfrm_Logon::Terminate() {
  // The flag stands for leave to close, not only for a logon that succeeded; without it closeEvent
  // would ignore the close below.
  FLoggedOn = true;
  close();
  EndProgram();
}

void Tfrm_Logon::EndProgram() {
  // When Run answers false, Qt's own quit ends the event loop.
  if (!gTerminate.Run()) QCoreApplication::quit();
}

void Tfrm_Logon::reject() {
  // Escape does not close the logon
}

void Tfrm_Logon::closeEvent(QCloseEvent* e) {
  // the window's own close works as "Colse", which is off while loading
  if (!FLoggedOn && e->spontaneous() && Colse->isEnabled()) {
    FLoggedOn = true;
    EndProgram();
  }
  if (!FLoggedOn) {
    e->ignore();
    return;
  }
  timTestNetState->stop();
  e->accept();
}
