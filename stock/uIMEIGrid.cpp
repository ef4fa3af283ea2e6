/*
 * Draws, sizes and edits the grid rows whose commodity is tracked by batch or serial number. The
 * constructor hooks the grid's callbacks, and the row's tracking kind, worked out afresh from its
 * line on every call, decides height, button, second line and alignment alike, so these cannot
 * disagree. A button click reads the line, runs the dialog its kind and direction call for, and
 * writes the answer into the lines before the grid is refilled. Header and lines are reached
 * through the controller's variables, so a document swapped there is picked up on the next call.
 */
#include "stock/uIMEIGrid.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <vector>

#include "core/uColsStock.h"
#include "masterdata/uDepots.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "stock/uPurChelInput.h"
#include "stock/uPurChelSel.h"
#include "stock/uPurSNInput.h"
#include "stock/uPurSNSel.h"
#include "ui/uBaseC.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"

// An untracked kind falls to the default and gives None, on which CellButtonClick leaves without
// touching the lines.
TIMEIDlg IMEIDlgOf(TIMEIType zKind, bool zReceives) {
  switch (zKind) {
    case imeShel:
      return zReceives ? TIMEIDlg::ChelInput : TIMEIDlg::ChelSel;
    case imeSN:
      return zReceives ? TIMEIDlg::SNInput : TIMEIDlg::SNSel;
    default:
      return TIMEIDlg::None;
  }
}

std::string IMEISecondLine(const ISuperObject& zLine) {
  const std::string sn = TJons::S(zLine, col::sre_IMEI);
  if (sn.empty()) return "请点击<数量>所在列的按钮，录入批号/序列号";
  // The shelf days only act as a switch; the dates shown come from their own fields. Batch A1 with
  // 30 days reads "A1[start生产->end到期]", while a batch with 0 days falls through to the "SN:" form,
  // as a serial does.
  if (TJons::IV(zLine, col::sre_ShelDays) != 0)
    return sn + "[" + TJons::S(zLine, col::sre_ShelSDate) + "生产->" + TJons::S(zLine, col::sre_ShelEDate) + "到期]";
  return "SN:" + sn;
}

TIMEIGrid::TIMEIGrid(TGridEdit* zFGrid, PInvSR zSR, PInvSrE zSrE) : qFGrid(zFGrid), qSR(zSR), qSrE(zSrE) {
  hsp::DataGrid* g = qFGrid ? qFGrid->FGrid() : nullptr;
  if (!g) return;
  // The lambdas hold a bare this, so the destructor has to clear them before the object goes; the
  // grid would otherwise call into a dead one.
  g->OnInnerButton = [this](int col, int row, const QRect& r, QString& caption) {
    caption = QStringLiteral("...");
    return ButtonRect(col, row, r);
  };
  g->OnInnerButtonClick = [this](int col, int row) { CellButtonClick(col, row); };
  g->OnDrawCell = [this](QPainter* p, const QRect& r, int col, int row) { SetDraw(p, r, col, row); };
  qFGrid->GridStrc()->SetOnAlign([this](int col, int row, Qt::Alignment& a) { GetAlignment(col, row, a); });
}

TIMEIGrid::~TIMEIGrid() {
  if (!qFGrid) return;
  if (hsp::DataGrid* g = qFGrid->FGrid()) {
    g->OnInnerButton = nullptr;
    g->OnInnerButtonClick = nullptr;
    g->OnDrawCell = nullptr;
  }
  if (qFGrid->GridStrc()) qFGrid->GridStrc()->SetOnAlign(nullptr);
}

// False as well while the controller has no header or the header has no record type yet.
bool TIMEIGrid::Enabled() const { return SR() && SR()->FRe() && SR()->FRe()->IsIMEI(); }

TIMEIType TIMEIGrid::IMEIIdx(const ISuperObject& pItem) const {
  // The record type outranks the line: a line marked 2 still counts as untracked when the type
  // does not track.
  if (!Enabled() || !pItem.IsObject()) return imeNode;
  switch (TJons::IV(pItem, col::sre_IsIMEI)) {
    case 1:
      return imeShel;
    case 2:
      return imeSN;
    default:
      return imeNode;
  }
}

TIMEIType TIMEIGrid::RowKind(int ARow) const {
  if (!qFGrid || !qFGrid->GridData()) return imeNode;
  return IMEIIdx(qFGrid->GridData()->GetRowData(ARow));
}

int TIMEIGrid::NumCol() const { return qFGrid->GridStrc()->GetFieldIndex(col::sre_Num); }
int TIMEIGrid::NodeCol() const { return qFGrid->GridStrc()->GetFieldIndex(col::sre_Node); }

bool TIMEIGrid::RowHeightOf(int ARow) {
  hsp::DataGrid* g = qFGrid ? qFGrid->FGrid() : nullptr;
  if (!g || ARow < g->FirstDataRow() || ARow > g->LastDataRow()) return false;
  const int def = g->DefaultRowHeight();
  // A default height of 24 gives 36 for a tracked row; 25 gives 37.5, which rounds to 38.
  const int h = RowKind(ARow) == imeNode ? def : static_cast<int>(std::lround(def * 1.5));
  if (g->RowHeights(ARow) == h) return false;
  g->SetRowHeights(ARow, h);
  return true;
}

void TIMEIGrid::SetRowState(int ARow) {
  // a row grown by its commodity's tracking pushes "+ 新增行" down (it stood
  // over the row's lower half)
  if (RowHeightOf(ARow)) qFGrid->SetAddBtnPost();
}

void TIMEIGrid::UpdeteAllRowState() {
  hsp::DataGrid* g = qFGrid ? qFGrid->FGrid() : nullptr;
  if (!g) return;
  bool changed = false;
  g->BeginUpdate();
  // RowHeightOf stands before the || on purpose: the other way round, the first changed row would
  // short-circuit the call and leave the rows after it at their old height.
  for (int r = g->FirstDataRow(); r <= g->LastDataRow(); ++r) changed = RowHeightOf(r) || changed;
  g->EndUpdate();
  // The add button is moved once, after all heights are final, not once per row as SetRowState
  // does.
  if (changed) qFGrid->SetAddBtnPost();
}

bool TIMEIGrid::Receives(const ISuperObject& zLine) const {
  int64_t type = TJons::IV(zLine, col::sre_TypeID);
  // A type of 0 means not set: the line's own type wins, then the header's SRTypeID, then its
  // TypeID.
  if (type == 0 && SR()) type = SR()->SRTypeID();
  if (type == 0 && SR()) type = SR()->TypeID();
  // Without a loaded catalogue, a type that GetIsCell does not claim counts as receiving.
  return RecCatalog ? RecCatalog->GetIsInInv(type) : !TRecNo::GetIsCell(type);
}

TIMEIDlg TIMEIGrid::DlgOfRow(int ARow) const {
  if (!qFGrid || !qFGrid->GridData()) return TIMEIDlg::None;
  const ISuperObject line = qFGrid->GridData()->GetRowData(ARow);
  return IMEIDlgOf(IMEIIdx(line), Receives(line));
}

QRect TIMEIGrid::ButtonRect(int ACol, int ARow, const QRect& r) const {
  if (ACol != NumCol() || RowKind(ARow) == imeNode) return {};
  // QRect's right() and bottom() lie one pixel inside the edge, hence the + 1. A cell with left
  // 100 and width 80 has right() 179, so the button starts at 150 and ends at 179.
  return QRect(r.right() + 1 - kBtnWidth, r.bottom() + 1 - kBtnHeight, kBtnWidth, kBtnHeight);
}

QRect TIMEIGrid::SecondLineRect(int ARow) const {
  hsp::DataGrid* g = qFGrid ? qFGrid->FGrid() : nullptr;
  const int node = NodeCol();
  if (!g || node < 1 || RowKind(ARow) == imeNode) return {};
  QRect all = g->ViewCellRect(node, ARow);
  // The preceding column joins only when it is not column 0; with node at 1 the line stays within
  // the remark cell.
  if (node > 1) all = all.united(g->ViewCellRect(node - 1, ARow));
  if (all.isEmpty()) return {};
  // At most half the row, so the cell's own text keeps the upper half. Row height 36 with a font
  // height of 14 gives min(18, 20) = 18.
  const int h = std::min(all.height() / 2, QFontMetrics(g->font()).height() + 6);
  // above the cells' lower grid line
  return QRect(all.left(), all.bottom() - h, all.width() - 1, h);
}

void TIMEIGrid::SetDraw(QPainter* p, const QRect& ARect, int ACol, int ARow) {
  const int node = NodeCol();
  if (ACol != node && ACol != node - 1) return;
  const QRect line = SecondLineRect(ARow);
  if (line.isEmpty() || !qFGrid->GridData()) return;
  // each cell paints its own part of the one combined line
  p->setClipRect(ARect, Qt::IntersectClip);
  p->fillRect(line, TDm::BGColor(cltSelect));
  p->setPen(TDm::TextColor(cltSelect));
  p->setFont(qFGrid->FGrid()->font());
  p->drawText(line.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
              QString::fromStdString(IMEISecondLine(qFGrid->GridData()->GetRowData(ARow))));
}

void TIMEIGrid::GetAlignment(int ACol, int ARow, Qt::Alignment& AAlign) const {
  hsp::DataGrid* g = qFGrid ? qFGrid->FGrid() : nullptr;
  if (!g || ARow < g->FirstDataRow() || ARow > g->LastDataRow()) return;
  const bool tracked = RowKind(ARow) != imeNode;
  const int node = NodeCol();
  if (node >= 1 && (ACol == node || ACol == node - 1)) {
    // The mask keeps the horizontal bits and replaces only the vertical ones; the quantity column
    // below does the reverse. A tracked quantity moves left because the button takes the right
    // side of its cell.
    AAlign = (AAlign & Qt::AlignHorizontal_Mask) | (tracked ? Qt::AlignTop : Qt::AlignVCenter);
  } else if (ACol == NumCol()) {
    AAlign = (AAlign & Qt::AlignVertical_Mask) | (tracked ? Qt::AlignLeft : Qt::AlignRight);
  }
}

void TIMEIGrid::CellButtonClick(int ACol, int ARow) {
  (void)ACol;
  TInvSR* sr = SR();
  TInvSrE* lines = SrE();
  if (!qFGrid || !qFGrid->GridData() || !sr || !lines) return;
  // The open cell edit is closed before the line is read and a dialog comes up over the grid.
  qFGrid->EndEdit();
  // Grid row and line index are different numbers; the lines are addressed by idx from here on.
  const int idx = qFGrid->GridData()->GetDataIdx(ARow);
  const ISuperObject line = lines->Items(idx);
  if (line.IsNil()) return;
  const std::string headDepot = sr->DepotID();
  std::string chosenDepot;  // a depot chosen in a pick while the header has none
  switch (IMEIDlgOf(IMEIIdx(line), Receives(line))) {
    case TIMEIDlg::ChelInput: {
      const ISuperObject r = ShowPurChelInput(line);
      // A nil answer leaves before AfterDialog, so nothing is refilled and OnChanged stays silent.
      if (r.IsNil()) return;
      lines->EditShel(idx, r);
      break;
    }
    case TIMEIDlg::ChelSel: {
      const ISuperObject r = ShowPurChelSel(idx, lines->SreData(), headDepot);
      if (r.IsNil()) return;
      if (headDepot.empty()) chosenDepot = TJons::S(r, col::sre_DepotID);
      lines->EditShel(idx, r);
      break;
    }
    case TIMEIDlg::SNInput: {
      // The serials that other lines of the same commodity already carry, handed to the dialog
      // beside this line's own. The line itself and lines with State 0 are left out, so their
      // serials do not count as taken.
      std::vector<std::string> others;
      const std::string cm = TJons::S(line, col::sre_CmID);
      for (size_t i = 0; i < lines->SreData().Length(); ++i) {
        const ISuperObject o = lines->SreData().At(i);
        if (static_cast<int>(i) == idx || TJons::IV(o, "State") == 0 || TJons::S(o, col::sre_CmID) != cm) continue;
        if (!TJons::S(o, col::sre_IMEI).empty()) others.push_back(TJons::S(o, col::sre_IMEI));
      }
      std::string list = TJons::S(line, col::sre_IMEI);
      double price = TJons::DV(line, col::sre_Price);
      if (!ShowPurSNInput(list, price, others, cm, sr->AID())) return;
      // The header's depot wins; the line's own serves only while the header has none. The input
      // dialogs leave chosenDepot empty, so receiving stock does not set the header's depot.
      lines->EditSN(idx, list, price, headDepot.empty() ? TJons::S(line, col::sre_DepotID) : headDepot);
      break;
    }
    case TIMEIDlg::SNSel: {
      std::string depot = headDepot, list;
      double price = TJons::DV(line, col::sre_Price);
      if (!ShowPurSNSel(idx, lines->SreData(), depot, price, list)) return;
      // A depot counts as chosen only when the header had none; otherwise the header is left as it
      // is.
      if (headDepot.empty()) chosenDepot = depot;
      lines->EditSN(idx, list, price, depot);
      break;
    }
    case TIMEIDlg::None:
      return;
  }
  if (!chosenDepot.empty()) {
    // the save writes the header's depot into every line: the pick's depot
    // must be the header's, or the batch would be issued elsewhere
    const std::string name = Depots ? Depots->GetIDToName(chosenDepot) : std::string();
    sr->SetDepotID(chosenDepot);
    sr->SetDepotNM(name);
    lines->Depot(chosenDepot, name, false, false);
  }
  AfterDialog(!chosenDepot.empty());
  if (hsp::DataGrid* g = qFGrid->FGrid()) {
    // The refill can put another line on this row. The cursor returns to ARow only if it still
    // shows line idx, else it goes to the first data row.
    const int row = qFGrid->GridData()->GetDataIdx(ARow) == idx ? ARow : g->FirstDataRow();
    if (NumCol() >= 0) g->SetCurrent(NumCol(), row);
  }
}

void TIMEIGrid::AfterDialog(bool zDepot) {
  // The refill comes first because the row heights are read from the grid's data. The button is
  // placed again even if no height changed, since the number of rows may have, and OnChanged comes
  // last so that its listener meets a finished grid.
  qFGrid->FillGridData();
  UpdeteAllRowState();
  qFGrid->SetAddBtnPost();
  if (OnChanged) OnChanged(zDepot);
}
