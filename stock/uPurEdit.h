#pragma once
// TFrPurEdit: the stock document editor, a tab page of the main window (page
// type mtTFrPurEdit, made by class name for every record type whose type row
// names this class). One page edits one document of one record type at a
// time: the header inputs at the top, the line grid, the payment inputs at
// the bottom (TPurPay), the tool bar and the navigation buttons. The controller
// (TInvEditC, PIC) is made first and the form logic (TPurEditF, PIF) second;
// both live as long as the page.
//
// IsEdit: every change the user makes (header inputs, lines, payment inputs)
// marks the page edited; filling it never does. An edited page asks before a
// new document, a switch to another document and closing.
//
// Main thread only.

#include <memory>

#include "core/uSuperObject.h"
#include "ui/uBusnEditParent.h"

class QLabel;
class TInvEditC;
class TPurEditF;
namespace hsp {
class CapComboBoxEx;
class CapComboEdit;
class CapDateEdit;
class CapEdit;
class ToggleSwitch;
}  // namespace hsp

class TFrPurEdit : public TFrBusnEditParent {
  Q_OBJECT
 public:
  explicit TFrPurEdit(QWidget* AOwner = nullptr);
  ~TFrPurEdit() override;

  // ---- header inputs
  hsp::CapComboEdit* edt_Cust;
  hsp::CapDateEdit* edt_Order;
  hsp::CapDateEdit* edt_Arrival;  // may stay empty (no arrival date)
  hsp::CapComboBoxEx* cbb_Depot;
  hsp::CapComboBoxEx* cbb_DepotTo;
  hsp::CapComboBoxEx* cbb_Guy;
  hsp::CapComboBoxEx* cbb_Project;
  hsp::CapComboBoxEx* cbb_Logst;
  hsp::CapEdit* edt_LogCode;
  QLabel* lblAddress;
  QLabel* lblArrears;
  hsp::CapEdit* edt_BarCode;
  hsp::ToggleSwitch* swVirtual;  // "检查货位" / "不检查货位"

  TInvEditC* PIC() const { return FPIC.get(); }
  TPurEditF* PIF() const { return FPIF.get(); }

  // ---- the page protocol
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  // Reads the document again when its state changed while the tab was in
  // the background, then shows the stamp and focuses the first input.
  void Action() override;
  void MessRefreshList() override;
  // Enabling, filling, the stamp, enabling again; the page is unedited.
  void FillFormData();
  // Editable when neither audited, closed, voided nor deleted: caption,
  // inputs and grid.
  void EnabledFrame();
  // The settings row of the page's bin-check switch.
  std::string IniItemType() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void swVirtualChange(bool on);

  std::unique_ptr<TInvEditC> FPIC;
  std::unique_ptr<TPurEditF> FPIF;
};
