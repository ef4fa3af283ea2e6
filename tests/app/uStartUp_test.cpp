// The program block, run in this process: it comes up offscreen to the
// logon dialog titled "珑禾●恒算宝V9" with the skin, the Chinese locale, the
// connection on the program folder's database file, the routes by name, the
// windows of the run and the tip hook in place, and ends cleanly (also while
// background work still uses the connection, and on SIGTERM); a database
// file that cannot be opened ends the client with its message, without a
// window. Against the real stand-in server the demo company signs on with
// the dialog's own buttons and the start-up loader brings up the main window
// under its texts; a catalogue that cannot be read stops the loading with
// its message and the next logon loads once. The zoom of lm.ini scales the
// whole program.
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QLocale>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ProgramFolder.h"
#include "SignOnDemo.h"
#include "core/uDBKey.h"
#include "core/uDBStats.h"
#include "support/DBFileDump.h"
#include "support/FileBytes.h"
#include "app/uStartUp.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uHintDlg.h"
#include "core/uMTimerTask.h"
#include "core/uResoucesMain.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uTimeCheckNet.h"
#include "core/uTypeUnits.h"
#include "funds/uFnAccount.h"
#include "masterdata/uDepots.h"
#include "platform/Skin.h"
#include "shell/uLogon.h"
#include "shell/uLogonMain.h"
#include "shell/uLogonSwitch.h"
#include "shell/uMainForm.h"
#include "shell/uMainMenu.h"
#include "shell/uMenuForm.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/FadeIn.h"
#include "support/Gate.h"
#include "support/GuiTest.h"
#include "support/RefusingPort.h"
#include "support/StandInServer.h"
#include "ui/uFrameParentClient.h"
#include "ui/uInvList.h"
#include "ui/uScreenClasses.h"

namespace {


QString Q(const char* s) { return QString::fromUtf8(s); }

// Ends the run as a user's close of the logon dialog does, once its
// remembered logons are loaded.

void CloseLogon(Tfrm_Logon* d) {
  ASSERT_TRUE(QTest::qWaitFor([d] { return d->Colse->isEnabled() && !d->IsWaitPanelOpen(); }, kHangMs));
  d->Colse->click();
}

// Nothing of a run is left behind.
void ExpectNothingLeft() {
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(SQLiteDB, nullptr);
  EXPECT_EQ(TCon::MainForm(), nullptr);
  EXPECT_EQ(TFHintDlg::Existing(), nullptr);
  EXPECT_EQ(LogonForm(), nullptr);
  EXPECT_EQ(TMTimerTask::RunningCount(), 0);
  EXPECT_EQ(TServerSync::Instances(), 0);
  for (const void* p : {static_cast<const void*>(UserMain), static_cast<const void*>(UserMainDB),
                        static_cast<const void*>(ServerSync), static_cast<const void*>(RecCatalog),
                        static_cast<const void*>(Depots), static_cast<const void*>(FnAccount),
                        static_cast<const void*>(ResoucesMain)})
    EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(TSharedForms::Names().empty());
}

// What the logon dialog found when it was shown.
struct TSeen {
  QString title;
  QString appName;
  bool visible = false;
  bool mainHidden = false;
  bool skin = false;
  bool chinese = false;
  bool dbOpen = false;
  bool popupList = false;
  bool tipWindow = false;
  bool globals = true;
  bool listPage = false;
  std::vector<std::string> missingRoutes;
  std::string tip;
};

TEST(ClientMain, ComesUpToTheLogonAndEndsCleanly) {
  TProgramFolder folder;
  TSeen seen;
  std::atomic<bool> workEnded{false};
  std::string queried;
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(folder.Path());
  run.OnLogon = [&](Tfrm_Logon* d) {
    seen.title = d->windowTitle();
    seen.appName = QApplication::applicationName();
    seen.visible = d->isVisible();
    seen.mainHidden = TCon::MainForm() && !TCon::MainForm()->isVisible();
    seen.skin = hsp::Skin::IsLoaded() && !qApp->styleSheet().isEmpty();
    seen.chinese = QLocale().language() == QLocale::Chinese;
    seen.dbOpen = SQLiteDB && SQLiteDB->FileName() == folder.DBFile() && SQLiteDB->IsOpen();
    seen.popupList = TSharedForms::Get("TFPopupList") && TSharedForms::Get("TFInvTipForm");
    seen.tipWindow = TSharedForms::Get("TFHintDlg") == TFHintDlg::Existing() && TFHintDlg::Existing();
    // before the logon: no object of a signed-on user
    seen.globals = ServerSync || RecCatalog || UserMain || UserMainDB || TSharedForms::Get("TFPopupCheckList");
    seen.listPage = TPageFrames::Has("TFrInvList") && TPageFrames::Has("TFrUReportTemp");
    for (const char* c : {"TInvDBSave", "TInvDBRead", "TCmmdtDBRead", "TLogonDBRead", "TLogonDBSave", "TRegDBSave",
                          "THomeDBRead"})
      if (!RouteRegistry().HasClass(c)) seen.missingRoutes.push_back(c);
    // A refused answer of a route shows its message as the tip.
    TJons::IsValid(ISuperObject::Parse(R"({"Result": false, "ResultMess": "库存不足，不能出库！"})"));
    if (TFHintDlg* tip = TFHintDlg::Existing(); tip && tip->isVisible()) seen.tip = tip->lbl->text().toStdString();
    // Work of a task still reading through the connection when the program ends.
    ExeTask(ISuperObject(), nullptr, [&](ISuperObject&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      queried = SQLiteDB ? SQLiteDB->GetValueS("SELECT 7 AS n", "n") : "no connection";
      workEnded = true;
    });
    CloseLogon(d);
  };

  EXPECT_EQ(ClientMain(gArgc, gArgv, run), 0);

  EXPECT_EQ(seen.title, Q("珑禾●恒算宝V9"));
  EXPECT_EQ(seen.appName, Q("珑禾●恒算宝V9"));
  EXPECT_TRUE(seen.visible);
  EXPECT_TRUE(seen.mainHidden) << "the main window exists, hidden until loaded";
  EXPECT_TRUE(seen.skin);
  EXPECT_TRUE(seen.chinese);
  EXPECT_TRUE(seen.dbOpen) << "the connection is on the program folder's file";
  EXPECT_TRUE(seen.popupList) << "made by name, the stock documents' quick-view window too";
  EXPECT_TRUE(seen.tipWindow);
  EXPECT_FALSE(seen.globals);
  EXPECT_TRUE(seen.listPage) << "the business list page and the print templates are page classes";
  EXPECT_TRUE(seen.missingRoutes.empty()) << seen.missingRoutes.front();
  EXPECT_EQ(seen.tip, "库存不足，不能出库！");
  EXPECT_TRUE(workEnded) << "the end waits for running work";
  EXPECT_EQ(queried, "7") << "the connection outlives the work that uses it";
  ExpectNothingLeft();
}

TEST(ClientMain, SigtermEndsTheProgramCleanly) {
  TProgramFolder folder;
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(folder.Path());
  run.OnLogon = [](Tfrm_Logon*) { raise(SIGTERM); };
  EXPECT_EQ(ClientMain(gArgc, gArgv, run), 0);
  ExpectNothingLeft();
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler) << "the signal's handling is given back";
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
      {"a file of a later program",
       [](const TProgramFolder& f) {
         std::filesystem::copy_file(BuiltDBFile(), f.DBFile());
         dbfile::Exec(f.DBFile(), "PRAGMA user_version = " + std::to_string(cDBSchemaVersion + 5));
       },
       "数据库文件的版本（" + std::to_string(cDBSchemaVersion + 5) + "）比本程序能使用的版本（" +
           std::to_string(cDBSchemaVersion) +
           "）新，它由较新版本的恒算宝建立。请先把恒算宝更新到最新版本，再打开此文件。文件未作任何改动："},
  };
  for (const Case& c : cases) {
    TProgramFolder folder(false);
    c.make(folder);
    const std::string before = ReadAll(folder.DBFile());
    TMsgAnswers answers;
    bool shown = false;
    TClientRun run;
    run.ProgramFolder = QString::fromStdString(folder.Path());
    run.OnLogon = [&](Tfrm_Logon* d) {
      shown = true;
      d->Colse->click();
    };
    EXPECT_EQ(ClientMain(gArgc, gArgv, run), 1) << c.what;
    EXPECT_FALSE(shown) << c.what;
    ASSERT_EQ(answers.Count(), 1) << c.what;
    EXPECT_EQ(answers.Texts()[0], c.message + folder.DBFile()) << c.what;
    EXPECT_EQ(answers.Images()[0], 2) << c.what << ": the warning picture";
    EXPECT_EQ(SQLiteDB, nullptr) << c.what;
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << c.what;
    EXPECT_EQ(ReadAll(folder.DBFile()), before) << c.what << ": the file is left as it was";
  }
}

// A file left by a build before the company page (and before the stamp) is
// upgraded before the connection opens it: the program comes up to the
// logon on it, the copy of the file as it was lies beside it, and the file
// gets its statistics on the keeper's thread.
TEST(ClientMain, AFileOfAnEarlierBuildIsUpgradedAtStart) {
  TProgramFolder folder;
  dbfile::TakeBackCompanyPage(folder.DBFile());
  const std::string before = ReadAll(folder.DBFile());
  bool dbOpen = false;
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(folder.Path());
  run.OnLogon = [&](Tfrm_Logon* d) {
    dbOpen = SQLiteDB && SQLiteDB->IsOpen();
    if (TDBStats* stats = TDBStats::Program()) stats->Wait();
    CloseLogon(d);
  };
  EXPECT_EQ(ClientMain(gArgc, gArgv, run), 0);
  EXPECT_TRUE(dbOpen);
  EXPECT_EQ(dbfile::Value(folder.DBFile(), "PRAGMA user_version"), std::to_string(cDBSchemaVersion));
  const std::vector<std::string> cols = dbfile::ColumnNames(dbfile::Open(folder.DBFile(), true).get(), "a_neinfo");
  for (const std::string& col : dbfile::PageColumns())
    EXPECT_EQ(std::count(cols.begin(), cols.end(), col), 1) << col;
  EXPECT_EQ(ReadAll(folder.DBFile() + ".v0.bak"), before);
  EXPECT_NE(dbfile::Value(folder.DBFile(), "SELECT COUNT(*) FROM sqlite_stat1"), "0");
  ExpectNothingLeft();
}

TEST(ClientMain, TheZoomOfTheSettingsScalesTheWholeProgram) {
  struct Level {
    const char* ini;  // the settings file's text; nullptr: no file
    int level;
    double factor;
  };
  const std::vector<Level> levels = {
      {nullptr, 1, 1.0},
      {"[Main]\nZoom=1\n", 1, 1.0},
      {"[Main]\nZoom=2\n", 2, 106.0 / 96.0},
      {"[Main]\nZoom=3\n", 3, 116.0 / 96.0},
      {"[Main]\nZoom=4\n", 1, 1.0},
      {"[Main]\nZoom=大\n", 1, 1.0},
      {"[Other]\nZoom=3\n", 1, 1.0},
  };
  for (const Level& l : levels) {
    TTempDir dir;
    if (l.ini) std::ofstream(dir.File("lm.ini")) << l.ini;
    EXPECT_EQ(ReadZoomLevel(dir.File("lm.ini")), l.level) << (l.ini ? l.ini : "no file");
    EXPECT_DOUBLE_EQ(ZoomScaleFactor(l.level), l.factor) << l.level;
  }

  struct Run {
    const char* zoom;
    const char* userFactor;  // QT_SCALE_FACTOR set before the run; nullptr: none
    double ratio;            // the logon dialog's device pixel ratio
  };
  const std::vector<Run> runs = {{"3", nullptr, 116.0 / 96.0}, {"2", "1.5", 1.5}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.zoom);
    TProgramFolder folder;
    std::ofstream(folder.File("lm.ini")) << "[Main]\nZoom=" << r.zoom << "\n";
    if (r.userFactor) qputenv("QT_SCALE_FACTOR", r.userFactor);
    double ratio = 0;
    int level = 0;
    TClientRun run;
    run.ProgramFolder = QString::fromStdString(folder.Path());
    run.OnLogon = [&](Tfrm_Logon* d) {
      ratio = d->devicePixelRatioF();
      level = ZoomLevel;
      CloseLogon(d);
    };
    EXPECT_EQ(ClientMain(gArgc, gArgv, run), 0);
    EXPECT_NEAR(ratio, r.ratio, 0.001);
    EXPECT_EQ(level, std::stoi(r.zoom));
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(r.userFactor ? r.userFactor : ""))
        << "the user's own factor stays, the program's goes with the run";
    qunsetenv("QT_SCALE_FACTOR");
  }
  ZoomLevel = 1;
}

// ---------------------------------------------------------------- signing on

// The texts the logon dialog's label showed, each once as it came.
class TLabelTexts : public QObject {
 public:
  explicit TLabelTexts(QLabel* label) : FLabel(label) { label->installEventFilter(this); }
  std::vector<std::string> Texts;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == FLabel && e->type() == QEvent::Paint) {
      const std::string t = FLabel->text().toStdString();
      if (!t.empty() && (Texts.empty() || Texts.back() != t)) Texts.push_back(t);
    }
    return false;
  }

 private:
  QPointer<QLabel> FLabel;
};

// Whether the texts come in this order among others.
bool InOrder(const std::vector<std::string>& all, const std::vector<std::string>& want) {
  size_t at = 0;
  for (const std::string& t : all)
    if (at < want.size() && t == want[at]) ++at;
  return at == want.size();
}

class SignOnTest : public SignOnTestBase {};

TEST_F(SignOnTest, TheDemoSignsOnAndTheLoaderBringsUpTheMainWindow) {
  TMsgAnswers boxes;  // "确定要退出系统吗？" is answered yes
  boxes.AnswerTo("是否先同步", false);  // rows may still wait for the upload at the close
  struct {
    bool shown = false;
    std::string company, branch, user;
    std::vector<std::string> panels;
    std::string firstTab;
    int64_t dbCompany = 0;
    int syncs = 0;
    bool syncRuns = false;
    bool catalogue = false;
    bool loaderForms = false;
    bool menuForm = false;
    bool isMainForm = false;
    std::vector<std::string> tabs;
    bool listPage = false;
  } seen;
  std::unique_ptr<TLabelTexts> texts;
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(Folder.Path());
  run.OnLogon = [&](Tfrm_Logon* d) {
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, kHangMs));
    texts = std::make_unique<TLabelTexts>(d->lbl_Tip);
    SignOnDemo(d);
  };
  run.OnMainShown = [&](QWidget* shown) {
    WhenLoaded(shown, [&](TfMainForm* w) {
      ASSERT_NE(w, nullptr);
      seen.shown = w->isVisible();
      seen.company = UserMain ? UserMain->E_Lname() : "";
      seen.branch = UserMain ? UserMain->A_Name() : "";
      seen.user = UserMain ? UserMain->U_LoginName() : "";
      for (int i = 0; i < 4; ++i) seen.panels.push_back(w->StatusPanel(i)->text().toStdString());
      seen.firstTab = w->sPC_Client->tabText(0).toStdString();
      seen.dbCompany = UserMainDB ? UserMainDB->E_ID() : 0;
      seen.syncs = TServerSync::Instances();
      seen.syncRuns = ServerSync && !ServerSync->IsStopped();
      seen.catalogue = RecCatalog && RecCatalog->qMenuList.Length() > 0;
      seen.loaderForms = TSharedForms::Get("TFPopupCheckList") && TSharedForms::Get("TFSelectDateTo");
      seen.menuForm = w->MenuForm() && static_cast<QWidget*>(w->MenuForm()) == TSharedForms::Get("TFMenuForm");
      seen.isMainForm = TCon::MainForm() == w;
      // the menu dispatcher opens a record group's list page, once
      TDlg::OpenMenu(1001, ISuperObject(), "", otNode);
      TDlg::OpenMenu(1001, ISuperObject(), "", otNode);
      for (int i = 0; i < w->sPC_Client->count(); ++i)
        seen.tabs.push_back(w->sPC_Client->widget(i)->objectName().toStdString());
      seen.listPage = MainOpenPage &&
                      qobject_cast<TFrInvList*>(TMainOpenPage::PageFrame(MainOpenPage->FindTab("mtTFrInvList1001")));
      QTest::qWait(500);
      GrabPng(w, "ss", "main_window_list.png");
      w->close();
    });
  };

  EXPECT_EQ(RunClient(run), 0);

  EXPECT_TRUE(seen.shown) << "the main window stays up once the logon dialog has closed";
  EXPECT_EQ(seen.company, "演示账户");
  EXPECT_EQ(seen.branch, "总部");
  EXPECT_EQ(seen.user, "演示");
  ASSERT_EQ(seen.panels.size(), 4u);
  EXPECT_FALSE(seen.panels[0].empty()) << "the company";
  EXPECT_EQ(seen.panels[1].rfind("总部", 0), 0u) << seen.panels[1];
  EXPECT_EQ(seen.panels[2].rfind("默认账套(", 0), 0u) << seen.panels[2];
  EXPECT_EQ(seen.panels[3], "演示");
  EXPECT_EQ(seen.firstTab, "首页");
  EXPECT_EQ(seen.dbCompany, 1) << "UserMainDB from the same reply";
  EXPECT_EQ(seen.syncs, 1);
  EXPECT_TRUE(seen.syncRuns);
  EXPECT_TRUE(seen.catalogue);
  EXPECT_TRUE(seen.loaderForms);
  EXPECT_TRUE(seen.menuForm) << "the drop-down menu form is made by name and handed to the window";
  EXPECT_TRUE(seen.isMainForm);
  EXPECT_EQ(seen.tabs, (std::vector<std::string>{"stab_Main", "mtTFrInvList1001"}));
  EXPECT_TRUE(seen.listPage);
  ASSERT_NE(texts, nullptr);
  EXPECT_TRUE(InOrder(texts->Texts, {"正在登录....", "加载基础模块..", "加载公用模块..", "初始化框架..",
                                     "初始化菜单..", "初始化首页..", "开始提交同步服务器请求..",
                                     "等待加载完成.."}))
      << ::testing::PrintToString(texts->Texts);
  EXPECT_TRUE(std::find(boxes.Texts().begin(), boxes.Texts().end(), "确定要退出系统吗？") != boxes.Texts().end());
  ExpectNothingLeft();
}

TEST_F(SignOnTest, ACatalogueThatCannotBeReadStopsTheLoadAndTheNextLogonLoadsOnce) {
  TMsgAnswers boxes;
  boxes.AnswerTo("是否先同步", false);  // rows may still wait for the upload at the close
  struct {
    std::vector<std::string> messages;
    int syncsAfterFailure = -1;
    bool contextAfterFailure = true;
    bool dialogUsable = false;
    int syncsLoaded = 0;
  } seen;
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(Folder.Path());
  run.OnLogon = [&](Tfrm_Logon* d) {
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, kHangMs));
    SQLiteDB->ExecSql("ALTER TABLE s_mainmenu RENAME TO s_mainmenu_x");
    SignOnDemo(d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Count() > 0; }, kHangMs));
    QPointer<Tfrm_Logon> dialog = d;
    seen.messages = boxes.Texts();
    seen.syncsAfterFailure = TServerSync::Instances();
    seen.contextAfterFailure = UserMain || UserMainDB || RecCatalog || MainMenu || MainOpenPage;
    // the dialog is usable again once its wait panel has gone
    auto usable = [dialog] {
      auto* main = dialog ? qobject_cast<TFrLogonMain*>(dialog->CurrentFrame()) : nullptr;
      return main && dialog->isVisible() && !dialog->IsLogonRunning() && !dialog->IsWaitPanelOpen() &&
             main->btn_Logon->isEnabled();
    };
    seen.dialogUsable = QTest::qWaitFor(usable, kHangMs);
    ASSERT_TRUE(seen.dialogUsable);
    auto* main = qobject_cast<TFrLogonMain*>(dialog->CurrentFrame());
    SQLiteDB->ExecSql("ALTER TABLE s_mainmenu_x RENAME TO s_mainmenu");
    QTest::mouseClick(main->btn_Logon, Qt::LeftButton);
  };
  run.OnMainShown = [&](QWidget* shown) {
    WhenLoaded(shown, [&](TfMainForm* w) {
      seen.syncsLoaded = TServerSync::Instances();
      w->close();
    });
  };

  EXPECT_EQ(RunClient(run), 0);

  ASSERT_GE(seen.messages.size(), 1u);
  EXPECT_FALSE(seen.messages[0].empty()) << "the loader's error is shown";
  EXPECT_EQ(seen.syncsAfterFailure, 0) << "what the loader made is freed";
  EXPECT_FALSE(seen.contextAfterFailure);
  EXPECT_TRUE(seen.dialogUsable);
  EXPECT_EQ(seen.syncsLoaded, 1) << "the next logon makes one synchroniser";
  ExpectNothingLeft();
}

// A page that looks, when it is freed, at what it would write through (the
// grids write their column widths then).
struct TFreedWith {
  int Pages = 0;
  bool Database = true;
  bool Contexts = true;
};
TFreedWith gFreedWith;

class TFrProbePage : public TFrFrameParentClient {
 public:
  using TFrFrameParentClient::TFrFrameParentClient;
  ~TFrProbePage() override {
    ++gFreedWith.Pages;
    gFreedWith.Database = gFreedWith.Database && SQLiteDB && SQLiteDB->IsOpen() &&
                          SQLiteDB->GetValueS("SELECT COUNT(*) AS n FROM s_mainmenu", "n") != "";
    gFreedWith.Contexts = gFreedWith.Contexts && UserMain && UserMainDB && RecCatalog;
  }
};

TEST_F(SignOnTest, PagesAreFreedWhileTheDatabaseAndTheContextsStillExist) {
  TMsgAnswers boxes;
  boxes.AnswerTo("是否先同步", false);  // rows may still wait for the upload at the close
  gFreedWith = {};
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(Folder.Path());
  run.OnLogon = [](Tfrm_Logon* d) {
    // the page of the record groups' lists, as the probe
    TPageFrames::Register("TFrInvList", [](QWidget* owner) -> TFrFrameParentClient* { return new TFrProbePage(owner); });
    SignOnWhenReady(d);
  };
  run.OnMainShown = [](QWidget* shown) {
    WhenLoaded(shown, [](TfMainForm* w) {
      TDlg::OpenMenu(1001, ISuperObject(), "", otNode);
      TDlg::OpenMenu(1002, ISuperObject(), "", otNode);
      w->close();
    });
  };
  EXPECT_EQ(RunClient(run), 0);
  EXPECT_EQ(gFreedWith.Pages, 2);
  EXPECT_TRUE(gFreedWith.Database) << "the database object outlives the pages";
  EXPECT_TRUE(gFreedWith.Contexts) << "so do the logon contexts and the catalogue";
  ExpectNothingLeft();
}

TEST_F(SignOnTest, ClosingWithAHangingNetworkTestGivesUpWaitingAndItsLateReportFindsNoReceiver) {
  TMsgAnswers boxes;
  boxes.AnswerTo("是否先同步", false);  // rows may still wait for the upload at the close
  TRefusingPort refusing;  // the late check gets its answer at once
  std::shared_ptr<TGate> test = TGate::Make();
  bool hanging = false;
  TfMainForm::SetNetTestCloseWait(std::chrono::milliseconds(20));
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(Folder.Path());
  run.OnLogon = [](Tfrm_Logon* d) { SignOnWhenReady(d); };
  run.OnMainShown = [&](QWidget* shown) {
    WhenLoaded(shown, [&](TfMainForm* w) {
      // the test of the window's activation ends against the running server
      ASSERT_TRUE(QTest::qWaitFor([w] { return !w->TestNetRunning(); }, kHangMs));
      // the next one hangs until the program has ended, then checks for real
      TfMainForm::SetNetTestWork([test] {
        test->Wait();
        TTimeCheckNet::Execute();
        test->Done();
      });
      SetServerHost(refusing.Host());
      w->TestNet();
      hanging = w->TestNetRunning();
      w->close();
    });
  };

  EXPECT_EQ(RunClient(run), 0);
  EXPECT_TRUE(hanging);
  EXPECT_FALSE(test->IsDone()) << "the end gave up waiting for the test";
  ExpectNothingLeft();

  // the next logon's context, made before the late report comes, is not
  // written by it
  UserMain = new TUserMain;
  test->Open();
  EXPECT_TRUE(test->WaitDone()) << "the late check ends";
  EXPECT_EQ(UserMain->CurrentNetMess(), "");
  EXPECT_FALSE(UserMain->CurrentNet());
  delete UserMain;
  UserMain = nullptr;
}

}  // namespace

// The user takes a while over the questions of the close (the loop runs
// meanwhile) while a tip is still up: once the close is accepted the
// program still ends.
TEST_F(SignOnTest, AQuitAnsweredAfterAWhileStillEndsTheProgram) {
  std::vector<std::string> asked;
  TModalDriver slow([&](QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    if (!box) return 0;
    const std::string text = box->lbl_Mess->text().toStdString();
    asked.push_back(text);
    ShowForDriving(box);
    QTest::qWait(200);
    const bool yes = text.find("是否先同步") == std::string::npos;
    QTest::mouseClick(yes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
    return box->result();
  });
  TClientRun run;
  run.ProgramFolder = QString::fromStdString(Folder.Path());
  run.OnLogon = [](Tfrm_Logon* d) { SignOnWhenReady(d); };
  run.OnMainShown = [](QWidget* shown) {
    WhenLoaded(shown, [](TfMainForm* w) {
      TDlg::SetTipText("已保存");
      w->close();
    });
  };
  EXPECT_EQ(RunClient(run), 0);
  EXPECT_FALSE(asked.empty());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "确定要退出系统吗？"), asked.end());
  ExpectNothingLeft();
}
