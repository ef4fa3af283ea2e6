/*
 * Gives screens their shared operations on Qt widgets: captions and text, error marks, focus
 * moves, panel layout, text measuring, and the filling of buttons, lists and trees. An input check
 * runs from ChkErr through ChkInput and InputErr to SetEditErr, which marks the control before
 * ChkErr throws. Row layout takes two calls in order: RegPanelRowSize records the geometry, and
 * AutoPanelRowSize later places the controls from that record. The main window is held as shared
 * state and serves as fallback dialog owner and as the font source for GetHTMLWidth.
 */
#include "uControlFun.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <stdexcept>

#include "core/uFunction.h"
#include "core/uMoneyText.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "core/uSuperObject.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "ui/uHintBox.h"
#include "ui/uMenuKeys.h"
#include "ui/uPanelRows.h"

using namespace hsp;

namespace {

// The currency edits of every screen show money with the book's places.
[[maybe_unused]] const bool gCurrencyPlaces = [] {
  // The initialiser of a namespace constant registers the source, so no screen has to do it.
  // MoneyPlaces is read when the inner function is called, not at registration, so a later change
  // of the places is picked up.
  hsp::CapCurrencyEdit::SetPlacesSource([] { return MoneyPlaces().Money; });
  return true;
}();

}  // namespace

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string U8(const QString& s) { return s.toStdString(); }

// A QPointer turns null when the window is destroyed, so DialogOwner and MainForm then return null
// instead of a dangling pointer.
QPointer<QWidget> gMainForm;

// Whether the widget is a plain container (the stand-in of a skinned panel).
bool IsPanel(QWidget* w) {
  // Comparing meta objects matches the exact class: a QLabel, though derived from QFrame, is no
  // panel. The cast for QGroupBox does accept derived classes.
  const QMetaObject* mo = w->metaObject();
  return mo == &QFrame::staticMetaObject || mo == &QWidget::staticMetaObject || qobject_cast<QGroupBox*>(w);
}

bool IsRightAnchored(QWidget* w) { return w->property(kPropAnchorRight).toBool(); }

std::vector<QWidget*> ChildWidgets(QWidget* p) {
  std::vector<QWidget*> out;
  if (!p) return out;
  // Dialogs and menus parented to the panel are windows of their own and must not be moved or
  // measured with its row. A null panel gives an empty list, which lets callers loop without a
  // check.
  for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow()) out.push_back(w);
  return out;
}

void SortByLeft(std::vector<QWidget*>& ws) {
  // The stable sort keeps controls with the same left edge in child order, so repeated layouts do
  // not swap them.
  std::stable_sort(ws.begin(), ws.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
}

// The result is null both when no direct child has the name and when that child is of another
// type, so callers of the short accessors must check it.
template <class T>
T* Typed(const std::string& pName, QWidget* pPanel) {
  return qobject_cast<T*>(TCon::GetControl(pName, pPanel));
}

// Room left of a control for what stands before it when a row re-flows.
int LabelRoom(QWidget* w) {
  bool labelKind = CaptionOf(w) || w->metaObject() == &QLineEdit::staticMetaObject ||
                   w->metaObject() == &QComboBox::staticMetaObject;
  if (labelKind) {
    BoundCaption* cap = CaptionOf(w);
    CaptionLabel* lbl = cap ? cap->BoundLabel() : nullptr;
    // A visible label 40 pixels wide asks for 60; a hidden, empty or missing one asks for 1. The
    // test of lbl comes first because cap may be null here, and lbl is then null too.
    return lbl && !lbl->isHidden() && !cap->Caption().isEmpty() ? lbl->width() + 20 : 1;
  }
  if (qobject_cast<QToolButton*>(w)) return 2;
  if (qobject_cast<QPushButton*>(w)) return 20;
  return 70;
}

// The narrowest an input box of a row may become: a drop-down shows its
// current text and its arrow, an edit its text and the buttons it holds,
// and neither less than 60 pixels.
int LeastBoxWidth(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w))
    return std::max(60, c->fontMetrics().horizontalAdvance(c->currentText()) + 32);
  int least = 12;
  if (auto* e = qobject_cast<QLineEdit*>(w)) least += e->fontMetrics().horizontalAdvance(e->text());
  // Hidden buttons take no room in the box. An edit with 50 pixels of text and one visible button
  // of 20 needs 12 + 50 + 20 = 82.
  for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!c->isHidden() && !c->isWindow() && qobject_cast<QAbstractButton*>(c)) least += c->width();
  return std::max(60, least);
}

// The first n characters (code points) of a text.
QString LeftChars(const QString& s, qsizetype n) {
  // Counting in UCS-4 keeps a character outside the basic plane whole, where cutting the UTF-16
  // string could split its surrogate pair. A negative n gives an empty text.
  QList<uint> cps = s.toUcs4();
  if (n >= cps.size()) return s;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), std::max<qsizetype>(n, 0));
}

}  // namespace

// The width that shows a box's text whole as the style draws it, with its
// frame, padding, arrow and the room of its own buttons, not less than 60.
int TCon::WholeBoxWidth(QWidget* w, unsigned zOf) {
  const bool steady = zOf & wholeSteady;
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    const QFontMetrics fm = c->fontMetrics();
    int text = fm.horizontalAdvance(c->currentText());
    // In steady mode the widest item decides, so the box keeps its width whichever item is chosen.
    if (steady)
      for (int i = 0; i < c->count(); ++i) text = std::max(text, fm.horizontalAdvance(c->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    return std::max(60, c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text, fm.height()), c).width());
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const QFontMetrics fm = e->fontMetrics();
    int text = fm.horizontalAdvance((zOf & wholeHint) && e->text().isEmpty() ? HintOf(e) : e->text());
    if (steady) {
      text = std::max(text, fm.horizontalAdvance(HintOf(e)));
      // A date edit is measured for a full date as well, so an empty one already has the room it
      // needs once a date is entered.
      if (qobject_cast<CapDateEdit*>(w)) text = std::max(text, fm.horizontalAdvance(QStringLiteral("2000-00-00")));
    }
    // what the edit's size hint adds to the 17 characters it is made for
    const int chrome = e->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    // With a size hint of 143 and an "x" of 7 pixels, chrome is 143 - 119 = 24; a text of 50
    // pixels then gives 24 + 50 + 1 = 75. The extra pixels keep the text from filling the box to
    // its last pixel.
    return std::max(60, chrome + text + (steady ? 2 : 1));
  }
  return LeastBoxWidth(w);
}

// ---------------------------------------------------------------- captions

void TCon::Cpt(QWidget* zWCon, const std::string& zCaption) {
  if (BoundCaption* c = CaptionOf(zWCon)) c->SetCaption(Q(zCaption));
}

std::string TCon::Cpt(QWidget* zWCon) {
  BoundCaption* c = CaptionOf(zWCon);
  return c ? U8(c->Caption()) : "";
}

std::string TCon::SkinSection(QWidget* zWCon) { return CaptionOf(zWCon) ? U8(Skin::Section(zWCon)) : ""; }

std::string TCon::EditText(QWidget* w) {
  if (!w) return "";
  // A date edit also passes the cast to QLineEdit, so it has to be tested first or DateText would
  // not be used.
  if (auto* d = qobject_cast<CapDateEdit*>(w)) return U8(d->DateText());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return U8(e->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return U8(c->currentText());
  if (auto* t = qobject_cast<QAbstractSpinBox*>(w)) return U8(t->text());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return U8(m->toPlainText());
  if (auto* m = qobject_cast<QTextEdit*>(w)) return U8(m->toPlainText());
  return "";
}

// A null widget or a kind EditText does not know reads as "", so it counts as empty, just like an
// input holding nothing but blanks.
bool TCon::IsNull(QWidget* Sender) { return Trim(EditText(Sender)).empty(); }

bool TCon::IsReadOnly(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
  if (auto* m = qobject_cast<QTextEdit*>(w)) return m->isReadOnly();
  return false;
}

// isVisible is also false when a parent is hidden, so a control on a page that is not showing does
// not qualify for the focus.
bool TCon::IsEnabled(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

bool TCon::IsName(QWidget* a, QWidget* b) {
  // Unnamed widgets do not match, even a widget with itself; otherwise two controls without names
  // would pass for the same one.
  return a && b && !a->objectName().isEmpty() && a->objectName() == b->objectName();
}

std::string TCon::Name(QWidget* Sender) { return Sender ? U8(Sender->objectName()) : ""; }

bool TCon::SetEnabled(QWidget* w, bool on) {
  if (!w) return on;
  w->setEnabled(on);
  // The direct children get their own flag as well, so enabling the parent also enables a child
  // that had been disabled by itself. Callers that need such a child off must disable it again
  // afterwards.
  for (QWidget* c : ChildWidgets(w)) c->setEnabled(on);
  return on;
}

void TCon::SetFocus(QWidget* a, QWidget* b) {
  if (IsEnabled(a))
    a->setFocus(Qt::OtherFocusReason);
  else if (IsEnabled(b))
    b->setFocus(Qt::OtherFocusReason);
}

QWidget* TCon::GetActiceForm() { return QApplication::activeWindow(); }

QWidget* TCon::DialogOwner() {
  QWidget* active = QApplication::activeWindow();
  // Null is possible when no window is active and no main window is set or alive.
  return active ? active : gMainForm.data();
}

void TCon::FormStayOnTop(QWidget* pDlg) {
  if (!pDlg) return;
  bool shown = pDlg->isVisible();
  QRect g = pDlg->geometry();
  // Changing a window flag makes Qt hide the window, so one that was showing has to get its
  // geometry back and be shown again.
  pDlg->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (shown) {
    pDlg->setGeometry(g);
    pDlg->show();
  }
}

void TCon::SetMainForm(QWidget* pMain) { gMainForm = pMain; }

QWidget* TCon::MainForm() { return gMainForm; }

// ---------------------------------------------------------------- errors

void TCon::Err(const std::string& pErrText) { throw std::runtime_error(pErrText); }

// A null Sender skips the mark and the scrolling, but the beep and the tip still happen, so the
// function also serves for errors that belong to no control.
void TCon::SetEditErr(QWidget* Sender, const std::string& messText, bool IsTip) {
  if (Sender) {
    Skin::SetState(Sender, kPropErr, true);
    ScrollIntoSight(Sender);
  }
  QApplication::beep();
  if (IsTip) TJons::ShowTip(messText);
}

void TCon::ScrollIntoSight(QWidget* w) {
  if (!w) return;
  // The walk goes on past the first scroll area, so with nested areas the inner one scrolls first
  // and then the outer ones.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    auto* scroll = qobject_cast<QScrollArea*>(p);
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(w)) continue;
    QWidget* inner = scroll->widget();
    const QRect r(w->mapTo(inner, QPoint(0, 0)), w->size());
    // ensureVisible takes a point and margins around it, so the centre with half the size covers
    // the whole control. A control of 100 by 24 gets margins of 51 and 16.
    scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 4);
  }
}

void TCon::ClearEditErr(QWidget* Sender) {
  if (Sender) Skin::SetState(Sender, kPropErr, false);
}

bool TCon::IsEditErr(QWidget* Sender) { return Sender && Sender->property(kPropErr).toBool(); }

// True means the check found an error. A passing check also removes the mark of an earlier
// failure, so running the check again after a correction is enough to reset the control.
bool TCon::InputErr(bool pCheck, QWidget* Sender, const std::string& pMess) {
  if (pCheck) {
    SetEditErr(Sender, pMess, true);
    return true;
  }
  ClearEditErr(Sender);
  return false;
}

namespace {

// What a message calls the value of an input. The date boxes of document
// headers are named by their date, as their captions read (DateCaption).
std::string ValueName(QWidget* Sender) {
  const std::string cpt = TCon::Cpt(Sender);
  return qobject_cast<CapDateEdit*>(Sender) ? DateCaption(cpt) : cpt;
}

}  // namespace

namespace {

// The filter of ButtonsTakeEnter, on each button of its scope that got the focus.
class TEnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true consumes the key after the click; returning false lets it go on to the button.
  // A disabled button and one reading "关闭" are passed over, so Enter does not close a dialog
  // through this filter.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    auto* b = TakesEnter(watched);
    if (!b || (key != Qt::Key_Return && key != Qt::Key_Enter) || !b->isEnabled() ||
        b->text() == QStringLiteral("关闭"))
      return false;
    // Qt already makes a push button with autoDefault click itself on Enter, so the key is left to
    // it.
    if (auto* push = qobject_cast<QPushButton*>(b); push && push->autoDefault()) return false;
    b->click();
    return true;
  }

 public:
  // A push button, or a tool button that takes the focus (a dialog's "新增商品"
  // in its header): the buttons Enter presses. Check boxes and radio
  // buttons are left to the Enter order.
  static QAbstractButton* TakesEnter(QObject* w) {
    if (auto* push = qobject_cast<QPushButton*>(w)) return push;
    return qobject_cast<QToolButton*>(w);
  }
};

}  // namespace

void TCon::ButtonsTakeEnter(QWidget* zScope) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!zScope || !app) return;
  // The filter is a child of the scope and also the context of the connection, so both end when
  // the scope is destroyed.
  auto* enter = new TEnterPresses(zScope);
  QObject::connect(app, &QApplication::focusChanged, enter, [zScope, enter](QWidget*, QWidget* now) {
    // Following the focus also covers buttons created after this call. Installing the same filter
    // again on a button merely moves it in Qt's list, so one key press still gives one click. A
    // null now, when the focus leaves the application, passes the casts as null.
    if (QAbstractButton* b = TEnterPresses::TakesEnter(now); b && zScope->isAncestorOf(b)) b->installEventFilter(enter);
  });
}

void TCon::MemosPassTab(QWidget* zScope) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!zScope || !app) return;
  QObject::connect(app, &QApplication::focusChanged, zScope, [zScope](QWidget*, QWidget* now) {
    // isAncestorOf is false for the scope itself, so a memo has to lie inside zScope to be
    // reached. Acting on focus includes memos added later, and the scope as context ends the
    // connection with it.
    if (!now || !zScope->isAncestorOf(now)) return;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(now))
      plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(now))
      rich->setTabChangesFocus(true);
  });
}

void TCon::PopupByKey(QMenu* zMenu, const QPoint& zAt) {
  if (!zMenu) return;
  const QList<QAction*> actions = zMenu->actions();
  std::vector<TMenuKeyItem> items;
  // Hidden actions and separators go into the list too, so that the index from FirstLitItem is
  // also the index into actions.
  for (const QAction* a : actions) items.push_back({a->isVisible(), a->isEnabled(), a->isSeparator()});
  const int lit = FirstLitItem(items);
  if (lit >= 0) zMenu->setActiveAction(actions[lit]);
  zMenu->popup(zAt);
}

std::string TCon::ChkErrText(QWidget* Sender, const std::string& pMess) {
  bool isList = qobject_cast<QComboBox*>(Sender) || qobject_cast<QListView*>(Sender);
  // For a drop-down captioned "仓库" the text starts with "请选择有效的仓库！"; an edit gets "请输入有效的"
  // instead. pMess follows on a line of its own.
  std::string text = std::string(isList ? "请选择有效的" : "请输入有效的") + ValueName(Sender) + "！";
  if (!pMess.empty()) text += "\r\n" + pMess;
  return text;
}

void TCon::ChkErr(bool pCheck, QWidget* Sender, const std::string& pMess) {
  // The control is marked and the tip shown before the exception leaves, so a catcher need not
  // mark it again. Code after a ChkErr call can rely on the check having passed, unless Sender was
  // null or hidden.
  if (ChkInput(pCheck, Sender, pMess)) Err(ChkErrText(Sender, pMess));
}

bool TCon::ChkInput(bool pCheck, QWidget* Sender, const std::string& pMess) {
  // isHidden looks at the control's own state, not its parents', so an input on a page that is not
  // showing is still checked. A control hidden itself passes and loses its mark.
  return InputErr(pCheck && Sender && !Sender->isHidden(), Sender, ChkErrText(Sender, pMess));
}

// ---------------------------------------------------------------- focus moves

bool TCon::MoveNext(QWidget* Sender, QWidget* SenderFrom, QWidget* SenderTo, bool isCheck) {
  // A false result leaves the focus where it is, which lets the overload with several targets try
  // the next one.
  if (!isCheck || !IsName(Sender, SenderFrom) || !IsEnabled(SenderTo)) return false;
  SenderTo->setFocus(Qt::TabFocusReason);
  if (auto* box = qobject_cast<CapPopupBox*>(SenderTo))
    box->ShowPopup();
  else if (auto* cb = qobject_cast<QComboBox*>(SenderTo))
    cb->showPopup();
  else if (auto* grid = qobject_cast<QAbstractItemView*>(SenderTo)) {
    if (grid->model()) {
      QModelIndex cell = grid->model()->index(1, 1);
      if (cell.isValid()) {
        grid->setCurrentIndex(cell);
        grid->edit(cell);
      }
    }
  }
  return true;
}

bool TCon::MoveNext(QWidget* Sender, QWidget* SenderFrom, const std::vector<QWidget*>& pTargets, bool isCheck) {
  // The list is an order of preference: the first target that is visible and enabled takes the
  // focus and ends the search.
  for (QWidget* t : pTargets)
    if (MoveNext(Sender, SenderFrom, t, isCheck)) return true;
  return false;
}

// ---------------------------------------------------------------- panel rows

void TCon::RegPanelRowSize(QWidget* pParentPanel, TControlPosList& pOldSize) {
  // Call this while the controls still stand at their design places, since it records the current
  // geometry. The names are the sole link back to the controls, so they have to be distinct within
  // the panel, also when case is ignored.
  pOldSize.clear();
  std::vector<QWidget*> ws;
  for (QWidget* w : ChildWidgets(pParentPanel))
    if (!IsRightAnchored(w) && !qobject_cast<CaptionLabel*>(w)) ws.push_back(w);
  SortByLeft(ws);
  for (QWidget* w : ws) pOldSize.push_back({U8(w->objectName()), w->geometry()});
}

double TCon::PanelRowRatio(int pPanelWidth, int pStanW) {
  // A panel of 1200 against a design width of 1000 gives 1.2, one of 300 is held at 0.7 and one of
  // 2000 at 1.5. A design width of zero or less counts as 1.0.
  double r = pStanW > 0 ? static_cast<double>(pPanelWidth) / pStanW : 1.0;
  return std::clamp(r, 0.7, 1.5);
}

int TCon::AutoPanelRowSize(QWidget* pParentPanel, int pStanW, const TControlPosList& pOldSize) {
  if (!pParentPanel) return 1;
  std::vector<QWidget*> children = ChildWidgets(pParentPanel);
  std::vector<QWidget*> row;
  std::vector<int> tops;
  std::vector<TPanelRowItem> items;
  for (const TControlPos& pos : pOldSize) {
    QString name = Q(pos.Name);
    auto it = std::find_if(children.begin(), children.end(),
                           [&](QWidget* w) { return w->objectName().compare(name, Qt::CaseInsensitive) == 0; });
    // A recorded control that no longer exists, or that is a panel, is left out of the row instead
    // of stopping the layout.
    if (it == children.end() || IsPanel(*it)) continue;
    QWidget* w = *it;
    const bool box = !qobject_cast<QAbstractButton*>(w);
    row.push_back(w);
    tops.push_back(pos.Rect.y());
    // Width and top come from the record, not from the control, so repeated resizing starts from
    // the same figures and rounding does not add up. Buttons pass 0 for the three text widths,
    // which are measured for boxes.
    items.push_back({LabelRoom(w), pos.Rect.width(), box ? LeastBoxWidth(w) : 0, box ? WholeBoxWidth(w) : 0,
                     box ? WholeBoxWidth(w, wholeHint) : 0, box, !w->isHidden(), qobject_cast<QToolButton*>(w) != nullptr});
  }
  // the row ends before the panel's right edge and its right-anchored controls
  int room = pParentPanel->width() - 4;
  // The leftmost right-anchored control sets the limit: one at x = 500 ends the row at 496.
  for (QWidget* w : children)
    if (!w->isHidden() && IsRightAnchored(w) && !qobject_cast<CaptionLabel*>(w)) room = std::min(room, w->x() - 4);
  const TPanelRows rows = PanelRows(items, room, PanelRowRatio(pParentPanel->width(), pStanW));
  for (size_t i = 0; i < row.size(); ++i) {
    // row, tops and items were filled together, so index i means the same control in all three and
    // in rows.Places. The recorded top plus whole row pitches keeps small differences in height
    // position within a row.
    const TPanelRowPlace& at = rows.Places[i];
    row[i]->setGeometry(at.X, tops[i] + at.Row * kPanelRowPitch, at.Width, row[i]->height());
  }
  return rows.Rows;
}

void TCon::PanelLeftBtn(QWidget* pParentPanel, int pJ) {
  if (!pParentPanel) return;
  std::vector<QWidget*> ws;
  for (QWidget* w : ChildWidgets(pParentPanel))
    if (!w->isHidden() && !IsRightAnchored(w) && !qobject_cast<CaptionLabel*>(w) && !qobject_cast<BadgeButton*>(w))
      ws.push_back(w);
  SortByLeft(ws);
  // Painting is held back while the controls move, and must be switched on again below or the
  // panel would stay frozen. With pJ = 5, controls 30 and 40 wide land at 5 and 40.
  pParentPanel->setUpdatesEnabled(false);
  int x = pJ;
  for (QWidget* w : ws) {
    w->move(x, w->y());
    x = w->x() + w->width() + pJ;
  }
  pParentPanel->setUpdatesEnabled(true);
}

void TCon::PanelRightBtn(QWidget* pParentPanel, int pJ) {
  if (!pParentPanel) return;
  std::vector<QWidget*> ws;
  for (QWidget* w : ChildWidgets(pParentPanel))
    if (!w->isHidden() && IsRightAnchored(w) && !qobject_cast<CaptionLabel*>(w)) ws.push_back(w);
  SortByLeft(ws);
  // Placing runs from right to left. In a panel of 400 with pJ = 5 the edge starts at 390, a
  // button of 60 moves to 330 and the next one ends at 325.
  int right = pParentPanel->width() - 2 * pJ;
  for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
    (*it)->move(right - (*it)->width(), (*it)->y());
    right = (*it)->x() - pJ;
  }
}

int TCon::PanelMaxPos(QWidget* pParentPanel) {
  int best = -1;
  // Hidden children count as well, so a condition placed by this value does not overlap a control
  // that is shown later. A panel that is null or has no children gives 10.
  for (QWidget* w : ChildWidgets(pParentPanel)) best = std::max(best, w->x() + w->width());
  return best < 0 ? 10 : best;
}

QWidget* TCon::GetSubPanel(QWidget* pParentPanel, const std::string& pLeftName) {
  QString prefix = Q(pLeftName);
  // The search goes depth first: everything inside an earlier child is looked at before its next
  // sibling. An empty prefix matches the first panel met.
  for (QWidget* w : ChildWidgets(pParentPanel)) {
    if (IsPanel(w) && w->objectName().startsWith(prefix)) return w;
    if (QWidget* found = GetSubPanel(w, pLeftName)) return found;
  }
  return nullptr;
}

QWidget* TCon::GetControl(const std::string& pName, QWidget* pPanel) {
  // An empty name is refused, because the search could otherwise settle on an unnamed child.
  // Controls inside nested panels are not found; GetSubPanel can fetch their panel first.
  if (!pPanel || pName.empty()) return nullptr;
  return pPanel->findChild<QWidget*>(Q(pName), Qt::FindDirectChildrenOnly);
}

BadgeButton* TCon::T(const std::string& n, QWidget* p) { return Typed<BadgeButton>(n, p); }
CapCurrencyEdit* TCon::E(const std::string& n, QWidget* p) { return Typed<CapCurrencyEdit>(n, p); }
CapComboEdit* TCon::EC(const std::string& n, QWidget* p) { return Typed<CapComboEdit>(n, p); }
CapComboBox* TCon::C(const std::string& n, QWidget* p) { return Typed<CapComboBox>(n, p); }
CapComboBoxEx* TCon::CE(const std::string& n, QWidget* p) { return Typed<CapComboBoxEx>(n, p); }
QCheckBox* TCon::CH(const std::string& n, QWidget* p) { return Typed<QCheckBox>(n, p); }
SpeedButton* TCon::B(const std::string& n, QWidget* p) { return Typed<SpeedButton>(n, p); }
QLabel* TCon::L(const std::string& n, QWidget* p) { return Typed<QLabel>(n, p); }
ImageLabel* TCon::LI(const std::string& n, QWidget* p) { return Typed<ImageLabel>(n, p); }
EffectLabel* TCon::LX(const std::string& n, QWidget* p) { return Typed<EffectLabel>(n, p); }
QSlider* TCon::S(const std::string& n, QWidget* p) { return Typed<QSlider>(n, p); }

void TCon::ToolBtnClick(QWidget* zParentPanel, const std::function<void(QObject* Sender)>& onClick) {
  for (QWidget* w : ChildWidgets(zParentPanel)) {
    auto* b = qobject_cast<SpeedButton*>(w);
    if (!b) continue;
    // This drops all handlers of the signal, including ones connected elsewhere, so calling again
    // replaces the handler instead of running it twice. An empty onClick just clears the buttons.
    QObject::disconnect(b, &QToolButton::clicked, nullptr, nullptr);
    if (onClick) QObject::connect(b, &QToolButton::clicked, b, [b, onClick] { onClick(b); });
  }
}

void TCon::SetBtnList(const std::string& pCpts, QToolButton* pDtn, const std::function<void(QObject* Sender)>& onClick) {
  if (!pDtn) return;
  TStringList cpts = TFun::StrToList(pCpts, ',');
  if (QMenu* old = pDtn->menu()) {
    pDtn->setMenu(nullptr);
    // Deletion is deferred so that this call may come from an action of the old menu itself, which
    // must outlive its own signal.
    old->deleteLater();
  }
  QObject::disconnect(pDtn, &QToolButton::clicked, nullptr, nullptr);
  pDtn->setText(cpts.empty() ? QString() : Q(cpts.front()));
  if (cpts.size() < 2) {
    pDtn->setPopupMode(QToolButton::DelayedPopup);
    if (onClick) QObject::connect(pDtn, &QToolButton::clicked, pDtn, [pDtn, onClick] { onClick(pDtn); });
    return;
  }
  auto* menu = new QMenu(pDtn);
  QString base = pDtn->text();
  for (size_t i = 0; i < cpts.size(); ++i) {
    QAction* a = menu->addAction(Q(cpts[i]));
    // Names join the first caption and the index, so "打印,预览" gives "打印0" and "打印1". onClick
    // receives the action here, but the button itself when there is one caption or none, and must
    // handle both kinds of sender.
    a->setObjectName(base + QString::number(i));
    if (onClick) QObject::connect(a, &QAction::triggered, pDtn, [a, onClick] { onClick(a); });
  }
  pDtn->setMenu(menu);
  pDtn->setPopupMode(QToolButton::InstantPopup);
}

TCmBoxSel TCon::SetTipBtn(QWidget* tipBtn, CapCurrencyEdit* pCEdit, const std::string& zSelID) {
  // "-1" shows the tip button and the edit's own button, an empty id resets the amount to 0, and
  // any other id opens the edit for direct typing. The section changes with it, so the look
  // matches whether typing is possible.
  TCmBoxSel state = zSelID == "-1" ? cbsOpen : zSelID.empty() ? cbsNote : cbsSel;
  if (tipBtn) tipBtn->setVisible(state == cbsOpen);
  if (pCEdit) {
    if (state == cbsNote) pCEdit->SetValue(0);
    pCEdit->SetButtonVisible(state == cbsOpen);
    pCEdit->SetDirectInput(state == cbsSel);
    Skin::SetSection(pCEdit, state == cbsSel ? section::Edit : section::Panel);
  }
  return state;
}

// ---------------------------------------------------------------- measuring

int TCon::GetTextWidth(QWidget* Control, const std::string& pText) {
  return Control ? Control->fontMetrics().horizontalAdvance(Q(pText)) : 0;
}

QSize TCon::GetTextSize(QWidget* pParentPanel, const std::string& pText) {
  if (!pParentPanel) return QSize();
  QFontMetrics fm = pParentPanel->fontMetrics();
  return QSize(fm.horizontalAdvance(Q(pText)), fm.height());
}

std::string TCon::GetWidthText(QWidget* Control, const std::string& pText, int pWidth) {
  int cw = GetTextWidth(Control, "测");
  if (cw <= 0) return pText;
  int excess = GetTextWidth(Control, pText) - pWidth;
  // The excess is counted in widths of a Chinese character. At 12 pixels each, a text 36 too wide
  // gives drop = 3 and loses four characters, the fourth making room for the dots. An excess below
  // one such width leaves the text whole.
  int drop = excess > 0 ? excess / cw : 0;
  if (drop <= 0) return pText;
  QString t = Q(pText);
  qsizetype len = t.toUcs4().size();
  return U8(LeftChars(t, len - drop - 1)) + "...";
}

std::string TCon::GetHTMLWidth(const std::string& pText, int pWidth) {
  QFont font = gMainForm ? gMainForm->font() : QApplication::font();
  int half = QFontMetrics(font).horizontalAdvance(QStringLiteral("测试")) / 2;
  int n = half > 0 ? pWidth / half : 0;
  // n divides below, so it must be at least 1 even for a width of zero or less.
  if (n < 1) n = 1;
  QList<uint> cps = Q(pText).toUcs4();
  const qsizetype len = cps.size();
  // Ten characters with n = 4 give k = 2: breaks fall before the 4th and the 8th, so the lines
  // hold 3, 4 and 3 characters.
  const qsizetype k = len / n;
  QString out;
  for (qsizetype i = 0; i < len; ++i) {
    // a break before the character at each (1-based) position n, 2n, ... k*n
    if ((i + 1) % n == 0 && (i + 1) / n <= k) out += QStringLiteral("<br />");
    char32_t c = cps[i];
    out += QString::fromUcs4(&c, 1);
  }
  return U8(out);
}

QPoint TCon::GetWindowPos(QWidget* w) { return w ? w->mapToGlobal(QPoint(0, 0)) : QPoint(); }

QRect TCon::GetWindowRectA(QWidget* w, const QRect* pConRect) {
  QPoint p = GetWindowPos(w);
  // pConRect is in the widget's own coordinates and is shifted to the screen. With a null widget
  // the shift is zero and the rectangle comes back unchanged.
  if (pConRect) return pConRect->translated(p);
  return w ? QRect(p, w->size()) : QRect();
}

void TCon::RoundControl(QWidget* Control, int arc1, int arc2) {
  if (!Control) return;
  QPainterPath path;
  // The arcs are full corner diameters, so an arc of 20 gives a radius of 10. The mask is cut for
  // the current size and does not follow a resize, after which this has to be called again.
  path.addRoundedRect(QRectF(Control->rect()), arc1 / 2.0, arc2 / 2.0);
  Control->setMask(QRegion(path.toFillPolygon().toPolygon()));
  if (auto* e = qobject_cast<QLineEdit*>(Control)) e->setTextMargins(5, 5, 5, 5);
  Control->update();
}

// ---------------------------------------------------------------- input method, buttons, lists, trees

void TCon::CloseIme(QWidget* w) {
  if (w) w->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TCon::OpenIme(QWidget* w) {
  if (w) w->setAttribute(Qt::WA_InputMethodEnabled, true);
}

void TCon::BitBtnColor(QWidget* pBtn, TBtnColor pBtnColor) {
  // The array is indexed by the colour value, so its order must follow the enumerators from bcRed
  // to bcYellow. The range test below keeps other values from reading outside it.
  static const char* const tones[] = {"red", "green", "blue", "gray", "yellow"};
  if (pBtn && pBtnColor >= bcRed && pBtnColor <= bcYellow)
    Skin::SetState(pBtn, kPropTone, QString::fromLatin1(tones[pBtnColor]));
}

std::string TCon::GetCheckLValues(QListWidget* pList, bool isEnabled) {
  TStringList out;
  if (!pList) return "";
  for (int i = 0; i < pList->count(); ++i) {
    QListWidgetItem* it = pList->item(i);
    if (it->checkState() != Qt::Checked) continue;
    // With isEnabled true, ticked items count even when disabled; with false, disabled ones are
    // left out.
    if (!isEnabled && !(it->flags() & Qt::ItemIsEnabled)) continue;
    out.push_back(U8(it->text()));
  }
  return TFun::ListToStr(out, ",");
}

void TCon::SelCheckL(QListWidget* pList, bool IsSel, bool isNotSel) {
  if (!pList) return;
  for (int i = 0; i < pList->count(); ++i) {
    QListWidgetItem* it = pList->item(i);
    // isNotSel takes precedence and inverts the items, leaving IsSel unused. A partly checked item
    // counts as not checked and becomes checked.
    bool on = isNotSel ? it->checkState() != Qt::Checked : IsSel;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

QTreeWidgetItem* TCon::AddTreeNode(QTreeWidget* pTree, QTreeWidgetItem* pNode, const std::string& pName, int pID) {
  if (!pTree) return nullptr;
  // The parent passed to the constructor owns the new item, so callers must not keep the pointer
  // beyond the tree's life. A null pNode makes a top-level item.
  auto* item = pNode ? new QTreeWidgetItem(pNode) : new QTreeWidgetItem(pTree);
  item->setText(0, Q(pName));
  item->setData(0, kItemIdRole, pID);
  return item;
}

QTreeWidgetItem* TCon::GetTreeNodeByID(QTreeWidget* pTree, int pID) {
  // A node without a stored id reads as 0, so ids of zero or less are refused rather than matching
  // such a node. With duplicate ids the first in tree order wins.
  if (!pTree || pID <= 0) return nullptr;
  for (QTreeWidgetItemIterator it(pTree); *it; ++it)
    if ((*it)->data(0, kItemIdRole).toInt() == pID) return *it;
  return nullptr;
}

std::string TCon::GetTreeNodeAllParent(QTreeWidgetItem* pNode, int pMinLevel, bool pIsOwn, bool pIsID,
                                       const std::string& pIDSeparator) {
  auto level = [](QTreeWidgetItem* n) {
    int l = 0;
    for (QTreeWidgetItem* p = n->parent(); p; p = p->parent()) ++l;
    return l;
  };
  TStringList parts;
  // Top-level nodes are level 0, and the walk climbs until the level falls below pMinLevel, so the
  // nearest node comes first. For root 1, child A (2) and grandchild B (3), starting at B with
  // itself included, pMinLevel 1 and ids joined by "-" give "3-B,2-A".
  for (QTreeWidgetItem* n = pNode ? (pIsOwn ? pNode : pNode->parent()) : nullptr; n && level(n) >= pMinLevel;
       n = n->parent()) {
    std::string cpt = U8(n->text(0));
    parts.push_back(pIsID ? std::to_string(n->data(0, kItemIdRole).toInt()) + pIDSeparator + cpt : cpt);
  }
  return TFun::ListToStr(parts, ",");
}

// The name is appended directly, so ProgramFolder has to end with a path separator.
std::string TCon::IniFileName() { return TSQLiteDB::ProgramFolder() + "lm.ini"; }
