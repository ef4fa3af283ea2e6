// The logon dialog offscreen against the real stand-in server: a clean
// program folder opens on the account switch; the demo company signs on by
// clicks and by keys and the start-up loader runs once; refusals keep the
// dialog usable with the focus on the password; with the server stopped the
// offline check answers; a remembered password with a quote signs on again;
// a failing loader is undone and the next logon loads once more; the update
// offer comes before loading; tasks of a dialog that is gone are dropped.
// Pictures of both frames go to /tmp/png/lg/.

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uServerDB.h"
#include "core/uStrFun.h"
#include "platform/CaptionedControls.h"
#include "server/uSrvLogon.h"
#include "shell/uLogon.h"
#include "shell/uLogonC.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonSwitch.h"
#include "shell/uRegDBSave.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/FadeIn.h"
#include "support/GuiTest.h"
#include "support/LogonWorld.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "ui/uPopupList.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// What the program's start-up loader would do, recorded: each load makes a
// synchroniser that the undo frees; a load may be told to fail.
struct TFakeMain {
  int Loads = 0;
  int Live = 0;
  int MaxLive = 0;
  std::string FailWith;
  std::vector<QString> Seen;  // the wait panel's text after the loader's first message
  bool PanelOpen = false;
  std::vector<std::string> Order;
  QString GrabAs;  // a picture of the dialog while loading

  TFakeMain() {
    SetLoadMainHook(
        [this] {
          Order.push_back("load");
          ++Loads;
          ++Live;
          MaxLive = std::max(MaxLive, Live);
          ShowLogonMess("加载基础模块..");
          if (Tfrm_Logon* d = LogonForm()) {
            Seen.push_back(d->lbl_Tip->text());
            PanelOpen = d->IsWaitPanelOpen() && d->apReadData->IsSpinning();
            if (!GrabAs.isEmpty()) GrabPng(d, "lg", GrabAs);
            GrabAs.clear();
          }
          if (!FailWith.empty()) {
            const std::string m = FailWith;
            FailWith.clear();
            throw std::runtime_error(m);
          }
        },
        [this] { --Live; });
  }
  ~TFakeMain() { SetLoadMainHook(nullptr, nullptr); }
};

class LogonDialogTest : public ::testing::Test {
 protected:
  TTempDir SrvDir;
  std::unique_ptr<TTestDB> Local = std::make_unique<TTestDB>();
  TStandInServer Srv{SrvDir.File("srv")};
  TFakeMain Main;
  int Terminated = 0;

  void SetUp() override {
    PrepareLogonDialog();
    SetLogonTerminateHook([this] { ++Terminated; });
    Srv.Start();
  }
  void TearDown() override {
    EndLogonDialog();
    Srv.Stop();
  }

  // A clean program folder: a fresh copy of the database file.
  void CleanFolder() {
    Local.reset();
    Local = std::make_unique<TTestDB>();
  }

  // Shows the dialog and waits for its first frame.
  Tfrm_Logon* Open() {
    ShowLogon();
    Tfrm_Logon* d = LogonForm();
    EXPECT_NE(d, nullptr);
    if (!d) return nullptr;
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, 30000));
    EXPECT_TRUE(WaitFadedIn(d->CurrentFrame()));
    return d;
  }
  template <class T>
  T* Frame(Tfrm_Logon* d) {
    return d ? qobject_cast<T*>(d->CurrentFrame()) : nullptr;
  }
  // Waits until the frame of that class is shown.
  template <class T>
  T* WaitFrame(Tfrm_Logon* d) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame<T>(d) != nullptr; }, 30000));
    EXPECT_TRUE(WaitFadedIn(Frame<T>(d)));  // the frames come up out of a blur
    return Frame<T>(d);
  }
  // Waits until a logon started on the dialog has ended: the dialog closed
  // (signed on) or usable again.
  void WaitLogon(const QPointer<Tfrm_Logon>& d) {
    QTest::qWait(50);  // the frame's buttons reach the dialog after their own handler
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !d || (!d->IsLogonRunning() && !d->IsWaitPanelOpen() && d->Tasks().Pending() == 0); }, 15000));
    QTest::qWait(20);
  }
  static void ClearTip() {
    if (TFHintDlg* tip = TFHintDlg::Existing()) tip->lbl->clear();
  }
  static QString Tip() {
    TFHintDlg* tip = TFHintDlg::Existing();
    return tip ? tip->lbl->text() : QString();
  }
  // The logon of the demo company, straight through the controller.
  ISuperObject DemoReply(bool isPass = false) {
    TLogonC c;
    c.SetSelAccNM(cLogonDemoAcc);
    c.SetSelBookName(cLogonDefBook);
    c.SetSelAffltName(cLogonDefAff);
    c.SetSelUserName(cLogonDemoUser);
    c.SetSelUserPass(cLogonDemoPass);
    c.SetIsSavePass(isPass);
    return TLogonC::ExeLogon(c.SubmitData());
  }
};

// Clicks the cell of a drop-down row in a column.
void ClickRow(QTreeWidget* lv, int row, int column) {
  QTreeWidgetItem* item = lv->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  QRect r = lv->visualItemRect(item);
  QPoint at(lv->header()->sectionViewportPosition(column) + 4, r.center().y());
  QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, at);
}

std::vector<std::string> RowTexts(QTreeWidget* lv, int column) {
  std::vector<std::string> out;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) out.push_back(lv->topLevelItem(i)->text(column).toStdString());
  return out;
}

}  // namespace

TEST_F(LogonDialogTest, FirstStartSignsOnToTheDemoByClicksAndByKeys) {
  // a link: clicked, or reached by Tab from the frame's focused input and
  // pressed by Enter
  const auto clickLink = [](Tfrm_Logon*, QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
  const auto keyLink = [](Tfrm_Logon* d, QToolButton* b) {
    for (int n = 0; n < 12 && d->focusWidget() != b; ++n) QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(d->focusWidget(), b) << "Tab reaches " << b->text().toStdString();
    QTest::keyClick(b, Qt::Key_Return);
  };
  struct {
    const char* how;
    std::function<void(Tfrm_Logon*, QToolButton*)> link;
    std::function<void(Tfrm_Logon*, TFrLogonMain*)> press;
  } const ways[] = {
      {"clicks", clickLink, [](Tfrm_Logon*, TFrLogonMain* f) { QTest::mouseClick(f->btn_Logon, Qt::LeftButton); }},
      {"keys", keyLink,
       [](Tfrm_Logon* d, TFrLogonMain* f) {
         f->pb_User->setFocus();
         QTest::keyClick(f->pb_User, Qt::Key_Return);
         ASSERT_EQ(d->focusWidget(), f->edt_Pass) << "Enter in the user box goes to the password";
         QTest::keyClick(f->edt_Pass, Qt::Key_Return);
         ASSERT_EQ(d->focusWidget(), f->btn_Logon) << "Enter in the password goes to the button";
         QTest::keyClick(d->focusWidget(), Qt::Key_Return);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    CleanFolder();
    TMsgAnswers boxes;
    const int loadsBefore = Main.Loads;
    QPointer<Tfrm_Logon> d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lbl_Ver->text(), Q("恒算宝V9  2.30.528"));

    // a clean folder: the switch with an empty account and the defaults
    auto* sw = Frame<TFrLogonSwitch>(d);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->pb_Acc->text(), QString());
    EXPECT_EQ(sw->pb_Book->text(), Q("默认账套"));
    EXPECT_EQ(sw->pb_Aff->text(), Q("总部"));
    EXPECT_TRUE(sw->imgAccTip->isVisible());
    EXPECT_EQ(sw->imgAccTip->text(), Q("提示：公司账户为您注册时所用的手机号码."));
    EXPECT_EQ(boxes.Count(), 0) << "the shipped file is current: no old-database message";
    if (std::string(way.how) == "clicks") GrabPng(d, "lg", "switch_frame.png");

    way.link(d, sw->sSpeedButton1);  // 直接登录
    auto* main = WaitFrame<TFrLogonMain>(d);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->pb_User->text(), Q("admin")) << "nobody remembered for the account";
    EXPECT_EQ(main->edt_Pass->text(), QString());
    EXPECT_EQ(main->lbl_Info->text(), Q("默认账套->总部"));

    way.link(d, main->btn_Dome);  // 演示账号: fills in, sends nothing
    QTest::qWait(50);
    EXPECT_EQ(main->pb_User->text(), Q("演示"));
    EXPECT_EQ(main->edt_Pass->text(), Q("1"));
    EXPECT_FALSE(main->chk_AutoPass->isChecked());
    EXPECT_EQ(d->LogonC()->SelAccNM(), "演示账户");
    EXPECT_FALSE(d->IsLogonRunning());
    EXPECT_EQ(Main.Loads, loadsBefore);
    if (std::string(way.how) == "clicks") {
      GrabPng(d, "lg", "main_frame.png");
      Main.GrabAs = "loading_program.png";
    }

    ClearTip();
    way.press(d, main);
    WaitLogon(d);
    EXPECT_FALSE(d) << "the dialog closes once the program is loaded";
    EXPECT_NE(Tip(), Q(cMsgLogonOffline)) << "signed on online: no offline notice";
    EXPECT_EQ(Main.Loads, loadsBefore + 1);
    ASSERT_FALSE(Main.Seen.empty());
    EXPECT_EQ(Main.Seen.back(), Q("加载基础模块..")) << "the loader's texts show on the dialog";
    EXPECT_TRUE(Main.PanelOpen) << "while loading, the wait panel spins";
    ASSERT_NE(UserMain, nullptr);
    EXPECT_EQ(UserMain->E_Lname(), "演示账户");
    EXPECT_EQ(UserMain->A_Name(), "总部");
    EXPECT_EQ(UserMain->U_LoginName(), "演示");
    // the next way is a new run of the program
    delete UserMain;
    UserMain = nullptr;
    Main.Live = 0;
  }
  EXPECT_EQ(Main.MaxLive, 1);

  // Signed on once, the demo is remembered: the dialog opens on the logon
  // frame, and the switch lists the demo's book and branch.
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  auto* main = Frame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->pb_User->text(), Q("演示"));
  EXPECT_EQ(main->edt_Pass->text(), QString()) << "the password was not to be remembered";
  main->pb_User->ShowPopup();
  EXPECT_EQ(RowTexts(FPopupList()->lvMain, 0), std::vector<std::string>{"演示"}) << "the account's users";
  main->pb_User->ClosePopup();
  QTest::mouseClick(main->btn_Switch, Qt::LeftButton);
  auto* sw = WaitFrame<TFrLogonSwitch>(d);
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->pb_Acc->text(), Q("演示账户"));
  EXPECT_FALSE(sw->imgAccTip->isVisible()) << "no hint over the demo account";
  struct {
    hsp::CapPopupBox* box;
    std::vector<std::string> rows;
  } const lists[] = {{sw->pb_Acc, {"演示账户"}}, {sw->pb_Book, {"默认账套"}}, {sw->pb_Aff, {"总部"}}};
  for (const auto& l : lists) {
    l.box->ShowPopup();
    EXPECT_TRUE(FPopupList()->isVisible());
    EXPECT_EQ(RowTexts(FPopupList()->lvMain, 0), l.rows) << l.box->objectName().toStdString();
    EXPECT_EQ(RowTexts(FPopupList()->lvMain, 1), std::vector<std::string>(l.rows.size(), ""))
        << "the account in the box cannot be forgotten";
    l.box->ClosePopup();
  }
}

TEST_F(LogonDialogTest, AnOldDatabaseFileIsReported) {
  struct {
    const char* what;
    const char* change;
  } const cases[] = {
      {"an older version", "UPDATE z_var SET ver = 0"},
      {"no version at all", "DROP TABLE z_var"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CleanFolder();
    Local->DB().ExecSql(c.change);
    TMsgAnswers boxes;
    QPointer<Tfrm_Logon> d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"数据库版本过旧，请及时升级恒算宝.\n否则可能造成数据不准！"});
    EXPECT_NE(Frame<TFrLogonSwitch>(d), nullptr) << "the first frame is shown all the same";
    EXPECT_FALSE(d->IsWaitPanelOpen());
    delete d.data();
  }
}

TEST_F(LogonDialogTest, RefusalsKeepTheDialogUsable) {
  TMsgAnswers boxes;
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  QTest::mouseClick(Frame<TFrLogonSwitch>(d)->sSpeedButton1, Qt::LeftButton);
  auto* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  QTest::mouseClick(main->btn_Dome, Qt::LeftButton);
  struct {
    const char* what;
    QString user, pass;
    QString tip;
    QWidget* marked;
  } const cases[] = {
      {"no user", "", "1", Q("请输入有效的账号！"), main->pb_User},
      {"no password", Q("演示"), "  ", Q("请输入有效的密码！"), main->edt_Pass},
      {"the server's refusal", Q("演示"), "9", Q("初始密码不正确！"), nullptr},
      {"an unknown user", Q("没有的人"), "1", Q("用户账号不存在！"), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTip();
    main->pb_User->setText(c.user);
    main->edt_Pass->setText(c.pass);
    QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
    WaitLogon(d);
    ASSERT_TRUE(d);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Frame<TFrLogonMain>(d), main) << "the logon frame stays";
    EXPECT_TRUE(main->btn_Logon->isEnabled());
    if (c.marked) {
      EXPECT_TRUE(c.marked->property("err").toBool()) << "the box is marked";
    } else {
      EXPECT_EQ(d->focusWidget(), main->edt_Pass) << "the password gets the focus";
    }
  }
  EXPECT_EQ(Main.Loads, 0);
  EXPECT_EQ(UserMain, nullptr);
  EXPECT_EQ(boxes.Count(), 0);

  // a choice without an account goes back to the switch, sending nothing
  ClearTip();
  d->LogonC()->SetSelAccNM("");
  main->pb_User->setText(Q("演示"));
  main->edt_Pass->setText("1");
  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  EXPECT_NE(WaitFrame<TFrLogonSwitch>(d), nullptr);
  EXPECT_EQ(Tip(), Q("企业主账户、账套或机构信息不全，请检查！"));
  EXPECT_FALSE(d->IsLogonRunning());
}

TEST_F(LogonDialogTest, WithTheServerStoppedTheOfflineCheckAnswers) {
  ASSERT_TRUE(DemoReply().B("Result")) << "the demo signed on here once";
  Srv.Stop();  // the client is left on a held port that refuses, not the freed one
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  struct {
    const char* account;
    const char* user;
    bool signsOn;
    QString tip;
  } const cases[] = {
      {"从未登录的公司", "admin", false, Q("企业账户不存在，请在线登录！")},
      {"演示账户", "演示", true, Q(cMsgLogonOffline)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    if (!Frame<TFrLogonSwitch>(d)) {
      QTest::mouseClick(Frame<TFrLogonMain>(d)->btn_Switch, Qt::LeftButton);
      WaitFrame<TFrLogonSwitch>(d);
    }
    auto* sw = Frame<TFrLogonSwitch>(d);
    ASSERT_NE(sw, nullptr);
    sw->pb_Acc->setText(Q(c.account));
    QTest::mouseClick(sw->btn4, Qt::LeftButton);  // 确 定
    auto* main = WaitFrame<TFrLogonMain>(d);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->pb_User->text(), Q(c.user)) << "the account's last user, else admin";
    main->edt_Pass->setText("1");
    ClearTip();
    QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
    WaitLogon(d);
    EXPECT_EQ(!d, c.signsOn);
    // refused: the reason; signed on: the notice that this is offline
    EXPECT_EQ(Tip(), c.tip);
    if (!c.signsOn) EXPECT_TRUE(main->btn_Logon->isEnabled());
    else if (TFHintDlg* tip = TFHintDlg::Existing()) GrabPng(tip, "lg", "offline_notice.png");
  }
  EXPECT_EQ(Main.Loads, 1);
  ASSERT_NE(UserMain, nullptr);
  EXPECT_EQ(UserMain->E_Lname(), "演示账户");
}

TEST_F(LogonDialogTest, RememberedPasswordWithAQuoteSignsOnAgain) {
  // a company whose main user's password holds a quote and a slash
  const std::string phone = "13700137000", pass = "it's/1";
  ISuperObject reg = ISuperObject::Object();
  reg.SetS("C", "引号商行");
  reg.SetS("T", phone);
  reg.SetI("D", 0);
  reg.SetS("Logon", "Logon");
  ASSERT_TRUE(DataPostEx.Exe("LogonDBSave", "VerCodeReg", reg, true).B("Result"));
  reg.SetS("P", EncryptStr(FilteredSqlStr(pass)));
  reg.SetS("VC", SrvSentCode(Srv, phone, cSrvCodeReg));
  ASSERT_TRUE(DataPostEx.Exe("RegDBSave", "RegUser", reg, true).B("Result"));
  ASSERT_TRUE(DemoReply().B("Result")) << "the demo signed on here too";

  // first logon: typed, remembered
  {
    QPointer<Tfrm_Logon> d = Open();
    ASSERT_TRUE(d);
    QTest::mouseClick(Frame<TFrLogonMain>(d)->btn_Switch, Qt::LeftButton);
    auto* sw = WaitFrame<TFrLogonSwitch>(d);
    ASSERT_NE(sw, nullptr);
    sw->pb_Acc->setText(QString::fromStdString(phone));
    QTest::mouseClick(sw->btn4, Qt::LeftButton);
    auto* main = WaitFrame<TFrLogonMain>(d);
    ASSERT_NE(main, nullptr);
    main->pb_User->setText(Q("admin"));
    main->edt_Pass->setText(QString::fromStdString(pass));
    main->chk_AutoPass->setChecked(true);
    QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
    WaitLogon(d);
    ASSERT_FALSE(d) << Tip().toStdString();
    delete UserMain;
    UserMain = nullptr;
  }
  // again: the account chosen from the switch's list (both were signed on
  // today, so either may come first)
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  if (auto* first = Frame<TFrLogonMain>(d)) QTest::mouseClick(first->btn_Switch, Qt::LeftButton);
  auto* sw = WaitFrame<TFrLogonSwitch>(d);
  ASSERT_NE(sw, nullptr);
  QTreeWidget* lv = FPopupList()->lvMain;
  auto rowOf = [&](const std::string& text) {
    const std::vector<std::string> rows = RowTexts(lv, 0);
    return static_cast<int>(std::find(rows.begin(), rows.end(), text) - rows.begin());
  };
  sw->pb_Acc->ShowPopup();
  ClickRow(lv, rowOf(phone), 0);
  EXPECT_EQ(sw->pb_Acc->text().toStdString(), phone);
  EXPECT_FALSE(FPopupList()->isVisible()) << "choosing closes the list";

  // the demo, not in the box, can be forgotten; the account in the box cannot
  sw->pb_Acc->ShowPopup();
  std::vector<std::string> rows = RowTexts(lv, 0);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{phone, "演示账户"}));
  EXPECT_EQ(lv->topLevelItem(rowOf(phone))->text(1), QString());
  EXPECT_EQ(lv->topLevelItem(rowOf("演示账户"))->text(1), Q("x"));
  {
    TMsgAnswers yes({true});
    ClickRow(lv, rowOf("演示账户"), 1);
    EXPECT_EQ(yes.Texts(), std::vector<std::string>{"确定要删除演示账户登录信息吗？"});
  }
  EXPECT_EQ(Tip(), Q("删除成功！"));
  sw->pb_Acc->ShowPopup();
  EXPECT_EQ(RowTexts(lv, 0), std::vector<std::string>{phone});
  sw->pb_Acc->ClosePopup();

  // the boxes show the remembered user and password as typed
  QTest::mouseClick(sw->btn4, Qt::LeftButton);
  auto* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->pb_User->text(), Q("admin"));
  EXPECT_EQ(main->edt_Pass->text().toStdString(), pass);
  EXPECT_TRUE(main->chk_AutoPass->isChecked());
  ClearTip();
  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  WaitLogon(d);
  EXPECT_FALSE(d) << "signed on with the remembered password: " << Tip().toStdString();
  EXPECT_EQ(Main.Loads, 2);
}

TEST_F(LogonDialogTest, AFailingLoaderIsUndoneAndTheNextLogonLoadsOnce) {
  TMsgAnswers boxes;
  ASSERT_TRUE(DemoReply().B("Result"));
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  auto* main = Frame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  main->edt_Pass->setText("1");
  Main.FailWith = "记录类型 1001 的目录行有误";

  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  // a second press while the logon runs starts nothing
  d->SubmitClick();
  WaitLogon(d);
  ASSERT_TRUE(d) << "the dialog stays";
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"记录类型 1001 的目录行有误"});
  EXPECT_EQ(Main.Loads, 1);
  EXPECT_EQ(Main.Live, 0) << "what the loader made is freed";
  EXPECT_EQ(UserMain, nullptr) << "and the logon context";
  EXPECT_FALSE(d->IsWaitPanelOpen());
  EXPECT_TRUE(main->btn_Logon->isEnabled());
  EXPECT_EQ(d->focusWidget(), main->edt_Pass);
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM s_errlog WHERE err_Text = '记录类型 1001 的目录行有误'")
                .At(0)
                .I("n"),
            1)
      << "recorded in the error table";

  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  WaitLogon(d);
  EXPECT_FALSE(d);
  EXPECT_EQ(Main.Loads, 2);
  EXPECT_EQ(Main.Live, 1);
  EXPECT_EQ(Main.MaxLive, 1) << "never two synchronisers";
  EXPECT_NE(UserMain, nullptr);
}

TEST_F(LogonDialogTest, TheUpdateOfferComesBeforeLoading) {
  const ISuperObject reply = DemoReply();
  ASSERT_TRUE(reply.B("Result"));
  struct {
    const char* what;
    bool updaterStarted;
    std::vector<std::string> order;
    int terminated;
  } const cases[] = {
      {"offer declined or failed: the logon goes on", false, {"offer", "load"}, 0},
      {"updater started: the program ends", true, {"offer"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Main.Order.clear();
    Terminated = 0;
    std::string offered;
    SetShowUpdateHook([&](const ISuperObject& offer) {
      Main.Order.push_back("offer");
      offered = offer.S("au_VerName");
      return c.updaterStarted;
    });
    QPointer<Tfrm_Logon> d = Open();
    ASSERT_TRUE(d);
    ISuperObject answer = reply.Clone();
    answer.SetO("Up", ISuperObject::Parse(R"({"au_FileName": "hs230529", "au_VerName": "2.30.529"})"));
    d->DoFunEnd(answer);
    QTest::qWait(20);
    EXPECT_EQ(Main.Order, c.order);
    EXPECT_EQ(offered, "2.30.529");
    EXPECT_EQ(Terminated, c.terminated);
    EXPECT_FALSE(d);
    delete UserMain;
    UserMain = nullptr;
  }
  // a reply without an offer shows none
  Main.Order.clear();
  QPointer<Tfrm_Logon> d = Open();
  ASSERT_TRUE(d);
  ISuperObject answer = reply.Clone();
  d->DoFunEnd(answer);
  EXPECT_EQ(Main.Order, std::vector<std::string>{"load"});
}

TEST_F(LogonDialogTest, CompletionsOfADialogThatIsGoneAreDropped) {
  // each request of the dialog takes a while on its task thread
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TLocalDB().LocalData(req, ans);
  });
  // gone during the initial load
  ShowLogon();
  QPointer<Tfrm_Logon> d = LogonForm();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->IsWaitPanelOpen());
  EXPECT_EQ(d->lbl_Tip->text(), Q("正在加载登录信息...."));
  EXPECT_FALSE(d->Colse->isEnabled()) << "no closing while loading";
  QTest::qWait(100);
  GrabPng(d, "lg", "loading_logons.png");
  delete d.data();
  QTest::qWait(500);
  EXPECT_EQ(LogonForm(), nullptr);

  // gone while signing on
  d = Open();
  ASSERT_TRUE(d);
  QTest::mouseClick(Frame<TFrLogonSwitch>(d)->sSpeedButton1, Qt::LeftButton);
  auto* main = WaitFrame<TFrLogonMain>(d);
  ASSERT_NE(main, nullptr);
  QTest::mouseClick(main->btn_Dome, Qt::LeftButton);
  QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return d->IsLogonRunning(); }, 2000));
  delete d.data();
  QTest::qWait(800);
  EXPECT_EQ(Main.Loads, 0);
  EXPECT_EQ(UserMain, nullptr);

  // "Colse" ends the program once the dialog is usable; Escape does not
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  d = Open();
  ASSERT_TRUE(d);
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(d && d->isVisible());
  EXPECT_EQ(Terminated, 0);
  QTest::mouseClick(d->Colse, Qt::LeftButton);
  QTest::qWait(20);
  EXPECT_EQ(Terminated, 1);
  EXPECT_FALSE(d);
}
