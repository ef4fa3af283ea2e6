#pragma once
// A program folder of its own for a run of the client (header only): a fresh
// temporary folder with sys/ of the build's program folder, and, as asked,
// a copy of the built database file and of built programs. A program run
// from there takes it as its program folder, so runs never touch the build's
// database file.

#include <filesystem>
#include <string>

#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

class TProgramFolder {
 public:
  explicit TProgramFolder(bool withDB = true) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(TestProgramDir()) / "sys", fs::path(FDir.Path()) / "sys", fs::copy_options::recursive);
    if (withDB) fs::copy_file(BuiltDBFile(), DBFile());
  }
  // Copies the built program of that name into the folder; answers its path.
  std::string AddProgram(const std::string& name) const {
    const std::string to = FDir.File(name);
    std::filesystem::copy_file(TestProgramDir() + "/" + name, to);
    return to;
  }
  std::string Path() const { return FDir.Path() + "/"; }
  std::string DBFile() const { return FDir.File(cDBFileName); }
  std::string File(const std::string& name) const { return FDir.File(name); }

 private:
  TTempDir FDir;
};
