#pragma once
// Every table of the open test database (SQLiteDB) as sorted row texts:
// equal dumps, logically equal files. A test takes one before an operation
// that must leave nothing behind when it fails, and compares.

#include <algorithm>
#include <string>
#include <vector>

#include "core/uSQLiteDB.h"

inline std::string DumpTables() {
  std::string all;
  for (const ISuperObject& t :
       SQLiteDB->ExecQry("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
    std::vector<std::string> rows;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT * FROM \"" + t.S("name") + "\"")) rows.push_back(r.AsJSon());
    std::sort(rows.begin(), rows.end());
    all += "#" + t.S("name") + "\n";
    for (const std::string& r : rows) all += r + "\n";
  }
  return all;
}
