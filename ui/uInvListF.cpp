/*
 * Builds the working parts of a list page from its group settings and drives its reads and
 * commands. Init makes the tool bar, conditions and grid columns, then starts the first read.
 * GetQryPam turns the conditions into a query, StartRead runs it on a task thread, and ReadDone
 * shows the rows if no newer read or command has overtaken it. FReadNo decides which answer
 * counts, FReadsPending how long the wait overlay stays, and FAlive whether a completion may still
 * touch this object. Tool buttons and row menu entries meet in ExcBtn, which runs them at once on
 * the main thread.
 */
#include "ui/uInvListF.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <mutex>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "shell/uUserMain.h"
#include "ui/uComboxTo.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uDepotTo.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGrid.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uInvList.h"
#include "ui/uInvListC.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uTool.h"

namespace {

// Guards the two hooks below, which are shared by the list pages.
std::mutex gHooks;
TInvListF::TCustConMaker gCustConMaker;
TInvListF::TTipReader gTipReader;

// Returns a copy, so the hook is called after the lock is released and may itself set a hook
// without a deadlock.
template <class F>
F Get(const F& f) {
  std::lock_guard<std::mutex> g(gHooks);
  return f;
}

// Groups numbered from here on open on the last query the user ran on
// them; those below on the default date period.
constexpr int kLastQueryGroups = 3000;

// The query button.
constexpr int kQryBtnWidth = 100;
constexpr int kQryBtnHeight = 27;
constexpr int kQryBtnImage = 81;

// Runs a step of a click handler; a stop is shown as its message, since a
// handler has no caller to hand it to.
template <class F>
void Shown(F&& f) {
  // Only exceptions derived from std::exception are turned into a message; others pass on to the
  // caller.
  try {
    f();
  } catch (const std::exception& e) {
    TDlg::ShowMsgW(e.what());
  }
}

}  // namespace

void TInvListF::SetCustConMaker(TCustConMaker fn) {
  std::lock_guard<std::mutex> g(gHooks);
  gCustConMaker = std::move(fn);
}

void TInvListF::SetTipReader(TTipReader fn) {
  std::lock_guard<std::mutex> g(gHooks);
  gTipReader = std::move(fn);
}

// The page must already hold its controller, else the type number stays 0. FAlive is only a token:
// its lifetime matters, not the number in it.
TInvListF::TInvListF(TFrInvList* zFrame) : TBaseF(zFrame), FAlive(std::make_shared<int>(0)) {
  FTypeID = zFrame->PurList() ? zFrame->PurList()->TypeGID() : 0;
  SetTool(std::make_shared<TTool>(zFrame->spnl_TopTool, [this](QObject* Sender) { OnToolBtnClick(Sender); }));
}

TInvListF::~TInvListF() {
  // Released first, so that a completion arriving from now on finds its weak pointer expired.
  FAlive.reset();
  qDateTo.reset();
  qOneDateTo.reset();
  qCustCon.reset();
  qDepotTo.reset();
  qComboxTo.clear();
  qEditTo.reset();
}

TFrInvList* TInvListF::Page() const { return static_cast<TFrInvList*>(qF.data()); }

// Null when there is no page or the page has no controller. Most methods here use the result
// untested, so they may run only after the page has made its controller.
TInvListC* TInvListF::Controller() const { return Page() ? Page()->PurList() : nullptr; }

// The order matters: the route adjusts a tool bar that is already filled, and the first read needs
// the conditions for its query and the grid tied to the row array. An exception is left to the
// page's set-up, which drops this object and the controller.
void TInvListF::Init() {
  SetCaption();
  FTool()->Refresh(Controller()->Rt());
  Controller()->ListRoute().InitToolBar(FTool());
  CreateQryCon();
  FillCol();
  FirstRead();
}

void TInvListF::SetCaption() {
  TFrInvList* page = Page();
  const std::string text = TInvListC::CaptionOf(Controller()->Name());
  page->qPageCaption = text;
  if (QWidget* sheet = page->TabSheet()) {
    sheet->setWindowTitle(QString::fromStdString(text));
    // QTabWidget keeps its pages inside an inner widget, so the tab widget is not the sheet's
    // direct parent and is looked for further up. The search ends at the nearest one, even if it
    // does not hold the sheet.
    for (QWidget* p = sheet->parentWidget(); p; p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
        if (tabs->indexOf(sheet) >= 0) tabs->setTabText(tabs->indexOf(sheet), QString::fromStdString(text));
        break;
      }
  }
  // Only the label gets the spaced form; the page caption and the tab keep the plain text.
  page->lbl_Caption->setText(QString::fromStdString(TFun::InsetSpaceToStr(text, 2)));
  page->lbl_Caption->adjustSize();
  page->spnl_TopToolResize();
}

// ---------------------------------------------------------------- conditions

void TInvListF::CreateQryCon() {
  TFrInvList* page = Page();
  TInvListC& c = *Controller();
  QWidget* panel = page->spnl_TopInput;
  // Painting is held back until the conditions and the button are in place, so the half-built
  // panel does not flicker.
  panel->setUpdatesEnabled(false);
  // 1. the lookup box
  if (c.IsCust()) {
    // Without an installed maker no box is made, and GetQryPam then leaves out the partner keys.
    if (TCustConMaker make = Get(gCustConMaker))
      qCustCon = make(panel, c.IsCustT(), c.CustCpt(), c.CustTyp(), c.CustTip(), c.CustTCpt(), c.CustTTyp(),
                      c.CustTTip(), [this] { return NotUpdating(); });
  }
  // 2. the date or the single date
  if (c.IsDate() && !c.IsOneDate()) {
    // The period and the single date exclude each other; the single-date setting has no effect
    // unless the group asks for a date at all.
    qDateTo = std::make_unique<TDateTo>(panel, c.IsDateT(), c.DateC(), c.DateF(), c.DateTC(), c.DateTF(),
                                        c.IsDateOpt());
    qDateTo->SetDateValue(UserMain ? UserMain->DatePeriod() : std::string());
  } else if (c.IsDate()) {
    qOneDateTo = std::make_unique<TDateEditTo>(panel, "日期", "EDate");
  }
  // 3. the depot
  if (c.IsDepot())
    qDepotTo = std::make_unique<TDepotTo>(panel, c.IsDepotT(), c.DepotC(), c.DepotF(), c.DepotTC(), c.DepotTF());
  // 4. the pick lists and the free text, in this order (diEnd: the free text)
  struct TPickCon {
    // Whether the group's settings ask for this condition; rows that are off create nothing.
    bool On;
    TDcItem List;
    std::string Caption, ListText, Fld;
  };
  // Values 1, 2 and 3 each switch on one of the three CnTypeID boxes below, so at most one of them
  // appears; other values give none.
  const int custType = c.CustType();
  // The order here is the order of creation and also the order in which GetQryPam writes the keys.
  // Several rows share a key: with 费用类别 and 收支项目 both on, each writes "SbjID" and the value of
  // 收支项目 stays. Moving a row can therefore change the query, not just the layout.
  const TPickCon picks[] = {
      {c.IsExp() && c.IsPaySK(), diPurExp, "费用类别", "", "SbjID"},
      {c.IsExp() && !c.IsPaySK(), diSaleExp, "费用类别", "", "SbjID"},
      {c.IsAcc(), diFnAcc, "账户", "", "AccID"},
      {c.IsWrOf(), diWrOf, "核销类别", "", "TypeID"},
      {c.IsCrmLevel(), diCrmLvl, "客户等级", "", "LevelID"},
      {c.IsCustType(), diCustType, "客户类别", "", "CustType"},
      {c.IsSuppType(), diSuppType, "供应商类别", "", "CustType"},
      {c.IsCrmSource(), diCrmSource, "客户来源", "", "CustType"},
      {c.IsInput(), diEnd, c.InputCpt(), "", c.InputFld()},
      {c.IsProType(), diPrjType, "工程类别", "", "Type"},
      {c.IsProState(), diPrjState, "工程状态", "", "PRState"},
      {c.IsArrival(), diArrival, "到货状态", "", "IsEnd"},
      {c.IsDeliver(), diDeliver, "交货状态", "", "IsEnd"},
      {c.IsCmType(), diCmType, "商品类别", "", "CmTypeID"},
      {c.IsBrand(), diCmmBrand, "品牌", "", col::c_Brand},
      {c.IsDIM(), diCmDIM, "产地", "", col::c_DIM},
      {c.IsTag(), diCmmTag, "标签", "", col::c_Tag},
      {c.IsSelBox(), diNode, c.SelBoxCpt(), c.SelBoxList(), "SelID"},
      {c.IsOtherPay(), diSbjOtAll, "收支项目", "", "SbjID"},
      {custType == 1, diSuppType, "供应商类别", "", "CnTypeID"},
      {custType == 2, diCustType, "客户类别", "", "CnTypeID"},
      {custType == 3, diCuSuType, "往来类别", "", "CnTypeID"},
      {c.IsGuy(), diGuy, c.GuyC().empty() ? "经手人" : c.GuyC(), "", c.GuyF()},
  };
  for (const TPickCon& p : picks) {
    if (!p.On) continue;
    if (p.List != diEnd) {
      AddComboxTo(p.List, p.Caption, p.ListText, p.Fld);
      continue;
    }
    // Only one row of the table carries diEnd, so this single pointer is set at most once.
    qEditTo = std::make_unique<TEditTo>(panel, p.Caption, p.Fld);
    qEditTo->SetIsCheckNull(false);
  }
  // 5. the query button
  AddQryBtn();
  // each condition narrows the query and none has to be filled: Enter goes
  // on from an empty one (the partner's look-up box stopped it, "必填项")
  for (QWidget* w : panel->findChildren<QWidget*>())
    if (CtrlTag(w) == cTagRequired) SetCtrlTag(w, cTagOptional);
  panel->setUpdatesEnabled(true);
}

void TInvListF::AddComboxTo(TDcItem DataType, const std::string& zCaption, const std::string& zList,
                            const std::string& zFld) {
  // The constructor takes the field before the list, the reverse of this method's parameters. All
  // are strings, so the compiler would not notice a swap.
  auto con = std::make_unique<TComboxTo>(Page()->spnl_TopInput, DataType, zCaption, zFld, zList);
  con->SetIsCheckNull(false);
  qComboxTo.push_back(std::move(con));
}

void TInvListF::AddQryBtn() {
  QWidget* panel = Page()->spnl_TopInput;
  // Measured from the controls already on the panel, which is why the button is added after the
  // conditions.
  const int left = TCon::PanelMaxPos(panel) + 5;
  qSBtnOk = new QPushButton(QStringLiteral("查询"), panel);
  qSBtnOk->setObjectName(QStringLiteral("SBtn_Ok"));
  qSBtnOk->setIcon(QIcon(TDm::Image(16, kQryBtnImage)));
  // Centred in the height: a panel 61 high puts the button, 27 high, at 17.
  qSBtnOk->setGeometry(left, (panel->height() - kQryBtnHeight) / 2, kQryBtnWidth, kQryBtnHeight);
  qSBtnOk->setAutoDefault(false);
  TFrFrameParent::BlueGetColoring(qSBtnOk);
  qSBtnOk->show();
  QObject::connect(qSBtnOk, &QPushButton::clicked, qSBtnOk, [this] { Btn_OkClick(); });
}

// Counts the conditions really made, not those the settings ask for; the query button is left out.
// FirstRead hides the panel when this is 0.
int TInvListF::ConditionCount() const {
  return (qCustCon ? 1 : 0) + (qDateTo ? 1 : 0) + (qOneDateTo ? 1 : 0) + (qDepotTo ? 1 : 0) +
         static_cast<int>(qComboxTo.size()) + (qEditTo ? 1 : 0);
}

ISuperObject TInvListF::GetQryPam() {
  TInvListC& c = *Controller();
  ISuperObject q = ISuperObject::Object();
  // Each query collects its print parameters anew; otherwise those of earlier queries would pile
  // up.
  c.ClearPrintPam();
  if (c.IsCust() && qCustCon) {
    q.SetS("CustID", qCustCon->CustID());
    q.SetS("CustIdx", qCustCon->Fld());
    c.AddPrintPam(qCustCon->Fld(), qCustCon->Cpt(), qCustCon->CustNM());
  }
  // Three outcomes: a period with a valid start sends field, start and end; a single date sends
  // only "EDate" and adds no print parameter; a missing date condition or an invalid start sends
  // an empty "DateF".
  if (qDateTo && TFun::IsDateValid(qDateTo->SDate())) {
    q.SetS("DateF", qDateTo->Fld());
    q.SetS("SDate", qDateTo->SDateS());
    q.SetS("EDate", qDateTo->EDateS());
    c.AddPrintPam(qDateTo->Fld(), qDateTo->DateCpt(), qDateTo->DateValue());
  } else if (qOneDateTo) {
    q.SetS("EDate", qOneDateTo->Text());
  } else {
    q.SetS("DateF", "");
  }
  if (qDepotTo) {
    q.SetS("DepotID", qDepotTo->DepotID());
    q.SetS("DepotF", qDepotTo->Fld());
    q.SetS("DepotCpt", qDepotTo->Cpt());
    c.AddPrintPam(qDepotTo->Fld(), qDepotTo->Cpt(), qDepotTo->DepotNM());
  }
  // a key written by several conditions: the later one wins, the free text last
  for (const auto& box : qComboxTo) {
    q.SetS(box->Fld(), box->ID());
    c.AddPrintPam(box->Fld(), box->Cpt(), box->Text());
  }
  if (qEditTo) {
    q.SetS(qEditTo->Fld(), qEditTo->Text());
    c.AddPrintPam(qEditTo->Fld(), qEditTo->Cpt(), qEditTo->Text());
  }
  // These fixed keys are written after the conditions, so a condition whose field had one of these
  // names would be overwritten.
  q.SetB("Valid", Page()->IsValidOnly());
  q.SetS("ReList", c.ReList());
  q.SetI("SbjJS", c.SbjJS());
  q.SetO("PrintPam", c.PrintPam());
  return q;
}

// ---------------------------------------------------------------- grid

void TInvListF::FillCol() {
  TFrInvList* page = Page();
  TGridE* gridE = page->GridE();
  TGridData* data = gridE->GridData();
  // Only the sort mark is hidden; the page's constructor has switched on sorting by a click on a
  // caption.
  page->ASG_Data->SetSortIndicatorShown(false);
  data->SetToolBar(FTool());
  data->SetOnCellColor([this](const ISuperObject& zRowData, TGridDrawState AState, hsp::GridCellStyle& AStyle) {
    OnCellColor(zRowData, AState, AStyle);
  });
  // Because the address is passed, a later SetDataList needs no new call here; FillGridData is
  // still called after each change to show the rows.
  data->SetDataRow(&Controller()->DataList());
  TGridBtnMenu* menu = data->BtnMenu();
  menu->Refresh(Controller()->MiBtn());
  menu->SetOnMIClick([this](QObject* Sender, const std::string& BtnCaption, int ACol, int ARow) {
    MIClick(Sender, BtnCaption, ACol, ARow);
  });
  menu->SetFOnShowMenu([this](QObject* Sender, int ACol, int ARow) { return OnShowMenu(Sender, ACol, ARow); });
  if (TGridTipForm* tip = gridE->TipForm())
    tip->SetGetFrameP([this](QWidget* pFrame, int ACol, int ARow) { return GetTipFrame(pFrame, ACol, ARow); });
  // The group's columns go in first, so that the route's InitGridStruc can find and adjust them.
  gridE->GridStrc()->AddCol(Controller()->ColHead());
  Controller()->ListRoute().InitGridStruc(data);
  // a tick in a check-box column (the "选" of the invoice lists) goes into
  // its row, where the tool buttons look for the rows to work on
  QPointer<TFrInvList> guard(page);
  // The callback is stored in the grid, so it holds a guarded page pointer instead of this and
  // looks the grid parts up at each click. A column without a field name writes nothing.
  page->ASG_Data->OnCheckClick = [guard](int zCol, int zRow, bool zOn) {
    if (!guard || !guard->GridE()) return;
    TGridE* g = guard->GridE();
    ISuperObject row = g->GridData()->GetRowData(zRow);
    const std::string field = g->GridStrc()->GetFieldName(zCol);
    if (row.IsObject() && !field.empty()) row.SetB(field, zOn);
  };
}

// The route answers in its own brush and font types, which are translated here. A fixed colour
// wins over a role, and whatever the route leaves unset keeps the style the grid came with.
void TInvListF::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, hsp::GridCellStyle& AStyle) {
  TCellBrush brush;
  TCellFont font;
  Controller()->OnCellColor(zRowData, AState, brush, font);
  if (brush.Color)
    AStyle.Background = hsp::BgrToColor(*brush.Color);
  else if (brush.Role)
    AStyle.Background = TDm::BGColor(*brush.Role);
  if (font.Color)
    AStyle.Text = hsp::BgrToColor(*font.Color);
  else if (font.Role)
    AStyle.Text = TDm::BGColor(*font.Role);
  // Unset and false differ: unset leaves the font alone, false switches the strike-out off.
  if (font.StrikeOut) AStyle.Font.setStrikeOut(*font.StrikeOut);
  if (font.Bold) AStyle.Font.setBold(*font.Bold);
}

bool TInvListF::OnShowMenu(QObject* Sender, int ACol, int ARow) {
  hsp::DataGrid* grid = Page()->ASG_Data;
  // The row the menu opens on becomes the only selected one, so the user sees which row the
  // command will get.
  grid->ClearRowSelection();
  grid->SelectRow(ARow);
  const ISuperObject row = Page()->GridE()->GridData()->GetRowData(ARow);
  // Without row data the route is not asked and the answer is true.
  if (row.IsNil()) return true;
  auto* menu = qobject_cast<TGridBtnMenu*>(Sender);
  if (!menu) return Controller()->MenuShowing(nullptr, row);
  // The adapter lives only for this call, so a route must not keep the pointer it is given.
  TListRowMenuOf<TGridBtnMenu> rowMenu(*menu);
  return Controller()->MenuShowing(&rowMenu, row);
}

bool TInvListF::GetTipFrame(QWidget* pFrame, int, int ARow) {
  ISuperObject row = Page()->GridE()->GridData()->GetRowData(ARow);
  if (row.IsNil()) return false;
  // The route decides first whether there is a tip. It works on this same row variable, so the
  // reader gets the row with "TypeGID" and anything the route added.
  if (!Controller()->OpenInfoDlg(row)) return false;
  TTipReader read = Get(gTipReader);
  return read ? read(pFrame, Controller()->TypeGID(), ARow, row) : false;
}

// ---------------------------------------------------------------- reads

namespace {
// The wait overlay's text while the page reads.
constexpr const char* kReadingText = "正在读取数据，请稍后...";
}  // namespace

// Group 2999 runs a query built from its fresh conditions, group 3000 the stored last one. Without
// conditions the panel is hidden, but the query still carries the valid switch and the group's
// fixed values.
void TInvListF::FirstRead() {
  if (ConditionCount() > 0) {
    // opens on the default period or, from the group number on, on the last query
    if (Controller()->TypeGID() < kLastQueryGroups)
      StartRead(TInvListC::rdQuery, GetQryPam());
    else
      StartRead(TInvListC::rdLast, ISuperObject());
  } else {
    Page()->spnl_TopInput->hide();
    StartRead(TInvListC::rdQuery, GetQryPam());
  }
}

void TInvListF::StartRead(int zKind, const ISuperObject& zQry) {
  // Every start takes a new number, which makes the answers of all earlier reads outdated.
  const int no = ++FReadNo;
  TInvListC* c = Controller();
  // Done before the count and the overlay: if preparing raises an error, no overlay is left open
  // without a read to close it.
  std::shared_ptr<TListRead> read = c->PrepareRead(static_cast<TInvListC::TReadKind>(zKind), zQry);
  std::weak_ptr<int> alive = FAlive;
  ++FReadsPending;
  Page()->BeginWaitSave(kReadingText);  // the overlay stays while any read runs
  Page()->Tasks().Exe(
      ISuperObject(),
      [this, alive, no, read](ISuperObject&) {
        // Tested before any member is touched, since the form logic may be gone by now.
        if (alive.expired()) return;
        // With reads 4 and 5 running, the end of 4 lowers the count from 2 to 1: the overlay stays
        // and ReadDone drops its rows. The end of 5 brings 0, closes the overlay and shows its
        // rows. Outdated reads have to be counted too, or the overlay would never close.
        if (--FReadsPending == 0) Page()->EndWaitSave();
        ReadDone(no, *read);
      },
      [c, read](ISuperObject&) { c->RunRead(*read); });
}

void TInvListF::ReadDone(int zReadNo, const TListRead& zRead) {
  if (zReadNo != FReadNo) return;  // a later read has started: its rows are the ones to show
  Shown([&] {
    // A nil answer leaves both the row array and the grid as they were.
    if (Controller()->TakeRead(zRead)) Page()->GridE()->GridData()->FillGridData(false);
  });
}

bool TInvListF::ReadFromDataBase() {
  ++FReadNo;  // supersedes every read still running
  // When the look-up box does not accept its typed text, no read starts and the grid keeps its
  // rows.
  if (qCustCon && !qCustCon->TakeTyped()) return true;
  // read on the task thread like the first read, so that a long report
  // leaves the window free under the wait overlay
  Shown([&] { StartRead(TInvListC::rdQuery, GetQryPam()); });
  return true;
}

// The page calls this on its later activations; the route decides whether coming back to the page
// is worth a new read.
void TInvListF::ActionReadFromDB() {
  if (Controller()->IsActionReadFromDB()) RefreshList();
}

void TInvListF::RefreshList() {
  // a list that has read no query yet has none to read again
  if (Controller()->DataList().IsNil()) return;
  // Repeats the route's current query; conditions changed since then but not yet queried have no
  // effect.
  Shown([&] { StartRead(TInvListC::rdTemp, ISuperObject()); });
}

// ---------------------------------------------------------------- commands

ISuperObject TInvListF::ToolData() {
  TGridE* gridE = Page()->GridE();
  ISuperObject data = ISuperObject::Object();
  const ISuperObject& rows = Controller()->DataList();
  if (!rows.IsNil()) {
    // The route gets its own array, the selected rows and the current row. Before the first rows
    // arrive these three keys are missing and only "Grid" is sent.
    data.SetO("Data", Controller()->DataListCopy());
    data.SetO("SelData", gridE->GridData()->SelectRows());
    data.SetO("RowData", gridE->GridData()->GetRowData(Page()->ASG_Data->Row()));
  }
  data.SetO("Grid", gridE->GridStrc()->ColStrc());
  return data;
}

bool TInvListF::ToolBtnClick(QObject* Sender) {
  const std::string name = Sender ? Sender->objectName().toStdString() : std::string();
  // Closing needs no data, so none is collected from the grid.
  if (name == "T_Exit") {
    ExcBtn(ISuperObject(), name);
    return true;
  }
  Shown([&] { ExcBtn(ToolData(), name); });
  return true;
}

// A menu command hands over just the row it was opened on, not the bundle ToolData makes for tool
// buttons.
void TInvListF::MIClick(QObject*, const std::string& BtnCaption, int, int ARow) {
  Shown([&] { ExcBtn(Page()->GridE()->GridData()->GetRowData(ARow), BtnCaption); });
}

void TInvListF::ExcBtn(const ISuperObject& zData, const std::string& zName) {
  if (zName == "T_Exit") {
    // the page is freed later: nothing of it is touched after this
    Page()->FreeTabSheet();
    return;
  }
  // Only an answer with rows counts as newer data; after a command without rows, a read still
  // running may deliver its own.
  if (Controller()->ExcFun(zData, zName)) {
    ++FReadNo;  // these rows are newer than any read still running
    Page()->GridE()->GridData()->FillGridData(false);
  }
}
