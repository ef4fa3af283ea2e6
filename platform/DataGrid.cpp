#include "platform/DataGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace hsp {

struct DataGrid::Impl {
  GridSource Source;
  QVector<QPixmap> Images;
};

namespace {
QVector<QPixmap>& SharedList() {
  static QVector<QPixmap> list;
  return list;
}
}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), d(std::make_unique<Impl>()) {}
DataGrid::~DataGrid() = default;

int DataGrid::ColCount() const {
  return 0;
}
void DataGrid::SetColCount(int n) {
  (void)n;
}
int DataGrid::RowCount() const {
  return 0;
}
void DataGrid::SetRowCount(int n) {
  (void)n;
}
int DataGrid::FixedRows() const {
  return 0;
}
void DataGrid::SetFixedRows(int n) {
  (void)n;
}
int DataGrid::FixedCols() const {
  return 0;
}
void DataGrid::SetFixedCols(int n) {
  (void)n;
}
bool DataGrid::FooterVisible() const {
  return false;
}
void DataGrid::SetFooterVisible(bool on) {
  (void)on;
}
int DataGrid::LastDataRow() const {
  return 0;
}
int DataGrid::DataRowCount() const {
  return 0;
}
QString DataGrid::Cells(int col, int row) const {
  (void)col; (void)row; return {};
}
void DataGrid::SetCells(int col, int row, const QString& text) {
  (void)col; (void)row; (void)text;
}
void DataGrid::ResetCell(int col, int row) {
  (void)col; (void)row;
}
void DataGrid::ClearNormalCells() {}
void DataGrid::ClearAll() {}
void DataGrid::SetSource(GridSource src) {
  (void)src;
}
const GridSource& DataGrid::Source() const {
  return d->Source;
}
int DataGrid::SourceRow(int row) const {
  (void)row; return 0;
}
int DataGrid::GridRowOfSource(int sourceRow) const {
  (void)sourceRow; return 0;
}
int DataGrid::AddRow() {
  return 0;
}
void DataGrid::InsertRows(int row, int count) {
  (void)row; (void)count;
}
void DataGrid::RemoveRows(int row, int count) {
  (void)row; (void)count;
}
void DataGrid::ClearRows() {}
void DataGrid::NumberRows() {}
int DataGrid::DefaultRowHeight() const {
  return 0;
}
void DataGrid::SetDefaultRowHeight(int h) {
  (void)h;
}
int DataGrid::RowHeights(int row) const {
  (void)row; return 0;
}
void DataGrid::SetRowHeights(int row, int h) {
  (void)row; (void)h;
}
int DataGrid::FixedRowHeight() const {
  return 0;
}
void DataGrid::SetFixedRowHeight(int h) {
  (void)h;
}
int DataGrid::ColWidths(int col) const {
  (void)col; return 0;
}
void DataGrid::SetColWidths(int col, int w) {
  (void)col; (void)w;
}
int DataGrid::DefaultColWidth() const {
  return 0;
}
void DataGrid::SetDefaultColWidth(int w) {
  (void)w;
}
int DataGrid::FixedColWidth() const {
  return 0;
}
void DataGrid::SetFixedColWidth(int w) {
  (void)w;
}
int DataGrid::StretchColumn() const {
  return 0;
}
void DataGrid::SetStretchColumn(int col) {
  (void)col;
}
void DataGrid::SetColumnSizing(bool on) {
  (void)on;
}
GridColumnKind DataGrid::ColumnKind(int col) const {
  (void)col; return GridColumnKind::Text;
}
void DataGrid::SetColumnKind(int col, GridColumnKind kind) {
  (void)col; (void)kind;
}
void DataGrid::SetColumnButton(int col, const QString& caption, int imageIndex) {
  (void)col; (void)caption; (void)imageIndex;
}
void DataGrid::MergeCells(int col, int row, int colSpan, int rowSpan) {
  (void)col; (void)row; (void)colSpan; (void)rowSpan;
}
void DataGrid::SplitCells(int col, int row) {
  (void)col; (void)row;
}
bool DataGrid::IsMergedCell(int col, int row) const {
  (void)col; (void)row; return false;
}
QPoint DataGrid::MergeOrigin(int col, int row) const {
  (void)col; (void)row; return {};
}
QSize DataGrid::CellSpan(int col, int row) const {
  (void)col; (void)row; return {1, 1};
}
bool DataGrid::Checked(int col, int row) const {
  (void)col; (void)row; return false;
}
void DataGrid::SetChecked(int col, int row, bool on) {
  (void)col; (void)row; (void)on;
}
void DataGrid::SetCellButton(int col, int row, const QString& caption) {
  (void)col; (void)row; (void)caption;
}
bool DataGrid::IsButtonCell(int col, int row) const {
  (void)col; (void)row; return false;
}
QString DataGrid::Comment(int col, int row) const {
  (void)col; (void)row; return {};
}
void DataGrid::SetComment(int col, int row, const QString& text) {
  (void)col; (void)row; (void)text;
}
void DataGrid::SetSharedImages(const QVector<QPixmap>& images) {
  (void)images;
}
const QVector<QPixmap>& DataGrid::SharedImages() {
  return SharedList();
}
void DataGrid::SetImages(const QVector<QPixmap>& images) {
  (void)images;
}
const QVector<QPixmap>& DataGrid::Images() const {
  return d->Images;
}
void DataGrid::SetNamedImage(const QString& name, const QPixmap& pixmap) {
  (void)name; (void)pixmap;
}
int DataGrid::SgnImageIndex(const QString& text) {
  (void)text; return 0;
}
bool DataGrid::TextIsTrue(const QString& text) {
  (void)text; return false;
}
int DataGrid::Col() const {
  return 0;
}
int DataGrid::Row() const {
  return 0;
}
bool DataGrid::SetCurrent(int col, int row) {
  (void)col; (void)row; return false;
}
void DataGrid::SetRowSelect(bool on) {
  (void)on;
}
bool DataGrid::RowSelect() const {
  return false;
}
QVector<int> DataGrid::SelectedRows() const {
  return {};
}
int DataGrid::SelectedRowCount() const {
  return 0;
}
bool DataGrid::IsRowSelected(int row) const {
  (void)row; return false;
}
void DataGrid::SelectRow(int row, bool add) {
  (void)row; (void)add;
}
void DataGrid::SelectRange(int fromRow, int toRow) {
  (void)fromRow; (void)toRow;
}
void DataGrid::ClearRowSelection() {}
void DataGrid::SetShowSelection(bool on) {
  (void)on;
}
bool DataGrid::ShowSelection() const {
  return false;
}
void DataGrid::SetSelectionOnlyWithFocus(bool on) {
  (void)on;
}
QColor DataGrid::SelectionColor() const {
  return {};
}
QColor DataGrid::SelectionTextColor() const {
  return {};
}
void DataGrid::SetSelectionColors(const QColor& bg, const QColor& text) {
  (void)bg; (void)text;
}
void DataGrid::SetHoverRowColor(const QColor& c) {
  (void)c;
}
int DataGrid::HoverRow() const {
  return 0;
}
int DataGrid::TopRow() const {
  return 0;
}
void DataGrid::SetTopRow(int row) {
  (void)row;
}
int DataGrid::VisibleRowCount() const {
  return 0;
}
void DataGrid::ScrollToRow(int row) {
  (void)row;
}
void DataGrid::SetBanding(bool on, const QColor& odd, const QColor& even) {
  (void)on; (void)odd; (void)even;
}
bool DataGrid::Banding() const {
  return false;
}
void DataGrid::SetGridLines(bool on) {
  (void)on;
}
void DataGrid::SetGridLineColor(const QColor& c) {
  (void)c;
}
QColor DataGrid::GridLineColor() const {
  return {};
}
void DataGrid::SetFixedFont(const QFont& f) {
  (void)f;
}
QFont DataGrid::FixedFont() const {
  return {};
}
void DataGrid::SetFixedColor(const QColor& bg, const QColor& text) {
  (void)bg; (void)text;
}
void DataGrid::SetWordWrap(bool on) {
  (void)on;
}
void DataGrid::SetLinkColor(const QColor& c) {
  (void)c;
}
void DataGrid::SortByColumn(int col, Qt::SortOrder order) {
  (void)col; (void)order;
}
int DataGrid::SortColumn() const {
  return 0;
}
Qt::SortOrder DataGrid::SortOrder() const {
  return Qt::AscendingOrder;
}
void DataGrid::SetSortOnHeaderClick(bool on) {
  (void)on;
}
void DataGrid::SetSortIndicatorShown(bool on) {
  (void)on;
}
int DataGrid::CompareAlphaNum(const QString& a, const QString& b) {
  (void)a; (void)b; return 0;
}
void DataGrid::SetEditing(bool on) {
  (void)on;
}
bool DataGrid::Editing() const {
  return false;
}
bool DataGrid::MayEdit(int col, int row) const {
  (void)col; (void)row; return false;
}
GridEditor DataGrid::EditorOf(int col, int row) const {
  (void)col; (void)row; return GridEditor::None;
}
bool DataGrid::EditCell(int col, int row, bool dropDown) {
  (void)col; (void)row; (void)dropDown; return false;
}
bool DataGrid::IsEditing() const {
  return false;
}
QWidget* DataGrid::EditorWidget() const {
  return nullptr;
}
bool DataGrid::EndEdit() {
  return false;
}
void DataGrid::CancelEdit() {}
void DataGrid::BeginUpdate() {}
void DataGrid::EndUpdate() {}
bool DataGrid::Updating() const {
  return false;
}
QRect DataGrid::CellRect(int col, int row) const {
  (void)col; (void)row; return {};
}
bool DataGrid::MouseToCell(const QPoint& gridPos, int& col, int& row) const {
  (void)gridPos; (void)col; (void)row; return false;
}
void DataGrid::keyPressEvent(QKeyEvent* e) {
  QTableView::keyPressEvent(e);
}
void DataGrid::keyReleaseEvent(QKeyEvent* e) {
  QTableView::keyReleaseEvent(e);
}
void DataGrid::mousePressEvent(QMouseEvent* e) {
  QTableView::mousePressEvent(e);
}
void DataGrid::mouseMoveEvent(QMouseEvent* e) {
  QTableView::mouseMoveEvent(e);
}
void DataGrid::mouseReleaseEvent(QMouseEvent* e) {
  QTableView::mouseReleaseEvent(e);
}
void DataGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
}
void DataGrid::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
}
void DataGrid::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
}
void DataGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
}
void DataGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
}
void DataGrid::leaveEvent(QEvent* e) {
  QTableView::leaveEvent(e);
}
bool DataGrid::viewportEvent(QEvent* e) {
  return QTableView::viewportEvent(e);
}
bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  return QTableView::edit(index, trigger, event);
}
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
}
QItemSelectionModel::SelectionFlags DataGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  return QTableView::selectionCommand(index, event);
}

}  // namespace hsp
