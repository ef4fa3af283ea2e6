/*
 * Runs the project page: header inputs, a material budget grid and an expense budget grid over a
 * headless controller. The frame makes the controller first and has it read the project, then
 * makes the form logic, which sets up inputs and grids and fills them. Cell edits, the customer
 * and the depot reach the controller as they change; the other inputs are collected by
 * InputsToProject at save time. Saves and withdrawals are sent on a task, and their callbacks take
 * in the answer and fill the page again. Filling runs between BeginUpdate and EndUpdate, and the
 * change handlers that test IsUpdating return early meanwhile.
 */
#include "stock/uProject.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/uColsFunds.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "platform/BgrColor.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/DataGrid.h"
#include "stock/uInvSrE.h"
#include "stock/uProjectC.h"
#include "ui/uControlFun.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uPanel.h"
#include "ui/uSelectDataTip.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A group caption with its total at the right, over a grid.
QWidget* GroupBar(QWidget* parent, const QString& caption, QLabel*& total, const char* totalName) {
  auto* bar = new QWidget(parent);
  bar->setFixedHeight(26);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 8, 2);
  auto* cap = new QLabel(caption, bar);
  QFont f = cap->font();
  f.setBold(true);
  cap->setFont(f);
  row->addWidget(cap);
  row->addStretch(1);
  total = new QLabel(bar);
  total->setObjectName(QString::fromLatin1(totalName));
  row->addWidget(total);
  return bar;
}

std::string SumText(double v) { return QString::number(v, 'f', 2).toStdString() + "元"; }

// A number typed into a cell; 0 when it is none.
double CellNumber(const QString& zText) {
  bool ok = false;
  // Thousands separators are dropped first, as the conversion would refuse them: " 1,250.5 " gives
  // 1250.5.
  const double v = zText.trimmed().remove(',').toDouble(&ok);
  return ok ? v : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFrProject

TFrProject::TFrProject(QWidget* AOwner) : TFrBusnEditParent(AOwner) {
  QWidget* top = spnl_TopInput;
  edt_Cust = NewCaptioned<CapComboEdit>(top, "edt_Cust", QStringLiteral("客户(甲方)"));
  edt_Cust->setMaxLength(30);
  edt_BH = NewCaptioned<CapEdit>(top, "edt_BH", QStringLiteral("工程编号"));
  edt_Name = NewCaptioned<CapEdit>(top, "edt_Name", QStringLiteral("工程名称"));
  cbb_Type = NewCaptioned<CapComboBoxEx>(top, "cbb_Type", QStringLiteral("工程类别"));
  edt_SDate = NewCaptioned<CapDateEdit>(top, "edt_SDate", QStringLiteral("开工"));
  edt_Peri = NewCaptioned<CapEdit>(top, "edt_Peri", QStringLiteral("工期(天)"));
  // Admits whole numbers only, which is what InputsToProject reads the period as.
  edt_Peri->setValidator(new QIntValidator(edt_Peri));
  edt_Budget = NewCaptioned<CapCurrencyEdit>(top, "edt_Budget", QStringLiteral("预算"));
  cbb_Depot = NewCaptioned<CapComboBoxEx>(top, "cbb_Depot", QStringLiteral("物料仓库"));
  cbb_Guy = NewCaptioned<CapComboBoxEx>(top, "cbb_Guy", QStringLiteral("负责人"));

  // the material budget over its grid
  if (auto* box = qobject_cast<QVBoxLayout*>(spnl_Grid->layout()))
    box->insertWidget(0, GroupBar(spnl_Grid, QStringLiteral("物料预算清单"), lbl_SrSum, "lbl_SrSum"));
  // the expense budget in the footer
  spnl_BttInput->setFixedHeight(190);
  auto* pay = new QVBoxLayout(spnl_BttInput);
  pay->setContentsMargins(0, 0, 0, 0);
  pay->setSpacing(0);
  pay->addWidget(GroupBar(spnl_BttInput, QStringLiteral("费用预算清单"), lbl_PaySum, "lbl_PaySum"));
  ASG_Pay = new DataGrid(spnl_BttInput);
  ASG_Pay->setObjectName(QStringLiteral("ASG_Pay"));
  ASG_Pay->SetDefaultRowHeight(30);
  ASG_Pay->SetFixedRowHeight(30);
  ASG_Pay->SetFixedColWidth(35);
  ASG_Pay->SetGridLines(true);
  ASG_Pay->SetGridLineColor(BgrToColor(kGridLineBgr));
  ASG_Pay->SetEditing(true);
  ASG_Pay->SetSelectionColors(BgrToColor(kSelectionBgr), Qt::white);
  ASG_Pay->SetSelectionOnlyWithFocus(true);
  pay->addWidget(ASG_Pay, 1);
  // The grid widget belongs to its Qt parent, but this bundle belongs to the frame and is released
  // in the destructor.
  FGridPay = std::make_unique<TGridEdit>(ASG_Pay, "FrProjectPAY");
  // a project has no document navigation
  for (QWidget* b : {static_cast<QWidget*>(SBtn_IFri), static_cast<QWidget*>(SBtn_IPrv),
                     static_cast<QWidget*>(SBtn_IList), static_cast<QWidget*>(SBtn_INext),
                     static_cast<QWidget*>(SBtn_ILast)})
    b->hide();
}

TFrProject::~TFrProject() {
  // the form logic first, then the controller, then the grid bundle
  FPJF.reset();
  FPJC.reset();
  FGridPay.reset();
}

// The order matters: the form logic takes its type, captions and columns from the controller, so
// that is made and loaded first. The edited mark is cleared last, after everything that fills the
// inputs.
void TFrProject::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FPJC = std::make_unique<TProjectC>();
  FPJC->ReadData(pParm);
  FPJF = std::make_unique<TProjectF>(this);
  FPJF->Init();
  SetTipHelp(Q(FPJC->SysNode()));
  FPJF->FillData();
  spnl_TopToolResize();
  SetIsEdit(false);
}

void TFrProject::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  // A page shown before Init has neither controller nor form logic, so there is nothing to fill.
  if (!FPJC || !FPJF) return;
  FPJC->ReadData(pParm);
  FPJF->FillData();
  SetIsEdit(false);
}

void TFrProject::Action() {
  TFrBusnEditParent::Action();
  // a depot added or removed while the page was behind another tab
  if (FPJF) TuComboBox::ReadAgain({FPJF->DepotBox()});
  // Focus goes to the customer, or to the project number when only that is enabled; on a read-only
  // page both are disabled and focus stays where it is.
  if (edt_Cust->isEnabled())
    edt_Cust->setFocus();
  else if (edt_BH->isEnabled())
    edt_BH->setFocus();
  spnl_TopToolResize();
}

void TFrProject::SetPanelEnabled() {
  TProjectC* c = PJC();
  // One flag decides caption, panels and both grids, so they cannot disagree. An editable project
  // with an id shows as being edited, one without as new, and one that may not be edited as
  // read-only.
  const bool editable = c->IsEditable();
  SetCaption(Q(c->Name() + (editable ? (c->IsEditSt() ? " — 编 辑" : " — 新 增") : " — 只 读")));
  spnl_TopInput->setEnabled(editable);
  spnl_BttGrid->setEnabled(editable);
  GridE()->SetReadOnly(!editable);
  FGridPay->SetReadOnly(!editable);
}

// ---------------------------------------------------------------------------
// TProjectF

TProjectF::TProjectF(TFrProject* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput, 10), FFrame(zFrame) {}

TProjectF::~TProjectF() {
  // The type-ahead list holds a callback into this object, so it is closed before the object goes.
  CloseSelectDataTip();
  Free(FGuyBox, FPtpBox, FDepBox);
}

TProjectC* TProjectF::C() const { return FFrame->PJC(); }

void TProjectF::Init() {
  TProjectC* c = C();
  TFrProject* f = FFrame;
  FTypeID = c->TypeID();
  if (FTool()) {
    // a project is submitted and withdrawn in every book, as a plan is,
    // whether or not the book audits its documents by hand
    FTool()->SetAuditAlways(true);
    FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  }
  // The type's own caption for the customer is used when it has one; the built-in text is the
  // fallback, and the same text serves lookup and input.
  const std::string cpt = c->CustCpt().empty() ? "客户(甲方)" : c->CustCpt();
  CreateCustTip(f->edt_Cust, cpt, c->CustTyp(), c->CustTip(), false,
                [this](const ISuperObject& items) { CustChosen(items); });
  f->edt_Cust->SetCaption(Q(cpt));
  f->lbl_Caption->setText(Q(c->Name()));
  // two rows of ten columns
  FUPanel->SetCptWidth(66);
  // The last two numbers are start column and width. The first row runs 0+2, 2+2, 4+4 and 8+2, the
  // second has five inputs of width 2, so each fills the ten columns.
  FUPanel->AddCtrl(f->edt_Cust, "pr_CustNM", 0, 1, 0, 2, true);
  FUPanel->AddCtrl(f->edt_BH, "pr_BH", 0, 1, 2, 2, true);
  FUPanel->AddCtrl(f->edt_Name, "pr_Name", 0, 1, 4, 4, true);
  FUPanel->AddCtrl(f->cbb_Type, "pr_Type", 0, 1, 8, 2, false);
  FUPanel->AddCtrl(f->edt_SDate, "pr_SDate", 1, 1, 0, 2, true);
  FUPanel->AddCtrl(f->edt_Peri, "pr_Period", 1, 1, 2, 2, false);
  FUPanel->AddCtrl(f->edt_Budget, "pr_Budget", 1, 1, 4, 2, false);
  FUPanel->AddCtrl(f->cbb_Depot, "pr_Depot", 1, 1, 6, 2, true);
  FUPanel->AddCtrl(f->cbb_Guy, "pr_GuyID", 1, 1, 8, 2, true);
  FUPanel->Layout();
  // The height is known only after the layout has been worked out.
  f->spnl_TopInput->setFixedHeight(FUPanel->GetPnlHeight());
  FGuyBox = std::make_unique<TuComboBox>(f->cbb_Guy, diGuy, false);
  FGuyBox->SetOnChange([this](QObject*) { Edited(); });
  FPtpBox = std::make_unique<TuComboBox>(f->cbb_Type, diPrjType, true);
  FPtpBox->SetOnChange([this](QObject*) { Edited(); });
  FDepBox = std::make_unique<TuComboBox>(f->cbb_Depot, diDepot, false);
  FDepBox->SetOnChange([this](QObject*) {
    // FillData sets this box too; without the test, loading a project would apply the depot to its
    // lines and mark the page as edited.
    if (IsUpdating()) return;
    // The depot goes to the controller at once and not at save time, and the lines are redrawn
    // with the sums because they depend on it.
    C()->ChangeDepot(FDepBox->ID(), FDepBox->Text());
    RefreshGrid(FFrame->GridE(), FFrame->ASG_Data);
    RefreshSums();
    Edited();
  });
  // The textEdited signal comes from typing only, not from setText, so filling the page does not
  // mark it as edited.
  for (QLineEdit* e : {static_cast<QLineEdit*>(f->edt_BH), static_cast<QLineEdit*>(f->edt_Name),
                       static_cast<QLineEdit*>(f->edt_Peri), static_cast<QLineEdit*>(f->edt_Node)})
    QObject::connect(e, &QLineEdit::textEdited, f, [this] { Edited(); });
  f->edt_Node->setPlaceholderText(QStringLiteral("可录入单据备注"));
  FillCol();
}

// Sets up both grids in the same order: columns, header, then the handlers. The handlers pass a
// line index, not a grid row, to the controller, and call Edited when something changed.
void TProjectF::FillCol() {
  TFrProject* f = FFrame;
  TGridEdit& sr = *f->GridE();
  sr.SetHideCnIME(false);
  std::vector<TCol> cols(13);
  cols[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  cols[1].SetItem(col::sre_CmNM, "商品名称", 260, taLeftJustify, {tctPrint}, true);
  cols[2].SetItem(col::sre_Spec, "规格型号", 130, taCenter, {tctPrint}, false);
  cols[3].SetItem(col::sre_Unit, "单位", 60, taCenter, {tctDownList, tctPrint}, true);
  cols[4].SetItem(col::sre_Num, "数量", 100, taRightJustify, {tctDouble, tctPrint}, true);
  cols[5].SetItem(col::sre_Price, "单价", 100, taRightJustify, {tctDouble, tctPrint}, true);
  cols[6].SetItem(col::sre_Amount, "金额", 100, taRightJustify, {tctDouble, tctPrint}, true);
  cols[7].SetItem(col::sre_InvPrice, "成本单价", 80, taRightJustify, {tctDouble}, false);
  cols[8].SetItem(col::sre_InvAmount, "成本金额", 80, taRightJustify, {tctDouble}, false);
  cols[9].SetItem(col::sre_Inventory, "库存", 80, taRightJustify, {tctNode}, false);
  cols[10].SetItem(col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol, tctPrint}, true);
  cols[11].SetItem("", "删除", 50, taLeftJustify, {tctRemove}, false);
  cols[12].SetItem("State", "", 0, taLeftJustify, {tctState}, false);
  // Each column is copied, so the drop-down function can be added to the copy just before it is
  // handed to the grid.
  for (TCol c : cols) {
    if (c.Field == col::sre_Unit)
      c.ListFun = [this](QObject*, int, int r) {
        const int idx = FFrame->GridE()->GridData()->GetDataIdx(r);
        const ISuperObject line = C()->SreObj()->AList().At(idx < 0 ? 0 : static_cast<size_t>(idx));
        // The line's units are one comma-separated text: "箱,盒" offers two choices, and empty parts
        // are left out.
        for (const std::string& u : TFun::DelimitedToList(TJons::S(line, col::sre_UnitList), ','))
          if (!u.empty()) FFrame->GridE()->AddComboString(u);
        return true;
      };
    sr.AddCol(c.Field, c.Caption, c.Width, c.Alg, c.ColType, c.IsEdit, c.ListFun);
  }
  // The controller gets the column structure only once all the columns are in it.
  C()->GridCol = sr.GetColStrc();
  sr.FillGridHeader();
  // prices and amounts at the book's places, as the stock editor shows them
  sr.GridData()->SetOnCellFill([this](QObject*, int c, int, std::string& v, const ISuperObject& row) {
    const std::string field = FFrame->GridE()->GridStrc()->GetFieldName(c);
    if (field == col::sre_Price || field == col::sre_Amount || field == col::sre_InvPrice ||
        field == col::sre_InvAmount)
      if (!TJons::S(row, col::sre_CmID).empty() || !v.empty())
        v = TInvSrE::MoneyText(field, TJons::DV(row, field.c_str()));
  });
  sr.SetAddDataRow([this](QObject*, int, int) {
    C()->SreObj()->AddNullCmmRow(true);
    Edited();
    return true;
  });
  sr.SetRemoveGridRow([this](QObject*, int, int r) { return SrRemove(r); });
  sr.SetEditDone([this](QObject*, int c, int r) { return SrEditDone(c, r); });
  // The field's index can be looked up only after the columns have been added.
  sr.SetSelBtnClick(sr.GridStrc()->GetFieldIndex(col::sre_CmNM), [this](QObject*, int, int r) {
    PickCmmdt(r);
    return true;
  });
  sr.SetToIsEdit([this](QObject*) { Edited(); });
  // typing in the name cell offers the commodities (the type-ahead list)
  DataGrid* g = f->ASG_Data;
  // The cell editor is met when it takes the focus inside the grid. The property marks an editor
  // already connected, so that one focused twice does not run the type-ahead twice per key. The
  // grid is the context object, so Qt drops these connections with it.
  QObject::connect(qApp, &QApplication::focusChanged, g, [this, g](QWidget*, QWidget* now) {
    auto* e = qobject_cast<QLineEdit*>(now);
    if (!e || e->property("hsProjectWatch").toBool() || !g->isAncestorOf(e)) return;
    e->setProperty("hsProjectWatch", true);
    QObject::connect(e, &QLineEdit::textEdited, g, [this](const QString& t) { TypeAhead(t); });
  });

  TGridEdit& pay = *f->GridPay();
  pay.SetHideCnIME(false);
  std::vector<TCol> pc(7);
  pc[0].SetItem("", "序", 35, taCenter, {tctNode}, false);
  pc[1].SetItem(col::fne_SbjNM, "类别", 120, taCenter, {tctDownList, tctPrint}, true);
  pc[2].SetItem(col::fne_Somm, "摘要说明", 400, taLeftJustify, {tctPrint}, true);
  pc[3].SetItem(col::fne_Money, "金额", 100, taRightJustify, {tctDouble, tctPrint}, true);
  pc[4].SetItem("", "", 100, taRightJustify, {tctAutoCol}, false);
  pc[5].SetItem("", "删除", 50, taLeftJustify, {tctRemove}, false);
  pc[6].SetItem("State", "", 0, taLeftJustify, {tctState}, false);
  for (TCol c : pc) {
    if (c.Field == col::fne_SbjNM)
      c.ListFun = [this](QObject*, int, int) {
        // The expense categories are one fixed call to the controller and, unlike the units, do
        // not depend on the row.
        for (const std::string& s : TProjectC::PayCategories()) FFrame->GridPay()->AddComboString(s);
        return true;
      };
    pay.AddCol(c.Field, c.Caption, c.Width, c.Alg, c.ColType, c.IsEdit, c.ListFun);
  }
  pay.FillGridHeader();
  pay.SetAddDataRow([this](QObject*, int, int) {
    C()->AddNullRow_Pay(true);
    Edited();
    return true;
  });
  pay.SetRemoveGridRow([this](QObject*, int, int r) { return PayRemove(r); });
  pay.SetEditDone([this](QObject*, int c, int r) { return PayEditDone(c, r); });
  pay.SetToIsEdit([this](QObject*) { Edited(); });
}

// Copies the controller's state into the inputs and both grids. It runs after each load, save,
// withdrawal and start of a new project, so whatever the controller changed in between becomes
// visible here.
void TProjectF::FillData() {
  TProjectC* c = C();
  TFrProject* f = FFrame;
  // Setting boxes and cells below triggers their change handlers; the update mark keeps those from
  // writing back or marking the page as edited.
  BeginUpdate();
  f->SetIsSysUpdate(true);
  std::string custNM = c->ProCustNM();
  if (CustTip()) {
    // the lookup reloads the customer by its id; the stored name when it finds none
    CustTip()->Init(c->ProCustID(), custNM);
    if (!CustTip()->CustNM().empty()) custNM = CustTip()->CustNM();
  }
  f->edt_Cust->setText(Q(custNM));
  f->lbl_Code->setText(Q(c->ProCode().empty() ? std::string() : "编号：" + c->ProCode()));
  f->edt_BH->setText(Q(c->ProCode()));
  f->edt_Name->setText(Q(c->ProName()));
  FPtpBox->SetID(c->ProType());
  // Only the date part is kept: "2024-05-01 08:30:00" becomes "2024-05-01".
  f->edt_SDate->SetDateText(Q(c->ProDate()).left(10));
  f->edt_Peri->setText(QString::number(c->ProPeri()));
  f->edt_Budget->SetValue(c->ProBudg());
  FDepBox->SetID(c->ProDepotID());
  FGuyBox->SetID(c->ProGuyID());
  f->edt_Node->setText(Q(c->ProNode()));
  // The grid is given the address of this list, so it must be a member and not a local variable.
  // The expense rows below work the same way.
  FSrRows = c->SreObj()->AList();
  f->GridE()->SetDataRow(&FSrRows);
  f->GridE()->FillGridData();
  f->GridE()->SetAddBtnPost();
  FPayRows = c->PayData();
  f->GridPay()->SetDataRow(&FPayRows);
  f->GridPay()->FillGridData();
  f->GridPay()->SetAddBtnPost();
  RefreshSums();
  f->ShowEdit(c->State());
  // Comes after the data is in, since captions, read-only state and commands follow the loaded
  // project.
  IsEnabledControl();
  f->SetIsSysUpdate(false);
  EndUpdate();
}

void TProjectF::RefreshSums() {
  FFrame->lbl_SrSum->setText(Q(SumText(C()->Sum_Sr())));
  FFrame->lbl_PaySum->setText(Q(SumText(C()->Sum_Pay())));
}

// Redraws the rows in place without rebuilding the grid. Rows with a negative index belong to no
// line and are skipped, and the update mark keeps the redraw from being taken for an edit.
void TProjectF::RefreshGrid(TGridEdit* zGrid, DataGrid* zData) {
  BeginUpdate();
  for (int r = zData->FirstDataRow(); r <= zData->LastDataRow(); ++r)
    if (zGrid->GridData()->GetDataIdx(r) >= 0) zGrid->GridData()->UpdateRowData(r);
  EndUpdate();
}

void TProjectF::IsEnabledControl() {
  TProjectC* c = C();
  FFrame->SetPanelEnabled();
  ApplyCommands(DocCommands(c->DocState()));
}

void TProjectF::CustChosen(const ISuperObject& zItems) {
  if (IsUpdating()) return;
  TProjectC* c = C();
  TCustTip* tip = CustTip();
  // Without a chosen customer the id, name and price type are all reset, so that nothing of the
  // customer before stays behind.
  const bool chosen = !zItems.IsNil() && tip && !tip->CustID().empty();
  c->SetProCustID(chosen ? tip->CustID() : "");
  c->SrObj()->SetCustNM(chosen ? tip->CustNM() : "");
  c->SrObj()->SetCustPriTp(chosen ? static_cast<int>(tip->CustPriTp()) : 0);
  Edited();
}

// Picks a commodity for one line through the selection window. Closing it without a choice leaves
// the line and the edited mark untouched.
void TProjectF::PickCmmdt(int ARow) {
  const int idx = FFrame->GridE()->GridData()->GetDataIdx(ARow);
  if (idx < 0) return;
  ISuperObject picked;
  if (!ShowSelectCust(picked, "", "", ditCmmdt)) return;
  C()->PickCmmdt(idx, TJons::S(picked, "ID"));
  RefreshGrid(FFrame->GridE(), FFrame->ASG_Data);
  RefreshSums();
  Edited();
}

void TProjectF::TypeAhead(const QString& zText) {
  if (IsUpdating()) return;
  DataGrid* g = FFrame->ASG_Data;
  const int row = g->Row();
  const int idx = FFrame->GridE()->GridData()->GetDataIdx(row);
  // Typing in another column, or in a row without a line, closes the list, which would otherwise
  // stay open for the wrong cell.
  if (g->Col() != FFrame->GridE()->GridStrc()->GetFieldIndex(col::sre_CmNM) || idx < 0) {
    CloseSelectDataTip();
    return;
  }
  // The choice arrives later, when rows may have moved, so the callback looks up the line index
  // again from the grid row.
  ShowSelectDataTip(g, ditCmmdt, zText.toStdString(), false, [this, row](ISuperObject zItem) {
    const std::string id = TJons::S(zItem, "ID");
    const int i = FFrame->GridE()->GridData()->GetDataIdx(row);
    if (id.empty() || i < 0) return;
    // The open editor still holds the typed fragment, so it is cancelled before the picked
    // commodity is filled in.
    if (FFrame->ASG_Data->IsEditing()) FFrame->ASG_Data->CancelEdit();
    C()->PickCmmdt(i, id);
    RefreshGrid(FFrame->GridE(), FFrame->ASG_Data);
    RefreshSums();
    Edited();
  });
}

// Takes a finished material cell to the controller and redraws the grid from the lines, so the
// cells show what the controller kept. It answers false, with nothing changed, during a refill,
// for a row without a line and for a column that may not be edited.
bool TProjectF::SrEditDone(int ACol, int ARow) {
  if (IsUpdating()) return false;
  TGridEdit* ge = FFrame->GridE();
  const int idx = ge->GridData()->GetDataIdx(ARow);
  const std::string field = ge->GridStrc()->GetFieldName(ACol);
  if (idx < 0 || field.empty() || !ge->GridStrc()->GetColHeader(ACol).IsEdit) return false;
  const QString text = FFrame->ASG_Data->Cells(ACol, ARow);
  if (field == col::sre_CmNM) {
    // the name comes with the commodity picked (type-ahead or picker); typed text alone is no commodity
    RefreshGrid(ge, FFrame->ASG_Data);
    return false;
  }
  C()->EditSrCell(idx, field, text.toStdString());
  RefreshGrid(ge, FFrame->ASG_Data);
  RefreshSums();
  Edited();
  return true;
}

bool TProjectF::PayEditDone(int ACol, int ARow) {
  if (IsUpdating()) return false;
  TGridEdit* ge = FFrame->GridPay();
  const int idx = ge->GridData()->GetDataIdx(ARow);
  const std::string field = ge->GridStrc()->GetFieldName(ACol);
  if (idx < 0 || field.empty() || !ge->GridStrc()->GetColHeader(ACol).IsEdit) return false;
  const QString text = FFrame->ASG_Pay->Cells(ACol, ARow);
  // Money is turned into a plain number with ten decimals: "1,250.5" is passed on as
  // "1250.5000000000" and a text that is no number as zero. Other fields go through as typed.
  C()->EditPayCell(idx, field, field == col::fne_Money ? QString::number(CellNumber(text), 'f', 10).toStdString()
                                                     : text.toStdString());
  RefreshGrid(ge, FFrame->ASG_Pay);
  RefreshSums();
  Edited();
  return true;
}

// The removal shared by both grids; the two functions supply the row and switch its state, so the
// grids differ only in what they pass. True means the removal was dealt with here, false leaves
// the row to the grid bundle.
bool TProjectF::RemoveRow(TGridEdit* zGrid, DataGrid* zData, int ARow, const char* zIDKey,
                          const std::function<ISuperObject(int)>& zRowOf, const std::function<void(int)>& zSwitch) {
  const int idx = zGrid->GridData()->GetDataIdx(ARow);
  const ISuperObject row = idx >= 0 ? zRowOf(idx) : ISuperObject();
  if (!row) return false;
  Edited();
  // A row with an id is already stored, so it is switched between removed and restored and not
  // taken out of the list.
  if (!TJons::S(row, zIDKey).empty()) {
    // a stored row stays, removed or restored
    zSwitch(idx);
    RefreshGrid(zGrid, zData);
    RefreshSums();
    return true;
  }
  // the grid bundle takes a new row out with its element; the total follows
  QPointer<DataGrid> g = zData;
  // Queued so that the sum is worked out after this method has returned and the bundle has taken
  // the row out; called directly, it would still count that row. The call is dropped when the grid
  // has gone by then.
  QMetaObject::invokeMethod(
      g, [this, g] { if (g) RefreshSums(); }, Qt::QueuedConnection);
  return false;
}

bool TProjectF::SrRemove(int ARow) {
  // An id in this column tells a stored material line from a new one.
  return RemoveRow(FFrame->GridE(), FFrame->ASG_Data, ARow, col::sre_ID,
                   [this](int i) { return C()->SreObj()->AList().At(static_cast<size_t>(i)); },
                   [this](int i) { C()->DelOrSwitchLine(i); });
}

bool TProjectF::PayRemove(int ARow) {
  return RemoveRow(FFrame->GridPay(), FFrame->ASG_Pay, ARow, col::fne_ID,
                   [this](int i) { return C()->PayData().At(static_cast<size_t>(i)); },
                   [this](int i) { C()->DelOrSwitchPay(i); });
}

// Collects the inputs for a save. Customer, handler and date are held by the project, by the
// material document and by the expense document, so each is written to all the places set here;
// changing one alone would let the three drift apart.
void TProjectF::InputsToProject() {
  TProjectC* c = C();
  TFrProject* f = FFrame;
  const std::string cust = CustTip() ? CustTip()->CustID() : c->ProCustID();
  const QDate d = f->edt_SDate->Date();
  // An invalid or empty date input keeps the date the project already has.
  const std::string date = d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() : c->ProDate();
  c->SetProCustID(cust);
  c->SrObj()->SetSrDate(TFun::StrToDateA(date));
  c->SrObj()->SetArDate(TFun::StrToDateA(date));
  c->SrObj()->SetGuyID(FGuyBox->ID());
  c->PayFn().SetCustID(cust);
  c->PayFn().SetGuyID(FGuyBox->ID());
  c->PayFn().SetFDate(TFun::StrToDateA(date));
  c->SetProGuyID(FGuyBox->ID());
  c->SetProNode(f->edt_Node->text().toStdString());
  c->SetProCode(f->edt_BH->text().trimmed().toStdString());
  c->SetProName(f->edt_Name->text().trimmed().toStdString());
  c->SetProType(FPtpBox->ID());
  c->SetProDate(date);
  // An empty period reads as 0.
  c->SetProPeri(f->edt_Peri->text().toLongLong());
  c->SetProBudg(f->edt_Budget->Value());
  c->SetProDepotID(FDepBox->ID());
}

// A failed check throws after being given the input at fault, and the catch turns that into false.
// The checks run in order and stop at the first failure, so one input is reported at a time.
bool TProjectF::CheckErr() {
  TFrProject* f = FFrame;
  try {
    // The lookup's id is tested and not the text, so a typed name that matches no customer is
    // refused.
    TCon::ChkErr(!CustTip() || CustTip()->CustID().empty(), f->edt_Cust);
    TCon::ChkErr(f->edt_BH->text().trimmed().isEmpty(), f->edt_BH);
    TCon::ChkErr(f->edt_Name->text().trimmed().isEmpty(), f->edt_Name);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Answers false even when a request was sent, because nothing is saved yet at that point; the
// outcome is handled in the callbacks.
bool TProjectF::SaveData(TSaveType zSaveType) {
  TFrProject* f = FFrame;
  TProjectC* c = C();
  f->GridE()->HideSelBtn();
  // A cell still being edited must be closed first, or its value would be missing from the
  // request.
  f->GridE()->EndEdit();
  f->GridPay()->EndEdit();
  if (zSaveType == stpSaveUnAudit) {
    const ISuperObject req = c->UnAuditRequest();
    // Nil means there is nothing to send, so no task is started.
    if (req.IsNil()) return false;
    SendOnTask("正在提交保存数据，请稍后...", TProjectC::kSaveRoute, "ExState", req, [this](ISuperObject& zAns) {
      if (!C()->TakeUnAudit(zAns)) return false;
      FillData();
      FFrame->SetIsEdit(false);
      return true;
    });
    return false;
  }
  // The inputs reach the controller before the checks, so after a failed check it already holds
  // what was typed.
  InputsToProject();
  if (!CheckErr()) return false;
  // sent on a task under the overlay, taken in on its return (nothing of it
  // when the page is gone by then)
  const TProjectC::TKept kept = c->Kept();
  SendOnTask("正在提交保存数据，请稍后...", TProjectC::kSaveRoute, "ExSave", c->SaveRequest(zSaveType),
             [this, zSaveType, kept](ISuperObject& zAns) {
               if (!C()->TakeSave(zSaveType, zAns, kept)) return false;
               FillData();
               FFrame->SetIsEdit(false);
               // After a save the project may be read-only, and a disabled input cannot take the
               // focus.
               if (FFrame->edt_Cust->isEnabled()) FFrame->edt_Cust->setFocus();
               return true;
             });
  return false;
}

void TProjectF::NewClick() {
  C()->Clear();
  FillData();
  // Clears the edited mark last, so an untouched new project does not count as changed.
  FFrame->SetIsEdit(false);
}
