/*
 * Shows a scrollable column of headers, each of which can open a body widget beneath it. FTops
 * drives everything: it holds the top of each item in content coordinates plus one last entry, the
 * total height, so it has one entry more than FItems. Relayout rebuilds it and places the open
 * bodies; painting and hit tests search it by bisection, and subtracting the scroll bar's value
 * turns its entries into viewport positions. Clicks and keys lead to toggling, and bodies are made
 * by FFactory only when first opened.
 */
#include "platform/CollapsibleList.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace hsp {

CollapsibleList::CollapsibleList(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("CollapsibleList"));
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setSingleStep(kHeaderHeight);
  // Even an empty list has this entry; AddItem relies on FTops.back().
  FTops.push_back(0);
}

CollapsibleList::~CollapsibleList() = default;

void CollapsibleList::Clear() {
  for (TItem& it : FItems) delete it.Body;
  FItems.clear();
  FCurrent = -1;
  Relayout();
}

int CollapsibleList::AddItem(const QString& caption, const QPixmap& image) {
  FItems.push_back({caption, image, false, nullptr});
  // A new item is closed and stands last, so it adds just a header's height and nothing above it
  // moves; a full Relayout is not needed.
  FTops.push_back(FTops.back() + kHeaderHeight);
  verticalScrollBar()->setRange(0, std::max(0, FTops.back() - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  viewport()->update();
  return Count() - 1;
}

void CollapsibleList::AddItems(const std::vector<QString>& captions, const std::vector<QPixmap>& images) {
  // The tops are recomputed once after the loop. Captions beyond the end of images get an empty
  // pixmap.
  FItems.reserve(FItems.size() + captions.size());
  for (size_t i = 0; i < captions.size(); ++i)
    FItems.push_back({captions[i], i < images.size() ? images[i] : QPixmap(), false, nullptr});
  Relayout();
}

bool CollapsibleList::IsOpen(int index) const {
  return index >= 0 && index < Count() && FItems[static_cast<size_t>(index)].Open;
}

void CollapsibleList::SetOpen(int index, bool open) {
  if (index < 0 || index >= Count()) return;
  TItem& it = FItems[static_cast<size_t>(index)];
  if (it.Open == open) return;
  // The body is kept when the item closes and reused at the next opening. If the factory returns
  // null, the item still opens, with no height below its header, and the factory is asked again
  // next time.
  if (open && !it.Body && FFactory) {
    it.Body = FFactory(index, viewport());
    if (it.Body) it.Body->installEventFilter(this);
  }
  it.Open = open;
  if (it.Body) it.Body->setVisible(open);
  FCurrent = index;
  Relayout();
  // Sent last, when the layout already matches the new state. Setting the state an item already
  // has sends nothing.
  emit ItemToggled(index, open);
}

QWidget* CollapsibleList::Body(int index) const {
  return index >= 0 && index < Count() ? FItems[static_cast<size_t>(index)].Body : nullptr;
}

int CollapsibleList::BodyCount() const {
  return static_cast<int>(std::count_if(FItems.begin(), FItems.end(), [](const TItem& it) { return it.Body; }));
}

QString CollapsibleList::Caption(int index) const {
  return index >= 0 && index < Count() ? FItems[static_cast<size_t>(index)].Caption : QString();
}

// A caption starts at 6, or at 6 + 16 + 6 = 28 behind an image 16 wide.
int CollapsibleList::CaptionLeft(const TItem& it) { return 6 + (it.Image.isNull() ? 0 : it.Image.width() + 6); }

int CollapsibleList::CaptionWidth(const TItem& it) const {
  // The added 6 cancels the fixed 6 within CaptionLeft, so a caption without an image loses
  // kCaptionMargin alone. A very narrow view gives 0, not a negative width.
  return std::max(0, viewport()->width() - kCaptionMargin - CaptionLeft(it) + 6);
}

QString CollapsibleList::ShownCaption(int index) const {
  if (index < 0 || index >= Count()) return {};
  const TItem& it = FItems[static_cast<size_t>(index)];
  return fontMetrics().elidedText(it.Caption, Qt::ElideRight, CaptionWidth(it));
}

QRect CollapsibleList::HeaderRect(int index) const {
  if (index < 0 || index >= Count()) return {};
  return QRect(0, FTops[static_cast<size_t>(index)] - verticalScrollBar()->value(), viewport()->width(),
               kHeaderHeight);
}

// Scrolls by the least amount that shows the whole header; the body is not considered.
void CollapsibleList::EnsureVisible(int index) {
  if (index < 0 || index >= Count()) return;
  const int top = FTops[static_cast<size_t>(index)], bar = verticalScrollBar()->value();
  if (top < bar)
    verticalScrollBar()->setValue(top);
  else if (top + kHeaderHeight > bar + viewport()->height())
    verticalScrollBar()->setValue(top + kHeaderHeight - viewport()->height());
}

int CollapsibleList::BodyHeight(const TItem& it) const { return it.Open && it.Body ? it.Body->height() : 0; }

void CollapsibleList::Relayout() {
  // Rebuilt before the scroll bar is touched: a smaller range can change the bar's value, which
  // re-enters through scrollContentsBy and needs complete tops.
  FTops.assign(1, 0);
  FTops.reserve(FItems.size() + 1);
  for (const TItem& it : FItems) FTops.push_back(FTops.back() + kHeaderHeight + BodyHeight(it));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setRange(0, std::max(0, FTops.back() - viewport()->height()));
  // Read only now, since setRange may have pulled the value back.
  const int bar = verticalScrollBar()->value(), w = viewport()->width();
  for (size_t i = 0; i < FItems.size(); ++i) {
    QWidget* body = FItems[i].Body;
    if (!body || !FItems[i].Open) continue;
    body->setGeometry(0, FTops[i] + kHeaderHeight - bar, w, body->height());
  }
  viewport()->update();
}

int CollapsibleList::ItemAt(int contentY) const {
  if (contentY < 0 || FItems.empty()) return -1;
  // The first top beyond contentY belongs to the next item. With headers of 30 and a body of 100
  // open in item 0, the tops are 0, 130, 160: 140 finds item 1, while 50 lies in the body of item
  // 0 and gives -1.
  const auto it = std::upper_bound(FTops.begin(), FTops.end(), contentY);
  const int index = static_cast<int>(it - FTops.begin()) - 1;
  if (index < 0 || index >= Count()) return -1;
  // only the header answers a click
  return contentY < FTops[static_cast<size_t>(index)] + kHeaderHeight ? index : -1;
}

void CollapsibleList::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const int bar = verticalScrollBar()->value(), h = viewport()->height(), w = viewport()->width();
  auto first = std::upper_bound(FTops.begin(), FTops.end(), bar);
  // Starts at the item that covers the upper edge of the view, and the loop stops below the lower
  // one, so a long list costs no more than its visible part.
  size_t i = first == FTops.begin() ? 0 : static_cast<size_t>(first - FTops.begin()) - 1;
  const QPalette& pal = palette();
  for (; i < FItems.size() && FTops[i] - bar < h; ++i) {
    const TItem& it = FItems[i];
    const QRect r(0, FTops[i] - bar, w, kHeaderHeight);
    p.fillRect(r, static_cast<int>(i) == FCurrent && hasFocus() ? pal.highlight().color().lighter(170)
                                                                 : pal.button().color());
    p.setPen(pal.mid().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (!it.Image.isNull()) p.drawPixmap(6, r.top() + (kHeaderHeight - it.Image.height()) / 2, it.Image);
    p.setPen(pal.buttonText().color());
    const int cw = CaptionWidth(it);
    p.drawText(QRect(CaptionLeft(it), r.top(), cw, kHeaderHeight), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(it.Caption, Qt::ElideRight, cw));
    // the open mark at the right
    p.drawText(QRect(w - 30, r.top(), 24, kHeaderHeight), Qt::AlignCenter,
               it.Open ? QStringLiteral("▲") : QStringLiteral("▼"));
  }
}

bool CollapsibleList::viewportEvent(QEvent* e) {
  // a caption cut short is shown whole in a tip over its header
  if (e->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(e);
    const int index = ItemAt(help->pos().y() + verticalScrollBar()->value());
    // Compares with the elided text, so a caption that fits gets no tip. Passing the header's
    // rectangle lets the tip vanish once the mouse leaves it.
    if (index >= 0 && ShownCaption(index) != Caption(index))
      QToolTip::showText(help->globalPos(), Caption(index), viewport(), HeaderRect(index));
    else
      QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

void CollapsibleList::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  Relayout();
}

void CollapsibleList::mousePressEvent(QMouseEvent* e) {
  const int index = ItemAt(e->position().toPoint().y() + verticalScrollBar()->value());
  if (index < 0) return QAbstractScrollArea::mousePressEvent(e);
  setFocus(Qt::MouseFocusReason);
  Toggle(index);
}

void CollapsibleList::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      // The clamp needs at least one item, or its upper bound would fall below the lower. From -1,
      // with no current item, both keys lead to item 0.
      if (Count() > 0) {
        FCurrent = std::clamp(FCurrent + (e->key() == Qt::Key_Down ? 1 : -1), 0, Count() - 1);
        EnsureVisible(FCurrent);
        viewport()->update();
      }
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (FCurrent >= 0) Toggle(FCurrent);
      return;
    default:
      QAbstractScrollArea::keyPressEvent(e);
  }
}

// Nothing is shifted by the given distance; positions are recomputed from the bar's new value
// instead.
void CollapsibleList::scrollContentsBy(int, int) { Relayout(); }

bool CollapsibleList::eventFilter(QObject* watched, QEvent* event) {
  // a body that changes its height moves the items under it
  if (event->type() == QEvent::Resize && watched->isWidgetType()) {
    const auto* r = static_cast<QResizeEvent*>(event);
    // Only a change of height counts. Relayout itself sets the bodies' width and keeps their
    // height, so its own resizing does not call it again from here.
    if (r->oldSize().height() != r->size().height()) Relayout();
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace hsp
