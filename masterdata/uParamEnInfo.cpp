#include "masterdata/uParamEnInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/uResoucesMain.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

// The panel's grid: two columns of captioned inputs.
constexpr int kCptW = 92;    // room for the captions left of an input
constexpr int kColW = 240;   // an input of the left column
constexpr int kGap = 20;
constexpr int kRowH = 36;
constexpr int kCtrlH = 27;
constexpr int kPanelW = TFrSettFrParent::kPageW - 2 * TFrSettFrParent::kMarginLR;
constexpr int kRightX = kCptW + kColW + kGap + kCptW;
constexpr int kFullW = kPanelW - kCptW;

constexpr const char* cTypeList = "1=商贸型,2=生产型";

template <class T>
T* Input(QWidget* panel, const char* name, const char* caption, int row, bool right, bool full = false) {
  auto* w = new T(panel);
  w->setObjectName(QString::fromLatin1(name));
  w->SetCaption(QString::fromUtf8(caption));
  const int x = right ? kRightX : kCptW;
  const int width = full ? kFullW : right ? kPanelW - kRightX : kColW;
  w->setGeometry(x, row * kRowH + (kRowH - kCtrlH) / 2, width, kCtrlH);
  SetCtrlTag(w, -1);
  return w;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

TFrParamEnInfo::TFrParamEnInfo(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrParamEnInfo"));
  sPanel1 = new QFrame(this);
  sPanel1->setObjectName(QStringLiteral("sPanel1"));
  sPanel1->setGeometry(kMarginLR, kMarginTop, kPanelW, 11 * kRowH + 8);

  edt_Lname = Input<hsp::CapEdit>(sPanel1, "edt_Lname", "账户名", 0, false);
  edt_PhNum = Input<hsp::CapEdit>(sPanel1, "edt_PhNum", "账户号码", 0, true);
  edt_EnName = Input<hsp::CapEdit>(sPanel1, "edt_EnName", "公司名称", 1, false, true);
  edt_TaxNum = Input<hsp::CapEdit>(sPanel1, "edt_TaxNum", "税号(注册号)", 2, false);
  edt_Contact = Input<hsp::CapEdit>(sPanel1, "edt_Contact", "联系人", 2, true);
  cbb_Industr = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_Industr", "所属行业", 3, false);
  edt_Tel = Input<hsp::CapEdit>(sPanel1, "edt_Tel", "业务电话", 3, true);
  cbb_Type = Input<hsp::CapPopupBox>(sPanel1, "cbb_Type", "公司类别", 4, false);
  edt_Date = Input<hsp::CapDateEdit>(sPanel1, "edt_Date", "注册日期", 4, true);
  edt_MAreas = Input<hsp::CapEdit>(sPanel1, "edt_MAreas", "主营范围", 5, false, true);
  cbb_Prv = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_Prv", "所在省份", 6, false);
  cbb_City = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_City", "所在城市", 6, true);
  edt_Adr = Input<hsp::CapEdit>(sPanel1, "edt_Adr", "公司地址", 7, false, true);
  lbl_Node = new QLabel(QStringLiteral("公司简介"), sPanel1);
  lbl_Node->setObjectName(QStringLiteral("lbl_Node"));
  lbl_Node->setGeometry(0, 8 * kRowH + 4, kCptW - hsp::BoundCaption::kLabelGap, kCtrlH);
  lbl_Node->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mmo_Node = new QPlainTextEdit(sPanel1);
  mmo_Node->setObjectName(QStringLiteral("mmo_Node"));
  mmo_Node->setGeometry(kCptW, 8 * kRowH + 4, kFullW, 3 * kRowH - 4);
  mmo_Node->setPlaceholderText(QStringLiteral("请输入公司简介（500字以内）"));
  mmo_Node->setTabChangesFocus(true);
  SetCtrlTag(mmo_Node, -1);

  edt_Lname->setReadOnly(true);
  edt_PhNum->setReadOnly(true);
  SetCtrlTag(edt_Lname, -2);
  SetCtrlTag(edt_PhNum, -2);
  SetCtrlTag(edt_EnName, 0);
  edt_EnName->setPlaceholderText(QStringLiteral("必填项"));
  edt_EnName->setMaxLength(30);
  edt_TaxNum->setMaxLength(20);
  edt_Contact->setMaxLength(20);
  edt_Tel->setMaxLength(30);
  edt_MAreas->setMaxLength(50);
  edt_Adr->setMaxLength(100);

  const int tipY = kMarginTop + sPanel1->height() + 4;
  lblCoNameTip = new QLabel(this);
  lblCoNameTip->setObjectName(QStringLiteral("lblCoNameTip"));
  lblCoNameTip->setGeometry(kMarginLR + kCptW, tipY, kColW + kGap + kCptW, 24);
  lblMainTip = new QLabel(QStringLiteral("请用主账户登录设置"), this);
  lblMainTip->setObjectName(QStringLiteral("lblMainTip"));
  lblMainTip->setGeometry(kMarginLR + kRightX, tipY, kPanelW - kRightX, 24);
  lblMainTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMainTip->hide();
  hsp::Skin::SetState(lblCoNameTip, hsp::kPropErr, true);
  hsp::Skin::SetState(lblMainTip, hsp::kPropErr, true);

  // typing, the category and the date mark the page edited
  for (hsp::CapEdit* e : {edt_EnName, edt_TaxNum, edt_Contact, edt_Tel, edt_MAreas, edt_Adr})
    connect(e, &QLineEdit::textChanged, this, [this, e] { EditChange(e); });
  connect(edt_Date, &QLineEdit::textChanged, this, [this] { EditChange(edt_Date); });
  connect(cbb_Type, &QLineEdit::textChanged, this, [this] { EditChange(cbb_Type); });
  connect(mmo_Node, &QPlainTextEdit::textChanged, this, [this] {
    if (!IsSysUpdate() && !mmo_Node->toPlainText().isEmpty()) SetIsEdit(true);
  });
}

TFrParamEnInfo::~TFrParamEnInfo() = default;

void TFrParamEnInfo::Init() {
  SetIsSysUpdate(true);
  FPrv = std::make_unique<TuComboBox>(cbb_Prv, diNode, true, ResoucesMain ? ResoucesMain->PRList() : "");
  FCity = std::make_unique<TuComboBox>(cbb_City, diNode, true, "");
  FIndustr = std::make_unique<TuComboBox>(cbb_Industr, diNode, true, TResoucesMain::IndustrList());
  FType = std::make_unique<TuPopupBox>(cbb_Type, diNode, cTypeList);
  FPrv->SetOnChange([this](QObject*) { SetCityList(FPrv->ID(), ""); });
  SetIsSysUpdate(false);

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(sPanel1);
  if (BtnFocus) FPnlMF->SetLastNextCon(BtnFocus);

  const ISuperObject& pamm = Pamm();
  FDtC.ReadData(pamm.IsObject() ? pamm.O("Data") : ISuperObject());
  FillData();
  if (!UserMain || !UserMain->U_IsMain()) {
    for (QWidget* w : sPanel1->findChildren<QWidget*>()) w->setEnabled(false);
    lblMainTip->show();
  }
}

void TFrParamEnInfo::SetCityList(const std::string& zPrv, const std::string& zCity) {
  const bool wasSys = IsSysUpdate();
  SetIsSysUpdate(true);
  const std::string cities = ResoucesMain && !zPrv.empty() ? ResoucesMain->GetCityList(zPrv) : "";
  FCity->FillListData(cities);
  if (!zCity.empty()) {
    FCity->SetID(zCity);
    if (FCity->ID() != zCity) {
      FCity->AddRow(-1, zCity, zCity, -1);
      FCity->SetID(zCity);
    }
  }
  SetIsSysUpdate(wasSys);
}

void TFrParamEnInfo::FillData() {
  const ISuperObject& row = FDtC.Row();
  SetIsSysUpdate(true);
  edt_Lname->setText(Q(UserMain ? UserMain->E_Lname() : ""));
  edt_PhNum->setText(Q(UserMain ? UserMain->E_PhNum() : ""));
  edt_EnName->setText(Q(TJons::S(row, "cef_CoName")));
  edt_TaxNum->setText(Q(TJons::S(row, "cef_TaxNum")));
  edt_Contact->setText(Q(TJons::S(row, "cef_Contact")));
  edt_Tel->setText(Q(TJons::S(row, "cef_Tel")));
  edt_Date->SetDateText(Q(TJons::S(row, "cef_Date")));
  edt_MAreas->setText(Q(TJons::S(row, "cef_MAreas")));
  edt_Adr->setText(Q(TJons::S(row, "cef_Adr")));
  mmo_Node->setPlainText(Q(TJons::S(row, "cef_Node")));
  // a stored choice the lists do not offer is kept as an entry of its own
  auto choose = [](TuComboBox& box, const std::string& value) {
    box.SetID(value);
    if (!value.empty() && box.ID() != value) {
      box.AddRow(-1, value, value, -1);
      box.SetID(value);
    }
  };
  choose(*FIndustr, TJons::S(row, "cef_Industr"));
  FType->SetID(TJons::S(row, "cef_Type"));
  choose(*FPrv, TJons::S(row, "cef_Prv"));
  SetCityList(FPrv->ID(), TJons::S(row, "cef_City"));
  edt_EnName->setReadOnly(!FDtC.CanRename());
  lblCoNameTip->setText(QStringLiteral("提示：公司名称还可修改%1次！").arg(FDtC.OldCoNameEditNum()));
  SetIsSysUpdate(false);
  SetIsEdit(false);
}

void TFrParamEnInfo::SetFocusControl() {
  if (edt_EnName->isEnabled()) edt_EnName->setFocus();
}

ISuperObject TFrParamEnInfo::ShownData() const {
  ISuperObject shown = ISuperObject::Object();
  shown.SetS("cef_CoName", Text(edt_EnName));
  shown.SetS("cef_TaxNum", Text(edt_TaxNum));
  shown.SetS("cef_Type", FType ? FType->ID() : "");
  shown.SetS("cef_Contact", Text(edt_Contact));
  shown.SetS("cef_Industr", FIndustr ? FIndustr->ID() : "");
  shown.SetS("cef_Tel", Text(edt_Tel));
  shown.SetS("cef_Date", edt_Date->DateText().toStdString());
  shown.SetS("cef_MAreas", Text(edt_MAreas));
  shown.SetS("cef_Prv", FPrv ? FPrv->ID() : "");
  shown.SetS("cef_City", FCity ? FCity->ID() : "");
  shown.SetS("cef_Adr", Text(edt_Adr));
  shown.SetS("cef_Node", mmo_Node->toPlainText().toStdString());
  return shown;
}

ISuperObject TFrParamEnInfo::ReturnSaveData() {
  const ISuperObject shown = ShownData();
  const std::string fault = TEnInfoC::CheckShown(shown);
  if (!fault.empty()) {
    TDlg::ShowMsgW(fault);
    if (fault == "请输入公司名称！" && edt_EnName->isEnabled()) edt_EnName->setFocus();
    return {};
  }
  return FDtC.SaveObject(shown);
}

bool TFrParamEnInfo::SaveData(bool aIsShowTip) {
  ISuperObject save = ReturnSaveData();
  if (!save) return false;
  const bool ok = FDtC.Save(save);
  if (ok) {
    FillData();
    if (aIsShowTip) TJons::ShowTip("保存成功！");
  } else {
    TDlg::ShowMsgW("网络不通，不能继续保存设置！");
  }
  SetIsEdit(false);
  return ok;
}
