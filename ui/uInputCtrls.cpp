/*
 * Wraps Qt widgets of different kinds behind the one TICBase face, so that a panel can place, fill
 * and read them alike. FCtrl is a QPointer, which turns null once Qt deletes the widget, so the
 * accessors test it first. TICEdit talks to its widget directly, while TICComboBox passes text,
 * id, list and change handler on to its binder in FBox. Set the control type, caption placement,
 * CptW and caption before placing or reading the geometry, because CaptionRoom is worked out anew
 * from them at each call. The type must also come before SetDataType, which reads it to choose an
 * edit's length limit.
 */
#include "ui/uInputCtrls.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QTimeEdit>

#include <algorithm>
#include <string>

#include "core/uPhoneNumber.h"
#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string U8(const QString& s) { return s.toStdString(); }

// Items as a comma-delimited text: an item holding a comma, a blank or a
// double quote is quoted, its quotes doubled (read back by DelimitedToList).
std::string DelimitedText(const QStringList& zItems) {
  QStringList parts;
  // Each item is copied, so doubling its quotes leaves the caller's list alone. The items A, B C
  // and 5" come out as A,"B C","5""".
  for (QString item : zItems) {
    if (item.contains(',') || item.contains(' ') || item.contains('"')) {
      item.replace(QStringLiteral("\""), QStringLiteral("\"\""));
      item = '"' + item + '"';
    }
    parts << item;
  }
  return U8(parts.join(','));
}

}  // namespace

// ---------------------------------------------------------------------------
// TICBase

TICBase::TICBase(QWidget* zPanel) : FPanel(zPanel) {}

// The binder goes first, while the widget it is bound to still exists; left to the member
// destructors it would outlive the widget deleted here. If Qt has already deleted the widget
// together with its parent, FCtrl is null and the delete does nothing.
TICBase::~TICBase() {
  FBox.reset();
  delete FCtrl.data();
}

// Gives the width of the cell, not of the widget, for tctlNode: a widget 130 wide with a caption
// room of 70 counts as 200. A missing control or another placement gives 0.
int TICBase::GetWidth() const {
  if (!FCtrl) return 0;
  switch (FLType) {
    case tctlNode: return FCtrl->width() + CaptionRoom();
    case tctlCaption:
    case tctlNotCaption:
    case tctlBtn: return FCtrl->width();
    default: return 0;
  }
}

int TICBase::GetLeft() const {
  if (!FCtrl) return 0;
  switch (FLType) {
    case tctlNode: return FCtrl->x() - CaptionRoom();
    case tctlCaption:
    case tctlNotCaption:
    case tctlBtn: return FCtrl->x();
    default: return 0;
  }
}

// The inverse of GetWidth: with a caption room of 70, a Value of 200 makes the widget 130 wide.
// Nothing repeats this when the caption or CptW changes later, so the caller has to set width and
// left again after such a change.
void TICBase::SetWidth(int Value) {
  if (!FCtrl) return;
  switch (FLType) {
    case tctlNode: FCtrl->resize(Value - CaptionRoom(), FCtrl->height()); break;
    case tctlCaption:
    case tctlNotCaption:
    case tctlBtn: FCtrl->resize(Value, FCtrl->height()); break;
    default: break;
  }
}

// With a caption room of 70, a Value of 100 puts the widget at x 170, and GetLeft takes the 70 off
// again.
void TICBase::SetLeft(int Value) {
  if (!FCtrl) return;
  switch (FLType) {
    case tctlNode: FCtrl->move(Value + CaptionRoom(), FCtrl->y()); break;
    case tctlCaption:
    case tctlNotCaption:
    case tctlBtn: FCtrl->move(Value, FCtrl->y()); break;
    default: break;
  }
}

int TICBase::CaptionRoom() const {
  if (!FCtrl) return FCptW;
  const QString cpt = QString::fromStdString(WidestCpt());
  if (cpt.isEmpty()) return FCptW;
  // measured as the bound label draws it (its width is the text's + 4); a
  // toned caption (rich text) by its laid-out words, not by its markup
  hsp::BoundCaption* bound = hsp::CaptionOf(FCtrl);
  // Without a bound label the control's own font is used for measuring.
  const QWidget* label = bound && bound->BoundLabel() ? static_cast<QWidget*>(bound->BoundLabel()) : FCtrl.data();
  int labelW = label->fontMetrics().horizontalAdvance(cpt) + 4;
  if (Qt::mightBeRichText(cpt)) {
    // The label's own size hint serves only while it shows this very text. A telephone edit may
    // show a shorter caption than its widest one, and then a scratch label with the same font lays
    // out the widest.
    if (bound && bound->BoundLabel() && bound->Caption() == cpt) {
      labelW = bound->BoundLabel()->sizeHint().width();  // as BoundCaption::Place sizes it
    } else {
      QLabel scratch;
      scratch.setFont(label->font());
      scratch.setText(cpt);
      labelW = scratch.sizeHint().width();
    }
  }
  // CptW is the lower bound. With CptW 70 and a plain text 80 wide, labelW is 84, and the room
  // becomes 84 + kLabelGap - 4, so the caption may start up to 4 pixels before its cell.
  return std::max(FCptW, labelW + hsp::BoundCaption::kLabelGap - kCaptionLead);
}

// Defaults for the kinds that have no list, hint, id or change handler: reading gives an empty
// text and setting is ignored, so callers need not ask for the kind first.
std::string TICBase::GetList() const { return {}; }
std::string TICBase::GetTextHint() const { return {}; }
void TICBase::SetList(const std::string&) {}
void TICBase::SetTextHint(const std::string&) {}
std::string TICBase::GetID() { return {}; }
void TICBase::SetID(const std::string&) {}
void TICBase::SetDataType(TDcItem Value) { FDataType = Value; }
void TICBase::SetOnChange(TChangeFn) {}

// Decided by the widget and not by the class, so a QFrame with the HLine shape wrapped in a
// TICOther counts as a line too.
bool TICBase::IsLine() const {
  const auto* f = qobject_cast<const QFrame*>(FCtrl.data());
  return f && f->frameShape() == QFrame::HLine;
}

void TICBase::UpdateList() {
  if (FBox) FBox->Update();
}

int TICBase::Height() const { return FCtrl ? FCtrl->height() : 0; }
void TICBase::SetHeight(int Value) {
  if (FCtrl) FCtrl->resize(FCtrl->width(), Value);
}
int TICBase::Top() const { return FCtrl ? FCtrl->y() : 0; }
void TICBase::SetTop(int Value) {
  if (FCtrl) FCtrl->move(FCtrl->x(), Value);
}
std::string TICBase::Name() const { return FCtrl ? U8(FCtrl->objectName()) : ""; }
void TICBase::SetName(const std::string& Value) {
  if (FCtrl) FCtrl->setObjectName(Q(Value));
}

bool TICBase::Check() const { return CtrlTag(FCtrl) == cTagRequired; }

// The mark lives on the widget, the null-row flag in this object. A combo box hands the flag to
// its binder only in SetList and SetDataType, so call this before them.
void TICBase::SetCheck(bool Value) {
  SetCtrlTag(FCtrl, Value ? cTagRequired : cTagOptional);
  FIsListNullRow = !Value;
}

// ---------------------------------------------------------------------------
// TICEdit

TICEdit::TICEdit(QWidget* zPanel) : TICBase(zPanel) {
  auto* edit = new CapEdit(zPanel);
  FCtrl = edit;
  SetCtrlTag(edit, cTagOptional);
  edit->setMaxLength(kMaxLen);
  edit->show();
  // The edit is the context object, so the connection ends with the edit, which the destructor
  // deletes.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Changed(); });
}

CapEdit* TICEdit::Edit() const { return qobject_cast<CapEdit*>(FCtrl.data()); }

// Runs at every change of the text, whether typed or set through SetText. The caller's handler
// comes first for every type; the edit is fetched after it, and only a telephone edit goes on to
// adjust its limit and caption.
void TICEdit::Changed() {
  if (FOnChange) FOnChange(FCtrl);
  CapEdit* edit = Edit();
  if (FType != ctrEditTel || !edit) return;
  const std::string text = U8(edit->text());
  edit->setMaxLength(GetPhoneMaxLen(text));
  // Counted after setMaxLength, which cuts a text that is too long, so the caption shows what is
  // left. Counting in UCS-4 makes a character outside the basic plane one and not two.
  const qsizetype n = edit->text().toUcs4().size();
  edit->SetCaption(Q(n > 0 ? FCaption + "(" + std::to_string(n) + ")" : FCaption));
}

std::string TICEdit::WidestCpt() const {
  return FType == ctrEditTel ? FCaption + "(" + std::to_string(kTelMaxLen) + ")" : FCaption;
}

std::string TICEdit::GetCpt() const { return Edit() ? U8(Edit()->Caption()) : ""; }

// FCaption keeps the bare caption from which Changed and WidestCpt build the counted one. GetCpt
// reads the widget instead, so for a telephone edit it can include the count.
void TICEdit::SetCpt(const std::string& Value) {
  FCaption = Value;
  if (CapEdit* edit = Edit()) edit->SetCaption(Q(Value));
}

// Reading also takes the error mark off the edit, which is why this is not const.
std::string TICEdit::GetText() {
  TCon::ClearEditErr(FCtrl);
  return Edit() ? U8(Edit()->text()) : "";
}

void TICEdit::SetText(const std::string& Value) {
  if (CapEdit* edit = Edit()) edit->setText(Q(Value));
}

std::string TICEdit::GetTextHint() const { return Edit() ? U8(Edit()->placeholderText()) : ""; }

void TICEdit::SetTextHint(const std::string& Value) {
  if (CapEdit* edit = Edit()) edit->setPlaceholderText(Q(Value));
}

// The limit depends on FType and not on Value, so SetCType must have been called before. For a
// telephone edit the 12 holds until the next change of the text, when Changed picks the limit for
// the number. 32767 is Qt's own default.
void TICEdit::SetDataType(TDcItem Value) {
  TICBase::SetDataType(Value);
  if (CapEdit* edit = Edit()) edit->setMaxLength(FType == ctrEditTel ? kTelMaxLen : 32767);
}

void TICEdit::SetOnChange(TChangeFn Value) { FOnChange = std::move(Value); }

// ---------------------------------------------------------------------------
// TICComboBox

TICComboBox::TICComboBox(QWidget* zPanel) : TICBase(zPanel) {
  auto* combo = new CapComboBoxEx(zPanel);
  FCtrl = combo;
  combo->setEditable(false);
  Skin::SetSection(combo, section::Edit);
  SetCtrlTag(combo, cTagOptional);
  // Must be set before the binder is built, since it is passed to the constructor, as is GetList,
  // which needs FCtrl to be in place.
  FIsListNullRow = true;
  combo->show();
  FBox = std::make_unique<TuComboBox>(combo, diNode, FIsListNullRow, GetList());
}

CapComboBoxEx* TICComboBox::Combo() const { return qobject_cast<CapComboBoxEx*>(FCtrl.data()); }

std::string TICComboBox::GetCpt() const { return Combo() ? U8(Combo()->Caption()) : ""; }

void TICComboBox::SetCpt(const std::string& Value) {
  if (CapComboBoxEx* combo = Combo()) combo->SetCaption(Q(Value));
}

std::string TICComboBox::GetText() {
  TCon::ClearEditErr(FCtrl);
  return FBox->Text();
}

void TICComboBox::SetText(const std::string& Value) { FBox->SetText(Value); }

std::string TICComboBox::GetID() { return FBox->ID(); }

void TICComboBox::SetID(const std::string& Value) { FBox->SetID(Value); }

std::string TICComboBox::GetList() const {
  QStringList items;
  if (CapComboBoxEx* combo = Combo())
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return DelimitedText(items);
}

// The null-row flag is passed on before the list is filled, so that the filling follows the latest
// SetCheck or SetIsListNullRow. SetDataType keeps the same order.
void TICComboBox::SetList(const std::string& Value) {
  FBox->SetIsNullRow(FIsListNullRow);
  FBox->FillListData(Value);
}

void TICComboBox::SetDataType(TDcItem Value) {
  TICBase::SetDataType(Value);
  FBox->SetIsNullRow(FIsListNullRow);
  FBox->SetDataType(Value);
}

void TICComboBox::SetOnChange(TChangeFn Value) { FBox->SetOnChange(std::move(Value)); }

// ---------------------------------------------------------------------------
// TICLine

TICLine::TICLine(QWidget* zPanel) : TICBase(zPanel) {
  auto* line = new QFrame(zPanel);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->resize(line->width(), kHeight);
  FCtrl = line;
  line->show();
}

// These four bypass the base versions: the placement stays tctlNode by default, and a CptW of 70
// would otherwise shift the line by 70 and shorten it as much, though it has no caption.
int TICLine::GetWidth() const { return FCtrl ? FCtrl->width() : 0; }
int TICLine::GetLeft() const { return FCtrl ? FCtrl->x() : 0; }

void TICLine::SetWidth(int Value) {
  if (FCtrl) FCtrl->resize(Value, FCtrl->height());
}

void TICLine::SetLeft(int Value) {
  if (FCtrl) FCtrl->move(Value, FCtrl->y());
}

// ---------------------------------------------------------------------------
// TICOther

TICOther::TICOther(QWidget* zPanel, QWidget* zCtrl) : TICBase(zPanel) {
  // The control is neither reparented nor shown here, but the base destructor will delete it.
  FCtrl = zCtrl;
  FType = ctrOther;
}

std::string TICOther::GetCpt() const { return TCon::Cpt(FCtrl); }

// The date edit is tested before the general Qt classes, so that its text goes through DateText
// whatever it derives from. Unlike the other kinds, reading leaves an error mark alone.
std::string TICOther::GetText() {
  QWidget* w = FCtrl;
  if (auto* d = qobject_cast<CapDateEdit*>(w)) return U8(d->DateText());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return U8(e->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return U8(c->currentText());
  if (auto* t = qobject_cast<QTimeEdit*>(w)) return U8(t->text());
  return {};
}

// Tests the kinds in the order of GetText. A combo box that is not editable only selects an item
// with exactly this text and otherwise keeps its choice. A time has to match the display format,
// since QTimeEdit ignores an invalid one.
void TICOther::SetText(const std::string& Value) {
  QWidget* w = FCtrl;
  if (auto* d = qobject_cast<CapDateEdit*>(w))
    d->SetDateText(Q(Value));
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setText(Q(Value));
  else if (auto* c = qobject_cast<QComboBox*>(w))
    c->setCurrentText(Q(Value));
  else if (auto* t = qobject_cast<QTimeEdit*>(w))
    t->setTime(QTime::fromString(Q(Value), t->displayFormat()));
}

void TICOther::SetOnChange(TChangeFn) { TCon::Err("不能复制给OnChange"); }
