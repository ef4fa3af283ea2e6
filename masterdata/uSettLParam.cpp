/*
 * Lets the user shift the skin's colour with three bars and see the result on the main window. The
 * constructor sets the bars to the colour now drawn and connects them only then; each later move
 * updates its label and restarts tmr_Apply, whose timeout runs ApplyBars. SaveClick draws a move
 * still waiting before it has the main window save. Without a main window the dialog still opens,
 * with the default colour.
 */
#include "masterdata/uSettLParam.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Skin.h"
#include "shell/uMainForm.h"
#include "ui/uDialog.h"

namespace {

// The strip of the colour circle under the hue bar, lined up with the bar's
// channel: at each position the colour the skin's main colour takes there.
class THueStrip : public QWidget {
 public:
  explicit THueStrip(QSlider* zBar, QWidget* parent) : QWidget(parent), FBar(zBar) { setFixedHeight(10); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int pad = 6;  // the handle's half width: the channel's ends
    const QRectF r(pad, 1, width() - 2 * pad, height() - 2);
    QLinearGradient g(r.topLeft(), r.topRight());
    const int span = FBar->maximum() - FBar->minimum();
    // Thirteen stops, one every 30 degrees for the range 0 to 360: i = 3 gives the offset 90 at a
    // quarter of the width. The gradient blends between them.
    for (int i = 0; i <= 12; ++i) {
      const int offset = FBar->minimum() + span * i / 12;
      g.setColorAt(i / 12.0, QColor::fromHsv(TFSettLParam::SkinHueAt(offset), 190, 230));
    }
    p.fillRect(r, g);
  }

 private:
  QSlider* FBar;
};

QSlider* Bar(QWidget* parent, const char* name, int zMin, int zMax) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(zMin, zMax);
  s->setMinimumWidth(300);
  hsp::Skin::SetSection(s, QString::fromUtf8(hsp::section::TrackBar));
  return s;
}

}  // namespace

int TFSettLParam::SkinHueAt(int zOffset) {
  int h = hsp::Skin::Color(hsp::PaletteEntry::BtnBlue).hsvHue();
  // hsvHue answers -1 for a grey, which has no hue; 215 then serves as the base.
  if (h < 0) h = 215;
  // The default offset gives the base hue itself. The second modulo handles negative sums, since %
  // keeps the sign: 215 with an offset 230 below the default is -15, and -15 + 360 = 345.
  return ((h + zOffset - DefaultSkinColor().H) % 360 + 360) % 360;
}

TFSettLParam::TFSettLParam(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FSettLParam"));
  setWindowTitle(QStringLiteral("本地参数设置"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(20, 16, 20, 14);
  lay->setSpacing(14);
  auto* group = new QGroupBox(QStringLiteral(" 个性化外观 "), this);
  group->setObjectName(QStringLiteral("gb_Skin"));
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(16, 18, 16, 14);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  tb_Hue = Bar(group, "tb_Hue", 0, 360);
  tb_Sat = Bar(group, "tb_Sat", -100, 100);
  tb_Bri = Bar(group, "tb_Bri", -100, 100);
  pnl_HueStrip = new THueStrip(tb_Hue, group);
  pnl_HueStrip->setObjectName(QStringLiteral("pnl_HueStrip"));
  // The value labels are made in the loop, so each row holds the address of the member that
  // receives its label.
  struct Row {
    const char* caption;
    QSlider* bar;
    QLabel** value;
    const char* name;
  } rows[] = {{"色调调整", tb_Hue, &lbl_Hue, "lbl_Hue"},
              {"饱和度调整", tb_Sat, &lbl_Sat, "lbl_Sat"},
              {"亮度调整", tb_Bri, &lbl_Bri, "lbl_Bri"}};
  int line = 0;
  for (const Row& r : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(r.caption), group), line, 0);
    grid->addWidget(r.bar, line, 1);
    auto* value = new QLabel(group);
    value->setObjectName(QString::fromLatin1(r.name));
    value->setMinimumWidth(40);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, line, 2);
    *r.value = value;
    ++line;
    // The strip takes a grid row of its own in the bar's column, so that both have the same width:
    // hue is row 0, the strip 1, saturation 2 and brightness 3.
    if (r.bar == tb_Hue) grid->addWidget(pnl_HueStrip, line++, 1);
  }
  lay->addWidget(group);

  auto* bar = new QHBoxLayout();
  bar->addStretch(1);
  btn_Save = new QPushButton(QStringLiteral("保存"), this);
  btn_Save->setObjectName(QStringLiteral("btn_Save"));
  btn_Close = new QPushButton(QStringLiteral("关闭"), this);
  btn_Close->setObjectName(QStringLiteral("btn_Close"));
  for (QPushButton* b : {btn_Save, btn_Close}) {
    b->setFixedSize(90, 32);
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  BlueGetColoring(btn_Save);
  lay->addLayout(bar);

  tmr_Apply = new QTimer(this);
  tmr_Apply->setObjectName(QStringLiteral("tmr_Apply"));
  tmr_Apply->setSingleShot(true);
  tmr_Apply->setInterval(300);
  connect(tmr_Apply, &QTimer::timeout, this, [this] { ApplyBars(); });

  // the bars start at the colour the skin is drawn in
  const TSkinColor c = fMainForm ? fMainForm->Color() : DefaultSkinColor();
  // Set before the signals are connected, so that opening the dialog does not start the timer.
  tb_Hue->setValue(c.H);
  tb_Sat->setValue(c.S);
  tb_Bri->setValue(c.B);
  for (auto [s, l] : {std::pair{tb_Hue, lbl_Hue}, std::pair{tb_Sat, lbl_Sat}, std::pair{tb_Bri, lbl_Bri}}) {
    l->setNum(s->value());
    // The init capture l = l is needed because C++17 does not let a lambda capture a structured
    // binding by name. Starting a running timer restarts it, so a drag is drawn 300 ms after its
    // last move.
    connect(s, &QSlider::valueChanged, this, [this, l = l](int v) {
      l->setNum(v);
      tmr_Apply->start();
    });
  }
  connect(btn_Save, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  adjustSize();
}

TSkinColor TFSettLParam::BarColor() const { return {tb_Hue->value(), tb_Sat->value(), tb_Bri->value()}; }

void TFSettLParam::ApplyBars() {
  // Called from SaveClick, the timer may still be running and would draw the same colour again.
  tmr_Apply->stop();
  if (!fMainForm || fMainForm->IsUpdating()) return;
  fMainForm->BeginUpdate();
  fMainForm->ApplyColor(BarColor());
  fMainForm->EndUpdate();
}

void TFSettLParam::SaveClick() {
  // SaveColor is given no colour, so the bars' last position has to reach the main window first.
  if (tmr_Apply->isActive()) ApplyBars();
  if (fMainForm) {
    fMainForm->SaveColor();
    fMainForm->ReadColor();
  }
  TJons::ShowTip("保存成功！");
  done(6);
}

int ShowSettLParam() {
  TFSettLParam dlg(fMainForm);
  return TDlg::ExecModal(&dlg);
}
