#include "uServerSyncImage.h"

#include <algorithm>
#include <cstring>

#include "uSQLMerge.h"
#include "uSQLiteDB.h"
#include "uServerSyncDBRead.h"

namespace {

// A value in TTable::Data: its storage type in one byte, then eight bytes of
// a number, or the length (four bytes) and the bytes of a text or a blob.
void Put(std::string& out, const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }

void PutValue(std::string& out, sqlite3_stmt* st, int col) {
  const int type = sqlite3_column_type(st, col);
  out += static_cast<char>(type);
  switch (type) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(st, col);
      Put(out, &v, sizeof v);
      break;
    }
    case SQLITE_FLOAT: {
      const double v = sqlite3_column_double(st, col);
      Put(out, &v, sizeof v);
      break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, col))
                                          : sqlite3_column_blob(st, col);
      const uint32_t n = static_cast<uint32_t>(sqlite3_column_bytes(st, col));
      Put(out, &n, sizeof n);
      if (n) Put(out, p, n);
      break;
    }
    default: break;  // NULL: the type alone
  }
}

// The next value of type T in TTable::Data.
template <class T>
T Take(const char*& p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  p += sizeof v;
  return v;
}

int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of hexadecimal text; false when it is not such text.
bool Unhex(const char* p, size_t n, std::string& out) {
  out.clear();
  if (n % 2) return false;
  out.reserve(n / 2);
  for (size_t i = 0; i < n; i += 2) {
    const int hi = Nibble(p[i]), lo = Nibble(p[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

}  // namespace

void ReserveForRows(std::string& text, size_t pFrom, size_t pDone, size_t pAll) {
  if (pDone == 0 || pAll <= pDone || text.size() < pFrom) return;
  const size_t each = (text.size() - pFrom + pDone - 1) / pDone;
  const size_t left = each * (pAll - pDone);
  text.reserve(text.size() + left + left / 8);
}

void TServerSyncImages::Open(TTable& t, const std::string& pTabelName, sqlite3_stmt* pStmt) {
  const ISuperObject cols = TSqlMerge::ColumnsOf(pTabelName);
  std::vector<std::string> keys;
  for (const auto& [col, isID] : TServerSyncDBRead::KeyColsOf(pTabelName)) keys.push_back(col);
  for (int c = 0; c < sqlite3_column_count(pStmt); ++c) {
    const std::string name = sqlite3_column_name(pStmt, c);
    t.Cols.push_back(name);
    t.Hex.push_back(cols.S(name) == "blob");
    bool key = false;
    for (const std::string& k : keys) key = key || k == name;
    t.Key.push_back(key);
  }
}

void TServerSyncImages::AddRow(const std::string& pTabelName, sqlite3_stmt* pStmt) {
  TTable& t = FTables[pTabelName];
  if (t.Cols.empty()) Open(t, pTabelName, pStmt);
  t.Starts.push_back(t.Data.size());
  const int n = static_cast<int>(t.Cols.size());
  for (int c = 0; c < n; ++c) PutValue(t.Data, pStmt, c);
  if (t.Starts.size() == std::min<size_t>(t.Expected, 16)) {
    ReserveForRows(t.Data, 0, t.Starts.size(), t.Expected);
    t.Starts.reserve(t.Expected);
  }
}

size_t TServerSyncImages::Rows() const {
  size_t n = 0;
  for (const auto& [name, t] : FTables) n += t.Starts.size();
  return n;
}

std::string TServerSyncImages::StampSql(const std::string& pTabelName, const TTable& t) {
  // ?1 the counter, ?2 the date, ?3... the columns in their order. The key
  // first, compared as the index holds it (identifiers as their bytes), so
  // the engine finds the row by its key; then every other column with IS
  // (NULL matches NULL) under the binary collation, so that even a change of
  // letter case counts as a change.
  std::string where;
  auto add = [&where](const std::string& term) {
    if (!where.empty()) where += " AND ";
    where += term;
  };
  for (size_t c = 0; c < t.Cols.size(); ++c)
    if (t.Key[c]) add(t.Cols[c] + " = ?" + std::to_string(c + 3));
  for (size_t c = 0; c < t.Cols.size(); ++c) {
    if (t.Key[c]) continue;
    const std::string p = "?" + std::to_string(c + 3);
    add(t.Hex[c] ? "HEX(" + t.Cols[c] + ") IS " + p : t.Cols[c] + " IS " + p + " COLLATE BINARY");
  }
  return "UPDATE " + pTabelName + " SET UpdateCt = ?1, UpdateDate = ?2 WHERE " + where;
}

int64_t TServerSyncImages::Stamp(int64_t pCounter, const std::string& pDate) const {
  RequireTransaction("TServerSyncImages::Stamp");
  int64_t stamped = 0;
  for (const auto& [table, t] : FTables) {
    if (t.Starts.empty()) continue;
    // A row without its key, or a table without one, cannot be found again.
    bool hasKey = false;
    for (bool k : t.Key) hasKey = hasKey || k;
    if (!hasKey) continue;
    std::vector<std::string> bytes(t.Cols.size());  // identifiers of the key, as bytes
    stamped += SQLiteDB->ExecEach(StampSql(table, t), t.Starts.size(), [&](sqlite3_stmt* st, size_t row) {
      sqlite3_bind_int64(st, 1, pCounter);
      sqlite3_bind_text(st, 2, pDate.data(), static_cast<int>(pDate.size()), SQLITE_STATIC);
      const char* p = t.Data.data() + t.Starts[row];
      for (size_t c = 0; c < t.Cols.size(); ++c) {
        const int at = static_cast<int>(c + 3);
        const int type = static_cast<unsigned char>(*p++);
        switch (type) {
          case SQLITE_INTEGER: sqlite3_bind_int64(st, at, Take<sqlite3_int64>(p)); break;
          case SQLITE_FLOAT: sqlite3_bind_double(st, at, Take<double>(p)); break;
          case SQLITE_TEXT:
          case SQLITE_BLOB: {
            const uint32_t n = Take<uint32_t>(p);
            if (t.Key[c] && t.Hex[c] && type == SQLITE_TEXT && Unhex(p, n, bytes[c])) {
              if (bytes[c].empty())
                sqlite3_bind_zeroblob(st, at, 0);  // the empty identifier x'', as it is written
              else
                sqlite3_bind_blob(st, at, bytes[c].data(), static_cast<int>(bytes[c].size()), SQLITE_STATIC);
            } else if (type == SQLITE_TEXT) {
              sqlite3_bind_text(st, at, p, static_cast<int>(n), SQLITE_STATIC);
            } else {
              sqlite3_bind_blob(st, at, p, static_cast<int>(n), SQLITE_STATIC);
            }
            p += n;
            break;
          }
          default: sqlite3_bind_null(st, at); break;
        }
      }
    });
  }
  return stamped;
}
