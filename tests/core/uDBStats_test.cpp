// The statistics of the user's file: taken when missing or stale at start,
// after a transaction that changed many rows, and when asked (a closing);
// not again for small writes or a file whose statistics still fit.

#include "core/uDBStats.h"

#include <gtest/gtest.h>

#include <string>

#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

int64_t StatRows(TSQLiteDB& db) {
  if (db.ExecQry("SELECT 1 AS x FROM sqlite_master WHERE name = 'sqlite_stat1'").Length() == 0) return 0;
  return db.GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1", "n");
}

// n commodities written in one transaction.
void WriteCmmdts(TSQLiteDB& db, int n, int from = 0) {
  TTransaction tx(db);
  for (int i = 0; i < n; ++i)
    db.Exec("INSERT INTO b_cmmdt (c_ID, c_Name, UserCode, State) VALUES (randomblob(16), ?, 1001, 1)",
            {"商品" + std::to_string(from + i)});
  tx.Commit();
}

}  // namespace

TEST(DBStats, AFileWithoutStatisticsGetsThemAtStartAndAFittingOneIsLeftAlone) {
  TTestDB db;
  ASSERT_EQ(StatRows(db.DB()), 0) << "the built file has none";
  EXPECT_TRUE(TDBStats::IsStale(db.DB()));
  {
    TDBStats stats(db.DB());
    stats.RequestIfStale();
    stats.Wait();
    EXPECT_EQ(stats.Runs(), 1);
    EXPECT_EQ(stats.LastError(), "");
  }
  EXPECT_GT(StatRows(db.DB()), 0);
  EXPECT_FALSE(TDBStats::IsStale(db.DB()));
  {
    TDBStats stats(db.DB());
    stats.RequestIfStale();
    stats.Wait();
    EXPECT_EQ(stats.Runs(), 0) << "statistics that fit are not taken again at every start";
  }
}

TEST(DBStats, ATableThatGrewMakesThemStale) {
  TTestDB db;
  WriteCmmdts(db.DB(), 200);
  db->Analyze();
  EXPECT_FALSE(TDBStats::IsStale(db.DB()));
  WriteCmmdts(db.DB(), 30, 200);  // 15 %
  EXPECT_FALSE(TDBStats::IsStale(db.DB()));
  WriteCmmdts(db.DB(), 40, 230);  // 35 % in all
  EXPECT_TRUE(TDBStats::IsStale(db.DB()));
  TDBStats stats(db.DB());
  stats.RequestIfStale();
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 1);
  EXPECT_FALSE(TDBStats::IsStale(db.DB()));
}

TEST(DBStats, ALargeTransactionOrARequestTakesThemAgainASmallOneDoesNot) {
  TTestDB db;
  TDBStats stats(db.DB(), 100);
  TDBStats::SetProgram(&stats);
  WriteCmmdts(db.DB(), 20);
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 0);
  EXPECT_EQ(StatRows(db.DB()), 0);

  WriteCmmdts(db.DB(), 120, 20);
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 1);
  EXPECT_GT(StatRows(db.DB()), 0);
  EXPECT_NE(db->GetValueS("SELECT stat FROM sqlite_stat1 WHERE tbl = 'b_cmmdt' LIMIT 1", "stat"), "");

  db->ExecSql("DELETE FROM sqlite_stat1");
  RequestDBStats();  // as a closing asks
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 2);
  EXPECT_GT(StatRows(db.DB()), 0);
  TDBStats::SetProgram(nullptr);
}
