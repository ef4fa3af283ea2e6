// Unit strings: parsing, captions, conversions both ways, the mixed quantity
// text and unit strings with bad ratios.
#include <gtest/gtest.h>

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uRouteRegistry.h"
#include "masterdata/uUintClass.h"

namespace {

TUnit Group(const std::string& text) {
  TUnit u;
  u.SetUnitName(text);
  return u;
}

struct CaptionCase {
  const char* text;
  int count;
  bool multiple;
  const char* base;
  const char* captions;
  const char* rCaptions;
  const char* eCaptions;
  const char* maxUnit;
};

TEST(TUnitTest, ParsesGroupsIntoCaptions) {
  const CaptionCase cases[] = {
      {"个", 1, false, "个", "个", "个", "", "个"},
      {"个(12:盒;144:箱)", 3, true, "个", "个,盒,箱", "个,盒(12个),箱(144个)", "盒(12个),箱(144个)", "箱"},
      // parentheses without items: multiple, but only the base unit
      {"个()", 1, true, "个", "个", "个", "", "个"},
      // no closing parenthesis: the items run to the end of the text
      {"kg(1000:t", 2, false, "kg", "kg,t", "kg,t(1000kg)", "t(1000kg)", "kg"},
      // no colon and no name are skipped; no ratio is kept
      {"个(12;12:;:盒)", 2, true, "个", "个,盒", "个,盒(个)", "盒(个)", "盒"},
      // blanks in names or ratios vanish from the display form only
      {"只(1 2:打)", 2, true, "只", "只,打", "只,打(12只)", "打(12只)", "打"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TUnit u = Group(c.text);
    EXPECT_EQ(u.UnitName(), c.text);
    EXPECT_EQ(u.UnitCount(), c.count);
    EXPECT_EQ(u.IsMultiple(), c.multiple);
    EXPECT_EQ(u.BaseUnitCaption(), c.base);
    EXPECT_EQ(u.UnitCaptions(), c.captions);
    EXPECT_EQ(u.UnitRCaptions(), c.rCaptions);
    EXPECT_EQ(u.UnitECaptions(), c.eCaptions);
    EXPECT_EQ(u.MaxUnitCaption(), c.maxUnit);
  }
}

TEST(TUnitTest, EmptyTextKeepsTheGroupAndANewTextReplacesIt) {
  TUnit u = Group("个(12:盒;144:箱)");
  u.SetUnitName("");
  EXPECT_EQ(u.UnitCaptions(), "个,盒,箱");
  u.SetUnitName("瓶");
  EXPECT_EQ(u.UnitCaptions(), "瓶");
  EXPECT_TRUE(u.Extend().empty());
  EXPECT_EQ(TUnit().UnitCount(), 0);
}

TEST(TUnitTest, SetUnitBuildsTheStringFromCompletePairs) {
  TUnit u;
  EXPECT_TRUE(u.SetUnit("个", "盒", "12", "箱", "144", "", "", "", "", true));
  EXPECT_EQ(u.UnitName(), "个(12:盒;144:箱)");
  // a pair with only a name or only a ratio is dropped
  u.SetUnit("个", "盒", "12", "箱", "", "", "24", "包", "6", true);
  EXPECT_EQ(u.UnitName(), "个(12:盒;6:包)");
  // single group: the auxiliary fields are ignored
  u.SetUnit("个", "盒", "12", "", "", "", "", "", "", false);
  EXPECT_EQ(u.UnitName(), "个");
  // no complete pair: the base alone
  u.SetUnit("件", "", "12", "", "", "", "", "", "", true);
  EXPECT_EQ(u.UnitName(), "件");
}

struct ConvCase {
  const char* what;
  double got;
  double want;
};

TEST(TUnitTest, ConvertsQuantitiesAndPricesBothWays) {
  TUnit u = Group("个(12:盒;144:箱)");
  const ConvCase cases[] = {
      {"2 箱 to base", u.CnvNumberToBase("箱", 2), 288},
      {"72 个 in 箱", u.CnvBaseNumberTo("箱", 72), 0.5},
      {"base to base", u.CnvBaseNumberTo("个", 7), 7},
      {"1 箱 into 盒", u.CnvNumber("箱", "盒", 1), 12},
      {"30 盒 into 箱", u.CnvNumber("盒", "箱", 30), 2.5},
      {"base price 1.5 per 盒", u.CnvBaseMoneyTo("盒", 1.5), 18},
      {"18 per 盒 per base", u.CnvMoneyToBase("盒", 18), 1.5},
      {"18 per 盒 into 箱", u.CnvMoney("盒", "箱", 18), 216},
      {"216 per 箱 into 个", u.CnvMoney("箱", "个", 216), 1.5},
      {"unknown unit", u.CnvNumberToBase("桶", 3), 0},
      {"unknown target", u.CnvNumber("箱", "桶", 3), 0},
      {"unknown price unit", u.CnvMoneyToBase("桶", 3), 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
  // round trip over every unit
  for (const char* unit : {"个", "盒", "箱"}) {
    EXPECT_DOUBLE_EQ(u.CnvBaseNumberTo(unit, u.CnvNumberToBase(unit, 3.25)), 3.25) << unit;
    EXPECT_DOUBLE_EQ(u.CnvMoneyToBase(unit, u.CnvBaseMoneyTo(unit, 0.75)), 0.75) << unit;
  }
}

TEST(TUnitTest, BadRatiosGiveZeroNeverInfinity) {
  // 盒 has no ratio, 袋 a zero, 包 a negative, 桶 text, 罐 an infinity
  TUnit u = Group("个(:盒;0:袋;-6:包;abc:桶;inf:罐;1e999:车)");
  EXPECT_EQ(u.UnitCaptions(), "个,盒,袋,包,桶,罐,车");
  for (const char* unit : {"盒", "袋", "包", "桶", "罐", "车"}) {
    SCOPED_TRACE(unit);
    EXPECT_LE(u.UnitRatio(unit), 0);
    EXPECT_EQ(u.CnvNumberToBase(unit, 5), 0);
    EXPECT_EQ(u.CnvBaseNumberTo(unit, 5), 0);
    EXPECT_EQ(u.CnvNumber(unit, "个", 5), 0);
    EXPECT_EQ(u.CnvNumber("个", unit, 5), 0);
    EXPECT_EQ(u.CnvMoneyToBase(unit, 5), 0);
    EXPECT_EQ(u.CnvBaseMoneyTo(unit, 5), 0);
    EXPECT_EQ(u.CnvMoney(unit, "个", 5), 0);
    EXPECT_EQ(u.CnvMoney("个", unit, 5), 0);
    EXPECT_EQ(u.CnvBaseToNumD(unit, 5, true), "");
  }
  // the base unit keeps ratio 1 whatever the list holds
  EXPECT_EQ(u.CnvNumberToBase("个", 5), 5);
  // an auxiliary unit named like the base still converts with ratio 1
  TUnit same = Group("个(12:个)");
  EXPECT_EQ(same.CnvNumberToBase("个", 2), 2);
}

struct MixedCase {
  const char* unit;
  double number;
  bool names;
  const char* want;
};

TEST(TUnitTest, MixedQuantityText) {
  TUnit u = Group("个(12:盒;144:箱)");
  const MixedCase cases[] = {
      {"箱", 300, true, "2箱+12个"},
      {"箱", 300, false, "2+12"},
      {"箱", 288, true, "2箱"},
      {"箱", 100, true, "100个"},
      {"箱", 0, true, "0个"},
      {"箱", -30, true, "-30个"},
      {"箱", -2.5, false, "-2.5"},
      {"盒", 12.5, true, "1盒+0.5个"},
      {"个", 7, true, "7个"},
      {"箱", 144.0000001, true, "1箱"},
      // a quotient a hair below a whole number is that whole number
      {"箱", 287.9999999999, true, "2箱"},
      {"箱", 0.1234567, true, "0.123457个"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.number));
    EXPECT_EQ(u.CnvBaseToNumD(c.unit, c.number, c.names), c.want);
  }
  // fractional ratios
  TUnit kg = Group("kg(0.5:斤)");
  EXPECT_EQ(kg.CnvBaseToNumD("斤", 1.75, true), "3斤+0.25kg");
  EXPECT_EQ(kg.CnvBaseToNumD("斤", 0.3 * 3, true), "1斤+0.4kg");
}

TEST(TUnitTest, StateAndIdentifiers) {
  TUnit u;
  EXPECT_EQ(u.State(), dsNone);
  u.SetState(dsUpdate);
  u.SetRID("0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(u.State(), dsUpdate);
  EXPECT_EQ(u.AID(), "0123456789ABCDEF0123456789ABCDEF");
}

}  // namespace

// ---------------------------------------------------------------------------
// loading a group by its id through the request gateway

namespace {

class TTstUnitRead : public TBaseDBRoute {
public:
  ISuperObject GetUnit(const ISuperObject& pData, const ISuperObject&) {
    if (pData.S("ID") != "AA01") return ResultFalse("单位无效！");
    ISuperObject row = ISuperObject::Object();
    row.SetS("cu_ID", "AA01");
    row.SetS("cu_Unt", "瓶(6:提;24:箱)");
    return row;
  }
};

TEST(TUnitTest, LoadsTheGroupOfAnIdAndKeepsItsGroupOnFailure) {
  RouteRegistry().Class<TTstUnitRead>("TSettingDBRead").Op("GetUnit", &TTstUnitRead::GetUnit);
  TUnit u("AA01");
  EXPECT_EQ(u.AID(), "AA01");
  EXPECT_EQ(u.UnitRCaptions(), "瓶,提(6瓶),箱(24瓶)");
  u.SetAID("BB02");
  EXPECT_EQ(u.AID(), "AA01");
  EXPECT_EQ(u.UnitName(), "瓶(6:提;24:箱)");
  RouteRegistry().RemoveClass("TSettingDBRead");
  u.SetAID("AA01");  // no route at all: nothing changes, nothing raises
  EXPECT_EQ(u.UnitName(), "瓶(6:提;24:箱)");
}

}  // namespace
