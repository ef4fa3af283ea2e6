#pragma once
// The data grid of the screens: a string grid addressed by (column, row) on a
// QTableView over a model of ours.
//
// Addressing
//   Every cell is (col, row) in grid coordinates, as a string grid counts
//   them:
//     rows 0 .. FixedRows()-1          the header rows (1 or 2; 0 allowed),
//                                      drawn by our own horizontal header
//     rows FixedRows() .. LastDataRow() the data rows
//     row RowCount()-1                 the footer row, while FooterVisible():
//                                      it floats under the last data row at
//                                      the grid's lower edge and counts as a
//                                      fixed row (never sorted or selected)
//     column 0                         while FixedCols() is 1 (the default):
//                                      the fixed column with the row numbers,
//                                      drawn by the vertical header, so it
//                                      does not scroll sideways; its width is
//                                      ColWidths(0) == FixedColWidth(), drawn
//                                      wider when its largest row number
//                                      needs it (RowNumberWidth)
//   RowCount() counts all of them (header + data + footer); ColCount()
//   counts column 0 too. Out-of-range addresses read as empty and writes to
//   them are ignored.
//
// Rows read on demand
//   SetSource gives the grid a row source: a count and a text provider
//   called with (col, source row) only when a cell is shown, sorted or read.
//   Nothing is copied per cell: a 100,000-row source costs one int per row.
//   Texts written by code (SetCells), check states, comments and button
//   faces are kept sparse beside the rows and win over the provider. Column
//   0 of a source row reads as the source row + 1 (its row number) unless
//   written.
//   Each data row remembers its source row (SourceRow); sorting reorders the
//   rows, so the row numbers and every written cell move with their rows.
//   Rows added by code (AddRow, InsertRows, SetRowCount) have no source row
//   (-1) and read as empty until written.
//
// Cell kinds, from the cell text or the column kind
//   "&sgn" + n        image n of the image list, centred ("&sgnab" = image 0,
//                     a negative n no image)
//   text opening with "<"  HTML of the anchor subset: <P align="center|right">,
//                     <A href="name">...</A>, <IMG src="name">, <B>, <I>,
//                     <U>, <FONT color>, <BR>; a click on a link reports its
//                     name (OnAnchorClick)
//   GridColumnKind::Check / Radio   a check box / radio button in every data
//                     row: written state, else the cell text read as a
//                     Boolean ("1", "true", a non-zero number)
//   GridColumnKind::Button  a drawn button in every data row (the row-menu
//                     column); SetCellButton makes single button cells.
//                     A click reports OnButtonClick(col, row). No widget is
//                     made per row.
//   A comment (SetComment) shows as a tooltip and a red mark in the cell's
//   upper right corner (column 0: in the row-number cell).
//
// Editing (SetEditing(true)); the in-place editor of a cell is the one
// OnEditorType names: PositiveInt, IntEllipsis (ellipsis button reports
// OnEllipsisClick), PositiveFloat, Float (signed), DropDown (items from OnListFill), Text,
// Button (no editor: a click reports OnButtonClick). Merged cells, fixed
// cells and the footer are never edited; OnCanEdit decides the rest. A
// click on an editable cell (the first, also on a cell of the selected row)
// or a typed character opens its editor at once (typed text replaces the
// cell; the keys after it go to the editor, which has the focus), so keys
// typed straight after a click all reach the cell. A character typed on a
// cell that opens no editor goes where OnTypedElsewhere sends it. An editor
// opens with the cell's text as it stands (OnEditText may prepare it).
// Enter (at once, unless OnKeyPress took it), Tab and Shift+Tab (on to the
// next or previous cell), a click on another cell, the focus
// leaving for another widget of the window, and EndEdit from code all
// commit; Escape and CancelEdit do not. Tab from a cell with no editable
// cell after it (the last editable cell of the last line), and Shift+Tab
// from one with none before it, leave an editing grid, its editor committed,
// for the next or previous widget of the window's Tab chain (TabLeaves). A committed editor whose text
// differs from the text it opened with writes the cell (SetCells), closes
// and then calls OnEditDone, before any next editor opens; one left as it
// opened writes and reports nothing.
//
// Selection: whole rows (SetRowSelect, default) with Ctrl+click for
// disjunct rows and Shift+click / Shift+arrows for ranges, or cell ranges.
// Selected rows are drawn in SelectionColor (14327846 blue-green-red, white
// text) only while the grid or its editor has the focus
// (SetSelectionOnlyWithFocus) and never while SetShowSelection(false).
//
// Hooks are public std::function members; an empty one is not called.
// Every hook gets grid coordinates. Main thread only.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace hsp {

class DataGridModel;
class DataGridHeader;
class DataGridRowHeader;
class DataGridDelegate;
class DataGridFooter;

// The in-place editor of a cell.
enum class GridEditor {
  None,           // the cell is not edited
  Text,           // plain text
  PositiveInt,    // digits only
  IntEllipsis,    // an integer (a leading "-" allowed) with an ellipsis button
  PositiveFloat,  // digits with one decimal point
  Float,          // digits with one decimal point, a leading "-" allowed
  DropDown,       // a list of items from OnListFill; only items can be chosen
  Button,         // no text editor; a click reports OnButtonClick
};

// Whether a cell of this editor takes typing (opens an editor for it): every
// editor but none and a button.
inline bool TakesTyping(GridEditor e) { return e != GridEditor::None && e != GridEditor::Button; }

// What every data cell of a column is.
enum class GridColumnKind {
  Text,    // text, image or HTML by its text
  Check,   // a check box
  Radio,   // a radio button (one per column is set by a click)
  Button,  // a drawn button (caption and/or image of SetColumnButton)
};

// The colours and font of one cell, handed to OnCellColor with the grid's
// choice; the hook may change Background, Text and Font (bold, struck out,
// size...). The state members tell what the grid draws.
struct GridCellStyle {
  QColor Background;
  QColor Text;
  QFont Font;
  bool Fixed = false;     // header, column 0 or footer cell
  bool Selected = false;  // drawn as selected (row selected and shown)
  bool Current = false;   // the current cell
  bool Hover = false;     // the row under the mouse
};

// A row source: Count rows; Text(col, sourceRow) the text of a cell (col ≥ 1);
// Comment(col, sourceRow) its comment, empty for none (may be left empty).
// The functions must stay valid while the grid shows the source (until the
// next SetSource or ClearRows).
struct GridSource {
  int Count = 0;
  std::function<QString(int col, int sourceRow)> Text;
  std::function<QString(int col, int sourceRow)> Comment;
};

class DataGrid : public QTableView {
  Q_OBJECT
 public:
  explicit DataGrid(QWidget* parent = nullptr);
  ~DataGrid() override;

  // ---- shape
  int ColCount() const;
  void SetColCount(int n);  // at least 1; cells of removed columns are dropped
  // Header + data + footer rows.
  int RowCount() const;
  // Grows or shrinks the data rows so that RowCount() becomes n (never below
  // FixedRows() + footer + 1): new rows come empty, rows are cut at the end.
  void SetRowCount(int n);
  int FixedRows() const;
  void SetFixedRows(int n);  // 0..2 header rows
  int FixedCols() const;
  // 1: column 0 is the fixed row-number column (vertical header); 0: column 0
  // is an ordinary column and there is no row-number column.
  void SetFixedCols(int n);
  bool FooterVisible() const;
  void SetFooterVisible(bool on);  // adds / drops the footer row (the last row)
  int FirstDataRow() const { return FixedRows(); }
  // The last data row; FirstDataRow()-1 when there is none.
  int LastDataRow() const;
  int DataRowCount() const;

  // ---- cells
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  // Drops the written text of a cell, so a source row shows its source again.
  void ResetCell(int col, int row);
  // Empties every data row's written cells, checks, comments and buttons
  // (the source stays). ClearAll also empties the header and footer cells.
  void ClearNormalCells();
  void ClearAll();

  // ---- rows
  // Replaces every data row by src.Count rows read from src (sources 0 ..
  // Count-1 in order), dropping written cells, spans and sort order of the
  // data rows; header and footer stay. Zero rows leave no data row: callers
  // that need one call SetRowCount.
  void SetSource(GridSource src);
  const GridSource& Source() const;
  // The source row of a data row; -1 for rows without one and outside the
  // data rows. GridRowOfSource: the data row showing a source row, -1 when none.
  int SourceRow(int row) const;
  int GridRowOfSource(int sourceRow) const;
  // Appends an empty data row above the footer; returns its grid row.
  int AddRow();
  void InsertRows(int row, int count);  // empty rows before data row `row`
  void RemoveRows(int row, int count);  // data rows only
  // Drops every data row and the source (header and footer stay).
  void ClearRows();
  // Writes the display numbers 1..n into column 0 of every data row.
  void NumberRows();
  // Row heights: the default applies to every data row not set by itself.
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int h);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int h);  // data or footer row; a header row sets FixedRowHeight
  int FixedRowHeight() const;
  void SetFixedRowHeight(int h);

  // ---- columns
  int ColWidths(int col) const;
  void SetColWidths(int col, int w);  // column 0 (fixed): the fixed column width
  int DefaultColWidth() const;
  void SetDefaultColWidth(int w);  // for columns added after
  int FixedColWidth() const;
  void SetFixedColWidth(int w);
  // The width the row-number column is drawn with: the fixed column width,
  // widened where the largest row number would not show whole in it (a list
  // past 9,999 rows in a column of 35). The set width stays as it was.
  int RowNumberWidth() const;
  // The column that takes the width left over (-1: none). It keeps at least
  // its own width.
  int StretchColumn() const;
  void SetStretchColumn(int col);
  // Whether the user may drag column widths (readable minimum 20 pixels).
  void SetColumnSizing(bool on);
  GridColumnKind ColumnKind(int col) const;
  void SetColumnKind(int col, GridColumnKind kind);
  // Face of the drawn buttons of a Button column: caption and/or image index
  // of the image list (-1: none).
  void SetColumnButton(int col, const QString& caption, int imageIndex = -1);

  // ---- merged cells (header rows and data rows alike)
  // Merges colSpan × rowSpan cells from (col, row); the text of the merged
  // cell is that of (col, row). Header merges stay inside the header rows.
  void MergeCells(int col, int row, int colSpan, int rowSpan);
  void SplitCells(int col, int row);  // any cell of a merge
  // Whether the cell belongs to a merge of more than one cell.
  bool IsMergedCell(int col, int row) const;
  // The origin (col, row) of the merge holding the cell; the cell itself
  // when it is in none. CellSpan: its (colSpan, rowSpan), (1, 1) when none.
  QPoint MergeOrigin(int col, int row) const;
  QSize CellSpan(int col, int row) const;

  // ---- checks, buttons, comments, images
  bool Checked(int col, int row) const;
  void SetChecked(int col, int row, bool on);
  // A single button cell outside a Button column (empty caption: removed).
  void SetCellButton(int col, int row, const QString& caption);
  bool IsButtonCell(int col, int row) const;  // a single cell or a Button column's data cell
  QString Comment(int col, int row) const;
  void SetComment(int col, int row, const QString& text);  // empty removes it
  // The image list of "&sgn" cells and Button columns, shared by every grid
  // unless a grid has its own; images are drawn centred at their size.
  static void SetSharedImages(const QVector<QPixmap>& images);
  static const QVector<QPixmap>& SharedImages();
  void SetImages(const QVector<QPixmap>& images);  // this grid's own list
  const QVector<QPixmap>& Images() const;
  // The picture of <IMG src="name"> in HTML cells, shared by every grid;
  // an unknown name is drawn as its text.
  static void SetNamedImage(const QString& name, const QPixmap& pixmap);
  // How many HTML cells the grid has laid out: a cell is laid out once for
  // its text, width and style and then drawn from the kept layout.
  int HtmlLayoutCount() const;
  // The image index of an "&sgn" text: the number after it, 0 when it is
  // not one; -1 when the number is negative (a picture cell that shows no
  // picture, "&sgn-1" being no mark) or the text is not an image text.
  static int SgnImageIndex(const QString& text);
  // A check cell's text read as a Boolean: "1", "true" (any case) or a
  // non-zero number.
  static bool TextIsTrue(const QString& text);

  // ---- current cell, selection, scrolling
  int Col() const;  // the current cell; -1 when none
  int Row() const;
  // Makes the cell current (committing an open editor), scrolls it into view
  // and, with row select, selects its row alone. False when OnCellChanging
  // refuses or the cell is not a data cell.
  bool SetCurrent(int col, int row);
  void SetRowSelect(bool on);  // whole rows (default) or cell ranges
  bool RowSelect() const;
  // Selected data rows, in the order they were selected (a range in its
  // order); the current row when nothing is selected is not added.
  QVector<int> SelectedRows() const;
  int SelectedRowCount() const;
  bool IsRowSelected(int row) const;
  void SelectRow(int row, bool add = false);
  void SelectRange(int fromRow, int toRow);
  void ClearRowSelection();
  void SetShowSelection(bool on);  // false: nothing is drawn as selected
  bool ShowSelection() const;
  void SetSelectionOnlyWithFocus(bool on);  // default true
  QColor SelectionColor() const;
  QColor SelectionTextColor() const;
  void SetSelectionColors(const QColor& bg, const QColor& text);
  // Background of the row under the mouse; invalid: none (default).
  void SetHoverRowColor(const QColor& c);
  int HoverRow() const;  // -1 when none
  int TopRow() const;    // first data row shown
  void SetTopRow(int row);
  int VisibleRowCount() const;  // data rows that fit fully
  void ScrollToRow(int row);

  // ---- looks
  // Alternating backgrounds of data rows (odd rows: first data row is odd).
  void SetBanding(bool on, const QColor& odd = QColor(), const QColor& even = QColor());
  bool Banding() const;
  void SetGridLines(bool on);  // lines between data cells (header lines stay)
  void SetGridLineColor(const QColor& c);
  QColor GridLineColor() const;
  void SetFixedFont(const QFont& f);  // header, column 0 and footer
  QFont FixedFont() const;
  void SetFixedColor(const QColor& bg, const QColor& text);
  void SetWordWrap(bool on);
  // The colour of link texts of HTML cells.
  void SetLinkColor(const QColor& c);

  // ---- sorting
  // Sorts the data rows by the texts of one column, alphanumerically (two
  // numbers by value, numbers before texts, texts by characters ignoring
  // case); stable. The rows move with everything written in them.
  void SortByColumn(int col, Qt::SortOrder order);
  int SortColumn() const;  // -1 when not sorted
  Qt::SortOrder SortOrder() const;
  // Sorting by a click on a column's caption (toggling the order).
  void SetSortOnHeaderClick(bool on);
  void SetSortIndicatorShown(bool on);
  // <0, 0, >0 by the sort's rule.
  static int CompareAlphaNum(const QString& a, const QString& b);

  // ---- editing
  void SetEditing(bool on);
  bool Editing() const;
  // A read-only grid opens no editor and toggles no check box or radio
  // button on a click or Space (code still writes them with SetChecked).
  void SetReadOnly(bool on);
  bool ReadOnly() const;
  bool MayEdit(int col, int row) const;  // editing on, not read-only, data cell, not merged, OnCanEdit
  // Whether Tab (next) or Shift+Tab leaves the grid from its current cell:
  // no shown data cell after it (before it), row by row, may be edited. A
  // grid without editing (a list, a report) is always left: its cells are
  // walked by the arrows. Without a current data cell every cell lies ahead.
  bool TabLeaves(bool next) const;
  GridEditor EditorOf(int col, int row) const;
  // Opens the editor of a cell (making it current); dropDown opens the list of
  // a DropDown editor. False when the cell may not be edited.
  bool EditCell(int col, int row, bool dropDown = false);
  bool IsEditing() const;            // an in-place editor is open
  QWidget* EditorWidget() const;     // the open editor, or nullptr
  // Whether the editor of a cell that may be edited takes a text typed as
  // its first characters: any text for a text editor, what a number editor
  // lets in, the first letters of an item for a drop-down; never for a
  // button or a cell that is not edited.
  bool EditorTakes(int col, int row, const QString& text) const;
  // The next cell of the row after (col, row) that may be edited, when its
  // editor takes the text; (-1, -1) when it does not or there is none.
  QPoint NextCellTaking(int col, int row, const QString& text) const;
  // Commits the open editor (writes the cell, then OnEditDone); true when
  // one was open.
  bool EndEdit();
  void CancelEdit();  // closes the open editor without writing

  // ---- update bracket (nesting): nothing is repainted or re-laid out until
  // the outermost EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const;

  // ---- geometry
  // A cell's rectangle (a merged cell's whole rectangle) in the coordinates
  // of the grid's parent widget (the grid's own when it has none). A cell
  // scrolled out of sight gets its rectangle outside the visible part; empty
  // when the cell is out of range or its column hidden. The footer row: where
  // it floats.
  QRect CellRect(int col, int row) const;
  // The cell under a point in the grid's own coordinates (the cell itself,
  // also inside a merge: MergeOrigin gives the merge); false (and -1, -1)
  // when there is none. Header rows, column 0, the corner and the floating
  // footer are found too.
  bool MouseToCell(const QPoint& gridPos, int& col, int& row) const;
  // CellRect in screen coordinates (a pop-up beside a cell opens there);
  // empty when CellRect is.
  QRect CellScreenRect(int col, int row) const;
  // A data cell's rectangle in the coordinates of the viewport, where cells
  // are painted; empty for other rows and hidden columns.
  QRect ViewCellRect(int col, int row) const;
  // The inner button of a data cell (OnInnerButton) in viewport coordinates;
  // empty when it has none.
  QRect InnerButtonRect(int col, int row, QString* caption = nullptr) const;
  // F4 (no modifier) on the current cell with an inner button: its open
  // editor ended, OnInnerButtonClick reported; on a cell without one,
  // OnSelectKey asked (its editor left as it is). True when the key was
  // taken.
  bool InnerButtonKey(const QKeyEvent* e);

  // ---- hooks
  std::function<bool(int col, int row)> OnCanEdit;
  std::function<GridEditor(int col, int row)> OnEditorType;  // default Text
  // The text the editor opens with (the cell's text unless changed).
  std::function<void(int col, int row, QString& text)> OnEditText;
  std::function<void(int col, int row)> OnEditDone;
  std::function<void(int col, int row, QStringList& items)> OnListFill;
  std::function<void(int col, int row)> OnEllipsisClick;
  // Before the current cell changes; false keeps the old one.
  std::function<bool(int oldCol, int oldRow, int newCol, int newRow)> OnCellChanging;
  // Every key pressed in the grid or its editor, first; true swallows it
  // (IsEditing() tells whether it came from an editor).
  std::function<bool(QKeyEvent* e)> OnKeyPress;
  // A character typed on a data cell that opens no editor of its own (one
  // that may not be edited, a check, radio or button cell), no editor being
  // open: the hook names the cell whose editor takes it instead, which
  // opens with the character typed over its text ((-1, -1), a cell whose
  // editor does not take it, or no hook: the character goes nowhere).
  // NextCellTaking is the usual answer.
  std::function<QPoint(int col, int row, const QString& text)> OnTypedElsewhere;
  std::function<void(QKeyEvent* e)> OnKeyUp;
  std::function<void(int col, int row, const QString& anchor)> OnAnchorClick;
  std::function<void(int col, int row)> OnButtonClick;
  // A click changed a check box or radio button (its new state).
  std::function<void(int col, int row, bool checked)> OnCheckClick;
  std::function<void()> OnScroll;
  std::function<void()> OnEnter;   // the focus came into the grid
  std::function<void()> OnExit;    // the focus left the grid and its editor
  std::function<void()> OnResize;
  std::function<void(int col, int row, GridCellStyle& style)> OnCellColor;
  std::function<void(int col, int row, Qt::Alignment& align)> OnAlign;
  // Mouse events with the cell under the mouse (-1, -1 when none); the
  // event's position is in the coordinates of the grid itself.
  std::function<void(QMouseEvent* e, int col, int row)> OnMouseDown;
  std::function<void(QMouseEvent* e, int col, int row)> OnMouseMove;
  std::function<void(int col, int row)> OnDblClickCell;
  // A left click (press and release on one data cell, no Shift or Ctrl),
  // after the cell did what a click does (check, button, link, editor).
  std::function<void(int col, int row)> OnClickCell;
  // A column's width was dragged by the user.
  std::function<void(int col, int width)> OnColumnResized;
  // A button drawn inside a data cell beside its content (a "..." that opens
  // a dialog for the cell): the hook answers the button's rectangle within
  // the cell's rectangle r (empty: no button in this cell) and its caption.
  // The grid draws it over the cell, keeps an open editor of the cell clear
  // of it, and a click on it reports OnInnerButtonClick instead of what a
  // click on the cell does (a click or double click there never opens the
  // cell's editor, not even once the button's dialog has closed). No widget
  // is made per row.
  // F4 on a cell with such a button (its editor open or not) reports the
  // click too, so the dialog is reached without the mouse.
  std::function<QRect(int col, int row, const QRect& r, QString& caption)> OnInnerButton;
  std::function<void(int col, int row)> OnInnerButtonClick;
  // F4 on a data cell without an inner button, its editor open or not: the
  // owner's picker for the cell (a select button standing over it) opens
  // without the mouse; true when it took the key.
  std::function<bool(int col, int row)> OnSelectKey;
  // The user's drawing over a data cell after the grid drew it, clipped to
  // the cell's rectangle r (painter coordinates = the viewport's, where
  // ViewCellRect gives the neighbouring cells).
  std::function<void(QPainter* p, const QRect& r, int col, int row)> OnDrawCell;

  // ---- inner parts (for the grid's own units)
  DataGridModel* GridModel() const { return FModel; }

 signals:
  void cellChanged(int col, int row);  // a cell was written by its editor

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void leaveEvent(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  void updateGeometries() override;

 private:
  friend class DataGridDelegate;
  friend class DataGridHeader;
  friend class DataGridRowHeader;
  friend class DataGridFooter;

  bool FocusWithin() const;
  // A character typed on a cell without an editor of its own, handed to the
  // cell OnTypedElsewhere names; true when it was.
  bool TypeElsewhere(QKeyEvent* e);
  void EditorClosed();
  void ForwardMouse(QMouseEvent* e, QWidget* from, int type);
  void ApplySpans();
  void ApplyStretch();
  // The row-number column's width for the rows it now has; FitRowNumbers
  // lays the grid out again when it changes.
  int NeededNumberWidth() const;
  void FitRowNumbers();
  void ToggleCheck(int col, int row);
  void RepaintAll();

  DataGridModel* FModel = nullptr;
  DataGridHeader* FHeader = nullptr;
  DataGridRowHeader* FRowHeader = nullptr;
  DataGridDelegate* FDelegate = nullptr;
  DataGridFooter* FFooter = nullptr;
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace hsp
