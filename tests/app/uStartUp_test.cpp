// The program block, run in this process: it comes up offscreen to its first
// window titled "珑禾●恒算宝V9" with the skin, the Chinese locale, the
// connection on the program folder's database file, the routes by name and
// the tip hook in place, and ends cleanly (also while background work still
// uses the connection); a database file that cannot be opened ends the
// client with its message, without a first window.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ProgramFolder.h"
#include "app/uFirstForm.h"
#include "app/uStartUp.h"
#include "core/uControlFun.h"
#include "core/uHintDlg.h"
#include "core/uMTimerTask.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "platform/Skin.h"
#include "support/DialogDriver.h"
#include "ui/uFrameParentClient.h"

namespace {

int gArgc = 1;
char gName[] = "hengsuan";
char* gArgv[] = {gName, nullptr};

// What the first window found when it was shown.
struct TSeen {
  QString title;
  QString appName;
  bool visible = false;
  bool isMainForm = false;
  bool skin = false;
  bool chinese = false;
  bool dbOpen = false;
  int tabs = -1;
  bool listPage = false;
  std::vector<std::string> missingRoutes;
  std::string tip;
};

TEST(ClientMain, ComesUpToItsFirstWindowAndEndsCleanly) {
  TProgramFolder folder;
  TSeen seen;
  std::atomic<bool> workEnded{false};
  std::string queried;
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(folder.Path());
  run.OnShown = [&](TFFirstForm* f) {
    seen.title = f->windowTitle();
    seen.appName = QApplication::applicationName();
    seen.visible = f->isVisible();
    seen.isMainForm = TCon::MainForm() == f;
    seen.skin = hsp::Skin::IsLoaded() && !qApp->styleSheet().isEmpty();
    seen.chinese = QLocale().language() == QLocale::Chinese;
    seen.dbOpen = SQLiteDB && SQLiteDB->FileName() == folder.DBFile() && SQLiteDB->IsOpen();
    seen.tabs = f->pgc_Main->count();
    seen.listPage = TPageFrames::Has("TFrInvList");
    for (const char* c : {"TInvDBSave", "TInvDBRead", "TCmmdtDBRead", "TLogonDBRead", "TLogonDBSave", "TRegDBSave",
                          "THomeDBRead"})
      if (!RouteRegistry().HasClass(c)) seen.missingRoutes.push_back(c);
    // A refused answer of a route shows its message as the tip.
    TJons::IsValid(ISuperObject::Parse(R"({"Result": false, "ResultMess": "库存不足，不能出库！"})"));
    if (TFHintDlg* tip = TFHintDlg::Existing(); tip && tip->isVisible()) seen.tip = tip->lbl->text().toStdString();
    // Work of a task still reading through the connection when the window closes.
    ExeTask(ISuperObject(), nullptr, [&](ISuperObject&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      queried = SQLiteDB ? SQLiteDB->GetValueS("SELECT 7 AS n", "n") : "no connection";
      workEnded = true;
    });
    f->close();
  };

  EXPECT_EQ(ClientMain(gArgc, gArgv, run), 0);

  EXPECT_EQ(seen.title, QStringLiteral("珑禾●恒算宝V9"));
  EXPECT_EQ(seen.appName, QStringLiteral("珑禾●恒算宝V9"));
  EXPECT_TRUE(seen.visible);
  EXPECT_TRUE(seen.isMainForm) << "the first window stands for the main window";
  EXPECT_TRUE(seen.skin);
  EXPECT_TRUE(seen.chinese);
  EXPECT_TRUE(seen.dbOpen) << "the connection is on the program folder's file";
  EXPECT_EQ(seen.tabs, 0);
  EXPECT_TRUE(seen.listPage) << "the business list page is a page class";
  EXPECT_TRUE(seen.missingRoutes.empty()) << seen.missingRoutes.front();
  EXPECT_EQ(seen.tip, "库存不足，不能出库！");
  EXPECT_TRUE(workEnded) << "the shutdown waits for running work";
  EXPECT_EQ(queried, "7") << "the connection outlives the work that uses it";
  // Nothing of the run is left behind.
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(SQLiteDB, nullptr);
  EXPECT_EQ(TCon::MainForm(), nullptr);
  EXPECT_EQ(TFHintDlg::Existing(), nullptr);
  EXPECT_EQ(TMTimerTask::RunningCount(), 0);
}

TEST(ClientMain, ADatabaseFileThatCannotBeOpenedEndsTheClientWithItsMessage) {
  struct Case {
    const char* what;
    std::function<void(const TProgramFolder&)> make;
    std::string message;  // followed by the file's path
  };
  const std::vector<Case> cases = {
      {"no file", [](const TProgramFolder&) {}, "找不到数据库文件："},
      {"not a database",
       [](const TProgramFolder& f) { std::ofstream(f.DBFile(), std::ios::binary) << std::string(4096, 'x'); },
       "数据库密码错误或文件已损坏，无法打开："},
  };
  for (const Case& c : cases) {
    TProgramFolder folder(false);
    c.make(folder);
    TMsgAnswers answers;
    bool shown = false;
    TClientRun run;
    run.ProgramFolder = QString::fromStdString(folder.Path());
    run.OnShown = [&](TFFirstForm* f) {
      shown = true;
      f->close();
    };
    EXPECT_EQ(ClientMain(gArgc, gArgv, run), 1) << c.what;
    EXPECT_FALSE(shown) << c.what;
    ASSERT_EQ(answers.Count(), 1) << c.what;
    EXPECT_EQ(answers.Texts()[0], c.message + folder.DBFile()) << c.what;
    EXPECT_EQ(answers.Images()[0], 2) << c.what << ": the warning picture";
    EXPECT_EQ(SQLiteDB, nullptr) << c.what;
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << c.what;
  }
}

}  // namespace
