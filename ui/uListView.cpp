/*
 * Shows an array of rows on either of two views: a QTreeWidget with one item per row, or a plain
 * QTreeView over TUListModel. Columns are declared with AddCol and laid out by FillGridHeader;
 * FillData then has PrepareRows turn the array into texts, picture, check and index and puts them
 * on the view. FModel is set for the plain view and qLv for the other, and RowAt, ArrIdxAt,
 * getRowCheck and SelectAt hide that difference from the code above them. FColoring mutes
 * ItemChanged while the list itself writes to its items. Mouse and key events arrive through
 * eventFilter.
 */
#include "ui/uListView.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <map>
#include <set>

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

// Without an installed hook the answer is no, so DelSelRows deletes nothing then.
bool Ask(const std::string& zQuestion) { return gAsk && gAsk(zQuestion); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment Align(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Nil for a null item and for a group header, which carries no row; ColorItem relies on this to
// skip headers.
ISuperObject RowOf(const QTreeWidgetItem* zItem) {
  return zItem ? zItem->data(0, kRowRole).value<ISuperObject>() : ISuperObject();
}

// The test is whether the role holds a value, not which one, so a group numbered 0 still counts as
// a header. Row items leave this role unset.
bool IsHeader(const QTreeWidgetItem* zItem) { return zItem && zItem->data(0, kGroupRole).isValid(); }

// The group of a row: its integer "GROUP", 0 when missing.
int GroupOf(const ISuperObject& zRow) { return static_cast<int>(TJons::IV(zRow, "GROUP", 0)); }

}  // namespace

// The model of a plain view: the prepared rows, their look asked of the list
// when the view paints them.
class TUListModel : public QAbstractTableModel {
 public:
  // The list is the model's QObject parent, so the model is deleted together with it; the list's
  // destructor takes it off the view first.
  explicit TUListModel(TUListView* zList) : QAbstractTableModel(zList), FList(zList) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // A valid parent answers 0, which keeps the model a flat table without child rows.
    return parent.isValid() ? 0 : static_cast<int>(Rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FCols; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= FCols) return {};
    const TUListRow& r = Rows[static_cast<size_t>(index.row())];
    const int c = index.column();
    switch (role) {
      case Qt::DisplayRole: return c < static_cast<int>(r.Texts.size()) ? r.Texts[static_cast<size_t>(c)] : QString();
      case Qt::TextAlignmentRole: return QVariant::fromValue(Align(FList->qColList[static_cast<size_t>(c)].Alg));
      case Qt::DecorationRole:
        // The check box takes the place of the picture in column 0: exactly one of the two roles
        // answers there, depending on FIsCheck.
        if (c != 0 || FList->FIsCheck) return {};
        return Icon(r.ImgIdx);
      case Qt::CheckStateRole:
        if (c != 0 || !FList->FIsCheck) return {};
        return r.Checked ? Qt::Checked : Qt::Unchecked;
      case Qt::ForegroundRole:
      case Qt::BackgroundRole:
      case Qt::FontRole: {
        // The look is worked out anew for every one of these three roles of each painted cell, and
        // RowLook calls qOnCellColor each time, so that callback has to be quick and must not
        // change the list.
        TUListView::TLook look = FList->RowLook(r.Row, index.row(), r.Checked);
        FList->CellLook(c, data(index, Qt::DisplayRole).toString(), &look);
        if (role == Qt::ForegroundRole) return QBrush(look.Text);
        if (role == Qt::BackgroundRole) return look.Brush;
        return look.Font;
      }
      default: return {};
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0 || !FList->FIsCheck) return false;
    // SetRowCheck sends dataChanged for the whole row, since a check also changes the colours of
    // the other cells; nothing more needs to be signalled here.
    FList->SetRowCheck(index.row(), value.toInt() == Qt::Checked);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FList->FIsCheck) f |= Qt::ItemIsUserCheckable;  // as a QTreeWidget item: the whole row
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= FCols) return {};
    const TCol& col = FList->qColList[static_cast<size_t>(section)];
    // A hidden column answers an empty caption, matching what ColHide writes into the header item
    // of a QTreeWidget.
    if (role == Qt::DisplayRole) return FHidden.count(section) ? QString() : Q(col.Caption);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Align(col.Alg));
    return {};
  }

  void SetCols(int zCols) {
    beginResetModel();
    FCols = zCols;
    // The old rows carry texts made for the old columns, so they go with them. The hidden marks go
    // too, as FillGridHeader shows its columns again.
    Rows.clear();
    FHidden.clear();
    endResetModel();
  }
  // Answers the rows shown before.
  TUListRows SetRows(TUListRows zRows) {
    beginResetModel();
    // After the swap zRows holds the old rows and they leave with the return value, so none of
    // them is freed inside the reset.
    std::swap(Rows, zRows);
    endResetModel();
    return zRows;
  }
  void SetHidden(int zCol, bool zHidden) {
    if (zHidden)
      FHidden.insert(zCol);
    else
      FHidden.erase(zCol);
    emit headerDataChanged(Qt::Horizontal, zCol, zCol);
  }
  // Every cell asks again (checks and colours changed).
  void Changed(int zFirst, int zLast) {
    // An empty list passes 0 and -1 (from SetIsCheck), which the test drops, as there are no cells
    // to name in the signal.
    if (zFirst <= zLast && FCols > 0) emit dataChanged(index(zFirst, 0), index(zLast, FCols - 1));
  }

  TUListRows Rows;

 private:
  QIcon Icon(int zImg) const {
    // One icon per picture number is kept for the model's lifetime, so painting loads a picture
    // once. The map is mutable because data() is const.
    auto at = FIcons.find(zImg);
    if (at == FIcons.end()) at = FIcons.emplace(zImg, QIcon(TDm::Image(16, zImg))).first;
    return at->second;
  }

  TUListView* FList;
  int FCols = 0;
  std::set<int> FHidden;
  mutable std::map<int, QIcon> FIcons;
};

void TUListView::SetAskHook(TAskFn zAsk) { gAsk = std::move(zAsk); }

TUListView::TUListView(QTreeWidget* lv, ISuperObject* ListData) : TUListView(static_cast<QTreeView*>(lv), ListData) {}

TUListView::TUListView(QTreeView* lv, ISuperObject* ListData) : qView(lv), qListData(ListData) {
  // Without a view nothing is set up: RowCount then answers 0 and FillData stops after storing the
  // pointer.
  if (!qView) return;
  qView->setRootIsDecorated(false);
  qView->setAllColumnsShowFocus(true);
  qView->setUniformRowHeights(true);
  qView->setIconSize(QSize(16, 16));
  qView->setMouseTracking(true);
  qView->viewport()->setMouseTracking(true);
  // Two filters are needed: mouse events go to the viewport, key events to the view itself.
  // Tracking is on for both so that moves without a pressed button arrive and the cursor can
  // change over links.
  qView->viewport()->installEventFilter(this);
  qView->installEventFilter(this);
  // The cast decides by the object's real class, so a QTreeWidget handed in as a QTreeView still
  // gets the item mode.
  qLv = qobject_cast<QTreeWidget*>(lv);
  if (!qLv) {
    // a plain view shows the list's own model
    FModel = new TUListModel(this);
    qView->setModel(FModel);
    return;
  }
  // a QTreeWidget keeps its own model: one item per row
  FConns.push_back(connect(qLv, &QTreeWidget::itemChanged, this,
                           [this](QTreeWidgetItem* item, int column) { ItemChanged(item, column); }));
  // a group folded or unfolded by the list's own keys (Left, Right) is kept
  auto folded = [this](QTreeWidgetItem* item) {
    if (!IsHeader(item)) return;
    const int id = item->data(0, kGroupRole).toInt();
    // Erasing before adding keeps a group at most once in FFolded. That matters because
    // setExpanded in SetGroupFolded and FillData also ends up here through the signals.
    FFolded.erase(std::remove(FFolded.begin(), FFolded.end(), id), FFolded.end());
    if (!item->isExpanded()) FFolded.push_back(id);
    ShowGroupHeader(item);
  };
  // items taken off the list by anyone are no longer the list's
  FConns.push_back(connect(qLv->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { FItems.clear(); }));
  // A removal leaves the other items alive, so FItems is rebuilt from the tree here, while a reset
  // deletes the items and the pointers are dropped before it.
  FConns.push_back(connect(qLv->model(), &QAbstractItemModel::rowsRemoved, this, [this] { Reindex(); }));
  FConns.push_back(connect(qLv, &QTreeWidget::itemExpanded, this, folded));
  FConns.push_back(connect(qLv, &QTreeWidget::itemCollapsed, this, folded));
  qLv->clear();
}

TUListView::~TUListView() {
  // Done by hand because QObject drops its connections in its own destructor, which runs after
  // members such as FItems are gone; a signal in between would reach them.
  for (const QMetaObject::Connection& c : FConns) disconnect(c);
  if (qView) {
    qView->removeEventFilter(this);
    qView->viewport()->removeEventFilter(this);
    qView->viewport()->unsetCursor();
    // the view outlives the list's model: it shows nothing then
    if (FModel) qView->setModel(nullptr);
  }
}

QAbstractItemModel* TUListView::Model() const { return FModel; }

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
  // The range test also covers -1, which columnAt answers for a place right of the last column.
  if (zCol < 0 || zCol >= static_cast<int>(qColList.size())) return false;
  const TColTypes& t = qColList[zCol].ColType;
  return t.Has(tctRemove) || t.Has(tctEdit);
}

namespace {
// The count doubles as an index limit: view column i is taken to be qColList[i]. Columns without a
// caption therefore have to be declared after the captioned ones. With captions "A", "B" and ""
// the count is 2, and view columns 0 and 1 are the first two entries.
int CaptionedCols(const std::vector<TCol>& zCols) {
  int shown = 0;
  for (const TCol& c : zCols)
    if (!c.Caption.empty()) ++shown;
  return shown;
}
}  // namespace

int TUListView::ShownCols() const {
  // Counts the columns laid out on the view, not those declared: one added with AddCol later gets
  // no cells before FillGridHeader has run again.
  if (qLv) return qLv->columnCount();
  return FModel ? FModel->columnCount() : 0;
}

// Lays the columns out afresh and drops the rows on either view, so FillData has to follow.
// Columns hidden before are shown again, so ColHide has to be repeated after it.
void TUListView::FillGridHeader() {
  if (!qView) return;
  qView->setUpdatesEnabled(false);
  const int shown = CaptionedCols(qColList);
  QTreeWidgetItem* head = nullptr;
  if (qLv) {
    qLv->clear();
    qLv->setColumnCount(shown);
    head = qLv->headerItem();
  } else {
    FModel->SetCols(shown);
  }
  QHeaderView* header = qView->header();
  // Off, so that the free width goes to the tctAutoCol columns, which are set to Stretch below,
  // and not to whichever column is last.
  header->setStretchLastSection(false);
  int i = 0;
  for (const TCol& c : qColList) {
    if (c.Caption.empty()) continue;
    if (head) {
      head->setText(i, Q(c.Caption));
      head->setTextAlignment(i, Align(c.Alg));
    }
    qView->setColumnHidden(i, false);
    qView->setColumnWidth(i, c.Width);
    header->setSectionResizeMode(i, c.ColType.Has(tctAutoCol) ? QHeaderView::Stretch : QHeaderView::Interactive);
    ++i;
  }
  qView->setUpdatesEnabled(true);
}

void TUListView::ColHide(const std::string& zFieldName, bool IsHide) {
  const int i = GetColIdx(zFieldName);
  // Besides an unknown field (-1), this turns away columns without a caption, whose index lies at
  // or beyond the shown count.
  if (!qView || i < 0 || i >= ShownCols()) return;
  if (qLv)
    qLv->headerItem()->setText(i, IsHide ? QString() : Q(qColList[i].Caption));
  else
    FModel->SetHidden(i, IsHide);
  qView->setColumnHidden(i, IsHide);
}

// ---------------------------------------------------------------------------
// items

TUListRows TUListView::PrepareRows(const std::vector<TCol>& zCols, const ISuperObject& zData, int zShown) {
  // Works from its arguments alone and touches no view; FillRows can put the result on a plain
  // view later.
  TUListRows out;
  if (!zData.IsArray()) return out;
  // A negative zShown means the number of captioned columns. The upper limit protects the index
  // into zCols: with 3 columns and zShown 5 the result is 3.
  const int shown = std::min(zShown < 0 ? CaptionedCols(zCols) : zShown, static_cast<int>(zCols.size()));
  if (shown <= 0) return out;
  out.reserve(zData.Length());
  int n = 0;
  for (const ISuperObject& row : zData) {
    TUListRow r;
    r.Texts.reserve(static_cast<size_t>(shown));
    for (int c = 0; c < shown; ++c) r.Texts.push_back(Q(TJons::S(row, zCols[static_cast<size_t>(c)].Field)));
    r.ImgIdx = static_cast<int>(TJons::IV(row, "ImgIdx", kDefaultImg));
    // "Sel" gives the check its starting value. Later checks are kept beside the row and not
    // written back into it, so a refill returns to what "Sel" says.
    r.Checked = TJons::BV(row, "Sel");
    r.Row = row;
    // The place in the array, which stays with the row when grouping shows it elsewhere; GetLvRow
    // and getDataRow depend on it.
    r.ArrIdx = n++;
    out.push_back(std::move(r));
  }
  return out;
}

TUListRows TUListView::FillRows(TUListRows zRows, ISuperObject* pListData) {
  if (pListData) qListData = pListData;
  // A QTreeWidget takes nothing from here but the new pointer; its rows go through FillData.
  if (!FModel) return {};
  // Rows are shown only beside an array they can belong to and columns to hold them; otherwise the
  // view is emptied.
  if (!qListData || !qListData->IsArray() || ShownCols() <= 0) zRows.clear();
  return FModel->SetRows(std::move(zRows));
}

void TUListView::FillData(ISuperObject* pListData) {
  // A null argument keeps the array given before, so a bare FillData() shows its present rows. The
  // pointer is held, not a copy, so the array has to stay alive as long as the list uses it.
  if (pListData) qListData = pListData;
  if (!qView) return;
  const int shown = ShownCols();
  TUListRows rows;
  if (qListData && qListData->IsArray() && shown > 0) rows = PrepareRows(qColList, *qListData, shown);
  if (FModel) {
    FillRows(std::move(rows));
    return;
  }
  qLv->setUpdatesEnabled(false);
  // Raised for the whole fill, so that itemChanged signals caused by the fill are not taken for
  // the user ticking a box.
  FColoring = true;
  qLv->clear();
  FItems.clear();
  if (!rows.empty()) {
    std::vector<QTreeWidgetItem*> items;
    for (const TUListRow& r : rows) {
      auto* item = new QTreeWidgetItem;
      for (int c = 0; c < static_cast<int>(r.Texts.size()); ++c) {
        item->setText(c, r.Texts[static_cast<size_t>(c)]);
        item->setTextAlignment(c, Align(qColList[static_cast<size_t>(c)].Alg));
      }
      item->setData(0, kRowRole, QVariant::fromValue(r.Row));
      item->setData(0, kArrIdxRole, r.ArrIdx);
      item->setData(0, kCheckedRole, r.Checked);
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
      // FItems follows the order on the screen, so row numbers and stripes match what is seen.
      // Rows with "GROUP" 2, 1 and 7 and groups declared as 1, 2 end up in FItems with the array
      // indexes 1, 0, 2: group 1, group 2, then the row of the undeclared group.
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
    // Row numbers have to be final before this loop, as ColorItem picks the stripe from r.
    for (size_t r = 0; r < FItems.size(); ++r) {
      ApplyCheck(FItems[r]);
      ColorItem(FItems[r], static_cast<int>(r));
    }
    if (FGroups.empty()) {
      qLv->addTopLevelItems(QList<QTreeWidgetItem*>(items.begin(), items.end()));
    } else {
      size_t grouped = 0;
      for (size_t g = 0; g < FGroups.size(); ++g) {
        // A group without rows gets no header, so GroupHeader answers null for it.
        if (members[g].empty()) continue;
        // Grouped rows come first in FItems, so their number is also the index of the first row
        // without a group, where the last addTopLevelItems starts.
        grouped += members[g].size();
        auto* header = new QTreeWidgetItem;
        header->setData(0, kGroupRole, FGroups[g].ID);
        header->setFlags(Qt::ItemIsEnabled);
        header->addChildren(QList<QTreeWidgetItem*>(members[g].begin(), members[g].end()));
        // The header joins the list before it is spanned and expanded, because Qt ignores both
        // calls on an item that belongs to no tree.
        qLv->addTopLevelItem(header);
        header->setFirstColumnSpanned(true);
        header->setExpanded(!GroupFolded(FGroups[g].ID));
        // A header that stays folded sends no signal, so its text has to be set here and not left
        // to the folded handler.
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
  // A known group number just gets the new header text, which keeps numbers unique; what is on the
  // view changes with the next FillData.
  for (TGroup& g : FGroups)
    if (g.ID == zGroupID) {
      g.Header = zHeader;
      return;
    }
  FGroups.push_back({zGroupID, zHeader});
  // An FPlainIndent below 0 means nothing is saved yet. Without this test the second group would
  // save the 0 set below, and ClearGroups could not restore the real indentation.
  if (qLv && FPlainIndent < 0) {
    // the items of a group line up with the columns under their header; a
    // double click on a header is one click that folds, not two
    FPlainIndent = qLv->indentation();
    qLv->setIndentation(0);
    qLv->setExpandsOnDoubleClick(false);
  }
}

void TUListView::ClearGroups() {
  // Headers already on the view stay there until the next FillData, which then lists the rows
  // flat.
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
  // The fold is recorded even when the group has no header yet, and FillData applies it when it
  // makes one.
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

int TUListView::ItemGroup(int ARow) const { return ARow >= 0 && ARow < RowCount() ? GroupOf(RowAt(ARow)) : 0; }

void TUListView::ToggleGroup(QTreeWidgetItem* zHeader) {
  if (!IsHeader(zHeader)) return;
  // The present state is passed as the wish to fold: an expanded group is folded, a folded one
  // opened.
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

// ---------------------------------------------------------------------------
// the rows shown, on either view

ISuperObject TUListView::RowAt(int ARow) const {
  if (FModel)
    return ARow >= 0 && ARow < RowCount() ? FModel->Rows[static_cast<size_t>(ARow)].Row : ISuperObject();
  // Item answers null outside the range and RowOf turns that into nil, so both views behave alike
  // there.
  return RowOf(Item(ARow));
}

int TUListView::ArrIdxAt(int ARow) const {
  if (FModel) return ARow >= 0 && ARow < RowCount() ? FModel->Rows[static_cast<size_t>(ARow)].ArrIdx : -1;
  QTreeWidgetItem* item = Item(ARow);
  return item ? item->data(0, kArrIdxRole).toInt() : -1;
}

bool TUListView::getRowCheck(int ARow) const {
  if (FModel) return ARow >= 0 && ARow < RowCount() && FModel->Rows[static_cast<size_t>(ARow)].Checked;
  QTreeWidgetItem* item = Item(ARow);
  return item && item->data(0, kCheckedRole).toBool();
}

void TUListView::SetRowCheck(int ARow, bool zOn) {
  if (ARow < 0 || ARow >= RowCount()) return;
  if (FModel) {
    FModel->Rows[static_cast<size_t>(ARow)].Checked = zOn;
    FModel->Changed(ARow, ARow);
    return;
  }
  QTreeWidgetItem* item = Item(ARow);
  // Both writes below send itemChanged. With the flag up ItemChanged skips them, and the row is
  // coloured once afterwards.
  FColoring = true;
  item->setData(0, kCheckedRole, zOn);
  // With the boxes off the check is kept in kCheckedRole alone; ApplyCheck brings it back on the
  // box when SetIsCheck turns them on.
  if (FIsCheck) item->setCheckState(0, zOn ? Qt::Checked : Qt::Unchecked);
  FColoring = false;
  ColorItem(item, ARow);
}

int TUListView::SelectedRow() const {
  if (!qView) return -1;
  if (FModel) {
    const QModelIndexList sel = qView->selectionModel()->selectedRows();
    // With several rows selected the first entry of the selection counts.
    return sel.isEmpty() ? -1 : sel.first().row();
  }
  const QList<QTreeWidgetItem*> sel = qLv->selectedItems();
  return sel.isEmpty() ? -1 : ItemRow(sel.first());
}

void TUListView::SelectAt(int ARow, bool zScroll) {
  if (!qView || ARow < 0 || ARow >= RowCount()) return;
  if (FModel) {
    const QModelIndex at = FModel->index(ARow, 0);
    qView->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (zScroll) qView->scrollTo(at);
    return;
  }
  qLv->clearSelection();
  qLv->setCurrentItem(Item(ARow));
  Item(ARow)->setSelected(true);
  if (zScroll) qLv->scrollToItem(Item(ARow));
}

QString TUListView::CellText(int ARow, int zCol) const {
  if (FModel) return FModel->data(FModel->index(ARow, zCol), Qt::DisplayRole).toString();
  QTreeWidgetItem* item = Item(ARow);
  return item ? item->text(zCol) : QString();
}

TUListView::TLook TUListView::RowLook(const ISuperObject& row, int ARow, bool zChecked) const {
  // Rows count from 0, so the first row seen takes cltOdd and the second cltEven.
  TLook look{TDm::TextColor(cltNode), QBrush(TDm::BGColor(ARow % 2 == 0 ? cltOdd : cltEven)), qView->font()};
  const int stateCol = FirstCol(tctState);
  const int64_t state = stateCol >= 0 ? TJons::IV(row, qColList[stateCol].Field, -1) : -1;
  // No tctState column, or a row without the field, gives -1 and counts as normal. The error look
  // wins over the check colours, so a checked row in another state than istValid stays struck out.
  if (state >= 0 && state != istValid) {
    look.Text = TDm::TextColor(cltErr);
    look.Brush = QBrush(TDm::BGColor(cltErr));
    look.Font.setStrikeOut(true);
  } else if (FIsCheck && zChecked) {
    look.Text = TDm::TextColor(cltSelect);
    look.Brush = QBrush(TDm::BGColor(cltSelect));
  }
  // Comes last, so it can replace the brush and font of any case above; the text colour is not
  // handed to it.
  if (qOnCellColor) qOnCellColor(row, &look.Brush, &look.Font);
  return look;
}

void TUListView::CellLook(int zCol, const QString& zText, TLook* zLook) const {
  // A link cell without an offer keeps the look of its row. Otherwise the link colour replaces
  // even the error text colour, while a strike-out stays because the font is just added to.
  if (!IsLinkCol(zCol) || zText == QLatin1String(kNoLink)) return;
  zLook->Text = hsp::BgrToColor(kLinkBgr);
  zLook->Font.setUnderline(true);
}

// Callers raise FColoring first, since setting the check state of an item on the list sends
// itemChanged.
void TUListView::ApplyCheck(QTreeWidgetItem* zItem) {
  const int img = static_cast<int>(TJons::IV(RowOf(zItem), "ImgIdx", kDefaultImg));
  if (FIsCheck) {
    zItem->setFlags(zItem->flags() | Qt::ItemIsUserCheckable);
    zItem->setCheckState(0, zItem->data(0, kCheckedRole).toBool() ? Qt::Checked : Qt::Unchecked);
    zItem->setIcon(0, QIcon());
  } else {
    zItem->setFlags(zItem->flags() & ~Qt::ItemIsUserCheckable);
    // Qt draws a box as long as this role holds a value, so removing the checkable flag alone
    // would leave it visible.
    zItem->setData(0, Qt::CheckStateRole, QVariant());
    zItem->setIcon(0, QIcon(TDm::Image(16, img)));
  }
}

void TUListView::ColorItem(QTreeWidgetItem* zItem, int zRow) {
  const ISuperObject data = RowOf(zItem);
  if (data.IsNil()) return;
  const TLook row = RowLook(data, zRow, zItem->data(0, kCheckedRole).toBool());
  // The flag is put back to its former value, not simply cleared: FillData calls this with it
  // raised and still has items to write.
  const bool was = FColoring;
  FColoring = true;
  for (int c = 0; c < qLv->columnCount(); ++c) {
    TLook cell = row;
    CellLook(c, zItem->text(c), &cell);
    zItem->setForeground(c, cell.Text);
    zItem->setBackground(c, cell.Brush);
    zItem->setFont(c, cell.Font);
  }
  FColoring = was;
}

void TUListView::ItemChanged(QTreeWidgetItem* zItem, int zColumn) {
  if (FColoring || !FIsCheck || zColumn != 0 || !qLv || IsHeader(zItem)) return;
  const bool on = zItem->checkState(0) == Qt::Checked;
  // itemChanged also comes for other changes in column 0, such as a text, so the box is compared
  // with the kept check before anything is recoloured.
  if (zItem->data(0, kCheckedRole).toBool() == on) return;
  FColoring = true;
  zItem->setData(0, kCheckedRole, on);
  FColoring = false;
  ColorItem(zItem, ItemRow(zItem));
}

void TUListView::SetIsCheck(bool Value) {
  // Switching the boxes off forgets no check. The rows are recoloured either way, because RowLook
  // uses the check colours only while FIsCheck is on.
  FIsCheck = Value;
  if (!qView) return;
  if (FModel) {
    FModel->Changed(0, RowCount() - 1);
    return;
  }
  FColoring = true;
  for (QTreeWidgetItem* item : FItems) ApplyCheck(item);
  FColoring = false;
  for (size_t i = 0; i < FItems.size(); ++i) ColorItem(FItems[i], static_cast<int>(i));
}

QTreeWidgetItem* TUListView::Item(int ARow) const {
  return qLv && ARow >= 0 && ARow < static_cast<int>(FItems.size()) ? FItems[static_cast<size_t>(ARow)] : nullptr;
}

void TUListView::Reindex() {
  // Walks headers and children from top to bottom, giving the same order as FillData; the header
  // items themselves get no row number.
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
  // A linear search, which answers -1 for a null item and for a group header.
  const auto at = std::find(FItems.begin(), FItems.end(), zItem);
  return at == FItems.end() ? -1 : static_cast<int>(at - FItems.begin());
}

ISuperObject TUListView::getDataRow(int ARow) const {
  if (!qListData || ARow < 0 || ARow >= RowCount()) return {};
  const int idx = ArrIdxAt(ARow);
  // Guards against an array that has shrunk since the fill: filled with 5 rows and now holding 3,
  // the rows with index 3 and 4 answer nil although they are still on the view.
  if (idx < 0 || idx >= static_cast<int>(qListData->Length())) return {};
  return RowAt(ARow);
}

int TUListView::GetLvRow(int zDataIdx) const {
  // Turns an array index back into a row on the view; the two differ once groups have reordered
  // the rows.
  for (int i = 0; i < RowCount(); ++i)
    if (ArrIdxAt(i) == zDataIdx) return i;
  return -1;
}

int TUListView::RowCount() const {
  if (!qView) return 0;
  return FModel ? FModel->rowCount() : static_cast<int>(FItems.size());
}

int TUListView::SelCount() const {
  if (!qView) return 0;
  return FModel ? static_cast<int>(qView->selectionModel()->selectedRows().size())
                : static_cast<int>(qLv->selectedItems().size());
}

int TUListView::CheckCount() const {
  int n = 0;
  for (int i = 0; i < RowCount(); ++i)
    if (getRowCheck(i)) ++n;
  return n;
}

void TUListView::NotCheck() {
  for (int i = 0; i < RowCount(); ++i) SetRowCheck(i, !getRowCheck(i));
}

void TUListView::ClearCheck() {
  for (int i = 0; i < RowCount(); ++i) SetRowCheck(i, false);
}

void TUListView::AllCheck() {
  for (int i = 0; i < RowCount(); ++i) SetRowCheck(i, true);
}

std::string TUListView::GetCheckDataList(const std::string& zValueKey) const {
  TStringList values;
  for (int i = 0; i < RowCount(); ++i) {
    if (!getRowCheck(i)) continue;
    const std::string v = TJons::S(RowAt(i), zValueKey);
    // Checked rows without a value for the key are left out, so the result may name fewer rows
    // than CheckCount.
    if (!v.empty()) values.push_back(v);
  }
  return TFun::ListToStr(values, ",");
}

void TUListView::SelectRow(const std::string& zKeyName, const std::string& zKeyValue) {
  if (!qView) return;
  // The old selection goes first, so a value that matches nothing leaves no row selected.
  qView->clearSelection();
  for (int i = 0; i < RowCount(); ++i)
    if (TJons::S(RowAt(i), zKeyName) == zKeyValue) {
      SelectAt(i, true);
      return;
    }
}

// With nothing selected, -1 passes through ArrIdxAt and comes out as -1.
int TUListView::DataSelIdx() const { return ArrIdxAt(SelectedRow()); }

void TUListView::SetDataSelIdx(int Value) {
  // Value is an index into the array, not a row on the view. An unknown one leaves the selection
  // untouched; with the boxes on, the row is checked as well and other checks stay.
  const int at = GetLvRow(Value);
  if (at < 0) return;
  SelectAt(at, false);
  if (FIsCheck) SetRowCheck(at, true);
}

ISuperObject TUListView::DataSelRow() const {
  const ISuperObject row = RowAt(SelectedRow());
  return TJons::IsNull(row) ? ISuperObject() : row;
}

// ---------------------------------------------------------------------------
// adding and deleting rows

bool TUListView::AddRow(const ISuperObject& zDataRow) {
  if (TJons::IsNull(zDataRow) || !qListData) return false;
  // The first tctCheck column acts as a unique key. Empty values are compared too, so a second row
  // with an empty key is refused; without such a column duplicates are accepted.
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
  // The whole view is rebuilt, so checks made since the last fill fall back to each row's "Sel".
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
  // The rows are collected before the first deletion, because a removal or a refill made by
  // FOnDelete could shift the row numbers this loop walks through.
  std::vector<ISuperObject> checked;
  for (int i = 0; i < RowCount(); ++i)
    if (getRowCheck(i) && !RowAt(i).IsNil()) checked.push_back(RowAt(i));
  for (const ISuperObject& row : checked) {
    // Three ways, in this order: an installed FOnDelete takes over the deletion entirely; a row
    // with an ID is marked istDel and stays in the array; a row without one is taken out of the
    // array.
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
  if (!qView) return;
  const QModelIndex at = qView->indexAt(zPos);
  int index = at.isValid() ? at.row() : -1;
  if (qLv) {
    QTreeWidgetItem* item = at.isValid() ? qLv->itemFromIndex(at) : nullptr;
    if (IsHeader(item)) {
      ToggleGroup(item);
      return;
    }
    // at.row() counts within the parent, so the first row of each group would give 0; ItemRow
    // gives the place among all rows, which CellText expects.
    index = ItemRow(item);
  }
  // The row is taken from the selection, which the mouse press has normally set before this
  // release arrives.
  const ISuperObject row = DataSelRow();
  if (!row.IsNil() && FOnRowClick) FOnRowClick(row);
  // Column 0 reports no cell click, and a place without a cell has column -1, so both stop here
  // after the row click was sent.
  if (at.column() <= 0 || index < 0) return;
  if (FItemClick) FItemClick(qView, at.column(), index, CellText(index, at.column()).toStdString());
}

bool TUListView::eventFilter(QObject* watched, QEvent* event) {
  if (qLv && watched == qLv && event->type() == QEvent::KeyPress) {
    // Enter or Space on a group's header folds or unfolds it
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && IsHeader(qLv->currentItem())) {
      ToggleGroup(qLv->currentItem());
      // The key is used up here, so the view does not act on it as well.
      return true;
    }
  }
  if (!qView || watched != qView->viewport()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* me = static_cast<QMouseEvent*>(event);
      if (IsLinkCol(qView->columnAt(me->position().toPoint().x())))
        qView->viewport()->setCursor(Qt::PointingHandCursor);
      else
        qView->viewport()->unsetCursor();
      break;
    }
    case QEvent::Leave: qView->viewport()->unsetCursor(); break;
    case QEvent::MouseButtonRelease: {
      const auto* me = static_cast<QMouseEvent*>(event);
      // The filter sees the release before the view does, so the callbacks run ahead of the view's
      // own handling.
      if (me->button() == Qt::LeftButton) Clicked(me->position().toPoint());
      break;
    }
    case QEvent::MouseButtonDblClick:
      // Works on the selected row and leaves its check reversed; with the boxes off a double click
      // changes nothing here.
      if (FIsCheck) {
        const int sel = SelectedRow();
        if (sel >= 0) SetRowCheck(sel, !getRowCheck(sel));
      }
      break;
    default: break;
  }
  // Mouse events are passed on even when used above, so selecting and ticking by the view itself
  // go on working.
  return QObject::eventFilter(watched, event);
}
