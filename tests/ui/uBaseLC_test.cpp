// The list settings of a record group, read from a group row added to a real
// database copy: the four JSON columns, the indexed properties and the stops
// of malformed rows.
#include "ui/uBaseLC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/ListGroupRow.h"
#include "support/TestDB.h"
#include "support/TestTips.h"

namespace {

using TGroupCols = TListGroupRow;

// Every test adds its own group rows and reads them back by making a TBaseLC, which raises when a
// column is malformed. RecCatalog and UserMain are globals that may point at the fixture's
// catalogue or a test's locals, so TearDown clears both before the members are destroyed.
class BaseLCTest : public ::testing::Test {
 protected:
  void SetUp() override { RecCatalog = &catalog; }
  void TearDown() override {
    RecCatalog = nullptr;
    UserMain = nullptr;
  }
  // The query class and function are set on a copy, for every row alike, so a test cannot choose
  // them through its own TGroupCols. An id may be put again: some tests rewrite one row in a loop.
  void PutGroup(int id, const TGroupCols& c) {
    TGroupCols g = c;
    g.QryClass = "TTestListRoute";
    g.QryFun = "TTestRpt";
    PutListGroup(id, g);
  }
  static std::string StopOf(int id) {
    return Raised([id] { TBaseLC lc(id); });
  }

  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
};

TEST_F(BaseLCTest, ColumnsAndQueryConditionsOfTheRow) {
  TGroupCols c;
  c.ColHead = R"({"Count":2,"Col":[{"fld":"","cpt":"序"},{"fld":"sr_Code","cpt":"单号"}]})";
  c.MiBtn = R"([{"ID":1001,"PID":0,"Data":[]}])";
  c.TlBtn = R"([{"ID":12,"PID":0,"Data":[]},{"ID":13,"PID":0,"Data":[]}])";
  c.QryCon = R"({"IsCust":true,"IsCustT":true,"IsDate":true,"IsDateT":true,"IsDepot":true,"IsDepotT":true,
    "IsPay":true,"IsCmType":true,"IsGuy":true,"PaySK":true,"IsAcc":true,"IsExp":true,"IsWrOf":true,
    "CrmLevel":true,"Input":true,"DateOpt":true,"IsProState":true,"IsArrival":true,"IsDeliver":true,
    "IsOneDate":true,"IsNoSort":true,"IsOtherPay":true,"IsSelBox":true,"IsBrand":true,"IsDIM":true,"IsTag":true,
    "IsCustType":true,"IsSuppType":true,"IsCrmSource":true,
    "CustCpt":"供应商","CustTyp":"diSupp","CustTip":"输入供应商","CustTCpt":"客户","CustTTyp":"diCust",
    "CustTTip":"输入客户","DateC":"单据日期","DateF":"sr_Date","DateTC":"交货日期","DateTF":"sr_DateT",
    "DepotC":"仓库","DepotF":"sr_DepotID","DepotTC":"调入仓库","DepotTF":"sr_DepotIDT","PayP":"付款",
    "InvP":"入库","GuyF":"sr_GuyID","InputCpt":"备注","InputFld":"sr_Node","SelBoxCpt":"类型",
    "SelBoxList":"1=甲,2=乙","CustType":3})";
  PutGroup(4100, c);
  TBaseLC lc(4100);
  EXPECT_EQ(lc.TypeGID(), 4100);
  EXPECT_EQ(lc.ColHead().I("Count"), 2);
  EXPECT_EQ(lc.MiBtn().Length(), 1u);
  EXPECT_EQ(lc.Rt().Length(), 2u);
  EXPECT_EQ(TJons::S(lc.TypeGData(), "reg_ID"), "4100");

  // every switch named in the row reads true; IsProType is off while it is
  // missing, whatever the book says
  for (int i = 0; i <= TListGroup::bpIsCrmSource; ++i)
    EXPECT_EQ(lc.BoolProp(i), i != TListGroup::bpIsProType) << "switch " << i;
  // The row turns on twenty-nine switches and leaves out IsProType, thirty in all, numbered from
  // 0; so 30 is the first number past the end. Unknown numbers read false, they do not raise.
  for (int i : {-1, 30, 99}) EXPECT_FALSE(lc.BoolProp(i)) << i;

  // Not all of these come from the conditions: Name() and ReList() show what the row helper fills
  // in by itself, QryClass() and QryFun() what PutGroup() set.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {lc.Name(), "测试列表"},     {lc.CustCpt(), "供应商"},      {lc.CustTyp(), "diSupp"},
      {lc.CustTip(), "输入供应商"}, {lc.CustTCpt(), "客户"},       {lc.CustTTyp(), "diCust"},
      {lc.CustTTip(), "输入客户"},  {lc.DateC(), "单据日期"},      {lc.DateF(), "sr_Date"},
      {lc.DateTC(), "交货日期"},    {lc.DateTF(), "sr_DateT"},     {lc.DepotC(), "仓库"},
      {lc.DepotF(), "sr_DepotID"},  {lc.DepotTC(), "调入仓库"},    {lc.DepotTF(), "sr_DepotIDT"},
      {lc.PayP(), "付款"},          {lc.InvP(), "入库"},           {lc.ReList(), "101,102"},
      {lc.QryClass(), "TTestListRoute"}, {lc.GuyF(), "sr_GuyID"}, {lc.InputCpt(), "备注"},
      {lc.InputFld(), "sr_Node"},   {lc.QryFun(), "TTestRpt"},     {lc.SelBoxCpt(), "类型"},
      {lc.SelBoxList(), "1=甲,2=乙"}};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].first, texts[i].second) << i;
  for (int i : {-1, 25, 49, 51}) EXPECT_EQ(lc.StrProp(i), "") << i;
  EXPECT_EQ(lc.CustType(), 3);
  for (int i : {-1, 4, 9}) EXPECT_EQ(lc.IntProp(i), 0) << i;
}

TEST_F(BaseLCTest, GroupRowsHaveNoFundTypeNorPrintTemplate) {
  PutGroup(4101, {});
  TBaseLC lc(4101);  // made without a stop although the row has neither column
  EXPECT_EQ(lc.SbjJS(), 0);
  EXPECT_EQ(lc.PrintFileName(), "");
  EXPECT_EQ(lc.CustType(), 0);
  for (int i = 0; i <= TListGroup::bpIsCrmSource; ++i) EXPECT_FALSE(lc.BoolProp(i)) << i;
}

TEST_F(BaseLCTest, ProjectCategoryNeedsTheBookSwitchToo) {
  TGroupCols c;
  c.QryCon = R"({"IsProType":true})";
  PutGroup(4102, c);
  TUserMain pro, plain;
  pro.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsPro":1}})"));
  plain.InitData(ISuperObject::Parse(R"({"AccBook":{"ab_ID":1,"ab_IsPro":0}})"));
  // One object answers both ways: IsProType() looks at UserMain when it is called, so the same
  // settings follow a change of book. The row's own switch is on in both cases.
  TBaseLC lc(4102);
  UserMain = &plain;
  EXPECT_FALSE(lc.IsProType());
  UserMain = &pro;
  EXPECT_TRUE(lc.IsProType());
}

TEST_F(BaseLCTest, RecordTypesOfNewRows) {
  struct Case {
    std::string exc;
    int64_t re, ref;
  };
  // The text is split at the comma into the record type and the reference type. Spaces around a
  // number are dropped, and a part that is missing or not wholly a number reads 0 without spoiling
  // the other: "abc,121" gives 0 and 121, "101,12x" gives 101 and 0, not 12.
  const std::vector<Case> cases = {
      {"101,121", 101, 121}, {"105", 105, 0},  {"", 0, 0},        {"abc,121", 0, 121},
      {" 111 , 2 ", 111, 2},  {"101,", 101, 0}, {"101,12x", 101, 0},
  };
  for (const Case& k : cases) {
    TGroupCols c;
    c.ExcReID = k.exc;
    PutGroup(4103, c);
    TBaseLC lc(4103);
    EXPECT_EQ(lc.InvReID(), k.re) << k.exc;
    EXPECT_EQ(lc.InvRefID(), k.ref) << k.exc;
  }
}

TEST_F(BaseLCTest, MalformedColumnsStopWithTheirName) {
  struct Case {
    const char* what;
    TGroupCols cols;
    std::string stop;
  };
  // Applies a change to an otherwise well-formed row, so a case breaks just the columns it names.
  auto with = [](auto set) {
    TGroupCols c;
    set(c);
    return c;
  };
  // The column head and the conditions must be objects, the row menu and the tool buttons arrays.
  // Empty or blank text is refused, as is null. The checks end at the first bad column, so with
  // menu and buttons both bad the menu is named.
  const std::vector<Case> cases = {
      {"empty tool buttons", with([](TGroupCols& c) { c.TlBtn = ""; }), "reg_TlBtn无效"},
      {"blank tool buttons", with([](TGroupCols& c) { c.TlBtn = "  "; }), "reg_TlBtn无效"},
      {"object for tool buttons", with([](TGroupCols& c) { c.TlBtn = "{}"; }), "reg_TlBtn无效"},
      {"row menu not JSON", with([](TGroupCols& c) { c.MiBtn = "[1,"; }), "reg_MiBtn无效"},
      {"array for a column head", with([](TGroupCols& c) { c.ColHead = "[]"; }), "reg_ColHead无效"},
      {"text for conditions", with([](TGroupCols& c) { c.QryCon = "\"IsDate\""; }), "reg_QryCon无效"},
      {"null conditions", with([](TGroupCols& c) { c.QryCon = "null"; }), "reg_QryCon无效"},
      // the column head is read first, the tool buttons last
      {"all bad", with([](TGroupCols& c) { c.ColHead = c.MiBtn = c.QryCon = c.TlBtn = ""; }), "reg_ColHead无效"},
      {"menu and buttons bad", with([](TGroupCols& c) { c.MiBtn = "x"; c.TlBtn = "x"; }), "reg_MiBtn无效"},
      {"empty but well formed", TGroupCols{}, ""},
  };
  for (const Case& k : cases) {
    PutGroup(4104, k.cols);
    EXPECT_EQ(StopOf(4104), k.stop) << k.what;
  }
  // A missing row reads like one with empty columns and so stops at the first of them.
  EXPECT_EQ(StopOf(4999), "reg_ColHead无效");  // no row at all
}

TEST_F(BaseLCTest, ListRoutesReadTheirGroupThroughIt) {
  TGroupCols c;
  c.QryCon = R"({"PayP":"收款","IsNoSort":true})";
  PutGroup(4105, c);
  // Group 4105 has been stored by now, so the empty tool buttons only reach 4106.
  c.TlBtn = "";
  PutGroup(4106, c);
  // A route gets its group settings from a maker that has to be installed beforehand. It is shared
  // by all routes, so the test takes it out again at the end.
  TBaseLC::InstallGroupMaker();
  TListRouteBase route(4105);
  EXPECT_EQ(route.TypeGID(), 4105);
  EXPECT_EQ(route.ReType().Name(), "测试列表");
  EXPECT_EQ(route.ReType().PayP(), "收款");
  EXPECT_TRUE(route.ReType().IsNoSort());
  EXPECT_EQ(route.ReType().InvReID(), 101);
  // a route of a malformed group is not made
  EXPECT_EQ(Raised([] { TListRouteBase bad(4106); }), "reg_TlBtn无效");
  TListRouteBase::SetGroupMaker(nullptr);
}

}  // namespace

// The report pages of the catalogue as a user's group may see them: a group
// without the cost-price right sees no column valued at cost (the cost of
// sales and the profit, the stock's prices and values, the purchases'
// prices), and everything else as before; a group with the right, and an
// administrator group, see every column.
TEST(BaseLCCostTest, CostColumnsOfReportsOnlyForAGroupWithTheCostRight) {
  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
  RecCatalog = &catalog;
  // Makes the settings anew on each call, after UserMain has been set, so the columns are those of
  // the group being tried.
  auto fields = [](int group) {
    std::vector<std::string> out;
    TBaseLC lc(group);
    for (const ISuperObject& c : lc.ColHead().O("Col")) out.push_back(TJons::S(c, "fld"));
    return out;
  };
  auto has = [](const std::vector<std::string>& v, const std::string& f) {
    return std::find(v.begin(), v.end(), f) != v.end();
  };
  struct Case {
    int group;
    std::vector<std::string> cost;  // hidden without the right
    std::vector<std::string> kept;  // shown to every group
  };
  // The same names are cost in one report and not in another: 单价 and 金额 are hidden in 3101 and
  // 1102 but stay in 2102. A rule that went by the column name alone would fail here.
  const std::vector<Case> cases = {
      {2107, {"成本单价", "成本金额", "利润", "利润率"}, {"销售单价", "销售金额", "小计", "销售数量"}},
      {3101, {"单价", "金额"}, {"商品名称", "仓库", "数量"}},
      {3103, {"期初金额", "入库金额", "出库金额", "期末金额"}, {"期初数量", "入库数量", "期末数量"}},
      {1102, {"单价", "金额"}, {"单号", "数量"}},
      {2102, {}, {"单价", "金额", "数量"}},  // sales prices are not cost
  };
  struct Group {
    const char* what;
    const char* row;
    bool seesCost;
  };
  // prv_Price 1 carries the cost right; 0 and 2 do not. prv_IsMain 1 shows everything, even with
  // prv_Price 0.
  const Group groups[] = {
      {"clerk selling only", R"({"prv_IsMain":0,"prv_Price":2,"prv_Me":3})", false},
      {"clerk without prices", R"({"prv_IsMain":0,"prv_Price":0,"prv_Me":3})", false},
      {"clerk with the cost right", R"({"prv_IsMain":0,"prv_Price":1,"prv_Me":3})", true},
      {"administrators", R"({"prv_IsMain":1,"prv_Price":0,"prv_Me":3})", true},
  };
  for (const Group& g : groups) {
    TUserMain um;
    um.InitData(ISuperObject::Parse(std::string(R"({"AccBook":{"ab_ID":1},"RoleG":)") + g.row + "}"));
    UserMain = &um;
    for (const Case& k : cases) {
      const std::vector<std::string> f = fields(k.group);
      // Comparing with seesCost checks both ways: the column must be gone without the right and
      // present with it, so a misspelt name cannot pass unnoticed.
      for (const std::string& c : k.cost) EXPECT_EQ(has(f, c), g.seesCost) << g.what << ", group " << k.group << ": " << c;
      for (const std::string& c : k.kept) EXPECT_TRUE(has(f, c)) << g.what << ", group " << k.group << ": " << c;
    }
    UserMain = nullptr;
  }
  RecCatalog = nullptr;
}
