/*
 * Shows a branch's opening year and month and lets them be changed while FCtrl reports no lock.
 * The constructor builds the controls and Init copies FCtrl's values into them. SaveData passes
 * the two spin box values back.
 */
#include "masterdata/uAffltStt.h"

#include "masterdata/uEarlyBooks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TFrAffltStt::TFrAffltStt(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName("TFrAffltStt");
  const TPeriodGroup period = NewPeriodGroup(this, "分店开账设置");
  auto* root = static_cast<QVBoxLayout*>(layout());
  lbl_Aff = period.Caption;
  grp_accperiod = period.Group;
  edt_AccY = period.Year;
  edt_AccM = period.Month;
  period.Grid->setColumnStretch(3, 1);
  lbl_Tip = new QLabel(this);
  lbl_Tip->setStyleSheet("color: #c0392b;");
  root->addWidget(lbl_Tip);
  root->addStretch(1);
  for (QSpinBox* s : {edt_AccY, edt_AccM})
    connect(s, qOverload<int>(&QSpinBox::valueChanged), this, &TFrAffltStt::MarkEdited);
}

void TFrAffltStt::Init() {
  FCtrl.ReadData();
  // setValue emits valueChanged, which is wired to MarkEdited, so the fill runs under the update
  // flag.
  SetIsSysUpdate(true);
  lbl_Aff->setText(QString::fromStdString(FCtrl.BranchName()));
  edt_AccY->setValue(FCtrl.Year());
  edt_AccM->setValue(FCtrl.Month());
  SetIsSysUpdate(false);
  grp_accperiod->setEnabled(!FCtrl.IsLocked());
  lbl_Tip->setText(QString::fromStdString(FCtrl.Tip()));
  SetIsEdit(false);
}

bool TFrAffltStt::SaveData(bool aIsShowTip) {
  if (FCtrl.IsLocked()) {
    TJons::ShowTip(cMsgBranchLocked);
    return false;
  }
  // A failed save leaves the edited mark as it was.
  if (!FCtrl.SaveData(edt_AccY->value(), edt_AccM->value(), aIsShowTip)) return false;
  SetIsEdit(false);
  return true;
}
