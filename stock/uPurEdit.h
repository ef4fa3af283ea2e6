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
  // A stored document is read on a task (ReadDocument): the page shows at
  // once, laid out under its wait overlay (or, shown again, with the
  // document before), and is filled when the read comes back.
  void Init(const ISuperObject& pParm) override;
  void ShowPage(const ISuperObject& pParm) override;
  // A read of a stored document runs; the page takes no command meanwhile.
  bool Reading() const { return FReadsPending > 0; }
  // Reads the document again when its state changed while the tab was in
  // the background and the depot boxes' rows (TPurEditF::ReadDepotsAgain),
  // then shows the stamp and focuses the first input.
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
  // The document of the parameter object: read on a task under the wait
  // overlay when it is a stored one (the newest read wins; a completion whose
  // page is gone is dropped), else taken at once; then the page filled.
  void ReadDocument(const ISuperObject& pParm);

  int FReadNo = 0;
  int FReadsPending = 0;

  std::unique_ptr<TInvEditC> FPIC;
  std::unique_ptr<TPurEditF> FPIF;
};
