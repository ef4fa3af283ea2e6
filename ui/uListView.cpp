#include "ui/uListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "core/uFunction.h"
#include "platform/BgrColor.h"
#include "ui/uDm.h"

namespace {

// Item data of column 0: the row (ISuperObject), its array index, the check
// kept while the check boxes are off.
constexpr int kRowRole = Qt::UserRole + 10;
constexpr int kArrIdxRole = Qt::UserRole + 11;
constexpr int kCheckedRole = Qt::UserRole + 12;
// Item data of a group's header row: its group number.
constexpr int kGroupRole = Qt::UserRole + 13;

// The picture of a row without "ImgIdx".
constexpr int kDefaultImg = 57;
// The text of a link cell that offers nothing.
constexpr const char* kNoLink = "--";
// Links are drawn blue: $FF0000 blue-green-red.
constexpr uint32_t kLinkBgr = 0xFF0000;

// Set at start-up and asked on the main thread only.
TUListView::TAskFn gAsk;

bool Ask(const std::string& zQuestion) { return gAsk && gAsk(zQuestion); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment Align(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

ISuperObject RowOf(const QTreeWidgetItem* zItem) {
  return zItem ? zItem->data(0, kRowRole).value<ISuperObject>() : ISuperObject();
}

bool IsHeader(const QTreeWidgetItem* zItem) { return zItem && zItem->data(0, kGroupRole).isValid(); }

// The group of a row: its integer "GROUP", 0 when missing.
int GroupOf(const ISuperObject& zRow) { return static_cast<int>(TJons::IV(zRow, "GROUP", 0)); }

}  // namespace

void TUListView::SetAskHook(TAskFn zAsk) { gAsk = std::move(zAsk); }

TUListView::TUListView(QTreeWidget* lv, ISuperObject* ListData) : qLv(lv), qListData(ListData) {
  if (!qLv) return;
  qLv->setRootIsDecorated(false);
  qLv->setAllColumnsShowFocus(true);
  qLv->setUniformRowHeights(true);
  qLv->setIconSize(QSize(16, 16));
  qLv->setMouseTracking(true);
  qLv->viewport()->setMouseTracking(true);
  qLv->viewport()->installEventFilter(this);
  FConns.push_back(connect(qLv, &QTreeWidget::itemChanged, this,
                           [this](QTreeWidgetItem* item, int column) { ItemChanged(item, column); }));
  // a group folded or unfolded by the list's own keys (Left, Right) is kept
  auto folded = [this](QTreeWidgetItem* item) {
    if (!IsHeader(item)) return;
    const int id = item->data(0, kGroupRole).toInt();
    FFolded.erase(std::remove(FFolded.begin(), FFolded.end(), id), FFolded.end());
    if (!item->isExpanded()) FFolded.push_back(id);
    ShowGroupHeader(item);
  };
  // items taken off the list by anyone are no longer the list's
  FConns.push_back(connect(qLv->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { FItems.clear(); }));
  FConns.push_back(connect(qLv->model(), &QAbstractItemModel::rowsRemoved, this, [this] { Reindex(); }));
  FConns.push_back(connect(qLv, &QTreeWidget::itemExpanded, this, folded));
  FConns.push_back(connect(qLv, &QTreeWidget::itemCollapsed, this, folded));
  qLv->installEventFilter(this);
  qLv->clear();
}

TUListView::~TUListView() {
  for (const QMetaObject::Connection& c : FConns) disconnect(c);
  if (qLv) {
    qLv->removeEventFilter(this);
    qLv->viewport()->removeEventFilter(this);
    qLv->viewport()->unsetCursor();
  }
}

// ---------------------------------------------------------------------------
// columns

void TUListView::AddCol(const std::string& pField, const std::string& pCaption, int pWidth, TAlignment pAlg,
                        TColTypes pColType) {
  TCol col;
  col.SetItem(pField, pCaption, pWidth, pAlg, pColType, false);
  qColList.push_back(col);
}

int TUListView::FirstCol(TColType zType) const {
  for (size_t i = 0; i < qColList.size(); ++i)
    if (qColList[i].ColType.Has(zType)) return static_cast<int>(i);
  return -1;
}

int TUListView::GetColIdx(const std::string& zFieldName) const {
  for (size_t i = 0; i < qColList.size(); ++i)
    if (qColList[i].Field == zFieldName) return static_cast<int>(i);
  return -1;
}

bool TUListView::IsLinkCol(int zCol) const {
  if (zCol < 0 || zCol >= static_cast<int>(qColList.size())) return false;
  const TColTypes& t = qColList[zCol].ColType;
  return t.Has(tctRemove) || t.Has(tctEdit);
}

void TUListView::FillGridHeader() {
  if (!qLv) return;
  qLv->setUpdatesEnabled(false);
  qLv->clear();
  int shown = 0;
  for (const TCol& c : qColList)
    if (!c.Caption.empty()) ++shown;
  qLv->setColumnCount(shown);
  QTreeWidgetItem* head = qLv->headerItem();
  QHeaderView* header = qLv->header();
  header->setStretchLastSection(false);
  int i = 0;
  for (const TCol& c : qColList) {
    if (c.Caption.empty()) continue;
    head->setText(i, Q(c.Caption));
    head->setTextAlignment(i, Align(c.Alg));
    qLv->setColumnHidden(i, false);
    qLv->setColumnWidth(i, c.Width);
    header->setSectionResizeMode(i, c.ColType.Has(tctAutoCol) ? QHeaderView::Stretch : QHeaderView::Interactive);
    ++i;
  }
  qLv->setUpdatesEnabled(true);
}

void TUListView::ColHide(const std::string& zFieldName, bool IsHide) {
  const int i = GetColIdx(zFieldName);
  if (!qLv || i < 0 || i >= qLv->columnCount()) return;
  qLv->headerItem()->setText(i, IsHide ? QString() : Q(qColList[i].Caption));
  qLv->setColumnHidden(i, IsHide);
}

// ---------------------------------------------------------------------------
// items

void TUListView::FillData(ISuperObject* pListData) {
  if (pListData) qListData = pListData;
  if (!qLv) return;
  qLv->setUpdatesEnabled(false);
  FColoring = true;
  qLv->clear();
  FItems.clear();
  const int shown = qLv->columnCount();
  if (qListData && qListData->IsArray() && shown > 0) {
    std::vector<QTreeWidgetItem*> items;
    int n = 0;
    for (const ISuperObject& row : *qListData) {
      auto* item = new QTreeWidgetItem;
      for (int c = 0; c < shown && c < static_cast<int>(qColList.size()); ++c) {
        item->setText(c, Q(TJons::S(row, qColList[c].Field)));
        item->setTextAlignment(c, Align(qColList[c].Alg));
      }
      item->setData(0, kRowRole, QVariant::fromValue(row));
      item->setData(0, kArrIdxRole, n++);
      item->setData(0, kCheckedRole, TJons::BV(row, "Sel"));
      items.push_back(item);
    }
    // the items are checked and coloured before the list holds them: an
    // item on the list would tell the view of each cell it changes
    std::vector<std::vector<QTreeWidgetItem*>> members(FGroups.size());
    if (FGroups.empty()) {
      FItems = items;
    } else {
      // each declared group under its header, in the order declared; the
      // rows of other groups after them
      std::vector<bool> placed(items.size(), false);
      for (size_t g = 0; g < FGroups.size(); ++g)
        for (size_t i = 0; i < items.size(); ++i)
          if (!placed[i] && GroupOf(RowOf(items[i])) == FGroups[g].ID) {
            members[g].push_back(items[i]);
            FItems.push_back(items[i]);
            placed[i] = true;
          }
      for (size_t i = 0; i < items.size(); ++i)
        if (!placed[i]) FItems.push_back(items[i]);
    }
    for (size_t r = 0; r < FItems.size(); ++r) {
      ApplyCheck(FItems[r]);
      ColorItem(FItems[r], static_cast<int>(r));
    }
    if (FGroups.empty()) {
      qLv->addTopLevelItems(QList<QTreeWidgetItem*>(items.begin(), items.end()));
    } else {
      size_t grouped = 0;
      for (size_t g = 0; g < FGroups.size(); ++g) {
        if (members[g].empty()) continue;
        grouped += members[g].size();
        auto* header = new QTreeWidgetItem;
        header->setData(0, kGroupRole, FGroups[g].ID);
        header->setFlags(Qt::ItemIsEnabled);
        header->addChildren(QList<QTreeWidgetItem*>(members[g].begin(), members[g].end()));
        qLv->addTopLevelItem(header);
        header->setFirstColumnSpanned(true);
        header->setExpanded(!GroupFolded(FGroups[g].ID));
        ShowGroupHeader(header);
      }
      qLv->addTopLevelItems(QList<QTreeWidgetItem*>(FItems.begin() + static_cast<std::ptrdiff_t>(grouped), FItems.end()));
    }
  }
  FColoring = false;
  qLv->setUpdatesEnabled(true);
  qLv->viewport()->update();
}

// ---------------------------------------------------------------------------
// item groups

void TUListView::AddGroup(int zGroupID, const std::string& zHeader) {
  for (TGroup& g : FGroups)
    if (g.ID == zGroupID) {
      g.Header = zHeader;
      return;
    }
  FGroups.push_back({zGroupID, zHeader});
  if (qLv && FPlainIndent < 0) {
    // the items of a group line up with the columns under their header; a
    // double click on a header is one click that folds, not two
    FPlainIndent = qLv->indentation();
    qLv->setIndentation(0);
    qLv->setExpandsOnDoubleClick(false);
  }
}

void TUListView::ClearGroups() {
  FGroups.clear();
  FFolded.clear();
  if (qLv && FPlainIndent >= 0) {
    qLv->setIndentation(FPlainIndent);
    qLv->setExpandsOnDoubleClick(true);
  }
  FPlainIndent = -1;
}

bool TUListView::GroupFolded(int zGroupID) const {
  return std::find(FFolded.begin(), FFolded.end(), zGroupID) != FFolded.end();
}

void TUListView::SetGroupFolded(int zGroupID, bool zFolded) {
  FFolded.erase(std::remove(FFolded.begin(), FFolded.end(), zGroupID), FFolded.end());
  if (zFolded) FFolded.push_back(zGroupID);
  if (QTreeWidgetItem* header = GroupHeader(zGroupID)) {
    header->setExpanded(!zFolded);
    ShowGroupHeader(header);
  }
}

QTreeWidgetItem* TUListView::GroupHeader(int zGroupID) const {
  if (!qLv) return nullptr;
  for (int i = 0; i < qLv->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = qLv->topLevelItem(i);
    if (IsHeader(item) && item->data(0, kGroupRole).toInt() == zGroupID) return item;
  }
  return nullptr;
}

int TUListView::ItemGroup(int ARow) const {
  QTreeWidgetItem* item = Item(ARow);
  return item ? GroupOf(RowOf(item)) : 0;
}

void TUListView::ToggleGroup(QTreeWidgetItem* zHeader) {
  if (!IsHeader(zHeader)) return;
  SetGroupFolded(zHeader->data(0, kGroupRole).toInt(), zHeader->isExpanded());
}

void TUListView::ShowGroupHeader(QTreeWidgetItem* zHeader) {
  const int id = zHeader->data(0, kGroupRole).toInt();
  std::string text;
  for (const TGroup& g : FGroups)
    if (g.ID == id) text = g.Header;
  // the fold mark, the header, the number of its rows
  const QString mark = zHeader->isExpanded() ? QStringLiteral("▾ ") : QStringLiteral("▸ ");
  zHeader->setText(0, mark + Q(text) + QStringLiteral("（%1）").arg(zHeader->childCount()));
  QFont font = qLv ? qLv->font() : QFont();
  font.setBold(true);
  zHeader->setFont(0, font);
  zHeader->setForeground(0, TDm::TextColor(cltNode));
  zHeader->setBackground(0, QBrush(TDm::BGColor(cltSilver)));
}

void TUListView::ApplyCheck(QTreeWidgetItem* zItem) {
  const int img = static_cast<int>(TJons::IV(RowOf(zItem), "ImgIdx", kDefaultImg));
  if (FIsCheck) {
    zItem->setFlags(zItem->flags() | Qt::ItemIsUserCheckable);
    zItem->setCheckState(0, zItem->data(0, kCheckedRole).toBool() ? Qt::Checked : Qt::Unchecked);
    zItem->setIcon(0, QIcon());
  } else {
    zItem->setFlags(zItem->flags() & ~Qt::ItemIsUserCheckable);
    zItem->setData(0, Qt::CheckStateRole, QVariant());
    zItem->setIcon(0, QIcon(TDm::Image(16, img)));
  }
}

void TUListView::ColorItem(QTreeWidgetItem* zItem, int zRow) {
  const ISuperObject row = RowOf(zItem);
  if (row.IsNil()) return;
  QColor text = TDm::TextColor(cltNode);
  QBrush brush(TDm::BGColor(zRow % 2 == 0 ? cltOdd : cltEven));
  QFont font = qLv->font();
  const int stateCol = FirstCol(tctState);
  const int64_t state = stateCol >= 0 ? TJons::IV(row, qColList[stateCol].Field, -1) : -1;
  if (state >= 0 && state != istValid) {
    text = TDm::TextColor(cltErr);
    brush = QBrush(TDm::BGColor(cltErr));
    font.setStrikeOut(true);
  } else if (FIsCheck && zItem->data(0, kCheckedRole).toBool()) {
    text = TDm::TextColor(cltSelect);
    brush = QBrush(TDm::BGColor(cltSelect));
  }
  if (qOnCellColor) qOnCellColor(row, &brush, &font);
  const bool was = FColoring;
  FColoring = true;
  for (int c = 0; c < qLv->columnCount(); ++c) {
    QFont cellFont = font;
    QColor cellText = text;
    if (IsLinkCol(c) && zItem->text(c) != QLatin1String(kNoLink)) {
      cellText = hsp::BgrToColor(kLinkBgr);
      cellFont.setUnderline(true);
    }
    zItem->setForeground(c, cellText);
    zItem->setBackground(c, brush);
    zItem->setFont(c, cellFont);
  }
  FColoring = was;
}

void TUListView::ItemChanged(QTreeWidgetItem* zItem, int zColumn) {
  if (FColoring || !FIsCheck || zColumn != 0 || !qLv || IsHeader(zItem)) return;
  const bool on = zItem->checkState(0) == Qt::Checked;
  if (zItem->data(0, kCheckedRole).toBool() == on) return;
  FColoring = true;
  zItem->setData(0, kCheckedRole, on);
  FColoring = false;
  ColorItem(zItem, ItemRow(zItem));
}

void TUListView::SetChecked(QTreeWidgetItem* zItem, bool zOn) {
  if (!zItem) return;
  FColoring = true;
  zItem->setData(0, kCheckedRole, zOn);
  if (FIsCheck) zItem->setCheckState(0, zOn ? Qt::Checked : Qt::Unchecked);
  FColoring = false;
  ColorItem(zItem, ItemRow(zItem));
}

void TUListView::SetIsCheck(bool Value) {
  FIsCheck = Value;
  if (!qLv) return;
  FColoring = true;
  for (QTreeWidgetItem* item : FItems) ApplyCheck(item);
  FColoring = false;
  for (size_t i = 0; i < FItems.size(); ++i) ColorItem(FItems[i], static_cast<int>(i));
}

QTreeWidgetItem* TUListView::Item(int ARow) const {
  return qLv && ARow >= 0 && ARow < static_cast<int>(FItems.size()) ? FItems[static_cast<size_t>(ARow)] : nullptr;
}

void TUListView::Reindex() {
  FItems.clear();
  if (!qLv) return;
  for (int i = 0; i < qLv->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = qLv->topLevelItem(i);
    if (!IsHeader(top)) {
      FItems.push_back(top);
      continue;
    }
    for (int c = 0; c < top->childCount(); ++c) FItems.push_back(top->child(c));
  }
}

int TUListView::ItemRow(const QTreeWidgetItem* zItem) const {
  const auto at = std::find(FItems.begin(), FItems.end(), zItem);
  return at == FItems.end() ? -1 : static_cast<int>(at - FItems.begin());
}

ISuperObject TUListView::getDataRow(int ARow) const {
  QTreeWidgetItem* item = Item(ARow);
  if (!item || !qListData) return {};
  const int idx = item->data(0, kArrIdxRole).toInt();
  if (idx < 0 || idx >= static_cast<int>(qListData->Length())) return {};
  return RowOf(item);
}

int TUListView::GetLvRow(int zDataIdx) const {
  if (!qLv) return -1;
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->data(0, kArrIdxRole).toInt() == zDataIdx) return static_cast<int>(i);
  return -1;
}

bool TUListView::getRowCheck(int ARow) const {
  QTreeWidgetItem* item = Item(ARow);
  return item && item->data(0, kCheckedRole).toBool();
}

int TUListView::RowCount() const { return qLv ? static_cast<int>(FItems.size()) : 0; }

int TUListView::SelCount() const { return qLv ? static_cast<int>(qLv->selectedItems().size()) : 0; }

int TUListView::CheckCount() const {
  int n = 0;
  for (int i = 0; i < RowCount(); ++i)
    if (getRowCheck(i)) ++n;
  return n;
}

void TUListView::NotCheck() {
  for (int i = 0; i < RowCount(); ++i) SetChecked(Item(i), !getRowCheck(i));
}

void TUListView::ClearCheck() {
  for (int i = 0; i < RowCount(); ++i) SetChecked(Item(i), false);
}

void TUListView::AllCheck() {
  for (int i = 0; i < RowCount(); ++i) SetChecked(Item(i), true);
}

std::string TUListView::GetCheckDataList(const std::string& zValueKey) const {
  TStringList values;
  for (int i = 0; i < RowCount(); ++i) {
    if (!getRowCheck(i)) continue;
    const std::string v = TJons::S(RowOf(Item(i)), zValueKey);
    if (!v.empty()) values.push_back(v);
  }
  return TFun::ListToStr(values, ",");
}

void TUListView::SelectRow(const std::string& zKeyName, const std::string& zKeyValue) {
  if (!qLv) return;
  qLv->clearSelection();
  for (int i = 0; i < RowCount(); ++i)
    if (TJons::S(RowOf(Item(i)), zKeyName) == zKeyValue) {
      qLv->setCurrentItem(Item(i));
      Item(i)->setSelected(true);
      qLv->scrollToItem(Item(i));
      return;
    }
}

int TUListView::DataSelIdx() const {
  if (!qLv) return -1;
  const QList<QTreeWidgetItem*> sel = qLv->selectedItems();
  return sel.isEmpty() ? -1 : sel.first()->data(0, kArrIdxRole).toInt();
}

void TUListView::SetDataSelIdx(int Value) {
  QTreeWidgetItem* item = Item(GetLvRow(Value));
  if (!item) return;
  qLv->clearSelection();
  qLv->setCurrentItem(item);
  item->setSelected(true);
  if (FIsCheck) SetChecked(item, true);
}

ISuperObject TUListView::DataSelRow() const {
  if (!qLv) return {};
  const QList<QTreeWidgetItem*> sel = qLv->selectedItems();
  if (sel.isEmpty()) return {};
  const ISuperObject row = RowOf(sel.first());
  return TJons::IsNull(row) ? ISuperObject() : row;
}

// ---------------------------------------------------------------------------
// adding and deleting rows

bool TUListView::AddRow(const ISuperObject& zDataRow) {
  if (TJons::IsNull(zDataRow) || !qListData) return false;
  const int key = FirstCol(tctCheck);
  if (key >= 0) {
    const std::string field = qColList[key].Field;
    const std::string value = TJons::S(zDataRow, field);
    for (const ISuperObject& row : *qListData)
      if (TJons::S(row, field) == value) {
        TJons::ShowTip("新输入项已存在，不能重复！");
        return false;
      }
  }
  if (!qListData->IsArray()) *qListData = ISuperObject::Array();
  qListData->Add(zDataRow);
  FillData();
  return true;
}

void TUListView::DelSelRows() {
  const int n = CheckCount();
  if (n == 0) {
    TJons::ShowTip("请选择要删除的记录！");
    return;
  }
  if (!Ask("确定要删除共 " + std::to_string(n) + "行吗？")) return;
  const int idCol = FirstCol(tctID);
  std::vector<ISuperObject> checked;
  for (int i = 0; i < RowCount(); ++i)
    if (getRowCheck(i) && !RowOf(Item(i)).IsNil()) checked.push_back(RowOf(Item(i)));
  for (const ISuperObject& row : checked) {
    if (FOnDelete) {
      FOnDelete(row);
    } else if (idCol >= 0 && !TJons::S(row, qColList[idCol].Field).empty()) {
      row.SetI("State", istDel);
    } else if (qListData) {
      // the row itself leaves the array, wherever the rows before it went
      for (size_t i = 0; i < qListData->Length(); ++i)
        if (qListData->At(i) == row) {
          qListData->RemoveAt(i);
          break;
        }
    }
  }
  FillData();
}

// ---------------------------------------------------------------------------
// mouse

void TUListView::Clicked(const QPoint& zPos) {
  if (!qLv) return;
  const QModelIndex at = qLv->indexAt(zPos);
  QTreeWidgetItem* item = at.isValid() ? qLv->itemFromIndex(at) : nullptr;
  if (IsHeader(item)) {
    ToggleGroup(item);
    return;
  }
  const ISuperObject row = DataSelRow();
  if (!row.IsNil() && FOnRowClick) FOnRowClick(row);
  const int index = ItemRow(item);
  if (at.column() <= 0 || index < 0) return;
  if (FItemClick) FItemClick(qLv, at.column(), index, item->text(at.column()).toStdString());
}

bool TUListView::eventFilter(QObject* watched, QEvent* event) {
  if (qLv && watched == qLv && event->type() == QEvent::KeyPress) {
    // Enter or Space on a group's header folds or unfolds it
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && IsHeader(qLv->currentItem())) {
      ToggleGroup(qLv->currentItem());
      return true;
    }
  }
  if (!qLv || watched != qLv->viewport()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* me = static_cast<QMouseEvent*>(event);
      if (IsLinkCol(qLv->columnAt(me->position().toPoint().x())))
        qLv->viewport()->setCursor(Qt::PointingHandCursor);
      else
        qLv->viewport()->unsetCursor();
      break;
    }
    case QEvent::Leave: qLv->viewport()->unsetCursor(); break;
    case QEvent::MouseButtonRelease: {
      const auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton) Clicked(me->position().toPoint());
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (FIsCheck) {
        const QList<QTreeWidgetItem*> sel = qLv->selectedItems();
        if (!sel.isEmpty()) SetChecked(sel.first(), !sel.first()->data(0, kCheckedRole).toBool());
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}
