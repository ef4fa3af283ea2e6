#pragma once
// Shared test helpers around the database file.
//
//   TTempDir      a fresh temporary folder, removed with everything in it.
//   TTestDB       a copy of the built "ZIDerezi.dll" in its own temporary
//                 folder, opened as the program's connection SQLiteDB for the
//                 life of the object (the previous connection is put back).
//   TTestLogon    a logon context with plain values, installed for the life of
//                 the object (tests change its fields directly).

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/uSQLiteDB.h"
#include "core/uUserContext.h"

class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::string& Path() const { return FPath; }
  // Path + "/" + name
  std::string File(const std::string& name) const;

private:
  std::string FPath;
};

// The program folder of the build (env HS_PROGRAM_DIR, else the folder "bin"
// beside the running program's folder) and its database file.
std::string TestProgramDir();
std::string BuiltDBFile();
// The build folder (env HS_BUILD_DIR, else the folder that holds the running
// test program's folder): the same from whatever working folder a test
// program is started.
std::string TestBuildDir();

class TTestDB {
public:
  // Copies the built file into a new temporary folder and opens it; throws
  // when the build did not produce the file.
  TTestDB();
  ~TTestDB();
  TTestDB(const TTestDB&) = delete;
  TTestDB& operator=(const TTestDB&) = delete;

  TSQLiteDB& DB() { return *FDB; }
  TSQLiteDB* operator->() { return FDB.get(); }
  const std::string& FileName() const { return FFile; }
  const std::string& Folder() const { return FDir.Path(); }

private:
  TTempDir FDir;
  std::string FFile;
  std::unique_ptr<TSQLiteDB> FDB;
  TSQLiteDB* FPrevious;
};

// A row of company 1001, book 1 and branch 1, valid unless the members say
// otherwise, written as it is (as rows from the server are) into the
// program's connection.
using TRowMembers = std::initializer_list<std::pair<const char*, ISuperObject>>;
void PutCompanyRow(TDcItem item, TRowMembers members);

// Every table's rows of the program's connection as sorted texts: equal
// dumps, logically equal files.
std::string DumpTables();

class TTestLogon : public TUserContextData {
public:
  // Company 1001, book 1, branch 1, period 202601, a user and a department.
  TTestLogon();
  ~TTestLogon() override;
  TTestLogon(const TTestLogon&) = delete;
  TTestLogon& operator=(const TTestLogon&) = delete;

private:
  TUserContext* FPrevious;
};
