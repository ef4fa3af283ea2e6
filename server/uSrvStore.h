#pragma once
// TSrvStore: the stand-in server's own database. It is a copy of the shipped
// database file (same SQLCipher key, same tables and keys) kept in the
// server's data folder, with one table of its own: the change counter of
// every company. Every row the server writes for a company is stamped with
// that company's counter in UpdateCt, so a client that last saw counter n
// receives every row stamped above n.
//
// Requests run side by side. Writes take turns: each one is a TSrvWrite, one
// transaction of the write connection (the connection of the process,
// SQLiteDB). Reads do not wait for them: a request reads through a read
// connection of its own (TSrvReading), which sees what was committed when
// each statement began (the file is kept in write-ahead-log mode).

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"

// Requests served at once (the HTTP side's workers); the store keeps a read
// connection for each, so that no request waits for one.
inline constexpr std::size_t cSrvMaxRequests = 64;
// Rows of one run of a large write (TSrvStore::WriteInRuns).
inline constexpr std::size_t cSrvWriteRun = 2000;

class TSrvStore {
 public:
  // Opens <dataFolder>/hs-server.db; a missing file is made from the shipped
  // database file of the program folder (or from shippedFile when given). A
  // file that is empty, or that is not a database of this program, is refused
  // (std::runtime_error) and left as it is. A file of an earlier build is
  // upgraded first (core/uDBUpgrade); one of a later build, or one whose
  // upgrade fails, is refused as it was. The write connection becomes the
  // connection of this process (SQLiteDB).
  explicit TSrvStore(const std::string& dataFolder, const std::string& shippedFile = "");
  ~TSrvStore();
  TSrvStore(const TSrvStore&) = delete;
  TSrvStore& operator=(const TSrvStore&) = delete;

  const std::string& DataFolder() const { return FDataFolder; }

  // The connection the calling thread reads and writes through: the write
  // connection inside the thread's TSrvWrite (or outside any request, at
  // start-up), else the read connection of its TSrvReading.
  TSQLiteDB& DB();
  // The write connection.
  TSQLiteDB& Writer() { return *FDB; }

  // Runs work in a TSrvWrite at once when no other write is under way;
  // otherwise hands it to the store's background writer, which runs it after
  // the writes before it. For bookkeeping that no answer waits for (the date
  // and count of a logon). A failure of such work is only reported on the
  // console.
  void WriteSoon(std::function<void()> work);

  // The company's counter now (0 before its first change).
  int64_t Counter(int64_t userCode);
  // Raises the company's counter by one and answers the new value; call it
  // inside the caller's write, once per request that writes.
  int64_t NextCounter(int64_t userCode, const std::string& dateText);

  // Writes rows (a row or an array of rows) of a company table as a server
  // write, inside the caller's write: UserCode forced to the company, UpdateCt
  // stamped, then insert or ignore and update by primary key. A row whose key
  // belongs to another company, or whose key is empty, is refused.
  void WriteRows(const std::string& table, ISuperObject rows, int64_t userCode, int64_t counter,
                 const std::string& dateText);
  // The same for rows given as the text of their JSON array, read from the
  // text without making a value of each (TJsonFlatRows): the same rows
  // stored and the same refusals. False, with nothing read from the store or
  // written, when a row is not a flat object (its text is then to be parsed
  // and written by WriteRows).
  bool WriteRowsText(const std::string& table, std::string_view rowsText, int64_t userCode, int64_t counter,
                     const std::string& dateText);

  // Writes the rows of several tables of one request (table, rows) as
  // WriteRows does, in runs of at most cSrvWriteRun rows: each run is a write
  // of its own with the company's next counter, and the turn to write passes
  // on between runs, so that a large import does not hold other companies'
  // writes up for its whole length. Every key is checked against the other
  // companies' rows before the first run: a refused request writes nothing.
  // Call it outside any write.
  void WriteInRuns(const std::vector<std::pair<std::string, ISuperObject>>& parts, int64_t userCode,
                   const std::string& dateText);

  // One row / all rows of a table or view without any company scope
  // (identifier columns as hexadecimal text); a null reference when none.
  ISuperObject Row(const std::string& table, const std::string& where);
  ISuperObject Rows(const std::string& table, const std::string& where, const std::string& order = "");

  // The physical tables whose rows clients upload and receive.
  const std::set<std::string>& SyncTables() const { return FSyncTables; }

  // Next free integer id of an INTEGER key column (MAX + 1, at least 1).
  int64_t NextID(const std::string& table, const std::string& column);

 private:
  friend class TSrvWrite;
  friend class TSrvReading;
  void Prepare();
  // Refuses rows whose key another company holds, read through db.
  void CheckOwner(TSQLiteDB& db, const std::string& table, const ISuperObject& rows, int64_t userCode);
  TSQLiteDB* LeaseReader();
  void ReturnReader(TSQLiteDB* reader);
  void RunLater();

  std::string FDataFolder;
  TSQLiteDB* FDB = nullptr;
  std::set<std::string> FSyncTables;

  // Whose turn it is to write; the writers waiting for it and the turns
  // taken so far (a run of a large write lets a waiting writer go first).
  std::mutex FWriteTurn;
  std::atomic<int> FWaitingWriters{0};
  std::atomic<uint64_t> FTurnsTaken{0};
  std::unique_lock<std::mutex> TakeTurn();

  // Read connections: opened when needed, kept for the next request.
  std::mutex FReadersLock;
  std::condition_variable FReaderFree;
  std::vector<std::unique_ptr<TSQLiteDB>> FReaders;
  std::vector<TSQLiteDB*> FIdle;

  // The background writer of WriteSoon.
  std::mutex FLaterLock;
  std::condition_variable FLaterWake;
  std::deque<std::function<void()>> FLater;
  bool FStopping = false;
  std::thread FLaterThread;
};

// One write of the store: waits for its turn, then begins a transaction on
// the write connection; Commit() commits it, and leaving the scope without
// Commit() (a return or an exception) rolls it back. Either way the turn
// passes on when the scope ends.
class TSrvWrite {
 public:
  explicit TSrvWrite(TSrvStore& store) : TSrvWrite(store, store.TakeTurn()) {}
  void Commit() { FTx.Commit(); }

 private:
  friend class TSrvStore;
  // With the turn already taken.
  TSrvWrite(TSrvStore& store, std::unique_lock<std::mutex> turn) : FTurn(std::move(turn)), FTx(store.Writer()) {}

  std::unique_lock<std::mutex> FTurn;  // before the transaction: taken first, given back last
  TTransaction FTx;
};

// A request's reading: a read connection of the store for the calling thread
// while the object lives.
class TSrvReading {
 public:
  explicit TSrvReading(TSrvStore& store);
  ~TSrvReading();
  TSrvReading(const TSrvReading&) = delete;
  TSrvReading& operator=(const TSrvReading&) = delete;

 private:
  TSrvStore& FStore;
  TSQLiteDB* FReader;
  TSQLiteDB* FOuter;  // the thread's reading before this one
};

// A text value for a SQL condition: escaped as the data layer stores texts, quoted.
std::string SrvText(std::string_view text);
// The current accounting period of a date text "yyyy-mm-dd..." (yyyymm).
int64_t SrvPeriodOf(const std::string& dateText);
