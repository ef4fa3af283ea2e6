/*
 * Edits one depot's opening stock in a grid whose rows belong to the controller FIC. Init sets the
 * depot and builds the columns and hooks, so it has to run before ReadDBData, which reads for the
 * stored depot id. DataToForm then draws the rows, the total and the frozen notice. An edit goes
 * through a setter of FIC, and the cell is rewritten from what was stored.
 */
#include "masterdata/uInitInv.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

#include "core/uColsCmmdt.h"
#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "masterdata/uDepots.h"
#include "masterdata/uInitialAccC.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
bool gOpen = false;
}  // namespace

TFInitInv::TFInitInv(QWidget* parent) : TFInitGridDlg(parent, "FInitInv", "期初库存设置", QSize(860, 560)) {}

void TFInitInv::Init(const std::string& zDepotID) {
  qDepotID = zDepotID;
  const std::string name = Depots ? Depots->GetIDToName(zDepotID) : std::string();
  setWindowTitle(QString::fromStdString(name + "期初库存设置"));
  lblCaption->setText(QString::fromStdString(name + "期初库存设置"));
  TGridTEdit& g = NewGrid(objectName().toStdString());
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol("CCode", "商品编号", 100, taLeftJustify, {tctPrint}, false);
  g.AddCol("CName", "商品名称", 80, taLeftJustify, {tctAutoCol, tctPrint}, false);
  g.AddCol("Spec", "规格", 150, taLeftJustify, {tctPrint}, false);
  g.AddCol(col::sre_Unit, "计量单位", 90, taCenter, {tctDownList, tctPrint}, true, [this](QObject*, int, int r) {
    FGrid()->ClearComboString();
    // The list is rebuilt from the row being edited, because units differ between commodities.
    // Without the clearing, the units of the row edited before would stay on offer.
    const ISuperObject row = FGrid()->GridData()->GetRowData(r);
    for (const std::string& u : TFun::StrToList(TJons::S(row, col::c_UnitList), ',')) FGrid()->AddComboString(u);
    return true;
  });
  g.AddCol(col::sre_Num, "*期初数量*", 90, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  g.AddCol("Pri", "*期初单价*", 90, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  g.AddCol(col::sre_Amount, "期初金额", 90, taRightJustify, {tctPrint}, false);
  g.FillGridHeader();
  // The address passed is that of the controller's member, which stays the same when ToInitData
  // assigns a new array to it.
  g.SetDataRow(&FIC.FDataRows());
  g.SetIsCellEdit([this](QObject*, int c, int r) {
    const ISuperObject row = FGrid()->GridData()->GetRowData(r);
    if (row.IsNil() || TInitialAccC::IsFrozen()) return false;
    // the unit of a single-unit commodity stays
    return FGrid()->GridStrc()->GetFieldName(c) != col::sre_Unit || TJons::BV(row, "IsUnitSel");
  });
  g.SetEditDone([this](QObject*, int c, int r) {
    const std::string field = FGrid()->GridStrc()->GetFieldName(c);
    const int idx = FGrid()->GridData()->GetDataIdx(r);
    if (idx < 0) return true;
    const std::string text = ASG_Data->Cells(c, r).toStdString();
    // The setter's answer replaces the typed text, so -5 turns into 0 in the cell as well as in
    // the row.
    if (field == col::sre_Num) {
      ASG_Data->SetCells(c, r, QString::fromStdString(TFun::FloatToStrB(FIC.SetNum(idx, text), 6)));
    } else if (field == "Pri") {
      ASG_Data->SetCells(c, r, QString::fromStdString(TFun::FloatToStrB(FIC.SetPri(idx, text), 2)));
    } else if (field == col::sre_Unit) {
      // A refused unit is overwritten with the one the row still holds. An accepted one converts
      // nothing: 12 stays 12 in the new unit.
      if (!FIC.SetUnit(idx, text))
        ASG_Data->SetCells(c, r, QString::fromStdString(TJons::S(FIC.FDataRows().At(idx), col::sre_Unit)));
    } else {
      return true;
    }
    // The setter has already recounted the amount in the row, so the column is refreshed from
    // there before the total is shown.
    FGrid()->GridData()->UpdateColData(col::sre_Amount);
    ShowSum();
    SetIsEdit(true);
    return true;
  });
  g.FillGridData();
  ShowSum();
}

void TFInitInv::ReadDBData(ISuperObject& Data) { Data.SetB("Result", FIC.ToInitData(qDepotID)); }

void TFInitInv::DataToForm(ISuperObject&) {
  if (FGrid()) FGrid()->FillGridData();
  ShowSum();
  ShowFrozen(TInitialAccC::IsFrozen());
}

// Builds the complete request just to count its lines, so this answer follows the same rules as
// the save itself.
bool TFInitInv::HasSaveRows() { return FIC.SaveRequest().O("SRE").Length() > 0; }

void TFInitInv::ShowSum() { lblSum->setText(QString::fromStdString(FIC.GetSumMenoy())); }

bool ShowInitInv(const std::string& zDepotID) { return ShowDepotDlgOnce<TFInitInv>(zDepotID, gOpen); }
