#pragma once
// TFShareEdit ("登记好友信息"): registers a friend the company recommends the
// program to: name, mobile number (at most 11 digits; its caption counts the
// characters typed), company, province and city from the address lists.
// "提交" checks the inputs (shell/uShareC.h TShareInput: a missing name or
// number marks its input, a number that is no phone number gives "请输入正确
// 的电话号码！"; nothing is sent then), and sends the row with a new id
// ("WelfareDB"."SaveShareRow") on a task thread under the wait overlay; a
// valid answer gives the tip "登记成功" and ends the dialog with 6, a refusal
// shows its message and keeps what was typed. "放弃" closes.
//
// ShowShareEdit(zID) answers true when the dialog registered a friend (the
// program only registers new friends: an empty id). Main thread only,
// except DoFun.

#include <memory>
#include <string>

#include "ui/uFormParent.h"

class QPushButton;
class TPnlMF;
class TuComboBox;
namespace hsp {
class CapComboBoxEx;
class CapEdit;
}  // namespace hsp

class TFShareEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFShareEdit(QWidget* parent = nullptr);
  ~TFShareEdit() override;

  QWidget* pnl_Data;
  hsp::CapEdit* edt_Name;       // 姓名
  hsp::CapEdit* edt_Tel;        // 手机号
  hsp::CapEdit* edt_CoName;     // 公司名称
  hsp::CapComboBoxEx* cbb_Prv;  // 所在省份
  hsp::CapComboBoxEx* cbb_City; // 所在城市
  QPushButton* SBtn_Ok;         // "提交"
  QPushButton* SBtn_No;         // "放弃"

  // The pickers filled; true for a new friend (an empty id).
  bool InitData(const std::string& zID) override;
  // "提交": false when a check stopped it (nothing sent).
  bool SBtn_OkClick();
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;

  TuComboBox* PrvBox() const { return FPrv.get(); }
  TuComboBox* CityBox() const { return FCity.get(); }

 private:
  std::unique_ptr<TuComboBox> FPrv;
  std::unique_ptr<TuComboBox> FCity;
  std::unique_ptr<TPnlMF> FPnlMF;
};

bool ShowShareEdit(const std::string& zID);
