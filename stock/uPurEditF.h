#pragma once
// TPurEditF: the form logic of the stock document editor (TFrPurEdit). It
// lays the header inputs out from the record type's switches and captions,
// fills them from the controller, enables inputs and tool buttons by the
// document's state, copies the inputs into the header, checks them in a
// fixed order and hands the save to the controller; new document,
// conversion of an order, navigation, depots and bins, the address label.
//
// The bar-code box adds a line for the commodity a scanned or typed code
// names (ScanCode).
//
// Checks before a save: the controller's (TInvEditC::CheckSave); the form
// tells it which inputs the page shows, words its finding with the inputs'
// captions, marks and focuses the input and asks the overpayment question.
//
// Main thread only.

#include <memory>
#include <string>

#include "core/uTypeUnits.h"
#include "stock/uInvEditC.h"
#include "ui/uBusnEditParent.h"

class QObject;
class QWidget;
class TFrPurEdit;
class TInvEditC;
class TPurGrid;
class TPurPay;
class TuComboBox;

class TPurEditF : public TBusnEditF {
 public:
  explicit TPurEditF(TFrPurEdit* zFrame);
  ~TPurEditF() override;

  TFrPurEdit* F() const { return FFrame; }
  TInvEditC* PIC() const;
  TPurGrid* PurGrid() const { return qPurGridObj.get(); }
  TPurPay* PurPay() const { return qPurPayObj.get(); }
  TuComboBox* DepotBox() const { return FDepotBox.get(); }
  TuComboBox* DepotTBox() const { return FDepotTBox.get(); }
  TuComboBox* GuyBox() const { return FGuyBox.get(); }

  // ---- TBaseF
  void Print(bool zIsView) override;
  void IsEnabledControl() override;
  // Also while the page reads its document.
  bool Busy() const override;

  void Init();
  void FillData();
  // ---- TBusnEditF
  // The inputs checked, then the save sent on a task (SaveOnTask): answers
  // false, nothing is saved yet; SaveTaken fills the page when it comes back.
  // A save refused before it is sent answers false at once.
  bool SaveData(TSaveType zSaveType) override;
  // Its own type, its sources' and its plan's (TInvSR::ListedTypes).
  std::vector<int64_t> ListedTypes() const override;
  void NewClick() override;
  // "T_Exp": the saved document converted into the document it leads to.
  void ExportClick();
  void SwitchInv(const std::string& cID);
  void SwitchLogst();
  // "累计欠款：…元" beside the remark: the partner's receivable as last read,
  // shown where the type shows arrears and the partner is not the walk-in one.
  void ShowArrears();
  void SetCustAddr();
  void DepotChange();
  void DepotChangeTo();
  void SetDepotPos();
  void RefreshComBoxList();
  // The depot boxes read again (a depot added or removed elsewhere since),
  // each keeping its choice: when the page comes back to the front and when
  // it fills a new document.
  void ReadDepotsAgain();
  // Enter in the bar-code box: the commodity or variant its text names (bar
  // code, code or mnemonic) becomes a new line and the box is emptied for
  // the next code; a text that names none, or several, is said in a tip and
  // stays selected.
  void ScanCode();

  // The checks before a save (the inputs already in the header); false with
  // zMess (empty after a declined question) on the first failure.
  bool CheckSave(std::string& zMess);
  bool Filling() const { return IsUpdating(); }

 private:
  // The header's heights with the address row and without it
  // (TFrBusnEditParent::SetHeaderHeights).
  int FHeaderFull = 0;
  int FHeaderBare = 0;
  void Layout();
  // The header's print parameters: the number, the shown inputs under their
  // captions, the note, the delivery address, the depot's contacts (hidden).
  void RegPrintPam();
  void WireEdits();
  void CustChosen(const ISuperObject& zItems);
  void InputsToHeader();
  // What the page shows after a save's answer: saved (the document as it
  // was stored, unedited, the first line current) or not (the document read
  // again when it changed elsewhere). zOk as the answer.
  bool SaveTaken(bool zOk);
  // The page's input of a checked input; null for none (the lines).
  QWidget* InputOf(TInvInput zInput) const;

  TFrPurEdit* FFrame;
  std::unique_ptr<TPurPay> qPurPayObj;
  std::unique_ptr<TPurGrid> qPurGridObj;
  std::unique_ptr<TuComboBox> FDepotBox, FDepotTBox, FGuyBox, FProBox, FLogBox;
  bool FFilled = false;  // filled once: the depot boxes' rows may be old
};
