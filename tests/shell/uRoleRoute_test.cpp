// The list route of the permission groups: the display columns of every
// group row, the administrator group neither edited, copied nor changed in
// state, and the group editor (952) opened for the others.
#include "shell/uRoleRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestTips.h"

namespace {

struct RoleRouteTest : ::testing::Test {
  std::vector<std::string> opened;
  void SetUp() override {
    TListRouteBase::SetAskHook([](const std::string&) { return true; });
    TListRouteBase::SetOpenHook([this](int type, const std::string& id, TOpenType ot, const ISuperObject&) {
      opened.push_back(std::to_string(type) + "/" + id + "/" + (ot == otCopy ? "copy" : "node"));
      return false;
    });
  }
  void TearDown() override {
    TListRouteBase::SetAskHook(nullptr);
    TListRouteBase::SetOpenHook(nullptr);
  }
};

}  // namespace

TEST_F(RoleRouteTest, DisplayColumnsOfEveryGroup) {
  TRoleRoute route(9018);
  const ISuperObject rows = route.AfterRead(ISuperObject::Parse(R"([
    {"prv_ID": "A1", "prv_Name": "管理员", "prv_IsMain": 1, "prv_Me": 0, "prv_Price": 0, "State": 1},
    {"prv_ID": "B2", "prv_Name": "店员", "prv_IsMain": 0, "prv_Me": 0, "prv_Price": 0, "State": 1},
    {"prv_ID": "C3", "prv_Name": "店长", "prv_IsMain": 0, "prv_Me": 2, "prv_Price": 131, "State": 2},
    {"prv_ID": "D4", "prv_Name": "会计", "prv_IsMain": 0, "prv_Me": 3, "prv_Price": 5, "State": 1},
    {"prv_ID": "E5", "prv_Name": "主管", "prv_IsMain": 0, "prv_Me": 1, "prv_Price": 2, "State": 1}
  ])"));
  struct Expect {
    bool isMain;
    const char* node;
    const char* me;
    const char* price;
    const char* state;
  } const expected[] = {
      {true, "【不可修改】", "全部", "全权限", "有效"},
      {false, "", "自己", "", "有效"},
      {false, "", "本人及所在总/分店", "成本价,零售价,查看电话", "作废"},
      {false, "", "全部", "成本价,批发价", "有效"},
      {false, "", "本人及下属", "零售价", "有效"},
  };
  ASSERT_EQ(rows.Length(), 5u);
  for (size_t i = 0; i < rows.Length(); ++i) {
    const ISuperObject r = rows.At(i);
    const Expect& e = expected[i];
    EXPECT_EQ(r.B("IsMain"), e.isMain) << i;
    EXPECT_EQ(r.S("node"), e.node) << i;
    EXPECT_EQ(r.S("Me"), e.me) << i;
    EXPECT_EQ(r.S("Price"), e.price) << i;
    EXPECT_EQ(r.S("StateNM"), e.state) << i;
  }
  // a read that answers no rows shows an empty list
  EXPECT_EQ(route.AfterRead(ISuperObject()).Length(), 0u);
}

TEST_F(RoleRouteTest, TheAdministratorGroupIsNeitherEditedNorCopiedNorChanged) {
  TRoleRoute route(9018);
  const ISuperObject rows = route.AfterRead(ISuperObject::Parse(R"([
    {"prv_ID": "A1", "prv_IsMain": 1, "State": 1},
    {"prv_ID": "B2", "prv_IsMain": 0, "State": 1}
  ])"));
  for (const char* cmd : {"M_Edit", "M_Copy"}) {
    TipLog tips;
    EXPECT_TRUE(route.ExcModule(rows.At(0), cmd).IsNil()) << cmd;
    EXPECT_EQ(tips.tips, std::vector<std::string>{"管理员账号不需要修改！"}) << cmd;
  }
  // also a row as the grid hands it, without the display columns
  {
    TipLog tips;
    route.ExcModule(ISuperObject::Parse(R"({"prv_ID": "A1", "prv_IsMain": 1})"), "M_Edit");
    EXPECT_EQ(tips.tips, std::vector<std::string>{"管理员账号不需要修改！"});
  }
  EXPECT_TRUE(opened.empty());
  // its state stays: the base refuses before anything is asked or sent
  for (const char* cmd : {"M_Enable", "M_Delete", "M_ToVoid"}) {
    TipLog tips;
    EXPECT_TRUE(route.ExcModule(rows.At(0), cmd).IsNil()) << cmd;
    EXPECT_EQ(tips.tips.size(), 1u) << cmd;
  }

  // the other groups open the editor: new without an id, edit and copy with it
  route.ExcModule(rows.At(1), "M_Edit");
  route.ExcModule(rows.At(1), "M_Copy");
  route.ExcModule(ISuperObject::Object(), "T_New");
  EXPECT_EQ(opened, (std::vector<std::string>{"952/B2/node", "952/B2/copy", "952//node"}));
}
