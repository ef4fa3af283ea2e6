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

// Writes rows as "INSERT OR REPLACE " + into ("INTO table (columns)") would,
// batched as SqlExecRows batches them, for writers whose rows are mostly
// new: each batch goes in by INSERT OR IGNORE first, a statement that cannot
// abort half-way and so keeps no former image of the pages it changes (the
// engine writes that image, encrypted, for every page an INSERT OR REPLACE
// into a table with NOT NULL columns touches). A batch that left a row out
// (its key was taken, or named twice) goes in again by INSERT OR REPLACE,
// and so does every batch after it: the rows end as INSERT OR REPLACE of
// them all in their order leaves them (a key named twice keeps its last
// row; the insert triggers of a row written twice run twice). Inside the
// caller's transaction only, which holds the connection between the
// statements. The rows written by the last statement of each batch.
int SqlReplaceRows(TSQLiteDB& db, const std::string& into, size_t cols, size_t rows,
                   const std::function<void(sqlite3_stmt* st, int first, size_t row)>& bind);
