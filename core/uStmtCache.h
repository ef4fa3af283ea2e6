#pragma once
// The prepared statements of one connection, kept by their text so that a
// text run again is not compiled again (the program builds many texts again
// and again: the table of a logical item, the statements of a write). Only a
// text that is one statement of data whole (SELECT, INSERT, UPDATE, DELETE,
// REPLACE, WITH; those compile again when the schema changed) is kept, the
// most recently used first, up
// to the capacity; a statement is handed out to one use at a time: a text
// asked for again while its statement is in use (a read inside the rows of
// another) gets a statement of its own for that use.
//
// Not thread-safe: the connection's owner serialises the calls.

#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/uStrFun.h"

class TStmtCache {
public:
  explicit TStmtCache(size_t capacity) : FCapacity(capacity) {}
  ~TStmtCache() { Clear(); }
  TStmtCache(const TStmtCache&) = delete;
  TStmtCache& operator=(const TStmtCache&) = delete;

  // One use of a statement; given back with Give.
  struct TUse {
    sqlite3_stmt* St = nullptr;
    bool Kept = false;
  };
  // The next statement of the text from tail to end: taken from the cache,
  // or prepared (and kept when the text is that statement alone); tail
  // moves past it. St is nullptr when only blanks or comments were left, or
  // when preparing failed (rc tells, the connection holds the message).
  TUse Take(sqlite3* db, const char*& tail, const char* end, int& rc);
  // Ends a use: a kept statement is reset with its values unbound and waits
  // for the next Take, any other is finalised.
  void Give(const TUse& use);
  // Finalises every statement (before the connection closes).
  void Clear();
  size_t Size() const { return FItems.size(); }

private:
  struct TItem {
    sqlite3_stmt* St = nullptr;
    bool Busy = false;
    std::list<const std::string*>::iterator Age;  // in FAges, the latest use first
  };
  using TItems = std::unordered_map<std::string, TItem, TTextHash, std::equal_to<>>;
  void MakeRoom();

  size_t FCapacity;
  TItems FItems;
  std::list<const std::string*> FAges;
  std::unordered_map<sqlite3_stmt*, TItems::iterator> FBusy;
};
