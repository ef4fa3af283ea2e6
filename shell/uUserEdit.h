#pragma once
// TFUserEdit: the user (staff) dialog "员工（用户）设置" (record type 951): a
// new user, an existing one or a copy. The inputs and their rules come from
// the controller TUserEditC; "保存" saves through the server on a task
// thread, shows "保存成功！" and ends with 6; "保存并再录一位" saves and
// starts a new user in the same dialog, which then ends with 6 whenever it
// closes. The main user's rights (branch, group, department, depots, books,
// branches, audit right) and initial password cannot be changed here. Main
// thread only.

#include <memory>
#include <string>

#include "shell/uUserEditC.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class QToolButton;
class TPnlMF;
class TuComboBox;
class TuPopupBox;
namespace hsp {
class CapComboBoxEx;
class CapDateEdit;
class CapEdit;
class CapPopupBox;
}  // namespace hsp

class TFUserEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFUserEdit(QWidget* parent = nullptr);
  ~TFUserEdit() override;

  QWidget* spnl_Top;
  hsp::CapEdit* edt_Code;          // 工号
  hsp::CapEdit* edt_Name;          // 姓名
  hsp::CapEdit* edt_Abbr;          // 缩写
  hsp::CapComboBoxEx* cbb_Sex;     // 性别
  hsp::CapEdit* edt_Tel;           // 电话
  hsp::CapEdit* edt_IDcard;        // 身份证号
  hsp::CapDateEdit* edt_Date;      // 入职时间
  hsp::CapEdit* edt_Ice;           // 紧急联系人
  hsp::CapEdit* edt_IceTel;        // 紧急电话
  hsp::CapComboBoxEx* cbb_Afflt;   // 所属机构
  hsp::CapEdit* edt_Add;           // 家庭地址
  hsp::CapComboBoxEx* cbb_Dept;    // 岗位
  hsp::CapEdit* edt_LoginName;     // 登录名
  hsp::CapEdit* edt_LoginPass;     // 初始密码
  QLabel* lbl_Hint;                // 非使用软件的员工，请忽略本项
  hsp::CapComboBoxEx* cbb_RoleID;  // 权限组
  hsp::CapComboBoxEx* cbb_Adu;     // 审核权限
  hsp::CapPopupBox* pb_Depot;      // 可操作仓库
  hsp::CapPopupBox* pb_Books;      // 可登录账套
  hsp::CapPopupBox* pb_Aff;        // 可登录机构
  QPushButton* btn_SaveNew;        // 保存并再录一位
  QPushButton* btn_Save;           // 保存
  QPushButton* btn_Close;          // 关闭
  QToolButton* btn_Dept;           // 岗位设置
  QToolButton* btn_Depot;          // 仓库设置

  TUserEditC UEC;

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  // Both save buttons: the checks, the inputs into the user, the save on a
  // task thread; zAgain: then start a new user.
  void SaveClick(bool zAgain);
  void DoFun(ISuperObject& Data) override;
  void DoFunEnd(ISuperObject& Data) override;
  // After a successful save the dialog always ends with 6.
  void done(int r) override;

  // The inputs as the controller reads them.
  TUserInput Inputs() const;
  TuComboBox* DeptBox() const { return FDeptBox.get(); }
  TuComboBox* RoleBox() const { return FRoleBox.get(); }
  TuComboBox* AffltBox() const { return FAffltBox.get(); }
  TuPopupBox* DepotBox() const { return FDepotBox.get(); }
  TuPopupBox* BooksBox() const { return FBooksBox.get(); }
  TuPopupBox* AffBox() const { return FAffBox.get(); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The parts of the constructor, one area of the dialog each, top down.
  void BuildTitleButtons();
  void BuildPersonInputs(int zPanelH);
  void BuildLogonInputs();
  void BuildButtons(int zPanelH);
  void ConnectButtons();
  // FData into the inputs; the main user's rights disabled.
  void DataToControls();
  bool FSaved = false;
  bool FAgain = false;
  std::unique_ptr<TPnlMF> FPnlMF;
  std::unique_ptr<TuComboBox> FAffltBox, FDeptBox, FRoleBox;
  std::unique_ptr<TuPopupBox> FDepotBox, FBooksBox, FAffBox;
};
