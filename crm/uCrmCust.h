#pragma once
// The CRM resource editor (record type 801), opened by the menu dispatcher by
// class name: new, to edit, or as a copy.
//
//   TFCrmCust  the dialog "客户资源" (the person editors' frame, masterdata/
//              uCustDlg.h): the title-bar item "设置" (the dictionary 9037),
//              the input panel and "再录一位" (only for a new resource),
//              "保存", "关闭".
//   TCrmCustF  its form logic: builds the generated panel of six columns
//              (the fixed inputs, a line in row 4, the custom fields three
//              per row from row 5), moves values between the inputs and the
//              resource row of the controller TCrmCustC (crm/uCrmCustC.h),
//              fills the cities from the province, marks the input a check
//              refuses and saves.
//
// A refused save leaves every typed value in the dialog. Main thread only.

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "core/uTypeUnits.h"
#include "masterdata/uCustDlg.h"
#include "masterdata/uCustLayout.h"
#include "ui/uBaseF.h"

class TCrmCustC;
class TFCrmCust;
class TPnlMF;
class TUPanel;

// The fixed inputs of the resource panel, in order: name, company, phones,
// WeChat id, source, province (zPrvList: the provinces as a comma list),
// city, address, owner and the line under them.
std::vector<TCustCtrl> CrmCustFixedCtrls(const std::string& zPrvList);
// The first row of the resource panel's custom fields.
inline constexpr int kCrmFldFirstRow = 5;

class TCrmCustF : public TBaseF {
 public:
  explicit TCrmCustF(TFCrmCust* zForm);
  ~TCrmCustF() override;

  // Creates the controller.
  void Init();
  // The resource zID, or a copy of it; true for an empty id (a new one).
  bool ReadData(const std::string& zID, bool IsCopy);
  // Builds the panel: the fixed inputs, the custom fields when they could be
  // read, the Enter order ending on "关闭", the province handler; then fills.
  void LayoutCon();
  // Every input from the row, the city list of its province, the title.
  void FillData();
  // The cities of the chosen province, none chosen.
  void PrvChange();
  // Copies the inputs into the row, checks them (name, owner, phone) and
  // saves through the controller. True when saved; a refusal marks its
  // input and keeps every value typed.
  bool SaveData(TSaveType zSaveType);
  void SetFocus();
  // Reloads the pick lists of every drop-down, keeping what each shows.
  void UpdateAllList();

  TCrmCustC* CrmCustC() const { return FCrmCustC.get(); }
  TUPanel* UPanel() const { return FUPanel.get(); }
  TPnlMF* PnlMF() const { return FPnlMF.get(); }
  // 2 until a save succeeded, then 6.
  int Result() const { return FResult; }
  // The dialog opened on a stored row (to edit or to copy it).
  bool IsEdit() const { return FIsEdit; }
  // The input of a member; null when the panel has none.
  QWidget* Input(const std::string& zFld) const;

 private:
  void SetTitle();

  QPointer<TFCrmCust> FForm;
  std::unique_ptr<TCrmCustC> FCrmCustC;
  std::unique_ptr<TUPanel> FUPanel;
  std::unique_ptr<TPnlMF> FPnlMF;
  TPanelValues FValues{"crn_Prv", "crn_City", {"crn_Name", "crn_PhnNum"}};
  bool FIsEdit = false;
  int FResult = 2;
};

class TFCrmCust : public TFCustDlg {
  Q_OBJECT
 public:
  explicit TFCrmCust(QWidget* parent = nullptr);
  ~TFCrmCust() override;

  // zCurrentID: the resource, or empty for a new one; zIsCopy: a copy of it.
  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;

  // "保存" and "再录一位": the save behind the wait overlay. A dialog opened
  // on a row closes with 6 after it; otherwise it stays open, filled again
  // (empty after "再录一位").
  void T_SaveClick(QObject* Sender) override;
  // Closes with the result of the form logic (2, or 6 after a save).
  void SBtn_NoClick() override;
  // "设置": the dictionary of the resource sources, then the pick lists
  // again behind the wait overlay "正在刷新列表...".
  void sTitleBarBtnItems0Click() override;

  TCrmCustF* CrmCustF() const { return FCrmCustF.get(); }

 private:
  std::unique_ptr<TCrmCustF> FCrmCustF;
};
