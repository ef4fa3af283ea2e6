/*
 * Gives ordinary Qt inputs a caption label that follows them, and adds the date, currency, button
 * and pop-up behaviour on top. Each captioned control calls Bind in its constructor, which
 * installs a CaptionKeeper as event filter; from then on every move, resize, show, hide or change
 * of parent ends in Place, which recomputes the label from the control's current state. The button
 * edits build on ButtonEdit, whose buttonClicked signal comes from the mouse and the keyboard
 * alike. The invalid-date notice and the source of the money places are static and shared by all
 * controls of their kind.
 */
#include "platform/CaptionedControls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "platform/Labels.h"
#include "platform/PopupPlace.h"
#include "platform/Skin.h"

namespace hsp {

// Keeps the label beside its control: an event filter on the control.
class CaptionKeeper : public QObject {
 public:
  CaptionKeeper(BoundCaption* owner, QObject* parent) : QObject(parent), FOwner(owner) {}

 protected:
  // The return value stays false, so the control still receives the event; the filter only
  // watches.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::ParentChange:
        FOwner->Place();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  BoundCaption* FOwner;
};

namespace {

// The text a caption label shows. Captions may be rich text whose font tags
// give a size beyond the seven steps of HTML ("size=13"): that is a size in
// points, which the label is told as such.
QString LabelText(const QString& caption) {
  if (!Qt::mightBeRichText(caption)) return caption;
  static const QRegularExpression size(QStringLiteral("(<font[^>]*?)\\bsize\\s*=\\s*\"?(\\d+)\"?"),
                                       QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype from = 0;
  for (auto it = size.globalMatch(caption); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += caption.mid(from, m.capturedStart() - from) + m.captured(1);
    const int n = m.captured(2).toInt();
    // A size above 7 becomes a style: <font size="13"> turns into <font style="font-size:13pt">.
    // For 7 and below the attribute is copied unchanged, by cutting the first group off the whole
    // match.
    out += n > 7 ? QStringLiteral("style=\"font-size:%1pt\"").arg(n) : m.captured(0).mid(m.captured(1).size());
    from = m.capturedEnd();
  }
  return out + caption.mid(from);
}

}  // namespace

// BoundCaption is the second base of the controls, so it is destroyed before the widget base and
// FSelf is still usable here. The label belongs to the control's parent and may already be gone;
// its QPointer is then null and the delete does nothing.
BoundCaption::~BoundCaption() {
  if (FSelf && FKeeper) FSelf->removeEventFilter(FKeeper);
  delete FKeeper;
  delete FLabel.data();
}

void BoundCaption::Bind(QWidget* self) {
  FSelf = self;
  // Made without a Qt parent: the destructor of BoundCaption owns and deletes it. Bind is meant to
  // run once per control, since each call makes a new keeper.
  FKeeper = new CaptionKeeper(this, nullptr);
  self->installEventFilter(FKeeper);
  self->setProperty(kPropSection, QString::fromLatin1(section::Edit));
}

CaptionLabel* BoundCaption::BoundLabel() const { return FLabel; }

QString BoundCaption::Caption() const { return FCaption; }

void BoundCaption::SetCaption(const QString& caption) {
  FCaption = caption;
  // No label exists until the first caption that is not empty; later captions reuse it. Its object
  // name is derived at that moment, so the control has to be named first: "edit1" gives
  // "edit1_lbl".
  if (!FLabel && !caption.isEmpty()) {
    FLabel = new CaptionLabel(FSelf ? FSelf->parentWidget() : nullptr);
    FLabel->setObjectName(FSelf ? FSelf->objectName() + QStringLiteral("_lbl") : QString());
  }
  if (FLabel) FLabel->setText(LabelText(caption));
  Place();
}

void BoundCaption::Place() {
  if (!FLabel || !FSelf) return;
  QWidget* parent = FSelf->parentWidget();
  if (FLabel->parentWidget() != parent) {
    // Reparenting hides a widget in Qt; the setVisible at the end brings the label back.
    FLabel->setParent(parent);
  }
  // a rich-text caption is as wide as it is laid out, not as its markup
  int w = Qt::mightBeRichText(FCaption) ? FLabel->sizeHint().width()
                                         : FLabel->fontMetrics().horizontalAdvance(FCaption) + 4;
  QRect g = FSelf->geometry();
  // The label's right edge ends kLabelGap before the control: with the control at 200 and a width
  // of 50, the label starts at 200 - 6 - 50 = 144.
  FLabel->setGeometry(g.left() - kLabelGap - w, g.top(), w, g.height());
  // isHidden looks at the control's own flag, not at its ancestors, so on a page not yet shown the
  // label is already set to appear with the page. Without a parent the label stays hidden, as it
  // would otherwise open as a window of its own.
  FLabel->setVisible(parent && !FSelf->isHidden() && !FCaption.isEmpty());
}

// A cross cast: QWidget and BoundCaption are unrelated bases, so only the runtime type can tell. A
// null widget gives null.
BoundCaption* CaptionOf(QWidget* w) { return dynamic_cast<BoundCaption*>(w); }

// ---------------------------------------------------------------- controls

CapEdit::CapEdit(QWidget* parent) : QLineEdit(parent) { Bind(this); }

CapComboBox::CapComboBox(QWidget* parent) : QComboBox(parent) { Bind(this); }

// The id is stored as addItem's user data, which Qt keeps under Qt::UserRole, the same role as
// kItemIdRole.
void CapComboBox::AddItem(const QString& text, int id) { addItem(text, id); }

bool ItemIdOf(const QComboBox* box, int i, int& id) {
  // A null box, an index out of range and an item without data all end in an invalid variant; id
  // is then left untouched.
  QVariant v = box ? box->itemData(i, kItemIdRole) : QVariant();
  bool ok = false;
  int n = v.isValid() ? v.toInt(&ok) : 0;
  if (ok) id = n;
  return ok;
}

bool CapComboBox::ItemId(int i, int& id) const { return ItemIdOf(this, i, id); }

void IndentDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const {
  QStyleOptionViewItem o(opt);
  // Only the left edge moves: level 2 starts 24 pixels further in. An item without the role counts
  // as level 0.
  o.rect.adjust(index.data(kItemIndentRole).toInt() * kIndentPixels, 0, 0, 0);
  QStyledItemDelegate::paint(p, o, index);
}

CapComboBoxEx::CapComboBoxEx(QWidget* parent) : QComboBox(parent) {
  Bind(this);
  setItemDelegate(new IndentDelegate(this));
}

void CapComboBoxEx::AddItem(const QString& text, const QIcon& image, int indent, int id) {
  addItem(image, text, id);
  setItemData(count() - 1, indent, kItemIndentRole);
}

bool CapComboBoxEx::ItemId(int i, int& id) const { return ItemIdOf(this, i, id); }

int CapComboBoxEx::ItemIndent(int i) const { return itemData(i, kItemIndentRole).toInt(); }

CapDateEdit::CapDateEdit(QWidget* parent) : QLineEdit(parent) {
  Bind(this);
  setInputMask(QStringLiteral("9999-99-99; "));
  setCursorPosition(0);
}

QString CapDateEdit::DateText() const {
  QString t = text();
  static const QRegularExpression digit(QStringLiteral("\\d"));
  // With the input mask an empty field still returns its dashes, so emptiness is judged by the
  // absence of digits. A partly filled date is returned as it stands and fails in Date.
  return t.contains(digit) ? t.trimmed() : QString();
}

void CapDateEdit::SetDateText(const QString& text) {
  setText(text);
  if (DateText().isEmpty()) setCursorPosition(0);
}

void CapDateEdit::focusInEvent(QFocusEvent* e) {
  // Deferred to the event loop, because a mouse click that gives the focus places the cursor after
  // this handler.
  QLineEdit::focusInEvent(e);
  // typing into an empty date starts at the year
  if (DateText().isEmpty()) QTimer::singleShot(0, this, [this] { setCursorPosition(0); });
}

namespace {
std::function<void(CapDateEdit*)>& InvalidDateNotice() {
  static std::function<void(CapDateEdit*)> notice;
  return notice;
}
}  // namespace

void CapDateEdit::SetInvalidDateNotice(std::function<void(CapDateEdit*)> notice) {
  InvalidDateNotice() = std::move(notice);
}

void CapDateEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // An empty field is accepted; "2024-02-30" triggers the notice. The notice itself is tested too,
  // since calling an empty std::function throws.
  if (!DateText().isEmpty() && !Date().isValid() && InvalidDateNotice()) InvalidDateNotice()(this);
}

QDate CapDateEdit::Date() const { return QDate::fromString(DateText(), QStringLiteral("yyyy-MM-dd")); }

void CapDateEdit::SetDate(const QDate& d) {
  SetDateText(d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

ButtonEdit::ButtonEdit(QWidget* parent) : QLineEdit(parent) {
  FButton = new QToolButton(this);
  FButton->setObjectName(QStringLiteral("btn"));
  FButton->setCursor(Qt::ArrowCursor);
  FButton->setFocusPolicy(Qt::NoFocus);
  FButton->setText(QStringLiteral("…"));
  FButton->setProperty(kPropSection, QString::fromLatin1(section::ComboBtn));
  connect(FButton, &QToolButton::clicked, this, &ButtonEdit::buttonClicked);
  PlaceButton();
}

void ButtonEdit::SetButtonVisible(bool visible) {
  FButton->setVisible(visible);
  PlaceButton();
}

// Tests the button's own flag, so the answer is right even while the edit itself is not on screen.
bool ButtonEdit::ButtonVisible() const { return !FButton->isHidden(); }

void ButtonEdit::SetDirectInput(bool on) { setReadOnly(!on); }

void ButtonEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  PlaceButton();
}

void ButtonEdit::keyPressEvent(QKeyEvent* e) {
  // Arrow keys may carry the keypad modifier, which would make the exact comparisons below fail.
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const bool press = (e->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                     (e->key() == Qt::Key_Down && mods == Qt::AltModifier);
  if (press && !FButton->isHidden() && FButton->isEnabled()) {
    e->accept();
    emit buttonClicked();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void ButtonEdit::PlaceButton() {
  // A square button inside the frame: in an edit 150 wide and 24 high the side is 20, the button
  // starts at 128 and the text keeps a right margin of 22, so it does not run under the button. A
  // hidden button gives the margin back.
  int side = std::max(height() - 4, 12);
  FButton->setGeometry(width() - side - 2, 2, side, side);
  QMargins m = textMargins();
  m.setRight(FButton->isHidden() ? 0 : side + 2);
  setTextMargins(m);
}

CapComboEdit::CapComboEdit(QWidget* parent) : ButtonEdit(parent) { Bind(this); }

CapCurrencyEdit::CapCurrencyEdit(QWidget* parent) : ButtonEdit(parent) {
  Bind(this);
  SetButtonVisible(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // textEdited fires for typing only, not for setText, so formatting the field or calling SetValue
  // emits no valueChanged.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    FValue = Parse(t);
    emit valueChanged(FValue);
  });
  ShowFormatted();
}

namespace {
std::function<int()>& CurrencyPlaces() {
  static std::function<int()> source;
  return source;
}
}  // namespace

void CapCurrencyEdit::SetPlacesSource(std::function<int()> zSource) { CurrencyPlaces() = std::move(zSource); }

QString CapCurrencyEdit::Format(double v) {
  // The places are limited to 0..10, whatever the source returns. With 2 places, -1234.567 rounds
  // to -1234.57 and is shown as "-¥1,234.57".
  const int places = std::clamp(CurrencyPlaces() ? CurrencyPlaces()() : 2, 0, 10);
  const double scale = std::pow(10.0, places);
  double r = std::round(v * scale) / scale;
  // Catches amounts that round to zero, including negative zero: -0.004 with 2 places gives "0"
  // and no minus sign.
  if (std::fabs(r) < 0.5 / scale) return QStringLiteral("0");
  QString digits = QString::number(std::fabs(r), 'f', places);
  QString intPart = digits.section('.', 0, 0);
  QString frac = digits.contains('.') ? digits.section('.', 1) : QString();
  QString grouped;
  for (int i = 0; i < intPart.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: "1234" gets it before
    // index 1, with three left.
    if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
    grouped += intPart[i];
  }
  QString out = (r < 0 ? QStringLiteral("-¥") : QStringLiteral("¥")) + grouped;
  if (!frac.isEmpty()) out += '.' + frac;
  return out;
}

double CapCurrencyEdit::Parse(const QString& text) {
  QString t = text;
  t.remove(QChar(0x00A5)).remove(',').remove(' ');
  bool ok = false;
  double v = t.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

double CapCurrencyEdit::Value() const { return FValue; }

void CapCurrencyEdit::SetValue(double v) {
  FValue = std::isfinite(v) ? v : 0.0;
  // A focused field shows the plain number for editing, empty for 0; 15 significant digits keep
  // binary noise out, so 0.1 + 0.2 reads 0.3.
  if (hasFocus())
    setText(FValue == 0 ? QString() : QString::number(FValue, 'g', 15));
  else
    ShowFormatted();
}

void CapCurrencyEdit::ShowFormatted() { setText(Format(FValue)); }

void CapCurrencyEdit::focusInEvent(QFocusEvent* e) {
  if (DirectInput()) {
    setText(FValue == 0 ? QString() : QString::number(FValue, 'g', 15));
    // Deferred, because the mouse press that brought the focus would clear the selection again.
    QTimer::singleShot(0, this, [this] { selectAll(); });
  }
  ButtonEdit::focusInEvent(e);
}

void CapCurrencyEdit::focusOutEvent(QFocusEvent* e) {
  ButtonEdit::focusOutEvent(e);
  // Rewritten from FValue, which keeps its full precision; only the display is rounded.
  ShowFormatted();
}

CapTimeEdit::CapTimeEdit(QWidget* parent) : QTimeEdit(parent) {
  Bind(this);
  setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

bool CapTimeEdit::focusNextPrevChild(bool next) {
  // Calls the QWidget version directly, skipping that of QDateTimeEdit, which would step through
  // the sections first.
  return QWidget::focusNextPrevChild(next);
}

CapPopupBox::CapPopupBox(QWidget* parent) : ButtonEdit(parent) {
  Bind(this);
  Button()->setText(QStringLiteral("▾"));
  connect(this, &ButtonEdit::buttonClicked, this, [this] {
    if (IsPopupOpen())
      ClosePopup();
    else
      ShowPopup();
  });
}

void CapPopupBox::SetPopupWindow(QWidget* window) {
  FPopup = window;
  if (window) window->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
}

void CapPopupBox::ShowPopup() {
  if (!FPopup) return;
  // Emitted before the window's size is read, so a listener can still fill or resize it.
  emit popupOpening();
  // under the box, above it where its window (or else the screen) has no
  // room below, and never past the screen's available area
  QScreen* s = screen();
  const QRect place = PopupPlace(QRect(mapToGlobal(QPoint(0, 0)), size()), FPopup->size(),
                                 s ? s->availableGeometry() : QRect(), window()->geometry());
  if (place.size() != FPopup->size()) FPopup->resize(place.size());
  FPopup->move(place.topLeft());
  FPopup->show();
  FPopup->raise();
}

void CapPopupBox::ClosePopup() {
  if (FPopup && FPopup->isVisible()) FPopup->hide();
}

bool CapPopupBox::IsPopupOpen() const { return FPopup && FPopup->isVisible(); }

BadgeButton::BadgeButton(QWidget* parent) : QToolButton(parent) {
  setProperty("badge", true);
  setFixedSize(16, 16);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setProperty(kPropSection, QString::fromLatin1(section::ToolButton));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace hsp
