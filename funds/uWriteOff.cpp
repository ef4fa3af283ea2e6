/*
 * Lays out the write-off page and links its widgets to the controller. Init makes the controller,
 * loads the document asked for, then builds the form logic, which shapes the page by kind and
 * fills it. A cell edit goes from the grid through SumRLCell into the controller, and the sums,
 * the difference and the state image are read back from there, so the widgets hold no totals of
 * their own. A save ends the open cell edit, copies date and remark into the header, checks, and
 * sends on a task; SaveTaken refills the page when the answer arrives.
 */
#include "funds/uWriteOff.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "funds/uWOffC.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "ui/uBaseC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uDialog.h"
#include "ui/uEditCols.h"
#include "ui/uGridData.h"
#include "ui/uGridFit.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uTool.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kCaptionPx = 23;
// The header's columns on a narrow page; room for the caption left of a
// header box, and the header's row.
constexpr int kNarrowCols = 8;
constexpr int kCptWidth = 84;
constexpr int kCtrlH = 27;
// Half the width of the middle panel between the lists.
constexpr int kHalfGap = 46;
constexpr int kListHeadH = 30;
constexpr int kListFootH = 28;

// The first 10 characters of a stored date ("yyyy-mm-dd"); empty for none.
QString DayText(TDateTime d) { return d <= 1 ? QString() : Q(TFun::DateToStrA(d)).left(10); }

}  // namespace

// ---------------------------------------------------------------------------
// the page

TFrWriteOff::TFrWriteOff(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 700);
  QVBoxLayout* column = EditBody(this, sPanel1);

  spnl_TopTool = EditTopTool(sPanel1, lbl_Caption, lbl_Code);
  lbl_Caption->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: bold;").arg(kCaptionPx));
  // The children of this panel are placed by hand, so the page watches its resizes and eventFilter
  // places them again.
  spnl_TopTool->installEventFilter(this);
  column->addWidget(spnl_TopTool);

  spnl_TopInput = PagePanel(sPanel1, "spnl_TopInput", 48);
  edt_Cust = Named(new CapComboEdit(spnl_TopInput), "edt_Cust");
  edt_CustTo = Named(new CapComboEdit(spnl_TopInput), "edt_CustTo");
  SBtn_Qry = Named(new QPushButton(QStringLiteral("查询往来账"), spnl_TopInput), "SBtn_Qry");
  SBtn_Qry->setCursor(Qt::PointingHandCursor);
  lbl_CE = Named(new QLabel(spnl_TopInput), "lbl_CE");
  lbl_CE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl_CE->setStyleSheet(QStringLiteral("color: #FF0000; font-size: 15px; font-weight: bold;"));
  edt_Order = Named(new CapDateEdit(spnl_TopInput), "edt_Order");
  edt_Order->SetCaption(QStringLiteral("日期"));
  spnl_TopInput->installEventFilter(this);
  column->addWidget(spnl_TopInput);

  spnl_List = PagePanel(sPanel1, "spnl_List");
  spnl_List->installEventFilter(this);
  // The members are references to the page's own pointers, so the loop below fills spnl_GL,
  // ASG_DataR and the others directly while building both sides alike.
  struct TSide {
    QFrame*& Panel;
    QLabel*& Caption;
    DataGrid*& Grid;
    QLabel*& Sum;
    const char* Names[4];
  } sides[] = {{spnl_GL, lbl_IL, ASG_DataL, lbl_SumL, {"spnl_GL", "lbl_IL", "ASG_DataL", "lbl_SumL"}},
               {spnl_GR, lbl_IR, ASG_DataR, lbl_SumR, {"spnl_GR", "lbl_IR", "ASG_DataR", "lbl_SumR"}}};
  for (TSide& s : sides) {
    s.Panel = PagePanel(spnl_List, s.Names[0]);
    auto* box = new QVBoxLayout(s.Panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    s.Caption = Named(new QLabel(s.Panel), s.Names[1]);
    s.Caption->setFixedHeight(kListHeadH);
    s.Caption->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold; color: #0000FF;"));
    box->addWidget(s.Caption);
    s.Grid = EditGrid(s.Panel, s.Names[2]);
    // a half-width list scrolls sideways by whole columns, so that bringing
    // "本次核销" into sight never leaves a cut caption at its left edge
    s.Grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    box->addWidget(s.Grid, 1);
    s.Sum = Named(new QLabel(s.Panel), s.Names[3]);
    s.Sum->setFixedHeight(kListFootH);
    s.Sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.Sum->setContentsMargins(0, 0, 10, 0);  // 10 pixels from the panel's right edge
    s.Sum->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold;"));
    box->addWidget(s.Sum);
  }
  spnl_GC = PagePanel(spnl_List, "spnl_GC");
  img_Z = Named(new QLabel(spnl_GC), "img_Z");
  img_Z->setPixmap(StateImage(3));
  img_Z->setAlignment(Qt::AlignCenter);
  img_State = Named(new QLabel(spnl_GC), "img_State");
  img_State->setAlignment(Qt::AlignCenter);
  SetStateImg(2);
  column->addWidget(spnl_List, 1);

  spnl_BttGrid = EditNoteBar(sPanel1, edt_Node);
  column->addWidget(spnl_BttGrid);

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(spnl_TopInput);
}

TFrWriteOff::~TFrWriteOff() {
  // the form logic first, then the controller
  FWF.reset();
  // TWOffF keeps no controller pointer and asks the page through WC(), so the controller has to
  // outlive it.
  FWC.reset();
  FPnlMF.reset();
}

void TFrWriteOff::OpenCrrn(const ISuperObject& pParm) {
  const std::string id = TJons::S(pParm, "CrrnID");
  // The id already shown is not read again, so coming back to the tab keeps the ticks and amounts
  // held in the controller.
  if (id.empty() || id == FWC->AID()) return;
  if (!FWC->SetAID(id)) TDlg::ShowMsgW(FWC->Mess());
}

void TFrWriteOff::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  FWC = std::make_unique<TWOffC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  // Runs before the form logic exists: it needs only the controller, and the FillFormData below
  // then shows whatever was loaded.
  OpenCrrn(pParm);
  FWF = std::make_unique<TWOffF>(this);
  FWF->Init();
  FillFormData();
}

void TFrWriteOff::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  if (!FWC || !FWF) return;
  OpenCrrn(pParm);
  FillFormData();
}

void TFrWriteOff::FillFormData() {
  if (!FWF) return;
  FWF->FillData();
  ShowEdit(FWC->State());
  // Cleared last, so an edit mark set while the page was being filled does not remain.
  SetIsEdit(false);
}

void TFrWriteOff::Action() {
  TFrFrameParentClient::Action();
  PlaceHeader();
  // isVisibleTo asks whether the box itself is hidden, which also works before the page is on
  // screen. For a saved write-off the partner box is disabled and the date is taken; when that is
  // disabled too, the focus stays where it is.
  QWidget* first = edt_Cust->isVisibleTo(this) && edt_Cust->isEnabled() ? static_cast<QWidget*>(edt_Cust)
                                                                         : static_cast<QWidget*>(edt_Order);
  if (first->isEnabled()) first->setFocus();
  PlaceCaption();
}

// Ending the edit reports the cell to SumRLCell, which puts a value still in the cell editor into
// the controller. SaveData relies on this before it checks the sums.
void TFrWriteOff::EndGridEdit() {
  if (!FWF) return;
  for (TGridTEdit* g : {FWF->GridL(), FWF->GridR()})
    if (g) g->EndEdit();
}

void TFrWriteOff::PlaceCaption() { PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code); }

void TFrWriteOff::PlaceHeader() {
  QWidget* p = spnl_TopInput;
  const int w = p->width();
  // a box spans two columns
  const int colW = w / EditHeaderCols(w, kNarrowCols);
  const int top = (p->height() - kCtrlH) / 2;
  // Caption, box and gap together fill two columns: with colW 128 the box is 256 - 84 - 8 = 164
  // wide, and the next one starts at 84 + 164 + 8 = 256. Below a colW of 106 the minimum of 120
  // applies and the boxes run past their columns.
  const int boxW = std::max(120, 2 * colW - kCptWidth - 8);
  int x = 0;
  for (CapComboEdit* e : {edt_Cust, edt_CustTo}) {
    // A hidden second partner takes no room, so the query button moves up to the first box.
    if (!e->isVisibleTo(p)) continue;
    e->setGeometry(x + kCptWidth, top, boxW, kCtrlH);
    x += kCptWidth + boxW + 8;
  }
  SBtn_Qry->setGeometry(x + 4, top, std::max(96, colW - 8), kCtrlH);
  x = SBtn_Qry->geometry().right() + 10;
  // the date at the right end, 10 pixels from the edge
  const int dateW = std::min(boxW, 130);
  edt_Order->setGeometry(w - 10 - dateW, top, dateW, kCtrlH);
  // Keeps 52 pixels free before the date box for its caption: on a width of 1024 with a date 130
  // wide, the date starts at 884 and the difference ends at 832.
  const int ceRight = edt_Order->x() - kCptWidth / 2 - 10;
  // On a narrow page the button can reach past ceRight; the width then stays at 0 instead of going
  // negative.
  lbl_CE->setGeometry(x, top, std::max(0, ceRight - x), kCtrlH);
}

void TFrWriteOff::spnl_GridResize() {
  const int w = spnl_List->width(), h = spnl_List->height();
  const bool right = spnl_GR->isVisibleTo(spnl_List);
  if (right) {
    // For a width of 1000 each list gets 500 - 46 = 454 and the middle panel the 92 left over. An
    // odd width gives its spare pixel to the middle, as that is worked out as w - 2 * half.
    const int half = std::max(0, w / 2 - kHalfGap);
    spnl_GL->setGeometry(0, 0, half, h);
    spnl_GR->setGeometry(w - half, 0, half, h);
    spnl_GC->setGeometry(half, 0, w - 2 * half, h);
    // the middle images centred vertically
    const int imgH = 40, gcW = spnl_GC->width();
    img_Z->setGeometry(0, h / 2 - imgH, gcW, imgH);
    img_State->setGeometry(0, h / 2, gcW, imgH);
  } else {
    spnl_GL->setGeometry(0, 0, w, h);
  }
  // Without a right list SumR is SumL, so there is no difference to show.
  lbl_CE->setVisible(right);
}

void TFrWriteOff::SetStateImg(int zIdx) {
  FStateImg = zIdx;
  img_State->setPixmap(StateImage(zIdx));
}

QPixmap TFrWriteOff::StateImage(int zIdx) {
  // 0 left larger (">"), 1 right larger ("<"), 2 equal ("="), 3 the two
  // sides set against each other (the arrows of the middle panel)
  const int s = 36;
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor red(0xE0, 0x30, 0x30), green(0x20, 0xA0, 0x50), blue(0x30, 0x70, 0xD0);
  auto pen = [&p](const QColor& c) { p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
  switch (zIdx) {
    case 0:
      pen(red);
      p.drawPolyline(QPolygon({QPoint(11, 8), QPoint(26, 18), QPoint(11, 28)}));
      break;
    case 1:
      pen(red);
      p.drawPolyline(QPolygon({QPoint(25, 8), QPoint(10, 18), QPoint(25, 28)}));
      break;
    case 2:
      pen(green);
      p.drawLine(8, 13, 28, 13);
      p.drawLine(8, 23, 28, 23);
      break;
    // Takes 3 and any index outside 0 to 2, so an unknown index still yields an image.
    default: {
      p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(6, 12, 30, 12);
      p.drawPolyline(QPolygon({QPoint(24, 6), QPoint(30, 12), QPoint(24, 18)}));
      p.drawLine(6, 24, 30, 24);
      p.drawPolyline(QPolygon({QPoint(12, 18), QPoint(6, 24), QPoint(12, 30)}));
      break;
    }
  }
  return pm;
}

bool TFrWriteOff::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == spnl_TopTool) PlaceCaption();
    if (watched == spnl_TopInput) PlaceHeader();
    if (watched == spnl_List) spnl_GridResize();
  }
  // The resize is passed on after the placing, not swallowed, so the panels and the base class
  // still handle it.
  return TFrFrameParentClient::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// the form logic

TWOffF::TWOffF(TFrWriteOff* zFrame) : TBusnEditF(zFrame, zFrame->spnl_TopTool), FFrame(zFrame) {}

TWOffF::~TWOffF() { Free(FGridL, FGridR, FCustTipWto, qCustTip); }

void TWOffF::Init() {
  TWOffC* c = WC();
  TFrWriteOff* f = FFrame;
  FTypeID = c->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  f->lbl_Caption->setText(Q(c->Name()));
  f->lbl_IL->setText(Q(c->WoLCpt()));
  f->lbl_IR->setText(Q(c->WoRCpt()));
  f->edt_Cust->SetCaption(Q(c->CustCpt()));
  const bool custT = c->IsCustT();
  f->edt_CustTo->setVisible(custT);
  if (!c->DateC().empty()) f->edt_Order->SetCaption(Q(TBaseC::DateCaption(c->DateC())));
  // the right list and the middle panel only for a kind with a right list
  f->spnl_GR->setVisible(c->HasRight());
  f->spnl_GC->setVisible(c->HasRight());
  // the second box first: the binding of the form logic is the first partner's
  if (custT) {
    f->edt_CustTo->SetCaption(Q(c->CustTCpt()));
    CreateCustTip(f->edt_CustTo, c->CustTCpt(), c->CustTTyp(), c->CustTTip(), false,
                  [this](const ISuperObject&) { Edited(); });
    // CreateCustTip leaves its result in qCustTip, so the second partner's is moved out before the
    // next call puts the first partner's there.
    FCustTipWto = std::move(qCustTip);
  }
  CreateCustTip(f->edt_Cust, c->CustCpt(), c->CustTyp(), c->CustTip(), false,
                [this](const ISuperObject&) { Edited(); });
  QObject::connect(f->SBtn_Qry, &QPushButton::clicked, f, [this] { QryClick(); });
  // textEdited fires for typing only, not for text set by code, so FillData does not mark the page
  // as edited.
  QObject::connect(f->edt_Order, &QLineEdit::textEdited, f, [this] { Edited(); });
  QObject::connect(f->edt_Node, &QLineEdit::textEdited, f, [this] { Edited(); });
  InitCol();
  f->PnlMF()->SetLastNextCon(f->ASG_DataL);
  // Showing or hiding the second box and the right list resizes none of the watched panels, so
  // both layouts are run here by hand.
  f->PlaceHeader();
  f->spnl_GridResize();
}

void TWOffF::InitCol() {
  TFrWriteOff* f = FFrame;
  // Kind and side both go into the key, as in "TFrWriteOff301L", so the two grids and the
  // different kinds do not share one.
  const std::string key = f->metaObject()->className() + std::to_string(WC()->TypeID());
  auto make = [&](hsp::DataGrid* grid, bool right, ISuperObject* rows) {
    auto g = std::make_unique<TGridTEdit>(grid, key + (right ? "R" : "L"));
    for (const TCol& col : TWOffC::Cols()) g->AddCol(col.Field, col.Caption, col.Width, col.Alg, col.ColType, col.IsEdit);
    g->FillGridHeader();
    // The grid gets the address of FRowsL or FRowsR, not the rows. FillGrids can therefore swap
    // the array behind it, and the member has to live as long as the grid.
    g->SetDataRow(rows);
    g->SetIsCellEdit([this, right](QObject*, int, int r) { return OnIsCellEdit(right, r); });
    g->SetEditDone([this, right](QObject*, int c, int r) { return SumRLCell(right, c, r); });
    return g;
  };
  FGridL = make(f->ASG_DataL, false, &FRowsL);
  FGridR = make(f->ASG_DataR, true, &FRowsR);
  // Leaving the left grid leads to the right one only when it is shown; otherwise straight to the
  // remark.
  FGridL->SetLastNextCon(WC()->HasRight() ? static_cast<QWidget*>(f->ASG_DataR) : f->edt_Node);
  FGridR->SetLastNextCon(f->edt_Node);
}

bool TWOffF::OnIsCellEdit(bool zRight, int ARow) const {
  const TGridTEdit* g = zRight ? FGridR.get() : FGridL.get();
  if (!g) return false;
  // only the rows of a document
  return !TJons::S(g->GridData()->GetRowData(ARow), "Code").empty();
}

void TWOffF::FillGrids() {
  // Taken again at each fill, because a load, a query or Clear may have replaced the controller's
  // arrays since.
  FRowsL = WC()->RowsL();
  FRowsR = WC()->RowsR();
  FGridL->FillGridData();
  if (WC()->HasRight()) FGridR->FillGridData();
  // the document numbers shown whole
  for (TGridTEdit* g : {FGridL.get(), FGridR.get()})
    if (g) FitColToCells(g->FGrid(), g->GridStrc()->GetFieldIndex("Code"));
}

void TWOffF::FillData() {
  TWOffC* c = WC();
  TFrWriteOff* f = FFrame;
  // While the update runs IsUpdating is true and SumRLCell returns at once, so filling the grids
  // cannot write cell values back into the controller.
  BeginUpdate();
  f->SetIsSysUpdate(true);
  f->lbl_Code->setText(Q("单号：" + c->Code()));
  if (CustTipOne()) CustTipOne()->Init(c->CustID(), c->CustNM());
  if (FCustTipWto) FCustTipWto->Init(c->CustTID(), c->CustTNM());
  f->edt_Order->SetDateText(DayText(c->PaySRFn().FDate()));
  f->edt_Node->setText(Q(c->PaySRFn().Node()));
  FillGrids();
  IsEnabledControl();
  CheckRL();
  f->SetIsSysUpdate(false);
  EndUpdate();
}

void TWOffF::CheckRL() {
  TWOffC* c = WC();
  TFrWriteOff* f = FFrame;
  const TWoDiff d = c->Diff();
  f->lbl_CE->setText(Q(d.Text));
  f->SetStateImg(d.Img);
  f->lbl_SumL->setText(Q(MoneyText(c->SumL())));
  f->lbl_SumR->setText(Q(MoneyText(c->SumR())));
}

// Carries one edited cell into the controller and shows the result. The grid row is first mapped
// to its index in the data, since TickRow and SetAmount count in the controller's list. Every path
// answers true, also those that change nothing.
bool TWOffF::SumRLCell(bool zRight, int ACol, int ARow) {
  if (IsUpdating()) return true;
  TGridTEdit* g = zRight ? FGridR.get() : FGridL.get();
  if (!g) return true;
  hsp::DataGrid* grid = g->FGrid();
  const int idx = g->GridData()->GetDataIdx(ARow);
  if (idx < 0) return true;
  const std::string field = g->GridStrc()->GetFieldName(ACol);
  // the grid keeps the ticks of a list that may not change; ending its edit
  // still reports the current cell, which changes nothing here
  if (!g->CanEditCell(ACol, ARow)) return true;
  if (field == "Sel")
    WC()->TickRow(zRight, idx, grid->Checked(ACol, ARow));
  else if (field == "MoneyT")
    WC()->SetAmount(zRight, idx, StrToFloatDef(grid->Cells(ACol, ARow).toStdString(), 0));
  else
    return true;
  // The controller may have changed more than the edited cell: 150 typed against an open amount of
  // 100 is stored as 100 with the row ticked, and a tick fills the amount. The row is redrawn to
  // show that.
  g->GridData()->UpdateRowData(ARow);
  CheckRL();
  Edited();
  return true;
}

void TWOffF::QryClick() {
  TWOffC* c = WC();
  // The partners of a saved write-off are fixed; only a new one may replace its lists.
  if (!c->IsNewSt()) return;
  TCustTip* one = CustTipOne();
  if (one && one->CustID().empty()) {
    TDlg::ShowMsgW("请输入有效的" + c->CustCpt() + "！");
    return;
  }
  bool ok = !one || c->SetCust(one->CustID(), one->CustNM());
  // Skipped when the first read failed, so Mess() still holds that reason for the message below.
  if (ok && FCustTipWto) ok = c->SetCustTo(FCustTipWto->CustID(), FCustTipWto->CustNM());
  BeginUpdate();
  // Refilled after a failure too: the first partner's items may already be in the lists when the
  // second read fails.
  FillGrids();
  CheckRL();
  EndUpdate();
  if (!ok) TDlg::ShowMsgW(c->Mess());
}

bool TWOffF::CheckErr() {
  const TFnCheck chk = WC()->CheckInput();
  // A TFnCheck that tests true carries a refusal, so a false one means the input passed.
  if (!chk) return true;
  TDlg::ShowMsgW(chk.Mess);
  return false;
}

void TWOffF::InputsToHeader() {
  TFrWriteOff* f = FFrame;
  TPayFn& fn = WC()->PaySRFn();
  const QDate d = f->edt_Order->Date();
  // An empty or unreadable date leaves the header's date as it was.
  if (d.isValid()) fn.SetFDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  fn.SetNode(f->edt_Node->text().toStdString());
}

bool TWOffF::SaveData(TSaveType zSaveType) {
  TFrWriteOff* f = FFrame;
  // Has to come before the check, or an amount still in the cell editor would be missing from the
  // sums compared.
  f->EndGridEdit();
  InputsToHeader();
  if (!CheckErr()) return false;
  // the request is made here, sent on a task under the wait overlay, and
  // taken in when it comes back (nothing of it if the page is gone by then)
  TFnSend send;
  // Nothing was sent in this case; SaveTaken(false) only shows the reason left in Mess().
  if (!WC()->PrepareSubmit(zSaveType, send)) return SaveTaken(false);
  SendOnTask("正在提交保存数据，请稍后...", send.Route, send.Fun, send.Request,
             [this, zSaveType](ISuperObject& a) { return SaveTaken(WC()->TakeSubmit(zSaveType, a)); });
  // The outcome is not known yet, so the caller must not take this false for a failed save.
  return false;
}

// A failure leaves the page and its edit mark alone, so the user can correct the input and save
// again. A success refills everything from the controller, which TakeSubmit has loaded by then.
bool TWOffF::SaveTaken(bool zOk) {
  TFrWriteOff* f = FFrame;
  if (!zOk) {
    TDlg::ShowMsgW(WC()->Mess());
    return false;
  }
  TJons::ShowTip(WC()->Mess());
  f->FillFormData();
  // FillFormData has just set the enabled states, and the partner box is enabled only for a new
  // write-off. The focus goes back to the header when the controller holds a blank one again, and
  // stays put for a saved one.
  if (f->edt_Cust->isEnabled()) f->Action();
  return true;
}

void TWOffF::NewClick() {
  // The question comes only when there are unsaved edits; an unedited page is cleared at once.
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN("确定放弃修改，新建空白单据吗？")) return;
  WC()->Clear();
  FFrame->FillFormData();
}

void TWOffF::IsEnabledControl() {
  TWOffC* c = WC();
  TFrWriteOff* f = FFrame;
  const bool isNew = c->IsNewSt(), audit = c->IsAuditSt();
  for (QWidget* w : {static_cast<QWidget*>(f->edt_Cust), static_cast<QWidget*>(f->edt_CustTo),
                     static_cast<QWidget*>(f->SBtn_Qry)})
    w->setEnabled(isNew);
  const bool byHand = TFnEditC::BookAudits();
  // Audit locks the lists, the date and the remark only where BookAudits() is true; where it is
  // false an audited write-off can still be changed. The partner boxes follow isNew alone.
  const bool editable = !(byHand && audit);
  for (TGridTEdit* g : {FGridL.get(), FGridR.get()})
    if (g) g->SetReadOnly(!editable);
  f->edt_Order->setEnabled(editable);
  f->edt_Node->setEnabled(editable);
  // The commands follow the document state from the controller, so this has to run after each
  // load, save or Clear; FillData sees to that.
  ApplyCommands(DocCommands(c->DocState()));
}
