#pragma once
// The statements a connection runs while a TStatementLog lives, each text
// once (trigger programs, reported as comments, left out), with how many
// times each ran, and the engine's handle of the program's connection: for
// tests of the plans of what a run really executes and of how often a
// reader reads.

#include <sqlite3.h>

#include <map>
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
  // The runs of the statements whose text holds zPart.
  int Runs(const std::string& zPart) const {
    int n = 0;
    for (const auto& [text, runs] : FRuns)
      if (text.find(zPart) != std::string::npos) n += runs;
    return n;
  }

private:
  static int Seen(unsigned, void* self, void* stmt, void* text) {
    const char* t = static_cast<const char*>(text);
    if (t && std::string(t).rfind("--", 0) != 0) {
      auto* log = static_cast<TStatementLog*>(self);
      const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
      log->FTexts.insert(sql);
      ++log->FRuns[sql];
    }
    return 0;
  }
  sqlite3* FDB;
  std::set<std::string> FTexts;
  std::map<std::string, int> FRuns;
};
