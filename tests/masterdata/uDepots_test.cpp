// The depot cache over the depot read of a real database copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "core/uInitDataRow.h"
#include "masterdata/uDepots.h"
#include "shell/uUserMain.h"

namespace {

using fx::MasterFixture;

// Checks depot lookups, default-depot choice, row filtering and the prompt for bin positions
// against the depot rows the fixture supplies. A cache object loads its rows at the first lookup
// unless FillData has filled it beforehand, and then answers from memory, so tests build a fresh
// one to see changed data. Some tests point the globals UserMain and Depots at stack objects or
// install a static hook that captures a local; TearDown clears all three so that nothing dangling
// reaches the next test, even when an assertion ends a test early.
class DepotsTest : public MasterFixture {
protected:
  void TearDown() override {
    TDepots::SetOpenPosHook(nullptr);
    UserMain = nullptr;
    Depots = nullptr;
  }
};

TEST_F(DepotsTest, LooksUpTheValidDepotsOfTheBook) {
  TDepots depots;
  EXPECT_EQ(depots.GetIDToName(fx::D1), "主仓");
  EXPECT_EQ(depots.GetIDToName(fx::D2), "分仓");
  // voided, of another book, unknown, empty
  for (const std::string& id : {fx::D3, fx::DX, std::string("D8000000000000000000000000000008"), std::string()}) {
    EXPECT_EQ(depots.GetIDToName(id), "") << id;
    EXPECT_FALSE(depots.GetItem(id).has_value()) << id;
    EXPECT_FALSE(depots.GetIsPost(id)) << id;
  }
  EXPECT_EQ(depots.GetNameToID("分仓"), fx::D2);
  EXPECT_EQ(depots.GetNameToID("旧仓"), "");
  EXPECT_EQ(depots.GetList(), (std::vector<std::string>{fx::D1 + "=主仓", fx::D2 + "=分仓"}));
  // Names follow the order of the ids given, not the list order, and the empty entry between the
  // two commas is dropped.
  EXPECT_EQ(depots.IDListToNameList(fx::D2 + ",," + fx::D1), "分仓,主仓");
  // Unlike an empty entry, an id that finds no valid depot keeps its place as an empty name, so
  // D1,D3,D2 still gives three positions.
  EXPECT_EQ(depots.IDListToNameList(fx::D1 + "," + fx::D3 + "," + fx::D2), "主仓,,分仓");
  EXPECT_EQ(depots.IDListToNameList(""), "");
  EXPECT_TRUE(depots.GetIsPost(fx::D2));
  EXPECT_FALSE(depots.GetIsPost(fx::D1));
}

TEST_F(DepotsTest, RowDataCarriesTheManagerAndIsACopy) {
  TDepots depots;
  ISuperObject row = depots.GetItemData(fx::D2);
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("MngUser"), "赵六");
  EXPECT_EQ(depots.GetItemData(fx::D1).S("dp_Tel"), "0571-1");
  row.SetS("dp_Name", "改过");
  EXPECT_EQ(depots.GetIDToName(fx::D2), "分仓");
  EXPECT_TRUE(depots.GetItemData(fx::D3).IsNil());
}

TEST_F(DepotsTest, ReadOncePerSession) {
  TDepots depots;
  EXPECT_EQ(depots.GetIDToName(fx::D1), "主仓");
  // The row arrives after the lookup above has loaded the cache, so this object goes on missing it
  // while a new one finds it.
  fx::Put(diDepot, {{"dp_ID", fx::S("D5000000000000000000000000000005")}, {"dp_Name", fx::S("新仓")}});
  EXPECT_EQ(depots.GetNameToID("新仓"), "");
  TDepots next;
  EXPECT_EQ(next.GetNameToID("新仓"), "D5000000000000000000000000000005");
}

TEST_F(DepotsTest, DefaultDepotIsTheUsersElseTheSystemDepot) {
  {
    TDepots depots;
    EXPECT_EQ(depots.Def_ID(), fx::D1);
    EXPECT_EQ(depots.Def_Name(), "主仓");
  }
  TUserMain user;
  user.InitData(ISuperObject::Parse(R"({"User":{"au_DefDepot":")" + fx::D2 + R"("}})"));
  UserMain = &user;
  SetUserMainCtx(&logon);
  {
    TDepots depots;
    EXPECT_EQ(depots.Def_ID(), fx::D2);
    EXPECT_EQ(depots.Def_Name(), "分仓");
  }
  UserMain = nullptr;
  // neither a user depot nor a system depot
  SQLiteDB->ExecSql("UPDATE b_depot SET dp_System = 0");
  // A new object is needed here, since one loaded before the update would still hold the old
  // dp_System flags.
  TDepots none;
  EXPECT_EQ(none.Def_ID(), "");
  EXPECT_EQ(none.Def_Name(), "");
}

TEST_F(DepotsTest, FillDataKeepsOnlyValidRows) {
  TDepots depots;
  depots.FillData(ISuperObject::Parse(
      R"([{"dp_ID":"01","dp_Name":"甲","State":1},{"dp_ID":"02","dp_Name":"乙","State":2},
          {"dp_ID":"03","dp_Name":"丙","State":"1"},{"dp_ID":"04","dp_Name":"丁"}])"));
  // State counts as valid for the number 1 and the text "1"; 02 drops out with State 2 and 04 for
  // having no State.
  EXPECT_EQ(depots.GetList(), (std::vector<std::string>{"01=甲", "03=丙"}));
  // filled before the first lookup: the database is not read
  EXPECT_EQ(depots.GetIDToName(fx::D1), "");
}

TEST_F(DepotsTest, AsksForBinsOnlyWhenALineOfABinDepotHasNone) {
  std::vector<std::string> asked;
  TDepots::SetOpenPosHook([&](const std::string& depot, const ISuperObject&) { asked.push_back(depot); });
  TDepots depots;
  auto lines = [](const char* json) { return ISuperObject::Parse(json); };
  struct Case {
    std::string depot;
    const char* lines;
    // Both the expected return value and whether the hook runs. A line with an empty sre_CmID is
    // ignored even if its position is blank, and a missing sre_InvPos counts as blank.
    bool want;
  } cases[] = {
      {fx::D2, R"([{"sre_CmID":"AB","sre_InvPos":"A-01"},{"sre_CmID":"CD","sre_InvPos":""}])", true},
      {fx::D2, R"([{"sre_CmID":"AB","sre_InvPos":"A-01"},{"sre_CmID":"","sre_InvPos":""}])", false},
      {fx::D2, R"([{"sre_CmID":"AB"}])", true},
      {fx::D2, "[]", false},
      {fx::D1, R"([{"sre_CmID":"AB","sre_InvPos":""}])", false},
      {"", R"([{"sre_CmID":"AB","sre_InvPos":""}])", false},
  };
  for (const auto& c : cases) {
    // The hook appends to one vector shared by the cases, so earlier calls must go before
    // counting.
    asked.clear();
    EXPECT_EQ(depots.CheckInputPosSrE(c.depot, lines(c.lines)), c.want) << c.depot << " " << c.lines;
    EXPECT_EQ(asked.size(), c.want ? 1u : 0u);
  }
}

}  // namespace

namespace {

TEST_F(DepotsTest, NewDocumentRowsStartInTheDefaultDepot) {
  TDepots depots;
  Depots = &depots;
  ISuperObject row;
  NewRowIc(row);
  EXPECT_EQ(row.S("ic_DepotID"), fx::D1);
  Depots = nullptr;
  // The same row is passed again, so the empty id shows that the earlier D1 is overwritten when
  // there is no depot cache.
  NewRowIc(row);
  EXPECT_EQ(row.S("ic_DepotID"), "");
}

}  // namespace
