#pragma once
// The delivery addresses of a customer (rows of diCustAddr, read and written
// through "CustDBRead" and "CustDBSave"):
//
//   TFLogstAddr      the list "<客户>物流信息": contact ("-默认" after the
//                    default address), phone, region and address, with the
//                    links "编辑" and "作废" on every address but the default
//                    one. "新增物流地址" in the header strip adds an address;
//                    "确认" takes the selected address (the dialog ends with
//                    6), without one the tip "请选择物流信息..". After a saved
//                    edit, a new address or a void the list is read again.
//                    A void is reported done ("作废成功！") only when the save
//                    answered so; otherwise the answer's message is shown and
//                    the list stays as it was.
//   TFLogstAddrEdit  one address "<客户>物流信息编辑": contact, phone (at most
//                    11 characters, its caption counting them), province and
//                    city from the address catalogue, address (at most 100
//                    characters). "确定" marks the first missing input;
//                    otherwise the address is saved on a task thread, never
//                    as the default, and the dialog ends with 6. A refused
//                    save keeps the dialog open with what was typed.
//
// ShowLogstAddr and ShowLogstAddrEdit create a dialog, show it modally with
// the window behind it disabled (TDlg::ShowDlgM), free it and answer true
// only when it ended with 6. Neither opens without a customer.
//
// Main thread only, except DoFun.

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;
class TPnlMF;
class TUListView;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapEdit;
}  // namespace hsp

class TFLogstAddr : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFLogstAddr(QWidget* parent = nullptr);
  ~TFLogstAddr() override;

  QToolButton* btnTitle;  // "新增物流地址"
  QTreeWidget* lvMain;
  QPushButton* T_Save;  // "确认"
  QPushButton* SBtn_No;  // "取消"

  // Keeps the customer and sets the title; false without a customer.
  bool InitData(const std::string& zCustID, const std::string& zCustNM);
  // "CustDBRead"."ExLogstList": a valid answer replaces the rows (completed
  // for the list); any other answer leaves the list empty.
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;
  // Reads and fills the list again.
  void RefreshList();
  // The link of a list cell was clicked.
  void ListItemClick(int ACol, int ARow);
  // "编辑" on the address: its editor; the list again after a save.
  void EditAddr(const ISuperObject& zRow);
  // "作废" on the address: the question, the void, the tip and the list again
  // on success; the answer's message otherwise.
  void VoidAddr(const ISuperObject& zRow);
  // "新增物流地址".
  void AddAddr();
  // "确认".
  bool ConfirmClick();

  const std::string& CustID() const { return FCustID; }
  const std::string& CaID() const { return FCaID; }
  const ISuperObject& Data() const { return FData; }
  TUListView* ListBox() const { return FListBox; }

 private:
  std::string FCustID;
  std::string FCustNM;
  std::string FCaID;
  ISuperObject FData;
  TUListView* FListBox = nullptr;
};

class TFLogstAddrEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFLogstAddrEdit(QWidget* parent = nullptr);
  ~TFLogstAddrEdit() override;

  QWidget* pnl_Data;
  hsp::CapEdit* edtContact;     // 联系人
  hsp::CapEdit* edtTel;         // 联系电话
  hsp::CapComboBoxEx* cbb_Prv;  // 所在省份
  hsp::CapComboBoxEx* cbb_City; // 所在城市
  hsp::CapEdit* edt_Adr;        // 公司地址
  QPushButton* SBtn_Ok;         // "确定"
  QPushButton* SBtn_No;         // "关闭"

  // The address (empty for a new one) and its customer; false without a
  // customer.
  bool InitData(const std::string& zID, const std::string& zCustID, const std::string& zCustNM);
  // "CustDBRead"."ExLogstRow" for an address id.
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;
  // "确定": the checks, then the save on a task thread.
  void OkClick();
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;

  const std::string& ID() const { return FID; }
  const ISuperObject& Data() const { return FData; }
  TuComboBox* PrvBox() const { return FPrvBox.get(); }
  TuComboBox* CityBox() const { return FCityBox.get(); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Fills the city box with the cities of the province and chooses zCity
  // (a city the catalogue does not name is kept as an item of its own).
  void SetCityList(const std::string& zPrv, const std::string& zCity);

  std::string FID;
  std::string FCustID;
  ISuperObject FData;
  std::unique_ptr<TuComboBox> FPrvBox;
  std::unique_ptr<TuComboBox> FCityBox;
  std::unique_ptr<TPnlMF> FPnlMF;
};

// The list of the customer's addresses; true with the chosen address id in
// zCaID when the user confirmed one.
bool ShowLogstAddr(const std::string& zCustID, const std::string& zCustNM, std::string& zCaID);
// The editor of an address (an empty id for a new one); true when it was saved.
bool ShowLogstAddrEdit(const std::string& zID, const std::string& zCustID, const std::string& zCustNM);
// What the stock document editor does on its address label: the list, and a
// confirmed address made the customer's default ("CustDBSave"."ExLogstSaveDef").
// True when the default changed; a refused change shows the answer's message.
bool SwitchLogstAddr(const std::string& zCustID, const std::string& zCustNM);
