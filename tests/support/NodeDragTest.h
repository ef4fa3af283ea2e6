#pragma once
// Drops of tree nodes in widget tests (header only). A real drag runs the
// platform's drag loop, which a test cannot drive; these helpers hand the
// target view the events a drag would send, with the data a drag of the node
// carries.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeView>
#include <memory>

#include "platform/TreeNodeDrag.h"

// The result of a drag of one node over a point of a view.
struct TNodeDrop {
  bool Entered = false;  // the view took the drag in
  bool Movable = false;  // the drag may be dropped at the point
  bool Dropped = false;  // the drop was taken
};

// Drags the node of the source view (which must carry a TreeNodeDrag) to
// pos of the target's viewport and drops it there. With drop false the drag
// only moves over the point.
inline TNodeDrop DragNodeTo(QTreeView* source, const QModelIndex& node, QTreeView* target, const QPoint& pos,
                            bool drop = true) {
  TNodeDrop out;
  auto* drag = source->findChild<hsp::TreeNodeDrag*>(QString(), Qt::FindDirectChildrenOnly);
  std::unique_ptr<QMimeData> data(drag ? drag->MimeFor(node) : new QMimeData);
  if (!data) return out;
  QWidget* vp = target->viewport();
  QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QCoreApplication::sendEvent(vp, &enter);
  out.Entered = enter.isAccepted();
  if (!out.Entered) return out;
  QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  move.ignore();
  QCoreApplication::sendEvent(vp, &move);
  out.Movable = move.isAccepted();
  if (!drop) return out;
  QDropEvent dropEvent(QPointF(pos), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  dropEvent.ignore();
  QCoreApplication::sendEvent(vp, &dropEvent);
  out.Dropped = dropEvent.isAccepted();
  return out;
}

// The centre of a node's row in its view's viewport.
inline QPoint NodeCentre(QTreeView* view, const QModelIndex& node) { return view->visualRect(node).center(); }
