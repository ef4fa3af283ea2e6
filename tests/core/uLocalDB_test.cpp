// A route registered by name runs through TLocalDB against a copy of the
// shipped database file.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "support/TestDB.h"

namespace {

// The three ids satisfy the hex32 pattern of the first test, and each starts with a different
// letter, so Names can tell the rows apart by one character.
const char* const kIdA = "A0000000000000000000000000000001";
const char* const kIdB = "B00000000000000000000000000000FF";
const char* const kIdC = "C0000000000000000000000000000ABC";

// Saves depots in one transaction. It catches nothing on purpose: an exception
// must be undone by the router, not by each route.
class TTstDepotDBSave : public TBaseDBRoute {
 public:
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject&) {
    // The transaction stays open across the writes below, and the only Commit is on the plain path
    // at the end. Both Fail and KeepOpen leave the route with it still open.
    SQLiteDB->Start();
    SQLiteDB->Ignore(diDepot, pData.A("Rows"));
    if (pData.B("Nested")) {
      // The second level has no Commit of its own. Together with Fail, the exception leaves the
      // route with two levels open.
      SQLiteDB->Start();
      SQLiteDB->Ignore(diDepot, pData.A("Rows"));
    }
    // Raised after the rows are written, so a rollback has real changes to undo.
    if (pData.Has("Fail")) throw std::runtime_error(pData.S("Fail"));
    if (pData.B("KeepOpen")) return ResultTrue("");
    SQLiteDB->Commit();
    return ResultTrue("");
  }
  ISuperObject ExRead(const ISuperObject&, const ISuperObject&) {
    ISuperObject r = ResultTrue("");
    // The T- prefix limits the answer to rows these tests write, and the fixed order lets Names be
    // compared as one string.
    r.SetO("Rows", SQLiteDB->GetRows(diDepot, "dp_Name LIKE 'T-%'", "*", " ORDER BY dp_Name"));
    return r;
  }
};

// Sets three columns only. Owner, period and date columns stay out, so the first test can see what
// the write fills in.
ISuperObject Depot(const char* id, const char* name) {
  ISuperObject r = ISuperObject::Object();
  r.SetS("dp_ID", id);
  r.SetS("dp_Name", name);
  r.SetI("State", 1);
  return r;
}

// Registers the route before each test and removes it afterwards. GoogleTest builds db and logon
// before SetUp and destroys them after TearDown, so both exist whenever a request runs.
class LocalDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RouteRegistry()
        .Class<TTstDepotDBSave>("TTstDepotDBSave")
        .Op("ExSave", &TTstDepotDBSave::ExSave)
        .Op("ExRead", &TTstDepotDBSave::ExRead);
  }
  void TearDown() override { RouteRegistry().RemoveClass("TTstDepotDBSave"); }

  // The envelope of one request.
  static ISuperObject Request(const std::string& fun, ISuperObject data) {
    // The path has no leading T, while the class is registered as TTstDepotDBSave. Request and
    // answer both pass through JSON text, so the tests see only what survives that trip.
    ISuperObject req = ISuperObject::Object();
    req.SetS("Key", "");
    req.SetS("Path", "TstDepotDBSave");
    req.SetS("Fun", fun);
    req.SetO("Data", data);
    req.SetO("ServerData", ISuperObject::Object());
    TLocalDB router;
    std::string answer;
    router.LocalData(req.AsJSon(), answer);
    return ISuperObject::Parse(answer);
  }
  // flags: "Fail" (its text is the message to raise), "Nested", "KeepOpen"
  static ISuperObject Save(ISuperObject rows, ISuperObject flags = ISuperObject::Object()) {
    // Works on a clone, so adding Rows does not change the caller's flags object.
    ISuperObject data = flags.Clone();
    data.SetO("Rows", rows);
    return Request("ExSave", data);
  }
  static ISuperObject ReadBack() {
    ISuperObject env = Request("ExRead", ISuperObject::Object());
    EXPECT_EQ(env.I("state"), 1);
    ISuperObject rows = env.O("val").O("Rows");
    // A read without rows may yield an unset object; an empty array lets callers use Length and
    // loops without a check.
    return rows ? rows : ISuperObject::Array();
  }
  static std::string Names(const ISuperObject& rows) {
    std::string s;
    // A row with kIdA and the name T-一号库 becomes "A=T-一号库;".
    for (const ISuperObject& r : rows) s += r.S("dp_ID").substr(0, 1) + "=" + r.S("dp_Name") + ";";
    return s;
  }

  TTestDB db;
  TTestLogon logon;
};

// Two saves overlap in row B: the first writes A and B, the second B and C. Three rows must
// remain, with B under its new name.
TEST_F(LocalDBTest, SaveUpsertsInOneTransactionWithTheFixedColumnsOfALocalWrite) {
  ISuperObject rows = ISuperObject::Array();
  rows.Add(Depot(kIdA, "T-一号库"));
  rows.Add(Depot(kIdB, "T-二号库"));
  ISuperObject env = Save(rows);
  EXPECT_EQ(env.I("state"), 1) << env.AsJSon();
  EXPECT_TRUE(env.O("val").B("Result"));
  EXPECT_FALSE(SQLiteDB->InTransaction());

  // the upsert of an existing row rewrites it
  rows = ISuperObject::Array();
  rows.Add(Depot(kIdB, "T-二号库（新）"));
  rows.Add(Depot(kIdC, "T-三号库"));
  EXPECT_EQ(Save(rows).I("state"), 1);

  ISuperObject back = ReadBack();
  ASSERT_EQ(back.Length(), 3u) << back.AsJSon();
  const std::regex hex32("[0-9A-F]{32}");
  // The names sort by code point: 一 is U+4E00, 三 is U+4E09 and 二 is U+4E8C, so C comes before B.
  const char* ids[] = {kIdA, kIdC, kIdB};  // ordered by name
  for (size_t i = 0; i < back.Length(); ++i) {
    ISuperObject r = back.At(i);
    SCOPED_TRACE(r.AsJSon());
    EXPECT_TRUE(std::regex_match(r.S("dp_ID"), hex32));
    EXPECT_EQ(r.S("dp_ID"), ids[i]);
    // Row B was written twice and still has 0 here. The columns that follow must match the logon,
    // since Depot sent none of them.
    EXPECT_EQ(r.I("UpdateCt"), 0);
    EXPECT_EQ(r.I("UserCode"), logon.EID);
    EXPECT_EQ(r.I("AccBookID"), logon.BID);
    EXPECT_EQ(r.I("AffltID"), logon.AID);
    EXPECT_EQ(r.I("AccPer"), logon.BPerNow);
    EXPECT_EQ(r.S("UserID"), logon.UID);
    EXPECT_EQ(r.S("UserDID"), logon.UDeptID);
    // Only the ten characters of the date are compared, as the time of day varies.
    EXPECT_EQ(r.S("UpdateDate").substr(0, 10), TodayText());
  }
  EXPECT_EQ(Names(back), "A=T-一号库;C=T-三号库;B=T-二号库（新）;");
}

// Each failing save tries to rename A and to add B, so a leftover of either change would show up
// in the comparison with the earlier text.
TEST_F(LocalDBTest, ExceptionInsideARouteRollsEverythingBack) {
  ISuperObject first = ISuperObject::Array();
  first.Add(Depot(kIdA, "T-一号库"));
  ASSERT_EQ(Save(first).I("state"), 1);
  const std::string before = Names(ReadBack());

  // A null mess means the test does not fix the wording; the message must still be present and
  // equal in the envelope and in val.
  struct Case { const char* flags; const char* mess; };
  const Case cases[] = {
      {R"({"Fail":"仓库名称重复！"})", "仓库名称重复！"},      // raised inside the route's transaction
      {R"({"Nested":true,"Fail":"嵌套失败"})", "嵌套失败"},   // raised inside a nested level
      {R"({"KeepOpen":true})", nullptr},                      // returned without committing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    ISuperObject rows = ISuperObject::Array();
    rows.Add(Depot(kIdA, "T-改名"));
    rows.Add(Depot(kIdB, "T-新库"));
    ISuperObject env = Save(rows, ISuperObject::Parse(c.flags));
    ISuperObject val = env.O("val");
    EXPECT_EQ(env.I("state"), -1) << env.AsJSon();
    EXPECT_FALSE(val.B("Result"));
    EXPECT_FALSE(val.S("ResultMess").empty());
    EXPECT_EQ(val.S("ResultMess"), env.S("mess"));
    if (c.mess) { EXPECT_EQ(val.S("ResultMess"), c.mess); }
    EXPECT_FALSE(SQLiteDB->InTransaction());
    // The read is itself a new request, so it also shows that the router still works after the
    // failure.
    EXPECT_EQ(Names(ReadBack()), before);
  }

  // what the gateway's caller receives: a refusal with the message
  DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
  ISuperObject data = ISuperObject::Object();
  ISuperObject rows = ISuperObject::Array();
  rows.Add(Depot(kIdB, "T-新库"));
  data.SetO("Rows", rows);
  data.SetS("Fail", "库存不足");
  // Exe hands back the inner result without the envelope, so Result and ResultMess are read from
  // it directly.
  ISuperObject result = DataPostEx.Exe("TstDepotDBSave", "ExSave", data);
  // No class is registered for this path. The refusal names it with the T put in front.
  ISuperObject unknown = DataPostEx.Exe("NoSuchDBSave", "ExSave", data);
  // The runner is set on the shared DataPostEx object, so it is taken off again before later tests
  // can meet it.
  DataPostEx.SetLocalRunner(nullptr);
  EXPECT_FALSE(result.B("Result"));
  EXPECT_EQ(result.S("ResultMess"), "库存不足");
  EXPECT_FALSE(unknown.B("Result"));
  EXPECT_NE(unknown.S("ResultMess").find("TNoSuchDBSave"), std::string::npos) << unknown.AsJSon();
  EXPECT_EQ(Names(ReadBack()), before);
}

// A known class with an unknown operation is no refusal: the state stays 1 and val is null. The
// trace is one row in the error table, naming the function and the class.
TEST_F(LocalDBTest, UnknownOperationIsRecordedAndAnsweredWithNullVal) {
  ISuperObject env = Request("ExNoSuch", ISuperObject::Object());
  EXPECT_EQ(env.I("state"), 1);
  EXPECT_EQ(env.O("val").DataType(), stNull);
  ISuperObject logged = SQLiteDB->GetRows(diErr, "err_Text = '未找到函数ExNoSuch(TTstDepotDBSave)'");
  ASSERT_TRUE(logged) << "no error-table row";
  EXPECT_EQ(logged.Length(), 1u);
}

// Calls UpdateToDB directly, without a router. The sent UpdateCt of 77 must reach the table
// unchanged, whereas a local save stores 0.
TEST_F(LocalDBTest, UpdateToDBWritesServerRowsAsSentAndAnswersTheLiveOnes) {
  ISuperObject rows = ISuperObject::Array();
  const struct { const char* id; const char* name; int state; } sent[] = {
      {kIdA, "T-停用", 0}, {kIdB, "T-正常", 1}, {kIdC, "T-锁定", 2}};
  for (const auto& s : sent) {
    ISuperObject r = Depot(s.id, s.name);
    r.SetI("State", s.state);
    r.SetI("UpdateCt", 77);
    r.SetI("UserCode", logon.EID);
    rows.Add(r);
  }
  // Storing and answering differ: all three rows are written, but the one with State 0 is left out
  // of the answer. States 1 and 2 both stay in.
  ISuperObject kept = TBaseDBRoute::UpdateToDB(rows, diDepot);
  ASSERT_TRUE(kept);
  EXPECT_EQ(Names(kept), "B=T-正常;C=T-锁定;");
  EXPECT_EQ(rows.Length(), 3u);  // the caller's rows are left as they were

  ISuperObject back = SQLiteDB->GetRows(diDepot, "dp_Name LIKE 'T-%'", "*", " ORDER BY dp_ID");
  ASSERT_TRUE(back);
  ASSERT_EQ(back.Length(), 3u);
  for (const ISuperObject& r : back) EXPECT_EQ(r.I("UpdateCt"), 77) << r.AsJSon();

  EXPECT_FALSE(TBaseDBRoute::UpdateToDB(rows, std::string_view("")));
}

}  // namespace
