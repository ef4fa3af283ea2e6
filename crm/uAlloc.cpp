/*
 * Shows a list's selected rows for confirmation and hands the ticked ones to a chosen staff
 * member. ReadData turns the list's columns into a grid head, fills the grid from the selected
 * rows, swaps the first data column for a check column and creates the staff picker. btn_SaveClick
 * then reads the picker and CheckedIdList and sends both in one request. FIsCust, taken in
 * ReadData, decides which id column is read and travels with the request. Until ReadData has run
 * there is no grid logic or picker, so a save returns at once.
 */
#include "crm/uAlloc.h"

#include <QPushButton>
#include <QResizeEvent>

#include <exception>
#include <vector>

#include "core/uColsContact.h"
#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kPad = 10;
constexpr int kBtnW = 100;
constexpr int kBtnH = 32;
constexpr int kBoxW = 180;
constexpr int kCptW = 90;
// The check column takes the place of the list's first data column.
constexpr int kSelCol = 1;
constexpr const char* kSelField = "Sel";

}  // namespace

TFAlloc::TFAlloc(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FAlloc"));
  setWindowTitle(QStringLiteral("资源分配确认"));
  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  cbb_Guy = hsp::NewCaptioned<hsp::CapComboBoxEx>(this, "cbb_Guy", QStringLiteral("资源分配给"));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(0, 0, kBtnW, kBtnH));
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(0, 0, kBtnW, kBtnH));
  // Without this, Enter pressed in another control of a Qt dialog could trigger one of the
  // buttons.
  btn_Save->setAutoDefault(false);
  btn_Close->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  RedGetColoring(btn_Close);
  connect(btn_Save, &QPushButton::clicked, this, [this] { btn_SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { done(2); });
  resize(860, 520);
  // Qt holds back the resize event of a window that is not shown yet, so the first layout is done
  // by hand.
  Place();
}

TFAlloc::~TFAlloc() {
  // FGridE was given the address of FGridData, which is declared after it and would be destroyed
  // first; the explicit reset lets the grid logic go while its rows still exist.
  FGuyBox.reset();
  FGridE.reset();
}

bool TFAlloc::ReadData(const std::string&, const ISuperObject& pData, int, bool) {
  FIsCust = TJons::BV(pData, "IsCust");
  const ISuperObject sel = pData.IsObject() ? pData.O("SelData") : ISuperObject();
  FGridData = sel.IsArray() ? sel : ISuperObject::Array();
  const ISuperObject grid = pData.IsObject() ? pData.O("Grid") : ISuperObject();
  // every column the list hands over was shown there; its written form says
  // "IsShow" false for a plain column, which a column head reads as hidden
  ISuperObject cols = ISuperObject::Array();
  for (const ISuperObject& c : TJons::Arr(grid)) {
    // The clone keeps the caller's own column objects unchanged when "IsShow" is deleted.
    ISuperObject col = c.Clone();
    col.Delete("IsShow");
    cols.Add(col);
  }
  ISuperObject head = ISuperObject::Object();
  head.SetO("Col", cols);
  head.SetI("Count", 1);

  FGridE = std::make_unique<TGridTEdit>(ASG_Data, objectName().toStdString());
  FGridE->AddCol(head);
  // a row command has no place in a confirmation
  std::vector<std::string> commands;
  // The field names are copied out first, so that no column is removed while the column list is
  // being walked.
  for (const TCol& c : FGridE->GridStrc()->ColList())
    if (c.ColType.Has(tctBtn) && !c.Field.empty()) commands.push_back(c.Field);
  for (const std::string& f : commands) FGridE->GridStrc()->RemoveCol(f);
  FGridE->FillGridHeader();
  FGridE->SetDataRow(&FGridData);
  FGridE->FillGridData();
  // The name is read before the insert because the insert shifts the columns: the old column 1
  // moves to 2, and removing it by name still hits the right one.
  const std::string replaced = FGridE->GridStrc()->GetFieldName(kSelCol);
  FGridE->GridStrc()->InsertCol(true, kSelCol, kSelField, "选择");
  if (!replaced.empty()) FGridE->GridStrc()->RemoveCol(replaced);
  if (ASG_Data->LastDataRow() >= ASG_Data->FirstDataRow()) ASG_Data->SetCurrent(kSelCol, ASG_Data->FirstDataRow());

  FGuyBox = std::make_unique<TuComboBox>(cbb_Guy, diGuy, false);
  cbb_Guy->setCurrentIndex(-1);  // whoever takes them over is chosen on purpose
  return true;
}

std::string TFAlloc::CheckedIdList() const {
  std::string ids;
  if (!FGridE) return ids;
  // Customer rows and resource rows carry their id under different column names.
  const char* key = FIsCust ? col::cn_ID : col::crn_ID;
  const int col = FGridE->GridStrc()->GetFieldIndex(kSelField);
  // A missing check column (index -1) ends the loop before its first pass. Ticked rows with ids
  // "A", "" and "C" give "A,C", since a row without an id is left out.
  for (int r = ASG_Data->FirstDataRow(); col >= 0 && r <= ASG_Data->LastDataRow(); ++r) {
    if (!ASG_Data->Checked(col, r)) continue;
    const std::string id = TJons::S(FGridE->GridData()->GetRowData(r), key);
    if (id.empty()) continue;
    if (!ids.empty()) ids += ",";
    ids += id;
  }
  return ids;
}

void TFAlloc::btn_SaveClick() {
  if (IsWaitOpen() || !FGridE || !FGuyBox) return;
  // An edit still open in a cell is finished before the ticks are read.
  FGridE->EndEdit();
  const std::string user = FGuyBox->ID();
  if (TCon::InputErr(user.empty(), cbb_Guy, "请选择资源分配给谁！")) return;
  const std::string ids = CheckedIdList();
  if (ids.empty()) {
    TJons::ShowTip("请选择要分配的资源!");
    return;
  }
  ISuperObject req = ISuperObject::Object();
  req.SetS("IdList", ids);
  req.SetS("UserID", user);
  req.SetB("IsCust", FIsCust);
  BeginWaitSave();
  bool saved = false;
  // The exception is caught here so that EndWaitSave also runs after a failure; saved then stays
  // false and the dialog stays open.
  try {
    saved = TJons::IsValid(DataPostEx.Save("CrmAllocDBSave", "ExSave", req));
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
  if (saved) done(6);
}

void TFAlloc::Place() {
  const int bottom = height() - kPad;
  // At 860 x 520, bottom is 510: the grid spans y 10 to 468, the buttons start at y 478, close at
  // x 750 and save at x 640. The picker starts at x 100, which leaves kCptW for its caption.
  ASG_Data->setGeometry(kPad, kPad, width() - 2 * kPad, bottom - kBtnH - 2 * kPad);
  btn_Close->move(width() - kPad - kBtnW, bottom - kBtnH);
  btn_Save->move(btn_Close->x() - kPad - kBtnW, bottom - kBtnH);
  cbb_Guy->setGeometry(kPad + kCptW, bottom - kBtnH + 2, kBoxW, kBtnH - 4);
}

void TFAlloc::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  Place();
}
