// The synchroniser against a server on 127.0.0.1 that keeps the DataSync
// contract: a change counter per company, uploaded rows stamped with it, and
// every row above the client's counter sent back, the client's own included.

#include "core/uServerSync.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "core/uDBStats.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uLocalDB.h"
#include "core/uMTimerTask.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSyncDBRead.h"
#include "core/uServerSyncNet.h"
#include "reports/uHomeDBRead.h"
#include "support/LocalHttpServer.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;

// ---- the server ------------------------------------------------------------

class TSyncServer {
 public:
  enum TMode { smNormal, smRefuse, smStateFail, smGarbled, smUnknownTable };
  std::atomic<int> Mode{smNormal};

  // keyCols: the key columns of every uploaded table (read before the server
  // thread starts, so that it never touches the test's connection).
  TSyncServer() {
    for (const std::string& t : TServerSyncDBRead::SyncTables()) FKeyCols[t] = TServerSyncDBRead::KeyColsOf(t);
    FHttp.Server().Post(std::string(cServerPath), [this](const httplib::Request& req, httplib::Response& res) {
      res.set_content(Handle(req.body), "text/html");
    });
    FHttp.Start();
  }
  // Lets a held request go before the server stops.
  ~TSyncServer() { Release(); }
  void Stop() {
    Release();
    FHttp.Stop();
  }

  // The next request waits for Release before it is answered.
  void HoldNext() {
    std::lock_guard<std::mutex> g(FLock);
    FHold = true;
    FHeld = false;
  }
  bool WaitHeld() {
    std::unique_lock<std::mutex> g(FLock);
    return FCv.wait_for(g, 10s, [this] { return FHeld; });
  }
  void Release() {
    std::lock_guard<std::mutex> g(FLock);
    FHold = false;
    FCv.notify_all();
  }

  int Requests() {
    std::lock_guard<std::mutex> g(FLock);
    return FRequests;
  }
  // The "Data" of the last request (LT and the rows).
  ISuperObject LastUpload() {
    std::lock_guard<std::mutex> g(FLock);
    return FLastUpload;
  }
  int64_t Counter() {
    std::lock_guard<std::mutex> g(FLock);
    return FCounter;
  }

 private:
  static std::string Field(const std::string& body, const std::string& name) {
    size_t pos = 0;
    while (pos <= body.size()) {
      size_t amp = body.find('&', pos);
      std::string part = body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
      size_t eq = part.find('=');
      if (httplib::detail::decode_url(part.substr(0, eq), true) == name)
        return httplib::detail::decode_url(part.substr(eq + 1), true);
      if (amp == std::string::npos) break;
      pos = amp + 1;
    }
    return "";
  }

  static std::string Envelope(int state, const std::string& mess, const ISuperObject& val) {
    ISuperObject env = ISuperObject::Object();
    env.SetI("state", state);
    env.SetS("mess", mess);
    env.SetO("val", val);
    return ZipBase64(env.AsJSon());
  }

  std::string Handle(const std::string& body) {
    std::unique_lock<std::mutex> g(FLock);
    ++FRequests;
    const std::string path = DecryptStr(UnZipBase64(Field(body, "Path")).value_or(""));
    const std::string fun = DecryptStr(UnZipBase64(Field(body, "Fun")).value_or(""));
    ISuperObject data = ISuperObject::Parse(UnZipBase64(Field(body, "Data")).value_or(""));
    FLastUpload = data;
    if (FHold) {
      FHeld = true;
      FCv.notify_all();
      FCv.wait(g, [this] { return !FHold; });
    }
    if (path != "DataServerSync" || fun != "DataSync" || !data.IsObject())
      return Envelope(-1, "unknown request", ISuperObject::Object());
    switch (Mode.load()) {
      case smRefuse: {
        ISuperObject val = ISuperObject::Object();
        val.SetB("Result", false);
        val.SetS("ResultMess", "账户已到期，不能同步！");
        return Envelope(1, "", val);
      }
      case smStateFail:
        return Envelope(-1, "同步服务出错！", ISuperObject::Object());
      case smGarbled:
        return "not packed at all";
      default:
        break;
    }
    ISuperObject upload = data.O("Data");
    if (upload.IsObject() && upload.Count() > 0) {
      ++FCounter;
      for (const auto& [table, rows] : upload.Members()) {
        for (const ISuperObject& row : rows) {
          ISuperObject stored = row.Clone();
          stored.SetI("UpdateCt", FCounter);
          FRows[table][TServerSyncDBRead::RowKey(FKeyCols[table], stored)] = stored;
        }
      }
    }
    const int64_t lt = data.I("LT");
    ISuperObject out = ISuperObject::Object();
    for (const auto& [table, rows] : FRows) {
      ISuperObject arr = ISuperObject::Array();
      for (const auto& [key, row] : rows)
        if (row.I("UpdateCt") > lt) arr.Add(row.Clone());
      if (arr.Length() > 0) out.SetO(table, arr);
    }
    if (Mode.load() == smUnknownTable) {
      ISuperObject arr = ISuperObject::Array();
      ISuperObject row = ISuperObject::Object();
      row.SetS("x_ID", "00112233445566778899AABBCCDDEEFF");
      arr.Add(row);
      out.SetO("x_nosuchtable", arr);
    }
    ISuperObject val = ISuperObject::Object();
    val.SetO("Data", out);
    val.SetI("LT", FCounter);
    val.SetS("LD", "2026-12-12 10:00:" + std::to_string(10 + FCounter % 50));
    return Envelope(1, "", val);
  }

  std::map<std::string, TServerSyncDBRead::TKeyCols> FKeyCols;
  std::mutex FLock;
  std::condition_variable FCv;
  bool FHold = false, FHeld = false;
  int FRequests = 0;
  int64_t FCounter = 0;
  ISuperObject FLastUpload;
  std::map<std::string, std::map<std::string, ISuperObject>> FRows;
  // last: stops (and waits for its handlers) before the members above go
  TLocalHttpServer FHttp;
};

// ---- the client ------------------------------------------------------------

class ServerSyncTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterHomeDBRead();
  }

  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    FServer = std::make_unique<TSyncServer>();
    FSync = std::make_unique<TServerSync>();
    TServerSyncView view;
    view.Tip = [this](const std::string& t) { Tips.push_back(t); };
    view.NotSyncNum = [this](int64_t n) { Reported.push_back(n); };
    view.ShowUpImg = [this](bool on) {
      if (on) UpOnMainThread.push_back(IsMainThread());
    };
    FSync->SetView(view);
  }

  void TearDown() override {
    FSync.reset();
    FServer.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // Runs one synchronisation and waits for its end.
  void Sync(bool doneMess = false, bool all = false) {
    FSync->ImmedSync(doneMess, all);
    ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 15s));
  }

  // A commodity row written locally (a local write marks it).
  static std::string WriteCmmdt(const std::string& name, std::string id = "") {
    if (id.empty()) id = NewRecordID();
    ISuperObject row = ISuperObject::Object();
    row.SetS("c_ID", id);
    row.SetS("c_Name", name);
    row.SetI("State", 1);
    EXPECT_GT(SQLiteDB->Ignore(diCmmdt, row), 0);
    return id;
  }
  static ISuperObject CmmdtRow(const std::string& id) {
    return SQLiteDB->GetRow(diCmmdt, "c_ID = x'" + id + "'", "c_Name,UpdateCt,AffltID,AccPer");
  }
  // The count the home route answers.
  static int64_t NotSyncNum() {
    ISuperObject r = DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
    EXPECT_TRUE(r.IsObject());
    return r.I("Num");
  }
  // Rows of a table in the last upload.
  int UploadedRows(const std::string& table) {
    ISuperObject rows = FServer->LastUpload().O("Data").A(table);
    return rows ? static_cast<int>(rows.Length()) : 0;
  }

  TTestDB FDB;
  TTestLogon FLogon;
  std::unique_ptr<TSyncServer> FServer;
  std::unique_ptr<TServerSync> FSync;
  std::vector<std::string> Tips;
  std::vector<int64_t> Reported;
  std::vector<bool> UpOnMainThread;
};

TEST_F(ServerSyncTest, LocalWritesGoUpComeBackStampedAndTheCountReturnsToZero) {
  EXPECT_EQ(NotSyncNum(), 0);
  std::vector<std::string> ids;
  for (const char* name : {"螺丝", "螺母", "垫片"}) ids.push_back(WriteCmmdt(name));
  EXPECT_EQ(NotSyncNum(), 3);

  Sync();
  ISuperObject sent = FServer->LastUpload();
  EXPECT_EQ(sent.I("LT"), -1) << "a company without a stored counter sends -1";
  EXPECT_EQ(UploadedRows("b_cmmdt"), 3);
  for (const std::string& id : ids) EXPECT_GT(CmmdtRow(id).I("UpdateCt"), 0) << id;
  EXPECT_EQ(SQLiteDB->GetValueI(diTimestamp, "", "UpdateCt"), FServer->Counter());
  EXPECT_EQ(NotSyncNum(), 0);
  ASSERT_FALSE(Reported.empty());
  EXPECT_EQ(Reported.front(), 3) << "the count is reported when the upload goes out";
  EXPECT_EQ(Reported.back(), 0);

  // the next run sends the stored counter and nothing else
  Sync();
  EXPECT_EQ(FServer->LastUpload().I("LT"), FServer->Counter());
  EXPECT_EQ(FServer->LastUpload().O("Data").Count(), 0u);
}

TEST_F(ServerSyncTest, ASecondClientReceivesTheRowsOnItsFirstSynchronisation) {
  const std::string a = WriteCmmdt("甲商品"), b = WriteCmmdt("乙商品");
  Sync();
  TSQLiteDB* first = SQLiteDB;
  {
    TTestDB second;  // now the program's connection
    ASSERT_NE(SQLiteDB, first);
    EXPECT_FALSE(CmmdtRow(a));
    Sync();
    EXPECT_EQ(FServer->LastUpload().I("LT"), -1);
    ASSERT_TRUE(CmmdtRow(a));
    EXPECT_EQ(CmmdtRow(a).S("c_Name"), "甲商品");
    EXPECT_EQ(CmmdtRow(b).S("c_Name"), "乙商品");
    EXPECT_GT(CmmdtRow(b).I("UpdateCt"), 0);
    EXPECT_EQ(NotSyncNum(), 0);
  }
  EXPECT_EQ(SQLiteDB, first);
}

// A synchronisation that brings many rows leaves the receiving file with
// statistics of its tables as they are now.
TEST_F(ServerSyncTest, ALargeSynchronisationTakesTheStatisticsAnew) {
  for (int i = 0; i < 40; ++i) WriteCmmdt("商品" + std::to_string(i));
  Sync();
  TTestDB second;
  TDBStats stats(second.DB(), 30);
  Sync();
  ASSERT_EQ(second->GetValueI("SELECT COUNT(*) AS n FROM b_cmmdt WHERE c_Name LIKE '商品%'", "n"), 40);
  stats.Wait();
  EXPECT_GE(stats.Runs(), 1);
  EXPECT_EQ(stats.LastError(), "");
  EXPECT_GT(second->GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1 WHERE tbl = 'b_cmmdt'", "n"), 0);
}

TEST_F(ServerSyncTest, AnEditMadeDuringARunSurvivesAndGoesUpNextTime) {
  const std::string edited = WriteCmmdt("旧名称"), untouched = WriteCmmdt("不变");
  FServer->HoldNext();
  FSync->ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return FServer->Requests() > 0; }, 10s));
  ASSERT_TRUE(FServer->WaitHeld());
  // while the server holds the answer: an edit and a new row
  WriteCmmdt("新名称", edited);
  const std::string added = WriteCmmdt("运行中新增");
  FServer->Release();
  ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 15s));

  EXPECT_EQ(CmmdtRow(edited).S("c_Name"), "新名称") << "the server's older copy must not replace the edit";
  EXPECT_EQ(CmmdtRow(edited).I("UpdateCt"), 0) << "the edit keeps its mark";
  EXPECT_EQ(CmmdtRow(added).I("UpdateCt"), 0);
  EXPECT_GT(CmmdtRow(untouched).I("UpdateCt"), 0);
  EXPECT_EQ(NotSyncNum(), 2);

  Sync();
  EXPECT_EQ(UploadedRows("b_cmmdt"), 2);
  EXPECT_EQ(CmmdtRow(edited).S("c_Name"), "新名称");
  EXPECT_GT(CmmdtRow(edited).I("UpdateCt"), 0);
  EXPECT_GT(CmmdtRow(added).I("UpdateCt"), 0);
  EXPECT_EQ(NotSyncNum(), 0);
}

TEST_F(ServerSyncTest, RowsOfEveryBranchBookAndPeriodOfTheCompanyGoUp) {
  struct TCase {
    const char* Name;
    int64_t Book, Branch, Period;
  } cases[] = {
      {"本期本店", 1, 1, 202601},
      {"上期", 1, 1, 202512},
      {"另一分店", 1, 2, 202601},
      {"另一账套", 2, 1, 202601},
  };
  std::vector<std::string> ids;
  for (const TCase& c : cases) {
    FLogon.BID = c.Book;
    FLogon.AID = c.Branch;
    FLogon.BPerNow = c.Period;
    ids.push_back(WriteCmmdt(c.Name));
  }
  FLogon.BID = 1;
  FLogon.AID = 1;
  FLogon.BPerNow = 202601;
  EXPECT_EQ(NotSyncNum(), 4) << "every marked row of the company counts";

  Sync();
  EXPECT_EQ(UploadedRows("b_cmmdt"), 4);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_GT(CmmdtRow(ids[i]).I("UpdateCt"), 0) << cases[i].Name;
  EXPECT_EQ(NotSyncNum(), 0);

  // another company's rows stay out
  FLogon.EID = 2002;
  const std::string other = WriteCmmdt("别家");
  FLogon.EID = 1001;
  Sync();
  EXPECT_EQ(UploadedRows("b_cmmdt"), 0);
  EXPECT_EQ(SQLiteDB->GetRow(diCmmdt, "c_ID = x'" + other + "'", "UpdateCt", "", false).I("UpdateCt"), 0);
}

TEST_F(ServerSyncTest, AFailedRunNeverReportsSuccessAndWritesNothing) {
  struct TCase {
    const char* Name;
    int Mode;
    bool ServerDown;
    const char* Tip;  // the tip expected ("" any but success)
  } cases[] = {
      {"refusal", TSyncServer::smRefuse, false, "账户已到期，不能同步！"},
      {"state -1", TSyncServer::smStateFail, false, "同步服务出错！"},
      {"unreadable body", TSyncServer::smGarbled, false, ""},
      {"unknown table", TSyncServer::smUnknownTable, false, ""},
      {"server down", TSyncServer::smNormal, true, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FServer.reset();
    FServer = std::make_unique<TSyncServer>();
    const std::string id = WriteCmmdt(c.Name);
    FServer->Mode = c.Mode;
    if (c.ServerDown) FServer->Stop();
    Tips.clear();
    Sync(true);
    ASSERT_EQ(Tips.size(), 1u);
    EXPECT_NE(Tips[0], cMsgSyncDone);
    if (*c.Tip) { EXPECT_EQ(Tips[0], c.Tip); }
    EXPECT_EQ(CmmdtRow(id).I("UpdateCt"), 0) << "the row stays marked";
    EXPECT_EQ(SQLiteDB->GetValueI(diTimestamp, "", "UpdateCt"), -1) << "no counter is stored";
  }
  // and a good run says so
  FServer.reset();
  FServer = std::make_unique<TSyncServer>();
  Tips.clear();
  Sync(true);
  ASSERT_EQ(Tips.size(), 1u);
  EXPECT_EQ(Tips[0], cMsgSyncDone);
  EXPECT_EQ(NotSyncNum(), 0);
}

// Working offline: every run finds no server, and still the count of rows
// waiting reaches the main window, so that it shows them (and quitting can
// name them); once the server is back they go up and the count is 0.
TEST_F(ServerSyncTest, WithTheServerDownEachRunStillCountsTheRowsWaiting) {
  FServer->Stop();
  for (int64_t n : {1, 2}) {
    WriteCmmdt("离线" + std::to_string(n));
    Reported.clear();
    Sync();
    ASSERT_FALSE(Reported.empty()) << n;
    EXPECT_EQ(Reported.back(), n);
    EXPECT_FALSE(FServer->LastUpload().IsObject()) << "nothing went up";
  }
  FServer.reset();
  FServer = std::make_unique<TSyncServer>();
  Reported.clear();
  Sync();
  EXPECT_EQ(UploadedRows("b_cmmdt"), 2);
  ASSERT_FALSE(Reported.empty());
  EXPECT_EQ(Reported.back(), 0);
}

TEST_F(ServerSyncTest, FullResynchronisationKeepsAndUploadsRowsNotYetUploaded) {
  const std::string synced = WriteCmmdt("已同步");
  Sync();
  ASSERT_GT(CmmdtRow(synced).I("UpdateCt"), 0);
  const std::string pending = WriteCmmdt("未上传");

  Sync(true, true);
  ISuperObject sent = FServer->LastUpload();
  EXPECT_EQ(sent.I("LT"), 0);
  EXPECT_EQ(UploadedRows("b_cmmdt"), 1) << "the marked row goes up with the full run";
  ASSERT_TRUE(CmmdtRow(pending));
  EXPECT_EQ(CmmdtRow(pending).S("c_Name"), "未上传");
  EXPECT_GT(CmmdtRow(pending).I("UpdateCt"), 0);
  ASSERT_TRUE(CmmdtRow(synced)) << "cleared, then sent back by the server";
  EXPECT_GT(CmmdtRow(synced).I("UpdateCt"), 0);
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});

  // the full run is asked for once: the next run is a normal one
  Sync();
  EXPECT_EQ(FServer->LastUpload().I("LT"), FServer->Counter());
}

// A backlog larger than one upload goes up in runs that follow at once, each
// within the limit; the outcome is shown once, when the last rows are in.
TEST_F(ServerSyncTest, ABacklogBeyondOneUploadGoesUpInRunsThatFollowAtOnce) {
  const int64_t limit = TServerSyncDBRead::MaxUploadRows;
  TServerSyncDBRead::MaxUploadRows = 2;
  std::vector<std::string> ids;
  for (const char* name : {"一", "二", "三", "四", "五"}) ids.push_back(WriteCmmdt(name));
  FLogon.BID = 2;  // and one row of another table, another book
  ISuperObject depot = ISuperObject::Object();
  const std::string depotID = NewRecordID();
  depot.SetS("dp_ID", depotID);
  depot.SetS("dp_Name", "分仓");
  depot.SetI("State", 1);
  EXPECT_GT(SQLiteDB->Ignore(diDepot, depot), 0);
  FLogon.BID = 1;
  EXPECT_EQ(NotSyncNum(), 6);

  std::vector<int> sizes;
  FSync->ImmedSync(true, false);
  ASSERT_TRUE(PumpEventsUntil(
      [&] {
        const int n = FServer->Requests();
        if (n > static_cast<int>(sizes.size())) {
          int rows = 0;
          for (const auto& [table, r] : FServer->LastUpload().O("Data").Members()) rows += static_cast<int>(r.Length());
          sizes.push_back(rows);
        }
        return n >= 3 && !FSync->IsRun();
      },
      15s));
  PumpEventsUntil([] { return false; }, 300ms);
  TServerSyncDBRead::MaxUploadRows = limit;

  EXPECT_EQ(FServer->Requests(), 3);
  EXPECT_EQ(FSync->RunCount(), 3);
  for (int n : sizes) EXPECT_LE(n, 2);
  for (const std::string& id : ids) EXPECT_GT(CmmdtRow(id).I("UpdateCt"), 0) << id;
  EXPECT_GT(SQLiteDB->GetRow(diDepot, "dp_ID = x'" + depotID + "'", "UpdateCt").I("UpdateCt"), 0);
  EXPECT_EQ(NotSyncNum(), 0);
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  EXPECT_FALSE(FSync->IsRun());
}

// Stopping (as at sign-off) waits for the run under way and starts nothing
// after it, also when rows were left for a follow-up; freeing the
// synchroniser while an answer is pending is safe.
TEST_F(ServerSyncTest, StopWaitsForTheRunUnderWayAndStartsNoFollowUp) {
  const int64_t limit = TServerSyncDBRead::MaxUploadRows;
  TServerSyncDBRead::MaxUploadRows = 1;
  const std::string first = WriteCmmdt("先"), second = WriteCmmdt("后");
  FServer->HoldNext();
  FSync->ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return FServer->Requests() > 0; }, 10s));
  ASSERT_TRUE(FServer->WaitHeld());
  std::thread release([this] {
    std::this_thread::sleep_for(300ms);
    FServer->Release();
  });
  EXPECT_TRUE(FSync->Stop());
  release.join();
  EXPECT_FALSE(FSync->IsRun());
  PumpEventsUntil([] { return false; }, 300ms);
  EXPECT_EQ(FServer->Requests(), 1);
  EXPECT_EQ(FSync->RunCount(), 1);
  EXPECT_EQ(NotSyncNum(), 1) << "one row went up, the other waits for the next run";

  // freed while the next answer is on its way: the answer is let go
  FServer->HoldNext();
  FSync->ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return FServer->Requests() > 1; }, 10s));
  ASSERT_TRUE(FServer->WaitHeld());
  std::thread late([this] {
    std::this_thread::sleep_for(300ms);
    FServer->Release();
  });
  FSync.reset();
  late.join();
  PumpEventsUntil([] { return false; }, 300ms);
  TServerSyncDBRead::MaxUploadRows = limit;
  EXPECT_EQ(FServer->Requests(), 2);
  EXPECT_GT(CmmdtRow(first).I("UpdateCt") + CmmdtRow(second).I("UpdateCt"), 0);
}

TEST_F(ServerSyncTest, RequestsDuringARunFoldIntoOneFollowUpRun) {
  WriteCmmdt("一");
  FServer->HoldNext();
  FSync->ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return FServer->Requests() > 0; }, 10s));
  ASSERT_TRUE(FServer->WaitHeld());
  // three saves while the answer is pending, one of them from a task thread
  FSync->ImmedSync(false, false);
  FSync->ImmedSync(false, false);
  std::thread([this] { FSync->ImmedSync(false, false); }).join();
  PumpEventsUntil([] { return false; }, 100ms);
  FServer->Release();
  ASSERT_TRUE(PumpEventsUntil([this] { return FServer->Requests() == 2 && !FSync->IsRun(); }, 15s));
  PumpEventsUntil([] { return false; }, 300ms);
  EXPECT_EQ(FSync->RunCount(), 2);
  EXPECT_EQ(FServer->Requests(), 2);
  for (bool onMain : UpOnMainThread) EXPECT_TRUE(onMain);
}

TEST_F(ServerSyncTest, ASaveOnATaskThreadStartsTheRunOnTheMainThread) {
  WriteCmmdt("任务线程保存");
  std::thread([] {
    // a save on a task thread asks the gateway for an immediate run
    DataPostEx.Save("HomeDBRead", "ExNotSyncNum", nullptr);
  }).join();
  ASSERT_TRUE(PumpEventsUntil([this] { return FSync->RunCount() == 1 && !FSync->IsRun(); }, 15s));
  ASSERT_EQ(UpOnMainThread.size(), 1u);
  EXPECT_TRUE(UpOnMainThread[0]);
  EXPECT_EQ(NotSyncNum(), 0);
}

TEST_F(ServerSyncTest, StartArmsTheTwentyMinuteTimerAndStopDisarmsIt) {
  EXPECT_TRUE(FSync->IsStopped());
  EXPECT_FALSE(FSync->TimerActive());
  FSync->Start();
  EXPECT_TRUE(FSync->TimerActive());
  EXPECT_EQ(FSync->TimerInterval(), 20 * 60 * 1000);
  Sync();
  EXPECT_TRUE(FSync->TimerActive()) << "the timer resumes after a run";
  EXPECT_TRUE(FSync->Stop());
  EXPECT_FALSE(FSync->TimerActive());
  // a requested run still happens while stopped, and the timer stays off
  Sync();
  EXPECT_EQ(FSync->RunCount(), 2);
  EXPECT_FALSE(FSync->TimerActive());
}

TEST_F(ServerSyncTest, AnAnswerArrivingAfterTheLinkIsFreedIsDropped) {
  auto net = std::make_unique<TDServerAsyncNet>();
  auto called = std::make_shared<std::atomic<bool>>(false);
  net->ReturnDataFun = [called](const std::string&) { *called = true; };
  FServer->HoldNext();
  ASSERT_TRUE(net->PostData(GetPostJson("DataServerSync", "DataSync", nullptr)));
  ASSERT_TRUE(FServer->WaitHeld());
  net.reset();
  FServer->Release();
  PumpEventsUntil([] { return false; }, 500ms);
  EXPECT_FALSE(*called);

  // and a link that stays gets its answer
  net = std::make_unique<TDServerAsyncNet>();
  std::string got;
  net->ReturnDataFun = [&got](const std::string& t) { got = t; };
  ASSERT_TRUE(net->PostData(GetPostJson("DataServerSync", "DataSync", nullptr)));
  ASSERT_TRUE(PumpEventsUntil([&got] { return !got.empty(); }, 10s));
  EXPECT_NE(got.find("\"state\":1"), std::string::npos) << got;
}

// The count reads a view with one branch per uploaded table: a table added to
// the upload without its branch would go up uncounted.
TEST(ServerSyncSchema, TheCountCoversEveryUploadedTable) {
  TTestDB db;
  const std::string view = db->GetValueS("SELECT sql FROM sqlite_master WHERE name = 'v_notsyncnum'", "sql");
  ASSERT_FALSE(view.empty());
  for (const std::string& table : TServerSyncDBRead::SyncTables())
    EXPECT_NE(view.find("FROM " + table + " WHERE UpdateCt = 0"), std::string::npos) << table;
}

}  // namespace

// Cost links written here go up, come back stamped and stay valid: the
// held-back copies voided for the run are replaced by the server's.
TEST_F(ServerSyncTest, CostLinksStayValidAfterTheirRoundTrip) {
  const std::string in = NewRecordID(), out = NewRecordID();
  ISuperObject link = ISuperObject::Object();
  link.SetS("ive_InID", in);
  link.SetS("ive_OutID", out);
  link.SetD("ive_Num", 2);
  link.SetD("ive_Amount", 7.5);
  link.SetI("State", 1);
  ASSERT_GT(SQLiteDB->Ignore("i_invacce", link), 0);
  auto row = [&] {
    return SQLiteDB->GetRow("i_invacce", "ive_InID = x'" + in + "' AND ive_OutID = x'" + out + "'",
                            "State,UpdateCt,ive_Num");
  };

  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    Sync();
    ASSERT_TRUE(row());
    EXPECT_EQ(row().I("State"), 1) << "the link is lost";
    EXPECT_GT(row().I("UpdateCt"), 0) << "the link keeps its mark and goes up again";
    EXPECT_DOUBLE_EQ(row().D("ive_Num"), 2);
    if (run > 1) {
      EXPECT_EQ(UploadedRows("i_invacce"), 0) << "nothing changed here since the last run";
    }
  }
}
