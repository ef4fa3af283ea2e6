// The user dialog's rules without widgets, and the user list route's display
// columns and commands, on a copy of the database.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uEncrypt.h"
#include "core/uListRouteBase.h"
#include "core/uSQLiteDB.h"
#include "core/uStrFun.h"
#include "shell/uShellRoutes.h"
#include "shell/uUserEditC.h"
#include "shell/uUserRoute.h"
#include "support/TestDB.h"
#include "support/TestTips.h"

namespace {

const std::string kMain = "A0000000000000000000000000000001";
const std::string kClerk = "A0000000000000000000000000000002";
const std::string kRole = "B0000000000000000000000000000002";

ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }

class UserEditC : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterShellRoutes();
    PutCompanyRow(diRoleG, {{"prv_ID", S(kRole)}, {"prv_Name", S("销售")}, {"prv_Me", I(1)}});
    // Both users get the same rights and differ only in id, names and the main flag, so the copy
    // test can run over both with one set of expectations.
    for (const auto& [id, name, main] : {std::tuple{kMain, "老板", 1}, std::tuple{kClerk, "店员", 0}}) {
      PutCompanyRow(diUser, {{"us_CNID", S(id)}, {"us_IsMain", I(main)}, {"us_DeptID", S(kRole)}, {"us_AffltID", I(1)}});
      // The initial password is a real cipher of a text full of awkward characters, for the round
      // trip test. The logon password is a plain marker that a copy must not carry over.
      PutCompanyRow(diUserBook, {{"au_CNID", S(id)}, {"au_LoginName", S(std::string("login") + name)},
                                 {"au_InitPass", S(PassCipher("它's＇/／\\＼"))}, {"au_LoginPass", S("CIPHER")},
                                 {"au_RoleID", S(kRole)}, {"au_DepotP", S("D1,D2")}, {"au_Books", S("1,2")}});
      PutCompanyRow(diCust, {{"cn_ID", S(id)}, {"cn_Name", S(name)}, {"cn_Code", S("C" + std::string(name))},
                             {"cn_Abbr", S("dy")}, {"cn_IsUser", I(1)}});
    }
  }
  TTestDB FDB;
  TTestLogon FLogon;
};

// The book and branch come from the test logon, where both are 1. They are text in the au_
// columns, and a number in us_AffltID.
TEST_F(UserEditC, ANewUserStartsInTheCurrentBookAndBranch) {
  TUserEditC c;
  const ISuperObject& d = c.FData();
  EXPECT_EQ(d.S("au_Books"), "1");
  EXPECT_EQ(d.S("au_Afflts"), "1");
  EXPECT_EQ(d.I("us_AffltID"), 1);
  EXPECT_EQ(d.I("cn_IsUser"), 1);
  EXPECT_EQ(d.I("us_IsMain"), 0);
  EXPECT_EQ(d.I("State"), 1);
  EXPECT_TRUE(d.S("us_CNID").empty());
  EXPECT_TRUE(c.AID().empty());
}

TEST_F(UserEditC, ACopyKeepsRightsButNothingThatNamesOrSignsOnTheUser) {
  // The main user is copied as well, because his flag must be dropped while his group, department,
  // depots and books are kept.
  for (const std::string& src : {kClerk, kMain}) {
    TUserEditC c;
    ASSERT_TRUE(c.ReadData(src, true)) << src;
    const ISuperObject& d = c.FData();
    // All three id columns have to be emptied, since a single one left over would tie the copy to
    // the source user's rows.
    for (const char* k : {"us_CNID", "cn_ID", "au_CNID", "cn_Name", "cn_Code", "au_LoginName", "au_InitPass",
                          "au_LoginPass"})
      EXPECT_EQ(d.S(k), "") << src << " " << k;
    EXPECT_EQ(d.I("us_IsMain"), 0) << "a copy of the main user is an ordinary user";
    EXPECT_FALSE(c.IsMain());
    EXPECT_EQ(d.S("au_RoleID"), kRole);
    EXPECT_EQ(d.S("us_DeptID"), kRole);
    EXPECT_EQ(d.S("au_DepotP"), "D1,D2");
    EXPECT_EQ(d.S("au_Books"), "1,2");
    // AID stays empty for a copy, whereas the plain read below sets it to the user's id. That is
    // how an edit differs from a new user.
    EXPECT_TRUE(c.AID().empty());
  }
  TUserEditC edit;
  ASSERT_TRUE(edit.ReadData(kClerk, false));
  EXPECT_EQ(edit.AID(), kClerk);
  EXPECT_EQ(edit.FData().S("au_LoginName"), "login店员");
  // A failed read returns false and leaves the defaults of a new user in place.
  TUserEditC unknown;
  EXPECT_FALSE(unknown.ReadData("A0000000000000000000000000000099", false));
  EXPECT_TRUE(unknown.FData().S("us_CNID").empty()) << "FData unchanged";
}

TEST_F(UserEditC, ThePasswordShowsAsTypedAndSavesToTheSameCipher) {
  TUserEditC c;
  ASSERT_TRUE(c.ReadData(kClerk, false));
  const std::string stored = c.FData().S("au_InitPass");
  const TUserInput in = c.ToInput();
  // quotes, slashes, backslashes and their full-width forms come back as typed
  EXPECT_EQ(in.LoginPass, "它's＇/／\\＼");
  // ToInput decrypts and FromInput encrypts again, so this holds only while the same text gives
  // the same cipher each time.
  c.FromInput(in, true);
  EXPECT_EQ(c.FData().S("au_InitPass"), stored) << "open and save change nothing";
  // the logon sends the same cipher for what is typed
  EXPECT_EQ(PassCipher("  它's＇/／\\＼ "), stored);
  EXPECT_EQ(PassText(stored), in.LoginPass);
}

TEST_F(UserEditC, ChecksBeforeASave) {
  // The name is checked first, so the row with everything empty reports ckName. A password is
  // required only with a logon name: "zs" with a blank password fails, while an empty or blank
  // logon name passes without one. Blanks count as empty throughout.
  struct {
    const char* name;
    const char* login;
    const char* pass;
    TUserEditC::TCheck want;
  } cases[] = {
      {"", "", "", TUserEditC::ckName},        {"  ", "x", "p", TUserEditC::ckName},
      {"张三", "zs", "  ", TUserEditC::ckPass}, {"张三", "zs", "p", TUserEditC::ckOk},
      {"张三", "", "", TUserEditC::ckOk},       {"张三", "  ", "", TUserEditC::ckOk},
  };
  for (const auto& c : cases) {
    TUserInput in;
    in.Name = c.name;
    in.LoginName = c.login;
    in.LoginPass = c.pass;
    EXPECT_EQ(TUserEditC::Check(in), c.want) << c.name << "|" << c.login << "|" << c.pass;
  }
}

TEST_F(UserEditC, ASaveTakesTheInputsAndTheRightsOnlyWhenTheyMayChange) {
  TUserEditC c;
  ASSERT_TRUE(c.ReadData(kMain, false));
  TUserInput in = c.ToInput();
  in.Name = " 老板娘 ";
  in.Tel = "13900000000";
  in.Add = "西街";
  in.Depots = "D3,D1";
  // The next three inputs differ from the stored rights on purpose, so the save with false shows
  // whether they are ignored and the save with true whether they are taken.
  in.RoleID = "B0000000000000000000000000000009";
  in.DeptID = "";
  in.AffltID = "7";
  in.AduIndex = 1;
  c.FromInput(in, false);  // the main user: rights boxes disabled
  // A reference to the controller's own data, so the later FromInput calls show through it without
  // fetching it again.
  const ISuperObject& d = c.FData();
  EXPECT_EQ(d.S("cn_Name"), "老板娘");
  // One telephone input fills two columns, cn_Tel and cne_PhnNum, which must stay equal.
  EXPECT_EQ(d.S("cn_Tel"), "13900000000");
  EXPECT_EQ(d.S("cne_PhnNum"), "13900000000");
  EXPECT_EQ(d.S("cne_Adr"), "西街");
  EXPECT_EQ(d.S("au_DefDepot"), "D3") << "the first ticked depot";
  EXPECT_EQ(d.I("au_IsNotAdu"), 1);
  EXPECT_EQ(d.S("au_RoleID"), kRole) << "kept";
  EXPECT_EQ(d.S("us_DeptID"), kRole) << "kept";
  // With the rights locked, the entered 7 is dropped and the branch of the logon is written; the
  // save with true below gives 7.
  EXPECT_EQ(d.I("us_AffltID"), 1) << "the current branch";
  c.FromInput(in, true);
  EXPECT_EQ(d.S("au_RoleID"), "B0000000000000000000000000000009");
  // An emptied department is written as empty and does not fall back to the old one.
  EXPECT_EQ(d.S("us_DeptID"), "");
  EXPECT_EQ(d.I("us_AffltID"), 7);
  in.Depots = "";
  c.FromInput(in, true);
  EXPECT_EQ(d.S("au_DefDepot"), "") << "no depot, no default";
}

// ---------------------------------------------------------------- the route

class UserRoute : public UserEditC {
 protected:
  // This override replaces the one of the base fixture, which has to be called for the rows and
  // routes to exist.
  void SetUp() override {
    UserEditC::SetUp();
    TUserRoute::SetDepotNamesHook([](const std::string& ids) { return "名:" + ids; });
  }
  // The hooks are static and outlive the fixture. The ones set here capture locals of a test by
  // reference, so they must be cleared before another test runs.
  void TearDown() override {
    TUserRoute::SetDepotNamesHook(nullptr);
    TUserRoute::SetDeptEditHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
  }
};

TEST_F(UserRoute, DisplayColumnsOfEachKindOfUser) {
  // In the first case prv_IsMain overrides the zero rights and the single depot, so the full texts
  // appear and the depot lookup is not used. The third lacks prv_Me, prv_Price and UBState: the
  // rights stay blank but the state reads 有效. The mark depends on a logon name being present, and
  // au_IsNotAdu is inverted, 0 giving 有.
  struct {
    const char* json;
    const char* mark;
    const char* me;
    const char* price;
    const char* depots;
    const char* state;
    const char* adu;
  } cases[] = {
      {R"({"au_LoginName":"a","prv_Name":"管理员","prv_IsMain":1,"prv_Me":0,"prv_Price":0,"au_DepotP":"D1","UBState":1,"au_IsNotAdu":0})",
       "&sgn5", "全部", "全权限", "所有仓库", "有效", "有"},
      {R"({"au_LoginName":"","prv_Name":"销售","prv_IsMain":0,"prv_Me":2,"prv_Price":3,"au_DepotP":"D1,D2","UBState":2,"au_IsNotAdu":1})",
       "", "本人及所在总/分店", "成本价,零售价", "名:D1,D2", "作废", "无"},
      {R"({"au_LoginName":"b","prv_Name":"","au_DepotP":"","au_IsNotAdu":0})", "&sgn5", "", "", "名:", "有效", "有"},
  };
  TUserRoute route(9002);
  ISuperObject rows = ISuperObject::Array();
  for (const auto& c : cases) rows.Add(ISuperObject::Parse(c.json));
  rows = route.AfterRead(rows);
  // Stops the test if rows were dropped or added, since the loop pairs rows and cases by index.
  ASSERT_EQ(rows.Length(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ISuperObject r = rows.At(i);
    EXPECT_EQ(r.S("cn_IsUser"), cases[i].mark) << i;
    EXPECT_EQ(r.S("Me"), cases[i].me) << i;
    EXPECT_EQ(r.S("Price"), cases[i].price) << i;
    EXPECT_EQ(r.S("DepotNM"), cases[i].depots) << i;
    EXPECT_EQ(r.S("StateNM"), cases[i].state) << i;
    EXPECT_EQ(r.S("IsAdu"), cases[i].adu) << i;
  }
}

TEST_F(UserRoute, PageCommandsOpenTheGroupListAndTheDepartmentDialog) {
  std::vector<int> opened;
  // The hook records the page type and reports success, so no real page is needed.
  TListRouteBase::SetOpenHook([&](int type, const std::string&, TOpenType, const ISuperObject&) {
    opened.push_back(type);
    return true;
  });
  int depts = 0;
  TUserRoute route(9002);
  EXPECT_EQ(route.ExcModule(ISuperObject::Object(), "T_Dept"), ISuperObject()) << "without the dialog nothing opens";
  // Counts the calls and returns true, as a dialog that changed something might.
  TUserRoute::SetDeptEditHook([&] { return ++depts > 0; });
  EXPECT_EQ(route.ExcModule(ISuperObject::Object(), "T_Dept"), ISuperObject());
  EXPECT_EQ(depts, 1);
  EXPECT_EQ(route.ExcModule(ISuperObject::Object(), "T_PriGroup"), ISuperObject());
  ISuperObject clerk = ISuperObject::Object();
  clerk.SetS("us_CNID", kClerk);
  route.ExcModule(clerk, "M_Edit");
  route.ExcModule(ISuperObject::Object(), "T_New");
  // The group list comes first, then the same editor type for editing and for a new user. The
  // department command adds nothing, as it goes through its own hook.
  EXPECT_EQ(opened, (std::vector<int>{9018, 951, 951}));
  EXPECT_EQ(route.LastID(), "");
}

}  // namespace
