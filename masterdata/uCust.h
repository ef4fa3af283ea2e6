#pragma once
// The customer and supplier editor (record type 805 customer, 806 supplier),
// opened by the menu dispatcher by class name, also as a copy.
//
//   TFCust  the dialog: a header strip with the title and the tool button
//           "设置" (the dictionary of the side's categories), the input panel
//           spnl_P, and the buttons "再录一位" (hidden), "保存" and "关闭".
//   TCustF  its form logic: builds the generated panel (fixed inputs, then
//           the custom fields three per row from row 7, masterdata/
//           uCustLayout.h), moves values between the inputs and the record
//           of the controller TCustC, fills the mnemonic from the name and
//           the cities from the province, and checks and saves.
//
// A refused save leaves every typed value in the dialog. Main thread only.

#include <QPointer>

#include <memory>
#include <string>

#include "core/uTypeUnits.h"
#include "masterdata/uCustDlg.h"
#include "ui/uBaseF.h"

class TCustC;
class TFCust;
class TPnlMF;
class TUPanel;

class TCustF : public TBaseF {
 public:
  explicit TCustF(TFCust* zForm);
  ~TCustF() override;

  // Creates the controller of the record type (805 or 806).
  void Init(int zTypeID);
  // The partner zID, or a copy of it; true for an empty id (a new record).
  bool ReadData(const std::string& zID, bool IsCopy);
  // Builds the panel: the fixed inputs, the custom fields when they could be
  // read, the Enter order ending on "关闭", the change handlers; then fills.
  void LayoutCon();
  // Every input from the record, the city list of its province, the title.
  void FillData();
  // The mnemonic of the name into the mnemonic input.
  void NameChange();
  // The cities of the chosen province, none chosen.
  void PrvChange();
  // The cities of zPrvName; zValue chosen when it is not empty.
  void SetCityList(const std::string& zPrvName, const std::string& zValue);
  // Copies the inputs into the record, checks them (name, phone, price type)
  // and saves through the controller. True when saved; a refusal marks its
  // input and keeps every value typed.
  bool SaveData(TSaveType zSaveType);
  // Focuses the first input.
  void SetFocus();
  // Reloads the pick lists of every combo box, keeping what each shows.
  void UpdateAllList();

  TCustC* CustC() const { return FCustC.get(); }
  TUPanel* UPanel() const { return FUPanel.get(); }
  TPnlMF* PnlMF() const { return FPnlMF.get(); }
  // 2 until a save succeeded, then 6.
  int Result() const { return FResult; }
  bool IsEdit() const { return FIsEdit; }
  // The input of a member; null when the panel has none.
  QWidget* Input(const std::string& zFld) const;

 private:
  void SetTitle();
  // The inputs' values into the record (ids of combo boxes, texts otherwise).
  void FormToData();

  QPointer<TFCust> FForm;
  std::unique_ptr<TCustC> FCustC;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TPnlMF> FPnlMF;
  std::string FPriTpList;
  // Stored ids of list kinds that their inputs could not show (a category
  // or owner no longer offered) are kept unless another choice is made; a
  // price type is not kept: it must be an offered one.
  TPanelValues FValues{"cne_Prv", "cne_City", {"cn_Name", "cne_PhnNum"}, {"cn_PriceTp"}};
  bool FIsEdit = false;
  int FResult = 2;
};

class TFCust : public TFCustDlg {
  Q_OBJECT
 public:
  explicit TFCust(QWidget* parent = nullptr);
  ~TFCust() override;

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

  // Both save buttons: the save behind the wait overlay; a successful save
  // closes the dialog with 6.
  void T_SaveClick(QObject* Sender) override;
  // Closes with the result of the form logic (2, or 6 after a save).
  void SBtn_NoClick() override;
  // "设置": the dictionary of the side's categories, then the pick lists
  // again behind the wait overlay "正在刷新列表...".
  void sTitleBarBtnItems0Click() override;

  TCustF* CustF() const { return FCustF.get(); }

 private:
  std::unique_ptr<TCustF> FCustF;
};
