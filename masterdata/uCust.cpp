#include "masterdata/uCust.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <exception>
#include <vector>

#include "core/uFunction.h"
#include "core/uPYIndexUnit.h"
#include "core/uResoucesMain.h"
#include "masterdata/uCustC.h"
#include "masterdata/uCustLayout.h"
#include "masterdata/uCustP.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kWidth = 780;
constexpr int kTitleH = 44;
constexpr int kBottomH = 56;
constexpr int kPad = 10;
constexpr int kCols = 6;
constexpr int kRowH = 40;
constexpr int kBtnW = 100;
constexpr int kBtnH = 32;
// The dictionary windows of the categories: customers, suppliers.
constexpr int kCustTypeDict = 9010;
constexpr int kSuppTypeDict = 9011;

QString Q(const std::string& s) { return QString::fromStdString(s); }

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
    for (TCustCtrl& c : CustFldCtrls(FCustC->FldData())) ctrls.push_back(std::move(c));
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
  const ISuperObject& rec = FCustC->CustData();
  BeginUpdate();
  FUnshown.clear();
  for (int i = 0; i < FUPanel->Count(); ++i) {
    TICBase* c = FUPanel->GetItem(i);
    const std::string& fld = c->Fld();
    if (fld.empty() || fld == "cne_City") continue;
    const std::string value = TJons::S(rec, fld);
    FUPanel->SetTextOrID(i, value);
    // A stored choice the list does not offer is not lost: a text of a list
    // text is added to it, an id of a list kind is kept while the input
    // shows no choice. A price type is not kept: it must be an offered one.
    if (c->CType() != ctrComBox || fld == "cn_PriceTp" || value.empty() || c->GetID() == value) continue;
    if (c->DataType() == diNode && c->Box()) {
      c->Box()->AddRow(-1, value, value, -1);
      c->SetID(value);
    } else {
      FUnshown[fld] = value;
    }
  }
  SetCityList(TJons::S(rec, "cne_Prv"), TJons::S(rec, "cne_City"));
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
  TICBase* prv = FUPanel->GetInputBox("cne_Prv");
  SetCityList(prv ? prv->GetID() : "", "");
}

void TCustF::SetCityList(const std::string& zPrvName, const std::string& zValue) {
  TICBase* city = FUPanel ? FUPanel->GetInputBox("cne_City") : nullptr;
  if (!city) return;
  const std::string cities = ResoucesMain && !zPrvName.empty() ? ResoucesMain->GetCityList(zPrvName) : "";
  BeginUpdate();
  city->SetList(TFun::StrListToIdName(cities));
  if (!zValue.empty()) {
    city->SetID(zValue);
    if (city->GetID() != zValue && city->Box()) {  // a city the list does not name stays
      city->Box()->AddRow(-1, zValue, zValue, -1);
      city->SetID(zValue);
    }
  }
  EndUpdate();
}

void TCustF::FormToData() {
  const ISuperObject& rec = FCustC->CustData();
  for (int i = 0; i < FUPanel->Count(); ++i) {
    const std::string fld = FUPanel->GetFld(i);
    if (fld.empty()) continue;
    std::string value = FUPanel->GetTextOrID(i);
    if (fld == "cn_Name" || fld == "cne_PhnNum") value = Trim(value);
    if (auto kept = FUnshown.find(fld); kept != FUnshown.end() && value.empty()) value = kept->second;
    rec.SetS(fld, value);
  }
}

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
  std::vector<std::string> values;
  for (int i = 0; i < FUPanel->Count(); ++i) values.push_back(FUPanel->GetTextOrID(i));
  FUPanel->UpdateAllList();
  BeginUpdate();
  for (int i = 0; i < FUPanel->Count(); ++i)
    if (FUPanel->GetItem(i)->CType() == ctrComBox) FUPanel->SetTextOrID(i, values[static_cast<size_t>(i)]);
  EndUpdate();
}

// ---------------------------------------------------------------------------
// TFCust

TFCust::TFCust(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FCust"));

  pnl_Title = new QFrame(this);
  pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
  const QColor blue = hsp::Skin::Color(hsp::PaletteEntry::BtnBlue).isValid()
                          ? hsp::Skin::Color(hsp::PaletteEntry::BtnBlue)
                          : QColor(0x2d, 0x8c, 0xf0);
  pnl_Title->setStyleSheet(QStringLiteral("QFrame#pnl_Title { background-color: %1; }"
                                          "QLabel { color: white; font-size: 15px; font-weight: bold; }"
                                          "QToolButton { color: white; border: 1px solid rgba(255,255,255,120);"
                                          " border-radius: 4px; padding: 2px 12px; background: transparent; }"
                                          "QToolButton:hover { background: rgba(255,255,255,50); }")
                               .arg(blue.name()));
  lbl_Title = new QLabel(pnl_Title);
  lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
  sTitleBarBtnItems0 = new QToolButton(pnl_Title);
  sTitleBarBtnItems0->setObjectName(QStringLiteral("sTitleBarBtnItems0"));
  sTitleBarBtnItems0->setText(QStringLiteral("设置"));
  sTitleBarBtnItems0->setToolTip(QStringLiteral("选择列表字典设置"));
  sTitleBarBtnItems0->setFocusPolicy(Qt::NoFocus);
  connect(sTitleBarBtnItems0, &QToolButton::clicked, this, [this] { sTitleBarBtnItems0Click(); });

  spnl_P = new QFrame(this);
  spnl_P->setObjectName(QStringLiteral("spnl_P"));
  hsp::Skin::SetSection(spnl_P, QString::fromLatin1(hsp::section::Panel));
  spnl_P->setContentsMargins(5, 5, 5, 5);

  pnl_Bottom = new QFrame(this);
  pnl_Bottom->setObjectName(QStringLiteral("pnl_Bottom"));
  T_SaveNew = new QPushButton(QStringLiteral("再录一位"), pnl_Bottom);
  T_SaveNew->setObjectName(QStringLiteral("T_SaveNew"));
  T_Save = new QPushButton(QStringLiteral("保存"), pnl_Bottom);
  T_Save->setObjectName(QStringLiteral("T_Save"));
  SBtn_No = new QPushButton(QStringLiteral("关闭"), pnl_Bottom);
  SBtn_No->setObjectName(QStringLiteral("SBtn_No"));
  for (QPushButton* b : {T_SaveNew, T_Save, SBtn_No}) {
    b->setAutoDefault(false);
    b->resize(kBtnW, kBtnH);
  }
  GreenGetColoring(T_SaveNew);
  BlueGetColoring(T_Save);
  RedGetColoring(SBtn_No);
  connect(T_SaveNew, &QPushButton::clicked, this, [this] { T_SaveClick(T_SaveNew); });
  connect(T_Save, &QPushButton::clicked, this, [this] { T_SaveClick(T_Save); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { SBtn_NoClick(); });

  FCustF = std::make_unique<TCustF>(this);
  resize(kWidth, kTitleH + kPad + kRowH * 8 + 10 + kPad + kBottomH);
  PlaceParts();
}

TFCust::~TFCust() { FCustF.reset(); }

void TFCust::SetTitle(const std::string& zTitle) {
  setWindowTitle(Q(zTitle));
  lbl_Title->setText(Q(zTitle));
}

void TFCust::FitPanel(int zPanelHeight) {
  resize(width(), kTitleH + kPad + zPanelHeight + kPad + kBottomH);
  PlaceParts();
}

void TFCust::PlaceParts() {
  const int w = width();
  const int h = height();
  pnl_Title->setGeometry(0, 0, w, kTitleH);
  lbl_Title->setGeometry(16, 0, w - 140, kTitleH);
  sTitleBarBtnItems0->setGeometry(w - 16 - 72, (kTitleH - 28) / 2, 72, 28);
  spnl_P->setGeometry(kPad, kTitleH + kPad, w - 2 * kPad, h - kTitleH - kBottomH - 2 * kPad);
  pnl_Bottom->setGeometry(0, h - kBottomH, w, kBottomH);
  const int top = (kBottomH - kBtnH) / 2;
  int x = w - kPad - kBtnW;
  for (QPushButton* b : {SBtn_No, T_Save, T_SaveNew}) {
    b->move(x, top);
    x -= kBtnW + kPad;
  }
}

void TFCust::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  PlaceParts();
}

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
