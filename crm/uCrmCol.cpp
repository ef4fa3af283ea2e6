/*
 * Lets the user define the custom fields of a record type in a grid of thirteen slots. The dialog
 * parses the record type in ReadData and calls TCrmColF::Init, which creates the controller, reads
 * the stored definitions and wires the grid's callbacks. Each finished edit passes through
 * DoneCustCell into the controller's row, and the row's resulting values are written back to the
 * grid. A save runs from btn_SaveClick through TCrmColF::SaveData to the controller, after which
 * the grid is filled again. Init has to come before the other operations, because it creates both
 * the controller and the grid logic.
 */
#include "crm/uCrmCol.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <exception>

#include "core/uFunction.h"
#include "crm/uCrmColC.h"
#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridMoveFocus.h"
#include "ui/uGridStrc.h"

namespace {

constexpr int kPad = 10;
constexpr int kTitleH = 34;
constexpr int kBtnW = 100;
constexpr int kBtnH = 32;
constexpr const char* kGridName = "CrmColCust";

}  // namespace

// ---------------------------------------------------------------------------
// TCrmColF

TCrmColF::TCrmColF(TFCrmCol* zForm) : TBaseF(nullptr), FForm(zForm) {}

// The grid widget belongs to the dialog and can outlive this object, so its callback, which
// captures this, is cleared first. The grid logic goes before the controller its callbacks use,
// and before FRows, whose address it was given.
TCrmColF::~TCrmColF() {
  if (FForm && FForm->ASG_Data) FForm->ASG_Data->OnCheckClick = nullptr;
  FGrid.reset();
  FCrmColC.reset();
}

void TCrmColF::Init(int zFldTypeID) {
  FCrmColC = std::make_unique<TCrmColC>(zFldTypeID);
  FCrmColC->ReadFld();  // a failed read leaves thirteen fresh rows
  hsp::DataGrid* g = FForm->ASG_Data;
  FGrid = std::make_unique<TGridEdit>(g, kGridName);
  FGrid->AddCol("", "序", 35, taCenter, {}, false);
  FGrid->AddCol("Sel", "选", 35, taCenter, {tctCheck}, true);
  FGrid->AddCol("Cpt", "标题", 130, taCenter, {}, true);
  // The drop-down is rebuilt on each call from the two controller constants, the same texts that
  // CanEditList and SaveRows compare with.
  FGrid->AddCol("Type", "输入方式类型", 130, taLeftJustify, {tctDownList}, true, [this](QObject*, int, int) {
    FGrid->ClearComboString();
    FGrid->AddComboString(TCrmColC::cTypeText);
    FGrid->AddComboString(TCrmColC::cTypeList);
    return true;
  });
  FGrid->AddCol("List", "选择列表(以逗号‘,’隔开各个待选项)", 100, taLeftJustify, {tctAutoCol}, true);
  FGrid->FillGridHeader();
  // Rows outside the thirteen slots are refused. A "List" cell opens only while the row's kind is
  // the drop-down list; the other columns are not restricted here.
  FGrid->SetIsCellEdit([this](QObject*, int c, int r) {
    const int slot = SlotOf(r);
    if (slot < 0) return false;
    return c != ColOf("List") || FCrmColC->CanEditList(slot);
  });
  FGrid->SetEditDone([this](QObject*, int c, int r) {
    DoneCustCell(c, r);
    return true;
  });
  // A click on a check box takes the same path as a finished text edit; DoneCustCell tells the two
  // apart by the column's field.
  g->OnCheckClick = [this](int c, int r, bool) { DoneCustCell(c, r); };
  // Enter at the end of a row goes on to the next row's caption (the check
  // box before it takes no typing)
  FGrid->NextCell()->SetNextCellEvent([this](QObject*, int c, int r) {
    // Other columns answer true and move nothing here. At the end of "List" the edit is closed
    // first, then the next row's caption is opened, or the save button takes the focus after the
    // last row; false tells the grid that the move is done.
    if (c != ColOf("List")) return true;
    hsp::DataGrid* grid = FGrid->FGrid();
    grid->EndEdit();
    if (r < grid->LastDataRow())
      grid->EditCell(ColOf("Cpt"), r + 1);
    else
      FForm->btn_Save->setFocus();
    return false;
  });
  FGrid->SetLastNextCon(FForm->btn_Save);
  FillGrid();
  FForm->setWindowTitle(QString::fromStdString(FCrmColC->Title()));
  FForm->lbl_Title->setText(QString::fromStdString(FCrmColC->Title()));
}

int TCrmColF::ColOf(const std::string& zField) const {
  return FGrid ? FGrid->GridStrc()->GetFieldIndex(zField) : -1;
}

int TCrmColF::SlotOf(int zRow) const {
  if (!FGrid) return -1;
  // Slots count from the first data row: if that is row 1, row 5 is slot 4 and row 14 would be
  // slot 13, which is out of range and gives -1.
  const int slot = zRow - FGrid->FGrid()->FirstDataRow();
  return slot >= 0 && slot < TCrmColC::cSlots ? slot : -1;
}

void TCrmColF::FillGrid() {
  // The rows are kept in a member because the grid receives their address, not a temporary.
  FRows = FCrmColC->CustData();
  FGrid->SetDataRow(&FRows);
  FGrid->FillGridData();
}

// Moves one edited cell into the controller. A tick changes just the tick; a text edit also makes
// the tick follow the caption, so typing a caption ticks the row and emptying it unticks it. The
// number column has no field name and is ignored.
void TCrmColF::DoneCustCell(int zCol, int zRow) {
  const int slot = SlotOf(zRow);
  if (slot < 0) return;
  hsp::DataGrid* g = FGrid->FGrid();
  const std::string field = FGrid->GridStrc()->GetFieldName(zCol);
  if (field == "Sel") {
    FCrmColC->SetCheck(slot, g->Checked(zCol, zRow));
    return;
  }
  if (field.empty()) return;
  FCrmColC->SetCell(slot, field, g->Cells(zCol, zRow).toStdString());
  // the cell shows what the row took (ASCII commas), the box follows the caption
  const ISuperObject row = FCrmColC->Row(slot);
  g->SetCells(zCol, zRow, QString::fromStdString(TJons::S(row, field)));
  g->SetChecked(ColOf("Sel"), zRow, TJons::BV(row, "Sel"));
}

bool TCrmColF::SaveData() {
  // Closing the open edit first lets text still being typed reach the controller before the rows
  // are saved.
  FGrid->EndEdit();
  const bool ok = FCrmColC->SaveData();
  // the rows as saved: unticked rows without caption and choices
  FillGrid();
  return ok;
}

// ---------------------------------------------------------------------------
// TFCrmCol

TFCrmCol::TFCrmCol(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FCrmCol"));
  lbl_Title = new QLabel(this);
  lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
  QFont f = lbl_Title->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.15);
  lbl_Title->setFont(f);
  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(0, 0, kBtnW, kBtnH));
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(0, 0, kBtnW, kBtnH));
  btn_Save->setAutoDefault(false);
  btn_Close->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  RedGetColoring(btn_Close);
  connect(btn_Save, &QPushButton::clicked, this, [this] { btn_SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { done(2); });
  FCrmColF = std::make_unique<TCrmColF>(this);
  // The height is 34 + 462 + 8 + 32 + 30 = 566, from which Place leaves the grid exactly 33 * 14 +
  // 8 = 470.
  resize(640, kTitleH + 33 * 14 + 8 + kBtnH + 3 * kPad);
  Place();
}

TFCrmCol::~TFCrmCol() { FCrmColF.reset(); }

bool TFCrmCol::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool) {
  int64_t type = 0;
  // Text that is not a number is refused before Init, so no controller is made for it.
  if (!TryStrToInt64(Trim(zCurrentID), type)) return false;
  FCrmColF->Init(static_cast<int>(type));
  return true;
}

void TFCrmCol::btn_SaveClick() {
  if (IsWaitOpen()) return;
  BeginWaitSave();
  // The result needs no handling here, as the controller shows its own tip and the dialog stays
  // open either way. Catching the exception makes sure the wait state ends.
  try {
    FCrmColF->SaveData();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
}

void TFCrmCol::Place() {
  const int bottom = height() - kPad;
  lbl_Title->setGeometry(kPad + 4, kPad, width() - 2 * kPad, kTitleH - 6);
  ASG_Data->setGeometry(kPad, kPad + kTitleH, width() - 2 * kPad, bottom - kBtnH - 2 * kPad - kTitleH);
  btn_Close->move(width() - kPad - kBtnW, bottom - kBtnH);
  btn_Save->move(btn_Close->x() - kPad - kBtnW, bottom - kBtnH);
}

void TFCrmCol::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  Place();
}
