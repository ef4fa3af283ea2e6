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

// Room in text for pAll rows, of which the pDone written since pFrom took
// what they took: made at once from their mean (an eighth more), so that the
// text of an upload's many rows, or of their images, does not grow by
// doubling, copied each time. Nothing when pDone is 0 or pAll is not more.
void ReserveForRows(std::string& text, size_t pFrom, size_t pDone, size_t pAll);

class TServerSyncImages {
 public:
  // Keeps the current row of a statement that reads every column of the
  // table as the upload reads it (identifier columns as hexadecimal text).
  void AddRow(const std::string& pTabelName, sqlite3_stmt* pStmt);
  // The rows of the table about to be kept (counted before): once the first
  // of them are in, room is made for all at once.
  void Expect(const std::string& pTabelName, size_t pRows) { FTables[pTabelName].Expected = pRows; }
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
    size_t Expected = 0;         // the rows about to be kept, when told
  };
  static void Open(TTable& t, const std::string& pTabelName, sqlite3_stmt* pStmt);
  static std::string StampSql(const std::string& pTabelName, const TTable& t);

  std::map<std::string, TTable> FTables;
};
