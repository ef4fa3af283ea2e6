/*
 * Measures header and cell texts and sets column widths from them, for data grids and tree lists
 * alike. FitColToCells widens a single column to its widest cell and never narrows it.
 * FitColsToView gathers one item per column from the wanted width, the give and the measured
 * texts, lets FitColWidths share out the viewport's width, and applies the result.
 */
#include "ui/uGridFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

#include "platform/DataGrid.h"
#include "ui/uColFit.h"

namespace {

int IconWidth(const QTreeWidget* zList) {
  // A view whose icon size was never set reports an invalid one, so the style's small icon size
  // stands in.
  return zList->iconSize().isValid() ? zList->iconSize().width()
                                     : zList->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, zList);
}

// The widest data cell of a grid column; of a list column with its picture.
int CellsNeed(const hsp::DataGrid* zGrid, int zCol) {
  const QFontMetrics fm(zGrid->font());
  int need = 0;
  for (int r = zGrid->FirstDataRow(); r <= zGrid->LastDataRow(); ++r)
    need = std::max(need, fm.horizontalAdvance(zGrid->Cells(zCol, r)));
  // Stays 0 when there are no data rows or all their texts are empty.
  return need;
}

int CellsNeed(const QTreeWidget* zList, int zCol) {
  const QFontMetrics fm(zList->font());
  int need = 0;
  // Only top-level items are measured; child items do not count.
  for (int i = 0; i < zList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = zList->topLevelItem(i);
    const int icon = item->icon(zCol).isNull() ? 0 : IconWidth(zList) + 6;
    need = std::max(need, fm.horizontalAdvance(item->text(zCol)) + icon);
  }
  return need;
}

}  // namespace

void FitColToCells(hsp::DataGrid* zGrid, int zCol, int zPadding) {
  if (!zGrid || zCol < 0 || zCol >= zGrid->ColCount()) return;
  const int need = CellsNeed(zGrid, zCol);
  // A need of 90 with padding 12 widens a column of 100 to 102 and leaves one of 110 alone; a need
  // of 0 changes nothing.
  if (need > 0 && need + zPadding > zGrid->ColWidths(zCol)) zGrid->SetColWidths(zCol, need + zPadding);
}

void FitColToCells(QTreeWidget* zList, int zCol, int zPadding) {
  if (!zList || zCol < 0 || zCol >= zList->columnCount()) return;
  const int need = CellsNeed(zList, zCol);
  if (need > 0 && need + zPadding > zList->columnWidth(zCol)) zList->setColumnWidth(zCol, need + zPadding);
}

void FitColsToView(hsp::DataGrid* zGrid, const std::vector<int>& zWidths, const std::vector<TColGive>& zGive,
                   int zPadding) {
  if (!zGrid) return;
  const QFontMetrics head = zGrid->horizontalHeader()->fontMetrics();
  // The shortest of the three counts is the limit, so columns without a given width or give stay
  // as they are.
  const int n = std::min({zGrid->ColCount(), static_cast<int>(zWidths.size()), static_cast<int>(zGive.size())});
  std::vector<int> cols;
  std::vector<TColFitItem> items;
  // Column 0 is left out, and hidden columns are skipped, so cols records which grid column each
  // item belongs to.
  for (int c = 1; c < n; ++c) {
    if (zGrid->isColumnHidden(c)) continue;
    cols.push_back(c);
    items.push_back(ColFitItem(zWidths[c], zGive[c], head.horizontalAdvance(zGrid->Cells(c, 0)), CellsNeed(zGrid, c),
                            zPadding));
  }
  const std::vector<int> widths = FitColWidths(items, zGrid->viewport()->width());
  // the stretch column first: it fills what the others leave once they are set
  const int stretch = zGrid->StretchColumn();
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i] == stretch) zGrid->SetColWidths(cols[i], widths[i]);
  // Columns that already have their width are not set again.
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i] != stretch && zGrid->ColWidths(cols[i]) != widths[i]) zGrid->SetColWidths(cols[i], widths[i]);
}

void FitColsToView(QTreeWidget* zList, const std::vector<int>& zWidths, const std::vector<TColGive>& zGive,
                   int zPadding) {
  if (!zList) return;
  const QFontMetrics head = zList->header()->fontMetrics();
  const int n = std::min({zList->columnCount(), static_cast<int>(zWidths.size()), static_cast<int>(zGive.size())});
  std::vector<TColFitItem> items;
  // Items start at column 0 and skip none, so an item's index is its column number.
  for (int c = 0; c < n; ++c)
    items.push_back(ColFitItem(zWidths[c], zGive[c], head.horizontalAdvance(zList->headerItem()->text(c)),
                            CellsNeed(zList, c), zPadding));
  // The viewport excludes the scroll bars, so the widths are fitted to the space really visible.
  const std::vector<int> widths = FitColWidths(items, zList->viewport()->width());
  for (int c = 0; c < n; ++c)
    if (zList->columnWidth(c) != widths[c]) zList->setColumnWidth(c, widths[c]);
}
