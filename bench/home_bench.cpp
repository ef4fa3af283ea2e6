// The home page's refresh reads ("HomeDBRead", as the page sends them) on a
// large book and on a small one, each beside the same figures read by
// hand-written SQL over the base tables, measured in the same run:
//   (a) the refresh: kind 1 with the 27-bit mask for today; kind 2 for each
//       trend and kind 3 for each ratio over the last 30 days; kind 4 for
//       each list; "ExDayRemind" and "ExSysMess";
//   (b) the baseline: every SELECT the refresh ran, with the bodies of the
//       home views written into it in their place (the reports' views it
//       reads stay views), prepared once and stepped, no JSON made.
// Before timing, today's sales, purchases, receipts and payments (1001,
// 1002, 1019, 1020) are compared with the sales and purchase summaries and
// the account journal over today; a difference fails the program, so that
// no speed is bought with another rule.
//
// The books are written straight into the file with INSERT ... SELECT over
// a counter: three years up to today of documents of ten lines (purchases,
// sales, returns, orders, transfers; one in fifty of the last 30 days left
// unaudited), a tenth settled on a money account, one in fifty an other
// income or expense, an
// open item per sale and purchase, the kept stock of 5,000 commodities in 4
// depots, 20,000 partners with balances, 50,000 CRM resources with 200,000
// communication records, 2,000 reminders; a tenth of the documents belong
// to a second company. The large book holds HS_BENCH_HOME_LINES lines
// (1,000,000 unless set), the small one a tenth of it: the last tenth of the
// three years at the same documents a day (the master rows, CRM and
// reminders alike), so that the two differ in history alone.
//
// Counters: refresh_ms, raw_ms (medians), ratio, lines, statements (the
// SELECTs of one refresh). HS_BENCH_HOME_TOP set: the eight slowest
// baseline statements of each book are printed first. Goals: (a) at most
// 1.5 times (b); (a) on the large book at most 1.25 times (a) on the small
// one, as today's figures must not grow with the history.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "reports/uReportsRoutes.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Median;
using bench::Seconds;
using bench::TClock;

constexpr int kCms = 5000, kDepots = 4, kParts = 20000, kResources = 50000, kRecords = 200000, kNotices = 2000;
constexpr int kDays = 3 * 365;
bool gFigureFailed = false;

long long LinesWanted() {
  const char* v = std::getenv("HS_BENCH_HOME_LINES");
  const long long n = v ? std::atoll(v) : 0;
  return n >= 10000 ? n : 1000000;
}

void Exec(const std::string& sql) { SQLiteDB->ExecSql(sql); }

// The company of document d: a tenth belong to the second one.
const std::string kCo = "CASE WHEN i % 10 = 9 THEN 1002 ELSE 1001 END";
// The day of counter i of n: spread over zDays days up to today.
std::string DayOf(const std::string& i, long long n, long long zDays = kDays) {
  return "date('now', 'localtime', '-' || (" + std::to_string(zDays) + " - (" + i + ") * " + std::to_string(zDays) +
         " / " + std::to_string(n) + ") || ' days')";
}

void MasterRows() {
  const std::string fixed = "1, 1, 1, 1";  // AccBookID, AffltID, UpdateCt (uploaded), State
  Exec(Counter(20) + "INSERT INTO b_type (ct_ID, ct_Name, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " +
       IdOf('T', "i") + ", '类别' || i, 1001, " + fixed + " FROM n");
  Exec(Counter(kDepots) + "INSERT INTO b_depot (dp_ID, dp_Name, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " +
       IdOf('D', "i") + ", '仓库' || i, 1001, " + fixed + " FROM n");
  Exec(Counter(kCms) + "INSERT INTO b_cmmdt (c_ID, c_Name, c_TypeID, c_UnitBase, c_IsMain, UserCode, AccBookID,"
       " AffltID, UpdateCt, State) SELECT " + IdOf('C', "i") + ", '商品' || i, " + IdOf('T', "i % 20") + ", '个', 1, 1001, " +
       fixed + " FROM n");
  Exec(Counter(kParts) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, cn_IsSupp, cn_FcAR, cn_FcAP, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('A', "i") + ", '往来' || i, 1, 1, (i % 7) * 10.5, (i % 5) * 3.25, " +
       kCo + ", " + fixed + " FROM n");
  Exec("INSERT INTO b_fnaccount (fa_ID, fa_Name, UserCode, AccBookID, AffltID, UpdateCt, State) VALUES (" + IdOf('F', "0") +
       ", '现金', 1001, " + fixed + "), (" + IdOf('F', "1") + ", '银行', 1001, " + fixed + ")");
  Exec(Counter(kCms * kDepots) + "INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_Num, i_Amount, i_Min, i_Max, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('I', "i") + ", " + IdOf('C', "i / 4") + ", " + IdOf('D', "i % 4") +
       ", (i % 97) - 3, ((i % 97) - 3) * 5.5, CASE WHEN i % 13 = 0 THEN 50 ELSE 0 END, CASE WHEN i % 17 = 0 THEN 60"
       " ELSE 0 END, 1001, " + fixed + " FROM n");
}

// The documents of a book of `lines` lines keep the large book's documents a
// day: the small book holds the last tenth of its history, not a thinner one.
void Books(long long lines) {
  const long long docs = lines / 10;
  const long long days = std::max<long long>(60, kDays * lines / LinesWanted());
  TTransaction tx;
  // documents: type by i % 20, day spread over the three years
  Exec("CREATE TEMP TABLE hd (d INTEGER PRIMARY KEY, ty INTEGER, dt TEXT, cu INTEGER, dp INTEGER, co INTEGER,"
       " au INTEGER);" + Counter(static_cast<int>(docs)) + "INSERT INTO hd SELECT i, CASE i % 20 WHEN 0 THEN 101"
       " WHEN 1 THEN 201 WHEN 2 THEN 122 WHEN 3 THEN 222 WHEN 4 THEN 299 ELSE CASE WHEN i % 2 = 0 THEN 103 ELSE 203"
       " END END, " + DayOf("i", docs, days) + ", i % " + std::to_string(kParts) + ", i % " + std::to_string(kDepots) +
       ", " + kCo + ", CASE WHEN i % 50 = 7 AND i >= " + std::to_string(docs - docs * 30 / days) +
       " THEN 0 ELSE 1 END FROM n;");
  Exec("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_ArDate, sr_CustID, sr_DepotID, sr_Auditing,"
       " AccPer, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('S', "d") + ", ty, 'D' || printf('%08d', d), dt,"
       " dt, " + IdOf('A', "cu") + ", " + IdOf('D', "dp") + ", au, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1"
       " FROM hd ORDER BY d;");
  Exec(Counter(static_cast<int>(docs * 10)) +
       "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Unit, sre_Num, sre_BNum,"
       " sre_Price, sre_Amount, sre_BAmount, sre_CostAmount, sre_Auditing, AccPer, UserCode, AccBookID, AffltID, UpdateCt,"
       " State)"
       " SELECT " + IdOf('L', "n.i") + ", " + IdOf('S', "h.d") + ", CASE WHEN h.ty = 299 AND n.i % 2 = 1 THEN 199"
       " ELSE h.ty END, " + IdOf('C', "(h.d * 37 + n.i % 10) % " + std::to_string(kCms)) + ", " + IdOf('D', "h.dp") +
       ", '个', 2, 2, 5.5, 11, 11 + (n.i % 3), 8.25, h.au, CAST(strftime('%Y%m', h.dt) AS INTEGER), h.co, 1, 1, 1, 1"
       " FROM n INNER JOIN hd AS h ON h.d = n.i / 10 ORDER BY n.i;");
  // open items of sales and purchases
  Exec("INSERT INTO f_customer (fc_ID, fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, AccPer, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('S', "d") + ", ty, " + IdOf('A', "cu") + ", dt, 110,"
       " CASE WHEN d % 3 = 0 THEN 110 ELSE 0 END, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, au"
       " FROM hd WHERE ty IN (103, 203, 122, 222);");
  // settlements of a tenth, other income and expense of one in fifty
  Exec("INSERT INTO f_finance (fn_ID, fn_TypeID, fn_Code, fn_CustID, fn_Date, fn_IsSR, fn_Auditing, AccPer, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('N', "d") + ", CASE WHEN d % 50 = 5 THEN 602 WHEN d % 50 = 15"
       " THEN 502 WHEN ty IN (203, 222) THEN 601 ELSE 501 END, 'J' || printf('%08d', d), " + IdOf('A', "cu") +
       ", dt, 0, 1, CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1 FROM hd WHERE d % 10 = 5 ORDER BY d;");
  Exec("INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Money, fne_FnAccID, fne_Somm, AccPer,"
       " UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('P', "d") + ", " + IdOf('N', "d") + ", " +
       IdOf('S', "d") + ", CASE WHEN d % 50 = 5 THEN 6101 WHEN d % 50 = 15 THEN 5101 WHEN ty IN (203, 222) THEN 2303"
       " ELSE 1303 END, 99, " + IdOf('F', "d % 2") + ", '结算', CAST(strftime('%Y%m', dt) AS INTEGER), co, 1, 1, 1, 1"
       " FROM hd WHERE d % 10 = 5;");
  Exec("DROP TABLE hd;");
  // CRM and reminders
  Exec(Counter(kResources) + "INSERT INTO c_crmcust (crn_ID, crn_Name, crn_IsCust, crn_CTime, crn_LTime, UserCode,"
       " AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('R', "i") + ", '资源' || i, i % 9 = 0, " +
       DayOf("i", kResources) + ", " + DayOf("i", kResources) + ", " + kCo + ", 1, 1, 1, 1 FROM n;");
  Exec(Counter(kRecords) + "INSERT INTO c_crmcomm (crc_ID, crc_CRNID, crc_Time, crc_IsDeal, UserCode, AccBookID,"
       " AffltID, UpdateCt, State) SELECT " + IdOf('M', "i") + ", " + IdOf('R', "i % " + std::to_string(kResources)) + ", " +
       DayOf("i", kRecords) + " || ' 10:00:00', i % 20 = 0, " + kCo + ", 1, 1, 1, 1 FROM n;");
  Exec(Counter(kNotices) + "INSERT INTO s_notice (nt_ID, nt_Name, nt_Node, nt_Date, nt_End, nt_FromUserID,"
       " nt_ToUserID, UserCode, AccBookID, AffltID, UpdateCt, State) SELECT " + IdOf('E', "i") + ", '提醒' || i, '内容', " +
       DayOf("i", kNotices) + ", 1, " + IdOf('A', "i % 50") + ", " + IdOf('A', "0") + ", " + kCo + ", 1, 1, 1, 1 FROM n;");
  tx.Commit();
}

// One book in its own file, signed on as user 0.
struct TBook {
  long long Lines = 0;
  std::unique_ptr<TTestDB> DB;
  std::unique_ptr<TTestLogon> Logon;
  std::unique_ptr<TUserMain> User;
  std::unique_ptr<bench::TRawDB> Raw;
};

std::unique_ptr<TBook> OpenBook(long long lines) {
  auto b = std::make_unique<TBook>();
  b->Lines = lines;
  b->DB = std::make_unique<TTestDB>();
  b->Logon = std::make_unique<TTestLogon>();
  b->User = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  reply.SetO("AccBook", ISuperObject::Parse(R"({"ab_ID":1,"ab_IsAdu":0})"));
  b->User->InitData(reply);
  UserMainDB = b->User.get();
  RegisterReportsRoutes();
  MasterRows();
  Books(lines);
  (*b->DB)->ExecSql("ANALYZE; PRAGMA wal_checkpoint(TRUNCATE);");
  b->Raw = std::make_unique<bench::TRawDB>(b->DB->FileName());
  return b;
}

ISuperObject Home(int kind, long long mask, const std::string& s, const std::string& e) {
  ISuperObject q = ISuperObject::Object();
  q.SetI("HWTTyep", kind);
  q.SetI("TypeID", mask);
  q.SetS("SDate", s);
  q.SetS("EDate", e);
  return DataPostEx.Exe("HomeDBRead", "ExHomeData", q, false, false);
}

// The refresh as the page sends it; the number of answers that are objects
// or arrays (so that nothing is optimised away).
size_t Refresh() {
  const std::string today = TodayText(), from = TFun::DateToStrA(Today() - 29);
  size_t n = 0;
  n += Home(1, (1 << 27) - 1, today, today).Count();
  for (int i = 0; i < 5; ++i) n += Home(2, 1 << i, from, today).Count();
  for (int i = 0; i < 7; ++i) n += Home(3, 1 << i, from, today).Count();
  for (int i = 0; i < 12; ++i) n += Home(4, 1 << i, "", "").Count();
  n += DataPostEx.Exe("HomeDBRead", "ExDayRemind", nullptr, false, false).Length();
  n += DataPostEx.Exe("HomeDBRead", "ExSysMess", nullptr, false, false).Length();
  return n;
}

// A statement with every home view it names replaced by its body, over and
// over until none is left.
std::string Inline(std::string sql, const std::map<std::string, std::string>& views) {
  static const std::regex name(R"(\b(FROM|JOIN)\s+(h_[0-9a-z_]+)(\s+AS\s+\w+)?)", std::regex::icase);
  for (int depth = 0; depth < 8; ++depth) {
    std::smatch m;
    std::string out;
    bool changed = false;
    auto it = sql.cbegin();
    while (std::regex_search(it, sql.cend(), m, name)) {
      const auto v = views.find(m[2].str());
      out.append(it, m[0].first);
      if (v == views.end()) {
        out += m[0].str();
      } else {
        out += m[1].str() + " (" + v->second + ")" + (m[3].matched ? m[3].str() : " AS " + m[2].str());
        changed = true;
      }
      it = m[0].second;
    }
    out.append(it, sql.cend());
    sql = out;
    if (!changed) break;
  }
  return sql;
}

// The home views' bodies: the text after "AS" of each CREATE VIEW.
std::map<std::string, std::string> ViewBodies() {
  std::map<std::string, std::string> v;
  for (const ISuperObject& r :
       SQLiteDB->ExecQry("SELECT name, sql FROM sqlite_master WHERE type = 'view' AND name GLOB 'h_*'")) {
    const std::string sql = r.S("sql");
    const size_t at = sql.find(" AS\n") != std::string::npos ? sql.find(" AS\n") : sql.find(" AS ");
    v[r.S("name")] = sql.substr(at + 3);
  }
  return v;
}

// The baseline: the refresh's SELECTs with the views written in, prepared once.
class TBaseline {
 public:
  TBaseline(bench::TRawDB& raw, const std::vector<std::string>& stmts) : FRaw(raw) {
    const auto views = ViewBodies();
    for (const std::string& s : stmts) {
      const size_t at = s.find_first_not_of(" \n\t");
      if (at == std::string::npos || s.compare(at, 6, "SELECT") != 0) continue;
      if (s.find("sqlite_master") != std::string::npos || s.find("s_table") != std::string::npos) continue;
      sqlite3_stmt* st = nullptr;
      const std::string sql = Inline(s, views);
      if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(raw.Handle())) + ": " + sql);
      FStmts.push_back(st);
      FTexts.push_back(s);
    }
  }
  ~TBaseline() {
    for (sqlite3_stmt* st : FStmts) sqlite3_finalize(st);
  }
  double Run() {
    double sum = 0;
    for (sqlite3_stmt* st : FStmts) {
      const int cols = sqlite3_column_count(st);
      while (sqlite3_step(st) == SQLITE_ROW) sum += bench::ReadRowTyped(st, cols);
      sqlite3_reset(st);
    }
    return sum;
  }
  size_t Size() const { return FStmts.size(); }
  // The slowest statements of one run, for HS_BENCH_HOME_TOP.
  void PrintSlowest(size_t n) {
    std::vector<std::pair<double, std::string>> t;
    for (size_t k = 0; k < FStmts.size(); ++k) {
      sqlite3_stmt* st = FStmts[k];
      const auto t0 = TClock::now();
      const int cols = sqlite3_column_count(st);
      double sum = 0;
      while (sqlite3_step(st) == SQLITE_ROW) sum += bench::ReadRowTyped(st, cols);
      sqlite3_reset(st);
      benchmark::DoNotOptimize(sum);
      t.push_back({Seconds(t0) * 1e3, FTexts[k].substr(0, 160)});
    }
    std::sort(t.rbegin(), t.rend());
    for (size_t i = 0; i < std::min(n, t.size()); ++i) std::fprintf(stderr, "%8.2f ms  %s\n", t[i].first, t[i].second.c_str());
  }

 private:
  bench::TRawDB& FRaw;
  std::vector<sqlite3_stmt*> FStmts;
  std::vector<std::string> FTexts;  // as the reads ran them, views named
};

double ReportSum(const std::string& cls, const char* dateF, const char* key, const std::string& day) {
  ISuperObject q = ISuperObject::Object();
  q.SetS("Class", cls);
  q.SetS("DateF", dateF);
  q.SetS("SDate", day);
  q.SetS("EDate", day);
  double s = 0;
  for (const ISuperObject& r : DataPostEx.Exe("ReportDB", "ExReadList", q, false, false))
    if (r.S("单据类型") != "期初") s += r.D(key);
  return s;
}

// Today's indicators against the reports over today.
void CheckFigures(const char* book) {
  const std::string today = TodayText();
  const ISuperObject k1 = Home(1, (1 << 27) - 1, today, today);
  const struct {
    const char* Id;
    const char* Class;
    const char* DateF;
    const char* Key;
  } checks[] = {{"1001", "TRCCmmSumDB", "SR.sr_Date", "金额"},
                {"1002", "TRPCmmSumDB", "SR.sr_Date", "金额"},
                {"1019", "TRTranDB", "Fn.fn_Date", "收入"},
                {"1020", "TRTranDB", "Fn.fn_Date", "支出"}};
  for (const auto& c : checks) {
    const double home = k1.O(c.Id).D("Num_1"), report = ReportSum(c.Class, c.DateF, c.Key, today);
    if (std::fabs(home - report) > 0.000002) {
      gFigureFailed = true;
      std::fprintf(stderr, "FIGURES DIFFER  %s %s: home %.6f, report %.6f\n", book, c.Id, home, report);
    }
  }
}

struct TMeasure {
  double RefreshMs = 0, RawMs = 0;
};

TMeasure Measure(benchmark::State& state, long long lines, const char* name) {
  auto book = OpenBook(lines);
  CheckFigures(name);
  bench::TStmtCapture::Start();
  Refresh();
  TBaseline base(*book->Raw, bench::TStmtCapture::Stop());
  if (std::getenv("HS_BENCH_HOME_TOP")) base.PrintSlowest(8);
  std::vector<double> reads, raws;
  for (auto _ : state) {
    auto t0 = TClock::now();
    benchmark::DoNotOptimize(Refresh());
    const double s = Seconds(t0);
    t0 = TClock::now();
    benchmark::DoNotOptimize(base.Run());
    raws.push_back(Seconds(t0));
    reads.push_back(s);
    state.SetIterationTime(s);
  }
  TMeasure m{Median(reads) * 1e3, Median(raws) * 1e3};
  state.counters["refresh_ms"] = m.RefreshMs;
  state.counters["raw_ms"] = m.RawMs;
  state.counters["ratio"] = m.RefreshMs / m.RawMs;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["statements"] = static_cast<double>(base.Size());
  UserMainDB = nullptr;
  return m;
}

TMeasure gSmall, gLarge;

void BM_HomeRefreshSmall(benchmark::State& state) {
  gSmall = Measure(state, LinesWanted() / 10, "small book");
  bench::Goal("home refresh reads / hand-written SQL, small book", gSmall.RefreshMs / gSmall.RawMs, 1.5);
}

void BM_HomeRefreshLarge(benchmark::State& state) {
  gLarge = Measure(state, LinesWanted(), "large book");
  bench::Goal("home refresh reads / hand-written SQL, large book", gLarge.RefreshMs / gLarge.RawMs, 1.5);
  if (gSmall.RefreshMs > 0)
    bench::Goal("home refresh reads, large book / small book", gLarge.RefreshMs / gSmall.RefreshMs, 1.25);
}

const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

}  // namespace

BENCHMARK(BM_HomeRefreshSmall)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeRefreshLarge)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const int rc = bench::RunWithGoals(argc, argv);
  if (gFigureFailed) {
    std::fprintf(stderr, "a home figure differs from its report (see FIGURES DIFFER above)\n");
    return 1;
  }
  return rc;
}
