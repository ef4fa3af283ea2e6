/*
 * Keeps the money inputs of a document and its fund part in step, in both directions. FillData
 * copies the fund part into the inputs with the update counter raised. A user's change runs the
 * other way: a handler writes it into the fund part, marks the page edited and has the payable or
 * the tone of the pay-now caption worked out again. The handlers that write return at once while
 * the counter is up. Init has to come before FillData, since it makes the two lists that filling
 * uses.
 */
#include "funds/uPurPay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "funds/uInvPay.h"
#include "platform/CaptionedControls.h"
#include "platform/ToggleSwitch.h"
#include "ui/uBaseC.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kCols = 6;
constexpr int kRowHeight = 40;
constexpr int kCaptionWidth = 90;
constexpr double kMoneyMax = 99999999;
const char* const cSeveralID = "-1";
constexpr int kArrowWidth = 26;  // the drop-down arrow of a list box

// The discount edit: "¥" (amount) or "%" (ratio) before the value, group
// separators; an amount with the book's money places, a ratio with up to two
// decimals without trailing zeros.
class TDiscEdit : public QDoubleSpinBox {
 public:
  explicit TDiscEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The spin box rounds its value to these decimals, so there are at least two even when money
    // has fewer: a ratio of 87.25 must survive.
    setDecimals(std::max(2, MoneyPlaces().Money));
    setGroupSeparatorShown(true);
    setRange(0, kMoneyMax);
    // Without tracking, valueChanged comes when the entry is finished and not after each key, so
    // the discount is not worked out from half a number.
    setKeyboardTracking(false);
    setSpecialValueText(QStringLiteral("0"));
  }
  QString textFromValue(double v) const override {
    QLocale grouped(QLocale::C);
    // The C locale omits group separators by default; resetting the options brings them back, so
    // 1234.5 with two money places reads 1,234.50.
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    if (prefix() != QStringLiteral("%") && v != 0) return grouped.toString(v, 'f', MoneyPlaces().Money);
    // A ratio, and a zero in either mode, is cut down from two decimals: 95.50 becomes 95.5 and
    // 100.00 becomes 100. The loop stops at the point, so the zeros of 100 itself stay.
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
    // Above the maximum the text is unfinished and not invalid, because Invalid would refuse the
    // key while the user is still correcting the number.
    return v > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
  }
};

// Calls back on the Enter key in a watched widget; the key is used up when
// the call answers true.
class TEnterWatch : public QObject {
 public:
  TEnterWatch(QObject* parent, std::function<bool(QWidget*)> fn) : QObject(parent), FFn(std::move(fn)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FFn(static_cast<QWidget*>(watched))) return true;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<bool(QWidget*)> FFn;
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
    : TPurPay(ppkStock, zFrame, zFrame->spnl_BttInput, zTypeC, zSrfObj) {}

TPurPay::TPurPay(TPayPanelKind zKind, TFrFrameParentClient* zFrame, QWidget* zPanel, TBaseC* zTypeC,
                 TInvPay* zSrfObj)
    : TBaseF(zFrame), FKind(zKind), FPanel(zPanel), FTypeC(zTypeC), FSrfObj(zSrfObj),
      FCtx(std::make_unique<QObject>()) {
  FTypeID = zTypeC ? zTypeC->TypeID() : 0;
  MakeCtrls(zPanel);
  FUPanel = std::make_unique<TUPanel>(zPanel, kCols, kRowHeight);
}

// Defined here and not in the header, which only forward-declares TUPanel and TuComboBox:
// unique_ptr needs the complete types to delete them.
TPurPay::~TPurPay() = default;

// The inputs are children of the panel, which deletes them. Their object names are keys: Ctrl
// finds the inputs by them for the layout and the Enter order, so a renamed input would silently
// drop out of both.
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
  if (FKind == ppkStock) {
    chk_Valued = new QCheckBox(QStringLiteral("估价单 [暂时不确定商品单价]"), zPanel);
    chk_Valued->setObjectName(QStringLiteral("chk_Valued"));
    edt_DownPay = money("edt_DownPay");
  }
  cbb_ExpNode = box("cbb_ExpNode");
  tip_Exp = badge("tip_Exp");
  edt_Exp = money("edt_Exp");
  edt_Pay = money("edt_Pay");
  sldr_Disc = new hsp::ToggleSwitch(QString::fromStdString(TPurPayC::DiscCaption(true)),
                                  QString::fromStdString(TPurPayC::DiscCaption(false)), zPanel);
  sldr_Disc->setObjectName(QStringLiteral("sldr_Disc"));
  edt_Disc = new TDiscEdit(zPanel);
  edt_Disc->setObjectName(QStringLiteral("edt_Disc"));
  cbb_FnAcc = box("cbb_FnAcc");
  tip_FnAcc = badge("tip_FnAcc");
  edt_PayThis = money("edt_PayThis");
  ReadOnly(edt_Sum);
  ReadOnly(edt_Pay);
}

// The order matters: RegPrint reads which inputs are hidden, so visibility is set first, and Wire
// attaches to the two lists, so they must exist by then.
void TPurPay::Init() {
  BeginUpdate();
  Layout();
  const std::string payP = FTypeC ? FTypeC->PayP() : "";
  // visibility
  if (chk_Valued) chk_Valued->setVisible(TPurPayC::HasValued(FKind, FTypeC && FTypeC->IsVld()));
  if (edt_DownPay) edt_DownPay->setVisible(TPurPayC::HasDownPay(FKind, FTypeID));
  // captions
  TCon::Cpt(edt_Sum, TPurPayC::SumCaption(FKind));
  if (edt_DownPay) TCon::Cpt(edt_DownPay, "定金核销");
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
  RegPrint();
  Wire();
  EndUpdate();
}

// The print parameters of the fund part, each captioned as its input is now
// (the discount as the switch stands) and shown when its input is; their
// values come from TInvPay::FillPrintData.
void TPurPay::RegPrint() {
  if (!FSrfObj) return;
  const std::string payP = FTypeC ? FTypeC->PayP() : "";
  // Every name PrintFields gives must have an entry here, because at() throws on an unknown one. A
  // settlement has no edt_DownPay, so that entry holds null and would count as not shown.
  const std::map<std::string, std::pair<std::string, QWidget*>> byField = {
      {"Sum", {TPurPayC::SumCaption(FKind), edt_Sum}},
      {"DownPay", {"定金核销", edt_DownPay}},
      {"Disc", {TPurPayC::DiscCaption(IsDiscAmount()), edt_Disc}},
      {"ExpNode", {"费用类别", cbb_ExpNode}},
      {"Exp", {"费用总额", edt_Exp}},
      {"Pay", {TPurPayC::PayCaption(payP), edt_Pay}},
      {"FnAcc", {TPurPayC::FnAccCaption(payP), cbb_FnAcc}},
      {"PayThis", {TPurPayC::PayThisCaption(payP), edt_PayThis}},
  };
  std::vector<TPurPayC::TPamField> fields;
  for (const std::string& f : TPurPayC::PrintFields(FKind)) {
    const auto& [caption, w] = byField.at(f);
    // isHidden is asked and not isVisible, because isVisible is also false for every input while
    // the page itself is not yet on the screen.
    fields.push_back({f, caption, w && !w->isHidden()});
  }
  TPurPayC::RegPrintFields(FSrfObj->PrintPam(), fields);
}

// The input of a name of the layout: a direct child of the panel.
QWidget* TPurPay::Ctrl(const char* zName) const {
  return FPanel ? FPanel->findChild<QWidget*>(QString::fromLatin1(zName), Qt::FindDirectChildrenOnly) : nullptr;
}

void TPurPay::Layout() {
  TUPanel& p = *FUPanel;
  p.SetCptWidth(kCaptionWidth);
  for (const TPayCell& c : TPurPayC::Layout(FKind))
    if (QWidget* w = Ctrl(c.Name)) p.AddCtrl(w, c.Row, 1, c.Col, c.ColSpan, false, c.Type);
  // The height is read after PanelResize, and the badges are placed last because they take their
  // position from the lists.
  p.PanelResize();
  // the panel takes the height its rows need
  if (FPanel) FPanel->setFixedHeight(p.GetPnlHeight());
  PlaceBadges();
}

// Each badge sits inside its list, just before the drop-down arrow.
void TPurPay::PlaceBadges() {
  for (auto [b, box] : {std::pair{tip_Exp, cbb_ExpNode}, std::pair{tip_FnAcc, cbb_FnAcc}}) {
    // For a list at x 100 and 200 wide with a badge 20 wide, x is 100 + 200 - 20 - 26 = 254, which
    // leaves 274 to 300 free for the arrow.
    b->move(box->x() + box->width() - b->width() - kArrowWidth, box->y() + (box->height() - b->height()) / 2);
    // Badge and list are siblings, so the badge must be on top or the list could cover it.
    b->raise();
  }
}

void TPurPay::Wire() {
  // Every connection and watch lives in FCtx, so none outlives the panel.
  QObject* ctx = FCtx.get();
  QObject::connect(edt_Sum, &QLineEdit::textChanged, ctx, [this] {
    // textChanged also comes for a mere change of format; comparing with FLastSum lets only a new
    // amount through.
    if (TFun::EqualFloat(edt_Sum->Value(), FLastSum) != 0) SumChange();
  });
  for (QWidget* box : {static_cast<QWidget*>(cbb_ExpNode), static_cast<QWidget*>(cbb_FnAcc)})
    box->installEventFilter(new TGeometryWatch(ctx, [this] { PlaceBadges(); }));
  if (chk_Valued) QObject::connect(chk_Valued, &QCheckBox::clicked, ctx, [this] { UserEdit(); });
  if (edt_DownPay)
    QObject::connect(edt_DownPay, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { DownPayChange(); });
  QObject::connect(edt_Exp, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { ExpChange(); });
  QObject::connect(edt_PayThis, &hsp::CapCurrencyEdit::valueChanged, ctx, [this] { PayThisChange(); });
  QObject::connect(edt_Exp, &hsp::ButtonEdit::buttonClicked, ctx, [this] { ExpDialog(); });
  QObject::connect(edt_PayThis, &hsp::ButtonEdit::buttonClicked, ctx, [this] { AccDialog(); });
  QObject::connect(tip_Exp, &QToolButton::clicked, ctx, [this] { ExpDialog(); });
  QObject::connect(tip_FnAcc, &QToolButton::clicked, ctx, [this] { AccDialog(); });
  // toggled also comes when FillData sets the switch, clicked only from the user. So the discount
  // edit follows the switch in both cases, but only the click marks the page edited.
  QObject::connect(sldr_Disc, &QAbstractButton::toggled, ctx, [this] { SliderChange(); });
  QObject::connect(sldr_Disc, &QAbstractButton::clicked, ctx, [this] { UserEdit(); });
  QObject::connect(edt_Disc, &QDoubleSpinBox::valueChanged, ctx, [this] { DiscChange(); });
  FExpBox->SetOnChange([this](QObject*) { ExpTypeChange(); });
  FAccBox->SetOnChange([this](QObject*) { AccChange(); });
  // The kind's own Enter order: its inputs leave the page's order, and each
  // Enter in one of them but the last moves on.
  const std::vector<const char*>& order = TPurPayC::EnterOrder(FKind);
  auto* enter = new TEnterWatch(ctx, [this](QWidget* w) { return EnterKey(w); });
  for (size_t i = 0; i < order.size(); ++i)
    if (QWidget* w = Ctrl(order[i])) {
      SetCtrlTag(w, cTagNotInOrder);
      if (i + 1 < order.size()) w->installEventFilter(enter);
    }
}

// Enter in an input of the kind's Enter order: the focus goes to the next
// enabled input after it (a list drops down); true when it moved.
bool TPurPay::EnterKey(QWidget* Sender) {
  const std::vector<const char*>& order = TPurPayC::EnterOrder(FKind);
  std::vector<QWidget*> after;
  bool found = false;
  for (const char* name : order) {
    QWidget* w = Ctrl(name);
    if (found && w) after.push_back(w);
    // found turns true only after the test above, so the sender is not in its own list. A sender
    // outside the order leaves it false, and Enter is not used up.
    found = found || w == Sender;
  }
  if (!found) return false;
  // what was typed counts before the focus leaves
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(Sender)) spin->interpretText();
  if (auto* box = qobject_cast<QComboBox*>(Sender)) box->hidePopup();
  return TCon::MoveNext(Sender, Sender, after, true);
}

void TPurPay::UserEdit() {
  if (NotUpdating() && qF) qF->SetIsEdit(true);
}

bool TPurPay::IsDiscAmount() const { return sldr_Disc->isChecked(); }

// ---------------------------------------------------------------- filling

void TPurPay::FillData() {
  if (!FSrfObj) return;
  BeginUpdate();
  // Set before the edit is written, so that the text change that follows finds the same amount and
  // does not look like a new total.
  FLastSum = FSrfObj->CmSum();
  edt_Sum->SetValue(FLastSum);
  edt_Pay->SetValue(FSrfObj->PayMoney());
  sldr_Disc->setChecked(!FSrfObj->IsDisc());
  // Called directly as well, because toggled is silent when the switch already stood right. The
  // counter is up, so its DiscChange returns and the stored discount is shown but not written
  // back.
  SliderChange();
  ShowExp();
  ShowAcc();
  if (edt_DownPay) edt_DownPay->SetValue(FSrfObj->DownPay());
  PayThisColor();
  EndUpdate();
}

// The expense group in the list, the badge and the total.
void TPurPay::ShowExp() {
  BeginUpdate();
  // S1 selects the several-values row and S0 clears the choice; anything else is an expense name,
  // looked up by text and not by id.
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
  // The choice is read before Update reloads the rows. The several-values row is added again each
  // time, before SetID may have to select it.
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
  // Prefix, limits and value change one after the other; the blocker holds back valueChanged in
  // between, and DiscChange below takes the final state once.
  QSignalBlocker hold(edt_Disc);
  edt_Disc->setPrefix(amount ? QStringLiteral("¥") : QStringLiteral("%"));
  edt_Disc->setMinimum(0);
  // Set before the value, because a spin box cuts a value to its current maximum and the limit of
  // the other mode could clip it.
  edt_Disc->setMaximum(TPurPayC::DiscMax(!amount, FSrfObj->CmSum()));
  // Without goods the ratio reads 0, which applied to the goods entered later
  // would discount all of them: no discount yet is the full share, 100.
  const bool noDisc = FSrfObj->CmSum() == 0 && FSrfObj->DiscMoney().Sum() == 0;
  edt_Disc->setValue(!amount && noDisc ? 100 : FSrfObj->GetDiscMoney(!amount));
  DiscChange();
  // the printed discount is captioned and valued in the mode now chosen
  RegPrint();
  FSrfObj->FillPrintData();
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
  if (!FSrfObj || !edt_DownPay || IsUpdating()) return;
  Keep(edt_DownPay, FSrfObj->SetDownPay(edt_DownPay->Value()));
  UserEdit();
  SumPay();
}

void TPurPay::SumPay() {
  if (!FSrfObj) return;
  const double pay = FSrfObj->PayMoney();
  edt_Pay->SetValue(pay);
  // Pay-now takes the payable only while it is typed directly (one account).
  if (edt_PayThis->DirectInput() &&
      TPurPayC::PayNowFollows(FKind, FTypeID, FSrfObj->PTMoney().Count(), FIsSysCust)) {
    edt_PayThis->SetValue(pay);
    // While the counter is up only the shown amount follows; the pay-now rows of the fund part
    // stay as they are.
    if (NotUpdating()) {
      FSrfObj->PTMoney().SetOneRowAcc(FAccBox->ID(), pay);
      tip_FnAcc->setText(QString::number(FSrfObj->PTMoney().Count()));
    }
  }
  PayThisColor();
}

void TPurPay::ExpTypeChange() {
  if (!FSrfObj || IsUpdating()) return;
  // SetTipBtn's answer picks the path: cbsNote empties the expenses, cbsOpen asks for them in the
  // dialog, cbsSel books the amount in the edit under the chosen name.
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
  // The raised counter stops SetValue from running the caller's handler again. Typing 120000000 as
  // an expense keeps 99999999, and the edit is corrected to that.
  if (TFun::EqualFloat(e->Value(), pKept) != 0) {
    BeginUpdate();
    e->SetValue(pKept);
    EndUpdate();
  }
  return pKept;
}

void TPurPay::ExpChange() {
  // Without direct input the total belongs to the rows of the dialog; writing it back here would
  // merge them into one.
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
  // Runs after a cancel too: a user with one expense who picked "多笔费用" and cancelled has the list
  // on the wrong row, and this puts it back to what the fund part holds.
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
  // Index 0 is no account. With accounts "7" and "12" the vector is "", "7", "12": a row of
  // account "12" goes into the dialog as "2" and comes back as "12".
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
      // Empty text reads as 0 and gives no account. A negative position turns into a huge unsigned
      // number, fails the range test and gives no account either.
      const size_t i = static_cast<size_t>(std::atoll(TJons::S(r, "item").c_str()));
      r.SetS("item", i < ids.size() ? ids[i] : "");
    }
    FSrfObj->PTMoney().SetEditDataAcc(rows);
    UserEdit();
  }
  // This also restores the list after a cancel. SumPay is not called here, because it may write
  // the payable over the amount just entered.
  ShowAcc();
  PayThisColor();
}

void TPurPay::PayThisChange() {
  if (!FSrfObj || IsUpdating()) return;
  if (TPurPayC::PayNowClearsMark(FKind)) TCon::ClearEditErr(edt_PayThis);
  // Without direct input the sum comes from the dialog's rows, and SetOneRowAcc would replace them
  // by a single one.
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
  FTone = TPurPayC::PayThisTone(FKind, FTypeID, FSrfObj->PTMoney().Sum(), FSrfObj->PayMoney());
  TCon::Cpt(edt_PayThis, TPurPayC::PayThisToneCaption(FTone, FTypeC ? FTypeC->PayP() : ""));
  switch (FTone) {
    case pttOver: edt_PayThis->setStyleSheet(QStringLiteral("color: #0000FF; background: #EAF0FF;")); break;
    case pttUnder: edt_PayThis->setStyleSheet(QStringLiteral("color: #FF0000; background: #FFF0F0;")); break;
    // The empty style sheet takes away the colours of an earlier tone.
    default: edt_PayThis->setStyleSheet(QString()); break;
  }
}
