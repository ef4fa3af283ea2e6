/*
 * Builds a throwaway keyed database from a schema text and puts it in place of the program's
 * connection until the object dies. Two handles share the one file: the raw one writes the schema
 * and later prepares, runs and reads statements, while code going through SQLiteDB uses the other.
 * The schema is written before the second handle is made.
 */
#include "support/SchemaTestDB.h"

#include <sqlite3.h>
#include <stdexcept>

#include "core/uDBKey.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"

TSchemaTestDB::TSchemaTestDB(const std::string& schemaSql) {
  path_ = dir_.File("test.db");
  if (sqlite3_open(path_.c_str(), &raw_) != SQLITE_OK) throw std::runtime_error("cannot open " + path_);
  Exec(std::string("PRAGMA key = '") + cDBKey + "';");  // the program's connection opens it with its key
  Exec(schemaSql);
  conn_ = std::make_unique<TSQLiteDB>(path_);
  previous_ = SQLiteDB;
  SQLiteDB = conn_.get();
  TSqlMerge::ClearColumnCache();
}

TSchemaTestDB::~TSchemaTestDB() {
  // The global goes back first, so it never points at the destroyed connection; dir_, the first
  // member, is destroyed last, after both handles are closed.
  SQLiteDB = previous_;
  TSqlMerge::ClearColumnCache();
  conn_.reset();
  sqlite3_close(raw_);
}

std::string TSchemaTestDB::PrepareAll(const std::string& sql) {
  const char* tail = sql.c_str();
  while (tail && *tail) {
    sqlite3_stmt* st = nullptr;
    const char* start = tail;
    // Each call compiles one statement and moves tail past it, so "SELECT 1; SELECT 2" takes two
    // rounds. As nothing runs, a statement needing a table created earlier in the same text fails
    // here.
    if (sqlite3_prepare_v2(raw_, start, -1, &st, &tail) != SQLITE_OK)
      return std::string(sqlite3_errmsg(raw_)) + " in: " + start;
    sqlite3_finalize(st);
  }
  return "";
}

void TSchemaTestDB::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(raw_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string m = err ? err : "error";
    sqlite3_free(err);
    throw std::runtime_error(m + " in: " + sql);
  }
}

ISuperObject TSchemaTestDB::Query(const std::string& sql) {
  ISuperObject rows = ISuperObject::Array();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(raw_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(raw_)) + " in: " + sql);
  while (sqlite3_step(st) == SQLITE_ROW) {
    ISuperObject row = ISuperObject::Object();
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      const char* name = sqlite3_column_name(st, i);
      switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: row.SetI(name, sqlite3_column_int64(st, i)); break;
        case SQLITE_FLOAT: row.SetD(name, sqlite3_column_double(st, i)); break;
        case SQLITE_NULL: row.SetNull(name); break;
        // Blobs land here too and are read as text.
        default: row.SetS(name, reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
      }
    }
    rows.Add(row);
  }
  sqlite3_finalize(st);
  return rows;
}
