#pragma once
// Writing many rows through multi-row statements.

#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <string>

class TSQLiteDB;

// Writes rows rows through "head VALUES (?, ...), (?, ...), ...", cols
// values a row, several rows to a statement (batches of 64, 16, 4 and 1
// rows, fewer when their values would pass the engine's limit of 999, so
// that at most four texts are compiled); bind binds row i's values from
// parameter first on. The rows go in in their order, as one statement each
// would write them. The rows changed in all.
//
// For writers of many rows into a table whose writes may abort half-way
// (INSERT OR REPLACE, NOT NULL columns, triggers): the engine keeps the
// former image of every page such a statement changes (encrypted, in this
// file) once per statement, so that one statement a row pays it row by row.
int SqlExecRows(TSQLiteDB& db, const std::string& head, size_t cols, size_t rows,
                const std::function<void(sqlite3_stmt* st, int first, size_t row)>& bind);
