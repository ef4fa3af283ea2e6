/*
 * Lets the user tick serial numbers of one document line from the stock of a chosen depot and set
 * the unit price. ShowPurSNSel drives it: SetData hands the lines to qList and fills the depot box
 * and the price, then the dialog runs modally. ReadList refills the check list for the depot
 * currently in the box, so SetData has to come before it. The results are read back from the
 * widgets after the dialog ends with 6.
 */
#include "stock/uPurSNSel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "stock/uPurChelSel.h"
#include "stock/uPurSNInput.h"
#include "ui/uDialog.h"
#include "ui/uGridStrc.h"

TFPurSNSel::TFPurSNSel(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FPurSNSel"));
  setWindowTitle(QStringLiteral("选择序列号"));
  setFixedSize(460, 520);
  auto* l1 = new QLabel(QStringLiteral("仓库："), this);
  l1->setGeometry(16, 12, 50, 28);
  cbb_Depot = new QComboBox(this);
  cbb_Depot->setObjectName(QStringLiteral("cbb_Depot"));
  cbb_Depot->setGeometry(66, 12, 200, 28);
  lst_SN = new TSNCheckList(this, QStringLiteral("lst_SN"));
  lst_SN->setGeometry(16, 50, 428, 330);
  lbl_NoData = new QLabel(QString::fromUtf8(kGridNoDataText), lst_SN->List);
  lbl_NoData->setObjectName(QStringLiteral("lbl_NoData"));
  lbl_NoData->setAlignment(Qt::AlignCenter);
  lbl_NoData->setStyleSheet(QStringLiteral("color: #909399; font-size: 16px;"));
  lbl_NoData->setGeometry(0, 0, 428, 290);
  lbl_NoData->hide();
  auto* l2 = new QLabel(QStringLiteral("商品单价："), this);
  l2->setGeometry(16, 396, 80, 30);
  edt_Price = NewSNPriceEdit(this, QRect(96, 396, 180, 30));
  btn_Ok = AddButton("btn_Ok", QStringLiteral("确定"), QRect(260, 470, 84, 32));
  btn_Cancel = AddButton("btn_Cancel", QStringLiteral("取消"), QRect(360, 470, 84, 32));
  BlueGetColoring(btn_Ok);
  RedGetColoring(btn_Cancel);
  // Enter on the list or the price takes the checked serials
  btn_Ok->setDefault(true);
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    if (CheckInput()) done(6);
  });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { done(7); });
  // activated fires only for a choice made by the user, so filling the box in SetData does not
  // start a read.
  connect(cbb_Depot, &QComboBox::activated, this, [this] { ReadList(); });
  // The isVisible test keeps checks made before the dialog is shown from moving the focus.
  connect(lst_SN->List, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
    if (it->checkState() == Qt::Checked && isVisible()) FocusSNPrice(edt_Price);
  });
}

void TFPurSNSel::SetData(int zIdx, const ISuperObject& zLines, const std::string& zDepotID, double zPrice) {
  qList.SetSreData(zIdx, zLines);
  setWindowTitle(QString::fromStdString(TJons::S(qList.CurrRow(), col::sre_CmNM) + "->选择序列号"));
  qDepotFree = zDepotID.empty();
  FillIMEIDepotBox(cbb_Depot, zDepotID);
  edt_Price->setValue(zPrice);
}

std::string TFPurSNSel::DepotID() const { return cbb_Depot->currentData().toString().toStdString(); }

void TFPurSNSel::DataToForm(ISuperObject&) { ReadList(); }

void TFPurSNSel::ReadList() {
  // Cleared before the depot test, so serials of the previous depot cannot stay listed and checked
  // when no depot is chosen.
  lst_SN->Clear();
  if (DepotID().empty()) {
    lbl_NoData->show();
    TDlg::ShowMsgW("请先选择仓库！");
    cbb_Depot->setFocus();
    return;
  }
  qList.ReadDataDB(DepotID());
  const std::string own = TJons::S(qList.CurrRow(), col::sre_IMEI);
  // Held until the function returns: adding the line's own serial checked would otherwise emit
  // itemChanged and move the focus to the price on each reload.
  const QSignalBlocker hold(lst_SN->List);
  for (const ISuperObject& r : qList.SNList()) lst_SN->Add(TJons::S(r, "SN"), TJons::S(r, "SN") == own);
  lbl_NoData->setVisible(lst_SN->List->count() == 0);
}

bool TFPurSNSel::CheckInput() {
  if (lst_SN->Checked().empty()) {
    TDlg::ShowMsgW("请在列表中选择序列号！");
    return false;
  }
  return true;
}

std::string TFPurSNSel::SNList() const { return lst_SN->CheckedText(); }

double TFPurSNSel::Price() const { return edt_Price->value(); }

bool ShowPurSNSel(int zIdx, const ISuperObject& zLines, std::string& zDepotID, double& zPrice, std::string& zList) {
  TFPurSNSel dlg;
  dlg.SetData(zIdx, zLines, zDepotID, zPrice);
  // Any result but 6 leaves zList, zPrice and zDepotID as the caller passed them.
  if (TDlg::ShowDlgM(&dlg) != 6) return false;
  zList = dlg.SNList();
  zPrice = dlg.Price();
  zDepotID = dlg.DepotID();
  return true;
}
