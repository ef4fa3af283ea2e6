/*
 * Shows one processing plan in an edit page and sends its saves and withdrawals to the plan
 * routes. The frame owns the input widgets, a TPlanEditC object holds the plan's data, and
 * TPlanEditF moves values between the two. FillData copies data to the inputs; InputsToPlan copies
 * them back just before a save, though product and depot choices are written to the data at once
 * because the unit and stock labels depend on them. Requests run as tasks, and a successful answer
 * refills the page. Filling is bracketed by update flags so that change handlers do not take it
 * for user input.
 */
#include "stock/uPlanEdit.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "stock/uPlanDB.h"
#include "stock/uPlanEditC.h"
#include "stock/uPurGrid.h"
#include "stock/uRecTypes.h"
#include "ui/uControlFun.h"
#include "ui/uGridEdit.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A plain label of the page, named.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// The columns of the input panel and the room for a caption.
constexpr int kPanelCols = 9;
constexpr int kCaptionWidth = 72;

}  // namespace

// ---------------------------------------------------------------------------
// TFrPlanEdit

TFrPlanEdit::TFrPlanEdit(QWidget* AOwner) : TFrBusnEditParent(AOwner) {
  // Only creates the widgets; their places, data sources and handlers are set later by TPlanEditF
  // in Init and Layout.
  QWidget* top = spnl_TopInput;
  edt_BH = NewCaptioned<CapEdit>(top, "edt_BH", QStringLiteral("计划编号"));
  edt_Name = NewCaptioned<CapEdit>(top, "edt_Name", QStringLiteral("计划名称"));
  edt_Date = NewCaptioned<CapDateEdit>(top, "edt_Date", QStringLiteral("计划日期"));
  cbb_ADType = NewCaptioned<CapComboBoxEx>(top, "cbb_ADType", QStringLiteral("加工方式"));
  cbb_Depot = NewCaptioned<CapComboBoxEx>(top, "cbb_Depot", QStringLiteral("成品仓库"));
  cbb_DepotTo = NewCaptioned<CapComboBoxEx>(top, "cbb_DepotTo", QStringLiteral("零件仓库"));
  edt_Cmdt = NewCaptioned<CapComboEdit>(top, "edt_Cmdt", QStringLiteral("加工成品"));
  edt_Cmdt->setMaxLength(30);
  edt_Num = NewCaptioned<CapEdit>(top, "edt_Num", QStringLiteral("加工数量"));
  edt_Num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Accepts 0 to 1e12 with up to four decimals, and standard notation keeps out input such as
  // "1e5". An empty box remains possible and is read as 0 when the plan is saved.
  auto* num = new QDoubleValidator(0, 1e12, 4, edt_Num);
  num->setNotation(QDoubleValidator::StandardNotation);
  edt_Num->setValidator(num);
  lbl_Unit = NamedLabel(top, "lbl_Unit");
  lbl_Stock = NamedLabel(top, "lbl_Stock");
  lbl_Stock->setStyleSheet(QStringLiteral("color: #808080;"));
  cbb_Project = NewCaptioned<CapComboBoxEx>(top, "cbb_Project", QStringLiteral("工程名称"));
  cbb_Guy = NewCaptioned<CapComboBoxEx>(top, "cbb_Guy", QStringLiteral("经手人"));
  // the group caption over the parts grid
  lbl_Parts = NamedLabel(spnl_Grid, "lbl_Parts", QStringLiteral("零配件"));
  lbl_Parts->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px 2px;"));
  // Index 0 puts the caption above the grid. With another kind of layout the label is not inserted
  // at all.
  if (auto* box = qobject_cast<QVBoxLayout*>(spnl_Grid->layout())) box->insertWidget(0, lbl_Parts);
  // one plan at a time: no navigation, no footer inputs
  for (SpeedButton* b : {SBtn_IFri, SBtn_IPrv, SBtn_IList, SBtn_INext, SBtn_ILast}) b->hide();
  spnl_BttInput->hide();
}

TFrPlanEdit::~TFrPlanEdit() {
  // FPLF goes first because it and its grid callbacks hold plain pointers to the data object in
  // FPLC.
  FPLF.reset();
  FPLC.reset();
}

void TFrPlanEdit::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  // The data object must exist and be read before FPLF->Init, which takes the type, captions and
  // grid data from it.
  FPLC = std::make_unique<TPlanEditC>(cPlanTypeID);
  FPLC->ReadData(pParm);
  FPLF = std::make_unique<TPlanEditF>(this);
  FPLF->Init();
  FPLF->FillData();
}

void TFrPlanEdit::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  // Showing the page again reads the plan anew into the existing objects, and FillData replaces
  // whatever was typed in the inputs. The test covers a call made before Init has built them.
  if (!FPLC || !FPLF) return;
  FPLC->ReadData(pParm);
  FPLF->FillData();
}

void TFrPlanEdit::Action() {
  TFrBusnEditParent::Action();
  // a depot added or removed while the page was behind another tab
  if (FPLF) TuComboBox::ReadAgain({FPLF->DepotBox(), FPLF->DepotToBox()});
  if (FPLC) ShowEdit(FPLC->State());
  spnl_TopToolResize();
  // A widget inside a disabled panel reports itself as disabled, so on a read-only plan neither
  // input takes the focus.
  if (edt_BH->isEnabled() && edt_BH->isVisible())
    edt_BH->setFocus();
  else if (edt_Name->isEnabled() && edt_Name->isVisible())
    edt_Name->setFocus();
}

void TFrPlanEdit::SetPanelEnabled() {
  if (!FPLC) return;
  // One flag drives the caption, the inputs, the grid buttons and the grid, so they cannot
  // disagree about whether the plan may be changed.
  const bool editable = FPLC->IsEditable();
  std::string cap = FPLC->Name();
  if (editable)
    cap += FPLC->IsEditSt() ? " — 编 辑" : " — 新 增";
  else
    cap += " — 只 读";
  SetCaption(Q(cap));
  spnl_TopInput->setEnabled(editable);
  spnl_BttGrid->setEnabled(editable);
  GridE()->SetReadOnly(!editable);
}

// ---------------------------------------------------------------------------
// TPlanEditF

TPlanEditF::TPlanEditF(TFrPlanEdit* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput, kPanelCols), FFrame(zFrame) {}

// The members are listed in the reverse order of their creation in Init; FDeBBox, which was built
// from FDeABox, comes before it.
TPlanEditF::~TPlanEditF() { Free(FGrid, FGuyBox, FProBox, FDeBBox, FDeABox, FADTypeBox); }

TPlanEditC* TPlanEditF::PLC() const { return FFrame->PLC(); }

void TPlanEditF::Init() {
  TPlanEditC* c = PLC();
  TFrPlanEdit* f = FFrame;
  FTypeID = c->TypeID();
  CreateCustTip(f->edt_Cmdt, c->CustCpt(), c->CustTyp(), c->CustTip(), false,
                [this](const ISuperObject&) { ProductChosen(); });
  if (FTool()) {
    // a plan is submitted and withdrawn in every book, whether or not the
    // book audits its documents by hand
    FTool()->SetAuditAlways(true);
    FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  }
  Layout();
  FADTypeBox = std::make_unique<TuComboBox>(f->cbb_ADType, diADType, false);
  FDeABox = std::make_unique<TuComboBox>(f->cbb_Depot, diDepot, false);
  FDeBBox = std::make_unique<TuComboBox>(f->cbb_DepotTo, *FDeABox);
  FProBox = std::make_unique<TuComboBox>(f->cbb_Project, diProject, true);
  FGuyBox = std::make_unique<TuComboBox>(f->cbb_Guy, diGuy, false);
  // The product depot needs more than an edit mark, as the parts depot and the stock label may
  // follow it. The other boxes only mark the page as edited, and their values are collected by
  // InputsToPlan.
  FDeABox->SetOnChange([this](QObject*) { DepotChange(); Edited(); });
  for (TuComboBox* b : {FDeBBox.get(), FProBox.get(), FGuyBox.get(), FADTypeBox.get()})
    b->SetOnChange([this](QObject*) { Edited(); });
  auto edited = [this] { Edited(); };
  // textEdited fires on typing but not on setText, so FillData does not trigger it. The product
  // input is absent here because it reports through ProductChosen.
  for (QLineEdit* e : std::initializer_list<QLineEdit*>{f->edt_BH, f->edt_Name, f->edt_Date, f->edt_Num, f->edt_Node})
    QObject::connect(e, &QLineEdit::textEdited, f, edited);

  TPurGrid::TDoc doc;
  doc.Re = c;
  // The grid asks for the header and lines through callbacks instead of keeping them, so it gets
  // the current objects after a reload or a save. The captured pointer requires the data object to
  // outlive the grid.
  doc.Sr = [c] { return c->SrObj(); };
  doc.Sre = [c] { return c->SreObj(); };
  doc.IsRefundLock = [] { return false; };
  // tracked goods have no batch or serial input here
  doc.CmmdtKind = ditCmmdtNotIMEI;
  FGrid = std::make_unique<TPurGrid>();
  FGrid->Init(f->GridE(), std::move(doc), nullptr, nullptr, [this] { Edited(); });
}

void TPlanEditF::Layout() {
  TFrPlanEdit* f = FFrame;
  FUPanel->SetCptWidth(kCaptionWidth);
  // Positions are on the nine-column panel, normally three inputs of span 3 in a row. In row 2 the
  // unit label (column 6, span 1) and the stock label (column 7, span 2) share the last third.
  struct TIn {
    QWidget* W;
    int Row, Col, Span;
    bool Required;
    TCtrlLType Kind;
  } const ins[] = {
      {f->edt_BH, 0, 0, 3, false, tctlNode},          {f->edt_Name, 0, 3, 3, true, tctlNode},
      {f->edt_Date, 0, 6, 3, false, tctlNode},        {f->cbb_ADType, 1, 0, 3, false, tctlNode},
      {f->cbb_Depot, 1, 3, 3, true, tctlNode},        {f->cbb_DepotTo, 1, 6, 3, true, tctlNode},
      {f->edt_Cmdt, 2, 0, 3, true, tctlNode},         {f->edt_Num, 2, 3, 3, true, tctlNode},
      {f->lbl_Unit, 2, 6, 1, false, tctlNotCaption},  {f->lbl_Stock, 2, 7, 2, false, tctlNotCaption},
      {f->cbb_Project, 3, 0, 3, false, tctlNode},     {f->cbb_Guy, 3, 3, 3, true, tctlNode},
  };
  for (const TIn& in : ins) FUPanel->AddCtrl(in.W, "", in.Row, 1, in.Col, in.Span, in.Required, in.Kind);
  FUPanel->Layout();
  // The height is asked for after Layout, when the added rows have been arranged.
  f->spnl_TopInput->setFixedHeight(FUPanel->GetPnlHeight());
  f->SetTipHelp(Q(PLC()->SysNode() + "(提示：表格中按键盘“+”键新增一行，按键盘“-”键删除一行)"));
}

void TPlanEditF::FillData() {
  TPlanEditC* c = PLC();
  TFrPlanEdit* f = FFrame;
  // While the update is open, ProductChosen and DepotChange return at once. Without it, setting
  // the boxes below would write half-filled values back to the plan.
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->clear();
  if (CustTip()) CustTip()->Init(c->PlanCmdID(), c->PlanCmNM());
  f->edt_BH->setText(Q(c->PlanCode()));
  f->edt_Name->setText(Q(c->PlanName()));
  // Only the first ten characters are used, which drops a time that follows a yyyy-mm-dd date.
  f->edt_Date->SetDateText(Q(c->PlanDate()).left(10));
  FADTypeBox->SetID(rectype::KindID(c->IsADType()));
  // Twelve significant digits without trailing zeros: 2.50 is shown as "2.5" and 100 as "100".
  f->edt_Num->setText(QString::number(c->PlanCmNum(), 'g', 12));
  f->lbl_Unit->setText(Q(c->PlanCmUt()));
  FDeABox->SetID(c->PlanDepotID());
  FDeBBox->SetID(c->PlanDepotToID());
  FProBox->SetID(c->ProjectID());
  FGuyBox->SetID(c->PlanGuyID());
  f->edt_Node->setText(Q(c->PlanNode()));
  // Comes after the plan's own unit was shown. If a product line is found, ShowProduct replaces
  // that unit with the line's; otherwise the plan's unit stays.
  c->PickProduct(c->PlanCmdID());
  ShowProduct();
  FGrid->FillData();
  IsEnabledControl();
  f->SetIsSysUpdate(false);
  EndUpdate();
  f->ShowEdit(c->State());
  // Stays last so that nothing done while filling leaves the page marked as edited.
  f->SetIsEdit(false);
}

void TPlanEditF::ShowProduct() {
  const ISuperObject& line = PLC()->ProductLine();
  TFrPlanEdit* f = FFrame;
  // Without a product only the stock text is cleared; the unit label keeps what it had.
  if (TJons::S(line, col::sre_CmID).empty()) {
    f->lbl_Stock->clear();
    return;
  }
  f->lbl_Unit->setText(Q(TJons::S(line, col::sre_Unit)));
  f->lbl_Stock->setText(Q("库存：" + TJons::S(line, col::sre_Inventory)));
}

void TPlanEditF::ProductChosen() {
  if (IsUpdating()) return;
  TPlanEditC* c = PLC();
  TCustTip* tip = CustTip();
  c->SetPlanCmdID(tip ? tip->CustID() : "");
  c->SetPlanCmNM(tip ? tip->CustNM() : "");
  // The plan's unit changes only when the product was found; otherwise the previous one is kept in
  // the data.
  if (c->PickProduct(c->PlanCmdID())) c->SetPlanCmUt(TJons::S(c->ProductLine(), col::sre_Unit));
  ShowProduct();
  Edited();
}

void TPlanEditF::DepotChange() {
  if (IsUpdating()) return;
  TPlanEditC* c = PLC();
  // The old depot must be read before SetPlanDepotID overwrites it, as it decides whether the
  // parts depot follows. With both at A, choosing B moves both to B; with parts at C, they stay at
  // C.
  const std::string was = c->PlanDepotID(), now = FDeABox->ID();
  // parts kept in the product's depot follow it
  if (FDeBBox->ID() == was) {
    BeginUpdate();
    FDeBBox->SetID(now);
    EndUpdate();
    c->SetPlanDepotToID(now);
  }
  c->SetPlanDepotID(now);
  // The product is picked again once the new depot is stored, so that the labels are redrawn from
  // a fresh line.
  c->PickProduct(c->PlanCmdID());
  ShowProduct();
}

void TPlanEditF::IsEnabledControl() {
  TPlanEditC* c = PLC();
  ApplyCommands(DocCommands(c->DocState()));
  FFrame->SetPanelEnabled();
}

void TPlanEditF::InputsToPlan() {
  TPlanEditC* c = PLC();
  TFrPlanEdit* f = FFrame;
  // Number and name are trimmed, while the note is stored exactly as typed.
  c->SetPlanCode(Trim(f->edt_BH->text().toStdString()));
  c->SetPlanName(Trim(f->edt_Name->text().toStdString()));
  c->SetIsADType(rectype::IsAssemblyKind(FADTypeBox->ID()));
  TCustTip* tip = CustTip();
  c->SetPlanCmdID(tip ? tip->CustID() : "");
  c->SetPlanCmNM(tip ? tip->CustNM() : "");
  // Text that is empty or no number gives 0 here, leaving it to CheckInput to judge the quantity.
  c->SetPlanCmNum(f->edt_Num->text().toDouble());
  c->SetPlanCmUt(f->lbl_Unit->text().toStdString());
  c->SetPlanDepotID(FDeABox->ID());
  c->SetPlanDepotToID(FDeBBox->ID());
  c->SetPlanDate(f->edt_Date->DateText().toStdString());
  c->SetProjectID(FProBox->ID());
  c->SetPlanGuyID(FGuyBox->ID());
  c->SetPlanNode(f->edt_Node->text().toStdString());
}

bool TPlanEditF::CheckErr() {
  const TPlanEditC::TCheck chk = PLC()->CheckInput();
  TFrPlanEdit* f = FFrame;
  // the input of each check that marks one
  QWidget* const inputs[] = {nullptr, f->edt_Cmdt, f->edt_Name, f->edt_Num, nullptr, nullptr, f->cbb_Depot,
                             f->cbb_DepotTo};
  QWidget* input = chk.Item > 0 && chk.Item < 8 ? inputs[chk.Item] : nullptr;
  // Marks left by an earlier check are cleared on the other inputs, and on all of them when the
  // check passes.
  for (QWidget* w : inputs)
    if (w && w != input) TCon::ClearEditErr(w);
  if (chk.Item == 0) return true;
  if (input) {
    // ChkErr reports by throwing after it is told there is an error. The exception ends here
    // because the result is passed on as false.
    try {
      TCon::ChkErr(true, input);
    } catch (const std::runtime_error&) {
    }
    input->setFocus();
  } else {
    TJons::ShowTip(chk.Mess);
  }
  return false;
}

bool TPlanEditF::SaveData(TSaveType zSaveType) {
  // A withdrawal skips the inputs and their check, so text typed but not saved does not reach the
  // plan's data.
  if (zSaveType != stpSaveUnAudit) {
    InputsToPlan();
    if (!CheckErr()) return false;
  }
  if (zSaveType == stpSaveUnAudit) {
    const ISuperObject req = PLC()->UnAuditRequest();
    // A nil request means there is nothing to send, and no task is started.
    if (req.IsNil()) return false;
    SendOnTask("", TPlanEditC::kSaveRoute, "ExState", req,
               [this](ISuperObject& zAns) { return SaveTaken(PLC()->TakeUnAudit(zAns)); });
    return false;
  }
  // a save is sent on a task under the overlay and taken in on its return
  // (nothing of it when the page is gone by then)
  SendOnTask("", TPlanEditC::kSaveRoute, "ExSave", PLC()->SaveRequest(zSaveType),
             [this, zSaveType](ISuperObject& zAns) { return SaveTaken(PLC()->TakeSave(zSaveType, zAns)); });
  // False means only that the result is not known yet; success or failure is settled later in
  // SaveTaken.
  return false;
}

bool TPlanEditF::SaveTaken(bool zOk) {
  // After a failure the page is not refilled, so the user's input stays in place for another try.
  if (zOk) {
    FillData();
    FFrame->Action();
  }
  return zOk;
}

void TPlanEditF::NewClick() {
  // The data is cleared first because FillData copies it to the inputs; the other way round the
  // old plan would stay on the page.
  PLC()->Clear();
  FillData();
  FFrame->Action();
}
