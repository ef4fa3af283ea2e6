// The pick lists over a real database copy. The reader itself is part of the
// user-interface framework; its test lives with the master data because the
// unit-group list shows unit strings through the unit class that the
// master-data registration installs.
#include "ui/uReadListData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MasterFixture.h"
#include "core/uSQLMerge.h"
#include "shell/uUserMain.h"

namespace {

using fx::I;
using fx::Put;
using fx::S;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A row id made of a family letter pair and a number.
std::string Id(const char* zFamily, int n) {
  // Two letters and thirty zero-padded digits make 32 characters, which with the terminator fit
  // the buffer. Id("D4", 4) is "D4", then 29 zeros and a 4.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%030d", zFamily, n);
  return buf;
}
// Type 11 with row 2 gives the number 1102. The numbers of two types cannot meet as long as n
// stays below 100.
std::string TypeId(int type, int n) { return Id("7E", type * 100 + n); }

// (ID, Text) of every row, in order.
Pairs IdText(const ISuperObject& rows) {
  Pairs out;
  for (const ISuperObject& r : rows) out.emplace_back(TJons::S(r, "ID"), TJons::S(r, "Text"));
  return out;
}
// A set forgets both order and repeats, so whoever compares with it must check the row count
// separately.
std::set<std::pair<std::string, std::string>> AsSet(const Pairs& p) { return {p.begin(), p.end()}; }

class ReadListDataTest : public fx::MasterFixture {
protected:
  void SetUp() override {
    // The base fixture goes first: its categories, depots and user are expected in the lists below
    // although no Put here creates them.
    fx::MasterFixture::SetUp();
    // every dictionary kind: a top row, its child, and rows out of scope
    for (int t = 0; t <= 16; ++t) {
      // An empty pid makes a top row on layer 0, any other pid a child on layer 1. State, book and
      // company are parameters so that a single one can be put out of scope at a time.
      auto put = [&](int n, const char* name, const std::string& pid, int state, int book, int company) {
        Put(diType, {{"ct_ID", S(TypeId(t, n))},
                     {"ct_PID", S(pid)},
                     {"ct_Layer", I(pid.empty() ? 0 : 1)},
                     {"ct_Type", I(t)},
                     {"ct_Name", S(name + std::to_string(t))},
                     {"State", I(state)},
                     {"AccBookID", I(book)},
                     {"UserCode", I(company)}});
      };
      // Rows 1 and 2 are the valid pair. Each of the other four breaks one condition only: State
      // 2, State 0, book 2, company 2002. A list that loses one of its filters therefore shows
      // exactly the row named after it.
      put(1, "类", "", 1, 1, 1001);
      put(2, "子类", TypeId(t, 1), 1, 1, 1001);
      put(3, "作废", "", 2, 1, 1001);
      put(4, "删除", "", 0, 1, 1001);
      put(5, "别账套", "", 1, 2, 1001);
      put(6, "别家", "", 1, 1, 2002);
    }
    Put(diDepot, {{"dp_ID", S(D4)}, {"dp_Name", S("三仓")}});
    Put(diDepot, {{"dp_ID", S(Id("D5", 5))}, {"dp_Name", S("删除仓")}, {"State", I(0)}});

    Put(diRoleG, {{"prv_ID", S(Id("B0", 1))}, {"prv_Name", S("销售")}});
    Put(diRoleG, {{"prv_ID", S(Id("B0", 2))}, {"prv_Name", S("停用组")}, {"State", I(2)}});
    Put(diRoleG, {{"prv_ID", S(Id("B0", 3))}, {"prv_Name", S("别家组")}, {"UserCode", I(2002)}});

    Put(diAccBook, {{"ab_ID", I(1)}, {"ab_Name", S("默认账套")}, {"ab_IsMain", I(1)}});
    // This book carries AccBookID 2 and is still expected in the list, while the unit group with
    // AccBookID 2 further down is not: the list of books is not narrowed to the current book.
    Put(diAccBook, {{"ab_ID", I(2)}, {"ab_Name", S("分账套")}, {"AccBookID", I(2)}});
    Put(diAccBook, {{"ab_ID", I(3)}, {"ab_Name", S("旧账套")}, {"State", I(2)}});
    Put(diAccBook, {{"ab_ID", I(4)}, {"ab_Name", S("别家账套")}, {"UserCode", I(2002)}, {"ab_IsMain", I(1)}});

    // The stored string names the base unit and then factor:unit pairs; the list is expected to
    // show it as 个,盒(12个),箱(144个), while the cu_Unt member keeps the stored form.
    Put(diUnits, {{"cu_ID", S(Id("C0", 1))}, {"cu_Unt", S("个(12:盒;144:箱)")}});
    Put(diUnits, {{"cu_ID", S(Id("C0", 2))}, {"cu_Unt", S("支")}});
    Put(diUnits, {{"cu_ID", S(Id("C0", 3))}, {"cu_Unt", S("台")}, {"AccBookID", I(2)}});

    Put(diAF, {{"af_ID", I(1)}, {"af_Name", S("总部")}});
    Put(diAF, {{"af_ID", I(2)}, {"af_Name", S("分店")}});
    Put(diAF, {{"af_ID", I(3)}, {"af_Name", S("关店")}, {"State", I(2)}});

    // staff: users of branch 1 only
    const std::string u2 = Id("E2", 2), u3 = Id("E3", 3), u4 = Id("E4", 4);
    // Of the staff only this user may be listed. Each of the others fails on one point: u2 belongs
    // to branch 2, u3 has State 2, and u4 has no diUser row at all.
    Put(diUser, {{"us_CNID", S(fx::USR)}, {"us_AffltID", I(1)}});
    Put(diCust, {{"cn_ID", S(u2)}, {"cn_Name", S("分店员")}, {"cn_IsUser", I(1)}});
    Put(diUser, {{"us_CNID", S(u2)}, {"us_AffltID", I(2)}});
    Put(diCust, {{"cn_ID", S(u3)}, {"cn_Name", S("离职员")}, {"cn_IsUser", I(1)}, {"State", I(2)}});
    Put(diUser, {{"us_CNID", S(u3)}, {"us_AffltID", I(1)}});
    Put(diCust, {{"cn_ID", S(u4)}, {"cn_Name", S("未开户")}, {"cn_IsUser", I(1)}});

    Put(diProject, {{"pr_ID", S(Id("A7", 1))}, {"pr_BH", S("P001")}, {"pr_Name", S("仓库改造")}});
    // Without a pr_BH the text is still number, dash and name, so this project shows as "-无编号"
    // with the dash in front.
    Put(diProject, {{"pr_ID", S(Id("A7", 2))}, {"pr_Name", S("无编号")}});
    Put(diProject, {{"pr_ID", S(Id("A7", 3))}, {"pr_BH", S("P003")}, {"pr_Name", S("作废")}, {"State", I(2)}});

    Put(diFnAcc, {{"fa_ID", S(Id("FA", 1))}, {"fa_Name", S("现金")}});
    Put(diFnAcc, {{"fa_ID", S(Id("FA", 2))}, {"fa_Name", S("别账套银行")}, {"AccBookID", I(2)}});

    // The sign of sc_Coe decides the side: 1 puts 95001 in the income list, -1 puts 95002 in the
    // expense list, and the combined list holds both.
    Put(diSbjcode, {{"sc_ID", I(95001)}, {"sc_Name", S("利息收入")}, {"sc_Type", I(2)}, {"sc_Coe", I(1)}});
    Put(diSbjcode, {{"sc_ID", I(95002)}, {"sc_Name", S("快递费")}, {"sc_Type", I(2)}, {"sc_Coe", I(-1)}});
    Put(diSbjcode,
        {{"sc_ID", I(95003)}, {"sc_Name", S("停用费")}, {"sc_Type", I(2)}, {"sc_Coe", I(-1)}, {"State", I(2)}});

    // The table is emptied first so that these two rows are the whole list. The second has State 0
    // and is expected all the same, so this list must not filter by State.
    SQLiteDB->ExecSql("DELETE FROM " + TSqlMerge::T(diWrOf));
    SQLiteDB->ExecSql("INSERT INTO " + TSqlMerge::T(diWrOf) + " (re_ID, re_Name, State) VALUES " +
                      "(1, '应收冲应付', 1), (2, '预收冲应收', 0)");
  }
  // A test that is cut short by a fatal check or an exception may leave the global pointing at a
  // destroyed TUserMain; clearing it here keeps that from reaching the next test.
  void TearDown() override { UserMain = nullptr; }

  const std::string D4 = Id("D4", 4);
};

TEST_F(ReadListDataTest, EveryDatabaseListHoldsTheValidRowsOfTheCompanyAndBook) {
  // Builds the expected rows of the given dictionary types: for each type the top row and its
  // child, so {1, 2} gives four pairs.
  auto dict = [](std::initializer_list<int> types) {
    Pairs p;
    for (int t : types) {
      p.emplace_back(TypeId(t, 1), "类" + std::to_string(t));
      p.emplace_back(TypeId(t, 2), "子类" + std::to_string(t));
    }
    return p;
  };
  // the shipped income and expense items belong to every company and book
  const Pairs shippedIn = {{"6101", "运费收入"}, {"6102", "服务费"}, {"6103", "利息收入"}, {"6104", "其它收入"}};
  const Pairs shippedOut = {{"5101", "运杂费"}, {"5102", "装卸费"},   {"5103", "房租"},     {"5104", "水电费"},
                            {"5105", "工资"},   {"5106", "办公费"},   {"5107", "差旅费"},   {"5108", "其它支出"}};
  auto Join = [](const Pairs& a, const Pairs& b, const Pairs& c) {
    Pairs all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    return all;
  };
  // Type 0 also holds the two categories of the base fixture, so they are added to the pair made
  // in SetUp.
  Pairs cmType = dict({0});
  cmType.emplace_back(fx::T_ROOT, "饮具");
  cmType.emplace_back(fx::T_CUPS, "杯");
  // Two entries differ from the plain one-type lists: diCuSuType joins types 1 and 2, and diPro
  // shows only the top row of type 3 where diProAll shows its child too.
  const std::vector<std::pair<TDcItem, Pairs>> cases = {
      {diCmType, cmType},
      {diSuppType, dict({1})},
      {diCustType, dict({2})},
      {diCuSuType, dict({1, 2})},
      {diProAll, dict({3})},
      {diPro, {{TypeId(3, 1), "类3"}}},
      {diCmDIM, dict({4})},
      {diCmmBrand, dict({5})},
      {diCmmTag, dict({6})},
      {diCrmLvl, dict({7})},
      {diCrmComway, dict({8})},
      {diPurExp, dict({9})},
      {diSaleExp, dict({10})},
      {diDept, dict({11})},
      {diPrjType, dict({12})},
      {diGroupExp, dict({14})},
      {diCrmSource, dict({15})},
      {diLogst, dict({16})},
      {diRoleG, {{Id("B0", 1), "销售"}}},
      {diAccBook, {{"1", "[主]默认账套"}, {"2", "分账套"}}},
      {diUnits, {{Id("C0", 1), "个,盒(12个),箱(144个)"}, {Id("C0", 2), "支"}}},
      {diDepot, {{fx::D1, "主仓"}, {fx::D2, "分仓"}, {D4, "三仓"}}},
      {diAF, {{"1", "总部"}, {"2", "分店"}}},
      {diGuy, {{fx::USR, "赵六"}}},
      {diProject, {{Id("A7", 1), "P001-仓库改造"}, {Id("A7", 2), "-无编号"}}},
      {diFnAcc, {{Id("FA", 1), "现金"}}},
      {diSbjOtAll, Join(shippedIn, shippedOut, {{"95001", "利息收入"}, {"95002", "快递费"}})},
      {diSbjOtIn, Join(shippedIn, {}, {{"95001", "利息收入"}})},
      {diSbjOtOut, Join({}, shippedOut, {{"95002", "快递费"}})},
      {diWrOf, {{"1", "应收冲应付"}, {"2", "预收冲应收"}}},
  };
  for (const auto& [item, want] : cases) {
    ISuperObject rows = ReadListData(item);
    ASSERT_TRUE(rows.IsArray()) << TDcItemName(item);
    EXPECT_EQ(AsSet(IdText(rows)), AsSet(want)) << TDcItemName(item);
    // The set comparison above would accept a row listed twice, as a faulty join could give; the
    // count catches it.
    EXPECT_EQ(rows.Length(), want.size()) << TDcItemName(item);
    for (const ISuperObject& r : rows)  // every id is a text, whatever the column's type
      EXPECT_EQ(r.O("ID").DataType(), stString) << TDcItemName(item);
  }
}

TEST_F(ReadListDataTest, TreeListsCarryTheTreeMembers) {
  ISuperObject rows = ReadListData(diDept);
  // Type 11 is the one behind diDept, so the child looked up here is number 1102 and its parent
  // 1101.
  ISuperObject child = TJons::GetJArrRow("ID", TypeId(11, 2), rows);
  ASSERT_TRUE(child.IsObject());
  EXPECT_EQ(TJons::S(child, "ct_PID"), TypeId(11, 1));
  EXPECT_EQ(TJons::IV(child, "ct_Layer"), 1);
  EXPECT_EQ(TJons::IV(child, "ct_Type"), 11);
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("ID", TypeId(11, 1), rows), "ct_PID"), "");
  // the books say which is the main one, the unit groups keep their unit string
  EXPECT_EQ(TJons::IV(TJons::GetJArrRow("ID", "1", ReadListData(diAccBook)), "ab_IsMain"), 1);
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("ID", Id("C0", 1), ReadListData(diUnits)), "cu_Unt"), "个(12:盒;144:箱)");
}

TEST_F(ReadListDataTest, FixedListsAndListsThatDoNotExist) {
  const std::vector<std::pair<TDcItem, Pairs>> cases = {
      {diDepotP, {{"0", "无"}, {"1", "有"}}},
      {diPrjState,
       {{"筹备", "筹备"}, {"开工", "开工"}, {"验收", "验收"}, {"竣工", "竣工"}, {"返工", "返工"}, {"停工", "停工"}}},
      {diADType, {{"151", "组装"}, {"251", "拆解"}}},
      {diArrival, {{"1", "未到货"}, {"2", "部分到货"}, {"3", "已到货"}}},
      {diDeliver, {{"1", "未发货"}, {"2", "部分发货"}, {"3", "已发货"}}},
  };
  // These lists are compared as sequences, not as sets, so the order of the entries is part of
  // what is checked.
  for (const auto& [item, want] : cases) EXPECT_EQ(IdText(ReadListData(item)), want) << TDcItemName(item);

  for (TDcItem item : {diNode, diCmmdt, diCust, diSR, diAddress, diEnd}) {
    try {
      ReadListData(item);
      // Reached only when the call returned without throwing. An exception of a type not derived
      // from std::runtime_error passes the catch below and fails the test as well.
      ADD_FAILURE() << TDcItemName(item) << " gave a list";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "无此列表") << TDcItemName(item);
    }
  }
}

TEST_F(ReadListDataTest, ARestrictedUserSeesExactlyHisPermittedDepots) {
  struct Case {
    const char* who;
    bool isMain;
    std::string permitted;
    std::set<std::string> want;
  };
  const std::set<std::string> all = {fx::D1, fx::D2, D4};
  // The permitted ids are matched after trimming and without regard to case. A permission can only
  // narrow the list: fx::D3 and fx::DX are permitted in the second case but stay out. An empty
  // text permits nothing, the word "all" permits everything, and the main user sees all three
  // depots although his text names one.
  const std::vector<Case> cases = {
      {"restricted to two", false, fx::D1 + "," + D4, {fx::D1, D4}},
      {"lower-case ids, blanks, a voided and a foreign depot",
       false,
       " " + LowerCase(fx::D2) + " ," + fx::D3 + "," + fx::DX,
       {fx::D2}},
      {"restricted to none", false, "", {}},
      {"permitted all", false, "all", all},
      {"the main user", true, fx::D1, all},
  };
  for (const Case& c : cases) {
    TUserMain um;
    ISuperObject reply = NewJson();
    ISuperObject user = NewJson();
    user.SetI("us_IsMain", c.isMain ? 1 : 0);
    reply.SetO("User", user);
    ISuperObject book = NewJson();
    book.SetS("au_DepotP", c.permitted);
    reply.SetO("UserBook", book);
    um.InitData(reply);
    // um lives for one turn of the loop, so the global is set only around the read and cleared
    // before um is destroyed.
    UserMain = &um;
    std::set<std::string> got;
    for (const auto& [id, text] : IdText(ReadListData(diDepot))) got.insert(id);
    UserMain = nullptr;
    EXPECT_EQ(got, c.want) << c.who;
  }
}

TEST(StrTolist, SplitsListTexts) {
  // Commas and blanks both separate, and double quotes keep either inside an item, with a doubled
  // quote standing for one. The first = parts ID from Text, so "1=a=b" gives 1 and "a=b"; an item
  // without = serves as both. An empty place beside a comma is an item of its own, as in "A,", but
  // a text that is blank throughout gives no items.
  const std::vector<std::pair<std::string, Pairs>> cases = {
      {"1=现金,2=银行", {{"1", "现金"}, {"2", "银行"}}},
      {"A,B", {{"A", "A"}, {"B", "B"}}},
      {"", {}},
      {"   ", {}},
      {"甲 乙", {{"甲", "甲"}, {"乙", "乙"}}},
      {"\"甲 乙\",丙", {{"甲 乙", "甲 乙"}, {"丙", "丙"}}},
      {"\"a,b\"", {{"a,b", "a,b"}}},
      {"\"say \"\"hi\"\"\"", {{"say \"hi\"", "say \"hi\""}}},
      {" A , B ", {{"A", "A"}, {"B", "B"}}},
      {"A,,B", {{"A", "A"}, {"", ""}, {"B", "B"}}},
      {"A,", {{"A", "A"}, {"", ""}}},
      {"1=现金 2=银行", {{"1", "现金"}, {"2", "银行"}}},
      {"\"1=现金 柜台\",2=银行", {{"1", "现金 柜台"}, {"2", "银行"}}},
      {"1=a=b", {{"1", "a=b"}}},
      {"1=现金,其他", {{"1", "现金"}, {"其他", "其他"}}},
      {"=空", {{"", "空"}}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(IdText(TReadListData::StrTolist(text)), want) << text;
}

}  // namespace
