// A large import leaves the user's file with statistics of its tables: the
// commodity import's local write ("CmmdtDBSave"."ExBatImport", the rows the
// server answered) is one transaction, and one that changes many rows asks
// the keeper of the statistics for a run.

#include <gtest/gtest.h>

#include <string>

#include "core/uDBStats.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "masterdata/uCmmdtDBSave.h"
#include "support/TestDB.h"

TEST(ImportStats, ALargeImportTakesTheStatisticsASmallOneDoesNot) {
  TTestDB db;
  TTestLogon logon;
  TDBStats stats(db.DB(), 100);
  const auto import = [](int n, int from) {
    ISuperObject rows = ISuperObject::Array();
    for (int i = 0; i < n; ++i) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("c_ID", NewRecordID());
      r.SetS("c_Code", "HW" + std::to_string(from + i));
      r.SetS("c_Name", "商品" + std::to_string(from + i));
      r.SetI("State", 1);
      r.SetI("UserCode", 1001);
      r.SetI("AccBookID", 1);
      r.SetI("UpdateCt", 7);
      rows.Add(r);
    }
    ISuperObject answer = ISuperObject::Object();
    answer.SetO("C", rows);
    EXPECT_TRUE(TCmmdtDBSave().ExBatImport(ISuperObject::Object(), answer).B("Result"));
  };
  import(20, 0);
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 0);
  import(150, 20);
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 1);
  EXPECT_EQ(stats.LastError(), "");
  EXPECT_GT(db->GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1 WHERE tbl = 'b_cmmdt'", "n"), 0);
}
