// The progress of a long costing run: the figures a run tells through the
// hook (rising, at most about a hundred, ending with the total), a long run
// through the database beside short ones that tell nothing, and the text the
// wait overlay shows.
#include "stock/uCostProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "StockFixture.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock/uInvAuditDBIO.h"
#include "support/TestDB.h"

using namespace stockfx;

namespace {

using TTold = std::vector<std::pair<int64_t, int64_t>>;   // (done, total) as told

// Listens on the hook while it lives.
struct TListen {
  TTold Told;
  TListen() {
    SetCostProgressHook([this](int64_t done, int64_t total) { Told.push_back({done, total}); });
  }
  ~TListen() { SetCostProgressHook(nullptr); }
};

// What every told series must be: each figure below its total until the
// last, which is the total; the share done a whole percent further at each
// (done never falls back), so no more than about a hundred.
void ExpectRisingToTheTotal(const TTold& told) {
  ASSERT_GE(told.size(), 2u) << "told at least one figure before the total";
  EXPECT_LE(told.size(), 101u);
  for (size_t i = 0; i + 1 < told.size(); ++i) {
    const auto [d, t] = told[i];
    const auto [d2, t2] = told[i + 1];
    EXPECT_LT(d, t) << i;
    EXPECT_LE(d, d2) << i;
    EXPECT_LT(d * 100 / t, d2 * 100 / t2) << "a whole percent further at each: " << i;
  }
  EXPECT_EQ(told.back().first, told.back().second) << "the last figure is the total";
}

}  // namespace

// The counting alone: a long run tells rising figures ending at the total
// however its expectation turns out (kept, too high, too low), a short one
// nothing, and without a hook nothing is counted.
TEST(CostProgressFigures, ALongRunTellsRisingFiguresToItsTotalAndAShortOneNothing) {
  constexpr int64_t kLong = TCostProgress::cLongRun;
  struct Case {
    const char* what;
    int64_t plan;        // planned at the start
    int64_t before;      // stepped before the plan is revised
    int64_t expected, actual;   // the revision
    int64_t after;       // stepped after it
    bool tells;
  } cases[] = {
      {"long, as planned", kLong * 2, kLong, 0, 0, kLong, true},
      {"long, expected too much", kLong * 3, kLong, kLong * 2, kLong / 2, kLong / 2, true},
      {"long, expected too little", kLong, kLong / 2, kLong / 2, kLong * 2, kLong * 2, true},
      {"long, done one unit at a time past what was planned", kLong, kLong * 2, 0, 0, 0, true},
      {"short", kLong / 2, kLong / 4, 0, 0, kLong / 4, false},
      {"short after a plan that was long", kLong, kLong / 10, kLong, kLong / 10, 0, true},
      {"long only after its revision", kLong / 2, kLong / 4, kLong / 4, kLong * 2, kLong * 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TListen listen;
    TCostProgress p;
    ASSERT_TRUE(p.On());
    p.Plan(c.plan);
    for (int64_t i = 0; i < c.before; ++i) p.Step();
    p.Replan(c.expected, c.actual);
    for (int64_t i = 0; i < c.after; ++i) p.Step();
    p.Finish();
    if (c.tells)
      ExpectRisingToTheTotal(listen.Told);
    else
      EXPECT_TRUE(listen.Told.empty());
  }
  {
    SCOPED_TRACE("short by its work, but past a second");
    TListen listen;
    TCostProgress p;
    p.Plan(10000);
    for (int i = 0; i < 5000; ++i) p.Step();
    std::this_thread::sleep_for(TCostProgress::cLongTime + std::chrono::milliseconds(100));
    for (int i = 0; i < 5000; ++i) p.Step();
    p.Finish();
    ExpectRisingToTheTotal(listen.Told);
  }
  TCostProgress none;
  EXPECT_FALSE(none.On()) << "no hook installed";
  none.Plan(kLong * 2);
  for (int64_t i = 0; i < kLong * 2; ++i) none.Step();
  none.Finish();
}

TEST(CostProgressFigures, TheOverlaysTextShowsTheWholePercent) {
  struct Case {
    int64_t done, total;
    const char* text;
  } cases[] = {{0, 1000, "正在重新计算成本… 0%"},
               {455, 1000, "正在重新计算成本… 45%"},
               {999, 1000, "正在重新计算成本… 99%"},
               {1000, 1000, "正在重新计算成本… 100%"},
               {5, 0, "正在重新计算成本… 0%"}};
  for (const Case& c : cases) EXPECT_EQ(CostProgressText(c.done, c.total), c.text) << c.done << "/" << c.total;
}

namespace {

// A first-in first-out key of many posted lines (a receipt, then an issue of
// all of it, in turn), costed once, as the costing benchmark builds it.
class CostProgress : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  TInvAuditDBIOBase io;
  const std::string kCm = Id('C', 21);

  void SetUp() override {
    AddMasterRows();
    Put(diCmmdt, R"({"c_ID":")" + kCm + R"(","c_Name":"先进先出货","c_CostAccID":2})");
  }

  void History(int lines) {
    TTransaction tx;
    std::string values;
    auto flush = [&] {
      if (values.empty()) return;
      SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diSRE) +
                        " (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_CostNum,"
                        " sre_CostAmount, sre_Time, sre_OldTime, sre_CostAccID, sre_Auditing, State) VALUES " + values);
      values.clear();
    };
    for (int i = 0; i < lines; ++i) {
      const bool in = i % 2 == 0;
      const int num = 5 + (in ? i : i - 1) % 16;
      if (!values.empty()) values += ",";
      values += "(" + TSqlMerge::X(Id('E', i)) + "," + TSqlMerge::X(Id('F', i)) + "," + (in ? "102" : "202") + "," +
                TSqlMerge::X(kCm) + "," + TSqlMerge::X(kDepotA) + "," + std::to_string(num) + "," +
                std::to_string(num) + "," + std::to_string(num) + "," + (in ? std::to_string(num * 3) : "0") + "," +
                std::to_string(10 * (i + 1)) + "," + std::to_string(10 * (i + 1)) + ",2,1,1)";
      if ((i + 1) % 400 == 0) flush();
    }
    flush();
    io.ReckonKeys({{TInvAuditDBIOBase::KeyOf(kDepotA, kCm, ""), 0}});
    tx.Commit();
  }

  // A receipt of 12 dated at `time`, stored and costed.
  void Receipt(const std::string& id, int64_t time) {
    TTransaction tx;
    SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diSRE) +
                      " (sre_ID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_CostNum, sre_CostAmount,"
                      " sre_Time, sre_CostAccID, sre_Auditing, State) VALUES (" + TSqlMerge::X(id) + ", 102, " +
                      TSqlMerge::X(kCm) + ", " + TSqlMerge::X(kDepotA) + ", 12, 12, 12, 30, " + std::to_string(time) +
                      ", 2, 1, 1)");
    ISuperObject l = ISuperObject::Object();
    l.SetS("sre_ID", id);
    l.SetI("sre_TypeID", 102);
    l.SetS("sre_CmID", kCm);
    l.SetS("sre_DepotID", kDepotA);
    l.SetS("sre_IMEI", "");
    l.SetI("sre_CostAccID", 2);
    l.SetI("sre_Time", time);
    l.SetI("sre_OldTime", 0);
    io.Audit(l);
    tx.Commit();
  }
};

}  // namespace

// A receipt dated back to the start of a key of 52,000 lines re-costs all of
// it (a long run: a line and its link are two units of work): it tells rising
// figures ending at the total. A receipt
// late in the same key (read from its checkpoint) and the first costing of
// a short key tell nothing.
TEST_F(CostProgress, ALongRunTellsItsProgressAndShortRunsNothing) {
  constexpr int kLines = 52000;
  {
    TListen listen;
    History(kLines);
    ASSERT_EQ(io.LastStats().RowsLoaded, size_t(kLines));
    ExpectRisingToTheTotal(listen.Told);
  }
  {
    TListen listen;
    Receipt(Id('B', 1), 5);
    EXPECT_EQ(io.LastStats().RowsLoaded, size_t(kLines + 1)) << "the whole key re-costed";
    ExpectRisingToTheTotal(listen.Told);
  }
  {
    TListen listen;
    Receipt(Id('B', 2), 10 * (kLines - 10) + 5);
    EXPECT_LT(io.LastStats().RowsLoaded, size_t(3000)) << "read from a checkpoint";
    EXPECT_TRUE(listen.Told.empty());
  }
  {
    TListen listen;
    const std::string other = Id('C', 22);
    Put(diCmmdt, R"({"c_ID":")" + other + R"(","c_Name":"短货","c_CostAccID":2})");
    TTransaction tx;
    SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diSRE) +
                      " (sre_ID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_CostNum, sre_CostAmount,"
                      " sre_Time, sre_CostAccID, sre_Auditing, State) VALUES (" + TSqlMerge::X(Id('B', 3)) + ", 102, " +
                      TSqlMerge::X(other) + ", " + TSqlMerge::X(kDepotA) + ", 5, 5, 5, 10, 100, 2, 1, 1)");
    io.ReckonKeys({{TInvAuditDBIOBase::KeyOf(kDepotA, other, ""), 0}});
    tx.Commit();
    EXPECT_EQ(io.LastStats().RowsLoaded, 1u);
    EXPECT_TRUE(listen.Told.empty());
  }
}
