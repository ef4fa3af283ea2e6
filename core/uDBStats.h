#pragma once
// The statistics of the user's file: the rows of "sqlite_stat1" that ANALYZE
// writes and by which the engine chooses between the indexes of a query. A
// file without them is planned by guesses, and a file whose tables grew
// tenfold since is planned for the small book it was.
//
// TDBStats keeps them current for one connection while it lives:
//   - at once when they are stale (IsStale, judged on its own thread);
//   - after every transaction of the connection that changed at least
//     cLargeWriteRows rows (an import, a synchronisation that brought much);
//   - when asked (Request: after a monthly closing, RequestDBStats).
// ANALYZE runs on a thread of the object's own through the connection, so a
// thread that needs the connection meanwhile waits for it as for any other
// statement (the main thread keeps its window answering through the wait
// hook). Requests made while a run is under way make one more run after it.
// The destructor waits for a run under way and drops those still asked for.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class TSQLiteDB;

// The rows a transaction must change before the statistics are taken again.
inline constexpr int64_t cLargeWriteRows = 5000;

class TDBStats {
 public:
  explicit TDBStats(TSQLiteDB& db, int64_t largeWriteRows = cLargeWriteRows);
  ~TDBStats();
  TDBStats(const TDBStats&) = delete;
  TDBStats& operator=(const TDBStats&) = delete;

  // A run of ANALYZE as soon as the thread is free.
  void Request();
  // A run when IsStale finds the statistics stale.
  void RequestIfStale();
  // Waits until no run is under way or asked for.
  void Wait();
  // Runs done so far; the message of the last run that failed ("" if none).
  int Runs();
  std::string LastError();

  // Whether the file has no statistics, or one of its large tables (the
  // document lines, documents, fund entries and documents, commodities and
  // partners) holds at least a hundred rows and a quarter more or fewer
  // than its statistics counted (a table not counted at all: stale).
  static bool IsStale(TSQLiteDB& db);

  // The keeper of the program's connection (set by the start-up), or nullptr.
  static TDBStats* Program();
  static void SetProgram(TDBStats* stats);

 private:
  enum TWant { wNone, wCheck, wRun };
  void Ask(TWant want);
  void Work();

  TSQLiteDB& FDB;
  std::mutex FLock;
  std::condition_variable FWake, FIdle;
  TWant FWant = wNone;
  bool FBusy = false;
  bool FStop = false;
  int FRuns = 0;
  std::string FLastError;
  std::thread FThread;
};

// Asks the program's keeper for a run of ANALYZE (nothing without one).
void RequestDBStats();
