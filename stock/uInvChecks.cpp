/*
 * Runs the stock count page: the user picks a depot and, if wanted, a category or commodity, the
 * book rows are read, counts are typed in, and the sheet is saved or turned into a document.
 * Requests come from the controller, travel on a task, and their answers are handed back to the
 * controller before the page shows anything new. Cell edits pass through SumCell to the
 * controller, which may refuse them. The selection panel and the counting panel take turns, and
 * which of them is hidden is the page's counting state, read when the tool buttons are switched.
 * An open cell editor has to be committed before counts are tested, sent or printed.
 */
#include "stock/uInvChecks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "shell/uRecordNo.h"
#include "stock/uInvChecksC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uInvList.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kCaptionPx = 23;
constexpr int kCaptionWidth = 72;
constexpr int kListGroup = 3002;
constexpr const char* kBinField = "DepotP";
constexpr int kBinCol = 4;  // the fourth column, after "序", "选" and "仓库"

}  // namespace

// ---------------------------------------------------------------------------
// TFrInvChecks

TFrInvChecks::TFrInvChecks(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 700);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(1, 0, 5, 0);
  outer->setSpacing(0);

  spnl_TopTool = EditTopTool(this, lbl_Caption, lbl_Code);
  lbl_Caption->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(kCaptionPx));
  spnl_TopTool->installEventFilter(this);
  outer->addWidget(spnl_TopTool);

  spnl_TopInput = PagePanel(this, "spnl_TopInput", 48);
  cbb_Depot = NewCaptioned<CapComboBoxEx>(spnl_TopInput, "cbb_Depot", QStringLiteral("盘点仓库"));
  cbb_CmmdtType = NewCaptioned<CapComboBoxEx>(spnl_TopInput, "cbb_CmmdtType", QStringLiteral("商品类别"));
  edt_Cmd = NewCaptioned<CapComboEdit>(spnl_TopInput, "edt_Cmd", QStringLiteral("盘点商品"));
  SBtn_Next = Named(new QPushButton(QStringLiteral("开始盘点"), spnl_TopInput), "SBtn_Next");
  SBtn_Next->setAutoDefault(false);
  TCon::BitBtnColor(SBtn_Next, bcBlue);
  outer->addWidget(spnl_TopInput);

  spnl_BttBtn = PagePanel(this, "spnl_BttBtn", 48);
  edt_Order = NewCaptioned<CapDateEdit>(spnl_BttBtn, "edt_Order", QStringLiteral("盘点日期"));
  cbb_Guy = NewCaptioned<CapComboBoxEx>(spnl_BttBtn, "cbb_Guy", QStringLiteral("经手人"));
  // The page starts with the selection; IsCounting reads this hidden flag, so it is false until
  // SetPanelState(false) is called.
  spnl_BttBtn->hide();
  outer->addWidget(spnl_BttBtn);

  ASG_Data = Named(new DataGrid(this), "ASG_Data");
  ASG_Data->SetDefaultRowHeight(33);
  ASG_Data->SetFixedRowHeight(33);
  ASG_Data->SetFixedColWidth(35);
  ASG_Data->SetRowSelect(false);
  ASG_Data->SetEditing(true);
  ASG_Data->SetWordWrap(false);
  outer->addWidget(ASG_Data, 1);

  lbl_Help = Named(new QLabel(this), "lbl_Help");
  lbl_Help->setWordWrap(true);
  lbl_Help->setContentsMargins(8, 4, 8, 6);
  outer->addWidget(lbl_Help);

  QObject::connect(SBtn_Next, &QPushButton::clicked, this, [this] { SBtn_NextClick(); });
}

TFrInvChecks::~TFrInvChecks() {
  // The grid bundle points to the controller's qDataRows, so the form logic goes before the
  // controller.
  FICF.reset();
  FICC.reset();
}

void TFrInvChecks::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  // An opening without a "TypeID" is taken as type 702.
  FICC = std::make_unique<TInvChecksC>(static_cast<int>(TJons::IV(pParm, "TypeID", 702)));
  FICF = std::make_unique<TInvChecksF>(this);
  FICF->Init();
  // The sheet named by the parameter has to be in the controller before FillData shows it; the
  // form logic's Init has already made the grid that is filled.
  LoadParm(pParm);
  FICF->FillData();
  // Makes the next Action skip its reading, since the data has just been loaded.
  FIsInitToAction = true;
}

void TFrInvChecks::LoadParm(const ISuperObject& pParm) {
  const std::string id = TJons::S(pParm, "CrrnID");
  // Without a "CrrnID" the controller keeps what it holds, which is a new sheet after Init or
  // Restart.
  if (id.empty() || !FICC) return;
  // UnderWait hands back the result of the reading, so the lambda has run before id goes out of
  // scope and may hold it by reference.
  const bool ok = UnderWait("正在读取数据，请稍后...", [this, &id] { return FICC->SetAID(id); });
  if (!ok) TJons::ShowTip("单据不存在或已被删除！");
}

void TFrInvChecks::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  if (!FICC) return;
  // the page manager asked before unsaved counts are replaced; opened
  // plainly, the page shows a blank new sheet
  if (TJons::S(pParm, "CrrnID").empty()) FICC->Restart();
  LoadParm(pParm);
  FICF->FillData();
  // Cleared after the fill, so that the sheet just shown starts as unedited whatever was on the
  // page before.
  SetIsEdit(false);
  FIsInitToAction = true;
}

void TFrInvChecks::Action() {
  TFrFrameParentClient::Action();
  if (!FICC) return;
  // a depot added or removed while the page was behind another tab
  if (FICF) TuComboBox::ReadAgain({FICF->FDepotBox()});
  // The focus goes to the first input of the panel on show: the depot while selecting, the date
  // while counting.
  if (spnl_TopInput->isVisible())
    cbb_Depot->setFocus();
  else
    edt_Order->setFocus();
  TopToolResize();
  // Holds for one activation only: the first after Init or ShowPage stops here, later ones may
  // read the sheet again.
  if (FIsInitToAction) {
    FIsInitToAction = false;
    return;
  }
  // counts typed and not saved stay as they are; a sheet whose save runs
  // is filled by its answer
  if (IsEdit() || FICC->IsNew() || Saving()) return;
  // The grid is filled again only when the reading succeeded; otherwise the rows on show stay.
  if (UnderWait("正在读取数据，请稍后...", [this] { return FICC->RefreshDataFromDB(); })) FICF->FillData();
}

void TFrInvChecks::EndGridEdit() {
  // only an open editor is committed (it reports its own cell): the current
  // cell of a row never typed into is no count, and reported as edited it
  // would count the row at what it shows
  if (FICF && FICF->FGrid() && FICF->FGrid()->FGrid()) FICF->FGrid()->FGrid()->EndEdit();
}

// Exactly one of the two panels is shown after this call. Code that switches the tool buttons has
// to run after it, as IsEnabledControl asks IsCounting.
void TFrInvChecks::SetPanelState(bool isNew) {
  spnl_TopInput->setVisible(isNew);
  spnl_BttBtn->setVisible(!isNew);
}

// isHidden looks at the panel's own flag. isVisible would also be false while the whole page is
// behind another tab, and a running count would then look like a selection.
bool TFrInvChecks::IsCounting() const { return !spnl_BttBtn->isHidden(); }

void TFrInvChecks::SBtn_NextClick() {
  // ReadData comes first because it puts the chosen depot, category and commodity into the
  // controller, from which the request is then built. If it fails, UnauditedAgreed is not asked.
  if (!FICF || !FICF->ReadData() || !FICC->UnauditedAgreed()) return;
  // the book of the selection is read on a task under the overlay (a large
  // book takes its time); the rows taken in on its return
  SaveOnTask(
      "正在读取库存数据，请稍后...", FICC->ReadRequest(),
      [](ISuperObject& d) { d = DataPostEx.Exe(TInvChecksC::kSaveRoute, "ExReadNewRow", d); },
      [this](ISuperObject& zAns) {
        // The task step above captures nothing and works on the request alone; the controller and
        // the page are touched only here. When TakeRead turns the answer down, the selection stays
        // on show.
        if (FICC->TakeRead(zAns)) CountStarted();
      });
}

void TFrInvChecks::CountStarted() {
  std::string node;
  // The remark records what the count was limited to. With category "A" and commodity "B" it is
  // "商品类别：A;商品：B;", and for a whole depot it is empty.
  if (!FICC->CmTypeID().empty()) node += "商品类别：" + FICF->FCmTBox()->Text() + ";";
  if (!FICC->CmID().empty()) node += "商品：" + edt_Cmd->text().toStdString() + ";";
  FICC->SetFNode(node);
  // The depot has just been chosen, and it decides whether the grid has the bin column, so the
  // columns are settled before the rows are filled.
  FICF->InitCol();
  // Before FillGridData, which ends in IsEnabledControl: with the old panel still on show, the
  // tool buttons would be switched as if no count were running.
  SetPanelState(false);
  FICF->FillGridData();
  // A started count is marked as edited even before a number is typed, so Action does not read
  // over it.
  SetIsEdit(true);
}

void TFrInvChecks::SBtn_SaveClick() {
  if (!FICC) return;
  // A number still in the open editor has to reach the controller before Count is asked and the
  // request is built.
  EndGridEdit();
  if (FICC->Count() == 0) {
    TDlg::ShowMsgW(cMsgIcNoCount);
    return;
  }
  FICF->InputsToHeader();
  // sent on a task under the overlay; the answer taken in on its return
  // (nothing of it when the page is gone by then)
  SendOnTask("正在提交保存数据，请稍后...", TInvChecksC::kSaveRoute, "ExSave", FICC->SubmitRequest(),
             [this](ISuperObject& zAns) {
               // When the answer is turned down, the edited mark and the rows stay as they are, so
               // the counts can be saved again.
               if (FICC->TakeSubmit(zAns, true)) SheetSaved();
             });
}

// Shared by the plain save and both saves of the generating path. The page is filled from the
// controller, which has taken in the answer, and the lists of this sheet type are told of the
// change.
void TFrInvChecks::SheetSaved() {
  FICF->FillData();
  SetIsEdit(false);
  TFrInvList::DocSaved({FICF->TypeID()});
}

void TFrInvChecks::SBtn_ResetClick() {
  if (!FICC) return;
  EndGridEdit();
  // The question comes only when something is counted, including a number committed by the line
  // above; a sheet without counts is dropped at once.
  if (FICC->Count() > 0 && !TDlg::ShowMsgYN(cMsgIcRestart)) return;
  FICC->Restart();
  FICF->FillData();
  SetPanelState(true);
  // Called again after the panel switch, because the buttons depend on which panel is hidden.
  FICF->IsEnabledControl();
  SetIsEdit(false);
}

// Both generating buttons come here, with zProfit choosing the side. The steps are a chain: commit
// the editor, test the side, save the sheet, then read the current book in RecountAndGenerate.
// Each step starts only if the one before went through.
void TFrInvChecks::Generate(bool zProfit) {
  if (!FICC) return;
  EndGridEdit();
  // The side is tested after the commit, since the last typed number can change whether there is
  // anything to generate.
  if (zProfit && !FICC->IsPr()) {
    TDlg::ShowMsgW(cMsgIcNoPr);
    return;
  }
  if (!zProfit && !FICC->IsDe()) return;
  FICF->InputsToHeader();
  if (!FICC->MayGenerate(zProfit)) return;
  // the sheet is saved before its document is made, on a task under the
  // overlay; the answer taken in on its return (nothing of it when the page
  // is gone by then)
  SendOnTask("正在提交保存数据，请稍后...", TInvChecksC::kSaveRoute, "ExSave", FICC->SubmitRequest(),
             [this, zProfit](ISuperObject& zAns) {
               if (!FICC->TakeSubmit(zAns, false)) return;
               SheetSaved();
               // The side is tested once more on the sheet as the answer left it; if it is not
               // open, the sheet is saved and no document follows.
               if (FICC->SideOpen(zProfit)) RecountAndGenerate(zProfit);
             });
}

void TFrInvChecks::RecountAndGenerate(bool zProfit) {
  // the current book of the counted rows is read on a task too (a large
  // book takes its time); then either the document, or the sheet with the
  // current book saved again, without a document yet
  SaveOnTask(
      "正在读取库存数据，请稍后...", FICC->NowRequest(),
      [](ISuperObject& d) { d = DataPostEx.Exe(TInvChecksC::kSaveRoute, "ExReadNewRow", d); },
      [this, zProfit](ISuperObject& zNow) {
        std::string tip;
        // TakeNow picks the way on and fills tip, which is used for Recount only. Stop leaves the
        // sheet as saved by the step before.
        switch (FICC->TakeNow(zNow, tip)) {
          case TInvChecksC::TNowStep::Stop:
            return;
          case TInvChecksC::TNowStep::Generate:
            // the document opens on a tab of its own; the sheet stays open
            // behind it, for the other side
            FICC->OpenGenerated(zProfit);
            return;
          case TInvChecksC::TNowStep::Recount:
            // The answer arrives after this handler has returned, so tip is captured by value; a
            // reference would point to a string that is gone. The chain ends after this save, and
            // the user has to press the button again for the document.
            SendOnTask("正在提交保存数据，请稍后...", TInvChecksC::kSaveRoute, "ExSave", FICC->SubmitRequest(),
                       [this, tip](ISuperObject& zAns) {
                         if (!FICC->TakeSubmit(zAns, false)) return;
                         TJons::ShowTip(tip);
                         SheetSaved();
                       });
            return;
        }
      });
}

void TFrInvChecks::SBtn_ToProfitClick() { Generate(true); }
void TFrInvChecks::SBtn_ToDeficitClick() { Generate(false); }

void TFrInvChecks::TopToolResize() { PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code); }

bool TFrInvChecks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == spnl_TopTool && event->type() == QEvent::Resize) TopToolResize();
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// TInvChecksF

TInvChecksF::TInvChecksF(TFrInvChecks* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput, 12), FFrame(zFrame) {
  // These names get handlers of their own; resetting and saving hang on the overrides NewClick and
  // SaveData below.
  OnTool("T_ExpToProfit", [this] { FFrame->SBtn_ToProfitClick(); });
  OnTool("T_ExpToDeficit", [this] { FFrame->SBtn_ToDeficitClick(); });
  OnTool("T_HList", [] { TDlg::OpenMenu(kListGroup, ISuperObject(), "", otNode); });
}

TInvChecksF::~TInvChecksF() { Free(qGridE, FCmTBox_, FGuyBox_, FDepotBox_, FCountPanel, FUPanel); }

TInvChecksC* TInvChecksF::ICC() const { return FFrame->ICC(); }

bool TInvChecksF::ToolBtnClick(QObject* Sender) { return TBusnEditF::ToolBtnClick(Sender); }

bool TInvChecksF::SaveData(TSaveType) {
  // the save runs on a task; its answer re-reads the lists (SheetSaved)
  FFrame->SBtn_SaveClick();
  // Nothing is saved yet when this returns, so the caller is not told of a success; the outcome is
  // dealt with in the answer handler.
  return false;
}

void TInvChecksF::NewClick() { FFrame->SBtn_ResetClick(); }

void TInvChecksF::Init() {
  TInvChecksC* c = ICC();
  TFrInvChecks* f = FFrame;
  FTypeID = c->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  f->lbl_Caption->setText(Q(c->Name()));
  FDepotBox_ = std::make_unique<TuComboBox>(f->cbb_Depot, diDepot, true);
  FCmTBox_ = std::make_unique<TuComboBox>(f->cbb_CmmdtType, diCmType, true);
  FGuyBox_ = std::make_unique<TuComboBox>(f->cbb_Guy, diGuy, false);
  // The handler and the date belong to the sheet's header, so changing them marks the sheet as
  // edited. The depot and category boxes only select what to read and get no such handler.
  FGuyBox_->SetOnChange([this](QObject*) { Edited(); });
  // textEdited is sent for the user's typing and not for text set by the program, so filling the
  // date is no edit.
  QObject::connect(f->edt_Order, &QLineEdit::textEdited, f, [this] { Edited(); });
  CmdTip();

  FUPanel->SetCptWidth(kCaptionWidth);
  // Row 0 of twelve columns: depot 0 to 2, category 3 to 5, commodity 6 to 8, and the button in 10
  // and 11, with column 9 left free.
  FUPanel->AddCtrl(f->cbb_Depot, 0, 1, 0, 3, true, tctlNode);
  FUPanel->AddCtrl(f->cbb_CmmdtType, 0, 1, 3, 3, false, tctlNode);
  FUPanel->AddCtrl(f->edt_Cmd, 0, 1, 6, 3, false, tctlNode);
  FUPanel->AddCtrl(f->SBtn_Next, 0, 1, 10, 2, false, tctlBtn);
  FUPanel->Layout();
  f->spnl_TopInput->setFixedHeight(FUPanel->GetPnlHeight());
  // Enter runs from the depot over the optional category and commodity onto
  // 开始盘点, which a further Enter presses
  f->AddMFPanel(f->spnl_TopInput);
  FCountPanel = std::make_unique<TUPanel>(f->spnl_BttBtn, 12, 38);
  FCountPanel->SetCptWidth(kCaptionWidth);
  FCountPanel->AddCtrl(f->edt_Order, 0, 1, 0, 3, false, tctlNode);
  FCountPanel->AddCtrl(f->cbb_Guy, 0, 1, 3, 3, true, tctlNode);
  FCountPanel->Layout();
  f->spnl_BttBtn->setFixedHeight(FCountPanel->GetPnlHeight());
  f->edt_Cmd->setPlaceholderText(QStringLiteral("编号/名称/缩写"));
  f->edt_Cmd->setMaxLength(30);

  f->lbl_Help->setText(Q(c->SysNode()));
  f->lbl_Help->setStyleSheet(QStringLiteral("color: %1;").arg(TDm::TextColor(cltGray).name()));
  // Makes the grid bundle, which FillData and FillGridData use without testing for it.
  InitCol();
}

// The typed text alone selects no commodity: the ID is set when a row of the tip is picked, and
// dropped when the user empties the field.
void TInvChecksF::CmdTip() {
  TInvChecksC* c = ICC();
  CreateCustTip(FFrame->edt_Cmd, c->CustCpt(), c->CustTyp(), c->CustTip(), false, [this](const ISuperObject& row) {
    if (ICC()) ICC()->SetCmID(TJons::S(row, "ID"));
  });
  QObject::connect(FFrame->edt_Cmd, &QLineEdit::textEdited, FFrame, [this](const QString& t) {
    if (t.trimmed().isEmpty() && ICC()) ICC()->SetCmID("");
  });
}

// Can be called again at any time: the grid is built on the first call only, and later calls just
// add or remove the bin column to suit the current depot.
void TInvChecksF::InitCol() {
  TFrInvChecks* f = FFrame;
  const bool bin = Depots && !ICC()->DepotID().empty() && Depots->GetIsPost(ICC()->DepotID());
  if (!qGridE) {
    qGridE = std::make_unique<TGridTEdit>(f->ASG_Data, "FrInvChecks" + std::to_string(FTypeID));
    TGridTEdit& g = *qGridE;
    for (const TCol& col : TInvChecksC::Cols()) g.AddCol(col.Field, col.Caption, col.Width, col.Alg, col.ColType, col.IsEdit);
    g.FillGridHeader();
    g.SetDataRow(&ICC()->qDataRows);
    // Gives the controller's rule the last word on what a cell shows, by field name and not by
    // column number, as the bin column shifts the numbers.
    g.GridData()->SetOnCellFill([this](QObject*, int ACol, int, std::string& zText, const ISuperObject& zRow) {
      if (qGridE) zText = TInvChecksC::CountCellText(qGridE->GridStrc()->GetFieldName(ACol), zRow, zText);
    });
    // the count editor of a row not counted opens as empty as its cell (a
    // number editor opens on "0" otherwise, and Enter took that as a count)
    std::function<void(int, int, QString&)> numberText = f->ASG_Data->OnEditText;
    // numberText is a copy of the handler found on the grid. It still serves every cell except an
    // empty "ChkNum" one, and being a copy it keeps this lambda from calling itself.
    f->ASG_Data->OnEditText = [this, numberText](int c, int r, QString& t) {
      if (t.isEmpty() && qGridE && qGridE->GridStrc()->GetFieldName(c) == "ChkNum") return;
      if (numberText) numberText(c, r, t);
    };
    g.SetIsCellEdit([this](QObject*, int, int r) { return OnIsCellEdit(r); });
    g.SetEditDone([this](QObject*, int col, int r) {
      SumCell(col, r);
      return true;
    });
    FHasBin = false;
  }
  TGridTEdit& g = *qGridE;
  // kBinCol counts from one, so the position passed is 3, behind the columns 0 to 2. FHasBin keeps
  // a second call for the same kind of depot from inserting the column twice.
  if (bin && !FHasBin)
    g.GridStrc()->InsertCol("", kBinCol - 1, kBinField, "仓位", 120, taLeftJustify, {tctPrint}, false);
  if (!bin && FHasBin) g.GridStrc()->RemoveCol(kBinField);
  FHasBin = bin;
  // Looked up after the bin column has come or gone, since that can move the columns behind it by
  // one; the controller likewise gets the columns as they now stand.
  f->ASG_Data->SetStretchColumn(g.GridStrc()->GetColTypeIndex(tctAutoCol));
  ICC()->GridCol = g.GetColStrc();
}

void TInvChecksF::FillData() {
  TInvChecksC* c = ICC();
  TFrInvChecks* f = FFrame;
  // The changes down to EndUpdate are the program's own and not the user's; SumCell, for one,
  // returns while an update runs.
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->setText(Q("单号：" + c->Code()));
  FDepotBox_->SetID(c->DepotID());
  f->edt_Order->SetDateText(Q(c->FDate()));
  FGuyBox_->SetID(c->GuyID());
  // Only a new sheet without rows shows the selection. A new sheet with rows, or a stored one even
  // without rows, shows the counting panel. It is set before FillGridData, which switches the
  // buttons by it.
  f->SetPanelState(c->IsNew() && c->qDataRows.Length() == 0);
  InitCol();
  FillGridData();
  f->SetIsSysUpdate(false);
  EndUpdate();
}

void TInvChecksF::FillGridData() {
  BeginUpdate();
  qGridE->FillGridData(false);
  EndUpdate();
  IsEnabledControl();
  // Set here as well as in FillData, because CountStarted calls this method directly.
  FFrame->lbl_Code->setText(Q("单号：" + ICC()->Code()));
  FFrame->ShowEdit(ICC()->State());
}

bool TInvChecksF::ReadData() {
  TFrInvChecks* f = FFrame;
  const std::string depot = FDepotBox_->ID();
  // The depot is the one required choice. Without it the field is marked and the controller keeps
  // its former selection, as nothing has been written yet.
  if (depot.empty()) {
    TCon::SetEditErr(f->cbb_Depot, cMsgIcNoDepot, true);
    return false;
  }
  TCon::ClearEditErr(f->cbb_Depot);
  ICC()->SetDepotID(depot);
  ICC()->SetCmTypeID(FCmTBox_->ID());
  // Covers a field that is empty without the user having typed in it, when textEdited did not drop
  // the ID.
  if (f->edt_Cmd->text().trimmed().isEmpty()) ICC()->SetCmID("");
  return true;
}

bool TInvChecksF::OnIsCellEdit(int ARow) const {
  const int idx = qGridE->GridData()->GetDataIdx(ARow);
  // The index is tested before the cast: -1 turned into size_t would be a huge row number.
  return idx >= 0 && !ICC()->IsRowFrozen(static_cast<size_t>(idx));
}

void TInvChecksF::SumCell(int ACol, int ARow) {
  // UpdateRowData below writes cells of the same row; the update state around it stops such a
  // write from being taken as a new count.
  if (IsUpdating()) return;
  TGridTEdit& g = *qGridE;
  const int idx = g.GridData()->GetDataIdx(ARow);
  if (idx < 0) return;
  const int checkCol = g.GridStrc()->GetColTypeIndex(tctCheck);
  std::string refused;
  if (ACol == checkCol) {
    refused = ICC()->SetChk(static_cast<size_t>(idx), FFrame->ASG_Data->Checked(checkCol, ARow));
  } else {
    const int numCol = g.GridStrc()->GetFieldIndex("ChkNum");
    // An edit outside the tick column is taken as a count, read from the "ChkNum" cell of the row
    // whichever column reported it.
    refused = ICC()->SetChkNum(static_cast<size_t>(idx), FFrame->ASG_Data->Cells(numCol, ARow).toStdString());
  }
  BeginUpdate();
  // Done after a refusal too, so the row goes back to what the controller holds and the refused
  // entry does not stay on show.
  g.GridData()->UpdateRowData(ARow);
  EndUpdate();
  // A refused edit changes nothing to be saved, so it gives the tip and does not mark the sheet as
  // edited.
  if (!refused.empty())
    TJons::ShowTip(refused);
  else
    Edited();
  IsEnabledControl();
}

void TInvChecksF::InputsToHeader() {
  TFrInvChecks* f = FFrame;
  const QDate d = f->edt_Order->Date();
  // An invalid date, like an empty handler below, leaves the value already in the header instead
  // of clearing it.
  if (d.isValid()) ICC()->SetFDate(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
  if (!FGuyBox_->ID().empty()) ICC()->SetGuyID(FGuyBox_->ID());
}

void TInvChecksF::IsEnabledControl() {
  TInvChecksC* c = ICC();
  // Without a controller or a tab sheet the buttons are left as they are.
  if (!c || !FFrame->TabSheet()) return;
  const bool counting = FFrame->IsCounting();
  if (TTool* t = FTool()) {
    t->Enabled({"New", "Save"}, counting);
    // Each generating button needs a running count and something on its own side; a count with
    // neither side leaves both disabled.
    t->Enabled({"ExpToProfit"}, counting && c->IsPr());
    t->Enabled({"ExpToDeficit"}, counting && c->IsDe());
  }
}

void TInvChecksF::Print(bool zIsView) {
  // Commits the open editor, so the print includes the number being typed.
  FFrame->EndGridEdit();
  ICC()->Print(zIsView);
}
