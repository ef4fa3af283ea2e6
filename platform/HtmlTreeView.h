#pragma once
// A tree view whose node texts are a small HTML subset, with clickable links
// and nodes dragged onto nodes.
//
// The markup of a node text:
//   <A href="name">...</A>   a link; a click on it reports the node and the
//                            name (anchorClicked)
//   <I>...</I>, <B>...</B>, <U>...</U>, <FONT color="#RRGGBB">...</FONT>
//   <IND x="n">              a position tag: the text after it starts n pixels
//                            from the left of the node's text (never over the
//                            text before it: a text that would overlap is put
//                            right after it)
// Tags are read case-insensitively; other tags are dropped; a "<" that opens
// no tag shows as itself; entities (&amp; &lt; ...) show as their characters.
// Spaces are kept as typed, never collapsed. Formatting left open at a
// position tag goes on after it.
//
// Every row is ItemHeight pixels high (27 unless set); links show in the link
// colour, selected rows in the selection colours. With SetDragNodes a node
// dragged onto a node of the same view is reported (nodeDropped); the view
// moves nothing by itself (MoveNode does, when the listener decides so).
//
// The nodes are the items of a QStandardItemModel the view owns; a node's
// markup is its DisplayRole text. Main thread only.

#include <QColor>
#include <QRect>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace hsp {

class TreeNodeDrag;

// Draws node texts of the markup subset above.
class HtmlNodeDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit HtmlNodeDelegate(QObject* parent = nullptr);
  void SetItemHeight(int h) { FItemHeight = h; }
  int ItemHeight() const { return FItemHeight; }
  void SetLinkColor(const QColor& c) { FLinkColor = c; }
  QColor LinkColor() const { return FLinkColor; }
  // Invalid colours: the view's palette (highlight and highlighted text).
  void SetSelectionColors(const QColor& bg, const QColor& text);

  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override;

  // Left padding of the text inside the item.
  static constexpr int kPad = 3;

 private:
  int FItemHeight = 27;
  QColor FLinkColor;
  QColor FSelBg, FSelText;
};

class HtmlTreeView : public QTreeView {
  Q_OBJECT
 public:
  explicit HtmlTreeView(QWidget* parent = nullptr);

  QStandardItemModel* Model() const { return FModel; }
  HtmlNodeDelegate* Delegate() const { return FDelegate; }

  // ---- nodes
  void Clear();
  // A new last child of parent (a top node for null) with the markup.
  QStandardItem* AddNode(QStandardItem* parent, const QString& html);
  void SetNodeHtml(QStandardItem* node, const QString& html);
  static QString NodeHtml(const QStandardItem* node);
  // Removes the node with its subtree.
  void RemoveNode(QStandardItem* node);
  // Makes the node the last child of newParent (a top node for null), with
  // its subtree; false, with nothing changed, when newParent is the node or
  // lies below it.
  bool MoveNode(QStandardItem* node, QStandardItem* newParent);
  QStandardItem* NodeOf(const QModelIndex& index) const;
  QStandardItem* NodeAt(const QPoint& viewportPos) const;
  QStandardItem* CurrentNode() const;
  void SetCurrentNode(QStandardItem* node);
  // 0 for a top node, 1 for its children, ...
  static int Level(const QStandardItem* node);
  // Whether node is ancestor itself or lies below it.
  static bool IsAtOrBelow(const QStandardItem* node, const QStandardItem* ancestor);

  // ---- look
  void SetItemHeight(int h);
  int ItemHeight() const { return FDelegate->ItemHeight(); }
  void SetLinkColor(const QColor& c);
  QColor LinkColor() const { return FDelegate->LinkColor(); }
  void SetSelectionColors(const QColor& bg, const QColor& text);
  // The position tag of the markup for x pixels.
  static QString PositionTag(int x);

  // ---- the laid out text (as drawn)
  // The characters shown, without markup; the pieces between position tags
  // joined by one space.
  QString PlainText(const QStandardItem* node) const;
  // The link names in the order shown.
  QStringList Anchors(const QStandardItem* node) const;
  // Where the link shows, in viewport coordinates; empty when the node has no
  // such link or is not shown.
  QRect AnchorRect(const QStandardItem* node, const QString& name) const;
  // The link under a viewport point ("" for none), and its node.
  QString AnchorAt(const QPoint& viewportPos, QStandardItem** node = nullptr) const;

  // ---- dragging
  void SetDragNodes(bool on);
  bool DragNodes() const { return FDrag != nullptr; }
  TreeNodeDrag* NodeDrag() const { return FDrag; }

 signals:
  // A link was clicked; the node is the current node by then.
  void anchorClicked(QStandardItem* node, const QString& name);
  // A node of this view was dropped on target (pos in viewport coordinates).
  void nodeDropped(QStandardItem* node, QStandardItem* target, const QPoint& pos);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QStandardItemModel* FModel;
  HtmlNodeDelegate* FDelegate;
  TreeNodeDrag* FDrag = nullptr;
  QString FPressAnchor;
  QPersistentModelIndex FPressIndex;
};

}  // namespace hsp
