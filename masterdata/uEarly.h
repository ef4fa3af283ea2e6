#pragma once
// TFEarly: the set-up wizard "恒算宝初始化向导" (menu 9034): a welcome
// overlay, then seven steps, each a settings page created by class name
// (TPageClasses) in the page panel: 企业信息, 网络设置, 商品管理方式,
// 账目核算方式, 账户期初, 参数设置 and 立即开账. The step picture on the left
// shows where the user is. "上一步"/"下一步" move through TEarlyC, which
// collects the page's part, saves between steps 5 and 6 (the wait overlay
// open meanwhile) and keeps the step when a page or the save refuses. A step
// whose page class is not registered shows an empty panel.
//
// Main thread only.

#include "masterdata/uEarlyC.h"
#include "ui/uFormParent.h"

class QLabel;
class QPushButton;
class QWidget;
class TFrSettFrParent;

class TFEarly : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFEarly(QWidget* parent = nullptr);

  QWidget* spnl_Menu;
  QLabel* imgSpee;  // the step picture
  QWidget* spnl_R;  // the page panel
  QPushButton* SBtn_Previ;
  QPushButton* SBtn_NextOk;
  QPushButton* SBtn_No;
  QWidget* sSplitView1;  // the welcome overlay
  QPushButton* btn_Logon;  // "现在开始"

  bool ReadData(const std::string& zCurrentID, const ISuperObject& pData, int zTypeID, bool zIsCopy) override;
  void reject() override;

  void SBtn_PreviClick();
  void SBtn_NextOkClick();
  void btn_LogonClick();

  TEarlyC& Ctrl() { return FCtrl; }
  int CurrentTag() const { return FCtrl.CurrentTag(); }
  // The page shown (null for a step whose page class is not registered).
  TFrSettFrParent* Page() const;
  bool IsWelcomeOpen() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Move(int n);
  void ShowStep();

  TEarlyC FCtrl;
  int FShownTypeID = -1;
};

// The step picture: the seven steps, those done ticked, the current one marked.
QPixmap EarlyStepPicture(int zStep, const QSize& zSize);
