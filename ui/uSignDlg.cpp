/*
 * Lays out six picture buttons and a give-up button in one row and returns the sign of the one
 * pressed. Each picture button carries its sign as a control tag, which SignClick copies to
 * FSignIdx before it ends the dialog. ShowSignDlg reads FSignIdx once the modal call is over.
 */
#include "ui/uSignDlg.h"

#include <QFrame>
#include <QPushButton>

#include <memory>

#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uPnlMoveFocus.h"

namespace {

constexpr int kClientW = 532;
constexpr int kClientH = 87;
constexpr int kPad = 5;

}  // namespace

TFSignDlg::TFSignDlg(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FSignDlg"));
  setWindowTitle(QStringLiteral("选择标记种类"));
  setFixedSize(kClientW, kClientH);

  spnl_C = new QFrame(this);
  spnl_C->setObjectName(QStringLiteral("spnl_C"));
  hsp::Skin::SetSection(spnl_C, QString::fromLatin1(hsp::section::Panel));
  spnl_C->setGeometry(kPad, kPad, kClientW - 2 * kPad, kClientH - 2 * kPad);

  // Names, fields, pictures and kSignOfPicture share the index i, so a change of order must be
  // made in all of them alike; i = 5 is sButton7 with picture 5 and sign 0.
  const char* names[6] = {"sButton5", "sButton4", "sButton3", "sButton2", "sButton6", "sButton7"};
  QPushButton** fields[6] = {&sButton5, &sButton4, &sButton3, &sButton2, &sButton6, &sButton7};
  // The panel is 87 - 10 = 77 high, so buttons of 75 start at 1.
  const int top = (spnl_C->height() - kButtonSize) / 2;
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(spnl_C);
    b->setObjectName(QString::fromLatin1(names[i]));
    b->setGeometry(i * kButtonSize, top, kButtonSize, kButtonSize);
    b->setIcon(QIcon(TDm::Image(32, i)));
    b->setIconSize(QSize(32, 32));
    SetCtrlTag(b, kSignOfPicture[i]);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, b] { SignClick(b); });
    *fields[i] = b;
  }
  sButton1 = new QPushButton(QStringLiteral("放弃"), spnl_C);
  sButton1->setObjectName(QStringLiteral("sButton1"));
  // Takes what the six buttons leave of the panel: 522 - 450 = 72 pixels.
  sButton1->setGeometry(6 * kButtonSize, top, spnl_C->width() - 6 * kButtonSize, kButtonSize);
  sButton1->setAutoDefault(false);
  RedGetColoring(sButton1);
  connect(sButton1, &QPushButton::clicked, this, [this] {
    FSignIdx = -1;
    done(2);
  });
}

QPushButton* TFSignDlg::SignButton(int zPicture) const {
  QPushButton* const buttons[6] = {sButton5, sButton4, sButton3, sButton2, sButton6, sButton7};
  return zPicture >= 0 && zPicture < 6 ? buttons[zPicture] : nullptr;
}

void TFSignDlg::SignClick(QPushButton* zButton) {
  FSignIdx = CtrlTag(zButton);
  done(6);
}

int ShowSignDlg() {
  auto dlg = std::make_unique<TFSignDlg>(TCon::MainForm());
  // The dialog's rect starts at 0,0, so its center is half its size; taking that from the main
  // window's center gives the top left corner.
  if (QWidget* main = TCon::MainForm()) dlg->move(main->geometry().center() - dlg->rect().center());
  TDlg::ShowDlgM(dlg.get());
  return dlg->FSignIdx;
}
