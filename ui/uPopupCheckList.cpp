/*
 * Shows rows as a checkable list for an owner control and keeps three things in step: the owner's
 * comma text, the checks and the rows' "Sel". The SetData overloads bring their input into one row
 * array, FData, and Fill builds the items from it, checking those named in the owner's text. After
 * that a check change runs through itemChanged to UpdateOwner, unless FFilling marks it as the
 * window's own doing. The owner has to be set before SetData, since Fill reads its text.
 */
#include "uPopupCheckList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uPopupList.h"

namespace {

// Item data role for the row's index in FData. The position in the tree cannot serve, because Fill
// sorts the items and passes over rows that are not objects.
constexpr int kRowIdxRole = Qt::UserRole + 10;

TSharedForm<TFPopupCheckList> gPopupCheckList;

}  // namespace

TFPopupCheckList::TFPopupCheckList(QWidget* parent)
    : TFOwnerDropDown(parent, false),
      lv_Data(new QTreeWidget(this)),
      spnl_Btn(new QFrame(this)),
      FData(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FPopupCheckList"));

  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lv_Data->setHeaderHidden(true);
  lv_Data->setColumnCount(1);
  lv_Data->header()->setStretchLastSection(true);
  lv_Data->setRootIsDecorated(false);
  lv_Data->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_Data->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv_Data->setMouseTracking(true);  // hot tracking
  lv_Data->setSortingEnabled(false);
  // From here on the list's key presses reach OwnerKeyDown first, so a Space used up there does
  // not also toggle the check through the tree's own key handling.
  SetKeyList(lv_Data);

  spnl_Btn->setObjectName(QStringLiteral("spnl_Btn"));
  hsp::Skin::SetSection(spnl_Btn, hsp::section::Panel);
  spnl_Btn->setFixedHeight(26);
  SBtn_Clear = new QPushButton(QStringLiteral("清除"), spnl_Btn);
  SBtn_Clear->setObjectName(QStringLiteral("SBtn_Clear"));
  SBtn_Clear->setFixedWidth(88);
  SBtn_New = new QPushButton(QStringLiteral("新增……"), spnl_Btn);
  SBtn_New->setObjectName(QStringLiteral("SBtn_New"));
  SBtn_New->hide();
  SBtn_Ok = new QPushButton(QStringLiteral("确定"), spnl_Btn);
  SBtn_Ok->setObjectName(QStringLiteral("SBtn_Ok"));
  SBtn_Ok->setFixedWidth(88);
  BlueGetColoring(SBtn_Ok);
  for (QPushButton* b : {SBtn_Clear, SBtn_New, SBtn_Ok}) {
    b->setAutoDefault(false);
    // Clicking a button leaves the focus in lv_Data, so the keys keep going to OwnerKeyDown.
    b->setFocusPolicy(Qt::NoFocus);
  }
  auto* btns = new QHBoxLayout(spnl_Btn);
  btns->setContentsMargins(0, 0, 0, 0);
  btns->setSpacing(2);
  btns->addWidget(SBtn_Clear);
  btns->addWidget(SBtn_New, 1);
  btns->addStretch(0);
  btns->addWidget(SBtn_Ok);

  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->setSpacing(1);
  lay->addWidget(lv_Data, 1);
  lay->addWidget(spnl_Btn);

  connect(SBtn_Clear, &QPushButton::clicked, this, &TFPopupCheckList::SBtn_ClearClick);
  connect(SBtn_Ok, &QPushButton::clicked, this, &TFPopupCheckList::SBtn_OkClick);
  // Fires for colour and data changes too, not just for checks, hence the FFilling test.
  connect(lv_Data, &QTreeWidget::itemChanged, this, [this] {
    if (!FFilling) UpdateOwner();
  });
  connect(lv_Data, &QTreeWidget::itemDoubleClicked, this, [this] { ToggleSelected(); });
}

void TFPopupCheckList::SetData(ISuperObject& pData) {
  // Replaces a non-array in the caller's variable as well, so that caller and window work on the
  // same array afterwards.
  if (!pData.IsArray()) pData = ISuperObject::Array();
  FData = pData;
  Fill("");
}

void TFPopupCheckList::SetData(const TStringList* pStrList, const std::string& pBtnName) {
  if (!pStrList) return;
  FData = ISuperObject::Array();
  for (const std::string& line : *pStrList) {
    // Splits at the first "=": "7=a=b" gives ID "7" and Text "a=b".
    size_t eq = line.find('=');
    ISuperObject row = ISuperObject::Object();
    row.SetS("ID", eq == std::string::npos ? line : line.substr(0, eq));
    row.SetS("Text", eq == std::string::npos ? line : line.substr(eq + 1));
    FData.Add(row);
  }
  Fill(pBtnName);
}

void TFPopupCheckList::SetData(const std::string& pStrList, const std::string& pBtnName) {
  FData = ISuperObject::Array();
  int i = 0;
  for (const std::string& item : TFun::StrToList(pStrList)) {
    ISuperObject row = ISuperObject::Object();
    // IDs follow the input order, not the shown one: "Red,Blue" gives Red "0" and Blue "1", though
    // Blue is listed first.
    row.SetS("ID", std::to_string(i++));
    row.SetS("Text", item);
    FData.Add(row);
  }
  Fill(pBtnName);
}

void TFPopupCheckList::Fill(const std::string& pBtnName) {
  FFilling = true;
  const std::string ownerText = TCon::EditText(OwnerControl);
  lv_Data->clear();
  for (size_t i = 0; i < FData.Length(); ++i) {
    ISuperObject row = FData.At(i);
    if (!row.IsObject()) continue;
    std::string caption = TJons::S(row, "Text");
    auto* item = new QTreeWidgetItem(lv_Data, QStringList{QString::fromStdString(caption)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, InCommaList(caption, ownerText) ? Qt::Checked : Qt::Unchecked);
    item->setData(0, kRowIdxRole, static_cast<int>(i));
  }
  lv_Data->sortItems(0, Qt::AscendingOrder);
  // Colours go by position, so this has to follow the sort; it also changes item data, so it has
  // to run before FFilling is cleared.
  ColorListRows(lv_Data);
  SBtn_New->setText(QString::fromStdString(pBtnName));
  SBtn_New->setVisible(!pBtnName.empty());
  FFilling = false;
}

ISuperObject TFPopupCheckList::RowOf(QTreeWidgetItem* item) const {
  if (!item) return {};
  // The stored index fits FData because each SetData that replaces the array rebuilds the items at
  // once through Fill.
  return FData.At(static_cast<size_t>(item->data(0, kRowIdxRole).toInt()));
}

// Builds the text anew from the checks instead of editing it. With the items A, B, C and the owner
// at "C,X,A", a call writes "A,C": list order, and X is dropped because no item shows it.
void TFPopupCheckList::UpdateOwner() {
  TStringList checked;
  for (int i = 0; i < lv_Data->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lv_Data->topLevelItem(i);
    bool on = item->checkState(0) == Qt::Checked;
    if (on) checked.push_back(item->text(0).toStdString());
    if (ISuperObject row = RowOf(item); row.IsObject()) row.SetB("Sel", on);
  }
  SetOwnerText(OwnerControl, TFun::ListToStr(checked));
}

void TFPopupCheckList::ToggleSelected() {
  QTreeWidgetItem* item = SelectedItem(lv_Data);
  if (!item) return;
  item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TFPopupCheckList::OwnerKeyDown(QKeyEvent* Key) {
  if (!isVisible()) return false;
  if (Key->key() == Qt::Key_Space) {
    ToggleSelected();  // the check change writes the owner
    return true;
  }
  return ListKeyDown(lv_Data, Key, [this] { SBtn_OkClick(); });
}

void TFPopupCheckList::SBtn_ClearClick() {
  // Keeps each single uncheck from writing a shrinking list into the owner; the rows and the text
  // are cleared once below instead.
  FFilling = true;
  for (int i = 0; i < lv_Data->topLevelItemCount(); ++i) lv_Data->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  FFilling = false;
  for (const ISuperObject& row : FData)
    if (row.IsObject()) row.SetB("Sel", false);
  SetOwnerText(OwnerControl, "");
  CloseOwnerPopup(OwnerControl, this);
}

void TFPopupCheckList::SBtn_OkClick() {
  // Runs even when no check was changed, so confirming also brings the owner's text into list
  // order.
  UpdateOwner();
  CloseOwnerPopup(OwnerControl, this);
}

TFPopupCheckList* FPopupCheckList() { return gPopupCheckList.Get(); }

TFPopupCheckList* CreatePopupCheckList() { return gPopupCheckList.Create(); }

void FreePopupCheckList() { gPopupCheckList.Free(); }
