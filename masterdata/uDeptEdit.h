#pragma once
// TFDeptEdit (岗位): the department dialog, record type 953. It hosts the
// dictionary window's category editor (TFrDictEdit, named "FDept") over the
// department tree (diDept, "用户岗位类别", at most four levels). "保存"
// saves the tree through the server and ends the dialog with "yes"; "关闭"
// (also Escape and the close box) asks "确定要放弃修改吗！" when the tree
// was edited, and "no" keeps the dialog open.
//
// ShowDeptEdit: the dialog, modal over a disabled main window, for a user
// whose group grants the departments (9028); without that right nothing
// opens and the tip "权限不足，请联系管理员！" says why. The users list ("T_Dept") and the user dialog ("岗位设置") of the
// shell reach it through TUserRoute::ShowDeptEdit (shell/uUserRoute), whose
// hook RegisterMasterdataScreens installs. Main thread only.

#include "ui/uFormParent.h"

class QPushButton;
class TFrDictEdit;

class TFDeptEdit : public TFFormParent {
  Q_OBJECT
 public:
  // The record group whose right opens the dialog.
  static constexpr int cRightID = 9028;
  static constexpr int cMaxLayer = 4;
  static constexpr const char* cName = "用户岗位类别";

  explicit TFDeptEdit(QWidget* parent = nullptr);
  ~TFDeptEdit() override;

  QWidget* spnl_R;
  QPushButton* SBtn_Save;  // "保存"
  QPushButton* SBtn_No;    // "关闭"

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void SaveClick();
  void CloseClick();
  void reject() override;

  // The hosted editor.
  TFrDictEdit* FDept() const;
  // {"Name": "用户岗位类别", "TypeID": diDept, "MaxLayer": 4}.
  static ISuperObject DeptPamm();
};

// The dialog for a user whose group grants 9028: true when it ended with
// "yes". False at once without the right, after its tip.
bool ShowDeptEdit();
