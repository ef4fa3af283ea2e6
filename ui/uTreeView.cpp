#include "ui/uTreeView.h"

#include <QTreeWidget>

#include <unordered_set>

#include "core/uColsType.h"
#include "platform/CaptionedControls.h"
#include "platform/TreeNodeDrag.h"
#include "ui/uDm.h"
#include "ui/uTreeRows.h"

namespace {

// Where a node keeps the position of its row in FRows (row mode).
constexpr int kRowSlotRole = Qt::UserRole + 8;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TUTreeView::TUTreeView(QTreeWidget* lv, ISuperObject& ListData, TDragDropNotify zOnDD, QObject* owner)
    : QObject(owner), qLv(lv), qListData(&ListData), qOnDD(std::move(zOnDD)) {
  if (!qLv) return;
  Clear();
  qLv->setRootIsDecorated(false);
  qLv->setHeaderHidden(true);
  if (!qOnDD) return;
  auto* drag = new hsp::TreeNodeDrag(qLv);
  connect(drag, &hsp::TreeNodeDrag::dropped, this,
          [this](QTreeView* source, const QModelIndex&, const QModelIndex& target, const QPoint& pos) {
            if (qLv && qOnDD) qOnDD(qLv, source, qLv->itemFromIndex(target), pos.x(), pos.y());
          });
}

void TUTreeView::Clear() {
  FRows.clear();
  if (qLv) qLv->clear();
}

QTreeWidgetItem* TUTreeView::NewNode(QTreeWidgetItem* parent, const std::string& caption, int imgIdx) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(qLv.data());
  node->setText(0, Q(caption));
  if (imgIdx >= 0) node->setIcon(0, TDm::Icon(imgIdx));
  return node;
}

void TUTreeView::HoldRow(QTreeWidgetItem* node, const ISuperObject& row) {
  node->setData(0, kRowSlotRole, static_cast<int>(FRows.size()));
  FRows.push_back(row);
}

void TUTreeView::FillTypeList(const std::string& zMainCaption, int RootImgIndex, int ItemImgIndex) {
  FISRowP = true;
  if (!qLv) return;
  qLv->setUpdatesEnabled(false);
  Clear();
  const ISuperObject rows = *qListData;
  if (rows.IsArray() && rows.Length() > 0) {
    QTreeWidgetItem* root = zMainCaption.empty() ? nullptr : NewNode(nullptr, zMainCaption, RootImgIndex);
    const TTreeRows tree = TreeRows(rows, col::ct_ID, col::ct_PID, "TUTreeView.FillTypeList");
    std::vector<QTreeWidgetItem*> nodes(tree.size());
    for (size_t i = 0; i < tree.size(); ++i) {
      const TTreeRow& r = tree[i];
      const int img = static_cast<int>(TJons::IV(r.Row, "ImgIdx", -1));
      nodes[i] = NewNode(r.Parent >= 0 ? nodes[r.Parent] : root, TJons::S(r.Row, col::ct_Name),
                         img >= 0 ? img : ItemImgIndex);
      HoldRow(nodes[i], r.Row);
    }
    qLv->expandAll();
  }
  qLv->setUpdatesEnabled(true);
}

void TUTreeView::FillData() { FillNested(false); }

void TUTreeView::FillDataP() { FillNested(true); }

void TUTreeView::FillNested(bool zRowMode) {
  FISRowP = zRowMode;
  if (!qLv) return;
  qLv->setUpdatesEnabled(false);
  Clear();
  // depth first with a stack; a node object met again (a "Data" array
  // holding an ancestor or a node twice) is passed over
  struct TStep {
    ISuperObject Node;
    QTreeWidgetItem* Parent;
  };
  std::vector<TStep> stack;
  auto push = [&stack](const ISuperObject& list, QTreeWidgetItem* parent) {
    const auto& items = list.Elements();
    for (auto it = items.rbegin(); it != items.rend(); ++it) stack.push_back({*it, parent});
  };
  std::unordered_set<const void*> met;
  push(*qListData, nullptr);
  while (!stack.empty()) {
    const TStep s = stack.back();
    stack.pop_back();
    if (!s.Node.IsObject() || !met.insert(s.Node.Node()).second) continue;
    QTreeWidgetItem* node = NewNode(s.Parent, TJons::S(s.Node, "Name"),
                                    s.Node.Has("ImgIdx") ? static_cast<int>(TJons::IV(s.Node, "ImgIdx")) : -1);
    if (zRowMode)
      HoldRow(node, s.Node);
    else
      node->setData(0, hsp::kItemIdRole, static_cast<int>(TJons::IV(s.Node, "ID")));
    push(s.Node.A("Data"), node);
  }
  qLv->expandAll();
  qLv->setUpdatesEnabled(true);
}

QTreeWidgetItem* TUTreeView::Selected() const { return qLv ? qLv->currentItem() : nullptr; }

ISuperObject TUTreeView::NodeRow(const QTreeWidgetItem* node) const {
  if (!node || !FISRowP) return nullptr;
  const QVariant slot = node->data(0, kRowSlotRole);
  if (!slot.isValid()) return nullptr;
  const int i = slot.toInt();
  return i >= 0 && i < static_cast<int>(FRows.size()) ? FRows[i] : nullptr;
}

ISuperObject TUTreeView::FRow() const {
  const QTreeWidgetItem* node = Selected();
  if (!node || FISRowP) return nullptr;
  const QVariant id = node->data(0, hsp::kItemIdRole);
  if (!id.isValid()) return nullptr;
  return TJons::GetJArrRow("ID", id.toInt(), *qListData);
}

ISuperObject TUTreeView::PRow() const { return NodeRow(Selected()); }

std::string TUTreeView::SelectTypeID() const {
  const std::string id = TJons::S(PRow(), col::ct_ID);
  return id == "0" ? std::string() : id;
}

void TUTreeView::FullLastItemCollapse() {
  if (!qLv) return;
  std::vector<QTreeWidgetItem*> stack;
  for (int i = 0; i < qLv->topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = qLv->topLevelItem(i);
    for (int k = 0; k < top->childCount(); ++k) stack.push_back(top->child(k));
  }
  while (!stack.empty()) {
    QTreeWidgetItem* node = stack.back();
    stack.pop_back();
    node->setExpanded(false);
    for (int k = 0; k < node->childCount(); ++k) stack.push_back(node->child(k));
  }
}
