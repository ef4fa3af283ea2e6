#pragma once
// The upgrade of a database file made by an earlier build: the program and
// the stand-in server call UpgradeDBFile on their file before opening it.
//
// The file's version is its stamp (PRAGMA user_version, written by db/mkdb
// and by every step). A file of this program from before the stamp (one
// with the table map s_table) counts as version 1 when it holds every object
// of version 1 exactly as that version made it (see DBSchemaV1) and no index
// or trigger on its tables that version 1 does not have, else as version 0:
// a file of some earlier build, whatever it lacks.
//
// A file of an earlier version is brought to the current one step by step:
//   1. the file (and its write-ahead log, when there is one) is copied
//      beside it first, "<file>.v<version>.bak" (".1", ".2" ... after it when
//      that name is taken);
//   2. each step runs in a transaction of its own that also writes the new
//      stamp, so a file is always of one version;
//   3. when a step fails, the copy is put back, and the file is refused
//      (EDBError) as it was before the first step.
// A file of a later version than the last step's is refused at once and not
// written to. The steps make objects as the new file has them: an index or
// trigger made differently before is made again.
//
// Step 1 (version 0 to 1) compares the file with the objects of version 1:
// tables missing are made, columns missing are added (with their type,
// default and NOT NULL), indexes, triggers and views that are missing or
// differ are made again as version 1 makes them, indexes and triggers that
// version 1 no longer has on its tables are dropped, and the table map's rows
// are put as version 1 has them. Objects of tables that are not version 1's
// (the server's own tables, say) are left as they are.

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

// One step: brings a file of version Version - 1 to Version, inside the
// transaction the upgrade opens for it (the step neither begins nor ends
// one). A failure raises (EDBError or any std::exception).
struct TDBUpgradeStep {
  int Version = 0;
  std::string What;  // what it does, in the user's words (named when it fails)
  std::function<void(sqlite3*)> Run;
};

// A step that runs SQL text (one statement or more).
TDBUpgradeStep SqlUpgradeStep(int version, std::string what, std::string sql);

// The program's steps in order; the last one's version is cDBSchemaVersion.
const std::vector<TDBUpgradeStep>& DBUpgradeSteps();

// The objects of a file of version 1 in the order its build made them (their
// CREATE texts as the file keeps them), then the INSERTs of its s_table and
// z_var rows (core/uDBSchemaV1.inc, made by scripts/freeze_schema).
const std::vector<std::string>& DBSchemaV1();

// The version of an open file (see above); -1 for an unstamped file that is
// not this program's.
int DBFileVersion(sqlite3* db);

struct TDBUpgradeResult {
  int From = -1;       // the version found (-1: not this program's file, left alone)
  int To = -1;         // the version it has now
  std::string Backup;  // the copy kept before the first step; "" when no step ran
};

// Brings the file to the version of the last of steps (see above). Throws
// EDBError with a Chinese message when the file cannot be opened, is of a
// later version, or a step fails; the file is then as it was.
TDBUpgradeResult UpgradeDBFile(const std::string& file,
                               const std::vector<TDBUpgradeStep>& steps = DBUpgradeSteps());
