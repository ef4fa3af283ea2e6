#include "ui/uBusnEditParent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "platform/BgrColor.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uEditFit.h"
#include "ui/uEditCols.h"
#include "ui/uGridEdit.h"
#include "ui/uGridIni.h"
#include "ui/uInvList.h"
#include "ui/uInvMenuLast.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSelectInv.h"
#include "ui/uTool.h"

using namespace hsp;

namespace {

// The settings key of the frame: its name, or its class name without the
// leading "T" while it has none.
std::string GridKeyOf(const QObject* frame) {
  if (!frame->objectName().isEmpty()) return frame->objectName().toStdString();
  std::string cls = frame->metaObject()->className();
  return cls.size() > 1 && cls[0] == 'T' ? cls.substr(1) : cls;
}

// The navigation buttons: name, tag and image.
struct TNavBtn {
  const char* Name;
  int Tag;
  int Image;
};
constexpr TNavBtn kNavBtns[] = {{"SBtn_IFri", 1, 77},
                                {"SBtn_IPrv", 2, 79},
                                {"SBtn_IList", 0, 81},
                                {"SBtn_INext", 3, 80},
                                {"SBtn_ILast", 4, 78}};

constexpr int kCaptionPx = 23;

// The header's columns below 1300 pixels, and the height of its rows.
constexpr int kNarrowHeaderCols = 6;
constexpr int kHeaderRowH = 40;

// The columns of a header on the primary screen.
int ScreenHeaderCols() {
  const QScreen* scr = QGuiApplication::primaryScreen();
  return EditHeaderCols(scr ? scr->availableGeometry().width() : 0, kNarrowHeaderCols);
}

}  // namespace

QVBoxLayout* EditBody(QWidget* page, QFrame*& sPanel1, QScrollArea** zScroll) {
  // the page's column in a scroll area: a page too short for what it holds
  // (an 800 x 600 screen) scrolls; one tall enough looks as without it
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setObjectName(QStringLiteral("sbx_Page"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  // across, the page takes the tab's width as before: only its height scrolls
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  outer->addWidget(scroll);
  QFrame* panel = PagePanel(scroll, "sPanel1");
  panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  scroll->setWidget(panel);
  sPanel1 = panel;
  // an input the focus goes to out of sight is scrolled into sight
  QObject::connect(qApp, &QApplication::focusChanged, scroll, [panel](QWidget*, QWidget* now) {
    if (now && panel->isAncestorOf(now)) TCon::ScrollIntoSight(now);
  });
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(1, 0, 5, 0);
  column->setSpacing(0);
  if (zScroll) *zScroll = scroll;
  return column;
}

QFrame* EditTopTool(QWidget* parent, EffectLabel*& caption, QLabel*& code) {
  QFrame* bar = PagePanel(parent, "spnl_TopTool", 52);
  caption = new EffectLabel(bar);
  caption->setObjectName(QStringLiteral("lbl_Caption"));
  code = new QLabel(bar);
  code->setObjectName(QStringLiteral("lbl_Code"));
  code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  code->setStyleSheet(QStringLiteral("font-size: 15px;"));
  return bar;
}

void PlaceEditTopTool(QWidget* bar, QLabel* caption, QLabel* code) {
  // measured in the fonts of their style sheets, not the default one they
  // have before the page is first shown (a number measured so is cut)
  caption->ensurePolished();
  code->ensurePolished();
  caption->adjustSize();
  caption->move(caption->x(), 1);
  code->adjustSize();
  code->move(std::max(0, bar->width() - code->width() - 4), std::max(0, bar->height() - code->height() - 4));
  // a tool bar reaching under the number sends the number up beside the caption
  int right = 0;
  for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(bar)) right = std::max(right, b->mapTo(bar, QPoint(b->width(), 0)).x());
  if (right + 8 > code->x()) code->move(code->x(), 4);
  // the caption where the number leaves it room (hidden when there is none)
  TFrFrameParentClient::CaptionResize(bar);
}

QFrame* EditNoteBar(QWidget* parent, CapEdit*& note) {
  QFrame* bar = PagePanel(parent, "spnl_BttGrid", 37);
  auto* noteBox = new QHBoxLayout(bar);
  noteBox->setContentsMargins(44, 5, 0, 5);
  note = new CapEdit(bar);
  note->setObjectName(QStringLiteral("edt_Node"));
  note->setPlaceholderText(QStringLiteral("可录入单据备注"));
  note->SetCaption(QStringLiteral("备注"));
  noteBox->addWidget(note);
  return bar;
}

DataGrid* EditGrid(QWidget* parent, const char* name) {
  auto* g = new DataGrid(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->SetDefaultRowHeight(33);
  g->SetFixedRowHeight(33);
  g->SetFixedColWidth(35);
  g->SetGridLines(true);
  g->SetRowSelect(false);
  g->SetEditing(true);
  g->SetSelectionOnlyWithFocus(true);
  g->SetWordWrap(false);
  return g;
}

TFrBusnEditParent::TFrBusnEditParent(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 800);
  // the page's column in a scroll area (EditBody): a page too short for its
  // bars and the grid's least lines scrolls (EditFit); an input the focus
  // goes to out of sight (Enter from the grid's last cell to the footer) is
  // scrolled into sight
  QVBoxLayout* column = EditBody(this, sPanel1, &sbx_Page);
  sbx_Page->viewport()->installEventFilter(this);

  spnl_TopTool = EditTopTool(sPanel1, lbl_Caption, lbl_Code);
  lbl_Caption->setText(QStringLiteral("采购订单"));
  lbl_Code->setText(QStringLiteral("单号：CD8073116263001"));
  spnl_TopTool->installEventFilter(this);
  column->addWidget(spnl_TopTool);

  spnl_TopInput = PagePanel(sPanel1, "spnl_TopInput", 48);
  column->addWidget(spnl_TopInput);

  spnl_Grid = PagePanel(sPanel1, "spnl_Grid");
  auto* gridBox = new QVBoxLayout(spnl_Grid);
  gridBox->setContentsMargins(0, 0, 0, 0);
  ASG_Data = new DataGrid(spnl_Grid);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  ASG_Data->SetDefaultColWidth(120);
  ASG_Data->SetColCount(20);
  ASG_Data->SetDefaultRowHeight(33);
  ASG_Data->SetFixedRowHeight(33);
  ASG_Data->SetFixedColWidth(35);
  QFont fixed(QStringLiteral("微软雅黑"));
  fixed.setPixelSize(13);
  fixed.setBold(true);
  ASG_Data->SetFixedFont(fixed);
  ASG_Data->SetGridLineColor(BgrToColor(kGridLineBgr));
  ASG_Data->SetGridLines(true);
  ASG_Data->SetRowSelect(false);
  ASG_Data->SetEditing(true);
  ASG_Data->SetSelectionColors(BgrToColor(kSelectionBgr), Qt::white);
  ASG_Data->SetSelectionOnlyWithFocus(true);
  ASG_Data->SetWordWrap(false);
  gridBox->addWidget(ASG_Data);
  column->addWidget(spnl_Grid, 1);
  KeepGridRows();

  spnl_BttGrid = EditNoteBar(sPanel1, edt_Node);
  column->addWidget(spnl_BttGrid);

  spnl_BttInput = PagePanel(sPanel1, "spnl_BttInput", 110);
  column->addWidget(spnl_BttInput);

  spnl_BttBtn = PagePanel(sPanel1, "spnl_BttBtn", 34);
  auto* btnBox = new QHBoxLayout(spnl_BttBtn);
  btnBox->setContentsMargins(4, 2, 4, 2);
  btnBox->setSpacing(2);
  img_Help = new QLabel(spnl_BttBtn);
  img_Help->setObjectName(QStringLiteral("img_Help"));
  img_Help->setPixmap(TDm::Image(16, 96));
  btnBox->addWidget(img_Help);
  lbl_Help = new hsp::ElideLabel(spnl_BttBtn);
  lbl_Help->setObjectName(QStringLiteral("lbl_Help"));
  btnBox->addWidget(lbl_Help, 1);
  SpeedButton** navs[] = {&SBtn_IFri, &SBtn_IPrv, &SBtn_IList, &SBtn_INext, &SBtn_ILast};
  for (size_t i = 0; i < std::size(kNavBtns); ++i) {
    auto* b = new SpeedButton(spnl_BttBtn);
    b->setObjectName(QString::fromLatin1(kNavBtns[i].Name));
    b->setProperty(kPropTag, kNavBtns[i].Tag);
    b->setIcon(TDm::Icon(kNavBtns[i].Image));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(30, 28);
    // worked by the mouse, as the tool bar's buttons: no stop of the focus,
    // which would else fall on them, at the page's foot, when the input
    // holding it is hidden as the page opens, and scroll the page down on a
    // small screen, its title and tool bar out of sight
    b->setFocusPolicy(Qt::NoFocus);
    GrayGetColoring(b);
    btnBox->addWidget(b);
    *navs[i] = b;
  }
  column->addWidget(spnl_BttBtn);

  qGridE = std::make_unique<TGridEdit>(ASG_Data, GridKeyOf(this));
  // The page manager names the frame after its tab: the widths follow the name.
  connect(this, &QObject::objectNameChanged, this, [this] {
    if (qGridE) qGridE->GridIni()->FName(GridKeyOf(this));
  });
  for (QWidget* panel : {spnl_TopInput, spnl_Grid, spnl_BttInput}) AddMFPanel(panel);
  ShowCaptionStyle();
}

TFrBusnEditParent::~TFrBusnEditParent() {
  FNav.reset();
  qGridE.reset();
}

void TFrBusnEditParent::SetCaption(const QString& v) {
  lbl_Caption->setText(v);
  spnl_TopToolResize();
}

void TFrBusnEditParent::SetIsRefund(bool v) {
  FIsRefund = v;
  ShowCaptionStyle();
}

void TFrBusnEditParent::ShowCaptionStyle() {
  // the effect label's font, with red (255) for a return and the skin's colour otherwise
  QString sheet = QStringLiteral("font-size: %1px; font-weight: bold;").arg(kCaptionPx);
  if (FIsRefund) sheet += QStringLiteral(" color: %1;").arg(BgrToColor(255).name());
  lbl_Caption->setStyleSheet(sheet);
  spnl_TopToolResize();
}

void TFrBusnEditParent::SetTipHelp(const QString& v) {
  lbl_Help->setText(v);
  lbl_Help->setStyleSheet(QStringLiteral("color: %1;").arg(TDm::TextColor(cltGray).name()));
}

void TFrBusnEditParent::Action() {
  TFrFrameParentClient::Action();
  OrderKeys();
  PnlMF()->SetFocus();
  CaptionResize(spnl_TopTool);
}

void TFrBusnEditParent::EndGridEdit() { qGridE->EndEdit(); }

void TFrBusnEditParent::OrderKeys() {
  TPnlMF* mf = PnlMF();
  if (!mf) return;
  mf->Rebuild();
  std::vector<QWidget*> chain;
  for (QWidget* w : mf->ConList())
    if (spnl_TopInput->isAncestorOf(w)) chain.push_back(w);
  chain.push_back(ASG_Data);
  for (QWidget* panel : {spnl_BttGrid, spnl_BttInput})
    for (QWidget* w : TabStops(panel)) chain.push_back(w);
  SetTabChain(chain);
}

void TFrBusnEditParent::showEvent(QShowEvent* event) {
  KeepGridRows();
  TFrFrameParentClient::showEvent(event);
  OrderKeys();
}

int TFrBusnEditParent::GridChrome() const {
  const QScrollBar* h = ASG_Data->horizontalScrollBar();
  return 2 * ASG_Data->frameWidth() + (h ? h->sizeHint().height() : 0);
}

void TFrBusnEditParent::KeepGridRows() {
  // the footer row, while the grid shows one, comes on top of the lines
  const int footer = ASG_Data->FooterVisible() ? ASG_Data->DefaultRowHeight() : 0;
  spnl_Grid->setMinimumHeight(
      EditGridMinHeight(ASG_Data->DefaultRowHeight(), ASG_Data->FixedRowHeight(), GridChrome()) + footer);
}

void TFrBusnEditParent::SetHeaderHeights(int zFull, int zBare) {
  FHeaderFull = zFull;
  FHeaderBare = zBare;
  FitHeader();
}

void TFrBusnEditParent::FitHeader() {
  if (FHeaderFull <= 0) return;
  int others = 0;
  for (QWidget* bar : {spnl_TopTool, spnl_BttGrid, spnl_BttInput, spnl_BttBtn})
    if (!bar->isHidden()) others += bar->height();
  const int h = EditHeaderHeight(sbx_Page->viewport()->height(), others, spnl_Grid->minimumHeight(), FHeaderFull,
                                 FHeaderBare);
  if (spnl_TopInput->minimumHeight() != h || spnl_TopInput->maximumHeight() != h) spnl_TopInput->setFixedHeight(h);
}

void TFrBusnEditParent::spnl_TopToolResize() { PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code); }

namespace {

// A navigation button as the navigation list drives it.
class TNavSpeedBtn : public TInvNavBtn {
 public:
  explicit TNavSpeedBtn(SpeedButton* b) : FBtn(b) {}
  void SetTag(int zTag) override { FBtn->setProperty(kPropTag, zTag); }
  int Tag() const override { return FBtn->property(kPropTag).toInt(); }
  void SetEnabled(bool zEnabled) override { FBtn->setEnabled(zEnabled); }
  void SetOnClick(std::function<void()> zClick) override {
    QObject::disconnect(FBtn, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(FBtn, &QToolButton::clicked, FBtn, [b = FBtn, fn = std::move(zClick)] {
      // the list of today's documents opens under the button pressed
      TSelectInvAnchor under(b);
      if (fn) fn();
    });
  }
  void SetGrayColoring(bool) override {}

 private:
  SpeedButton* FBtn;
};

}  // namespace

std::unique_ptr<TBusnEditNav> BindNavBtns(TInvMenuLast& zNav, SpeedButton* const (&zBtns)[5],
                                          std::function<void(const std::string&)> zSwitch,
                                          std::function<void()> zList) {
  auto n = std::make_unique<TBusnEditNav>();
  for (int i = 0; i < 5; ++i) n->Btn[i] = std::make_unique<TNavSpeedBtn>(zBtns[i]);
  zNav.SetBtn(n->Btn[0].get(), n->Btn[1].get(), n->Btn[2].get(), n->Btn[3].get(), n->Btn[4].get(),
              std::move(zSwitch), std::move(zList));
  return n;
}

void TFrBusnEditParent::BindNav(TInvMenuLast* zNav, std::function<void(const std::string&)> zSwitch,
                                std::function<void()> zList) {
  if (!zNav) return;
  SpeedButton* const b[5] = {SBtn_IFri, SBtn_IPrv, SBtn_IList, SBtn_INext, SBtn_ILast};
  FNav = BindNavBtns(*zNav, b, std::move(zSwitch), std::move(zList));
}

bool TFrBusnEditParent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == spnl_TopTool && event->type() == QEvent::Resize) spnl_TopToolResize();
  if (watched == sbx_Page->viewport() && event->type() == QEvent::Resize) FitHeader();
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// TBusnEditF

TBusnEditF::TBusnEditF(TFrFrameParentClient* zFrame, QWidget* zToolBar, QWidget* zHeader, int zHeaderCols)
    : TBaseF(zFrame) {
  if (zHeader)
    FUPanel = std::make_unique<TUPanel>(zHeader, zHeaderCols > 0 ? zHeaderCols : ScreenHeaderCols(), kHeaderRowH);
  SetTool(std::make_shared<TTool>(zToolBar, [this](QObject* s) { OnToolBtnClick(s); }));
}

TBusnEditF::~TBusnEditF() { Free(FUPanel); }

bool TBusnEditF::ToolBtnClick(QObject* Sender) {
  if (SaveOrNewClick(Sender, [this](TSaveType st) { SaveAndList(st); }, [this] { NewClick(); })) return true;
  if (!Sender) return false;
  const auto it = FToolActions.find(Sender->objectName().toStdString());
  if (it == FToolActions.end()) return false;
  it->second();
  return true;
}

bool TBusnEditF::SaveAndList(TSaveType zSaveType) {
  // the lists are named before the save: a save-and-new clears the document
  const std::vector<int64_t> lists = ListedTypes();
  FSaveLists = lists;
  const auto clear = qScopeGuard([this] { FSaveLists.clear(); });
  if (!SaveData(zSaveType)) return false;
  TFrInvList::DocSaved(lists);
  return true;
}

TTaskNotifyVar TBusnEditF::TakeAndList(std::function<bool(ISuperObject&)> zTake) const {
  return [lists = FSaveLists, take = std::move(zTake)](ISuperObject& d) {
    if (take && take(d) && !lists.empty()) TFrInvList::DocSaved(lists);
  };
}

void TBusnEditF::SaveOnTask(const std::string& zWaitMess, TTaskNotifyVar zWork,
                            std::function<bool(ISuperObject&)> zTake) {
  if (qF) qF->SaveOnTask(zWaitMess, ISuperObject(), std::move(zWork), TakeAndList(std::move(zTake)));
}

void TBusnEditF::SendOnTask(const std::string& zWaitMess, const std::string& zRoute, const std::string& zFun,
                            const ISuperObject& zRequest, std::function<bool(ISuperObject&)> zTake) {
  if (qF) qF->SendOnTask(zWaitMess, zRoute, zFun, zRequest, TakeAndList(std::move(zTake)));
}

void TBusnEditF::OnTool(const std::string& zName, std::function<void()> zAction) {
  FToolActions[zName] = std::move(zAction);
}

void TBusnEditF::Edited() {
  if (IsUpdating() || !qF || qF->IsSysUpdate()) return;
  qF->SetIsEdit(true);
}
