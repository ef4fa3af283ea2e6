// The address lists over the shipped address rows of a real database copy.
#include "core/uResoucesMain.h"

#include <gtest/gtest.h>

#include <string>

#include "core/uSQLMerge.h"
#include "core/uTypeUnits.h"
#include "support/TestDB.h"

namespace {

TEST(ResoucesMain, ProvincesInTheirOrderAndTheCitiesOfOne) {
  TTestDB db;
  TResoucesMain res;
  const std::string provinces = res.PRList();
  // A search limited to position 0 tests the beginning of the list, so the order of the first five
  // provinces counts.
  EXPECT_EQ(provinces.rfind("北京市,天津市,上海市,重庆市,河北省,", 0), 0u) << provinces;
  EXPECT_EQ(TFun::StrListCount(provinces), 34);
  EXPECT_EQ(res.GetPRList(), provinces);
  const std::string cities = res.GetCityList("浙江省");
  EXPECT_EQ(cities.rfind("杭州市,宁波市,", 0), 0u) << cities;
  EXPECT_TRUE(TFun::StrIsList("舟山市", cities));
  // A province is found by its full name only: 浙江 without 省 gives an empty text, as an unknown
  // name does.
  for (const char* unknown : {"浙江", "火星省", ""}) EXPECT_EQ(res.GetCityList(unknown), "") << unknown;
  EXPECT_EQ(TResoucesMain::IndustrList(), "商贸批发,五金建材,日杂百货,服装鞋帽,食品饮料,数码家电,IT电脑");
}

// An empty result is not kept as read: both calls on the empty table leave the same object able to
// see the rows inserted later.
TEST(ResoucesMain, ReadsTheTableOnceAndAgainWhileItIsEmpty) {
  TTestDB db;
  const std::string table = TSqlMerge::T(diAddress);
  db->ExecSql("DELETE FROM " + table);
  TResoucesMain res;
  EXPECT_EQ(res.GetCityList("浙江省"), "");
  EXPECT_EQ(res.PRList(), "");
  db->ExecSql("INSERT INTO " + table + " (Provinces, City, Idx) VALUES ('乙省', '丙市,丁市', 2), ('甲省', '戊市', 1)");
  // Idx sets the order: 乙省 is inserted first, but its 2 puts it after 甲省 with 1.
  EXPECT_EQ(res.PRList(), "甲省,乙省");
  EXPECT_EQ(res.GetCityList("乙省"), "丙市,丁市");
  // once read, the rows are kept
  db->ExecSql("DELETE FROM " + table);
  EXPECT_EQ(res.GetCityList("甲省"), "戊市");
}

}  // namespace
