/*
 * Shows one company row in a form and turns the form back into an object to save. The constructor
 * makes and places the inputs; Init then wraps the choice boxes in their list helpers, reads the
 * row and calls FillData, which needs those helpers. Saving goes the other way: ShownData collects
 * the inputs, TEnInfoC checks them and builds the save object, and SaveData sends it and fills the
 * form again. The system-update flag is on while code fills inputs, so that only the user's
 * changes mark the page edited.
 */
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

// The panel's rows; its columns are those of EnInfoColumns.
constexpr int kRowH = 36;
constexpr int kCtrlH = 27;
// The constructor places the inputs by kEnInfoPanelW and resizeEvent by the page width less both
// margins. This keeps the two equal at the design width.
static_assert(kEnInfoPanelW == TFrSettFrParent::kPageW - 2 * TFrSettFrParent::kMarginLR);

constexpr const char* cTypeList = "1=商贸型,2=生产型";

// An input of the panel, placed by PlaceInputs.
template <class T>
T* Input(QWidget* panel, const char* name, const char* caption) {
  auto* w = new T(panel);
  w->setObjectName(QString::fromLatin1(name));
  w->SetCaption(QString::fromUtf8(caption));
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

  edt_Lname = Input<hsp::CapEdit>(sPanel1, "edt_Lname", "账户名");
  edt_PhNum = Input<hsp::CapEdit>(sPanel1, "edt_PhNum", "账户号码");
  edt_EnName = Input<hsp::CapEdit>(sPanel1, "edt_EnName", "公司名称");
  edt_TaxNum = Input<hsp::CapEdit>(sPanel1, "edt_TaxNum", "税号(注册号)");
  edt_Contact = Input<hsp::CapEdit>(sPanel1, "edt_Contact", "联系人");
  cbb_Industr = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_Industr", "所属行业");
  edt_Tel = Input<hsp::CapEdit>(sPanel1, "edt_Tel", "业务电话");
  cbb_Type = Input<hsp::CapPopupBox>(sPanel1, "cbb_Type", "公司类别");
  edt_Date = Input<hsp::CapDateEdit>(sPanel1, "edt_Date", "注册日期");
  edt_MAreas = Input<hsp::CapEdit>(sPanel1, "edt_MAreas", "主营范围");
  cbb_Prv = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_Prv", "所在省份");
  cbb_City = Input<hsp::CapComboBoxEx>(sPanel1, "cbb_City", "所在城市");
  edt_Adr = Input<hsp::CapEdit>(sPanel1, "edt_Adr", "公司地址");
  lbl_Node = new QLabel(QStringLiteral("公司简介"), sPanel1);
  lbl_Node->setObjectName(QStringLiteral("lbl_Node"));
  lbl_Node->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mmo_Node = new QPlainTextEdit(sPanel1);
  mmo_Node->setObjectName(QStringLiteral("mmo_Node"));
  mmo_Node->setPlaceholderText(QStringLiteral("请输入公司简介（500字以内）"));
  // Tab leaves the profile instead of typing a tab character into it.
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

  lblCoNameTip = new QLabel(this);
  lblCoNameTip->setObjectName(QStringLiteral("lblCoNameTip"));
  lblMainTip = new QLabel(QStringLiteral("请用主账户登录设置"), this);
  lblMainTip->setObjectName(QStringLiteral("lblMainTip"));
  lblMainTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMainTip->hide();
  // Needs every input, label and tip to exist, since it sets the geometry of them all.
  PlaceInputs(kEnInfoPanelW);
  hsp::Skin::SetState(lblCoNameTip, hsp::kPropErr, true);
  hsp::Skin::SetState(lblMainTip, hsp::kPropErr, true);

  // typing, the category and the date mark the page edited
  for (hsp::CapEdit* e : {edt_EnName, edt_TaxNum, edt_Contact, edt_Tel, edt_MAreas, edt_Adr})
    connect(e, &QLineEdit::textChanged, this, [this, e] { EditChange(e); });
  connect(edt_Date, &QLineEdit::textChanged, this, [this] { EditChange(edt_Date); });
  connect(cbb_Type, &QLineEdit::textChanged, this, [this] { EditChange(cbb_Type); });
  // FillData sets this text with the system-update flag on, so showing a stored profile does not
  // mark the page edited.
  connect(mmo_Node, &QPlainTextEdit::textChanged, this, [this] {
    if (!IsSysUpdate() && !mmo_Node->toPlainText().isEmpty()) SetIsEdit(true);
  });
}

// Defined here because the header only forward-declares the helper classes, and unique_ptr needs
// their full types to delete them.
TFrParamEnInfo::~TFrParamEnInfo() = default;

// Lays the inputs out on a grid of 36 px rows, each 27 px high and moved down by (36 - 27) / 2 =
// 4. Row 2, for example, starts at 2 * 36 + 4 = 76 and ends at 103. The horizontal values come
// from EnInfoColumns, so a width change needs no edit here.
void TFrParamEnInfo::PlaceInputs(int zPanelW) {
  const TEnInfoColumns c = EnInfoColumns(zPanelW);
  enum TCol { cLeft, cRight, cFull };
  const struct {
    QWidget* W;
    int Row;
    TCol Col;
  } spots[] = {
      {edt_Lname, 0, cLeft},   {edt_PhNum, 0, cRight},  {edt_EnName, 1, cFull}, {edt_TaxNum, 2, cLeft},
      {edt_Contact, 2, cRight}, {cbb_Industr, 3, cLeft}, {edt_Tel, 3, cRight},   {cbb_Type, 4, cLeft},
      {edt_Date, 4, cRight},   {edt_MAreas, 5, cFull},  {cbb_Prv, 6, cLeft},    {cbb_City, 6, cRight},
      {edt_Adr, 7, cFull},
  };
  // Rows 0 to 7 hold the inputs and rows 8 to 10 the profile, which runs from 8 * 36 + 4 = 292 to
  // 396, inside the panel's 11 * 36 + 8 = 404. A further row has to raise the 11 and move the
  // profile down.
  sPanel1->setGeometry(kMarginLR, kMarginTop, c.Panel, 11 * kRowH + 8);
  for (const auto& s : spots) {
    const int x = s.Col == cRight ? c.RightX : kEnInfoCptW;
    const int width = s.Col == cFull ? c.Full : s.Col == cRight ? c.Right : c.Left;
    s.W->setGeometry(x, s.Row * kRowH + (kRowH - kCtrlH) / 2, width, kCtrlH);
  }
  lbl_Node->setGeometry(0, 8 * kRowH + 4, kEnInfoCptW - hsp::BoundCaption::kLabelGap, kCtrlH);
  mmo_Node->setGeometry(kEnInfoCptW, 8 * kRowH + 4, c.Full, 3 * kRowH - 4);
  const int tipY = kMarginTop + sPanel1->height() + 4;
  lblCoNameTip->setGeometry(kMarginLR + kEnInfoCptW, tipY, c.Left + kEnInfoGap + kEnInfoCptW, 24);
  lblMainTip->setGeometry(kMarginLR + c.RightX, tipY, c.Right, 24);
}

void TFrParamEnInfo::resizeEvent(QResizeEvent* e) {
  TFrSettFrParent::resizeEvent(e);
  PlaceInputs(width() - 2 * kMarginLR);
}

// The helpers must exist before FillData, which uses them without a null test. The city list
// starts empty because it depends on the province.
void TFrParamEnInfo::Init() {
  SetIsSysUpdate(true);
  FPrv = std::make_unique<TuComboBox>(cbb_Prv, diNode, true, ResoucesMain ? ResoucesMain->PRList() : "");
  FCity = std::make_unique<TuComboBox>(cbb_City, diNode, true, "");
  FIndustr = std::make_unique<TuComboBox>(cbb_Industr, diNode, true, TResoucesMain::IndustrList());
  FType = std::make_unique<TuPopupBox>(cbb_Type, diNode, cTypeList);
  // A new province brings its own cities, and no city is asked for, as the old one may not belong
  // to it.
  FPrv->SetOnChange([this](QObject*) { SetCityList(FPrv->ID(), ""); });
  SetIsSysUpdate(false);

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(sPanel1);
  if (BtnFocus) FPnlMF->SetLastNextCon(BtnFocus);

  const ISuperObject& pamm = Pamm();
  FDtC.ReadData(pamm.IsObject() ? pamm.O("Data") : ISuperObject());
  FillData();
  // Without a UserMain the user counts as not the main one. findChildren goes down through all
  // levels, so widgets nested inside the inputs are disabled too. A later FillData changes
  // read-only but not enabled, so this lasts.
  if (!UserMain || !UserMain->U_IsMain()) {
    for (QWidget* w : sPanel1->findChildren<QWidget*>()) w->setEnabled(false);
    lblMainTip->show();
  }
}

void TFrParamEnInfo::SetCityList(const std::string& zPrv, const std::string& zCity) {
  // FillData calls this with the flag already on; putting back the earlier value, not false, keeps
  // its filling from ending early.
  const bool wasSys = IsSysUpdate();
  SetIsSysUpdate(true);
  const std::string cities = ResoucesMain && !zPrv.empty() ? ResoucesMain->GetCityList(zPrv) : "";
  FCity->FillListData(cities);
  if (!zCity.empty()) {
    FCity->SetID(zCity);
    // An ID() that differs after SetID means the list lacks the city. With an empty province and
    // city "X" the list is filled from "", "X" is not found, and it is added with "X" as both id
    // and text, then chosen.
    if (FCity->ID() != zCity) {
      FCity->AddRow(-1, zCity, zCity, -1);
      FCity->SetID(zCity);
    }
  }
  SetIsSysUpdate(wasSys);
}

// Runs at Init and again after a successful save, so it must set every input from the row and not
// rely on what was shown before.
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
  // The province has to be chosen first, because its id decides which cities are offered. This
  // call also sets the right list whether or not SetID has run the change handler.
  SetCityList(FPrv->ID(), TJons::S(row, "cef_City"));
  edt_EnName->setReadOnly(!FDtC.CanRename());
  lblCoNameTip->setText(QStringLiteral("提示：公司名称还可修改%1次！").arg(FDtC.OldCoNameEditNum()));
  SetIsSysUpdate(false);
  // Comes after all the filling, so the page starts out unedited.
  SetIsEdit(false);
}

void TFrParamEnInfo::SetFocusControl() {
  // A disabled input can't take the focus, so for a user who may not edit nothing happens.
  if (edt_EnName->isEnabled()) edt_EnName->setFocus();
}

// The four choice boxes give their ids, not the texts seen. Before Init they have no helper yet
// and give an empty string.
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
    // The fault is recognised by its text, so this literal must match the message of CheckShown
    // exactly; otherwise the message still shows but the focus stays where it was.
    if (fault == "请输入公司名称！" && edt_EnName->isEnabled()) edt_EnName->setFocus();
    return {};
  }
  return FDtC.SaveObject(shown);
}

bool TFrParamEnInfo::SaveData(bool aIsShowTip) {
  ISuperObject save = ReturnSaveData();
  // A fault has already been shown by ReturnSaveData, so nothing is sent and the page keeps its
  // edited state.
  if (!save) return false;
  const bool ok = FDtC.Save(save);
  if (ok) {
    // Filling again from FDtC brings the rename tip and the read-only state of the name in line
    // with the row it now holds.
    FillData();
    if (aIsShowTip) TJons::ShowTip("保存成功！");
  } else {
    TDlg::ShowMsgW("网络不通，不能继续保存设置！");
  }
  SetIsEdit(false);
  return ok;
}
