#include "platform/DataGridDelegate.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "platform/DataGridImpl.h"
#include "platform/DataGridModel.h"

namespace hsp {

QHash<QString, QPixmap>& GridNamedImages() {
  static QHash<QString, QPixmap> images;
  return images;
}

int& GridNamedImagesGeneration() {
  static int generation = 0;
  return generation;
}

QVector<QPixmap>& GridSharedImages() {
  static QVector<QPixmap> images;
  return images;
}

namespace {

constexpr int kPad = DataGridDelegate::kTextPad;
constexpr int kMark = 6;       // side of the comment mark
constexpr int kBtnHeight = 22; // drawn buttons at most this high

// A character typed into a drop-down editor that starts none of its items
// (a quantity's or a price's digits typed on while the unit list drops
// down) is meant for the cell after it: the box is left as Enter leaves it
// (the item under the caret taken, on to the next cell) and the character
// goes on to whatever holds the focus then, so no keystroke is lost. True
// when the key was handed on.
bool HandOnTyped(QComboBox* box, const QKeyEvent* ke) {
  const QString t = ke->text();
  if (t.isEmpty() || !t.at(0).isPrint() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i).startsWith(t, Qt::CaseInsensitive)) return false;
  if (box->view()->isVisible()) {
    const QModelIndex at = box->view()->currentIndex();
    if (at.isValid()) box->setCurrentIndex(at.row());
    box->hidePopup();
  }
  QPointer<QComboBox> was = box;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(box, &enter);
  QWidget* to = QApplication::focusWidget();
  if (!to || to == was.data() || (was && was->view()->isAncestorOf(to))) return true;
  QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(), t, ke->isAutoRepeat(), ke->count());
  QApplication::sendEvent(to, &again);
  return true;
}

// Enter in the dropped-down list of a drop-down editor takes the item under
// the caret and is the editor's own Enter too: one Enter chooses and moves on
// (the grid's OnKeyPress or the commit), as in every other cell. A character
// that starts no item goes on to the next cell (HandOnTyped). The list of an
// empty cell drops down with no item under the caret (the list would put it
// on its first item as it takes the focus, and Enter would take that item
// unasked): the cell stays empty until an item is chosen (Down, a click).
class DropListEnter : public QObject {
 public:
  explicit DropListEnter(QComboBox* box) : QObject(box), FBox(box) {}
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && obj == FBox->view() && FBox->currentIndex() < 0) {
      static_cast<QObject*>(FBox->view())->event(e);
      if (QItemSelectionModel* sel = FBox->view()->selectionModel()) sel->clearCurrentIndex();
      return true;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) return HandOnTyped(FBox, ke);
    const QModelIndex at = FBox->view()->currentIndex();
    if (at.isValid()) FBox->setCurrentIndex(at.row());
    FBox->hidePopup();
    QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(), ke->text());
    QApplication::sendEvent(FBox, &again);
    return true;
  }

 private:
  QComboBox* FBox;
};

bool FocusInside(const DataGrid* g) {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == g || g->isAncestorOf(f));
}

// <IMG src="name"> of an unknown name becomes the name as text.
QString ReplaceUnknownImages(const QString& html) {
  static const QRegularExpression img(QStringLiteral(R"re(<IMG\s+src\s*=\s*"([^"]*)"\s*/?>)re"),
                                      QRegularExpression::CaseInsensitiveOption);
  if (!html.contains(QLatin1String("<IMG"), Qt::CaseInsensitive)) return html;
  QString out;
  qsizetype at = 0;
  auto it = img.globalMatch(html);
  while (it.hasNext()) {
    auto m = it.next();
    out += html.mid(at, m.capturedStart() - at);
    out += GridNamedImages().contains(m.captured(1)) ? m.captured(0) : m.captured(1).toHtmlEscaped();
    at = m.capturedEnd();
  }
  out += html.mid(at);
  return out;
}

// The rounded face of a drawn button.
void ButtonFace(QPainter* p, const QRectF& face, const QColor& border) {
  p->setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path;
  path.addRoundedRect(face, 3, 3);
  p->fillPath(path, QColor(0xF5, 0xF7, 0xFA));
  p->setPen(border);
  p->drawPath(path);
  p->setRenderHint(QPainter::Antialiasing, false);
}

void DrawButton(QPainter* p, const QRect& cell, const QString& caption, const QPixmap* icon, const QFont& font,
                const QColor& text) {
  const QRect b = DataGridDelegate::ButtonRect(cell);
  ButtonFace(p, QRectF(b).adjusted(0.5, 0.5, -0.5, -0.5), QColor(0xC0, 0xC4, 0xCC));
  const int iconW = icon && !icon->isNull() ? qRound(icon->width() / icon->devicePixelRatio()) : 0;
  const int iconH = icon && !icon->isNull() ? qRound(icon->height() / icon->devicePixelRatio()) : 0;
  const QFontMetrics fm(font);
  const int textW = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
  const int gap = iconW && textW ? 3 : 0;
  int x = b.left() + std::max(2, (b.width() - iconW - gap - textW) / 2);
  if (iconW) {
    p->drawPixmap(x, b.top() + (b.height() - iconH) / 2, *icon);
    x += iconW + gap;
  }
  if (textW) {
    p->setFont(font);
    p->setPen(text);
    p->drawText(QRect(x, b.top(), b.right() - x, b.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                caption);
  }
}

// A button inside a cell, drawn over what the cell shows.
void DrawInnerButton(QPainter* p, const QRect& b, const QString& caption, const QFont& font) {
  p->save();
  ButtonFace(p, QRectF(b).adjusted(1.5, 1.5, -1.5, -1.5), QColor(0xA0, 0xA6, 0xB0));
  p->setFont(font);
  p->setPen(QColor(0x30, 0x30, 0x30));
  p->drawText(b, Qt::AlignCenter | Qt::TextSingleLine, caption);
  p->restore();
}

}  // namespace

DataGridDelegate::DataGridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

QString DataGridDelegate::EditorPattern(GridEditor type) {
  switch (type) {
    case GridEditor::PositiveInt:
      return QStringLiteral(R"(\d*)");
    case GridEditor::PositiveFloat:
      return QStringLiteral(R"(\d*\.?\d*)");
    case GridEditor::Float:
      return QStringLiteral(R"(-?\d*\.?\d*)");
    case GridEditor::IntEllipsis:
      return QStringLiteral(R"(-?\d*)");
    default:
      return {};
  }
}

QRect DataGridDelegate::ButtonRect(const QRect& cell) {
  QRect b = cell.adjusted(2, 2, -3, -3);
  if (b.height() > kBtnHeight) {
    b.setTop(cell.top() + (cell.height() - kBtnHeight) / 2);
    b.setHeight(kBtnHeight);
  }
  return b;
}

GridCellStyle DataGridDelegate::CellStyle(const DataGrid* g, int col, int row) {
  const DataGrid::Impl& d = *g->d;
  const DataGridModel* m = g->FModel;
  GridCellStyle st;
  const bool dataRow = m->IsDataRow(row);
  st.Fixed = !dataRow || (col == 0 && d.FixedCols == 1);
  st.Font = st.Fixed ? d.FixedFont : g->font();
  if (st.Fixed) {
    st.Background = d.FixedBg;
    st.Text = d.FixedText;
  } else {
    st.Background = d.Banding ? ((row - m->HeadRows()) % 2 == 0 ? d.OddBg : d.EvenBg) : g->palette().color(QPalette::Active, QPalette::Base);
    st.Text = g->palette().color(QPalette::Active, QPalette::Text);
  }
  st.Current = col == g->Col() && row == g->Row();
  st.Hover = dataRow && row == d.HoverRow && d.HoverBg.isValid();
  if (dataRow && !st.Fixed && d.ShowSelection && (!d.SelOnlyWithFocus || FocusInside(g)) && g->selectionModel())
    st.Selected = g->selectionModel()->isSelected(m->index(row - m->HeadRows(), col));
  if (g->OnCellColor) g->OnCellColor(col, row, st);
  if (st.Hover && !st.Selected) st.Background = d.HoverBg;
  if (st.Selected) {
    st.Background = d.SelBg;
    st.Text = d.SelText;
  }
  return st;
}

QPointF DataGridDelegate::LayoutHtml(const DataGrid* g, QTextDocument& doc, const QString& html, const QRect& r,
                                     const GridCellStyle& st) {
  const QFont& font = st.Font;
  const QColor& text = st.Text;
  doc.setDocumentMargin(0);
  doc.setDefaultFont(font);
  // Links keep the text colour on the selection colour, where blue is unreadable.
  const QColor link = st.Selected ? text : g->d->LinkColor;
  doc.setDefaultStyleSheet(QStringLiteral("a { color: %1; text-decoration: none; } body { color: %2; }")
                               .arg(link.name(), text.name()));
  const auto& named = GridNamedImages();
  for (auto it = named.cbegin(); it != named.cend(); ++it)
    doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
  doc.setHtml(ReplaceUnknownImages(html));
  doc.setTextWidth(std::max(1, r.width() - 2 * kPad));
  const qreal h = doc.size().height();
  return QPointF(r.left() + kPad, r.top() + std::max<qreal>(0, (r.height() - h) / 2));
}

const QTextDocument* DataGridDelegate::CachedHtml(const DataGrid* g, const QString& html, const QRect& r,
                                                  const GridCellStyle& st, QPointF& origin) {
  const QColor link = st.Selected ? st.Text : g->d->LinkColor;
  const QString key = QString::number(r.width()) + QLatin1Char('\x1f') + st.Font.key() + QLatin1Char('\x1f') +
                      QString::number(st.Text.rgba()) + QLatin1Char('\x1f') + QString::number(link.rgba()) +
                      QLatin1Char('\x1f') + QString::number(GridNamedImagesGeneration()) + QLatin1Char('\x1f') + html;
  QTextDocument* doc = g->d->HtmlLayouts.object(key);
  if (!doc) {
    auto made = std::make_unique<QTextDocument>();
    LayoutHtml(g, *made, html, r, st);
    // lay it out now, not at the first paint
    made->documentLayout();
    ++g->d->HtmlLayoutsMade;
    doc = made.get();
    if (!g->d->HtmlLayouts.insert(key, made.release())) doc = nullptr;
  }
  if (!doc) {
    // larger than the whole cache: kept aside for this one call
    static QTextDocument single;
    LayoutHtml(g, single, html, r, st);
    doc = &single;
  }
  const qreal h = doc->size().height();
  origin = QPointF(r.left() + kPad, r.top() + std::max<qreal>(0, (r.height() - h) / 2));
  return doc;
}

QString DataGridDelegate::AnchorAt(const DataGrid* g, int col, int row, const QRect& r, const QPoint& pos) {
  const QString text = g->Cells(col, row);
  if (!text.startsWith('<')) return {};
  const GridCellStyle st = CellStyle(g, col, row);
  QPointF o;
  const QTextDocument* doc = CachedHtml(g, text, r, st, o);
  return doc->documentLayout()->anchorAt(QPointF(pos) - o);
}

void DataGridDelegate::PaintCell(const DataGrid* g, QPainter* p, const QRect& r, int col, int row, int zShownLeft) {
  const DataGrid::Impl& d = *g->d;
  const DataGridModel* m = g->FModel;
  const GridCellStyle st = CellStyle(g, col, row);
  p->save();
  p->setClipRect(r);
  p->fillRect(r, st.Background);
  Qt::Alignment align = st.Fixed ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
  if (g->OnAlign) g->OnAlign(col, row, align);
  const bool dataRow = m->IsDataRow(row);
  const GridColumnRec& column = m->Column(col);
  const bool merged = g->IsMergedCell(col, row);
  const QString text = m->Text(col, row);
  // what of the cell is in sight: text from its left edge
  QRect shown = r;
  if (dataRow && r.left() < zShownLeft && r.right() > zShownLeft) shown.setLeft(zShownLeft);
  if (dataRow && !merged && (column.Kind == GridColumnKind::Check || column.Kind == GridColumnKind::Radio)) {
    QStyleOptionButton o;
    const int w = g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g);
    const int h = g->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, g);
    o.rect = QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
    o.state = QStyle::State_Enabled | (g->Checked(col, row) ? QStyle::State_On : QStyle::State_Off);
    o.palette = g->palette();
    g->style()->drawPrimitive(column.Kind == GridColumnKind::Check ? QStyle::PE_IndicatorCheckBox
                                                                    : QStyle::PE_IndicatorRadioButton,
                              &o, p, g);
  } else if (!merged && g->IsButtonCell(col, row)) {
    const GridCellRec* rec = m->Rec(col, row);
    QString caption = rec && !rec->Button.isEmpty() ? rec->Button : column.BtnCaption;
    const QPixmap* icon = nullptr;
    const auto& images = g->Images();
    if (column.Kind == GridColumnKind::Button && column.BtnImage >= 0 && column.BtnImage < images.size())
      icon = &images[column.BtnImage];
    DrawButton(p, r, caption, icon, st.Font, d.FixedText.isValid() ? d.FixedText : st.Text);
  } else if (text.startsWith(QLatin1String("&sgn"))) {
    const int img = DataGrid::SgnImageIndex(text);
    const auto& images = g->Images();
    if (img >= 0 && img < images.size() && !images[img].isNull()) {
      const QPixmap& pm = images[img];
      const QSize s = pm.size() / pm.devicePixelRatio();
      p->drawPixmap(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, pm);
    }
  } else if (text.startsWith('<')) {
    QPointF o;
    const QTextDocument* doc = CachedHtml(g, text, shown, st, o);
    p->translate(o);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, st.Text);
    ctx.clip = QRectF(QPointF(0, 0), QSizeF(r.size())).translated(QPointF(r.topLeft()) - o);
    doc->documentLayout()->draw(p, ctx);
    p->translate(-o);
  } else if (!text.isEmpty()) {
    p->setFont(st.Font);
    p->setPen(st.Text);
    const int flags = static_cast<int>(align) | (d.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // left-aligned text starts where the cell comes into sight
    const QRect box = (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft ? shown : r;
    p->drawText(box.adjusted(kPad, 0, -kPad, 0), flags, text);
  }
  // Lines on the right and lower edges; fixed cells always have theirs.
  if (st.Fixed || d.GridLines) {
    p->setPen(st.Fixed ? d.FixedLine : d.LineColor);
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }
  if (dataRow && !merged && !st.Fixed) {
    if (g->OnDrawCell) {
      p->save();
      g->OnDrawCell(p, r, col, row);
      p->restore();
    }
    QString caption;
    const QRect b = g->OnInnerButton ? g->OnInnerButton(col, row, r, caption) : QRect();
    if (!b.isEmpty()) DrawInnerButton(p, b.intersected(r), caption, g->font());
  }
  if (!g->Comment(col, row).isEmpty()) {
    const QPoint tr = r.topRight();
    const QPoint mark[3] = {QPoint(tr.x() - kMark, tr.y()), tr, QPoint(tr.x(), tr.y() + kMark)};
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xE0, 0x20, 0x20));
    p->drawPolygon(mark, 3);
  }
  p->restore();
}

void DataGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const {
  PaintCell(FGrid, p, opt.rect, index.column(), index.row() + FGrid->FixedRows(), 0);
}

QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const int col = index.column(), row = index.row() + FGrid->FixedRows();
  DataGrid::Impl& d = *FGrid->d;
  const GridEditor type = FGrid->EditorOf(col, row);
  QWidget* w = nullptr;
  auto lineEdit = [&](const QString& pattern) {
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    if (!pattern.isEmpty()) e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
  };
  switch (type) {
    case GridEditor::Text:
    case GridEditor::PositiveInt:
    case GridEditor::PositiveFloat:
    case GridEditor::Float:
      w = lineEdit(EditorPattern(type));
      break;
    case GridEditor::IntEllipsis: {
      auto* e = lineEdit(EditorPattern(type));
      QPixmap dots(16, 16);
      dots.fill(Qt::transparent);
      {
        QPainter dp(&dots);
        dp.setRenderHint(QPainter::Antialiasing);
        dp.setPen(Qt::NoPen);
        dp.setBrush(QColor(0x40, 0x40, 0x40));
        for (int i = 0; i < 3; ++i) dp.drawEllipse(QPointF(3.5 + i * 4.5, 11), 1.4, 1.4);
      }
      QAction* a = e->addAction(QIcon(dots), QLineEdit::TrailingPosition);
      a->setObjectName(QStringLiteral("ellipsis"));
      DataGrid* g = FGrid;
      connect(a, &QAction::triggered, g, [g, col, row] {
        if (g->OnEllipsisClick) g->OnEllipsisClick(col, row);
      });
      w = e;
      break;
    }
    case GridEditor::DropDown: {
      auto* c = new QComboBox(parent);
      QStringList items;
      if (FGrid->OnListFill) FGrid->OnListFill(col, row, items);
      c->addItems(items);
      auto* enter = new DropListEnter(c);
      c->view()->installEventFilter(enter);
      c->view()->window()->installEventFilter(enter);
      w = c;
      break;
    }
    case GridEditor::None:
    case GridEditor::Button:
      return nullptr;
  }
  w->setFont(FGrid->font());
  w->setAutoFillBackground(true);
  d.Editor = w;
  d.EditCol = col;
  d.EditRow = row;
  d.EditCommitted = false;
  return w;
}

void DataGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const int col = index.column(), row = index.row() + FGrid->FixedRows();
  QString text = FGrid->Cells(col, row);
  if (FGrid->OnEditText) FGrid->OnEditText(col, row, text);
  const bool open = editor == FGrid->d->Editor;
  if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    e->setText(text);
    e->selectAll();
    if (open) FGrid->d->EditText = e->text();
  } else if (auto* c = qobject_cast<QComboBox*>(editor)) {
    c->setCurrentIndex(c->findText(text));
    if (open) FGrid->d->EditText = c->currentIndex() < 0 ? QString() : c->currentText();
    if (FGrid->d->DropDownOnOpen) {
      FGrid->d->DropDownOnOpen = false;
      // dropped on the next turn of the event loop, unless the editor was
      // left meanwhile (keys typed faster than the loop turns)
      DataGrid* g = FGrid;
      QTimer::singleShot(0, c, [g, c] {
        if (g->EditorWidget() == c && c->isVisible()) c->showPopup();
      });
    }
  }
}

void DataGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  const int col = index.column(), row = index.row() + FGrid->FixedRows();
  QString text;
  if (auto* e = qobject_cast<QLineEdit*>(editor))
    text = e->text();
  else if (auto* c = qobject_cast<QComboBox*>(editor)) {
    if (c->currentIndex() < 0) return;
    text = c->currentText();
  } else {
    return;
  }
  const bool open = editor == FGrid->d->Editor;
  // an editor left as it opened changes nothing (a price shown rounded
  // stays the price it is)
  if (open && text == FGrid->d->EditText) return;
  FGrid->SetCells(col, row, text);
  if (open) FGrid->d->EditCommitted = true;
  emit FGrid->cellChanged(col, row);
}

void DataGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt,
                                            const QModelIndex& index) const {
  QRect r = opt.rect.adjusted(0, 0, -1, -1);
  // an inner button of the cell stays clickable beside the editor
  const QRect b = FGrid->InnerButtonRect(index.column(), index.row() + FGrid->FixedRows());
  if (!b.isEmpty() && b.left() > r.left()) r.setRight(b.left() - 1);
  editor->setGeometry(r);
}

bool DataGridDelegate::helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& opt,
                                 const QModelIndex& index) {
  return QStyledItemDelegate::helpEvent(e, view, opt, index);
}

bool DataGridDelegate::eventFilter(QObject* obj, QEvent* e) {
  DataGrid::Impl& d = *FGrid->d;
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (d.KeyHandled != e && FGrid->OnKeyPress && FGrid->OnKeyPress(ke)) return true;
    if (obj == d.Editor && FGrid->InnerButtonKey(ke)) return true;
    // typed into a drop-down box before its list shows: as in the list
    if (auto* box = qobject_cast<QComboBox*>(obj); box && obj == d.Editor && HandOnTyped(box, ke)) return true;
    // Enter commits at once (not later on the event loop), so the cell holds
    // its new text when the key's handling ends.
    if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && obj == d.Editor) {
      FGrid->EndEdit();
      return true;
    }
  } else if (e->type() == QEvent::KeyRelease) {
    if (FGrid->OnKeyUp) FGrid->OnKeyUp(static_cast<QKeyEvent*>(e));
    return true;
  } else if (e->type() == QEvent::FocusOut && obj == d.Editor &&
             static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason) {
    // another window became active (a suggestion list shown beside the cell,
    // a message, another program): the editor stays open with its text and
    // takes the keys again when the grid's window is active again
    return false;
  }
  return QStyledItemDelegate::eventFilter(obj, e);
}

}  // namespace hsp
