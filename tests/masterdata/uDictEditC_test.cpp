// The dictionary editors' data against the real server binary: the demo
// company signs on online into a copy of the database; categories, income
// and expense items and money accounts are saved to the server first and
// come back as the server stored them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/uSQLiteDB.h"
#include "masterdata/uDictEditC.h"
#include "masterdata/uMasterdataRoutes.h"
#include "support/MainThreadLoop.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"

namespace {

constexpr const char* kFixedID = "FA00000000000000000000000000F001";

// A row as the tree editor adds it: a new tree id, not yet shown.
ISuperObject NewTreeRow(const std::string& zName, const std::string& zPID = "", int zType = 0) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("ct_ID", UserMain->SysCode());
  row.SetS("ct_PID", zPID);
  row.SetI("ct_Layer", 0);
  row.SetS("ct_Name", zName);
  row.SetI("State", 1);
  row.SetI("ct_Type", zType);
  return row;
}

ISuperObject ByName(const ISuperObject& zRows, const std::string& zName) {
  return TJons::GetJArrRow("ct_Name", zName, zRows);
}

class DictEditCTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }
  TDemoServer Demo;
};

// 其它收款项目 (9016) and 其它付款项目 (9015): a new item is sent with the
// sign of its side, group 4 and currency coefficient 6, comes back with an
// integer id of its own, and the lists hold items only, never a fund subject.
TEST_F(DictEditCTest, NewItemsComeBackWithIntegerIdsAndTheirSide) {
  struct Side {
    TDcItem Item;
    const char* Name;
    int Coe;
  } sides[] = {{diSbjOtIn, "租金收入", 1}, {diSbjOtOut, "网络费", -1}};
  std::set<int64_t> ids;
  for (const Side& side : sides) {
    SCOPED_TRACE(side.Name);
    TDSbjTypeC c;
    c.SetTypeID(side.Item);
    ASSERT_TRUE(c.ReadData());
    c.Data().Add(NewTreeRow(side.Name));
    const ISuperObject item = TJons::GetJArrRow("sc_Name", side.Name, c.SaveRows());
    ASSERT_TRUE(item);
    EXPECT_EQ(item.I("sc_Coe"), side.Coe);
    EXPECT_EQ(item.I("sc_IO"), side.Coe);
    EXPECT_EQ(item.I("sc_Group"), 4);
    EXPECT_EQ(item.I("sc_CoeCur"), 6);
    EXPECT_EQ(item.I("sc_Type"), 2);
    {
      TipLog tips;
      ASSERT_TRUE(c.SaveData(true)) << TFun::ListToStr(tips.tips, "|");
      EXPECT_EQ(tips.tips, std::vector<std::string>{"保存成功！"});
    }
    const ISuperObject back = ByName(c.Data(), side.Name);
    ASSERT_TRUE(back) << c.Data().AsJSon();
    ASSERT_EQ(back.O("sc_ID").DataType(), stInt) << back.AsJSon();
    EXPECT_GT(back.I("sc_ID"), 6104) << "past every shipped subject";
    EXPECT_EQ(back.S("ct_ID"), std::to_string(back.I("sc_ID")));
    ids.insert(back.I("sc_ID"));
    // stored here as the server's row
    const ISuperObject local = SQLiteDB->GetRow(diSbjcode, "sc_ID = " + std::to_string(back.I("sc_ID")), "*", "", false);
    ASSERT_TRUE(local);
    EXPECT_EQ(local.I("sc_Coe"), side.Coe);
    EXPECT_EQ(local.I("sc_Group"), 4);
    EXPECT_EQ(local.I("UserCode"), Demo.Ctx().E_ID());
    EXPECT_GT(local.I("UpdateCt"), 0);

    // read again, the item shows on its own side only; no fund subject shows
    TDSbjTypeC again;
    again.SetTypeID(side.Item);
    ASSERT_TRUE(again.ReadData());
    EXPECT_TRUE(ByName(again.Data(), side.Name));
    for (const ISuperObject& row : again.Data()) {
      EXPECT_EQ(row.I("sc_Type"), 2) << row.AsJSon();
      EXPECT_EQ(row.I("sc_Coe"), side.Coe) << row.AsJSon();
    }
  }
  EXPECT_EQ(ids.size(), 2u) << "each new item has an id of its own";

  // an item renamed and one deleted: the deleted one leaves the list and is
  // kept here as deleted
  TDSbjTypeC in;
  in.SetTypeID(diSbjOtIn);
  ASSERT_TRUE(in.ReadData());
  for (const ISuperObject& row : in.Data()) row.SetB("IsOld", true);  // as the tree shows them
  ISuperObject rent = ByName(in.Data(), "租金收入");
  const int64_t rentID = rent.I("sc_ID");
  rent.SetI("State", 0);
  in.Data().Add(NewTreeRow("赔偿收入"));
  ASSERT_TRUE(in.SaveData(false));
  EXPECT_FALSE(ByName(in.Data(), "租金收入"));
  EXPECT_TRUE(ByName(in.Data(), "赔偿收入"));
  EXPECT_EQ(SQLiteDB->GetRow(diSbjcode, "sc_ID = " + std::to_string(rentID), "*", "", false).I("State"), 0);
}

TEST_F(DictEditCTest, TheServerRewritesOnlyTheCompanysOwnItems) {
  struct Case {
    const char* what;
    const char* row;
  } cases[] = {
      {"a fund subject", R"({"sc_ID":1101,"sc_Name":"单据折扣","sc_Coe":1,"sc_Group":4,"State":1})"},
      {"a shipped item of every company", R"({"sc_ID":5101,"sc_Name":"运杂费","sc_Coe":-1,"sc_Group":4,"State":1})"},
      {"an id that is neither", R"({"sc_ID":"x'00' OR 1=1","sc_Name":"甲","sc_Coe":1,"State":1})"},
      {"no side", R"({"sc_ID":"","sc_Name":"乙","sc_Coe":0,"State":1})"},
      {"no name", R"({"sc_ID":"","sc_Name":"  ","sc_Coe":1,"State":1})"},
  };
  for (const Case& c : cases) {
    ISuperObject body = ISuperObject::Object();
    ISuperObject rows = ISuperObject::Array();
    rows.Add(ISuperObject::Parse(c.row));
    body.SetO("Data", rows);
    ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditSbjType", body, true);
    EXPECT_FALSE(answer.B("Result")) << c.what;
    EXPECT_EQ(answer.S("ResultMess"), "收支项目数据有误！") << c.what;
  }
  const ISuperObject fund = SQLiteDB->GetRow(diSbjcode, "sc_ID = 1101", "*", "", false);
  EXPECT_EQ(fund.I("sc_Coe"), -1) << "the fund subject is as shipped";
  EXPECT_EQ(fund.I("sc_Group"), 3);
}

// A category kind (商品类别, three levels): new rows at every level come back
// with their ids; a row moved under another takes the layers of its new
// place down its subtree; a deleted row leaves the list.
TEST_F(DictEditCTest, CategoryTreesAreSavedWithTheirLayers) {
  TDictEditC c;
  c.SetTypeID(diCmType);
  ASSERT_TRUE(c.ReadData());
  const size_t before = c.Data().Length();
  ISuperObject food = NewTreeRow("食品", "", 0);
  ISuperObject drink = NewTreeRow("饮料", food.S("ct_ID"), 0);
  ISuperObject juice = NewTreeRow("果汁", drink.S("ct_ID"), 0);
  ISuperObject office = NewTreeRow("办公", "", 0);
  for (const ISuperObject& r : {food, drink, juice, office}) c.Data().Add(r);
  ASSERT_TRUE(c.SaveData(false));
  ASSERT_EQ(c.Data().Length(), before + 4);
  for (const char* name : {"食品", "饮料", "果汁", "办公"}) {
    const ISuperObject row = ByName(c.Data(), name);
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(row.S("ct_ID").size(), 32u) << name;
    EXPECT_EQ(row.I("ct_Type"), 0) << name;
  }
  EXPECT_EQ(ByName(c.Data(), "果汁").I("ct_Layer"), 2);
  EXPECT_EQ(ByName(c.Data(), "果汁").S("ct_PID"), drink.S("ct_ID"));

  // 饮料 moved under 办公 as a drop does: only its own layer follows
  ISuperObject d = ByName(c.Data(), "饮料");
  d.SetS("ct_PID", office.S("ct_ID"));
  d.SetI("ct_Layer", 1);
  ByName(c.Data(), "食品").SetI("State", 0);
  ASSERT_TRUE(c.SaveData(false));
  EXPECT_FALSE(ByName(c.Data(), "食品"));
  EXPECT_EQ(ByName(c.Data(), "果汁").I("ct_Layer"), 2);
  TDictEditC again;
  again.SetTypeID(diCmType);
  ASSERT_TRUE(again.ReadData());
  EXPECT_EQ(ByName(again.Data(), "饮料").S("ct_PID"), office.S("ct_ID"));
  EXPECT_FALSE(ByName(again.Data(), "食品"));
  TDictEditC brands;
  brands.SetTypeID(diCmmBrand);
  ASSERT_TRUE(brands.ReadData());
  EXPECT_FALSE(ByName(brands.Data(), "办公")) << "each kind reads its own rows";

  // a row of another kind cannot be taken over; the rows stay to be sent again
  brands.Data().Add(ByName(again.Data(), "办公").Clone());
  TipLog tips;
  EXPECT_FALSE(brands.SaveData(true));
  ASSERT_EQ(tips.tips.size(), 1u);
  EXPECT_EQ(tips.tips[0], "保存失败！\r\n类别数据有误！");
  EXPECT_TRUE(ByName(brands.Data(), "办公"));
}

TEST(DictLayers, LayersFollowTheParentChain) {
  ISuperObject rows = ParseJson(R"([
    {"ct_ID":"A","ct_PID":"","ct_Layer":5},
    {"ct_ID":"B","ct_PID":"A","ct_Layer":0},
    {"ct_ID":"C","ct_PID":"B","ct_Layer":1},
    {"ct_ID":"D","ct_PID":"null","ct_Layer":3},
    {"ct_ID":"E","ct_PID":"GONE","ct_Layer":4},
    {"ct_ID":"F","ct_PID":"G","ct_Layer":7},
    {"ct_ID":"G","ct_PID":"F","ct_Layer":8}])");
  TDictEditC::FixLayers(rows);
  std::string layers;
  for (const ISuperObject& r : rows) layers += std::to_string(r.I("ct_Layer"));
  EXPECT_EQ(layers, "0120478") << "broken and circular chains keep their layers";
}

// 收支账户 (9017): a fixed account may be neither renamed nor deleted, on this
// side and on the server's; new accounts are completed by the server.
class AccountTypeCTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    EnsureCoreApp();
    RegisterMasterdataRoutes();
  }
  static std::string FixedRow() {
    return std::string("INSERT INTO b_fnaccount (fa_ID, fa_Fix, fa_Code, fa_Name, UserCode, AccBookID, AffltID, "
                       "UpdateCt, State) VALUES (x'") +
           kFixedID + "', 1, '001', '库存现金', 1, 1, 1, 1, 1)";
  }
  TDemoServer Demo{[](const std::string& store) {
    TSQLiteDB db(store);
    db.ExecSql(FixedRow());
  }};
  AccountTypeCTest() { SQLiteDB->ExecSql(FixedRow()); }
};

TEST_F(AccountTypeCTest, FixedAccountsKeepTheirNameAndNewOnesAreCompleted) {
  TDAccountTypeC c;
  ASSERT_TRUE(c.ReadData());
  ISuperObject fixed = ByName(c.Data(), "库存现金");
  ASSERT_TRUE(fixed) << c.Data().AsJSon();
  EXPECT_EQ(fixed.S("ct_ID"), kFixedID);
  EXPECT_EQ(TDAccountTypeC::LockMess(fixed), "系统固定账户不能删除或改名！");

  c.Data().Add(NewTreeRow("工商银行"));
  ASSERT_TRUE(c.SaveData(false));
  ISuperObject bank = ByName(c.Data(), "工商银行");
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank.I("fa_Fix"), 0);
  EXPECT_EQ(bank.S("fa_Code"), "002");
  EXPECT_EQ(TDAccountTypeC::LockMess(bank), "");
  EXPECT_EQ(c.Data().At(0).S("fa_Name"), "库存现金") << "fixed accounts first";

  // sent anyway, the server refuses: the rows stay to be mended
  struct Case {
    const char* what;
    std::function<void(TDAccountTypeC&)> change;
    const char* tip;
  } cases[] = {
      {"rename the fixed account", [](TDAccountTypeC& a) { ByName(a.Data(), "库存现金").SetS("ct_Name", "现金"); },
       "系统固定账户不能删除或改名！"},
      {"delete the fixed account", [](TDAccountTypeC& a) { ByName(a.Data(), "库存现金").SetI("State", 0); },
       "系统固定账户不能删除或改名！"},
      {"a second account of a name", [](TDAccountTypeC& a) { a.Data().Add(NewTreeRow("工商银行")); },
       "「工商银行」账户名称有重复，请修改！"},
  };
  for (const Case& cs : cases) {
    TDAccountTypeC a;
    ASSERT_TRUE(a.ReadData());
    cs.change(a);
    const size_t rows = a.Data().Length();
    TipLog tips;
    EXPECT_FALSE(a.SaveData(true)) << cs.what;
    EXPECT_EQ(tips.tips, std::vector<std::string>{cs.tip}) << cs.what;
    EXPECT_EQ(a.Data().Length(), rows) << cs.what;
  }
  const ISuperObject stored = SQLiteDB->GetRow(diFnAcc, std::string("fa_ID = x'") + kFixedID + "'", "*", "", false);
  EXPECT_EQ(stored.S("fa_Name"), "库存现金");
  EXPECT_EQ(stored.I("State"), 1);
}

}  // namespace
