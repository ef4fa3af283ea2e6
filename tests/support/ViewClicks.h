#pragma once
// Clicks a user makes inside item views (header only; for test programs that
// link the widgets and Qt Test): on a row's check box in a tree list, and on
// a day of a month calendar.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// Clicks the check box of the item's column as the mouse would: at the
// centre of the indicator the view's style places in the cell.
inline void ClickCheckBox(QTreeWidget* zView, QTreeWidgetItem* zItem, int zColumn = 0) {
  zView->scrollToItem(zItem);
  QStyleOptionViewItem opt;
  opt.initFrom(zView->viewport());
  opt.rect = zView->visualRect(zView->indexFromItem(zItem, zColumn));
  opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  opt.checkState = zItem->checkState(zColumn);
  opt.text = zItem->text(zColumn);
  opt.font = zView->font();
  opt.fontMetrics = zView->fontMetrics();
  opt.viewItemPosition = QStyleOptionViewItem::OnlyOne;
  const QRect box = zView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, zView);
  QTest::mouseClick(zView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Clicks the day's cell of the calendar, first paging with the calendar's
// month arrows until the day's month is shown. The cell is the one showing
// the day's number within the month shown: of two cells with the same
// number (one of the month before or after), the upper one for days before
// the 15th, the lower one from then on.
inline void ClickCalendarDay(QCalendarWidget* zCal, QDate zDay) {
  for (int i = 0; i < 24 && (zCal->yearShown() != zDay.year() || zCal->monthShown() != zDay.month()); ++i) {
    const bool ahead = QDate(zCal->yearShown(), zCal->monthShown(), 1) < QDate(zDay.year(), zDay.month(), 1);
    QTest::mouseClick(zCal->findChild<QToolButton*>(ahead ? "qt_calendar_nextmonth" : "qt_calendar_prevmonth"),
                      Qt::LeftButton);
  }
  auto* view = zCal->findChild<QTableView*>("qt_calendar_calendarview");
  if (!view) return;
  const QString number = QString::number(zDay.day());
  QModelIndex cell;
  const QAbstractItemModel* m = view->model();
  for (int r = 0; r < m->rowCount(); ++r)
    for (int c = 0; c < m->columnCount(); ++c) {
      const QModelIndex ix = m->index(r, c);
      if (m->data(ix).toString() != number) continue;
      if (!cell.isValid() || zDay.day() >= 15) cell = ix;
    }
  if (!cell.isValid()) return;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
}
