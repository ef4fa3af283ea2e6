#pragma once
// Database files as text and back, for the tests of the upgrade of older
// files (header only):
//   Dump    the file as SQL text: each table's CREATE text and its rows, then
//           its indexes, triggers and views, each as the file keeps it;
//   Load    a new file from such a text, as the build makes one (key, page
//           size) but without a stamp, as builds before the stamp made them;
//   Layout  the columns of every table and the text of every index, trigger
//           and view, one sorted line each: equal layouts, files that answer
//           every statement alike;
//   Rows    every table's rows as texts in row-id order;
//   TakeBackCompanyPage  a file as builds before the company page left it.
// The fixture "tests/db/data/main-v1.sql" is a Dump (see its writer,
// tests/reports/uDBUpgradeFixture_test.cpp).

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uDBKey.h"
#include "core/uDBUpgrade.h"
#include "core/uSQLiteDB.h"

namespace dbfile {

struct TRawClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using TRaw = std::unique_ptr<sqlite3, TRawClose>;

inline TRaw Open(const std::string& file, bool readOnly = false) {
  return TRaw(TSQLiteDB::OpenKeyedOnly(file, readOnly));
}

inline void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string mess = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    throw std::runtime_error(mess + " in: " + sql.substr(0, 200));
  }
}
inline void Exec(const std::string& file, const std::string& sql) { Exec(Open(file).get(), sql); }

// The first column of every row as text ("" for NULL).
inline std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql.substr(0, 200));
  std::vector<std::string> out;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  sqlite3_finalize(st);
  return out;
}
inline std::string Value(const std::string& file, const std::string& sql) {
  std::vector<std::string> v = Column(Open(file, true).get(), sql);
  return v.empty() ? "" : v.front();
}

inline std::vector<std::string> Tables(sqlite3* db) {
  return Column(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                    "ORDER BY rowid");
}

inline std::vector<std::string> ColumnNames(sqlite3* db, const std::string& table) {
  sqlite3_stmt* st = nullptr;
  std::vector<std::string> out;
  if (sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
  while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
  sqlite3_finalize(st);
  return out;
}

// One SELECT of the table's rows as texts of the given columns, in row-id order.
inline std::string RowTextsSql(const std::string& table, const std::vector<std::string>& cols, const char* sep,
                               const std::string& head = "", const std::string& tail = "") {
  std::string expr = "'" + head + "'";
  for (size_t i = 0; i < cols.size(); ++i) expr += std::string(i ? " || '" + std::string(sep) + "'" : "") + " || quote(\"" + cols[i] + "\")";
  return "SELECT " + expr + " || '" + tail + "' FROM \"" + table + "\" ORDER BY rowid";
}

inline std::string Dump(const std::string& file) {
  TRaw db = Open(file, true);
  std::string out;
  for (const std::string& t : Tables(db.get())) {
    out += Column(db.get(), "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + t + "'").front() + ";\n";
    for (const std::string& row : Column(db.get(), RowTextsSql(t, ColumnNames(db.get(), t), ",",
                                                               "INSERT INTO \"" + t + "\" VALUES(", ");")))
      out += row + "\n";
  }
  for (const std::string& sql : Column(db.get(), "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger', "
                                                 "'view') AND sql IS NOT NULL ORDER BY rowid"))
    out += sql + ";\n";
  return out;
}

inline void Load(const std::string& text, const std::string& file) {
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(raw);
    throw std::runtime_error("cannot create " + file);
  }
  TRaw db(raw);
  Exec(db.get(), std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA cipher_page_size = " +
                     std::to_string(cDBPageSize) + "; PRAGMA journal_mode = DELETE;");
  Exec(db.get(), "BEGIN;\n" + text + "\nCOMMIT;");
}

// Tables left out of a layout: the engine's and those only the stand-in
// server makes.
inline bool OutOfLayout(const std::string& name) {
  return name.rfind("sqlite_", 0) == 0 || name.rfind("srv_", 0) == 0;
}

inline std::string Layout(const std::string& file) {
  TRaw db = Open(file, true);
  std::set<std::string> lines;
  for (const std::string& t : Tables(db.get())) {
    if (OutOfLayout(t)) continue;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.get(), ("PRAGMA table_info(\"" + t + "\")").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto text = [&](int i) {
        const unsigned char* v = sqlite3_column_text(st, i);
        return std::string(v ? reinterpret_cast<const char*>(v) : "");
      };
      lines.insert("table " + t + "." + text(1) + " " + text(2) + (text(3) == "1" ? " NOT NULL" : "") +
                   (text(4).empty() ? "" : " DEFAULT " + text(4)) + (text(5) != "0" ? " KEY " + text(5) : ""));
    }
    sqlite3_finalize(st);
  }
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type <> 'table' AND sql IS NOT NULL",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    if (OutOfLayout(table)) continue;
    lines.insert(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                 reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + ": " +
                 reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
  }
  sqlite3_finalize(st);
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Every table's rows (of the columns it has in the file), table by table.
inline std::map<std::string, std::vector<std::string>> Rows(const std::string& file) {
  TRaw db = Open(file, true);
  std::map<std::string, std::vector<std::string>> out;
  for (const std::string& t : Tables(db.get()))
    if (t.rfind("sqlite_", 0) != 0) out[t] = Column(db.get(), RowTextsSql(t, ColumnNames(db.get(), t), "|"));
  return out;
}

// The same rows read from another file through the columns of the first:
// what the first held, as the second holds it now.
inline std::map<std::string, std::vector<std::string>> RowsAs(const std::string& file, const std::string& columnsOf) {
  TRaw cols = Open(columnsOf, true);
  TRaw db = Open(file, true);
  std::map<std::string, std::vector<std::string>> out;
  for (const std::string& t : Tables(cols.get()))
    if (t.rfind("sqlite_", 0) != 0) out[t] = Column(db.get(), RowTextsSql(t, ColumnNames(cols.get(), t), "|"));
  return out;
}

// The company page's columns of the company row, which builds before that
// page did not have.
inline const std::vector<std::string>& PageColumns() {
  static const std::vector<std::string> cols = {"cef_TaxNum", "cef_Contact", "cef_Industr", "cef_Type", "cef_Date",
                                                "cef_MAreas", "cef_Prv",     "cef_City",    "cef_Adr",  "cef_DoneRatio"};
  return cols;
}

// The company row's table as builds before the company page made it: the
// CREATE text of version 1 without the page's columns.
inline std::string OldCompanyTable() {
  std::string create;
  for (const std::string& sql : DBSchemaV1())
    if (sql.rfind("CREATE TABLE a_neinfo ", 0) == 0) create = sql;
  std::string old;
  for (size_t at = 0, next; at < create.size(); at = next + 1) {
    next = create.find('\n', at);
    if (next == std::string::npos) next = create.size();
    const std::string line = create.substr(at, next - at);
    bool page = false;
    for (const std::string& col : PageColumns()) page = page || line.find(col + " ") != std::string::npos;
    if (!page) old += line + "\n";
  }
  return old;
}

// Makes the file as a build before the company page and before the stamp
// left it: the company rows keep every other column.
inline void TakeBackCompanyPage(const std::string& file) {
  TRaw db = Open(file);
  std::string list;
  for (const std::string& col : ColumnNames(db.get(), "a_neinfo"))
    if (std::find(PageColumns().begin(), PageColumns().end(), col) == PageColumns().end())
      list += (list.empty() ? "" : ", ") + col;
  Exec(db.get(), "BEGIN; CREATE TABLE old_neinfo AS SELECT * FROM a_neinfo; DROP TABLE a_neinfo; " +
                     OldCompanyTable() + "; INSERT INTO a_neinfo (" + list + ") SELECT " + list +
                     " FROM old_neinfo; DROP TABLE old_neinfo; PRAGMA user_version = 0; COMMIT;");
}

}  // namespace dbfile
