// Partner type-ahead reads through the request gateway on a real database copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MasterFixture.h"

namespace {

using fx::MasterFixture;

class CustDBReadTest : public MasterFixture {
protected:
  ISuperObject Tip(const std::string& json) {
    return DataPostEx.Exe("CustDBRead", "ExTipData", ISuperObject::Parse(json));
  }
  static std::set<std::string> Ids(const ISuperObject& rows) {
    std::set<std::string> ids;
    for (const ISuperObject& row : TJons::Arr(rows)) ids.insert(row.S("cn_ID"));
    return ids;
  }
};

TEST_F(CustDBReadTest, OnePartnerByID) {
  ISuperObject row = Tip(R"({"ID":")" + fx::K1 + R"("})");
  ASSERT_TRUE(TJons::IsValid(row, true));
  EXPECT_EQ(row.S("OName"), "张三");
  EXPECT_EQ(row.S("cn_Name"), "张三-三和商行");
  EXPECT_EQ(row.S("Name"), "张三-三和商行");
  EXPECT_EQ(row.S("ID"), fx::K1);
  EXPECT_EQ(row.S("Value"), "K001");
  // a voided partner is still read by its id
  EXPECT_EQ(Tip(R"({"ID":")" + fx::OFF + R"("})").S("OName"), "张飞");

  for (const char* id : {"A8000000000000000000000000000008", "not an id"}) {
    ISuperObject refused = Tip(std::string(R"({"ID":")") + id + R"("})");
    EXPECT_FALSE(TJons::IsValid(refused)) << id;
    EXPECT_EQ(refused.S("ResultMess"), "往来单位无效！") << id;
  }
}

TEST_F(CustDBReadTest, PickListsByKindTextCategoryAndSystemRows) {
  struct Case {
    std::string query;
    std::set<std::string> want;
  } cases[] = {
      {R"({"TypeID":0})", {fx::K1, fx::K3, fx::S1, fx::WALK}},
      {R"({"TypeID":1})", {fx::K1, fx::K3, fx::WALK}},
      {R"({"TypeID":1,"NoSys":true})", {fx::K1, fx::K3}},
      {R"({"TypeID":2})", {fx::S1}},
      {R"({"TypeID":3})", {fx::USR}},
      {R"({"TypeID":6})", {fx::S1, fx::USR}},
      {R"({"TypeID":7})", {fx::K1, fx::K3, fx::WALK, fx::USR}},
      {R"({"TypeID":4})", {fx::K1, fx::K3, fx::S1, fx::WALK, fx::USR}},  // no kind condition
      {R"({"TypeID":0,"Text":"K00"})", {fx::K1, fx::K3, fx::WALK}},      // code
      {R"({"TypeID":0,"Text":"张"})", {fx::K1}},                         // name (the voided one is left out)
      {R"({"TypeID":0,"Text":"ls"})", {fx::K3}},                         // mnemonic
      {R"({"TypeID":0,"Text":"三和"})", {}},                             // the company name is not searched
      {R"({"TypeID":1,"Type":")" + fx::T_CUPS + R"("})", {fx::K1}},
      {R"({"TypeID":1,"IsCustA":true,"Text":"张"})", {fx::K1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ids(Tip(c.query)), c.want) << c.query;

  ISuperObject rows = Tip(R"({"TypeID":1,"Text":"张","IsCustA":true})");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("cn_Name"), "张三-三和商行");
  EXPECT_EQ(rows.At(0).S("OName"), "张三");
  EXPECT_EQ(rows.At(0).S("cne_PhnNum"), "13800000001");
}

}  // namespace
