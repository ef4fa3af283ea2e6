/*
 * Builds the common part of a settings page: a button bar over a tree list that shows the array
 * held by the controller from Rows(). A derived page creates the list with NewList, adds its
 * columns and then calls ReadRows. Reads, changes and successful saves all pass through Refill,
 * which ends in SelChange so the buttons match the chosen row.
 */
#include "masterdata/uSettRowsPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/uListView.h"

QPushButton* NewBarButton(QWidget* zOwner, const char* zName, const QString& zCaption, int zWidth) {
  auto* b = new QPushButton(zCaption, zOwner);
  b->setObjectName(QString::fromLatin1(zName));
  b->setFixedSize(zWidth, 30);
  b->setAutoDefault(false);
  return b;
}

TFrSettRowsPage::TFrSettRowsPage(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(kMarginLR, kMarginTop, kMarginLR, 10);
  lay->setSpacing(8);
  FBar = new QHBoxLayout();
  FBar->setSpacing(8);
  FBar->addStretch(1);
  lay->addLayout(FBar);
  lv_Data = new QTreeWidget(this);
  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lay->addWidget(lv_Data, 1);
  connect(lv_Data, &QTreeWidget::itemSelectionChanged, this, [this] { SelChange(SelRow()); });
}

TFrSettRowsPage::~TFrSettRowsPage() = default;

QPushButton* TFrSettRowsPage::AddButton(const char* zName, const QString& zCaption, int zWidth) {
  QPushButton* b = NewBarButton(this, zName, zCaption, zWidth);
  // before the stretch that keeps the buttons on the left
  FBar->insertWidget(FBar->count() - 1, b);
  return b;
}

// Kept out of the constructor because Rows() is pure virtual there; call it once the derived
// controller exists.
TUListView& TFrSettRowsPage::NewList() {
  FLv = std::make_unique<TUListView>(lv_Data, &Rows().Data());
  FLv->SetIsCheck(false);
  return *FLv;
}

void TFrSettRowsPage::ReadRows() {
  // A failed read keeps the old rows, and Refill then shows those.
  Rows().ReadData();
  Refill();
}

ISuperObject TFrSettRowsPage::SelRow() const { return FLv ? FLv->DataSelRow() : ISuperObject(); }

void TFrSettRowsPage::Refill() {
  const int sel = FLv ? FLv->DataSelIdx() : -1;
  if (FLv) FLv->FillData();
  // The index was taken before the refill, so it is restored only if still in range: index 4 with
  // 4 rows left is not.
  if (FLv && sel >= 0 && sel < static_cast<int>(Rows().Data().Length())) FLv->SetDataSelIdx(sel);
  SelChange(SelRow());
}

void TFrSettRowsPage::Changed() {
  Refill();
  SetIsEdit(true);
}

bool TFrSettRowsPage::SaveData(bool aIsShowTip) {
  // A failed save returns before the edited mark is cleared, so the page still counts as unsaved.
  if (!Rows().SaveData(aIsShowTip)) return false;
  Refill();
  SetIsEdit(false);
  return true;
}
