#include "funds/uTran.h"

#include "core/uFunction.h"
#include "funds/uTranC.h"
#include "platform/CaptionedControls.h"
#include "ui/uDialog.h"
#include "ui/uPanel.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

// The start of the controller's refusal of a line on the outgoing account.
constexpr const char* kLineOnOutAcc = "表格中的转入账户，不能包含转出账户";

bool IsEmptyLine(const ISuperObject& r) {
  return TJons::S(r, "fne_ID").empty() && TJons::S(r, "fne_FnAccNM").empty() &&
         TFun::EqualFloat(TJons::DV(r, "fne_Money"), 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFrTran

TFrTran::TFrTran(QWidget* AOwner) : TFrFnLinesEdit(AOwner, QStringLiteral("转账日期"), QStringLiteral("转出金额")) {
  cbb_Acc = Captioned<CapComboBoxEx>(spnl_TopInput, "cbb_Acc", QStringLiteral("转出账户"));
}

TFrTran::~TFrTran() {
  // the form logic first, then the controller
  qPayTranF.reset();
  qPayTranC.reset();
}

TFnLinesC* TFrTran::LinesC() const { return qPayTranC.get(); }
TFnLinesF* TFrTran::LinesF() const { return qPayTranF.get(); }

void TFrTran::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  qPayTranC = std::make_unique<TTranC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  qPayTranF = std::make_unique<TTranF>(this);
  qPayTranF->Init();
  StartPage(pParm);
}

void TFrTran::Action() {
  TFrBusnEditParent::Action();
  if (qPayTranF) qPayTranF->FocusFirst();
}

// ---------------------------------------------------------------------------
// TTranF

TTranF::TTranF(TFrTran* zFrame) : TFnLinesF(zFrame), FPage(zFrame) {}

TTranF::~TTranF() {
  BeginUpdate();
  FAccBox.reset();
}

void TTranF::Layout() {
  TFrTran* f = FPage;
  PlaceInputs({{f->cbb_Acc, true}, {f->edt_Order, true}, {f->cbb_Guy, true}});
  FAccBox = std::make_unique<TuComboBox>(f->cbb_Acc, diFnAcc, false);
  FAccBox->SetOnChange([this](QObject*) { Edited(); });
}

void TTranF::Loaded() {
  TTranC* c = PIC();
  const int n = c->CountAll();
  if (n == 0 || !IsEmptyLine(c->Rows().At(static_cast<size_t>(n - 1)))) c->AddNullRow(true);
  c->CalcuSumCol();
}

void TTranF::FillHeader() {
  // no account chosen shows none
  FAccBox->SetID(PIC()->AccID());
  if (PIC()->AccID().empty()) FPage->cbb_Acc->setCurrentIndex(-1);
}

void TTranF::FocusFirst() {
  TFrTran* f = FPage;
  if (f->cbb_Acc->isEnabled())
    f->cbb_Acc->setFocus();
  else if (f->edt_Order->isEnabled())
    f->edt_Order->setFocus();
}

void TTranF::InputsToHeader() {
  TTranC* c = PIC();
  TFrTran* f = FPage;
  TPayFn& h = c->PaySRFn();
  const QDate d = f->edt_Order->Date();
  if (d.isValid()) h.SetFDate(TFun::StrToDateA(d.toString(QStringLiteral("yyyy-MM-dd")).toStdString()));
  h.SetGuyID(FGuyBox->ID());
  c->SetAccID(FAccBox->ID());
}

TFnCheck TTranF::CheckInput() const { return PIC()->CheckInput(); }

QWidget* TTranF::InputOf(TFnInput zInput) const {
  return zInput == fiAcc ? FPage->cbb_Acc : TFnLinesF::InputOf(zInput);
}

std::vector<std::string> TTranF::ListItems() const {
  std::vector<std::string> out;
  for (const ISuperObject& r : TJons::Arr(FAccBox->Data())) out.push_back(TJons::S(r, "Text"));
  return out;
}

void TTranF::SetListCell(int zIdx, const std::string& zText) { PIC()->SetAccount(zIdx, zText); }

std::vector<TCol> TTranF::GridCols() const { return TTranC::Cols(); }

void TTranF::ShowRefusal(const std::string& zMess) {
  if (zMess.rfind(kLineOnOutAcc, 0) == 0)
    TDlg::ShowMsgW(zMess);
  else
    TFnLinesF::ShowRefusal(zMess);
}

bool TTranF::PrintDoc(bool zIsView) { return PIC()->Print(zIsView); }
