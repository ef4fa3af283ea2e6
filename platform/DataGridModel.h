#pragma once
// The rows and cells behind the data grid (platform/DataGrid.h).
//
// Model rows are the grid's data rows followed by the footer row when it is
// shown; model columns are the grid's columns, column 0 included. Header rows
// live beside the model (they are drawn by the grid's header). A data row is
// its source row (or -1) plus the cells written into it, kept only for rows
// that have any; a row source is read cell by cell when asked.

#include <QAbstractTableModel>
#include <QHash>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

#include "platform/DataGrid.h"

namespace hsp {

// The sort order of two cell texts, each with its value when it reads as a
// number: empty texts first, then numbers by value, then texts compared
// character by character ignoring case, runs of digits by their value.
int CompareSortKeys(const QString& a, bool aIsNum, double a_, const QString& b, bool bIsNum, double b_);

// What code wrote into one cell.
struct GridCellRec {
  std::optional<QString> Text;
  int Check = -1;  // -1 not written, 0 off, 1 on
  QString Comment;
  QString Button;  // caption of a single button cell; empty: none
  QSize Span;      // a merge starting here (cols × rows); empty: none
  bool Empty() const {
    return !Text && Check < 0 && Comment.isEmpty() && Button.isEmpty() && Span.isEmpty();
  }
};

// The written cells of one row, by column.
using GridRowCells = QHash<int, GridCellRec>;

struct GridRowRec {
  int Src = -1;
  std::unique_ptr<GridRowCells> Cells;
};

struct GridColumnRec {
  GridColumnKind Kind = GridColumnKind::Text;
  QString BtnCaption;
  int BtnImage = -1;
};

class DataGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataGridModel(DataGrid* grid);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // ---- shape (grid rows)
  int Cols() const { return FCols; }
  void SetCols(int n);
  int HeadRows() const { return static_cast<int>(FHead.size()); }
  void SetHeadRows(int n);
  bool Footer() const { return FFooter != nullptr; }
  void SetFooter(bool on);
  int DataRows() const { return static_cast<int>(FRows.size()); }
  // Grid rows: header + data + footer.
  int GridRows() const { return HeadRows() + DataRows() + (Footer() ? 1 : 0); }
  bool IsDataRow(int row) const { return row >= HeadRows() && row < HeadRows() + DataRows(); }
  bool IsFooterRow(int row) const { return Footer() && row == GridRows() - 1; }
  bool IsHeadRow(int row) const { return row >= 0 && row < HeadRows(); }

  // ---- rows
  void SetSource(GridSource src);
  const GridSource& Source() const { return FSource; }
  void SetDataRows(int n);
  void InsertDataRows(int at, int count);  // data-row index (0 = first data row)
  void RemoveDataRows(int at, int count);
  void ClearDataRows();
  int SourceOf(int dataRow) const;
  int DataRowOfSource(int src) const;
  // Reorders the data rows by the texts of a column (see DataGrid::SortByColumn).
  void Sort(int col, Qt::SortOrder order);
  // Drops the written cells of the data rows (and of header and footer).
  void ClearWritten(bool headAndFooter);

  // ---- cells (grid coordinates)
  QString Text(int col, int row) const;
  // A source text of a data row, ignoring what was written.
  QString SourceText(int col, int dataRow) const;
  const GridCellRec* Rec(int col, int row) const;
  GridCellRec* Write(int col, int row);  // nullptr out of range
  void Tidy(int col, int row);           // drops an empty record
  void CellChanged(int col, int row);    // repaint notice

  // Merge origins: a span stored with its row moves with it.
  int SpanCount() const { return FSpanCount; }
  void AddSpanCount(int d) { FSpanCount += d; }
  // Every (origin col, grid row, span) of the data rows and the footer.
  template <class F>
  void ForEachDataSpan(F f) const {
    if (FSpanCount == 0) return;
    for (int i = 0; i < DataRows() + (Footer() ? 1 : 0); ++i) {
      const GridRowCells* c = RowCellsAt(HeadRows() + i);
      if (!c) continue;
      for (auto it = c->cbegin(); it != c->cend(); ++it)
        if (!it->Span.isEmpty()) f(it.key(), HeadRows() + i, it->Span);
    }
  }

  const GridColumnRec& Column(int col) const;
  GridColumnRec* ColumnW(int col);

 signals:
  void structureChanged();  // rows inserted, removed, reordered or reset

 private:
  const GridRowCells* RowCellsAt(int row) const;
  GridRowCells* RowCellsW(int row);

  DataGrid* FGrid;
  int FCols = 1;
  std::vector<GridRowCells> FHead;
  std::vector<GridRowRec> FRows;
  std::unique_ptr<GridRowCells> FFooter;
  std::vector<GridColumnRec> FColumns;
  GridSource FSource;
  int FSpanCount = 0;
  // Source row -> data row, built when first asked after a change of rows.
  mutable std::vector<int> FRowOfSrc;
  mutable bool FRowOfSrcValid = false;
};

}  // namespace hsp
