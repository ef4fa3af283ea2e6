#include "masterdata/uDepotPos.h"

#include <QPushButton>

#include "core/uTypeUnits.h"
#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
constexpr int kPad = 8;
constexpr int kBtnH = 32;
}  // namespace

TFDepotPos::TFDepotPos(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FDepotPos"));
  setWindowTitle(QStringLiteral("货位管理"));
  resize(860, 520);
  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(0, 0, 88, kBtnH));
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(0, 0, 88, kBtnH));
  btn_Save->setAutoDefault(false);
  btn_Close->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  RedGetColoring(btn_Close);
  connect(btn_Save, &QPushButton::clicked, this, [this] { btn_SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  Place();
}

TFDepotPos::~TFDepotPos() { qGrid.reset(); }

void TFDepotPos::Place() {
  const int btnTop = height() - kPad - kBtnH;
  ASG_Data->setGeometry(kPad, kPad, width() - 2 * kPad, btnTop - 2 * kPad);
  btn_Close->move(width() - kPad - btn_Close->width(), btnTop);
  btn_Save->move(btn_Close->x() - 8 - btn_Save->width(), btnTop);
}

void TFDepotPos::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  Place();
}

void TFDepotPos::BuildGrid(bool zForLines) {
  qGrid = std::make_unique<TGridTEdit>(ASG_Data, "FDepotPos");
  TGridTEdit& g = *qGrid;
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol("DepotNM", "仓库", 100, taLeftJustify, {tctPrint}, false);
  // opened for document lines the rows carry no code
  if (!zForLines) g.AddCol("CmCD", "商品编号", 80, taLeftJustify, {tctPrint}, false);
  g.AddCol("CmNM", "商品名称", 150, taLeftJustify, {tctPrint}, false);
  g.AddCol("CmSpec", "规格型号", 80, taLeftJustify, {tctPrint}, false);
  g.AddCol("CmUnit", "单位", 90, taCenter, {tctPrint}, false);
  g.AddCol("OldPos", "原货位", 110, taLeftJustify, {tctDownList, tctOldDataCol, tctPrint}, false);
  g.AddCol("NewPos", "新货位", 110, taLeftJustify, {tctMInput, tctAutoCol, tctPrint}, true);
  g.FillGridHeader();
  g.SetDataRow(&DPC.FData());
  // only rows with data take a bin
  g.SetIsCellEdit([this](QObject*, int, int r) { return !qGrid->GridData()->GetRowData(r).IsNil(); });
  g.SetEditDone([this](QObject*, int c, int r) {
    if (qGrid->GridStrc()->GetFieldName(c) != "NewPos") return true;
    DPC.SetNewPos(qGrid->GridData()->GetDataIdx(r), ASG_Data->Cells(c, r).toStdString());
    SetIsEdit(true);
    return true;
  });
  g.SetLastNextCon(btn_Save);
}

bool TFDepotPos::ReadData(const std::string& zCurrentID, const ISuperObject& pData, int, bool) {
  const bool forLines = pData.IsArray();
  if (forLines)
    DPC.ReadLines(zCurrentID, pData);
  else if (!DPC.ReadDepot(zCurrentID))
    return false;
  BeginUpdate();
  BuildGrid(forLines);
  qGrid->FillGridData();
  EndUpdate();
  SetIsEdit(false);
  return true;
}

void TFDepotPos::btn_SaveClick() {
  if (IsWaitOpen() || !qGrid) return;
  qGrid->EndEdit();
  if (DPC.SaveRows().Length() == 0) {
    DPC.SaveData();  // only tells that there is nothing to save
    return;
  }
  ExeSave(ISuperObject::Object());
}

void TFDepotPos::DoFun(ISuperObject& Data) { Data.SetB("Result", DPC.SaveData()); }

void TFDepotPos::DoFunEnd(ISuperObject& Data) {
  if (!TJons::BV(Data, "Result")) return;
  SetIsEdit(false);
  done(6);
}
