/*
 * Checks static helpers that map a state and flag, read JSON fields, build result objects and
 * split ID lists, with no database opened. Most tests loop over a table of inputs and print the
 * failing one; the EXPECT checks don't stop the loop, so one bad row doesn't hide the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/uBaseDB.h"
#include "core/uBaseDBRoute.h"

// Only state 1 reacts to the flag here: it stays 1 with flag 1 and becomes 5 with 0 or 2.
TEST(BaseDB, GetAudStateHoldsOnlyValidItemsOfUnauditedDocuments) {
  struct Case { int64_t state, flag, want; };
  const Case cases[] = {
      {1, 0, 5}, {1, 1, 1}, {1, 2, 5}, {2, 0, 2}, {0, 0, 0}, {5, 0, 5}, {-1, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TBaseDB::GetAudState(c.state, c.flag), c.want) << c.state << "," << c.flag;
}

TEST(BaseDB, GetDataSReadsDataWhenItHasMembersElseTopLevel) {
  struct Case { const char* json; const char* want; };
  const Case cases[] = {
      {R"({"Data":{"a":"inner"},"a":"top"})", "inner"},
      {R"({"Data":{"b":"x"},"a":"top"})", ""},  // Data decides even without the key
      {R"({"Data":{},"a":"top"})", "top"},
      {R"({"Data":null,"a":"top"})", "top"},
      {R"({"Data":"","a":"top"})", "top"},
      {R"({"a":"top"})", "top"},
      {R"({"Data":{"a":12},"a":"top"})", "12"},
      {R"({})", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TBaseDB::GetDataS(ISuperObject::Parse(c.json), "a"), c.want) << c.json;
  // A default-constructed object, not a parsed {}, must also give empty text.
  EXPECT_EQ(TBaseDB::GetDataS(ISuperObject(), "a"), "");
}

TEST(BaseDB, ResultObjectsCarryFlagAndMessage) {
  ISuperObject f = TBaseDB::ResultFalse("库存不足");
  EXPECT_FALSE(f.B("Result"));
  EXPECT_EQ(f.S("ResultMess"), "库存不足");
  ISuperObject t = TBaseDB::ResultTrue("");
  EXPECT_TRUE(t.B("Result"));
  // An empty message must still leave its key in the object, so presence is checked.
  EXPECT_TRUE(t.Has("ResultMess"));
  EXPECT_EQ(TBaseDB::NewJson().Count(), 0u);
  EXPECT_EQ(TBaseDB::NewJson().DataType(), stObject);
}

TEST(BaseDBRoute, GetIDListSplitsAndRefusesAnEmptyList) {
  using V = std::vector<std::string>;
  struct Case { const char* json; V want; };
  const std::vector<Case> cases = {
      {R"({"IDList":"A1,B2,C3"})", {"A1", "B2", "C3"}},
      {R"({"IDList":"A1"})", {"A1"}},
      {R"({"IDList":"A1,,B2,"})", {"A1", "B2"}},
      {R"({"IDList":" A1 , B2"})", {"A1", "B2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TBaseDBRoute::GetIDList(ISuperObject::Parse(c.json)), c.want) << c.json;

  // The list ",," has separators but no ID left once empty pieces are dropped, so it is refused
  // like a missing one.
  for (const char* bad : {R"({"IDList":""})", R"({})", R"({"IDList":",,"})"}) {
    try {
      TBaseDBRoute::GetIDList(ISuperObject::Parse(bad));
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "请选择操作记录！");
    }
  }
}
