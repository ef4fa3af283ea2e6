/*
 * Ties the page of a fund document to its controller and its entry grid. Opening, saving,
 * switching and clearing all end the same way: the controller holds the document, Loaded gives it
 * at least one row and fresh totals, and FillFormData copies it to the widgets and drops the
 * edited mark. Edits travel back by two routes. A grid cell goes to the controller as soon as its
 * edit ends (EditDone), while the header inputs are read only when SaveData runs. The save is
 * answered later, through SaveTaken.
 */
#include "funds/uFnLinesEdit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>
#include <stdexcept>

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "funds/uFnLinesC.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Room for the caption left of a header input.
constexpr int kCaptionWidth = 72;

// The amount typed into a money cell; 0 when it is not a number.
double CellMoney(const QString& zText) {
  // Thousands commas are dropped before parsing, so "1,234.50" gives 1234.5. Qt also parses "inf"
  // and "nan" as numbers, hence the isfinite test; these give 0, as "abc" does.
  bool ok = false;
  const double v = QString(zText).trimmed().remove(',').toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFrFnLinesEdit

TFrFnLinesEdit::TFrFnLinesEdit(QWidget* AOwner, const QString& zDateCpt, const QString& zSumCpt)
    : TFrBusnEditParent(AOwner) {
  QWidget* top = spnl_TopInput;
  edt_Order = NewCaptioned<CapDateEdit>(top, "edt_Order", zDateCpt);
  cbb_Guy = NewCaptioned<CapComboBoxEx>(top, "cbb_Guy", QStringLiteral("经手人"));
  // the total beside the remark under the grid
  edt_Sum = NewCaptioned<CapCurrencyEdit>(spnl_BttGrid, "edt_Sum", zSumCpt);
  edt_Sum->SetDirectInput(false);
  edt_Sum->setFocusPolicy(Qt::NoFocus);
  edt_Sum->setFixedSize(200, 27);
  if (auto* row = qobject_cast<QHBoxLayout*>(spnl_BttGrid->layout())) {
    row->addSpacing(80);
    row->addWidget(edt_Sum);
  }
  // no footer inputs on these pages
  spnl_BttInput->hide();
}

// The form logic keeps no pointer to the controller; its C() asks the page each time. The
// controller therefore has to outlive it.
TFrFnLinesEdit::~TFrFnLinesEdit() {
  // the form logic first, then the controller
  FLinesF.reset();
  FLinesC.reset();
}

// The order matters. The form logic's Init reads the type and the tool buttons from the
// controller, so the controller is made first. A document that fails to open only shows a tip: the
// remaining steps still run, and the page is filled with what the controller holds.
void TFrFnLinesEdit::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FLinesC = NewLinesC(static_cast<int>(TJons::IV(pParm, "TypeID")));
  FLinesF = NewLinesF();
  TFnLinesC* c = LinesC();
  TFnLinesF* f = LinesF();
  f->Init();
  // an empty id reads the navigation list of a new document
  if (!c->SetAID(TJons::S(pParm, "CrrnID"))) TJons::ShowTip(c->Mess());
  f->Loaded();
  // The callbacks hold f as a bare pointer, so FLinesF must not be replaced while the buttons can
  // still be clicked.
  BindNav(c->InvList(), [f](const std::string& zID) { f->SwitchInv(zID); }, [f] { f->OpenOldList(); });
  SetTipHelp(Q(c->SysNode()));
  FillFormData();
}

void TFrFnLinesEdit::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  TFnLinesC* c = LinesC();
  // Before Init has run there is no controller, and nothing to open.
  if (!c) return;
  // opened again without a document ("+" of the list, the menu): a new
  // document (the page manager asked before an edited one is dropped)
  if (!c->SetAID(TJons::S(pParm, "CrrnID"))) TJons::ShowTip(c->Mess());
  LinesF()->Loaded();
  FillFormData();
}

// ReReadChanged stands last in the condition, so the document is not read again while a wait is
// open or before Init has made both objects. The focus is set either way.
void TFrFnLinesEdit::Action() {
  // a document voided, restored or audited from its list meanwhile is shown
  // as it now stands
  if (LinesC() && LinesF() && !IsWaitOpen() && LinesC()->ReReadChanged()) {
    LinesF()->Loaded();
    FillFormData();
  }
  TFrBusnEditParent::Action();
  if (FLinesF) FLinesF->FocusFirst();
}

void TFrFnLinesEdit::FillFormData() {
  TFnLinesF* f = LinesF();
  if (!f) return;
  f->FillData();
  ShowEdit(LinesC()->State());
  EnabledFrame();
  spnl_TopToolResize();
  // Comes last, so that any edited mark set while the inputs were being filled is wiped.
  SetIsEdit(false);
}

void TFrFnLinesEdit::EnabledFrame() {
  TFnLinesC* c = LinesC();
  const TFnEditC::TDocView view = c->View();
  SetCaption(Q(view.Caption));
  // a book that audits by hand keeps an audited document as it is; a voided
  // one, or one of a closed month, is only looked at
  const bool editable = !view.ReadOnly;
  GridE()->SetReadOnly(!editable);
  // Disabling a panel disables the inputs inside it, which is what FocusFirst tests before it
  // gives one the focus. The grid is set read-only instead.
  spnl_TopInput->setEnabled(editable);
  spnl_BttGrid->setEnabled(editable);
}

// ---------------------------------------------------------------------------
// TFnLinesF

TFnLinesF::TFnLinesF(TFrFnLinesEdit* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput), FFrame(zFrame) {}

TFnLinesF::~TFnLinesF() { Free(FAccBox, FGuyBox); }

// The handler box exists before Layout runs, so a page can place it there. The grid comes last and
// takes its columns from the descendant's GridCols and ListField.
void TFnLinesF::Init() {
  TFnLinesC* c = C();
  FTypeID = c->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  FGuyBox = std::make_unique<TuComboBox>(FFrame->cbb_Guy, diGuy, false);
  FGuyBox->SetOnChange([this](QObject*) { Edited(); });
  Layout();
  // textEdited fires for typing but not for setText, so filling the remark from the document does
  // not mark the page edited.
  QObject::connect(FFrame->edt_Order, &QLineEdit::textEdited, FFrame, [this] { Edited(); });
  QObject::connect(FFrame->edt_Node, &QLineEdit::textEdited, FFrame, [this] { Edited(); });
  InitGrid();
}

void TFnLinesF::PlaceInputs(const std::vector<std::pair<QWidget*, bool>>& zInputs) {
  const int cols = FUPanel->ColCount();
  FUPanel->SetCptWidth(kCaptionWidth);
  int row = 0, col = 0;
  for (const auto& [w, required] : zInputs) {
    // With 6 columns a row holds three inputs, and the fourth starts row 1 at column 0. With 5
    // columns only two fit, because a third would need columns 4 and 5.
    if (col + 2 > cols) {
      ++row;
      col = 0;
    }
    FUPanel->AddCtrl(w, "", row, 1, col, 2, required, tctlNode);
    col += 2;
  }
  FUPanel->Layout();
  // The height is read after Layout, when the panel has placed its rows.
  FFrame->spnl_TopInput->setFixedHeight(FUPanel->GetPnlHeight());
}

// A page has to call this before its first save, since InputsToHeader reads FAccBox without
// testing it. zChosen runs before the edited mark is set.
void TFnLinesF::BindAccBox(CapComboBoxEx* zBox, std::function<void()> zChosen) {
  FAccBox = std::make_unique<TuComboBox>(zBox, diFnAcc, false);
  FAccBox->SetOnChange([this, chosen = std::move(zChosen)](QObject*) {
    if (chosen) chosen();
    Edited();
  });
}

// ---- the grid

void TFnLinesF::InitGrid() {
  TGridEdit& ge = *FFrame->GridE();
  ge.SetHideCnIME(false);
  const std::string list = ListField();
  for (TCol col : GridCols()) {
    // The loop variable is a copy, so the list callback goes to the grid without changing what
    // GridCols returned.
    if (col.Field == list) col.ListFun = [this](QObject*, int, int) { return FillList(); };
    ge.AddCol(col.Field, col.Caption, col.Width, col.Alg, col.ColType, col.IsEdit, col.ListFun);
  }
  ge.FillGridHeader();
  // an empty amount of a new row shows nothing
  ge.GridData()->SetOnCellFill([this](QObject*, int c, int, std::string& v, const ISuperObject& row) {
    // Only the text to be shown is emptied. A stored entry has an fne_ID, so its 0 stays visible.
    if (v == "0" && TJons::S(row, col::fne_ID).empty() &&
        FFrame->GridE()->GridStrc()->GetFieldName(c) == col::fne_Money)
      v.clear();
  });
  ge.SetAddDataRow([this](QObject*, int, int) { return AddRow(); });
  ge.SetRemoveGridRow([this](QObject*, int, int r) { return RemoveRow(r); });
  ge.SetEditDone([this](QObject*, int c, int r) { return EditDone(c, r); });
  // starting to edit a cell marks the page changed
  ge.SetToIsEdit([this](QObject*) { Edited(); });
}

int TFnLinesF::IdxOfRow(int ARow) const { return FFrame->GridE()->GridData()->GetDataIdx(ARow); }

// Searches the grid rows one by one, and answers -1 when no row shows that entry.
int TFnLinesF::RowOfIdx(int zIdx) const {
  DataGrid* g = FFrame->ASG_Data;
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
    if (IdxOfRow(r) == zIdx) return r;
  return -1;
}

bool TFnLinesF::FillList() {
  for (const std::string& s : ListItems()) FFrame->GridE()->AddComboString(s);
  return true;
}

bool TFnLinesF::AddRow() {
  C()->AddNullRow(true);
  C()->CalcuSumCol();
  // A row added while the page is being filled does not count as a change by the user.
  if (NotUpdating()) Edited();
  return true;
}

// The answer tells the grid who removes the row: true means it was dealt with here, false leaves
// the row to the grid. A grid row without an entry behind it also gives false, and the page is not
// marked edited.
bool TFnLinesF::RemoveRow(int ARow) {
  const int idx = IdxOfRow(ARow);
  const ISuperObject row = idx >= 0 ? C()->Rows().At(static_cast<size_t>(idx)) : ISuperObject();
  if (!row) return false;
  Edited();
  if (!TJons::S(row, col::fne_ID).empty()) {
    // a stored entry stays, removed or restored
    C()->RemoveRow(idx);
    RefreshGrid();
    RefreshSum();
    return true;
  }
  // a new row leaves the rows with its grid row (the grid bundle takes it
  // out, and adds an empty row when it was the last); the totals follow
  QPointer<DataGrid> g = FFrame->ASG_Data;
  // Queued because the new row is still among the rows at this point, and totals worked out now
  // would include it. The call runs from the event loop after this method has returned, by which
  // time the page may be closed, so the grid is held in a QPointer.
  QMetaObject::invokeMethod(
      g,
      [this, g] {
        if (!g) return;
        C()->CalcuSumCol();
        RefreshGrid();
        RefreshSum();
      },
      Qt::QueuedConnection);
  return false;
}

// Writes a finished cell edit into the controller's row. It answers false when nothing was
// changed: during a refresh, on a row without an entry, on a column that is not editable, or when
// the value is the same as before.
bool TFnLinesF::EditDone(int ACol, int ARow) {
  if (IsUpdating()) return false;
  const int idx = IdxOfRow(ARow);
  if (idx < 0) return false;
  TGridEdit* ge = FFrame->GridE();
  const std::string field = ge->GridStrc()->GetFieldName(ACol);
  if (field.empty() || field == col::fne_Sum || !ge->GridStrc()->GetColHeader(ACol).IsEdit) return false;
  const QString text = FFrame->ASG_Data->Cells(ACol, ARow);
  const ISuperObject row = C()->Rows().At(static_cast<size_t>(idx));
  if (field == col::fne_Money) {
    const double v = CellMoney(text);
    // EqualFloat answers 0 for equal amounts. Typing "1,200" over 1200 therefore changes nothing,
    // while "abc" over 500 is read as 0 and stored.
    if (TFun::EqualFloat(v, TJons::DV(row, col::fne_Money)) == 0) return false;
    C()->SetMoney(idx, v);
  } else if (field == ListField()) {
    if (TJons::S(row, field.c_str()) == text.toStdString()) return false;
    SetListCell(idx, text.toStdString());
  } else {
    if (TJons::S(row, field.c_str()) == text.toStdString()) return false;
    C()->SetCellText(idx, field, text.toStdString());
  }
  // The totals are worked out before the grid is redrawn, because one entry's amount can change
  // the running totals of other rows.
  C()->CalcuSumCol();
  RefreshGrid();
  RefreshSum();
  Edited();
  return true;
}

// The update bracket makes EditDone ignore cell changes caused by the redraw itself.
void TFnLinesF::RefreshGrid() {
  TGridEdit* ge = FFrame->GridE();
  DataGrid* g = FFrame->ASG_Data;
  BeginUpdate();
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r)
    if (IdxOfRow(r) >= 0) ge->GridData()->UpdateRowData(r);
  EndUpdate();
}

void TFnLinesF::RefreshSum() { FFrame->edt_Sum->SetValue(C()->Sum()); }

// ---- filling

void TFnLinesF::FillData() {
  TFnLinesC* c = C();
  TFrFnLinesEdit* f = FFrame;
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->setText(Q("单号：" + c->Code()));
  // A date value of 1 or less counts as not set and leaves the input empty. Otherwise the text is
  // cut to 10 characters, the length of yyyy-MM-dd.
  const TDateTime d = c->PaySRFn().FDate();
  f->edt_Order->SetDateText(d > 1 ? Q(TFun::DateToStrA(d)).left(10) : QString());
  FGuyBox->SetID(c->PaySRFn().GuyID());
  f->edt_Node->setText(Q(c->PaySRFn().Node()));
  FillHeader();
  FRows = c->Rows();
  // The grid is given the address of FRows, so the rows must sit in a member; a local variable
  // would be gone when this method returns.
  f->GridE()->SetDataRow(&FRows);
  f->GridE()->FillGridData();
  f->GridE()->SetAddBtnPost();
  RefreshSum();
  IsEnabledControl();
  f->SetIsSysUpdate(false);
  EndUpdate();
}

void TFnLinesF::IsEnabledControl() {
  TFnLinesC* c = C();
  ApplyCommands(DocCommands(c->DocState()));
  if (c->InvList()) c->InvList()->GoToBtnState();
}

// ---- saving

QWidget* TFnLinesF::InputOf(TFnInput zInput) const {
  switch (zInput) {
    case fiDate:
      return FFrame->edt_Order;
    case fiGuy:
      return FFrame->cbb_Guy;
    case fiGrid:
      return FFrame->ASG_Data;
    // Covers fiAcc and fiCust too, unless a page overrides this. SaveData then has no widget to
    // mark and shows the reason as a tip.
    default:
      return nullptr;
  }
}

void TFnLinesF::InputsToHeader() {
  TFnLinesC* c = C();
  TPayFn& h = c->PaySRFn();
  const QDate d = FFrame->edt_Order->Date();
  // An empty or invalid date input leaves the header's date as it was.
  if (d.isValid()) h.SetFDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  h.SetGuyID(FGuyBox->ID());
  c->SetAccID(FAccBox->ID());
  HeaderToDoc();
}

void TFnLinesF::FocusFirst() {
  QWidget* first = FirstInput();
  if (first && first->isEnabled())
    first->setFocus();
  else if (FFrame->edt_Order->isEnabled())
    FFrame->edt_Order->setFocus();
}

void TFnLinesF::ShowRefusal() {
  const TFnLinesC* c = C();
  if (c->RefusedInput() == fiGrid)
    TDlg::ShowMsgW(c->Mess());
  else if (!c->Mess().empty())
    TJons::ShowTip(c->Mess());
}

// The cell editor is closed before anything is read, so that an amount still being typed takes
// part in the save. stpSaveUnAudit skips the input check; any other save type stops at the first
// input CheckInput names.
bool TFnLinesF::SaveData(TSaveType zSaveType) {
  TFrFnLinesEdit* f = FFrame;
  TFnLinesC* c = C();
  f->GridE()->HideSelBtn();
  f->GridE()->EndEdit();
  InputsToHeader();
  // the remark typed on the page is the document's
  c->PaySRFn().SetNode(f->edt_Node->text().toStdString());
  if (zSaveType != stpSaveUnAudit) {
    const TFnCheck bad = CheckInput();
    if (bad.Input == fiGrid) {
      TDlg::ShowMsgW(bad.Mess);
      f->ASG_Data->setFocus();
      return false;
    }
    if (bad) {
      QWidget* w = InputOf(bad.Input);
      // isVisibleTo asks whether the input is hidden within the page, whatever the state of the
      // page's own window. An error mark on a hidden input would not be seen.
      if (w && w->isVisibleTo(f)) {
        TCon::SetEditErr(w, bad.Mess, true);
        if (w->isEnabled()) w->setFocus();
      } else {
        TJons::ShowTip(bad.Mess);
      }
      return false;
    }
    // Marks of earlier attempts are cleared only once the whole check has passed.
    for (TFnInput i : {fiDate, fiAcc, fiGuy, fiCust})
      if (QWidget* w = InputOf(i)) TCon::ClearEditErr(w);
  }
  TFnSend send;
  // A request the controller refuses to build is never sent; the refusal takes the same path as
  // one that comes back with the answer.
  if (!c->PrepareSubmit(zSaveType, send)) return SaveTaken(false);
  SendOnTask("正在提交保存数据，请稍后...", send.Route, send.Fun, send.Request,
             [this, zSaveType](ISuperObject& a) { return SaveTaken(C()->TakeSubmit(zSaveType, a)); });
  return false;
}

// A refusal does not refill the page, so what the user typed stays there to be corrected.
bool TFnLinesF::SaveTaken(bool zOk) {
  if (!zOk) {
    ShowRefusal();
    return false;
  }
  Loaded();
  FFrame->FillFormData();
  TJons::ShowTip(C()->Mess());
  FocusFirst();
  return true;
}

// ---- tool buttons

void TFnLinesF::Print(bool zIsView) {
  if (!C()->Print(zIsView)) TJons::ShowTip(C()->Mess());
}

// The empty row is added before the totals are worked out, so that they cover it as well.
void TFnLinesF::Loaded() {
  if (C()->CountAll() == 0) C()->AddNullRow(true);
  C()->CalcuSumCol();
}

void TFnLinesF::NewClick() {
  // The question is asked only for an edited page, and before Clear drops the document.
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN("确定要放弃修改，新增一笔空单吗？")) return;
  TFnLinesC* c = C();
  c->Clear();
  c->AddNullRow(true);
  c->CalcuSumCol();
  Loaded();
  FFrame->FillFormData();
  FocusFirst();
}

void TFnLinesF::SwitchInv(const std::string& cID) {
  TFnLinesC* c = C();
  if (cID.empty() || cID == c->AID()) return;
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN("确定要放弃修改，切换到其它单据吗？")) return;
  // The callback can hold cID by reference because UnderWait returns its result, so it has run by
  // then. If the document cannot be opened, the page is not refilled.
  const bool ok = FFrame->UnderWait("正在切换到其它单据，请稍后...", [this, c, &cID] {
    if (!c->SetAID(cID)) return false;
    Loaded();
    FFrame->FillFormData();
    return true;
  });
  TJons::ShowTip(ok ? std::string("已切换完成！") : c->Mess());
  // Runs after a failed switch too, so that the navigation buttons match the list again.
  if (c->InvList()) c->InvList()->GoToBtnState();
}
