#include "core/uSQLRows.h"

#include "core/uSQLiteDB.h"

namespace {

// The batches of rows rows of cols values: for each, its SQL values part
// ("(?, ...), (?, ...)"), its first row and its rows; see SqlExecRows.
void ForEachBatch(size_t cols, size_t rows,
                  const std::function<void(const std::string& values, size_t from, size_t batch, size_t runs)>& run) {
  constexpr size_t kMaxValues = 999;  // SQLITE_MAX_VARIABLE_NUMBER of the engine
  std::string marks = "(?";
  for (size_t c = 1; c < cols; ++c) marks += ", ?";
  marks += ")";
  size_t done = 0;
  for (size_t batch : {size_t{64}, size_t{16}, size_t{4}, size_t{1}}) {
    if (batch > 1 && batch * cols > kMaxValues) continue;
    const size_t runs = (rows - done) / batch;
    if (runs == 0) continue;
    std::string values = " VALUES " + marks;
    for (size_t r = 1; r < batch; ++r) values += ", " + marks;
    run(values, done, batch, runs);
    done += runs * batch;
  }
}

}  // namespace

int SqlExecRows(TSQLiteDB& db, const std::string& head, size_t cols, size_t rows,
                const std::function<void(sqlite3_stmt*, int, size_t)>& bind) {
  if (rows == 0 || cols == 0) return 0;
  int changed = 0;
  ForEachBatch(cols, rows, [&](const std::string& values, size_t from, size_t batch, size_t runs) {
    changed += db.ExecEach(head + values, runs, [&](sqlite3_stmt* st, size_t run) {
      for (size_t r = 0; r < batch; ++r) bind(st, static_cast<int>(r * cols + 1), from + run * batch + r);
    });
  });
  return changed;
}

int SqlReplaceRows(TSQLiteDB& db, const std::string& into, size_t cols, size_t rows,
                   const std::function<void(sqlite3_stmt*, int, size_t)>& bind) {
  if (rows == 0 || cols == 0) return 0;
  // the rows' changes are read from the connection after each statement:
  // only its own transaction keeps other threads off it meanwhile
  if (!db.InTransaction()) throw std::logic_error("内部错误：SqlReplaceRows须在事务中调用");
  int changed = 0;
  bool replace = false;  // a batch left a row out: this one and the rest replace
  ForEachBatch(cols, rows, [&](const std::string& values, size_t from, size_t batch, size_t runs) {
    for (size_t run = 0; run < runs; ++run) {
      const size_t first = from + run * batch;
      sqlite3* conn = nullptr;
      auto bindBatch = [&](sqlite3_stmt* st, size_t) {
        conn = sqlite3_db_handle(st);
        for (size_t r = 0; r < batch; ++r) bind(st, static_cast<int>(r * cols + 1), first + r);
      };
      if (!replace) {
        db.ExecEach("INSERT OR IGNORE " + into + values, 1, bindBatch);
        // the rows of the statement itself, not those of its triggers
        const int inserted = conn ? sqlite3_changes(conn) : 0;
        if (inserted == static_cast<int>(batch)) {
          changed += inserted;
          continue;
        }
        replace = true;
      }
      db.ExecEach("INSERT OR REPLACE " + into + values, 1, bindBatch);
      changed += conn ? sqlite3_changes(conn) : 0;
    }
  });
  return changed;
}
