/*
 * Runs a table widget over QTableView whose methods name a cell as (column, grid row): header rows
 * first, then data rows, then an optional footer row. The view and its selection count from the
 * first data row, so FixedRows() is subtracted on the way to them and added on the way back. Cell
 * records are read and written through FModel, while looks, widths, header merges and the open
 * editor's state are shared in d. Mouse and key events are turned into cells, offered to the hooks
 * and acted on. BeginUpdate() holds repaints back until the matching EndUpdate().
 */
#include "platform/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

#include "platform/BgrColor.h"
#include "platform/DataGridDelegate.h"
#include "platform/DataGridHeader.h"
#include "platform/DataGridImpl.h"
#include "platform/DataGridModel.h"

namespace hsp {

namespace {

// Paints the corner above the row numbers as cell (0, 0) over the header rows.
class CornerPainter : public QObject {
 public:
  // The grid is also the QObject parent, so the painter is deleted together with the grid it
  // draws.
  explicit CornerPainter(DataGrid* g) : QObject(g), FGrid(g) {}
  // Returning true for a paint event keeps the button from drawing itself over the cell; other
  // events go on to the button.
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* w = static_cast<QWidget*>(obj);
    QPainter p(w);
    // With no header rows there is no cell (0, 0) to draw, yet the event is still swallowed.
    if (FGrid->FixedRows() > 0) DataGridDelegate::PaintCell(FGrid, &p, w->rect(), 0, 0);
    return true;
  }

 private:
  DataGrid* FGrid;
};

// Writes a text kept beside a cell (comment, button caption); an empty text
// drops it. False when there is nothing to write or drop.
bool WriteRecText(DataGridModel* m, int col, int row, QString GridCellRec::*member, const QString& text) {
  // An empty text looks through Rec() first, so a cell that holds no such text is left without a
  // call of Write() and the caller sends no change notice.
  if (text.isEmpty()) {
    const GridCellRec* r = m->Rec(col, row);
    if (!r || (r->*member).isEmpty()) return false;
    (m->Write(col, row)->*member).clear();
    // Called after the clearing, as in ResetCell() and SplitCells(), so that it sees the record in
    // its final state.
    m->Tidy(col, row);
    return true;
  }
  GridCellRec* rec = m->Write(col, row);
  // A null record counts as nothing written.
  if (!rec) return false;
  rec->*member = text;
  return true;
}

}  // namespace

// The order of the steps matters: the headers are installed before the model is set, and the
// footer comes after both. The base class may call overrides such as resizeEvent() or
// updateGeometries() while this runs, which is why they test FFooter for null.
DataGrid::DataGrid(QWidget* parent) : QTableView(parent), d(std::make_unique<Impl>()) {
  d->SelBg = BgrToColor(14327846);
  d->SelText = Qt::white;
  d->OddBg = Qt::white;
  d->EvenBg = QColor(0xF4, 0xF7, 0xFB);
  d->LineColor = BgrToColor(14474202);
  d->FixedBg = QColor(0xF0, 0xF2, 0xF5);
  d->FixedText = QColor(0x30, 0x33, 0x3A);
  d->FixedLine = QColor(0xC8, 0xCC, 0xD3);
  d->LinkColor = QColor(0x1E, 0x6F, 0xD9);
  d->FixedFont = font();

  FModel = new DataGridModel(this);
  FHeader = new DataGridHeader(this);
  FRowHeader = new DataGridRowHeader(this);
  setHorizontalHeader(FHeader);
  setVerticalHeader(FRowHeader);
  setModel(FModel);
  FDelegate = new DataGridDelegate(this);
  setItemDelegate(FDelegate);
  FFooter = new DataGridFooter(this);

  // The view's own lines stay off; the grid has its own switch and colour for them in d->GridLines
  // and d->LineColor.
  setShowGrid(false);
  setWordWrap(false);
  setSelectionBehavior(SelectRows);
  setSelectionMode(ExtendedSelection);
  // SelectedClicked is listed here, but edit() turns it down and mouseReleaseEvent() opens the
  // editor for such a click instead.
  setEditTriggers(SelectedClicked | AnyKeyPressed | EditKeyPressed | DoubleClicked);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
  // Without tracking, moves would arrive only while a button is held, and the hover row would not
  // follow the mouse.
  setMouseTracking(true);
  // A click on the corner would otherwise select the whole table. The button itself stays, as
  // CornerPainter draws in its place.
  setCornerButtonEnabled(false);
  FHeader->setDefaultSectionSize(d->DefaultColWidth);
  FHeader->setSectionResizeMode(QHeaderView::Interactive);
  FRowHeader->setDefaultSectionSize(d->DefaultRowHeight);
  // Both calls end in RepaintAll(), which uses FFooter without a null test, so they have to stay
  // below the line that makes the footer.
  SetFixedRows(1);
  SetFixedCols(1);
  // QTableView gives no access to its corner button, so it is looked up by type among the
  // children.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(new CornerPainter(this));

  // Starts at the asked width, so the first FitRowNumbers() lays the grid out again only if the
  // row count needs more room.
  d->ShownNumberWidth = d->FixedColWidth;
  // the row numbers' column follows the number of rows
  connect(FModel, &QAbstractItemModel::modelReset, this, [this] { FitRowNumbers(); });
  connect(FModel, &QAbstractItemModel::rowsInserted, this, [this] { FitRowNumbers(); });
  connect(FModel, &QAbstractItemModel::rowsRemoved, this, [this] { FitRowNumbers(); });
  // The view holds a copy of the spans that the cell records keep, so the copy is made again after
  // a change of structure.
  connect(FModel, &DataGridModel::structureChanged, this, [this] {
    ApplySpans();
    if (!d->UpdateDepth) FFooter->Place();
  });
  // Column 0 is hidden while FixedCols is 1, because the row header stands in its place; the flag
  // is set again for columns that have just arrived.
  connect(FModel, &QAbstractItemModel::columnsInserted, this, [this] {
    setColumnHidden(0, d->FixedCols == 1);
    ApplyStretch();
  });
  // A user's drag of the stretching column becomes its new base width, while a drag of another
  // column makes the stretching one take up the difference. SettingWidth marks widths set by the
  // grid's own methods, which must not be taken for a drag.
  connect(FHeader, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    if (d->SettingWidth) return;
    if (col == d->StretchCol)
      d->BaseWidths[col] = size;
    else
      ApplyStretch();
    if (OnColumnResized) OnColumnResized(col, size);
    FFooter->update();
  });
  // The first click on a column sorts it ascending, a second one descending, a third ascending
  // again; a click on another column starts over with ascending.
  connect(FHeader, &DataGridHeader::captionClicked, this, [this](int col) {
    if (!d->SortOnClick) return;
    SortByColumn(col, col == d->SortCol && d->SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                : Qt::AscendingOrder);
  });
  // The signal comes for focus moves anywhere in the application. d->Inside keeps the last answer,
  // so the hooks fire when the focus crosses the grid's border and not when it moves between the
  // grid and its own editor.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) {
    const bool in = FocusWithin();
    if (in == d->Inside) return;
    d->Inside = in;
    viewport()->update();
    if (in && OnEnter) OnEnter();
    if (!in && OnExit) OnExit();
  });
}

DataGrid::~DataGrid() {
  // Nothing is reported from here: hooks may point into objects already gone,
  // and the inner state goes before the child widgets do.
  OnEditDone = nullptr;
  OnExit = nullptr;
  OnEnter = nullptr;
  // The focus can still move while the child widgets are destroyed, and the handler would then
  // read d after it is gone.
  disconnect(qApp, nullptr, this, nullptr);
  // Has to run while d and the delegate still exist, since closing the editor goes through
  // closeEditor() and EditorClosed().
  CancelEdit();
  disconnect(FDelegate, nullptr, this, nullptr);
  disconnect(FModel, nullptr, this, nullptr);
  disconnect(FHeader, nullptr, this, nullptr);
}

// ---- private helpers

bool DataGrid::FocusWithin() const {
  // Parents are followed across windows, so a drop-down list of an editor
  // still counts as the grid's.
  for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (w == this) return true;
  // Also the answer when no widget of the application has the focus.
  return false;
}

// Takes the result out of d and resets the state before calling the hook. Inside OnEditDone the
// grid therefore no longer counts as editing, and an editor opened by the hook is not wiped out
// afterwards.
void DataGrid::EditorClosed() {
  const bool committed = d->EditCommitted;
  const int col = d->EditCol, row = d->EditRow;
  d->Editor = nullptr;
  d->EditCommitted = false;
  d->EditCol = d->EditRow = -1;
  d->EditText.clear();
  if (committed && OnEditDone) OnEditDone(col, row);
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // An editor other than the recorded one is closed by the view alone and not reported.
  if (!editor || editor != d->Editor) {
    QTableView::closeEditor(editor, hint);
    return;
  }
  // However the editor is left (Enter, Tab, a click elsewhere, the focus
  // gone, code), its cell is reported once it is closed and before the next
  // editor opens: Tab and Shift+Tab move on only after the report, so the
  // next editor shows its cell as the report left it.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  const bool moves = next || hint == QAbstractItemDelegate::EditPreviousItem;
  QTableView::closeEditor(editor, moves ? QAbstractItemDelegate::NoHint : hint);
  // Looked at again because the base call may already have changed d->Editor; the end of one edit
  // must not be reported twice.
  if (d->Editor == editor) EditorClosed();
  // If OnEditDone opened an editor itself, that one stays and the Tab move is dropped.
  if (!moves || IsEditing()) return;
  if (TabLeaves(next)) {
    // past the last (first) editable cell: on along the window's Tab chain
    setFocus(Qt::TabFocusReason);
    // Names QAbstractScrollArea to pass over the item view's own version, which would turn the Tab
    // into another move between cells.
    QAbstractScrollArea::focusNextPrevChild(next);
    return;
  }
  // The next cell need not be editable: SetCurrent() still moves there, and then no editor opens.
  const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
  if (!to.isValid()) return;
  const int col = to.column(), row = to.row() + FixedRows();
  if (SetCurrent(col, row) && MayEdit(col, row)) EditCell(col, row);
}

// Maps the position to the grid's own coordinates and passes it to the matching hook with the cell
// found there. Presses and moves are reported off the cells too, with col -1; a double click needs
// a cell.
void DataGrid::ForwardMouse(QMouseEvent* e, QWidget* from, int type) {
  const QPoint pos = from->mapTo(this, e->position().toPoint());
  int col = -1, row = -1;
  MouseToCell(pos, col, row);
  if (type == QEvent::MouseButtonDblClick) {
    if (OnDblClickCell && col >= 0) OnDblClickCell(col, row);
    return;
  }
  auto& hook = type == QEvent::MouseButtonPress ? OnMouseDown : OnMouseMove;
  if (!hook) return;
  // The event is built anew because its position must count from the grid's corner, not from that
  // of the widget it came from. Scene and global positions are kept.
  QMouseEvent ev(e->type(), QPointF(pos), e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                 e->modifiers());
  hook(&ev, col, row);
}

// Rebuilds the view's spans from the model's records. Header merges are not among them; they live
// in d->HeadMerges.
void DataGrid::ApplySpans() {
  clearSpans();
  const int fr = FixedRows();
  // A span is stored as width in columns and height in rows, but setSpan() wants the rows first.
  FModel->ForEachDataSpan([&](int col, int row, QSize span) { setSpan(row - fr, col, span.height(), span.width()); });
}

// Gives the stretching column what the other visible columns leave, but no less than its base
// width. With a viewport of 500 and a base of 150, others of 320 give 180; others of 400 would
// leave 100, so it stays at 150 and the view scrolls.
void DataGrid::ApplyStretch() {
  const int sc = d->StretchCol;
  if (sc < 0 || sc >= ColCount() || isColumnHidden(sc)) return;
  int others = 0;
  for (int c = 0; c < ColCount(); ++c)
    if (c != sc && !isColumnHidden(c)) others += columnWidth(c);
  const int base = d->BaseWidths.value(sc, FHeader->defaultSectionSize());
  const int w = std::max(base, viewport()->width() - others);
  if (columnWidth(sc) == w) return;
  // Keeps the sectionResized handler from storing the stretched width as the base width, after
  // which the column could not shrink back.
  d->SettingWidth = true;
  setColumnWidth(sc, w);
  d->SettingWidth = false;
}

void DataGrid::ToggleCheck(int col, int row) {
  if (d->ReadOnly) return;
  const GridColumnKind k = ColumnKind(col);
  // A radio column holds one checked data row at a time. A click on the checked one changes
  // nothing and is not reported.
  if (k == GridColumnKind::Radio) {
    if (Checked(col, row)) return;
    // The bracket turns the changes of several rows into one repaint.
    BeginUpdate();
    for (int r = FirstDataRow(); r <= LastDataRow(); ++r)
      if (r != row && Checked(col, r)) SetChecked(col, r, false);
    // SetChecked() stores an explicit mark, so a row that counted as checked by its text alone was
    // really switched off by the loop above.
    SetChecked(col, row, true);
    EndUpdate();
  } else {
    SetChecked(col, row, !Checked(col, row));
  }
  // The state is read back, so the hook gets the one after the change.
  if (OnCheckClick) OnCheckClick(col, row, Checked(col, row));
}

void DataGrid::RepaintAll() {
  // EndUpdate() makes this call itself once the outermost bracket is closed.
  if (d->UpdateDepth) return;
  viewport()->update();
  FHeader->viewport()->update();
  FRowHeader->viewport()->update();
  FFooter->update();
}

// ---- shape

int DataGrid::ColCount() const { return FModel->Cols(); }

void DataGrid::SetColCount(int n) {
  CancelEdit();
  // One column is the least the grid keeps, also for 0 or a negative number.
  n = std::max(1, n);
  // Header merges reaching past the last column go.
  d->HeadMerges.erase(std::remove_if(d->HeadMerges.begin(), d->HeadMerges.end(),
                                     [n](const QRect& m) { return m.x() + m.width() > n; }),
                      d->HeadMerges.end());
  FModel->SetCols(n);
  // A stretching column that was cut away means that none stretches.
  if (d->StretchCol >= n) d->StretchCol = -1;
  setColumnHidden(0, d->FixedCols == 1);
  ApplySpans();
  ApplyStretch();
  RepaintAll();
}

int DataGrid::RowCount() const { return FModel->GridRows(); }

// n counts header rows and footer too: 10 with one header row and a footer gives 8 data rows. At
// least one data row is kept, however small n is.
void DataGrid::SetRowCount(int n) {
  const int foot = FooterVisible() ? 1 : 0;
  const int data = std::max(1, n - FixedRows() - foot);
  if (data != DataRowCount()) {
    // The editor is dropped only if its row goes. With one header row and 8 data rows left, grid
    // row 9 is view row 8, which no longer exists.
    if (IsEditing() && d->EditRow - FixedRows() >= data) CancelEdit();
    FModel->SetDataRows(data);
  }
}

int DataGrid::FixedRows() const { return FModel->HeadRows(); }

void DataGrid::SetFixedRows(int n) {
  n = std::clamp(n, 0, 2);
  // A merge that reaches below the remaining header rows goes as a whole and is not cut: with n =
  // 1, one over rows 0 and 1 has a bottom of 2 and is removed.
  d->HeadMerges.erase(std::remove_if(d->HeadMerges.begin(), d->HeadMerges.end(),
                                     [n](const QRect& m) { return m.y() + m.height() > n; }),
                      d->HeadMerges.end());
  FModel->SetHeadRows(n);
  FHeader->setVisible(n > 0);
  updateGeometries();
  RepaintAll();
}

int DataGrid::FixedCols() const { return d->FixedCols; }

// Any positive number counts as 1. The view's column 0 is then hidden and the row header shows in
// its place.
void DataGrid::SetFixedCols(int n) {
  d->FixedCols = n > 0 ? 1 : 0;
  setColumnHidden(0, d->FixedCols == 1);
  FRowHeader->setVisible(d->FixedCols == 1);
  updateGeometries();
  RepaintAll();
}

bool DataGrid::FooterVisible() const { return FModel->Footer(); }

void DataGrid::SetFooterVisible(bool on) {
  FModel->SetFooter(on);
  FFooter->Place();
}

// With one header row and five data rows this is 5. Without data rows it is one less than
// FixedRows(), so a loop up to it does not run.
int DataGrid::LastDataRow() const { return FixedRows() + DataRowCount() - 1; }

int DataGrid::DataRowCount() const { return FModel->DataRows(); }

// ---- cells

QString DataGrid::Cells(int col, int row) const { return FModel->Text(col, row); }

void DataGrid::SetCells(int col, int row, const QString& text) {
  GridCellRec* rec = FModel->Write(col, row);
  if (!rec) return;
  // The text is optional in the record: an empty text set here still counts as written, and
  // ResetCell() is the way to take it out.
  rec->Text = text;
  // Within an update bracket the text is stored without a notice and shows with the repaint in
  // EndUpdate().
  if (d->UpdateDepth) return;
  FModel->CellChanged(col, row);
  // Footer and header are widgets of their own, so each is repainted explicitly.
  if (FModel->IsFooterRow(row)) FFooter->update();
  if (FModel->IsHeadRow(row)) FHeader->viewport()->update();
}

// Takes out only the text written by SetCells(); a cell without one is left alone and no notice is
// sent.
void DataGrid::ResetCell(int col, int row) {
  const GridCellRec* rec = FModel->Rec(col, row);
  if (!rec || !rec->Text) return;
  FModel->Write(col, row)->Text.reset();
  FModel->Tidy(col, row);
  if (!d->UpdateDepth) FModel->CellChanged(col, row);
}

// Header merges survive this call, unlike ClearAll(). Spans of data cells sit in the cell records,
// so the view's copy is made again afterwards.
void DataGrid::ClearNormalCells() {
  CancelEdit();
  FModel->ClearWritten(false);
  ApplySpans();
  RepaintAll();
}

void DataGrid::ClearAll() {
  CancelEdit();
  d->HeadMerges.clear();
  FModel->ClearWritten(true);
  ApplySpans();
  RepaintAll();
}

// ---- rows

void DataGrid::SetSource(GridSource src) {
  // The edit is dropped, not stored, as its row belongs to the old source.
  CancelEdit();
  d->SortCol = -1;
  d->HoverRow = -1;
  // Rows sized one by one do not pass their heights on to new rows.
  if (d->RowHeightsSet) {
    FModel->SetSource(GridSource());
    // SetRowHeights() raises this flag; while it is down, the extra step through an empty source
    // is skipped.
    d->RowHeightsSet = false;
  }
  FModel->SetSource(std::move(src));
  RepaintAll();
}

const GridSource& DataGrid::Source() const { return FModel->Source(); }

int DataGrid::SourceRow(int row) const { return FModel->SourceOf(row - FixedRows()); }

// The -1 for a source row not shown is passed on as it is: with one header row, adding FixedRows()
// would turn it into row 0.
int DataGrid::GridRowOfSource(int sourceRow) const {
  const int r = FModel->DataRowOfSource(sourceRow);
  return r < 0 ? -1 : r + FixedRows();
}

// The position counts data rows only, so the new row lands above a footer. LastDataRow() is read
// after the insertion and thus names the new row.
int DataGrid::AddRow() {
  FModel->InsertDataRows(DataRowCount(), 1);
  return LastDataRow();
}

void DataGrid::InsertRows(int row, int count) { FModel->InsertDataRows(row - FixedRows(), count); }

void DataGrid::RemoveRows(int row, int count) {
  // Row 3 with a count of 2 covers rows 3 and 4; an editor in another row stays open.
  if (IsEditing() && d->EditRow >= row && d->EditRow < row + count) CancelEdit();
  FModel->RemoveDataRows(row - FixedRows(), count);
}

// Goes through SetSource(), so the open edit, the sort column and the hover row are dropped as
// well.
void DataGrid::ClearRows() { SetSource(GridSource()); }

// Writes the numbers as cell texts of column 0, beginning with 1 at the first data row, in one
// bracket so that thousands of rows cause one repaint.
void DataGrid::NumberRows() {
  BeginUpdate();
  for (int i = 0; i < DataRowCount(); ++i) SetCells(0, FixedRows() + i, QString::number(i + 1));
  EndUpdate();
}

int DataGrid::DefaultRowHeight() const { return d->DefaultRowHeight; }

void DataGrid::SetDefaultRowHeight(int h) {
  d->DefaultRowHeight = std::max(1, h);
  FRowHeader->setDefaultSectionSize(d->DefaultRowHeight);
  FFooter->Place();
}

int DataGrid::RowHeights(int row) const {
  // The header rows share one height. The footer passes the range test below, as it is a row of
  // the view too.
  if (FModel->IsHeadRow(row)) return d->FixedRowHeight;
  if (row < FixedRows() || row >= RowCount()) return 0;
  return rowHeight(row - FixedRows());
}

void DataGrid::SetRowHeights(int row, int h) {
  // Changes the height of both header rows if there are two, since they share it.
  if (FModel->IsHeadRow(row)) {
    SetFixedRowHeight(h);
    return;
  }
  if (row < FixedRows() || row >= RowCount()) return;
  // Tells SetSource() that heights were set one by one and must not carry over to new rows.
  d->RowHeightsSet = true;
  setRowHeight(row - FixedRows(), std::max(1, h));
  // inside BeginUpdate/EndUpdate the footer is placed once at the end
  if (!d->UpdateDepth) FFooter->Place();
}

int DataGrid::FixedRowHeight() const { return d->FixedRowHeight; }

void DataGrid::SetFixedRowHeight(int h) {
  d->FixedRowHeight = std::max(1, h);
  FHeader->updateGeometry();
  updateGeometries();
  RepaintAll();
}

// ---- columns

int DataGrid::ColWidths(int col) const {
  if (col < 0 || col >= ColCount()) return 0;
  // Column 0 is hidden in the view while it holds the row numbers, so columnWidth() would give 0.
  // This is the asked width; RowNumberWidth() gives the one on screen.
  if (col == 0 && d->FixedCols == 1) return d->FixedColWidth;
  return columnWidth(col);
}

void DataGrid::SetColWidths(int col, int w) {
  if (col < 0 || col >= ColCount()) return;
  if (col == 0 && d->FixedCols == 1) {
    SetFixedColWidth(w);
    return;
  }
  w = std::max(0, w);
  // The asked width is kept apart from the shown one: if this is the stretching column,
  // ApplyStretch() may widen it again at once.
  d->BaseWidths[col] = w;
  d->SettingWidth = true;
  setColumnWidth(col, w);
  d->SettingWidth = false;
  ApplyStretch();
  FFooter->update();
}

int DataGrid::DefaultColWidth() const { return d->DefaultColWidth; }

void DataGrid::SetDefaultColWidth(int w) {
  d->DefaultColWidth = std::max(1, w);
  FHeader->setDefaultSectionSize(d->DefaultColWidth);
}

int DataGrid::FixedColWidth() const { return d->FixedColWidth; }

void DataGrid::SetFixedColWidth(int w) {
  d->FixedColWidth = std::max(1, w);
  d->ShownNumberWidth = -1;  // laid out again whatever it comes to
  FitRowNumbers();
}

int DataGrid::RowNumberWidth() const { return d->ShownNumberWidth; }

int DataGrid::NeededNumberWidth() const {
  // a column squeezed to nothing stays so
  if (d->FixedColWidth <= 1) return d->FixedColWidth;
  int digits = 1;
  // One division for each further digit: 1234 goes to 123, 12 and 1, which makes four digits; 9
  // rows need one and 10 need two.
  for (int n = DataRowCount(); n >= 10; n /= 10) ++digits;
  // A number of that many nines stands in for the row numbers and is measured in the fixed font,
  // with the text padding added on both sides.
  const int need =
      QFontMetrics(d->FixedFont).horizontalAdvance(QString(digits, QLatin1Char('9'))) + 2 * DataGridDelegate::kTextPad;
  // The asked width is the lower limit, so the column grows with the row count but does not get
  // narrower than asked.
  return std::max(d->FixedColWidth, need);
}

// Called on every change of the row count, so it returns early while the number of digits fits the
// present width.
void DataGrid::FitRowNumbers() {
  const int w = NeededNumberWidth();
  if (w == d->ShownNumberWidth) return;
  d->ShownNumberWidth = w;
  FRowHeader->updateGeometry();
  updateGeometries();
  // A wider number column takes its room from the viewport, which the stretching column has to
  // give up.
  ApplyStretch();
}

int DataGrid::StretchColumn() const { return d->StretchCol; }

void DataGrid::SetStretchColumn(int col) {
  if (col == d->StretchCol) return;
  // The column that stops stretching goes back to its own width.
  if (const int old = d->StretchCol; old >= 0 && old < ColCount() && d->BaseWidths.contains(old)) {
    d->SettingWidth = true;
    setColumnWidth(old, d->BaseWidths.value(old));
    d->SettingWidth = false;
  }
  // A column outside the grid means that none stretches.
  d->StretchCol = col >= 0 && col < ColCount() ? col : -1;
  // Keeps the present width before the first stretching, so that there is a width to go back to
  // later.
  if (d->StretchCol >= 0 && !d->BaseWidths.contains(d->StretchCol))
    d->BaseWidths[d->StretchCol] = columnWidth(d->StretchCol);
  ApplyStretch();
}

void DataGrid::SetColumnSizing(bool on) {
  d->ColumnSizing = on;
  FHeader->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

GridColumnKind DataGrid::ColumnKind(int col) const { return FModel->Column(col).Kind; }

void DataGrid::SetColumnKind(int col, GridColumnKind kind) {
  if (GridColumnRec* c = FModel->ColumnW(col)) {
    c->Kind = kind;
    RepaintAll();
  }
}

void DataGrid::SetColumnButton(int col, const QString& caption, int imageIndex) {
  if (GridColumnRec* c = FModel->ColumnW(col)) {
    c->BtnCaption = caption;
    c->BtnImage = imageIndex;
    RepaintAll();
  }
}

// ---- merged cells

void DataGrid::MergeCells(int col, int row, int colSpan, int rowSpan) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  // The span is cut at the last column: in a grid of 5 columns, column 3 with a span of 4 gets 2.
  colSpan = std::clamp(colSpan, 1, ColCount() - col);
  if (FModel->IsHeadRow(row)) {
    rowSpan = std::clamp(rowSpan, 1, FixedRows() - row);
    const QRect m(col, row, colSpan, rowSpan);
    // Header merges must not overlap, so older ones that touch the new area go as a whole.
    d->HeadMerges.erase(std::remove_if(d->HeadMerges.begin(), d->HeadMerges.end(),
                                       [&m](const QRect& o) { return o.intersects(m); }),
                        d->HeadMerges.end());
    // A 1 by 1 call therefore only takes merges away.
    if (colSpan > 1 || rowSpan > 1) d->HeadMerges.append(m);
    RepaintAll();
    return;
  }
  // Data rows (and the footer) merge within their own part.
  const int last = FModel->IsFooterRow(row) ? row : LastDataRow();
  // If the last data row is 9, row 8 with a span of 5 gets 2. For the footer the limit is the row
  // itself, so it merges sideways only.
  rowSpan = std::clamp(rowSpan, 1, last - row + 1);
  // Each older merge touching the new area is undone first, even where it only partly overlaps,
  // because spans must not cross.
  for (int r = row; r < row + rowSpan; ++r)
    for (int c = col; c < col + colSpan; ++c)
      if (IsMergedCell(c, r)) SplitCells(c, r);
  if (colSpan == 1 && rowSpan == 1) return;
  // MayEdit() refuses merged cells, so an editor in the rows of the merge must not stay open. The
  // test looks at rows only, not columns.
  if (IsEditing() && d->EditRow >= row && d->EditRow < row + rowSpan) CancelEdit();
  GridCellRec* rec = FModel->Write(col, row);
  // Only the top left cell stores the span; MergeOrigin() finds it from the other cells.
  rec->Span = QSize(colSpan, rowSpan);
  // The count lets IsMergedCell() answer at once for a grid without merges, so it has to go up and
  // down with each span stored or removed.
  FModel->AddSpanCount(1);
  setSpan(row - FixedRows(), col, rowSpan, colSpan);
  FFooter->update();
}

// Any cell of the merge may be named; the whole merge goes.
void DataGrid::SplitCells(int col, int row) {
  if (FModel->IsHeadRow(row)) {
    d->HeadMerges.erase(std::remove_if(d->HeadMerges.begin(), d->HeadMerges.end(),
                                       [&](const QRect& m) { return m.contains(col, row); }),
                        d->HeadMerges.end());
    RepaintAll();
    return;
  }
  if (!IsMergedCell(col, row)) return;
  const QPoint o = MergeOrigin(col, row);
  GridCellRec* rec = FModel->Write(o.x(), o.y());
  // MergeOrigin() hands back the given cell when it finds no record with a span, and then there is
  // nothing to undo.
  if (!rec || rec->Span.isEmpty()) return;
  rec->Span = QSize();
  FModel->AddSpanCount(-1);
  FModel->Tidy(o.x(), o.y());
  // A span of 1 by 1 takes the merge out of the view's copy.
  setSpan(o.y() - FixedRows(), o.x(), 1, 1);
  FFooter->update();
}

// Header rows are looked up in d->HeadMerges, other rows in the view's spans. The latter is right
// only while the view's copy matches the records, which ApplySpans(), MergeCells() and
// SplitCells() see to.
bool DataGrid::IsMergedCell(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return false;
  if (FModel->IsHeadRow(row)) {
    for (const QRect& m : d->HeadMerges)
      if (m.contains(col, row)) return true;
    return false;
  }
  if (FModel->SpanCount() == 0) return false;
  const int m = row - FixedRows();
  return rowSpan(m, col) > 1 || columnSpan(m, col) > 1;
}

QPoint DataGrid::MergeOrigin(int col, int row) const {
  if (!IsMergedCell(col, row)) return QPoint(col, row);
  if (FModel->IsHeadRow(row)) {
    for (const QRect& m : d->HeadMerges)
      if (m.contains(col, row)) return m.topLeft();
    return QPoint(col, row);
  }
  // The origin lies at most the merge's height above and its width to the left.
  const int m = row - FixedRows();
  const int up = rowSpan(m, col), left = columnSpan(m, col);
  // Searches up and left from the cell. For a merge at (2, 3), 2 columns wide and 3 rows high,
  // cell (3, 5) looks through rows 5 to 3 and columns 3 to 2 and ends at (2, 3).
  for (int r = row; r > row - up && r >= FixedRows(); --r)
    for (int c = col; c > col - left && c >= 0; --c) {
      const GridCellRec* rec = FModel->Rec(c, r);
      // The area searched can also take in the start of a neighbouring merge, so a span counts
      // only if it really covers the cell asked for.
      if (rec && !rec->Span.isEmpty() && QRect(QPoint(c, r), rec->Span).contains(col, row)) return QPoint(c, r);
    }
  return QPoint(col, row);
}

// Gives the size of the whole merge for each of its cells, not just for the first one.
QSize DataGrid::CellSpan(int col, int row) const {
  if (!IsMergedCell(col, row)) return QSize(1, 1);
  if (FModel->IsHeadRow(row)) {
    for (const QRect& m : d->HeadMerges)
      if (m.contains(col, row)) return m.size();
  }
  const int m = row - FixedRows();
  return QSize(columnSpan(m, col), rowSpan(m, col));
}

// ---- checks, buttons, comments, images

bool DataGrid::Checked(int col, int row) const {
  const GridCellRec* rec = FModel->Rec(col, row);
  // A mark set by SetChecked() or a click wins over the text; a negative value means that none was
  // set.
  if (rec && rec->Check >= 0) return rec->Check == 1;
  // Without a mark the text decides, so a data cell with "1" or "True" shows as checked. Header
  // and footer cells need a mark.
  return FModel->IsDataRow(row) && TextIsTrue(Cells(col, row));
}

void DataGrid::SetChecked(int col, int row, bool on) {
  GridCellRec* rec = FModel->Write(col, row);
  if (!rec) return;
  // Unchecking stores 0 instead of removing the mark, otherwise a text such as "true" would check
  // the cell again.
  rec->Check = on ? 1 : 0;
  if (!d->UpdateDepth) FModel->CellChanged(col, row);
}

void DataGrid::SetCellButton(int col, int row, const QString& caption) {
  if (WriteRecText(FModel, col, row, &GridCellRec::Button, caption) && !d->UpdateDepth) FModel->CellChanged(col, row);
}

bool DataGrid::IsButtonCell(int col, int row) const {
  const GridCellRec* rec = FModel->Rec(col, row);
  if (rec && !rec->Button.isEmpty()) return true;
  return FModel->IsDataRow(row) && ColumnKind(col) == GridColumnKind::Button;
}

QString DataGrid::Comment(int col, int row) const {
  // A comment written on the cell goes before the one of the source.
  if (const GridCellRec* rec = FModel->Rec(col, row); rec && !rec->Comment.isEmpty()) return rec->Comment;
  if (!FModel->IsDataRow(row)) return {};
  const GridSource& s = FModel->Source();
  const int src = SourceRow(row);
  // The source is asked by its own row number, which differs from the grid's after sorting, and
  // only for rows that it has.
  return src >= 0 && src < s.Count && s.Comment ? s.Comment(col, src) : QString();
}

void DataGrid::SetComment(int col, int row, const QString& text) {
  if (WriteRecText(FModel, col, row, &GridCellRec::Comment, text) && !d->UpdateDepth) FModel->CellChanged(col, row);
}

void DataGrid::SetSharedImages(const QVector<QPixmap>& images) { GridSharedImages() = images; }

const QVector<QPixmap>& DataGrid::SharedImages() { return GridSharedImages(); }

void DataGrid::SetImages(const QVector<QPixmap>& images) {
  d->Images = images;
  RepaintAll();
}

// A grid's own list replaces the shared one as a whole; the two are not mixed index by index.
// Setting an empty list brings the shared images back.
const QVector<QPixmap>& DataGrid::Images() const { return d->Images.isEmpty() ? GridSharedImages() : d->Images; }

void DataGrid::SetNamedImage(const QString& name, const QPixmap& pixmap) {
  GridNamedImages()[name] = pixmap;
  // Goes up with each call, also for a name already known, so that a reader can compare it and see
  // that the named images may have changed.
  ++GridNamedImagesGeneration();
}

int DataGrid::HtmlLayoutCount() const { return d->HtmlLayoutsMade; }

// Reads the picture number behind the prefix: "&sgn12" gives 12, "&sgn" with nothing or no number
// behind it gives 0, and both "&sgn-3" and a text without the prefix give -1.
int DataGrid::SgnImageIndex(const QString& text) {
  if (!text.startsWith(QLatin1String("&sgn"))) return -1;
  bool ok = false;
  const int n = QStringView(text).mid(4).toInt(&ok);
  if (!ok) return 0;
  return n >= 0 ? n : -1;  // a negative number: a picture cell that shows none
}

// " TRUE " and "2.5" are true; "0", "yes" and an empty text are not.
bool DataGrid::TextIsTrue(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && v != 0;
}

// ---- current cell, selection, scrolling

int DataGrid::Col() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : -1;
}

int DataGrid::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + FixedRows() : -1;
}

// Tells whether the cell is the current one afterwards, which is not certain even for a valid
// cell.
bool DataGrid::SetCurrent(int col, int row) {
  if (!FModel->IsDataRow(row) || col < 0 || col >= ColCount() || isColumnHidden(col)) return false;
  const QModelIndex idx = FModel->index(row - FixedRows(), col);
  // An editor open on this very cell stays open here, which EditCell() counts on.
  if (idx == currentIndex()) {
    scrollTo(idx);
    return true;
  }
  // The edit is stored before the move, so OnEditDone may run before the current cell changes.
  EndEdit();
  // Rows set just before may still await their layout, and scrollTo() would work with old
  // positions.
  executeDelayedItemsLayout();
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  if (d->RowSelect) flags |= QItemSelectionModel::Rows;
  selectionModel()->setCurrentIndex(idx, flags);
  scrollTo(idx);
  // OnCellChanging may refuse the move, and currentChanged() then puts the old cell back; the
  // comparison shows it.
  return currentIndex() == idx;
}

void DataGrid::SetRowSelect(bool on) {
  d->RowSelect = on;
  setSelectionBehavior(on ? SelectRows : SelectItems);
}

bool DataGrid::RowSelect() const { return d->RowSelect; }

QVector<int> DataGrid::SelectedRows() const {
  QVector<int> rows;
  if (!selectionModel()) return rows;
  // Ranges can cover the same row more than once, for instance two cells selected apart in one
  // row. The result follows the order of the ranges and is not sorted.
  QSet<int> seen;
  const int fr = FixedRows(), data = DataRowCount();
  for (const QItemSelectionRange& r : selectionModel()->selection())
    for (int m = r.top(); m <= r.bottom(); ++m)
      if (m < data && !seen.contains(m)) {
        seen.insert(m);
        rows.append(m + fr);
      }
  return rows;
}

int DataGrid::SelectedRowCount() const { return static_cast<int>(SelectedRows().size()); }

bool DataGrid::IsRowSelected(int row) const {
  // One selected cell is enough for the row to count as selected.
  return FModel->IsDataRow(row) && selectionModel()->rowIntersectsSelection(row - FixedRows(), {});
}

// Changes the selection only; the current cell stays where it is.
void DataGrid::SelectRow(int row, bool add) {
  if (!FModel->IsDataRow(row)) return;
  const int m = row - FixedRows();
  const QItemSelection sel(FModel->index(m, 0), FModel->index(m, ColCount() - 1));
  selectionModel()->select(sel, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

// The ends may come in either order and reach outside the data: with data rows 1 to 5, a call with
// 8 and 0 selects 1 to 5. If no data row is left, the old selection stays.
void DataGrid::SelectRange(int fromRow, int toRow) {
  if (fromRow > toRow) std::swap(fromRow, toRow);
  fromRow = std::max(fromRow, FirstDataRow());
  toRow = std::min(toRow, LastDataRow());
  if (fromRow > toRow) return;
  const QItemSelection sel(FModel->index(fromRow - FixedRows(), 0),
                           FModel->index(toRow - FixedRows(), ColCount() - 1));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

void DataGrid::ClearRowSelection() { selectionModel()->clearSelection(); }

void DataGrid::SetShowSelection(bool on) {
  d->ShowSelection = on;
  RepaintAll();
}

bool DataGrid::ShowSelection() const { return d->ShowSelection; }

void DataGrid::SetSelectionOnlyWithFocus(bool on) {
  d->SelOnlyWithFocus = on;
  RepaintAll();
}

QColor DataGrid::SelectionColor() const { return d->SelBg; }

QColor DataGrid::SelectionTextColor() const { return d->SelText; }

void DataGrid::SetSelectionColors(const QColor& bg, const QColor& text) {
  d->SelBg = bg;
  d->SelText = text;
  RepaintAll();
}

void DataGrid::SetHoverRowColor(const QColor& c) {
  d->HoverBg = c;
  RepaintAll();
}

int DataGrid::HoverRow() const { return d->HoverRow; }

int DataGrid::TopRow() const {
  const int m = rowAt(0);
  // When no row lies at the upper edge, the first data row is given.
  return (m < 0 ? 0 : m) + FixedRows();
}

void DataGrid::SetTopRow(int row) {
  if (!FModel->IsDataRow(row)) return;
  executeDelayedItemsLayout();  // the scroll range of rows just set
  // Aims at column 1 because the view does not scroll to a hidden cell, and column 0 is hidden
  // while it holds the row numbers. A grid of one column has to use column 0.
  scrollTo(FModel->index(row - FixedRows(), std::min(1, ColCount() - 1)), PositionAtTop);
}

// Counts whole rows of the default height; heights set one by one are not considered. A viewport
// of 300 with a footer of 24 and rows of 24 gives 276 / 24 = 11.
int DataGrid::VisibleRowCount() const {
  const int footer = FooterVisible() ? RowHeights(RowCount() - 1) : 0;
  return std::max(0, (viewport()->height() - footer) / std::max(1, d->DefaultRowHeight));
}

void DataGrid::ScrollToRow(int row) {
  if (!FModel->IsDataRow(row)) return;
  executeDelayedItemsLayout();
  scrollTo(FModel->index(row - FixedRows(), std::min(1, ColCount() - 1)));
}

// ---- looks

void DataGrid::SetBanding(bool on, const QColor& odd, const QColor& even) {
  d->Banding = on;
  // An invalid colour leaves the present one, so banding can be switched without naming colours.
  if (odd.isValid()) d->OddBg = odd;
  if (even.isValid()) d->EvenBg = even;
  RepaintAll();
}

bool DataGrid::Banding() const { return d->Banding; }

void DataGrid::SetGridLines(bool on) {
  d->GridLines = on;
  RepaintAll();
}

void DataGrid::SetGridLineColor(const QColor& c) {
  d->LineColor = c;
  RepaintAll();
}

QColor DataGrid::GridLineColor() const { return d->LineColor; }

void DataGrid::SetFixedFont(const QFont& f) {
  d->FixedFont = f;
  // The width of the row numbers is measured in this font.
  FitRowNumbers();
  RepaintAll();
}

QFont DataGrid::FixedFont() const { return d->FixedFont; }

void DataGrid::SetFixedColor(const QColor& bg, const QColor& text) {
  if (bg.isValid()) d->FixedBg = bg;
  if (text.isValid()) d->FixedText = text;
  RepaintAll();
}

void DataGrid::SetWordWrap(bool on) {
  d->WordWrap = on;
  setWordWrap(on);
  RepaintAll();
}

void DataGrid::SetLinkColor(const QColor& c) {
  d->LinkColor = c;
  RepaintAll();
}

// ---- sorting

void DataGrid::SortByColumn(int col, Qt::SortOrder order) {
  if (col < 0 || col >= ColCount()) return;
  // Sorting moves rows, while the open editor remembers its cell by row number, so the edit is
  // stored first.
  EndEdit();
  FModel->Sort(col, order);
  d->SortCol = col;
  d->SortOrder = order;
  RepaintAll();
}

int DataGrid::SortColumn() const { return d->SortCol; }

Qt::SortOrder DataGrid::SortOrder() const { return d->SortOrder; }

void DataGrid::SetSortOnHeaderClick(bool on) { d->SortOnClick = on; }

void DataGrid::SetSortIndicatorShown(bool on) {
  d->SortIndicator = on;
  RepaintAll();
}

// Each text goes on together with its number and a flag that says whether it is one; the number is
// 0 and meaningless when the flag is false.
int DataGrid::CompareAlphaNum(const QString& a, const QString& b) {
  bool an = false, bn = false;
  const double x = a.toDouble(&an), y = b.toDouble(&bn);
  return CompareSortKeys(a, an, x, b, bn, y);
}

// ---- editing

void DataGrid::SetEditing(bool on) {
  if (!on) EndEdit();
  d->Editing = on;
}

bool DataGrid::Editing() const { return d->Editing; }

void DataGrid::SetReadOnly(bool on) {
  // Comes before the flag is raised, so what was typed so far is handed over and not dropped.
  if (on) EndEdit();
  d->ReadOnly = on;
}

bool DataGrid::ReadOnly() const { return d->ReadOnly; }

// The hook is asked last, so it sees only data cells that are neither merged nor row numbers.
// Without a hook such cells may be edited.
bool DataGrid::MayEdit(int col, int row) const {
  if (!d->Editing || d->ReadOnly || !FModel->IsDataRow(row) || col < 0 || col >= ColCount()) return false;
  if (col == 0 && d->FixedCols == 1) return false;
  if (IsMergedCell(col, row)) return false;
  return !OnCanEdit || OnCanEdit(col, row);
}

bool DataGrid::TabLeaves(bool next) const {
  // a grid that edits nothing (a list, a report) holds no Tab stop of its
  // own: the arrows walk its cells, Tab goes on to the window's next input
  if (!d->Editing) return true;
  const int first = FirstDataRow(), last = LastDataRow(), cols = ColCount(), step = next ? 1 : -1;
  int col = Col(), row = Row();
  // With no current data cell the walk starts just outside the grid, so that the very first (or
  // last) cell is tested too.
  if (col < 0 || row < first || row > last) {
    row = next ? first : last;
    col = next ? -1 : cols;
  }
  // Walks row by row in the Tab direction, the first row from the neighbour of the current cell.
  // With 4 columns and column 2 current, Tab tests column 3 and then columns 0 to 3 of the next
  // row. OnCanEdit may be asked for many cells if few can be edited.
  for (int r = row; r >= first && r <= last; r += step)
    for (int c = r == row ? col + step : (next ? 0 : cols - 1); c >= 0 && c < cols; c += step)
      if (!isColumnHidden(c) && MayEdit(c, r)) return false;
  return true;
}

// A button goes before the kind of the column, and check and radio cells have no editor, so
// OnEditorType is asked only for the remaining cells.
GridEditor DataGrid::EditorOf(int col, int row) const {
  if (IsButtonCell(col, row)) return GridEditor::Button;
  const GridColumnKind k = ColumnKind(col);
  if (k == GridColumnKind::Check || k == GridColumnKind::Radio) return GridEditor::None;
  return OnEditorType ? OnEditorType(col, row) : GridEditor::Text;
}

// True means that an editor is open on the cell when it returns, whether opened now or before.
bool DataGrid::EditCell(int col, int row, bool dropDown) {
  if (!MayEdit(col, row)) return false;
  const GridEditor t = EditorOf(col, row);
  if (!TakesTyping(t)) return false;
  if (!SetCurrent(col, row)) return false;
  // SetCurrent() closes an editor on another cell, so one still open belongs to this cell.
  if (IsEditing()) return true;
  // Raised only for the time of the edit() call, so a later opening by key or click does not drop
  // the list down.
  d->DropDownOnOpen = dropDown && t == GridEditor::DropDown;
  // This trigger passes the view's own filter and still goes through the checks of our edit().
  edit(currentIndex(), AllEditTriggers, nullptr);
  d->DropDownOnOpen = false;
  return IsEditing();
}

bool DataGrid::IsEditing() const { return d->Editor != nullptr; }

QWidget* DataGrid::EditorWidget() const { return d->Editor; }

bool DataGrid::EndEdit() {
  QWidget* w = d->Editor;
  if (!w) return false;
  // Has to come before the closing, which ends in EditorClosed() and reports the edit only if it
  // was committed.
  commitData(w);
  closeEditor(w, QAbstractItemDelegate::NoHint);
  return true;
}

void DataGrid::CancelEdit() {
  QWidget* w = d->Editor;
  if (!w) return;
  // With the flag down EditorClosed() stays silent, so a cancelled edit does not reach OnEditDone.
  d->EditCommitted = false;
  closeEditor(w, QAbstractItemDelegate::RevertModelCache);
}

// ---- update bracket

void DataGrid::BeginUpdate() {
  // Brackets nest; only the outermost one stops the painting.
  if (d->UpdateDepth++ == 0) setUpdatesEnabled(false);
}

void DataGrid::EndUpdate() {
  // A surplus call is ignored and does not push the depth below zero.
  if (d->UpdateDepth == 0) return;
  if (--d->UpdateDepth > 0) return;
  // Must come before the repaint, as update() has no effect while updates are disabled.
  setUpdatesEnabled(true);
  ApplyStretch();
  FFooter->Place();
  RepaintAll();
}

bool DataGrid::Updating() const { return d->UpdateDepth > 0; }

// ---- geometry

QRect DataGrid::CellRect(int col, int row) const {
  // The result is in the coordinates of the grid's parent, or of the grid itself if it has none;
  // see the last step.
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  QRect r;
  const bool numbers = col == 0 && d->FixedCols == 1;
  if (FModel->IsHeadRow(row)) {
    if (numbers) {
      const int rh = d->FixedRowHeight;
      // The row numbers end where the viewport begins, so their left edge lies their shown width
      // before it.
      r = QRect(viewport()->x() - d->ShownNumberWidth, FHeader->y() + row * rh, d->ShownNumberWidth, rh);
    } else {
      r = FHeader->HeadCellRect(col, row);
      if (!r.isValid()) return {};
      r.translate(FHeader->viewport()->mapTo(this, QPoint(0, 0)));
    }
  } else if (FModel->IsFooterRow(row) && FFooter->isVisible()) {
    // Counted from the footer's left edge: with the viewport at 40, the footer at 0 and the column
    // at 100 in the viewport, this is 140. The footer's own position is added below.
    const int x = numbers ? 0 : viewport()->x() - FFooter->x() + columnViewportPosition(MergeOrigin(col, row).x());
    int w = 0;
    if (numbers) {
      w = d->ShownNumberWidth;
    } else {
      const QPoint o = MergeOrigin(col, row);
      // A merged footer cell is as wide as its visible columns together; hidden ones add nothing.
      for (int c = o.x(); c < o.x() + CellSpan(col, row).width(); ++c) w += isColumnHidden(c) ? 0 : columnWidth(c);
    }
    r = QRect(FFooter->x() + x, FFooter->y(), w, FFooter->height());
  } else if (numbers) {
    const int m = row - FixedRows();
    r = QRect(viewport()->x() - d->ShownNumberWidth, viewport()->y() + rowViewportPosition(m), d->ShownNumberWidth,
              rowHeight(m));
  } else {
    if (isColumnHidden(col)) return {};
    // A cell inside a merge gives the rectangle of the whole merge, which the view knows by its
    // first cell.
    const QPoint o = MergeOrigin(col, row);
    r = visualRect(FModel->index(o.y() - FixedRows(), o.x()));
    if (!r.isValid()) return {};
    r.translate(viewport()->mapTo(this, QPoint(0, 0)));
  }
  if (QWidget* p = parentWidget()) r.translate(mapTo(p, QPoint(0, 0)));
  return r;
}

QRect DataGrid::CellScreenRect(int col, int row) const {
  QRect r = CellRect(col, row);
  if (r.isEmpty()) return {};
  // Must be the same widget whose coordinates CellRect() answers in.
  const QWidget* base = parentWidget() ? parentWidget() : this;
  r.moveTopLeft(base->mapToGlobal(r.topLeft()));
  return r;
}

// In viewport coordinates, unlike CellRect(), and empty for header, footer and hidden cells.
QRect DataGrid::ViewCellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || !FModel->IsDataRow(row) || isColumnHidden(col)) return {};
  return visualRect(FModel->index(row - FixedRows(), col));
}

// Asks the hook anew on each call where the button lies within the cell; an empty answer means no
// button. The result is cut to the cell, and the caption is filled in only if there is a button.
QRect DataGrid::InnerButtonRect(int col, int row, QString* caption) const {
  if (!OnInnerButton || (col == 0 && d->FixedCols == 1)) return {};
  const QRect r = ViewCellRect(col, row);
  if (r.isEmpty()) return {};
  QString text;
  const QRect b = OnInnerButton(col, row, r, text);
  if (b.isEmpty()) return {};
  if (caption) *caption = text;
  return b.intersected(r);
}

// Tests the parts of the grid one after another; col is -1 whenever it returns false. The footer
// comes first, so where it covers the viewport its cell is found and not the row beneath.
bool DataGrid::MouseToCell(const QPoint& gridPos, int& col, int& row) const {
  col = row = -1;
  if (FFooter->isVisible() && FFooter->geometry().contains(gridPos)) {
    const int x = gridPos.x() - viewport()->x();
    // Left of the viewport lie the row numbers, which are column 0.
    col = x < 0 && d->FixedCols == 1 ? 0 : columnAt(x);
    row = RowCount() - 1;
    return col >= 0;
  }
  const QPoint vp = viewport()->mapFrom(this, gridPos);
  if (viewport()->rect().contains(vp)) {
    const int m = rowAt(vp.y()), c = columnAt(vp.x());
    if (m < 0 || c < 0) return false;
    col = c;
    row = m + FixedRows();
    return true;
  }
  if (FHeader->isVisible() && FHeader->geometry().contains(gridPos)) {
    const QPoint hp = FHeader->viewport()->mapFrom(this, gridPos);
    const int c = FHeader->logicalIndexAt(hp.x());
    if (c < 0) return false;
    col = c;
    // With header rows of 24, a position of 30 falls in row 1; the limit keeps a pixel past the
    // last row inside it.
    row = std::clamp(hp.y() / std::max(1, d->FixedRowHeight), 0, FixedRows() - 1);
    return true;
  }
  if (FRowHeader->isVisible() && FRowHeader->geometry().contains(gridPos)) {
    const QPoint hp = FRowHeader->viewport()->mapFrom(this, gridPos);
    const int m = FRowHeader->logicalIndexAt(hp.y());
    if (m < 0) return false;
    col = 0;
    row = m + FixedRows();
    return true;
  }
  // The corner above the row numbers.
  if (d->FixedCols == 1 && FixedRows() > 0 && gridPos.x() < viewport()->x() && gridPos.y() < viewport()->y() &&
      gridPos.x() >= viewport()->x() - d->ShownNumberWidth && gridPos.y() >= FHeader->y()) {
    col = 0;
    row = std::clamp((gridPos.y() - FHeader->y()) / std::max(1, d->FixedRowHeight), 0, FixedRows() - 1);
    return true;
  }
  return false;
}

// ---- events

void DataGrid::keyPressEvent(QKeyEvent* e) {
  // Points at the event only while it is being handled, so every way out of this method has to set
  // it back to null.
  d->KeyHandled = e;
  // The hook comes before all handling of the grid's own and uses the key up by returning true.
  if (OnKeyPress && OnKeyPress(e)) {
    d->KeyHandled = nullptr;
    e->accept();
    return;
  }
  if (InnerButtonKey(e)) {
    d->KeyHandled = nullptr;
    e->accept();
    return;
  }
  // Tab past the last editable cell (Shift+Tab before the first) is not the
  // grid's: ignored, the window moves the focus on along its Tab chain
  if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      TabLeaves(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier))) {
    d->KeyHandled = nullptr;
    e->ignore();
    return;
  }
  const int col = Col(), row = Row();
  // Caught before the view sees it, since the view would take Space for editing or selecting.
  if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && FModel->IsDataRow(row) &&
      !IsMergedCell(col, row) &&
      (ColumnKind(col) == GridColumnKind::Check || ColumnKind(col) == GridColumnKind::Radio)) {
    ToggleCheck(col, row);
    d->KeyHandled = nullptr;
    e->accept();
    return;
  }
  if (TypeElsewhere(e)) {
    d->KeyHandled = nullptr;
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
  d->KeyHandled = nullptr;
}

// Sends a character typed on a cell that takes no typing to the cell OnTypedElsewhere names. True
// means that the key is used up.
bool DataGrid::TypeElsewhere(QKeyEvent* e) {
  const QString t = e->text();
  if (!OnTypedElsewhere || IsEditing() || t.trimmed().isEmpty() || !t.at(0).isPrint() ||
      (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  const int col = Col(), row = Row();
  if (col < 0 || !FModel->IsDataRow(row)) return false;
  // a cell with an editor of its own takes its characters itself
  const GridEditor own = EditorOf(col, row);
  if (MayEdit(col, row) && TakesTyping(own)) return false;
  const QPoint to = OnTypedElsewhere(col, row, t);
  // EditorTakes() is asked before EditCell(), so a character the other cell would refuse does not
  // move the current cell. A negative column from the hook means no such cell.
  if (to.x() < 0 || to == QPoint(col, row) || !EditorTakes(to.x(), to.y(), t) || !EditCell(to.x(), to.y()))
    return false;
  // the editor opened with its cell as it stands: the character replaces it,
  // as a character typed on that cell itself would
  QKeyEvent again(QEvent::KeyPress, e->key(), e->modifiers(), t, e->isAutoRepeat(), e->count());
  // The event lives on this stack frame; keyPressEvent() clears the pointer right after this
  // method returns true.
  d->KeyHandled = &again;
  // An editor made of several widgets names the one that takes the keys as its focus proxy.
  if (QWidget* w = EditorWidget()) QApplication::sendEvent(w->focusProxy() ? w->focusProxy() : w, &again);
  return true;
}

bool DataGrid::EditorTakes(int col, int row, const QString& text) const {
  if (!MayEdit(col, row)) return false;
  const GridEditor t = EditorOf(col, row);
  switch (t) {
    case GridEditor::None:
    case GridEditor::Button:
      return false;
    // A character fits if some item begins with it, in either case: "p" fits a list with "Piece".
    // Without items nothing fits.
    case GridEditor::DropDown: {
      QStringList items;
      if (OnListFill) OnListFill(col, row, items);
      return std::any_of(items.cbegin(), items.cend(),
                         [&](const QString& i) { return i.startsWith(text, Qt::CaseInsensitive); });
    }
    default: {
      // The pattern has to match the whole text, and an empty pattern lets everything through.
      const QString pattern = DataGridDelegate::EditorPattern(t);
      return pattern.isEmpty() ||
             QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
    }
  }
}

// Looks to the right in the same row, and the first editable cell that takes typing decides: if it
// refuses the text, the search ends with (-1, -1) instead of going further. TypeElsewhere() reads
// such a negative column as no cell.
QPoint DataGrid::NextCellTaking(int col, int row, const QString& text) const {
  if (!FModel->IsDataRow(row)) return {-1, -1};
  for (int c = col + 1; c < ColCount(); ++c) {
    if (isColumnHidden(c) || !MayEdit(c, row)) continue;
    const GridEditor t = EditorOf(c, row);
    if (!TakesTyping(t)) continue;
    return EditorTakes(c, row, text) ? QPoint(c, row) : QPoint(-1, -1);
  }
  return {-1, -1};
}

bool DataGrid::InnerButtonKey(const QKeyEvent* e) {
  if (e->key() != Qt::Key_F4 || e->modifiers() != Qt::NoModifier) return false;
  const int col = Col(), row = Row();
  if (!FModel->IsDataRow(row) || MergeOrigin(col, row) != QPoint(col, row) || IsMergedCell(col, row)) return false;
  // Without an inner button F4 goes to OnSelectKey, whose answer says whether the key is used up.
  if (InnerButtonRect(col, row).isEmpty()) return OnSelectKey && OnSelectKey(col, row);
  // The typed value is stored before the button's hook runs, so the hook finds it in the cell.
  if (IsEditing()) EndEdit();
  if (OnInnerButtonClick) OnInnerButtonClick(col, row);
  return true;
}

void DataGrid::keyReleaseEvent(QKeyEvent* e) {
  if (OnKeyUp) OnKeyUp(e);
  QTableView::keyReleaseEvent(e);
}

void DataGrid::mousePressEvent(QMouseEvent* e) {
  int col = -1, row = -1;
  // Found before the view handles the press, as that may scroll another cell under the mouse. The
  // release compares with it.
  MouseToCell(viewport()->mapTo(this, e->position().toPoint()), col, row);
  d->PressCol = col;
  d->PressRow = row;
  QTableView::mousePressEvent(e);
  ForwardMouse(e, viewport(), QEvent::MouseButtonPress);
}

void DataGrid::mouseMoveEvent(QMouseEvent* e) {
  int col = -1, row = -1;
  MouseToCell(viewport()->mapTo(this, e->position().toPoint()), col, row);
  const int hover = FModel->IsDataRow(row) ? row : -1;
  if (hover != d->HoverRow) {
    d->HoverRow = hover;
    // The hover row is tracked in any case but costs a repaint only when a colour for it is set.
    if (d->HoverBg.isValid()) viewport()->update();
  }
  QTableView::mouseMoveEvent(e);
  ForwardMouse(e, viewport(), QEvent::MouseMove);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* e) {
  int col = -1, row = -1;
  const QPoint vpPos = e->position().toPoint();
  MouseToCell(viewport()->mapTo(this, vpPos), col, row);
  // A click needs press and release on the same data cell; with Shift or Ctrl it is meant for the
  // selection and opens nothing.
  const bool click = e->button() == Qt::LeftButton && col >= 0 && col == d->PressCol && row == d->PressRow &&
                     FModel->IsDataRow(row) && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  d->PressCol = d->PressRow = -1;
  QTableView::mouseReleaseEvent(e);
  if (!click) return;
  // reported last, whatever the click did to the cell
  const auto report = qScopeGuard([this, col, row] {
    if (OnClickCell) OnClickCell(col, row);
  });
  // Merged cells skip the inner button, check and button steps; they can still be clicked for a
  // link, which is looked up in the text of the first cell.
  const QPoint o = MergeOrigin(col, row);
  const bool merged = o != QPoint(col, row) || IsMergedCell(col, row);
  if (!merged && InnerButtonRect(col, row).contains(vpPos)) {
    if (IsEditing()) EndEdit();
    if (OnInnerButtonClick) OnInnerButtonClick(col, row);
    return;
  }
  const GridColumnKind kind = ColumnKind(col);
  if (!merged && (kind == GridColumnKind::Check || kind == GridColumnKind::Radio)) {
    ToggleCheck(col, row);
    return;
  }
  if (!merged && IsButtonCell(col, row)) {
    if (OnButtonClick) OnButtonClick(col, row);
    return;
  }
  const QString text = Cells(o.x(), o.y());
  // Only a text beginning with a tag is searched for a link. The hook gets the clicked cell, not
  // the first one of the merge.
  if (text.startsWith('<')) {
    const QRect r = visualRect(FModel->index(o.y() - FixedRows(), o.x()));
    const QString anchor = DataGridDelegate::AnchorAt(this, o.x(), o.y(), r, vpPos);
    if (!anchor.isEmpty()) {
      if (OnAnchorClick) OnAnchorClick(col, row, anchor);
      return;
    }
  }
  // Editable cells open their editor on the first click.
  if (!IsEditing() && MayEdit(col, row)) EditCell(col, row);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  ForwardMouse(e, viewport(), QEvent::MouseButtonDblClick);
}

void DataGrid::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  viewport()->update();
}

void DataGrid::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}

void DataGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  // The base class can send a resize before the footer is made.
  if (!FFooter) return;
  // Comes after the base call, since it works with the viewport's new width.
  ApplyStretch();
  FFooter->Place();
  if (OnResize) OnResize();
}

void DataGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  // the column cut by the left edge draws its text from that edge: drawn
  // anew, not moved with the rest
  if (dx != 0)
    if (const int c = columnAt(0); c >= 0)
      viewport()->update(QRect(0, 0, columnViewportPosition(c) + columnWidth(c), viewport()->height()));
  if (FFooter) FFooter->Place();
  if (OnScroll) OnScroll();
}

void DataGrid::leaveEvent(QEvent* e) {
  QTableView::leaveEvent(e);
  if (d->HoverRow >= 0) {
    d->HoverRow = -1;
    viewport()->update();
  }
}

// The mouse can leave the viewport for a header and still be inside the grid; leaveEvent() would
// not notice that, so the hover row is cleared here too.
bool DataGrid::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::Leave && d->HoverRow >= 0) {
    d->HoverRow = -1;
    viewport()->update();
  }
  return QTableView::viewportEvent(e);
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // A click on a cell of the selected row opens its editor at once, in
  // mouseReleaseEvent, as every click does. The view's own way for such a
  // click waits for the double-click time and, while it waits, refuses
  // every editor: a character typed within that time (a quantity typed at
  // once after the click) went nowhere.
  if (trigger == SelectedClicked) return false;
  // Calls with NoEditTriggers or an invalid index go to the view without these checks.
  if (trigger != NoEditTriggers && index.isValid()) {
    const int col = index.column(), row = index.row() + FixedRows();
    if (!MayEdit(col, row)) return false;
    // a click on the cell's inner button is the button's: the view would
    // otherwise open the cell's editor once the button's dialog has closed
    if ((trigger == SelectedClicked || trigger == DoubleClicked) && event) {
      // The event can be of another type, for which the cast gives null and the test is passed
      // over.
      const auto* m = dynamic_cast<const QMouseEvent*>(event);
      if (m && InnerButtonRect(col, row).contains(m->position().toPoint())) return false;
    }
    const GridEditor t = EditorOf(col, row);
    if (!TakesTyping(t)) return false;
  }
  return QTableView::edit(index, trigger, event);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Putting the old cell back calls this method again; the flag keeps the hook from being asked
  // about that move.
  if (d->Reverting || !OnCellChanging || current == previous || !current.isValid()) return;
  const int fr = FixedRows();
  // With no cell before, the hook gets -1 for both column and row.
  const int oc = previous.isValid() ? previous.column() : -1, orow = previous.isValid() ? previous.row() + fr : -1;
  if (OnCellChanging(oc, orow, current.column(), current.row() + fr)) return;
  d->Reverting = true;
  // NoUpdate moves only the current cell back and leaves the selection as it is.
  selectionModel()->setCurrentIndex(previous, QItemSelectionModel::NoUpdate);
  d->Reverting = false;
}

QItemSelectionModel::SelectionFlags DataGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  return QTableView::selectionCommand(index, event);
}

void DataGrid::updateGeometries() {
  QTableView::updateGeometries();
  // Inside a bracket the footer waits for EndUpdate(), which places it once.
  if (FFooter && !d->UpdateDepth) FFooter->Place();
}

}  // namespace hsp
