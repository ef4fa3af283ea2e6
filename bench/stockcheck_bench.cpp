// The stock check of one depot holding 20,000 stock rows, in a book of two
// such depots (40,000 balance rows over 20,000 commodities), through the
// request gateway as the stock-check page calls it:
// - "InvChecksDBRW"."ExReadNewRow" for the depot: the rows to count with
//   their display names (the commodity name with its 规格 (c_Spec), code, units, bin);
// - "InvChecksDBRW"."ExSave" of a new sheet with 20,000 counted lines (the
//   rows as the page holds them, with their counts), to its COMMIT, with the
//   sheet read back in the same answer.
//
// Baselines, in the same run on the same file, on a connection with the
// program's settings (BenchRaw.h):
// - the read: a sqlite3_step scan of the very SELECT the read ran (caught from
//   the program's connection, the depot given as a literal), reading every
//   column of every row in its stored type;
// - the save: the header and the 20,000 lines written with one prepared
//   INSERT per table in one transaction (values converted before the clock),
//   then the scan of the read-back SELECT the save ran, for that sheet.
//
// Counters: ours_s and raw_s (per iteration), rows. Goals: each at most 3
// times its baseline.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uRequestKeys.h"
#include "core/uSQLiteDB.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Seconds;
using bench::TClock;

constexpr int kCmmdts = 20000;

const std::string kFixed = "202601, 1001, 1, 1, 1, '2026-01-15 10:00:00', " + IdOf('U', "1");

// The 32 hexadecimal digits of an id made by IdOf(tag, n).
std::string HexOf(char tag, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%015d", n);
  std::string bytes = std::string(1, tag) + digits, hex;
  static const char* x = "0123456789ABCDEF";
  for (unsigned char c : bytes) {
    hex += x[c >> 4];
    hex += x[c & 15];
  }
  return hex;
}

// The first "?" of a statement replaced by the blob literal of an id.
std::string WithLiteral(std::string sql, const std::string& hex) {
  const size_t at = sql.find('?');
  if (at != std::string::npos) sql.replace(at, 1, "X'" + hex + "'");
  return sql;
}

struct TBenchDB {
  TTestDB DB;
  TTestLogon Logon;

  TBenchDB() {
    RegisterStockRoutes();
    SQLiteDB->Start();
    SQLiteDB->ExecSql("INSERT INTO b_depot (dp_ID, dp_Name, dp_IsPos, AccPer, UserCode, AffltID, AccBookID, UpdateCt,"
                      " UpdateDate, UserID, State) VALUES (" + IdOf('D', "1") + ", '主仓库', 1, " + kFixed + ", 1), (" +
                      IdOf('D', "2") + ", '分仓库', 1, " + kFixed + ", 1)");
    SQLiteDB->ExecSql("INSERT INTO c_customer (cn_ID, cn_Name, cn_IsUser, UserCode, State) VALUES (" + IdOf('U', "1") +
                      ", '盘点员', 1, 1001, 1)");
    SQLiteDB->ExecSql(Counter(kCmmdts) +
                      "INSERT INTO b_cmmdt (c_ID, c_PID, c_Code, c_MCode, c_Name, c_Spec, c_PrName, c_PrValue,"
                      " c_Units, c_UnitBase, c_UnitIn, c_TypeID, AccPer, UserCode, AffltID, AccBookID, UpdateCt,"
                      " UpdateDate, UserID, State) SELECT " + IdOf('C', "i") + ", NULL, printf('%06d', i),"
                      " 'CM' || printf('%06d', i), '商品' || i, (i % 40) || '号规格', '', '', '个,箱=12', '个',"
                      " '箱', " + IdOf('T', "i % 50") + ", " + kFixed + ", 1 FROM n");
    // every commodity in both depots, with a bin in the first
    for (const char* depot : {"1", "2"})
      SQLiteDB->ExecSql(Counter(kCmmdts) +
                        "INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_DepotPost, i_Num, i_Amount, i_Price, i_Max,"
                        " i_Min, i_OderNum, i_SellNum, i_Missing, AccPer, UserCode, AffltID, AccBookID, UpdateCt,"
                        " UpdateDate, UserID, State) SELECT " + IdOf(depot[0] == '1' ? 'I' : 'J', "i") + ", " +
                        IdOf('C', "i") + ", " + IdOf('D', depot) + ", 'A-' || (i % 100), 10 + i % 50,"
                        " 4 * (10 + i % 50), 4, 100, 5, 0, 0, i % 3, " + kFixed + ", 1 FROM n");
    SQLiteDB->Commit();
    SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
  }
  // the engine's own connection to the file
  bench::TLazyRawDB Raw{DB.FileName()};
};

ISuperObject ReadQuery() {
  ISuperObject q = ISuperObject::Object();
  q.SetS("i_DepotID", HexOf('D', 1));
  q.SetS("c_TypeID", "");
  q.SetS("i_CmID", "");
  return q;
}

void ReadNewRow(benchmark::State& state) {
  TBenchDB db;
  bench::TStmtCapture::Start();
  const size_t rows = DataPostEx.Exe("InvChecksDBRW", "ExReadNewRow", ReadQuery()).Length();
  const std::string sql =
      WithLiteral(bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "ORDER BY C.c_MCode"), HexOf('D', 1));
  size_t scanned = 0;
  bench::RawScan(db.Raw(), sql, scanned);
  if (rows != static_cast<size_t>(kCmmdts) || scanned != rows) {
    state.SkipWithError("rows");
    return;
  }
  double ours = 0, raw = 0;
  for (auto _ : state) {
    const auto t0 = TClock::now();
    ISuperObject answer = DataPostEx.Exe("InvChecksDBRW", "ExReadNewRow", ReadQuery());
    const double s = Seconds(t0);
    if (answer.Length() != rows) state.SkipWithError("the read changed");
    answer = ISuperObject();
    const double r = bench::RawScan(db.Raw(), sql, scanned);
    ours += s;
    raw += r;
    state.SetIterationTime(s);
    bench::Goal("stock-check read of a depot's 20,000 stock rows with display names (ExReadNewRow) / the same "
                "SELECT stepped raw",
                r > 0 ? s / r : 0, 3);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_s"] = ours / n;
  state.counters["raw_s"] = raw / n;
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ReadNewRow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A sheet of the first depot whose lines are the read rows, counted: one in
// seven a unit short.
ISuperObject SaveRequest(const ISuperObject& zRows, int zSheet) {
  ISuperObject ic = ISuperObject::Object();
  ic.SetS("ic_Code", "PD" + std::to_string(zSheet));
  ic.SetS("ic_DepotID", HexOf('D', 1));
  ic.SetS("ic_Date", "2026-01-15");
  ic.SetS("ic_GuyID", HexOf('U', 1));
  ic.SetS("ic_Node", "");
  ISuperObject lines = zRows.Clone();
  int i = 0;
  for (const ISuperObject& r : lines) {
    const double book = r.D("InvNum");
    const double counted = ++i % 7 == 0 ? book - 1 : book;
    r.SetS("ice_CmID", r.S("c_ID"));
    r.SetS("ice_DepotID", HexOf('D', 1));
    r.SetD("ice_InvNum", book);
    r.SetD("ice_ChkNum", counted);
    r.SetD("ChkNum", counted);
    r.SetD("ChkDff", counted - book);
    r.SetI("Chk", 1);
    r.SetI("State", 1);
  }
  ISuperObject req = ISuperObject::Object();
  req.SetO("IC", ic);
  req.SetO("ICE", lines);
  return req;
}

// The rows the raw baseline writes: what the save writes for the sheet
// zHexID (its columns and the fixed ones), under ids of the baseline's own.
void RawSheet(const ISuperObject& zRows, const std::string& zHexID, int zSheet, bench::TRawRows& zHead,
              bench::TRawRows& zLines) {
  auto fixed = [](const ISuperObject& r) {
    r.SetI("AccPer", 202601);
    r.SetI("UserCode", 1001);
    r.SetI("AffltID", 1);
    r.SetI("AccBookID", 1);
    r.SetI("UpdateCt", 0);
    r.SetS("UpdateDate", "2026-01-15 10:00:00");
    r.SetS("UserID", HexOf('U', 1));
    r.SetS("UserDID", HexOf('U', 1));
    r.SetI("State", 1);
  };
  ISuperObject head = ISuperObject::Object();
  head.SetS("ic_ID", zHexID);
  head.SetS("ic_Code", "RAW" + std::to_string(zSheet));
  head.SetS("ic_DepotID", HexOf('D', 1));
  head.SetS("ic_Date", "2026-01-15");
  head.SetS("ic_GuyID", HexOf('U', 1));
  head.SetS("ic_Node", "");
  head.SetI("ic_PrSt", 0);
  head.SetI("ic_DeSt", 1);
  fixed(head);
  ISuperObject heads = ISuperObject::Array();
  heads.Add(head);
  ISuperObject lines = ISuperObject::Array();
  int i = 0;
  for (const ISuperObject& r : zRows) {
    ISuperObject e = ISuperObject::Object();
    char id[33];
    std::snprintf(id, sizeof id, "%02X%030d", zSheet, ++i);
    e.SetS("ice_ID", id);
    e.SetS("ice_IcID", zHexID);
    e.SetS("ice_DepotID", HexOf('D', 1));
    e.SetS("ice_CmID", r.S("c_ID"));
    e.SetD("ice_InvNum", r.D("InvNum"));
    e.SetD("ice_ChkNum", i % 7 == 0 ? r.D("InvNum") - 1 : r.D("InvNum"));
    fixed(e);
    lines.Add(e);
  }
  zHead = bench::RawRowsOf("i_invchecks", heads);
  zLines = bench::RawRowsOf("i_invcheckse", lines);
}

void SaveSheet(benchmark::State& state) {
  TBenchDB db;
  const ISuperObject rows = DataPostEx.Exe("InvChecksDBRW", "ExReadNewRow", ReadQuery());
  if (rows.Length() != static_cast<size_t>(kCmmdts)) {
    state.SkipWithError("rows");
    return;
  }
  // warm: one sheet saved, the read-back SELECT it ran caught
  int sheet = 0;
  bench::TStmtCapture::Start();
  ISuperObject warm = DataPostEx.Save("InvChecksDBRW", "ExSave", SaveRequest(rows, sheet));
  const std::string readBackSql = bench::TStmtCapture::Find(bench::TStmtCapture::Stop(), "E.ice_IcID = ?");
  if (warm.O("ICE").Length() != rows.Length() || readBackSql.empty()) {
    std::fprintf(stderr, "%s\n", warm.AsJSon().substr(0, 400).c_str());
    state.SkipWithError("the sheet did not come back whole");
    return;
  }
  warm = ISuperObject();
  double ours = 0, raw = 0;
  for (auto _ : state) {
    ++sheet;
    ISuperObject req = SaveRequest(rows, sheet);
    const auto t0 = TClock::now();
    ISuperObject answer = DataPostEx.Save("InvChecksDBRW", "ExSave", req);
    const double s = Seconds(t0);
    if (answer.O("ICE").Length() != rows.Length()) state.SkipWithError("the sheet did not come back whole");
    // the answer is the page's to show: freed after the clock
    answer = ISuperObject();
    req = ISuperObject();
    // the baseline: the same rows under a sheet of its own, then the read-back SELECT for it
    char hex[33];
    std::snprintf(hex, sizeof hex, "FF%030d", sheet);
    bench::TRawRows head, lines;
    RawSheet(rows, hex, sheet, head, lines);
    double r = db.Raw().Insert({&head, &lines});
    size_t scanned = 0;
    r += bench::RawScan(db.Raw(), WithLiteral(readBackSql, hex), scanned);
    if (scanned != rows.Length()) state.SkipWithError("the raw read-back");
    ours += s;
    raw += r;
    state.SetIterationTime(s);
    bench::Goal("stock-check save of 20,000 counted lines with its read-back (ExSave) / raw prepared INSERTs of the "
                "same rows + the raw read-back SELECT",
                r > 0 ? s / r : 0, 3);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_s"] = ours / n;
  state.counters["raw_s"] = raw / n;
  state.counters["rows"] = static_cast<double>(rows.Length());
}
BENCHMARK(SaveSheet)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Statements of every connection opened later are caught while asked for.
static const int gTraceOn = [] {
  bench::TStmtCapture::Install();
  return 0;
}();

BENCH_MAIN_WITH_GOALS();
