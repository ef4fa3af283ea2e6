#include "masterdata/uDepotDlg.h"

#include <QPushButton>

#include "platform/DataGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridTEdit.h"

namespace {
constexpr int kPad = 8;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;
}  // namespace

TFDepotDlg::TFDepotDlg(QWidget* parent, const char* zName, const char* zTitle) : TFFormParent(parent) {
  setObjectName(QString::fromLatin1(zName));
  setWindowTitle(QString::fromUtf8(zTitle));
  btn_Save = AddButton("btn_Save", QStringLiteral("保存"), QRect(0, 0, kBtnW, kBtnH));
  btn_Close = AddButton("btn_Close", QStringLiteral("关闭"), QRect(0, 0, kBtnW, kBtnH));
  btn_Save->setAutoDefault(false);
  btn_Close->setAutoDefault(false);
  BlueGetColoring(btn_Save);
  RedGetColoring(btn_Close);
  connect(btn_Save, &QPushButton::clicked, this, [this] { btn_SaveClick(); });
  connect(btn_Close, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

void TFDepotDlg::PlaceButtons(int zBottom) {
  btn_Close->move(width() - kPad - kBtnW, zBottom - kBtnH);
  btn_Save->move(btn_Close->x() - kPad - kBtnW, zBottom - kBtnH);
}

void TFDepotDlg::StartSave() {
  if (!IsWaitOpen()) ExeSave(ISuperObject::Object());
}

void TFDepotDlg::DoFun(ISuperObject& Data) { Data.SetB("Result", SaveData()); }

void TFDepotDlg::DoFunEnd(ISuperObject& Data) {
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

TFDepotGridDlg::~TFDepotGridDlg() { qGrid.reset(); }

TGridTEdit& TFDepotGridDlg::NewGrid(const std::string& zName) {
  qGrid.reset();
  qGrid = std::make_unique<TGridTEdit>(ASG_Data, zName);
  qGrid->SetIsCellEdit([this](QObject*, int, int r) { return !qGrid->GridData()->GetRowData(r).IsNil(); });
  qGrid->SetLastNextCon(btn_Save);
  return *qGrid;
}

void TFDepotGridDlg::btn_SaveClick() {
  if (IsWaitOpen() || !qGrid) return;
  qGrid->EndEdit();
  if (!HasSaveRows()) {
    SaveData();  // only tells that there is nothing to save
    return;
  }
  StartSave();
}

void TFDepotGridDlg::Place() {
  const int bottom = height() - kPad;
  ASG_Data->setGeometry(kPad, kPad, width() - 2 * kPad, bottom - kBtnH - 2 * kPad);
  PlaceButtons(bottom);
}

void TFDepotGridDlg::resizeEvent(QResizeEvent* e) {
  TFDepotDlg::resizeEvent(e);
  Place();
}
