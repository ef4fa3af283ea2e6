#include "uSrvStore.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "core/uDBUpgrade.h"
#include "core/uSQLMerge.h"
#include "core/uServerSyncDBRead.h"
#include "core/uStrFun.h"
#include "core/uThreadStart.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* cStoreFile = "hs-server.db";
// Rows checked for a foreign key owner in one statement.
constexpr size_t cOwnerChunk = 200;
// The page cache of a read connection (KiB): the write connection keeps the
// large one.
constexpr int cReaderCacheKiB = 4096;
// Bookkeeping writes waiting for their turn at most; more are dropped.
constexpr size_t cMaxLater = 10000;

// The read connection of the calling thread's TSrvReading.
thread_local TSQLiteDB* tReader = nullptr;

void ReportLater(const std::exception& e) {
  std::cerr << "hengsuan-server: 后台写入失败：" << e.what() << std::endl;
}

}  // namespace

std::string SrvText(std::string_view text) { return "'" + FilteredSqlStr(text) + "'"; }

int64_t SrvPeriodOf(const std::string& dateText) {
  if (dateText.size() < 7) return 0;
  try {
    return std::stoll(dateText.substr(0, 4)) * 100 + std::stoll(dateText.substr(5, 2));
  } catch (...) {
    return 0;
  }
}

// The store holds every company's books and its users' password hashes: its
// folder is the server's user's alone (0700), and so are the file and its
// write-ahead log and shared-memory files (0600; SQLite makes the log files
// with the mode of the database file).
static void KeepPrivate(const fs::path& folder, const fs::path& file) {
  std::error_code ec;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  for (const char* tail : {"", "-wal", "-shm"}) {
    const fs::path f = file.string() + tail;
    if (fs::exists(f, ec))
      fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  }
}

TSrvStore::TSrvStore(const std::string& dataFolder, const std::string& shippedFile) : FDataFolder(dataFolder) {
  fs::create_directories(dataFolder);
  const fs::path file = fs::path(dataFolder) / cStoreFile;
  if (!fs::exists(file)) {
    const std::string source = shippedFile.empty() ? TSQLiteDB::DefaultFileName() : shippedFile;
    if (!fs::exists(source)) throw std::runtime_error("找不到数据库文件：" + source);
    const fs::path part = file.string() + ".part";
    fs::copy_file(source, part, fs::copy_options::overwrite_existing);
    fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::rename(part, file);
  } else if (fs::is_regular_file(file) && fs::file_size(file) == 0) {
    // Opening it would make it a new, empty database of no use to anyone.
    throw std::runtime_error("服务器数据库文件为空，无法使用：" + file.string() +
                             "（删除该文件后重新启动，服务器会从程序自带的数据库重新建立）");
  }
  // A file of an earlier build is brought to this one's schema first; one of
  // a later build, or one whose upgrade fails, is refused as it is.
  UpgradeDBFile(file.string());
  KeepPrivate(dataFolder, file);
  FDB = new TSQLiteDB(file.string());
  SQLiteDB = FDB;
  TSqlMerge::ClearColumnCache();
  try {
    FDB->Open();
    Prepare();
    KeepPrivate(dataFolder, file);  // the log files the opening made
  } catch (...) {
    SQLiteDB = nullptr;
    delete FDB;
    throw;
  }
  FLaterThread = std::thread([this] { RunLater(); });
}

TSrvStore::~TSrvStore() {
  {
    std::lock_guard<std::mutex> g(FLaterLock);
    FStopping = true;
  }
  FLaterWake.notify_all();
  if (FLaterThread.joinable()) FLaterThread.join();
  FIdle.clear();
  FReaders.clear();
  if (SQLiteDB == FDB) SQLiteDB = nullptr;
  delete FDB;
}

void TSrvStore::Prepare() {
  // Nothing is written to a file that is not this program's database.
  if (FDB->ExecQry("SELECT 1 AS x FROM sqlite_master WHERE type = 'table' AND name = 's_table'").Length() == 0)
    throw std::runtime_error("服务器数据库文件不是本系统的数据库（缺少表 s_table）：" + FDB->FileName());
  // The one table only the server has.
  FDB->ExecSql(
      "CREATE TABLE IF NOT EXISTS srv_counter (UserCode INTEGER NOT NULL PRIMARY KEY, "
      "UpdateCt INTEGER NOT NULL DEFAULT 0, UpdateDate TEXT)");
  ISuperObject rows = FDB->ExecQry("SELECT DISTINCT T_TableName FROM s_table WHERE T_ToClient = 1");
  for (const ISuperObject& r : rows) FSyncTables.insert(r.S("T_TableName"));
  // The statement builder learns the columns of a table on first use, through
  // the write connection; learnt now, a read never waits for a write for them.
  for (const ISuperObject& r : FDB->ExecQry("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"))
    TSqlMerge::ColumnsOf(r.S("name"));
  ReturnReader(LeaseReader());  // the first read connection opens now
}

TSQLiteDB& TSrvStore::DB() {
  if (tReader && !FDB->InTransaction()) return *tReader;
  return *FDB;
}

TSQLiteDB* TSrvStore::LeaseReader() {
  std::unique_lock<std::mutex> lk(FReadersLock);
  FReaderFree.wait(lk, [this] { return !FIdle.empty() || FReaders.size() < cSrvMaxRequests; });
  if (!FIdle.empty()) {
    TSQLiteDB* r = FIdle.back();
    FIdle.pop_back();
    return r;
  }
  auto reader = std::make_unique<TSQLiteDB>(FDB->FileName());
  reader->Open();
  reader->ExecSql("PRAGMA cache_size = -" + std::to_string(cReaderCacheKiB) + "; PRAGMA query_only = 1;");
  FReaders.push_back(std::move(reader));
  return FReaders.back().get();
}

void TSrvStore::ReturnReader(TSQLiteDB* reader) {
  {
    std::lock_guard<std::mutex> g(FReadersLock);
    FIdle.push_back(reader);
  }
  FReaderFree.notify_one();
}

TSrvReading::TSrvReading(TSrvStore& store) : FStore(store), FReader(store.LeaseReader()), FOuter(tReader) {
  tReader = FReader;
}

TSrvReading::~TSrvReading() {
  tReader = FOuter;
  FStore.ReturnReader(FReader);
}

void TSrvStore::WriteSoon(std::function<void()> work) {
  std::unique_lock<std::mutex> turn(FWriteTurn, std::try_to_lock);
  if (turn.owns_lock()) {
    try {
      TSrvWrite w(*this, std::move(turn));
      work();
      w.Commit();
    } catch (const std::exception& e) {
      ReportLater(e);
    }
    return;
  }
  {
    std::lock_guard<std::mutex> g(FLaterLock);
    if (FLater.size() >= cMaxLater) {
      std::cerr << "hengsuan-server: 待写入的记录过多，已丢弃一条" << std::endl;
      return;
    }
    FLater.push_back(std::move(work));
  }
  FLaterWake.notify_one();
}

void TSrvStore::RunLater() {
  BeginEngineThread("server later");
  std::unique_lock<std::mutex> lk(FLaterLock);
  for (;;) {
    FLaterWake.wait(lk, [this] { return FStopping || !FLater.empty(); });
    if (FLater.empty()) return;  // stopping, and nothing is left
    std::function<void()> work = std::move(FLater.front());
    FLater.pop_front();
    lk.unlock();
    try {
      TSrvWrite w(*this);
      work();
      w.Commit();
    } catch (const std::exception& e) {
      ReportLater(e);
    }
    lk.lock();
  }
}

std::unique_lock<std::mutex> TSrvStore::TakeTurn() {
  ++FWaitingWriters;
  std::unique_lock<std::mutex> turn(FWriteTurn);
  --FWaitingWriters;
  ++FTurnsTaken;
  return turn;
}

int64_t TSrvStore::Counter(int64_t userCode) {
  ISuperObject rows = DB().ExecQry("SELECT UpdateCt FROM srv_counter WHERE UserCode = " + std::to_string(userCode));
  return rows.Length() ? rows.At(0).I("UpdateCt") : 0;
}

int64_t TSrvStore::NextCounter(int64_t userCode, const std::string& dateText) {
  const int64_t next = Counter(userCode) + 1;
  Writer().ExecSql("INSERT OR REPLACE INTO srv_counter (UserCode, UpdateCt, UpdateDate) VALUES (" +
                   std::to_string(userCode) + ", " + std::to_string(next) + ", " + SrvText(dateText) + ")");
  return next;
}

void TSrvStore::WriteRows(const std::string& table, ISuperObject rows, int64_t userCode, int64_t counter,
                          const std::string& dateText) {
  if (!rows || rows.DataType() == stNull) return;
  if (rows.IsObject()) {
    ISuperObject one = ISuperObject::Array();
    one.Add(rows);
    rows = one;
  }
  if (!rows.IsArray() || rows.Length() == 0) return;
  // one value of each shared by every row (values never change in place)
  const ISuperObject uc = ISuperObject::Int(userCode), ct = ISuperObject::Int(counter),
                     date = ISuperObject::String(dateText);
  for (const ISuperObject& row : rows) {
    if (!row.IsObject()) throw std::runtime_error("数据格式有误：" + table);
    row.SetO("UserCode", uc);
    row.SetO("UpdateCt", ct);
    row.SetO("UpdateDate", date);
  }
  CheckOwner(Writer(), table, rows, userCode);
  Writer().IgnoreSync(table, rows);
}

namespace {
// The check that no key of the rows is another company's, fed the rows' key
// conditions one by one: a look-up per run of cOwnerChunk keys.
class TOwnerCheck {
 public:
  TOwnerCheck(const std::string& table, int64_t userCode)
      : FTable(table),
        FOwner(" WHERE (UserCode IS NULL OR UserCode <> " + std::to_string(userCode) + ") AND ("),
        FKeyCols(TServerSyncDBRead::KeyColsOf(table)),
        // A key of one column: the values of its conditions "<col> = <value>"
        // in one IN list, which the engine looks up by its index without
        // weighing each term of an OR.
        FSingle(FKeyCols.size() == 1 ? FKeyCols[0].first + " = " : std::string()) {}
  const TServerSyncDBRead::TKeyCols& KeyCols() const { return FKeyCols; }

  // A row's key condition (GetPkWhere); refused when it has none.
  void Add(TSQLiteDB& db, const std::string& key) {
    if (key.empty()) throw std::runtime_error("数据缺少主键：" + FTable);
    if (!FSingle.empty() && key.starts_with(FSingle)) {
      if (!FIn.empty()) FIn += ',';
      FIn.append(key, FSingle.size());
    } else {
      if (!FCond.empty()) FCond += " OR ";
      FCond += "(" + key + ")";
    }
    if (++FRows == cOwnerChunk) Run(db);
  }
  // The look-up of the keys added since the last one.
  void Run(TSQLiteDB& db) {
    if (FRows == 0) return;
    std::string cond = std::move(FCond);
    if (!FIn.empty()) cond += (cond.empty() ? "" : " OR ") + FKeyCols[0].first + " IN (" + FIn + ")";
    FCond.clear();
    FIn.clear();
    FRows = 0;
    if (db.ExecQry("SELECT 1 AS x FROM " + FTable + FOwner + cond + ") LIMIT 1").Length())
      throw std::runtime_error("数据不属于当前企业账户：" + FTable);
  }

 private:
  const std::string& FTable;
  const std::string FOwner;
  const TServerSyncDBRead::TKeyCols FKeyCols;
  const std::string FSingle;
  std::string FCond, FIn;
  size_t FRows = 0;
};

// The members a server write sets on every row (in this order when a row
// lacks them): the company, the stamp, its date.
constexpr const char* cStampCols[] = {"UserCode", "UpdateCt", "UpdateDate"};

// The rows of an array text as flat rows, each with the server write's
// members set: Next() false at the end and on a row that is not flat. Each
// member comes with the JSON bytes of its value (the set members' their
// own), which stay in place while the reader lives.
class TStampedRows {
 public:
  TStampedRows(std::string_view text, int64_t userCode, int64_t counter, const std::string& dateText)
      : FRows(text),
        FValues{std::to_string(userCode), std::to_string(counter), dateText},
        FValueBytes{FValues[0], FValues[1], "\"" + dateText + "\""} {}
  bool Next() {
    if (!FRows.Next()) return false;
    // the members that changed from the row before
    FCount = FRows.Count();
    if (FNames.size() < FCount + 3) {
      FNames.resize(FCount + 3);
      FTexts.resize(FCount + 3);
      FBytes.resize(FCount + 3);
    }
    for (size_t i = 0; i < FCount; ++i)
      if (FRows.Changed(i)) {
        FNames[i] = FRows.Names()[i];
        FTexts[i] = FRows.Texts()[i];
        FBytes[i] = FRows.TextBytes()[i];
      }
    for (size_t c = 0; c < 3; ++c) {
      // mostly at the place of the row before
      size_t at = FAt[c] < FCount && FNames[FAt[c]] == cStampCols[c] ? FAt[c] : 0;
      while (at < FCount && FNames[at] != cStampCols[c]) ++at;
      FAt[c] = at;
      if (at == FCount) {
        FNames[at] = cStampCols[c];  // appended, as a member set anew
        ++FCount;
      }
      FTexts[at] = FValues[c];
      FBytes[at] = FValueBytes[c];
    }
    return true;
  }
  bool Failed() const { return FRows.Failed(); }
  TSqlMerge::TTextRow Row() const { return {FNames.data(), FTexts.data(), FCount, FBytes.data()}; }

 private:
  TJsonFlatRows FRows;
  const std::string FValues[3];
  const std::string FValueBytes[3];  // as JSON: the numbers, the date in quotes
  std::vector<std::string> FNames, FTexts;
  std::vector<std::string_view> FBytes;
  size_t FCount = 0;
  size_t FAt[3] = {0, 0, 0};  // the place of each stamp member in the row before
};
}  // namespace

void TSrvStore::CheckOwner(TSQLiteDB& db, const std::string& table, const ISuperObject& rows, int64_t userCode) {
  // A key that another company already holds is not taken over. Each row's
  // key condition is built from its key members alone: the other columns'
  // text is no part of it.
  TOwnerCheck check(table, userCode);
  const TServerSyncDBRead::TKeyCols& keyCols = check.KeyCols();
  for (const ISuperObject& row : rows) {
    ISuperObject keyRow = ISuperObject::Object();
    for (const auto& [col, isID] : keyCols)
      if (row.Has(col)) keyRow.SetO(col, row.O(col));
    // (a row whose key members are not all named as the columns: the whole row)
    const bool keyOnly = !keyCols.empty() && keyRow.Count() == keyCols.size();
    check.Add(db, TSqlMerge::GetPkWhere(table, keyOnly ? keyRow : row, true));
  }
  check.Run(db);
}

bool TSrvStore::WriteRowsText(const std::string& table, std::string_view rowsText, int64_t userCode, int64_t counter,
                              const std::string& dateText) {
  TOwnerCheck check(table, userCode);
  const TServerSyncDBRead::TKeyCols& keyCols = check.KeyCols();
  // One reading of every row, before anything is looked up: a row that is
  // not flat sends the whole text to WriteRows. Each row's key condition is
  // made as the owner check makes it and the row bound as IgnoreSync binds
  // it; a refusal is raised where WriteRows raises it: the first among the
  // keys after the look-ups of the keys before it, the first among the
  // bound rows after every look-up.
  std::vector<std::string> keys;
  std::exception_ptr keyRefused, rowRefused;
  TSqlMerge::TTextUpserts bound(table);
  std::vector<std::string> keyNames, keyTexts;
  std::vector<size_t> keyAt(keyCols.size(), 0);
  size_t rows = 0;
  TStampedRows read(rowsText, userCode, counter, dateText);
  while (read.Next()) {
    ++rows;
    if (keyRefused) continue;
    const TSqlMerge::TTextRow row = read.Row();
    // the key members into the places of the row before's (no new room)
    size_t given = 0;
    for (size_t k = 0; k < keyCols.size(); ++k) {
      const std::string& col = keyCols[k].first;
      // mostly at the place of the row before
      size_t i = keyAt[k] < row.Count && row.Names[keyAt[k]] == col ? keyAt[k] : 0;
      while (i < row.Count && row.Names[i] != col) ++i;
      if (i == row.Count) continue;
      keyAt[k] = i;
      if (keyNames.size() == given) {
        keyNames.emplace_back();
        keyTexts.emplace_back();
      }
      keyNames[given] = col;
      keyTexts[given] = row.Texts[i];
      ++given;
    }
    const bool keyOnly = !keyCols.empty() && given == keyCols.size();
    try {
      keys.push_back(TSqlMerge::GetPkWhere(
          table, keyOnly ? TSqlMerge::TTextRow{keyNames.data(), keyTexts.data(), given} : row, true));
    } catch (...) {
      keyRefused = std::current_exception();
      continue;
    }
    if (rowRefused) continue;
    try {
      bound.Add(row);
    } catch (...) {
      rowRefused = std::current_exception();
    }
  }
  if (read.Failed()) return false;
  if (rows == 0) return true;
  for (const std::string& key : keys) check.Add(Writer(), key);
  if (keyRefused) std::rethrow_exception(keyRefused);
  check.Run(Writer());
  if (rowRefused) std::rethrow_exception(rowRefused);
  Writer().IgnoreSync(bound.Bound());
  return true;
}

void TSrvStore::WriteInRuns(const std::vector<std::pair<std::string, ISuperObject>>& parts, int64_t userCode,
                            const std::string& dateText) {
  for (const auto& [table, rows] : parts) {
    if (!rows || rows.DataType() == stNull || (rows.IsArray() && rows.Length() == 0)) continue;
    if (!rows.IsArray()) throw std::runtime_error("数据格式有误：" + table);
    for (const ISuperObject& row : rows)
      if (!row.IsObject()) throw std::runtime_error("数据格式有误：" + table);
    CheckOwner(DB(), table, rows, userCode);
  }
  size_t part = 0, at = 0;
  auto left = [&] {
    while (part < parts.size() && (!parts[part].second.IsArray() || at >= parts[part].second.Length())) {
      ++part;
      at = 0;
    }
    return part < parts.size();
  };
  for (bool first = true; left(); first = false) {
    // the mutex hands the turn to whoever asks first once it is free, which
    // after a run is this thread again: a writer that waited gets it first
    // (for a moment at most)
    if (!first) {
      const uint64_t seen = FTurnsTaken.load();
      for (int i = 0; i < 200 && FWaitingWriters.load() > 0 && FTurnsTaken.load() == seen; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TSrvWrite write(*this);
    const int64_t ct = NextCounter(userCode, dateText);
    for (size_t room = cSrvWriteRun; room > 0 && left();) {
      const ISuperObject& rows = parts[part].second;
      const size_t n = std::min(room, rows.Length() - at);
      ISuperObject run = ISuperObject::Array();
      for (size_t i = at; i < at + n; ++i) run.Add(rows.At(i));
      WriteRows(parts[part].first, run, userCode, ct, dateText);
      at += n;
      room -= n;
    }
    write.Commit();
  }
}

ISuperObject TSrvStore::Row(const std::string& table, const std::string& where) {
  return DB().GetRow(table, where, "*", "", false);
}

ISuperObject TSrvStore::Rows(const std::string& table, const std::string& where, const std::string& order) {
  return DB().GetRows(table, where, "*", order);
}

int64_t TSrvStore::NextID(const std::string& table, const std::string& column) {
  ISuperObject rows = DB().ExecQry("SELECT MAX(" + column + ") AS m FROM " + table);
  const int64_t m = rows.Length() ? rows.At(0).I("m") : 0;
  return m < 1 ? 1 : m + 1;
}
