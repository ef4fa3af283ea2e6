// The clear-data dialog offscreen, driven by clicks and keys: its caption,
// its boxes, what stops a clear before anything is sent; and against the
// real server binary with the demo company signed on into a copy of the
// database: a wrong password refused with the server's text, a clear that
// the synchronisation brings into the local file (State 0), the count of
// clears left written into the logon context. Pictures in /tmp/png/clear/.
#include "ui/uClearAllData.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSync.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uScreenClasses.h"
#include "ui/uUiScreens.h"

namespace {

using namespace std::chrono_literals;

// A logon context of book "门店账套" with that many clears left.
std::unique_ptr<TUserMain> Context(int64_t zLeft) {
  auto ctx = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  ISuperObject en = ISuperObject::Object();
  en.SetI("acc_ID", 5);
  en.SetI("acc_ClearNum", zLeft);
  reply.SetO("NeInfo", en);
  ISuperObject book = ISuperObject::Object();
  book.SetI("ab_ID", 1);
  book.SetS("ab_Name", "门店账套");
  reply.SetO("AccBook", book);
  ctx->InitData(reply);
  return ctx;
}

// The boxes as the user sees them: upper case ticked, lower case not, "-"
// disabled (business, commodities, partners, users, auxiliary).
std::string Shown(const TFClearAllData& d) {
  std::string s;
  const std::pair<QCheckBox*, char> boxes[] = {
      {d.chkInv, 'I'}, {d.chkCm, 'M'}, {d.chkCust, 'S'}, {d.chkUser, 'U'}, {d.chkType, 'T'}};
  for (const auto& [b, c] : boxes) s += !b->isEnabled() ? '-' : b->isChecked() ? c : static_cast<char>(c + 32);
  return s;
}

void Click(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

class ClearDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void TearDown() override { UserMain = nullptr; }
  TipLog Tips;
};

}  // namespace

TEST_F(ClearDialog, CaptionBoxesAndWhatStopsAClearBeforeItIsSent) {
  RegisterUiScreens();
  ASSERT_TRUE(TDialogClasses::Has("TFClearAllData")) << "the class the dispatcher opens";
  auto ctx = Context(2);
  UserMain = ctx.get();
  TFClearAllData dlg;
  ShowForDriving(&dlg);
  EXPECT_EQ(dlg.windowTitle(), "清除数据");
  EXPECT_EQ(dlg.lblCaption->text(), "清除门店账套运营数据（还可清除2次）");
  EXPECT_EQ(dlg.lblWarn->text(), "注意，数据清除后是不可恢复的，请谨慎操作！");
  EXPECT_EQ(dlg.T_Save->text(), "确认");
  EXPECT_EQ(dlg.SBtn_No->text(), "关闭");
  EXPECT_TRUE(dlg.T_Save->isEnabled());
  EXPECT_EQ(Shown(dlg), "i----") << "only the business data at first";
  // clicks follow the box rules
  Click(dlg.chkInv);
  EXPECT_EQ(Shown(dlg), "Ims--");
  Click(dlg.chkCm);
  Click(dlg.chkCust);
  EXPECT_EQ(Shown(dlg), "IMSu-");
  Click(dlg.chkUser);
  Click(dlg.chkType);
  EXPECT_EQ(Shown(dlg), "IMSUT");
  GrabPng(&dlg, QStringLiteral("clear"), QStringLiteral("clear-dialog.png"));
  Click(dlg.chkCm);
  EXPECT_EQ(Shown(dlg), "ImS--") << "unticking commodities unticks and disables users and auxiliary";
  Click(dlg.chkCm);

  TMsgAnswers answers({false});
  // an empty password is marked and nothing is asked
  EXPECT_FALSE(dlg.T_SaveClick());
  EXPECT_TRUE(TCon::IsEditErr(dlg.edt_Pass));
  EXPECT_EQ(answers.Count(), 0);
  // rows waiting for upload refuse the clear
  dlg.edt_Pass->setFocus();
  QTest::keyClicks(dlg.edt_Pass, QStringLiteral("it's"));
  UserMain->SetNotSyncNum(3);
  EXPECT_FALSE(dlg.T_SaveClick());
  EXPECT_EQ(answers.Count(), 0);
  ASSERT_FALSE(Tips.tips.empty());
  EXPECT_EQ(Tips.tips.back(), "还有未同步到服务器的数据，请先同步后再清除！");
  UserMain->SetNotSyncNum(0);
  // a no to the first question ends it: nothing is sent, the overlay closes
  const size_t tips = Tips.tips.size();
  EXPECT_FALSE(dlg.T_SaveClick());
  EXPECT_EQ(answers.Texts(), std::vector<std::string>{"确认要清除运营数据吗？"});
  EXPECT_EQ(Tips.tips.size(), tips) << "no gateway message: nothing was sent";
  EXPECT_FALSE(dlg.IsWaitOpen());
  EXPECT_TRUE(dlg.isVisible());
  dlg.done(2);
}

TEST_F(ClearDialog, NoClearsLeftDisablesTheConfirmation) {
  auto ctx = Context(0);
  UserMain = ctx.get();
  TFClearAllData dlg;
  EXPECT_EQ(dlg.lblCaption->text(), "清除门店账套运营数据（还可清除0次）");
  EXPECT_FALSE(dlg.T_Save->isEnabled());
  TMsgAnswers answers;
  dlg.edt_Pass->setText(QStringLiteral("1"));
  EXPECT_FALSE(dlg.T_SaveClick());
  EXPECT_EQ(answers.Count(), 0);
}

// Against the real server binary: the demo company with a commodity and a
// stock document on the server, signed on into a copy of the database and
// synchronised.
class ClearServer : public ClearDialog {
 protected:
  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    RegisterMasterdataRoutes();
    Demo = std::make_unique<TDemoServer>([](const std::string& storeFile) {
      TSQLiteDB db(storeFile);
      db.Open();
      db.ExecSql(
          "INSERT INTO b_cmmdt (c_ID, c_Code, c_Name, UserCode, AccBookID, AffltID, UpdateCt, State) "
          "VALUES ('C0000000000000000000000000000001', 'SP001', '测试商品', 1, 1, 1, 1, 1)");
    });
    Sync = std::make_unique<TServerSync>();
    ServerSync = Sync.get();
    SyncNow();
  }
  void TearDown() override {
    ServerSync = nullptr;
    Sync.reset();
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
    ClearDialog::TearDown();
  }
  void SyncNow() {
    if (!Sync->IsRun()) Sync->ImmedSync(false, false);
    ASSERT_TRUE(PumpEventsUntil([this] { return !Sync->IsRun(); }, 120s));
  }
  static int64_t Count(const std::string& zTable, const std::string& zWhere) {
    return SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM " + zTable + " WHERE UserCode = 1 AND " + zWhere, "n");
  }
  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TServerSync> Sync;
};

TEST_F(ClearServer, AClearReachesTheLocalFileAndTheCountDrops) {
  ASSERT_EQ(Count("b_cmmdt", "State <> 0"), 1) << "the commodity came with the first synchronisation";
  const int64_t left = UserMain->E_ClearData();
  ASSERT_GT(left, 0);
  TFClearAllData dlg;
  ShowForDriving(&dlg);
  for (QCheckBox* b : {dlg.chkInv, dlg.chkCm, dlg.chkCust, dlg.chkUser, dlg.chkType}) Click(b);
  ASSERT_EQ(Shown(dlg), "IMSUT");

  // a wrong password: the server's refusal, nothing cleared, the dialog stays
  TMsgAnswers answers({true, true, true, true});
  dlg.edt_Pass->setFocus();
  QTest::keyClicks(dlg.edt_Pass, QStringLiteral("it's wrong"));
  EXPECT_FALSE(dlg.T_SaveClick());
  EXPECT_EQ(answers.Count(), 2);
  ASSERT_FALSE(Tips.tips.empty());
  EXPECT_NE(Tips.tips.back(), "成功清除数据，正在提请同步服务器...");
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(UserMain->E_ClearData(), left);

  // the password of the signed-on user, typed with blanks around it
  dlg.edt_Pass->clear();
  QTest::keyClicks(dlg.edt_Pass, QStringLiteral(" 1 "));
  EXPECT_TRUE(dlg.T_SaveClick());
  EXPECT_EQ(answers.Count(), 4);
  EXPECT_EQ(Tips.tips.back(), "成功清除数据，正在提请同步服务器...");
  EXPECT_EQ(dlg.result(), 6);
  EXPECT_EQ(UserMain->E_ClearData(), left - 1) << "the server's count in the logon context";
  EXPECT_EQ(UserMainDB ? UserMainDB->E_ClearData() : left - 1, left - 1);
  EXPECT_EQ(dlg.lblCaption->text().toStdString(), ClearCaption(UserMain->B_Name(), left - 1));

  // the synchronisation asked for brings the cleared rows as State 0
  SyncNow();
  EXPECT_EQ(Count("b_cmmdt", "State <> 0"), 0);
  EXPECT_EQ(Count("b_cmmdt", "State = 0"), 1);
  EXPECT_EQ(Count("c_customer", "State <> 0 AND cn_IsUser = 0 AND cn_System = 0"), 0);
  // the main user and the administrator group remain
  EXPECT_GE(Count("b_user", "State <> 0 AND us_IsMain = 1"), 1);
  EXPECT_GE(Count("b_prvlg", "State <> 0 AND prv_IsMain = 1"), 1);
  // a second dialog shows the lower count
  TFClearAllData again;
  EXPECT_EQ(again.lblCaption->text().toStdString(), ClearCaption(UserMain->B_Name(), left - 1));
}
