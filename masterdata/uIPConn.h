#pragma once
// TFrIPConn: the settings page 网络设置 (also a set-up step): how this client
// reaches the internet (see uIPConnC). The group 网络运行方式 offers three
// modes; the proxy's address (内网代理服务器) shows only for an intranet site.
// Saving an intranet site first checks that the proxy answers. Main thread
// only.

#include "masterdata/uSettFrParent.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrIPConn : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrIPConn(QWidget* AOwner = nullptr);

  QGroupBox* rg_Type;            // "网络运行方式"
  QRadioButton* rb_Type[3];      // its three modes
  QButtonGroup* grp_Type;
  QGroupBox* grp_proxy;          // "内网代理服务器"
  QLineEdit* edt_IP;             // "代理服务器地址"
  QPushButton* btn_AutoIP;       // "自动获取内网代理服务器地址" (no action)
  QLabel* lbl_Hint;              // the four notes on the modes

  void Init() override;
  bool SaveData(bool aIsShowTip) override;
  ISuperObject ReturnSaveData() override;
  // The proxy group follows the mode.
  void rg_TypeChange();
  int Mode() const;
};
