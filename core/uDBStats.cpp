#include "core/uDBStats.h"

#include <atomic>
#include <cstdlib>
#include <exception>

#include "core/uSQLiteDB.h"
#include "core/uThreadStart.h"

namespace {

std::atomic<TDBStats*> gProgram{nullptr};

// The tables that grow with the book, whose row counts decide whether the
// statistics are stale.
constexpr const char* cLargeTables[] = {"m_stockrecorde", "m_stockrecord", "f_financee",
                                        "f_finance", "b_cmmdt", "c_customer"};
// Tables below this many rows never make the statistics stale.
constexpr int64_t cMinRows = 100;

}  // namespace

TDBStats::TDBStats(TSQLiteDB& db, int64_t largeWriteRows) : FDB(db) {
  FThread = std::thread([this] { Work(); });
  FDB.SetLargeWriteHook(largeWriteRows, [this] { Request(); });
}

TDBStats::~TDBStats() {
  FDB.SetLargeWriteHook(0, nullptr);
  TDBStats* self = this;
  gProgram.compare_exchange_strong(self, nullptr);
  {
    std::lock_guard<std::mutex> g(FLock);
    FStop = true;
    FWant = wNone;
  }
  FWake.notify_all();
  if (FThread.joinable()) FThread.join();
}

void TDBStats::Ask(TWant want) {
  {
    std::lock_guard<std::mutex> g(FLock);
    if (FStop || want <= FWant) return;
    FWant = want;
  }
  FWake.notify_all();
}

void TDBStats::Request() { Ask(wRun); }
void TDBStats::RequestIfStale() { Ask(wCheck); }

void TDBStats::Wait() {
  std::unique_lock<std::mutex> lk(FLock);
  FIdle.wait(lk, [this] { return FStop || (!FBusy && FWant == wNone); });
}

int TDBStats::Runs() {
  std::lock_guard<std::mutex> g(FLock);
  return FRuns;
}

std::string TDBStats::LastError() {
  std::lock_guard<std::mutex> g(FLock);
  return FLastError;
}

void TDBStats::Work() {
  BeginEngineThread("statistics");
  std::unique_lock<std::mutex> lk(FLock);
  for (;;) {
    FWake.wait(lk, [this] { return FStop || FWant != wNone; });
    if (FStop) break;
    const TWant want = FWant;
    FWant = wNone;
    FBusy = true;
    lk.unlock();
    std::string error;
    bool ran = false;
    try {
      if (want == wRun || IsStale(FDB)) {
        FDB.Analyze();
        ran = true;
      }
    } catch (const std::exception& e) {
      error = e.what();  // the next request tries again; the plans stay as they were
    }
    lk.lock();
    FBusy = false;
    if (ran) ++FRuns;
    if (!error.empty()) FLastError = error;
    FIdle.notify_all();
  }
  FIdle.notify_all();
}

bool TDBStats::IsStale(TSQLiteDB& db) {
  if (db.ExecQry("SELECT 1 AS x FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'").Length() == 0)
    return true;
  for (const char* table : cLargeTables) {
    if (db.ExecQry(std::string("SELECT 1 AS x FROM sqlite_master WHERE type = 'table' AND name = '") + table + "'")
            .Length() == 0)
      continue;
    const int64_t now = db.GetValueI(std::string("SELECT COUNT(*) AS n FROM ") + table, "n");
    if (now < cMinRows) continue;
    // rows counted: the first number of a statistics row is the rows of its
    // index (of the table, for a full index; fewer for a partial one)
    const int64_t then = db.GetValueI(
        std::string("SELECT IFNULL(MAX(CAST(stat AS INTEGER)), 0) AS n FROM sqlite_stat1 WHERE tbl = '") + table + "'",
        "n");
    if (then <= 0 || std::llabs(now - then) * 4 > then) return true;
  }
  return false;
}

TDBStats* TDBStats::Program() { return gProgram.load(); }
void TDBStats::SetProgram(TDBStats* stats) { gProgram.store(stats); }

void RequestDBStats() {
  if (TDBStats* s = TDBStats::Program()) s->Request();
}
