#pragma once
// TServerSyncImages: the rows of one upload exactly as they were read (each
// value with its storage type and bytes), kept beside the upload's JSON rows
// while the run is under way.
//
// When the server answers the upload with the stamp it stored the rows with,
// Stamp writes that stamp into every row that is still marked and still
// holds exactly the values that went up: one prepared UPDATE per table whose
// condition is every column of the row, bound to its value as read. A row
// changed here since the upload was read matches no longer: it keeps its mark
// and goes up with the next run. Nothing is compared as text and no row is
// read again or rewritten whole.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TServerSyncImages {
 public:
  // Keeps the current row of a statement that reads every column of the
  // table as the upload reads it (identifier columns as hexadecimal text).
  void AddRow(const std::string& pTabelName, sqlite3_stmt* pStmt);
  // Rows kept, all tables together.
  size_t Rows() const;
  bool Empty() const { return Rows() == 0; }

  // Stamps the rows still as they were read with pCounter and pDate, inside
  // the calling thread's transaction. The rows stamped.
  int64_t Stamp(int64_t pCounter, const std::string& pDate) const;

 private:
  struct TTable {
    std::vector<std::string> Cols;
    std::vector<bool> Hex;     // an identifier column, read as hexadecimal text
    std::vector<bool> Key;     // a column of the primary key
    std::string Data;          // the values of every row, one after another
    std::vector<size_t> Starts;  // where each row begins in Data
  };
  static void Open(TTable& t, const std::string& pTabelName, sqlite3_stmt* pStmt);
  static std::string StampSql(const std::string& pTabelName, const TTable& t);

  std::map<std::string, TTable> FTables;
};
