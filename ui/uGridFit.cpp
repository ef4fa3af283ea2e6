#include "ui/uGridFit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

#include "platform/DataGrid.h"

void FitColToCells(hsp::DataGrid* zGrid, int zCol, int zPadding) {
  if (!zGrid || zCol < 0 || zCol >= zGrid->ColCount()) return;
  const QFontMetrics fm(zGrid->font());
  int need = 0;
  for (int r = zGrid->FirstDataRow(); r <= zGrid->LastDataRow(); ++r)
    need = std::max(need, fm.horizontalAdvance(zGrid->Cells(zCol, r)));
  if (need > 0 && need + zPadding > zGrid->ColWidths(zCol)) zGrid->SetColWidths(zCol, need + zPadding);
}

namespace {

int IconWidth(const QTreeWidget* zList) {
  return zList->iconSize().isValid() ? zList->iconSize().width()
                                     : zList->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, zList);
}

}  // namespace

void FitColToCells(QTreeWidget* zList, int zCol, int zPadding) {
  if (!zList || zCol < 0 || zCol >= zList->columnCount()) return;
  const QFontMetrics fm(zList->font());
  int need = 0;
  for (int i = 0; i < zList->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = zList->topLevelItem(i);
    const int icon = item->icon(zCol).isNull() ? 0 : IconWidth(zList) + 6;
    need = std::max(need, fm.horizontalAdvance(item->text(zCol)) + icon);
  }
  if (need > 0 && need + zPadding > zList->columnWidth(zCol)) zList->setColumnWidth(zCol, need + zPadding);
}
