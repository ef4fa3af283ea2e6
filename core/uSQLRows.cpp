#include "core/uSQLRows.h"

#include "core/uSQLiteDB.h"

int SqlExecRows(TSQLiteDB& db, const std::string& head, size_t cols, size_t rows,
                const std::function<void(sqlite3_stmt*, int, size_t)>& bind) {
  if (rows == 0 || cols == 0) return 0;
  constexpr size_t kMaxValues = 999;  // SQLITE_MAX_VARIABLE_NUMBER of the engine
  std::string marks = "(?";
  for (size_t c = 1; c < cols; ++c) marks += ", ?";
  marks += ")";
  int changed = 0;
  size_t done = 0;
  for (size_t batch : {size_t{64}, size_t{16}, size_t{4}, size_t{1}}) {
    if (batch > 1 && batch * cols > kMaxValues) continue;
    const size_t runs = (rows - done) / batch;
    if (runs == 0) continue;
    std::string sql = head + " VALUES " + marks;
    for (size_t r = 1; r < batch; ++r) sql += ", " + marks;
    const size_t from = done;
    changed += db.ExecEach(sql, runs, [&](sqlite3_stmt* st, size_t run) {
      for (size_t r = 0; r < batch; ++r) bind(st, static_cast<int>(r * cols + 1), from + run * batch + r);
    });
    done += runs * batch;
  }
  return changed;
}
