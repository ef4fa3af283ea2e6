/*
 * Fits the transfer editor into the shared line editor. The frame adds the outgoing account box
 * and supplies the controller and form logic through its factory methods. The form logic keeps no
 * document data: it passes account choices and checks to TTranC and fills the boxes from it.
 */
#include "funds/uTran.h"

#include "core/uColsFunds.h"
#include "core/uFunction.h"
#include "funds/uTranC.h"
#include "platform/CaptionedControls.h"
#include "ui/uPanel.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

// A row with an id is stored and never counts as empty, even with its money at 0. A row holding
// only a remark does.
bool IsEmptyLine(const ISuperObject& r) {
  return TJons::S(r, col::fne_ID).empty() && TJons::S(r, col::fne_FnAccNM).empty() &&
         TFun::EqualFloat(TJons::DV(r, col::fne_Money), 0) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFrTran

TFrTran::TFrTran(QWidget* AOwner) : TFrFnLinesEdit(AOwner, QStringLiteral("转账日期"), QStringLiteral("转出金额")) {
  cbb_Acc = NewCaptioned<CapComboBoxEx>(spnl_TopInput, "cbb_Acc", QStringLiteral("转出账户"));
}

// The cast holds because NewLinesC makes a TTranC.
TTranC* TFrTran::PIC() const { return static_cast<TTranC*>(LinesC()); }
TTranF* TFrTran::PIF() const { return static_cast<TTranF*>(LinesF()); }

std::unique_ptr<TFnLinesC> TFrTran::NewLinesC(int zTypeID) const { return std::make_unique<TTranC>(zTypeID); }
std::unique_ptr<TFnLinesF> TFrTran::NewLinesF() { return std::make_unique<TTranF>(this); }

// ---------------------------------------------------------------------------
// TTranF

void TTranF::Layout() {
  TFrTran* f = F();
  PlaceInputs({{f->cbb_Acc, true}, {f->edt_Order, true}, {f->cbb_Guy, true}});
  BindAccBox(f->cbb_Acc);
}

void TTranF::Loaded() {
  TTranC* c = PIC();
  const int n = c->CountAll();
  // The zero count is tested first, since n - 1 would be no valid index. An empty last row is
  // kept, so rows do not pile up.
  if (n == 0 || !IsEmptyLine(c->Rows().At(static_cast<size_t>(n - 1)))) c->AddNullRow(true);
  c->CalcuSumCol();
}

void TTranF::FillHeader() {
  // no account chosen shows none
  FAccBox->SetID(PIC()->AccID());
  if (PIC()->AccID().empty()) F()->cbb_Acc->setCurrentIndex(-1);
}

QWidget* TTranF::FirstInput() const { return F()->cbb_Acc; }

TFnCheck TTranF::CheckInput() const { return PIC()->CheckInput(); }

QWidget* TTranF::InputOf(TFnInput zInput) const { return zInput == fiAcc ? F()->cbb_Acc : TFnLinesF::InputOf(zInput); }

std::vector<std::string> TTranF::ListItems() const {
  std::vector<std::string> out;
  // The outgoing account is offered here as well; SaveEntries refuses it.
  for (const ISuperObject& r : TJons::Arr(FAccBox->Data())) out.push_back(TJons::S(r, "Text"));
  return out;
}

void TTranF::SetListCell(int zIdx, const std::string& zText) { PIC()->SetAccount(zIdx, zText); }

std::vector<TCol> TTranF::GridCols() const { return TTranC::Cols(); }
