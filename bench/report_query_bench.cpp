// The report pages' reads ("ReportDB"/"ExReadList", as the page reads them)
// over a year of posted history, each beside a raw SQL aggregate of the same
// figures stepped with sqlite3_step on a connection with the program's
// settings (BenchRaw.h), measured in the same run:
//   - the sales summary by commodity with its closing stock (TRCCmmSumDB);
//   - the stock balance at year end (TRInvBalanDB);
//   - the movement summary of the last month, its openings over the eleven
//     months before (TRInvDRSumDB);
//   - the settlement report of the sales side, all documents (TRCPayDB);
//   - the account journal of the year (TRTranDB);
//   - the movement detail of one commodity over the year (TRInvDRDetailDB),
//     beside a raw ordered scan of the same rows;
//   - the reads a clerk waits for: the stock balance of today, at a day
//     within the last month (its month up to the day as kept by day), of today again
//     after a posting (20 commodity-depot months marked changed before each
//     read, untimed, as a 20-line sale marks them: the read sums them again
//     first), and the sales summary of the last month; these, and the
//     movement summary of the last month, have a goal on their own time too
//     (0.5 s for the balance of today, 1 s for the rest).
// The reads of a fixed range (the balances, the summaries of the last month)
// have a goal on their growth with the book as well: their time over this
// book beside their time over a book of a tenth of its lines, at most 2
// times, each the median of kInARow reads one after the other (again_ms),
// so that both sizes are read with the cache the reads leave. The smaller
// book is read by a run of this program of its own (HS_BENCH_REPORT_LINES
// set to a tenth, HS_BENCH_REPORT_SMALL set), before this run's book is
// written; its medians come back on its output.
// HS_BENCH_REPORT_GROWTH=0 leaves that run out.
// The stock reports read the months before their day as the program keeps
// them (core/uStockMonth); the first read after the history is written
// sums every month (untimed: the figures are checked first).
// Before timing, every report's totals are compared with its baseline's
// (each figure within 0.000002); a difference stops the benchmark with the
// figures and makes the program fail, so that no speed is bought with wrong
// figures.
//
// The history (HS_BENCH_REPORT_LINES posted lines, 1,000,000 unless set) is
// written straight into the file in a few INSERT ... SELECT statements, then
// every costing key is costed once, as posting its documents would have
// (links and cost amounts of the issues). Twelve months of 2025, 2,000
// commodities, 4 depots, 500 partners, ten lines a document: first one
// receipt of 100 pieces per commodity and depot, then in turn four purchases
// (20 pieces), four sales (8), a sale or a purchase return (2) and a transfer
// (3 pieces of five commodities to the next depot); a tenth of the purchase
// and sale documents settled (payment of 90% on a money account and a
// discount of 1).
//
// Counters: report_ms and raw_ms (medians of the iterations), again_ms (the
// median of the reads in a row), small_ms (again_ms over the smaller book),
// growth_after_raw (report_ms over the smaller book's), ratio, load
// (the machine's load average when the read was timed), rows
// (the report's rows), own_sql_ms (the SELECTs the read ran, stepped raw:
// the rest of report_ms is building the rows); for the detail over every line of the year its time,
// rows and the memory it took (detail_all_MB: the peak resident size during
// the read above the size before it). Goals: at most 2 times the raw
// aggregate for the summaries, balance, settlement report and journal; at
// most 4 times the raw ordered scan for the detail, whose rows all become
// JSON.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "reports/uReportsRoutes.h"
#include "shell/uUserMain.h"
#include "stock/uInvAuditDBIO.h"
#include "support/TestDB.h"

namespace {

using bench::Median;
using bench::IdOf;
using bench::Seconds;
using bench::TClock;

constexpr int kCms = 2000, kDepots = 4, kParts = 500;
constexpr double kTolerance = 0.000002;
const char* const kYearFrom = "2025-01-01";
const char* const kYearTo = "2025-12-31";
const char* const kLastMonth = "2025-12-01";
// The commodity whose detail is read.
constexpr int kDetailCm = 17;

bool gFigureFailed = false;

long long LinesWanted() {
  const char* v = std::getenv("HS_BENCH_REPORT_LINES");
  const long long n = v ? std::atoll(v) : 0;
  return n >= 10000 ? n : 1000000;
}

// The line a run over the smaller book prints for each read: the mark, the
// read's words, its median in ms.
const char* const kSmallMark = "small_report_ms\t";
// Added to the words for the median of the reads timed after a raw aggregate.
const char* const kFirstOfTurn = " after raw";

bool IsSmallRun() { return std::getenv("HS_BENCH_REPORT_SMALL") != nullptr; }

// The medians of the reads over the smaller book, by the read's words, and
// that book's lines (0: not read).
std::map<std::string, double> gSmallMs;
long long gSmallLines = 0;

// The reads whose range stays the same as the book grows.
bool IsFixedRange(const std::string& name) {
  static const std::set<std::string> fixed = {
      "stock balance at year end", "movement summary of the last month with its openings", "stock balance of today",
      "stock balance at a day within the last month", "stock balance of today after a 20-line sale",
      "sales summary by commodity of the last month"};
  return fixed.count(name) > 0;
}

// Runs this program over a book of a tenth of the lines, the report cases of
// the filter given (all of them else), and keeps the medians it prints.
void ReadTheSmallerBook(int argc, char** argv) {
  const char* g = std::getenv("HS_BENCH_REPORT_GROWTH");
  if (IsSmallRun() || (g && std::string(g) == "0")) return;
  const long long lines = LinesWanted() / 10;
  if (lines < 10000) return;
  std::string filter = "BM_Report/";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0) filter = argv[i] + 19;
  if (filter.find('\'') != std::string::npos) return;
  const std::string cmd = "HS_BENCH_REPORT_LINES=" + std::to_string(lines) +
                          " HS_BENCH_REPORT_SMALL=1 /proc/" + std::to_string(getpid()) +
                          "/exe '--benchmark_filter=" + filter + "' 2>&1";
  FILE* run = popen(cmd.c_str(), "r");
  if (!run) return;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, run)) {
    std::string line(buf);
    if (line.rfind(kSmallMark, 0) != 0) continue;
    line.erase(0, std::strlen(kSmallMark));
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos) continue;
    gSmallMs[line.substr(0, tab)] = std::atof(line.c_str() + tab + 1);
  }
  if (pclose(run) == 0 && !gSmallMs.empty()) gSmallLines = lines;
  else gSmallMs.clear();
}

// The 16-byte identifier IdOf writes, as the program's texts carry it.
std::string HexId(char tag, long long n) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%c%015lld", tag, n);
  std::string hex;
  for (const char* p = buf; *p; ++p) {
    char two[3];
    std::snprintf(two, sizeof two, "%02X", static_cast<unsigned char>(*p));
    hex += two;
  }
  return hex;
}

std::string Counter(long long n) {
  return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n - 1) + ") ";
}

const std::string kFixedCols = "UserCode, AccBookID, AffltID, State";
const std::string kFixed = "1001, 1, 1, 1";

void MasterRows() {
  SQLiteDB->ExecSql(Counter(kDepots) + "INSERT INTO b_depot (dp_ID, dp_Name, " + kFixedCols + ") SELECT " +
                    IdOf('D', "i") + ", '仓库' || i, " + kFixed + " FROM n");
  SQLiteDB->ExecSql(Counter(kCms) + "INSERT INTO b_cmmdt (c_ID, c_Name, c_UnitBase, c_IsMain, " + kFixedCols +
                    ") SELECT " + IdOf('C', "i") + ", '商品' || i, '个', 1, " + kFixed + " FROM n");
  SQLiteDB->ExecSql(Counter(kParts) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, cn_IsSupp, " + kFixedCols +
                    ") SELECT " + IdOf('A', "i") + ", '往来' || i, 1, 1, " + kFixed + " FROM n");
  SQLiteDB->ExecSql("INSERT INTO b_fnaccount (fa_ID, fa_Name, " + kFixedCols + ") VALUES (" + IdOf('F', "0") +
                    ", '现金', " + kFixed + "), (" + IdOf('F', "1") + ", '银行', " + kFixed + ")");
}

// Document d: opening receipts first (one line per commodity and depot),
// then by d % 10 four purchases, four sales, a return and a transfer.
void History(long long lines) {
  const long long docs = lines / 10;
  const long long opening = std::min<long long>(docs, kCms * kDepots / 10);
  const std::string ty = "CASE WHEN i < " + std::to_string(opening) +
                         " THEN 102 WHEN i % 10 < 4 THEN 102 WHEN i % 10 < 8 THEN 202 WHEN i % 10 = 8 THEN"
                         " CASE WHEN (i / 10) % 2 = 0 THEN 222 ELSE 122 END ELSE 299 END";
  TTransaction tx;
  SQLiteDB->ExecSql(
      "CREATE TEMP TABLE hd (d INTEGER PRIMARY KEY, ty INTEGER, dt TEXT, cu INTEGER, dp INTEGER, op INTEGER);" +
      Counter(docs) + "INSERT INTO hd SELECT i, " + ty + ", CASE WHEN i < " + std::to_string(opening) +
      " THEN '" + kYearFrom + "' ELSE date('" + kYearFrom + "', '+' || (i * 365 / " + std::to_string(docs) +
      ") || ' days') END, i % " + std::to_string(kParts) + ", CASE WHEN i < " + std::to_string(opening) + " THEN i / " +
      std::to_string(kCms / 10) + " ELSE (i / 10) % " + std::to_string(kDepots) + " END, i < " +
      std::to_string(opening) + " FROM n;");
  // the lines: commodity, depot, type, quantity and amount (price 5 to 54 by
  // commodity; sales and their returns at 1.3 times it)
  SQLiteDB->ExecSql(
      "CREATE TEMP TABLE hl (k INTEGER PRIMARY KEY, d INTEGER, ty INTEGER, c INTEGER, dp INTEGER, n REAL, a REAL,"
      " t INTEGER);" +
      Counter(docs * 10) +
      "INSERT INTO hl SELECT k, d, ty, c, dp, n, ROUND(n * (5 + c % 50) * CASE WHEN ty IN (202, 222) THEN 1.3 ELSE 1 END,"
      " 2), (CAST(strftime('%s', dt) AS INTEGER) - 28800) * 1000 + (k % 80000) * 1000 FROM (SELECT n.i AS k, h.d AS d,"
      " h.dt AS dt, CASE WHEN h.ty = 299 AND n.i % 2 = 1 THEN 199 ELSE h.ty END AS ty,"
      " CASE WHEN h.op THEN (h.d % " + std::to_string(kCms / 10) + ") * 10 + n.i % 10 ELSE (h.d * 37 + h.d / 10 +"
      " (CASE WHEN h.ty = 299 THEN (n.i % 10) / 2 ELSE n.i % 10 END) * 200) % " + std::to_string(kCms) + " END AS c,"
      " CASE WHEN h.ty = 299 AND n.i % 2 = 1 THEN (h.dp + 1) % " + std::to_string(kDepots) + " ELSE h.dp END AS dp,"
      " CASE WHEN h.op THEN 100 WHEN h.ty = 102 THEN 20 WHEN h.ty = 202 THEN 8 WHEN h.ty = 299 THEN 3 ELSE 2 END AS n"
      " FROM n INNER JOIN hd AS h ON h.d = n.i / 10);");
  SQLiteDB->ExecSql(
      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_CustID, sr_DepotID, sr_SumMoney, sr_Auditing,"
      " AccPer, " + kFixedCols + ") SELECT " + IdOf('S', "h.d") + ", h.ty, 'D' || printf('%08d', h.d), h.dt, " +
      IdOf('A', "h.cu") + ", " + IdOf('D', "h.dp") + ", CASE WHEN h.ty = 299 THEN 0 ELSE s.a END, 1,"
      " CAST(strftime('%Y%m', h.dt) AS INTEGER), " + kFixed +
      " FROM hd AS h INNER JOIN (SELECT d, SUM(a) AS a FROM hl GROUP BY d) AS s ON s.d = h.d ORDER BY h.d;");
  SQLiteDB->ExecSql(
      "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Unit, sre_Num, sre_BNum,"
      " sre_Price, sre_Amount, sre_BAmount, sre_CostNum, sre_CostAmount, sre_Time, sre_OldTime, sre_Auditing, AccPer, " +
      kFixedCols + ") SELECT " + IdOf('L', "l.k") + ", " + IdOf('S', "l.d") + ", l.ty, " + IdOf('C', "l.c") + ", " +
      IdOf('D', "l.dp") +
      ", '个', l.n, l.n, ROUND(l.a / l.n, 2), l.a, l.a, l.n, l.a, l.t, l.t, 1, CAST(strftime('%Y%m', h.dt) AS INTEGER), " +
      kFixed + " FROM hl AS l INNER JOIN hd AS h ON h.d = l.d ORDER BY l.k;");
  // settlements: a tenth of the purchases, sales and returns
  const std::string settled = "FROM hd AS h INNER JOIN (SELECT d, SUM(a) AS a FROM hl GROUP BY d) AS s ON s.d = h.d"
                              " WHERE (h.d / 10) % 10 = 0 AND h.ty <> 299 AND h.op = 0";
  const std::string side = "CASE WHEN h.ty IN (202, 222) THEN 2000 ELSE 1000 END";
  SQLiteDB->ExecSql("INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_CustID, fn_Date, fn_SRID, fn_IsSR,"
                    " fn_Auditing, AccPer, " + kFixedCols + ") SELECT " + IdOf('N', "h.d") +
                    ", CASE WHEN h.ty IN (202, 222) THEN 601 ELSE 501 END, 'J' || printf('%08d', h.d), " +
                    IdOf('A', "h.cu") + ", h.dt, " + IdOf('S', "h.d") +
                    ", 2, 1, CAST(strftime('%Y%m', h.dt) AS INTEGER), " + kFixed + " " + settled + " ORDER BY h.d;");
  SQLiteDB->ExecSql("INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_FnAccID,"
                    " fne_Somm, AccPer, " + kFixedCols + ") SELECT " + IdOf('P', "h.d") + ", " + IdOf('N', "h.d") +
                    ", " + IdOf('S', "h.d") + ", " + side + " + 303, ROUND(s.a * 0.9, 2), " +
                    IdOf('F', "h.d % 2") + ", '结算', CAST(strftime('%Y%m', h.dt) AS INTEGER), " + kFixed + " " +
                    settled + " UNION ALL SELECT " + IdOf('Q', "h.d") + ", " + IdOf('N', "h.d") + ", " +
                    IdOf('S', "h.d") + ", " + side + " + 101, 1, NULL, '折扣', CAST(strftime('%Y%m', h.dt) AS INTEGER), " +
                    kFixed + " " + settled + ";");
  SQLiteDB->ExecSql("INSERT INTO f_customee (fce_ID, fce_FCID, fce_SbjID, fce_TypeID, fce_Amount, AccPer, " +
                    kFixedCols + ") SELECT " + IdOf('P', "h.d") + ", " + IdOf('S', "h.d") + ", " + side +
                    " + 303, CASE WHEN h.ty IN (202, 222) THEN 601 ELSE 501 END, ROUND(s.a * 0.9, 2),"
                    " CAST(strftime('%Y%m', h.dt) AS INTEGER), " + kFixed + " " + settled + ";"
                    "DROP TABLE hl; DROP TABLE hd;");
  tx.Commit();
}

struct THistory {
  long long Lines = 0;
  std::unique_ptr<TTestDB> DB;
  std::unique_ptr<TTestLogon> Logon;
  std::unique_ptr<TUserMain> Book;
  std::unique_ptr<bench::TRawDB> Raw;
  double PrepareSeconds = 0, CostSeconds = 0;
};

THistory& History() {
  static THistory h;
  if (h.DB) return h;
  h.Lines = LinesWanted();
  h.DB = std::make_unique<TTestDB>();
  h.Logon = std::make_unique<TTestLogon>();
  h.Book = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  reply.SetO("AccBook", ISuperObject::Parse(R"({"ab_ID":1,"ab_IsAdu":0})"));
  h.Book->InitData(reply);
  UserMainDB = h.Book.get();
  RegisterReportsRoutes();
  MasterRows();
  const auto t0 = TClock::now();
  History(h.Lines);
  h.PrepareSeconds = Seconds(t0);
  // one costing pass over every key, as posting the documents would have
  const auto t1 = TClock::now();
  std::vector<std::pair<TInvCostKeyID, int64_t>> keys;
  for (int d = 0; d < kDepots; ++d)
    for (int c = 0; c < kCms; ++c) keys.push_back({TInvAuditDBIOBase::KeyOf(HexId('D', d), HexId('C', c), ""), 0});
  TInvAuditDBIOBase costing;
  {
    TTransaction tx;
    costing.ReckonKeys(keys);
    tx.Commit();
  }
  h.CostSeconds = Seconds(t1);
  bench::AsTheProgramKeepsIt(h.DB->DB());
  h.Raw = std::make_unique<bench::TRawDB>(h.DB->FileName());
  return h;
}

// The figures of one read: named sums.
using TFigures = std::vector<std::pair<std::string, double>>;

// A report read as the page reads it.
ISuperObject ReadReport(const std::string& cls, const std::string& query) {
  ISuperObject q = ISuperObject::Parse(query);
  q.SetS("Class", cls);
  return DataPostEx.Exe("ReportDB", "ExReadList", q, false, false);
}

TFigures SumsOf(const ISuperObject& rows, const std::vector<std::string>& keys) {
  TFigures f;
  for (const std::string& k : keys) f.push_back({k, 0});
  f.push_back({"rows", 0});
  for (const ISuperObject& r : rows) {
    for (size_t i = 0; i < keys.size(); ++i) f[i].second += r.D(keys[i]);
    f.back().second += 1;
  }
  return f;
}

// The first row of a raw aggregate, each column a figure named in order.
TFigures RawAggregate(bench::TRawDB& raw, const std::string& sql, const std::vector<std::string>& names) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(raw.Handle())) + ": " + sql);
  TFigures f;
  if (sqlite3_step(st) == SQLITE_ROW)
    for (size_t i = 0; i < names.size(); ++i) f.push_back({names[i], sqlite3_column_double(st, static_cast<int>(i))});
  sqlite3_finalize(st);
  return f;
}

std::string Mismatch(const TFigures& ours, const TFigures& raw) {
  std::string m;
  for (size_t i = 0; i < ours.size(); ++i) {
    const double r = i < raw.size() ? raw[i].second : NAN;
    if (!(std::fabs(ours[i].second - r) <= kTolerance)) {
      char buf[200];
      std::snprintf(buf, sizeof buf, " %s: report %.6f, raw %.6f;", ours[i].first.c_str(), ours[i].second, r);
      m += buf;
    }
  }
  return m;
}

// The timed reads of a report, each followed by its baseline (untimed by the
// benchmark's clock, timed apart); the counters of both; the ratio of their
// medians.
constexpr int kInARow = 9;

double TimeReads(benchmark::State& state, const THistory& h, const std::string& cls, const std::string& query,
                 const std::function<TFigures()>& baseline, size_t rows, const std::function<void()>& before = {}) {
  std::vector<double> reads, raws;
  for (auto _ : state) {
    if (before) before();
    auto t0 = TClock::now();
    ISuperObject r = ReadReport(cls, query);
    const double s = Seconds(t0);
    r = ISuperObject();  // the page's to show: freed after the clock
    t0 = TClock::now();
    benchmark::DoNotOptimize(baseline());
    raws.push_back(Seconds(t0));
    reads.push_back(s);
    state.SetIterationTime(s);
  }
  // where the read's time goes: its own SELECTs stepped raw (own_sql_ms),
  // the rest is building and filling the rows
  bench::TStmtCapture::Start();
  ReadReport(cls, query);
  double ownSql = 0;
  for (const std::string& sql : bench::TStmtCapture::Stop()) {
    const size_t at = sql.find_first_not_of(" \n\t");
    if (at == std::string::npos || (sql.compare(at, 6, "SELECT") != 0 && sql.compare(at, 4, "WITH") != 0)) continue;
    size_t scanned = 0;
    ownSql += bench::RawScan(*h.Raw, sql, scanned);
  }
  // The read again kInARow times, one after the other: its own work at this
  // size, the cache as the reads leave it (each timed read above follows a
  // raw aggregate over the year, which leaves the cache of a large book cold
  // and that of a small one warm); the growth goals compare these.
  std::vector<double> again;
  for (int i = 0; i < kInARow; ++i) {
    if (before) before();
    const auto t0 = TClock::now();
    ISuperObject r = ReadReport(cls, query);
    again.push_back(Seconds(t0));
  }
  state.counters["again_ms"] = Median(again) * 1e3;
  const double ms = Median(reads) * 1e3, rawMs = Median(raws) * 1e3;
  state.counters["own_sql_ms"] = ownSql * 1e3;
  state.counters["report_ms"] = ms;
  state.counters["raw_ms"] = rawMs;
  state.counters["ratio"] = ms / rawMs;
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["lines"] = static_cast<double>(h.Lines);
  state.counters["prepare_s"] = h.PrepareSeconds;
  state.counters["cost_s"] = h.CostSeconds;
  state.counters["load"] = bench::LoadAverage();
  return ms / rawMs;
}

struct TCase {
  const char* Name;   // the goal's words
  const char* Class;  // the report class
  std::string Query;
  std::vector<std::string> Keys;  // the figures summed over the report's rows
  // The raw baseline: its figures in the order of Keys, then the row count.
  std::function<TFigures(bench::TRawDB&)> Raw;
  double Limit;
  double SecondsLimit = 0;             // a goal on the read's own time too (0: none)
  std::function<void()> Before = {};   // untimed, before each read
};

// The scope, validity and posting of stock lines, as every stock report keeps them.
const std::string kLineFrom =
    " FROM m_stockrecord AS s INNER JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID"
    " INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID LEFT JOIN b_cmmdt AS m ON m.c_ID = e.sre_CmID"
    " WHERE s.UserCode = 1001 AND s.AccBookID = 1 AND s.State = 1 AND s.sr_Auditing = 1 AND e.State = 1"
    " AND e.sre_Auditing = 1 AND r.re_IsStock = 1 AND IFNULL(m.c_Nature, '') <> '服务'";
// The cost amount of a line: its own for receipts, its links' for issues.
const std::string kCost =
    "(CASE WHEN r.re_Coe * r.re_Refund = -1 THEN e.sre_CostAmount ELSE IFNULL((SELECT SUM(a.ive_Amount) FROM"
    " i_invacce AS a WHERE a.ive_OutID = e.sre_ID AND a.State = 1), 0) END)";

std::vector<TCase> Cases() {
  const std::string year = R"({"DateF":"SR.sr_Date","SDate":")" + std::string(kYearFrom) + R"(","EDate":")" + kYearTo +
                           R"("})";
  std::vector<TCase> cases;
  const auto salesRaw = [](const std::string& from, const std::string& to) {
    return [from, to](bench::TRawDB& raw) {
      return RawAggregate(
          raw,
          "WITH m AS (SELECT e.sre_CmID AS cm, e.sre_DepotID AS dp, SUM(e.sre_BNum * r.re_Refund) AS n,"
          " SUM(e.sre_BAmount * r.re_Refund) AS a FROM m_stockrecord AS s INNER JOIN m_stockrecorde AS e ON"
          " e.sre_SRID = s.sr_ID INNER JOIN s_recordno AS r ON r.re_ID = s.sr_TypeID INNER JOIN b_cmmdt AS m ON"
          " m.c_ID = e.sre_CmID WHERE s.UserCode = 1001 AND s.AccBookID = 1 AND s.State = 1 AND e.State = 1 AND"
          " s.sr_Auditing = 1 AND s.sr_TypeID IN (202, 203, 222, 223) AND s.sr_Date BETWEEN '" + from + "' AND '" + to +
              "' GROUP BY e.sre_CmID, e.sre_DepotID), k AS (SELECT e.sre_CmID AS cm, e.sre_DepotID AS dp,"
              " SUM(-r.re_Coe * r.re_Refund * e.sre_BNum) AS n" + kLineFrom + " AND s.sr_Date <= '" + to +
              "' GROUP BY e.sre_CmID, e.sre_DepotID) SELECT SUM(m.n), SUM(m.a), SUM(IFNULL(k.n, 0)), COUNT(*)"
              " FROM m LEFT JOIN k ON k.cm = m.cm AND k.dp = m.dp",
          {"Num", "金额", "InvNum", "rows"});
    };
  };
  const auto balanceRaw = [](const std::string& to) {
    return [to](bench::TRawDB& raw) {
      return RawAggregate(raw,
                          "SELECT SUM(n), SUM(a), COUNT(*) FROM (SELECT SUM(-r.re_Coe * r.re_Refund * e.sre_BNum) AS n,"
                          " SUM(-r.re_Coe * r.re_Refund * " + kCost + ") AS a" + kLineFrom + " AND s.sr_Date <= '" +
                              to + "' GROUP BY e.sre_CmID, e.sre_DepotID)",
                          {"数量", "金额", "rows"});
    };
  };
  cases.push_back({"sales summary by commodity with closing stock", "TRCCmmSumDB", year, {"Num", "金额", "InvNum"},
                   salesRaw(kYearFrom, kYearTo), 2});
  cases.push_back({"stock balance at year end", "TRInvBalanDB", R"({"EDate":")" + std::string(kYearTo) + R"("})",
                   {"数量", "金额"}, balanceRaw(kYearTo), 2});
  cases.push_back(
      {"movement summary of the last month with its openings", "TRInvDRSumDB",
       R"({"DateF":"SR.sr_Date","SDate":")" + std::string(kLastMonth) + R"(","EDate":")" + kYearTo + R"("})",
       {"期初数量", "期初金额", "入库数量", "入库金额", "出库数量", "出库金额"},
       [](bench::TRawDB& raw) {
         const std::string in = "r.re_Coe = -1", out = "r.re_Coe = 1";
         return RawAggregate(
             raw,
             "WITH m AS (SELECT e.sre_CmID AS cm, e.sre_DepotID AS dp, SUM(CASE WHEN " + in +
                 " THEN e.sre_BNum * r.re_Refund ELSE 0 END) AS pn, SUM(CASE WHEN " + in + " THEN " + kCost +
                 " * r.re_Refund ELSE 0 END) AS pa, SUM(CASE WHEN " + out +
                 " THEN e.sre_BNum * r.re_Refund ELSE 0 END) AS sn, SUM(CASE WHEN " + out + " THEN " + kCost +
                 " * r.re_Refund ELSE 0 END) AS sa" + kLineFrom + " AND s.sr_Date BETWEEN '" + kLastMonth + "' AND '" +
                 kYearTo + "' GROUP BY e.sre_CmID, e.sre_DepotID), o AS (SELECT e.sre_CmID AS cm, e.sre_DepotID AS dp,"
                 " SUM(-r.re_Coe * r.re_Refund * e.sre_BNum) AS n, SUM(-r.re_Coe * r.re_Refund * " + kCost + ") AS a" +
                 kLineFrom + " AND s.sr_Date < '" + kLastMonth +
                 "' GROUP BY e.sre_CmID, e.sre_DepotID) SELECT SUM(IFNULL(o.n, 0)), SUM(IFNULL(o.a, 0)), SUM(m.pn),"
                 " SUM(m.pa), SUM(m.sn), SUM(m.sa), COUNT(*) FROM m LEFT JOIN o ON o.cm = m.cm AND o.dp = m.dp",
             {"期初数量", "期初金额", "入库数量", "入库金额", "出库数量", "出库金额", "rows"});
       },
       2, 1});
  cases.push_back(
      {"settlement report, sales side, all documents", "TRCPayDB",
       R"({"DateF":"SR.fns_Date","IsAll":"1","SDate":")" + std::string(kYearFrom) + R"(","EDate":")" + kYearTo +
           R"("})",
       {"Amount", "AmountE", "AmountD", "AmountY"},
       [](bench::TRawDB& raw) {
         const std::string fund = "SELECT e.fne_SRID AS id, SUM(e.fne_Money) AS v FROM f_financee AS e INNER JOIN"
                                  " f_finance AS f ON f.fn_ID = e.fne_FNID WHERE e.State = 1 AND f.State = 1 AND"
                                  " f.fn_IsSR = 2 AND e.fne_SbjCode = ";
         return RawAggregate(
             raw,
             "SELECT SUM(IFNULL(s.sr_SumMoney, 0)), SUM(IFNULL(x.v, 0)), SUM(IFNULL(d.v, 0)), SUM(IFNULL(y.v, 0)),"
             " COUNT(*) FROM m_stockrecord AS s INNER JOIN c_customer AS cu ON cu.cn_ID = s.sr_CustID LEFT JOIN (" +
                 fund + "2201 GROUP BY e.fne_SRID) AS x ON x.id = s.sr_ID LEFT JOIN (" + fund +
                 "2101 GROUP BY e.fne_SRID) AS d ON d.id = s.sr_ID LEFT JOIN (SELECT c.fce_FCID AS id,"
                 " SUM(-c.fce_Amount * sc.sc_Coe) AS v FROM f_customee AS c INNER JOIN s_sbjcode AS sc ON sc.sc_ID ="
                 " c.fce_SbjID WHERE c.State = 1 AND c.fce_SbjID NOT IN (2101, 2201) GROUP BY c.fce_FCID) AS y ON"
                 " y.id = s.sr_ID WHERE s.UserCode = 1001 AND s.AccBookID = 1 AND s.State = 1 AND s.sr_Auditing = 1"
                 " AND s.sr_TypeID IN (202, 203, 207, 222, 223) AND s.sr_Date BETWEEN '" + kYearFrom + "' AND '" +
                 kYearTo + "'",
             {"Amount", "AmountE", "AmountD", "AmountY", "rows"});
       },
       2});
  cases.push_back(
      {"account journal of the year", "TRTranDB",
       R"({"DateF":"Fn.fn_Date","SDate":")" + std::string(kYearFrom) + R"(","EDate":")" + kYearTo + R"("})",
       {"收入", "支出"},
       [](bench::TRawDB& raw) {
         return RawAggregate(
             raw,
             "SELECT SUM(CASE WHEN sj.sc_IO > 0 THEN e.fne_Money ELSE 0 END), SUM(CASE WHEN sj.sc_IO < 0 THEN"
             " e.fne_Money ELSE 0 END), COUNT(*) FROM f_finance AS f INNER JOIN f_financee AS e ON e.fne_FNID ="
             " f.fn_ID INNER JOIN s_sbjcode AS sj ON sj.sc_ID = e.fne_SbjCode INNER JOIN b_fnaccount AS ac ON"
             " ac.fa_ID = e.fne_FnAccID INNER JOIN s_recordno AS re ON re.re_ID = f.fn_TypeID WHERE f.UserCode ="
             " 1001 AND f.AccBookID = 1 AND f.State = 1 AND e.State = 1 AND f.fn_Auditing = 1 AND f.fn_TypeID < 901"
             " AND f.fn_Date BETWEEN '" + std::string(kYearFrom) + "' AND '" + kYearTo + "'",
             {"收入", "支出", "rows"});
       },
       2});
  // the reads a clerk waits for: the balance of today, at a day within a
  // month, today again after a posting (the 20 commodity-depot months a
  // 20-line sale changes marked, untimed, before each read: the read sums them
  // again), and the sales summary of one month
  const std::string today = TFun::DateToStrA(Today());
  cases.push_back({"stock balance of today", "TRInvBalanDB", R"({"EDate":")" + today + R"("})", {"数量", "金额"},
                   balanceRaw(today), 2, 0.5});
  cases.push_back({"stock balance at a day within the last month", "TRInvBalanDB", R"({"EDate":"2025-12-15"})",
                   {"数量", "金额"}, balanceRaw("2025-12-15"), 2, 1});
  cases.push_back({"stock balance of today after a 20-line sale", "TRInvBalanDB", R"({"EDate":")" + today + R"("})",
                   {"数量", "金额"}, balanceRaw(today), 2, 0.5, [] {
                     SQLiteDB->ExecSql("INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)"
                                       " SELECT im_CmID, im_DepotID, im_Month FROM i_invmonth WHERE im_Month = '2025-12'"
                                       " LIMIT 20");
                   }});
  cases.push_back({"sales summary by commodity of the last month", "TRCCmmSumDB",
                   R"({"DateF":"SR.sr_Date","SDate":")" + std::string(kLastMonth) + R"(","EDate":")" + kYearTo + R"("})",
                   {"Num", "金额", "InvNum"}, salesRaw(kLastMonth, kYearTo), 2, 1});
  return cases;
}

// One report beside its baseline: figures first, then the timed reads.
void RunCase(benchmark::State& state, const TCase& c) {
  THistory& h = History();
  bench::TRawDB& raw = *h.Raw;
  ISuperObject rows = ReadReport(c.Class, c.Query);
  if (!rows.IsArray()) {
    gFigureFailed = true;
    state.SkipWithError((std::string(c.Class) + " failed: " + rows.AsJSon()).c_str());
    return;
  }
  const TFigures ours = SumsOf(rows, c.Keys);
  const TFigures base = c.Raw(raw);
  const std::string bad = Mismatch(ours, base);
  if (!bad.empty()) {
    gFigureFailed = true;
    std::fprintf(stderr, "FIGURES DIFFER  %s:%s\n", c.Class, bad.c_str());
    state.SkipWithError((std::string("figures differ from the raw aggregate:") + bad).c_str());
    return;
  }
  const double ratio = TimeReads(state, h, c.Class, c.Query, [&] { return c.Raw(raw); }, rows.Length(), c.Before);
  bench::Goal(std::string(c.Name) + " (" + c.Class + ") / raw aggregate", ratio, c.Limit);
  if (c.SecondsLimit > 0)
    bench::GoalSeconds(std::string(c.Name) + " (" + c.Class + "), seconds at " + std::to_string(h.Lines) + " lines",
                       state.counters["report_ms"] / 1e3, c.SecondsLimit);
  if (IsSmallRun()) {
    std::printf("%s%s\t%.3f\n", kSmallMark, c.Name, state.counters["again_ms"].value);
    std::printf("%s%s%s\t%.3f\n", kSmallMark, c.Name, kFirstOfTurn, state.counters["report_ms"].value);
  }
  const auto small = gSmallMs.find(c.Name);
  if (IsFixedRange(c.Name) && small != gSmallMs.end() && small->second > 0) {
    state.counters["small_ms"] = small->second;
    // beside it, for the record: the growth of the reads timed after a raw aggregate
    const auto first = gSmallMs.find(std::string(c.Name) + kFirstOfTurn);
    if (first != gSmallMs.end() && first->second > 0)
      state.counters["growth_after_raw"] = state.counters["report_ms"] / first->second;
    bench::Goal(std::string(c.Name) + " (" + c.Class + "), " + std::to_string(h.Lines) + " lines / " +
                    std::to_string(gSmallLines) + " lines",
                state.counters["again_ms"] / small->second, 2);
  }
}

void BM_Report(benchmark::State& state) {
  static const std::vector<TCase> cases = Cases();
  RunCase(state, cases[static_cast<size_t>(state.range(0))]);
}

// The resident size and its peak since the last reset, in bytes.
size_t StatusBytes(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(key, 0) == 0) return static_cast<size_t>(std::atoll(line.c_str() + std::strlen(key))) * 1024;
  return 0;
}

// The raw ordered scan of the detail's rows, with the detail's figures
// (rounded per line as the detail rounds them) and its row count.
TFigures RawDetail(bench::TRawDB& raw, const std::string& cmWhere) {
  const std::string sql =
      "SELECT s.sr_Code, s.sr_Date, HEX(s.sr_ID), r.re_Name, cu.cn_Name, d.dp_Name, m.c_Name, e.sre_BNum, " + kCost +
      ", r.re_Refund, r.re_Coe FROM m_stockrecord AS s INNER JOIN m_stockrecorde AS e ON e.sre_SRID = s.sr_ID"
      " INNER JOIN s_recordno AS r ON r.re_ID = e.sre_TypeID INNER JOIN b_depot AS d ON d.dp_ID = e.sre_DepotID"
      " LEFT JOIN b_cmmdt AS m ON m.c_ID = e.sre_CmID LEFT JOIN c_customer AS cu ON cu.cn_ID = s.sr_CustID"
      " WHERE s.UserCode = 1001 AND s.AccBookID = 1 AND s.State = 1 AND s.sr_Auditing = 1 AND e.State = 1"
      " AND e.sre_Auditing = 1 AND r.re_IsStock = 1 AND IFNULL(m.c_Nature, '') <> '服务' AND s.sr_Date BETWEEN '" +
      std::string(kYearFrom) + "' AND '" + kYearTo + "'" + cmWhere +
      " ORDER BY e.sre_DepotID, m.c_ID, s.sr_Date, e.sre_Time, e.rowid";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(raw.Handle()));
  double pn = 0, pa = 0, sn = 0, sa = 0, rows = 0;
  size_t bytes = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < 7; ++c) bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
    const double refund = sqlite3_column_double(st, 9);
    const double n = TFun::RoundFloatEx(refund * sqlite3_column_double(st, 7), 6);
    const double a = TFun::RoundFloatEx(refund * sqlite3_column_double(st, 8), 2);
    if (sqlite3_column_int(st, 10) < 0) {
      pn += n;
      pa += a;
    } else {
      sn += n;
      sa += a;
    }
    rows += 1;
  }
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(bytes);
  return {{"入库数量", pn}, {"入库金额", pa}, {"出库数量", sn}, {"出库金额", sa}, {"rows", rows}};
}

void BM_Detail(benchmark::State& state) {
  THistory& h = History();
  bench::TRawDB& raw = *h.Raw;
  const std::string query = R"({"DateF":"SR.sr_Date","SDate":")" + std::string(kYearFrom) + R"(","EDate":")" +
                            kYearTo + R"(","CustIdx":"2","CustID":")" + HexId('C', kDetailCm) + R"("})";
  const std::string cmWhere = " AND e.sre_CmID = X'" + HexId('C', kDetailCm) + "'";
  const std::vector<std::string> keys = {"入库数量", "入库金额", "出库数量", "出库金额"};
  ISuperObject rows = ReadReport("TRInvDRDetailDB", query);
  const TFigures ours = rows.IsArray() ? SumsOf(rows, keys) : TFigures{};
  const std::string bad = rows.IsArray() ? Mismatch(ours, RawDetail(raw, cmWhere)) : rows.AsJSon();
  if (!bad.empty() || ours.back().second == 0) {
    gFigureFailed = true;
    std::fprintf(stderr, "FIGURES DIFFER  TRInvDRDetailDB:%s\n", bad.c_str());
    state.SkipWithError(("the detail differs from the raw scan:" + bad).c_str());
    return;
  }
  const double ratio =
      TimeReads(state, h, "TRInvDRDetailDB", query, [&] { return RawDetail(raw, cmWhere); }, rows.Length());
  bench::Goal("movement detail of one commodity over the year (TRInvDRDetailDB) / raw ordered scan", ratio, 4);

  // the detail over every line of the year: its memory, once
  rows = ISuperObject();
  const std::string all = R"({"DateF":"SR.sr_Date","SDate":")" + std::string(kYearFrom) + R"(","EDate":")" +
                          kYearTo + R"("})";
  const size_t before = StatusBytes("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak restarts from the resident size
  auto t0 = TClock::now();
  ISuperObject every = ReadReport("TRInvDRDetailDB", all);
  const double allS = Seconds(t0);
  const size_t peak = StatusBytes("VmHWM:");
  const double allRows = every.IsArray() ? static_cast<double>(every.Length()) : 0;
  every = ISuperObject();
  t0 = TClock::now();
  const TFigures allRaw = RawDetail(raw, "");
  state.counters["detail_all_s"] = allS;
  state.counters["detail_all_raw_s"] = Seconds(t0);
  state.counters["detail_all_rows"] = allRows;
  state.counters["detail_all_MB"] = peak > before ? static_cast<double>(peak - before) / (1024.0 * 1024.0) : 0;
  if (allRows != allRaw.back().second) {
    gFigureFailed = true;
    std::fprintf(stderr, "FIGURES DIFFER  TRInvDRDetailDB over every line: %.0f rows, raw %.0f\n", allRows,
                 allRaw.back().second);
    state.SkipWithError("the detail over every line differs from the raw scan in its rows");
  }
}

// Statements of every connection opened later are caught while asked for.
const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

}  // namespace

BENCHMARK(BM_Report)->DenseRange(0, 8)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Detail)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  ReadTheSmallerBook(argc, argv);
  const int rc = bench::RunWithGoals(argc, argv);
  if (gFigureFailed) {
    std::fprintf(stderr, "a report's figures differ from its raw baseline (see FIGURES DIFFER above)\n");
    return 1;
  }
  return rc;
}
