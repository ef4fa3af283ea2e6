/*
 * Shows the account-book settings and keeps the inputs in step with one another. A TEarlyBooksView
 * carries the values between the widgets and FCtrl: ShowView writes one into the widgets, ReadView
 * takes one out. A change that has a rule makes a round trip through such a view, after which
 * SetStates enables the inputs that apply. The IsSysUpdate flag is up while ShowView sets widgets,
 * so that the rules do not take this for the user's input. Init has to fill the page before it is
 * read or saved.
 */
#include "masterdata/uEarlyBooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

// Installs the page's layout, so the page must have none yet. Caption is left without text for the
// caller to set. The widgets belong to the page as Qt children; the struct only points to them.
TPeriodGroup NewPeriodGroup(TFrSettFrParent* zPage, const QString& zGroupTitle) {
  TPeriodGroup g;
  auto* root = new QVBoxLayout(zPage);
  root->setContentsMargins(TFrSettFrParent::kMarginLR, TFrSettFrParent::kMarginTop, TFrSettFrParent::kMarginLR, 10);
  g.Caption = new QLabel(zPage);
  g.Caption->setStyleSheet("font-size: 16px; font-weight: bold;");
  root->addWidget(g.Caption);
  g.Group = new QGroupBox(zGroupTitle, zPage);
  g.Grid = new QGridLayout(g.Group);
  g.Year = new QSpinBox(g.Group);
  g.Year->setRange(2018, 2030);
  g.Year->setSuffix(" 年");
  g.Month = new QSpinBox(g.Group);
  g.Month->setRange(1, 12);
  g.Month->setSuffix(" 月");
  g.Grid->addWidget(new QLabel("开账时间", g.Group), 0, 0);
  g.Grid->addWidget(g.Year, 0, 1);
  g.Grid->addWidget(g.Month, 0, 2);
  root->addWidget(g.Group);
  return g;
}

TFrEarlyBooks::TFrEarlyBooks(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName("TFrEarlyBooks");
  const TPeriodGroup period = NewPeriodGroup(this, "核算时间设置");
  // The cast holds because NewPeriodGroup has just installed a QVBoxLayout on this page.
  auto* root = static_cast<QVBoxLayout*>(layout());
  lbl_Book = period.Caption;
  grp_accperiod = period.Group;
  edt_AccY = period.Year;
  edt_AccM = period.Month;
  QGridLayout* g1 = period.Grid;
  rb_NDay = new QRadioButton("自然月（每月1日至月末）", grp_accperiod);
  rb_ZDay = new QRadioButton("其它日期", grp_accperiod);
  edt_ZDay = new QSpinBox(grp_accperiod);
  // Starts at 0, since a natural month has Day 0 and ShowView writes it here; a higher minimum
  // would show another day instead.
  edt_ZDay->setRange(0, 28);
  tb_Day = new QSlider(Qt::Horizontal, grp_accperiod);
  tb_Day->setRange(2, 28);
  g1->addWidget(new QLabel("会计月份", grp_accperiod), 1, 0);
  g1->addWidget(rb_NDay, 1, 1, 1, 3);
  g1->addWidget(rb_ZDay, 2, 1);
  g1->addWidget(edt_ZDay, 2, 2);
  g1->addWidget(new QLabel("日", grp_accperiod), 2, 3);
  g1->addWidget(tb_Day, 3, 1, 1, 3);
  g1->setColumnStretch(4, 1);

  grp_State = new QGroupBox("核算设置", this);
  auto* g2 = new QGridLayout(grp_State);
  chk_Adu = new QCheckBox("手动审核单据", grp_State);
  chk_Pro = new QCheckBox("开启工程计划", grp_State);
  chk_Cost = new QCheckBox("默认核算方式", grp_State);
  cbb_Cost = new QComboBox(grp_State);
  cbb_Cost->addItems({"移动加权平均", "先进先出"});
  chk_FP = new QCheckBox("开启发票管理", grp_State);
  edt_Tax = new QDoubleSpinBox(grp_State);
  edt_Tax->setRange(0, 50);
  edt_Tax->setDecimals(2);
  edt_Tax->setSuffix(" %");
  g2->addWidget(chk_Adu, 0, 0);
  g2->addWidget(chk_Pro, 0, 1);
  g2->addWidget(chk_Cost, 1, 0);
  g2->addWidget(cbb_Cost, 1, 1);
  g2->addWidget(chk_FP, 2, 0);
  auto* taxRow = new QHBoxLayout;
  taxRow->addWidget(new QLabel("默认\n税率", grp_State));
  taxRow->addWidget(edt_Tax);
  taxRow->addStretch(1);
  g2->addLayout(taxRow, 2, 1);
  g2->setColumnStretch(2, 1);
  root->addWidget(grp_State);
  root->addStretch(1);

  // the handlers follow the page's rules; each change marks the page edited
  auto changed = [this](const std::function<void(TEarlyBooksView&)>& rule) {
    // ShowView below sets the widgets, whose signals come back here; the flag it raises keeps them
    // from running the rules again.
    if (IsSysUpdate()) return;
    TEarlyBooksView v = ReadView();
    rule(v);
    ShowView(v);
    SetIsEdit(true);
  };
  connect(chk_Cost, &QCheckBox::toggled, this, [=](bool on) { changed([on](TEarlyBooksView& v) { v.SetDefCost(on); }); });
  connect(chk_FP, &QCheckBox::toggled, this, [=](bool on) { changed([on](TEarlyBooksView& v) { v.SetIvc(on); }); });
  // Listening to rb_NDay is enough: the two buttons exclude each other within their group, so
  // choosing rb_ZDay switches rb_NDay off and sends false.
  connect(rb_NDay, &QRadioButton::toggled, this,
          [=](bool on) { changed([on](TEarlyBooksView& v) { v.SetNaturalMonth(on); }); });
  // Input and slider follow each other without a loop, as setValue with an unchanged value sends
  // no signal. Entering 15 moves the slider to 15, which sets the input to 15 again, and there it
  // ends.
  connect(edt_ZDay, qOverload<int>(&QSpinBox::valueChanged), this, [=](int d) {
    if (TEarlyBooksView::DayOnTrack(d) && !IsSysUpdate()) tb_Day->setValue(d);
  });
  connect(tb_Day, &QSlider::valueChanged, this, [=](int d) {
    if (!IsSysUpdate()) edt_ZDay->setValue(d);
  });
  // The cast picks only the spin boxes; the others are connected below. editingFinished comes when
  // the user ends an input, not when setValue changes it.
  for (QWidget* w : std::initializer_list<QWidget*>{edt_AccY, edt_AccM, edt_ZDay, edt_Tax, cbb_Cost, chk_Adu, chk_Pro})
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
      connect(s, &QAbstractSpinBox::editingFinished, this, &TFrEarlyBooks::MarkEdited);
  connect(chk_Adu, &QCheckBox::toggled, this, &TFrEarlyBooks::MarkEdited);
  connect(chk_Pro, &QCheckBox::toggled, this, &TFrEarlyBooks::MarkEdited);
  connect(cbb_Cost, qOverload<int>(&QComboBox::currentIndexChanged), this, &TFrEarlyBooks::MarkEdited);
}

void TFrEarlyBooks::Init() {
  lbl_Book->setText(QString::fromStdString(FCtrl.BookCaption()));
  const ISuperObject& p = Pamm();
  FCtrl.ReadData(p.IsObject() ? p.O("Data") : ISuperObject());
  ShowView(FCtrl.View());
  // Comes after ShowView, so that a freshly filled page does not count as edited.
  SetIsEdit(false);
}

TEarlyBooksView TFrEarlyBooks::ReadView() const {
  TEarlyBooksView v;
  v.Year = edt_AccY->value();
  v.Month = edt_AccM->value();
  v.NaturalMonth = rb_NDay->isChecked();
  // 0 stands for the natural month, whatever edt_ZDay still shows.
  v.Day = v.NaturalMonth ? 0 : edt_ZDay->value();
  v.Adu = chk_Adu->isChecked();
  v.Pro = chk_Pro->isChecked();
  v.Ivc = chk_FP->isChecked();
  v.DefCost = chk_Cost->isChecked();
  // A list without a selection reports -1, taken here as the first entry.
  v.CostIndex = cbb_Cost->currentIndex() < 0 ? 0 : cbb_Cost->currentIndex();
  v.Tax = edt_Tax->value();
  return v;
}

void TFrEarlyBooks::ShowView(const TEarlyBooksView& v) {
  // The old flag is put back below, so a call made during a larger update does not end that update
  // early.
  const bool was = IsSysUpdate();
  SetIsSysUpdate(true);
  edt_AccY->setValue(v.Year);
  edt_AccM->setValue(v.Month);
  rb_NDay->setChecked(v.NaturalMonth);
  rb_ZDay->setChecked(!v.NaturalMonth);
  edt_ZDay->setValue(v.Day);
  tb_Day->setValue(TEarlyBooksView::TrackDay(v.Day));
  chk_Adu->setChecked(v.Adu);
  chk_Pro->setChecked(v.Pro);
  chk_Cost->setChecked(v.DefCost);
  cbb_Cost->setCurrentIndex(v.CostIndex);
  chk_FP->setChecked(v.Ivc);
  edt_Tax->setValue(v.Tax);
  SetIsSysUpdate(was);
  // Comes last, because SetStates reads the widgets just filled.
  SetStates();
}

void TFrEarlyBooks::SetStates() {
  const TEarlyBooksInputs in = TEarlyBooksC::Inputs(ReadView(), FCtrl.IsOpened());
  for (QWidget* w : std::initializer_list<QWidget*>{edt_AccY, edt_AccM, rb_NDay, rb_ZDay}) w->setEnabled(in.Period);
  edt_ZDay->setEnabled(in.Day);
  tb_Day->setEnabled(in.Day);
  grp_accperiod->setTitle(QString::fromStdString(FCtrl.PeriodCaption()));
  cbb_Cost->setEnabled(in.CostList);
  edt_Tax->setEnabled(in.Tax);
}

ISuperObject TFrEarlyBooks::ReturnSaveData() { return FCtrl.ReturnSaveData(ReadView()); }

bool TFrEarlyBooks::SaveData(bool aIsShowTip) {
  // A failed save returns before the edited mark is cleared, so changes still count as unsaved.
  if (!FCtrl.SaveData(ReadView(), aIsShowTip)) return false;
  SetIsEdit(false);
  return true;
}
