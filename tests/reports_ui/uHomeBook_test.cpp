// The home page offscreen over a real database file, read by the real home
// routes: while a refresh over a book of 100,000 lines reads, the main
// thread keeps serving a timer and the overlay shows; a reminder for today
// saved through the reminder route shows in the user ticker after one click
// on "刷新". The benchmark's book also passes the benchmark's check of the
// indicators against the reports. Pictures go to /tmp/png.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/HomeBook.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "crm/uCrmRoutes.h"
#include "crm/uNoticeC.h"
#include "platform/WaitOverlay.h"
#include "reports/uHome.h"
#include "reports/uReportsRoutes.h"
#include "reports/uRollingText.h"
#include "shell/uLocalIni.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "support/HomeReportFigures.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "support/TestTips.h"

namespace {

const std::string kMe = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";  // the test logon's user
constexpr const char* kDone = "工作台更新成功！（提示：多用户操作时，请先同步后刷新，以保证数据及时性）";

bool WaitFor(const std::function<bool()>& cond) { return PumpEventsUntil(cond, std::chrono::seconds(120)); }

class HomeBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    RegisterReportsRoutes();
    RegisterCrmRoutes();
    PutCompanyRow(diCust, {{"cn_ID", ISuperObject::String(kMe)},
                           {"cn_Name", ISuperObject::String("测试员")},
                           {"cn_IsUser", ISuperObject::Int(1)}});
    User = std::make_unique<TUserMain>();
    User->InitData(ISuperObject::Parse(R"({"User":{"us_CNID":")" + kMe +
                                       R"(","au_LoginPass":"x"},"AccBook":{"ab_ID":1,"ab_IsAdu":0,"ab_IsBegin":1},)"
                                       // the owner, who sees every widget
                                       R"("RoleG":{"prv_IsMain":1,"prv_Price":255,"prv_Me":3}})"));
    UserMain = User.get();
    UserMainDB = User.get();
    TLocalIni().Write(LocalKey::Zoom, 1);
  }
  void TearDown() override {
    Page.reset();
    QCoreApplication::processEvents();
    UserMain = nullptr;
    UserMainDB = nullptr;
    User.reset();
  }

  // The page at 1366x768, built and refreshed once.
  TFrHome* Open() {
    Page = std::make_unique<TFrHome>();
    Page->resize(1366, 768);
    Page->show();
    QObject::connect(Page.get(), &TFrHome::Refreshed, [this] { ++Refreshed; });
    Page->Init();
    EXPECT_TRUE(WaitFor([&] { return Refreshed > 0; }));
    return Page.get();
  }

  TTestDB db;
  TTestLogon logon;
  std::unique_ptr<TUserMain> User;
  std::unique_ptr<TFrHome> Page;
  int Refreshed = 0;
};

TEST_F(HomeBookTest, RefreshOverALargeBookLeavesTheMainThreadFree) {
  bench::HomeBook(100000, 90);
  db->ExecSql("ANALYZE");
  // the benchmark's check of its books before timing holds on this one
  for (const homereports::TFigurePair& f : homereports::IndicatorsBesideReports(TodayText(), TodayText()))
    EXPECT_NEAR(f.Home, f.Report, f.Tolerance) << f.What;
  TFrHome* page = Open();
  ASSERT_FALSE(page->Items().empty());
  EXPECT_FALSE(page->sv_WaitMain->IsOpen());
  // a timer on the main thread counts the ticks it serves while a refresh
  // runs, and whether the overlay showed at each
  int during = 0, overlayShown = 0;
  bool grabbed = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!page->Refreshing()) return;
    ++during;
    if (page->sv_WaitMain->IsOpen() && page->sv_WaitMain->isVisible()) ++overlayShown;
    if (!grabbed) {
      grabbed = true;
      GrabPng(page, "home", "refreshing_book.png");
    }
  });
  timer.start(5);
  TipLog tips;
  // a refresh that blocked the main thread would be over before any tick;
  // a few refreshes at most, so that a quick one on an idle machine is no
  // failure
  for (int run = 0; run < 5 && during < 3; ++run) {
    const int before = Refreshed;
    QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return Refreshed > before; }));
    EXPECT_FALSE(page->sv_WaitMain->IsOpen());
  }
  timer.stop();
  EXPECT_GE(during, 3);
  EXPECT_EQ(overlayShown, during);
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back(), kDone);
}

TEST_F(HomeBookTest, ReminderSavedForTodayShowsAfterOneRefresh) {
  TFrHome* page = Open();
  const std::string text = "09时30分>今日盘点:盘点 一号仓";
  auto shown = [&] {
    const auto& m = page->FrRollingText->State().Messages();
    return std::count_if(m.begin(), m.end(), [&](const THomeMess& x) { return x.Text == text; });
  };
  ASSERT_EQ(shown(), 0);
  // saved as the reminder editor saves it
  TNoticeEditC edit;  // a new reminder: the row gets a new id
  TNoticeInput in;
  in.Title = "今日盘点";
  in.Node = "盘点 一号仓";
  in.ToDate = TodayText();
  in.Hour = 9;
  in.Minute = 30;
  const ISuperObject answer = DataPostEx.Save("NoticeDBSave", "ExSave", edit.BuildRow(in, Today(), kMe));
  ASSERT_TRUE(answer.B("Result")) << answer.AsJSon();
  const int before = Refreshed;
  QTest::mouseClick(page->btnRefresh, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Refreshed > before; }));
  EXPECT_EQ(Refreshed, before + 1);
  EXPECT_EQ(shown(), 1);
}

}  // namespace
