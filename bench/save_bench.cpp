// Save-and-audit of a 20-line sale through the request gateway, against a
// history of 0, 100,000 and 1,000,000 posted lines; beside it the same save
// without the audit (a book that audits by hand), which shows what the
// posting costs apart from the writing. The large histories run few
// iterations: one save-and-audit against them takes seconds.
//
// The history is written by plain INSERTs before timing: pairs of a receipt
// (purchase, 10 pieces) and an issue (sale, 8 pieces, linked to the receipt)
// over 20 commodities in one depot, ten lines to a document, older than the
// sale; then every key is costed once, as posting its documents would have. The sale has one line per commodity, so its audit re-costs and
// re-balances 20 keys of history / 20 lines each.
//
// Counters: docs_per_s (saves with audit per second), raw_docs_per_s (the same
// header, lines and fund rows inserted with plain INSERTs in one transaction
// per document) and ratio (raw time / save time per document; how many times
// slower the whole posting road is than writing its rows).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"
#include "shell/uUserMain.h"
#include "stock/uInvAuditDBIO.h"
#include "stock/uStockRoutes.h"
#include "support/TestDB.h"

namespace {

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

constexpr int kCms = 20;
const std::string kDepot = "D0000000000000000000000000000001";
const std::string kCust = "A0000000000000000000000000000001";
const std::string kAcc = "F0000000000000000000000000000001";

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

// pairs receipts and issues, ten lines to a document, every line a key time
// older than today; written with plain SQL in one transaction
void History(long long lines) {
  if (lines <= 0) return;
  const long long pairs = lines / 2;
  const int64_t t0 = TUserMain::LocalToStamp(Today() - 400);
  std::string cms;
  for (int i = 0; i < kCms; ++i) cms += std::string(cms.empty() ? "" : " UNION ALL ") + "SELECT " +
                                        std::to_string(i) + " AS n, " + TSqlMerge::X(Cm(i)) + " AS id";
  const std::string fixed = "1001, 1, 1, 202601, 1";  // UserCode, AccBookID, AffltID, AccPer, State
  SQLiteDB->Start();
  SQLiteDB->ExecSql("CREATE TEMP TABLE hp (k INTEGER PRIMARY KEY, i BLOB, o BLOB);"
                    "CREATE TEMP TABLE hd (j INTEGER PRIMARY KEY, i BLOB, o BLOB);"
                    "CREATE TEMP TABLE hc (n INTEGER PRIMARY KEY, id BLOB);"
                    "INSERT INTO hc " + cms + ";"
                    "WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < " +
                    std::to_string(pairs - 1) + ") INSERT INTO hp SELECT k, randomblob(16), randomblob(16) FROM s;"
                    "INSERT INTO hd SELECT k / 10, randomblob(16), randomblob(16) FROM hp GROUP BY k / 10;");
  SQLiteDB->ExecSql(
      "INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Code, sr_Date, sr_DepotID, sr_Auditing, UserCode, AccBookID, "
      "AffltID, AccPer, State) SELECT i, 102, 'H' || j, '2025-01-01', " + TSqlMerge::X(kDepot) + ", 1, " + fixed +
      " FROM hd UNION ALL SELECT o, 202, 'S' || j, '2025-01-01', " + TSqlMerge::X(kDepot) + ", 1, " + fixed + " FROM hd;");
  const std::string line =
      "INSERT INTO m_stockrecorde (sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_Amount, "
      "sre_BAmount, sre_CostNum, sre_CostAmount, sre_Time, sre_OldTime, sre_Auditing, UserCode, AccBookID, AffltID, "
      "AccPer, State) SELECT ";
  SQLiteDB->ExecSql(line + "p.i, d.i, 102, c.id, " + TSqlMerge::X(kDepot) +
                    ", 10, 10, 50, 50, 10, 50, " + std::to_string(t0) + " + p.k * 20, " + std::to_string(t0) +
                    " + p.k * 20, 1, " + fixed + " FROM hp AS p INNER JOIN hd AS d ON d.j = p.k / 10 INNER JOIN hc "
                    "AS c ON c.n = p.k % " + std::to_string(kCms) + ";");
  SQLiteDB->ExecSql(line + "p.o, d.o, 202, c.id, " + TSqlMerge::X(kDepot) +
                    ", 8, 8, 96, 96, 8, 40, " + std::to_string(t0) + " + p.k * 20 + 10, " + std::to_string(t0) +
                    " + p.k * 20 + 10, 1, " + fixed + " FROM hp AS p INNER JOIN hd AS d ON d.j = p.k / 10 INNER JOIN "
                    "hc AS c ON c.n = p.k % " + std::to_string(kCms) + ";");
  for (const char* t : {"i_invacce (ive_InID, ive_OutID, ive_Num, ive_Amount", "i_invaccp (ivp_InID, ivp_OutID, ivp_Num, ivp_Amount"})
    SQLiteDB->ExecSql(std::string("INSERT INTO ") + t +
                      ", UserCode, AccBookID, AffltID, AccPer, State) SELECT i, o, 8, 40, " + fixed + " FROM hp;");
  // the balance rows the history leaves: 2 pieces at 5 of every pair
  SQLiteDB->ExecSql("INSERT INTO i_inv (i_ID, i_CmID, i_DepotID, i_Num, i_Amount, i_Price, UserCode, AccBookID, "
                    "AffltID, AccPer, State) SELECT randomblob(16), c.id, " + TSqlMerge::X(kDepot) +
                    ", 2.0 * COUNT(*), 10.0 * COUNT(*), 5, " + fixed +
                    " FROM hp AS p INNER JOIN hc AS c ON c.n = p.k % " + std::to_string(kCms) + " GROUP BY c.id;"
                    "DROP TABLE hp; DROP TABLE hd; DROP TABLE hc;");
  SQLiteDB->Commit();
  SQLiteDB->ExecSql("ANALYZE;");
  // The history as costing leaves it when its documents are posted: each key
  // costed once over all its lines.
  std::vector<std::pair<TInvCostKeyID, int64_t>> keys;
  for (int i = 0; i < kCms; ++i) keys.push_back({TInvAuditDBIOBase::KeyOf(kDepot, Cm(i), ""), 0});
  TInvAuditDBIOBase costing;
  SQLiteDB->Start();
  costing.ReckonKeys(keys);
  SQLiteDB->Commit();
}

ISuperObject Sale(long long n) {
  const std::string id = Hex32('5', n);
  ISuperObject sr = ISuperObject::Object();
  sr.SetS("sr_ID", id);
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
    e.SetS("sre_ID", Hex32('6', n * 100 + i));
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
  srf.SetS("fn_ID", Hex32('7', n));
  srf.SetI("fn_TypeID", 601);
  srf.SetI("fn_IsSR", 2);
  srf.SetI("State", 1);
  ISuperObject srfe = ISuperObject::Array();
  ISuperObject e = ISuperObject::Object();
  e.SetS("fne_ID", Hex32('8', n));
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

// The rows of a saved sale, as plain INSERTs in one transaction.
void RawInsert(const ISuperObject& req) {
  SQLiteDB->Start();
  SQLiteDB->InsertData(diSR, req.O("SR"));
  for (const ISuperObject& e : req.A("SRE")) {
    ISuperObject l = e.Clone();
    l.SetS("sre_SRID", req.O("SR").S("sr_ID"));
    SQLiteDB->InsertData(diSRE, l);
  }
  ISuperObject fn = req.O("SRF").Clone();
  fn.SetS("fn_SRID", req.O("SR").S("sr_ID"));
  SQLiteDB->InsertData(diFn, fn);
  for (const ISuperObject& e : req.A("SRFE")) {
    ISuperObject f = e.Clone();
    f.SetS("fne_FNID", fn.S("fn_ID"));
    f.SetS("fne_SRID", fn.S("fn_SRID"));
    SQLiteDB->InsertData(diFnE, f);
  }
  SQLiteDB->Commit();
}

void BM_SaveSale(benchmark::State& state) {
  const long long history = state.range(0);
  const bool audit = state.range(1) != 0;
  TTestDB db;
  TTestLogon logon;
  TUserMain book;
  ISuperObject reply = ISuperObject::Object();
  // audit 0: a book that audits by hand, the sale saved without its audit
  reply.SetO("AccBook", ISuperObject::Parse(audit ? R"({"ab_ID":1,"ab_IsAdu":0})" : R"({"ab_ID":1,"ab_IsAdu":1})"));
  book.InitData(reply);
  UserMainDB = &book;
  RegisterStockRoutes();
  MasterRows();
  const auto prep = TClock::now();
  History(history);
  state.counters["prepare_s"] = Seconds(prep);

  long long n = 0;
  double saveSec = 0, rawSec = 0;
  for (auto _ : state) {
    ISuperObject req = Sale(++n);
    req.SetI("IsAudit", audit ? 1 : 0);
    auto t = TClock::now();
    ISuperObject ans = DataPostEx.Save("InvDBSave", "ExSave", req);
    const double s = Seconds(t);
    if (!ans.O("SR").IsObject() || ans.O("SR").Count() == 0) state.SkipWithError(ans.AsJSon().c_str());
    ISuperObject raw = Sale(1000000 + n);
    t = TClock::now();
    RawInsert(raw);
    const double r = Seconds(t);
    state.SetIterationTime(s);
    saveSec += s;
    rawSec += r;
  }
  UserMainDB = nullptr;
  state.counters["docs_per_s"] = n / saveSec;
  state.counters["raw_docs_per_s"] = n / rawSec;
  state.counters["ratio"] = saveSec / rawSec;
}

}  // namespace

// args: history lines, audit (1 save and audit, 0 save only)
BENCHMARK(BM_SaveSale)->Args({0, 1})->Args({0, 0})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSale)->Args({100000, 1})->Args({100000, 0})->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_SaveSale)->Args({1000000, 1})->Args({1000000, 0})->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

BENCHMARK_MAIN();
