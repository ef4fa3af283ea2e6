#pragma once
// The customer and supplier editor (record type 805 customer, 806 supplier),
// opened by the menu dispatcher by class name, also as a copy.
//
//   TFCust  the dialog (the person editors' frame, masterdata/uCustDlg.h):
//           the title-bar item "设置" (the dictionary of the side's
//           categories), the input panel, "保存" and "关闭" ("再录一位" is
//           hidden); a successful save closes it with 6.
//   TCustF  its form logic (the person editors' TPersonEditF over the
//           controller TCustC): the fixed inputs of the side, the custom
//           fields three per row from row 7 (masterdata/uCustLayout.h), the
//           next code offered to a new partner and a copy, the mnemonic
//           filled from the name, and the checks (name, phone, price type)
//           marked on their input.
//
// A refused save leaves every typed value in the dialog. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uCustDlg.h"

class TCustC;
class TFCust;

class TCustF : public TPersonEditF {
 public:
  explicit TCustF(TFCust* zForm);

  // Creates the controller of the record type (805 or 806) and reads the
  // price types.
  void Init(int zTypeID) override;
  // The mnemonic of the name into the mnemonic input.
  void NameChange();
  // The partner editor enters one partner: no "再录一位", every save closes
  // the dialog, and closing it unsaved asks first.
  bool CloseAfterSave() const override { return true; }
  bool OffersSaveNew() const override { return false; }
  bool AsksBeforeClose() const override { return true; }
  // The categories of customers (9010) or suppliers (9011).
  int SettingsDict() const override;

  TCustC* CustC() const;

 protected:
  std::unique_ptr<TPersonC> NewController(int zTypeID) override;
  // A new partner and a copy are offered the next code of their side.
  void AfterRead() override;
  // "客户" or "供应商".
  std::string TitleStem() const override;
  std::vector<TCustCtrl> FixedCtrls() const override;
  int FldFirstRow() const override { return kCustFldFirstRow; }
  // The name fills the mnemonic.
  void ConnectInputs() override;
  // The name, the phone, a customer's price type (CheckCustInput); the
  // first refused is marked, the marks clear when all pass.
  bool CheckInputs() override;

 private:
  std::string FPriTpList;
};

class TFCust : public TFCustDlg {
  Q_OBJECT
 public:
  explicit TFCust(QWidget* parent = nullptr);

  TCustF* CustF() const { return static_cast<TCustF*>(PersonF()); }
};
