/*
 * Shows commodities with their old and new bins, either from the server or from document lines.
 * ReadData loads the controller's rows first and builds the grid afterwards, because the source
 * decides the columns; each typed bin goes to DPC.SetNewPos.
 */
#include "masterdata/uDepotPos.h"

#include "core/uTypeUnits.h"
#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

TFDepotPos::TFDepotPos(QWidget* parent) : TFDepotGridDlg(parent, "FDepotPos", "货位管理", QSize(860, 520)) {}

void TFDepotPos::BuildGrid(bool zForLines) {
  TGridTEdit& g = NewGrid("FDepotPos");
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
  g.SetEditDone([this](QObject*, int c, int r) {
    if (FGrid()->GridStrc()->GetFieldName(c) != "NewPos") return true;
    DPC.SetNewPos(FGrid()->GridData()->GetDataIdx(r), ASG_Data->Cells(c, r).toStdString());
    SetIsEdit(true);
    return true;
  });
}

bool TFDepotPos::ReadData(const std::string& zCurrentID, const ISuperObject& pData, int, bool) {
  // An empty array still counts as document lines; without an array the depot is read from the
  // server.
  const bool forLines = pData.IsArray();
  if (forLines)
    DPC.ReadLines(zCurrentID, pData);
  else if (!DPC.ReadDepot(zCurrentID))
    return false;
  BeginUpdate();
  BuildGrid(forLines);
  FGrid()->FillGridData();
  EndUpdate();
  // Filling the grid is no change by the user, so the mark is cleared last.
  SetIsEdit(false);
  return true;
}
