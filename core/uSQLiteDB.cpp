#include "core/uSQLiteDB.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uSQLMerge.h"
#include "core/uStrFun.h"
#include "core/uSuperObjectRows.h"
#include "core/uSuperObjectText.h"
#include "core/uThreadStart.h"
#include "core/uUserContext.h"

TSQLiteDB* SQLiteDB = nullptr;

namespace {

THook<void()> gWaitHook;

// What a result column becomes in a row. A column with a declared type keeps
// the kind of that type in every row; an expression column (no declared type:
// SUM, IFNULL, CASE, arithmetic) takes each value's own type row by row.
enum TColKind { ckInt, ckFloat, ckText, ckValue };

bool Has(std::string_view upper, std::string_view part) { return upper.find(part) != std::string_view::npos; }

// The kind of a column from its declared type, as the engine's type names map
// to integer, floating and text kinds; ckValue for an expression.
TColKind KindOf(sqlite3_stmt* st, int col) {
  const char* decl = sqlite3_column_decltype(st, col);
  if (!decl || !*decl) return ckValue;
  std::string t = UpperCase(decl);
  if (Has(t, "INT") || Has(t, "BOOL")) return ckInt;
  if (Has(t, "CHAR") || Has(t, "CLOB") || Has(t, "TEXT") || Has(t, "BLOB") || Has(t, "DATE") || Has(t, "TIME"))
    return ckText;
  if (Has(t, "REAL") || Has(t, "FLOA") || Has(t, "DOUB") || Has(t, "NUM") || Has(t, "DEC") || Has(t, "MONEY") ||
      Has(t, "CURR"))
    return ckFloat;
  return ckText;
}

// The bytes as upper-case hexadecimal digits, in place of what out held.
void HexOf(std::string_view bytes, std::string& out) {
  static const char digits[] = "0123456789ABCDEF";
  out.resize(bytes.size() * 2);
  char* o = out.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *o++ = digits[b >> 4];
    *o++ = digits[b & 15];
  }
}

// A cell of stored type zType read as a text into raw (what it held goes):
// escapes mapped back, trimmed, and an empty identifier (a leading run of
// twenty zeros) read as empty. A text's or blob's bytes as stored are zStored
// (read once, by TStoredCell); a number or NULL is read as the engine writes
// it. A reader of many cells passes the same raw each time, and its room
// serves them all.
void CellText(sqlite3_stmt* st, int col, int zType, std::string_view zStored, std::string& raw) {
  if (zType == SQLITE_BLOB) {
    // hexadecimal digits have nothing to map back or trim
    HexOf(zStored, raw);
    if (IsEmptyRowIDText(raw)) raw.clear();
  } else {
    if (zType != SQLITE_TEXT) {
      const unsigned char* t = sqlite3_column_text(st, col);
      zStored = t ? std::string_view(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, col)))
                  : std::string_view();
    }
    StoredTextAsRead(zStored, raw);
  }
}

std::string CellText(sqlite3_stmt* st, int col, int zType, std::string_view zStored) {
  std::string raw;
  CellText(st, col, zType, zStored, raw);
  return raw;
}

ISuperObject TextValue(sqlite3_stmt* st, int col, int zType, std::string_view zStored) {
  return SuperTextTaken(CellText(st, col, zType, zStored));  // the bytes are not copied again
}

// The empty value of a kind: what a NULL reads as.
ISuperObject EmptyOf(TColKind kind) {
  switch (kind) {
    case ckInt: return ISuperObject::Int(0);
    case ckFloat: return ISuperObject::Double(0.0);
    default: return ISuperObject::String("");
  }
}

// The value of a column in the current row, whose cell holds a value of
// stored type zType (for a text or blob, the bytes zStored); an expression
// column's NULL is left a null reference for the caller to fill.
ISuperObject ValueOf(sqlite3_stmt* st, int col, TColKind kind, int zType, std::string_view zStored) {
  if (kind == ckValue) {
    switch (zType) {
      case SQLITE_INTEGER: return ISuperObject::Int(sqlite3_column_int64(st, col));
      case SQLITE_FLOAT: return ISuperObject::Double(sqlite3_column_double(st, col));
      case SQLITE_NULL: return ISuperObject();
      default: return TextValue(st, col, zType, zStored);
    }
  }
  const bool isNull = zType == SQLITE_NULL;
  switch (kind) {
    case ckInt: return ISuperObject::Int(isNull ? 0 : sqlite3_column_int64(st, col));
    case ckFloat: return ISuperObject::Double(isNull ? 0.0 : sqlite3_column_double(st, col));
    default: return TextValue(st, col, zType, zStored);
  }
}

// The stored value (type and bytes) of a column's cell last read.
struct TStoredCell {
  int Type = -1;  // stored type; -1 before the first
  int64_t Int = 0;
  double Float = 0;
  std::string Bytes;  // text or blob bytes

  // Whether the current cell, whose stored type is type, holds this stored
  // value (never before the first, nor when !pMade: nothing was made of it);
  // when not, the stored value it holds is kept.
  bool Same(sqlite3_stmt* st, int col, int type, bool pMade) {
    if (type != Type || !pMade) {
      Type = type;
      Load(st, col);
      return false;
    }
    switch (type) {
      case SQLITE_INTEGER: {
        const int64_t v = sqlite3_column_int64(st, col);
        if (v == Int) return true;
        Int = v;
        return false;
      }
      case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, col);
        if (std::memcmp(&v, &Float, sizeof v) == 0) return true;
        Float = v;
        return false;
      }
      case SQLITE_NULL: return true;
      default: {
        const std::string_view b = BytesOf(st, col, type);
        if (b == Bytes) return true;
        Bytes.assign(b);
        return false;
      }
    }
  }

 private:
  void Load(sqlite3_stmt* st, int col) {
    switch (Type) {
      case SQLITE_INTEGER: Int = sqlite3_column_int64(st, col); break;
      case SQLITE_FLOAT: Float = sqlite3_column_double(st, col); break;
      case SQLITE_NULL: break;
      default: Bytes.assign(BytesOf(st, col, Type));
    }
  }
  static std::string_view BytesOf(sqlite3_stmt* st, int col, int type) {
    const void* p = type == SQLITE_BLOB ? sqlite3_column_blob(st, col) : sqlite3_column_text(st, col);
    const int n = sqlite3_column_bytes(st, col);
    return p ? std::string_view(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string_view();
  }
};

// The last value read from a column, with the stored value it was made of:
// a cell that holds the same stored value (type and bytes) shares it instead
// of making another. Values never change in place, so rows may share them;
// a sorted report repeats names, units and ids row after row.
struct TLastValue {
  TStoredCell Cell;
  ISuperObject Value;

  // The value of the current cell, whose stored type is zType (read once,
  // before any conversion): Value when the cell holds its stored value, else
  // a value made of the cell, which Value becomes.
  const ISuperObject& Read(sqlite3_stmt* st, int col, int zType, TColKind zKind) {
    if (!Cell.Same(st, col, zType, static_cast<bool>(Value))) Value = ValueOf(st, col, zKind, zType, Cell.Bytes);
    return Value;
  }
};

// The same for the JSON text of a column's cell, as the printer writes the
// value ValueOf makes of it (an expression column's NULL excepted).
struct TLastText {
  TStoredCell Cell;
  std::string Text;
  std::string Raw;  // the cell's text before quoting, its room kept from cell to cell
  bool Made = false;

  const std::string& Read(sqlite3_stmt* st, int col, int zType, TColKind zKind) {
    if (Cell.Same(st, col, zType, Made)) return Text;
    Made = true;
    Text.clear();
    const bool isNull = zType == SQLITE_NULL;
    // an expression's value as its stored type makes it (its NULL is the
    // caller's to fill)
    if (zKind == ckValue) zKind = zType == SQLITE_INTEGER ? ckInt : zType == SQLITE_FLOAT ? ckFloat : ckText;
    switch (zKind) {
      case ckInt: superjson::AppendInt(Text, isNull ? 0 : sqlite3_column_int64(st, col)); break;
      case ckFloat: superjson::AppendDouble(Text, isNull ? 0.0 : sqlite3_column_double(st, col)); break;
      default:
        CellText(st, col, zType, Cell.Bytes, Raw);
        superjson::AppendQuoted(Text, Raw);
    }
    return Text;
  }
};

// What the values of an expression column showed: the kind its NULLs read as
// (a number when any value was one, floating when any was, else text), from
// the stored type of each cell (an expression's integer reads as an integer,
// its floating value as a double).
struct TValueSeen {
  bool Int = false, Float = false;
  void Note(int zType) {
    Int = Int || zType == SQLITE_INTEGER;
    Float = Float || zType == SQLITE_FLOAT;
  }
  TColKind Kind() const { return Float ? ckFloat : Int ? ckInt : ckText; }
};

// The member names of the result columns, in order: "a.cn_Name" becomes
// "cn_Name", or "acn_Name" when an earlier column already took "cn_Name".
std::vector<std::string> MemberNames(sqlite3_stmt* st) {
  std::vector<std::string> names;
  for (int c = 0; c < sqlite3_column_count(st); ++c) {
    std::string col = sqlite3_column_name(st, c);
    size_t dot = col.find('.');
    if (dot != std::string::npos) {
      std::string after = col.substr(dot + 1);
      bool taken = std::find(names.begin(), names.end(), after) != names.end();
      col = taken ? col.substr(0, dot) + after : after;
    }
    names.push_back(std::move(col));
  }
  return names;
}

// Whether no member name comes twice (two columns of one alias).
bool Distinct(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}

bool Blank(const std::string& s) { return Trim(s).empty(); }

// The engine reads a statement only up to a NUL character: a text holding
// one would be cut inside its literal and refused in the engine's own words.
void RefuseNul(const std::string& sql) {
  if (sql.find('\0') != std::string::npos) throw EDBError("数据中含有空字符，无法执行数据库操作！");
}

TUserContext* Ctx() { return UserMainCtx(); }
std::string UserCodeText() { return Ctx() ? Ctx()->E_UserCode() : "0"; }

}  // namespace

// Holds the connection for one statement (or, from Start, for a transaction).
class TSQLiteDB::TClaim {
public:
  explicit TClaim(TSQLiteDB& db) : FDB(db) { FDB.Lock(); }
  ~TClaim() { FDB.Unlock(); }
  TClaim(const TClaim&) = delete;
  TClaim& operator=(const TClaim&) = delete;

private:
  TSQLiteDB& FDB;
};

// The next statement of a text, from the statement cache or prepared, for
// the length of a scope (see TStmtCache); a text that does not compile
// raises EDBError with the engine's message. The claim must be held.
class TSQLiteDB::TStmtUse {
public:
  TStmtUse(TSQLiteDB& db, const char*& tail, const char* end) : FDB(db) {
    int rc = SQLITE_OK;
    FUse = FDB.FStmts.Take(FDB.Conn(), tail, end, rc);
    if (rc != SQLITE_OK) FDB.Fail("");
  }
  ~TStmtUse() { FDB.FStmts.Give(FUse); }
  TStmtUse(const TStmtUse&) = delete;
  TStmtUse& operator=(const TStmtUse&) = delete;
  sqlite3_stmt* Get() const { return FUse.St; }
  // whether the cache keeps the statement for the next use of its text
  bool Kept() const { return FUse.Kept; }

private:
  TSQLiteDB& FDB;
  TStmtCache::TUse FUse;
};

TSQLiteDB::TSQLiteDB() : TSQLiteDB(DefaultFileName()) {}

TSQLiteDB::TSQLiteDB(std::string pFileName) : FFileName(std::move(pFileName)) {}

TSQLiteDB::~TSQLiteDB() {
  std::lock_guard<std::recursive_timed_mutex> g(FLock);
  FStmts.Clear();
  if (FConn) sqlite3_close_v2(FConn);
  FConn = nullptr;
}

std::string TSQLiteDB::ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  std::string dir = exe.parent_path().string();
  return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string TSQLiteDB::DefaultFileName() { return ProgramFolder() + cDBFileName; }

void TSQLiteDB::SetWaitHook(std::function<void()> hook) { gWaitHook.Set(std::move(hook)); }

// Every use of the connection (a statement's claim, a transaction's start)
// begins with the upper vector halves unused: a running thread may have met
// code that left them in use, and the engine's steps would pay for it.
void TSQLiteDB::Lock() {
  using namespace std::chrono_literals;
  if (!FLock.try_lock())
    while (!FLock.try_lock_for(10ms)) gWaitHook.Run();
  ClearUpperVectorHalves();
}

void TSQLiteDB::Unlock() { FLock.unlock(); }

bool TSQLiteDB::IsOpen() const { return FConn != nullptr; }

void TSQLiteDB::Open() {
  TClaim claim(*this);
  Conn();
}

sqlite3* TSQLiteDB::Conn() {
  if (!FConn) {
    FConn = OpenConnection(FFileName);
    ++FOpens;
  }
  return FConn;
}

namespace {
// The marks given by every object of the process.
std::atomic<int64_t> gChangeMarks{0};
}  // namespace

int64_t TSQLiteDB::ChangeMark() {
  // never waits: while another thread holds the connection its rows may be
  // changing
  if (!FLock.try_lock()) return ++gChangeMarks;
  std::lock_guard<std::recursive_timed_mutex> held(FLock, std::adopt_lock);
  if (!FConn) return ++gChangeMarks;
  int64_t version = -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(FConn, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    version = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  if (version < 0) return ++gChangeMarks;
  const int64_t changes = sqlite3_total_changes(FConn);
  if (FMark == 0 || FOpens != FMarkOpens || FUndone != FMarkUndone || changes != FMarkChanges ||
      version != FMarkVersion) {
    FMark = ++gChangeMarks;
    FMarkOpens = FOpens;
    FMarkUndone = FUndone;
    FMarkChanges = changes;
    FMarkVersion = version;
  }
  return FMark;
}

namespace {
// What an engine code means for the user opening the file, in our words.
std::string OpenFailText(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "文件已损坏";
    case SQLITE_CANTOPEN:
      return "文件无法打开";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "文件正被其它程序占用";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "没有读写此文件的权限";
    case SQLITE_FULL:
      return "磁盘空间不足";
    case SQLITE_IOERR:
      return "磁盘读写出错";
    case SQLITE_NOMEM:
      return "内存不足";
    default:
      return "错误代码 " + std::to_string(rc);
  }
}

// The engine's process-wide settings, before its first connection: no
// statistics of its memory (each allocation and release would take a lock of
// the whole process to count it). Once the engine has started they can no
// longer change, and it keeps its defaults.
void EngineSettingsOnce() {
  static const int once = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }();
  (void)once;
}

// Opens the file with the key and the page size and reads its schema:
// SQLITE_OK with the connection in db, else the engine's code (SQLITE_NOTADB
// when the key or the page size does not fit) with db closed and mess set.
// Nothing is written.
int OpenKeyed(const std::string& file, int pageSize, sqlite3*& db, std::string& mess, bool readOnly = false) {
  db = nullptr;
  EngineSettingsOnce();
  // A connection is used by one thread at a time (TSQLiteDB's claim, or a
  // tool's own thread): the engine's own lock around every call of the
  // connection is left out.
  int rc = sqlite3_open_v2(file.c_str(), &db,
                           (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_PRIVATECACHE |
                               SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    mess = "无法打开数据库文件：" + file + "（" + OpenFailText(rc) + "）";
  } else {
    // The key and the page size before the first read; that read tells
    // whether they open the file.
    const std::string keySql = std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA cipher_page_size = " +
                               std::to_string(pageSize) + ";";
    rc = sqlite3_exec(db, keySql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      mess = "无法打开数据库文件：" + file;
    } else {
      rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
      if (rc == SQLITE_NOTADB)
        mess = "数据库密码错误或文件已损坏，无法打开：" + file;
      else if (rc != SQLITE_OK)
        mess = "无法读取数据库文件：" + file + "（" + OpenFailText(sqlite3_extended_errcode(db)) + "）";
    }
  }
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    db = nullptr;
  }
  return rc;
}
}  // namespace

sqlite3* TSQLiteDB::OpenKeyedOnly(const std::string& pFileName, bool pReadOnly) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pFileName, ec)) throw EDBError("找不到数据库文件：" + pFileName);
  // The file is made with pages of cDBPageSize bytes; one made before with
  // the former size does not read with it and is opened with that size.
  sqlite3* db = nullptr;
  std::string mess;
  int rc = OpenKeyed(pFileName, cDBPageSize, db, mess, pReadOnly);
  if (rc == SQLITE_NOTADB) rc = OpenKeyed(pFileName, cDBOldPageSize, db, mess, pReadOnly);
  if (rc != SQLITE_OK) throw EDBError(mess);
  sqlite3_busy_timeout(db, 60000);
  return db;
}

sqlite3* TSQLiteDB::OpenConnection(const std::string& pFileName) {
  sqlite3* db = OpenKeyedOnly(pFileName, false);
  std::string mess;
  // Write-ahead log with NORMAL syncing keeps the file sound on power loss;
  // qualified column names ("a.cn_Name") keep their qualifier for the row
  // member names. Every page read from the file is decrypted, so a page cache
  // of 64 MiB keeps the pages of a posting's keys and indexes in memory;
  // temporary tables and sorts stay in memory too.
  const char* settings =
      "PRAGMA locking_mode = NORMAL; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
      "PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY; "
      "PRAGMA short_column_names = OFF; PRAGMA full_column_names = OFF;";
  if (sqlite3_exec(db, settings, nullptr, nullptr, nullptr) != SQLITE_OK) {
    mess = "无法设置数据库连接：" + OpenFailText(sqlite3_extended_errcode(db));
    sqlite3_close_v2(db);
    throw EDBError(mess);
  }
  return db;
}

void TSQLiteDB::CloseDB() {
  TClaim claim(*this);
  if (InTransaction()) {
    while (FTxDepth > 0) Rollback();
  }
  FStmts.Clear();
  if (FConn) sqlite3_close_v2(FConn);
  FConn = nullptr;
}

void TSQLiteDB::Fail(const std::string& pWhat) {
  std::string mess = FConn ? sqlite3_errmsg(FConn) : "";
  throw EDBError(pWhat.empty() ? mess : pWhat + "：" + mess);
}

void TSQLiteDB::ExecPlain(const char* sql) {
  if (sqlite3_exec(Conn(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("");
}

// ---- transactions -----------------------------------------------------------

bool TSQLiteDB::InTransaction() const { return FTxOwner.load() == std::this_thread::get_id() && FTxDepth > 0; }

void TSQLiteDB::Start() {
  Lock();  // kept until the matching Commit or Rollback
  try {
    if (FTxDepth == 0) {
      ExecPlain("BEGIN IMMEDIATE;");
      FTxOwner.store(std::this_thread::get_id());
      FTxChangesAtStart = sqlite3_total_changes(FConn);
    } else {
      ExecPlain(("SAVEPOINT hs_level" + std::to_string(FTxDepth) + ";").c_str());
    }
    ++FTxDepth;
  } catch (...) {
    Unlock();
    throw;
  }
}

void TSQLiteDB::Commit() {
  if (!InTransaction()) return;
  std::function<void()> hook;  // run once the connection is no longer held
  {
    TClaim claim(*this);
    if (FTxDepth > 1) {
      ExecPlain(("RELEASE hs_level" + std::to_string(FTxDepth - 1) + ";").c_str());
    } else if (sqlite3_get_autocommit(FConn)) {
      // The engine already rolled the whole transaction back after an error.
      ++FUndone;
      FTxDepth = 0;
      FTxOwner.store(std::thread::id());
      Unlock();
      WritePendingErr();
      throw EDBError("数据库事务已被回滚，保存未完成");
    } else {
      ExecPlain("COMMIT;");  // on failure the transaction stays open for Rollback
      FTxOwner.store(std::thread::id());
    }
    --FTxDepth;
    if (FTxDepth == 0 && FLargeWriteHook && sqlite3_total_changes(FConn) - FTxChangesAtStart >= FLargeWriteRows)
      hook = FLargeWriteHook;
    if (FTxDepth == 0) WritePendingErr();
    Unlock();
  }
  if (hook) hook();
}

void TSQLiteDB::Analyze() {
  TClaim claim(*this);
  ExecPlain("ANALYZE;");
  FStmts.Clear();
}

void TSQLiteDB::SetLargeWriteHook(int64_t pMinRows, std::function<void()> pHook) {
  TClaim claim(*this);
  FLargeWriteRows = pMinRows;
  FLargeWriteHook = std::move(pHook);
}

void TSQLiteDB::Rollback() {
  if (!InTransaction()) return;
  TClaim claim(*this);
  ++FUndone;
  bool open = FConn && !sqlite3_get_autocommit(FConn);
  if (FTxDepth > 1 && open) {
    std::string sp = "hs_level" + std::to_string(FTxDepth - 1);
    sqlite3_exec(FConn, ("ROLLBACK TO " + sp + "; RELEASE " + sp + ";").c_str(), nullptr, nullptr, nullptr);
    --FTxDepth;
  } else {
    if (open) sqlite3_exec(FConn, "ROLLBACK;", nullptr, nullptr, nullptr);
    // Every level ends with the transaction; each one still holds its claim.
    while (FTxDepth > 1) {
      --FTxDepth;
      Unlock();
    }
    FTxDepth = 0;
    FTxOwner.store(std::thread::id());
    WritePendingErr();
  }
  Unlock();
}

void RequireTransaction(const char* zWho) {
  if (!SQLiteDB || !SQLiteDB->InTransaction())
    throw std::logic_error(std::string("内部错误：") + zWho + "须在事务中调用");
}

// ---- statements -------------------------------------------------------------

namespace {
// A hexadecimal digit of ASCII, in any case (whatever the locale).
bool HexDigit(char c) {
  const char low = static_cast<char>(c | 0x20);
  return (c >= '0' && c <= '9') || (low >= 'a' && low <= 'f');
}
}  // namespace

TSqlArg TSqlArg::Id(std::string hex) {
  bool valid = hex.size() % 2 == 0;
  for (size_t i = 0; valid && i < hex.size(); ++i) valid = HexDigit(hex[i]);
  if (!valid) throw EDBError("标识值无效（应为十六进制数字）：" + hex.substr(0, 40));
  TSqlArg a;
  a.FKind = akId;
  a.FText = std::move(hex);
  return a;
}

TSqlArg TSqlArg::Blob(std::string bytes) {
  TSqlArg a;
  a.FKind = akBlob;
  a.FText = std::move(bytes);
  return a;
}

namespace {

void BindArg(sqlite3_stmt* st, int i, const TSqlArg& a) {
  switch (a.Kind()) {
    case TSqlArg::akText:
      sqlite3_bind_text(st, i, a.Text().data(), static_cast<int>(a.Text().size()), SQLITE_TRANSIENT);
      break;
    case TSqlArg::akInt: sqlite3_bind_int64(st, i, a.Int()); break;
    case TSqlArg::akFloat: sqlite3_bind_double(st, i, a.Float()); break;
    case TSqlArg::akNull: sqlite3_bind_null(st, i); break;
    case TSqlArg::akBlob:
      if (a.Text().empty())
        sqlite3_bind_zeroblob(st, i, 0);
      else
        sqlite3_bind_blob(st, i, a.Text().data(), static_cast<int>(a.Text().size()), SQLITE_TRANSIENT);
      break;
    case TSqlArg::akId: {
      auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
      // an id of the usual length is decoded on the stack; the engine copies it
      const std::string& hex = a.Text();
      const size_t n = hex.size() / 2;
      char small[64];
      std::string large;
      char* bytes = small;
      if (n > sizeof small) {
        large.resize(n);
        bytes = large.data();
      }
      for (size_t k = 0; k < n; ++k) bytes[k] = static_cast<char>(nibble(hex[2 * k]) * 16 + nibble(hex[2 * k + 1]));
      sqlite3_bind_blob(st, i, bytes, static_cast<int>(n), SQLITE_TRANSIENT);
      break;
    }
  }
}

}  // namespace

void BindSqlArg(sqlite3_stmt* st, int i, const TSqlArg& a) { BindArg(st, i, a); }

namespace {

// What one read of a column keeps between its rows: the last value made and
// what an expression column's cells held.
struct TColumnState {
  TLastValue Last;
  TValueSeen Seen;

  const ISuperObject& Read(sqlite3_stmt* st, int col, TColKind kind) {
    const int type = sqlite3_column_type(st, col);
    if (kind == ckValue) Seen.Note(type);
    return Last.Read(st, col, type, kind);
  }
};

// The shape of a statement's result as Query reads it: the member names, the
// kind of each column, and the names shared by every row when they are
// distinct. Made of the columns' names and declared types, and kept for a
// statement the cache keeps; a statement compiled again on a changed schema
// may name other columns, so a kept shape serves only while every column's
// name and declared type are still those it was made of.
struct TReadShape {
  std::vector<std::string> Columns, Decls;  // as the engine names and declares them
  std::vector<std::string> Names;
  std::vector<TColKind> Kinds;
  std::optional<TRowNames> Shared;

  explicit TReadShape(sqlite3_stmt* st) : Names(MemberNames(st)) {
    const int cols = sqlite3_column_count(st);
    for (int c = 0; c < cols; ++c) {
      const char* decl = sqlite3_column_decltype(st, c);
      Columns.emplace_back(sqlite3_column_name(st, c));
      Decls.emplace_back(decl ? decl : "");
      Kinds.push_back(KindOf(st, c));
    }
    // Distinct names go into a new row as they come; a repeated name (two
    // columns of one alias) replaces the earlier member, in its place.
    if (Distinct(Names)) Shared.emplace(Names);
  }

  bool Fits(sqlite3_stmt* st) const {
    if (sqlite3_column_count(st) != static_cast<int>(Columns.size())) return false;
    for (size_t c = 0; c < Columns.size(); ++c) {
      const int col = static_cast<int>(c);
      const char* name = sqlite3_column_name(st, col);
      const char* decl = sqlite3_column_decltype(st, col);
      if (!name || Columns[c] != name || Decls[c] != (decl ? decl : "")) return false;
    }
    return true;
  }

  // The shape of a statement in use: the one kept for it when it still
  // fits, else a new one, kept for it when the statement cache keeps the
  // statement. The shapes are kept by statement, each thread its own, at
  // most kMost of them (all dropped when one more would pass that); a
  // statement finalised and another made at its address is only served a
  // shape that fits it.
  static std::shared_ptr<const TReadShape> Of(sqlite3_stmt* st, bool kept) {
    constexpr size_t kMost = 1024;
    thread_local std::unordered_map<sqlite3_stmt*, std::shared_ptr<const TReadShape>> shapes;
    if (!kept) return std::make_shared<const TReadShape>(st);
    auto it = shapes.find(st);
    if (it != shapes.end() && it->second->Fits(st)) return it->second;
    auto made = std::make_shared<const TReadShape>(st);
    if (it != shapes.end()) it->second = made;
    else {
      if (shapes.size() >= kMost) shapes.clear();
      shapes.emplace(st, made);
    }
    return made;
  }
};

}  // namespace

struct TColumnReader::TState {
  int Col;
  TColKind Kind;
  TColumnState Column;
};

TColumnReader::TColumnReader(sqlite3_stmt* pStmt, int pCol)
    : F(std::make_unique<TState>(TState{pCol, KindOf(pStmt, pCol), {}})) {}
TColumnReader::TColumnReader(TColumnReader&&) noexcept = default;
TColumnReader& TColumnReader::operator=(TColumnReader&&) noexcept = default;
TColumnReader::~TColumnReader() = default;

const ISuperObject& TColumnReader::Read(sqlite3_stmt* pStmt) { return F->Column.Read(pStmt, F->Col, F->Kind); }

ISuperObject TColumnReader::Empty() const { return EmptyOf(F->Column.Seen.Kind()); }

ISuperObject TSQLiteDB::QueryRow(const std::string& sSql, const TSqlArgs& pArgs) {
  ISuperObject rows = Query(sSql, pArgs);
  return rows.Length() > 0 ? rows.At(0) : ISuperObject();
}

ISuperObject TSQLiteDB::Query(const std::string& sSql, const TSqlArgs& pArgs, size_t pRoom) {
  return Query(sSql, pArgs, nullptr, pRoom);
}

ISuperObject TSQLiteDB::Query(const std::string& sSql, const TSqlArgs& pArgs,
                              const std::function<void(sqlite3_stmt*)>& pEachRow, size_t pRoom) {
  return ReadRows(sSql, pArgs, pEachRow, pRoom, nullptr);
}

ISuperObject TSQLiteDB::Query(const std::string& sSql, const TSqlArgs& pArgs, size_t pRoom,
                              const std::function<void(const ISuperObject&, sqlite3_stmt*)>& pRowMade) {
  return ReadRows(sSql, pArgs, nullptr, pRoom, pRowMade);
}

ISuperObject TSQLiteDB::ReadRows(const std::string& sSql, const TSqlArgs& pArgs,
                                 const std::function<void(sqlite3_stmt*)>& pEachRow, size_t pRoom,
                                 const std::function<void(const ISuperObject&, sqlite3_stmt*)>& pRowMade) {
  RefuseNul(sSql);
  TClaim claim(*this);
  ISuperObject rows = ISuperObject::Array();
  const char* tail = sSql.c_str();
  const char* end = tail + sSql.size();
  while (tail < end) {
    TStmtUse use(*this, tail, end);
    sqlite3_stmt* st = use.Get();
    if (!st) break;  // only blanks or comments were left
    for (size_t i = 0; i < pArgs.size(); ++i) BindArg(st, static_cast<int>(i + 1), pArgs[i]);
    // The columns are read once the statement has stepped: a kept statement
    // whose schema changed is compiled again by its first step, and until
    // then names the columns it was compiled with.
    int rc = sqlite3_step(st);
    const std::shared_ptr<const TReadShape> shape = TReadShape::Of(st, use.Kept());
    const std::vector<std::string>& names = shape->Names;
    const int cols = static_cast<int>(names.size());
    std::vector<TColumnState> columns(names.size());
    std::vector<std::pair<ISuperObject, int>> nulls;  // expression NULLs: (row, column), filled at the end
    // rows of distinct names hold the names once, shared, and their values
    const std::optional<TRowNames>& shared = shape->Shared;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
      if (pEachRow) pEachRow(st);
      ISuperObject row = shared ? shared->NewRow(static_cast<size_t>(cols) + pRoom) : ISuperObject::Object();
      if (!shared) row.Reserve(static_cast<size_t>(cols) + pRoom);
      for (int c = 0; c < cols; ++c) {
        const size_t i = static_cast<size_t>(c);
        const ISuperObject& v = columns[i].Read(st, c, shape->Kinds[i]);
        if (!v) nulls.emplace_back(row, c);
        if (shared) shared->AddNext(row, v);
        else row.SetO(names[i], v);
      }
      if (pRowMade) pRowMade(row, st);
      rows.Add(std::move(row));
    }
    for (const auto& [row, c] : nulls)
      row.SetO(names[static_cast<size_t>(c)], EmptyOf(columns[static_cast<size_t>(c)].Seen.Kind()));
    if (rc != SQLITE_DONE) Fail("");
  }
  return rows;
}

size_t TSQLiteDB::QueryJson(const std::string& sSql, const TSqlArgs& pArgs, size_t pMost, std::string& pOut,
                            const std::function<void(sqlite3_stmt*)>& pEachRow) {
  RefuseNul(sSql);
  TClaim claim(*this);
  {
    const char* tail = sSql.c_str();
    TStmtUse use(*this, tail, tail + sSql.size());
    sqlite3_stmt* st = use.Get();
    // Written straight: one statement whose member names are distinct (a
    // repeated one replaces the earlier member).
    std::vector<std::string> names;
    bool straight = st && Blank(std::string(tail, sSql.c_str() + sSql.size()));
    int rc = SQLITE_DONE;
    if (straight) {
      for (size_t i = 0; i < pArgs.size(); ++i) BindArg(st, static_cast<int>(i + 1), pArgs[i]);
      // the columns are named after the first step: a kept statement is
      // compiled again there when the schema changed (a column added)
      rc = sqlite3_step(st);
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("");
      names = MemberNames(st);
      straight = Distinct(names);
      if (!straight) sqlite3_reset(st);
    }
    if (straight) {
      const int cols = static_cast<int>(names.size());
      std::vector<TColKind> kinds;
      bool expressions = false;
      // each member's name as printed, with its colon: '"name":'
      std::vector<std::string> heads(names.size());
      for (int c = 0; c < cols; ++c) {
        kinds.push_back(KindOf(st, c));
        expressions = expressions || kinds.back() == ckValue;
        superjson::AppendQuoted(heads[static_cast<size_t>(c)], names[static_cast<size_t>(c)]);
        heads[static_cast<size_t>(c)] += ':';
      }
      std::vector<TLastText> last(names.size());
      std::vector<TValueSeen> seen(names.size());
      // an expression's NULLs: where each goes in pOut, and its column; each
      // reads as the empty value of what the column's other cells held
      std::vector<std::pair<size_t, size_t>> nulls;
      const size_t start = pOut.size();
      size_t n = 0;
      pOut += '[';
      for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        if (pEachRow) pEachRow(st);
        if (n++ >= pMost) {
          // not written, but what its expressions hold counts
          if (expressions)
            for (int c = 0; c < cols; ++c)
              if (kinds[static_cast<size_t>(c)] == ckValue) seen[static_cast<size_t>(c)].Note(sqlite3_column_type(st, c));
          continue;
        }
        if (n > 1) pOut += ',';
        pOut += '{';
        for (int c = 0; c < cols; ++c) {
          const size_t i = static_cast<size_t>(c);
          if (c) pOut += ',';
          pOut += heads[i];
          const int type = sqlite3_column_type(st, c);
          if (kinds[i] == ckValue) {
            seen[i].Note(type);
            if (type == SQLITE_NULL) {
              nulls.emplace_back(pOut.size(), i);
              continue;
            }
          }
          pOut += last[i].Read(st, c, type, kinds[i]);
        }
        pOut += '}';
      }
      pOut += ']';
      if (rc != SQLITE_DONE) Fail("");
      if (!nulls.empty()) {
        std::string filled;
        filled.reserve(pOut.size() + 2 * nulls.size());
        size_t from = start;
        for (const auto& [at, i] : nulls) {
          filled.append(pOut, from, at - from);
          EmptyOf(seen[i].Kind()).AppendJSon(filled);
          from = at;
        }
        filled.append(pOut, from, std::string::npos);
        pOut.replace(start, std::string::npos, filled);
      }
      return n;
    }
  }
  // several statements, or a name twice: the rows made as values, then printed
  ISuperObject rows = ReadRows(sSql, pArgs, pEachRow, 0, nullptr);
  pOut += '[';
  for (size_t i = 0; i < rows.Length() && i < pMost; ++i) {
    if (i) pOut += ',';
    rows.At(i).AppendJSon(pOut);
  }
  pOut += ']';
  return rows.Length();
}

ISuperObject TSQLiteDB::ExecQry(const std::string& sSql) { return Query(sSql, {}); }

void TSQLiteDB::ForEachRow(const std::string& sSql, const std::function<void(sqlite3_stmt*)>& pRow) {
  ForEachRow(sSql, {}, pRow);
}

void TSQLiteDB::ForEachRow(const std::string& sSql, const TSqlArgs& pArgs,
                           const std::function<void(sqlite3_stmt*)>& pRow) {
  RefuseNul(sSql);
  TClaim claim(*this);
  const char* tail = sSql.c_str();
  TStmtUse use(*this, tail, tail + sSql.size());
  sqlite3_stmt* st = use.Get();
  if (!st) return;
  for (size_t i = 0; i < pArgs.size(); ++i) BindArg(st, static_cast<int>(i + 1), pArgs[i]);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) pRow(st);
  if (rc != SQLITE_DONE) Fail("");
}

int TSQLiteDB::Exec(const std::string& sSql, const TSqlArgs& pArgs) {
  CountWrite();
  TClaim claim(*this);
  sqlite3* db = Conn();
  const int before = sqlite3_total_changes(db);
  ForEachRow(sSql, pArgs, [](sqlite3_stmt*) {});
  return sqlite3_total_changes(db) - before;
}

namespace {
thread_local int tWriteFault = 0;
thread_local int64_t tWriteCount = 0;
}  // namespace

void TSQLiteDB::SetWriteFault(int n) { tWriteFault = n > 0 ? n : 0; }
int64_t TSQLiteDB::WriteCount() { return tWriteCount; }

void TSQLiteDB::CountWrite() {
  ++tWriteCount;
  if (tWriteFault > 0 && --tWriteFault == 0) throw EDBError("写入失败（测试注入）");
}

int TSQLiteDB::ExecSql(const std::string& sqlStr) {
  CountWrite();
  RefuseNul(sqlStr);
  TClaim claim(*this);
  sqlite3* db = Conn();
  const int before = sqlite3_total_changes(db);
  char* err = nullptr;
  if (sqlite3_exec(db, sqlStr.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string mess = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    throw EDBError(mess);
  }
  return sqlite3_total_changes(db) - before;
}

int TSQLiteDB::ExecEach(const std::string& sSql, size_t pCount,
                        const std::function<void(sqlite3_stmt*, size_t)>& pBind) {
  if (pCount == 0) return 0;
  CountWrite();  // one write, as one statement text of the runs would be
  RefuseNul(sSql);
  TClaim claim(*this);
  sqlite3* db = Conn();
  const int before = sqlite3_total_changes(db);
  const char* tail = sSql.c_str();
  TStmtUse use(*this, tail, tail + sSql.size());
  sqlite3_stmt* st = use.Get();
  if (!st) return 0;
  for (size_t i = 0; i < pCount; ++i) {
    pBind(st, i);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) Fail("");
  }
  return sqlite3_total_changes(db) - before;
}

// ---- reads ------------------------------------------------------------------

std::string TSQLiteDB::ScopeWhere(bool IsUserCode) const {
  if (IsUserCode) return TSqlMerge::Where({"UserCode"}, {UserCodeText()}, "AND", false, "", false);
  return TSqlMerge::Where({"1"}, {"1"}, "AND", false, "", false);
}

ISuperObject TSQLiteDB::GetRow(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList,
                               const std::string& pGroupOrOrder, bool IsUserCode) {
  std::string sql = TSqlMerge::Select(pTabelName, pFldList, "", true) + ScopeWhere(IsUserCode);
  // The condition in parentheses, so that an "OR" in it cannot reach past the
  // company scope.
  if (!Blank(pWhere)) sql += " AND (" + pWhere + ")";
  if (!Blank(pGroupOrOrder)) sql += pGroupOrOrder;
  sql += " LIMIT 1 ";
  return GetRow(sql);
}

ISuperObject TSQLiteDB::GetRow(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                               const std::string& pGroupOrOrder, bool IsUserCode) {
  return GetRow(TSqlMerge::T(DcItem), pWhere, pFldList, pGroupOrOrder, IsUserCode);
}

ISuperObject TSQLiteDB::GetRow(const std::string& zSql) {
  ISuperObject rows = ExecQry(zSql);
  return rows.Length() > 0 ? rows.At(0) : ISuperObject();
}

ISuperObject TSQLiteDB::GetRowBy(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pArgs,
                                 const std::string& pFldList, bool IsUserCode) {
  std::string sql = TSqlMerge::Select(TSqlMerge::T(DcItem), pFldList, "", true);
  TSqlArgs args;
  if (IsUserCode) {
    // The company's term takes no index ("+"): a file holds one company, so
    // an index of its rows by company (the upload's "_sync" ones) reads them
    // all; without statistics the engine rated it as good as the index of
    // the caller's own condition and sometimes took it.
    sql += " WHERE +UserCode = ?";
    args.push_back(Ctx() ? Ctx()->E_ID() : 0);
  } else {
    sql += " WHERE 1 = 1";
  }
  if (!Blank(pWhere)) sql += " AND (" + pWhere + ")";
  sql += " LIMIT 1";
  args.insert(args.end(), pArgs.begin(), pArgs.end());
  return QueryRow(sql, args);
}

ISuperObject TSQLiteDB::GetRowsBy(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pArgs,
                                  const std::string& pFldList, const std::string& pGroupOrOrder) {
  std::string sql = TSqlMerge::Select(TSqlMerge::T(DcItem), pFldList, "", true);
  if (!Blank(pWhere)) sql += " WHERE " + pWhere;
  if (!Blank(pGroupOrOrder)) sql += pGroupOrOrder;
  ISuperObject rows = Query(sql, pArgs);
  return rows.Length() > 0 ? rows : ISuperObject();
}

ISuperObject TSQLiteDB::GetRows(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList,
                                const std::string& pGroupOrOrder) {
  std::string sql = TSqlMerge::Select(pTabelName, pFldList, "", true);
  if (!Blank(pWhere)) sql += " WHERE " + pWhere;
  if (!Blank(pGroupOrOrder)) sql += pGroupOrOrder;
  ISuperObject rows = ExecQry(sql);
  return rows.Length() > 0 ? rows : ISuperObject();
}

ISuperObject TSQLiteDB::GetRows(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                                const std::string& pGroupOrOrder) {
  return GetRows(TSqlMerge::T(DcItem), pWhere, pFldList, pGroupOrOrder);
}

namespace {
std::string FirstMember(const ISuperObject& row) { return row && row.Count() > 0 ? TJons::S(row.ValueAt(0)) : ""; }

// The member an expression "x AS Name" is read by: the part after " AS "
// (any case), or the expression itself.
std::string ReadNameOf(const std::string& pFldList) {
  std::string upper = UpperCase(pFldList);
  size_t at = upper.rfind(" AS ");
  return Trim(at == std::string::npos ? pFldList : pFldList.substr(at + 4));
}
}  // namespace

std::string TSQLiteDB::GetValue(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList,
                                const std::string& pGroupOrOrder) {
  return FirstMember(GetRow(pTabelName, pWhere, pFldList, pGroupOrOrder, true));
}

std::string TSQLiteDB::GetValue(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                                const std::string& pGroupOrOrder) {
  return GetValue(TSqlMerge::T(DcItem), pWhere, pFldList, pGroupOrOrder);
}

std::string TSQLiteDB::GetValue(const std::string& pSql) { return FirstMember(GetRow(pSql)); }

std::string TSQLiteDB::GetValueS(const std::string& pSql, const std::string& pFldName) {
  ISuperObject row = GetRow(pSql);
  return row ? TJons::S(row, pFldName) : "";
}

int64_t TSQLiteDB::GetValueI(const std::string& pSql, const std::string& pFldName) {
  ISuperObject row = GetRow(pSql);
  return row ? TJons::IV(row, pFldName) : -1;
}

int64_t TSQLiteDB::GetValueI(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                             const std::string& pGroupOrOrder) {
  ISuperObject row = GetRow(DcItem, pWhere, pFldList, pGroupOrOrder, true);
  return row ? TJons::IV(row, ReadNameOf(pFldList)) : -1;
}

double TSQLiteDB::GetValueD(const std::string& pSql, const std::string& pFldName) {
  ISuperObject row = GetRow(pSql);
  return row ? TJons::DV(row, Trim(pFldName)) : 0.0;
}

double TSQLiteDB::GetValueD(TDcItem DcItem, const std::string& pWhere, const std::string& pFldName,
                            const std::string& pReadName) {
  ISuperObject row = GetRow(DcItem, pWhere, pFldName, "", true);
  return row ? TJons::DV(row, Trim(pReadName.empty() ? pFldName : pReadName)) : 0.0;
}

// ---- writes -----------------------------------------------------------------

int TSQLiteDB::RunWrite(const std::string& pSql) { return Blank(pSql) ? -1 : ExecSql(pSql); }

namespace {
bool IsRowData(const ISuperObject& d) { return d && (d.IsObject() || d.IsArray()); }
}  // namespace

int TSQLiteDB::Ignore(TDcItem DcItem, ISuperObject pData) {
  if (!IsRowData(pData)) return -1;
  return Ignore(TSqlMerge::T(DcItem), pData);
}

int TSQLiteDB::Ignore(const std::string& pTabelName, ISuperObject pData) {
  if (!pData || pData.DataType() == stNull) return -1;
  // numbers bound as themselves where the column makes the same value of
  // their text, plain texts and identifiers bound from the rows (which stay
  // as they are until the upserts have run): no text made of a value, no
  // copy of one, none read back by the engine
  return RunUpserts(TSqlMerge::UpsertBound(pTabelName, pData, true, true));
}

int TSQLiteDB::IgnoreHeld(TDcItem DcItem, ISuperObject pData) {
  if (!IsRowData(pData)) return -1;
  return IgnoreHeld(TSqlMerge::T(DcItem), pData);
}

int TSQLiteDB::IgnoreHeld(const std::string& pTabelName, ISuperObject pData) {
  if (!pData || pData.DataType() == stNull) return -1;
  return RunUpserts(TSqlMerge::UpsertBound(pTabelName, pData, true, true), false, true);
}

void TSQLiteDB::IgnoreSync(TDcItem DcItem, ISuperObject pData) {
  if (!IsRowData(pData)) return;
  IgnoreSync(TSqlMerge::T(DcItem), pData);
}

void TSQLiteDB::IgnoreSync(const std::string& pTabelName, ISuperObject pData) {
  if (!pData || pData.DataType() == stNull) return;
  // rows as they come back from the server mostly exist already with most
  // of their values (a clearing changes a row's state and stamps alone)
  RunUpserts(TSqlMerge::UpsertBound(pTabelName, pData, false), true);
}

void TSQLiteDB::IgnoreSync(const TSqlMerge::TBoundUpserts& pRows) { RunUpserts(pRows, true); }

namespace {
// The bytes of the hexadecimal digits of a bound value (checked already).
void RowHexBytes(const TSqlMerge::TBoundValue& v, std::string& out) {
  auto nibble = [](unsigned char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  out.resize(v.RowLen / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(nibble(static_cast<unsigned char>(v.Row[2 * i])) * 16 +
                               nibble(static_cast<unsigned char>(v.Row[2 * i + 1])));
}

// Binds the values to the parameters ?first, ?first+1, ... the statement
// has (a statement of many rows takes each row's values from its first).
void BindBound(sqlite3_stmt* st, const std::vector<TSqlMerge::TBoundValue>& values, int first = 1) {
  using TB = TSqlMerge::TBoundValue;
  thread_local std::string bytes;
  const int params = sqlite3_bind_parameter_count(st) - first + 1;
  const size_t most = params > 0 ? std::min(values.size(), static_cast<size_t>(params)) : 0;
  for (size_t i = 0; i < most; ++i) {
    const TB& v = values[i];
    const int at = static_cast<int>(i) + first;
    const int n = static_cast<int>(v.Data.size());
    if (v.Form == TB::bfInt) {
      sqlite3_bind_int64(st, at, v.Int);
    } else if (v.Form == TB::bfReal) {
      sqlite3_bind_double(st, at, v.Real);
    } else if (v.Form == TB::bfRowText) {
      sqlite3_bind_text(st, at, v.Row, static_cast<int>(v.RowLen), SQLITE_STATIC);
    } else if (v.Form == TB::bfRowHex) {
      RowHexBytes(v, bytes);
      sqlite3_bind_blob(st, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else if (!v.Blob)
      sqlite3_bind_text(st, at, v.Data.data(), n, SQLITE_STATIC);
    else if (n == 0)
      sqlite3_bind_zeroblob(st, at, 0);  // the empty identifier x'', not NULL
    else
      sqlite3_bind_blob(st, at, v.Data.data(), n, SQLITE_STATIC);
  }
}

// Runs a cached statement once with the values; the statement is left reset.
void StepBound(sqlite3_stmt* st, const std::vector<TSqlMerge::TBoundValue>& values) {
  BindBound(st, values);
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw EDBError(sqlite3_errmsg(sqlite3_db_handle(st)));
}
}  // namespace

namespace {
// Rows of one statement of many: enough to share the engine's work of
// starting a statement (its cursors on the table and each index, its
// trigger programs), few enough for the parameters of a wide table.
constexpr size_t cBatchRows = 32;

// "(?first, ...), (...), ..." : rows groups of params numbered parameters.
std::string NumberedGroups(int params, size_t rows) {
  std::string sql;
  int mark = 0;
  for (size_t r = 0; r < rows; ++r) {
    sql += r ? ",(" : "(";
    for (int c = 0; c < params; ++c) {
      if (c) sql += ',';
      sql += '?';
      sql += std::to_string(++mark);
    }
    sql += ')';
  }
  return sql;
}

// Hands each word of an SQL text to f in lower case, without the quotes
// around names, a schema's name kept with its dot ("main.t").
template <class F>
void EachSqlWord(const char* text, F&& f) {
  std::string word;
  for (const char* c = text ? text : ""; *c; ++c) {
    const auto u = static_cast<unsigned char>(*c);
    if (std::isalnum(u) || u == '_' || u == '.' || u >= 0x80) {
      word += static_cast<char>(std::tolower(u));
    } else if (u != '"' && u != '`' && u != '[' && u != ']' && !word.empty()) {
      f(word);
      word.clear();
    }
  }
  if (!word.empty()) f(word);
}

std::string BareName(const std::string& word) {
  const size_t dot = word.rfind('.');
  return dot == std::string::npos ? word : word.substr(dot + 1);
}

// Hands each trigger of the file and of the connection's temporary schema
// whose text names the table (pOn: each trigger on the table) to f, with
// its name and text, while f returns true; raises EDBError where the
// schema cannot be read.
template <class F>
void EachTrigger(sqlite3* db, const std::string& table, bool pOn, F&& f) {
  sqlite3_stmt* st = nullptr;
  const std::string where = pOn ? "tbl_name = ?1 COLLATE NOCASE" : "instr(lower(sql), lower(?1)) > 0";
  if (sqlite3_prepare_v2(db,
                         ("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND " + where +
                          " UNION ALL SELECT name, sql FROM sqlite_temp_master WHERE type = 'trigger' AND " + where)
                             .c_str(),
                         -1, &st, nullptr) != SQLITE_OK)
    throw EDBError(sqlite3_errmsg(db));
  sqlite3_bind_text(st, 1, table.c_str(), static_cast<int>(table.size()), SQLITE_STATIC);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!f(std::string(name ? name : ""), reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))) break;
  }
  sqlite3_finalize(st);
  // a schema not read to its end may hide a trigger
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw EDBError(sqlite3_errmsg(db));
}

// Whether a trigger of the schema may write rows into the table: its name
// after INTO, UPDATE or a conflict clause ("UPDATE OR REPLACE t"), in any
// case, quoted or not, with its schema or without.
bool ReadTriggerWritesInto(sqlite3* db, const std::string& table) {
  const std::string name = LowerCase(table);
  bool writes = false;
  try {
    EachTrigger(db, table, false, [&](const std::string&, const char* text) {
      std::string before;
      EachSqlWord(text, [&](const std::string& word) {
        const std::string bare = BareName(word);
        if (bare == name && (before == "into" || before == "update" || before == "replace" || before == "ignore" ||
                             before == "abort" || before == "fail" || before == "rollback"))
          writes = true;
        before = bare;
      });
      return !writes;
    });
  } catch (const EDBError&) {
    return true;
  }
  return writes;
}

// What a trigger's text says before its body: when it fires and, for an
// UPDATE OF, on which columns.
struct TTriggerHead {
  bool Before = true;  // also INSTEAD OF; as the engine takes a trigger without BEFORE or AFTER
  std::string Event;   // "insert", "update" or "delete"
  std::vector<std::string> Of;  // an UPDATE OF's columns (none: any UPDATE)
};

TTriggerHead HeadOf(const char* text) {
  TTriggerHead h;
  std::vector<std::string> words;
  bool ended = false;
  EachSqlWord(text, [&](const std::string& w) {
    if (ended || w == "on") {
      ended = true;
      return;
    }
    words.push_back(w);
  });
  size_t i = std::find(words.begin(), words.end(), "trigger") - words.begin() + 1;
  if (i + 2 < words.size() && words[i] == "if" && words[i + 1] == "not" && words[i + 2] == "exists") i += 3;
  ++i;  // the name
  if (i < words.size() && (words[i] == "before" || words[i] == "after" || words[i] == "instead")) {
    h.Before = words[i] != "after";
    i += words[i] == "instead" ? 2 : 1;
  }
  if (i < words.size()) h.Event = words[i++];
  if (h.Event == "update" && i < words.size() && words[i] == "of") h.Of.assign(words.begin() + i + 1, words.end());
  return h;
}

// The insert triggers of the shipped schema that a row already held fires
// (replaced, or sent by an INSERT OR IGNORE that is then ignored) and that
// only make anew what is derived from the held row: the line table's
// (48_stocklines.sql) drops the costing checkpoints of its key from its time
// on and marks its key's month, the document table's (47_stockmonth.sql)
// marks the months of its lines. For a held row sent again with the very
// values it holds, they change nothing a reader sees: a checkpoint or a kept
// month they give up is made again as it was. Where each of the update
// triggers named beside one fires for a held row's changed columns, those do
// at least what it does: the line table's update triggers drop the
// checkpoints and mark the month of the row's old key, time and document
// whenever its insert trigger does, and more.
struct TReplaceTrigger {
  const char* Table;
  const char* Name;
  std::vector<const char*> CoveredBy;
};
const TReplaceTrigger cReplaceTriggers[] = {
    {"m_stockrecorde", "tr_m_stockrecorde_rep", {"tr_m_stockrecorde_ckpt_upd", "tr_m_stockrecorde_month_upd"}},
    {"m_stockrecord", "tr_m_stockrecord_month_rep", {}},
};

// Whether a held row the synchronisation sends again may leave out its
// INSERT OR IGNORE (which, ignored, runs the table's BEFORE INSERT triggers
// and nothing else).
struct THeldInsert {
  // false: a BEFORE INSERT trigger of the table is none of the above; every
  // held row goes through its insert
  bool Known = false;
  // a held row sent unchanged needs no insert; a changed one none where
  // Covered and, for each list of Fire, one of its columns changes (an
  // empty list: any column)
  bool Covered = false;
  std::vector<std::vector<std::string>> Fire;

  // Of each list of Fire, which of the shape's columns (Sets) are in it.
  std::vector<std::vector<bool>> FireOf(const TSqlMerge::TBoundShape& shape) const {
    std::vector<std::vector<bool>> fire;
    for (const std::vector<std::string>& cols : Fire) {
      std::vector<bool>& in = fire.emplace_back(shape.Sets.size(), cols.empty());
      for (size_t c = 0; c < shape.Sets.size(); ++c)
        if (std::find(cols.begin(), cols.end(), LowerCase(shape.Sets[c].first)) != cols.end()) in[c] = true;
    }
    return fire;
  }
  // Whether a held row whose columns change as marked needs no insert
  // (fire: FireOf its shape).
  bool Skips(const std::vector<std::vector<bool>>& fire, const std::vector<bool>& changed) const {
    if (!Known) return false;
    if (std::find(changed.begin(), changed.end(), true) == changed.end()) return true;
    if (!Covered) return false;
    for (const std::vector<bool>& in : fire) {
      bool fires = false;
      for (size_t c = 0; c < changed.size() && !fires; ++c) fires = changed[c] && in[c];
      if (!fires) return false;
    }
    return true;
  }
};

THeldInsert ReadHeldInsert(sqlite3* db, const std::string& table) {
  THeldInsert held;
  std::map<std::string, TTriggerHead> updates;
  std::vector<const TReplaceTrigger*> before;
  bool unknown = false;
  try {
    EachTrigger(db, table, true, [&](const std::string& name, const char* text) {
      const TTriggerHead h = HeadOf(text);
      if (h.Event == "update" && !h.Before) updates[LowerCase(name)] = h;
      if (h.Event != "insert" || !h.Before) return true;
      const auto* known = std::find_if(std::begin(cReplaceTriggers), std::end(cReplaceTriggers), [&](const auto& k) {
        return LowerCase(k.Name) == LowerCase(name) && LowerCase(k.Table) == LowerCase(table);
      });
      if (known == std::end(cReplaceTriggers)) unknown = true;
      else before.push_back(known);
      return true;
    });
  } catch (const EDBError&) {
    return held;
  }
  if (unknown) return held;
  held.Known = held.Covered = true;
  for (const TReplaceTrigger* t : before) {
    if (t->CoveredBy.empty()) held.Covered = false;
    for (const char* by : t->CoveredBy) {
      auto it = updates.find(LowerCase(by));
      if (it == updates.end()) held.Covered = false;
      else held.Fire.push_back(it->second.Of);
    }
  }
  return held;
}

// The versions of the file's schema and of the connection's temporary one
// in one number, each read by its statement (-1 where one is not read).
int64_t SchemaVersion(sqlite3_stmt* zFile, sqlite3_stmt* zTemp) {
  auto versionOf = [](sqlite3_stmt* st) {
    int version = -1;
    if (st && sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
    if (st) sqlite3_reset(st);
    return version;
  };
  const int inFile = versionOf(zFile), inTemp = versionOf(zTemp);
  if (inFile < 0 || inTemp < 0) return -1;
  return (int64_t{inFile} << 32) | static_cast<uint32_t>(inTemp);
}

constexpr const char* cFileSchemaVersion = "PRAGMA main.schema_version;";
constexpr const char* cTempSchemaVersion = "PRAGMA temp.schema_version;";

// The same, read again only when the schema of the file or the
// connection's temporary triggers have changed (version: SchemaVersion).
template <class T>
T SchemaCached(sqlite3* db, const std::string& table, T (*read)(sqlite3*, const std::string&), const T& unread,
               int64_t version) {
  if (version < 0) return unread;
  struct TKnown {
    sqlite3* Db;
    std::string File, Table;
    int64_t Version;
    T Value;
  };
  thread_local std::vector<TKnown> known;
  const char* name = sqlite3_db_filename(db, "main");
  const std::string file = name ? name : "";
  for (const TKnown& k : known)
    if (k.Db == db && k.Version == version && k.Table == table && k.File == file) return k.Value;
  if (known.size() >= 64) known.clear();
  known.push_back({db, file, table, version, read(db, table)});
  return known.back().Value;
}

bool TriggerWritesInto(sqlite3* db, const std::string& table, int64_t version) {
  return SchemaCached(db, table, &ReadTriggerWritesInto, true, version);
}

THeldInsert HeldInsertOf(sqlite3* db, const std::string& table, int64_t version) {
  return SchemaCached(db, table, &ReadHeldInsert, THeldInsert{}, version);
}
}  // namespace

int TSQLiteDB::RunUpserts(const TSqlMerge::TBoundUpserts& pRows, bool pChangedOnly, bool pHeldFirst) {
  if (pRows.Rows.empty()) return -1;
  CountWrite();  // one write, as the statement text of the rows would be
  TClaim claim(*this);
  sqlite3* db = Conn();
  const int before = sqlite3_total_changes(db);
  std::deque<TStmtUse> uses;
  auto use = [&](const std::string& sql) -> sqlite3_stmt* {
    if (sql.empty()) return nullptr;
    const char* tail = sql.c_str();
    return uses.emplace_back(*this, tail, tail + sql.size()).Get();
  };
  struct TShapeUse {
    sqlite3_stmt *Insert = nullptr, *Update = nullptr, *Compare = nullptr;
    sqlite3_stmt* Batch = nullptr;  // the INSERT of BatchRows rows, made when first needed
    sqlite3_stmt* Check = nullptr;  // whether the table holds one of BatchRows keys
    sqlite3_stmt* Range = nullptr;  // or any key between two
    size_t BatchRows = cBatchRows;  // fewer where the parameters of so many pass the engine's limit
    std::map<std::vector<bool>, sqlite3_stmt*> ByChange;  // the UPDATE of each set of changed columns
    THeldInsert Held;  // whether a held row may leave out its insert, read with the first row looked up
    std::vector<std::vector<bool>> Fire;  // Held.FireOf the shape
    bool HeldRead = false;
  };
  std::vector<TShapeUse> shapes(pRows.Shapes.size());
  for (size_t i = 0; i < pRows.Shapes.size(); ++i) {
    shapes[i].Insert = use(pRows.Shapes[i]->Insert);
    shapes[i].Update = use(pRows.Shapes[i]->Update);
    if (pChangedOnly) shapes[i].Compare = use(pRows.Shapes[i]->Compare);
  }
  std::vector<bool> changed;
  // The row held under the row's key compared with it: -1 where none is,
  // else how many of its columns change (marked in changed).
  auto compare = [&](TShapeUse& s, const TSqlMerge::TBoundShape& shape, const TSqlMerge::TBoundRow& r) {
    BindBound(s.Compare, r.Values);
    const int rc = sqlite3_step(s.Compare);
    const bool there = rc == SQLITE_ROW;
    int changes = there ? 0 : -1;
    changed.assign(shape.Sets.size(), false);
    if (there)
      for (size_t c = 0; c < shape.Sets.size(); ++c)
        if (sqlite3_column_int(s.Compare, static_cast<int>(c)) == 0) {
          changed[c] = true;
          ++changes;
        }
    sqlite3_reset(s.Compare);
    if (rc != SQLITE_DONE && !there) throw EDBError(sqlite3_errmsg(db));
    return changes;
  };
  // The UPDATE of the changed columns of a held row.
  auto update = [&](TShapeUse& s, const TSqlMerge::TBoundShape& shape, const TSqlMerge::TBoundRow& r, int changes) {
    if (changes == static_cast<int>(shape.Sets.size())) {
      StepBound(s.Update, r.Values);
      return;
    }
    sqlite3_stmt*& some = s.ByChange[changed];
    if (!some) {
      std::string sets;
      for (size_t c = 0; c < shape.Sets.size(); ++c)
        if (changed[c])
          sets += (sets.empty() ? "" : ",") + shape.Sets[c].first + " = ?" + std::to_string(shape.Sets[c].second);
      some = use("UPDATE " + shape.Table + " SET " + sets + " WHERE " + shape.Key + ";");
    }
    StepBound(some, r.Values);
  };
  // Rows sent again by the server (pChangedOnly) are looked up first while
  // the rows before were found held: a held row whose insert would only
  // run the table's BEFORE INSERT triggers, with nothing they do left
  // undone (THeldInsert), skips it. The first row not held turns the calls
  // to the INSERT first, as every row goes without pChangedOnly, and the
  // next held row back.
  // The schema's versions, read once a call through the connection's kept
  // statements (a call of a row or two reads them as often as it writes).
  int64_t version = -2;
  auto schemaVersion = [&] {
    if (version == -2) version = SchemaVersion(use(cFileSchemaVersion), use(cTempSchemaVersion));
    return version;
  };
  auto readHeld = [&](TShapeUse& s, const TSqlMerge::TBoundShape& shape) {
    if (s.HeldRead) return;
    s.Held = HeldInsertOf(db, shape.Table, schemaVersion());
    s.Fire = s.Held.FireOf(shape);
    s.HeldRead = true;
  };
  bool lookFirst = pChangedOnly;
  auto one = [&](const TSqlMerge::TBoundRow& r) {
    TShapeUse& s = shapes[r.Shape];
    const TSqlMerge::TBoundShape& shape = *pRows.Shapes[r.Shape];
    if (pHeldFirst && s.Update) {
      readHeld(s, shape);
      // the UPDATE sets every column of the row: a held row's insert would
      // do nothing it leaves undone
      if (s.Held.Skips(s.Fire, std::vector<bool>(shape.Sets.size(), true))) {
        StepBound(s.Update, r.Values);
        if (sqlite3_changes(db) != 0) return;
        // no row under the key: the row goes in as a new one (ignored for
        // another reason, its UPDATE after would find no row either)
        StepBound(s.Insert, r.Values);
        return;
      }
    }
    if (lookFirst && s.Compare) {
      readHeld(s, shape);
      if (s.Held.Known) {
        const int changes = compare(s, shape, r);
        if (changes < 0) {
          lookFirst = false;
        } else if (s.Held.Skips(s.Fire, changed)) {
          if (changes > 0) update(s, shape, r, changes);
          return;
        }
      }
    }
    StepBound(s.Insert, r.Values);
    // A row that was already there takes its values; a new one holds them.
    if (!s.Update || sqlite3_changes(db) != 0) return;
    if (!s.Compare) {
      StepBound(s.Update, r.Values);
      return;
    }
    lookFirst = true;
    // no row under the key (the INSERT was ignored for another reason): the
    // UPDATE would change nothing either
    const int changes = compare(s, shape, r);
    if (changes > 0) update(s, shape, r, changes);
  };
  const size_t n = pRows.Rows.size();
  // Inside a transaction, a local write's new rows go in cBatchRows to one
  // INSERT OR IGNORE, which runs for each row what the INSERT of that row
  // alone runs, in the same order, triggers and all. It does what the rows
  // one at a time do where no row of it meets a row under its key: a row
  // left out for another reason (a column's constraint, its trigger) has
  // its UPDATE find no row then. So a run of rows goes in as one statement
  // only where the key is one BLOB column, its keys are all different and
  // none is in the table, and no trigger writes into the table (it could
  // make a row under a key of a later row); else, and once a key is found
  // there (the rows of a document saved again), the rows go one at a time.
  // The last row is written alone, so that the statement's count of
  // changed rows after the call is that of the last row's, as before.
  if (!pChangedOnly && !pHeldFirst && n > cBatchRows && sqlite3_get_autocommit(db) == 0 && !pRows.Shapes.empty() &&
      !pRows.Shapes[0]->KeyBlob.empty() && !TriggerWritesInto(db, pRows.Shapes[0]->Table, schemaVersion())) {
    std::string keys;                              // the key bytes of a run of rows, one after another
    std::vector<std::pair<size_t, size_t>> spans;  // of each row: where in keys, how many
    std::vector<std::string_view> sorted;
    std::string one_key;
    // The keys of rows [i, i + k) into keys and spans; false where one is
    // not bound as bytes.
    auto keysOf = [&](size_t i, size_t k, int param) {
      keys.clear();
      spans.clear();
      for (size_t b = 0; b < k; ++b) {
        const TSqlMerge::TBoundValue& v = pRows.Rows[i + b].Values[static_cast<size_t>(param - 1)];
        if (v.Form == TSqlMerge::TBoundValue::bfRowHex)
          RowHexBytes(v, one_key);
        else if (v.Form == TSqlMerge::TBoundValue::bfData && v.Blob)
          one_key = v.Data;
        else
          return false;
        spans.emplace_back(keys.size(), one_key.size());
        keys += one_key;
      }
      return true;
    };
    auto allNew = [&](TShapeUse& s, size_t k) {
      sorted.clear();
      for (const auto& [at, len] : spans) sorted.emplace_back(keys.data() + at, len);
      std::sort(sorted.begin(), sorted.end());
      if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
      // none between the least and the greatest (keys made in order), or
      // none of them
      auto bindKey = [&](sqlite3_stmt* st, int at, std::string_view key) {
        sqlite3_bind_blob(st, at, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      };
      bindKey(s.Range, 1, sorted.front());
      bindKey(s.Range, 2, sorted.back());
      int rc = sqlite3_step(s.Range);
      sqlite3_reset(s.Range);
      if (rc == SQLITE_ROW) {
        for (size_t b = 0; b < k; ++b) bindKey(s.Check, static_cast<int>(b + 1), sorted[b]);
        rc = sqlite3_step(s.Check);
        sqlite3_reset(s.Check);
      }
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw EDBError(sqlite3_errmsg(db));
      return rc == SQLITE_DONE;
    };
    bool batching = true;
    for (size_t i = 0; i < n;) {
      const TSqlMerge::TBoundRow& r = pRows.Rows[i];
      TShapeUse& s = shapes[r.Shape];
      const TSqlMerge::TBoundShape& shape = *pRows.Shapes[r.Shape];
      if (batching && !s.Batch && s.BatchRows > 1 && !shape.KeyBlob.empty() && i + s.BatchRows < n) {
        const auto params = static_cast<size_t>(sqlite3_bind_parameter_count(s.Insert));
        const auto most = static_cast<size_t>(sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
        const size_t values = shape.Insert.rfind(" VALUES (");
        s.BatchRows = params && values != std::string::npos ? std::min(cBatchRows, most / params) : 0;
        if (s.BatchRows > 1) {
          s.Batch = use(shape.Insert.substr(0, values) + " VALUES " +
                        NumberedGroups(static_cast<int>(params), s.BatchRows) + ";");
          std::string marks;
          for (size_t b = 1; b <= s.BatchRows; ++b) marks += (b > 1 ? ",?" : "?") + std::to_string(b);
          s.Check = use("SELECT 1 FROM " + shape.Table + " WHERE " + shape.KeyBlob + " IN (" + marks + ") LIMIT 1;");
          s.Range = use("SELECT 1 FROM " + shape.Table + " WHERE " + shape.KeyBlob + " >= ?1 AND " + shape.KeyBlob +
                        " <= ?2 LIMIT 1;");
        }
      }
      size_t k = 0;
      if (batching && s.Batch && i + s.BatchRows < n)
        while (k < s.BatchRows && pRows.Rows[i + k].Shape == r.Shape) ++k;
      if (k < 2 || k < s.BatchRows || !keysOf(i, k, shape.KeyParam) || !allNew(s, k)) {
        // a key found in the table: the rows of this call are rows written again
        if (k == s.BatchRows && k > 1) batching = false;
        for (size_t b = 0; b < std::max<size_t>(k, 1); ++b) one(pRows.Rows[i + b]);
        i += std::max<size_t>(k, 1);
        continue;
      }
      const int params = sqlite3_bind_parameter_count(s.Insert);
      for (size_t b = 0; b < k; ++b) BindBound(s.Batch, pRows.Rows[i + b].Values, static_cast<int>(b) * params + 1);
      const int rc = sqlite3_step(s.Batch);
      sqlite3_reset(s.Batch);
      if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw EDBError(sqlite3_errmsg(db));
      i += k;
    }
    return sqlite3_total_changes(db) - before;
  }
  for (const TSqlMerge::TBoundRow& r : pRows.Rows) one(r);
  return sqlite3_total_changes(db) - before;
}

int TSQLiteDB::Update(TDcItem DcItem, ISuperObject pData, const std::string& pWhere) {
  return RunWrite(TSqlMerge::Update(DcItem, pWhere, pData));
}

int TSQLiteDB::UpdateData(TDcItem DcItem, const std::string& pWhere, ISuperObject pData) {
  return UpdateData(TSqlMerge::T(DcItem), pWhere, pData);
}

int TSQLiteDB::UpdateData(const std::string& pTabelName, const std::string& pWhere, ISuperObject pData) {
  return RunWrite(TSqlMerge::Update(pTabelName, pWhere, pData, true));
}

namespace {
// The bound values of a write as the arguments of a statement, with room
// for as many more.
TSqlArgs ArgsOf(const std::vector<TSqlMerge::TBoundValue>& values, size_t more = 0) {
  TSqlArgs args;
  args.reserve(values.size() + more);
  using TB = TSqlMerge::TBoundValue;
  for (const TB& v : values) {
    std::string bytes;
    if (v.Form == TB::bfInt) {
      args.push_back(v.Int);
    } else if (v.Form == TB::bfReal) {
      args.push_back(v.Real);
    } else if (v.Form == TB::bfRowText) {
      args.push_back(std::string(v.Row, v.RowLen));
    } else if (v.Form == TB::bfRowHex) {
      RowHexBytes(v, bytes);
      args.push_back(TSqlArg::Blob(std::move(bytes)));
    } else if (v.Blob) {
      args.push_back(TSqlArg::Blob(v.Data));
    } else {
      args.push_back(v.Data);
    }
  }
  return args;
}
}  // namespace

int TSQLiteDB::UpdateWhere(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pWhereArgs, ISuperObject pData) {
  const std::string table = TSqlMerge::T(DcItem);
  // An UPDATE without a condition would rewrite every row of the table.
  if (Blank(pWhere)) throw EDBError("数据缺少主键，不能确定要更新的行（表 " + table + "），已拒绝更新整张表");
  const TSqlMerge::TBoundUpdate u = TSqlMerge::UpdateBound(table, pData, true);
  if (u.Sql.empty()) return -1;
  TSqlArgs args = ArgsOf(u.Values, pWhereArgs.size());
  args.insert(args.end(), pWhereArgs.begin(), pWhereArgs.end());
  return Exec(u.Sql + pWhere, args);
}

int TSQLiteDB::InsertData(TDcItem DcItem, ISuperObject pData) { return InsertData(TSqlMerge::T(DcItem), pData); }

int TSQLiteDB::InsertData(const std::string& pTabelName, ISuperObject pData) {
  // bound: rows of the same members share one prepared statement (a user
  // log row holds a whole request, which as a literal made every text new)
  const TSqlMerge::TBoundUpdate u = TSqlMerge::InsertBound(pTabelName, pData, true);
  if (u.Sql.empty()) return -1;
  return Exec(u.Sql, ArgsOf(u.Values));
}

int TSQLiteDB::InsertOrUpdate(TDcItem DcItem, ISuperObject pData) {
  return InsertOrUpdate(TSqlMerge::T(DcItem), pData);
}

int TSQLiteDB::InsertOrUpdate(const std::string& pTabelName, ISuperObject pData) {
  return RunWrite(TSqlMerge::Replace(pTabelName, pData));
}

int TSQLiteDB::DeleteData(TDcItem DcItem, const std::string& pWhere, bool IsAllRows) {
  return DeleteData(TSqlMerge::T(DcItem), pWhere, IsAllRows);
}

int TSQLiteDB::DeleteData(const std::string& pTabelName, const std::string& pWhere, bool IsAllRows) {
  std::string sql = "DELETE FROM " + pTabelName + " ";
  if (!Blank(pWhere))
    sql += " WHERE " + pWhere;
  else if (!IsAllRows)
    throw EDBError("删除数据缺少条件，已拒绝删除表" + pTabelName + "的全部数据");
  return ExecSql(sql);
}

// ---- settings and errors ----------------------------------------------------

namespace {
std::string IniName(const std::string& pItemName, bool IsToUser) {
  return IsToUser && Ctx() ? pItemName + Ctx()->U_ID() : pItemName;
}
}  // namespace

void TSQLiteDB::SaveIni(const std::string& pItemType, const std::string& pItemName, const std::string& pItemValue,
                        bool IsToUser) {
  if (Blank(pItemType) || Blank(pItemName)) return;
  ISuperObject row = ISuperObject::Object();
  row.SetS("ini_Type", pItemType);
  row.SetS("ini_Name", IniName(pItemName, IsToUser));
  row.SetS("ini_Value", pItemValue);
  row.SetI("UserCode", Ctx() ? Ctx()->E_ID() : 0);
  InsertOrUpdate("cs_ini", row);
}

std::string TSQLiteDB::ReadIni(const std::string& pItemType, const std::string& pItemName, bool IsToUser) {
  if (Blank(pItemType) || Blank(pItemName)) return "";
  // The texts are bound, in the escaped form the save stored them in.
  ISuperObject rows = Query(
      "SELECT ini_Value FROM cs_ini WHERE UserCode = ? AND ini_Type = ? AND ini_Name = ? LIMIT 1",
      {UserCodeText(), FilteredSqlStr(pItemType), FilteredSqlStr(IniName(pItemName, IsToUser))});
  return rows.Length() > 0 ? rows.At(0).S("ini_Value") : "";
}

ISuperObject TSQLiteDB::ErrRow(const std::string& zText, const std::string& zNode) const {
  ISuperObject row = ISuperObject::Object();
  row.SetS("err_ID", Ctx() ? Ctx()->SysCode() : NewRecordID());
  row.SetS("err_Text", zText);
  row.SetS("err_node", zNode);
  return row;
}

void TSQLiteDB::ErrLog(const std::string& zText, const std::string& zNode) {
  if (InTransaction()) {
    FPendingErr.push_back(ErrRow(zText, zNode));
    return;
  }
  InsertData(diErr, ErrRow(zText, zNode));
}

void TSQLiteDB::WritePendingErr() {
  std::vector<ISuperObject> rows;
  rows.swap(FPendingErr);
  if (!FConn) return;
  for (const ISuperObject& row : rows) {
    try {
      const std::string sql = TSqlMerge::Insert(TSqlMerge::T(diErr), row);
      sqlite3_exec(FConn, sql.c_str(), nullptr, nullptr, nullptr);
    } catch (...) {
      // the error table is a record only; the transaction's own outcome stands
    }
  }
}

void RaiseLogged(const std::string& zText, const std::string& zDetail, const std::string& zNode) {
  try {
    if (SQLiteDB) SQLiteDB->ErrLog(zDetail.empty() ? zText : zText + "（" + zDetail + "）", zNode);
  } catch (...) {
    // the record failed; the user's text is raised all the same
  }
  throw std::runtime_error(zText);
}

void ForIdLots(const std::vector<std::string>& zIDs, size_t zLot,
               const std::function<void(const std::string& zMarks, TSqlArgs& zArgs)>& zEach) {
  const size_t lot = std::max<size_t>(zLot, 1);
  for (size_t from = 0; from < zIDs.size(); from += lot) {
    const size_t to = std::min(zIDs.size(), from + lot);
    std::string marks;
    TSqlArgs args;
    args.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
      marks += i == from ? "?" : ",?";
      args.push_back(TSqlArg::Id(zIDs[i]));
    }
    zEach(marks, args);
  }
}
