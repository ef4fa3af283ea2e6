// Unit names and ratio texts (the check the unit dialog and the importer
// share), and the unit groups held in memory on a real database copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterFixture.h"
#include "masterdata/uUintClass.h"
#include "masterdata/uUnitListClass.h"

namespace {

using fx::I;
using fx::MasterFixture;
using fx::Put;
using fx::S;

struct NamesCase {
  std::vector<std::string> names;  // base first
  int refused;                     // index of the first refused name, -1: all pass
};

TEST(TUnitNamesTest, GrammarCharactersAndRepeatsAreRefused) {
  const NamesCase cases[] = {
      {{"个", "盒", "箱"}, -1},
      {{"个", "", "箱", ""}, -1},  // pairs left out are skipped
      {{"个(散)", "盒"}, 0},
      {{"个", "盒)"}, 1},
      {{"个", "盒", "大;箱"}, 2},
      {{"个", "12:盒"}, 1},
      {{"个", "盒,箱"}, 1},
      {{"个", "盒", "箱", "个"}, 3},  // the base unit again
      {{"个", "盒", "盒"}, 2},
      {{"瓶", "（箱）", "箱："}, -1},  // full-width signs do not break the string
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TFun::ListToStr(c.names, "|"));
    EXPECT_EQ(TUnit::CheckUnitNames(c.names), c.refused);
  }
  EXPECT_STREQ(TUnit::kUnitNameErr, "计量单位名称不能包含 ( ) ; : , 或重复！");
}

TEST(TUnitNamesTest, WholeUnitStringsAreCheckedAsTheImporterReadsThem) {
  const std::pair<const char*, bool> cases[] = {
      {"个", true},
      {"个(12:盒;144:箱)", true},
      {"个(12:盒;12:个)", false},     // the base unit as an auxiliary unit
      {"个(12:盒;24:盒)", false},     // one name twice: the second is unreachable
      {"个(12:盒:大)", false},        // a colon inside the name
      {"个(12:盒)箱", false},         // text after the group
      {"个(12:盒;144)", false},       // an item without a name is lost
      {"个(:盒)", false},             // no ratio
      {"个,只", false},
      {"", false},
  };
  for (const auto& [text, ok] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TUnit::CheckUnitStr(text), ok);
  }
}

TEST(TUnitNamesTest, RatiosAreWrittenInTheirShortestForm) {
  const std::pair<const char*, const char*> ratios[] = {
      {"12.0000", "12"}, {"12", "12"}, {"2.50", "2.5"}, {"0012.5000", "12.5"}, {"1.3333", "1.3333"},
      {"abc", "abc"},  // not a number: left for the check to refuse
  };
  for (const auto& [in, out] : ratios) EXPECT_EQ(TUnit::RatioText(in), out) << in;

  // what the dialog's four-decimal boxes hand in
  TUnit u;
  u.SetUnit("个", "盒", "12.0000", "箱", "144.0000", "", "1.0000", "", "", true);
  EXPECT_EQ(u.UnitName(), "个(12:盒;144:箱)");
  EXPECT_EQ(u.UnitRCaptions(), "个,盒(12个),箱(144个)");

  EXPECT_EQ(TUnit::NormalUnitName("个(12.0000:盒;144.00:箱)"), "个(12:盒;144:箱)");
  EXPECT_EQ(TUnit::NormalUnitName("个"), "个");
}

class TUnitListTest : public MasterFixture {
protected:
  void SetUp() override {
    MasterFixture::SetUp();
    Put(diUnits, {{"cu_ID", S(kBox)}, {"cu_Unt", S("个(12:盒;144:箱)")}, {"cu_isUnt", I(1)}});
    // stored by an older version with the ratios as the boxes showed them
    Put(diUnits, {{"cu_ID", S(kBottle)}, {"cu_Unt", S("瓶(6.0000:提)")}, {"cu_isUnt", I(1)}});
    Put(diUnits, {{"cu_ID", S(kPiece)}, {"cu_Unt", S("支")}});
    Put(diUnits, {{"cu_ID", S(kGone)}, {"cu_Unt", S("台")}, {"State", I(0)}});
    Put(diUnits, {{"cu_ID", S(kOtherBook)}, {"cu_Unt", S("件")}, {"AccBookID", I(2)}});
  }
  const std::string kBox = "0A000000000000000000000000000001";
  const std::string kBottle = "0A000000000000000000000000000002";
  const std::string kPiece = "0A000000000000000000000000000003";
  const std::string kGone = "0A000000000000000000000000000004";
  const std::string kOtherBook = "0A000000000000000000000000000005";
};

TEST_F(TUnitListTest, ReadsTheBooksGroupsAndRecognisesAnyRatioForm) {
  TUnitList list;
  list.SetIsEdit(true);
  ASSERT_TRUE(list.ReadFromDataBase());
  EXPECT_FALSE(list.IsEdit());
  ASSERT_EQ(list.Count(), 3) << "valid groups of the book only";

  const std::pair<const char*, const std::string*> lookups[] = {
      {"个(12:盒;144:箱)", &kBox},        {"个(12.0000:盒;144.0000:箱)", &kBox}, {"个(12.0:盒;144:箱)", &kBox},
      {"瓶(6:提)", &kBottle},             {"瓶(6.0000:提)", &kBottle},           {"支", &kPiece},
  };
  for (const auto& [text, id] : lookups) {
    SCOPED_TRACE(text);
    TUnit* u = list.GetUnitObj(text);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->RID(), *id);
    EXPECT_TRUE(list.IsUnit(text));
  }
  for (const char* text : {"个(12:盒)", "个(12:盒;144:件)", "台", "件", ""}) {
    EXPECT_EQ(list.GetUnitObj(text), nullptr) << text;
    EXPECT_FALSE(list.IsUnit(text)) << text;
  }

  EXPECT_EQ(list.GetUnitCaption("个(12.0000:盒;144:箱)"), "个,盒(12个),箱(144个)");
  EXPECT_EQ(list.GetUnitName(kBottle), "瓶(6.0000:提)");
  EXPECT_EQ(list.GetUnitName("FFFF0000000000000000000000000000"), "");
  // ordered by unit string as the route reads them
  EXPECT_EQ(list.UnitListStr(), "个,盒,箱;支;瓶,提");
  EXPECT_EQ(list.UnitListRStr(), kBox + "=个,盒(12个),箱(144个);" + kPiece + "=支;" + kBottle + "=瓶,提(6.0000瓶)");
}

TEST_F(TUnitListTest, NewGroupsAreHandedToTheSaveAndDroppedAgain) {
  TUnitList list;
  ASSERT_TRUE(list.ReadFromDataBase());
  TUnit* added = list.ADDTemp("kg(1000:t)");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->State(), dsInset);
  EXPECT_EQ(added->RID().size(), 32u);
  EXPECT_TRUE(list.IsEdit());
  EXPECT_EQ(list.GetUnitObj("kg(1000.00:t)"), added);
  list.ADDTemp("包");

  ISuperObject rows = list.GetTempToDBData();
  ASSERT_EQ(rows.Length(), 2u);
  EXPECT_EQ(rows.At(0).S("cu_ID"), added->RID());
  EXPECT_EQ(rows.At(0).S("cu_Unt"), "kg(1000:t)");
  EXPECT_EQ(rows.At(0).I("cu_isUnt"), 1);
  EXPECT_EQ(rows.At(0).I("State"), 1);
  EXPECT_EQ(rows.At(1).I("cu_isUnt"), 0);

  // a removed group is looked up, but neither counted nor listed
  list.GetUnitObj("支")->SetState(dsDelete);
  EXPECT_NE(list.GetUnitObj("支"), nullptr);
  EXPECT_FALSE(list.IsUnit("支"));
  EXPECT_EQ(list.UnltArr().size(), 4u);
  EXPECT_EQ(list.UnitList(), (std::vector<std::string>{"个,盒,箱", "瓶,提", "kg,t", "包"}));

  list.RemoveInset();
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetUnitObj("kg(1000:t)"), nullptr);
  EXPECT_EQ(list.GetTempToDBData().Length(), 0u);
}

}  // namespace
