/*
 * Shows tree nodes written in a small HTML subset and reports clicks on their links. A node's
 * markup is split at its position tags, each piece becomes a QTextDocument with a left offset, and
 * painting, size hints, plain text and link hit tests all go through this same layout, so what is
 * clicked matches what is drawn. Nothing laid out is cached: every paint or query builds the
 * documents again from the node's text. A click needs a press and a release on the same link of
 * the same node, remembered between the two mouse events.
 */
#include "platform/HtmlTreeView.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/TreeNodeDrag.h"

namespace hsp {

namespace {

// ---- the markup subset

struct TMarkupPiece {
  int X = 0;     // the position asked for (the first piece: 0)
  QString Html;  // markup Qt's rich text reads
};

// A tag still open during the split, kept so that a position tag can close it in one piece and
// repeat it in the next.
struct TOpenTag {
  QString Name;  // lower case
  QString Open;  // the opening tag as written out
};

QString Attr(const QString& tag, const QString& name) {
  // Just one of the three value groups (double quoted, single quoted, bare) takes part in a match
  // and the others are empty, so joining them yields the value. The first attribute of that name
  // wins; a missing one gives a null string, which reads as 0 for a position.
  static const QRegularExpression re(
      QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
  for (auto it = re.globalMatch(tag); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(1).compare(name, Qt::CaseInsensitive) == 0)
      return m.captured(2) + m.captured(3) + m.captured(4);
  }
  return QString();
}

QString AttrText(const QString& v) { return v.toHtmlEscaped(); }

// Splits the markup at its position tags and writes each piece in the rich
// text Qt reads: known tags rebuilt, others dropped (the piece's paragraph
// keeps its spaces, see LayOut).
std::vector<TMarkupPiece> SplitMarkup(const QString& html) {
  // Starts with one piece, so out.back() is valid from the first character on and even empty
  // markup yields a piece.
  std::vector<TMarkupPiece> out(1);
  std::vector<TOpenTag> open;
  auto text = [&](QStringView t) { out.back().Html += t; };
  qsizetype i = 0;
  while (i < html.size()) {
    if (html[i] != QLatin1Char('<')) {
      const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
      const qsizetype end = lt < 0 ? html.size() : lt;
      // Plain text goes through unescaped, which lets Qt decode the entities in it.
      text(QStringView(html).mid(i, end - i));
      i = end;
      continue;
    }
    const qsizetype gt = html.indexOf(QLatin1Char('>'), i + 1);
    const qsizetype nextLt = html.indexOf(QLatin1Char('<'), i + 1);
    const QChar after = i + 1 < html.size() ? html[i + 1] : QChar();
    // A "<" is literal when no ">" follows, when another "<" comes before that ">", or when
    // neither a letter nor a slash comes next. In "x<y<b>z</b>" the first "<" is written as &lt;
    // and the second opens the bold tag.
    if (gt < 0 || (nextLt >= 0 && nextLt < gt) || !(after.isLetter() || after == QLatin1Char('/'))) {
      // a "<" that opens no tag
      out.back().Html += QStringLiteral("&lt;");
      ++i;
      continue;
    }
    const QString tag = html.mid(i + 1, gt - i - 1).trimmed();
    i = gt + 1;
    const bool closing = tag.startsWith(QLatin1Char('/'));
    const QString body = closing ? tag.mid(1).trimmed() : tag;
    const QString name = body.section(QRegularExpression(QStringLiteral(R"([\s/])")), 0, 0).toLower();
    if (name == QLatin1String("ind") && !closing) {
      // close what is open, start the next piece at x, open it again there
      for (auto t = open.rbegin(); t != open.rend(); ++t) out.back().Html += QStringLiteral("</%1>").arg(t->Name);
      // Each piece must be complete markup by itself, as it gets its own document. With a bold tag
      // open, "A", a tag for x = 50 and "B" become a bold "A" at 0 and a bold "B" asked for at 50.
      TMarkupPiece next;
      next.X = Attr(body, QStringLiteral("x")).trimmed().toInt();
      for (const TOpenTag& t : open) next.Html += t.Open;
      out.push_back(next);
      continue;
    }
    const bool known = name == QLatin1String("a") || name == QLatin1String("i") || name == QLatin1String("b") ||
                       name == QLatin1String("u") || name == QLatin1String("font");
    if (!known) continue;
    if (closing) {
      // Searches from the innermost open tag outwards; a closing tag that matches none is dropped.
      for (auto t = open.rbegin(); t != open.rend(); ++t) {
        if (t->Name != name) continue;
        out.back().Html += QStringLiteral("</%1>").arg(name);
        // Turns the reverse iterator into a forward one to the same element; t.base() alone would
        // point one past it.
        open.erase(std::next(t).base());
        break;
      }
      continue;
    }
    QString opening;
    if (name == QLatin1String("a"))
      opening = QStringLiteral("<a href=\"%1\">").arg(AttrText(Attr(body, QStringLiteral("href"))));
    else if (name == QLatin1String("font"))
      opening = QStringLiteral("<font color=\"%1\">").arg(AttrText(Attr(body, QStringLiteral("color"))));
    else
      opening = QStringLiteral("<%1>").arg(name);
    // The rebuilt tag is stored, not the typed one, so a repeat after a position tag is already
    // escaped.
    open.push_back({name, opening});
    out.back().Html += opening;
  }
  for (auto t = open.rbegin(); t != open.rend(); ++t) out.back().Html += QStringLiteral("</%1>").arg(t->Name);
  return out;
}

// ---- laying a node text out

struct TLaidPiece {
  int X = 0;  // where the piece starts, from the left of the text
  std::unique_ptr<QTextDocument> Doc;
};
using TLaidText = std::vector<TLaidPiece>;

TLaidText LayOut(const QString& html, const QFont& font, const QColor& link) {
  TLaidText laid;
  int end = 0;  // right edge of the text laid so far
  const int gap = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
  for (TMarkupPiece& piece : SplitMarkup(html)) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setDefaultFont(font);
    doc->setUndoRedoEnabled(false);
    // A default style sheet affects only HTML set after it, so it has to come before setHtml. It
    // is left out for an invalid colour, as when only widths or characters are wanted.
    if (link.isValid())
      doc->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name(QColor::HexRgb)));
    doc->setHtml(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(piece.Html));
    // With a space 4 wide and a first piece 60 wide, a second piece asked for at 50 is put at 64,
    // and one asked for at 100 stays at 100. Pieces therefore run left to right without
    // overlapping.
    const int x = laid.empty() ? 0 : std::max(piece.X, end + gap);
    // Rounded up, so a fraction of a pixel can't let the next piece touch this one.
    end = x + static_cast<int>(std::ceil(doc->idealWidth()));
    laid.push_back({x, std::move(doc)});
  }
  return laid;
}

// Top left of a piece inside the item rectangle: after the padding, centred
// vertically.
QPointF PieceOrigin(const QRect& item, const TLaidPiece& piece) {
  // An item 27 high with a text 17 high starts the text 5 below the item's top.
  const qreal h = piece.Doc->size().height();
  return QPointF(item.left() + HtmlNodeDelegate::kPad + piece.X, item.top() + (item.height() - h) / 2.0);
}

// The rectangles (document coordinates) of the text carrying the link.
QRectF AnchorBounds(const QTextDocument& doc, const QString& name) {
  // Grows by each matching fragment: formatting inside a link splits it into several, and links
  // sharing the name are united too. Stays empty when none matches.
  QRectF out;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QRectF blockRect = doc.documentLayout()->blockBoundingRect(block);
    QTextLayout* tl = block.layout();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid() || !f.charFormat().isAnchor() || f.charFormat().anchorHref() != name) continue;
      // Fragments count from the start of the document, text lines from the start of their block.
      const int from = f.position() - block.position();
      const int to = from + f.length();
      // Both ends are measured on the line where the fragment starts; no text width is set on the
      // documents, so lines don't wrap.
      const QTextLine line = tl->lineForTextPosition(from);
      if (!line.isValid()) continue;
      const qreal x1 = line.cursorToX(from), x2 = line.cursorToX(to);
      out |= QRectF(blockRect.left() + x1, blockRect.top() + line.y(), x2 - x1, line.height());
    }
  }
  return out;
}

}  // namespace

// ============================================================================
// HtmlNodeDelegate

HtmlNodeDelegate::HtmlNodeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void HtmlNodeDelegate::SetSelectionColors(const QColor& bg, const QColor& text) {
  FSelBg = bg;
  FSelText = text;
}

void HtmlNodeDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const bool selected = opt.state & QStyle::State_Selected;
  p->save();
  // Keeps a text wider or taller than the item from spilling over its neighbours.
  p->setClipRect(opt.rect);
  if (selected) p->fillRect(opt.rect, FSelBg.isValid() ? QBrush(FSelBg) : opt.palette.highlight());
  const QColor text = selected ? (FSelText.isValid() ? FSelText : opt.palette.highlightedText().color())
                               : opt.palette.text().color();
  const QColor link = FLinkColor.isValid() ? FLinkColor : opt.palette.link().color();
  const TLaidText laid = LayOut(index.data(Qt::DisplayRole).toString(), opt.font, link);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.palette = opt.palette;
  // Colours only text without a colour of its own; links and FONT text keep theirs on a selected
  // row as well.
  ctx.palette.setColor(QPalette::Text, text);
  for (const TLaidPiece& piece : laid) {
    p->save();
    p->translate(PieceOrigin(opt.rect, piece));
    piece.Doc->documentLayout()->draw(p, ctx);
    p->restore();
  }
  p->restore();
}

QSize HtmlNodeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TLaidText laid = LayOut(index.data(Qt::DisplayRole).toString(), option.font, FLinkColor);
  int w = 0;
  // Assigns rather than takes a maximum, because the last piece is also the one reaching furthest
  // right.
  for (const TLaidPiece& piece : laid) w = piece.X + static_cast<int>(std::ceil(piece.Doc->idealWidth()));
  return QSize(kPad + w + kPad, FItemHeight);
}

// ============================================================================
// HtmlTreeView

HtmlTreeView::HtmlTreeView(QWidget* parent)
    : QTreeView(parent), FModel(new QStandardItemModel(this)), FDelegate(new HtmlNodeDelegate(this)) {
  setModel(FModel);
  setItemDelegate(FDelegate);
  setHeaderHidden(true);
  // Holds because the delegate gives the same height for every node; a height that varied by node
  // would break it.
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Without it move events arrive only while a button is down, and the cursor would not change
  // over links.
  setMouseTracking(true);
  header()->setStretchLastSection(true);
}

// Deletes the items, so node pointers held elsewhere are dead afterwards.
void HtmlTreeView::Clear() { FModel->removeRows(0, FModel->rowCount()); }

QStandardItem* HtmlTreeView::AddNode(QStandardItem* parent, const QString& html) {
  auto* node = new QStandardItem(html);
  node->setEditable(false);
  node->setDragEnabled(false);
  node->setDropEnabled(false);
  (parent ? parent : FModel->invisibleRootItem())->appendRow(node);
  return node;
}

void HtmlTreeView::SetNodeHtml(QStandardItem* node, const QString& html) {
  if (node) node->setText(html);
}

QString HtmlTreeView::NodeHtml(const QStandardItem* node) { return node ? node->text() : QString(); }

void HtmlTreeView::RemoveNode(QStandardItem* node) {
  // Null and nodes of another model are ignored. A top node reports no parent, hence the invisible
  // root below.
  if (!node || node->model() != FModel) return;
  QStandardItem* parent = node->parent() ? node->parent() : FModel->invisibleRootItem();
  parent->removeRow(node->row());
}

bool HtmlTreeView::MoveNode(QStandardItem* node, QStandardItem* newParent) {
  if (!node || node->model() != FModel) return false;
  // Has to be checked before the row is taken out, or the subtree would end up hanging beneath
  // itself.
  if (newParent && IsAtOrBelow(newParent, node)) return false;
  QStandardItem* from = node->parent() ? node->parent() : FModel->invisibleRootItem();
  // Takes the row out without deleting it, so node pointers stay valid. To the view it is still a
  // removal and an insertion: persistent indexes into the subtree become invalid.
  QList<QStandardItem*> row = from->takeRow(node->row());
  (newParent ? newParent : FModel->invisibleRootItem())->appendRow(row);
  return true;
}

QStandardItem* HtmlTreeView::NodeOf(const QModelIndex& index) const {
  // Any column of a row leads to its node, which sits in column 0; an index of another model gives
  // null.
  return index.isValid() && index.model() == FModel ? FModel->itemFromIndex(index.siblingAtColumn(0)) : nullptr;
}

QStandardItem* HtmlTreeView::NodeAt(const QPoint& viewportPos) const { return NodeOf(indexAt(viewportPos)); }

QStandardItem* HtmlTreeView::CurrentNode() const { return NodeOf(currentIndex()); }

void HtmlTreeView::SetCurrentNode(QStandardItem* node) {
  if (node && node->model() == FModel) setCurrentIndex(node->index());
}

int HtmlTreeView::Level(const QStandardItem* node) {
  int level = 0;
  for (const QStandardItem* p = node ? node->parent() : nullptr; p; p = p->parent()) ++level;
  return level;
}

bool HtmlTreeView::IsAtOrBelow(const QStandardItem* node, const QStandardItem* ancestor) {
  // A null node gives false.
  for (const QStandardItem* n = node; n; n = n->parent())
    if (n == ancestor) return true;
  return false;
}

void HtmlTreeView::SetItemHeight(int h) {
  FDelegate->SetItemHeight(h);
  // The view keeps row heights from its last layout, so a repaint alone would not do here as it
  // does for colours.
  scheduleDelayedItemsLayout();
}

void HtmlTreeView::SetLinkColor(const QColor& c) {
  FDelegate->SetLinkColor(c);
  viewport()->update();
}

void HtmlTreeView::SetSelectionColors(const QColor& bg, const QColor& text) {
  FDelegate->SetSelectionColors(bg, text);
  // the branch area left of a selected node is drawn by the view itself
  QPalette pal = palette();
  // An invalid colour leaves its palette entry as it is, and the delegate then falls back to that
  // entry.
  if (bg.isValid()) pal.setColor(QPalette::Highlight, bg);
  if (text.isValid()) pal.setColor(QPalette::HighlightedText, text);
  setPalette(pal);
  viewport()->update();
}

QString HtmlTreeView::PositionTag(int x) { return QStringLiteral("<IND x=\"%1\">").arg(x); }

QString HtmlTreeView::PlainText(const QStandardItem* node) const {
  if (!node) return QString();
  QStringList parts;
  // A position tag at the very start leaves an empty first piece, so its text comes out with a
  // leading space.
  for (const TLaidPiece& piece : LayOut(node->text(), font(), LinkColor())) parts << piece.Doc->toPlainText();
  return parts.join(QLatin1Char(' '));
}

QStringList HtmlTreeView::Anchors(const QStandardItem* node) const {
  QStringList names;
  if (!node) return names;
  for (const TLaidPiece& piece : LayOut(node->text(), font(), LinkColor()))
    for (QTextBlock block = piece.Doc->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        // Skips a name equal to the last one, since a link split by formatting or a position tag
        // arrives as several fragments. Names x, y, x in turn are all listed.
        if (f.isAnchor() && !f.anchorHref().isEmpty() && (names.isEmpty() || names.back() != f.anchorHref()))
          names << f.anchorHref();
      }
  return names;
}

QRect HtmlTreeView::AnchorRect(const QStandardItem* node, const QString& name) const {
  if (!node || node->model() != FModel) return QRect();
  const QRect item = visualRect(node->index());
  // The view gives an invalid rectangle for a node it doesn't show, such as one under a collapsed
  // parent.
  if (!item.isValid()) return QRect();
  QRectF out;
  for (const TLaidPiece& piece : LayOut(node->text(), font(), LinkColor())) {
    const QRectF r = AnchorBounds(*piece.Doc, name);
    // Each piece has its own origin, so its rectangle is moved before being united; a link running
    // across a position tag also covers the gap between.
    if (!r.isEmpty()) out |= r.translated(PieceOrigin(item, piece));
  }
  return out.toAlignedRect() & item;
}

QString HtmlTreeView::AnchorAt(const QPoint& viewportPos, QStandardItem** node) const {
  // Cleared first, so the caller gets null on every path that finds no link.
  if (node) *node = nullptr;
  const QModelIndex index = indexAt(viewportPos);
  if (!index.isValid()) return QString();
  const QRect item = visualRect(index);
  // Uses the view's font, which matches the painted text as long as items carry no font of their
  // own.
  for (const TLaidPiece& piece : LayOut(index.data(Qt::DisplayRole).toString(), font(), LinkColor())) {
    // The point is moved into the piece's document coordinates, the reverse of the shift made when
    // painting.
    const QString name = piece.Doc->documentLayout()->anchorAt(QPointF(viewportPos) - PieceOrigin(item, piece));
    if (name.isEmpty()) continue;
    if (node) *node = NodeOf(index);
    return name;
  }
  return QString();
}

void HtmlTreeView::SetDragNodes(bool on) {
  // Repeated calls with the same state do nothing, so there is at most one drag helper; deleting
  // it also ends its connection.
  if (on == DragNodes()) return;
  if (!on) {
    delete FDrag;
    FDrag = nullptr;
    setAcceptDrops(false);
    return;
  }
  FDrag = new TreeNodeDrag(this);
  FDrag->SetOwnNodesOnly(true);
  connect(FDrag, &TreeNodeDrag::dropped, this,
          [this](QTreeView*, const QModelIndex& node, const QModelIndex& target, const QPoint& pos) {
            QStandardItem* moved = NodeOf(node);
            QStandardItem* onto = NodeOf(target);
            // Only reports the drop; moving the node is left to whoever receives the signal.
            if (moved && onto) emit nodeDropped(moved, onto, pos);
          });
}

void HtmlTreeView::mousePressEvent(QMouseEvent* e) {
  QTreeView::mousePressEvent(e);
  QStandardItem* node = nullptr;
  // A press with another button or off a link wipes the one remembered before.
  FPressAnchor = e->button() == Qt::LeftButton ? AnchorAt(e->position().toPoint(), &node) : QString();
  // A persistent index follows the node when rows shift and turns invalid if the node is removed
  // before the release, where a bare pointer would dangle.
  FPressIndex = node ? QPersistentModelIndex(node->index()) : QPersistentModelIndex();
}

void HtmlTreeView::mouseReleaseEvent(QMouseEvent* e) {
  QTreeView::mouseReleaseEvent(e);
  // Copied and cleared before the checks, so each way out leaves no press behind for a later
  // release.
  const QString pressed = FPressAnchor;
  const QPersistentModelIndex pressedIndex = FPressIndex;
  FPressAnchor.clear();
  FPressIndex = QPersistentModelIndex();
  if (e->button() != Qt::LeftButton || pressed.isEmpty() || !pressedIndex.isValid()) return;
  QStandardItem* node = nullptr;
  // The node is compared as well as the name, since two nodes may carry links of the same name;
  // dragging from one to the other is no click.
  if (AnchorAt(e->position().toPoint(), &node) != pressed || !node || node->index() != pressedIndex) return;
  // The node becomes current before listeners hear of the click. The signal goes last, and the
  // node is not used after it.
  SetCurrentNode(node);
  emit anchorClicked(node, pressed);
}

void HtmlTreeView::mouseMoveEvent(QMouseEvent* e) {
  QTreeView::mouseMoveEvent(e);
  // Lays the node under the mouse out anew on every move, so costly work added to the layout is
  // felt here.
  const bool overLink = !AnchorAt(e->position().toPoint()).isEmpty();
  if (overLink)
    viewport()->setCursor(Qt::PointingHandCursor);
  else
    viewport()->unsetCursor();
}

}  // namespace hsp
