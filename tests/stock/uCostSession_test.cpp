#include "stock/uCostSession.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "StockFixture.h"
#include "StoredLine.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

using namespace stockfx;

namespace {

constexpr double kTol = 1e-6;
constexpr int64_t kAll = std::numeric_limits<int64_t>::min();

// A costing session on a copy of the database, with lines written as posted.
class CostSession : public ::testing::Test {
protected:
  TTestDB db;
  TTestLogon logon;
  TInvCostStats stats;

  void SetUp() override { AddMasterRows(); }

  static std::string KeyText(const std::string& depot) { return TInvAuditDBIOBase::KeyOf(depot, kCm1, "").Text(); }

  // Writes a line of kCm1 and marks it audited, so that it is posted.
  static void Posted(TStoredLine l) {
    l.Cm = kCm1;
    PutStoredLine(l);
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_Auditing = 1 WHERE sre_ID = " + TSqlMerge::X(l.ID));
  }

  // One whole session over the keys, from their times, in a transaction.
  void Reckon(const std::vector<std::pair<std::string, int64_t>>& starts) {
    TTransaction tx;
    stats = {};
    TCostSession s(stats);
    for (const auto& [key, from] : starts) s.Add(key, from);
    s.Run();
    tx.Commit();
  }

  // A key as a run from `from` loads it; loadedFrom tells from where it read.
  TCostKey Load(const std::string& key, int64_t from, int64_t& loadedFrom) {
    stats = {};
    TCostSession s(stats);
    return s.Load(key, from, loadedFrom);
  }

  double LinkCol(const std::string& col, const std::string& in, const std::string& out) {
    return SQLiteDB->GetValueD("SELECT " + col + " AS v FROM " + TSqlMerge::T(diInvacce) + " WHERE ive_InID = " +
                                   TSqlMerge::X(in) + " AND ive_OutID = " + TSqlMerge::X(out),
                               "v");
  }
  double Col(const std::string& id, const std::string& col) {
    return SQLiteDB->GetValueD(
        "SELECT " + col + " AS v FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID = " + TSqlMerge::X(id), "v");
  }
};

// What a run from `from` makes of a key: every issue from then on (covered
// quantity and cost, by line) and the stock it leaves.
struct TRunFigures {
  std::map<std::string, std::pair<double, double>> Issues;
  double RemainNum = 0, RemainAmount = 0;
};
TRunFigures RunFrom(TCostKey key, int64_t from) {
  TRunFigures f;
  const TCostRun run = TInvCostCore::Recost(key, from);
  for (const TCostIssue& is : run.Issues) f.Issues[key.Rows[size_t(is.Row)].ID] = {is.Num, is.Cost};
  f.RemainNum = run.RemainNum;
  f.RemainAmount = run.RemainAmount;
  return f;
}

void ExpectSameFigures(const TRunFigures& got, const TRunFigures& want) {
  EXPECT_NEAR(got.RemainNum, want.RemainNum, kTol);
  EXPECT_NEAR(got.RemainAmount, want.RemainAmount, kTol);
  ASSERT_EQ(got.Issues.size(), want.Issues.size());
  for (const auto& [id, w] : want.Issues) {
    auto g = got.Issues.find(id);
    ASSERT_NE(g, got.Issues.end()) << id;
    EXPECT_NEAR(g->second.first, w.first, kTol) << id;
    EXPECT_NEAR(g->second.second, w.second, kTol) << id;
  }
}

}  // namespace

// A run late in a history reads from the latest checkpoint (with the
// receipts still open there), or from a settled window when there is no
// checkpoint; either way the run values the issues after it and leaves the
// stock as a run over the whole key does.
TEST_F(CostSession, LoadsFromACheckpointOrAWindowGiveTheFiguresOfAWholeLoad) {
  for (const int costAcc : {2, 1}) {
    SCOPED_TRACE(costAcc == 2 ? "first-in first-out" : "moving average");
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + "; DELETE FROM " + TSqlMerge::T(diInvacce) +
                      "; DELETE FROM " + TSqlMerge::T(diInvaccp) + "; DELETE FROM i_invckpt");
    // Receipts of 10 at rising prices every 200, issues between them; the
    // stock runs out at 1200, so a window from there is settled. The history
    // up to 1900 is costed, which leaves the latest checkpoint at 1800 with
    // 14 in stock: 4 left of the receipt of 1500 and the receipt of 1700.
    // After it only 3 are issued, so the receipt of 1700 is not read but
    // carried in the key's totals.
    auto post = [&](int i) {
      const bool in = i % 2 == 0;
      const double out = i == 15 ? 4 : i == 19 ? 3 : i % 4 == 1 ? 6 : 14;
      Posted({.ID = Id('E', 100 + i), .Doc = Id('B', 100 + i), .Type = in ? 102 : 202, .Depot = kDepotA,
              .Num = in ? 10.0 : out, .Amount = in ? 10.0 * (20 + i) : 0.0, .Time = 100 * (i + 1), .CostAcc = costAcc});
    };
    for (int i = 0; i < 19; ++i) post(i);
    const std::string key = KeyText(kDepotA);
    Reckon({{key, kAll}});
    const std::string at = " FROM i_invckpt WHERE ick_Time = 1800";
    ASSERT_EQ(SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt", "T"), 1800);
    ASSERT_NEAR(SQLiteDB->GetValueD("SELECT ick_Num AS N" + at, "N"), 14, kTol);
    ASSERT_EQ(SQLiteDB->GetValueD("SELECT ick_HeadTime AS T" + at, "T"), 1500);
    for (int i = 19; i < 21; ++i) post(i);

    const int64_t from = 1850;
    int64_t loadedFrom = 0;
    const TRunFigures whole = RunFrom(Load(key, kAll, loadedFrom), from);
    EXPECT_EQ(loadedFrom, kAll);
    ASSERT_EQ(whole.Issues.size(), 1u);

    const TRunFigures checkpointed = RunFrom(Load(key, from, loadedFrom), from);
    EXPECT_GT(loadedFrom, kAll) << "not read from a checkpoint";
    EXPECT_EQ(stats.RowsLoaded, 4u);   // the head receipt and the three lines after 1800
    ExpectSameFigures(checkpointed, whole);

    SQLiteDB->ExecSql("DELETE FROM i_invckpt");
    const TRunFigures windowed = RunFrom(Load(key, from, loadedFrom), from);
    EXPECT_GT(loadedFrom, kAll) << "not read from a window";
    EXPECT_EQ(stats.Windowed, 1);
    ExpectSameFigures(windowed, whole);
  }
}

// A checkpoint found but given up at its last check (a line after it links
// to a posted line before it that is not open there) leaves nothing of itself
// in the key: the load falls back and values the key as a whole load does.
TEST_F(CostSession, ACheckpointGivenUpAddsNothingToTheKey) {
  auto post = [&](int i, double num, double amount) {
    const bool in = amount > 0;
    Posted({.ID = Id('E', 100 + i), .Doc = Id('B', 100 + i), .Type = in ? 102 : 202, .Depot = kDepotA, .Num = num,
            .Amount = amount, .Time = 100 * (i + 1), .CostAcc = 2});
  };
  // 10 in at 2.00, 4 out, 10 in at 3.00, 1 out: the latest checkpoint of
  // the run, at the second receipt, holds 16 in stock, 6 left of the first
  // receipt and the second whole.
  post(0, 10, 20);
  post(1, 4, 0);
  post(2, 10, 30);
  post(3, 1, 0);
  const std::string key = KeyText(kDepotA);
  Reckon({{key, kAll}});
  ASSERT_EQ(SQLiteDB->GetValueI("SELECT MAX(ick_Time) AS T FROM i_invckpt", "T"), 300);
  // Only 3 are issued after it, so the second receipt is not read but
  // carried in the key's totals.
  post(4, 2, 0);
  // A link of the new issue to a posted line before the checkpoint that is
  // not open there (the issue at 200).
  SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diInvacce) +
                    " (ive_InID, ive_OutID, ive_Num, ive_Amount, UserCode, AffltID, AccBookID, State)"
                    " SELECT " + TSqlMerge::X(Id('E', 101)) + ", " + TSqlMerge::X(Id('E', 104)) +
                    ", 1, 2, UserCode, AffltID, AccBookID, State FROM " + TSqlMerge::T(diInvacce) + " LIMIT 1");

  int64_t loadedFrom = 0;
  const TCostKey whole = Load(key, kAll, loadedFrom);
  const TCostKey late = Load(key, 450, loadedFrom);
  EXPECT_EQ(stats.Windowed, 0) << "the checkpoint should have been given up";
  const TRunFigures a = RunFrom(whole, 450), b = RunFrom(late, 450);
  EXPECT_NEAR(b.RemainNum, a.RemainNum, kTol);
  EXPECT_NEAR(b.RemainAmount, a.RemainAmount, kTol);
}

// A transfer at cost: the issue in depot A links to the receipt there, the
// transfer-in of depot B takes its cost, and B's issue links to it. Both link
// tables get the same rows; both keys are reached and, read whole, give their
// stock. When the receipt is no longer posted its links are voided and the
// cost that followed it goes with it.
TEST_F(CostSession, ARunStoresCostsAndLinksAndVoidsThoseOfLinesNoLongerPosted) {
  const std::string r1 = Id('E', 1), t1 = Id('E', 2), t1in = Id('E', 3), s1 = Id('E', 4);
  Posted({.ID = r1, .Doc = Id('B', 1), .Type = 102, .Depot = kDepotA, .Num = 10, .Amount = 20, .Time = 100, .CostAcc = 2});
  Posted({.ID = t1, .Doc = Id('B', 2), .Type = 299, .Depot = kDepotA, .Num = 4, .Time = 200, .CostAcc = 2, .SREID = t1in});
  Posted({.ID = t1in, .Doc = Id('B', 2), .Type = 199, .Depot = kDepotB, .Num = 4, .Time = 200, .CostAcc = 2, .SREID = t1});
  Posted({.ID = s1, .Doc = Id('B', 3), .Type = 202, .Depot = kDepotB, .Num = 3, .Time = 300, .CostAcc = 2});
  Reckon({{KeyText(kDepotA), kAll}});

  struct TWant {
    std::string In, Out;
    double Num, Amount;
  };
  for (const TWant& w : {TWant{r1, t1, 4, 8}, TWant{t1in, s1, 3, 6}}) {
    EXPECT_NEAR(LinkCol("ive_Num", w.In, w.Out), w.Num, kTol);
    EXPECT_NEAR(LinkCol("ive_Amount", w.In, w.Out), w.Amount, kTol);
    EXPECT_EQ(LinkCol("State", w.In, w.Out), 1);
  }
  EXPECT_NEAR(Col(t1in, "sre_CostAmount"), 8, kTol);
  EXPECT_NEAR(Col(t1in, "sre_CostPrice"), 2, kTol);
  EXPECT_EQ(stats.Keys, 2);
  EXPECT_EQ(stats.LinksWritten, 2u);
  EXPECT_EQ(stats.CostsSet, 1u);
  ASSERT_EQ(stats.Reached.size(), 2u);
  ASSERT_EQ(stats.Balances.size(), 2u);
  std::map<std::string, std::pair<double, double>> stock;
  for (const TInvKeyBalance& b : stats.Balances) stock[b.DepotID] = {b.Num, b.Amount};
  EXPECT_NEAR(stock[kDepotA].first, 6, kTol);
  EXPECT_NEAR(stock[kDepotA].second, 12, kTol);
  EXPECT_NEAR(stock[kDepotB].first, 1, kTol);
  EXPECT_NEAR(stock[kDepotB].second, 2, kTol);

  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diSRE) + " SET sre_Auditing = 0 WHERE sre_ID = " + TSqlMerge::X(r1));
  Reckon({{KeyText(kDepotA), kAll}});
  EXPECT_EQ(LinkCol("State", r1, t1), 0);
  EXPECT_GE(stats.LinksVoided, 1u);
  EXPECT_NEAR(Col(t1in, "sre_CostAmount"), 0, kTol);
  EXPECT_NEAR(LinkCol("ive_Amount", t1in, s1), 0, kTol);
}
