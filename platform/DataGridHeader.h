#pragma once
// The fixed parts of the data grid (platform/DataGrid.h): the header rows
// above the columns (one or two rows, group titles merged over their
// columns, untitled captions over both rows), the row-number column at the
// left, and the footer row floating under the last data row.

#include <QHeaderView>
#include <QWidget>

namespace hsp {

class DataGrid;

// The header rows; a click on a caption of the last header row reports the
// column (captionClicked) for sorting.
class DataGridHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit DataGridHeader(DataGrid* grid);
  QSize sizeHint() const override;
  // The viewport rectangle of a header cell (a merge's whole rectangle).
  QRect HeadCellRect(int col, int row) const;

 signals:
  void captionClicked(int col);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void PaintCellAt(QPainter* p, const QRect& r, int col, int row);

  DataGrid* FGrid;
  int FPressCol = -1;
  int FPressSize = 0;
};

// Column 0: the row numbers and their comment marks.
class DataGridRowHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit DataGridRowHeader(DataGrid* grid);
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  DataGrid* FGrid;
};

// The footer row drawn over the bottom of the rows while the rows go on
// below it, and right under the last row otherwise.
class DataGridFooter : public QWidget {
  Q_OBJECT
 public:
  explicit DataGridFooter(DataGrid* grid);
  // Places (or hides) the footer after a change of size, scroll or rows.
  void Place();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  DataGrid* FGrid;
};

}  // namespace hsp
