#pragma once
// The key of the local database file "ZIDerezi.dll" (and its other fixed
// facts: name, page size, schema version). The program opens the
// file with it, and the build tool that makes the shipped file (db/mkdb.cpp)
// encrypts it with the same text: keep it in this one place.

inline constexpr char cDBKey[] = "k7hs2q9xm4";
inline constexpr char cDBFileName[] = "ZIDerezi.dll";
// The page size of the encrypted file, set before its first page is read.
// Files made before used the codec's former default of 1,024 bytes; the
// program still opens them (see TSQLiteDB::OpenConnection).
inline constexpr int cDBPageSize = 4096;
inline constexpr int cDBOldPageSize = 1024;
// The schema version of the file this build makes and reads, stamped in the
// file (PRAGMA user_version) by db/mkdb. A file of an earlier version is
// brought to it at start-up, one step per version (core/uDBUpgrade); a file
// of a later version is refused. Raise it with every change to db/schema/,
// db/views/ or the shipped rows that a file made before would lack, and add
// the step that makes that change to DBUpgradeSteps.
inline constexpr int cDBSchemaVersion = 17;
