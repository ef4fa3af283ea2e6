// Commodity reads through the request gateway on a real database copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "core/uSQLiteDB.h"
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

// The balances of the commodities of a document: each once, whether a
// commodity comes on one line or on several, and whether the document holds
// few commodities or more than one statement binds.
TEST_F(CmmdtDBReadTest, BalancesOfADocumentsCommoditiesComeOnceEach) {
  auto depotsOf = [](const ISuperObject& rows) {
    std::multiset<std::string> depots;
    for (const ISuperObject& inv : TJons::Arr(rows)) {
      EXPECT_EQ(inv.S("i_CmID"), fx::CUP);
      depots.insert(inv.S("i_DepotID"));
    }
    return depots;
  };
  const std::multiset<std::string> want{fx::D1, fx::D2};
  EXPECT_EQ(depotsOf(CmmdtInvRows({fx::CUP, "", "x'00' OR 1=1", fx::CUP})), want);
  std::vector<std::string> many;
  for (int i = 0; i < 600; ++i) {
    char id[33];
    std::snprintf(id, sizeof id, "C9%030d", i);
    many.push_back(id);
  }
  many.insert(many.begin() + 300, fx::CUP);
  many.push_back(fx::CUP);
  EXPECT_EQ(depotsOf(CmmdtInvRows(many)), want);
  EXPECT_EQ(CmmdtInvRows({}).Length(), 0u);
}

// A balance a clearing of the operating data voided (State 0) keeps its
// figures; the lines a document takes the commodity into show no stock there.
TEST_F(CmmdtDBReadTest, TipRowLeavesOutBalancesClearedAway) {
  SQLiteDB->ExecSql("UPDATE i_inv SET State = 0 WHERE i_ID = x'F2000000000000000000000000000002'");
  const ISuperObject row = Read("ExReadTipRow", R"({"ID":")" + fx::CUP + R"(","CustID":""})");
  ASSERT_TRUE(row.IsObject());
  std::set<std::string> depots;
  for (const ISuperObject& inv : row.A("Inv")) depots.insert(inv.S("i_DepotID"));
  EXPECT_EQ(depots, (std::set<std::string>{fx::D1}));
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
      {R"({"Text":"500"})", {fx::CUP}},     // model text (c_Spec)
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

// ---------------------------------------------------------------------------
// codes, properties, the list and one commodity with its variants

namespace {

using fx::F;
using fx::I;
using fx::Put;
using fx::S;

class CmmdtListTest : public CmmdtDBReadTest {
protected:
  void SetUp() override {
    CmmdtDBReadTest::SetUp();
    const std::string color = "9C000000000000000000000000000001", size = "9C000000000000000000000000000002";
    Put(diType, {{"ct_ID", S(color)}, {"ct_Type", I(3)}, {"ct_Name", S("颜色")}});
    Put(diType, {{"ct_ID", S(size)}, {"ct_Type", I(3)}, {"ct_Name", S("尺码")}});
    struct Value {
      const char* id;
      std::string parent;
      const char* name;
      int64_t userCode, state;
    } values[] = {
        {"9C000000000000000000000000000010", color, "红", 1001, 1},
        {"9C000000000000000000000000000011", color, "蓝", 1001, 1},
        {"9C000000000000000000000000000012", color, "黑", 1001, 0},  // deleted
        {"9C000000000000000000000000000013", color, "绿", 2002, 1},  // another company's
        {"9C000000000000000000000000000014", size, "S", 1001, 1},
        {"9C000000000000000000000000000015", size, "L", 1001, 1},
    };
    for (const Value& v : values)
      Put(diType, {{"ct_ID", S(v.id)}, {"ct_PID", S(v.parent)}, {"ct_Type", I(3)}, {"ct_Name", S(v.name)},
                   {"UserCode", I(v.userCode)}, {"State", I(v.state)}});
    // two variants of the cup, one removed
    Put(diCmmdt, {{"c_ID", S(kRed)}, {"c_PID", S(fx::CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                  {"c_Name", S("水杯")}, {"c_PrValue", S("红")}, {"c_Price", F(2.2)}});
    Put(diCmmdt, {{"c_ID", S(kBlue)}, {"c_PID", S(fx::CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                  {"c_Name", S("水杯")}, {"c_PrValue", S("蓝")}, {"State", I(0)}});
    Put(diType, {{"ct_ID", S(kBrand)}, {"ct_Type", I(5)}, {"ct_Name", S("恒牌")}});
    Put(diType, {{"ct_ID", S(kTag)}, {"ct_Type", I(6)}, {"ct_Name", S("热销")}});
    SQLiteDB->ExecSql("UPDATE b_cmmdt SET c_BrandID = x'" + kBrand + "', c_Tag = '新品,热销' WHERE c_ID = x'" +
                      fx::CUP + "'");
  }
  const std::string kRed = "CA000000000000000000000000000001", kBlue = "CA000000000000000000000000000002";
  const std::string kBrand = "BB000000000000000000000000000001", kTag = "BB000000000000000000000000000002";
};

TEST_F(CmmdtListTest, CodeListOnePerCode) {
  ISuperObject codes = Read("ExCodeList", "{}");
  std::vector<std::string> got;
  for (const ISuperObject& row : codes) got.push_back(row.S("c_MCode"));
  EXPECT_EQ(got, (std::vector<std::string>{"A001", "A002", "P001", "S001"}));
  logon.BID = 2;  // an empty book
  EXPECT_TRUE(Read("ExCodeList", "{}").IsNil());
}

TEST_F(CmmdtListTest, PropertyValuesOfThisCompany) {
  ISuperObject rows = Read("ExProItem", R"({"ProNames":"颜色,尺码,重量"})");
  ASSERT_EQ(rows.Length(), 2u);
  for (const ISuperObject& row : rows) {
    if (row.S("ct_Name") == "颜色")
      EXPECT_EQ(row.S("List"), "红,蓝");
    else
      EXPECT_EQ(row.S("List"), "S,L");
  }
  // a quote in a name is a name, not SQL
  ISuperObject odd = Read("ExProItem", R"({"ProNames":"颜色') OR ('1'='1"})");
  EXPECT_TRUE(odd.IsArray());
  EXPECT_EQ(odd.Length(), 0u);
  EXPECT_EQ(Read("ExProItem", "{}").Length(), 0u);
}

TEST_F(CmmdtListTest, ListFilters) {
  auto ids = [&](const std::string& query) {
    std::set<std::string> r;
    for (const ISuperObject& row : Read("ExReadList", query).A("CData")) r.insert(row.S("c_ID"));
    return r;
  };
  EXPECT_EQ(ids(R"({"c_Name":"杯"})"), (std::set<std::string>{fx::CUP, fx::SN}));
  EXPECT_EQ(ids(R"({"c_Name":"杯","SelID":2})"), (std::set<std::string>{fx::CUP, fx::SN, kRed}));
  EXPECT_EQ(ids(R"({"c_Brand":")" + kBrand + R"("})"), (std::set<std::string>{fx::CUP}));
  EXPECT_EQ(ids(R"({"c_Tag":")" + kTag + R"("})"), (std::set<std::string>{fx::CUP}));
  EXPECT_EQ(ids(R"({"CmTypeID":")" + fx::T_CUPS + R"("})"), (std::set<std::string>{fx::CUP}));
  EXPECT_EQ(ids("{}"), (std::set<std::string>{fx::CUP, fx::PEN, fx::SVC, fx::SN}));
  ISuperObject answer = Read("ExReadList", R"({"c_Name":"水杯"})");
  EXPECT_EQ(answer.A("CData").At(0).S("Brand"), "恒牌");
  EXPECT_EQ(answer.A("TData").Length(), 2u);
}

TEST_F(CmmdtListTest, OneCommodityWithItsVariants) {
  ISuperObject answer = Read("ExReadRow", R"({"ID":")" + fx::CUP + R"("})");
  ISuperObject data = answer.O("Data");
  EXPECT_EQ(data.S("c_Name"), "水杯");
  EXPECT_EQ(data.S("c_BrandNM"), "恒牌");
  EXPECT_EQ(data.S("c_TypeNM"), "饮具>杯");
  std::set<std::string> variants;
  for (const ISuperObject& row : answer.A("Pro")) variants.insert(row.S("c_PrValue") + row.S("State"));
  EXPECT_EQ(variants, (std::set<std::string>{"红1", "蓝0"}));
  EXPECT_EQ(answer.A("CodeList").Length(), 4u);
  // a variant is not a commodity of its own
  EXPECT_TRUE(TJons::IsNull(Read("ExReadRow", R"({"ID":")" + kRed + R"("})").O("Data")));
}

}  // namespace

namespace {

// A scanned or typed code names at most one commodity or variant: bar code
// first, then the code, then the mnemonic; whole texts only.
TEST_F(CmmdtDBReadTest, ScanCodeNamesTheCommodityOrVariant) {
  using namespace fx;
  const std::string red = "C5000000000000000000000000000005", gone = "C6000000000000000000000000000006";
  const std::string brush = "C7000000000000000000000000000007", sticker = "C8000000000000000000000000000008";
  Put(diCmmdt, {{"c_ID", S(red)}, {"c_PID", S(CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                {"c_Code", S("A001")}, {"c_Name", S("水杯")}, {"c_Abbr", S("SB")}, {"c_PrValue", S("红")},
                {"c_BarCode", S("690002")}, {"c_UnitBase", S("个")}});
  Put(diCmmdt, {{"c_ID", S(gone)}, {"c_PID", S(CUP)}, {"c_IsMain", I(0)}, {"c_MCode", S("A001")},
                {"c_Code", S("A001")}, {"c_Name", S("水杯")}, {"c_PrValue", S("蓝")}, {"c_BarCode", S("690003")},
                {"State", I(0)}});
  Put(diCmmdt, {{"c_ID", S(brush)}, {"c_MCode", S("A003")}, {"c_Code", S("A003")}, {"c_Name", S("刷子")},
                {"c_Abbr", S("B")}, {"c_UnitBase", S("把")}});
  // a label whose bar code is another commodity's code: the bar code wins
  Put(diCmmdt, {{"c_ID", S(sticker)}, {"c_MCode", S("A004")}, {"c_Code", S("A004")}, {"c_Name", S("贴纸")},
                {"c_BarCode", S("A002")}, {"c_UnitBase", S("张")}});
  Put(diCmmdt, {{"c_ID", S("C9000000000000000000000000000010")}, {"c_Name", S("别家杯")},
                {"c_BarCode", S("690009")}, {"UserCode", I(2002)}});
  struct Case {
    const char* query;
    std::set<std::string> want;
  } cases[] = {
      {R"({"Text":"690001"})", {CUP}},               // the commodity's bar code
      {R"({"Text":" 690002 "})", {red}},             // a variant's bar code, blanks around
      {R"({"Text":"a001"})", {CUP}},                 // the code, any case: the commodity, not its variants
      {R"({"Text":"sb"})", {CUP}},                   // the mnemonic
      {R"({"Text":"A002"})", {sticker}},             // a bar code before a code
      {R"({"Text":"A003"})", {brush}},
      {R"({"Text":"B"})", {PEN, brush}},             // a mnemonic two commodities share
      {R"({"Text":"P001"})", {}},                    // tracked, not asked for
      {R"({"Text":"P001","IsIMEI":true})", {SN}},
      {R"({"Text":"690003"})", {}},                  // a removed variant
      {R"({"Text":"690009"})", {}},                  // another company's
      {R"({"Text":"A00"})", {}},                     // part of a code
      {R"({"Text":"C0009"})", {}},
      {R"({"Text":""})", {}},
      {R"({"Text":"' OR 1=1 --"})", {}},
  };
  for (const auto& c : cases) {
    const ISuperObject rows = Read("ExScanCode", c.query);
    EXPECT_TRUE(rows.IsArray()) << c.query;
    EXPECT_EQ(Ids(rows), c.want) << c.query;
  }
  // rows as the suggestion list has them: the variant's display name
  const ISuperObject rows = Read("ExScanCode", R"({"Text":"690002"})");
  ASSERT_EQ(rows.Length(), 1u);
  EXPECT_NE(rows.At(0).S("c_Name").find("红"), std::string::npos) << rows.At(0).S("c_Name");
}

}  // namespace
