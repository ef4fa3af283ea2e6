#pragma once
// The one connection of the program to the local database of the signed-on
// company: the encrypted file "ZIDerezi.dll" in the program folder.
//
// TSQLiteDB runs SQL text, turns result rows into JSON rows, offers read
// helpers (a row, rows, a single value) and write helpers that take JSON rows
// and have the statement builder TSqlMerge turn them into SQL. It also holds
// the transaction calls of every save, the settings table "cs_ini" and the
// writer of the local error table. It never creates or alters the schema.
//
// Threads: the connection is shared by the main thread and worker threads.
// Every statement claims the connection for its length; a thread that starts a
// transaction keeps the connection from Start until its Commit or Rollback, so
// other threads' statements wait instead of running inside (and being rolled
// back with) a transaction that is not theirs. A waiting thread calls the wait
// hook (SetWaitHook) every 10 ms, so the main thread can keep its window
// responsive. Start/Commit/Rollback belong to the thread that called Start.

#include <sqlite3.h>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uDBKey.h"
#include "core/uSQLMerge.h"
#include "core/uStmtCache.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// How the row count of a result is taken. Results are always read whole, so
// both give every row; the setting is kept for callers that switch it.
enum TRecordCountMode { rcmTotal, rcmFetched };

// A failure of the database engine or of opening the file; what() is the
// message shown to the user.
class EDBError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A value bound to a "?" of a statement: a text (bound as it is given, not
// escaped), a whole number, a number, NULL, or an identifier given as
// hexadecimal text and bound as the bytes the identifier columns hold.
class TSqlArg {
public:
  enum TKind { akText, akInt, akFloat, akNull, akId, akBlob };
  TSqlArg(std::string v) : FKind(akText), FText(std::move(v)) {}
  TSqlArg(const char* v) : FKind(akText), FText(v ? v : "") {}
  template <std::integral T>
  TSqlArg(T v) : FKind(akInt), FInt(static_cast<int64_t>(v)) {}
  TSqlArg(double v) : FKind(akFloat), FFloat(v) {}
  TSqlArg(std::nullptr_t) : FKind(akNull) {}
  // An identifier column's value from its 32 hexadecimal digits ("" binds an
  // empty value, as x'' does); any other text raises EDBError.
  static TSqlArg Id(std::string hex);
  // A BLOB of these bytes (an empty one is the empty value, not NULL).
  static TSqlArg Blob(std::string bytes);

  TKind Kind() const { return FKind; }
  const std::string& Text() const { return FText; }  // akText, akId (the hexadecimal text), akBlob (the bytes)
  int64_t Int() const { return FInt; }
  double Float() const { return FFloat; }

private:
  TSqlArg() = default;
  TKind FKind = akNull;
  std::string FText;
  int64_t FInt = 0;
  double FFloat = 0;
};
using TSqlArgs = std::vector<TSqlArg>;

// Row ids (hex) bound in lots of at most zLot (the engine takes 999 values a
// statement): zEach is called once a lot, in order, with the lot's places
// ("?,?,...") and its values, to which it may add its own. A statement text
// per lot size, so a caller that reads as many ids again finds it prepared.
void ForIdLots(const std::vector<std::string>& zIDs, size_t zLot,
               const std::function<void(const std::string& zMarks, TSqlArgs& zArgs)>& zEach);

// The values of one result column as Query makes them, for a reader that
// steps a statement itself (TSQLiteDB::ForEachRow) and makes rows of its
// own: the column's kind from its declared type, a cell that holds the same
// stored value as the one read before sharing its value, and an expression
// column's NULL read as Query fills it once every row is read.
class TColumnReader {
public:
  TColumnReader(sqlite3_stmt* pStmt, int pCol);
  TColumnReader(TColumnReader&&) noexcept;
  TColumnReader& operator=(TColumnReader&&) noexcept;
  ~TColumnReader();
  // The value of the column's cell in the statement's current row (valid
  // until the next Read); an expression column's NULL is a null reference,
  // whose value is Empty() once every row is read.
  const ISuperObject& Read(sqlite3_stmt* pStmt);
  // What an expression column's NULL reads as after the cells read so far:
  // a number when any of them held one, else an empty text.
  ISuperObject Empty() const;

private:
  struct TState;
  std::unique_ptr<TState> F;
};

class TSQLiteDB {
public:
  // The program folder's file (opened on first use).
  TSQLiteDB();
  // Any file opened the same way (tests, tools).
  explicit TSQLiteDB(std::string pFileName);
  ~TSQLiteDB();
  TSQLiteDB(const TSQLiteDB&) = delete;
  TSQLiteDB& operator=(const TSQLiteDB&) = delete;

  // Folder of the running program ending in "/", and the database file in it.
  static std::string ProgramFolder();
  static std::string DefaultFileName();

  const std::string& FileName() const { return FFileName; }
  bool IsOpen() const;
  // Opens the file now (statements open it on first use). A missing file or a
  // wrong key throws EDBError with a Chinese message; the file stays as it was.
  void Open();
  // A new connection to an existing file, set up as this class sets up its
  // own: the key, the file's page size (cDBPageSize, or cDBOldPageSize for a
  // file made before), the write-ahead log, NORMAL syncing, a page cache of
  // 64 MiB. Throws EDBError as Open does; the caller closes it
  // (sqlite3_close_v2). For tools and benchmarks that use the engine directly.
  static sqlite3* OpenConnection(const std::string& pFileName);
  // The file opened with the key and its page size and nothing else set (its
  // log mode stays as the file has it), read-only when asked: for the upgrade
  // of an older file (core/uDBUpgrade), which must leave a file it refuses as
  // it found it. Throws EDBError as Open does; the caller closes it.
  static sqlite3* OpenKeyedOnly(const std::string& pFileName, bool pReadOnly);
  // Closes the connection (before a program update replaces files). An open
  // transaction of the calling thread is rolled back first.
  void CloseDB();

  // ---- transactions ---------------------------------------------------------
  // Start keeps the connection for the calling thread until its Commit or
  // Rollback. A Start inside the thread's own open transaction opens a nested
  // level (a savepoint) that its own Commit/Rollback ends.
  void Start();
  void Commit();
  // Rolls back the innermost level of the calling thread's transaction; does
  // nothing when the thread has none open.
  void Rollback();
  // Whether the calling thread has a transaction open.
  bool InTransaction() const;
  // Takes the statistics of the file anew (ANALYZE, see core/uDBStats) and
  // drops the kept statements, so that the next ones are planned with them.
  void Analyze();
  // Called (on the committing thread, the connection no longer held) after
  // a transaction that changed at least pMinRows rows has been committed: an
  // import, a synchronisation or a closing that wrote much. Empty: none.
  void SetLargeWriteHook(int64_t pMinRows, std::function<void()> pHook);

  void RecordCountMode(TRecordCountMode rcm) { FCountMode = rcm; }
  TRecordCountMode RecordCountMode() const { return FCountMode; }

  // Called about every 10 ms by a thread that waits for the connection.
  static void SetWaitHook(std::function<void()> hook);

  // ---- statements -----------------------------------------------------------
  // All rows of the query (of every statement of the text) as row objects;
  // an empty array when there are none.
  ISuperObject ExecQry(const std::string& sSql);
  // The same with values bound to the "?" of the statement, in order: the
  // way to read with values that come from outside (no quoting, no escaping).
  // pRoom: members a reader will add to each row, reserved with its columns.
  // Cells of a column that hold the same stored value as the row before
  // share one value (values never change in place).
  ISuperObject Query(const std::string& sSql, const TSqlArgs& pArgs, size_t pRoom = 0);
  // The same handing each result row to pEachRow as the statement, before
  // it becomes a row object: a reader that also needs the values exactly as
  // stored (sqlite3_column_*) reads them in the same pass.
  ISuperObject Query(const std::string& sSql, const TSqlArgs& pArgs,
                     const std::function<void(sqlite3_stmt*)>& pEachRow, size_t pRoom = 0);
  // The same handing each row object to pRowMade as soon as it is made (the
  // statement still on its row): a reader that adds members to its rows or
  // takes keys from them does it while the row is fresh in the cache, not in
  // a second pass over every row. An expression column's NULL is still a
  // JSON null then: it becomes the column's empty value once every row is
  // read (a number when any cell of the column held one, else a text).
  ISuperObject Query(const std::string& sSql, const TSqlArgs& pArgs, size_t pRoom,
                     const std::function<void(const ISuperObject&, sqlite3_stmt*)>& pRowMade);
  // The rows of the query as the JSON text of an array of them, appended to
  // pOut: byte for byte what AsJSon writes of Query's rows, without making a
  // value of each (written straight from the statement's columns, an
  // expression's NULL filled in at the end as Query fills it; several
  // statements, or a member name twice, are made as values and printed).
  // Only the first pMost rows are written; pEachRow sees every row stepped.
  // The rows stepped.
  size_t QueryJson(const std::string& sSql, const TSqlArgs& pArgs, size_t pMost, std::string& pOut,
                   const std::function<void(sqlite3_stmt*)>& pEachRow = nullptr);
  // The first row of such a query; a null reference when there is none.
  ISuperObject QueryRow(const std::string& sSql, const TSqlArgs& pArgs);
  // Runs one or more statements; the number of rows they changed.
  int ExecSql(const std::string& sqlStr);
  // Runs one statement with parameters pCount times, prepared once: before
  // run i, pBind binds that run's values (sqlite3_bind_*, from 1). The rows
  // changed in all. For writers of many rows that need no row objects.
  int ExecEach(const std::string& sSql, size_t pCount, const std::function<void(sqlite3_stmt*, size_t)>& pBind);
  // Runs one query and hands every result row to pRow as the statement
  // itself (values read with sqlite3_column_*; texts as stored, not
  // unescaped), for readers of many rows that need no row objects.
  void ForEachRow(const std::string& sSql, const std::function<void(sqlite3_stmt*)>& pRow);
  // The same with values bound to the "?" of the query.
  void ForEachRow(const std::string& sSql, const TSqlArgs& pArgs, const std::function<void(sqlite3_stmt*)>& pRow);
  // Runs a write whose values are bound to its "?" (the text stays the same
  // from call to call, so its statement is compiled once and kept); the
  // number of rows it changed. A write as ExecSql is (SetWriteFault).
  int Exec(const std::string& sSql, const TSqlArgs& pArgs);

  // ---- reads ----------------------------------------------------------------
  // First row of "SELECT <fields> FROM <table> WHERE <scope> [AND pWhere]
  // [pGroupOrOrder] LIMIT 1"; the scope is UserCode = the company account when
  // IsUserCode, else 1 = 1. A null reference when there is no row.
  ISuperObject GetRow(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList = "*",
                      const std::string& pGroupOrOrder = "", bool IsUserCode = true);
  ISuperObject GetRow(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList = "*",
                      const std::string& pGroupOrOrder = "", bool IsUserCode = true);
  ISuperObject GetRow(const std::string& zSql);
  // GetRow with the condition's "?" bound to pArgs (the company scope, when
  // IsUserCode, bound as well).
  ISuperObject GetRowBy(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pArgs,
                        const std::string& pFldList = "*", bool IsUserCode = true);
  // GetRows with the condition's "?" bound to pArgs.
  ISuperObject GetRowsBy(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pArgs,
                         const std::string& pFldList = "*", const std::string& pGroupOrOrder = "");
  // All rows (no company scope); a null reference when there is none.
  ISuperObject GetRows(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList = "*",
                       const std::string& pGroupOrOrder = "");
  ISuperObject GetRows(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList = "*",
                       const std::string& pGroupOrOrder = "");
  // The first member of GetRow with the company scope; "" when there is no row.
  std::string GetValue(const std::string& pTabelName, const std::string& pWhere, const std::string& pFldList,
                       const std::string& pGroupOrOrder = "");
  std::string GetValue(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                       const std::string& pGroupOrOrder = "");
  std::string GetValue(const std::string& pSql);
  std::string GetValueS(const std::string& pSql, const std::string& pFldName);
  // -1 when there is no row.
  int64_t GetValueI(const std::string& pSql, const std::string& pFldName);
  int64_t GetValueI(TDcItem DcItem, const std::string& pWhere, const std::string& pFldList,
                    const std::string& pGroupOrOrder = "");
  // 0 when there is no row.
  double GetValueD(const std::string& pSql, const std::string& pFldName);
  double GetValueD(TDcItem DcItem, const std::string& pWhere, const std::string& pFldName,
                   const std::string& pReadName = "");

  // ---- writes (rows affected; -1 when nothing could be written) -------------
  // Local upsert of a row object or an array of rows, with the fixed columns
  // of a local write.
  int Ignore(TDcItem DcItem, ISuperObject pData);
  int Ignore(const std::string& pTabelName, ISuperObject pData);
  // The same for rows that are held already as a rule (a balance row made
  // before it is written, a price read just before): each row's UPDATE runs
  // first and its INSERT only when no row is held under its key, which
  // leaves the table and the count as Ignore does where the table's BEFORE
  // INSERT triggers leave nothing undone by that (none, or each made good by
  // an update trigger); on any other table, as Ignore.
  int IgnoreHeld(TDcItem DcItem, ISuperObject pData);
  int IgnoreHeld(const std::string& pTabelName, ISuperObject pData);
  // The same for rows from the server: written as sent.
  void IgnoreSync(TDcItem DcItem, ISuperObject pData);
  void IgnoreSync(const std::string& pTabelName, ISuperObject pData);
  // The same for rows bound already (TSqlMerge::TTextUpserts).
  void IgnoreSync(const TSqlMerge::TBoundUpserts& pRows);
  // UPDATE of each row on pWhere, or on its primary key when pWhere is empty.
  int Update(TDcItem DcItem, ISuperObject pData, const std::string& pWhere = "");
  int UpdateData(TDcItem DcItem, const std::string& pWhere, ISuperObject pData);
  int UpdateData(const std::string& pTabelName, const std::string& pWhere, ISuperObject pData);
  // UPDATE of the row object's columns (with the fixed columns of a local
  // write) where pWhere holds, its "?" bound to pWhereArgs; every value is
  // bound, so the statement is compiled once for each set of columns. A
  // blank condition is refused (EDBError); -1 when pData is no row object.
  int UpdateWhere(TDcItem DcItem, const std::string& pWhere, const TSqlArgs& pWhereArgs, ISuperObject pData);
  int InsertData(TDcItem DcItem, ISuperObject pData);
  int InsertData(const std::string& pTabelName, ISuperObject pData);
  // "Replace INTO": the row replaces the row of the same primary key.
  int InsertOrUpdate(TDcItem DcItem, ISuperObject pData);
  int InsertOrUpdate(const std::string& pTabelName, ISuperObject pData);
  // DELETE with the condition. A blank condition is refused (EDBError) unless
  // IsAllRows asks for every row of the table.
  int DeleteData(TDcItem DcItem, const std::string& pWhere, bool IsAllRows = false);
  int DeleteData(const std::string& pTabelName, const std::string& pWhere, bool IsAllRows = false);

  // ---- settings and errors --------------------------------------------------
  // One row of "cs_ini" per type and name (the name followed by the user id
  // when IsToUser) and company; saving again replaces it.
  void SaveIni(const std::string& pItemType, const std::string& pItemName, const std::string& pItemValue,
               bool IsToUser);
  std::string ReadIni(const std::string& pItemType, const std::string& pItemName, bool IsToUser);
  // Records an internal error in the local error table. Inside the calling
  // thread's transaction the row waits for the transaction's end and is
  // written then, committed or rolled back: the record of what made a save
  // fail outlives the save.
  void ErrLog(const std::string& zText, const std::string& zNode);

  // ---- change mark ------------------------------------------------------------
  // A number for what the file holds: the same as long as no row of it has
  // changed, a new one (never given before in this process, by any object)
  // once a row may have changed, whoever changed it: a statement of this
  // connection (a transaction's write counts at once; its rollback again),
  // another connection or program (PRAGMA data_version), the connection
  // closed and opened again. Taken before rows are read, it tells later
  // whether they may be stale: they are current while ChangeMark still
  // gives it. A fresh number on every call while the connection is not open,
  // while another thread holds it (a statement or a transaction of its own:
  // the mark never waits) or when the file cannot say.
  int64_t ChangeMark();

  // ---- fault injection for tests -------------------------------------------
  // Counts the ExecSql calls (the writes) of the calling thread. With n > 0 the
  // n-th ExecSql of this thread from now on raises EDBError instead of running,
  // once; 0 switches the fault off. Nothing else is affected.
  static void SetWriteFault(int n);
  static int64_t WriteCount();

private:
  class TClaim;

  sqlite3* Conn();  // the open connection; opens on first use (lock held)
  void Lock();
  void Unlock();
  void ExecPlain(const char* sql);
  [[noreturn]] void Fail(const std::string& pWhat);
  std::string ScopeWhere(bool IsUserCode) const;
  int RunWrite(const std::string& pSql);
  ISuperObject ErrRow(const std::string& zText, const std::string& zNode) const;
  // Writes the error rows that waited for the transaction's end (lock held,
  // no transaction open); a row that cannot be written is dropped.
  void WritePendingErr();
  // Counts a write and raises the injected fault when it is due.
  static void CountWrite();
  // Upserts run as prepared statements of the cache. pChangedOnly: a row
  // already there is compared first and only its changed columns are
  // updated (none: no UPDATE), so that the indexes and update triggers of the
  // columns that keep their values are left alone.
  // pHeldFirst: the UPDATE of each row first (IgnoreHeld).
  int RunUpserts(const TSqlMerge::TBoundUpserts& pRows, bool pChangedOnly = false, bool pHeldFirst = false);
  // The row reader behind the Query forms (either hook may be empty).
  ISuperObject ReadRows(const std::string& sSql, const TSqlArgs& pArgs,
                        const std::function<void(sqlite3_stmt*)>& pEachRow, size_t pRoom,
                        const std::function<void(const ISuperObject&, sqlite3_stmt*)>& pRowMade);
  class TStmtUse;

  std::string FFileName;
  sqlite3* FConn = nullptr;
  std::recursive_timed_mutex FLock;
  std::atomic<std::thread::id> FTxOwner{};
  int FTxDepth = 0;  // transaction levels of the owner (0: none)
  int64_t FTxChangesAtStart = 0;  // the connection's changes when the transaction began
  int64_t FLargeWriteRows = 0;
  std::function<void()> FLargeWriteHook;
  std::vector<ISuperObject> FPendingErr;  // error rows of the owner's open transaction
  // ChangeMark: the connection's openings and rolled back transactions, and
  // what the last mark was given for
  int64_t FOpens = 0;
  int64_t FUndone = 0;
  int64_t FMark = 0;
  int64_t FMarkOpens = -1, FMarkUndone = -1, FMarkChanges = -1, FMarkVersion = -1;
  TRecordCountMode FCountMode = rcmTotal;
  // The statements of the connection by their text (reads and upserts).
  TStmtCache FStmts{256};
};

// The connection of the program: created at start-up (or by a test), freed at
// shutdown; nullptr while there is none.
extern TSQLiteDB* SQLiteDB;

// One level of the calling thread's transaction, held by a scope: begun by
// the constructor, ended by Commit(); a scope left without Commit() (a return
// or an exception) rolls its level back.
class TTransaction {
public:
  explicit TTransaction(TSQLiteDB& db) : FDB(db) { FDB.Start(); }
  TTransaction() : TTransaction(*SQLiteDB) {}
  ~TTransaction() {
    if (FOpen) {
      try {
        FDB.Rollback();
      } catch (...) {
        // a destructor must not raise; the rollback's failure leaves nothing to undo
      }
    }
  }
  TTransaction(const TTransaction&) = delete;
  TTransaction& operator=(const TTransaction&) = delete;

  void Commit() {
    FDB.Commit();  // on failure the level stays open and the destructor rolls it back
    FOpen = false;
  }

private:
  TSQLiteDB& FDB;
  bool FOpen = true;
};

// Binds a value to parameter i (from 1) of a statement, as the bound reads
// and writes of TSQLiteDB do (an identifier as its bytes): for the binders
// of TSQLiteDB::ExecEach.
void BindSqlArg(sqlite3_stmt* st, int i, const TSqlArg& a);

// The entry check of a function that must run inside its caller's
// transaction (it writes part of a change that only the caller may commit):
// raises std::logic_error naming zWho when the calling thread has none open
// on the program's connection.
void RequireTransaction(const char* zWho);

// Records the user's text with its detail (what, which line, key or
// document) in the local error table under zNode, the function, and raises
// the text alone (std::runtime_error): the user reads what they always read,
// the error table says where.
[[noreturn]] void RaiseLogged(const std::string& zText, const std::string& zDetail, const std::string& zNode);

// Runs work in one transaction of the calling thread on the program's
// connection: committed when it returns, rolled back and raised again when it
// raises. All or nothing.
template <class F>
void RunInTransaction(F&& work) {
  TTransaction tx;
  work();
  tx.Commit();
}
