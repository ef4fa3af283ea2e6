#pragma once
// What a user would find wrong with a window's layout (header only): the
// controls shown (inputs, buttons, lists, captions with text) that stand
// outside the window, are cut by a panel they sit on, lie over one another,
// or a one-line caption narrower than its text. Each fault is one line that
// names the control, its text and where it stands, for the failure message:
//   EXPECT_EQ(geo::LayoutFaults(page), std::vector<std::string>{});
// Inside a scrolled area (a list's cells, a scroll box's contents) the
// controls move with the scroll and are not checked; nor are the parts a
// compound control draws itself (a drop-down's edit, a spin box's arrows).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <string>
#include <vector>

#include "support/Geometry.h"

namespace geo {

// A part of a compound control or of a scrolled area: not a control of its own.
inline bool InsideCompound(const QWidget* w, const QWidget* root) {
  for (const QWidget* p = w->parentWidget(); p && p != root->parentWidget(); p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QCalendarWidget*>(p))
      return true;
    if (p != root && qobject_cast<const QAbstractScrollArea*>(p)) return true;
  }
  return false;
}

inline QString ShownText(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->placeholderText();
  return {};
}

// A control a user reads or works: an input, a button, a list, a caption with text.
inline bool IsControl(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w);
}

inline std::string Name(const QWidget* w) {
  std::string s = w->metaObject()->className();
  if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
  const QString t = ShownText(w);
  if (!t.isEmpty()) s += " \"" + t.left(20).toStdString() + "\"";
  return s;
}

// A control a panel stands over (a welcome view over a wizard's first page):
// not seen, so not checked.
inline bool Covered(const QWidget* w, const QWidget* root) {
  const QWidget* top = root->childAt(w->mapTo(root, w->rect().center()));
  if (!top || top == w || w->isAncestorOf(top) || top->isAncestorOf(w)) return false;
  // the widget on top's side that shares a parent with one of w's ancestors
  const QWidget* branch = top;
  while (branch->parentWidget() && !branch->parentWidget()->isAncestorOf(w)) branch = branch->parentWidget();
  if (IsControl(branch)) return false;
  const QRect over(branch->mapTo(root, QPoint(0, 0)), branch->size());
  return over.contains(QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
}

// The part of w its ancestors up to root leave visible, in root's coordinates.
inline QRect VisibleIn(const QWidget* w, const QWidget* root) {
  QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p && p != root->parentWidget(); p = p->parentWidget())
    r &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
  return r;
}

// The text an input box shows (a line edit's or a drop-down's current text).
inline QString BoxText(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->echoMode() == QLineEdit::Normal) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

// The pixels an input box has for its text: its width less the frame and
// padding, a drop-down's arrow and the buttons it holds; -1 without a text.
inline int TextRoom(const QWidget* w) {
  if (BoxText(w).isEmpty()) return -1;
  int room = w->width() - 8;
  if (qobject_cast<const QComboBox*>(w)) room -= 20;
  for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(w) && !c->isWindow() && qobject_cast<const QAbstractButton*>(c)) room -= c->width();
  return room;
}

// A control standing wholly inside a list or grid on purpose (the grid's
// "+ 新增行" under its last line, a wait note over the rows).
inline bool FloatsOver(const QWidget* a, const QWidget* list, const QWidget* root) {
  if (!qobject_cast<const QAbstractScrollArea*>(list)) return false;
  return QRect(list->mapTo(root, QPoint(0, 0)), list->size()).contains(QRect(a->mapTo(root, QPoint(0, 0)), a->size()));
}

inline std::vector<std::string> LayoutFaults(const QWidget* root) {
  std::vector<std::string> out;
  std::vector<const QWidget*> controls;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root) || w->isWindow() || !IsControl(w) || InsideCompound(w, root)) continue;
    if (w->width() <= 0 || w->height() <= 0) continue;
    if (Covered(w, root)) continue;
    const QRect at(w->mapTo(root, QPoint(0, 0)), w->size());
    const QRect seen = VisibleIn(w, root);
    // a pixel of a frame may fall off
    if (seen.width() < at.width() - 2 || seen.height() < at.height() - 2) {
      out.push_back(Name(w) + " at " + Text(at) + " is cut to " + Text(seen));
      continue;
    }
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && !Qt::mightBeRichText(l->text()) &&
                                                  !l->text().contains('\n')) {
      const int need = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + l->indent() / 2;
      if (l->width() + 2 < need && l->textFormat() != Qt::RichText)
        out.push_back(Name(w) + " is " + std::to_string(l->width()) + " wide for its text of " + std::to_string(need));
    }
    if (const int room = TextRoom(w); room >= 0) {
      const QString text = BoxText(w);
      const int need = w->fontMetrics().horizontalAdvance(text);
      if (need > room)
        out.push_back(Name(w) + " shows \"" + text.toStdString() + "\" (" + std::to_string(need) + " pixels) in " +
                      std::to_string(room));
    }
    controls.push_back(w);
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* a = controls[i];
      const QWidget* b = controls[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      if (FloatsOver(a, b, root) || FloatsOver(b, a, root)) continue;
      const QRect ra = QRect(a->mapTo(root, QPoint(0, 0)), a->size()).adjusted(1, 1, -1, -1);
      const QRect rb = QRect(b->mapTo(root, QPoint(0, 0)), b->size()).adjusted(1, 1, -1, -1);
      if (ra.intersects(rb))
        out.push_back(Name(a) + " at " + Text(ra.adjusted(-1, -1, 1, 1)) + " overlaps " + Name(b) + " at " +
                      Text(rb.adjusted(-1, -1, 1, 1)));
    }
  return out;
}

}  // namespace geo
