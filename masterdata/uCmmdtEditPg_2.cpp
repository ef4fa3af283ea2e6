/*
 * Edits the prices, shelf life, default units and remark of the commodity. FillData loads the
 * boxes and decides which of the two optional panels apply, and PlacePanels then stacks the
 * visible ones under the prices. StoreData writes the boxes back without checking, which serves
 * going back; CheckData tests the shelf life first and then calls StoreData. A panel's hidden
 * state is therefore more than layout: the check, the storing and the Enter order all depend on
 * it.
 */
#include "masterdata/uCmmdtEditPg_2.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <vector>

#include "core/uMoneyText.h"
#include "core/uFunction.h"
#include "masterdata/uCmmdtClass.h"
#include "masterdata/uCmmdtEditPg_1.h"
#include "platform/CaptionedControls.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"

namespace {

constexpr int kCapWidth = 96;
constexpr int kBoxWidth = 230;
constexpr int kBoxHeight = 28;
constexpr int kRowStep = 44;
constexpr int kLeftBox = 20 + kCapWidth;
// Gives 116 + 230 + 20 + 96 = 462, the same columns as on the first page.
constexpr int kRightBox = kLeftBox + kBoxWidth + 20 + kCapWidth;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Box and caption need the same parent, as the position is taken from the box. A box at x 116 gets
// its caption from 16 to 112, leaving a gap of 4.
QLabel* CaptionFor(QWidget* parent, QWidget* box, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setGeometry(box->x() - kCapWidth - 4, box->y(), kCapWidth, box->height());
  return l;
}

QDoubleSpinBox* PriceBox(QWidget* parent, const char* zName, const std::string& zCaption, int zCol, int zRow) {
  auto* b = new QDoubleSpinBox(parent);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(zCol == 0 ? kLeftBox : kRightBox, 16 + zRow * kRowStep, kBoxWidth, kBoxHeight);
  b->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // a unit price: the book's price places
  b->setDecimals(MoneyPlaces().Price);
  // Negative prices cannot be entered. The bounds come after the decimals because Qt rounds them
  // to the places in force.
  b->setRange(0, TFCmmdtEditPg_2::kMaxPrice);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  CaptionFor(parent, b, Q(zCaption));
  return b;
}

QSpinBox* IntBox(QWidget* parent, const char* zName, int zMax, const QRect& zRect) {
  auto* b = new QSpinBox(parent);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(zRect);
  b->setButtonSymbols(QAbstractSpinBox::NoButtons);
  b->setRange(0, zMax);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

// The book's own name for a price level wins; the default serves when it is empty or there is no
// UserMain.
std::string PriceCpt(int zLevel, const char* zDefault) {
  const std::string c = UserMain ? UserMain->GetPriCpt(zLevel) : std::string();
  return c.empty() ? zDefault : c;
}

}  // namespace

TFCmmdtEditPg_2::TFCmmdtEditPg_2(QWidget* AOwner) : TFrFrameParent(AOwner) {
  setObjectName(QStringLiteral("FCmmdtEditPg_2"));
  edt_PR = PriceBox(this, "edt_PR", PriceCpt(1, "零售价"), 0, 0);
  edt_LOW = PriceBox(this, "edt_LOW", PriceCpt(2, "最低限价"), 1, 0);
  edt_WTO = PriceBox(this, "edt_WTO", PriceCpt(3, "批发价"), 0, 1);
  edt_VIP = PriceBox(this, "edt_VIP", PriceCpt(4, "VIP价"), 1, 1);
  edt_NET = PriceBox(this, "edt_NET", PriceCpt(5, "网商价"), 0, 2);
  edt_CHAN = PriceBox(this, "edt_CHAN", PriceCpt(6, "渠道价"), 1, 2);

  const int panelWidth = kRightBox + kBoxWidth + 20;
  spnl_Shel = new QFrame(this);
  spnl_Shel->setObjectName(QStringLiteral("spnl_Shel"));
  spnl_Shel->setGeometry(0, 16 + 3 * kRowStep, panelWidth, 2 * kRowStep);
  edt_ShelM = IntBox(spnl_Shel, "edt_ShelM", 200, QRect(kLeftBox, 0, 80, kBoxHeight));
  CaptionFor(spnl_Shel, edt_ShelM, QStringLiteral("保质期"));
  auto* months = new QLabel(QStringLiteral("月"), spnl_Shel);
  months->setGeometry(kLeftBox + 84, 0, 20, kBoxHeight);
  // The wide day limit holds while no months are entered; MonthsChanged lowers it.
  edt_ShelD = IntBox(spnl_Shel, "edt_ShelD", kMaxDaysAlone, QRect(kLeftBox + 110, 0, 80, kBoxHeight));
  auto* days = new QLabel(QStringLiteral("天"), spnl_Shel);
  days->setGeometry(kLeftBox + 194, 0, 20, kBoxHeight);
  edt_ShelWDays = IntBox(spnl_Shel, "edt_ShelWDays", 1000, QRect(kRightBox, 0, kBoxWidth, kBoxHeight));
  CaptionFor(spnl_Shel, edt_ShelWDays, QStringLiteral("提前预警天数"));
  auto* note = new QLabel(QStringLiteral("提示：值为0时，随系统设置的提前预警天数执行"), spnl_Shel);
  note->setObjectName(QStringLiteral("lbl_ShelNote"));
  note->setGeometry(kRightBox - kCapWidth, kBoxHeight + 4, kCapWidth + kBoxWidth + 20, 20);
  note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  note->setStyleSheet(QStringLiteral("color: #808080;"));

  spnl_Unit = new QFrame(this);
  spnl_Unit->setObjectName(QStringLiteral("spnl_Unit"));
  // Only the size lasts; PlacePanels sets the position of a visible panel.
  spnl_Unit->setGeometry(0, 0, panelWidth, kRowStep);
  cbb_UnitIn = new hsp::CapComboBox(spnl_Unit);
  cbb_UnitIn->setObjectName(QStringLiteral("cbb_UnitIn"));
  cbb_UnitIn->setGeometry(kLeftBox, 0, kBoxWidth, kBoxHeight);
  cbb_UnitIn->SetCaption(QStringLiteral("入库默认"));
  cbb_UnitOut = new hsp::CapComboBox(spnl_Unit);
  cbb_UnitOut->setObjectName(QStringLiteral("cbb_UnitOut"));
  cbb_UnitOut->setGeometry(kRightBox, 0, kBoxWidth, kBoxHeight);
  cbb_UnitOut->SetCaption(QStringLiteral("出库默认"));

  edt_Node = new hsp::CapEdit(this);
  edt_Node->setObjectName(QStringLiteral("edt_Node"));
  edt_Node->SetCaption(QStringLiteral("商品备注"));
  edt_Node->setMaxLength(200);

  connect(edt_ShelM, &QSpinBox::valueChanged, this, [this] { MonthsChanged(); });
  for (QWidget* w : std::vector<QWidget*>{edt_PR, edt_LOW, edt_WTO, edt_VIP, edt_NET, edt_CHAN, edt_ShelM, edt_ShelD,
                                          edt_ShelWDays, cbb_UnitIn, cbb_UnitOut, edt_Node})
    w->installEventFilter(this);
  setMinimumSize(panelWidth, 16 + 7 * kRowStep);
}

TFCmmdtEditPg_2::~TFCmmdtEditPg_2() = default;

void TFCmmdtEditPg_2::AfterCreation() { FillData(); }

void TFCmmdtEditPg_2::FillData() {
  if (!qCommdt) return;
  qIsSysInput = true;
  // The spin box rounds to its decimals and clamps to its range, so StoreData writes back the
  // rounded price: with two places 1.256 returns as 1.26.
  edt_PR->setValue(qCommdt->Price());
  edt_LOW->setValue(qCommdt->PriceLOW());
  edt_WTO->setValue(qCommdt->PriceWTO());
  edt_VIP->setValue(qCommdt->PriceVIP());
  edt_NET->setValue(qCommdt->PriceNET());
  edt_CHAN->setValue(qCommdt->PriceCHAN());
  int m = 0, d = 0;
  TFun::ShelMonthFrom(qCommdt->Shel(), m, d);
  edt_ShelM->setValue(m);
  // valueChanged is not sent when the month value stays the same, so the day limit is set here
  // directly. It must be right before the days are filled in, or they would be cut to an old
  // limit.
  MonthsChanged();
  edt_ShelD->setValue(d);
  edt_ShelWDays->setValue(qCommdt->ShelWDays());
  // Only tracking by shelf life and batch (1) uses this panel; it was chosen on the first page.
  spnl_Shel->setVisible(qCommdt->FineID() == 1);
  const bool multiple = qCommdt->UnitObj().IsMultiple();
  spnl_Unit->setVisible(multiple);
  cbb_UnitIn->clear();
  cbb_UnitOut->clear();
  if (multiple) {
    for (const std::string& u : qCommdt->UnitObj().UnitList()) {
      cbb_UnitIn->addItem(Q(u));
      cbb_UnitOut->addItem(Q(u));
    }
    // findText gives -1 for a unit no longer in the list, and max turns that into 0, the first
    // unit.
    cbb_UnitIn->setCurrentIndex(std::max(0, cbb_UnitIn->findText(Q(qCommdt->UnitIn()))));
    cbb_UnitOut->setCurrentIndex(std::max(0, cbb_UnitOut->findText(Q(qCommdt->UnitOut()))));
  }
  edt_Node->setText(Q(qCommdt->Node()));
  // Follows the setVisible calls, since the stacking looks at which panels are hidden.
  PlacePanels();
  qIsSysInput = false;
}

void TFCmmdtEditPg_2::PlacePanels() {
  // Lower edge of the third price row: 16 + 88 + 28 = 132.
  int bottom = 16 + 2 * kRowStep + kBoxHeight;
  auto stack = [&bottom](QFrame* p) {
    if (p->isHidden()) return;
    // The shelf-life panel lands at 132 + 16 = 148. Its lowest child, the note, ends at 32 + 20 =
    // 52, so the next free edge is 200.
    p->move(0, bottom + 16);
    bottom = p->y() + p->childrenRect().bottom() + 1;
  };
  stack(spnl_Shel);
  stack(spnl_Unit);
  // The remark keeps the same gap of 16: it stands at y 148 with both panels hidden, and at 216
  // under the shelf-life panel alone. It spans both columns, 576 wide.
  edt_Node->setGeometry(kLeftBox, bottom + 6 + 10, kRightBox + kBoxWidth - kLeftBox, kBoxHeight);
}

// Lowering the maximum also cuts a larger day count to 29 at once; taking the months back to 0
// widens the limit but does not bring the old count back.
void TFCmmdtEditPg_2::MonthsChanged() {
  // months and days share one code: with months the days stay below 30
  edt_ShelD->setMaximum(edt_ShelM->value() > 0 ? 29 : kMaxDaysAlone);
}

// as Enter and Tab arrive at a price: its whole text selected, so that the
// first price typed replaces the 0.00 shown (typed before it, 1500 made
// 15000.00)
void TFCmmdtEditPg_2::SetFocusControl() { edt_PR->setFocus(Qt::TabFocusReason); }

void TFCmmdtEditPg_2::StoreData() {
  if (!qCommdt) return;
  qCommdt->SetPrice(edt_PR->value());
  qCommdt->SetPriceLOW(edt_LOW->value());
  qCommdt->SetPriceWTO(edt_WTO->value());
  qCommdt->SetPriceVIP(edt_VIP->value());
  qCommdt->SetPriceNET(edt_NET->value());
  qCommdt->SetPriceCHAN(edt_CHAN->value());
  // Months and days are packed into one code, which FillData takes apart with ShelMonthFrom.
  qCommdt->SetShel(TFun::ShelMonthTo(edt_ShelM->value(), edt_ShelD->value()));
  qCommdt->SetShelWDays(edt_ShelWDays->value());
  // With the panel hidden the lists are empty, and storing them would wipe the commodity's default
  // units.
  if (!spnl_Unit->isHidden()) {
    qCommdt->SetUnitIn(cbb_UnitIn->currentText().toStdString());
    qCommdt->SetUnitOut(cbb_UnitOut->currentText().toStdString());
  }
  qCommdt->SetNode(edt_Node->text().trimmed().toStdString());
}

bool TFCmmdtEditPg_2::CheckData() {
  if (!qCommdt) return false;
  TCon::ClearEditErr(edt_ShelM);
  const int code = TFun::ShelMonthTo(edt_ShelM->value(), edt_ShelD->value());
  // Asked only when the panel is shown; other commodities may have no shelf life. The test comes
  // before StoreData, so a refusal stores nothing.
  if (!spnl_Shel->isHidden() && code <= 0) {
    TCon::SetEditErr(edt_ShelM, "保质期天数不能 ＜= 0", true);
    edt_ShelM->setFocus();
    return false;
  }
  StoreData();
  return true;
}

bool TFCmmdtEditPg_2::MoveNext(QWidget* zFrom) {
  // Starts within the shelf-life panel and goes on to the units or, when their panel is hidden, to
  // the remark. cbb_UnitOut is left out, so Enter reaches it from cbb_UnitIn through the next
  // order.
  if (zFrom == edt_ShelM || zFrom == edt_ShelD || zFrom == edt_ShelWDays)
    return FocusNextInOrder({edt_ShelM, edt_ShelD, edt_ShelWDays, cbb_UnitIn, edt_Node}, zFrom, BtnFocus);
  if (zFrom == cbb_UnitIn || zFrom == cbb_UnitOut || zFrom == edt_Node)
    return FocusNextInOrder({cbb_UnitIn, cbb_UnitOut, edt_Node}, zFrom, BtnFocus);
  // After the last price the first usable box of edt_ShelM, cbb_UnitIn and edt_Node follows. Boxes
  // in a hidden panel are skipped because FocusNextInOrder tests visibility up to the window.
  return FocusNextInOrder({edt_PR, edt_LOW, edt_WTO, edt_VIP, edt_NET, edt_CHAN, edt_ShelM, cbb_UnitIn, edt_Node},
                          zFrom, BtnFocus);
}

bool TFCmmdtEditPg_2::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() == QEvent::KeyPress && obj->isWidgetType()) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    // Both Enter keys, main and keypad, move on; a true from MoveNext keeps the key from the box.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return MoveNext(static_cast<QWidget*>(obj));
  }
  return TFrFrameParent::eventFilter(obj, ev);
}
