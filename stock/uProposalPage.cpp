/*
 * Builds the tab page and the form logic on which purchase-proposal pages are based. The page lays
 * out a tool bar, a selection row and an editable grid, and re-places the first two when they are
 * resized. The form configures these from its controller in Init, then shows the rows handed to
 * FillData. An edited cell goes through OnSumCell to the derived class's SumCell, after which the
 * row is redrawn and the order button is enabled or disabled by the new sum.
 */
#include "stock/uProposalPage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/uFunction.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "ui/uBaseLC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uTool.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kInputH = 40;
constexpr int kCmdWidth = 220;

// The group's name with two spaces after each character.
QString SpacedCaption(const std::string& zName) {
  // The last character gets its spaces too: "AB" becomes "A  B  ".
  QString out;
  for (const QChar c : Q(zName)) out += QString(c) + QStringLiteral("  ");
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// the page

TFrProposalPage::TFrProposalPage(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 700);
  QVBoxLayout* column = EditBody(this, sPanel1);
  spnl_TopTool = EditTopTool(sPanel1, lbl_Caption, lbl_Code);
  lbl_Caption->setStyleSheet(QStringLiteral("font-size: 23px; font-weight: bold;"));
  spnl_TopTool->installEventFilter(this);
  column->addWidget(spnl_TopTool);

  spnl_Input = PagePanel(sPanel1, "spnl_Input", kInputH);
  spnl_Input->installEventFilter(this);
  edt_Cmd = Named(new CapComboEdit(spnl_Input), "edt_Cmd");
  edt_Cmd->resize(kCmdWidth, kCondHeight);
  PlaceCondition(spnl_Input, edt_Cmd, 0, "商品");
  edt_Cmd->setPlaceholderText(QStringLiteral("编号/名称/缩写"));
  SBtn_Next = Named(new QPushButton(QStringLiteral("开始统计"), spnl_Input), "SBtn_Next");
  SBtn_Next->setCursor(Qt::PointingHandCursor);
  SBtn_Next->resize(90, kCondHeight);
  column->addWidget(spnl_Input);

  ASG_Data = Named(new DataGrid(sPanel1), "ASG_Data");
  ASG_Data->SetDefaultRowHeight(30);
  ASG_Data->SetFixedRowHeight(30);
  ASG_Data->SetFixedColWidth(35);
  ASG_Data->SetGridLines(true);
  ASG_Data->SetRowSelect(false);
  ASG_Data->SetEditing(true);
  // The stretch factor gives the grid the height the two panels leave over.
  column->addWidget(ASG_Data, 1);
  // The call is virtual and resolved at the click, when the derived page that implements it is
  // fully built.
  QObject::connect(SBtn_Next, &QPushButton::clicked, this, [this] { SBtn_NextClick(); });
}

TFrProposalPage::~TFrProposalPage() = default;

void TFrProposalPage::Action() {
  TFrFrameParentClient::Action();
  PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code);
  edt_Cmd->setFocus();
}

void TFrProposalPage::PlaceNext() {
  // Moved to the left edge first so that the button's old place does not count in the measurement;
  // otherwise a second call would push it further right.
  SBtn_Next->move(0, 0);
  const int right = TCon::PanelMaxPos(spnl_Input);
  SBtn_Next->move(right + 16, (spnl_Input->height() - SBtn_Next->height()) / 2);
}

void TFrProposalPage::KeepInputRow() {
  // The current layout is registered before it is flowed, so this has to follow PlaceNext, as in
  // Init, for the button's final place to be part of it.
  RegPnlRowSize(spnl_Input);
  AutoPnlResize(spnl_Input);
}

bool TFrProposalPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == spnl_TopTool && event->type() == QEvent::Resize)
    PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code);
  // the selection row follows the page's width (a second row on a small screen)
  if (watched == spnl_Input && event->type() == QEvent::Resize) AutoPnlResize(spnl_Input);
  // Resize events are only observed here; the base class still decides whether an event is
  // consumed.
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// the form logic

TProposalF::TProposalF(TFrProposalPage* zFrame, TBaseLC* zC) : TBaseF(zFrame), FFrame(zFrame), FC(zC) {
  SetTool(std::make_shared<TTool>(zFrame->spnl_TopTool, [this](QObject* s) { OnToolBtnClick(s); }));
}

TProposalF::~TProposalF() = default;

std::string TProposalF::CmID() const { return CustTip() ? CustTip()->CustID() : std::string(); }

// Called separately from the constructor because LayoutControl is pure virtual and needs the
// derived object. The order matters: the conditions are laid out before the button is placed
// beside them, and FTypeID is set before FillCol uses it.
void TProposalF::Init() {
  TFrProposalPage* f = FFrame;
  FTypeID = FC->TypeGID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(FC->Rt()));
  f->lbl_Caption->setText(SpacedCaption(FC->Name()));
  f->edt_Cmd->SetCaption(Q(FC->CustCpt().empty() ? "商品" : FC->CustCpt()));
  // Picking a commodity triggers nothing by itself; CmID reads the choice when it is asked for.
  CreateCustTip(f->edt_Cmd, FC->CustCpt(), FC->CustTyp(), FC->CustTip(), false, [](const ISuperObject&) {});
  LayoutControl();
  f->PlaceNext();
  f->KeepInputRow();
  FillCol();
  IsEnabledControl();
}

void TProposalF::FillCol() {
  TFrProposalPage* f = FFrame;
  // The name joins the page's run-time class and the type id, so different pages, and different
  // types on one page, get different names.
  FGridE = std::make_unique<TGridTEdit>(f->ASG_Data, f->metaObject()->className() + std::to_string(FTypeID));
  // the tick and the quantity to order are the page's inputs
  ISuperObject head = FC->ColHead().Clone();
  for (const ISuperObject& c : TJons::Arr(head.O("Col"))) {
    const std::string fld = TJons::S(c, "fld");
    if (fld == "Sel") c.SetB("IsCheck", true);
    if (fld == "Sel" || fld == "NumSumT") c.SetB("IsEdit", true);
    if (fld == "NumSumT") c.SetB("IsDouble", true);
  }
  FGridE->GridStrc()->AddCol(head);
  // The grid is given the address of FRows, so FillData can assign a new array and refill without
  // binding again.
  FGridE->SetDataRow(&FRows);
  FGridE->SetIsCellEdit([this](QObject*, int c, int) {
    const std::string fld = FGridE->GridStrc()->GetFieldName(c);
    return fld == "Sel" || fld == "NumSumT";
  });
  FGridE->SetEditDone([this](QObject*, int c, int r) { return OnSumCell(c, r); });
  FGridE->GridStrc()->SetOnCellColor([this](int c, int r, GridCellStyle& s) {
    const int idx = FGridE->GridData()->GetDataIdx(r);
    // A grid row that maps to no data row has a negative index and keeps its default colours.
    if (idx >= 0) CellColor(FRows.At(idx), c, s);
  });
}

void TProposalF::FillData(const ISuperObject& zRows, const std::vector<int>* zLines) {
  BeginUpdate();
  FRows = zRows.IsArray() ? zRows : ISuperObject::Array();
  FGridE->FillGridData();
  // The counts are used only when there is exactly one for each row; a list of another length is
  // ignored and RowLines is asked instead.
  if (zLines && zLines->size() == FRows.Length()) {
    SetRowLines(FFrame->ASG_Data, *zLines);
  } else {
    std::vector<int> lines;
    lines.reserve(FRows.Length());
    for (const ISuperObject& r : FRows) lines.push_back(RowLines(r));
    SetRowLines(FFrame->ASG_Data, lines);
  }
  EndUpdate();
  IsEnabledControl();
}

void TProposalF::SetRowLines(DataGrid* zGrid, const std::vector<int>& zLines) {
  const int lineHeight = QFontMetrics(zGrid->font()).height();
  zGrid->BeginUpdate();
  int row = zGrid->FirstDataRow();
  for (const int lines : zLines) {
    if (row > zGrid->LastDataRow()) break;
    // With a default height of 30 and a font height of 16, three lines give 30 + 2 * 16 = 62. A
    // count of 0 or less is treated as one line.
    zGrid->SetRowHeights(row++, zGrid->DefaultRowHeight() + (std::max(lines, 1) - 1) * lineHeight);
  }
  zGrid->EndUpdate();
}

bool TProposalF::OnSumCell(int ACol, int ARow) {
  // Edits reported while the form itself is filling or refreshing cells are not user input and
  // must not run the page's rule again.
  if (IsUpdating()) return true;
  const int idx = FGridE->GridData()->GetDataIdx(ARow);
  if (idx < 0) return true;
  const std::string fld = FGridE->GridStrc()->GetFieldName(ACol);
  DataGrid* g = FFrame->ASG_Data;
  // Tick and number are both read from the edited cell, and the field name tells SumCell which
  // applies; text that is no number counts as 0.
  SumCell(fld, FRows.At(idx), g->Checked(ACol, ARow), StrToFloatDef(g->Cells(ACol, ARow).toStdString(), 0));
  BeginUpdate();
  // The whole row is refreshed, as the rule may have changed other fields of it; the update
  // bracket keeps that from coming back in as an edit.
  FGridE->GridData()->UpdateRowData(ARow);
  EndUpdate();
  g->viewport()->update();
  IsEnabledControl();
  return true;
}

void TProposalF::IsEnabledControl() {
  // The comparison goes through EqualFloat and not a bare > on doubles. The button also stays
  // disabled while TabClose() is true.
  if (FTool()) FTool()->Enabled({"ExpToPur"}, TFun::EqualFloat(OrderSum(), 0) > 0 && !FFrame->TabClose());
}

bool TProposalF::ToolBtnClick(QObject* Sender) {
  if (!Sender || Sender->objectName() != QStringLiteral("T_ExpToPur")) return false;
  std::string mess;
  // A tip appears only when the order was not opened and a message was given. The click counts as
  // handled either way.
  if (!ToInvEdit(mess) && !mess.empty()) TJons::ShowTip(mess);
  return true;
}
