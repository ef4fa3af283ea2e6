// Display names, line validity, stock price and stock text, and the filling of
// a stock-document line from a picked commodity on a real database copy.
#include <gtest/gtest.h>

#include <string>

#include "MasterFixture.h"
#include "masterdata/uCustP.h"
#include "shell/uUserMain.h"

namespace {

ISuperObject Row(const std::string& json) { return ISuperObject::Parse(json); }

// The commodity name is followed by its property values in brackets and then, if asked for, by the
// specification. Parts that are empty leave no bracket or dash behind.
TEST(CustPNames, CommodityAndPartnerDisplayNames) {
  struct Case {
    const char* row;
    // Asks for the specification at the end of the name. The second case has one stored but leaves
    // it out because this is false.
    bool spec;
    const char* want;
  } cases[] = {
      {R"({"c_Name":"水杯","c_PrValue":"红/L","c_PrName":"颜色,尺码","c_Spec":"500ml"})", true, "水杯「红/L」-500ml"},
      {R"({"c_Name":"水杯","c_PrValue":"红/L","c_Spec":"500ml"})", false, "水杯「红/L」"},
      {R"({"c_Name":"水杯","c_PrValue":"","c_PrName":"颜色,尺码","c_Spec":"500ml"})", true, "水杯『混搭』-500ml"},
      {R"({"c_Name":"水杯","c_Spec":""})", true, "水杯"},
      {R"({"c_Name":"水杯","c_Spec":"500ml"})", true, "水杯-500ml"},
  };
  // The third case names properties but gives no values, which yields the mixed marker. The fourth
  // has no property names either, so no marker appears.
  for (const auto& c : cases) EXPECT_EQ(GetCmmdtNM(Row(c.row), c.spec), c.want) << c.row;

  EXPECT_EQ(GetCustNM(Row(R"({"cn_Name":"张三","cn_CoName":"三和商行"})")), "张三-三和商行");
  EXPECT_EQ(GetCustNM(Row(R"({"cn_Name":"张三","cn_CoName":""})")), "张三");
  // A nil row gives an empty text, so a caller may pass the result of a failed lookup.
  EXPECT_EQ(GetCustNM(ISuperObject()), "");
}

// The path is built from the asked category upwards and printed with the root first. Damaged
// parent links must still give a finite text.
TEST(CustPNames, CategoryPathWalksToTheRootAndStopsOnACircle) {
  ISuperObject rows = Row(R"([
    {"ct_ID":"01","ct_PID":"","ct_Name":"饮具"},
    {"ct_ID":"02","ct_PID":"01","ct_Name":"杯"},
    {"ct_ID":"03","ct_PID":"02","ct_Name":"水杯"},
    {"ct_ID":"04","ct_PID":"99","ct_Name":"孤儿"},
    {"ct_ID":"05","ct_PID":"06","ct_Name":"甲"},
    {"ct_ID":"06","ct_PID":"05","ct_Name":"乙"}])");
  EXPECT_EQ(GetTypePath("03", rows), "饮具>杯>水杯");
  EXPECT_EQ(GetTypePath("01", rows), "饮具");
  // The parent 99 is not among the rows, so the walk ends there and the category stands alone.
  EXPECT_EQ(GetTypePath("04", rows), "孤儿");
  // 05 and 06 are each other's parent. The walk adds 05, then 06, and stops when it meets 05
  // again, so the path reads 06 before 05.
  EXPECT_EQ(GetTypePath("05", rows), "乙>甲");
  EXPECT_EQ(GetTypePath("", rows), "");
  EXPECT_EQ(GetTypePath("03", ISuperObject()), "");
}

TEST(CustPNames, LogisticsTextAndInvoiceTitles) {
  EXPECT_EQ(GetLogstInfo(R"({"u":"张三","t":"138","p":"浙江","c":"杭州","a":"文一路1号"})"),
            "物流信息：张三   138   浙江 杭州 文一路1号");
  // An empty contact keeps its separator in front of the phone, while the blanks that the empty
  // address parts would leave at the end are gone.
  EXPECT_EQ(GetLogstInfo(R"({"u":"","t":"138","p":"","c":"","a":""})"), "物流信息：   138");
  // Text that is valid JSON but not an object is treated like an empty text and gives no caption.
  EXPECT_EQ(GetLogstInfo("[1]"), "");
  EXPECT_EQ(GetLogstInfo(""), "");

  EXPECT_EQ(GetIvcInfoArr("").Length(), 0u);
  // A stored value of another JSON kind still gives an array, so entries can be added without
  // checking its type.
  EXPECT_TRUE(GetIvcInfoArr("{}").IsArray());
  ISuperObject titles = GetIvcInfoArr(R"([{"CoName":"甲公司","TaxNum":"1","S":1},{"CoName":"乙公司","TaxNum":"2","S":0}])");
  // The list is changed in place. Choosing a title sets its S to 1 and clears the previous one, so
  // a single title stays selected.
  SelIvcInfo(titles, "乙公司", "");
  EXPECT_EQ(titles.At(0).I("S"), 0);
  EXPECT_EQ(titles.At(1).I("S"), 1);
  SelIvcInfo(titles, "丙公司", "3");
  // An unknown company is appended and selected, which takes the list from two to three. The
  // ASSERT comes first because At(2) is read next.
  ASSERT_EQ(titles.Length(), 3u);
  EXPECT_EQ(titles.At(1).I("S"), 0);
  EXPECT_EQ(titles.At(2).S("TaxNum"), "3");
  EXPECT_EQ(titles.At(2).I("S"), 1);
  SelIvcInfo(titles, "", "");
  // An empty company name adds no entry, so choosing nothing does not grow the stored list.
  EXPECT_EQ(titles.Length(), 3u);

  // a corrected tax number replaces the stored one; an empty one keeps it
  SelIvcInfo(titles, "甲公司", "91330100X");
  // The company name decides which entry is meant. A different tax number therefore corrects the
  // first entry and adds no fourth one.
  ASSERT_EQ(titles.Length(), 3u);
  EXPECT_EQ(titles.At(0).S("TaxNum"), "91330100X");
  EXPECT_EQ(titles.At(0).I("S"), 1);
  EXPECT_EQ(titles.At(1).S("TaxNum"), "2");
  SelIvcInfo(titles, "甲公司", "");
  EXPECT_EQ(titles.At(0).S("TaxNum"), "91330100X");
}

TEST(CustPNames, BalanceRegionAndTelephoneTexts) {
  struct Case {
    bool supp, dash;
    double ar, ap;
    const char* want;
  } cases[] = {
      {false, false, 1234.5, 9, "1234.50"},  {true, false, 1234.5, 9, "9.00"},
      {false, true, 0, 9, "--"},             {false, false, 0, 9, "0.00"},
      {true, true, 5, 0.001, "--"},          {true, true, 5, -0.004, "--"},
      {false, false, -0.004, 0, "0.00"},     {false, true, -12.345, 0, "-12.35"},
  };
  // Among the cases, -0.004 without dashes must print 0.00 with no minus sign, and -12.345 becomes
  // -12.35.
  for (const auto& c : cases)
    EXPECT_EQ(GetFcStr(c.supp, c.dash, c.ar, c.ap), c.want) << c.supp << c.dash << c.ar << "/" << c.ap;

  EXPECT_EQ(GetRegionStr("浙江", "杭州"), "浙江>杭州");
  // A second part made of blanks counts as empty, so no separator is left at the end. The
  // telephone text below treats its brackets the same way.
  EXPECT_EQ(GetRegionStr("浙江", "  "), "浙江");
  EXPECT_EQ(GetTelStr("0571-1", "138"), "0571-1(138)");
  EXPECT_EQ(GetTelStr("0571-1", " "), "0571-1");
}

// The captions are read with a fresh TUserMain in place, so an earlier test or logon cannot change
// the texts expected here.
TEST(CustPNames, PriceLevelCaptionsOfferSixLevels) {
  TUserMain user;
  // The previous pointer is kept and put back at the end, because the local object is gone once
  // the test returns.
  TUserMain* before = UserMain;
  UserMain = &user;
  EXPECT_EQ(GetPriTpCpt(1), "零售价");
  EXPECT_EQ(GetPriTpCpt(2), "最低限价");
  EXPECT_EQ(GetPriTpCpt(6), "渠道价");
  // a level without a price column reads as retail
  for (int level : {0, 7, -1, 99}) EXPECT_EQ(GetPriTpCpt(level), "零售价") << level;
  EXPECT_EQ(GetPriTpList(), "1=零售价,2=最低限价,3=批发价,4=Vip价,5=网商价,6=渠道价");
  UserMain = before;
}

// The caller's current partner is written into the row before the picker is asked. The picker can
// therefore start from it, and a cancelled pick leaves the row usable.
TEST(CustPPicker, ShowSelectCustPresetsTheRowAndReportsThePick) {
  // without a picker nothing is picked and the row stays as preset
  SetSelectCustHook(nullptr);
  // The row starts as nil, so the object checked below must have been created by ShowSelectCust
  // itself.
  ISuperObject row;
  EXPECT_FALSE(ShowSelectCust(row, "A1", "张三", ditCust));
  ASSERT_TRUE(row.IsObject());
  EXPECT_EQ(row.S("ID"), "A1");
  EXPECT_EQ(row.S("Name"), "张三");

  TDataItemType asked = ditAll;
  std::string presetID;
  // The hook captures local variables by reference and must be removed before this test ends, or a
  // later call would write to variables that no longer exist.
  SetSelectCustHook([&](ISuperObject& pRow, TDataItemType kind) {
    asked = kind;
    // The preset has to be read before the next statement replaces the whole row with the picked
    // partner.
    presetID = pRow.S("ID");
    pRow = ISuperObject::Parse(R"({"ID":"B1","Name":"王五"})");
    return true;
  });
  ISuperObject kept = ISuperObject::Parse(R"({"Other":1})");
  EXPECT_TRUE(ShowSelectCust(kept, "A1", "张三", ditSupp));
  EXPECT_EQ(asked, ditSupp);
  EXPECT_EQ(presetID, "A1");
  EXPECT_EQ(kept.S("ID"), "B1");
  SetSelectCustHook(nullptr);
}

// A line needs a commodity and a quantity above the tolerance. The three flags add the serial
// number, the depot and the state to the test, so each caller decides how strict it is.
TEST(CustPLines, CheckSrERowTests) {
  struct Case {
    const char* line;
    bool imei, depot, state, want;
  } cases[] = {
      {R"({"sre_CmID":"AB","sre_Num":1,"State":1})", false, false, true, true},
      {R"({"sre_CmID":"","sre_Num":1,"State":1})", false, false, false, false},
      {R"({"sre_CmID":"00000000000000000000000000000000","sre_Num":1})", false, false, false, false},
      {R"({"sre_CmID":"AB","sre_Num":0.000001,"State":1})", false, false, false, false},
      {R"({"sre_CmID":"AB","sre_Num":0.00001,"State":1})", false, false, false, true},
      {R"({"sre_CmID":"AB","sre_Num":-3,"State":1})", false, false, false, false},
      {R"({"sre_CmID":"AB","sre_Num":1,"State":0})", false, false, true, false},
      {R"({"sre_CmID":"AB","sre_Num":1,"State":0})", false, false, false, true},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_IsIMEI":2,"sre_IMEI":""})", true, false, false, false},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_IsIMEI":2,"sre_IMEI":""})", false, false, false, true},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_IsIMEI":1,"sre_IMEI":"B01"})", true, false, false, true},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_IsIMEI":0})", true, false, false, true},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_DepotID":""})", false, true, false, false},
      {R"({"sre_CmID":"AB","sre_Num":1,"sre_DepotID":"D1"})", false, true, false, true},
      {R"({"sre_CmID":"AB","sre_Num":"2","State":"1"})", false, false, true, true},
  };
  // The limit on the quantity lies between two cases: 0.000001 fails and 0.00001 passes. Numbers
  // given as text are accepted, and a missing serial number fails only if the flag is set and the
  // commodity asks for one.
  for (const auto& c : cases)
    EXPECT_EQ(CheckSrERow(Row(c.line), c.imei, c.depot, c.state), c.want)
        << c.line << " imei=" << c.imei << " depot=" << c.depot << " state=" << c.state;
}

// The stock text subtracts i_Missing, but the price does not. An empty depot means all depots
// together, and an unknown one gives 0.
TEST(CustPLines, StockPriceAndStockText) {
  ISuperObject inv = Row(R"([
    {"i_DepotID":"D","i_Num":10,"i_Missing":2,"i_Amount":100,"i_Price":10,"i_DepotPost":"A-1"},
    {"i_DepotID":"E","i_Num":10,"i_Missing":0,"i_Amount":300,"i_Price":30}])");
  // Depot D holds 10 with 2 missing, so 8 are shown. Over both depots this is 8 + 10 = 18.
  EXPECT_EQ(GetInvNum(inv, "D"), "8");
  EXPECT_EQ(GetInvNum(inv, ""), "18");
  EXPECT_EQ(GetInvNum(inv, "X"), "0");
  EXPECT_EQ(GetInvNum(ISuperObject(), "D"), "0");
  EXPECT_DOUBLE_EQ(GetInvPrice(inv, "E"), 30);
  // The average is weighted by quantity over the full stock: (100 + 300) / (10 + 10) = 20.
  EXPECT_DOUBLE_EQ(GetInvPrice(inv, ""), 20);
  EXPECT_DOUBLE_EQ(GetInvPrice(inv, "X"), 0);
  EXPECT_EQ(GetInvPos(inv, "D"), "A-1");
  // A position belongs to one depot, so asking across all of them gives an empty text.
  EXPECT_EQ(GetInvPos(inv, ""), "");

  // stock that nets to nothing has no price, and a rounding remainder shows as 0
  ISuperObject gone = Row(R"([
    {"i_DepotID":"D","i_Num":0.1,"i_Amount":5},{"i_DepotID":"D","i_Num":0.2,"i_Amount":5},
    {"i_DepotID":"E","i_Num":-0.3,"i_Amount":-9}])");
  // In binary arithmetic 0.1 + 0.2 - 0.3 leaves a tiny remainder above zero. Dividing the
  // remaining amount of 1 by it would give an enormous price, so the quantity is compared with a
  // tolerance first.
  EXPECT_DOUBLE_EQ(GetInvPrice(gone, ""), 0);
  EXPECT_EQ(GetInvNum(gone, ""), "0");
  // Quantities are shown with six decimals at most, rounded, not cut off.
  EXPECT_EQ(GetInvNum(Row(R"([{"i_Num":1.23456789}])"), ""), "1.234568");
}

// ---------------------------------------------------------------------------
// filling lines from the database

using fx::MasterFixture;

class SetCmmdtToSrETest : public MasterFixture {};

// A sale takes the customer's own last price first, then the price of the given level, and retail
// without a customer. A purchase takes the last cost from that partner, the newest cost if no
// partner is given, and 0 if that partner has none.
TEST_F(SetCmmdtToSrETest, PriceByLevelAndSide) {
  struct Case {
    const char* what;
    std::string cust;
    int level;
    bool sell;
    bool base;
    const char* unit;
    // Written as the base unit price times the unit's size, 12 for the box and 144 for the case.
    // For K1 this gives 2.5 * 12 = 30 per box.
    double price;
  } cases[] = {
      {"sale to a customer with a last price ignores the level", fx::K1, 4, true, false, "盒", 2.5 * 12},
      {"sale without a customer takes the retail price", "", 4, true, false, "盒", 2 * 12},
      {"level 1 without history", fx::K3, 1, true, false, "盒", 2 * 12},
      {"level 2 is the minimum price", fx::K3, 2, true, false, "盒", 1.2 * 12},
      {"level 3", fx::K3, 3, true, false, "盒", 1.8 * 12},
      {"level 4", fx::K3, 4, true, false, "盒", 1.5 * 12},
      {"level 5", fx::K3, 5, true, false, "盒", 1.6 * 12},
      {"level 6", fx::K3, 6, true, false, "盒", 1.7 * 12},
      {"a stored level 7 has no column: retail", fx::K3, 7, true, false, "盒", 2 * 12},
      {"level 0 has no column: retail", fx::K3, 0, true, false, "盒", 2 * 12},
      {"level 2 with a last price takes the last price", fx::K1, 2, true, false, "盒", 2.5 * 12},
      {"level 2 without a customer takes retail", "", 2, true, false, "盒", 2 * 12},
      {"level 7 without a customer takes retail", "", 7, true, false, "盒", 2 * 12},
      {"purchase with level 2 takes the last cost", fx::S1, 2, false, false, "箱", 1.4 * 144},
      {"purchase with level 7 and no cost history gives 0", fx::K3, 7, false, false, "箱", 0},
      {"a deleted last price does not count", fx::K3, 1, true, false, "盒", 2 * 12},
      {"purchase from a supplier takes its last cost", fx::S1, 0, false, false, "箱", 1.4 * 144},
      {"purchase without supplier takes the newest cost", "", 0, false, false, "箱", 1.4 * 144},
      {"purchase from a partner we only sold to has no cost", fx::K1, 0, false, false, "箱", 0},
      {"sale to a partner we only bought from takes the level", fx::S1, 3, true, false, "盒", 1.8 * 12},
      {"base unit: priced per base unit", fx::K1, 4, true, true, "个", 2.5},
      {"base unit on the purchase side", fx::S1, 0, false, true, "个", 1.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject line = ISuperObject::Object();
    // A field that the filling does not own is set beforehand, to prove that the line is added to
    // and not replaced.
    line.SetS("sre_Node", "kept");
    ASSERT_TRUE(SetCmmdtToSrE(fx::CUP, fx::D1, c.cust, line, c.level, c.base, c.sell));
    EXPECT_EQ(line.S("sre_Unit"), c.unit);
    // The expected price is itself a product of decimal fractions, so it is compared within a
    // small margin and not for exact equality.
    EXPECT_NEAR(line.D("sre_Price"), c.price, 1e-9);
    EXPECT_EQ(line.D("sre_Num"), 1);
    // The quantity was just set to 1, so the amount has to equal the price. Changing the starting
    // quantity would break this check.
    EXPECT_NEAR(line.D("sre_Amount"), c.price, 1e-9);
    EXPECT_EQ(line.S("sre_Node"), "kept");
  }
}

TEST_F(SetCmmdtToSrETest, FillsTheLineFromTheCommodityAndItsStock) {
  ISuperObject line = ISuperObject::Object();
  ASSERT_TRUE(SetCmmdtToSrE(fx::CUP, fx::D2, fx::K1, line, 1, false, true));
  EXPECT_EQ(line.S("sre_CmID"), fx::CUP);
  EXPECT_EQ(line.S("sre_CmNM"), "水杯-500ml");
  EXPECT_EQ(line.S("sre_Spec"), "500ml");
  EXPECT_EQ(line.S("sre_CmCode"), "A001");
  EXPECT_EQ(line.S("sre_CmBarCode"), "690001");
  EXPECT_EQ(line.S("sre_BUnit"), "个");
  EXPECT_EQ(line.S("sre_Units"), "个(12:盒;144:箱)");
  // The choices come from the unit text, base unit first and then the others in the order written
  // there.
  EXPECT_EQ(line.S("sre_UnitList"), "个,盒,箱");
  EXPECT_EQ(line.I("sre_IsIMEI"), 0);
  EXPECT_EQ(line.S("sre_IMEI"), "");
  EXPECT_EQ(line.I("sre_ShelDays"), 12);
  EXPECT_DOUBLE_EQ(line.D("sre_Tax"), 0.13);
  EXPECT_EQ(line.I("sre_CostAccID"), 1);  // the book's default method
  EXPECT_EQ(line.S("sre_Inventory"), "50个");
  EXPECT_EQ(line.S("sre_InvPos"), "A-01");
  EXPECT_EQ(line.I("State"), 1);
  // the stock of the valid depots only; the customer's own last prices
  ASSERT_EQ(line.A("InvData").Length(), 2u);
  // Last prices come with the line so the user can see them. With K1 given, only the one entry of
  // this customer is attached.
  ASSERT_EQ(line.A("PriData").Length(), 1u);
  EXPECT_EQ(line.A("PriData").At(0).S("pc_CustID"), fx::K1);

  // The same line is filled again for another depot. Stock, position and price list must all be
  // replaced, and the position must become empty instead of keeping A-01 from before.
  SetCmmdtToSrE(fx::CUP, fx::D1, "", line, 1, false, true);
  EXPECT_EQ(line.S("sre_Inventory"), "96个");
  EXPECT_EQ(line.S("sre_InvPos"), "");
  // without a customer every valid last price, newest first
  ASSERT_EQ(line.A("PriData").Length(), 2u);
  EXPECT_EQ(line.A("PriData").At(0).S("pc_CustID"), fx::K1);
  SetCmmdtToSrE(fx::CUP, "", "", line, 1, false, true);
  // Without a depot the stocks are added up: 96 + 50 = 146.
  EXPECT_EQ(line.S("sre_Inventory"), "146个");
  // The average divides by the full 150, not by the 146 shown, in the same way as GetInvPrice
  // leaves the missing quantity out of account.
  EXPECT_NEAR(GetInvPrice(line.A("InvData"), ""), 250.0 / 150.0, 1e-9);
}

TEST_F(SetCmmdtToSrETest, CommodityWithoutUnitStringAndUnknownCommodity) {
  ISuperObject line = ISuperObject::Object();
  // This commodity has no unit text, so its single unit is both the chosen unit and the whole list
  // of choices.
  ASSERT_TRUE(SetCmmdtToSrE(fx::PEN, fx::D1, "", line, 1, false, true));
  EXPECT_EQ(line.S("sre_Unit"), "支");
  EXPECT_EQ(line.S("sre_UnitList"), "支");
  EXPECT_DOUBLE_EQ(line.D("sre_Price"), 3);
  EXPECT_EQ(line.I("sre_CostAccID"), 2);
  // A commodity without stock still shows a zero with its unit instead of an empty text.
  EXPECT_EQ(line.S("sre_Inventory"), "0支");

  // a default unit outside the group: the line is in the base unit, not priced at 0
  const std::string odd = "C5000000000000000000000000000005";
  // The sales unit 袋 does not occur in the unit text 个(12:盒), so no factor can be found for it.
  fx::Put(diCmmdt, {{"c_ID", fx::S(odd)}, {"c_Name", fx::S("瓶")}, {"c_Units", fx::S("个(12:盒)")},
                    {"c_UnitBase", fx::S("个")}, {"c_UnitOut", fx::S("袋")}, {"c_Price", fx::F(2)}});
  ASSERT_TRUE(SetCmmdtToSrE(odd, fx::D1, "", line, 1, false, true));
  EXPECT_EQ(line.S("sre_Unit"), "个");
  EXPECT_DOUBLE_EQ(line.D("sre_Price"), 2);
  // Falling back to the base unit changes the unit chosen for the line, while the box stays on
  // offer.
  EXPECT_EQ(line.S("sre_UnitList"), "个,盒");

  for (const std::string& id : {std::string("C8000000000000000000000000000008"), std::string("not an id"),
                                std::string("  ")}) {
    SCOPED_TRACE(id);
    // A new object is used for each id, so the blank values checked below cannot be left over from
    // a successful filling.
    ISuperObject empty = ISuperObject::Object();
    EXPECT_FALSE(SetCmmdtToSrE(id, fx::D1, "", empty, 1, false, true));
    EXPECT_EQ(empty.S("sre_CmID"), "");
    EXPECT_EQ(empty.S("sre_CmNM"), "");
    EXPECT_EQ(empty.D("sre_Price"), 0);
    // A failed lookup still leaves a complete blank line with State 1 and an empty stock array.
    // Callers can show it, but they need the returned false to know that no commodity was found.
    EXPECT_EQ(empty.I("State"), 1);
    EXPECT_EQ(empty.A("InvData").Length(), 0u);
  }
  // without a line only the answer
  EXPECT_TRUE(SetCmmdtToSrE(fx::CUP, fx::D1, "", ISuperObject(), 1, false, true));
  // With no line to fill, the call serves as a test of whether the commodity exists and must still
  // tell a known id from an unknown one.
  EXPECT_FALSE(SetCmmdtToSrE("C8000000000000000000000000000008", fx::D1, "", ISuperObject(), 1, false, true));
}

}  // namespace
