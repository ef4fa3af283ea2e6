// The settings window's menu without widgets: every id the dispatcher sends
// to the window finds its entry, and a click is ignored without the right,
// does nothing on the page shown, and makes the personal page anew.
#include "masterdata/uParamMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/uUserMain.h"
#include "support/TestDB.h"

namespace {

TEST(ParamMenu, EveryIdOfTheWindowFindsItsEntry) {
  std::set<std::string> classes;
  for (int64_t id : {9001, 9005, 9006, 9007, 9029, 9030, 9031, 9032, 9033}) {
    const TParamMenuItem* item = ParamMenuByID(id);
    ASSERT_NE(item, nullptr) << id;
    classes.insert(item->PageClass);
    ISuperObject pamm = ParamPamm(*item);
    EXPECT_EQ(pamm.S("Name"), item->Name);
    EXPECT_EQ(pamm.I("TypeID"), item->TypeID);
  }
  // The set drops repeats, so nine entries from nine ids prove that no two ids lead to the same
  // page class.
  EXPECT_EQ(classes.size(), 9u);
  EXPECT_EQ(ParamMenuByID(9002), nullptr);
  EXPECT_EQ(ParamPamm(*ParamMenuByID(9006)).I("MaxLayer"), 4);
}

TEST(ParamMenu, AClickIsDecidedByTheRightAndThePageShown) {
  const auto all = [](const TParamMenuItem&) { return true; };
  const auto no9006 = [](const TParamMenuItem& i) { return i.ID != 9006; };
  struct Case {
    const char* what;
    int64_t id;
    const char* shown;
    bool right9006;
    TParamClick expected;
  } cases[] = {
      {"another page", 9006, "企业信息", true, pckNew},
      {"nothing shown yet", 9001, "", true, pckNew},
      {"the page shown", 9001, "企业信息", true, pckSame},
      {"the personal page is made anew", 9005, "个性化参数", true, pckNew},
      {"no right: nothing", 9006, "企业信息", false, pckNone},
      {"no right even when shown", 9006, "多账套管理", false, pckNone},
  };
  // The two lambdas have different closure types, so the conditional operator finds no common type
  // by itself; wrapping one in std::function gives the other something to convert to.
  for (const Case& c : cases)
    EXPECT_EQ(ParamClickOf(*ParamMenuByID(c.id), c.shown, c.right9006 ? std::function<bool(const TParamMenuItem&)>(all)
                                                                       : no9006),
              c.expected)
        << c.what;
}

TEST(ParamMenu, TheRightComesFromThePermissionGroup) {
  TTestDB db;
  TUserMain user;
  UserMain = &user;
  // prv_Re is JSON text held inside a JSON string, hence the escaped quotes. An entry of 1 grants
  // the page and an entry of 0 refuses it.
  user.Role().InitData(ISuperObject::Parse(R"({"prv_Re":"{\"9001\":1,\"9006\":0}"})"), nullptr);
  EXPECT_TRUE(ParamHasRight(*ParamMenuByID(9001)));
  EXPECT_FALSE(ParamHasRight(*ParamMenuByID(9006)));
  EXPECT_FALSE(ParamHasRight(*ParamMenuByID(9007))) << "missing from the map";
  // The same role is filled again, now with prv_IsMain and no map, so 9006, refused a moment ago,
  // passes on that flag alone.
  user.Role().InitData(ISuperObject::Parse(R"({"prv_IsMain":1})"), nullptr);
  EXPECT_TRUE(ParamHasRight(*ParamMenuByID(9006))) << "administrators";
  // The global points at a local of this test, so it must be cleared before the local goes; the
  // check below also covers the null case.
  UserMain = nullptr;
  EXPECT_FALSE(ParamHasRight(*ParamMenuByID(9001))) << "nobody signed on";
}

}  // namespace
