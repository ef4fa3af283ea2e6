/*
 * Shows the closing state of the set-up and opens the accounts from one button. Init and a
 * successful opening both go through ShowState, which derives the headline, the button and the tip
 * afresh from UserMain and the demo flag, so the page keeps no state of its own.
 */
#include "masterdata/uEnd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/uEarlyC.h"
#include "shell/uMainMenu.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"

TFrEnd::TFrEnd(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName("TFrEnd");
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(kMarginLR, 60, kMarginLR, 20);
  root->setSpacing(18);
  sLabelFX1 = new QLabel(this);
  sLabelFX1->setAlignment(Qt::AlignCenter);
  sLabelFX1->setStyleSheet("color: #1f7a4d; font-size: 26px; font-weight: bold;");
  sLabel1 = new QLabel("您已成功完成软件的设置，立即开账体验恒算宝快捷！", this);
  sLabel1->setAlignment(Qt::AlignCenter);
  sLabel1->setStyleSheet("font-size: 15px;");
  lblTip = new QLabel(this);
  lblTip->setAlignment(Qt::AlignCenter);
  lblTip->setStyleSheet("font-size: 14px; color: #555555;");
  btn_Logon = new QPushButton("立即开账", this);
  btn_Logon->setMinimumSize(160, 44);
  root->addWidget(sLabelFX1);
  root->addWidget(sLabel1);
  root->addWidget(lblTip);
  root->addWidget(btn_Logon, 0, Qt::AlignHCenter);
  root->addStretch(1);
  connect(btn_Logon, &QPushButton::clicked, this, &TFrEnd::LogonClick);
}

void TFrEnd::Init() { ShowState(); }

void TFrEnd::ShowState() {
  // A null UserMain counts as not opened, which leaves the button enabled.
  const bool opened = UserMain && UserMain->A_IsBegin();
  // the demo company's settings were not saved: the page claims no success
  const bool demo = TMainMenu::IsDome(false);
  sLabelFX1->setText(QString::fromStdString(TEarlyC::EndHeadline(opened, demo)));
  btn_Logon->setEnabled(!opened);
  sLabel1->setVisible(!opened && !demo);
  // Without UserMain the tip keeps its former text, empty at first.
  if (UserMain)
    lblTip->setText(QString::fromStdString(TEarlyC::EndTip(UserMain->B_PerBegin(), UserMain->B_PerBeginDay()))
                        .replace("\n\r", "\n"));
}

void TFrEnd::LogonClick() {
  // For the demo company the test ends at its first half, so no question is asked.
  if (!TMainMenu::IsDome(false) && !TDlg::ShowMsgYN("确定已经设置完成，立即开账吗？")) return;
  // After a failed opening nothing is refreshed and the button stays enabled for another try.
  if (TEarlyC::OpenAccounts()) ShowState();
}
