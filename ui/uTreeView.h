#pragma once
// TUTreeView: a tree view for choosing a category (pickers, filters, template
// lists), optionally handing drops of its nodes to the caller.
//
// It fills a QTreeWidget either from category rows (FillTypeList: flat rows
// linked by "ct_PID", in the order of ui/uTreeRows, so every row shows at
// most once and bad chains go to the error log) or from a nested list
// (FillData / FillDataP: [{"ID", "Name", "ImgIdx", "Data": [...]}]). In row
// mode a node holds its JSON row; in id mode (FillData) it holds the integer
// "ID" under hsp::kItemIdRole, as TCon's tree helpers read it.
//
// With a drop hook, a node pressed and dragged onto a node of this tree is
// handed to the hook with the tree it came from (any tree with a
// hsp::TreeNodeDrag, this one included); the hook does the moving.
//
// Main thread only.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"

class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The drop hook: Sender the tree dropped on, Source the tree the node was
// dragged from, SourceTreeNode the node dropped on, X and Y the drop point in
// the tree's viewport.
using TDragDropNotify =
    std::function<void(QTreeWidget* Sender, QTreeView* Source, QTreeWidgetItem* SourceTreeNode, int X, int Y)>;

class TUTreeView : public QObject {
public:
  // Clears the tree and hides its root lines; remembers the caller's
  // variable holding the rows (it must outlive the wrapper) and the hook;
  // with a hook, nodes may be dragged and dropped.
  TUTreeView(QTreeWidget* lv, ISuperObject& ListData, TDragDropNotify zOnDD = nullptr, QObject* owner = nullptr);

  QTreeWidget* Tree() const { return qLv; }

  // Tree of the category rows: under a root node zMainCaption (image
  // RootImgIndex) when it is not empty, else at the top; each node captioned
  // "ct_Name", holding its row, with the image "ImgIdx" when it is 0 or
  // above, else ItemImgIndex. Expanded.
  void FillTypeList(const std::string& zMainCaption, int RootImgIndex, int ItemImgIndex);
  // Tree of the nested list; nodes hold "ID" (FillData) or the node object
  // (FillDataP); image "ImgIdx" when present. Each node of the list shows at
  // most once, even when a "Data" array holds one of its own ancestors.
  void FillData();
  void FillDataP();

  // Id mode: the top-level element of the nested list whose "ID" equals the
  // selected node's id; nil when nothing is selected or none matches.
  ISuperObject FRow() const;
  // Row mode: the selected node's row; nil when nothing (or a node without a
  // row, such as the root) is selected.
  ISuperObject PRow() const;
  // "ct_ID" of the selected node's row; empty without one, and for "0".
  std::string SelectTypeID() const;
  // Collapses every child of every node with its subtree: the top nodes
  // stay open and show their children closed.
  void FullLastItemCollapse();

  // The row a node holds in row mode; nil for another node.
  ISuperObject NodeRow(const QTreeWidgetItem* node) const;

private:
  QTreeWidgetItem* Selected() const;
  void Clear();
  void FillNested(bool zRowMode);
  QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, const std::string& caption, int imgIdx);
  void HoldRow(QTreeWidgetItem* node, const ISuperObject& row);

  QPointer<QTreeWidget> qLv;
  ISuperObject* qListData;
  TDragDropNotify qOnDD;
  bool FISRowP = false;
  std::vector<ISuperObject> FRows;  // the rows of the nodes in row mode
};
