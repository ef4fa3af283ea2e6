// Commodity reads through the request gateway on a real database copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MasterFixture.h"
#include "masterdata/uCmmdtDBRead.h"

namespace {

using fx::MasterFixture;

class CmmdtDBReadTest : public MasterFixture {
protected:
  ISuperObject Read(const char* fun, const std::string& json) {
    return DataPostEx.Exe("CmmdtDBRead", fun, ISuperObject::Parse(json));
  }
  // the c_ID of every row of a list answer
  static std::set<std::string> Ids(const ISuperObject& rows) {
    std::set<std::string> ids;
    for (const ISuperObject& row : TJons::Arr(rows)) ids.insert(row.S("c_ID"));
    return ids;
  }
};

TEST_F(CmmdtDBReadTest, TipRowCarriesStockOfValidDepotsAndLastPrices) {
  ISuperObject row = Read("ExReadTipRow", R"({"ID":")" + fx::CUP + R"(","CustID":""})");
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("c_Name"), "水杯");
  std::set<std::string> depots;
  for (const ISuperObject& inv : row.A("Inv")) depots.insert(inv.S("i_DepotID"));
  EXPECT_EQ(depots, (std::set<std::string>{fx::D1, fx::D2}));
  ISuperObject prices = row.A("Price");
  ASSERT_EQ(prices.Length(), 2u);
  EXPECT_EQ(prices.At(0).S("pc_CustID"), fx::K1);  // newest first
  EXPECT_EQ(prices.At(1).S("pc_CustID"), fx::S1);

  row = Read("ExReadTipRow", R"({"ID":")" + fx::CUP + R"(","CustID":")" + fx::S1 + R"("})");
  ASSERT_EQ(row.A("Price").Length(), 1u);
  EXPECT_DOUBLE_EQ(row.A("Price").At(0).D("pc_Cost"), 1.4);

  // another company's commodity is still read by its id
  EXPECT_TRUE(Read("ExReadTipRow", R"({"ID":")" + fx::OTHER + R"("})").IsObject());
  for (const char* id : {"C8000000000000000000000000000008", "x'00' OR 1=1", ""}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Read("ExReadTipRow", std::string(R"({"ID":")") + id + R"("})").IsNil());
  }
}

TEST_F(CmmdtDBReadTest, TipDataOfOneCommodity) {
  ISuperObject row = Read("ExTipData", R"({"ID":")" + fx::CUP + R"("})");
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("Value"), "个,盒(12个),箱(144个)");
  EXPECT_EQ(row.S("OName"), "水杯");
  EXPECT_EQ(row.S("ID"), fx::CUP);
  EXPECT_EQ(row.S("Name"), "水杯-500ml");
  EXPECT_EQ(row.S("c_Units"), "个(12:盒;144:箱)");
  EXPECT_TRUE(Read("ExTipData", R"({"ID":"C8000000000000000000000000000008"})").IsNil());
}

TEST_F(CmmdtDBReadTest, TipDataSearch) {
  struct Case {
    const char* query;
    std::set<std::string> want;
  } cases[] = {
      {R"({"Text":"杯"})", {fx::CUP}},
      {R"({"Text":"杯","IsIMEI":true})", {fx::CUP, fx::SN}},
      {R"({"Text":"500"})", {fx::CUP}},     // specification
      {R"({"Text":"sb"})", {fx::CUP}},      // mnemonic, any case
      {R"({"Text":"A00"})", {fx::CUP, fx::PEN}},
      {R"({"Text":"它'"})", {}},
      {R"({"Type":")" "7200000000000000000000000000000B" R"("})", {fx::CUP}},
      {R"({"Type":")" "7100000000000000000000000000000A" R"("})", {}},  // sub-categories are not included
      {"{}", {fx::CUP, fx::PEN, fx::SVC}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ids(Read("ExTipData", c.query)), c.want) << c.query;

  ISuperObject rows = Read("ExTipData", R"({"Text":"水杯"})");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_EQ(rows.At(0).S("c_Units"), "个,盒(12个),箱(144个)");
  EXPECT_EQ(rows.At(0).S("c_Type"), "饮具>杯");
  EXPECT_EQ(rows.At(0).S("c_Name"), "水杯-500ml");
}

TEST_F(CmmdtDBReadTest, ServiceItems) {
  TCmmdtDBRead read;
  EXPECT_TRUE(read.IsServerCm(fx::SVC));
  EXPECT_FALSE(read.IsServerCm(fx::CUP));
  EXPECT_FALSE(read.IsServerCm(fx::PEN));  // no nature given
  EXPECT_FALSE(read.IsServerCm("C8000000000000000000000000000008"));
  EXPECT_FALSE(read.IsServerCm(""));
  EXPECT_FALSE(read.IsServerCm("nonsense"));
}

}  // namespace
