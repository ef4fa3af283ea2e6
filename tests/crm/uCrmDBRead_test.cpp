// The resource reads on a copy of the database file: the list by its query
// conditions (texts matched literally, days of date-time columns, hostile
// input refused), the duplicate-phone check and the index it runs on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>

#include "CrmFixture.h"
#include "core/uDataPostEx.h"
#include "crm/uCrmDBRead.h"

using namespace crmfx;

namespace {

// Runs the resource reads and compares the ids they give with those of the fixture. The queries go
// through the DataPostEx gateway; only the editor's read is called on TCrmDBRead directly. Ids
// puts the rows into a set, so the list cases check which rows come and not their order or a
// repeated row. The index test takes the connection's handle, records the SQL that the reads run
// on it and asks SQLite for the plan of each recorded text, so it judges the statements really run
// and not a copy of them.
std::set<std::string> Ids(const ISuperObject& rows, const char* key = "crn_ID") {
  std::set<std::string> ids;
  for (const ISuperObject& r : TJons::Arr(rows)) ids.insert(r.S(key));
  return ids;
}

class CrmDBRead : public CrmFixture {};

TEST_F(CrmDBRead, ListQueriesFindTheirRowsAndTakeTextsLiterally) {
  // Against the valid-only lists below the difference is R2 alone, the voided resource.
  const std::set<std::string> all = {R1, R2, R3, R4, R5, R6, R9, R10};
  struct Case {
    const char* what;
    std::string query;
    std::set<std::string> want;
  } cases[] = {
      {"no conditions: every resource not deleted, converted ones too", "{}", all},
      {"valid only", R"({"Valid":true})", {R1, R3, R4, R5, R6, R9, R10}},
      {"valid only, in the page's Data", R"({"Data":{"Valid":true}})", {R1, R3, R4, R5, R6, R9, R10}},
      {"phone or name holds 138", R"({"crn_PhnNum":"138"})", {R1, R2}},
      {"owner", R"({"Cust":")" + fx::USR + R"("})", {R1}},
      {"level", R"({"LevelID":")" + LV + R"("})", {R1}},
      {"created on a day, stored with a time", R"({"DateF":"crn_CTime","SDate":"2026-05-02","EDate":"2026-05-02"})",
       {R2}},
      {"last contact on one day", R"({"DateF":"crn_LTime","SDate":"2026-05-01","EDate":"2026-05-01"})", {R1}},
      {"last contact on the last day of a range",
       R"({"DateF":"crn_LTime","SDate":"2026-04-01","EDate":"2026-04-30"})",
       {R2}},
      {"a quote and a comment", R"({"crn_PhnNum":"' OR 1=1 --"})", {R3}},
      {"a percent sign", R"({"crn_PhnNum":"100%"})", {R4}},
      {"an underscore", R"({"crn_PhnNum":"A_1"})", {R5}},
      {"an apostrophe", R"({"crn_PhnNum":"O'Neil"})", {R6}},
  };
  // A refusal is answered with an object, so the array check stops here with the answer's text
  // before its ids are compared.
  for (const Case& c : cases) {
    const ISuperObject rows = DataPostEx.Exe("CrmDBRead", "GetCrmList", ISuperObject::Parse(c.query));
    ASSERT_TRUE(rows.IsArray()) << c.what << ": " << rows.AsJSon();
    EXPECT_EQ(Ids(rows), c.want) << c.what;
  }
  // a list row carries the owner's and the level's names and every slot
  const ISuperObject one = DataPostEx.Exe("CrmDBRead", "GetCrmList", ISuperObject::Parse(R"({"crn_PhnNum":"张三"})"));
  ASSERT_EQ(one.Length(), 1);
  EXPECT_EQ(one.At(0).S("crn_UserNM"), "赵六");
  EXPECT_EQ(one.At(0).S("crn_LevelNM"), "有意向");
  // The slots run from 0 to 12, so the last one stands for the whole row of them.
  EXPECT_TRUE(one.At(0).Has("crn_C_12"));
}

TEST_F(CrmDBRead, HostileConditionsAreRefused) {
  // UserCode is a real column and a plain word, so a check of the characters alone would let it
  // pass; it is refused because it is no date column. In the same way "zz" holds no quote, yet is
  // no id.
  const char* refused[] = {
      R"({"DateF":"crn_CTime) OR 1=1 --","SDate":"2026-05-01"})",
      R"({"DateF":"UserCode","SDate":"2026-05-01"})",
      R"({"Cust":"x'00' OR 1=1"})",
      R"({"LevelID":"zz"})",
  };
  for (const char* q : refused) {
    const ISuperObject ans = DataPostEx.Exe("CrmDBRead", "GetCrmList", ISuperObject::Parse(q));
    // The object test comes first, so that an answer made of rows cannot pass for a refusal.
    EXPECT_TRUE(ans.IsObject() && !ans.B("Result")) << q << " -> " << ans.AsJSon();
  }
}

TEST_F(CrmDBRead, OneResourceForItsEditor) {
  TCrmDBRead reader;
  const ISuperObject both = reader.GetCustRow(R1);
  EXPECT_EQ(both.O("Data").S("crn_Name"), "张三");
  EXPECT_EQ(both.O("Data").S("crn_UserNM"), "赵六");
  EXPECT_EQ(both.O("Data").S("crn_LevelNM"), "有意向");
  EXPECT_EQ(both.O("Data").I("crn_CCount"), 2);
  // A well-formed id without a row and a text that is no id end alike: the result tests false, and
  // no row is given.
  EXPECT_FALSE(reader.GetCustRow(ISuperObject::Parse(R"({"ID":"C0000000000000000000000000000000"})"), {}));
  EXPECT_FALSE(reader.GetCustRow(ISuperObject::Parse(R"({"ID":"1' OR '1'='1"})"), {}));
}

// Gets the raw handle by way of a one-row statement, since SQLite can name the connection a
// statement belongs to. The handle remains the property of db and must not be closed here; it is
// null if the callback never ran.
sqlite3* HandleOf(TSQLiteDB& db) {
  sqlite3* h = nullptr;
  db.ForEachRow("SELECT 1", [&](sqlite3_stmt* st) { h = sqlite3_db_handle(st); });
  return h;
}

// The statements the connection runs while it lives.
class TStatements {
public:
  // SQLite holds one trace callback per connection, so this replaces an earlier one. The callback
  // keeps the address of this object, which is why the destructor must take it off again.
  explicit TStatements(sqlite3* db) : FDB(db) { sqlite3_trace_v2(FDB, SQLITE_TRACE_STMT, &TStatements::Seen, this); }
  ~TStatements() { sqlite3_trace_v2(FDB, 0, nullptr, nullptr); }
  std::set<std::string> Texts;

private:
  // For this event the third argument is the statement. sqlite3_sql gives its text with the
  // placeholders unfilled, which the search for "crn_PhnNum = ?" below relies on.
  static int Seen(unsigned, void* self, void* stmt, void*) {
    static_cast<TStatements*>(self)->Texts.insert(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
    return 0;
  }
  sqlite3* FDB;
};

// Joins the detail texts (column 3) of the plan, one per line. The parameters can stay unbound
// because the statement is explained and not run. If it cannot be prepared, st stays null, the
// loop is skipped and the empty plan fails the caller's index check too.
std::string PlanOf(sqlite3* db, const std::string& sql) {
  std::string plan;
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  while (st && sqlite3_step(st) == SQLITE_ROW) plan += reinterpret_cast<const char*>(sqlite3_column_text(st, 3)) + std::string("\n");
  sqlite3_finalize(st);
  return plan;
}

TEST_F(CrmDBRead, DuplicatePhoneIsTheExactTextOfAnotherLiveResource) {
  // An empty self is a resource not stored yet, an empty want means no duplicate. The first two
  // cases ask for the same phone: R1 as self leaves itself out and finds nothing, no self finds
  // R1.
  struct Case {
    const char* what;
    std::string phone, self, want;
  } cases[] = {
      {"held by the edited resource alone (the deleted and the other book's do not count)", "13800000001", R1, ""},
      {"a new resource with that phone", "13800000001", "", R1},
      {"held by a voided resource", "0571-88000001", R1, R2},
      {"the landline without its dash", "057188000001", "", ""},
      {"a leading zero more", "013800000001", "", ""},
      {"a quote", "1' OR '1'='1", "", ""},
  };
  for (const Case& c : cases) {
    ISuperObject req = ISuperObject::Object();
    req.SetS("crn_PhnNum", c.phone);
    req.SetS("crn_ID", c.self);
    const ISuperObject row = DataPostEx.Exe("CrmDBRead", "GetCommTel", req);
    EXPECT_EQ(TJons::S(row, "crn_ID"), c.want) << c.what;
  }
}

TEST_F(CrmDBRead, ListAndPhoneCheckRunOnTheirIndexes) {
  sqlite3* h = HandleOf(*SQLiteDB);
  std::set<std::string> texts;
  {
    // The log ends with this block, so the EXPLAIN statements that PlanOf runs later are not
    // recorded; the texts are copied out before it goes.
    TStatements log(h);
    ISuperObject req = ISuperObject::Object();
    req.SetS("crn_PhnNum", "13800000001");
    req.SetS("crn_ID", R2);
    DataPostEx.Exe("CrmDBRead", "GetCommTel", req);
    DataPostEx.Exe("CrmDBRead", "GetCrmList", ISuperObject::Parse("{}"));
    texts = log.Texts;
  }
  // The counts keep the test from passing idly: if the SQL changed so that neither branch matched,
  // no plan would be checked and only the counts would tell.
  size_t phone = 0, list = 0;
  for (const std::string& sql : texts) {
    if (sql.find("c_crmcust") == std::string::npos) continue;
    const std::string plan = PlanOf(h, sql);
    if (sql.find("crn_PhnNum = ?") != std::string::npos) {
      ++phone;
      // The search starts at the word INDEX, so it fits both "USING INDEX" and "USING COVERING
      // INDEX" in SQLite's plan.
      EXPECT_NE(plan.find("INDEX ix_c_crmcust_phone"), std::string::npos) << sql << "\n" << plan;
    } else if (sql.find("LEFT JOIN") != std::string::npos) {
      ++list;
      EXPECT_NE(plan.find("INDEX ix_c_crmcust_scope"), std::string::npos) << sql << "\n" << plan;
    }
  }
  EXPECT_EQ(phone, 1u);
  EXPECT_EQ(list, 1u);
}

}  // namespace
