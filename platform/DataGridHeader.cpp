/*
 * Draws and handles the parts of the grid that stay in place: the header rows, the row-number
 * column and the floating footer. Cells are drawn by DataGridDelegate::PaintCell and addressed by
 * grid row: header rows come first, the row-number column adds FixedRows() to its section, and the
 * footer takes the last row. Presses, moves and double clicks go on to the grid through
 * ForwardMouse, in the two headers after QHeaderView has handled them. A caption click takes two
 * steps: the press keeps the column and its width, and the release compares them.
 */
#include "platform/DataGridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "platform/DataGridDelegate.h"
#include "platform/DataGridImpl.h"
#include "platform/DataGridModel.h"

namespace hsp {

// ---- header rows

DataGridHeader::DataGridHeader(DataGrid* grid) : QHeaderView(Qt::Horizontal, grid), FGrid(grid) {
  setHighlightSections(false);
  setSectionsClickable(true);
  setMinimumSectionSize(20);
}

QSize DataGridHeader::sizeHint() const {
  return QSize(length(), FGrid->FixedRows() * FGrid->FixedRowHeight());
}

QRect DataGridHeader::HeadCellRect(int col, int row) const {
  // Any cell of a merge leads to the merge's first cell, so the result is the same whichever of
  // its cells is asked for.
  const QPoint o = FGrid->MergeOrigin(col, row);
  const QSize s = FGrid->CellSpan(col, row);
  int x1 = -1, x2 = -1;
  // A span may take in hidden columns, which add no width; the count() bound stops a span that
  // runs past the last section.
  for (int c = o.x(); c < o.x() + s.width() && c < count(); ++c) {
    if (isSectionHidden(c)) continue;
    const int x = sectionViewportPosition(c);
    if (x1 < 0) x1 = x;
    x2 = x + sectionSize(c);
  }
  if (x1 < 0) return {};
  const int rh = FGrid->FixedRowHeight();
  return QRect(x1, o.y() * rh, x2 - x1, s.height() * rh);
}

void DataGridHeader::paintEvent(QPaintEvent* e) {
  const int fixedRows = FGrid->FixedRows();
  if (fixedRows <= 0 || count() == 0) return;
  QPainter p(viewport());
  const QRect area = e->rect();
  const int rh = FGrid->FixedRowHeight();
  // logicalIndexAt gives -1 beyond the last section, as when the viewport is wider than the
  // columns; the range then runs to the last column.
  int first = logicalIndexAt(area.left()), last = logicalIndexAt(area.right());
  if (first < 0) first = 0;
  if (last < 0) last = count() - 1;
  for (int r = 0; r < fixedRows; ++r)
    for (int c = first; c <= last; ++c) {
      if (isSectionHidden(c) || FGrid->IsMergedCell(c, r)) continue;
      PaintCellAt(&p, QRect(sectionViewportPosition(c), r * rh, sectionSize(c), rh), c, r);
    }
  // Merges are taken from the list and not from the column range above, since a merge may begin
  // left of the repainted area and still reach into it.
  for (const QRect& m : FGrid->d->HeadMerges) {
    const QRect r = HeadCellRect(m.x(), m.y());
    if (r.isValid() && r.intersects(area)) PaintCellAt(&p, r, m.x(), m.y());
  }
}

void DataGridHeader::PaintCellAt(QPainter* p, const QRect& r, int col, int row) {
  DataGridDelegate::PaintCell(FGrid, p, r, col, row);
  // The indicator goes to the cell that ends at the bottom header row. With two header rows, a
  // caption at row 0 that is two rows high qualifies (0 + 2 == 2), while a group title one row
  // high does not (0 + 1).
  const DataGrid::Impl& d = *FGrid->d;
  // The sort indicator beside the caption of the sorted column.
  if (d.SortIndicator && col == d.SortCol && row + FGrid->CellSpan(col, row).height() == FGrid->FixedRows()) {
    const int cx = r.right() - 9, cy = r.center().y();
    QPolygon tri;
    if (d.SortOrder == Qt::AscendingOrder)
      tri << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 3);
    else
      tri << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 3);
    // The same painter goes on to draw the remaining cells, so the pen, brush and antialiasing
    // must not leak out.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(d.FixedText);
    p->drawPolygon(tri);
    p->restore();
  }
}

void DataGridHeader::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  FPressCol = -1;
  // A press on a section's edge starts sizing the column, not a click.
  if (cursor().shape() != Qt::SplitHCursor && FGrid->FixedRows() > 0 &&
      pos.y() >= (FGrid->FixedRows() - 1) * FGrid->FixedRowHeight()) {
    // Only the last header row counts: with two rows of 26 pixels, presses from y = 26 down.
    FPressCol = logicalIndexAt(pos.x());
    // The width at the press lets the release tell a click from a drag that resized the column.
    FPressSize = FPressCol >= 0 ? sectionSize(FPressCol) : 0;
  }
  QHeaderView::mousePressEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseButtonPress);
}

void DataGridHeader::mouseReleaseEvent(QMouseEvent* e) {
  QHeaderView::mouseReleaseEvent(e);
  const int col = logicalIndexAt(e->position().toPoint().x());
  if (e->button() == Qt::LeftButton && FPressCol >= 0 && col == FPressCol && sectionSize(col) == FPressSize)
    emit captionClicked(col);
  // Cleared after each release, so that a release without its own press reports no click.
  FPressCol = -1;
}

void DataGridHeader::mouseMoveEvent(QMouseEvent* e) {
  QHeaderView::mouseMoveEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseMove);
}

void DataGridHeader::mouseDoubleClickEvent(QMouseEvent* e) {
  QHeaderView::mouseDoubleClickEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseButtonDblClick);
}

// ---- the row-number column

DataGridRowHeader::DataGridRowHeader(DataGrid* grid) : QHeaderView(Qt::Vertical, grid), FGrid(grid) {
  setHighlightSections(false);
  setSectionsClickable(true);
  setSectionResizeMode(QHeaderView::Fixed);
  setMinimumSectionSize(1);
}

QSize DataGridRowHeader::sizeHint() const { return QSize(FGrid->RowNumberWidth(), 0); }

void DataGridRowHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
  // Sections count data rows from 0, so with two header rows section 0 is grid row 2.
  DataGridDelegate::PaintCell(FGrid, p, rect, 0, logicalIndex + FGrid->FixedRows());
}

void DataGridRowHeader::mousePressEvent(QMouseEvent* e) {
  QHeaderView::mousePressEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseButtonPress);
}

void DataGridRowHeader::mouseMoveEvent(QMouseEvent* e) {
  QHeaderView::mouseMoveEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseMove);
}

void DataGridRowHeader::mouseDoubleClickEvent(QMouseEvent* e) {
  QHeaderView::mouseDoubleClickEvent(e);
  FGrid->ForwardMouse(e, viewport(), QEvent::MouseButtonDblClick);
}

// ---- the floating footer

DataGridFooter::DataGridFooter(DataGrid* grid) : QWidget(grid), FGrid(grid) {
  // Without tracking, Qt sends moves only while a button is down, and the grid would miss plain
  // hovering over the footer.
  setMouseTracking(true);
  hide();
}

void DataGridFooter::mousePressEvent(QMouseEvent* e) { FGrid->ForwardMouse(e, this, QEvent::MouseButtonPress); }

void DataGridFooter::mouseMoveEvent(QMouseEvent* e) { FGrid->ForwardMouse(e, this, QEvent::MouseMove); }

void DataGridFooter::mouseDoubleClickEvent(QMouseEvent* e) {
  FGrid->ForwardMouse(e, this, QEvent::MouseButtonDblClick);
}

void DataGridFooter::Place() {
  const DataGridModel* m = FGrid->FModel;
  if (!m->Footer()) {
    hide();
    return;
  }
  const int fm = m->DataRows();  // the footer's model row
  const int h = FGrid->rowHeight(fm);
  const QWidget* vp = FGrid->viewport();
  // The footer sits at its own row's place unless that lies below the view. With a viewport 300
  // high and a footer of 26, a row at 500 is drawn at 274 and a row at 100 stays at 100.
  int top = std::min(FGrid->rowViewportPosition(fm), vp->height() - h);
  top = std::max(top, 0);
  const bool numbers = FGrid->FixedCols() == 1;
  // With a row-number column the footer starts further left, to cover that column too.
  const int left = numbers ? vp->x() - FGrid->RowNumberWidth() : vp->x();
  setGeometry(left, vp->y() + top, vp->x() + vp->width() - left, h);
  show();
  raise();
  // A sideways scroll changes what the footer shows but not its geometry, so a repaint is asked
  // for explicitly.
  update();
}

void DataGridFooter::paintEvent(QPaintEvent*) {
  const DataGridModel* m = FGrid->FModel;
  if (!m->Footer()) return;
  QPainter p(this);
  const int row = FGrid->RowCount() - 1;
  const int vx = FGrid->viewport()->x() - x();
  p.save();
  // Columns scrolled to the left must not paint over the row-number cell, which takes the first vx
  // pixels.
  p.setClipRect(vx, 0, width() - vx, height());
  for (int c = 0; c < m->Cols(); ++c) {
    if (FGrid->isColumnHidden(c)) continue;
    const QPoint o = FGrid->MergeOrigin(c, row);
    if (o != QPoint(c, row)) continue;
    int w = 0;
    for (int k = c; k < c + FGrid->CellSpan(c, row).width() && k < m->Cols(); ++k)
      w += FGrid->isColumnHidden(k) ? 0 : FGrid->columnWidth(k);
    const int cx = vx + FGrid->columnViewportPosition(c);
    if (cx + w < vx || cx > width()) continue;
    DataGridDelegate::PaintCell(FGrid, &p, QRect(cx, 0, w, height()), c, row, vx);
  }
  p.restore();
  // Drawn after the restore, because the clip above shuts out this cell's area.
  if (FGrid->FixedCols() == 1) DataGridDelegate::PaintCell(FGrid, &p, QRect(0, 0, vx, height()), 0, row);
}

}  // namespace hsp
