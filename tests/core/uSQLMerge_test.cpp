// The statement builder: fragments, write statements run on a real SQLite
// 3.15 database, refusals, the column cache across threads and the answer
// envelope.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <regex>
#include <thread>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "core/uServerSyncDBRead.h"
#include "core/uStrFun.h"
#include "core/uUserContext.h"
#include "support/SchemaTestDB.h"

namespace {

// A small company table, a table with a two-column key, a view, and the
// stock table whose rows may carry an empty key value.
const char* kSchema = R"SQL(
CREATE TABLE s_table (T_Key TEXT PRIMARY KEY, T_TableName TEXT, T_ToClient INTEGER, T_IsAccPer INTEGER);
INSERT INTO s_table VALUES ('diCmmdt', 't_cm', 1, 0), ('diCustA', 'v_cm', 0, 0), ('diInv', 't_pair', 1, 0);
CREATE TABLE t_cm (
  c_ID BLOB NOT NULL PRIMARY KEY, c_Name varchar(50), c_Price REAL, c_Qty INTEGER, c_Note TEXT, c_PID BLOB,
  AccPer INTEGER, UserCode INTEGER, AffltID INTEGER, AccBookID INTEGER, UpdateCt INTEGER DEFAULT 0,
  UpdateDate TEXT, UserID BLOB, UserDID BLOB, State INTEGER DEFAULT 1);
CREATE TABLE t_pair (p_A BLOB NOT NULL, p_B INTEGER NOT NULL, p_V TEXT, UpdateCt INTEGER, PRIMARY KEY (p_A, p_B));
CREATE VIEW v_cm AS SELECT c_ID, c_Name, State FROM t_cm;
CREATE TABLE i_inve (ie_ID BLOB PRIMARY KEY, ie_Num REAL);
CREATE TABLE t_link (l_ID BLOB NOT NULL, l_SRID BLOB NOT NULL, l_V TEXT, UpdateCt INTEGER, PRIMARY KEY (l_ID, l_SRID));
)SQL";

const std::string kId1 = "0123456789ABCDEF0123456789ABCDEF";
const std::string kId2 = "FEDCBA9876543210FEDCBA9876543210";
const std::string kId3 = "11111111111111112222222222222222";
const std::string kUser = "AAAAAAAAAAAAAAAABBBBBBBBBBBBBBBB";
const std::string kDept = "CCCCCCCCCCCCCCCCDDDDDDDDDDDDDDDD";

class SqlMergeTest : public ::testing::Test {
protected:
  void SetUp() override {
    db_ = std::make_unique<TSchemaTestDB>(kSchema);
    ctx_.EID = 7;
    ctx_.BID = 3;
    ctx_.BPerNow = 202405;
    ctx_.AID = 2;
    ctx_.UID = kUser;
    ctx_.UDeptID = kDept;
    SetUserMainCtx(&ctx_);
  }
  void TearDown() override {
    SetUserMainCtx(nullptr);
    db_.reset();
  }
  ISuperObject Row(const std::string& json) { return ISuperObject::Parse(json); }

  std::unique_ptr<TSchemaTestDB> db_;
  TUserContextData ctx_;
};

// ---- fragments: exact texts -------------------------------------------------

struct FragmentCase {
  const char* what;
  std::string got;
  std::string want;
};

TEST_F(SqlMergeTest, FragmentsGiveTheirTexts) {
  const TDateTime d1 = EncodeDate(2024, 5, 6), d2 = EncodeDate(2024, 5, 1);
  const FragmentCase cases[] = {
      {"H with alias", TSqlMerge::H("a.c_ID", "c_ID"), "HEX(a.c_ID) AS c_ID"},
      {"H bare", TSqlMerge::H("c_ID"), "HEX(c_ID)"},
      {"X", TSqlMerge::X(kId1), "x'" + kId1 + "' "},
      {"X of empty", TSqlMerge::X(""), "x'' "},
      {"XList", TSqlMerge::XList(kId1 + ", " + kId2), "x'" + kId1 + "' ,x'" + kId2 + "' "},
      {"Y", TSqlMerge::Y("abc"), "'abc' "},
      {"Y doubles a stray apostrophe", TSqlMerge::Y("O'Brien"), "'O''Brien' "},
      {"IV", TSqlMerge::IV(int64_t{-12}), "-12"},
      {"IV state", TSqlMerge::IV(istHang), "5"},
      {"DV", TSqlMerge::DV(2.50), "2.5"},
      {"DV whole", TSqlMerge::DV(3.0), "3"},
      {"FA", TSqlMerge::FA("SUM(x)", "Num"), "SUM(x) AS Num"},
      {"FA no alias", TSqlMerge::FA("x", ""), "x"},
      {"PA", TSqlMerge::PA("a = 1"), " (a = 1) "},
      {"PA list skips blanks", TSqlMerge::PA({"a = 1", " ", "b = 2"}, "OR"), " (a = 1 OR b = 2) "},
      {"PA of nothing", TSqlMerge::PA({"", ""}, "AND"), ""},
      {"Part and", TSqlMerge::Part({"a", "b"}, {"1", "'x' "}, "AND", false), "  a = 1  AND  b = 'x'   "},
      {"Part or wraps", TSqlMerge::Part({"a", "b"}, {"1", "2"}, "or", false), " ( a = 1  or  b = 2 ) "},
      {"Part drops empty values", TSqlMerge::Part({"a", "b"}, {"0", "x'' "}, "AND", true), ""},
      {"Part keeps them when asked", TSqlMerge::Part({"a", "b"}, {"0", "x'' "}, "AND", false),
       "  a = 0  AND  b = x''   "},
      {"Part drops quotes and negatives, keeps texts", TSqlMerge::Part({"a", "b", "c"}, {"'' ", "-3", "'k' "}, "AND", true),
       "  c = 'k'   "},
      {"Like", TSqlMerge::Like("c_Name", "ab", true, false), " c_Name LIKE '%ab' "},
      {"Like fields", TSqlMerge::Like(TSqlList{"a", "b"}, "x"), " ( a LIKE '%x%'  or  b LIKE '%x%' ) "},
      {"InList text", TSqlMerge::InList("a", "1,2"), "a  in (1,2)"},
      {"InList ints", TSqlMerge::InList("a", std::vector<int64_t>{1, 2}, false, "AND"), " AND a not in (1,2)"},
      {"InList texts", TSqlMerge::InList("a", TSqlList{"x", "y"}), "a in ('x' ,'y' )"},
      {"InListS hex", TSqlMerge::InListS("c_ID", kId1 + "," + kId2, true),
       "c_ID  in (x'" + kId1 + "' ,x'" + kId2 + "' )"},
      {"InListS empty", TSqlMerge::InListS("c_ID", "", true), ""},
      {"Order", TSqlMerge::Order("a,b", false), " ORDER BY a,b DESC "},
      {"Group", TSqlMerge::Group("a"), " GROUP BY a "},
      {"UNION wrapped", TSqlMerge::UNION("SELECT 1", "SELECT 2", true), " (SELECT 1 UNION ALL SELECT 2 ) "},
      {"FSum", TSqlMerge::FSum("x"), " SUM(x) "},
      {"FGC", TSqlMerge::FGC("x"), " group_concat(x) "},
      {"FMax of two", TSqlMerge::FMax("a", "b"), " CASE WHEN a>b THEN a ELSE b END "},
      {"IFNull", TSqlMerge::IFNull("SELECT 1", "0", "n"), "IFNULL((SELECT 1),0)  AS n "},
      {"Between swapped ends", TSqlMerge::Between("d", d1, d2, "AND"),
       " AND  d BETWEEN '2024-05-01'  AND '2024-05-06'  "},
      {"Between one day", TSqlMerge::Between("d", d1, d1), " d = '2024-05-06' "},
      {"Between blank field", TSqlMerge::Between("", d1, d2), ""},
      {"Between text, empty end is the start", TSqlMerge::Between("d", "2024-05-06", "", false), " d = '2024-05-06' "},
      {"Between text, no start", TSqlMerge::Between("d", "", "2024-05-06", true), ""},
      {"BetweenT", TSqlMerge::BetweenT("t", d1, d2), " t BETWEEN '2024-05-01 00:00:00'  AND '2024-05-06 23:59:59' "},
      {"FRole", TSqlMerge::FRole("d", "u", "a", "AND"), ""},
      {"LJ sub-select", TSqlMerge::LJ("SELECT 1 AS k", "s", "a.k", "s.k"),
       " LEFT JOIN (SELECT 1 AS k) AS s ON s.k = a.k "},
      {"FixWhere", TSqlMerge::FixWhere("a", true), " a.State > 0 AND   a.UserCode = 7  AND  a.AccBookID = 3  "},
      {"FixWhereUS valid only", TSqlMerge::FixWhereUS("", false), " UserCode = 7 AND State = 1 "},
      {"FixWhereUSB", TSqlMerge::FixWhereUSB("a", true), " a.UserCode = 7 AND a.AccBookID = 3 AND a.State > 0 "},
      {"Update head takes no alias", TSqlMerge::Update("t_cm", "a"), "UPDATE t_cm  SET "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  std::string sql = "SELECT 1 FROM t_cm";
  TSqlMerge::Between(sql, "UpdateDate", std::string(), std::string("2024-01-01"), "AND");  // no start: nothing
  EXPECT_EQ(sql, "SELECT 1 FROM t_cm");
}

// Every fragment combination that callers build runs on the database.
TEST_F(SqlMergeTest, ComposedQueriesRun) {
  std::string q1 = TSqlMerge::Select(diCmmdt, "*", "a", false);
  TSqlMerge::LJ(q1, diCmmdt, "b", "a.c_PID", "b.c_ID");
  TSqlMerge::Where(q1, true, "a", true);
  TSqlMerge::Part(q1, TSqlMerge::Like(TSqlList{"a.c_Name", "b.c_Name"}, "x"), "AND");
  TSqlMerge::Between(q1, "a.UpdateDate", EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 1), "AND");
  TSqlMerge::Part(q1, TSqlMerge::InListS("a.c_ID", kId1, true), "AND");
  TSqlMerge::Group(q1, "a.c_ID");
  TSqlMerge::Order(q1, "a.c_Name", true);

  std::string q2 = TSqlMerge::SelectC(diCmmdt, TSqlMerge::FSum("c_Price") + " AS s," + TSqlMerge::FGC("c_Name"), "");
  q2 += TSqlMerge::Where({"c_Qty", "State"}, {"1", "1"}, "AND", true, "", false);

  std::string q3 = TSqlMerge::Select(TSqlMerge::UNION("SELECT c_Name FROM t_cm", "SELECT c_Name FROM t_cm", true),
                                     "c_Name", "", true);
  std::string q4 = "SELECT " + TSqlMerge::IFNull(TSqlMerge::Select(diCmmdt, "COUNT(*)", "", true), "0", "n") +
                   " FROM t_cm AS a" + TSqlMerge::IJ(TSqlMerge::Select("t_pair", "*", "", true), "p", "1", "1");
  std::string q5 = TSqlMerge::Update("t_cm", "a") + "c_Qty = c_Qty + 1 WHERE t_cm.c_ID = " + TSqlMerge::X(kId1);
  std::string q6;
  TSqlMerge::F(q6, diCmmdt, "a", true, true);
  q6 = "SELECT " + q6 + " FROM t_cm AS a";
  std::string q7 = TSqlMerge::Select(diCmmdt, "c_ID,c_Name,c_PID AS pid", "", true) + " WHERE " +
                   TSqlMerge::FixWhereUSB("", true);
  for (const std::string& q : {q1, q2, q3, q4, q5, q6, q7}) EXPECT_EQ(db_->PrepareAll(q), "") << q;
  EXPECT_EQ(q5.find(" AS "), std::string::npos);
}

TEST_F(SqlMergeTest, SelectExpandsColumnsWithBlobsAsHex) {
  EXPECT_EQ(TSqlMerge::Select("t_cm", "*", "", false),
            "SELECT HEX(c_ID) AS c_ID,c_Name,c_Price,c_Qty,c_Note,HEX(c_PID) AS c_PID FROM t_cm ");
  EXPECT_EQ(TSqlMerge::Select("t_cm", "a.*", "a", true),
            "SELECT HEX(a.c_ID) AS c_ID,a.c_Name,a.c_Price,a.c_Qty,a.c_Note,HEX(a.c_PID) AS c_PID,a.AccPer,"
            "a.UserCode,a.AffltID,a.AccBookID,a.UpdateCt,a.UpdateDate,HEX(a.UserID) AS UserID,"
            "HEX(a.UserDID) AS UserDID,a.State FROM t_cm  AS a ");
  EXPECT_EQ(TSqlMerge::Select("t_cm", "c_ID,c_Name,c_PID AS p", "", true),
            "SELECT HEX(c_ID) AS c_ID,c_Name,c_PID AS p FROM t_cm ");

  ISuperObject cols = TSqlMerge::ColumnsOf("t_cm");
  EXPECT_EQ(cols.S("c_Name"), "varchar");
  EXPECT_EQ(cols.S("c_ID"), "blob");
  EXPECT_EQ(cols.I("c_ID_pk"), 1);
  EXPECT_EQ(cols.I("c_Name_pk"), 0);
  EXPECT_EQ(TSqlMerge::ColumnsOf("t_pair").I("p_B_pk"), 2);
}

TEST_F(SqlMergeTest, TableMapLookup) {
  EXPECT_EQ(TSqlMerge::T(diCmmdt), "t_cm");
  try {
    TSqlMerge::T(diSR);
    FAIL() << "no row for diSR";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "找不到表：diSR");
  }
}

// ---- write statements ---------------------------------------------------------

TEST_F(SqlMergeTest, IgnoreUpsertsEachRowWithTheFixedColumns) {
  ISuperObject rows = ISuperObject::Parse("[{'c_ID':'" + kId1 + "','c_Name':'一','c_Qty':1,'Extra':'x'},"
                                          "{'c_ID':'" + kId2 + "','c_Name':'null','c_Price':2.5,'c_PID':'null'},"
                                          "{'c_ID':'" + kId3 + "','c_Name':\"it's a/b\\r\\nc\",'UpdateCt':9}]");
  const std::string sql = TSqlMerge::Ignore(diCmmdt, rows);

  // three pairs, in the array's order
  std::regex pair("INSERT OR IGNORE INTO t_cm\\([^;]*\\);UPDATE t_cm  SET [^;]* WHERE c_ID = x'([0-9A-F]{32})';");
  std::vector<std::string> ids;
  for (auto it = std::sregex_iterator(sql.begin(), sql.end(), pair); it != std::sregex_iterator(); ++it)
    ids.push_back((*it)[1]);
  EXPECT_EQ(ids, (std::vector<std::string>{kId1, kId2, kId3})) << sql;
  EXPECT_EQ(sql.find("Extra"), std::string::npos);

  // the caller's row carries the fixed columns that were written
  EXPECT_EQ(rows.At(0).I("UserCode"), 7);
  EXPECT_EQ(rows.At(0).S("UserID"), kUser);

  db_->Exec(sql);
  db_->Exec(TSqlMerge::Ignore(diCmmdt, Row("{'c_ID':'" + kId1 + "','c_Name':'二'}")));  // existing row: updated
  ISuperObject back = db_->Query(TSqlMerge::Select(diCmmdt, "*", "", true) + TSqlMerge::Order("c_ID", true));
  ASSERT_EQ(back.Length(), 3u);
  ISuperObject r1 = back.At(0);
  EXPECT_EQ(r1.S("c_ID"), kId1);
  EXPECT_EQ(r1.S("c_Name"), "二");
  EXPECT_EQ(r1.I("c_Qty"), 1);
  EXPECT_EQ(r1.I("UpdateCt"), 0);
  EXPECT_EQ(r1.I("AccPer"), 202405);
  EXPECT_EQ(r1.I("UserCode"), 7);
  EXPECT_EQ(r1.I("AffltID"), 2);
  EXPECT_EQ(r1.I("AccBookID"), 3);
  EXPECT_EQ(r1.S("UserID"), kUser);
  EXPECT_EQ(r1.S("UserDID"), kDept);
  EXPECT_EQ(r1.S("UpdateDate").size(), 19u);
  ISuperObject r2 = back.At(2), r3 = back.At(1);  // ordered by id: kId1, kId3, kId2
  EXPECT_EQ(r2.S("c_ID"), kId2);
  EXPECT_EQ(r2.S("c_Name"), "");  // "null" is written as an empty text
  EXPECT_EQ(r2.S("c_PID"), "");
  EXPECT_EQ(r3.I("UpdateCt"), 0);  // a local write is always "not uploaded"
  EXPECT_EQ(db_->Query("SELECT typeof(c_ID) AS t, length(c_ID) AS n FROM t_cm").At(0).I("n"), 16);
  // a hostile text round-trips through the escape
  std::string stored = db_->Query("SELECT c_Name FROM t_cm WHERE c_ID = x'" + kId3 + "'").At(0).S("c_Name");
  EXPECT_EQ(RecoverySqlStr(stored), "it's a/b\r\nc");
}

TEST_F(SqlMergeTest, IgnoreSyncWritesServerRowsAsSent) {
  ISuperObject row = Row("{'c_ID':'" + kId1 + "','c_Name':'s','UpdateCt':41,'UserCode':9}");
  const std::string sql = TSqlMerge::IgnoreSync("t_cm", row);
  db_->Exec(sql);
  db_->Exec(TSqlMerge::IgnoreSync("t_cm", row));  // twice: still one row
  ISuperObject back = db_->Query("SELECT UpdateCt, UserCode, COUNT(*) AS n FROM t_cm");
  EXPECT_EQ(back.At(0).I("UpdateCt"), 41);
  EXPECT_EQ(back.At(0).I("UserCode"), 9);
  EXPECT_EQ(back.At(0).I("n"), 1);
  EXPECT_FALSE(row.Has("UpdateDate"));
}

TEST_F(SqlMergeTest, InsertReplaceAndUpdate) {
  db_->Exec(TSqlMerge::Insert(diCmmdt, Row("{'c_ID':'" + kId1 + "','c_Qty':1}")));
  db_->Exec(TSqlMerge::Insert("t_cm", Row("{'c_ID':'" + kId2 + "','c_Qty':2}")));
  db_->Exec(TSqlMerge::Replace(diCmmdt, Row("{'c_ID':'" + kId2 + "','c_Qty':3}")));

  // no condition: the row's own key decides
  const std::string byKey = TSqlMerge::Update(diCmmdt, "", Row("{'c_ID':'" + kId1 + "','c_Qty':10}"));
  EXPECT_NE(byKey.find("WHERE c_ID = x'" + kId1 + "'"), std::string::npos) << byKey;
  db_->Exec(byKey);
  // with a condition, the condition alone decides
  db_->Exec(TSqlMerge::Update("t_cm", "c_Qty = 3", Row("{'c_Note':'n'}"), false));
  db_->Exec(TSqlMerge::Update(diCmmdt, {"c_ID"}, {TSqlMerge::X(kId1)}, {"c_Note", "NotACol"}, {"k", "z"}));

  ISuperObject back = db_->Query("SELECT HEX(c_ID) AS id, c_Qty, c_Note FROM t_cm ORDER BY c_ID");
  ASSERT_EQ(back.Length(), 2u);
  EXPECT_EQ(back.At(0).I("c_Qty"), 10);
  EXPECT_EQ(back.At(0).S("c_Note"), "k");
  EXPECT_EQ(back.At(1).I("c_Qty"), 3);
  EXPECT_EQ(back.At(1).S("c_Note"), "n");
  EXPECT_EQ(db_->Query("SELECT UserCode FROM t_cm").At(0).I("UserCode"), 7);

  // nothing to write
  EXPECT_EQ(TSqlMerge::Insert("i_inve", Row("{'Other':1}")), "");
  EXPECT_EQ(TSqlMerge::Insert("t_cm", ISuperObject()), "");
  EXPECT_EQ(TSqlMerge::Ignore("t_cm", ISuperObject::Array()), "");
  EXPECT_EQ(TSqlMerge::IgnoreSync("t_cm", Row("{'Other':1}")), "");
  EXPECT_EQ(TSqlMerge::Update("t_cm", "", Row("{'Other':1}"), false), "");
}

TEST_F(SqlMergeTest, FixedColumnsComeFromTheLogonContext) {
  ISuperObject n = TSqlMerge::FxdCol_9(true), c = TSqlMerge::FxdCol_9(false);
  EXPECT_EQ(n.I("AccPer"), 202405);
  EXPECT_EQ(n.I("AccBookID"), 3);
  EXPECT_EQ(n.S("UserDID"), kDept);
  EXPECT_FALSE(c.Has("AccPer"));
  EXPECT_FALSE(c.Has("UserCode"));
  EXPECT_EQ(c.I("UpdateCt"), 0);
  EXPECT_FALSE(n.Has("State"));
  SetUserMainCtx(nullptr);
  EXPECT_EQ(TSqlMerge::FxdCol_9(true).Count(), 0u);
}

// ---- refusals ----------------------------------------------------------------

std::string Refusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST_F(SqlMergeTest, AnUpdateThatWouldReachTheWholeTableIsRefused) {
  const struct {
    const char* what;
    std::function<std::string()> build;
  } cases[] = {
      {"upsert of a row without its key", [&] { return TSqlMerge::Ignore("t_cm", Row("{'c_Name':'x'}")); }},
      {"server upsert of a row without its key", [&] { return TSqlMerge::IgnoreSync("t_cm", Row("{'c_Name':'x'}")); }},
      {"upsert into a view", [&] { return TSqlMerge::Ignore(diCustA, Row("{'c_ID':'" + kId1 + "','c_Name':'x'}")); }},
      {"update without condition or key", [&] { return TSqlMerge::Update(diCmmdt, "", Row("{'c_Name':'x'}")); }},
      {"update by empty key arrays", [&] { return TSqlMerge::Update(diCmmdt, {}, {}, {"c_Name"}, {"x"}); }},
      {"upsert with half of a two-column key",
       [&] { return TSqlMerge::Ignore("t_pair", Row("{'p_A':'" + kId1 + "','p_V':'x'}")); }},
      {"one bad row in an array",
       [&] { return TSqlMerge::Ignore("t_cm", ISuperObject::Parse("[{'c_ID':'" + kId1 + "'},{'c_Name':'x'}]")); }},
  };
  for (const auto& c : cases) {
    std::string sql;
    const std::string msg = Refusal([&] { sql = c.build(); });
    EXPECT_NE(msg.find("已拒绝更新整张表"), std::string::npos) << c.what << ": " << sql;
  }
  // nothing was changed meanwhile
  EXPECT_EQ(db_->Query("SELECT COUNT(*) AS n FROM t_cm").At(0).I("n"), 0);
}

TEST_F(SqlMergeTest, AnEmptyKeyValueIsRefusedExceptInTheStockDetailTable) {
  EXPECT_EQ(Refusal([&] { TSqlMerge::Ignore("t_cm", Row("{'c_ID':'','c_Name':'x'}")); }), "查询参数501");
  EXPECT_EQ(Refusal([&] { TSqlMerge::GetPkWhere("t_cm", Row("{'c_ID':'null'}")); }), "查询参数501");
  EXPECT_EQ(TSqlMerge::GetPkWhere("i_inve", Row("{'ie_ID':'','ie_Num':1}")), "ie_ID = x''");
  EXPECT_EQ(TSqlMerge::GetPkWhere("t_pair", Row("{'p_B':2,'p_A':'" + kId1 + "'}")),
            "p_B = '2' AND p_A = x'" + kId1 + "'");
  EXPECT_EQ(TSqlMerge::GetPkWhere("t_cm", Row("{'c_Name':'x'}")), "");
}

// A later identifier column of a key names no row with the all-zero
// identifier, which reads as empty: written back, locally or by the server,
// the empty value is that identifier again and the row keeps its key.
TEST_F(SqlMergeTest, AnEmptyLaterIdentifierOfAKeyIsTheAllZeroIdentifier) {
  const std::string zero(32, '0');
  db_->Exec("INSERT INTO t_link (l_ID, l_SRID, l_V) VALUES (x'" + kId1 + "', x'" + zero + "', 'a')");
  EXPECT_EQ(TJons::S(db_->Query("SELECT l_SRID FROM t_link").At(0), "l_SRID"), "")
      << "the all-zero identifier reads as empty";
  // the row as an upload or the server's answer carries it
  const ISuperObject sent = Row("{'l_ID':'" + kId1 + "','l_SRID':'','l_V':'b'}");
  for (const bool server : {false, true})
    EXPECT_EQ(TSqlMerge::GetPkWhere("t_link", sent, server), "l_ID = x'" + kId1 + "' AND l_SRID = x'" + zero + "'")
        << server;
  db_->Exec(TSqlMerge::Ignore("t_link", sent));
  db_->Exec(TSqlMerge::IgnoreSync("t_link", sent));
  EXPECT_EQ(db_->Query("SELECT COUNT(*) AS n FROM t_link").At(0).I("n"), 1);
  EXPECT_EQ(db_->Query("SELECT l_V FROM t_link").At(0).S("l_V"), "b");
  // the first column of a key stays refused when empty
  EXPECT_EQ(Refusal([&] { TSqlMerge::GetPkWhere("t_link", Row("{'l_ID':'','l_SRID':'" + kId1 + "'}")); }),
            "查询参数501");
}

TEST_F(SqlMergeTest, IdentifierLiteralsMustBeHexadecimal) {
  auto row = [](std::initializer_list<std::pair<const char*, std::string>> members) {
    ISuperObject r = ISuperObject::Object();
    for (const auto& [k, v] : members) r.SetS(k, v);
    return r;
  };
  const std::string bad[] = {"0123456789ABCDEF0123456789ABCDEZ", "ABC", "x' OR 1=1 --", "12 34", "{0123}"};
  for (const std::string& v : bad) {
    EXPECT_NE(Refusal([&] { TSqlMerge::X(v); }).find("标识值无效"), std::string::npos) << v;
    EXPECT_NE(Refusal([&] { TSqlMerge::XList(kId1 + "," + v); }), "") << v;
    EXPECT_NE(Refusal([&] { TSqlMerge::InListS("c_ID", v, true); }), "") << v;
    EXPECT_NE(Refusal([&] { TSqlMerge::Insert("t_cm", row({{"c_ID", kId1}, {"c_PID", v}})); }), "") << v;
    EXPECT_NE(Refusal([&] { TSqlMerge::Ignore("t_cm", row({{"c_ID", v}})); }), "") << v;
  }
  // lower-case digits and other even-length blobs are hexadecimal too
  EXPECT_EQ(TSqlMerge::X("abcd"), "x'abcd' ");
  EXPECT_EQ(Refusal([&] { db_->Exec(TSqlMerge::Insert("t_cm", row({{"c_ID", kId1}, {"c_PID", "00ff"}}))); }), "");
  // a text column takes any text, quotes included, as one value
  const std::string hostile = "x'); DROP TABLE t_cm; --";
  db_->Exec(TSqlMerge::Insert("t_cm", row({{"c_ID", kId2}, {"c_Name", hostile}})));
  ISuperObject back = db_->Query("SELECT c_Name FROM t_cm WHERE c_ID = x'" + kId2 + "'");
  ASSERT_EQ(back.Length(), 1u);
  EXPECT_EQ(RecoverySqlStr(back.At(0).S("c_Name")), hostile);
}

// ---- rows read from their text --------------------------------------------------

// The rows of an array text made as values and bound (the road of a parsed
// upload), beside the same text read row by row as member texts, and beside
// it read with the bytes of each value, bound from them where they may (the
// server's road): the same statements, the same key conditions (of the whole
// row, and of its key members alone as the server's owner check makes them),
// the same refusals; the values of the texts' road the same byte for byte,
// and the rows the bytes' road stores the same byte for byte.
struct TBoundRoads {
  std::string Refused;
  TSqlMerge::TBoundUpserts Bound;
  std::vector<std::string> Keys, KeyOnly;
};

TBoundRoads AsValues(const std::string& table, const std::string& text) {
  TBoundRoads r;
  ISuperObject::TParseOptions o;
  o.ShareRepeats = true;
  const ISuperObject rows = ISuperObject::Parse(text, o);
  const auto keyCols = TServerSyncDBRead::KeyColsOf(table);
  r.Refused = Refusal([&] {
    for (const ISuperObject& row : rows) {
      r.Keys.push_back(TSqlMerge::GetPkWhere(table, row, true));
      ISuperObject keyRow = ISuperObject::Object();
      for (const auto& [col, isID] : keyCols)
        if (row.Has(col)) keyRow.SetO(col, row.O(col));
      if (keyRow.Count() == keyCols.size()) r.KeyOnly.push_back(TSqlMerge::GetPkWhere(table, keyRow, true));
    }
  });
  if (r.Refused.empty()) r.Refused = Refusal([&] { r.Bound = TSqlMerge::UpsertBound(table, rows, false); });
  return r;
}

TBoundRoads AsTexts(const std::string& table, const std::string& text, bool withBytes) {
  TBoundRoads r;
  const auto keyCols = TServerSyncDBRead::KeyColsOf(table);
  {
    TJsonFlatRows rows(text);
    r.Refused = Refusal([&] {
      while (rows.Next()) {
        const TSqlMerge::TTextRow row{rows.Names().data(), rows.Texts().data(), rows.Count()};
        r.Keys.push_back(TSqlMerge::GetPkWhere(table, row, true));
        std::vector<std::string> names, texts;
        for (const auto& [col, isID] : keyCols)
          for (size_t i = 0; i < row.Count; ++i)
            if (row.Names[i] == col) {
              names.push_back(col);
              texts.push_back(row.Texts[i]);
            }
        if (names.size() == keyCols.size())
          r.KeyOnly.push_back(TSqlMerge::GetPkWhere(table, {names.data(), texts.data(), names.size()}, true));
      }
    });
    EXPECT_FALSE(rows.Failed()) << text;
  }
  if (r.Refused.empty()) {
    TJsonFlatRows rows(text);
    TSqlMerge::TTextUpserts bound(table);
    r.Refused = Refusal([&] {
      while (rows.Next())
        bound.Add({rows.Names().data(), rows.Texts().data(), rows.Count(),
                   withBytes ? rows.TextBytes().data() : nullptr});
    });
    if (r.Refused.empty()) r.Bound = std::move(bound.Bound());
  }
  return r;
}

// Every row of the table as stored, in the order written: each column's
// storage class and bytes (a REAL's bits).
std::vector<std::string> Stored(const std::string& table) {
  std::vector<std::string> rows;
  SQLiteDB->Query("SELECT * FROM " + table + " ORDER BY rowid", {}, [&](sqlite3_stmt* st) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const int type = sqlite3_column_type(st, c);
      row += std::to_string(type) + ":";
      if (type == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(st, c);
        row.append(reinterpret_cast<const char*>(&d), sizeof d);
      } else if (type == SQLITE_INTEGER) {
        row += std::to_string(sqlite3_column_int64(st, c));
      } else if (type != SQLITE_NULL) {
        const void* p = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, c))
                                            : sqlite3_column_blob(st, c);
        row.append(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, c)));
      }
      row += '|';
    }
    rows.push_back(row);
  });
  return rows;
}

// The rows stored by the bound upserts, over the rows of before (made as
// values) when given.
std::vector<std::string> StoredBy(const std::string& table, const TSqlMerge::TBoundUpserts& bound,
                                  const std::string& before) {
  SQLiteDB->ExecSql("DELETE FROM " + table);
  if (!before.empty()) {
    const TBoundRoads old = AsValues(table, before);
    if (old.Refused.empty() && !old.Bound.Rows.empty()) SQLiteDB->IgnoreSync(old.Bound);
  }
  if (!bound.Rows.empty()) SQLiteDB->IgnoreSync(bound);
  return Stored(table);
}

void ExpectSameRoads(const std::string& table, const std::string& text, const std::string& before = "") {
  SCOPED_TRACE(text);
  const TBoundRoads a = AsValues(table, text), b = AsTexts(table, text, false), c = AsTexts(table, text, true);
  EXPECT_EQ(a.Refused, b.Refused);
  EXPECT_EQ(a.Refused, c.Refused);
  EXPECT_EQ(a.Keys, b.Keys);
  EXPECT_EQ(a.KeyOnly, b.KeyOnly);
  ASSERT_EQ(a.Bound.Shapes.size(), b.Bound.Shapes.size());
  ASSERT_EQ(a.Bound.Shapes.size(), c.Bound.Shapes.size());
  for (size_t i = 0; i < a.Bound.Shapes.size(); ++i) {
    for (const TBoundRoads* other : {&b, &c}) {
      const auto &x = *a.Bound.Shapes[i], &y = *other->Bound.Shapes[i];
      EXPECT_EQ(x.Insert, y.Insert);
      EXPECT_EQ(x.Update, y.Update);
      EXPECT_EQ(x.Compare, y.Compare);
      EXPECT_EQ(x.Key, y.Key);
      EXPECT_EQ(x.Sets, y.Sets);
    }
  }
  ASSERT_EQ(a.Bound.Rows.size(), b.Bound.Rows.size());
  ASSERT_EQ(a.Bound.Rows.size(), c.Bound.Rows.size());
  for (size_t i = 0; i < a.Bound.Rows.size(); ++i) {
    EXPECT_EQ(a.Bound.Rows[i].Shape, b.Bound.Rows[i].Shape) << i;
    EXPECT_EQ(a.Bound.Rows[i].Shape, c.Bound.Rows[i].Shape) << i;
    ASSERT_EQ(a.Bound.Rows[i].Values.size(), b.Bound.Rows[i].Values.size()) << i;
    ASSERT_EQ(a.Bound.Rows[i].Values.size(), c.Bound.Rows[i].Values.size()) << i;
    for (size_t v = 0; v < a.Bound.Rows[i].Values.size(); ++v) {
      EXPECT_EQ(a.Bound.Rows[i].Values[v].Data, b.Bound.Rows[i].Values[v].Data) << i << "." << v;
      EXPECT_EQ(a.Bound.Rows[i].Values[v].Blob, b.Bound.Rows[i].Values[v].Blob) << i << "." << v;
    }
  }
  if (!a.Refused.empty()) return;
  for (const std::string& over : {std::string(), before}) {
    const std::vector<std::string> want = StoredBy(table, a.Bound, over);
    EXPECT_EQ(want, StoredBy(table, c.Bound, over)) << "over: " << over;
  }
  SQLiteDB->ExecSql("DELETE FROM " + table);
}

TEST_F(SqlMergeTest, RowsReadFromTheirTextBindAsTheRowsMadeAsValues) {
  const std::string id = "\"c_ID\":\"" + kId1 + "\"";
  const std::string cases[] = {
      // texts: quotes, backslashes, control characters, CJK, escapes, surrogates
      "[{" + id + ",\"c_Name\":\"it's \\\"q\\\" \\\\ back\\\\slash / \\/\"}]",
      "[{" + id + ",\"c_Name\":\"tab\\tnl\\ncr\\r\\b\\f\\u0001\\u001f\"}]",
      "[{" + id + ",\"c_Name\":\"华东五金 \\u4e2d\\u6587 \\ud83d\\ude00 lone \\ud800 \\udc00 end\"}]",
      "[{" + id + ",\"c_Name\":\"\xe4\xb8\xad\xff\xfe bad bytes\"}]",
      "[{" + id + ",'c_Name':'single \\' quoted',c_Note:\"bare name\"}]",
      // nulls, empty texts, the text null, numbers as texts
      "[{" + id + ",\"c_Name\":null,\"c_Note\":\"\",\"c_Price\":\"null\",\"c_Qty\":\"NULL\"}]",
      "[{" + id + ",\"c_Name\":\"007\",\"c_Note\":\"1e5\",\"c_Qty\":\"12\",\"c_Price\":\"0.10\"}]",
      // integers and big integers, booleans
      "[{" + id + ",\"c_Qty\":9223372036854775807,\"c_Price\":-9223372036854775808,\"c_Note\":9223372036854775808}]",
      "[{" + id + ",\"c_Qty\":true,\"c_Price\":false,\"c_Note\":-0,\"State\":0}]",
      // floats that must round-trip, fixed-point numbers, exponents, tiny and huge
      "[{" + id + ",\"c_Price\":0.1,\"c_Qty\":1.5,\"c_Note\":12345678901234.5678,\"c_Name\":123456789012345.5}]",
      "[{" + id + ",\"c_Price\":1.0000001,\"c_Qty\":-0.0001,\"c_Note\":1e-7,\"c_Name\":1.5e300}]",
      "[{" + id + ",\"c_Price\":3.141592653589793,\"c_Qty\":2.5E+3,\"c_Note\":1e-400,\"c_Name\":0.30000000000000004}]",
      // identifiers: lower-case, the all-zero one, members that are no columns
      "[{\"c_ID\":\"" + LowerCase(kId2) + "\",\"c_PID\":\"0000000000000000000000000000000\",\"x_Other\":\"[1,2]\"}]",
      // several rows, columns repeating from row to row, a new set of columns
      "[{" + id + ",\"c_Name\":\"a\",\"c_Qty\":1},{\"c_ID\":\"" + kId2 + "\",\"c_Name\":\"a\",\"c_Qty\":1},"
      "{\"c_ID\":\"" + kId3 + "\",\"c_Qty\":1,\"c_Name\":\"b\",\"c_Note\":\"n\"},{\"c_ID\":\"" + kId1 + "\"}]",
      // values and names that repeat the row before's only in part
      "[{" + id + ",\"c_Qty\":1,\"c_Name\":\"a\",c_Note:\"n\"},{\"c_ID\":\"" + kId2 +
          "\",\"c_Qty\":12,\"c_Name\":\"a\\\"b\",c_Notes:\"n\",\"c_Note\":\"n\"},"
          "{\"c_ID\":\"" + kId3 + "\",\"c_Qty\":1.5,\"c_Name\":\"a\"},{" + id + ",\"c_Qty\":1,\"c_Name\":\"a\",c_Note:\"n\"}]",
      "[{" + id + ",\"c_Qty\":true,\"c_Name\":null},{\"c_ID\":\"" + kId2 + "\",\"c_Qty\":true ,\"c_Name\":null }]",
      // what the bytes' road binds in place: plain texts, identifiers, small
      // integers in columns of numeric affinity, and their near misses
      "[{" + id + ",\"c_Name\":\"plain text 1\",\"c_Note\":\"2026-12-15 06:15:21\",\"c_PID\":\"00ff\","
          "\"c_Qty\":0,\"c_Price\":-7,\"State\":1,\"UpdateCt\":999999999999999,\"AccPer\":-999999999999999}]",
      "[{" + id + ",\"c_Qty\":1000000000000000,\"c_Price\":-1000000000000000,\"UpdateCt\":12,"
          "\"AccPer\":-0,\"UserCode\":1.0,\"c_Note\":12,\"c_Name\":-3,\"c_PID\":12}]",
      "[{" + id + ",\"c_Qty\":\"12\",\"c_Price\":\"2.50\",\"c_Name\":\" lead\",\"c_Note\":\"trail \",\"State\":\"1\"}]",
      "[{" + id + ",\"c_Name\":\"a/b\",\"c_Note\":\"x~y\",\"c_Qty\":\"a`b\",\"c_Price\":\"Null\",\"AccPer\":\"nul\"}]",
      "[{\"c_ID\":\"" + LowerCase(kId1) + "\",\"c_PID\":\"ABC\"}]",
      "[{" + id + ",\"c_PID\":\"\",\"UserID\":null,\"UserDID\":\"00\"}]",
      "[{" + id + ",\"c_Name\":\"\\u0041\\u0042\",\"c_Note\":\"\\/x\",\"c_PID\":\"\\u0030\\u0030\"}]",
      // a row of its key alone; a row of no column; an empty array
      "[{" + id + "}]", "[{\"nothing\":1}]", "[]", " [ ] ",
      // refusals: an identifier that is not hexadecimal, a NUL, an empty key, no key
      "[{" + id + "},{\"c_ID\":\"" + kId2 + "\",\"c_PID\":\"xyz\"}]",
      "[{" + id + ",\"c_Name\":\"a\\u0000b\"}]",
      "[{\"c_ID\":\"\",\"c_Name\":\"x\"}]",
      "[{\"c_Name\":\"x\"}]",
  };
  // each case also over the rows the case before it stored (the same keys
  // with other values: the rows' UPDATE of their changed columns)
  std::string before;
  for (const std::string& c : cases) {
    ExpectSameRoads("t_cm", c, before);
    before = c;
  }
  // a key of two columns, its later identifier empty; a key of two in another order
  ExpectSameRoads("t_link", "[{\"l_ID\":\"" + kId1 + "\",\"l_SRID\":\"\",\"l_V\":\"b\"}]");
  ExpectSameRoads("t_link", "[{\"l_SRID\":\"" + kId2 + "\",\"l_V\":\"b\",\"l_ID\":\"" + kId1 + "\"}]");
  ExpectSameRoads("t_pair", "[{\"p_B\":\"12\",\"p_A\":\"" + kId1 + "\",\"p_V\":null},{\"p_A\":\"" + kId2 + "\"}]");
  // the stock detail table's rows may carry an empty key
  ExpectSameRoads("i_inve", "[{\"ie_ID\":\"\",\"ie_Num\":1.25}]");
}

TEST_F(SqlMergeTest, RowsThatAreNotFlatAreLeftToTheirReaderWhole) {
  const std::string id = "\"c_ID\":\"" + kId1 + "\"";
  const std::string notFlat[] = {
      "[{" + id + ",\"c_Name\":{\"a\":1}}]",    // a member that is an object
      "[{" + id + ",\"c_Name\":[]}]",           // or an array
      "[{" + id + "},2]",                       // an element that is no object
      "[{" + id + ",\"c_Name\":\"a\",\"c_Name\":\"b\"}]",  // a name twice
      "[{" + id + "},{" + id + ",\"c_Name\":\"a\",\"c_Note\":\"n\",\"c_Name\":\"b\"}]",
      "[{" + id + ",\"c_Name\":\"a\"",          // truncated
      "[{" + id + ",\"c_Name\":\"a\\q\"}]",     // a bad escape
      "[{" + id + "}{" + id + "}]",             // no comma
      "[{" + id + ",\"c_Name\":null},{" + id + ",\"c_Name\":nulls}]",  // a word that goes on
      "{" + id + "}",                           // no array
      "",
  };
  for (const std::string& text : notFlat) {
    TJsonFlatRows rows(text);
    while (rows.Next()) {
    }
    EXPECT_TRUE(rows.Failed()) << text;
  }
}

// ---- column cache ----------------------------------------------------------------

TEST_F(SqlMergeTest, ColumnCacheIsSharedSafelyAcrossThreads) {
  TSqlMerge::ClearColumnCache();
  const std::string want = TSqlMerge::Select("t_cm", "*", "", true);
  TSqlMerge::ClearColumnCache();
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        if (TSqlMerge::Select("t_cm", "*", "", true) != want) ++wrong;
        if (i % 50 == 0) TSqlMerge::ClearColumnCache();
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(SqlMergeTest, AMissingTableIsNotCached) {
  EXPECT_EQ(TSqlMerge::ColumnsOf("t_later").Count(), 0u);
  SQLiteDB->ExecSql("CREATE TABLE t_later (l_ID BLOB PRIMARY KEY)");
  EXPECT_EQ(TSqlMerge::ColumnsOf("t_later").S("l_ID"), "blob");
}

// A field list expanded once is kept, and a table's columns read again after
// an upgrade adds one expand with it: no list of the columns before is given.
TEST_F(SqlMergeTest, AnUpgradedTableExpandsWithItsNewColumn) {
  const std::string before = TSqlMerge::Select("t_cm", "*", "", false);
  EXPECT_EQ(TSqlMerge::Select("t_cm", "*", "", false), before);
  SQLiteDB->ExecSql("ALTER TABLE t_cm ADD COLUMN c_Ref BLOB");
  TSqlMerge::ClearColumnCache();
  EXPECT_EQ(TSqlMerge::Select("t_cm", "*", "", false),
            "SELECT HEX(c_ID) AS c_ID,c_Name,c_Price,c_Qty,c_Note,HEX(c_PID) AS c_PID,HEX(c_Ref) AS c_Ref FROM t_cm ");
  EXPECT_EQ(TSqlMerge::Select("t_cm", "c_Ref", "", false), "SELECT HEX(c_Ref) AS c_Ref FROM t_cm ");
}

// ---- answer envelope ---------------------------------------------------------------

TEST(SqlMergeEnvelope, RtnDataAndRtnDataErr) {
  ISuperObject e = ISuperObject::Parse(TSqlMerge::RtnData(-1, "出错了", ISuperObject::Object()));
  EXPECT_EQ(e.I("state"), -1);
  EXPECT_EQ(e.S("mess"), "出错了");
  ASSERT_TRUE(e.O("val").IsObject());
  EXPECT_EQ(e.O("val").Count(), 0u);

  // a raised operation without data still answers an empty object
  EXPECT_TRUE(ISuperObject::Parse(TSqlMerge::RtnData(-1, "x", ISuperObject())).O("val").IsObject());
  ISuperObject ok = ISuperObject::Parse(TSqlMerge::RtnData(1, "", ISuperObject::Parse("{'Result':true,'Rows':[1,2]}")));
  EXPECT_EQ(ok.I("state"), 1);
  EXPECT_EQ(ok.O("val").A("Rows").Length(), 2u);

  std::vector<std::string> tips;
  TJons::SetTipHook([&](const std::string& t) { tips.push_back(t); });
  for (const std::string msg : {"", "余额不足\"'\n"}) {
    ISuperObject err = ISuperObject::Parse(TSqlMerge::RtnDataErr(msg));
    // screens test the route result: not valid, and a tip only for a message
    tips.clear();
    EXPECT_FALSE(TJons::IsValid(err.O("val")));
    EXPECT_EQ(tips, msg.empty() ? std::vector<std::string>{} : std::vector<std::string>{msg});
    ASSERT_TRUE(err);
    EXPECT_EQ(err.I("state"), 1);
    EXPECT_EQ(err.S("mess"), "");
    ASSERT_TRUE(err.O("val").IsObject());
    EXPECT_EQ(err.O("val").DataType(), stObject);
    EXPECT_FALSE(err.O("val").B("Result"));
    EXPECT_EQ(err.O("val").S("ResultMess"), msg);
  }
  TJons::SetTipHook(nullptr);
}

}  // namespace
