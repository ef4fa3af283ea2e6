// The sign-up and password-reset frames of the logon dialog offscreen,
// against the real stand-in server, with the SMS codes read from its outbox:
// a new company signs up and its main user signs on with what the logon
// frame then shows; refusals (no code asked, a wrong or used code, differing
// passwords, a bad number) send nothing or show the server's text; the
// countdown is stepped tick by tick; a main user resets his password and
// signs on with the new one; every frame's links and buttons are reached by
// Tab in reading order and pressed by keys. Pictures go to /tmp/png/lr/.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uServerDB.h"
#include "platform/CaptionedControls.h"
#include "server/uSrvLogon.h"
#include "shell/uGlobals.h"
#include "shell/uLogon.h"
#include "shell/uLogonC.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonReg.h"
#include "shell/uLogonRegC.h"
#include "shell/uLogonRetPass.h"
#include "shell/uLogonSwitch.h"
#include "shell/uRegDBSave.h"
#include "shell/uUserMain.h"
#include "support/FadeIn.h"
#include "support/GuiTest.h"
#include "support/LogonWorld.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

class LogonRegTest : public ::testing::Test {
 protected:
  TTempDir SrvDir;
  TTestDB Local;
  TStandInServer Srv{SrvDir.File("srv")};
  int Loads = 0;

  void SetUp() override {
    PrepareLogonDialog();
    RegisterShellScreens();  // the program registers the two frames here
    SetLoadMainHook([this] { ++Loads; }, [] {});
    SetLogonTerminateHook([] {});
    Srv.Start();
  }
  void TearDown() override {
    EndLogonDialog();
    Srv.Stop();
  }

  Tfrm_Logon* Open() {
    ShowLogon();
    Tfrm_Logon* d = LogonForm();
    EXPECT_NE(d, nullptr);
    if (!d) return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, 30000));
    return d;
  }
  template <class T>
  static T* Frame(Tfrm_Logon* d) {
    return d ? qobject_cast<T*>(d->CurrentFrame()) : nullptr;
  }
  template <class T>
  static T* WaitFrame(Tfrm_Logon* d) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame<T>(d) != nullptr; }, 30000));
    EXPECT_TRUE(WaitFadedIn(Frame<T>(d)));
    return Frame<T>(d);
  }
  // Waits until the dialog's requests have ended (answers taken).
  static void WaitIdle(Tfrm_Logon* d) {
    QTest::qWait(20);
    EXPECT_TRUE(QTest::qWaitFor([d] { return d->Tasks().Pending() == 0 && !d->IsWaitPanelOpen(); }, 30000));
    QTest::qWait(20);
  }
  // The code request of a frame: clicked, the timer taken over by the test,
  // and the answer awaited.
  static void AskCode(Tfrm_Logon* d, TFrLogonCodeParent* f) {
    QTest::mouseClick(f->btn_Code, Qt::LeftButton);
    f->Timer1->stop();  // the test steps the countdown
    WaitIdle(d);
  }
  bool Registered(const std::string& phone) {
    return SrvPost(Srv, "LogonDBSave", "Logon", SrvLogonRequest(phone, "admin", "x").AsJSon()).S("ResultMess") !=
           "企业账户不存在！";
  }
};

void Fill(hsp::CapEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

}  // namespace

TEST_F(LogonRegTest, ANewCompanySignsUpWithTheCodeFromTheOutboxAndSignsOn) {
  const std::string phone = "13912345678";
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  // a clean folder opens on the account switch; "免费注册" shows the sign-up
  QTest::mouseClick(Frame<TFrLogonSwitch>(d)->btn3, Qt::LeftButton);
  TFrLogonReg* f = WaitFrame<TFrLogonReg>(d);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->btn_Code->text(), Q("获取验证码"));
  EXPECT_FALSE(f->Timer1->isActive());
  GrabPng(d, "lr", "signup_empty.png");

  // Refused before anything is sent, the pressed button usable again.
  struct {
    const char* what;
    std::string coName, phone, code, pass, passR;
    QPushButton* press;
    const char* tip;
  } const refused[] = {
      {"a bad number asks no code", "恒算新商行", "12345", "", "", "", f->btn_Code, "请输入有效的手机号码！"},
      {"no company name asks no code", "", phone, "", "", "", f->btn_Code, "请输入有效的公司名称！"},
      {"no code asked in this dialog", "恒算新商行", phone, "123456", "pw1", "pw1", f->btn_Reg, cMsgCodeExpired},
      {"differing passwords", "恒算新商行", phone, "123456", "pw1", "pw2", f->btn_Reg, cMsgPassDiffer},
      {"no confirmation", "恒算新商行", phone, "123456", "pw1", "", f->btn_Reg, "请输入有效的密码确认！"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    TipLog tips;
    Fill(f->edt_CoName, c.coName);
    Fill(f->edt_Account, c.phone);
    Fill(f->edt_VCode, c.code);
    Fill(f->edt_Pass, c.pass);
    Fill(f->edt_PassR, c.passR);
    QTest::mouseClick(c.press, Qt::LeftButton);
    EXPECT_TRUE(c.press->isEnabled()) << "enabled again at once";
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back(), c.tip);
    EXPECT_FALSE(f->Timer1->isActive()) << "no countdown";
    EXPECT_EQ(f->btn_Code->text(), Q("获取验证码"));
    EXPECT_EQ(d->Tasks().Pending(), 0) << "nothing sent";
  }
  EXPECT_EQ(SrvSentCode(Srv, phone, cSrvCodeReg), "");
  EXPECT_FALSE(Registered(phone));

  // The code: sent to the outbox, the button counting down.
  Fill(f->edt_CoName, "恒算新商行");
  Fill(f->edt_Account, phone);
  AskCode(d, f);
  const std::string code = SrvSentCode(Srv, phone, cSrvCodeReg);
  ASSERT_EQ(code.size(), 6u) << "the code is in the outbox";
  EXPECT_FALSE(f->btn_Code->isEnabled());
  f->Timer1Timer();
  EXPECT_EQ(f->btn_Code->text(), Q("59秒后重新获取")) << "the first tick";
  EXPECT_FALSE(f->btn_Code->isEnabled());
  GrabPng(d, "lr", "signup_countdown.png");

  // A wrong code: the server's text as it comes, nothing made.
  {
    TipLog tips;
    Fill(f->edt_VCode, code == "111111" ? "222222" : "111111");
    Fill(f->edt_Pass, " it's/1 ");
    Fill(f->edt_PassR, "it's/1");
    QTest::mouseClick(f->btn_Reg, Qt::LeftButton);
    EXPECT_TRUE(d->IsWaitPanelOpen());
    EXPECT_EQ(d->lbl_Tip->text(), Q("正在提交注册信息..."));
    WaitIdle(d);
    EXPECT_EQ(tips.tips, std::vector<std::string>{"验证码不正确！"});
    EXPECT_EQ(Frame<TFrLogonReg>(d), f) << "the frame stays";
    EXPECT_TRUE(f->btn_Reg->isEnabled());
    EXPECT_FALSE(Registered(phone));
  }

  // The right code: the new company on the logon frame, ready to sign on.
  Fill(f->edt_VCode, code);
  QTest::mouseClick(f->btn_Reg, Qt::LeftButton);
  WaitIdle(d);
  TFrLogonMain* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(d->LogonC()->SelAccNM(), phone);
  EXPECT_EQ(main->lbl_Info->text(), Q("默认账套->总部"));
  EXPECT_EQ(main->pb_User->text(), Q("admin"));
  EXPECT_EQ(main->edt_Pass->text(), Q("it's/1")) << "the password as typed, trimmed";
  GrabPng(d, "lr", "signup_done_logon.png");
  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !d; }, 30000)) << "admin signs on";
  EXPECT_EQ(Loads, 1);
  ASSERT_NE(UserMain, nullptr);
  EXPECT_EQ(UserMain->E_Lname(), phone);
  EXPECT_EQ(UserMain->U_LoginName(), "admin");
}

TEST_F(LogonRegTest, TheCountdownEndsAfterSixtyTicksAndTheCodeWithIt) {
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  d->UserReg();
  TFrLogonReg* f = WaitFrame<TFrLogonReg>(d);
  ASSERT_NE(f, nullptr);
  Fill(f->edt_CoName, "倒计时商行");
  Fill(f->edt_Account, "13911112222");
  AskCode(d, f);
  ASSERT_TRUE(f->CodeClock().CodeLive());
  const std::string code = SrvSentCode(Srv, "13911112222", cSrvCodeReg);
  for (int tick = 1; tick < cVerCodeWait; ++tick) {
    f->Timer1Timer();
    ASSERT_EQ(f->btn_Code->text().toStdString(), std::to_string(cVerCodeWait - tick) + "秒后重新获取");
    ASSERT_FALSE(f->btn_Code->isEnabled());
  }
  f->Timer1Timer();
  EXPECT_EQ(f->btn_Code->text(), Q("获取验证码")) << "after sixty";
  EXPECT_TRUE(f->btn_Code->isEnabled());
  EXPECT_FALSE(f->Timer1->isActive());
  // the code of sixty seconds ago is not sent any more
  TipLog tips;
  Fill(f->edt_VCode, code);
  Fill(f->edt_Pass, "pw");
  Fill(f->edt_PassR, "pw");
  QTest::mouseClick(f->btn_Reg, Qt::LeftButton);
  EXPECT_EQ(tips.tips.back(), cMsgCodeExpired);
  EXPECT_EQ(d->Tasks().Pending(), 0);
  EXPECT_FALSE(Registered("13911112222"));

  // with the server unreachable the countdown runs all the same
  Srv.Stop();
  TipLog offline;
  AskCode(d, f);
  EXPECT_EQ(offline.tips.back(), cMsgNoServerReach);
  EXPECT_FALSE(f->CodeClock().CodeLive());
  EXPECT_FALSE(f->btn_Code->isEnabled());
  f->Timer1Timer();
  EXPECT_EQ(f->btn_Code->text(), Q("59秒后重新获取"));
}

TEST_F(LogonRegTest, AMainUserResetsHisPasswordWithACodeUsedOnce) {
  // a company signed up beforehand
  const std::string phone = "13922223333";
  ISuperObject reg = VerCodeRegData("重置商行", phone);
  ASSERT_TRUE(DataPostEx.Exe("LogonDBSave", "VerCodeReg", reg, true).B("Result"));
  ISuperObject signedUp = DataPostEx.Exe(
      "RegDBSave", "RegUser", RegUserData("重置商行", phone, "old", SrvSentCode(Srv, phone, cSrvCodeReg)), true);
  ASSERT_TRUE(signedUp.B("Result")) << signedUp.AsJSon();

  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  d->UserRetPass();
  TFrLogonRetPass* f = WaitFrame<TFrLogonRetPass>(d);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lbl_Hint->text(), Q("提示：非主账号密码找回，请联系本公司管理员在软件中操作..."));
  GrabPng(d, "lr", "reset_empty.png");
  Fill(f->edt_Account, phone);
  AskCode(d, f);
  const std::string code = SrvSentCode(Srv, phone, cSrvCodePass);
  ASSERT_EQ(code.size(), 6u);

  auto reset = [&](const std::string& typed, const std::string& pass) {
    TipLog tips;
    Fill(f->edt_VCode, typed);
    Fill(f->edt_Pass, pass);
    Fill(f->edt_PassR, pass);
    QTest::mouseClick(f->btn_ResetPass, Qt::LeftButton);
    EXPECT_EQ(d->lbl_Tip->text(), Q("正在提交重置密码请求..."));
    WaitIdle(d);
    return tips.tips;
  };
  // a wrong code: the server's text, then the frame's own
  EXPECT_EQ(reset(code == "111111" ? "222222" : "111111", "new"),
            (std::vector<std::string>{"验证码不正确！", cMsgResetFailed}));
  EXPECT_EQ(Frame<TFrLogonRetPass>(d), f);
  EXPECT_TRUE(f->btn_ResetPass->isEnabled());
  GrabPng(d, "lr", "reset_filled.png");
  auto signsOn = [&](const std::string& pass) {
    return SrvPost(Srv, "LogonDBSave", "Logon", SrvLogonRequest(phone, "admin", pass).AsJSon()).B("Result");
  };
  EXPECT_TRUE(signsOn("old"));

  // the right code: back on the logon frame, the new password holds
  EXPECT_TRUE(reset(code, " new ").empty());
  TFrLogonMain* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(signsOn("new"));
  EXPECT_FALSE(signsOn("old"));

  // the same code once more is refused: it is used up
  ISuperObject again = ExeRegRequest("LogonDBSave", "ResetPass", ResetPassData(phone, "third", code));
  EXPECT_FALSE(again.B("Result"));
  EXPECT_EQ(again.S("ResultMess"), "验证码不正确！");
  EXPECT_TRUE(signsOn("new"));
}

namespace {

// The widgets Tab stops on in the frame, from its first input once round.
std::vector<std::string> TabRound(QWidget* zFirst) {
  std::vector<std::string> out;
  zFirst->setFocus();
  QWidget* w = zFirst;
  for (int n = 0; n < 20; ++n) {
    out.push_back(w->objectName().toStdString());
    QTest::keyClick(w, Qt::Key_Tab);
    w = w->window()->focusWidget();
    if (!w || w == zFirst) break;
  }
  return out;
}

// How far two pictures of one widget differ: the pixels whose colour moved.
int ChangedPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

// The links of every frame (直接登录, 免费注册, 演示账号, 切换账户, 忘记密码)
// and the code button take the focus by Tab, in reading order among the
// boxes and buttons, show a ring while they hold it, and Space or Enter
// presses them; a click on one leaves the focus where it was.
TEST_F(LogonRegTest, TheLinksAreReachedByTabRingedAndPressedByKeys) {
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  const auto press = [](QToolButton* b, Qt::Key k) {
    b->setFocus();
    QTest::keyClick(b, k);
  };
  auto* sw = WaitFrame<TFrLogonSwitch>(d);
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(TabRound(sw->pb_Acc), (std::vector<std::string>{"pb_Acc", "pb_Book", "pb_Aff", "btn4", "sSpeedButton1", "btn3"}));
  // the ring: the link drawn otherwise while it holds the focus
  sw->pb_Acc->setFocus();
  const QImage plain = sw->sSpeedButton1->grab().toImage();
  sw->sSpeedButton1->setFocus();
  ASSERT_TRUE(sw->sSpeedButton1->hasFocus());
  EXPECT_GT(ChangedPixels(plain, sw->sSpeedButton1->grab().toImage()), plain.width() + plain.height())
      << "a ring round the link";
  GrabPng(d, "lr", "switch_link_focused.png");
  press(sw->btn3, Qt::Key_Space);  // 免费注册
  auto* reg = WaitFrame<TFrLogonReg>(d);
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(TabRound(reg->edt_CoName), (std::vector<std::string>{"edt_CoName", "edt_Account", "edt_VCode", "btn_Code",
                                                              "edt_Pass", "edt_PassR", "btn_Reg", "btn3"}));
  press(reg->btn3, Qt::Key_Return);  // 直接登录
  auto* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(TabRound(main->pb_User), (std::vector<std::string>{"pb_User", "edt_Pass", "chk_AutoPass", "btnRetPass",
                                                            "btn_Logon", "btn_Switch", "btn_Reg", "btn_Dome"}));
  press(main->btnRetPass, Qt::Key_Space);  // 忘记密码
  auto* reset = WaitFrame<TFrLogonRetPass>(d);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(TabRound(reset->edt_Account), (std::vector<std::string>{"edt_Account", "edt_VCode", "btn_Code", "edt_Pass",
                                                                 "edt_PassR", "btn_ResetPass", "btn3"}));
  press(reset->btn3, Qt::Key_Space);  // 直接登录
  main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  // a click leaves the focus in the box
  main->edt_Pass->setFocus();
  QTest::mouseClick(main->btn_Dome, Qt::LeftButton);
  EXPECT_EQ(d->focusWidget(), main->edt_Pass);
  main->pb_User->setText(Q("admin"));
  main->edt_Pass->clear();
  press(main->btn_Dome, Qt::Key_Return);  // 演示账号: fills in, sends nothing
  QTest::qWait(50);
  EXPECT_EQ(main->pb_User->text(), Q("演示"));
  EXPECT_EQ(main->edt_Pass->text(), Q("1"));
  EXPECT_EQ(Loads, 0);
  press(main->btn_Reg, Qt::Key_Space);  // 免费注册
  reg = WaitFrame<TFrLogonReg>(d);
  ASSERT_NE(reg, nullptr);
  press(reg->btn3, Qt::Key_Return);
  main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  press(main->btn_Switch, Qt::Key_Return);  // 切换账户
  EXPECT_NE(WaitFrame<TFrLogonSwitch>(d), nullptr);
}
