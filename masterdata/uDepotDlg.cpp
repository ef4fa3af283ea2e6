/*
 * Lays out the depot dialogs and carries a save from the click to the closing. A click on btn_Save
 * reaches the derived btn_SaveClick, which calls StartSave; DoFun then stores the outcome of
 * SaveData as "Result", and DoFunEnd ends the dialog only when that is true. The grid dialogs put
 * a TGridTEdit bundle over ASG_Data, and NewGrid must have run before there is anything to save.
 * Each derived class lays out on top of its base, so the base places its controls first.
 */
#include "masterdata/uDepotDlg.h"

#include <QLabel>
#include <QPushButton>

#include "core/uFunction.h"
#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

namespace {
constexpr int kPad = 8;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;
constexpr int kCaptionH = 30;
}  // namespace

TFDepotDlg::TFDepotDlg(QWidget* parent, const char* zName, const char* zTitle) : TFFormParent(parent) {
  setObjectName(QString::fromLatin1(zName));
  setWindowTitle(QString::fromUtf8(zTitle));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(0, 0, kBtnW, kBtnH));
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(0, 0, kBtnW, kBtnH));
  // In a QDialog an auto-default button is pressed by Enter typed elsewhere, but here Enter has to
  // walk through the inputs and cells.
  btn_Save->setAutoDefault(false);
  btn_Close->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  RedGetColoring(btn_Close);
  // The lambda makes the virtual call at click time, when the derived dialog is complete, so its
  // own override runs.
  connect(btn_Save, &QPushButton::clicked, this, [this] { btn_SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

void TFDepotDlg::PlaceButtons(int zBottom) {
  // With a width of 760, btn_Close starts at 760 - 8 - 88 = 664 and btn_Save at 664 - 8 - 88 =
  // 568.
  btn_Close->move(width() - kPad - kBtnW, zBottom - kBtnH);
  btn_Save->move(btn_Close->x() - kPad - kBtnW, zBottom - kBtnH);
}

void TFDepotDlg::StartSave() {
  if (!IsWaitOpen()) ExeSave(ISuperObject::Object());
}

void TFDepotDlg::DoFun(ISuperObject& Data) { Data.SetB("Result", SaveData()); }

void TFDepotDlg::DoFunEnd(ISuperObject& Data) {
  // A failed save returns here with the edit mark still set, so what was typed still counts as
  // unsaved.
  if (!TJons::BV(Data, "Result")) return;
  SetIsEdit(false);
  done(6);
}

// ---------------------------------------------------------------------------

TFDepotGridDlg::TFDepotGridDlg(QWidget* parent, const char* zName, const char* zTitle, QSize zSize)
    : TFDepotDlg(parent, zName, zTitle) {
  resize(zSize);
  ASG_Data = new hsp::DataGrid(this);
  ASG_Data->setObjectName(QStringLiteral("ASG_Data"));
  Place();
}

// The bundle works on ASG_Data, a child widget, so it has to go before the QWidget base deletes
// the children.
TFDepotGridDlg::~TFDepotGridDlg() { qGrid.reset(); }

TGridTEdit& TFDepotGridDlg::NewGrid(const std::string& zName) {
  // Dropped before the new bundle is made; the assignment alone would build the second one while
  // the first still held the same ASG_Data.
  qGrid.reset();
  qGrid = std::make_unique<TGridTEdit>(ASG_Data, zName);
  qGrid->SetIsCellEdit([this](QObject*, int, int r) { return !qGrid->GridData()->GetRowData(r).IsNil(); });
  qGrid->SetLastNextCon(btn_Save);
  return *qGrid;
}

void TFDepotGridDlg::btn_SaveClick() {
  if (IsWaitOpen() || !qGrid) return;
  // A figure still being typed is not yet in the controller's rows, so the cell is closed before
  // HasSaveRows counts them.
  qGrid->EndEdit();
  if (!HasSaveRows()) {
    SaveData();  // only tells that there is nothing to save
    return;
  }
  StartSave();
}

void TFDepotGridDlg::Place() {
  const int bottom = height() - kPad;
  // At 760 x 520 bottom is 512 and the grid is 512 - 32 - 16 = 464 high: it ends at 472, 8 above
  // the buttons at 480.
  ASG_Data->setGeometry(kPad, kPad, width() - 2 * kPad, bottom - kBtnH - 2 * kPad);
  PlaceButtons(bottom);
}

void TFDepotGridDlg::resizeEvent(QResizeEvent* e) {
  TFDepotDlg::resizeEvent(e);
  Place();
}

// ---------------------------------------------------------------------------

TFInitGridDlg::TFInitGridDlg(QWidget* parent, const char* zName, const char* zTitle, QSize zSize)
    : TFDepotGridDlg(parent, zName, zTitle, zSize) {
  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  QFont f = lblCaption->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.15);
  lblCaption->setFont(f);
  lblSum = new QLabel(this);
  lblSum->setObjectName(QStringLiteral("lblSum"));
  lbl_Err = new QLabel(this);
  lbl_Err->setObjectName(QStringLiteral("lbl_Err"));
  lbl_Err->setStyleSheet(QStringLiteral("color: #d03030;"));
  lbl_Err->setText(QStringLiteral("提示：结过账后，不能再设置期初金额！"));
  lbl_Err->hide();
  PlaceLabels();
}

void TFInitGridDlg::ShowFrozen(bool zFrozen) {
  lbl_Err->setVisible(zFrozen);
  ASG_Data->setEnabled(!zFrozen);
  btn_Save->setEnabled(!zFrozen);
}

// The fill handler belongs to the current bundle, so this is needed again after each NewGrid. Text
// that is no number stays as it is.
void TFInitGridDlg::MoneyColumns(std::map<std::string, TMoneyKind> zCols) {
  FMoneyCols = std::move(zCols);
  FGrid()->GridData()->SetOnCellFill([this](QObject*, int c, int, std::string& text, const ISuperObject&) {
    const auto it = FMoneyCols.find(FGrid()->GridStrc()->GetFieldName(c));
    double v = 0;
    if (it != FMoneyCols.end() && TryStrToFloat(text, v)) text = FigureText(it->first, v);
  });
}

std::string TFInitGridDlg::FigureText(const std::string& zField, double zValue, int zPlaces) const {
  const auto it = FMoneyCols.find(zField);
  // A kind given to MoneyColumns wins over the one MoneyKindOf tells from the name.
  switch (it != FMoneyCols.end() ? it->second : MoneyKindOf(zField)) {
    case TMoneyKind::mkMoney: return MoneyText(zValue);
    case TMoneyKind::mkPrice: return PriceText(zValue);
    default: return TFun::FloatToStrB(zValue, zPlaces);
  }
}

void TFInitGridDlg::PlaceLabels() {
  // the grid as the base placed it, lowered under the caption
  const QRect grid = ASG_Data->geometry();
  lblCaption->setGeometry(kPad + 4, kPad, width() - 2 * kPad, kCaptionH - 6);
  // QRect::bottom() is the last row inside, hence the + 1. A grid from 8 to 471 becomes 38 to 471
  // (height 434), so its lower edge stays and a second call changes nothing.
  ASG_Data->setGeometry(grid.x(), kPad + kCaptionH, grid.width(), grid.bottom() - kPad - kCaptionH + 1);
  const int line = btn_Save->y();
  lblSum->setGeometry(kPad + 4, line, 260, kBtnH);
  lbl_Err->setGeometry(lblSum->geometry().right() + 12, line, btn_Save->x() - lblSum->geometry().right() - 24, kBtnH);
}

void TFInitGridDlg::resizeEvent(QResizeEvent* e) {
  // The base sets the grid back to its full height first; PlaceLabels lowers the top from there.
  TFDepotGridDlg::resizeEvent(e);
  PlaceLabels();
}
