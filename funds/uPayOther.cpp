/*
 * Builds the header boxes of a fund document's editor and carries values between them and the
 * controller. Layout has to run first, since it creates the helper objects that the other methods
 * use. FillHeader then copies the document into the boxes; partner and account choices are written
 * back as they happen, while the project waits until HeaderToDoc collects it. No header value is
 * kept here: each is read through PIC() from the controller or its header object.
 */
#include "funds/uPayOther.h"

#include "core/uFunction.h"
#include "funds/uPayOtherC.h"
#include "funds/uPurPayC.h"
#include "masterdata/uCustTip.h"
#include "platform/CaptionedControls.h"
#include "shell/uRecordNo.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------
// TFrPayOther

TFrPayOther::TFrPayOther(QWidget* AOwner)
    : TFrFnLinesEdit(AOwner, QStringLiteral("日期"), QStringLiteral("合计")) {
  QWidget* top = spnl_TopInput;
  edt_Cust = NewCaptioned<CapComboEdit>(top, "edt_Cust", QStringLiteral("往来单位"));
  cbb_Project = NewCaptioned<CapComboBoxEx>(top, "cbb_Project", QStringLiteral("项目"));
  cbb_FnAcc = NewCaptioned<CapComboBoxEx>(top, "cbb_FnAcc", QStringLiteral("付款账户"));
}

// These casts are unchecked. They hold because NewLinesC and NewLinesF below make objects of
// exactly these types for the base class.
TPayOtherC* TFrPayOther::PIC() const { return static_cast<TPayOtherC*>(LinesC()); }
TPayOtherF* TFrPayOther::PIF() const { return static_cast<TPayOtherF*>(LinesF()); }

std::unique_ptr<TFnLinesC> TFrPayOther::NewLinesC(int zTypeID) const { return std::make_unique<TPayOtherC>(zTypeID); }
std::unique_ptr<TFnLinesF> TFrPayOther::NewLinesF() { return std::make_unique<TPayOtherF>(this); }

// ---------------------------------------------------------------------------
// TPayOtherF

TPayOtherF::TPayOtherF(TFrPayOther* zFrame) : TFnLinesF(zFrame) {}

TPayOtherF::~TPayOtherF() { Free(FProBox); }

void TPayOtherF::Layout() {
  TPayOtherC* c = PIC();
  TFrPayOther* f = F();
  CreateCustTip(f->edt_Cust, c->CustCpt(), c->CustTyp(), c->CustTip(), false,
                [this](const ISuperObject& items) { CustChosen(items); });
  if (!c->CustCpt().empty()) f->edt_Cust->SetCaption(Q(c->CustCpt()));
  f->cbb_FnAcc->SetCaption(Q(TPurPayC::FnAccCaption(c->PayP())));
  f->edt_Cust->setVisible(c->IsCust());
  f->cbb_Project->setVisible(c->IsProject());
  std::vector<std::pair<QWidget*, bool>> ins;
  if (c->IsCust()) ins.push_back({f->edt_Cust, true});
  ins.push_back({f->edt_Order, true});
  if (c->IsProject()) ins.push_back({f->cbb_Project, false});
  ins.push_back({f->cbb_FnAcc, true});
  ins.push_back({f->cbb_Guy, true});
  PlaceInputs(ins);

  // every row goes with the document's account
  BindAccBox(f->cbb_FnAcc, [this] { PIC()->SetAccID(FAccBox->ID()); });
  // FProBox stays null for a type without projects, so FillHeader and HeaderToDoc test it before
  // use.
  if (c->IsProject()) {
    FProBox = std::make_unique<TuComboBox>(f->cbb_Project, diProject, true);
    FProBox->SetOnChange([this](QObject*) { Edited(); });
  }
  // the header's print parameters under the captions of the shown boxes
  auto cpt = [f](QWidget* w) {
    BoundCaption* b = CaptionOf(w);
    // isVisibleTo(f) answers for the box within the frame, so it is right even before the frame is
    // on screen, when isVisible() would be false.
    return TPurPayC::TPamCaption{b ? b->Caption().toStdString() : std::string(), w->isVisibleTo(f)};
  };
  c->RegPrintPam({cpt(f->edt_Cust), cpt(f->edt_Order), cpt(f->cbb_Project), cpt(f->cbb_Guy),
                  TPurPayC::TPamCaption{"备注", true}});
}

// zItems only tells whether something was chosen; the ID and name come from the tip. Nil items or
// an empty ID clear both fields together, so no name is left without its ID.
void TPayOtherF::CustChosen(const ISuperObject& zItems) {
  if (IsUpdating()) return;
  TPayFn& h = PIC()->PaySRFn();
  TCustTip* tip = CustTip();
  const bool chosen = !zItems.IsNil() && tip && !tip->CustID().empty();
  h.SetCustID(chosen ? tip->CustID() : "");
  h.SetCustNM(chosen ? tip->CustNM() : "");
  Edited();
}

void TPayOtherF::FillHeader() {
  TPayOtherC* c = PIC();
  if (CustTip()) CustTip()->Init(c->PaySRFn().CustID(), c->PaySRFn().CustNM());
  FAccBox->SetID(c->AccID());
  if (FProBox) FProBox->SetID(c->PaySRFn().ProID());
}

void TPayOtherF::IsEnabledControl() {
  TFnLinesF::IsEnabledControl();
  // HeaderToDoc makes the same IsNewSt() test before it reads the partner, so the two conditions
  // have to change together.
  F()->edt_Cust->setEnabled(PIC()->IsNewSt());
}

// isVisible() also needs the frame and its parents to be on screen; until then, or without a
// partner box, the answer is null.
QWidget* TPayOtherF::FirstInput() const { return F()->edt_Cust->isVisible() ? F()->edt_Cust : nullptr; }

void TPayOtherF::HeaderToDoc() {
  TPayOtherC* c = PIC();
  TPayFn& h = c->PaySRFn();
  h.SetProID(FProBox ? FProBox->ID() : "");
  // the partner is chosen on a new document only; a saved one keeps its own
  TCustTip* tip = CustTip();
  if (tip && c->IsNewSt()) {
    h.SetCustID(tip->CustID());
    h.SetCustNM(tip->CustNM());
  }
}

TFnCheck TPayOtherF::CheckInput() const { return PIC()->CheckInput(F()->edt_Cust->isVisibleTo(F())); }

// Turns the code that CheckInput returns into a widget; fiDate, fiGuy and fiGrid are left to the
// base class.
QWidget* TPayOtherF::InputOf(TFnInput zInput) const {
  switch (zInput) {
    case fiAcc:
      return F()->cbb_FnAcc;
    case fiCust:
      return F()->edt_Cust;
    default:
      return TFnLinesF::InputOf(zInput);
  }
}

std::vector<std::string> TPayOtherF::ListItems() const {
  std::vector<std::string> out;
  if (!RecCatalog) return out;
  for (const ISuperObject& s : TJons::Arr(RecCatalog->SbjList(TypeID()))) out.push_back(TJons::S(s, "sc_Name"));
  return out;
}

void TPayOtherF::SetListCell(int zIdx, const std::string& zText) { PIC()->SetCategory(zIdx, zText); }

std::vector<TCol> TPayOtherF::GridCols() const { return TPayOtherC::Cols(); }
