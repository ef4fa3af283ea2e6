/*
 * Sets up a trial page whose grid shows the lines in aItemRows, the array that both Init and
 * Button1Click append to. The constructor builds the widgets. Init must then run before Button1 is
 * used, because it adds the first line and hands the columns and the array to the grid editor;
 * after that, a change to the array shows once FillGridData has run. The query conditions are
 * built on demand by btn1Click, and clicks on cell buttons come back through the grid's callback
 * to open the popup menu.
 */
#include "stock/uTestFR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/uColsStock.h"
#include "masterdata/uCustTip.h"
#include "platform/BgrColor.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "stock/uInvEditC.h"
#include "ui/uDateTo.h"
#include "ui/uDepotTo.h"
#include "ui/uDm.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"

using namespace hsp;

namespace {

// The colour of the painted cell as the settings write colours.
constexpr uint32_t kPaintBgr = 0xEACAB6;
// The picture on the button column's cells.
constexpr int kCellBtnImage = 58;
// The hint of the partner boxes.
constexpr const char* kCustHint = "编号/名称/缩写";

// One grid column, its members in the order AddCol takes them. Field is a key of the line, and is
// empty for the number and delete columns.
struct TTestCol {
  const char* Field;
  const char* Caption;
  int Width;
  TAlignment Align;
  TColTypes Types;
  bool Edit;
};

}  // namespace

TFruTestFR::TFruTestFR(QWidget* AOwner) : TFrBusnEditParent(AOwner), aItemRows(ISuperObject::Array()) {
  lbl_Caption->setText(QStringLiteral("测试页面"));
  lbl_Code->clear();

  auto* bar = new QHBoxLayout(spnl_TopInput);
  bar->setContentsMargins(8, 0, 0, 0);
  bar->setSpacing(8);
  Button1 = new QPushButton(QStringLiteral("63"), spnl_TopInput);
  Button1->setObjectName(QStringLiteral("Button1"));
  btn1 = new QPushButton(QStringLiteral("IEMI"), spnl_TopInput);
  btn1->setObjectName(QStringLiteral("btn1"));
  for (QPushButton* b : {Button1, btn1}) {
    b->setFixedSize(60, 27);
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });

  auto* tt = new QVBoxLayout(spnl_BttInput);
  tt->setContentsMargins(0, 4, 0, 4);
  ASG_Tt = new DataGrid(spnl_BttInput);
  ASG_Tt->setObjectName(QStringLiteral("ASG_Tt"));
  ASG_Tt->SetColCount(5);
  ASG_Tt->SetGridLines(true);
  tt->addWidget(ASG_Tt);

  pm_Out = new QMenu(this);
  pm_Out->setObjectName(QStringLiteral("pm_Out"));
  pm_Out->addAction(QStringLiteral("历史出库查询"));
  pm_Out->addAction(QStringLiteral("订单执行跟踪表"));
}

// The conditions go before the base class that holds the panel they were built on. The destructor
// stands here because unique_ptr needs the full types, which the header only declares.
TFruTestFR::~TFruTestFR() {
  FDepotTo.reset();
  FCustTip.reset();
  FDateTo.reset();
  qPurObj.reset();
}

// Built once, on the first call. The button column's "sre" is not among the keys, so a line that
// wants a value there sets it separately.
const std::vector<std::string>& TFruTestFR::LineKeys() {
  static const std::vector<std::string> keys = {
      col::sre_ID,        col::sre_SRID,      col::sre_TypeID,    col::sre_PurEID,    col::sre_CmID,
      col::sre_CmNM,      col::sre_Spec,      col::sre_Unit,      col::sre_Units,     col::sre_UnitList,
      col::sre_PriceDN,   col::sre_Price,     col::sre_Num,       col::sre_ExpMoney,  col::sre_Amount,
      col::sre_DepotID,   col::sre_Depot,     col::sre_DepotToID, col::sre_DepotTo,   col::sre_ShelDays,
      col::sre_ShelSDate, col::sre_ShelEDate, col::sre_IMEI,      col::sre_IsIMEI,    col::sre_BNum,
      col::sre_BPrice,    col::sre_BAmount,   col::sre_CostNum,   col::sre_CostPrice, col::sre_CostAmount,
      col::sre_Tax,       col::sre_IsAccnt,   col::sre_Node,      col::sre_IsEnd,     "State",
      col::sre_Logst,     col::sre_LogstCode};
  return keys;
}

// The high byte is blue: 0xEACAB6 gives red 182, green 202 and blue 234.
QColor TFruTestFR::PaintColor() { return BgrToColor(kPaintBgr); }

// Call once per page: aItemRows is not cleared, so another call would append a second empty line.
void TFruTestFR::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  DataGrid* g = ASG_Data;
  g->SetGridLines(true);
  g->SetEditing(true);
  g->SetDefaultRowHeight(33);
  g->SetFixedColWidth(35);
  g->SetWordWrap(false);
  qPurObj = std::make_unique<TInvEditC>(103);
  qPurObj->ReadData(ISuperObject::Parse(R"({"TypeID":103})"));
  ISuperObject line = ISuperObject::Object();
  for (const std::string& k : LineKeys()) line.SetS(k, "");
  aItemRows.Add(line);
  InitCol();
  // Comes last, as it needs the line added above and the columns and array set in InitCol.
  GridE()->FillGridData();
}

void TFruTestFR::InitCol() {
  static const TTestCol cols[] = {
      {"", "序", 35, taCenter, {}, false},
      {"sre", "...", 33, taCenter, {tctBtn}, true},
      {col::sre_CmNM, "商品名称", 260, taLeftJustify, {}, true},
      {col::sre_Spec, "规格型号", 130, taCenter, {}, true},
      {col::sre_Num, "数量", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Price, "单价", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Amount, "金额", 100, taRightJustify, {tctDouble}, true},
      {col::sre_Inventory, "库存", 80, taRightJustify, {tctDouble}, false},
      {col::sre_Node, "备注", 150, taLeftJustify, {tctAutoCol}, true},
      {"", "删除", 50, taLeftJustify, {tctRemove}, false},
      {"State", "", 0, taLeftJustify, {tctState}, false},
  };
  TGridEdit& ge = *GridE();
  for (const TTestCol& c : cols) ge.AddCol(c.Field, c.Caption, c.Width, c.Align, c.Types, c.Edit);
  ge.FillGridHeader();
  // The address is passed, so lines added to the array later need only another FillGridData.
  ge.SetDataRow(&aItemRows);
  // every cell may be edited
  ge.SetIsCellEdit([](QObject*, int, int) { return true; });
  ASG_Data->OnButtonClick = [this](int c, int r) { CellButtonClick(c, r); };
  ASG_Data->OnDrawCell = [](QPainter* p, const QRect& r, int c, int row) {
    if (c == kPaintCol && row == kPaintRow) p->fillRect(r, PaintColor());
  };
}

// Each click appends ten more lines: after the first, the array holds the empty line from Init
// followed by "1" to "10".
void TFruTestFR::Button1Click() {
  for (int i = 1; i <= 10; ++i) {
    ISuperObject line = ISuperObject::Object();
    for (const std::string& k : LineKeys()) line.SetS(k, "");
    line.SetS(col::sre_CmNM, std::to_string(i));
    line.SetS("sre", "...");
    aItemRows.Add(line);
  }
  GridE()->FillGridData();
  TGridStrc* s = GridE()->GridStrc();
  // sample buttons drawn in cells of the remark column, and the picture of the cell button
  const int node = s->GetFieldIndex(col::sre_Node);
  const int first = ASG_Data->FirstDataRow();
  // Every third row, skipping the first data row: with data rows 1 to 11, the buttons land on rows
  // 2, 5, 8 and 11.
  for (int r = first + 1; r <= ASG_Data->LastDataRow(); r += 3) ASG_Data->SetCellButton(node, r, QStringLiteral("查询"));
  const int btn = s->GetColTypeIndex(tctBtn);
  // The list holds one picture, hence the index 0 given to SetColumnButton below.
  ASG_Data->SetImages({TDm::Image(16, kCellBtnImage)});
  ASG_Data->SetColumnKind(btn, GridColumnKind::Button);
  ASG_Data->SetColumnButton(btn, QString(), 0);
}

// FDateTo alone marks all three conditions as present, since they are built together and released
// only in the destructor.
void TFruTestFR::btn1Click() {
  if (FDateTo) return;  // the conditions are there already
  QWidget* panel = spnl_TopInput;
  FDateTo = std::make_unique<TDateTo>(panel, true, "到货日期", "ToDate", "日期", "Date", false);
  FCustTip = std::make_unique<TCustTip>(panel, true, "供应商", "ditSupp", kCustHint, "客户", "ditCust", kCustHint,
                                        [] { return true; });
  FDepotTo = std::make_unique<TDepotTo>(panel, true, "调出仓库", "DepotID", "调入仓库", "DepotToID");
}

// The menu's popup takes a global position, hence the screen rectangle, and returns without
// waiting for a choice. A cell with an empty rectangle gets no menu.
void TFruTestFR::CellButtonClick(int ACol, int ARow) {
  const QRect cell = ASG_Data->CellScreenRect(ACol, ARow);
  if (cell.isEmpty()) return;
  pm_Out->popup(cell.topRight());
}
