#include "masterdata/uCust.h"

#include <QPushButton>

#include <exception>
#include <vector>

#include "core/uFunction.h"
#include "core/uPYIndexUnit.h"
#include "core/uResoucesMain.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustLayout.h"
#include "masterdata/uCustP.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kCols = 6;
constexpr int kRowH = 40;
// The dictionary windows of the categories: customers, suppliers.
constexpr int kCustTypeDict = 9010;
constexpr int kSuppTypeDict = 9011;

}  // namespace

// ---------------------------------------------------------------------------
// TCustF

TCustF::TCustF(TFCust* zForm) : TBaseF(nullptr), FForm(zForm) {}

TCustF::~TCustF() {
  // the inputs before the controller whose record they show
  FPnlMF.reset();
  FUPanel.reset();
  FCustC.reset();
}

void TCustF::Init(int zTypeID) {
  FTypeID = zTypeID;
  FCustC = std::make_unique<TCustC>(zTypeID);
  FPriTpList = GetPriTpList();
}

bool TCustF::ReadData(const std::string& zID, bool IsCopy) {
  const bool ok = Trim(zID).empty() || FCustC->ReadData(zID, IsCopy);
  // a new partner and a copy are offered the next code of their side
  if (ok) FCustC->OfferCode();
  return ok;
}

QWidget* TCustF::Input(const std::string& zFld) const {
  TICBase* c = FUPanel ? FUPanel->GetInputBox(zFld) : nullptr;
  return c ? c->Ctrl() : nullptr;
}

void TCustF::LayoutCon() {
  if (!FForm) return;
  FForm->SetTitle(FCustC->Cpt("新增", false));
  FUPanel = std::make_unique<TUPanel>(FForm->spnl_P, kCols, kRowH);
  std::vector<TCustCtrl> ctrls =
      CustFixedCtrls(FCustC->IsCustType(), FCustC->TypeName(), FPriTpList, ResoucesMain ? ResoucesMain->PRList() : "");
  if (FCustC->ReadFld())
    for (TCustCtrl& c : CustFldCtrls(FCustC->FldData(), kCustFldFirstRow)) ctrls.push_back(std::move(c));
  for (const TCustCtrl& c : ctrls)
    FUPanel->AddCtrl(c.Name, c.Type, c.Cpt, c.Fld, c.List, c.Row, 1, c.Col, c.ColS, c.Hint, c.Check, c.LType,
                     c.DataType);
  FUPanel->CreatCtrls();
  FForm->FitPanel(FUPanel->GetPnlHeight());

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(FForm->spnl_P);
  FPnlMF->SetLastNextCon(FForm->SBtn_No);
  if (TICBase* name = FUPanel->GetInputBox("cn_Name")) name->SetOnChange([this](QObject*) { NameChange(); });
  if (TICBase* prv = FUPanel->GetInputBox("cne_Prv")) prv->SetOnChange([this](QObject*) { PrvChange(); });
  FillData();
}

void TCustF::FillData() {
  if (!FUPanel) return;
  BeginUpdate();
  FValues.Fill(*FUPanel, FCustC->CustData());
  SetTitle();
  FIsEdit = true;
  EndUpdate();
}

void TCustF::SetTitle() {
  if (FForm) FForm->SetTitle(FCustC->Cpt(FCustC->IsNew() ? "新增" : "修改", false));
}

void TCustF::NameChange() {
  if (IsUpdating() || !FUPanel) return;
  TICBase* name = FUPanel->GetInputBox("cn_Name");
  TICBase* abbr = FUPanel->GetInputBox("cn_Abbr");
  if (name && abbr) abbr->SetText(GetPYIndexStr(name->GetText()));
}

void TCustF::PrvChange() {
  if (IsUpdating() || !FUPanel) return;
  BeginUpdate();
  FValues.PrvChanged(*FUPanel);
  EndUpdate();
}

void TCustF::SetCityList(const std::string& zPrvName, const std::string& zValue) {
  if (!FUPanel) return;
  BeginUpdate();
  FValues.SetCityList(*FUPanel, zPrvName, zValue);
  EndUpdate();
}

void TCustF::FormToData() { FValues.ToRecord(*FUPanel, FCustC->CustData()); }

bool TCustF::SaveData(TSaveType zSaveType) {
  if (!FUPanel) return false;
  FormToData();
  switch (CheckCustInput(FCustC->CustData(), FCustC->IsCustType(), FPriTpList)) {
    case TCustInputErr::Name:
      TCon::SetEditErr(Input("cn_Name"), CustInputErrText(TCustInputErr::Name), true);
      return false;
    case TCustInputErr::Tel:
      TCon::SetEditErr(Input("cne_PhnNum"), CustInputErrText(TCustInputErr::Tel), true);
      return false;
    case TCustInputErr::PriceTp:
      try {
        TCon::ChkErr(true, Input("cn_PriceTp"));  // marks it: "请选择有效的价格类型！"
      } catch (const std::exception&) {
      }
      return false;
    case TCustInputErr::None: break;
  }
  for (const char* fld : {"cn_Name", "cne_PhnNum", "cn_PriceTp"}) TCon::ClearEditErr(Input(fld));
  if (!FCustC->SaveData(zSaveType)) {
    SetTitle();  // the record may have become the partner it took over
    return false;
  }
  TJons::ShowTip("保存成功！");
  FResult = 6;
  return true;
}

void TCustF::SetFocus() {
  if (FUPanel) FUPanel->SetFocus();
}

void TCustF::UpdateAllList() {
  if (!FUPanel) return;
  BeginUpdate();
  TPanelValues::UpdateAllLists(*FUPanel);
  EndUpdate();
}

// ---------------------------------------------------------------------------
// TFCust

TFCust::TFCust(QWidget* parent) : TFCustDlg(parent) {
  setObjectName(QStringLiteral("FCust"));
  FCustF = std::make_unique<TCustF>(this);
}

TFCust::~TFCust() { FCustF.reset(); }

bool TFCust::ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) {
  FCustF->Init(zTypeID);
  const bool ok = FCustF->ReadData(zCurrentID, zIsCopy);
  if (ok) FCustF->LayoutCon();
  T_SaveNew->hide();
  SetIsEdit(ok);
  return ok;
}

void TFCust::T_SaveClick(QObject* Sender) {
  if (IsWaitOpen()) return;
  TSaveType st = stpNode;
  TBaseF::ClickSaveSt(Sender, st);
  BeginWaitSave();
  bool saved = false;
  try {
    saved = FCustF->SaveData(st);
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
  if (!saved) return;
  if (FCustF->IsEdit())
    done(6);
  else
    FCustF->FillData();
}

void TFCust::SBtn_NoClick() {
  if (IsWaitOpen()) return;
  done(FCustF->Result());
}

void TFCust::sTitleBarBtnItems0Click() {
  if (IsWaitOpen() || !FCustF->CustC()) return;
  TDlg::OpenMenu(FCustF->CustC()->IsCustType() ? kCustTypeDict : kSuppTypeDict, ISuperObject(), "", otNode);
  BeginWaitSave("正在刷新列表...");
  try {
    FCustF->UpdateAllList();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
}
