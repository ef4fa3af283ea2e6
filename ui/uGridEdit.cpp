/*
 * Makes a line grid editable: the base class wires edit permission, editor choice and pick lists
 * into the grid and owns the settings, column, data and focus helpers, while the derived class
 * lets rows be added, deleted and restored by button, link or plus and minus key. Adding a row
 * commits the open editor, asks the page's callback, renumbers column 0 and then writes the row
 * from its element. The hooks put on the grid capture this object, so the destructors take them
 * off before the helpers go.
 */
#include "ui/uGridEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/DataGrid.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridIni.h"
#include "ui/uGridMoveFocus.h"
#include "ui/uGridStrc.h"

using hsp::DataGrid;
using hsp::GridEditor;

namespace {

// The links of a tctRemove cell.
constexpr uint8_t kDeleteLink = 4;
constexpr uint8_t kRestoreLink = 128;

bool IsNumberColumn(TColTypes t) { return t.Has(tctNum) || t.Has(tctInt) || t.Has(tctDouble); }

// Holds a grid's update bracket open for a scope.
class TUpdateScope {
 public:
  explicit TUpdateScope(DataGrid* g) : FGrid(g) { FGrid->BeginUpdate(); }
  ~TUpdateScope() {
    if (FGrid) FGrid->EndUpdate();
  }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

 private:
  QPointer<DataGrid> FGrid;
};

}  // namespace

// Counts the rows of default height that fit below the fixed rows, less one spare, and never gives
// less than 1. A client height of 400 with rows of 33 and one fixed row gives 12 - 1 - 1 = 10.
int GridFullRowCount(int pClientHeight, int pDefRowHeight, int pFixedRows) {
  if (pDefRowHeight <= 0) return 1;
  return std::max(1, pClientHeight / pDefRowHeight - pFixedRows - 1);
}

// The key code decides first and the typed text second. "=" and "_" count as well, so Shift makes
// no difference on a keyboard where they share keys with plus and minus.
TGridRowKey GridRowKeyOf(int pKey, const QString& pText) {
  switch (pKey) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return TGridRowKey::Add;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return TGridRowKey::Delete;
    default:
      break;
  }
  if (pText == QLatin1String("+") || pText == QLatin1String("=")) return TGridRowKey::Add;
  if (pText == QLatin1String("-") || pText == QLatin1String("_")) return TGridRowKey::Delete;
  return TGridRowKey::None;
}

// With Everywhere set the keys act in any column until a text editor has been typed into;
// otherwise they need a number column without an open text editor. So "-" on an untouched text
// cell deletes the row only in the first mode.
bool RowKeyActs(const TRowKeyPlace& p) {
  // a text editor takes them as characters once the user typed into it
  if (p.Everywhere) return !p.TextEditor || !p.Typed;
  return p.NumberColumn && !p.TextEditor;
}

// ---------------------------------------------------------------------------
// TGridEditBase

TGridEditBase::TGridEditBase(DataGrid* pGrid, const std::string& pName) : qGrid(pGrid) {
  DataGrid& g = *pGrid;
  g.OnCanEdit = [this](int c, int r) { return CanEditCell(c, r); };
  g.OnEditorType = [this](int c, int r) { return GetEditorType(c, r); };
  g.OnListFill = [this](int c, int r, QStringList& items) {
    TCol col = qGridStrc->GetColHeader(c);
    if (col.ListFun) {
      qComboItems.clear();
      col.ListFun(qGrid, c, r);
    }
    items = qComboItems;
  };
  // a line grid has its caption row (the header is built into it)
  if (g.FixedRows() == 0) g.SetFixedRows(1);
  g.SetGridLines(true);
  g.SetEditing(true);
  g.SetDefaultRowHeight(33);
  g.SetFixedColWidth(35);
  g.SetHoverRowColor(TDm::BGColor(cltSelect));
  g.SetWordWrap(false);

  qGridIni = new TGridIni(pName);
  qGridStrc = new TGridStrc(pGrid, qGridIni);  // sets the font by the display level
  qGridStrc->SetIsOEColor(false);
  qGridData = new TGridData(qGridStrc);
  qGridNextCell = std::make_unique<TGridNextCell>(qGridStrc, [this] { EndEdit(); });
}

TGridEditBase::~TGridEditBase() {
  if (DataGrid* g = qGrid) {
    g->OnCanEdit = nullptr;
    g->OnEditorType = nullptr;
    g->OnListFill = nullptr;
    g->OnEditDone = nullptr;
    g->OnEnter = nullptr;
    g->OnExit = nullptr;
  }
  qGridNextCell.reset();
  FreeNil(qGridData);
  FreeNil(qGridStrc);
  FreeNil(qGridIni);
}

void TGridEditBase::SetFReadOnly(bool v) {
  qReadOnly = v;
  EndEdit();
  if (qGrid) qGrid->SetReadOnly(v);
  ReadOnlyChanged();
}

void TGridEditBase::SetLastNextCon(QWidget* v) { qGridNextCell->SetLastNextCon(v); }

void TGridEditBase::SetEditDone(TGridEvent v) {
  qEditDone = std::move(v);
  if (!qGrid) return;
  if (qEditDone)
    qGrid->OnEditDone = [this](int c, int r) { qEditDone(qGrid, c, r); };
  else
    qGrid->OnEditDone = nullptr;
}

void TGridEditBase::SetDataRow(ISuperObject* pRows) { qGridData->SetDataRow(pRows); }

void TGridEditBase::AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
                           TColTypes pColType, bool pIsEdit, TGridEvent ListFun, const std::string& pTitle) {
  qGridStrc->AddCol(pField, pCaption, pWidth, pAlg, pColType, pIsEdit, std::move(ListFun), pTitle);
}

void TGridEditBase::AddCol(const ISuperObject& pColHead) { qGridStrc->AddCol(pColHead); }
void TGridEditBase::FillGridHeader() { qGridStrc->FillGridHeader(); }
ISuperObject TGridEditBase::GetColStrc() const { return qGridStrc->ColStrc(); }
void TGridEditBase::FillGridData(bool zCheckState) { qGridData->FillGridData(zCheckState); }
void TGridEditBase::UpdateColData(const std::string& pColField) { qGridData->UpdateColData(pColField); }

void TGridEditBase::EndEdit() { EndGridEdit(); }

// Makes sure the page hears of the current cell even when no editor was open: EndEdit returning
// true means the grid has already reported through OnEditDone, otherwise qEditDone is called here,
// provided a data cell is current.
void TGridEditBase::EndGridEdit() {
  if (!qGrid) return;
  DataGrid& g = *qGrid;
  // a committed editor reports its cell itself
  if (!g.EndEdit() && qEditDone && g.Row() >= g.FirstDataRow() && g.Row() <= g.LastDataRow() && g.Col() >= 0)
    qEditDone(&g, g.Col(), g.Row());
}

bool TGridEditBase::CanEditCell(int ACol, int ARow) const { return CanEditBy(ACol, ARow, nullptr); }

GridEditor TGridEditBase::GetEditorType(int ACol, int ARow) const { return EditorBy(ACol, ARow, false); }

// Three gates in turn: the column's IsEdit, the caller's row rule, the page's qIsCellEdit. Each
// runs only if the one before agreed, so a later one can refuse but not permit. Read-only state
// and merged cells, such as an empty list's text row, refuse outright.
bool TGridEditBase::CanEditBy(int ACol, int ARow, const std::function<bool(int ARow)>& pRowRule) const {
  if (ACol < 0 || qReadOnly || !qGrid || qGrid->IsMergedCell(ACol, ARow)) return false;
  bool result = qGridStrc->GetColHeader(ACol).IsEdit;
  if (result && pRowRule) result = pRowRule(ARow);
  if (result && qIsCellEdit) result = qIsCellEdit(qGrid, ACol, ARow);
  return result;
}

// The first match wins, so a column flagged both tctNum and tctDouble gets the integer editor.
// pLineKinds adds the button and ellipsis editors for flagged columns; without it a tctInt column
// falls through to plain text unless another flag applies.
GridEditor TGridEditBase::EditorBy(int ACol, int ARow, bool pLineKinds) const {
  const TColTypes t = qGridStrc->GetFieldType(ACol);
  if ((qGrid && qGrid->IsButtonCell(ACol, ARow)) || (pLineKinds && t.Has(tctBtn))) return GridEditor::Button;
  if (t.Has(tctNum)) return GridEditor::PositiveInt;
  if (pLineKinds && t.Has(tctInt)) return GridEditor::IntEllipsis;
  if (t.Has(tctDouble)) return GridEditor::PositiveFloat;
  if (t.Has(tctDownList)) return GridEditor::DropDown;
  return GridEditor::Text;
}

// ---------------------------------------------------------------------------
// TGridEdit

TGridEdit::TGridEdit(DataGrid* pGrid, const std::string& pName) : TGridEditBase(pGrid, pName) {
  DataGrid& g = *pGrid;
  g.OnEnter = [this] {
    if (!qGridData->ShowsNoData()) qGrid->SetShowSelection(true);
  };
  g.OnExit = [this] { qGrid->SetShowSelection(false); };
  g.OnResize = [this] { SetAddBtnPost(); };
  g.OnKeyUp = [this](QKeyEvent* e) { KeyUp(e); };
  // a character typed on a cell that is not edited goes on to the next cell
  // of the line, when that one takes it
  g.OnTypedElsewhere = [this](int c, int r, const QString& t) { return qGrid->NextCellTaking(c, r, t); };
  qGridData->SetSetAddBtnPost([this] { SetAddBtnPost(); });
  qGridNextCell->SetFKeyPress([this](QKeyEvent* e) { return KeyFilter(e); });
}

TGridEdit::~TGridEdit() {
  if (DataGrid* g = qGrid) {
    g->OnAnchorClick = nullptr;
    g->OnResize = nullptr;
    g->OnKeyUp = nullptr;
    g->OnTypedElsewhere = nullptr;
    if (qSelBtn) {
      g->OnCellChanging = nullptr;
      g->OnScroll = nullptr;
      g->OnSelectKey = nullptr;
    }
  }
  // The data helper lives until the base destructor, after the buttons are gone, so its callback
  // is taken off first.
  if (qGridData) qGridData->SetSetAddBtnPost(nullptr);
  qSelBtn.reset();
  qAddBtn.reset();
}

// ---- hooks

void TGridEdit::SetAddDataRow(TGridEvent v) {
  qAddGridRow = std::move(v);
  if (qAddGridRow && !qAddBtn && qGrid) {
    qAddBtn = std::make_unique<TGridAddBtn>(qGrid);
    qAddBtn->SetBtnClick([this] { AddGridRow(); });
  }
}

void TGridEdit::SetRemoveGridRow(TGridEvent v) {
  qRemoveGridRow = std::move(v);
  if (!qGrid) return;
  if (qRemoveGridRow)
    qGrid->OnAnchorClick = [this](int c, int r, const QString& a) { AnchorClick(c, r, a); };
  else
    qGrid->OnAnchorClick = nullptr;
}

void TGridEdit::SetSelBtnClick(int ACol, TGridEvent Value) {
  if (!qGrid) return;
  if (!qSelBtn) qSelBtn = std::make_unique<TGridSelBtn>(qGrid);
  qSelBtn->SetBtnClick(ACol, std::move(Value));
  qGrid->OnCellChanging = [this](int, int, int newCol, int newRow) {
    qSelBtn->SetSelBtn(newCol, newRow);
    // the new cell may scroll into view after this; place the button again then
    QTimer::singleShot(0, qSelBtn->FSelBtn, [this] {
      // Reads the current cell anew instead of keeping newCol and newRow, as another move may have
      // happened before the timer fires.
      if (qGrid && qSelBtn) qSelBtn->SetSelBtn(qGrid->Col(), qGrid->Row());
    });
    return true;
  };
  qGrid->OnScroll = [this] { HideSelBtn(); };
  qGrid->OnSelectKey = [this](int c, int r) { return qSelBtn && qSelBtn->KeyClick(c, r); };
}

// ---- rows

void TGridEdit::SetRemoveLink(int ARow, uint8_t zLink) {
  int col = qGridStrc->GetColTypeIndex(tctRemove);
  if (col > 0) qGrid->SetCells(col, ARow, QString::fromStdString(GridBtnHtml(zLink)));
}

// Adds a line and opens its first free cell. The page's callback runs before the grid row exists
// and may refuse with false; an element it appends is then found through the new row's number. On
// an empty grid the existing blank row is used instead of a second one.
void TGridEdit::AddGridRow() {
  if (qReadOnly || !qGrid) return;
  DataGrid& g = *qGrid;
  HideSelBtn();
  int newRow;
  {
    TUpdateScope bracket(&g);
    EndEdit();
    if (qAddGridRow && !qAddGridRow(&g, g.Col(), g.Row())) return;
    const int first = g.FirstDataRow();
    // the starter row is the single data row without an element (an empty
    // grid's first row, the row of an empty list's text)
    if (g.DataRowCount() == 1 && qGridData->GetRowData(first).IsNil()) {
      newRow = first;
      if (g.IsMergedCell(g.FixedCols(), first)) g.SplitCells(g.FixedCols(), first);
      for (int c = 0; c < g.ColCount(); ++c) {
        g.ResetCell(c, first);
        g.SetComment(c, first, QString());
      }
      g.SetShowSelection(true);
    } else {
      newRow = g.AddRow();
    }
    SetRemoveLink(newRow, kDeleteLink);
    for (TColType kind : {tctCheck, tctRadio}) {
      int col = qGridStrc->GetColTypeIndex(kind);
      if (col > 0) g.SetChecked(col, newRow, false);
    }
    g.SetRowHeights(newRow, g.DefaultRowHeight());
    // GetRowData finds an element through column 0, so the numbers must be written before
    // UpdateRowData; otherwise the new row would have no element and nothing would be written.
    g.NumberRows();
    SetAddBtnPost();
    qGridData->UpdateRowData(newRow);
  }
  const int firstCol = g.FixedCols();
  if (g.Row() >= g.FirstDataRow() && !g.Cells(firstCol, g.Row()).isEmpty()) g.EditCell(firstCol, newRow);
}

bool TGridEdit::AskRowAction(int ARow, const std::string& zVerb) {
  if (qReadOnly || !qGrid || ARow < qGrid->FirstDataRow() || ARow > qGrid->LastDataRow()) return false;
  HideSelBtn();
  EndEdit();
  return TDlg::ShowMsgYN("确定要" + zVerb + "第" + qGrid->Cells(0, ARow).trimmed().toStdString() + "行吗？");
}

// Has two outcomes. A callback returning true keeps the row and turns its link into the restore
// link; false or no callback takes the element out of the array and the row out of the grid. The
// link is written after the row rewrite, so that the rewrite cannot replace it.
void TGridEdit::DeleteGridRow(int ACol, int ARow) {
  if (!qGrid) return;
  DataGrid& g = *qGrid;
  if (AskRowAction(ARow, "删除")) {
    TUpdateScope bracket(&g);
    if (qRemoveGridRow && qRemoveGridRow(&g, ACol, ARow)) {
      qGridData->UpdateRowData(ARow);
      SetRemoveLink(ARow, kRestoreLink);
    } else {
      // the element leaves the array with its row
      const int idx = qGridData->GetDataIdx(ARow);
      // The index was read while the row still had its number; after RemoveRows it could not be
      // found again.
      if (idx >= 0) qGridData->DataRow()->RemoveAt(static_cast<size_t>(idx));
      // The last data row is replaced by a blank one, which AddGridRow then recognises as the
      // starter row; it remains even if the callback refuses a new line.
      if (g.DataRowCount() <= 1) {
        g.RemoveRows(ARow, 1);
        g.SetRowCount(g.FixedRows() + 1 + (g.FooterVisible() ? 1 : 0));
        AddGridRow();
      } else {
        g.RemoveRows(ARow, 1);
        // the rows of the elements after it point one element lower
        for (int r = g.FirstDataRow(); idx >= 0 && r <= g.LastDataRow(); ++r) {
          // Compares numbers, not positions, because a sort may have scattered them. Deleting
          // number 3 has idx 2, so 4 and 5 become 3 and 4 wherever they stand, and 1 and 2 stay.
          bool ok = false;
          int number = g.Cells(0, r).trimmed().toInt(&ok);
          if (ok && number > idx + 1) g.SetCells(0, r, QString::number(number - 1));
        }
      }
    }
  }
  SetAddBtnPost();
}

// Calls the same callback as deletion with the same kind of arguments, so the page has to tell the
// two apart by the row's own state; a true answer puts the delete link back. The question comes
// first, so a declined one does not reach the callback.
void TGridEdit::RestoreGridRow(int ACol, int ARow) {
  if (!qGrid) return;
  if (AskRowAction(ARow, "恢复") && qRemoveGridRow && qRemoveGridRow(qGrid, ACol, ARow) &&
      qGridStrc->GetColTypeIndex(tctRemove) > 0) {
    qGridData->UpdateRowData(ARow);
    SetRemoveLink(ARow, kDeleteLink);
  }
  SetAddBtnPost();
}

void TGridEdit::EndEdit() {
  if (qGrid && qGrid->isEnabled()) EndGridEdit();
}

void TGridEdit::HideSelBtn() {
  if (qSelBtn) qSelBtn->HideSelBtn();
}

void TGridEdit::HideAddBtn() {
  if (qAddBtn && qAddBtn->FAddBtn) qAddBtn->FAddBtn->setEnabled(false);
}

void TGridEdit::SetAddBtnPost() {
  // no row may be added to a read-only grid: its add button is not offered
  if (qAddBtn && qAddBtn->FAddBtn && ReadOnly()) qAddBtn->FAddBtn->hide();
  else if (qAddBtn) qAddBtn->SetAddBtn();
  // a shown select button stays on its cell when the rows or the widths change
  if (qSelBtn && qSelBtn->GridRC().x() >= 0) qSelBtn->SetSelBtn(qGrid->Col(), qGrid->Row());
}

int TGridEdit::FullGridRowCount() const {
  if (!qGrid) return 1;
  return GridFullRowCount(qGrid->height() - 2 * qGrid->frameWidth(), qGrid->DefaultRowHeight(), qGrid->FixedRows());
}

// ---- the grid's handlers

bool TGridEdit::CanEditCell(int ACol, int ARow) const {
  // A row whose state cell reads "0" or "2" is locked; a grid without a state column has no such
  // rule.
  const int stateCol = qGridStrc->GetColTypeIndex(tctState);
  return CanEditBy(ACol, ARow, [this, stateCol](int row) {
    if (stateCol <= 0) return true;
    const QString state = qGrid->Cells(stateCol, row).trimmed();
    return state != QLatin1String("0") && state != QLatin1String("2");
  });
}

GridEditor TGridEdit::GetEditorType(int ACol, int ARow) const { return EditorBy(ACol, ARow, true); }

bool TGridEdit::RowKeysApply() const {
  const DataGrid& g = *qGrid;
  const int col = g.Col(), row = g.Row();
  if (col < 0 || row < g.FirstDataRow() || row > g.LastDataRow()) return false;
  TRowKeyPlace p;
  p.Everywhere = qRowKeysEverywhere;
  p.NumberColumn = IsNumberColumn(qGridStrc->GetFieldType(col));
  p.TextEditor = g.IsEditing() && g.EditorOf(col, row) == GridEditor::Text;
  const auto* e = p.TextEditor ? qobject_cast<const QLineEdit*>(g.EditorWidget()) : nullptr;
  // An editor that is no QLineEdit cannot tell whether it was typed into and counts as typed, so
  // the keys stay characters there.
  p.Typed = p.TextEditor && (!e || e->isModified());
  return RowKeyActs(p);
}

// Only notes the press of a row key and swallows it; the row is added or deleted on release, in
// KeyUp. The note is kept by the physical key, and a release without one does nothing.
bool TGridEdit::KeyFilter(QKeyEvent* e) {
  if (qToIsEdit) qToIsEdit(qGrid);
  const TGridRowKey kind = GridRowKeyOf(e->key(), e->text());
  if (kind == TGridRowKey::None || !qGrid || !RowKeysApply()) return false;
  qRowKeysDown[RowKeyCode(e)] = kind;
  return true;
}

quint32 TGridEdit::RowKeyCode(const QKeyEvent* e) {
  // the key pressed is known again by its place on the keyboard: "+" typed
  // as Shift and "=" may come back as "=" when Shift is let go first
  return e->nativeScanCode() != 0 ? e->nativeScanCode() : static_cast<quint32>(e->key());
}

void TGridEdit::KeyUp(QKeyEvent* e) {
  if (e->isAutoRepeat() || !qGrid) return;
  const auto down = qRowKeysDown.find(RowKeyCode(e));
  if (down == qRowKeysDown.end()) return;
  const TGridRowKey kind = down->second;
  // Erased before acting, since the delete question may handle further key events while it is
  // open.
  qRowKeysDown.erase(down);
  switch (kind) {
    case TGridRowKey::Add:
      AddGridRow();
      break;
    case TGridRowKey::Delete:
      DeleteGridRow(qGrid->Col(), qGrid->Row());
      break;
    case TGridRowKey::None:
      break;
  }
}

void TGridEdit::AnchorClick(int ACol, int ARow, const QString& zAnchor) {
  if (zAnchor == QLatin1String("del"))
    DeleteGridRow(ACol, ARow);
  else if (zAnchor == QLatin1String("ulk"))
    RestoreGridRow(ACol, ARow);
}
