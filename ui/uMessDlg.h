#pragma once
// TFMessDlg: the message box of TDlg.ShowMsgW and ShowMsgYN: a picture of
// its kind, the message (markup tags removed), "确定" (result 1) and
// "取消" (result 2). ShowMessDlg makes one box per call.

#include <string>

#include "ui/uFormParent.h"

class QLabel;
class QPushButton;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// The buttons: "确定" alone (centred), or "确定" and "取消".
enum TMsgDlgBtns { mbOK, mbOKCancel };

// The text with every markup tag removed: each stretch from a "<" to the
// next ">" after it; a "<" with no ">" after it (or at the end) and what
// follows it stay. CR LF becomes a line break.
std::string StripMarkup(const std::string& text);

class TFMessDlg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFMessDlg(QWidget* parent = nullptr);

  QLabel* sImage1;
  QLabel* lbl_Mess;
  QPushButton* SBtn_Ok;
  QPushButton* SBtn_Cancel;

  void SetBtn(TMsgDlgBtns pMsgDlgBtn);
  // warning 2, error 0, information 1, confirmation 3; another kind keeps the picture.
  void SetStateImg(TMsgDlgType pMsgDlgType);
  void SetMess(const std::string& pTitle, const std::string& pText);
  // The picture shown (0 error, 1 information, 2 warning, 3 confirmation).
  int ImageIndex() const { return FImage; }

 private:
  void FitText();
  int FImage = -1;
};

// One message box, modal (through TDlg::ExecModal); true when "确定" closed it.
bool ShowMessDlg(const std::string& pTitle, const std::string& pText, TMsgDlgType pKind, TMsgDlgBtns pBtns);
