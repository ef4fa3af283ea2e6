/*
 * Ties a line edit to the model that holds the bound item. Typing or the trailing button yields a
 * row, CustTip hands it to FModel, and the model writes the name back to the box through OnText.
 * The event filter watches the box for the picker keys and for loss of focus, where FIsSearch
 * decides whether the text is checked as a search or left to the model's Exit. FIsUpdate holds
 * typing and leaving off while the modal picker runs. The box is not owned here, so methods check
 * the FCustInput pointer before using it.
 */
#include "masterdata/uCustTip.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "masterdata/uCustP.h"
#include "platform/CaptionedControls.h"
#include "ui/uBaseF.h"
#include "ui/uControlFun.h"
#include "ui/uDateTo.h"
#include "ui/uHintBox.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSelectDataTip.h"

namespace {

constexpr int kBoxWidth = 160;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The picture of the trailing button: "…" in the box's text colour.
QIcon PickIcon(const QWidget* zBox) {
  QPixmap pix(16, 16);
  // A new pixmap has undefined content, so it must be cleared before the text is drawn.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setPen(zBox->palette().color(QPalette::Text));
  QFont f = zBox->font();
  f.setBold(true);
  p.setFont(f);
  p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("…"));
  return QIcon(pix);
}

}  // namespace

// A widget that is not a line edit leaves FCustInput null, and the binding then works without a
// box. The model is cleared before InitCustCon sets OnText, so text already in the box stays.
TCustTip::TCustTip(QWidget* zCustInput, const std::string& zCustCp, const std::string& zCustTp,
                   TBollNotify zNotUpdate, TTaskNotify zFRtnFun, const std::string& zCustTip, bool IsCol_3)
    : FNotUpdate(std::move(zNotUpdate)),
      FCustInput(qobject_cast<QLineEdit*>(zCustInput)),
      FIsCol_3(IsCol_3),
      qField(false, zCustCp, "1", "", "") {
  // cleared before anything is kept: the caller hears of later changes only
  FModel.Clear();
  FModel.SetAlts(zCustCp, zCustTp, zCustTip, "", "", "");
  FModel.FRtnFun = std::move(zFRtnFun);
  InitCustCon(zCustCp, zCustTip);
}

TCustTip::TCustTip(QWidget* zPanel, bool IsCustT, const std::string& zCustCp, const std::string& zCustTp,
                   const std::string& zCustTip, const std::string& zCustTCp, const std::string& zCustTTp,
                   const std::string& zCustTTip, TBollNotify zNotUpdate)
    : FNotUpdate(std::move(zNotUpdate)), FIsSearch(true), qField(IsCustT, zCustCp, "1", zCustTCp, "2") {
  FModel.Clear();
  FModel.SetAlts(qField.Cpt(), zCustTp, zCustTip, IsCustT ? FieldMenuItem(zCustTCp).Caption : zCustTCp, zCustTTp,
                 zCustTTip);
  if (zPanel) {
    FCustInput = NewCondition<hsp::CapComboEdit>(zPanel, QStringLiteral("cmb_Cost"), kBoxWidth, qField.WidthText(),
                                                 qField.LabelText());
  }
  InitCustCon(qField.LabelText(), zCustTip);
  if (IsCustT) AddMunu({zCustCp, zCustTCp});
}

TCustTip::~TCustTip() {
  // the suggestion list must not call back into a binding that is gone
  if (TFSelectDataTip* tip = FSelectDataTip(); tip && FCustInput && tip->MianCon() == FCustInput)
    CloseSelectDataTip();
  // The box may outlive this object or be gone before it; in the second case the QPointer reads
  // null.
  if (FCustInput) FCustInput->removeEventFilter(this);
}

void TCustTip::InitCustCon(const std::string& zCustCp, const std::string& zCustTip) {
  FModel.OnText = [this](const std::string& zText) {
    if (FCustInput) FCustInput->setText(Q(zText));
  };
  QLineEdit* box = FCustInput;
  if (!box) return;
  if (hsp::BoundCaption* cap = hsp::CaptionOf(box)) cap->SetCaption(Q(zCustCp));
  // the picker opens from the trailing button of the box
  if (auto* edit = qobject_cast<hsp::ButtonEdit*>(box)) edit->SetButtonVisible(false);
  // Qt makes the action a child of the box, so it dies with the box. Use FSelect only after
  // checking that FCustInput is still set.
  FSelect = box->addAction(PickIcon(box), QLineEdit::TrailingPosition);
  FSelect->setObjectName(QStringLiteral("act_Select"));
  FSelect->setToolTip(QStringLiteral("选择"));
  // the hint whole, or shortened beside the button with the whole in the tip
  SetFitHint(box, Q(zCustTip));
  connect(FSelect, &QAction::triggered, this, &TCustTip::CustButtonClick);
  // textEdited fires for the user's typing but not for setText, so a name written back through
  // OnText does not open the suggestion list again.
  connect(box, &QLineEdit::textEdited, this, &TCustTip::CustChange);
  box->installEventFilter(this);
}

void TCustTip::AddMunu(const std::vector<std::string>& zItem) {
  if (!FCustInput || zItem.size() < 2) return;
  qField = TCondField(true, zItem[0], "1", zItem[1], "2");
  if (hsp::BoundCaption* cap = hsp::CaptionOf(FCustInput)) cap->SetCaption(Q(qField.LabelText()));
  // The menu is given the address of the member qField. qMenu is declared after qField and is
  // therefore destroyed first; keep that order.
  qMenu = std::make_unique<TFieldMenu>(&qField, FCustInput, [this] { AltChanged(); });
}

QMenu* TCustTip::Menu() const { return qMenu ? qMenu->Menu() : nullptr; }

void TCustTip::AltChanged() {
  // AddMunu gives the two captions the codes "1" and "2", and any code but "2" selects the first
  // kind. The caption is copied to the model as well, because NotFoundText builds its message from
  // it.
  const std::string hint = FModel.SelectAlt(qField.Fld() == "2" ? 2 : 1);
  FModel.qCpt = qField.Cpt();
  if (FCustInput) SetFitHint(FCustInput, Q(hint));
}

void TCustTip::SetIsCheckNull(bool Value) {
  if (FCustInput) SetCtrlTag(FCustInput, Value ? 0 : -1);
}

void TCustTip::Init(const std::string& zCustID, const std::string& zCustNM) { FModel.Init(zCustID, zCustNM); }

void TCustTip::CustTip(const ISuperObject& Items) {
  FModel.CustTip(Items);
  // The error mark goes only when something is bound now; a row that binds nothing leaves it
  // standing.
  if (FModel.IsBound() && FCustInput) TCon::ClearEditErr(FCustInput);
}

std::string TCustTip::GetCustAddr(const std::string& zCustID, const ISuperObject& zCustRow) {
  return FModel.GetCustAddr(zCustID, zCustRow);
}

void TCustTip::CustChange() {
  // A missing FNotUpdate counts as a refusal: typing then opens no list, though the trailing
  // button still works.
  if (!FNotUpdate || !FNotUpdate() || FIsUpdate || !FCustInput) return;
  const int kind = FModel.Kind();
  if (kind < 0) return;
  // The list answers later, when this object may already be gone, so the callback holds a QPointer
  // and not a bare this.
  QPointer<TCustTip> self(this);
  ShowSelectDataTip(FCustInput, static_cast<TDataItemType>(kind), "", FIsCol_3, [self](ISuperObject Items) {
    if (self) self->CustTip(Items);
  });
}

void TCustTip::CustButtonClick() {
  CloseSelectDataTip();
  const int kind = FModel.Kind();
  if (kind < 0) return;
  // Opening the picker takes the focus from the box. Without this flag CustExit would treat that
  // as leaving and judge half-typed text. TDone resets it at the end of the method, after the
  // chosen row is bound, and also on an exception.
  FIsUpdate = true;
  struct TDone {
    QPointer<TCustTip> self;
    ~TDone() {
      if (self) self->FIsUpdate = false;
    }
  } done{this};
  ISuperObject row;
  if (ShowSelectCust(row, FModel.CustID, FModel.CustNM, static_cast<TDataItemType>(kind))) CustTip(row);
}

void TCustTip::CustExit() {
  // a box locked under the caret (a return made from a sale keeps its
  // customer) was not left by the user, nothing was typed into it: what the
  // page filled in stays
  if (FIsUpdate || !FCustInput || !FCustInput->isEnabled()) return;
  // the suggestions of a box that was left are no longer asked for
  if (TFSelectDataTip* tip = FSelectDataTip(); tip && tip->MianCon() == FCustInput) CloseSelectDataTip();
  if (!FIsSearch) {
    FModel.Exit(FCustInput->text().toStdString());
    return;
  }
  // a search left unpicked: the partner it names, or the text marked
  if (FModel.TakeTyped(FCustInput->text().toStdString()))
    TCon::ClearEditErr(FCustInput);
  else
    TCon::SetEditErr(FCustInput, NotFoundText(), false);
}

std::string TCustTip::NotFoundText() const { return "请输入有效的" + FModel.qCpt + "！"; }

bool TCustTip::TakeTyped() {
  // Without a box there is no typed text to check, so the caller is not held up.
  if (!FCustInput) return true;
  if (FModel.TakeTyped(FCustInput->text().toStdString())) {
    TCon::ClearEditErr(FCustInput);
    return true;
  }
  TCon::SetEditErr(FCustInput, NotFoundText(), true);
  return false;
}

bool TCustTip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FCustInput && event->type() == QEvent::KeyPress && FSelect && FSelect->isEnabled() &&
      FCustInput->isEnabled()) {
    // the trailing button takes no focus: F4 or Alt+Down presses it, as on
    // every box with a button (hsp::ButtonEdit)
    auto* k = static_cast<QKeyEvent*>(event);
    // Arrow keys can arrive with the keypad flag on some platforms, so it is masked out before the
    // exact comparison. Shift+F4 still does not match and goes on to the box.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if ((k->key() == Qt::Key_F4 && mods == Qt::NoModifier) || (k->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
      FSelect->trigger();
      return true;
    }
  }
  if (watched == FCustInput && event->type() == QEvent::FocusOut) {
    // switching windows or opening a menu is not leaving the box
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) CustExit();
  }
  // Losing focus is only observed: the base answers false, so the box still gets the event and
  // does its own work.
  return QObject::eventFilter(watched, event);
}

void TCustTip::Register() {
  TBaseF::SetCustTipFactory([](TBaseF*, QWidget* zCustInput, const std::string& zCustCp,
                               const std::string& zCustTp, const std::string& zCustTip, bool IsCol_3,
                               std::function<void(const ISuperObject&)> zFRtnFun, std::function<bool()> mayAct) {
    TTaskNotify back;
    // An empty callback stays empty. Wrapped in the lambda it would look set, and calling it would
    // throw std::bad_function_call.
    if (zFRtnFun) back = [fn = std::move(zFRtnFun)](ISuperObject Items) { fn(Items); };
    return std::make_shared<TCustTip>(zCustInput, zCustCp, zCustTp, std::move(mayAct), std::move(back), zCustTip,
                                      IsCol_3);
  });
  TInvListF::SetCustConMaker([](QWidget* zPanel, bool IsCustT, const std::string& zCustCp,
                                const std::string& zCustTp, const std::string& zCustTip, const std::string& zCustTCp,
                                const std::string& zCustTTp, const std::string& zCustTTip,
                                std::function<bool()> mayAct) -> std::unique_ptr<TListCustCon> {
    return std::make_unique<TCustTip>(zPanel, IsCustT, zCustCp, zCustTp, zCustTip, zCustTCp, zCustTTp, zCustTTip,
                                      std::move(mayAct));
  });
}
