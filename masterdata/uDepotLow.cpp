/*
 * Shows the commodities of one depot in a grid and takes their minimums. Init must come first: it
 * keeps the depot id and builds the grid on the controller's still empty rows. ReadDBData then
 * loads the rows for that id, and DataToForm fills the grid again with them.
 */
#include "masterdata/uDepotLow.h"

#include <memory>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "masterdata/uDepots.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
// One flag for all depots: while the window shows one, a call for another is refused too.
bool gOpen = false;
}  // namespace

TFDepotLow::TFDepotLow(QWidget* parent) : TFDepotGridDlg(parent, "FDepotLow", "最低库存设置", QSize(760, 520)) {}

void TFDepotLow::Init(const std::string& zDepotID) {
  qDepotID = zDepotID;
  const std::string name = Depots ? Depots->GetIDToName(zDepotID) : std::string();
  setWindowTitle(QString::fromStdString(name + "最低库存设置"));
  TGridTEdit& g = NewGrid(objectName().toStdString());
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol(col::c_MCode, "商品编号", 100, taLeftJustify, {tctPrint}, false);
  g.AddCol("CName", "商品名称", 80, taLeftJustify, {tctAutoCol, tctPrint}, false);
  g.AddCol(col::c_Spec, "规格", 150, taLeftJustify, {tctPrint}, false);
  g.AddCol(col::c_UnitBase, "计量单位", 90, taCenter, {tctPrint}, false);
  g.AddCol("InvNum", "当前库存", 90, taRightJustify, {tctPrint}, false);
  g.AddCol(col::i_Min, "*最低库存*", 90, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  g.FillGridHeader();
  // The grid gets the address of the controller's member, which stays the same when ToInitData
  // assigns a new array to it.
  g.SetDataRow(&FIC.FDataRows());
  g.SetEditDone([this](QObject*, int c, int r) {
    if (FGrid()->GridStrc()->GetFieldName(c) != col::i_Min) return true;
    // Turns the grid row into the index of its data row; below 0 there is none, and nothing is
    // stored.
    const int idx = FGrid()->GridData()->GetDataIdx(r);
    if (idx < 0) return true;
    const double v = FIC.SetMin(idx, ASG_Data->Cells(c, r).toStdString());
    // what is stored is what shows: a negative entry reads 0
    ASG_Data->SetCells(c, r, QString::fromStdString(TFun::FloatToStrB(v, 6)));
    SetIsEdit(true);
    return true;
  });
  g.FillGridData();
}

void TFDepotLow::ReadDBData(ISuperObject& Data) { Data.SetB("Result", FIC.ToInitData(qDepotID)); }

void TFDepotLow::DataToForm(ISuperObject&) {
  if (FGrid()) FGrid()->FillGridData();
}

bool ShowDepotLow(const std::string& zDepotID) { return ShowDepotDlgOnce<TFDepotLow>(zDepotID, gOpen); }
