/*
 * Lets the user choose the network mode and carries the choice between the widgets and the
 * settings table. Init turns the stored text into a TNetMode and fills the widgets; ReturnSaveData
 * goes the other way through NetModeSave, which may refuse, and SaveData stores what was accepted.
 */
#include "masterdata/uIPConn.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "masterdata/uIPConnC.h"
#include "ui/uDialog.h"

TFrIPConn::TFrIPConn(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrIPConn"));
  const int w = kPageW - 2 * kMarginLR;
  rg_Type = new QGroupBox(QStringLiteral("网络运行方式"), this);
  rg_Type->setObjectName(QStringLiteral("rg_Type"));
  rg_Type->setGeometry(kMarginLR, kMarginTop + 10, w, 70);
  auto* row = new QHBoxLayout(rg_Type);
  grp_Type = new QButtonGroup(this);
  const char* modes[3] = {"所有站点均可上外网", "我是代理服务器", "我是内网站点"};
  for (int i = 0; i < 3; ++i) {
    rb_Type[i] = new QRadioButton(QString::fromUtf8(modes[i]), rg_Type);
    rb_Type[i]->setObjectName(QStringLiteral("rb_Type%1").arg(i));
    // The button id is the mode number itself: Mode reads it back and Init indexes rb_Type with
    // it, so the order of the texts must match the stored "Type" values.
    grp_Type->addButton(rb_Type[i], i);
    row->addWidget(rb_Type[i], 1);
  }

  grp_proxy = new QGroupBox(QStringLiteral("内网代理服务器"), this);
  grp_proxy->setObjectName(QStringLiteral("grp_proxy"));
  grp_proxy->setGeometry(kMarginLR, kMarginTop + 96, w, 150);
  auto* cap = new QLabel(QStringLiteral("代理服务器地址"), grp_proxy);
  cap->setGeometry(20, 34, 100, 27);
  edt_IP = new QLineEdit(grp_proxy);
  edt_IP->setObjectName(QStringLiteral("edt_IP"));
  edt_IP->setGeometry(124, 34, 200, 27);
  edt_IP->setMaxLength(60);
  btn_AutoIP = new QPushButton(QStringLiteral("自动获取内网代理服务器地址"), grp_proxy);
  btn_AutoIP->setObjectName(QStringLiteral("btn_AutoIP"));
  btn_AutoIP->setGeometry(340, 32, 220, 30);
  btn_AutoIP->setAutoDefault(false);
  auto* lines = new QLabel(QStringLiteral("1、代理服务器地址为运行本程序的代理电脑的内网IP地址；\n"
                                          "2、代理电脑需保持开机并运行本程序；\n"
                                          "3、修改后请重新登录本程序。"),
                           grp_proxy);
  lines->setGeometry(20, 72, w - 40, 70);

  lbl_Hint = new QLabel(QStringLiteral("说明：\n"
                                       "1、所有站点均可上外网：每台电脑直接连接云服务器；\n"
                                       "2、我是代理服务器：本机替内网中不能上外网的站点连接云服务器，须保持程序运行；\n"
                                       "3、我是内网站点：本机不能上外网，通过内网代理服务器连接云服务器；\n"
                                       "4、同一内网的所有站点应使用同一种运行方式。"),
                        this);
  lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
  lbl_Hint->setGeometry(kMarginLR, kMarginTop + 264, w, 120);
  lbl_Hint->setWordWrap(true);
  lbl_Hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // idClicked comes from a user's click and not from setChecked, so Init has to call rg_TypeChange
  // itself.
  connect(grp_Type, &QButtonGroup::idClicked, this, [this](int) {
    rg_TypeChange();
    MarkEdited();
  });
  // textEdited is not emitted by setText, so filling the field in Init does not count as an edit.
  connect(edt_IP, &QLineEdit::textEdited, this, [this] { EditChange(edt_IP); });
}

// checkedId is -1 while no button is checked, which reads as mode 0.
int TFrIPConn::Mode() const { return grp_Type->checkedId() < 0 ? 0 : grp_Type->checkedId(); }

void TFrIPConn::Init() {
  const ISuperObject& pamm = Pamm();
  const TNetMode mode = NetModeOf(StoredNetMode(pamm.IsObject() ? pamm.O("Data") : ISuperObject()));
  SetIsSysUpdate(true);
  // NetModeOf has already limited Type to 0..2, the bounds of rb_Type.
  rb_Type[mode.Type]->setChecked(true);
  edt_IP->setText(QString::fromStdString(mode.IP));
  SetIsSysUpdate(false);
  rg_TypeChange();
  SetIsEdit(false);
}

void TFrIPConn::rg_TypeChange() { grp_proxy->setVisible(Mode() == 2); }

ISuperObject TFrIPConn::ReturnSaveData() {
  TNetMode mode;
  mode.Type = Mode();
  // The address is passed on in every mode, so one typed for mode 2 survives a switch to another
  // mode.
  mode.IP = edt_IP->text().toStdString();
  std::string fault;
  ISuperObject save = NetModeSave(mode, fault);
  if (!save) TJons::ShowTip(fault);
  return save;
}

bool TFrIPConn::SaveData(bool aIsShowTip) {
  // The reason of a refusal has already been shown, even when aIsShowTip is false; that flag
  // governs the success message alone.
  ISuperObject save = ReturnSaveData();
  if (!save) return false;
  SaveNetMode(save);
  SetIsEdit(false);
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  return true;
}
