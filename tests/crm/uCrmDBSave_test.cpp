// The resource writes on a copy of the database file: a new resource and a
// stored one, states all or none, marks, and hostile id lists refused with
// nothing changed.
#include <gtest/gtest.h>

#include <string>

#include "CrmFixture.h"
#include "core/uDataPostEx.h"
#include "core/uUserContext.h"

using namespace crmfx;

namespace {

// Sends saves, states and marks to CrmDBSave through DataPostEx and then reads the stored rows,
// because the answer alone does not tell what was written. Requests written as JSON text go
// through Ask. The steps of a test build on each other: what one accepted request stored is the
// baseline that a later refused one must leave alone, so their order matters.
class CrmDBSave : public CrmFixture {
protected:
  static int64_t StateOf(const std::string& id) { return Resource(id).I("State"); }
  static ISuperObject Ask(const char* fun, const std::string& json) {
    return DataPostEx.Exe("CrmDBSave", fun, ISuperObject::Parse(json));
  }
};

TEST_F(CrmDBSave, NewResourceStartsFreshAndAStoredOneKeepsWhatItSends) {
  // The same row is saved twice. Without an id it makes a new resource, for which the mark, level,
  // count and creation day sent here are set aside; with R1's id those values are stored as sent.
  // NotAColumn must not make either save fail.
  ISuperObject row = ISuperObject::Parse(R"({"crn_Name":"新人","crn_PhnNum":"13900000001","crn_Sign":3,
      "crn_LevelID":")" + LV + R"(","crn_CCount":9,"crn_CTime":"2020-01-01","NotAColumn":1})");
  ASSERT_TRUE(DataPostEx.Exe("CrmDBSave", "ExSave", row).B("Result"));
  const ISuperObject made =
      SQLiteDB->GetRow(diCrmCust, "crn_PhnNum = '13900000001'", "*", "", false);
  ASSERT_TRUE(made);
  // The row carried no id, so the save made one: 32 hex digits, the text of 16 bytes.
  EXPECT_EQ(made.S("crn_ID").size(), 32u);
  EXPECT_EQ(made.S("crn_CTime"), TodayText());
  EXPECT_EQ(made.I("crn_Sign"), 0);
  EXPECT_EQ(made.S("crn_LevelID"), "");
  EXPECT_EQ(made.I("crn_CCount"), 0);
  EXPECT_EQ(made.I("UpdateCt"), 0);  // to be uploaded
  EXPECT_EQ(made.I("UserCode"), 1001);

  row.SetS("crn_ID", R1);
  row.SetS("crn_PhnNum", "13800000001");
  ASSERT_TRUE(DataPostEx.Exe("CrmDBSave", "ExSave", row).B("Result"));
  const ISuperObject kept = Resource(R1);
  EXPECT_EQ(kept.S("crn_Name"), "新人");
  EXPECT_EQ(kept.I("crn_Sign"), 3);
  EXPECT_EQ(kept.S("crn_LevelID"), LV);
  EXPECT_EQ(kept.I("crn_CCount"), 9);
  EXPECT_EQ(kept.S("crn_CTime"), "2020-01-01");

  // An id that is present but malformed must be refused; it is not the same as a missing id, which
  // means a new resource.
  const ISuperObject bad = DataPostEx.Exe("CrmDBSave", "ExSave", ISuperObject::Parse(R"({"crn_ID":"x'00'"})"));
  EXPECT_FALSE(bad.B("Result"));
}

TEST_F(CrmDBSave, BatchStateIsAllOrNothing) {
  ASSERT_TRUE(Ask("ExBatState", R"({"IDList":")" + R1 + "," + R3 + R"(","State":2})").B("Result"));
  EXPECT_EQ(StateOf(R1), 2);
  EXPECT_EQ(StateOf(R3), 2);
  EXPECT_EQ(Resource(R1).I("UpdateCt"), 0);

  // the second row cannot be written: the first stays as it was
  SQLiteDB->ExecSql("CREATE TRIGGER t_refuse BEFORE UPDATE OF State ON c_crmcust WHEN OLD.crn_ID = x'" + R4 +
                    "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // R1 stands at 2 and is asked to go to 1 together with R4. Reading 2 afterwards shows that its
  // change was not kept when R4 failed; a 1 would be half a batch.
  const ISuperObject failed = Ask("ExBatState", R"({"IDList":")" + R1 + "," + R4 + R"(","State":1})");
  EXPECT_FALSE(failed.B("Result"));
  EXPECT_FALSE(failed.S("ResultMess").empty());
  EXPECT_EQ(StateOf(R1), 2);
  EXPECT_EQ(StateOf(R4), 1);
  SQLiteDB->ExecSql("DROP TRIGGER t_refuse");

  // ids that are not ids, or no state: refused, nothing changed
  const std::string refused[] = {
      R"({"IDList":")" + R1 + R"(,x'00' OR 1=1","State":0})",
      R"({"IDList":"","State":0})",
      R"({"IDList":")" + R1 + R"("})",
      R"({"IDList":")" + R1 + R"(","State":9})",
  };
  // The third request has no State. Taken as 0 it would delete R1, so a missing state must be told
  // from a zero.
  for (const std::string& q : refused) EXPECT_FALSE(Ask("ExBatState", q).B("Result")) << q;
  EXPECT_EQ(StateOf(R1), 2);
  // The one row is the fixture's own deleted resource. Had the "OR 1=1" reached the SQL, the count
  // would have grown.
  EXPECT_EQ(SQLiteDB->GetValueI("SELECT COUNT(*) AS N FROM c_crmcust WHERE State = 0", "N"), 1);

  EXPECT_TRUE(Ask("ExState", R"({"crn_ID":")" + R1 + R"(","State":0})").B("Result"));
  EXPECT_EQ(StateOf(R1), 0);
  EXPECT_FALSE(Ask("ExState", R"({"crn_ID":"1 OR 1=1","State":0})").B("Result"));
}

TEST_F(CrmDBSave, MarksOfOneOrSeveralResources) {
  ASSERT_TRUE(Ask("ExSign", R"({"crn_ID":")" + R1 + R"(","crn_Sign":1,"crn_Name":"不写"})").B("Result"));
  EXPECT_EQ(Resource(R1).I("crn_Sign"), 1);
  EXPECT_EQ(Resource(R1).S("crn_Name"), "张三");  // the mark alone is written
  ASSERT_TRUE(Ask("ExBatSign", R"({"IDList":")" + R1 + "," + R3 + R"(","crn_Sign":5})").B("Result"));
  EXPECT_EQ(Resource(R1).I("crn_Sign"), 5);
  EXPECT_EQ(Resource(R3).I("crn_Sign"), 5);
  // One bad id refuses the whole list: R1 keeps its 5 although its own id is good.
  EXPECT_FALSE(Ask("ExBatSign", R"({"IDList":")" + R1 + R"(,zz","crn_Sign":0})").B("Result"));
  EXPECT_EQ(Resource(R1).I("crn_Sign"), 5);
}

}  // namespace
