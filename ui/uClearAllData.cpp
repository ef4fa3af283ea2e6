/*
 * Runs the dialog that has the server wipe the operating data of an account book. The constructor
 * lays the controls out from a running top offset, then fills the caption and settles the boxes. A
 * changed box is read into a TClearBoxes, put through its rules and written back, so the rules
 * stay free of widgets. Confirming checks the password and the rows waiting for upload, asks twice
 * and posts the request; a valid answer updates the count of clears, starts a synchronisation and
 * closes the dialog.
 */
#include "ui/uClearAllData.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

#include "core/uDataPostEx.h"
#include "core/uServerSync.h"
#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"

namespace {

constexpr int kW = 560;
constexpr int kPad = 16;
constexpr int kRowH = 34;
constexpr int kChkW = 130;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFClearAllData::TFClearAllData(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FClearAllData"));
  setWindowTitle(QStringLiteral("清除数据"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);

  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setGeometry(kPad, kPad, kW - 2 * kPad, 30);
  QFont f = lblCaption->font();
  f.setPointSize(f.pointSize() + 3);
  f.setBold(true);
  lblCaption->setFont(f);

  struct TRow {
    // Points at the member that is to receive the widget: the table is written before the boxes
    // exist, and the loop stores each new box through it.
    QCheckBox** Box;
    const char* Name;
    const char* Caption;
    const char* Node;
  };
  const TRow rows[] = {
      {&chkInv, "chkInv", "全部业务数据", "所有订单、出入库单、调拨单、收支单、工程、计划等..."},
      {&chkCm, "chkCm", "全部商品数据", "所有商品信息"},
      {&chkCust, "chkCust", "全部往来单位", "所有供应商、客户、客户资源..."},
      {&chkUser, "chkUser", "全部用户数据", "除管理员外的其他所有用户信息、权限组及岗位信息"},
      {&chkType, "chkType", "全部辅助数据",
       "仓库、商品类别、品牌、标签、产地、属性、计量单位；收支类别、项目；工程类别、物流方式..."},
  };
  // The rows start at 16 + 44 = 60 and step by 40, so the five boxes stand at 60 to 220 and top
  // leaves the loop at 260. The password input then lands at 298, the buttons at 358, and the
  // dialog is 358 + 32 + 16 = 406 high.
  int top = kPad + 44;
  for (const TRow& r : rows) {
    auto* box = new QCheckBox(QString::fromUtf8(r.Caption), this);
    box->setObjectName(QString::fromLatin1(r.Name));
    box->setGeometry(kPad, top, kChkW, kRowH - 6);
    auto* node = new QLabel(QString::fromUtf8(r.Node), this);
    node->setObjectName(QString::fromLatin1(r.Name) + QStringLiteral("Node"));
    node->setWordWrap(true);
    node->setStyleSheet(QStringLiteral("color:#666666;"));
    node->setGeometry(kPad + kChkW, top - 4, kW - 2 * kPad - kChkW, kRowH + 4);
    *r.Box = box;
    connect(box, &QCheckBox::stateChanged, this, [this] { chkInvValueChanged(); });
    top += kRowH + 6;
  }

  lblWarn = new QLabel(QStringLiteral("注意，数据清除后是不可恢复的，请谨慎操作！"), this);
  lblWarn->setObjectName(QStringLiteral("lblWarn"));
  lblWarn->setStyleSheet(QStringLiteral("color:#E04040;"));
  lblWarn->setGeometry(kPad, top + 4, kW - 2 * kPad, 24);
  top += 38;

  edt_Pass = new hsp::CapEdit(this);
  edt_Pass->setObjectName(QStringLiteral("edt_Pass"));
  edt_Pass->SetCaption(QStringLiteral("登录密码"));
  edt_Pass->setEchoMode(QLineEdit::Password);
  edt_Pass->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhLatinOnly);
  edt_Pass->setGeometry(kPad + 80, top, 240, 28);
  SetCtrlTag(edt_Pass, 0);
  // textEdited fires for typing only, not for setText, so the error mark goes when the user
  // changes the password.
  connect(edt_Pass, &QLineEdit::textEdited, this, [this] { TCon::ClearEditErr(edt_Pass); });
  top += 28 + 2 * kPad;

  T_Save = AddButton("T_Save", QStringLiteral("确认"), QRect(kW - 2 * (kPad + kBtnW), top, kBtnW, kBtnH));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kW - kPad - kBtnW, top, kBtnW, kBtnH));
  // Qt dialogs press an auto-default button on Enter; with it off, that handling does not start
  // the clearing from the password input.
  for (QPushButton* b : {T_Save, SBtn_No}) b->setAutoDefault(false);
  RedGetColoring(T_Save);
  BlueGetColoring(SBtn_No);
  setFixedSize(kW, top + kBtnH + kPad);

  connect(T_Save, &QPushButton::clicked, this, [this] { T_SaveClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });

  FormCreate();
  // Boxes() reads all five members, so this first pass has to wait until the loop has created
  // them. It disables the boxes that depend on an unticked one.
  chkInvValueChanged();
}

TFClearAllData::~TFClearAllData() = default;

void TFClearAllData::FormCreate() {
  // Without a logon context no clears count as left, which keeps the confirm button disabled. Also
  // called after a clear, to show the new count.
  const int64_t left = UserMain ? UserMain->E_ClearData() : 0;
  lblCaption->setText(Q(ClearCaption(UserMain ? UserMain->B_Name() : "", left)));
  T_Save->setEnabled(left > 0);
}

TClearBoxes TFClearAllData::Boxes() const {
  TClearBoxes b;
  auto read = [](const QCheckBox* c) { return TClearBox{c->isChecked(), c->isEnabled()}; };
  b.Inv = read(chkInv);
  b.Cm = read(chkCm);
  b.Cust = read(chkCust);
  b.User = read(chkUser);
  b.Type = read(chkType);
  return b;
}

void TFClearAllData::ShowBoxes(const TClearBoxes& zBoxes) {
  auto show = [](QCheckBox* c, const TClearBox& b) {
    c->setChecked(b.Checked);
    c->setEnabled(b.Enabled);
  };
  show(chkInv, zBoxes.Inv);
  show(chkCm, zBoxes.Cm);
  show(chkCust, zBoxes.Cust);
  show(chkUser, zBoxes.User);
  show(chkType, zBoxes.Type);
}

void TFClearAllData::chkInvValueChanged() {
  if (FApplying) return;  // the boxes set below report their own changes
  FApplying = true;
  // All five boxes are read before one is written, so a single pass settles a whole chain of
  // dependent boxes.
  TClearBoxes b = Boxes();
  b.Apply();
  ShowBoxes(b);
  FApplying = false;
}

bool TFClearAllData::T_SaveClick() {
  // The method is public and can be called without a click, so the button's state is tested here
  // too.
  if (IsWaitOpen() || !T_Save->isEnabled()) return false;
  try {
    const std::string pass = StrTrim(edt_Pass->text().toStdString());
    if (pass.empty()) {
      TCon::SetEditErr(edt_Pass, TCon::ChkErrText(edt_Pass, ""), true);
      edt_Pass->setFocus();
      return false;
    }
    if (UserMain && UserMain->NotSyncNum() > 0) {
      TJons::ShowTip(kClearNotSynced);
      return false;
    }
    // Password and boxes are taken before the questions, so what is sent is what stood in the
    // dialog when the user confirmed.
    const ISuperObject data = ClearRequest(pass, Boxes());
    BeginWaitSave("正在清除数据！");
    // Ends the wait state on every way out: a "no", a refused answer, an exception or success. On
    // an exception it runs before the handler below shows the message.
    struct TCloseWait {
      TFClearAllData* Dlg;
      ~TCloseWait() { Dlg->EndWaitSave(); }
    } closeWait{this};
    if (!TDlg::ShowMsgYN("确认要清除运营数据吗？")) return false;
    if (!TDlg::ShowMsgYN("将立即清除运营数据，继续吗？")) return false;
    const ISuperObject answer = DataPostEx.Exe("SettingDBSave", "ClearData", data, true);
    if (!TJons::IsValid(answer)) return false;  // its message is shown
    const int64_t left = ClearNumOfAnswer(answer);
    // 0 is a real count and disables further clears; -1 means the answer carried none, and the
    // known count stays. The context is updated before FormCreate, which reads the count from it.
    if (left >= 0 && UserMain) {
      ISuperObject en = ISuperObject::Object();
      en.SetI("acc_ClearNum", left);
      UserMain->UpdataData(nullptr, nullptr, en);
      FormCreate();
    }
    if (ServerSync) ServerSync->ImmedSync(true, false);
    TJons::ShowTip("成功清除数据，正在提请同步服务器...");
    SetIsEdit(false);
    done(6);
    return true;
  } catch (const std::exception& e) {
    // A failure ends in a tip and false, with the dialog left open for another try.
    TJons::ShowTip(e.what());
  }
  return false;
}
