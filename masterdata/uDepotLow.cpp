#include "masterdata/uDepotLow.h"

#include <QPushButton>

#include "core/uControlFun.h"
#include "core/uDialog.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "masterdata/uDepots.h"
#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
constexpr int kPad = 8;
constexpr int kBtnH = 32;
bool gOpen = false;
}  // namespace

TFDepotLow::TFDepotLow(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FDepotLow"));
  setWindowTitle(QStringLiteral("最低库存设置"));
  resize(760, 520);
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

TFDepotLow::~TFDepotLow() { qGrid.reset(); }

void TFDepotLow::Place() {
  const int btnTop = height() - kPad - kBtnH;
  ASG_Data->setGeometry(kPad, kPad, width() - 2 * kPad, btnTop - 2 * kPad);
  btn_Close->move(width() - kPad - btn_Close->width(), btnTop);
  btn_Save->move(btn_Close->x() - 8 - btn_Save->width(), btnTop);
}

void TFDepotLow::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  Place();
}

void TFDepotLow::Init(const std::string& zDepotID) {
  qDepotID = zDepotID;
  const std::string name = Depots ? Depots->GetIDToName(zDepotID) : std::string();
  setWindowTitle(QString::fromStdString(name + "最低库存设置"));
  qGrid = std::make_unique<TGridTEdit>(ASG_Data, objectName().toStdString());
  TGridTEdit& g = *qGrid;
  g.AddCol("", "序", 35, taCenter, {}, false);
  g.AddCol("c_MCode", "商品编号", 100, taLeftJustify, {tctPrint}, false);
  g.AddCol("CName", "商品名称", 80, taLeftJustify, {tctAutoCol, tctPrint}, false);
  g.AddCol("c_Spec", "规格", 150, taLeftJustify, {tctPrint}, false);
  g.AddCol("c_UnitBase", "计量单位", 90, taCenter, {tctPrint}, false);
  g.AddCol("InvNum", "当前库存", 90, taRightJustify, {tctPrint}, false);
  g.AddCol("i_Min", "*最低库存*", 90, taRightJustify, {tctDouble, tctMInput, tctPrint}, true);
  g.FillGridHeader();
  g.SetDataRow(&FIC.FDataRows());
  g.SetIsCellEdit([this](QObject*, int, int r) { return !qGrid->GridData()->GetRowData(r).IsNil(); });
  g.SetEditDone([this](QObject*, int c, int r) {
    if (qGrid->GridStrc()->GetFieldName(c) != "i_Min") return true;
    const int idx = qGrid->GridData()->GetDataIdx(r);
    if (idx < 0) return true;
    const double v = FIC.SetMin(idx, ASG_Data->Cells(c, r).toStdString());
    // what is stored is what shows: a negative entry reads 0
    ASG_Data->SetCells(c, r, QString::fromStdString(TFun::FloatToStrB(v, 6)));
    SetIsEdit(true);
    return true;
  });
  g.SetLastNextCon(btn_Save);
  g.FillGridData();
}

void TFDepotLow::ReadDBData(ISuperObject& Data) { Data.SetB("Result", FIC.ToInitData(qDepotID)); }

void TFDepotLow::DataToForm(ISuperObject&) {
  if (qGrid) qGrid->FillGridData();
}

void TFDepotLow::btn_SaveClick() {
  if (IsWaitOpen() || !qGrid) return;
  qGrid->EndEdit();
  if (FIC.SaveRows().Length() == 0) {
    FIC.SaveData();  // only tells that there is nothing to save
    return;
  }
  ExeSave(ISuperObject::Object());
}

void TFDepotLow::DoFun(ISuperObject& Data) { Data.SetB("Result", FIC.SaveData()); }

void TFDepotLow::DoFunEnd(ISuperObject& Data) {
  if (!TJons::BV(Data, "Result")) return;
  SetIsEdit(false);
  done(6);
}

bool ShowDepotLow(const std::string& zDepotID) {
  if (zDepotID.empty() || gOpen) return false;
  gOpen = true;
  struct TOpenFlag {
    ~TOpenFlag() { gOpen = false; }
  } flag;
  auto dlg = std::make_unique<TFDepotLow>(TCon::MainForm());
  dlg->Init(zDepotID);
  return TDlg::ShowDlgM(dlg.get(), true) == 6;
}
