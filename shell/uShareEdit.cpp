/*
 * Builds a modal form for a friend's details, checks what was typed and posts it as one row. The
 * constructor lays out the inputs and wires the signals, and InitData must run before the dialog
 * is shown because it creates the province and city pickers. A press on the submit button goes
 * through TShareInput: a failed check stops there, a good row is handed to ExeSave. DoFun then
 * makes the request and DoFunEnd judges the answer. Only a valid answer ends the dialog with 6,
 * the value ShowShareEdit turns into true.
 */
#include "shell/uShareEdit.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/uDataPostEx.h"
#include "core/uResoucesMain.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uShareC.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kW = 440;
constexpr int kPad = 12;
constexpr int kRowH = 38;
constexpr int kTop = 18;
constexpr int kLeft = 110;
constexpr int kBoxW = 300;
constexpr int kBoxH = 28;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

template <class T>
T* Input(QWidget* parent, const char* zName, const char* zCaption, int zRow, int zTag) {
  // Rows count from 0: row 2 sits at 18 + 2 * 38 = 94 pixels, and the 28-pixel box leaves 10
  // pixels to the next row.
  return CapInput<T>(parent, zName, zCaption, QRect(kLeft, kTop + zRow * kRowH, kBoxW, kBoxH), zTag);
}

}  // namespace

TFShareEdit::TFShareEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FShareEdit"));
  setWindowTitle(QStringLiteral("登记好友信息"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  // Five input rows give 18 + 5 * 38 + 4 = 212, so the buttons start at 224 and the window is 268
  // high. A sixth row needs the 5 raised here.
  const int panelH = kTop + 5 * kRowH + 4;
  const int btnTop = panelH + kPad;
  setFixedSize(kW, btnTop + kBtnH + kPad);

  pnl_Data = new QWidget(this);
  pnl_Data->setObjectName(QStringLiteral("pnl_Data"));
  pnl_Data->setGeometry(0, 0, kW, panelH);
  hsp::Skin::SetSection(pnl_Data, QString::fromLatin1(hsp::section::Panel));

  edt_Name = Input<hsp::CapEdit>(pnl_Data, "edt_Name", "姓名", 0, 0);
  edt_Tel = Input<hsp::CapEdit>(pnl_Data, "edt_Tel", "手机号", 1, 0);
  edt_Tel->setMaxLength(11);
  edt_Tel->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,11}")), edt_Tel));
  edt_CoName = Input<hsp::CapEdit>(pnl_Data, "edt_CoName", "公司名称", 2, -1);
  cbb_Prv = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_Prv", "所在省份", 3, -1);
  cbb_City = Input<hsp::CapComboBoxEx>(pnl_Data, "cbb_City", "所在城市", 4, -1);

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("提交"), QRect(kW - 2 * (kPad + kBtnW), btnTop, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("放弃"), QRect(kW - kPad - kBtnW, btnTop, kBtnW, kBtnH));
  // An auto-default button would be pressed by Enter in an input and submit or discard the form
  // early.
  for (QPushButton* b : {SBtn_Ok, SBtn_No}) b->setAutoDefault(false);
  BlueGetColoring(SBtn_Ok);
  RedGetColoring(SBtn_No);

  connect(edt_Tel, &QLineEdit::textChanged, this,
          [this](const QString& t) { TCon::Cpt(edt_Tel, ShareTelCaption(t.toStdString())); });
  // textEdited fires for typing only, not for setText, so the error mark goes once the user
  // corrects the input.
  for (hsp::CapEdit* e : {edt_Name, edt_Tel})
    connect(e, &QLineEdit::textEdited, this, [e] { TCon::ClearEditErr(e); });
  WatchEdits(pnl_Data);

  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { SBtn_OkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFShareEdit::~TFShareEdit() = default;

bool TFShareEdit::InitData(const std::string& zID) {
  FPrv = std::make_unique<TuComboBox>(cbb_Prv, diNode, true, ResoucesMain ? ResoucesMain->GetPRList() : "");
  FCity = std::make_unique<TuComboBox>(cbb_City, diNode, true, "");
  // A new province replaces the city list; without a province id the list is emptied, so no city
  // of another province can be picked.
  FPrv->SetOnChange([this](QObject*) {
    FCity->FillListData(ResoucesMain && !FPrv->ID().empty() ? ResoucesMain->GetCityList(FPrv->Text()) : "");
  });
  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(pnl_Data);
  FPnlMF->SetLastNextCon(SBtn_Ok);
  // A non-empty id is refused here, and ShowShareEdit then returns false without showing the
  // dialog.
  return zID.empty();
}

bool TFShareEdit::SBtn_OkClick() {
  if (IsWaitOpen()) return false;
  TShareInput in{edt_Name->text().toStdString(), edt_Tel->text().toStdString(), edt_CoName->text().toStdString(),
                 FPrv ? FPrv->ID() : "", FCity ? FCity->ID() : ""};
  const TShareInput::TCheck check = in.Check();
  if (check != TShareInput::scOk) {
    // Both number checks, empty and malformed, lead to edt_Tel; only a missing name leads to
    // edt_Name.
    QWidget* w = check == TShareInput::scNoName ? static_cast<QWidget*>(edt_Name) : edt_Tel;
    if (check == TShareInput::scBadTel)
      TJons::ShowTip(ShareCheckText(check));
    else
      TCon::SetEditErr(w, TCon::ChkErrText(w, ""), true);
    w->setFocus();
    return false;
  }
  ExeSave(in.SaveRow());
  // True means the row was handed over, not that it was saved; the outcome arrives in DoFunEnd.
  return true;
}

void TFShareEdit::DoFun(ISuperObject& Data) {
  ISuperObject answer = DataPostEx.Exe("WelfareDB", "SaveShareRow", Data, true);
  // No answer becomes an object with Result false, so DoFunEnd has an object to judge and keeps
  // the form open.
  if (answer.IsNil()) {
    answer = ISuperObject::Object();
    answer.SetB("Result", false);
  }
  Data = answer;
}

void TFShareEdit::DoFunEnd(ISuperObject& Data) {
  if (!TJons::IsValid(Data)) return;  // its message is shown; the inputs stay
  TJons::ShowTip("登记成功");
  SetIsEdit(false);
  done(6);
}

bool ShowShareEdit(const std::string& zID) {
  auto dlg = std::make_unique<TFShareEdit>();
  if (!dlg->InitData(zID)) return false;
  return TDlg::ShowDlgM(dlg.get()) == 6;
}
