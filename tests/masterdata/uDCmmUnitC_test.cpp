// The unit-group page's data against the real server binary: the demo
// company signs on online, adds and deletes groups, and the save stores them
// on the server first and locally as the server's rows; the server refuses
// malformed rows, and a save without the server keeps the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/uSQLiteDB.h"
#include "masterdata/uDCmmUnitC.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

class DCmmUnitCTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }

  static ISuperObject LocalRow(const std::string& unit) {
    return SQLiteDB->GetRow(diUnits, "cu_Unt = '" + unit + "'", "*", "", false);
  }

  TDemoServer Demo;
};

TEST_F(DCmmUnitCTest, NewGroupsAreStoredOnTheServerFirstAndDeletedOnesLeaveTheList) {
  TDCmmUnitC c;
  ASSERT_TRUE(c.ReadData());
  const size_t before = c.Data().Length();

  ISuperObject box = c.AddRow("个(12:盒;144:箱)");
  EXPECT_EQ(box.S("cu_ID"), "");
  EXPECT_EQ(box.I("State"), 1);
  EXPECT_EQ(box.I("cu_isUnt"), 1);
  EXPECT_EQ(box.S("BaseUnit"), "个");
  EXPECT_EQ(box.S("AuxUnit_1"), "盒(12个)");
  EXPECT_EQ(box.S("AuxUnit_2"), "箱(144个)");
  EXPECT_EQ(box.S("AuxUnit_3"), "");
  EXPECT_EQ(box.S("Name"), "个(12:盒;144:箱)");
  c.AddRow("支");
  {
    TipLog tips;
    ASSERT_TRUE(c.SaveData(true)) << TFun::ListToStr(tips.tips, "|");
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存成功！"}));
  }
  ASSERT_EQ(c.Data().Length(), before + 2);
  for (const ISuperObject& row : c.Data()) {
    EXPECT_EQ(row.S("cu_ID").size(), 32u) << row.AsJSon();
    EXPECT_FALSE(row.S("BaseUnit").empty()) << "the answered rows are dressed again";
  }
  // written locally as the server's rows: stamped by the server's counter
  ISuperObject stored = LocalRow("个(12:盒;144:箱)");
  ASSERT_TRUE(stored);
  EXPECT_GT(stored.I("UpdateCt"), 0);
  EXPECT_EQ(stored.I("cu_isUnt"), 1);
  EXPECT_EQ(stored.I("UserCode"), Demo.Ctx().E_ID());
  EXPECT_EQ(stored.I("AccBookID"), Demo.Ctx().B_ID());

  // a stored group is marked, a group not yet saved leaves at once
  ISuperObject piece = TJons::GetJArrRow("cu_Unt", "支", c.Data());
  ASSERT_TRUE(piece);
  c.DelRow(piece);
  EXPECT_EQ(piece.I("State"), 0);
  ISuperObject fresh = c.AddRow("瓶(6:提)");
  c.DelRow(fresh);
  EXPECT_FALSE(TJons::GetJArrRow("cu_Unt", "瓶(6:提)", c.Data()));
  EXPECT_EQ(c.Data().Length(), before + 2);

  ASSERT_TRUE(c.SaveData(false));
  EXPECT_EQ(c.Data().Length(), before + 1);
  EXPECT_FALSE(TJons::GetJArrRow("cu_Unt", "支", c.Data()));
  EXPECT_EQ(LocalRow("支").I("State"), 0) << "kept locally as deleted";
  EXPECT_FALSE(LocalRow("瓶(6:提)"));

  TDCmmUnitC again;
  ASSERT_TRUE(again.ReadData());
  EXPECT_EQ(again.Data().Length(), before + 1);
  EXPECT_TRUE(TJons::GetJArrRow("cu_Unt", "个(12:盒;144:箱)", again.Data()));
}

TEST_F(DCmmUnitCTest, RefusedOrUnreachableSavesKeepTheList) {
  // rows the server cannot store: refused, nothing written here
  ISuperObject bad = ISuperObject::Parse(R"({"Data":[{"cu_ID":"x'00' OR 1=1","cu_Unt":"个","State":1}]})");
  ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditUnit", bad, true);
  EXPECT_FALSE(answer.B("Result"));
  EXPECT_EQ(answer.S("ResultMess"), "计量单位数据有误！");
  EXPECT_FALSE(LocalRow("个"));

  TDCmmUnitC c;
  ASSERT_TRUE(c.ReadData());
  const size_t before = c.Data().Length();
  c.AddRow("包");
  Demo.Srv().Stop();
  TipLog tips;
  EXPECT_FALSE(c.SaveData(true));
  ASSERT_FALSE(tips.tips.empty());
  EXPECT_EQ(tips.tips.back().rfind("保存失败！", 0), 0u) << tips.tips.back();
  ASSERT_EQ(c.Data().Length(), before + 1);
  EXPECT_TRUE(TJons::GetJArrRow("cu_Unt", "包", c.Data())) << "the new group is still there to save again";
  EXPECT_FALSE(LocalRow("包"));
}

}  // namespace
