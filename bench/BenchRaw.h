#pragma once
// The raw baselines of the database benchmarks: the engine used directly,
// on a connection set up exactly as the program sets up its own
// (TSQLiteDB::OpenConnection: key, page size, page cache, write-ahead log,
// syncing), rows written with one prepared INSERT per table in one
// transaction, their values converted before the clock starts. A baseline
// on other settings (a smaller cache) is slower than the engine need be and
// flatters every ratio taken against it.

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BenchLines.h"
#include "core/uDBStats.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

namespace bench {

// The file as the program keeps it after a book written in bulk: its
// statistics taken when they are stale (core/uDBStats: the program takes
// them at start when stale and after any transaction of 5,000 rows or more),
// then the log checkpointed. A benchmark times the plans the user's file gets.
inline void AsTheProgramKeepsIt(TSQLiteDB& db) {
  if (TDBStats::IsStale(db)) db.Analyze();
  db.ExecSql("PRAGMA wal_checkpoint(TRUNCATE);");
}

// One value of a raw row, typed as the engine stores it.
struct TRawValue {
  int Type = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
  int64_t I = 0;
  double D = 0;
  std::string S;  // text, or the bytes of a blob
};

// Rows of one table ready to bind: the columns, and per row one value each.
struct TRawRows {
  std::string Table;
  std::vector<std::string> Columns;
  std::vector<std::vector<TRawValue>> Rows;
};

// The members of JSON rows that are columns of `table` (the columns of the
// first row), as the engine stores them: the digits of an identifier of a
// BLOB column as its bytes, numbers as numbers, texts as they are. Reads the
// columns through the program's connection.
inline TRawRows RawRowsOf(const std::string& table, const ISuperObject& rows) {
  TRawRows out;
  out.Table = table;
  if (!rows.IsArray() || rows.Length() == 0) return out;
  const ISuperObject cols = TSqlMerge::ColumnsOf(table);
  std::vector<bool> blob;
  for (const auto& [name, value] : rows.At(0).Members()) {
    if (!cols.Has(name)) continue;
    out.Columns.push_back(name);
    blob.push_back(cols.S(name) == "blob");
  }
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  out.Rows.reserve(rows.Length());
  for (const ISuperObject& r : rows) {
    std::vector<TRawValue> values(out.Columns.size());
    for (size_t c = 0; c < out.Columns.size(); ++c) {
      const ISuperObject v = r.O(out.Columns[c]);
      TRawValue& x = values[c];
      if (!v || v.DataType() == stNull) continue;
      if (blob[c]) {
        const std::string hex = r.S(out.Columns[c]);
        x.Type = SQLITE_BLOB;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
          x.S += static_cast<char>(nibble(hex[i]) * 16 + nibble(hex[i + 1]));
      } else if (v.DataType() == stInt || v.DataType() == stBoolean) {
        x.Type = SQLITE_INTEGER;
        x.I = v.AsInteger();
      } else if (v.DataType() == stDouble || v.DataType() == stCurrency) {
        x.Type = SQLITE_FLOAT;
        x.D = r.D(out.Columns[c]);
      } else {
        x.Type = SQLITE_TEXT;
        x.S = r.S(out.Columns[c]);
      }
    }
    out.Rows.push_back(std::move(values));
  }
  return out;
}

class TRawDB {
public:
  explicit TRawDB(const std::string& file) : FDB(TSQLiteDB::OpenConnection(file)) {}
  ~TRawDB() { sqlite3_close_v2(FDB); }
  TRawDB(const TRawDB&) = delete;
  TRawDB& operator=(const TRawDB&) = delete;
  sqlite3* Handle() const { return FDB; }

  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(FDB, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string m = err ? err : sqlite3_errmsg(FDB);
      sqlite3_free(err);
      throw std::runtime_error(m);
    }
  }

  // A table `bare` with the columns of `table` (types, defaults, primary
  // key) and no other index and no trigger.
  void BareCopy(const std::string& table, const std::string& bare) {
    sqlite3_stmt* st = nullptr;
    std::string sql;
    if (sqlite3_prepare_v2(FDB, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &st,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    const std::string head = "CREATE TABLE " + table;
    if (sql.compare(0, head.size(), head) != 0) throw std::runtime_error("no table " + table);
    Exec("CREATE TABLE " + bare + sql.substr(head.size()));
  }

  // The rows of every part inserted into its table (into `table` in place of
  // the part's own when given) with one prepared statement per part, all in
  // one transaction; the seconds from BEGIN to COMMIT. The rows are new: OR
  // IGNORE changes nothing they write, and spares the statement journal a
  // plain INSERT into a table with triggers keeps for every row (the codec
  // encrypts each page it holds), the fastest way the engine has.
  double Insert(const std::vector<const TRawRows*>& parts, const std::string& table = "") {
    std::vector<sqlite3_stmt*> sts;
    for (const TRawRows* p : parts) {
      std::string names, marks;
      for (const std::string& c : p->Columns) {
        names += (names.empty() ? "" : ",") + c;
        marks += marks.empty() ? "?" : ",?";
      }
      sqlite3_stmt* st = nullptr;
      const std::string sql =
          "INSERT OR IGNORE INTO " + (table.empty() ? p->Table : table) + " (" + names + ") VALUES (" + marks + ")";
      if (sqlite3_prepare_v2(FDB, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(FDB));
      sts.push_back(st);
    }
    const auto t0 = TClock::now();
    Exec("BEGIN;");
    for (size_t i = 0; i < parts.size(); ++i) {
      sqlite3_stmt* st = sts[i];
      for (const std::vector<TRawValue>& row : parts[i]->Rows) {
        for (size_t c = 0; c < row.size(); ++c) {
          const TRawValue& v = row[c];
          const int at = static_cast<int>(c + 1);
          switch (v.Type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(st, at, v.I); break;
            case SQLITE_FLOAT: sqlite3_bind_double(st, at, v.D); break;
            case SQLITE_TEXT: sqlite3_bind_text(st, at, v.S.data(), static_cast<int>(v.S.size()), SQLITE_STATIC); break;
            case SQLITE_BLOB: sqlite3_bind_blob(st, at, v.S.data(), static_cast<int>(v.S.size()), SQLITE_STATIC); break;
            default: sqlite3_bind_null(st, at);
          }
        }
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(FDB));
        sqlite3_reset(st);
      }
    }
    Exec("COMMIT;");
    const double seconds = Seconds(t0);
    for (sqlite3_stmt* st : sts) sqlite3_finalize(st);
    return seconds;
  }

private:
  sqlite3* FDB;
};

// The engine's own connection to a benchmark's file, opened on first use and
// kept warm as the program keeps its own: Raw() gives it.
class TLazyRawDB {
public:
  explicit TLazyRawDB(std::string file) : FFile(std::move(file)) {}
  TRawDB& operator()() {
    if (!FRaw) FRaw = std::make_unique<TRawDB>(FFile);
    return *FRaw;
  }

private:
  std::string FFile;
  std::unique_ptr<TRawDB> FRaw;
};

// Reads every column of the statement's current row in the type the engine
// stored it in (a number as a number, never converted to text); a sum of
// what was read, so that no read is optimised away.
inline double ReadRowTyped(sqlite3_stmt* st, int cols) {
  double sum = 0;
  for (int c = 0; c < cols; ++c) {
    switch (sqlite3_column_type(st, c)) {
      case SQLITE_INTEGER: sum += static_cast<double>(sqlite3_column_int64(st, c)); break;
      case SQLITE_FLOAT: sum += sqlite3_column_double(st, c); break;
      case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_column_text(st, c);
        sum += static_cast<double>(sqlite3_column_bytes(st, c)) + (t ? t[0] : 0);
        break;
      }
      case SQLITE_BLOB: {
        const void* b = sqlite3_column_blob(st, c);
        sum += static_cast<double>(sqlite3_column_bytes(st, c)) + (b ? 1 : 0);
        break;
      }
      default: break;
    }
  }
  return sum;
}

// The scan of one SELECT through the engine, reading every column of every
// row in its stored type; the seconds it took (0 when the statement does not
// prepare).
inline double RawScan(TRawDB& raw, const std::string& sql, size_t& rowsRead) {
  const auto t0 = TClock::now();
  sqlite3_stmt* st = nullptr;
  rowsRead = 0;
  if (sqlite3_prepare_v2(raw.Handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return 0;
  double sum = 0;
  const int cols = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    sum += ReadRowTyped(st, cols);
    ++rowsRead;
  }
  sqlite3_finalize(st);
  const double s = Seconds(t0);
  benchmark::DoNotOptimize(sum);
  return s;
}

// The statements the program's connection runs while a capture is on, so
// that a baseline scans the very SELECT a read ran. Install() (once, before
// the connections to watch are opened) makes every connection opened later
// report its statements.
class TStmtCapture {
public:
  static void Install() {
    static const int installed =
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TStmtCapture::TraceConnection));
    (void)installed;
  }
  static void Start() {
    std::lock_guard<std::mutex> g(Lock());
    Stmts().clear();
    On() = true;
  }
  // The statements run since Start.
  static std::vector<std::string> Stop() {
    std::lock_guard<std::mutex> g(Lock());
    On() = false;
    return std::move(Stmts());
  }
  // The last captured statement that holds zPart; empty when none.
  static std::string Find(const std::vector<std::string>& zStmts, const std::string& zPart) {
    for (auto it = zStmts.rbegin(); it != zStmts.rend(); ++it)
      if (it->find(zPart) != std::string::npos) return *it;
    return {};
  }

  // Statements that ran zMs or longer are printed with their time and thread
  // (0: none); set before the connections are opened.
  static void PrintSlow(double zMs) {
    SlowNs() = static_cast<int64_t>(zMs * 1e6);
    SlowClockMs();
  }
  static bool PrintsSlow() { return SlowNs() > 0; }
  // the clock of the printed statements: ms since PrintSlow
  static double SlowClockMs() {
    static const auto t0 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }

private:
  static int64_t& SlowNs() {
    static int64_t ns = 0;
    return ns;
  }
  static std::mutex& Lock() {
    static std::mutex m;
    return m;
  }
  static std::vector<std::string>& Stmts() {
    static std::vector<std::string> v;
    return v;
  }
  static bool& On() {
    static bool on = false;
    return on;
  }
  static int Traced(unsigned zWhat, void*, void* stmt, void* zArg) {
    if (zWhat == SQLITE_TRACE_PROFILE) {
      const int64_t ns = *static_cast<const int64_t*>(zArg);
      if (ns >= SlowNs()) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        std::fprintf(stderr, "slow: at %9.1f ms %8.1f ms  thread %lu  %.300s\n", SlowClockMs(), ns / 1e6,
                     static_cast<unsigned long>(pthread_self() % 100000), sql ? sql : "?");
        sqlite3_free(sql);
      }
      return 0;
    }
    std::lock_guard<std::mutex> g(Lock());
    if (On()) {
      const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
      if (sql) Stmts().emplace_back(sql);
    }
    return 0;
  }
  static int TraceConnection(sqlite3* db, const char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | (SlowNs() > 0 ? SQLITE_TRACE_PROFILE : 0), &TStmtCapture::Traced, nullptr);
    return SQLITE_OK;
  }
};

}  // namespace bench
