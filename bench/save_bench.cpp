// Save-and-audit of a 20-line sale through the request gateway, against a
// history of 0, 100,000 and 1,000,000 posted lines; beside it the same save
// without the audit (a book that audits by hand), which shows what the
// posting costs apart from the writing. At 100,000 and 1,000,000 lines also
// the save and audit of an assembly of 20 parts (one piece of each
// commodity) through the assembly route, beside the raw INSERT of its header
// and 21 lines.
//
// The history is written straight into the file before timing, in a few
// INSERT ... SELECT statements: pairs of a receipt (purchase, 10 pieces at 5)
// and an issue (sale, 8 pieces) over 20 commodities in one depot, ten lines
// to a document, older than the sale, with the links and the balance rows
// that costing makes of them (an issue takes the oldest pieces left, so 2
// pieces of every pair stay on hand and the early receipts are used up),
// a return of one piece made from every twentieth sale line of each
// commodity, and a sales order of every tenth sale document, completed by
// it, every row as a synchronisation leaves it (uploaded: the program
// synchronises after every save, so a user's file holds few rows to send);
// then every key is costed once, as posting its documents would have (the
// costing finds the links as they are and writes its checkpoints;
// history_relinked counts the links it had to change, 0 when the history is
// as costing makes it; the returns' pieces, older than the receipts' pieces
// left, are taken first, so it relinks the issues after the first return).
// The file then gets the statistics the program takes
// of a file written in bulk (bench::AsTheProgramKeepsIt). One history of
// each size serves both benchmarks of that size.
// The sale has one line per commodity, so its audit re-costs and
// re-balances 20 keys of the history. At 100,000 lines the sale also on a
// history whose first return of each commodity was entered without the sale
// it came from (BM_SaveSaleSourceless); at both sizes a 20-line sale
// delivered from an open sales order (BM_SaveDelivery).
//
// Every iteration saves a new sale after one untimed save (a warm page
// cache, as for a user who keeps saving). The record-type catalogue is read
// once per run, as the program reads it once at logon. Counters: save_ms (median of the
// iterations), raw_ms (median: the same header, lines and fund rows with the
// fixed columns a save gives them, inserted with prepared INSERTs in one
// transaction per document into a copy of the same history, on a connection
// with the program's settings; BenchRaw.h) and ratio = save_ms / raw_ms.
// Goals: save and audit at most 3 times the raw insert, and at 1,000,000
// lines of history at most 1.25 times its cost at 100,000. Counter
// pages_written: the pages one more save, untimed, writes into the file's
// log; raw_pages: the pages the raw insert beside it writes into its own;
// pages_mean: the mean of kPageSaves more saves, each counted alone (a
// posting renews a key's checkpoint only every few postings, so one save
// may write its rows or not).

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchGoals.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "stock/uInvAuditDBIO.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Median;
using bench::Seconds;
using bench::TClock;

constexpr int kCms = 20;
constexpr int kPageSaves = 14;
constexpr int kReturnEvery = 20;  // every twentieth sale line of a commodity comes back in part
const std::string kDepot = "D0000000000000000000000000000001";
const std::string kCust = "A0000000000000000000000000000001";
const std::string kAcc = "F0000000000000000000000000000001";

// HS_SAVE_PROFILE=<n>: the statements the timed saves (and n more) ran, each text with its
// runs, the engine's time, its engine steps, the pages it fetched and those
// it read from the file, printed after each benchmark (stderr), most time
// first. HS_SAVE_WAL=<folder>: the file and its log copied there right
// after the untimed save whose pages are counted, so that the pages it wrote
// can be told apart by table and index (bench/wal_pages.py).
struct TSaveProfile {
  static bool Wanted() {
    static const bool wanted = std::getenv("HS_SAVE_PROFILE") != nullptr;
    return wanted;
  }
  static void Install() {
    if (!Wanted()) return;
    static const int installed = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TSaveProfile::Connect));
    (void)installed;
  }
  static bool& On() {
    static bool on = false;
    return on;
  }
  struct TCount {
    long long Runs = 0;
    double Ns = 0;
    long long Steps = 0, ScanSteps = 0, Pages = 0, Misses = 0;
  };
  static std::map<std::string, TCount>& Counts() {
    static std::map<std::string, TCount> counts;
    return counts;
  }
  static void Print(const std::string& title, int saves) {
    if (!Wanted()) return;
    std::vector<std::pair<std::string, TCount>> rows(Counts().begin(), Counts().end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.Ns > b.second.Ns; });
    double total = 0, steps = 0, pages = 0, misses = 0;
    for (const auto& r : rows) {
      total += r.second.Ns;
      steps += static_cast<double>(r.second.Steps);
      pages += static_cast<double>(r.second.Pages);
      misses += static_cast<double>(r.second.Misses);
    }
    const double per = std::max(saves, 1);
    std::fprintf(stderr,
                 "== %s: %d saves, %.3f ms, %.0f engine steps, %.0f pages fetched, %.1f read from the file a save in "
                 "statements\n",
                 title.c_str(), saves, total / 1e6 / per, steps / per, pages / per, misses / per);
    std::fprintf(stderr, "%9s %6s %9s %9s %8s %7s  %s\n", "ms/save", "runs", "steps/sv", "scan/sv", "pages/sv", "read/sv",
                 "statement");
    for (const auto& [sql, c] : rows)
      std::fprintf(stderr, "%9.3f %6lld %9.0f %9.0f %8.1f %7.2f  %.300s\n", c.Ns / 1e6 / per, c.Runs,
                   static_cast<double>(c.Steps) / per, static_cast<double>(c.ScanSteps) / per,
                   static_cast<double>(c.Pages) / per, static_cast<double>(c.Misses) / per, sql.c_str());
    Counts().clear();
  }

private:
  // The engine's steps of the statement's run (its own counters, reset at
  // each run), the pages the connection fetched from its cache or file and
  // those it read from the file (each decrypted) since the statement before
  // it ended (a statement read while others run gets theirs counted with it).
  static int Traced(unsigned, void*, void* p, void* ns) {
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    const int scan = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    static std::map<sqlite3*, std::pair<long long, long long>> last;
    int hit = 0, miss = 0, hi = 0;
    sqlite3* db = sqlite3_db_handle(stmt);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_HIT, &hit, &hi, 0);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &miss, &hi, 0);
    const long long pages = static_cast<long long>(hit) + miss;
    auto& [lastPages, lastMisses] = last[db];
    const long long fetched = pages - lastPages, read = miss - lastMisses;
    lastPages = pages;
    lastMisses = miss;
    if (!On()) return 0;
    const char* sql = sqlite3_sql(stmt);
    TCount& c = Counts()[sql ? sql : "?"];
    ++c.Runs;
    c.Ns += static_cast<double>(*static_cast<sqlite3_int64*>(ns));
    c.Steps += steps;
    c.ScanSteps += scan;
    c.Pages += fetched > 0 ? fetched : 0;
    c.Misses += read > 0 ? read : 0;
    return 0;
  }
  static int Connect(sqlite3* db, const char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &TSaveProfile::Traced, nullptr);
    return SQLITE_OK;
  }
};

std::string Hex32(char tag, long long n) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%c%031lld", tag, n);
  return buf;
}
std::string Cm(int i) { return Hex32('C', i); }

void MasterRows() {
  SQLiteDB->Ignore(diDepot, ISuperObject::Parse(R"({"dp_ID":")" + kDepot + R"(","dp_Name":"主仓"})"));
  SQLiteDB->Ignore(diCust, ISuperObject::Parse(R"({"cn_ID":")" + kCust + R"(","cn_Name":"客户","cn_IsCust":1})"));
  SQLiteDB->Ignore(diFnAcc, ISuperObject::Parse(R"({"fa_ID":")" + kAcc + R"(","fa_Name":"现金"})"));
  for (int i = 0; i < kCms; ++i)
    SQLiteDB->Ignore(diCmmdt, ISuperObject::Parse(R"({"c_ID":")" + Cm(i) + R"(","c_Name":"商品)" + std::to_string(i) +
                                                  R"(","c_UnitBase":"个","c_IsMain":1})"));
}

// Pair k (receipt then issue, a key time apart) is pair m = k / 20 of
// commodity c = k % 20; its lines are in documents k / 10. Within a key the
// issue of pair m takes pieces 8m + 1 .. 8m + 8 of the key's receipts in
// order: from receipt 8m / 10, and from receipt (8m + 7) / 10 when that is
// the next one. Ids: a tag and the number, 16 bytes, ascending as written,
// as the program makes them (time-ordered); the documents saved on it take
// theirs from the program's own maker, as the client's editor does.
// HS_SAVE_RANDOM_IDS: the history's ids spread as random ids are, as in a
// file whose rows were made before ids were time-ordered.
void History(long long lines, bool sourceless) {
  if (lines <= 0) return;
  const long long pairs = lines / 2;
  const int64_t t0 = TUserMain::LocalToStamp(Today() - 400);
  // the rows as a synchronisation leaves them: uploaded (UpdateCt 1), as in a
  // user's file, where the program synchronises after every save
  const std::string fixed = "1001, 1, 1, 202601, 1, 1";  // UserCode, AccBookID, AffltID, AccPer, State, UpdateCt
  const std::string fixedCols = "UserCode, AccBookID, AffltID, AccPer, State, UpdateCt";
  // HS_SAVE_RANDOM_IDS set: each id starts with eight digits of a hash of its
  // number instead, spread over the index as ids made at random are.
  const bool spread = std::getenv("HS_SAVE_RANDOM_IDS") != nullptr;
  auto id = [spread](const char* tag, const std::string& n) {
    if (spread)
      return std::string("CAST(printf('%08X") + tag + "%07d', ((" + n + ") * 2654435761 + " +
             std::to_string(int(tag[0]) * 40503) + ") % 4294967291, " + n + ") AS BLOB)";
    return std::string("CAST(printf('") + tag + "%015d', " + n + ") AS BLOB)";
  };
  auto idNumber = [spread](const char* col) {
    return std::string("CAST(SUBSTR(CAST(") + col + " AS TEXT), " + (spread ? "10" : "2") + ") AS INTEGER)";
  };
  std::string cms;
  for (int i = 0; i < kCms; ++i)
    cms += std::string(cms.empty() ? "" : " UNION ALL ") + "SELECT " + std::to_string(i) + ", " + TSqlMerge::X(Cm(i));
  const std::string depot = TSqlMerge::X(kDepot);
  const std::string cm = "(SELECT id FROM hc WHERE n = p.c)";
  TTransaction tx;
  SQLiteDB->ExecSql("CREATE TEMP TABLE hp (k INTEGER PRIMARY KEY, m INTEGER, c INTEGER);"
                    "CREATE TEMP TABLE hc (n INTEGER PRIMARY KEY, id BLOB);"
                    "INSERT INTO hc " + cms + ";"
                    "WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < " +
                    std::to_string(pairs - 1) + ") INSERT INTO hp SELECT k, k / " + std::to_string(kCms) + ", k % " +
                    std::to_string(kCms) + " FROM s;");
  const std::string cust = TSqlMerge::X(kCust);
  SQLiteDB->ExecSql("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_DepotID, sr_CustID, sr_Auditing, " +
                    fixedCols + ") SELECT " + id("P", "k / 10") + ", 102, 'H' || (k / 10), '2025-01-01', " + depot +
                    ", NULL, 1, " + fixed + " FROM hp WHERE k % 10 = 0 UNION ALL SELECT " + id("S", "k / 10") +
                    ", 202, 'S' || (k / 10), '2025-01-01', " + depot + ", " + cust + ", 1, " + fixed +
                    " FROM hp WHERE k % 10 = 0;");
  // each sale's item of its customer (the one of every sale here), paid, as
  // a shop's walk-in customer has one for every sale
  SQLiteDB->ExecSql("INSERT INTO f_customer (fc_ID, fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, " +
                    fixedCols + ") SELECT " + id("S", "k / 10") + ", 202, " + cust + ", '2025-01-01', 960, 0, " + fixed +
                    " FROM hp WHERE k % 10 = 0;");
  const std::string line =
      "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_Amount, "
      "sre_BAmount, sre_CostNum, sre_CostAmount, sre_Time, sre_OldTime, sre_Auditing, " + fixedCols + ") SELECT ";
  const std::string time = std::to_string(t0) + " + p.k * 20";
  SQLiteDB->ExecSql(line + id("R", "p.k") + ", " + id("P", "p.k / 10") + ", 102, " + cm + ", " + depot +
                    ", 10, 10, 50, 50, 10, 50, " + time + ", " + time + ", 1, " + fixed + " FROM hp AS p ORDER BY p.k;");
  SQLiteDB->ExecSql(line + id("I", "p.k") + ", " + id("S", "p.k / 10") + ", 202, " + cm + ", " + depot +
                    ", 8, 8, 96, 96, 8, 40, " + time + " + 10, " + time + " + 10, 1, " + fixed +
                    " FROM hp AS p ORDER BY p.k;");
  // Every tenth sale document was delivered from a sales order of its ten
  // lines, each order line completed by its delivery: the order (a little
  // before the sale) and its lines, the sale's header naming the order and
  // each of its lines its order line.
  const std::string ordered = "(k / 10) % 10 = 0";
  SQLiteDB->ExecSql("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_DepotID, sr_CustID, sr_Auditing, "
                    "sr_IsEnd, " + fixedCols + ") SELECT " + id("O", "k / 10") + ", 201, 'D' || (k / 10), '2025-01-01', " +
                    depot + ", " + cust + ", 1, 2, " + fixed + " FROM hp WHERE k % 10 = 0 AND " + ordered + ";"
                    "UPDATE m_stockrecord SET sr_PurID = " + id("O", idNumber("sr_ID")) +
                    " WHERE sr_TypeID = 202 AND " + idNumber("sr_ID") + " % 10 = 0;");
  SQLiteDB->ExecSql("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, "
                    "sre_Amount, sre_BAmount, sre_Time, sre_Auditing, sre_IsEnd, " + fixedCols + ") SELECT " +
                    id("N", "p.k") + ", " + id("O", "p.k / 10") + ", 201, " + cm + ", " + depot + ", 8, 8, 96, 96, " +
                    time + " + 5, 1, 2, " + fixed + " FROM hp AS p WHERE (p.k / 10) % 10 = 0 ORDER BY p.k;"
                    "UPDATE m_stockrecorde SET sre_PurEID = " + id("N", idNumber("sre_ID")) +
                    " WHERE sre_TypeID = 202 AND sre_SRID IN (SELECT sr_ID FROM m_stockrecord WHERE sr_TypeID = 202"
                    " AND sr_PurID IS NOT NULL);");
  // the receipt of the key's pair j: global pair j * 20 + c
  const std::string first = "((8 * p.m) / 10)", last = "((8 * p.m + 7) / 10)";
  const std::string firstNum = "(MIN(10 * " + first + " + 10, 8 * p.m + 8) - 8 * p.m)";
  const std::string lastNum = "(8 * p.m + 8 - 10 * " + last + ")";
  SQLiteDB->ExecSql("INSERT INTO i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount, " + fixedCols +
                    ") SELECT i, o, n, 5.0 * n, " + fixed + " FROM (SELECT " +
                    id("R", first + " * " + std::to_string(kCms) + " + p.c") + " AS i, " + id("I", "p.k") + " AS o, " +
                    firstNum + " AS n, p.k AS k, 0 AS s FROM hp AS p UNION ALL SELECT " +
                    id("R", last + " * " + std::to_string(kCms) + " + p.c") + ", " + id("I", "p.k") + ", " + lastNum +
                    ", p.k, 1 FROM hp AS p WHERE " + last + " > " + first + ") ORDER BY k, s;");
  // Every twentieth sale line of each commodity comes back in part: a return
  // made from it of one piece at its cost, a little after it, ten lines to a
  // return document, with the customer's item of each return document
  // (settled), as a shop's returns leave them. Return r is that of pair k
  // with k / 20 a multiple of 20: r = (k / 400) * 20 + k % 20.
  const std::string returned = "(p.m % " + std::to_string(kReturnEvery) + " = 0)";
  const std::string r = "((p.k / " + std::to_string(kCms * kReturnEvery) + ") * " + std::to_string(kCms) + " + p.c)";
  SQLiteDB->ExecSql("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_DepotID, sr_CustID, sr_Auditing, " +
                    fixedCols + ") SELECT " + id("Q", r + " / 10") + ", 223, 'T' || (" + r + " / 10), '2025-01-01', " +
                    depot + ", " + cust + ", 1, " + fixed + " FROM hp AS p WHERE " + returned + " AND " + r +
                    " % 10 = 0;");
  SQLiteDB->ExecSql("INSERT INTO f_customer (fc_ID, fc_TypeID, fc_CustID, fc_Date, fc_Amount, fc_RsdAmount, " +
                    fixedCols + ") SELECT " + id("Q", r + " / 10") + ", 223, " + cust + ", '2025-01-01', -120, 0, " +
                    fixed + " FROM hp AS p WHERE " + returned + " AND " + r + " % 10 = 0;");
  // (sourceless: each commodity's first return entered without its sale, as
  // a return taken back over the counter is)
  const std::string noSource = sourceless ? "p.k < " + std::to_string(kCms) : std::string("0");
  SQLiteDB->ExecSql("INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_SREID, sre_TypeID, sre_CmID, sre_DepotID, "
                    "sre_Num, sre_BNum, sre_Amount, sre_BAmount, sre_CostNum, sre_CostAmount, sre_Time, sre_OldTime, "
                    "sre_Auditing, " + fixedCols + ") SELECT " + id("B", "p.k") + ", " + id("Q", r + " / 10") +
                    ", CASE WHEN " + noSource + " THEN NULL ELSE " + id("I", "p.k") + " END, CASE WHEN " + noSource +
                    " THEN 222 ELSE 223 END, " + cm + ", " + depot + ", 1, 1, 12, 12, 1, 5, " + time + " + 15, " + time +
                    " + 15, 1, " + fixed + " FROM hp AS p WHERE " + returned + " ORDER BY p.k;");
  // the balance rows: 2 pieces at 5 of every pair, and the piece of each return
  SQLiteDB->ExecSql("INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_Num, i_Amount, i_Price, " + fixedCols +
                    ") SELECT " + id("V", "p.c") + ", " + cm + ", " + depot + ", 2.0 * COUNT(*) + SUM(" + returned +
                    "), 10.0 * COUNT(*) + 5.0 * SUM(" + returned + "), 5, " + fixed +
                    " FROM hp AS p GROUP BY p.c;"
                    "DROP TABLE hp; DROP TABLE hc;");
  tx.Commit();
}

// A history of each size, built once and kept for the benchmarks of that
// size (one at a time), with a copy of its file for the raw inserts.
struct THistoryDB {
  long long Lines = -1;
  bool Sourceless = false;
  std::unique_ptr<TTestDB> DB;
  std::unique_ptr<TTempDir> RawDir;
  double PrepareSeconds = 0, CostSeconds = 0;
  size_t Relinked = 0;
};

THistoryDB& HistoryOf(long long lines, bool sourceless = false) {
  static THistoryDB h;
  if (h.Lines == lines && h.Sourceless == sourceless) return h;
  TSaveProfile::Install();
  h.RawDir.reset();
  h.DB.reset();
  h.DB = std::make_unique<TTestDB>();
  h.Lines = lines;
  h.Sourceless = sourceless;
  MasterRows();
  const auto t0 = TClock::now();
  History(lines, sourceless);
  h.PrepareSeconds = Seconds(t0);
  // The history as costing leaves it when its documents are posted: each key
  // costed once over all its lines.
  const auto t1 = TClock::now();
  std::vector<std::pair<TInvCostKeyID, int64_t>> keys;
  for (int i = 0; i < kCms; ++i) keys.push_back({TInvAuditDBIOBase::KeyOf(kDepot, Cm(i), ""), 0});
  TInvAuditDBIOBase costing;
  {
    TTransaction tx;
    costing.ReckonKeys(keys);
    tx.Commit();
  }
  h.CostSeconds = Seconds(t1);
  h.Relinked = costing.LastStats().LinksWritten + costing.LastStats().LinksVoided;
  bench::AsTheProgramKeepsIt(h.DB->DB());
  h.RawDir = std::make_unique<TTempDir>();
  std::filesystem::copy_file(h.DB->FileName(), h.RawDir->File("raw.db"));
  // Under callgrind started with --instr-atstart=no, only the saves are
  // instrumented (the history is written at full speed); nothing otherwise.
  CALLGRIND_START_INSTRUMENTATION;
  return h;
}

ISuperObject Sale(long long n) {
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", NewRecordID());
  sr.SetI("sr_TypeID", 202);
  sr.SetS("sr_Code", "XS" + std::to_string(n));
  sr.SetS("sr_CustID", kCust);
  sr.SetS("sr_Date", TFun::DateToStrA(Today()));
  sr.SetS("sr_DepotID", kDepot);
  sr.SetS("OldDate", "");
  sr.SetI("State", 1);
  sr.SetD("sr_SumMoney", 20 * 12);
  ISuperObject sre = ISuperObject::Array();
  for (int i = 0; i < kCms; ++i) {
    ISuperObject e = ISuperObject::Object();
    e.SetS("sre_ID", NewRecordID());
    e.SetI("sre_TypeID", 202);
    e.SetS("sre_CmID", Cm(i));
    e.SetS("sre_DepotID", kDepot);
    e.SetS("sre_Unit", "个");
    for (const char* k : {"sre_Num", "sre_BNum"}) e.SetD(k, 1);
    for (const char* k : {"sre_Amount", "sre_BAmount", "sre_Price"}) e.SetD(k, 12);
    e.SetI("State", 1);
    sre.Add(e);
  }
  ISuperObject srf = ISuperObject::Object();
  srf.SetS("fn_ID", NewRecordID());
  srf.SetI("fn_TypeID", 601);
  srf.SetI("fn_IsSR", 2);
  srf.SetI("State", 1);
  ISuperObject srfe = ISuperObject::Array();
  ISuperObject e = ISuperObject::Object();
  e.SetS("fne_ID", NewRecordID());
  e.SetI("fne_SbjCode", 2301);
  e.SetD("fne_Money", 100);
  e.SetS("fne_FnAccID", kAcc);
  e.SetI("State", 1);
  srfe.Add(e);
  ISuperObject req = ISuperObject::Object();
  req.SetO("SR", sr);
  req.SetO("SRE", sre);
  req.SetO("SRF", srf);
  req.SetO("SRFE", srfe);
  req.SetI("IsAudit", 1);
  return req;
}

// The rows a save of the sale writes, as the engine stores them: header,
// lines, fund header and entries with their links to the document and the
// fixed columns of a local write.
std::vector<bench::TRawRows> RawRows(const ISuperObject& req) {
  const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  auto rows = [&](const ISuperObject& part) {
    ISuperObject one = ISuperObject::Array();
    if (part.IsArray()) {
      one = part.Clone();
    } else {
      one.Add(part.Clone());
    }
    for (const ISuperObject& r : one)
      for (const auto& [name, value] : fixed.Members()) r.SetO(name, value);
    return one;
  };
  const std::string srID = req.O("SR").S("sr_ID");
  ISuperObject sre = rows(req.A("SRE"));
  for (const ISuperObject& e : sre) e.SetS("sre_SRID", srID);
  ISuperObject fn = rows(req.O("SRF"));
  fn.At(0).SetS("fn_SRID", srID);
  ISuperObject fne = rows(req.A("SRFE"));
  for (const ISuperObject& f : fne) {
    f.SetS("fne_FNID", fn.At(0).S("fn_ID"));
    f.SetS("fne_SRID", srID);
  }
  return {bench::RawRowsOf(TSqlMerge::T(diSR), rows(req.O("SR"))), bench::RawRowsOf(TSqlMerge::T(diSRE), sre),
          bench::RawRowsOf(TSqlMerge::T(diFn), fn), bench::RawRowsOf(TSqlMerge::T(diFnE), fne)};
}

// The book signed on (audit false: a book that audits by hand, documents
// saved without their audit), the catalogue read once per run as the program
// reads it at logon, the stock routes.
void SignOn(TUserMain& book, bool audit) {
  ISuperObject reply = ISuperObject::Object();
  reply.SetO("AccBook", ISuperObject::Parse(audit ? R"({"ab_ID":1,"ab_IsAdu":0})" : R"({"ab_ID":1,"ab_IsAdu":1})"));
  book.InitData(reply);
  UserMainDB = &book;
  static std::unique_ptr<TRecNo> catalogue;
  if (!catalogue) {
    catalogue = std::make_unique<TRecNo>();
    catalogue->ReadDB();
  }
  RecCatalog = catalogue.get();
  RegisterStockRoutes();
}

// The pages one more save writes into the file's log (its COMMIT), and the
// pages the raw insert beside it writes into its own file's log, after the
// timed ones and untimed: each log is emptied into its file first, so that
// every frame in it afterwards is the save's (the raw insert's). Each page
// written is encrypted once. The file and its log are copied to HS_SAVE_WAL
// when the save is named.
std::pair<double, double> PagesOfOneSave(const std::function<std::pair<double, double>()>& saveOne,
                                         bench::TRawDB& raw, const std::string& name) {
  SQLiteDB->ExecQry("PRAGMA wal_checkpoint(TRUNCATE)");
  raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  saveOne();
  const char* dir = std::getenv("HS_SAVE_WAL");
  if (dir && !name.empty()) {
    const std::string to = std::string(dir) + "/" + name;
    std::filesystem::copy_file(SQLiteDB->FileName(), to + ".db", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(SQLiteDB->FileName() + "-wal", to + ".db-wal",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string rawFile = sqlite3_db_filename(raw.Handle(), "main");
    std::filesystem::copy_file(rawFile, to + "_raw.db", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(rawFile + "-wal", to + "_raw.db-wal", std::filesystem::copy_options::overwrite_existing);
  }
  ISuperObject r = SQLiteDB->ExecQry("PRAGMA wal_checkpoint(PASSIVE)");
  int log = -1, done = 0;
  sqlite3_wal_checkpoint_v2(raw.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &done);
  return {r.Length() > 0 ? r.At(0).D("log") : -1, log};
}

// The timed iterations: one save and one raw insert each (seconds); the
// medians of both as counters, the book signed off after.
std::pair<double, double> TimeSaves(benchmark::State& state, bench::TRawDB& raw, const std::string& name,
                                    const std::function<std::pair<double, double>()>& saveOne) {
  std::vector<double> saves, raws;
  TSaveProfile::Counts().clear();
  for (auto _ : state) {
    const auto [s, r] = saveOne();
    saves.push_back(s);
    raws.push_back(r);
    state.SetIterationTime(s);
  }
  // HS_SAVE_PROFILE=<n> (more than 1): n saves more, untimed, for the profile
  const int more = TSaveProfile::Wanted() ? std::max(std::atoi(std::getenv("HS_SAVE_PROFILE")), 0) : 0;
  for (int i = 0; i < more; ++i) saveOne();
  TSaveProfile::Print(name, static_cast<int>(saves.size()) + more);
  const auto [pages, rawPages] = PagesOfOneSave(saveOne, raw, name);
  state.counters["pages_written"] = pages;
  state.counters["raw_pages"] = rawPages;
  double pagesSum = 0;
  for (int i = 0; i < kPageSaves; ++i) pagesSum += PagesOfOneSave(saveOne, raw, "").first;
  state.counters["pages_mean"] = pagesSum / kPageSaves;
  UserMainDB = nullptr;
  RecCatalog = nullptr;
  const double save = Median(saves), rawMedian = Median(raws);
  state.counters["save_ms"] = save * 1e3;
  state.counters["raw_ms"] = rawMedian * 1e3;
  state.counters["ratio"] = save / rawMedian;
  return {save, rawMedian};
}

// What every save benchmark stands on: the logon, the history of its size,
// the book signed on (audit false: saves without their audit) and the copy
// of the history that the raw rows beside go into.
struct TSaveRun {
  TTestLogon Logon;
  THistoryDB& History;
  TUserMain Book;
  bench::TRawDB Raw;
  TSaveRun(long long lines, bool sourceless, bool audit)
      : History(HistoryOf(lines, sourceless)), Raw(History.RawDir->File("raw.db")) {
    SignOn(Book, audit);
  }
};

// One request saved through the gateway (its statements profiled when
// asked), in seconds; an answer without the saved document ends the
// benchmark with its text.
double SaveTimed(benchmark::State& state, const char* route, const ISuperObject& req) {
  TSaveProfile::On() = true;
  const auto t = TClock::now();
  const ISuperObject ans = DataPostEx.Save(route, "ExSave", req);
  const double s = Seconds(t);
  TSaveProfile::On() = false;
  if (!ans.O("SR").IsObject() || ans.O("SR").Count() == 0) state.SkipWithError(ans.AsJSon().c_str());
  return s;
}

// The rows of a document's request inserted raw, in seconds (the baseline of
// a sale or a delivery).
double RawInsertOf(bench::TRawDB& raw, const ISuperObject& req) {
  const std::vector<bench::TRawRows> rows = RawRows(req);
  return raw.Insert({&rows[0], &rows[1], &rows[2], &rows[3]});
}

void SaveSale(benchmark::State& state, long long history, bool audit, bool sourceless) {
  TSaveRun run(history, sourceless, audit);
  THistoryDB& h = run.History;
  bench::TRawDB& raw = run.Raw;

  static long long n = 0;  // documents of every run, so that each is new
  // One new sale saved, and the rows of another inserted raw: the seconds of each.
  auto saveOne = [&] {
    ISuperObject req = Sale(++n);
    req.SetI("IsAudit", audit ? 1 : 0);
    const double s = SaveTimed(state, "InvDBSave", req);
    return std::make_pair(s, RawInsertOf(raw, Sale(10000000 + n)));
  };
  saveOne();  // untimed: the page caches warm
  const auto [save, rawMedian] = TimeSaves(
      state, raw,
      "sale_" + std::to_string(history) + (audit ? "_audit" : "_noaudit") + (sourceless ? "_sourceless" : ""), saveOne);
  state.counters["prepare_s"] = h.PrepareSeconds;
  state.counters["cost_s"] = h.CostSeconds;
  state.counters["history_relinked"] = static_cast<double>(h.Relinked);
  if (sourceless) {
    bench::Goal("save and audit of a 20-line sale at 100,000 lines of history, each commodity with a return "
                "entered without its sale / raw INSERT of its rows",
                save / rawMedian, 3);
    return;
  }
  if (!audit || history == 0) return;
  static std::map<long long, double> saveAt;
  saveAt[history] = save;
  const std::string lines = history == 100000 ? "100,000" : "1,000,000";
  bench::Goal("save and audit of a 20-line sale at " + lines + " lines of history / raw INSERT of its rows",
              save / rawMedian, 3);
  if (saveAt.count(100000) && saveAt.count(1000000))
    bench::Goal("save and audit at 1,000,000 lines of history / at 100,000", saveAt[1000000] / saveAt[100000], 1.25);
}

void BM_SaveSale(benchmark::State& state) { SaveSale(state, state.range(0), state.range(1) != 0, false); }

// A 20-line sale delivered from an open sales order of the same 20
// commodities (saved and audited once before timing, more than every sale
// of the run takes), each line naming its order line: the posting completes
// the order lines and counts the commodities' open orders again. Beside it
// the raw INSERT of the delivery's own rows, which name the order and its
// lines as the saved ones do. Goal: at most 3 times, as the sale.
void BM_SaveDelivery(benchmark::State& state) {
  const long long history = state.range(0);
  TSaveRun run(history, false, true);
  bench::TRawDB& raw = run.Raw;
  // documents of its own: the raw rows beside (10,000,000 on) meet no other
  // benchmark's saves or raw rows
  static long long n = 70000000;
  ISuperObject order = Sale(++n);
  order.O("SR").SetI("sr_TypeID", 201);
  order.O("SR").SetS("sr_Code", "XD" + std::to_string(n));
  for (const ISuperObject& e : order.A("SRE")) {
    e.SetI("sre_TypeID", 201);
    for (const char* k : {"sre_Num", "sre_BNum"}) e.SetD(k, 1e6);
  }
  order.Delete("SRF");
  order.Delete("SRFE");
  order.SetI("IsAudit", 1);
  SaveTimed(state, "InvDBSave", order);
  if (state.error_occurred()) return;
  // sale m made a delivery from the order
  auto delivery = [&](long long m) {
    ISuperObject req = Sale(m);
    req.O("SR").SetS("sr_PurID", order.O("SR").S("sr_ID"));
    for (int i = 0; i < kCms; ++i) req.A("SRE").At(i).SetS("sre_PurEID", order.A("SRE").At(i).S("sre_ID"));
    return req;
  };
  auto saveOne = [&] {
    ISuperObject req = delivery(++n);
    req.SetI("IsAudit", 1);
    const double s = SaveTimed(state, "InvDBSave", req);
    return std::make_pair(s, RawInsertOf(raw, delivery(10000000 + n)));
  };
  saveOne();
  const auto [save, rawMedian] = TimeSaves(state, raw, "delivery_" + std::to_string(history), saveOne);
  const std::string lines = history == 100000 ? "100,000" : "1,000,000";
  bench::Goal("save and audit of a 20-line delivery from a sales order at " + lines +
                  " lines of history / raw INSERT of its rows",
              save / rawMedian, 3);
}

// The same history with each commodity's first return entered without the
// sale it came from: a key holding such a return is read and costed whole
// at every posting of it, so this save grows with the key (5 saves: each
// takes about a second and a half at 100,000 lines).
void BM_SaveSaleSourceless(benchmark::State& state) { SaveSale(state, state.range(0), true, true); }


// An assembly of a new commodity from one piece of each of the 20
// commodities of the history, saved and audited through the assembly route;
// beside it the raw INSERT of its header and 21 lines. Goal: at most 4 times.
ISuperObject Assembly(long long n) {
  ISuperObject req = Sale(n);
  const ISuperObject sr = req.O("SR");
  sr.SetI("sr_TypeID", 151);
  sr.SetS("sr_Code", "ZZ" + std::to_string(n));
  sr.SetS("sr_CustID", "");
  sr.SetD("sr_SumMoney", 0);
  ISuperObject sre = req.A("SRE");
  for (const ISuperObject& e : sre) e.SetI("sre_TypeID", 253);
  ISuperObject product = sre.At(0).Clone();
  product.SetS("sre_ID", NewRecordID());
  product.SetI("sre_TypeID", 152);
  product.SetS("sre_CmID", Cm(kCms));
  sre.Add(product);
  req.Delete("SRF");
  req.Delete("SRFE");
  req.SetO("SRFS", ISuperObject::Array());
  return req;
}

void BM_SaveAssembly(benchmark::State& state) {
  const long long history = state.range(0);
  TSaveRun run(history, false, true);
  SQLiteDB->ExecSql("INSERT OR IGNORE INTO b_cmmdt (c_ID, c_Name, c_UnitBase, c_IsMain, UserCode, AccBookID, State) "
                    "VALUES (x'" + Cm(kCms) + "', '组合件', '个', 1, 1001, 1, 1)");
  bench::TRawDB& raw = run.Raw;
  static long long n = 20000000;
  auto saveOne = [&] {
    const double s = SaveTimed(state, "InvGroupDBSave", Assembly(++n));
    const ISuperObject other = Assembly(30000000 + n);
    const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
    ISuperObject head = ISuperObject::Array();
    head.Add(other.O("SR").Clone());
    ISuperObject lines = other.A("SRE").Clone();
    for (const ISuperObject& l : lines) l.SetS("sre_SRID", other.O("SR").S("sr_ID"));
    for (const ISuperObject& part : {head, lines})
      for (const ISuperObject& r : part)
        for (const auto& [name, value] : fixed.Members()) r.SetO(name, value);
    const bench::TRawRows a = bench::RawRowsOf(TSqlMerge::T(diSR), head), b = bench::RawRowsOf(TSqlMerge::T(diSRE), lines);
    return std::make_pair(s, raw.Insert({&a, &b}));
  };
  saveOne();
  const auto [save, rawMedian] = TimeSaves(state, raw, "assembly_" + std::to_string(history), saveOne);
  const std::string lines = history == 100000 ? "100,000" : "1,000,000";
  bench::Goal("save and audit of an assembly of 20 parts at " + lines + " lines of history / raw INSERT of its rows",
              save / rawMedian, 4);
}

}  // namespace

// The sales timed on the empty history, where every key is short from its
// first sale: HS_SAVE_EMPTY_SALES=<n> (20 unless set) shows how a save goes
// as the sales a key waits to cover pile up.
static int EmptyHistorySales() {
  const char* n = std::getenv("HS_SAVE_EMPTY_SALES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 20;
}

// args: history lines, audit (1 save and audit, 0 save only)
BENCHMARK(BM_SaveSale)->Args({0, 1})->Args({0, 0})->Iterations(EmptyHistorySales())->UseManualTime()->Unit(
    benchmark::kMillisecond);
// (the assembly after the sale of the same history, which is written once for both)
// (30 saves each: the goals on growth and ratio rest on medians of a few ms)
BENCHMARK(BM_SaveSale)->Args({100000, 1})->Args({100000, 0})->Iterations(30)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_SaveAssembly)->Arg(100000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDelivery)->Arg(100000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSaleSourceless)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSale)->Args({1000000, 1})->Args({1000000, 0})->Iterations(30)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_SaveAssembly)->Arg(1000000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDelivery)->Arg(1000000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCH_MAIN_WITH_GOALS();
