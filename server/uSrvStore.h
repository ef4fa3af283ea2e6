#pragma once
// TSrvStore: the stand-in server's own database. It is a copy of the shipped
// database file (same SQLCipher key, same tables and keys) kept in the
// server's data folder, with one table of its own: the change counter of
// every company. Every row the server writes for a company is stamped with
// that company's counter in UpdateCt, so a client that last saw counter n
// receives every row stamped above n.
//
// The server runs one request at a time: handlers hold Lock() for their
// whole run.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"

class TSrvStore {
 public:
  // Opens <dataFolder>/hs-server.db; a missing file is made from the shipped
  // database file of the program folder (or from shippedFile when given).
  // The store becomes the connection of this process (SQLiteDB).
  explicit TSrvStore(const std::string& dataFolder, const std::string& shippedFile = "");
  ~TSrvStore();
  TSrvStore(const TSrvStore&) = delete;
  TSrvStore& operator=(const TSrvStore&) = delete;

  TSQLiteDB& DB() { return *FDB; }
  std::mutex& Lock() { return FLock; }

  // The company's counter now (0 before its first change).
  int64_t Counter(int64_t userCode);
  // Raises the company's counter by one and answers the new value; call it
  // inside the caller's transaction, once per request that writes.
  int64_t NextCounter(int64_t userCode, const std::string& dateText);

  // Writes rows (a row or an array of rows) of a company table as a server
  // write: UserCode forced to the company, UpdateCt stamped, then insert or
  // ignore and update by primary key. A row whose key belongs to another
  // company is refused.
  void WriteRows(const std::string& table, ISuperObject rows, int64_t userCode, int64_t counter,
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
  void Prepare();
  std::mutex FLock;
  TSQLiteDB* FDB = nullptr;
  std::set<std::string> FSyncTables;
};

// A text value for a SQL condition: escaped as the data layer stores texts, quoted.
std::string SrvText(std::string_view text);
// The current accounting period of a date text "yyyy-mm-dd..." (yyyymm).
int64_t SrvPeriodOf(const std::string& dateText);
