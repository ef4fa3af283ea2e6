// Synchronisation against the real server binary on 127.0.0.1: the demo
// company signs on online, writes partners locally, and the synchroniser
// uploads them, writes the server's stamped copies back and stores the
// counter; a second client database receives them on its first run; an edit
// made while the server is still working on an upload survives it; with the
// server gone (a port held by the test that refuses every connection) nothing
// is lost, and once it is back, on a new port, the rows go up. The rows of a
// client's own upload come back as their stamp alone, and their writing
// leaves the main thread free.

#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "core/uDBStats.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"
#include "core/uServerSync.h"
#include "core/uServerSyncDBRead.h"
#include "core/uServerSyncDBSave.h"
#include "reports/uHomeDBRead.h"
#include "shell/uLogonDBSave.h"
#include "shell/uUserMain.h"
#include "server/SrvProcess.h"
#include "server/uSrvSync.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace {

using namespace std::chrono_literals;

class SyncServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterLogonDBSave();
    RegisterHomeDBRead();
  }

  void SetUp() override {
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Demo = std::make_unique<TDemoServer>();
    ASSERT_EQ(UserMainCtx(), &Demo->Ctx());
    FSync = std::make_unique<TServerSync>();
    TServerSyncView view;
    view.Tip = [this](const std::string& t) { Tips.push_back(t); };
    view.NotSyncNum = [this](int64_t n) { Reported.push_back(n); };
    FSync->SetView(view);
  }

  void TearDown() override {
    FSync.reset();
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
  }

  // The demo company signs on online into the current database; the logon
  // context then feeds the fixed columns and the identity of requests.
  void SignOn() {
    ASSERT_TRUE(Demo->SignOn()) << Demo->Reply().AsJSon();
    ASSERT_EQ(UserMainCtx(), &Demo->Ctx());
  }

  void Sync(bool doneMess = false) {
    FSync->ImmedSync(doneMess, false);
    ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 30s));
  }

  // A partner written here: a local write that marks the row.
  static std::string WritePartner(const std::string& name, std::string id = "") {
    if (id.empty()) id = NewRecordID();
    ISuperObject row = ISuperObject::Object();
    row.SetS("cn_ID", id);
    row.SetS("cn_Name", name);
    row.SetI("cn_IsCust", 1);
    row.SetI("State", 1);
    EXPECT_GT(SQLiteDB->Ignore(diCust, row), 0);
    return id;
  }
  static ISuperObject Partner(const std::string& id) {
    return SQLiteDB->GetRow(diCust, "cn_ID = x'" + id + "'", "cn_Name,UpdateCt,UserCode");
  }
  static int64_t NotSyncNum() {
    ISuperObject r = DataPostEx.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
    EXPECT_TRUE(r.IsObject());
    return r.I("Num");
  }
  static int64_t StoredCounter() { return SQLiteDB->GetValueI(diTimestamp, "", "UpdateCt"); }
  static int64_t Marked() {
    return SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diCust) + " WHERE UpdateCt = 0").At(0).I("n");
  }

  std::unique_ptr<TDemoServer> Demo;
  std::unique_ptr<TServerSync> FSync;
  std::vector<std::string> Tips;
  std::vector<int64_t> Reported;
};

TEST_F(SyncServerTest, LocalWritesGoUpComeBackStampedAndReachASecondClient) {
  EXPECT_EQ(NotSyncNum(), 0) << "the mirrored logon waits for nothing";
  EXPECT_EQ(StoredCounter(), -1);
  std::vector<std::string> ids;
  for (const char* name : {"华东五金", "顺达物流", "李记批发"}) ids.push_back(WritePartner(name));
  EXPECT_EQ(NotSyncNum(), 3);
  // and enough rows that the upload is a form of far more than a few kilobytes
  std::vector<std::string> bulk;
  SQLiteDB->Start();
  for (int i = 0; i < 2000; ++i) bulk.push_back(WritePartner("批量客户" + std::to_string(i)));
  SQLiteDB->Commit();
  EXPECT_EQ(NotSyncNum(), 2003);

  Sync(true);
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  const int64_t counter = StoredCounter();
  EXPECT_GT(counter, 0);
  for (const std::string& id : ids) {
    ISuperObject r = Partner(id);
    ASSERT_TRUE(r) << id;
    EXPECT_EQ(r.I("UpdateCt"), counter) << "stamped with the counter of the run that took it";
    EXPECT_EQ(r.I("UserCode"), 1);
  }
  for (const std::string& id : bulk) ASSERT_EQ(Partner(id).I("UpdateCt"), counter) << id;
  EXPECT_EQ(NotSyncNum(), 0);
  ASSERT_FALSE(Reported.empty());
  EXPECT_EQ(Reported.front(), 2003) << "the count is reported when the upload goes out";
  EXPECT_EQ(Reported.back(), 0);

  // A run with nothing to upload keeps the counter.
  Sync();
  EXPECT_EQ(StoredCounter(), counter);

  // A second machine: a fresh database, the same company.
  TSQLiteDB* first = SQLiteDB;
  {
    TTestDB second;
    ASSERT_NE(SQLiteDB, first);
    SignOn();
    for (const std::string& id : ids) EXPECT_FALSE(Partner(id)) << "not there before its first run";
    Sync();
    EXPECT_GE(StoredCounter(), counter) << "the counter of the server (a logon stamps a row as well)";
    const char* names[] = {"华东五金", "顺达物流", "李记批发"};
    for (size_t i = 0; i < ids.size(); ++i) {
      ISuperObject r = Partner(ids[i]);
      ASSERT_TRUE(r) << names[i];
      EXPECT_EQ(r.S("cn_Name"), names[i]);
      EXPECT_EQ(r.I("UpdateCt"), counter);
    }
    EXPECT_EQ(Partner(bulk.back()).S("cn_Name"), "批量客户1999");
    EXPECT_EQ(NotSyncNum(), 0);
  }
  EXPECT_EQ(SQLiteDB, first);
}

// A second client of a company with more rows than a page catches up page
// by page in one run: every row arrives once, the progress is told after
// each page but the last (rows so far, of the same total) and then cleared,
// the counter is stored with the last page only, and the outcome is shown
// once, at the end.
TEST_F(SyncServerTest, AFreshClientCatchesUpPageByPage) {
  const int partners = static_cast<int>(cSrvSyncPageRows) * 2 + 500;
  std::vector<std::string> ids;
  SQLiteDB->Start();
  for (int i = 0; i < partners; ++i) ids.push_back(WritePartner("分页客户" + std::to_string(i)));
  SQLiteDB->Commit();
  Sync();
  const int64_t counter = StoredCounter();
  ASSERT_GT(counter, 0);
  ASSERT_EQ(Marked(), 0);

  TTestDB second;
  SignOn();
  // no one page is large enough for the statistics; the whole catch-up is
  TDBStats stats(second.DB(), 1000000);
  TDBStats::SetProgram(&stats);
  std::vector<std::pair<int64_t, int64_t>> progress;
  TServerSyncView view;
  view.Tip = [this](const std::string& t) { Tips.push_back(t); };
  view.Progress = [&](int64_t sent, int64_t total) {
    progress.emplace_back(sent, total);
    if (total > 0) EXPECT_EQ(StoredCounter(), -1) << "a page that is not the last stores no counter";
  };
  std::vector<int64_t> received;
  view.Idle = [&](int64_t n) { received.push_back(n); };
  FSync->SetView(view);
  Tips.clear();
  FSync->ImmedSync(true, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 120s));
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  ASSERT_GE(progress.size(), 3u) << "two pages told at least, then cleared";
  EXPECT_EQ(progress.back(), std::make_pair(int64_t{0}, int64_t{0}));
  ASSERT_EQ(received.size(), 1u) << "idle once, at the end of the run";
  // the rows of every page summed; of the total, the accounts' rows are not the book's
  EXPECT_GE(received.front(), partners);
  EXPECT_LT(received.front(), progress.front().second);
  for (size_t i = 0; i + 1 < progress.size(); ++i) {
    EXPECT_EQ(progress[i].second, progress.front().second);
    EXPECT_GE(progress[i].second, partners);
    if (i > 0) EXPECT_GT(progress[i].first, progress[i - 1].first);
    EXPECT_LT(progress[i].first, progress[i].second);
  }
  EXPECT_GE(StoredCounter(), counter);
  EXPECT_EQ(SQLiteDB->ExecQry("SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diCust) + " WHERE cn_Name LIKE '分页客户%'")
                .At(0)
                .I("n"),
            partners);
  EXPECT_EQ(Partner(ids.back()).S("cn_Name"), "分页客户" + std::to_string(partners - 1));
  EXPECT_EQ(Marked(), 0);
  stats.Wait();
  TDBStats::SetProgram(nullptr);
  EXPECT_GE(stats.Runs(), 1) << "a catch-up in pages takes the statistics anew";
  EXPECT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1 WHERE tbl = 'c_customer'", "n"), 0);
}

// The view hears, when the synchroniser goes idle, how many rows of the
// company's book its runs wrote into the file: a client's first run brings
// the book; a run with nothing new on the server brings none, nor does one
// whose own rows go up (they come back as their stamp), nor the first run
// after a sign-on (which stamps the user's logon row on the server); a run
// after a change made on another client brings that change.
TEST_F(SyncServerTest, TheViewHearsHowManyRowsOfTheServerARunWrote) {
  std::vector<int64_t> received;
  TServerSyncView view;
  view.Idle = [&](int64_t n) { received.push_back(n); };
  FSync->SetView(view);
  auto run = [&] {
    received.clear();
    Sync();
    EXPECT_EQ(received.size(), 1u);
    return received.empty() ? int64_t{-1} : received.back();
  };
  EXPECT_GT(run(), 0) << "the first run brings the company's rows";
  EXPECT_EQ(run(), 0) << "nothing new on the server";
  const std::vector<std::string> mine = {WritePartner("华东五金"), WritePartner("顺达物流")};
  EXPECT_EQ(run(), 0) << "this client's own rows went up";
  EXPECT_EQ(Marked(), 0);
  EXPECT_EQ(run(), 0);

  TSQLiteDB* first = SQLiteDB;
  {
    TTestDB second;
    SignOn();
    EXPECT_GE(run(), 2) << "a fresh client's first run brings the book";
    EXPECT_EQ(Partner(mine[0]).S("cn_Name"), "华东五金");
    EXPECT_EQ(run(), 0);
    WritePartner("李记批发");
    EXPECT_EQ(run(), 0);
  }
  ASSERT_EQ(SQLiteDB, first);
  SignOn();
  EXPECT_EQ(run(), 1) << "the partner written on the other client; the logon's own row is not the book's";
  EXPECT_EQ(run(), 0);
  SignOn();
  EXPECT_EQ(run(), 0) << "a sign-on stamps the user's logon row alone";
}

// The next page is asked for while a page is written, and still the pages
// are written in order, each only after the one before it: a page whose
// writing fails ends the run there (the page asked for meanwhile is not
// written, no counter is stored, no success is shown), and the next run
// brings every row.
TEST_F(SyncServerTest, APageThatFailsToBeWrittenEndsTheCatchUpThere) {
  const int page = static_cast<int>(cSrvSyncPageRows), partners = page * 3 + 500;
  SQLiteDB->Start();
  for (int i = 0; i < partners; ++i) WritePartner("分页客户" + std::to_string(i));
  SQLiteDB->Commit();
  Sync();
  ASSERT_EQ(Marked(), 0);

  TTestDB second;
  SignOn();
  // the row near the end of the second page that cannot be written here (by
  // then the answer of the third has mostly arrived)
  const int failAt = 2 * page - 20;
  SQLiteDB->ExecSql("CREATE TRIGGER tr_test_fail BEFORE INSERT ON " + TSqlMerge::T(diCust) +
                    " WHEN NEW.cn_Name = '分页客户" + std::to_string(failAt) +
                    "' BEGIN SELECT RAISE(ABORT, '写入失败'); END;");
  const std::string count =
      "SELECT COUNT(*) AS n FROM " + TSqlMerge::T(diCust) + " WHERE cn_Name LIKE '分页客户%'";
  Tips.clear();
  FSync->ImmedSync(true, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 120s));
  ASSERT_EQ(Tips.size(), 1u);
  EXPECT_NE(Tips[0], cMsgSyncDone);
  EXPECT_EQ(StoredCounter(), -1) << "no counter is stored";
  const int64_t written = SQLiteDB->ExecQry(count).At(0).I("n");
  EXPECT_GT(written, 0) << "the first page is written";
  EXPECT_LE(written, failAt) << "no page after the failed one is written";

  SQLiteDB->ExecSql("DROP TRIGGER tr_test_fail");
  Tips.clear();
  FSync->ImmedSync(true, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 120s));
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  EXPECT_EQ(SQLiteDB->ExecQry(count).At(0).I("n"), partners);
  EXPECT_GT(StoredCounter(), 0);
  EXPECT_EQ(Marked(), 0);
}

TEST_F(SyncServerTest, AnEditMadeWhileTheServerWorksSurvivesAndGoesUpNextTime) {
  const std::string edited = WritePartner("旧名称"), untouched = WritePartner("不变");
  Sync();
  ASSERT_GT(Partner(edited).I("UpdateCt"), 0);
  WritePartner("第二版", edited);
  WritePartner("不变（改）", untouched);

  // The server is frozen once the upload has been read and is on its way.
  Demo->Srv().Pause();
  Reported.clear();
  FSync->ImmedSync(false, false);
  ASSERT_TRUE(PumpEventsUntil([this] { return !Reported.empty(); }, 10s));
  EXPECT_EQ(Reported.front(), 2);
  WritePartner("第三版", edited);
  const std::string added = WritePartner("运行中新增");
  Demo->Srv().Resume();
  ASSERT_TRUE(PumpEventsUntil([this] { return !FSync->IsRun(); }, 30s));

  EXPECT_EQ(Partner(edited).S("cn_Name"), "第三版") << "the server's copy of the upload must not replace the edit";
  EXPECT_EQ(Partner(edited).I("UpdateCt"), 0) << "the edit keeps its mark";
  EXPECT_EQ(Partner(added).I("UpdateCt"), 0);
  EXPECT_EQ(Partner(untouched).S("cn_Name"), "不变（改）");
  EXPECT_GT(Partner(untouched).I("UpdateCt"), 0);
  EXPECT_EQ(NotSyncNum(), 2);

  Sync();
  for (const std::string& id : {edited, added, untouched}) EXPECT_GT(Partner(id).I("UpdateCt"), 0) << id;
  EXPECT_EQ(Partner(edited).S("cn_Name"), "第三版") << "the server now holds the edit and sends it back";
  EXPECT_EQ(NotSyncNum(), 0);

  // And another machine sees the last edit.
  TTestDB second;
  SignOn();
  Sync();
  EXPECT_EQ(Partner(edited).S("cn_Name"), "第三版");
  EXPECT_EQ(Partner(added).S("cn_Name"), "运行中新增");
}

TEST_F(SyncServerTest, AStoppedServerLeavesEverythingMarkedAndNeverReportsSuccess) {
  const std::string id = WritePartner("离线客户");
  Demo->Srv().Stop();
  Sync(true);
  ASSERT_EQ(Tips.size(), 1u);
  EXPECT_NE(Tips[0], cMsgSyncDone);
  EXPECT_EQ(Partner(id).I("UpdateCt"), 0);
  EXPECT_EQ(StoredCounter(), -1);
  EXPECT_EQ(NotSyncNum(), 1);

  // Once the server is back (on a port of its own), the row goes up.
  Demo->Srv().Start();
  Tips.clear();
  Sync(true);
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  EXPECT_GT(Partner(id).I("UpdateCt"), 0);
  EXPECT_EQ(NotSyncNum(), 0);
}

// A client that asks for stamps gets its own rows back as the stamp they were
// stored with, not whole; rows another client uploaded still come whole; a
// client that does not ask gets its own rows whole, as before.
TEST_F(SyncServerTest, OwnRowsComeBackAsTheirStampAndOthersRowsWhole) {
  const std::string key = SrvIdentity(Demo->Reply(), "1");
  auto upload = [&](const std::vector<std::string>& ids, const char* name, int64_t lt, bool stamps) {
    ISuperObject rows = ISuperObject::Array();
    for (const std::string& id : ids) {
      ISuperObject row = ISuperObject::Object();
      row.SetS("cn_ID", id);
      row.SetS("cn_Name", name);
      row.SetI("State", 1);
      rows.Add(row);
    }
    ISuperObject data = ISuperObject::Object();
    data.SetO(TSqlMerge::T(diCust), rows);
    ISuperObject req = ISuperObject::Object();
    req.SetI("LT", lt);
    req.SetO("Data", data);
    if (stamps) req.SetB(cSyncAskStamps, true);
    ISuperObject val = SrvPost(Demo->Srv(), "DataServerSync", "DataSync", req.AsJSon(), key);
    EXPECT_TRUE(val.IsObject() && val.B("Result")) << (val ? val.AsJSon() : "no answer");
    return val;
  };
  auto idsIn = [](const ISuperObject& val) {
    std::set<std::string> ids;
    ISuperObject rows = val.O("Data").IsObject() ? val.O("Data").A(TSqlMerge::T(diCust)) : ISuperObject();
    if (rows)
      for (const ISuperObject& r : rows) ids.insert(r.S("cn_ID"));
    return ids;
  };
  const int64_t start = upload({}, "", -1, true).I("LT");

  // another client, which does not ask: its rows come back whole
  const std::vector<std::string> theirs = {NewRecordID(), NewRecordID()};
  ISuperObject old = upload(theirs, "别人的客户", start, false);
  EXPECT_FALSE(old.Has(cSyncOwnStamp));
  EXPECT_EQ(idsIn(old), std::set<std::string>(theirs.begin(), theirs.end()));

  // this client asks: its three rows are answered by their stamp, the rows
  // of the other client above its counter whole
  const std::vector<std::string> mine = {NewRecordID(), NewRecordID(), NewRecordID()};
  ISuperObject val = upload(mine, "我的客户", start, true);
  ASSERT_TRUE(val.O(cSyncOwnStamp).IsObject()) << val.AsJSon();
  const int64_t stamp = val.O(cSyncOwnStamp).I("UpdateCt");
  EXPECT_GT(stamp, old.I("LT"));
  EXPECT_EQ(val.I("LT"), stamp);
  EXPECT_FALSE(val.O(cSyncOwnStamp).S("UpdateDate").empty());
  EXPECT_EQ(idsIn(val), std::set<std::string>(theirs.begin(), theirs.end())) << "none of its own rows";

  // and its rows reach a client as stored, with that stamp
  ISuperObject all = upload({}, "", start, true);
  EXPECT_FALSE(all.Has(cSyncOwnStamp)) << "nothing went up";
  ASSERT_EQ(idsIn(all).size(), 5u);
  for (const ISuperObject& r : all.O("Data").A(TSqlMerge::T(diCust)))
    if (r.S("cn_Name") == "我的客户") EXPECT_EQ(r.I("UpdateCt"), stamp);
}

// A sync of many rows leaves the main thread's event loop turning: while the
// answer is being written, a timer keeps ticking. The main thread holds the
// connection when the answer arrives (as a save of its own would), so the
// writing can only end after the timer, ticking meanwhile, has let it go; a
// statement of the main thread during the writing waits for its end and
// sees the rows all marked or all stamped, never a part.
// The count of rows still to upload is read on the run's task threads, never
// on the main thread: from the moment the upload has been read another
// thread holds the connection, and the main thread keeps turning (20 ticks of
// a timer release it); both counts are still reported.
TEST_F(SyncServerTest, TheCountToUploadIsReadWhereTheMainThreadDoesNotWait) {
  WritePartner("待上传");
  std::atomic<int> ticks{0}, ticksAtTake{-1};
  std::atomic<bool> release{false}, timedOut{false};
  std::thread holder;
  TServerSyncView view;
  view.NotSyncNum = [this](int64_t n) { Reported.push_back(n); };
  view.ShowUpImg = [&](bool on) {
    if (on || holder.joinable()) return;
    // the upload has been read (main thread): another thread takes the connection
    std::atomic<bool> taken{false};
    holder = std::thread([&] {
      SQLiteDB->Start();
      taken = true;
      const auto until = std::chrono::steady_clock::now() + 20s;
      while (!release && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
      timedOut = !release;
      SQLiteDB->Commit();
    });
    while (!taken) std::this_thread::sleep_for(1ms);
    ticksAtTake = ticks.load();
  };
  FSync->SetView(view);
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (ticksAtTake >= 0 && ticks - ticksAtTake >= 20) release = true;
  });
  timer.start();
  FSync->ImmedSync(false, false);
  const bool ended = PumpEventsUntil([this] { return !FSync->IsRun(); }, 60s);
  timer.stop();
  release = true;
  if (holder.joinable()) holder.join();
  ASSERT_TRUE(ended);
  EXPECT_GE(ticksAtTake.load(), 0) << "the upload was never read";
  EXPECT_FALSE(timedOut) << "the main thread waited for the connection the other thread held";
  ASSERT_EQ(Reported.size(), 2u);
  EXPECT_EQ(Reported.front(), 1) << "the count when the upload goes out";
  EXPECT_EQ(Reported.back(), 0);
  EXPECT_EQ(Marked(), 0);
}

TEST_F(SyncServerTest, TheEventLoopKeepsTurningWhileASyncOfManyRowsIsWritten) {
  constexpr int kRows = 20000;  // one whole upload
  SQLiteDB->Start();
  for (int i = 0; i < kRows; ++i) WritePartner("批量客户" + std::to_string(i));
  SQLiteDB->Commit();
  ASSERT_EQ(Marked(), kRows);

  int ticks = 0, ticksHeld = 0;
  bool holding = false, released = false;
  std::vector<int64_t> seen;  // what the main thread read while the writing was under way
  TServerSyncView view;
  view.Tip = [this](const std::string& t) { Tips.push_back(t); };
  view.ShowDownImg = [&](bool on) {
    if (on && !released && !holding) {
      SQLiteDB->Start();
      holding = true;
    }
  };
  FSync->SetView(view);
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (holding && ++ticksHeld == 20) {
      SQLiteDB->Commit();
      holding = false;
      released = true;
    } else if (released && FSync->IsRun()) {
      seen.push_back(Marked());
    }
  });
  timer.start();

  FSync->ImmedSync(true, false);
  const bool ended = PumpEventsUntil([this] { return !FSync->IsRun(); }, 120s);
  timer.stop();
  if (holding) SQLiteDB->Commit();
  ASSERT_TRUE(ended);

  EXPECT_TRUE(released) << "the run ended while the main thread held the connection: it was written there";
  EXPECT_EQ(ticksHeld, 20);
  EXPECT_GT(ticks, ticksHeld);
  for (int64_t n : seen) EXPECT_TRUE(n == kRows || n == 0) << n << " rows marked: a transaction seen half done";
  EXPECT_EQ(Tips, std::vector<std::string>{cMsgSyncDone});
  EXPECT_EQ(Marked(), 0);
  EXPECT_EQ(NotSyncNum(), 0);
  EXPECT_GT(StoredCounter(), 0);
}

}  // namespace
