#pragma once
// The settings page 总/分店管理 and its branch dialog.
//
// TFrParamAfflt: the branches of the book in a list (name, opening period,
// telephone, address) with "新增分支机构", "修改选择项" (the dialog with the
// selected row) and "删除选择项" (not for the head office, after a question;
// the row stays, deleted, until the save). Every change marks the page
// edited; the window's "保存" sends the rows (TParamAffltC) and the list is
// read again.
//
// TFParamAffltEdit: name (required, at most 20 characters, not changeable
// for the head office), telephone and address; "确定" refuses an empty name
// and, when the name changed, one another branch has ("机构名称不能重复！").
// ShowAffltEdit shows it only to a user whose group grants 9007. Main
// thread only.

#include <QPointer>

#include <functional>
#include <string>

#include "masterdata/uParamAffltC.h"
#include "masterdata/uSettRowsPage.h"
#include "ui/uFormParent.h"

class QPushButton;
namespace hsp {
class CapEdit;
}

// Whether another branch has the name.
using TAffltNameCheck = std::function<bool(const std::string& zName)>;

class TFParamAffltEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFParamAffltEdit(QWidget* parent = nullptr);

  hsp::CapEdit* edt_Name;
  hsp::CapEdit* edt_Tel;
  hsp::CapEdit* edt_Add;
  QPushButton* SBtn_Ok;  // "确定"
  QPushButton* SBtn_No;  // "关闭"

  // Shows the row (null: a new branch); the result starts as {"af_ID": 0}.
  void SetRow(const ISuperObject& zRow, TAffltNameCheck zIsNameUsed);
  // {"af_ID", "af_Name", "af_Tel", "af_Add"} after "确定".
  const ISuperObject& Result() const { return FResult; }
  void SBtn_OkClick();

 private:
  ISuperObject FResult;
  std::string FOldName;
  TAffltNameCheck FIsNameUsed;
};

// The branch dialog over the row (null: a new branch); true with zResult
// after "确定". False, with the tip "权限不足，请联系管理员！", without the
// right 9007. The dialog belongs to the window it is opened from (the
// settings window), which is active again once it closes.
bool ShowAffltEdit(const ISuperObject& zRow, const TAffltNameCheck& zIsNameUsed, ISuperObject& zResult);

class TFrParamAfflt : public TFrSettRowsPage {
  Q_OBJECT
 public:
  explicit TFrParamAfflt(QWidget* AOwner = nullptr);

  QPushButton* btn_New;   // "新增分支机构"
  QPushButton* btn_Edit;  // "修改选择项"
  QPushButton* btn_Del;   // "删除选择项"

  void Init() override;

  void NewClick();
  void EditClick();
  void DelClick();

  TParamAffltC& DtC() { return FDtC; }

 protected:
  TSettRowsC& Rows() override { return FDtC; }
  void SelChange(const ISuperObject& zRow) override;

 private:
  TAffltNameCheck NameCheck(const ISuperObject& zExcept);

  TParamAffltC FDtC;
};
