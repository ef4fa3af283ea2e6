// The permission-group editor's data: rights spread from prv_Re onto the
// function rows and collected back from all of them, the copy rule, the
// price bits the group page does not show, and the function rows of a menu
// handed out in place (kinds 0, 2 and 99 alike).
#include "shell/uRoleEditC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Function rows of three menus: 2 (采购), 3 (销售) and 10 (系统设置), one of
// them an item that starts a new drop-down column (kind 99).
ISuperObject Functions() {
  return ISuperObject::Parse(R"([
    {"reg_ID": 2001, "reg_Name": "采购订单", "reg_MenuID": 2, "reg_Type": 0, "reg_Node": "a"},
    {"reg_ID": 2002, "reg_Name": "采购入库", "reg_MenuID": 2, "reg_Type": 2, "reg_Node": "b"},
    {"reg_ID": 3001, "reg_Name": "销售订单", "reg_MenuID": 3, "reg_Type": 0, "reg_Node": "c"},
    {"reg_ID": 3009, "reg_Name": "销售统计", "reg_MenuID": 3, "reg_Type": 99, "reg_Node": "d"},
    {"reg_ID": 9002, "reg_Name": "用户维护", "reg_MenuID": 10, "reg_Type": 0, "reg_Node": "e"}
  ])");
}

ISuperObject Answer(const std::string& zRole) {
  ISuperObject a = ISuperObject::Object();
  a.SetO("Role", ISuperObject::Parse(zRole));
  a.SetO("RG", Functions());
  return a;
}

std::vector<int64_t> Roles(const ISuperObject& zRows) {
  std::vector<int64_t> out;
  for (const ISuperObject& r : zRows) out.push_back(r.I("Role"));
  return out;
}

}  // namespace

TEST(RoleEditC, RightsAreSpreadFromTheRightsText) {
  struct Case {
    const char* re;
    std::vector<int64_t> roles;
  } const cases[] = {
      {"", {0, 0, 0, 0, 0}},                            // a group read without rights: nothing ticked
      {"not json", {0, 0, 0, 0, 0}},                    // a damaged text grants nothing
      {"[1, 2]", {0, 0, 0, 0, 0}},                      // not an object
      {R"({"2001": 1, "3001": 0})", {1, 0, 0, 0, 0}},   // 0 and missing are not granted
      {R"({"2002": 1, "3009": 1, "9002": 1})", {0, 1, 0, 1, 1}},
      {R"({"2001": "1", "3001": 2})", {1, 0, 2, 0, 0}},  // as the map holds it
  };
  for (const Case& c : cases) {
    const ISuperObject rows = Functions();
    TRoleEditC::SpreadRights(c.re, rows);
    EXPECT_EQ(Roles(rows), c.roles) << c.re;
    for (const ISuperObject& r : rows) {
      EXPECT_EQ(r.B("Sel"), r.I("Role") != 0) << c.re << " " << r.I("reg_ID");
      EXPECT_EQ(r.I("GROUP"), r.I("reg_Type")) << c.re;
    }
  }
}

TEST(RoleEditC, RightsAreCollectedFromEveryFunctionRow) {
  const ISuperObject rows = Functions();
  TRoleEditC::SpreadRights(R"({"2001": 1, "9002": 1})", rows);
  // only the 销售 page was opened: it ticks 3009 and the others keep their read value
  rows.At(3).SetI("Role", 1);
  const ISuperObject re = ISuperObject::Parse(TRoleEditC::CollectRights(rows));
  ASSERT_TRUE(re.IsObject());
  EXPECT_EQ(re.Count(), 5u) << "one member per function, granted or not";
  EXPECT_EQ(re.I("2001"), 1);
  EXPECT_EQ(re.I("2002"), 0);
  EXPECT_EQ(re.I("3001"), 0);
  EXPECT_EQ(re.I("3009"), 1) << "an item of kind 99 is granted like any other";
  EXPECT_EQ(re.I("9002"), 1);
  // and the text spreads back to the same ticks
  const ISuperObject again = Functions();
  TRoleEditC::SpreadRights(TRoleEditC::CollectRights(rows), again);
  EXPECT_EQ(Roles(again), Roles(rows));
}

TEST(RoleEditC, PriceBitsTheGroupPageDoesNotShowAreKept) {
  struct Case {
    int64_t old;
    bool cost, sell, phone;
    int64_t expected;
  } const cases[] = {
      {0, false, false, false, 0},
      {0, true, true, true, 1 | 2 | 128},
      {1 | 2 | 128, false, false, false, 0},
      {4 | 8 | 64, false, true, false, 2 | 4 | 8 | 64},        // wholesale, online, channel prices kept
      {255, true, false, true, 255 & ~2},                       // only the sales price taken away
      {16 | 32 | 256, true, false, false, 1 | 16 | 32 | 256},   // VIP, limit and a bit above 128 kept
  };
  for (const Case& c : cases)
    EXPECT_EQ(TRoleEditC::PriceBits(c.old, c.cost, c.sell, c.phone), c.expected)
        << c.old << " " << c.cost << c.sell << c.phone;
}

TEST(RoleEditC, ACopyKeepsScopeAndRightsWithoutIdAndWithTheCopyMark) {
  const std::string role = R"({"prv_ID": "0123456789ABCDEF0123456789ABCDEF", "prv_Name": "仓管",
      "prv_IsMain": 0, "prv_Me": 2, "prv_Price": 133, "prv_Re": "{\"2002\":1,\"3009\":1}", "State": 1})";
  TRoleEditC edit;
  edit.SetReadAnswer(Answer(role), false);
  EXPECT_EQ(edit.ACpation(), "仓管");
  EXPECT_EQ(edit.Data().S("prv_ID"), "0123456789ABCDEF0123456789ABCDEF");

  TRoleEditC copy;
  copy.SetReadAnswer(Answer(role), true);
  EXPECT_EQ(copy.Data().S("prv_ID"), "");
  EXPECT_EQ(copy.ACpation(), "仓管副本");
  EXPECT_EQ(copy.Data().I("prv_Me"), 2);
  EXPECT_EQ(copy.Data().I("prv_Price"), 133);
  EXPECT_EQ(Roles(copy.RGData()), (std::vector<int64_t>{0, 1, 0, 1, 0}));
}

TEST(RoleEditC, ANewGroupStartsFromTheTemplateRow) {
  for (const char* role : {"null", "[]"}) {
    TRoleEditC edit;
    edit.SetReadAnswer(Answer(role), false);
    EXPECT_EQ(edit.Data().S("prv_ID"), "") << role;
    EXPECT_EQ(edit.ACpation(), "") << role;
    EXPECT_EQ(edit.Data().I("prv_IsMain"), 0) << role;
    EXPECT_EQ(edit.Data().I("State"), 1) << role;
    EXPECT_TRUE(edit.Data().Has("prv_Re")) << role;
    EXPECT_EQ(Roles(edit.RGData()), (std::vector<int64_t>{0, 0, 0, 0, 0})) << role;
  }
}

TEST(RoleEditC, PagesGetTheRowsThemselves) {
  TRoleEditC edit;
  edit.SetReadAnswer(Answer(R"({"prv_Name": "店员", "prv_Re": ""})"), false);
  // the group page edits the group row in place
  edit.GetItems(TRoleEditC::cMainPage).SetS("prv_Name", "导购");
  EXPECT_EQ(edit.ACpation(), "导购");

  struct Case {
    int menu;
    std::vector<int64_t> ids;
  } const cases[] = {{2, {2001, 2002}}, {3, {3001, 3009}}, {10, {9002}}, {4, {}}, {8, {}}};
  for (const Case& c : cases) {
    const ISuperObject rows = edit.GetItems(c.menu);
    std::vector<int64_t> ids;
    for (const ISuperObject& r : rows) ids.push_back(r.I("reg_ID"));
    EXPECT_EQ(ids, c.ids) << "menu " << c.menu;
  }
  // a tick on the 销售 page lands in the rows the save collects
  edit.GetItems(3).At(1).SetI("Role", 1);
  EXPECT_EQ(ISuperObject::Parse(TRoleEditC::CollectRights(edit.RGData())).I("3009"), 1);
}
