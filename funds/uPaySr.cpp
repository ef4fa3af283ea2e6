/*
 * Runs the settlement editor as two stacked pages: choose a partner, then enter what is settled on
 * that partner's documents and how it is paid. TFrPaySR builds the widgets and routes events;
 * TPaySrF reacts to them and passes values to the controller TPaySrC, whose fund part and document
 * list are the shared state. The controller must exist before TPaySrF::Init, which reads from it.
 * Choosing a partner loads the documents, grid edits go to the controller at once, and the header
 * inputs are copied in at saving. A successful save fills the page anew from the controller.
 */
#include "funds/uPaySr.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "core/uFunction.h"
#include "funds/uInvPay.h"
#include "funds/uPaySRPay.h"
#include "funds/uPaySrC.h"
#include "funds/uPaySrCust.h"
#include "masterdata/uSelectCust.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uRecordNo.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridFit.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uInvMenuLast.h"
#include "ui/uListView.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uTool.h"
#include "ui/uTreeView.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The navigation buttons: name and image.
struct TNavBtnDef {
  const char* Name;
  int Image;
};
// The order matters: BuildNavButtons pairs entry i with the i-th button pointer, and Init hands
// the buttons over in the same order. A new entry needs a matching pointer there, or the loop runs
// past that array.
constexpr TNavBtnDef kNavBtns[] = {
    {"SBtn_IFri", 77}, {"SBtn_IPrv", 79}, {"SBtn_IList", 81}, {"SBtn_INext", 80}, {"SBtn_ILast", 78}};

// The pictures of the empty partner list: nothing found for a search, no
// partner at all.
constexpr int kImgEmptySearch = 30;
constexpr int kImgEmptyList = 31;
// The pictures of the category tree.
constexpr int kTreeRootImg = 36;
constexpr int kTreeItemImg = 37;

constexpr int kCaptionPx = 23;
// Room for the caption left of a header input.
constexpr int kCaptionWidth = 72;

// The day of a stored date ("yyyy-mm-dd"); empty for none.
QString DayText(TDateTime d) {
  // A stored value of 1 or less counts as no date and leaves the input empty. The cut below keeps
  // ten characters, the length of yyyy-mm-dd, whatever may follow them.
  if (d <= 1) return QString();
  return Q(TFun::DateToStrA(d)).left(10);
}

// The documents grid's column of the amount settled now.
int AmountCol(const TGridTEdit& g) { return g.GridStrc()->GetFieldIndex("fns_AmountT"); }

}  // namespace

// ---------------------------------------------------------------------------
// TFrPaySR

TFrPaySR::TFrPaySR(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 800);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(1, 0, 5, 0);
  outer->setSpacing(0);

  BuildTopTool(outer);
  pgc_Main = Named(new QStackedWidget(this), "pgc_Main");
  outer->addWidget(pgc_Main, 1);
  BuildCustPage();
  BuildPayPage();
}

// The caption and the document's code over the pages.
void TFrPaySR::BuildTopTool(QVBoxLayout* outer) {
  spnl_TopTool = EditTopTool(this, lbl_Caption, lbl_Code);
  lbl_Caption->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(kCaptionPx));
  // A resize of this bar comes back through eventFilter, which then places the caption and the
  // code again.
  spnl_TopTool->installEventFilter(this);
  outer->addWidget(spnl_TopTool);
}

// Page 1: search box and next button over tree, list and letter bar.
void TFrPaySR::BuildCustPage() {
  tbs_Cust = Named(new QWidget(pgc_Main), "tbs_Cust");
  auto* p1 = new QVBoxLayout(tbs_Cust);
  p1->setContentsMargins(8, 8, 8, 8);
  p1->setSpacing(8);
  auto* search = new QHBoxLayout;
  edt_Abbr = Named(new CapEdit(tbs_Cust), "edt_Abbr");
  edt_Abbr->setPlaceholderText(QStringLiteral("编号/名称/缩写"));
  edt_Abbr->setFixedHeight(27);
  edt_Abbr->setMaximumWidth(420);
  btnNext = Named(new QPushButton(QStringLiteral("下一步"), tbs_Cust), "btnNext");
  btnNext->setFixedSize(100, 30);
  btnNext->setAutoDefault(false);
  TCon::BitBtnColor(btnNext, bcBlue);
  search->addSpacing(100);  // room for the box's caption
  search->addWidget(edt_Abbr, 1);
  search->addStretch(1);
  search->addWidget(btnNext);
  p1->addLayout(search);
  auto* lists = new QHBoxLayout;
  lists->setSpacing(6);
  tv_Data = Named(new QTreeWidget(tbs_Cust), "tv_Data");
  tv_Data->setHeaderHidden(true);
  tv_Data->setColumnCount(1);
  tv_Data->setFixedWidth(220);
  lv_Data = Named(new QTreeWidget(tbs_Cust), "lv_Data");
  lv_Data->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_Data->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv_Data->setRootIsDecorated(false);
  // Both the list and its viewport are watched: the list gets the Enter key and moves the empty
  // picture on a resize, while the viewport's resize is what fits the columns.
  lv_Data->installEventFilter(this);
  lv_Data->viewport()->installEventFilter(this);
  hlblList = Named(new QLabel(tbs_Cust), "hlblList");
  hlblList->setFixedWidth(30);
  SetLetterBar(hlblList, true);
  lists->addWidget(tv_Data);
  lists->addWidget(lv_Data, 1);
  lists->addWidget(hlblList);
  p1->addLayout(lists, 1);
  // The picture is a child of the list and sits in no layout, so PlaceImg positions it by hand.
  // Mouse events pass through it to the list below.
  pnlImg = Named(new QLabel(lv_Data), "pnlImg");
  pnlImg->setAlignment(Qt::AlignCenter);
  pnlImg->setAttribute(Qt::WA_TransparentForMouseEvents);
  pnlImg->hide();
  pgc_Main->addWidget(tbs_Cust);
}

// Page 2: header, documents, note, payment, navigation.
void TFrPaySR::BuildPayPage() {
  tbs_Pay = Named(new QWidget(pgc_Main), "tbs_Pay");
  auto* p2 = new QVBoxLayout(tbs_Pay);
  p2->setContentsMargins(0, 0, 0, 0);
  p2->setSpacing(0);
  // This panel gets no layout here: LayoutTop places its four inputs through FUPanel and then sets
  // the height that arrangement needs.
  spnl_TopInput = PagePanel(tbs_Pay, "spnl_TopInput", 48);
  edtCustInfo = Named(new CapEdit(spnl_TopInput), "edtCustInfo");
  edtCustInfo->SetCaption(QStringLiteral("客户"));
  edtCustInfo->setReadOnly(true);
  edt_Order = Named(new CapDateEdit(spnl_TopInput), "edt_Order");
  edt_Order->SetCaption(QStringLiteral("结算日期"));
  cbb_Guy = Named(new CapComboBoxEx(spnl_TopInput), "cbb_Guy");
  cbb_Guy->SetCaption(QStringLiteral("经手人"));
  SBtn_Qry = Named(new QPushButton(spnl_TopInput), "SBtn_Qry");
  SBtn_Qry->setAutoDefault(false);
  TCon::BitBtnColor(SBtn_Qry, bcGreen);
  p2->addWidget(spnl_TopInput);

  spnl_Grid = PagePanel(tbs_Pay, "spnl_Grid");
  auto* gridBox = new QVBoxLayout(spnl_Grid);
  gridBox->setContentsMargins(0, 0, 0, 0);
  ASG_Data = Named(new DataGrid(spnl_Grid), "ASG_Data");
  ASG_Data->SetDefaultRowHeight(33);
  ASG_Data->SetFixedRowHeight(33);
  ASG_Data->SetFixedColWidth(35);
  ASG_Data->SetRowSelect(false);
  ASG_Data->SetEditing(true);
  ASG_Data->SetWordWrap(false);
  ASG_Data->viewport()->installEventFilter(this);
  gridBox->addWidget(ASG_Data);
  p2->addWidget(spnl_Grid, 1);

  spnl_BttGrid = PagePanel(tbs_Pay, "spnl_BttGrid", 37);
  auto* noteBox = new QHBoxLayout(spnl_BttGrid);
  noteBox->setContentsMargins(44, 5, 0, 5);
  edt_Node = Named(new CapEdit(spnl_BttGrid), "edt_Node");
  edt_Node->setPlaceholderText(QStringLiteral("可录入单据备注"));
  edt_Node->SetCaption(QStringLiteral("备注"));
  noteBox->addWidget(edt_Node);
  p2->addWidget(spnl_BttGrid);

  spnl_BttInput = PagePanel(tbs_Pay, "spnl_BttInput");
  // The payment inputs are not made here; TPaySrF::Init builds TPaySRPay on this panel.
  spnl_BttInput->setContentsMargins(4, 4, 4, 4);
  p2->addWidget(spnl_BttInput);
  BuildNavButtons(p2);
  pgc_Main->addWidget(tbs_Pay);
}

// The buttons that move between the documents, under page 2.
void TFrPaySR::BuildNavButtons(QVBoxLayout* p2) {
  spnl_BttBtn = PagePanel(tbs_Pay, "spnl_BttBtn", 34);
  auto* btnBox = new QHBoxLayout(spnl_BttBtn);
  btnBox->setContentsMargins(4, 2, 4, 2);
  btnBox->setSpacing(2);
  btnBox->addStretch(1);
  SpeedButton** navs[] = {&SBtn_IFri, &SBtn_IPrv, &SBtn_IList, &SBtn_INext, &SBtn_ILast};
  for (size_t i = 0; i < std::size(kNavBtns); ++i) {
    auto* b = new SpeedButton(spnl_BttBtn);
    b->setObjectName(QString::fromLatin1(kNavBtns[i].Name));
    b->setIcon(TDm::Icon(kNavBtns[i].Image));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(30, 28);
    b->setFocusPolicy(Qt::NoFocus);  // worked by the mouse, as a document editor's
    GrayGetColoring(b);
    btnBox->addWidget(b);
    *navs[i] = b;
  }
  p2->addWidget(spnl_BttBtn);
}

TFrPaySR::~TFrPaySR() {
  // the category read may still run: its completion is dropped first
  Tasks().Drop();
  // The running read uses the partner chooser through a plain pointer, so it must have ended
  // before FPIF, which owns the chooser, is destroyed.
  Tasks().WaitWork();
  FPnlMF.reset();
  // FPIF goes before the controller because its payment panel and callbacks hold pointers into
  // FPIC.
  FPIF.reset();
  // the navigation list leaves its buttons before their adapters go
  FPIC.reset();
  FNav.reset();
}

bool TFrPaySR::OnPageOne() const { return pgc_Main->currentWidget() == tbs_Cust; }

void TFrPaySR::ShowPageOne(bool zOne) {
  // the page behind asks no room: the page is as tall as the one in front
  // needs, so that on an 800 x 600 screen the settlement's totals are not
  // pushed below the window by the partners' letter bar
  tbs_Cust->setSizePolicy(QSizePolicy::Preferred, zOne ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  tbs_Pay->setSizePolicy(QSizePolicy::Preferred, zOne ? QSizePolicy::Ignored : QSizePolicy::Preferred);
  pgc_Main->setCurrentWidget(zOne ? tbs_Cust : tbs_Pay);
}

void TFrPaySR::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FPIC = std::make_unique<TPaySrC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FPIF = std::make_unique<TPaySrF>(this);
  FPIF->Init();
  SpeedButton* const b[5] = {SBtn_IFri, SBtn_IPrv, SBtn_IList, SBtn_INext, SBtn_ILast};
  FNav = BindNavBtns(
      FPIC->Nav(), b, [this](const std::string& id) { FPIF->SwitchInv(id); }, [this] { FPIF->OpenList(); });
  // Without CrrnID the page starts a new settlement. If a given CrrnID cannot be loaded, a tip
  // says so and the page is still filled from what the controller then holds.
  const std::string id = TJons::S(pParm, "CrrnID");
  if (!id.empty() && !FPIC->SetAID(id)) TJons::ShowTip(FPIC->Mess());
  if (id.empty()) FPIC->SetAID("");
  FPIF->FillData();
  // Enter runs over the header and the grid; the payment panel keeps its own order
  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(spnl_TopInput);
  FPnlMF->AddPanel(spnl_Grid);
  FPnlMF->SetLastNextCon(FPIF->PayObj()->edt_Disc);
  // The categories are read last: their completion fills the tree and leads to the first partner
  // read, which needs the views that FPIF->Init built.
  FPIF->ReadTypes();
}

void TFrPaySR::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  // A page shown before Init has no controller yet, so there is nothing to load.
  if (!FPIC) return;
  const std::string id = TJons::S(pParm, "CrrnID");
  // opened again without a document ("+" of the list, the menu): a new
  // settlement, as the tool bar's 新增 makes (the page manager asked before
  // an edited one is dropped)
  if (id.empty())
    FPIC->Clear();
  else if (!FPIC->SetAID(id))
    TJons::ShowTip(FPIC->Mess());
  FPIF->FillData();
}

// The reread comes first because FillData may change which page is in front, and both the partner
// refresh and the focus depend on that page. A locked document has its header disabled, and then
// no input is given the focus.
void TFrPaySR::Action() {
  // a settlement voided, restored or audited from its list meanwhile is
  // shown as it now stands
  if (FPIC && FPIF && !IsWaitOpen() && FPIC->ReReadChanged()) FPIF->FillData();
  TFrFrameParentClient::Action();
  if (OnPageOne() && FPIF) FPIF->RefreshPartners();
  if (OnPageOne())
    edt_Abbr->setFocus();
  else if (spnl_TopInput->isEnabled())
    edtCustInfo->setFocus();
  TopToolResize();
}

// Closing the open cell reports it to GridEditDone, so a half-typed amount reaches the controller
// before the caller goes on.
void TFrPaySR::EndGridEdit() {
  if (FPIF && FPIF->GridE()) FPIF->GridE()->EndEdit();
}

// The choice lists are renewed on either page, the partners just while page 1 is in front; Action
// reads them again when the page is activated there.
void TFrPaySR::MessRefreshList() {
  if (!FPIF) return;
  FPIF->RefreshComBoxList();
  if (OnPageOne()) FPIF->RefreshPartners();
}

void TFrPaySR::SetPageOneEmptyState(bool zIsShow, bool zIsEmptyS) {
  FEmptyIsSearch = zIsEmptyS;
  pnlImg->setPixmap(TDm::Image(48, zIsEmptyS ? kImgEmptySearch : kImgEmptyList));
  pnlImg->setVisible(zIsShow);
  PlaceImg();
}

void TFrPaySR::PlaceImg() {
  const QSize s(120, 120);
  pnlImg->resize(s);
  // centred over the list; close under its top while nothing is searched
  const int x = (lv_Data->width() - s.width()) / 2;
  // With a 600 x 400 list and the 120 x 120 picture, x is 240, and y is 30 for an empty search box
  // or 140 with text in it. A list narrower than 120 gives a negative x, which the max below turns
  // into 0.
  const int y = edt_Abbr->text().isEmpty() ? 30 : (lv_Data->height() - s.height()) / 2;
  pnlImg->move(std::max(0, x), std::max(0, y));
  pnlImg->raise();
}

void TFrPaySR::TopToolResize() { PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code); }

// Sees events before the watched widget does. Returning true for a handled key keeps it from the
// widget: Up and Down in the search box move the list's selection while the focus stays in the
// box, and Enter chooses the partner. The FPIF tests are needed because filters are installed
// while the page is built, before Init makes FPIF.
bool TFrPaySR::eventFilter(QObject* watched, QEvent* event) {
  if (watched == spnl_TopTool && event->type() == QEvent::Resize) TopToolResize();
  // the columns follow the width of their view
  if (event->type() == QEvent::Resize && FPIF) {
    if (watched == lv_Data->viewport()) FPIF->FitListCols();
    if (watched == ASG_Data->viewport()) FPIF->FitGridCols();
  }
  if (watched == lv_Data) {
    if (event->type() == QEvent::Resize) PlaceImg();
    if (event->type() == QEvent::KeyPress && FPIF) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FPIF->ChooseCust();
        return true;
      }
    }
  }
  if (watched == edt_Abbr && event->type() == QEvent::KeyPress && FPIF) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
        FPIF->MoveListSel(-1);
        return true;
      case Qt::Key_Down:
        FPIF->MoveListSel(1);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        FPIF->ChooseCust();
        return true;
      default:
        break;
    }
  }
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// TPaySrF

TPaySrF::TPaySrF(TFrPaySR* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput, 12),
      FFrame(zFrame),
      FTreeData(ISuperObject::Array()),
      FListData(ISuperObject::Array()),
      FRows(ISuperObject::Array()) {
  OnTool("T_HList", [this] { OpenList(); });
}

TPaySrF::~TPaySrF() {
  Free(qPayObj, qGridE, FGuyBox, FUPanel);
  // The two views are held by plain pointers and freed by hand. This happens in the destructor
  // body, while FListData, whose address the list view was given, still exists.
  delete FListView;
  delete FTreeView;
}

TPaySrC* TPaySrF::PIC() const { return FFrame->PIC(); }

void TPaySrF::Init() {
  TPaySrC* c = PIC();
  TFrPaySR* f = FFrame;
  FTypeID = c->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  f->lbl_Caption->setText(Q(c->Name()));
  f->edtCustInfo->SetCaption(Q(c->CustCpt()));
  FGuyBox = std::make_unique<TuComboBox>(f->cbb_Guy, diGuy, false);
  FGuyBox->SetOnChange([this](QObject*) { Edited(); });
  LayoutTop();

  // page 1: the partner chooser
  const bool isSupp = c->TypeID() < 600;
  qCust = std::make_unique<TPaySrCust>(isSupp, c->CustCpt());
  f->edt_Abbr->SetCaption(Q(qCust->SearchCaption()));
  // The view gets the address of FListData. The reads below replace the member's content, and
  // FillList then fills the view from that same address.
  FListView = new TUListView(f->lv_Data, &FListData);
  for (const TCol& col : qCust->Cols()) FListView->AddCol(col.Field, col.Caption, col.Width, col.Alg, col.ColType);
  FListView->FillGridHeader();
  FTreeView = new TUTreeView(f->tv_Data, FTreeData);
  // Filling the tree can also change its current item; the guard keeps such changes from reading
  // partners while an update is open.
  QObject::connect(f->tv_Data, &QTreeWidget::currentItemChanged, f, [this] {
    if (NotUpdating()) ReadByType();
  });
  // textEdited fires for typing and not for setText, so the names written into the box by a click
  // on a row or by ChooseCust start no search.
  QObject::connect(f->edt_Abbr, &QLineEdit::textEdited, f, [this](const QString& t) { ReadByText(t.toStdString()); });
  QObject::connect(f->hlblList, &QLabel::linkActivated, f,
                   [this](const QString& l) { LetterClick(l.trimmed().toStdString()); });
  QObject::connect(f->lv_Data, &QTreeWidget::itemClicked, f, [this] {
    const ISuperObject row = FListView->DataSelRow();
    if (!row.IsObject()) return;
    FFrame->edt_Abbr->setText(Q(TJons::S(row, "Name")));
    FFrame->btnNext->setEnabled(true);
  });
  QObject::connect(f->btnNext, &QPushButton::clicked, f, [this] { ChooseCust(); });
  f->edt_Abbr->installEventFilter(f);
  QObject::connect(f->SBtn_Qry, &QPushButton::clicked, f, [this] { PrevClick(); });

  // page 2: payment panel and grid
  qPayObj = std::make_unique<TPaySRPay>(f, f->spnl_BttInput, c, &c->SrfObj(), [c] { return c->InvCount(); });
  qPayObj->Init();
  InitGrid();

  auto edited = [this] { Edited(); };
  QObject::connect(f->edt_Order, &QLineEdit::textEdited, f, edited);
  QObject::connect(f->edt_Node, &QLineEdit::textEdited, f, edited);
}

void TPaySrF::LayoutTop() {
  TFrPaySR* f = FFrame;
  FUPanel->SetCptWidth(kCaptionWidth);
  // Start and span of the four inputs follow on from each other: 0+6, 6+2, 8+2 and 10+2, twelve in
  // all, the number given to the base in the constructor. A wider input must take its extra span
  // from a neighbour.
  FUPanel->AddCtrl(f->edtCustInfo, 0, 1, 0, 6, false, tctlNode);
  FUPanel->AddCtrl(f->edt_Order, 0, 1, 6, 2, false, tctlNode);
  FUPanel->AddCtrl(f->cbb_Guy, 0, 1, 8, 2, true, tctlNode);
  FUPanel->AddCtrl(f->SBtn_Qry, 0, 1, 10, 2, false, tctlBtn);
  // the date and the handler read whole on a narrow page: the partner's
  // name gives them the room
  FUPanel->SetWhole(f->edt_Order);
  FUPanel->SetWhole(f->cbb_Guy);
  FUPanel->Layout();
  f->SBtn_Qry->setText(QStringLiteral("返回上一步"));
  f->spnl_TopInput->setFixedHeight(FUPanel->GetPnlHeight());
  // the header print parameters under the captions of their inputs
  PIC()->RegPrintPam({{{PIC()->CustCpt(), true}, {"结算日期", true}, {"经手人", true}}});
}

void TPaySrF::InitGrid() {
  TFrPaySR* f = FFrame;
  qGridE = std::make_unique<TGridTEdit>(f->ASG_Data, "FrPaySR" + std::to_string(FTypeID));
  TGridTEdit& g = *qGridE;
  for (const TCol& col : TPaySrC::Cols()) g.AddCol(col.Field, col.Caption, col.Width, col.Alg, col.ColType, col.IsEdit);
  g.FillGridHeader();
  f->ASG_Data->SetStretchColumn(g.GridStrc()->GetColTypeIndex(tctAutoCol));
  // The grid works on FRows by address, so FillGrid can swap the rows without setting them here
  // again.
  g.SetDataRow(&FRows);
  // a cell is edited only in a row that carries a document
  g.SetIsCellEdit([this](QObject*, int, int r) {
    return !TJons::S(qGridE->GridData()->GetRowData(r), "fns_Code").empty();
  });
  g.SetEditDone([this](QObject*, int, int r) {
    GridEditDone(r);
    return true;
  });
  // the amount of a return is negative: the money cell takes a sign
  const int amount = AmountCol(g);
  // The present handler is copied before it is replaced, and the other columns still go through
  // the copy; without it their editor types would be lost. If there was none, they fall back to
  // text.
  auto byColumn = f->ASG_Data->OnEditorType;
  f->ASG_Data->OnEditorType = [byColumn, amount](int col, int row) {
    if (col == amount) return GridEditor::Float;
    return byColumn ? byColumn(col, row) : GridEditor::Text;
  };
  g.SetLastNextCon(qPayObj->edt_Disc);
}

// ---- filling

void TPaySrF::FillGrid() {
  TPaySrC* c = PIC();
  // The rows are taken without a clone, unlike the partner list, because GridEditDone reads back
  // from them what SetAmount kept. Sel is display data, set to 1 or 0 from the controller's own
  // tick.
  FRows = c->PayList();
  for (size_t i = 0; i < FRows.Length(); ++i) FRows.At(i).SetI("Sel", c->RowTicked(static_cast<int>(i)) ? 1 : 0);
  qGridE->FillGridData(false);
  FitGridCols();
}

void TPaySrF::FitGridCols() {
  // A resize event can arrive while Init is still building, before the grid exists.
  if (!qGridE) return;
  std::vector<int> widths;
  for (const TCol& c : TPaySrC::Cols()) widths.push_back(c.Width);
  FitColsToView(FFrame->ASG_Data, widths, TPaySrC::ColGives(), TPaySrC::kColTextPad);
}

void TPaySrF::FitListCols() {
  if (!qCust) return;
  std::vector<int> widths;
  for (const TCol& c : qCust->Cols()) widths.push_back(c.Width);
  FitColsToView(FFrame->lv_Data, widths, TPaySrCust::ColGives());
}

// Loads the page from the controller's present state, for opening, switching, saving and starting
// over. The update bracket silences the change handlers meanwhile, and the edit flag is dropped
// last so that nothing set here counts as an edit. Page 1 comes to the front just for a new
// settlement with no documents listed.
void TPaySrF::FillData() {
  TPaySrC* c = PIC();
  TInvPay& pay = c->SrfObj();
  TFrPaySR* f = FFrame;
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->setText(Q("单号：" + c->Code()));
  f->edtCustInfo->setText(Q(pay.CustNM()));
  f->edt_Order->SetDateText(DayText(pay.FDate()));
  FGuyBox->SetID(pay.GuyID());
  f->edt_Node->setText(Q(pay.Node()));
  FillGrid();
  qPayObj->FillData();
  ClearErrMarks();
  IsEnabledControl();
  f->ShowEdit(c->PayState());
  f->ShowPageOne(c->IsNewSt() && c->PayList().Length() == 0);
  f->SetIsSysUpdate(false);
  EndUpdate();
  f->TopToolResize();
  f->SetIsEdit(false);
}

// Derives the caption, the commands and the locks from the controller's view of the document. A
// read-only view disables the header, note and payment panels, while the grid is switched to
// read-only instead. It also drops the edit flag, so it must not be called while typed changes
// still count.
void TPaySrF::IsEnabledControl() {
  TPaySrC* c = PIC();
  TFrPaySR* f = FFrame;
  const TFnEditC::TDocView view = c->View();
  f->lbl_Caption->setText(Q(view.Caption));
  f->TopToolResize();
  const bool locked = view.ReadOnly;
  ApplyCommands(DocCommands(c->DocState()));
  f->spnl_TopInput->setEnabled(!locked);
  f->spnl_BttGrid->setEnabled(!locked);
  f->spnl_BttInput->setEnabled(!locked);
  qGridE->SetReadOnly(locked);
  c->Nav().GoToBtnState();
  f->SetIsEdit(false);
}

void TPaySrF::RefreshComBoxList() {
  if (qPayObj) qPayObj->RefreshComBoxList();
  if (FGuyBox) FGuyBox->RefreshList(true);
  // a handler's longer name takes its room
  if (FUPanel) FUPanel->Layout();
}

// ---- page 1

void TPaySrF::ReadTypes() {
  TPaySrCust* cust = qCust.get();
  // The last function does the reading on a task and touches nothing but the chooser; the tree and
  // the other widgets are left to the completion given before it.
  FFrame->Tasks().Exe(
      ISuperObject::Object(),
      [this](ISuperObject& types) {
        // An answer that is not an array becomes an empty one, so no old categories stay in the
        // tree.
        FTreeData = types.IsArray() ? types : ISuperObject::Array();
        BeginUpdate();
        FTreeView->FillTypeList(qCust->TreeRoot(), kTreeRootImg, kTreeItemImg);
        EndUpdate();
        QTreeWidget* tv = FFrame->tv_Data;
        // This stands after EndUpdate because inside the bracket the tree's handler would ignore
        // the change, and the first partner list would not be read.
        if (tv->topLevelItemCount() > 0) tv->setCurrentItem(tv->topLevelItem(0));
      },
      [cust](ISuperObject& items) { items = cust->ReadTypes(); });
}

void TPaySrF::FillList() {
  FListView->FillData(&FListData);
  FitListCols();
  // The box text at this moment decides the picture, so callers settle the text first. No rows
  // with "abc" in the box shows the picture of a search without result; no rows with an empty box
  // shows the one for no partner.
  const bool searched = !FFrame->edt_Abbr->text().isEmpty();
  FFrame->SetPageOneEmptyState(FListData.Length() == 0, searched);
}

void TPaySrF::RefreshPartners() {
  if (FTreeData.Length() == 0) return;  // the categories are still being read: their choice reads the list
  // The text in the box decides which read is repeated, so a typed search survives a refresh.
  const std::string text = FFrame->edt_Abbr->text().toStdString();
  if (text.empty())
    ReadByType();
  else
    ReadByText(text);
}

void TPaySrF::ReadByType() {
  qCust->ReadByType(FTreeView->SelectTypeID());
  FListData = qCust->List().Clone();
  // Cleared before FillList, so an empty category is not shown as a search without result. clear()
  // raises no textEdited, so ReadByText is not started by it.
  FFrame->edt_Abbr->clear();
  FFrame->btnNext->setEnabled(true);
  FillList();
}

void TPaySrF::ReadByText(const std::string& zText) {
  qCust->ReadByText(zText);
  FListData = qCust->List().Clone();
  // After a search the button waits until a row is clicked or reached with the arrow keys, which
  // enable it again. Enter does not depend on it and goes straight to ChooseCust.
  FFrame->btnNext->setEnabled(false);
  FillList();
}

// "清" empties the search box and is then passed to Filter like a letter. The box is cleared first
// because FillList chooses its empty picture from the text.
void TPaySrF::LetterClick(const std::string& zLetter) {
  if (zLetter == "清") FFrame->edt_Abbr->clear();
  FListData = qCust->Filter(zLetter).Clone();
  FillList();
}

void TPaySrF::MoveListSel(int zStep) {
  QTreeWidget* lv = FFrame->lv_Data;
  const int n = lv->topLevelItemCount();
  if (n == 0) return;
  QTreeWidgetItem* cur = lv->currentItem();
  // With no row selected either step lands on row 0. With row 4 of 5 selected, a step of 1 gives
  // 5, which the clamp brings back to 4, so the selection stops at the ends and does not wrap.
  int i = cur && cur->isSelected() ? lv->indexOfTopLevelItem(cur) + zStep : 0;
  i = std::clamp(i, 0, n - 1);
  lv->setCurrentItem(lv->topLevelItem(i));
  lv->topLevelItem(i)->setSelected(true);
  FFrame->btnNext->setEnabled(true);
}

// Takes the selected partner, has the controller read that partner's documents under the wait
// overlay, and opens page 2. With no selection or a failed read it shows a tip, returns false and
// stays on page 1.
bool TPaySrF::ChooseCust() {
  TFrPaySR* f = FFrame;
  // a code or name typed that leaves one partner listed is taken as it
  // stands (Enter said 请选择有效的客户！ with the one match shown)
  if (!FListView->DataSelRow().IsObject() && FListData.Length() == 1) MoveListSel(1);
  const ISuperObject row = FListView->DataSelRow();
  if (!row.IsObject()) {
    TJons::ShowTip(qCust->NoChoiceMess());
    return false;
  }
  const std::string name = TJons::S(row, "Name");
  f->edt_Abbr->setText(Q(name));
  // UnderWait hands the result back here, so the function may hold references to the locals row
  // and name.
  const bool ok = f->UnderWait("正在读取结算数据，请稍后...",
                               [this, &row, &name] { return PIC()->ReadSRCustData(TJons::S(row, "ID"), name); });
  if (!ok) {
    TJons::ShowTip(PIC()->Mess());
    return false;
  }
  // FillData is not used here: for a new settlement with an empty document list it would bring
  // page 1 back, whereas a chosen partner opens page 2 in either case. The bracket keeps
  // GridEditDone from taking the refill for typing.
  BeginUpdate();
  f->edtCustInfo->setText(Q(name));
  FillGrid();
  qPayObj->FillData();
  EndUpdate();
  f->ShowPageOne(false);
  f->ASG_Data->setFocus();
  return true;
}

// ---- the grid

void TPaySrF::GridEditDone(int ARow) {
  if (IsUpdating()) return;
  TPaySrC* c = PIC();
  TGridTEdit& g = *qGridE;
  const int idx = g.GridData()->GetDataIdx(ARow);
  if (idx < 0) return;
  ISuperObject row = FRows.At(static_cast<size_t>(idx));
  // Read before SetAmount, which changes the amount in this same row; afterwards the old value
  // could not be compared.
  const double before = TJons::DV(row, "fns_AmountT");
  const QString text = FFrame->ASG_Data->Cells(AmountCol(g), ARow).trimmed();
  bool ok = false;
  const double v = text.toDouble(&ok);
  c->SetAmount(idx, ok ? v : 0);
  row.SetI("Sel", c->RowTicked(idx) ? 1 : 0);
  // the row shows what is kept (a cut amount, 0 for a negative one)
  g.GridData()->UpdateRowData(ARow);
  // ending the grid's editing reports its current cell too: only a change counts
  if (TFun::EqualFloat(before, TJons::DV(row, "fns_AmountT")) == 0) return;
  qPayObj->ShowTotals();
  FFrame->SetIsEdit(true);
}

// ---- saving

void TPaySrF::InputsToHeader() {
  TFrPaySR* f = FFrame;
  TInvPay& pay = PIC()->SrfObj();
  const QDate d = f->edt_Order->Date();
  if (d.isValid()) pay.SetFDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  pay.SetGuyID(FGuyBox->ID());
  pay.SetNode(f->edt_Node->text().toStdString());
}

void TPaySrF::ClearErrMarks() {
  TFrPaySR* f = FFrame;
  for (QWidget* w : {static_cast<QWidget*>(f->edt_Abbr), static_cast<QWidget*>(f->edt_Order),
                     static_cast<QWidget*>(f->cbb_Guy), static_cast<QWidget*>(qPayObj->edt_PayThis)})
    TCon::ClearEditErr(w);
}

// True means that a problem was found and shown, so the save must stop. On page 1 no partner has
// been taken yet, and the check ends there without asking the controller.
bool TPaySrF::CheckErr() {
  TFrPaySR* f = FFrame;
  // the marks of an earlier check go; this one marks what is still wrong
  ClearErrMarks();
  if (f->OnPageOne()) {
    TCon::SetEditErr(f->edt_Abbr, "请输入有效的" + PIC()->CustCpt() + "！", true);
    f->edt_Abbr->setFocus();
    return true;
  }
  const TFnCheck err = PIC()->CheckInput();
  QWidget* w = nullptr;
  switch (err.Input) {
    case fiNone: return false;
    case fiCust:
      // The partner box is on page 1, so that page comes forward first; on a hidden page the
      // visibility test before setFocus would fail.
      f->ShowPageOne(true);
      w = f->edt_Abbr;
      break;
    case fiDate: w = f->edt_Order; break;
    case fiGuy: w = f->cbb_Guy; break;
    default: w = qPayObj->edt_PayThis; break;
  }
  // A pay-now problem is told in a dialog, and its box is marked if the check asks for it; the
  // other inputs carry the message on themselves.
  if (err.Input == fiPayThis) {
    TDlg::ShowMsgW(err.Mess);
    if (err.MarkInput) TCon::SetEditErr(w, err.Mess, false);
  } else {
    TCon::SetEditErr(w, err.Mess, true);
  }
  if (w->isVisible() && w->isEnabled()) w->setFocus();
  return true;
}

// The order matters: the open cell is ended so that its amount counts, the header inputs are
// copied in, and after that the controller's data is checked and made into a request.
bool TPaySrF::SaveData(TSaveType zSaveType) {
  qGridE->EndEdit();
  InputsToHeader();
  // withdrawing the audit checks nothing of the input
  if (zSaveType != stpSaveUnAudit && CheckErr()) return false;
  // the request is made here, sent on a task under the wait overlay, and
  // taken in when it comes back (nothing of it if the page is gone by then)
  TFnSend send;
  if (!PIC()->PrepareSubmit(zSaveType, send)) return SaveTaken(false);
  SendOnTask("正在提交保存数据，请稍后...", send.Route, send.Fun, send.Request,
             [this, zSaveType](ISuperObject& a) { return SaveTaken(PIC()->TakeSubmit(zSaveType, a)); });
  // False even though the request went out: the result is not known yet, and SaveTaken handles it
  // when the answer comes.
  return false;
}

// Common end of a refused and an answered save. A message is shown on success too, if there is
// one. On failure the page keeps the typed input and its edit flag, so the user can correct it and
// save again.
bool TPaySrF::SaveTaken(bool zOk) {
  if (!PIC()->Mess().empty()) TJons::ShowTip(PIC()->Mess());
  if (!zOk) return false;
  FillData();
  FFrame->SetIsEdit(false);
  return true;
}

// ---- tool buttons, navigation, print

void TPaySrF::OpenList() {
  // The list is opened by record group, looked up from the record type; without a catalogue the
  // group is 0.
  TDlg::OpenMenu(static_cast<int>(RecCatalog ? RecCatalog->GetRecToRecG(FTypeID) : 0), ISuperObject(), "", otNode);
}

void TPaySrF::PrevClick() {
  TFrPaySR* f = FFrame;
  const std::string cpt = PIC()->CustCpt();
  if (f->IsEdit() && !TDlg::ShowMsgYN("确定要放弃当前" + cpt + "的结算\n\r重新选择" + cpt + "吗？")) return;
  PIC()->Clear();
  FillData();
  // Emptied before RefreshPartners, which would otherwise search for the name of the partner just
  // left instead of reading the chosen category.
  f->edt_Abbr->clear();
  RefreshPartners();
  f->edt_Abbr->setFocus();
}

// An empty id or the id already open is ignored, and unsaved edits are given up just after a yes.
// If the document cannot be loaded, FillData is skipped and the controller's message is shown.
void TPaySrF::SwitchInv(const std::string& cID) {
  TPaySrC* c = PIC();
  if (cID.empty() || cID == c->AID()) return;
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN("确定要放弃修改，切换到其它单据吗？")) return;
  const bool ok = FFrame->UnderWait("正在切换到其它单据，请稍后...", [this, c, &cID] {
    if (!c->SetAID(cID)) return false;
    FillData();
    return true;
  });
  TJons::ShowTip(ok ? "已切换完成！" : c->Mess());
  // Needed for the failed switch, where no FillData has run to set the navigation buttons again.
  c->Nav().GoToBtnState();
}

void TPaySrF::Print(bool zIsView) {
  // Success shows no tip here, and neither does a failure that left no message.
  if (!PIC()->Print(zIsView) && !PIC()->Mess().empty()) TJons::ShowTip(PIC()->Mess());
}
