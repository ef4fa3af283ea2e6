/*
 * Puts a four-step page over an assembly or dismantling document: the product, its parts, the
 * scrap, then the expenses. TFrInvGroup builds the widgets and passes clicks on, TInvGroupF moves
 * data between the inputs and the controller TInvGroupC, and TInvGroupGrid runs the three grids on
 * the controller's rows. Reading goes from the controller to the page through FillData, and before
 * a check or a save InputsToHeader carries the inputs back. Programmatic filling runs between
 * BeginUpdate and EndUpdate, so that it does not count as an edit by the user. Saves and list
 * reads are sent on tasks, and their answers are taken in later by callbacks.
 */
#include "stock/uInvGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "funds/uFnAccount.h"
#include "masterdata/uCustP.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "stock/uInvGroupC.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uInvList.h"
#include "ui/uListView.h"
#include "ui/uPanel.h"
#include "ui/uSelectDataTip.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"
#include "masterdata/uCustTip.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The record group of the assembly list.
constexpr int kGroupList = 3001;
// Shared by the fixed-height rows of steps 0 and 2 and by the row height of the parts panel, so a
// change moves them together.
constexpr int kPanelRow = 40;
constexpr int kCaptionWidth = 80;

// Grids by letter.
enum { kGridT = 0, kGridC = 1, kGridB = 2 };

// Gives the step buttons one size and an object name; the parent passed in owns the button, so
// nothing here deletes it.
QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* b = Named(new QPushButton(QString::fromUtf8(text), parent), name);
  b->setFixedSize(90, 28);
  return b;
}

// The grid's text of a cell as the user left it.
std::string CellText(TGridEdit* ge, int ACol, int ARow) { return ge->FGrid()->Cells(ACol, ARow).toStdString(); }

// A column of the plan or template list.
struct TListCol {
  const char* Fld;
  const char* Cpt;
  int Width;
  TAlignment Align;
  TColTypes Types;
};

// The header is filled once, after the last column is in, so it covers the complete set.
void AddListCols(TUListView* zList, std::initializer_list<TListCol> zCols) {
  for (const TListCol& c : zCols) zList->AddCol(c.Fld, c.Cpt, c.Width, c.Align, c.Types);
  zList->FillGridHeader();
}

// A date of 1 or less counts as no date and gives an empty text, which FillData then replaces with
// today. Otherwise the first ten characters are kept, so "2024-05-06 13:20:00" becomes
// "2024-05-06".
std::string DayText(TDateTime d) { return d <= 1 ? std::string() : TFun::DateToStrA(d).substr(0, 10); }

}  // namespace

// ---------------------------------------------------------------------------
// TFrInvGroup

TFrInvGroup::TFrInvGroup(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 0, 5, 0);
  column->setSpacing(0);
  spnl_TopTool = EditTopTool(this, lbl_Caption, lbl_Code);
  column->addWidget(spnl_TopTool);
  pgc_Main = Named(new QStackedWidget(this), "pgc_Main");
  column->addWidget(pgc_Main, 1);
  // The order of these four calls is the order of the pages in pgc_Main. Step() returns the page
  // index and ShowStep sets it, so the step constants hold only while the pages are added in this
  // order.
  BuildSourceStep();
  BuildPartsStep();
  BuildScrapStep();
  BuildExpensesStep();

  // The three buttons share one handler that does not say which was pressed; the step is taken
  // from the page shown at the time of the click.
  for (QPushButton* b : {SBtn_Next0, SBtn_Next1, SBtn_Next2})
    connect(b, &QPushButton::clicked, this, [this] { SBtn_NextClick(); });
  for (QPushButton* b : {SBtn_Prv1, SBtn_Prv2, SBtn_Prv3})
    connect(b, &QPushButton::clicked, this, [this] { SBtn_PrvClick(); });
  // textEdited comes from typing only, not from setText, so filling the quantity from a document
  // does not run the handler.
  connect(edt_Num, &QLineEdit::textEdited, this, [this] { edt_NumChange(); });
  ShowStep(gsSource);
}

// Step 0: the product to make or take apart, its way, and the plans and
// templates to start from.
void TFrInvGroup::BuildSourceStep() {
  auto* tab0 = Named(new QWidget(pgc_Main), "tab_0");
  auto* col0 = new QVBoxLayout(tab0);
  pnl_Cmd = Named(new QWidget(tab0), "pnl_Cmd");
  pnl_Cmd->setFixedHeight(kPanelRow);
  auto* row0 = new QHBoxLayout(pnl_Cmd);
  row0->setContentsMargins(8, 4, 8, 4);
  edt_Cmd = NewCaptioned<CapComboEdit>(pnl_Cmd, "edt_Cmd", QStringLiteral("待加工商品"));
  edt_Cmd->setMaxLength(30);
  edt_Cmd->setFixedWidth(360);
  cbb_ADType = NewCaptioned<CapComboBoxEx>(pnl_Cmd, "cbb_ADType", QStringLiteral("加工方式"));
  cbb_ADType->setFixedWidth(200);
  SBtn_Next0 = Button(pnl_Cmd, "SBtn_Next0", "下一步");
  // room left of each input for its caption
  row0->addSpacing(84);
  row0->addWidget(edt_Cmd);
  row0->addSpacing(84);
  row0->addWidget(cbb_ADType);
  row0->addSpacing(16);
  row0->addWidget(SBtn_Next0);
  row0->addStretch(1);
  col0->addWidget(pnl_Cmd);
  // The two groups and their trees are only containers here. TInvGroupF::Init adds columns and
  // rows, and LayoutLists shows a group only while its list has rows.
  grp_Plan = Named(new QGroupBox(QStringLiteral("生产计划"), tab0), "grp_Plan");
  lv_Plan = Named(new QTreeWidget(grp_Plan), "lv_Plan");
  (new QVBoxLayout(grp_Plan))->addWidget(lv_Plan);
  grp_Temp = Named(new QGroupBox(QStringLiteral("加工商品模板"), tab0), "grp_Temp");
  lv_Temp = Named(new QTreeWidget(grp_Temp), "lv_Temp");
  (new QVBoxLayout(grp_Temp))->addWidget(lv_Temp);
  col0->addWidget(grp_Plan, 1);
  col0->addWidget(grp_Temp, 1);
  // keeps the product row at the top while neither list is shown
  pnl_Fill = Named(new QWidget(tab0), "pnl_Fill");
  // Takes the same stretch as the lists. Without it the product row would be spread over the
  // height of the page once both groups are hidden.
  col0->addWidget(pnl_Fill, 1);
  // the empty-state picture in the middle of the room the lists leave
  img_Empty = Named(new QLabel(pnl_Fill), "img_Empty");
  img_Empty->setPixmap(TDm::Image(32, 15).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  img_Empty->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(pnl_Fill))->addWidget(img_Empty, 0, Qt::AlignCenter);
  pgc_Main->addWidget(tab0);
}

// Step 1: the product's date, quantity, depots and handler over the parts grid.
void TFrInvGroup::BuildPartsStep() {
  auto* tab1 = Named(new QWidget(pgc_Main), "tab_1");
  auto* col1 = new QVBoxLayout(tab1);
  auto* head1 = new QHBoxLayout;
  lbl_Main = Named(new QLabel(tab1), "lbl_Main");
  lbl_Main->setStyleSheet(QStringLiteral("font-weight: bold;"));
  lbl_Stock = Named(new QLabel(tab1), "lbl_Stock");
  SBtn_Prv1 = Button(tab1, "SBtn_Prv1", "上一步");
  SBtn_Next1 = Button(tab1, "SBtn_Next1", "下一步");
  head1->addWidget(lbl_Main);
  head1->addSpacing(20);
  head1->addWidget(lbl_Stock);
  head1->addStretch(1);
  head1->addWidget(SBtn_Prv1);
  head1->addWidget(SBtn_Next1);
  col1->addLayout(head1);
  // The five inputs get no layout here. TInvGroupF::Init places them through a TUPanel and then
  // sets the height of this panel from the rows it needed.
  pnl_Main = Named(new QWidget(tab1), "pnl_Main");
  edt_Date = NewCaptioned<CapDateEdit>(pnl_Main, "edt_Date", QStringLiteral("加工日期"));
  edt_Num = NewCaptioned<CapEdit>(pnl_Main, "edt_Num", QStringLiteral("加工数量"));
  cbb_Depot = NewCaptioned<CapComboBoxEx>(pnl_Main, "cbb_Depot", QStringLiteral("成品仓库"));
  cbb_Guy = NewCaptioned<CapComboBoxEx>(pnl_Main, "cbb_Guy", QStringLiteral("经手人"));
  cbb_DepotL = NewCaptioned<CapComboBoxEx>(pnl_Main, "cbb_DepotL", QStringLiteral("零件出库"));
  col1->addWidget(pnl_Main);
  lbl_GridT = Named(new QLabel(tab1), "lbl_GridT");
  col1->addWidget(lbl_GridT);
  ASG_T = Named(new DataGrid(tab1), "ASG_T");
  col1->addWidget(ASG_T, 1);
  pgc_Main->addWidget(tab1);
}

// Step 2: the scrap's depot over the scrap grid.
void TFrInvGroup::BuildScrapStep() {
  auto* tab2 = Named(new QWidget(pgc_Main), "tab_2");
  auto* col2 = new QVBoxLayout(tab2);
  pnl_LP = Named(new QWidget(tab2), "pnl_LP");
  pnl_LP->setFixedHeight(kPanelRow);
  auto* row2 = new QHBoxLayout(pnl_LP);
  row2->setContentsMargins(8, 4, 8, 4);
  cbb_DepotB = NewCaptioned<CapComboBoxEx>(pnl_LP, "cbb_DepotB", QStringLiteral("边角料入库仓库"));
  cbb_DepotB->setFixedWidth(320);
  SBtn_Prv2 = Button(pnl_LP, "SBtn_Prv2", "上一步");
  SBtn_Next2 = Button(pnl_LP, "SBtn_Next2", "下一步");
  // room left of the box for its caption, which is wider than the others
  row2->addSpacing(QFontMetrics(cbb_DepotB->font()).horizontalAdvance(cbb_DepotB->Caption()) +
                   BoundCaption::kLabelGap + 4);
  row2->addWidget(cbb_DepotB);
  row2->addStretch(1);
  row2->addWidget(SBtn_Prv2);
  row2->addWidget(SBtn_Next2);
  col2->addWidget(pnl_LP);
  lbl_GridC = Named(new QLabel(tab2), "lbl_GridC");
  col2->addWidget(lbl_GridC);
  ASG_C = Named(new DataGrid(tab2), "ASG_C");
  col2->addWidget(ASG_C, 1);
  pgc_Main->addWidget(tab2);
}

// Step 3: the expenses grid, their sum and the note.
void TFrInvGroup::BuildExpensesStep() {
  auto* tab3 = Named(new QWidget(pgc_Main), "tab_3");
  auto* col3 = new QVBoxLayout(tab3);
  auto* head3 = new QHBoxLayout;
  lbl_Sum = Named(new QLabel(QStringLiteral("0.00"), tab3), "lbl_Sum");
  lbl_Sum->setStyleSheet(QStringLiteral("font-weight: bold; color: #C00000;"));
  lbl_Sum->setMinimumWidth(320);
  SBtn_Prv3 = Button(tab3, "SBtn_Prv3", "上一步");
  head3->addWidget(lbl_Sum);
  head3->addStretch(1);
  head3->addWidget(SBtn_Prv3);
  col3->addLayout(head3);
  ASG_B = Named(new DataGrid(tab3), "ASG_B");
  col3->addWidget(ASG_B, 1);
  edt_Node = NewCaptioned<CapEdit>(tab3, "edt_Node", QStringLiteral("备注"));
  edt_Node->setMaxLength(100);
  edt_Node->setPlaceholderText(QStringLiteral("可录入单据备注"));
  auto* noteRow = new QHBoxLayout;
  noteRow->addSpacing(44);
  noteRow->addWidget(edt_Node);
  col3->addLayout(noteRow);
  pgc_Main->addWidget(tab3);
}

// The suggestion list goes first because its callback points into the grid object. FIGF goes
// before FIGC because it and its grids keep plain pointers to the controller.
TFrInvGroup::~TFrInvGroup() {
  CloseSelectDataTip();
  FIGF.reset();
  FIGC.reset();
}

int TFrInvGroup::Step() const { return pgc_Main->currentIndex(); }

// Shows the step without any check; the checks and the choice of the following step are in
// NextPage and PrvPage.
void TFrInvGroup::ShowStep(int zStep) {
  pgc_Main->setCurrentIndex(zStep);
  IsShowImgEmpty();
}

// The controller is made first, as TInvGroupF works on it from its constructor on. FIGF->Init must
// come before the read, because ShowKind and FillData need its boxes, lists and grids. With an
// empty CrrnID nothing is read and the page shows the controller's starting document.
void TFrInvGroup::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FIGC = std::make_unique<TInvGroupC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FIGF = std::make_unique<TInvGroupF>(this, FIGC.get());
  FIGF->Init();
  // the Enter order: the product panel, the parts panel, then the grid
  AddMFPanel(pnl_Cmd);
  AddMFPanel(pnl_Main);
  MFPanelLast(ASG_T);
  const std::string id = TJons::S(pParm, "CrrnID");
  if (!id.empty()) UnderWait("正在读取单据，请稍后...", [&] { return FIGC->SetAID(id); });
  FIGF->ShowKind();
  FIGF->FillData();
  IsShowImgEmpty();
}

// Used when the page already exists and is brought up again, perhaps for another document. Before
// Init there is no controller and nothing is done; with an empty CrrnID the document in hand is
// shown again without a read.
void TFrInvGroup::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  if (!FIGC) return;
  const std::string id = TJons::S(pParm, "CrrnID");
  if (!id.empty()) UnderWait("正在切换到其它单据，请稍后...", [&] { return FIGC->SetAID(id); });
  FIGF->ShowKind();
  FIGF->FillData();
}

// The product input is visible only on step 0, so on the parts step the focus goes to the date. On
// the scrap and expense steps neither is visible and the focus stays where it was.
void TFrInvGroup::Action() {
  TFrFrameParentClient::Action();
  // a depot added or removed while the page was behind another tab
  if (FIGF) TuComboBox::ReadAgain({FIGF->DepotBox(), FIGF->DepotBoxL(), FIGF->DepotBoxB()});
  if (edt_Cmd->isVisible() && edt_Cmd->isEnabled())
    edt_Cmd->setFocus();
  else if (edt_Date->isVisible() && edt_Date->isEnabled())
    edt_Date->setFocus();
}

void TFrInvGroup::EndGridEdit() {
  for (DataGrid* g : {ASG_T, ASG_C, ASG_B})
    if (g->IsEditing()) g->EndEdit();
}

// Asks isHidden instead of isVisible because a group on a page that is not the current one is
// never visible, even when it has rows to show. isHidden tells only what LayoutLists set, so the
// answer is the same from whichever step this is called.
void TFrInvGroup::IsShowImgEmpty() {
  const bool any = !grp_Plan->isHidden() || !grp_Temp->isHidden();
  img_Empty->setVisible(Step() == gsSource && !any);
  pnl_Fill->setVisible(!any);
}

void TFrInvGroup::resizeEvent(QResizeEvent* e) {
  TFrFrameParentClient::resizeEvent(e);
  PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code);
  IsShowImgEmpty();
}

// Passing -1 means the step now shown. The test for FIGF covers the time before Init.
void TFrInvGroup::SBtn_NextClick() {
  if (FIGF) FIGF->NextPage(-1);
}

void TFrInvGroup::SBtn_PrvClick() {
  if (FIGF) FIGF->PrvPage(-1);
}

// Writes the quantity into the product row at each keystroke. A text that is no number counts as
// 0, so clearing the field stores 0 until something is typed. Nothing is written while the page is
// being filled or when there is no product row.
void TFrInvGroup::edt_NumChange() {
  if (!FIGF || FIGF->IsUpdating() || IsSysUpdate()) return;
  ISuperObject m = FIGC->MSrE();
  if (m.IsNil()) return;
  m.SetD(col::sre_Num, StrToFloatDef(edt_Num->text().toStdString(), 0));
  SetIsEdit(true);
}

// ---------------------------------------------------------------------------
// TInvGroupGrid

TInvGroupGrid::TInvGroupGrid(TFrInvGroup* zFrame, TInvGroupC* zIC) : TBaseF(zFrame), FFrame(zFrame), IC(zIC) {}

// An open suggestion list holds a callback to Picked on this object, so it must be closed before
// the object goes.
TInvGroupGrid::~TInvGroupGrid() { CloseSelectDataTip(); }

// Any number other than kGridT and kGridC gives the expense grid. RowsOf follows the same rule, so
// grid and rows stay paired.
TGridEdit* TInvGroupGrid::GridOf(int zGrid) const {
  return zGrid == kGridT ? qGridT.get() : zGrid == kGridC ? qGridC.get() : qGridB.get();
}

ISuperObject* TInvGroupGrid::RowsOf(int zGrid) { return zGrid == kGridT ? &FRowsT : zGrid == kGridC ? &FRowsC : &FRowsB; }

// Gives the parts and the scrap grid the same columns, so that they differ only in the caption of
// the name column. The State column has width 0 and is there for the grid's row state, not for the
// user.
void TInvGroupGrid::AddLineCols(TGridEdit* ge, const std::string& zNameCpt, int zGrid) {
  ge->AddCol("", "序", 35, taCenter, {}, false);
  ge->AddCol(col::sre_CmNM, zNameCpt, 260, taLeftJustify, {tctPrint}, true);
  ge->AddCol(col::sre_Spec, "规格型号", 130, taCenter, {tctPrint}, false);
  // The choices come from the line's own comma-separated unit list with empty pieces left out, so
  // "box,,pcs" offers two units. The lambda keeps the grid's number and looks the grid up when the
  // list opens.
  ge->AddCol(col::sre_Unit, "单位", 90, taCenter, {tctDownList, tctPrint}, true, [this, zGrid](QObject*, int, int r) {
    const ISuperObject line = GridOf(zGrid)->GridData()->GetRowData(r);
    if (line.IsNil()) return false;
    for (const QString& u : Q(TJons::S(line, col::sre_UnitList)).split(',', Qt::SkipEmptyParts))
      GridOf(zGrid)->AddComboString(u.toStdString());
    return true;
  });
  ge->AddCol(col::sre_Num, "数量", 100, taRightJustify, {tctDouble, tctPrint}, true);
  ge->AddCol(col::sre_Inventory, "库存", 80, taRightJustify, {}, false);
  ge->AddCol(col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol, tctPrint}, true);
  ge->AddCol("", "删除", 50, taLeftJustify, {tctRemove}, false);
  ge->AddCol("State", "", 0, taLeftJustify, {tctState}, false);
}

// Sets up columns, then handlers, then the header, and fills the rows last. The print columns are
// copied from the parts grid, so its columns must be complete before that point.
void TInvGroupGrid::Init() {
  const std::string name = FFrame->objectName().toStdString();
  qGridT = std::make_unique<TGridEdit>(FFrame->ASG_T, name + "T");
  qGridC = std::make_unique<TGridEdit>(FFrame->ASG_C, name + "C");
  qGridB = std::make_unique<TGridEdit>(FFrame->ASG_B, name + "B");
  AddLineCols(qGridT.get(), "零件名称", kGridT);
  AddLineCols(qGridC.get(), "边角料名称", kGridC);
  TGridEdit* b = qGridB.get();
  b->AddCol("", "序", 35, taCenter, {}, false);
  b->AddCol(col::fn_CustNM, "供应商/员工", 260, taLeftJustify, {}, true);
  // The fee types are read again each time the list opens, so a type added meanwhile can be
  // chosen. When there are none, the tip tells the user why no list appears.
  b->AddCol(col::fne_Somm, "费用类别", 130, taCenter, {tctDownList}, true, [this](QObject*, int, int) {
    IC->ReadExpList();
    const QStringList names = Q(IC->GetExpList()).split(',', Qt::SkipEmptyParts);
    if (names.isEmpty()) {
      TJons::ShowTip(cMsgNoFeeTypes);
      return false;
    }
    for (const QString& s : names) qGridB->AddComboString(s.toStdString());
    return true;
  });
  b->AddCol(col::fne_Money, "金额", 100, taRightJustify, {tctDouble}, true);
  // FnAccount may be null; then no list opens, and EditDone likewise stores an empty account ID.
  b->AddCol(col::fne_FnAccNM, "结算账户", 130, taLeftJustify, {tctDownList}, true, [this](QObject*, int, int) {
    if (!FnAccount) return false;
    for (const QString& s : Q(FnAccount->AccList()).split(',', Qt::SkipEmptyParts))
      qGridB->AddComboString(s.toStdString());
    return true;
  });
  b->AddCol("", "", 200, taLeftJustify, {tctAutoCol}, false);
  b->AddCol("", "删除", 50, taLeftJustify, {tctRemove}, false);
  b->AddCol("State", "", 0, taLeftJustify, {tctState}, false);
  // The three grids share the same handlers. The number g is captured by value, so each handler
  // knows its grid after the loop has ended.
  for (int g : {kGridT, kGridC, kGridB}) {
    TGridEdit* ge = GridOf(g);
    ge->SetAddDataRow([this, g](QObject*, int, int) { return AddRow(g); });
    ge->SetRemoveGridRow([this, g](QObject*, int, int r) { return DelRow(g, r); });
    ge->SetEditDone([this, g](QObject*, int c, int r) { return EditDone(g, c, r); });
    ge->SetIsCellEdit([this, g](QObject*, int c, int r) { return IsCellEdit(g, c, r); });
    ge->SetRowKeysEverywhere(true);
    ge->FillGridHeader();
    hsp::DataGrid* dg = ge->FGrid();
    // typing in the name column opens the suggestion list
    QObject::connect(qApp, &QApplication::focusChanged, dg, [this, g, dg](QWidget*, QWidget* now) {
      // The cell editor comes into being only when a cell is edited, so it is caught when it gains
      // the focus inside this grid. The property marks an editor already connected; without it, an
      // editor focused twice would run TypeAhead twice for each keystroke. The grid as context
      // ends the connection when the grid is destroyed.
      auto* e = qobject_cast<QLineEdit*>(now);
      if (!e || !dg->isAncestorOf(e) || e->property("hsGroupWatch").toBool()) return;
      e->setProperty("hsGroupWatch", true);
      QObject::connect(e, &QLineEdit::textEdited, dg, [this, g](const QString& t) { TypeAhead(g, t); });
    });
  }
  // the print columns: the line's type, then the parts grid's columns
  ISuperObject cols = ISuperObject::Array();
  TCol typeCol;
  typeCol.SetItem("sre_TypeNM", "类别", 130, taCenter, TColTypes{tctPrint}, false, "");
  cols.Add(typeCol.ColData());
  const ISuperObject partCols = qGridT->GetColStrc();
  for (int i = 0; i < static_cast<int>(partCols.Length()); ++i) cols.Add(partCols.At(i));
  IC->GridCol = cols;
  FillData();
}

// Adds the unit price for a dismantling. It may be called repeatedly, as ADTypeChange and NextPage
// both do, since a price column already there ends it. With the row number as column 0, the stock
// column stands at 5, so the price goes in at 5, after the quantity. The rows are then filled
// again because the later columns have moved.
void TInvGroupGrid::InserPriceCol() {
  TGridStrc* s = qGridT->GridStrc();
  if (s->GetFieldIndex(col::sre_Price) > 0) return;
  s->InsertCol("", s->GetFieldIndex(col::sre_Inventory), col::sre_Price, "单价", 100, taRightJustify,
               {tctDouble, tctPrint}, true);
  qGridT->GridData()->FillGridData();
}

// The counterpart for an assembly, equally harmless to repeat. An index of 0 or less means the
// column is absent, as column 0 is the row number.
void TInvGroupGrid::RemovePriceCol() {
  TGridStrc* s = qGridT->GridStrc();
  if (s->GetFieldIndex(col::sre_Price) <= 0) return;
  s->RemoveCol(col::sre_Price);
  qGridT->GridData()->FillGridData();
}

// The grids are given the addresses of FRowsT and FRowsC, so these have to be members that outlive
// the call. The update bracket makes EditDone and Edited ignore what the filling itself sets off.
void TInvGroupGrid::FillListTC() {
  BeginUpdate();
  FRowsT = IC->DataT();
  FRowsC = IC->DataC();
  qGridT->SetDataRow(&FRowsT);
  qGridT->FillGridData(true);
  qGridT->SetAddBtnPost();
  qGridC->SetDataRow(&FRowsC);
  qGridC->FillGridData(true);
  qGridC->SetAddBtnPost();
  EndUpdate();
}

// The sum is shown after the rows are in, as it is worked out by the controller from the expenses.
void TInvGroupGrid::FillListB() {
  BeginUpdate();
  FRowsB = IC->DataB();
  qGridB->SetDataRow(&FRowsB);
  qGridB->FillGridData();
  qGridB->SetAddBtnPost();
  EndUpdate();
  ShowSum();
}

void TInvGroupGrid::FillData() {
  FillListTC();
  FillListB();
}

// Called before a save or an un-audit, so that a cell still being typed in is finished and its
// text is in the line before the request is built.
void TInvGroupGrid::HideGridBtn() {
  for (int g : {kGridT, kGridC, kGridB}) {
    GridOf(g)->HideSelBtn();
    GridOf(g)->EndEdit();
  }
}

void TInvGroupGrid::SetGridReadOnly(bool zReadOnly) {
  // a read-only grid offers no new row (the grid hides its add button)
  for (int g : {kGridT, kGridC, kGridB}) GridOf(g)->SetReadOnly(zReadOnly);
}

void TInvGroupGrid::ShowSum() {
  FFrame->lbl_Sum->setText(Q(IC->SumText()));
}

// Passes an edit on only outside an update bracket. A caller that works inside one has to call
// this after EndUpdate, as Picked does, or the edit goes unnoticed.
void TInvGroupGrid::Edited() {
  if (OnEdited && NotUpdating()) OnEdited();
}

// The row is added in the controller and the member is then set from it again, so that the address
// the grid holds leads to the list with the new row.
bool TInvGroupGrid::AddRow(int zGrid) {
  if (zGrid == kGridB) {
    IC->AddNullFnERow(true);
    FRowsB = IC->DataB();
  } else {
    TInvSrE* sre = zGrid == kGridT ? IC->SrET() : IC->SrEC();
    sre->AddNullCmmRow(true);
    *RowsOf(zGrid) = sre->AList();
  }
  Edited();
  return true;
}

// A line with an ID is already stored and is passed to DelLineMark as such, while one without an
// ID was added on the page; the answer goes back to the grid. An expense row takes the other path,
// where the grid does the removal.
bool TInvGroupGrid::DelRow(int zGrid, int ARow) {
  ISuperObject line = GridOf(zGrid)->GridData()->GetRowData(ARow);
  if (line.IsNil()) return false;
  if (zGrid == kGridB) {
    // the row leaves the expense rows (the controller's array is the grid's)
    Edited();
    // The row is still there while this handler runs, so the sum is queued until the grid has
    // finished with it. Shown at once, it would still include the row. The QPointer covers a grid
    // destroyed before the queued call runs.
    QPointer<hsp::DataGrid> g = GridOf(zGrid)->FGrid();
    QMetaObject::invokeMethod(
        g, [this, g] { if (g) ShowSum(); }, Qt::QueuedConnection);
    return false;
  }
  const bool stored = DelLineMark(line, !TJons::S(line, col::sre_ID).empty());
  Edited();
  return stored;
}

// On a parts or scrap line without a commodity, only the name and the note may be typed in.
// Quantity, unit and price depend on the commodity, so they open once sre_CmID is filled. In the
// expense grid each column with a field name is open, and a read-only grid or a missing row
// refuses everything.
bool TInvGroupGrid::IsCellEdit(int zGrid, int ACol, int ARow) const {
  TGridEdit* ge = GridOf(zGrid);
  const ISuperObject line = ge->GridData()->GetRowData(ARow);
  if (line.IsNil() || ge->ReadOnly()) return false;
  const std::string f = ge->GridStrc()->GetFieldName(ACol);
  if (zGrid == kGridB) return !f.empty();
  if (f == col::sre_CmNM || f == col::sre_Node) return true;
  // quantity, unit and price once the line has a commodity
  return !TJons::S(line, col::sre_CmID).empty();
}

// Moves the finished cell into its line and draws the row again from the line. The result tells
// the grid whether the text was taken.
bool TInvGroupGrid::EditDone(int zGrid, int ACol, int ARow) {
  if (IsUpdating()) return false;
  TGridEdit* ge = GridOf(zGrid);
  ISuperObject line = ge->GridData()->GetRowData(ARow);
  if (line.IsNil()) return false;
  const std::string f = ge->GridStrc()->GetFieldName(ACol);
  const std::string text = CellText(ge, ACol, ARow);
  if (f.empty()) return false;
  if (zGrid == kGridB) {
    if (f == col::fn_CustNM) return false;  // a payee comes from the list only
    // The account's name and ID are written together, so the two cannot name different accounts.
    // The ID is looked up from the text and is empty when no account list exists.
    if (f == col::fne_FnAccNM) {
      line.SetS(col::fne_FnAccNM, text);
      line.SetS(col::fne_FnAccID, FnAccount ? FnAccount->GetAccID(text) : "");
    } else if (f == col::fne_Money) {
      // A text that is no number becomes 0, and the redraw below then shows what was stored
      // instead of what was typed.
      line.SetD(col::fne_Money, StrToFloatDef(text, 0));
    } else {
      line.SetS(f.c_str(), text);
    }
    ge->GridData()->UpdateRowData(ARow);
    ShowSum();
    Edited();
    return true;
  }
  // A typed name alone would leave the line without a matching commodity ID, so names are set in
  // Picked, from the suggestion list.
  if (f == col::sre_CmNM) return false;
  const bool ok = TInvSrE::EditLine(line, f, text);
  // Drawn again even when EditLine refuses the text, so that the cell goes back to the line's
  // value. Only an accepted text counts as an edit.
  ge->GridData()->UpdateRowData(ARow);
  if (ok) Edited();
  return ok;
}

// Opens the suggestions for the name column, payees in the expense grid and commodities in the
// others. In another column, or on a row without data, an open list is closed. The row number goes
// into the callback, so the choice lands on the row typed in even if the cursor has moved since.
void TInvGroupGrid::TypeAhead(int zGrid, const QString& zText) {
  if (IsUpdating()) return;
  TGridEdit* ge = GridOf(zGrid);
  hsp::DataGrid* g = ge->FGrid();
  const int row = g->Row();
  const std::string f = ge->GridStrc()->GetFieldName(g->Col());
  const bool nameCol = zGrid == kGridB ? f == col::fn_CustNM : f == col::sre_CmNM;
  if (!nameCol || ge->GridData()->GetRowData(row).IsNil()) {
    CloseSelectDataTip();
    return;
  }
  ShowSelectDataTip(g, zGrid == kGridB ? ditSuppAndUser : ditCmmdtNotIMEI, zText.toStdString(), false,
                    [this, zGrid, row](ISuperObject Items) { Picked(zGrid, row, Items); });
}

// Fills the line from the chosen item. A choice without an ID changes nothing.
void TInvGroupGrid::Picked(int zGrid, int ARow, const ISuperObject& zItem) {
  if (zItem.IsNil()) return;
  const std::string id = TJons::S(zItem, "ID");
  if (id.empty()) return;
  TGridEdit* ge = GridOf(zGrid);
  hsp::DataGrid* g = ge->FGrid();
  // The typed fragment is dropped, not ended as an edit, since the chosen item's name replaces it.
  if (g->IsEditing()) g->CancelEdit();
  ISuperObject line = ge->GridData()->GetRowData(ARow);
  if (line.IsNil()) return;
  bool ok = false;
  BeginUpdate();
  if (zGrid == kGridB) {
    // Falls back to Text when the item has no Name. When both are empty the line gets no name, and
    // the cursor does not move on.
    std::string nm = TJons::S(zItem, "Name");
    if (nm.empty()) nm = TJons::S(zItem, "Text");
    line.SetS(col::fn_CustID, id);
    line.SetS(col::fn_CustNM, nm);
    ok = !nm.empty();
  } else {
    TInvSR* sr = IC->SrObj();
    ok = SetCmmdtToSrE(id, TJons::S(line, col::sre_DepotID), "", line, 0, false, false);
    TuComboBox* depot = nullptr;
    // The depot comes from the box of this grid's step, so a new line agrees with the other lines:
    // the parts depot for the parts grid, the scrap depot for the scrap grid.
    if (auto* f = FFrame->IGF()) depot = zGrid == kGridT ? f->DepotBoxL() : f->DepotBoxB();
    if (depot) {
      line.SetS(col::sre_DepotID, depot->ID());
      line.SetS(col::sre_Depot, depot->Text());
    }
    (void)sr;
  }
  ge->GridData()->UpdateRowData(ARow);
  EndUpdate();
  Edited();
  // After a successful choice the cursor goes to the next editable cell on the right, so the user
  // can carry on typing. If there is none in the row, it stays.
  if (ok)
    for (int c = g->Col() + 1; c < g->ColCount(); ++c)
      if (g->MayEdit(c, ARow)) {
        g->SetCurrent(c, ARow);
        break;
      }
}

// ---------------------------------------------------------------------------
// TInvGroupF

TInvGroupF::TInvGroupF(TFrInvGroup* zFrame, TInvGroupC* zIC) : TBaseF(zFrame), FFrame(zFrame), IC(zIC) {
  SetTool(std::make_shared<TTool>(zFrame->spnl_TopTool, [this](QObject* s) { OnToolBtnClick(s); }));
  // the number beside the caption once the bar reaches under it
  FTool()->SetOnPlaced([zFrame] { PlaceEditTopTool(zFrame->spnl_TopTool, zFrame->lbl_Caption, zFrame->lbl_Code); });
}

// The grids and lists go first and in a fixed order, since they work on widgets of the frame and
// on arrays of the controller; both are still there at this point.
TInvGroupF::~TInvGroupF() {
  qGridE.reset();
  qTempList.reset();
  qPlanList.reset();
  FUPanel.reset();
  FUPanel_LP.reset();
}

void TInvGroupF::Edited() {
  if (NotUpdating()) FFrame->SetIsEdit(true);
}

// Creates the helpers around the frame's widgets. The grids come before the boxes because a change
// of the kind box runs ADTypeChange, which adds or removes a column in the parts grid.
void TInvGroupF::Init() {
  TFrInvGroup* f = FFrame;
  FTypeID = IC->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(IC->Rt()));
  f->lbl_Caption->setText(Q(IC->Name()));
  CreateCustTip(f->edt_Cmd, IC->CustCpt().empty() ? "待加工商品" : IC->CustCpt(), "ditCmmdtNotIMEI", IC->CustTip(),
                false, [this](const ISuperObject& items) { CmdTip(items); });

  qGridE = std::make_unique<TInvGroupGrid>(f, IC);
  qGridE->OnEdited = [this] { Edited(); };
  qGridE->Init();

  FDepotBox = std::make_unique<TuComboBox>(f->cbb_Depot, diDepot, false);
  FDepotBoxL = std::make_unique<TuComboBox>(f->cbb_DepotL, *FDepotBox);
  FDepotBoxB = std::make_unique<TuComboBox>(f->cbb_DepotB, *FDepotBox);
  FGuyBox = std::make_unique<TuComboBox>(f->cbb_Guy, diGuy, true);
  FADTypeBox = std::make_unique<TuComboBox>(f->cbb_ADType, diADType, false);
  // The parts and scrap depots start out empty. That is the sign for NextPage to fill in the
  // product's depot, and a depot already chosen is left alone there.
  for (TuComboBox* b : {FDepotBoxL.get(), FDepotBoxB.get()}) b->SetID("");
  // Stock is shown per depot, so another product depot needs a new stock text as well as the edit
  // mark.
  FDepotBox->SetOnChange([this](QObject*) {
    Edited();
    ShowStock();
  });
  FDepotBoxL->SetOnChange([this](QObject*) { Edited(); });
  FDepotBoxB->SetOnChange([this](QObject*) { Edited(); });
  FGuyBox->SetOnChange([this](QObject*) { Edited(); });
  FADTypeBox->SetOnChange([this](QObject*) { ADTypeChange(); });

  // the parts panel: five inputs a row, each wide enough for a date or a
  // depot's name on a 1024 pixel screen; rows of 40
  FUPanel = std::make_unique<TUPanel>(f->pnl_Main, 10, kPanelRow);
  FUPanel->SetCptWidth(kCaptionWidth);
  QPoint pos(-2, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{f->edt_Date, f->edt_Num, f->cbb_Depot, f->cbb_Guy, f->cbb_DepotL})
    AddPanelCtrl(FUPanel.get(), w, pos, true);
  FUPanel->Layout();
  // The height is known only after Layout has put the inputs into rows, so this must follow it.
  f->pnl_Main->setFixedHeight(FUPanel->GetPnlHeight());

  // the two lists of step 0
  qPlanList = std::make_unique<TUListView>(f->lv_Plan, &IC->PlanData());
  AddListCols(qPlanList.get(), {{"pl_BH", "计划编号", 80, taLeftJustify, {}},
                                {"pl_Name", "计划名称", 180, taLeftJustify, {}},
                                {"pl_ProNM", "工程名称", 180, taLeftJustify, {}},
                                {"pl_Date", "建立日期", 90, taLeftJustify, {}},
                                {"pl_GuyNM", "经手人", 90, taLeftJustify, {}},
                                {"pl_ADTypeNM", "方式", 60, taLeftJustify, {}},
                                {"pl_DepotNM", "成品仓库", 130, taLeftJustify, {}},
                                {"pl_CmdNM", "成品名称", 160, taLeftJustify, {}},
                                {"pl_CmUnit", "单位", 70, taCenter, {}},
                                {"pl_CmNum", "计划数量", 90, taRightJustify, {}},
                                {"pl_CmDoneNum", "完成进度", 90, taRightJustify, {}},
                                {"pl_CmSurNum", "剩余数量", 90, taRightJustify, {}},
                                {"pl_Node", "备注", 200, taLeftJustify, {tctAutoCol}},
                                {"pl_Sel", "...", 90, taCenter, {tctEdit}}});
  // The handler gets the caption of the cell clicked and decides by that text, so a caption
  // changed in the rows has to be changed in PlanListItemClick too. The template list works the
  // same way.
  qPlanList->SetOnItemClick([this](QObject*, int, int r, const std::string& cpt) { PlanListItemClick(r, cpt); });
  qTempList = std::make_unique<TUListView>(f->lv_Temp, &IC->TempData());
  AddListCols(qTempList.get(), {{"tp_Name", "模板名称", 300, taLeftJustify, {}},
                                {"tp_Date", "建立日期", 110, taRightJustify, {}},
                                {"tp_ADTypeNM", "方式", 60, taLeftJustify, {}},
                                {"tp_CmNum", "数量", 90, taRightJustify, {}},
                                {"tp_CmUnit", "单位", 60, taLeftJustify, {}},
                                {"tp_ADate", "最近调用", 110, taCenter, {}},
                                {"tp_Node", "备注", 200, taLeftJustify, {tctAutoCol}},
                                {"tp_Sel", "...", 90, taCenter, {tctEdit}},
                                {"tp_Del", "...", 90, taCenter, {tctRemove}}});
  qTempList->SetOnItemClick([this](QObject*, int, int r, const std::string& cpt) { TempListItemClick(r, cpt); });
  LayoutLists();

  QObject::connect(f->edt_Node, &QLineEdit::textEdited, f, [this] { Edited(); });
  QObject::connect(f->edt_Date, &QLineEdit::textEdited, f, [this] { Edited(); });
}

// Sets the kind box from the controller, then calls ADTypeChange outright, so the captions and the
// price column follow whether or not setting the box reports a change.
void TInvGroupF::ShowKind() {
  BeginUpdate();
  FADTypeBox->SetID(rectype::KindID(IC->AssOrDss()));
  EndUpdate();
  ADTypeChange();
}

// Shows the product's stock in the chosen depot with its unit, for example 12 and "个" as "库存：12个".
// Without a product the label is emptied, so the stock of an earlier one does not remain.
void TInvGroupF::ShowStock() {
  const ISuperObject m = IC->MSrE();
  QLabel* l = FFrame->lbl_Stock;
  if (m.IsNil() || TJons::S(m, col::sre_CmID).empty()) {
    l->clear();
    return;
  }
  l->setText(Q("库存：" + GetInvNum(m.O("InvData"), FDepotBox->ID()) + TJons::S(m, col::sre_BUnit)));
}

// Brings the page in line with the kind. The box is taken over only when the kind may change or
// already agrees; after that the controller's kind is used, not the box's, so a fixed document
// keeps its own. Parts leave stock in an assembly and enter it in a dismantling, which is why the
// depot caption changes and the price column comes and goes.
void TInvGroupF::ADTypeChange() {
  TFrInvGroup* f = FFrame;
  const bool ass = rectype::IsAssemblyKind(FADTypeBox->ID());
  if (IC->KindEditable() || ass == IC->AssOrDss()) IC->SetAssOrDss(ass);
  IC->SetADNode(TInvGroupC::KindText(IC->AssOrDss()));
  f->lbl_Caption->setText(Q(IC->Name() + " —— " + IC->ADNode()));
  f->lbl_Code->setText(Q("单号：" + IC->SrObj()->Code()));
  f->cbb_DepotL->SetCaption(QString::fromUtf8(IC->AssOrDss() ? "零件出库" : "零件入库"));
  if (IC->AssOrDss())
    qGridE->RemovePriceCol();
  else
    qGridE->InserPriceCol();
  // The caption gets its width first, because the document number is placed beside it.
  f->CaptionResize(f->spnl_TopTool);
  PlaceEditTopTool(f->spnl_TopTool, f->lbl_Caption, f->lbl_Code);
}

// Carries the controller's document into the inputs and grids and leaves the page unedited. Both
// the update bracket and the system-update mark are needed: the first quiets this object and the
// second the frame, whose edt_NumChange tests both.
void TInvGroupF::FillData() {
  TFrInvGroup* f = FFrame;
  TInvSR* sr = IC->SrObj();
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->setText(Q("单号：" + sr->Code()));
  const ISuperObject m = IC->MSrE();
  if (CustTip())
    CustTip()->Init(m.IsNil() ? "" : TJons::S(m, col::sre_CmID), m.IsNil() ? "" : TJons::S(m, col::sre_CmNM));
  f->edt_Cmd->setText(Q(m.IsNil() ? "" : TJons::S(m, col::sre_CmNM)));
  f->edt_Date->setText(Q(DayText(sr->SrDate())));
  if (f->edt_Date->text().isEmpty()) f->edt_Date->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  FGuyBox->SetID(sr->GuyID());
  // Without a product row the quantity starts at 1; otherwise it is the row's value, converted
  // with 2 as the number of decimals.
  f->edt_Num->setText(Q(m.IsNil() ? "1" : TFun::FloatToStrB(TJons::DV(m, col::sre_Num), 2)));
  // The product line's depot comes before the header's. When neither is set, the box keeps the
  // depot it showed.
  std::string depot = m.IsNil() ? "" : TJons::S(m, col::sre_DepotID);
  if (depot.empty()) depot = sr->DepotID();
  if (!depot.empty()) FDepotBox->SetID(depot);
  // the parts and scrap depots of a stored document: their lines'
  auto lineDepot = [](const ISuperObject& rows) {
    // Takes the first line that names a depot, passing over lines still empty. If none does, the
    // box below is left as it was.
    for (int i = 0; i < static_cast<int>(rows.Length()); ++i)
      if (std::string d = TJons::S(rows.At(i), col::sre_DepotID); !d.empty()) return d;
    return std::string();
  };
  if (std::string d = lineDepot(IC->DataT()); !d.empty()) FDepotBoxL->SetID(d);
  if (std::string d = lineDepot(IC->DataC()); !d.empty()) FDepotBoxB->SetID(d);
  f->edt_Node->setText(Q(sr->Node()));
  qGridE->FillData();
  f->SetIsSysUpdate(false);
  EndUpdate();
  ShowKind();
  ShowStock();
  // a saved document opens on the parts
  if (IC->IsEditSt() && f->Step() == gsSource) NextPage(gsSource);
  IsEnabledControl();
  // Must stay last, because the steps above run after EndUpdate and may mark the page edited.
  // Callers that want the mark, as after reading a template, set it once FillData has returned.
  f->SetIsEdit(false);
}

// An audited document is closed for input. The parts and scrap depots can be chosen only on a new
// document, and whether the kind may change is decided by the controller.
void TInvGroupF::IsEnabledControl() {
  TFrInvGroup* f = FFrame;
  const bool audit = IC->IsAuditSt(), isNew = IC->IsNewSt();
  ApplyCommands(DocCommands(IC->DocState()));
  f->cbb_DepotL->setEnabled(isNew);
  f->cbb_DepotB->setEnabled(isNew);
  f->cbb_ADType->setEnabled(IC->KindEditable());
  for (QWidget* w : std::initializer_list<QWidget*>{f->edt_Date, f->edt_Num, f->cbb_Depot, f->cbb_Guy, f->edt_Node})
    w->setEnabled(!audit);
  f->edt_Cmd->setEnabled(!audit);
  // closing the grids ends the cell in hand: that is no change of the document
  BeginUpdate();
  qGridE->SetGridReadOnly(audit);
  EndUpdate();
  f->ShowEdit(IC->State());
}

// Shows each list only while it has rows, then lets the empty picture follow. It has to be called
// after each refill of the two lists.
void TInvGroupF::LayoutLists() {
  TFrInvGroup* f = FFrame;
  const bool plans = qPlanList->RowCount() > 0, temps = qTempList->RowCount() > 0;
  f->grp_Plan->setVisible(plans);
  f->grp_Temp->setVisible(temps);
  f->IsShowImgEmpty();
}

// Takes the product chosen in the suggestion input into the product row. Clearing the input also
// empties the plans and templates, since they belonged to the product that is gone. Calls made
// while FillData sets the input are ignored, or loading a document would count as choosing a
// product.
void TInvGroupF::CmdTip(const ISuperObject& Items) {
  if (IsUpdating()) return;
  TCustTip* tip = CustTip();
  ISuperObject m = IC->MSrE();
  if (m.IsNil() || !tip) return;
  const std::string id = Items.IsNil() ? "" : tip->CustID();
  Edited();
  if (id.empty()) {
    m.SetS(col::sre_CmID, "");
    m.SetS(col::sre_CmNM, "");
    IC->TempData() = ISuperObject::Array();
    IC->PlanData() = ISuperObject::Array();
    qTempList->FillData(&IC->TempData());
    qPlanList->FillData(&IC->PlanData());
    LayoutLists();
    return;
  }
  const bool ok = SetCmmdtToSrE(id, TJons::S(m, col::sre_DepotID), "", m, 0, true, false);
  if (ok) FillTPData(id);
  ShowStock();
  FFrame->IsShowImgEmpty();
}

void TInvGroupF::FillTPData(const std::string& zCmID) {
  ISuperObject items = ISuperObject::Object();
  // The product's ID travels with the task and comes back with the rows, which lets the controller
  // tell whether the answer is still for the product in hand.
  items.SetS("CmID", zCmID);
  FFrame->Tasks().Exe(
      items, [this](ISuperObject& data) { ReadTPDone(data); },
      [](ISuperObject& data) {
        // the worker only reads; the rows travel back in the task's data
        const TTPLists l = TInvGroupC::FetchTPLists(TJons::S(data, "CmID"));
        // A missing list is sent back as an empty array, so the lists are always filled from an
        // array.
        data.SetO("Temps", l.Temps.IsNil() ? ISuperObject::Array() : l.Temps);
        data.SetO("Plans", l.Plans.IsNil() ? ISuperObject::Array() : l.Plans);
        data.SetB("Read", l.Read);
      });
}

void TInvGroupF::ReadTPDone(const ISuperObject& zData) {
  TTPLists l;
  l.CmID = TJons::S(zData, "CmID");
  l.Temps = zData.O("Temps");
  l.Plans = zData.O("Plans");
  l.Read = TJons::BV(zData, "Read");
  // a late answer for a product no longer picked is dropped
  if (!IC->TakeTPLists(l)) return;
  qTempList->FillData(&IC->TempData());
  qPlanList->FillData(&IC->PlanData());
  LayoutLists();
}

// Checks the step, prepares the next one and shows it; false when there is no next step or the
// check fails. A negative argument means the step shown, while FillData passes gsSource to open a
// stored document on its parts.
bool TInvGroupF::NextPage(int zPageIdx) {
  TFrInvGroup* f = FFrame;
  const int step = zPageIdx < 0 ? f->Step() : zPageIdx;
  const int next = IC->NextStep(step);
  if (next < 0) return false;
  // The check reads the header, not the inputs, so the inputs of the parts step must be carried
  // over first.
  if (step == gsParts) InputsToHeader();
  // Indexed by the Input of the check's result, so the order here must match the order of its
  // enum. Entry 0 stands for no input and is skipped when the old error marks are cleared.
  QWidget* const inputs[] = {nullptr, f->edt_Cmd, f->cbb_Guy, f->edt_Num, f->cbb_Depot, f->cbb_DepotL, f->cbb_DepotB};
  for (QWidget* w : inputs)
    if (w) TCon::ClearEditErr(w);
  if (const TGroupCheck bad = IC->CheckStep(step, FDepotBoxL->ID(), FDepotBoxB->ID())) {
    // This finding belongs to no single input, so it is told as a tip; the others are marked on
    // their input, which gets the focus when it can take it.
    if (bad.Input == giTip) {
      TJons::ShowTip(bad.Mess);
      return false;
    }
    QWidget* w = inputs[bad.Input];
    TCon::SetEditErr(w, bad.Mess, true);
    if (w->isVisible() && w->isEnabled()) w->setFocus();
    return false;
  }
  switch (step) {
    case gsSource:
      f->lbl_Main->setText(Q(IC->ADNode() + f->edt_Cmd->text().toStdString()));
      f->lbl_GridT->setText(Q(IC->ADNode() + "的零配件"));
      // Only an empty box takes the product's depot, so going back and forward again does not
      // overwrite the user's choice.
      if (FDepotBoxL->ID().empty()) FDepotBoxL->SetID(FDepotBox->ID());
      if (IC->AssOrDss())
        qGridE->RemovePriceCol();
      else
        qGridE->InserPriceCol();
      break;
    case gsParts:
      if (FDepotBoxB->ID().empty()) FDepotBoxB->SetID(FDepotBox->ID());
      f->lbl_GridC->setText(Q(IC->ADNode() + "的边角料"));
      break;
    default:
      break;
  }
  f->ShowStep(next);
  switch (next) {
    case gsParts:
      if (f->edt_Date->isEnabled()) f->edt_Date->setFocus();
      break;
    case gsScrap:
      // The scrap depot is locked on a stored document; the focus then goes to the grid instead.
      f->cbb_DepotB->isEnabled() ? f->cbb_DepotB->setFocus() : f->ASG_C->setFocus();
      break;
    case gsExpense:
      f->ASG_B->setFocus();
      break;
    default:
      break;
  }
  return true;
}

// Going back makes no checks. Only the return to the product step asks first when there are
// unsaved edits, and a refusal stays on the present step.
void TInvGroupF::PrvPage(int zPageIdx) {
  TFrInvGroup* f = FFrame;
  const int step = zPageIdx < 0 ? f->Step() : zPageIdx;
  const int prev = IC->PrevStep(step);
  if (prev < 0) return;
  if (prev == gsSource && f->IsEdit() && !TDlg::ShowMsgYN(cMsgAskRestart)) return;
  f->ShowStep(prev);
  if (prev == gsSource && f->edt_Cmd->isEnabled()) f->edt_Cmd->setFocus();
}

// Copies the inputs into the header, the product row and the lines, for the checks and requests
// that read from there. An input that holds no valid date leaves the header's date unchanged,
// while a quantity that is no number becomes 0.
void TInvGroupF::InputsToHeader() {
  TFrInvGroup* f = FFrame;
  TInvSR* sr = IC->SrObj();
  const QDate d = f->edt_Date->Date();
  if (d.isValid()) sr->SetSrDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  sr->SetNode(f->edt_Node->text().toStdString());
  sr->SetGuyID(FGuyBox->ID());
  sr->SetGuyNM(FGuyBox->Text());
  sr->SetDepotID(FDepotBox->ID());
  sr->SetDepotNM(FDepotBox->Text());
  if (ISuperObject m = IC->MSrE(); !m.IsNil())
    m.SetD(col::sre_Num, StrToFloatDef(f->edt_Num->text().toStdString(), 0));
  // The two depot boxes have no field of their own in the header; their choice is written to the
  // lines, where FillData finds it again.
  IC->SrET()->Depot(FDepotBoxL->ID(), FDepotBoxL->Text(), false, false);
  IC->SrEC()->Depot(FDepotBoxB->ID(), FDepotBoxB->Text(), false, false);
}

// Shows the first failure and stops. Mind the signs: CheckCmmdtErr answers true when something is
// wrong, while CheckCmmList and CheckSave answer true when all is well. The chain ends at the
// first failure, so a later check does not overwrite its message.
bool TInvGroupF::CheckSaveErr() {
  if (IC->SrET()->Count() == 0) {
    TDlg::ShowMsgW(cMsgNoParts);
    return false;
  }
  std::string mess;
  if (!IC->SrET()->CheckCmmList(mess) || IC->CheckCmmdtErr(mess) || !IC->CheckSave(mess)) {
    TDlg::ShowMsgW(mess);
    return false;
  }
  return true;
}

// Sends the save and returns false in each case, as nothing is stored yet when it returns. What
// follows a successful save, including the refresh of the document lists, is done in the
// callbacks.
bool TInvGroupF::SaveData(TSaveType zSaveType) {
  TFrInvGroup* f = FFrame;
  qGridE->HideGridBtn();
  // An un-audit takes nothing from the inputs, so they are neither carried over nor checked.
  if (zSaveType == stpSaveUnAudit) {
    const ISuperObject req = IC->UnAuditRequest();
    if (req.IsNil()) return false;
    // sent on a task as a save is; its answer taken in on its return
    f->SendOnTask("正在提交保存数据，请稍后...", TInvGroupC::kSaveRoute, "ExUnAudit", req,
                  [this, lists = IC->SrObj()->ListedTypes(IC->TypeID())](ISuperObject& zAns) {
                    if (!IC->TakeUnAudit(zAns)) return;
                    FillData();
                    TFrInvList::DocSaved(lists);
                  });
    return false;
  }
  InputsToHeader();
  if (!CheckSaveErr()) return false;
  const ISuperObject req = IC->SaveRequest(zSaveType);
  if (req.IsNil()) return false;
  // sent on a task under the overlay; the answer taken in on its return
  // (nothing of it when the page is gone by then), the lists named now: a
  // save-and-new clears the document
  f->SendOnTask("正在提交保存数据，请稍后...", TInvGroupC::kSaveRoute, "ExSave", req,
                [this, zSaveType, lists = IC->SrObj()->ListedTypes(IC->TypeID())](ISuperObject& zAns) {
                  // When the answer is refused, the page is left as it is, with the user's inputs
                  // and edit mark in place.
                  if (!IC->TakeSave(zSaveType, zAns)) return;
                  // The controller now holds a new document. The step is put back to the product
                  // before FillData, which moves on to the parts only for a stored document, so
                  // the page stays on step 0.
                  if (zSaveType == stpSaveNew) {
                    FFrame->SetIsEdit(false);
                    FFrame->ShowStep(gsSource);
                  }
                  FillData();
                  TFrInvList::DocSaved(lists);
                });
  return false;
}

// A template has to pass the same checks as a document, so one without parts is refused. Its
// answer does not refill the page, and the edit mark stays.
bool TInvGroupF::SaveTempData() {
  qGridE->HideGridBtn();
  InputsToHeader();
  if (!CheckSaveErr()) return false;
  // sent on a task as a save is; its answer (the tip) taken in on its return
  FFrame->SendOnTask("正在提交保存数据，请稍后...", TInvGroupC::kSaveRoute, "ExTempSave", IC->TempRequest(),
                     [this](ISuperObject& zAns) { IC->TakeTempSave(zAns); });
  return false;
}

// Save buttons are recognised first and give their kind of save in st; the others go by object
// name. False means the button was not handled here.
bool TInvGroupF::ToolBtnClick(QObject* Sender) {
  const std::string name = Sender ? Sender->objectName().toStdString() : std::string();
  TSaveType st = stpNode;
  if (ClickSaveSt(Sender, st)) {
    // the lists are named before the save: a save-and-new clears the document
    const std::vector<int64_t> lists = IC->SrObj()->ListedTypes(IC->TypeID());
    if (SaveData(st)) TFrInvList::DocSaved(lists);
    return true;
  }
  if (name == "T_SaveTemp") {
    SaveTempData();
    return true;
  }
  if (name == "T_HList") {
    TDlg::OpenMenu(kGroupList, ISuperObject(), "", otNode);
    return true;
  }
  return false;
}

void TInvGroupF::Print(bool zIsView) { IC->Print(zIsView); }

void TInvGroupF::TempListItemClick(int ARow, const std::string& ACaption) {
  const ISuperObject row = qTempList->getDataRow(ARow);
  if (row.IsNil()) return;
  if (ACaption == "选择模板") {
    // When the template cannot be read, the page stays as it was. Otherwise the edit mark is set
    // after FillData, which clears it, and NextPage then goes on from the step shown with its
    // usual checks.
    if (!IC->GetTemp(TJons::S(row, "tp_ID"))) return;
    ShowKind();
    FillData();
    FFrame->SetIsEdit(true);
    NextPage(-1);
    TJons::ShowTip("成功读取模板！");
  } else if (ACaption == "删除模板") {
    if (!TDlg::ShowMsgYN(cMsgAskDelTemp)) return;
    // The rows are drawn again only after the deletion succeeded; the group disappears with its
    // last template.
    if (!IC->DeleteTemp(TJons::S(row, "tp_ID"), TJons::S(row, "tp_CmdID"))) return;
    qTempList->FillData(&IC->TempData());
    LayoutLists();
  }
}

// Works like choosing a template, but without a step forward of its own. The edit mark again comes
// after FillData, because a document filled from a plan is not stored yet.
void TInvGroupF::PlanListItemClick(int ARow, const std::string& ACaption) {
  const ISuperObject row = qPlanList->getDataRow(ARow);
  if (row.IsNil() || ACaption != "选择计划") return;
  if (!IC->GetPlan(TJons::S(row, "pl_ID"))) return;
  ShowKind();
  FillData();
  FFrame->SetIsEdit(true);
  TJons::ShowTip("成功读取计划！");
}
