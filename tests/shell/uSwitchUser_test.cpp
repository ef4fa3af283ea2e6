// Switching user and changing the password in a running session, offscreen
// against the real stand-in server: the demo company signed on, with a clerk
// "店员" (initial password "2", a group that is not the administrators')
// added to the server's store, and the main window built after the logon
// with pages on tabs.
//
// Switch user: a page that refuses to close stops the switch before
// anything is sent; with the server stopped the switch fails and the old
// user stays; a password with blanks around it switches, every tab but the
// home tab is closed, both logon contexts take the new user and the main
// window shows him (the reward counters only for an administrator group);
// a switch waits for background tasks still running.
// Change password: two different boxes send nothing; an accepted change is
// taken by the session (the server accepts its next requests) and by the
// remembered logon (the next logon fills in and takes the new password).
// Pictures go to /tmp/png/su/.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uPassHash.h"
#include "core/uLocalDB.h"
#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "shell/uLogonC.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uMainForm.h"
#include "shell/uMainOpenPage.h"
#include "shell/uGlobals.h"
#include "shell/uRecordNo.h"
#include "shell/uReUserPass.h"
#include "shell/uReUserPassC.h"
#include "shell/uShellRoutes.h"
#include "shell/uSwitchUser.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"
#include "ui/uPopupList.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// A page that may refuse to close (its property "refuse").
class TFrRefusing : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrRefusing(QWidget* owner) : TFrFrameParentClient(owner) { new QVBoxLayout(this); }
  void ClosePage(bool& IsClose) override { IsClose = !property("refuse").toBool(); }
};

// The clerk in the server's store: copies of the main user's rows of the
// demo company under a new id, logon name and group.
constexpr const char* kClerkID = "C0FFEE00000000000000000000000001";
constexpr const char* kClerkRole = "C0FFEE00000000000000000000000002";
void AddClerk(const std::string& storeFile) {
  TSQLiteDB db(storeFile);
  db.Open();
  const std::string mainID = "(SELECT us_CNID FROM b_user WHERE us_IsMain = 1 AND UserCode = 1)";
  const std::string uid = std::string("x'") + kClerkID + "'", rid = std::string("x'") + kClerkRole + "'";
  auto copy = [&](const char* table, const std::string& where, const std::string& sets) {
    db.ExecSql(std::string("DROP TABLE IF EXISTS temp.t_copy"));
    db.ExecSql(std::string("CREATE TEMP TABLE t_copy AS SELECT * FROM ") + table + " WHERE " + where);
    db.ExecSql("UPDATE temp.t_copy SET " + sets);
    db.ExecSql(std::string("INSERT INTO ") + table + " SELECT * FROM temp.t_copy");
  };
  copy("b_prvlg", "prv_ID = (SELECT au_RoleID FROM b_userbook WHERE au_CNID = " + mainID + ")",
       "prv_ID = " + rid + ", prv_IsMain = 0, prv_Name = '店员组'");
  copy("b_userbook", "au_CNID = " + mainID,
       "au_CNID = " + uid + ", au_LoginName = '店员', au_LoginPass = '', au_InitPass = '" + EncryptStr("2") +
           "', au_RoleID = " + rid + ", au_Afflts = '1', au_Books = '1'");
  copy("c_customer", "cn_ID = " + mainID, "cn_ID = " + uid + ", cn_Name = '店员甲', cn_Code = 'DY01'");
  copy("b_user", "us_CNID = " + mainID, "us_CNID = " + uid + ", us_IsMain = 0");
}

class SessionUserTest : public ::testing::Test {
 protected:
  TTempDir Dir;
  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TUserMain> DB;
  TRecNo Catalog;
  std::unique_ptr<TfMainForm> Form;
  std::mutex SentLock;
  std::vector<std::string> Sent;  // the operations run locally

  void SetUp() override {
    EnsureGuiApp();
    TDlg::InstallHooks();
    CreatePopupList();
    RegisterLogonDBRead();
    RegisterShellRoutes();
    DataPostEx.SetLocalRunner([this](const std::string& req, std::string& ans) {
      {
        std::lock_guard<std::mutex> g(SentLock);
        Sent.push_back(req);
      }
      TLocalDB().LocalData(req, ans);
    });
    Demo = std::make_unique<TDemoServer>(&AddClerk);
    DB = std::make_unique<TUserMain>();
    DB->InitData(UserMain->ServerData());
    UserMainDB = DB.get();
    RecCatalog = &Catalog;
    TPageFrames::Clear();
    TPageFrames::Register("TFrInvList", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrRefusing(owner); });
    TfMainForm::SetNetTestWork([] {});
    Form = std::make_unique<TfMainForm>(QString::fromStdString(Dir.File("lm.ini")));
    MainOpenPage = new TMainOpenPage(Form->sPC_Client);
    Form->InitMainForm();
  }
  void TearDown() override {
    ASSERT_TRUE(PumpEventsUntil([] { return TMTimerTask::RunningCount() == 0; }, std::chrono::seconds(60)));
    delete MainOpenPage;
    MainOpenPage = nullptr;
    Form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfMainForm::SetNetTestWork(nullptr);
    TPageFrames::Clear();
    RecCatalog = nullptr;
    UserMainDB = nullptr;
    DB.reset();
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
    TDlg::RemoveHooks();
  }

  QWidget* OpenPage(int id) {
    MainOpenPage->OpenPage(mtTFrInvList, id, "", otNode, ISuperObject());
    return MainOpenPage->FindTab(TMainOpenPage::TabName(mtTFrInvList, id));
  }
  int SentOf(const std::string& fun) {
    std::lock_guard<std::mutex> g(SentLock);
    return static_cast<int>(std::count_if(Sent.begin(), Sent.end(), [&](const std::string& r) {
      return r.find("\"" + fun + "\"") != std::string::npos;
    }));
  }
  // The switch dialog shown, its remembered users read.
  std::unique_ptr<TFSwitchUser> OpenSwitch() {
    auto dlg = std::make_unique<TFSwitchUser>(Form.get());
    ShowForDriving(dlg.get());
    EXPECT_TRUE(PumpEventsUntil([&] { return dlg->Tasks().Pending() == 0; }));
    QCoreApplication::processEvents();
    return dlg;
  }
  static void Switch(TFSwitchUser* dlg, const QString& user, const QString& pass) {
    dlg->pb_User->setText(user);
    dlg->edt_Pass->setText(pass);
    QTest::mouseClick(dlg->btn_Logon, Qt::LeftButton);
  }
  static bool WaitSwitch(TFSwitchUser* dlg) {
    return PumpEventsUntil([dlg] { return !dlg->Controller().Running(); }, std::chrono::seconds(60));
  }
};

}  // namespace

TEST_F(SessionUserTest, AClerkSwitchesInOnlyWithTheWorkTabsClosedAndAFailedSwitchKeepsTheUser) {
  ASSERT_EQ(UserMain->U_LoginName(), "演示");
  EXPECT_FALSE(Form->btn_Gold->isHidden()) << "the administrator sees the counters";
  QWidget* kept = OpenPage(2002);
  OpenPage(1002);
  ASSERT_EQ(Form->sPC_Client->count(), 3);
  kept->findChild<TFrRefusing*>()->setProperty("refuse", true);

  std::unique_ptr<TFSwitchUser> dlg = OpenSwitch();
  EXPECT_EQ(dlg->pb_User->text(), Q("演示")) << "the signed-on user";
  dlg->pb_User->ShowPopup();
  ASSERT_EQ(FPopupList()->lvMain->topLevelItemCount(), 1);
  EXPECT_EQ(FPopupList()->lvMain->topLevelItem(0)->text(0), Q("演示")) << "the users remembered here";
  dlg->pb_User->ClosePopup();
  dlg->edt_Pass->setText("2");
  GrabPng(dlg.get(), "su", "switch_user.png");

  // a page that refuses to close: nothing is sent, the others are closed
  {
    TipLog tips;
    Switch(dlg.get(), Q("店员"), "2");
    EXPECT_EQ(tips.tips.back(), cMsgCloseTabsFirst);
    EXPECT_FALSE(dlg->Controller().Running());
    EXPECT_FALSE(dlg->IsWaitOpen());
    EXPECT_EQ(SentOf("SwitchUser"), 0);
    EXPECT_EQ(Form->sPC_Client->count(), 2);
    EXPECT_EQ(Form->sPC_Client->widget(1), kept);
    EXPECT_EQ(UserMain->U_LoginName(), "演示");
  }
  kept->findChild<TFrRefusing*>()->setProperty("refuse", false);

  // a wrong password: one tip that says why, the old user stays
  {
    TipLog tips;
    Switch(dlg.get(), Q("店员"), "3");
    ASSERT_TRUE(WaitSwitch(dlg.get()));
    EXPECT_EQ(tips.tips, std::vector<std::string>{"切换失败：初始密码不正确！"});
    EXPECT_NE(dlg->result(), 6);
    EXPECT_EQ(UserMain->U_LoginName(), "演示");
  }
  // an unknown user
  {
    TipLog tips;
    Switch(dlg.get(), Q("无此人"), "2");
    ASSERT_TRUE(WaitSwitch(dlg.get()));
    EXPECT_EQ(tips.tips, std::vector<std::string>{"切换失败：用户账号不存在！"});
  }

  // the server stopped: the switch fails, the old user stays
  Demo->Srv().Stop();
  {
    TipLog tips;
    Switch(dlg.get(), Q("店员"), "2");
    EXPECT_TRUE(dlg->IsWaitOpen());
    ASSERT_TRUE(WaitSwitch(dlg.get()));
    ASSERT_EQ(tips.tips.size(), 1u) << "one tip, not a reason covered by a second one";
    EXPECT_EQ(tips.tips.back().rfind("切换失败：", 0), 0u) << tips.tips.back();
    EXPECT_GT(tips.tips.back().size(), std::string("切换失败：").size()) << "and why";
    EXPECT_FALSE(dlg->IsWaitOpen());
    EXPECT_NE(dlg->result(), 6);
    EXPECT_EQ(UserMain->U_LoginName(), "演示");
    EXPECT_EQ(UserMainDB->U_LoginName(), "演示");
    EXPECT_EQ(Form->sPC_Client->count(), 1) << "the work tabs are closed all the same";
  }
  Demo->Srv().Start();

  // a password with blanks around it switches to the clerk
  OpenPage(1002);
  {
    TipLog tips;
    Switch(dlg.get(), Q("店员"), "  2  ");
    ASSERT_TRUE(WaitSwitch(dlg.get()));
    EXPECT_NE(std::find(tips.tips.begin(), tips.tips.end(), cMsgSwitchDone), tips.tips.end());
  }
  EXPECT_EQ(dlg->result(), 6);
  EXPECT_EQ(Form->sPC_Client->count(), 1) << "only 首页 stays";
  EXPECT_EQ(Form->sPC_Client->tabText(0), Q("首页"));
  EXPECT_EQ(UserMain->U_LoginName(), "店员");
  EXPECT_EQ(UserMain->U_ID(), kClerkID);
  EXPECT_EQ(UserMainDB->U_LoginName(), "店员") << "the data layer's context too";
  EXPECT_FALSE(UserMainDB->Role().IsMain());
  EXPECT_EQ(UserMain->E_Lname(), "演示账户") << "same company";
  EXPECT_TRUE(Form->btn_Gold->isHidden()) << "no counters for a clerk's group";
  EXPECT_TRUE(Form->btn_Yuanbao->isHidden());
  EXPECT_EQ(Form->StatusPanel(3)->text(), Q("店员甲"));
}

TEST_F(SessionUserTest, ASwitchWaitsForTheBackgroundTasksStillRunning) {
  std::unique_ptr<TFSwitchUser> dlg = OpenSwitch();
  std::shared_ptr<TGate> gate = TGate::Make();
  ExeTask(nullptr, nullptr, [gate](ISuperObject&) {
    gate->Wait();
    gate->Done();
  });
  Switch(dlg.get(), Q("店员"), "2");
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg->Controller().Waiting(); }, std::chrono::seconds(60)))
      << "the server's answer is in";
  QTest::qWait(100);
  EXPECT_EQ(UserMain->U_LoginName(), "演示") << "not applied while a task runs";
  EXPECT_TRUE(dlg->IsWaitOpen());
  gate->Open();
  ASSERT_TRUE(WaitSwitch(dlg.get()));
  EXPECT_EQ(UserMain->U_LoginName(), "店员");
  EXPECT_EQ(dlg->result(), 6);

  // and back to the administrator, whose counters show again
  std::unique_ptr<TFSwitchUser> back = OpenSwitch();
  Switch(back.get(), Q("演示"), "1");
  ASSERT_TRUE(WaitSwitch(back.get()));
  EXPECT_EQ(UserMain->U_LoginName(), "演示");
  EXPECT_FALSE(Form->btn_Gold->isHidden());
}

TEST_F(SessionUserTest, AChangedPasswordHoldsForTheSessionAndTheRememberedLogon) {
  TFReUserPass dlg(Form.get());
  ShowForDriving(&dlg);
  auto change = [&](const char* pass, const char* passR) {
    TipLog tips;
    dlg.edt_Pass->setText(Q(pass));
    dlg.edt_PassR->setText(Q(passR));
    QTest::mouseClick(dlg.btn_Logon, Qt::LeftButton);
    return tips.tips.empty() ? std::string() : tips.tips.back();
  };
  EXPECT_EQ(change("new1", "new2"), cMsgPassNotSame);
  EXPECT_TRUE(dlg.edt_PassR->property("err").toBool()) << "the confirmation is marked";
  EXPECT_EQ(SentOf("ExEditPass"), 0) << "two different boxes send nothing";
  EXPECT_NE(dlg.result(), 6);
  GrabPng(&dlg, "su", "change_password.png");

  const std::string oldIdentity = UserMain->GetUserData();
  EXPECT_EQ(change(" n'ew/1 ", "n'ew/1"), cMsgPassChanged);
  EXPECT_EQ(dlg.result(), 6);
  EXPECT_EQ(SentOf("ExEditPass"), 1);
  const std::string cipher = PassCipher("n'ew/1");
  EXPECT_EQ(UserMain->U_LoginPass(), cPassSetMark) << "the logon row holds the mark, never the password";
  EXPECT_NE(UserMain->GetUserData().find(cipher), std::string::npos);
  EXPECT_NE(UserMainDB->GetUserData().find(cipher), std::string::npos) << "shared by both contexts";

  // the server takes the session's next requests, not those of the old identity
  ISuperObject probe = TSwitchUserC::SwitchRequest("演示", "n'ew/1");
  EXPECT_TRUE(DataPostEx.Exe("LogonDBSave", "SwitchUser", probe, true).B("Result"));
  EXPECT_FALSE(SrvPost(Demo->Srv(), "LogonDBSave", "SwitchUser", probe.AsJSon(), oldIdentity).B("Result"));

  // the remembered logon fills in the new password and signs on with it
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT au_Pass FROM s_logonuser").At(0).S("au_Pass"), cipher);
  TLogonC next;
  next.InitData();
  EXPECT_EQ(next.SelUserName(), "演示");
  EXPECT_EQ(next.SelUserPassText(), "n'ew/1");
  EXPECT_TRUE(TLogonC::ExeLogon(next.SubmitData()).B("Result"));
}

TEST_F(SessionUserTest, ARememberedUserWithoutHisPasswordStaysWithout) {
  SQLiteDB->ExecSql("UPDATE s_logonuser SET au_Pass = ''");
  TakeNewPass(PassCipher("other"));
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT au_Pass FROM s_logonuser").At(0).S("au_Pass"), "");
  EXPECT_NE(UserMain->GetUserData().find(PassCipher("other")), std::string::npos);
}

TEST_F(SessionUserTest, TheSystemMenuOpensBothDialogsAsTheProgramInstallsThem) {
  RegisterShellScreens();
  std::vector<std::string> shown;
  TModalDriver driver([&](QDialog* d) {
    shown.push_back(d->metaObject()->className());
    return 2;
  });
  Form->MenuAction("miColorDialog1")->trigger();
  // the menu refuses the demo account "更改密码": a company of another id
  ISuperObject notDemo = Demo->Reply().Clone();
  notDemo.O("AccUnt").SetI("acc_ID", 2);
  Demo->Ctx().InitData(notDemo);
  Form->MenuAction("miSysDialogs")->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"TFSwitchUser", "TFReUserPass"}));
  TfMainForm::SetScreens({});
}

// Keys only: Enter in the logon name holding text goes on to the password
// (and sends nothing); in an empty name it stays; Enter in the password
// switches.
TEST_F(SessionUserTest, TheKeysAloneSwitchTheUser) {
  std::unique_ptr<TFSwitchUser> dlg = OpenSwitch();
  dlg->pb_User->setFocus();
  dlg->pb_User->clear();
  // Enter in the open list of remembered users takes the user
  dlg->pb_User->ShowPopup();
  QTest::keyClick(dlg->pb_User, Qt::Key_Down);
  QTest::keyClick(dlg->pb_User, Qt::Key_Return);
  EXPECT_EQ(dlg->pb_User->text(), Q("演示"));
  EXPECT_FALSE(FPopupList()->isVisible());
  dlg->pb_User->setFocus();
  dlg->pb_User->clear();
  QTest::keyClick(dlg->pb_User, Qt::Key_Return);
  EXPECT_TRUE(dlg->pb_User->hasFocus()) << "an empty name keeps the focus";
  dlg->pb_User->insert(Q("店员"));  // as an input method gives it
  QTest::keyClick(dlg->pb_User, Qt::Key_Return);
  EXPECT_TRUE(dlg->edt_Pass->hasFocus());
  EXPECT_EQ(dlg->pb_User->text(), Q("店员"));
  EXPECT_FALSE(dlg->Controller().Running()) << "nothing sent yet";
  EXPECT_EQ(SentOf("SwitchUser"), 0);
  QTest::keyClicks(dlg->edt_Pass, "2");
  EXPECT_EQ(dlg->pb_User->text(), Q("店员")) << "the password went to its own box";
  QTest::keyClick(dlg->edt_Pass, Qt::Key_Return);
  ASSERT_TRUE(WaitSwitch(dlg.get()));
  EXPECT_EQ(dlg->result(), 6);
  EXPECT_EQ(UserMain->U_LoginName(), "店员");
}

#include "uSwitchUser_test.moc"
