/*
 * Feeds a grid from a JSON array without copying cells: a fill hands the grid a row count and two
 * functions, and a cell read then goes from source row to grid row, to the number in column 0, to
 * the array element and its text. The functions hold only a weak link to the shared state, so they
 * answer nothing once the owner is gone. A cached map from source rows to grid rows keeps that
 * path short and is dropped when the model's rows move. Rewrites, selection copies, colours and
 * the row menus find their element through the same number.
 */
#include "uGridData.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <set>
#include <vector>

#include "core/uMoneyText.h"
#include "platform/DataGrid.h"
#include "ui/uDm.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridStrc.h"
#include "ui/uTool.h"

namespace {

// The delete link of a tctRemove cell.
constexpr uint8_t kDeleteLink = 4;

bool IsImageText(const std::string& s) { return s.rfind("&sgn", 0) == 0; }

// The row signs and the other pictures of the data module, as the grids'
// shared image list (made once, by the first grid that shows rows).
void EnsureSharedImages() {
  if (!hsp::DataGrid::SharedImages().isEmpty()) return;
  QVector<QPixmap> images;
  for (int i = 0; i < TDm::kImageCount; ++i) images.push_back(TDm::Image(16, i));
  hsp::DataGrid::SetSharedImages(images);
}

}  // namespace

// What the grid's row source reads through: the grid keeps the source's
// functions while it shows the rows, so they must not outlive the bundle's
// rows unnoticed.
struct TGridData::TSource {
  TGridData* Owner = nullptr;
  std::set<int> PlainCols;  // columns rewritten by UpdateColData: no fill hook
  // The grid row of each source row, made again after the rows were sorted,
  // added or removed (the grid's own search walks the rows).
  std::vector<int> RowOfSrc;
  bool MapValid = false;

  // Answers with the inverse of the grid's SourceRow, built in one walk over the data rows. If
  // grid rows 1, 2, 3 show source rows 2, 0, 1 after a sort, RowOfSrc becomes {2, 3, 1} and
  // RowOf(g, 0) gives 2. A source row that no grid row shows gives -1, and so does a number out of
  // range.
  int RowOf(const hsp::DataGrid& g, int src) {
    if (!MapValid) {
      RowOfSrc.assign(static_cast<size_t>(std::max(0, g.Source().Count)), -1);
      for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
        const int s = g.SourceRow(r);
        if (s >= 0 && s < static_cast<int>(RowOfSrc.size())) RowOfSrc[static_cast<size_t>(s)] = r;
      }
      MapValid = true;
    }
    return src >= 0 && src < static_cast<int>(RowOfSrc.size()) ? RowOfSrc[static_cast<size_t>(src)] : -1;
  }
};

namespace {

// The keyboard's way to the menus of a list grid: the menu key (a context
// menu asked by the keyboard) and Shift+F10 on the grid open the menu of
// its current cell, under the cell.
class TMenuKeys : public QObject {
 public:
  explicit TMenuKeys(TGridData* zData) : FData(zData) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    bool asked = false;
    // A context menu asked by the mouse is left alone, since the right button already goes through
    // GridMouseDown.
    if (e->type() == QEvent::ContextMenu)
      asked = static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard;
    else if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      asked = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
    }
    hsp::DataGrid* g = FData->FGrid();
    if (!asked || watched != g || g->IsEditing()) return false;
    // A current cell in a fixed column is moved to the first free one, because ShowMenus turns
    // down column 0 for the row menu.
    const int col = std::max(g->Col(), g->FixedCols()), row = g->Row();
    const QRect cell = g->CellScreenRect(col, row);
    if (cell.isEmpty()) return false;
    return FData->ShowMenus(cell.bottomLeft(), col, row, true);
  }

 private:
  TGridData* FData;
};

}  // namespace

TGridData::TGridData(TGridStrc* pGridStrc) : qGridStrc(pGridStrc), FSource(std::make_shared<TSource>()) {
  FSource->Owner = this;
  EnsureSharedImages();
  if (hsp::DataGrid* g = FGrid()) {
    g->OnMouseDown = [this](QMouseEvent* e, int c, int r) { GridMouseDown(e, c, r); };
    FMenuKeys = std::make_unique<TMenuKeys>(this);
    g->installEventFilter(FMenuKeys.get());
    // The model connections carry a weak pointer, so they neither keep the source alive nor touch
    // it after it is freed.
    std::weak_ptr<TSource> source = FSource;
    auto forget = [source] {
      if (auto s = source.lock()) s->MapValid = false;
    };
    QAbstractItemModel* m = g->model();
    // These signals can change which grid row shows a source row; a stale map would make cells
    // read another row's element.
    FConnections = {QObject::connect(m, &QAbstractItemModel::modelReset, g, forget),
                    QObject::connect(m, &QAbstractItemModel::rowsInserted, g, forget),
                    QObject::connect(m, &QAbstractItemModel::rowsRemoved, g, forget),
                    QObject::connect(m, &QAbstractItemModel::rowsMoved, g, forget),
                    QObject::connect(m, &QAbstractItemModel::layoutChanged, g, forget)};
  }
  if (qGridStrc)
    qGridStrc->SetOnCellColor([this](int c, int r, hsp::GridCellStyle& s) { CellColor(c, r, s); });
}

TGridData::~TGridData() {
  // The grid may still hold the source functions; with Owner null they return empty instead of
  // calling into a half-destroyed object.
  FSource->Owner = nullptr;
  for (const QMetaObject::Connection& c : FConnections) QObject::disconnect(c);
  qBtnMenu.reset();
  if (hsp::DataGrid* g = FGrid()) {
    g->OnMouseDown = nullptr;
    if (FMenuKeys) g->removeEventFilter(FMenuKeys.get());
  }
  if (qGridStrc) qGridStrc->SetOnCellColor(nullptr);
}

hsp::DataGrid* TGridData::FGrid() const { return qGridStrc ? qGridStrc->FGrid() : nullptr; }

TGridBtnMenu* TGridData::BtnMenu() {
  if (!qBtnMenu) qBtnMenu = std::make_unique<TGridBtnMenu>(FGrid());
  return qBtnMenu.get();
}

// ---- cells

QString TGridData::CellText(int ACol, int ARow, const ISuperObject& zRow, bool zPlain) const {
  if (!qGridStrc || ACol <= 0 || ACol >= qGridStrc->FieldCount() || !zRow.IsObject()) return {};
  const TCol& c = qGridStrc->ColList()[ACol];
  if (c.ColType.Has(tctRemove)) return QString::fromStdString(GridBtnHtml(kDeleteLink));
  if (c.Field.empty() || !zRow.Has(c.Field)) return {};
  if (c.ColType.Has(tctCheck) || c.ColType.Has(tctRadio))
    return TJons::BV(zRow, c.Field) ? QStringLiteral("1") : QStringLiteral("0");
  std::string text = TJons::S(zRow, c.Field);
  if (!zPlain && !IsImageText(text) && qOnCellFill) qOnCellFill(FGrid(), ACol, ARow, text, zRow);
  // money with the book's places, whatever the page made of the figure
  text = MoneyFieldText(c.Field, text);
  return QString::fromStdString(text);
}

// Swaps the row source and rebuilds what hangs on the rows inside one update bracket: old row
// buttons off, new source in, checks and buttons on, then the callbacks, then the old current
// cell. For an empty array the merged text row is written last, after the callbacks have run.
void TGridData::FillGridData(bool zCheckState) {
  hsp::DataGrid* grid = FGrid();
  if (!grid) return;
  hsp::DataGrid& g = *grid;
  const int curRow = g.Row();
  const int curCol = g.Col();
  g.SetShowSelection(true);
  g.BeginUpdate();
  if (qBtnMenu) qBtnMenu->ClearColBtn();
  FSource->PlainCols.clear();
  const ISuperObject rows = qDataRow ? TJons::Arr(*qDataRow) : ISuperObject::Array();
  const int n = static_cast<int>(rows.Length());
  std::weak_ptr<TSource> source = FSource;
  hsp::GridSource src;
  src.Count = n;
  // Runs when the grid asks for a text, possibly long after this method returned, so it captures
  // only the weak pointer and looks the element up afresh; the local array above serves for the
  // count alone.
  src.Text = [source](int col, int sourceRow) -> QString {
    auto s = source.lock();
    if (!s || !s->Owner) return {};
    TGridData& d = *s->Owner;
    const int row = s->RowOf(*d.FGrid(), sourceRow);
    return d.CellText(col, row, d.GetRowData(row), s->PlainCols.count(col) > 0);
  };
  src.Comment = [source](int col, int sourceRow) -> QString {
    auto s = source.lock();
    if (col != 0 || !s || !s->Owner) return {};
    TGridData& d = *s->Owner;
    const ISuperObject row = d.GetRowData(s->RowOf(*d.FGrid(), sourceRow));
    const ISuperObject* ct = row.IsObject() ? row.Find("UpdateCt") : nullptr;
    if (!ct || ct->DataType() == stNull || ct->AsString().empty() || ct->AsInteger() != 0) return {};
    return QString::fromUtf8(kGridLocalRowComment);
  };
  FSource->MapValid = false;
  g.SetSource(std::move(src));
  // Cleared a second time because a read during SetSource may have built the map before the rows
  // were in their final place.
  FSource->MapValid = false;
  // Leaves one data row for the text: with one fixed row and a footer that is 1 + 1 + 1 = 3 rows.
  if (n == 0) g.SetRowCount(g.FixedRows() + 1 + (g.FooterVisible() ? 1 : 0));
  qNoData = n == 0;
  if (n > 0 && qGridStrc) {
    qGridStrc->FillGridCheck(zCheckState);
    const int btnCol = qGridStrc->GetColTypeIndex(tctBtn);
    if (qBtnMenu && btnCol > 0) qBtnMenu->FillColBtn(btnCol);
  }
  if (qFillDataDone) qFillDataDone();
  if (qSetAddBtnPost) qSetAddBtnPost();
  // The old row is taken up again by position, and only if it is still a data row; after a shorter
  // list the grid keeps its own current cell.
  if (n > 0 && curRow >= g.FirstDataRow() && curRow <= g.LastDataRow())
    g.SetCurrent(std::max(curCol, g.FixedCols()), curRow);
  if (n == 0) {
    const int first = g.FixedCols();
    const int row = g.FirstDataRow();
    if (g.ColCount() - first > 1) g.MergeCells(first, row, g.ColCount() - first, 1);
    g.SetCells(first, row, QString::fromUtf8(kGridNoDataText));
    g.SetShowSelection(false);
  }
  g.EndUpdate();
}

void TGridData::WriteRow(int pRow, const ISuperObject& zRow) {
  hsp::DataGrid& g = *FGrid();
  const auto& cols = qGridStrc->ColList();
  // Starts at 1 because column 0 holds the number that ties the row to its element.
  for (int c = 1; c < static_cast<int>(cols.size()) && c < g.ColCount(); ++c) {
    const TCol& col = cols[c];
    if (col.Field.empty()) continue;
    if (col.ColType.Has(tctCheck) || col.ColType.Has(tctRadio)) {
      g.SetChecked(c, pRow, TJons::BV(zRow, col.Field));
      continue;
    }
    std::string text = TJons::S(zRow, col.Field);
    if (qOnCellFill) qOnCellFill(&g, c, pRow, text, zRow);
    // a row written again shows its money as the fill did
    g.SetCells(c, pRow, QString::fromStdString(MoneyFieldText(col.Field, text)));
  }
}

void TGridData::UpdateRowData(int pRow) {
  hsp::DataGrid* g = FGrid();
  if (!g || !qGridStrc) return;
  // An open editor is committed first, so its value is in before the element is read and the row
  // rewritten.
  EndEdit();
  const ISuperObject row = GetRowData(pRow);
  if (row.IsNil()) return;
  g->BeginUpdate();
  WriteRow(pRow, row);
  g->EndUpdate();
  if (qSetAddBtnPost) qSetAddBtnPost();
}

void TGridData::UpdateColData(const std::string& pColField) {
  hsp::DataGrid* grid = FGrid();
  if (!grid || !qGridStrc) return;
  const int col = qGridStrc->GetFieldIndex(pColField);
  if (col <= 0 || col >= grid->ColCount()) return;
  hsp::DataGrid& g = *grid;
  const TCol& c = qGridStrc->ColList()[col];
  const bool isCheck = c.ColType.Has(tctCheck) || c.ColType.Has(tctRadio);
  // Remembered until the next fill, so later repaints of this column also skip the hook, not just
  // this pass.
  FSource->PlainCols.insert(col);
  g.BeginUpdate();
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
    const ISuperObject row = GetRowData(r);
    if (row.IsNil()) continue;
    if (isCheck) {
      g.SetChecked(col, r, TJons::BV(row, c.Field));
    } else if (g.SourceRow(r) >= 0) {
      g.ResetCell(col, r);  // the source reads the member again, plainly
    } else {
      g.SetCells(col, r, QString::fromStdString(MoneyFieldText(c.Field, TJons::S(row, c.Field))));
    }
  }
  g.EndUpdate();
}

// ---- rows

int TGridData::GetDataIdx(int RowIndex) const {
  hsp::DataGrid* g = FGrid();
  if (!g || !qDataRow || RowIndex < g->FirstDataRow() || RowIndex > g->LastDataRow()) return -1;
  bool ok = false;
  // The number is read from the cell rather than derived from the position, so the link survives a
  // sort: a cell "3" gives index 2. Text that is no number, 0, or a number past the array's end
  // gives -1.
  const int number = g->Cells(0, RowIndex).trimmed().toInt(&ok);
  const int idx = number - 1;
  if (!ok || idx < 0 || idx >= static_cast<int>(TJons::Arr(*qDataRow).Length())) return -1;
  return idx;
}

ISuperObject TGridData::GetRowData(int RowIndex) const {
  const int idx = GetDataIdx(RowIndex);
  return idx < 0 ? ISuperObject() : qDataRow->At(static_cast<size_t>(idx));
}

ISuperObject TGridData::SelectRows() const {
  ISuperObject arr = ISuperObject::Array();
  hsp::DataGrid* g = FGrid();
  if (!g) return arr;
  for (int r : g->SelectedRows()) {
    const ISuperObject row = GetRowData(r);
    if (!row.IsNil()) arr.Add(row.Clone());
  }
  return arr;
}

// Walks the array, not the grid, so the list is in array order. With elements {a:1, b:7}, {a:2,
// b:8}, {a:1, b:9}, GetValList("a", "1", "b", -1) gives "7,9"; naming the first element's grid row
// as notRow gives "9".
std::string TGridData::GetValList(const std::string& KeyName, const std::string& KeyValue, const std::string& ToKey,
                                  int notRow) const {
  if (!qDataRow) return "";
  const int skip = notRow >= 0 ? GetDataIdx(notRow) : -1;
  std::string list;
  const ISuperObject rows = TJons::Arr(*qDataRow);
  for (size_t i = 0; i < rows.Length(); ++i) {
    if (static_cast<int>(i) == skip) continue;
    const ISuperObject row = rows.At(i);
    if (TJons::S(row, KeyName) != KeyValue) continue;
    if (!list.empty()) list += ',';
    list += TJons::S(row, ToKey);
  }
  return list;
}

void TGridData::EndEdit() {
  if (hsp::DataGrid* g = FGrid()) g->EndEdit();
}

// ---- events

void TGridData::CellColor(int ACol, int ARow, hsp::GridCellStyle& AStyle) {
  hsp::DataGrid* g = FGrid();
  if (!qOnCellColor || !g || ARow < g->FirstDataRow() || ARow > g->LastDataRow()) return;
  TGridDrawState state = 0;
  if (AStyle.Selected) state |= gdSelected;
  if (AStyle.Current) state |= gdFocused;
  if (AStyle.Fixed) state |= gdFixed;
  qOnCellColor(GetRowData(ARow), state, AStyle);
}

void TGridData::GridMouseDown(QMouseEvent* e, int ACol, int ARow) {
  if (!e || e->button() != Qt::RightButton) return;
  ShowMenus(e->globalPosition().toPoint(), ACol, ARow);
}

// Decides between the two menus for mouse and keyboard alike. The batch menu needs a tool bar and
// at least two selected rows and does not check the cell; the row menu needs a data row with an
// element and a column above 0.
bool TGridData::ShowMenus(const QPoint& zGlobal, int ACol, int ARow, bool zByKey) {
  hsp::DataGrid* g = FGrid();
  if (!g) return false;
  if (qToolBar && g->SelectedRowCount() > 1) {
    qToolBar->ShowMenu(zGlobal.x(), zGlobal.y(), ACol, ARow, zByKey);
    return true;
  }
  if (!qBtnMenu || ARow <= 0 || ACol <= 0 || GetRowData(ARow).IsNil()) return false;
  qBtnMenu->ShowMenu(zGlobal.x(), zGlobal.y(), ARow, ACol, zByKey);
  return true;
}

