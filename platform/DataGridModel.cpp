/*
 * Holds the grid's cells in two layers: texts read on demand from a source, and sparse written
 * records that override them. Cells are addressed by grid row, where the header rows come first,
 * while Qt's model rows start at the first data row; HeadRows() is the difference, and the footer
 * follows the last data row. Sorting and removing rows move or drop row records and leave the
 * source alone. Each change of the row set or order marks the source-to-row map stale and emits
 * structureChanged after Qt's own notifications.
 */
#include "platform/DataGridModel.h"

#include <algorithm>
#include <numeric>

namespace hsp {

namespace {

// Column() returns a reference, so a column out of range needs an object that outlives the call.
const GridColumnRec kNoColumn;

// Texts already case-folded, with runs of digits compared by the runs'
// values ("a2" < "a10"), other characters by their codes.
int NaturalCompareFolded(QStringView a, QStringView b) {
  const char16_t* x = a.utf16();
  const char16_t* y = b.utf16();
  qsizetype i = 0, j = 0;
  const qsizetype n = a.size(), m = b.size();
  auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  while (i < n && j < m) {
    const char16_t c = x[i], d = y[j];
    if (digit(c) && digit(d)) {
      // Leading zeros are skipped, so "a02" and "a2" compare equal.
      qsizetype si = i, sj = j;
      while (si < n && x[si] == u'0') ++si;
      while (sj < m && y[sj] == u'0') ++sj;
      qsizetype ei = si, ej = sj;
      while (ei < n && digit(x[ei])) ++ei;
      while (ej < m && digit(y[ej])) ++ej;
      // Without leading zeros the longer run is the larger number: in "a10" against "a2" the runs
      // have 2 and 1 digits, so "a10" comes later. No run is converted to an integer, so its
      // length cannot overflow anything.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      for (qsizetype k = 0; k < ei - si; ++k)
        if (x[si + k] != y[sj + k]) return x[si + k] < y[sj + k] ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    if (c != d) return c < d ? -1 : 1;
    ++i;
    ++j;
  }
  // One text is used up and the rest was equal, so the text with characters left comes later: "ab"
  // before "abc".
  if (i < n) return 1;
  if (j < m) return -1;
  return 0;
}

int CompareFoldedKeys(const QString& a, bool aIsNum, double x, const QString& b, bool bIsNum, double y) {
  // The order is empty texts, then numbers, then other texts. Two empty texts are equal, whatever
  // their number flags say.
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
  if (aIsNum && bIsNum) return x < y ? -1 : (x > y ? 1 : 0);
  if (aIsNum != bIsNum) return aIsNum ? -1 : 1;
  return NaturalCompareFolded(a, b);
}

}  // namespace

int CompareSortKeys(const QString& a, bool aIsNum, double x, const QString& b, bool bIsNum, double y) {
  // Folds the case on each call, for callers with raw texts; Sort folds its keys once beforehand
  // and calls CompareFoldedKeys directly.
  return CompareFoldedKeys(a.toCaseFolded(), aIsNum, x, b.toCaseFolded(), bIsNum, y);
}

DataGridModel::DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {
  FColumns.resize(1);
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
  // Header rows are not model rows. With 2 header rows, 5 data rows and a footer the count is 6,
  // and the footer is model row 5 but grid row 7.
  return parent.isValid() ? 0 : DataRows() + (Footer() ? 1 : 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FCols; }

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column(), row = index.row() + HeadRows();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(col, row);
    case Qt::ToolTipRole: {
      // An empty comment gives an invalid variant, so that no tooltip is offered.
      QString c = FGrid->Comment(col, row);
      return c.isEmpty() ? QVariant() : QVariant(c);
    }
    case Qt::CheckStateRole: {
      GridColumnKind k = Column(col).Kind;
      if (!IsDataRow(row) || (k != GridColumnKind::Check && k != GridColumnKind::Radio)) return {};
      return FGrid->Checked(col, row) ? Qt::Checked : Qt::Unchecked;
    }
    default:
      return {};
  }
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  const int col = index.column(), row = index.row() + HeadRows();
  if (role == Qt::EditRole || role == Qt::DisplayRole) {
    // Writing goes through the grid and not straight to Write.
    FGrid->SetCells(col, row, value.toString());
    return true;
  }
  if (role == Qt::CheckStateRole) {
    FGrid->SetChecked(col, row, value.toInt() == Qt::Checked);
    return true;
  }
  return false;
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // The footer can be neither selected nor edited through the model.
  if (IsFooterRow(index.row() + HeadRows())) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Whether the cell may really be edited is asked when an editor is to open.
  if (FGrid->Editing()) f |= Qt::ItemIsEditable;
  return f;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    const int row = section + HeadRows();
    if (role == Qt::DisplayRole) return Text(0, row);
    if (role == Qt::ToolTipRole) {
      QString c = FGrid->Comment(0, row);
      return c.isEmpty() ? QVariant() : QVariant(c);
    }
    return {};
  }
  // Qt asks for one caption per column, so the bottom header row answers for all of them.
  if (role == Qt::DisplayRole && HeadRows() > 0) return Text(section, HeadRows() - 1);
  return {};
}

// ---- shape

void DataGridModel::SetCols(int n) {
  // Column 0 holds the row numbers, so at least one column remains.
  n = std::max(1, n);
  if (n == FCols) return;
  auto dropCols = [n](GridRowCells* c) {
    if (!c) return;
    for (auto it = c->begin(); it != c->end();) it = it.key() >= n ? c->erase(it) : std::next(it);
  };
  if (n > FCols) {
    beginInsertColumns({}, FCols, n - 1);
    FCols = n;
    FColumns.resize(n);
    endInsertColumns();
  } else {
    beginRemoveColumns({}, n, FCols - 1);
    FCols = n;
    FColumns.resize(n);
    for (auto& h : FHead) dropCols(&h);
    // Dropped cells may have carried spans, so the count is made afresh from what is left.
    // FSpanCount covers data rows and the footer; header spans are not part of it.
    int spans = 0;
    for (auto& r : FRows) dropCols(r.Cells.get());
    dropCols(FFooter.get());
    for (auto& r : FRows)
      if (r.Cells)
        for (const auto& c : *r.Cells) spans += c.Span.isEmpty() ? 0 : 1;
    if (FFooter)
      for (const auto& c : *FFooter) spans += c.Span.isEmpty() ? 0 : 1;
    FSpanCount = spans;
    endRemoveColumns();
  }
}

void DataGridModel::SetHeadRows(int n) {
  n = std::clamp(n, 0, 2);
  FHead.resize(n);
  emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
  emit headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1));
  FRowOfSrcValid = false;
  emit structureChanged();
}

void DataGridModel::SetFooter(bool on) {
  if (on == Footer()) return;
  // The footer's model row comes right after the data rows, so its index equals their number.
  const int at = DataRows();
  if (on) {
    beginInsertRows({}, at, at);
    FFooter = std::make_unique<GridRowCells>();
    endInsertRows();
  } else {
    beginRemoveRows({}, at, at);
    // The footer's spans must leave the count before its cells are freed.
    for (const auto& c : *FFooter) FSpanCount -= c.Span.isEmpty() ? 0 : 1;
    FFooter.reset();
    endRemoveRows();
  }
  FRowOfSrcValid = false;
  emit structureChanged();
}

// ---- rows

void DataGridModel::SetSource(GridSource src) {
  beginResetModel();
  FSource = std::move(src);
  FSource.Count = std::max(0, FSource.Count);
  FRows.clear();
  FRows.resize(FSource.Count);
  // Each row remembers its source row, which is how it finds its texts after a sort. The written
  // cells of the old rows went with them.
  for (int i = 0; i < FSource.Count; ++i) FRows[i].Src = i;
  // The footer outlives a change of source, so its spans are the only ones left to count.
  FSpanCount = 0;
  if (FFooter)
    for (const auto& c : *FFooter) FSpanCount += c.Span.isEmpty() ? 0 : 1;
  endResetModel();
  FRowOfSrcValid = false;
  emit structureChanged();
}

void DataGridModel::SetDataRows(int n) {
  n = std::max(0, n);
  if (n > DataRows())
    InsertDataRows(DataRows(), n - DataRows());
  else if (n < DataRows())
    RemoveDataRows(n, DataRows() - n);
}

void DataGridModel::InsertDataRows(int at, int count) {
  at = std::clamp(at, 0, DataRows());
  if (count <= 0) return;
  beginInsertRows({}, at, at + count - 1);
  // A row owns its cells through a unique pointer and cannot be copied, so the new rows are built
  // apart and moved in.
  std::vector<GridRowRec> fresh(static_cast<size_t>(count));
  FRows.insert(FRows.begin() + at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  endInsertRows();
  FRowOfSrcValid = false;
  emit structureChanged();
}

void DataGridModel::RemoveDataRows(int at, int count) {
  if (at < 0 || at >= DataRows() || count <= 0) return;
  // A range that runs past the end is cut: removing 5 rows at 8 out of 10 removes 2.
  count = std::min(count, DataRows() - at);
  beginRemoveRows({}, at, at + count - 1);
  // Spans are subtracted while the records still exist; after the erase they could no longer be
  // counted.
  for (int i = at; i < at + count; ++i)
    if (FRows[i].Cells)
      for (const auto& c : *FRows[i].Cells) FSpanCount -= c.Span.isEmpty() ? 0 : 1;
  FRows.erase(FRows.begin() + at, FRows.begin() + at + count);
  endRemoveRows();
  FRowOfSrcValid = false;
  emit structureChanged();
}

void DataGridModel::ClearDataRows() { SetSource(GridSource()); }

int DataGridModel::SourceOf(int dataRow) const {
  return dataRow >= 0 && dataRow < DataRows() ? FRows[dataRow].Src : -1;
}

int DataGridModel::DataRowOfSource(int src) const {
  if (src < 0 || src >= FSource.Count) return -1;
  // Unsorted rows keep their sources in order.
  if (src < DataRows() && FRows[src].Src == src) return src;
  if (!FRowOfSrcValid) {
    // Built on the first lookup after a change, so that a run of changes costs no rebuilding.
    // Sources whose rows were removed keep -1. Rows sorted to sources 2, 1, 0 give 2 for source 0.
    FRowOfSrc.assign(FSource.Count, -1);
    for (int i = 0; i < DataRows(); ++i)
      if (FRows[i].Src >= 0 && FRows[i].Src < FSource.Count) FRowOfSrc[FRows[i].Src] = i;
    FRowOfSrcValid = true;
  }
  return FRowOfSrc[src];
}

void DataGridModel::Sort(int col, Qt::SortOrder order) {
  const int n = DataRows();
  if (n < 2 || col < 0 || col >= FCols) return;
  // Each text is read once; numbers are parsed once.
  struct Key {
    QString Text;
    double Num = 0;
    bool IsNum = false;
  };
  std::vector<Key> keys(n);
  const int head = HeadRows();
  for (int i = 0; i < n; ++i) {
    keys[i].Text = Text(col, head + i);
    // A number keeps its text unfolded, since the comparison then only asks whether the text is
    // empty.
    keys[i].Num = keys[i].Text.toDouble(&keys[i].IsNum);
    if (!keys[i].IsNum) keys[i].Text = std::move(keys[i].Text).toCaseFolded();
  }
  std::vector<int> perm(n);
  // Row numbers are sorted instead of the rows, which leaves the keys in place and gives the
  // mapping needed below.
  std::iota(perm.begin(), perm.end(), 0);
  auto cmp = [&keys](int a, int b) {
    const Key &x = keys[a], &y = keys[b];
    return CompareFoldedKeys(x.Text, x.IsNum, x.Num, y.Text, y.IsNum, y.Num);
  };
  // Descending order flips the test instead of reversing an ascending result, so equal rows keep
  // their present order both ways. Empty texts come first ascending and last descending.
  if (order == Qt::AscendingOrder)
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) { return cmp(a, b) < 0; });
  else
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) { return cmp(a, b) > 0; });

  // Views save their state on this signal, so it must go out before any row moves.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newPos(n);
  // perm tells which old row goes to a place, newPos where an old row went. For texts C, A, B
  // ascending, perm is 1, 2, 0 and newPos is 2, 0, 1.
  for (int i = 0; i < n; ++i) newPos[perm[i]] = i;
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  // Selections and the current cell follow their rows through the persistent indexes. An index on
  // the footer, at row n, stays where it is.
  for (const QModelIndex& ix : from)
    to.append(ix.row() < n ? index(newPos[ix.row()], ix.column()) : ix);
  std::vector<GridRowRec> rows(n);
  for (int i = 0; i < n; ++i) rows[i] = std::move(FRows[perm[i]]);
  FRows = std::move(rows);
  // The indexes are moved before layoutChanged, since views read them again on that signal.
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  FRowOfSrcValid = false;
  emit structureChanged();
}

void DataGridModel::ClearWritten(bool headAndFooter) {
  // Rows keep their source numbers, so the source texts show again where written ones hid them.
  for (auto& r : FRows) r.Cells.reset();
  FSpanCount = 0;
  if (headAndFooter) {
    for (auto& h : FHead) h.clear();
    if (FFooter) FFooter->clear();
  } else if (FFooter) {
    // The footer was kept, so its spans go back into the count just set to zero.
    for (const auto& c : *FFooter) FSpanCount += c.Span.isEmpty() ? 0 : 1;
  }
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, FCols - 1));
  emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
  FRowOfSrcValid = false;
  emit structureChanged();
}

// ---- cells

const GridRowCells* DataGridModel::RowCellsAt(int row) const {
  if (IsHeadRow(row)) return &FHead[row];
  // Null for a data row without written cells, which is the usual state of a row fed by the
  // source.
  if (IsDataRow(row)) return FRows[row - HeadRows()].Cells.get();
  if (IsFooterRow(row)) return FFooter.get();
  return nullptr;
}

GridRowCells* DataGridModel::RowCellsW(int row) {
  if (IsHeadRow(row)) return &FHead[row];
  if (IsDataRow(row)) {
    auto& r = FRows[row - HeadRows()];
    // The cell store of a row is made on its first write, so untouched rows cost no store.
    if (!r.Cells) r.Cells = std::make_unique<GridRowCells>();
    return r.Cells.get();
  }
  if (IsFooterRow(row)) return FFooter.get();
  return nullptr;
}

const GridCellRec* DataGridModel::Rec(int col, int row) const {
  if (col < 0 || col >= FCols) return nullptr;
  const GridRowCells* c = RowCellsAt(row);
  if (!c) return nullptr;
  auto it = c->constFind(col);
  return it == c->cend() ? nullptr : &*it;
}

GridCellRec* DataGridModel::Write(int col, int row) {
  if (col < 0 || col >= FCols) return nullptr;
  GridRowCells* c = RowCellsW(row);
  // Creates the record if there is none. Tidy is the counterpart that removes a record left empty.
  return c ? &(*c)[col] : nullptr;
}

void DataGridModel::Tidy(int col, int row) {
  // The lookup for reading is used on purpose: RowCellsW would create the very store this method
  // tries to give up.
  GridRowCells* c = const_cast<GridRowCells*>(RowCellsAt(row));
  if (!c) return;
  auto it = c->find(col);
  if (it != c->end() && it->Empty()) c->erase(it);
  // Only data rows free their store; header rows and the footer keep an empty one.
  if (c->isEmpty() && IsDataRow(row)) FRows[row - HeadRows()].Cells.reset();
}

QString DataGridModel::SourceText(int col, int dataRow) const {
  const int src = SourceOf(dataRow);
  if (src < 0 || src >= FSource.Count) return {};
  // The number belongs to the source row, counted from 1, so it travels with the row in a sort.
  if (col == 0) return QString::number(src + 1);
  return FSource.Text ? FSource.Text(col, src) : QString();
}

QString DataGridModel::Text(int col, int row) const {
  if (col < 0 || col >= FCols) return {};
  // A written text wins even when it is empty, which is how a cell can be blanked over its source
  // text.
  if (const GridCellRec* r = Rec(col, row); r && r->Text) return *r->Text;
  return IsDataRow(row) ? SourceText(col, row - HeadRows()) : QString();
}

void DataGridModel::CellChanged(int col, int row) {
  if (IsHeadRow(row)) {
    // Header rows have no model index, so only the header signal can announce them.
    emit headerDataChanged(Qt::Horizontal, col, col);
    return;
  }
  const int m = row - HeadRows();
  if (m < 0 || m >= rowCount() || col < 0 || col >= FCols) return;
  QModelIndex ix = index(m, col);
  emit dataChanged(ix, ix);
  // Column 0 is also what headerData gives for the vertical header, so both signals are needed.
  if (col == 0) emit headerDataChanged(Qt::Vertical, m, m);
}

const GridColumnRec& DataGridModel::Column(int col) const {
  return col >= 0 && col < static_cast<int>(FColumns.size()) ? FColumns[col] : kNoColumn;
}

GridColumnRec* DataGridModel::ColumnW(int col) {
  // Null when out of range, unlike Column(), so that nobody can write into the shared default
  // record.
  return col >= 0 && col < static_cast<int>(FColumns.size()) ? &FColumns[col] : nullptr;
}

}  // namespace hsp
