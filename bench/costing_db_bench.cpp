// Re-costing one key after a back-dated receipt, through the database: the
// receipt is stored and posted, and the costing step of its line loads the
// key, re-costs it and stores the links that changed.
//
// A key of 1,000, 10,000 or 100,000 lines (receipts and issues in turn, every
// issue covered, links stored, costed once) gets a receipt dated at 0 %, 50 %
// or 99 % of its history. Each iteration times the costing of the receipt's
// line and the COMMIT of its transaction (the raw baseline times its inserts
// to their COMMIT too); afterwards, untimed, the receipt is taken out again
// and the key costed back to what it was. The counters give the median time
// of the iterations and of their COMMITs alone, the lines from the receipt
// on, the lines the run read, the time of a full run over the same key (from
// its first line, nothing to store, rolled back) and the ratio of the two,
// and the figures the run told its progress hook (progress_told: a counting
// hook is installed, as the program's screens install theirs; a run of more
// than about a second tells some, a short one none).
//
// Two histories: "turnover" 1 issues what each receipt brought in (stock is
// used up over and over, as in most trades), so a run reads the key only from
// a little before the receipt; "turnover" 0 issues a little less each time,
// so stock from the start of the history is still on hand and a run reads the
// key from the costing checkpoint before the receipt, with the receipts still
// open there (the whole key for a receipt before every checkpoint).
//
// Goal: a receipt at the start of a 100,000-line key costs at most 3 times
// inserting the links it changes raw (raw_links_ms: as many new rows, with
// the fixed columns, into the link table of a copy of the file in one
// transaction, on a connection with the program's settings; BenchRaw.h).
// Goal: a receipt late in a 100,000-line key (at 99 %) takes at most 0.1 s.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "BenchGoals.h"
#include "BenchRaw.h"
#include "CostHistory.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "stock/uCostProgress.h"
#include "stock/uInvAuditDBIO.h"
#include "support/TestDB.h"

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point from) { return std::chrono::duration<double>(TClock::now() - from).count(); }

std::string Hex(char tag, int64_t i) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%c%031lld", tag, static_cast<long long>(i));
  return buf;
}

const std::string kDepot = Hex('D', 1);
constexpr size_t kBatch = 400;

// One database for every size; each size and method has its own commodity.
struct TBenchDB {
  TTestDB DB;
  TTestLogon Logon;
  std::map<std::tuple<int, int, int>, std::string> Keys;   // (lines, fifo, turnover) -> commodity

  TBenchDB() {
    SQLiteDB->ExecSql("INSERT OR REPLACE INTO " + TSqlMerge::T(diRecordno) +
                      " (re_ID, re_Name, re_Type, re_Prefix, re_Coe, re_Refund, re_IsStock, State) VALUES"
                      " (102, '采购入库', 2, 'CG', -1, 1, 1, 1), (202, '销售出库', 3, 'XS', 1, 1, 1, 1)");
  }

  // The commodity whose key holds `lines` posted lines at times 10, 20, ...
  // (a receipt, then an issue of a little less) with their links stored.
  const std::string& Key(int lines, bool fifo, bool turnover) {
    auto it = Keys.find({lines, fifo, turnover});
    if (it != Keys.end()) return it->second;
    const int64_t tag = int64_t(lines) * 10 + (fifo ? 1 : 0) + (turnover ? 2 : 0);
    const std::string cm = Hex('C', tag);
    SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diCmmdt) + " (c_ID, c_Name, c_CostAccID) VALUES (" +
                      TSqlMerge::X(cm) + ", 'bench', " + (fifo ? "2" : "1") + ")");
    bench::TCostHistory history(turnover);
    std::vector<TCostRow> rows;
    std::string values;
    SQLiteDB->Start();
    auto flush = [&](const std::string& table, const std::string& cols, std::string& v) {
      if (v.empty()) return;
      SQLiteDB->ExecSql("INSERT INTO " + table + " (" + cols + ") VALUES " + v);
      v.clear();
    };
    const std::string lineCols =
        "sre_ID, sre_SRID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_CostNum, sre_CostAmount,"
        " sre_Time, sre_OldTime, sre_CostAccID, sre_Auditing, State";
    for (int i = 0; i < lines; ++i) {
      TCostRow r;
      r.ID = Hex('E', tag * 1000000 + i);
      r.Seq = i;
      history.Figures(r, i, rows);
      if (!values.empty()) values += ",";
      values += "(" + TSqlMerge::X(r.ID) + "," + TSqlMerge::X(Hex('A', tag * 1000000 + i)) + "," +
                (r.Dir == TCostDir::In ? "102" : "202") + "," + TSqlMerge::X(cm) + "," + TSqlMerge::X(kDepot) + "," +
                std::to_string(r.Num) + "," + std::to_string(r.Num) + "," + std::to_string(r.Num) + "," +
                std::to_string(r.Amount) + "," + std::to_string(r.Time) + "," + std::to_string(r.Time) + "," +
                (fifo ? "2" : "1") + ",1,1)";
      if ((i + 1) % kBatch == 0) flush(TSqlMerge::T(diSRE), lineCols, values);
      rows.push_back(std::move(r));
    }
    flush(TSqlMerge::T(diSRE), lineCols, values);
    TCostKey key = TInvCostCore::MakeKey(fifo ? TCostMethod::FIFO : TCostMethod::MovingAverage, rows, {});
    TInvCostCore::RecostAll(key);
    std::string e;
    for (size_t i = 0; i < key.Links.size(); ++i) {
      const TCostLinkID l = TInvCostCore::ToID(key, key.Links[i]);
      if (!e.empty()) e += ",";
      e += "(" + TSqlMerge::X(l.InID) + "," + TSqlMerge::X(l.OutID) + "," + std::to_string(l.Num) + "," +
           TFun::FloatToStrB(l.Amount, 10) + ",1)";
      if ((i + 1) % kBatch == 0) flush(TSqlMerge::T(diInvacce), "ive_InID, ive_OutID, ive_Num, ive_Amount, State", e);
    }
    flush(TSqlMerge::T(diInvacce), "ive_InID, ive_OutID, ive_Num, ive_Amount, State", e);
    SQLiteDB->Commit();
    // The key as costing leaves it when its lines are posted: costed once
    // over all its lines.
    TInvAuditDBIOBase costing;
    SQLiteDB->Start();
    costing.ReckonKeys({{TInvAuditDBIOBase::KeyOf(kDepot, cm, ""), 0}});
    SQLiteDB->Commit();
    return Keys.emplace(std::make_tuple(lines, fifo, turnover), cm).first->second;
  }
};

TBenchDB& Bench() {
  static std::unique_ptr<TBenchDB> db(new TBenchDB());
  return *db;
}

ISuperObject LineRow(const std::string& id, int type, const std::string& cm, int64_t time, bool fifo) {
  ISuperObject l = ISuperObject::Object();
  l.SetS("sre_ID", id);
  l.SetI("sre_TypeID", type);
  l.SetS("sre_CmID", cm);
  l.SetS("sre_DepotID", kDepot);
  l.SetS("sre_IMEI", "");
  l.SetI("sre_CostAccID", fifo ? 2 : 1);
  l.SetI("sre_Time", time);
  l.SetI("sre_OldTime", 0);
  return l;
}

// The raw baseline of a run that changed `links` links: as many new link
// rows inserted into the link table with the fixed columns a run gives them, in a copy of the benchmark's file on a
// connection with the program's settings (BenchRaw.h), from BEGIN to COMMIT;
// the median seconds of three copies.
double RawLinks(size_t links) {
  const ISuperObject fixed = TSqlMerge::FxdCol_9(true);
  ISuperObject e = ISuperObject::Array();
  for (size_t i = 0; i < links; ++i) {
    ISuperObject a = ISuperObject::Object();
    for (const auto& [name, value] : fixed.Members()) a.SetO(name, value);
    a.SetS("ive_InID", Hex('F', int64_t(i)));
    a.SetS("ive_OutID", Hex('F', int64_t(i) + 1000000000));
    a.SetD("ive_Num", 8);
    a.SetD("ive_Amount", 40.25);
    a.SetI("State", 1);
    e.Add(a);
  }
  const bench::TRawRows re = bench::RawRowsOf(TSqlMerge::T(diInvacce), e);
  SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
  std::vector<double> took;
  for (int i = 0; i < 3; ++i) {
    TTempDir dir;
    std::filesystem::copy_file(SQLiteDB->FileName(), dir.File("raw.db"));
    bench::TRawDB raw(dir.File("raw.db"));
    took.push_back(raw.Insert({&re}));
  }
  return bench::Median(took);
}

// Takes the back-dated receipt out again after a timed run has committed it:
// the line deleted and its key re-costed from the start, then the links the
// two runs left voided deleted and the key costed once more, so that the next
// run meets the key as the first did (every link valid, the checkpoints of a
// run over the whole key), and the write-ahead log emptied into the file, so
// that the next timed COMMIT carries no part of this work. Untimed.
void TakeOut(TInvAuditDBIOBase& io, const std::string& id, const std::string& cm) {
  const std::string x = TSqlMerge::X(id);
  const std::string keyLines =
      "SELECT sre_ID FROM " + TSqlMerge::T(diSRE) + " WHERE sre_CmID = " + TSqlMerge::X(cm) + " AND sre_DepotID = " +
      TSqlMerge::X(kDepot);
  const std::vector<std::pair<TInvCostKeyID, int64_t>> key = {{TInvAuditDBIOBase::KeyOf(kDepot, cm, ""), 0}};
  SQLiteDB->Start();
  SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diSRE) + " WHERE sre_ID = " + x);
  io.ReckonKeys(key);
  SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diInvacce) + " WHERE State <> 1 AND (ive_InID = " + x +
                    " OR ive_OutID IN (" + keyLines + "))");
  io.ReckonKeys(key);
  SQLiteDB->Commit();
  // the log emptied, as the raw baseline's copy starts
  SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
}

void BackDatedDB(benchmark::State& state) {
  const int lines = int(state.range(0));
  const int percent = int(state.range(1));
  const bool fifo = state.range(2) != 0;
  const bool turnover = state.range(3) != 0;
  TBenchDB& b = Bench();
  const std::string cm = b.Key(lines, fifo, turnover);
  TInvAuditDBIOBase io;

  // A full run: the key from its first line, with nothing that changes.
  double full = 1e9;
  for (int i = 0; i < 3; ++i) {
    SQLiteDB->Start();
    const auto t0 = TClock::now();
    io.Audit(LineRow(Hex('E', 1), 102, cm, 0, fifo));
    full = std::min(full, Seconds(t0));
    SQLiteDB->Rollback();
  }

  // the progress hook listens, as the program's screens install it: its
  // counting is part of the time (what it hands on is not: no main thread)
  int told = 0;
  SetCostProgressHook([&told](int64_t, int64_t) { ++told; });
  const int at = int(int64_t(lines) * percent / 100);
  const int64_t when = int64_t(at + 1) * 10 - 5;
  const std::string id = Hex('B', 1);
  std::vector<double> took, commits;
  TInvCostStats stats;
  SQLiteDB->ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
  for (auto _ : state) {
    SQLiteDB->Start();
    SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diSRE) +
                      " (sre_ID, sre_TypeID, sre_CmID, sre_DepotID, sre_Num, sre_BNum, sre_CostNum, sre_CostAmount,"
                      " sre_Time, sre_CostAccID, sre_Auditing, State) VALUES (" + TSqlMerge::X(id) + ", 102, " +
                      TSqlMerge::X(cm) + ", " + TSqlMerge::X(kDepot) + ", 12, 12, 12, 30, " + std::to_string(when) +
                      ", " + (fifo ? "2" : "1") + ", 1, 1)");
    // the costing and the COMMIT that makes its writes last, as the raw
    // baseline times its inserts from BEGIN to COMMIT
    const auto t0 = TClock::now();
    told = 0;
    io.Audit(LineRow(id, 102, cm, when, fifo));
    const auto t1 = TClock::now();
    state.counters["progress_told"] = told;
    SQLiteDB->Commit();
    const double s = Seconds(t0);
    commits.push_back(Seconds(t1));
    stats = io.LastStats();
    SetCostProgressHook(nullptr);
    TakeOut(io, id, cm);
    SetCostProgressHook([&told](int64_t, int64_t) { ++told; });
    state.SetIterationTime(s);
    took.push_back(s);
  }
  SetCostProgressHook(nullptr);
  const double each = bench::Median(took);
  state.counters["after"] = double(lines - at);
  state.counters["read"] = double(stats.RowsLoaded);
  state.counters["written"] = double(stats.LinksWritten);
  state.counters["median_ms"] = each * 1e3;
  state.counters["commit_ms"] = bench::Median(commits) * 1e3;
  state.counters["full_ms"] = full * 1e3;
  state.counters["ratio"] = full > 0 ? each / full : 0;
  const std::string history = std::string(fifo ? "first-in first-out" : "moving average") +
                              (turnover ? ", stock used up" : ", stock on hand");
  if (lines == 100000 && percent == 0) {
    const double raw = RawLinks(stats.LinksWritten + stats.LinksVoided);
    state.counters["raw_links_ms"] = raw * 1e3;
    bench::Goal("back-dated receipt at the start of a 100,000-line key (" + history +
                    ") / raw INSERT of the links it changes",
                each / raw, 3);
  }
  if (lines == 100000 && percent == 99)
    bench::GoalSeconds("back-dated receipt late in a 100,000-line key (at 99 %, " + history + "), seconds", each, 0.1);
}

void Args(benchmark::internal::Benchmark* b, int lines) {
  for (int turnover : {1, 0})
    for (int method : {1, 0})
      for (int percent : {0, 50, 99}) b->Args({lines, percent, method, turnover});
  b->ArgNames({"lines", "percent", "fifo", "turnover"});
  b->UseManualTime();
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BackDatedDB)->Apply([](benchmark::internal::Benchmark* b) { Args(b, 1000); })->Iterations(9);
BENCHMARK(BackDatedDB)->Apply([](benchmark::internal::Benchmark* b) { Args(b, 10000); })->Iterations(5);
BENCHMARK(BackDatedDB)->Apply([](benchmark::internal::Benchmark* b) { Args(b, 100000); })->Iterations(3);

}  // namespace

BENCH_MAIN_WITH_GOALS();
