#include "core/uStmtCache.h"

#include <cctype>
#include <string>

namespace {
// Whether only blanks and semicolons are left of a text.
bool OnlyBlanks(const char* from, const char* end) {
  for (; from < end; ++from)
    if (!std::isspace(static_cast<unsigned char>(*from)) && *from != ';') return false;
  return true;
}

// Whether a text is a statement of data (SELECT, INSERT, UPDATE, DELETE,
// REPLACE, WITH): these check the schema they were compiled on and compile
// again after it changed. A PRAGMA or EXPLAIN holds its answer from the time
// it was compiled and is never kept.
bool OfData(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  size_t end = at;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  std::string word(text.substr(at, end - at));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word == "SELECT" || word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "REPLACE" ||
         word == "WITH";
}
}  // namespace

TStmtCache::TUse TStmtCache::Take(sqlite3* db, const char*& tail, const char* end, int& rc) {
  rc = SQLITE_OK;
  const std::string_view text(tail, static_cast<size_t>(end - tail));
  auto it = FItems.find(text);
  if (it != FItems.end() && !it->second.Busy) {
    TItem& item = it->second;
    item.Busy = true;
    FAges.splice(FAges.begin(), FAges, item.Age);
    FBusy.emplace(item.St, it);
    tail = end;
    return {item.St, true};
  }
  sqlite3_stmt* st = nullptr;
  const char* next = tail;
  rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &st, &next);
  if (rc != SQLITE_OK) return {};
  tail = next;
  if (!st) return {};
  // Kept when the text is this statement alone and its text is not in use.
  if (it != FItems.end() || !OnlyBlanks(next, end) || FCapacity == 0 || !OfData(text)) return {st, false};
  MakeRoom();
  auto added = FItems.emplace(std::string(text), TItem{st, true, {}}).first;
  FAges.push_front(&added->first);
  added->second.Age = FAges.begin();
  FBusy.emplace(st, added);
  return {st, true};
}

void TStmtCache::Give(const TUse& use) {
  if (!use.St) return;
  if (!use.Kept) {
    sqlite3_finalize(use.St);
    return;
  }
  sqlite3_reset(use.St);
  sqlite3_clear_bindings(use.St);
  auto b = FBusy.find(use.St);
  if (b == FBusy.end()) return;
  b->second->second.Busy = false;
  FBusy.erase(b);
}

void TStmtCache::MakeRoom() {
  // The statements used longest ago go first; one in use stays.
  for (auto age = FAges.end(); FItems.size() >= FCapacity && age != FAges.begin();) {
    --age;
    auto it = FItems.find(**age);
    if (it->second.Busy) continue;
    sqlite3_finalize(it->second.St);
    age = FAges.erase(age);
    FItems.erase(it);
  }
}

void TStmtCache::Clear() {
  for (auto& [text, item] : FItems) sqlite3_finalize(item.St);
  FItems.clear();
  FAges.clear();
  FBusy.clear();
}
