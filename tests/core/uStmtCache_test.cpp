#include "core/uStmtCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

class StmtCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    Exec("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c');");
  }
  void TearDown() override {
    cache.Clear();
    sqlite3_close(db);
  }
  void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK); }
  // The next statement of a text, and where the text goes on.
  TStmtCache::TUse Take(const std::string& sql, size_t* rest = nullptr) {
    const char* tail = sql.c_str();
    int rc = SQLITE_OK;
    TStmtCache::TUse u = cache.Take(db, tail, sql.c_str() + sql.size(), rc);
    EXPECT_EQ(rc, SQLITE_OK) << sql;
    if (rest) *rest = static_cast<size_t>(sql.c_str() + sql.size() - tail);
    return u;
  }
  int64_t Count(sqlite3_stmt* st) {
    int64_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++n;
    return n;
  }

  sqlite3* db = nullptr;
  TStmtCache cache{3};
};

TEST_F(StmtCacheTest, AStatementOfDataIsKeptAndRunsAgainWithNewValues) {
  const std::string sql = "SELECT v FROM t WHERE k >= ?";
  TStmtCache::TUse a = Take(sql);
  ASSERT_TRUE(a.Kept);
  sqlite3_bind_int(a.St, 1, 2);
  EXPECT_EQ(Count(a.St), 2);
  cache.Give(a);
  TStmtCache::TUse b = Take(sql);
  EXPECT_EQ(b.St, a.St);
  // given back unbound and from its first row
  EXPECT_EQ(Count(b.St), 0);  // k >= NULL
  sqlite3_reset(b.St);
  sqlite3_bind_int(b.St, 1, 1);
  EXPECT_EQ(Count(b.St), 3);
  cache.Give(b);
  EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(StmtCacheTest, WhatIsNotKept) {
  const struct {
    const char* Name;
    std::string Sql;
  } cases[] = {
      {"a text of two statements", "SELECT 1; SELECT 2"},
      {"a pragma, whose answer is fixed when it compiles", "PRAGMA table_info(t)"},
      {"an explained statement", "EXPLAIN QUERY PLAN SELECT * FROM t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    size_t rest = 0;
    TStmtCache::TUse u = Take(c.Sql, &rest);
    ASSERT_NE(u.St, nullptr);
    EXPECT_FALSE(u.Kept);
    cache.Give(u);
  }
  EXPECT_EQ(cache.Size(), 0u);
  // the statements of a longer text are taken one by one
  const std::string two = "SELECT 1; SELECT 2";
  const char* tail = two.c_str();
  int rc = SQLITE_OK;
  int taken = 0;
  for (TStmtCache::TUse u; (u = cache.Take(db, tail, two.c_str() + two.size(), rc)).St; cache.Give(u)) ++taken;
  EXPECT_EQ(taken, 2);
  // trailing blanks and semicolons still make one statement
  EXPECT_TRUE(Take("SELECT 3 ;  \n").Kept);
}

TEST_F(StmtCacheTest, ATextInUseIsTakenAgainAsAStatementOfItsOwn) {
  const std::string sql = "SELECT k FROM t ORDER BY k";
  TStmtCache::TUse outer = Take(sql);
  ASSERT_EQ(sqlite3_step(outer.St), SQLITE_ROW);
  TStmtCache::TUse inner = Take(sql);
  EXPECT_NE(inner.St, outer.St);
  EXPECT_FALSE(inner.Kept);
  EXPECT_EQ(Count(inner.St), 3);
  cache.Give(inner);
  // the outer one went on where it was
  ASSERT_EQ(sqlite3_step(outer.St), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(outer.St, 0), 2);
  cache.Give(outer);
  EXPECT_EQ(Take(sql).St, outer.St);
}

TEST_F(StmtCacheTest, TheLeastRecentlyUsedGoesAndOneInUseStays) {
  TStmtCache::TUse busy = Take("SELECT 1");
  sqlite3_stmt* four = nullptr;
  for (const char* s : {"SELECT 2", "SELECT 3", "SELECT 4", "SELECT 5"}) {
    TStmtCache::TUse u = Take(s);
    EXPECT_TRUE(u.Kept) << s;
    if (std::string(s) == "SELECT 4") four = u.St;
    cache.Give(u);
  }
  EXPECT_EQ(cache.Size(), 3u);  // "SELECT 1" in use, then the latest two
  cache.Give(busy);
  for (auto [sql, st] : {std::pair<const char*, sqlite3_stmt*>{"SELECT 1", busy.St}, {"SELECT 4", four}}) {
    TStmtCache::TUse u = Take(sql);
    EXPECT_EQ(u.St, st) << sql;
    cache.Give(u);
  }
  EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(StmtCacheTest, AKeptStatementFollowsTheSchema) {
  const std::string sql = "SELECT * FROM t WHERE k = 1";
  TStmtCache::TUse a = Take(sql);
  EXPECT_EQ(sqlite3_column_count(a.St), 2);
  cache.Give(a);
  Exec("ALTER TABLE t ADD COLUMN w INTEGER DEFAULT 7");
  TStmtCache::TUse b = Take(sql);
  ASSERT_EQ(sqlite3_step(b.St), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_count(b.St), 3);
  EXPECT_EQ(sqlite3_column_int(b.St, 2), 7);
  cache.Give(b);
}

// Through the connection: a reader inside the rows of the same text, and a
// text that fails to compile, leave the connection as it was.
TEST(StmtCacheConnection, NestedReadsOfOneTextAndFailures) {
  TTestDB db;
  db->ExecSql("CREATE TABLE t_n (k INTEGER PRIMARY KEY); INSERT INTO t_n VALUES (1), (2), (3);");
  const std::string sql = "SELECT k FROM t_n ORDER BY k";
  std::vector<int64_t> outer;
  int64_t inner = 0;
  db->ForEachRow(sql, [&](sqlite3_stmt* st) {
    outer.push_back(sqlite3_column_int64(st, 0));
    inner += static_cast<int64_t>(db->ExecQry(sql).Length());
  });
  EXPECT_EQ(outer, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(inner, 9);
  EXPECT_THROW(db->ExecQry("SELECT nothing FROM t_n"), EDBError);
  EXPECT_EQ(db->ExecQry(sql).Length(), 3u);
  db->ExecSql("DROP TABLE t_n");  // no statement of it left running
  EXPECT_THROW(db->ExecQry(sql), EDBError);
}

// A read through the connection keeps the shape of its result (member names,
// their kinds) with the kept statement; the statement compiled again on a
// changed schema reads as the new schema says, and rows of two reads of one
// text stay apart when one of them is changed.
TEST(StmtCacheConnection, ARowsShapeFollowsTheSchemaAndReadsStayApart) {
  TTestDB db;
  db->ExecSql("CREATE TABLE t_s (k INTEGER PRIMARY KEY, v TEXT); INSERT INTO t_s VALUES (1, '12'), (2, 'b');");
  const std::string sql = "SELECT * FROM t_s ORDER BY k";
  ISuperObject first = db->ExecQry(sql);
  EXPECT_EQ(first.AsJSon(), R"([{"k":1,"v":"12"},{"k":2,"v":"b"}])");
  first.At(0).SetS("extra", "x");
  first.At(1).Delete("v");
  EXPECT_EQ(db->ExecQry(sql).AsJSon(), R"([{"k":1,"v":"12"},{"k":2,"v":"b"}])");

  db->ExecSql("ALTER TABLE t_s ADD COLUMN w INTEGER DEFAULT 7");
  EXPECT_EQ(db->ExecQry(sql).AsJSon(), R"([{"k":1,"v":"12","w":7},{"k":2,"v":"b","w":7}])");

  // the same names declared otherwise: the value of v is read as a number now
  db->ExecSql("DROP TABLE t_s; CREATE TABLE t_s (k INTEGER PRIMARY KEY, v INTEGER, w INTEGER);"
              "INSERT INTO t_s VALUES (1, 12, 7);");
  EXPECT_EQ(db->ExecQry(sql + " ").AsJSon(), R"([{"k":1,"v":12,"w":7}])");  // a text new to the cache
  EXPECT_EQ(db->ExecQry(sql).AsJSon(), R"([{"k":1,"v":12,"w":7}])");

  // a name twice: the later column's value in the earlier member's place,
  // read again from the kept statement; an expression's NULL as its kind
  const std::string twice = "SELECT k AS v, v, NULLIF(w, 7) AS e FROM t_s";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(db->ExecQry(twice).AsJSon(), R"([{"v":12,"e":""}])") << i;
}

// The rows written straight as text (the synchronisation's upload) name the
// columns of the statement as it runs: a column added since a kept
// statement's last use is written, not left out of the rows sent.
TEST(StmtCacheConnection, RowsWrittenAsTextFollowTheSchema) {
  TTestDB db;
  db->ExecSql("CREATE TABLE t_u (k INTEGER PRIMARY KEY, v TEXT); INSERT INTO t_u VALUES (1, 'a');");
  const std::string sql = "SELECT * FROM t_u ORDER BY k";
  auto text = [&] {
    std::string out;
    db->QueryJson(sql, {}, SIZE_MAX, out);
    return out;
  };
  EXPECT_EQ(text(), R"([{"k":1,"v":"a"}])");
  db->ExecSql("ALTER TABLE t_u ADD COLUMN w TEXT DEFAULT '新'");
  EXPECT_EQ(text(), R"([{"k":1,"v":"a","w":"新"}])");
  db->ExecSql("DELETE FROM t_u; ALTER TABLE t_u ADD COLUMN x INTEGER");
  EXPECT_EQ(text(), "[]");
  db->ExecSql("INSERT INTO t_u VALUES (2, 'b', 'c', 3)");
  EXPECT_EQ(text(), R"([{"k":2,"v":"b","w":"c","x":3}])");
  // a name twice goes the other road, from the first row again
  std::string twice;
  EXPECT_EQ(db->QueryJson("SELECT k AS v, v FROM t_u", {}, SIZE_MAX, twice), 1u);
  EXPECT_EQ(twice, R"([{"v":"b"}])");
}

}  // namespace
