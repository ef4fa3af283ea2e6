/*
 * Implements the pick-list, free-text and single-date inputs of a query row. Each constructor
 * stores the query key, has the control created on the panel, marks it as allowed to stay empty
 * and then sees to its starting value. The panel owns the controls, so they are held through
 * QPointer, which turns null when a control is deleted; the edit classes test it before each
 * access to the text.
 */
#include "ui/uComboxTo.h"

#include "core/uFunction.h"
#include "core/uUserContext.h"
#include "platform/CaptionedControls.h"
#include "ui/uCondValue.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string CaptionText(QWidget* zCtrl) { return zCtrl ? TCon::Cpt(zCtrl) : std::string(); }

}  // namespace

void TInputConBase::MarkCheckNull(QWidget* zCtrl, bool Value) {
  // The qualified call bypasses the virtual one. The overrides call MarkCheckNull themselves, so
  // an unqualified call would recurse without end.
  TInputConBase::SetIsCheckNull(Value);
  if (zCtrl) SetCtrlTag(zCtrl, Value ? 0 : -1);
}

// ---------------------------------------------------------------- TComboxTo

TComboxTo::TComboxTo(QWidget* zPanel, TDcItem DataType, const std::string& zCp, const std::string& zFld,
                     const std::string& zList) {
  qFld = zFld;
  FCmBox = NewCondition<hsp::CapComboBoxEx>(zPanel, "edtd_" + QString::fromLatin1(TDcItemName(DataType)),
                                            kInputConWidth, zCp, zCp);
  MarkCheckNull(FCmBox, false);
  // The binder has to come before the measuring below, which goes through the items of the list.
  FComboBox = std::make_unique<TuComboBox>(FCmBox, DataType, CondHasNullRow(DataType), zList);
  // wide enough for its longest item, within reason
  int longest = 0;
  for (int i = 0; i < FCmBox->count(); ++i)
    longest = std::max(longest, FCmBox->fontMetrics().horizontalAdvance(FCmBox->itemText(i)));
  // The extra 32 pixels leave room beside the text. A longest item of 100 gives 132, one of 40
  // gives 72 and is raised to 80, and one of 200 gives 232 and is cut to 160.
  FCmBox->resize(std::clamp(longest + 32, kInputConWidth, 2 * kInputConWidth), FCmBox->height());
  TUserContext* user = UserMainCtx();
  const std::string start = CondStartID(DataType, user ? user->U_ID() : std::string());
  // An empty start ID, as for lists without a preset, leaves the selection as the binder made it.
  if (!start.empty()) FComboBox->SetID(start);
}

// Defined here because the header only forward-declares TuComboBox, and unique_ptr needs the whole
// type to delete it.
TComboxTo::~TComboxTo() = default;

void TComboxTo::SetIsCheckNull(bool Value) { MarkCheckNull(FCmBox, Value); }

std::string TComboxTo::Cpt() const { return CaptionText(FCmBox); }

std::string TComboxTo::ID() const { return FComboBox ? FComboBox->ID() : std::string(); }

void TComboxTo::SetID(const std::string& Value) {
  if (FComboBox) FComboBox->SetID(Value);
}

std::string TComboxTo::Text() const { return FComboBox ? FComboBox->Text() : std::string(); }

void TComboxTo::SetText(const std::string& Value) {
  if (FComboBox) FComboBox->SetText(Value);
}

// ---------------------------------------------------------------- TEditTo

TEditTo::TEditTo(QWidget* zPanel, const std::string& zCp, const std::string& zFld) {
  qFld = zFld;
  FEdit = NewCondition<hsp::CapEdit>(zPanel, QStringLiteral("edtd_Input"), kInputConWidth, zCp, zCp);
  // The limit holds for SetText as well as for typing: QLineEdit cuts a longer text to 20
  // characters.
  FEdit->setMaxLength(kInputConMaxLen);
  MarkCheckNull(FEdit, false);
}

void TEditTo::SetIsCheckNull(bool Value) { MarkCheckNull(FEdit, Value); }

std::string TEditTo::Cpt() const { return CaptionText(FEdit); }

std::string TEditTo::Text() const { return FEdit ? FEdit->text().toStdString() : std::string(); }

void TEditTo::SetText(const std::string& Value) {
  if (FEdit) FEdit->setText(Q(Value));
}

// ---------------------------------------------------------------- TDateEditTo

TDateEditTo::TDateEditTo(QWidget* zPanel, const std::string& zCp, const std::string& zFld) {
  qFld = zFld;
  FEdit = NewCondition<hsp::CapDateEdit>(zPanel, QStringLiteral("edda_Input"), kInputConWidth, zCp, zCp);
  FEdit->setMaxLength(kInputConMaxLen);
  MarkCheckNull(FEdit, false);
  SetText(TFun::DateToStrA(Today()));
}

void TDateEditTo::SetIsCheckNull(bool Value) { MarkCheckNull(FEdit, Value); }

std::string TDateEditTo::Cpt() const { return CaptionText(FEdit); }

std::string TDateEditTo::Text() const {
  // What the user typed is read again on each call, so callers get a proper date even from a
  // half-written one. Today() is also asked anew: on a page left open past midnight the fallback
  // is the new day, while a date already shown stays.
  return DateEditText(FEdit ? FEdit->DateText().toStdString() : std::string(), Today());
}

void TDateEditTo::SetText(const std::string& Value) {
  // Runs through the same reading as Text(), so an empty or unreadable value shows today and does
  // not blank the edit.
  if (FEdit) FEdit->SetDateText(Q(DateEditText(Value, Today())));
}
