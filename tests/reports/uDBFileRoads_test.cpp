// The user's file on the roads that change much of it at once, against the
// real stand-in server: a monthly closing leaves the file with statistics of
// its tables; and the writer of the upgrade tests' fixture, the file of the
// build before the schema stamp with rows in every area (run by
// scripts/make_db_fixture, skipped otherwise).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/uDBStats.h"
#include "core/uSQLiteDB.h"
#include "funds/FundsFixture.h"
#include "funds/uFundsRoutes.h"
#include "masterdata/uMasterdataRoutes.h"
#include "masterdata/uParamEnInfoC.h"
#include "reports/uReportsRoutes.h"
#include "stock/CheckoutServer.h"
#include "support/CrmReportRows.h"
#include "support/DBFileDump.h"
#include "support/FileBytes.h"
#include "support/ReportHistory.h"

using namespace checkoutfx;

namespace {

int64_t StatRows() {
  if (SQLiteDB->ExecQry("SELECT 1 AS x FROM sqlite_master WHERE name = 'sqlite_stat1'").Length() == 0) return 0;
  return SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1", "n");
}

class FileRoads : public CheckoutServer {};

}  // namespace

TEST_F(FileRoads, AMonthlyClosingLeavesTheFileWithStatistics) {
  TDBStats stats(*SQLiteDB);
  TDBStats::SetProgram(&stats);
  ShortJanuary();
  CoverJanuary();
  Sync();
  stats.Wait();
  ASSERT_EQ(StatRows(), 0) << "nothing asked for them before the closing";
  TMonthlyCheckoutC c = Conditions();
  ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
  ServerSync = nullptr;
  ASSERT_TRUE(c.Start());
  ASSERT_EQ(UserMainDB->B_PerNow(), kFeb);
  stats.Wait();
  EXPECT_EQ(stats.Runs(), 1);
  EXPECT_EQ(stats.LastError(), "");
  EXPECT_GT(SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM sqlite_stat1 WHERE tbl = 'm_stockrecorde'", "n"), 0);
  TDBStats::SetProgram(nullptr);
}

// Writes the file of this build, with rows in every area written through the
// routes (master data, stock and fund documents, invoices, a monthly closing
// through the server, the company's information through its page's save),
// and stored CRM rows, as a dump to $HS_WRITE_DB_FIXTURE.
TEST_F(FileRoads, WriteTheUpgradeFixture) {
  const char* out = std::getenv("HS_WRITE_DB_FIXTURE");
  if (!out || !*out) GTEST_SKIP() << "writes the fixture only when HS_WRITE_DB_FIXTURE names its file";
  RegisterFundsRoutes();
  RegisterReportsRoutes();
  RegisterMasterdataRoutes();
  const long long co = UserMainDB->E_ID(), bk = UserMainDB->B_ID();

  reporthistory::TOptions opt;
  opt.FirstDay = "2026-01-01";
  opt.Days = 59;
  opt.SecondFrom = 31;
  opt.Docs = 40;
  opt.Funds = true;
  opt.Others = {{co + 1, bk}};
  int advances = 0;
  opt.Advance = [&](int type, double amount, const std::string& cust, const std::string& date, const std::string& acc,
                    const std::string& guy) {
    fundsfx::PutAdvance(NewRecordID(), type, amount, cust, date, "YF" + std::to_string(++advances), acc, guy);
  };
  bool closed = false;
  opt.Between = [&] {
    Sync();
    TMonthlyCheckoutC c = Conditions();
    ASSERT_TRUE(c.IsCheckout()) << Text(c.ListData());
    ServerSync = nullptr;
    ASSERT_TRUE(c.Start());
    closed = true;
  };
  const reporthistory::THistory h = reporthistory::Seed(opt);
  ASSERT_TRUE(closed);
  EXPECT_TRUE(h.Refused.empty()) << h.Refused.front();
  crmrows::Seed();

  TEnInfoC info;
  ASSERT_TRUE(info.ReadData());
  ISuperObject shown = ISuperObject::Object();
  shown.SetS("cef_CoName", info.OldCoName());
  const char* values[] = {"91330100MA2XXXXX1", "2", "张经理", "批发零售", "0571-88886666", "2020-03-15",
                          "五金工具",           "浙江省", "杭州市", "文一路100号", "备注"};
  for (size_t i = 0; i < std::size(cEnInfoCols); ++i) shown.SetS(cEnInfoCols[i], values[i]);
  ISuperObject save = info.SaveObject(shown);
  ASSERT_TRUE(save);
  ASSERT_TRUE(info.Save(save));
  SQLiteDB->SaveIni("Grid", "TFrInvList", "列宽", true);
  Sync();

  WriteAll(out, dbfile::Dump(SQLiteDB->FileName()));
  std::printf("fixture: %s\n", out);
}
