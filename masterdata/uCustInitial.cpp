/*
 * Ties the cells of the opening-amount grid to the rows held in FIC. Init fixes the side and the
 * chosen partners and installs the grid's columns and handlers; ReadDBData later loads the rows
 * from what Init stored, and DataToForm refills the grid, the total and the frozen state. A typed
 * amount goes through FIC.SetInit, and the cells are then rewritten from the result. Init must
 * therefore run before the dialog is shown, as ShowCustInitial does.
 */
#include "masterdata/uCustInitial.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "masterdata/uInitialAccC.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
}  // namespace

TFCustInitial::TFCustInitial(QWidget* parent)
    : TFInitGridDlg(parent, "FCustInitial", "期初设置", QSize(900, 540)) {}

void TFCustInitial::Init(int zTypeID, const ISuperObject& zSourceData) {
  // A group other than 8002 falls back to customers, so FIC is only ever given 8001 or 8002 from
  // here.
  qTypeID = zTypeID == 8002 ? 8002 : 8001;
  qSource = zSourceData;
  lblCaption->setText(qTypeID == 8002 ? QStringLiteral("供应商应付期初批量设置") : QStringLiteral("客户应收期初批量设置"));
  TGridTEdit& g = NewGrid(objectName().toStdString());
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol("Name", "姓名", 100, taLeftJustify, {tctPrint}, false);
  g.AddCol("Sex", "性别", 80, taCenter, {tctPrint}, false);
  g.AddCol("CoName", "公司", 150, taLeftJustify, {tctAutoCol, tctPrint}, false);
  g.AddCol("Tel", "联系电话", 85, taLeftJustify, {tctPrint}, false);
  g.AddCol("PaySum", "累计欠款", 90, taRightJustify, {tctPrint}, false);
  g.AddCol("Init", "*期初金额*", 90, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  g.AddCol("InitJ", "期初已结", 90, taRightJustify, {tctPrint}, false);
  g.AddCol("InitY", "期初余额", 90, taRightJustify, {tctPrint}, false);
  g.FillGridHeader();
  MoneyColumns({{"Init", TMoneyKind::mkMoney}, {"InitJ", TMoneyKind::mkMoney}, {"InitY", TMoneyKind::mkMoney}});
  // The grid gets the address of the controller's member, so it still points at the right handle
  // after ToInitData has put a new array there.
  g.SetDataRow(&FIC.FDataRows());
  g.SetIsCellEdit([this](QObject*, int, int r) {
    return !FGrid()->GridData()->GetRowData(r).IsNil() && !TInitialAccC::IsFrozen();
  });
  g.SetEditDone([this](QObject*, int c, int r) {
    if (FGrid()->GridStrc()->GetFieldName(c) != "Init") return true;
    // The grid row is translated to an index into FDataRows; a negative index has no partner
    // behind it, and the edit ends without storing anything.
    const int idx = FGrid()->GridData()->GetDataIdx(r);
    if (idx < 0) return true;
    const double v = FIC.SetInit(idx, ASG_Data->Cells(c, r).toStdString());
    // The cell shows the stored value rather than the typed text, because SetInit may change it: a
    // typed -5 is kept, and shown, as 0.
    ASG_Data->SetCells(c, r, QString::fromStdString(FigureText("Init", v)));
    // the balance beside it follows the typed amount
    const int balance = FGrid()->GridStrc()->GetFieldIndex("InitY");
    if (balance >= 0)
      ASG_Data->SetCells(balance, r, QString::fromStdString(FigureText("InitY", TJons::DV(FIC.FDataRows().At(idx), "InitY"))));
    ASG_Data->update();
    ShowSum();
    SetIsEdit(true);
    return true;
  });
  // the opening amount is red while it is below its settled part
  auto colour = ASG_Data->OnCellColor;
  // The handler already installed is kept in the capture and runs first, so this one only adds the
  // red text on top of its style.
  ASG_Data->OnCellColor = [this, colour](int c, int r, hsp::GridCellStyle& style) {
    if (colour) colour(c, r, style);
    if (!FGrid() || FGrid()->GridStrc()->GetFieldName(c) != "Init") return;
    const ISuperObject row = FGrid()->GridData()->GetRowData(r);
    if (!row.IsNil() && TCustInitialC::IsBelowSettled(row)) style.Text = QColor(Qt::red);
  };
  g.FillGridData();
  ShowSum();
}

// A false from ToInitData, for example when only system partners were chosen, is passed on as the
// result of the read.
void TFCustInitial::ReadDBData(ISuperObject& Data) { Data.SetB("Result", FIC.ToInitData(qTypeID, qSource)); }

void TFCustInitial::DataToForm(ISuperObject&) {
  if (FGrid()) FGrid()->FillGridData();
  ShowSum();
  ShowFrozen(TInitialAccC::IsFrozen());
}

bool TFCustInitial::HasSaveRows() { return FIC.FDataRows().Length() > 0; }

void TFCustInitial::ShowSum() { lblSum->setText(QString::fromStdString(FIC.GetSumMenoy())); }

// The unique_ptr deletes the dialog on return although it has the main form as parent; without it
// each call would leave one more child there.
bool ShowCustInitial(int zTypeID, const ISuperObject& zSourceData) {
  auto dlg = std::make_unique<TFCustInitial>(TCon::MainForm());
  dlg->Init(zTypeID, zSourceData);
  return TDlg::ShowDlgM(dlg.get(), true) == 6;
}
