#pragma once
// The date condition of a query row and what the conditions share.
//
// TDateTo: a date or date range on a pop-up box "edtd_Date" whose drop
// button opens the condition's own range picker (TFSelectDateTo); the box
// takes no typing, its text is the range ("yyyy-mm-dd", or start + " > " +
// end) and is the source of the range: SDate and EDate read it again first.
// An optional range (zDateOpt) starts empty, may be emptied by the picker's
// "清除" and is left out of the panel's empty-value check (Tag -1); a
// required one starts on today (Tag 0). The function keys F1-F8 pressed in
// the box choose the picker's presets while it is open.
//
// Conditions with two fields (a caption followed by "∨") open a field menu
// "DateMI_Menu" under the box when their caption is clicked; it switches
// the field the condition filters on (Fld) and the caption (DateCpt). The
// menu is TFieldMenu, shared with the depot condition.
//
// PlaceCondition: every condition's control goes right of the panel's
// rightmost control, with room for its caption, vertically centred.
//
// Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "core/uFunction.h"
#include "ui/uCondValue.h"
#include "ui/uControlFun.h"

class QMenu;
class QWidget;
class TFSelectDateTo;
namespace hsp {
class CapPopupBox;
class CaptionLabel;
}  // namespace hsp

// Height of every condition's control.
inline constexpr int kCondHeight = 27;

// Places a condition's control on its panel: left = CondLeft(zPos, the
// width of zWidthText in the panel's font), vertically centred; zPos is the
// panel's largest right edge taken before the control was made.
void PlaceCondition(QWidget* zPanel, QWidget* zCtrl, int zPos, const std::string& zWidthText);

// A condition's control made on the panel: named, zWidth wide, placed
// right of what the panel held before it (room for zWidthText) and shown
// with the caption on its bound label.
template <class TCtrl>
TCtrl* NewCondition(QWidget* zPanel, const QString& zName, int zWidth, const std::string& zWidthText,
                    const std::string& zCaption) {
  const int pos = TCon::PanelMaxPos(zPanel);
  auto* ctrl = new TCtrl(zPanel);
  ctrl->setObjectName(zName);
  ctrl->resize(zWidth, kCondHeight);
  PlaceCondition(zPanel, ctrl, pos, zWidthText);
  ctrl->SetCaption(QString::fromStdString(zCaption));
  ctrl->show();
  return ctrl;
}

// The field menu of a two-field condition on the control's bound label.
class TFieldMenu : public QObject {
  Q_OBJECT
 public:
  // zField: the condition's caption and field (not owned, outlives the
  // menu); zCtrl: the control whose bound label opens the menu. zChanged is
  // called after an item was chosen.
  TFieldMenu(TCondField* zField, QWidget* zCtrl, std::function<void()> zChanged = {});
  ~TFieldMenu() override;

  QMenu* Menu() const { return FMenu.get(); }
  // Pops the menu up under the control, its left edge at the label's.
  void LabelClick();
  // The menu item zIdx was chosen: label, caption and field follow it.
  void MunuItemClick(int zIdx);

 private:
  TCondField* FField;
  QPointer<QWidget> FCtrl;
  std::unique_ptr<QMenu> FMenu;
  std::function<void()> FChanged;
};

class TDateTo : public QObject {
  Q_OBJECT
 public:
  // A range condition on the panel (CreadDateCon).
  TDateTo(QWidget* pPnl, bool IsDateT, const std::string& zDateCpt, const std::string& zDateFld,
          const std::string& zDateTCpt, const std::string& zDateTFld, bool zDateOpt);
  // The object alone: no control, no picker.
  explicit TDateTo(const std::string& zCpt);
  // A condition on an existing pop-up box of a form.
  TDateTo(hsp::CapPopupBox* zDateBox, const std::string& zDateFld, bool zDateOpt);
  ~TDateTo() override;
  TDateTo(const TDateTo&) = delete;
  TDateTo& operator=(const TDateTo&) = delete;

  // Builds the box on the panel (made by the first constructor).
  void CreadDateCon(QWidget* pPnl, bool IsDateT, const std::string& zDateCpt, const std::string& zDateFld,
                    const std::string& zDateTCpt, const std::string& zDateTFld, bool zDateOpt);
  // Binds a box: the picker learns its owner before each drop-down, keys go
  // to the picker's presets while it is open, the box shows DateValue.
  void SetDateBox(hsp::CapPopupBox* Value);
  hsp::CapPopupBox* DateBox() const { return qDateBox; }

  const std::string& Fld() const { return qField.Fld(); }
  void SetFld(const std::string& Value) { qField.SetFld(Value); }
  const std::string& DateCpt() const { return qField.Cpt(); }
  // The dates after reading the box's text again (0: none).
  TDateTime SDate();
  TDateTime EDate();
  std::string SDateS();
  std::string EDateS();
  // The range text; writing normalises it and shows it in the box.
  std::string DateValue() const;
  void SetDateValue(const std::string& Value);

  const TCondField& Field() const { return qField; }
  TFieldMenu* FieldMenu() const { return qMenu.get(); }
  TFSelectDateTo* SelDate() const { return SelDate_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NewPicker(bool zDateOpt);
  // The picker as the box's drop-down, the hint, no typing.
  void PrepareBox(hsp::CapPopupBox* zBox);
  void ReadBox();

  TDateTime qSDate = 0;
  TDateTime qEDate = 0;
  QPointer<hsp::CapPopupBox> qDateBox;
  QMetaObject::Connection FOpening;
  TCondField qField;
  std::unique_ptr<TFieldMenu> qMenu;
  std::unique_ptr<TFSelectDateTo> SelDate_;
};
