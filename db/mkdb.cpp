// Builds the encrypted database file from the SQL and JSON files of this folder.
//
//   mkdb <folder with schema/ views/ rows/ catalogue/> <output file>
//
// Runs every *.sql file of schema/, then views/, then rows/ (each folder in
// file-name order), then inserts the catalogue rows of catalogue/ (JSON, see
// README.md), all in one transaction on a fresh file encrypted with the
// program's key, stamps it with the schema version (PRAGMA user_version,
// cDBSchemaVersion), checks the result and only then replaces the output file
// (dropping a write-ahead log left beside an older file).

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/uDBKey.h"
#include "db/mkdb_catalogue.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SqlFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Exec(sqlite3* db, const std::string& sql, const std::string& where) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK) return true;
  std::fprintf(stderr, "mkdb: %s: %s\n", where.c_str(), err ? err : "error");
  sqlite3_free(err);
  return false;
}

void RemoveWithSidecars(const fs::path& p) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(p.string() + suffix, ec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkdb <db source folder> <output file>\n");
    return 2;
  }
  const fs::path src = argv[1];
  const fs::path out = argv[2];
  const fs::path tmp = out.string() + ".new";
  fs::create_directories(out.parent_path());
  RemoveWithSidecars(tmp);

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "mkdb: cannot create %s\n", tmp.c_str());
    sqlite3_close(db);
    return 1;
  }
  bool ok = Exec(db, std::string("PRAGMA key = '") + cDBKey + "';", "key") &&
            Exec(db, "PRAGMA cipher_page_size = " + std::to_string(cDBPageSize) + ";", "page size") &&
            Exec(db, "PRAGMA journal_mode = DELETE; BEGIN;", "begin");
  size_t count = 0;
  for (const char* part : {"schema", "views", "rows"}) {
    for (const auto& f : SqlFiles(src / part)) {
      if (!ok) break;
      ok = Exec(db, ReadAll(f), fs::relative(f, src).string());
      ++count;
    }
  }
  if (ok) {
    const size_t n = LoadCatalogue(db, src / "catalogue");
    ok = n != kCatalogueFailed;
    count += ok ? n : 0;
  }
  // the schema version, by which a later program knows what the file holds
  ok = ok && Exec(db, "PRAGMA user_version = " + std::to_string(cDBSchemaVersion) + ";", "version");
  ok = ok && Exec(db, "COMMIT;", "commit");
  if (ok) {
    sqlite3_stmt* st = nullptr;
    ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    if (!ok) std::fprintf(stderr, "mkdb: integrity check failed\n");
  }
  sqlite3_close(db);
  if (!ok || count == 0) {
    if (count == 0) std::fprintf(stderr, "mkdb: no SQL files under %s\n", src.c_str());
    RemoveWithSidecars(tmp);
    return 1;
  }
  RemoveWithSidecars(out);
  fs::rename(tmp, out);
  std::printf("mkdb: %s from %zu files\n", out.c_str(), count);
  return 0;
}
