/*
 * Builds the main window and connects it to the logon user, the synchronisation, the network test
 * and the skin colour. The constructor creates the widgets and reads colour and zoom; InitMainForm
 * follows the logon, creates FMainFormF and the home page and starts the synchronisation. Until
 * then UserMain and FMainFormF may be null, so handlers test them. Results from worker threads
 * come back as queued calls guarded by a QPointer, or pass through FNetReceiver under its lock.
 * The destructor detaches the hooks and deletes the pages in a fixed order.
 */
#include "uMainForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

#include "core/uServerSync.h"
#include "core/uTimeCheckNet.h"
#include "core/uThreadStart.h"
#include "platform/Skin.h"
#include "shell/uAbout.h"
#include "shell/uGlobals.h"
#include "shell/uImgLists.h"
#include "shell/uLocalIni.h"
#include "shell/uLogon.h"
#include "shell/uLogonC.h"
#include "shell/uMainFormF.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uMenuForm.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"

// Set at the end of the constructor's building steps and cleared by the destructor only if it
// still points to the window being destroyed.
TfMainForm* fMainForm = nullptr;

// The receiver of network-test reports: cleared under its lock when the
// window goes, so a test that reports late writes nowhere.
struct TNetReceiver {
  // A report holds this for its whole run, so DetachReports waits for one under way, and a later
  // one finds Alive false.
  std::mutex Lock;
  bool Alive = true;
};

namespace {

// Screens opened from here are reached through these functions; an empty one makes its button or
// menu entry do nothing.
TMainFormScreens gScreens;
// Replaces the work of a network test; while empty, TestNet runs TTimeCheckNet::Execute.
std::function<void()> gNetWork;
// The longest time the destructor goes on serving a test that has not finished.
std::chrono::milliseconds gNetTestCloseWait = TfMainForm::kNetTestCloseWait;

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Call(const std::function<void()>& f) {
  // Calling an empty std::function throws std::bad_function_call, so it is skipped.
  if (f) f();
}

// The window's own rules, added to the skin's sheet (palette names filled in).
const char* const kMainSheet = R"(
QWidget#stb_M { background-color: @DragBarBg; }
QWidget#stb_M QLabel, QWidget#stb_M QToolButton { color: #ffffff; }
QWidget#stb_M QToolButton:hover { background-color: rgba(255, 255, 255, 40); }
QLabel#stb_Product { font-size: 14px; font-weight: bold; }
QWidget#spnl_TopMenu { background-color: @BtnBlue; }
QWidget#spnl_TopMenu QToolButton { color: #ffffff; padding: 2px 8px; }
QWidget#spnl_TopMenu QToolButton:hover { background-color: @BtnBlueActive; }
QWidget#spt_Top, QWidget#PanelToolButtons, QScrollArea#ps_PanelToolBox { background-color: #ffffff; }
QWidget#spt_Top { border-bottom: 1px solid @Border; }
QWidget#spnl_ToolLine { background-color: @BtnBlue; }
QWidget#spt_Left { background-color: @PanelBg; }
QToolButton#btn_Left { background-color: @PanelBg; border-left: 1px solid @Border; border-right: 1px solid @Border; border-radius: 0px; padding: 0px; }
QToolBox#sfb_LeftMenu { background-color: @PanelBg; }
QToolBox#sfb_LeftMenu::tab { background-color: @ButtonBg; border: 1px solid @Border; border-radius: 3px; color: @EditText; padding-left: 6px; }
QToolBox#sfb_LeftMenu::tab:selected { background-color: @SelectBg; font-weight: bold; }
QStatusBar#st_MState { background-color: @PanelBg; border-top: 1px solid @Border; }
QStatusBar#st_MState::item { border: none; border-right: 1px solid @Border; }
QStatusBar#st_MState QLabel { padding: 0px 6px; }
)";

// Every "#rrggbb" of a sheet shifted by the colour: the hue rotated and the
// saturation scaled relative to the colour the skin is drawn in, the
// brightness raised or lowered.
QString TintSheet(const QString& zSheet, const TSkinColor& c) {
  const TSkinColor base = DefaultSkinColor();
  const int shift = c.H - base.H;
  // S is a percentage offset: with a base S of 0, an S of -50 gives 0.5 and halves each
  // saturation.
  const double satScale = (100.0 + c.S) / (100.0 + base.S);
  // Brightness is compared with 0 and not with the base, because it is applied as an absolute
  // shift while hue and saturation are relative.
  if (shift == 0 && c.S == base.S && c.B == 0) return zSheet;
  // The word boundary keeps eight-digit colours out, since a seventh hex digit follows without a
  // break. Three-digit colours and rgba() values do not match either and stay as they are.
  static const QRegularExpression hex(QStringLiteral("#([0-9a-fA-F]{6})\\b"));
  QString out;
  out.reserve(zSheet.size());
  qsizetype last = 0;
  for (auto it = hex.globalMatch(zSheet); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Copies the text between the previous colour and this one unchanged; last is where the
    // previous match ended.
    out += zSheet.mid(last, m.capturedStart() - last);
    QColor col(QStringLiteral("#") + m.captured(1));
    int h = 0, s = 0, v = 0;
    col.getHsv(&h, &s, &v);
    // Greys have no saturation and Qt gives them hue -1, so they are neither rotated nor scaled
    // and only follow the brightness.
    if (s > 0 && h >= 0) {
      // The remainder keeps its sign in C++, so 360 is added before the second one: hue 20 with
      // shift -50 gives -30 and then 330.
      h = ((h + shift) % 360 + 360) % 360;
      s = std::clamp(static_cast<int>(std::lround(s * satScale)), 0, 255);
    }
    // Turns a percentage into the 0 to 255 scale: a B of 20 adds 51, a B of -100 takes off 255 and
    // leaves black.
    v = std::clamp(v + static_cast<int>(std::lround(c.B * 2.55)), 0, 255);
    out += QColor::fromHsv(h < 0 ? 0 : h, s, v).name(QColor::HexRgb);
    last = m.capturedEnd();
  }
  // The rest after the last colour, or the whole sheet if it had none.
  out += zSheet.mid(last);
  return out;
}

// The base of every tint: the skin's sheet as loaded, with the window's rules.
QString BaseSheet() {
  // Filled at the first call and kept. ApplyColor tints this text each time and never an already
  // tinted one, so shifts do not add up over several colour changes.
  static QString base;
  if (base.isEmpty()) base = hsp::Skin::Sheet() + hsp::Skin::FillSheet(QString::fromUtf8(kMainSheet));
  return base;
}

// A colour tab: a small swatch of its hue, pressed while chosen.
QIcon Swatch(int zHue, bool zOwn) {
  QPixmap pm(14, 14);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  if (zOwn) {
    QConicalGradient g(7, 7, 0);
    // Seven stops, 60 degrees of hue apart; the last wraps from 360 to 0, so the circle closes
    // without a seam. zHue plays no part here.
    for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 160, 230));
    p.setBrush(g);
  } else {
    p.setBrush(QColor::fromHsv(zHue % 360, 150, 220));
  }
  p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
  return QIcon(pm);
}

QToolButton* TopButton(QWidget* parent, const char* name, const char* text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromUtf8(text));
  b->setCursor(Qt::PointingHandCursor);
  b->setAutoRaise(true);
  return b;
}

// The look of a reward counter: white at 10 point, or red at 11 while it flashes.
void CounterLook(QToolButton* b, bool zRed, int zPointSize) {
  // Set on the button itself, because Qt ranks a widget's own sheet above the application's, whose
  // rule for the top menu would keep the text white.
  b->setStyleSheet(QStringLiteral("QToolButton#%1 { color: %2; font-size: %3pt; }")
                       .arg(b->objectName(), zRed ? QStringLiteral("#ff2020") : QStringLiteral("#ffffff"))
                       .arg(zPointSize));
}

// A text panel of the status bar: its design width while the window has
// room, narrower on a small screen, never narrower than its text.
class TStatusPanel : public QLabel {
 public:
  TStatusPanel(QWidget* parent, int zWidth) : QLabel(parent), FWidth(zWidth) {
    // Preferred lets the layout shrink the panel below its sizeHint, down to minimumSizeHint; a
    // fixed policy would hold it at FWidth.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override {
    const QSize text = QLabel::sizeHint();
    return {std::max(FWidth, text.width()), text.height()};
  }
  QSize minimumSizeHint() const override { return QLabel::sizeHint(); }

 private:
  int FWidth;
};

}  // namespace

// ---------------------------------------------------------------- creation

TfMainForm::TfMainForm(const QString& zIniFile, QWidget* parent)
    : QMainWindow(parent),
      FIniFile(zIniFile.isEmpty() ? Q(TLocalIni::DefaultFile()) : zIniFile),
      FNetReceiver(std::make_shared<TNetReceiver>()) {
  setObjectName(QStringLiteral("fMainForm"));
  setWindowTitle(QStringLiteral("珑禾●恒算宝V9"));
  hsp::Skin::SetSection(this, QString::fromUtf8(hsp::section::Form));
  resize(kDesignWidth, kDesignHeight);
  // Stays true until the first activation; meanwhile BeginUpdate and EndUpdate do nothing.
  qIsCreate = true;

  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("pnlHeader"));
  auto* headerLay = new QVBoxLayout(header);
  headerLay->setContentsMargins(0, 0, 0, 0);
  headerLay->setSpacing(0);
  // The three builders create the bars that are stacked into the header just below, so they run
  // first.
  BuildTitle();
  BuildTopMenu();
  BuildToolBar();
  headerLay->addWidget(stb_M);
  headerLay->addWidget(spnl_TopMenu);
  headerLay->addWidget(spt_Top);
  setMenuWidget(header);
  BuildClient();
  BuildStatus();
  // Runs after BuildTitle, because the system menu is attached to stb_SysMenu, which is created
  // there.
  BuildMenus();

  tmr_TestNet = new QTimer(this);
  tmr_TestNet->setObjectName(QStringLiteral("tmr_TestNet"));
  // The timer is only set up here. The first activation runs a test, and the end of that test
  // starts the timer.
  tmr_TestNet->setInterval(60000);
  connect(tmr_TestNet, &QTimer::timeout, this, &TfMainForm::TestNet);
  tmr_FlashTopBtn = new QTimer(this);
  tmr_FlashTopBtn->setObjectName(QStringLiteral("tmr_FlashTopBtn"));
  tmr_FlashTopBtn->setInterval(100);
  connect(tmr_FlashTopBtn, &QTimer::timeout, this, &TfMainForm::FlashTick);

  fMainForm = this;
  TCon::SetMainForm(this);
  TFrFrameParentClient::SetStateImgHook([this](TSeal s) { SetStateImg(s); });
  // The hooks share ownership of the receiver instead of holding this, so a late report can still
  // take the lock when the window is gone.
  std::shared_ptr<TNetReceiver> rcv = FNetReceiver;
  SetNetReportHooks(
      [rcv](const TNetState& st) {
        std::lock_guard<std::mutex> g(rcv->Lock);
        if (!rcv->Alive || !UserMain) return;
        UserMain->SetCurrentNet(st.CurrentNet);
        UserMain->SetCurrentNetSpeed(st.CurrentNetSpeed);
        UserMain->SetCurrentNetMess(st.CurrentNetMess);
      },
      [rcv] {
        std::lock_guard<std::mutex> g(rcv->Lock);
        return rcv->Alive && UserMain && UserMain->NetType() == ntpClient;
      });

  // Needs the colour buttons of BuildTitle: it presses the one that fits the colour, and without a
  // stored colour it picks one through tb_Color_Click.
  ReadColor();
  ReadZoom();
}

TfMainForm::~TfMainForm() {
  // Goes before the wait below, so that a book change during it no longer reaches a window that is
  // closing.
  TUserMain::SetBookChangedHook(nullptr);
  // a running network test may still report: serve its completion for a while
  ServeUntil([this] { return !FTestNetRun; }, gNetTestCloseWait);
  // Comes after the wait, so a test that finishes in time still delivers its report; from here on
  // none is written.
  DetachReports();
  tmr_TestNet->stop();
  tmr_FlashTopBtn->stop();
  // It was built on this window, so it goes while the window's widgets still exist.
  FMainFormF.reset();
  // the pages go first, while nothing of the window is half gone; the page
  // manager hears nothing of their going
  sPC_Client->blockSignals(true);
  sPC_Client->tabBar()->removeEventFilter(this);
  // Left to the base class, the pages would be deleted after this class's members had been
  // destroyed. The null set next makes PlaceStamp return at once.
  delete sPC_Client;
  sPC_Client = nullptr;
  TFrFrameParentClient::SetStateImgHook(nullptr);
  if (TCon::MainForm() == this) TCon::SetMainForm(nullptr);
  if (fMainForm == this) fMainForm = nullptr;
}

void TfMainForm::DetachReports() {
  {
    // The block gives the lock back before the hooks are replaced; a report waiting for it then
    // sees Alive false and leaves.
    std::lock_guard<std::mutex> g(FNetReceiver->Lock);
    FNetReceiver->Alive = false;
  }
  SetNetReportHooks(nullptr, nullptr);
}

void TfMainForm::BuildTitle() {
  stb_M = new QWidget(this);
  stb_M->setObjectName(QStringLiteral("stb_M"));
  stb_M->setAttribute(Qt::WA_StyledBackground);
  stb_M->setFixedHeight(30);
  auto* lay = new QHBoxLayout(stb_M);
  lay->setContentsMargins(10, 0, 6, 0);
  lay->setSpacing(4);
  stb_Product = new QLabel(QStringLiteral("珑禾 · 恒算宝V9"), stb_M);
  stb_Product->setObjectName(QStringLiteral("stb_Product"));
  lay->addWidget(stb_Product);
  lay->addStretch(1);
  stb_User = new QLabel(stb_M);
  stb_User->setObjectName(QStringLiteral("stb_User"));
  lay->addWidget(stb_User);
  lay->addSpacing(12);
  FColorTabs = new QButtonGroup(this);
  FColorTabs->setExclusive(true);
  // tag is the number ColorOfTag turns into a skin colour and also the hue of the swatch; item is
  // the button's id in the group, as used by tb_Color_Click and ReadColor.
  const struct {
    QToolButton** btn;
    const char* name;
    int tag;
    int item;
  } tabs[] = {{&tb_Color_1, "tb_Color_1", 13, 8},
              {&tb_Color_2, "tb_Color_2", 60, 9},
              {&tb_Color_3, "tb_Color_3", 260, 10},
              {&tb_Color_4, "tb_Color_4", 40, 11}};
  for (const auto& t : tabs) {
    auto* b = new QToolButton(stb_M);
    b->setObjectName(QString::fromLatin1(t.name));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setIcon(Swatch(t.tag, t.item == 11));
    b->setIconSize(QSize(14, 14));
    // Kept on the button so that tb_Color_Click can find the colour from the id alone.
    b->setProperty("tag", t.tag);
    FColorTabs->addButton(b, t.item);
    lay->addWidget(b);
    *t.btn = b;
    // Copied for the lambda: the table is gone by the time of a click, so t must not be captured.
    const int item = t.item;
    connect(b, &QToolButton::clicked, this, [this, item] { tb_Color_Click(item); });
  }
  lay->addSpacing(12);
  stb_SysMenu = TopButton(stb_M, "stb_SysMenu", "系统菜单");
  stb_SysMenu->setPopupMode(QToolButton::InstantPopup);
  lay->addWidget(stb_SysMenu);
  stb_About = TopButton(stb_M, "stb_About", "关于恒算宝");
  connect(stb_About, &QToolButton::clicked, this, &TfMainForm::ShowAboutBox);
  lay->addWidget(stb_About);
}

void TfMainForm::BuildTopMenu() {
  spnl_TopMenu = new QWidget(this);
  spnl_TopMenu->setObjectName(QStringLiteral("spnl_TopMenu"));
  spnl_TopMenu->setAttribute(Qt::WA_StyledBackground);
  spnl_TopMenu->setFixedHeight(32);
  auto* lay = new QHBoxLayout(spnl_TopMenu);
  lay->setContentsMargins(0, 3, 6, 3);
  lay->setSpacing(2);
  btn_TopMenuHide = new QToolButton(spnl_TopMenu);
  btn_TopMenuHide->setObjectName(QStringLiteral("btn_TopMenuHide"));
  btn_TopMenuHide->setAutoRaise(true);
  btn_TopMenuHide->setFixedSize(30, 26);
  btn_TopMenuHide->setIcon(TImgLists::Icon(TImgList::Image, 20));
  lay->addWidget(btn_TopMenuHide);
  lay->addStretch(1);  // the main-menu buttons of the menu bar go here
  pnlToolRightTop = new QWidget(spnl_TopMenu);
  pnlToolRightTop->setObjectName(QStringLiteral("pnlToolRightTop"));
  auto* right = new QHBoxLayout(pnlToolRightTop);
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(2);
  // The captions of the two counters and of btnDataSync stand only until ShowScore and
  // NotSyncChanged replace them.
  btn_Yuanbao = TopButton(pnlToolRightTop, "btn_Yuanbao", "0枚恒锭");
  btn_Gold = TopButton(pnlToolRightTop, "btn_Gold", "0枚恒币");
  btnShare = TopButton(pnlToolRightTop, "btnShare", "+1000枚恒锭");
  btnDataSync = TopButton(pnlToolRightTop, "btnDataSync", "同步(999+)");
  btnRemind = TopButton(pnlToolRightTop, "btnRemind", "提醒列表");
  for (QToolButton* b : {btn_Yuanbao, btn_Gold, btnShare, btnDataSync, btnRemind}) right->addWidget(b);
  CounterLook(btn_Gold, false, 10);
  CounterLook(btn_Yuanbao, false, 10);
  lay->addWidget(pnlToolRightTop);
  spnl_TopMenu->installEventFilter(this);
  // The function is looked up at the click, so one installed after the window was built is used
  // too.
  connect(btn_Gold, &QToolButton::clicked, this, [] { Call(gScreens.ScoreEdit); });
  connect(btn_Yuanbao, &QToolButton::clicked, this, [] { Call(gScreens.ScoreEdit); });
  connect(btnShare, &QToolButton::clicked, this, [] { Call(gScreens.Share); });
  connect(btnRemind, &QToolButton::clicked, this, [] {
    if (gScreens.NoticeList) gScreens.NoticeList(false);
  });
  connect(btnDataSync, &QToolButton::clicked, this, [this] {
    if (FMainFormF) FMainFormF->DataSync();
  });
}

void TfMainForm::BuildToolBar() {
  spt_Top = new QWidget(this);
  spt_Top->setObjectName(QStringLiteral("spt_Top"));
  spt_Top->setAttribute(Qt::WA_StyledBackground);
  // Height 0 keeps the quick tools folded at the start; the widgets inside exist all the same.
  spt_Top->setFixedHeight(0);
  auto* lay = new QVBoxLayout(spt_Top);
  lay->setContentsMargins(0, 0, 0, 0);
  ps_PanelToolBox = new QScrollArea(spt_Top);
  ps_PanelToolBox->setObjectName(QStringLiteral("ps_PanelToolBox"));
  ps_PanelToolBox->setFrameShape(QFrame::NoFrame);
  ps_PanelToolBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ps_PanelToolBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Made without a parent because setWidget below takes ownership of it.
  PanelToolButtons = new QWidget;
  PanelToolButtons->setObjectName(QStringLiteral("PanelToolButtons"));
  PanelToolButtons->setAttribute(Qt::WA_StyledBackground);
  PanelToolButtons->resize(400, 67);
  spnl_ToolLine = new QWidget(PanelToolButtons);
  spnl_ToolLine->setObjectName(QStringLiteral("spnl_ToolLine"));
  spnl_ToolLine->setAttribute(Qt::WA_StyledBackground);
  spnl_ToolLine->setGeometry(6, 10, 3, 47);
  ps_PanelToolBox->setWidget(PanelToolButtons);
  lay->addWidget(ps_PanelToolBox);
}

void TfMainForm::BuildClient() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("pnlClient"));
  auto* lay = new QHBoxLayout(client);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  spt_Left = new QWidget(client);
  spt_Left->setObjectName(QStringLiteral("spt_Left"));
  spt_Left->setAttribute(Qt::WA_StyledBackground);
  // Width 0 keeps the left menu folded at the start, leaving btn_Left at the window's edge.
  spt_Left->setFixedWidth(0);
  auto* leftLay = new QVBoxLayout(spt_Left);
  leftLay->setContentsMargins(4, 4, 4, 4);
  sfb_LeftMenu = new QToolBox(spt_Left);
  sfb_LeftMenu->setObjectName(QStringLiteral("sfb_LeftMenu"));
  leftLay->addWidget(sfb_LeftMenu);
  btn_Left = new QToolButton(client);
  btn_Left->setObjectName(QStringLiteral("btn_Left"));
  btn_Left->setFixedWidth(14);
  btn_Left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  btn_Left->setIcon(TImgLists::Icon(TImgList::Image, 57));
  btn_Left->setIconSize(QSize(12, 12));
  sPC_Client = new QTabWidget(client);
  sPC_Client->setObjectName(QStringLiteral("sPC_Client"));
  sPC_Client->setTabsClosable(true);
  sPC_Client->setDocumentMode(true);
  sPC_Client->setMovable(false);
  stab_Main = new QWidget;
  stab_Main->setObjectName(QStringLiteral("stab_Main"));
  auto* homeLay = new QVBoxLayout(stab_Main);
  homeLay->setContentsMargins(0, 0, 0, 0);
  sPC_Client->addTab(stab_Main, TImgLists::Icon(TImgList::Menu, 0), QStringLiteral("首页"));
  // the home tab cannot be closed
  sPC_Client->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
  sPC_Client->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
  // The tab bar is watched for right clicks, the tab widget itself for size changes; eventFilter
  // handles both.
  sPC_Client->tabBar()->installEventFilter(this);
  sPC_Client->installEventFilter(this);
  // Connected after the home tab is in. Adding the first tab makes it current, and HomeShown would
  // then run while fb_Img does not exist yet.
  connect(sPC_Client, &QTabWidget::currentChanged, this, [this](int i) {
    if (sPC_Client->widget(i) == stab_Main) HomeShown();
  });
  lay->addWidget(spt_Left);
  lay->addWidget(btn_Left);
  lay->addWidget(sPC_Client, 1);
  // the pages' least sizes stay inside the page area: the left menu or the
  // quick tools unfolded beside a page as wide as a 1024 screen's area must
  // not make the window wider or taller than the screen (its title bar's
  // right end, the system menu and the close box, went off it)
  sPC_Client->setMinimumSize(1, 1);
  setCentralWidget(client);

  fb_Img = new QLabel(sPC_Client);
  fb_Img->setObjectName(QStringLiteral("fb_Img"));
  // The stamp lies over the page, so clicks on it must go through to the fields below.
  fb_Img->setAttribute(Qt::WA_TransparentForMouseEvents);
  fb_Img->hide();
}

void TfMainForm::BuildStatus() {
  st_MState = new QStatusBar(this);
  st_MState->setObjectName(QStringLiteral("st_MState"));
  st_MState->setSizeGripEnabled(false);
  setStatusBar(st_MState);
  // Width 0 marks panel 6, which takes the remaining room through its stretch factor. Places 4 and
  // 5 hold the network gauge and the two transfer pictures instead of text.
  const int widths[] = {200, 130, 230, 110, 130, 56, 0, 150};
  for (int i = 0; i < 8; ++i) {
    QWidget* panel = nullptr;
    if (i == 4) {
      sg_netState = new QProgressBar(st_MState);
      sg_netState->setObjectName(QStringLiteral("sg_netState"));
      sg_netState->setRange(0, 100);
      sg_netState->setValue(0);
      sg_netState->setTextVisible(true);
      // An empty format shows no percentage before the first test has reported.
      sg_netState->setFormat(QString());
      sg_netState->setAlignment(Qt::AlignCenter);
      sg_netState->setFixedHeight(16);
      panel = sg_netState;
    } else if (i == 5) {
      panel = new QWidget(st_MState);
      panel->setObjectName(QStringLiteral("pnlUpDown"));
      auto* lay = new QHBoxLayout(panel);
      lay->setContentsMargins(0, 0, 0, 0);
      lay->setSpacing(4);
      imgUpToServer = new QLabel(panel);
      imgUpToServer->setObjectName(QStringLiteral("imgUpToServer"));
      imgDownFromServer = new QLabel(panel);
      imgDownFromServer->setObjectName(QStringLiteral("imgDownFromServer"));
      lay->addStretch(1);
      lay->addWidget(imgUpToServer);
      lay->addWidget(imgDownFromServer);
      lay->addStretch(1);
    } else {
      FPanels[i] = new TStatusPanel(st_MState, widths[i]);
      FPanels[i]->setObjectName(QStringLiteral("st_MState_%1").arg(i));
      panel = FPanels[i];
    }
    // Only the gauge and the picture panel are fixed; a text panel carries its width in
    // TStatusPanel and must stay able to shrink.
    if (widths[i] > 0 && !FPanels[i]) panel->setFixedWidth(widths[i]);
    st_MState->addWidget(panel, i == 6 ? 1 : 0);
  }
  FPanels[7]->setText(Q(std::string(cLogonProduct) + " " + cLogonBuild));
  FPanels[7]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ShowUpImg(false);
  ShowDownImg(false);
}

void TfMainForm::BuildMenus() {
  pmMenu = new QMenu(this);
  pmMenu->setObjectName(QStringLiteral("pmMenu"));
  auto add = [this](const char* name, const char* caption, std::function<void()> fn) {
    QAction* a = pmMenu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
  };
  // Returns an action that looks at MainMenu only when triggered, so the entries can be built
  // before MainMenu exists.
  auto open = [](int zMenuID) {
    return [zMenuID] {
      if (MainMenu) MainMenu->Open(zMenuID);
    };
  };
  add("miSysDialogs", "更改密码", [this] { SysDialogs(); });
  add("miColorDialog1", "切换账号", [] { Call(gScreens.SwitchUser); });
  pmMenu->addSeparator();
  add("MI_InitWizard", "初始化向导", open(9034));
  add("MenuItem1", "清除运营数据", [this] { ClearAllData(); });
  add("MI_Sync", "更新全部数据", [this] {
    if (FMainFormF) FMainFormF->DataSyncAll();
  });
  pmMenu->addSeparator();
  add("MenuItem2", "财务月结", open(9039));
  add("N3", "财务反月结", open(9040));
  pmMenu->addSeparator();
  add("MI_EnInfo", "企业信息", open(9001));
  add("MI_Books", "多账套管理", open(9006));
  add("MI_Afflt", "总/分店管理", open(9007));
  add("MI_BootS", "账目核算方式", open(9030));
  add("MI_AffltStt", "财务开账时间", open(9033));
  add("MI_AccQc", "财务账户期初", open(9031));
  add("MI_Cmmdt", "商品管理方式", open(9032));
  add("MI_Sys", "个性化操作设置", open(9005));
  add("MI_Replace", "个性化外观设置", [] { Call(gScreens.SettLParam); });
  pmMenu->addSeparator();
  add("miFindDialog1", "关于恒算宝", [this] { ShowAboutBox(); });
  add("miPrintDialog1", "退出系统", [this] { close(); });
  stb_SysMenu->setMenu(pmMenu);
  // the menu held the mouse, and a dialog its entry opens may hold it after:
  // the button never hears the mouse leave and would stay lit. It lets go of
  // the hover as the menu closes, unless the pointer is on it.
  connect(pmMenu, &QMenu::aboutToHide, this, [this] {
    if (stb_SysMenu->rect().contains(stb_SysMenu->mapFromGlobal(QCursor::pos()))) return;
    stb_SysMenu->setAttribute(Qt::WA_UnderMouse, false);
    stb_SysMenu->update();
  });

  menuCloseTabs = new QMenu(this);
  menuCloseTabs->setObjectName(QStringLiteral("menuCloseTabs"));
  // The tags are positions in the types array of TabMenuClick; the two lists have to stay in the
  // same order.
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } items[] = {{"muTabCurr", "关闭这个标签页", 0},
               {"muTabLeft", "关闭左侧标签页", 1},
               {"muTabRight", "关闭右侧标签页", 2},
               {"muTabAll", "关闭全部标签页", 3}};
  for (const auto& it : items) {
    QAction* a = menuCloseTabs->addAction(QString::fromUtf8(it.caption));
    a->setObjectName(QString::fromLatin1(it.name));
    const int tag = it.tag;
    connect(a, &QAction::triggered, this, [this, tag] { TabMenuClick(tag); });
  }
}

void TfMainForm::ReadZoom() { ZoomLevel = ZoomLevelOf(TLocalIni(FIniFile.toStdString()).Read(LocalKey::Zoom)); }

// ---------------------------------------------------------------- settings

QString TfMainForm::ReadSetting(const TLocalTextKey& zKey) const { return Q(TLocalIni(FIniFile.toStdString()).Read(zKey)); }

void TfMainForm::WriteSetting(const TLocalTextKey& zKey, const QString& zValue) const {
  TLocalIni(FIniFile.toStdString()).Write(zKey, zValue.toStdString());
}

// ---------------------------------------------------------------- after the logon

void TfMainForm::InitMainForm() {
  // The callbacks below are kept by objects that can outlive the window, so they hold this guarded
  // pointer and do nothing once it is null.
  QPointer<TfMainForm> me(this);
  FMainFormF = std::make_unique<TMainFormF>(this);
  ShowLogonMess("初始化菜单..");
  FMainFormF->ShowToMune();
  FMainFormF->InitLeftMenu();
  ShowLogonMess("初始化首页..");
  // Created once, and only when a class of that name is registered; without it the home tab stays
  // empty and FHome null.
  if (!FHome && TPageFrames::Has("TFrHome")) {
    FHome = TPageFrames::Create("TFrHome", stab_Main);
    FHome->setObjectName(QStringLiteral("FHome"));
    stab_Main->layout()->addWidget(FHome);
    // Called by name, so this file needs no header of the home page's class.
    QMetaObject::invokeMethod(FHome, "Init");
  }
  if (ServerSync) {
    // The view is set before Start, so the first progress of the synchronisation already finds its
    // callbacks.
    ServerSync->SetView(SyncView());
    ServerSync->Start();
  }
  if (MainMenu) MainMenu->SetDialogDone([me](int64_t zTypeID) {
    if (me) me->MenuDialogDone(zTypeID);
  });
  ShowLogonMess("开始提交同步服务器请求..");
  if (ServerSync) ServerSync->ImmedSync(false, false);
  // Needs FMainFormF, created above, to show the company information.
  ApplyUserGroup();
  NotSyncChanged();
  // the status bar follows the book's period as soon as it moves (a month
  // closed or reopened), on the main thread
  TUserMain::SetBookChangedHook([me](const TUserMain& zCtx) {
    // The hook hears of changes in any user context; only the current one belongs in the status
    // bar.
    if (&zCtx != UserMain || !me) return;
    // On the window's own thread this runs at once, otherwise it is queued; the window can go
    // before a queued call arrives, hence the second test inside.
    QMetaObject::invokeMethod(me, [me] {
      if (me && me->FMainFormF) me->FMainFormF->ShowEnInfo();
    }, Qt::AutoConnection);
  });
}

void TfMainForm::SwitchUserMainForm() {
  // The window and the home page are kept across a change of user, so the page is set up again
  // with Init instead of being created anew.
  if (FHome) QMetaObject::invokeMethod(FHome, "Init");
  ApplyUserGroup();
}

void TfMainForm::ApplyUserGroup() {
  // the reward counters are an administrator group's
  FCountersWanted = UserMain && UserMain->Role().IsMain();
  FitTopRight();
  if (FMainFormF) FMainFormF->ShowEnInfo();
}

TFrFrameParentClient* TfMainForm::Home() const { return FHome; }

void TfMainForm::HomeShown() {
  SetStateImg(tslNode);
  if (FMainFormF) FMainFormF->ShowEnInfo();
}

// ---------------------------------------------------------------- activation, closing

bool TfMainForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  const bool placed = e->type() == QEvent::Move || e->type() == QEvent::Resize;
  const bool result = QMainWindow::event(e);
  // Only events from the window system can bring news of a frame. The base class has handled the
  // event by now, so geometry and frame are read after the change.
  if (placed && e->spontaneous()) FrameMayBeKnown();
  return result;
}

TWinFrame TfMainForm::Frame() const {
  // Each side is the distance between the outer and the inner rectangle: an outer left of 100 and
  // an inner left of 108 give a frame of 8. A window without a frame gives 0 on all sides.
  const QRect inner = geometry(), outer = frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void TfMainForm::FitInto(const QRect& zAvail) {
  // a copy: the area may be FFitArea itself, which is set below
  const QRect avail = zAvail;
  if (!avail.isValid()) return;
  const TWinFrame frame = Frame();
  // fitted again once the window system has put its frame round the window
  FFitArea = frame.Known() ? QRect() : avail;
  // Passed along so that the fit knows the least size the contents need on a small screen.
  const QSize least = minimumSizeHint();
  const TWinRect r = FitWindow({avail.x(), avail.y(), avail.width(), avail.height()}, frame, kDesignWidth,
                               kDesignHeight, least.width(), least.height());
  // In Qt resize sets the size without the frame, while move places the frame's corner.
  resize(r.W, r.H);
  move(r.X, r.Y);
}

void TfMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Spontaneous show events, such as a return from the minimised state, leave the window where the
  // user had it.
  if (FFitArea.isValid() && !e->spontaneous()) FitInto(FFitArea);
}

void TfMainForm::FrameMayBeKnown() {
  // A window manager that frames its windows puts the frame round the
  // window only after it is shown; the fit before took the window for
  // frameless, and the frame's title bar pushed the status bar off a small
  // screen. Once the frame is there, the window fits again, once.
  if (FFitArea.isValid() && isVisible() && Frame().Known()) FitInto(std::exchange(FFitArea, QRect()));
}

void TfMainForm::FormActivate() {
  // From the first activation on, BeginUpdate and EndUpdate take effect.
  qIsCreate = false;
  // Each activation tests at once instead of waiting for the rest of the minute.
  tmr_TestNet->setInterval(60000);
  TestNet();
}

// Three things keep the program open, in this order: a running save, an accepted offer to
// synchronise, and a refused quit question. The event is accepted only when none of them holds.
void TfMainForm::closeEvent(QCloseEvent* e) {
  // a save on a task ends first: the program stays, on the page that saves
  if (QWidget* saving = TMainOpenPage::SavingTab(sPC_Client)) {
    sPC_Client->setCurrentWidget(saving);
    TJons::ShowTip(cMsgSaveRunning);
    e->ignore();
    return;
  }
  // rows not yet uploaded: the offer to sync them first keeps the program
  const int notSync = UserMain ? UserMain->NotSyncNum() : 0;
  // With no rows waiting the question is not asked. Declining it goes on to the quit question,
  // which is still told the number of rows.
  if (notSync > 0 && TDlg::ShowMsgYN(SyncBeforeQuitQuestion(notSync))) {
    if (FMainFormF) FMainFormF->SubmitSync();
    e->ignore();
    return;
  }
  const std::vector<QWidget*> edited = TMainOpenPage::EditedTabs(sPC_Client);
  std::vector<std::string> titles;
  // Built in the order of edited, so the titles in the question match the pages.
  for (QWidget* tab : edited) titles.push_back(sPC_Client->tabText(sPC_Client->indexOf(tab)).toStdString());
  if (!TDlg::ShowMsgYN(QuitQuestion(titles, notSync))) {
    // back to the first page with unsaved edits
    if (!edited.empty() && sPC_Client->indexOf(edited.front()) >= 0) {
      // Reached only if the page still has a tab: it was looked up again, since the question left
      // time for it to close.
      sPC_Client->setCurrentWidget(edited.front());
      if (TFrFrameParentClient* frame = TMainOpenPage::PageFrame(edited.front())) frame->SetFocusControl();
    }
    e->ignore();
    return;
  }
  // The window vanishes at once, although its destructor may still wait for a network test.
  hide();
  e->accept();
}

void TfMainForm::BeginUpdate() {
  if (qIsCreate) return;
  // Calls nest: only the outermost one stops the painting, and only its matching EndUpdate resumes
  // it.
  if (FUpdateDepth++ == 0) setUpdatesEnabled(false);
}

void TfMainForm::EndUpdate() {
  // A BeginUpdate made before the first activation was not counted, so its EndUpdate may come
  // later and find depth 0; the depth must not go negative.
  if (qIsCreate || FUpdateDepth == 0) return;
  if (--FUpdateDepth == 0) {
    setUpdatesEnabled(true);
    update();
  }
}

// ---------------------------------------------------------------- network test

void TfMainForm::SetNetTestWork(std::function<void()> zWork) { gNetWork = std::move(zWork); }

void TfMainForm::SetNetTestCloseWait(std::chrono::milliseconds zWait) { gNetTestCloseWait = zWait; }

void TfMainForm::TestNet() {
  // one test at a time: an activation while a test runs starts none
  if (FTestNetRun) return;
  // Cleared by NetTested, or in the catch below if the thread could not be started. If it stayed
  // set, no further test would run.
  FTestNetRun = true;
  // Stopped during the test, so the next minute is counted from its end and not from its start.
  tmr_TestNet->stop();
  // A copy goes to the thread, so SetNetTestWork can change gNetWork while a test runs.
  std::function<void()> work = gNetWork ? gNetWork : [] { TTimeCheckNet::Execute(); };
  QPointer<TfMainForm> me(this);
  try {
    // Creating a thread can throw std::system_error; the outer catch then takes the flag back and
    // lets the timer try again.
    std::thread([me, work] {
      BeginEngineThread("net check");
      try {
        // An exception that left the thread function would end the program, so a failed test is
        // swallowed and still reported as finished.
        work();
      } catch (...) {
      }
      // Posted to the application object and not to the window, which may be destroyed meanwhile;
      // me is looked at only once the call runs on the main thread.
      if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [me] {
              if (me) me->NetTested();
            },
            Qt::QueuedConnection);
    }).detach();
  } catch (...) {
    FTestNetRun = false;
    tmr_TestNet->start();
  }
}

// Runs after failed tests too. Without a user the gauge keeps its state, but the flag and the
// timer are always set for the next test.
void TfMainForm::NetTested() {
  if (UserMain) {
    sg_netState->setValue(GaugePosition(UserMain->CurrentNetSpeed()));
    sg_netState->setFormat(Q(UserMain->CurrentNetMess()).replace(QLatin1Char('%'), QStringLiteral("%%")));
  }
  FTestNetRun = false;
  tmr_TestNet->start();
}

// ---------------------------------------------------------------- messages

void TfMainForm::RefreshLists() {
  if (FMainFormF) FMainFormF->RefreshAllList();
}

void TfMainForm::NotSyncChanged() { btnDataSync->setText(Q(SyncCaption(UserMain ? UserMain->NotSyncNum() : 0))); }

bool TfMainForm::Message(int zMsg) {
  // False for an unknown number tells the caller that the message was not handled here.
  switch (zMsg) {
    case 2025:
      NetTested();
      return true;
    case 2026:
      RefreshLists();
      return true;
    case 2027:
      NotSyncChanged();
      return true;
    default:
      return false;
  }
}

TServerSyncView TfMainForm::SyncView() {
  // Each callback that touches the window tests this pointer first, because the synchronisation
  // keeps the view and may go on after the window is destroyed.
  QPointer<TfMainForm> me(this);
  TServerSyncView v;
  v.ShowUpImg = [me](bool on) {
    if (me) me->ShowUpImg(on);
  };
  v.ShowDownImg = [me](bool on) {
    if (me) me->ShowDownImg(on);
  };
  v.ShowScore = [me](double score, bool flash) {
    if (me) me->ShowScore(static_cast<int>(score), flash);
  };
  v.NotSyncNum = [me](int64_t n) {
    // Stored before the caption is renewed, since NotSyncChanged reads the number from UserMain;
    // it is stored even when the window is gone.
    if (UserMain) UserMain->SetNotSyncNum(static_cast<int32_t>(n));
    if (me) me->NotSyncChanged();
  };
  v.Tip = [](const std::string& t) { TDlg::SetTipText(t); };
  v.Progress = [me](int64_t sent, int64_t total) {
    if (me) me->ShowSyncProgress(sent, total);
  };
  v.Idle = [me](int64_t received) {
    if (me) me->SyncIdle(received);
  };
  return v;
}

void TfMainForm::SyncIdle(int64_t pReceived) {
  // The home page is read again when rows arrived, or once after the data was cleared even if none
  // did. Other idle reports leave it alone.
  if (!FHomeAfterSync && pReceived <= 0) return;
  FHomeAfterSync = false;
  if (FHome) QMetaObject::invokeMethod(FHome, "UpdateData");
}

// ---------------------------------------------------------------- indicators and counters

void TfMainForm::SetStateImg(TSeal pSeal) {
  // Remembered so that PlaceStamp can draw the same stamp again after a resize; 0 means there is
  // none.
  FStampImg = StampImage(pSeal);
  if (FStampImg == 0) {
    fb_Img->hide();
    return;
  }
  PlaceStamp();
}

void TfMainForm::PlaceStamp() {
  // sPC_Client is null once the destructor has deleted the pages.
  if (!sPC_Client || FStampImg == 0) return;
  // Without a page, a tab widget 1000 wide and a stamp 120 wide put the left edge at 1000 - 120 -
  // 28 = 852.
  const QPixmap stamp = TImgLists::Pixmap(TImgList::Stamp, FStampImg);
  // the page in front says where its stamp goes and how large; without a
  // page, at the client's right top below the tabs
  QRect spot(sPC_Client->width() - stamp.width() - 28, sPC_Client->tabBar()->height() + 10, stamp.width(),
             stamp.height());
  if (TFrFrameParentClient* page = TMainOpenPage::PageFrame(sPC_Client->currentWidget())) {
    // An empty rectangle is the page's way of having no room for a stamp, which then stays hidden.
    const QRect inPage = page->StampRect(stamp.size());
    if (inPage.isEmpty()) {
      fb_Img->hide();
      return;
    }
    // The page answers in its own coordinates, while fb_Img is a child of the tab widget.
    spot = QRect(page->mapTo(sPC_Client, inPage.topLeft()), inPage.size());
  }
  fb_Img->setPixmap(spot.size() == stamp.size()
                        ? stamp
                        : stamp.scaled(spot.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  fb_Img->setGeometry(spot);
  fb_Img->show();
  // Pages are siblings of the stamp inside the tab widget, and the one in front would otherwise
  // cover it.
  fb_Img->raise();
}

void TfMainForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  PlaceStamp();
  FitTopRight();
}

void TfMainForm::FitTopRight() {
  if (!spnl_TopMenu || !pnlToolRightTop) return;
  // the right edge of the menus (their buttons sit on the bar by position)
  int menus = btn_TopMenuHide ? btn_TopMenuHide->geometry().right() + 1 : 0;
  // Menu buttons are recognised by the prefix of their object name; one named differently would
  // not count, and the right-hand buttons could cover it.
  for (QObject* o : spnl_TopMenu->children())
    if (auto* b = qobject_cast<QToolButton*>(o); b && b->objectName().startsWith(QLatin1String("tmn_")))
      menus = std::max(menus, b->geometry().right() + 1);
  // A bar 1000 wide with a right margin of 6 and menus ending at 700 leaves 1000 - 6 - 700 - 4 =
  // 290 for the buttons.
  const QMargins m = spnl_TopMenu->layout() ? spnl_TopMenu->layout()->contentsMargins() : QMargins();
  // a bar not laid out yet has no width to fit into
  const int room = spnl_TopMenu->testAttribute(Qt::WA_Resized) ? spnl_TopMenu->width() - m.right() - menus - 4
                                                              : std::numeric_limits<int>::max();
  QToolButton* const buttons[] = {btn_Yuanbao, btn_Gold, btnShare, btnDataSync, btnRemind};
  std::vector<int> widths;
  // The 2 is the spacing of the layout they sit in. The lists passed below follow the order of
  // this array.
  for (QToolButton* b : buttons) widths.push_back(b->sizeHint().width() + 2);
  const std::vector<bool> shown =
      TopRightShown(room, widths, {FCountersWanted, FCountersWanted, true, true, true}, {true, true, true, false, false});
  // isHidden gives the button's own state even while the whole window is hidden, which isVisible
  // would not. Only buttons whose state differs are touched.
  for (size_t i = 0; i < shown.size(); ++i)
    if (buttons[i]->isHidden() == shown[i]) buttons[i]->setVisible(shown[i]);
}

void TfMainForm::ShowUpImg(bool zIsShow) {
  imgUpToServer->setPixmap(TImgLists::Pixmap(TImgList::ServerUpDown, zIsShow ? 1 : 0));
  // Keeps the state readable on the label, as the pixmap alone does not tell it.
  imgUpToServer->setProperty("on", zIsShow);
}

void TfMainForm::ShowSyncProgress(int64_t zSent, int64_t zTotal) {
  QLabel* panel = FPanels[6];
  if (!panel) return;
  // Clears the panel when there is nothing to count, and keeps the division below from a zero
  // total.
  if (zTotal <= 0) {
    panel->clear();
    return;
  }
  // Rounded down and capped: 150 of 400 gives 37, and more rows than announced still show 100.
  const int64_t percent = std::min<int64_t>(100, zSent * 100 / zTotal);
  panel->setText(Q("正在接收服务器数据：" + std::to_string(zSent) + " / " + std::to_string(zTotal) + " 条（" +
                   std::to_string(percent) + "%）"));
}

void TfMainForm::ShowDownImg(bool zIsShow) {
  imgDownFromServer->setPixmap(TImgLists::Pixmap(TImgList::ServerUpDown, zIsShow ? 3 : 2));
  imgDownFromServer->setProperty("on", zIsShow);
}

void TfMainForm::ShowScore(int zScoreNum, bool zIsFlash) {
  if (!UserMain) return;
  const TScoreParts parts = SplitScore(zScoreNum);
  bool flash = false;
  // Each part is handled only if it changed, so a repeated score neither renews the caption nor
  // flashes.
  if (parts.Small != UserMain->GoldNum()) {
    UserMain->SetGoldNum(parts.Small);
    btn_Gold->setText(Q(GoldCaption(parts.Small)));
    if (zIsFlash) {
      FGoldFlash.Start(10);
      // The timer is needed only for a counter that is visible and above zero; a hidden one does
      // not start it.
      flash = flash || (parts.Small > 0 && !btn_Gold->isHidden());
    }
  }
  if (parts.Large != UserMain->Yuanbao()) {
    UserMain->SetYuanbao(parts.Large);
    btn_Yuanbao->setText(Q(YuanbaoCaption(parts.Large)));
    if (zIsFlash) {
      FYuanbaoFlash.Start(10);
      flash = flash || (parts.Large > 0 && !btn_Yuanbao->isHidden());
    }
  }
  // New captions change the widths of the buttons, so the row is fitted again.
  FitTopRight();
  if (flash) tmr_FlashTopBtn->start();
}

void TfMainForm::FlashTick() {
  // A counter whose flash yields no look at this tick keeps the one it has.
  for (auto [flash, btn] : {std::pair{&FGoldFlash, btn_Gold}, std::pair{&FYuanbaoFlash, btn_Yuanbao}})
    if (auto look = flash->Tick()) CounterLook(btn, look->Red, look->PointSize);
  // One timer serves both counters, so it stops only when neither is flashing any more.
  if (!FGoldFlash.Active() && !FYuanbaoFlash.Active()) tmr_FlashTopBtn->stop();
}

// ---------------------------------------------------------------- colour

void TfMainForm::ApplyColor(const TSkinColor& c) {
  // Kept because SaveColor writes FColor; a new colour has to be applied before it is saved.
  FColor = c;
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
    app->setStyleSheet(TintSheet(BaseSheet(), c));
}

void TfMainForm::SaveColor() { WriteSetting(LocalKey::Color, Q(ColorJson(FColor))); }

void TfMainForm::ReadColor() {
  // A missing or unreadable setting falls back to the first colour button, id 8, which also saves
  // its colour.
  if (std::optional<TSkinColor> c = ParseColor(ReadSetting(LocalKey::Color).toStdString()))
    ApplyColor(*c);
  else
    tb_Color_Click(8);
  if (QAbstractButton* b = FColorTabs->button(PressedColorItem(FColor.H))) b->setChecked(true);
  // The colour the program started with, which button 11 brings back.
  FOldColor = FColor;
}

void TfMainForm::tb_Color_Click(int zItem) {
  // Button 11 has no colour of its own: it restores and saves the starting colour, then opens the
  // settings screen. Painting is held back meanwhile, so the change shows in one step.
  if (zItem == 11) {
    BeginUpdate();
    if (FOldColor) {
      ApplyColor(*FOldColor);
      SaveColor();
    }
    EndUpdate();
    Call(gScreens.SettLParam);
    return;
  }
  QAbstractButton* b = FColorTabs->button(zItem);
  // An id without a button changes nothing.
  if (!b) return;
  ApplyColor(ColorOfTag(b->property("tag").toInt()));
  SaveColor();
  b->setChecked(true);
}

// ---------------------------------------------------------------- menus

void TfMainForm::SetScreens(TMainFormScreens zScreens) { gScreens = std::move(zScreens); }

void TfMainForm::UpdateScreens(const std::function<void(TMainFormScreens&)>& zEdit) {
  // Edits the set in place, so one function can be replaced while the others stay, unlike
  // SetScreens, which replaces them all.
  if (zEdit) zEdit(gScreens);
}

// Places 4 and 5 are within range but hold no text panel.
QLabel* TfMainForm::StatusPanel(int zIndex) const { return zIndex >= 0 && zIndex < 8 ? FPanels[zIndex] : nullptr; }

// Searches both menus by object name and gives null for an unknown one.
QAction* TfMainForm::MenuAction(const char* zName) const {
  const QString name = QString::fromLatin1(zName);
  for (QMenu* m : {pmMenu, menuCloseTabs})
    for (QAction* a : m->actions())
      if (a->objectName() == name) return a;
  return nullptr;
}

void TfMainForm::SysDialogs() {
  if (TMainMenu::IsDome(true)) return;
  Call(gScreens.ReUserPass);
}

void TfMainForm::ClearAllData() {
  if (TMainMenu::IsDome(true)) return;
  // the home page follows through MenuDialogDone, as from the other menus
  if (MainMenu) MainMenu->Open(kClearDataMenu);
}

void TfMainForm::MenuDialogDone(int64_t zTypeID) {
  // Other dialogs need no refresh from here.
  if (zTypeID != kClearDataMenu) return;
  // the clearing was done on the server and reaches the local file with the
  // synchronisation the dialog asked for: the figures are read now and again
  // once it has run
  FHomeAfterSync = ServerSync != nullptr;
  if (FHome) QMetaObject::invokeMethod(FHome, "UpdateData");
}

void TfMainForm::SetMenuForm(TFMenuForm* zForm) { FMenuForm = zForm; }

TFMenuForm* TfMainForm::MenuForm() const { return FMenuForm.data(); }

void TfMainForm::ShowAboutBox() { ShowAbout(); }

bool TfMainForm::eventFilter(QObject* o, QEvent* e) {
  // the menu bar laid out anew: its right-hand buttons fit again
  if (o == spnl_TopMenu) {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) FitTopRight();
    return QMainWindow::eventFilter(o, e);
  }
  // the page area changed without the window (the quick tools or the left
  // menu folded): the stamp goes where the page in front, laid out anew,
  // puts it
  if (o == sPC_Client && e->type() == QEvent::Resize) {
    // The filter sees the resize before the tab widget does. Called directly, PlaceStamp would ask
    // a page that still has its old size, so the call is queued until the layout is done.
    QMetaObject::invokeMethod(this, [this] { PlaceStamp(); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(o, e);
  }
  if (o == sPC_Client->tabBar() && e->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::RightButton) {
      // Gives -1 beside the tabs; TabMenuState decides whether a menu opens for that.
      const int index = sPC_Client->tabBar()->tabAt(me->position().toPoint());
      if (PrepareTabMenu(index)) menuCloseTabs->popup(me->globalPosition().toPoint() + QPoint(1, 1));
      // The right click ends here even when no menu opened, so the tab bar does not handle it as
      // well.
      return true;
    }
  }
  return QMainWindow::eventFilter(o, e);
}

bool TfMainForm::PrepareTabMenu(int zIndex) {
  const TTabMenuState st = TabMenuState(zIndex, sPC_Client->count());
  if (!st.Opens) return false;
  // Remembered for TabMenuClick, because the menu's actions know only their tag and not the tab.
  FTabMenuIndex = zIndex;
  // The names must match those given in BuildMenus, as the result of MenuAction is used without a
  // test.
  MenuAction("muTabCurr")->setEnabled(st.Curr);
  MenuAction("muTabLeft")->setEnabled(st.Left);
  MenuAction("muTabRight")->setEnabled(st.Right);
  return true;
}

void TfMainForm::TabMenuClick(int zTag) {
  const int index = FTabMenuIndex;
  // Tabs may have closed while the menu was open, so the remembered index is checked against the
  // present count.
  if (index < 0 || index > sPC_Client->count() - 1 || !FMainFormF) return;
  // Position equals tag: tag 1, the entry for the tabs on the left, picks tctLeft.
  static const TTabCloseType types[] = {tctCurr, tctLeft, tctRight, tctAll};
  if (zTag >= 0 && zTag < 4) FMainFormF->ClostTabPage(index, types[zTag]);
}
