/*
 * Provides the list drop-down that writes a chosen row into its owner, and the base and helpers
 * other drop-downs build on. Showing a TFOwnerDropDown attaches its key hook to the owner and
 * focuses the list; hiding detaches it. Keys from either place meet in the virtual OwnerKeyDown,
 * which hands them to ListKeyDown to move the selection or confirm. In TFPopupList a confirmed or
 * clicked row ends in ChooseRow, which writes the owner's text and then closes. TPopupRowList
 * links items to rows by a stored index, so items and array have to be replaced together.
 */
#include "uPopupList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/uFunction.h"
#include "ui/uControlFun.h"
#include "ui/uControlUtils.h"
#include "ui/uDm.h"

namespace {

// The position of an item's row in its array.
constexpr int kRowIdxRole = Qt::UserRole + 10;

QString Q(const std::string& s) { return QString::fromStdString(s); }

TSharedForm<TFPopupList> gPopupList;

}  // namespace

// ---------------------------------------------------------------- owner keys

TOwnerKeyHook::TOwnerKeyHook(TKeyFn fn, QObject* parent) : QObject(parent), FFn(std::move(fn)) {}

// Moves the hook to another owner. The same owner again returns at once, so showing a window twice
// changes nothing; otherwise the old filters go before the new ones are installed, and at most one
// owner is served at a time.
void TOwnerKeyHook::Attach(QWidget* owner) {
  if (owner == FOwner) return;
  Detach();
  FOwner = owner;
  if (!owner) return;
  owner->installEventFilter(this);
  // a grid's keys are typed into its cell editor, whose delegate uses Enter
  // up before the grid could see it: the editor's keys are watched as well
  if (qobject_cast<QAbstractItemView*>(owner)) qApp->installEventFilter(this);
}

// Removes the application filter without asking whether the owner was a grid, as Qt ignores the
// removal of a filter that was not installed. FOwner is a QPointer and is null here if the owner
// has been destroyed meanwhile.
void TOwnerKeyHook::Detach() {
  if (FOwner) FOwner->removeEventFilter(this);
  qApp->removeEventFilter(this);
  FOwner = nullptr;
}

// With a grid attached this sees key presses for the whole application, so the target is narrowed
// first: the owner itself, or a widget inside it when the owner is an item view. A child of an
// owner of another kind does not count. Returning true ends delivery, and the owner's own handling
// does not run.
bool TOwnerKeyHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !FFn || !FOwner) return QObject::eventFilter(watched, event);
  const auto* w = qobject_cast<QWidget*>(watched);
  const bool ownKey = watched == FOwner || (w && w != FOwner && FOwner->isAncestorOf(w) &&
                                            qobject_cast<QAbstractItemView*>(FOwner.data()));
  if (ownKey && FFn(static_cast<QKeyEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool IsEnterKey(const QKeyEvent* Key) { return Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter; }

// Both casts yield null for a null owner, so that case does nothing, just like a combo box that is
// not editable.
void SetOwnerText(QWidget* Owner, const std::string& zText) {
  if (auto* e = qobject_cast<QLineEdit*>(Owner))
    e->setText(Q(zText));
  else if (auto* c = qobject_cast<QComboBox*>(Owner); c && c->isEditable())
    c->setEditText(Q(zText));
}

void CloseOwnerPopup(QWidget* Owner, QWidget* Window) {
  ClosePopupCtrl(Owner);
  if (Window && Window->isVisible()) Window->close();
}

QTreeWidgetItem* SelectedItem(const QTreeWidget* lv) {
  QTreeWidgetItem* cur = lv->currentItem();
  return cur && cur->isSelected() ? cur : nullptr;
}

void StepSelection(QTreeWidget* lv, int zStep) {
  const int n = lv->topLevelItemCount();
  if (n == 0) return;
  QTreeWidgetItem* sel = SelectedItem(lv);
  // The clamp holds the selection at the ends: with 5 rows and index 4 selected, a step of 1 gives
  // 5, clamped to 4. Without a selection the step is ignored, so Up also starts at the first row.
  int at = sel ? std::clamp(lv->indexOfTopLevelItem(sel) + zStep, 0, n - 1) : 0;
  QTreeWidgetItem* item = lv->topLevelItem(at);
  lv->setCurrentItem(item);
  // SelectedItem wants the item both current and selected, so the selection is set explicitly as
  // well.
  item->setSelected(true);
  lv->scrollToItem(item);
}

// Up and Down are used up even when the list is empty, and Enter even when zEnter is empty, so the
// owner does not react to them while the list is open.
bool ListKeyDown(QTreeWidget* lv, const QKeyEvent* Key, const std::function<void()>& zEnter) {
  switch (Key->key()) {
    case Qt::Key_Up:
      StepSelection(lv, -1);
      return true;
    case Qt::Key_Down:
      StepSelection(lv, 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (zEnter) zEnter();
      return true;
    default:
      return false;
  }
}

bool InCommaList(const std::string& zItem, const std::string& zList) {
  return !zList.empty() && TFun::StrIsList(zItem, zList);
}

// ---------------------------------------------------------------- row list

TPopupRowList::TPopupRowList(QTreeWidget* lv) : FLv(lv), FRows(ISuperObject::Array()) {
  FLv->setRootIsDecorated(false);
  FLv->setItemsExpandable(false);
  FLv->setSelectionMode(QAbstractItemView::SingleSelection);
  FLv->setSelectionBehavior(QAbstractItemView::SelectRows);
  FLv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets Qt measure one row and apply its height to the rest, which requires that rows do not
  // differ in height.
  FLv->setUniformRowHeights(true);
}

// Has to run before Fill, which takes the cells from FCols; a column's place in cols is its column
// number in the tree.
void TPopupRowList::SetCols(const std::vector<TPopupCol>& cols) {
  FCols = cols;
  FLv->setColumnCount(static_cast<int>(cols.size()));
  QStringList captions;
  for (const TPopupCol& c : cols) captions << c.Caption;
  FLv->setHeaderLabels(captions);
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) FLv->setColumnWidth(i, cols[i].Width);
}

void TPopupRowList::Fill(const ISuperObject& rows) {
  FRows = rows.IsArray() ? rows : ISuperObject::Array();
  FLv->clear();
  // Items are built without a parent and added in one go, so the tree sends no itemChanged for
  // their texts; adding them passes ownership to the tree.
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < FRows.Length(); ++i) {
    ISuperObject row = FRows.At(i);
    if (!row.IsObject()) continue;
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < static_cast<int>(FCols.size()); ++c) {
      item->setText(c, Q(TJons::S(row, FCols[c].Field)));
      item->setTextAlignment(c, FCols[c].Alg | Qt::AlignVCenter);
    }
    // Counts the skipped entries too: in [row, null, row] the two items carry 0 and 2, which is
    // what Row needs to index FRows.
    item->setData(0, kRowIdxRole, static_cast<int>(i));
    items << item;
  }
  FLv->addTopLevelItems(items);
}

ISuperObject TPopupRowList::Row(QTreeWidgetItem* item) const {
  if (!item) return {};
  return FRows.At(static_cast<size_t>(item->data(0, kRowIdxRole).toInt()));
}

ISuperObject TPopupRowList::SelRow() const { return Row(SelectedItem(FLv)); }

void TPopupRowList::SelectRow(const std::string& zKey, const std::string& zValue) {
  // Drops the old selection first, so that a value without a match leaves nothing selected. With
  // duplicates the first match wins.
  FLv->clearSelection();
  FLv->setCurrentItem(nullptr);
  for (int i = 0; i < FLv->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = FLv->topLevelItem(i);
    if (TJons::S(Row(item), zKey) == zValue) {
      FLv->setCurrentItem(item);
      FLv->scrollToItem(item);
      return;
    }
  }
}

// Colours by current position, so it has to be called again after sorting or inserting. Setting
// brushes raises itemChanged; a caller that listens to it has to hold its handler back meanwhile,
// as TFPopupCheckList does with FFilling.
void ColorListRows(QTreeWidget* lv, const std::function<bool(QTreeWidgetItem*)>& zAlert) {
  const QBrush text(TDm::TextColor(cltNode)), odd(TDm::BGColor(cltOdd)), even(TDm::BGColor(cltEven));
  const QBrush alertText(TDm::TextColor(cltDel)), alertBg(TDm::BGColor(cltDel));
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lv->topLevelItem(i);
    bool alert = zAlert && zAlert(item);
    for (int c = 0; c < lv->columnCount(); ++c) {
      item->setForeground(c, alert ? alertText : text);
      // The names count from one while i counts from zero: the first row, i = 0, is an odd row.
      item->setBackground(c, alert ? alertBg : (i % 2 == 0 ? odd : even));
    }
  }
}

// ---------------------------------------------------------------- drop-downs of an owner

TFOwnerDropDown::TFOwnerDropDown(QWidget* parent, bool zOwnerWidth)
    : TFFormParent(parent),
      FKeys(new TOwnerKeyHook([this](QKeyEvent* k) { return OwnerKeyDown(k); }, this)),
      FOwnerWidth(zOwnerWidth) {
  // Qt::Popup makes Qt close the window on a click outside it. The key hook was made as a child of
  // this window, so it dies with it, and it calls the virtual OwnerKeyDown only on key events
  // after showEvent, when construction is complete.
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  resize(327, 415);
}

void TFOwnerDropDown::SetKeyList(QWidget* zList) {
  // Kept as a plain pointer, so the list has to live as long as the window; the drop-downs here
  // pass their own child.
  FKeyList = zList;
  zList->installEventFilter(this);
}

void TFOwnerDropDown::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  if (FOwnerWidth && OwnerControl) resize(OwnerControl->width(), height());
  // Uses OwnerControl as it is at this moment: an owner changed while the window is open is not
  // watched until the next show.
  FKeys->Attach(OwnerControl);
  if (FKeyList) FKeyList->setFocus(Qt::PopupFocusReason);
}

void TFOwnerDropDown::hideEvent(QHideEvent* e) {
  FKeys->Detach();
  TFFormParent::hideEvent(e);
}

bool TFOwnerDropDown::eventFilter(QObject* watched, QEvent* event) {
  // keys typed while the list holds the focus work as in the owner
  if (watched == FKeyList && event->type() == QEvent::KeyPress && OwnerKeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  return TFFormParent::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the drop-down list

TFPopupList::TFPopupList(QWidget* parent)
    : TFOwnerDropDown(parent, true), lvMain(new QTreeWidget(this)), FData(ISuperObject::Array()), FListBox(lvMain) {
  setObjectName(QStringLiteral("FPopupList"));
  lvMain->setObjectName(QStringLiteral("lvMain"));
  lvMain->setHeaderHidden(true);
  // ItemClicked takes column 1 for the delete mark, so the order of these columns matters. The
  // call also creates the second header section, which has to exist before its resize mode is set
  // below.
  FListBox.SetCols({{"Caption", QStringLiteral("类别"), 260, Qt::AlignLeft},
                    {"Del", QStringLiteral("..."), 25, Qt::AlignHCenter}});
  lvMain->header()->setStretchLastSection(false);
  lvMain->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvMain->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  SetKeyList(lvMain);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->addWidget(lvMain);
  connect(lvMain, &QTreeWidget::itemClicked, this, &TFPopupList::ItemClicked);
}

void TFPopupList::SetData(const ISuperObject& pStrList, const std::string& zColKey, TTaskNotify zOnDelete) {
  const std::string ownerText = TCon::EditText(OwnerControl);
  FOnDelete = std::move(zOnDelete);
  // Works on a clone, so "Caption" and "Del" do not turn up in the caller's rows.
  FData = pStrList.IsArray() ? pStrList.Clone() : ISuperObject::Array();
  for (const ISuperObject& row : FData) {
    if (!row.IsObject()) continue;
    std::string caption = TJons::S(row, zColKey);
    row.SetS("Caption", caption);
    // the current value cannot be deleted
    if (FOnDelete && caption != ownerText) row.SetS("Del", "x");
  }
  FListBox.Fill(FData);
  // Compares the zColKey member with the text read at the start. Without a match nothing is
  // selected, and the first Up or Down picks the first row.
  FListBox.SelectRow(zColKey, ownerText);
}

bool TFPopupList::OwnerKeyDown(QKeyEvent* Key) {
  return isVisible() && ListKeyDown(lvMain, Key, [this] { ChooseRow(); });
}

void TFPopupList::ChooseRow() {
  SetOwnerText(OwnerControl, TJons::S(FListBox.SelRow(), "Caption"));
  CloseOwnerPopup(OwnerControl, this);
}

void TFPopupList::ItemClicked(QTreeWidgetItem* item, int column) {
  ISuperObject row = FListBox.Row(item);
  // Only a marked cell deletes; a click on an empty cell in column 1 chooses the row like any
  // other click. The pop-up is closed before the callback runs, and the owner's text stays as it
  // was.
  if (column == 1 && FOnDelete && TJons::S(row, "Del") == "x") {
    CloseOwnerPopup(OwnerControl, this);
    FOnDelete(row);
    return;
  }
  // ChooseRow reads the selection and not the clicked item, so the item is made current first.
  lvMain->setCurrentItem(item);
  ChooseRow();
}

TFPopupList* FPopupList() { return gPopupList.Get(); }

TFPopupList* CreatePopupList() { return gPopupList.Create(); }

void FreePopupList() { gPopupList.Free(); }
