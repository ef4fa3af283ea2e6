#pragma once
// TFInputParent: the input dialog of one value on an edit the descendant
// supplies (qEdit): a prompt, the edit, a message line under it, "确定"
// (blue) and "取消" (red). SetDataFormat fixes the kind of value; "确定"
// closes with 6 only when ChkInput accepts the value, otherwise the message
// shows under the edit and the edit gets the error colours.
//
// Lengths are counted in characters: a limit of 25 takes 25 Chinese
// characters whole.

#include <string>

#include "core/uFunction.h"
#include "core/uTypeUnits.h"
#include "ui/uFormParent.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFInputParent : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFInputParent(QWidget* parent = nullptr);
  ~TFInputParent() override;

  QLabel* lbl_Prompt;
  QLabel* lbl_Mess;
  QPushButton* SBtn_Ok;
  QPushButton* SBtn_No;
  // The refusing check: answers true when the text must be refused.
  TBollStrNotify onCheck;

  // Title pCaption ("请输入内容" when empty), prompt, value and kind. For
  // numbers a positive pTextLength is the largest value, for texts the most
  // characters; dtLetter also switches the input method off while the dialog
  // is open; dtMask uses pMaskText as the edit mask.
  void SetDataFormat(const std::string& pCaption, const std::string& pPromptLable, const std::string& pValue,
                     TDataType pType, bool pIsEmpty, int pTextLength, const std::string& pMaskText = "");
  // Whether the value may be accepted (marks the edit when not).
  virtual bool ChkInput();
  // The text of the edit, trimmed.
  std::string GetText() const;
  QLineEdit* Edit() const { return qEdit; }

 protected:
  // The descendant's edit; placed by SetDataFormat.
  void SetEdit(QLineEdit* e);
  void done(int r) override;

  QLineEdit* qEdit = nullptr;
  TDataType FDataType = dtString;
  bool FIsEmpty = false;
  bool FImeOff = false;
  int FMaxChars = 0;

 private:
  void MarkInput(const std::string& mess);
  void LimitChars();
};
