/*
 * Builds the unit-group page and keeps its list view in step with the controller's data. The add
 * and delete buttons change FDtC, then refill the view and mark the page as edited; SaveData sends
 * the changes and takes the mark off on success. The view exists only after Init, which is why the
 * other methods test FLv first. UpdateToComboBox stands apart and fills a combo box from a
 * TUnitList.
 */
#include "masterdata/uDCmmUnit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "core/uColsCmmdt.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uSettRowsPage.h"
#include "masterdata/uUnitListClass.h"
#include "ui/uListView.h"

TFrDCmmUnit::TFrDCmmUnit(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrDCmmUnit"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 10);
  lay->setSpacing(8);
  auto* bar = new QHBoxLayout();
  bar->setSpacing(8);
  auto button = [this, bar](const char* name, const QString& caption, int width) {
    QPushButton* b = NewBarButton(this, name, caption, width);
    bar->addWidget(b);
    return b;
  };
  btn_New = button("btn_New", QStringLiteral("新增计量单位"), 120);
  btn_Del = button("btn_Del", QStringLiteral("删除"), 80);
  btn_Refresh = button("btn_Refresh", QStringLiteral("刷新数据"), 90);
  bar->addStretch(1);
  BlueGetColoring(btn_New);
  RedGetColoring(btn_Del);
  lay->addLayout(bar);
  lv_Data = new QTreeWidget(this);
  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lay->addWidget(lv_Data, 1);

  connect(btn_New, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(btn_Del, &QPushButton::clicked, this, [this] { DelClick(); });
}

// Defined here because the unique_ptr member needs the complete TUListView to delete it, and the
// header only declares that class.
TFrDCmmUnit::~TFrDCmmUnit() = default;

void TFrDCmmUnit::Init() {
  FDtC.ReadData();
  // The view gets the address of the controller's FData member, which stays the same when the
  // controller assigns a new array to it.
  FLv = std::make_unique<TUListView>(lv_Data, &FDtC.Data());
  FLv->SetIsCheck(true);
  FLv->AddCol("BaseUnit", "主计量单位", 120);
  const char* const captions[4] = {"辅助单位一", "辅助单位二", "辅助单位三", "辅助单位四"};
  for (int k = 0; k < 4; ++k) FLv->AddCol("AuxUnit_" + std::to_string(k + 1), captions[k], 120);
  FLv->AddCol("Name", "", 0);
  FLv->AddCol(col::cu_ID, "", 0, taLeftJustify, {tctID});
  FLv->AddCol("State", "", 0, taLeftJustify, {tctState});
  FLv->FillGridHeader();
  FLv->FillData();
}

bool TFrDCmmUnit::SaveData(bool aIsShowTip) {
  if (!FDtC.SaveData(aIsShowTip)) return false;
  if (FLv) FLv->FillData();
  SetIsEdit(false);
  return true;
}

void TFrDCmmUnit::NewClick() {
  std::string unit;
  if (!ShowUnitEdit(unit, FDtC.Data())) return;
  FDtC.AddRow(unit);
  if (FLv) FLv->FillData();
  SetIsEdit(true);
}

void TFrDCmmUnit::DelClick() {
  if (!FLv) return;
  // The checked rows are collected before any is deleted, since DelRow may take rows out of the
  // array and shift the indexes that follow.
  std::vector<ISuperObject> rows;
  for (int i = 0; i < FLv->RowCount(); ++i)
    if (FLv->getRowCheck(i)) rows.push_back(FLv->getDataRow(i));
  if (rows.empty()) {
    TJons::ShowTip("请选择要删除的记录！");
    return;
  }
  for (const ISuperObject& row : rows) FDtC.DelRow(row);
  FLv->FillData();
  SetIsEdit(true);
}

void UpdateToComboBox(const TUnitList& zList, QComboBox* pComboBox) {
  if (!pComboBox) return;
  pComboBox->clear();
  for (const TUnit* u : zList.UnltArr())
    pComboBox->addItem(QString::fromStdString(u->UnitRCaptions()), QString::fromStdString(u->RID()));
}
