/*
 * Shows caption/value pairs on a data grid that it takes over. AddData only collects pairs;
 * FillData empties the grid, writes them in and measures the widest caption and, for each value
 * column, the widest text standing in it alone. AutoSize turns these measures into column widths
 * through ValueWidths, at the end of FillData and again on each resize. The colour and resize
 * hooks call back into this object, so the destructor takes them off.
 */
#include "ui/uGridInfo.h"

#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/DataGrid.h"
#include "platform/DataGridDelegate.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"

namespace {

constexpr int kRowHeight = 27;
constexpr int kPadding = 10;
constexpr int kCaptionExtra = 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TGridInfo::TGridInfo(hsp::DataGrid* ASG, int aColCount) : FGrid(ASG), FColCount(std::max(1, aColCount)) {
  FGrid->setFrameShape(QFrame::NoFrame);
  FGrid->SetFixedRows(0);
  FGrid->SetFixedCols(0);
  FGrid->SetColCount(FColCount);
  FGrid->SetGridLines(false);
  FGrid->SetShowSelection(false);
  FGrid->setFocusPolicy(Qt::NoFocus);
  FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGrid->SetDefaultRowHeight(kRowHeight);
  FGrid->SetRowCount(1);
  QWidget* parent = FGrid->parentWidget();
  if (parent) {
    // Laid over the whole parent.
    auto* layout = qobject_cast<QBoxLayout*>(parent->layout());
    // A parent without a layout gets a vertical box. One whose layout is not a box leaves the
    // pointer null, and the grid is then not added to it.
    if (!parent->layout()) {
      layout = new QVBoxLayout(parent);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    if (layout && layout->indexOf(FGrid) < 0) layout->addWidget(FGrid);
    if (hsp::Skin::Section(parent) == hsp::section::Panel) {
      if (parent->layout()) parent->layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
      hsp::Skin::SetSection(parent, hsp::section::ToolBar);
      // Qt disables the children of a disabled widget too, so this reaches the grid.
      parent->setEnabled(false);
    }
  }
  FGrid->SetDefaultColWidth(std::max(1, FGrid->viewport()->width() / FColCount));
  FGrid->OnResize = [this] { AutoSize(); };
  FGrid->OnCellColor = [this](int col, int row, hsp::GridCellStyle& st) { GetCellColor(col, row, st); };
}

// The grid must still exist here: its pointer is used without a check.
TGridInfo::~TGridInfo() {
  FGrid->OnResize = nullptr;
  FGrid->OnCellColor = nullptr;
  FGrid->OnAlign = nullptr;
  FGrid->ClearAll();
  FGrid->ClearRows();
}

void TGridInfo::AddData(const std::string& zCaption, const std::string& zValue, int zRow, int zRowSpan, int zCol,
                        int zColSpan) {
  FData.push_back({zCaption, zValue, zRow, zRowSpan, zCol, zColSpan});
}

void TGridInfo::Clear() { FData.clear(); }

void TGridInfo::FillData() {
  FGrid->BeginUpdate();
  FGrid->ClearAll();
  FGrid->ClearRows();
  FGrid->SetRowCount(1);
  FCptWigth = 0;
  FValueNeeds.assign(static_cast<size_t>(FColCount / 2), 0);
  // Captions right, values left; the set is rebuilt with the cells.
  auto captions = std::make_shared<std::vector<std::pair<int, int>>>();
  // The hook shares ownership of the list, so it stays valid after FillData returns and sees the
  // captions added below. Alignment thus follows the cells really used as captions, while the
  // colours follow even and odd columns.
  FGrid->OnAlign = [captions](int col, int row, Qt::Alignment& a) {
    const bool caption = std::find(captions->begin(), captions->end(), std::make_pair(col, row)) != captions->end();
    a = (caption ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  };
  QWidget* measure = FGrid->parentWidget() ? FGrid->parentWidget() : FGrid;
  try {
    for (const TPair& p : FData) {
      const int rowSpan = std::max(1, p.RowS), colSpan = std::max(1, p.ColS);
      // The value ends in column Col + colSpan, which must exist: with 4 columns, Col 2 and span 1
      // end in column 3 and fit, span 2 would need column 4.
      if (p.Row < 0 || p.Col < 0 || p.Col + colSpan >= FColCount) TCon::Err("列超出");
      if (FGrid->RowCount() < p.Row + rowSpan) FGrid->SetRowCount(p.Row + rowSpan);
      if (rowSpan > 1) FGrid->MergeCells(p.Col, p.Row, 1, rowSpan);
      FGrid->SetCells(p.Col, p.Row, Q(p.Cpt));
      captions->emplace_back(p.Col, p.Row);
      if (colSpan > 1 || rowSpan > 1) FGrid->MergeCells(p.Col + 1, p.Row, colSpan, rowSpan);
      FGrid->SetCells(p.Col + 1, p.Row, Q(p.Vlu));
      FCptWigth = std::max(FCptWigth, TCon::GetTextWidth(measure, p.Cpt));
      // A value in one column asks that column for its whole text.
      if (colSpan == 1 && p.Col % 2 == 0 && !p.Vlu.empty()) {
        // Caption column 2 has its value in column 3, which is value column 1.
        int& need = FValueNeeds[static_cast<size_t>(p.Col / 2)];
        need = std::max(need, TCon::GetTextWidth(measure, p.Vlu) + 2 * hsp::DataGridDelegate::kTextPad + 2);
      }
    }
  } catch (...) {
    // Closes the update begun above, as the raised error skips the EndUpdate at the end.
    FGrid->EndUpdate();
    throw;
  }
  FCptWigth += kCaptionExtra;
  AutoSize();
  FGrid->EndUpdate();
}

// Needs 50, 200 and 400 in 700 pixels: a third (233) cuts the last, the sum 650 fits, so each gets
// its need plus 50 / 3 = 16. In 300 pixels, 50 is met, the other two share the remaining 250, and
// the widths are 50, 125 and 125.
std::vector<int> TGridInfo::ValueWidths(const std::vector<int>& zNeeds, int zRoom) {
  const int n = static_cast<int>(zNeeds.size());
  std::vector<int> widths(zNeeds.size(), 0);
  if (n == 0) return widths;
  zRoom = std::max(0, zRoom);
  // Alike while that cuts no value.
  const int alike = zRoom / n;
  if (std::all_of(zNeeds.begin(), zNeeds.end(), [alike](int need) { return need <= alike; })) {
    widths.assign(zNeeds.size(), alike);
    return widths;
  }
  long long sum = 0;
  for (int need : zNeeds) sum += std::max(0, need);
  if (sum <= zRoom) {
    // Room for every value: what is left over shared alike.
    const int extra = static_cast<int>((zRoom - sum) / n);
    for (int i = 0; i < n; ++i) widths[static_cast<size_t>(i)] = std::max(0, zNeeds[static_cast<size_t>(i)]) + extra;
    return widths;
  }
  // Too little room: no column wider than a cap, the cap as high as the room
  // allows, so that short values stay whole and the longest give way.
  std::vector<int> sorted(zNeeds);
  for (int& v : sorted) v = std::max(0, v);
  std::sort(sorted.begin(), sorted.end());
  int left = zRoom, cap = 0;
  for (int i = 0; i < n; ++i) {
    const int rest = n - i;
    // The needs add up to more than the room here, so this test holds at the last value at the
    // latest and the cap is always set.
    if (static_cast<long long>(sorted[static_cast<size_t>(i)]) * rest >= left) {
      cap = left / rest;
      break;
    }
    left -= sorted[static_cast<size_t>(i)];
  }
  for (int i = 0; i < n; ++i) widths[static_cast<size_t>(i)] = std::min(std::max(0, zNeeds[static_cast<size_t>(i)]), cap);
  return widths;
}

void TGridInfo::AutoSize() {
  const int n = FColCount / 2;
  if (n <= 0) return;
  std::vector<int> needs(FValueNeeds);
  // Before the first FillData there are no needs; the zeros then share the width alike.
  needs.resize(static_cast<size_t>(n), 0);
  const std::vector<int> values = ValueWidths(needs, FGrid->viewport()->width() - n * FCptWigth);
  FGrid->BeginUpdate();
  for (int r = 0; r < FGrid->RowCount(); ++r) FGrid->SetRowHeights(r, FGrid->DefaultRowHeight());
  for (int c = 0; c < FColCount; ++c)
    FGrid->SetColWidths(c, c % 2 == 0 ? FCptWigth : c / 2 < n ? values[static_cast<size_t>(c / 2)] : 0);
  FGrid->EndUpdate();
}

void TGridInfo::GetCellColor(int ACol, int, hsp::GridCellStyle& style) const {
  style.Text = TDm::TextColor(ACol % 2 == 0 ? cltGray : cltNode);
}

int TGridInfo::Height() const { return FGrid->DefaultRowHeight() * (FGrid->RowCount() + 1); }
