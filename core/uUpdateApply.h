#pragma once
// The updater: what "UpdateApp.exe" does once the client has downloaded a
// package. The client starts it (from the program folder) with its own file
// name and ends itself; the updater
//   1. ends what still runs of the client: every process whose executable is
//      that file of the program folder gets SIGTERM (the client quits at once,
//      its database connection is already closed), then SIGKILL when it is
//      still there after the grace time;
//   2. applies "update/temp.up", a zip archive of program files laid out as
//      the program folder (TUpdateApply::Apply);
//   3. starts the client again, updated or not;
// and writes what it did to "update/update.log".
//
// Applying: the archive is unpacked into "update/stage/" (a refused name, see
// UnzipTo in core/uDownFile.h, stops everything before a file changes); the
// database file "ZIDerezi.dll", "lm.ini" and anything under "update/" are
// left out. Then each staged file takes its place: the old one is moved
// aside into "update/old/" first. When one cannot take its place, every file
// swapped so far is put back, new files are removed, and the old set stands
// whole. A new file keeps the execute bits of the one it replaces. After a
// full swap the staged, old and package files are removed.
//
// The database file is never part of a package: the program started again
// brings it to its own schema at its start (UpgradeDBFile, core/uDBUpgrade),
// with a copy of the file as it was kept beside it; an old program started
// again after a failed swap finds the file as it left it.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct TApplyResult {
  bool Ok = false;
  std::string Mess;                   // why it failed ("" when Ok)
  std::vector<std::string> Replaced;  // relative paths of files replaced
  std::vector<std::string> Added;     // of files that were not there before
  std::vector<std::string> Skipped;   // entries left out (kept files, "update/")
};

class TUpdateApply {
 public:
  // zProgramFolder: the folder of the program files (with or without "/").
  explicit TUpdateApply(std::string zProgramFolder);

  const std::string& Folder() const { return FFolder; }
  std::string UpdateFolder() const { return FFolder + "update/"; }
  std::string PackageFile() const { return UpdateFolder() + "temp.up"; }
  std::string LogFile() const { return UpdateFolder() + "update.log"; }

  // Applies the package (see above) and logs the outcome.
  TApplyResult Apply();
  // Appends a line with the date and time to the log.
  void Log(const std::string& zText) const;

  // Whether an entry of the package is left out: the database file, lm.ini,
  // the update folder and what is in it.
  static bool IsProtected(const std::string& rel);

  // For tests: the swap of the n-th staged file (1-based, in the order of
  // their paths) fails as if the file could not be replaced; 0: off.
  void SetSwapFault(int n) { FSwapFault = n; }

 private:
  // One application: its folders, the staged files, what the swap did.
  struct TApplying;
  // The phases of Apply (see the source).
  TApplyResult Fail(TApplyResult& r, const std::string& mess) const;
  bool Stage(TApplying& a, TApplyResult& r, std::string& why) const;
  std::string SwapAll(TApplying& a) const;
  std::string SwapIn(TApplying& a, size_t i) const;
  std::string MakeFolders(TApplying& a, const std::string& rel) const;
  bool PutBackOld(const TApplying& a) const;
  void Finish(const TApplying& a, TApplyResult& r) const;

  std::string FFolder;
  int FSwapFault = 0;
};

// The processes whose executable is exePath (compared as canonical paths).
std::vector<pid_t> FindProgramProcesses(const std::string& exePath);
// Ends them: SIGTERM, then SIGKILL after grace; true when none is left.
bool EndProgramProcesses(const std::string& exePath, std::chrono::milliseconds grace);

// The program block of "UpdateApp.exe": argv[1] is the client's file name in
// the program folder (the folder of the running updater). Answers the exit
// code: 0 updated, 1 not updated (the client is started again all the same
// when it is not running), 2 a wrong call.
int UpdateAppMain(int argc, char** argv);
