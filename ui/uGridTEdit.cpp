/*
 * Wires the check-box and focus hooks of a fixed-row table and draws the marks that show where
 * typing goes. GridTCellBorder decides a cell's edges from plain numbers, and GetCellBorder
 * supplies them from the grid's current cell and the column's description. A mouse-transparent
 * layer over the viewport turns the answers into lines each time the viewport is about to paint,
 * so code that moves the current cell need not notify it. The layer keeps a pointer to its
 * TGridTEdit and must not outlive it.
 */
#include "ui/uGridTEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"

using hsp::DataGrid;

// With first data cell (1, 1) and current cell (3, 2), cell (4, 2) gets the bottom edge even in a
// read-only column, cell (4, 5) gets the left edge only if its column is editable, and cell (1, 5)
// gets none.
TCellBorder GridTCellBorder(int ACol, int ARow, int pCurCol, int pCurRow, int pFirstCol, int pFirstRow,
                            bool pColEditable) {
  TCellBorder b;
  if (pCurCol < pFirstCol || pCurRow < pFirstRow || ARow <= 0 || ACol <= 1) return b;
  if (ARow == pCurRow)
    b.Bottom = true;
  else
    b.Left = pColEditable;
  return b;
}

// The closing bracket must follow directly: "a<BR>b<br>c" counts 2, while "<br/>" is not counted.
int GridBrCount(const QString& pText) {
  // a plain search: the row heights of a grid count every cell of every row
  return static_cast<int>(pText.count(QLatin1String("<br>"), Qt::CaseInsensitive));
}

// The marked edges drawn over the grid's cells: a child of the grid laid
// over its viewport, transparent to the mouse. It is drawn again whenever
// the lines to draw change (the viewport paints after every scroll, current
// cell change or edit).
class TGridTEdit::TBorderLayer : public QWidget {
 public:
  TBorderLayer(DataGrid* grid, TGridTEdit* owner) : QWidget(grid), FGrid(grid), FOwner(owner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    grid->viewport()->installEventFilter(this);
    Follow();
  }

  // The lines to draw, in the layer's coordinates.
  std::vector<QLine> Lines() const {
    std::vector<QLine> lines;
    const DataGrid& g = *FGrid;
    if (g.LastDataRow() < g.FirstDataRow()) return lines;
    // The subtraction takes CellRect as measured from the grid's parent: with the grid at (10, 20)
    // and the layer at (1, 1) in it, a cell at (61, 71) is drawn at (50, 50).
    const QPoint origin = (g.parentWidget() ? g.pos() : QPoint()) + pos();
    const int top = std::max(g.TopRow(), g.FirstDataRow());
    // With top 5 and VisibleRowCount 10 the last row is at most 16, so rows cut off at the lower
    // edge get their lines too.
    const int bottom = std::min(g.LastDataRow(), top + g.VisibleRowCount() + 1);
    for (int row = top; row <= bottom; ++row)
      for (int col = 2; col < g.ColCount(); ++col) {
        const TCellBorder b = FOwner->GetCellBorder(col, row);
        if (!b.Left && !b.Bottom) continue;
        const QRect r = g.CellRect(col, row).translated(-origin);
        if (r.isEmpty()) continue;
        if (b.Bottom) lines.emplace_back(r.left(), r.bottom(), r.right(), r.bottom());
        // A 2-pixel pen covers the given x and the pixel before it, so left + 1 keeps the line
        // inside the cell.
        if (b.Left) lines.emplace_back(r.left() + 1, r.top(), r.left() + 1, r.bottom());
      }
    return lines;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == FGrid->viewport()) {
      if (e->type() == QEvent::Resize || e->type() == QEvent::Move) Follow();
      if (e->type() == QEvent::Paint) {
        std::vector<QLine> lines = Lines();
        // Updating the see-through layer makes the viewport below paint again, which leads back
        // here; without this comparison the two would repaint each other endlessly.
        if (lines != FLines) {
          FLines = std::move(lines);
          update();
        }
      }
    }
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(TDm::BGColor(cltHot), 2));
    for (const QLine& l : FLines) p.drawLine(l);
  }

 private:
  void Follow() {
    // Both widgets are children of the grid, so the viewport's geometry fits unchanged.
    setGeometry(FGrid->viewport()->geometry());
    raise();
    show();
  }

  DataGrid* FGrid;
  TGridTEdit* FOwner;
  std::vector<QLine> FLines;
};

TGridTEdit::TGridTEdit(DataGrid* pGrid, const std::string& pName) : TGridEditBase(pGrid, pName) {
  pGrid->OnEnter = [this] { GridEnter(); };
  pGrid->OnExit = [this] { GridExit(); };
  pGrid->OnCheckClick = [this](int c, int r, bool on) { CheckBoxClick(c, r, on); };
  pGrid->SetColumnSizing(true);
  FBorders = new TBorderLayer(pGrid, this);
}

TGridTEdit::~TGridTEdit() {
  if (qGrid) qGrid->OnCheckClick = nullptr;
  // If the grid went first, it took the layer along and the QPointer is null, which delete
  // accepts.
  delete FBorders.data();
}

void TGridTEdit::GridEnter() {
  TCon::CloseIme(qGrid);
  if (!qGridData->ShowsNoData()) qGrid->SetShowSelection(true);
}

void TGridTEdit::GridExit() {
  TCon::OpenIme(qGrid);
  qGrid->SetShowSelection(false);
}

// The input cell is written before EditDone, so the handler sees the new value, and the editor
// opens last. With old data "120", ticking writes "120" and unticking "0". Ticking opens the
// editor even without an old-data column.
void TGridTEdit::CheckBoxClick(int ACol, int ARow, bool State) {
  DataGrid& g = *qGrid;
  if (ARow < g.FirstDataRow() || ARow > g.LastDataRow()) return;
  const int inCol = qGridStrc->GetColTypeIndex(tctMInput);
  const int oldCol = qGridStrc->GetColTypeIndex(tctOldDataCol);
  if (inCol > 0 && oldCol > 0)
    g.SetCells(inCol, ARow, State ? g.Cells(oldCol, ARow) : QStringLiteral("0"));
  if (qEditDone) qEditDone(&g, ACol, ARow);
  if (State && inCol > 0) g.EditCell(inCol, ARow);
}

TCellBorder TGridTEdit::GetCellBorder(int ACol, int ARow) const {
  const DataGrid& g = *qGrid;
  return GridTCellBorder(ACol, ARow, g.Col(), g.Row(), g.FixedCols(), g.FirstDataRow(),
                         qGridStrc->GetColHeader(ACol).IsEdit);
}

void TGridTEdit::AutoBrRowHeight() {
  DataGrid& g = *qGrid;
  const int lineHeight = QFontMetrics(g.font()).height();
  g.BeginUpdate();
  for (int row = g.FirstDataRow(); row <= g.LastDataRow(); ++row) {
    int most = 0;
    for (int col = g.FixedCols(); col < g.ColCount(); ++col) most = std::max(most, GridBrCount(g.Cells(col, row)));
    // With a default height of 25 and a line height of 16, a row whose fullest cell holds two
    // breaks becomes 25 + 2 × 16 = 57. A row without breaks returns to the default.
    g.SetRowHeights(row, g.DefaultRowHeight() + most * lineHeight);
  }
  g.EndUpdate();
}
