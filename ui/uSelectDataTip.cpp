/*
 * Looks up rows for a search text, lists them beside the field being typed in and hands the chosen
 * one to the caller's function. ShowSelectDataTip drives it: ReadRows fills FData and the items,
 * SetMianCon then hooks the owner's keys and watches owner and cell editor, and only after that is
 * the window shown. Each item holds the index of its row in FData, so the two must change
 * together. Keys, a double click or Enter in the list end in TakeRow; closing a shown list passes
 * through hideEvent, which undoes the hook and the watches.
 */
#include "uSelectDataTip.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uDataPostEx.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "ui/uPopupList.h"
#include "ui/uReadListData.h"

namespace {

TSharedForm<TFSelectDataTip> gSelectDataTip;

constexpr int kGridWidth = 355;
constexpr int kMinWidth = 350;
constexpr int kHeight = 480;

// What an item keeps besides its two shown columns.
constexpr int kRowIdxRole = Qt::UserRole + 10;
constexpr int kIDRole = Qt::UserRole + 11;
constexpr int kCol3Role = Qt::UserRole + 12;

// The owner kinds whose keys the list takes.
bool IsGrid(QWidget* w) { return qobject_cast<QTableView*>(w) != nullptr; }
bool IsComboEdit(QWidget* w) { return qobject_cast<hsp::CapComboEdit*>(w) != nullptr; }

}  // namespace

TFSelectDataTip::TFSelectDataTip(QWidget* parent)
    : TFFormParent(parent),
      lv_Data(new QTreeWidget(this)),
      FKeys(new TOwnerKeyHook([this](QKeyEvent* k) { return MainConKeyDown(k); }, this)),
      FData(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FSelectDataTip"));
  // the field keeps the focus while the list shows
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  // Together with the no-focus window flag this lets show() leave the active window alone, so
  // typing goes on in the field.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(kGridWidth, kHeight);

  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lv_Data->setHeaderHidden(true);
  lv_Data->setColumnCount(2);
  lv_Data->setColumnWidth(0, 260);
  lv_Data->header()->setStretchLastSection(true);
  lv_Data->header()->setMinimumSectionSize(20);
  lv_Data->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lv_Data->setRootIsDecorated(false);
  lv_Data->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_Data->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // FitHeight measures row 0 alone and multiplies, which holds only while all rows are equally
  // high.
  lv_Data->setUniformRowHeights(true);
  lv_Data->installEventFilter(this);
  // as high as the rows it lists (FitHeight), one row at the least
  lv_Data->setMinimumHeight(1);
  setMinimumHeight(0);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->addWidget(lv_Data);
  connect(lv_Data, &QTreeWidget::itemDoubleClicked, this, [this] { TakeRow(); });
}

QRect TFSelectDataTip::PlaceFor(QWidget* Owner) {
  if (!Owner) return {};
  if (auto* grid = qobject_cast<QTableView*>(Owner)) {
    QRect cell = grid->visualRect(grid->currentIndex());
    // QRect::bottom() is the last pixel inside the cell, so + 1 steps below it and + 2 leaves a
    // gap: a cell with top 40 and height 20 has bottom 59, and the list opens at 62.
    QPoint at = grid->viewport()->mapToGlobal(QPoint(cell.left(), cell.bottom() + 1 + 2));
    return {at, QSize(kGridWidth, kHeight)};
  }
  QPoint at = Owner->mapToGlobal(QPoint(0, Owner->height() + 2));
  // An owner 200 wide gets a list 350 wide, one 500 wide a list of 500.
  return {at, QSize(std::max(Owner->width(), kMinWidth), kHeight)};
}

// The cell editor of a grid owner: the grid's open editor, else the widget
// inside the grid that has the focus; null for other owners.
static QWidget* CellEditorOf(QWidget* Owner) {
  // A DataGrid is asked for its editor directly; for a plain table view the focus widget counts,
  // provided it lies inside the grid and is not the grid itself.
  if (auto* g = qobject_cast<hsp::DataGrid*>(Owner)) return g->EditorWidget();
  if (!IsGrid(Owner)) return nullptr;
  QWidget* f = QApplication::focusWidget();
  return f && f != Owner && Owner->isAncestorOf(f) ? f : nullptr;
}

void TFSelectDataTip::Watch(QWidget* zOwner, QWidget* zEditor) {
  // The list is refreshed while the user types; returning here for the same pair keeps a second
  // destroyed connection from piling up on each refresh.
  if (FWatched[0] == zOwner && FWatched[1] == zEditor) return;
  Unwatch();
  FWatched[0] = zOwner;
  FWatched[1] = zEditor;
  for (QWidget* w : {zOwner, zEditor}) {
    if (!w) continue;
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this] { close(); });
  }
}

void TFSelectDataTip::Unwatch() {
  // A widget already deleted has left a null pointer here and needs no clean-up; a living one must
  // lose both the filter and the connection, or hiding it later would close a list opened for
  // another owner.
  for (QPointer<QWidget>& w : FWatched) {
    if (w) {
      w->removeEventFilter(this);
      disconnect(w, &QObject::destroyed, this, nullptr);
    }
    w = nullptr;
  }
}

int TFSelectDataTip::FitHeight() const {
  const int rows = std::max(1, lv_Data->topLevelItemCount());
  int rowHeight = lv_Data->topLevelItemCount() > 0 ? lv_Data->sizeHintForRow(0) : 0;
  // With no row to measure, one line of text plus 4 pixels stands in for the row height.
  if (rowHeight <= 0) rowHeight = lv_Data->fontMetrics().height() + 4;
  const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
  const int frame = 2 * lv_Data->frameWidth() + m.top() + m.bottom();
  // With rows 20 high and a frame of 4 in all, 5 rows give 104, while 30 rows would need 604 and
  // are cut to 480, the rest being reached by scrolling.
  return std::min(kHeight, rows * rowHeight + frame);
}

void TFSelectDataTip::SetMianCon(QWidget* Owner) {
  if (!Owner) return;
  qMianCon = Owner;
  // Looked up anew on each call, since a grid may have opened another editor for the same owner.
  Watch(Owner, CellEditorOf(Owner));
  // shown again for the same owner the hook stays as it is; for another
  // owner it moves there
  FKeys->Attach(IsGrid(Owner) || IsComboEdit(Owner) ? Owner : nullptr);
}

// False passes the key on to the owner, so a hidden list takes nothing. Keys other than Esc are
// judged by ListKeyDown, which gets TakeRow as the action for a row taken.
bool TFSelectDataTip::MainConKeyDown(QKeyEvent* Key) {
  if (!isVisible()) return false;
  if (Key->key() == Qt::Key_Escape) {
    // the list goes; the field (a cell editor) still hears Esc
    close();
    return false;
  }
  return ListKeyDown(lv_Data, Key, [this] { TakeRow(); });
}

void TFSelectDataTip::ReadRows(TDataItemType DataType, const std::string& zText) {
  std::string route;
  ISuperObject req;
  if (!TipLookupRequest(DataType, zText, route, req)) return;  // the list stays as it is
  const bool isCmmdt = route == "CmmdtDBRead";
  lv_Data->setUpdatesEnabled(false);
  lv_Data->clear();
  lv_Data->setUpdatesEnabled(true);
  ISuperObject answer = DataPostEx.Exe(route, "ExTipData", req, false, true);
  // a refusal tells why; any answer that is not an array lists nothing
  if (!answer.IsArray()) TJons::IsValid(answer);
  // Kept because the items store only row indexes; ChosenRow reads the full row back from here.
  FData = answer;
  FillItems(answer, isCmmdt);
}

void TFSelectDataTip::FillItems(const ISuperObject& zRows, bool zIsCmmdt) {
  lv_Data->clear();
  if (!zRows.IsArray()) return;
  const char* name = zIsCmmdt ? col::c_Name : col::cn_Name;
  const char* second = zIsCmmdt ? col::c_Units : col::cn_Code;
  const char* id = zIsCmmdt ? col::c_ID : col::cn_ID;
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < zRows.Length(); ++i) {
    ISuperObject row = zRows.At(i);
    // Skipped rows make item positions differ from row indexes: with an object, a null and an
    // object, the second item stands for row 2, not 1. That is why the index is stored with the
    // item.
    if (!row.IsObject()) continue;
    auto* item = new QTreeWidgetItem(
        QStringList{QString::fromStdString(TJons::S(row, name)), QString::fromStdString(TJons::S(row, second))});
    item->setData(0, kRowIdxRole, static_cast<int>(i));
    item->setData(0, kIDRole, QString::fromStdString(TJons::S(row, id)));
    // Left unset for commodities or when not asked for; ChosenRow then reads an empty string as
    // Col_3.
    if (FIsCol_3 && !zIsCmmdt) item->setData(0, kCol3Role, QString::fromStdString(TJons::S(row, col::cn_InvInfo)));
    items << item;
  }
  lv_Data->addTopLevelItems(items);
  // Starting on the first row lets Enter take the top match without an arrow key.
  if (!items.isEmpty()) lv_Data->setCurrentItem(items.first());
}

ISuperObject TFSelectDataTip::ChosenRow() const {
  const std::string objName = qMianCon ? qMianCon->objectName().toStdString() : std::string();
  QTreeWidgetItem* item = SelectedItem(lv_Data);
  // With nothing selected the caller still gets an object, its texts empty and ObjName filled in,
  // but without a Col_3 member.
  if (!item) {
    ISuperObject empty = ISuperObject::Object();
    for (const char* k : {"Col_1", "Col_2", "ID", "Name", "Value"}) empty.SetS(k, "");
    empty.SetS("ObjName", objName);
    return empty;
  }
  // The members set below join those the row came with, so the caller can also read columns the
  // list does not show.
  ISuperObject row = FData.At(static_cast<size_t>(item->data(0, kRowIdxRole).toInt()));
  const std::string caption = item->text(0).toStdString(), sub0 = item->text(1).toStdString();
  row.SetS("Col_1", caption);
  row.SetS("Col_2", sub0);
  row.SetS("Col_3", item->data(0, kCol3Role).toString().toStdString());
  row.SetS("ID", item->data(0, kIDRole).toString().toStdString());
  row.SetS("Name", caption);
  row.SetS("Value", sub0);
  row.SetS("ObjName", objName);
  return row;
}

void TFSelectDataTip::TakeRow() {
  // Row and function are both taken before the call, because the function may itself call
  // ShowSelectDataTip, which refills the rows and replaces qRtnFun. The local copy keeps the
  // running function alive.
  ISuperObject row = ChosenRow();
  if (TTaskNotify fn = qRtnFun) fn(row);
  close();
}

void TFSelectDataTip::hideEvent(QHideEvent* e) {
  // the owner gets its own key handling back
  FKeys->Detach();
  Unwatch();
  TFFormParent::hideEvent(e);
}

void TFSelectDataTip::changeEvent(QEvent* e) {
  TFFormParent::changeEvent(e);
  // Acts only when this window has gained activation; losing it raises the same event and is
  // ignored.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !qMianCon) return;
  QWidget* owner = qMianCon->window();
  // The cell editor comes before the grid, as the typing was going on there.
  QWidget* field = FWatched[1] ? FWatched[1].data() : qMianCon.data();
  owner->activateWindow();
  if (field->isVisible()) field->setFocus(Qt::ActiveWindowFocusReason);
}

bool TFSelectDataTip::eventFilter(QObject* watched, QEvent* event) {
  // The filter also sits on lv_Data, whose own hiding must not count as the owner's. False lets
  // the widget handle its hide event as usual.
  if (event->type() == QEvent::Hide && watched != lv_Data && watched == FWatched[0]) {
    // its page left the screen
    close();
    return false;
  }
  if (event->type() == QEvent::Hide && watched != lv_Data && watched == FWatched[1]) {
    // a grid hides an open editor for a moment while it lays its cells out:
    // the editor closed when it is still hidden once the loop turns
    QTimer::singleShot(0, this, [this] {
      // Looks at the editor watched when the timer fires, not at the one that was hidden; a null
      // pointer counts as closed.
      if (!FWatched[1] || !FWatched[1]->isVisible()) close();
    });
    return false;
  }
  // Covers Enter pressed in the list itself, which the key hook on the owner does not see.
  if (watched == lv_Data && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
    TakeRow();
    return true;
  }
  return TFFormParent::eventFilter(watched, event);
}

void ShowSelectDataTip(QWidget* Owner, TDataItemType DataType, const std::string& Value, bool IsCol_3,
                       TTaskNotify RtnFun) {
  if (!Owner) {
    CloseSelectDataTip();
    return;
  }
  TFSelectDataTip* tip = gSelectDataTip.Create();
  const QRect place = TFSelectDataTip::PlaceFor(Owner);
  tip->qRtnFun = std::move(RtnFun);
  tip->qValue = Value;
  tip->FIsCol_3 = IsCol_3;
  std::string text;
  if (IsGrid(Owner))
    text = Value;
  else if (auto* combo = qobject_cast<hsp::CapComboEdit*>(Owner))
    text = combo->text().toStdString();
  // The rows are read before the owner is hooked, so a search without a match never takes over the
  // field's keys.
  tip->ReadRows(DataType, text);
  if (tip->lv_Data->topLevelItemCount() == 0) {
    // nothing matches: no empty box under the field, whose keys are its own
    tip->close();
    return;
  }
  tip->SetMianCon(Owner);
  if (!tip->isVisible()) {
    tip->setGeometry(QRect(place.topLeft(), QSize(place.width(), tip->FitHeight())));
    tip->show();
    tip->raise();
  } else {
    // A list already on screen keeps its place and width; only the height follows the new number
    // of rows.
    tip->resize(tip->width(), tip->FitHeight());
  }
}

void CloseSelectDataTip() { gSelectDataTip.Close(); }

TFSelectDataTip* FSelectDataTip() { return gSelectDataTip.Get(); }

void FreeSelectDataTip() { gSelectDataTip.Free(); }
