#include "core/uDBUpgrade.h"

#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "core/uDBKey.h"
#include "core/uSQLiteDB.h"
#include "core/uStockMonth.h"

namespace fs = std::filesystem;

namespace {

// ---- statements on a raw connection -----------------------------------------

void Run(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK) return;
  std::string mess = err ? err : sqlite3_errmsg(db);
  sqlite3_free(err);
  throw EDBError(mess);
}

// Every row of a query, each as its columns' texts ("" for NULL).
using TRows = std::vector<std::vector<std::string>>;
TRows Rows(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw EDBError(sqlite3_errmsg(db));
  TRows rows;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      const unsigned char* t = sqlite3_column_text(st, i);
      row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) throw EDBError(sqlite3_errmsg(db));
  return rows;
}

bool IsInternal(const std::string& name) { return name.rfind("sqlite_", 0) == 0; }

// ---- the layout of a file -----------------------------------------------------

struct TObject {
  std::string Type, Name, Table, Sql;
};

struct TColumn {
  std::string Name, Type, Default;
  bool NotNull = false, Key = false;
};

struct TLayout {
  std::vector<TObject> Objects;          // in the order made (tables, indexes, triggers, views)
  std::map<std::string, size_t> ByName;  // name -> index in Objects
  std::set<std::string> MapRows;         // the rows of s_table as text

  const TObject* Find(const std::string& name) const {
    auto it = ByName.find(name);
    return it == ByName.end() ? nullptr : &Objects[it->second];
  }
};

TLayout LayoutOf(sqlite3* db) {
  TLayout l;
  for (auto& r : Rows(db, "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid")) {
    if (IsInternal(r[1])) continue;
    l.ByName[r[1]] = l.Objects.size();
    l.Objects.push_back({r[0], r[1], r[2], r[3]});
  }
  if (l.Find("s_table"))
    for (auto& r : Rows(db, "SELECT quote(T_Key) || ',' || quote(T_TableName) || ',' || quote(T_ToClient) || ',' || "
                            "quote(T_IsAccPer) || ',' || quote(T_Node) FROM s_table"))
      l.MapRows.insert(r[0]);
  return l;
}

std::vector<TColumn> ColumnsOf(sqlite3* db, const std::string& table) {
  std::vector<TColumn> cols;
  for (auto& r : Rows(db, "PRAGMA table_info(\"" + table + "\")"))
    cols.push_back({r[1], r[2], r[4], r[3] == "1", r[5] != "0"});
  return cols;
}

// The file of version 1 as its build made it, in memory.
struct TReference {
  sqlite3* Db = nullptr;
  TReference() {
    if (sqlite3_open_v2(":memory:", &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      throw EDBError("内存不足");
    for (const std::string& sql : DBSchemaV1()) Run(Db, sql);
  }
  ~TReference() { sqlite3_close_v2(Db); }
  TReference(const TReference&) = delete;
  TReference& operator=(const TReference&) = delete;
};

// Whether the file holds every object and table-map row of the reference as
// the reference has them, and no index or trigger on the reference's tables
// that the reference does not have.
bool HoldsAll(const TLayout& file, const TLayout& ref) {
  for (const TObject& o : ref.Objects) {
    const TObject* f = file.Find(o.Name);
    if (!f || f->Type != o.Type || f->Sql != o.Sql) return false;
  }
  for (const TObject& o : file.Objects)
    if ((o.Type == "index" || o.Type == "trigger") && !ref.Find(o.Name) && ref.Find(o.Table)) return false;
  for (const std::string& row : ref.MapRows)
    if (!file.MapRows.count(row)) return false;
  return true;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Step 1: an unstamped file of an earlier build brought to version 1.
void BringToV1(sqlite3* db) {
  TReference ref;
  const TLayout want = LayoutOf(ref.Db);
  TLayout have = LayoutOf(db);

  // tables, then the columns they lack
  for (const TObject& o : want.Objects) {
    if (o.Type != "table") continue;
    if (!have.Find(o.Name)) {
      Run(db, o.Sql);
      continue;
    }
    std::set<std::string> present;
    for (const TColumn& c : ColumnsOf(db, o.Name)) present.insert(c.Name);
    for (const TColumn& c : ColumnsOf(ref.Db, o.Name)) {
      if (present.count(c.Name)) continue;
      if (c.Key || (c.NotNull && c.Default.empty()))
        throw EDBError("表 " + o.Name + " 缺少主键或必填列 " + c.Name + "，无法补上");
      std::string add = "ALTER TABLE " + Quoted(o.Name) + " ADD COLUMN " + Quoted(c.Name) + " " + c.Type;
      if (c.NotNull) add += " NOT NULL";
      if (!c.Default.empty()) add += " DEFAULT " + c.Default;
      Run(db, add);
    }
  }

  // indexes, triggers and views made again where they differ; indexes and
  // triggers of version 1's tables that it no longer has dropped
  for (const char* type : {"trigger", "view", "index"}) {
    for (const TObject& o : have.Objects) {
      if (o.Type != type) continue;
      const TObject* w = want.Find(o.Name);
      const bool ours = want.Find(o.Table) && want.Find(o.Table)->Type == "table";
      if (w ? (w->Type != o.Type || w->Sql != o.Sql) : (o.Type != "view" && ours))
        Run(db, "DROP " + std::string(type) + " IF EXISTS " + Quoted(o.Name));
    }
  }
  have = LayoutOf(db);
  for (const TObject& o : want.Objects)
    if (o.Type != "table" && !have.Find(o.Name)) Run(db, o.Sql);

  // the table map as version 1 has it; the layout version when none is kept
  for (const std::string& sql : DBSchemaV1()) {
    if (sql.rfind("INSERT INTO s_table ", 0) == 0)
      Run(db, "INSERT OR REPLACE INTO s_table " + sql.substr(std::string("INSERT INTO s_table ").size()));
    else if (sql.rfind("INSERT INTO z_var ", 0) == 0 && Rows(db, "SELECT 1 FROM z_var LIMIT 1").empty())
      Run(db, sql);
  }
}

int Stamp(sqlite3* db) {
  TRows r = Rows(db, "PRAGMA user_version");
  return r.empty() ? 0 : std::stoi(r[0][0]);
}

// ---- the copy kept before the first step ---------------------------------------

std::string FreeBackupName(const std::string& file, int version) {
  const std::string base = file + ".v" + std::to_string(version) + ".bak";
  std::error_code ec;
  std::string name = base;
  for (int i = 1; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++i) name = base + "." + std::to_string(i);
  return name;
}

// Copies a database file with its write-ahead log (a log that is not there
// is removed at the target); false with why set when a copy fails.
bool CopyWithLog(const std::string& from, const std::string& to, std::string& why) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    if (fs::exists(from + "-wal"))
      fs::copy_file(from + "-wal", to + "-wal", fs::copy_options::overwrite_existing, ec);
    else
      fs::remove(to + "-wal", ec);
  }
  if (ec) why = ec.message();
  return !ec;
}

struct TConn {
  sqlite3* Db;
  ~TConn() { Close(); }
  void Close() {
    if (Db) sqlite3_close_v2(Db);
    Db = nullptr;
  }
};

}  // namespace

// Step 2: the machine's own check of its user's password for the offline
// logon (a file that has the column already keeps it), and the home page's
// stock-check view, whose losses read their cost links.
void BringToV2(sqlite3* db) {
  bool has = false;
  for (const TColumn& c : ColumnsOf(db, "s_logonuser")) has = has || c.Name == "au_Check";
  if (!has) Run(db, "ALTER TABLE s_logonuser ADD COLUMN au_Check TEXT");
  Run(db, "DROP VIEW IF EXISTS h_1015");
  Run(db, R"hsdb(CREATE VIEW h_1015 AS
SELECT CASE WHEN TypeID = 104 THEN RawCost ELSE 0 END AS Num,
       CASE WHEN TypeID = 204
            THEN IFNULL((SELECT IC.sre_CostAmount FROM i_invcostamount AS IC WHERE IC.sre_ID = SreID), 0)
            ELSE 0 END AS NNum,
       0 AS Tip, 0 AS NTip, Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srline WHERE TypeID IN (104, 204)
UNION ALL
SELECT 0, 0, CASE WHEN TypeID = 104 THEN 1 ELSE 0 END, CASE WHEN TypeID = 204 THEN 1 ELSE 0 END,
       Date, DepotID, UserID, UserCode, AccBookID
  FROM h_srdoc WHERE TypeID IN (104, 204))hsdb");
}

// The texts of the schema files the steps make objects from, as the build
// reads them in (db/schema/47_stockmonth.sql, 46_costckpt.sql,
// 48_stocklines.sql), each held once.
static const std::string& StockMonthSql() {
  static const std::string sql =
#include "core/uDBStockMonth.inc"
      ;
  return sql;
}
static const std::string& CostCkptSql() {
  static const std::string sql =
#include "core/uDBCostCkpt.inc"
      ;
  return sql;
}
static const std::string& StockLinesSql() {
  static const std::string sql =
#include "core/uDBStockLines.inc"
      ;
  return sql;
}

// Step 3: the stock kept by month, its marks and triggers, and the index of
// documents by month (the statements a new file is made with), the months
// summed from the lines the file holds. A file without a stamp that a
// build of today made already holds them: its months are summed afresh.
void BringToV3(sqlite3* db) {
  if (LayoutOf(db).Find("i_invmonth"))
    Run(db, "DELETE FROM i_invmonth; DELETE FROM i_invmonthdirty;");
  else
    Run(db, StockMonthSql());
  Run(db, stockmonth::SumSql(stockmonth::TFrom::All));
}

// The statement of the schema file `sql` that begins with `head`, up to the
// first `end` after it (";", or a trigger's "END;"), both kept.
static std::string StatementOf(const std::string& sql, const std::string& head, const std::string& end = ";") {
  const size_t from = sql.find(head);
  const size_t to = from == std::string::npos ? from : sql.find(end, from);
  if (to == std::string::npos) throw std::runtime_error("no statement " + head + " in the schema");
  return sql.substr(from, to + end.size() - from);
}

// The text of the trigger `name` as the schema file `sql` makes it, from
// "CREATE TRIGGER name " to its "END;".
static std::string TriggerOf(const std::string& sql, const std::string& name) {
  return StatementOf(sql, "CREATE TRIGGER " + name + " ", "END;");
}

// The line table's update trigger of the checkpoints as versions 5 to 8 made
// it (46_costckpt.sql then); version 9 finds the checkpoints it drops by
// ranges of their primary key.
static const char* const kV8CheckpointUpdateTrigger =
    R"hsdb(CREATE TRIGGER tr_m_stockrecorde_ckpt_upd AFTER UPDATE OF sre_Time, sre_CmID, sre_DepotID, sre_IMEI, sre_TypeID,
  sre_CostNum, sre_CostAmount, sre_CostAccID, sre_Auditing, State ON m_stockrecorde
WHEN (OLD.State = 1 AND OLD.sre_Auditing = 1) OR (NEW.State = 1 AND NEW.sre_Auditing = 1)
BEGIN
  DELETE FROM i_invckpt WHERE ick_CmID = OLD.sre_CmID AND ick_DepotID = OLD.sre_DepotID
     AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0));
  DELETE FROM i_invckpt WHERE (NEW.sre_CmID IS NOT OLD.sre_CmID OR NEW.sre_DepotID IS NOT OLD.sre_DepotID)
     AND ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
     AND ick_Time >= MIN(IFNULL(OLD.sre_Time, 0), IFNULL(NEW.sre_Time, 0));
END;)hsdb";

// The triggers that drop the checkpoints of a line's commodity and depot as
// versions 5 to 16 made them (48_stocklines.sql and 47_stockmonth.sql then),
// each reading every checkpoint of the pair; version 17 finds them by ranges
// of their primary key (BringToV17).
static const char* const kV16LineInsertTrigger =
    R"hsdb(CREATE TRIGGER tr_m_stockrecorde_ins AFTER INSERT ON m_stockrecorde
WHEN NEW.State = 1
BEGIN
  DELETE FROM i_invckpt WHERE NEW.sre_Auditing = 1 AND ick_CmID = NEW.sre_CmID AND ick_DepotID = NEW.sre_DepotID
     AND ick_Time >= IFNULL(NEW.sre_Time, 0);
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT NEW.sre_CmID, NEW.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE h.sr_ID = NEW.sre_SRID AND h.sr_Date IS NOT NULL AND NEW.sre_CmID IS NOT NULL AND NEW.sre_DepotID IS NOT NULL
     AND (NEW.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;)hsdb";
static const char* const kV16LineReplaceTrigger =
    R"hsdb(CREATE TRIGGER tr_m_stockrecorde_rep BEFORE INSERT ON m_stockrecorde
WHEN EXISTS (SELECT 1 FROM m_stockrecorde WHERE sre_ID = NEW.sre_ID AND State = 1)
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.sre_ID AND e.State = 1 AND e.sre_Auditing = 1);
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = NEW.sre_ID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL
     AND (e.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;)hsdb";
static const char* const kV16LinkSyncInsertTrigger =
    R"hsdb(CREATE TRIGGER tr_i_invacce_sync_ins AFTER INSERT ON i_invacce
WHEN IFNULL(NEW.UpdateCt, 0) <> 0
BEGIN
  DELETE FROM i_invckpt WHERE rowid IN (
    SELECT c.rowid FROM m_stockrecorde AS e INNER JOIN i_invckpt AS c
        ON c.ick_CmID = e.sre_CmID AND c.ick_DepotID = e.sre_DepotID AND c.ick_Time >= IFNULL(e.sre_Time, 0)
     WHERE e.sre_ID = NEW.ive_OutID);
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = NEW.ive_OutID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL;
END;)hsdb";

// Step 5: the link table's one insert trigger for the links the
// synchronisation writes (the costing marks the months of its own links and
// drops the checkpoints they reach, so its rows pass one trigger program
// instead of entering two), and the line table's update triggers, which
// mark and drop once for a line that stays in its key and document. Each
// trigger is made by the text 47_stockmonth.sql makes it with, the link
// table's as version 16 had it (step 17 makes it anew), the checkpoints' as
// version 8 had it (step 9 makes it anew).
void BringToV5(sqlite3* db) {
  const std::string& stockmonth = StockMonthSql();
  Run(db, "DROP TRIGGER IF EXISTS tr_i_invacce_ckpt_ins; DROP TRIGGER IF EXISTS tr_i_invacce_month_ins;"
          " DROP TRIGGER IF EXISTS tr_i_invacce_sync_ins; DROP TRIGGER IF EXISTS tr_m_stockrecorde_ckpt_upd;"
          " DROP TRIGGER IF EXISTS tr_m_stockrecorde_month_upd;");
  Run(db, kV8CheckpointUpdateTrigger);
  Run(db, TriggerOf(stockmonth, "tr_m_stockrecorde_month_upd"));
  Run(db, kV16LinkSyncInsertTrigger);
}

// Step 6: the kept months with what came in and went out in each, the
// balance at each month's end and the next kept month (the balance reads one
// row a key, the movement summary over whole months the months), and the
// indexes of a book's months by their next month and by month. The table is
// derived: it is made again as 47_stockmonth.sql makes it, with its indexes,
// and filled from the file's lines, nothing left marked.
void BringToV6(sqlite3* db) {
  const std::string& stockmonth = StockMonthSql();
  Run(db, "DROP TABLE IF EXISTS i_invmonth; DELETE FROM i_invmonthdirty;");
  Run(db, StatementOf(stockmonth, "CREATE TABLE i_invmonth "));
  Run(db, StatementOf(stockmonth, "CREATE INDEX ix_i_invmonth_sum "));
  Run(db, StatementOf(stockmonth, "CREATE INDEX ix_i_invmonth_end "));
  Run(db, StatementOf(stockmonth, "CREATE INDEX ix_i_invmonth_moves "));
  Run(db, stockmonth::SumSql(stockmonth::TFrom::All));
  Run(db, stockmonth::EndSql(stockmonth::TFrom::All));
}

// The line table's insert triggers of the kept months as version 7 made
// them (47_stockmonth.sql then); version 8 makes them one with the
// checkpoints' (48_stocklines.sql).
static const char* const kV7MonthInsertTriggers[] = {
    R"hsdb(CREATE TRIGGER tr_m_stockrecorde_month_ins AFTER INSERT ON m_stockrecorde
WHEN NEW.State = 1
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT NEW.sre_CmID, NEW.sre_DepotID, SUBSTR(h.sr_Date, 1, 7) FROM m_stockrecord AS h
   WHERE h.sr_ID = NEW.sre_SRID AND h.sr_Date IS NOT NULL AND NEW.sre_CmID IS NOT NULL AND NEW.sre_DepotID IS NOT NULL
     AND (NEW.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;)hsdb",
    R"hsdb(CREATE TRIGGER tr_m_stockrecorde_month_rep BEFORE INSERT ON m_stockrecorde
WHEN EXISTS (SELECT 1 FROM m_stockrecorde WHERE sre_ID = NEW.sre_ID AND State = 1)
BEGIN
  INSERT OR IGNORE INTO i_invmonthdirty (imd_CmID, imd_DepotID, imd_Month)
  SELECT e.sre_CmID, e.sre_DepotID, SUBSTR(h.sr_Date, 1, 7)
    FROM m_stockrecorde AS e INNER JOIN m_stockrecord AS h ON h.sr_ID = e.sre_SRID
   WHERE e.sre_ID = NEW.sre_ID AND h.sr_Date IS NOT NULL AND e.sre_CmID IS NOT NULL AND e.sre_DepotID IS NOT NULL
     AND (e.sre_Auditing = 1 OR (h.State = 1 AND h.sr_Auditing = 1 AND h.sr_TypeID IN (102, 103, 122, 123, 202, 203, 222, 223)));
END;)hsdb",
};

// Step 7: the purchases and sales kept by month (the summary by commodity of
// whole months reads them) with their index and the stock kept by day within
// the kept months (a balance at a day within a month reads them), filled from
// the file's lines,
// and the line and document triggers, which mark a key month for them too,
// made again by the text 47_stockmonth.sql makes them with (the line table's
// insert triggers as version 7 had them). Marks left by version 6 stay: the
// next read sums both tables' marked months again.
void BringToV7(sqlite3* db) {
  const std::string& stockmonth = StockMonthSql();
  Run(db, "DROP TABLE IF EXISTS i_salemonth; DROP TABLE IF EXISTS i_invday;");
  Run(db, StatementOf(stockmonth, "CREATE TABLE i_invday "));
  Run(db, StatementOf(stockmonth, "CREATE INDEX ix_i_invday_month "));
  Run(db, StatementOf(stockmonth, "CREATE TABLE i_salemonth "));
  Run(db, StatementOf(stockmonth, "CREATE INDEX ix_i_salemonth_sum "));
  Run(db, "DROP TRIGGER IF EXISTS tr_m_stockrecorde_month_ins; DROP TRIGGER IF EXISTS tr_m_stockrecorde_month_rep;");
  for (const char* sql : kV7MonthInsertTriggers) Run(db, sql);
  for (const char* name : {"tr_m_stockrecorde_month_upd", "tr_m_stockrecorde_month_del", "tr_m_stockrecord_month_ins",
                           "tr_m_stockrecord_month_rep", "tr_m_stockrecord_month_upd", "tr_m_stockrecord_month_del"}) {
    Run(db, "DROP TRIGGER IF EXISTS " + std::string(name) + ";");
    Run(db, TriggerOf(stockmonth, name));
  }
  Run(db, stockmonth::SaleSumSql(stockmonth::TFrom::All));
  Run(db, stockmonth::DaySumSql(stockmonth::TFrom::All));
}

// Step 8: the line table's four insert triggers (the checkpoints' _ckpt_ins
// and _ckpt_rep, the kept months' _month_ins and _month_rep) made two, one
// after an insert and one before it, with the same effects
// (48_stocklines.sql, as version 16 had them; step 17 makes them anew): the
// engine enters one trigger program of each kind for every line inserted
// instead of two. Nothing derived changes: the checkpoints and marks stand
// as the four left them.
void BringToV8(sqlite3* db) {
  for (const char* name : {"tr_m_stockrecorde_ckpt_ins", "tr_m_stockrecorde_ckpt_rep", "tr_m_stockrecorde_month_ins",
                           "tr_m_stockrecorde_month_rep", "tr_m_stockrecorde_ins", "tr_m_stockrecorde_rep"})
    Run(db, "DROP TRIGGER IF EXISTS " + std::string(name) + ";");
  Run(db, kV16LineInsertTrigger);
  Run(db, kV16LineReplaceTrigger);
}

// Step 9: the line table's update trigger of the checkpoints made by the
// text 46_costckpt.sql makes it with: the checkpoints a line audited or
// changed drops are found by ranges of their primary key, not read one by
// one over every checkpoint of the commodity and depot. It drops the same
// rows; nothing derived changes.
void BringToV9(sqlite3* db) {
  const std::string& costckpt = CostCkptSql();
  Run(db, "DROP TRIGGER IF EXISTS tr_m_stockrecorde_ckpt_upd;");
  Run(db, TriggerOf(costckpt, "tr_m_stockrecorde_ckpt_upd"));
}

// The views of an order line's deliveries as db/views/40_stock.sql makes
// them, made again in the order they use each other.
void MakeOrderViews(sqlite3* db) {
  static const std::string stockviews =
#include "core/uDBStockViews.inc"
      ;
  Run(db, "DROP VIEW IF EXISTS m_orderend; DROP VIEW IF EXISTS m_orderdelivery;"
          " DROP VIEW IF EXISTS m_orderdeliveryline;");
  for (const char* view : {"m_orderdeliveryline", "m_orderdelivery", "m_orderend"})
    Run(db, StatementOf(stockviews, "CREATE VIEW " + std::string(view) + " AS"));
}

// Step 13: the deliveries of an order line one row each (m_orderdelivery),
// which a posting sums for the one order line it asks for, and m_orderend
// summing them (before, every posted order line and delivery summed every
// delivery of the file through the grouped view); the index of the open
// order lines, which the balance row's ordered and sold figures count. The
// figures are the same.
void BringToV13(sqlite3* db) {
  MakeOrderViews(db);
  Run(db, "CREATE INDEX IF NOT EXISTS ix_m_stockrecorde_open ON m_stockrecorde (sre_CmID, sre_DepotID, sre_TypeID)\n"
          "  WHERE sre_TypeID IN (101, 121, 201, 221) AND sre_IsEnd < 2;");
}

// Step 14: the deliveries as their lines hold them (m_orderdeliveryline),
// which a posting sums with the order line's direction, without reading the
// order line and the delivering document again for each of them;
// m_orderdelivery signs and dates them from it. The figures are the same.
void BringToV14(sqlite3* db) { MakeOrderViews(db); }

// Step 15: the index of the lines made from an order line holds what an
// order line's deliveries are summed from (41_stockdocs.sql), so that the
// sum reads the index alone. The figures are the same.
void BringToV15(sqlite3* db) {
  static const std::string stockdocs =
#include "core/uDBStockDocs.inc"
      ;
  Run(db, "DROP INDEX IF EXISTS ix_m_stockrecorde_pure;");
  Run(db, StatementOf(stockdocs, "CREATE INDEX ix_m_stockrecorde_pure "));
}

// Step 17: the other triggers that drop the checkpoints of a line's
// commodity and depot find them as step 9's does, by four ranges of the
// primary key from the line's time on (46_costckpt.sql), instead of reading
// every checkpoint of the pair: a line inserted (every line of every save),
// replaced or deleted, a link changed or deleted, a link the synchronisation
// writes. They drop the same rows; nothing derived changes.
void BringToV17(sqlite3* db) {
  const std::pair<const std::string*, const char*> triggers[] = {
      {&StockLinesSql(), "tr_m_stockrecorde_ins"},    {&StockLinesSql(), "tr_m_stockrecorde_rep"},
      {&CostCkptSql(), "tr_m_stockrecorde_ckpt_del"}, {&CostCkptSql(), "tr_i_invacce_ckpt_upd"},
      {&CostCkptSql(), "tr_i_invacce_ckpt_del"},      {&StockMonthSql(), "tr_i_invacce_sync_ins"}};
  for (const auto& [sql, name] : triggers) {
    Run(db, "DROP TRIGGER IF EXISTS " + std::string(name) + ";");
    Run(db, TriggerOf(*sql, name));
  }
}

TDBUpgradeStep SqlUpgradeStep(int version, std::string what, std::string sql) {
  return {version, std::move(what), [sql = std::move(sql)](sqlite3* db) { Run(db, sql); }};
}

const std::vector<TDBUpgradeStep>& DBUpgradeSteps() {
  static const std::vector<TDBUpgradeStep> steps = {
      {1, "补齐早期文件的表、列、索引、触发器和视图", BringToV1},
      {2, "离线登录校验列与首页盘点视图", BringToV2},
      {3, "按月保存的库存余额", BringToV3},
      // step 4: the index a balance reads the kept months from (a file made
      // at step 3 by a build of today holds it already)
      SqlUpgradeStep(4, "按月库存余额的汇总索引",
                     "CREATE INDEX IF NOT EXISTS ix_i_invmonth_sum ON i_invmonth"
                     " (im_CmID, im_DepotID, UserCode, AccBookID, im_Month, im_Num, im_Amount);"),
      {5, "成本链接与明细的触发器", BringToV5},
      {6, "按月库存余额的月末结存", BringToV6},
      {7, "按月保存的购销汇总", BringToV7},
      {8, "库存明细的插入触发器", BringToV8},
      {9, "库存明细的成本检查点更新触发器", BringToV9},
      // step 10: the index of a partner's open items its balance sums
      SqlUpgradeStep(10, "往来单位未结单据的索引",
                     "CREATE INDEX IF NOT EXISTS ix_f_customer_open ON f_customer (fc_CustID, UserCode)"
                     " WHERE State = 1 AND fc_RsdAmount > 0;"),
      // step 11: the index of a commodity's latest cost price
      SqlUpgradeStep(11, "商品最近进价的索引",
                     "CREATE INDEX IF NOT EXISTS ix_i_price_cost ON i_price (pc_CmID, UserCode, pc_CostDate)"
                     " WHERE State = 1 AND pc_CostDate IS NOT NULL AND pc_CostDate <> '';"),
      // step 12: the returns' index holds each return's source after its
      // commodity, so that the costing finds the returns of the issues it
      // read without reading every return of the commodity
      SqlUpgradeStep(12, "退货成本来源的索引",
                     "DROP INDEX IF EXISTS ix_m_stockrecorde_returns;"
                     "CREATE INDEX ix_m_stockrecorde_returns ON m_stockrecorde (sre_CmID, sre_SREID)"
                     " WHERE sre_TypeID IN (222, 223);"),
      {13, "订单明细执行数量的视图与未完成订单明细的索引", BringToV13},
      {14, "订单明细执行数量的明细视图", BringToV14},
      {15, "订单执行明细的索引", BringToV15},
      // step 16: the open items' index holds what a partner's balance sums
      SqlUpgradeStep(16, "往来单位未结单据的汇总索引",
                     "DROP INDEX IF EXISTS ix_f_customer_open;"
                     "CREATE INDEX ix_f_customer_open ON f_customer (fc_CustID, UserCode, fc_TypeID, fc_RsdAmount, State)"
                     " WHERE State = 1 AND fc_RsdAmount > 0;"),
      {17, "库存明细与成本链接的成本检查点触发器", BringToV17},
  };
  return steps;
}

const std::vector<std::string>& DBSchemaV1() {
  // A plain array of the texts, copied once: a list of hundreds of strings
  // built in place takes the optimiser most of a minute.
  static const char* const kTexts[] = {
#include "core/uDBSchemaV1.inc"
  };
  static const std::vector<std::string> texts(std::begin(kTexts), std::end(kTexts));
  return texts;
}

int DBFileVersion(sqlite3* db) {
  if (const int stamp = Stamp(db); stamp > 0) return stamp;
  const TLayout have = LayoutOf(db);
  if (!have.Find("s_table")) return -1;
  TReference ref;
  return HoldsAll(have, LayoutOf(ref.Db)) ? 1 : 0;
}

TDBUpgradeResult UpgradeDBFile(const std::string& file, const std::vector<TDBUpgradeStep>& steps) {
  TDBUpgradeResult r;
  const int target = steps.empty() ? 0 : steps.back().Version;
  int stamp = 0;
  {
    TConn c{TSQLiteDB::OpenKeyedOnly(file, true)};
    r.From = DBFileVersion(c.Db);
    stamp = Stamp(c.Db);
  }
  r.To = r.From;
  if (r.From < 0) return r;
  if (r.From > target)
    throw EDBError("数据库文件的版本（" + std::to_string(r.From) + "）比本程序能使用的版本（" + std::to_string(target) +
                   "）新，它由较新版本的恒算宝建立。请先把恒算宝更新到最新版本，再打开此文件。文件未作任何改动：" + file);
  if (r.From == target) {
    if (stamp != target) {  // a file of this version from before the stamp
      TConn c{TSQLiteDB::OpenKeyedOnly(file, false)};
      Run(c.Db, "PRAGMA user_version = " + std::to_string(target));
    }
    return r;
  }

  std::string why;
  r.Backup = FreeBackupName(file, r.From);
  if (!CopyWithLog(file, r.Backup, why)) {
    std::error_code ec;
    fs::remove(r.Backup, ec);
    fs::remove(r.Backup + "-wal", ec);
    throw EDBError("无法在升级前保存数据库文件的副本（" + why + "），文件未升级，也未作任何改动：" + file);
  }
  TConn c{TSQLiteDB::OpenKeyedOnly(file, false)};
  for (const TDBUpgradeStep& step : steps) {
    if (step.Version <= r.To) continue;
    try {
      if (step.Version != r.To + 1) throw EDBError("缺少升级到版本 " + std::to_string(r.To + 1) + " 的步骤");
      Run(c.Db, "BEGIN IMMEDIATE");
      step.Run(c.Db);
      Run(c.Db, "PRAGMA user_version = " + std::to_string(step.Version));
      Run(c.Db, "COMMIT");
      r.To = step.Version;
    } catch (const std::exception& e) {
      if (!sqlite3_get_autocommit(c.Db)) sqlite3_exec(c.Db, "ROLLBACK", nullptr, nullptr, nullptr);
      c.Close();
      std::error_code ec;
      fs::remove(file + "-shm", ec);
      const bool back = CopyWithLog(r.Backup, file, why);
      throw EDBError("数据库文件无法升级到版本 " + std::to_string(step.Version) + "（" + step.What + "：" + e.what() +
                     "）。" + (back ? "文件已恢复为升级前的样子" : "文件未能恢复，请用升级前的副本替换它") +
                     "，升级前的副本保存在：" + r.Backup);
    }
  }
  return r;
}
