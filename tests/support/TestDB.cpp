/*
 * Finds the database file the build made and gives each test its own copy, installed as the
 * program's connection, plus a matching logon context. The database and the logon each remember
 * what they replaced and put it back, so nested objects must end in reverse order of creation. The
 * row writer and the dump work on whatever connection SQLiteDB points at.
 */
#include "TestDB.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/uSQLMerge.h"

namespace fs = std::filesystem;

TTempDir::TTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "hs_test_XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, hence the writable string.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
  FPath = tmpl;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  fs::remove_all(FPath, ec);
}

std::string TTempDir::File(const std::string& name) const { return FPath + "/" + name; }

std::string TestProgramDir() {
  const char* dir = std::getenv("HS_PROGRAM_DIR");
  if (dir && *dir) return dir;
  // Test and benchmark programs live in a folder beside the program folder.
  fs::path beside = fs::path(TSQLiteDB::ProgramFolder()) / ".." / "bin";
  // The folder counts only if it holds the database file; "/b/tests/../bin" is then returned as
  // "/b/bin".
  if (fs::is_regular_file(beside / cDBFileName)) return beside.lexically_normal().string();
  return TSQLiteDB::ProgramFolder();
}

std::string TestBuildDir() {
  const char* dir = std::getenv("HS_BUILD_DIR");
  if (dir && *dir) return dir;
  return (fs::path(TSQLiteDB::ProgramFolder()) / "..").lexically_normal().string();
}

// The file as the build made it, which no run of the program has touched;
// without one, the program folder's.
std::string BuiltDBFile() {
  // A variable naming no regular file is passed over, not reported.
  const char* file = std::getenv("HS_BUILT_DB");
  if (file && *file && fs::is_regular_file(file)) return file;
  // the build's own copy lies in db/ beside the program folder
  const fs::path built = fs::path(TestProgramDir()) / ".." / "db" / cDBFileName;
  if (fs::is_regular_file(built)) return built.lexically_normal().string();
  // Returned unchecked; the TTestDB constructor tests that the file exists.
  return (fs::path(TestProgramDir()) / cDBFileName).string();
}

TTestDB::TTestDB() : FFile(FDir.File(cDBFileName)), FPrevious(SQLiteDB) {
  if (!fs::is_regular_file(BuiltDBFile())) throw std::runtime_error("the build made no " + BuiltDBFile());
  fs::copy_file(BuiltDBFile(), FFile);
  FDB = std::make_unique<TSQLiteDB>(FFile);
  FDB->Open();
  TSqlMerge::ClearColumnCache();
  SQLiteDB = FDB.get();
}

TTestDB::~TTestDB() {
  // Runs before the members go, so SQLiteDB has left this connection when FDB is destroyed, and
  // the folder is removed after that.
  SQLiteDB = FPrevious;
  TSqlMerge::ClearColumnCache();
}

void PutCompanyRow(TDcItem item, TRowMembers members) {
  ISuperObject row = ISuperObject::Object();
  row.SetI("UserCode", 1001);
  row.SetI("AccBookID", 1);
  row.SetI("AffltID", 1);
  row.SetI("State", 1);
  row.SetS("UpdateDate", "2026-01-01 08:00:00");
  // Set after the defaults, so a member such as State 0 replaces the 1 above.
  for (const auto& [k, v] : members) row.SetO(k, v);
  SQLiteDB->IgnoreSync(item, row);
}

TTestLogon::TTestLogon() : FPrevious(UserMainCtx()) {
  EID = 1001;
  BID = 1;
  AID = 1;
  BPerNow = 202601;
  UID = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  UName = "测试员";
  UDeptID = "11112222333344445555666677778888";
  SetUserMainCtx(this);
}

TTestLogon::~TTestLogon() { SetUserMainCtx(FPrevious); }

std::string DumpTables() {
  std::string all;
  for (const ISuperObject& t :
       SQLiteDB->ExecQry("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
    std::vector<std::string> rows;
    for (const ISuperObject& r : SQLiteDB->ExecQry("SELECT * FROM \"" + t.S("name") + "\"")) rows.push_back(r.AsJSon());
    // Without ORDER BY the row order is not guaranteed; sorting makes equal contents give equal
    // dumps.
    std::sort(rows.begin(), rows.end());
    all += "#" + t.S("name") + "\n";
    for (const std::string& r : rows) all += r + "\n";
  }
  return all;
}
