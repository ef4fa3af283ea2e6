#pragma once
// TFClearAllData ("清除数据"): the administrator wipes the operating data of
// the signed-on account book. The server does the clearing
// ("SettingDBSave"."ClearData", server first); the synchroniser then brings
// the cleared rows (State 0) into the local file.
//
// The caption names the book and the clears left (TUserMain::E_ClearData);
// "确认" is enabled only while clears are left. The five boxes follow the
// rules of ui/uClearAllDataC.h after every change. "确认":
// - an empty password marks the password input and stops;
// - rows still waiting for upload on this machine (UserMain.NotSyncNum)
//   stop with "还有未同步到服务器的数据，请先同步后再清除！": the upload
//   after the clear would write them back;
// - under the wait overlay "正在清除数据！" two questions, then the request
//   with the password trimmed, escaped and scrambled (never plain);
// - a valid answer: its new count of clears goes into the logon context (the
//   caption follows), an immediate synchronisation is asked for, the tip
//   "成功清除数据，正在提请同步服务器..." and the dialog ends with 6. A
//   refusal shows its message and the dialog stays.
//
// Registered for the dispatcher under its class name by RegisterUiScreens.
// Main thread only.

#include "ui/uClearAllDataC.h"
#include "ui/uFormParent.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace hsp {
class CapEdit;
}

class TFClearAllData : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFClearAllData(QWidget* parent = nullptr);
  ~TFClearAllData() override;

  QLabel* lblCaption;
  QCheckBox* chkInv;   // "全部业务数据"
  QCheckBox* chkCm;    // "全部商品数据"
  QCheckBox* chkCust;  // "全部往来单位"
  QCheckBox* chkUser;  // "全部用户数据"
  QCheckBox* chkType;  // "全部辅助数据"
  QLabel* lblWarn;
  hsp::CapEdit* edt_Pass;
  QPushButton* T_Save;  // "确认"
  QPushButton* SBtn_No;  // "关闭"

  // Caption and "确认" from the logon context.
  void FormCreate();
  // The box rules after a change of any box.
  void chkInvValueChanged();
  // The clearing; true when it was done.
  bool T_SaveClick();

 private:
  TClearBoxes Boxes() const;
  void ShowBoxes(const TClearBoxes& zBoxes);
  bool FApplying = false;
};
