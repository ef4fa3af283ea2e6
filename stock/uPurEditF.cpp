/*
 * Runs the stock document form between the page's widgets and the controller. Init lays out and
 * wires the inputs, and FillData carries the header object into them. Changes go back to the
 * header at once for the partner and the depots, and in InputsToHeader just before a save for the
 * other header inputs. A save then passes CheckSave and PrepareSubmit, is sent on a task, and
 * SaveTaken shows the result. BeginUpdate and EndUpdate bracket a fill, and change handlers look
 * at that state so that filling is not treated as the user's work. Init has to run before the
 * fill, as it makes the grid, the pay panel and the boxes.
 */
#include "stock/uPurEditF.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uDataPostEx.h"
#include "ui/uControlFun.h"
#include "ui/uReadListData.h"
#include "ui/uDialog.h"
#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "ui/uVclUtils.h"
#include "funds/uInvPay.h"
#include "funds/uPurPay.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/ToggleSwitch.h"
#include "shell/uUserMain.h"
#include "stock/uInvEditC.h"
#include "stock/uLogstAddr.h"
#include "ui/uInvMenuLast.h"
#include "stock/uPurEdit.h"
#include "stock/uPurGrid.h"
#include "ui/uGridEdit.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Room for the caption left of a header input.
constexpr int kCaptionWidth = 72;

// The caption of a captioned input as a message names it: the words only,
// without the tags and padding of a toned caption.
std::string CaptionText(QWidget* w) {
  hsp::BoundCaption* b = hsp::CaptionOf(w);
  if (!b) return std::string();
  const QString cpt = b->Caption();
  const QString words = Qt::mightBeRichText(cpt) ? QTextDocumentFragment::fromHtml(cpt).toPlainText() : cpt;
  return words.trimmed().toStdString();
}

// The first 10 characters of a stored date ("yyyy-mm-dd"); empty for none.
QString DayText(TDateTime d) {
  // A value of 1 or less counts as no date and gives an empty text, which leaves the date input
  // empty.
  if (d <= 1) return QString();
  return Q(TFun::DateToStrA(d)).left(10);
}

}  // namespace

TPurEditF::TPurEditF(TFrPurEdit* zFrame)
    : TBusnEditF(zFrame, zFrame->spnl_TopTool, zFrame->spnl_TopInput), FFrame(zFrame) {
  OnTool("T_Exp", [this] { ExportClick(); });
}

TPurEditF::~TPurEditF() { Free(qPurGridObj, qPurPayObj, FDepotBox, FDepotTBox, FGuyBox, FProBox, FLogBox); }

TInvEditC* TPurEditF::PIC() const { return FFrame->PIC(); }

// ---- set-up

void TPurEditF::Init() {
  TInvEditC* c = PIC();
  FTypeID = c->TypeID();
  CreateCustTip(FFrame->edt_Cust, c->CustCpt(), c->CustTyp(), c->CustTip(), false,
                [this](const ISuperObject& items) { CustChosen(items); });
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(c->Rt()));
  // The pay panel is made before the grid, because the grid is given its edt_Sum and gets its
  // edt_Disc as the control that follows the last cell.
  qPurPayObj = std::make_unique<TPurPay>(FFrame, c, c->SrfObj());
  // A callback rather than a value, since the partner can change after Init. Without a CustTip the
  // answer is no.
  qPurPayObj->SetIsSysCust([this] { return CustTip() && CustTip()->CustIsSys(); });
  qPurPayObj->Init();
  Layout();

  qPurGridObj = std::make_unique<TPurGrid>();
  qPurGridObj->Init(FFrame->GridE(), c, FFrame->cbb_Depot, qPurPayObj->edt_Sum, [this] { Edited(); });
  FFrame->GridE()->SetLastNextCon(qPurPayObj->edt_Disc);
  // The grid can set the document's depot itself, and the header box then follows. The update
  // bracket keeps a change event of SetID from making DepotChange refill the very grid that is
  // calling. SetDepotPos comes after it, because the new depot may differ in having bins.
  qPurGridObj->OnDepotSet = [this] {
    BeginUpdate();
    FDepotBox->SetID(PIC()->SrObj()->DepotID());
    EndUpdate();
    SetDepotPos();
  };

  FDepotBox = std::make_unique<TuComboBox>(FFrame->cbb_Depot, diDepot, false);
  // Built from FDepotBox, so that box has to be made first.
  FDepotTBox = std::make_unique<TuComboBox>(FFrame->cbb_DepotTo, *FDepotBox);
  FGuyBox = std::make_unique<TuComboBox>(FFrame->cbb_Guy, diGuy, false);
  // Layout has settled by now which inputs show. A hidden project or logistics input gets no box,
  // so FProBox and FLogBox can be null and their uses test for it. isVisibleTo answers for the
  // input within the page, where isVisible would say no as long as the page itself is not on
  // screen.
  if (FFrame->cbb_Project->isVisibleTo(FFrame))
    FProBox = std::make_unique<TuComboBox>(FFrame->cbb_Project, diProject, true);
  if (FFrame->cbb_Logst->isVisibleTo(FFrame))
    FLogBox = std::make_unique<TuComboBox>(FFrame->cbb_Logst, diLogst, true);
  FDepotBox->SetOnChange([this](QObject*) { DepotChange(); Edited(); });
  FDepotTBox->SetOnChange([this](QObject*) { DepotChangeTo(); Edited(); });
  FGuyBox->SetOnChange([this](QObject*) { Edited(); });
  if (FProBox) FProBox->SetOnChange([this](QObject*) { Edited(); });
  if (FLogBox) FLogBox->SetOnChange([this](QObject*) { SetCustAddr(); Edited(); });
  WireEdits();
}

void TPurEditF::Layout() {
  TInvEditC* c = PIC();
  TFrPurEdit* f = FFrame;
  // The project input needs both the type's switch and the one of UserMain; without a UserMain it
  // stays hidden.
  const bool isPro = c->IsProject() && UserMain && UserMain->B_IsPro();
  // The order of this table is the order on screen, as the inputs shown are placed one after
  // another.
  struct TIn {
    QWidget* w;
    bool show;
    bool required;
  } ins[] = {{f->edt_Cust, c->IsCust(), true},        {f->edt_Order, c->IsDate(), false},
             {f->edt_Arrival, c->IsDateT(), false},   {f->cbb_Depot, c->IsDepot(), true},
             {f->cbb_DepotTo, c->IsDepotT(), true},   {f->cbb_Project, isPro, false},
             {f->cbb_Guy, true, true},                {f->cbb_Logst, c->IsLogst(), false},
             {f->edt_LogCode, c->IsLogst(), false}};
  // the type's captions (a type without one keeps the input's own)
  const std::pair<hsp::BoundCaption*, std::string> cpts[] = {{f->edt_Cust, c->CustCpt()},
                                                             {f->edt_Order, TBaseC::DateCaption(c->DateC())},
                                                             {f->edt_Arrival, TBaseC::DateCaption(c->DateTC())},
                                                             {f->cbb_Depot, c->DepotC()},
                                                             {f->cbb_DepotTo, c->DepotTC()}};
  for (const auto& [w, cpt] : cpts)
    if (!cpt.empty()) w->SetCaption(Q(cpt));
  const int cols = FUPanel->ColCount();
  FUPanel->SetCptWidth(kCaptionWidth);
  int row = 0, col = 0;
  // Fills a row from left to right and starts the next when the span no longer fits. With 6
  // columns and spans of 2, three inputs bring col to 6; for the fourth 6 + 2 > 6, so it goes to
  // row 1, column 0.
  auto place = [&](QWidget* w, int span, bool required, TCtrlLType kind) {
    if (col + span > cols) {
      ++row;
      col = 0;
    }
    FUPanel->AddCtrl(w, "", row, 1, col, span, required, kind);
    col += span;
  };
  for (const TIn& in : ins) {
    in.w->setVisible(in.show);
    if (in.show) place(in.w, 2, in.required, tctlNode);
  }
  f->edt_BarCode->setVisible(c->IsBar());
  // the address label: four columns, two when four do not fit in the row
  f->lblAddress->setVisible(false);
  const int inputRows = row + 1;
  if (c->IsCustAddr()) {
    // With 8 columns: at col 4 the label takes 4 and ends the row; at col 6 only 2 fit, so it
    // takes 2; at col 8 nothing fits, so it asks for 4 and place() starts a new row.
    const int span = col + 4 <= cols ? 4 : (col + 2 <= cols ? 2 : 4);
    place(f->lblAddress, span, false, tctlNotCaption);
  }
  FUPanel->Layout();
  // Has to follow the captions and the visibility set above, since it reads both from the inputs.
  RegPrintPam();
  // a row of its own kept for the address, given up on a short page while
  // no address shows (SetCustAddr)
  FHeaderFull = FUPanel->GetPnlHeight();
  // Only a row opened for the address is taken off. With inputs on rows 0 and 1, inputRows is 2:
  // an address on row 2 gives 3 - 2 = 1 row less, while one beside the inputs gives 0 and both
  // heights are equal.
  FHeaderBare = FHeaderFull - (row + 1 - inputRows) * FUPanel->RowHight();
  f->SetHeaderHeights(FHeaderFull, FHeaderBare);
  f->spnl_BttInput->setVisible(c->IsPayBox());
  f->SetTipHelp(Q(c->SysNode() + "(提示：表格中按键盘“+”键新增一行，按键盘“-”键删除一行)"));
}

void TPurEditF::RegPrintPam() {
  TFrPurEdit* f = FFrame;
  TPrintPamData& pam = PIC()->SrObj()->PrintPam();
  pam.ClearPrintPam();
  pam.AddPrintPam(col::sr_Code, "单号", "", true);
  // the header inputs, each under its caption and printed when it is shown
  const std::pair<const char*, QWidget*> ins[] = {
      {col::sr_CustNM, f->edt_Cust},       {col::sr_Date, f->edt_Order},         {col::sr_ArDate, f->edt_Arrival},
      {col::sr_DepotNM, f->cbb_Depot},     {col::sr_DepotToNM, f->cbb_DepotTo},  {"sr_ProjectNM", f->cbb_Project},
      {col::sr_LogstNM, f->cbb_Logst},     {col::sr_LogCode, f->edt_LogCode},    {col::sr_GuyNM, f->cbb_Guy}};
  // A hidden input is registered as well, with its print flag off, so the list of fields is the
  // same for every type.
  for (const auto& [field, w] : ins) pam.AddPrintPam(field, CaptionText(w), "", w->isVisibleTo(f));
  pam.AddPrintPam(col::sr_Node, "备注", "", true);
  const bool addr = PIC()->IsCustAddr();
  const std::pair<const char*, const char*> parts[] = {
      {"sr_u", "联系人"}, {"sr_t", "联系电话"}, {"sr_p", "省份"}, {"sr_c", "城市"}, {"sr_a", "地址"}};
  for (const auto& [field, cpt] : parts) pam.AddPrintPam(field, cpt, "", addr);
  pam.AddPrintPam("sr_DepotTel", "仓库电话", "", false);
  pam.AddPrintPam("sr_DepotAddr", "仓库地址", "", false);
  pam.AddPrintPam("sr_DepotGuy", "仓库负责人", "", false);
}

void TPurEditF::WireEdits() {
  TFrPurEdit* f = FFrame;
  auto edited = [this] { Edited(); };
  // textEdited fires for typing but not for setText, and clicked not for setChecked, so FillData
  // can set these inputs without marking the page edited.
  QObject::connect(f->edt_Order, &QLineEdit::textEdited, f, edited);
  QObject::connect(f->edt_Arrival, &QLineEdit::textEdited, f, edited);
  QObject::connect(f->edt_LogCode, &QLineEdit::textEdited, f, edited);
  QObject::connect(f->edt_Node, &QLineEdit::textEdited, f, edited);
  QObject::connect(qPurPayObj->chk_Valued, &QCheckBox::clicked, f, edited);
  QObject::connect(f->edt_BarCode, &QLineEdit::returnPressed, f, [this] { ScanCode(); });
}

// ---- filling

void TPurEditF::FillData() {
  TInvEditC* c = PIC();
  TInvSR* sr = c->SrObj();
  TFrPurEdit* f = FFrame;
  // Two guards are needed: this one is for the handlers here, such as CustChosen and DepotChange,
  // and the page's IsSysUpdate is for handlers of the page such as swVirtualChange. Both last
  // until the print data is filled.
  BeginUpdate();
  f->SetIsSysUpdate(true);
  std::string code = "单号：" + sr->Code();
  if (c->IsOrderTo())
    code += "；订单号：" + sr->PurCode();
  else if (c->IsRefund())
    code += "；被退单号：" + (sr->BackID().empty() ? std::string(" 无指定单据") : sr->PurCode());
  f->lbl_Code->setText(Q(code));
  // Comes before ShowArrears, which takes the partner from CustTip and not from the header.
  if (CustTip()) CustTip()->Init(sr->CustID(), sr->CustNM());
  ShowArrears();
  f->edt_Order->SetDateText(DayText(sr->SrDate()));
  f->edt_Arrival->SetDateText(DayText(sr->ArDate()));
  f->edt_Node->setText(Q(sr->Node()));
  qPurPayObj->chk_Valued->setChecked(sr->IsValued());
  FGuyBox->SetID(sr->GuyID());
  // a new document offers the depots as they are now (the page's first fill
  // has just read them)
  if (sr->AID().empty() && FFilled) ReadDepotsAgain();
  FFilled = true;
  FDepotBox->SetID(sr->DepotID());
  // Called directly, so that the header, SreObj and the bin switch get the depot even if SetID
  // sets off no change event.
  DepotChange();
  if (f->cbb_DepotTo->isVisibleTo(f)) {
    FDepotTBox->SetID(sr->DepotToID());
    DepotChangeTo();
  }
  if (FLogBox) {
    FLogBox->SetID(sr->LogID());
    f->edt_LogCode->setText(Q(sr->LogCode()));
  }
  if (FProBox) FProBox->SetID(sr->ProID());
  qPurPayObj->FillData();
  IsEnabledControl();
  SetDepotPos();
  SetCustAddr();
  // The depot handlers skip their own refill during a fill, so the lines are filled here, once the
  // depots and the bin column are settled.
  qPurGridObj->FillData();
  qPurGridObj->RefreshSum();
  sr->FillPrintData();
  if (c->SrfObj()) c->SrfObj()->FillPrintData();
  f->SetIsSysUpdate(false);
  EndUpdate();
  f->SetIsEdit(false);
}

void TPurEditF::IsEnabledControl() {
  TInvEditC* c = PIC();
  ApplyCommands(DocCommands(c->DocState()));
  if (c->InvList()) c->InvList()->GoToBtnState();
  SetCustAddr();
}

// ---- header inputs

void TPurEditF::CustChosen(const ISuperObject& zItems) {
  if (IsUpdating()) return;
  TInvSR* sr = PIC()->SrObj();
  TCustTip* tip = CustTip();
  // the partner the document already has (or none, when it has none), taken
  // again as the box is left: nothing changed
  const bool chosen = !zItems.IsNil() && tip && !tip->CustID().empty();
  // With "7" in the header, choosing 7 again returns here, while an emptied box goes on and clears
  // the partner. A header with a name but no id also goes on when nothing is chosen, so that the
  // name left over is cleared.
  if ((chosen ? tip->CustID() : std::string()) == sr->CustID() && (chosen || sr->CustNM().empty())) return;
  if (!zItems.IsNil() && tip && !tip->CustID().empty()) {
    sr->SetCustID(tip->CustID());
    sr->SetCustNM(tip->CustNM());
    sr->SetCustPriTp(static_cast<int>(tip->CustPriTp()));
    sr->SetCustAddr(tip->CustAddr());
  } else {
    sr->SetCustID("");
    sr->SetCustNM("");
    sr->SetCustPriTp(0);
    sr->SetCustAddr("");
    FFrame->lblAddress->clear();
  }
  FFrame->SetIsEdit(true);
  SetCustAddr();
  // The pay panel asks about the partner through the callback given in Init, so its sums are
  // worked out again once the new partner is set.
  qPurPayObj->SumPay();
  ShowArrears();
}

// The partner's balance as its row was read last: on a choice, and on every
// fill (a save reads the partner again, so the label follows what the saved
// document adds).
void TPurEditF::ShowArrears() {
  TCustTip* tip = CustTip();
  QLabel* a = FFrame->lblArrears;
  // A balance of zero or below hides the label, as does a type that shows no arrears.
  if (PIC()->IsCustArrears() && tip && !tip->CustID().empty() && !tip->CustIsSys() && tip->CustFcPR() > 0) {
    a->setText(Q("累计欠款：" + MoneyText(tip->CustFcPR()) + "元"));
    a->adjustSize();
    a->show();
  } else {
    a->hide();
  }
}

void TPurEditF::SetCustAddr() {
  TInvEditC* c = PIC();
  QLabel* l = FFrame->lblAddress;
  const std::string text = GetLogstInfo(c->SrObj()->CustAddr());
  const bool logst = FLogBox && !FLogBox->ID().empty();
  l->setText(Q(text));
  // The label needs all three: a type with addresses, a chosen logistics entry and a text.
  // Choosing logistics therefore calls this again. When the address shares a row with the inputs
  // both heights are the same and the header does not move.
  const bool shown = c->IsCustAddr() && logst && !text.empty();
  l->setVisible(shown);
  FFrame->SetHeaderHeights(FHeaderFull, shown ? FHeaderFull : FHeaderBare);
}

void TPurEditF::SwitchLogst() {
  // the delivery-address list of the customer: the confirmed address becomes
  // the customer's default, and the document takes it as its address
  TCustTip* tip = CustTip();
  if (!tip || tip->CustID().empty()) return;
  // A false answer leaves the document's address and the edited mark as they were.
  if (!SwitchLogstAddr(tip->CustID(), tip->CustNM())) return;
  PIC()->SrObj()->SetCustAddr(tip->GetCustAddr(tip->CustID(), tip->CustItem()));
  SetCustAddr();
  Edited();
}

void TPurEditF::DepotChange() {
  TInvEditC* c = PIC();
  TInvSR* sr = c->SrObj();
  // a stored depot the list no longer offers stays the document's
  if (FDepotBox->ID().empty() && IsUpdating()) return;
  sr->SetDepotID(FDepotBox->ID());
  sr->SetDepotNM(FDepotBox->Text());
  c->SreObj()->Depot(sr->DepotID(), sr->DepotNM(), false, c->IsCost());
  SetDepotPos();
  if (NotUpdating() && qPurGridObj) qPurGridObj->FillData();
}

void TPurEditF::DepotChangeTo() {
  TInvEditC* c = PIC();
  TInvSR* sr = c->SrObj();
  if (FDepotTBox->ID().empty() && IsUpdating()) return;
  sr->SetDepotToID(FDepotTBox->ID());
  sr->SetDepotToNM(FDepotTBox->Text());
  // The third argument tells SreObj which of the two depots this is: false in DepotChange, true
  // here.
  c->SreObj()->Depot(sr->DepotToID(), sr->DepotToNM(), true, false);
  if (NotUpdating() && qPurGridObj) qPurGridObj->FillData();
}

void TPurEditF::ScanCode() {
  QLineEdit* box = FFrame->edt_BarCode;
  const std::string text = Trim(box->text().toStdString());
  if (text.empty() || !qPurGridObj) return;
  std::string route;
  ISuperObject req;
  if (!TipLookupRequest(qPurGridObj->Doc().CmmdtKind, text, route, req)) return;
  const ISuperObject rows = DataPostEx.Exe(route, "ExScanCode", req, false, true);
  // An answer that is not an array counts as no match and ends in the tip below.
  const size_t n = rows.IsArray() ? rows.Length() : 0;
  if (n == 1) {
    // the same code again counts one more on its line
    const std::string cm = TJons::S(rows.At(0), col::c_ID);
    // The second call runs only when the first found no line to count up, so a code scanned twice
    // does not give two lines. If both fail the text stays in the box.
    if (qPurGridObj->AddOneToLineOf(cm) || qPurGridObj->AddCmmdtLine(cm)) box->clear();
    // the next code is scanned into the box again (a line added opened its grid)
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Selected, so that the next scan overwrites the text instead of being added to it.
  box->selectAll();
  TJons::ShowTip(n > 1 ? "“" + text + "”对应" + std::to_string(n) + "个商品，请在表格的商品名称中选择！"
                       : "没有找到条码、编号或助记码为“" + text + "”的商品！");
}

void TPurEditF::SetDepotPos() {
  TInvEditC* c = PIC();
  // Bins show only when the type uses them and the header's depot has them. The depot is read from
  // the header, so this has to run after SetDepotID, as it does in DepotChange.
  const bool pos = c->IsDepotPos() && Depots && Depots->GetIsPost(c->SrObj()->DepotID());
  FFrame->swVirtual->setVisible(pos);
  if (qPurGridObj) qPurGridObj->ShowDepotPost(pos);
}

void TPurEditF::ReadDepotsAgain() { TuComboBox::ReadAgain({FDepotBox.get(), FDepotTBox.get()}); }

void TPurEditF::RefreshComBoxList() {
  if (qPurPayObj) qPurPayObj->RefreshComBoxList();
  if (FLogBox) FLogBox->RefreshList(true);
}

// ---- saving

void TPurEditF::InputsToHeader() {
  TInvEditC* c = PIC();
  TInvSR* sr = c->SrObj();
  TFrPurEdit* f = FFrame;
  const QDate d = f->edt_Order->Date();
  // The two dates treat an empty input differently: without a valid order date the header keeps
  // the one it has, while an empty arrival date is stored as none.
  if (d.isValid()) sr->SetSrDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  const QDate a = f->edt_Arrival->Date();
  if (a.isValid())
    sr->SetArDate(TFun::StrToDateA(a.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  else
    sr->SetArDate(std::string_view());
  // Partner and depots are not copied here, as CustChosen, DepotChange and DepotChangeTo have
  // already put them into the header.
  sr->SetNode(f->edt_Node->text().toStdString());
  sr->SetIsValued(qPurPayObj->chk_Valued->isChecked());
  sr->SetGuyID(FGuyBox->ID());
  sr->SetGuyNM(FGuyBox->Text());
  // Without a logistics box the header keeps the values it was read with, and the same goes for
  // the project below.
  if (FLogBox) {
    sr->SetLogID(FLogBox->ID());
    sr->SetLogCode(f->edt_LogCode->text().toStdString());
  }
  if (FProBox) sr->SetProID(FProBox->ID());
}

QWidget* TPurEditF::InputOf(TInvInput zInput) const {
  TFrPurEdit* f = FFrame;
  TPurPay* p = qPurPayObj.get();
  switch (zInput) {
    case iiCust: return f->edt_Cust;
    case iiDate: return f->edt_Order;
    case iiArrival: return f->edt_Arrival;
    case iiDepot: return f->cbb_Depot;
    case iiDepotTo: return f->cbb_DepotTo;
    case iiGuy: return f->cbb_Guy;
    case iiExp: return p ? p->edt_Exp : nullptr;
    case iiDisc: return p ? p->edt_Disc : nullptr;
    case iiDownPay: return p ? p->edt_DownPay : nullptr;
    case iiPayThis: return p ? p->edt_PayThis : nullptr;
    case iiPay:
      // the payable is worked out: the input that changes it takes the focus
      if (!p) return nullptr;
      return p->edt_DownPay && p->edt_DownPay->isVisible() && p->edt_DownPay->isEnabled()
                 ? static_cast<QWidget*>(p->edt_DownPay)
                 : p->edt_Disc;
    case iiLines:
    case iiNone: break;
  }
  return nullptr;
}

bool TPurEditF::CheckSave(std::string& zMess) {
  TFrPurEdit* f = FFrame;
  // Marks of an earlier try are taken off first, so an input corrected since does not stay marked.
  for (TInvInput in : {iiCust, iiDate, iiArrival, iiDepot, iiDepotTo, iiGuy})
    if (QWidget* w = InputOf(in)) TCon::ClearEditErr(w);
  TInvShown shown;
  // Asked relative to the page, so an input counts as shown even while the page is behind another
  // tab.
  shown.Cust = f->edt_Cust->isVisibleTo(f);
  shown.Date = f->edt_Order->isVisibleTo(f);
  shown.Arrival = f->edt_Arrival->isVisibleTo(f);
  shown.ArrivalGiven = f->edt_Arrival->Date().isValid();
  shown.Depot = f->cbb_Depot->isVisibleTo(f);
  shown.DepotTo = f->cbb_DepotTo->isVisibleTo(f);
  shown.Pay = f->spnl_BttInput->isVisibleTo(f) && qPurPayObj;
  shown.DownPay = shown.Pay && qPurPayObj->edt_DownPay && qPurPayObj->edt_DownPay->isVisibleTo(f);
  shown.CustIsSys = CustTip() && CustTip()->CustIsSys();
  bool agreed = false;
  // Goes round again only after a yes. The first pass may come back with ictAsk; with agreed set,
  // the second gets past that question and can still report another finding, so agreeing does not
  // skip the remaining checks.
  for (;;) {
    const TInvCheck err = PIC()->CheckSave(shown, agreed);
    if (!err) return true;
    QWidget* w = InputOf(err.Input);
    // the pay panel's inputs are named by the caption of the pay-panel input
    QWidget* named = err.Input == iiPay && qPurPayObj ? static_cast<QWidget*>(qPurPayObj->edt_Pay) : w;
    switch (err.Text) {
      case ictMissing:
        zMess = TCon::ChkErrText(w, err.Mess);
        if (w) TCon::SetEditErr(w, zMess, true);
        break;
      case ictCaption:
        zMess = CaptionText(named) + err.Mess;
        break;
      case ictAsk:
        if (TDlg::ShowMsgYN(CaptionText(named) + err.Mess)) {
          agreed = true;
          continue;
        }
        // An empty message tells SaveData to show no tip, since the user has just answered the
        // question.
        zMess.clear();
        break;
      case ictPlain:
        zMess = err.Mess;
        break;
    }
    if (w && w->isVisible() && w->isEnabled()) w->setFocus();
    return false;
  }
}

std::vector<int64_t> TPurEditF::ListedTypes() const { return PIC()->SrObj()->ListedTypes(PIC()->TypeID()); }

bool TPurEditF::SaveData(TSaveType zSaveType) {
  TFrPurEdit* f = FFrame;
  if (TGridEdit* ge = f->GridE()) {
    ge->HideSelBtn();
    // Ends an open cell edit, so that a value still being typed is in the lines before they are
    // checked and sent.
    ge->EndEdit();
  }
  // Before CheckSave, because the controller checks the header and not the widgets.
  InputsToHeader();
  std::string mess;
  if (!CheckSave(mess)) {
    if (!mess.empty()) TJons::ShowTip(mess);
    return false;
  }
  // the request is built here, sent on a task under the wait overlay, and
  // taken in when it comes back (nothing of it if the page is gone by then)
  auto sub = std::make_shared<TInvSubmit>();
  // A request refused here is never sent, so SaveTaken runs at once and shows the document again
  // if it was changed elsewhere.
  if (!PIC()->PrepareSubmit(zSaveType, *sub)) return SaveTaken(false);
  // Both functions hold sub, so the request outlives this call. The first runs on the task and
  // works on the request alone; the second takes the answer into the controller and the page.
  SaveOnTask(
      "正在提交保存数据，请稍后...", [sub](ISuperObject&) { TInvRW::SendSubmit(*sub); },
      [this, sub](ISuperObject&) { return SaveTaken(PIC()->TakeSubmit(*sub)); });
  return false;
}

bool TPurEditF::SaveTaken(bool zOk) {
  TFrPurEdit* f = FFrame;
  if (!zOk) {
    // refused because the document changed elsewhere (voided, closed,
    // audited): it is shown as it now stands
    if (PIC()->ReReadChanged()) f->FillFormData();
    // When the document did not change elsewhere, the inputs and the edited mark stay as they are,
    // so the user can correct them and save again.
    return false;
  }
  f->SetIsEdit(false);
  f->FillFormData();
  f->ASG_Data->SetCurrent(1, f->ASG_Data->FirstDataRow());
  if (f->edt_Cust->isVisible() && f->edt_Cust->isEnabled()) f->edt_Cust->setFocus();
  return true;
}

// ---- tool buttons

bool TPurEditF::Busy() const { return TBusnEditF::Busy() || FFrame->Reading(); }

void TPurEditF::Print(bool zIsView) { PIC()->Print(zIsView); }

void TPurEditF::NewClick() {
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN(cMsgDropForNew)) return;
  // The controller is emptied first, since FillFormData shows what it holds.
  PIC()->Clear();
  FFrame->FillFormData();
  FUPanel->SetFocus();
}

void TPurEditF::ExportClick() {
  TInvEditC* c = PIC();
  if (c->SrObj()->AID().empty()) {
    TDlg::ShowMsgW("请保存后再转换！");
    return;
  }
  ISuperObject doc = c->ReadPur();
  if (doc.IsNil()) {
    TDlg::ShowMsgW("本单已经转换完成！不能重复转换");
    return;
  }
  // The target page gets the document just read, together with this document's id as its source. A
  // target type of 0 means there is nothing to convert into, and the click does nothing.
  if (c->PurToInvTypeID() != 0) TDlg::OpenMenu(c->PurToInvTypeID(), doc, c->SrObj()->AID(), otPurToSR);
}

void TPurEditF::SwitchInv(const std::string& cID) {
  TInvEditC* c = PIC();
  if (cID.empty() || cID == c->SrObj()->AID()) return;
  if (FFrame->IsEdit() && !TDlg::ShowMsgYN(cMsgDropForSwitch)) return;
  // cID can be captured by reference because the function has run by the time UnderWait returns
  // its result. A failed read leaves the page unfilled.
  const bool ok = FFrame->UnderWait("正在切换到其它单据，请稍后...", [this, c, &cID] {
    if (!c->Read(cID)) return false;
    FFrame->FillFormData();
    return true;
  });
  if (ok) TJons::ShowTip("已切换完成！");
  // Done after a failed read too, so that the navigation buttons are set again in either case.
  if (c->InvList()) c->InvList()->GoToBtnState();
}
