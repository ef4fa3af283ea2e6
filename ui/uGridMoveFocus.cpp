/*
 * Handles the Enter key of an editable grid. The grid's key hook leads to KeyPress, which offers
 * the key to the caller's handler, checks the current cell and then calls MoveNextCell; that opens
 * the cell NextEditCell finds or leaves the grid.
 */
#include "ui/uGridMoveFocus.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/DataGrid.h"
#include "ui/uControlFun.h"
#include "ui/uGridStrc.h"

using hsp::DataGrid;
using hsp::GridEditor;

// From column 2 of row 5, with 4 columns and first column 1, the cells tried are (3, 5), then (1,
// 6), (2, 6) and so on.
QPoint NextEditCell(int pCol, int pRow, int colCount, int firstCol, int lastRow,
                    const std::function<bool(int col, int row)>& canEdit) {
  for (int row = pRow; row <= lastRow; ++row)
    for (int col = row == pRow ? pCol + 1 : firstCol; col < colCount; ++col)
      if (canEdit(col, row)) return QPoint(col, row);
  return QPoint(-1, -1);
}

bool EnterOpens(GridEditor pEditor) { return hsp::TakesTyping(pEditor); }

TGridNextCell::TGridNextCell(TGridStrc* const& pGridS, TNullNotify pEndEdit)
    : qGridS(pGridS), qEndEdit(std::move(pEndEdit)) {
  // Without a structure at this moment no hook is set, and KeyPress runs only when called from
  // outside.
  if (DataGrid* g = Grid()) {
    qHooked = g;
    g->OnKeyPress = [this](QKeyEvent* e) { return KeyPress(e); };
  }
}

TGridNextCell::~TGridNextCell() {
  // The guarded pointer is null when the grid was destroyed first.
  if (qHooked) qHooked->OnKeyPress = nullptr;
}

DataGrid* TGridNextCell::Grid() const { return qGridS ? qGridS->FGrid() : nullptr; }

QString TGridNextCell::CurrentText() const {
  DataGrid* g = Grid();
  // While an editor is open its text is what the user sees; the cell may still hold the old one.
  if (QWidget* ed = g->EditorWidget()) {
    if (auto* line = qobject_cast<QLineEdit*>(ed)) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(ed)) return box->currentText();
    if (auto* line = ed->findChild<QLineEdit*>()) return line->text();
  }
  return g->Cells(g->Col(), g->Row());
}

bool TGridNextCell::KeyPress(QKeyEvent* e) {
  if (qKeyPress && qKeyPress(e)) return true;
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  DataGrid* g = Grid();
  if (!g || g->Col() < 0 || g->Row() < 0) return false;
  int col = g->Col(), row = g->Row();
  // a required cell left empty keeps the caret, without a message
  if (qGridS->GetFieldType(col).Has(tctNotEmpty) && CurrentText().trimmed().isEmpty()) return true;
  if (qNextCellEvent && !qNextCellEvent(g, col, row)) return true;
  MoveNextCell(col, row);
  return true;
}

void TGridNextCell::MoveNextCell(int pCol, int pRow) {
  DataGrid* g = Grid();
  if (!g) return;
  // a check box or a button cell takes no typing: Enter passes over it, as
  // it would otherwise stay in the cell it came from
  QPoint next = NextEditCell(pCol, pRow, g->ColCount(), g->FixedCols(), g->LastDataRow(), [g](int col, int row) {
    return g->MayEdit(col, row) && EnterOpens(g->EditorOf(col, row));
  });
  if (next.x() >= 0) {
    // The last argument asks for the list to drop down, for drop-down cells only.
    g->EditCell(next.x(), next.y(), g->EditorOf(next.x(), next.y()) == GridEditor::DropDown);
    return;
  }
  if (qLastNextCon && TCon::IsEnabled(qLastNextCon)) {
    // The edit is closed before the focus leaves the grid.
    g->EndEdit();
    qLastNextCon->setFocus();
  } else if (qEndEdit) {
    qEndEdit();
  }
}
