/*
 * Holds the column descriptions of a data grid and makes the grid follow them. The AddCol methods
 * fill the list, and FillGridHeader turns it into header cells, widths, merges and column kinds.
 * Entry i of the list describes grid column i, so InsertCol and RemoveCol change both together.
 * The hooks set by the constructor read the same list whenever the grid asks for an alignment, a
 * colour or an edit text. Widths held by the TGridIni go before the described ones, and the
 * destructor hands the current ones back to it.
 */
#include "uGridStrc.h"

#include <algorithm>

#include "core/uFunction.h"
#include "platform/BgrColor.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uGridIni.h"

namespace {

// Text colours of signed amounts: blue above zero, red below.
constexpr uint32_t kPlusBgr = 0xFF0000;
constexpr uint32_t kMinusBgr = 0x0000FF;
constexpr int kCheckColWidth = 35;

Qt::Alignment ToQt(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

int FontSizeOfZoom() {
  switch (ZoomLevel) {
    case 2:
      return 11;
    case 3:
      return 12;
    default:
      return 10;
  }
}

// A Boolean member of a column head (a missing one is false).
bool Flag(const ISuperObject& c, const char* key) { return TJons::BV(c, key); }

// Builds a column from its JSON head. Each true member of the table adds its type; "IsAud" is left
// to AddCol, which may drop the column for it. An alignment text other than the two compared gives
// left.
TCol ColOfHead(const ISuperObject& c) {
  TColTypes t;
  struct {
    const char* key;
    TColType type;
  } const kinds[] = {{"auto", tctAutoCol},       {"IsBtn", tctBtn},     {"IsState", tctState},
                     {"IsID", tctID},            {"IsCheck", tctCheck}, {"IsDouble", tctDouble},
                     {"IsMInput", tctMInput},    {"IsOldData", tctOldDataCol}, {"IsShow", tctShow},
                     {"IsPrint", tctPrint}};
  for (const auto& k : kinds)
    if (Flag(c, k.key)) t.Include(k.type);
  TCol col;
  std::string title = TJons::S(c, "ColH");
  const std::string alg = TJons::S(c, "alg");
  col.SetItem(TJons::S(c, "fld"), TJons::S(c, "cpt"), static_cast<int32_t>(TJons::IV(c, "w")),
              alg == "右对齐" ? taRightJustify : alg == "居中对齐" ? taCenter : taLeftJustify, t,
              Flag(c, "IsEdit"), title);
  return col;
}

bool AuditsByHand() { return UserMain && UserMain->B_IsAdu(); }

}  // namespace

// Without a grid the object still serves as a plain list of columns. The hooks capture this
// object, so the destructor must clear them.
TGridStrc::TGridStrc(hsp::DataGrid* AOwner, TGridIni* cGridIni)
    : qGrid(AOwner), qPriColData(ISuperObject::Array()), qGridIni(cGridIni) {
  qDefFontSize = FontSizeOfZoom();
  qIsOEColor = true;
  if (!qGrid) return;
  qGrid->OnAlign = [this](int c, int r, Qt::Alignment& a) { GetAlignment(c, r, a); };
  qGrid->OnEditText = [this](int c, int r, QString& t) { GetEditText(c, r, t); };
  qGrid->OnCellColor = [this](int c, int r, hsp::GridCellStyle& s) { GetCellColor(c, r, s); };
  SetDefFontSize(qDefFontSize);
}

TGridStrc::~TGridStrc() {
  if (qGrid && qGridIni) {
    ISuperObject widths = ISuperObject::Object();
    // The list and the grid may differ in length, so only columns present in both are noted.
    // SetColWidth merges them into the settings in memory, which means the TGridIni must outlive
    // this object.
    const int n = std::min(FieldCount(), qGrid->ColCount());
    for (int i = 0; i < n; ++i)
      if (!qColList[i].Field.empty()) widths.SetI(qColList[i].Field, qGrid->ColWidths(i));
    qGridIni->SetColWidth(widths);
  }
  if (qGrid) {
    qGrid->OnAlign = nullptr;
    qGrid->OnEditText = nullptr;
    qGrid->OnCellColor = nullptr;
  }
}

// Cell colours are worked out while painting, so this setter, like the other colour setters, only
// has to ask for a repaint.
void TGridStrc::SetIsOEColor(bool v) {
  qIsOEColor = v;
  if (qGrid) qGrid->viewport()->update();
}

void TGridStrc::SetColorList(const QStringList& v) {
  qColorList = v;
  if (qGrid) qGrid->viewport()->update();
}

bool TGridStrc::IsColorCell(int ACol, int ARow) const {
  // Entries are written "column:row": column 3 of row 12 is "3:12".
  return qColorList.contains(QString::number(ACol) + ':' + QString::number(ARow));
}

void TGridStrc::SetIsLockColor(bool v) {
  qIsLockColor = v;
  if (qGrid) qGrid->viewport()->update();
}

void TGridStrc::SetDefFontSize(int v) {
  qDefFontSize = v;
  if (!qGrid) return;
  // The fixed cells get this named font, while the data cells keep their own family and change
  // only in size.
  QFont fixed(QStringLiteral("微软雅黑"));
  fixed.setPointSize(v);
  fixed.setBold(false);
  qGrid->SetFixedFont(fixed);
  QFont f = qGrid->font();
  f.setPointSize(v);
  qGrid->setFont(f);
}

// ---- columns

void TGridStrc::AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
                       TColTypes pColType, bool pIsEdit, TGridEvent ListFun, const std::string& pTitle) {
  TCol c;
  c.SetItem(pField, pCaption, pWidth, pAlg, pColType, pIsEdit, pTitle);
  c.ListFun = std::move(ListFun);
  qColList.push_back(std::move(c));
}

// Replaces the whole list and refills the header, unlike the other AddCol, which appends one
// column and leaves the grid alone. The null check stands before the clearing, so a bad head
// leaves the old columns in place.
void TGridStrc::AddCol(const ISuperObject& pColHead) {
  if (TJons::IsNull(pColHead)) TCon::Err("数据库基础数据错误！");
  qColList.clear();
  // FillGridHeader knows one or two header rows; with 0 it returns at once and the grid keeps its
  // columns.
  if (qGrid) qGrid->SetFixedRows(static_cast<int>(std::clamp<int64_t>(TJons::IV(pColHead, "Count"), 0, 2)));
  const bool audits = AuditsByHand();
  for (const ISuperObject& c : TJons::Arr(pColHead.A("Col"))) {
    // A head without "IsShow" counts as shown. Flag alone would read the missing member as false
    // and drop the column.
    if (c.Has("IsShow") && !Flag(c, "IsShow")) continue;
    TCol col = ColOfHead(c);
    if (Flag(c, "IsAud")) {
      // Audit columns are left out unless UserMain exists and reports auditing.
      if (!audits) continue;
      col.ColType.Include(tctAud);
    }
    qColList.push_back(std::move(col));
  }
  FillGridHeader();
}

// Such a column gets no place in the grid: it is kept as JSON in a list of its own and comes out
// only through ColStrc, after the shown columns.
void TGridStrc::AddPriCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
                          TColTypes pColType, bool pIsEdit, TGridEvent ListFun, const std::string& pTitle) {
  TCol c;
  c.SetItem(pField, pCaption, pWidth, pAlg, pColType, pIsEdit, pTitle);
  qPriColData.Add(c.ColData());
}

void TGridStrc::PriColClear() { qPriColData = ISuperObject::Array(); }
void TGridStrc::ColClear() { qColList.clear(); }

int TGridStrc::SavedWidth(const TCol& c) const {
  if (qGridIni && !c.Field.empty()) {
    const int w = qGridIni->Width(c.Field);
    // A saved 0 is a valid width; only a negative answer means that none is saved.
    if (w >= 0) return w;
  }
  return c.Width;
}

void TGridStrc::ApplyStretch() {
  if (!qGrid) return;
  int stretch = -1;
  // The search starts at 1, so column 0 never stretches. The first column marked tctAutoCol wins,
  // and with none the -1 turns stretching off.
  for (int i = 1; i < FieldCount(); ++i)
    if (qColList[i].ColType.Has(tctAutoCol)) {
      stretch = i;
      break;
    }
  qGrid->SetStretchColumn(stretch);
}

// Check-box and radio columns are such in every data row; the row menu's
// button column is set by the row menu when it places its buttons.
void TGridStrc::ApplyColumnKinds() {
  for (int i = qGrid->FixedCols(); i < FieldCount() && i < qGrid->ColCount(); ++i) {
    const TColTypes t = qColList[i].ColType;
    hsp::GridColumnKind k = t.Has(tctCheck)   ? hsp::GridColumnKind::Check
                            : t.Has(tctRadio) ? hsp::GridColumnKind::Radio
                                              : hsp::GridColumnKind::Text;
    // A button column whose description says no more than text keeps its kind; otherwise refilling
    // the header would undo what the row menu has set.
    if (qGrid->ColumnKind(i) != hsp::GridColumnKind::Button || k != hsp::GridColumnKind::Text)
      qGrid->SetColumnKind(i, k);
  }
}

void TGridStrc::FillGridHeader() {
  if (!qGrid || qGrid->FixedRows() < 1) return;
  hsp::DataGrid& g = *qGrid;
  g.BeginUpdate();
  const int fixed = g.FixedRows();
  const int last = fixed - 1;
  // The grid keeps one column even when the list is empty.
  g.SetColCount(std::max(1, FieldCount()));
  // Merges of an earlier header are undone before any cell is written, as the new titles may run
  // over other columns.
  for (int r = 0; r < fixed; ++r)
    for (int i = 0; i < g.ColCount(); ++i) g.SplitCells(i, r);
  ApplyStretch();
  for (int i = 0; i < FieldCount(); ++i) {
    const TCol& c = qColList[i];
    for (int r = 0; r < fixed; ++r) g.SetCells(i, r, QString());
    g.SetCells(i, last, QString::fromStdString(c.Caption));
    const int w = SavedWidth(c);
    // A fixed column described with width 0 keeps the width it has; in the other columns a 0 is
    // applied.
    if (i >= g.FixedCols() || w > 0) g.SetColWidths(i, w);
    if (!c.Title.empty() && last > 0) g.SetCells(i, last - 1, QString::fromStdString(c.Title));
  }
  ApplyColumnKinds();
  // Leaves one data row under the header, plus the footer when it is shown: two header rows and a
  // footer make 4 rows.
  g.SetRowCount(fixed + 1 + (g.FooterVisible() ? 1 : 0));
  if (fixed == 2) {
    // Runs of one title merged in row 0; an untitled column shows its caption over both rows.
    int runStart = -1;
    std::string runTitle;
    // Ends the open run before column end. With titles A, A, none, B in columns 1 to 4, columns 1
    // and 2 are merged in row 0, column 3 is merged over both rows, and B, a run of one, stays
    // unmerged.
    auto closeRun = [&](int end) {
      if (runStart >= 0 && end - runStart > 1) g.MergeCells(runStart, 0, end - runStart, 1);
      runStart = -1;
    };
    for (int i = g.FixedCols(); i < FieldCount(); ++i) {
      const TCol& c = qColList[i];
      if (c.Title.empty()) {
        closeRun(i);
        g.SetCells(i, 0, QString::fromStdString(c.Caption));
        g.MergeCells(i, 0, 1, fixed);
      } else if (runStart < 0 || c.Title != runTitle) {
        closeRun(i);
        runStart = i;
        runTitle = c.Title;
      }
    }
    closeRun(FieldCount());
  }
  g.EndUpdate();
}

ISuperObject TGridStrc::ColStrc() const {
  ISuperObject arr = ISuperObject::Array();
  for (const TCol& c : qColList) arr.Add(c.ColData());
  // Cloned, so that changing the returned array leaves the kept list as it is.
  for (const ISuperObject& c : qPriColData)
    if (!TJons::IsNull(c)) arr.Add(c.Clone());
  return arr;
}

// An index outside the list gives an empty column of type tctNode instead of failing, so callers
// need no range check. GetFieldType answers the same type.
TCol TGridStrc::GetColHeader(int Idx) const {
  if (Idx >= 0 && Idx < FieldCount()) return qColList[Idx];
  TCol c;
  c.SetItem("", "", 0, taCenter, TColTypes{tctNode}, false, "");
  return c;
}

// The first match counts, and an empty name finds the first column without a field.
int TGridStrc::GetFieldIndex(const std::string& FieldName) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (qColList[i].Field == FieldName) return i;
  return -1;
}

std::string TGridStrc::GetFieldName(int FieldIndex) const {
  return FieldIndex >= 0 && FieldIndex < FieldCount() ? qColList[FieldIndex].Field : std::string();
}

TColTypes TGridStrc::GetFieldType(int FieldIndex) const {
  return FieldIndex >= 0 && FieldIndex < FieldCount() ? qColList[FieldIndex].ColType : TColTypes{tctNode};
}

int TGridStrc::GetColTypeIndex(TColType pColType) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (qColList[i].ColType.Has(pColType)) return i;
  return -1;
}

std::string TGridStrc::GetColTypeValue(TColType pColType, int pRow) const {
  const int i = GetColTypeIndex(pColType);
  // Both "not found" (-1) and column 0 give an empty text.
  if (!qGrid || i <= 0 || i >= qGrid->ColCount()) return "";
  return qGrid->Cells(i, pRow).toStdString();
}

void TGridStrc::EditColArr(TIntArr& aList) const {
  aList.clear();
  // One entry for each column, its own index or -1: with columns 1 and 3 of four editable, the
  // list is -1, 1, -1, 3.
  for (int i = 0; i < FieldCount(); ++i) aList.push_back(qColList[i].IsEdit ? i : -1);
}

void TGridStrc::FillGridCheck(bool zCheckState) {
  if (!qGrid) return;
  for (int i = qGrid->FixedCols(); i < FieldCount() && i < qGrid->ColCount(); ++i) {
    const TCol& c = qColList[i];
    // Only check and radio columns without a field are set, those that merely select rows. A check
    // column bound to a field shows data and is passed over.
    if (!c.Field.empty() || !(c.ColType.Has(tctCheck) || c.ColType.Has(tctRadio))) continue;
    qGrid->SetColumnKind(i, c.ColType.Has(tctCheck) ? hsp::GridColumnKind::Check : hsp::GridColumnKind::Radio);
    for (int r = qGrid->FirstDataRow(); r <= qGrid->LastDataRow(); ++r) qGrid->SetChecked(i, r, zCheckState);
  }
}

// Moves text, check state and comment of the data cells by pBy columns: 1 opens a gap at pFrom, -1
// closes one. The grid must have its larger column count meanwhile, so InsertCol grows it before
// the call and RemoveCol shrinks it after.
void TGridStrc::ShiftDataCells(int pFrom, int pBy) {
  // Rows read from a source show their cells from the descriptions, which
  // have moved already; rows written by code move their written cells.
  hsp::DataGrid& g = *qGrid;
  const int cols = g.ColCount();
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
    const bool sourced = g.SourceRow(r) >= 0;
    auto moveCell = [&](int to, int from) {
      if (sourced) {
        g.ResetCell(to, r);
      } else {
        g.SetCells(to, r, from >= 0 && from < cols ? g.Cells(from, r) : QString());
      }
      g.SetChecked(to, r, from >= 0 && from < cols && g.Checked(from, r));
      g.SetComment(to, r, from >= 0 && from < cols ? g.Comment(from, r) : QString());
    };
    if (pBy > 0) {
      // With 5 columns and a gap at 2, column 4 takes from 3, then 3 from 2. Going upwards would
      // copy the first moved cell into all the rest. Column 2 itself is left for InsertCol to
      // fill.
      for (int c = cols - 1; c >= pFrom + pBy; --c) moveCell(c, c - pBy);
    } else {
      // Moving left, each cell is read before it is overwritten; the last column has no neighbour
      // and is emptied.
      for (int c = pFrom; c < cols; ++c) moveCell(c, c - pBy < cols ? c - pBy : -1);
    }
  }
}

void TGridStrc::InsertCol(const std::string& pValue, int pColIndex, const std::string& pField,
                          const std::string& pCaption, int pWidth, TAlignment pAlg, TColTypes pColType, bool pIsEdit,
                          TGridEvent ListFun) {
  // Only a match after column 0 refuses the insertion; the same field name in column 0 does not.
  if (!qGrid || GetFieldIndex(pField) > 0) return;
  hsp::DataGrid& g = *qGrid;
  // Column 0 keeps its place, and an index past the end appends: 9 in a list of 4 becomes 4. The
  // list must hold at least one column, as the lower bound may not exceed the upper.
  pColIndex = std::clamp(pColIndex, 1, FieldCount());
  TCol c;
  c.SetItem(pField, pCaption, pWidth, pAlg, pColType, pIsEdit, "");
  c.ListFun = std::move(ListFun);
  g.BeginUpdate();
  // Stretching is off while columns move; ApplyStretch then finds the stretch column at its new
  // index.
  g.SetStretchColumn(-1);
  // Widths and kinds are noted before the grid grows, so that column i can take the old values of
  // column i - 1.
  std::vector<int> widths;
  for (int i = 0; i < g.ColCount(); ++i) widths.push_back(g.ColWidths(i));
  std::vector<hsp::GridColumnKind> kinds;
  for (int i = 0; i < g.ColCount(); ++i) kinds.push_back(g.ColumnKind(i));
  // The list changes before ShiftDataCells runs, because cells of sourced rows are drawn from the
  // descriptions.
  qColList.insert(qColList.begin() + pColIndex, std::move(c));
  g.SetColCount(std::max(g.ColCount() + 1, FieldCount()));
  for (int r = 0; r < g.FixedRows(); ++r)
    for (int i = g.ColCount() - 1; i > pColIndex; --i) g.SetCells(i, r, g.Cells(i - 1, r));
  for (int i = g.ColCount() - 1; i > pColIndex; --i) {
    g.SetColWidths(i, widths[i - 1]);
    g.SetColumnKind(i, kinds[i - 1]);
  }
  ShiftDataCells(pColIndex, 1);
  g.SetColumnKind(pColIndex, pColType.Has(tctCheck) ? hsp::GridColumnKind::Check : hsp::GridColumnKind::Text);
  g.SetCells(pColIndex, 0, QString::fromStdString(pCaption));
  for (int r = 1; r < g.FixedRows(); ++r) g.SetCells(pColIndex, r, QString::fromStdString(pCaption));
  // The width given is used as it is; a width saved for the field is not looked up here.
  g.SetColWidths(pColIndex, pWidth);
  const QString value = QString::fromStdString(pValue);
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) g.SetCells(pColIndex, r, value);
  ApplyStretch();
  g.EndUpdate();
}

void TGridStrc::InsertCol(bool pCheckState, int pColIndex, const std::string& pField, const std::string& pCaption) {
  if (!qGrid || GetFieldIndex(pField) > 0) return;
  InsertCol("", pColIndex, pField, pCaption, kCheckColWidth, taCenter, TColTypes{tctCheck}, true);
  // Looked up again, because the call above may have moved the index into range.
  const int i = GetFieldIndex(pField);
  if (i <= 0) return;
  qGrid->SetColumnKind(i, hsp::GridColumnKind::Check);
  for (int r = qGrid->FirstDataRow(); r <= qGrid->LastDataRow(); ++r) qGrid->SetChecked(i, r, pCheckState);
}

void TGridStrc::RemoveCol(const std::string& pField) {
  const int idx = GetFieldIndex(pField);
  if (!qGrid || idx < 0) return;
  hsp::DataGrid& g = *qGrid;
  g.BeginUpdate();
  g.SetStretchColumn(-1);
  qColList.erase(qColList.begin() + idx);
  const int cols = g.ColCount();
  for (int r = 0; r < g.FixedRows(); ++r)
    for (int i = idx; i + 1 < cols; ++i) g.SetCells(i, r, g.Cells(i + 1, r));
  // No copy of the old widths is needed here: going left to right, column i + 1 is still unchanged
  // when it is read.
  for (int i = idx; i + 1 < cols; ++i) {
    g.SetColWidths(i, g.ColWidths(i + 1));
    g.SetColumnKind(i, g.ColumnKind(i + 1));
  }
  ShiftDataCells(idx, -1);
  g.SetColCount(cols - 1);
  ApplyStretch();
  g.EndUpdate();
}

// ---- handlers

bool TGridStrc::IsNoDataCell(int ACol, int ARow) const {
  // The "no data" text counts only in a merged data cell, so an ordinary cell with the same text
  // is treated as data. The text is read from the merge's origin, whichever of its cells is asked
  // about.
  if (!qGrid || ARow < qGrid->FirstDataRow() || !qGrid->IsMergedCell(ACol, ARow)) return false;
  const QPoint o = qGrid->MergeOrigin(ACol, ARow);
  return qGrid->Cells(o.x(), o.y()) == QString::fromUtf8(kGridNoDataText);
}

Qt::Alignment TGridStrc::Alg(int ARow, int ACol) const {
  if (ACol >= 0 && ACol < FieldCount()) return ToQt(qColList[ACol].Alg);
  return Qt::AlignRight | Qt::AlignVCenter;
}

void TGridStrc::GetAlignment(int ACol, int ARow, Qt::Alignment& AAlign) {
  if (IsNoDataCell(ACol, ARow)) {
    AAlign = Qt::AlignLeft | Qt::AlignVCenter;
    return;
  }
  // The footer row counts as fixed here and is centred like the header. The caller's event runs
  // afterwards and can change the result, except for the "no data" cell, which has returned
  // already.
  const bool fixed = qGrid && (ARow < qGrid->FixedRows() || ACol < qGrid->FixedCols() ||
                               (qGrid->FooterVisible() && ARow == qGrid->RowCount() - 1));
  AAlign = fixed ? Qt::AlignCenter : Alg(ARow, ACol);
  if (pOnAlignEvent) pOnAlignEvent(ACol, ARow, AAlign);
}

void TGridStrc::BFColor(TColorType pColorType, hsp::GridCellStyle& AStyle) {
  AStyle.Background = TDm::BGColor(pColorType);
  AStyle.Text = TDm::TextColor(pColorType);
}

void TGridStrc::FFColor(TColorType pColorType, hsp::GridCellStyle& AStyle) {
  AStyle.Text = TDm::TextColor(pColorType);
}

void TGridStrc::OEColor(int ARow, hsp::GridCellStyle& AStyle) {
  AStyle.Background = TDm::BGColor(ARow % 2 == 1 ? cltOdd : cltEven);
}

// Collects the colours in a copy of the style. The order of the branches is their rank: cells in
// the colour list, then the row's state, then lock colouring, then the choices with or without
// alternating rows. Fixed cells and the "no data" cell return at once and do not reach the
// caller's hook either.
void TGridStrc::GetCellColor(int ACol, int ARow, hsp::GridCellStyle& AStyle) {
  if (!qGrid || AStyle.Fixed || ARow < qGrid->FirstDataRow() || ACol < qGrid->FixedCols() ||
      IsNoDataCell(ACol, ARow))
    return;
  hsp::DataGrid& g = *qGrid;
  // A selected row keeps the selection's colours; fonts still apply.
  hsp::GridCellStyle chosen = AStyle;
  const int stateCol = GetColTypeIndex(tctState);
  const QString state = stateCol > 0 && stateCol < g.ColCount() ? g.Cells(stateCol, ARow) : QString();
  if (!qColorList.isEmpty() && IsColorCell(ACol, ARow)) {
    BFColor(cltErr, chosen);
  } else if (state == QLatin1String("0") || state == QLatin1String("2")) {
    // States 0 and 2 share the deletion colours; only 0 is struck through as well.
    BFColor(cltDel, chosen);
    if (state == QLatin1String("0")) chosen.Font.setStrikeOut(true);
  } else if (qIsLockColor) {
    // With lock colouring on, editable cells alternate by row whatever qIsOEColor says.
    if (g.MayEdit(ACol, ARow))
      OEColor(ARow, chosen);
    else
      BFColor(cltLock, chosen);
  } else if (!qIsOEColor && !g.MayEdit(ACol, ARow)) {
    // With alternation off, a read-only cell takes the even colour on odd rows too. An editable
    // cell that is neither current nor a button matches no branch and keeps the grid's colours.
    BFColor(cltEven, chosen);
  } else if (!qIsOEColor && ACol == g.Col() && ARow == g.Row() && !g.IsButtonCell(ACol, ARow)) {
    BFColor(cltSelect, chosen);
  } else if (qIsOEColor) {
    OEColor(ARow, chosen);
  } else if (g.IsButtonCell(ACol, ARow)) {
    BFColor(cltNode, chosen);
  }
  // The amount is read from one column but colours the text of each data cell in the row, over the
  // text colour chosen above: a negative amount in a row of state 0 is red on the deletion
  // background.
  const int minusCol = GetColTypeIndex(tctMinus);
  if (minusCol > 0 && minusCol < g.ColCount()) {
    const QString amount = g.Cells(minusCol, ARow);
    if (!amount.trimmed().isEmpty()) {
      // A text that is not a number counts as 0 and, like 0 itself, leaves the text colour alone.
      const int sign = TFun::EqualFloat(StrToFloatDef(amount.toStdString(), 0), 0);
      if (sign > 0) chosen.Text = hsp::BgrToColor(kPlusBgr);
      if (sign < 0) chosen.Text = hsp::BgrToColor(kMinusBgr);
    }
  }
  if (AStyle.Selected) {
    AStyle.Font = chosen.Font;
  } else {
    AStyle = chosen;
  }
  // Runs last, for selected rows as well, so the caller's hook can override what was chosen here.
  if (qOnCellColor) qOnCellColor(ACol, ARow, AStyle);
}

void TGridStrc::GetEditText(int ACol, int ARow, QString& AText) {
  if (!qGrid || ARow < qGrid->FirstDataRow()) return;
  const TColTypes t = GetFieldType(ACol);
  // Other columns, and columns outside the list, open with their text unchanged.
  if (!t.Has(tctNum) && !t.Has(tctDouble)) return;
  double v = 0;
  // The number is parsed and written anew for the editor; a text that does not parse opens as 0.
  AText = TryStrToFloat(AText.toStdString(), v) ? QString::fromStdString(TFun::FloatToStrB(v, 10))
                                                 : QStringLiteral("0");
}
