#pragma once
// Dragging the nodes of a tree view onto nodes of a tree view. The drop is
// reported, never performed: whoever listens decides whether and how the node
// moves (or refuses it).
//
// Attach one TreeNodeDrag to a QTreeView (it becomes the view's child and
// watches its viewport):
//   - pressing the left button on a node and moving the mouse past the
//     platform's drag distance starts dragging that node;
//   - a drag of a node of any tree view with a TreeNodeDrag is accepted over
//     any node of this view (only over nodes of the own view with
//     SetOwnNodesOnly), never over blank space;
//   - dropping it on a node emits dropped() with the source view, the dragged
//     node, the node dropped on and the drop position in viewport
//     coordinates.
// The drag names the source view and its drag; the node is followed through
// changes of the model, so a node deleted or a view destroyed while dragging
// gives no drop.
//
// Main thread only.

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>

class QMimeData;
class QTreeView;

namespace hsp {

class TreeNodeDrag : public QObject {
  Q_OBJECT
 public:
  // The MIME type of a dragged node.
  static constexpr const char* kMimeType = "application/x-hs-tree-node";

  explicit TreeNodeDrag(QTreeView* view);
  ~TreeNodeDrag() override;

  QTreeView* View() const { return FView; }
  // Accept only nodes dragged from this view (off: from any view with a
  // TreeNodeDrag).
  void SetOwnNodesOnly(bool on) { FOwnOnly = on; }
  bool OwnNodesOnly() const { return FOwnOnly; }

  // Starts a drag of the node: the data the drag carries (the caller owns
  // it); null for an index not of this view. A later drag of this view
  // replaces it.
  QMimeData* MimeFor(const QModelIndex& node);
  // The view and node a drag's data names; false when the data is no node
  // drag, or its view or node is gone.
  static bool Decode(const QMimeData* data, QTreeView*& view, QModelIndex& node);

 signals:
  void dropped(QTreeView* source, const QModelIndex& node, const QModelIndex& target, const QPoint& pos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The node under a drag at pos, when the drag may be dropped there.
  QModelIndex TargetAt(const QMimeData* data, const QPoint& pos, QTreeView** source, QModelIndex* node) const;

  QTreeView* FView;
  quint64 FKey;
  bool FOwnOnly = false;
  QPoint FPressPos;
  QPersistentModelIndex FPressed;
  QPersistentModelIndex FDragged;
  quint64 FDragNo = 0;
};

}  // namespace hsp
