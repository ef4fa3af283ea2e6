#include "core/uSQLiteDB.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include "core/uSQLMerge.h"
#include "core/uSQLRows.h"
#include "support/TestDB.h"

namespace fs = std::filesystem;

namespace {

// Each row of the table as the text of the dump's "r", in the order of c_ID.
std::vector<std::string> RowsAsText(TSQLiteDB& db, const std::string& dump, const std::string& table) {
  std::vector<std::string> out;
  for (const ISuperObject& r : db.ExecQry(dump + table + " ORDER BY c_ID")) out.push_back(r.S("r"));
  return out;
}

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Output of a shell command (stdout and stderr).
std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen((cmd + " 2>&1").c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

int64_t Count(TSQLiteDB& db, const std::string& table, const std::string& where = "1 = 1") {
  return db.GetValueI("SELECT COUNT(*) AS n FROM " + table + " WHERE " + where, "n");
}

// A file encrypted with another key, holding one table.
void MakeForeignFile(const std::string& file, const char* key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string sql = key ? std::string("PRAGMA key = '") + key + "';" : "";
  sql += "CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1);";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A file made the way the build tool makes one, with the given page size:
// the key and the page size before the first write, then a table of `rows`
// rows long enough to fill many pages.
void MakeKeyedFile(const std::string& file, int pageSize, int rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA cipher_page_size = " +
                          std::to_string(pageSize) +
                          "; CREATE TABLE t_pages (v INTEGER PRIMARY KEY, pad TEXT);"
                          "WITH RECURSIVE s(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM s WHERE v < " +
                          std::to_string(rows) + ") INSERT INTO t_pages SELECT v, hex(randomblob(100)) FROM s;";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The rows of t_pages read by the engine directly with the key and a page
// size; -1 when it cannot read the file so.
int64_t RawCount(const std::string& file, int pageSize) {
  sqlite3* db = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const std::string sql = std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA cipher_page_size = " +
                            std::to_string(pageSize) + ";";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM t_pages", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

}  // namespace

// ---- the shipped file --------------------------------------------------------

TEST(ShippedFile, IsEncryptedAndRefusedByThePlainTool) {
  std::string bytes = ReadBytes(BuiltDBFile());
  ASSERT_GT(bytes.size(), 1024u) << BuiltDBFile();
  EXPECT_NE(bytes.substr(0, 15), "SQLite format 3");
  // The plain tool may not read it (a copy, so that nothing touches the build).
  TTempDir dir;
  fs::copy_file(BuiltDBFile(), dir.File("copy.db"));
  std::string out = Shell("sqlite3 '" + dir.File("copy.db") + "' 'SELECT count(*) FROM sqlite_master;'");
  EXPECT_NE(out.find("file is not a database"), std::string::npos) << out;
}

TEST(ShippedFile, OpensWithTheProgramsSettings) {
  TTestDB db;
  EXPECT_EQ(db->GetValueI("SELECT ver FROM z_var", "ver"), 1);
  EXPECT_EQ(db->GetValueS("PRAGMA journal_mode", "journal_mode"), "wal");
  EXPECT_EQ(db->GetValueI("PRAGMA synchronous", "synchronous"), 1);  // NORMAL
  EXPECT_EQ(db->GetValueI("PRAGMA cache_size", "cache_size"), -65536);
  EXPECT_EQ(db->GetValueI("PRAGMA cipher_page_size", "cipher_page_size"), cDBPageSize);
  EXPECT_EQ(db->GetValueS("PRAGMA integrity_check", "integrity_check"), "ok");
}

TEST(ShippedFile, EveryLogicalItemResolvesToATableOrView) {
  TTestDB db;
  ISuperObject objects = db->ExecQry("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')");
  std::set<std::string> names;
  for (const auto& r : objects) names.insert(r.S("name"));
  for (int i = diNode + 1; i < diEnd; ++i) {
    auto item = static_cast<TDcItem>(i);
    std::string table;
    ASSERT_NO_THROW(table = TSqlMerge::T(item)) << TDcItemName(item);
    EXPECT_TRUE(names.count(table)) << TDcItemName(item) << " -> " << table;
  }
  // Every table the map names exists too (also rows that are no logical item).
  for (const auto& r : db->ExecQry("SELECT T_Key, T_TableName FROM s_table"))
    EXPECT_TRUE(names.count(r.S("T_TableName"))) << r.S("T_Key");
}

TEST(ShippedFile, UploadedTablesCarryTheFixedColumnsAndAreCounted) {
  TTestDB db;
  std::string notSync = db->GetValueS("SELECT sql FROM sqlite_master WHERE name = 'v_notsyncnum'", "sql");
  ISuperObject synced = db->ExecQry("SELECT T_TableName FROM s_table WHERE T_ToClient = 1");
  ASSERT_GT(synced.Length(), 20u);
  for (const auto& r : synced) {
    std::string table = r.S("T_TableName");
    ISuperObject cols = db->ExecQry("PRAGMA table_info(" + table + ")");
    std::set<std::string> names;
    for (const auto& c : cols) names.insert(c.S("name"));
    for (const char* f : {"AccPer", "UserCode", "AffltID", "AccBookID", "UpdateCt", "UpdateDate", "UserID",
                          "UserDID", "State"})
      EXPECT_TRUE(names.count(f)) << table << " lacks " << f;
    EXPECT_NE(notSync.find("FROM " + table + " "), std::string::npos) << table << " is not counted";
  }
}

TEST(ShippedFile, TheTablesOfAFullResynchronisationExist) {
  TTestDB db;
  for (const char* t :
       {"a_ccunt", "a_neinfo", "a_score", "al_timestamp", "b_accbook", "b_afflt", "b_cmmdt", "b_cmmdtunit",
        "b_depot", "b_fnaccount", "b_prvlg", "b_type", "b_user", "b_userbook", "c_crmcomm", "c_crmcust",
        "c_crmexc", "c_crmfld", "c_customer", "c_customera", "c_customere", "c_customerz", "d_plan", "d_project",
        "f_acc", "f_customee", "f_customer", "f_finance", "f_financee", "i_inv", "i_invacce", "i_invaccp",
        "i_invchecks", "i_invcheckse", "i_inve", "i_price", "m_invoice", "m_invoicee", "m_stockrecord",
        "m_stockrecorde", "s_adtemplate", "s_notice", "s_recordnor", "s_rereport", "s_syslog", "s_userlog",
        "cs_ini"}) {
    std::string where = std::string(t) == "a_ccunt" ? "acc_ID = 1001" : "UserCode = 1001";
    EXPECT_NO_THROW(db->ExecSql(std::string("DELETE FROM ") + t + " WHERE " + where)) << t;
  }
}

// ---- opening ----------------------------------------------------------------

TEST(Open, RefusesFilesItCannotOpenAndLeavesThemAsTheyWere) {
  struct Case {
    const char* name;
    const char* key;  // nullptr: a plain file; "-": no file at all
    const char* message;
  } cases[] = {
      {"wrong key", "abcdefghij", "数据库密码错误"},
      {"plain file", nullptr, "数据库密码错误"},
      {"missing file", "-", "找不到数据库文件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTempDir dir;
    std::string file = dir.File("ZIDerezi.dll");
    if (std::string(c.key ? c.key : "") != "-") MakeForeignFile(file, c.key);
    std::string before = ReadBytes(file);
    TSQLiteDB db(file);
    try {
      db.ExecQry("SELECT count(*) FROM sqlite_master");
      ADD_FAILURE() << "opened";
    } catch (const EDBError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(fs::exists(file + "-wal"));
    EXPECT_EQ(fs::exists(file), std::string(c.key ? c.key : "") != "-");
  }
}

// A file of ours whose schema spans many pages, one of them damaged (as a
// log of another file replayed into it leaves it): the message says so in
// words of ours, and the file is left as it was.
TEST(Open, ADamagedFileIsRefusedInOurWords) {
  TTempDir dir;
  const std::string file = dir.File("ZIDerezi.dll");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql = std::string("PRAGMA key = '") + cDBKey + "'; PRAGMA cipher_page_size = " +
                      std::to_string(cDBPageSize) + "; BEGIN;";
    for (int i = 0; i < 300; ++i)
      sql += "CREATE TABLE t_schema_spans_pages_" + std::to_string(i) + " (a_long_column_name INTEGER, b TEXT);";
    sql += "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  {
    // every page but the first, where the key is checked
    const auto pages = static_cast<int>(fs::file_size(file) / cDBPageSize);
    ASSERT_GT(pages, 10);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string junk(200, 'x');
    for (int p = 1; p < pages; ++p) {
      f.seekp(static_cast<std::streamoff>(p) * cDBPageSize + 100);
      f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
  }
  const std::string before = ReadBytes(file);
  TSQLiteDB db(file);
  try {
    db.ExecQry("SELECT count(*) FROM sqlite_master");
    ADD_FAILURE() << "opened";
  } catch (const EDBError& e) {
    const std::string mess = e.what();
    EXPECT_NE(mess.find("已损坏"), std::string::npos) << mess;
    // no text of the engine's own: only the path is in Latin letters
    const std::string rest = mess.substr(0, mess.find(file)) + mess.substr(mess.find(file) + file.size());
    EXPECT_EQ(std::count_if(rest.begin(), rest.end(), [](unsigned char c) { return std::isalpha(c); }), 0) << mess;
  }
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(ReadBytes(file), before);
}

// The file is made with pages of 4,096 bytes; a file made before with pages
// of 1,024 still opens, reads and takes writes, and keeps its page size.
TEST(Open, FilesOfTheCurrentAndTheFormerPageSizeOpenReadAndTakeWrites) {
  for (int pageSize : {cDBPageSize, cDBOldPageSize}) {
    SCOPED_TRACE(pageSize);
    TTempDir dir;
    const std::string file = dir.File("ZIDerezi.dll");
    MakeKeyedFile(file, pageSize, 300);
    {
      TSQLiteDB db(file);
      EXPECT_EQ(db.GetValueI("PRAGMA cipher_page_size", "cipher_page_size"), pageSize);
      EXPECT_EQ(Count(db, "t_pages"), 300);
      db.Start();
      db.ExecSql("WITH RECURSIVE s(v) AS (SELECT 301 UNION ALL SELECT v + 1 FROM s WHERE v < 1000) "
                 "INSERT INTO t_pages SELECT v, hex(randomblob(100)) FROM s");
      db.Commit();
      db.ExecSql("UPDATE t_pages SET pad = 'x' WHERE v <= 10");
      EXPECT_EQ(db.GetValueS("PRAGMA integrity_check", "integrity_check"), "ok");
    }
    TSQLiteDB again(file);
    EXPECT_EQ(Count(again, "t_pages"), 1000);
    EXPECT_EQ(Count(again, "t_pages", "pad = 'x'"), 10);
    again.CloseDB();
    // Read by the engine with the size it was made with, and only so.
    EXPECT_EQ(RawCount(file, pageSize), 1000);
    EXPECT_EQ(RawCount(file, pageSize == cDBPageSize ? cDBOldPageSize : cDBPageSize), -1);
  }
}

// ---- rows as JSON -------------------------------------------------------------

class RowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    db->ExecSql(
        "CREATE TABLE t_kinds (k_ID BLOB PRIMARY KEY, k_Int INTEGER, k_Int32 INT, k_Real REAL, k_Text TEXT, "
        "k_Date TEXT, UserCode INTEGER);"
        "INSERT INTO t_kinds VALUES (x'0A1B2C3D4E5F60718293A4B5C6D7E8F9', 7, 2147483647, 3.0, ' a``b~~c ', "
        "'2026-01-31', 1001);"
        "INSERT INTO t_kinds VALUES (x'00000000000000000000000000000000', NULL, NULL, NULL, "
        "'00000000000000000000AB', NULL, 2002);");
  }
  TTestLogon logon;
  TTestDB db;
};

TEST_F(RowsTest, ColumnsBecomeMembersOfTheirKind) {
  ISuperObject rows = db->ExecQry("SELECT HEX(k_ID) AS k_ID, * FROM t_kinds ORDER BY UserCode");
  ASSERT_EQ(rows.Length(), 2u);
  ISuperObject r = rows.At(0);
  EXPECT_EQ(r.S("k_ID"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
  EXPECT_EQ(r.O("k_Int").DataType(), stInt);
  EXPECT_EQ(r.I("k_Int32"), 2147483647);
  EXPECT_EQ(r.O("k_Real").DataType(), stDouble);  // a whole number in a REAL column
  EXPECT_EQ(r.D("k_Real"), 3.0);
  EXPECT_EQ(r.S("k_Text"), "a\rb\nc");  // escapes mapped back, trimmed
  EXPECT_EQ(r.S("k_Date"), "2026-01-31");
  ISuperObject n = rows.At(1);
  EXPECT_EQ(n.S("k_ID"), "");  // an empty identifier
  EXPECT_EQ(n.O("k_Int").DataType(), stInt);
  EXPECT_EQ(n.I("k_Int"), 0);  // null in a numeric column
  EXPECT_EQ(n.O("k_Real").DataType(), stDouble);
  EXPECT_EQ(n.S("k_Text"), "");
  EXPECT_EQ(n.S("k_Date"), "");
}

// A column without a declared type (a sum, IFNULL, CASE) reads each value as
// the value is, whatever the first row held; its NULLs read as the empty value
// of the kind its other values show.
TEST_F(RowsTest, ExpressionColumnsReadEveryRowAsItsOwnValue) {
  db->ExecSql(
      "CREATE TABLE t_vals (v_Seq INTEGER, v_Real REAL, v_Int INTEGER, v_Text TEXT);"
      "INSERT INTO t_vals VALUES (1, NULL, 3, 'a'), (2, 2.5, NULL, NULL), (3, 4.0, 7, 'b'), (4, NULL, NULL, NULL);");
  struct TCase {
    const char* expr;                 // the column read, over the rows in v_Seq order
    std::vector<std::string> values;  // each row's value as JSON
  } cases[] = {
      // a first integer 0 once cut 2.5 to 2
      {"IFNULL(v_Real, 0)", {"0", "2.5", "4", "0"}},
      {"CASE WHEN v_Real IS NULL THEN 0 ELSE v_Real END", {"0", "2.5", "4", "0"}},
      // a first NULL once made the column text
      {"v_Real + 0", {"0", "2.5", "4", "0"}},
      {"v_Int * 1", {"3", "0", "7", "0"}},
      {"v_Real * 1 + IFNULL(v_Int, 0)", {"0", "2.5", "11", "0"}},
      // a first integer keeps its kind beside later fractions
      {"IFNULL(v_Real, v_Int)", {"3", "2.5", "4", "0"}},
      // texts stay texts; a column of nothing but NULL reads empty text
      {"IFNULL(v_Text, v_Real)", {"\"a\"", "2.5", "\"b\"", "0"}},
      {"NULL", {"\"\"", "\"\"", "\"\"", "\"\""}},
      // a declared column keeps its type's kind in every row
      {"v_Real", {"0", "2.5", "4", "0"}},
      {"v_Int", {"3", "0", "7", "0"}},
  };
  for (const TCase& c : cases) {
    ISuperObject rows = db->ExecQry(std::string("SELECT ") + c.expr + " AS v FROM t_vals ORDER BY v_Seq");
    ASSERT_EQ(rows.Length(), c.values.size()) << c.expr;
    for (size_t i = 0; i < c.values.size(); ++i)
      EXPECT_EQ(rows.At(i).O("v").AsJSon(), c.values[i]) << c.expr << " row " << i + 1;
  }
  // the kinds themselves: whole numbers of a REAL column stay floating, whole
  // integers of an expression stay integers
  ISuperObject rows = db->ExecQry("SELECT v_Real, IFNULL(v_Real, 0) AS e, v_Int * 1 AS i FROM t_vals ORDER BY v_Seq");
  EXPECT_EQ(rows.At(0).O("v_Real").DataType(), stDouble);
  EXPECT_EQ(rows.At(0).O("e").DataType(), stInt);
  EXPECT_EQ(rows.At(1).O("e").DataType(), stDouble);
  EXPECT_EQ(rows.At(1).O("i").DataType(), stInt);  // a NULL among integers reads 0
  EXPECT_DOUBLE_EQ(rows.At(1).D("e"), 2.5);
  // sums grouped by a key: the first group's whole sum does not cut the next
  db->ExecSql("CREATE TABLE t_money (m_Key TEXT, m_Amount REAL);"
              "INSERT INTO t_money VALUES ('a', 1), ('a', 2), ('b', 0.25), ('b', 1), ('c', NULL);");
  ISuperObject sums = db->ExecQry("SELECT m_Key, SUM(m_Amount) AS s, TOTAL(m_Amount) AS t, IFNULL(SUM(m_Amount), 0) AS z "
                                  "FROM t_money GROUP BY m_Key ORDER BY m_Key");
  ASSERT_EQ(sums.Length(), 3u);
  EXPECT_DOUBLE_EQ(sums.At(0).D("s"), 3);
  EXPECT_DOUBLE_EQ(sums.At(1).D("s"), 1.25);
  EXPECT_DOUBLE_EQ(sums.At(1).D("z"), 1.25);
  EXPECT_DOUBLE_EQ(sums.At(2).D("s"), 0);
  EXPECT_EQ(sums.At(2).O("s").DataType(), stDouble);
  EXPECT_EQ(sums.At(2).O("z").AsJSon(), "0");
}

// Values bound to the "?" of a read: identifiers as their bytes, numbers as
// numbers, texts as given (a quote is a quote, not the end of a literal).
TEST_F(RowsTest, BoundReadsTakeTheirValuesAsTheyAre) {
  const std::string id = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  ISuperObject r = db->QueryRow("SELECT k_Int, k_Text FROM t_kinds WHERE k_ID = ? AND k_Int = ? AND k_Real = ?",
                                {TSqlArg::Id(id), 7, 3.0});
  ASSERT_TRUE(r);
  EXPECT_EQ(r.I("k_Int"), 7);
  EXPECT_EQ(db->QueryRow("SELECT HEX(k_ID) AS h FROM t_kinds WHERE k_ID = ?", {TSqlArg::Id("0a1b2c3d4e5f60718293a4b5c6d7e8f9")})
                .S("h"),
            id);
  EXPECT_FALSE(db->QueryRow("SELECT 1 AS n FROM t_kinds WHERE k_ID = ?", {TSqlArg::Id("")}));
  EXPECT_THROW(TSqlArg::Id("0A' OR 1 = 1 --"), EDBError);
  // a text is compared as it is given
  db->ExecSql("INSERT INTO t_kinds (k_ID, k_Text, UserCode) VALUES (x'01', 'O''Brien', 1001)");
  EXPECT_EQ(db->Query("SELECT k_Text FROM t_kinds WHERE k_Text = ?", {std::string("O'Brien")}).Length(), 1u);
  EXPECT_EQ(db->Query("SELECT k_Text FROM t_kinds WHERE k_Text = ?", {"x' OR '1' = '1"}).Length(), 0u);
  // NULL and whole numbers of any width
  EXPECT_EQ(db->QueryRow("SELECT ? IS NULL AS n, ? + 1 AS m", {nullptr, size_t(41)}).I("m"), 42);
  EXPECT_EQ(db->QueryRow("SELECT ? IS NULL AS n", {nullptr}).I("n"), 1);
}

TEST_F(RowsTest, QualifiedColumnsKeepTheirQualifierOnlyWhenNeeded) {
  ISuperObject r = db->GetRow(
      "SELECT a.k_Int, b.k_Int, a.k_Text FROM t_kinds AS a INNER JOIN t_kinds AS b ON b.UserCode = 2002 "
      "WHERE a.UserCode = 1001");
  ASSERT_TRUE(r);
  EXPECT_EQ(r.I("k_Int"), 7);
  EXPECT_EQ(r.I("bk_Int"), 0);
  EXPECT_EQ(r.S("k_Text"), "a\rb\nc");
  EXPECT_EQ(r.Count(), 3u);
}

// Cells that repeat the row before share one value; each row still reads
// as its own (a change to one row's member leaves the others alone), a cell
// of another kind or bytes gets its own value, and a repeated column name
// still replaces its earlier member in place.
TEST_F(RowsTest, RepeatedCellsShareAValueAndRowsStayTheirOwn) {
  db->ExecSql(
      "CREATE TABLE t_rep (r_Seq INTEGER, r_Text TEXT, r_Real REAL, r_Any, r_ID BLOB);"
      "INSERT INTO t_rep VALUES (1, 'abc', 1.5, 2, x'0A0B'), (2, 'abc', 1.5, 2, x'0A0B'),"
      " (3, 'abc ', 2.5, 2.0, x'0A0C'), (4, ' abc', 0.0, '2', x'0A0C'), (5, NULL, NULL, NULL, NULL),"
      " (6, NULL, NULL, NULL, NULL), (7, '``x~~', 1.5, 2, x'00000000000000000000000000'),"
      " (8, '00000000000000000000ab', 1.5, 2, x'00000000000000000000000000');");
  ISuperObject rows = db->ExecQry("SELECT r_Text, r_Real, r_Any, r_ID FROM t_rep ORDER BY r_Seq");
  ASSERT_EQ(rows.Length(), 8u);
  // r_Any has no declared type: each cell its own kind, NULL the floating 0
  // the column's numbers show
  const std::vector<std::string> json = {
      R"({"r_Text":"abc","r_Real":1.5,"r_Any":2,"r_ID":"0A0B"})",
      R"({"r_Text":"abc","r_Real":1.5,"r_Any":2,"r_ID":"0A0B"})",
      R"({"r_Text":"abc","r_Real":2.5,"r_Any":2,"r_ID":"0A0C"})",
      R"({"r_Text":"abc","r_Real":0,"r_Any":"2","r_ID":"0A0C"})",
      R"({"r_Text":"","r_Real":0,"r_Any":0,"r_ID":""})",
      R"({"r_Text":"","r_Real":0,"r_Any":0,"r_ID":""})",
      R"({"r_Text":"x","r_Real":1.5,"r_Any":2,"r_ID":""})",
      R"({"r_Text":"","r_Real":1.5,"r_Any":2,"r_ID":""})",
  };
  for (size_t i = 0; i < json.size(); ++i) EXPECT_EQ(rows.At(i).AsJSon(), json[i]) << "row " << i + 1;
  EXPECT_EQ(rows.At(1).O("r_Any").DataType(), stInt);
  EXPECT_EQ(rows.At(2).O("r_Any").DataType(), stDouble);
  EXPECT_EQ(rows.At(3).O("r_Any").DataType(), stString);
  EXPECT_EQ(rows.At(4).O("r_Any").DataType(), stDouble);
  // shared while the stored value repeats, not across a change
  EXPECT_TRUE(rows.At(0).O("r_Text") == rows.At(1).O("r_Text"));
  EXPECT_TRUE(rows.At(0).O("r_ID") == rows.At(1).O("r_ID"));
  EXPECT_FALSE(rows.At(1).O("r_ID") == rows.At(2).O("r_ID"));
  // a change to one row is that row's alone
  rows.At(0).SetS("r_Text", "changed");
  rows.At(0).SetD("r_Real", 9);
  EXPECT_EQ(rows.At(1).S("r_Text"), "abc");
  EXPECT_EQ(rows.At(1).D("r_Real"), 1.5);
  // two columns of one name: the later value, in the earlier place
  ISuperObject twice = db->ExecQry("SELECT r_Text AS a, r_Seq AS b, r_Real AS a FROM t_rep WHERE r_Seq = 1");
  ASSERT_EQ(twice.Length(), 1u);
  EXPECT_EQ(twice.At(0).AsJSon(), R"({"a":1.5,"b":1})");
  // the room a reader asks for changes nothing read
  EXPECT_EQ(db->Query("SELECT r_Text, r_Real, r_Any, r_ID FROM t_rep ORDER BY r_Seq", {}, 8).At(6).AsJSon(),
            json[6]);
}

// A text column reads every cell as a text, whatever the engine stored in
// it: a number as the engine writes it, a blob as its hexadecimal digits, a
// text as stored texts read; a cell that repeats the one before reads the
// same, one that differs in type or bytes reads its own.
TEST_F(RowsTest, TextColumnsReadEveryStoredTypeAsText) {
  db->ExecSql(
      "CREATE TABLE t_txt (t_Seq INTEGER, t_Text TEXT);"
      "INSERT INTO t_txt VALUES (1, 12), (2, 12), (3, '12'), (4, 2.5), (5, 2.5), (6, x'0A0B'), (7, x'0A0B'),"
      " (8, ' 12 '), (9, NULL), (10, 'a``b'), (11, -7), (12, x'00000000000000000000000000');");
  const std::vector<std::string> want = {"12", "12", "12", "2.5", "2.5", "0A0B", "0A0B", "12", "", "a\rb", "-7", ""};
  ISuperObject rows = db->ExecQry("SELECT t_Text FROM t_txt ORDER BY t_Seq");
  ASSERT_EQ(rows.Length(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(rows.At(i).O("t_Text").DataType(), stString) << "row " << i + 1;
    EXPECT_EQ(rows.At(i).O("t_Text").AsString(), want[i]) << "row " << i + 1;
  }
}

// The rows written as JSON text straight from the statement's columns are
// byte for byte the text AsJSon writes of the same rows made as values, over
// a table of tricky stored values in columns of every declared kind (and
// read back through the parser, the text of declared columns comes out again
// as it was: a column without type may hold -0.0, which reads back as 0).
// An expression's NULLs read as what the column's other cells held, also
// cells of rows stepped but not written; repeated member names and several
// statements are made as values and printed. Only the first rows asked for
// are written; every row stepped is seen.
TEST_F(RowsTest, RowsWrittenAsTextAreTheTextOfTheRowsMadeAsValues) {
  db->ExecSql(
      "CREATE TABLE t_json (j_Seq INTEGER PRIMARY KEY, j_ID BLOB, j_Int INTEGER, j_Real REAL, j_Num NUMERIC(18,4), "
      "j_Text TEXT, j_Name VARCHAR(40), j_Date DATETIME, j_Bool BOOLEAN, j_Any, UserCode INTEGER);");
  const char* values[] = {
      "'say \"hi\"'", "'back\\slash\\'", "char(1,2,8,9,10,12,13,27,31,127)", "'商品名称 规格'",
      "'😀 𝄞 four bytes'", "CAST(x'EDA080EDB080' AS TEXT)", "CAST(x'FF41C080E282' AS TEXT)",
      "CAST(x'4100420043' AS TEXT)", "NULL", "''", "' '", "'null'", "'0012'", "'1e5'", "'-0'", "' 12 '",
      "'a``b~~c'", "9223372036854775807", "-9223372036854775808", "0.1", "1e300", "5e-324", "-0.0",
      "1.0/3", "123456789.123", "1e999", "-1e999", "3.0", "x'0A0B'", "x'00000000000000000000000000000000'",
      "x''", "'2026-12-15 08:00:00'", "'true'", "2.5"};
  int seq = 0;
  for (const char* v : values) {
    // every value in every column (the engine's affinity converts some)
    const std::string all = std::string(v);
    ++seq;
    db->ExecSql("INSERT INTO t_json VALUES (" + std::to_string(seq) + ", " + all + ", " + all + ", " + all + ", " +
                all + ", " + all + ", " + all + ", " + all + ", " + all + ", " + all + ", " +
                std::to_string(seq % 3) + ")");
    // a run of the same row again, whose cells repeat the row before's
    db->ExecSql("INSERT INTO t_json SELECT j_Seq + 1000, j_ID, j_Int, j_Real, j_Num, j_Text, j_Name, j_Date, j_Bool, "
                "j_Any, UserCode FROM t_json WHERE j_Seq = " + std::to_string(seq));
  }
  struct TCase {
    const char* Name;
    std::string Sql;
    size_t Most;
    bool Declared = true;  // every column has a declared type
  };
  const std::string cols = "j_Seq, j_ID, j_Int, j_Real, j_Num, j_Text, j_Name, j_Date, j_Bool, UserCode";
  const TCase cases[] = {
      {"declared columns", "SELECT " + cols + " FROM t_json ORDER BY j_ID, j_Seq", SIZE_MAX},
      {"repeats in order", "SELECT " + cols + " FROM t_json ORDER BY j_Seq % 1000, j_Seq", SIZE_MAX},
      {"fewer than read", "SELECT " + cols + " FROM t_json ORDER BY j_Seq LIMIT 11", 10},
      {"none asked for", "SELECT " + cols + " FROM t_json ORDER BY j_Seq LIMIT 3", 0},
      {"no row", "SELECT " + cols + " FROM t_json WHERE j_Seq < 0", SIZE_MAX},
      {"qualified names", "SELECT a.j_Seq, b.j_Seq, a.j_Text FROM t_json a JOIN t_json b ON b.j_Seq = a.j_Seq + 1000",
       SIZE_MAX},
      {"a column without type", "SELECT j_Seq, j_Any FROM t_json ORDER BY j_Seq", SIZE_MAX, false},
      {"an expression", "SELECT j_Seq, NULLIF(j_Int, 0) AS e FROM t_json ORDER BY j_Seq", SIZE_MAX, false},
      {"identifiers read as digits", "SELECT HEX(j_ID) AS j_ID, j_Seq FROM t_json ORDER BY j_Seq", SIZE_MAX},
      {"an expression of texts", "SELECT j_Seq, NULLIF(j_Text, '') AS e FROM t_json ORDER BY j_Seq", SIZE_MAX},
      {"an expression of integers",
       "SELECT j_Seq, CASE WHEN j_Seq % 3 = 0 THEN NULL ELSE j_Seq END AS e FROM t_json ORDER BY j_Seq", SIZE_MAX},
      {"NULLs read by a row not written",
       "SELECT j_Seq, CASE WHEN j_Seq = 11 THEN 5 WHEN j_Seq % 2 = 0 THEN NULL ELSE 'x' END AS e FROM t_json "
       "ORDER BY j_Seq LIMIT 11",
       10},
      {"NULLs of texts alone",
       "SELECT j_Seq, CASE WHEN j_Seq % 2 = 0 THEN NULL ELSE 'x' END AS e FROM t_json ORDER BY j_Seq LIMIT 10", 10},
      {"a name twice", "SELECT j_Seq, j_Text AS j_Seq FROM t_json ORDER BY j_Seq", SIZE_MAX},
      {"two statements", "SELECT j_Seq FROM t_json WHERE j_Seq < 3; SELECT j_Text FROM t_json WHERE j_Seq < 3",
       SIZE_MAX},
      {"a trailing blank", "SELECT " + cols + " FROM t_json ORDER BY j_Seq ; ", SIZE_MAX},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ISuperObject rows = db->Query(c.Sql, {});
    ISuperObject first = ISuperObject::Array();
    for (size_t i = 0; i < rows.Length() && i < c.Most; ++i) first.Add(rows.At(i));
    std::string text = "lead ";
    size_t seen = 0;
    const size_t read = db->QueryJson(c.Sql, {}, c.Most, text, [&seen](sqlite3_stmt*) { ++seen; });
    EXPECT_EQ(text, "lead " + first.AsJSon()) << "appended to what was there";
    EXPECT_EQ(read, rows.Length());
    EXPECT_EQ(seen, rows.Length());
    const std::string json = text.substr(5);
    if (c.Declared) EXPECT_EQ(ISuperObject::Parse(json).AsJSon(), json) << "read back and written again";
  }
  // the values bound to the statement are read as Query reads them
  std::string bound;
  db->QueryJson("SELECT " + cols + " FROM t_json WHERE j_Text = ? OR j_Seq = ?", {"say \"hi\"", 5}, SIZE_MAX, bound);
  EXPECT_EQ(bound, db->Query("SELECT " + cols + " FROM t_json WHERE j_Text = ? OR j_Seq = ?", {"say \"hi\"", 5})
                       .AsJSon());
  EXPECT_NE(bound, "[]");
}

// A reader handed each row as soon as it is made sees every row once, in
// the statement's order, with the statement still on that row; the members
// it adds stay, the rows read are those a plain read gives, and an
// expression's NULL, still a JSON null in the hook, ends as the column's
// empty value.
TEST_F(RowsTest, EachRowIsHandedOverAsItIsMadeAndKeepsWhatTheReaderAdds) {
  db->ExecSql(
      "CREATE TABLE t_made (m_Seq INTEGER, m_Text TEXT, m_Any);"
      "INSERT INTO t_made VALUES (1, 'a', 2), (2, 'a', NULL), (3, NULL, 2.5), (4, 'b', 'x');");
  const std::string sql = "SELECT m_Seq, m_Text, NULLIF(m_Any, 'x') AS m_Any FROM t_made ORDER BY m_Seq DESC";
  std::vector<int64_t> seen;
  std::vector<bool> nullInHook;
  const ISuperObject rows = db->Query(sql, {}, 1, [&](const ISuperObject& zRow, sqlite3_stmt* zSt) {
    EXPECT_EQ(zRow.I("m_Seq"), sqlite3_column_int64(zSt, 0));
    seen.push_back(zRow.I("m_Seq"));
    nullInHook.push_back(zRow.Members()[2].second.DataType() == stNull);
    zRow.AddMember("Added", ISuperObject::Int(zRow.I("m_Seq") * 10));
  });
  EXPECT_EQ(seen, (std::vector<int64_t>{4, 3, 2, 1}));
  EXPECT_EQ(nullInHook, (std::vector<bool>{true, false, true, false}));
  const ISuperObject plain = db->ExecQry(sql);
  ASSERT_EQ(rows.Length(), plain.Length());
  for (size_t i = 0; i < rows.Length(); ++i) {
    ISuperObject r = rows.At(i).Clone();
    EXPECT_EQ(r.I("Added"), plain.At(i).I("m_Seq") * 10) << "row " << i;
    r.Delete("Added");
    EXPECT_EQ(r.AsJSon(), plain.At(i).AsJSon()) << "row " << i;
  }
  // the NULLs became the floating 0 of the column's numbers
  EXPECT_EQ(rows.At(0).O("m_Any").DataType(), stDouble);
  EXPECT_EQ(rows.At(2).O("m_Any").DataType(), stDouble);
}

TEST_F(RowsTest, ReadsOfNothing) {
  const std::string none = "SELECT k_Int AS v FROM t_kinds WHERE 1 = 0";
  EXPECT_EQ(db->ExecQry(none).Length(), 0u);
  EXPECT_TRUE(db->ExecQry(none).IsArray());
  EXPECT_FALSE(db->GetRow(none));
  EXPECT_FALSE(db->GetRows("t_kinds", "1 = 0"));
  EXPECT_FALSE(db->GetRow("t_kinds", "1 = 0"));
  EXPECT_EQ(db->GetValue(none), "");
  EXPECT_EQ(db->GetValueS(none, "v"), "");
  EXPECT_EQ(db->GetValueI(none, "v"), -1);
  EXPECT_EQ(db->GetValueD(none, "v"), 0.0);
}

TEST_F(RowsTest, TableReadsKeepToTheCompanyWhenAsked) {
  // The company of the logon is 1001.
  EXPECT_EQ(db->GetValue("t_kinds", "", "k_Int"), "7");
  EXPECT_EQ(db->GetRow("t_kinds", "k_Int IS NULL", "k_Text"), ISuperObject());
  // an OR in the condition stays inside the scope
  EXPECT_EQ(db->GetRow("t_kinds", "k_Int = 7 OR k_Int IS NULL", "COUNT(*) AS n").I("n"), 1);
  ISuperObject other = db->GetRow("t_kinds", "k_Int IS NULL", "k_Text", "", false);
  ASSERT_TRUE(other);
  EXPECT_EQ(db->GetRows("t_kinds", "", "k_Int", " ORDER BY UserCode ").Length(), 2u);
  // Identifier columns arrive as hexadecimal text through the field list.
  EXPECT_EQ(db->GetRow("t_kinds", "", "k_ID").S("k_ID"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
}

// ---- writes -------------------------------------------------------------------

TEST_F(RowsTest, DeleteWithoutConditionIsRefusedUnlessAllRowsAreAsked) {
  EXPECT_THROW(db->DeleteData("t_kinds", "  "), EDBError);
  EXPECT_EQ(Count(db.DB(), "t_kinds"), 2);
  EXPECT_EQ(db->DeleteData("t_kinds", "UserCode = 2002"), 1);
  EXPECT_EQ(db->DeleteData("t_kinds", "", true), 1);
  EXPECT_EQ(Count(db.DB(), "t_kinds"), 0);
}

TEST(Writes, LocalUpsertStampsTheFixedColumns) {
  TTestLogon logon;
  TTestDB db;
  ISuperObject row = ISuperObject::Parse(
      "{'cn_ID':'0A1B2C3D4E5F60718293A4B5C6D7E8F9','cn_Name':'客户甲','cn_IsCust':1,'NotAColumn':5,'State':1}");
  EXPECT_GT(db->Ignore(diCust, row), 0);
  row.SetS("cn_Name", "客户乙");
  db->Ignore(diCust, row);
  ISuperObject rows = db->GetRows(diCust, "", "*");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows.Length(), 1u);
  ISuperObject r = rows.At(0);
  EXPECT_EQ(r.S("cn_ID"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
  EXPECT_EQ(r.S("cn_Name"), "客户乙");
  EXPECT_EQ(r.I("UpdateCt"), 0);
  EXPECT_EQ(r.I("UserCode"), 1001);
  EXPECT_EQ(r.I("AccPer"), 202601);
  EXPECT_EQ(r.S("UserID"), logon.UID);
  EXPECT_EQ(r.S("UserDID"), logon.UDeptID);
  EXPECT_FALSE(r.S("UpdateDate").empty());
  // Rows from the server are written as sent.
  ISuperObject server = ISuperObject::Parse(
      "{'cn_ID':'0A1B2C3D4E5F60718293A4B5C6D7E8F9','cn_Name':'服务器','UpdateCt':77,'UserCode':1001}");
  db->IgnoreSync(diCust, server);
  EXPECT_EQ(db->GetValueI("SELECT UpdateCt FROM c_customer", "UpdateCt"), 77);
  EXPECT_EQ(db->Ignore(diCust, ISuperObject::String("x")), -1);
}

// The connection runs upserts as prepared statements with bound values; the
// statement texts of the same rows (values as literals) are the reference:
// both must leave every column of every row alike, value and type, for new
// rows and changed ones, rows of different members in one call, a row of its
// key alone, empty identifiers, texts that need the escape, numbers given as
// texts, and rows from the server written as sent.
TEST(Writes, BoundUpsertsStoreWhatTheStatementTextsStore) {
  TTestLogon logon;
  TTestDB db;
  const std::string cols =
      " (c_ID BLOB NOT NULL PRIMARY KEY, c_Name TEXT, c_Qty INTEGER, c_Price REAL, c_PID BLOB, c_Note TEXT, "
      "AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, "
      "UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1)";
  db->ExecSql("CREATE TABLE t_bound" + cols + "; CREATE TABLE t_text" + cols);
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  struct Step {
    const char* Name;
    bool Sync;
    std::string Rows;
  } steps[] = {
      {"new rows of different members", false,
       "[{'c_ID':'" + id(1) + "','c_Name':\"it's a\\r\\nb ~~ `` \",'c_Qty':3,'c_Price':2.5,'c_PID':''},"
       "{'c_ID':'" + id(2) + "','c_Qty':'7','c_Price':'0.1','c_Note':'null'},{'c_ID':'" + id(3) + "'},"
       "{'c_ID':'" + id(4) + "','c_Name':'  两端有空格  ','c_Price':1e-7,'c_Qty':2.5,'State':1}]"},
      {"changed rows and a new one", false,
       "[{'c_ID':'" + id(1) + "','c_Name':'二','c_Qty':4},{'c_ID':'" + id(3) + "','c_Note':'x'},"
       "{'c_ID':'" + id(5) + "','c_PID':'" + id(1) + "'}]"},
      {"one row", false, "{'c_ID':'" + id(2) + "','c_Name':'单行'}"},
      // the same number of members in another order, or with a member that
      // is no column in the place of one that is
      {"rows of one length and other members", false,
       "[{'c_ID':'" + id(1) + "','c_Name':'甲','c_Qty':5},{'c_ID':'" + id(2) + "','c_Qty':6,'c_Name':'乙'},"
       "{'c_ID':'" + id(3) + "','Other':7,'c_Name':'丙'},{'c_Qty':8,'c_ID':'" + id(4) + "','c_Note':'丁'}]"},
      {"rows from the server", true,
       "[{'c_ID':'" + id(1) + "','c_Name':'服务器','UpdateCt':41,'UserCode':9},{'c_ID':'" + id(6) + "','UpdateCt':42}]"},
  };
  const std::string dump =
      "SELECT quote(c_ID) || quote(c_Name) || quote(c_Qty) || typeof(c_Qty) || quote(c_Price) || typeof(c_Price) || "
      "quote(c_PID) || quote(c_Note) || quote(AccPer) || quote(UserCode) || quote(AffltID) || quote(AccBookID) || "
      "quote(UpdateCt) || quote(UserID) || quote(UserDID) || quote(State) AS r FROM ";
  auto rowsOf = [&](const char* table) { return RowsAsText(db.DB(), dump, table); };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.Name);
    const int64_t writes = TSQLiteDB::WriteCount();
    if (st.Sync) {
      db->IgnoreSync("t_bound", ISuperObject::Parse(st.Rows));
      db->ExecSql(TSqlMerge::IgnoreSync("t_text", ISuperObject::Parse(st.Rows)));
    } else {
      EXPECT_GT(db->Ignore("t_bound", ISuperObject::Parse(st.Rows)), 0);
      db->ExecSql(TSqlMerge::Ignore("t_text", ISuperObject::Parse(st.Rows)));
    }
    EXPECT_EQ(TSQLiteDB::WriteCount() - writes, 2);  // one write each
    EXPECT_EQ(rowsOf("t_bound"), rowsOf("t_text"));
  }
  EXPECT_EQ(rowsOf("t_bound").size(), 6u);
  // Every row is checked before any is written.
  const std::vector<std::string> before = rowsOf("t_bound");
  EXPECT_ANY_THROW(db->Ignore("t_bound", ISuperObject::Parse("[{'c_ID':'" + id(7) + "'},{'c_ID':'" + id(8) +
                                                             "','c_PID':'not hex'}]")));
  EXPECT_EQ(rowsOf("t_bound"), before);
}

// A row InsertData writes with bound values is the row the statement text
// of Insert writes: values, types, the all-zero identifier of an empty later
// key column, escaped texts; a second row under the same key is refused as
// the text refuses it, and so is a row without its key.
TEST(Writes, BoundInsertsStoreWhatTheStatementTextsStore) {
  TTestLogon logon;
  TTestDB db;
  const std::string cols =
      " (c_ID BLOB NOT NULL, c_SRID BLOB NOT NULL, c_Name TEXT, c_Qty INTEGER, c_Price REAL, c_Data TEXT, "
      "AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, "
      "UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1, PRIMARY KEY (c_ID, c_SRID))";
  db->ExecSql("CREATE TABLE t_bound" + cols + "; CREATE TABLE t_text" + cols);
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  const std::string rows[] = {
      "{'c_ID':'" + id(1) + "','c_SRID':'','c_Name':\"it's a\\r\\nb ~~ `` / \\\\ \",'c_Qty':3,'c_Price':2.5}",
      "{'c_ID':'" + id(2) + "','c_SRID':'" + id(1) + "','c_Qty':'7','c_Price':'0.1','c_Name':'null','State':5}",
      "{'c_ID':'" + id(3) + "','c_SRID':'" + id(1) + "','c_Data':\"{\\\"SR\\\":{\\\"sr_Code\\\":\\\"XS'1\\\"},\\\"u\\\":\\\"个\\\"}\",'Other':1}",
      "{'c_ID':'" + id(4) + "','c_SRID':'" + id(1) + "','c_Name':'  两端有空格（全角）  ','c_Price':1e-7,'c_Qty':2.5}",
  };
  const std::string dump =
      "SELECT quote(c_ID) || quote(c_SRID) || quote(c_Name) || quote(c_Qty) || typeof(c_Qty) || quote(c_Price) || "
      "typeof(c_Price) || quote(c_Data) || quote(AccPer) || quote(UserCode) || quote(AffltID) || quote(AccBookID) || "
      "quote(UpdateCt) || quote(UserID) || quote(UserDID) || quote(State) AS r FROM ";
  auto rowsOf = [&](const char* table) { return RowsAsText(db.DB(), dump, table); };
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    const int64_t writes = TSQLiteDB::WriteCount();
    EXPECT_EQ(db->InsertData("t_bound", ISuperObject::Parse(row)), 1);
    EXPECT_EQ(TSQLiteDB::WriteCount() - writes, 1);
    db->ExecSql(TSqlMerge::Insert("t_text", ISuperObject::Parse(row)));
    EXPECT_EQ(rowsOf("t_bound"), rowsOf("t_text"));
  }
  EXPECT_EQ(rowsOf("t_bound").size(), 4u);
  EXPECT_THROW(db->InsertData("t_bound", ISuperObject::Parse(rows[1])), EDBError);
  EXPECT_ANY_THROW(db->ExecSql(TSqlMerge::Insert("t_text", ISuperObject::Parse(rows[1]))));
  EXPECT_ANY_THROW(db->InsertData("t_bound", ISuperObject::Parse("{'c_ID':'not hex','c_SRID':''}")));
  // a row without its key (the fixed columns alone) is refused by both
  EXPECT_THROW(db->InsertData("t_bound", ISuperObject::Parse("{'Other':1}")), EDBError);
  EXPECT_ANY_THROW(db->ExecSql(TSqlMerge::Insert("t_text", ISuperObject::Parse("{'Other':1}"))));
  EXPECT_EQ(db->InsertData("t_bound", ISuperObject::Parse("[]")), -1);
  EXPECT_EQ(rowsOf("t_bound"), rowsOf("t_text"));
}

// Ignore binds a number as itself where the column's type makes of its text
// the very same value, and a plain text or an identifier's digits from the
// row where it stands. The text binding is the reference (rows from the
// server, written as sent, bind every value as its text, and the statement
// texts write it as a literal): over a table of tricky values, each put into
// a column of every kind, all three store the same type and value byte for
// byte (a real to its last bit, a text's bytes), for new rows and for the
// same rows written again with other values; a sample of fractions of few
// binary places and of random numbers shows the rule's edges. And each value
// is bound in the form the rule names.
TEST(Writes, NumbersBoundAsThemselvesStoreWhatTheirTextsStore) {
  TTestLogon logon;
  TTestDB db;
  const char* kinds[] = {"INTEGER", "REAL", "NUMERIC", "DECIMAL(12,4)", "DATE", "TEXT", "VARCHAR(20)", "BOOLEAN", ""};
  const size_t nKinds = std::size(kinds);
  std::string cols = " (c_ID BLOB NOT NULL PRIMARY KEY";
  std::string dump = "SELECT HEX(c_ID)";
  for (size_t k = 0; k < nKinds; ++k) {
    const std::string c = "c_" + std::to_string(k);
    cols += ", " + c + " " + kinds[k];
    dump += " || '|' || typeof(" + c + ") || ':' || CASE typeof(" + c + ") WHEN 'real' THEN printf('%!.20e', " + c +
            ") ELSE HEX(" + c + ") END";
  }
  cols += ", AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, "
          "UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1)";
  dump += " || '|' || quote(AccPer) || quote(UserCode) || quote(AffltID) || quote(AccBookID) || quote(UpdateCt) || "
          "quote(UserID) || quote(UserDID) || quote(State) AS r FROM ";
  for (const char* t : {"t_bound", "t_text", "t_sql"}) db->ExecSql("CREATE TABLE " + std::string(t) + cols);

  std::vector<ISuperObject> values = {
      // integers, big ones among them, and booleans
      ISuperObject::Int(0), ISuperObject::Int(1), ISuperObject::Int(-1), ISuperObject::Int(20260101),
      ISuperObject::Int(INT64_MAX), ISuperObject::Int(INT64_MIN), ISuperObject::Int(9007199254740993),
      ISuperObject::Bool(true), ISuperObject::Bool(false),
      // floating numbers: whole, halves and finer binary fractions, fifteen
      // digits and past them, ten binary places and past them, negative zero
      ISuperObject::Double(0), ISuperObject::Double(-0.0), ISuperObject::Double(1), ISuperObject::Double(-7),
      ISuperObject::Double(2.5), ISuperObject::Double(-2.5), ISuperObject::Double(12345.125),
      ISuperObject::Double(0.0009765625), ISuperObject::Double(0.00048828125), ISuperObject::Double(99999999999999.5),
      ISuperObject::Double(999999999999999), ISuperObject::Double(1e15), ISuperObject::Double(123456789012345.5),
      ISuperObject::Double(4503599627370495.5), ISuperObject::Double(9007199254740993.0),
      // and floating numbers whose text is not their value
      ISuperObject::Double(0.1), ISuperObject::Double(0.30000000000000004), ISuperObject::Double(1.0 / 3),
      ISuperObject::Double(1e-7), ISuperObject::Double(1.5e300), ISuperObject::Double(-1e-300),
      ISuperObject::Double(0.123456789012345), ISuperObject::Currency(12.3456), ISuperObject::Currency(7),
      // texts: numbers as texts, leading zeros, blanks, empty, the text null, CJK
      ISuperObject::String("007"), ISuperObject::String("12"), ISuperObject::String("1e5"),
      ISuperObject::String("0.10"), ISuperObject::String(" 12 "), ISuperObject::String("-0"),
      ISuperObject::String("1.0"), ISuperObject::String("2.5"), ISuperObject::String("9223372036854775808"),
      ISuperObject::String(""), ISuperObject::String("null"), ISuperObject::String("华东五金 甲"),
      ISuperObject::String("0000000000123"), ISuperObject::Null()};
  // fractions m / 2^k near the rule's edges, and random numbers of every size
  std::mt19937_64 rnd(20261215);
  for (int i = 0; i < 300; ++i) {
    const int k = static_cast<int>(rnd() % 13);
    const int64_t m = static_cast<int64_t>(rnd() % (i % 2 ? (int64_t{1} << 50) : 100000)) - (i % 3 == 0 ? 50000 : 0);
    values.push_back(ISuperObject::Double(std::ldexp(static_cast<double>(m), -k)));
    values.push_back(ISuperObject::Double(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rnd),
                                                     static_cast<int>(rnd() % 120) - 40)));
    values.push_back(ISuperObject::Int(static_cast<int64_t>(rnd())));
  }
  auto rowsOf = [&](const std::vector<ISuperObject>& zValues, size_t zShift) {
    ISuperObject rows = ISuperObject::Array();
    for (size_t i = 0; i < zValues.size(); ++i) {
      char id[33];  // identifiers in both cases of their digits
      std::snprintf(id, sizeof id, i % 2 ? "%032zX" : "%032zx", i + 0xA1);
      ISuperObject r = ISuperObject::Object();
      r.SetS("c_ID", id);
      for (size_t k = 0; k < nKinds; ++k) r.SetO("c_" + std::to_string(k), zValues[(i + k * zShift) % zValues.size()]);
      rows.Add(r);
    }
    return rows;
  };
  auto stored = [&](const char* table) { return RowsAsText(db.DB(), dump, table); };
  for (size_t shift : {0, 1}) {  // new rows, then the same rows with other values
    SCOPED_TRACE(shift ? "rows written again" : "new rows");
    ISuperObject rows = rowsOf(values, shift);
    EXPECT_GT(db->Ignore("t_bound", rows), 0);
    // the rows hold the fixed columns Ignore wrote; the server's road writes them as they are
    ASSERT_TRUE(rows.At(0).Has("UpdateDate"));
    db->IgnoreSync("t_text", rows);
    db->ExecSql(TSqlMerge::IgnoreSync("t_sql", rows));
    const std::vector<std::string> bound = stored("t_bound");
    ASSERT_EQ(bound.size(), values.size());
    EXPECT_EQ(bound, stored("t_text"));
    EXPECT_EQ(bound, stored("t_sql"));
  }

  // how each value is bound: a number as itself in a column of integer, real
  // or numeric type where the rule says so; a text that needs no escape, and
  // an identifier's digits, from the row; anything else as its text
  using TB = TSqlMerge::TBoundValue;
  const std::string hex(32, 'a');
  const struct {
    ISuperObject Value;
    TB::TForm Numeric, Text;  // in an INTEGER and a REAL column, in a TEXT column
  } forms[] = {{ISuperObject::Int(-12), TB::bfInt, TB::bfData},
               {ISuperObject::Bool(true), TB::bfInt, TB::bfData},
               {ISuperObject::Double(2.5), TB::bfReal, TB::bfData},
               {ISuperObject::Double(7), TB::bfReal, TB::bfData},
               {ISuperObject::Double(0.1), TB::bfData, TB::bfData},
               {ISuperObject::Double(-0.0), TB::bfData, TB::bfData},
               {ISuperObject::Double(1e15), TB::bfData, TB::bfData},
               {ISuperObject::Currency(2.5), TB::bfData, TB::bfData},
               {ISuperObject::String(hex), TB::bfRowText, TB::bfRowText},
               {ISuperObject::String("12"), TB::bfRowText, TB::bfRowText},
               {ISuperObject::String("华东"), TB::bfData, TB::bfData},
               {ISuperObject::String(" 12"), TB::bfData, TB::bfData},
               {ISuperObject::String("NuLL"), TB::bfData, TB::bfData},
               {ISuperObject::String(""), TB::bfData, TB::bfData},
               {ISuperObject::Null(), TB::bfData, TB::bfData}};
  for (const auto& c : forms) {
    SCOPED_TRACE(c.Value.AsJSon());
    ISuperObject row = ISuperObject::Object();
    row.SetS("c_ID", hex);
    row.SetO("c_0", c.Value);  // INTEGER
    row.SetO("c_1", c.Value);  // REAL
    row.SetO("c_5", c.Value);  // TEXT
    const TSqlMerge::TBoundUpserts b = TSqlMerge::UpsertBound("t_bound", row, false, true);
    ASSERT_EQ(b.Rows.size(), 1u);
    ASSERT_EQ(b.Rows[0].Values.size(), 4u);
    EXPECT_EQ(b.Rows[0].Values[0].Form, TB::bfRowHex);
    EXPECT_EQ(b.Rows[0].Values[1].Form, c.Numeric);
    EXPECT_EQ(b.Rows[0].Values[2].Form, c.Numeric);
    EXPECT_EQ(b.Rows[0].Values[3].Form, c.Text);
    // the rows from the server bind every value as its text
    const TSqlMerge::TBoundUpserts texts = TSqlMerge::UpsertBound("t_bound", row, false);
    for (const TB& v : texts.Rows[0].Values) EXPECT_EQ(v.Form, TB::bfData);
  }
}

// Ignore inside a transaction writes runs of new rows several to a
// statement; outside one it writes them one at a time, as it always did.
// Over a table of cases, both store the same rows byte for byte (each
// column's type and value; the stamp of the time aside), the same
// checkpoints and month marks left by the line table's triggers, and
// report the same count of changes: rows already there (posted, so that
// their replacement trigger runs), a key twice within a run of rows and
// across runs, runs that end short, rows of other members between, values
// of every kind; and, in a table of its own, rows left out for a unique
// column and by their trigger, and a trigger that writes into its table.
TEST(Writes, RowsSeveralToAStatementStoreWhatOneAtATimeStores) {
  TTestLogon logon;
  TTestDB db;
  db->ExecSql(
      "CREATE TABLE t_own (c_ID BLOB NOT NULL PRIMARY KEY, c_Code TEXT UNIQUE, c_Num REAL, c_Twin BLOB, "
      "AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0, "
      "UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);"
      "CREATE TABLE t_own_log (l_No INTEGER PRIMARY KEY, l_Text TEXT);"
      "CREATE TRIGGER t_own_skip BEFORE INSERT ON t_own WHEN NEW.c_Num < 0 BEGIN SELECT RAISE(IGNORE); END;"
      "CREATE TRIGGER t_own_ins AFTER INSERT ON t_own BEGIN "
      "  INSERT INTO t_own_log (l_Text) VALUES (hex(NEW.c_ID) || ':' || NEW.c_Num); END;"
      "CREATE TRIGGER t_own_upd AFTER UPDATE ON t_own BEGIN "
      "  INSERT INTO t_own_log (l_Text) VALUES ('u' || hex(NEW.c_ID) || ':' || NEW.c_Num); END;");
  // every column of a table, each as its type and exact value, but the time stamp
  auto dump = [&](const std::string& table) {
    std::string cols;
    for (const ISuperObject& c : db->ExecQry("PRAGMA table_info(" + table + ")")) {
      const std::string n = c.S("name");
      if (n == "UpdateDate") continue;
      cols += std::string(cols.empty() ? "" : " || '|' || ") + "typeof(" + n + ") || ':' || CASE typeof(" + n +
              ") WHEN 'real' THEN printf('%!.20e', " + n + ") ELSE quote(" + n + ") END";
    }
    std::vector<std::string> rows;
    for (const ISuperObject& r : db->ExecQry("SELECT " + cols + " AS r FROM " + table + " ORDER BY 1"))
      rows.push_back(r.S("r"));
    return rows;
  };
  auto id = [](char tag, int i) {
    char buf[33];
    std::snprintf(buf, sizeof buf, "%c%031d", tag, i);
    return std::string(buf);
  };
  auto bytes = [](const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return TSqlArg::Blob(out);
  };
  const ISuperObject tricky[] = {ISuperObject::Double(0.1), ISuperObject::Double(-0.0), ISuperObject::Double(1e-7),
                                 ISuperObject::Double(2.5), ISuperObject::Int(INT64_MAX), ISuperObject::String("007"),
                                 ISuperObject::String(" 12 "), ISuperObject::String("null"), ISuperObject::Null(),
                                 ISuperObject::String("华东五金 甲"), ISuperObject::Bool(true), ISuperObject::Currency(1.5)};
  // line i: its document (posted purchases, one with no date), commodity,
  // depot, time, audited or not; tricky values in turn
  auto line = [&](int i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sre_ID", id('A', i));
    r.SetS("sre_SRID", id('B', i % 4));
    r.SetS("sre_CmID", id('C', i % 3));
    r.SetS("sre_DepotID", id('D', 1));
    r.SetI("sre_Time", 1000 + i);
    r.SetI("sre_Auditing", i % 5 == 0 ? 1 : 0);
    r.SetO("sre_Num", tricky[static_cast<size_t>(i) % std::size(tricky)]);
    r.SetO("sre_CmNM", tricky[static_cast<size_t>(i + 3) % std::size(tricky)]);
    r.SetD("sre_Price", i * 0.25);
    r.SetI("State", 1);
    return r;
  };
  struct TCase {
    const char* What;
    int Rows;
    std::vector<int> Before;                 // lines in the table beforehand (posted)
    std::vector<std::pair<int, int>> Twice;  // row i written under the key of row j
    std::vector<int> Wider;                  // rows with one more member
  };
  const TCase cases[] = {
      {"all new, a run and a row", 33, {}, {}, {}},
      {"all new, runs ending short", 100, {}, {}, {}},
      {"all new, whole runs and the last row", 65, {}, {}, {}},
      {"a key there before, in the second run", 100, {40}, {}, {}},
      {"keys there before, first and last", 70, {0, 69}, {}, {}},
      {"a key twice within a run", 100, {}, {{40, 35}}, {}},
      {"a key twice across runs", 100, {}, {{70, 5}}, {}},
      {"rows of other members between", 120, {}, {}, {10, 50, 51, 99}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (const char* t : {"m_stockrecorde", "m_stockrecord", "i_invckpt", "i_invmonthdirty"})
      db->ExecSql(std::string("DELETE FROM ") + t);
    for (int d = 0; d < 4; ++d)
      db->Exec("INSERT INTO m_stockrecord (sr_ID, sr_TypeID, sr_Date, sr_Auditing, State) VALUES (?, 102, ?, 1, 1)",
               {bytes(id('B', d)), d == 3 ? TSqlArg(nullptr) : TSqlArg("2026-0" + std::to_string(d + 1) + "-15")});
    for (int cm = 0; cm < 3; ++cm)
      for (int t : {900, 1010, 1060, 5000})
        db->Exec("INSERT INTO i_invckpt (ick_CmID, ick_DepotID, ick_Time) VALUES (?, ?, ?)",
                 {bytes(id('C', cm)), bytes(id('D', 1)), int64_t(t)});
    ISuperObject before = ISuperObject::Array();
    for (int i : c.Before) {
      ISuperObject r = line(i);
      r.SetI("sre_Auditing", 1);
      r.SetD("sre_Num", 99);
      before.Add(r);
    }
    if (before.Length() > 0) db->Ignore(diSRE, before);
    ISuperObject rows = ISuperObject::Array();
    for (int i = 0; i < c.Rows; ++i) rows.Add(line(i));
    for (const auto& [i, j] : c.Twice) rows.At(i).SetS("sre_ID", id('A', j));
    for (int i : c.Wider) rows.At(i).SetS("sre_Spec", "规格");
    const std::string tables[] = {"m_stockrecorde", "i_invckpt", "i_invmonthdirty"};
    // several to a statement, inside a transaction; taken back
    db->Start();
    const int batched = db->Ignore(diSRE, rows.Clone());
    std::vector<std::vector<std::string>> got;
    for (const std::string& t : tables) got.push_back(dump(t));
    db->Rollback();
    // one at a time, outside one
    const int single = db->Ignore(diSRE, rows.Clone());
    EXPECT_EQ(batched, single);
    for (size_t t = 0; t < std::size(tables); ++t) EXPECT_EQ(got[t], dump(tables[t])) << tables[t];
    EXPECT_GE(Count(db.DB(), "m_stockrecorde"), c.Rows - 1);
    EXPECT_GT(Count(db.DB(), "i_invmonthdirty"), 0);
  }

  // rows left out for their unique code and by their trigger, a key twice:
  // their UPDATE, where it finds a row, in its place among the inserts
  const struct {
    const char* What;
    bool WritesItself;  // a trigger that writes into its own table
    bool Temp = false;  // that trigger made for this connection alone
  } owns[] = {{"rows left out", false},
              {"a trigger writing into its own table", true},
              {"a temporary trigger writing into its own table", true, true}};
  for (const auto& o : owns) {
    SCOPED_TRACE(o.What);
    db->ExecSql("DELETE FROM t_own; DELETE FROM t_own_log; DROP TRIGGER IF EXISTS t_own_twin;");
    if (o.WritesItself)
      db->ExecSql(std::string("CREATE ") + (o.Temp ? "TEMP " : "") +
                  "TRIGGER t_own_twin AFTER INSERT ON t_own WHEN NEW.c_Twin IS NOT NULL BEGIN "
                  "INSERT OR IGNORE INTO t_own (c_ID, c_Num) VALUES (NEW.c_Twin, NEW.c_Num + 1000); END;");
    ISuperObject rows = ISuperObject::Array();
    for (int i = 0; i < 100; ++i) {
      ISuperObject r = ISuperObject::Object();
      r.SetS("c_ID", id('E', i));
      // rows 90 on meet the code of row i - 90 (where the UPDATE of a row
      // a trigger made would meet it too, and fail)
      r.SetS("c_Code", "k" + std::to_string(o.WritesItself ? i : i % 90));
      r.SetD("c_Num", i % 17 == 3 ? -1.0 : i + 0.5);   // left out by the trigger
      r.SetS("c_Twin", id('E', i + 3));                // the row of a later key, where a trigger makes it
      rows.Add(r);
    }
    db->Start();
    const int batched = db->Ignore("t_own", rows.Clone());
    const std::vector<std::string> got = dump("t_own"), log = dump("t_own_log");
    db->Rollback();
    EXPECT_EQ(db->Ignore("t_own", rows.Clone()), batched);
    EXPECT_EQ(dump("t_own"), got);
    EXPECT_EQ(dump("t_own_log"), log);
  }
}

// The statements of an upsert are made once for a table and its members and
// then kept: a table whose columns are read again (a column added) writes
// its new column, and a row without its whole key is refused every time.
TEST(Writes, UpsertStatementsFollowTheColumnsOfTheirTable) {
  TTestLogon logon;
  TTestDB db;
  db->ExecSql("CREATE TABLE t_grow (g_ID BLOB NOT NULL, g_No INTEGER NOT NULL, g_Name TEXT, UpdateCt INTEGER, "
              "PRIMARY KEY (g_ID, g_No))");
  const std::string id(32, 'A');
  auto row = [&](int no, const std::string& more) {
    return ISuperObject::Parse("{'g_ID':'" + id + "','g_No':" + std::to_string(no) + ",'g_Name':'n" +
                               std::to_string(no) + "'" + more + "}");
  };
  for (int no = 1; no <= 2; ++no) EXPECT_GT(db->Ignore("t_grow", row(no, ",'g_Memo':'m'")), 0);
  db->ExecSql("ALTER TABLE t_grow ADD COLUMN g_Memo TEXT");
  TSqlMerge::ClearColumnCache();
  EXPECT_GT(db->Ignore("t_grow", row(2, ",'g_Memo':'记'")), 0);
  EXPECT_GT(db->Ignore("t_grow", row(3, ",'g_Memo':'新'")), 0);
  std::vector<std::string> stored;
  for (const ISuperObject& r : db->ExecQry("SELECT g_No || quote(g_Name) || quote(g_Memo) AS r FROM t_grow ORDER BY g_No"))
    stored.push_back(r.S("r"));
  EXPECT_EQ(stored, (std::vector<std::string>{"1'n1'NULL", "2'n2''记'", "3'n3''新'"}));
  for (int i = 0; i < 2; ++i)
    EXPECT_ANY_THROW(db->Ignore("t_grow", ISuperObject::Parse("{'g_ID':'" + id + "','g_Name':'x'}")));
}

// Rows from the server over rows already there: the bound road compares
// each with the stored row and updates only the columns whose stored value
// would change; the statement texts (every column set) are the reference for
// what is stored, value and type, over a table of tricky values: numbers as
// texts and numbers, reals that are whole, texts that differ only in case in
// a column that ignores case, quotes, control bytes and CJK, empty and given
// identifiers, a row of its key alone and a row that did not change at all.
// An update trigger of a column fires where that column changed, and only
// there.
TEST(Writes, RowsFromTheServerUpdateOnlyTheColumnsThatChange) {
  TTestLogon logon;
  TTestDB db;
  const std::string cols =
      " (c_ID BLOB NOT NULL PRIMARY KEY, c_Code TEXT COLLATE NOCASE, c_Name TEXT, c_Qty INTEGER, c_Price REAL, "
      "c_Amt NUMERIC, c_PID BLOB, c_Note TEXT, UserCode INTEGER, UpdateCt INTEGER DEFAULT 0, UpdateDate TEXT, "
      "State INTEGER DEFAULT 1)";
  db->ExecSql("CREATE TABLE t_bound" + cols + "; CREATE TABLE t_text" + cols + "; CREATE TABLE t_log (e TEXT)");
  for (const char* t : {"t_bound", "t_text"})
    db->ExecSql(std::string("CREATE TRIGGER tr_") + t + "_qty AFTER UPDATE OF c_Qty, State ON " + t +
                " BEGIN INSERT INTO t_log VALUES ('" + t + ":' || quote(NEW.c_ID) || ':' || "
                "(OLD.c_Qty IS NOT NEW.c_Qty OR OLD.State IS NOT NEW.State)); END;");
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  const std::string first =
      "[{'c_ID':'" + id(1) + "','c_Code':'abc','c_Name':\"it's\",'c_Qty':3,'c_Price':2.5,'c_Amt':'1.50',"
      "'c_PID':'','c_Note':'a\\u0001b','UserCode':9,'UpdateCt':40,'UpdateDate':'2026-12-14 10:00:00','State':1},"
      "{'c_ID':'" + id(2) + "','c_Code':'Abc','c_Name':'二','c_Qty':'7','c_Price':'2','c_Amt':3,'c_PID':'" + id(1) +
      "','c_Note':'','UserCode':9,'UpdateCt':40,'State':1},"
      "{'c_ID':'" + id(3) + "','c_Code':'x','c_Qty':1,'c_Price':0.1,'c_Note':'null','UserCode':9,'UpdateCt':40},"
      "{'c_ID':'" + id(4) + "','c_Name':'  两端有空格  ','c_Qty':2.5,'c_Price':1e-7,'UserCode':9,'UpdateCt':40}]";
  // the same rows as they come back: some alike, some changed in a column or
  // in form only, and a new one
  const std::string again =
      "[{'c_ID':'" + id(1) + "','c_Code':'abc','c_Name':\"it's\",'c_Qty':3,'c_Price':2.5,'c_Amt':'1.50',"
      "'c_PID':'','c_Note':'a\\u0001b','UserCode':9,'UpdateCt':40,'UpdateDate':'2026-12-14 10:00:00','State':1},"
      "{'c_ID':'" + id(2) + "','c_Code':'ABC','c_Name':'二','c_Qty':7,'c_Price':2.0,'c_Amt':'3.0','c_PID':'" +
      id(1) + "','c_Note':'引号\"和\\'','UserCode':9,'UpdateCt':41,'State':0},"
      "{'c_ID':'" + id(3) + "','c_Code':'x','c_Qty':'1.0','c_Price':'0.10','c_Note':'','UserCode':9,'UpdateCt':41},"
      "{'c_ID':'" + id(4) + "','c_Name':'两端有空格','c_Qty':'2.5','c_Price':1e-7,'c_PID':'" + id(2) +
      "','UserCode':9,'UpdateCt':41},"
      "{'c_ID':'" + id(5) + "','c_Qty':5,'UserCode':9,'UpdateCt':41}]";
  const std::string keyAlone = "{'c_ID':'" + id(4) + "'}";
  const std::string dump =
      "SELECT quote(c_ID) || quote(c_Code) || quote(c_Name) || quote(c_Qty) || typeof(c_Qty) || quote(c_Price) || "
      "typeof(c_Price) || quote(c_Amt) || typeof(c_Amt) || quote(c_PID) || quote(c_Note) || quote(UserCode) || "
      "quote(UpdateCt) || quote(UpdateDate) || quote(State) AS r FROM ";
  auto rowsOf = [&](const char* table) { return RowsAsText(db.DB(), dump, table); };
  // what the trigger of a table logged: the row, and 1 where the quantity or
  // the state changed
  auto logOf = [&](const std::string& table, const std::string& where) {
    std::vector<std::string> out;
    for (const ISuperObject& r : db->ExecQry("SELECT substr(e, " + std::to_string(table.size() + 1) +
                                             ") AS e FROM t_log WHERE e LIKE '" + table + ":%'" + where +
                                             " ORDER BY rowid"))
      out.push_back(r.S("e"));
    return out;
  };
  for (const std::string* rows : {&first, &again, &keyAlone, &again}) {
    SCOPED_TRACE(*rows);
    db->IgnoreSync("t_bound", ISuperObject::Parse(*rows));
    db->ExecSql(TSqlMerge::IgnoreSync("t_text", ISuperObject::Parse(*rows)));
    EXPECT_EQ(rowsOf("t_bound"), rowsOf("t_text"));
  }
  EXPECT_EQ(rowsOf("t_bound").size(), 5u);
  // the state of row 2 is the one change of the trigger's columns (row 3's
  // '1.0' and row 4's '2.5' are stored as they were)
  EXPECT_EQ(logOf("t_bound", ""), logOf("t_text", " AND e LIKE '%:1'"));
  EXPECT_EQ(logOf("t_bound", ""), std::vector<std::string>{":X'" + id(2) + "':1"});
}

// Rows from the server that are held already leave out their INSERT OR
// IGNORE only where it would run no trigger the writer does not know: a
// BEFORE INSERT trigger of the table, made in the file or for this
// connection alone, before the first rows or between two calls, still fires
// for every held row sent again, changed or not, as it did; with none left,
// the held rows are still updated as sent.
TEST(Writes, ServerRowsHeldStillFireAnInsertTriggerTheWriterDoesNotKnow) {
  TTestLogon logon;
  TTestDB db;
  db->ExecSql("CREATE TABLE t_held (c_ID BLOB NOT NULL PRIMARY KEY, c_Name TEXT, c_Qty INTEGER, UpdateCt INTEGER);"
              "CREATE TABLE t_log (e TEXT)");
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  auto rows = [&](const char* name) {
    return ISuperObject::Parse("[{'c_ID':'" + id(1) + "','c_Name':'" + name + "','c_Qty':3,'UpdateCt':1},{'c_ID':'" +
                               id(2) + "','c_Name':'乙','c_Qty':4,'UpdateCt':1}]");
  };
  auto fires = [&] { return db->GetValueI("SELECT COUNT(*) AS n FROM t_log", "n"); };
  db->IgnoreSync("t_held", rows("甲"));  // read with no trigger on the table
  const struct {
    const char* What;
    std::string Make;
  } triggers[] = {
      {"a trigger of the file", "CREATE TRIGGER tr_held_ins BEFORE INSERT ON t_held BEGIN INSERT INTO t_log VALUES (1); END"},
      {"a trigger of this connection", "CREATE TEMP TRIGGER tr_held_tmp BEFORE INSERT ON main.t_held BEGIN INSERT INTO "
                                       "t_log VALUES (1); END"},
      {"a trigger without BEFORE or AFTER", "CREATE TRIGGER tr_held_bare INSERT ON t_held BEGIN INSERT INTO t_log VALUES "
                                            "(1); END"},
  };
  for (const auto& t : triggers) {
    SCOPED_TRACE(t.What);
    db->ExecSql(t.Make);
    db->ExecSql("DELETE FROM t_log");
    db->IgnoreSync("t_held", rows("甲"));  // held as sent
    EXPECT_EQ(fires(), 2);
    db->IgnoreSync("t_held", rows("丙"));  // the first changed
    EXPECT_EQ(fires(), 4);
    EXPECT_EQ(db->GetValueS("SELECT c_Name FROM t_held WHERE c_ID = " + TSqlMerge::X(id(1)), "c_Name"), "丙");
    db->IgnoreSync("t_held", rows("甲"));
    db->ExecSql(std::string("DROP TRIGGER ") + (t.Make.find("TEMP") != std::string::npos ? "temp." : "") +
                t.Make.substr(t.Make.find("tr_held"), t.Make.find(' ', t.Make.find("tr_held")) - t.Make.find("tr_held")));
  }
  db->ExecSql("DELETE FROM t_log");
  db->IgnoreSync("t_held", rows("丁"));
  EXPECT_EQ(fires(), 0);
  EXPECT_EQ(db->GetValueS("SELECT c_Name FROM t_held WHERE c_ID = " + TSqlMerge::X(id(1)), "c_Name"), "丁");
}

// Rows written held first (IgnoreHeld) leave what Ignore leaves, and count
// as it counts: a held row updated, a new one inserted, a new one whose
// insert another unique column refuses left out, held and new rows in one
// call, a held row given another row's code refused alike. On a table with
// a BEFORE INSERT trigger the writer does not know, a held row still goes
// through its insert.
TEST(Writes, RowsWrittenHeldFirstLeaveWhatIgnoreLeaves) {
  TTestLogon logon;
  TTestDB db;
  for (const char* t : {"t_plain", "t_first"})
    db->ExecSql(std::string("CREATE TABLE ") + t +
                " (c_ID BLOB NOT NULL PRIMARY KEY, c_Code TEXT UNIQUE, c_Qty REAL, State INTEGER, UserCode INTEGER,"
                " UpdateCt INTEGER DEFAULT 0)");
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  auto row = [&](int n, const char* code, double qty) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("c_ID", id(n));
    r.SetS("c_Code", code);
    r.SetD("c_Qty", qty);
    r.SetI("State", 1);
    return r;
  };
  auto rows = [&](std::initializer_list<ISuperObject> list) {
    ISuperObject a = ISuperObject::Array();
    for (const ISuperObject& r : list) a.Add(r);
    return a;
  };
  auto dump = [&](const char* t) {
    return db->ExecQry(std::string("SELECT HEX(c_ID) AS I, c_Code, c_Qty, State, UserCode, UpdateCt FROM ") + t +
                       " ORDER BY c_ID")
        .AsJSon();
  };
  // what a write answers: its count, or that it was refused
  auto write = [&](bool first, const char* t, const ISuperObject& data) {
    try {
      return std::to_string(first ? db->IgnoreHeld(t, data.Clone()) : db->Ignore(t, data.Clone()));
    } catch (const std::exception&) {
      return std::string("refused");
    }
  };
  for (const char* t : {"t_plain", "t_first"}) db->Ignore(t, rows({row(1, "a", 1), row(2, "b", 2)}));
  const struct {
    const char* What;
    ISuperObject Data;
  } cases[] = {
      {"a held row", row(1, "a", 5)},
      {"a new row", row(3, "c", 7)},
      {"a new row whose code another row holds", row(4, "b", 9)},
      {"held and new rows in one call", rows({row(2, "b", 3), row(5, "e", 1), row(1, "a", 2)})},
      {"a held row given another row's code", row(1, "b", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(write(true, "t_first", c.Data), write(false, "t_plain", c.Data));
    EXPECT_EQ(dump("t_first"), dump("t_plain"));
  }
  db->ExecSql("CREATE TABLE t_log (e TEXT);"
              "CREATE TRIGGER tr_first_ins BEFORE INSERT ON t_first BEGIN INSERT INTO t_log VALUES ('first'); END;"
              "CREATE TRIGGER tr_plain_ins BEFORE INSERT ON t_plain BEGIN INSERT INTO t_log VALUES ('plain'); END");
  const ISuperObject held = row(1, "a", 6);
  EXPECT_EQ(write(true, "t_first", held), write(false, "t_plain", held));
  EXPECT_EQ(dump("t_first"), dump("t_plain"));
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS n FROM t_log WHERE e = 'first'", "n"), 1);
  EXPECT_EQ(db->GetValueI("SELECT COUNT(*) AS n FROM t_log WHERE e = 'plain'", "n"), 1);
}

// An update whose values are all bound stores what the statement text of
// the same row stores (numbers given as text or number, a text with quotes
// and escapes, an empty identifier, the fixed columns), on the rows its bound
// condition names and no other; a blank condition is refused. A bound write
// counts as one write.
TEST(Writes, BoundUpdatesStoreWhatTheStatementTextsStore) {
  TTestLogon logon;
  TTestDB db;
  auto id = [](int n) { return std::string(31, '0') + std::to_string(n); };
  for (int n = 1; n <= 3; ++n)
    db->Ignore(diCmmdt, ISuperObject::Parse("{'c_ID':'" + id(n) + "','c_Name':'原'}"));
  const std::vector<std::string> rows = {
      "{'c_Name':\"it's a\\r\\nb ~~ `` \",'c_FineID':'2','c_TaxRate':0.1,'c_PID':''}",
      "{'c_Name':'  两端有空格  ','c_FineID':2.0,'c_TaxRate':'1e-7','c_PID':'" + id(3) + "'}",
  };
  const std::string dump =
      "SELECT quote(c_Name) || quote(c_FineID) || typeof(c_FineID) || quote(c_TaxRate) || typeof(c_TaxRate) || "
      "quote(c_PID) || quote(UpdateCt) || quote(UpdateDate) || quote(UserID) || quote(UserDID) AS r FROM " +
      TSqlMerge::T(diCmmdt) + " WHERE c_ID = ";
  auto rowOf = [&](int n) { return db->GetValueS(dump + TSqlMerge::X(id(n)), "r"); };
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    db->UpdateData(diCmmdt, "c_ID = " + TSqlMerge::X(id(1)), ISuperObject::Parse(row));
    const int64_t writes = TSQLiteDB::WriteCount();
    EXPECT_EQ(db->UpdateWhere(diCmmdt, "c_ID = ?", {TSqlArg::Id(id(2))}, ISuperObject::Parse(row)), 1);
    EXPECT_EQ(TSQLiteDB::WriteCount() - writes, 1);
    EXPECT_EQ(rowOf(2), rowOf(1));
    EXPECT_NE(rowOf(3), rowOf(2));  // the condition reaches its row only
  }
  EXPECT_THROW(db->UpdateWhere(diCmmdt, " ", {}, ISuperObject::Parse(rows[0])), EDBError);
  // A bound write changes the rows it names, and says how many.
  EXPECT_EQ(db->Exec("UPDATE " + TSqlMerge::T(diCmmdt) + " SET c_Name = ? WHERE c_ID IN (?, ?)",
                     {"新", TSqlArg::Id(id(1)), TSqlArg::Id(id(3))}),
            2);
  EXPECT_EQ(db->GetValueS("SELECT c_Name FROM " + TSqlMerge::T(diCmmdt) + " WHERE c_ID = " + TSqlMerge::X(id(3)),
                          "c_Name"),
            "新");
}

// Rows written several to a statement go in as one statement each would
// write them, in their order: every row, every value in its place, a key
// named twice keeps its last row; for any count of rows, also of rows too
// wide for 64 to a statement.
TEST(Writes, RowsSeveralToAStatementGoInAsOneEach) {
  TTestDB db;
  db->ExecSql("CREATE TABLE t_rows (r_Key INTEGER PRIMARY KEY, r_Text TEXT, r_Real REAL, r_Pad1, r_Pad2, r_Pad3,"
              " r_Pad4, r_Pad5, r_Pad6, r_Pad7, r_Pad8, r_Pad9, r_Pad10, r_Pad11, r_Pad12, r_Pad13, r_Pad14, r_Pad15,"
              " r_Pad16, r_Pad17, r_Pad18, r_Pad19, r_Pad20)");
  for (const size_t cols : {size_t{3}, size_t{23}}) {
    for (const size_t rows : {size_t{0}, size_t{1}, size_t{5}, size_t{21}, size_t{64}, size_t{150}}) {
      SCOPED_TRACE("cols " + std::to_string(cols) + ", rows " + std::to_string(rows));
      db->ExecSql("DELETE FROM t_rows");
      // an odd row takes the key of the row before it, and so replaces it
      auto key = [](size_t i) { return int64_t(i % 2 ? i - 1 : i); };
      std::string head = "INSERT OR REPLACE INTO t_rows (r_Key, r_Text, r_Real";
      for (size_t c = 3; c < cols; ++c) head += ", r_Pad" + std::to_string(c - 2);
      head += ")";
      const int64_t writes = TSQLiteDB::WriteCount();
      SqlExecRows(db.DB(), head, cols, rows, [&](sqlite3_stmt* st, int c, size_t i) {
        BindSqlArg(st, c++, TSqlArg(key(i)));
        BindSqlArg(st, c++, TSqlArg("行" + std::to_string(i)));
        BindSqlArg(st, c++, TSqlArg(std::to_string(i) + ".25"));
        for (size_t p = 3; p < cols; ++p) BindSqlArg(st, c++, TSqlArg(int64_t(i * 100 + p)));
      });
      EXPECT_LE(TSQLiteDB::WriteCount() - writes, 4) << "at most one statement text a batch size";
      EXPECT_EQ(Count(db.DB(), "t_rows"), int64_t((rows + 1) / 2));
      for (size_t i = 0; i < rows; ++i) {
        if (i + 1 < rows && key(i + 1) == key(i)) continue;  // replaced by the next row
        const std::string where = "r_Key = " + std::to_string(key(i)) + " AND r_Text = '行" + std::to_string(i) +
                                  "' AND r_Real = " + std::to_string(i) + ".25 AND typeof(r_Real) = 'real'" +
                                  (cols > 3 ? " AND r_Pad20 = " + std::to_string(i * 100 + 22) : "");
        EXPECT_EQ(Count(db.DB(), "t_rows", where), 1) << "row " << i;
      }
    }
  }
}

// Rows written as INSERT OR REPLACE would write them, mostly new ones going
// in by INSERT OR IGNORE first: whatever keys the table already holds, in
// whichever batch, and keys named twice within a batch or across batches,
// the table ends as INSERT OR REPLACE of the rows one by one leaves it, and
// every insert trigger has marked what it marks then. Only inside a
// transaction.
TEST(Writes, RowsReplacingLeaveWhatReplacingOneByOneLeaves) {
  TTestDB db;
  for (const char* t : {"t_got", "t_want"})
    db->ExecSql(std::string("CREATE TABLE ") + t + " (r_A TEXT NOT NULL, r_B INTEGER NOT NULL, r_Num REAL, r_Text TEXT,"
                " PRIMARY KEY (r_A, r_B));"
                "CREATE TABLE " + t + "_mark (m_A TEXT PRIMARY KEY);"
                "CREATE TRIGGER " + t + "_ins AFTER INSERT ON " + t + " BEGIN"
                " INSERT OR IGNORE INTO " + t + "_mark (m_A) VALUES (NEW.r_A || ':' || NEW.r_Num); END;");
  struct TRow {
    std::string A;
    int64_t B;
    double Num;
  };
  struct TCase {
    const char* What;
    std::vector<TRow> Before;  // in the table beforehand
    size_t Rows;               // rows i: key ("k", i), figure i + 0.5
    std::vector<std::pair<size_t, TRow>> Changed;  // row i written with another key or figure
  };
  const std::vector<TCase> cases = {
      {"all new, 1 row", {}, 1, {}},
      {"all new, 150 rows", {}, 150, {}},
      {"a key held before, in the first batch", {{"k", 3, 9}}, 21, {}},
      {"a key held before, in the last batch of one row", {{"k", 84, 9}}, 85, {}},
      {"keys held before in several batches", {{"k", 0, 9}, {"k", 70, 9}, {"k", 80, 9}, {"x", 1, 1}}, 85, {}},
      {"a key named twice within a batch", {}, 64, {{10, {"k", 3, 77}}}},
      {"a key named twice across batches", {}, 85, {{70, {"k", 2, 77}}, {84, {"k", 70, 78}}}},
      {"a voided row written again", {{"k", 4, 0}}, 5, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<TRow> rows;
    for (size_t i = 0; i < c.Rows; ++i) rows.push_back({"k", int64_t(i), double(i) + 0.5});
    for (const auto& [i, r] : c.Changed) rows[i] = r;
    TTransaction tx(db.DB());  // rolled back at the end of the case
    for (const char* t : {"t_got", "t_want"}) {
      db->ExecSql(std::string("DELETE FROM ") + t + "; DELETE FROM " + t + "_mark");
      for (const TRow& r : c.Before)
        db->Exec(std::string("INSERT INTO ") + t + " (r_A, r_B, r_Num, r_Text) VALUES (?, ?, ?, 'before')",
                 {r.A, r.B, r.Num});
    }
    for (const TRow& r : rows)
      db->Exec("INSERT OR REPLACE INTO t_want (r_A, r_B, r_Num, r_Text) VALUES (?, ?, ?, NULL)", {r.A, r.B, r.Num});
    SqlReplaceRows(db.DB(), "INTO t_got (r_A, r_B, r_Num, r_Text)", 4, rows.size(),
                                       [&](sqlite3_stmt* st, int f, size_t i) {
                                         BindSqlArg(st, f++, TSqlArg(rows[i].A));
                                         BindSqlArg(st, f++, TSqlArg(rows[i].B));
                                         BindSqlArg(st, f++, TSqlArg(rows[i].Num));
                                         BindSqlArg(st, f, TSqlArg(nullptr));
                                       });
    for (const auto& [a, b] : {std::pair{"t_got", "t_want"}, std::pair{"t_want", "t_got"}}) {
      EXPECT_EQ(db->GetValueI(std::string("SELECT COUNT(*) AS n FROM (SELECT r_A, r_B, r_Num, r_Text FROM ") + a +
                                  " EXCEPT SELECT r_A, r_B, r_Num, r_Text FROM " + b + ")",
                              "n"),
                0)
          << a << " holds rows " << b << " does not";
      EXPECT_EQ(db->GetValueI(std::string("SELECT COUNT(*) AS n FROM (SELECT m_A FROM ") + a +
                                  "_mark EXCEPT SELECT m_A FROM " + b + "_mark)",
                              "n"),
                0)
          << a << " has marks " << b << " has not";
    }
    EXPECT_EQ(Count(db.DB(), "t_got"), Count(db.DB(), "t_want"));
  }
  EXPECT_ANY_THROW(SqlReplaceRows(db.DB(), "INTO t_got (r_A, r_B, r_Num, r_Text)", 4, 1,
                                  [](sqlite3_stmt*, int, size_t) {}));
}

TEST(Settings, SaveAndReadPerCompanyAndUser) {
  TTestLogon logon;
  TTestDB db;
  db->SaveIni("ColW", "grdList", "[1,2]", true);
  db->SaveIni("SystemNet", "Type", "{'Type':0}", false);
  db->SaveIni("ColW", "grdList", "[3]", true);  // replaces the row
  EXPECT_EQ(db->ReadIni("ColW", "grdList", true), "[3]");
  EXPECT_EQ(db->ReadIni("ColW", "grdList", false), "");
  EXPECT_EQ(db->ReadIni("SystemNet", "Type", false), "{'Type':0}");
  EXPECT_EQ(Count(db.DB(), "cs_ini"), 2);
  EXPECT_EQ(db->GetValueS("SELECT ini_Name FROM cs_ini WHERE ini_Type = 'ColW'", "ini_Name"), "grdList" + logon.UID);
  // another user, another company
  logon.UID = "FFFF0000FFFF0000FFFF0000FFFF0000";
  EXPECT_EQ(db->ReadIni("ColW", "grdList", true), "");
  logon.EID = 2002;
  EXPECT_EQ(db->ReadIni("SystemNet", "Type", false), "");
  // blank arguments do nothing
  db->SaveIni("", "x", "y", false);
  EXPECT_EQ(db->ReadIni("ColW", " ", false), "");
}

TEST(Settings, TextsWithQuotesAreNeitherInjectedNorLost) {
  TTestLogon logon;
  TTestDB db;
  db->SaveIni("ColW", "grd", "v", false);
  EXPECT_EQ(db->ReadIni("ColW", "x' OR '1'='1", false), "");
  EXPECT_EQ(db->ReadIni("ColW' OR ini_Type <> '", "grd", false), "");
  db->SaveIni("Query", "it's", "a 'b' c", false);
  EXPECT_EQ(db->ReadIni("Query", "it's", false), "a 'b' c");
}

TEST(Errors, ErrLogWritesARow) {
  TTestLogon logon;
  TTestDB db;
  db->ErrLog("出错了", "Test");
  ISuperObject r = db->GetRow("SELECT HEX(err_ID) AS err_ID, err_Text, err_node FROM s_errlog");
  ASSERT_TRUE(r);
  EXPECT_EQ(r.S("err_ID").size(), 32u);
  EXPECT_EQ(r.S("err_Text"), "出错了");
  EXPECT_EQ(r.S("err_node"), "Test");
}

// An error recorded inside a transaction is written when the transaction
// ends, also when it rolls back; RaiseLogged raises the user's text alone.
TEST(Errors, TheRecordOfAFailureOutlivesItsRollback) {
  TTestLogon logon;
  TTestDB db;
  auto texts = [&] {
    std::string out;
    for (const ISuperObject& r : db->ExecQry("SELECT err_Text, err_node FROM s_errlog ORDER BY rowid"))
      out += r.S("err_node") + ":" + r.S("err_Text") + ";";
    return out;
  };
  {
    TTransaction tx(db.DB());
    db->ExecSql("CREATE TABLE t_e (v INTEGER)");
    TTransaction inner(db.DB());
    try {
      RaiseLogged("单据ID有误！", "明细E1", "Step");
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "单据ID有误！");
    }
    EXPECT_EQ(texts(), "");  // not yet: it waits for the end of the transaction
  }
  EXPECT_EQ(texts(), "Step:单据ID有误！（明细E1）;");
  EXPECT_EQ(db->ExecQry("SELECT name FROM sqlite_master WHERE name = 't_e'").Length(), 0u);  // rolled back
  {
    TTransaction tx(db.DB());
    db->ErrLog("二", "Kept");
    tx.Commit();
  }
  db->ErrLog("三", "Outside");
  EXPECT_EQ(texts(), "Step:单据ID有误！（明细E1）;Kept:二;Outside:三;");
}

// ---- transactions -------------------------------------------------------------

class TxTest : public ::testing::Test {
protected:
  void SetUp() override { db->ExecSql("CREATE TABLE t_tx (v INTEGER PRIMARY KEY, who TEXT)"); }
  int64_t Rows(const std::string& where = "1 = 1") { return Count(db.DB(), "t_tx", where); }
  TTestDB db;
};

TEST_F(TxTest, CommitKeepsRollbackUndoesNestedLevelsEndOnTheirOwn) {
  db->Start();
  EXPECT_TRUE(db->InTransaction());
  db->ExecSql("INSERT INTO t_tx VALUES (1, 'a')");
  db->Start();  // nested level
  db->ExecSql("INSERT INTO t_tx VALUES (2, 'a')");
  db->Rollback();  // only the nested level
  EXPECT_TRUE(db->InTransaction());
  db->Commit();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows(), 1);

  db->Start();
  db->ExecSql("INSERT INTO t_tx VALUES (3, 'a')");
  db->Rollback();
  EXPECT_EQ(Rows(), 1);
  db->Rollback();  // nothing open: nothing happens
  db->Commit();
  EXPECT_FALSE(db->InTransaction());
}

TEST_F(TxTest, AFailedStatementLeavesTheTransactionToRollBack) {
  db->Start();
  db->ExecSql("INSERT INTO t_tx VALUES (1, 'a')");
  EXPECT_THROW(db->ExecSql("INSERT INTO t_tx VALUES (1, 'again')"), EDBError);
  db->Rollback();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Rows(), 0);
  // the connection is free again for another thread
  EXPECT_EQ(std::async(std::launch::async, [&] { return Rows(); }).get(), 0);
}

// A guard ends its level however its scope is left: committed only when asked,
// rolled back on a return or an exception, nested levels on their own.
TEST_F(TxTest, AGuardRollsBackEveryWayOutButCommit) {
  {
    TTransaction tx(db.DB());
    db->ExecSql("INSERT INTO t_tx VALUES (1, 'kept')");
    {
      TTransaction inner(db.DB());
      db->ExecSql("INSERT INTO t_tx VALUES (2, 'inner, left without commit')");
    }
    EXPECT_TRUE(db->InTransaction());
    tx.Commit();
  }
  EXPECT_FALSE(db->InTransaction());
  EXPECT_THROW(
      {
        TTransaction tx(db.DB());
        db->ExecSql("INSERT INTO t_tx VALUES (3, 'raised')");
        db->ExecSql("INSERT INTO t_tx VALUES (1, 'duplicate')");
        tx.Commit();
      },
      EDBError);
  EXPECT_FALSE(db->InTransaction());
  EXPECT_THROW(RunInTransaction([&] {
                 db->ExecSql("INSERT INTO t_tx VALUES (4, 'raised')");
                 throw std::runtime_error("stop");
               }),
               std::runtime_error);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(Rows("v = 1 AND who = 'kept'"), 1);
  // the connection is free again for another thread
  EXPECT_EQ(std::async(std::launch::async, [&] { return Rows(); }).get(), 1);
}

TEST_F(TxTest, AnotherThreadNeitherSeesNorLosesItsWorkToAnOpenTransaction) {
  std::promise<void> started;
  std::atomic<bool> rolledBack{false};
  std::thread owner([&] {
    db->Start();
    db->ExecSql("INSERT INTO t_tx VALUES (1, 'owner')");
    started.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    rolledBack = true;
    db->Rollback();
  });
  started.get_future().wait();
  // These wait until the owner's transaction has ended.
  int64_t seen = Rows("who = 'owner'");
  bool waited = rolledBack.load();
  db->ExecSql("INSERT INTO t_tx VALUES (2, 'other')");
  owner.join();
  EXPECT_TRUE(waited);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(Rows("who = 'other'"), 1);
  EXPECT_EQ(Rows("who = 'owner'"), 0);
  EXPECT_FALSE(db->InTransaction());
}

TEST_F(TxTest, WaitingThreadsCallTheWaitHook) {
  std::atomic<int> calls{0};
  TSQLiteDB::SetWaitHook([&] { ++calls; });
  std::promise<void> started;
  std::thread owner([&] {
    db->Start();
    started.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    db->Commit();
  });
  started.get_future().wait();
  Rows();
  owner.join();
  TSQLiteDB::SetWaitHook(nullptr);
  EXPECT_GT(calls.load(), 2);
}

// A child process saves 10,000 rows in one transaction and is killed midway:
// the file stays sound and holds all of the save or none of it.
TEST(Crash, KilledSaveIsAllOrNothing) {
  TTestDB db;
  db->ExecSql("CREATE TABLE t_crash (v INTEGER PRIMARY KEY, pad TEXT)");
  std::string file = db.FileName();
  db->CloseDB();
  for (int delayMs : {0, 5, 20, 40, 60}) {
    SCOPED_TRACE(delayMs);
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipefd[0]);
      try {
        TSQLiteDB child(file);
        child.Start();
        for (int i = 1; i <= 10000; ++i) {
          child.ExecSql("INSERT OR REPLACE INTO t_crash VALUES (" + std::to_string(i) + ", '" +
                        std::string(64, 'x') + "')");
          if (i == 5000 && write(pipefd[1], "m", 1) != 1) _exit(3);
        }
        child.Commit();
        if (write(pipefd[1], "c", 1) != 1) _exit(3);
        for (;;) pause();
      } catch (...) {
        _exit(2);
      }
    }
    close(pipefd[1]);
    char c = 0;
    ASSERT_EQ(read(pipefd[0], &c, 1), 1);  // midway through the save
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipefd[0]);
    EXPECT_TRUE(WIFSIGNALED(status));

    TSQLiteDB again(file);
    EXPECT_EQ(again.GetValueS("PRAGMA integrity_check", "integrity_check"), "ok");
    int64_t n = Count(again, "t_crash");
    EXPECT_TRUE(n == 0 || n == 10000) << n;
    again.ExecSql("DELETE FROM t_crash");
  }
}

// The change mark stays while nothing changes, reads and failed writes
// included, and is new after every way a row can change: a write of this
// connection (inside a transaction at once, and again at its rollback),
// another connection's commit, the connection closed and opened again. No
// two objects give the same mark; a closed connection, or one another
// thread holds, gives a new one each time without waiting.
TEST_F(TxTest, TheChangeMarkMovesOnEveryChangeOfARowAndOnlyThen) {
  std::set<int64_t> seen;
  int64_t mark = db->ChangeMark();
  seen.insert(mark);
  auto moved = [&](const char* what) {
    const int64_t now = db->ChangeMark();
    EXPECT_NE(now, mark) << what;
    EXPECT_TRUE(seen.insert(now).second) << what << ": a mark given before";
    mark = now;
  };
  auto stays = [&](const char* what) { EXPECT_EQ(db->ChangeMark(), mark) << what; };

  stays("asked again");
  Rows();
  db->ExecQry("SELECT * FROM t_tx");
  stays("reads");
  db->ExecSql("UPDATE t_tx SET who = 'x' WHERE v = 99");
  stays("a write that changes no row");
  EXPECT_THROW(db->ExecSql("INSERT INTO t_nowhere VALUES (1)"), EDBError);
  stays("a write that fails");

  db->ExecSql("INSERT INTO t_tx VALUES (1, 'a')");
  moved("an insert");
  db->Exec("UPDATE t_tx SET who = ? WHERE v = 1", {"b"});
  moved("a bound update");
  db->Start();
  db->ExecSql("INSERT INTO t_tx VALUES (2, 'a')");
  moved("a write inside a transaction, before its end");
  db->Rollback();
  moved("its rollback");
  db->Start();
  db->ExecSql("DELETE FROM t_tx WHERE v = 1");
  moved("a delete inside a transaction");
  db->Commit();
  stays("its commit: the change was counted already");

  // another connection to the file
  sqlite3* other = TSQLiteDB::OpenConnection(db.FileName());
  ASSERT_EQ(sqlite3_exec(other, "INSERT INTO t_tx VALUES (5, 'other')", nullptr, nullptr, nullptr), SQLITE_OK);
  moved("another connection's insert");
  ASSERT_EQ(sqlite3_exec(other, "SELECT * FROM t_tx", nullptr, nullptr, nullptr), SQLITE_OK);
  stays("another connection's read");
  sqlite3_close_v2(other);

  db->CloseDB();
  const int64_t closed = db->ChangeMark();
  EXPECT_NE(closed, db->ChangeMark()) << "a closed connection cannot say";
  Rows();  // opens it again
  moved("opened again");
  stays("and then asked again");

  // another object's marks are its own
  {
    TTestDB second;
    EXPECT_TRUE(seen.insert(second->ChangeMark()).second);
  }
  stays("beside another object");

  // another thread's open transaction: a new mark each time, given at once
  std::promise<void> started, done;
  std::thread holder([&, go = done.get_future()] {
    db->Start();
    started.set_value();
    go.wait();
    db->Rollback();
  });
  started.get_future().wait();
  const int64_t during = db->ChangeMark();
  EXPECT_NE(during, mark) << "while another thread holds the connection";
  EXPECT_NE(db->ChangeMark(), during) << "and again";
  done.set_value();
  holder.join();
  moved("the other thread's rollback");
  stays("and then asked again");
}
