// The catalogue part of mkdb: reads the JSON row files under catalogue/ and
// inserts their rows (format in README.md).
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <filesystem>
#include <limits>

inline constexpr size_t kCatalogueFailed = std::numeric_limits<size_t>::max();

// Inserts the rows of every *.json file under dir (sub-folders included, in
// path order) into the open database; answers the number of files read, or
// kCatalogueFailed after printing what is wrong (file, line and column for a
// syntax error; file, row and column for a bad value or an unknown button).
size_t LoadCatalogue(sqlite3* db, const std::filesystem::path& dir);
