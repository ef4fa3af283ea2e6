// The update offer against the real server binary: the offer of a logon
// reply shown with its version and notes; "立即更新" downloading with progress
// and starting the updater with the client's name (the connection closed just
// before); every way that starts nothing (a wrong digest, a climbing name, a
// failed download, "稍后更新") leaving nothing unpacked or started and the
// connection open; the updater fetched when it is missing, the installer
// when the fetched updater does not start; a mandatory offer asking before it
// ends the program; the logon with the program's update hook loading on an
// open connection unless a program was started; our updater ending the
// running client and starting the new one; the update folder emptied
// without following links; the dialog painted while a download runs.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/uDataPostEx.h"
#include "core/uDownFile.h"
#include "core/uLocalDB.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "server/SrvProcess.h"
#include "server/uSrvUpdate.h"
#include "shell/uLogon.h"
#include "shell/uLogonDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/LocalHttpServer.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/ZipMaker.h"
#include "ui/uDialog.h"
#include "ui/uMessDlg.h"
#include "ui/uPopupList.h"
#include "ui/uUpdate.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Besides existing, the file must hold something: a script's redirection creates the file before
// its text is written, so a mere check for existence could let a test read an empty marker. Events
// keep running during the wait, so the dialog and its timers are not held up.
bool WaitFile(const std::string& f, std::chrono::milliseconds t) {
  return PumpEventsUntil([&] { return fs::exists(f) && !ReadAll(f).empty(); }, t);
}

// The prefix goes into the SQL text as it stands, so it must hold no quote, and a % or _ in it
// would act as a wildcard. Callers compare counts taken before and after an action.
int64_t ErrRows(const std::string& like) {
  return SQLiteDB
      ->ExecQry("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diErr) + " WHERE err_Text LIKE '" + like + "%'")
      .At(0)
      .I("n");
}

// What the update dialog showed while a test drove it.
struct TSeen {
  std::string Title, Ver, Node, NoButton, Mess;
  // Counts the changes of the gauge, not its value, so anything above 0 proves that the gauge
  // moved while the dialog ran.
  int Progress = 0;
  bool GaugeShown = false;
  std::vector<std::string> Questions;
};

// Drives the update dialog: clicks "立即更新" (or the second button), waits
// until the dialog ends or its buttons come back, then closes it with the
// second button; answers message boxes from the list (true: "确定").
class TUpdateDriver {
 public:
  explicit TUpdateDriver(bool clickUpdate, std::vector<bool> answers = {})
      : FClickUpdate(clickUpdate), FAnswers(std::move(answers)), FDriver([this](QDialog* d) { return Drive(d); }) {}
  TSeen Seen;
  int Shown() const { return FDriver.Shown(); }

 private:
  // Runs again inside itself: a click on the second button of a mandatory offer opens a message
  // box, which comes back here while the outer call still waits in its mouseClick. The answers and
  // FNext are therefore members, shared by both levels.
  int Drive(QDialog* d) {
    if (auto* box = qobject_cast<TFMessDlg*>(d)) {
      Seen.Questions.push_back(box->lbl_Mess->text().toStdString());
      // An answer is used up by each question. Once the list is empty the reply is "取消", so a
      // question the test did not foresee is recorded in Questions but never confirmed.
      const bool yes = FNext < FAnswers.size() ? FAnswers[FNext++] : false;
      ShowForDriving(box);
      QTest::mouseClick(yes ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
      return box->result();
    }
    auto* dlg = qobject_cast<TFUpdate*>(d);
    if (!dlg) return 0;
    ShowForDriving(dlg);
    Seen.Title = dlg->windowTitle().toStdString();
    Seen.Ver = dlg->lblVer->text().toStdString();
    Seen.Node = dlg->lblNode->text().toStdString();
    Seen.NoButton = dlg->SBtn_No->text().toStdString();
    // Connected before the click, so that the first step of the gauge is counted too.
    QObject::connect(dlg->sGauge1, &QProgressBar::valueChanged, dlg, [this] { ++Seen.Progress; });
    if (FClickUpdate) {
      // The click returns while the download is still running, so the gauge is looked at right
      // away; by the end the dialog may be hidden and the gauge with it.
      QTest::mouseClick(dlg->SBtn_NextOk, Qt::LeftButton);
      Seen.GaugeShown = dlg->sGauge1->isVisible();
      QPointer<TFUpdate> alive(dlg);
      // There are two ways out: the dialog hides itself because a program was started, or the
      // first button is enabled again because the update failed. The time limit keeps a hung
      // download from blocking the whole run.
      PumpEventsUntil([&] { return !dlg->isVisible() || dlg->SBtn_NextOk->isEnabled(); }, 60s);
    }
    Seen.Mess = dlg->lblMess->text().toStdString();
    // A dialog that ended by itself gets no click. With the answers {false, true} this click asks
    // and takes false, so FNext is 1 and the dialog stays; as 1 < 2 the next line clicks again and
    // takes true. With an empty list there is one click at most.
    if (dlg->isVisible()) QTest::mouseClick(dlg->SBtn_No, Qt::LeftButton);
    // a second "退出恒算宝" answered in the list
    if (dlg->isVisible() && FNext < FAnswers.size()) QTest::mouseClick(dlg->SBtn_No, Qt::LeftButton);
    // Read before hide(), so that what is handed back is the result the dialog's own buttons left.
    const int r = dlg->result();
    dlg->hide();
    return r;
  }

  bool FClickUpdate;
  std::vector<bool> FAnswers;
  size_t FNext = 0;
  // Declared last, so it is built when the answers and FNext are ready and is destroyed before
  // them; its callback uses both through this.
  TModalDriver FDriver;
};

class UpdateDialogTest : public ::testing::Test {
 public:
  // Must stay the first member: the paths below are made from it, and the server is constructed
  // from Data, in the order of declaration.
  TTempDir Dir;
  std::string Data = Dir.File("srv");
  // The trailing slash is part of the value, as file names are appended to it directly.
  std::string P = Dir.File("program") + "/";
  std::string Marker = Dir.File("started.txt");
  TStandInServer Srv{Data};
  // A pointer rather than a plain member, so that the database is made in SetUp after the
  // application and the dialog hooks exist, and is gone in TearDown before the hooks are removed.
  std::unique_ptr<TTestDB> Local;

  void SetUp() override {
    EnsureGuiApp();
    TDlg::InstallHooks();
    Local = std::make_unique<TTestDB>();
    fs::create_directories(P);
    // Stands for data an update must leave alone. Tests compare its text afterwards, and one
    // package brings a file of the same name to show that it does not win.
    WriteAll(P + "ZIDerezi.dll", "the company's data");
    SetUpdateProgram(P, "hengsuan");
    Srv.Start();
  }
  void TearDown() override {
    Srv.Stop();
    SetUpdateProgram("", "");
    Local.reset();
    TDlg::RemoveHooks();
  }

  // An archive served for download, answering its digest.
  std::string Serve(const std::string& name, const std::string& bytes) {
    WriteAll(Data + "/fileddll/" + name + ".zip", bytes);
    return Sha256Hex(bytes);
  }
  void Updater(const std::string& tag = "updater") {
    WriteAll(P + cUpdaterFile, MarkerScript(Marker, tag));
    // Without the execute permission the script could not be started, and the tests expecting the
    // updater to run would fail for the wrong reason.
    fs::permissions(P + cUpdaterFile, fs::perms::owner_all);
  }
  // The offer file; extra members are added to the standard ones.
  void Offer(const std::string& extra = "") {
    // The extra text is put directly before the closing brace, so it must begin with a comma, as
    // in , "au_Sha256": {...}. The offer is read through a logon, so the file has to be written
    // before LogonOffer() is called.
    WriteAll(Data + "/" + cSrvOfferFile,
             R"({"VarNum": 127, "au_FileName": "hs-127", "au_SetupFile": "Setup", "au_VerName": "2.30.529",
                 "au_Date": "2026-01-15", "au_VerNode": "<p>修正了<b>库存</b>的计算</p>", "au_Url": "",
                 "au_UpdateType": 0)" +
                 extra + "}");
  }
  // The offer of the server's logon reply.
  ISuperObject LogonOffer() {
    // Goes through a real logon at the server, so the offer tested is what a client would receive.
    // A missing reply is reported by the EXPECT and gives an empty object, since an ASSERT cannot
    // be used in a function returning a value.
    ISuperObject reply = SrvPost(Srv, "LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1").AsJSon());
    EXPECT_TRUE(reply && reply.B("Result"));
    return reply ? reply.O("Up") : ISuperObject();
  }
  bool NothingUnpacked() const {
    for (const char* f : {"update/temp.up", "update/temp.up.zip", "update/temp.up.tmp", "update/hs-127",
                          "UpdateApp.exe", "Setup.exe"})
      if (fs::exists(P + f)) return false;
    // An entry "../../evil.txt" unpacked in program/update would climb two levels and land beside
    // the program folder, in Dir; one level less would put it in the program folder. Both places
    // are checked.
    return !fs::exists(Dir.File("evil.txt")) && !fs::exists(P + "evil.txt");
  }
  // Asks a real query as well, because an open flag alone would not show that the connection still
  // answers.
  bool DBUsable() const { return SQLiteDB->IsOpen() && SQLiteDB->ExecQry("SELECT 1 AS one").At(0).I("one") == 1; }
};

const std::string kPackage = "#!/bin/sh\n# the new program set\n" + std::string(200000, '#');

}  // namespace

TEST_F(UpdateDialogTest, AnOfferDownloadsWithProgressAndStartsTheUpdater) {
  Offer();
  Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
  Updater();
  // The driver has to exist before ShowUpdate is called, which returns only when the dialog has
  // ended.
  TUpdateDriver drive(true);
  EXPECT_EQ(ShowUpdate(LogonOffer()), 1);
  EXPECT_EQ(drive.Seen.Title, "更新提醒");
  EXPECT_EQ(drive.Seen.Ver, "珑禾●恒算宝V9 (内部版本号 V2.30.529) 2026-01-15");
  EXPECT_EQ(drive.Seen.Node, "<p>修正了<b>库存</b>的计算</p>");
  EXPECT_EQ(drive.Seen.NoButton, "稍后更新");
  EXPECT_TRUE(drive.Seen.GaugeShown);
  EXPECT_GT(drive.Seen.Progress, 0);
  ASSERT_TRUE(WaitFile(Marker, 10s)) << drive.Seen.Mess;
  // The marker's line is the script's tag, a blank and the arguments it was started with, so this
  // also proves that the client's name was handed over.
  EXPECT_EQ(ReadAll(Marker), "updater hengsuan\n");
  EXPECT_EQ(ReadAll(P + "update/temp.up"), kPackage);
  EXPECT_FALSE(SQLiteDB->IsOpen()) << "the connection must be closed for the updater";
  EXPECT_EQ(ReadAll(P + "ZIDerezi.dll"), "the company's data");
}

TEST_F(UpdateDialogTest, OurUpdaterEndsTheRunningClientAndStartsTheNewOne) {
  Offer();
  // the package holds the program set, itself an archive laid out as the program folder
  const std::string programSet = ZipBytes({{"hengsuan", MarkerScript(Marker, "new client"), S_IFREG | 0755},
                                           {"sys/html/a.htm", "new page"},
                                           {"ZIDerezi.dll", "an empty database"}});
  // Two archives, one in the other: the dialog unpacks the outer one and leaves the inner one as
  // the package, which the updater then unpacks over the program folder.
  Serve("hs-127", ZipBytes({{"hs-127", programSet}}));
  fs::copy_file(TestProgramDir() + "/" + cUpdaterFile, P + cUpdaterFile);
  // A harmless long-running program under the client's name and in the client's folder gives the
  // updater a process to end.
  fs::copy_file("/bin/sleep", P + "hengsuan");
  WriteAll(P + "sys/html/a.htm", "old page");
  const pid_t running = fork();
  if (running == 0) {
    execl((P + "hengsuan").c_str(), "hengsuan", "30", static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves the child at once, without running the exit
    // handlers and the test code it inherited from the parent.
    _exit(127);
  }
  TUpdateDriver drive(true);
  EXPECT_EQ(ShowUpdate(LogonOffer()), 1) << drive.Seen.Mess;
  // ended: reaped here, or already by the toolkit's handler of ended children
  int status = 0;
  const bool ended = PumpEventsUntil(
      [&] {
        // WNOHANG makes waitpid return 0 while the process still runs, so the event loop goes on
        // between the looks and the test does not block here.
        const pid_t rc = waitpid(running, &status, WNOHANG);
        return rc == running || (rc < 0 && errno == ECHILD);
      },
      30s);
  if (!ended) {
    kill(running, SIGKILL);
    waitpid(running, &status, 0);
  }
  ASSERT_TRUE(ended) << "the running client was not ended";
  ASSERT_TRUE(WaitFile(Marker, 30s)) << ReadAll(P + "update/update.log");
  // The blank before the line end is what an empty argument list leaves: the new client is started
  // without arguments.
  EXPECT_EQ(ReadAll(Marker), "new client \n");
  EXPECT_EQ(ReadAll(P + "sys/html/a.htm"), "new page");
  EXPECT_EQ(ReadAll(P + "ZIDerezi.dll"), "the company's data");
  EXPECT_NE(ReadAll(P + "update/update.log").find("更新完成"), std::string::npos);
}

TEST_F(UpdateDialogTest, TheUpdateFolderIsEmptiedWithoutFollowingLinks) {
  Offer();  // the package is not served: the download fails after the folder was emptied
  const std::string outside = Dir.File("outside");
  WriteAll(outside + "/keep.txt", "keep");
  WriteAll(P + "update/old.txt", "old");
  WriteAll(P + "update/sub/x.txt", "x");
  fs::create_directory_symlink(outside, P + "update/link-dir");
  fs::create_symlink(outside + "/keep.txt", P + "update/link-file");
  {
    TUpdateDriver drive(true);
    EXPECT_EQ(ShowUpdate(LogonOffer()), 0);
    EXPECT_EQ(drive.Seen.Mess, "更新提醒下载失败");
  }
  EXPECT_FALSE(fs::exists(P + "update/old.txt"));
  EXPECT_FALSE(fs::exists(P + "update/sub/x.txt"));
  EXPECT_TRUE(fs::is_directory(P + "update/sub")) << "folders stay";
  // symlink_status looks at the link itself. A plain exists() would follow it and would also say
  // "gone" for a link that is still there but whose target was deleted.
  EXPECT_FALSE(fs::exists(fs::symlink_status(P + "update/link-dir")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(P + "update/link-file")));
  EXPECT_EQ(ReadAll(outside + "/keep.txt"), "keep");

  // the update folder itself a link: a folder of its own takes its place
  fs::remove_all(P + "update");
  // Now the folder to be emptied is the link, so emptying through the path would delete keep.txt
  // in the outside folder.
  fs::create_directory_symlink(outside, P + "update");
  {
    TUpdateDriver drive(true);
    EXPECT_EQ(ShowUpdate(LogonOffer()), 0);
  }
  EXPECT_FALSE(fs::is_symlink(P + "update"));
  EXPECT_TRUE(fs::is_directory(P + "update"));
  EXPECT_EQ(ReadAll(outside + "/keep.txt"), "keep");
}

TEST_F(UpdateDialogTest, WhatStartsNothingLeavesNothingUnpackedAndTheConnectionOpen) {
  struct Case {
    const char* what;
    // Gets the fixture as a parameter, so the steps in the table capture nothing and can call its
    // helpers.
    std::function<void(UpdateDialogTest&)> prepare;
    bool clickUpdate;
    const char* mess;     // lblMess at the end
    const char* errRow;   // an error row that must have been written, nullptr: none asked
  };
  const std::vector<Case> cases = {
      {"wrong digest",
       [](UpdateDialogTest& t) {
         t.Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
         t.Offer(R"(, "au_Sha256": {"hs-127": ")" + Sha256Hex("another package") + R"("})");
       },
       true, "更新提醒下载失败", "文件校验不符：hs-127.zip"},
      {"climbing entry",
       [](UpdateDialogTest& t) {
         t.Serve("hs-127", ZipBytes({{"hs-127", kPackage}, {"../../evil.txt", "outside"}}));
         t.Offer();
       },
       true, "更新提醒解压失败，您可以手动解压！", "解压失败："},
      {"failed download", [](UpdateDialogTest& t) { t.Offer(); }, true, "更新提醒下载失败", "Status: 404 - Not Found"},
      {"later",
       [](UpdateDialogTest& t) {
         t.Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
         t.Offer();
       },
       false, "", nullptr},
  };
  for (const Case& c : cases) {
    fs::remove_all(P + "update");
    // Takes away the archives of the case before. The failed download depends on this: it serves
    // nothing, so the server answers 404.
    fs::remove_all(Data + "/fileddll");
    fs::remove(Marker);
    Updater();  // started, it would write the marker
    c.prepare(*this);
    // Error rows stay in the database from case to case, so the count is taken first and exactly
    // one more is expected.
    const int64_t rowsBefore = c.errRow ? ErrRows(c.errRow) : 0;
    TUpdateDriver drive(c.clickUpdate);
    EXPECT_EQ(ShowUpdate(LogonOffer()), 0) << c.what;
    EXPECT_EQ(drive.Seen.Mess, c.mess) << c.what;
    // The condition is never true, so this simply runs events for 300 ms and gives a wrongly
    // started script time to write its marker.
    PumpEventsUntil([] { return false; }, 300ms);
    EXPECT_FALSE(fs::exists(Marker)) << c.what << ": something was started";
    // The updater placed by this test goes first, so that a file found by the check can only come
    // from the update.
    fs::remove(P + cUpdaterFile);
    EXPECT_TRUE(NothingUnpacked()) << c.what;
    EXPECT_TRUE(DBUsable()) << c.what;
    if (c.errRow) {
      EXPECT_EQ(ErrRows(c.errRow), rowsBefore + 1) << c.what;
    }
  }
}

TEST_F(UpdateDialogTest, AMissingUpdaterIsFetchedAndAFetchedOneThatDoesNotStartBringsTheInstaller) {
  struct Case {
    const char* what;
    std::string update;   // the "Update" archive ("" none)
    std::string setup;    // the "Setup" archive ("" none)
    int result;
    const char* started;  // the marker's line, nullptr: nothing started
    const char* placed;   // the file that must be in the program folder afterwards
  };
  // The broken updater starts with the ELF signature but has nothing behind it that could be
  // loaded. Its literal is split after \x7f because the E would otherwise be read as a further hex
  // digit; the length is 1 + 21 = 22 bytes.
  const std::vector<Case> cases = {
      {"the updater is fetched, made executable and started",
       ZipBytes({{"Update", MarkerScript(Marker, "fetched updater")}}), "", 1, "fetched updater hengsuan\n",
       cUpdaterFile},
      {"a fetched updater that does not start brings the installer",
       ZipBytes({{"Update", std::string("\x7f" "ELF but not a program", 22)}}),
       ZipBytes({{"Setup", MarkerScript(Marker, "installer")}}), 1, "installer \n", cSetupFile},
      {"an archive without the updater ends there", ZipBytes({{"Other", "x"}}),
       ZipBytes({{"Setup", MarkerScript(Marker, "installer")}}), 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    fs::remove_all(P + "update");
    fs::remove_all(Data + "/fileddll");
    fs::remove(P + cUpdaterFile);
    fs::remove(P + cSetupFile);
    fs::remove(Marker);
    Offer();
    Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
    if (!c.update.empty()) Serve("Update", c.update);
    if (!c.setup.empty()) Serve("Setup", c.setup);
    TUpdateDriver drive(true);
    EXPECT_EQ(ShowUpdate(LogonOffer()), c.result) << c.what << ": " << drive.Seen.Mess;
    if (c.started) {
      ASSERT_TRUE(WaitFile(Marker, 10s)) << c.what << ": " << drive.Seen.Mess;
      EXPECT_EQ(ReadAll(Marker), c.started) << c.what;
      EXPECT_TRUE(fs::status(P + c.placed).permissions() != fs::perms::none &&
                  (fs::status(P + c.placed).permissions() & fs::perms::owner_exec) == fs::perms::owner_exec)
          << c.what;
      EXPECT_FALSE(SQLiteDB->IsOpen()) << c.what;
      // A started program leaves the connection closed; the next case needs it open again.
      SQLiteDB->Open();
    } else {
      PumpEventsUntil([] { return false; }, 300ms);
      EXPECT_FALSE(fs::exists(Marker)) << c.what;
      // An archive that lacks the expected entry counts as failed unpacking. The installer is
      // served in this case too, yet must not be tried.
      EXPECT_EQ(drive.Seen.Mess, "更新提醒解压失败，您可以手动解压！") << c.what;
      EXPECT_TRUE(DBUsable()) << c.what;
    }
    EXPECT_EQ(ReadAll(P + "ZIDerezi.dll"), "the company's data") << c.what;
  }
}

TEST_F(UpdateDialogTest, TheLogonLoadsOnAnOpenConnectionUnlessAProgramWasStarted) {
  CreatePopupList();
  RegisterLogonDBRead();
  RegisterLogonDBSave();
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  int loads = 0, ended = 0;
  bool openWhenLoading = false;
  SetLoadMainHook(
      [&] {
        ++loads;
        // Asked inside the hook, at the moment of loading; a look after the logon could not tell
        // whether the connection was open at that time.
        openWhenLoading = SQLiteDB->IsOpen() && SQLiteDB->ExecQry("SELECT 1 AS one").At(0).I("one") == 1;
      },
      [] {});
  SetLogonTerminateHook([&] { ++ended; });
  // what the program installs
  SetShowUpdateHook([](const ISuperObject& offer) { return ShowUpdate(offer) == 1; });
  struct Case {
    const char* what;
    std::function<void(UpdateDialogTest&)> prepare;
    bool clickUpdate;
    bool started;  // the logon ends the program instead of loading
  };
  const std::vector<Case> cases = {
      {"稍后更新", [](UpdateDialogTest& t) { t.Offer(); }, false, false},
      {"a refused digest",
       [](UpdateDialogTest& t) {
         t.Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
         // "00" cannot equal a SHA-256 digest, which has 64 hex digits, so the package is refused
         // after a complete download.
         t.Offer(R"(, "au_Sha256": {"hs-127": "00"})");
       },
       true, false},
      {"the updater started",
       [](UpdateDialogTest& t) {
         t.Serve("hs-127", ZipBytes({{"hs-127", kPackage}}));
         t.Offer();
       },
       true, true},
  };
  for (const Case& c : cases) {
    fs::remove(Marker);
    Updater();
    c.prepare(*this);
    loads = ended = 0;
    openWhenLoading = false;
    // The case that starts the updater closes the connection, and the logon below needs it.
    if (!SQLiteDB->IsOpen()) SQLiteDB->Open();
    ShowLogon();
    QPointer<Tfrm_Logon> d = LogonForm();
    ASSERT_TRUE(d) << c.what;
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->CurrentFrame() && !d->IsWaitPanelOpen(); }, 30000)) << c.what;
    ISuperObject reply = DataPostEx.Exe("LogonDBSave", "Logon", SrvLogonRequest("演示账户", "演示", "1"), true);
    ASSERT_TRUE(reply.B("Result") && reply.O("Up").IsObject()) << c.what << ": " << reply.AsJSon();
    {
      TUpdateDriver drive(c.clickUpdate);
      d->DoFunEnd(reply);
      EXPECT_EQ(drive.Shown(), 1) << c.what;
    }
    QTest::qWait(20);
    EXPECT_EQ(loads, c.started ? 0 : 1) << c.what;
    EXPECT_EQ(ended, c.started ? 1 : 0) << c.what;
    if (c.started) {
      EXPECT_FALSE(SQLiteDB->IsOpen()) << c.what;
      EXPECT_TRUE(WaitFile(Marker, 10s)) << c.what;
    } else {
      EXPECT_TRUE(openWhenLoading) << c.what << ": the logon loaded on a closed connection";
      EXPECT_FALSE(fs::exists(Marker)) << c.what;
    }
    // The form and the main object are removed after each case, and the pointer is cleared, so
    // that the next logon does not meet objects of the last one.
    delete LogonForm();
    QCoreApplication::processEvents();
    delete UserMain;
    UserMain = nullptr;
  }
  // The hooks hold references to local variables of this test and must be gone before it returns.
  SetShowUpdateHook(nullptr);
  SetLogonTerminateHook(nullptr);
  SetLoadMainHook(nullptr, nullptr);
  DataPostEx.SetLocalRunner(nullptr);
}

TEST_F(UpdateDialogTest, AMandatoryOfferAsksBeforeItEndsTheProgram) {
  WriteAll(Data + "/" + cSrvOfferFile,
           R"({"VarNum": 127, "au_FileName": "hs-127", "au_VerName": "2.30.529", "au_Date": "2026-01-15",
               "au_UpdateType": 1})");
  {
    // "退出恒算宝" answered "取消" first: the dialog stays; then "确定"
    TUpdateDriver drive(false, {false, true});
    // The result is 1 although no program was started: it stands for "end the program", which the
    // confirmed second question asked for.
    EXPECT_EQ(ShowUpdate(LogonOffer()), 1);
    EXPECT_EQ(drive.Seen.NoButton, "退出恒算宝");
    EXPECT_EQ(drive.Seen.Questions,
              (std::vector<std::string>{"本更新不可略过，确定要关闭恒算宝吗？", "本更新不可略过，确定要关闭恒算宝吗？"}));
    EXPECT_TRUE(DBUsable()) << "nothing was started";
  }
  {
    // Escape is the second button too
    bool stayed = false;
    TModalDriver esc([&stayed](QDialog* d) {
      if (auto* box = qobject_cast<TFMessDlg*>(d)) {
        ShowForDriving(box);
        QTest::mouseClick(box->SBtn_Cancel, Qt::LeftButton);
        return box->result();
      }
      ShowForDriving(d);
      QTest::keyClick(d, Qt::Key_Escape);
      // Read after the nested question was answered with "取消"; only then does it show whether
      // Escape closed the dialog regardless.
      stayed = d->isVisible();
      d->hide();
      return 2;
    });
    EXPECT_EQ(ShowUpdate(LogonOffer()), 0);
    EXPECT_EQ(esc.Shown(), 2) << "Escape must ask as the button does";
    EXPECT_TRUE(stayed) << "a question answered 取消 closed the dialog";
  }
}

TEST_F(UpdateDialogTest, NoOfferShowsNothing) {
  TUpdateDriver drive(false);
  // No value, a text, an object without members, a list and a number: each must end with 0 before
  // a dialog appears.
  for (const ISuperObject& offer : {ISuperObject(), ISuperObject::String("Up"), ISuperObject::Object(),
                                    ISuperObject::Array(), ISuperObject::Int(1)})
    EXPECT_EQ(ShowUpdate(offer), 0);
  EXPECT_EQ(drive.Shown(), 0);
  EXPECT_FALSE(LogonOffer()) << "no offer file, no offer";
}

TEST(UpdateDialogPicture, WhileDownloading) {
  EnsureGuiApp();
  const std::string zip = ZipBytes({{"hs-127", std::string(3 << 20, 'p'), 0, true}});
  // the second half of the file waits for the end of the test, so that the
  // download still runs whatever the test is slowed by
  std::atomic<bool> rest{false};
  TLocalHttpServer srv;
  srv.Server().Get("/2019/fileddll/hs-127.zip", [&zip, &rest](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(zip.size(), "application/zip",
                             [&zip, &rest](size_t off, size_t len, httplib::DataSink& sink) {
                               // Below the middle the loop is skipped; from there on it waits
                               // until rest is set, for 6000 * 10 ms = 60 s at most, so a stuck
                               // test still ends.
                               for (int i = 0; i < 6000 && off >= zip.size() / 2 && !rest; ++i)
                                 std::this_thread::sleep_for(10ms);
                               // One piece of at most 16384 bytes per 10 ms keeps the first half
                               // below about 1.6 MB a second, slow enough for the gauge to be seen
                               // moving.
                               std::this_thread::sleep_for(10ms);
                               return sink.write(zip.data() + off, std::min<size_t>(len, 16384));
                             });
  });
  struct TLetGo {
    std::atomic<bool>& rest;
    // Declared after srv and therefore destroyed before it, also when an ASSERT leaves the test
    // early. The handler then stops waiting and does not hold up the server's end.
    ~TLetGo() { rest = true; }  // before the server stops
  } letGo{rest};
  srv.Start();
  TTempDir dir;
  SetUpdateProgram(dir.Path(), "hengsuan");
  {
    TFUpdate dlg;
    ISuperObject offer = ISuperObject::Parse(
        R"({"au_FileName": "hs-127", "au_VerName": "2.30.529", "au_Date": "2026-01-15", "au_UpdateType": 0,
            "au_VerNode": "<p><b>本次更新</b></p><ul><li>修正了出库单成本的计算</li><li>新增：商品图片</li><li>提高了同步的速度</li></ul>"})");
    ISuperObject sha = ISuperObject::Object();
    // The digest is filed under the au_FileName of the offer, without ".zip", and is taken over
    // the archive's bytes.
    sha.SetS("hs-127", Sha256Hex(zip));
    offer.SetO("au_Sha256", sha);
    dlg.SetData(offer);
    dlg.show();
    QImage before = GrabPng(&dlg, "up", "update-offer.png");
    EXPECT_FALSE(before.isNull());
    dlg.SBtn_NextOkClick();
    // A third lies below the half at which the server holds back, so the mark is reached without
    // the rest, and the download is surely still running during the checks that follow.
    ASSERT_TRUE(PumpEventsUntil([&] { return dlg.sGauge1->value() > dlg.sGauge1->maximum() / 3; }, 20s));
    EXPECT_TRUE(dlg.sGauge1->isVisible());
    EXPECT_FALSE(dlg.SBtn_NextOk->isEnabled());
    EXPECT_FALSE(dlg.SBtn_No->isEnabled());
    EXPECT_EQ(dlg.lblMess->text().left(9), QStringLiteral("正在下载更新文件 "));
    EXPECT_TRUE(dlg.lblMess->text().endsWith(QStringLiteral("/s)")));
    GrabPng(&dlg, "up", "update-downloading.png");
    dlg.reject();  // the close box does nothing while the download runs
    EXPECT_TRUE(dlg.isVisible());
    // Stopping ends the held download at once. The dialog treats it like a failed one: the buttons
    // come back and the same message is shown.
    dlg.DownFile().Stop();
    ASSERT_TRUE(PumpEventsUntil([&] { return dlg.SBtn_No->isEnabled(); }, 10s));
    EXPECT_EQ(dlg.lblMess->text(), QStringLiteral("更新提醒下载失败"));
  }
  {
    TFUpdate dlg;
    dlg.SetData(ISuperObject::Parse(R"({"au_FileName": "hs-127", "au_VerName": "2.31.1", "au_Date": "2026-02-01",
                                        "au_UpdateType": 1, "au_VerNode": "本更新修正了数据同步的问题，必须安装。"})"));
    dlg.show();
    GrabPng(&dlg, "up", "update-mandatory.png");
  }
  // The program folder is a setting shared by the whole test program; left alone it would point
  // into the temporary folder after that is gone.
  SetUpdateProgram("", "");
}
