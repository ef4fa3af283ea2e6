#include "platform/TreeNodeDrag.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>

namespace hsp {

namespace {

// The attached views by key. Keys and drag numbers are never reused, so a
// drag whose view died finds nothing, even if a new view takes the old one's
// address.
QHash<quint64, TreeNodeDrag*>& Attached() {
  static QHash<quint64, TreeNodeDrag*> views;
  return views;
}

quint64 NextKey() {
  static quint64 key = 0;
  return ++key;
}

}  // namespace

TreeNodeDrag::TreeNodeDrag(QTreeView* view) : QObject(view), FView(view), FKey(NextKey()) {
  Attached().insert(FKey, this);
  FView->setDragEnabled(false);  // the view's own drag would move rows by itself
  FView->setAcceptDrops(true);
  FView->viewport()->setAcceptDrops(true);
  FView->viewport()->installEventFilter(this);
}

TreeNodeDrag::~TreeNodeDrag() { Attached().remove(FKey); }

QMimeData* TreeNodeDrag::MimeFor(const QModelIndex& node) {
  if (!node.isValid() || node.model() != FView->model()) return nullptr;
  // the view's key and the number of this drag; the node itself stays here,
  // followed through changes of the model
  FDragged = QPersistentModelIndex(node.siblingAtColumn(0));
  FDragNo = NextKey();
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kMimeType), QByteArray::number(FKey) + ',' + QByteArray::number(FDragNo));
  return data;
}

bool TreeNodeDrag::Decode(const QMimeData* data, QTreeView*& view, QModelIndex& node) {
  view = nullptr;
  node = QModelIndex();
  if (!data || !data->hasFormat(QString::fromLatin1(kMimeType))) return false;
  const QList<QByteArray> parts = data->data(QString::fromLatin1(kMimeType)).split(',');
  if (parts.size() != 2) return false;
  bool okKey = false, okNo = false;
  const TreeNodeDrag* owner = Attached().value(parts[0].toULongLong(&okKey));
  const quint64 no = parts[1].toULongLong(&okNo);
  if (!okKey || !okNo || !owner || owner->FDragNo != no || !owner->FDragged.isValid() ||
      owner->FDragged.model() != owner->FView->model())
    return false;
  view = owner->FView;
  node = owner->FDragged;
  return true;
}

QModelIndex TreeNodeDrag::TargetAt(const QMimeData* data, const QPoint& pos, QTreeView** source,
                                   QModelIndex* node) const {
  QTreeView* from = nullptr;
  QModelIndex dragged;
  if (!Decode(data, from, dragged)) return {};
  if (FOwnOnly && from != FView) return {};
  const QModelIndex target = FView->indexAt(pos);
  if (!target.isValid()) return {};
  if (source) *source = from;
  if (node) *node = dragged;
  return target.siblingAtColumn(0);
}

bool TreeNodeDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FView->viewport()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      FPressed = e->button() == Qt::LeftButton ? QPersistentModelIndex(FView->indexAt(e->position().toPoint()))
                                               : QPersistentModelIndex();
      FPressPos = e->position().toPoint();
      return false;  // the view selects the node as usual
    }
    case QEvent::MouseButtonRelease:
      FPressed = QPersistentModelIndex();
      return false;
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (!(e->buttons() & Qt::LeftButton) || !FPressed.isValid()) return false;
      if ((e->position().toPoint() - FPressPos).manhattanLength() < QApplication::startDragDistance()) return false;
      const QModelIndex node = FPressed;
      FPressed = QPersistentModelIndex();
      if (QMimeData* data = MimeFor(node.siblingAtColumn(0))) {
        auto* drag = new QDrag(FView);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
        FDragged = QPersistentModelIndex();  // the drag is over
      }
      return true;
    }
    case QEvent::DragEnter: {
      // entering anywhere keeps a node drag of an accepted view going; it may
      // be dropped only once a node is under it
      auto* e = static_cast<QDragEnterEvent*>(event);
      QTreeView* from = nullptr;
      QModelIndex dragged;
      if (Decode(e->mimeData(), from, dragged) && (!FOwnOnly || from == FView)) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(event);
      if (TargetAt(e->mimeData(), e->position().toPoint(), nullptr, nullptr).isValid()) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::DragLeave:
      return true;
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      QTreeView* source = nullptr;
      QModelIndex node;
      const QPoint pos = e->position().toPoint();
      const QModelIndex target = TargetAt(e->mimeData(), pos, &source, &node);
      if (!target.isValid()) {
        e->ignore();
        return true;
      }
      // reported, not performed: the source must not remove anything itself
      e->setDropAction(Qt::IgnoreAction);
      e->accept();
      emit dropped(source, node, target, pos);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace hsp
