/*
 * Lets the user pick a batch from the depot's stock and then the quantity and unit to issue from
 * it. SetData gives the line to qList and fills the depot and unit boxes; ReadList then loads the
 * batches of the chosen depot into the grid. The grid's selection is the record of the chosen
 * batch: OpenNum, UnitChanged and RtnData all get it through SelRow. OpenNum computes the limit
 * qMax before showing step two, CheckNum tests against it, and a passed check closes the dialog
 * with 6. Grid rows and list rows are numbered differently, and SelRow and SelectRow translate
 * between them.
 */
#include "stock/uPurChelSel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include <iterator>

#include "core/uColsStock.h"
#include "core/uFunction.h"
#include "masterdata/uDepots.h"
#include "platform/DataGrid.h"
#include "stock/uPurChelInput.h"
#include "ui/uDialog.h"
#include "ui/uGridStrc.h"

namespace {

constexpr int kW = 720, kH = 470;

// One grid column: the field read from a batch row, and how the column looks.
struct TShelCol {
  const char* Field;
  const char* Caption;
  int Width;
  Qt::Alignment Align;
};
// Entry i fills grid column i + 1, since column 0 holds no batch field; code that goes from a
// column to its entry subtracts 1.
const TShelCol kCols[] = {
    {"SN", "批号", 200, Qt::AlignLeft | Qt::AlignVCenter},
    {"InvNum", "库存数量", 100, Qt::AlignRight | Qt::AlignVCenter},
    {"AuxNum", "辅助单位", 180, Qt::AlignRight | Qt::AlignVCenter},
    {"ShelTo", "保质期", 60, Qt::AlignRight | Qt::AlignVCenter},
    {"ToDate", "到期日期", 110, Qt::AlignCenter},
};

}  // namespace

void FillIMEIDepotBox(QComboBox* zBox, const std::string& zDepotID) {
  zBox->clear();
  zBox->addItem(QStringLiteral("<不选>"), QString());
  if (Depots)
    for (const std::string& item : Depots->GetList()) {
      // Entries have the form "id=name". The split is at the first "=", so a name may itself
      // contain one; entries without "=" are skipped.
      const auto eq = item.find('=');
      if (eq == std::string::npos) continue;
      zBox->addItem(QString::fromStdString(item.substr(eq + 1)), QString::fromStdString(item.substr(0, eq)));
    }
  int at = zBox->findData(QString::fromStdString(zDepotID));
  if (at < 0 && !zDepotID.empty()) {
    // a depot the session's list lacks (voided since) is still the one given
    const std::string name = Depots ? Depots->GetIDToName(zDepotID) : std::string();
    // Without a known name the id itself is shown, so the box does not fall back to "<不选>" for a
    // line that has a depot.
    zBox->addItem(QString::fromStdString(name.empty() ? zDepotID : name), QString::fromStdString(zDepotID));
    at = zBox->count() - 1;
  }
  zBox->setCurrentIndex(at < 0 ? 0 : at);
  zBox->setEnabled(zDepotID.empty());
}

TFPurChelSel::TFPurChelSel(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FPurChelSel"));
  setWindowTitle(QStringLiteral("选择批号"));
  setFixedSize(kW, kH);
  lbl_Depot = new QLabel(QStringLiteral("仓库："), this);
  lbl_Depot->setGeometry(16, 12, 50, 28);
  cbb_Depot = new QComboBox(this);
  cbb_Depot->setObjectName(QStringLiteral("cbb_Depot"));
  cbb_Depot->setGeometry(66, 12, 200, 28);

  stk_Steps = new QStackedWidget(this);
  stk_Steps->setObjectName(QStringLiteral("stk_Steps"));
  // The size has to be set before the pages are built, because BuildListPage takes its own
  // measures from it: 688 by 360.
  stk_Steps->setGeometry(16, 50, kW - 32, kH - 50 - 60);
  // The list page has to be added first, since ReadList and the back button return to it as index
  // 0.
  BuildListPage();
  BuildNumPage();

  btn_Ok = AddButton("btn_Ok", QStringLiteral("确定"), QRect(kW - 200, kH - 48, 84, 32));
  btn_Cancel = AddButton("btn_Cancel", QStringLiteral("取消"), QRect(kW - 100, kH - 48, 84, 32));
  BlueGetColoring(btn_Ok);
  RedGetColoring(btn_Cancel);
  // Comes last because the connections need the widgets that the two pages and AddButton create.
  ConnectActions();
}

// Step one: the batches on hand, or a note that there are none.
void TFPurChelSel::BuildListPage() {
  auto* listPage = new QWidget(stk_Steps);
  grd_Shel = new hsp::DataGrid(listPage);
  grd_Shel->setObjectName(QStringLiteral("grd_Shel"));
  grd_Shel->setGeometry(0, 0, stk_Steps->width(), stk_Steps->height());
  grd_Shel->SetColCount(1 + static_cast<int>(std::size(kCols)));
  grd_Shel->SetFixedRows(1);
  grd_Shel->SetDefaultRowHeight(30);
  for (int c = 0; c < static_cast<int>(std::size(kCols)); ++c) {
    grd_Shel->SetCells(c + 1, 0, QString::fromUtf8(kCols[c].Caption));
    grd_Shel->SetColWidths(c + 1, kCols[c].Width);
  }
  grd_Shel->SetStretchColumn(1);
  // Row 0 is the header and keeps its own alignment, as does column 0.
  grd_Shel->OnAlign = [](int col, int row, Qt::Alignment& a) {
    if (row > 0 && col >= 1 && col <= static_cast<int>(std::size(kCols))) a = kCols[col - 1].Align;
  };
  grd_Shel->OnClickCell = [this](int, int) { OpenNum(); };
  // by keys: the arrows choose a batch (the first arrow the batch the grid
  // stands on, so that the only batch listed can be chosen too), Enter goes
  // on to its quantity
  grd_Shel->OnKeyPress = [this](QKeyEvent* e) {
    // Enter on the number pad carries KeypadModifier and must be let through; combinations with
    // Ctrl, Shift or Alt are left to the grid.
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier) return false;
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        OpenNum();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        const int row = grd_Shel->Row();
        // Once a batch is selected, the arrows go back to the grid and move as usual; this branch
        // serves the first press alone.
        if (SelRow() >= 0 || row < grd_Shel->FirstDataRow() || row > grd_Shel->LastDataRow()) return false;
        // Row() counts grid rows, while SelectRow expects an index into the batch list.
        SelectRow(grd_Shel->SourceRow(row));
        return true;
      }
      default:
        return false;
    }
  };
  grd_Shel->OnDblClickCell = [this](int, int) { OpenNum(); };
  // Created after the grid with the same parent, so it lies on top of it; the 40 pixels above it
  // leave the header in view.
  lbl_NoData = new QLabel(QString::fromUtf8(kGridNoDataText), listPage);
  lbl_NoData->setObjectName(QStringLiteral("lbl_NoData"));
  lbl_NoData->setAlignment(Qt::AlignCenter);
  lbl_NoData->setStyleSheet(QStringLiteral("color: #909399; font-size: 16px;"));
  lbl_NoData->setGeometry(0, 40, stk_Steps->width(), stk_Steps->height() - 40);
  lbl_NoData->hide();
  stk_Steps->addWidget(listPage);
}

// Step two: the quantity to issue from the chosen batch, and its unit.
void TFPurChelSel::BuildNumPage() {
  pnl_Num = new QWidget(stk_Steps);
  pnl_Num->setObjectName(QStringLiteral("pnl_Num"));
  pnl_Num->setStyleSheet(QStringLiteral("#pnl_Num { background: #F5F7FA; }"));
  auto* l1 = new QLabel(QStringLiteral("出库数量："), pnl_Num);
  l1->setGeometry(160, 90, 90, 30);
  l1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edt_Num = new QLineEdit(pnl_Num);
  edt_Num->setObjectName(QStringLiteral("edt_Num"));
  edt_Num->setGeometry(256, 90, 200, 30);
  // Accepts unfinished input such as "-" or an empty text, so CheckNum parses the quantity again.
  edt_Num->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,12}(\\.\\d{0,6})?")), edt_Num));
  auto* l2 = new QLabel(QStringLiteral("计量单位："), pnl_Num);
  l2->setGeometry(160, 130, 90, 30);
  l2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cbb_Unit = new QComboBox(pnl_Num);
  cbb_Unit->setObjectName(QStringLiteral("cbb_Unit"));
  cbb_Unit->setGeometry(256, 130, 200, 30);
  lbl_Range = new QLabel(pnl_Num);
  lbl_Range->setObjectName(QStringLiteral("lbl_Range"));
  lbl_Range->setGeometry(256, 166, 300, 24);
  lbl_Mess = new QLabel(pnl_Num);
  lbl_Mess->setObjectName(QStringLiteral("lbl_Mess"));
  lbl_Mess->setStyleSheet(QStringLiteral("color: #E02020;"));
  lbl_Mess->setGeometry(256, 192, 300, 24);
  btn_NumOk = new QPushButton(QStringLiteral("确定"), pnl_Num);
  btn_NumOk->setObjectName(QStringLiteral("btn_NumOk"));
  btn_NumOk->setGeometry(256, 226, 90, 32);
  btn_Back = new QPushButton(QStringLiteral("返回重选"), pnl_Num);
  btn_Back->setObjectName(QStringLiteral("btn_Back"));
  btn_Back->setGeometry(366, 226, 90, 32);
  BlueGetColoring(btn_NumOk);
  stk_Steps->addWidget(pnl_Num);
}

void TFPurChelSel::ConnectActions() {
  connect(btn_Ok, &QPushButton::clicked, this, [this] {
    // The button at the bottom stays in view in both steps, so its meaning follows the page shown.
    if (stk_Steps->currentWidget() == pnl_Num) {
      if (CheckNum()) done(6);
    } else {
      OpenNum();
    }
  });
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(btn_NumOk, &QPushButton::clicked, this, [this] {
    if (CheckNum()) done(6);
  });
  connect(btn_Back, &QPushButton::clicked, this, [this] { stk_Steps->setCurrentIndex(0); });
  // A new unit changes the limit but not the number typed; CheckNum compares the two later.
  connect(cbb_Unit, &QComboBox::currentIndexChanged, this, [this] { UnitChanged(); });
  // activated is emitted for a choice by the user and not for changes made in code, so filling the
  // box does not start a read.
  connect(cbb_Depot, &QComboBox::activated, this, [this] { ReadList(); });
}

TFPurChelSel::~TFPurChelSel() = default;

// Has to run before ReadList, which relies on qList knowing the line and on the depot box being
// filled.
void TFPurChelSel::SetData(int zIdx, const ISuperObject& zLines, const std::string& zDepotID) {
  qList.SetSreData(zIdx, zLines);
  // An index outside the lines gives an empty object instead of an access past the end.
  const ISuperObject line = zIdx >= 0 && zLines.IsArray() && static_cast<size_t>(zIdx) < zLines.Length()
                                ? zLines.At(static_cast<size_t>(zIdx))
                                : ISuperObject();
  setWindowTitle(QString::fromStdString(TJons::S(line, col::sre_CmNM) + "->选择批号"));
  // Remembered because RtnData adds the depot to the result just when the line came without one.
  qDepotFree = zDepotID.empty();
  FillIMEIDepotBox(cbb_Depot, zDepotID);
  // Filling the box would otherwise emit currentIndexChanged and run UnitChanged before the
  // batches have been read.
  const QSignalBlocker hold(cbb_Unit);
  cbb_Unit->clear();
  std::vector<std::string> units;
  for (const std::string& u : qList.FUnit().UnitList())
    if (!u.empty()) units.push_back(u);
  const std::string unit = TJons::S(line, col::sre_Unit);
  // Without units from the group the line's own unit is offered, so the box is empty just when the
  // line has no unit either.
  if (units.empty() && !unit.empty()) units.push_back(unit);
  for (const std::string& u : units) cbb_Unit->addItem(QString::fromStdString(u));
  const int at = cbb_Unit->findText(QString::fromStdString(unit));
  cbb_Unit->setCurrentIndex(at < 0 ? 0 : at);
  edt_Num->setText(QString::fromStdString(TFun::FloatToStrB(qList.SelectNum(), 6)));
}

// The id is stored as the item's data, so "<不选>" yields an empty string.
std::string TFPurChelSel::DepotID() const { return cbb_Depot->currentData().toString().toStdString(); }

void TFPurChelSel::DataToForm(ISuperObject&) { ReadList(); }

// Returns to step one first, because a new list makes the earlier selection and its limit void.
void TFPurChelSel::ReadList() {
  stk_Steps->setCurrentIndex(0);
  if (DepotID().empty()) {
    qList.ReadDataDB("");
    FillGrid();
    TDlg::ShowMsgW("请先选择仓库！");
    cbb_Depot->setFocus();
    return;
  }
  qList.ReadDataDB(DepotID());
  FillGrid();
  const int sel = qList.SelectIMEI();
  if (sel >= 0) {
    // Has to follow FillGrid, which replaces the rows and clears the selection.
    SelectRow(sel);
    edt_Num->setText(QString::fromStdString(TFun::FloatToStrB(qList.SelectNum(), 6)));
  }
  // the keys go to the batches (they went nowhere: the depot box is
  // disabled when the line has its depot)
  if (grd_Shel->DataRowCount() > 0) grd_Shel->setFocus(Qt::OtherFocusReason);
}

void TFPurChelSel::FillGrid() {
  const ISuperObject rows = qList.ShelList();
  // Without a depot no rows are shown, whatever qList holds.
  const int n = DepotID().empty() || !rows.IsArray() ? 0 : static_cast<int>(rows.Length());
  hsp::GridSource src;
  src.Count = n;
  // rows is captured by value because the grid may ask for texts after this method has returned.
  src.Text = [rows](int col, int r) {
    if (col < 1 || col > static_cast<int>(std::size(kCols))) return QString();
    return QString::fromStdString(TJons::S(rows.At(static_cast<size_t>(r)), kCols[col - 1].Field));
  };
  grd_Shel->SetSource(src);
  // A selection left from the previous depot would point at a different batch in the new list.
  grd_Shel->ClearRowSelection();
  lbl_NoData->setVisible(n == 0);
}

// If several rows are selected the first one counts. The header and positions beyond the data give
// -1, which callers treat as no batch.
int TFPurChelSel::SelRow() const {
  const QVector<int> rows = grd_Shel->SelectedRows();
  if (rows.isEmpty()) return -1;
  const int row = rows.first();
  if (row < grd_Shel->FirstDataRow() || row > grd_Shel->LastDataRow()) return -1;
  return grd_Shel->SourceRow(row);
}

void TFPurChelSel::SelectRow(int zRow) {
  const int row = grd_Shel->GridRowOfSource(zRow);
  // An index that has no row in the grid is ignored, and the selection stays as it was.
  if (row < 0) return;
  // The current cell is where the arrow keys go on from, while the selection is what SelRow reads,
  // so both are set.
  grd_Shel->SetCurrent(1, row);
  grd_Shel->SelectRow(row);
}

void TFPurChelSel::UnitChanged() {
  const int row = SelRow();
  // Without a selected batch the limit is 0, and CheckNum then refuses any quantity.
  qMax = row < 0 ? 0 : qList.GetMaxNum(row, cbb_Unit->currentText().toStdString());
  lbl_Range->setText(QString::asprintf("数量范围 0 ~ %.6g", qMax));
}

void TFPurChelSel::OpenNum() {
  const int row = SelRow();
  if (row < 0) {
    TDlg::ShowMsgW("请选择列表中的批号！");
    return;
  }
  // Called directly because a different batch changes the limit even when the unit stays the same
  // and the box emits no signal.
  UnitChanged();
  // Each opening starts from the full limit, so a number typed before going back is replaced.
  edt_Num->setText(QString::fromStdString(TFun::FloatToStrB(qMax, 6)));
  MarkIMEIInput(edt_Num, lbl_Mess, "");
  // The page is switched before the focus is set, since an input on a hidden page cannot take the
  // keys yet; with the text selected, typing replaces it.
  stk_Steps->setCurrentWidget(pnl_Num);
  edt_Num->setFocus();
  edt_Num->selectAll();
}

bool TFPurChelSel::CheckNum() {
  double num = 0;
  if (!TryStrToFloat(edt_Num->text().toStdString(), num) || num <= 0 || TFun::EqualFloat(num, 0) == 0) {
    MarkIMEIInput(edt_Num, lbl_Mess, "数量需要大于0！");
    return false;
  }
  // The limit passes through text and back, so it may return slightly different; a number within
  // the tolerance of EqualFloat still passes. With a limit of 10, 10 is accepted and 10.5 refused.
  if (num > qMax && TFun::EqualFloat(num, qMax) != 0) {
    MarkIMEIInput(edt_Num, lbl_Mess, QString::asprintf("数量不能超过%.6g！", qMax).toStdString());
    return false;
  }
  MarkIMEIInput(edt_Num, lbl_Mess, "");
  return true;
}

ISuperObject TFPurChelSel::RtnData() {
  double num = 0;
  TryStrToFloat(edt_Num->text().toStdString(), num);
  // The list page keeps its selection while step two is shown, so SelRow still names the batch
  // that was opened.
  ISuperObject r = qList.RtnData(SelRow(), num, cbb_Unit->currentText().toStdString());
  // An empty result stays empty rather than turning into an object that holds just a depot.
  if (!r.IsNil() && qDepotFree) {
    r.SetS(col::sre_DepotID, DepotID());
    r.SetS(col::sre_Depot, cbb_Depot->currentText().toStdString());
  }
  return r;
}

ISuperObject ShowPurChelSel(int zIdx, const ISuperObject& zLines, const std::string& zDepotID) {
  TFPurChelSel dlg;
  dlg.SetData(zIdx, zLines, zDepotID);
  // Closing the dialog with a result other than 6 gives an empty object, so callers have to test
  // for it before using the choice.
  if (TDlg::ShowDlgM(&dlg) != 6) return ISuperObject();
  return dlg.RtnData();
}
