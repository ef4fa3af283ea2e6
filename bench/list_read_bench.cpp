// The document list's read ("InvDBRead"."ExReadList") of one month of sales,
// about 2,000 documents, in a book of 100,000 documents with 1,000,000 lines,
// 200,000 fund entries and 200,000 log rows: the headers with their list
// texts of lines (SREList), fund entries (SRFList) and log rows (SRLList),
// post-processed for display, as the list page reads them.
//
// Baseline, measured in the same run on the same file: the same headers, and
// their lines, entries and log rows, each read by one plain SELECT through
// the indexes (headers by book, type and date; the rest joined to them by
// document id), straight against the engine on a second connection with the
// program's settings, every column read in its stored type (BenchRaw.h).
// plain_json_ms is the same SELECTs through the program's JSON reader
// (TSQLiteDB::ExecQry), not part of the goal.
//
// The history is written straight into the file with INSERT ... SELECT over
// a counter before timing: 2,000 sales a month over 50 months, ten lines,
// one payment document with two entries (paid now, discount) and two log
// rows each; then the statistics the program takes of a file written in bulk
// (bench::AsTheProgramKeepsIt).
// Counters: list_ms, plain_ms and plain_json_ms (best of the iterations),
// rows (headers read), plain_rows (rows of the four SELECTs) and ratio =
// list_ms / plain_ms. Goal: the list read at most 3 times
// the plain SELECTs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoals.h"
#include "BenchLines.h"
#include "BenchRaw.h"
#include "core/uDataPostEx.h"
#include "core/uSQLiteDB.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using bench::Counter;
using bench::IdOf;
using bench::Seconds;
using bench::TClock;

constexpr int kDocs = 100000;
constexpr int kLinesPerDoc = 10;
constexpr int kDocsPerMonth = 2000;
// the month read: the 31st, 2024-07

const std::string kFixed = "1001, 1, 1, 1, '2024-07-31 10:00:00', " + IdOf('U', "1");

struct TBenchDB {
  TTestDB DB;
  TTestLogon Logon;

  TBenchDB() {
    RegisterStockRoutes();
    SQLiteDB->Start();
    SQLiteDB->ExecSql("INSERT INTO b_depot (dp_ID, dp_Name, UserCode, AccBookID, State) VALUES (" + IdOf('D', "1") +
                      ", '主仓', 1001, 1, 1)");
    SQLiteDB->ExecSql("INSERT INTO b_fnaccount (fa_ID, fa_Name, UserCode, AccBookID, State) VALUES (" +
                      IdOf('F', "1") + ", '现金', 1001, 1, 1)");
    SQLiteDB->ExecSql(Counter(200) + "INSERT INTO c_customer (cn_ID, cn_Name, cn_IsCust, UserCode, State) SELECT " +
                      IdOf('A', "i") + ", '客户' || i, 1, 1001, 1 FROM n");
    SQLiteDB->ExecSql("INSERT INTO c_customer (cn_ID, cn_Name, cn_IsUser, UserCode, State) VALUES (" + IdOf('U', "1") +
                      ", '录入员', 1, 1001, 1)");
    const std::string date = "date('2022-01-01', '+' || (i / " + std::to_string(kDocsPerMonth) +
                             ") || ' months', '+' || (i % 28) || ' days')";
    SQLiteDB->ExecSql(Counter(kDocs) +
                      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_CustID, sr_DepotID, sr_GuyID,"
                      " sr_SumMoney, sr_Node, AccPer, UserCode, AffltID, AccBookID, UpdateCt, UpdateDate, UserID, State)"
                      " SELECT " + IdOf('H', "i") + ", 203, 'XS' || printf('%08d', i), " + date + ", " +
                      IdOf('A', "i % 200") + ", " + IdOf('D', "1") + ", " + IdOf('U', "1") +
                      ", 550, '备注' || i, CAST(strftime('%Y%m', " + date + ") AS INTEGER), " + kFixed + ", 1 FROM n");
    const std::string doc = "(i / " + std::to_string(kLinesPerDoc) + ")";
    SQLiteDB->ExecSql(Counter(kDocs * kLinesPerDoc) +
                      "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_CmNM, sre_Unit, sre_Num,"
                      " sre_Price, sre_Amount, sre_BNum, sre_DepotID, sre_Node, sre_Auditing, AccPer, UserCode, AffltID,"
                      " AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " + IdOf('E', "i") + ", " +
                      IdOf('H', doc) + ", 203, " + IdOf('C', "i % 500") +
                      ", '商品' || (i % 500), '个', 1 + i % 10, 10, 10 * (1 + i % 10), 1 + i % 10, " + IdOf('D', "1") +
                      ", CASE WHEN i % 7 = 0 THEN '加急' ELSE '' END, 1, 202407, " + kFixed + ", 1 FROM n");
    SQLiteDB->ExecSql(Counter(kDocs) +
                      "INSERT INTO f_finance (fn_ID, fn_TypeID, fn_SRID, fn_IsSR, UserCode, AffltID, AccBookID, UpdateCt,"
                      " UpdateDate, UserID, State) SELECT " + IdOf('N', "i") + ", 601, " + IdOf('H', "i") + ", 2, " +
                      kFixed + ", 1 FROM n");
    SQLiteDB->ExecSql(Counter(kDocs * 2) +
                      "INSERT INTO f_financee (fne_ID, fne_FNID, fne_SRID, fne_SbjCode, fne_Somm, fne_Money, fne_FnAccID,"
                      " UserCode, AffltID, AccBookID, UpdateCt, UpdateDate, UserID, State) SELECT " + IdOf('M', "i") +
                      ", " + IdOf('N', "i / 2") + ", " + IdOf('H', "i / 2") +
                      ", CASE i % 2 WHEN 0 THEN 2301 ELSE 2101 END, CASE i % 2 WHEN 0 THEN '现结' ELSE '优惠' END,"
                      " CASE i % 2 WHEN 0 THEN 500 ELSE 50 END, " + IdOf('F', "1") + ", " + kFixed + ", 1 FROM n");
    SQLiteDB->ExecSql(Counter(kDocs * 2) +
                      "INSERT INTO s_userlog (ul_ID, ul_SourceID, ul_Date, ul_EditType, UserCode, AffltID, AccBookID,"
                      " UpdateCt, UpdateDate, UserID, State) SELECT " + IdOf('L', "i") + ", " + IdOf('H', "i / 2") +
                      ", '2024-07-31 10:00:00', CASE i % 2 WHEN 0 THEN '保存' ELSE '审核' END, " + kFixed +
                      ", 1 FROM n");
    SQLiteDB->Commit();
    bench::AsTheProgramKeepsIt(*SQLiteDB);
  }
};

TBenchDB& Bench() {
  static std::unique_ptr<TBenchDB> db(new TBenchDB());
  return *db;
}

// The plain reads: the month's headers, and their lines, entries and log
// rows, each one SELECT through the indexes.
std::vector<std::string> PlainSelects() {
  const std::string from = " FROM m_stockrecord AS SR";
  const std::string where = " WHERE SR.UserCode = 1001 AND SR.AccBookID = 1 AND SR.State > 0"
                            " AND SR.sr_TypeID IN (203) AND SR.sr_Date BETWEEN '2024-07-01' AND '2024-07-31'";
  return {"SELECT SR.*" + from + where + " ORDER BY SR.sr_Date DESC, SR.sr_Code DESC",
          "SELECT HEX(E.sre_SRID) AS sre_SRID, E.sre_TypeID, E.sre_CmNM, E.sre_Unit, E.sre_Num,"
          " E.sre_Price, E.sre_Amount, E.sre_IsIMEI, E.sre_IMEI, E.sre_Node" + from +
              " INNER JOIN m_stockrecorde AS E ON E.sre_SRID = SR.sr_ID" + where,
          "SELECT HEX(FE.fne_SRID) AS fne_SRID, FE.fne_SbjCode, FE.fne_Somm, FE.fne_Money,"
          " SC.sc_Group, SC.sc_Name, FA.fa_Name" + from +
              " INNER JOIN f_financee AS FE ON FE.fne_SRID = SR.sr_ID"
              " INNER JOIN f_finance AS F ON F.fn_ID = FE.fne_FNID"
              " LEFT JOIN s_sbjcode AS SC ON SC.sc_ID = FE.fne_SbjCode"
              " LEFT JOIN b_fnaccount AS FA ON FA.fa_ID = FE.fne_FnAccID" + where +
              " AND FE.State = 1 AND F.State = 1",
          "SELECT HEX(L.ul_SourceID) AS ul_SourceID, L.ul_Date, L.ul_EditType, U.cn_Name" + from +
              " INNER JOIN s_userlog AS L ON L.ul_SourceID = SR.sr_ID"
              " LEFT JOIN c_customer AS U ON U.cn_ID = L.UserID" + where};
}

// The plain reads against the engine: every column of every row read in its
// stored type (BenchRaw.h); the seconds, and the rows read.
double EngineReads(bench::TRawDB& raw, size_t& rows) {
  double s = 0;
  rows = 0;
  for (const std::string& sql : PlainSelects()) {
    size_t n = 0;
    s += bench::RawScan(raw, sql, n);
    rows += n;
  }
  return s;
}

// The plain reads through the program's JSON reader (TSQLiteDB::ExecQry):
// what the reader itself costs beside the engine; rows read.
size_t JsonReads() {
  size_t rows = 0;
  for (const std::string& sql : PlainSelects()) rows += SQLiteDB->ExecQry(sql).Length();
  return rows;
}

size_t ListRead() {
  ISuperObject q = ISuperObject::Object();
  q.SetS("ReList", "203");
  q.SetI("SbjJS", 2000);
  q.SetS("DateF", "sr_Date");
  q.SetS("SDate", "2024-07-01");
  q.SetS("EDate", "2024-07-31");
  return DataPostEx.Exe("InvDBRead", "ExReadList", q).Length();
}

void ListReadOfAMonth(benchmark::State& state) {
  TBenchDB& b = Bench();
  bench::TRawDB raw(b.DB.FileName());
  // warm: every read once
  const size_t rows = ListRead();
  size_t engineRows = 0;
  EngineReads(raw, engineRows);
  if (engineRows != JsonReads()) state.SkipWithError("the engine and the JSON reader read different rows");
  double best = 1e9, plain = 1e9, json = 1e9;
  for (auto _ : state) {
    auto t0 = TClock::now();
    const size_t n = ListRead();
    const double s = Seconds(t0);
    if (n != rows) state.SkipWithError("the list changed between reads");
    size_t m = 0;
    plain = std::min(plain, EngineReads(raw, m));
    t0 = TClock::now();
    JsonReads();
    json = std::min(json, Seconds(t0));
    best = std::min(best, s);
    state.SetIterationTime(s);
  }
  state.counters["rows"] = double(rows);
  state.counters["plain_rows"] = double(engineRows);
  state.counters["list_ms"] = best * 1e3;
  state.counters["plain_ms"] = plain * 1e3;
  state.counters["plain_json_ms"] = json * 1e3;
  state.counters["ratio"] = plain > 0 ? best / plain : 0;
  bench::Goal("list read of one month (2,000 of 100,000 documents, 1,000,000 lines) / plain indexed SELECTs",
              plain > 0 ? best / plain : 0, 3);
}

BENCHMARK(ListReadOfAMonth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCH_MAIN_WITH_GOALS();
