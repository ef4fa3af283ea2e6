/*
 * Turns the live widgets of a panel into plain records of place, kind and mark, lets TPnlOrder
 * sort them, and finds the widgets again by an address key. AddPanel and Rebuild both run Take,
 * which fills the order, and then Hook, which puts the event filter on the inputs of that order.
 * An Enter key goes from eventFilter to KeyPress, which checks the input, asks the order for the
 * next name and hands that widget to Arrive. Widgets are held through QPointer, so one destroyed
 * since the order was taken reads as null and is skipped. The free functions use the same ordering
 * for the Tab key.
 */
#include "ui/uPnlMoveFocus.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "ui/uControlFun.h"

using namespace hsp;

namespace {

// Amounts below this are no amount.
constexpr double kZeroMoney = 0.000002;

bool IsLine(const QWidget* w) {
  const auto* f = qobject_cast<const QFrame*>(w);
  return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

// A plain container stands in for a panel.
bool IsPanel(const QWidget* w) {
  // The exact class is compared, so a QLabel, itself a QFrame, is no panel, nor is a widget class
  // with its own meta-object. Only group boxes count with their subclasses.
  const QMetaObject* mo = w->metaObject();
  return !IsLine(w) && (mo == &QFrame::staticMetaObject || mo == &QWidget::staticMetaObject ||
                        qobject_cast<const QGroupBox*>(w));
}

// The first match wins. Whatever no test recognises is an input, so a grid gets a place in the
// order although TakesEnter never hooks it.
TPnlCtrlKind KindOf(const QWidget* w) {
  if (qobject_cast<const CaptionLabel*>(w)) return pckCaption;
  if (qobject_cast<const BadgeButton*>(w)) return pckBadge;
  if (qobject_cast<const QRadioButton*>(w)) return pckRadio;
  if (qobject_cast<const QCheckBox*>(w)) return pckCheck;
  if (IsPanel(w)) return pckPanel;
  // drawn on their parent and never focused in the forms this stands in for
  if (qobject_cast<const QLabel*>(w) || IsLine(w) || qobject_cast<const QToolButton*>(w)) return pckGraphic;
  return pckInput;
}

// The inputs whose Enter key moves the focus.
bool TakesEnter(const QWidget* w) {
  // Multi-line edits are among them: while there is a next control, Enter moves on instead of
  // starting a new line.
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

// One key per widget, whatever its name (names may repeat or be empty).
std::string KeyOf(const QWidget* w) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%p", static_cast<const void*>(w));
  return buf;
}

}  // namespace

std::vector<QWidget*> TabStops(QWidget* zRoot) {
  std::vector<QWidget*> out;
  for (QWidget* w = zRoot->nextInFocusChain(); w && w != zRoot; w = w->nextInFocusChain()) {
    // The focus chain runs through the whole window, so widgets outside zRoot are met and dropped
    // here.
    if (!zRoot->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
    bool part = false;
    // A widget below another Tab stop is a part of it; zRoot itself is not asked, or a focusable
    // root would rule out all its stops.
    for (QWidget* p = w->parentWidget(); p && p != zRoot && !part; p = p->parentWidget())
      part = (p->focusPolicy() & Qt::TabFocus) != 0;
    if (!part && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  }
  return out;
}

std::vector<QWidget*> TabStopsInReadingOrder(QWidget* zRoot) {
  std::vector<QWidget*> shown, hidden;
  for (QWidget* w : TabStops(zRoot)) (w->isVisibleTo(zRoot) ? shown : hidden).push_back(w);
  std::vector<TPnlCtrl> ctrls;
  // the rows are spaced by a width no stop reaches past: a root not laid out
  // yet (a frame before its dialog sizes it) is narrower than what it holds
  int width = std::max(1, zRoot->width());
  // TPnlOrder sorts by left + row * width. With a root 100 wide and a stop at 250, 80 wide, the
  // width becomes 331, so the second row starts at 331; at 100 it would start before that stop.
  for (size_t i = 0; i < shown.size(); ++i) {
    const QPoint at = shown[i]->mapTo(zRoot, QPoint(0, 0));
    width = std::max(width, at.x() + shown[i]->width() + 1);
    TPnlCtrl c;
    // The name is the index into shown, which leads back from the sorted records to the widgets
    // after ctrls is reordered.
    c.Name = std::to_string(i);
    c.Parent = "root";
    c.Top = at.y();
    c.Left = at.x();
    c.Tag = cTagOptional;
    ctrls.push_back(c);
  }
  // a row is opened by the highest control met first
  std::stable_sort(ctrls.begin(), ctrls.end(), [](const TPnlCtrl& a, const TPnlCtrl& b) { return a.Top < b.Top; });
  TPnlOrder order;
  order.AddPanel("root", width, ctrls);
  std::vector<QWidget*> out;
  for (const TPnlCtrl& c : order.Order()) out.push_back(shown[std::stoul(c.Name)]);
  out.insert(out.end(), hidden.begin(), hidden.end());
  return out;
}

void SetTabChain(const std::vector<QWidget*>& zChain) {
  for (size_t i = 1; i < zChain.size(); ++i) QWidget::setTabOrder(zChain[i - 1], zChain[i]);
}

// A missing property converts to 0, which is cTagRequired, so an unmarked control and a null one
// answer alike.
int CtrlTag(const QWidget* w) { return w ? w->property(kPropTag).toInt() : cTagRequired; }

void SetCtrlTag(QWidget* w, int zTag) {
  if (w) w->setProperty(kPropTag, zTag);
}

TPnlMF::TPnlMF() = default;

TPnlMF::~TPnlMF() {
  for (const QPointer<QWidget>& w : FHooked)
    if (w) w->removeEventFilter(this);
}

// Registers the widget as well as naming it. KeyPress uses KeyOf instead, so that a mere lookup
// adds nothing to FWidgets.
std::string TPnlMF::Key(QWidget* w) {
  const std::string key = KeyOf(w);
  FWidgets[key] = w;
  return key;
}

// The empty name NextName gives when there is no next control is never a key, so it ends as null
// here too.
QWidget* TPnlMF::Widget(const std::string& zKey) const {
  auto it = FWidgets.find(zKey);
  return it == FWidgets.end() ? nullptr : it->second.data();
}

// Writes one flat list, a nested panel just before its own children. Places are relative to the
// direct parent, so they compare only within one panel. Child windows, such as a dialog owned by
// the panel, are left out.
void TPnlMF::Collect(QWidget* zPanel, std::vector<TPnlCtrl>& zCtrls) {
  const std::string panel = Key(zPanel);
  for (QWidget* w : zPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    TPnlCtrl c;
    c.Name = Key(w);
    c.Parent = panel;
    c.Top = w->y();
    c.Left = w->x();
    c.Width = w->width();
    c.Tag = CtrlTag(w);
    c.Kind = KindOf(w);
    c.AnchorRight = w->property(kPropAnchorRight).toBool();
    zCtrls.push_back(c);
    if (c.Kind == pckPanel) Collect(w, zCtrls);
  }
}

void TPnlMF::AddPanel(QWidget* pParentPanel) {
  if (!pParentPanel) return;
  FPanels.emplace_back(pParentPanel);
  Take(pParentPanel);
  Hook();
}

// The order only grows in AddPanel, so it starts afresh here. FHooked is kept, as Hook needs it to
// find the filters to remove.
void TPnlMF::Rebuild() {
  FOrder = TPnlOrder();
  FWidgets.clear();
  for (const QPointer<QWidget>& p : FPanels)
    if (p) Take(p);
  Hook();
}

void TPnlMF::Take(QWidget* zPanel) {
  std::vector<TPnlCtrl> ctrls;
  Collect(zPanel, ctrls);
  FOrder.AddPanel(Key(zPanel), zPanel->width(), ctrls);
}

// Compares the inputs wanted now with those hooked before and changes only the difference.
void TPnlMF::Hook() {
  std::vector<QPointer<QWidget>> want;
  for (const TPnlCtrl& c : FOrder.Order()) {
    QWidget* w = Widget(c.Name);
    if (w && TakesEnter(w) && std::find(want.begin(), want.end(), w) == want.end()) want.emplace_back(w);
  }
  // a control hooked before keeps its place among the filters of its input
  for (const QPointer<QWidget>& w : FHooked)
    if (w && std::find(want.begin(), want.end(), w) == want.end()) w->removeEventFilter(this);
  for (const QPointer<QWidget>& w : want)
    if (std::find(FHooked.begin(), FHooked.end(), w) == FHooked.end()) w->installEventFilter(this);
  FHooked = std::move(want);
}

std::vector<QWidget*> TPnlMF::ConList() const {
  std::vector<QWidget*> out;
  for (const TPnlCtrl& c : FOrder.Order())
    if (QWidget* w = Widget(c.Name)) out.push_back(w);
  return out;
}

void TPnlMF::SetFocus() {
  // the first input the page shows (inputs a type hides keep their places)
  for (QWidget* w : ConList())
    if (w->isVisible()) {
      // The first visible control ends the search even when it is disabled; the focus then stays
      // where it was.
      if (w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
      return;
    }
}

// Only the mark -1 skips the check; an input marked -2 is still checked. An amount of 0 counts as
// empty and 0.01 as filled, and a combo box needs a chosen entry, since typed text alone leaves
// its index at -1.
bool TPnlMF::Filled(QWidget* w) {
  if (CtrlTag(w) == cTagOptional) return true;
  if (auto* d = qobject_cast<CapDateEdit*>(w)) return d->Date().isValid();
  if (auto* m = qobject_cast<CapCurrencyEdit*>(w)) return m->Value() > kZeroMoney;
  if (qobject_cast<QLineEdit*>(w)) return !TCon::IsNull(w);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex() >= 0;
  return true;
}

void TPnlMF::Arrive(QWidget* w) {
  w->setFocus(Qt::TabFocusReason);
  if (auto* box = qobject_cast<CapPopupBox*>(w)) {
    box->ShowPopup();
  } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    cb->showPopup();
  } else if (auto* dg = qobject_cast<hsp::DataGrid*>(w)) {
    // Cell (1, 1) as the grid counts it: the first column after the row
    // numbers, in the first row under the header.
    if (dg->SetCurrent(1, dg->FirstDataRow())) dg->EditCell(1, dg->FirstDataRow());
  } else if (auto* grid = qobject_cast<QAbstractItemView*>(w)) {
    // A model with fewer than two rows or two columns gives an invalid index, and the view is then
    // only focused.
    const QModelIndex cell = grid->model() ? grid->model()->index(1, 1) : QModelIndex();
    if (cell.isValid()) {
      grid->setCurrentIndex(cell);
      grid->edit(cell);
    }
  }
}

void TPnlMF::KeyPress(QWidget* Sender, int& Key) {
  if (!Sender || (Key != Qt::Key_Return && Key != Qt::Key_Enter)) return;
  if (!Filled(Sender)) {
    TCon::SetEditErr(Sender, TCon::Cpt(Sender) + " 必填项！", true);
    Key = 0;
    return;
  }
  // Takes away the mark an earlier Enter on the empty input left.
  TCon::ClearEditErr(Sender);
  // what was typed counts before the focus leaves
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(Sender)) spin->interpretText();
  // Enabled and read-only are asked at the key press, so changes to them need no Rebuild, unlike
  // changes of place.
  const std::string next = FOrder.NextName(KeyOf(Sender), [this](const TPnlCtrl& c) {
    QWidget* w = Widget(c.Name);
    return w && TCon::IsEnabled(w) && !TCon::IsReadOnly(w);
  });
  if (QWidget* w = Widget(next)) {
    Arrive(w);
    Key = 0;
    return;
  }
  // Also reached from a Sender outside the order, since NextName answers empty for it as well.
  if (qLastNextCon && TCon::IsEnabled(qLastNextCon)) qLastNextCon->setFocus(Qt::TabFocusReason);
}

bool TPnlMF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && watched->isWidgetType()) {
      int key = ke->key();
      KeyPress(static_cast<QWidget*>(watched), key);
      // Swallows the key; otherwise the input would handle Enter too, and a dialog could press its
      // default button.
      if (key == 0) return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
