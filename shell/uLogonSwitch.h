#pragma once
// TFrLogonSwitch: the account switch of the logon dialog: company account,
// book and branch, each with the remembered ones in its drop-down list (a
// remembered account can be forgotten there, except the one in the box);
// "确 定" takes the three and goes on to the logon frame with the account's
// last user, "直接登录" goes there without taking them.

#include "shell/uLogon.h"

class QLabel;
class QPushButton;
class QToolButton;
namespace hsp {
class CapPopupBox;
}  // namespace hsp

// The question before a remembered account is forgotten.
std::string DelAccQuestion(const std::string& zCaption);

class TFrLogonSwitch : public TFrLogonParent {
  Q_OBJECT
 public:
  explicit TFrLogonSwitch(QWidget* AOwner = nullptr);

  hsp::CapPopupBox* pb_Acc;
  hsp::CapPopupBox* pb_Book;
  hsp::CapPopupBox* pb_Aff;
  QLabel* imgAccTip;
  QPushButton* btn4;
  QToolButton* sSpeedButton1;
  QToolButton* btn3;

  // Fills the boxes from the controller.
  void AfterCreation() override;
  void SetFocusControl() override;

  void btn4Click();

 private:
  void AccPopup();
  void BookPopup();
  void AffPopup();
  void ShowAccTip();
};
