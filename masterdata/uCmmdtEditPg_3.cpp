/*
 * Turns a commodity's property variants into grid rows and back. AfterCreation fills the grid from
 * the commodity given by InitCommdt, so that call has to come first. Typing, the row links, the
 * batch pop-up and the batch fill then change grid cells alone; the commodity sees none of it
 * until CheckData reads the rows back. A row counts only while its combination cell holds text,
 * which is what IsUsedRow tests. The batch pop-up is a shared window that the dialog borrows, so
 * it is closed and given back before the page goes.
 */
#include "masterdata/uCmmdtEditPg_3.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "masterdata/uCmmdtClass.h"
#include "platform/DataGrid.h"
#include "ui/uDialog.h"
#include "ui/uGridStrc.h"
#include "ui/uNumEditBat.h"
#include "ui/uSingleSelect.h"

using hsp::DataGrid;
using hsp::GridEditor;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTop = 64;  // the grid below the captions and the button

}  // namespace

TFCmmdtEditPg_3::TFCmmdtEditPg_3(QWidget* AOwner) : TFrFrameParent(AOwner) {
  setObjectName(QStringLiteral("FCmmdtEditPg_3"));
  lbl_ProCpt = new QLabel(this);
  lbl_ProCpt->setObjectName(QStringLiteral("lbl_ProCpt"));
  lbl_ProCpt->setGeometry(12, 8, 560, 22);
  lbl_Unit = new QLabel(this);
  lbl_Unit->setObjectName(QStringLiteral("lbl_Unit"));
  lbl_Unit->setGeometry(12, 34, 400, 22);
  SBtn_BatFill = new QPushButton(QStringLiteral("批量填充"), this);
  SBtn_BatFill->setObjectName(QStringLiteral("SBtn_BatFill"));
  SBtn_BatFill->setAutoDefault(false);
  BlueGetColoring(SBtn_BatFill);
  connect(SBtn_BatFill, &QPushButton::clicked, this, [this] { BatFillClick(); });

  ASG_Pro = new DataGrid(this);
  ASG_Pro->setObjectName(QStringLiteral("ASG_Pro"));
  ASG_Pro->SetFixedRows(1);
  ASG_Pro->SetDefaultRowHeight(30);
  ASG_Pro->SetFixedRowHeight(30);
  FGridStrc = new TGridStrc(ASG_Pro, nullptr);
  TGridStrc& s = *FGridStrc;
  // The columns are found by position, so the AddCol calls must stay in the order of the kCol
  // constants: three columns, the six prices at 3 to 8, then link, id and state.
  s.AddCol("", "序", 35, taCenter, {}, false);
  s.AddCol(col::c_PrValue, "属性", 130, taLeftJustify, {}, false);
  s.AddCol(col::c_BarCode, "条形码", 130, taLeftJustify, {}, true);
  for (const char* cpt : {"销售单价", "最低限价", "批发价", "VIP价", "网商价", "渠道价"})
    s.AddCol("", cpt, 78, taRightJustify, {}, true);
  s.AddCol("", "--", 40, taCenter, {}, false);
  s.AddCol(col::c_ID, "", 0, taLeftJustify, {tctID}, false);
  s.AddCol("State", "", 0, taCenter, {tctState}, false);
  s.FillGridHeader();
  s.SetIsLockColor(true);
  ASG_Pro->SetEditing(true);
  ASG_Pro->SetColWidths(kColID, 0);
  ASG_Pro->SetColWidths(kColState, 0);
  // The state cell is compared as text, so an emptied row, whose state is blank, is as locked as a
  // removed one.
  ASG_Pro->OnCanEdit = [this](int c, int r) {
    return c >= kColBarCode && c <= kColLastPrice && IsUsedRow(r) && ASG_Pro->Cells(kColState, r) == "1";
  };
  ASG_Pro->OnEditorType = [](int c, int) { return c == kColBarCode ? GridEditor::PositiveInt : GridEditor::PositiveFloat; };
  ASG_Pro->OnEditDone = [this](int c, int r) {
    // prices keep the grid's form; an emptied price is 0
    if (c >= kColPrice && c <= kColLastPrice)
      ASG_Pro->SetCells(c, r, Q(PriceText(StrToFloatDef(ASG_Pro->Cells(c, r).toStdString(), 0))));
  };
  ASG_Pro->OnAnchorClick = [this](int, int r, const QString& a) { ActionClick(r, a.toStdString()); };
  ASG_Pro->OnClickCell = [this](int c, int r) { CellClick(c, r); };
  ASG_Pro->OnScroll = [this] { CloseBatch(); };
  ASG_Pro->OnExit = [this] {
    // leaving the grid for another input of the dialog closes the pop-up;
    // the pop-up itself taking the focus does not
    QPointer<TFCmmdtEditPg_3> self(this);
    // While the grid is losing the focus the next focus widget is not settled yet, so the test
    // waits for the next turn of the event loop. The page may be destroyed by then, hence the
    // guarded pointer.
    QTimer::singleShot(0, this, [self] {
      if (!self || !self->window()->isActiveWindow()) return;
      QWidget* f = QApplication::focusWidget();
      // An in-place editor is a child of the grid, so moving between the grid and its own editor
      // does not count as leaving.
      if (f && (f == self->ASG_Pro || self->ASG_Pro->isAncestorOf(f))) return;
      if (TFNumEditBat* w = FNumEditBat(); w && f && w->isAncestorOf(f)) return;
      self->CloseBatch();
    });
  };
  setMinimumSize(820, 360);
}

TFCmmdtEditPg_3::~TFCmmdtEditPg_3() {
  // Qt deletes child widgets together with their parent window. Without the detaching below, the
  // dialog would take the shared pop-up down with it.
  CloseBatch();
  // the shared pop-up was lent to this dialog's window
  if (TFNumEditBat* w = FNumEditBat(); w && w->parentWidget() && w->parentWidget() == window() && window() != this)
    w->setParent(nullptr, w->windowFlags());
  FreeNil(FGridStrc);
}

// The button keeps to the right edge and the grid takes the rest: at 820 x 360 the button starts
// at x = 708 and the grid is 796 wide and 288 high.
void TFCmmdtEditPg_3::resizeEvent(QResizeEvent* e) {
  TFrFrameParent::resizeEvent(e);
  SBtn_BatFill->setGeometry(width() - 12 - 100, 22, 100, 30);
  ASG_Pro->setGeometry(12, kTop, width() - 24, height() - kTop - 8);
}

const QStringList& TFCmmdtEditPg_3::ColorList() const { return FGridStrc->ColorList(); }

// Rounds before formatting, and adding 0.0 turns a negative zero into a plain one: -0.001 rounds
// to -0 and shows as "0.00", not "-0.00".
std::string TFCmmdtEditPg_3::PriceText(double zValue) {
  return QString::number(std::round(zValue * 100.0) / 100.0 + 0.0, 'f', 2).toStdString();
}

// In ratio mode zNum is the percentage that remains, not the change: 10.00 with 85 gives 8.50, and
// 100 leaves the price alone. In amount mode a negative zNum lowers the price, and 3.00 with -5
// stops at 0.
double TFCmmdtEditPg_3::BatchValue(double zOld, double zNum, bool zIsAmount) {
  double v = zIsAmount ? zOld + zNum : zOld * zNum / 100.0;
  v = std::round(v * 100.0) / 100.0;
  return v < 0 ? 0 : v + 0.0;  // no "-0"
}

void TFCmmdtEditPg_3::AfterCreation() { FillData(); }

void TFCmmdtEditPg_3::BeforeDestruct() { CloseBatch(); }

// Writes a whole row except its number, which Renumber sets. A price list shorter than six is
// filled up with "0.00", and the link is chosen from the state, so a removed row comes up with the
// link that restores it.
void TFCmmdtEditPg_3::SetRow(int ARow, const std::string& zValue, const std::string& zBarCode,
                             const std::vector<double>& zPrices, const std::string& zID, const std::string& zState) {
  DataGrid& g = *ASG_Pro;
  g.SetCells(kColValue, ARow, Q(zValue));
  g.SetCells(kColBarCode, ARow, Q(zBarCode));
  for (int i = 0; i < 6; ++i)
    g.SetCells(kColPrice + i, ARow, Q(PriceText(i < static_cast<int>(zPrices.size()) ? zPrices[i] : 0)));
  g.SetCells(kColAction, ARow, Q(GridBtnHtml(zState == "0" ? 128 : 4)));
  g.SetCells(kColID, ARow, Q(zID));
  g.SetCells(kColState, ARow, Q(zState));
}

std::vector<double> TFCmmdtEditPg_3::MainPrices() const {
  return {qCommdt->Price(),    qCommdt->PriceLOW(), qCommdt->PriceWTO(),
          qCommdt->PriceVIP(), qCommdt->PriceNET(), qCommdt->PriceCHAN()};
}

// Without a commodity the grid is left as it is. The highlight list is cleared first because its
// "col:row" entries refer to the rows being replaced.
void TFCmmdtEditPg_3::FillData() {
  if (!qCommdt) return;
  DataGrid& g = *ASG_Pro;
  g.BeginUpdate();
  FGridStrc->SetColorList({});
  const ISuperObject& variants = qCommdt->PrExcList();
  const std::vector<double> mainPrices = MainPrices();
  // Stored variant rows win over the list of combinations; the number of rows to reserve comes
  // from whichever source is used.
  const int count = variants.IsArray() && variants.Length() > 0 ? static_cast<int>(variants.Length())
                                                                 : qCommdt->PrListCount();
  g.ClearRows();
  // At least one data row is kept even with nothing to show; it stays blank and FreeRow hands it
  // out first.
  g.SetRowCount(g.FixedRows() + std::max(1, count));
  if (variants.IsArray() && variants.Length() > 0) {
    int r = g.FirstDataRow();
    for (const ISuperObject& v : variants) {
      const std::vector<double> prices = {TJons::DV(v, col::c_Price),  TJons::DV(v, col::c_PrcLOW),
                                          TJons::DV(v, col::c_PrcWTO), TJons::DV(v, col::c_PrcVIP),
                                          TJons::DV(v, col::c_PrcNET), TJons::DV(v, col::c_PrcCHAN)};
      SetRow(r++, TJons::S(v, col::c_PrValue), TJons::S(v, col::c_BarCode), prices, TJons::S(v, col::c_ID),
             std::to_string(TJons::IV(v, "State")));
    }
  } else {
    // These rows get an empty id, which marks them as not stored yet: deleting one takes the row
    // out of the grid instead of setting state "0".
    int r = g.FirstDataRow();
    for (const std::string& value : qCommdt->PrOldList()) SetRow(r++, value, qCommdt->BarCode(), mainPrices, "", "1");
  }
  Renumber();
  g.EndUpdate();
  lbl_ProCpt->setText(Q(qCommdt->Pro()) +
                      QStringLiteral("，【可用属性共%1种组合】").arg(qCommdt->PrListCount()));
  lbl_Unit->setText(qCommdt->UnitOut().empty() ? QStringLiteral("计量单位：无...")
                                               : QStringLiteral("计量单位：") + Q(qCommdt->UnitOut()));
}

// Row numbers from outside the data area, such as the header row, are refused before any cell is
// read, so handlers can pass on the row they were given.
bool TFCmmdtEditPg_3::IsUsedRow(int ARow) const {
  return ARow >= ASG_Pro->FirstDataRow() && ARow <= ASG_Pro->LastDataRow() &&
         !ASG_Pro->Cells(kColValue, ARow).trimmed().isEmpty();
}

void TFCmmdtEditPg_3::Renumber() {
  DataGrid& g = *ASG_Pro;
  for (int r = g.FirstDataRow(), n = 1; r <= g.LastDataRow(); ++r, ++n) g.SetCells(kColNo, r, QString::number(n));
}

// Reuses a blank row before appending, so the placeholder left by an empty fill or by deleting the
// last row does not stay above the new ones.
int TFCmmdtEditPg_3::FreeRow() {
  for (int r = ASG_Pro->FirstDataRow(); r <= ASG_Pro->LastDataRow(); ++r)
    if (!IsUsedRow(r)) return r;
  return ASG_Pro->AddRow();
}

// ---- the links

void TFCmmdtEditPg_3::ActionClick(int ARow, const std::string& zAnchor) {
  // The pop-up goes first, since it was opened for a cell position that a deletion may shift or
  // empty.
  CloseBatch();
  if (!IsUsedRow(ARow)) return;
  DataGrid& g = *ASG_Pro;
  ASG_Pro->EndEdit();
  if (zAnchor == "ulk") {
    // Restoring changes only state and link. No row moves, so numbers and highlights stay valid
    // and the method can return here.
    g.SetCells(kColState, ARow, QStringLiteral("1"));
    g.SetCells(kColAction, ARow, Q(GridBtnHtml(4)));
    return;
  }
  if (zAnchor != "del" || !TDlg::ShowMsgYN("确定要删除此行吗？")) return;
  if (!g.Cells(kColID, ARow).trimmed().isEmpty()) {
    // a stored variant stays, saved as removed
    g.SetCells(kColState, ARow, QStringLiteral("0"));
    g.SetCells(kColAction, ARow, Q(GridBtnHtml(128)));
  } else if (g.DataRowCount() > 1) {
    g.RemoveRows(ARow, 1);
  } else {
    // The last row is blanked from the combination through the state, so IsUsedRow drops it and it
    // can no longer be edited.
    for (int c = kColValue; c < kColCount; ++c) g.SetCells(c, ARow, QString());
  }
  // Highlights are kept by position. After removing row 3, an entry "4:5" would colour a different
  // variant, so the list is emptied.
  FGridStrc->SetColorList({});
  Renumber();
}

// ---- the batch pop-up

void TFCmmdtEditPg_3::CloseBatch() {
  // Closes the pop-up only while it belongs to this dialog's window; one in use by another owner
  // is left open.
  if (TFNumEditBat* w = FNumEditBat(); w && w->isVisible() && w->parentWidget() == window()) w->close();
}

void TFCmmdtEditPg_3::CellClick(int ACol, int ARow) {
  if (ACol < kColPrice || ACol > kColLastPrice || !IsUsedRow(ARow) || ASG_Pro->Cells(kColState, ARow) != "1") {
    CloseNumEditBat();
    return;
  }
  // The title joins the current price and the column caption, for example "12.50->批发价".
  const std::string title = ASG_Pro->Cells(ACol, ARow).toStdString() + "->" + ASG_Pro->Cells(ACol, 0).toStdString();
  QPointer<TFCmmdtEditPg_3> self(this);
  ShowNumEditBat(
      title, ACol, ARow, false, naRight,
      [self](ISuperObject d) {
        if (self) self->ApplyBatch(d);
      },
      ASG_Pro->CellScreenRect(ACol, ARow));
  // a window of its own would be blocked by the modal dialog: it becomes a
  // window of the dialog while this page uses it
  if (TFNumEditBat* w = FNumEditBat(); w && window() != this && w->parentWidget() != window()) {
    // Changing the parent hides a widget and can move it, so the position is saved and restored
    // and the window shown again. Passing the old flags keeps it a window of its own instead of
    // embedding it in the dialog.
    const QPoint at = w->pos();
    w->setParent(window(), w->windowFlags());
    w->move(at);
    w->show();
    w->raise();
  }
}

void TFCmmdtEditPg_3::ApplyBatch(const ISuperObject& zAnswer) {
  DataGrid& g = *ASG_Pro;
  // An open cell editor is ended before the cells are read, so the batch does not work on a cell
  // still being edited.
  g.EndEdit();
  const int row = static_cast<int>(TJons::IV(zAnswer, "ROW"));
  const int col = static_cast<int>(TJons::IV(zAnswer, "COL"));
  // The grid may have changed since the pop-up opened, so the position in the answer is tested
  // again.
  if (col < kColPrice || col > kColLastPrice || !IsUsedRow(row)) return;
  const double num = TJons::DV(zAnswer, "NUM");
  const bool amount = TJons::BV(zAnswer, "ISJE");
  // Each direction stretches the range from the clicked cell to the edge of the price block. A
  // click on column 5, row 2 with DOWN and LEFT covers columns 3 to 5 from row 2 to the last row.
  const int fromRow = TJons::BV(zAnswer, "UP") ? g.FirstDataRow() : row;
  const int toRow = TJons::BV(zAnswer, "DOWN") ? g.LastDataRow() : row;
  const int fromCol = TJons::BV(zAnswer, "LEFT") ? kColPrice : col;
  const int toCol = TJons::BV(zAnswer, "RIGHT") ? kColLastPrice : col;
  QStringList changed;
  g.BeginUpdate();
  for (int r = fromRow; r <= toRow; ++r) {
    if (!IsUsedRow(r)) continue;
    for (int c = fromCol; c <= toCol; ++c) {
      // Each cell is computed from its own old price, so a ratio keeps the differences between
      // rows. Text that is no number counts as 0.
      const double old = StrToFloatDef(g.Cells(c, r).toStdString(), 0);
      g.SetCells(c, r, Q(PriceText(BatchValue(old, num, amount))));
      changed << QString::number(c) + ':' + QString::number(r);
    }
  }
  FGridStrc->SetColorList(changed);
  g.EndUpdate();
}

// ---- "批量填充"

std::vector<std::string> TFCmmdtEditPg_3::MissingValues() const {
  // Removed rows count as shown too: their combination is not offered again and comes back through
  // the row's restore link.
  std::set<std::string> shown;
  for (int r = ASG_Pro->FirstDataRow(); r <= ASG_Pro->LastDataRow(); ++r)
    if (IsUsedRow(r)) shown.insert(ASG_Pro->Cells(kColValue, r).toStdString());
  std::vector<std::string> out;
  if (!qCommdt) return out;
  for (const std::string& v : qCommdt->PrList())
    if (!shown.count(v)) out.push_back(v);
  return out;
}

void TFCmmdtEditPg_3::BatFillClick() {
  CloseBatch();
  const std::vector<std::string> missing = MissingValues();
  if (missing.empty()) {
    TJons::ShowTip("所有可用属性组合都已在列表中！");
    return;
  }
  const std::string chosen = ShowSingleSelect(TFun::ListToStr(missing, ","), "", 0);
  if (chosen.empty()) return;
  AddValues(TFun::StrToList(chosen, ','));
}

void TFCmmdtEditPg_3::AddValues(const std::vector<std::string>& zValues) {
  if (!qCommdt) return;
  // The missing list is taken once, before any row is added, so the set below has to catch a
  // combination named twice in zValues; "A,A" adds one row.
  const std::vector<std::string> missing = MissingValues();
  const std::vector<double> prices = MainPrices();
  ASG_Pro->BeginUpdate();
  std::set<std::string> added;
  for (const std::string& v : zValues) {
    if (std::find(missing.begin(), missing.end(), v) == missing.end() || !added.insert(v).second) continue;
    SetRow(FreeRow(), v, qCommdt->BarCode(), prices, "", "1");
  }
  Renumber();
  ASG_Pro->EndUpdate();
}

// ---- reading the grid back

bool TFCmmdtEditPg_3::CheckData() {
  if (!qCommdt) return false;
  // Ends any open edit before the cells are read. Clearing the commodity's list comes after that
  // and before the loop, or the unsaved variants would be added on top of those of an earlier
  // call.
  ASG_Pro->EndEdit();
  CloseBatch();
  // rows without a stored id are read back from the grid, never kept twice
  qCommdt->ClearPrList();
  DataGrid& g = *ASG_Pro;
  auto cell = [&g](int c, int r) { return g.Cells(c, r).trimmed().toStdString(); };
  for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) {
    if (!IsUsedRow(r)) continue;
    // Removed rows are passed on as well, with state "0" and their id, so that the removal reaches
    // the commodity.
    qCommdt->AddPrList(cell(kColID, r), cell(kColState, r), cell(kColValue, r), cell(kColBarCode, r),
                       cell(kColPrice, r), cell(kColPrice + 1, r), cell(kColPrice + 2, r), cell(kColPrice + 3, r),
                       cell(kColPrice + 4, r), cell(kColPrice + 5, r));
  }
  return true;
}
