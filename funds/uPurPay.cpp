#include "funds/uPurPay.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/uControlFun.h"
#include "core/uDialog.h"
#include "core/uFunction.h"
#include "core/uVclUtils.h"
#include "funds/uInvPay.h"
#include "platform/CaptionedControls.h"
#include "platform/ToggleSwitch.h"
#include "ui/uBaseC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uPanel.h"

namespace {

constexpr int kCols = 6;
constexpr int kRowHeight = 40;
constexpr int kCaptionWidth = 90;
constexpr double kMoneyMax = 99999999;
const char* const cSeveralID = "-1";
constexpr int kArrowWidth = 26;  // the drop-down arrow of a list box

// The discount edit: "¥" (amount) or "%" (ratio) before the value, group
// separators, up to two decimals without trailing zeros.
class TDiscEdit : public QDoubleSpinBox {
 public:
  explicit TDiscEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDecimals(2);
    setGroupSeparatorShown(true);
    setRange(0, kMoneyMax);
    setKeyboardTracking(false);
    setSpecialValueText(QStringLiteral("0"));
  }
  QString textFromValue(double v) const override {
    QLocale grouped(QLocale::C);
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    QString t = grouped.toString(v, 'f', 2);
    while (t.contains('.') && t.endsWith('0')) t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    return t;
  }
  double valueFromText(const QString& text) const override {
    QString t = text;
    t.remove(prefix()).remove(',').remove(' ');
    return QLocale(QLocale::C).toDouble(t);
  }
  QValidator::State validate(QString& text, int& pos) const override {
    (void)pos;
    QString t = text;
    t.remove(prefix()).remove(',').remove(' ');
    if (t.isEmpty() || t == ".") return QValidator::Intermediate;
    bool ok = false;
    const double v = QLocale(QLocale::C).toDouble(t, &ok);
    if (!ok) return QValidator::Invalid;
    return v > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
  }
};

// Calls back when the watched widget moves or is resized.
class TGeometryWatch : public QObject {
 public:
  TGeometryWatch(QObject* parent, std::function<void()> fn) : QObject(parent), FFn(std::move(fn)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) FFn();
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> FFn;
};

void ReadOnly(hsp::CapCurrencyEdit* e) {
  e->SetDirectInput(false);
  e->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

TPurPay::TPurPay(TFrBusnEditParent* zFrame, TBaseC* zTypeC, TInvPay* zSrfObj)
    : TBaseF(zFrame), FFrame(zFrame), FTypeC(zTypeC), FSrfObj(zSrfObj), FCtx(std::make_unique<QObject>()) {
  FTypeID = zTypeC ? zTypeC->TypeID() : 0;
  MakeCtrls(zFrame->spnl_BttInput);
  FUPanel = std::make_unique<TUPanel>(zFrame->spnl_BttInput, kCols, kRowHeight);
}

TPurPay::~TPurPay() = default;

void TPurPay::MakeCtrls(QWidget* zPanel) {
  auto money = [zPanel](const char* name) {
    auto* e = new hsp::CapCurrencyEdit(zPanel);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  auto box = [zPanel](const char* name) {
    auto* b = new hsp::CapComboBoxEx(zPanel);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  auto badge = [zPanel](const char* name) {
    auto* b = new hsp::BadgeButton(zPanel);
    b->setObjectName(QString::fromLatin1(name));
    b->hide();
    return b;
  };
  edt_Sum = money("edt_Sum");
  chk_Valued = new QCheckBox(QStringLiteral("估价单 [暂时不确定商品单价]"), zPanel);
  chk_Valued->setObjectName(QStringLiteral("chk_Valued"));
  edt_DownPay = money("edt_DownPay");
  cbb_ExpNode = box("cbb_ExpNode");
  tip_Exp = badge("tip_Exp");
  edt_Exp = money("edt_Exp");
  edt_Pay = money("edt_Pay");
  sldr_Disc = new hsp::ToggleSwitch(QStringLiteral("折扣金额"), QStringLiteral("折扣比率"), zPanel);
  sldr_Disc->setObjectName(QStringLiteral("sldr_Disc"));
  edt_Disc = new TDiscEdit(zPanel);
  edt_Disc->setObjectName(QStringLiteral("edt_Disc"));
  cbb_FnAcc = box("cbb_FnAcc");
  tip_FnAcc = badge("tip_FnAcc");
  edt_PayThis = money("edt_PayThis");
  ReadOnly(edt_Sum);
  ReadOnly(edt_Pay);
}

void TPurPay::Init() {
  BeginUpdate();
  Layout();
  const std::string payP = FTypeC ? FTypeC->PayP() : "";
  // visibility
  chk_Valued->setVisible(FTypeC && FTypeC->IsVld());
  edt_DownPay->setVisible(TPurPayC::IsDownPayType(FTypeID));
  // captions
  TCon::Cpt(edt_Sum, "商品金额");
  TCon::Cpt(edt_DownPay, "定金核销");
  TCon::Cpt(cbb_ExpNode, "费用类别");
  TCon::Cpt(edt_Exp, "费用总额");
  TCon::Cpt(edt_Pay, TPurPayC::PayCaption(payP));
  TCon::Cpt(cbb_FnAcc, TPurPayC::FnAccCaption(payP));
  TCon::Cpt(edt_PayThis, TPurPayC::PayThisToneCaption(pttPlain, payP));
  // lists, each with its several-values row last
  FExpBox = std::make_unique<TuComboBox>(cbb_ExpNode, TPurPayC::ExpKind(FTypeC ? FTypeC->ExpType() : ""), true);
  FExpBox->AddRow(-1, cSeveralID, "多笔费用", -1);
  FAccBox = std::make_unique<TuComboBox>(cbb_FnAcc, diFnAcc, false);
  FAccBox->AddRow(-1, cSeveralID, "多账户", -1);
  // print parameters of the fund part, filled with values by TInvPay::FillPrintData
  if (FSrfObj) {
    auto shown = [](QWidget* w) { return !w->isHidden(); };
    TPurPayC::RegPrintPam(FSrfObj->PrintPam(), {{{"商品金额", shown(edt_Sum)},
                                                 {"定金核销", shown(edt_DownPay)},
                                                 {"比率", shown(edt_Disc)},
                                                 {"费用类别", shown(cbb_ExpNode)},
                                                 {"费用总额", shown(edt_Exp)},
                                                 {TPurPayC::PayCaption(payP), shown(edt_Pay)},
                                                 {TPurPayC::FnAccCaption(payP), shown(cbb_FnAcc)},
                                                 {TPurPayC::PayThisCaption(payP), shown(edt_PayThis)}}});
  }
  Wire();
  EndUpdate();
}

void TPurPay::Layout() {
  TUPanel& p = *FUPanel;
  p.SetCptWidth(kCaptionWidth);
  p.AddCtrl(edt_Sum, 0, 1, 0, 2, false);
  p.AddCtrl(chk_Valued, 0, 1, 2, 2, false, tctlNotCaption);
  p.AddCtrl(edt_DownPay, 0, 1, 4, 2, false);
  p.AddCtrl(cbb_ExpNode, 1, 1, 0, 2, false);
  p.AddCtrl(edt_Exp, 1, 1, 2, 2, false);
  p.AddCtrl(edt_Pay, 1, 1, 4, 2, false);
  p.AddCtrl(sldr_Disc, 2, 1, 0, 2, false, tctlCaption);
  p.AddCtrl(edt_Disc, 2, 1, 0, 2, false);
  p.AddCtrl(cbb_FnAcc, 2, 1, 2, 2, false);
  p.AddCtrl(edt_PayThis, 2, 1, 4, 2, false);
  p.PanelResize();
  if (FFrame) FFrame->spnl_BttInput->setFixedHeight(p.GetPnlHeight());
  PlaceBadges();
}

// Each badge sits inside its list, just before the drop-down arrow.
void TPurPay::PlaceBadges() {
  for (auto [b, box] : {std::pair{tip_Exp, cbb_ExpNode}, std::pair{tip_FnAcc, cbb_FnAcc}}) {
    b->move(box->x() + box->width() - b->width() - kArrowWidth, box->y() + (box->height() - b->height()) / 2);
    b->raise();
  }
}

void TPurPay::Wire() {
  // Every connection and watch lives in FCtx, so none outlives the panel.
  QObject* ctx = FCtx.get();
  QObject::connect(edt_Sum, &QLineEdit::textChanged, ctx, [this] {
    if (TFun::EqualFloat(edt_Sum->Value(), FLastSum) != 0) SumChange();
  });
  for (QWidget* box : {static_cast<QWidget*>(cbb_ExpNode), static_cast<QWidget*>(cbb_FnAcc)})
    box->installEventFilter(new TGeometryWatch(ctx, [this] { PlaceBadges(); }));
  QObject::connect(chk_Valued, &QCheckBox::clicked, ctx, [this] { UserEdit(); });
  QObject::connect(edt_DownPay, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { DownPayChange(); });
  QObject::connect(edt_Exp, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { ExpChange(); });
  QObject::connect(edt_PayThis, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { PayThisChange(); });
  QObject::connect(edt_Exp, &hsp::ButtonEdit::buttonClicked, ctx, [this] { ExpDialog(); });
  QObject::connect(edt_PayThis, &hsp::ButtonEdit::buttonClicked, ctx, [this] { AccDialog(); });
  QObject::connect(tip_Exp, &QToolButton::clicked, ctx, [this] { ExpDialog(); });
  QObject::connect(tip_FnAcc, &QToolButton::clicked, ctx, [this] { AccDialog(); });
  QObject::connect(sldr_Disc, &QAbstractButton::toggled, ctx, [this] { SliderChange(); });
  QObject::connect(sldr_Disc, &QAbstractButton::clicked, ctx, [this] { UserEdit(); });
  QObject::connect(edt_Disc, &QDoubleSpinBox::valueChanged, ctx, [this] { DiscChange(); });
  FExpBox->SetOnChange([this](QObject*) { ExpTypeChange(); });
  FAccBox->SetOnChange([this](QObject*) { AccChange(); });
}

void TPurPay::UserEdit() {
  if (NotUpdating() && FFrame) FFrame->SetIsEdit(true);
}

bool TPurPay::IsDiscAmount() const { return sldr_Disc->isChecked(); }

// ---------------------------------------------------------------- filling

void TPurPay::FillData() {
  if (!FSrfObj) return;
  BeginUpdate();
  FLastSum = FSrfObj->CmSum();
  edt_Sum->SetValue(FLastSum);
  edt_Pay->SetValue(FSrfObj->PayMoney());
  sldr_Disc->setChecked(!FSrfObj->IsDisc());
  SliderChange();
  ShowExp();
  ShowAcc();
  edt_DownPay->SetValue(FSrfObj->DownPay());
  PayThisColor();
  EndUpdate();
}

// The expense group in the list, the badge and the total.
void TPurPay::ShowExp() {
  BeginUpdate();
  const std::string sel = FSrfObj->ExpMoney().SelectSomm();
  if (sel == "S1")
    FExpBox->SetID(cSeveralID);
  else if (sel == "S0")
    FExpBox->SetID("");
  else
    FExpBox->SetText(sel);
  tip_Exp->setText(QString::number(FSrfObj->ExpMoney().Count()));
  TCon::SetTipBtn(tip_Exp, edt_Exp, FExpBox->ID());
  edt_Exp->SetValue(FSrfObj->ExpMoney().Sum());
  EndUpdate();
}

// The paid-now group in the account list, the badge and the total.
void TPurPay::ShowAcc() {
  BeginUpdate();
  FAccBox->SetID(FSrfObj->PTMoney().SelectAcc());
  tip_FnAcc->setText(QString::number(FSrfObj->PTMoney().Count()));
  TCon::SetTipBtn(tip_FnAcc, edt_PayThis, FAccBox->ID());
  edt_PayThis->SetValue(FSrfObj->PTMoney().Sum());
  EndUpdate();
}

void TPurPay::RefreshComBoxList() {
  if (!FExpBox || !FAccBox) return;
  BeginUpdate();
  const std::string expID = FExpBox->ID(), expText = FExpBox->Text(), accID = FAccBox->ID();
  FExpBox->Update();
  FExpBox->AddRow(-1, cSeveralID, "多笔费用", -1);
  if (expID == cSeveralID)
    FExpBox->SetID(cSeveralID);
  else
    FExpBox->SetText(expText);
  FAccBox->Update();
  FAccBox->AddRow(-1, cSeveralID, "多账户", -1);
  FAccBox->SetID(accID);
  EndUpdate();
}

// ---------------------------------------------------------------- handlers

void TPurPay::SliderChange() {
  if (!FSrfObj) return;
  const bool amount = IsDiscAmount();
  QSignalBlocker hold(edt_Disc);
  edt_Disc->setPrefix(amount ? QStringLiteral("¥") : QStringLiteral("%"));
  edt_Disc->setMinimum(0);
  edt_Disc->setMaximum(TPurPayC::DiscMax(!amount, FSrfObj->CmSum()));
  edt_Disc->setValue(FSrfObj->GetDiscMoney(!amount));
  DiscChange();
}

void TPurPay::SumChange() {
  if (!FSrfObj || IsUpdating()) return;
  FLastSum = edt_Sum->Value();
  const bool amount = IsDiscAmount();
  {
    QSignalBlocker hold(edt_Disc);
    edt_Disc->setMaximum(TPurPayC::DiscMax(!amount, FSrfObj->CmSum()));
  }
  // The ratio stands for a share of the goods: it applies to the new total.
  if (!amount) FSrfObj->SetDiscMoney(true, edt_Disc->value());
  SumPay();
}

void TPurPay::DiscChange() {
  if (!FSrfObj || IsUpdating()) return;
  FSrfObj->SetDiscMoney(!IsDiscAmount(), edt_Disc->value());
  UserEdit();
  SumPay();
}

void TPurPay::DownPayChange() {
  if (!FSrfObj || IsUpdating()) return;
  Keep(edt_DownPay, FSrfObj->SetDownPay(edt_DownPay->Value()));
  UserEdit();
  SumPay();
}

void TPurPay::SumPay() {
  if (!FSrfObj) return;
  const double pay = FSrfObj->PayMoney();
  edt_Pay->SetValue(pay);
  if (FIsSysCust && TPurPayC::IsPaidInFull(FTypeID) && edt_PayThis->DirectInput() && FIsSysCust()) {
    edt_PayThis->SetValue(pay);
    if (NotUpdating()) FSrfObj->PTMoney().SetOneRowAcc(FAccBox->ID(), pay);
  }
  PayThisColor();
}

void TPurPay::ExpTypeChange() {
  if (!FSrfObj || IsUpdating()) return;
  switch (TCon::SetTipBtn(tip_Exp, edt_Exp, FExpBox->ID())) {
    case cbsNote:
      FSrfObj->ExpMoney().SetOneRowSomm("", 0);
      tip_Exp->setText(QStringLiteral("0"));
      UserEdit();
      SumPay();
      break;
    case cbsOpen: ExpDialog(); break;
    case cbsSel: ExpChange(); break;
  }
}

// The amount kept from what was typed, shown in the edit when it differs.
double TPurPay::Keep(hsp::CapCurrencyEdit* e, double pKept) {
  if (TFun::EqualFloat(e->Value(), pKept) != 0) {
    BeginUpdate();
    e->SetValue(pKept);
    EndUpdate();
  }
  return pKept;
}

void TPurPay::ExpChange() {
  if (!FSrfObj || IsUpdating() || !edt_Exp->DirectInput()) return;
  const double v = Keep(edt_Exp, std::min(edt_Exp->Value(), kMoneyMax));
  FSrfObj->ExpMoney().SetOneRowSomm(FExpBox->Text(), v);
  tip_Exp->setText(QString::number(FSrfObj->ExpMoney().Count()));
  UserEdit();
  SumPay();
}

void TPurPay::ExpDialog() {
  if (!FSrfObj || IsUpdating()) return;
  std::vector<TNumSelItem> items;
  for (int i = 0; i < cbb_ExpNode->count(); ++i) items.push_back({cbb_ExpNode->itemText(i).toStdString(), i});
  ISuperObject rows = FSrfObj->ExpMoney().EditDataSomm();
  if (TDlg::ShowInputNumSel(rows, items, false)) {
    FSrfObj->ExpMoney().SetEditDataSomm(rows);
    UserEdit();
  }
  ShowExp();
  SumPay();
}

void TPurPay::AccChange() {
  if (!FSrfObj || IsUpdating()) return;
  switch (TCon::SetTipBtn(tip_FnAcc, edt_PayThis, FAccBox->ID())) {
    case cbsOpen: AccDialog(); break;
    case cbsSel: PayThisChange(); break;
    case cbsNote: break;
  }
}

void TPurPay::AccDialog() {
  if (!FSrfObj || IsUpdating()) return;
  // The dialog's items carry their position as id: the first stands for no
  // account, the last ("多账户") is left out by the dialog.
  std::vector<TNumSelItem> items{{cNullRowText, 0}};
  std::vector<std::string> ids{""};
  for (const ISuperObject& r : FAccBox->Data()) {
    const std::string id = TJons::S(r, "ID");
    if (id == cSeveralID) continue;
    items.push_back({TJons::S(r, "Text"), static_cast<int64_t>(ids.size())});
    ids.push_back(id);
  }
  items.push_back({"多账户", -1});
  auto position = [&ids](const std::string& id) {
    for (size_t i = 1; i < ids.size(); ++i)
      if (ids[i] == id) return std::to_string(i);
    return std::string();
  };
  ISuperObject rows = FSrfObj->PTMoney().EditDataAcc();
  for (const ISuperObject& r : rows) r.SetS("item", position(TJons::S(r, "item")));
  if (TDlg::ShowInputNumSel(rows, items, true)) {
    for (const ISuperObject& r : rows) {
      const size_t i = static_cast<size_t>(std::atoll(TJons::S(r, "item").c_str()));
      r.SetS("item", i < ids.size() ? ids[i] : "");
    }
    FSrfObj->PTMoney().SetEditDataAcc(rows);
    UserEdit();
  }
  ShowAcc();
  PayThisColor();
}

void TPurPay::PayThisChange() {
  if (!FSrfObj || IsUpdating()) return;
  if (edt_PayThis->DirectInput()) {
    const double v = Keep(edt_PayThis, std::min(edt_PayThis->Value(), kMoneyMax));
    FSrfObj->PTMoney().SetOneRowAcc(FAccBox->ID(), v);
    tip_FnAcc->setText(QString::number(FSrfObj->PTMoney().Count()));
    UserEdit();
  }
  PayThisColor();
}

void TPurPay::PayThisColor() {
  if (!FSrfObj) return;
  FTone = TPurPayC::PayThisTone(FTypeID, FSrfObj->PTMoney().Sum(), FSrfObj->PayMoney());
  TCon::Cpt(edt_PayThis, TPurPayC::PayThisToneCaption(FTone, FTypeC ? FTypeC->PayP() : ""));
  switch (FTone) {
    case pttOver: edt_PayThis->setStyleSheet(QStringLiteral("color: #0000FF; background: #EAF0FF;")); break;
    case pttUnder: edt_PayThis->setStyleSheet(QStringLiteral("color: #FF0000; background: #FFF0F0;")); break;
    default: edt_PayThis->setStyleSheet(QString()); break;
  }
}
