/*
 * Shows one communication record as a sheet that is filled once, in the constructor. Each caption
 * and value goes to TGridInfo with its place, FillData then puts them into the grid, and the
 * sheet's height becomes the fixed height of the frame. Later resizes only refit the sheet to the
 * frame.
 */
#include "crm/uCrmCommItem.h"

#include <QResizeEvent>

#include "core/uColsCrm.h"
#include "platform/DataGrid.h"
#include "ui/uGridInfo.h"

namespace {
int gLive = 0;
}  // namespace

TFrCrmCommItem::TFrCrmCommItem(QWidget* AOwner, const ISuperObject& zItem) : TFrFrameParent(AOwner) {
  ++gLive;
  setObjectName(QStringLiteral("FrCrmCommItem"));
  setProperty("skin", QStringLiteral("PANEL_LOW"));
  ASG_Info = new hsp::DataGrid(this);
  ASG_Info->setObjectName(QStringLiteral("ASG_Info"));
  FGridInfo = std::make_unique<TGridInfo>(ASG_Info, 4);
  ASG_Info->SetWordWrap(true);
  const ISuperObject rec = zItem.O("Data");
  TGridInfo& g = *FGridInfo;
  // The numbers are first row, rows, first column and columns of the value: the content at 2, 4,
  // 0, 3 covers rows 2 to 5, so the keywords follow in row 6.
  g.AddData("客户等级：", TJons::S(rec, "crn_LevelNNM"), 0, 1, 0, 1);
  g.AddData("发起方：", TJons::S(rec, col::crc_Init), 0, 1, 2, 1);
  std::string way = TJons::S(rec, col::crc_Type);
  const std::string note = TJons::S(rec, col::crc_TypeNode);
  if (!note.empty()) way += ":" + note;
  g.AddData("沟通方式：", way, 1, 1, 0, 3);
  g.AddData("沟通内容：", TJons::S(rec, col::crc_comm), 2, 4, 0, 3);
  g.AddData("关键字：", TJons::S(rec, col::crc_keyword), 6, 1, 0, 3);
  int row = 7, col = 0;
  for (const ISuperObject& f : TJons::Arr(zItem.O("Fld"))) {
    // Skipped fields do not move the position, so they leave no gap in the sheet.
    if (TJons::IV(f, "State") != 1 || TJons::S(f, col::crf_Fld).empty()) continue;
    g.AddData(TJons::S(f, col::crf_Cpt) + "：", TJons::S(rec, TJons::S(f, col::crf_Fld)), row, 1, col, 1);
    col += 2;
    // The column alternates between 0 and 2: three fields land at (7, 0), (7, 2) and (8, 0).
    if (col > 2) {
      col = 0;
      ++row;
    }
  }
  g.FillData();
  setFixedHeight(g.Height());
  g.AutoSize();
}

TFrCrmCommItem::~TFrCrmCommItem() {
  // Released while the grid it was built on still exists; the grid is a child widget and goes
  // later, with the QWidget base.
  FGridInfo.reset();
  --gLive;
}

void TFrCrmCommItem::resizeEvent(QResizeEvent* e) {
  TFrFrameParent::resizeEvent(e);
  ASG_Info->setGeometry(rect());
  if (FGridInfo) FGridInfo->AutoSize();
}

int TFrCrmCommItem::LiveCount() { return gLive; }
