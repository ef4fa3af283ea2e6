// The home page's configuration dialog and set-up guide through the stand-in
// server: rows ticked and unticked by clicks on their check boxes, "全选",
// "反选", "清空"; the masks are saved on the server first (read back from the
// server's own database) and written back locally,
// the logon context takes them at once (a reopened dialog shows them) and a
// new logon brings them back; the guide's last button switches the book out
// of set-up. Also the page over the shipped definitions of a real database.
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/WaitOverlay.h"
#include "reports/uHome.h"
#include "reports/uHomeDBRead.h"
#include "reports/uHomeChart.h"
#include "reports/uHomeEdit.h"
#include "reports/uHomeIndexes.h"
#include "reports/uHomeMenuBtn.h"
#include "reports/uRollingText.h"
#include "shell/uShellRoutes.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "support/ViewClicks.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"

namespace {

// Pumps events until cond holds; false after a generous hang time-out.
bool WaitFor(const std::function<bool()>& cond) { return PumpEventsUntil(cond, std::chrono::seconds(60)); }

// The item index of the main list's row of an id.
int RowOf(TUListView* list, int64_t id) {
  for (int i = 0; i < list->RowCount(); ++i)
    if (list->getDataRow(i).I("h_ID") == id) return i;
  return -1;
}

// Ticks or unticks the main list's row of an id by a click on its check
// box, and waits for the dialog to take it (the lists are rebuilt after it).
void Tick(TFHomeEdit* dlg, int64_t id, bool on) {
  TUListView* list = dlg->ListBox();
  const int row = RowOf(list, id);
  ASSERT_GE(row, 0) << id;
  ASSERT_NE(list->getRowCheck(row), on) << id;
  QTreeWidgetItem* item = nullptr;
  int n = 0;
  // the row's item: headers are not counted by the list's item indexes
  for (QTreeWidgetItemIterator it(dlg->lvMain); *it; ++it) {
    if (!((*it)->flags() & Qt::ItemIsUserCheckable)) continue;
    if (n++ == row) {
      item = *it;
      break;
    }
  }
  ASSERT_NE(item, nullptr);
  ClickCheckBox(dlg->lvMain, item);
  auto sel = [&] {
    for (const ISuperObject& r : dlg->Model().Main())
      if (r.I("h_ID") == id) return r.B("Sel");
    return !on;
  };
  ASSERT_TRUE(WaitFor([&] { return sel() == on; })) << id;
  ASSERT_EQ(list->getRowCheck(RowOf(list, id)), on) << id;
}

class HomeEditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterShellRoutes();
    RegisterMasterdataRoutes();
    RegisterHomeDBRead();
  }
  void SetUp() override { Demo = std::make_unique<TDemoServer>(); }
  void TearDown() override {
    Demo.reset();
    QCoreApplication::processEvents();
  }
  int64_t LocalMask(const std::string& col) {
    return SQLiteDB->GetValueI("SELECT " + col + " FROM b_userbook WHERE HEX(au_CNID) = '" + UserMain->U_ID() + "'",
                               col);
  }
  // The masks of the signed-on user's row in the server's own database (the
  // server stopped meanwhile and started again).
  THomeEditModel::TMasks ServerMasks() {
    Demo->Srv().Stop();
    ISuperObject row;
    {
      TSQLiteDB db(Demo->Srv().DataFolder() + "/hs-server.db");
      row = db.ExecQry("SELECT au_IndexesTop, au_Indexes, au_Trend, au_Ratio, au_TipList FROM b_userbook"
                       " WHERE HEX(au_CNID) = '" + UserMain->U_ID() + "'").At(0);
    }
    Demo->Srv().Start();
    EXPECT_TRUE(row.IsObject());
    return {row.I("au_IndexesTop"), row.I("au_Indexes"), row.I("au_Trend"), row.I("au_Ratio"), row.I("au_TipList")};
  }
  std::unique_ptr<TDemoServer> Demo;
};

TEST_F(HomeEditTest, SavedThroughTheServerKeptForTheSessionAndTheNextLogon) {
  TipLog tips;
  int round = 0;
  THomeEditModel::TMasks saved;
  TModalDriver driver([&](QDialog* d) {
    auto* dlg = qobject_cast<TFHomeEdit*>(d);
    if (!dlg) return 0;
    ShowForDriving(dlg);
    EXPECT_TRUE(WaitFor([&] { return dlg->ListBox()->RowCount() > 0; }));
    EXPECT_EQ(dlg->windowTitle(), "自定义工作台经营指标");
    TUListView* main = dlg->ListBox();
    if (round == 0) {
      // every row ticked at first (masks 0); then, by clicks: "清空", 11
      // indicators ticked, "全选", every other indicator, every trend and
      // ratio 3002 unticked
      EXPECT_EQ(main->CheckCount(), main->RowCount());
      QTest::mouseClick(dlg->findChild<QPushButton*>("btnMainClear"), Qt::LeftButton);
      EXPECT_EQ(main->CheckCount(), 0);
      EXPECT_EQ(dlg->lblCount->text(), "0/10");
      EXPECT_FALSE(dlg->lblCount->font().bold());
      EXPECT_EQ(dlg->lblCount->palette().color(QPalette::WindowText), QColor(128, 128, 128));
      for (int id = 1001; id <= 1011; ++id) Tick(dlg, id, true);
      EXPECT_EQ(dlg->lblCount->text(), "11/10");
      EXPECT_TRUE(dlg->lblCount->font().bold());
      EXPECT_EQ(dlg->lblCount->palette().color(QPalette::WindowText), QColor(255, 0, 0));
      // "全选" ticks every row and puts every indicator in the top list
      QTest::mouseClick(dlg->findChild<QPushButton*>("btnMainAll"), Qt::LeftButton);
      EXPECT_EQ(main->CheckCount(), main->RowCount());
      EXPECT_EQ(dlg->ListTopBox()->RowCount(), 27);
      EXPECT_EQ(dlg->lblCount->text(), "27/10");
      // then unticked by clicks: the indicators after 1011 (each leaves the
      // top list), every trend, ratio 3002
      for (int id = 1012; id <= 1027; ++id) Tick(dlg, id, false);
      for (int id = 2001; id <= 2005; ++id) Tick(dlg, id, false);
      Tick(dlg, 3002, false);
      EXPECT_EQ(dlg->ListTopBox()->RowCount(), 11);
      EXPECT_EQ(main->CheckCount(), 11 + 6 + 12);
      // "反选" twice gives the same ticks back
      QTest::mouseClick(dlg->findChild<QPushButton*>("btnMainInvert"), Qt::LeftButton);
      QTest::mouseClick(dlg->findChild<QPushButton*>("btnMainInvert"), Qt::LeftButton);
      EXPECT_EQ(dlg->ListTopBox()->RowCount(), 11);
      GrabPng(dlg, "home", "edit.png");
      saved = dlg->Model().Masks();
      QTest::mouseClick(dlg->btnSave, Qt::LeftButton);
    } else {
      // reopened without a new logon: the saved ticks
      EXPECT_EQ(dlg->Model().Masks().Indexes, saved.Indexes);
      EXPECT_EQ(dlg->Model().Masks().Trend, cHomeMaskNone);
      EXPECT_EQ(dlg->Model().Masks().Ratio, saved.Ratio);
      EXPECT_EQ(dlg->ListTopBox()->RowCount(), 11);
      QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
    }
    ++round;
    return dlg->result();
  });
  ASSERT_TRUE(ShowHomeEdit());
  EXPECT_EQ(saved.Indexes, 0x7FF);
  EXPECT_EQ(saved.IndexesTop, 0x7FF);
  EXPECT_EQ(saved.Trend, cHomeMaskNone);
  EXPECT_EQ(saved.Ratio, 0x7D);
  EXPECT_EQ(saved.TipList, 0xFFF);
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), "设置成功，下次启动时将使用新的工作台布局..");
  // the server's row, the logon context and the local row hold them
  const THomeEditModel::TMasks server = ServerMasks();
  EXPECT_EQ(server.IndexesTop, 0x7FF);
  EXPECT_EQ(server.Indexes, 0x7FF);
  EXPECT_EQ(server.Trend, cHomeMaskNone);
  EXPECT_EQ(server.Ratio, 0x7D);
  EXPECT_EQ(server.TipList, 0xFFF);
  EXPECT_EQ(UserMain->U_Indexes(), 0x7FF);
  EXPECT_EQ(UserMain->U_Trend(), cHomeMaskNone);
  EXPECT_EQ(LocalMask("au_Trend"), cHomeMaskNone);
  EXPECT_EQ(LocalMask("au_Ratio"), 0x7D);
  EXPECT_FALSE(ShowHomeEdit());
  EXPECT_EQ(round, 2);
  // a new logon: the server's row brings them back
  ASSERT_TRUE(Demo->SignOn());
  EXPECT_EQ(UserMain->U_Indexes(), 0x7FF);
  EXPECT_EQ(UserMain->U_IndexesTop(), 0x7FF);
  EXPECT_EQ(UserMain->U_Trend(), cHomeMaskNone);
  EXPECT_EQ(UserMain->U_Ratio(), 0x7D);
  EXPECT_EQ(LocalMask("au_Indexes"), 0x7FF);
}

TEST_F(HomeEditTest, PageOverTheShippedDefinitionsAndTheGuideSwitch) {
  TipLog tips;
  // a reminder for today, of the signed-on user
  const std::string today = QDate::currentDate().toString("yyyy-MM-dd").toStdString();
  SQLiteDB->ExecSql(
      "INSERT INTO s_notice (nt_ID, nt_Name, nt_Node, nt_Count, nt_ToDate, nt_ToTime, nt_FromUserID, nt_NtList, nt_End, "
      "UserCode, AccBookID, State) VALUES (X'7E0000000000000000000000000000A1', '盘点, 一号仓', '核对 \"批次\"', 2, '" +
      today + "', '09:30:00', X'" + UserMain->U_ID() + "', 0, 0, " + std::to_string(UserMain->E_ID()) + ", " +
      std::to_string(UserMain->B_ID()) + ", 1)");
  // the page over the database: every shipped widget placed, filled, no overlay left
  {
    TFrHome page;
    page.resize(1366, 768);
    page.show();
    int refreshed = 0;
    QObject::connect(&page, &TFrHome::Refreshed, [&refreshed] { ++refreshed; });
    page.Init();
    ASSERT_TRUE(WaitFor([&] { return refreshed == 1; }));
    EXPECT_EQ(page.Items().size(), 3u + 5u + 7u + 1u);
    EXPECT_FALSE(page.sv_WaitMain->IsOpen());
    auto* ind = qobject_cast<TFrHomeIndexes*>(page.Items()[0]);
    ASSERT_NE(ind, nullptr);
    EXPECT_TRUE(ind->lblCount->text().startsWith("共"));
    EXPECT_EQ(tips.tips.back(), "工作台更新成功！（提示：多用户操作时，请先同步后刷新，以保证数据及时性）");
    auto* bar = qobject_cast<TFrHomeTopBar*>(page.Items()[1]);
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->Tiles().empty());
    EXPECT_EQ(bar->Tiles()[0]->lblNum1->font().pointSize(), 22);
    EXPECT_GE(bar->Tiles()[0]->lblNum1->height(), 30) << bar->Tiles()[0]->lblNum1->text().toStdString();
    GrabPng(&page, "home", "page_database.png");
    // the reminder is in the user ticker of the same refresh, whole
    const auto& user = page.FrRollingText->State().Messages();
    std::string shown;
    for (const THomeMess& m : user) shown += m.Name + "=" + m.Text + "\n";
    const auto mine = std::find_if(user.begin(), user.end(),
                                   [](const THomeMess& m) { return m.Name == "7E0000000000000000000000000000A1"; });
    ASSERT_NE(mine, user.end()) << shown;
    EXPECT_EQ(mine->Text, "09时30分>盘点, 一号仓:核对 \"批次\"");
    // the demo user has no password and an unopened book: both defaults come first
    ASSERT_EQ(user.size(), 3u) << shown;
    EXPECT_EQ(user[0].Text, THomeModel::cMsgBegin);
    EXPECT_EQ(user[1].Text, THomeModel::cMsgPass);
    const int messages = static_cast<int>(user.size());
    // a file without the view h_3001: that pie is cleared, the rest fills
    SQLiteDB->ExecSql("DROP VIEW h_3001");
    QTest::mouseClick(page.btnRefresh, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return refreshed == 2; }));
    TFrHomePie* pie = nullptr;
    TFrHomePie* other = nullptr;
    for (TFrHomeParent* w : page.Items()) {
      if (w->objectName() == "Ratio3001") pie = qobject_cast<TFrHomePie*>(w);
      if (w->objectName() == "Ratio3002") other = qobject_cast<TFrHomePie*>(w);
    }
    ASSERT_TRUE(pie && other);
    EXPECT_EQ(pie->Series->count(), 0);
    EXPECT_EQ(other->Series->count(), 1);  // "无有效数据"
    EXPECT_EQ(page.FrRollingText->State().Count(), messages);
    EXPECT_FALSE(page.sv_WaitMain->IsOpen());
  }
  // the guide's last button, answered yes
  TFrHomeMenuBtn guide;
  guide.resize(900, 600);
  guide.show();
  TMsgAnswers answers({true});
  QTest::mouseClick(guide.Buttons().back(), Qt::LeftButton);
  ASSERT_EQ(answers.Count(), 1);
  EXPECT_EQ(answers.Texts()[0], "确定已经设置完成，进入工作台吗？");
  EXPECT_EQ(tips.tips.back(), "已成功切换，下次启动时自动进入工作台!");
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT ab_IsWizard FROM b_accbook WHERE ab_ID = " + std::to_string(UserMain->B_ID()),
                                "ab_IsWizard"),
            0);
  // a no asks and sends nothing
  TMsgAnswers no({false});
  const size_t before = tips.tips.size();
  QTest::mouseClick(guide.Buttons().back(), Qt::LeftButton);
  EXPECT_EQ(no.Count(), 1);
  EXPECT_EQ(tips.tips.size(), before);
}

}  // namespace
