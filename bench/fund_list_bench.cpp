// The settlement list of the sale side (record group 6001) read through its
// list route (TPayRoute: "PaySrDBRead"."ExReadList", the settlements grouped
// per document with their display columns) in a book of 50,000 settlements,
// each settling one sale with cash, bank and a discount (150,000 entries).
//
// Baseline, measured in the same run on the same file: a sqlite3_step scan
// of the very SELECT the list read ran (caught from the program's own
// connection), reading every column of every joined row, on a connection
// with the program's settings (BenchRaw.h).
//
// The rows are written straight into the file with INSERT ... SELECT over a
// counter before timing. Counters: list_s and raw_s (per iteration), docs
// (documents listed), joined (rows of the SELECT). Goal: the list at most 3
// times the raw scan.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uSQLiteDB.h"
#include "funds/uFundsRoutes.h"
#include "funds/uPayRoute.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Seconds;
using bench::TClock;

constexpr int kDocs = 50000;
constexpr int kEntriesPerDoc = 3;

const std::string kFixed = "1001, 1, 1, 1, '2024-07-31 10:00:00', " + IdOf('U', "1");
// the documents of two years, about 70 a day
const std::string kDate = "date('2023-01-01', '+' || (i % 730) || ' days')";

struct TBenchDB {
  TTestDB DB;
  TTestLogon Logon;

  TBenchDB() {
    RegisterStockRoutes();
    RegisterFundsRoutes();
    SQLiteDB->Start();
    SQLiteDB->ExecSql("INSERT INTO b_fnaccount (fa_ID, fa_Name, UserCode, AccBookID, State) VALUES (" +
                      IdOf('F', "1") + ", '现金', 1001, 1, 1), (" + IdOf('F', "2") + ", '银行', 1001, 1, 1)");
    SQLiteDB->ExecSql(Counter(200) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, UserCode, State) SELECT " +
                      IdOf('A', "i") + ", '客户' || i, 1, 1001, 1 FROM n");
    SQLiteDB->ExecSql("INSERT INTO c_customer (cn_ID, cn_Name, cn_IsUser, UserCode, State) VALUES (" + IdOf('U', "1") +
                      ", '经手人', 1, 1001, 1)");
    // the sales settled
    SQLiteDB->ExecSql(Counter(kDocs) +
                      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_CustID, sr_GuyID, sr_SumMoney,"
                      " AccPer, UserCode, AffltID, AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " +
                      IdOf('H', "i") + ", 203, 'XS' || printf('%08d', i), " + kDate + ", " + IdOf('A', "i % 200") +
                      ", " + IdOf('U', "1") + ", 155, 202407, " + kFixed + ", 1 FROM n");
    // the settlements
    SQLiteDB->ExecSql(Counter(kDocs) +
                      "INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_CustID, fn_Date, fn_IsSR, fn_GuyID,"
                      " fn_Auditing, fn_Sign, fn_Node, AccPer, UserCode, AffltID, AccBookID, UpdateCt, UpdateDate,"
                      " UserID, State) SELECT " + IdOf('N', "i") + ", 601, 'SK' || printf('%08d', i), " +
                      IdOf('A', "i % 200") + ", " + kDate + ", 1, " + IdOf('U', "1") +
                      ", i % 2, i % 6, '备注' || (i % 20), 202407, " + kFixed + ", 1 FROM n");
    // cash 100 and bank 50 paid now, a discount of 5, each settling its sale
    SQLiteDB->ExecSql(Counter(kDocs * kEntriesPerDoc) +
                      "INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Somm, fne_Money, fne_FnAccID,"
                      " AccPer, UserCode, AffltID, AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " +
                      IdOf('M', "i") + ", " + IdOf('N', "i / 3") + ", " + IdOf('H', "i / 3") +
                      ", CASE i % 3 WHEN 2 THEN 2102 ELSE 2303 END, CASE i % 3 WHEN 2 THEN '优惠' ELSE '' END,"
                      " CASE i % 3 WHEN 0 THEN 100 WHEN 1 THEN 50 ELSE 5 END,"
                      " CASE i % 3 WHEN 0 THEN " + IdOf('F', "1") + " WHEN 1 THEN " + IdOf('F', "2") +
                      " ELSE NULL END, 202407, " + kFixed + ", 1 FROM n");
    SQLiteDB->Commit();
    SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
  }
  // the engine's own connection to the file
  bench::TLazyRawDB Raw{DB.FileName()};
};

ISuperObject Query() {
  return ISuperObject::Parse(R"({"Valid":true,"ReList":"601,604","SDate":"2023-01-01","EDate":"2024-12-31",)"
                             R"("PrintPam":[]})");
}

void SettlementList(benchmark::State& state) {
  TBenchDB db;
  TPayRoute route(6001);
  // warm: the list once, its SELECT caught; the scan once
  bench::TStmtCapture::Start();
  const size_t docs = route.ExcModule(Query(), "QryData").Length();
  const std::string sql = bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "ORDER BY F.fn_Date DESC");
  if (sql.empty()) {
    state.SkipWithError("the list's SELECT was not caught");
    return;
  }
  size_t joined = 0;
  bench::RawScan(db.Raw(), sql, joined);
  if (docs != static_cast<size_t>(kDocs) || joined != static_cast<size_t>(kDocs * kEntriesPerDoc)) {
    state.SkipWithError("rows");
    return;
  }
  double ours = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    ISuperObject rows = route.ExcModule(Query(), "QryData");
    const double s = Seconds(t0);
    // the rows are the page's to show: freed after the clock, as the scan keeps nothing
    if (rows.Length() != docs) state.SkipWithError("the list changed between reads");
    rows = ISuperObject();
    raw += bench::RawScan(db.Raw(), sql, joined);
    ours += s;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["list_s"] = ours / n;
  state.counters["raw_s"] = raw / n;
  state.counters["docs"] = static_cast<double>(docs);
  state.counters["joined"] = static_cast<double>(joined);
  bench::Goal("settlement list of 50,000 documents (150,000 entries) through its list route / raw scan of its SELECT",
              raw > 0 ? ours / raw : 0, 3);
}
BENCHMARK(SettlementList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
