#pragma once
// The reminder editor TFNoticeEdit "事件提醒": title "提醒事件" (required, 50
// characters) and note "事件备注" (500), the kind in one row ("通知", "重要",
// "警示", "提醒", "消息"), the repeat ("此日提醒" with its date, "每周提醒" with
// the seven day buttons "一" to "日", "每日提醒", "每月提醒" with the day 1 to 28
// and "月末最后一天"), the time of day (hour, minute), "置顶", and the
// recipients "提醒自己" / "提醒同事" with the colleague picker (the hidden
// department, branch and everybody options exist for stored rows). The
// colleague option needs a data scope of at least the own department tree.
//
// TNoticeEditF is its form logic on the headless TNoticeEditC (crm/uNoticeC):
// it reads the inputs into the controller, marks the input a check refuses
// (TCon.ChkErr: the title, the colleague of "提醒同事", the days of "每周提醒"),
// saves through "NoticeDBSave"."ExSave" and ends the dialog with 6 on
// success ("已设置提醒成功！"); a refused save keeps the dialog and its inputs.
//
// NewNoticeDlg and EditNoticeDlg create the editor, show it modally with the
// window behind it disabled (TDlg::ShowDlgM), free it, and answer true with
// the tip "设置成功！" when it ended with 6.
//
// Main thread only.

#include <QButtonGroup>
#include <QFrame>

#include <memory>
#include <string>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "crm/uNoticeC.h"
#include "platform/CaptionedControls.h"
#include "ui/uFormParent.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TFNoticeEdit;
class TuComboBox;

// The seven day buttons under one caption ("星期"), so that a refused week
// names them.
class TNoticeWeekBar : public QFrame, public hsp::BoundCaption {
 public:
  explicit TNoticeWeekBar(QWidget* parent) : QFrame(parent) { Bind(this); }
};

class TNoticeEditF : public TNoticeEditC {
 public:
  explicit TNoticeEditF(TFNoticeEdit* zFrom);
  ~TNoticeEditF() override;

  // The rights of the user's data scope on the recipient options.
  void ApplyRights();
  // The inputs from a prepared input set.
  void InputToForm(const TNoticeInput& zIn);
  // The inputs as the user left them.
  TNoticeInput FormToInput() const;
  // The checks (the first failing input marked, the message raised through
  // TCon.ChkErr), then the save; true when the row was stored.
  bool SaveData();

  TFNoticeEdit* FFrom;
  std::unique_ptr<TuComboBox> FColl;
  std::unique_ptr<TuComboBox> FDept;
  std::unique_ptr<TuComboBox> FDeptDown;
};

class TFNoticeEdit : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFNoticeEdit(QWidget* parent = nullptr);
  ~TFNoticeEdit() override;

  hsp::CapEdit* edt_Name;          // 提醒事件
  QPlainTextEdit* mmo_Node;        // 事件备注
  QButtonGroup* rg_Kind;           // ids 0..4: 通知 重要 警示 提醒 消息
  QRadioButton* rb_Kind[5];
  QButtonGroup* rg_Count;          // ids = nt_Count: 2 此日 3 每周 1 每日 4 每月
  QRadioButton* rb_Date;           // 此日提醒
  QRadioButton* rb_Week;           // 每周提醒
  QRadioButton* rb_Day;            // 每日提醒
  QRadioButton* rb_Month;          // 每月提醒
  hsp::CapDateEdit* edt_Date;
  TNoticeWeekBar* pnl_Week;        // 星期
  QToolButton* btn_Week[7];        // 一 .. 日
  QSpinBox* spn_MonthDay;          // 1..28
  QCheckBox* chk_MonthEnd;         // 月末最后一天
  QSpinBox* spn_Hour;              // 时 0..23
  QSpinBox* spn_Minute;            // 分 0..59
  QCheckBox* chk_Top;              // 置顶
  QButtonGroup* rg_To;             // ids = nt_NtList
  QRadioButton* rb_Me;             // 提醒自己
  QRadioButton* rb_Coll;           // 提醒同事
  QRadioButton* rb_Dept;           // 提醒岗位 (hidden)
  QRadioButton* rb_DeptDown;       // 提醒下属 (hidden)
  QRadioButton* rb_Afflt;          // 提醒本总/分店 (hidden)
  QRadioButton* rb_All;            // 提醒全部 (hidden)
  hsp::CapComboBoxEx* cbb_Coll;    // 同事
  hsp::CapComboBoxEx* cbb_Dept;
  hsp::CapComboBoxEx* cbb_DeptDown;
  QPushButton* T_Save;             // 保存
  QPushButton* SBtn_No;            // 关闭

  // A new reminder: TNoticeEditC::NewMeNotice with the rights applied.
  void NewMeNotice(int zDcItem, const std::string& aMessTitle, const std::string& aMessNode,
                   const std::string& aFromID, bool zIsRemind, TDateTime zNow = Now());
  // An existing reminder: the rights, then the row read when the dialog shows.
  bool InitData(const std::string& zID) override;
  void ReadDBData(ISuperObject& Data) override;
  void DataToForm(ISuperObject& Data) override;

  TNoticeEditF* Form() const { return FForm.get(); }
  // Enables the inputs that belong to the chosen options.
  void SyncEnabled();

 private:
  // The parts of the constructor, one area of the dialog each, top down;
  // each row builder starts at y and answers the y below its rows.
  int BuildEventRows(int y);
  int BuildRepeatRows(int y);
  int BuildTimeRow(int y);
  int BuildRecipientRows(int y);
  void BuildButtons(int y);
  void ConnectInputs();

  std::unique_ptr<TNoticeEditF> FForm;
};

// A new reminder from zFromID (kind of source zDcItem as its TDcItem ordinal,
// 0 for none) with a preset title and note; zIsRemind presets the kind "重要",
// else "提醒". The date is tomorrow of zNow and the hour zNow's.
bool NewNoticeDlg(int zDcItem, const std::string& zMessTitle, const std::string& zMessNode, bool zIsRemind,
                  const std::string& zFromID, TDateTime zNow = Now());
// The editor of a stored reminder.
bool EditNoticeDlg(const std::string& zID);
