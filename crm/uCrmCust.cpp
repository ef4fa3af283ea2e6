#include "crm/uCrmCust.h"

#include <QPushButton>

#include <algorithm>
#include <exception>

#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "crm/uCrmCustC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"

namespace {

constexpr int kCols = 6;
constexpr int kRowH = 40;
constexpr const char* kTitle = "客户资源";
constexpr const char* kRequired = "必填项";
constexpr const char* kWidestCaption = "联系电话(13)";
// The dictionary window of the resource sources.
constexpr int kSourceDict = 9037;

TCustCtrl Ctrl(const char* zName, TCtrlType zType, const char* zCpt, const char* zFld, const std::string& zList,
               int zRow, int zCol, int zColS, bool zCheck = false, const char* zHint = "", TDcItem zData = diNode,
               TCtrlLType zLType = tctlNode) {
  return {zName, zType, zCpt, zFld, zList, zRow, zCol, zColS, zCheck, zHint, zData, zLType};
}

}  // namespace

std::vector<TCustCtrl> CrmCustFixedCtrls(const std::string& zPrvList) {
  return {
      Ctrl("Name", ctrEdit, "客户姓名", "crn_Name", "", 0, 0, 2, true, kRequired),
      Ctrl("CoName", ctrEdit, "公司名称", "crn_CoName", "", 0, 2, 4),
      Ctrl("PhnNum", ctrEditTel, "联系电话", "crn_PhnNum", "", 1, 0, 2, true, kRequired),
      Ctrl("TlpNum", ctrEditTel, "其它电话", "crn_TlpNum", "", 1, 2, 2),
      Ctrl("WeChat", ctrEdit, "微信号", "crn_WeChat", "", 1, 4, 2),
      Ctrl("Source", ctrComBox, "客户来源", "crn_Source", "", 2, 0, 2, false, "", diCrmSource),
      Ctrl("Prv", ctrComBox, "省份", "crn_Prv", TFun::StrListToIdName(zPrvList), 2, 2, 2),
      Ctrl("City", ctrComBox, "城市", "crn_City", "", 2, 4, 2),
      Ctrl("Adr", ctrEdit, "地址", "crn_Adr", "", 3, 0, 4),
      Ctrl("UserID", ctrComBox, "归属人", "crn_UserID", "", 3, 4, 2, true, "", diGuy),
      Ctrl("Line_1", ctrLine, "", "", "", 4, 0, 6, false, "", diNode, tctlNotCaption),
  };
}

// ---------------------------------------------------------------------------
// TCrmCustF

TCrmCustF::TCrmCustF(TFCrmCust* zForm) : TBaseF(nullptr), FForm(zForm) {}

TCrmCustF::~TCrmCustF() {
  // the inputs before the controller whose row they show
  FPnlMF.reset();
  FUPanel.reset();
  FCrmCustC.reset();
}

void TCrmCustF::Init() {
  FTypeID = TCrmCustC::cTypeID;
  FCrmCustC = std::make_unique<TCrmCustC>();
}

bool TCrmCustF::ReadData(const std::string& zID, bool IsCopy) {
  if (Trim(zID).empty()) return true;
  if (!FCrmCustC->ReadData(zID, IsCopy)) return false;
  FIsEdit = true;
  return true;
}

QWidget* TCrmCustF::Input(const std::string& zFld) const {
  TICBase* c = FUPanel ? FUPanel->GetInputBox(zFld) : nullptr;
  return c ? c->Ctrl() : nullptr;
}

void TCrmCustF::LayoutCon() {
  if (!FForm) return;
  FUPanel = std::make_unique<TUPanel>(FForm->spnl_P, kCols, kRowH);
  // the phone's caption counts its digits and stands in the first column:
  // its widest form must fit left of its input
  FUPanel->SetCptWidth(std::max(FUPanel->CptWidth(), TCon::GetTextWidth(FForm->spnl_P, kWidestCaption)));
  std::vector<TCustCtrl> ctrls = CrmCustFixedCtrls(ResoucesMain ? ResoucesMain->PRList() : "");
  if (FCrmCustC->ReadFld())
    for (TCustCtrl& c : CustFldCtrls(FCrmCustC->CrmFld(), kCrmFldFirstRow, "crn_C_")) ctrls.push_back(std::move(c));
  for (const TCustCtrl& c : ctrls)
    FUPanel->AddCtrl(c.Name, c.Type, c.Cpt, c.Fld, c.List, c.Row, 1, c.Col, c.ColS, c.Hint, c.Check, c.LType,
                     c.DataType);
  FUPanel->CreatCtrls();
  FForm->FitPanel(FUPanel->GetPnlHeight());

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(FForm->spnl_P);
  FPnlMF->SetLastNextCon(FForm->SBtn_No);
  if (TICBase* prv = FUPanel->GetInputBox("crn_Prv")) prv->SetOnChange([this](QObject*) { PrvChange(); });
  FillData();
}

void TCrmCustF::FillData() {
  if (!FUPanel) return;
  BeginUpdate();
  FValues.Fill(*FUPanel, FCrmCustC->CrmCust());
  SetTitle();
  EndUpdate();
}

void TCrmCustF::SetTitle() {
  if (FForm) FForm->SetTitle(std::string(kTitle) + (FCrmCustC->IsNew() ? "新增" : "修改"));
}

void TCrmCustF::PrvChange() {
  if (IsUpdating() || !FUPanel) return;
  BeginUpdate();
  FValues.PrvChanged(*FUPanel);
  EndUpdate();
}

bool TCrmCustF::SaveData(TSaveType zSaveType) {
  if (!FUPanel) return false;
  FValues.ToRecord(*FUPanel, FCrmCustC->CrmCust());
  const TCrmCustC::TInputErr err = FCrmCustC->CheckInput();
  for (const auto e : {TCrmCustC::TInputErr::Name, TCrmCustC::TInputErr::User, TCrmCustC::TInputErr::Tel})
    TCon::ClearEditErr(Input(TCrmCustC::InputErrMember(e)));
  if (err != TCrmCustC::TInputErr::None) {
    TCon::SetEditErr(Input(TCrmCustC::InputErrMember(err)), TCrmCustC::InputErrText(err), true);
    return false;
  }
  if (!FCrmCustC->SaveData(zSaveType)) {
    SetTitle();  // the row may have become the resource it took over
    return false;
  }
  TJons::ShowTip("保存成功！");
  FResult = 6;
  return true;
}

void TCrmCustF::SetFocus() {
  if (FUPanel) FUPanel->SetFocus();
}

void TCrmCustF::UpdateAllList() {
  if (!FUPanel) return;
  BeginUpdate();
  TPanelValues::UpdateAllLists(*FUPanel);
  EndUpdate();
}

// ---------------------------------------------------------------------------
// TFCrmCust

TFCrmCust::TFCrmCust(QWidget* parent) : TFCustDlg(parent) {
  setObjectName(QStringLiteral("FCrmCust"));
  FCrmCustF = std::make_unique<TCrmCustF>(this);
}

TFCrmCust::~TFCrmCust() { FCrmCustF.reset(); }

bool TFCrmCust::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool zIsCopy) {
  FCrmCustF->Init();
  const bool ok = FCrmCustF->ReadData(zCurrentID, zIsCopy);
  if (!ok) return false;
  // another resource is entered after this one only when none was opened
  T_SaveNew->setVisible(!FCrmCustF->IsEdit());
  FCrmCustF->LayoutCon();
  return true;
}

void TFCrmCust::T_SaveClick(QObject* Sender) {
  if (IsWaitOpen()) return;
  TSaveType st = stpNode;
  TBaseF::ClickSaveSt(Sender, st);
  auto* button = qobject_cast<QPushButton*>(Sender);
  if (button) button->setEnabled(false);
  BeginWaitSave();
  bool saved = false;
  try {
    saved = FCrmCustF->SaveData(st);
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
  if (button) button->setEnabled(true);
  if (!saved) return;
  if (FCrmCustF->IsEdit()) {
    done(6);
    return;
  }
  FCrmCustF->FillData();
  FCrmCustF->SetFocus();
}

void TFCrmCust::SBtn_NoClick() {
  if (IsWaitOpen()) return;
  done(FCrmCustF->Result());
}

void TFCrmCust::sTitleBarBtnItems0Click() {
  if (IsWaitOpen() || !FCrmCustF->CrmCustC()) return;
  TDlg::OpenMenu(kSourceDict, ISuperObject(), "", otNode);
  BeginWaitSave("正在刷新列表...");
  try {
    FCrmCustF->UpdateAllList();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
}
