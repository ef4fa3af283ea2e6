// The user administration's routes on a copy of the database: what the list
// and the editor read from the users view, and how the answers of the server
// are written back.

#include <gtest/gtest.h>

#include <string>

#include "core/uDataPostEx.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uSuperObject.h"
#include "shell/uShellRoutes.h"
#include "shell/uUserDBRead.h"
#include "shell/uUserDBSave.h"
#include "support/TestDB.h"

namespace {

// The ids are 32 hex digits so that they can be spliced into SQL as x'...' blob literals, as Pass
// does. Users begin with A and groups with B, so a user id read where a group id belongs shows up
// in a failed comparison.
const std::string kMain = "A0000000000000000000000000000001";
const std::string kClerk = "A0000000000000000000000000000002";
const std::string kGone = "A0000000000000000000000000000003";
const std::string kOther = "A0000000000000000000000000000004";  // another company's user
const std::string kAdmins = "B0000000000000000000000000000001";
const std::string kSales = "B0000000000000000000000000000002";

ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }

class UserDB : public ::testing::Test {
 protected:
  // The routes must be registered first, because the list test reaches its method by name through
  // DataPostEx. The four users cover the cases the reads must tell apart: main, ordinary, State 0,
  // and another company.
  void SetUp() override {
    RegisterShellRoutes();
    PutRole(kAdmins, "管理员", 1, 3, 0);
    PutRole(kSales, "销售", 0, 1, 3);
    PutUser(kMain, "老板", "A01", 1, 1, kAdmins);
    PutUser(kClerk, "店员", "A02", 0, 1, kSales);
    PutUser(kGone, "离职", "A03", 0, 0, kSales);
    PutUser(kOther, "外人", "A04", 0, 1, kSales, 2002);
    // Only the clerk gets this row. The main user has none and is still expected in the list, so a
    // missing row of this kind must not drop a user.
    PutCompanyRow(diCustE, {{"cne_ID", S(kClerk)}, {"cne_PhnNum", S("13800000000")}, {"cne_Adr", S("东街1号")}});
  }
  static void PutRole(const std::string& id, const char* name, int isMain, int me, int price) {
    PutCompanyRow(diRoleG, {{"prv_ID", S(id)}, {"prv_Name", S(name)}, {"prv_IsMain", I(isMain)},
                            {"prv_Me", I(me)}, {"prv_Price", I(price)}});
  }
  // One user is three rows tied together by the same id in us_CNID, au_CNID and cn_ID, each
  // carrying the company in UserCode. The default 1001 is the company whose users the tests expect
  // to see.
  static void PutUser(const std::string& id, const char* name, const char* code, int isMain, int state,
                      const std::string& role, int64_t company = 1001) {
    // The card number is derived from the code, so "A02" gives the "IDA02" that the list test
    // looks for.
    PutCompanyRow(diUser, {{"us_CNID", S(id)}, {"us_IsMain", I(isMain)}, {"State", I(state)},
                           {"us_IDcard", S("ID" + std::string(code))}, {"UserCode", I(company)}});
    // Each user starts with the password "OLD", which lets the password tests tell an untouched
    // row from a changed or emptied one.
    PutCompanyRow(diUserBook, {{"au_CNID", S(id)}, {"au_LoginName", S(code)}, {"au_RoleID", S(role)},
                               {"au_LoginPass", S("OLD")}, {"au_IsNotAdu", I(isMain ? 0 : 1)},
                               {"State", I(state)}, {"UserCode", I(company)}});
    PutCompanyRow(diCust, {{"cn_ID", S(id)}, {"cn_Name", S(name)}, {"cn_Code", S(code)}, {"cn_IsUser", I(1)},
                           {"State", I(state)}, {"UserCode", I(company)}});
  }
  // Reads the table directly and without a company condition, so it also works for kOther, whom
  // the routes do not return.
  static std::string Pass(const std::string& id) {
    return SQLiteDB->GetValueS("SELECT au_LoginPass FROM b_userbook WHERE au_CNID = x'" + id + "'", "au_LoginPass");
  }

  // Members are built in this order and before SetUp runs, so the rows SetUp writes land in the
  // test's own database.
  TTestDB FDB;
  TTestLogon FLogon;
};

// Joins the ids in row order, so comparing the string checks order and duplicates as well as
// membership. No rows give an empty string.
std::string Ids(const ISuperObject& rows, const char* key) {
  std::string s;
  for (const ISuperObject& r : rows) s += (s.empty() ? "" : ",") + r.S(key);
  return s;
}

// Of the four users two remain: kGone has State 0 and kOther belongs to company 2002.
TEST_F(UserDB, ListShowsTheCompanysLiveUsersMainFirstWithPersonWorkspaceAndGroup) {
  // through the gateway by name, as the list route reads
  ISuperObject rows = DataPostEx.Exe("UserDBRead", "ExReadList");
  ASSERT_TRUE(rows.IsArray()) << rows.AsJSon();
  EXPECT_EQ(Ids(rows, "us_CNID"), kMain + "," + kClerk);
  const ISuperObject clerk = rows.At(1);
  EXPECT_EQ(clerk.S("cn_Name"), "店员");
  EXPECT_EQ(clerk.S("cn_ID"), kClerk);
  EXPECT_EQ(clerk.S("au_CNID"), kClerk);
  EXPECT_EQ(clerk.S("cne_PhnNum"), "13800000000");
  EXPECT_EQ(clerk.S("cne_Adr"), "东街1号");
  EXPECT_EQ(clerk.S("us_IDcard"), "IDA02");
  EXPECT_EQ(clerk.S("prv_Name"), "销售");
  EXPECT_EQ(clerk.I("prv_Me"), 1);
  EXPECT_EQ(clerk.I("prv_Price"), 3);
  EXPECT_EQ(clerk.I("au_IsNotAdu"), 1);
  EXPECT_EQ(clerk.I("UBState"), 1);
  EXPECT_EQ(rows.At(0).I("prv_IsMain"), 1);
}

// Unlike the list, the single read also finds a user with State 0, so kGone is expected here. The
// company limit still holds, which rules out kOther.
TEST_F(UserDB, RowIsReadWithinTheCompanyWhateverItsState) {
  TUserDBRead read;
  // An id that is empty, well formed but absent, or not hex must give no row. The last one holds a
  // quote that would close the literal if it were pasted into the SQL as it is.
  struct {
    std::string id;
    bool found;
  } cases[] = {{kClerk, true}, {kGone, true}, {kOther, false}, {"", false},
               {"A0000000000000000000000000000099", false}, {"x' OR 1=1 --", false}};
  for (const auto& c : cases) {
    ISuperObject req = ISuperObject::Object();
    req.SetS("ID", c.id);
    ISuperObject row = read.ExReadRow(req, nullptr);
    // A missing row may come back as a null object or as something other than an object; both
    // count as not found.
    EXPECT_EQ(static_cast<bool>(row) && row.IsObject(), c.found) << c.id;
    if (c.found) EXPECT_EQ(row.S("us_CNID"), c.id);
  }
}

TEST_F(UserDB, RoleReadsListGroupsAndEveryGrantableFunctionKind) {
  TUserDBRead read;
  EXPECT_EQ(Ids(read.ExReadRoleList(nullptr, nullptr), "prv_ID"), kAdmins + "," + kSales);

  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", kSales);
  ISuperObject ans = read.ExReadRoleRow(req, nullptr);
  EXPECT_EQ(ans.O("Role").S("prv_Name"), "销售");
  const ISuperObject rg = ans.O("RG");
  ASSERT_TRUE(rg.IsArray());
  // Indexed by reg_Type, whose largest accepted value is 99, hence 100 slots. The assertion ahead
  // of the increment leaves the test before another type could index out of range.
  int kinds[100] = {};
  // Starting at -1 lets a first menu id of 0 pass. Equal neighbours are allowed too, as the ids
  // only must not fall.
  int64_t lastMenu = -1;
  for (const ISuperObject& f : rg) {
    const int64_t t = f.I("reg_Type");
    ASSERT_TRUE(t == 0 || t == 2 || t == 99) << f.AsJSon();
    ++kinds[t];
    EXPECT_GE(f.I("reg_MenuID"), lastMenu);
    lastMenu = f.I("reg_MenuID");
    EXPECT_TRUE(f.Has("reg_QryClass") && f.Has("reg_Node"));
  }
  EXPECT_GT(kinds[0], 0);
  // the shipped catalogue has items that start a new menu column; they are grantable
  const int64_t shipped99 =
      SQLiteDB->GetValueI("SELECT COUNT(*) AS n FROM s_recordnog WHERE State = 1 AND reg_Type = 99", "n");
  // Compared with a count from the table instead of a fixed number, so the check still holds when
  // the catalogue grows.
  EXPECT_EQ(kinds[99], shipped99);

  // With no such group the member Role is null, yet the function list is as long as for an
  // existing group, so an editor can offer the full choice for a new one.
  for (const char* id : {"", "B0000000000000000000000000000099"}) {
    req.SetS("ID", id);
    ans = read.ExReadRoleRow(req, nullptr);
    EXPECT_EQ(ans.O("Role").DataType(), stNull) << id;
    EXPECT_EQ(ans.O("RG").Length(), rg.Length());
  }
}

// The server's answer of a user save: the four row kinds with new counters.
ISuperObject SavedUser(const std::string& id, const char* name, int state) {
  ISuperObject a = ISuperObject::Parse(R"({"Result":true,"ResultMess":""})");
  auto row = [&](std::initializer_list<std::pair<const char*, ISuperObject>> m) {
    ISuperObject r = ISuperObject::Object();
    r.SetI("UserCode", 1001);
    r.SetI("AccBookID", 1);
    r.SetI("State", state);
    r.SetI("UpdateCt", 77);
    // The given columns are set after the common ones, so a caller could override any of those.
    for (const auto& [k, v] : m) r.SetO(k, v);
    return r;
  };
  a.SetO("User", row({{"us_CNID", S(id)}, {"us_Ice", S("张三")}}));
  // UserBook is an array of one row while the other three kinds are plain objects; the save has to
  // accept both shapes.
  ISuperObject books = ISuperObject::Array();
  books.Add(row({{"au_CNID", S(id)}, {"au_LoginName", S("clerk2")}, {"au_RoleID", S(kSales)}}));
  a.SetO("UserBook", books);
  a.SetO("Cust", row({{"cn_ID", S(id)}, {"cn_Name", S(name)}, {"cn_IsUser", I(1)}}));
  a.SetO("CustE", row({{"cne_ID", S(id)}, {"cne_PhnNum", S("13900000000")}}));
  return a;
}

TEST_F(UserDB, SaveWritesTheServersRowsBackAndAnswersTheUsersViewRow) {
  const std::string id = "A0000000000000000000000000000010";
  TUserDBSave save;
  ISuperObject req = ISuperObject::Object();
  // The request carries nothing but the id, so the other values checked below can only come from
  // the server's answer or the database.
  req.SetS("us_CNID", id);
  ISuperObject row = save.ExSave(req, SavedUser(id, "新人", 1));
  ASSERT_TRUE(row.IsObject()) << row.AsJSon();
  EXPECT_EQ(row.S("us_CNID"), id);
  EXPECT_EQ(row.S("cn_Name"), "新人");
  EXPECT_EQ(row.S("au_LoginName"), "clerk2");
  EXPECT_EQ(row.S("us_Ice"), "张三");
  EXPECT_EQ(row.S("cne_PhnNum"), "13900000000");
  // The group name is not in the answer. It is found through au_RoleID in the group row of SetUp,
  // which shows that the returned row was read from the joined view.
  EXPECT_EQ(row.S("prv_Name"), "销售");
  // written as rows from the server: their counters stay
  for (const char* t : {"b_user", "b_userbook", "c_customer", "c_customere"})
    EXPECT_EQ(SQLiteDB->GetValueI(std::string("SELECT MIN(UpdateCt) AS n FROM ") + t + " WHERE UpdateCt = 77", "n"),
              77)
        << t;

  // an answer without the user's rows: the request's user, when the company has none, is refused
  req.SetS("us_CNID", kOther);
  // kOther does exist, but under company 2002, so reading him back within the company finds
  // nothing. Has is checked too, to tell a refusal from a row that lacks the member.
  ISuperObject none = save.ExSave(req, ISuperObject::Parse(R"({"Result":true})"));
  EXPECT_TRUE(none.Has("Result") && !none.B("Result"));
}

TEST_F(UserDB, StateChangesAnswerTheLiveList) {
  TUserDBSave save;
  // the server deleted the clerk
  ISuperObject rows = save.ExBatState(nullptr, SavedUser(kClerk, "店员", 0));
  EXPECT_EQ(Ids(rows, "us_CNID"), kMain);
  // Writing the same id again with State 1 revives the row and does not add a second one, as the
  // clerk appears once.
  rows = save.ExState(nullptr, SavedUser(kClerk, "店员", 1));
  EXPECT_EQ(Ids(rows, "us_CNID"), kMain + "," + kClerk);
}

TEST_F(UserDB, PasswordChangesTouchOnlyThatUserOfTheCompany) {
  TUserDBSave save;
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", kClerk);
  // The quote in the value must reach the column unchanged, which fails if it is pasted into the
  // statement without escaping.
  req.SetS("Ps", "NEWPASS'1");
  EXPECT_TRUE(TJons::IsValid(save.ExEditPass(req, nullptr)));
  EXPECT_EQ(Pass(kClerk), "NEWPASS'1");
  EXPECT_EQ(Pass(kMain), "OLD");

  req.SetS("ID", kOther);  // another company's user keeps his
  save.ExResetPass(req, nullptr);
  EXPECT_EQ(Pass(kOther), "OLD");
  req.SetS("ID", kClerk);
  EXPECT_TRUE(TJons::IsValid(save.ExResetPass(req, nullptr)));
  // The clerk held "NEWPASS'1" until now, so the empty value is the work of the reset.
  EXPECT_EQ(Pass(kClerk), "");

  for (const char* bad : {"", "zz"}) {
    req.SetS("ID", bad);
    ISuperObject ans = save.ExResetPass(req, nullptr);
    EXPECT_FALSE(ans.B("Result")) << bad;
  }
}

TEST_F(UserDB, HomeConfigurationKeepsTheServersRowElseTheRequestsWorkspaceColumns) {
  TUserDBSave save;
  // The column name is spliced into the statement, so pass literals only. The alias v gives each
  // query the same result name.
  auto col = [](const std::string& id, const char* c) {
    return SQLiteDB->GetValueI(std::string("SELECT ") + c + " AS v FROM b_userbook WHERE au_CNID = x'" + id + "'", "v");
  };
  // the server's row wins over the request
  ISuperObject req = ISuperObject::Parse(R"({"au_Indexes":5})");
  req.SetS("au_CNID", kClerk);
  ISuperObject ans = ISuperObject::Parse(R"({"Result":true,"UserBook":[{"au_Indexes":9,"au_Trend":4,"State":1,
    "UserCode":1001,"UpdateCt":80}]})");
  // The key is added to the row inside the answer, as the raw JSON text cannot refer to kClerk.
  ans.O("UserBook").At(0).SetS("au_CNID", kClerk);
  EXPECT_TRUE(TJons::IsValid(save.ExSaveHomeCfg(req, ans)));
  EXPECT_EQ(col(kClerk, "au_Indexes"), 9);
  EXPECT_EQ(col(kClerk, "UpdateCt"), 80);
  // without one, only workspace columns of the request are written
  req = ISuperObject::Parse(R"({"au_Trend":6,"UserCode":5,"au_Bad;DROP":1})");
  req.SetS("au_CNID", kClerk);
  // The first save left au_Trend at 4, so 6 must come from this request. UserCode stays 1001
  // although the request says 5, and the key that is no column name is skipped without failing the
  // save.
  EXPECT_TRUE(TJons::IsValid(save.ExSaveHomeCfg(req, ISuperObject::Parse(R"({"Result":true})"))));
  EXPECT_EQ(col(kClerk, "au_Trend"), 6);
  EXPECT_EQ(col(kClerk, "UserCode"), 1001);
}

TEST_F(UserDB, GroupSavesWriteTheServersGroupRowsBack) {
  TUserDBSave save;
  ISuperObject role = ISuperObject::Parse(R"({"prv_Name":"采购","prv_Me":2,"prv_Price":129,"prv_Re":"{\"101\":1}",
    "State":1,"UserCode":1001,"UpdateCt":90})");
  role.SetS("prv_ID", "B0000000000000000000000000000003");
  // the answer's forms: the member "Role" as one row, a plain array
  ISuperObject ans = ISuperObject::Object();
  ans.SetB("Result", true);
  ans.SetO("Role", role);
  ISuperObject kept = save.ExRoleSave(nullptr, ans);
  // The answer holds just the saved group, not the two groups of SetUp as well.
  ASSERT_EQ(kept.Length(), 1u);
  EXPECT_EQ(kept.At(0).I("prv_Price"), 129);

  ISuperObject gone = role.Clone();
  gone.SetI("State", 0);
  ISuperObject arr = ISuperObject::Array();
  arr.Add(gone);
  // The same row with State 0 gives an empty answer here, while the batch call below answers the
  // whole list of live groups, from which the third group is now gone.
  EXPECT_EQ(save.ExRoleState(nullptr, arr).Length(), 0u);
  EXPECT_EQ(Ids(save.ExBatRoleState(nullptr, arr), "prv_ID"), kAdmins + "," + kSales);
}

}  // namespace
