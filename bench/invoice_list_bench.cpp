// The sale-side invoice list (record group 2007) of one month read through
// its list route (TIvcRoute: "IvcDBRead"."ExReadNewRow" over the settlement
// view, the partner and the invoice numbers of each document, with the
// members worked out per row) in a book of 100,000 sales over 50 months
// (about 2,000 a month) and 30,000 invoice lines (every third sale
// invoiced, the invoices of the whole history).
//
// Baseline, measured in the same run on the same file: a sqlite3_step scan
// of a plain indexed read of the same month's headers (every column) with
// their valid invoice lines and invoices, on a connection with the
// program's settings (BenchRaw.h).
//
// The rows are written straight into the file with INSERT ... SELECT over a
// counter before timing. Counters: list_s and raw_s (per iteration), docs
// (documents listed), joined (rows of the raw read). Goal: the list at most 3
// times the raw read.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uSQLiteDB.h"
#include "shell/uRecordNo.h"
#include "stock/uIvcRoute.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"
#include "ui/uBaseLC.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Seconds;
using bench::TClock;

constexpr int kDocs = 100000;
constexpr int kInvoiced = 30000;  // every third sale
constexpr int kMonths = 50;

const std::string kFixed = "1001, 1, 1, 1, '2024-07-31 10:00:00', " + IdOf('U', "1");
// 50 months from January 2021, 2,000 sales in each
const std::string kDate = "date('2021-01-01', '+' || (i % " + std::to_string(kMonths) + ") || ' months', '+' || "
                          "((i / " + std::to_string(kMonths) + ") % 28) || ' days')";
constexpr const char* kSDate = "2023-03-01";
constexpr const char* kEDate = "2023-03-31";

struct TBenchDB {
  TTestDB DB;
  TTestLogon Logon;
  TRecNo Catalog;

  TBenchDB() {
    RegisterStockRoutes();
    RecCatalog = &Catalog;
    TBaseLC::InstallGroupMaker();
    SQLiteDB->Start();
    SQLiteDB->ExecSql(Counter(200) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_CoName, cn_IsCust, UserCode, State) "
                      "SELECT " + IdOf('A', "i") + ", '客户' || i, '公司' || i, 1, 1001, 1 FROM n");
    SQLiteDB->ExecSql(Counter(kDocs) +
                      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_CustID, sr_GuyID, sr_SumMoney,"
                      " sr_IsIcvEnd, sr_CmBrief, sr_Auditing, AccPer, UserCode, AffltID, AccBookID, UpdateCt, UpdateDate,"
                      " UserID, State) SELECT " + IdOf('H', "i") + ", 203, 'XS' || printf('%08d', i), " + kDate +
                      ", " + IdOf('A', "i % 200") + ", " + IdOf('U', "1") +
                      ", 1000, CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, '商品' || (i % 50), 1, 202407, " + kFixed +
                      ", 1 FROM n");
    SQLiteDB->ExecSql(Counter(kInvoiced) +
                      "INSERT INTO m_invoice (mi_ID, mi_TypeID, mi_Money, mi_Date, mi_Code, mi_Refund, AccPer, UserCode,"
                      " AffltID, AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " + IdOf('I', "i") +
                      ", 2007, 600, '2024-01-01', 'FP' || printf('%08d', i), 1, 202407, " + kFixed + ", 1 FROM n");
    SQLiteDB->ExecSql(Counter(kInvoiced) +
                      "INSERT INTO m_invoicee (mie_ID, mie_SRID, mie_Money, mie_Type, AccPer, UserCode, AffltID,"
                      " AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " + IdOf('I', "i") + ", " +
                      IdOf('H', "i * 3") + ", 600, 1, 202407, " + kFixed + ", 1 FROM n");
    SQLiteDB->Commit();
    SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
  }
  ~TBenchDB() {
    TListRouteBase::SetGroupMaker(nullptr);
    RecCatalog = nullptr;
  }
  bench::TRawDB& Raw() {
    if (!FRaw) FRaw = std::make_unique<bench::TRawDB>(DB.FileName());
    return *FRaw;
  }

 private:
  std::unique_ptr<bench::TRawDB> FRaw;
};

ISuperObject Query() {
  return ISuperObject::Parse(std::string(R"({"SelID":"","DateF":"fns_Date","SDate":")") + kSDate +
                             R"(","EDate":")" + kEDate + R"(","PrintPam":[]})");
}

// The same month's headers and their valid invoice lines, by the indexes a
// plain read would use.
std::string RawSql() {
  return std::string(
             "SELECT S.*, E.mie_ID, E.mie_Money, I.mi_Code FROM m_stockrecord AS S LEFT JOIN m_invoicee AS E ON "
             "E.mie_SRID = S.sr_ID AND E.State = 1 LEFT JOIN m_invoice AS I ON I.mi_ID = E.mie_ID AND I.State = 1 "
             "WHERE S.UserCode = 1001 AND S.AccBookID = 1 AND S.sr_TypeID IN (202, 203, 207, 222, 223) AND "
             "S.sr_Date BETWEEN '") +
         kSDate + "' AND '" + kEDate + "' AND S.State = 1 ORDER BY S.sr_Date";
}

void InvoiceList(benchmark::State& state) {
  TBenchDB db;
  TIvcRoute route(2007);
  const size_t docs = route.ExcModule(Query(), "QryData").Length();
  size_t joined = 0;
  bench::RawScan(db.Raw(), RawSql(), joined);
  if (docs < 1500 || joined != docs) {
    state.SkipWithError("rows");
    return;
  }
  double ours = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = TClock::now();
    ISuperObject rows = route.ExcModule(Query(), "QryData");
    const double s = Seconds(t0);
    if (rows.Length() != docs) state.SkipWithError("the list changed between reads");
    rows = ISuperObject();
    raw += bench::RawScan(db.Raw(), RawSql(), joined);
    ours += s;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["list_s"] = ours / n;
  state.counters["raw_s"] = raw / n;
  state.counters["docs"] = static_cast<double>(docs);
  state.counters["joined"] = static_cast<double>(joined);
  bench::Goal("invoice list of one month (about 2,000 of 100,000 documents, 30,000 invoice lines) through its list "
              "route / raw indexed read of the headers and their invoice lines",
              raw > 0 ? ours / raw : 0, 3);
}
BENCHMARK(InvoiceList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_GOALS();
