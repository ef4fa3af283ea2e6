#pragma once
// The statements a connection runs while a TStatementLog lives, each text
// once (trigger programs, reported as comments, left out), and the engine's
// handle of the program's connection: for tests of the plans of what a run
// really executes.

#include <sqlite3.h>

#include <set>
#include <string>

#include "core/uSQLiteDB.h"

inline sqlite3* HandleOf(TSQLiteDB& db) {
  sqlite3* h = nullptr;
  db.ForEachRow("SELECT 1", [&](sqlite3_stmt* st) { h = sqlite3_db_handle(st); });
  return h;
}

class TStatementLog {
public:
  explicit TStatementLog(sqlite3* db) : FDB(db) { sqlite3_trace_v2(FDB, SQLITE_TRACE_STMT, &TStatementLog::Seen, this); }
  ~TStatementLog() { sqlite3_trace_v2(FDB, 0, nullptr, nullptr); }
  TStatementLog(const TStatementLog&) = delete;
  TStatementLog& operator=(const TStatementLog&) = delete;
  const std::set<std::string>& Texts() const { return FTexts; }

private:
  static int Seen(unsigned, void* self, void* stmt, void* text) {
    const char* t = static_cast<const char*>(text);
    if (t && std::string(t).rfind("--", 0) != 0)
      static_cast<TStatementLog*>(self)->FTexts.insert(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
    return 0;
  }
  sqlite3* FDB;
  std::set<std::string> FTexts;
};
