/*
 * Builds the batch conversion page and joins its widgets to a controller and a form logic object.
 * The constructor makes the widgets; Init then creates the controller, creates the form logic on
 * top of it, and lets that lay out the inputs, add the grid columns and show the rows. Both grids
 * show row lists that live in the controller and are reached by pointer, so the controller has to
 * outlive the form logic. Init and ShowPage both pass the page parameter to the tip, which speaks
 * up only when orders were handed in.
 */
#include "stock/uInvBatExp.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/BgrColor.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "stock/uInvBatExpC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kCaptionPx = 23;
// The input layout of the top panel: twelve columns, rows of 40.
constexpr int kTopCols = 12;
constexpr int kTopRowH = 40;

// A grid of the page in the colours of the document grids.
DataGrid* NewGrid(QWidget* parent, const char* name) {
  DataGrid* g = EditGrid(parent, name);
  g->SetGridLineColor(BgrToColor(TFrBusnEditParent::kGridLineBgr));
  g->SetSelectionColors(BgrToColor(TFrBusnEditParent::kSelectionBgr), Qt::white);
  return g;
}

// A group box holding one grid over its whole client area.
QGroupBox* GridBox(QWidget* parent, const char* name, const QString& title, DataGrid*& grid, const char* gridName) {
  auto* box = Named(new QGroupBox(title, parent), name);
  auto* lay = new QVBoxLayout(box);
  lay->setContentsMargins(2, 4, 2, 2);
  // Written through the reference, so the caller's member (ASG_Pur or ASG_Cmm) points to the grid
  // as soon as the box is returned.
  grid = NewGrid(box, gridName);
  lay->addWidget(grid);
  return box;
}

}  // namespace

// ---------------------------------------------------------------------------
// the page

TFrInvBatExp::TFrInvBatExp(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 700);
  // sPanel1 is filled in by this call and is the parent of the widgets made below, so the call has
  // to come first.
  QVBoxLayout* column = EditBody(this, sPanel1);

  spnl_TopTool = EditTopTool(sPanel1, lbl_Caption, lbl_Code);
  lbl_Caption->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(kCaptionPx));
  // Resize events of the bar arrive in eventFilter below, which places the caption and the number
  // again.
  spnl_TopTool->installEventFilter(this);
  column->addWidget(spnl_TopTool);

  spnl_TopInput = PagePanel(sPanel1, "spnl_TopInput", kTopRowH);
  edt_Cust = Named(new CapComboEdit(spnl_TopInput), "edt_Cust");
  edt_Cust->SetCaption(QStringLiteral("供应商"));
  edt_Order = Named(new CapDateEdit(spnl_TopInput), "edt_Order");
  edt_Order->SetCaption(QStringLiteral("订货"));
  cbb_Guy = Named(new CapComboBoxEx(spnl_TopInput), "cbb_Guy");
  cbb_Guy->SetCaption(QStringLiteral("经手人"));
  column->addWidget(spnl_TopInput);

  sp_Grid = Named(new QSplitter(Qt::Vertical, sPanel1), "sp_Grid");
  // Neither grid can be dragged down to nothing with the splitter handle.
  sp_Grid->setChildrenCollapsible(false);
  grp_T = GridBox(sp_Grid, "grp_T", QStringLiteral("订单信息"), ASG_Pur, "ASG_Pur");
  sGroupBox1 = GridBox(sp_Grid, "sGroupBox1", QStringLiteral("待到货"), ASG_Cmm, "ASG_Cmm");
  // addWidget appends a widget, or moves one already in the splitter to the end, so the order of
  // these two calls puts the orders above the goods.
  sp_Grid->addWidget(grp_T);
  sp_Grid->addWidget(sGroupBox1);
  column->addWidget(sp_Grid, 1);

  spnl_BttGrid = EditNoteBar(sPanel1, edt_Node);
  edt_BarCode = Named(new CapEdit(spnl_BttGrid), "edt_BarCode");
  edt_BarCode->SetCaption(QStringLiteral("条码扫码"));
  edt_BarCode->setPlaceholderText(QStringLiteral("商品条码/单据条码"));
  edt_BarCode->setFixedSize(160, 27);
  // The scan field joins the row behind the remark only when the note bar has a horizontal layout;
  // the cast gives null for another kind, and the field is then left unplaced.
  if (auto* row = qobject_cast<QHBoxLayout*>(spnl_BttGrid->layout())) {
    row->addSpacing(70);
    row->addWidget(edt_BarCode);
  }
  column->addWidget(spnl_BttGrid);
}

TFrInvBatExp::~TFrInvBatExp() {
  // the form logic first, then the controller
  FPIF.reset();
  // The grid bundles of the form logic point to FInvData and FCmmData in this object, so it goes
  // last. The widgets are still alive here, as the QWidget base deletes its children later.
  FPIC.reset();
}

void TFrInvBatExp::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FPIC = std::make_unique<TInvBatExpC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FPIC->ReadData(pParm);
  // Made after the controller, because TInvBatExpF::Init takes its type, captions and row lists
  // from PIC().
  FPIF = std::make_unique<TInvBatExpF>(this);
  FPIF->Init();
  // the grids' share of the height: the orders over the goods
  sp_Grid->setSizes({1, 1});
  TellOpenTip(pParm);
}

void TFrInvBatExp::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  TellOpenTip(pParm);
}

void TFrInvBatExp::TellOpenTip(const ISuperObject& pParm) {
  const std::string tip = TInvBatExpC::OpenTip(pParm);
  if (!tip.empty()) TJons::ShowTip(tip);
}

// Before Init there is no form logic and so nothing to end; the test in the loop covers a grid
// bundle that is not made yet.
void TFrInvBatExp::EndGridEdit() {
  if (!FPIF) return;
  for (TGridEdit* g : {FPIF->FInvGridE(), FPIF->FCmmGridE()})
    if (g) g->EndEdit();
}

// The event is passed on to the base in either case, so placing the labels does not swallow the
// resize.
bool TFrInvBatExp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == spnl_TopTool && event->type() == QEvent::Resize)
    PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code);
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// the form logic

TInvBatExpF::TInvBatExpF(TFrInvBatExp* zFrame) : TBaseF(zFrame), FFrame(zFrame) {
  SetTool(std::make_shared<TTool>(zFrame->spnl_TopTool, [this](QObject* s) { OnToolBtnClick(s); }));
  qUPanel = std::make_unique<TUPanel>(zFrame->spnl_TopInput, kTopCols, kTopRowH);
}

TInvBatExpF::~TInvBatExpF() {
  // Not closed again by an EndUpdate, as the object ends here; the bundles are torn down while the
  // update state is on.
  BeginUpdate();
  qCmmGridE.reset();
  qInvGridE.reset();
  qUPanel.reset();
}

void TInvBatExpF::Init() {
  TInvBatExpC* c = FFrame->PIC();
  TFrInvBatExp* f = FFrame;
  FTypeID = c->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  f->lbl_Caption->setText(Q(c->Name()));
  // An empty caption from the controller keeps the text set in the page's constructor.
  if (!c->CustCpt().empty()) f->edt_Cust->SetCaption(Q(c->CustCpt()));
  if (!c->DateC().empty()) f->edt_Order->SetCaption(Q(c->DateC()));
  // All three sit in row 0: the partner in columns 0 to 3, the date in 4 and 5, the handler in 6
  // and 7. Columns 8 to 11 of the twelve stay empty.
  qUPanel->AddCtrl(f->edt_Cust, 0, 1, 0, 4, false, tctlNode);
  qUPanel->AddCtrl(f->edt_Order, 0, 1, 4, 2, false, tctlNode);
  qUPanel->AddCtrl(f->cbb_Guy, 0, 1, 6, 2, false, tctlNode);
  qUPanel->Layout();
  f->spnl_TopInput->setFixedHeight(qUPanel->GetPnlHeight());
  InitGrid(qInvGridE, f->ASG_Pur, "Pur", false);
  InitGrid(qCmmGridE, f->ASG_Cmm, "Cmm", true);
  FillData();
  // The caption text was replaced above, which need not resize the bar, so the placing is done
  // here directly.
  PlaceEditTopTool(f->spnl_TopTool, f->lbl_Caption, f->lbl_Code);
}

void TInvBatExpF::InitGrid(std::unique_ptr<TGridEdit>& zGridE, hsp::DataGrid* zGrid, const char* zSuffix,
                           bool zGoods) {
  std::string key = FFrame->objectName().toStdString();
  // Without an object name the class name less its first letter serves: "TFrInvBatExp" becomes
  // "FrInvBatExp", and the order grid's key "FrInvBatExpPur". The suffix keeps the two grids from
  // sharing one key.
  if (key.empty()) key = std::string(FFrame->metaObject()->className()).substr(1);
  zGridE = std::make_unique<TGridEdit>(zGrid, key + zSuffix);
  TGridEdit& g = *zGridE;
  for (const TLineCol& col : zGoods ? TInvBatExpC::GoodsCols() : TInvBatExpC::OrderCols())
    g.AddCol(col.Field, col.Caption, col.Width, col.Align, col.Types, col.Edit);
  g.FillGridHeader();
  // Looked up after the columns are added; in both tables it is the remark column that carries
  // tctAutoCol.
  zGrid->SetStretchColumn(g.GridStrc()->GetColTypeIndex(tctAutoCol));
  TInvBatExpC* c = FFrame->PIC();
  g.SetDataRow(zGoods ? &c->FCmmData : &c->FInvData);
}

void TInvBatExpF::FillData() {
  BeginUpdate();
  for (TGridEdit* g : {qInvGridE.get(), qCmmGridE.get()})
    if (g) g->FillGridData();
  EndUpdate();
}
