#pragma once
// Cell drawing and in-place editors of the data grid (platform/DataGrid.h).
// The delegate paints every data cell through PaintGridCell and opens the
// editor the grid names for a cell; the keys typed into an editor pass the
// grid's key hooks first.

#include <QStyledItemDelegate>

#include <limits>

#include "platform/DataGrid.h"

class QTextDocument;

namespace hsp {

class DataGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit DataGridDelegate(DataGrid* grid);
  static constexpr int kTextPad = 3;  // text inset from a cell's left and right

  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& opt,
                 const QModelIndex& index) override;

  // Draws one cell of a grid (any row, any column) into r: background by the
  // grid's colours and hooks, then its content (check, button, image, HTML or
  // text), its lines and its comment mark. A cell whose left part lies left
  // of zShownLeft (scrolled out of sight) shows its left-aligned text or
  // HTML from zShownLeft, so that a scroll never leaves a named cell looking
  // empty.
  static void PaintCell(const DataGrid* g, QPainter* p, const QRect& r, int col, int row,
                        int zShownLeft = std::numeric_limits<int>::min());
  // Lays out the HTML of an anchor cell for the rectangle r; returns where
  // the document's origin lies in r's coordinates.
  static QPointF LayoutHtml(const DataGrid* g, QTextDocument& doc, const QString& html, const QRect& r,
                            const GridCellStyle& st);
  // The laid-out document of an HTML cell for the rectangle r, kept by the
  // grid for the text, r's width, the style's font and colours and the
  // pictures' generation; origin is where the document's origin lies in r's
  // coordinates. The pointer is valid until the next call.
  static const QTextDocument* CachedHtml(const DataGrid* g, const QString& html, const QRect& r,
                                         const GridCellStyle& st, QPointF& origin);
  // The link name under a point of a cell drawn in r; empty when none.
  static QString AnchorAt(const DataGrid* g, int col, int row, const QRect& r, const QPoint& pos);
  // The pattern a number editor's text follows (its validator); empty for
  // editors that take any text.
  static QString EditorPattern(GridEditor type);
  // The drawn button inside a button cell.
  static QRect ButtonRect(const QRect& cell);
  // The style of a cell before it is drawn (colours, font, state).
  static GridCellStyle CellStyle(const DataGrid* g, int col, int row);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  DataGrid* FGrid;
};

}  // namespace hsp
