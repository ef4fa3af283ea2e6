#pragma once
// The CRM resource editor (record type 801), opened by the menu dispatcher by
// class name: new, to edit, or as a copy.
//
//   TFCrmCust  the dialog "客户资源" (the person editors' frame, masterdata/
//              uCustDlg.h): the title-bar item "设置" (the dictionary 9037),
//              the input panel and "再录一位" (only for a new resource),
//              "保存", "关闭". A dialog opened on a row closes with 6 after a
//              save; otherwise it stays open, filled again (empty after
//              "再录一位").
//   TCrmCustF  its form logic (the person editors' TPersonEditF over the
//              controller TCrmCustC, crm/uCrmCustC.h): the fixed inputs, a
//              line in row 4, the custom fields three per row from row 5,
//              and the checks (name, owner, phone) marked on their input.
//
// A refused save leaves every typed value in the dialog. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "masterdata/uCustDlg.h"

class TCrmCustC;
class TFCrmCust;

// The fixed inputs of the resource panel, in order: name, company, phones,
// WeChat id, source, province (zPrvList: the provinces as a comma list),
// city, address, owner and the line under them.
std::vector<TCustCtrl> CrmCustFixedCtrls(const std::string& zPrvList);
// The first row of the resource panel's custom fields.
inline constexpr int kCrmFldFirstRow = 5;

class TCrmCustF : public TPersonEditF {
 public:
  explicit TCrmCustF(TFCrmCust* zForm);

  // The sources of resources (9037).
  int SettingsDict() const override;

  TCrmCustC* CrmCustC() const;

 protected:
  // The resource controller (801 whatever the type asked).
  std::unique_ptr<TPersonC> NewController(int zTypeID) override;
  // "客户资源".
  std::string TitleStem() const override;
  // The phone's caption counts its digits and stands in the first column:
  // its widest form "联系电话(13)" must fit left of its input.
  std::string WidestCaption() const override;
  std::vector<TCustCtrl> FixedCtrls() const override;
  int FldFirstRow() const override { return kCrmFldFirstRow; }
  // TCrmCustC::CheckInput: the marks clear, the first refused is marked.
  bool CheckInputs() override;
};

class TFCrmCust : public TFCustDlg {
  Q_OBJECT
 public:
  explicit TFCrmCust(QWidget* parent = nullptr);

  TCrmCustF* CrmCustF() const { return static_cast<TCrmCustF*>(PersonF()); }
};
