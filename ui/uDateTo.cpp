/*
 * Builds a date condition from a pop-up box, its own range picker and, for two-field conditions, a
 * field menu on the caption. The box's text holds the range: SDate and EDate parse it into the
 * stored dates before answering, whereas DateValue formats the stored dates without looking at the
 * box. The picker has to exist before PrepareBox hands it to the box, and the field has to be set
 * before the menu is built from it. SetDateBox comes last and ties the box's opening and key
 * events to this object.
 */
#include "ui/uDateTo.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "platform/CaptionedControls.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSelectDateTo.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void PlaceCondition(QWidget* zPanel, QWidget* zCtrl, int zPos, const std::string& zWidthText) {
  if (!zPanel || !zCtrl) return;
  // The top is worked out from the control's present height, so the control must be resized before
  // it is placed.
  zCtrl->move(CondLeft(zPos, TCon::GetTextWidth(zPanel, zWidthText)), CondTop(zPanel->height(), zCtrl->height()));
}

// ---------------------------------------------------------------- field menu

TFieldMenu::TFieldMenu(TCondField* zField, QWidget* zCtrl, std::function<void()> zChanged)
    : FField(zField), FCtrl(zCtrl), FMenu(std::make_unique<QMenu>()), FChanged(std::move(zChanged)) {
  FMenu->setObjectName(QStringLiteral("DateMI_Menu"));
  const auto& items = FField->MenuItems();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    QAction* a = FMenu->addAction(Q(items[i].Caption));
    a->setObjectName(QStringLiteral("GbmMn_Item%1").arg(i));
    if (items[i].ImgIdx >= 0) a->setIcon(QIcon(TDm::Image(16, items[i].ImgIdx)));
    // The menu position is also the index passed to the field's Select, so both must keep the
    // order of MenuItems. Items that are not selectable get no handler and do nothing when chosen.
    if (items[i].Selectable) connect(a, &QAction::triggered, this, [this, i] { MunuItemClick(i); });
  }
  if (auto* cap = hsp::CaptionOf(zCtrl); cap && cap->BoundLabel()) {
    hsp::CaptionLabel* label = cap->BoundLabel();
    hsp::Skin::SetState(label, "captionLink", true);
    label->setCursor(Qt::PointingHandCursor);
    // the keys' way to the menu: Tab stops on the caption just before its
    // box, Space, Enter or Down opens it
    label->setFocusPolicy(Qt::TabFocus);
    // Together with the next call this turns "previous, box" into "previous, caption, box". The
    // tests leave out a caption that already stands before the box and a box that is alone in its
    // focus chain.
    if (QWidget* before = zCtrl->previousInFocusChain(); before && before != label && before != zCtrl)
      QWidget::setTabOrder(before, label);
    QWidget::setTabOrder(label, zCtrl);
    connect(label, &hsp::CaptionLabel::clicked, this, &TFieldMenu::LabelClick);
  }
}

TFieldMenu::~TFieldMenu() = default;

void TFieldMenu::LabelClick() {
  if (!FCtrl) return;
  auto* cap = hsp::CaptionOf(FCtrl);
  const int labelW = cap && cap->BoundLabel() ? cap->BoundLabel()->width() : 0;
  const QPoint at = FCtrl->mapToGlobal(QPoint(0, 0));
  // The caption stands left of the box, so its width is taken off: a box at screen position (300,
  // 40), 27 high with a caption 60 wide, opens the menu at (240, 67).
  const QPoint under(at.x() - labelW, at.y() + FCtrl->height());
  // a click leaves the focus where it was: a caption holding it was pressed by a key
  if (cap && cap->BoundLabel() && cap->BoundLabel()->hasFocus())
    TCon::PopupByKey(FMenu.get(), under);
  else
    FMenu->popup(under);
}

// A choice the field refuses changes nothing and reports nothing. Otherwise the caption is updated
// before FChanged runs, so the callback already finds the new field and label.
void TFieldMenu::MunuItemClick(int zIdx) {
  if (!FField->Select(zIdx)) return;
  if (auto* cap = hsp::CaptionOf(FCtrl)) cap->SetCaption(Q(FField->LabelText()));
  if (FChanged) FChanged();
}

// ---------------------------------------------------------------- TDateTo

TDateTo::TDateTo(QWidget* pPnl, bool IsDateT, const std::string& zDateCpt, const std::string& zDateFld,
                 const std::string& zDateTCpt, const std::string& zDateTFld, bool zDateOpt) {
  // The dates are set before the box is made, because CreadDateCon writes them into it as its
  // first text.
  if (!zDateOpt) qSDate = qEDate = Today();
  CreadDateCon(pPnl, IsDateT, zDateCpt, zDateFld, zDateTCpt, zDateTFld, zDateOpt);
}

// With no box to read, SDate and EDate return what SetDateValue last stored, or 0 before that.
TDateTo::TDateTo(const std::string& zCpt) : qField(false, zCpt, "", "", "") {}

// The caption comes from the box itself, and as there is just one field no field menu is made. Any
// text already in the box is replaced by the starting range.
TDateTo::TDateTo(hsp::CapPopupBox* zDateBox, const std::string& zDateFld, bool zDateOpt) {
  if (!zDateOpt) qSDate = qEDate = Today();
  NewPicker(zDateOpt);
  auto* cap = hsp::CaptionOf(zDateBox);
  qField = TCondField(false, cap ? cap->Caption().toStdString() : std::string(), zDateFld, "", "");
  PrepareBox(zDateBox);
  SetDateBox(zDateBox);
}

// The box belongs to its panel or form and may live longer than the condition, so it is detached
// from the picker before the picker is deleted. If the box went first, the QPointer is null and
// this step is skipped. The menu points into qField and is released while that still exists.
TDateTo::~TDateTo() {
  if (qDateBox) {
    qDateBox->removeEventFilter(this);
    qDateBox->SetPopupWindow(nullptr);
  }
  qMenu.reset();
  SelDate_.reset();
}

void TDateTo::NewPicker(bool zDateOpt) {
  SelDate_ = std::make_unique<TFSelectDateTo>();
  SelDate_->SetIsClear(zDateOpt);
}

void TDateTo::PrepareBox(hsp::CapPopupBox* zBox) {
  if (!zBox) return;
  zBox->SetPopupWindow(SelDate_.get());
  zBox->setPlaceholderText(QStringLiteral("点击右侧选择日期"));
  zBox->SetDirectInput(false);
}

void TDateTo::CreadDateCon(QWidget* pPnl, bool IsDateT, const std::string& zDateCpt, const std::string& zDateFld,
                           const std::string& zDateTCpt, const std::string& zDateTFld, bool zDateOpt) {
  NewPicker(zDateOpt);
  qField = TCondField(IsDateT, zDateCpt, zDateFld, zDateTCpt, zDateTFld);
  // The sample is a full range, so both dates fit, with 32 more pixels (27 + 5) beside the text.
  auto* box = NewCondition<hsp::CapPopupBox>(pPnl, QStringLiteral("edtd_Date"),
                                             TCon::GetTextWidth(pPnl, "0000-00-00 > 0000-00-00") + kCondHeight + 5,
                                             qField.WidthText(), qField.LabelText());
  SetCtrlTag(box, zDateOpt ? -1 : 0);
  PrepareBox(box);
  // The menu keeps the address of qField and reads its items once, while being built; it therefore
  // comes after the assignment above.
  if (IsDateT) qMenu = std::make_unique<TFieldMenu>(&qField, box);
  box->setText(Q(DateValue()));
  SetDateBox(box);
}

// Rebinding first takes the filter and the opening connection off the former box, so a repeated
// call with the same box does not double them. Null leaves the condition without a box but keeps
// its dates.
void TDateTo::SetDateBox(hsp::CapPopupBox* Value) {
  if (qDateBox) qDateBox->removeEventFilter(this);
  disconnect(FOpening);
  qDateBox = Value;
  if (!Value) return;
  FOpening = connect(Value, &hsp::CapPopupBox::popupOpening, this, [this] {
    if (SelDate_ && qDateBox) SelDate_->SetOwnerControl(qDateBox);
  });
  Value->installEventFilter(this);
  Value->setText(Q(DateValue()));
}

bool TDateTo::eventFilter(QObject* watched, QEvent* event) {
  // The key arrives at the box even while the picker is showing. Only a key that KeySel accepts is
  // swallowed; others go on to the box as usual.
  if (watched == qDateBox && event->type() == QEvent::KeyPress && SelDate_ && SelDate_->isVisible() &&
      SelDate_->KeySel(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QObject::eventFilter(watched, event);
}

std::string TDateTo::DateValue() const { return DateRangeText(qSDate, qEDate); }

void TDateTo::SetDateValue(const std::string& Value) {
  const TDateRange r = DateRangeOf(Value, Today());
  qSDate = r.SDate;
  qEDate = r.EDate;
  if (qDateBox) qDateBox->setText(Q(DateValue()));
}

// Goes through SetDateValue, so merely asking for a date may also rewrite the box's text in its
// normal form.
void TDateTo::ReadBox() {
  if (qDateBox) SetDateValue(qDateBox->text().toStdString());
}

TDateTime TDateTo::SDate() {
  ReadBox();
  return qSDate;
}

TDateTime TDateTo::EDate() {
  ReadBox();
  return qEDate;
}

std::string TDateTo::SDateS() { return TFun::DateToStrA(SDate()); }

std::string TDateTo::EDateS() { return TFun::DateToStrA(EDate()); }
