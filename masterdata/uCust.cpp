/*
 * Adapts the shared person editor to partners: the overrides ask the controller which side the
 * record is on, so one form serves customers and suppliers. Init has to run before the inputs are
 * built or checked, because the price-type list it stores feeds both FixedCtrls and CheckInputs.
 * The checks judge the values in the controller's record, while the marks go on the panel's
 * inputs.
 */
#include "masterdata/uCust.h"

#include <exception>

#include "core/uPYIndexUnit.h"
#include "core/uResoucesMain.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustP.h"
#include "ui/uControlFun.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"

namespace {

// The dictionary windows of the categories: customers, suppliers.
constexpr int kCustTypeDict = 9010;
constexpr int kSuppTypeDict = 9011;

}  // namespace

// ---------------------------------------------------------------------------
// TCustF

TCustF::TCustF(TFCust* zForm)
    : TPersonEditF(zForm, {"cne_Prv", "cne_City", {"cn_Name", "cne_PhnNum"},
                           // a stored id of a category or owner no longer
                           // offered is kept unless another choice is made;
                           // a price type is not kept: it must be an offered one
                           {"cn_PriceTp"}}) {}

// The unchecked cast holds because NewController creates nothing but a TCustC.
TCustC* TCustF::CustC() const { return static_cast<TCustC*>(PersonC()); }

void TCustF::Init(int zTypeID) {
  TPersonEditF::Init(zTypeID);
  FPriTpList = GetPriTpList();
}

std::unique_ptr<TPersonC> TCustF::NewController(int zTypeID) { return std::make_unique<TCustC>(zTypeID); }

// OfferCode returns at once for a stored record, so only a new partner, or a copy whose code was
// emptied, changes here.
void TCustF::AfterRead() { CustC()->OfferCode(); }

std::string TCustF::TitleStem() const { return CustC()->TypeName(); }

int TCustF::SettingsDict() const { return CustC()->IsCustType() ? kCustTypeDict : kSuppTypeDict; }

std::vector<TCustCtrl> TCustF::FixedCtrls() const {
  return CustFixedCtrls(CustC()->IsCustType(), CustC()->TypeName(), FPriTpList,
                        ResoucesMain ? ResoucesMain->PRList() : "");
}

void TCustF::ConnectInputs() {
  if (TICBase* name = UPanel()->GetInputBox("cn_Name")) name->SetOnChange([this](QObject*) { NameChange(); });
}

void TCustF::NameChange() {
  // While IsUpdating holds, a change of the name leaves the mnemonic alone; outside it, every
  // change of the name replaces the mnemonic, even one typed by hand.
  if (IsUpdating() || !UPanel()) return;
  TICBase* name = UPanel()->GetInputBox("cn_Name");
  TICBase* abbr = UPanel()->GetInputBox("cn_Abbr");
  if (name && abbr) abbr->SetText(GetPYIndexStr(name->GetText()));
}

bool TCustF::CheckInputs() {
  switch (CheckCustInput(CustC()->CustData(), CustC()->IsCustType(), FPriTpList)) {
    case TCustInputErr::Name:
      TCon::SetEditErr(Input("cn_Name"), CustInputErrText(TCustInputErr::Name), true);
      return false;
    case TCustInputErr::Tel:
      TCon::SetEditErr(Input("cne_PhnNum"), CustInputErrText(TCustInputErr::Tel), true);
      return false;
    case TCustInputErr::PriceTp:
      // ChkErr may raise once the input is marked. The exception is swallowed because the return
      // value already tells the caller that the input is refused.
      try {
        TCon::ChkErr(true, Input("cn_PriceTp"));  // marks it: "请选择有效的价格类型！"
      } catch (const std::exception&) {
      }
      return false;
    case TCustInputErr::None: break;
  }
  for (const char* fld : {"cn_Name", "cne_PhnNum", "cn_PriceTp"}) TCon::ClearEditErr(Input(fld));
  return true;
}

// ---------------------------------------------------------------------------
// TFCust

TFCust::TFCust(QWidget* parent) : TFCustDlg(parent) {
  setObjectName(QStringLiteral("FCust"));
  SetPersonF(std::make_unique<TCustF>(this));
}
